/*
 * Builds and runs a dialog page that edits a set of named variables, one row of controls each. The
 * number of rows is fixed at construction and CreatePane makes the controls once.
 * LoadVariablesFile then fills the variables, LoadValues copies them into the controls and
 * SaveValues copies them back. Variable and row share the same index, so a variable beyond the
 * last row is neither shown nor changed here. UpdateRows decides which controls are visible.
 */
#include "LWNCBoards/export/NCVariablenTabView.h"

#include <algorithm>

#include "LWNCBoards/export/NCExportPageOwner.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/LayoutManagerDialog.h"
#include "core/text/LanguageTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kHelp = "Various settings which affect the NC export.";
constexpr int16_t kFieldWidth = 20;

// Works on its own copy, so the caller's text keeps its charset. SaveValues converts the other way
// before it compares a chosen text with the choices.
TXString ToMac(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

}  // namespace

NCVariablenTabView::NCVariablenTabView(int16_t paneId, NCExportPageOwner* owner)
    : fLanguage(GetLanguageCode()), fPaneId(paneId), fOwner(owner)
{
    // CountRows reads fOwner, so it runs after the member initialisers.
    fRows = CountRows();
}

int16_t NCVariablenTabView::CountRows() const
{
    int rows = -1;
    {
        DialogPreferencesReader reader(fOwner ? fOwner->GetPreferenceFileName(kConfigFile) : TXString(kConfigFile));
        rows = reader.GetInt("MaxControlGroups", -1);
    }
    // A configured count of zero or less counts as not set, and the largest variable count among
    // the template folder's files is used. With no owner the page then has no rows.
    if (rows <= 0 && fOwner)
        rows = VariableFilesInFolderProcessor(fOwner->GetTemplateFolderName()).GetMaxVariableCount();
    // With 33 rows the last popup is item 200 + 3 * 32 + 2 = 298, one below kNoVariables.
    return int16_t(std::clamp(rows, 0, int(kMaxRows)));
}

// Without an owner this is false, so UpdateRows hides every control.
bool NCVariablenTabView::IsCurrentTab() const { return fOwner && fOwner->GetCurrentPage() == fPaneId; }

TXString NCVariablenTabView::Localized(const TXString& text) const { return SelectLanguageText(fLanguage, text); }

int16_t NCVariablenTabView::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, "Variables", false);
    int labelWidth = 35;
    {
        DialogPreferencesReader reader(fOwner ? fOwner->GetPreferenceFileName(kLayoutConfigFile)
                                              : TXString(kLayoutConfigFile));
        labelWidth = std::clamp(reader.GetInt("StaticTextWidth", 35), 1, 200);
    }
    for (int16_t row = 0; row < fRows; ++row) {
        L.CreateStaticText(d, LabelItem(row), TXString(), int16_t(labelWidth));
        if (row == 0)
            L.SetFirstGroupItem(d, fPaneId, LabelItem(row));
        else
            L.SetBelowItem(d, LabelItem(int16_t(row - 1)), LabelItem(row), 0, 0);
        L.CreateEditText(d, EditItem(row), TXString(), kFieldWidth, 1);
        L.SetRightItem(d, LabelItem(row), EditItem(row), 0, 0);
        // The popup takes the edit field's place: a row shows one of them.
        L.CreatePullDownMenu(d, PopupItem(row), kFieldWidth);
        L.SetRightItem(d, LabelItem(row), PopupItem(row), 0, 0);
    }
    L.CreateStaticText(d, kNoVariables, "No Variables available", -1);
    // The text hangs on the group when there are no rows, otherwise on a popup no lower than the
    // fifteenth row: 33 rows give index 14, 5 rows give index 4.
    if (fRows == 0)
        L.SetFirstGroupItem(d, fPaneId, kNoVariables);
    else
        L.SetRightItem(d, PopupItem(int16_t(std::min<int>(fRows - 1, 14))), kNoVariables, 25, -60);
    return -1;
}

void NCVariablenTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void NCVariablenTabView::SetHelpTexts()
{
    if (!fDialog)
        return;
    for (int16_t row = 0; row < fRows; ++row)
        for (int16_t item : {LabelItem(row), EditItem(row), PopupItem(row)})
            Layouts().SetHelpText(fDialog->GetDialogId(), item, kHelp);
}

void NCVariablenTabView::LoadVariablesFile(const TXString& folder, const TXString& fileNames)
{
    // Changes only fVariables. The row count and the controls stay as they are until LoadValues or
    // UpdateRows runs.
    NCGenericVariableFiles(folder, fileNames).LoadInto(fVariables);
}

void NCVariablenTabView::DispatchEvent(int32_t&, intptr_t) { UpdateRows(); }

void NCVariablenTabView::UpdateRows()
{
    if (!fDialog)
        return;
    LayoutManagerDialog& D = *fDialog;
    const bool shown = IsCurrentTab();
    for (int16_t row = 0; row < fRows; ++row) {
        const NCGenericVariable* variable = fVariables.Get(size_t(row));
        // Rows beyond the loaded variables lose all three controls, as the pane may have been
        // built for more.
        if (!variable) {
            for (int16_t item : {LabelItem(row), EditItem(row), PopupItem(row)})
                D.ShowItem(item, false);
            continue;
        }
        D.ShowItem(LabelItem(row), shown);
        D.SetItemText(LabelItem(row), ToMac(Localized(variable->GetLabel()) + ": "));
        D.ShowItem(EditItem(row), shown && !variable->HasChoices());
        D.ShowItem(PopupItem(row), shown && variable->HasChoices());
    }
    D.ShowItem(kNoVariables, fVariables.GetCount() == 0 && shown);
}

void NCVariablenTabView::LoadValues()
{
    if (!fDialog)
        return;
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialog->GetDialogId();
    for (int16_t row = 0; row < fRows && size_t(row) < fVariables.GetCount(); ++row) {
        const NCGenericVariable& variable = *fVariables.Get(size_t(row));
        if (!variable.HasChoices()) {
            fDialog->SetItemText(EditItem(row), variable.GetValueText());
            continue;
        }
        // Emptied first, so that loading again doesn't append the choices twice.
        L.RemoveAllChoices(d, PopupItem(row));
        const LWTXStringArray& choices = variable.GetChoices();
        const TXString value = variable.GetValueText();
        int16_t selected = 0;
        bool found = false;
        for (size_t i = 0; i < choices.GetSize(); ++i) {
            const TXString& choice = choices.GetAt(i);
            L.InsertChoice(d, PopupItem(row), ToMac(Localized(choice)), int16_t(i));
            // Compares with the unlocalized choice text, and the first one containing the value
            // wins. An empty or unmatched value leaves index 0 selected.
            if (!found && !value.IsEmpty() && choice.Contains(value.view())) {
                selected = int16_t(i);
                found = true;
            }
        }
        L.SelectChoice(d, PopupItem(row), selected, true);
    }
    // Fills the labels and shows the edit field or popup that suits each variable.
    UpdateRows();
}

void NCVariablenTabView::SaveValues()
{
    if (!fDialog)
        return;
    for (int16_t row = 0; row < fRows && size_t(row) < fVariables.GetCount(); ++row) {
        NCGenericVariable& variable = *fVariables.Get(size_t(row));
        if (!variable.HasChoices()) {
            variable.SetValue(fDialog->GetItemText(EditItem(row)));
            continue;
        }
        TXString chosen = fDialog->GetSelectedChoiceText(PopupItem(row));
        // Undoes the ToMac conversion made when the choices were inserted, so the text can be
        // found in the stored choices.
        ConvertTextToWindowsCharset(chosen);
        TXString value;
        const LWTXStringArray& choices = variable.GetChoices();
        for (size_t i = 0; i < choices.GetSize() && !chosen.IsEmpty(); ++i)
            if (choices.GetAt(i).Contains(chosen.view())) {
                value = NCGenericVariable::ShownText(choices.GetAt(i));
                break;
            }
        variable.SetValue(value);
    }
}
