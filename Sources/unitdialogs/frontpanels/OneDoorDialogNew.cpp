/*
 * Runs the door dialog: the constructor copies a few facts from the node, InitDialog builds the
 * pages and shows their values, and OK stores them and then adjusts handle and lock records. The
 * pages do not talk to each other directly here; they ask and notify the dialog, which passes the
 * call to the page concerned if it exists. fConstructing marks the time before InitDialog has
 * finished, when control changes are not edits by the user. The document-defaults variant keeps
 * this course but swaps two pages through the virtual factories and writes a preset file instead
 * of the node.
 */
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/frontpanels/CDoorFrameTab.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"

#include "hostobjects/records/DocumentPrefData.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "frame/ImportedResourceCleanup.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"
#include "fittings/doors/SchloesserDialogLW.h"
#include "frame/LWRahmenPIO.h"
#include "fronts/builders/HandleSymbols.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

#include <cctype>
#include <cmath>

namespace {
constexpr int kTitle = 20244;
constexpr int kTextFavorite = 20300, kTextUseDocumentPreset = 20273, kTextLoci = 19680, kTextLock = 20089,
              kTextOK = 19954, kTextSave = 20148, kTextCancel = 19304, kHelpDefault = 1400;
constexpr int kIconSave = 12010, kIconLock = 12045;
// Both arrays are indexed by the page enum (door, panel, frame, handle), so a new page or another
// order has to be carried through the enum, both arrays and the switch in CreateTabs.
constexpr int kPageTemplates[OneDoorDialogNew::kPageCount] = {11130, 11133, 11131, 11132};
constexpr int kPageTitles[OneDoorDialogNew::kPageCount] = {20359, 20362, 20360, 20361};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Pages

CDoorDialogTab::CDoorDialogTab(int templateId, OneDoorDialogNew* dialog)
    : DialogTab(nullptr, templateId, dialog), fDialog(dialog), fUnit(dialog ? dialog->GetCabinetUnit() : nullptr)
{
}

void CDoorDialogTab::OnOK()
{
    if (fDialog)
        fDialog->OnOK();
}

void CDoorDialogTab::OnCancel()
{
    if (fDialog)
        fDialog->OnCancel();
}

void CDoorDialogTab::OnValueChanged()
{
    if (fDialog)
        fDialog->OnValueChanged();
}

// ---------------------------------------------------------------------------------------------
// The dialog

OneDoorDialogNew::OneDoorDialogNew(IHost* host, CWnd* parent, Extended2DPoly* outline, FrontNode* node,
                                   CabinetUnit* unit)
    : CTabbedDialog(host, kTemplate, unit, parent), fNode(node), fOutline(outline)
{
    fPreset.SetDialog(this);
    fConstructing = 1;
    // A virtual call from a constructor runs this class's version, so an override in a derived
    // dialog would not be reached here.
    LoadFromCabinet(unit);

    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { fPreset.OnPopupChoice(kPresetPopup); });
    OnCommandId(kSavePreset, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPresetClicked(); });
    OnCommandId(kLoci, ui::BN_CLICKED, [this] { OnLociClicked(); });
    OnCommandId(kLock, ui::BN_CLICKED, [this] { OnLockClicked(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

OneDoorDialogNew::~OneDoorDialogNew() = default;

// Reads the node, not the unit passed in. Without a node the member defaults stay: no document
// defaults, no loci, not framed.
void OneDoorDialogNew::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    fUsesDocumentDefaults = fNode->UsesDocumentDefaults() ? 1 : 0;
    fLoci = fNode->Door().GetKind() == 3 ? 1 : 0;
    fWasFramed = fNode->Door().GetKind() == 1 || fNode->Door().GetKind() == 2 ? 1 : 0;
    // Lower case, because StoreValues compares it with the equally lowered side after the pages
    // have stored. The cast keeps a negative char out of tolower, where it would be undefined.
    fLoadedHingeSide = char(std::tolower(static_cast<unsigned char>(fNode->Door().GetHingeSide())));
    // The handle page may ask the kind before the front page has first read its controls.
    fFrameTabKind = fNode->Door().GetKind();
}

bool OneDoorDialogNew::OnInitDialog()
{
    // CreateTabs makes the pages as children of this control, so it has to be attached before they
    // are built.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    return CTabbedDialog::OnInitDialog();
}

void OneDoorDialogNew::SetDialogTexts()
{
    SetTitleById(kTitle);
    SetItemTextById(kTextOK, ui::IDOK);
    SetItemTextById(kTextCancel, ui::IDCANCEL);
    SetItemTextById(kTextFavorite, kPopupLabel);
    SetItemTextById(kTextUseDocumentPreset, kUseDocumentPreset);
    SetItemTextById(kTextLoci, kLoci);
    SetItemTextById(kTextLock, kLock);
}

// Virtual because the OK button means something else in the defaults variant, which gives another
// help text.
void OneDoorDialogNew::AddOkHelpItem() { AddHelpItem(ui::IDOK, 5454); }

// Called from CreateTabs during InitDialog, after construction, so a derived dialog's override
// takes effect.
CDoorDoorTab* OneDoorDialogNew::CreateDoorTab() { return new CDoorDoorTab(this, fOutline, fNode); }

CDoorHandleTab* OneDoorDialogNew::CreateHandleTab() { return new CDoorHandleTab(this); }

void OneDoorDialogNew::CreateTabs()
{
    for (int i = 0; i < kPageCount; ++i) {
        DialogTab* page = nullptr;
        switch (i) {
        case kPageDoor: page = fDoorTab = CreateDoorTab(); break;
        case kPagePanel: page = new CDoorPanelTab(this); break;
        case kPageFrame: page = fFrameTab = new CDoorFrameTab(this); break;
        case kPageHandle: page = fHandleTab = CreateHandleTab(); break;
        default: page = new CDoorEmptyTab(kPageTemplates[i], this); break;
        }
        // The loop index is the page number, the tab position and the array index at once;
        // SetTabEnabled relies on that when it passes one index to both the page list and the tab
        // control.
        AddTab(i, page);
        page->Create(kPageTemplates[i], &fTabs);
        fTabs.AddPage(page, GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    // Initialised only after the loop, when the pointers to the door, frame and handle pages are
    // all set. A page that asks for another one's state while it starts then gets a real answer
    // and not the fallback.
    InitAllTabs();
}

// The order matters: the pages must exist before values are shown, and the popup must be filled
// before ApplyDocumentPreset selects a name in it. The document preset comes after the node's
// values and so replaces them.
bool OneDoorDialogNew::InitDialog()
{
    SetDialogTexts();
    AttachIconButton(fSaveButton, kSavePreset, kIconSave);
    AttachIconButton(fLockButton, kLock, kIconLock);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kPresetPopup, 5453}, {kSavePreset, 5455}, {ui::IDCANCEL, 5450},
                                 {kManual, 5452}, {kLoci, 5457}})
        AddHelpItem(control, help);
    AddOkHelpItem();
    AttachManualButton(kManual);
    CreateTabs();
    fPreset.FillPopup(kPresetPopup);
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    NotifyCurrentTabShown();
    fSymbols = std::make_unique<ImportedResourceCleanup>();
    // From here on a value change resets the preset popup, and IsLociChosen reads the check box
    // instead of the loaded flag.
    fConstructing = 0;
    // Last, since it may shut the handle page when the door already has a lock body.
    UpdateLockState();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Page queries

bool OneDoorDialogNew::IsTwoDoors() const { return fDoorTab && fDoorTab->IsTwoDoorsChosen(); }
// This and the queries around it answer from what the door page shows now, not from the node,
// which keeps the old values until OK. Before the page exists the answer is false.
bool OneDoorDialogNew::IsFramed() const { return fDoorTab && fDoorTab->IsFramed(); }
bool OneDoorDialogNew::IsMitred() const { return fDoorTab && fDoorTab->GetOpeningType() == 3; }
// The frame type of a framed door, for the handle page.
char OneDoorDialogNew::GetFrameKindLetter() const
{
    return fFrameTab && IsFramed() ? fFrameTab->GetFrameValues().frameType : 'N';
}

// The kind is remembered even without a frame page, so GetFrameTabKind can answer while the pages
// are still being created.
void OneDoorDialogNew::SetFrameTabKind(int kind)
{
    fFrameTabKind = kind;
    if (fFrameTab) {
        fFrameTab->SetFrameKind(kind);
        fFrameTab->RefreshFrameMode();
    }
}

// Goes further than SetFrameTabKind: the frame page's fields are also filled again from its
// values.
void OneDoorDialogNew::ShowFrameTabKind(int kind)
{
    SetFrameTabKind(kind);
    if (fFrameTab)
        fFrameTab->ShowAllValues();
}
void OneDoorDialogNew::SetHandleTabFramed(bool framed)
{
    if (fHandleTab)
        fHandleTab->SetFramed(framed);
}

void OneDoorDialogNew::NotifyHingeSide(int hingeSide, bool twoDoors)
{
    if (fHandleTab)
        fHandleTab->AdaptToHinges(hingeSide, twoDoors);
}

void OneDoorDialogNew::SetHandleHingeSide(int hingeSide)
{
    if (fHandleTab)
        fHandleTab->PlaceHandleAwayFromHinges(hingeSide);
}

// A handle profile blocks chamfers.
bool OneDoorDialogNew::HandleTabCheck() const { return fHandleTab && fHandleTab->IsHandleProfile(); }
int OneDoorDialogNew::GetHandlePositionType() const { return fHandleTab ? fHandleTab->GetElementPositionType() : -1; }

int OneDoorDialogNew::GetHingeSideNumber() const { return fDoorTab ? fDoorTab->GetHingeSideNumber() : 1; }

bool OneDoorDialogNew::IsLociChosen()
{
    // During construction the box may not show the loaded value yet, so reading it could overwrite
    // fLoci with an unset box.
    if (!fConstructing)
        fLoci = GetCheck(kLoci) ? 1 : 0;
    return fLoci != 0;
}

void OneDoorDialogNew::SetKindOneFlag(bool flag)
{
    if (fDoorTab)
        fDoorTab->SetKindOneFlag(flag);
}

void OneDoorDialogNew::SetLociFromKind(int kind)
{
    // Kind 3 means loci, as in LoadFromCabinet. ShowAllValues refreshes just the dialog's own two
    // boxes, so no page is redrawn by this.
    fLoci = kind == 3 ? 1 : 0;
    ShowAllValues();
}

void OneDoorDialogNew::SetTabEnabled(int index, bool enabled)
{
    // An index must exist both among the pages and in the tab control; otherwise the call does
    // nothing, for instance while the tabs are still being added.
    if (index < 0 || index >= GetTabCount() || index >= fTabs.GetItemCount())
        return;
    // The handle page may be in front when a lock is chosen: its own next UpdateControls enables it again.
    if (index == kPageHandle && fHandleTab)
        fHandleTab->EnableControls(false);
    fTabs.EnableTab(index, enabled);
}

bool OneDoorDialogNew::CanNodeHaveLock() const
{
    if (!fNode || !fDoorTab)
        return false;
    // Opening type and hinge side come from the door page, so the answer follows a choice that has
    // not been stored yet. Without a node or a door page no lock is possible.
    const bool faceFrame = GetCabinetUnit() && GetCabinetUnit()->HasFaceFrame();
    return fNode->CanHaveLock(CDoorDoorTab::LetterFromOpeningType(fDoorTab->GetOpeningType()), GetHingeSideNumber(),
                              faceFrame) != 0;
}

// A lock and a handle never share a door: any handle placed, bar, knob or rail, keeps the lock off (and a
// lock body keeps the handle page shut, UpdateLockState).
bool OneDoorDialogNew::IsLockPossible() const
{
    return !(fHandleTab && fHandleTab->HasCompleteHandle()) && CanNodeHaveLock();
}

void OneDoorDialogNew::OnLockClicked()
{
    SchloesserDialogLW dialog(GetCabinetUnit(), fNode, IsTwoDoors(), SchloesserDialogLW::kDoorUsage,
                              GetHingeSideNumber());
    // Only a confirmed lock dialog can need the handle page opened or shut again.
    if (dialog.Run())
        UpdateLockState();
}

void OneDoorDialogNew::UpdateLockState()
{
    // Without a unit or its fittings the list is null and the handle page keeps its present state.
    FittingList* list = GetCabinetUnit() && GetCabinetUnit()->GetFittings() ? &GetCabinetUnit()->GetFittings()->GetList()
                                                                            : nullptr;
    if (list && fNode)
        SetTabEnabled(kPageHandle, list->FindLockBox(fNode->GetId()) == nullptr);
}

// ---------------------------------------------------------------------------------------------
// Values

void OneDoorDialogNew::ApplyDocumentPreset()
{
    // Three conditions have to hold: the box is set, the document holds defaults, and their door
    // switch is on. If one fails, the values and the popup stay as they are.
    if (!fUsesDocumentDefaults || !DocumentPrefData::ExistsInDocument())
        return;
    DocumentPrefData defaults;
    defaults.Load();
    if (!defaults.GetSwitch(DocumentPrefData::kDoors))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kDoors);
    // The common favourite's name stands for the default file and is loaded by its own call; any
    // other name is loaded as a named preset.
    if (name == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(name);
    SelectComboText(kPresetPopup, name);
}

void OneDoorDialogNew::ReadPreferences(LWFileReader& reader)
{
    // The tag argument selects the base overload that takes the tabs along. The values read are
    // then shown, and the controls follow them.
    CTabbedDialog::ReadPreferences(reader, AllTabs{});
    ShowAllValues();
    UpdateControls();
}

void OneDoorDialogNew::WritePreferences(LWFileWriter& writer) { CTabbedDialog::WritePreferences(writer, AllTabs{}); }

void OneDoorDialogNew::ShowAllValues()
{
    SetCheck(kUseDocumentPreset, fUsesDocumentDefaults != 0);
    SetCheck(kLoci, fLoci != 0);
}

void OneDoorDialogNew::ShowValues()
{
    // Every page shows its values (the base would reach them through ShowAllValues, which here shows only
    // the dialog's own boxes: the frame page, never filled, gave an OK its empty fields, a framed door's
    // frame 0 wide and 0 thick), then page 0 comes forward.
    CTabbedDialog::ShowAllValues();
    SelectTab(0);
    ShowAllValues();
}

void OneDoorDialogNew::ReadControls()
{
    // The dialog's own boxes are read before the base reads the rest, so a page that asks
    // UsesDocumentDefaults while it is read gets the current setting.
    fUsesDocumentDefaults = GetCheck(kUseDocumentPreset) ? 1 : 0;
    fLoci = GetCheck(kLoci) ? 1 : 0;
    CTabbedDialog::ReadControls();
}

void OneDoorDialogNew::EnableControls(bool enable)
{
    for (int control : {kPresetPopup, kSavePreset, kLock})
        EnableItem(control, enable);
}

void OneDoorDialogNew::UpdateControls()
{
    // The constructor phase can reach this before there is a window, and then there are no
    // controls to set.
    if (fConstructing && !m_hWnd)
        return;
    // Selecting a popup entry below could come back as a value change; while the guard lives,
    // OnValueChanged ignores it.
    UpdatingGuard guard(this);
    // Works from general to particular: everything on, then the lock button by what the door
    // allows, then all three off again if the document's defaults rule. In another order the lock
    // button could come back on under document defaults.
    EnableControls(true);
    ShowItem(kLock, true);
    // Cancel is offered only as long as IsModified is false.
    ShowItem(ui::IDCANCEL, !IsModified());
    EnableItem(kLock, IsLockPossible());
    if (fUsesDocumentDefaults) {
        EnableControls(false);
        TXString name;
        if (DocumentPrefData::ExistsInDocument()) {
            DocumentPrefData defaults;
            defaults.Load();
            name = fPreset.GetDocumentPresetName(defaults);
        }
        // Without stored defaults, or with an empty name, the popup shows its first entry.
        if (name.IsEmpty())
            SelectComboIndex(kPresetPopup, 0);
        else
            SelectComboText(kPresetPopup, name);
    }
}

void OneDoorDialogNew::OnValueChanged()
{
    if (IsUpdating() || fUsesDocumentDefaults || fConstructing)
        return;
    // An edit by the user means the values may no longer be those of the chosen preset, so the
    // popup goes to entry 0, the one UpdateControls uses when there is no name.
    SelectComboIndex(kPresetPopup, 0);
}

void OneDoorDialogNew::SelectTab(int index)
{
    CTabbedDialog::SelectTab(index);
    UpdateControls();
}

void OneDoorDialogNew::OnUseDocumentPresetClicked()
{
    // ApplyDocumentPreset tests the member and not the box, so the click must be read first. With
    // the box just cleared it returns at once: the present values stay, and UpdateControls gives
    // the popup back to the user.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
}

void OneDoorDialogNew::OnLociClicked()
{
    // Both pages depend on the loci choice. The casts give the list one element type, and the null
    // test skips a page that has not been created. The door page goes first, so the frame page is
    // updated against its new state.
    for (DialogTab* page : {static_cast<DialogTab*>(fDoorTab), static_cast<DialogTab*>(fFrameTab)})
        if (page) {
            page->ReadControls();
            page->UpdateControls();
        }
}

void OneDoorDialogNew::OnOK()
{
    // StoreValues reads the controls, so it must be finished before EndDialog closes the window.
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}

void OneDoorDialogNew::OnCancel() { EndDialog(ui::IDCANCEL); }

void OneDoorDialogNew::StoreValues()
{
    ReadControls();
    if (fNode)
        fNode->SetUsesDocumentDefaults(fUsesDocumentDefaults != 0);
    // The clean-up runs before the pages store, so this removal cannot touch what storing brings
    // in. The object is null until InitDialog has nearly finished.
    if (fSymbols) {
        fSymbols->TakeAfter();
        fSymbols->RemoveNewResources();
        fSymbols->TakeAfter();
    }
    // The pages write the door here. What follows reads the node again and depends on the new
    // values.
    CTabbedDialog::StoreValues();
    // A framed door hung anew at its top or bottom takes its handle onto the rail it now opens at, as a door
    // made framed does.
    const char hinge = fNode ? char(std::tolower(static_cast<unsigned char>(fNode->Door().GetHingeSide()))) : 0;
    // Framed before, 'l' then and 'o' now: the handle moves. 'o' both times, or 'l' changed to
    // 'r': it stays. A door that was not framed gets through in any case, and PlaceHandleOnStile
    // itself returns if it is still not framed.
    if (fNode && (!fWasFramed || ((hinge == 'o' || hinge == 'u') && hinge != fLoadedHingeSide))) {
        CabinetUnit* unit = GetCabinetUnit();
        FrontAufteilungModel* model = unit ? unit->GetFrontAufteilungModel() : nullptr;
        // Without a model or a laid-out outline the height is passed as 0, meaning not known.
        PlaceHandleOnStile(fNode->GetDoor(), model && fNode->GetOutlineHeight() > 0 ? DoorHeight(*model, *fNode) : 0);
    }
    // A door that can no longer take a lock loses its lock records.
    CabinetUnit* unit = GetCabinetUnit();
    // Checked last: a lock may have been placed in this dialog before the opening or hinge side
    // was changed to one that cannot take it.
    if (fNode && unit && unit->GetFittings() && !CanNodeHaveLock())
        unit->GetFittings()->GetList().RemoveLockFittings(fNode->GetId());
}

namespace {

// The width and height of a frame section's profile, brought in from the frame libraries when the
// drawing has none yet (the frame's regeneration brings it in anyway).
WorldPt ProfileSize(const TXString& name)
{
    // No section, or one drawn without 2-D geometry, has no size to give (0, not an unset point).
    if (name.IsEmpty())
        return WorldPt(0, 0);
    // Looks in the drawing first and imports only when the name is not there. So measuring can add
    // a resource to the document.
    MCObjectHandle h = Host().Document().GetNamedObject(name);
    if (!h)
        h = LWRahmenPIO::ImportStileRailResource(name);
    WorldRect r;
    // A failed import, missing bounds and an empty rectangle all give 0, which FrameMemberWidths
    // takes as no known size.
    if (!h || !Host().Document().Get2DBounds(h, r) || r.IsEmpty())
        return WorldPt(0, 0);
    // The absolute values make the size independent of which way the rectangle's axes run.
    return WorldPt(std::fabs(r.right - r.left), std::fabs(r.top - r.bottom));
}

}  // namespace

void OneDoorDialogNew::FrameMemberWidths(const FrontElement& e, double& stile, double& rail)
{
    // Starts from the element's own widths, so both results are set whatever the kind. Example for
    // kind 2: widths 80 and 0, a stile section 70 wide and no rail name. Both sizes are measured
    // from the stile section, and the result is 70 and 70.
    stile = e.GetFrameValueA(), rail = e.GetFrameValueB();
    if (e.GetKind() == 2) {
        // A modern frame's members are as wide as their sections; a section of no known size leaves the
        // frame's own widths.
        const double stileSection = ProfileSize(TXString(e.GetStileName())).x;
        // An empty rail name means the rails use the stile's section. The first character is read
        // directly, so the name must not be a null pointer.
        const double railSection = ProfileSize(TXString(e.GetRailName()[0] ? e.GetRailName() : e.GetStileName())).x;
        if (stileSection > 0)
            stile = stileSection;
        if (railSection > 0)
            rail = railSection;
    }
    // Comes last so that the rails take the final stile width, a section's included. Kind 1 with
    // 80 and 0 gives 80 and 80.
    if (rail <= 0)
        rail = stile;
}

// The plain door's handle place lies on the frame's rails and joints: a door made framed here takes its
// handle onto the stile it opens at, where that stile's program drills it.
double OneDoorDialogNew::DoorHeight(FrontAufteilungModel& model, const FrontNode& node)
{
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    // The model fills in the gaps round this front; only top and bottom count for the height. An
    // outline from 0 to 720 with gaps of 3 and 2 gives 715.
    model.ComputeFrontGaps(&node, left, right, top, bottom, depth, false);
    return node.GetOutlineMaxY() - node.GetOutlineMinY() - top - bottom;
}

void OneDoorDialogNew::PlaceHandleOnStile(FrontElement& e, double height)
{
    // Kinds 1 and 2 are the framed ones; for others the handle keeps its place, so callers need
    // not test the kind first.
    if (e.GetKind() != 1 && e.GetKind() != 2)
        return;
    double stile = 0, rail = 0;
    FrameMemberWidths(e, stile, rail);
    const SymbolExtent handle{TXString(e.GetHandleName())};
    // The symbol's size decides where the handle goes. Without bounds, or with a flat symbol, the
    // handle is left where it is.
    if (!handle.HasBounds() || handle.IsFlat())
        return;
    e.PlaceHandleOnOpeningStile(stile, rail, handle.IsSquareInXZ(), handle.GetFirstSize(), height);
}

// ---------------------------------------------------------------------------------------------
// Document defaults

OneDoorDialogDocPref::OneDoorDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName,
                                           Extended2DPoly* outline, FrontNode* node, CabinetUnit* unit)
    : OneDoorDialogNew(host, parent, outline, node, unit), fPresetName(presetName.Left(255))
{
}

bool OneDoorDialogDocPref::InitDialog()
{
    // The base builds the pages and may apply the document's preset if the scratch node asks for
    // it. The named preset is loaded afterwards so that it prevails, and the values have to be
    // shown a second time.
    OneDoorDialogNew::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void OneDoorDialogDocPref::SetDialogTexts()
{
    // The base labels the buttons first; the OK button is then relabelled, so this call cannot
    // move below.
    OneDoorDialogNew::SetDialogTexts();
    SetTitleById(kTitle);
    SetItemTextById(kTextSave, ui::IDOK);
}

void OneDoorDialogDocPref::AddOkHelpItem() { AddHelpItem(ui::IDOK, 5451); }

CDoorDoorTab* OneDoorDialogDocPref::CreateDoorTab() { return new CDoorDoorTabDocPref(this, fOutline, fNode); }

CDoorHandleTab* OneDoorDialogDocPref::CreateHandleTab() { return new CDoorHandleTabDocPref(this); }

void OneDoorDialogDocPref::UpdateControls()
{
    // With document defaults set, the base selects the document's preset in the popup, so the
    // edited preset's name is put back at the end. No updating guard is needed for that, as
    // OnValueChanged is empty in this class.
    OneDoorDialogNew::UpdateControls();
    ShowItem(kSavePreset, false);
    ShowItem(kUseDocumentPreset, false);
    EnableItem(kPresetPopup, false);
    SelectComboText(kPresetPopup, fPresetName);
}

void OneDoorDialogDocPref::EnableControls(bool enable)
{
    // A request to disable is ignored: the base would otherwise switch the lock button off
    // whenever the scratch node uses document defaults. UpdateControls disables the popup itself.
    if (enable)
        OneDoorDialogNew::EnableControls(true);
}

void OneDoorDialogDocPref::StoreValues()
{
    // Only the preset file ("Default Favorite" names the default file): the scratch node and unit are
    // not written.
    ReadControls();
    // Reading the controls first brings the pages' present values into what is saved. With an
    // empty name nothing is written.
    if (!fPresetName.IsEmpty())
        fPreset.SaveToFile(fPresetName);
}
