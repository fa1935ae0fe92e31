/*
 * Checks how an accessory's size, alignment codes, position and turn become four plan corners, a
 * stored footprint and a placed symbol, and how a point is matched to an accessory afterwards.
 * Tests start from the 600 x 500 entry that Accessory builds and vary one thing on it, so the
 * expected coordinates can be worked out by hand. The corner functions fill the caller's array and
 * the entry's footprint in two different orders, and the hit tests read that footprint. The other
 * tests cover change detection, the walks through template groups, NC object kinds and small
 * helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopObjectWalks.h"

namespace {

using namespace AccessoryAlignment;

// The entry is 600 wide along x and 500 long along y. Position, rotation and footprint keep their
// defaults, so a test that needs them sets them itself.
WorktopAccessoryEntry Accessory(int32_t x, int32_t y)
{
    WorktopAccessoryEntry e;
    e.SetArticle("Sink 60");
    e.SetWidth(600);
    e.SetLength(500);
    e.modeX = x;
    e.modeY = y;
    return e;
}

bool Near(const WorldPt& a, const WorldPt& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

class WorktopAccessoryPlacementTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // A symbol 600 x 500 x 160 whose box lies from (-100, -50, 0).
    void Symbol(const char* name)
    {
        MCObjectHandle definition = d().CreateSymbolDefinition(name, nullptr);
        // The numbers are top, left, bottom, right: x from -100 to 500 and y from -50 to 450. The
        // box starts off the definition's origin, so a placement that ignored it would miss by
        // (-100, -50).
        MCObjectHandle rect = d().CreateRectangle(WorldRect(450, -100, -50, 500));
        MCObjectHandle ex = d().CreateExtrude(0, 160);
        d().AddToContainer(rect, ex);
        d().AddToContainer(ex, definition);
    }
};

TEST_F(WorktopAccessoryPlacementTest, CornersFollowTheAlignmentCodesAndTheTurn)
{
    const WorldPt3 at(1000, 200, 40);
    WorktopAccessoryEntry bySymbol = Accessory(kBySymbol, kBySymbol), leftLower = Accessory(kLeft, kLower);
    WorldPt3 a[4], b[4];
    ComputeAccessoryCorners(bySymbol, at, 0, a);
    ComputeAccessoryCorners(leftLower, at, 0, b);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a[i], b[i]) << i;
        EXPECT_EQ(40, a[i].z);
    }
    EXPECT_EQ(WorldPt3(1000, 700, 40), a[0]);
    // The array runs round the rectangle from the upper left: upper right, lower right, lower
    // left. The footprint goes row by row, so its index 2 holds the array's last corner, the lower
    // left at (1000, 200).
    EXPECT_EQ(WorldPt(1600, 700), bySymbol.footprint[1]);
    EXPECT_EQ(WorldPt(1000, 200), bySymbol.footprint[2]) << "corners 1, 2, 4, 3";

    WorktopAccessoryEntry none = Accessory(kBySymbol, kLower);
    // Filled beforehand with recognisable points, so the check shows that an unsupported pair of
    // codes leaves the caller's corners as they were.
    WorldPt3 given[4] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}};
    ComputeAccessoryCorners(none, at, 0, given);
    EXPECT_EQ(WorldPt3(3, 3, 0), given[2]) << "no corners for codes (5, 3)";

    // Turned by 90 about the accessory's position.
    WorktopAccessoryEntry turned = Accessory(kMiddle, kMiddle);
    turned.placement = WorldPt3(1000, 200, 0);
    WorldPt3 c[4];
    // Unturned, the first corner lies at (700, 450), which is (-300, 250) from the position. A
    // quarter turn maps (x, y) to (-y, x), giving (-250, -300) and so (750, -100).
    ComputeAccessoryCorners(turned, at, 90, c);
    EXPECT_TRUE(Near(WorldPt(1000 - 250, 200 - 300), WorldPt(c[0].x, c[0].y)));

    WorldPt3 square[4] = {{1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0, -1, 5}};
    WorldPt3 centre(0, 0, 0);
    TurnCorners(square, centre, 90);
    EXPECT_TRUE(Near(WorldPt(0, 1), WorldPt(square[0].x, square[0].y)));
    EXPECT_EQ(5, square[0].z);
}

// The stored footprint takes the corners in the order the worktop reads them: four alignments (left-upper,
// middle-upper, right-middle, right-lower) exchange the near and far corners, every other keeps them.
TEST_F(WorktopAccessoryPlacementTest, FourAlignmentsExchangeTheFootprintsNearAndFarCorners)
{
    // All nine pairs of left, middle, right with upper, middle, lower are listed, so a changed
    // rule shows up under its own codes.
    const struct {
        int32_t x, y;
        bool exchanged;
    } cases[] = {
        {kLeft, kUpper, true},    {kMiddle, kUpper, true},   {kRight, kMiddle, true},  {kRight, kLower, true},
        {kLeft, kMiddle, false},  {kLeft, kLower, false},    {kMiddle, kMiddle, false}, {kMiddle, kLower, false},
        {kRight, kUpper, false},
    };
    for (const auto& c : cases) {
        WorktopAccessoryEntry e = Accessory(c.x, c.y), plain = Accessory(c.x, c.y);
        WorldPt3 corners[4], plainCorners[4];
        ComputeAccessoryCornersOrdered(e, WorldPt3(1000, 200, 0), 0, corners);
        ComputeAccessoryCorners(plain, WorldPt3(1000, 200, 0), 0, plainCorners);
        // The plain footprint takes array corners 0, 1, 3, 2. An exchanged one takes 3, 2, 0, 1:
        // the two rows swap while left and right stay.
        const int order[4] = {3, 2, 0, 1};
        for (int i = 0; i < 4; ++i) {
            const WorldPt expected = c.exchanged ? WorldPt(corners[order[i]].x, corners[order[i]].y) : plain.footprint[i];
            EXPECT_TRUE(Near(expected, e.footprint[i])) << c.x << " " << c.y << " corner " << i;
        }
    }
}

TEST_F(WorktopAccessoryPlacementTest, TheSymbolIsPlacedByItsCodesAndTheOriginByTheReach)
{
    Symbol("Sink 60");
    // The position (1000, 200) is the point the codes name. Subtracting what lies left of and
    // below it gives lowerLeft: half the size for the middle, (700, -50), and the whole size for
    // right and upper, (400, -300).
    const struct Case {
        int32_t x, y;
        WorldPt lowerLeft;
    } cases[] = {
        {kMiddle, kMiddle, {1000 - 300, 200 - 250}},
        {kLeft, kLower, {1000, 200}},
        {kRight, kUpper, {1000 - 600, 200 - 500}},
    };
    for (const Case& c : cases) {
        VWObjectHandle instance(d().CreateSymbol(d().GetNamedObject("Sink 60"), WorldPt3(0, 0, 0), 0));
        PlaceAccessorySymbol(instance, Accessory(c.x, c.y), WorldPt3(1000, 200, 0), true);
        WorldCube box;
        ASSERT_TRUE(d().Get3DBounds(instance.GetHandle(), box));
        EXPECT_TRUE(Near(c.lowerLeft, WorldPt(box.minX, box.minY))) << c.x << "," << c.y;
        EXPECT_EQ(0, box.minZ);
    }
    RegisterWorktopType(d());
    const VWObjectHandle worktop(d().CreatePluginObject("LW Worktop", WorldPt(500, 300), 0));
    WorktopAccessoryEntries entries{Accessory(kLeft, kUpper)};
    entries[0].placement = WorldPt3(100, 0, 0);
    EXPECT_EQ(WorldPt3(500, 300, 0), GetAccessoryOrigin(worktop, entries)) << "nothing reaches past";
    entries.push_back(Accessory(kRight, kLower));
    entries[1].placement = WorldPt3(200, 100, 0);  // reaches to x -400 and y 600
    // The reach of 400 to the left moves the origin to 500 + 400 = 900, and the upward reach of
    // 600 moves it to 300 - 600 = -300. The first entry spans y -500 to 0, and that downward reach
    // moves nothing.
    EXPECT_EQ(WorldPt3(900, -300, 0), GetAccessoryOrigin(worktop, entries));

    entries[0].footprint[0] = WorldPt(0, 100);
    entries[0].footprint[1] = WorldPt(100, 100);
    entries[0].footprint[2] = WorldPt(0, 0);
    entries[0].footprint[3] = WorldPt(100, 0);
    // Relative to the origin, (550, 350) is (50, 50), inside the footprint set above, and (450,
    // 350) is (-50, 50), outside. The stored footprint decides: by its codes and placement the
    // entry would span x 100 to 700.
    EXPECT_EQ(0, FindAccessoryEntryAtPoint(entries, WorldPt(550, 350), WorldPt3(500, 300, 0), TransformMatrix()));
    EXPECT_EQ(-1, FindAccessoryEntryAtPoint(entries, WorldPt(450, 350), WorldPt3(500, 300, 0), TransformMatrix()));
}

TEST_F(WorktopAccessoryPlacementTest, OnlyPlacementValuesChangeAnAccessory)
{
    const WorktopAccessoryEntry before = Accessory(kLeft, kLower);
    WorktopAccessoryEntry sized = before;
    sized.SetWidth(900);
    sized.SetLength(1);
    sized.SetHeight(7);
    sized.SetDescription("other");
    // Sizes and description are left out of the comparison, so editing them does not count as a
    // change, while a new rotation does.
    EXPECT_FALSE(AccessoryChanged(&before, &sized));
    WorktopAccessoryEntry turned = before;
    turned.rotation = 90;
    EXPECT_TRUE(AccessoryChanged(&before, &turned));
    WorktopAccessoryEntry renamed = before;
    renamed.SetArticle("SINK 60");
    EXPECT_FALSE(AccessoryChanged(&before, &renamed)) << "symbol names ignore case";
    // Without an earlier entry there is nothing to compare, which counts as unchanged.
    EXPECT_FALSE(AccessoryChanged(nullptr, &turned));
    WorktopAccessoryEntry connector = before;
    connector.SetName("WorktopConnector 2");
    EXPECT_TRUE(IsConnectorAccessory(connector));
    EXPECT_FALSE(IsConnectorAccessory(before));
}

TEST_F(WorktopAccessoryPlacementTest, TemplateWalksCollectSolidsSymbolsAndNCObjects)
{
    auto box = [&](double h) {
        MCObjectHandle rect = d().CreateRectangle(WorldRect(10, 0, 0, 10));
        MCObjectHandle ex = d().CreateExtrude(0, h);
        d().AddToContainer(rect, ex);
        return ex;
    };
    MCObjectHandle templ = d().CreateGroup();
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(box(1), group);
    d().AddToContainer(box(2), group);
    d().AddToContainer(group, templ);
    MCObjectHandle loose = d().CreateSolidBox(WorldCube());
    MCObjectHandle a = box(3), b = box(4), solid = nullptr;
    // The two extrudes become operands of one solid, which adds one to the three solids expected
    // below, not two.
    d().SolidOperation(a, b, SolidOperation::kAdd, solid);
    d().AddToContainer(solid, templ);
    d().DeleteObject(loose, false);
    ObjectHandleList solids;
    CollectTemplateSolids(VWObjectHandle(templ), solids);
    EXPECT_EQ(3u, solids.size()) << "both extrudes of the group and the loose solid";

    d().RegisterPluginType("LW NC Drilling", {}, nullptr);
    MCObjectHandle outer = d().CreateGroup(), inner = d().CreateGroup();
    MCObjectHandle drilling = d().CreatePluginObject("LW NC Drilling", WorldPt(0, 0), 0);
    // The drilling sits two groups deep in the template, so a walk that stopped after one level
    // would miss it.
    d().AddToContainer(drilling, inner);
    d().AddToContainer(inner, outer);
    d().AddToContainer(outer, templ);
    ObjectHandleList symbols, found, nc;
    int32_t count = 0;
    WalkTemplateObjects(VWObjectHandle(templ), -2, symbols, nullptr, found, &count, nc);
    ASSERT_EQ(1u, nc.size());
    EXPECT_EQ(drilling, nc[0].GetHandle());
    EXPECT_TRUE(IsNCMachiningObject(VWObjectHandle(drilling)));
    EXPECT_FALSE(IsNCMachiningObject(VWObjectHandle(templ)));

    ObjectHandleList first;
    VWObjectHandle holder;
    WalkTemplateGroups(VWObjectHandle(templ), 0, nullptr, &holder, first, &count);
    // The two extrudes are found with their group as the holder. The groups round the drilling
    // hold no extrudes and do not count.
    EXPECT_EQ(2u, first.size());
    EXPECT_EQ(group, holder.GetHandle());
    EXPECT_EQ(1, count) << "one group holds extrudes";

    EXPECT_EQ("<Set Name=\"a\"b\">", XmlOpenTagWithAttribute("Set", "Name", "a\"b").bytes());
    EXPECT_EQ("<Set>", XmlOpenTag("Set").bytes());
    EXPECT_EQ("</Set>", XmlCloseTag("Set").bytes());
    WorktopAccessoryEntry* none = nullptr;
    // A pointer to null and a null argument must both be accepted. Releasing a real entry also
    // sets the caller's pointer to null.
    ReleaseAccessoryEntry(&none);
    ReleaseAccessoryEntry(nullptr);
    auto* entry = new WorktopAccessoryEntry();
    ReleaseAccessoryEntry(&entry);
    EXPECT_EQ(nullptr, entry);

    // Each symbol definition goes to its own depth along y, from the origin; an empty one stays.
    const MCObjectHandle sink = d().CreateSymbolDefinition("Sink", nullptr);
    // The depths are 90 - 30 = 60 for the sink and -20 - (-60) = 40 for the hob. Each definition
    // ends with its lower edge at y equal to its own depth.
    d().AddToContainer(d().CreateRectangle(WorldRect(90, 10, 30, 110)), sink);
    const MCObjectHandle hob = d().CreateSymbolDefinition("Hob", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(-20, -50, -60, 50)), hob);
    d().CreateSymbolDefinition("Empty", nullptr);
    LayOutDocumentResources();
    for (const auto& [definition, depth] : {std::pair{sink, 60.0}, std::pair{hob, 40.0}}) {
        WorldCube bounds;
        ASSERT_TRUE(d().Get3DBounds(definition, bounds));
        EXPECT_DOUBLE_EQ(0, bounds.minX);
        EXPECT_DOUBLE_EQ(depth, bounds.minY);
    }
}

TEST_F(WorktopAccessoryPlacementTest, OlderKindNamesCountAsNCObjectsAndFootprintsFollowTheCodes)
{
    // 21982 and 21956 stay in the list of older kind names, whatever their texts are.
    for (int16_t id : {int16_t(21982), int16_t(21956), int16_t(21987)}) {
        const TXString name = GetNCObjectString(id);
        ASSERT_FALSE(name.IsEmpty()) << id;
        d().RegisterPluginType(name, {}, nullptr);
        EXPECT_TRUE(IsNCMachiningObject(VWObjectHandle(d().CreatePluginObject(name, WorldPt(0, 0), 0)))) << id;
    }

    RegisterWorktopAccessoryServices();
    WorktopAccessoryEntry middle = Accessory(kMiddle, kMiddle);
    middle.placement = WorldPt3(1000, 200, 0);
    middle.ComputeFootprint();
    EXPECT_TRUE(Near(WorldPt(700, 450), middle.footprint[0]));
    EXPECT_TRUE(Near(WorldPt(1300, -50), middle.footprint[3]));
    WorktopAccessoryEntry bySymbol = Accessory(kBySymbol, kBySymbol);
    bySymbol.placement = WorldPt3(1000, 200, 0);
    bySymbol.ComputeFootprint();
    WorldPt3 corners[4];
    WorktopAccessoryEntry same = bySymbol;
    ComputeAccessoryCorners(same, bySymbol.placement, 0, corners);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(same.footprint[i], bySymbol.footprint[i])) << i;

    // The cursor over an accessory of a worktop.
    RegisterWorktopType(d());
    const VWObjectHandle worktop(d().CreatePluginObject("LW Worktop", WorldPt(500, 300), 0));
    WorktopAccessoryEntries entries{bySymbol};
    entries[0].SetArticle("");
    entries[0].modeX = kLeft;
    entries[0].modeY = kUpper;
    // The footprint was computed before the codes were changed and spans x 1000 to 1600 and y 200
    // to 700. Measured from the worktop's position (500, 300), the first cursor is at (1200, 300),
    // inside it, and the second at (-500, -300), outside.
    EXPECT_EQ(0, FindAccessoryAtCursor(worktop, WorldPt3(1700, 600, 0), entries));
    EXPECT_EQ(-1, FindAccessoryAtCursor(worktop, WorldPt3(0, 0, 0), entries));
}

}  // namespace
