/*
 * Shows a template's settings in a two-column list and keeps them as text pairs in fLines. Loading
 * reads the template into fLines and FillList turns them into rows; SaveValues goes the other way
 * and rebuilds fLines from the rows. FillList ends by reading the stored list layout, so a layout
 * worth keeping has to be written before the list is refilled.
 */
#include "LWNCBoards/export/NCSettingsTabView.h"

#include "LWNCBoards/export/NCExportPageOwner.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Taken by value because the conversion works in place; fLines holds Windows text, the list cells
// Mac text.
TXString ToMac(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

TXString ToWindows(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

}  // namespace

NCSettingsTabView::NCSettingsTabView(int16_t paneId, NCExportPageOwner* owner) : fPaneId(paneId), fOwner(owner) {}

TXString NCSettingsTabView::GetLayoutFileName() const
{
    const TXString name = "NCST" + (fOwner ? fOwner->GetTemplateName() : TXString()) + ".txt";
    return fOwner ? fOwner->GetPreferenceFileName(name) : name;
}

int16_t NCSettingsTabView::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, "Settings", false);
    L.CreateListBrowser(d, kList, 100, 30);
    L.SetFirstGroupItem(d, fPaneId, kList);
    L.CreatePushButton(d, kEdit, "Edit");
    L.SetBelowItem(d, kList, kEdit, 0, 0);
    L.CreateCheckBox(d, kShowAll, "Show all");
    L.SetRightItem(d, kEdit, kShowAll, 0, 0);
    L.SetEdgeBinding(d, fPaneId, true, true, true, true);
    L.SetEdgeBinding(d, kList, true, true, true, true);
    L.SetEdgeBinding(d, kEdit, false, false, false, true);
    L.SetEdgeBinding(d, kShowAll, false, false, false, true);
    return -1;
}

void NCSettingsTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void NCSettingsTabView::SetHelpTexts()
{
    if (!fDialog)
        return;
    const int32_t d = fDialog->GetDialogId();
    Layouts().SetHelpText(d, kList, "Further settings influencing the NC export.");
    Layouts().SetHelpText(d, kEdit, "Click here to edit a setting.");
    Layouts().SetHelpText(d, kShowAll, "Click here to see all settings.");
}

void NCSettingsTabView::ReadTemplateSettings()
{
    // Load sees settings with nothing but the template info filled in, so the lines come from the
    // template and not from earlier edits.
    NCExportSettings settings;
    if (fOwner)
        settings.templateInfo = fOwner->GetTemplateInfo();
    NCMachineTemplate machineTemplate;
    machineTemplate.Load(settings);
    machineTemplate.ExportSettings(fLines);
}

void NCSettingsTabView::LoadValues()
{
    ReadTemplateSettings();
    fList.SetControl(fDialog, kList);
    // Columns go first so that a second load does not add Name and Value twice.
    fList.RemoveAllColumns();
    fList.AddColumn(new ListBrowserColumn("Name", 0));
    fList.AddColumn(new ListBrowserColumn("Value", 1));
    FillList();
}

void NCSettingsTabView::Reload()
{
    ReadTemplateSettings();
    FillList();
}

void NCSettingsTabView::FillList()
{
    if (!fDialog)
        return;
    fList.SuspendRedraw(true);
    fList.DeleteAllRows();
    const bool all = fDialog->IsItemChecked(kShowAll);
    for (size_t i = 0; i < fLines.GetCount(); ++i) {
        const NCTextPair& line = fLines.Get(i);
        // A setting without a value gets a row only while "Show all" is checked.
        if (line.value.IsEmpty() && !all)
            continue;
        // The row count is the append position, so rows keep the order of fLines and skipped lines
        // leave no gap.
        const int16_t row = fList.GetRowCount();
        fList.InsertRow(row);
        fList.SetCellText(row, 0, ToMac(line.key));
        fList.SetCellText(row, 1, ToMac(line.value));
    }
    DialogPreferencesReader reader(GetLayoutFileName());
    fList.ReadPreferences(reader, TXString());
    fList.SuspendRedraw(false);
}

void NCSettingsTabView::WriteLayout()
{
    if (!fDialog)
        return;
    DialogPreferencesWriter writer(GetLayoutFileName(), true);
    fList.WritePreferences(writer, TXString());
    writer.Close();
}

void NCSettingsTabView::SaveValues()
{
    if (!fDialog)
        return;
    WriteLayout();
    fLines.Clear();
    for (int16_t row = 0; row < fList.GetRowCount(); ++row)
        fLines.Add(ToWindows(fList.GetCellText(row, 0)), ToWindows(fList.GetCellText(row, 1)));
}

void NCSettingsTabView::DispatchEvent(int32_t& item, intptr_t)
{
    switch (item) {
    // The list's negated item number takes the same path as the Edit button.
    case -kList:
    case kEdit:
        if (fList.HasSelection()) {
            fList.EditSelectedRow();
            // Saved at once because "Show all" refills the rows from fLines, which would otherwise
            // lose the edit.
            SaveValues();
        }
        break;
    case kShowAll:
        // Written first, since FillList would otherwise bring back the layout stored earlier.
        WriteLayout();
        FillList();
        break;
    // Stores the layout alone; fLines stay as they are.
    case 2: WriteLayout(); break;
    default: break;
    }
}
