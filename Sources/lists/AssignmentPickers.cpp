/*
 * Lets the user pick a description for a cutting-list part and keeps the user's own descriptions
 * in a text file. LoadValues reads that file and the built-in names into two arrays, and FillList
 * builds the rows from them and from the text the dialog was opened with. Adding and deleting
 * change the user's array first, then rewrite the whole file and refill the list, so the rows
 * follow the arrays and not the file. The result is set on OK, from the selected row.
 */
#include "lists/AssignmentPickers.h"

#include "core/LWDatei.h"
#include "core/FolderFiles.h"
#include "core/LWTXStringArray.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "dialogs/RowEditDialog.h"
#include "model/ConstructionGroups.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kPickTitle = 28124, kPickKindColumn = 28126, kPickAdd = 28127, kPickBuiltIn = 28129,
                  kPickCustom = 28130, kPickCurrent = 28131, kPickAddTitle = 28132, kPickEntry = 28133;
constexpr int16_t kMsgRemoveEntry = 18250;
const char* const kFileName = "PermanentDescriptions.txt";

TXString Ctl(int16_t id) { return GetDialogControlString(id); }

TXString SettingsName() { return GetNameString(kNameSettings) + "\\" + kFileName; }

// Collects the first field of the lines handed to it. It holds a reference, so the array must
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
    if (!file.IsLoaded())
        return lines;
    Lines reader(lines);
    file.ForEachLine(reader);
    return lines;
}

bool WritePermanentDescriptions(const TXStringArray& entries)
{
    LWSettingsWriter writer(kFileName);
    if (!writer.IsOpen())
        return false;
    for (const TXString& e : entries) {
        // The conversion changes the text in place; a copy keeps the caller's entries, which the
        // dialog goes on showing, in their own character set.
        TXString line = e;
        ConvertTextToWindowsCharset(line);
        writer.Write((line + "\r\n").c_str());
    }
    return writer.Close();
}

StuecklisteZuweisenHilfsBezeichnungDialog::StuecklisteZuweisenHilfsBezeichnungDialog(const TXString& current)
    : fCurrent(current)
{
}

int32_t StuecklisteZuweisenHilfsBezeichnungDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    fDialogId = L.CreateLayout(Ctl(kPickTitle), true, Ctl(kCtlOK), Ctl(kCtlCancel));
    L.CreateListBrowser(fDialogId, kList, 100, 20);
    L.SetFirstLayoutItem(fDialogId, kList);
    L.CreatePushButton(fDialogId, kAdd, Ctl(kPickAdd));
    L.SetBelowItem(fDialogId, kList, kAdd, 0, 0);
    L.CreatePushButton(fDialogId, kDelete, Ctl(kCtlDelete));
    L.SetRightItem(fDialogId, kAdd, kDelete, 0, 0);
    return fDialogId;
}

void StuecklisteZuweisenHilfsBezeichnungDialog::LoadValues()
{
    AddColumn(kList, kTextColumn, 90, Ctl(kCtlDescriptionColumn), 0);
    AddColumn(kList, kKindColumn, 90, Ctl(kPickKindColumn), 0);
    Host().LayoutDialogs().SetListSingleSelection(fDialogId, kList, true);
    fUser = ReadPermanentDescriptions();
    // The board part kinds' names, sorted.
    LWTXStringArray builtIn(GetBoardConstructionGroupNames());
    builtIn.Sort();
    fBuiltIn = builtIn;
    FillList();
}

void StuecklisteZuweisenHilfsBezeichnungDialog::FillList()
{
    ClearList(kList);
    int16_t row = 0;
    // The row counter runs on through the three groups: the current text if there is one, then the
    // user's entries, then the built-in ones. A text held by two groups gets a row in each.
    const auto add = [&](const TXString& text, int16_t label) {
        InsertRow(kList, row);
        SetCellText(kList, row, kTextColumn, text);
        SetCellText(kList, row, kKindColumn, Ctl(label));
        ++row;
    };
    if (!fCurrent.IsEmpty())
        add(fCurrent, kPickCurrent);
    for (const TXString& e : fUser)
        add(e, kPickCustom);
    for (const TXString& e : fBuiltIn)
        add(e, kPickBuiltIn);
}

void StuecklisteZuweisenHilfsBezeichnungDialog::SelectEntry(const TXString& text)
{
    // The first match from the top wins, so a text equal to the current description selects that
    // row and not the user's entry below it.
    for (int16_t row = 0; row < GetRowCount(kList); ++row)
        if (GetCellText(kList, row, kTextColumn).EqualNoCase(text.view())) {
            SelectRowClamped(kList, row);
            return;
        }
}

TXString StuecklisteZuweisenHilfsBezeichnungDialog::SelectedText()
{
    const int16_t row = GetFirstSelectedRow(kList);
    return row < 0 ? TXString() : GetCellText(kList, row, kTextColumn);
}

void StuecklisteZuweisenHilfsBezeichnungDialog::OnAdd()
{
    // The entry field starts with the selected row's text, so a new description can be made by
    // altering an existing one.
    TXStringArray labels, values;
    labels.Append(Ctl(kPickEntry));
    values.Append(SelectedText());
    RowEditDialog edit(Ctl(kPickAddTitle), labels, values);
    if (!edit.Run())
        return;
    const LWTXStringArray entered = edit.GetValues();
    TXString value = entered.GetSize() > 0 ? entered.GetAt(0) : TXString();
    value.Trim();
    if (value.IsEmpty())
        return;
    // An entry that differs from a held one in capitals alone is not stored again; the row already
    // there is selected below.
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
    if (text.IsEmpty())
        return;
    TXString question = GetDialogMessageString(kMsgRemoveEntry);
    question.ReplaceExact("%s", text.view());
    if (AskQuestionRaw(question, TXString(), Ctl(kCtlOK), Ctl(kCtlCancel), 1) != 1)
        return;
    TXStringArray kept;
    bool removed = false;
    // One entry goes per confirmed question: with two equal lines in the file, the second is kept.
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

void StuecklisteZuweisenHilfsBezeichnungDialog::OnOK() { fResult = SelectedText(); }

void StuecklisteZuweisenHilfsBezeichnungDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kAdd)
        OnAdd();
    else if (item == kDelete)
        OnDelete();
}
