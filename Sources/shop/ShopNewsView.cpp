/*
 * Builds the news rows of a layout dialog and turns clicks on them into opened links. CreatePane
 * fixes the item ids through PrepareIds, loads the news and lays out one row per entry through
 * AddRow. MakeRowsClickable and HandleClick later find the rows again from the same id bases, so
 * they need a CreatePane or PrepareIds call first.
 */
#include "shop/ShopNewsView.h"

#include <algorithm>

#include "core/text/ResourceStrings.h"
#include "dialogs/HostFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/ShopClient.h"

namespace {

constexpr int16_t kCtlNews = 31500;
constexpr int16_t kListLayoutHelpTexts = 12038;
constexpr int16_t kHelpNewsRow = 23486;
constexpr int16_t kTextStyleUnderline = 4;

// The layout calls get 16-bit ids while the bases are kept in 32 bits. The highest id, firstId + 2
// * maxRows + 2, must stay within 32767, or the items made would not have the ids HandleClick
// compares.
int16_t Id(int32_t id) { return static_cast<int16_t>(id); }

}  // namespace

void ShopNewsView::PrepareIds(int16_t maxRows, int32_t firstId)
{
    fMaxRows = maxRows;
    fGroupId = firstId;
    fDateBase = firstId + 1;
    // Each range holds maxRows + 1 ids, the last for the "..." row. With firstId 100 and maxRows
    // 3, dates take 101 to 104 and texts 105 to 108.
    fTextBase = firstId + maxRows + 2;
    LoadShopNews(fNews);
}

int32_t ShopNewsView::CreatePane(int32_t dialogId, int32_t firstId, int16_t widthChars)
{
    PrepareIds(fMaxRows, firstId);
    if (fNews.GetCount() == 0)
        return -1;
    Host().LayoutDialogs().CreateGroupBox(dialogId, Id(firstId), GetDialogControlString(kCtlNews), fFramed);
    const size_t rows = std::min(fNews.GetCount(), size_t(fMaxRows));
    // A negative width would turn into a huge size_t, so it counts as 0.
    const size_t width = widthChars > 0 ? size_t(widthChars) : 0;
    for (size_t i = 0; i < rows; ++i) {
        const ShopNewsEntry& entry = fNews.GetAt(i);
        TXString text = entry.GetTitle();
        const TXString details = entry.GetDetails();
        if (!details.IsEmpty()) {
            // Details take the place of the title. With a width of 40, details of 55 characters
            // show their first 40 and "...".
            text = details.Left(width);
            if (details.GetLength() > width)
                text += "...";
        }
        AddRow(dialogId, entry.GetDateDisplayText(), text, static_cast<int16_t>(i));
    }
    if (fNews.GetCount() > size_t(fMaxRows))
        AddRow(dialogId, "...", TXString(), fMaxRows);
    return firstId;
}

void ShopNewsView::AddRow(int32_t dialogId, const TXString& dateText, const TXString& rowText, int16_t row)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int16_t date = Id(fDateBase + row);
    const int16_t text = Id(fTextBase + row);
    layouts.CreateStaticText(dialogId, date, dateText, -1);
    // Each row hangs below the date item of the row before, so rows must be added in ascending
    // order from 0.
    if (row == 0)
        layouts.SetFirstGroupItem(dialogId, Id(fGroupId), date);
    else
        layouts.SetBelowItem(dialogId, Id(fDateBase + row - 1), date, 0, 0);
    // The conversion changes its argument in place, hence the copy.
    TXString hostText = rowText;
    ConvertTextToMacCharset(hostText);
    layouts.CreateStaticText(dialogId, text, hostText, -1);
    layouts.SetRightItem(dialogId, date, text, 1, 0);
    layouts.SetToolTip(dialogId, text, "Nastrowje", TXString(), 0, 0);
    layouts.SetTextStyle(dialogId, text, kTextStyleUnderline);
    const TXString help = GetDialogResourceString(kListLayoutHelpTexts, kHelpNewsRow);
    layouts.SetHelpText(dialogId, date, help);
    layouts.SetHelpText(dialogId, text, help);
}

void ShopNewsView::MakeRowsClickable(int32_t dialogId)
{
    if (fNews.GetCount() == 0)
        return;
    // All M rows are addressed, also when fewer were made; items the dialog lacks are left alone.
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    for (int16_t i = 0; i < fMaxRows; ++i)
        for (const int32_t id : {fTextBase + i, fDateBase + i})
            if (layouts.HasItem(dialogId, Id(id)))
                layouts.SetItemClickable(dialogId, Id(id), true);
}

bool ShopNewsView::HandleClick(int32_t, int32_t itemId)
{
    if (fNews.GetCount() == 0)
        return false;
    for (const int32_t base : {fDateBase, fTextBase}) {
        if (itemId >= base && itemId <= base + fMaxRows) {
            ShellOpen(fNews.GetEntryUrl(size_t(itemId - base)));
            return true;
        }
    }
    return false;
}
