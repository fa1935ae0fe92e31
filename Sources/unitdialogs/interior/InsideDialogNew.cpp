/*
 * Runs the modal interior dialog of a cabinet unit, a tabbed dialog of five pages with a
 * favourites popup, and a variant that edits one document preset instead of a unit. InitDialog
 * builds the pages and shows the unit's values, over which a document preset may be loaded; OK
 * reads the controls and stores them. CInsidePreset calls back into the dialog to read or write
 * the pages' values. The flag fUseDocumentPreset steers both the loading and the enabling of the
 * popup, so it must be current before either runs.
 */
#include "unitdialogs/interior/InsideDialogNew.h"

#include "cabinet/object/DetailDialogIds.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FaceFrameOnPolygon.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "unitdialogs/interior/CBeschlaegeTab.h"
#include "unitdialogs/interior/CBoringTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/main/CFaceFrameTab.h"
#include "unitdialogs/interior/CStretcherTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

enum : int16_t {
    kStrTitle = 20225, kStrFolder = 20708, kStrFile = 20709, kStrUseDocumentPreset = 20273, kStrFavorite = 20300,
};
// Indexed by page number, so the order must follow the page constants used in InitDialog.
constexpr int kPageTitles[InsideDialogNew::kPageCount] = {20391, 20392, 20390, 20389, 20388};
enum : int {
    kHelpDefault = 1400, kHelpCancel = 4150, kHelpDocPrefOK = 4151, kHelpManual = 4152, kHelpPopup = 4153,
    kHelpOK = 4154, kHelpSave = 4155,
};

}  // namespace

TXString InteriorPresetPath(const TXString& name)
{
    // An empty name and the default favourite both lead to the one default file; any other name
    // becomes a file in the preset folder.
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kStrFile);
    return PresetFilePath(GetNameString(kStrFolder), name);
}

// ---------------------------------------------------------------------------------------------
// Preset

InsideDialogNew* CInsidePreset::Dialog() const { return static_cast<InsideDialogNew*>(GetDialog()); }
TXString CInsidePreset::GetFolder() { return GetNameString(kStrFolder); }
TXString CInsidePreset::GetDefaultFileName() { return GetNameString(kStrFile); }

void CInsidePreset::ReadValues(LWFileReader& reader)
{
    if (InsideDialogNew* dialog = Dialog())
        dialog->ReadPreferences(reader, CTabbedDialog::AllTabs{});
}

void CInsidePreset::WriteValues(LWFileWriter& writer)
{
    if (InsideDialogNew* dialog = Dialog())
        dialog->WritePreferences(writer, CTabbedDialog::AllTabs{});
}

TXString CInsidePreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kInterior) ? defaults.GetName(DocumentPrefData::kInterior)
                                                            : TXString();
}

bool CInsidePreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kInterior);
}

void CInsidePreset::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[kDocumentChangeInterior] = 1; }

// ---------------------------------------------------------------------------------------------
// Dialog

InsideDialogNew::InsideDialogNew(IHost* hostContext, CWnd* parent, CabinetUnit* unit, Extended2DPoly* outline)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fOutline(outline)
{
    // Dialog() casts this pointer back to InsideDialogNew without a check, so no other dialog type
    // may be set here.
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChoice(); });
    OnCommandId(kPresetSave, ui::BN_CLICKED, [this] { OnPresetSave(); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPreset(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    // During construction this resolves to InsideDialogNew's own LoadFromCabinet, for the document
    // variant too.
    LoadFromCabinet(unit);
}

InsideDialogNew::~InsideDialogNew() = default;

bool InsideDialogNew::OnInitDialog()
{
    // InitDialog creates the pages as children of fTabs, so the control must be attached before
    // that.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    return false;
}

void InsideDialogNew::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a unit the flag keeps its value.
    if (unit)
        fUseDocumentPreset = unit->InteriorUsesDocumentDefaults();
}

void InsideDialogNew::SetTexts()
{
    SetTitleById(kStrTitle);
    SetStandardTexts();
    SetItemTextById(kStrFavorite, kFavoriteLabel);
    SetItemTextById(kStrUseDocumentPreset, kUseDocumentPreset);
}

void InsideDialogNew::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpOK); }
void InsideDialogDocPref::SetOkHelpText() { AddHelpItem(ui::IDOK, kHelpDocPrefOK); }

bool InsideDialogNew::InitDialog()
{
    SetTexts();
    SetOkHelpText();
    auto* carcass = new CCaseTab(this);
    auto* stretchers = new CStretcherTab(this);
    fConnectorPage = new CBeschlaegeTab(this, fOutline);
    fPages[kCasePage] = carcass;
    fPages[kStretcherPage] = stretchers;
    fPages[kFaceFramePage] = new CFaceFrameTab(this);
    fPages[kDrillingPage] = new CBoringTab(this);
    fPages[kConnectorPage] = fConnectorPage;
    for (int i = 0; i < kPageCount; ++i) {
        AddTab(i, fPages[i]);
        fPages[i]->Create(fPages[i]->GetTemplateId(), &fTabs);
        fTabs.AddPage(fPages[i], GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    SetPages(carcass, stretchers);
    InitAllTabs();
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDCANCEL, kHelpCancel);
    AddHelpItem(kManualButton, kHelpManual);
    AddHelpItem(kPresetSave, kHelpSave);
    AddHelpItem(kPresetPopup, kHelpPopup);
    AttachManualButton(kManualButton);
    AttachPresetSaveButton(fPresetSaveButton);
    fPreset.FillPopup(kPresetPopup);
    ShowValues();
    // With the flag set this loads the document preset over the unit's values just shown;
    // otherwise it leaves them.
    ApplyDocumentPreset();
    UpdateControls();
    RecordInitialCorners(GetCabinetUnit());
    return true;
}

void InsideDialogNew::OnValueChanged()
{
    // The reset comes last because UpdateControls may select the document preset's name in the
    // same popup.
    UpdateControls();
    ResetPresetSelection();
}

void InsideDialogNew::ResetPresetSelection() { SelectComboIndex(kPresetPopup, 0); }

void InsideDialogNew::ReadControls()
{
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
    CTabbedDialog::ReadControls();
}

void InsideDialogNew::ShowValues()
{
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    ShowAllValuesAndFirstTab();
}

void InsideDialogNew::SelectTab(int index)
{
    CTabbedDialog::SelectTab(index);
    // Only the current page is told of the flag, so each switch must tell the page that has just
    // come up.
    NotifyCurrentPage();
}

void InsideDialogNew::NotifyCurrentPage()
{
    // A page of another type, or no current page, gives null and is passed over.
    if (auto* page = dynamic_cast<CInsideDialogTab*>(GetCurrentTab()))
        page->OnDocumentDefaultsChanged(fUseDocumentPreset);
}

void InsideDialogNew::EnableControls(bool enable)
{
    EnableItem(kPresetPopup, enable);
    EnableItem(kPresetSave, enable);
    if (!enable) {
        DocumentPrefData defaults;
        defaults.Load();
        // With the document's interior switch off the name is empty and the popup falls to its first entry.
        SelectComboText(kPresetPopup, fPreset.GetDocumentPresetName(defaults));
    }
}

void InsideDialogNew::UpdateControls()
{
    SetManualButtonState(kManualButton, false);
    // Enabling first releases the popup once the flag is cleared; disabling also selects the
    // document preset's name in it.
    EnableControls(true);
    if (fUseDocumentPreset)
        EnableControls(false);
}

void InsideDialogNew::ApplyDocumentPreset()
{
    if (!fUseDocumentPreset)
        return;
    DocumentPrefData defaults;
    defaults.Load();
    // With the document's interior switch off, the values shown stay as they are.
    if (!defaults.GetSwitch(DocumentPrefData::kInterior))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kInterior);
    fPreset.LoadFromFile(InteriorPresetPath(name));
    SelectComboText(kPresetPopup, name);
}

void InsideDialogNew::OnUseDocumentPreset()
{
    // Fetches the new check state, which ApplyDocumentPreset tests. Ticking loads the document
    // preset into the pages; after unticking that call returns at once and the values present
    // remain as a starting point.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    NotifyCurrentPage();
}

void InsideDialogNew::OnPresetChoice()
{
    fPreset.OnPopupChoice(kPresetPopup);
    UpdateAllTabs();
}

void InsideDialogNew::OnStretcherToggled(int oldState, int newState, int otherState)
{
    // The stretcher states travel unchanged through the dialog, which is the link between the two
    // pages.
    if (fConnectorPage)
        fConnectorPage->OnStretcherToggled(oldState, newState, otherState);
}

void InsideDialogNew::OnOK()
{
    if (HasInputError())
        return;
    // The frame is built of two stiles and two rails on a front square to its sides; on a unit drawn on a
    // polygon its members would run along no front edge, and its plates and packings along slanted sides.
    auto* frame = static_cast<CFaceFrameTab*>(fPages[kFaceFramePage]);
    if (frame && fOutline && IsDrawnOnPolygon(*fOutline) && frame->FrameChosen()) {
        TellFaceFrameOnPolygon();
        return;
    }
    // TellCrampedFront is given the unit, not the pages, so the values must be stored before it.
    // The call is virtual: in InsideDialogDocPref it saves the preset file instead.
    // RunInsideDocPrefDialog passes a null outline, so neither frame check runs there.
    StoreValues();
    // A face frame wider than the front's segments leave room for is told as the front editor tells it.
    if (CabinetUnit* unit = GetCabinetUnit(); unit && fOutline && TellCrampedFront(*unit, *fOutline))
        return;
    ExternalDialog::OnOK();
}

// A favourite may be saved "As Default", which rebuilds every unit that follows it: it is held to what this
// dialog's OK refuses first (a frame no workshop can build, a packing the catalogue lacks).
void InsideDialogNew::OnPresetSave()
{
    if (HasInputError())
        return;
    auto* frame = static_cast<CFaceFrameTab*>(fPages[kFaceFramePage]);
    // The cramped check applies only to a chosen frame on an outline that is not a polygon; in
    // other cases the favourite is saved directly. StoreValues brings the unit up to date for the
    // check while the dialog stays open.
    if (CabinetUnit* unit = GetCabinetUnit();
        unit && fOutline && frame && frame->FrameChosen() && !IsDrawnOnPolygon(*fOutline)) {
        StoreValues();
        if (TellCrampedFront(*unit, *fOutline))
            return;
    }
    fPreset.OnSave(kPresetPopup, true);
}

void InsideDialogNew::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit)
        return;
    // The flag belongs to the dialog rather than to a page, so it is stored here and the base
    // class does the rest.
    unit->SetInteriorUsesDocumentDefaults(fUseDocumentPreset);
    CTabbedDialog::StoreValues();
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

InsideDialogDocPref::InsideDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName,
                                         Extended2DPoly* outline, CabinetUnit* unit)
    : InsideDialogNew(hostContext, parent, unit, outline), fPresetName(presetName.Left(CPreset::kMaxName))
{
}

bool InsideDialogDocPref::InitDialog()
{
    // The base builds and fills the pages first; the named preset then replaces the values they
    // show.
    InsideDialogNew::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    // Cleared before ShowValues so that the check box is cleared too: ReadControls copies the box
    // back into the flag, even though UpdateControls hides it.
    fUseDocumentPreset = false;
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void InsideDialogDocPref::StoreValues()
{
    // The result goes to the preset file and the unit is left alone. Reading the controls first
    // brings the latest edits into what is saved.
    ReadControls();
    fPreset.SaveToFile(fPresetName);
}

void InsideDialogDocPref::UpdateControls()
{
    // The base version enables the popup, so disabling it and selecting the edited preset's name
    // must follow.
    InsideDialogNew::UpdateControls();
    ShowItem(kPresetSave, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kPresetPopup);
    SelectComboText(kPresetPopup, fPresetName);
}

void InsideDialogDocPref::EnableControls(bool enable)
{
    // A request to disable is dropped, since the base version would select the document's current
    // interior preset in the popup instead of the one being edited.
    if (enable)
        InsideDialogNew::EnableControls(true);
}

void InsideDialogDocPref::SetTexts()
{
    InsideDialogNew::SetTexts();
    // Set after the base texts so that the save label is the one that stays on the OK button.
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
}

// ---------------------------------------------------------------------------------------------
// Callers

bool RunInsideDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent)
{
    InsideDialogNew dialog(GetInstalledHost(), parent, &unit, outline);
    return dialog.DoModal() == ui::IDOK;
}

bool RunInsideDialogKeepingFittings(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent)
{
    // With no fittings there is nothing to preserve, so the plain dialog is enough.
    if (!unit.GetFittings())
        return RunInsideDialog(unit, outline, parent);
    // Taken by value before the dialog opens, because the list in the unit can change while it
    // runs. Any result but OK puts this copy back; other unit values are not restored here.
    const FittingList before = unit.GetFittings()->GetList();
    if (RunInsideDialog(unit, outline, parent))
        return true;
    unit.GetFittings()->GetList() = before;
    return false;
}

bool RunInsideDocPrefDialog(const TXString& presetName, CWnd* parent)
{
    // A temporary unit gives the pages something to work on and is discarded on return. It is
    // declared before the dialog, which keeps a pointer to it, and so outlives it.
    CabinetUnit unit(true);
    InsideDialogDocPref dialog(GetInstalledHost(), parent, presetName, nullptr, &unit);
    return dialog.DoModal() == ui::IDOK;
}
