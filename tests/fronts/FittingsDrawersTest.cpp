// The fittings layers of the front picture, painted into the recording canvas: hinges, handles and locks,
// drawer runners, clothes rails and notches. World (x, y) lands on window (x, 1000 - y).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrontPaintFixture.h"
#include "fittings/lists/FittingsDrawers.h"
#include "fronts/builders/HandleSymbols.h"
#include "core/text/SideCodes.h"
#include "dialogs/PicturePainter.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/TopModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

using ui::DrawOp;
using Strings = std::vector<std::string>;

std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, DrawOp::EKind kind)
{
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [&](const DrawOp& op) { return op.kind == kind; });
    return out;
}

// A symbol whose bounding cube runs from the origin to the corner.
void BoxSymbol(const char* name, double x, double y, double z)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    doc.AddToContainer(doc.CreateLocus3D(WorldPt3(0, 0, 0)), def);
    doc.AddToContainer(doc.CreateLocus3D(WorldPt3(x, y, z)), def);
}

// A hinge symbol is 39 lines: the cup (a tick and five squares), then two arm marks (a tick and two squares).
Strings HingeTicks(const Strings& lines)
{
    Strings ticks;
    for (size_t i = 0; i + 38 < lines.size(); i += 39)
        ticks.push_back(lines[i]);
    return ticks;
}

constexpr uint32_t kDoor = MakeTag('D', 'O', 'O', 'R');

class FittingsDrawersTest : public FrontPaintFixture {
protected:
    std::vector<DrawOp> Layers(FrontNode* root, int32_t layers)
    {
        FrontDrawStyle style = Style(layers);
        return Paint([&] { DrawFittingsLayers(root, &controller, unit.get(), layers, &style); });
    }
    // A single door 600 x 700, hinged left, with the knob Knob30 (30 across) in the middle of its top edge.
    FrontElement& KnobDoor(FrontNode* root)
    {
        BoxSymbol("Knob30", 30, 10, 28);
        FrontElement& door = root->GetDoor();
        door.SetState(1);
        door.SetHingeSide('l');
        door.SetHandleCount(1);
        door.SetHandleName("Knob30");
        door.SetHandlePosition(7, 0);
        return door;
    }
};

TEST_F(FittingsDrawersTest, HingesOfADoubleDoorAndTheirHeightOverThePlinth)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->GetDoor().SetState(2);
    root->GetDoor().SetHingeSide('r');
    root->GetDoor().AddHingePosition(100);
    root->GetDoor().AddHingePosition(600);
    Fittings().Add(Record(kDoor, 0, 'l', 2));
    Fittings().Add(Record(kDoor, 987654321, 'r', 2));

    // Whatever the hinge side, the first leaf is hinged on its left edge, the second on its right.
    const Strings lines = Lines(Layers(root, kLayerHinges));
    ASSERT_EQ(4u * 39, lines.size());
    EXPECT_EQ((Strings{"39,900-41,900", "39,400-41,400", "559,900-561,900", "559,400-561,400"}), HingeTicks(lines));
    EXPECT_EQ("49,905-51,905", lines[21]) << "the arm mark beside the cup, towards the leaf";
    EXPECT_EQ("49,895-51,895", lines[30]);
    EXPECT_EQ("549,905-551,905", lines[2 * 39 + 21]);

    // Over a plinth of 100 a face frame leaves the positions as stored; with the sides down to the floor
    // they count from the floor.
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    unit->SetFaceFrameKind('F');
    unit->SetPolygonKind(1);
    EXPECT_EQ("39,900-41,900", HingeTicks(Lines(Layers(root, kLayerHinges)))[0]);
    unit->SetHasSidesToBottom(true);
    EXPECT_EQ("39,1000-41,1000", HingeTicks(Lines(Layers(root, kLayerHinges)))[0]);
    unit->SetPolygonKind(2);
    EXPECT_EQ("39,900-41,900", HingeTicks(Lines(Layers(root, kLayerHinges)))[0]);

    // No hinge record, no hinges.
    Fittings().Clear();
    EXPECT_TRUE(Layers(root, kLayerHinges).empty());
}

TEST_F(FittingsDrawersTest, AConflictingHingeIsRedAndTheModeComesBack)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->SetId(7);  // a collision is named by the node's id
    root->GetDoor().SetState(1);
    root->GetDoor().SetHingeSide('r');
    root->GetDoor().AddHingePosition(5);
    root->GetDoor().AddHingePosition(300);
    // A shelf board at the node's bottom: the first hinge lies on it.
    root->SetKindLetter('F');
    root->SetThickness(19);
    Fittings().Add(Record(kDoor, 7, 'r', 2));
    FrontDrawStyle style = Style(kLayerHinges, 5);
    int32_t after = -1;
    const auto ops = OfKind(Paint([&] {
                                BaenderDrawer layer(root, &controller, unit.get(), &style);
                                layer.Traverse();
                                after = controller.GetCanvas()->GetColourIndex();
                            }),
                            DrawOp::EKind::Line);
    ASSERT_EQ(2u * 39, ops.size());
    EXPECT_EQ("559,995-561,995", Line(ops[0])) << "hinged right: 40 in from the right edge";
    EXPECT_EQ(PicturePainter::ColourOfIndex(0), ops[0].color);
    EXPECT_EQ(PicturePainter::ColourOfIndex(0), ops[38].color);
    EXPECT_EQ(PicturePainter::ColourOfIndex(5), ops[39].color);
    EXPECT_EQ(5, after);
}

TEST_F(FittingsDrawersTest, KnobsAreCirclesBarsRectanglesAndLocksEscutcheons)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    BoxSymbol("Bar128", 128, 10, 20);
    FrontElement& door = KnobDoor(root);

    auto draw = [&] { return Layers(root, kLayerHandles); };
    auto ellipses = OfKind(draw(), DrawOp::EKind::Ellipse);
    ASSERT_EQ(1u, ellipses.size());
    EXPECT_EQ((ui::Rect{285, 300, 315, 330}), ellipses[0].rect) << Describe(ellipses);
    EXPECT_EQ(ui::RGB(255, 255, 255), ellipses[0].color);

    door.SetHandleName("Bar128");
    door.SetHandlePosition(4, 0);  // middle of the right edge
    auto bars = OfKind(draw(), DrawOp::EKind::Polygon);
    ASSERT_EQ(1u, bars.size());
    EXPECT_EQ((ui::Rect{472, 640, 600, 660}), bars[0].rect) << Describe(bars);
    EXPECT_EQ(ui::COLORREF(0xFF0000), bars[0].color) << "blue";
    door.SetHandleRotation(0, 90);
    bars = OfKind(draw(), DrawOp::EKind::Polygon);
    ASSERT_EQ(1u, bars.size());
    EXPECT_EQ((ui::Rect{580, 586, 600, 714}), bars[0].rect) << "turned upright";

    // A handle without a symbol draws nothing.
    door.SetHandleName("Missing");
    EXPECT_TRUE(draw().empty());

    // A lock whose escutcheon is missing is a circle of 36, its lock distance from the edge away from the hinge.
    FittingRecord lock = Record(MakeTag('S', 'H', 'K', 'A'), 0, ' ', 36);
    lock.SetD4(50);
    lock.SetFirstAccessoryId("NoSuchEscutcheon");
    Fittings().Add(lock);
    door.SetLockPosition(6, 0);
    int32_t lockId = -1;
    FrontDrawStyle style = Style(kLayerHandles);
    ellipses = OfKind(Paint([&] {
                          GriffeDrawer layer(root, &controller, &Fittings(), &style);
                          layer.Traverse();
                          lockId = layer.GetLockId();
                      }),
                      DrawOp::EKind::Ellipse);
    ASSERT_EQ(1u, ellipses.size());
    EXPECT_EQ((ui::Rect{514, 632, 550, 668}), ellipses[0].rect) << Describe(ellipses);
    EXPECT_EQ(0, lockId);
}

// A handle set by its height above the floor is drawn where the front is drilled: the floor height less how
// high the unit stands at the front (hung at its insertion height, on its plinth only when the plinth is not
// in the front layout, on a bottom cover over the plinth). A handle set from the front's edge is drawn there
// whatever the unit stands on. The knob is 30 across, the door 600 x 700 from the origin.
TEST_F(FittingsDrawersTest, AHandleFromTheFloorIsDrawnWhereTheFrontIsDrilled)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontElement& door = KnobDoor(root);  // from the floor the middle of the bottom edge
    const struct {
        const char* name;
        bool fromFloor;
        double insertion;
        int16_t polygonKind;
        bool coverOnPlinth;
        double floor;
        double centreY;
    } cases[] = {
        {"base unit, its plinth in the front layout", true, 0, 0, false, 500, 500 + 15},
        {"polygonal unit above its plinth", true, 0, 1, false, 500, 500 - 100 + 15},
        {"wall unit hung at 1400", true, 1400, 0, false, 1500, 1500 - 1400 + 15},
        {"on a bottom cover over the plinth", true, 0, 0, true, 500, 500 - 25 + 15},
        {"from the top edge on a bottom cover", false, 0, 0, true, 500, 700 - 15},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        unit->SetInsertionHeight(k.insertion);
        unit->SetHasPlinth(true);
        unit->SetPlinthHeight(100);
        unit->SetPolygonKind(k.polygonKind);
        unit->GetTopModel()->GetRecord()->SetHasBottomCover(k.coverOnPlinth);
        unit->GetTopModel()->GetRecord()->SetBottomCoverOnPlinth(k.coverOnPlinth);
        door.SetHandleFromFloor(0, k.fromFloor);
        door.SetHandleFloorDistance(0, k.floor);
        const auto knobs = OfKind(Layers(root, kLayerHandles), DrawOp::EKind::Ellipse);
        ASSERT_EQ(1u, knobs.size());
        EXPECT_EQ((ui::Rect{285, int(1000 - k.centreY - 15), 315, int(1000 - k.centreY + 15)}), knobs[0].rect)
            << Describe(knobs);
    }
}

// A knob at each of the nine places of a door, moved by its offsets: 40 in from the edge it sits at (into the
// door from the left and the right edge, to the right from the middle), 25 in from the top or bottom edge
// (up from the middle). The door is 600 x 700 from the origin, the knob 30 across; y is 1000 - world y.
TEST_F(FittingsDrawersTest, AKnobsOffsetsMoveItInFromTheEdgeItSitsAt)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontElement& door = KnobDoor(root);
    door.SetHandleHorizontalOffset(0, 40);
    door.SetHandlePositionValue(0, 25);
    const struct {
        int16_t position;
        int x, y;  // the knob's centre in the window
    } cases[] = {
        {0, 15 + 40, 300 + 15 + 25},   {1, 15 + 40, 650 - 25},  {2, 15 + 40, 1000 - 15 - 25},
        {3, 585 - 40, 300 + 15 + 25},  {4, 585 - 40, 650 - 25}, {5, 585 - 40, 1000 - 15 - 25},
        {6, 300 + 40, 650 - 25},       {7, 300 + 40, 315 + 25}, {8, 300 + 40, 1000 - 15 - 25},
        // Places that name no edge of a single door (an inner or outer edge, no side): from the middle.
        {9, 300 + 40, 650 - 25},       {18, 300 + 40, 650 - 25},
    };
    for (const auto& c : cases) {
        door.SetHandlePosition(c.position, 0);
        const auto knobs = OfKind(Layers(root, kLayerHandles), DrawOp::EKind::Ellipse);
        ASSERT_EQ(1u, knobs.size()) << c.position;
        EXPECT_EQ((ui::Rect{c.x - 15, c.y - 15, c.x + 15, c.y + 15}), knobs[0].rect)
            << "position " << c.position << ": " << Describe(knobs);
    }
}

// A pair of doors with one handle: each leaf has its knob, both placed by the first handle's offsets (the
// second handle's are not the pair's).
TEST_F(FittingsDrawersTest, BothLeavesOfAPairOfDoorsTakeTheFirstHandlesOffsets)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    BoxSymbol("Knob30", 30, 10, 28);
    FrontElement& door = root->GetDoor();
    door.SetState(2);
    door.SetHandleCount(1);
    door.SetHandleName("Knob30");
    door.SetHandlePositionValue(0, 40);  // the vertical offset
    door.SetHandlePositionValue(1, 90);
    const auto ellipses = OfKind(Layers(root, kLayerHandles), DrawOp::EKind::Ellipse);
    ASSERT_EQ(2u, ellipses.size()) << Describe(ellipses);
    EXPECT_EQ(ellipses[0].rect.top, ellipses[1].rect.top) << Describe(ellipses);
    EXPECT_EQ(ellipses[0].rect.bottom, ellipses[1].rect.bottom);
}

// A pair of doors locked where the leaves meet: each leaf's escutcheon sits its lock distance in from the
// meeting edge of its own half, as the lock is built, not in the middle of the leaf.
TEST_F(FittingsDrawersTest, APairOfDoorsLockSitsAtTheMeetingEdgeOfItsLeaf)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontElement& door = root->GetDoor();
    door.SetState(2);
    door.SetGap(4, 4);  // the halves run 0-298 and 302-600
    door.SetLockPosition(10, 0);  // the inner edge, half way up
    const struct {
        const char* name;
        int32_t lockId;
        int left;
    } cases[] = {
        {"first leaf: 50 in from its right edge", 0, 298 - 50 - 36},
        {"second leaf: 50 in from its left edge", 987654321, 302 + 50},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Fittings().Clear();
        FittingRecord lock = Record(MakeTag('S', 'H', 'K', 'A'), k.lockId, ' ', 36);
        lock.SetD4(50);
        lock.SetFirstAccessoryId("NoSuchEscutcheon");
        Fittings().Add(lock);
        const auto ellipses = OfKind(Layers(root, kLayerHandles), DrawOp::EKind::Ellipse);
        ASSERT_EQ(1u, ellipses.size());
        EXPECT_EQ((ui::Rect{k.left, 632, k.left + 36, 668}), ellipses[0].rect) << Describe(ellipses);
    }
}

TEST_F(FittingsDrawersTest, RunnerLinesBesideADrawer)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'H');
    FrontNode* drawer = root->AddChild("200", nullptr);
    SetRect(*drawer, 600, 200);
    drawer->SetId(5);
    drawer->GetDrawer().SetState(1);
    drawer->SetSFLetter('s');
    Fittings().Add(Record(MakeTag('D', 'R', 'W', 'Z'), 5, ' ', 1));

    const auto lines = OfKind(Layers(root, kLayerRunners), DrawOp::EKind::Line);
    ASSERT_EQ(9u, lines.size()) << Describe(lines) << "strength 4 and -3: 5 and 4 parallel lines";
    std::vector<int> xs;
    for (const DrawOp& op : lines) {
        EXPECT_EQ(op.from.x, op.to.x) << "upright";
        EXPECT_NEAR(200 - 2 * 200 / 2.75, std::abs(op.to.y - op.from.y), 1.0);
        xs.push_back(op.from.x);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 600, 599, 598, 597}), xs);

    drawer->SetSFLetter('x');
    EXPECT_TRUE(Layers(root, kLayerRunners).empty()) << "an unknown runner type draws nothing";


    // An under-mount runner: an L at each lower corner, a quarter of the height up each side and as far
    // along the bottom, drawn four lines strong towards the inside.
    drawer->SetSFLetter('u');
    std::vector<std::string> drawn;
    for (const DrawOp& op : OfKind(Layers(root, kLayerRunners), DrawOp::EKind::Line)) {
        const int top = std::min(op.from.y, op.to.y), bottom = std::max(op.from.y, op.to.y);
        const int left = std::min(op.from.x, op.to.x), right = std::max(op.from.x, op.to.x);
        drawn.push_back(std::to_string(left) + "-" + std::to_string(right) + " x " + std::to_string(top) + "-" +
                        std::to_string(bottom));
    }
    std::sort(drawn.begin(), drawn.end());
    const std::vector<std::string> corners = {
        "0-0 x 950-1000",     "0-50 x 1000-1000",   "0-50 x 997-997",     "0-50 x 998-998",     "0-50 x 999-999",
        "1-1 x 950-1000",     "2-2 x 950-1000",     "3-3 x 950-1000",     "550-600 x 1000-1000", "550-600 x 997-997",
        "550-600 x 998-998",  "550-600 x 999-999",  "597-597 x 950-1000", "598-598 x 950-1000", "599-599 x 950-1000",
        "600-600 x 950-1000"};
    std::vector<std::string> want = corners;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, drawn);
}

// The editor's drawing puts the connector markers on before the hinges, clips, runners and rails, which
// draw over them.
TEST_F(FittingsDrawersTest, TheEditorDrawsConnectorMarkersBeforeTheRunners)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->SetUpperBoardDimension(19);
    root->SetLowerBoardDimension(19);
    root->SetFirstSideDimension(19);
    root->SetSecondSideDimension(19);
    FrontNode* drawer = root->AddChild("300", Model());
    drawer->SetId(5);
    drawer->GetDrawer().SetState(1);
    drawer->SetSFLetter('s');
    FrontNode* side = root->AddChild(" ", Model());
    side->SetId(4);
    side->SetDivider('M', 0, 16, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    Fittings().Add(Record(MakeTag('D', 'R', 'W', 'Z'), 5, ' ', 1));
    Fittings().Add(Record(MakeTag('F', 'A', 'U', 'F'), 4, 'l', 0));
    FrontDrawStyle layers(int32_t{kLayerConnectors} | int32_t{kLayerRunners});
    controller.SetLayers(layers);
    const auto ops = Paint([&] { controller.Draw(); });
    // The runners are the drawer's upright lines, 152 long; the marker is the small square at the
    // middle side's upper end.
    int firstRunner = -1, lastMarker = -1;
    for (int i = 0; i < int(ops.size()); ++i) {
        const DrawOp& op = ops[size_t(i)];
        if (op.kind != DrawOp::EKind::Line)
            continue;
        if (op.from.x == op.to.x && std::abs(op.to.y - op.from.y) == 152 && firstRunner < 0)
            firstRunner = i;
        if (std::abs(op.from.x - 300) <= 3 && std::abs(op.to.x - 300) <= 3 && op.from.y < 330 && op.to.y < 330 &&
            op.from.y > 310)
            lastMarker = i;
    }
    ASSERT_GE(firstRunner, 0) << Describe(ops);
    ASSERT_GE(lastMarker, 0) << Describe(ops);
    EXPECT_LT(lastMarker, firstRunner) << Describe(ops);
}

TEST_F(FittingsDrawersTest, ClothesRailsAreOutlinesBelowTheirStartPointBetweenTheirBoards)
{
    FrontNode* root = MakeFrontRoot(1000, 700, 'V');
    // The carcass sides' boards, 19 thick, bound the rail; its length compensation takes 1 off each end.
    root->SetFirstSideDimension(19);
    root->SetSecondSideDimension(19);
    FittingRecord rail = Record(MakeTag('F', 'A', 'U', 'F'), 0, ' ', 13);
    rail.SetD14(30);
    rail.SetD16(2);
    rail.SetD18(50);
    Fittings().Add(rail);
    const auto ops = Layers(root, kLayerClothesRails);
    Strings outline = Lines(ops);
    std::sort(outline.begin(), outline.end());
    EXPECT_EQ((Strings{"20,350-20,380", "20,380-980,380", "980,350-20,350", "980,380-980,350"}), outline)
        << Describe(ops) << "960 long, 30 high, its top 50 below the top of the compartment";

    Fittings().Clear();
    EXPECT_TRUE(Layers(root, kLayerClothesRails).empty()) << "no rail, no outline";
}

TEST_F(FittingsDrawersTest, NotchesOnlyOnRectangularOutlinesAndBesideNotchedNodes)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontNode* left = root->AddChild("300", nullptr);
    FrontNode* right = root->AddChild(" ", nullptr);
    right->SetDivider('M', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    Extended2DPoly* own = unit->GetOutline();
    Extended2DPoly box(600, 560, 1);
    unit->SetOutline(&box);
    ASSERT_TRUE(unit->IsOutlineRectangular());

    auto notches = [&] { return OfKind(Layers(root, 0), DrawOp::EKind::Polygon); };
    EXPECT_TRUE(notches().empty()) << "offset values of 0 give no notch";

    left->SetAKV(30);
    const auto one = notches();
    ASSERT_EQ(1u, one.size()) << Describe(one) << "beside the carcass only: the right neighbour has no notch";
    EXPECT_EQ(PicturePainter::ColourOfIndex(6), one[0].color);

    right->SetAKH(30);
    EXPECT_EQ(4u, notches().size()) << "both leaves, on both sides";

    Extended2DPoly slanted;
    const WorldPt corners[4] = {{0, 0}, {0, 560}, {600, 400}, {600, 0}};
    const int sides[4] = {kSideLeft, kSideTop, kSideRight, kSideBottom};
    for (int i = 0; i < 4; ++i)
        slanted.AppendEdge(corners[i], corners[(i + 1) % 4], sides[i]);
    slanted.SetKind(1);
    unit->SetOutline(&slanted);
    EXPECT_TRUE(notches().empty()) << "the outline is not rectangular";
    unit->SetOutline(own);
}

}  // namespace
