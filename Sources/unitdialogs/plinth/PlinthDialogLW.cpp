/*
 * Runs the plinth dialog and its variant for editing a named preset. Both pages are created by the
 * dialog and ask it for the current plinth state; it forwards those questions to the plinth page,
 * or to the unit as long as that page does not exist. Values reach the pages from the unit, from a
 * preset file through PlinthLWPreset, or from the document's preset when its switch is on. On OK
 * the input check comes first, then the controls are read and stored. The variant reuses all of
 * this but ends in a preset file.
 */
#include "unitdialogs/plinth/PlinthDialogLW.h"

#include <algorithm>

#include "cabinet/object/DetailDialogIds.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "model/unit/FittingList.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "unitdialogs/main/DocumentPresetChoice.h"
#include "unitdialogs/plinth/PlinthFittingsTab.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"

namespace {

enum : int16_t {
    kStrPlinthTitle = 20239, kStrPlinthFolder = 20754, kStrPlinthFile = 20753, kStrUseDocumentPreset = 20273,
    kStrFavorite = 20300, kStrFittings = 19588, kStrDescription = 19425, kStrPlinthPage = 20402,
    kStrFittingsPage = 20401,
};
enum : int { kHelpDefault = 1400, kHelpCancel = 5608, kHelpSave = 5652, kHelpManual = 5649, kHelpOK = 5645,
             kHelpDocPrefOK = 5634 };
constexpr uint32_t kCodePlinth = PlinthModel::kComponentCode;
// The general fittings dialog leaves the wooden pins to the fittings page.
constexpr int16_t kFittingKindDowel = 16;

// An empty name and the default favourite's name both lead to the default file; other names lead
// to a file in the plinth preset folder.
TXString PlinthPresetPath(const TXString& name)
{
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kStrPlinthFile);
    return PresetFilePath(GetNameString(kStrPlinthFolder), name);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preset

PlinthDialogLW* PlinthLWPreset::Dialog() const { return static_cast<PlinthDialogLW*>(GetDialog()); }
TXString PlinthLWPreset::GetFolder() { return GetNameString(kStrPlinthFolder); }
TXString PlinthLWPreset::GetDefaultFileName() { return GetNameString(kStrPlinthFile); }

void PlinthLWPreset::ReadValues(LWFileReader& reader)
{
    // The preset keeps no values of its own: they go straight into the pages of the attached
    // dialog, and without a dialog nothing is read.
    if (PlinthDialogLW* dialog = Dialog())
        dialog->ReadPreferences(reader, CTabbedDialog::AllTabs{});
}

void PlinthLWPreset::WriteValues(LWFileWriter& writer)
{
    // What is written is the current state of both pages, including edits not yet confirmed with
    // OK.
    if (PlinthDialogLW* dialog = Dialog())
        dialog->WritePreferences(writer, CTabbedDialog::AllTabs{});
}

TXString PlinthLWPreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    // With the document's plinth switch off the name is empty, even if the preferences still hold
    // one.
    return defaults.GetSwitch(DocumentPrefData::kPlinths) ? defaults.GetName(DocumentPrefData::kPlinths) : TXString();
}

bool PlinthLWPreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kPlinths);
}

void PlinthLWPreset::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[kDocumentChangePlinths] = 1; }

// ---------------------------------------------------------------------------------------------
// Page base

PlinthDialogTab::PlinthDialogTab(int templateId, PlinthDialogLW* dialog)
    : DialogTab(GetInstalledHost(), templateId, dialog), fPlinthDialog(dialog)
{
}

void PlinthDialogTab::OnOK()
{
    if (fPlinthDialog)
        fPlinthDialog->OnOK();
}

void PlinthDialogTab::OnCancel()
{
    if (fPlinthDialog)
        fPlinthDialog->OnCancel();
}

void PlinthDialogTab::OnValueChanged()
{
    // Values written by the program under an UpdatingGuard also raise change messages. Without
    // this return they would count as user edits and set the preset popup back to entry 0.
    if (IsUpdating())
        return;
    UpdateControls();
    if (fPlinthDialog)
        fPlinthDialog->OnValueChanged();
}

void PlinthDialogTab::UpdateControls()
{
    // The guard covers the page's whole state update, so fields touched there do not call
    // OnValueChanged's work again.
    UpdatingGuard guard(this);
    UpdateControlStates();
}

// ---------------------------------------------------------------------------------------------
// Dialog

PlinthDialogLW::PlinthDialogLW(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fOutline(outline)
{
    // Comes before the handlers are registered, because saving or choosing a preset goes through
    // this pointer.
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChoice(); });
    OnCommandId(kPresetSave, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] { OnFittings(); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPreset(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    LoadFromCabinet(unit);
}

PlinthDialogLW::~PlinthDialogLW() = default;

bool PlinthDialogLW::OnInitDialog()
{
    // The tab control must be attached before the pages are created, since CreatePages passes it
    // to them as their parent.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    return false;
}

void PlinthDialogLW::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a unit or a plinth model the flag keeps its initial false.
    if (unit && unit->GetPlinthModel())
        fUseDocumentPreset = unit->PlinthUsesDocumentDefaults();
}

void PlinthDialogLW::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpOK); }

void PlinthDialogLW::SetControlTexts()
{
    SetTitleById(kStrPlinthTitle);
    SetStandardTexts();
    SetItemTextById(kStrDescription, kControlDescriptionFrame);
    SetItemTextById(kStrFittings, kFittings);
    SetItemTextById(kStrFavorite, kFavoriteLabel);
    SetItemTextById(kStrUseDocumentPreset, kUseDocumentPreset);
}

void PlinthDialogLW::SetHelpTexts()
{
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDCANCEL, kHelpCancel);
    AddHelpItem(kPresetSave, kHelpSave);
    AddHelpItem(kManualButton, kHelpManual);
    SetOkHelpText();
    AttachManualButton(kManualButton);
}

void PlinthDialogLW::CreatePages()
{
    // The fittings page asks the plinth page for the current state as it is built.
    fPlinthPage = new PlinthPlinthTab(this);
    AddTab(kPlinthPage, fPlinthPage);
    fPlinthPage->Create(PlinthPlinthTab::kTemplate, &fTabs);
    fTabs.AddPage(fPlinthPage, GetDialogControlString(kStrPlinthPage), -1);
    // The plinth page is already set here, so the height, thicknesses and recesses this
    // constructor asks for come from that page and not from the unit.
    fFittingsPage = new PlinthFittingsTab(this);
    AddTab(kFittingsPage, fFittingsPage);
    fFittingsPage->Create(PlinthFittingsTab::kTemplate, &fTabs);
    fTabs.AddPage(fFittingsPage, GetDialogControlString(kStrFittingsPage), -1);
    InitAllTabs();
}

bool PlinthDialogLW::InitDialog()
{
    SetControlTexts();
    SetHelpTexts();
    fPreset.FillPopup(kPresetPopup);
    AttachIconButton(fFittingsButton, kFittings, kIconPartFittings);
    AttachPresetSaveButton(fPresetSaveButton);
    CreatePages();
    // The order matters: the unit's values are shown first, a document preset may then replace
    // them, and the control states are worked out last from the result.
    ShowValues();
    LoadDocumentPreset();
    UpdateControls();
    ShowItem(kFittings, true);
    return true;
}

void PlinthDialogLW::ResetPresetSelection()
{
    // While the document preset is in force the popup shows that preset's name, which a change
    // message must not replace by entry 0.
    if (!fUseDocumentPreset)
        SelectComboIndex(kPresetPopup, 0);
}

void PlinthDialogLW::ReadControls()
{
    // The flag is taken over before the base class reads, so it is current for whatever follows.
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
    CTabbedDialog::ReadControls();
}

void PlinthDialogLW::ShowValues()
{
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    ShowAllValuesAndFirstTab();
}

void PlinthDialogLW::SelectTab(int index)
{
    CTabbedDialog::SelectTab(index);
    // The flag is handed to the current page only, so a page coming to the front has to be told
    // again at each switch.
    PassDocumentPresetFlagToTab();
}

void PlinthDialogLW::PassDocumentPresetFlagToTab()
{
    // The cast also covers the case of no current page: it yields null and nothing is passed.
    if (auto* page = dynamic_cast<PlinthDialogTab*>(GetCurrentTab()))
        page->DocumentPresetChanged(fUseDocumentPreset);
}

void PlinthDialogLW::EnableControls(bool enable)
{
    EnableItem(kPresetPopup, enable);
    EnableItem(kPresetSave, enable);
}

void PlinthDialogLW::UpdateControls()
{
    SetManualButtonState(kManualButton, false);
    // Enabled first and disabled again only under the document preset, so switching that preset
    // off makes the popup and the save button usable again.
    EnableControls(true);
    if (fUseDocumentPreset) {
        EnableControls(false);
        ShowDocumentPresetChoice(*this, fPreset, kPresetPopup);
    }
}

void PlinthDialogLW::LoadDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    // Both the dialog's own box and the document's plinth switch must be on; otherwise the shown
    // values stay as they are.
    if (!fUseDocumentPreset || !defaults.GetSwitch(DocumentPrefData::kPlinths))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kPlinths);
    fPreset.LoadFromFile(PlinthPresetPath(name));
    // Entry 0 is only the starting choice. The document preset's name is selected after it and has
    // to stay the later call.
    if (GetComboCount(kPresetPopup) > 0)
        SelectComboIndex(kPresetPopup, 0);
    SelectComboText(kPresetPopup, name);
}

// The box is read first because the next two steps test the flag. When it is switched off,
// LoadDocumentPreset returns at once, so the preset's values remain on the pages as a starting
// point for editing. The last step tells the visible page, which the earlier ones do not do.
void PlinthDialogLW::OnUseDocumentPreset()
{
    ReadControls();
    LoadDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    PassDocumentPresetFlagToTab();
}

void PlinthDialogLW::OnPresetChoice()
{
    fPreset.OnPopupChoice(kPresetPopup);
    UpdateAllTabs();
}

void PlinthDialogLW::OnFittings()
{
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit)
        return;
    // This dialog gets the unit itself and the plinth's component code, so it works past the
    // pages' unsaved state.
    AllgemeinerBeschlaegeDialog dialog(unit, kCodePlinth, nullptr);
    dialog.ExcludeKind(kFittingKindDowel);
    dialog.Run();
}

void PlinthDialogLW::OnOK()
{
    // On an input error the dialog stays open and nothing is stored. The check has to precede
    // StoreValues, which reads the fields anew.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

void PlinthDialogLW::StoreValues()
{
    // Reads the controls even without a unit; only the writing needs one. The flag goes into the
    // unit before the pages store their own values.
    ReadControls();
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit)
        return;
    unit->SetPlinthUsesDocumentDefaults(fUseDocumentPreset);
    CTabbedDialog::StoreValues();
}

// ---- queries: the plinth page's current state, the unit's stored one before the pages exist ----

bool PlinthDialogLW::HasPlinth() const
{
    // The page counts as soon as it exists, so after OK a caller still gets the confirmed state
    // from here.
    if (fPlinthPage)
        return fPlinthPage->HasPlinth();
    const CabinetUnit* u = GetCabinetUnit();
    return u && u->HasPlinth();
}

// Defines one query per use: PageCall is asked once the plinth page exists, UnitCall before that,
// and Fallback applies without a unit. The unit's value is converted to Type, so for
// HasCenterSupports a stored centre count of 3 becomes true and 0 becomes false.
#define LW_PLINTH_PAGE_QUERY(Type, Name, PageCall, UnitCall, Fallback)                                       \
    Type PlinthDialogLW::Name() const                                                                      \
    {                                                                                                      \
        if (fPlinthPage)                                                                                   \
            return fPlinthPage->PageCall();                                                                \
        const CabinetUnit* u = GetCabinetUnit();                                                           \
        return u ? Type(u->UnitCall()) : Fallback;                                                         \
    }
// The names on the three sides differ: sides to floor is HasSidesToBottom on the unit, and the
// recess queries below read what page and unit call setback. A new query has to name the matching
// member of each.
LW_PLINTH_PAGE_QUERY(bool, IsSidesToFloor, IsSidesToFloor, HasSidesToBottom, false)
LW_PLINTH_PAGE_QUERY(bool, IsFrontBuilt, IsFrontBuilt, HasPlinthBuildFront, false)
LW_PLINTH_PAGE_QUERY(bool, IsBackBuilt, IsBackBuilt, HasPlinthBuildBack, false)
LW_PLINTH_PAGE_QUERY(bool, IsLeftBuilt, IsLeftBuilt, HasPlinthBuildLeft, false)
LW_PLINTH_PAGE_QUERY(bool, IsRightBuilt, IsRightBuilt, HasPlinthBuildRight, false)
LW_PLINTH_PAGE_QUERY(bool, HasCenterSupports, HasCenterSupports, GetPlinthCentreCount, false)
LW_PLINTH_PAGE_QUERY(double, GetPlinthHeight, GetPlinthHeight, GetPlinthHeight, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetFrontThickness, GetFrontThickness, GetPlinthThicknessFront, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetBackThickness, GetBackThickness, GetPlinthThicknessBack, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetLeftThickness, GetLeftThickness, GetPlinthThicknessLeft, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetRightThickness, GetRightThickness, GetPlinthThicknessRight, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetRightRecess, GetSetbackRight, GetPlinthSetbackRight, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetLeftRecess, GetSetbackLeft, GetPlinthSetbackLeft, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetFrontRecess, GetSetbackFront, GetPlinthSetbackFront, 0.0)
LW_PLINTH_PAGE_QUERY(double, GetBackRecess, GetSetbackBack, GetPlinthSetbackBack, 0.0)
#undef LW_PLINTH_PAGE_QUERY

int16_t PlinthDialogLW::GetCornerState(int corner) const
{
    // The page takes an enum, so the number is clamped to its range first: 5 becomes 3,
    // front-left. The unit's branch sends 5 to front-left as well, through its default case.
    if (fPlinthPage)
        return fPlinthPage->GetCorner(PlinthPlinthTab::Corner(std::clamp(corner, 0, 3)));
    const CabinetUnit* u = GetCabinetUnit();
    if (!u)
        return 0;
    switch (corner) {
    case 0: return u->GetPlinthCornerBackLeft();
    case 1: return u->GetPlinthCornerBackRight();
    case 2: return u->GetPlinthCornerFrontRight();
    default: return u->GetPlinthCornerFrontLeft();
    }
}

// The number given to CornerBitmap and the one given to GetCornerState must be the same corner, in
// the order 0 back-left to 3 front-left.
int PlinthDialogLW::GetBackLeftCornerBitmap() const { return PlinthPlinthTab::CornerBitmap(0, GetCornerState(0)); }
int PlinthDialogLW::GetBackRightCornerBitmap() const { return PlinthPlinthTab::CornerBitmap(1, GetCornerState(1)); }
int PlinthDialogLW::GetFrontRightCornerBitmap() const { return PlinthPlinthTab::CornerBitmap(2, GetCornerState(2)); }
int PlinthDialogLW::GetFrontLeftCornerBitmap() const { return PlinthPlinthTab::CornerBitmap(3, GetCornerState(3)); }

double PlinthDialogLW::GetThinnestBuiltThickness() const
{
    // Starts far above real thicknesses so the first built piece replaces it. With a 19 front and
    // a 16 left side built and a 12 back not built, the result is 16, because the back is never
    // compared.
    double thinnest = 1e100;
    if (IsFrontBuilt())
        thinnest = std::min(thinnest, GetFrontThickness());
    if (IsBackBuilt())
        thinnest = std::min(thinnest, GetBackThickness());
    if (IsLeftBuilt())
        thinnest = std::min(thinnest, GetLeftThickness());
    if (IsRightBuilt())
        thinnest = std::min(thinnest, GetRightThickness());
    return thinnest;
}

bool PlinthDialogLW::HasPlinthFittings() const
{
    // The fittings page calls its own lookup. While that page is still being constructed its
    // pointer is null, and the unit's list is searched instead.
    if (fFittingsPage)
        return fFittingsPage->HasLevellerRecord();
    CabinetUnit* u = GetCabinetUnit();
    return u && u->GetFittings() &&
           u->GetFittings()->GetList().Find(kCodePlinth, PlinthModel::kComponentId, ' ', PlinthModel::kLevellerKind);
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

PlinthDialogLWDocPref::PlinthDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName,
                                             CabinetUnit* unit)
    : PlinthDialogLW(hostContext, parent, nullptr, unit), fPresetName(presetName.Left(CPreset::kMaxName))
{
}

bool PlinthDialogLWDocPref::InitDialog()
{
    // The base creates the pages and fills the popup, so it has to run before the named preset can
    // be loaded into them.
    PlinthDialogLW::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    // Cleared before ShowValues and UpdateControls, which would otherwise tick the box and treat
    // the pages as governed by the document's preset.
    fUseDocumentPreset = false;
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void PlinthDialogLWDocPref::StoreValues()
{
    // The base version is not called, so the pages do not store into the unit. The file is named
    // after the preset given at construction, whatever the popup shows.
    ReadControls();
    fPreset.SaveToFile(fPresetName);
}

void PlinthDialogLWDocPref::UpdateControls()
{
    // Goes first because it enables the popup and the save button; the lines below then override
    // that, leaving the popup as a fixed display of the edited preset's name.
    PlinthDialogLW::UpdateControls();
    ShowItem(kPresetSave, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kPresetPopup);
    SelectComboText(kPresetPopup, fPresetName);
}

void PlinthDialogLWDocPref::EnableControls(bool enable)
{
    // Requests to disable are dropped here; UpdateControls turns the popup off directly.
    if (enable)
        PlinthDialogLW::EnableControls(true);
}

void PlinthDialogLWDocPref::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpDocPrefOK); }

void PlinthDialogLWDocPref::SetControlTexts()
{
    PlinthDialogLW::SetControlTexts();
    SetTitleById(kStrPlinthTitle);
    // Set after the base texts so that this label is the one OK keeps.
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
}

// ---------------------------------------------------------------------------------------------
// Callers

bool RunPlinthDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent, bool* hasPlinth)
{
    PlinthDialogLW dialog(GetInstalledHost(), parent, outline, &unit);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Read while the dialog object still exists, since the answer comes from its plinth page. On
    // Cancel the caller's flag is left untouched.
    if (hasPlinth)
        *hasPlinth = dialog.HasPlinth();
    return true;
}

bool RunPlinthDocPrefDialog(const TXString& presetName, CWnd* parent)
{
    // A temporary unit gives the pages a place for fittings while the preset is edited; it goes
    // away when this function returns.
    CabinetUnit unit(true);
    PlinthDialogLWDocPref dialog(GetInstalledHost(), parent, presetName, &unit);
    return dialog.DoModal() == ui::IDOK;
}
