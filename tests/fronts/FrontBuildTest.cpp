// The fronts of a unit's front division on the headless drawing: doors, leaves, double fronts, blind
// fronts and drawers with their boxes and slides, where they stand and what the nodes keep of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "PlanOutlines.h"
#include "core/files/CADResourceList.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/builders/FrontLockPlacer.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

struct Part {
    int16_t type;
    WorldCube cube;
    CuttingListInfo record;
    int depth;  // groups above it inside the cabinet
    double Width() const { return cube.maxX - cube.minX; }
    double Depth() const { return cube.maxY - cube.minY; }
    double Height() const { return cube.maxZ - cube.minZ; }
};

bool RecordOf(MCObjectHandle group, CuttingListInfo& record)
{
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m)) {
        DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
        if (r.IsValid()) {
            record.ReadFromObject(r);
            return true;
        }
    }
    return false;
}

// Every board part below the container, depth first.
void CollectParts(MCObjectHandle container, std::vector<Part>& out, int depth = 0)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) != 11)
            continue;
        Part p{-1, WorldCube(), CuttingListInfo(), depth};
        if (RecordOf(m, p.record)) {
            p.type = p.record.GetPartType();
            Doc().Get3DBounds(m, p.cube);
            out.push_back(p);
        } else {
            CollectParts(m, out, depth + 1);
        }
    }
}

std::vector<Part> OfType(const std::vector<Part>& parts, int16_t type)
{
    std::vector<Part> out;
    for (const Part& p : parts)
        if (p.type == type)
            out.push_back(p);
    return out;
}

// The parts ordered from the left.
std::vector<Part> LeftToRight(std::vector<Part> parts)
{
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
    return parts;
}

void SetDoor(FrontElement& e, char type, char hinge, double gap = 2, double middle = 3)
{
    e.SetState(1);
    e.SetTypeCode(type);
    e.SetHingeSide(hinge);
    e.SetThickness(19);
    e.SetGapsAll(gap, gap, gap, gap, middle);
}

class FrontBuildTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    }
    // The tree written as the unit's front code, then built into a new cabinet object; the laid-out tree
    // stays in the model.
    uint8_t Build(FrontNode* root, bool noPullOut = false)
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        return Rebuild(noPullOut);
    }
    uint8_t Rebuild(bool noPullOut = false)
    {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Model()->FreeTree();
        Extended2DPoly copy = outline;
        copy.SetSize3D(width, 720, depth);
        CADObjectGroup container(cabinet.GetHandle());
        return Model()->BuildFrontParts(unit.get(), &copy, &container, false, noPullOut);
    }
    // A new cabinet object as the part group of direct calls of the builders.
    void NewContainer()
    {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        container = std::make_unique<CADObjectGroup>(cabinet.GetHandle());
        Model()->SetPartGroup(container.get());
    }
    // The laid-out tree, as changed, written back and built again.
    uint8_t BuildAgain(bool noPullOut = false)
    {
        std::unique_ptr<FrontNode> tree = Model()->ReleaseRootNode();
        return Build(tree.get(), noPullOut);
    }
    std::vector<Part> Parts() const
    {
        std::vector<Part> out;
        CollectParts(cabinet.GetHandle(), out);
        return out;
    }
    // A door 600 x 720 hinged right, its handle the strip "Strip" (HP-2500, its record 2000 long).
    FrontNode* StripDoor();
    // A root with one leaf of the given size text per entry, stacked bottom to top.
    FrontNode* Stack(std::initializer_list<const char*> sizes)
    {
        FrontNode* root = MakeRoot(width, 720, 'H');
        for (const char* s : sizes)
            root->AddChild(s, Model());
        return root;
    }
    // The laid-out node: the root for -1, else the child of that index.
    FrontNode* LaidOut(int index)
    {
        if (index < 0)
            return Model()->GetRootNode();
        FrontNode* n = Model()->GetRootNode()->GetFirstChild();
        for (int i = 0; n && i < index; ++i)
            n = n->GetNextSibling();
        return n;
    }

    void TearDown() override
    {
        Model()->SetPartGroup(nullptr);
        FrontTreeFixture::TearDown();
    }

    // The unit and the outline it is sized by at another width and depth (height 720).
    void Resize(double w, double d)
    {
        width = w;
        depth = d;
        outline.SetRectangle(w, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, w, 720, d);
        outline.ComputeEdgeNormals();
    }

    Extended2DPoly outline;
    double width = 600, depth = 560;
    CADObject cabinet;
    std::unique_ptr<CADObjectGroup> container;

    // The slides of a drawer on the given runner that stores no slide height, with a catalogue runner of
    // that height (none for 0).
    std::vector<Part> SlidesWithoutAStoredHeight(char runner, double catalogue)
    {
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), 'a', 'r');
        d->SetDrawerSideCount(3);
        d->SetSFLetter(runner);
        d->SetSFValue(1, 0);
        d->SetSFValue(2, 12.5);
        d->SetSFValue(3, 2);
        d->SetSFValue(4, 10);
        d->SetSFValue(5, 400);
        d->SetSBValue(5, 8);
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        Fittings().Clear();
        Build(root);
        if (catalogue > 0) {
            FittingRecord record = Record(kCodeDRWZ, LaidOut(0)->GetId(), ' ', 1);
            record.SetD2(catalogue);  // the runner's height
            Fittings().Add(record);
            BuildAgain();
        }
        return OfType(Parts(), 18);
    }
};

TEST_F(FrontBuildTest, ADoorStandsInFrontOfTheCarcassInsideItsGapsAndKeepsItsResultsInSlot0)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    EXPECT_EQ(0, Build(root));
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(598, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(-19, doors[0].cube.minY, 1e-6) << "an overlay door lies before the carcass";
    EXPECT_NEAR(0, doors[0].cube.maxY, 1e-6);
    EXPECT_NEAR(716, doors[0].Height(), 1e-6);
    FrontNode* node = LaidOut(-1);
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 0));
    EXPECT_EQ(nullptr, node->GetObjectHandle(kFrontHandleGroup, 1));
    node->GetBody(4).UpdateBounds();
    EXPECT_NEAR(596, node->GetBody(4).GetExtentX(), 1e-6) << "the front body is kept";
    EXPECT_NEAR(598, node->GetPoint(0).x, 1e-6) << "hinged on the right";

    // Inset, its front flush with the carcass; the gaps now count from inside the carcass boards.
    SetDoor(LaidOut(-1)->GetDoor(), 'z', 'r');
    BuildAgain();
    const std::vector<Part> inset = OfType(Parts(), 3);
    ASSERT_EQ(1u, inset.size());
    EXPECT_NEAR(0, inset[0].cube.minY, 1e-6);
    EXPECT_NEAR(19 + 2, inset[0].cube.minZ, 1e-6) << "above the bottom board";
}

TEST_F(FrontBuildTest, AnOpenDoorTurnsAboutItsHingeAndTheLayoutAnswersOpen)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    root->GetDoor().SetOpeningAngle1(90);
    EXPECT_EQ(1, Build(root));
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(19, doors[0].Width(), 1e-6) << "turned square to the carcass";
    EXPECT_NEAR(596, doors[0].Depth(), 1e-6);
    EXPECT_NEAR(2, doors[0].cube.maxX, 1e-6) << "about its back left edge";
    EXPECT_NEAR(-596, doors[0].cube.minY, 1e-6) << "towards the room";
}

TEST_F(FrontBuildTest, ASlidingDoorMovesAlongItsBottomEdgeWithoutTurning)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 's', 'l');
    root->GetDoor().SetOpeningAngle1(50);
    Build(root);
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(1u, doors.size());
    EXPECT_NEAR(19, doors[0].Depth(), 1e-6);
    EXPECT_NEAR(2 + 596 / 2.0, doors[0].cube.minX, 1e-6) << "half its width along";
    EXPECT_NEAR(0, LaidOut(-1)->GetModelValue(0), 1e-12) << "no opening angle";
}

TEST_F(FrontBuildTest, ADoubleDoorSplitsAtTheMiddleWithHalfTheMiddleGapAndTheRightLeafInSlot1)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetState(2);
    Build(root);
    const std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(2u, doors.size());
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(298.5, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5, doors[1].cube.minX, 1e-6);
    EXPECT_NEAR(598, doors[1].cube.maxX, 1e-6);
    FrontNode* node = LaidOut(-1);
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 0));
    EXPECT_NE(nullptr, node->GetObjectHandle(kFrontHandleGroup, 1));
    EXPECT_NEAR(2, node->GetPoint(0).x, 1e-6) << "left leaf hinged left";
    EXPECT_NEAR(598, node->GetPoint(1).x, 1e-6) << "right leaf hinged right";
    node->GetBody(5).UpdateBounds();
    EXPECT_NEAR(301.5, node->GetBody(5).GetMinX(), 1e-6) << "the right leaf's body";
    EXPECT_EQ('r', node->Door().GetHingeSide()) << "the element keeps its own hinge";
    EXPECT_EQ(0, node->GetId() / kSecondLeafIdOffset) << "and the node its id";

    // A handle strip in the middle widens the middle gap by twice its width.
    node->GetDoor().SetHandleRailFlag(true);
    node->GetDoor().SetHandleRailPosition(10);
    node->GetDoor().SetHandleRotation(2, 20);
    NewContainer();
    EXPECT_FALSE(Model()->LayoutDoubleFront(node, false));
    const std::vector<Part> strip = OfType(Parts(), 3);
    ASSERT_EQ(2u, strip.size());
    EXPECT_NEAR(298.5 - 20, strip[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5 + 20, strip[1].cube.minX, 1e-6);

    // In the corner position the right leaf starts the panel's diagonal beyond the middle.
    node->GetDoor().SetHandleRailFlag(false);
    Model()->SetCornerFlag(true);
    NewContainer();
    Model()->LayoutDoubleFront(node, false);
    const std::vector<Part> corner = OfType(Parts(), 3);
    ASSERT_EQ(2u, corner.size());
    EXPECT_NEAR(298.5 - 0.001, corner[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5 + 19 / 1.414213, corner[1].cube.minX, 1e-6);
}

// A double door in an opening whose right side slants in towards the top (600 at the bottom, 500 at the
// top): the leaves meet at a plumb joint at the middle, the left leaf square, the right one keeping the
// slant; without the cut the left leaf's middle edge would follow the slanted side.
TEST_F(FrontBuildTest, ADoubleDoorsLeavesAreCutPlumbAtTheMiddleOfASlantedOpening)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    Extended2DPoly o;
    o.SetKind(1);
    const WorldPt p[4] = {{0, 0}, {0, 720}, {500, 720}, {600, 0}};
    const int32_t codes[4] = {kSideLeft, kSideTop, kSideRight, kSideBottom};
    for (int i = 0; i < 4; ++i)
        o.AppendEdge(p[i], p[(i + 1) % 4], codes[i]);
    o.SetXRange(0, 600);
    o.SetYRange(0, 720);
    o.SetZRange(0, 560);
    o.OrderEdges();
    o.ComputeEdgeNormals();
    o.Normalize(true);
    root->SetOutline(o);
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetState(2);
    NewContainer();
    Model()->LayoutDoubleFront(root, false);
    const std::vector<Part> doors = LeftToRight(OfType(Parts(), 3));
    ASSERT_EQ(2u, doors.size());
    // The middle of the opening at its widest (0 + 2 and 600 - 2), half the middle gap 3 each side.
    EXPECT_NEAR(2, doors[0].cube.minX, 1e-6);
    EXPECT_NEAR(298.5, doors[0].cube.maxX, 1e-6);
    EXPECT_NEAR(301.5, doors[1].cube.minX, 1e-6);
    // The right leaf's lower corner: the slanted side 2 in, at the bottom gap's height.
    EXPECT_NEAR(600 - 2 * 100.0 / 720 - 2 * std::hypot(100, 720) / 720, doors[1].cube.maxX, 1e-6);
    // The node keeps its whole outline.
    EXPECT_NEAR(600, root->GetOutline().GetPointsMaxX(), 1e-6);
}

TEST_F(FrontBuildTest, DoorLeavesShareTheOpeningAndEverySecondLeafIsMirrored)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'b', 'l');
    door.SetSecondCode(3);
    Build(root);
    const std::vector<Part> leaves = OfType(Parts(), 3);
    ASSERT_EQ(3u, leaves.size());
    const double w = (600 - 4 - 6) / 3.0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(w, leaves[i].Width(), 1e-6) << i;
        EXPECT_NEAR(2 + i * (w + 3), leaves[i].cube.minX, 1e-6) << i;
    }
    // Folding leaves shift by w / 1.3 against plain ones.
    FrontNode* node = LaidOut(-1);
    node->GetDoor().SetOpeningAngle1(90);
    node->GetDoor().SetSecondCode(2);
    BuildAgain();
    const std::vector<Part> plain = OfType(Parts(), 3);
    LaidOut(-1)->GetDoor().SetTypeCode('d');
    BuildAgain();
    const std::vector<Part> folding = OfType(Parts(), 3);
    ASSERT_EQ(2u, plain.size());
    ASSERT_EQ(2u, folding.size());
    const double leaf = (600 - 4 - 3) / 2.0;
    EXPECT_NEAR(leaf / 1.3, folding[0].cube.minX - plain[0].cube.minX, 1e-6) << "a folding door shifts by w / 1.3";

    // No leaf at all: nothing is built and nothing divided.
    FrontNode* again = LaidOut(-1);
    again->GetDoor().SetSecondCode(0);
    EXPECT_FALSE(Model()->LayoutDoorLeaves(again, false, 0));
    again->GetDoor().SetSecondCode(-2);
    EXPECT_FALSE(Model()->LayoutDoorLeaves(again, false, 0));
}

// A door of three leaves shares its opening by whichever side it is hinged: each leaf a third of the
// opening less the outer gaps and the two middle gaps, the middle gap between neighbours, side by side for a
// hinge on the left or right and stacked for one on the top or bottom.
TEST_F(FrontBuildTest, DoorLeavesAreLaidOutSideBySideOrStackedByTheirHinge)
{
    struct Case {
        char hinge;
        bool stacked;
    };
    for (const Case& c : {Case{'l', false}, Case{'r', false}, Case{'u', true}, Case{'o', true}}) {
        SCOPED_TRACE(c.hinge);
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetDoor(), 'b', c.hinge);
        root->GetDoor().SetSecondCode(3);
        Build(root);
        std::vector<Part> leaves = OfType(Parts(), 3);
        ASSERT_EQ(3u, leaves.size());
        auto low = [&](const Part& p) { return c.stacked ? p.cube.minZ : p.cube.minX; };
        std::sort(leaves.begin(), leaves.end(), [&](const Part& a, const Part& b) { return low(a) < low(b); });
        const double w = ((c.stacked ? 720 : 600) - 4 - 6) / 3.0;
        for (int i = 0; i < 3; ++i) {
            const Part& leaf = leaves[i];
            EXPECT_NEAR(2 + i * (w + 3), low(leaf), 1e-6) << i;
            EXPECT_NEAR(w, c.stacked ? leaf.Height() : leaf.Width(), 1e-6) << i;
            EXPECT_NEAR(c.stacked ? 596 : 716, c.stacked ? leaf.Width() : leaf.Height(), 1e-6) << i;
        }
    }
}

TEST_F(FrontBuildTest, GapsAtConstructionBoardsAndFaceFrames)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    struct Case {
        char type;
        bool faceFrame;
        bool widened;
    } cases[] = {{'g', true, false}, {'g', false, false}, {'z', false, true}, {'a', false, false}, {'a', true, true}};
    for (const Case& c : cases) {
        double top = 1, bottom = 1, left = 1, right = 1;
        Model()->AdjustGapsForNeighbourBoards(node, c.type, 0, 0, c.faceFrame, top, bottom, left, right);
        const double expected = 1 + (c.widened ? node->GetUpperBoardDimension() : 0);
        EXPECT_NEAR(expected, top, 1e-9) << c.type << c.faceFrame;
    }

    // An overlay front on a full face frame overlaps it: every gap is negated before the widening.
    unit->SetFaceFrameKind('R');
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    EXPECT_NEAR(-2 + node->GetFaceFrameLeftDimension(*unit), left, 1e-9);
    EXPECT_NEAR(-2 + node->GetFaceFrameTopDimension(*unit), top, 1e-9);
    EXPECT_NEAR(GetFaceFrameThicknessOf(*unit) + 19, depth, 1e-9);

    // The door fitting's offset moves the front in depth.
    unit->SetFaceFrameKind('N');
    FittingRecord hinge = Record(kCodeDOOR, node->GetId(), 'l', 2);
    hinge.SetSecondAccessoryValue(4);
    Fittings().Add(hinge);
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    EXPECT_NEAR(19 + 4, depth, 1e-9);
    Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, true);
    EXPECT_NEAR(19 - 4, depth, 1e-9);
}

// A front set in beside or over a segment with no divider between them gives way to no board there (the side
// or board the segment took from the whole front is the carcass's far one); beside a partition or over a
// fixed shelf it gives way to its half.
TEST_F(FrontBuildTest, ASetInFrontGivesWayToNoBoardWhereNoDividerStands)
{
    struct Case {
        char orientation;
        char divider;  // ' ': none
        const char* what;
    };
    for (const Case& c : {Case{'V', ' ', "side by side, no divider"}, Case{'V', 'M', "a partition 16 between"},
                          Case{'H', ' ', "one over the other, no shelf"}, Case{'H', 'F', "a fixed shelf 16 between"}}) {
        SCOPED_TRACE(c.what);
        const bool vertical = c.orientation == 'V';
        FrontNode* root = MakeRoot(1000, 720, c.orientation);
        root->SetFirstSideDimension(19);
        root->SetSecondSideDimension(19);
        root->SetLowerBoardDimension(19);
        root->SetUpperBoardDimension(19);
        FrontNode* first = root->AddChild(vertical ? "600" : "300", Model());
        FrontNode* second = root->AddChild("0", Model());
        if (c.divider != ' ')
            second->SetDivider(c.divider, 0, 16, 0);
        ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
        const double inner = c.divider != ' ' ? 8 : 0;
        for (FrontNode* node : {first, second}) {
            double top = 0, bottom = 0, l = 0, r = 0;
            Model()->AdjustGapsForNeighbourBoards(node, 'z', 0, 0, false, top, bottom, l, r);
            // The first segment is the left or the lower one: the carcass on its far edge.
            const double near = node == first ? 19 : inner, far = node == first ? inner : 19;
            const char* which = node == first ? "first segment" : "second segment";
            EXPECT_NEAR(vertical ? near : 19, l, 1e-9) << which << ", left";
            EXPECT_NEAR(vertical ? far : 19, r, 1e-9) << which << ", right";
            EXPECT_NEAR(vertical ? 19 : near, bottom, 1e-9) << which << ", bottom";
            EXPECT_NEAR(vertical ? 19 : far, top, 1e-9) << which << ", top";
        }
    }
}

TEST_F(FrontBuildTest, FrontsSizedOverTheFrontsRunOverTheFillingsAndThePlinth)
{
    FillingsRecord& fillings = *unit->GetFillingsModel()->GetRecord();
    fillings.SetPosLeft(2);
    fillings.SetUeberschlagLinks(30);
    fillings.SetPosRight(1);
    fillings.SetUeberschlagRechts(40);
    fillings.SetPosition(2);
    fillings.SetUeberschlagOben(25);
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    const double board = unit->GetBottomBoardThickness();
    // Door gaps 2 all round; only a filling of kind 2 and the plinth change a gap at the carcass.
    struct Case {
        char orientation;
        bool overFronts;
        double left, right, top, bottom;
    };
    for (const Case& c : {Case{'V', true, 30 + 4, 2, 2, 2}, Case{'H', true, 2, 2, 25 + 4, board + 4 - 100},
                          Case{'V', false, 2, 2, 2, 2}, Case{'H', false, 2, 2, 2, 2}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + (c.overFronts ? " over the fronts" : ""));
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        SetDoor(root->GetDoor(), 'a', 'r');
        Build(root);
        FrontNode* node = LaidOut(-1);
        // A root without children reads back as 'V'; the root is its own parent here.
        node->SetOrientation(c.orientation);
        node->SetFrontDimensionFlag(c.overFronts);
        double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
        Model()->ComputeFrontGaps(node, left, right, top, bottom, depth, false);
        EXPECT_NEAR(c.left, left, 1e-9);
        EXPECT_NEAR(c.right, right, 1e-9);
        EXPECT_NEAR(c.top, top, 1e-9);
        EXPECT_NEAR(c.bottom, bottom, 1e-9);
        Model()->FreeTree();
    }
}

TEST_F(FrontBuildTest, ADrawerBuildsItsFrontBoxAndSlidesPulledOutTogether)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    FrontElement& drawer = d->GetDrawer();
    SetDoor(drawer, 'a', 'r');
    drawer.SetDrawerOpening(50);
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    d->SetSFValue(1, 10);
    d->SetSFValue(2, 12);
    d->SetSFValue(5, 400);
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    EXPECT_EQ(1, Build(root));
    std::vector<Part> parts = Parts();
    ASSERT_EQ(1u, OfType(parts, 16).size());
    ASSERT_EQ(1u, OfType(parts, 62).size()) << "the blind front";
    EXPECT_EQ(2u, OfType(parts, 17).size());
    EXPECT_EQ(0u, OfType(parts, 25).size()) << "a box of kind 3 has no front piece";
    EXPECT_EQ(1u, OfType(parts, 20).size());
    EXPECT_EQ(1u, OfType(parts, 19).size());
    const std::vector<Part> slides = OfType(parts, 18);
    ASSERT_EQ(2u, slides.size());
    const Part front = OfType(parts, 16)[0], side = OfType(parts, 17)[0];
    EXPECT_NEAR(-19 - 50, front.cube.minY, 1e-6);
    EXPECT_NEAR(-50, side.cube.minY, 1e-6) << "the box starts behind the front";
    EXPECT_NEAR(-25, slides[0].cube.minY, 1e-6) << "the slides stand out half as far";
    EXPECT_NEAR(400, slides[0].Depth(), 1e-6);
    EXPECT_NEAR(19, LaidOut(0)->GetSBValue(1), 1e-9) << "bottom thickness 0 takes the panel thickness";
    EXPECT_NEAR(12, slides[0].Width(), 1e-6);

    // The usable depth: the opening less the back's allowance; the box is as long as its runner.
    FrontNode* laid = LaidOut(0);
    EXPECT_NEAR(560 - unit->GetBackDepthAllowance(), Model()->ComputeDrawerDepth(unit.get(), laid, nullptr, nullptr),
                1e-6);
    EXPECT_NEAR(400, side.Depth(), 1e-6);

    // Closed: the same parts stand in their place.
    EXPECT_EQ(1, Rebuild(true)) << "shown closed, still answering open";
    EXPECT_NEAR(-19, OfType(Parts(), 16)[0].cube.minY, 1e-6);
    LaidOut(0)->GetDrawer().SetDrawerOpening(0);
    EXPECT_EQ(0, BuildAgain());
}

// A drawer's box stands within its front's height. Behind an inset front, and behind a front set back into
// the carcass by its node's front offset (a construction board above it set back as far), the front keeps its
// gap to the carcass's boards and to a shelf over it, and so does the box, which stood on the board, over the
// front; with no shelf over it an inset front gives way to no board there and runs to its gap from the segment
// above. An overlay front reaches over the boards and the box stands between them. The drawer is 200 of 720,
// the boards 19.
TEST_F(FrontBuildTest, ADrawersBoxStandsWithinItsFrontsHeight)
{
    const struct {
        char type;
        char divider;  // over the drawer; ' ': none
        double frontOffset;
        double frontFrom, frontTo, boxFrom, boxTo;
    } cases[] = {{'z', ' ', 0, 21, 198, 21, 181},
                 {'z', 'F', 0, 21, 188.5, 21, 188.5},
                 {'a', 'K', 19, 21, 198, 21, 190.5},
                 {'a', ' ', 0, 2, 198, 19, 181}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " under '" + c.divider + "' set back " + std::to_string(c.frontOffset));
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), c.type, 'r');
        d->SetDrawerSideCount(3);
        d->SetSFLetter('S');
        d->SetSFValue(1, 10);
        d->SetSFValue(2, 12);
        d->SetSFValue(5, 400);
        if (c.divider != ' ')
            d->GetNextSibling()->SetDivider(c.divider, c.frontOffset, 19, 0);
        Build(root);
        const std::vector<Part> parts = Parts();
        ASSERT_EQ(1u, OfType(parts, 16).size());
        const Part front = OfType(parts, 16)[0], side = OfType(parts, 17)[0];
        EXPECT_NEAR(c.frontFrom, front.cube.minZ, 1e-6);
        EXPECT_NEAR(c.frontTo, front.cube.maxZ, 1e-6);
        EXPECT_NEAR(c.boxFrom, side.cube.minZ, 1e-6);
        EXPECT_NEAR(c.boxTo, side.cube.maxZ, 1e-6);
        Model()->FreeTree();
    }
}

// Side slides of a drawer that stores no slide height: as high as its catalogue runner, or none at all
// without one (they were drawn flat, faces of two corners).
TEST_F(FrontBuildTest, SideSlidesWithoutAHeightTakeTheirRunnersOrAreNotDrawn)
{
    for (const double catalogue : {45.0, 0.0}) {
        SCOPED_TRACE(catalogue);
        const std::vector<Part> slides = SlidesWithoutAStoredHeight('S', catalogue);
        if (catalogue > 0) {
            ASSERT_EQ(2u, slides.size());
            for (const Part& s : slides)
                EXPECT_NEAR(catalogue, s.Height(), 1e-6);
        } else {
            EXPECT_EQ(0u, slides.size());
        }
        Model()->FreeTree();
    }
}

// Slides of a bottom-mounted runner built from the drawer's own values, with no slide height stored: the
// slide is as high as its catalogue runner, or left out without one (it was drawn flat), the runner's
// other parts built either way.
TEST_F(FrontBuildTest, BottomRunnerSlidesWithoutAHeightTakeTheirRunnersOrAreLeftOut)
{
    for (const double catalogue : {45.0, 0.0}) {
        SCOPED_TRACE(catalogue);
        const std::vector<Part> slides = SlidesWithoutAStoredHeight('U', catalogue);
        ASSERT_EQ(catalogue > 0 ? 8u : 6u, slides.size());
        int asHigh = 0;
        for (const Part& s : slides) {
            EXPECT_GT(s.Height(), 1e-6) << "no slide drawn flat";
            asHigh += std::fabs(s.Height() - catalogue) < 1e-6 ? 1 : 0;
        }
        if (catalogue > 0) {
            EXPECT_EQ(2, asHigh) << "one slide a side as high as the runner";
        }
        Model()->FreeTree();
    }
}

// A drawer front 5 thick stands the box 5 forward. In rotation mode 0 the box still ends at the usable
// depth behind the opening (one box length from the opening's front); in the other modes it is one box
// length long from its own front face.
TEST_F(FrontBuildTest, TheBoxEndsAtTheUsableDepthInRotationMode0)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->GetDrawer().SetSetback(5);
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    Build(root);
    const double usable = 560 - unit->GetBackDepthAllowance();
    Part side = OfType(Parts(), 17)[0];
    EXPECT_NEAR(-5, side.cube.minY, 1e-6);
    EXPECT_NEAR(usable, side.cube.maxY, 1e-6);

    Model()->SetRotationMode(1);
    Rebuild();
    side = OfType(Parts(), 17)[0];
    EXPECT_NEAR(-5, side.cube.minY, 1e-6);
    EXPECT_NEAR(usable - 5, side.cube.maxY, 1e-6);
    Model()->SetRotationMode(0);
}

std::string EdgesOf(const Extended2DPoly& o)
{
    std::string s;
    for (int i = 0; i < o.GetVertexCount(); ++i) {
        char b[96];
        std::snprintf(b, sizeof b, "%d:(%g,%g)-(%g,%g) ", o.GetSideCode(i), o.GetStartPoint(i).x, o.GetStartPoint(i).y,
                      o.GetEndPoint(i).x, o.GetEndPoint(i).y);
        s += b;
    }
    return s;
}

// Before a plan drawer's box is built its outline is straightened: a slanted back becomes square at the
// shorter side (kept as it is with the "HS" flag), a side leaning outwards at the front runs straight back,
// a side leaning inwards is kept.
TEST_F(FrontBuildTest, APlanDrawerOutlineIsStraightenedBeforeItsBoxIsBuilt)
{
    FrontNode* root = MakeRoot(600, 200, 'H');
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        bool hs;
        const char* expected;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, false,
         "5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(600,500) 4:(600,0)-(600,500) "},
        {"slanted back", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}, false,
         "4:(600,0)-(600,450) 5:(0,0)-(600,0) 3:(0,0)-(0,450) 6:(0,450)-(600,450) "},
        {"slanted back, HS", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}, true,
         "5:(0,0)-(600,0) 3:(0,0)-(0,450) 6:(0,450)-(600,500) 4:(600,0)-(600,500) "},
        {"side leaning out", {{0, 0}, {600, 0}, {650, 100}, {650, 500}, {0, 500}}, {5, 4, 4, 6, 3}, false,
         "4:(600,0)-(600,500) 5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(600,500) "},
        {"side leaning in", {{0, 0}, {600, 0}, {550, 100}, {550, 500}, {0, 500}}, {5, 4, 4, 6, 3}, false,
         "4:(600,0)-(550,100) 4:(550,100)-(550,500) 5:(0,0)-(600,0) 3:(0,0)-(0,500) 6:(0,500)-(550,500) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->SetHSFlag(c.hs);
        Extended2DPoly o = PlanOutline(c.points, c.codes);
        Model()->CorrectDrawerOutline(root, o);
        EXPECT_EQ(c.expected, EdgesOf(o));
        EXPECT_EQ(0, o.GetKind());
    }
}

// A plan drawer on runners of 450 (left) and 500 (right): a box length of 500 is lowered to the shorter
// runner; without a box length the box is as long as the usable depth.
TEST_F(FrontBuildTest, APlanDrawerBoxIsNoLongerThanItsShorterRunner)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSZValue(4, 500);
    double left = 0, right = 0;
    EXPECT_NEAR(450, Model()->ComputeDrawerDepth(unit.get(), root, &left, &right), 1e-6);
    EXPECT_NEAR(450, left, 1e-6);
    EXPECT_NEAR(500, right, 1e-6);
    struct Case {
        double boxLength;
        bool hs;
        double leftSide, rightSide;
    };
    const Case cases[] = {
        {500, false, 450, 450},
        {400, false, 400, 400},
        {0, false, 450, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxLength << (c.hs ? " HS" : ""));
        NewContainer();
        root->SetSZValue(4, c.boxLength);
        root->SetHSFlag(c.hs);
        Model()->LayoutDrawer(root, true);
        std::vector<Part> sides = OfType(Parts(), 17);
        ASSERT_EQ(2u, sides.size());
        const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        EXPECT_NEAR(c.leftSide, l.Depth(), 1e-6);
        EXPECT_NEAR(c.rightSide, r.Depth(), 1e-6);
    }
}

// With the "HS" flag the box is as long as the longer runner and follows the slanted back: each side's
// bounds reach the slant at its higher end (19 room + 19 thickness on the left, 600 - 19 on the right): the
// box standing in from the carcass sides does not grow through the back.
TEST_F(FrontBuildTest, APlanDrawerBoxFollowsItsSlantedBackWithHS)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSZValue(4, 0);
    root->SetHSFlag(true);
    Model()->LayoutDrawer(root, true);
    std::vector<Part> sides = OfType(Parts(), 17);
    ASSERT_EQ(2u, sides.size());
    const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    EXPECT_NEAR(450 + 38.0 * 50 / 600, l.Depth(), 1e-6);
    EXPECT_NEAR(450 + 581.0 * 50 / 600, r.Depth(), 1e-6);
}

// A door over a plan front that turns a corner is two leaves, one over each edge, the first from the left
// gap to the corner under the node's id, the second from there on under the second leaf's id.
TEST_F(FrontBuildTest, ADoorOverAFrontCornerIsTwoLeaves)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {400, 0}, {600, 200}, {600, 560}, {0, 560}}, {5, 5, 4, 6, 3}, 600, 560));
    SetDoor(root->GetDoor(), 'a', 'l');
    Model()->BuildFronts(root, true);
    std::vector<Part> doors = OfType(Parts(), 3);
    ASSERT_EQ(2u, doors.size());
    std::sort(doors.begin(), doors.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
    EXPECT_NEAR(2, doors.front().cube.minX, 1e-6) << "the left gap";
    EXPECT_EQ(root->GetId(), doors.front().record.GetPartReferenceNumber());
    EXPECT_EQ(root->GetId() + 987654321, doors.back().record.GetPartReferenceNumber()) << "the second leaf's id";
    EXPECT_LT(doors.front().cube.maxX, 410) << "the first leaf ends at the corner";
    EXPECT_GT(doors.back().cube.minX, 390) << "the second starts there";
}

// A door over the two front edges of a recess (an L-shaped plan: 600 x 560 less a recess 300 x 260 at the
// front right or left) turns an inside corner: the leaves are one per edge, square-ended, meeting butted,
// each hinged at its outer end. The left leaf runs into the corner, to half the middle gap (1.5) short of the
// other edge's face; the right one starts clear of the left leaf's face, which stands the door's thickness
// (19) and set-back before the carcass, by the middle gap (3). Neither leaf reaches through the other.
TEST_F(FrontBuildTest, ADoorOverAnInsideFrontCornerIsTwoButtedLeavesOnePerEdge)
{
    struct Box {
        double minX, maxX, minY, maxY;
    };
    struct HingeAt {
        char axis;
        double at;
    };
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        double setback;
        Box left, right;               // the leaves in plan
        double leftWidth, rightWidth;  // as listed
        HingeAt hinges[2];             // where each leaf's hinge edge lies
    };
    const std::vector<WorldPt> recessRight = {{0, 0}, {300, 0}, {300, 260}, {600, 260}, {600, 560}, {0, 560}};
    const std::vector<WorldPt> recessLeft = {{0, 260}, {300, 260}, {300, 0}, {600, 0}, {600, 560}, {0, 560}};
    const Case cases[] = {
        // Over x = 300 (y 2 .. 258.5), then over y = 260 from 300 + 19 + 3 to 598.
        {"recess at the right", recessRight, {3, 5, 5, 4, 6, 6}, 0, {300, 319, 2, 258.5}, {322, 598, 241, 260},
         256.5, 276, {{'y', 2}, {'x', 598}}},
        {"set forward", recessRight, {3, 5, 5, 4, 6, 6}, 0.5, {300.5, 319.5, 2, 258.5}, {322.5, 598, 240.5, 259.5},
         256.5, 275.5, {{'y', 2}, {'x', 598}}},
        // Over y = 260 (x 2 .. 298.5), then over x = 300 from 260 - 19 - 3 down to 2.
        {"recess at the left", recessLeft, {5, 5, 4, 6, 6, 3}, 0, {2, 298.5, 241, 260}, {281, 300, 2, 238}, 296.5,
         236, {{'x', 2}, {'y', 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->SetOutline(PlanOutline(c.points, c.codes, 600, 560));
        SetDoor(root->GetDoor(), 'a', 'l');
        root->GetDoor().SetSetback(c.setback);
        Model()->BuildFronts(root, true);
        std::vector<Part> doors = OfType(Parts(), 3);
        ASSERT_EQ(2u, doors.size());
        std::sort(doors.begin(), doors.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
        EXPECT_EQ(root->GetId(), doors[0].record.GetPartReferenceNumber());
        EXPECT_EQ(root->GetId() + 987654321, doors[1].record.GetPartReferenceNumber()) << "the second leaf's id";
        const Box* expected[2] = {&c.left, &c.right};
        const double widths[2] = {c.leftWidth, c.rightWidth};
        for (int leaf = 0; leaf < 2; ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldCube& cube = doors[size_t(leaf)].cube;
            EXPECT_NEAR(expected[leaf]->minX, cube.minX, 1e-6);
            EXPECT_NEAR(expected[leaf]->maxX, cube.maxX, 1e-6);
            EXPECT_NEAR(expected[leaf]->minY, cube.minY, 1e-6);
            EXPECT_NEAR(expected[leaf]->maxY, cube.maxY, 1e-6);
            // The outline's height 200 less the gaps; the listed sizes are the boards drawn.
            EXPECT_NEAR(196, doors[size_t(leaf)].Height(), 1e-6);
            EXPECT_NEAR(196, doors[size_t(leaf)].record.GetLength(), 1e-6);
            EXPECT_NEAR(widths[leaf], doors[size_t(leaf)].record.GetWidth(), 1e-6);
        }
        // Each leaf hinged at its outer end: the hinge edge the fittings go to (the first leaf's left, the
        // second's right) lies there.
        for (int leaf = 0; leaf < 2; ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldPt3 hinge = root->GetBody(4 + leaf).GetEdgeLine(leaf == 0 ? 6 : 7).GetStartPoint();
            const HingeAt& h = c.hinges[leaf];
            EXPECT_NEAR(h.at, h.axis == 'x' ? hinge.x : hinge.y, 1e-6) << h.axis;
        }
    }
}

// A side-view outline (kind 2) through the points (depth, height), edge i from point i to the next with
// code i; the drawer 600 wide.
Extended2DPoly SideOutline(const std::vector<WorldPt>& p, const std::vector<int32_t>& c)
{
    Extended2DPoly o;
    o.SetKind(2);
    for (size_t i = 0; i < p.size(); ++i)
        o.AppendEdge(p[i], p[(i + 1) % p.size()], c[i]);
    o.SetXRange(0, 600);
    o.SetYRange(0, 200);
    o.SetZRange(0, 560);
    o.OrderEdges();
    o.ComputeEdgeNormals();
    o.Normalize(true);
    return o;
}

// A side-view drawer under a top sloping down to the back: a box length it has room for is the length of
// its sides and bottom, cut along the slope; a longer one or none gives the usable depth.
TEST_F(FrontBuildTest, ASideViewDrawerUnderASlopingTopIsItsBoxLengthLong)
{
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(SideOutline({{0, 0}, {0, 200}, {300, 200}, {560, 100}, {560, 0}}, {5, 1, 1, 6, 2}));
    // A front without gaps: the box, within its front, fills the opening's height.
    SetDoor(root->GetDrawer(), 'a', 'r', 0);
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    struct Case {
        double boxLength, depth;
    };
    for (const Case& c : {Case{400, 400}, Case{300, 300}, Case{0, 551.732}, Case{600, 551.732}}) {
        SCOPED_TRACE(c.boxLength);
        NewContainer();
        root->SetSZValue(4, c.boxLength);
        Model()->LayoutDrawer(root, true);
        const std::vector<Part> parts = Parts();
        const std::vector<Part> sides = OfType(parts, 17), bottoms = OfType(parts, 19);
        ASSERT_EQ(2u, sides.size());
        ASSERT_EQ(1u, bottoms.size());
        for (const Part& side : sides) {
            EXPECT_NEAR(0, side.cube.minY, 1e-3);
            EXPECT_NEAR(c.depth, side.Depth(), 1e-3);
        }
        EXPECT_NEAR(c.depth, bottoms[0].Depth(), 1e-3);
        EXPECT_NEAR(c.depth, bottoms[0].record.GetWidth(), 1e-3) << "the bottom's listed depth";
    }
}

// A double door on a side-view outline (its width across the drawing, as the carcass gives it): two leaves
// each half the opening with half the middle gap beside the middle, as on a plan, by both paths that split
// a door in two (the double front and a door of two leaves).
TEST_F(FrontBuildTest, ADoubleDoorOnASideViewHasTwoLeavesEachHalfTheOpening)
{
    struct Case {
        const char* name;
        char type;
        int state, leaves;
    };
    for (const Case& c : {Case{"double front", 'a', 2, 0}, Case{"two leaves", 'b', 1, 2}}) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        Extended2DPoly side = SideOutline({{0, 0}, {0, 720}, {560, 720}, {560, 0}}, {5, 1, 6, 2});
        side.SetYRange(0, 720);
        side.SetZRange(0, 600);
        root->SetOutline(side);
        SetDoor(root->GetDoor(), c.type, 'l');
        root->GetDoor().SetState(c.state);
        root->GetDoor().SetSecondCode(c.leaves);
        if (c.state == 2)
            Model()->LayoutDoubleFront(root, false);
        else
            Model()->LayoutDoorLeaves(root, false, 0);
        const std::vector<Part> doors = LeftToRight(OfType(Parts(), 3));
        ASSERT_EQ(2u, doors.size());
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(i == 0 ? 2 : 301.5, doors[i].cube.minX, 1e-6) << i;
            EXPECT_NEAR(i == 0 ? 298.5 : 598, doors[i].cube.maxX, 1e-6) << i;
        }
        EXPECT_NEAR(716, doors[0].Height(), 1e-6);
        // The node keeps its whole width; the leaves' bodies the fittings go by are the leaves'.
        EXPECT_NEAR(600, root->GetOutline().GetZMax(), 1e-6);
        EXPECT_NEAR(600, root->GetOutline().GetXMax(), 1e-6);
        if (c.state == 2) {
            BoxBody left = root->GetLeftLeafBody(), right = root->GetRightLeafBody();
            left.UpdateBounds();
            right.UpdateBounds();
            EXPECT_NEAR(298.5, left.GetMaxX(), 1e-6);
            EXPECT_NEAR(301.5, right.GetMinX(), 1e-6);
        }
    }
}

// A plan drawer's box sides stand inside its opening, each its carcass side's room in from its end of the
// front and as thick as the node's side thickness, mirrored about the opening's middle; also when the
// outline is straightened first.
TEST_F(FrontBuildTest, APlanDrawerBoxStandsInsideItsOpening)
{
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}},
        {"slanted back", {{0, 0}, {600, 0}, {600, 500}, {0, 450}}, {5, 4, 6, 3}},
        {"side leaning out", {{0, 0}, {600, 0}, {650, 100}, {650, 500}, {0, 500}}, {5, 4, 4, 6, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 200, 'H');
        root->SetOutline(PlanOutline(c.points, c.codes));
        SetDoor(root->GetDrawer(), 'a', 'r');
        root->SetDrawerSideCount(3);
        root->SetSFLetter('S');
        Model()->LayoutDrawer(root, true);
        std::vector<Part> sides = OfType(Parts(), 17);
        ASSERT_EQ(2u, sides.size());
        const auto [l, r] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        const double thickness = root->GetSZValue(3);
        EXPECT_GT(l.cube.minX, 0);
        EXPECT_LT(r.cube.maxX, 600);
        EXPECT_NEAR(thickness, l.Width(), 1e-6);
        EXPECT_NEAR(thickness, r.Width(), 1e-6);
        EXPECT_NEAR(l.cube.minX, 600 - r.cube.maxX, 1e-6);
    }
}

// A plan drawer's slides on a slanted front (40 mm further back on the right): each slide is cut square at
// the front corner of its outer face, the carcass side it is screwed to, and is the slide length long
// along its box side, from the box's front corner there (not measured across the slanted front).
TEST_F(FrontBuildTest, APlanDrawersSlidesRunTheirLengthAlongTheBoxSidesBehindASlantedFront)
{
    NewContainer();
    FrontNode* root = MakeRoot(600, 200, 'H');
    root->SetOutline(PlanOutline({{0, 0}, {600, 40}, {600, 500}, {0, 500}}, {5, 4, 6, 3}));
    SetDoor(root->GetDrawer(), 'a', 'r');
    root->SetDrawerSideCount(3);
    root->SetSFLetter('S');
    root->SetSFValue(1, 45);
    root->SetSFValue(5, 400);
    Model()->LayoutDrawer(root, true);
    std::vector<Part> slides = OfType(Parts(), 18);
    ASSERT_EQ(2u, slides.size());
    const auto [l, r] = std::minmax(slides[0], slides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    auto front = [](double x) { return x * 40 / 600; };
    EXPECT_NEAR(front(l.cube.minX), l.cube.minY, 1e-6);
    EXPECT_NEAR(front(r.cube.maxX), r.cube.minY, 1e-6);
    EXPECT_NEAR(front(l.cube.maxX) + 400, l.cube.maxY, 1e-6);
    EXPECT_NEAR(front(r.cube.minX) + 400, r.cube.maxY, 1e-6);
}

// A plan drawer's slides are the plain slab of their length behind the front when the box side's body
// has fewer segments at its front than at its back (cut from a back bent in two, a slide would keep the
// bend) or when both front corners are square; a slanted front on a straight back keeps the cut from the
// back. Only in rotation mode 0.
TEST_F(FrontBuildTest, PlanSlidesAreSlabsBehindTheFrontWhereTheBackHasMoreBendsOrTheCornersAreSquare)
{
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        int rotationMode;
        bool slab;
    };
    const Case cases[] = {
        {"slanted front, back bent in two", {{0, 0}, {600, 40}, {600, 500}, {300, 550}, {0, 500}}, {5, 4, 6, 6, 3}, 0,
         true},
        {"slanted front, straight back", {{0, 0}, {600, 40}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, 0, false},
        {"square front", {{0, 0}, {600, 0}, {600, 500}, {0, 500}}, {5, 4, 6, 3}, 0, true},
        {"front bent in two, straight back", {{0, 0}, {300, 40}, {600, 0}, {600, 500}, {0, 500}}, {5, 5, 4, 6, 3}, 0,
         false},
        {"back bent in two, rotation mode 1", {{0, 0}, {600, 40}, {600, 500}, {300, 550}, {0, 500}}, {5, 4, 6, 6, 3},
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Extended2DPoly o = PlanOutline(c.points, c.codes);
        BoxBody side;
        o.FillBodyEdges(side);
        Model()->SetRotationMode(c.rotationMode);
        EXPECT_EQ(c.slab, Model()->SlidesAreSlabsBehindTheFront(side, o));
    }
    Model()->SetRotationMode(0);
}

// Drawer boxes of cabinets of other widths and depths on their runners: as long as the runner (the
// catalogue record's length, else the node's), or the length set, never longer than the usable depth; as
// wide as the opening less the runner's room on each side; the butted front piece and back between the
// sides, the bottom in the sides' grooves and between front piece and back.
TEST_F(FrontBuildTest, ADrawerBoxFitsItsRunnerAndItsCarcass)
{
    struct Case {
        const char* name;
        double width, depth;
        double recordLength, recordGap;  // the runner's catalogue record; none when its length is 0
        double runnerLength, sideGap, boxLength;  // the node's runner length, gap and box length
        double expectedLength, expectedGap;  // a length of 0: the usable depth
    };
    const Case cases[] = {
        {"catalogue runner 500 in 560", 800, 560, 500, 5, 500, 12.5, 0, 500, 12.5},
        {"the record's length before the node's", 600, 560, 450, 5, 500, 12.5, 0, 450, 12.5},
        {"the node's runner alone", 450, 600, 0, 0, 400, 12.5, 0, 400, 12.5},
        {"no gap: the side runner's width", 600, 560, 500, 5, 500, 0, 0, 500, 12.5},
        {"the record's gap when the node's is smaller", 600, 560, 500, 15, 500, 12.5, 0, 500, 15},
        {"a runner longer than the carcass", 600, 450, 500, 5, 500, 12.5, 0, 0, 12.5},
        {"the box length set", 600, 560, 500, 5, 500, 12.5, 450, 450, 12.5},
        {"no runner: the usable depth", 600, 560, 0, 0, 0, 12.5, 0, 0, 12.5},
    };
    constexpr double kCarcassSide = 19, kSide = 16, kPiece = 16, kBottom = 8, kGroove = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resize(c.width, c.depth);
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), 'a', 'r');
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        d->SetBoxPieceCount(4);
        d->SetBoxJoint('S');
        d->SetRunnerKind('S');
        d->SetRunnerWidth(12.5);
        d->SetRunnerHeight(45);
        d->SetRunnerLength(c.runnerLength);
        d->SetSideGap(c.sideGap);
        d->SetBoxLength(c.boxLength);
        d->SetSideThickness(kSide);
        d->SetFrontPieceThickness(kPiece);
        d->SetBackThickness(kPiece);
        d->SetBottomKind('N');
        d->SetBottomThickness(kBottom);
        d->SetBottomRecess(10);
        d->SetBottomGrooveWidth(kBottom);
        d->SetBottomGrooveDepth(kGroove);
        Fittings().Clear();
        Build(root);
        if (c.recordLength > 0) {
            FittingRecord runner = Record(kCodeDRWZ, LaidOut(0)->GetId(), ' ', 1);
            runner.SetD1(c.recordLength);
            runner.SetD10(c.recordGap);
            Fittings().Add(runner);
            BuildAgain();
        }
        const std::vector<Part> parts = Parts();
        const std::vector<Part> sides = OfType(parts, 17), fronts = OfType(parts, 25), backs = OfType(parts, 20),
                                bottoms = OfType(parts, 19);
        ASSERT_EQ(2u, sides.size());
        ASSERT_EQ(1u, fronts.size());
        ASSERT_EQ(1u, backs.size());
        ASSERT_EQ(1u, bottoms.size());
        const auto [left, right] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
            return a.cube.minX < b.cube.minX;
        });
        const double usable = Model()->ComputeDrawerDepth(unit.get(), LaidOut(0), nullptr, nullptr);
        const double length = c.expectedLength > 0 ? c.expectedLength : usable;
        EXPECT_NEAR(length, left.Depth(), 1e-6);
        EXPECT_NEAR(length, right.Depth(), 1e-6);
        EXPECT_LE(left.Depth(), usable + 1e-6) << "within the carcass";
        EXPECT_NEAR(kCarcassSide + c.expectedGap, left.cube.minX, 1e-6);
        EXPECT_NEAR(c.width - kCarcassSide - c.expectedGap, right.cube.maxX, 1e-6);
        // The pieces close: front piece and back between the sides, at the box's ends.
        const Part& front = fronts[0];
        const Part& back = backs[0];
        for (const Part* piece : {&front, &back}) {
            EXPECT_NEAR(left.cube.maxX, piece->cube.minX, 1e-6);
            EXPECT_NEAR(right.cube.minX, piece->cube.maxX, 1e-6);
            EXPECT_NEAR(kPiece, piece->Depth(), 1e-6);
        }
        EXPECT_NEAR(left.cube.minY, front.cube.minY, 1e-6);
        EXPECT_NEAR(left.cube.maxY, back.cube.maxY, 1e-6);
        // The bottom: into the sides' grooves, between front piece and back.
        const Part& bottom = bottoms[0];
        EXPECT_NEAR(left.cube.maxX - kGroove, bottom.cube.minX, 1e-6);
        EXPECT_NEAR(right.cube.minX + kGroove, bottom.cube.maxX, 1e-6);
        EXPECT_NEAR(front.cube.maxY, bottom.cube.minY, 1e-6);
        EXPECT_NEAR(back.cube.minY, bottom.cube.maxY, 1e-6);
    }
}

// A mitred box: every piece runs the box's whole length or width, its ends mitred into the next, and the
// bottom lies between front piece and back.
TEST_F(FrontBuildTest, AMitredBoxClosesAtItsCorners)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    d->SetBoxPieceCount(4);
    d->SetBoxJoint('G');
    d->SetRunnerKind('S');
    d->SetRunnerWidth(12.5);
    d->SetRunnerLength(500);
    d->SetSideGap(12.5);
    d->SetBottomKind('N');
    Build(root);
    const std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(1u, OfType(parts, 25).size());
    ASSERT_EQ(1u, OfType(parts, 20).size());
    ASSERT_EQ(1u, OfType(parts, 19).size());
    const Part front = OfType(parts, 25)[0], back = OfType(parts, 20)[0], bottom = OfType(parts, 19)[0];
    const double boxWidth = 600 - 2 * 19 - 2 * 12.5;
    EXPECT_NEAR(500, sides[0].Depth(), 1e-6);
    EXPECT_NEAR(boxWidth, front.Width(), 1e-6) << "the whole box width";
    EXPECT_NEAR(boxWidth, back.Width(), 1e-6);
    EXPECT_NEAR(sides[0].cube.minY, front.cube.minY, 1e-6);
    EXPECT_NEAR(sides[0].cube.maxY, back.cube.maxY, 1e-6);
    // Pieces and bottom take the front's panel thickness, 19.
    EXPECT_NEAR(front.cube.maxY, bottom.cube.minY, 1e-6);
    EXPECT_NEAR(back.cube.minY, bottom.cube.maxY, 1e-6);
    EXPECT_NEAR(boxWidth - 2 * 19, bottom.Width(), 1e-6) << "between the sides, no groove";
}

// A drawer without a front of its own ('o') closes its opening with its box front piece: the piece stands
// as high as its in-unit front would, within the front's gaps over the bottom board; toward the front above
// it keeps its own gap where the division builds no board (an in-unit front keeps the room of the carcass
// top its node inherits), and the board's room where it builds one. The box stays as high as it is.
TEST_F(FrontBuildTest, AFrontlessDrawersBoxFrontPieceStandsAsHighAsItsFrontWould)
{
    unit->SetHasTopBoard(true);
    unit->SetTopBoardThickness(19);
    const struct {
        const char* name;
        char board;  // the division's board above the drawer
    } cases[] = {{"no board above", ' '}, {"a shelf above", 'F'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto build = [&](char type) {
            NewContainer();
            FrontNode* root = Stack({"200", " "});
            FrontNode* d = root->GetFirstChild();
            SetDoor(d->GetDrawer(), type, 'r');
            SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
            d->GetNextSibling()->SetDivider(c.board, 0, 19, 0);
            d->SetBoxPieceCount(4);
            d->SetRunnerKind('S');
            d->SetSideGap(12.5);
            d->SetSZValue(1, 10);
            d->SetSZValue(2, 10);
            Build(root);
            return Parts();
        };
        const std::vector<Part> inset = build('z');
        const std::vector<Part> frontless = build('o');
        ASSERT_EQ(1u, OfType(inset, 16).size());
        ASSERT_EQ(1u, OfType(frontless, 25).size());
        ASSERT_TRUE(OfType(frontless, 16).empty()) << "no front of its own";
        const Part front = OfType(inset, 16)[0], piece = OfType(frontless, 25)[0];
        const Part side = OfType(frontless, 17)[0];
        EXPECT_NEAR(front.cube.minZ, piece.cube.minZ, 1e-6) << "over the bottom board as the front";
        if (c.board == ' ')
            EXPECT_NEAR(200 - 2, piece.cube.maxZ, 1e-6) << "its own gap under the front above";
        else
            EXPECT_NEAR(front.cube.maxZ, piece.cube.maxZ, 1e-6) << "under the board as the front";
        EXPECT_LT(piece.cube.minZ, side.cube.minZ) << "the piece reaches below the box";
        EXPECT_GT(piece.cube.maxZ, side.cube.maxZ) << "and above it";
        EXPECT_NEAR(OfType(inset, 17)[0].Height(), side.Height(), 1e-6) << "the box as high as before";
        EXPECT_NEAR(piece.Height(), piece.record.GetWidth(), 1e-6) << "listed as drawn";
        // As wide as the front, over the sides' front ends, which butt behind it.
        EXPECT_NEAR(front.cube.minX, piece.cube.minX, 1e-6) << "to the front's left edge";
        EXPECT_NEAR(front.cube.maxX, piece.cube.maxX, 1e-6) << "to the front's right edge";
        EXPECT_NEAR(piece.Width(), std::max(piece.record.GetLength(), piece.record.GetWidth()), 1e-6)
            << "listed as drawn";
        for (const Part& s : OfType(frontless, 17)) {
            EXPECT_NEAR(piece.cube.maxY, s.cube.minY, 1e-6) << "the side behind the piece";
            EXPECT_NEAR(s.Depth(), s.record.GetLength(), 1e-6) << "the side listed as drawn";
        }
    }
}

// A drawer without a front of its own runs its box front piece the front's width, beyond the box sides;
// the bottom's groove in it stops under the bottom's edges, which reach 6 into the 16 sides' grooves: 10
// inside each side's outer face, whatever the front's gaps each side (1.5 left, 4.5 right here). Only
// such a piece has its groove stopped.
TEST_F(FrontBuildTest, AFrontlessDrawersPieceGrooveStopsUnderTheBottomsEdges)
{
    const auto build = [&](char type, int pieces, char joint) {
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), type, 'r');
        d->GetDrawer().SetGap(0, 1.5);
        d->GetDrawer().SetGap(1, 4.5);
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        d->SetBoxPieceCount(pieces);
        d->SetRunnerKind('S');
        d->SetSideGap(12.5);
        d->SetSZValue(3, 16);
        d->SetSBLetter(joint);
        d->SetSBValue(1, 8);
        d->SetBottomRecess(10);
        d->SetBottomGrooveWidth(8);
        d->SetBottomGrooveDepth(6);
        d->SetBottomInFrontGroove(true);
        Build(root);
        return Parts();
    };
    const std::vector<Part> parts = build('o', 4, 'N');
    ASSERT_EQ(1u, OfType(parts, 25).size());
    ASSERT_EQ(1u, OfType(parts, 19).size());
    const Part piece = OfType(parts, 25)[0], bottom = OfType(parts, 19)[0];
    const std::vector<Part> sides = LeftToRight(OfType(parts, 17));
    ASSERT_EQ(2u, sides.size());
    EXPECT_GT(sides[0].cube.minX - piece.cube.minX, 1) << "the piece reaches past the left side";
    EXPECT_NEAR(piece.cube.maxX - sides[1].cube.maxX + 3, sides[0].cube.minX - piece.cube.minX, 1e-6)
        << "3 further past the left side than past the right one";
    double left = 0, right = 0;
    ASSERT_TRUE(Model()->FrontlessPieceGrooveStops(*LaidOut(0), left, right));
    EXPECT_NEAR(sides[0].cube.minX + 10 - piece.cube.minX, left, 1e-6);
    EXPECT_NEAR(piece.cube.maxX - (sides[1].cube.maxX - 10), right, 1e-6);
    EXPECT_NEAR(bottom.cube.minX - piece.cube.minX, left, 1e-6) << "under the bottom's left edge";
    EXPECT_NEAR(piece.cube.maxX - bottom.cube.maxX, right, 1e-6) << "under its right edge";
    const struct {
        const char* name;
        char type;
        int pieces;
        char joint;
    } whole[] = {{"a drawer with its front", 'z', 4, 'N'}, {"a box without a front piece", 'o', 3, 'N'},
                 {"a bottom butted under the piece", 'o', 4, 'U'}};
    for (const auto& c : whole) {
        SCOPED_TRACE(c.name);
        build(c.type, c.pieces, c.joint);
        EXPECT_FALSE(Model()->FrontlessPieceGrooveStops(*LaidOut(0), left, right));
    }
}

TEST_F(FrontBuildTest, BoxPiecesAndRunnerKinds)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(4);
    d->SetSFLetter('S');
    d->SetSFValue(1, 10);
    d->SetSFValue(2, 12);
    d->SetSFValue(5, 0.01);
    d->SetSRValue(4, 5);
    // The same gap beside the box for every runner kind: only the back's allowance differs.
    d->SetSideGap(12);
    Build(root);
    std::vector<Part> parts = Parts();
    EXPECT_EQ(1u, OfType(parts, 25).size()) << "a box of kind 4 has its front piece";
    EXPECT_EQ(0u, OfType(parts, 18).size()) << "slides of length 0.01 are not built";
    const double back = OfType(parts, 20)[0].Width();

    FrontNode* laid = LaidOut(0);
    laid->SetSFLetter('Z');
    laid->SetSFValue(5, 300);
    BuildAgain();
    parts = Parts();
    EXPECT_EQ(0u, OfType(parts, 17).size()) << "runner Z builds no box sides";
    EXPECT_EQ(6u, OfType(parts, 18).size()) << "three parts a side";
    EXPECT_NEAR(back + 5, OfType(parts, 20)[0].Width(), 1e-6) << "the back's allowance counts for Z only";

    laid = LaidOut(0);
    laid->SetSFLetter('U');
    laid->SetSBValue(5, 8);
    BuildAgain();
    parts = Parts();
    EXPECT_EQ(8u, OfType(parts, 18).size()) << "four parts a side";

    // Two-part slides with a slide fitting: a subgroup a side, one below the box side's bottom.
    laid = LaidOut(0);
    laid->SetSFLetter('S');
    laid->SetSZValue(5, 5);
    FittingRecord slide = Record(kCodeDRWZ, laid->GetId(), 'l', 1);
    slide.SetD1(12);
    Fittings().Add(slide);
    BuildAgain();
    parts = Parts();
    const std::vector<Part> slides = OfType(parts, 18);
    ASSERT_EQ(4u, slides.size());
    EXPECT_EQ(2, slides[0].depth) << "in a subgroup of the drawer group";
    EXPECT_NEAR(OfType(parts, 17)[0].cube.minZ - 1, slides[0].cube.minZ, 1e-6);

    // Runner N notes its dado depth.
    laid = LaidOut(0);
    laid->SetSFLetter('N');
    BuildAgain();
    const std::vector<Part> n = OfType(Parts(), 18);
    ASSERT_EQ(2u, n.size());
    EXPECT_EQ(0, std::string(n[0].record.GetRemark().c_str()).find("Dado Depth:"));
    EXPECT_NE(std::string::npos, std::string(n[0].record.GetRemark().c_str()).find('7'));
}

// A side-mounted catalogue runner in the gap between carcass and box: the box side starts where the runner
// ends, the runner is a fitting of the lists (list letter 0) while the box side is a board (1); a wooden
// runner 'N' without catalogue article is a board too.
TEST_F(FrontBuildTest, TheBoxStandsBetweenItsRunnersWhichStayOutOfTheLists)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetSFLetter('S');
    d->SetSFValue(1, 45);
    d->SetSFValue(2, 12.5);
    d->SetSFValue(5, 400);
    Build(root);
    const double boxWithoutGap = OfType(Parts(), 17)[0].cube.minX;
    EXPECT_NEAR(19 + 12.5, boxWithoutGap, 1e-6) << "without a gap the side runner's width keeps the box off the side";

    FrontNode* laid = LaidOut(0);
    laid->SetSideGap(12.5);
    FittingRecord runner = Record(kCodeDRWZ, laid->GetId(), ' ', 1);
    runner.SetD1(500);
    Fittings().Add(runner);
    BuildAgain();
    std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17), slides = OfType(parts, 18);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(2u, slides.size()) << "a runner as thick as the gap is one body a side";
    const auto [left, right] = std::minmax(sides[0], sides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    const auto [leftRunner, rightRunner] = std::minmax(slides[0], slides[1], [](const Part& a, const Part& b) {
        return a.cube.minX < b.cube.minX;
    });
    EXPECT_NEAR(19 + 12.5, left.cube.minX, 1e-6) << "the box stands in by the gap";
    EXPECT_NEAR(19, leftRunner.cube.minX, 1e-6) << "the runner starts at the carcass side";
    EXPECT_NEAR(12.5, leftRunner.Width(), 1e-6);
    EXPECT_NEAR(left.cube.minX, leftRunner.cube.maxX, 1e-6) << "the runner ends at the box side";
    EXPECT_NEAR(right.cube.maxX, rightRunner.cube.minX, 1e-6);
    EXPECT_NEAR(12.5, rightRunner.Width(), 1e-6);
    EXPECT_NEAR(45, leftRunner.Height(), 1e-6);
    for (const Part& p : slides)
        EXPECT_EQ(0, p.record.GetListLetter()) << "a catalogue runner is listed as its fitting";
    for (const Part& p : sides)
        EXPECT_EQ(1, p.record.GetListLetter());

    // Runner N without catalogue article: a board of wood, listed.
    laid = LaidOut(0);
    laid->SetSFLetter('N');
    Fittings().RemoveMatching(kCodeDRWZ, laid->GetId(), '*');
    BuildAgain();
    for (const Part& p : OfType(Parts(), 18))
        EXPECT_EQ(1, p.record.GetListLetter());
}

// The opening triangle drawn beside each front: its vertices, in the drawing's coordinates. It lies in the
// front's group (a member of the cabinet), beside the board and the drawer box parts.
std::vector<WorldPt3> TriangleIn(MCObjectHandle cabinet, bool drawer = false)
{
    for (MCObjectHandle g = Doc().FirstMember(cabinet); g; g = Doc().NextObject(g)) {
        for (int level = 0; level < (drawer ? 2 : 1); ++level) {
            for (MCObjectHandle m = Doc().FirstMember(g); m; m = Doc().NextObject(m)) {
                if (Doc().GetObjectType(m) == 25) {
                    std::vector<WorldPt3> points(size_t(Doc().GetVertexCount(m)));
                    for (size_t i = 0; i < points.size(); ++i)
                        Doc().Get3DVertex(m, int16_t(i + 1), points[i]);
                    return points;
                }
            }
            // A drawer front's group lies in the drawer group.
            MCObjectHandle first = Doc().FirstMember(g);
            if (!first || Doc().GetObjectType(first) != 11)
                break;
            g = first;
        }
    }
    return {};
}

TEST_F(FrontBuildTest, OpeningTrianglesPointToTheHingeAndTheDoorFlagExchangesLeftAndRight)
{
    Model()->SetPaintTriangleFlag(true);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    Build(root);
    std::vector<WorldPt3> v = TriangleIn(cabinet.GetHandle());
    ASSERT_EQ(3u, v.size()) << "code 1, a V";
    EXPECT_NEAR(598, v[1].x, 1e-6) << "its point on the side away from the hinge";
    Model()->SetDoorTriangleFlag(true);
    Rebuild();
    v = TriangleIn(cabinet.GetHandle());
    ASSERT_EQ(3u, v.size());
    EXPECT_NEAR(2, v[1].x, 1e-6) << "code 2 with the exchange";

    struct Case {
        bool drawer;
        size_t vertices;
    } cases[] = {{true, 4}, {false, 6}};  // a drawer front 5, a blind front 6
    for (const Case& c : cases) {
        FrontNode* r = MakeRoot(600, 720, 'H');
        SetDoor(c.drawer ? r->GetDrawer() : r->GetBlindFront(), 'a', 'l');
        Build(r);
        EXPECT_EQ(c.vertices, TriangleIn(cabinet.GetHandle(), c.drawer).size()) << c.drawer;
    }
    FrontNode* none = MakeRoot(600, 720, 'H');
    SetDoor(none->GetDoor(), 'a', 'l');
    Build(none);
    LaidOut(-1)->GetDoor().SetHingeSide('x');
    NewContainer();
    uint8_t open = 1;
    EXPECT_NE(nullptr, Model()->LayoutSingleFront(LaidOut(-1), false, open));
    EXPECT_EQ(0, open);
    EXPECT_TRUE(TriangleIn(cabinet.GetHandle()).empty()) << "no triangle for another hinge letter";
}

TEST_F(FrontBuildTest, AFrameOutlineRunsThroughItsMarkerPointsInTheirOwnFrame)
{
    auto markers = [](std::initializer_list<WorldPt3> points) {
        CADObjectGroup outer(Doc().CreateGroup());
        CADObjectGroup inner(Doc().CreateGroup());
        outer.AddHandle(inner.GetHandle());
        for (const WorldPt3& p : points)
            inner.AddHandle(Doc().CreateLocus3D(p));
        return std::make_pair(outer.GetHandle(), inner.GetHandle());
    };
    TransformMatrix transform;
    double width = 0;
    const auto rect = markers({{0, 0, 0}, {100, 0, 0}, {100, 0, 50}, {0, 0, 50}});
    const MCObjectHandle polygon = Model()->BuildOutlineFromMarkers(rect.first, transform, width);
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(4, Doc().GetVertexCount(polygon));
    EXPECT_NEAR(100, width, 1e-9);
    EXPECT_EQ(nullptr, Doc().FirstMember(rect.second)) << "the markers are taken out of the drawing";
    EXPECT_NEAR(0, transform.Offset().z, 1e-9) << "the reference point is the lower left one";

    // Too few points, or a first, second and last point on one line: no frame to map into.
    for (auto points : {markers({{0, 0, 0}, {100, 0, 0}}), markers({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}})}) {
        width = -1;
        EXPECT_EQ(nullptr, Model()->BuildOutlineFromMarkers(points.first, transform, width));
        EXPECT_EQ(0, width);
    }
}

TEST(AxisRotation, TurnsAboutTheAxisThroughItsStart)
{
    const WorldPt3 p = RotateAboutAxis(WorldPt3(11, 0, 5), WorldPt3(10, 0, 0), WorldPt3(10, 0, 1), 90);
    EXPECT_NEAR(10, p.x, 1e-12);
    EXPECT_NEAR(1, p.y, 1e-12);
    EXPECT_NEAR(5, p.z, 1e-12);
    const WorldPt3 q = RotateAboutAxis(WorldPt3(1, 2, 3), WorldPt3(0, 0, 0), WorldPt3(0, 0, 0), 45);
    EXPECT_EQ(1, q.x) << "a degenerate axis turns nothing";
}

}  // namespace

// ---- handles and clips ----

namespace {

// A handle symbol: a bar along x (length long, 10 deep, 20 high) carrying its part record.
void MakeHandleSymbol(const char* name, int16_t partType, const char* article, double length = 128,
                      double recordLength = 0)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    // Drawn in plan before the front line y = 0.
    MCObjectHandle profile = Doc().CreateRectangle(WorldRect(0, 0, -10, length));
    MCObjectHandle bar = Doc().CreateExtrude(0, 20);
    Doc().AddToContainer(profile, bar);
    if (partType == kHandleStripPartType) {
        // A strip is its flat profile.
        MCObjectHandle poly = Doc().CreatePolygon();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(20, 0), WorldPt(20, 5), WorldPt(0, 5)})
            Doc().AddVertex(poly, p, 0, 0, false);
        Doc().AddToContainer(poly, def);
        Doc().DeleteObject(bar, false);
        bar = poly;
    } else {
        Doc().AddToContainer(bar, def);
    }
    CuttingListInfo r;
    r.SetPartType(partType);
    r.SetArticleNo(article);
    r.SetLength(recordLength);
    r.CreateDataObject().AttachTo(CADObject(bar));
}

void CollectOfType(MCObjectHandle container, int16_t type, std::vector<MCObjectHandle>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) == type)
            out.push_back(m);
        if (Doc().GetObjectType(m) != ObjectType::kSymbol)
            CollectOfType(m, type, out);
    }
}

std::vector<MCObjectHandle> OfObjectType(MCObjectHandle container, int16_t type)
{
    std::vector<MCObjectHandle> out;
    CollectOfType(container, type, out);
    return out;
}

void SetHandle(FrontElement& e, int slot, char column, char row, double vertical = 0, double horizontal = 0)
{
    e.SetHandleHorizontalLetter(slot, column);
    e.SetHandleVerticalLetter(slot, row);
    e.SetHandlePositionValue(slot, vertical);
    e.SetHandleHorizontalOffset(slot, horizontal);
}

FrontNode* FrontBuildTest::StripDoor()
{
    MakeHandleSymbol("Strip", kHandleStripPartType, "HP-2500", 20, 2000);
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'a', 'r');
    door.SetHandleName("Strip");
    door.SetHandleCount(1);
    return root;
}

WorldCube BoundsOf(MCObjectHandle h)
{
    WorldCube c;
    Doc().Get3DBounds(h, c);
    return c;
}

}  // namespace

// A drawer's parts stand in one group of the drawer class, also when that class is the drawing's first
// (index 1).
TEST_F(FrontBuildTest, ADrawersPartsStandInTheDrawerClassEvenTheDrawingsFirst)
{
    WriteFileBytes(Resources() / "Configurations" / "Classes.txt", "Schublade:Drawer box\r\n");
    DediroVedodir::ReleaseInstance();
    ASSERT_EQ(1, Host().Classes().GetClassCount()) << "the drawing has its none class only";
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(3);
    d->SetSFLetter('S');
    d->SetSFValue(5, 400);
    Build(root);
    const int32_t drawerClass = Host().Classes().FindClass("Drawer box");
    ASSERT_EQ(1, drawerClass);
    std::vector<MCObjectHandle> classed;
    for (MCObjectHandle g : OfObjectType(cabinet.GetHandle(), ObjectType::kGroup))
        if (Doc().GetClassIndex(g) == drawerClass)
            classed.push_back(g);
    ASSERT_EQ(1u, classed.size());
    std::vector<Part> inside;
    CollectParts(classed[0], inside);
    EXPECT_EQ(2u, OfType(inside, 17).size()) << "the box sides";
    EXPECT_EQ(1u, OfType(inside, 16).size()) << "the front";
}

TEST_F(FrontBuildTest, HandlesStandOnTheDoorFaceTaggedWithTheUnitsShortText)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    unit->GetCarcassRecord()->SetJobPositionName("Pos-7-long-position-text");
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'a', 'r');
    door.SetHandleName("Bar-Handle-128");
    door.SetHandleCount(2);
    SetHandle(door, 0, 'l', 'o', 100, 40);
    SetHandle(door, 1, 'l', 'u', 100, 40);
    Build(root);
    EXPECT_EQ("Pos-7-long-po", unit->GetUnitShortText().bytes());
    const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
    ASSERT_EQ(2u, handles.size());
    const WorldCube doorCube = OfType(Parts(), 3)[0].cube;
    for (MCObjectHandle h : handles) {
        const WorldCube c = BoundsOf(h);
        EXPECT_GE(c.minX, doorCube.minX - 1e-6);
        EXPECT_LE(c.maxX, doorCube.maxX + 1e-6);
        EXPECT_GE(c.minZ, doorCube.minZ - 1e-6);
        EXPECT_LE(c.maxZ, doorCube.maxZ + 1e-6);
        EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "before the door's face";
        CuttingListInfo r;
        ASSERT_TRUE(FindHandlePartRecord(h, &r));
        EXPECT_EQ(kHandlePartType, r.GetPartType());
        EXPECT_EQ("Pos-7-long-po", r.GetPosition().bytes()) << "as much of the short text as the record holds";
    }
    // Top and bottom of the left column, each inserted 100 in from its edge and 40 in from the left.
    const WorldCube top = BoundsOf(handles[0]), bottom = BoundsOf(handles[1]);
    EXPECT_GT(top.minZ, bottom.maxZ);
    EXPECT_NEAR(doorCube.minX + 40, std::min(top.minX, bottom.minX), 1e-6);
    EXPECT_NEAR(doorCube.maxZ - 100, top.minZ, 1e-6);
    EXPECT_NEAR(doorCube.minZ + 100, bottom.minZ, 1e-6);

    // A missing symbol stops the loop.
    LaidOut(-1)->GetDoor().SetHandleName("Missing");
    BuildAgain();
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol).empty());
}

// A handle in the middle column is centred on the door (2 to 598) and moved along it by its horizontal
// offset, in each row.
TEST_F(FrontBuildTest, AMiddleColumnHandleIsCentredAndMovedByItsOffset)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    for (const char row : {'o', 'm', 'u'}) {
        for (const double offset : {0.0, 40.0, -40.0}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", offset " << offset);
            NewContainer();
            FrontNode* root = MakeRoot(600, 720, 'H');
            FrontElement& door = root->GetDoor();
            SetDoor(door, 'a', 'r');
            door.SetHandleName("Bar-Handle-128");
            door.SetHandleCount(1);
            SetHandle(door, 0, 'm', row, 100, offset);
            Build(root);
            const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]);
            EXPECT_NEAR(128, c.maxX - c.minX, 1e-6);
            EXPECT_NEAR(300 + offset, (c.minX + c.maxX) / 2, 1e-6);
            Model()->FreeTree();
        }
    }
}

// A door shown open turns its handle with it about its hinge (the door hinged right at x 598 on the
// carcass front), by however small an angle: the handle's bounds are the closed door's handle bounds
// turned as the door is.
TEST_F(FrontBuildTest, AnOpenDoorsHandleTurnsWithTheDoor)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    WorldCube closed;
    for (double angle : {0.0, 1.0, 90.0}) {
        SCOPED_TRACE(angle);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetOpeningAngle1(angle);
        door.SetHandleName("Bar-Handle-128");
        door.SetHandleCount(1);
        SetHandle(door, 0, 'l', 'o', 100, 40);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(1u, handles.size());
        const WorldCube c = BoundsOf(handles[0]);
        if (angle == 0) {
            closed = c;
            Model()->FreeTree();
            continue;
        }
        if (angle == 90) {
            EXPECT_NEAR(598, OfType(Parts(), 3)[0].cube.minX, 1e-6) << "the door stands open about its right edge";
        }
        // The closed handle's plan corners turned about the hinge (598, 0) towards the room.
        const double a = angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const double x : {closed.minX, closed.maxX})
            for (const double y : {closed.minY, closed.maxY}) {
                const double tx = 598 + (x - 598) * cs - y * sn, ty = (x - 598) * sn + y * cs;
                minX = std::min(minX, tx), maxX = std::max(maxX, tx);
                minY = std::min(minY, ty), maxY = std::max(maxY, ty);
            }
        EXPECT_NEAR(minX, c.minX, 1e-6);
        EXPECT_NEAR(maxX, c.maxX, 1e-6);
        EXPECT_NEAR(minY, c.minY, 1e-6);
        EXPECT_NEAR(maxY, c.maxY, 1e-6);
        EXPECT_NEAR(closed.minZ, c.minZ, 1e-6);
        EXPECT_NEAR(closed.maxZ, c.maxZ, 1e-6);
        Model()->FreeTree();
    }
}

// A double door's inner handles mirror about the leaves' meeting line: across the leaf by the bar's ends,
// upright by its insertion line (the line of its screws), whichever side of it the symbol's face lies.
TEST_F(FrontBuildTest, TheInnerHandlesOfADoubleDoorMirrorEachOther)
{
    // Short enough to lie on the leaves' free halves.
    MakeHandleSymbol("Bar-Handle-96", kHandlePartType, "HG-96", 96);
    for (const double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetState(2);
        door.SetHandleName("Bar-Handle-96");
        door.SetHandleCount(1);
        SetHandle(door, 0, 'i', 'm', 60, 40);
        door.SetHandleRotation(0, angle);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(2u, handles.size());
        // The leaves meet at 300 (298.5 and 301.5); each handle stands 40 in from its inner edge.
        std::vector<WorldPt3> at;
        for (MCObjectHandle h : handles) {
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(h, m));
            at.push_back(m.Offset());
        }
        const WorldCube left = BoundsOf(handles[0]), right = BoundsOf(handles[1]);
        ASSERT_LT(at[0].x, at[1].x);
        if (angle == 0) {
            EXPECT_NEAR(298.5 - 40, left.maxX, 1e-6);
            EXPECT_NEAR(301.5 + 40, right.minX, 1e-6);
        } else {
            EXPECT_NEAR(298.5 - 40, at[0].x, 1e-6) << "the left leaf's screw line";
            EXPECT_NEAR(301.5 + 40, at[1].x, 1e-6) << "the right leaf's screw line";
            EXPECT_NEAR(96, left.maxZ - left.minZ, 1e-6) << "upright";
        }
        EXPECT_NEAR(at[0].z, at[1].z, 1e-6) << "at one height";
        EXPECT_NEAR(left.maxZ, right.maxZ, 1e-6);
    }
}

// A bar at a plain leaf's free edge that, lying across, would reach over the leaf's middle to the half of its
// hinges (40 in + 148 long) stands upright there, its screw line 40 in from that edge: on a narrow door,
// either way hinged, on a narrow double door's leaves, on the leaves of a door over a front corner (the
// inside corner's leaves 256.5 and 276 wide, the outside corner's right leaf); one that fits lies across as
// designed.
TEST_F(FrontBuildTest, ABarTooLongToLieOnANarrowLeafsFreeHalfStandsUprightAtItsEdge)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128", 148);
    const std::vector<WorldPt> narrow = {{0, 0}, {300, 0}, {300, 560}, {0, 560}};
    const std::vector<WorldPt> narrower = {{0, 0}, {280, 0}, {280, 560}, {0, 560}};
    const std::vector<int32_t> plain = {5, 4, 6, 3};
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        int state;
        char hinge, column;
        std::vector<bool> upright;  // from the left
        std::vector<double> screwLine;  // x of each upright bar's screw line
        double offset = 40;             // the bar's end from the free edge, as designed
    };
    const Case cases[] = {
        {"inside corner", {{0, 0}, {300, 0}, {300, 260}, {600, 260}, {600, 560}, {0, 560}}, {3, 5, 5, 4, 6, 6}, 1,
         'l', 'r', {true, true}, {}},
        {"outside corner", {{0, 0}, {400, 0}, {600, 200}, {600, 560}, {0, 560}}, {5, 5, 4, 6, 3}, 1, 'l', 'r',
         {false, true}, {}},
        {"door 296 wide hinged left", narrow, plain, 1, 'l', 'r', {true}, {298 - 40}},
        {"door 296 wide hinged right", narrow, plain, 1, 'r', 'l', {true}, {2 + 40}},
        // Set at the very edge, or nearer it than the bar is wide (20), it stands its width in: its screws on
        // the door, not on its edge.
        {"door 276 wide hinged right, the bar at its edge", narrower, plain, 1, 'r', 'l', {true}, {2 + 20}, 0},
        {"door 276 wide hinged left, the bar 10 in", narrower, plain, 1, 'l', 'r', {true}, {278 - 20}, 10},
        {"door 596 wide", {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, plain, 1, 'l', 'r', {false}, {}},
        {"double door of two leaves 296.5 wide", {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, plain, 2, 'l', 'i',
         {true, true}, {298.5 - 40, 301.5 + 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->SetOutline(PlanOutline(c.points, c.codes, 600, 560));
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', c.hinge);
        door.SetState(c.state);
        door.SetHandleName("Bar-Handle-128");
        door.SetHandleCount(1);
        SetHandle(door, 0, c.column, 'o', 60, c.offset);
        Model()->BuildFronts(root, true);
        std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(c.upright.size(), handles.size());
        std::sort(handles.begin(), handles.end(),
                  [](MCObjectHandle a, MCObjectHandle b) { return BoundsOf(a).minX < BoundsOf(b).minX; });
        for (size_t leaf = 0; leaf < handles.size(); ++leaf) {
            SCOPED_TRACE(leaf);
            const WorldCube h = BoundsOf(handles[leaf]);
            EXPECT_NEAR(c.upright[leaf] ? 148 : 20, h.maxZ - h.minZ, 1e-6) << "the bar 148 long, 20 across";
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(handles[leaf], m));
            if (leaf < c.screwLine.size()) {
                EXPECT_NEAR(c.screwLine[leaf], m.Offset().x, 1e-3) << "the screw line";
            }
        }
        if (std::string(c.name) == "inside corner") {
            // The left leaf closes y 2 .. 258.5 before x = 300, the right one x 322 .. 598 before y = 260.
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(handles[0], m));
            EXPECT_NEAR(258.5 - 40, m.Offset().y, 1e-3) << "the left leaf's screw line";
            ASSERT_TRUE(Doc().GetMatrix(handles[1], m));
            EXPECT_NEAR(322 + 40, m.Offset().x, 1e-3) << "the right leaf's screw line";
        }
    }

    // A framed leaf's bar goes onto its members as designed, however narrow the leaf.
    NewContainer();
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->SetOutline(PlanOutline(narrow, plain, 600, 560));
    SetDoor(root->GetDoor(), 'a', 'l');
    Model()->BuildFronts(root, true);
    FrontElement& e = root->GetDoor();
    e.SetHandleName("Bar-Handle-128");
    e.SetHandleCount(1);
    SetHandle(e, 0, 'r', 'o', 60, 40);
    for (const int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        e.SetKind(kind);
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, root, e, root->GetBody(4), Segment3D(), 3, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        ASSERT_EQ(1u, h.size());
        EXPECT_NEAR(kind == 0 ? 148 : 20, BoundsOf(h[0]).maxZ - BoundsOf(h[0]).minZ, 1e-6);
    }
}

namespace {

class NoPreviews : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

}  // namespace

TEST_F(FrontBuildTest, TheSampleLibrariesHandlesStandOutOfTheDoorBoard)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    NoPreviews owner;
    for (const char* category : {"K\xFC" "che\\Bar handles", "K\xFC" "che\\Knobs"}) {
        CADResourceList list(&owner, category, "lw");
        ASSERT_GT(list.GetCount(), 0) << category;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const std::string name = list.GetName(i).bytes();
            SCOPED_TRACE(name);
            ASSERT_NE(nullptr, list.GetEntryObject(i));
            FrontNode* root = MakeRoot(600, 720, 'H');
            FrontElement& door = root->GetDoor();
            SetDoor(door, 'a', 'r');
            door.SetHandleName(name.c_str());
            door.SetHandleCount(1);
            SetHandle(door, 0, 'l', 'o', 100, 40);
            Build(root);
            const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]), doorCube = OfType(Parts(), 3)[0].cube;
            EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "on the door's outside, not in its board";
            EXPECT_LT(c.minY, doorCube.minY - 5);
            EXPECT_GE(c.minX, doorCube.minX - 1e-6);
            EXPECT_LE(c.maxZ, doorCube.maxZ + 1e-6);
        }
    }
}

// A front's handle that the drawing has not imported comes in from the handle libraries with the front (the
// NC export drills it so, and the lists count what the front holds); one that no library holds places nothing.
TEST_F(FrontBuildTest, AFrontsHandleMissingInTheDrawingComesFromTheHandleLibraries)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    for (const char* name : {"No-Such-Handle", "Knob-25"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(nullptr, Doc().GetNamedObject(name));
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& door = root->GetDoor();
        SetDoor(door, 'a', 'r');
        door.SetHandleName(name);
        door.SetHandleCount(1);
        SetHandle(door, 0, 'l', 'o', 100, 40);
        Build(root);
        const std::vector<MCObjectHandle> handles = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        if (std::string(name) == "Knob-25") {
            ASSERT_NE(nullptr, Doc().GetNamedObject(name)) << "imported";
            ASSERT_EQ(1u, handles.size());
            const WorldCube c = BoundsOf(handles[0]), doorCube = OfType(Parts(), 3)[0].cube;
            EXPECT_LE(c.maxY, doorCube.minY + 1e-6) << "on the door's outside";
        } else {
            EXPECT_EQ(nullptr, Doc().GetNamedObject(name));
            EXPECT_TRUE(handles.empty());
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontBuildTest, HandlePositionTypesOfDrawerBoxesAndFromTheFloor)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    FrontElement& e = node->GetDoor();
    e.SetHandleName("Knob");
    e.SetHandleCount(1);
    const BoxBody body = node->GetBody(4);
    auto place = [&](int sideCode) {
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, node, e, body, Segment3D(), sideCode, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        return h.size() == 1 ? BoundsOf(h[0]) : WorldCube();
    };

    // A drawer box's inner column gives type 10, placed as type 1 (left, middle).
    SetHandle(e, 0, 'i', 'm', 0, 25);
    ASSERT_EQ(10, e.GetHandlePositionType(0, 0, false, false));
    const WorldCube inner = place(0);
    SetHandle(e, 0, 'l', 'm', 0, 25);
    ASSERT_EQ(1, e.GetHandlePositionType(0, 3, false, false));
    const WorldCube left = place(3);
    ASSERT_FALSE(inner.IsEmpty());
    EXPECT_NEAR(left.minX, inner.minX, 1e-6);
    EXPECT_NEAR(left.minZ, inner.minZ, 1e-6);

    // From the floor, a top handle goes to the bottom row of its column, measured from the floor (an
    // overlay front does not count the bottom board).
    SetHandle(e, 0, 'l', 'o');
    e.SetHandleFromFloor(0, true);
    e.SetHandleFloorDistance(0, 300);
    const WorldCube floor = place(3);
    e.SetHandleFromFloor(0, false);
    const double bottomRow = 300 - node->GetOutline().GetMinY() - e.GetGap(3) - unit->GetInsertionHeight();
    SetHandle(e, 0, 'l', 'u', bottomRow);
    const WorldCube bottom = place(3);
    ASSERT_FALSE(floor.IsEmpty());
    EXPECT_NEAR(bottom.minZ, floor.minZ, 1e-6);
    EXPECT_NEAR(300, floor.minZ, 1e-6);
    EXPECT_NEAR(bottom.minX, floor.minX, 1e-6);
}

// A drawer without a front of its own carries its handle on its box front piece: the knob's back on the
// piece's face (the piece set back 10 behind the opening's front), centred on it; with the vertical-front
// flag as without it. Without a box front piece there is nothing to carry it.
TEST_F(FrontBuildTest, AFrontlessDrawersHandleStandsOnItsBoxFrontPiece)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    for (const bool vertical : {false, true}) {
        for (const int16_t sides : {4, 3}) {
            SCOPED_TRACE(testing::Message() << (vertical ? "vertical front, " : "") << sides << " box pieces");
            FrontNode* root = MakeRoot(600, 200, 'H');
            FrontElement& e = root->GetDrawer();
            SetDoor(e, 'o', 'r');
            e.SetSetback(10);
            e.SetVertical(vertical);
            e.SetHandleName("Knob");
            e.SetHandleCount(1);
            SetHandle(e, 0, 'm', 'm');
            root->SetDrawerSideCount(sides);
            root->SetSFLetter('S');
            Build(root);
            const std::vector<MCObjectHandle> knobs = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
            const std::vector<Part> pieces = OfType(Parts(), 25);
            if (sides == 3) {
                EXPECT_TRUE(knobs.empty());
                EXPECT_TRUE(pieces.empty());
                continue;
            }
            ASSERT_EQ(1u, knobs.size());
            ASSERT_EQ(1u, pieces.size());
            const WorldCube knob = BoundsOf(knobs[0]), piece = pieces[0].cube;
            EXPECT_NEAR(10, piece.minY, 1e-6) << "the piece stands its set-back behind the front";
            EXPECT_NEAR(piece.minY, knob.maxY, 1e-6) << "the knob's back on the piece's face";
            EXPECT_NEAR((piece.minX + piece.maxX) / 2, (knob.minX + knob.maxX) / 2, 1e-6);
            EXPECT_GT(knob.minZ, piece.minZ);
            EXPECT_LT(knob.maxZ, piece.maxZ);
        }
    }
}

TEST_F(FrontBuildTest, ACentredHandleOnAFramedFrontSitsOnItsPanelBehindTheFrame)
{
    MakeHandleSymbol("Knob", kHandlePartType, "KN-30", 30);
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    Build(root);
    FrontNode* node = LaidOut(-1);
    FrontElement& e = node->GetDoor();
    ASSERT_EQ(&e, node->GetActiveElement());
    e.SetHandleName("Knob");
    e.SetHandleCount(1);
    const BoxBody body = node->GetBody(4);
    auto placedY = [&](char row) {
        SetHandle(e, 0, 'm', row);
        MCObjectHandle group = Doc().CreateGroup();
        Model()->PlaceHandles(group, node, e, body, Segment3D(), 3, 0, 19);
        const std::vector<MCObjectHandle> h = OfObjectType(group, ObjectType::kSymbol);
        return h.size() == 1 ? BoundsOf(h[0]).maxY : NAN;
    };
    ASSERT_EQ(6, (SetHandle(e, 0, 'm', 'm'), e.GetHandlePositionType(0, 3, false, false)));
    const double plain = placedY('m'), plainTop = placedY('o');

    // Kind, frame flag, depth, the two offsets, the frame object's marker; the move into the front.
    const struct {
        int32_t kind;
        bool flag;
        double depth, offsetA, offsetB, marker, move;
    } cases[] = {
        {0, true, 8, 0, 0, 0, 0},       // a plain front has no frame
        {1, false, 8, 0, 0, 0, 0},      // without the frame flag
        {1, true, 8, 0, 0, 0, 8},       // the panel's depth behind the frame's face
        {1, true, 8, 2, 1, 0, 5},       // less a raised panel's profile heights
        {2, true, 8, 2, 1, -123, 3},    // a frame object keeps its panel's depth in the offsets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flag " << c.flag << " offsets " << c.offsetA
                                        << "/" << c.offsetB << " marker " << c.marker);
        e.SetKind(c.kind);
        e.SetFrameFlagA(c.flag);
        e.SetFrameValueE(c.depth);
        e.SetPanelValue(5, c.offsetA);
        e.SetPanelValue(6, c.offsetB);
        e.SetLastChamferValue(c.marker);
        EXPECT_NEAR(plain + c.move, placedY('m'), 1e-6) << "towards the carcass";
        EXPECT_NEAR(plainTop, placedY('o'), 1e-6) << "only the centred handle moves";
    }
}

TEST_F(FrontBuildTest, AStripRecordOfLength2000RunsAlongTheWholeEdgeOnce)
{
    FrontNode* root = StripDoor();
    root->GetDoor().SetHandleRailPosition(7);
    Build(root);
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol).empty()) << "a strip is no symbol";
    const std::vector<MCObjectHandle> extrudes = OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude);
    ASSERT_EQ(1u, extrudes.size());
    double bottom = 0, top = 0;
    ASSERT_TRUE(Doc().GetExtrudeValues(extrudes[0], bottom, top));
    BoxBody body = LaidOut(-1)->GetBody(4);
    body.UpdateBounds();
    const double edge = body.GetExtentX();
    EXPECT_NEAR(596, edge, 1e-6);
    EXPECT_NEAR(edge - 0.002, top - bottom, 1e-6);
    MCObjectHandle group = Doc().ParentObject(extrudes[0]);
    CuttingListInfo r;
    ASSERT_TRUE(FindHandlePartRecord(group, &r));
    EXPECT_EQ(kHandleStripPartType, r.GetPartType());
    EXPECT_EQ(1, r.GetQuantity());
    EXPECT_NEAR(edge, r.GetLength(), 1e-6);
    EXPECT_EQ(DediroVedodir::Instance()->GetClassID(kEntryHandleStrips, true), Doc().GetClassIndex(group));
    EXPECT_EQ(nullptr, Host().Records().FirstAuxObject(extrudes[0])) << "no strip text, no record";

    // The strip text names the record format each extrusion carries; a text naming none attaches nothing.
    MCObjectHandle format = Host().Records().CreateRecordFormat("Strip data");
    ASSERT_NE(nullptr, format);
    for (const char* text : {"Strip data", "No such format"}) {
        SCOPED_TRACE(text);
        LaidOut(-1)->GetDoor().SetHandleRailText(text);
        MCObjectHandle stripGroup = Doc().CreateGroup();
        double length = 0;
        int count = 0;
        MCObjectHandle built = Model()->BuildHandleStrip(stripGroup, LaidOut(-1), LaidOut(-1)->GetDoor(), body,
                                                         Segment3D(), 3, 0, r, length, count, 19);
        const std::vector<MCObjectHandle> pieces = OfObjectType(built, ObjectType::kExtrude);
        ASSERT_EQ(1u, pieces.size());
        EXPECT_EQ(text == std::string("Strip data"), Host().Records().GetRecordOf(pieces[0], format) != nullptr);
    }
}

// A strip runs along the edge its position names, its profile 5 across that edge and 20 before the face:
// the top and bottom edges across the door, the left and right edges up it (the door fills 2 to 598 and
// 2 to 718 inside its gaps; the strip stops 0.001 short of each end of its edge).
TEST_F(FrontBuildTest, AHandleStripRunsAlongTheEdgeItsPositionNames)
{
    FrontNode* root = StripDoor();
    root->GetDoor().SetHandleRailFlag(true);
    Build(root);
    const struct {
        int position;
        const char* edge;
        double minX, maxX, minZ, maxZ;
    } cases[] = {
        {7, "top", 2.001, 597.999, 713, 718},
        {8, "bottom", 2.001, 597.999, 2, 7},
        {1, "left", 2, 7, 2.001, 717.999},
        {4, "right", 593, 598, 2.001, 717.999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        LaidOut(-1)->GetDoor().SetHandleRailPosition(c.position);
        BuildAgain();
        const std::vector<MCObjectHandle> extrudes = OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude);
        ASSERT_EQ(1u, extrudes.size());
        const WorldCube s = BoundsOf(extrudes[0]);
        EXPECT_NEAR(c.minX, s.minX, 1e-6);
        EXPECT_NEAR(c.maxX, s.maxX, 1e-6);
        EXPECT_NEAR(c.minZ, s.minZ, 1e-6);
        EXPECT_NEAR(c.maxZ, s.maxZ, 1e-6);
        EXPECT_NEAR(-20, s.minY, 1e-6);
        EXPECT_NEAR(0, s.maxY, 1e-6);
    }
}

TEST_F(FrontBuildTest, BlindFrontClipsGoAlongTheSidesOfTheirRecords)
{
    ExpectDefaultAnswers();  // the clip tables of the catalogue are not installed here
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetBlindFront(), 'a', 'r');
    FittingRecord clip = Record(kCodeFRBL, 0, 'b', 33);
    clip.SetQuantity(2);
    clip.SetArticleId("UNKNOWN-CLIP");
    clip.SetSecondAccessoryId("none");
    Fittings().Add(clip);
    Build(root);
    const std::vector<MCObjectHandle> loci = OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D);
    ASSERT_EQ(4u, loci.size()) << "two clips and two bases, each a locus without its symbol";
    MCObjectHandle group = Doc().ParentObject(loci[0]);
    const int32_t clipClass = DediroVedodir::Instance()->GetClassID(92, true);
    EXPECT_EQ(clipClass, Doc().GetClassIndex(group));
    int records = 0;
    std::vector<double> xs;
    const WorldCube front = OfType(Parts(), 62)[0].cube;
    for (MCObjectHandle h : loci) {
        DataObject d = CADObject(h).GetDataObject(MachiningRecord::kTag);
        if (!d.IsValid())
            continue;
        MachiningRecord r;
        r.ReadFromStored(d);
        ++records;
        EXPECT_EQ('b', r.GetSideByte());
        EXPECT_EQ(33, r.GetMachiningKind());
        EXPECT_EQ(62, r.GetItemNumber());
        EXPECT_EQ(901, r.GetFace());
        EXPECT_EQ(0, r.GetCodeA()) << "an article the catalogue does not know";
        EXPECT_EQ(0, r.GetCodeB());
        EXPECT_EQ("UNKNOWN-CLIP", r.GetArticleText().bytes());
        EXPECT_NEAR(LaidOut(-1)->GetLowerBoardDimension(), r.GetPosition().Offset().z, 1e-6)
            << "along the bottom edge, on the carcass board";
        EXPECT_GT(r.GetPosition().Offset().x, front.minX);
        EXPECT_LT(r.GetPosition().Offset().x, front.maxX);
        xs.push_back(r.GetPosition().Offset().x);
    }
    EXPECT_EQ(2, records);
    std::sort(xs.begin(), xs.end());
    // One clip 17 in from each end of the front's bottom edge (2 to 598), not both at the same place.
    ASSERT_EQ(2u, xs.size());
    EXPECT_NEAR(19, xs[0], 1e-5);
    EXPECT_NEAR(581, xs[1], 1e-5);

    // A side without clips leaves no empty group behind.
    Fittings().Find(kCodeFRBL, 0, 'b', 33)->SetQuantity(0);
    Rebuild();
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D).empty());
    if (clipClass > 0) {
        for (MCObjectHandle g : OfObjectType(cabinet.GetHandle(), ObjectType::kGroup))
            EXPECT_NE(clipClass, Doc().GetClassIndex(g));
    }
}

TEST_F(FrontBuildTest, TopClipsUnderATurnedBackTraverseSitAtItsRecess)
{
    ExpectDefaultAnswers();
    FittingRecord clip = Record(kCodeFRBL, 0, 't', 33);
    clip.SetQuantity(1);
    clip.SetArticleId("UNKNOWN-CLIP");
    Fittings().Add(clip);
    auto clipZ = [&] {
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetBlindFront(), 'a', 'r');
        Build(root);
        for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kLocus3D)) {
            DataObject d = CADObject(h).GetDataObject(MachiningRecord::kTag);
            if (d.IsValid()) {
                MachiningRecord r;
                r.ReadFromStored(d);
                return r.GetPosition().Offset().z;
            }
        }
        return double(NAN);
    };
    auto top = [&] { return LaidOut(-1)->GetOutline().GetMaxY(); };
    // Built before the front is read: the order in which arguments are evaluated is the compiler's.
    const double below = clipZ();
    EXPECT_NEAR(top() - LaidOut(-1)->GetUpperBoardDimension(), below, 1e-6) << "below the top board";

    // A back traverse on edge holds the clips at its top recess instead of below the top board.
    unit->SetHasBackTraverse(true);
    unit->SetBackTraverseRecessTop(40);
    unit->SetBackTraverseDepth(100);
    unit->SetBackTraverseRotated(false);
    const double flat = clipZ();
    EXPECT_NEAR(top() - LaidOut(-1)->GetUpperBoardDimension(), flat, 1e-6) << "a flat traverse is the top board";
    unit->SetBackTraverseRotated(true);
    const double turned = clipZ();
    ASSERT_GT(std::fabs(LaidOut(-1)->GetUpperBoardDimension() - 40), 1);
    EXPECT_NEAR(top() - 40, turned, 1e-6);
}

TEST_F(FrontBuildTest, ClipPositionsCountANegativeStartFromTheEnd)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetBlindFront(), 'a', 'r');
    Build(root);
    FittingRecord clip = Record(kCodeFRBL, 0, 'b', 33);
    clip.SetQuantity(1);
    clip.SetPositionsText("-50");
    Fittings().Add(clip);
    BoxBody body;
    Extended2DPoly(600, 400, 1).FillBodyEdges(body);
    std::vector<WorldPt3> points, angles;
    const FittingRecord* used = nullptr;
    ASSERT_EQ(1, Model()->CollectClipPositions('b', points, angles, LaidOut(-1), body, used));
    EXPECT_NE(nullptr, used);
    WorldPt3 dir, a, b, c;
    EXPECT_NEAR(body.GetEdgeLine(5).GetPointAtDistance(550, dir, a, b, c).x, points[0].x, 1e-6);
    EXPECT_EQ(0, Model()->CollectClipPositions('t', points, angles, LaidOut(-1), body, used));
}

TEST_F(FrontBuildTest, ASlantedCarcassSideGetsNoClipsWhileASlantAgainstANodeKeepsThem)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild("300", Model());
    for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
        SetDoor(c->GetBlindFront(), 'a', 'r');
    Build(root);
    FrontNode* left = LaidOut(0);
    ASSERT_LT(left->GetSideNeighbour1(), 0);
    ASSERT_GT(left->GetSideNeighbour2(), 0);
    for (char side : {'n', 'o'}) {
        FittingRecord clip = Record(kCodeFRBL, left->GetId(), side, 33);
        clip.SetQuantity(2);
        Fittings().Add(clip);
    }
    BoxBody body;
    Extended2DPoly(300, 400, 1).FillBodyEdges(body);
    std::vector<WorldPt3> points, angles;
    const FittingRecord* used = nullptr;
    struct Case {
        double lean;  // of both side edges of the front body, in x per y
        int leftClips;
        int rightClips;
    };
    for (const Case& k : {Case{0, 2, 2}, Case{0.00005, 2, 2}, Case{0.2, 0, 2}}) {
        SCOPED_TRACE(k.lean);
        BoxBody leaning = body;
        for (int edge : {6, 7}) {
            EdgeLine3D line = body.GetEdgeLine(edge);
            WorldPt3 end = line.GetEndPoint();
            end.x += k.lean * (end.y - line.GetStartPoint().y);
            line.SetEndPoint(end);
            leaning.SetEdgeLine(edge, line);
        }
        left->GetBody(4) = leaning;
        EXPECT_EQ(k.leftClips, Model()->CollectClipPositions('n', points, angles, left, body, used));
        EXPECT_EQ(k.rightClips, Model()->CollectClipPositions('o', points, angles, left, body, used))
            << "the right side lies on the next node";
    }
}

// ---- the room a segment has for what it holds ----

TEST_F(FrontBuildTest, TheRoomOfADrawerBoxAndADoorLeafIsWhatTheBuildersGiveAndTooLittleIsFound)
{
    // Side by side over a middle side: a drawer on side runners 12.5 wide, its box sides as thick as its
    // front (19), and a door hinged right whose hinge's cups reach 5 + 35 from its edge.
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontNode* drawer = root->AddChild("300", Model());
    SetDoor(drawer->GetDrawer(), 'a', 'r');
    drawer->SetSFLetter('S');
    drawer->SetSFValue(1, 45);
    drawer->SetSFValue(2, 12.5);
    drawer->SetSFValue(5, 400);
    FrontNode* door = root->AddChild("0", Model());
    door->SetDivider('M', 0, 19, 0);
    SetDoor(door->GetDoor(), 'a', 'r');
    Build(root);
    FittingRecord hinge = Record(kCodeDOOR, LaidOut(1)->GetId(), ' ', 2);
    hinge.SetD26(35);
    hinge.SetD27(5);
    Fittings().Add(hinge);

    // As built: the box's inside between its two sides, the leaf's width.
    const std::vector<Part> parts = Parts();
    const std::vector<Part> sides = OfType(parts, 17), leaves = OfType(parts, 3);
    ASSERT_EQ(2u, sides.size());
    ASSERT_EQ(1u, leaves.size()) << "the door's leaf; the drawer's front is a part of its own kind";
    const double inside =
        std::max(sides[0].cube.minX, sides[1].cube.minX) - std::min(sides[0].cube.maxX, sides[1].cube.maxX);
    const Part& leaf = leaves[0];
    double opening = 0, taken = 0;
    EXPECT_NEAR(inside, Model()->DrawerBoxInnerWidth(*LaidOut(0), opening, taken), 1e-6);
    EXPECT_NEAR(300 - 19 - 9.5, opening, 1e-6) << "between the carcass side and half the middle side";
    EXPECT_NEAR(2 * 12.5 + 2 * 19, taken, 1e-6);
    EXPECT_NEAR(leaf.Width(), Model()->DoorLeafWidth(*LaidOut(1)), 1e-6);
    EXPECT_EQ(nullptr, Model()->FindCrampedSegment(*LaidOut(-1)).node);

    struct Case {
        const char* drawerWidth;  // the rest of the 600 is the door's
        int cramped;              // -1 none, else the index of the segment found
        bool drawer;
        double width, needs;
    };
    for (const Case& c : {Case{"93", -1, false, 0, 0}, Case{"91.5", 0, true, 63, 63}, Case{"60", 0, true, 31.5, 63},
                          Case{"556", -1, false, 0, 0}, Case{"556.5", 1, false, 39.5, 40}}) {
        SCOPED_TRACE(c.drawerWidth);
        LaidOut(0)->SetSizeText(c.drawerWidth);
        BuildAgain();
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (c.cramped < 0) {
            EXPECT_EQ(nullptr, found.node);
            continue;
        }
        EXPECT_EQ(LaidOut(c.cramped), found.node);
        EXPECT_EQ(c.drawer, found.drawer);
        EXPECT_NEAR(c.width, found.width, 1e-6);
        EXPECT_NEAR(c.needs, found.needs, 1e-6);
    }

    // A door hung on its top edge has no cups along its width: a narrow flap is no fault of its hinges.
    LaidOut(1)->GetDoor().SetHingeSide('o');
    EXPECT_EQ(nullptr, Model()->FindCrampedSegment(*LaidOut(-1)).node);

    // A double door: each leaf half the width less its outer gap and half the gap between them, as built;
    // 81 wide its leaves of 37 cannot hold the cups.
    for (const char* drawerWidth : {"300", "519"}) {
        SCOPED_TRACE(drawerWidth);
        LaidOut(0)->SetSizeText(drawerWidth);
        LaidOut(1)->GetDoor().SetState(2);
        BuildAgain();
        const std::vector<Part> doubled = OfType(Parts(), 3);
        ASSERT_EQ(2u, doubled.size());
        const double narrower = std::min(doubled[0].Width(), doubled[1].Width());
        EXPECT_NEAR(narrower, Model()->DoorLeafWidth(*LaidOut(1)), 1e-6);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        EXPECT_EQ(narrower < 40 ? LaidOut(1) : nullptr, found.node) << narrower;
    }
}

// A plain leaf hung on its side holds two cups and their fixings 64 apart on its hinge edge: the front editor
// is told of a door too low for them (cups of 35, dowels of 8 45 apart: 26.5 of reach on either side, 117 in
// all), and one just high enough takes its two hinges that far apart about its middle, not in each other.
TEST_F(FrontBuildTest, ALeafTooLowForTwoHingesIsFoundAndOneJustHighEnoughHasThemApart)
{
    for (const double height : {114.0, 121.5, 130.0}) {
        SCOPED_TRACE(height);
        Fittings().Clear();
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontNode* low = root->AddChild(std::to_string(height + 4).c_str(), Model());
        root->AddChild("0", Model())->SetDivider('F', 0, 19, 0);
        SetDoor(low->GetDoor(), 'a', 'l');
        Build(root);
        FittingRecord hinge = Record(kCodeDOOR, LaidOut(0)->GetId(), ' ', 2);
        hinge.SetD26(35);
        hinge.SetD29(8);
        hinge.SetD30(45);
        hinge.SetQuantity(2);
        Fittings().Add(hinge);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (height < 117) {
            EXPECT_EQ(LaidOut(0), found.node);
            EXPECT_TRUE(found.low);
            EXPECT_NEAR(height, found.width, 1e-6) << "the leaf's hinge edge";
            EXPECT_NEAR(117, found.needs, 1e-6);
            continue;
        }
        EXPECT_EQ(nullptr, found.node);
        HingeRecordValues values;
        values.componentId = LaidOut(0)->GetId();
        values.quantity = 2;
        values.positionsText = TXString("100 -100");
        LaidOut(0)->ComputeHingePositions(values, *unit);
        const std::vector<double> at = LaidOut(0)->GetDoor().GetHingePositions();
        ASSERT_EQ(2u, at.size());
        const double apart = std::fabs(at[1] - at[0]);
        EXPECT_GE(apart, 64 - 1e-6) << at[0] << " " << at[1];
        EXPECT_LE(apart, height - 2 * 26.5 + 1e-6) << "each cup and its fixings on the leaf";
    }
}

// A door hung on a stop strip has its plates screwed to the strip's face: a strip of 19 (the board it is cut
// from) cannot take holes 37 behind its front, and the front editor is told; a strip deep enough, a door
// hinged away from it or on a partition is no fault.
TEST_F(FrontBuildTest, ADoorHungOnAStopStripTooShallowForItsPlatesIsFound)
{
    unit->SetHoleRowDistanceFront(37);
    unit->SetHoleRowDiameter(5);
    struct Case {
        const char* name;
        bool stop;
        double thickness;
        int doorAt;  // 0 the door left of the board, 1 the one right of it
        char hinge;
        int16_t state;
        bool onGrid;
        bool found;
        double needs;
    } cases[] = {
        {"hinged left on the strip", true, 19, 1, 'l', 1, false, true, 39.5},
        {"hinged right on the strip", true, 19, 0, 'r', 1, false, true, 39.5},
        {"on the grid", true, 19, 1, 'l', 1, true, true, 39.5},
        {"hinged away from the strip", true, 19, 1, 'r', 1, false, false, 0},
        {"a strip deep enough", true, 40, 1, 'l', 1, false, false, 0},
        {"a strip a hole's half too shallow", true, 39, 1, 'l', 1, false, true, 39.5},
        {"a double door's first leaf on the strip", true, 19, 1, 'l', 2, false, true, 39.5},
        {"hinged on a partition", false, 19, 1, 'l', 1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        unit->SetHasHoleRow32(c.onGrid);
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* first = root->AddChild("300", Model());
        FrontNode* second = root->AddChild("0", Model());
        second->SetDivider('M', 0, c.thickness, 0);
        if (c.stop)
            second->SetLDivider(true, 25);
        SetDoor(first->GetDoor(), 'a', c.doorAt == 0 ? c.hinge : 'l');
        SetDoor(second->GetDoor(), 'a', c.doorAt == 1 ? c.hinge : 'r');
        (c.doorAt == 0 ? first : second)->GetDoor().SetState(c.state);
        Build(root);
        for (int at = 0; at < 2; ++at)
            for (int32_t id : {LaidOut(at)->GetId(), LaidOut(at)->GetId() + kSecondLeafIdOffset}) {
                FittingRecord hinge = Record(kCodeDOOR, id, ' ', 2);
                hinge.SetD26(35);
                hinge.SetD27(5);
                Fittings().Add(hinge);
                // Off the grid the plate's offset less the overlay front's 19 puts its holes 37 back.
                FittingRecord plate = Record(kCodeDOOR, id, ' ', 9);
                plate.SetArticleId("MP-1");
                plate.SetD25(56);
                Fittings().Add(plate);
            }
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*LaidOut(-1));
        if (!c.found) {
            EXPECT_EQ(nullptr, found.node);
            continue;
        }
        EXPECT_EQ(LaidOut(c.doorAt), found.node);
        EXPECT_TRUE(found.stop);
        EXPECT_NEAR(c.thickness, found.width, 1e-6) << "the strip's depth";
        EXPECT_NEAR(c.needs, found.needs, 1e-6) << "the plate's holes and half a hole behind the strip's front";
    }
}

// A door hinged on the edge it meets the next segment by, with no divider between them (a blind front beside
// it, or another door), has no board there for its plates: the door dialog is told, and the Front page and
// the Division page hinge it on its other edge, where the carcass side stands. Beside a partition, or hinged
// on the carcass side, it hangs where it is.
TEST_F(FrontBuildTest, ADoorHingedWhereNoDividerStandsFindsNoBoardAndHangsOnItsOtherEdge)
{
    struct Case {
        const char* name;
        bool divider;
        int doorAt;  // 0 the left segment, 1 the right one; the other a blind front
        char hinge;
        int16_t state;
        bool found;
        char turned;  // the side the door hangs on once turned to its board
    } cases[] = {
        {"right of the blind front, hinged toward it", false, 1, 'l', 1, true, 'r'},
        {"left of the blind front, hinged toward it", false, 0, 'r', 1, true, 'l'},
        {"hinged on the carcass side", false, 1, 'r', 1, false, 'r'},
        {"a double door's first leaf toward it", false, 1, 'l', 2, true, 'l'},
        {"beside a partition", true, 1, 'l', 1, false, 'l'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode* root = MakeRoot(650, 840, 'V');
        FrontNode* first = root->AddChild("260", Model());
        FrontNode* second = root->AddChild("0", Model());
        if (c.divider)
            second->SetDivider('M', 0, 19, 0);
        FrontNode* door = c.doorAt ? second : first;
        SetDoor(door->GetDoor(), 'a', c.hinge);
        door->GetDoor().SetState(c.state);
        (c.doorAt ? first : second)->GetBlindFront().SetState(1);
        Build(root);
        FrontNode* built = LaidOut(c.doorAt);
        const FrontAufteilungModel::CrampedSegment found = Model()->FindDoorOnNoBoard(*built);
        EXPECT_EQ(c.found ? built : nullptr, found.node);
        EXPECT_EQ(c.found, found.bare);
        EXPECT_EQ(c.turned != c.hinge, built->HingeOnTheEdgeWithABoard());
        EXPECT_EQ(c.turned, built->Door().GetHingeSide());
        if (c.state == 1) {
            EXPECT_EQ(nullptr, Model()->FindDoorOnNoBoard(*built).node) << "hung on its board";
        }
    }
}

// ---- locks ----

namespace {

// Lock component rows by table and id, as the catalogue would answer them.
class LockRows : public LockComponentCatalogue {
public:
    void Add(Table table, const char* id, std::map<int, const char*> columns)
    {
        LockComponentRow row;
        row.columns.assign(32, TXString());
        row.columns[0] = id;
        for (const auto& [c, text] : columns)
            row.columns[size_t(c)] = text;
        fRows[{table, id}] = row;
    }
    bool Find(Table table, const TXString& id, LockComponentRow& row) override
    {
        auto found = fRows.find({table, id.bytes()});
        if (found == fRows.end())
            return false;
        row = found->second;
        return true;
    }

private:
    std::map<std::pair<int, std::string>, LockComponentRow> fRows;
};

void MakeMarkerSymbol(const char* name)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    Doc().AddToContainer(Doc().CreateLocus3D(WorldPt3(0, 0, 0)), def);
}

// A rod symbol: its flat section first.
void MakeRodSymbol(const char* name)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    MCObjectHandle poly = Doc().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(8, 0), WorldPt(8, 4), WorldPt(0, 4)})
        Doc().AddVertex(poly, p, 0, 0, false);
    Doc().AddToContainer(poly, def);
}

void CollectLockRecords(MCObjectHandle container, std::vector<MachiningRecord>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            if (r.GetComponentCode() == kCodeSHKA || r.GetComponentCode() == kCodeSHST)
                out.push_back(r);
        }
        if (Doc().GetObjectType(m) != ObjectType::kSymbol)
            CollectLockRecords(m, out);
    }
}

class FrontLockTest : public FrontBuildTest {
protected:
    void SetUp() override
    {
        FrontBuildTest::SetUp();
        ExpectDefaultAnswers();  // reading the front code completes lock records from a catalogue not installed here
        for (const char* s : {"CASE-SYM", "KEEPER-SYM", "KEY-SYM", "COLLAR-SYM", "HOOK-SYM-L", "HOOK-SYM-R",
                              "GUIDE-SYM", "ANCHOR-SYM"})
            MakeMarkerSymbol(s);
        MakeRodSymbol("ROD-SYM");
        using C = LockComponentCatalogue;
        rows.Add(C::kCase, "LC-T", {{5, "CASE-NC"}});
        rows.Add(C::kKeeper, "KP-1", {{1, "20"}, {4, "9"}, {5, "KEEPER-SYM"}, {6, "KEEPER-NC"}});
        rows.Add(C::kKey, "KEY-1", {{1, "KEY-SYM"}, {27, "12"}});
        rows.Add(C::kCollar, "COL-1", {{1, "COLLAR-SYM"}});
        rows.Add(C::kRodAnchor, "ANCHOR-1", {{4, "ANCHOR-SYM"}, {5, "ANCHOR-NC"}, {6, "5"}});
        rows.Add(C::kRodHook, "HOOK-A", {{1, "HOOK-SYM-L"}, {2, "HOOK-SYM-R"}, {3, "20"}, {4, "HOOK-NC-L"}, {5, "HOOK-NC-R"}});
        rows.Add(C::kRodHook, "HOOK-B", {{1, "HOOK-SYM-L"}, {2, "HOOK-SYM-R"}, {3, "20"}, {4, "HOOK-NC-L"}, {5, "HOOK-NC-R"}});
        rows.Add(C::kRodGuide, "GUIDE-1", {{4, "GUIDE-SYM"}, {5, "GUIDE-NC"}});
        Model()->SetLockCatalogue(&rows);
    }
    void TearDown() override
    {
        Model()->SetLockCatalogue(nullptr);
        FrontBuildTest::TearDown();
    }
    // A lock set of the node: case (rods up and down as asked), barrel and rod with two guides up, one down.
    void AddLock(int32_t id, char rods, const char* barrelKey = "NONE")
    {
        FittingRecord box = Record(kCodeSHKA, id, ' ', 36);
        box.SetArticleId("LC-T");
        box.SetFirstAccessoryId("CASE-SYM");
        box.SetT1("NONE");
        box.SetT5("KP-1");
        box.SetT8("KEY-1");
        box.SetT10("COL-1");
        box.SetSecondAccessoryId("HOOK-A");
        box.SetT7("HOOK-B");
        box.SetThirdAccessoryId("none");
        box.SetC3(rods);
        box.SetD4(50);
        box.SetD16(14);
        box.SetD15(9);
        box.SetD5(10);
        box.SetD6(5);
        box.SetD7(20);
        box.SetD8(20);
        box.SetD9(3);
        box.SetD10(3);
        Fittings().Add(box);
        FittingRecord barrel = Record(kCodeSHEI, id, ' ', 37);
        barrel.SetSecondAccessoryId(barrelKey);
        Fittings().Add(barrel);
        FittingRecord rod = Record(kCodeSHST, id, ' ', 38);
        rod.SetFirstAccessoryId("ROD-SYM");
        rod.SetThirdAccessoryId("ANCHOR-1");
        rod.SetT6("GUIDE-1");
        rod.SetRodGuideCountA(2);
        rod.SetRodGuideCountB(1);
        Fittings().Add(rod);
    }
    std::vector<MachiningRecord> LockRecords()
    {
        std::vector<MachiningRecord> out;
        CollectLockRecords(cabinet.GetHandle(), out);
        return out;
    }
    static std::vector<std::string> Texts(const std::vector<MachiningRecord>& records, uint32_t code)
    {
        std::vector<std::string> out;
        for (const MachiningRecord& r : records)
            if (r.GetComponentCode() == code)
                out.push_back(r.GetArticleText().bytes() + "|" + r.GetThirdText().bytes() + "|" +
                              r.GetFourthText().bytes());
        return out;
    }
    int CountSymbols(const char* name)
    {
        int n = 0;
        for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol))
            if (MCObjectHandle def = Doc().GetSymbolDefinition(h))
                n += Doc().GetObjectName(def) == TXString(name) ? 1 : 0;
        return n;
    }

    LockRows rows;
};

TEST_F(FrontLockTest, ADoorWithoutHandleGetsItsCaseKeeperKeyAndRodsWithTheirRecords)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 3);
    Build(root);

    const std::vector<MachiningRecord> records = LockRecords();
    EXPECT_EQ((std::vector<std::string>{"KP-1||KEEPER-NC", "LC-T|CASE-NC|"}), Texts(records, kCodeSHKA))
        << "the keeper by the case's second keeper id (the first is NONE), then the case";
    // Up: two guides, the hook and the anchor; down: one guide, the hook and the anchor.
    const std::vector<std::string> rods = Texts(records, kCodeSHST);
    EXPECT_EQ(3, std::count(rods.begin(), rods.end(), "GUIDE-1|GUIDE-NC|"));
    EXPECT_EQ(2, std::count(rods.begin(), rods.end(), "|ANCHOR-NC|") + std::count(rods.begin(), rods.end(), "||ANCHOR-NC"));
    EXPECT_EQ(2u, std::count_if(rods.begin(), rods.end(), [](const std::string& s) { return s.rfind("HOOK-", 0) == 0; }));
    EXPECT_EQ(7u, rods.size());
    for (const MachiningRecord& r : records) {
        EXPECT_EQ(3, r.GetItemNumber()) << "a door";
        EXPECT_EQ(0, r.GetComponentId());
        for (double v : r.GetPosition().v)
            EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(1, CountSymbols("KEY-SYM")) << "a barrel without its own key takes the case's";
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM"));
    EXPECT_EQ(2u, OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).size()) << "one rod up, one down";
    // The collar sits on the door's face, the key its row's offset (12) out from the case: both on one line
    // through the door, as far apart as the door is thicker than the offset.
    std::map<std::string, WorldPt3> at;
    for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol)) {
        TransformMatrix m;
        ASSERT_TRUE(Doc().GetMatrix(h, m));
        at[Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes()] = m.Offset();
    }
    ASSERT_EQ(1u, at.count("KEY-SYM"));
    ASSERT_EQ(1u, at.count("COLLAR-SYM"));
    const WorldPt3 d = at["COLLAR-SYM"] - at["KEY-SYM"];
    EXPECT_NEAR(root->GetDoor().GetThickness() - 12, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1e-6);

    // The rod record goes back with both rod lengths: together the opening's height and both reaches.
    const FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, rod);
    const FrontNode* n = LaidOut(-1);
    const double opening = 720 - n->GetUpperBoardDimension() - n->GetLowerBoardDimension();
    EXPECT_GT(rod->GetLockBoltValue1(), 0);
    EXPECT_GT(rod->GetLockBoltValue2(), 0);
    EXPECT_NEAR(opening + 40, rod->GetLockBoltValue1() + rod->GetLockBoltValue2(), 1e-6);
}

// A door shown open turns its lock with it about its hinge: every piece stands where the closed door's
// piece stands, turned as the door is (the door hinged right at x 598 on the carcass front).
TEST_F(FrontLockTest, AnOpenDoorsLockTurnsWithTheDoor)
{
    std::map<std::string, WorldPt3> closed;
    for (double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        NewContainer();
        FrontNode* root = MakeRoot(600, 720, 'H');
        SetDoor(root->GetDoor(), 'a', 'r');
        root->GetDoor().SetOpeningAngle1(angle);
        if (angle == 0)
            AddLock(0, 0);
        Build(root);
        const std::vector<Part> doors = OfType(Parts(), 3);
        ASSERT_EQ(1u, doors.size());
        const std::vector<MCObjectHandle> symbols = OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol);
        ASSERT_EQ(4u, symbols.size()) << "keeper, case, key and collar";
        for (MCObjectHandle h : symbols) {
            const std::string name = Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes();
            TransformMatrix m;
            ASSERT_TRUE(Doc().GetMatrix(h, m));
            const WorldPt3 at = m.Offset();
            if (angle == 0) {
                closed[name] = at;
                continue;
            }
            SCOPED_TRACE(name);
            EXPECT_NEAR(598, doors[0].cube.minX, 1e-6) << "the door stands open about its right edge";
            const WorldPt3 c = closed[name];
            EXPECT_NEAR(598 - c.y, at.x, 1e-6);
            EXPECT_NEAR(c.x - 598, at.y, 1e-6);
            EXPECT_NEAR(c.z, at.z, 1e-6);
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontLockTest, HandlesNoRodBitsAndOwnKeysDecideWhatIsPlaced)
{
    MakeHandleSymbol("Bar-Handle-128", kHandlePartType, "HG-128");
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    root->GetDoor().SetHandleName("Bar-Handle-128");
    root->GetDoor().SetHandleCount(1);
    AddLock(0, 3);
    Build(root);
    EXPECT_TRUE(LockRecords().empty()) << "a front with a handle gets no lock";
    EXPECT_EQ(0, CountSymbols("CASE-SYM"));

    // Neither rod bit: the case, keeper and key, but no rods, hooks, guides or anchors, and the rod
    // record keeps its lengths.
    LaidOut(-1)->GetDoor().SetHandleName("");
    Fittings().Find(kCodeSHKA, 0, ' ', 36)->SetC3(0);
    rows.Add(LockComponentCatalogue::kKey, "KEY-2", {{1, "COLLAR-SYM"}});
    Fittings().Find(kCodeSHEI, 0, ' ', 37)->SetSecondAccessoryId("KEY-2");
    BuildAgain();
    const std::vector<MachiningRecord> records = LockRecords();
    EXPECT_EQ(2u, Texts(records, kCodeSHKA).size());
    EXPECT_TRUE(Texts(records, kCodeSHST).empty());
    EXPECT_TRUE(OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).empty());
    EXPECT_EQ(0, Fittings().Find(kCodeSHST, 0, ' ', 38)->GetLockBoltValue1());
    EXPECT_EQ(0, CountSymbols("KEY-SYM")) << "the barrel's own key";
    EXPECT_EQ(2, CountSymbols("COLLAR-SYM")) << "the barrel's key and the collar";
}

// A barrel that takes a collar of its own carries the chosen one: the case then holds none, and the
// collar is drawn from the barrel's record.
TEST_F(FrontLockTest, ABarrelsOwnCollarIsDrawn)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 0);
    Fittings().Find(kCodeSHKA, 0, ' ', 36)->SetT10("");
    Fittings().Find(kCodeSHEI, 0, ' ', 37)->SetT5("COL-1");
    Build(root);
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM"));
}

TEST_F(FrontLockTest, AnEspagnoletteLockReadFromFrontCodeGetsItsRodsAndGuides)
{
    // A door whose lock drives rods up and down ("LKKA 1 1") with two guides up and one down ("2 1").
    const char* code =
        "T as NDP (19 0 0 0) 1 re 2 2 2 2 3 <-1> RT 0 H \"\" \"\" \"\" 1 \"\" \"\" \"\" \"\" \"\" \"\" <-1> <-1> <-1> "
        "<-1> <-1> <-1> <-1> 0 0 0 0 0 LOKP \"LC-T\" 0 mi 0 mi 0 bod0 0 LIEF \"\" \"\" LKKA 1 1 \"KEY-1\" \"\" "
        "\"COL-1\" \"\" \"KP-1\" \"\" LKST \"ROD-T\" \"\" 0 0 \"HOOK-A\" \"\" \"HOOK-B\" \"\" \"ANCHOR-1\" \"\" "
        "\"GUIDE-1\" \"\" 2 1 ";
    FrontNode read;
    read.SetId(0);
    FrontFileParser parser(code, &Fittings(), unit.get());
    parser.Parse(&read, false, 1.0, 0, false, true, false);
    ASSERT_FALSE(parser.HadError());
    FittingRecord* box = Fittings().Find(kCodeSHKA, 0, ' ', 36);
    FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, rod);
    EXPECT_TRUE(box->GetRodFlagA() && box->GetRodFlagB());
    EXPECT_EQ(2, rod->GetRodGuideCountA());
    EXPECT_EQ(1, rod->GetRodGuideCountB());
    // The symbols the lock tables would add (not installed here).
    box->SetFirstAccessoryId("CASE-SYM");
    rod->SetFirstAccessoryId("ROD-SYM");
    unit->SetFrontCode(code, false);
    unit->SetHasFrontDivision(true);
    Rebuild();

    const std::vector<std::string> rods = Texts(LockRecords(), kCodeSHST);
    EXPECT_EQ(3, std::count(rods.begin(), rods.end(), "GUIDE-1|GUIDE-NC|")) << "two guides up, one down";
    EXPECT_EQ(2, std::count(rods.begin(), rods.end(), "||ANCHOR-NC")) << "a rod end each way";
    EXPECT_EQ(2u, std::count_if(rods.begin(), rods.end(), [](const std::string& s) { return s.rfind("HOOK-", 0) == 0; }));
    EXPECT_EQ(2u, OfObjectType(cabinet.GetHandle(), ObjectType::kExtrude).size()) << "one rod up, one down";
    EXPECT_EQ(1, CountSymbols("KEY-SYM"));
    EXPECT_EQ(1, CountSymbols("COLLAR-SYM")) << "the free collar the code holds";
    EXPECT_GT(Fittings().Find(kCodeSHST, 0, ' ', 38)->GetLockBoltValue1(), 0);
}

// The lock view's row puts the lock 100 below the top, 100 above the middle or 100 above the bottom of
// the door (2 to 718), on its free edge whichever side it is hinged.
TEST_F(FrontLockTest, TheLockStandsInTheRowItsPositionNames)
{
    const struct {
        char row;
        double z;
    } rows[] = {{'o', 718 - 100}, {'m', 360 + 100}, {'u', 2 + 100}};
    double x[2] = {0, 0};
    for (const char hinge : {'l', 'r'}) {
        for (const auto& c : rows) {
            SCOPED_TRACE(testing::Message() << "hinged " << hinge << ", row " << c.row);
            NewContainer();
            Fittings().Clear();
            FrontNode* root = MakeRoot(600, 720, 'H');
            SetDoor(root->GetDoor(), 'a', hinge);
            SetHandle(root->GetDoor(), 3, '0', c.row, 100);
            AddLock(0, 0);
            Build(root);
            int cases = 0;
            for (const MachiningRecord& r : LockRecords())
                if (r.GetArticleText() == TXString("LC-T")) {
                    ++cases;
                    EXPECT_NEAR(c.z, r.GetPosition().Offset().z, 1e-6);
                    double& across = x[hinge == 'l' ? 0 : 1];
                    if (across == 0)
                        across = r.GetPosition().Offset().x;
                    EXPECT_NEAR(across, r.GetPosition().Offset().x, 1e-6) << "on the same edge in every row";
                }
            EXPECT_EQ(1, cases);
            Model()->FreeTree();
        }
    }
    EXPECT_GT(x[0], 300) << "hinged left, locked on the right";
    EXPECT_NEAR(600, x[0] + x[1], 1e-6) << "the two hinges mirror each other";
}

// Each piece of a lock goes into its own lock class, the first class of the drawing too (index 1).
TEST_F(FrontLockTest, TheLocksPiecesGoIntoTheLockClasses)
{
    WriteFileBytes(Resources() / "Configurations" / "Classes.txt",
                   "Schloss-Kasten:Lock case\r\nSchloss-Einsatz:Lock key\r\nSchloss-Stange:Lock rod\r\n");
    DediroVedodir::ReleaseInstance();
    ASSERT_EQ(1, Host().Classes().GetClassCount()) << "the drawing has its none class only";
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'r');
    AddLock(0, 3);
    Build(root);
    const int32_t caseClass = Host().Classes().FindClass("Lock case");
    EXPECT_EQ(1, caseClass) << "made first, for the keeper";
    const std::map<std::string, int32_t> expected = {
        {"KEEPER-SYM", caseClass},
        {"CASE-SYM", caseClass},
        {"KEY-SYM", Host().Classes().FindClass("Lock key")},
        {"COLLAR-SYM", Host().Classes().FindClass("Lock key")},
        {"HOOK-SYM-L", Host().Classes().FindClass("Lock rod")},
        {"HOOK-SYM-R", Host().Classes().FindClass("Lock rod")},
        {"GUIDE-SYM", Host().Classes().FindClass("Lock rod")},
        {"ANCHOR-SYM", Host().Classes().FindClass("Lock rod")},
    };
    for (const auto& [name, cls] : expected)
        EXPECT_GT(cls, 0) << name;
    int placed = 0;
    for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol)) {
        const std::string name = Doc().GetObjectName(Doc().GetSymbolDefinition(h)).bytes();
        SCOPED_TRACE(name);
        ASSERT_EQ(1u, expected.count(name));
        EXPECT_EQ(expected.at(name), Doc().GetClassIndex(h));
        ++placed;
    }
    EXPECT_GE(placed, 4) << "keeper, case, key and collar at least";
}

TEST_F(FrontLockTest, TheSecondLeafOfADoubleDoorLocksFromTheRightWithItsRaisedId)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'l');
    root->GetDoor().SetState(2);
    AddLock(0, 1);
    AddLock(kSecondLeafIdOffset, 1);
    Build(root);
    std::vector<std::string> hooks[2];
    for (const MachiningRecord& r : LockRecords()) {
        const bool second = r.GetComponentId() == kSecondLeafIdOffset;
        ASSERT_TRUE(second || r.GetComponentId() == 0);
        if (r.GetArticleText().bytes().rfind("HOOK-", 0) == 0)
            hooks[second ? 1 : 0].push_back(r.GetArticleText().bytes() + "|" + r.GetThirdText().bytes());
        EXPECT_TRUE(r.GetArticleText() != TXString("KP-1")) << "the leaves meet: no keeper";
    }
    // The left leaf's lock is turned over, so its upward rod takes the case's first hook; the right leaf's
    // does not and takes the case's crossed hook.
    EXPECT_EQ((std::vector<std::string>{"HOOK-A|HOOK-NC-L"}), hooks[0]);
    EXPECT_EQ((std::vector<std::string>{"HOOK-B|HOOK-NC-R"}), hooks[1]);
}

}  // namespace

namespace {

// A drawer's lock shoots up into the board above, whose underside carries the keeper: drawn pulled out, the
// drawer takes its case and key out with its front, the keeper stays on the carcass where the closed drawer
// meets it. The drawer is 200 of 720, at the bottom, its lock without rods.
// A flap hinged at the top locks at the opposite edge, its keeper on the bottom board.
TEST_F(FrontLockTest, AFlapHingedAtTheTopLocksInTheMiddleOfItsLowerEdge)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'o');
    AddLock(0, 0);
    Build(root);
    std::map<std::string, WorldPt3> at;
    for (const MachiningRecord& r : LockRecords())
        at[r.GetArticleText().bytes()] = r.GetPosition().Offset();
    ASSERT_EQ(1u, at.count("LC-T"));
    ASSERT_EQ(1u, at.count("KP-1"));
    const FrontNode* n = LaidOut(-1);
    EXPECT_NEAR(n->GetOutlineMinY() + n->GetLowerBoardDimension(), at.at("KP-1").z, 1e-6) << "the keeper on the bottom";
    EXPECT_NEAR(300, at.at("KP-1").x, 1e-6);
    EXPECT_NEAR(300, at.at("LC-T").x, 1e-6) << "the case across the middle";
    EXPECT_LT(at.at("LC-T").z, 360) << "in the lower half";
}

// A flap's rods run along its lower edge, each from the case to its end of the edge: the one to the right
// reaches past it by the case's D7 (20), the one to the left stops its D8 (20) short of the other end.
TEST_F(FrontLockTest, AFlapsRodsRunAlongItsEdgeFromTheCase)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    SetDoor(root->GetDoor(), 'a', 'o');
    AddLock(0, 3);
    Build(root);
    const FittingRecord* rod = Fittings().Find(kCodeSHST, 0, ' ', 38);
    ASSERT_NE(nullptr, rod);
    const FrontNode* n = LaidOut(-1);
    const double left = n->GetOutlineMinX() + n->GetFirstSideDimension();
    const double right = n->GetOutlineMaxX() - n->GetSecondSideDimension();
    EXPECT_NEAR(right - 300 + 20, rod->GetLockBoltValue1(), 1e-6);
    EXPECT_NEAR(300 - left - 20, rod->GetLockBoltValue2(), 1e-6);
}

TEST_F(FrontLockTest, APulledOutDrawersKeeperStaysOnTheBoardAbove)
{
    FrontNode* root = Stack({"200", " "});
    FrontNode* d = root->GetFirstChild();
    SetDoor(d->GetDrawer(), 'a', 'r');
    d->SetDrawerSideCount(3);
    SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
    Build(root);
    const int32_t id = LaidOut(0)->GetId();
    FittingList& list = Fittings();
    list.RemoveByText(kCodeSHKA, id, 36, FittingList::kAnySide, nullptr);
    AddLock(id, 0);
    auto pieces = [&] {
        std::map<std::string, WorldPt3> at;
        for (const MachiningRecord& r : LockRecords()) {
            EXPECT_EQ(16, r.GetItemNumber()) << "a drawer's";
            at[r.GetArticleText().bytes()] = r.GetPosition().Offset();
        }
        return at;
    };
    BuildAgain();
    const auto closed = pieces();
    ASSERT_EQ(1u, closed.count("KP-1"));
    ASSERT_EQ(1u, closed.count("LC-T"));
    const FrontNode* n = LaidOut(0);
    EXPECT_NEAR(n->GetOutlineMaxY() - n->GetUpperBoardDimension(), closed.at("KP-1").z, 1e-6) << "at the top of the drawer's opening";

    LaidOut(0)->GetDrawer().SetDrawerOpening(50);
    BuildAgain();
    const auto open = pieces();
    ASSERT_EQ(1u, open.count("KP-1"));
    ASSERT_EQ(1u, open.count("LC-T"));
    EXPECT_NEAR(closed.at("LC-T").y - 50, open.at("LC-T").y, 1e-6) << "the case comes out with the front";
    EXPECT_NEAR(closed.at("KP-1").x, open.at("KP-1").x, 1e-6);
    EXPECT_NEAR(closed.at("KP-1").y, open.at("KP-1").y, 1e-6) << "the keeper stays in the carcass";
    EXPECT_NEAR(closed.at("KP-1").z, open.at("KP-1").z, 1e-6);
}

}  // namespace

// A front whose slab follows the oblique edges of its opening (a frame object, or the "TO" flag) on a plan
// outline with a slanted side stands where the same front without it stands: an overlay door before the
// carcass, an inset one flush inside it. Only its ends follow the slant.
TEST_F(FrontBuildTest, AFrontFollowingASlantedOpeningStandsAtTheDepthOfItsKind)
{
    const struct {
        char type;
        double minY, maxY;
    } cases[] = {{'a', -19, 0}, {'z', 0, 19}};
    for (const auto& c : cases)
        for (bool follows : {false, true}) {
            SCOPED_TRACE(std::string(1, c.type) + (follows ? " following the slant" : " plain"));
            NewContainer();
            FrontNode* root = MakeRoot(600, 720, 'H');
            root->SetOutline(PlanOutline({{0, 0}, {600, 0}, {600, 560}, {100, 560}}, {5, 4, 6, 3}, 600, 560));
            SetDoor(root->GetDoor(), c.type, 'l');
            root->GetDoor().SetVertical(follows);
            Model()->BuildFronts(root, true);
            const std::vector<Part> doors = OfType(Parts(), 3);
            ASSERT_EQ(1u, doors.size());
            EXPECT_NEAR(c.minY, doors[0].cube.minY, 1e-6);
            EXPECT_NEAR(c.maxY, doors[0].cube.maxY, 1e-6);
            EXPECT_NEAR(598, doors[0].cube.maxX, 1e-6) << "the right gap";
        }
}
