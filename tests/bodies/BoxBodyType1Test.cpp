/*
 * Builds whole boards with BuildGeometryType1() and reads the resulting host objects back to check
 * their shapes, vertices, colours, class and textures. Each test takes the plain board, changes
 * its edges, notch or flags, builds it and compares the group's members in order. In a Shape the
 * letter is the kind of object, with a count of corners for a polygon 'p' and of members for a
 * group 'g'. When all faces are built, the members follow the face order 4, 5, 2, 3, 0, 1, so an
 * index into them is not a face number.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "DrawingShapes.h"
#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

class BoxBodyType1Test : public HostFixture {
protected:
    // A board 100 wide (x), 50 deep (y) and 19 thick (z), drawn in class "Carcass".
    BoxBody Board()
    {
        BoxBody b = MakeBox(0, 100, 0, 50, 0, 19);
        BoxBodyBase base;
        // Pen 10 + set and fill 20 + set let a built surface be traced back to the set it was
        // drawn with.
        for (int set = 0; set < 6; ++set)
            base.SetColourSet(set, ObjectColors{uint16_t(10 + set), 0, uint16_t(20 + set), 0});
        b.SetAppearance(base);
        b.SetConstructionType(1);
        b.SetClassName("Carcass");
        return b;
    }

    // Calls the type 1 builder by name, so the construction type does not select it here. The
    // group is returned for the caller to inspect the objects in it.
    CADObjectGroup Build(BoxBody& b)
    {
        CADObjectGroup group(true);
        b.BuildGeometryType1(group);
        return group;
    }
};

}  // namespace

TEST_F(BoxBodyType1Test, PlainBodyGivesSixFacesInOrder)
{
    BoxBody b = Board();
    // The cut at x = 40 lies on the straight edge: it adds a fifth corner to the outlines of faces
    // 4 and 5 and a second quad to face 1, but leaves the board's form as it was.
    EdgeLine3D stepped(WorldPt3(0, 0, 0), WorldPt3(40, 0, 0));
    stepped.AppendSegment(Segment3D(WorldPt3(40, 0, 0), WorldPt3(100, 0, 0)), false);
    b.SetEdgeLine1(stepped);
    EdgeLine3D steppedTop = stepped;
    // Edge 5 gets the same cut 19 higher along z, so that both long edges of face 1 have matching
    // segments.
    steppedTop.Translate(2, 19);
    b.SetEdgeLine5(steppedTop);
    const CADObjectGroup group = Build(b);
    ASSERT_TRUE(group.IsValid());
    // Faces 4, 5, 2, 3, 0, 1: two polygons, then strips with one quad per segment.
    EXPECT_EQ(Shapes(group), (std::vector<Shape>{{'p', 5}, {'p', 5}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 2}}));
    const std::vector<CADObject> members = Members(group);
    // Appearance sets by face: 4 -> 0, 5 -> 1, 2 -> 2, 3 -> 3, 0 -> 4, 1 -> 5.
    const int sets[6] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        // A strip is a group, so its colours are read from its first quad; the class below is read
        // from the member itself, group or not.
        CADObject surface = members[i].IsGroup() ? members[i].GetFirstMember() : members[i];
        ObjectColors colours;
        Host().Document().GetColors(surface.GetHandle(), colours);
        EXPECT_EQ(colours.penFore, 10 + sets[i]) << i;
        EXPECT_EQ(colours.fillFore, 20 + sets[i]) << i;
        const int32_t index = Host().Document().GetClassIndex(members[i].GetHandle());
        EXPECT_EQ(std::string(Host().Classes().GetClassName(index).c_str()), "Carcass");
    }
    const std::string dump = DumpDrawing(host().drawing());
    // These are sets 0 and 5 as they appear in the dump, the colours of faces 4 and 1.
    EXPECT_NE(dump.find("colors=10,0,20,0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("colors=15,0,25,0"), std::string::npos);
    EXPECT_NE(dump.find("class="), std::string::npos);

    // The reverse flag turns only the two main-face polygons.
    BoxBody reversed = Board();
    reversed.SetEdgeLine1(stepped);
    reversed.SetEdgeLine5(steppedTop);
    reversed.SetReverseFlag(1);
    const CADObjectGroup other = Build(reversed);
    const std::vector<CADObject> turned = Members(other);
    // The expected outline is the whole vertex list backwards, last corner first, while the strip
    // of face 2 keeps its order.
    std::vector<WorldPt3> face4 = Vertices(members[0]);
    std::reverse(face4.begin(), face4.end());
    EXPECT_EQ(Vertices(turned[0]), face4);
    EXPECT_EQ(Vertices(turned[2].GetFirstMember()), Vertices(members[2].GetFirstMember()));
}

TEST_F(BoxBodyType1Test, Rebate)
{
    BoxBody b = Board();
    // 20 wide and 10 deep in face 3, starting 0 from face 1: it takes away x 90 to 100 and y 0 to
    // 20 through the full thickness. The corner at (100, 0) gives way to three new ones, so the
    // outlines have 4 - 1 + 3 = 6 corners.
    b.SetNotch(20, 10, 0, 3, 1);
    const CADObjectGroup group = Build(b);
    // Faces 4, 5 outlines of six corners; 2 plain; 3 a strip, a wall and the bottom; 0 plain; 1 trimmed.
    EXPECT_EQ(Shapes(group), (std::vector<Shape>{{'p', 6}, {'p', 6}, {'g', 1}, {'g', 3}, {'g', 1}, {'g', 1}}));
    const std::vector<CADObject> members = Members(group);
    // Host points are (x, z, y).
    EXPECT_EQ(Vertices(members[0]), (std::vector<WorldPt3>{WorldPt3(100, 0, 20), WorldPt3(100, 0, 50),
                                                           WorldPt3(0, 0, 50), WorldPt3(0, 0, 0),
                                                           WorldPt3(90, 0, 0), WorldPt3(90, 0, 20)}));
    const std::vector<CADObject> pieces = Members(members[3]);
    // The wall stands at y = 20, where the rebate ends, and spans its depth from x = 90 to 100
    // over all 19 of the thickness.
    EXPECT_EQ(Vertices(pieces[1]), (std::vector<WorldPt3>{WorldPt3(90, 0, 20), WorldPt3(100, 0, 20),
                                                          WorldPt3(100, 19, 20), WorldPt3(90, 19, 20)}));
    for (const WorldPt3& p : Vertices(pieces[2].GetFirstMember()))
        EXPECT_EQ(p.x, 90);
    // Face 1 is the strip of a copy whose face 3 moved 10 towards face 2.
    for (const WorldPt3& p : Vertices(members[5].GetFirstMember())) {
        // Host z is the body's y, and face 1 lies at y = 0.
        EXPECT_EQ(p.z, 0);
        EXPECT_LE(p.x, 90);
    }
}

TEST_F(BoxBodyType1Test, Groove)
{
    BoxBody b = Board();
    // 8 wide and 6 deep in face 4, starting 15 from face 1.
    b.SetNotch(8, 6, 15, 4, 1);
    const CADObjectGroup group = Build(b);
    const std::vector<Shape> shapes = Shapes(group);
    // The groove runs along x and opens at both ends, so faces 2 and 3 turn from strips into
    // polygons with its four corners added, 4 + 4 = 8. Faces 5, 0 and 1 keep their plain shapes.
    EXPECT_EQ(shapes, (std::vector<Shape>{{'g', 5}, {'p', 4}, {'p', 8}, {'p', 8}, {'g', 1}, {'g', 1}}));
    const std::vector<CADObject> members = Members(group);
    // Face 4's pieces: strip, wall, bottom strip, wall, strip.
    const std::vector<Shape> pieces = Shapes(members[0]);
    EXPECT_EQ(pieces, (std::vector<Shape>{{'g', 1}, {'p', 4}, {'g', 1}, {'p', 4}, {'g', 1}}));
    // Face 2 (x = 0) in host points: the groove from y 15 to 23, 6 deep from z = 0.
    EXPECT_EQ(Vertices(members[2]), (std::vector<WorldPt3>{WorldPt3(0, 0, 23), WorldPt3(0, 0, 50),
                                                           WorldPt3(0, 19, 50), WorldPt3(0, 19, 0),
                                                           WorldPt3(0, 0, 0), WorldPt3(0, 0, 15),
                                                           WorldPt3(0, 6, 15), WorldPt3(0, 6, 23)}));
}

TEST_F(BoxBodyType1Test, AnInactiveNotchTrimsNothing)
{
    // Width 0: the notch is switched off, and face 5 keeps the board's full height as in the other types.
    BoxBody b = Board();
    // The depth of 10 is still set, so a builder that looked at depth alone would cut face 5 down
    // to 50 - 10 = 40.
    b.SetNotch(0, 10, 0, 0, 5);
    const CADObjectGroup group = Build(b);
    EXPECT_EQ(Shapes(group), (std::vector<Shape>{{'p', 4}, {'p', 4}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}}));
    double top = 0;
    // Member 1 is face 5, and its height along y is found in host z.
    for (const WorldPt3& p : Vertices(Members(group)[1]))
        top = std::max(top, p.z);
    EXPECT_EQ(50, top);
}

TEST_F(BoxBodyType1Test, PointOutputAndTextures)
{
    BoxBody b = Board();
    // Code 6 is face 5: only that face is put out, as one locus for each of its four corners.
    b.SetPointOutputFace(6);
    const CADObjectGroup loci = Build(b);
    EXPECT_EQ(Shapes(loci), (std::vector<Shape>{{'l', 1}, {'l', 1}, {'l', 1}, {'l', 1}}));

    // Face 2 alone with n = 2, R = 5: its piece group stays surfaces.
    BoxBody c = Board();
    // As with the rebate, the notched face comes as a strip, a wall and the bottom, three pieces
    // in one group.
    c.SetNotch(10, 5, 0, 2, 5);
    c.SetPointOutputFace(3);
    EXPECT_EQ(Shapes(Build(c)), (std::vector<Shape>{{'g', 3}}));

    // The mappings name their texture, so the drawing gets one of that name before any body is
    // built.
    host().drawing().CreateTexture("Oak");
    for (uint8_t byte : {0, 1}) {
        BoxBody t = Board();
        // Needed before the loop below: with the flag off the getters return null and SetName()
        // would be called through a null pointer.
        t.SetTextureFlag(1);
        for (TextureMapping* m : {t.GetTexture0(), t.GetTexture1(), t.GetTexture2(), t.GetTexture3(),
                                  t.GetTexture4(), t.GetTexture5()})
            m->SetName("Oak");
        // The texture flag is on in both rounds, so this byte alone decides whether the built
        // surfaces get a texture reference.
        t.SetTextureFlagByte(byte);
        const CADObjectGroup group = Build(t);
        for (const CADObject& m : Members(group)) {
            const CADObject surface = m.IsGroup() ? m.GetFirstMember() : m;
            EXPECT_EQ(Host().Document().GetTextureRef(surface.GetHandle(), 0) != 0, byte == 1);
        }
    }
}
