/*
 * Checks how VWObjectHandle, a wrapper around a drawing handle, behaves against the drawing of the
 * fixture's host. The tests use the wrapper to build objects, then compare its answers with other
 * wrappers or with what the drawing reports through d(). Creating calls replace the handle a
 * wrapper holds, so a test that needs the earlier object copies the wrapper first. Plug-in types
 * have to be registered in the drawing before a wrapper can create objects of them.
 */
#include "HostFixture.h"

#include <cmath>
#include <stdexcept>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

class VWObjectHandleTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle Locus(double x) { return VWObjectHandle(d().CreateLocus2D(WorldPt(x, 0))); }
};

// Nested guards must unwind in reverse order. The installed host goes from mine to other to null,
// back to other when the exception leaves the inner block, and back to mine at the end of the
// outer one.
TEST_F(VWObjectHandleTest, GuardInstallsAndRestoresOnEveryWayOut)
{
    HeadlessHost other;
    IHost* mine = GetInstalledHost();
    {
        VWCallbackContextGuard outer(&other);
        EXPECT_EQ(&other, GetInstalledHost());
        try {
            // Null is installed like a host of its own and does not leave the outer one in place.
            VWCallbackContextGuard inner(nullptr);
            EXPECT_EQ(nullptr, GetInstalledHost());
            throw std::runtime_error("out");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(&other, GetInstalledHost());
    }
    EXPECT_EQ(mine, GetInstalledHost());
}

// The first half calls a wrapper that holds nothing. The second half tells that state apart from a
// wrapper whose object was deleted through another copy.
TEST_F(VWObjectHandleTest, AnEmptyWrapperAnswersZeroAndAsksNothing)
{
    VWObjectHandle h;
    EXPECT_FALSE(h.IsSet());
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(0, h.GetWidth2D());
    EXPECT_EQ(0, h.GetHeight3D());
    EXPECT_EQ(0, h.GetTopZ());
    EXPECT_EQ(WorldPt3(0, 0, 0), h.GetCentre3D());
    h.Delete(true);
    EXPECT_FALSE(h.IsSet());
    // There is no result to compare here: the call only has to return with no object behind it.
    h.SetClassIndex(3);

    VWObjectHandle p = Locus(1);
    // Copies share the object but not the wrapper's state. Delete clears the handle in p alone, so
    // the copy still holds a value and only IsValid shows that the object has gone.
    VWObjectHandle stale = p;
    p.Delete(false);
    EXPECT_FALSE(p.IsSet()) << "the wrapper is null after Delete";
    EXPECT_TRUE(stale.IsSet());
    EXPECT_FALSE(stale.IsValid()) << "a deleted object's handle is set but not valid";
}

// Where the new group goes depends on what the wrapper holds: with nothing held it lands on the
// active layer, with a group held it lands inside that group.
TEST_F(VWObjectHandleTest, CreateGroupNestsInsideTheHeldGroup)
{
    VWObjectHandle h;
    h.CreateGroup();
    ASSERT_TRUE(h.IsGroup());
    EXPECT_EQ(VWObjectHandle(d().ActiveLayer()), h.GetParent());
    // The next CreateGroup makes h hold the inner group, so this copy is what still reaches the
    // outer one.
    VWObjectHandle outer = h;
    h.CreateGroup();
    EXPECT_TRUE(h.IsGroup());
    EXPECT_NE(outer, h);
    EXPECT_EQ(outer, h.GetParent());
}

TEST_F(VWObjectHandleTest, PluginNamesAndParametricFormats)
{
    d().RegisterPluginType("LW Frame", {}, nullptr);
    VWObjectHandle pio;
    pio.CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    ASSERT_TRUE(pio.IsPluginObject());
    EXPECT_EQ("LW Frame", pio.GetPluginName());
    EXPECT_TRUE(pio.IsPluginObjectNamed("LW Frame"));
    EXPECT_FALSE(pio.IsPluginObjectNamed("lw frame")) << "exact, case counts";
    // Unlike the single-name check above, the list check ignores case: "lw FRAME" matches "LW
    // Frame".
    EXPECT_TRUE(pio.IsPluginObjectNamedAnyOf(TXStringArray{"Other", "lw FRAME"}));

    // Records, but none parametric.
    VWObjectHandle g;
    g.CreateGroup();
    MCObjectHandle fmt = d().CreateRecordFormat("Notes");
    // An ordinary record must not be taken for the parametric one, so the group still reports no
    // parametric format.
    d().AttachRecord(g.GetHandle(), fmt);
    EXPECT_FALSE(g.GetParametricFormat().IsSet());
    EXPECT_EQ("", g.GetPluginName());
    // A parametric record on a non-plug-in object still gives no plug-in name.
    d().AttachRecord(g.GetHandle(), d().GetRecordFormat("LW Frame"));
    // The format alone is found from the attached record, while the plug-in name also depends on
    // the object being a plug-in object.
    EXPECT_TRUE(g.GetParametricFormat().IsSet());
    EXPECT_EQ("", g.GetPluginName());
}

// The searches for one object go along the list from where they start, into groups, never back.
TEST_F(VWObjectHandleTest, ObjectSearchesFromAPlaceInTheList)
{
    VWObjectHandle list;
    list.CreateGroup();
    // Each rectangle is created first and then moved to the end of the container, so the order of
    // these calls decides the order of the list.
    auto rectangle = [&](const VWObjectHandle& container) {
        VWObjectHandle r;
        r.CreateRectangle(WorldRect(0, 10, 10, 0));
        r.AddToContainer(container);
        return r;
    };
    // In the group: a, then the group b holding c, then e.
    const VWObjectHandle a = rectangle(list);
    // The copy holds the list's group, so CreateGroup nests the new group there, after a, and b
    // then holds the new one.
    VWObjectHandle b = list;
    b.CreateGroup();
    const VWObjectHandle c = rectangle(b);
    const VWObjectHandle e = rectangle(list);
    // The cases below rest on the order a, b, e, so a wrong layout stops the test here and does
    // not show up as failed searches.
    ASSERT_EQ(b, a.GetNext());
    ASSERT_EQ(e, b.GetNext());
    const VWObjectHandle none;
    // The searches run while the table is built. The From searches include their starting object
    // and the After searches skip it; an empty wrapper stands for no match.
    const struct {
        const char* what;
        VWObjectHandle found, expected;
    } cases[] = {
        {"from a, a itself", a.FindObjectFrom(a), a},
        {"from a, c inside b", a.FindObjectFrom(c), c},
        {"from a, e", a.FindObjectFrom(e), e},
        {"from e, not a before it", e.FindObjectFrom(a), none},
        {"after a, not a", a.FindObjectAfter(a), none},
        {"after a, c", a.FindObjectAfter(c), c},
        {"after a, e", a.FindObjectAfter(e), e},
        {"among the list's members, c", list.FindObjectInMembers(c), c},
        {"among b's members, not e", b.FindObjectInMembers(e), none},
        {"a group from a", a.FindOfTypeFrom(ObjectType::kGroup), b},
        {"a group from e", e.FindOfTypeFrom(ObjectType::kGroup), none},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.expected, k.found) << k.what;
}

// The symbol sits two levels down, behind an empty sibling group. The search has to enter that
// group, come out with nothing and go on to the next member.
TEST_F(VWObjectHandleTest, TypeSearchDescendsAndGoesOn)
{
    MCObjectHandle def = d().CreateSymbolDefinition("S", nullptr);
    VWObjectHandle outer;
    outer.CreateGroup();
    VWObjectHandle empty = outer;
    empty.CreateGroup();  // first member: a group without a symbol
    VWObjectHandle holder;
    // A fresh wrapper makes its group on the active layer, which is why it is moved into outer
    // afterwards.
    holder.CreateGroup();
    holder.AddToContainer(outer);
    VWObjectHandle sym(d().CreateSymbol(def, WorldPt3(0, 0, 0), 0));
    sym.AddToContainer(holder);
    EXPECT_EQ(sym, outer.FindFirstMemberOfType(ObjectType::kSymbol));
    EXPECT_EQ(sym, outer.FindObjectInMembers(sym));
    // The search for the next object starts behind holder and does not look inside it, so the
    // symbol it contains is not found.
    EXPECT_FALSE(holder.FindNextOfType(ObjectType::kSymbol).IsSet());
    EXPECT_EQ(VWObjectHandle(def), sym.GetSymbolDefinition());

    std::vector<MCObjectHandle> found;
    // Comparing the whole vector also shows that the nested symbol is collected once, not again
    // for each group above it.
    outer.CollectObjectsOfType(ObjectType::kSymbol, found);
    EXPECT_EQ(std::vector<MCObjectHandle>{sym.GetHandle()}, found);
}

TEST_F(VWObjectHandleTest, MemberWalksCopyDeleteAndReplace)
{
    VWObjectHandle g;
    g.CreateGroup();
    VWObjectHandle a = Locus(1), b = Locus(2);
    a.AddToContainer(g);
    b.AddToContainer(g);
    VWObjectHandle target;
    target.CreateGroup();
    // Copying leaves the source alone: both groups count two members afterwards.
    g.CopyMembersTo(target);
    EXPECT_EQ(2, target.CountMembers());
    EXPECT_EQ(2, g.CountMembers());

    g.ReplaceSingleMemberGroup();
    EXPECT_TRUE(g.IsGroup()) << "a group of two stays";
    // With b gone the group has one member, the condition under which the next call dissolves it.
    b.Delete(true);
    VWObjectHandle layer(d().ActiveLayer());
    // The group gives way to a copy of its member placed on the group's own parent. The original
    // locus goes with the group, so wrappers such as a that still hold it become invalid.
    g.ReplaceSingleMemberGroup();
    ASSERT_EQ(ObjectType::kLocus2D, g.GetType()) << "the wrapper holds the copy of the single member";
    EXPECT_EQ(layer, g.GetParent());
    EXPECT_FALSE(a.IsValid());

    // DeleteMembers empties the group but keeps it, so the wrapper can still count.
    // DeleteWithMembers removes the group too and clears the wrapper.
    target.DeleteMembers(true);
    EXPECT_EQ(0, target.CountMembers());
    target.DeleteWithMembers(true);
    EXPECT_FALSE(target.IsSet());
}

TEST_F(VWObjectHandleTest, SymbolFoldersAreFoundOrMadeOnlyUnderTheirOwnName)
{
    d().CreateSymbolDefinition("Cabinets", nullptr);
    // Counted after the definition is made, so a folder created by a refused call would show as a
    // difference.
    const int32_t before = int32_t(d().data().objects.size());
    // The name already belongs to a symbol definition, which is not a folder, so the call gives
    // null and does not return that object.
    EXPECT_EQ(nullptr, VWObjectHandle::GetOrCreateSymbolFolder("Cabinets"));
    EXPECT_EQ(nullptr, VWObjectHandle::GetOrCreateSymbolFolder(""));
    EXPECT_EQ(before, int32_t(d().data().objects.size())) << "nothing was created";
    MCObjectHandle folder = VWObjectHandle::GetOrCreateSymbolFolder("Fronts");
    ASSERT_NE(nullptr, folder);
    // The second call finds the first folder, so repeated calls do not pile up duplicates.
    EXPECT_EQ(folder, VWObjectHandle::GetOrCreateSymbolFolder("Fronts"));
}

// The order is the named texture, then the texture the object already has, then the fallback.
// Names match without regard to case, as "oak" finds "Oak".
TEST_F(VWObjectHandleTest, TexturesByNameFallBackInOrder)
{
    const int32_t oak = d().CreateTexture("Oak");
    const int32_t ash = d().CreateTexture("Ash");
    VWObjectHandle h = Locus(0);
    h.ApplyTextureByName("Walnut", ash);
    EXPECT_EQ(ash, d().GetTextureRef(h.GetHandle(), 0)) << "unknown name, no texture: the fallback";
    // The fallback is now oak, but the object already carries ash from the call before, and that
    // wins.
    h.ApplyTextureByName("Walnut", oak);
    EXPECT_EQ(ash, d().GetTextureRef(h.GetHandle(), 0)) << "unknown name: the current texture stays";
    h.ApplyTextureByName("oak", ash);
    EXPECT_EQ(oak, d().GetTextureRef(h.GetHandle(), 0));
    VWObjectHandle bare = Locus(1);
    bare.ApplyTextureByName("Walnut", -1);
    EXPECT_EQ(0, d().GetTextureRef(bare.GetHandle(), 0)) << "a negative fallback applies nothing";
}

TEST_F(VWObjectHandleTest, DirectionsAndPoints)
{
    // Angles run below zero for directions under the x axis: straight down gives -90 degrees, not
    // 270.
    EXPECT_DOUBLE_EQ(-M_PI / 2, VWObjectHandle::AngleOfDirection(WorldPt3(0, -1, 0)));
    // The y value is cut to seven digits, so the true angle is very slightly off 60; the exact
    // comparison holds because the result is rounded.
    EXPECT_EQ(60, VWObjectHandle::AngleOfDirectionDegrees(WorldPt3(0.5, 0.8660254, 0)));
    // Each coordinate is chosen separately, so the result need not be one of the points: x -1 and
    // z 9 come from the second, y 5 from the first.
    EXPECT_EQ(WorldPt3(-1, 5, 9),
              VWObjectHandle::GetMinXMaxYMaxZ({WorldPt3(0, 5, 1), WorldPt3(-1, 0, 9), WorldPt3(3, 2, 2)}));
}

TEST_F(VWObjectHandleTest, PolygonVerticesCloseOnlyWhenOpen)
{
    VWObjectHandle p;
    p.CreatePolygon(WorldPt(0, 0), WorldPt(10, 0), WorldPt(10, 10), WorldPt(0, 10));
    EXPECT_EQ(5, p.GetVertexCount()) << "four corners and the first again";
    EXPECT_TRUE(p.IsClosed());
    p.Close();
    EXPECT_EQ(5, p.GetVertexCount()) << "already closed: nothing added";
    // Vertices count from 1, so 5 is the repeated first corner. Without it the outline is open and
    // Close has to add it again.
    d().DeleteVertex(p.GetHandle(), 5);
    p.Close();
    EXPECT_EQ(5, p.GetVertexCount());
    // The new vertex lies on the first corner, right behind it, making six. Removing duplicates
    // takes one away but keeps the closing vertex, though it also equals the first.
    d().InsertVertex(p.GetHandle(), 2, WorldPt(0, 0), VertexType::kArc, 4, true);
    p.RemoveDuplicateVertices();
    EXPECT_EQ(5, p.GetVertexCount());
    d().SetVertex(p.GetHandle(), 2, WorldPt(10, 0), VertexType::kArc, 4, true);
    ASSERT_TRUE(p.SetVertexPoint(2, WorldPt(11, 0)));
    WorldPt pt;
    int16_t type = 0;
    double radius = 0;
    d().GetVertex(p.GetHandle(), 2, pt, type, radius);
    EXPECT_EQ(WorldPt(11, 0), pt);
    EXPECT_EQ(VertexType::kArc, type) << "the vertex keeps its kind and radius";
    EXPECT_EQ(4, radius);
}

TEST_F(VWObjectHandleTest, BoxesMoveRotateAndCut)
{
    VWObjectHandle box;
    // The rectangle's values are top, left, bottom, right: 20 - 0 gives the depth and 10 - 0 the
    // width.
    box.CreateBox(WorldRect(20, 0, 0, 10), 30);
    ASSERT_TRUE(box.IsExtrude());
    EXPECT_EQ(10, box.GetWidth3D());
    EXPECT_EQ(20, box.GetDepth3D());
    EXPECT_EQ(30, box.GetHeight3D());
    box.MoveTopLeftTo3D(100, 200, 5);
    EXPECT_EQ(WorldPt3(100, 200, 5), box.GetTopLeft3D());
    // A quarter turn about the box's own centre swaps width and depth, 10 by 20 becoming 20 by 10.
    // The sizes are compared with a tolerance because the turn is computed in floating point.
    box.RotateAboutZ(90, box.GetCentre3D());
    EXPECT_NEAR(20, box.GetWidth3D(), 1e-9);
    EXPECT_NEAR(10, box.GetDepth3D(), 1e-9);
    VWObjectHandle layer(d().ActiveLayer());
    // Taken before the local bounds are measured, so that a leftover object would raise the count.
    const int count = layer.CountMembers();
    const WorldCube local = box.GetLocalBounds3D();
    EXPECT_NEAR(10, local.maxX - local.minX, 1e-9) << "local bounds ignore the rotation";
    EXPECT_EQ(count, layer.CountMembers()) << "the local probe left no copy behind";

    VWObjectHandle cutter;
    // Covers x 0 to 1000 and y 0 to 300. The turned box lies around (105, 190), well within that,
    // while the next one starts at x 5000.
    cutter.CreateBox(WorldRect(300, 0, 0, 1000), 100);
    EXPECT_TRUE(box.IntersectsSolid(cutter));
    VWObjectHandle faraway;
    faraway.CreateBox(WorldRect(10, 5000, 0, 5010), 10);
    EXPECT_FALSE(box.IntersectsSolid(faraway));
    EXPECT_TRUE(box.IsExtrude() && cutter.IsExtrude() && faraway.IsExtrude()) << "the probe keeps its operands";

    VWObjectHandle board;
    board.CreateBox(WorldRect(100, 0, 0, 100), 19);
    VWObjectHandle notch;
    notch.CreateBox(WorldRect(110, -5, 80, 105), 30);  // y 80..110 cut across x and z
    // Zero is the result of a cut that worked. The board reaches from y 0 to 100 and the notch
    // takes 80 to 100, which leaves a depth of 80, and the wrapper now holds an object of another
    // type.
    EXPECT_EQ(0, board.ApplySolidOperation(notch));
    EXPECT_TRUE(board.IsObjectType84());
    EXPECT_EQ(80, board.GetDepth3D());
    board.ClearVariable630();
    EXPECT_TRUE(board.IsObjectType84WithVariable630Cleared());
}

TEST_F(VWObjectHandleTest, ExtrusionsKeepTheirProfileAndPath)
{
    VWObjectHandle path;
    path.CreatePolygon(WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50));
    VWObjectHandle profile;
    profile.CreateRectangle(WorldRect(10, 0, 0, 20));
    // Extruding makes the wrapper hold the new object, so profile stays behind to show that the
    // same rectangle became its first member.
    VWObjectHandle eap = profile;
    eap.ExtrudeAlongPath(path);
    ASSERT_TRUE(eap.IsPluginObjectNamed("Extrude Along Path"));
    EXPECT_EQ(path.GetHandle(), d().GetPluginPath(eap.GetHandle()));
    EXPECT_EQ(profile, eap.GetFirstMember());
    eap.Reset();
    EXPECT_EQ(profile, eap.GetFirstMember()) << "the host's own type keeps its profile on a reset";

    VWObjectHandle cyl;
    // The negative second argument still gives a body 10 wide, twice 5, with its top at 40.
    cyl.CreateCylinder(WorldPt(10, 10), -5, 40);
    ASSERT_TRUE(cyl.IsExtrude());
    EXPECT_EQ(10, cyl.GetWidth3D());
    EXPECT_EQ(40, cyl.GetTopZ());
    VWObjectHandle bb;
    bb.CreateBoundingBox(cyl);
    EXPECT_TRUE(bb.IsExtrude());
    EXPECT_EQ(cyl.GetParent(), bb.GetParent());
    EXPECT_EQ(10, bb.GetWidth3D());
    EXPECT_EQ(-40, bb.Get3DBounds().minZ) << "the box is extruded by minus the height";
}

TEST_F(VWObjectHandleTest, MatricesMirrorAndClear)
{
    VWObjectHandle s;
    s.CreatePluginObject("Unknown", WorldPt(0, 0), 0);
    EXPECT_FALSE(s.IsSet()) << "an unregistered plug-in name creates nothing";
    d().RegisterPluginType("Box", {}, nullptr);
    s.CreatePluginObject("Box", WorldPt(5, 6), 30);
    EXPECT_EQ(WorldPt(5, 6), s.GetMatrixOffset2D());
    EXPECT_TRUE(s.HasVerticalThirdAxis());
    // Only the turn of 30 degrees goes; the insertion point (5, 6) must survive as a plain
    // translation.
    s.ClearRotation();
    EXPECT_TRUE(TransformMatrix::Translation(5, 6, 0) == s.GetMatrix());
    // The result is the mirror alone: x = 0 goes to -54, and the earlier offset (5, 6) is no
    // longer in it. With the 5 carried along, the value would be -59.
    s.MirrorAtFixedLine();
    const TransformMatrix m = s.GetMatrix();
    EXPECT_EQ(-1, m.v[0]);
    EXPECT_EQ(-54, m.v[9]) << "x mirrored about x = -27";
    EXPECT_EQ(0, m.v[10]);
    s.MirrorThirdAxis();
    EXPECT_EQ(-1, s.GetMatrix().v[8]);
    s.RotateAboutAxis(WorldPt3(0, 0, 1), 0);
    EXPECT_EQ(-1, s.GetMatrix().v[8]) << "angle 0 is the identity";
}

// The turns a framed front's frame takes: about an axis through the origin by degrees (right-handed),
// by three angles about a point (x, then y, then z), each after the transform the object had.
TEST_F(VWObjectHandleTest, ThreeDimensionalTurnsFollowTheRightHandAfterTheTransform)
{
    d().RegisterPluginType("Box", {}, nullptr);
    // Takes a point in the object's own coordinates to where its matrix puts it in the drawing.
    auto where = [](const VWObjectHandle& o, const WorldPt3& p) { return o.GetMatrix().TransformPoint(p); };
    struct Case {
        WorldPt3 axis;
        double angle;
        WorldPt3 from, to;
    } cases[] = {
        {{0, 0, 1}, 90, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, -90, {1, 0, 0}, {0, -1, 0}},
        {{1, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, 90, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        VWObjectHandle o;
        o.CreatePluginObject("Box", WorldPt(0, 0), 0);
        // Starts from the identity, so that the matrix read afterwards holds the turn and nothing
        // else.
        o.SetMatrix(TransformMatrix());
        o.RotateAboutAxis(c.axis, c.angle);
        const WorldPt3 p = where(o, c.from);
        EXPECT_NEAR(c.to.x, p.x, 1e-12) << c.angle;
        EXPECT_NEAR(c.to.y, p.y, 1e-12) << c.angle;
        EXPECT_NEAR(c.to.z, p.z, 1e-12) << c.angle;
    }
    // About a point, after a move: the point (2, 0, 0) of an object moved by 10 in z turns about (11, 0, 10).
    VWObjectHandle o;
    o.CreatePluginObject("Box", WorldPt(0, 0), 0);
    TransformMatrix moved;
    moved.SetOffset(WorldPt3(10, 0, 10));
    o.SetMatrix(moved);
    EXPECT_TRUE(moved == o.GetMatrix()) << "the transform reads back as set";
    // The move comes first: (2, 0, 0) goes to (12, 0, 10), one unit in x from the centre, and the
    // quarter turn makes that one unit in y, (11, 1, 10). Turning before the move would give (21,
    // -9, 10).
    o.Rotate3D(0, 0, 90, WorldPt3(11, 0, 10));
    const WorldPt3 p = where(o, WorldPt3(2, 0, 0));
    EXPECT_NEAR(11, p.x, 1e-12);
    EXPECT_NEAR(1, p.y, 1e-12);
    EXPECT_NEAR(10, p.z, 1e-12);
    // A locus answers where it stands.
    VWObjectHandle locus;
    locus.CreateLocus3D(WorldPt3(1, 2, 3));
    WorldPt3 at;
    ASSERT_TRUE(d().GetLocus3D(locus.GetHandle(), at));
    EXPECT_EQ(WorldPt3(1, 2, 3), at);
}

}  // namespace
