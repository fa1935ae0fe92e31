/*
 * Tests the object lists, the selection, the walks over members, the measuring of objects and the
 * readers of polygon outlines, all on a real host drawing. The fixture's helpers build small
 * objects with known sizes and enter them in a set of kept objects. After each test the fixture
 * compares the drawing with its state at the start, and anything that is neither old nor kept
 * fails the test. Code that measures on a duplicate or a temporary instance is thereby checked for
 * removing it again, in whichever test it runs.
 */
#include "HostFixture.h"

#include <cmath>
#include <cstring>
#include <set>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "hostobjects/pio/PaneObjectSelection.h"
#include "hostobjects/objects/PolygonInfo.h"
#include "hostobjects/objects/VWObjectExtent.h"
#include "hostobjects/objects/VWObjectList.h"
#include "hostobjects/objects/VWObjectProcessor.h"
#include "hostobjects/objects/VWSelection.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"

namespace {

// A test that makes an object directly must either pass it to Keep or see that it is deleted
// before the test ends; the helpers below call Keep themselves.
class ObjectListsTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    void SetUp() override
    {
        HostFixture::SetUp();
        // Taken after the base set-up, so that what the host puts into a new drawing is not held
        // against the test.
        fBefore = AllObjects();
    }
    // Every object a test made must be one it kept: no duplicates or temporary instances stay.
    void TearDown() override
    {
        // Runs before the base teardown, while the drawing can still be walked.
        for (MCObjectHandle h : AllObjects())
            if (!fBefore.count(h)) {
                EXPECT_TRUE(fKept.count(h)) << "an object of type " << d().GetObjectType(h) << " was left behind";
            }
        HostFixture::TearDown();
    }
    std::set<MCObjectHandle> AllObjects()
    {
        std::set<MCObjectHandle> all;
        d().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
            all.insert(h);
            return false;
        });
        return all;
    }
    // Enters the object and, level by level, the members it has at this moment. Objects put into
    // it later are not covered and need their own call.
    MCObjectHandle Keep(MCObjectHandle h)
    {
        fKept.insert(h);
        for (MCObjectHandle m = d().FirstMember(h); m; m = d().NextObject(m))
            Keep(m);
        return h;
    }
    // The corners go in as top, left, bottom, right, so the height comes first and the width last.
    MCObjectHandle Rect(double w, double h) { return Keep(d().CreateRectangle(WorldRect(h, 0, 0, w))); }
    // The group is entered while still empty; its members have been entered by the helpers that
    // made them.
    MCObjectHandle Group(std::initializer_list<MCObjectHandle> members)
    {
        MCObjectHandle g = Keep(d().CreateGroup());
        for (MCObjectHandle m : members)
            d().AddToContainer(m, g);
        return g;
    }
    MCObjectHandle Box(double w, double h, double z)
    {
        VWObjectHandle b;
        b.CreateBox(WorldRect(h, 0, 0, w), z);
        return Keep(b.GetHandle());
    }
    MCObjectHandle Polygon(std::initializer_list<WorldPt> points)
    {
        MCObjectHandle p = Keep(d().CreatePolygon());
        for (const WorldPt& pt : points)
            d().AddVertex(p, pt, VertexType::kCorner, 0, true);
        return p;
    }
    MCObjectHandle Polygon3D(std::initializer_list<WorldPt3> points)
    {
        MCObjectHandle p = Keep(d().Create3DPolygon());
        for (const WorldPt3& pt : points)
            d().Add3DVertex(p, pt, true);
        return p;
    }
    MCObjectHandle Symbol(const char* name, std::initializer_list<MCObjectHandle> contents)
    {
        MCObjectHandle def = Keep(d().CreateSymbolDefinition(name, nullptr));
        for (MCObjectHandle m : contents)
            d().AddToContainer(m, def);
        return def;
    }
    MCObjectHandle Instance(MCObjectHandle def, double x = 0) { return Keep(d().CreateSymbol(def, WorldPt3(x, 0, 0), 0)); }
    // The fields count on the first call for a name. Once the type is registered, later calls
    // reuse it and their field list has no effect.
    MCObjectHandle Plugin(const char* name, std::vector<PluginFieldSpec> fields = {})
    {
        if (!d().IsPluginTypeRegistered(name))
            d().RegisterPluginType(name, fields, nullptr);
        return Keep(d().CreatePluginObject(name, WorldPt(0, 0), 0));
    }

    std::set<MCObjectHandle> fBefore;
    std::set<MCObjectHandle> fKept;
};

std::vector<MCObjectHandle> Handles(const VWObjectList& list) { return {list.begin(), list.end()}; }

// A regular n-gon of the side, first edge turned by the angle.
std::vector<WorldPt> Regular(int n, double side, double degrees)
{
    std::vector<WorldPt> pts;
    // Starts away from the origin, so a reader that took coordinates for lengths would give wrong
    // sizes.
    WorldPt p(5, 7);
    for (int k = 0; k < n; ++k) {
        pts.push_back(p);
        // Edge k points along the start angle plus k times 360/n. For a square from 30 degrees the
        // edges run at 30, 120, 210 and 300.
        const double a = (degrees + 360.0 * k / n) * M_PI / 180;
        p = WorldPt(p.x + side * std::cos(a), p.y + side * std::sin(a));
    }
    return pts;
}

// The points turned about (5, 7) by the angle.
std::vector<WorldPt> Turned(std::vector<WorldPt> pts, double degrees)
{
    const double a = degrees * M_PI / 180;
    for (WorldPt& p : pts) {
        // Moves the centre (5, 7) to the origin, turns there and moves back, which leaves all
        // lengths as they were.
        const double x = p.x - 5, y = p.y - 7;
        p = WorldPt(5 + x * std::cos(a) - y * std::sin(a), 7 + x * std::sin(a) + y * std::cos(a));
    }
    return pts;
}

}  // namespace

TEST_F(ObjectListsTest, ExpandGroupsAppendsMembersAfterTheOtherElements)
{
    MCObjectHandle a = Rect(1, 1), b = Rect(2, 2), c = Rect(3, 3), dd = Rect(4, 4);
    MCObjectHandle g2 = Group({c});
    MCObjectHandle g1 = Group({b, g2});
    VWObjectList list;
    for (MCObjectHandle h : {a, g1, dd})
        list.Append(h);
    // The first pass takes g1 out and appends its members: a, dd, b, g2. Then g2 goes the same way
    // and leaves a, dd, b, c, which makes 4 elements.
    EXPECT_EQ(4, list.ExpandGroups());
    EXPECT_EQ((std::vector<MCObjectHandle>{a, dd, b, c}), Handles(list));
    EXPECT_TRUE(VWObjectHandle(g1).IsValid()) << "expanding never deletes the groups";
}

// An index outside the list names no object, before the first entry as after the last.
TEST_F(ObjectListsTest, ALabelledListAnswersNoObjectOutsideItsEntries)
{
    const LabelledObjectList list([](const DataObject&) { return TXString(); });
    // The list is empty, so 0 is already outside, as are -1 and 1; each must give null.
    ASSERT_EQ(0, list.GetCount());
    for (int32_t index : {-1, 0, 1})
        EXPECT_EQ(nullptr, list.GetObject(index)) << index;
}

TEST_F(ObjectListsTest, HasSeveralItemsCountsDistinctSymbolsAndPluginObjects)
{
    MCObjectHandle s1 = Symbol("Chair", {Rect(1, 1)});
    MCObjectHandle s2 = Symbol("Table", {Rect(2, 1)});
    MCObjectHandle chairA = Instance(s1), chairB = Instance(s1, 5), table = Instance(s2);
    MCObjectHandle pio = Plugin("LW Frame");
    // Distinct things are counted, not elements: two instances of one symbol are one item, and
    // rectangles do not count however many there are.
    struct Case {
        const char* what;
        std::vector<MCObjectHandle> items;
        bool several;
    } cases[] = {
        {"two instances of one symbol", {chairA, chairB}, false},
        {"instances of two symbols", {chairA, table}, true},
        {"a symbol and a plug-in object", {chairA, pio}, true},
        {"a plug-in object, then a symbol", {pio, chairA}, true},
        {"rectangles only", {Rect(1, 1), Rect(1, 1), Rect(1, 1)}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        VWObjectList list;
        for (MCObjectHandle h : c.items)
            list.Append(h);
        EXPECT_EQ(c.several, list.HasSeveralItems()) << c.what;
    }
    VWObjectList mixed;
    mixed.Append(Rect(1, 1));
    mixed.Append(pio);
    mixed.Append(chairA);
    // The rectangle in front is skipped, and the plug-in object wins over the chair because it
    // stands earlier in the list.
    EXPECT_EQ(pio, mixed.FirstSymbolOrPlugIn().GetHandle());
}

TEST_F(ObjectListsTest, DeleteAllAnnouncesToUndoAndLeavesTheListEmpty)
{
    // Made without Keep because the list is to delete both. If one survived, the teardown would
    // report it.
    MCObjectHandle a = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    MCObjectHandle b = d().CreateLocus2D(WorldPt(0, 0));
    VWObjectList list;
    list.Append(a);
    list.Append(b);
    d().BeginUndoEvent("Delete");
    list.DeleteAll(true);
    d().EndUndoEvent();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(VWObjectHandle(a).IsValid());
    EXPECT_FALSE(VWObjectHandle(b).IsValid());
    int changes = 0;
    // Looks just at change entries for these two objects, so anything else the event logs does not
    // disturb the count.
    for (const UndoRecord& r : d().UndoLog())
        changes += (r.kind == UndoRecord::kChange && (r.object == a || r.object == b)) ? 1 : 0;
    EXPECT_EQ(2, changes) << "each element announced before it goes";
}

TEST_F(ObjectListsTest, SelectionIsReadCheckedAndRestored)
{
    MCObjectHandle a = Rect(1, 1), b = Rect(2, 2), c = Rect(3, 3);
    VWSelection none;
    EXPECT_FALSE(none.CheckSingleSelection());
    d().SetSelected(b, true);
    // A VWSelection reads the selection when it is made, so each check after a change needs a new
    // one.
    EXPECT_FALSE(VWSelection().CheckSingleSelection());
    EXPECT_EQ(b, VWSelection::GetFirstSelected().GetHandle());
    EXPECT_TRUE(alerts().Records().empty()) << "nothing or one object selected shows nothing";

    d().SetSelected(c, true);
    // This copy keeps b and c while the drawing's selection changes below, which is what allows it
    // to be restored.
    const VWSelection remembered;
    EXPECT_EQ((std::vector<MCObjectHandle>{b, c}), Handles(remembered));
    // The answer true means that several objects are selected and the user has been told so; a
    // caller has to stop on true.
    EXPECT_TRUE(VWSelection().CheckSingleSelection());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("This command cannot be applied to multiple objects.", alerts().Records()[0].text);
    EXPECT_EQ("Please select one object only to perform this command.", alerts().Records()[0].advice);

    VWObjectList other;
    other.Append(a);
    VWSelection::SelectOnly(other);
    EXPECT_EQ((std::vector<MCObjectHandle>{a}), Handles(VWSelection()));
    // SelectOnly also deselects what the list lacks: a, selected a moment ago, is gone from the
    // result.
    VWSelection::SelectOnly(remembered);
    EXPECT_EQ((std::vector<MCObjectHandle>{b, c}), Handles(VWSelection()));
}

TEST_F(ObjectListsTest, APaneWorksOnItsSelectionOnlyWhenFlagOneIsSetAlone)
{
    MCObjectHandle pane = Rect(1, 1), b = Rect(2, 2), c = Rect(3, 3);
    d().SetSelected(b, true);
    d().SetSelected(c, true);
    PaneObjectSelection selection;
    EXPECT_FALSE(selection.HasObjects());
    struct Case { uint8_t flag1, flag2; bool usesList; };
    for (const Case& k : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 1, false}, Case{0, 0, false}}) {
        selection.SetObjects(pane, {k.flag1, k.flag2, 0, 0, 0, 0});
        EXPECT_EQ(k.usesList, selection.UsesList()) << int(k.flag1) << int(k.flag2);
        VWObjectList objects;
        // The list already holds c, which is selected too. The expected c, b, c shows that the
        // collected objects are appended without removing doubles.
        objects.Append(c);
        selection.CollectInto(objects);
        EXPECT_EQ(k.usesList ? (std::vector<MCObjectHandle>{c, b, c}) : (std::vector<MCObjectHandle>{c, pane}),
                  Handles(objects)) << "appended after what the list held; flags " << int(k.flag1) << int(k.flag2);
    }

    selection.SetObjects(pane, {1, 0, 0, 0, 0, 0});
    VWObjectList forEvent;
    // The pair names the same object twice, so the event concerns b alone and the rest of the
    // selection stays out.
    selection.CollectForEvent(forEvent, {b, b});
    EXPECT_EQ((std::vector<MCObjectHandle>{b}), Handles(forEvent)) << "an event about one object";
    selection.CollectForEvent(forEvent, {b, pane});
    // With two different objects in the pair the whole selection is taken. The first b is left
    // from the call before, since the list is not emptied.
    EXPECT_EQ((std::vector<MCObjectHandle>{b, b, c}), Handles(forEvent));

    selection.Reset();
    EXPECT_FALSE(selection.HasObjects());
    EXPECT_TRUE(selection.UsesList()) << "the flags outlive a reset";
    VWObjectList none;
    selection.CollectInto(none);
    EXPECT_TRUE(none.IsEmpty());
    // No object is named here and all flags are 0, yet b and c are still selected in the drawing,
    // and that is enough for HasObjects.
    selection.SetObjects(VWObjectHandle(), {0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(selection.HasObjects()) << "the selected objects alone";
}

TEST_F(ObjectListsTest, SymbolInstancesOfOneDefinition)
{
    MCObjectHandle s1 = Symbol("Chair", {Rect(1, 1)});
    MCObjectHandle s2 = Symbol("Table", {Rect(1, 1)});
    MCObjectHandle a = Instance(s1), b = Instance(s2);
    MCObjectHandle inGroup = Instance(s1);
    Group({inGroup});
    (void)b;
    // The instance inside the group is found as well, and the one of the other definition is not.
    // A name without a definition gives an empty list, not a failure.
    EXPECT_EQ((std::vector<MCObjectHandle>{a, inGroup}), Handles(VWSymbolInstances(TXString("Chair"))));
    EXPECT_TRUE(VWSymbolInstances(TXString("No such symbol")).IsEmpty());
}

TEST_F(ObjectListsTest, ContainsUnitFindsUnitsInsideSymbolsAndPluginObjects)
{
    // Attaches a data record whose first four bytes behind the prefix hold the tag BOXX in swapped
    // byte order, the form in which the list looks for it. The size leaves room for 64 bytes of
    // contents.
    auto carcass = [&](MCObjectHandle owner) {
        MCObjectHandle data = d().NewDataObject(owner, MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 64);
        const uint32_t stored = SwapBytes32Value(MakeTag('B', 'O', 'X', 'X'));
        std::memcpy(d().GetDataObjectBytes(data) + kDataObjectPrefixSize, &stored, 4);
    };
    MCObjectHandle unitDef = Symbol("Unit 600", {Rect(600, 560)});
    // The record goes onto the definition and not onto its instance, so ContainsUnit has to follow
    // the instance to its definition. The worktop carries the record itself.
    carcass(unitDef);
    MCObjectHandle worktop = Plugin("LW Worktop");
    carcass(worktop);

    VWObjectList plain;
    plain.Append(Rect(1, 1));
    plain.Append(Instance(Symbol("Vase", {Rect(1, 1)})));
    EXPECT_FALSE(plain.ContainsUnit());
    for (MCObjectHandle unit : {Instance(unitDef), worktop}) {
        // Starts each round from a copy of the list without units, so the true answer is due to
        // the one object added.
        VWObjectList list = plain;
        list.Append(unit);
        EXPECT_TRUE(list.ContainsUnit());
    }
}

TEST_F(ObjectListsTest, WalksVisitMembersFlatOrDeepAndStopOnFalse)
{
    // Notes what it is shown and answers false at the object to stop at. With stopAt left null it
    // never stops, as no visited object has a null handle.
    struct Recorder : VWObjectProcessor {
        bool Process(const VWObjectHandle& object, int32_t userValue) override
        {
            seen.push_back(object.GetHandle());
            values.insert(userValue);
            return object.GetHandle() != stopAt;
        }
        std::vector<MCObjectHandle> seen;
        std::set<int32_t> values;
        MCObjectHandle stopAt = nullptr;
    };
    MCObjectHandle a = Rect(1, 1), b = Rect(2, 2), c = Rect(3, 3), e = Rect(4, 4);
    MCObjectHandle inner = Group({b, c});
    MCObjectHandle outer = Group({a, inner, e});

    Recorder flat;
    flat.ProcessMembers(outer, 7);
    // The inner group is visited as one member, and b and c inside it are not seen.
    EXPECT_EQ((std::vector<MCObjectHandle>{a, inner, e}), flat.seen);
    Recorder deep;
    deep.ProcessMembersDeep(outer, 7);
    // A group comes before its own members, and the walk returns to the outer level for e
    // afterwards.
    EXPECT_EQ((std::vector<MCObjectHandle>{a, inner, b, c, e}), deep.seen);
    EXPECT_EQ(std::set<int32_t>{7}, deep.values);
    Recorder stopped;
    stopped.stopAt = b;
    stopped.ProcessMembersDeep(outer, 0);
    // Stopping at b inside the inner group skips c beside it and also e one level up.
    EXPECT_EQ((std::vector<MCObjectHandle>{a, inner, b}), stopped.seen) << "a false answer ends every level";
}

TEST_F(ObjectListsTest, GeometryKindProbeStopsDescendingAtTheFirst2D)
{
    MCObjectHandle poly3D = Polygon3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}});
    MCObjectHandle line = Keep(d().CreateLine(WorldPt(0, 0), WorldPt(1, 0)));
    // The order of the members decides: with the line first, the probe ends there and the 3-D
    // polygon behind it goes unreported.
    struct Case {
        const char* what;
        MCObjectHandle object;
        bool has2D, has3D;
    } cases[] = {
        {"3-D polygon, then a line", Group({poly3D, line}), true, true},
        {"a line, then a 3-D polygon", Group({Keep(d().CreateLine(WorldPt(0, 0), WorldPt(1, 0))),
                                              Polygon3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}})}),
         true, false},
        {"a box", Box(1, 1, 1), false, true},
        {"a layer", d().ActiveLayer(), false, false},
    };
    for (const Case& c : cases) {
        // Both start as false, and for a layer they must still be false after the probe.
        bool has2D = false, has3D = false;
        VWGeometryKindProbe probe;
        probe.SetObject(c.object);
        probe.Probe(has2D, has3D);
        EXPECT_EQ(c.has2D, has2D) << c.what;
        EXPECT_EQ(c.has3D, has3D) << c.what;
    }
}

TEST_F(ObjectListsTest, ExtentOfSimpleShapes)
{
    WorldCube cube;
    // The two corners span 30 by 20 by 10, the size expected for the solid below.
    cube.Unite(WorldPt3(5, 5, 5));
    cube.Unite(WorldPt3(35, 25, 15));
    // Turns the object by its matrix and leaves its own geometry alone. Inside this test the name
    // hides the function of the same name that turns points.
    auto Turned = [this](MCObjectHandle h) {
        d().SetMatrix(h, TransformMatrix::RotationX(90));
        return Keep(h);
    };
    VWObjectHandle circle;
    circle.CreateCircle(WorldPt(40, 40), 50);
    MCObjectHandle ellipse = Keep(d().CreateArc(WorldRect(30, -50, -30, 50), 0, 360));
    MCObjectHandle halfCircle = Keep(d().CreateArc(WorldRect(50, -50, -50, 50), 0, 180));
    // The field exact is false where the size comes from bounds instead of from the shape's own
    // values, as for arcs that are not full circles and for meshes.
    struct Case {
        const char* what;
        MCObjectHandle object;
        WorldPt3 size;
        bool is2D, exact;
    } cases[] = {
        {"full circle", Keep(circle.GetHandle()), {100, 100, 0}, true, true},
        {"ellipse", ellipse, {100, 60, 0}, true, false},
        {"half circle", halfCircle, {100, 50, 0}, true, false},
        {"line", Keep(d().CreateLine(WorldPt(0, 0), WorldPt(30, 40))), {50, 0, 0}, true, true},
        {"rectangle", Rect(30, 20), {30, 20, 0}, true, true},
        {"oval", Keep(d().CreateOval(WorldRect(10, 0, 0, 40))), {40, 10, 0}, true, true},
        {"locus 2-D", Keep(d().CreateLocus2D(WorldPt(3, 4))), {0, 0, 0}, true, true},
        {"locus 3-D", Keep(d().CreateLocus3D(WorldPt3(3, 4, 5))), {0, 0, 0}, false, true},
        {"empty group", Group({}), {0, 0, 0}, true, false},
        {"box", Box(30, 20, 10), {30, 20, 10}, false, true},
        {"rectangle and box", Group({Rect(50, 5), Box(30, 20, 10)}), {50, 20, 10}, false, true},
        {"wall", Keep(d().CreateWall(WorldPt(0, 0), WorldPt(300, 400), 12, {2400, 100, 2500, 0})), {500, 12, 2400},
         false, true},
        // Away from the origin, its lower top at its end and its higher bottom at its end.
        {"wall off the origin", Keep(d().CreateWall(WorldPt(100, 50), WorldPt(-200, 450), 8, {2300, 50, 2200, 80})),
         {500, 8, 2150}, false, true},
        // Turned a quarter about x: measured in their own axes all the same.
        {"mesh", Turned(d().CreateMesh({{0, 0, 0}, {30, 5, 1}, {10, 20, 10}})), {30, 20, 10}, false, false},
        {"solid", Turned(d().CreateSolidBox(cube)), {30, 20, 10}, false, true},
    };
    // Worked sizes: the line to (30, 40) is 50 long, measured along itself. The second wall covers
    // -300 and 400, which gives 500, and its height is the lower top less the lower bottom, 2200 -
    // 50 = 2150.
    for (const Case& c : cases) {
        const VWObjectExtent extent(c.object);
        EXPECT_TRUE(extent.IsKnown()) << c.what;
        EXPECT_NEAR(c.size.x, extent.GetSize().x, 1e-9) << c.what;
        EXPECT_NEAR(c.size.y, extent.GetSize().y, 1e-9) << c.what;
        EXPECT_NEAR(c.size.z, extent.GetSize().z, 1e-9) << c.what;
        EXPECT_EQ(c.is2D, extent.Is2D()) << c.what;
        EXPECT_EQ(!c.is2D, extent.Is3D()) << c.what;
        EXPECT_EQ(c.exact, extent.IsExact()) << c.what;
        EXPECT_EQ(d().GetObjectType(c.object), extent.GetType()) << c.what;
    }
    // The group spans 50 by 20 by 10: the width is the rectangle's, the depth and height are the
    // box's.
    const VWObjectExtent group(Group({Rect(50, 5), Box(30, 20, 10)}));
    EXPECT_TRUE(group.HasOwnCube()) << "3-D groups are measured on their duplicate";
    EXPECT_FALSE(VWObjectExtent(Rect(1, 1)).HasOwnCube());
}

TEST_F(ObjectListsTest, ExtentOfSymbolsByTheirContent)
{
    MCObjectHandle flat = Symbol("Plan", {Rect(80, 40)});
    MCObjectHandle solid = Symbol("Block", {Box(10, 20, 30)});
    // The instance stands at x 500, which must not enter into the size.
    const VWObjectExtent plan(Instance(flat, 500));
    EXPECT_TRUE(plan.Is2D());
    EXPECT_EQ(WorldPt3(80, 40, 0), plan.GetSize()) << "measured on a temporary instance";
    const VWObjectExtent block(Instance(solid));
    EXPECT_TRUE(block.Is3D());
    EXPECT_EQ(WorldPt3(10, 20, 30), block.GetSize());
}

TEST_F(ObjectListsTest, PlugInObjectsByName)
{
    // The worktop's length and depth come from its path, 2400 by 600, and its height from the
    // field "Thickness", 38.
    MCObjectHandle worktop = Plugin("LW Worktop", {{"Thickness", RecordFieldType::kReal, "38"}});
    ASSERT_TRUE(d().SetPluginPath(worktop, Polygon({{0, 0}, {2400, 0}, {2400, 600}, {0, 600}})));
    MCObjectHandle frame = Plugin("LW Frame");
    MCObjectHandle tapered = Plugin("Tapered Extrude");

    // The worktop does not count as measurable, yet its extent is known; the two answers are
    // separate. For the frame below both are negative.
    EXPECT_FALSE(VWObjectExtent::IsMeasurable(worktop));
    const VWObjectExtent top(worktop);
    EXPECT_TRUE(top.Is3D());
    EXPECT_EQ(WorldPt3(2400, 600, 38), top.GetSize());

    EXPECT_FALSE(VWObjectExtent::IsMeasurable(frame));
    EXPECT_FALSE(VWObjectExtent(frame).IsKnown());
    EXPECT_TRUE(VWObjectExtent::IsMeasurable(tapered));
    // The literal is split because "c" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    EXPECT_TRUE(VWObjectExtent::IsMeasurable(Plugin("Werkst\xFC" "ck")));
    // Here the flat size is that of the rectangle inside, 700 by 400, and the third dimension is
    // the field "Staerke", 19.
    MCObjectHandle workpiece = Plugin("LW NC Workpiece Rectangle", {{"Staerke", RecordFieldType::kReal, "19"}});
    d().AddToContainer(Keep(d().CreateRectangle(WorldRect(400, 0, 0, 700))), workpiece);
    EXPECT_TRUE(VWObjectExtent::IsMeasurable(workpiece));
    const VWObjectExtent board(workpiece);
    EXPECT_TRUE(board.Is3D());
    EXPECT_EQ(WorldPt3(700, 400, 19), board.GetSize());
    // A null handle is answered with false, the same as an object kind that cannot be measured.
    EXPECT_FALSE(VWObjectExtent::IsMeasurable(VWObjectHandle()));
    EXPECT_FALSE(VWObjectExtent::IsMeasurable(Keep(d().CreateText(WorldPt(0, 0), "x"))));
}

TEST_F(ObjectListsTest, KindNames)
{
    MCObjectHandle extrude = Box(1, 1, 1);
    MCObjectHandle def = Symbol("Chair", {Rect(1, 1)});
    d().SetLocalizedPluginName("LW Frame", "Rahmen");
    // A symbol instance goes by the name of its definition, an extrude also names its profile, and
    // a plug-in object shows its localized name where one is set. Kinds without a name of their
    // own fall back to "Other Object".
    struct Case {
        MCObjectHandle object;
        const char* name;
    } cases[] = {
        {Rect(1, 1), "Rectangle"},
        {extrude, "Extrude (Rectangle)"},
        {Instance(def), "Chair"},
        {Plugin("LW Worktop"), "Work Top"},
        {Plugin("LW Frame"), "Rahmen"},
        {Plugin("Tapered Extrude"), "Tapered Extrude"},
        {Keep(d().CreateText(WorldPt(0, 0), "x")), "Other Object"},
        {Group({}), "Group"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, VWObjectExtent::GetObjectKindName(c.object)) << c.name;
}

TEST_F(ObjectListsTest, PolygonReaders)
{
    const double r3 = std::sqrt(3.0);
    // Where fromBounds is set, width and height are not compared; the expected size is then read
    // from the drawing.
    struct Case {
        const char* what;
        std::vector<WorldPt> points;
        double width, height;
        bool fromBounds;
    } cases[] = {
        {"square", Regular(4, 10, 0), 10, 10, false},
        {"square at 30 degrees", Regular(4, 10, 30), 10, 10, false},
        {"rectangle at 30 degrees",
         {{0, 0}, {20 * r3 / 2, 10}, {20 * r3 / 2 - 5, 10 + 5 * r3}, {-5, 5 * r3}}, 20, 10, false},
        {"hexagon", Regular(6, 10, 15), 20, 10 * r3, false},
        {"octagon", Regular(8, 10, 0), 10 + 20 / std::sqrt(2.0), 10 + 20 / std::sqrt(2.0), false},
        {"L-shape", {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}}, 40, 30, false},
        // Drawn from a step of half a unit at its top: the walk's first edge ends at the outline's edge.
        {"rectangle with a small step, from the step", {{20, 20}, {20, 20.5}, {0, 20.5}, {0, 0}, {40, 0}, {40, 20}},
         20.5, 40, false},
        // Measured along its long edges: the corner cut off leaves the extent.
        {"rectangle with a corner cut, at 30 degrees",
         Turned({{5, 7}, {45, 7}, {45, 22}, {40, 27}, {5, 27}}, 30), 40, 20, false},
        {"triangle", {{0, 0}, {40, 0}, {10, 30}}, 40, 30, true},
        {"pentagon", Regular(5, 10, 0), 0, 0, true},
    };
    // For regular outlines the sizes follow from the side of 10: the hexagon is 20 from corner to
    // corner and about 17.32 between flats, the octagon 10 + 20/1.414, about 24.14, both ways.
    for (const Case& c : cases) {
        // Made without Keep, since each round deletes its polygon at the end.
        MCObjectHandle p = d().CreatePolygon();
        for (const WorldPt& pt : c.points)
            d().AddVertex(p, pt, VertexType::kCorner, 0, true);
        const PolygonInfoVW2D reader(p);
        if (!c.fromBounds) {
            EXPECT_NEAR(c.width, reader.GetExtent().x, 1e-6) << c.what;
            EXPECT_NEAR(c.height, reader.GetExtent().y, 1e-6) << c.what;
        } else {
            // A triangle and a pentagon have no pair of directions to measure along, so the reader
            // must give the same box as the drawing does.
            WorldRect box;
            d().Get2DBounds(p, box);
            EXPECT_NEAR(box.Width(), reader.GetExtent().x, 1e-9) << c.what;
            EXPECT_NEAR(box.Height(), reader.GetExtent().y, 1e-9) << c.what;
        }
        EXPECT_EQ(0, reader.GetExtent().z) << c.what;
        EXPECT_EQ(c.fromBounds, reader.IsExtentFromBounds()) << c.what;
        // The extent must pass the reader's verdict on: exact when measured along the edges, not
        // exact when taken from the bounds.
        const VWObjectExtent extent(p);
        EXPECT_EQ(c.fromBounds, !extent.IsExact()) << c.what;
        d().DeleteObject(p, false);
    }
}

TEST_F(ObjectListsTest, ThreeDPolygonsAreFlatUnlessMeasuredByBounds)
{
    // All corners share z 5, so the polygon lies in one level plane. It counts as 2-D and its
    // height above the ground does not enter into the size.
    const VWObjectExtent flat(Polygon3D({{0, 0, 5}, {30, 0, 5}, {30, 20, 5}, {0, 20, 5}}));
    EXPECT_TRUE(flat.Is2D());
    EXPECT_TRUE(flat.IsExact());
    EXPECT_EQ(WorldPt3(30, 20, 0), flat.GetSize());

    // Corners at different heights make it 3-D, measured by its bounds. The depth is 20 as seen
    // from above, not the 22.36 along the slope.
    const VWObjectExtent tilted(Polygon3D({{0, 0, 0}, {30, 0, 0}, {30, 20, 10}, {0, 20, 10}}));
    EXPECT_TRUE(tilted.Is3D());
    EXPECT_FALSE(tilted.IsExact());
    EXPECT_EQ(WorldPt3(30, 20, 10), tilted.GetSize());
}

TEST_F(ObjectListsTest, FixedPointListHoldsAHundredPoints)
{
    FixedPointList list;
    // Places not yet filled read as (0, 0), up to the last one.
    EXPECT_EQ(WorldPt(0, 0), list.GetAt(99));
    // Adds one point more than fits. The 101st is dropped and must not overwrite the last entry,
    // (99, -99).
    for (int i = 0; i < 101; ++i)
        list.Add(WorldPt(i, -i));
    EXPECT_EQ(100, list.GetCount());
    EXPECT_EQ(WorldPt(99, -99), list.GetAt(99));
    // Index 100 is one past the end and the write is ignored. Closing the ring would need a
    // further place, so the full list keeps its 100 points.
    list.SetAt(100, WorldPt(7, 7));
    list.CloseRing();
    EXPECT_EQ(100, list.GetCount());

    FixedPointList ring;
    for (const WorldPt& p : {WorldPt(1, 1), WorldPt(5, 1), WorldPt(5, 4)})
        ring.Add(p);
    ring.Offset(10, 20);
    // Closing appends a copy of the first point as it is now. Since the offset came before, that
    // is (1 + 10, 1 + 20) = (11, 21).
    ring.CloseRing();
    EXPECT_EQ(4, ring.GetCount());
    EXPECT_EQ(WorldPt(11, 21), ring.GetAt(3));
    EXPECT_EQ(WorldPt(15, 24), ring.GetPoints()[2]);
}

TEST_F(ObjectListsTest, DocumentTraversalListsObjectsInsideGroups)
{
    // A new drawing has its layers only: nothing on them to visit.
    EXPECT_TRUE(VWObjectList(VWObjectList::DocumentTraversal{}).IsEmpty());

    MCObjectHandle worktop = Plugin("LW Worktop");
    MCObjectHandle loose = Rect(1, 1);
    // The worktop lies two groups deep, and both it and the outer group itself must be listed.
    MCObjectHandle outer = Group({Group({worktop})});
    const VWObjectList all{VWObjectList::DocumentTraversal{}};
    for (MCObjectHandle h : {worktop, loose, outer})
        EXPECT_TRUE(all.Contains(h));

    VWObjectList list;
    // A missing object or a missing list is passed over without effect, so the callback can be
    // called with either.
    VWObjectList::AppendVisited(nullptr, nullptr, &list);
    VWObjectList::AppendVisited(worktop, nullptr, nullptr);
    EXPECT_TRUE(list.IsEmpty());
    VWObjectList::AppendVisited(worktop, nullptr, &list);
    EXPECT_EQ((std::vector<MCObjectHandle>{worktop}), Handles(list));
}
