/*
 * Lets the user place a door's handle on a grid of nine clickable pictures per leaf and pick its
 * symbol from a tree, then saves both in the door element. DoorHandlePage does the work on the
 * DialogTab it is given; CDoorHandleTab supplies the element, hinge side and leaf count from the
 * dialog. The position lives in two paired leaf definitions, of which the first gets stored, while
 * name, offsets and floor height live in the preview helper. Controls must be read into that
 * helper before anything is stored.
 */
#include "unitdialogs/frontpanels/CDoorHandleTab.h"

#include "bodies/IClassesManager.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"

namespace {

constexpr int16_t kListHandleKeys = 12022;
constexpr int16_t kKeyGriffe = 19032, kKeyPlacement = 20811, kKeyGriffAngle = 20807, kKeyGriff2 = 20806,
                  kKeyDistanceX2 = 20803, kKeyDistanceY2 = 20805, kKeyPlacement2 = 20812, kKeyGriffAngle2 = 20808;
constexpr int kTextLabel = 19583, kTextNotSupported = 19648, kTextOthers = 19769, kHelpDefault = 1400;
constexpr int kPictureVerticalHinge = 2459, kPictureHorizontalHinge = 2460;

// The hot-spots in the order they are made and drawn, with their position index.
constexpr std::pair<int, int> kLeaf1Items[9] = {{7467, 0}, {7480, 2}, {7469, 6}, {7482, 4}, {7473, 1},
                                                {7484, 5}, {7465, 7}, {7478, 3}, {7471, 8}};
constexpr std::pair<int, int> kLeaf2Items[9] = {{7468, 0}, {7481, 2}, {7470, 6}, {7483, 4}, {7474, 1},
                                                {7485, 5}, {7466, 7}, {7479, 3}, {7472, 8}};
// The same nine pairs as kLeaf1Items in another order: corners, centre, left and right middle,
// then top and bottom middle. Where pictures overlap, the later one covers the earlier.
constexpr std::pair<int, int> kLeaf1Drawn[9] = {{7467, 0}, {7480, 2}, {7469, 6}, {7482, 4}, {7471, 8},
                                                {7465, 7}, {7478, 3}, {7473, 1}, {7484, 5}};
constexpr std::pair<int, int> kLeaf2Drawn[9] = {{7468, 0}, {7481, 2}, {7470, 6}, {7483, 4}, {7472, 8},
                                                {7466, 7}, {7479, 3}, {7474, 1}, {7485, 5}};

// Help string and flag per control, in the order they are registered.
struct HelpEntry {
    int control, text;
    bool whenHidden;
};
constexpr HelpEntry kHelp[] = {
    {9967, 1620, false}, {9969, 1622, false}, {9968, 1621, false}, {9970, 1623, false},
    {7467, 1602, true},  {7480, 1612, true},  {7469, 1604, true},  {7482, 1614, true},
    {7465, 1600, true},  {7478, 1610, true},  {7473, 1608, true},  {7484, 1616, true},
    {7471, 1606, true},  {7468, 1603, true},  {7481, 1613, true},  {7470, 1605, true},
    {7483, 1615, true},  {7466, 1601, true},  {7479, 1611, true},  {7474, 1609, true},
    {7485, 1617, true},  {7472, 1607, true},  {7749, 1618, false}, {9966, 1619, true},
};

TXString DoorKey(int16_t id) { return GetPresetKeyString(id); }
TXString HandleKey(int16_t id) { return GetResourceString(kListHandleKeys, id); }

class LeafItem : public PictureDialogTabItem {
public:
    LeafItem(DialogTab* tab, DoorHandlePage& page, int controlId, int index, bool leaf2)
        : PictureDialogTabItem(tab, controlId), fPage(page), fIndex(index), fLeaf2(leaf2)
    {
    }
    void OnClick() override { fPage.OnPictureClick(fLeaf2, GetControlId(), fIndex); }

private:
    // A reference, so the page has to outlive the items made in InitControls.
    DoorHandlePage& fPage;
    int fIndex;
    bool fLeaf2;
};

}  // namespace

// When the flag is missing or false the leaf stays as the caller prepared it, which is why
// ReadPagePreferences empties it first. A missing placement reads as type 0.
void ReadHandlePlacement(LWFileReader& reader, HandleDefinition& first)
{
    if (!reader.GetBoolDefault(DoorKey(kKeyGriffe), false))
        return;
    first.SelectByType(reader.GetIntDefault(HandleKey(kKeyPlacement), 0));
    first.SetAngle(reader.GetIntDefault(HandleKey(kKeyGriffAngle), 0));
}

// Placement and angle are written even when hasHandle is false; ReadHandlePlacement then stops at
// the flag and does not look at them.
void WriteHandlePageKeys(LWFileWriter& writer, const GriffPreviewHelper& preview, bool hasHandle, int type, int angle)
{
    writer.WriteBool(DoorKey(kKeyGriffe), hasHandle);
    preview.WritePreset(writer);
    writer.WriteLong(HandleKey(kKeyPlacement), type);
    writer.WriteLong(HandleKey(kKeyGriffAngle), angle);
    // The second handle's keys are written empty; "Placement2" repeats the first's.
    writer.WriteBool(HandleKey(kKeyGriff2), false);
    writer.WriteDimension(HandleKey(kKeyDistanceX2), 0);
    writer.WriteDimension(HandleKey(kKeyDistanceY2), 0);
    writer.WriteLong(HandleKey(kKeyPlacement2), type);
    writer.WriteLong(HandleKey(kKeyGriffAngle2), 0);
}

MCObjectHandle SelectedHandleSymbol(GriffPreviewHelper& preview, TXString& name)
{
    // Emptied first, so that a selection without a symbol gives an empty name and not the caller's
    // old one.
    name = TXString();
    const MCObjectHandle symbol = preview.ReadTreeSelectionInto();
    if (symbol)
        preview.GetSymbolList().GetSelectedName(name);
    return symbol;
}

void TakeListedHandleName(GriffPreviewHelper& preview, const TXString& name)
{
    preview.SetChosenName("");
    preview.SetChosenName(name.c_str());
}

// ---------------------------------------------------------------------------------------------
// The page's work

DoorHandlePage::DoorHandlePage(DialogTab& tab) : fTab(tab), fPreview(*this)
{
    PairHandleDefinitions(fLeaf1, fLeaf2);
}

DoorHandlePage::~DoorHandlePage() = default;

// To be called from the derived page's constructor body, before LoadFromElement: while the base
// constructor runs, the derived answer to Element() cannot be reached yet.
void DoorHandlePage::Setup(CabinetUnit* unit, FrontNode* node)
{
    fPreview.SetOwner(PictureItemOwner(&fTab));
    fPreview.Init(unit, TXString(), 0, 0, GriffPreviewHelper::ControlIds(), node, 0, false);
}

void DoorHandlePage::LoadFromElement()
{
    fPreview.LoadFromElement();
    const FrontElement* e = Element();
    if (!e || e->GetHandleCount() < 1)
        return;
    // A handle rail keeps its position in slot 2, an ordinary handle in slot 0.
    const int slot = e->GetHandleRailFlag() ? 2 : 0;
    fLeaf1.SelectByType(e->GetHandlePositionType(slot, 0, false, false));
    fLeaf1.SetAngle(int(e->GetHandlePosition(slot)));
    ApplyHandleSymbol(TXString(fPreview.GetChosenName()));
}

void DoorHandlePage::ApplyHandleSymbol(const TXString& name)
{
    const SymbolExtent extent(name);
    PictureItemOwner owner(&fTab);
    fLeaf1.ApplyHandleShape(extent, owner);
    fLeaf2.ApplyHandleShape(extent, owner);
}

// A position left over in leaf 2 does not count on a single door: with leaf 1 empty and leaf 2
// selected, the answer is true for a pair and false for one leaf.
bool DoorHandlePage::HasHandlePosition() const
{
    return fLeaf1.HasSelection() || (IsTwoLeaves() && fLeaf2.HasSelection());
}

bool DoorHandlePage::IsHandleProfile()
{
    fTab.ReadControls();
    return Element() && FrontElement::IsHandleRailName(fPreview.GetChosenName());
}

void DoorHandlePage::StoreToElement()
{
    fTab.ReadControls();
    FrontElement* e = Element();
    if (!e)
        return;
    // A handle clicked off leaves no name behind: a named handle counts as placed for the front editor,
    // which would put it back, and for the front's build, which would then drill no lock.
    const bool placed = HasHandlePosition();
    e->SetHandleName(placed ? fPreview.GetChosenName() : "");
    e->SetHandleCount(placed ? 1 : 0);
    const int type = GetElementPositionType();
    e->SetHandlePosition(type, 0);
    // Name, count and position are already in the element when it decides about the rail. If it
    // answers false, the handle is stored as an ordinary one: the rail flag is cleared and
    // offsets, rotation and floor values go to slot 0. On true those values are not written.
    if (!e->UpdateHandleRail()) {
        e->SetHandleRailFlag(false);
        e->SetHandleHorizontalOffset(0, fPreview.GetHorizontalOffset());
        e->SetHandlePositionValue(0, fPreview.GetVerticalOffset());
        e->SetHandleRotation(0, fLeaf1.GetAngle());
        e->SetHandleFloorDistance(0, fPreview.GetHeightAboveFloor());
        e->SetHandleFromFloor(0, fPreview.GetUseFloorHeight());
    }
    // Read here because the branch above may just have cleared the flag; it decides whether the
    // type ends as the rail's position or the plain handle's.
    if (e->GetHandleRailFlag())
        e->SetHandleRailPosition(type);
    else
        e->SetHandlePosition(type, 0);
}

// The last step shifts six pictures relative to where they stand, so firstShow must be true just
// once, or they would wander a pixel further with each run.
void DoorHandlePage::InitControls(bool firstShow)
{
    fTab.SetItemTextById(kTextLabel, kLabel);
    fTab.SetItemTextById(kTextNotSupported, kNotSupported);
    fTab.SetItemTextById(kTextOthers, kOthers);
    fTab.SetHelpTextItem(-1, kHelpDefault);
    PictureItemOwner owner(&fTab);
    if (ListsHandles())
        for (const HelpEntry& h : kHelp)
            owner.AddHelpItem(h.text, h.control, -1, h.whenHidden);
    for (auto [control, index] : kLeaf1Items)
        fTab.AddPictureItem(new LeafItem(&fTab, *this, control, index, false));
    for (auto [control, index] : kLeaf2Items)
        fTab.AddPictureItem(new LeafItem(&fTab, *this, control, index, true));
    if (ListsHandles())
        fPreview.RefreshList(FrameKind());
    // The left column of both leaves sits one pixel left of its joint.
    if (firstShow)
        for (int control : {7468, 7466, 7470, 7467, 7465, 7469})
            fTab.MoveItemBy(control, 1, 0);
}

void DoorHandlePage::DrawPage(CDC* dc)
{
    fPreview.Draw(dc, 200, 200);
    const char letter = FrameLetter();
    auto draw = [&](const HandleDefinition& leaf, const std::pair<int, int> (&items)[9]) {
        for (auto [control, index] : items)
            if (const int16_t bitmap = leaf.GetPositionBitmap(letter, index))
                fTab.DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    };
    draw(fLeaf1, kLeaf1Drawn);
    // A pair shows its hinges at the two outer edges, left of leaf 2 and right of leaf 1, whatever
    // HingeSide() answers.
    if (IsTwoLeaves()) {
        draw(fLeaf2, kLeaf2Drawn);
        fTab.DrawTransparentBitmap(dc, kAnchor, kHingeLeft2, kPictureVerticalHinge);
        fTab.DrawTransparentBitmap(dc, kAnchor, kHingeRight1, kPictureVerticalHinge);
        return;
    }
    switch (HingeSide()) {
    case 1: fTab.DrawTransparentBitmap(dc, kAnchor, kHingeLeft1, kPictureVerticalHinge); break;
    case 2: fTab.DrawTransparentBitmap(dc, kAnchor, kHingeRight1, kPictureVerticalHinge); break;
    case 3: fTab.DrawTransparentBitmap(dc, kAnchor, kHingeTop, kPictureHorizontalHinge); break;
    case 4: fTab.DrawTransparentBitmap(dc, kAnchor, kHingeBottom, kPictureHorizontalHinge); break;
    default: break;
    }
}

void DoorHandlePage::ShowPageValues()
{
    UpdatingGuard guard(&fTab);
    fPreview.RefreshList(FrameKind());
    fPreview.ShowValues();
}

MCObjectHandle DoorHandlePage::GetSelectedHandleSymbol(TXString& name) { return SelectedHandleSymbol(fPreview, name); }

// Refreshes the page from the tree's selection. Everything is enabled first so that the narrower
// states set later prevail: with no position in leaf 1, the two offset fields end up disabled when
// ownEnabling is true.
void DoorHandlePage::UpdatePageControls(bool ownEnabling)
{
    fTab.EnableControls(true);
    TXString name;
    const MCObjectHandle symbol = GetSelectedHandleSymbol(name);
    // A name no symbol of the list carries goes.
    TakeListedHandleName(fPreview, name);
    // Without a selected symbol the leaves keep their last shape, although the chosen name is now
    // empty.
    if (symbol) {
        ApplyHandleSymbol(name);
        RedrawSelection();
    }
    const bool chosen = fLeaf1.GetSelectedIndex() != -1;
    if (ownEnabling) {
        fTab.EnableItem(kOffsetX, chosen);
        fTab.EnableItem(kOffsetY, chosen);
    }
    for (int control : {kOffsetX2, kOffsetY2, kNotSupported})
        fTab.ShowItem(control, false);
    {
        UpdatingGuard guard(&fTab);
        fPreview.UpdateControls(chosen);
    }
}

void DoorHandlePage::EnablePageControls(bool enable)
{
    fPreview.EnableAll(enable);
    fTab.EnableItem(kOthers, enable);
}

// A control id of -1 means that the leaf has no position and no picture to redraw. The offset
// fields follow leaf 1 alone.
void DoorHandlePage::RedrawSelection()
{
    for (const HandleDefinition* leaf : {static_cast<const HandleDefinition*>(&fLeaf1), static_cast<const HandleDefinition*>(&fLeaf2)})
        if (leaf->GetSelectedControlId() != -1)
            fTab.RedrawItem(leaf->GetSelectedControlId(), true);
    const bool chosen = fLeaf1.GetSelectedIndex() != -1;
    {
        UpdatingGuard guard(&fTab);
        fPreview.UpdateControls(chosen);
    }
    fTab.RedrawItem(kDimensionPicture, true);
    fTab.RedrawItem(kPreview, true);
    fTab.EnableItem(kOffsetX, chosen);
    fTab.EnableItem(kOffsetY, chosen);
}

void DoorHandlePage::RedrawAllPictures()
{
    for (auto [control, index] : kLeaf1Items)
        fTab.RedrawItem(control, true);
    for (auto [control, index] : kLeaf2Items)
        fTab.RedrawItem(control, true);
    for (int control : {kDimensionPicture2, kDimensionPicture, kPreview})
        fTab.RedrawItem(control, true);
}

void DoorHandlePage::HideForDocumentDefaults()
{
    for (int control : {kLabel, kHingeBottom, kHingeTop, kHingeLeft1, kHingeRight1, kHingeLeft2, kOffsetY2, kOffsetX2,
                        kDimensionPicture2, kOffsetY, kOffsetX, kPreview, kTree})
        fTab.ShowItem(control, false);
    for (auto [control, index] : kLeaf1Items)
        fTab.ShowItem(control, false);
    for (auto [control, index] : kLeaf2Items)
        fTab.ShowItem(control, false);
    for (int control : {kDimensionPicture, kOthers, kFloorDistance, kOffsetRadio, kFloorRadio, kFloorPicture})
        fTab.ShowItem(control, false);
    fTab.EnableControls(false);
    RedrawAllPictures();
    fTab.ShowItem(kNotSupported, true);
}

void DoorHandlePage::ReadPagePreferences(LWFileReader& reader)
{
    if (DialogUsesDocumentDefaults())
        return;
    // A favourite that says nothing of a handle (no "Griffe") leaves the door's handle as it is, where it
    // is: its positions are not cleared to the door's middle.
    const TXString griffe = DoorKey(kKeyGriffe);
    // The key is read twice with opposite defaults to find out whether it exists: a stored value
    // answers both reads alike, while a missing one gives true and then false.
    if (reader.GetBoolDefault(griffe, true) != reader.GetBoolDefault(griffe, false))
        return;
    // Done while the old selection still stands, because the pictures to redraw are looked up from
    // it; once it is cleared below, their ids are gone.
    RedrawSelection();
    fPreview.ReadPreset(reader);
    // The preset's handle gives the positions their shape, so that its angle is kept (a name the
    // document lacks reads as a bar); both leaves start empty.
    ApplyHandleSymbol(TXString(fPreview.GetChosenName()));
    fLeaf1.SelectPosition(-1, false);
    // With a stored flag of false this returns at once, and the door ends without a handle
    // position, as leaf 1 has just been emptied. With true it takes the stored placement and
    // angle.
    ReadHandlePlacement(reader, fLeaf1);
}

void DoorHandlePage::WritePagePreferences(LWFileWriter& writer)
{
    fTab.ReadControls();
    WriteHandlePageKeys(writer, fPreview, HasHandlePosition(), GetElementPositionType(), fLeaf1.GetAngle());
}

void DoorHandlePage::OnListSelectionChanged()
{
    TXString name;
    GetSelectedHandleSymbol(name);
    // Choosing a handle while neither leaf has a position places it at position 1. An existing
    // position stays, and an entry without a symbol leaves the name empty and places nothing.
    if (!name.IsEmpty() && !fLeaf1.HasSelection() && !fLeaf2.HasSelection())
        fLeaf1.SelectPosition(1, true);
    fPreview.OnTreeSelectionChanged();
}

// The page just lists its commands; the owning tab registers them, as the CDoorHandleTab
// constructor does. The actions capture this, so they must not run after the page is gone.
std::vector<PanelCommand> DoorHandlePage::Commands()
{
    std::vector<PanelCommand> out;
    for (int field : {kOffsetX, kFloorDistance, kOffsetY})
        out.push_back({field, ui::EN_KILLFOCUS, [this] { OnOffsetKillFocus(); }});
    for (int radio : {kOffsetRadio, kFloorRadio})
        out.push_back({radio, ui::BN_CLICKED, [this] { OnHeightModeClicked(); }});
    out.push_back({kOthers, ui::BN_CLICKED, [this] { OnOtherHandles(); }});
    return out;
}

void DoorHandlePage::OnOtherHandles()
{
    fPreview.ChooseFromLibrary();
    fTab.UpdateControls();
}

void DoorHandlePage::OnOffsetKillFocus()
{
    fTab.ReadControls();
    fTab.UpdateControls();
}

void DoorHandlePage::OnHeightModeClicked()
{
    fTab.ReadControls();
    UpdatingGuard guard(&fTab);
    fPreview.UpdateControls(fLeaf1.GetSelectedIndex() != -1);
}

// Tells whether a position lies on the edge that carries the hinges. With hinges at the left, the
// top left corner (index 0) is refused in normal mode but allowed in strip mode, where just index
// 7 is the left edge; with hinges at the top it is refused in both.
bool DoorHandlePage::OnHingeEdge(bool leaf2, int index) const
{
    if (!HangsOnHinges())
        return false;
    // Columns and rows of the nine positions (clockwise from the top left, the centre last); in strip mode
    // a corner stands for its top or bottom edge.
    const bool strips = (leaf2 ? static_cast<const HandleDefinition&>(fLeaf2) : fLeaf1).IsStripMode();
    const bool left = strips ? index == 7 : index == 0 || index == 7 || index == 6;
    const bool right = strips ? index == 3 : index == 2 || index == 3 || index == 4;
    const bool top = index == 0 || index == 1 || index == 2;
    const bool bottom = index == 4 || index == 5 || index == 6;
    // The leaves of a pair hang on their outer edges: leaf 1 is the right-hand door of the picture.
    if (IsTwoLeaves())
        return leaf2 ? left : right;
    switch (HingeSide()) {
    case 1: return left;
    case 2: return right;
    case 3: return top;
    case 4: return bottom;
    default: return false;
    }
}

void DoorHandlePage::OnPictureClick(bool leaf2, int controlId, int index)
{
    // A handle is never put on the edge the door hangs on: a click there changes nothing.
    if (OnHingeEdge(leaf2, index))
        return;
    MirroredHandleDefinition& leaf = leaf2 ? static_cast<MirroredHandleDefinition&>(fLeaf2) : fLeaf1;
    leaf.OnPositionClicked(controlId, index, *this);
    fTab.OnValueChanged();
}

void DoorHandlePage::RedrawHandleItem(int controlId) { fTab.RedrawItem(controlId, true); }

void DoorHandlePage::UpdateHandleControls() { fTab.UpdateControls(); }

// ---------------------------------------------------------------------------------------------
// The door's page

CDoorHandleTab::CDoorHandleTab(OneDoorDialogNew* dialog) : CDoorDialogTab(kTemplate, dialog), DoorHandlePage(static_cast<DialogTab&>(*this))
{
    // Setup comes before loading, as LoadFromElement works through the preview that Setup
    // initialises.
    Setup(fUnit, dialog ? dialog->GetNode() : nullptr);
    LoadFromCabinet(fUnit);
    BeginMessageMap();
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { OnListSelectionChanged(); });
    // A folder of handles shows whether it is open.
    OnNotifyCode(kTree, ui::TVN_ITEMEXPANDED,
                 [this](ui::NMHDR* n, LRESULT* r) { GetPreview().GetSymbolList().OnTreeItemExpanded(n, r); });
    for (PanelCommand& c : Commands())
        OnCommandId(c.control, c.code, std::move(c.action));
}

FrontElement* CDoorHandleTab::Element() const
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetDoor() : nullptr;
}

bool CDoorHandleTab::IsTwoLeaves() const { return fDialog && fDialog->IsTwoDoors(); }
// Without a dialog the side is 0, which matches none of the four edges: no hinge is drawn and no
// click refused.
int CDoorHandleTab::HingeSide() const { return fDialog ? fDialog->GetHingeSideNumber() : 0; }
char CDoorHandleTab::FrameLetter() const { return fDialog ? fDialog->GetFrameKindLetter() : 'N'; }
int CDoorHandleTab::FrameKind() const { return fDialog ? fDialog->GetFrameTabKind() : 0; }
bool CDoorHandleTab::DialogUsesDocumentDefaults() const { return fDialog && fDialog->UsesDocumentDefaults(); }

// Leaf 1 speaks for both leaves: its type is converted for a pair, and the second leaf's own
// selection is not stored.
int CDoorHandleTab::GetElementPositionType() const
{
    return ToTwoLeafPositionType(fLeaf1.GetSelectedType(), IsTwoLeaves());
}

bool CDoorHandleTab::InitDialog()
{
    InitControls(fFirstShow);
    fFirstShow = false;
    return false;
}

void CDoorHandleTab::Draw(CDC* dc) { DrawPage(dc); }
void CDoorHandleTab::ReadPreferences(LWFileReader& reader) { ReadPagePreferences(reader); }
void CDoorHandleTab::WritePreferences(LWFileWriter& writer) { WritePagePreferences(writer); }
void CDoorHandleTab::ReadControls() { GetPreview().ReadControls(); }
void CDoorHandleTab::ShowValues() { ShowPageValues(); }
void CDoorHandleTab::StoreValues() { StoreToElement(); }
void CDoorHandleTab::LoadFromCabinet(CabinetUnit*) { LoadFromElement(); }
void CDoorHandleTab::EnableControls(bool enable) { EnablePageControls(enable); }

void CDoorHandleTab::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    UpdatePageControls(true);
    if (fDialog)
        fDialog->UpdateControls();
    // Comes last, because UpdatePageControls has just enabled the controls.
    if (DialogUsesDocumentDefaults())
        EnableControls(false);
}

// Type 3 with hinges moving from side 1 to 3 becomes 8, and back at side 1 it becomes 3 again; at
// side 2 it would become 0. Going from left to right mirrors the present position without
// comparing it with hingeSide, so call this once per actual change: a second call would mirror the
// handle back.
void CDoorHandleTab::AdaptToHinges(int hingeSide, bool twoLeaves)
{
    // A flap opens at the edge across from its hinges: its handle goes to that edge's middle, and a door
    // hinged at a side again takes it from there to the top of its free edge; between sides it is mirrored.
    const int type = fLeaf1.GetSelectedType(), angle = fLeaf1.GetAngle();
    // A pair takes type 9 whatever the old position was, and its angle is not put back below,
    // unlike a single door's.
    if (twoLeaves) {
        fLeaf1.SelectByType(9);
    } else if (hingeSide == 3 || hingeSide == 4) {
        fLeaf1.SelectByType(hingeSide == 3 ? 8 : 7);
        // In the middle, not shifted along the edge as from a side's corner.
        GetPreview().ReadControls();
        GetPreview().SetHorizontalOffset(0);
        // The zero offset has to reach the visible field as well, because StoreToElement reads the
        // controls again and would bring the old offset back.
        if (GetSafeHwnd())
            ShowPageValues();
    } else if ((hingeSide == 1 || hingeSide == 2) && (type == 7 || type == 8)) {
        fLeaf1.SelectByType(hingeSide == 1 ? 3 : 0);
    } else if (hingeSide == 1 || hingeSide == 2) {
        fLeaf1.MirrorLeftRight();
    }
    if (!twoLeaves)
        fLeaf1.SetAngle(angle);
}

// Unlike AdaptToHinges, this ignores the current position and does not restore the angle. Hinges
// at the left give type 3, right 0, top 8, bottom 7, and a pair 9; with any other side the
// selection stays.
void CDoorHandleTab::SelectPositionOppositeHinges()
{
    if (IsTwoLeaves()) {
        fLeaf1.SelectByType(9);
        return;
    }
    switch (HingeSide()) {
    case 1: fLeaf1.SelectByType(3); break;
    case 2: fLeaf1.SelectByType(0); break;
    case 3: fLeaf1.SelectByType(8); break;
    case 4: fLeaf1.SelectByType(7); break;
    default: break;
    }
}

void CDoorHandleTab::EnableControlsAndList(bool enable)
{
    EnableControls(enable);
    GetPreview().ClearTree(enable);
}

// Replaces the usual refresh: it neither reads the tree nor passes the update on to the dialog.
void CDoorHandleTabDocPref::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    HideForDocumentDefaults();
}
