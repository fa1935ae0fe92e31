/*
 * Builds a dialog with one label and one value field per row, and reads the fields back when the
 * user confirms. Layout and OnOK find the items through the same LabelItem and ValueItem formulas
 * and both limit the rows to the shorter of the two lists, so these must change together. The
 * values given to the constructor fill the fields, and after OnOK the same member holds the edited
 * texts.
 */
#include "dialogs/RowEditDialog.h"

#include <algorithm>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kValueWidthChars = 20;
constexpr int16_t kValueAlignGroup = 10;

}  // namespace

RowEditDialog::RowEditDialog(const TXString& title, const TXStringArray& labels, const TXStringArray& values)
    : fValueCount(static_cast<int16_t>(values.GetSize())), fTitle(title), fValues(values), fLabels(labels)
{
}

int32_t RowEditDialog::CreateLayout() { return BuildLayout(false); }

int32_t RowEditProtectedDialog::CreateLayout() { return BuildLayout(true); }

int32_t RowEditDialog::BuildLayout(bool protectFirst)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateResizableLayout(fTitle, false, GetDialogControlString(kCtlOK),
                                                         GetDialogControlString(kCtlCancel), true, false);
    fDialogId = dialog;
    const size_t rows = std::min(fValues.GetSize(), fLabels.GetSize());
    for (size_t i = 0; i < rows; ++i) {
        // Ids alternate from 10 upwards: row 0 has label 10 and value 11, row 1 has 12 and 13.
        // They stay clear of each other for any row as long as the result fits int16_t.
        const int16_t label = LabelItem(i);
        const int16_t value = ValueItem(i);
        layouts.CreateStaticText(dialog, label, fLabels.GetAt(i) + ":", -1);
        if (i == 0)
            layouts.SetFirstLayoutItem(dialog, label);
        else
            layouts.SetBelowItem(dialog, LabelItem(i - 1), label, 0, 0);
        // The protected value keeps the id an edit field would have, so OnOK can read it like the
        // others and the positions in the list do not shift.
        if (protectFirst && i == 0)
            layouts.CreateStaticText(dialog, value, fValues.GetAt(i), -1);
        else
            layouts.CreateEditText(dialog, value, fValues.GetAt(i), kValueWidthChars, 1);
        layouts.SetRightItem(dialog, label, value, 0, 0);
        layouts.AlignItemEdge(dialog, value, kAlignLeftEdge, kValueAlignGroup, kAlignByResize);
        layouts.SetEdgeBinding(dialog, value, true, true, false, false);
    }
    return dialog;
}

void RowEditDialog::OnOK()
{
    // One item per value given; values whose rows were not created (more values than labels) keep
    // their text instead of reading an item that does not exist.
    const LWTXStringArray given = fValues;
    // The copy is needed because the member is cleared and refilled below. With three values and
    // two labels, rows is 2: two texts come from the items and the third from the copy.
    const size_t rows = std::min(given.GetSize(), fLabels.GetSize());
    fValues.Clear();
    for (int16_t i = 0; i < fValueCount; ++i)
        fValues.Append(static_cast<size_t>(i) < rows ? GetItemText(ValueItem(static_cast<size_t>(i))) : given.GetAt(static_cast<size_t>(i)));
}
