/*
 * Exercises the host's in-memory drawing through its calls: building and nesting objects,
 * measuring and converting geometry, and keeping names, records, handles, undo entries and
 * listeners consistent. The tests reach the drawing through the fixture, build a small scene and
 * compare handles, bounds, areas or logs with values worked out by hand. Shared helpers make
 * extruded boxes, list a container's members in order and collect what a traversal visits, while a
 * separate function computes the volume that converted faces enclose. Objects pile up within a
 * test, so later checks often depend on what was created, moved or deleted earlier in it.
 */
#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "host/document/HostDrawing.h"
#include "sdk/AxesToMatrix.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostClasses.h"

namespace {

// Base of the tests below, and of ContentDigestTest, which reuses its helpers. WorldRect arguments
// in these scenes run top, left, bottom, right: WorldRect(20, 0, 0, 10) covers x 0..10 and y
// 0..20. Reading them as x/y pairs gives wrong expectations in nearly every geometry check.
class DocumentModelTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // The rectangle is created as an object of its own and then moved into the extrude as its
    // profile. One object is left at the outer level, the returned extrude, which reaches from z 0
    // to height.
    MCObjectHandle Box(const WorldRect& r, double height)
    {
        MCObjectHandle rect = d().CreateRectangle(r);
        MCObjectHandle ex = d().CreateExtrude(0, height);
        d().AddToContainer(rect, ex);
        return ex;
    }
    // Follows the sibling chain from the first member until it meets a null handle, so the result
    // keeps member order and is empty for a container without members. It does not descend: a
    // nested group counts as one entry.
    std::vector<MCObjectHandle> Members(MCObjectHandle c)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(c); m; m = d().NextObject(m))
            out.push_back(m);
        return out;
    }
    // The visitor returns false to let the walk go on, so the vector holds everything the code
    // reaches, in visiting order. Returning true here would change what the traversal tests
    // measure.
    std::vector<MCObjectHandle> Walk(int16_t code)
    {
        std::vector<MCObjectHandle> out;
        d().Traverse(code, [&](MCObjectHandle h) { out.push_back(h); return false; });
        return out;
    }
    static bool Has(const std::vector<MCObjectHandle>& v, MCObjectHandle h)
    {
        return std::find(v.begin(), v.end(), h) != v.end();
    }
};

// Covers containment and naming together. SetObjectName answers 0 when the name is taken over and
// another value when it is refused, whereas creation calls report a refused name with a null
// handle.
TEST_F(DocumentModelTest, MembersKeepOrderAndNamesShareOneNamespace)
{
    MCObjectHandle layer = d().ActiveLayer();
    ASSERT_EQ(ObjectType::kLayer, d().GetObjectType(layer));
    MCObjectHandle g = d().CreateGroup();
    MCObjectHandle a = d().CreateLocus2D(WorldPt(1, 1));
    MCObjectHandle b = d().CreateLocus2D(WorldPt(2, 2));
    EXPECT_TRUE(d().AddToContainer(a, g));
    EXPECT_TRUE(d().AddToContainer(b, g));
    // Members come back in the order they were added, and ParentObject names the new container,
    // although both loci were created outside the group.
    EXPECT_EQ((std::vector<MCObjectHandle>{a, b}), Members(g));
    EXPECT_EQ(g, d().ParentObject(a));
    EXPECT_FALSE(d().AddToContainer(g, a)) << "a locus holds no members";
    // A container may not be put into itself either; accepting this would make a cycle that a walk
    // over members could not leave.
    EXPECT_FALSE(d().AddToContainer(g, g));

    EXPECT_EQ(0, d().SetObjectName(a, "Cabinet"));
    EXPECT_NE(0, d().SetObjectName(b, "CABINET")) << "names are one namespace, folding A-Z";
    EXPECT_EQ(a, d().GetNamedObject("cabinet"));
    EXPECT_EQ(nullptr, d().CreateSymbolDefinition("Cabinet", nullptr)) << "a taken name makes creation fail";
    // Pins the length limit from both sides: 63 characters are accepted, 64 are refused outright
    // and not shortened to fit.
    EXPECT_NE(nullptr, d().CreateSymbolDefinition(std::string(63, 'S'), nullptr));
    EXPECT_EQ(nullptr, d().CreateSymbolDefinition(std::string(64, 'T'), nullptr));
    // An empty name releases the old one, so the lookup that found the object a few lines earlier
    // now gives null.
    EXPECT_EQ(0, d().SetObjectName(a, ""));
    EXPECT_EQ(nullptr, d().GetNamedObject("Cabinet"));
}

// Type 0 is how the drawing reports a handle that no longer refers to anything. The test reaches
// that state in two ways, by deleting a container and by clearing the whole drawing, and then
// checks that calls on such handles answer quietly.
TEST_F(DocumentModelTest, DeletedObjectsAndOldDrawingsLeaveStaleHandles)
{
    MCObjectHandle g = d().CreateGroup();
    MCObjectHandle p = d().CreatePolygon();
    d().AddToContainer(p, g);
    MCObjectHandle data = d().NewDataObject(p, MakeTag('F', 'R', 'C', 'L'), 60);
    d().SetObjectName(g, "G");
    // One call on the group must also end its member polygon and the data object attached to that
    // polygon, two levels down. The group's name has to go too, or the lookup below would still
    // find it.
    d().DeleteObject(g, true);
    for (MCObjectHandle h : {g, p, data})
        EXPECT_EQ(0, d().GetObjectType(h));
    EXPECT_EQ(nullptr, d().GetNamedObject("G"));
    EXPECT_FALSE(d().AddVertex(p, WorldPt(0, 0), 0, 0, true));
    EXPECT_EQ(nullptr, d().NextObject(p));

    MCObjectHandle q = d().CreatePolygon();
    EXPECT_EQ(q, d().GetLastCreatedObject());
    // Clear replaces the contents but leaves a usable drawing: there is an active layer at once,
    // while the record of the object created last starts out empty.
    d().Clear();
    EXPECT_EQ(0, d().GetObjectType(q)) << "a handle of a closed drawing never reaches the new one";
    EXPECT_NE(nullptr, d().ActiveLayer());
    EXPECT_EQ(nullptr, d().GetLastCreatedObject()) << "nothing created in the new drawing yet";
    // GetLastCreatedObject does not fall back to an older object. Once the locus is deleted the
    // answer is null.
    MCObjectHandle r = d().CreateLocus2D(WorldPt(0, 0));
    d().DeleteObject(r, false);
    EXPECT_EQ(nullptr, d().GetLastCreatedObject()) << "the object created last is gone";
}

// Vertex numbers start at 1. After the insertion at 2 the order is corner (0, 0), Bezier (5, -1),
// arc (10, 0), and the closing corner becomes number 4.
TEST_F(DocumentModelTest, VerticesKeepTypeRadiusAndTheRepeatedClosingVertex)
{
    MCObjectHandle p = d().CreatePolyline();
    ASSERT_TRUE(d().AddVertex(p, WorldPt(0, 0), VertexType::kCorner, 0, true));
    ASSERT_TRUE(d().AddVertex(p, WorldPt(10, 0), VertexType::kArc, 2.5, true));
    ASSERT_TRUE(d().InsertVertex(p, 2, WorldPt(5, -1), VertexType::kBezier, 0, true));
    ASSERT_TRUE(d().AddVertex(p, WorldPt(0, 0), VertexType::kCorner, 0, true));
    // With four vertices, position 6 would leave a gap at 5, so the call is refused and the count
    // stays at 4.
    EXPECT_FALSE(d().InsertVertex(p, 6, WorldPt(1, 1), 0, 0, true));
    EXPECT_EQ(4, d().GetVertexCount(p));
    EXPECT_FALSE(d().IsClosed(p)) << "the closed flag is separate from a repeated vertex";
    WorldPt pt;
    int16_t type = -1;
    double radius = -1;
    // The arc was added as number 2 and now answers as number 3: insertion shifts the later
    // vertices and carries their type and radius along.
    ASSERT_TRUE(d().GetVertex(p, 3, pt, type, radius));
    EXPECT_EQ(WorldPt(10, 0), pt);
    EXPECT_EQ(VertexType::kArc, type);
    EXPECT_EQ(2.5, radius);
    // 0 is not a vertex number; a loop written from 0 to count - 1 would fail on its first step
    // and miss the last vertex.
    EXPECT_FALSE(d().GetVertex(p, 0, pt, type, radius));
    EXPECT_TRUE(d().DeleteVertex(p, 2));
    EXPECT_EQ(3, d().GetVertexCount(p));

    MCObjectHandle poly3 = d().Create3DPolygon();
    d().Add3DVertex(poly3, WorldPt3(1, 2, 3), true);
    WorldPt3 q;
    ASSERT_TRUE(d().Get3DVertex(poly3, 1, q));
    EXPECT_EQ(WorldPt3(1, 2, 3), q);
}

// The result is 1, -1 or 0. In the upright cases 1 goes with a normal along a positive axis: for
// the front face the first two edges are (0, 0, 10) and (10, 0, 0), whose cross product is (0,
// 100, 0), so the normal is +y and the answer is 1. Listing the same corners backwards gives -1.
TEST_F(DocumentModelTest, Polygon3DDirectionIsSeenFromThePlanesOwnNormal)
{
    auto polygon = [this](std::initializer_list<WorldPt3> points) {
        MCObjectHandle h = d().Create3DPolygon();
        for (const WorldPt3& p : points)
            d().Add3DVertex(h, p, false);
        return h;
    };
    struct Case {
        const char* what;
        MCObjectHandle object;
        // 0 stands for no direction at all: fewer than three distinct points, points on one line,
        // no points, or an object that is not a 3-D polygon.
        int16_t direction;
    };
    const Case cases[] = {
        {"plan, counter-clockwise", polygon({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}), 1},
        {"plan, clockwise", polygon({{0, 0, 5}, {0, 10, 5}, {10, 10, 5}, {10, 0, 5}}), -1},
        {"plan, repeated closing vertex", polygon({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {0, 0, 0}}), -1},
        {"front face (x-z)", polygon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}), 1},
        {"front face reversed", polygon({{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}), -1},
        {"side face (y-z)", polygon({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}}), 1},
        {"two distinct vertices", polygon({{0, 0, 0}, {5, 5, 5}, {0, 0, 0}, {5, 5, 5}}), 0},
        {"collinear", polygon({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), 0},
        {"empty", polygon({}), 0},
        {"a 2-D polygon", d().CreatePolygon(), 0},
    };
    // Naming the case in the message matters here because the loop goes on after a failure, and
    // the numbers alone would not tell which polygon was wrong.
    for (const Case& c : cases)
        EXPECT_EQ(c.direction, d().GetPolygon3DDirection(c.object)) << c.what;
}

// A positive distance grows the outline and a negative one shrinks it, even though this square is
// drawn clockwise. The square 0..10 grown by 2 spans -2..12; shrunk by 1 it spans 1..9.
TEST_F(DocumentModelTest, OffsetPolygonMovesEdgesOutward)
{
    MCObjectHandle p = d().CreatePolygon();
    for (WorldPt q : {WorldPt(0, 0), WorldPt(0, 10), WorldPt(10, 10), WorldPt(10, 0), WorldPt(0, 0)})
        d().AddVertex(p, q, 0, 0, true);  // clockwise, with a closing repeat
    MCObjectHandle out = d().OffsetPolygon(p, 2);
    WorldRect r;
    ASSERT_TRUE(d().Get2DBounds(out, r));
    EXPECT_EQ(WorldRect(12, -2, -2, 12), r);
    // Five vertices went in and four come out: the repeated closing vertex is dropped, so it does
    // not produce an extra edge of length zero.
    EXPECT_EQ(4, d().GetVertexCount(out));
    MCObjectHandle in = d().OffsetPolygon(p, -1);
    ASSERT_TRUE(d().Get2DBounds(in, r));
    EXPECT_EQ(WorldRect(9, 1, 1, 9), r);
}

// Bounds are reported in drawing coordinates, whatever chain of matrices lies between the object
// and its layer. The parts of this test cover symbol instances, plug-in members, turned groups, a
// definition containing itself, and plug-in paths.
TEST_F(DocumentModelTest, BoundsApplyTheMatricesOfObjectAndContainers)
{
    // A symbol instance rotated 90 degrees and placed at (100, 0, 50).
    MCObjectHandle def = d().CreateSymbolDefinition("Door", nullptr);
    MCObjectHandle box = Box(WorldRect(20, 0, 0, 10), 30);  // x 0..10, y 0..20, z 0..30
    ASSERT_TRUE(d().AddToContainer(box, def));
    // A turn by 90 degrees maps (x, y) to (-y, x). The box x 0..10, y 0..20 becomes x -20..0, y
    // 0..10, and the placement at (100, 0, 50) moves it to x 80..100, y 0..10, z 50..80.
    MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(100, 0, 50), 90);
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(sym, c));
    EXPECT_NEAR(100, c.maxX, 1e-9);
    EXPECT_NEAR(80, c.minX, 1e-9);
    EXPECT_NEAR(10, c.maxY, 1e-9);
    EXPECT_NEAR(0, c.minY, 1e-9);
    EXPECT_NEAR(80, c.maxZ, 1e-9);
    EXPECT_NEAR(50, c.minZ, 1e-9);
    WorldRect r;
    ASSERT_TRUE(d().Get2DBounds(sym, r));
    EXPECT_NEAR(10, r.top, 1e-9);
    EXPECT_NEAR(80, r.left, 1e-9);

    // A member of a moved plug-in object is measured in world coordinates.
    d().RegisterPluginType("Shelf", {}, [this](MCObjectHandle) { d().CreateLocus3D(WorldPt3(1, 2, 3)); });
    MCObjectHandle pio = d().CreatePluginObject("Shelf", WorldPt(10, 20), 0);
    // Creating the plug-in object does not run its callback; the reset does. Without it there
    // would be no first member to measure.
    d().ResetObject(pio);
    d().Move3D(pio, 0, 0, 5);
    // The member locus at (1, 2, 3) is shifted by the insertion point (10, 20) and then raised by
    // 5, which gives (11, 22, 8).
    ASSERT_TRUE(d().Get3DBounds(d().FirstMember(pio), c));
    EXPECT_EQ(11, c.minX);
    EXPECT_EQ(22, c.minY);
    EXPECT_EQ(8, c.minZ);

    EXPECT_FALSE(d().Get3DBounds(d().CreateGroup(), c)) << "an empty group has empty bounds";
    EXPECT_TRUE(c.IsEmpty());

    // A move is made in the container's coordinates, also for objects that carry a rotation of their own.
    MCObjectHandle turned = d().CreateGroup();
    MCObjectHandle inTurned = d().CreateLocus3D(WorldPt3(1, 0, 0));
    d().AddToContainer(inTurned, turned);
    MCObjectHandle poly = d().Create3DPolygon();
    d().Add3DVertex(poly, WorldPt3(1, 0, 0), true);
    // The turn takes (1, 0, 0) to (0, 1, 0) and the move then gives (10, 1, 0). If the move were
    // made in the object's own turned axes, it would go along y instead and end at (0, 11, 0).
    for (MCObjectHandle h : {turned, poly}) {
        d().SetMatrix(h, TransformMatrix::RotationZ(90));
        d().Move3D(h, 10, 0, 0);
    }
    for (MCObjectHandle h : {inTurned, poly}) {
        ASSERT_TRUE(d().Get3DBounds(h, c));
        EXPECT_NEAR(10, c.minX, 1e-9);
        EXPECT_NEAR(1, c.minY, 1e-9);
    }

    // A definition that ends up holding an instance of itself is measured, not recursed into for ever.
    MCObjectHandle self = d().CreateSymbolDefinition("Self", nullptr);
    d().AddToContainer(d().CreateLocus3D(WorldPt3(1, 2, 3)), self);
    MCObjectHandle selfSym = d().CreateSymbol(self, WorldPt3(0, 0, 0), 0);
    // From here on, measuring the instance leads to the definition and back to the same instance.
    // The expected centre (1, 2, 3) shows that the locus still counts while the nested instance
    // adds nothing.
    d().AddToContainer(selfSym, self);
    ASSERT_TRUE(d().Get3DBounds(selfSym, c));
    EXPECT_EQ(WorldPt3(1, 2, 3), c.Center());

    // A plug-in object's path is drawn in the object's frame: turned by 90 degrees and moved, the path and
    // the object (which has no members of its own) are measured in drawing orientation, in a group too.
    d().RegisterPluginType("Panel", {}, nullptr);
    MCObjectHandle panel = d().CreatePluginObject("Panel", WorldPt(0, 0), 0);
    MCObjectHandle outline = d().CreatePolygon();
    for (WorldPt q : {WorldPt(0, 0), WorldPt(30, 0), WorldPt(30, 10), WorldPt(0, 10)})
        d().AddVertex(outline, q, 0, 0, true);
    // The panel has neither members nor a callback, so its extent can come from nowhere but this
    // path. The outline keeps its own handle and can be measured directly.
    ASSERT_TRUE(d().SetPluginPath(panel, outline));
    MCObjectHandle holder = d().CreateGroup();
    ASSERT_TRUE(d().AddToContainer(panel, holder));
    d().SetMatrix(panel, TransformMatrix::RotationZ(90));
    d().Move3D(panel, 100, 0, 0);
    // The path 30 by 10 turned by 90 degrees covers x -10..0 and y 0..30; moved by 100 it covers x
    // 90..100. The outline, the panel and the group around the panel must all give this same box.
    for (MCObjectHandle h : {outline, panel, holder}) {
        WorldRect r;
        ASSERT_TRUE(d().Get2DBounds(h, r));
        EXPECT_NEAR(90, r.left, 1e-9);
        EXPECT_NEAR(100, r.right, 1e-9);
        EXPECT_NEAR(0, r.bottom, 1e-9);
        EXPECT_NEAR(30, r.top, 1e-9);
    }
}

// A solid operation returns 0 on success, takes both operands in as members and hands back the
// result through its last argument. On refusal that argument is set to null and the operands stay
// where they were.
TEST_F(DocumentModelTest, SolidsHoldTheirOperandsAndBoxCutsAreExact)
{
    MCObjectHandle a = Box(WorldRect(100, 0, 0, 100), 50);
    MCObjectHandle b = Box(WorldRect(120, -10, -10, 30), 60);  // cuts x 0..30 off, across y and z
    MCObjectHandle result = nullptr;
    ASSERT_EQ(0, d().SolidOperation(a, b, SolidOperation::kSubtract, result));
    EXPECT_EQ(ObjectType::kSolidResult, d().GetObjectType(result));
    EXPECT_EQ((std::vector<MCObjectHandle>{a, b}), Members(result));
    WorldCube c;
    // The extent is that of the remaining solid, not the union of the two members: box a covers x
    // 0..100 and b removes 0..30, so x 30..100 is left with the full height of 50.
    ASSERT_TRUE(d().Get3DBounds(result, c));
    EXPECT_EQ(30, c.minX);
    EXPECT_EQ(100, c.maxX);
    EXPECT_EQ(0, c.minY);
    EXPECT_EQ(50, c.maxZ);

    MCObjectHandle far = Box(WorldRect(10, 500, 0, 510), 10);
    MCObjectHandle near = Box(WorldRect(10, 0, 0, 10), 10);
    // The boxes span x 0..10 and x 500..510, so they share nothing. The variable still holds the
    // handle from the successful subtraction, which is why the null check afterwards shows that a
    // refusal overwrites it.
    EXPECT_NE(0, d().SolidOperation(near, far, SolidOperation::kIntersect, result));
    EXPECT_EQ(nullptr, result);
    EXPECT_EQ(d().ActiveLayer(), d().ParentObject(near)) << "a refused operation leaves its operands";

    // This box spans x and y from -5 to 20 and z up to 20, covering the 10 by 10 by 10 one
    // completely, so the subtraction would leave an empty solid.
    MCObjectHandle swallowing = Box(WorldRect(20, -5, -5, 20), 20);
    EXPECT_NE(0, d().SolidOperation(near, swallowing, SolidOperation::kSubtract, result));
    EXPECT_EQ(nullptr, result);
    EXPECT_EQ(d().ActiveLayer(), d().ParentObject(near)) << "a subtraction leaving nothing leaves its operands";
    EXPECT_EQ(d().ActiveLayer(), d().ParentObject(swallowing));
}

TEST_F(DocumentModelTest, AProfileSweptAlongAClosedPathCutsAsABandAroundIt)
{
    // A profile 30 wide and 16 high swept along a closed 100 x 60 path, clockwise: the profile lies outside.
    auto sweep = [this](double width, double height) {
        MCObjectHandle swept = d().CreatePluginObject(kExtrudeAlongPathType, WorldPt(0, 0), 0);
        MCObjectHandle path = d().CreatePolygon();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 60), WorldPt(100, 60), WorldPt(100, 0)})
            d().AddVertex(path, p, 0, 0, true);
        d().SetClosed(path, true);
        d().SetPluginPath(swept, path);
        d().AddToContainer(d().CreateRectangle(WorldRect(0, 0, -height, width)), swept);
        return swept;
    };
    MCObjectHandle band = sweep(30, 16);
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(band, c));
    // The profile's width of 30 is added outside the 100 by 60 path, giving x -30..130 and y up to
    // 90, and its height of 16 goes downwards to z -16.
    EXPECT_EQ(-30, c.minX);
    EXPECT_EQ(130, c.maxX);
    EXPECT_EQ(90, c.maxY);
    EXPECT_EQ(-16, c.minZ);
    EXPECT_EQ(0, c.maxZ);

    // Subtracted, a band along a closed path keeps what lies inside the path, whatever its own extent.
    MCObjectHandle across = Box(WorldRect(40, 50, 20, 300), 10);  // x 50..300, y 20..40
    MCObjectHandle result = nullptr;
    // The cutter reaches x 130 and lies at z -16..0, while the box runs to x 300 at z 0..10. The
    // result is still trimmed to the path's own x range 0..100, leaving x 50..100 at full height,
    // so the path decides the cut here and not the overlap of the two boxes.
    ASSERT_EQ(0, d().SolidOperation(across, band, SolidOperation::kSubtract, result));
    ASSERT_TRUE(d().Get3DBounds(result, c));
    EXPECT_EQ(50, c.minX);
    EXPECT_EQ(100, c.maxX);
    EXPECT_EQ(20, c.minY);
    EXPECT_EQ(10, c.maxZ);
    MCObjectHandle outside = Box(WorldRect(40, 200, 20, 300), 10);
    // This box spans x 200..300, entirely beyond the path. A second band is built for it because
    // the first one has become an operand held by the earlier result.
    EXPECT_EQ(4, d().SolidOperation(outside, sweep(30, 16), SolidOperation::kSubtract, result)) << "nothing inside";
    EXPECT_EQ(nullptr, result);
}

// Follows the section along 3-D paths. The section's x runs towards the left of travel and its y
// upwards, so reversing the path swaps the side on which the long part of the section lies.
TEST_F(DocumentModelTest, ASectionSweptAlongAPathBoundsItsSolid)
{
    // The section: x from -40 to 5 (to the left of travel), y from -30 to 0 (up).
    auto sweep = [&](const std::vector<WorldPt3>& points, bool closed) {
        MCObjectHandle path = d().Create3DPolygon();
        for (const WorldPt3& p : points)
            d().Add3DVertex(path, p, true);
        d().SetClosed(path, closed);
        MCObjectHandle section = d().CreatePolyline();
        for (const WorldPt& p : {WorldPt(-40, -30), WorldPt(5, -30), WorldPt(5, 0), WorldPt(-40, 0)})
            d().AddVertex(section, p, VertexType::kCorner, 0, true);
        MCObjectHandle object = d().CreatePluginObject(kExtrudeAlongPathType, WorldPt(0, 0), 0);
        d().SetPluginPath(object, path);
        d().AddToContainer(section, object);
        return object;
    };
    // Flattens the box into six numbers, minima first and then maxima, in the same order as the
    // expected lists in the case table.
    auto bounds = [&](MCObjectHandle h) {
        WorldCube c;
        d().Get3DBounds(h, c);
        return std::vector<double>{c.minX, c.minY, c.minZ, c.maxX, c.maxY, c.maxZ};
    };
    // Compares as many entries as the first list has, so the second must be at least as long; here
    // both have six.
    auto near = [](const std::vector<double>& a, const std::vector<double>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i] - b[i]) > 1e-9)
                return false;
        return true;
    };
    const struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        bool closed;
        std::vector<double> box;
    } cases[] = {
        // Travelling -x, the left is -y: the section's -40 lies at +y.
        {"straight, reversed front", {{3000, 0, 30}, {0, 0, 30}}, false, {0, -5, 0, 3000, 40, 30}},
        {"straight, along +y", {{0, 0, 0}, {0, 600, 0}}, false, {-5, 0, -30, 40, 600, 0}},
        // Along +x then +y: the mitre's outer corner lies at (3040, -40).
        {"corner, mitred", {{0, 0, 0}, {3000, 0, 0}, {3000, 600, 0}}, false, {0, -40, -30, 3040, 600, 0}},
        // Clockwise, so the left is outside: the section's +5 reaches 5 past every side.
        {"closed rectangle", {{0, 0, 0}, {0, 600, 0}, {3000, 600, 0}, {3000, 0, 0}}, true,
         {-5, -5, -30, 3005, 605, 0}},
    };
    // In the mitred case the first leg runs along +x with its left at +y, so the section's -40
    // lies at y -40. The second leg runs along +y with its left at -x, so -40 lies at x 3040. The
    // closed rectangle runs clockwise, its left is outside, and +5 widens 0..3000 to -5..3005.
    for (const Case& c : cases)
        EXPECT_TRUE(near(c.box, bounds(sweep(c.path, c.closed)))) << c.what;

    // No path or no section: only what it holds is measured.
    MCObjectHandle bare = d().CreatePluginObject(kExtrudeAlongPathType, WorldPt(0, 0), 0);
    WorldCube none;
    EXPECT_FALSE(d().Get3DBounds(bare, none));

    // A cutter across the start takes it off, as box cuts do.
    MCObjectHandle front = sweep({{3000, 0, 30}, {0, 0, 30}}, false);
    MCObjectHandle cutter = Box(WorldRect(100, -200, -100, 0), 40);
    MCObjectHandle result = nullptr;
    // The cutting box spans x -200..10, y -100..100 and z 0..40, which covers the whole section of
    // y -5..40 and z 0..30. It removes the first 10 of the length, so the solid is left with x
    // 10..3000.
    ASSERT_EQ(0, d().SolidOperation(front, Box(WorldRect(100, -200, -100, 10), 40), SolidOperation::kSubtract, result));
    EXPECT_TRUE(near({10, -5, 0, 3000, 40, 30}, bounds(result)));
    d().DeleteObject(cutter, false);
}

// Clipping hands back new outlines and leaves its inputs usable: the same board is clipped several
// times here. A result can hold several outlines or none, so callers must not assume exactly one.
TEST_F(DocumentModelTest, PlaneOutlinesIntersectAndSubtract)
{
    auto polygon = [&](const std::vector<WorldPt>& points) {
        MCObjectHandle h = d().CreatePolygon();
        for (const WorldPt& p : points)
            d().AddVertex(h, p, VertexType::kCorner, 0, true);
        d().SetClosed(h, true);
        return h;
    };
    // Sums absolute areas, so the total does not depend on the direction in which a returned
    // outline runs.
    auto area = [&](const std::vector<MCObjectHandle>& hs) {
        double a = 0;
        for (MCObjectHandle h : hs)
            a += std::fabs(d().GetPolygonArea(h));
        return a;
    };
    MCObjectHandle board = polygon({{0, 0}, {0, 600}, {3000, 600}, {3000, 0}});
    MCObjectHandle left = polygon({{-100, -100}, {-100, 700}, {1000, 700}, {1000, -100}});
    MCObjectHandle middle = polygon({{1000, -100}, {1000, 700}, {2000, 700}, {2000, -100}});
    // The board covers x 0..3000 and y 0..600. The left piece overlaps it over x 0..1000, which
    // gives 1000 times 600, or 600000.
    EXPECT_DOUBLE_EQ(600000, area(d().ClipPolygons(board, left, PolygonClip::kIntersection)));
    // Taking x 1000..2000 out splits the board into 0..1000 and 2000..3000, two rectangles of
    // 600000 each. Both must come back closed and with four vertices, without a repeated closing
    // one.
    const std::vector<MCObjectHandle> rest = d().ClipPolygons(board, middle, PolygonClip::kDifference);
    ASSERT_EQ(2u, rest.size()) << "the middle taken out leaves two outlines";
    EXPECT_DOUBLE_EQ(1200000, area(rest));
    for (MCObjectHandle h : rest) {
        EXPECT_TRUE(d().IsClosed(h));
        EXPECT_EQ(4, d().GetVertexCount(h));
    }
    // Three kinds of input lead to an empty list instead of an error: outlines that do not meet, a
    // clip outline with two vertices, and a null handle.
    EXPECT_TRUE(d().ClipPolygons(left, polygon({{5000, 0}, {5000, 10}, {5010, 10}}), PolygonClip::kIntersection).empty());
    MCObjectHandle line = d().CreatePolygon();
    d().AddVertex(line, WorldPt(0, 0), VertexType::kCorner, 0, true);
    d().AddVertex(line, WorldPt(10, 0), VertexType::kCorner, 0, true);
    EXPECT_TRUE(d().ClipPolygons(board, line, PolygonClip::kDifference).empty()) << "fewer than three vertices";
    EXPECT_TRUE(d().ClipPolygons(board, nullptr, PolygonClip::kIntersection).empty());
}

// Conversion puts a new group of 3-D polygons on the active layer. Each source is checked by the
// number, vertex counts and areas of the faces in member order, so a change in face order fails
// this test as well.
TEST_F(DocumentModelTest, WallsCurvesAndSurfacesConvertToGroupsOf3DPolygons)
{
    // Start top and bottom, then end top and bottom. Over a length of 100 and a thickness of 10,
    // each side measures (50 + 30) / 2 * 100 = 4000, the ends 500 and 300, and the sloping top
    // slightly more than the bottom's 1000.
    const double heights[4] = {50, 0, 30, 0};
    MCObjectHandle wall = d().CreateWall(WorldPt(0, 0), WorldPt(100, 0), 10, heights);
    // Each straight segment turns into a polygon with two vertices. It has no area, which is why
    // the table expects zeros for the curve.
    MCObjectHandle curve = d().CreateSegmentCurve3D({{{0, 0, 0}, {10, 0, 5}}, {{10, 0, 5}, {10, 20, 5}}});
    MCObjectHandle surface = d().CreateSurface3D({{0, 0, 0}, {30, 0, 0}, {30, 0, 40}, {0, 0, 40}});
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(curve, c));
    EXPECT_EQ(20, c.maxY);
    EXPECT_EQ(5, c.maxZ);
    ASSERT_TRUE(d().Get3DBounds(surface, c));
    EXPECT_EQ(40, c.maxZ);

    struct Case {
        const char* what;
        MCObjectHandle source;
        std::vector<int16_t> vertexCounts;
        std::vector<double> areas;
    } cases[] = {
        // Sides of a wall sloping from 50 to 30, top, bottom and the two ends.
        {"wall", wall, {4, 4, 4, 4, 4, 4}, {4000, 4000, std::sqrt(100.0 * 100 + 20 * 20) * 10, 1000, 500, 300}},
        {"curve", curve, {2, 2}, {0, 0}},
        {"surface", surface, {4}, {1200}},
    };
    for (const Case& k : cases) {
        MCObjectHandle group = d().ConvertTo3DPolygons(k.source);
        ASSERT_EQ(ObjectType::kGroup, d().GetObjectType(group)) << k.what;
        EXPECT_EQ(d().ActiveLayer(), d().ParentObject(group)) << k.what;
        std::vector<int16_t> counts;
        std::vector<double> areas;
        for (MCObjectHandle m = d().FirstMember(group); m; m = d().NextObject(m)) {
            EXPECT_EQ(ObjectType::kPolygon3D, d().GetObjectType(m)) << k.what;
            counts.push_back(d().GetVertexCount(m));
            areas.push_back(d().GetPolygonArea(m));
        }
        EXPECT_EQ(k.vertexCounts, counts) << k.what;
        ASSERT_EQ(k.areas.size(), areas.size()) << k.what;
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_NEAR(k.areas[i], areas[i], 1e-9) << k.what << " face " << i;
        // Removes the converted group but not its source, so groups from earlier cases do not stay
        // on the layer.
        d().DeleteObject(group, false);
    }
    // A flat rectangle is not one of the convertible kinds, and the answer is a null handle rather
    // than an empty group.
    EXPECT_EQ(nullptr, d().ConvertTo3DPolygons(d().CreateRectangle(WorldRect(10, 0, 0, 10))));

    MCObjectHandle flat = d().CreatePolygon();
    // The L-shape is a 20 by 10 foot with a 10 by 20 upright on it, 200 + 200 = 400. Its bounding
    // box would give 600, so the area must follow the concave corner.
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(20, 0), WorldPt(20, 10), WorldPt(10, 10), WorldPt(10, 30), WorldPt(0, 30)})
        d().AddVertex(flat, p, VertexType::kCorner, 0, true);
    EXPECT_DOUBLE_EQ(400, d().GetPolygonArea(flat)) << "an L-shape";
    EXPECT_EQ(0, d().GetPolygonArea(wall)) << "only polygons have an area";
}

namespace {

// The volume the faces of a converted group enclose, by the divergence theorem over fans of triangles:
// positive only when every face turns outwards.
double EnclosedVolume(hostdoc::HostDrawing& d, MCObjectHandle group)
{
    double six = 0;
    for (MCObjectHandle m = d.FirstMember(group); m; m = d.NextObject(m)) {
        std::vector<WorldPt3> p(d.GetVertexCount(m), WorldPt3(0, 0, 0));
        // The vector counts from 0 and the drawing's vertices from 1, hence the shift by one.
        for (size_t i = 0; i < p.size(); ++i)
            d.Get3DVertex(m, int16_t(i + 1), p[i]);
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            const WorldPt3 &a = p[0], &b = p[i], &c = p[i + 1];
            six += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
        }
    }
    return six / 6;
}

}  // namespace

// Each source is built off-axis or nested on purpose, then checked in up to four ways: vertex
// counts, areas, enclosed volume and bounding box. Areas alone would not notice a face left in the
// source's own frame or turned inwards.
TEST_F(DocumentModelTest, ExtrudesMeshesSolidBoxesGroupsAndSymbolsConvertToPlacedFaces)
{
    TransformMatrix turned = TransformMatrix::RotationZ(90);
    turned.SetOffset(WorldPt3(100, 0, 5));

    // A rectangle profile drawn clockwise, extruded from 10 to 40 and turned.
    MCObjectHandle box = Box(WorldRect(20, 0, 0, 50), 30);
    // The larger value is given first, yet the solid must still span z 10..40 with its faces
    // outwards: 50 by 20 by 30 is 30000, and a positive volume is expected.
    d().SetExtrudeValues(box, 40, 10);
    d().SetMatrix(box, turned);
    // An L-shaped profile that repeats its first vertex at the end.
    MCObjectHandle ell = d().CreateExtrude(0, 5);
    MCObjectHandle profile = d().CreatePolygon();
    // Seven points describe six edges. The repeat must not add a side of no width: with height 5
    // the sides are 100, 50, 50, 100, 50 and 150, followed by two caps of 400.
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(20, 0), WorldPt(20, 10), WorldPt(10, 10), WorldPt(10, 30), WorldPt(0, 30), WorldPt(0, 0)})
        d().AddVertex(profile, p, VertexType::kCorner, 0, true);
    d().AddToContainer(profile, ell);
    // Two triangles and a vertex left over.
    MCObjectHandle mesh = d().CreateMesh({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 5}, {0, 4, 5}, {3, 0, 5}, {1, 1, 1}});
    MCObjectHandle solid = d().CreateSolidBox(WorldCube{100, 50, 10, 0, 0, 0});
    d().SetMatrix(solid, turned);
    // A turned group holding a solid box and a group with an extrude: faces in member order.
    MCObjectHandle outer = d().CreateGroup();
    d().AddToContainer(d().CreateSolidBox(WorldCube{1, 2, 3, 0, 0, 0}), outer);
    MCObjectHandle inner = d().CreateGroup();
    d().AddToContainer(inner, outer);
    // Text adds no faces and must not stop the conversion of its neighbours: the group still
    // yields six faces for the solid box and six for the extrude.
    d().AddToContainer(d().CreateText(WorldPt(0, 0), "no faces"), inner);
    d().AddToContainer(Box(WorldRect(20, 0, 0, 50), 30), inner);
    d().SetMatrix(outer, turned);
    // An instance of a definition that holds a box and an instance of itself.
    MCObjectHandle definition = d().CreateSymbolDefinition("Solid", nullptr);
    d().AddToContainer(Box(WorldRect(0, 0, -560, 600), 720), definition);
    // The instance inside its own definition contributes nothing. The expected six faces would
    // otherwise be repeated, or the conversion would not end.
    d().AddToContainer(d().CreateSymbol(definition, WorldPt3(0, 0, 0), 0), definition);
    MCObjectHandle instance = d().CreateSymbol(definition, WorldPt3(1000, 0, 0), 90);

    const std::vector<int16_t> six(6, 4);
    struct Case {
        const char* what;
        MCObjectHandle source;
        std::vector<int16_t> vertexCounts;
        std::vector<double> areas;  // empty: not checked
        double volume;              // 0: not closed
    } cases[] = {
        {"extrude", box, six, {1500, 600, 1500, 600, 1000, 1000}, 30000},
        {"L-shaped extrude", ell, {4, 4, 4, 4, 4, 4, 6, 6}, {100, 50, 50, 100, 50, 150, 400, 400}, 2000},
        {"mesh", mesh, {3, 3}, {50, 6}, 0},
        {"solid box", solid, six, {5000, 5000, 1000, 1000, 500, 500}, 50000},
        {"group", outer, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {}, 6 + 30000},
        {"symbol", instance, six, {600 * 720, 560 * 720, 600 * 720, 560 * 720, 600 * 560, 600 * 560}, 600 * 560 * 720},
    };
    for (const Case& k : cases) {
        MCObjectHandle group = d().ConvertTo3DPolygons(k.source);
        ASSERT_EQ(ObjectType::kGroup, d().GetObjectType(group)) << k.what;
        std::vector<int16_t> counts;
        std::vector<double> areas;
        for (MCObjectHandle m = d().FirstMember(group); m; m = d().NextObject(m)) {
            EXPECT_EQ(ObjectType::kPolygon3D, d().GetObjectType(m)) << k.what;
            counts.push_back(d().GetVertexCount(m));
            areas.push_back(d().GetPolygonArea(m));
        }
        EXPECT_EQ(k.vertexCounts, counts) << k.what;
        if (!k.areas.empty()) {
            ASSERT_EQ(k.areas.size(), areas.size()) << k.what;
            for (size_t i = 0; i < areas.size(); ++i)
                EXPECT_NEAR(k.areas[i], areas[i], 1e-6) << k.what << " face " << i;
        }
        if (k.volume) {
            // The test covers closed bodies; the mesh has volume 0 in the table and is skipped,
            // since two loose triangles enclose nothing.
            EXPECT_NEAR(k.volume, EnclosedVolume(d(), group), 1e-6) << k.what << ": closed and facing outwards";
        }
        // Placed by the matrices: the faces fill the source's box.
        WorldCube want, got;
        // Compares the drawing's own measurement of the source with that of the converted faces,
        // so the two ways of applying matrices check each other.
        ASSERT_TRUE(d().Get3DBounds(k.source, want)) << k.what;
        ASSERT_TRUE(d().Get3DBounds(group, got)) << k.what;
        for (auto [a, b] : {std::pair{want.minX, got.minX}, {want.maxX, got.maxX}, {want.minY, got.minY},
                            {want.maxY, got.maxY}, {want.minZ, got.minZ}, {want.maxZ, got.maxZ}})
            EXPECT_NEAR(a, b, 1e-6) << k.what;
        d().DeleteObject(group, false);
    }
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(instance, c));
    // The box covers x 0..600 and y -560..0. Turned by 90 degrees it covers x 0..560 and y 0..600,
    // and placed at 1000 it starts at x 1000 and reaches y 600.
    EXPECT_NEAR(1000, c.minX, 1e-6) << "turned about its insertion point";
    EXPECT_NEAR(600, c.maxY, 1e-6);

    // Nothing to convert: no group is left behind.
    MCObjectHandle round = d().CreateExtrude(0, 10);
    d().AddToContainer(d().CreateOval(WorldRect(10, 0, 0, 10)), round);
    MCObjectHandle flat = d().CreateGroup();
    d().AddToContainer(d().CreateRectangle(WorldRect(10, 0, 0, 10)), flat);
    // Counted after round and flat exist but before the loop's list is built. The list adds the
    // empty extrude and the two-vertex mesh, so a growth of more than two means a failed
    // conversion left its group behind.
    const size_t before = Members(d().ActiveLayer()).size();
    for (MCObjectHandle h : {d().CreateExtrude(0, 10), round, d().CreateMesh({{0, 0, 0}, {1, 1, 1}}), flat})
        EXPECT_EQ(nullptr, d().ConvertTo3DPolygons(h)) << d().GetObjectType(h);
    EXPECT_EQ(before + 2, Members(d().ActiveLayer()).size()) << "only the two sources made in the loop";
}

// Aux objects form a list of their own, separate from the members. New ones go to the head, so
// after three attachments the order is second, marker, first, and a lookup by tag finds the newest
// match.
TEST_F(DocumentModelTest, AuxListsAttachAtTheHeadAndKeepBytes)
{
    MCObjectHandle obj = d().CreateGroup();
    const uint32_t frcl = MakeTag('F', 'R', 'C', 'L'), havp = MakeTag('H', 'A', 'V', 'P');
    // The first character goes into the highest byte: F is 0x46, R 0x52, C 0x43 and L 0x4C.
    EXPECT_EQ(0x4652434Cu, frcl);
    MCObjectHandle first = d().NewDataObject(obj, frcl, 48);
    MCObjectHandle marker = d().NewDataObject(obj, havp, 44);
    MCObjectHandle second = d().NewDataObject(obj, frcl, 50);
    EXPECT_EQ(second, d().FirstAuxObject(obj));
    EXPECT_EQ(marker, d().NextObject(second));
    EXPECT_EQ(second, d().FindDataObject(obj, frcl));
    EXPECT_EQ(second, d().FindDataObjectFrom(second, frcl)) << "the search from an object includes it";
    EXPECT_EQ(first, d().FindDataObjectFrom(marker, frcl));
    // The marker above was accepted with 44 bytes, so 43 is just below the smallest allowed size.
    EXPECT_EQ(nullptr, d().CreateDataObject(frcl, 43)) << "smaller than the host prefix";
    EXPECT_EQ(obj, d().AuxOwner(first));
    EXPECT_EQ(nullptr, d().FirstMember(obj)) << "aux objects are not members";

    uint8_t* bytes = d().GetDataObjectBytes(first);
    // Writes begin at byte 44, after the host prefix. Each byte holds its own index, so a check
    // after resizing can tell whether the contents stayed in place.
    for (int i = 44; i < 48; ++i)
        bytes[i] = uint8_t(i);
    ASSERT_TRUE(d().ResizeDataObject(first, 100));
    EXPECT_EQ(100u, d().GetDataObjectSize(first));
    // The pointer is asked for again after each resize and the earlier one is not reused, so
    // nothing here relies on the block staying at one address.
    EXPECT_EQ(47, d().GetDataObjectBytes(first)[47]);
    EXPECT_EQ(0, d().GetDataObjectBytes(first)[99]);
    // Bytes a shrink let go come back as zeros.
    d().GetDataObjectBytes(first)[60] = 7;
    ASSERT_TRUE(d().ResizeDataObject(first, 50));
    ASSERT_TRUE(d().ResizeDataObject(first, 100));
    EXPECT_EQ(47, d().GetDataObjectBytes(first)[47]);
    EXPECT_EQ(0, d().GetDataObjectBytes(first)[60]);

    MCObjectHandle doc = d().DocumentHeader();
    MCObjectHandle ud = d().NewDataObject(doc, MakeTag('L', 'W', 'U', 'D'), 60);
    EXPECT_EQ(ud, d().FindDataObject(doc, MakeTag('L', 'W', 'U', 'D')));
}

// Covers three index schemes. Record fields count from 1, class indices run up from the fixed
// class 0, and textures and hatches draw on one common range of resource indices.
TEST_F(DocumentModelTest, RecordFormatsRecordsAndClasses)
{
    MCObjectHandle f = d().CreateRecordFormat("Carcass");
    ASSERT_TRUE(d().AddRecordField(f, "AVeryLongFieldNameOf25Ch", RecordFieldType::kReal, "1.5"));
    ASSERT_TRUE(d().AddRecordField(f, "Flag", RecordFieldType::kBoolean, "True"));
    ASSERT_TRUE(d().AddRecordField(f, "Kind", RecordFieldType::kPopup, "A"));
    // The name is kept to its first 20 characters. Searching for the full name still finds the
    // field, and case is ignored.
    EXPECT_EQ("AVeryLongFieldNameOf", d().GetRecordFieldName(f, 1));
    EXPECT_EQ(1, d().FindRecordField(f, "averylongfieldnameof25ch"));
    EXPECT_TRUE(d().SetRecordFieldChoices(f, 3, {"A", "B"}));
    EXPECT_EQ(2u, d().GetRecordFieldChoices(f, 3).GetSize());

    MCObjectHandle obj = d().CreateGroup();
    MCObjectHandle rec = d().AttachRecord(obj, f);
    EXPECT_EQ(rec, d().AttachRecord(obj, f)) << "one record per format and object";
    double real = 0;
    bool flag = false;
    EXPECT_TRUE(d().GetRecordFieldReal(rec, 1, real));
    EXPECT_EQ(1.5, real);
    EXPECT_TRUE(d().GetRecordFieldBool(rec, 2, flag));
    EXPECT_TRUE(flag);
    // The field was declared as real with default 1.5, yet a whole number can be written and read
    // back: values convert between the typed calls.
    EXPECT_TRUE(d().SetRecordFieldLong(rec, 1, 42));
    int32_t n = 0;
    EXPECT_TRUE(d().GetRecordFieldLong(rec, 1, n));
    EXPECT_EQ(42, n);
    // The format has three fields, so 4 is out of range. The attached record also does not count
    // as a parametric record, which this plain group does not have.
    EXPECT_FALSE(d().SetRecordField(rec, 4, "x"));
    EXPECT_EQ(nullptr, d().GetParametricRecord(obj));

    EXPECT_EQ("None", d().GetClassName(0));
    const int32_t a = d().CreateClass("LW-Front");
    EXPECT_EQ(a, d().CreateClass("lw-front"));
    d().SetClassIndex(obj, a);
    // Deleting a class that is still in use moves its objects to class 0 and does not leave them
    // with an index that no longer exists.
    EXPECT_TRUE(d().DeleteClass(a));
    EXPECT_EQ(0, d().GetClassIndex(obj));
    EXPECT_EQ(a + 1, d().CreateClass("Other")) << "class indices are never reused";
    EXPECT_FALSE(d().DeleteClass(0));

    // Resources share one index space; a deleted resource's index stays unused.
    const int32_t oak = d().CreateTexture("Oak");
    MCObjectHandle hatch = d().CreateHatch("Cross");
    const int32_t h = d().GetResourceIndex(hatch);
    EXPECT_GT(h, oak);
    EXPECT_EQ(hatch, d().GetResourceObject(h));
    // The index is valid but belongs to a hatch, so the texture lookup must check the kind as well
    // as the number.
    EXPECT_EQ(nullptr, d().GetTextureObject(h)) << "a hatch is not a texture";
    d().SetTextureRef(obj, 0, oak);
    d().DeleteObject(d().GetTextureObject(oak), true);
    // The reference is not passed on to another texture. Since the next one gets h + 1 and not the
    // old index, the stored reference cannot come to mean a different texture later.
    EXPECT_EQ(0, d().GetTextureRef(obj, 0)) << "a deleted texture reads as none";
    EXPECT_EQ(h + 1, d().CreateTexture("Ash"));
}

// A reset discards the members made by the last run, calls the callback with the object as the
// current container, and keeps the record, aux objects and path. A reset requested from inside the
// callback waits until that run is over.
TEST_F(DocumentModelTest, ResetRegeneratesAndQueuesASelfReset)
{
    int runs = 0;
    d().RegisterPluginType("LW Frame", {{"Width", RecordFieldType::kCoordDisp, "600"}}, [&](MCObjectHandle self) {
        ++runs;
        EXPECT_EQ(self, d().CurrentPluginObject());
        d().CreateLocus2D(WorldPt(runs, 0));
        if (runs == 1) {
            EXPECT_EQ(0, d().ResetObject(self));  // queued, not recursed
        }
        // Holds in both runs. In the second it shows that the first run's locus was removed before
        // the callback started, not after it.
        EXPECT_EQ(1u, Members(self).size());
    });
    EXPECT_FALSE(d().RegisterPluginType("LW Frame", {}, nullptr));
    EXPECT_EQ(nullptr, d().CreatePluginObject("lw frame", WorldPt(0, 0), 0)) << "plug-in names are exact";
    MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    ASSERT_NE(nullptr, pio);
    MCObjectHandle rec = d().GetParametricRecord(pio);
    EXPECT_EQ("600", d().GetRecordField(rec, 1));
    MCObjectHandle cache = d().CreateGroup();
    ASSERT_TRUE(d().AttachAux(cache, pio));
    MCObjectHandle path = d().CreatePolygon();
    ASSERT_TRUE(d().SetPluginPath(pio, path));

    d().ResetObject(pio);
    // One outer call leads to two runs: the first creates the locus at x 1 and queues the second,
    // which replaces it with the one at x 2.
    EXPECT_EQ(2, runs);
    ASSERT_EQ(1u, Members(pio).size());
    WorldPt3 at;
    d().GetLocus3D(Members(pio)[0], at);
    EXPECT_EQ(2, at.x) << "the queued reset replaced the first run's members";
    EXPECT_EQ(rec, d().GetParametricRecord(pio));
    EXPECT_EQ(pio, d().AuxOwner(cache)) << "the cache group stays attached";
    EXPECT_EQ(path, d().GetPluginPath(pio));
    EXPECT_EQ(nullptr, d().CurrentPluginObject());
}

// Three containers compete for new objects: the active layer, a group being edited, and a plug-in
// object while it regenerates. The innermost activity wins, and each falls back once it ends.
TEST_F(DocumentModelTest, NewObjectsGoIntoTheEditedGroupUntilItIsLeftOrGone)
{
    MCObjectHandle layer = d().ActiveLayer();
    EXPECT_EQ(layer, d().GetNewObjectContainer());
    MCObjectHandle group = d().CreateGroup();
    EXPECT_FALSE(d().EditGroup(d().CreateLocus2D(WorldPt(0, 0))));
    ASSERT_TRUE(d().EditGroup(group));
    EXPECT_EQ(group, d().GetNewObjectContainer());
    MCObjectHandle inside = d().CreateLocus2D(WorldPt(1, 0));
    EXPECT_EQ(group, d().ParentObject(inside));
    MCObjectHandle roof = d().CreatePlainObject(ObjectType::kRoof);
    EXPECT_EQ(ObjectType::kRoof, d().GetObjectType(roof));
    EXPECT_EQ(group, d().ParentObject(roof));

    // A regeneration still builds into its plug-in object.
    MCObjectHandle built = nullptr;
    d().RegisterPluginType("LW Frame", {}, [&](MCObjectHandle) { built = d().CreateLocus2D(WorldPt(2, 0)); });
    MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    d().ResetObject(pio);
    // The group is still being edited at this point, but the locus made by the callback belongs to
    // the plug-in object.
    EXPECT_EQ(pio, d().ParentObject(built));

    d().EditGroup(nullptr);
    EXPECT_EQ(layer, d().GetNewObjectContainer());
    d().EditGroup(group);
    // Deleting the edited group must also end the editing; otherwise the next object would be sent
    // to a container that is gone.
    d().DeleteObject(group, false);
    EXPECT_EQ(layer, d().GetNewObjectContainer());
}

// The scene has one object in each place a traversal may or may not enter: inside a group, inside
// a plug-in object and inside a symbol definition. The codes differ in which of these they open.
TEST_F(DocumentModelTest, TraversalCodesReachWhatTheirCallersNeed)
{
    MCObjectHandle g = d().CreateGroup();
    MCObjectHandle inGroup = d().CreateLocus2D(WorldPt(0, 0));
    d().AddToContainer(inGroup, g);
    d().RegisterPluginType("Unit", {}, [this](MCObjectHandle) { d().CreateLocus2D(WorldPt(1, 1)); });
    MCObjectHandle pio = d().CreatePluginObject("Unit", WorldPt(0, 0), 0);
    d().ResetObject(pio);
    MCObjectHandle pioMember = d().FirstMember(pio);
    MCObjectHandle def = d().CreateSymbolDefinition("Def", nullptr);
    MCObjectHandle inDef = d().CreateLocus2D(WorldPt(0, 0));
    d().AddToContainer(inDef, def);
    MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    d().SetSelected(g, true);
    d().SetSelected(sym, true);

    EXPECT_EQ((std::vector<MCObjectHandle>{g, sym}), Walk(TraversalCode::kSelected));
    EXPECT_EQ(Walk(TraversalCode::kSelected), d().SelectedObjects());
    const auto deep3 = Walk(TraversalCode::kLayersDeep);
    EXPECT_TRUE(Has(deep3, inGroup) && Has(deep3, pio) && Has(deep3, sym));
    // The deep layer walk opens groups but treats plug-in objects and symbol instances as units,
    // so what was generated or defined inside them stays out.
    EXPECT_FALSE(Has(deep3, inDef) || Has(deep3, pioMember));
    EXPECT_EQ(deep3, Walk(TraversalCode::kLayersDeep6));
    const auto all35 = Walk(TraversalCode::kEverything);
    EXPECT_TRUE(Has(all35, pioMember) && Has(all35, inDef) && Has(all35, def));
    const auto units38 = Walk(TraversalCode::kDrawingAndSymbols);
    EXPECT_TRUE(Has(units38, inDef) && Has(units38, sym) && Has(units38, pio));
    // This code enters symbol definitions but still not plug-in objects, which separates it from
    // the walk over everything.
    EXPECT_FALSE(Has(units38, pioMember));

    // A visitor that deletes objects ahead of the walk does not see them again, nor the new objects that
    // take their slots.
    int seen = 0;
    d().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        ++seen;
        if (h == g) {
            d().DeleteObject(g, false);
            d().CreateLocus2D(WorldPt(5, 5));
            d().CreateLocus2D(WorldPt(6, 6));
        }
        return false;
    });
    // The one missing visit is inGroup, deleted along with its group while the walk stood on that
    // group. The two loci added meanwhile are not counted either.
    EXPECT_EQ(int(deep3.size()) - 1, seen);
}

// Deleted slots are used again, so a handle must carry more than its slot to stay distinct. The
// rounds make and delete many copies, then check that storage stays small and that no two handles
// were ever equal.
TEST_F(DocumentModelTest, TemporaryCopiesReuseSlotsAndEveryOldHandleStaysStale)
{
    MCObjectHandle box = Box(WorldRect(10, 0, 0, 20), 5);
    d().SetMatrix(box, TransformMatrix::RotationZ(30));
    const size_t slots = d().data().objects.size();
    // More rounds than a slot has generations, so slots are also retired on the way.
    std::vector<MCObjectHandle> dead;
    for (int i = 0; i < 5000; ++i) {
        MCObjectHandle copy = d().DuplicateObject(box);
        d().SetMatrix(copy, TransformMatrix::Identity());
        WorldCube c;
        ASSERT_TRUE(d().Get3DBounds(copy, c));
        // The original is turned by 30 degrees and would measure about 22.3 in x. Exactly 20 shows
        // that the matrix was replaced on the copy and that its profile came along.
        ASSERT_DOUBLE_EQ(20, c.maxX - c.minX);
        dead.push_back(copy);
        // The copied profile is noted before the deletion, because afterwards the copy can no
        // longer be asked for it. Each round therefore adds two handles, 10000 in all.
        dead.push_back(d().FirstMember(copy));
        d().DeleteObject(copy, false);
    }
    EXPECT_LT(d().data().objects.size(), slots + 10) << "the drawing does not grow with each temporary copy";
    // A set drops duplicates, so equal sizes mean that each of the handles is different.
    EXPECT_EQ(dead.size(), std::set<MCObjectHandle>(dead.begin(), dead.end()).size());
    EXPECT_TRUE(std::all_of(dead.begin(), dead.end(), [&](MCObjectHandle h) { return d().GetObjectType(h) == 0; }));
    EXPECT_EQ(box, d().LastMember(d().ActiveLayer()));
}

// A symbol and a plug-in object still refer to a definition and a path when those are deleted. If
// the freed slots were given to new objects, the old references could resolve to something
// unrelated.
TEST_F(DocumentModelTest, ObjectsNamedByOthersKeepTheirSlotsWhenDeleted)
{
    MCObjectHandle def = d().CreateSymbolDefinition("Door", nullptr);
    d().AddToContainer(d().CreateLocus2D(WorldPt(1, 1)), def);
    MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    d().RegisterPluginType("Shelf", {}, nullptr);
    MCObjectHandle pio = d().CreatePluginObject("Shelf", WorldPt(0, 0), 0);
    MCObjectHandle path = d().CreatePolygon();
    d().AddVertex(path, WorldPt(0, 0), 0, 0, true);
    ASSERT_TRUE(d().SetPluginPath(pio, path));

    d().DeleteObject(def, false);
    d().DeleteObject(path, false);
    // These polygons would be the first to take over a freed slot. They lie at (100, 100), so a
    // wrong reference would also show up as bounds that should not exist.
    for (int i = 0; i < 4; ++i) {
        MCObjectHandle p = d().CreatePolygon();
        d().AddVertex(p, WorldPt(100, 100), 0, 0, true);
    }
    EXPECT_EQ(nullptr, d().GetSymbolDefinition(sym));
    WorldCube c;
    EXPECT_FALSE(d().Get3DBounds(sym, c)) << "an instance of a deleted definition measures nothing";
    EXPECT_EQ(nullptr, d().GetPluginPath(pio)) << "a new polygon never becomes the path";
}

// Notes the kind of each notice in order and ignores the handles, so tests can compare a whole
// sequence with a list of words.
class Recorder : public IObjectUpdateListener {
public:
    std::vector<std::string> events;
    void OnCreate(MCObjectHandle) override { events.push_back("create"); }
    void OnDuplicate(MCObjectHandle, MCObjectHandle) override { events.push_back("duplicate"); }
    void OnChange(MCObjectHandle) override { events.push_back("change"); }
    void OnDelete(MCObjectHandle) override { events.push_back("delete"); }
};

// Listens to one plug-in type's states; at each it notes whether the object already carries its record.
class StateRecorder : public IObjectUpdateListener {
public:
    explicit StateRecorder(hostdoc::HostDrawing& d) : fD(d) {}
    std::vector<std::pair<MCObjectHandle, int32_t>> states;
    bool recordAtEveryState = true;
    // Limits the state notices to one plug-in type: creating a 3-D locus in the same scene must
    // leave no entry in states.
    TXString ListenedPluginType() override { return "Shelf"; }
    void OnState(MCObjectHandle h, int32_t state) override
    {
        states.emplace_back(h, state);
        // Gathers the answer over all notices: a single one without a record turns the flag false,
        // and later ones cannot set it back.
        recordAtEveryState &= fD.GetParametricRecord(h) != nullptr;
    }

private:
    hostdoc::HostDrawing& fD;
};

// Two listeners watch the same steps. The one bound to a type receives states for the shelf and
// its copy; the general one shows that creation is the first event, before any change made while
// the object is set up.
TEST_F(DocumentModelTest, UpdateStatesReachTheListenedTypeOnlyAndCreationModesAreRecorded)
{
    ASSERT_TRUE(d().RegisterPluginType("Shelf", {{"Width", RecordFieldType::kReal, "600"}}, nullptr));
    StateRecorder rec(d());
    Recorder all;
    d().AddUpdateListener(&rec);
    d().AddUpdateListener(&all);
    MCObjectHandle shelf = d().CreatePluginObject("Shelf", WorldPt(0, 0), 0);
    d().CreateLocus3D(WorldPt3(1, 2, 3));
    MCObjectHandle copy = d().DuplicateObject(shelf);
    // The edit is made on the record, but the notice names the shelf that owns it.
    d().SetRecordFieldReal(d().GetParametricRecord(shelf), 1, 800);
    d().DeleteObject(copy, false);
    // Both listeners are local objects registered by address, so they are taken off before the
    // function returns and the addresses become invalid.
    d().RemoveUpdateListener(&rec);
    d().RemoveUpdateListener(&all);

    EXPECT_EQ((std::vector<std::pair<MCObjectHandle, int32_t>>{{shelf, ObjectUpdateState::kCreated},
                                                               {copy, ObjectUpdateState::kCreated},
                                                               {shelf, ObjectUpdateState::kChanged},
                                                               {copy, ObjectUpdateState::kDeleted}}),
              rec.states);
    EXPECT_TRUE(rec.recordAtEveryState) << "a new plug-in object is announced with its record";
    EXPECT_EQ("create", all.events.front()) << "no change comes before the creation";

    // -1 means that no mode has been set. Later settings replace earlier ones, while the log keeps
    // each accepted call in order; the refused one for an unknown type does not appear there.
    EXPECT_EQ(-1, d().GetPluginCreationMode("Shelf"));
    EXPECT_TRUE(d().SetPluginCreationMode("Shelf", PluginCreationMode::kMode0));
    EXPECT_TRUE(d().SetPluginCreationMode("Shelf", PluginCreationMode::kMode2));
    EXPECT_FALSE(d().SetPluginCreationMode("Unknown", PluginCreationMode::kMode0));
    EXPECT_EQ(PluginCreationMode::kMode2, d().GetPluginCreationMode("Shelf"));
    EXPECT_EQ((std::vector<std::pair<std::string, int16_t>>{{"Shelf", 0}, {"Shelf", 2}}), d().CreationModeLog());
}

TEST_F(DocumentModelTest, DuplicateCopiesDeeplyAndListenersAndUndoSeeIt)
{
    Recorder rec;
    d().AddUpdateListener(&rec);
    d().BeginUndoEvent("Copy");
    MCObjectHandle g = d().CreateGroup();
    MCObjectHandle p = d().CreatePolygon();
    d().AddVertex(p, WorldPt(1, 2), 0, 0, true);
    d().AddToContainer(p, g);
    d().NewDataObject(g, MakeTag('F', 'R', 'C', 'L'), 50);
    d().SetObjectName(g, "Orig");
    MCObjectHandle copy = d().DuplicateObject(g);
    // Deletes the original member after the copy was made. The copy's polygon is examined later
    // and still has its vertex, so the copy does not share its members with the original.
    d().DeleteObject(p, true);
    d().EndUndoEvent();
    d().RemoveUpdateListener(&rec);

    EXPECT_EQ(copy, d().NextObject(g)) << "the copy follows the original";
    MCObjectHandle def = d().CreateSymbolDefinition("Door", nullptr);
    MCObjectHandle defCopy = d().DuplicateObject(def);
    // A copied definition gets a new name with a suffix, while the copied group ends up with none,
    // because the original still holds its name.
    EXPECT_EQ("Door-2", d().GetObjectName(defCopy)) << "a symbol definition lives by its name";
    EXPECT_EQ("", d().GetObjectName(copy)) << "names stay unique";
    MCObjectHandle copiedPoly = d().FirstMember(copy);
    ASSERT_EQ(ObjectType::kPolygon, d().GetObjectType(copiedPoly));
    EXPECT_EQ(1, d().GetVertexCount(copiedPoly));
    EXPECT_NE(nullptr, d().FindDataObject(copy, MakeTag('F', 'R', 'C', 'L')));
    // The four changes match the four edits made before copying: a vertex, the move into the
    // group, the data object and the name. Copying reports one event for the whole group, not one
    // for each object inside it.
    EXPECT_EQ((std::vector<std::string>{"create", "create", "change", "change", "change", "change", "duplicate",
                                        "delete"}),
              rec.events);
    const auto log = d().UndoLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(UndoRecord::kBeginEvent, log.front().kind);
    EXPECT_EQ("Copy", log.front().text);
    EXPECT_EQ(UndoRecord::kEndEvent, log.back().kind);
    EXPECT_EQ(UndoRecord::kDelete, log[log.size() - 2].kind);

    // The plug-in's own notices join the open event; outside one nothing is recorded.
    d().ClearUndoLog();
    d().AddAfterCreation(copy);
    d().BeginUndoEvent("Notices");
    d().AddAfterCreation(copy);
    d().AddBeforeDeletion(g);
    d().EndUndoEvent();
    const auto notices = d().UndoLog();
    // The entries are begin, creation, deletion and end. The first AddAfterCreation came before
    // the event was opened and left no trace.
    ASSERT_EQ(4u, notices.size());
    EXPECT_EQ(UndoRecord::kCreate, notices[1].kind);
    EXPECT_EQ(copy, notices[1].object);
    EXPECT_EQ(UndoRecord::kDelete, notices[2].kind);
    EXPECT_EQ(g, notices[2].object);
}

// What an exploded view asks of layers and moved objects: a layer's scale (1 until set) and its variable
// 153 as set, an object put into another layer, and the update after a move reaching the listeners
// without regenerating anything.
TEST_F(DocumentModelTest, LayerScaleMovedObjectsAndTheirUpdate)
{
    MCObjectHandle first = d().ActiveLayer();
    ASSERT_NE(nullptr, first);
    ObjectVariable scale = d().GetObjectVariable(first, LayerVariable::kScale);
    EXPECT_EQ(ObjectVariable::kReal, scale.kind);
    EXPECT_EQ(1.0, scale.realValue);
    // ObjectVariable carries its kind next to the value, so this assignment changes the number and
    // keeps the real kind that was read above.
    scale.realValue = 20;
    ASSERT_TRUE(d().SetObjectVariable(first, LayerVariable::kScale, scale));
    MCObjectHandle other = Host().Classes().CreateLayer("Other");
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(first, d().ActiveLayer()) << "a new layer leaves the active one";
    EXPECT_EQ(1.0, d().GetObjectVariable(other, LayerVariable::kScale).realValue);
    // A new layer starts at scale 1 even though the first one is already at 20; the scale has to
    // be copied across explicitly.
    d().SetObjectVariable(other, LayerVariable::kScale, d().GetObjectVariable(first, LayerVariable::kScale));
    EXPECT_EQ(20.0, d().GetObjectVariable(other, LayerVariable::kScale).realValue);
    ObjectVariable flag;
    flag.kind = ObjectVariable::kLong;
    flag.longValue = -1;
    ASSERT_TRUE(d().SetObjectVariable(other, LayerVariable::kProperty153, flag));
    EXPECT_EQ(-1, d().GetObjectVariable(other, LayerVariable::kProperty153).longValue);
    // Setting the variable on one layer does not affect the other, and a variable that was not set
    // reads as empty and not as zero.
    EXPECT_EQ(ObjectVariable::kEmpty, d().GetObjectVariable(first, LayerVariable::kProperty153).kind);

    MCObjectHandle g = d().CreateGroup();
    MCObjectHandle p = d().CreateRectangle(WorldRect(10, 0, 0, 10));
    d().AddToContainer(p, g);
    ASSERT_EQ(first, d().ParentObject(g));
    ASSERT_TRUE(d().AddToContainer(g, other));
    EXPECT_EQ(other, d().ParentObject(g));
    EXPECT_EQ(g, d().FirstMember(other));

    Recorder rec;
    d().AddUpdateListener(&rec);
    d().Move3D(g, 5, 0, 0);
    d().UpdateMovedObject(g);
    d().UpdateMovedObject(nullptr);
    d().RemoveUpdateListener(&rec);
    // Move3D reports one change and UpdateMovedObject a second. The call with a null handle adds
    // none.
    EXPECT_EQ((std::vector<std::string>{"change", "change"}), rec.events);
    WorldCube cube;
    ASSERT_TRUE(d().Get3DBounds(p, cube));
    EXPECT_EQ(5.0, cube.minX);
    EXPECT_EQ(p, d().FirstMember(g)) << "the update keeps the members";
}

// Calls go through whichever host is installed. With none installed, queries answer zero or null
// instead of failing.
TEST_F(DocumentModelTest, FamiliesAnswerThroughTheInstalledHost)
{
    MCObjectHandle g = Host().Document().CreateGroup();
    EXPECT_EQ(ObjectType::kGroup, Host().Document().GetObjectType(g));
    EXPECT_EQ(d().ActiveLayer(), Host().Classes().ActiveLayer());
    // Keeps the installed host so that it can be put back. The checks in between use EXPECT and
    // not ASSERT, so a failure there does not skip the reinstallation.
    IHost* mine = InstallHost(nullptr);
    EXPECT_EQ(0, Host().Document().GetObjectType(g)) << "without a host, everything answers zero";
    EXPECT_EQ(nullptr, Host().Records().DocumentHeader());
    InstallHost(mine);
}

}  // namespace

TEST_F(DocumentModelTest, TextWidthDrawingRectangleAndRedrawRequests)
{
    MCObjectHandle text = d().CreateText(WorldPt(0, 0), "Base 60");
    EXPECT_EQ(0, d().GetTextWidth(text)) << "no character size yet";
    ObjectVariable size;
    size.kind = ObjectVariable::kReal;
    size.realValue = 10;
    d().SetObjectVariable(text, TextVariable::kCharacterSize, size);
    // The width is an estimate, 0.6 of the character size for each character: seven characters of
    // size 10 give 42. Without a size, or for an object that is not text, it is 0.
    EXPECT_DOUBLE_EQ(0.6 * 10 * 7, d().GetTextWidth(text));
    MCObjectHandle locus = d().CreateLocus2D(WorldPt(0, 0));
    EXPECT_EQ(0, d().GetTextWidth(locus));

    // Both objects have to go first, since the next check needs a drawing with nothing to measure.
    d().DeleteObject(text, false);
    d().DeleteObject(locus, false);
    WorldRect view;
    EXPECT_FALSE(d().GetDrawingRect(view)) << "an empty drawing";
    d().CreateRectangle(WorldRect(50, 10, 0, 60));
    d().CreateLocus2D(WorldPt(-5, 80));
    ASSERT_TRUE(d().GetDrawingRect(view));
    // The rectangle covers x 10..60 and y 0..50. The locus at (-5, 80) extends it to the left and
    // upwards, so even an object without size counts.
    EXPECT_EQ(WorldRect(80, -5, 0, 60), view);

    d().RedrawRect(view);
    ASSERT_EQ(1u, d().RedrawRequests().size());
    EXPECT_EQ(view, d().RedrawRequests()[0]);
}

// For an open path a positive distance goes to the right of travel, unlike the closed square
// tested earlier, which grows outwards. Running along +x and then +y, the path moves down by 2 and
// right by 2, and the corner meets at (12, -2).
TEST_F(DocumentModelTest, OpenPolylineOffsetAndObjectFlags)
{
    MCObjectHandle run = d().CreatePolyline();
    for (WorldPt q : {WorldPt(0, 0), WorldPt(10, 0), WorldPt(10, 10)})
        d().AddVertex(run, q, 0, 0, true);
    MCObjectHandle right = d().OffsetPolygon(run, 2);
    ASSERT_NE(nullptr, right);
    EXPECT_FALSE(d().IsClosed(right));
    ASSERT_EQ(3, d().GetVertexCount(right));
    const WorldPt expected[] = {{0, -2}, {12, -2}, {12, 10}};
    for (int16_t i = 0; i < 3; ++i) {
        WorldPt p;
        int16_t type;
        double radius;
        ASSERT_TRUE(d().GetVertex(right, int16_t(i + 1), p, type, radius));
        EXPECT_NEAR(expected[i].x, p.x, 1e-9) << i;
        EXPECT_NEAR(expected[i].y, p.y, 1e-9) << i;
    }
    // A path that turns straight back has no offset.
    MCObjectHandle back = d().CreatePolyline();
    for (WorldPt q : {WorldPt(0, 0), WorldPt(10, 0), WorldPt(0, 0)})
        d().AddVertex(back, q, 0, 0, true);
    EXPECT_EQ(nullptr, d().OffsetPolygon(back, 1));

    EXPECT_FALSE(d().GetObjectFlag(run, ObjectFlag::kPlanObject));
    EXPECT_TRUE(d().SetObjectFlag(run, ObjectFlag::kPlanObject, true));
    EXPECT_TRUE(d().GetObjectFlag(run, ObjectFlag::kPlanObject));
    // The flag is kept as an object variable and so shows up in the dump. Clearing it takes the
    // entry out altogether instead of leaving it with a value of zero.
    EXPECT_NE(std::string::npos, DumpDrawing(d()).find("var682=2"));
    EXPECT_TRUE(d().SetObjectFlag(run, ObjectFlag::kPlanObject, false));
    EXPECT_FALSE(d().GetObjectFlag(run, ObjectFlag::kPlanObject));
    EXPECT_EQ(std::string::npos, DumpDrawing(d()).find("var682"));
}

TEST_F(DocumentModelTest, AxesToMatrixPlacesASymbolAlongTwoAxes)
{
    // A handle drawn along x (length 128) stood up along z by its third axis.
    MCObjectHandle def = d().CreateSymbolDefinition("Bar", nullptr);
    MCObjectHandle box = Box(WorldRect(10, 0, 0, 128), 20);
    ASSERT_TRUE(d().AddToContainer(box, def));
    MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    TransformMatrix m;
    // The bar spans x 0..128, y 0..10 and z 0..20. Its height goes to the first vector, so x
    // reaches 20, and its length follows the second vector downwards, which gives z -128..0.
    ASSERT_TRUE(AxesToMatrix(WorldPt3(1, 0, 0), WorldPt3(0, 0, -1), true, m));
    ASSERT_TRUE(d().SetMatrix(sym, m));
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(sym, c));
    EXPECT_NEAR(0, c.maxZ, 1e-9);
    EXPECT_NEAR(-128, c.minZ, 1e-9);
    EXPECT_NEAR(20, c.maxX, 1e-9);
    // The two vectors are parallel and fix no plane, so no matrix can be derived, even though
    // their lengths differ.
    EXPECT_FALSE(AxesToMatrix(WorldPt3(0, 0, 1), WorldPt3(0, 0, 3), false, m));
}

namespace {

class ContentDigestTest : public DocumentModelTest {
protected:
    uint64_t Digest(MCObjectHandle h)
    {
        uint64_t digest = 0;
        EXPECT_TRUE(d().ContentDigest(h, digest));
        return digest;
    }
};

// The digest follows every stored value an object's data could be made from, changed through any call,
// in the object, its members, its records and what it refers to; the selection is none of them.
TEST_F(ContentDigestTest, AnyStoredChangeOfTheObjectOrWhatItHoldsChangesTheDigest)
{
    uint64_t unused = 0;
    // A null handle is accepted and serves to ask whether digests are available at all; the value
    // itself is not used.
    EXPECT_TRUE(d().ContentDigest(nullptr, unused)) << "the host offers digests";
    MCObjectHandle definition = d().CreateSymbolDefinition("Handle", nullptr);
    MCObjectHandle knob = d().CreateLocus2D(WorldPt(5, 5));
    d().AddToContainer(knob, definition);
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle side = Box(WorldRect(0, 0, 10, 10), 720);
    d().AddToContainer(side, group);
    MCObjectHandle symbol = d().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    d().AddToContainer(symbol, group);
    MCObjectHandle record = d().NewDataObject(side, MakeTag('C', 'T', 'L', 'I'), kDataObjectPrefixSize + 16);
    ASSERT_NE(nullptr, record);
    MCObjectHandle other = d().CreateLocus2D(WorldPt(9, 9));

    // The steps run one after another on the same scene, and each is compared with the digest
    // taken just before it. The member is added last for a reason: the code after the loop deletes
    // the group's last member and expects it to be that locus.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a member's name", [&] { d().SetObjectName(side, "Side"); }},
        {"a record's bytes written in place", [&] { d().GetDataObjectBytes(record)[kDataObjectPrefixSize + 2] = 7; }},
        {"a member's geometry", [&] { d().SetExtrudeValues(side, 0, 700); }},
        {"the symbol's definition", [&] { d().AddToContainer(d().CreateLocus2D(WorldPt(1, 2)), definition); }},
        {"a member added", [&] { d().AddToContainer(d().CreateLocus2D(WorldPt(3, 3)), group); }},
    };
    for (const auto& [what, change] : changes) {
        // Writing record bytes through the raw pointer tells the drawing nothing, so the digest
        // has to be computed from what is stored at this moment and not from change notices.
        const uint64_t before = Digest(group);
        change();
        EXPECT_NE(before, Digest(group)) << what;
    }
    const uint64_t before = Digest(group);
    d().SetSelected(group, true);
    d().SetObjectName(other, "Elsewhere");
    EXPECT_EQ(before, Digest(group)) << "the selection and other objects leave it";
    // Where a member is stored is none of its values: one made again alike, elsewhere, leaves it.
    d().DeleteObject(d().LastMember(group), false);
    // This locus is made between the deletion and the replacement so that it can take the freed
    // slot and the replacement lands in another. The digest must not depend on handles or storage
    // positions.
    d().CreateLocus2D(WorldPt(8, 8));
    d().AddToContainer(d().CreateLocus2D(WorldPt(3, 3)), group);
    EXPECT_EQ(before, Digest(group)) << "a member made again alike";
    const uint64_t header = Digest(d().DocumentHeader());
    d().CreateLayer("Layer-2");
    EXPECT_EQ(header, Digest(d().DocumentHeader())) << "the header's layers are not its own values";
}

}  // namespace
