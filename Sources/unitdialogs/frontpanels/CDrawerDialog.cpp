/*
 * Builds the six-page drawer dialog, keeps the choices its pages share and carries out OK, presets
 * and document defaults. The constructor loads flags from the node, then InitDialog creates the
 * pages and fills the controls. After that the front page reaches the frame and handle pages
 * through the dialog, and an edit on a page comes back through UpdateControls and OnValueChanged.
 * Questions asked before a page exists get a fallback answer, which is why the page pointers are
 * tested for null. The document variant follows the same path but loads and saves a named preset
 * file.
 */
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/CDrawerFrameTab.h"
#include "unitdialogs/frontpanels/CDrawerHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"

#include <algorithm>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "frame/ImportedResourceCleanup.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "fittings/doors/SchloesserDialogLW.h"
#include "unitdialogs/frontpanels/CDrawerFrontTab.h"
#include "unitdialogs/frontpanels/CDrawerZukaufteileTab.h"

namespace {
constexpr int kTitle = 20237;
constexpr int kTextFavorite = 20300, kTextUseDocumentPreset = 20273, kTextLoci = 19503, kTextLock = 20089,
              kTextOverall = 20032, kTextInside = 19758, kTextOK = 19954, kTextSave = 20148, kTextCancel = 19304,
              kHelpDefault = 1400;
constexpr int kIconSave = 12010, kIconLock = 12045;
// Indexed by the page enum, as kPageTemplates is, so a new or moved page has to change at the same
// place in both arrays.
constexpr int kPageTitles[CDrawerDialog::kPageCount] = {20366, 20364, 20365, 20363, 20367, 20368};
}  // namespace

CDrawerDialog::CDrawerDialog(IHost* host, CWnd* parent, CabinetUnit* unit, FrontNode* node)
    : CTabbedDialog(host, kTemplate, unit, parent), fNode(node)
{
    // Stays 1 until InitDialog has finished. Meanwhile IsLociChosen answers from the loaded field
    // and UpdateControls returns if there is no window yet.
    fConstructing = 1;
    fUsesDocumentDefaults = 0;
    fPreset.SetDialog(this);
    LoadFromCabinet(unit);

    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChosen(); });
    OnCommandId(kSavePreset, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPresetClicked(); });
    OnCommandId(kLoci, ui::BN_CLICKED, [this] { OnLociClicked(); });
    OnCommandId(kLock, ui::BN_CLICKED, [this] { OnLockClicked(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

// Defined here because the header only forward-declares ImportedResourceCleanup, and the
// unique_ptr needs the complete type to delete it.
CDrawerDialog::~CDrawerDialog() = default;

// Everything comes from the node, so the unit argument is unused. Without a node the members keep
// their initial values.
void CDrawerDialog::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    fUsesDocumentDefaults = fNode->UsesDocumentDefaults() ? 1 : 0;
    // Element kind 3 is what the loci box stands for; the front page writes the same 3 back when
    // the box is ticked.
    fLoci = fNode->Drawer().GetKind() == 3 ? 1 : 0;
    // The handle page may ask the kind before the front page has first read its controls.
    fFrameTabKind = fNode->Drawer().GetKind();
    // Holds the plain outline depth until ShowSizes replaces it with the depth that is shown.
    fDepth = fNode->GetOutline().GetDepth();
}

bool CDrawerDialog::OnInitDialog()
{
    // The tab control is attached before the base initialises the dialog, since CreateTabs hands
    // it to each page as the parent window.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    return CTabbedDialog::OnInitDialog();
}

void CDrawerDialog::SetDialogTexts()
{
    SetTitleById(kTitle);
    SetItemTextById(kTextOK, ui::IDOK);
    SetItemTextById(kTextCancel, ui::IDCANCEL);
    SetItemTextById(kTextFavorite, kPopupLabel);
    SetItemTextById(kTextUseDocumentPreset, kUseDocumentPreset);
    SetItemTextById(kTextLoci, kLoci);
    SetItemTextById(kTextLock, kLock);
    SetItemTextById(kTextOverall, kOverallLabel);
    SetItemTextById(kTextInside, kInsideLabel);
}

void CDrawerDialog::AddOkHelpItem() { AddHelpItem(ui::IDOK, 1854); }

CDrawerDialogTab* CDrawerDialog::CreateFrontTab() { return new CDrawerFrontTab(this, fNode); }

CDrawerHandleTab* CDrawerDialog::CreateHandleTab() { return new CDrawerHandleTab(this, fNode); }

// Does nothing until the handle page exists; the front page is created earlier and may call this
// on a click.
void CDrawerDialog::SetHandleTabFramed(bool framed)
{
    if (fHandleTab)
        fHandleTab->SetFramed(framed);
}

bool CDrawerDialog::HandleTabCheck() const { return fHandleTab && fHandleTab->IsHandleProfile(); }
int CDrawerDialog::GetHandlePositionType() const { return fHandleTab ? fHandleTab->GetElementPositionType() : -1; }

// Pages are made in enum order and each pointer is set before the page's window is created. A page
// that asks about a later one during creation therefore meets a null pointer and gets the fallback
// answer.
void CDrawerDialog::CreateTabs()
{
    for (int i = 0; i < kPageCount; ++i) {
        DialogTab* page = nullptr;
        switch (i) {
        // The factory returns the common page base because the document variant supplies its own
        // front page. If an override returned an unrelated page, the pointer would be null and the
        // front queries would fall back.
        case kPageFront: page = CreateFrontTab(); fFrontTab = dynamic_cast<CDrawerFrontTab*>(page); break;
        case kPagePanel: page = fPanelTab = new CDrawerPanelTab(this, fNode); break;
        case kPageFrame: page = fFrameTab = new CDrawerFrameTab(this, fNode); break;
        case kPageBox: page = CreateBoxTab(); break;
        case kPageHandle: page = fHandleTab = CreateHandleTab(); break;
        default: page = fBoughtInTab = new CDrawerZukaufteileTab(this, fNode); break;
        }
        AddTab(i, page);
        page->Create(kPageTemplates[i], &fTabs);
        fTabs.AddPage(page, GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    InitAllTabs();
}

bool CDrawerDialog::InitDialog()
{
    // The order matters: pages must exist before values are shown, the popup must be filled before
    // ApplyDocumentPreset selects a name in it, and UpdateControls then settles what is enabled.
    SetDialogTexts();
    AttachIconButton(fSaveButton, kSavePreset, kIconSave);
    AttachIconButton(fLockButton, kLock, kIconLock);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] :
         {std::pair<int, int>{kPresetPopup, 1853}, {kSavePreset, 1855}, {ui::IDCANCEL, 1850}, {kLoci, 5457}})
        AddHelpItem(control, help);
    AddOkHelpItem();
    AttachManualButton(kManual);
    CreateTabs();
    fPreset.FillPopup(kPresetPopup);
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    NotifyCurrentTabShown();
    // StoreValues uses this object to sort out symbols brought in while the dialog was open, so it
    // is made before the user can act.
    fSymbols = std::make_unique<ImportedResourceCleanup>();
    fConstructing = 0;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Page queries

bool CDrawerDialog::IsFramed() const { return fFrontTab && fFrontTab->IsFramed(); }
bool CDrawerDialog::IsMitred() const { return fFrontTab && fFrontTab->IsMitred(); }

// Answers from the front page if there is one, then from the node's drawer, and with neither falls
// back to 'a'.
char CDrawerDialog::GetFrontKind() const
{
    return fFrontTab ? fFrontTab->GetOpeningTypeLetter() : (fNode ? fNode->Drawer().GetTypeCode() : 'a');
}

void CDrawerDialog::SetFrontKind(char letter)
{
    if (fFrontTab)
        fFrontTab->SetOpeningTypeLetter(letter);
}

bool CDrawerDialog::FollowsSlope() const { return fFrontTab && fFrontTab->IsShapedFrontSelected(); }

bool CDrawerDialog::IsFrontWithoutDoublePanel() const
{
    return fFrontTab ? fFrontTab->IsWithoutDoublePanelSelected() : (fNode && fNode->Drawer().GetTypeCode() == 'o');
}

void CDrawerDialog::SetFrontTabClassicFrame(bool classic)
{
    if (fFrontTab)
        fFrontTab->SetClassicFrame(classic);
}

char CDrawerDialog::GetFrameKindLetter() const
{
    return fFrameTab && IsFramed() ? fFrameTab->GetFrameValues().frameType : 'N';
}

// The kind is kept in the dialog even without a frame page. The front page calls this from its
// ReadControls, so reading that page also switches the frame page's mode.
void CDrawerDialog::SetFrameTabKind(int kind)
{
    fFrameTabKind = kind;
    if (fFrameTab) {
        fFrameTab->SetFrameKind(kind);
        fFrameTab->RefreshFrameMode();
    }
}

// Used when a preset brings a new kind: the frame page then has to refill its controls as well as
// change its mode.
void CDrawerDialog::ShowFrameTabKind(int kind)
{
    SetFrameTabKind(kind);
    if (fFrameTab)
        fFrameTab->ShowAllValues();
}

// The list belongs to the unit's fittings and the caller only borrows it. Null means there is no
// unit or it has no fittings.
FittingList* CDrawerDialog::GetFittingList() const
{
    CabinetUnit* unit = GetCabinetUnit();
    return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

FittingRecord* CDrawerDialog::GetRunnerRecord() const
{
    FittingList* list = GetFittingList();
    if (!list || !fNode)
        return nullptr;
    return list->FindNth(kCodeDRWZ, fNode->GetId(), 0, FittingList::kAnySide);
}

void CDrawerDialog::ResetRunnerRecordFlag()
{
    if (FittingRecord* runner = GetRunnerRecord())
        runner->SetListed(false);
}

bool CDrawerDialog::IsBoxBoughtIn() const { return fBoughtInTab && fBoughtInTab->IsBoxBoughtIn(); }

bool CDrawerDialog::IsBoxBoughtInWithRunner() const { return fBoughtInTab && fBoughtInTab->IsBoxBoughtInWithRunner(); }

// The box page has no pointer member of its own. The count check covers calls made before
// CreateTabs has reached it.
DialogTab* CDrawerDialog::GetBoxTab() const { return GetTabCount() > kPageBox ? GetTab(kPageBox) : nullptr; }

// Once the dialog is running the check box decides and the field follows it. During construction
// the box may not be filled yet, so reading it then would lose a loaded kind 3.
bool CDrawerDialog::IsLociChosen()
{
    if (!fConstructing)
        fLoci = GetCheck(kLoci) ? 1 : 0;
    return fLoci != 0;
}

// The box has to be updated along with the field, because the next IsLociChosen reads the box and
// would otherwise undo the new value.
void CDrawerDialog::SetLociFromKind(int kind)
{
    fLoci = kind == 3 ? 1 : 0;
    ShowAllValues();
}

void CDrawerDialog::SetTabEnabled(int index, bool enabled)
{
    // The page list and the tab strip are tested separately, since CreateTabs adds a page to the
    // list before it adds the tab. Requests for tabs not yet there are dropped.
    if (index < 0 || index >= GetTabCount() || index >= fTabs.GetItemCount())
        return;
    if (index == kPageHandle && fHandleTab)
        fHandleTab->EnableControls(false);
    fTabs.EnableTab(index, enabled);
}

void CDrawerDialog::UpdateLockState()
{
    FittingList* list = GetFittingList();
    if (list && fNode)
        SetTabEnabled(kPageHandle, list->FindLockBox(fNode->GetId()) == nullptr);
}

void CDrawerDialog::ApplyPresetToPages(LWFileReader& reader)
{
    for (int i = 0; i < GetTabCount(); ++i) {
        if (i == kPageHandle)
            continue;
        DialogTab* page = GetTab(i);
        // Reading the controls first keeps what the user has typed. The front page, for one, uses
        // its current values as defaults for keys the preset lacks.
        page->ReadControls();
        page->ReadPreferences(reader);
        // Values are shown before UpdateControls because the front page tests its radios there.
        // With type 'o', ShowValues checks face-mounted and UpdateControls then moves the mark to
        // in-unit.
        page->ShowValues();
        page->UpdateControls();
    }
}

// ---------------------------------------------------------------------------------------------
// Values

double CDrawerDialog::ShownDepth(FrontNode& node, bool followsSlope)
{
    double depth = node.GetOutline().GetDepth();
    double first = 0, second = 0;
    // For example, side lengths 500 and 540 on an outline of kind 0 give 540 when the slope is
    // followed; otherwise the depth left by this call is returned.
    node.GetDrawerDepth(depth, first, second);
    // Only an outline of kind 0 gives its two side lengths; any other keeps its own depth.
    if (followsSlope && node.GetOutline().GetKind() == 0 && (first > 0 || second > 0))
        depth = std::max(first, second);
    return depth;
}

void CDrawerDialog::ShowSizes()
{
    if (!fNode)
        return;
    const double w = fNode->GetOutlineBodyWidth(), h = fNode->GetOutlineBodyHeight();
    // Kept in the member too, because pages get this depth through GetNodeDepth.
    fDepth = ShownDepth(*fNode, FollowsSlope());
    SetItemText(kOverallWidth, FormatLength(w));
    SetItemText(kOverallHeight, FormatLength(h));
    SetItemText(kOverallDepth, FormatLength(fDepth));
    // The inside size is the overall size less the boards on both sides: a width of 600 with two
    // sides of 19 shows 562.
    SetItemText(kInsideWidth, FormatLength(w - fNode->GetFirstSideDimension() - fNode->GetSecondSideDimension()));
    SetItemText(kInsideHeight, FormatLength(h - fNode->GetUpperBoardDimension() - fNode->GetLowerBoardDimension()));
}

// Has no effect unless the drawer follows the document defaults and the document names a
// favourite, so it can be called without testing first.
void CDrawerDialog::ApplyDocumentPreset()
{
    TXString name;
    if (!fUsesDocumentDefaults || !fPreset.HasDocumentDefault(&name))
        return;
    // The default favourite is recognised by its resource text and has its own load function; any
    // other name is loaded as a named preset.
    if (name == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(name);
    SelectComboText(kPresetPopup, name);
}

void CDrawerDialog::ReadPreferences(LWFileReader& reader)
{
    CTabbedDialog::ReadPreferences(reader, AllTabs{});
    // The front page may have changed the loci flag while reading, so the dialog's own boxes are
    // shown again.
    ShowAllValues();
    UpdateControls();
}

void CDrawerDialog::WritePreferences(LWFileWriter& writer) { CTabbedDialog::WritePreferences(writer, AllTabs{}); }

void CDrawerDialog::ShowAllValues()
{
    SetCheck(kUseDocumentPreset, fUsesDocumentDefaults != 0);
    SetCheck(kLoci, fLoci != 0);
}

void CDrawerDialog::ShowValues()
{
    // Every page shows its values (the base would reach them through ShowAllValues, which here shows
    // only the dialog's own boxes), then page 0 comes forward.
    CTabbedDialog::ShowAllValues();
    SelectTab(0);
    ShowAllValues();
}

void CDrawerDialog::ReadControls()
{
    // The dialog's flags are read first so that they are current when the base carries on.
    fUsesDocumentDefaults = GetCheck(kUseDocumentPreset) ? 1 : 0;
    fLoci = GetCheck(kLoci) ? 1 : 0;
    CTabbedDialog::ReadControls();
}

// The document preset box is left out, so it stays usable while these are disabled and the user
// can clear it again.
void CDrawerDialog::EnableControls(bool enable)
{
    for (int control : {kPresetPopup, kSavePreset, kLock})
        EnableItem(control, enable);
}

void CDrawerDialog::UpdateControls()
{
    if (fConstructing && !m_hWnd)
        return;
    UpdatingGuard guard(this);
    // Everything is enabled first and then restricted. Reversing the order would undo the
    // restrictions of the document preset.
    EnableControls(true);
    ShowSizes();
    ShowItem(ui::IDCANCEL, !IsModified());
    if (fUsesDocumentDefaults) {
        EnableControls(false);
        TXString name;
        fPreset.HasDocumentDefault(&name);
        // If the flag is set but the document names no favourite, the popup falls back to its
        // first entry.
        if (name.IsEmpty())
            SelectComboIndex(kPresetPopup, 0);
        else
            SelectComboText(kPresetPopup, name);
    }
    // Comes last because EnableControls above also switches the lock button, without regard to the
    // handle or the node.
    UpdateLockButton();
}

// A lock and a handle never share a drawer front: any handle placed, bar, knob or rail, keeps the lock off
// (and a lock body keeps the handle page shut, UpdateLockState).
void CDrawerDialog::UpdateLockButton()
{
    const bool faceFrame = GetCabinetUnit() && GetCabinetUnit()->HasFaceFrame();
    const bool handle = fHandleTab && fHandleTab->HasCompleteHandle();
    const bool possible = !handle && fNode && fNode->CanHaveLock(GetFrontKind(), kLockHingeSide, faceFrame) != 0;
    EnableItem(kLock, possible && !fUsesDocumentDefaults);
}

void CDrawerDialog::OnLockClicked()
{
    SchloesserDialogLW dialog(GetCabinetUnit(), fNode, false, SchloesserDialogLW::kDrawerUsage, 0);
    // A confirmed lock dialog may have changed the lock box, which decides whether the handle page
    // can be opened.
    if (dialog.Run())
        UpdateLockState();
}

void CDrawerDialog::OnValueChanged()
{
    // Also while the dialog fills its controls: a page's value change always leaves the favourite.
    if (fUsesDocumentDefaults)
        return;
    SelectComboIndex(kPresetPopup, 0);
}

void CDrawerDialog::OnPresetChosen() { fPreset.OnPopupChoice(kPresetPopup); }

void CDrawerDialog::NotifyPageDocumentDefaults()
{
    // No page reacts to the flag yet; the hook is where one would.
}

void CDrawerDialog::SelectTabAndControl(int index)
{
    if (index < 0 || index >= GetTabCount() || !fTabs.IsTabEnabled(index))
        return;
    CTabbedDialog::SelectTabAndControl(index);
    // Sizes and the lock button depend on the front and handle pages, so they are refreshed on
    // each accepted page change.
    UpdateControls();
}

void CDrawerDialog::OnUseDocumentPresetClicked()
{
    // The flag must be read before ApplyDocumentPreset tests it. When the box is cleared, no
    // preset is loaded: the present values stay and the updates below open the controls again.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    NotifyPageDocumentDefaults();
}

void CDrawerDialog::OnLociClicked()
{
    // The front page goes first: its ReadControls picks up the loci box, sets kind 3 and passes
    // the kind to the frame page, which is refreshed next.
    for (DialogTab* page : {static_cast<DialogTab*>(fFrontTab), static_cast<DialogTab*>(fFrameTab)})
        if (page) {
            page->ReadControls();
            page->UpdateControls();
        }
}

bool CDrawerDialog::HasInputError()
{
    DialogTab* box = GetBoxTab();
    if (!box || !box->HasInputError())
        return false;
    SelectTabByPage(box);
    return true;
}

void CDrawerDialog::OnOK()
{
    // An input error leaves the dialog open before anything is written to the node; HasInputError
    // has already brought the box page forward.
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}

void CDrawerDialog::OnCancel() { EndDialog(ui::IDCANCEL); }

void CDrawerDialog::StoreValues()
{
    ReadControls();
    if (fNode)
        fNode->SetUsesDocumentDefaults(fUsesDocumentDefaults != 0);
    // Symbols brought in while the dialog was open and not used as handles go again.
    if (fSymbols) {
        fSymbols->TakeAfter();
        fSymbols->RemoveNewResources();
    }
    CTabbedDialog::StoreValues();
}

// ---------------------------------------------------------------------------------------------
// Document defaults

CDrawerDialogDocPref::CDrawerDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName, CabinetUnit* unit,
                                           FrontNode* node)
    : CDrawerDialog(host, parent, unit, node), fPresetName(presetName.Left(255))
{
}

bool CDrawerDialogDocPref::InitDialog()
{
    // The base sets up pages and popup first, then the named preset is loaded over whatever the
    // scratch node supplied.
    CDrawerDialog::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void CDrawerDialogDocPref::SetDialogTexts()
{
    CDrawerDialog::SetDialogTexts();
    SetTitleById(kTitle);
    // Replaces the OK caption the base has just set, since this button saves the preset here.
    SetItemTextById(kTextSave, ui::IDOK);
}

void CDrawerDialogDocPref::AddOkHelpItem() { AddHelpItem(ui::IDOK, 1851); }

CDrawerDialogTab* CDrawerDialogDocPref::CreateFrontTab() { return new CDrawerFrontTabDocPref(this, fNode); }

void CDrawerDialogDocPref::UpdateControls()
{
    // The base enables the popup and may select another entry, so the popup is locked and set back
    // to the edited preset afterwards. The size fields are hidden because the node is only a
    // scratch one.
    CDrawerDialog::UpdateControls();
    for (int control : {int(kSavePreset), int(kUseDocumentPreset), int(kOverallLabel), int(kInsideLabel),
                        int(kOverallWidth), int(kOverallHeight), int(kOverallDepth), int(kInsideWidth),
                        int(kInsideHeight), int(kTimes1), int(kTimes2), int(kTimes3)})
        ShowItem(control, false);
    EnableItem(kPresetPopup, false);
    SelectComboText(kPresetPopup, fPresetName);
}

void CDrawerDialogDocPref::EnableControls(bool enable)
{
    // Requests to disable are ignored, so the document preset flag cannot lock this variant's
    // controls through the base's UpdateControls.
    if (enable)
        CDrawerDialog::EnableControls(true);
}

void CDrawerDialogDocPref::StoreValues()
{
    // Only the preset file ("Default Favorite" names the default file): the scratch node and unit are
    // not written.
    ReadControls();
    // With an empty preset name nothing is written, though the dialog still closes on OK.
    if (!fPresetName.IsEmpty())
        fPreset.SaveToFile(fPresetName);
}
