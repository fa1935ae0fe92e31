/*
 * Carries the scribes values between a cabinet unit's record, three tab pages and preset files.
 * The constructor takes a copy of the fittings and the document-preset flag; InitDialog then
 * builds the pages, which hold the unsaved values and ask each other through the dialog's relay
 * getters. Those getters answer from the page once it exists and from the unit's record before
 * that. OK checks for input errors and then calls the virtual StoreValues, which writes the
 * record, or the preset file in the document variant. Cancel puts the copied fittings back.
 * CopyScribes works without a dialog, directly on two units.
 */
#include "unitdialogs/scribes/FillingsDialogLW.h"

#include "cabinet/object/DetailDialogIds.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "sdk/IHost.h"
#include "unitdialogs/scribes/CBlendenDSTab.h"
#include "unitdialogs/scribes/CBlendenKranzTab.h"
#include "unitdialogs/scribes/CBlendenLeistenTab.h"

namespace {

enum : int16_t {
    kStrScribesTitle = 20202, kStrScribesFolder = 20692, kStrScribesFile = 20691, kStrUseDocumentPreset = 20273,
    kStrFavorite = 20300, kStrFittings = 19418, kStrDescription = 19425, kStrScribePage = 20385,
    kStrCornicePage = 20386, kStrStripPage = 20387,
};
enum : int { kHelpDefault = 1400, kHelpOK = 3596, kHelpDocPrefOK = 3552, kHelpCancel = 3701, kHelpFittings = 3700,
             kHelpManual = 3702, kHelpSave = 3705, kHelpPopup = 3703 };
// The record's tag doubles as the component code of the scribe fittings: OnFittings passes it to
// the fittings dialog and CopyScribes picks list entries by it, so the two must keep using the
// same value.
constexpr uint32_t kCodeScribes = FillingsRecord::kTag;

// An empty name and the default favorite's name both give the plain default file name without the
// scribes folder; another name is resolved inside that folder.
TXString ScribesPresetPath(const TXString& name)
{
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kStrScribesFile);
    return PresetFilePath(GetNameString(kStrScribesFolder), name);
}

FillingsRecord* Record(CabinetUnit* unit) { return ScribesRecordOf(unit); }

}  // namespace

// Callers have to test the result, since both a null unit and a unit without a fillings model end
// in null here.
FillingsRecord* ScribesRecordOf(CabinetUnit* unit)
{
    FillingsModel* model = unit ? unit->GetFillingsModel() : nullptr;
    return model ? model->GetRecord() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Preset

FillingsDialogLW* CFillingsPresetLW::Dialog() const { return static_cast<FillingsDialogLW*>(GetDialog()); }
TXString CFillingsPresetLW::GetFolder() { return GetNameString(kStrScribesFolder); }
TXString CFillingsPresetLW::GetDefaultFileName() { return GetNameString(kStrScribesFile); }

void CFillingsPresetLW::ReadValues(LWFileReader& reader)
{
    // The preset holds no values itself. Reading and writing pass through to the dialog's pages,
    // and nothing happens until SetDialog has been called.
    if (FillingsDialogLW* dialog = Dialog())
        dialog->ReadPreferences(reader, CTabbedDialog::AllTabs{});
}

void CFillingsPresetLW::WriteValues(LWFileWriter& writer)
{
    if (FillingsDialogLW* dialog = Dialog())
        dialog->WritePreferences(writer, CTabbedDialog::AllTabs{});
}

// An empty result stands for a switched-off document preset as well as for a missing name;
// ShowDocumentPresetName turns both into the first popup entry.
TXString CFillingsPresetLW::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kFillings) ? defaults.GetName(DocumentPrefData::kFillings) : TXString();
}

bool CFillingsPresetLW::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kFillings);
}

void CFillingsPresetLW::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[kDocumentChangeFillings] = 1; }

// ---------------------------------------------------------------------------------------------
// Page base

CBlendenDialogTab::CBlendenDialogTab(int templateId, FillingsDialogLW* dialog)
    : DialogTab(GetInstalledHost(), templateId, dialog), fFillingsDialog(dialog)
{
}

void CBlendenDialogTab::OnOK()
{
    if (fFillingsDialog)
        fFillingsDialog->OnOK();
}

void CBlendenDialogTab::OnCancel()
{
    if (fFillingsDialog)
        fFillingsDialog->OnCancel();
}

void CBlendenDialogTab::OnValueChanged()
{
    // UpdateControls holds an UpdatingGuard while the page adjusts its own controls. Changes
    // reported in that time stop here, otherwise the page's own adjustments would start another
    // update round.
    if (IsUpdating())
        return;
    // The page is brought up to date before the dialog hears of the change, so the dialog and the
    // other pages find its new state.
    UpdateControls();
    if (fFillingsDialog)
        fFillingsDialog->OnValueChanged();
}

void CBlendenDialogTab::UpdateControls()
{
    UpdatingGuard guard(this);
    UpdatePage();
}

// The scribes dialog's tabbed part has no unit of its own: the pages take it from the scribes dialog.
CabinetUnit* CBlendenDialogTab::GetTabbedUnit() const
{
    return fFillingsDialog ? fFillingsDialog->GetCabinetUnit() : nullptr;
}

bool CBlendenDialogTab::UsesDocumentPreset() const
{
    return fFillingsDialog && fFillingsDialog->GetUseDocumentPreset();
}

// ---------------------------------------------------------------------------------------------
// Dialog

FillingsDialogLW::FillingsDialogLW(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplate, nullptr, parent), fUnit(unit), fOutline(outline)
{
    // Must precede any preset loading or saving, because ReadValues and WriteValues do nothing
    // without a dialog.
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChoice(); });
    OnCommandId(kPresetSave, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] { OnFittings(); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPreset(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    // Copied here, before the "Fittings..." button can be used. The flag is needed because an
    // empty list is a valid copy: it tells "had no entries" from "had no fittings object".
    if (unit && unit->GetFittings()) {
        fFittingsCopy = unit->GetFittings()->GetList();
        fHasFittingsCopy = true;
    }
    // Only the document-preset flag is taken here, as no page exists yet.
    LoadFromCabinet(unit);
}

FillingsDialogLW::~FillingsDialogLW() = default;

bool FillingsDialogLW::OnInitDialog()
{
    // The tab control has to be attached before pages are created, since CreatePages uses fTabs as
    // their parent window and adds them to it.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    return false;
}

void FillingsDialogLW::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a record the flag keeps its initial false.
    if (const FillingsRecord* record = Record(unit))
        fUseDocumentPreset = record->GetUseDocumentPreset() != 0;
}

void FillingsDialogLW::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpOK); }

void FillingsDialogLW::SetTexts()
{
    SetTitleById(kStrScribesTitle);
    SetStandardTexts();
    SetItemTextById(kStrDescription, kControlDescriptionFrame);
    SetItemTextById(kStrFavorite, kFavoriteLabel);
    SetItemTextById(kStrUseDocumentPreset, kUseDocumentPreset);
    SetItemTextById(kStrFittings, kFittings);
}

void FillingsDialogLW::SetHelpTexts()
{
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDCANCEL, kHelpCancel);
    AddHelpItem(kFittings, kHelpFittings);
    AddHelpItem(kManualButton, kHelpManual);
    AddHelpItem(kPresetSave, kHelpSave);
    AddHelpItem(kPresetPopup, kHelpPopup);
    SetOkHelpText();
    AttachManualButton(kManualButton);
}

void FillingsDialogLW::CreatePages()
{
    // Each page loads its values as it is built; the later pages ask the earlier ones.
    fScribePage = new CBlendenDSTab(this);
    AddTab(kScribePage, fScribePage);
    fScribePage->Create(CBlendenDSTab::kTemplate, &fTabs);
    fTabs.AddPage(fScribePage, GetDialogControlString(kStrScribePage), -1);
    // The pointer is set only after the constructor returns. Relay calls made from inside that
    // constructor therefore still read the unit's record, and later ones get the page's unsaved
    // state.
    fCornicePage = new CBlendenKranzTab(this);
    AddTab(kCornicePage, fCornicePage);
    fCornicePage->Create(CBlendenKranzTab::kTemplate, &fTabs);
    fTabs.AddPage(fCornicePage, GetDialogControlString(kStrCornicePage), -1);
    fStripPage = new CBlendenLeistenTab(this);
    AddTab(kStripPage, fStripPage);
    fStripPage->Create(CBlendenLeistenTab::kTemplate, &fTabs);
    fTabs.AddPage(fStripPage, GetDialogControlString(kStrStripPage), -1);
    // Runs once all three pages are in place, so a page that asks about another one reaches the
    // page itself and not the stored record.
    InitAllTabs();
}

// The order matters: the popup is filled before a preset name is selected in it, and the pages
// exist before ApplyDocumentPreset loads values into them. UpdateControls comes last because it
// locks the popup according to the final flag.
bool FillingsDialogLW::InitDialog()
{
    SetHelpTexts();
    SetTexts();
    AttachIconButton(fFittingsButton, kFittings, kIconPartFittings);
    AttachPresetSaveButton(fPresetSaveButton);
    fPreset.FillPopup(kPresetPopup);
    CreatePages();
    SelectTab(kScribePage);
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    return true;
}

void FillingsDialogLW::ReadControls()
{
    // Only the checked state counts; unchecked (0) and indeterminate (2) both read as off.
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
    CTabbedDialog::ReadControls();
}

// Only the scribe page can hold back OK. Before that page exists the answer is false.
bool FillingsDialogLW::HasInputError() { return fScribePage && fScribePage->HasInputError(); }

void FillingsDialogLW::ShowValues()
{
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    ShowAllValuesAndFirstTab();
}

// The document-preset checkbox is left out on purpose of use: with the popup and save button
// locked, it is the control that unlocks them again.
void FillingsDialogLW::EnableControls(bool enable)
{
    EnableItem(kPresetPopup, enable);
    EnableItem(kPresetSave, enable);
}

void FillingsDialogLW::UpdateControls()
{
    SetManualButtonState(kManualButton, false);
    // Enabling first makes the result depend on the flag alone, whatever state the controls were
    // in. Both calls are virtual, and the document variant ignores the one with false.
    EnableControls(true);
    if (fUseDocumentPreset) {
        EnableControls(false);
        ShowDocumentPresetName();
    }
}

void FillingsDialogLW::ShowDocumentPresetName()
{
    DocumentPrefData defaults;
    defaults.Load();
    const TXString name = fPreset.GetDocumentPresetName(defaults);
    if (name.IsEmpty())
        SelectComboIndex(kPresetPopup, 0);
    else
        SelectComboText(kPresetPopup, name);
}

void FillingsDialogLW::ApplyDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    // Both switches must be on, the dialog's own and the document's. Otherwise the pages keep
    // their present values.
    if (!fUseDocumentPreset || !defaults.GetSwitch(DocumentPrefData::kFillings))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kFillings);
    fPreset.LoadFromFile(ScribesPresetPath(name));
    SelectComboText(kPresetPopup, name);
}

void FillingsDialogLW::OnUseDocumentPreset()
{
    // The checkbox state must be in fUseDocumentPreset before the next calls test it. Switching on
    // loads the preset and locks the popup; switching off makes ApplyDocumentPreset return at
    // once, so the loaded values stay on the pages and become the starting point for own changes.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    // Only the page in front is told. The cast gives null when there is no current tab or it is
    // not a scribes page.
    if (auto* page = dynamic_cast<CBlendenDialogTab*>(GetCurrentTab()))
        page->OnDocumentDefaultsChanged(fUseDocumentPreset);
}

void FillingsDialogLW::OnPresetChoice()
{
    fPreset.OnPopupChoice(kPresetPopup);
    UpdateAllTabs();
}

void FillingsDialogLW::OnFittings()
{
    if (!fUnit)
        return;
    AllgemeinerBeschlaegeDialog dialog(fUnit, kCodeScribes, nullptr);
    dialog.Run();
}

void FillingsDialogLW::OnOK()
{
    // An input error leaves the dialog open with nothing stored.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

void FillingsDialogLW::RestoreFittings()
{
    // Replaces the contents of the whole list, not just the scribe entries, and leaves the unit's
    // fittings object itself in place.
    if (fHasFittingsCopy && fUnit && fUnit->GetFittings())
        fUnit->GetFittings()->GetList() = fFittingsCopy;
}

void FillingsDialogLW::OnCancel()
{
    // The unit gets its old list back before the base class ends the dialog.
    RestoreFittings();
    CTabbedDialog::OnCancel();
}

void FillingsDialogLW::StoreValues()
{
    // The controls are read first so that the flag and the pages store what is on screen. Without
    // a record the function ends before the pages store anything.
    ReadControls();
    FillingsRecord* record = Record(fUnit);
    if (!record)
        return;
    record->SetUseDocumentPreset(fUseDocumentPreset ? 1 : 0);
    CTabbedDialog::StoreValues();
}

// ---- relays between the pages ----

int16_t FillingsDialogLW::GetLeftScribePosition() const
{
    // The page's unsaved choice wins over the record. If the record holds 0 and the user has just
    // picked position 2, the other pages already get 2, before OK.
    if (fScribePage)
        return fScribePage->GetPosLeft();
    const FillingsRecord* r = Record(fUnit);
    return r ? r->GetPosLeft() : 0;
}

int16_t FillingsDialogLW::GetRightScribePosition() const
{
    if (fScribePage)
        return fScribePage->GetPosRight();
    const FillingsRecord* r = Record(fUnit);
    return r ? r->GetPosRight() : 0;
}

// Before the cornice page exists (while the scribe page is built) the unit's record answers.
int16_t FillingsDialogLW::GetTopScribePosition() const
{
    if (fCornicePage)
        return fCornicePage->GetTopScribePosition();
    const FillingsRecord* r = Record(fUnit);
    return r ? r->GetPosition() : 0;
}

bool FillingsDialogLW::IsTopScribeOn() const
{
    // Without the cornice page the switch is derived from the record's position: 0 means off, any
    // other value on.
    return fCornicePage ? fCornicePage->IsTopScribeOn() : GetTopScribePosition() != 0;
}

bool FillingsDialogLW::HasLeftCornice() const
{
    if (fCornicePage)
        return fCornicePage->HasLeftCornice();
    const FillingsRecord* r = Record(fUnit);
    return r && r->GetHasLeftKranz() != 0;
}

bool FillingsDialogLW::HasRightCornice() const
{
    if (fCornicePage)
        return fCornicePage->HasRightCornice();
    const FillingsRecord* r = Record(fUnit);
    return r && r->GetHasRightKranz() != 0;
}

namespace {
// The fix is a character code compared with 'M' and 'I' below. Without page and record it is 0,
// which matches neither, so a false "M" answer does not imply "I".
int32_t FrontFix(const CBlendenKranzTab* page, const FillingsRecord* r, bool left)
{
    if (page)
        return left ? page->GetFrontLeftFix() : page->GetFrontRightFix();
    return r ? (left ? r->GetFrontLeftFix() : r->GetFrontRightFix()) : 0;
}
}  // namespace

bool FillingsDialogLW::IsFrontLeftFixM() const { return FrontFix(fCornicePage, Record(fUnit), true) == 'M'; }
bool FillingsDialogLW::IsFrontRightFixM() const { return FrontFix(fCornicePage, Record(fUnit), false) == 'M'; }
bool FillingsDialogLW::IsFrontLeftFixI() const { return FrontFix(fCornicePage, Record(fUnit), true) == 'I'; }
bool FillingsDialogLW::IsFrontRightFixI() const { return FrontFix(fCornicePage, Record(fUnit), false) == 'I'; }

void FillingsDialogLW::RefreshLeftSide()
{
    // The scribe page is created first, so the pointer is null only until its constructor has
    // returned; a call in that time is dropped.
    if (fScribePage)
        fScribePage->OnLeftChanged();
}

void FillingsDialogLW::RefreshRightSide()
{
    if (fScribePage)
        fScribePage->OnRightChanged();
}

void FillingsDialogLW::CheckDoublePanelTops()
{
    if (fScribePage)
        fScribePage->AdjustTopStates();
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

FillingsDialogLWDocPref::FillingsDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName,
                                                 Extended2DPoly* outline, CabinetUnit* unit)
    : FillingsDialogLW(hostContext, parent, outline, unit), fPresetName(presetName.Left(CPreset::kMaxName))
{
}

bool FillingsDialogLWDocPref::InitDialog()
{
    // The base version may already have loaded the document's preset; the named preset loaded next
    // replaces those values.
    FillingsDialogLW::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    // Cleared before ShowValues and UpdateControls, which would otherwise tick the checkbox and
    // show the document's preset name in place of the edited one.
    fUseDocumentPreset = false;
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

// Leaves out the base version, so the unit's record stays as it was. The controls are read first
// because the file is written from the pages' values.
void FillingsDialogLWDocPref::StoreValues()
{
    ReadControls();
    fPreset.SaveToFile(fPresetName);
}

void FillingsDialogLWDocPref::UpdateControls()
{
    // The base call has to come first: it enables the popup and the save button, and the lines
    // below then lock the one and hide the other again.
    FillingsDialogLW::UpdateControls();
    ShowItem(kPresetSave, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kPresetPopup);
    SelectComboText(kPresetPopup, fPresetName);
}

void FillingsDialogLWDocPref::EnableControls(bool enable)
{
    // A request to disable is dropped; UpdateControls sets this variant's fixed state itself.
    if (enable)
        FillingsDialogLW::EnableControls(true);
}

void FillingsDialogLWDocPref::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpDocPrefOK); }

void FillingsDialogLWDocPref::SetTexts()
{
    FillingsDialogLW::SetTexts();
    SetTitleById(kStrScribesTitle);
    // OK writes the preset file here, so its button takes the "Save" caption after the base class
    // has set the standard texts.
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
}

// ---------------------------------------------------------------------------------------------
// Callers

bool RunFillingsDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent)
{
    FillingsDialogLW dialog(GetInstalledHost(), parent, outline, &unit);
    return dialog.DoModal() == ui::IDOK;
}

bool RunFillingsDocPrefDialog(const TXString& presetName, CWnd* parent)
{
    // A temporary unit and an empty outline give the pages something to work on. They are declared
    // before the dialog, which keeps pointers to them, and so are destroyed after it.
    CabinetUnit unit(true);
    Extended2DPoly outline;
    FillingsDialogLWDocPref dialog(GetInstalledHost(), parent, presetName, &outline, &unit);
    return dialog.DoModal() == ui::IDOK;
}

void CopyScribes(CabinetUnit& from, CabinetUnit& to)
{
    const FillingsRecord* source = Record(&from);
    FillingsRecord* target = Record(&to);
    // Copying a unit onto itself must stop here: the removal below would delete its scribe
    // fittings before the loop could copy them.
    if (&from == &to || !source || !target)
        return;
    *target = *source;
    // The record has already been copied at this point, so a unit without fittings still takes
    // over the scribes themselves.
    if (!from.GetFittings() || !to.GetFittings())
        return;
    FittingList& sourceList = from.GetFittings()->GetList();
    FittingList& targetList = to.GetFittings()->GetList();
    // Removing the old scribe entries first keeps repeated copies from piling up. With 2 scribe
    // fittings in the source, and 3 scribe and 4 other fittings in the target, the target ends
    // with 2 + 4 = 6.
    targetList.RemoveMatching(kCodeScribes, FittingList::kAnyId, FittingList::kAnySide);
    for (int16_t i = 0; i < sourceList.GetCount(); ++i)
        if (sourceList.GetAt(i)->GetComponentCode() == kCodeScribes)
            targetList.Add(*sourceList.GetAt(i));
}
