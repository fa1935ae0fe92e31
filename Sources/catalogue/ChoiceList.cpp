/*
 * Reads and fills one list item of a host dialog, addressed by the dialog id and item number that
 * Bind stores. Bind has to come first, since the other methods pass both on to the host.
 */
#include "catalogue/ChoiceList.h"

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }
}  // namespace

void ChoiceList::Bind(int32_t dialogId, int16_t item)
{
    fDialogId = dialogId;
    fItem = item;
}

int32_t ChoiceList::GetSelectedRow()
{
    // Reset first, so that a list without a selected row answers -1 and not the row found earlier.
    fSelected = -1;
    const int16_t rows = Layouts().GetRowCount(fDialogId, fItem);
    for (int16_t row = 0; row < rows && fSelected < 0; ++row)
        if (Layouts().IsRowSelected(fDialogId, fItem, row))
            fSelected = row;
    return fSelected;
}

TXString ChoiceList::GetText(int16_t row)
{
    TXString text;
    int16_t image = 0;
    Layouts().GetCell(fDialogId, fItem, row, 0, text, image);
    return text;
}

TXString ChoiceList::GetSelectedText()
{
    const int32_t row = GetSelectedRow();
    return row < 0 ? TXString() : GetText(static_cast<int16_t>(row));
}

int16_t ChoiceList::SelectText(const TXString& text, bool select)
{
    int16_t found = 0;
    const int16_t rows = Layouts().GetRowCount(fDialogId, fItem);
    for (int16_t row = 0; row < rows; ++row) {
        if (GetText(row).EqualNoCase(text.view())) {
            found = row;
            break;
        }
    }
    // An empty list has no row 0 to select; the answer is 0 all the same.
    if (rows > 0)
        Layouts().SelectRows(fDialogId, fItem, found, found, select);
    return found;
}

void ChoiceList::Fill(const TXStringArray& strings)
{
    // Updates stay off while the rows are exchanged and must be switched on again before the
    // refresh.
    Layouts().EnableListUpdates(fDialogId, fItem, false);
    Layouts().DeleteAllRows(fDialogId, fItem);
    for (size_t i = 0; i < strings.GetSize(); ++i)
        Layouts().InsertRow(fDialogId, fItem, static_cast<int16_t>(i), strings.GetAt(i));
    Layouts().EnableListUpdates(fDialogId, fItem, true);
    Layouts().RefreshList(fDialogId, fItem);
}

void ChoiceList::Clear() { Layouts().DeleteAllRows(fDialogId, fItem); }
