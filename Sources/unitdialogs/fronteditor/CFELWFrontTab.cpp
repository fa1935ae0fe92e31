/*
 * Switches a node's door, drawer or blind front on and off, loads favourites into it, runs its
 * dialog and places its handle. LoadNode takes the node's state into three flags and the handle
 * chooser, ShowValues puts both into the controls, and ReadControls and ApplyToNode lead back. The
 * three kinds share their code: ControlsOf, PresetOf and FlagOf pick controls, preset and flag by
 * Kind. UpdateControls reads the check boxes into the flags, so after code changes a flag
 * ShowValues has to run first. RunFrontDialog keeps copies of what its dialogs change at once, so
 * that Cancel can put them back.
 */
#include "unitdialogs/fronteditor/CFELWFrontTab.h"

#include <cstdio>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/doors/BaenderRemover.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "geometry/Extended2DPoly.h"

namespace {
constexpr int kIconDoor = 12012, kIconDrawer = 12011, kIconBlindFront = 12057;
constexpr int16_t kEditFavorites = 21547, kSeparator = 21704;
constexpr int kPreviewSize = 142;
constexpr char kMitredType = 'g';

struct Help {
    int control, text;
};
constexpr Help kHelp[] = {
    {CFELWFrontTab::kDoor, 2650},        {CFELWFrontTab::kDoorButton, 3112},
    {CFELWFrontTab::kDrawer, 3120},      {CFELWFrontTab::kDrawerButton, 3119},
    {CFELWFrontTab::kDoorPopup, 2651},   {CFELWFrontTab::kDrawerPopup, 2653},
    {CFELWFrontTab::kFloorDistance, 2654}, {CFELWFrontTab::kHorizontalOffset, 1620},
    {CFELWFrontTab::kVerticalOffset, 1622}, {CFELWFrontTab::kHandleTree, 1618},
};

// The value is used as an index into fDocumentEntry, so the kinds must be numbered from 0 without
// gaps.
int KindIndex(CFELWFrontTab::Kind kind) { return int(kind); }

// Returns the node's element of that kind whether or not the node carries such a front; Carries
// answers that question. CreateFront depends on this when it looks at the state of a front that is
// switched off. The node must not be null.
FrontElement* ElementOf(FrontNode* node, CFELWFrontTab::Kind kind)
{
    switch (kind) {
    case CFELWFrontTab::Kind::Door: return &node->GetDoor();
    case CFELWFrontTab::Kind::Drawer: return &node->GetDrawer();
    case CFELWFrontTab::Kind::BlindFront: return &node->GetBlindFront();
    }
    return nullptr;
}

bool Carries(const FrontNode* node, CFELWFrontTab::Kind kind)
{
    switch (kind) {
    case CFELWFrontTab::Kind::Door: return node->HasDoor();
    case CFELWFrontTab::Kind::Drawer: return node->HasDrawer();
    case CFELWFrontTab::Kind::BlindFront: return node->HasBlindFront();
    }
    return false;
}

// A set-in front made thicker or thinner by a favourite or its dialog keeps its face flush: its board thickness
// before the change, -1 where the node had no such front yet.
double ThicknessBefore(FrontNode* node, CFELWFrontTab::Kind kind)
{
    return Carries(node, kind) ? GetFrontBoardThicknessOf(*ElementOf(node, kind)) : -1;
}

void KeepFlush(FrontNode* node, CFELWFrontTab::Kind kind, double before)
{
    // Does nothing for a front that is new (before is -1) or that the change has removed. A front
    // that was 19 thick and is now 22 is passed on with 19, the new thickness being in the element
    // already.
    if (before >= 0 && Carries(node, kind))
        node->KeepInsetFrontFlush(*ElementOf(node, kind), before);
}

// One source node per kind is kept in a single shared instance, so it is not tied to this page.
// The drawer's is the one behind the accessors named FrontSource. The result can be null, which
// TemplateHasHandle checks.
FrontNode* TemplateOf(CFELWFrontTab::Kind kind)
{
    RezevaVozazezOdoziderezi* r = RezevaVozazezOdoziderezi::Instance();
    switch (kind) {
    case CFELWFrontTab::Kind::Door: return r->GetDoorSourceNode();
    case CFELWFrontTab::Kind::Drawer: return r->GetFrontSourceNode();
    case CFELWFrontTab::Kind::BlindFront: return r->GetBlindFrontSourceNode();
    }
    return nullptr;
}

void SetTemplate(CFELWFrontTab::Kind kind, FrontNode* node)
{
    RezevaVozazezOdoziderezi* r = RezevaVozazezOdoziderezi::Instance();
    switch (kind) {
    case CFELWFrontTab::Kind::Door: r->SetDoorSourceNode(node); break;
    case CFELWFrontTab::Kind::Drawer: r->SetFrontSourceNode(node); break;
    case CFELWFrontTab::Kind::BlindFront: r->SetBlindFrontSourceNode(node); break;
    }
}

const CFELWFrontTab::Kind kKinds[] = {CFELWFrontTab::Kind::Door, CFELWFrontTab::Kind::Drawer,
                                      CFELWFrontTab::Kind::BlindFront};
}  // namespace

CFELWFrontTab::CFELWFrontTab(CTabbedDialog* owner)
    : CFELWDialogTab(kTemplate, owner),
      fChooser(fFirstDefinition),
      fDrawerPreset(std::make_unique<CDrawerPreset>()),
      fDoorPreset(std::make_unique<CFrontPreset>()),
      fBlindFrontPreset(std::make_unique<CBlindFrontPreset>())
{
    // The presets get the dialog that owns the page, not the page itself.
    fDrawerPreset->SetDialog(owner);
    fDoorPreset->SetDialog(owner);
    fBlindFrontPreset->SetDialog(owner);
    fFirstDefinition.CreatePositions();
    fSecondDefinition.CreatePositions();
    fPopupFiller.SetTab(this);
    GriffPreviewHelper::ControlIds ids;
    ids.tree = kHandleTree;
    ids.label = kHandleLabel;
    ids.preview = kHandlePreview;
    ids.horizontalField = kHorizontalOffset;
    ids.verticalField = kVerticalOffset;
    ids.dimensionPicture = kDimensionPicture;
    ids.anchor = kAnchor;
    ids.heightField = kFloorDistance;
    ids.linkingPicture = kLinkingPicture;
    ids.offsetRadio = kOffsetRadio;
    ids.heightRadio = kFloorRadio;
    fChooser.SetOwner(PictureItemOwner(static_cast<DialogTab*>(this)));
    // The node passed here is only the one known at construction. LoadNode, SetNode and ShowValues
    // hand the chooser the later ones.
    fChooser.Init(fUnit, "", 0, 0, ids, fNode, 0, false);

    BeginMessageMap();
    OnCommandId(kDoorButton, ui::BN_CLICKED, [this] { OnDefineDoor(); });
    OnCommandId(kDrawerButton, ui::BN_CLICKED, [this] { OnDefineDrawer(); });
    OnCommandId(kBlindFrontButton, ui::BN_CLICKED, [this] { OnDefineBlindFront(); });
    OnCommandId(kDoor, ui::BN_CLICKED, [this] { OnDoorToggled(); });
    OnCommandId(kDrawer, ui::BN_CLICKED, [this] { OnDrawerToggled(); });
    OnCommandId(kBlindFront, ui::BN_CLICKED, [this] { OnBlindFrontToggled(); });
    OnCommandId(kDoorPopup, ui::CBN_SELCHANGE, [this] { OnDoorFavorite(); });
    OnCommandId(kDrawerPopup, ui::CBN_SELCHANGE, [this] { OnDrawerFavorite(); });
    OnCommandId(kBlindFrontPopup, ui::CBN_SELCHANGE, [this] { OnBlindFrontFavorite(); });
    // The three edits and the two radio buttons share one handler, which reads all the controls
    // again, so it need not know which of them changed.
    for (int field : {kFloorDistance, kHorizontalOffset, kVerticalOffset})
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { OnHandleValueChanged(); });
    for (int radio : {kOffsetRadio, kFloorRadio})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnHandleValueChanged(); });
    OnNotifyCode(kHandleTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { fChooser.OnTreeSelectionChanged(); });
    OnNotifyCode(kHandleTree, ui::NM_CLICK, [this](ui::NMHDR*, LRESULT*) { OnHandleTreeClick(); });
    OnNotifyCode(kHandleTree, ui::TVN_ITEMEXPANDED,
                 [this](ui::NMHDR* n, LRESULT* r) { fChooser.GetSymbolList().OnTreeItemExpanded(n, r); });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { OnOtherHandles(); });
}

CFELWFrontTab::~CFELWFrontTab() = default;

bool CFELWFrontTab::InitDialog()
{
    SetItemTextById(19583, kHandleLabel);
    SetItemTextById(19769, kOthers);
    for (const Help& h : kHelp)
        AddHelpItem(h.control, h.text);
    AttachIconButton(fDoorButton, kDoorButton, kIconDoor);
    AttachIconButton(fDrawerButton, kDrawerButton, kIconDrawer);
    AttachIconButton(fBlindFrontButton, kBlindFrontButton, kIconBlindFront);
    FillFavoritePopups();
    {
        // Filling the tree can raise selection messages of its own; the page counts as updating
        // until the list is complete.
        UpdatingGuard guard(this);
        fChooser.RefreshList(-1);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Helpers

CFELWFrontTab::FrontControls CFELWFrontTab::ControlsOf(Kind kind)
{
    switch (kind) {
    case Kind::Door: return {kDoor, kDoorButton, kDoorPopup};
    case Kind::Drawer: return {kDrawer, kDrawerButton, kDrawerPopup};
    case Kind::BlindFront: break;
    }
    // The blind front is the answer after the switch, so the function returns a full set of
    // controls on every path. PresetOf and FlagOf are built the same way because they return
    // references and have no null to fall back on.
    return {kBlindFront, kBlindFrontButton, kBlindFrontPopup};
}

CFrontElementPreset& CFELWFrontTab::PresetOf(Kind kind)
{
    switch (kind) {
    case Kind::Door: return *fDoorPreset;
    case Kind::Drawer: return *fDrawerPreset;
    case Kind::BlindFront: break;
    }
    return *fBlindFrontPreset;
}

bool& CFELWFrontTab::FlagOf(Kind kind)
{
    switch (kind) {
    case Kind::Door: return fHasDoor;
    case Kind::Drawer: return fHasDrawer;
    case Kind::BlindFront: break;
    }
    return fHasBlindFront;
}

// Null without a unit or without its fittings, so callers that dereference the result must test it
// first.
FittingList* CFELWFrontTab::Fittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

bool CFELWFrontTab::ShiftOrCtrlDown()
{
    // Either key is enough here, which keeps OpenFrontDialog from opening a dialog.
    // ShiftAndCtrlDown wants both, which turns a click on the current node into placing a handle.
    const ModifierKeys& keys = Host().Environment().modifierKeys;
    return keys.shift || keys.control;
}

bool CFELWFrontTab::ShiftAndCtrlDown()
{
    const ModifierKeys& keys = Host().Environment().modifierKeys;
    return keys.shift && keys.control;
}

void CFELWFrontTab::FillFavoritePopup(Kind kind)
{
    CFrontElementPreset& preset = PresetOf(kind);
    const int popup = ControlsOf(kind).popup;
    TXString name;
    // Cleared first, so that an empty entry means there is no document default for this kind;
    // UpdateControls tests for that before it selects the entry.
    fDocumentEntry[KindIndex(kind)].Clear();
    if (preset.HasDocumentDefault(&name)) {
        fPopupFiller.FillPopupWithDocumentPreset(popup, preset.GetFolder(), name, nullptr);
        fDocumentEntry[KindIndex(kind)] = GetCommonString(kCommonDocumentPreset) + ": " + name;
    } else {
        fPopupFiller.FillPopupFromFolder(popup, preset.GetFolder());
    }
    // Each refill puts the popup back on its first entry; a caller that wants another one shown
    // must select it afterwards.
    SelectComboIndex(popup, 0);
}

void CFELWFrontTab::FillFavoritePopups()
{
    for (Kind kind : kKinds)
        FillFavoritePopup(kind);
}

// ---------------------------------------------------------------------------------------------
// Node, values and controls

void CFELWFrontTab::LoadNode(FrontNode* node)
{
    // A null node clears all three flags. ShowHandle works on fNode and not on this parameter, so
    // fNode must already be the same node.
    fHasDoor = node && node->HasDoor();
    fHasDrawer = node && node->HasDrawer();
    fHasBlindFront = node && node->HasBlindFront();
    fChooser.SetNode(node);
    // Shown as it is: a front without a handle stays without one when the page stores it again.
    ShowHandle(false);
}

void CFELWFrontTab::SetNode(FrontNode* node, int zone)
{
    // Only a click on the node already selected places a handle; a first click with both keys down
    // just selects it. Callers pass zone -1 to rule out this branch.
    if (node && node == fNode && zone >= 0 && zone <= 8 && ShiftAndCtrlDown()) {
        PlaceHandleByClick(zone);
        return;
    }
    if (node != fNode)
        fChooser.SetNode(node);
    CFELWDialogTab::SetNode(node, zone);
}

void CFELWFrontTab::PlaceHandleByClick(int zone)
{
    // Works on the front the node carries at the moment; without one the click has no effect.
    FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e || zone < 0 || zone > 8)
        return;
    int type = HandleTypeOfIndex(zone);
    // On a paired door the nine places fold into types 9 to 14, so the comparison with the
    // handle's present type below must use the folded type.
    if (fNode->IsDoorState2())
        type = PairedClickType(type);
    // A knob has no orientation to turn.
    const SymbolExtent extent(TXString(fChooser.GetChosenName()));
    const bool knob = extent.IsSquareInXZ();
    auto typeOf = [e](int slot) { return e->GetHandlePositionType(slot, 0, false, false); };
    if (e != &fNode->GetDrawer()) {
        // Door and blind front: one handle; a second click on its place turns it.
        const bool active = e->GetHandleCount() > 0;
        // GetHandlePosition delivers the angle here, the value that SetHandleRotation writes; the
        // place itself comes from GetHandlePositionType. A second click turns 90 into 0, and 0 or
        // any other angle into 90.
        double angle = e->GetHandlePosition(0);
        if (active && typeOf(0) == type && !knob)
            angle = angle == 90 ? 0 : 90;
        e->SetHandlePosition(type, 0);
        e->SetHandleRotation(0, angle);
        e->SetHandleCount(1);
    } else if (extent.IsFlat()) {
        // A drawer's strip: there is one, and a click moves it to the edge of the zone (the centre keeps it).
        if (zone != 8)
            e->SetHandlePosition(HandleTypeOfIndex(ExpandStrip(zone, nullptr, nullptr)), 0);
        e->SetHandleCount(1);
    } else {
        // Drawer: up to two handles; a click on a handle's place takes it away, a click elsewhere adds
        // the second, and a lone second handle becomes the first.
        bool active[2] = {e->GetHandleCount() >= 1, e->GetHandleCount() >= 2};
        int types[2] = {typeOf(0), typeOf(1)};
        double angles[2] = {e->GetHandlePosition(0), e->GetHandlePosition(1)};
        if (!active[0] && !active[1]) {
            active[0] = true;
            types[0] = type;
        } else if (active[0] && types[0] == type) {
            active[0] = false;
        } else if (active[1] && types[1] == type) {
            active[1] = false;
        } else if (active[0] && !active[1]) {
            active[1] = true;
            types[1] = type;
            // The second handle starts with the angle of the first, so the two are aligned.
            angles[1] = angles[0];
        }
        // The count alone says which slots are in use, so slot 0 must be filled whenever there is
        // a handle. Without this move, a count of 1 would point to the place just cleared.
        if (!active[0] && active[1]) {
            active[0] = true;
            active[1] = false;
            types[0] = types[1];
            angles[0] = angles[1];
        }
        // Both slots are written, the unused one too; the count below decides whether it matters.
        for (int slot : {0, 1}) {
            e->SetHandlePosition(types[slot], slot);
            e->SetHandleRotation(slot, angles[slot]);
        }
        e->SetHandleCount(int16_t(int(active[0]) + int(active[1])));
    }
    OnHandleValueChanged();
}

void CFELWFrontTab::ShowHandle(bool takeDefault)
{
    FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return;
    // Neither a count nor a name means there is no handle. The method then returns before anything
    // is loaded from the element, and a default taken here goes into the chooser only; the element
    // gets it when ApplyToNode runs.
    if (e->GetHandleCount() == 0 && e->GetHandleName()[0] == 0) {
        fChooser.SetChosenName("");
        if (takeDefault) {
            // A new front without handle takes the front editor's default handle.
            const FELWPreferences& prefs = *FELWPreferences::Instance();
            if (!prefs.GetHandleName().IsEmpty()) {
                fChooser.SetChosenName(prefs.GetHandleName().c_str());
                fChooser.SetHorizontalOffset(prefs.GetHandleOffsetX());
                fChooser.SetVerticalOffset(prefs.GetHandleOffsetY());
            }
        }
        return;
    }
    // A name without a count is taken as one handle. This is done before the chooser and the
    // definitions are loaded, because they read the element.
    if (e->GetHandleName()[0] != 0 && e->GetHandleCount() == 0)
        e->SetHandleCount(1);
    fChooser.SetNode(fNode);
    fChooser.LoadFromElement();
    LoadHandleDefinitions(*e);
}

void CFELWFrontTab::LoadHandleDefinitions(const FrontElement& element)
{
    // The chooser writes the first definition's place back into the element whenever it refreshes (a
    // library choice among them): it must be the element's, or the handle would move to the centre.
    const auto leafType = [](int type) {
        // A pair's types 9 to 11 stand for the leaf's column types 0 to 2, which the chooser maps again.
        return type >= 9 && type <= 11 ? type - 9 : type;
    };
    // Type 10 of a pair is selected as 1, and types 12 to 14 pass through unchanged. The angle is
    // cut to a whole number.
    fFirstDefinition.SelectByType(leafType(element.GetHandlePositionType(0, 0, false, false)));
    fFirstDefinition.SetAngle(int(element.GetHandlePosition(0)));
    // Cleared for every front, so that the second handle of the node shown before does not linger
    // when this one has a single handle.
    fSecondDefinition.ClearAll();
    if (element.GetHandleCount() >= 2) {
        fSecondDefinition.SelectByType(leafType(element.GetHandlePositionType(1, 0, false, false)));
        fSecondDefinition.SetAngle(int(element.GetHandlePosition(1)));
    }
}

void CFELWFrontTab::ShowValues()
{
    // The guard covers the whole refill, because setting boxes, tree and popups is not input from
    // the user.
    UpdatingGuard guard(this);
    for (Kind kind : kKinds)
        SetCheck(ControlsOf(kind).box, FlagOf(kind));
    fChooser.SetNode(fNode);
    // Filled for the node shown: its front's kind hides strips and its width limits them.
    fChooser.RefreshList(-1);
    fChooser.ShowValues();
    // With document defaults in use the popup is left alone here; UpdateControls selects the
    // document entry instead.
    if (fNode && fNode->HasPresetName() && !fNode->UsesDocumentDefaults()) {
        for (Kind kind : kKinds)
            if (FlagOf(kind))
                SelectComboText(ControlsOf(kind).popup, TXString(fNode->GetPresetName()));
    }
}

void CFELWFrontTab::ReadControls()
{
    // The flags are overwritten with what the boxes show, so a flag changed in code is lost unless
    // ShowValues has set its box before.
    for (Kind kind : kKinds)
        FlagOf(kind) = GetCheck(ControlsOf(kind).box) != 0;
    fChooser.ReadControls();
}

void CFELWFrontTab::ApplyToNode()
{
    FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return;
    // Written without a test: an empty name in the chooser also empties the name in the element.
    e->SetHandleName(fChooser.GetChosenName());
    const FELWPreferences& prefs = *FELWPreferences::Instance();
    const double x = fChooser.GetHorizontalOffset(), y = fChooser.GetVerticalOffset();
    // Both offsets must match together and exactly. With preferences of 30 and 40, the pairs 30/40
    // and 0/0 count as defaults, while 30/0 does not.
    const bool defaults = (x == prefs.GetHandleOffsetX() && y == prefs.GetHandleOffsetY()) || (x == 0 && y == 0);
    // Type 6 is the centre. The same 30/40 on a handle at another place goes to the branch below
    // and is stored as typed.
    if (defaults && e->GetHandlePositionType(0, 0, false, false) == 6) {
        // A centred handle at the preference defaults keeps no offsets of its own.
        e->SetHandleHorizontalOffset(0, 0);
        e->SetHandlePositionValue(0, 0);
    } else {
        // Offsets typed as the defaults (or 0) are offsets too: both handles take them.
        for (int slot : {0, 1}) {
            e->SetHandleHorizontalOffset(slot, x);
            e->SetHandlePositionValue(slot, y);
            e->SetHandleFloorDistance(slot, fChooser.GetHeightAboveFloor());
            e->SetHandleFromFloor(slot, fChooser.GetUseFloorHeight());
        }
    }
}

bool CFELWFrontTab::IsLocked() const
{
    FittingList* list = Fittings();
    if (!list || !fNode)
        return false;
    // A paired door keeps the fittings of its second leaf under the node's id plus a fixed offset,
    // so a lock box on either leaf counts.
    return list->FindLockBox(fNode->GetId()) ||
           list->FindLockBox(fNode->GetId() + UnitFittingsList::kSecondLeafIdOffset);
}

void CFELWFrontTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // The enabling below depends on the flags, so they are brought into line with the check boxes
    // first.
    ReadControls();
    const bool hasNode = fNode != nullptr;
    for (Kind kind : kKinds) {
        const FrontControls c = ControlsOf(kind);
        for (int control : {c.box, c.button, c.popup})
            EnableItem(control, hasNode);
    }
    EnableItem(kHandleLabel, hasNode);
    EnableItem(kHandleTree, hasNode);
    // The handle controls need a node with some front; a node without one offers only the boxes
    // that create it.
    fChooser.EnableAll(hasNode && (fHasDoor || fHasDrawer || fHasBlindFront));
    if (hasNode) {
        for (Kind kind : kKinds) {
            const FrontControls c = ControlsOf(kind);
            const bool on = FlagOf(kind);
            // Narrows the loop above, which enabled button and popup for all kinds. With document
            // defaults the popup is disabled and just shows the document entry, because the node
            // does not choose its own favourite then.
            EnableItem(c.button, on);
            EnableItem(c.popup, on && !fNode->UsesDocumentDefaults());
            if (on && fNode->UsesDocumentDefaults() && !fDocumentEntry[KindIndex(kind)].IsEmpty())
                SelectComboText(c.popup, fDocumentEntry[KindIndex(kind)]);
        }
        // A lock box takes the handle's place.
        if ((fHasDoor || fHasDrawer) && IsLocked())
            EnableItem(kHandleTree, false);
    }
}

void CFELWFrontTab::ShowNode()
{
    CFELWDialogTab::ShowNode();
    // These two pictures are painted by Draw from the chooser's state, so they have to be
    // invalidated when the page shows another node.
    RedrawItem(kHandlePreview, true);
    RedrawItem(kDimensionPicture, true);
}

void CFELWFrontTab::Draw(CDC* dc)
{
    if (dc)
        fChooser.Draw(dc, kPreviewSize, kPreviewSize);
}

FrontDrawStyle CFELWFrontTab::GetLayers() const
{
    // The number is 1048576 + 32768 + 4096 + 2048 + 64 + 16 + 8 + 2. Layers 1 and 128, which
    // AdjustStyle also provides for, are not among them, and 2 and 16 take its default style.
    FrontDrawStyle s(1087578);
    return s;
}

void CFELWFrontTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    switch (layer) {
    case 1:
        style.colourCode = 1;
        style.penWidth = 0;
        break;
    case 8: case 2048: case 64: case 128: case 32768: case 1048576:
        style.penWidth = 3;
        break;
    case 4096:
        style.colourCode = 2;
        style.penWidth = 3;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Fronts

void CFELWFrontTab::RemoveFront(FrontNode* node, Kind kind)
{
    if (!node)
        return;
    // The fittings go along because the front's records are kept in the unit's list; the pointer
    // is null when there is no unit.
    switch (kind) {
    case Kind::Door: node->RemoveDoor(Fittings()); break;
    case Kind::Drawer: node->RemoveDrawer(Fittings()); break;
    case Kind::BlindFront: node->RemoveBlindFront(Fittings()); break;
    }
}

void CFELWFrontTab::RemoveDoor(FrontNode* node) { RemoveFront(node, Kind::Door); }
void CFELWFrontTab::RemoveDrawer(FrontNode* node) { RemoveFront(node, Kind::Drawer); }
void CFELWFrontTab::RemoveBlindFront(FrontNode* node) { RemoveFront(node, Kind::BlindFront); }

void CFELWFrontTab::CreateFront(FrontNode* node, Kind kind)
{
    if (!node || !fUnit)
        return;
    // A node carries one kind of front at a time, so the others go before this one is created.
    for (Kind other : kKinds)
        if (other != kind && Carries(node, other))
            RemoveFront(node, other);
    FrontElement& e = *ElementOf(node, kind);
    // A negative state is a front switched off with its settings kept: -2 becomes 2 again and
    // nothing is built anew. Zero or a positive state goes through the Add methods, which take the
    // unit.
    if (e.GetState() < 0) {
        // The front switched off before comes back as it was.
        e.SetState(int16_t(-e.GetState()));
    } else {
        switch (kind) {
        case Kind::Door: node->AddDoor(*fUnit); break;
        case Kind::Drawer: node->AddDrawer(*fUnit); break;
        case Kind::BlindFront: node->AddBlindFront(*fUnit); break;
        }
    }
    // A drawer leaves no room for a clothes rail.
    if (kind == Kind::Drawer && Fittings())
        node->RemoveClothesRails(*Fittings());
    // From here on this node is the source for its kind. Code that needs to know about the
    // previous source must ask before CreateFront runs, as OnToggled does.
    SetTemplate(kind, node);
    // Hinge sets kept from before may no longer fit the door.
    if (kind == Kind::Door)
        BaenderRemover(node, fUnit, Fittings()).RemoveUnfitting();
}

bool CFELWFrontTab::TemplateHasHandle(Kind kind) const
{
    // The source node may have lost its front or changed its kind since it was recorded, so that
    // is checked before the handle name is read.
    FrontNode* t = TemplateOf(kind);
    return t && Carries(t, kind) && ElementOf(t, kind)->GetHandleName()[0] != 0;
}

void CFELWFrontTab::OnToggled(Kind kind)
{
    if (!fNode)
        return;
    // A reference to the member, so the next line changes the page's own flag.
    bool& flag = FlagOf(kind);
    flag = !flag;
    if (kind == Kind::Drawer && flag) {
        // A drawer takes the place of the segment's hole row; the Segment page's box, stored after this
        // page, would set it again.
        fNode->SetLRFlag(false);
        if (fEditor)
            if (auto* segment = dynamic_cast<CFELWRueckwandTab*>(fEditor->GetPage(FrontEditDialogLW::kPageSegment)))
                segment->ClearGridDrilling();
    }
    // Asked before CreateFront, which makes this node the template; afterwards the answer would be
    // about the new front itself.
    const bool fromTemplate = TemplateHasHandle(kind);
    if (flag)
        CreateFront(fNode, kind);
    else
        RemoveFront(fNode, kind);
    if (flag && kind == Kind::Door)
        fNode->HingeOnTheEdgeWithABoard();

    for (Kind other : kKinds)
        if (other != kind)
            SelectComboText(ControlsOf(other).popup, GetCommonString(kCommonNone));
    // Cleared before a document default is loaded, because OnFavorite sets the flag again for the
    // favourite it loads.
    fNode->SetPresetFlag(false);
    TXString name;
    if (flag && fNode->UsesDocumentDefaults() && PresetOf(kind).HasDocumentDefault(&name)) {
        // OnFavorite takes its entry from the popup, so the plain name is selected for the load.
        // The text with the document prefix is put back afterwards for display only.
        SelectComboText(ControlsOf(kind).popup, name);
        OnFavorite(kind);
        SelectComboText(ControlsOf(kind).popup, GetCommonString(kCommonDocumentPreset) + ": " + name);
    } else if (!flag) {
        SelectComboText(ControlsOf(kind).popup, GetCommonString(kCommonNone));
    }
    if (fEditor)
        fEditor->NodeChanged(fNode);

    // CreateFront has removed the other fronts from the node, and the flags follow. ShowValues
    // must then clear their boxes before UpdateControls reads the boxes back, or the old flags
    // would return.
    for (Kind other : kKinds)
        if (other != kind)
            FlagOf(other) = false;
    // A front made from a template that has a handle keeps that handle; only a new front without
    // such a template is offered the default one.
    ShowHandle(flag && !fromTemplate);
    ShowValues();
    UpdateControls();
}

void CFELWFrontTab::OnFavorite(Kind kind)
{
    const int popup = ControlsOf(kind).popup;
    int index = -1;
    TXString entry;
    GetComboSelection(popup, index, entry);
    CFrontElementPreset& preset = PresetOf(kind);
    if (index < 0 || entry == GetCommonString(kCommonNone) || !fNode) {
        // nothing chosen
    } else if (entry == GetCommonString(kEditFavorites)) {
        // The editing dialog is an optional hook and is skipped when none is set. The popup is
        // refilled in either case, which also moves it off this command entry.
        if (const auto& edit = GetFavouriteDialogs().editFavourites)
            edit(preset.GetFolder(), true);
        FillFavoritePopup(kind);
    } else if (entry != GetCommonString(kSeparator)) {
        const TXString path = preset.GetEntryFile(entry);
        // Taken before the load, because the favourite may bring another board thickness;
        // KeepFlush needs the old one afterwards.
        const double before = ThicknessBefore(fNode, kind);
        switch (kind) {
        case Kind::Door:
            // Through the unit: the favourite's hinges come with it.
            if (fUnit)
                fUnit->LoadFrontElementPreset(*fNode, path, false, true);
            else
                fNode->LoadDoorPreset(path);
            // Not on the edge that meets the next segment without a divider, whatever side the favourite has.
            fNode->HingeOnTheEdgeWithABoard();
            break;
        case Kind::Drawer: fNode->LoadDrawerPreset(path, false, fUnit); break;
        case Kind::BlindFront: fNode->LoadBlindFrontPreset(path); break;
        }
        KeepFlush(fNode, kind, before);
        SelectComboText(popup, entry);
        // The node keeps at most 31 characters of the name.
        std::snprintf(fNode->GetPresetName(), 32, "%s", entry.c_str());
        // Marks the name just stored as valid; OnToggled clears this flag when the front is
        // switched by hand.
        fNode->SetPresetFlag(true);
        if (fEditor)
            fEditor->NodeChanged(fNode);
        ShowHandle(!TemplateHasHandle(kind));
    }
    // Reached on every path, so choosing the separator or no favourite also brings the controls
    // back in line with the node.
    RefreshHandle(false);
}

void CFELWFrontTab::RefreshHandle(bool refillPopups)
{
    {
        UpdatingGuard guard(this);
        // The element is the source here: its handle goes into the chooser before ShowValues and
        // StoreValues, or the store would write the chooser's old values over what a favourite or
        // dialog has just set.
        ShowHandle(false);
    }
    ShowValues();
    if (refillPopups)
        FillFavoritePopups();
    StoreValues();
    if (fEditor && fNode)
        fEditor->NodeChanged(fNode);
}

void CFELWFrontTab::OnHandleValueChanged()
{
    // The direction is opposite to RefreshHandle: the controls are read first, because ShowValues
    // would otherwise replace the typed values with the old ones.
    ReadControls();
    UpdateControls();
    ShowValues();
    StoreValues();
    if (fEditor && fNode)
        fEditor->NodeChanged(fNode);
}

void CFELWFrontTab::OnHandleTreeClick()
{
    // A click on the item already selected sends no TVN_SELCHANGED, so the chosen handle is
    // selected again here.
    if (fChooser.HasHandleName())
        fChooser.SelectName(TXString(fChooser.GetChosenName()));
}

void CFELWFrontTab::OnOtherHandles() { fChooser.ChooseFromLibrary(); }

// Folds the places of a single front onto the six of a pair. Types 0 and 7 share 9, 1 and the
// centre 6 share 10, 2 and 8 share 11, and 3 to 5 become 12 to 14. A type that is already 9 or
// more comes back unchanged.
int CFELWFrontTab::PairedClickType(int type)
{
    switch (type) {
    case 0: case 7: return 9;
    case 1: case 6: return 10;
    case 2: case 8: return 11;
    case 3: return 12;
    case 4: return 13;
    case 5: return 14;
    default: return type;
    }
}

// ---------------------------------------------------------------------------------------------
// Front dialogs

int CFELWFrontTab::RunDoorDialog(FrontNode* node, bool modified)
{
    // A local copy of the outline, which must live until DoModal returns because the dialog is
    // given its address. The result is 1 for OK and 2 for any other way of closing.
    Extended2DPoly outline = node->GetOutline();
    OneDoorDialogNew dialog(nullptr, fEditor, &outline, node, fUnit);
    dialog.SetModified(modified);
    return dialog.DoModal() == ui::IDOK ? 1 : 2;
}
int CFELWFrontTab::RunDrawerDialog(FrontNode* node, bool modified)
{
    // The pages write the bottom values and a chosen runner's clearance and side thickness into the node
    // at once: Cancel puts the drawer-box values and the drawer element back (the fittings, among them the
    // "DRVV", "DRVH" and "DRWZ" records, are put back by the caller).
    const DrawerBoxSettings box = node->GetDrawerBox();
    // Both this and the box settings are copies, not references; a reference would follow the
    // dialog's changes and leave nothing to put back.
    const FrontElement drawer = node->Drawer();
    CDrawerDialog dialog(nullptr, fEditor, fUnit, node);
    dialog.SetModified(modified);
    if (dialog.DoModal() == ui::IDOK)
        return 1;
    node->GetDrawerBox() = box;
    node->SetDrawer(drawer);
    return 2;
}
int CFELWFrontTab::RunBlindFrontDialog(FrontNode* node, bool modified)
{
    Extended2DPoly outline = node->GetOutline();
    BlindFrontDialog dialog(nullptr, fEditor, &outline, node, fUnit);
    dialog.SetModified(modified);
    return dialog.DoModal() == ui::IDOK ? 1 : 2;
}

int CFELWFrontTab::RunFrontDialog(FrontNode* node, Kind kind, bool modified)
{
    // Cancel puts the unit's fittings back: the dialogs add and remove records while they are open.
    FittingList* list = Fittings();
    // Stays empty without a list, and in that case nothing is restored from it either.
    FittingList saved;
    if (list)
        saved = *list;
    // A mitre question answered yes mitres the carcass at once: Cancel puts the corners back too.
    char corners[4] = {};
    if (fUnit) {
        corners[0] = fUnit->GetCornerKindBottomLeft();
        corners[1] = fUnit->GetCornerKindTopLeft();
        corners[2] = fUnit->GetCornerKindBottomRight();
        corners[3] = fUnit->GetCornerKindTopRight();
    }
    // Has to be read before the dialog runs, since the dialog may change the front in the node
    // directly.
    const double before = ThicknessBefore(node, kind);
    int result = 0;
    switch (kind) {
    case Kind::Door: result = RunDoorDialog(node, modified); break;
    case Kind::Drawer: result = RunDrawerDialog(node, modified); break;
    case Kind::BlindFront: result = RunBlindFrontDialog(node, modified); break;
    }
    // A mitred front takes the mitres of the paired dividers beside it.
    if (result == 1)
        KeepFlush(node, kind, before);
    // The node is asked again after the dialog, which may have changed the type of the front or
    // removed it.
    if (result == 1 && Carries(node, kind) && ElementOf(node, kind)->GetTypeCode() == kMitredType)
        node->AdjustForMitredDoor();
    if (result == 2) {
        // The contents are copied back into the same list object, so pointers to the unit's list
        // stay valid; pointers to single records taken before the dialog may not.
        if (list)
            *list = saved;
        if (fUnit) {
            fUnit->SetCornerKindBottomLeft(corners[0]);
            fUnit->SetCornerKindTopLeft(corners[1]);
            fUnit->SetCornerKindBottomRight(corners[2]);
            fUnit->SetCornerKindTopRight(corners[3]);
        }
    }
    // Runs after Cancel as well as OK, since both give a result other than 0. The popup refilled
    // is that of the kind whose dialog was open.
    if (result != 0) {
        if (node->HasDoor())
            SetTemplate(Kind::Door, node);
        if (node->HasBlindFront())
            SetTemplate(Kind::BlindFront, node);
        FillFavoritePopup(kind);
    }
    return result;
}

bool CFELWFrontTab::OpenFrontDialog(FrontNode* node, bool modified)
{
    // Nothing opens without a front on the node, so the choice of kind below can treat the blind
    // front as what remains.
    if (!node || ShiftOrCtrlDown() || !node->HasAnyElement())
        return false;
    FrontNode* previous = fNode;
    // RefreshHandle and the dialogs' results work on fNode, so the page moves to this node for the
    // time of the dialog. Zone -1 keeps the call from being taken as a handle click.
    if (node != fNode)
        SetNode(node, -1);
    const Kind kind = node->HasDrawer() ? Kind::Drawer : node->HasDoor() ? Kind::Door : Kind::BlindFront;
    const int result = RunFrontDialog(node, kind, modified);
    if (result != 0)
        RefreshHandle(true);
    // Returns to the node that was selected before. If there was none, the page stays on the node
    // whose dialog was opened.
    if (previous && previous != node)
        SetNode(previous, -1);
    return result != 0;
}

void CFELWFrontTab::OnDefine(Kind kind)
{
    if (!fNode || !FlagOf(kind))
        return;
    // Values still standing in the controls go into the node first, so the dialog starts from them
    // and the refresh afterwards does not lose them.
    ReadControls();
    ApplyToNode();
    if (RunFrontDialog(fNode, kind, false) != 0)
        RefreshHandle(true);
}
