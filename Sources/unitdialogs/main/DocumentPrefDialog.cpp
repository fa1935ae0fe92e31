/*
 * Runs the document presets dialog and the command that opens it. fData is the working copy: the
 * constructor loads it, ShowValues puts it into the controls and ReadControls takes it back.
 * Changes to the rows and loaded preset files alter this copy, while fChanges collects the areas
 * touched. On OK, StoreValues writes the copy to the document and hands it with the flags to the
 * units. The Rows table ties the controls of an area to its record slot and change flag, and the
 * handlers and loops work from it.
 */
#include "unitdialogs/main/DocumentPrefDialog.h"

#include "cabinet/object/TopDialogNew.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/unit/TopModel.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "materials/DocumentPreparation.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"
#include "unitdialogs/interior/InsideDialogNew.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "materials/GuiResourceCheck.h"
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"
#include "model/unit/PlinthModel.h"

namespace {

// Keys of the dialog's own preset files, by record slot (slot 9, the colours, has none).
struct SlotKeys {
    int slot;
    const char* on;
    const char* name;
};
// The order the switches and names are read in.
constexpr SlotKeys kReadOrder[] = {
    {DocumentPrefData::kBlindFronts, "BlindFrontPreset", "BlindFrontPresetName"},
    {DocumentPrefData::kFrontEditor, "FEPreset", "FEPresetName"},
    {DocumentPrefData::kDoors, "DoorPreset", "DoorPresetName"},
    {DocumentPrefData::kDrawers, "DrawerPreset", "DrawerPresetName"},
    {DocumentPrefData::kInterior, "InteriorPreset", "InteriorPresetName"},
    {DocumentPrefData::kBacks, "BackPreset", "BackPresetName"},
    {DocumentPrefData::kTop, "TopPreset", "TopPresetName"},
    {DocumentPrefData::kPlinths, "PlinthPreset", "PlinthPresetName"},
    {DocumentPrefData::kFillings, "FillingsPreset", "FillingsPresetName"},
    {DocumentPrefData::kMaterials, "MaterialPreset", "MaterialPresetName"},
};
// The order they are written in.
constexpr int kWriteOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

}  // namespace

// A new area needs more than a row here: kRowCount must grow, OnEdit needs a branch for the slot,
// and the preset files need an entry in kReadOrder and its index in kWriteOrder.
const std::array<DocumentPrefDialog::Row, DocumentPrefDialog::kRowCount>& DocumentPrefDialog::Rows()
{
    // Static because the message handlers keep references to single rows for as long as the dialog
    // lives.
    static const std::array<Row, kRowCount> rows{{
        {7554, 7555, 7556, 7742, DocumentPrefData::kDoors, kDocumentChangeDoors, 20699},
        {7557, 7558, 7559, 7808, DocumentPrefData::kDrawers, kDocumentChangeDrawers, 20762},
        {7566, 7572, 7567, 7809, DocumentPrefData::kBlindFronts, kDocumentChangeBlindFronts, 31669},
        {7570, 7569, 7571, 9040, DocumentPrefData::kInterior, kDocumentChangeInterior, 20708},
        {7547, 7548, 7549, 6626, DocumentPrefData::kBacks, kDocumentChangeBacks, 20656},
        {7603, 7604, 7605, 10819, DocumentPrefData::kTop, kDocumentChangeTop, kNameFinishedShelvesFolder},
        {7599, 7600, 7601, 10052, DocumentPrefData::kPlinths, kDocumentChangePlinths, 20754},
        {7563, 7564, 7565, 8562, DocumentPrefData::kFillings, kDocumentChangeFillings, 20692},
        {7596, 7597, 7598, 9859, DocumentPrefData::kMaterials, kDocumentChangeMaterials, 20720},
        {7560, 7561, 7562, 8150, DocumentPrefData::kFrontEditor, kDocumentChangeFrontEditor, 20689},
    }};
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Preset

TXString DocumentPrefPreset::GetFolder() { return GetNameString(kNameDocumentPresetsFolder); }
// InitDialog reads the same file directly when the document has no record yet.
TXString DocumentPrefPreset::GetDefaultFileName() { return GetNameString(kNameDocumentPresetsFile); }

// The cast holds because the preset is a member of DocumentPrefDialog, whose constructor passes
// itself to SetDialog. Without a dialog nothing is read.
void DocumentPrefPreset::ReadValues(LWFileReader& reader)
{
    if (auto* dialog = static_cast<DocumentPrefDialog*>(GetDialog()))
        dialog->ReadPresetValues(reader);
}

void DocumentPrefPreset::WriteValues(LWFileWriter& writer)
{
    if (auto* dialog = static_cast<DocumentPrefDialog*>(GetDialog()))
        dialog->WritePresetValues(writer);
}

// ---------------------------------------------------------------------------------------------
// Dialog

DocumentPrefDialog::DocumentPrefDialog(IHost* hostContext, CWnd* parent)
    : ExternalDialog(hostContext, kTemplate, parent), fData(std::make_unique<DocumentPrefData>())
{
    // Must come before any preset action, since ReadValues and WriteValues reach the dialog
    // through this pointer.
    fPreset.SetDialog(this);
    fData->Load();
    BeginMessageMap();
    for (const Row& row : Rows()) {
        OnCommandId(row.check, ui::BN_CLICKED, [this, &row] { OnRowChanged(row); });
        OnCommandId(row.combo, ui::CBN_SELCHANGE, [this, &row] { OnRowChanged(row); });
        OnCommandId(row.edit, ui::BN_CLICKED, [this, &row] { OnEdit(row); });
    }
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] {
        fPreset.OnPopupChoice(kPresetPopup);
        // A preset can alter any row, so the choice marks every area as changed instead of
        // comparing old and new values.
        fChanges.flags[kDocumentChangeEvery] = 1;
    });
    OnCommandId(kControlPresetSaveButton, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
}

DocumentPrefDialog::~DocumentPrefDialog() = default;

bool DocumentPrefDialog::InitDialog()
{
    SetTitleById(kTitleDocumentPresets);
    SetStandardTexts();
    SetItemText(kControlFavoriteLabel, GetControlString(kCtlFavoriteLabel));
    AttachManualButton(kManualButton);
    AttachPresetSaveButton(fPresetSaveButton);
    for (const Row& row : Rows()) {
        SetItemText(row.edit, GetControlString(kCtlEditRow));
        AddPictureItem(new CheckboxPictureDialogItem(this, row.picture, row.check));
    }
    fPreset.FillPopup(kPresetPopup);
    const TXString defaultEntry = GetCommonString(kCommonDefaultFavorite);
    for (const Row& row : Rows()) {
        const TXString folder = GetNameString(static_cast<int16_t>(row.folderName));
        // Creates a missing preset folder.
        CreateFolderPath(GetFavoritesFilePath(folder));
        // The combo is rebuilt from the files in the area's preset folder, with the default entry
        // added after them.
        ClearCombo(row.combo);
        struct Filler : FilesInFolderProcessor {
            DocumentPrefDialog* dialog;
            int combo;
            void ProcessFile(const TXString& name) override { dialog->AddComboEntry(combo, name); }
        } filler;
        filler.dialog = this;
        filler.combo = row.combo;
        filler.ProcessFolder(GetFavoritesFilePath(folder), 1);
        // The default entry is added even when the folder is empty, so each combo has at least one
        // entry. Its selection matters when the document has no record: ReadPresetValues first
        // reads the controls, and this entry's name then stands in for a name key absent from the
        // defaults file.
        SelectComboIndex(row.combo, AddComboEntry(row.combo, defaultEntry));
    }
    // A document with its own record keeps the values loaded in the constructor; the defaults file
    // counts only for a document without one.
    if (!DocumentPrefData::ExistsInDocument()) {
        LWDefaultsReader reader(GetNameString(kNameDocumentPresetsFile), false);
        if (reader.IsLoaded()) {
            ReadPresetValues(reader);
            ShowValues();
        }
    }
    ShowValues();
    UpdateControls();
    return true;
}

void DocumentPrefDialog::ShowValues()
{
    // While the guard stands, OnRowChanged and OnValueChanged return early, so showing values sets
    // no change flag and leaves the preset popup as it is.
    UpdatingGuard guard(this);
    for (const Row& row : Rows()) {
        SetCheck(row.check, fData->GetSwitch(row.slot));
        const TXString name = fData->GetName(row.slot);
        // Entry 0 is shown when no entry matches the name exactly, which includes a difference in
        // case only.
        int found = 0;
        // Searched from the end, so of two equal entries the one with the higher index is
        // selected.
        for (int i = GetComboCount(row.combo) - 1; i >= 0; --i)
            if (GetComboTextString(row.combo, i).EqualExact(name.view())) {
                found = i;
                break;
            }
        SelectComboIndex(row.combo, found);
    }
}

void DocumentPrefDialog::ReadControls()
{
    for (const Row& row : Rows()) {
        fData->SetSwitch(row.slot, GetCheck(row.check) == 1);
        const int index = GetComboIndex(row.combo);
        // A combo without a selection gives an empty name.
        fData->SetName(row.slot, index >= 0 ? GetComboTextString(row.combo, index) : TXString());
    }
    // No row shows the colours, so their switch is forced off whenever the controls are read.
    fData->SetSwitch(DocumentPrefData::kColours, false);
}

// Enables from fData, not from the check boxes, so after a click ReadControls has to run first.
void DocumentPrefDialog::UpdateControls()
{
    EnableItem(kControlPresetSaveButton, true);
    for (const Row& row : Rows()) {
        const bool on = fData->GetSwitch(row.slot);
        EnableItem(row.combo, on);
        EnableItem(row.edit, on);
    }
}

// A change by hand means the values no longer stand for the chosen preset, so the popup goes back
// to its first entry.
void DocumentPrefDialog::OnValueChanged()
{
    if (!IsUpdating())
        ResetPresetSelection();
}

void DocumentPrefDialog::ResetPresetSelection() { SelectComboIndex(kPresetPopup, 0); }

// The flag stays set even if the user puts the old value back; the area then still counts as
// touched.
void DocumentPrefDialog::OnRowChanged(const Row& row)
{
    if (IsUpdating())
        return;
    ReadControls();
    UpdateControls();
    OnValueChanged();
    fChanges.flags[row.change] = 1;
}

void DocumentPrefDialog::OnEdit(const Row& row)
{
    // Brings the name up to date with the combo, so the sub-dialog gets the preset now shown.
    // Editing leaves the name as it is, so only the change flag records that the area was edited.
    ReadControls();
    const TXString name = fData->GetName(row.slot);
    if (row.slot == DocumentPrefData::kDoors) {
        // The door defaults are edited on a scratch door of 600 x 600.
        GuiResourceCheck scope;
        // The dialog gets pointers to the unit, node and outline, so they are declared before it
        // and are destroyed after it. The scope object comes first in each branch and therefore
        // ends last.
        CabinetUnit unit(true);
        FrontNode node;
        Extended2DPoly outline(600, 600, 1);
        SubDialogWindowParent parent;
        OneDoorDialogDocPref dialog(GetInstalledHost(), parent.GetParentWindow(), name, &outline, &node, &unit);
        if (dialog.DoModal() != 0)
            fChanges.flags[row.change] = 1;
        return;
    }
    if (row.slot == DocumentPrefData::kBlindFronts) {
        // Likewise the blind-front defaults.
        GuiResourceCheck scope;
        CabinetUnit unit(true);
        FrontNode node;
        Extended2DPoly outline(600, 600, 1);
        SubDialogWindowParent parent;
        BlindFrontDialogDocPref dialog(GetInstalledHost(), parent.GetParentWindow(), name, &outline, &node, &unit);
        if (dialog.DoModal() != 0)
            fChanges.flags[row.change] = 1;
        return;
    }
    // Drawers need a scratch unit and node but no outline.
    if (row.slot == DocumentPrefData::kDrawers) {
        GuiResourceCheck scope;
        CabinetUnit unit(true);
        FrontNode node;
        SubDialogWindowParent parent;
        CDrawerDialogDocPref dialog(GetInstalledHost(), parent.GetParentWindow(), name, &unit, &node);
        if (dialog.DoModal() != 0)
            fChanges.flags[row.change] = 1;
        return;
    }
    // Only the areas whose document-default dialog exists open one; the others set no change flag.
    if (row.slot == DocumentPrefData::kBacks) {
        GuiResourceCheck scope;
        SubDialogWindowParent parent;
        if (RunBackDocPrefDialog(name, parent.GetParentWindow()))
            fChanges.flags[row.change] = 1;
        return;
    }
    // Both areas have a run function of the same form and share this branch; the slot picks the
    // function, and its answer decides on the flag.
    if (row.slot == DocumentPrefData::kInterior || row.slot == DocumentPrefData::kFillings) {
        GuiResourceCheck scope;
        SubDialogWindowParent parent;
        const bool saved = row.slot == DocumentPrefData::kInterior
                               ? RunInsideDocPrefDialog(name, parent.GetParentWindow())
                               : RunFillingsDocPrefDialog(name, parent.GetParentWindow());
        if (saved)
            fChanges.flags[row.change] = 1;
        return;
    }
    if (row.slot == DocumentPrefData::kPlinths) {
        GuiResourceCheck scope;
        SubDialogWindowParent parent;
        if (RunPlinthDocPrefDialog(name, parent.GetParentWindow()))
            fChanges.flags[row.change] = 1;
        return;
    }
    if (row.slot == DocumentPrefData::kFrontEditor) {
        // The front editor's preferences stand on the host's main window, as when the editor opens them.
        GuiResourceCheck scope;
        MainDialogWindowParent parent;
        if (RunFrontEditPrefDocPrefDialog(name, parent.GetParentWindow()))
            fChanges.flags[row.change] = 1;
        return;
    }
    if (row.slot == DocumentPrefData::kMaterials) {
        GuiResourceCheck scope;
        SubDialogWindowParent parent;
        if (RunMaterialDocPrefDialog(name, parent.GetParentWindow()))
            fChanges.flags[row.change] = 1;
        return;
    }
    // Each row of the table has a branch here; this return catches a slot without one, and what
    // follows is for the top alone.
    if (row.slot != DocumentPrefData::kTop)
        return;
    GuiResourceCheck scope;
    CabinetUnit unit(true);
    SubDialogWindowParent parent;
    TopDialogDocPref dialog(GetInstalledHost(), parent.GetParentWindow(), name, &unit);
    if (dialog.DoModal() != 0)
        fChanges.flags[row.change] = 1;
}

void DocumentPrefDialog::ReadPresetValues(LWFileReader& reader)
{
    // The current control values become the fallbacks below: a key absent from the file leaves
    // that switch or name as it was.
    ReadControls();
    for (const SlotKeys& k : kReadOrder) {
        fData->SetSwitch(k.slot, reader.GetBoolDefault(k.on, fData->GetSwitch(k.slot)));
        // The colours have no key, so they are reset right after the fillings: the switch goes off
        // here and the name is emptied in the second loop.
        if (k.slot == DocumentPrefData::kFillings)
            fData->SetSwitch(DocumentPrefData::kColours, false);
    }
    for (const SlotKeys& k : kReadOrder) {
        fData->SetName(k.slot, reader.GetTextDefault(k.name, fData->GetName(k.slot)));
        if (k.slot == DocumentPrefData::kFillings)
            fData->SetName(DocumentPrefData::kColours, TXString());
    }
    // Sets no change flag itself. A choice in the preset popup sets one in its handler, while
    // loading the defaults file on opening sets none.
    UpdateControls();
    ShowValues();
}

void DocumentPrefDialog::WritePresetValues(LWFileWriter& writer)
{
    ReadControls();
    // The numbers in kWriteOrder are indexes into kReadOrder, not record slots: 1 comes first,
    // which is "FEPreset", and 0 comes last, which is "BlindFrontPreset". Reordering kReadOrder
    // therefore also changes the order of the file. All switches are written before the first
    // name.
    for (int i : kWriteOrder)
        writer.WriteBool(kReadOrder[i].on, fData->GetSwitch(kReadOrder[i].slot));
    for (int i : kWriteOrder)
        writer.WriteText(kReadOrder[i].name, fData->GetName(kReadOrder[i].slot));
}

void DocumentPrefDialog::OnOK()
{
    // An input error keeps the dialog open with nothing stored.
    if (HasInputError())
        return;
    // Reads the controls, so it has to run before the base class ends the dialog.
    StoreValues();
    ExternalDialog::OnOK();
}

void DocumentPrefDialog::StoreValues()
{
    ReadControls();
    // An existing record is updated; otherwise one is created. Either way the record is written
    // before the units are changed.
    if (DocumentPrefData::ExistsInDocument())
        fData->Save();
    else
        fData->CreateInDocument();
    // Called even when no row was touched; the flags tell it which areas changed.
    ApplyDocumentDefaultsToAllUnits(*fData, fChanges);
}

// ---------------------------------------------------------------------------------------------
// Running and applying

bool RunDocumentPrefDialog()
{
    GuiResourceCheck scope;
    MainDialogWindowParent parent;
    DocumentPrefDialog dialog(GetInstalledHost(), parent.GetParentWindow());
    // The result can be ignored because OnOK has already stored and applied the values by the time
    // DoModal returns.
    dialog.DoModal();
    return true;
}

int32_t DocumentPresetsCommand()
{
    // Answers 0 only when the resource path cannot be set up. If the document's preparation fails,
    // the dialog stays closed but the command still answers 1.
    if (!InitResourcePath())
        return 0;
    if (PrepareDocument())
        RunDocumentPrefDialog();
    return 1;
}
