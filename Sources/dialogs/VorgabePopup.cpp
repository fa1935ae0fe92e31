/*
 * Fills a popup with fixed entries and a folder's presets, and turns a choice into a load or an
 * edit. Entries are recognised by their text alone, so OnChoice compares with the same strings the
 * fill methods insert. The item must be set before filling and the folder before editing.
 */
#include "dialogs/VorgabePopup.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/Preset.h"

void VorgabePopup::AddEntry(const TXString& text)
{
    if (fDialog)
        fDialog->InsertChoiceAt(fItem, text, fCount);
    // The count is also the next insert position, and it grows even without a dialog.
    ++fCount;
}

void VorgabePopup::FillPresets(const TXString& folder)
{
    if (fDialog)
        fDialog->ClearChoices(fItem);
    // Reset before the first AddEntry, so the "none" entry lands at index 0.
    fCount = 0;
    AddEntry(GetDialogCommonString(kCommonNone));
    VorgabePopupFiller filler(*this);
    filler.ProcessFolder(GetFavoritesFilePath(folder), 1);
}

void VorgabePopup::Fill(const TXString& folder, bool separators, bool withDefault)
{
    FillPresets(folder);
    if (!withDefault)
        return;
    if (separators)
        AddSeparator();
    AddEntry(GetDialogCommonString(kCommonDefaultFavorite));
}

// Uses the stored folder and the full set of entries, whatever the popup was first filled with.
void VorgabePopup::Refill(const TXString& /*unused*/) { FillWithDefaultAndEdit(fFolder, true); }

void VorgabePopup::FillWithEdit(const TXString& folder, bool separators)
{
    Fill(folder, separators, false);
    if (separators)
        AddSeparator();
    AddEntry(GetDialogCommonString(kCommonEditFavorites));
}

void VorgabePopup::FillWithDefaultAndEdit(const TXString& folder, bool separators)
{
    Fill(folder, separators, true);
    if (separators)
        AddSeparator();
    AddEntry(GetDialogCommonString(kCommonEditFavorites));
}

void VorgabePopup::OnChoice()
{
    if (!fDialog)
        return;
    const TXString text = fDialog->GetSelectedChoiceText(fItem);
    if (text.IsEmpty())
        return;
    // The "-" separator entry counts as a separator too.
    if (text == GetDialogCommonString(kCommonSeparator) || text == GetDialogCommonString(kCommonNone) ||
        text.EqualExact("-"))
        return;
    if (text == GetDialogCommonString(kCommonDefaultFavorite)) {
        if (LoadDefault())
            fCurrentName.Clear();
        return;
    }
    // A preset already in use is not loaded again. Loading the default clears the name, after
    // which the same preset can be chosen once more.
    if (text == fCurrentName)
        return;
    if (text == GetDialogCommonString(kCommonEditFavorites)) {
        EditFavorites();
        return;
    }
    // The entry "Oak" loads "Oak.txt"; after a failed load the previous name stays.
    if (LoadPreset(text + ".txt"))
        fCurrentName = text;
}

void VorgabePopup::EditFavorites()
{
    if (const auto& edit = GetFavouriteDialogs().editFavourites)
        edit(fFolder, false);
    Refill(TXString());
    // Refilling cleared the choices, so the preset in use is selected again by its name.
    if (!fCurrentName.IsEmpty() && fDialog)
        fDialog->SelectChoiceByText(fItem, fCurrentName);
}

void VorgabePopupFiller::ProcessFile(const TXString& name)
{
    if (!Accept(name))
        return;
    TXString text = name;
    ConvertTextToMacCharset(text);
    fPopup.AddEntry(text);
}
