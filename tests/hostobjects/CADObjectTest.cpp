/*
 * Works on drawing objects through the CADObject wrappers and checks the outcome in the
 * HostDrawing underneath. A wrapper refers to an object by its handle, so several can share one
 * and their destruction changes nothing in the drawing. Objects go away only through explicit
 * calls, and some calls that look like plain edits do that too: adding a polygon as loci can
 * delete it, and stripping a group deletes members. Rebuilding a polygon instead points the
 * wrapper at a new object and leaves the old one. Wrappers held elsewhere don't follow such
 * changes.
 */
#include "HostFixture.h"

#include <cmath>
#include <cstring>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kHAVP = MakeTag('H', 'A', 'V', 'P');

class CADObjectTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // A unit square at height z. Faces of different heights have the same x and y corners, which
    // the count of distinct vertices relies on.
    ThreeDPoly Face(double z)
    {
        return ThreeDPoly(WorldPt3(0, 0, z), WorldPt3(1, 0, z), WorldPt3(1, 1, z), WorldPt3(0, 1, z), ObjectColors{},
                          nullptr, nullptr);
    }
};

TEST_F(CADObjectTest, WrappersShareTheObjectAndNeverOwnIt)
{
    CADObjectGroup g;
    ASSERT_TRUE(g.IsGroup());
    {
        CADObject copy = g;
        // Deleted through the base pointer on purpose: this needs a virtual destructor, and the
        // group must outlive it.
        CADObject* heap = new CADObjectGroup(g);
        delete heap;
    }
    EXPECT_EQ(ObjectType::kGroup, g.GetType()) << "destroying wrappers leaves the object";
    CADObject none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.IsGroup() || none.IsSymbolOrPlugin() || none.IsSymbolDefinitionOrPlugin());
    EXPECT_FALSE(none.GetFirstMember().IsValid());
    // Calls on an empty wrapper must simply return; there is no result to check beyond getting
    // past them.
    none.Reset();
    none.Delete();
    none.AddMember(nullptr);
    CADObjectGroup(true).AddObjectEx(CADObject(), true, 2);
    EXPECT_TRUE(g.SetName("Unit"));
    // Names are compared without regard to case, so "unit" collides with the "Unit" just given.
    EXPECT_FALSE(CADObjectGroup().SetName("unit"));
}

TEST_F(CADObjectTest, DataObjectsAreWalkedByTagAndRemovedWithTheMarker)
{
    CADObjectGroup owner;
    DataObject first = owner.AddDataObject(kFRCL, 100);
    owner.AddDataObject(MakeTag('T', 'E', 'X', 'U'), 10);
    DataObject second = owner.AddDataObject(kFRCL, 20);
    owner.AddDataObject(kHAVP, 0);
    EXPECT_EQ(100, first.GetRecordSize());
    // The stored object is larger than the record asked for: 44 bytes come first, then the 100 of
    // the record, 144 in all.
    EXPECT_EQ(144u, d().GetDataObjectSize(first.GetHandle()));
    // GetRecord points past those leading bytes, so what is written here is found at offset 44 of
    // the whole object.
    std::memcpy(first.GetRecord(), "CTLI", 4);
    EXPECT_EQ(0, std::memcmp(d().GetDataObjectBytes(first.GetHandle()) + 44, "CTLI", 4));

    // Attached at the head: the walk meets the later one first and skips the other tag between.
    DataObject walk = owner.GetDataObject(kFRCL);
    EXPECT_EQ(second.GetHandle(), walk.GetHandle());
    EXPECT_EQ(20, walk.GetRecordSize());
    walk = owner.GetNextDataObject(walk, kFRCL);
    EXPECT_EQ(first.GetHandle(), walk.GetHandle());
    walk = owner.GetNextDataObject(walk, kFRCL);
    EXPECT_FALSE(walk.IsValid());
    // The end of the walk is an invalid wrapper, which answers 0 and null, so a loop may test it
    // without a special case.
    EXPECT_EQ(0, walk.GetRecordSize());
    EXPECT_EQ(nullptr, walk.GetRecord());

    owner.RemoveDataObjects(kFRCL);
    EXPECT_FALSE(owner.HasDataObject(kFRCL));
    EXPECT_FALSE(owner.HasDataObject(kHAVP)) << "the marker goes whatever tag was asked for";
    EXPECT_TRUE(owner.HasDataObject(MakeTag('T', 'E', 'X', 'U')));

    CADObjectGroup markerOnly;
    markerOnly.AddDataObject(kHAVP, 0);
    // No object of the tag asked for exists here, and the marker is removed all the same.
    markerOnly.RemoveDataObjects(MakeTag('L', 'W', 'I', 'D'));
    EXPECT_FALSE(markerOnly.HasDataObject(kHAVP));
}

TEST_F(CADObjectTest, VerticesOfGroupsCountBeyondTheCapacity)
{
    CADObjectGroup g;
    ThreeDPoly a = Face(0), b = Face(5);
    g.Add(a);
    g.Add(b);
    WorldPt3 pts[3];
    // The result is the full count, 2 faces of 4 corners, while no more than 3 points are written.
    // A caller can compare it with the capacity to learn that the array was too small.
    EXPECT_EQ(8, g.GetVertices(3, pts));
    EXPECT_EQ(WorldPt3(1, 1, 0), pts[2]) << "only the first polygon's first three are stored";

    WorldPt3 many[8];
    // The eight corners collapse to four, because both faces share x and y. The point met first is
    // the one kept, hence z = 0 in many[0].
    EXPECT_EQ(4, g.CollectDistinctVertices(8, many)) << "z is not compared";
    EXPECT_EQ(WorldPt3(0, 0, 0), many[0]);
    EXPECT_EQ(0, CADObject(d().CreateLocus2D(WorldPt(0, 0))).GetVertices(3, pts));
}

TEST_F(CADObjectTest, PolygonsAtTheHostsVertexLimitAreWalkedToTheEnd)
{
    // A 16-bit counter that runs up to and including this number would wrap round and never
    // finish, so the walks below are tested right at it.
    constexpr int kMax = 32767;  // the largest count a 16-bit vertex number reaches
    ThreeDPoly face(false);
    TwoDPoly outline(false);
    // Neighbours on this circle lie about 1.9 apart (62832 / 32767), far enough that cleaning
    // finds no equal points and must return the full count.
    for (int i = 0; i < kMax; ++i) {
        const double a = 2 * M_PI * i / kMax;
        face.Add3DVertex(WorldPt3(1e4 * std::cos(a), 1e4 * std::sin(a), 0));
        outline.AddVertex(WorldPt(1e4 * std::cos(a), 1e4 * std::sin(a)));
    }
    ASSERT_EQ(kMax, d().GetVertexCount(face.GetHandle()));
    ASSERT_EQ(kMax, outline.GetVertexCount());
    WorldPt3 pts[3];
    EXPECT_EQ(kMax, face.GetVertices(3, pts));
    EXPECT_EQ(kMax, outline.RebuildCleaned(true));
    // Passes by finishing; nothing it produces is checked.
    VWObjectHandle(outline.GetHandle()).Inspect();
}

TEST_F(CADObjectTest, AddingAsLociKeepsTheLastOfEqualVertices)
{
    CADObjectGroup g;
    ThreeDPoly face(true);
    // Assignment points the wrapper at the new polygon and leaves the first one in the drawing.
    face = ThreeDPoly(false);
    // The first and last points are equal, which makes four vertices but three places.
    for (WorldPt3 p : {WorldPt3(0, 0, 0), WorldPt3(1, 0, 0), WorldPt3(1, 1, 0), WorldPt3(0, 0, 0)})
        face.Add3DVertex(p);
    face.SetPolyClosed(true);
    EXPECT_TRUE(d().GetAttributeByClass(face.GetHandle(), ClassAttribute::kLineWeight));
    const int32_t cls = d().CreateClass("LW-Loci");
    g.AddObjectEx(face, true, cls);
    EXPECT_EQ(ObjectType::kNone, face.GetType()) << "the polygon is deleted";
    ASSERT_EQ(3, g.CountMembers());
    std::vector<WorldPt3> at;
    for (CADObject m = g.GetFirstMember(); m.IsValid(); m = g.GetNextObject(m)) {
        WorldPt3 p;
        d().GetLocus3D(m.GetHandle(), p);
        at.push_back(p);
    }
    // Of the equal pair the later one is kept, so the origin stands at the end of the list and not
    // at its start.
    EXPECT_EQ((std::vector<WorldPt3>{WorldPt3(1, 0, 0), WorldPt3(1, 1, 0), WorldPt3(0, 0, 0)}), at);
}

TEST_F(CADObjectTest, UniqueSymbolNamesCountUpTheSuffix)
{
    struct Case {
        const char* in;
        const char* name;
        const char* suffix;
        // The split is at the last hyphen. A suffix that is missing, not a number or too large for
        // a 64-bit integer can't be counted up, so the number starts again at 1.
        const char* incremented;
    } cases[] = {{"Unit", "Unit", "0", "Unit-1"},
                 {"Unit-7", "Unit", "7", "Unit-8"},
                 {"Unit-A", "Unit", "A", "Unit-1"},
                 {"A-B-3", "A-B", "3", "A-B-4"},
                 {"Hinge-99999999999999999999", "Hinge", "99999999999999999999", "Hinge-1"}};
    for (const Case& c : cases) {
        char name[256], suffix[256];
        std::strcpy(name, c.in);
        CADSymbol::SplitNumberSuffix(name, suffix);
        EXPECT_STREQ(c.name, name);
        EXPECT_STREQ(c.suffix, suffix);
        // Both helpers change the buffer in place, so the name has to be filled in again before
        // the second one.
        std::strcpy(name, c.in);
        CADSymbol::IncrementNumberSuffix(name);
        EXPECT_STREQ(c.incremented, name);
    }
    d().CreateSymbolDefinition("Cabinet-10", nullptr);
    TXString name = "Cabinet-9";
    // The name is counted up before it is tried: Cabinet-9 is itself free, yet the result passes
    // over it, finds 10 taken and settles on 11.
    CADSymbol::MakeUniqueSymbolName(name);
    EXPECT_EQ("Cabinet-11", name);
    EXPECT_TRUE(CADSymbol::IsSymbolNameFree("Cabinet-9"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Cabinet-9")) << "the probe leaves nothing behind";

    char buffer[256] = "Cabinet-10";
    // The constructor writes the name it settled on back into the caller's buffer, which therefore
    // needs room for a longer suffix.
    CADSymbol sym(buffer);
    EXPECT_STREQ("Cabinet-11", buffer);
    EXPECT_TRUE(sym.IsSymbolDefinition());
    EXPECT_EQ(4, d().GetObjectVariable(sym.GetHandle(), 124).longValue);
    char longName[256];
    std::memset(longName, 'x', 200);
    longName[200] = 0;
    CADSymbol tooLong(longName);  // never free for the host: gives up instead of looping
    EXPECT_FALSE(tooLong.IsValid());
}

TEST_F(CADObjectTest, FacesFromCornersRefuseDegenerateOnes)
{
    const WorldPt3 p(0, 0, 0), q(1, 0, 0), r(1, 1, 0);
    // Two distinct corners span no face, so the wrapper stays invalid and has to be tested before
    // use.
    ThreeDPoly twoPairs(p, p, q, q, ObjectColors{}, nullptr, nullptr);
    EXPECT_FALSE(twoPairs.IsValid());
    // A repeated last corner makes a triangle, which is accepted because three distinct corners
    // remain.
    ThreeDPoly triangle(p, q, r, r, ObjectColors{5, 6, 7, 8}, nullptr, nullptr);
    ASSERT_TRUE(triangle.Is3DPolygon());
    EXPECT_TRUE(d().IsClosed(triangle.GetHandle()));
    ObjectColors c;
    d().GetColors(triangle.GetHandle(), c);
    EXPECT_EQ((ObjectColors{5, 6, 7, 8}), c);
    ThreeDPoly six(p, q, r, r, q, p, ObjectColors{}, nullptr, nullptr);
    // With six corners the repeats are kept as given, though just three places are distinct.
    EXPECT_EQ(6, d().GetVertexCount(six.GetHandle()));
}

TEST_F(CADObjectTest, StripToOutlineKeepsTwoDOutlines)
{
    d().RegisterPluginType("LW Frame", {}, nullptr);
    CADObjectGroup g;
    TwoDRectangle rect(0, 10, 10, 0);
    g.Add(rect);
    g.Add(Face(0));
    g.AddHandle(d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0));
    CADObjectGroup inner;
    // Holds nothing but a 3D face, so stripping must reach into nested groups to empty it.
    inner.Add(Face(1));
    g.Add(inner);
    g.StripToOutline(0, false);
    ASSERT_EQ(1, g.CountMembers());
    EXPECT_EQ(rect.GetHandle(), g.GetFirstMemberHandle());
    EXPECT_EQ(ObjectType::kNone, inner.GetType()) << "an emptied group is deleted";
    // With true the 2D outline goes as well, leaving the group empty.
    g.StripToOutline(0, true);
    EXPECT_EQ(0, g.CountMembers());
}

TEST_F(CADObjectTest, PolygonsRebuildCleanedAsANewObject)
{
    TwoDPoly p;
    // Holds one point on a straight edge, (5, 0), and one repeated point, (10, 10), so that the
    // two kinds of cleaning can be told apart.
    for (WorldPt q : {WorldPt(0, 0), WorldPt(5, 0), WorldPt(10, 0), WorldPt(10, 10), WorldPt(10, 10), WorldPt(0, 10)})
        p.AddVertex(q);
    MCObjectHandle old = p.GetHandle();
    // True drops only the repeated point, 6 to 5; false, used below, also drops the one on the
    // straight edge, leaving 4. The temporary wrapper takes the new polygon, so old still names
    // the source.
    EXPECT_EQ(5, TwoDPoly(old).RebuildCleaned(true));
    TwoDPoly cleaned(old);
    EXPECT_EQ(4, cleaned.RebuildCleaned(false));
    EXPECT_NE(old, cleaned.GetHandle());
    EXPECT_EQ(6, d().GetVertexCount(old)) << "the old polygon stays untouched";
    EXPECT_TRUE(d().IsClosed(cleaned.GetHandle()));
    // Vertex 2 is (10, 0) since (5, 0) is gone; numbers start at 1.
    EXPECT_EQ(WorldPt(10, 0), cleaned.GetVertex(2));
    EXPECT_EQ(WorldPt(10, 10), cleaned.GetVertex(3));

    TwoDRectangle zero(false);
    WorldRect r;
    d().GetRectangle(zero.GetHandle(), r);
    EXPECT_EQ(WorldRect(0, 0, 0, 0), r);
    // The constructor takes left, top, right, bottom, whereas WorldRect takes top, left, bottom,
    // right: the same box reads (20, 1, 5, 11) below.
    TwoDRectangle box(1, 20, 11, 5);
    d().GetRectangle(box.GetHandle(), r);
    EXPECT_EQ(WorldRect(20, 1, 5, 11), r);

    std::vector<MCObjectHandle> frames;
    d().RegisterPluginType("LW Frame", {}, nullptr);
    MCObjectHandle def = d().CreateSymbolDefinition("Frames", nullptr);
    d().AddToContainer(d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0), def);
    EXPECT_EQ(1, CADSymbol(def).CollectFrameObjects(frames));
}

}  // namespace
