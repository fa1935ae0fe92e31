#include <gtest/gtest.h>

#include <string>

#include "BodyFixtures.h"

namespace {

void ExpectPoint(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

EdgeLine3D PointEdge(const WorldPt3& p) { return EdgeLine3D(p, p); }

}  // namespace

TEST(BoxBodyTopology, BoundingEdgesWithDegenerateNeighbours)
{
    BoxBody body = MakeBox(0, 10, 0, 10, 0, 2);
    EdgeLine3D twoSegments(WorldPt3(10, 0, 0), WorldPt3(10, 5, 0));
    twoSegments.AppendSegment(Segment3D(WorldPt3(10, 5, 0), WorldPt3(10, 10, 0)), false);
    body.SetEdgeLine3(twoSegments);

    struct Case {
        int degenerateEdge;
        int startRing, endRing, startSegment, endSegment;
    };
    const Case cases[] = {
        {-1, 3, 1, 0, 0},
        {1, 2, 1, 0, 0},  // the start falls back to the parallel edge, its first segment
        {0, 3, 2, 0, 1},  // the end falls back to the parallel edge, its last segment
    };
    for (const Case& c : cases) {
        BoxBody b = body;
        if (c.degenerateEdge >= 0)
            b.SetEdgeLine(c.degenerateEdge, PointEdge(WorldPt3(3, 3, 0)));
        int s = -1, t = -1, ss = -1, ts = -1, parallel = -1;
        ASSERT_TRUE(b.FindBoundingEdges(0, 0, s, t, ss, ts, &parallel));
        EXPECT_EQ(s, c.startRing) << c.degenerateEdge;
        EXPECT_EQ(t, c.endRing) << c.degenerateEdge;
        EXPECT_EQ(ss, c.startSegment) << c.degenerateEdge;
        EXPECT_EQ(ts, c.endSegment) << c.degenerateEdge;
        EXPECT_EQ(parallel, 2);
    }

    int s = 7, t = 7, ss = 7, ts = 7;
    EXPECT_FALSE(body.FindBoundingEdges(1, 0, s, t, ss, ts));
    EXPECT_FALSE(body.FindBoundingEdges(2, 8, s, t, ss, ts));
    EXPECT_FALSE(body.FindBoundingEdges(0, 12, s, t, ss, ts));
    EXPECT_EQ(s, 7);

    // Ring 10 along y: a collapsed edge 7 falls back to ring 9 only on a body of construction type 2.
    for (int type : {1, 2}) {
        BoxBody b = body;
        b.SetConstructionType(type);
        b.SetEdgeLine7(PointEdge(WorldPt3(10, 10, 2)));
        ASSERT_TRUE(b.FindBoundingEdges(1, 10, s, t, ss, ts));
        EXPECT_EQ(t, type == 2 ? 9 : 7);
    }
}

TEST(BoxBodyTopology, SlideBringsEndsOntoBounds)
{
    BoxBody body = MakeBox(0, 10, 0, 10, 0, 2);
    // Ring 0 (edge 2, at x = 0 on face 4) starts short of its bounds.
    EdgeLine3D shortEdge = body.GetEdgeLine2();
    shortEdge.SetStartPoint(WorldPt3(0, 1, 0));
    shortEdge.SetEndPoint(WorldPt3(0, 9, 0));
    body.SetEdgeLine2(shortEdge);
    uint8_t a = 9, b = 9, c = 9;
    EdgeLine3D e = body.SlideEdgeOnAxis(0, 0, 0, a, b, c);
    ExpectPoint(e.GetStartPoint(), 0, 0, 0);
    ExpectPoint(e.GetEndPoint(), 0, 10, 0);
    e = body.SlideEdgeOnAxis(0, 0, 3, a, b, c);
    ExpectPoint(e.GetStartPoint(), 3, 0, 0);
    ExpectPoint(e.GetEndPoint(), 3, 10, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(body.GetEdgeLine2().GetStartPoint().y, 1);  // not stored

    // Negative distances and edges without bounds leave the caller's flags.
    a = b = c = 7;
    e = body.SlideEdgeOnAxis(0, 0, -2, a, b, c);
    ExpectPoint(e.GetStartPoint(), -2, 0, 0);
    body.SlideEdgeOnAxis(0, 1, 2, a, b, c);
    EXPECT_EQ(a + b + c, 21);
    EXPECT_EQ(body.SlideEdge(0, 6, 1, 1, a, b, c).GetSegmentCount(), 0);
    EXPECT_EQ(a + b + c, 21);

    // Two axes: the end edges slide along y first, then the edge along x between them.
    e = body.SlideEdge(0, 3, 2, 1, a, b, c);
    ExpectPoint(e.GetStartPoint(), 2, 1, 0);
    ExpectPoint(e.GetEndPoint(), 2, 9, 0);
}

TEST(BoxBodyTopology, CollapseRepairMakesTheFaceATriangle)
{
    // Face 4 is a trapezoid: edge 0 runs only to x = 2 and edge 3 slopes from (10, 0) to (2, 10).
    BoxBody body = MakeBox(0, 10, 0, 10, 0, 2);
    EdgeLine3D top = body.GetEdgeLine0();
    top.SetEndPoint(WorldPt3(2, 10, 0));
    body.SetEdgeLine0(top);
    EdgeLine3D slope = body.GetEdgeLine3();
    slope.SetEndPoint(WorldPt3(2, 10, 0));
    body.SetEdgeLine3(slope);

    uint8_t a = 0, b = 0, c = 0;
    const EdgeLine3D e = body.SlideEdgeOnAxis(0, 0, 5, a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    ExpectPoint(e.GetEndPoint(), 5, 6.25, 0);
    const EdgeLine3D collapsed = body.GetEdgeLine0();
    EXPECT_EQ(collapsed.GetSegmentCount(), 1);
    ExpectPoint(collapsed.GetStartPoint(), 5, 6.25, 0);
    ExpectPoint(collapsed.GetEndPoint(), 5, 6.25, 0);
    ExpectPoint(collapsed.GetNormalY(0), 0, 0, 0);
    ExpectPoint(body.GetEdgeLine3().GetEndPoint(), 5, 6.25, 0);
    ExpectPoint(body.GetEdgeLine3().GetStartPoint(), 10, 0, 0);
    EXPECT_EQ(body.GetEdgeLine2().GetStartPoint().x, 0);  // the slid edge is not stored

    // A row without a parallel edge never sets flag C nor changes the body.
    BoxBody other = MakeBox(0, 10, 0, 10, 0, 2);
    const BoxBody before = other;
    other.SlideEdgeOnAxis(0, 2, 1, a, b, c);
    EXPECT_EQ(c, 0);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(other.GetEdgeLine(k).GetEndPoint(), before.GetEdgeLine(k).GetEndPoint());
}

TEST(BoxBodyTopology, SegmentAtStartAndGuideTables)
{
    BoxBody body = MakeBox(4, 10, 0, 10, 0, 2);
    BoxBody other = MakeBox(0, 10, 0, 10, 0, 2);
    EdgeLine3D stepped(WorldPt3(0, 10, 0), WorldPt3(3, 10, 0));
    stepped.AppendSegment(Segment3D(WorldPt3(3, 10, 0), WorldPt3(10, 10, 0)), false);
    other.SetEdgeLine0(stepped);
    EXPECT_EQ(body.FindSegmentAtStartX(other, 1), 1);
    EXPECT_EQ(body.FindSegmentAtStartX(other, 0), 0);
    EXPECT_EQ(other.FindSegmentAtStartX(other, 1), 0);

    EXPECT_EQ(BoxBody::GetGuideRingIndex(0, 0), 1);
    EXPECT_EQ(BoxBody::GetGuideRingIndex(2, 1), 10);
    EXPECT_EQ(BoxBody::GetNearFace(1), 4);
    EXPECT_EQ(BoxBody::GetNearFace(3), 6);
    EXPECT_EQ(BoxBody::GetOppositeFace(3), 2);
    EXPECT_EQ(BoxBody::GetVectorSlot(4), 2);
    EXPECT_EQ(BoxBody::GetGuideEdgeSlot(3, 10), 1);
    int s = -5, t = -5, sf = -5, tf = -5, sc = -5, tc = -5;
    EXPECT_FALSE(body.GetGuideNeighbours(0, 0, s, t, sf, tf, sc, tc));
    EXPECT_EQ(s, -5);
    body.SetEdgeLine0(EdgeLine3D(WorldPt3(4, 10, 0), WorldPt3(4, 10, 0)));
    ASSERT_TRUE(body.GetGuideNeighbours(0, 2, s, t, sf, tf, sc, tc));
    EXPECT_EQ(s, 9);  // ring 1 (edge 0) collapsed
    EXPECT_EQ(sf, 3);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(tf, 5);
}

// The body run's small tables over every face, ring and construction type, out-of-range arguments included.
TEST(BoxBodyTopology, GuideTablesOfEveryFaceRingAndType)
{
    // The slot of a guide edge's other face: 2 (across z) for face 0 at rings 1, 5 and face 3 at rings 2, 6;
    // 1 (across y) for face 3 at rings 9, 10 and face 4 at rings 1, 3.
    std::string slots;
    for (int face = -1; face <= 6; ++face) {
        slots += face == -1 ? "" : "|";
        for (int ring = -1; ring <= 12; ++ring)
            slots += std::to_string(BoxBody::GetGuideEdgeSlot(face, ring));
    }
    EXPECT_EQ("00000000000000|"
              "00200020000000|"
              "00000000000000|"
              "00000000000000|"
              "00020002001100|"
              "00101000000000|"
              "00000000000000|"
              "00000000000000",
              slots);

    // The edge a face shares with the type's near face; 1 where the table has none.
    std::string rings;
    for (int type = -1; type <= 3; ++type) {
        rings += type == -1 ? "" : "|";
        for (int face = -1; face <= 6; ++face)
            rings += (face == -1 ? "" : " ") + std::to_string(BoxBody::GetGuideRingIndex(type, face));
    }
    EXPECT_EQ("1 1 1 1 1 1 1 1|1 1 1 8 9 1 5 1|1 1 3 0 2 1 1 1|1 9 10 1 1 2 6 1|1 1 1 1 1 1 1 1", rings);

    std::string faces;
    for (int i = -1; i <= 6; ++i)
        faces += std::to_string(BoxBody::GetNearFace(i)) + std::to_string(BoxBody::GetOppositeFace(i)) +
                 std::to_string(BoxBody::GetVectorSlot(i)) + " ";
    EXPECT_EQ("660 011 401 330 620 652 642 660 ", faces);
}

// The segment a ring's start neighbour offers: its last one where the neighbour meets the ring with its
// end, else its first. Edge k of the box is cut into k % 2 + 2 pieces (an edge holds three at most).
TEST(BoxBodyTopology, StartNeighbourSegmentOfEveryRingAndAxis)
{
    BoxBody body = MakeBox(0, 60, 0, 30, 0, 90);
    for (int k = 0; k < 12; ++k) {
        const WorldPt3 a = body.GetEdgeLine(k).GetStartPoint(), b = body.GetEdgeLine(k).GetEndPoint();
        const int pieces = k % 2 + 2;
        const auto at = [&](int i) {
            const double t = double(i) / pieces;
            return WorldPt3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
        };
        EdgeLine3D cut(at(0), at(1));
        for (int i = 1; i < pieces; ++i)
            cut.AppendSegment(Segment3D(at(i), at(i + 1)), false);
        ASSERT_EQ(pieces, cut.GetSegmentCount());
        body.SetEdgeLine(k, cut);
    }
    // Ring, axis: the last segment of the neighbouring edge (in brackets); every other pair answers 0.
    const struct {
        int ring, axis, segment;
    } lasts[] = {{1, 1, 1 /* 2 */}, {2, 0, 2 /* 1 */}, {4, 2, 2 /* 9 */},  {5, 1, 1 /* 6 */},
                 {5, 2, 1 /* 8 */}, {6, 0, 2 /* 5 */}, {6, 2, 2 /* 11 */}, {7, 2, 2 /* 9 */},
                 {8, 1, 1 /* 2 */}, {9, 0, 1 /* 0 */}, {9, 1, 2 /* 3 */},  {10, 0, 2 /* 1 */}};
    for (int ring = -1; ring <= 12; ++ring)
        for (int axis = -1; axis <= 3; ++axis) {
            int expected = 0;
            for (const auto& l : lasts)
                if (l.ring == ring && l.axis == axis)
                    expected = l.segment;
            EXPECT_EQ(expected, body.GetStartNeighbourSegment(ring, axis)) << ring << ", " << axis;
        }
}

// The neighbours a run along a face starts and ends at, per construction type and face: ring, face and
// which end segment (0 first, 1 last); where a ring's edge has collapsed to a point, its fall-back.
TEST(BoxBodyTopology, GuideNeighboursOfEveryTypeAndFace)
{
    struct End {
        int ring, face, choice;
    };
    const struct {
        int type, face;
        End start, end;
        End startElse, endElse;  // ring -1: no fall-back
    } rows[] = {
        {0, 2, {1, 4, 0}, {5, 5, 0}, {9, 3, 0}, {9, 3, 1}},    {0, 3, {1, 4, 1}, {5, 5, 1}, {8, 2, 0}, {8, 2, 1}},
        {0, 4, {8, 2, 0}, {9, 3, 0}, {-1, 0, 0}, {-1, 0, 0}},  {0, 5, {8, 2, 1}, {9, 3, 1}, {-1, 0, 0}, {-1, 0, 0}},
        {1, 0, {0, 2, 1}, {2, 3, 1}, {3, 1, 0}, {3, 1, 1}},    {1, 1, {0, 2, 0}, {2, 3, 0}, {1, 0, 0}, {1, 0, 1}},
        {1, 2, {3, 1, 0}, {1, 0, 0}, {2, 3, 0}, {2, 3, 1}},    {1, 3, {3, 1, 1}, {1, 0, 1}, {0, 2, 0}, {0, 2, 1}},
        {2, 0, {2, 4, 1}, {6, 5, 1}, {-1, 0, 0}, {-1, 0, 0}},  {2, 1, {2, 4, 0}, {6, 5, 0}, {-1, 0, 0}, {9, 0, 1}},
        {2, 4, {10, 1, 0}, {9, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}, {2, 5, {10, 1, 1}, {9, 0, 1}, {-1, 0, 0}, {-1, 0, 0}},
    };
    const BoxBody box = MakeBox(0, 60, 0, 30, 0, 90);
    // The same box with the edge of the ring collapsed onto its start.
    const auto collapsed = [&box](int ring) {
        BoxBody b = box;
        const EdgeLine3D e = box.GetEdgeByRingIndex(ring);
        for (int k = 0; k < 12; ++k)
            if (box.GetEdgeLine(k).GetStartPoint() == e.GetStartPoint() &&
                box.GetEdgeLine(k).GetEndPoint() == e.GetEndPoint())
                b.SetEdgeLine(k, EdgeLine3D(e.GetStartPoint(), e.GetStartPoint()));
        return b;
    };
    const auto expect = [](const BoxBody& b, int type, int face, const End& start, const End& end) {
        int s = -5, t = -5, sf = -5, tf = -5, sc = -5, tc = -5;
        ASSERT_TRUE(b.GetGuideNeighbours(type, face, s, t, sf, tf, sc, tc));
        EXPECT_EQ((std::vector<int>{start.ring, start.face, start.choice, end.ring, end.face, end.choice}),
                  (std::vector<int>{s, sf, sc, t, tf, tc}));
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << ", face " << r.face);
        expect(box, r.type, r.face, r.start, r.end);
        // A collapsed edge hands over to its fall-back; an end without one keeps its edge.
        expect(collapsed(r.start.ring), r.type, r.face, r.startElse.ring >= 0 ? r.startElse : r.start, r.end);
        expect(collapsed(r.end.ring), r.type, r.face, r.start, r.endElse.ring >= 0 ? r.endElse : r.end);
    }
    int s = -5, t = -5, sf = -5, tf = -5, sc = -5, tc = -5;
    EXPECT_FALSE(box.GetGuideNeighbours(0, 0, s, t, sf, tf, sc, tc)) << "no run along a type's outline face";
    EXPECT_FALSE(box.GetGuideNeighbours(3, 2, s, t, sf, tf, sc, tc));
}
