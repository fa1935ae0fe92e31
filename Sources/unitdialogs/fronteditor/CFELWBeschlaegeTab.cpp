/*
 * Shows and edits the fittings of the node selected in the front editor: clothes rail, hinges and
 * drawer runner while a segment is shown, connectors and shelf supports while a divider is shown.
 * LoadNode copies the node's values into page fields, ShowValues puts them into the controls,
 * ReadControls fetches them back and ApplyToNode writes them to the node. The fittings themselves
 * stay in the list that List returns, filed by owner code, id and side. After a picker has run,
 * the page refreshes its texts from that list. fMode decides which controls UpdateControls shows,
 * and the show switches decide which layers the editor draws.
 */
#include "unitdialogs/fronteditor/CFELWBeschlaegeTab.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cabinet/regeneration/ClothesRailBuilder.h"
#include "cabinet/object/ClothesRailDialog.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/doors/BaenderDialog.h"
#include "fittings/hardware/DrawerRunnerPickers.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "fronts/builders/DividerFittingsTraversers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/PositionsTexts.h"
#include "model/fittings/BeschlagFilter.h"
#include "model/unit/CabinetUnit.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/fronteditor/FrontaufteilungsBeschlaegeHelper.h"
#include "unitdialogs/frontpanels/MiddleSidePictures.h"

namespace {

using Tab = CFELWBeschlaegeTab;

enum : int16_t {
    kStrNoClothesRail = 19951, kStrFittings = 19588, kStrConnectorsButton = 20276, kStrShow = 20125,
    kStrConnectors = 20279, kStrHinges = 19397, kStrSliders = 19385, kStrClothesRails = 20091,
    kStrHandles = 19647, kStrOffsetDoorEdges = 19309, kStrCopyPartition = 19499, kStrCopyFixedShelf = 19498,
    kStrCopyShelf = 19497, kStrCopyStop = 31425, kStrCopyStretcher = 31426,
};
enum : int {
    kIconClothesRail = 12046, kIconShelf = 12020, kIconHinges1 = 12002, kIconHinges2 = 12055, kIconDrawer = 12011,
    kIconRunnerS = 12015, kIconRunnerU = 12018, kIconRunnerN = 12017, kIconRunnerZ = 12014, kIconMark = 12048,
    kIconConnectors = 12051,
};
constexpr int kShelfBitmap = 18091;
// The connector dialog's usage and joint letter for the boards of a front division.
constexpr int32_t kDivisionUsage = 9;
constexpr int32_t kDivisionJoint = 'x';
// Put into the reference before DescribeMatching is called; if it is still there afterwards, no
// distance was supplied and the typed one stays.
constexpr int32_t kNoReference = -99999;
// 180 / pi, to turn the radians of atan2 into degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;

// One corner of an upright divider: the side letter that its fittings are filed under, then the
// control ids that belong to it. Small letters are upper corners and capitals lower ones; l and L
// are left, r and R right.
struct Corner {
    char side;
    int z, square, mitre, button, text;
};
// Index = termination kind - 1 = division entry - 1.
constexpr Corner kCorners[Tab::kCornerCount] = {
    {'l', Tab::kZUpperLeft, Tab::kUpperLeft, Tab::kUpperLeftMitre, Tab::kConnectorsUpperLeft, Tab::kTextUpperLeft},
    {'L', Tab::kZLowerLeft, Tab::kLowerLeft, Tab::kLowerLeftMitre, Tab::kConnectorsLowerLeft, Tab::kTextLowerLeft},
    {'r', Tab::kZUpperRight, Tab::kUpperRight, Tab::kUpperRightMitre, Tab::kConnectorsUpperRight,
     Tab::kTextUpperRight},
    {'R', Tab::kZLowerRight, Tab::kLowerRight, Tab::kLowerRightMitre, Tab::kConnectorsLowerRight,
     Tab::kTextLowerRight},
};

// Finds the index in kCorners for a side letter, with case: 'L' gives 1, 'r' gives 2. Any other
// letter gives -1, so the result must be tested before it is used as an index.
int CornerOf(char side)
{
    for (int i = 0; i < Tab::kCornerCount; ++i)
        if (kCorners[i].side == side)
            return i;
    return -1;
}

// Ties a show switch to its check box and to the layer bit that GetLayers adds while the switch is
// on.
struct SwitchControl {
    Tab::Switch which;
    int control;
    int32_t layer;
};
constexpr SwitchControl kSwitches[] = {
    {Tab::kSwitchConnectors, Tab::kShowConnectors, kLayerConnectors},
    {Tab::kSwitchHinges, Tab::kShowHinges, 0x8000},
    {Tab::kSwitchRunners, Tab::kShowRunners, 0x10000},
    {Tab::kSwitchClothesRails, Tab::kShowClothesRails, 0x4000},
    {Tab::kSwitchHandles, Tab::kShowHandles, 16},
    {Tab::kSwitchClips, Tab::kShowClips, kLayerBlindFrontClips},
};
// The layers the page always draws: side thicknesses, the highlights, front outlines.
constexpr int32_t kBaseLayers = 4296;

struct Help {
    int control, text;
};
constexpr Help kHelp[] = {
    {Tab::kHasClothesRail, 3184}, {Tab::kChooseClothesRail, 3183}, {Tab::kConnectorsUpperLeft, 3193},
    {Tab::kConnectorsLowerLeft, 3193}, {Tab::kConnectorsUpperRight, 3193}, {Tab::kConnectorsLowerRight, 3193},
    {Tab::kShelfSupports, 3193}, {Tab::kLeftButton, 3193}, {Tab::kShowHinges, 3185}, {Tab::kShowRunners, 3185},
    {Tab::kShowConnectors, 3185}, {Tab::kShowClothesRails, 3185}, {Tab::kShowHandles, 3185}, {Tab::kCopy, 3109},
};
constexpr int kHelpDefault = 1400;

// The carcass or a node as the board a divider's end meets.
struct Partner {
    double front = 0, back = 0, thickness = 0;
};

// The allowance is left out for mode 2: a kind value of 10 with an allowance of 8 gives a back of
// 18, but 10 in mode 2.
Partner NodeAsPartner(const FrontNode& node, double allowance)
{
    return {node.GetFittingOffset(nullptr, nullptr), node.GetKindValue() + (node.GetMode() == 2 ? 0 : allowance),
            node.GetThickness()};
}

// A result of 0 means there is no icon for the letter; UpdateControls then leaves the button with
// the icon it has.
int RunnerIcon(char letter)
{
    switch (letter) {
    case 'U': return kIconRunnerU;
    case 'S': return kIconRunnerS;
    case 'N': return kIconRunnerN;
    case 'Z': return kIconRunnerZ;
    default: return 0;
    }
}

}  // namespace

FittingsCornerPictureItem::FittingsCornerPictureItem(CFELWBeschlaegeTab* page, int32_t pictureId, int corner, bool mitre)
    : PictureDialogTabItem(page, pictureId), fPage(page), fCorner(corner), fMitre(mitre)
{
}

// The square and the mitre picture of a corner carry the same corner index, so a click on either
// switches the same face.
void FittingsCornerPictureItem::OnClick() { fPage->ToggleCornerPosition(fCorner); }

// ---------------------------------------------------------------------------------------------
// Set-up

CFELWBeschlaegeTab::CFELWBeschlaegeTab(CTabbedDialog* owner) : CFELWDialogTab(kTemplate, owner)
{
    // List() chooses by fUnit, so fUnit needs its value before the two helpers are made.
    fLeftEnd = std::make_unique<FrontaufteilungsBeschlaegeHelper>(List(), this, fUnit, 'l');
    fLeftEnd->SetControls(kLeftZ, kLeftText, kLeftButton, kLeftPicture);
    fRightEnd = std::make_unique<FrontaufteilungsBeschlaegeHelper>(List(), this, fUnit, 'r');
    fRightEnd->SetControls(kRightZ, kRightText, kRightButton, kRightPicture);

    BeginMessageMap();
    OnCommandId(kHasClothesRail, ui::BN_CLICKED, [this] { OnClothesRailToggled(); });
    OnCommandId(kChooseClothesRail, ui::BN_CLICKED, [this] { OnChooseClothesRail(); });
    OnCommandId(kHinges1, ui::BN_CLICKED, [this] { OnDoorFittings(1); });
    // The runner button shares the handler of the first hinge button; OnDoorFittings tells a door
    // from a drawer by the node itself.
    OnCommandId(kRunner, ui::BN_CLICKED, [this] { OnDoorFittings(1); });
    OnCommandId(kHinges2, ui::BN_CLICKED, [this] { OnDoorFittings(2); });
    OnCommandId(kPositions1, ui::EN_KILLFOCUS, [this] { OnHingePositionsChanged(1); });
    OnCommandId(kPositions2, ui::EN_KILLFOCUS, [this] { OnHingePositionsChanged(2); });
    for (const Corner& c : kCorners) {
        // The handler runs long after this loop has ended, so it captures its own copy of the
        // letter.
        const char side = c.side;
        OnCommandId(c.button, ui::BN_CLICKED, [this, side] { OnCornerConnectors(side); });
    }
    OnCommandId(kShelfSupports, ui::BN_CLICKED, [this] { OnShelfSupports(); });
    OnCommandId(kLeftButton, ui::BN_CLICKED, [this] { OnEndConnectors('l'); });
    OnCommandId(kRightButton, ui::BN_CLICKED, [this] { OnEndConnectors('r'); });
    OnCommandId(kCopy, ui::BN_CLICKED, [this] { CopyFittingsToLikeDividers(); });
    for (const SwitchControl& s : kSwitches) {
        const Switch which = s.which;
        OnCommandId(s.control, ui::BN_CLICKED, [this, which] { OnSwitchChanged(which); });
    }
}

// Defined here because destroying fLeftEnd and fRightEnd needs the complete helper type, which
// this file includes.
CFELWBeschlaegeTab::~CFELWBeschlaegeTab() = default;

// Returns a reference, so what the page changes through it is changed in the unit's own list.
// Without a unit or its fittings the page's spare list stands in, and callers need no null test.
FittingList& CFELWBeschlaegeTab::List()
{
    return fUnit && fUnit->GetFittings() ? fUnit->GetFittings()->GetList() : fSpareList;
}

bool CFELWBeschlaegeTab::InitDialog()
{
    SetItemTextById(kStrFittings, kShelfSupports);
    SetItemTextById(kStrConnectorsButton, kLeftButton);
    SetItemTextById(kStrShow, kShowLabel);
    SetItemTextById(kStrConnectors, kShowConnectors);
    SetItemTextById(kStrHinges, kShowHinges);
    SetItemTextById(kStrSliders, kShowRunners);
    SetItemTextById(kStrClothesRails, kShowClothesRails);
    SetItemTextById(kStrHandles, kShowHandles);
    SetItemTextById(kStrOffsetDoorEdges, kOffsetLabel1);
    SetItemTextById(kStrOffsetDoorEdges, kOffsetLabel2);
    // The filling-clip box keeps its template text: its string number names another text in the table.

    SetHelpTextItem(-1, kHelpDefault);
    for (const Help& h : kHelp)
        AddHelpItem(h.control, h.text);

    // This list holds bare pointers to items that are also handed to AddPictureItem. It is emptied
    // first so that a repeated set-up does not leave the earlier pointers beside the new ones.
    fCornerItems.clear();
    for (bool mitre : {false, true})
        for (int corner : {0, 2, 1, 3}) {
            // The order is upper left, upper right, lower left, lower right: first the four square
            // pictures, then the four mitred ones.
            auto* item = new FittingsCornerPictureItem(
                this, mitre ? kCorners[corner].mitre : kCorners[corner].square, corner, mitre);
            AddPictureItem(item);
            fCornerItems.push_back(item);
        }
    // The shifts are relative to where an item stands, so a second run would push the pictures
    // further away; the flag lets them happen once.
    if (fFirstLayout) {
        // The pictures sit a pixel or two off their places in the template.
        MoveItemBy(kUpperLeftMitre, 2, 0);
        MoveItemBy(kLowerLeft, 1, 0);
        MoveItemBy(kUpperRightMitre, 1, 1);
        MoveItemBy(kUpperRight, 1, 0);
        MoveItemBy(kLowerRight, -1, 1);
        fFirstLayout = false;
    }
    fLeftEnd->CreatePictureItem();
    fRightEnd->CreatePictureItem();

    AttachIconButton(fRailButton, kChooseClothesRail, kIconClothesRail);
    AttachIconButton(fShelfButton, kShelfSupports, kIconShelf);
    AttachIconButton(fHingeButton1, kHinges1, kIconHinges1);
    AttachIconButton(fHingeButton2, kHinges2, kIconHinges2);
    AttachIconButton(fRunnerButton, kRunner, kIconRunnerS);
    AttachIconButton(fMarkButton1, kPositionsMark1, kIconMark);
    AttachIconButton(fMarkButton2, kPositionsMark2, kIconMark);
    for (int i = 0; i < kCornerCount; ++i)
        AttachIconButton(fCornerButtons[i], kCorners[i].button, kIconConnectors);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Selection

void CFELWBeschlaegeTab::SetNode(FrontNode* node, int zone)
{
    CFELWDialogTab::SetNode(node, zone);
    OnNodeShown();
    // Must be set before UpdateControls, which picks the visible controls by the mode.
    fMode = Mode::Segment;
    // Selecting a segment turns its clothes-rail layer on if it was off. Flag, check box and
    // editor layers have to change together, or the next ShowValues would contradict the drawing.
    // When the layer is already on, the redraw is saved.
    if (!fShow[kSwitchClothesRails]) {
        fShow[kSwitchClothesRails] = true;
        SetCheck(kShowClothesRails, true);
        ApplySwitches();
    }
    UpdateControls();
}

// Selects a divider by way of SetNode, which leaves the page in segment mode with the controls set
// for it. The mode therefore has to be changed after that call, and the controls updated a second
// time. As a side effect the clothes-rail layer is switched on here too.
void CFELWBeschlaegeTab::SetElement(FrontNode* node)
{
    SetNode(node, -1);
    fMode = Mode::Divider;
    if (!fShow[kSwitchConnectors]) {
        fShow[kSwitchConnectors] = true;
        SetCheck(kShowConnectors, true);
        ApplySwitches();
    }
    UpdateControls();
}

void CFELWBeschlaegeTab::NodeChanged(FrontNode* node)
{
    CFELWDialogTab::NodeChanged(node);
    OnNodeShown();
}

void CFELWBeschlaegeTab::OnNodeShown()
{
    RedrawItem(kLeftPicture, true);
    RedrawItem(kShelfPicture, true);
}

// Replaces fNode by the node that now carries its id, so a rebuilt tree does not leave the page on
// an old object. The old node must still exist on entry, since its id is read; if the id is not
// found, the old pointer stays.
void CFELWBeschlaegeTab::ReloadNode()
{
    if (!fNode)
        return;
    FrontNode* root = GetRootNode();
    if (FrontNode* again = root ? FindFrontNodeById(root, fNode->GetId()) : nullptr)
        fNode = again;
    // With an editor the change is announced through it; without one the page can only show the
    // node again itself.
    if (fEditor)
        fEditor->NodeChanged(fNode);
    else
        ShowNode();
}

// ---------------------------------------------------------------------------------------------
// Values

int32_t CFELWBeschlaegeTab::LeafId(int door) const
{
    if (!fNode)
        return -1;
    // The second leaf of a pair has no node of its own: its hinges are filed under the node's id
    // plus a fixed offset.
    return door == 2 ? fNode->GetId() + kSecondLeafIdOffset : fNode->GetId();
}

int32_t CFELWBeschlaegeTab::Termination(char side) const
{
    const int corner = CornerOf(side);
    // A letter that is no corner gives 5 instead of reading outside the array.
    return corner < 0 ? 5 : fTerminations[corner];
}

// Fills the page fields only; the controls stay as they are until ShowValues runs. A null node
// leaves the values of the node before it in place.
void CFELWBeschlaegeTab::LoadNode(FrontNode* node)
{
    if (!node)
        return;
    fHasClothesRail = List().FindClothesRail(node->GetId()) != nullptr;
    fTerminations[0] = node->GetAbschlussKind1();
    fTerminations[1] = node->GetAbschlussKind2();
    fTerminations[2] = node->GetAbschlussKind3();
    fTerminations[3] = node->GetAbschlussKind4();
    fLowerAngle = fUpperAngle = 0;
    // A negative id for the upper neighbour means that the divider ends at the carcass and not at
    // another board, the same test that RunConnectorDialog makes. Only there does the slope of the
    // outline's edge matter for the upper joint; otherwise the angle stays 0.
    if (fUnit && fUnit->GetRotationMode() == 1 && node->GetSideNeighbour3() < 0) {
        Extended2DPoly outline = node->GetOutline();
        const EdgeLine3D top = outline.ComputeBodyEdge0();
        if (top.GetPointCount() >= 2) {
            const WorldPt a = top.GetPointXY(0), b = top.GetPointXY(1);
            const double dx = b.x - a.x, dy = b.y - a.y;
            // The sign tells rising from falling: dx 100 with dy 100 gives 45 degrees, dx 100 with
            // dy -100 gives -45. Two equal points have no direction and give 0.
            fUpperAngle = dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) * kDegreesPerRadian;
        }
    }
    // An unset measure is taken in the middle of the board; an unset face is the top, the left or the right.
    const double half = node->GetThickness() / 2;
    auto unset = [](int32_t code) { return code == 'x' || code == 0; };
    for (FrontaufteilungsBeschlaegeHelper* end : {fLeftEnd.get(), fRightEnd.get()}) {
        // The two ends use division entries 1 and 2, the same ones as the two left corners. Both
        // readings are loaded here; ApplyToNode decides by the kind of node which of them is
        // written.
        const int entry = end == fLeftEnd.get() ? 1 : 2;
        const double value = node->GetDivisionValue(entry);
        const int32_t code = node->GetDivisionCode(entry);
        // Zero counts as not set: a board 19 thick with nothing stored shows 9.5, and a stored 0
        // cannot be told apart from that.
        end->SetValue(value == 0 ? half : value);
        end->SetMeasuringSide(unset(code) ? 'u' : char(code));
    }
    for (int i = 0; i < kCornerCount; ++i) {
        fZ[i] = node->GetDivisionValue(i + 1);
        if (fZ[i] == 0)
            fZ[i] = half;
        fCodes[i] = node->GetDivisionCode(i + 1);
        if (unset(fCodes[i]))
            fCodes[i] = i < 2 ? 'l' : 'r';
    }
}

void CFELWBeschlaegeTab::ShowValues()
{
    // Held while the fields are filled, so that handlers which ask IsUpdating, such as
    // OnHingePositionsChanged, do not take the page's own writes for typing.
    UpdatingGuard guard(this);
    SetCheck(kHasClothesRail, fHasClothesRail);
    // The text for "no rail" goes in first and is replaced only when the list holds a rail for
    // this node, so nothing remains from the previous node.
    SetItemTextById(kStrNoClothesRail, kRailArticle);
    SetItemText(kRailDescription, TXString());
    if (fNode) {
        if (const FittingRecord* rail = List().FindClothesRail(fNode->GetId())) {
            SetItemText(kRailArticle, rail->GetArticleId());
            SetItemText(kRailDescription, rail->GetDescription());
        }
        for (FrontaufteilungsBeschlaegeHelper* end : {fLeftEnd.get(), fRightEnd.get()}) {
            end->WriteValue();
            end->RefreshDescription(fNode->GetId());
        }
        for (int i = 0; i < kCornerCount; ++i)
            ShowLength(*this, kCorners[i].z, fZ[i]);
        ShowCornerDescriptions();
        ShowDoorFittings(kList1, kPositions1, 1);
        ShowDoorFittings(kList2, kPositions2, 2);
        ShowShelfSupports();
    }
    for (const SwitchControl& s : kSwitches)
        SetCheck(s.control, fShow[s.which]);
}

void CFELWBeschlaegeTab::ShowCornerDescriptions()
{
    if (!fNode)
        return;
    for (const Corner& c : kCorners) {
        TXString text;
        // DescribeMatching wants a place for the connector's distance; it is ignored here and used
        // only in RunConnectorDialog.
        double reference = 0;
        List().DescribeMatching(text, kCodeFAUF, fNode->GetId(), c.side, reference);
        SetItemText(c.text, text);
    }
}

namespace {

// The text's lines without empty ones.
std::vector<std::string> Lines(const TXString& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : std::string(text.bytes())) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
    }
    // The last line may end without a line break and is added here. A text of "a", an empty line
    // and "b" gives two entries, a and b.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Puts line breaks between the lines and none at the end. No lines give an empty text, which
// ShowShelfSupports relies on for its second attempt.
std::string Joined(const std::vector<std::string>& lines, size_t most)
{
    std::string text;
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

void CFELWBeschlaegeTab::ShowShelfSupports()
{
    if (!fNode)
        return;
    TXString described;
    List().DescribeOthers(described, kCodeFAUF, fNode->GetId());
    TXString text(Joined(Lines(described), SIZE_MAX));
    // Fittings filed under the blank side are looked up only when the first description came out
    // empty, so the two are not mixed in one text.
    if (text.IsEmpty()) {
        double reference = 0;
        List().DescribeMatching(text, kCodeFAUF, fNode->GetId(), ' ', reference);
    }
    SetItemText(kShelfList, text);
}

// Lines a, b and c become a and b with "..." directly behind b. Empty lines do not count, so two
// lines with a gap between them stay without dots.
TXString CFELWBeschlaegeTab::CutToTwoLines(const TXString& text)
{
    const std::vector<std::string> lines = Lines(text);
    return TXString(Joined(lines, 2) + (lines.size() > 2 ? "..." : ""));
}

// The parameters text and edit are control ids, door is 1 or 2. The method first settles under
// which owner code and id the fittings are filed; a code still 0 after that means that there is
// nothing to list for this leaf. It reads fNode without a test, so the caller makes sure there is
// one.
void CFELWBeschlaegeTab::ShowDoorFittings(int text, int edit, int door)
{
    int32_t id = fNode->GetId();
    uint32_t code = 0;
    if (door == 1 && fNode->HasDoor())
        code = kCodeDOOR;
    if (door == 2 && fNode->HasDoor() && fNode->Door().GetState() > 1) {
        code = kCodeDOOR;
        id += kSecondLeafIdOffset;
    }
    // This does not depend on the door argument: for a segment with a drawer and no door both
    // calls list the runners. UpdateControls keeps the second list hidden then, because it shows
    // it only for a pair of leaves.
    if (fNode->HasDrawer())
        code = kCodeDRWZ;
    // The fields keep no text of the segment shown before: a blind front has no list, a leaf without
    // hinges no positions.
    SetItemText(edit, TXString());
    if (code == 0) {
        SetItemText(text, TXString());
        return;
    }
    TXString list;
    const FittingRecord* last = List().DescribeOthers(list, code, id);
    if (code == kCodeDOOR) {
        // The other branch gives the first button the drawer icon, so a door shown after a drawer
        // has to bring the hinge icon back.
        AttachIconButton(fHingeButton1, kHinges1, kIconHinges1);
        AttachIconButton(fHingeButton2, kHinges2, kIconHinges2);
        list = CutToTwoLines(list);
        if (last)
            SetItemText(edit, PositionsToDisplay(last->GetPositionsText()));
    } else {
        AttachIconButton(fHingeButton1, kHinges1, kIconDrawer);
    }
    SetItemText(text, list);
}

// The corner faces in fCodes are missing here because no field holds them: ToggleCornerPosition
// changes them directly.
void CFELWBeschlaegeTab::ReadControls()
{
    fHasClothesRail = GetCheck(kHasClothesRail) == 1;
    for (int i = 0; i < kCornerCount; ++i)
        fZ[i] = ReadLength(*this, kCorners[i].z);
    fLeftEnd->ReadValue();
    fRightEnd->ReadValue();
}

// Refreshes the page fields in every case, even when the node then turns out not to take any
// values.
void CFELWBeschlaegeTab::ApplyToNode()
{
    ReadControls();
    // Only a node that stands for a divider has corners to write.
    if (!fNode || !CanEditNode())
        return;
    for (int i = 0; i < kCornerCount; ++i) {
        fNode->SetDivisionValue(i + 1, fZ[i]);
        fNode->SetDivisionCode(i + 1, fCodes[i]);
    }
    // Entries 1 and 2 were just filled with the values of the left corners. For a board that has
    // ends instead of corners these are replaced by the values of the two ends, so this block has
    // to follow the loop.
    if (fNode->IsConstructionBottom() || (fNode->GetLFlag() && !fNode->IsMiddleSideWithLFlag())) {
        fNode->SetDivisionValue(1, fLeftEnd->GetValue());
        fNode->SetDivisionCode(1, fLeftEnd->GetMeasuringSide());
        fNode->SetDivisionValue(2, fRightEnd->GetValue());
        fNode->SetDivisionCode(2, fRightEnd->GetMeasuringSide());
    }
}

// ---------------------------------------------------------------------------------------------
// Enabling

bool CFELWBeschlaegeTab::HasUpperBoard() const { return !fNode || fNode->GetUpperBoardDimension() > 0; }
// Like its upper counterpart this is true without a node, so a caller that needs a real board has
// to test for the node as well.
bool CFELWBeschlaegeTab::HasLowerBoard() const { return !fNode || fNode->GetLowerBoardDimension() > 0; }

// A rail needs a suitable compartment and something to hold it; support from the top or from the
// sides is enough on its own.
bool CFELWBeschlaegeTab::CanTakeClothesRail() const
{
    if (!fNode)
        return false;
    return clothes_rails::IsRailCompartment(fNode) &&
           (clothes_rails::HasTopSupport(fUnit, fNode) || clothes_rails::HasSideSupport(fUnit, fNode));
}

// Walks the tree below the root with this node as the pattern. UpdateControls uses the answer to
// enable the copy button, so the walk is repeated at each update that has a node.
bool CFELWBeschlaegeTab::HasLikeDivider() const
{
    if (!fNode)
        return false;
    IdenticalNodesTraverser like(fNode->GetRoot(), fNode);
    like.TraverseBelowRoot();
    return like.Found();
}

void CFELWBeschlaegeTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // The rail's texts are shown or hidden by fHasClothesRail, so the check box is read before
    // anything else is decided.
    ReadControls();
    for (int id : {int(kShowLabel), int(kHinges1), int(kHinges2), int(kList1)})
        ShowItem(id, true);
    for (const SwitchControl& s : kSwitches)
        ShowItem(s.control, true);
    const bool node = fNode != nullptr;
    const bool segment = fMode == Mode::Segment;
    ShowItem(kHasClothesRail, node && segment);
    ShowItem(kChooseClothesRail, node && segment);
    ShowItem(kRailArticle, fHasClothesRail && segment);
    ShowItem(kRailDescription, fHasClothesRail && segment);

    // Each of the flags that follow starts from this one, directly or through another, so on a
    // segment they are all false and every control that depends on them is hidden.
    const bool divider = CanEditNode() && fMode == Mode::Divider;
    const bool stop = divider && fNode->GetLFlag();
    const bool shelf = divider && fNode->IsShelf();
    const bool bottom = divider && fNode->IsConstructionBottom();
    const bool middle = divider && fNode->IsMiddleSide();
    const bool paired = middle && fNode->IsPaired();
    for (int i = 0; i < kCornerCount; ++i)
        for (int id : {kCorners[i].button, kCorners[i].text, kCorners[i].z})
            ShowItem(id, i < 2 ? middle : paired);
    // The pictures draw only for the divider they show; on a segment they would lie over its hinge, runner
    // and clothes-rail controls.
    for (const Corner& c : kCorners)
        for (int picture : {c.square, c.mitre})
            ShowItem(picture, middle);
    ShowItem(kMiddleSidePicture, middle);
    ShowItem(kShelfPicture, shelf && !stop);

    const bool door = node && segment && fNode->HasDoor();
    // A door state above 1 stands for two leaves, here as in ShowDoorFittings and OnDoorFittings.
    // Only then is the second set of hinge controls shown.
    const bool pair = door && fNode->Door().GetState() > 1;
    ShowItem(kList1, node && segment && fNode->HasAnyElement());
    for (int id : {int(kHinges1), int(kPositions1), int(kOffsetLabel1), int(kPositionsMark1)})
        ShowItem(id, door);
    for (int id : {int(kHinges2), int(kPositions2), int(kOffsetLabel2), int(kPositionsMark2), int(kList2)})
        ShowItem(id, pair);
    // Positions are stored in a hinge or plate record. Without a hinge the leaf's field is locked,
    // as OnHingePositionsChanged would find no hinge to put the text in.
    if (node) {
        const bool hinges1 = List().FindHinge(LeafId(1)) != nullptr;
        const bool hinges2 = List().FindHinge(LeafId(2)) != nullptr;
        EnableItem(kPositions1, hinges1);
        EnableItem(kPositionsMark1, hinges1);
        EnableItem(kPositions2, hinges2);
        EnableItem(kPositionsMark2, hinges2);
    }
    // A blank stands for no runner, either because this is no drawer segment or because the list
    // has none for it. The letter is used again at the end to choose the button's icon.
    char runner = ' ';
    if (node && segment && fNode->HasDrawer())
        if (const FittingRecord* r = List().Find(kCodeDRWZ, fNode->GetId(), FittingList::kAnySide, FittingList::kAnyKind))
            runner = r->GetMountingLetter();
    ShowItem(kRunner, runner != ' ');

    ShowItem(kShelfSupports, shelf && !stop);
    ShowItem(kShelfList, shelf && !stop);
    // Excluding upright dividers keeps the end controls and the corner controls from being shown
    // together.
    const bool ends = (bottom || stop) && !middle;
    for (int id : {int(kLeftButton), int(kLeftText), int(kLeftZ)})
        ShowItem(id, ends);
    ShowItem(kCopy, divider);

    if (node) {
        if (segment) {
            // A segment with a drawer takes no rail, whatever its compartment offers. The chooser
            // button becomes usable only once the box is ticked.
            EnableItem(kHasClothesRail, !fNode->HasDrawer() && CanTakeClothesRail());
            EnableItem(kChooseClothesRail, fHasClothesRail && HasClothesRailPicker());
            EnableItem(kRailArticle, fHasClothesRail);
            EnableItem(kRailDescription, fHasClothesRail);
        }
        EnableItem(kCopy, HasLikeDivider() && List().HasCornerConnectors(fNode->GetId()));
        const bool l = fNode->GetLFlag();
        // Later tests replace earlier ones: a fixed shelf with the TR flag first gets the
        // fixed-shelf text and then the stretcher text. The L flag rules out every text but the
        // stop's. If 0 remains, the button keeps the caption it has.
        int16_t text = 0;
        if (fNode->IsMiddleSide() && !l)
            text = kStrCopyPartition;
        if (fNode->IsConstructionBottom() && !l)
            text = kStrCopyFixedShelf;
        if (fNode->IsShelf() && !l)
            text = kStrCopyShelf;
        if (l)
            text = kStrCopyStop;
        if (fNode->IsConstructionBottom() && fNode->GetTRFlag() && !l)
            text = kStrCopyStretcher;
        if (text)
            SetItemTextById(text, kCopy);
    }
    RedrawPictures();

    const bool upper = HasUpperBoard(), lower = HasLowerBoard();
    for (PictureItem* p : fCornerItems) {
        const int corner = static_cast<FittingsCornerPictureItem*>(p)->GetCorner();
        // A picture can be clicked only if its corner is shown, its termination leaves a choice of
        // face and the board on that end has a dimension above 0.
        const int32_t kind = fTerminations[corner];
        bool enable = false;
        switch (corner) {
        case 0: enable = middle && kind != 2 && kind != 3 && upper; break;
        case 1: enable = middle && kind != 2 && kind != 3 && lower; break;
        case 2: enable = paired && kind != 3 && upper; break;
        default: enable = paired && kind != 3 && lower; break;
        }
        EnablePictureItem(p, enable);
    }
    if (node) {
        const int32_t id = fNode->GetId();
        for (int i = 0; i < kCornerCount; ++i) {
            const bool board = kCorners[i].side == 'l' || kCorners[i].side == 'r' ? upper : lower;
            // The button also stays usable without a board as long as connectors are filed for the
            // corner, so that these can still be reached. The distance field needs the board.
            EnableItem(kCorners[i].button, board || List().HasMatching(kCodeFAUF, id, kCorners[i].side));
            EnableItem(kCorners[i].z, board);
        }
    }
    for (FrontaufteilungsBeschlaegeHelper* end : {fLeftEnd.get(), fRightEnd.get()}) {
        end->EnableControls(ends);
        for (int id : {end->GetValueId(), end->GetPictureControlId()})
            ShowItem(id, ends);
    }
    for (int id : {int(kRightButton), int(kRightText)})
        ShowItem(id, ends);
    if (const int icon = RunnerIcon(runner))
        AttachIconButton(fRunnerButton, kRunner, icon);
}

// Searches by control id; an id that belongs to no corner picture counts as not enabled.
bool CFELWBeschlaegeTab::IsPositionPictureEnabled(int pictureId) const
{
    for (const PictureItem* p : fCornerItems)
        if (p->GetControlId() == pictureId)
            return p->IsEnabled();
    return false;
}

void CFELWBeschlaegeTab::RedrawPictures()
{
    for (int id : {int(kUpperLeft), int(kUpperRight), int(kLowerLeft), int(kLowerRight), int(kMiddleSidePicture),
                   int(kUpperLeftMitre), int(kUpperRightMitre), int(kLowerLeftMitre), int(kLowerRightMitre)})
        RedrawItem(id, true);
}

// ---------------------------------------------------------------------------------------------
// Drawing

int CFELWBeschlaegeTab::CornerBitmap(int pictureId) const
{
    // Zero stands for no bitmap, and Draw then leaves the place empty. An id that is no corner
    // picture gives 0 as well.
    if (!fNode)
        return 0;
    using namespace middleside;
    // The kinds are passed as upper left, upper right, lower left, lower right, while
    // fTerminations runs down the left side first; hence index 2 before index 1.
    const Joints j{fTerminations[0], fTerminations[2], fTerminations[1], fTerminations[3], fNode->IsPaired()};
    const bool variant = fUnit && fUnit->HasPlinth();
    const bool hide = fNode->GetLFlag();
    switch (pictureId) {
    case kUpperLeft: return UpperLeftConnector(j, fCodes[0]);
    case kUpperLeftMitre: return UpperLeftMitreConnector(j, fCodes[0]);
    case kUpperRight: return UpperRightConnector(j, fCodes[2]);
    case kUpperRightMitre: return UpperRightMitreConnector(j, fCodes[2], hide);
    case kLowerLeft: return LowerLeftConnector(j, fCodes[1]);
    case kLowerLeftMitre: return LowerLeftMitreConnector(j, variant, fCodes[1]);
    case kLowerRight: return LowerRightConnector(j, fCodes[3]);
    case kLowerRightMitre: return LowerRightMitreConnector(j, variant, fCodes[3], hide);
    default: return 0;
    }
}

void CFELWBeschlaegeTab::Draw(CDC* dc)
{
    // The pictures belong to a divider, so in segment mode nothing is drawn, even though a node is
    // set.
    if (fMode != Mode::Divider || !fNode)
        return;
    const bool l = fNode->GetLFlag();
    if ((fNode->IsConstructionBottom() || l) && !fNode->IsMiddleSide()) {
        fLeftEnd->DrawPicture(dc, kAnchor, l);
        fRightEnd->DrawPicture(dc, kAnchor, l);
    }
    if (fNode->IsShelf() && !l)
        DrawTransparentBitmap(dc, kAnchor, kShelfPicture, kShelfBitmap);
    if (fNode->IsMiddleSide())
        for (const Corner& c : kCorners)
            for (int picture : {c.square, c.mitre})
                if (const int bitmap = CornerBitmap(picture))
                    DrawTransparentBitmap(dc, kAnchor, picture, bitmap);
}

FrontDrawStyle CFELWBeschlaegeTab::GetLayers() const
{
    // The base value is 4096 + 128 + 64 + 8. Each switch adds a bit of its own, so turning one off
    // leaves the other layers alone.
    FrontDrawStyle style(kBaseLayers);
    for (const SwitchControl& s : kSwitches)
        if (fShow[s.which])
            style.AddKinds(s.layer);
    return style;
}

// Expects a single layer at a time: the cases compare for equality, so a sum of several bits would
// end in the default with a pen of 1.
void CFELWBeschlaegeTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    // All three values are set anew first, so nothing of the style used for another layer carries
    // over.
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    switch (layer) {
    case 8: case 64: case 128:
        style.penWidth = 3;
        break;
    // 16384, 32768 and 65536 are the 0x4000, 0x8000 and 0x10000 of kSwitches, that is clothes
    // rails, hinges and runners, and 16 is the handles. The switchable fittings get the widest pen
    // so that they stand out from the base layers.
    case 16: case 8192: case 16384: case 32768: case 65536: case 1048576:
        style.penWidth = 5;
        break;
    case 4096:
        style.colourCode = 2;
        style.penWidth = 3;
        break;
    default: break;
    }
}

// The layers have to reach the editor before it redraws, or it would draw the previous choice.
// Without an editor the switches are only remembered.
void CFELWBeschlaegeTab::ApplySwitches()
{
    if (!fEditor)
        return;
    fEditor->ApplyPageLayers();
    fEditor->RedrawAll();
}

// Reads the state from the check box instead of flipping the flag, so a call without a click does
// no harm: OnEndConnectors uses one to have the connectors drawn again.
void CFELWBeschlaegeTab::OnSwitchChanged(Switch which)
{
    for (const SwitchControl& s : kSwitches)
        if (s.which == which)
            fShow[which] = GetCheck(s.control) == 1;
    ApplySwitches();
}

// ---------------------------------------------------------------------------------------------
// Segment fittings

void CFELWBeschlaegeTab::OnClothesRailToggled()
{
    StoreValues();
    // Clearing the box removes the node's rails from the list at once. Ticking it adds nothing
    // yet; it only lets UpdateControls enable the chooser.
    if (fNode && !fHasClothesRail) {
        fNode->RemoveClothesRails(List());
        if (fEditor)
            fEditor->NodeChanged(fNode);
    }
    UpdateControls();
}

void CFELWBeschlaegeTab::OnChooseClothesRail()
{
    if (!CanTakeClothesRail() || !HasClothesRailPicker())
        return;
    // The picker's answer is not looked at, so the page is refreshed after a cancel too.
    RunClothesRailPicker();
    ShowValues();
    ReloadNode();
}

void CFELWBeschlaegeTab::OnDoorFittings(int door)
{
    if (!fNode || !fUnit)
        return;
    FrontNode* node = fNode;
    const int32_t id = node->GetId(), second = id + kSecondLeafIdOffset;
    if (node->HasDoor()) {
        const bool pair = node->Door().GetState() > 1;
        // The hinges offered are those made for the face the leaf's plates stand on.
        const char side = pair ? (door == 2 ? 'r' : 'l') : node->Door().GetHingeSide();
        // For a pair the picker gets 3 for the left leaf and 4 for the right one, the same numbers
        // by which the edge offsets are compared below; a single door gets 0.
        RunHingePicker(pair ? (door == 2 ? 4 : 3) : 0, FrontAufteilungModel::HingePlateFaceAngle(*node, side));
        // The other leaf of a pair takes the same hinges when it has none and is hinged alike.
        const bool alike = node->GetHingeEdgeOffset(3, *fUnit) == node->GetHingeEdgeOffset(4, *fUnit);
        // The leaf just edited is the source. After door 2 with a node id of 7 the hinges go from
        // 7 plus the offset to 7; hinges that the other leaf already has are not touched.
        const int32_t from = door == 2 ? second : id, to = door == 2 ? id : second;
        if (pair && alike && !List().FindHinge(to))
            List().CopyDoorHinges(from, to, node);
    }
    // The runner button passes 1, so the drawer is handled only for that value.
    if (door == 1 && node->HasDrawer())
        RunRunnerPicker();
    ReloadNode();
}

void CFELWBeschlaegeTab::OnHingePositionsChanged(int door)
{
    if (!fNode || IsUpdating())
        return;
    // The reverse of the conversion that ShowDoorFittings makes, because the records keep the
    // positions in another form than the field shows.
    const TXString text = PositionsFromDisplay(GetItemText(door == 2 ? kPositions2 : kPositions1));
    // Typed positions without a hinge (or plate) of this leaf are dropped.
    for (int16_t kind : {int16_t(2), int16_t(9)})
        if (FittingRecord* r = List().Find(kCodeDOOR, LeafId(door), ' ', kind))
            r->SetPositionsText(text);
    if (fEditor)
        fEditor->NodeChanged(fNode);
}

bool CFELWBeschlaegeTab::RunHingePicker(int32_t leafCode, double angle)
{
    return RunHingeDialog(fUnit, fNode, leafCode, angle);
}

bool CFELWBeschlaegeTab::RunRunnerPicker()
{
    return PickDrawerRunner(fUnit, fNode, FrontNode::GetMaxDrawerBoxLength(fUnit, fNode));
}

// ---------------------------------------------------------------------------------------------
// Divider fittings

void CFELWBeschlaegeTab::ToggleCornerPosition(int corner)
{
    if (corner < 0 || corner >= kCornerCount)
        return;
    // LoadNode has replaced unset codes, so this switches between the two faces; any code other
    // than 'l' becomes 'l'. The change stays in the page until ApplyToNode writes it to the node.
    fCodes[corner] = fCodes[corner] == 'l' ? 'r' : 'l';
    RedrawItem(kCorners[corner].square, true);
    RedrawItem(kCorners[corner].mitre, true);
    FocusItem(kCorners[corner].z, true);
}

bool CFELWBeschlaegeTab::RunCornerConnectorPicker(VerbinderDialog& dialog) { return dialog.Run(); }

// Opens the connector dialog for one side of the divider, fed with the measures of the two boards
// that meet there, and afterwards takes over the distance that a newly chosen connector brings.
// The result says whether the dialog was confirmed; OnCornerConnectors passes connectors on to
// other corners only then. The editor is refreshed after a cancel as well.
bool CFELWBeschlaegeTab::RunConnectorDialog(char side)
{
    if (!fNode || !fUnit)
        return false;
    FrontNode* node = fNode;
    const int32_t id = node->GetId();
    // The dialog works with pointers to these views, and the connector view with a pointer to the
    // filter, so all of them have to live until the dialog has run. They are declared before it
    // and are therefore destroyed after it.
    VerbinderTabView connectors(fUnit, &List(), node, kCodeFAUF, side, kDivisionUsage, kDivisionJoint);
    DuebelTabView dowels(fUnit, &List(), node, kCodeFAUF, side, kDivisionUsage);
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(fUnit, &connectors, &dowels);

    const double allowance = fUnit->GetBackDepthAllowance();
    const Partner own = NodeAsPartner(*node, allowance);
    const bool lower = side == 'L' || side == 'R';
    // Neighbour 4 is the board below and neighbour 3 the one above; a negative id means that the
    // divider meets the carcass.
    const int32_t neighbour = lower ? node->GetSideNeighbour4() : node->GetSideNeighbour3();
    Partner partner;
    const FrontNode* board = neighbour >= 0 ? FindFrontNodeById(node->GetRoot(), neighbour) : nullptr;
    // An id that the tree does not hold is treated like no neighbour, and the carcass bottom or
    // top supplies the measures.
    if (board)
        partner = NodeAsPartner(*board, allowance);
    else if (lower)
        partner = {fUnit->GetBottomDistanceFront(), fUnit->GetBottomDistanceBackTotal(), fUnit->GetBottomBoardThickness()};
    else
        partner = {fUnit->GetTopDistanceFront(), fUnit->GetTopDistanceBackTotal(), fUnit->GetTopBoardThickness()};
    // The connectors are laid out along the divider board: distances kept for deeper boards count on it.
    dialog.SetJointLength(node->GetDividerDepth(*fUnit));
    dialog.SetFirstThickness(node->GetThickness());
    dialog.SetSecondThickness(partner.thickness);
    // A front of 20 for the divider and 5 for its partner gives a recess of 15. The result is
    // negative when the partner has the larger value.
    dialog.SetRecessFront(own.front - partner.front);
    dialog.SetRecessBack(own.back - partner.back);
    dialog.SetJointParameters(Termination(side), node->IsPaired(), lower ? fLowerAngle : fUpperAngle, kDivisionJoint);

    // Gives the order number of the connector on this side, or an empty text if there is none.
    // Comparing texts means that no record pointer has to survive the dialog, which may change the
    // list.
    auto firstConnector = [&] {
        const FittingRecord* r = List().Find(kCodeFAUF, id, side, 0);
        return r ? r->GetOrderNumber() : TXString();
    };
    const TXString before = firstConnector();
    const bool confirmed = RunCornerConnectorPicker(dialog);
    if (confirmed) {
        const int corner = CornerOf(side);
        // A side that is no corner falls back on the field of the left end.
        const int zEdit = corner < 0 ? int(kLeftZ) : kCorners[corner].z;
        double value = ReadLength(*this, zEdit);
        TXString text;
        double reference = kNoReference;
        List().DescribeMatching(text, kCodeFAUF, id, side, reference);
        // With 9.5 typed and a new connector that brings 8, the field shows 8. If the connector
        // brings no distance, or is the same one as before, 9.5 remains.
        if (reference != kNoReference)
            value = reference;
        // Only another connector brings its own distance; the same one keeps what was typed.
        if (firstConnector() != before)
            ShowLength(*this, zEdit, value);
        ReadControls();
        ApplyToNode();
    }
    if (fEditor) {
        fEditor->RedrawAll();
        fEditor->NodeChanged(node);
    }
    return confirmed;
}

void CFELWBeschlaegeTab::OnCornerConnectors(char side)
{
    if (RunConnectorDialog(side))
        PropagateCornerConnectors(side);
}

// Offers the connectors of one corner to the others: the left corners in any case, the right ones
// only for a paired divider, and each only where a board exists. The source corner is among the
// targets, which is harmless because CopyCornerConnectors refuses it, along with corners that are
// occupied or end differently.
void CFELWBeschlaegeTab::PropagateCornerConnectors(char side)
{
    if (!fNode)
        return;
    if (HasLowerBoard())
        CopyCornerConnectors(side, 'L');
    if (HasUpperBoard())
        CopyCornerConnectors(side, 'l');
    if (fNode->IsPaired()) {
        if (HasUpperBoard())
            CopyCornerConnectors(side, 'r');
        if (HasLowerBoard())
            CopyCornerConnectors(side, 'R');
    }
    ShowCornerDescriptions();
    // The copies have put their distances into the fields only; reading and applying them brings
    // them into the node.
    ReadControls();
    ApplyToNode();
}

// Connectors that the target corner already has are never replaced; it then keeps its distance as
// well.
void CFELWBeschlaegeTab::CopyCornerConnectors(char from, char to)
{
    if (!fNode || from == to || List().HasMatching(kCodeFAUF, fNode->GetId(), to))
        return;
    // "Divides plinth" joins like "divides".
    auto group = [this](char side) {
        const int32_t kind = Termination(side);
        return kind == 4 ? 1 : kind;
    };
    // Kinds 1 and 4 go together, any other kind only with itself: connectors of a corner of kind 4
    // are copied to one of kind 1, but not to one of kind 2.
    if (group(from) != group(to))
        return;
    // The wooden pins are checked against the carcass side, as the preferences pages do.
    List().CopyMatchingToSide(kCodeFAUF, fNode->GetId(), from, to, fUnit ? fUnit->GetLeftSideThickness() : 0, 0);
    const int a = CornerOf(from), b = CornerOf(to);
    // The distance travels with the connectors, from field to field, since the source field may
    // hold a value that has not been stored yet.
    if (a >= 0 && b >= 0)
        ShowLength(*this, kCorners[b].z, ReadLength(*this, kCorners[a].z));
}

void CFELWBeschlaegeTab::OnEndConnectors(char side)
{
    if (!fNode || !fUnit)
        return;
    const int32_t id = fNode->GetId();
    FrontaufteilungsBeschlaegeHelper& end = End(side);
    // Takes the typed distance into the helper before its dialog opens, so that GetValue further
    // down does not start from an older one.
    end.ReadValue();
    if (end.OpenConnectorDialogForNode(side, fNode) && fUnit->HasTopBoard()) {
        const char other = side == 'l' ? 'r' : 'l';
        // An end that has connectors keeps them and its distance; an empty one takes both from the
        // end just edited.
        if (!List().HasMatching(kCodeFAUF, id, other)) {
            List().CopyMatchingToSide(kCodeFAUF, id, side, other, fUnit->GetLeftSideThickness(), 0);
            // The value goes into the helper and into the field alike: ReadControls below reads
            // the field back into the helper and would otherwise bring the old value back.
            End(other).SetValue(end.GetValue());
            ShowLength(*this, End(other).GetValueId(), end.GetValue());
        }
    }
    fLeftEnd->RefreshDescription(id);
    fRightEnd->RefreshDescription(id);
    ReadControls();
    OnSwitchChanged(kSwitchConnectors);
}

bool CFELWBeschlaegeTab::RunClothesRailPicker()
{
    SchrankRohrDialog dialog(fUnit, kCodeFAUF, fNode, kDivisionUsage);
    return dialog.Run();
}

// Reads the board's thickness from fNode without a test, so the caller has to make sure that a
// node is set, as OnShelfSupports does.
bool CFELWBeschlaegeTab::RunShelfSupportPicker()
{
    FachbodenTraegerDialog dialog(fUnit, kCodeFAUF, fNode, -1);
    dialog.SetFittingList(&List());
    dialog.SetBoardThickness(fNode->GetThickness());
    return dialog.Run();
}

void CFELWBeschlaegeTab::OnShelfSupports()
{
    if (!fNode || !fUnit)
        return;
    RunShelfSupportPicker();
    if (fEditor)
        fEditor->RedrawAll();
    ReloadNode();
}

// Carries this divider's fittings over to the dividers that count as like it. What is carried
// depends on the board: connectors and dowels for partitions, fixed shelves and stops, shelf
// supports for the rest.
void CFELWBeschlaegeTab::CopyFittingsToLikeDividers()
{
    if (!fNode)
        return;
    // The copying starts from the node and the list and not from the controls, so typed distances
    // have to be stored first.
    ApplyToNode();
    NurVerbinderUndDuebelFilter joints;
    NurFBTraegerFilter studs;
    const bool connectors = fNode->IsMiddleSide() || fNode->IsConstructionBottom() || fNode->GetLFlag();
    // The two filters are different types, so one of them is cast to the common base; without that
    // the conditional expression would not compile.
    const BeschlagFilter* filter = connectors ? static_cast<const BeschlagFilter*>(&joints) : &studs;
    BeschlaegeCopyTraverser(fNode->GetRoot(), fNode, List(), filter).TraverseBelowRoot();
    if (fEditor)
        fEditor->RedrawAll();
}
