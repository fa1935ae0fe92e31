/*
 * Shows a list dialog in which one text is picked from the current value, the user's own entries
 * and the built-in ones. The shared base builds the layout, loads both entry arrays, fills the
 * rows and passes the add and delete buttons on to the subclass, which supplies captions,
 * preference file and entry sources. Rows hold only text, so a change goes into fUser first and
 * FillList then rebuilds the list from the arrays. One subclass rewrites a text file after a
 * change, the other reads its names again from the stored groups. OK copies the selected text to
 * fResult.
 */
#include "lists/cutting/AssignmentPickers.h"

#include <iterator>

#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "database/views/ListBrowserColumn.h"
#include "core/files/FolderFiles.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/RowEditDialog.h"
#include "materials/CreateCustomUnitGroupDialog.h"
#include "materials/MaterialPopup.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kPickTitle = 28124, kPickKindColumn = 28126, kPickAdd = 28127, kPickBuiltIn = 28129,
                  kPickCustom = 28130, kPickCurrent = 28131, kPickAddTitle = 28132, kPickEntry = 28133,
                  kPickGroupTitle = 28134, kPickGroupColumn = 28135, kPickGroupBuiltIn = 28136,
                  kPickGroupCustom = 28137, kPickGroupCurrent = 28138;
constexpr int16_t kMsgRemoveEntry = 18250, kMsgDeleteCustomUnitGroup = 18253;
// LoadValues takes five consecutive help texts from each base, so 1711 covers 1711 to 1715 and
// 1716 covers 1716 to 1720. The first block cannot grow without running into the second.
constexpr int16_t kListHelpTexts = 11011, kGroupHelps = 1711, kDescriptionHelps = 1716;
const char* const kFileName = "PermanentDescriptions.txt";

TXString Ctl(int16_t id) { return GetDialogControlString(id); }

TXString SettingsName() { return GetNameString(kNameSettings) + "\\" + kFileName; }

// Collects the first field of each line into an array it only refers to, so that array must
// outlive the reader.
class Lines : public LWDateiLineProcessor {
public:
    explicit Lines(TXStringArray& lines) : fLines(lines) {}
    int ProcessLine(LWDatei& file) override
    {
        fLines.Append(file.GetFieldTextConverted(0));
        return 0;
    }

private:
    TXStringArray& fLines;
};

// Ignores case, as SelectEntry does: a text refused here as a duplicate is therefore also found
// again in the list.
bool ContainsNoCase(const TXStringArray& entries, const TXString& text)
{
    for (const TXString& e : entries)
        if (e.EqualNoCase(text.view()))
            return true;
    return false;
}

}  // namespace

TXStringArray ReadPermanentDescriptions()
{
    TXStringArray lines;
    LWDatei file(SettingsName(), false, LWDatei::kNoIndex);
    // A file that cannot be loaded and one without entries both give an empty array; the caller
    // cannot tell them apart.
    if (!file.IsLoaded())
        return lines;
    Lines reader(lines);
    file.ForEachLine(reader);
    return lines;
}

bool WritePermanentDescriptions(const TXStringArray& entries)
{
    // The writer gets the bare file name, whereas the reader above gets it with the settings name
    // in front.
    LWSettingsWriter writer(kFileName);
    if (!writer.IsOpen())
        return false;
    for (const TXString& e : entries) {
        // The conversion changes its argument in place, so it works on a copy and the caller's
        // entries keep their charset.
        TXString line = e;
        ConvertTextToWindowsCharset(line);
        writer.Write((line + "\r\n").c_str());
    }
    return writer.Close();
}

StuecklisteZuweisenHilfsDialogBasis::StuecklisteZuweisenHilfsDialogBasis(const TXString& current)
    : fCurrent(current)
{
}

int32_t StuecklisteZuweisenHilfsDialogBasis::CreateLayout()
{
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    // The id is kept in the member because LoadValues and the help texts address the dialog
    // through it.
    fDialogId = L.CreateLayout(Ctl(GetTexts().title), true, Ctl(kCtlOK), Ctl(kCtlCancel));
    L.CreateListBrowser(fDialogId, kList, 100, 20);
    L.SetFirstLayoutItem(fDialogId, kList);
    L.CreatePushButton(fDialogId, kAdd, Ctl(kPickAdd));
    L.SetBelowItem(fDialogId, kList, kAdd, 0, 0);
    L.CreatePushButton(fDialogId, kDelete, Ctl(kCtlDelete));
    L.SetRightItem(fDialogId, kAdd, kDelete, 0, 0);
    return fDialogId;
}

// The columns must exist before FillList, which writes cells by column number. The stored layout
// is read after the default widths are set, so that it can replace them.
void StuecklisteZuweisenHilfsDialogBasis::LoadValues()
{
    fView.SetControl(this, kList);
    fView.AddColumn(new ListBrowserColumn(Ctl(GetTexts().firstColumn), kTextColumn));
    fView.AddColumn(new ListBrowserColumn(Ctl(kPickKindColumn), kKindColumn));
    fView.SetColumnWidths(kTextColumn, kKindColumn, 90);
    // Sorting stays off so that the rows keep FillList's order: current value, user's entries,
    // built-in ones. The preferences are read without a sort state for the same reason.
    fView.EnableSorting(false);
    Host().LayoutDialogs().SetListSingleSelection(fDialogId, kList, true);
    fUser = GetUserEntries();
    // Only the built-in names are sorted, whatever order the subclass delivers; the user's entries
    // stay in the order of their source.
    LWTXStringArray builtIn(GetBuiltInEntries());
    builtIn.Sort();
    fBuiltIn = builtIn;
    FillList();
    ReadPreferences();
    // The position in this array selects the help text, so the order must match the resource. With
    // a base of 1716, kAdd at index 3 gets text 1719.
    const int16_t helped[] = {kList, 1, 2, kAdd, kDelete};
    for (size_t i = 0; i < std::size(helped); ++i)
        Host().LayoutDialogs().SetHelpText(fDialogId, helped[i],
                                           GetDialogResourceString(kListHelpTexts, int16_t(GetTexts().help + i)));
}

void StuecklisteZuweisenHilfsDialogBasis::ReadPreferences()
{
    DialogPreferencesReader reader(GetPreferenceFileName());
    ReadDialogSize(reader);
    fView.ReadPreferencesNoSortState(reader, "List");
}

void StuecklisteZuweisenHilfsDialogBasis::WritePreferences()
{
    DialogPreferencesWriter writer(GetPreferenceFileName(), false);
    WriteDialogSize(writer);
    fView.WritePreferences(writer, "List");
}

// Rebuilds all rows from the arrays, so a caller that wants a certain row selected has to do so
// afterwards. A text that is both current and a user's entry gets two rows, one for each kind.
void StuecklisteZuweisenHilfsDialogBasis::FillList()
{
    ClearList(kList);
    int16_t row = 0;
    const auto add = [&](const TXString& text, int16_t label) {
        InsertRow(kList, row);
        SetCellText(kList, row, kTextColumn, text);
        SetCellText(kList, row, kKindColumn, Ctl(label));
        ++row;
    };
    const Texts texts = GetTexts();
    if (!fCurrent.IsEmpty())
        add(fCurrent, texts.current);
    for (const TXString& e : fUser)
        add(e, texts.custom);
    for (const TXString& e : fBuiltIn)
        add(e, texts.builtIn);
}

// Takes the first match from the top: if the text is also the current value, the current row is
// selected, not the user's. Without a match the selection is not touched.
void StuecklisteZuweisenHilfsDialogBasis::SelectEntry(const TXString& text)
{
    for (int16_t row = 0; row < GetRowCount(kList); ++row)
        if (GetCellText(kList, row, kTextColumn).EqualNoCase(text.view())) {
            SelectRowClamped(kList, row);
            return;
        }
}

TXString StuecklisteZuweisenHilfsDialogBasis::SelectedText()
{
    const int16_t row = GetFirstSelectedRow(kList);
    return row < 0 ? TXString() : GetCellText(kList, row, kTextColumn);
}

// ---- descriptions ----

const char* StuecklisteZuweisenHilfsBezeichnungDialog::GetPreferenceFileName() const
{
    return "StuecklisteZuweisenHilfsBezeichnungDialog.txt";
}

StuecklisteZuweisenHilfsDialogBasis::Texts StuecklisteZuweisenHilfsBezeichnungDialog::GetTexts() const
{
    return {kPickTitle, kCtlDescriptionColumn, kPickBuiltIn, kPickCustom, kPickCurrent, kDescriptionHelps};
}

TXStringArray StuecklisteZuweisenHilfsBezeichnungDialog::GetUserEntries() { return ReadPermanentDescriptions(); }

TXStringArray StuecklisteZuweisenHilfsBezeichnungDialog::GetBuiltInEntries()
{
    return GetBoardConstructionGroupNamesByCount();
}

void StuecklisteZuweisenHilfsBezeichnungDialog::OnAdd()
{
    TXStringArray labels, values;
    labels.Append(Ctl(kPickEntry));
    // The input starts with the selected text, so an existing entry, even a built-in one, can
    // serve as a template.
    values.Append(SelectedText());
    RowEditDialog edit(Ctl(kPickAddTitle), labels, values);
    if (!edit.Run())
        return;
    const LWTXStringArray entered = edit.GetValues();
    TXString value = entered.GetSize() > 0 ? entered.GetAt(0) : TXString();
    // Trimming comes before the test, so an input of blanks counts as empty and adds nothing.
    value.Trim();
    if (value.IsEmpty())
        return;
    // Only the user's own entries are checked, so a built-in text can also be added as his own.
    // For a duplicate the file is not rewritten, but its row is still selected below.
    if (!ContainsNoCase(fUser, value)) {
        fUser.Append(value);
        // A file that cannot be written loses the change; the list shows what is held.
        WritePermanentDescriptions(fUser);
    }
    FillList();
    SelectEntry(value);
}

void StuecklisteZuweisenHilfsBezeichnungDialog::OnDelete()
{
    const TXString text = SelectedText();
    if (!ConfirmDelete(kMsgRemoveEntry, text))
        return;
    // The match goes by text, not by the row's kind, and drops only the first hit: from A, B, A
    // the deletion of A leaves B, A.
    TXStringArray kept;
    bool removed = false;
    for (const TXString& e : fUser) {
        if (!removed && e == text)
            removed = true;
        else
            kept.Append(e);
    }
    // Built-in and current entries stay.
    if (!removed)
        return;
    fUser = kept;
    WritePermanentDescriptions(fUser);
    FillList();
}

// ---- unit groups ----

const char* StuecklisteZuweisenHilfsBaugruppeDialog::GetPreferenceFileName() const
{
    return "StuecklisteZuweisenHilfsBaugruppeDialog.txt";
}

StuecklisteZuweisenHilfsDialogBasis::Texts StuecklisteZuweisenHilfsBaugruppeDialog::GetTexts() const
{
    return {kPickGroupTitle, kPickGroupColumn, kPickGroupBuiltIn, kPickGroupCustom, kPickGroupCurrent, kGroupHelps};
}

TXStringArray StuecklisteZuweisenHilfsBaugruppeDialog::GetUserEntries()
{
    TXStringArray names;
    CustomUnitGroupsLoader(nullptr, names).Load();
    return names;
}

TXStringArray StuecklisteZuweisenHilfsBaugruppeDialog::GetBuiltInEntries() { return GetAllConstructionGroupNames(); }

void StuecklisteZuweisenHilfsBaugruppeDialog::OnAdd()
{
    const TXString name = CreateCustomUnitGroupFromDialog();
    if (name.IsEmpty())
        return;
    // The group was stored by the creation dialog, so the names are read afresh instead of
    // appending this one.
    fUser = GetUserEntries();
    FillList();
    SelectEntry(name);
}

void StuecklisteZuweisenHilfsBaugruppeDialog::OnDelete()
{
    // Without a row there is nothing to delete, and only a name that stays inside the folder is.
    const TXString name = SelectedText();
    if (!ConfirmDelete(kMsgDeleteCustomUnitGroup, name))
        return;
    // The row shows dialog text; the name is converted back before it is checked and used for a
    // file.
    const TXString file = FromDialogText(name);
    if (UnitGroupManager::IsValidGroupName(file))
        UnitGroupManager::DeleteGroupFileByName(file);
    // Reading again keeps the list true to the store: a group whose file was not deleted shows up
    // again.
    fUser = GetUserEntries();
    FillList();
}

void StuecklisteZuweisenHilfsDialogBasis::OnOK()
{
    fResult = SelectedText();
    WritePreferences();
}

bool StuecklisteZuweisenHilfsDialogBasis::ConfirmDelete(int16_t message, const TXString& text)
{
    // Without a selected row nothing is asked or deleted.
    if (text.IsEmpty())
        return false;
    // The text goes in by plain replacement, not through a format call, so an entry such as "50%
    // oak" appears unchanged.
    TXString question = GetDialogMessageString(message);
    question.ReplaceExact("%s", text.view());
    return AskQuestionRaw(question, TXString(), Ctl(kCtlOK), Ctl(kCtlCancel), 1) == 1;
}

void StuecklisteZuweisenHilfsDialogBasis::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base goes first and gets the item by reference, so the comparisons below see any change
    // it makes to it.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kAdd)
        OnAdd();
    else if (item == kDelete)
        OnDelete();
}
