#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixtures.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

bool Near(const WorldPt3& a, const WorldPt3& b) { return PointDistance(a, b) < 1e-9; }

// The shared corners of the body record.
void ExpectClosed(const BoxBody& b)
{
    auto s = [&](int k) { return b.GetEdgeLine(k).GetStartPoint(); };
    auto e = [&](int k) { return b.GetEdgeLine(k).GetEndPoint(); };
    EXPECT_TRUE(Near(s(1), s(2)) && Near(s(2), s(9)));
    EXPECT_TRUE(Near(s(0), e(2)) && Near(e(2), s(8)));
    EXPECT_TRUE(Near(e(0), e(3)) && Near(e(3), s(10)));
    EXPECT_TRUE(Near(e(1), s(3)) && Near(s(3), s(11)));
    EXPECT_TRUE(Near(s(5), s(6)) && Near(s(6), e(9)));
    EXPECT_TRUE(Near(s(4), e(6)) && Near(e(6), e(8)));
    EXPECT_TRUE(Near(e(4), e(7)) && Near(e(7), e(10)));
    EXPECT_TRUE(Near(e(5), s(7)) && Near(s(7), e(11)));
}

bool SameEdges(const BoxBody& a, const BoxBody& b)
{
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < 4; ++i)
            if (!Near(a.GetEdgeLine(k).GetPoint(i), b.GetEdgeLine(k).GetPoint(i)))
                return false;
    return true;
}

// Faces 4 and 5 slope along y: z = 0.1 y and z = 3 + 0.1 y.
BoxBody MakeSlopedBox()
{
    BoxBody b = MakeBox(0, 10, 0, 20, 0, 3);
    const double l = std::sqrt(1.01);
    for (int k = 0; k < 12; ++k) {
        EdgeLine3D e = b.GetEdgeLine(k);
        for (int i = 0; i < e.GetPointCount(); ++i) {
            WorldPt3 p = e.GetPoint(i);
            p.z += 0.1 * p.y;
            e.SetPoint(i, p);
        }
        if (k < 4)
            e.SetNormalZ(0, WorldPt3(0, -0.1 / l, 1 / l));
        else if (k < 8)
            e.SetNormalZ(0, WorldPt3(0, 0.1 / l, -1 / l));
        b.SetEdgeLine(k, e);
    }
    return b;
}

// Faces 2 and 3 lean in across the thickness (z 0 to 4) towards face 5 (x = z / 2 and x = 10 - z / 2) or
// towards face 4 (x = (4 - z) / 2 and x = 10 - (4 - z) / 2): the narrower face runs from x 2 to 8.
BoxBody MakeBevelledBox(bool towardsFive)
{
    BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
    for (int k = 0; k < 12; ++k) {
        EdgeLine3D e = b.GetEdgeLine(k);
        for (int i = 0; i < e.GetPointCount(); ++i) {
            WorldPt3 p = e.GetPoint(i);
            const double in = (towardsFive ? p.z : 4 - p.z) / 2;
            p.x = p.x == 0 ? in : 10 - in;
            e.SetPoint(i, p);
        }
        b.SetEdgeLine(k, e);
    }
    return b;
}

void InsetFace(BoxBody& b, int face, int mode, double d)
{
    switch (face) {
    case 0: b.InsetFace0(mode, d); break;
    case 1: b.InsetFace1(mode, d); break;
    case 2: b.InsetFace2(mode, d); break;
    case 3: b.InsetFace3(mode, d); break;
    case 4: b.InsetFace4(mode, d); break;
    default: b.InsetFace5(mode, d); break;
    }
}

}  // namespace

TEST(BoxBodyFaces, EveryFaceInEveryModeOnABox)
{
    struct Case {
        int face;
        double minimum[3], maximum[3];
    };
    // x 0 ... 10, y 0 ... 20, z 0 ... 4, each face moved in by 1.
    const Case cases[] = {
        {0, {0, 0, 0}, {10, 19, 4}}, {1, {0, 1, 0}, {10, 20, 4}}, {2, {1, 0, 0}, {10, 20, 4}},
        {3, {0, 0, 0}, {9, 20, 4}},  {4, {0, 0, 1}, {10, 20, 4}}, {5, {0, 0, 0}, {10, 20, 3}},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
            b.OffsetFace(c.face, mode, 1);
            b.UpdateBounds();
            SCOPED_TRACE(testing::Message() << "face " << c.face << " mode " << mode);
            EXPECT_NEAR(b.GetMinX(), c.minimum[0], 1e-9);
            EXPECT_NEAR(b.GetMinY(), c.minimum[1], 1e-9);
            EXPECT_NEAR(b.GetMinZ(), c.minimum[2], 1e-9);
            EXPECT_NEAR(b.GetMaxX(), c.maximum[0], 1e-9);
            EXPECT_NEAR(b.GetMaxY(), c.maximum[1], 1e-9);
            EXPECT_NEAR(b.GetMaxZ(), c.maximum[2], 1e-9);
            ExpectClosed(b);

            // The inset undoes it; negative distances go to the partner.
            InsetFace(b, c.face, mode, 1);
            EXPECT_TRUE(SameEdges(b, MakeBox(0, 10, 0, 20, 0, 4)));
            BoxBody negative = MakeBox(0, 10, 0, 20, 0, 4), inset = negative;
            negative.OffsetFace(c.face, mode, -5);
            InsetFace(inset, c.face, mode, 5);
            EXPECT_TRUE(SameEdges(negative, inset));
        }
    }
}

TEST(BoxBodyFaces, OffsetFaceZeroByTenCutsTheCrossEdges)
{
    BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
    b.OffsetFace0(0, 10);
    for (int k : {0, 4, 8, 10})
        EXPECT_NEAR(b.GetEdgeLine(k).GetStartPoint().y, 10, 1e-9) << k;
    for (int k : {2, 6, 3, 7})
        EXPECT_NEAR(b.GetEdgeLine(k).GetEndPoint().y, 10, 1e-9) << k;
    b.InsetFace0(0, 10);
    EXPECT_TRUE(SameEdges(b, MakeBox(0, 10, 0, 20, 0, 4)));
}

TEST(BoxBodyFaces, FaceFiveThreshold)
{
    const BoxBody box = MakeBox(0, 10, 0, 20, 0, 4);
    struct Case {
        int face;
        bool inset;
        double d;
        bool moves;
    };
    const Case cases[] = {
        {5, false, 0.000009, false}, {5, false, -0.000009, false},
        {5, true, 0.000009, true},   {4, false, 0.000009, true},
    };
    for (const Case& c : cases) {
        BoxBody b = box;
        if (c.inset)
            b.InsetFace5(1, c.d);
        else
            b.OffsetFace(c.face, 1, c.d);
        EXPECT_EQ(!SameEdges(b, box), c.moves) << c.face << " " << c.d;
    }
}

TEST(BoxBodyFaces, SideFacesKeepSlopingMainFaces)
{
    const double d = 4;
    BoxBody slid = MakeSlopedBox();
    slid.OffsetFace0(1, d);
    // Edges 0 and 4 stay on the planes of faces 4 and 5.
    ExpectPoint(slid.GetEdgeLine0().GetStartPoint(), 0, 16, 1.6);
    ExpectPoint(slid.GetEdgeLine4().GetEndPoint(), 10, 16, 4.6);
    ExpectPoint(slid.GetEdgeLine8().GetStartPoint(), 0, 16, 1.6);
    ExpectPoint(slid.GetEdgeLine2().GetEndPoint(), 0, 16, 1.6);
    ExpectClosed(slid);

    BoxBody translated = MakeSlopedBox();
    translated.OffsetFace0(0, d);
    ExpectPoint(translated.GetEdgeLine0().GetStartPoint(), 0, 16, 2);
}

TEST(BoxBodyFaces, TriangularFaceFour)
{
    // Face 4 is a triangle with its apex at (0, 10): edge 2 (and edge 6 on face 5) has collapsed.
    BoxBody b = MakeBox(0, 10, 0, 20, 0, 2);
    const double r = 1 / std::sqrt(2.0);
    const WorldPt3 none(0, 0, 0);
    for (double z : {0.0, 2.0}) {
        const WorldPt3 nz = z == 0 ? WorldPt3(0, 0, 1) : WorldPt3(0, 0, -1);
        const WorldPt3 apex(0, 10, z);
        const EdgeLine3D top = BodyEdge(apex, WorldPt3(10, 20, z), none, WorldPt3(r, -r, 0), nz);
        const EdgeLine3D bottom = BodyEdge(apex, WorldPt3(10, 0, z), none, WorldPt3(r, r, 0), nz);
        const EdgeLine3D point = BodyEdge(apex, apex, WorldPt3(1, 0, 0), none, nz);
        b.SetEdgeLine(z == 0 ? 0 : 4, top);
        b.SetEdgeLine(z == 0 ? 1 : 5, bottom);
        b.SetEdgeLine(z == 0 ? 2 : 6, point);
    }
    b.SetEdgeLine8(BodyEdge(WorldPt3(0, 10, 0), WorldPt3(0, 10, 2), WorldPt3(1, 0, 0), WorldPt3(0, -1, 0), none));
    b.SetEdgeLine9(BodyEdge(WorldPt3(0, 10, 0), WorldPt3(0, 10, 2), WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), none));

    BoxBody zero = b;
    zero.OffsetFace0(0, 3);
    ExpectPoint(zero.GetEdgeLine0().GetStartPoint(), 0, 10, 0);
    ExpectPoint(zero.GetEdgeLine0().GetEndPoint(), 10, 17, 0);
    EXPECT_EQ(zero.GetEdgeLine2().GetLength(), 0);
    ExpectPoint(zero.GetEdgeLine2().GetStartPoint(), 0, 10, 0);
    ExpectPoint(zero.GetEdgeLine8().GetStartPoint(), 0, 10, 0);
    // The edges across the thickness at the apex run from the front apex to the back one.
    ExpectPoint(zero.GetEdgeLine8().GetEndPoint(), 0, 10, 2);
    ExpectPoint(zero.GetEdgeLine9().GetStartPoint(), 0, 10, 0);
    ExpectPoint(zero.GetEdgeLine9().GetEndPoint(), 0, 10, 2);
    // The far end stays closed round the moved face.
    ExpectPoint(zero.GetEdgeLine10().GetStartPoint(), 10, 17, 0);
    ExpectPoint(zero.GetEdgeLine10().GetEndPoint(), 10, 17, 2);
    ExpectClosed(zero);

    BoxBody one = b;
    one.OffsetFace1(0, 3);
    ExpectPoint(one.GetEdgeLine0().GetStartPoint(), 0, 13, 0);
    ExpectPoint(one.GetEdgeLine1().GetStartPoint(), 0, 13, 0);
}

TEST(BoxBodyFaces, BatchForms)
{
    double distances[6] = {1, 2, 3, 0, 0.5, 0.25};
    BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
    b.OffsetFaces(1, distances);
    EXPECT_EQ(distances[4], 0);
    EXPECT_EQ(distances[5], 0);
    EXPECT_EQ(distances[0], 1);
    b.UpdateBounds();
    ExpectPoint(WorldPt3(b.GetMinX(), b.GetMinY(), b.GetMinZ()), 3, 2, 0.5);
    ExpectPoint(WorldPt3(b.GetMaxX(), b.GetMaxY(), b.GetMaxZ()), 10, 19, 3.75);
    ExpectClosed(b);

    BoxBody all = MakeBox(0, 10, 0, 20, 0, 4);
    all.OffsetAllFaces(1, 1, 2, 3, 0, 0.5, 0.25);
    EXPECT_TRUE(SameEdges(all, b));

    // The record reads face 0, face 2, face 1, face 3.
    const double record[4] = {1, 2, 3, 4};
    BoxBody sides = MakeBox(0, 10, 0, 20, 0, 4);
    sides.OffsetSideFaces(1, record);
    sides.UpdateBounds();
    ExpectPoint(WorldPt3(sides.GetMinX(), sides.GetMinY(), sides.GetMaxX()), 2, 3, 6);
    EXPECT_NEAR(sides.GetMaxY(), 19, 1e-9);

    // Bounds stay as they were until they are updated.
    sides.OffsetFace0(1, 1);
    EXPECT_NEAR(sides.GetMaxY(), 19, 1e-9);
}

// A main face moved out (face 5 up, face 4 down, in the mode that translates them) runs each edge across the
// thickness on along its slant to the moved face, where the face's own edges of that side still reach: the
// edges of face 2 (8, 9) to x = z / 2 (face 5) or (4 - z) / 2 (face 4), those of face 3 (10, 11) mirrored.
TEST(BoxBodyFaces, AMainFaceMovedOutMeetsTheSlantedEdgesAcrossIt)
{
    struct Case {
        int face;
        double d, z;  // the face's new height
    };
    for (const Case& c : {Case{5, 2, 6}, Case{5, 0.5, 4.5}, Case{4, 2, -2}, Case{4, 1, -1}}) {
        BoxBody b = MakeBevelledBox(c.face == 5);
        InsetFace(b, c.face, 1, c.d);
        SCOPED_TRACE(testing::Message() << "face " << c.face << " by " << c.d);
        const double in = (c.face == 5 ? c.z : 4 - c.z) / 2;
        auto moved = [&](int k) {
            const EdgeLine3D e = b.GetEdgeLine(k);
            return c.face == 5 ? e.GetEndPoint() : e.GetStartPoint();
        };
        ExpectPoint(moved(8), in, 20, c.z);
        ExpectPoint(moved(9), in, 0, c.z);
        ExpectPoint(moved(10), 10 - in, 20, c.z);
        ExpectPoint(moved(11), 10 - in, 0, c.z);
        // The other ends stay where they were.
        for (int k : {8, 9, 10, 11}) {
            const EdgeLine3D e = b.GetEdgeLine(k);
            const WorldPt3 kept = c.face == 5 ? e.GetStartPoint() : e.GetEndPoint();
            EXPECT_NEAR(kept.z, c.face == 5 ? 0 : 4, 1e-9) << k;
        }
    }
}

// A wedge: face 5 slopes down to meet face 4 along y 20 (or along y 0), where the edges across the thickness
// of that end (8 and 10, or 9 and 11) have shrunk to points. Face 4 moved out by 2 draws them anew from its
// moved corners up to face 5's; those at the other end are cut at its moved edge.
TEST(BoxBodyFaces, FaceFourMovedOutOfAWedgeDrawsItsCollapsedEdgesAnew)
{
    for (const double thinAt : {20.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "thin end at y " << thinAt);
        const double thickAt = 20 - thinAt;
        BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
        for (int k = 0; k < 12; ++k) {
            EdgeLine3D e = b.GetEdgeLine(k);
            for (int i = 0; i < e.GetPointCount(); ++i) {
                WorldPt3 p = e.GetPoint(i);
                p.z *= std::fabs(p.y - thinAt) / 20;
                e.SetPoint(i, p);
            }
            b.SetEdgeLine(k, e);
        }
        const int thin[2] = {thinAt == 20 ? 8 : 9, thinAt == 20 ? 10 : 11};
        const int thick[2] = {thinAt == 20 ? 9 : 8, thinAt == 20 ? 11 : 10};
        ASSERT_TRUE(b.GetEdgeLine(thin[0]).IsDegenerate() && b.GetEdgeLine(thin[1]).IsDegenerate());
        b.InsetFace4(1, 2);
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? 0 : 10;
            ExpectPoint(b.GetEdgeLine(thin[side]).GetStartPoint(), x, thinAt, -2);
            ExpectPoint(b.GetEdgeLine(thin[side]).GetEndPoint(), x, thinAt, 0);
            ExpectPoint(b.GetEdgeLine(thick[side]).GetStartPoint(), x, thickAt, -2);
            ExpectPoint(b.GetEdgeLine(thick[side]).GetEndPoint(), x, thickAt, 4);
        }
    }
}

// An x-running edge collapsed to a point (as the slab of an outline has them) is drawn anew between its
// corners when face 2 or 3 moves; it still bounds faces 0 or 1 and 4 or 5, so a later move of those faces
// takes it along: the body stays a box.
TEST(BoxBodyFaces, AnXEdgeDrawnAnewFollowsTheFacesItBounds)
{
    const struct {
        int edge, face;
    } collapsed[] = {{0, 4}, {1, 4}, {4, 5}, {5, 5}, {0, 0}, {1, 1}, {4, 0}, {5, 1}};
    for (const auto& c : collapsed)
        for (int side : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "edge " << c.edge << " collapsed, face " << side << " then face " << c.face);
            BoxBody b = MakeBox(0, 10, 0, 20, 0, 4);
            EdgeLine3D point = b.GetEdgeLine(c.edge);
            point.SetEndPoint(point.GetStartPoint());
            b.SetEdgeLine(c.edge, point);
            b.OffsetFace(side, 0, 1);
            b.OffsetFace(c.face, 0, 1);
            BoxBody expected = MakeBox(side == 2 ? 1 : 0, side == 3 ? 9 : 10, c.face == 1 ? 1 : 0,
                                       c.face == 0 ? 19 : 20, c.face == 4 ? 1 : 0, c.face == 5 ? 3 : 4);
            for (int k : {0, 1, 4, 5}) {
                SCOPED_TRACE(k);
                const EdgeLine3D e = b.GetEdgeLine(k), f = expected.GetEdgeLine(k);
                ExpectPoint(e.GetStartPoint(), f.GetStartPoint().x, f.GetStartPoint().y, f.GetStartPoint().z);
                ExpectPoint(e.GetEndPoint(), f.GetEndPoint().x, f.GetEndPoint().y, f.GetEndPoint().z);
            }
            ExpectClosed(b);
        }
}
