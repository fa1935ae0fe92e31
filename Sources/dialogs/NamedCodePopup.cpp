/*
 * Pairs texts from string resources with host codes, fills a dialog's popup with them and turns a
 * shown text back into its code. Add has to build the table before Fill, which looks up a name for
 * each code it lists; the view popup does so in its constructor. Fill takes the codes in fAllowed,
 * or the subclass's DefaultCodes when that list is empty.
 */
#include "dialogs/NamedCodePopup.h"

#include "core/text/ResourceStrings.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

void NamedCodePopup::Add(int16_t stringId, int16_t code) { fNames.Add(GetControlString(stringId), code); }

int16_t NamedCodePopup::GetCode(const TXString& name) const
{
    int16_t code = -1;
    fNames.Lookup(name, code);
    return code;
}

TXString NamedCodePopup::GetName(int16_t code) const
{
    // The table is keyed by name, so a code is found by scanning; the first match wins and an
    // unknown code gives an empty string.
    for (int32_t i = 0; i < fNames.GetCount(); ++i)
        if (fNames.GetValueAt(i) == code)
            return fNames.GetKeyAt(i);
    return TXString();
}

void NamedCodePopup::Fill(int16_t item, int16_t index)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialogId = fDialog ? fDialog->GetDialogId() : fDialogId;
    const std::vector<int16_t> codes = fAllowed.empty() ? DefaultCodes() : fAllowed;
    int16_t count = 0;
    // An allowed code without a name keeps its line, empty, so that line i stays the i-th allowed code.
    for (int16_t code : codes) {
        const TXString name = GetName(code);
        // Only a default code is dropped for lacking a name; count does not advance, so the lines
        // stay contiguous.
        if (name.IsEmpty() && fAllowed.empty())
            continue;
        // A popup entry shows its "&" as it is: not doubled, so that the chosen text finds its code.
        layouts.InsertChoice(dialogId, item, MacCharsetCopy(name), count++);
    }
    layouts.SelectChoice(dialogId, item, index < 0 || index >= count ? 0 : index, true);
}

ViewDirectionPopup::ViewDirectionPopup(LayoutManagerDialog* dialog)
{
    SetDialog(dialog);
    const int16_t entries[][2] = {{19744, 3},  {19738, 4},  {19745, 5},  {19748, 6},  {19751, 7},
                                  {19739, 8},  {19749, 9},  {19746, 10}, {19750, 11}, {19747, 12},
                                  {19742, 13}, {19740, 14}, {19743, 15}, {19741, 16}};
    for (const auto& e : entries)
        Add(e[0], e[1]);
}

std::vector<int16_t> ViewDirectionPopup::DefaultCodes() const { return {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}; }

TXString GetUpdateCheckString(int16_t id) { return GetResourceString(kListUpdateCheck, id); }
