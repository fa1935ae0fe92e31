#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "DrawingShapes.h"
#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"

namespace {

struct Notch {
    double w, t, s;
    int face, reference;
};

constexpr Notch kNone{0, 0, 0, BoxBody::kNoFace, BoxBody::kNoFace};

std::vector<WorldPt3> Sorted(std::vector<WorldPt3> points)
{
    std::sort(points.begin(), points.end(),
              [](const WorldPt3& a, const WorldPt3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return points;
}

class BoxBodyDrawingTest : public HostFixture {
protected:
    // A board 100 along x, 19 along y and 60 along z, with a colour set of its own per appearance set.
    static BoxBody Board(const Notch& notch = kNone, int selector = 0)
    {
        BoxBody b = MakeBox(0, 100, 0, 19, 0, 60);
        BoxBodyBase base;
        for (int set = 0; set < 6; ++set)
            base.SetColourSet(set, ObjectColors{uint16_t(10 + set), 0, uint16_t(20 + set), 0});
        b.SetAppearance(base);
        b.SetNotch(notch.w, notch.t, notch.s, notch.face, notch.reference);
        b.SetPointOutputFace(selector);
        return b;
    }

    static CADObjectGroup Draw(BoxBody& b, int type, uint8_t textureFlag = 0, uint8_t reverse = 0)
    {
        CADObjectGroup group(true);
        BodyReferenceFrame frame;
        frame.Reset();
        return b.BuildGeometry(group, type, "Carcass", textureFlag, frame, reverse);
    }
};

}  // namespace

TEST_F(BoxBodyDrawingTest, FacesByTypeAndNotch)
{
    struct Row {
        const char* what;
        int type;
        Notch notch;
        int selector;
        std::vector<Shape> faces;  // the members of the group: faces 4, 5, 2, 3, 0, 1 as far as built
    };
    const Shape g1{'g', 1}, g3{'g', 3}, g5{'g', 5}, p4{'p', 4}, p6{'p', 6}, p8{'p', 8}, l{'l', 1};
    const std::vector<Row> rows = {
        {"plain", 0, kNone, 0, {g1, g1, g1, g1, p4, p4}},
        {"back rebate", 0, {20, 8, 0, 3, 5}, 0, {g1, g1, g1, g3, p6, p6}},
        {"back groove", 0, {20, 8, 12, 3, 5}, 0, {g1, g1, g1, g5, p8, p8}},
        {"bottom groove", 0, {20, 8, 12, 0, 5}, 0, {g1, g1, p8, p8, g5, p4}},
        {"front division rebate", 0, {10, 8, 0, 4, 1}, 0, {g3, g1, p6, p6, p4, p4}},
        {"face 5 only", 0, kNone, 6, {l, l, l, l}},
        {"face 5 outline only", 0, {10, 8, 0, 3, 1}, 6, {l, l, l, l, l, l}},
        {"face 5 pieces stay surfaces", 0, {10, 8, 0, 5, 1}, 6, {g3}},
        {"no face", 0, {20, 8, 0, 3, 5}, 7, {}},
        {"plain", 1, kNone, 0, {p4, p4, g1, g1, g1, g1}},
        {"back rebate", 1, {20, 8, 0, 3, 5}, 0, {p4, p4, g1, g3, p6, p6}},
        {"back groove", 1, {20, 8, 12, 3, 5}, 0, {p4, p4, g1, g5, p8, p8}},
        {"plain", 2, kNone, 0, {g1, g1, p4, p4, g1, g1}},
        {"back rebate", 2, {20, 8, 0, 3, 5}, 0, {g1, g1, p4, g3, p6, p6}},
        {"back groove", 2, {20, 8, 12, 3, 5}, 0, {g1, g1, p4, g5, p8, p8}},
        {"front division rebate", 2, {10, 8, 0, 4, 1}, 0, {g3, g1, p6, p6, g1, p4}},
        {"bottom rebate", 2, {20, 8, 0, 1, 5}, 0, {g1, g1, p6, p6, g1, g3}},
        {"top rebate", 2, {20, 8, 0, 0, 5}, 0, {g1, g1, p6, p6, g3, g1}},
        {"bottom groove", 2, {20, 8, 12, 1, 5}, 0, {g1, g1, p8, p8, g1, g5}},
        {"face 5 only", 2, kNone, 6, {l, l, l, l}},
        {"face 2 groove stays surfaces", 2, {20, 8, 12, 2, 5}, 3, {g5}},
        {"no face", 2, kNone, 7, {}},
    };
    for (const Row& row : rows) {
        BoxBody b = Board(row.notch, row.selector);
        const CADObjectGroup group = Draw(b, row.type);
        ASSERT_TRUE(group.IsValid());
        EXPECT_EQ(Shapes(group), row.faces) << "type " << row.type << ": " << row.what;
        EXPECT_EQ(b.GetConstructionType(), row.type);
        EXPECT_STREQ(b.GetClassName(), "Carcass");
    }
}

TEST_F(BoxBodyDrawingTest, PiecesOfANotchedFace)
{
    // Type 0, groove in face 3 along face 5: strip, wall strip, bottom strip, wall strip, strip.
    BoxBody groove = Board({20, 8, 12, 3, 5});
    const std::vector<CADObject> faces = Members(Draw(groove, 0));
    EXPECT_EQ(Shapes(faces[3]), (std::vector<Shape>{{'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}}));
    // Face 0 in host points (x, z, y): the 20 x 8 groove 12 from face 5.
    EXPECT_EQ(Sorted(Vertices(faces[4])),
              Sorted({WorldPt3(0, 0, 19), WorldPt3(100, 0, 19), WorldPt3(100, 28, 19), WorldPt3(92, 28, 19),
                      WorldPt3(92, 48, 19), WorldPt3(100, 48, 19), WorldPt3(100, 60, 19), WorldPt3(0, 60, 19)}));

    // Type 0, front division rebate: face 4's first wall is a polygon; face 1 is shortened by the depth.
    BoxBody front = Board({10, 8, 0, 4, 1});
    const std::vector<CADObject> members = Members(Draw(front, 0));
    EXPECT_EQ(Shapes(members[0]), (std::vector<Shape>{{'g', 1}, {'p', 4}, {'g', 1}}));
    for (const WorldPt3& p : Vertices(members[5]))
        EXPECT_GE(p.y, 8);  // body z
}

TEST_F(BoxBodyDrawingTest, BackRebateOnFaceZeroOfBothTypes)
{
    // Face 0 in host points (x, z, y) with a 20 x 8 rebate or groove along face 5 in face 3 or face 2, whether
    // drawn as an outline (type 0) or as the notched last segment (type 2; the notch at the end of edge 10
    // for face 3, of edge 8 for face 2).
    const auto at = [](std::initializer_list<std::pair<double, double>> xz) {
        std::vector<WorldPt3> points;
        for (const auto& [x, z] : xz)
            points.emplace_back(x, z, 19);
        return Sorted(points);
    };
    const struct {
        const char* what;
        Notch notch;
        std::vector<int> types;
        std::vector<WorldPt3> face0;
    } cases[] = {
        {"rebate in face 3", {20, 8, 0, 3, 5}, {0, 2}, at({{0, 0}, {100, 0}, {100, 40}, {92, 40}, {92, 60}, {0, 60}})},
        {"groove in face 3", {20, 8, 12, 3, 5}, {0, 2},
         at({{0, 0}, {100, 0}, {100, 28}, {92, 28}, {92, 48}, {100, 48}, {100, 60}, {0, 60}})},
        {"groove 1 from face 5", {20, 8, 1, 3, 5}, {0, 2},
         at({{0, 0}, {100, 0}, {100, 39}, {92, 39}, {92, 59}, {100, 59}, {100, 60}, {0, 60}})},
        {"rebate in face 2", {20, 8, 0, 2, 5}, {2}, at({{0, 0}, {100, 0}, {100, 60}, {8, 60}, {8, 40}, {0, 40}})},
        {"groove in face 2", {20, 8, 12, 2, 5}, {2},
         at({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 48}, {8, 48}, {8, 28}, {0, 28}})},
    };
    for (const auto& c : cases)
        for (int type : c.types) {
            BoxBody b = Board(c.notch);
            const std::vector<CADObject> members = Members(Draw(b, type));
            ASSERT_GE(members.size(), 5u) << c.what;
            EXPECT_EQ(Sorted(Vertices(members[4])), c.face0) << c.what << ", type " << type;
        }
    // Face 5 of a rebate in face 3 is drawn from a copy whose face 3 moved 8 in.
    for (int type : {0, 2}) {
        BoxBody b = Board({20, 8, 0, 3, 5});
        const std::vector<CADObject> members = Members(Draw(b, type));
        for (const WorldPt3& p : Vertices(members[1].GetFirstMember()))
            EXPECT_LE(p.x, 92) << type;
    }
}

// Type 0 with a rebate or groove in face 2 along face 1, 10 wide and 8 deep: face 2 is drawn in pieces
// round the notch (host points (x, z, y)), face 3 across the board stays one plain quad.
TEST_F(BoxBodyDrawingTest, NotchInFaceTwoAlongFaceOne)
{
    const auto at = [](std::initializer_list<std::pair<double, double>> xy) {
        std::vector<WorldPt3> points;
        for (const auto& [x, y] : xy) {
            points.emplace_back(x, 0, y);
            points.emplace_back(x, 60, y);
        }
        return Sorted(points);
    };
    const struct {
        const char* what;
        double s;
        std::vector<WorldPt3> face2;
    } cases[] = {
        {"rebate", 0, at({{0, 10}, {0, 19}, {0, 10}, {8, 10}, {8, 0}, {8, 10}})},
        {"groove", 4, at({{0, 14}, {0, 19}, {0, 14}, {8, 14}, {8, 4}, {8, 14}, {0, 4}, {8, 4}, {0, 0}, {0, 4}})},
    };
    for (const auto& c : cases) {
        BoxBody b = Board({10, 8, c.s, 2, 1});
        const std::vector<CADObject> members = Members(Draw(b, 0));
        ASSERT_EQ(members.size(), 6u) << c.what;
        std::vector<WorldPt3> face2, face3;
        CollectVertices(members[2], face2);
        CollectVertices(members[3], face3);
        EXPECT_EQ(Sorted(face2), c.face2) << c.what;
        EXPECT_EQ(Sorted(face3), at({{100, 0}, {100, 19}})) << c.what;
    }
}

TEST_F(BoxBodyDrawingTest, InactiveNotchMovesNoFace)
{
    // Width 0: the notch is not active, so nothing may differ from the plain board.
    for (int type : {0, 2}) {
        BoxBody plain = Board();
        BoxBody inactive = Board({0, 10, 0, 3, 5});
        std::vector<WorldPt3> expected, drawn;
        CollectVertices(Draw(plain, type), expected);
        CollectVertices(Draw(inactive, type), drawn);
        EXPECT_EQ(drawn, expected) << type;
    }
}

TEST_F(BoxBodyDrawingTest, NotchOnASegmentWithoutDepthStaysPlain)
{
    // Edges 8 and 10 end in a segment along y (its z change below 1e-13 of its length): the notch width
    // cannot be measured along it, so the last quad stays plain and finite. Edge 8 has a third segment
    // that edge 10 lacks; only the two shared ones are drawn.
    BoxBody b = Board({20, 8, 0, 3, 5}, 1);
    for (int k : {8, 10}) {
        const double x = k == 8 ? 0 : 100;
        EdgeLine3D e(WorldPt3(x, 19, 0), WorldPt3(x, 19, 60));
        e.AppendSegment(Segment3D(WorldPt3(x, 19, 60), WorldPt3(x, 29, 60 + 1e-14)), false);
        if (k == 8)
            e.AppendSegment(Segment3D(WorldPt3(x, 29, 60), WorldPt3(x, 39, 70)), false);
        b.SetEdgeLine(k, e);
    }
    const CADObjectGroup group = Draw(b, 2);
    EXPECT_EQ(Shapes(group), (std::vector<Shape>{{'p', 4}, {'p', 4}}));
    std::vector<WorldPt3> points;
    CollectVertices(group, points);
    for (const WorldPt3& p : points)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(BoxBodyDrawingTest, ReverseTexturesAndUnknownType)
{
    // The reverse flag turns only type 0's plain face 4 strip.
    BoxBody forward = Board(), reversed = Board();
    const std::vector<CADObject> a = Members(Draw(forward, 0)), b = Members(Draw(reversed, 0, 0, 1));
    std::vector<WorldPt3> face4 = Vertices(a[0].GetFirstMember());
    std::reverse(face4.begin(), face4.end());
    EXPECT_EQ(Vertices(b[0].GetFirstMember()), face4);
    EXPECT_EQ(Vertices(b[1].GetFirstMember()), Vertices(a[1].GetFirstMember()));

    host().drawing().CreateTexture("Oak");
    for (int type : {0, 2}) {
        for (uint8_t byte : {0, 1}) {
            BoxBody t = Board({20, 8, 12, 3, 5});
            t.SetTextureFlag(1);
            for (TextureMapping* m : {t.GetTexture0(), t.GetTexture1(), t.GetTexture2(), t.GetTexture3(),
                                      t.GetTexture4(), t.GetTexture5()})
                m->SetName("Oak");
            const CADObjectGroup group = Draw(t, type, byte);
            const std::vector<CADObject> members = Members(group);
            for (size_t i = 0; i < members.size(); ++i) {
                CADObject surface = members[i];
                while (surface.IsGroup())
                    surface = surface.GetFirstMember();
                ObjectColors colours;
                Host().Document().GetColors(surface.GetHandle(), colours);
                // Faces 4, 5, 2, 3, 0, 1 carry appearance sets 0 to 5.
                EXPECT_EQ(colours.penFore, 10 + int(i)) << type;
                EXPECT_EQ(Host().Document().GetTextureRef(surface.GetHandle(), 0) != 0, byte == 1) << type;
            }
        }
    }

    // Another construction type draws nothing; the parameters are stored all the same.
    const std::string before = DumpDrawing(host().drawing());
    BoxBody other = Board();
    EXPECT_FALSE(Draw(other, 3, 1, 1).IsValid());
    EXPECT_EQ(DumpDrawing(host().drawing()), before);
    EXPECT_EQ(other.GetConstructionType(), 3);
    EXPECT_EQ(other.GetTextureFlagByte(), 1);
    EXPECT_EQ(other.GetReverseFlag(), 1);
}
