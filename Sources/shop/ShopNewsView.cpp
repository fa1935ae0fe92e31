#include "shop/ShopNewsView.h"

#include "core/ResourceStrings.h"
#include "shop/ShopClient.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
constexpr int16_t kCtlNews = 31500;
}  // namespace

int16_t ShopNewsView::CreateItems(int32_t dialogId, int16_t firstId, int16_t widthChars)
{
    LoadShopNews(fNews);
    if (fNews.GetCount() == 0)
        return -1;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fFirstId = firstId;
    fLines = std::min(fNews.GetCount(), kMaxLines);
    fMore = fNews.GetCount() > kMaxLines;
    layouts.CreateGroupBox(dialogId, firstId, GetDialogControlString(kCtlNews), fFramed);
    int16_t previous = 0;
    for (size_t i = 0; i < fLines + (fMore ? 1 : 0); ++i) {
        const int16_t id = static_cast<int16_t>(firstId + 1 + i);
        TXString line = "...";
        if (i < fLines) {
            const ShopNewsEntry& entry = fNews.GetAt(i);
            line = entry.GetDateDisplayText() + " " + entry.GetTitle() + ": " + entry.GetDetails();
            if (widthChars > 3 && line.GetLength() > size_t(widthChars))
                line = line.Left(size_t(widthChars - 3)) + "...";
        }
        ToDialogText(line);
        layouts.CreateStaticText(dialogId, id, line, widthChars);
        if (previous == 0)
            layouts.SetFirstGroupItem(dialogId, firstId, id);
        else
            layouts.SetBelowItem(dialogId, previous, id, 0, 0);
        previous = id;
    }
    return firstId;
}

void ShopNewsView::Setup(int32_t dialogId)
{
    for (size_t i = 0; fFirstId >= 0 && i < fLines + (fMore ? 1 : 0); ++i)
        Host().LayoutDialogs().SetItemClickable(dialogId, static_cast<int16_t>(fFirstId + 1 + i), true);
}

bool ShopNewsView::HandleEvent(int32_t, int32_t& item, intptr_t)
{
    if (fFirstId < 0 || item <= fFirstId || item > fFirstId + int32_t(fLines + (fMore ? 1 : 0)))
        return false;
    OpenShopWebPage(fNews.GetEntryUrl(size_t(item - fFirstId - 1)));
    return true;
}
