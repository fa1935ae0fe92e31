/*
 * Runs the tabbed dialog for a cabinet's back, nailers, finished back, production and connectors,
 * and a variant that edits a named preset instead of a cabinet. On OK, StoreValues reads the
 * controls and passes the values to the unit, or in the variant to the preset file. CBackPreset
 * links preset files to the pages by calling the dialog's ReadPreferences and WritePreferences.
 * Back and nailer queries go through the dialog, which prefers a page over the unit. The document
 * preset flag decides whether the preset popup can be used and whether the document's preset is
 * loaded over the current values.
 */
#include "unitdialogs/back/BackDialogNew.h"

#include "cabinet/object/DetailDialogIds.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "model/unit/FittingList.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "model/unit/BackModel.h"
#include "unitdialogs/back/CBackBoringTab.h"
#include "unitdialogs/back/CBackTab.h"
#include "unitdialogs/back/CNailerTab.h"
#include "unitdialogs/back/CFinishedBackTab.h"
#include "unitdialogs/back/CBackProductionTab.h"

namespace {

enum : int16_t {
    kStrBackTitle = 20198, kStrBackFolder = 20656, kStrBackFile = 20655, kStrUseDocumentPreset = 20273,
    kStrFavorite = 20300, kStrFittings = 19418,
};
// String ids by tab index: CreatePages takes entries 0 to 3 and CreateConnectorPage the one at
// kConnectorPage, so a change in tab order has to be made here too.
constexpr int kPageTitles[5] = {20350, 20353, 20352, 20354, 20351};
constexpr int kHelpDefault = 1400;
constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
// The general fittings dialog leaves connectors and dowels to the connector page.
constexpr int16_t kFittingKindConnector = 0, kFittingKindDowel = 16;

TXString BackPresetPath(const TXString& name)
{
    // An empty name and the display name of the default favourite both stand for the standard back
    // file; any other name becomes a file in the back folder.
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kStrBackFile);
    return PresetFilePath(GetNameString(kStrBackFolder), name);
}

class FavouriteNames : public FilesInFolderProcessor {
public:
    void ProcessFile(const TXString& name) override { names.push_back(name); }
    std::vector<TXString> names;
};

}  // namespace

std::vector<TXString> BackDialogNew::GrooveFavouritePaths() const
{
    // The order is the document's preset if switched on, then the standard file, then the
    // favourites found in the folder. Duplicates are kept: if the document preset is the standard
    // one, its path fills the first two places.
    std::vector<TXString> paths;
    DocumentPrefData defaults;
    defaults.Load();
    if (defaults.GetSwitch(DocumentPrefData::kBacks))
        paths.push_back(BackPresetPath(defaults.GetName(DocumentPrefData::kBacks)));
    paths.push_back(GetNameString(kStrBackFile));
    FavouriteNames favourites;
    favourites.ProcessFolder(GetFavoritesFilePath(GetNameString(kStrBackFolder)), 1);
    for (const TXString& name : favourites.names)
        paths.push_back(PresetFilePath(GetNameString(kStrBackFolder), name));
    return paths;
}

// ---------------------------------------------------------------------------------------------
// Preset

BackDialogNew* CBackPreset::Dialog() const { return static_cast<BackDialogNew*>(GetDialog()); }
TXString CBackPreset::GetFolder() { return GetNameString(kStrBackFolder); }
TXString CBackPreset::GetDefaultFileName() { return GetNameString(kStrBackFile); }

void CBackPreset::ReadValues(LWFileReader& reader)
{
    if (BackDialogNew* dialog = Dialog())
        dialog->ReadPreferences(reader, CTabbedDialog::AllTabs{});
}

void CBackPreset::WriteValues(LWFileWriter& writer)
{
    if (BackDialogNew* dialog = Dialog())
        dialog->WritePreferences(writer, CTabbedDialog::AllTabs{});
}

TXString CBackPreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    // An empty result can mean that the switch is off or that the stored name is empty;
    // UsesDocumentPreset tells the two apart.
    return defaults.GetSwitch(DocumentPrefData::kBacks) ? defaults.GetName(DocumentPrefData::kBacks) : TXString();
}

bool CBackPreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kBacks);
}

void CBackPreset::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[kDocumentChangeBacks] = 1; }

// ---------------------------------------------------------------------------------------------
// Page base

CBackDialogTab::CBackDialogTab(int templateId, BackDialogNew* dialog)
    : DialogTab(GetInstalledHost(), templateId, dialog), fBackDialog(dialog)
{
}

// OK and Cancel that reach a page are passed on to the dialog, because storing the values and
// restoring the corners happen there for all pages together.
void CBackDialogTab::OnOK()
{
    if (fBackDialog)
        fBackDialog->OnOK();
}

void CBackDialogTab::OnCancel()
{
    if (fBackDialog)
        fBackDialog->OnCancel();
}

void CBackDialogTab::OnValueChanged()
{
    // UpdateControls sets controls from code, which can report a change again. Such reports are
    // dropped here; otherwise the page and the dialog would keep calling each other.
    if (IsUpdating())
        return;
    // The page settles its own controls first, so the dialog's reaction, which may query this
    // page, sees the updated state.
    UpdateControls();
    if (fBackDialog)
        fBackDialog->OnValueChanged();
}

void CBackDialogTab::UpdateControls()
{
    // The guard lives until the end of the method and so covers the whole of UpdatePage.
    UpdatingGuard guard(this);
    UpdatePage();
}

// ---------------------------------------------------------------------------------------------
// Dialog

BackDialogNew::BackDialogNew(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fOutline(outline)
{
    // CBackPreset does nothing on reading or writing until it has a dialog, so this link has to be
    // set before any preset is loaded.
    fPreset.SetDialog(this);
    // Snapshot for OnCancel, which writes the corners back by index: 0 bottom left, 1 top left, 2
    // bottom right, 3 top right. Both places must keep this order.
    if (unit) {
        fCorners[0] = unit->GetCornerKindBottomLeft();
        fCorners[1] = unit->GetCornerKindTopLeft();
        fCorners[2] = unit->GetCornerKindBottomRight();
        fCorners[3] = unit->GetCornerKindTopRight();
    }
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChoice(); });
    OnCommandId(kPresetSave, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] { OnFittings(); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPreset(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    LoadFromCabinet(unit);
}

BackDialogNew::~BackDialogNew() = default;

bool BackDialogNew::OnInitDialog()
{
    // The tab control is attached before anything else because CreatePages adds the pages to fTabs
    // and creates them as its children.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    return false;
}

void BackDialogNew::LoadFromCabinet(CabinetUnit* unit)
{
    // Only the flag is taken over here, as this runs from the constructor, before there are pages.
    // Without a unit the flag keeps its initial value.
    if (unit)
        fUseDocumentPreset = unit->BackUsesDocumentDefaults();
}

void BackDialogNew::SetOkHelpText() { AddHelpItem(ui::IDOK, 403); }

void BackDialogNew::SetTexts()
{
    SetTitleById(kStrBackTitle);
    SetStandardTexts();
    SetItemTextById(kStrFittings, kFittings);
    SetItemTextById(kStrFavorite, kFavoriteLabel);
    SetItemTextById(kStrUseDocumentPreset, kUseDocumentPreset);
}

void BackDialogNew::SetHelpTexts()
{
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDCANCEL, 401);
    AddHelpItem(kManualButton, 400);
    AddHelpItem(kPresetSave, 404);
    // Kept as a separate method so that the preset variant can give the OK button a different help
    // text.
    SetOkHelpText();
    AttachManualButton(kManualButton);
}

void BackDialogNew::CreatePages()
{
    fBackPage = new CBackTab(this);
    fNailerPage = new CNailerTab(this);
    fFinishedBackPage = new CFinishedBackTab(this);
    fProductionPage = new CBackProductionTab(this);
    DialogTab* pages[4] = {fBackPage, fNailerPage, fFinishedBackPage, fProductionPage};
    // Position i ties together the page object, its dialog template and its title, so the pages
    // array, kPageTemplates and kPageTitles have to list the pages in the same order.
    for (int i = 0; i < 4; ++i) {
        AddTab(i, pages[i]);
        pages[i]->Create(kPageTemplates[i], &fTabs);
        fTabs.AddPage(pages[i], GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    CreateConnectorPage();
    // Initialising waits until the connector page exists as well, so a page that refreshes it
    // through the dialog while starting up finds it.
    InitAllTabs();
}

void BackDialogNew::CreateConnectorPage()
{
    fConnectorPage = new CBackBoringTab(this);
    AddTab(kConnectorPage, fConnectorPage);
    fConnectorPage->Create(CBackBoringTab::kTemplate, &fTabs);
    fTabs.AddPage(fConnectorPage, GetDialogControlString(int16_t(kPageTitles[kConnectorPage])), -1);
}

bool BackDialogNew::InitDialog()
{
    SetTexts();
    SetHelpTexts();
    fPreset.FillPopup(kPresetPopup);
    AttachIconButton(fFittingsButton, kFittings, kIconPartFittings);
    AttachPresetSaveButton(fPresetSaveButton);
    // The pages have to exist before ShowValues fills them. The document preset follows so that
    // its values replace the cabinet's, and UpdateControls comes last because it depends on the
    // final flag.
    CreatePages();
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    return true;
}

void BackDialogNew::ResetPresetSelection()
{
    // While the document preset is in use the popup goes on showing that preset's name; otherwise
    // it returns to its first entry.
    if (!fUseDocumentPreset)
        SelectComboIndex(kPresetPopup, 0);
}

void BackDialogNew::ReadControls()
{
    // Comparing with 1 counts only a ticked box; an indeterminate state reads as not using the
    // document preset.
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
    CTabbedDialog::ReadControls();
}

void BackDialogNew::ShowValues()
{
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    ShowAllValuesAndFirstTab();
}

void BackDialogNew::SelectTab(int index)
{
    // The base class switches first, so that NotifyCurrentPage reaches the newly selected page and
    // not the one being left.
    CTabbedDialog::SelectTab(index);
    NotifyCurrentPage();
}

void BackDialogNew::NotifyCurrentPage()
{
    // The cast gives null when there is no current tab or the page is not a CBackDialogTab, and
    // then nobody is notified. Only the visible page hears of the flag; the others are told when
    // they are selected.
    if (auto* page = dynamic_cast<CBackDialogTab*>(GetCurrentTab()))
        page->OnDocumentDefaultsChanged(fUseDocumentPreset);
}

void BackDialogNew::EnableControls(bool enable)
{
    EnableItem(kPresetPopup, enable);
    EnableItem(kPresetSave, enable);
}

void BackDialogNew::UpdateControls()
{
    SetManualButtonState(kManualButton, false);
    // Everything is enabled first and disabled again only under the document preset, so clearing
    // the flag brings the popup and the save button back.
    EnableControls(true);
    if (fUseDocumentPreset) {
        EnableControls(false);
        ShowDocumentPresetName();
    }
    ShowItem(kFittings, HasGeneralBackFittings());
}

bool BackDialogNew::HasGeneralBackFittings() const
{
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit || !unit->GetFittings())
        return false;
    FittingList& list = unit->GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        // Both the component code and side 'A' must match: a BACK record on another side does not
        // make the fittings button appear. The kind of fitting plays no part, and null entries are
        // skipped.
        const FittingRecord* r = list.GetAt(i);
        if (r && r->GetComponentCode() == kCodeBack && r->GetSide() == 'A')
            return true;
    }
    return false;
}

void BackDialogNew::LoadPresetPath(const TXString& path)
{
    fPreset.LoadFromFile(path);
}

void BackDialogNew::ApplyDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    // Both the cabinet's flag and the document's switch are needed. If either is off, the values
    // on the pages stay as they are.
    if (!fUseDocumentPreset || !defaults.GetSwitch(DocumentPrefData::kBacks))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kBacks);
    const TXString path = BackPresetPath(name);
    if (!path.IsEmpty())
        LoadPresetPath(path);
    SelectComboText(kPresetPopup, name);
}

void BackDialogNew::ShowDocumentPresetName()
{
    // The defaults are loaded afresh on each call, so the name shown follows the document. Only
    // the popup changes; no preset values are read.
    DocumentPrefData defaults;
    defaults.Load();
    SelectComboText(kPresetPopup, fPreset.GetDocumentPresetName(defaults));
}

void BackDialogNew::OnUseDocumentPreset()
{
    // Reading comes first because ApplyDocumentPreset tests the flag that this call takes from the
    // check box. Unticking the box loads nothing, so the preset's values remain as a starting
    // point for editing.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    NotifyCurrentPage();
}

void BackDialogNew::OnPresetChoice()
{
    fPreset.OnPopupChoice(kPresetPopup);
    UpdateAllTabs();
}

void BackDialogNew::OnFittings()
{
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit)
        return;
    AllgemeinerBeschlaegeDialog dialog(unit, kCodeBack, nullptr);
    dialog.ExcludeKind(kFittingKindConnector);
    dialog.ExcludeKind(kFittingKindDowel);
    dialog.Run();
    // The fittings may have changed in the dialog just closed, so the visibility of the fittings
    // button is worked out again.
    UpdateControls();
}

void BackDialogNew::OnOK()
{
    // With an input error the dialog stays open and nothing is stored.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

void BackDialogNew::OnCancel()
{
    // A mitred back may have mitred the carcass at once: Cancel puts the corners back.
    if (CabinetUnit* unit = GetCabinetUnit()) {
        unit->SetCornerKindBottomLeft(fCorners[0]);
        unit->SetCornerKindTopLeft(fCorners[1]);
        unit->SetCornerKindBottomRight(fCorners[2]);
        unit->SetCornerKindTopRight(fCorners[3]);
    }
    CTabbedDialog::OnCancel();
}

void BackDialogNew::StoreValues()
{
    // The order matters: the controls are read, the pages write to the unit, and only then is the
    // suspension bracket checked, since that check works on the unit. Without a unit the values
    // are read but go nowhere.
    ReadControls();
    CabinetUnit* unit = GetCabinetUnit();
    if (!unit)
        return;
    unit->SetBackUsesDocumentDefaults(fUseDocumentPreset);
    CTabbedDialog::StoreValues();
    // A bracket hangs the unit without nailers; one that no longer fits the stored back goes.
    if (unit->GetFittings())
        unit->GetFittings()->CheckSuspensionBracket(*unit, fOutline);
}

// ---- queries ----

int16_t BackDialogNew::GetBackKind() const
{
    if (fBackPage)
        return fBackPage->GetBackKind();
    // HasAnyBackPart treats kind 5 as no back, so with neither page nor unit the answer is that
    // there is none.
    return GetCabinetUnit() ? GetCabinetUnit()->GetBackKind() : int16_t(5);
}

// Each use defines one const getter. PageCall and UnitCall are separate because page and unit name
// the same value differently: GetSetback asks the page for GetSetback but the unit for
// GetBackSetback. Fallback is the answer without page or unit.
#define LW_BACK_PAGE_QUERY(Type, Name, PageCall, UnitCall, Fallback)                                         \
    Type BackDialogNew::Name() const                                                                       \
    {                                                                                                      \
        if (fBackPage)                                                                                     \
            return fBackPage->PageCall();                                                                  \
        return GetCabinetUnit() ? GetCabinetUnit()->UnitCall() : Fallback;                                 \
    }
LW_BACK_PAGE_QUERY(double, GetTopDepth, GetTopDepth, GetBackRebateTop, 0.0)
LW_BACK_PAGE_QUERY(double, GetBottomDepth, GetBottomDepth, GetBackRebateBottom, 0.0)
LW_BACK_PAGE_QUERY(double, GetLeftDepth, GetLeftDepth, GetBackRebateLeft, 0.0)
LW_BACK_PAGE_QUERY(double, GetRightDepth, GetRightDepth, GetBackRebateRight, 0.0)
LW_BACK_PAGE_QUERY(bool, IsTopCaptured, IsTopCaptured, IsBackInTopBoard, false)
LW_BACK_PAGE_QUERY(bool, IsBottomCaptured, IsBottomCaptured, IsBackInBottomBoard, false)
LW_BACK_PAGE_QUERY(double, GetSetback, GetSetback, GetBackSetback, 0.0)
LW_BACK_PAGE_QUERY(double, GetBackWidth, GetWidth, GetBackWidth, 0.0)
LW_BACK_PAGE_QUERY(double, GetBackThickness, GetThickness, GetBackThickness, 0.0)
#undef LW_BACK_PAGE_QUERY

double BackDialogNew::GetRecessDistance() const
{
    if (fBackPage)
        return fBackPage->GetRecessDistance();
    const CabinetUnit* u = GetCabinetUnit();
    // Same measure from the stored values: with width 20, setback 5 and thickness 8 the result is
    // 20 + 5 - 8 = 17.
    return u ? u->GetBackWidth() + u->GetBackSetback() - u->GetBackThickness() : 0.0;
}

// The pages answer from their live values, so the connector page follows unsaved edits; before the
// pages exist the stored record answers.
#define LW_NAILER_PAGE_QUERY(Type, Name, PageCall, UnitCall, Fallback)                                       \
    Type BackDialogNew::Name() const                                                                       \
    {                                                                                                      \
        if (fNailerPage)                                                                                   \
            return fNailerPage->PageCall();                                                                \
        return GetCabinetUnit() ? GetCabinetUnit()->UnitCall() : Fallback;                                 \
    }
// The page's names leave out "Nailer": GetTopNailerRecessTop calls GetTopRecessTop on the page.
// The recesses and thicknesses are all doubles, so a mixed-up name would compile unnoticed.
LW_NAILER_PAGE_QUERY(bool, HasTopNailer, HasTopNailer, HasTopNailer, false)
LW_NAILER_PAGE_QUERY(bool, HasBottomNailer, HasBottomNailer, HasBottomNailer, false)
LW_NAILER_PAGE_QUERY(double, GetTopNailerRecessTop, GetTopRecessTop, GetTopNailerRecessTop, 0.0)
LW_NAILER_PAGE_QUERY(double, GetTopNailerRecessBack, GetTopRecessBack, GetTopNailerRecessBack, 0.0)
LW_NAILER_PAGE_QUERY(double, GetTopNailerRecessLeft, GetTopRecessLeft, GetTopNailerRecessLeft, 0.0)
LW_NAILER_PAGE_QUERY(double, GetTopNailerRecessRight, GetTopRecessRight, GetTopNailerRecessRight, 0.0)
LW_NAILER_PAGE_QUERY(double, GetBottomNailerRecessBottom, GetBottomRecessBottom, GetBottomNailerRecessBottom, 0.0)
LW_NAILER_PAGE_QUERY(double, GetBottomNailerRecessBack, GetBottomRecessBack, GetBottomNailerRecessBack, 0.0)
LW_NAILER_PAGE_QUERY(double, GetBottomNailerRecessLeft, GetBottomRecessLeft, GetBottomNailerRecessLeft, 0.0)
LW_NAILER_PAGE_QUERY(double, GetBottomNailerRecessRight, GetBottomRecessRight, GetBottomNailerRecessRight, 0.0)
LW_NAILER_PAGE_QUERY(double, GetTopNailerThickness, GetTopThickness, GetTopNailerThickness, 0.0)
LW_NAILER_PAGE_QUERY(double, GetBottomNailerThickness, GetBottomThickness, GetBottomNailerThickness, 0.0)
#undef LW_NAILER_PAGE_QUERY

bool BackDialogNew::HasFinishedBack() const
{
    if (fFinishedBackPage)
        return fFinishedBackPage->HasFinishedBack();
    return GetCabinetUnit() && GetCabinetUnit()->HasFinishedBack();
}

bool BackDialogNew::HasAnyBackPart() const
{
    // One part is enough: a cabinet of back kind 5 with just a top nailer still gives true.
    // RunBackDialog hands this result to its caller.
    const bool back = fBackPage ? fBackPage->HasBack() : (GetCabinetUnit() && GetCabinetUnit()->GetBackKind() != 5);
    return back || HasTopNailer() || HasBottomNailer() || HasFinishedBack();
}

void BackDialogNew::EnableTab(int index, bool enable)
{
    // Accepts only tabs already added: with five tabs, 0 to 4 pass, while -1 and 5 are ignored.
    if (index < 0 || index >= fTabs.GetItemCount())
        return;
    // An unchanged state returns before Invalidate, so pages can call this on every update without
    // causing a repaint.
    if (fTabs.IsTabEnabled(index) == enable)
        return;
    fTabs.EnableTab(index, enable);
    fTabs.Invalidate();
}

void BackDialogNew::RefreshConnectorPage()
{
    // The connector page is created last, so a call made while the other pages are being built
    // finds none and does nothing.
    if (fConnectorPage)
        fConnectorPage->ShowValues();
}

void BackDialogNew::ResetConnectorHeights()
{
    if (fConnectorPage)
        fConnectorPage->ResetHeightsToRebates();
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

BackDialogDocPref::BackDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit)
    : BackDialogNew(hostContext, parent, nullptr, unit), fPresetName(presetName.Left(CPreset::kMaxName))
{
}

bool BackDialogDocPref::InitDialog()
{
    // The base class fills the pages first, and the named preset is then loaded over whatever it
    // put there.
    BackDialogNew::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    // Cleared before ShowValues and UpdateControls, which would otherwise tick the box and put the
    // document's preset name into the popup.
    fUseDocumentPreset = false;
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void BackDialogDocPref::StoreValues()
{
    // The base version is not called, so nothing is written to the unit; the values read from the
    // controls go to the preset file alone.
    ReadControls();
    fPreset.SaveToFile(fPresetName);
}

void BackDialogDocPref::UpdateControls()
{
    // The base class enables the popup and shows its usual controls, so the variant's hiding and
    // disabling has to come after it.
    BackDialogNew::UpdateControls();
    ShowItem(kPresetSave, false);
    ShowItem(kUseDocumentPreset, false);
    // Disabled directly, because this class's EnableControls ignores a request to disable.
    DisableItem(kPresetPopup);
    SelectComboText(kPresetPopup, fPresetName);
}

void BackDialogDocPref::EnableControls(bool enable)
{
    if (enable)
        BackDialogNew::EnableControls(true);
}

void BackDialogDocPref::SetOkHelpText() { AddHelpItem(ui::IDOK, 402); }

void BackDialogDocPref::SetTexts()
{
    // The base class sets the standard texts first, so the Save caption given to the OK button
    // below is the one that stays.
    BackDialogNew::SetTexts();
    SetTitleById(kStrBackTitle);
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
}

// ---------------------------------------------------------------------------------------------
// Callers

bool RunBackDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent, bool* hasBack)
{
    BackDialogNew dialog(GetInstalledHost(), parent, outline, &unit);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Set only after OK, and only if the caller passed a pointer; after Cancel the caller's
    // variable keeps its value.
    if (hasBack)
        *hasBack = dialog.HasAnyBackPart();
    return true;
}

bool RunBackDocPrefDialog(const TXString& presetName, CWnd* parent)
{
    // A temporary unit gives the pages a cabinet to work on. It is discarded on return, so the
    // saved preset file is what remains of the edit.
    CabinetUnit unit(true);
    BackDialogDocPref dialog(GetInstalledHost(), parent, presetName, &unit);
    return dialog.DoModal() == ui::IDOK;
}
