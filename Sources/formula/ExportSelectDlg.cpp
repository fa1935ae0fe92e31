/*
 * Fills the export dialog, restores the remembered choices and keeps the confirmed ones for the
 * getters. InitDialog lists the export definitions through a folder filler whose entries land
 * directly in the combo box, then calls ShowValues to select what the settings file holds. OnOK
 * copies the controls into members and writes them back to the same file. The popups must be
 * filled before ShowValues runs, since it looks for the definition by name in the list.
 */
#include "formula/ExportSelectDlg.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"

namespace {
const char* const kSettings = "ExportSelectDlg.txt";
// The position in this array is what "ExportGroup" stores, so reordering the entries would change
// the meaning of saved settings.
const char* const kSortEntries[] = {"Job Item No.", "Part", "Material"};

// The filler's popup entries go straight into the dialog's combo box.
class DefinitionPopupPreset : public CExportSelectPreset {
public:
    explicit DefinitionPopupPreset(CComboBox& popup) : fPopup(popup) {}
    int AddPopupEntry(int /*popup*/, const TXString* text) override { return text ? fPopup.AddString(*text) : -1; }

private:
    CComboBox& fPopup;
};
}  // namespace

bool ExportPresetPopupFiller::Accept(const TXString& name)
{
    // The prefix is compared without case: "lw_door" is left out, while the two-letter "LW" goes
    // on to the file check.
    if (name.GetLength() >= 3 && TXString(name.bytes().substr(0, 3)).EqualNoCase("LW_"))
        return false;
    // Only definitions: any other file could only fail to load.
    return FileExists(fFolder + name + ".ef");
}

ExportSelectDlg::ExportSelectDlg(IHost* hostContext, int mode, int groupLock)
    : ExternalDialog(hostContext, kTemplate), fUnitListAllowed(mode > 0), fGroupLock(groupLock)
{
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool ExportSelectDlg::OnInitDialog()
{
    // Both combo objects need their controls before InitDialog adds entries to them.
    fDefinitionPopup.SubclassDlgItem(kDefinitionPopup, this);
    fSortPopup.SubclassDlgItem(kSortPopup, this);
    return ExternalDialog::OnInitDialog();
}

void ExportSelectDlg::FillExportDefinitionPopup(int popup)
{
    CComboBox& combo = Popup(popup);
    combo.ResetContent();
    DefinitionPopupPreset preset(combo);
    ExportPresetPopupFiller filler(preset, popup);
    filler.ProcessFolder(GetExportDefinitionsFilePath(TXString()), 1);
}

bool ExportSelectDlg::InitDialog()
{
    SetTitle("Export...");
    fSortPopup.ResetContent();
    for (const char* entry : kSortEntries)
        fSortPopup.AddString(entry);
    // "Material" stays selected only if the popup is not locked and the stored group is out of
    // range; otherwise ShowValues replaces it.
    fSortPopup.SetCurSel(2);
    FillExportDefinitionPopup(kDefinitionPopup);
    fDefinitionPopup.SetCurSel(0);
    AttachManualButton(kManual);
    SetHelpTextItem(kHelpField, 1400);
    const struct {
        int control, text;
    } kHelp[] = {{ui::IDOK, 32080},       {ui::IDCANCEL, 4150}, {kUnitList, 32081}, {kDefinitionPopup, 32082},
                 {kSortPopup, 32083},     {kBoardList, 32084},  {kManual, 4152},    {kCompleteList, 32085}};
    for (const auto& h : kHelp)
        AddHelpItem(h.control, h.text);
    ShowItem(kUnitList, fUnitListAllowed);
    ShowItem(kBoardList, true);
    ShowValues();
    return true;
}

void ExportSelectDlg::ShowValues()
{
    DialogPreferencesReader reader(kSettings);
    const TXString name = reader.GetText("DefaultExportFormat", TXString());
    const int list = reader.GetShort("CheckedList", 0);
    // Code 2 is the board list and 3 the complete list; any other number, such as 0 or 7, checks
    // the unit list.
    SetCheck(kUnitList, list < 2 || list > 3);
    SetCheck(kBoardList, list == 2);
    SetCheck(kCompleteList, list == 3);
    // A name that matches no entry exactly selects the first definition.
    int selected = 0;
    for (int i = 0; i < fDefinitionPopup.GetCount(); ++i)
        if (fDefinitionPopup.GetLBText(i).EqualExact(name.view()))
            selected = i;
    fDefinitionPopup.SetCurSel(selected);
    if (fGroupLock < 2) {
        const int group = reader.GetShort("ExportGroup", 0);
        if (group >= 0 && group < fSortPopup.GetCount())
            fSortPopup.SetCurSel(group);
    } else {
        fSortPopup.SetCurSel(0);
        EnableItem(kSortPopup, false);
    }
}

void ExportSelectDlg::StoreValues()
{
    const int definition = fDefinitionPopup.GetCurSel();
    // Without a selection the index is negative and the name becomes empty.
    fDefinitionName = definition >= 0 ? fDefinitionPopup.GetLBText(definition) : TXString();
    fGroupIndex = fSortPopup.GetCurSel();
    fUnitList = GetCheck(kUnitList) != 0;
    fBoardList = GetCheck(kBoardList) != 0;
    fCompleteList = GetCheck(kCompleteList) != 0;
    DialogPreferencesWriter writer(kSettings, false);
    writer.SetText("DefaultExportFormat", fDefinitionName);
    writer.SetShort("ExportGroup", static_cast<int16_t>(fGroupIndex));
    // If several are checked, the first in the order unit, board, complete decides the code; none
    // gives 0.
    writer.SetShort("CheckedList", static_cast<int16_t>(fUnitList ? 1 : fBoardList ? 2 : fCompleteList ? 3 : 0));
}

void ExportSelectDlg::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}
