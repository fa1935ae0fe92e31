#include "shop/ShopComboView.h"

#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kCtlNews = 31500;

int16_t Id(int32_t id) { return static_cast<int16_t>(id); }

}  // namespace

TXString ShopComboView::GetCaption() const { return GetDialogControlString(kCtlNews); }

void ShopComboView::ArrangeNews(int32_t dialogId, int32_t barGroupId, int32_t newsGroupId)
{
    Host().LayoutDialogs().SetRightItem(dialogId, Id(barGroupId), Id(newsGroupId), 0, 0);
}

int32_t ShopComboView::CreatePane(int32_t dialogId, int32_t firstId, int16_t maxChars)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const TXString caption = GetCaption();
    layouts.CreateGroupBox(dialogId, Id(firstId), caption, !caption.IsEmpty());
    const int32_t bar = fButtonBar.CreatePane(dialogId, firstId + 1);
    layouts.SetFirstGroupItem(dialogId, Id(firstId), Id(bar));
    const int32_t news = fNews.CreatePane(dialogId, firstId + fButtonBar.GetIdCount() + 1, maxChars);
    if (news != -1)
        ArrangeNews(dialogId, bar, news);
    return firstId;
}

void ShopComboView::InitItems(int32_t dialogId)
{
    fButtonBar.InitItems(dialogId);
    fNews.MakeRowsClickable(dialogId);
}

void ShopComboView::HandleEvent(int32_t dialogId, int32_t itemId, intptr_t /*data*/, SymbolInfo& symbol, bool& changed)
{
    fButtonBar.HandleEvent(dialogId, itemId, symbol, changed);
    fNews.HandleClick(dialogId, itemId);
}

TXString VerticalShopComboView::GetCaption() const { return TXString(); }

void VerticalShopComboView::ArrangeNews(int32_t dialogId, int32_t barGroupId, int32_t newsGroupId)
{
    Host().LayoutDialogs().SetBelowItem(dialogId, Id(barGroupId), Id(newsGroupId), 0, 0);
}
