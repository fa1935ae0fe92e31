#include <gtest/gtest.h>

#include <vector>

#include "geometry/PolyLineGeometry.h"
#include "geometry/VWPolyLine.h"

namespace {

VWPolyLine Poly(std::initializer_list<WorldPt> points) { return VWPolyLine(std::vector<WorldPt>(points)); }

std::vector<std::pair<double, double>> Points(const VWPolyLine& p)
{
    std::vector<std::pair<double, double>> out;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i)
        out.emplace_back(p.GetVertexPoint(i).x, p.GetVertexPoint(i).y);
    return out;
}

using Pts = std::vector<std::pair<double, double>>;

void ExpectPoints(const VWPolyLine& p, const Pts& expected)
{
    const Pts actual = Points(p);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "vertex " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "vertex " << i;
    }
}

TEST(PolyLineModel, VerticesClosingAndSearch)
{
    const VWPolyLineVertex def;
    EXPECT_EQ(def.point.x, 0);
    EXPECT_EQ(def.radius, 0);
    EXPECT_EQ(def.type, 0);
    EXPECT_NE(VWPolyLineVertex(WorldPt(1, 1), 1.0, 3), VWPolyLineVertex(WorldPt(1, 1), 1.0000000001, 3));
    EXPECT_EQ(VWPolyLineVertex(WorldPt(1, 1), 1.0, 3), VWPolyLineVertex(WorldPt(1 + 1e-15, 1), 1.0, 3));

    EXPECT_FALSE(Poly({{1, 1}, {1, 1}}).IsClosed());
    EXPECT_TRUE(Poly({{0, 0}, {5, 0}, {0, 0}}).IsClosed());

    VWPolyLine open;
    open.AppendVertex(WorldPt(0, 0), 3, 2.5);
    open.AddVertex(WorldPt(10, 0));
    open.AddVertex(WorldPt(10, 10));
    open.Close();
    ASSERT_EQ(open.GetVertexCount(), 4);
    EXPECT_EQ(open.GetVertexType(3), 3);
    EXPECT_EQ(open.GetVertexRadius(3), 2.5);
    open.Close();
    EXPECT_EQ(open.GetVertexCount(), 4);

    // Removing the first vertex moves the others one place on and answers the last one.
    VWPolyLine run = Poly({{0, 0}, {10, 0}, {10, 10}});
    const VWPolyLineVertex answered = run.RemoveFirstVertex();
    EXPECT_EQ(WorldPt(10, 10), answered.point);
    ASSERT_EQ(2, run.GetVertexCount());
    EXPECT_EQ(WorldPt(10, 0), run.GetVertexPoint(0));
    EXPECT_EQ(WorldPt(10, 10), run.GetVertexPoint(1));
    EXPECT_EQ(0, VWPolyLine().RemoveFirstVertex().type);

    VWPolyLine empty;
    EXPECT_EQ(empty.RemoveLastVertex().type, 0);
    empty.InsertVertexAtStart(WorldPt(3, 4), 0, 0);
    EXPECT_EQ(empty.GetVertexCount(), 1);

    const VWPolyLine p = Poly({{0, 0}, {10, 0}, {10, 10}});
    int16_t index = 99;
    EXPECT_FALSE(p.FindVertexAt(WorldPt(5, 5), index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(p.FindVertexAt(WorldPt(10, 0.00000001), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(p.FindVertex(WorldPt(10, 0.00000001), index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(p.IndexOfNearestVertex(WorldPt(9, 9)), 2);
    EXPECT_EQ(empty.IndexOfNearestVertex(WorldPt(9, 9)), 0);
    EXPECT_EQ(VWPolyLine().IndexOfNearestVertex(WorldPt(9, 9)), -1);
    EXPECT_TRUE(p.HasSameVertexSet(Poly({{10, 10}, {0, 0}, {10, 0}})));
    EXPECT_FALSE(p.IsSameAs(Poly({{10, 10}, {0, 0}, {10, 0}})));
    EXPECT_EQ(p.SharedVertexIndices(Poly({{10, 10}, {7, 7}})), std::vector<int16_t>{2});
}

TEST(PolyLineModel, CountStaysWithinSixteenBits)
{
    VWPolyLine p;
    for (int i = 0; i < 33000; ++i)
        p.AddVertex(WorldPt(i, 0));
    EXPECT_EQ(p.GetVertexCount(), kMaxPolyLineVertices);
}

TEST(PolyLineCleanup, CleanAndOrientation)
{
    VWPolyLine square = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_EQ(square.Clean(false), 4);
    ExpectPoints(square, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});

    VWPolyLine straight = Poly({{0, 0}, {5, 0}, {10, 0}, {10, 10}});
    straight.Clean(false);
    ExpectPoints(straight, {{10, 10}, {10, 0}, {0, 0}});

    VWPolyLine line = Poly({{0, 0}, {10, 0}, {20, 0}});
    line.Clean(false);
    ExpectPoints(line, {{20, 0}, {0, 0}});

    VWPolyLine near = Poly({{0, 0}, {0, 0.0003}, {10, 10}, {20, 0}, {20, 0.0004}});
    EXPECT_EQ(near.Clean(true), 4);

    VWPolyLine one = Poly({{1, 1}});
    EXPECT_EQ(one.Clean(false), 0);
    VWPolyLine none;
    EXPECT_EQ(none.Clean(false), 0);

    EXPECT_TRUE(Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}}).IsClockwise());
    EXPECT_FALSE(Poly({{10, 0}, {10, 10}, {0, 10}, {0, 0}}).IsClockwise());
    EXPECT_FALSE(Poly({{0, 0}, {0, 10}, {10, 0}}).IsClockwise());
    // The turn at the second corner decides, however small the outline.
    EXPECT_TRUE(Poly({{0, 0}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}}).IsClockwise());
    EXPECT_FALSE(Poly({{0.5, 0}, {0.5, 0.5}, {0, 0.5}, {0, 0}}).IsClockwise());
    EXPECT_TRUE(Poly({{0, 0}, {5, 5}}).IsClockwiseByArea());
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}, {10, 10}}).IsClockwiseByArea());

    // Cleaning keeps the direction of travel of a counter-clockwise outline.
    VWPolyLine ccw = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}});
    ccw.CleanKeepingOrientation(false);
    EXPECT_FALSE(ccw.IsClockwiseByArea());
    EXPECT_EQ(ccw.GetVertexCount(), 4);
}

// The turn by the signed area: counter-clockwise however small its area (a 1 x 1 pocket, a triangle of
// 0.5), clockwise the other way round, and a run without area counts as clockwise.
TEST(PolyLineCleanup, TurnByAreaOfSmallAndLargeOutlines)
{
    const struct {
        const char* label;
        VWPolyLine line;
        bool clockwise;
    } cases[] = {
        {"square 1 x 1 counter-clockwise", Poly({{5, 5}, {6, 5}, {6, 6}, {5, 6}}), false},
        {"square 1 x 1 clockwise", Poly({{5, 5}, {5, 6}, {6, 6}, {6, 5}}), true},
        {"triangle of 0.5 counter-clockwise", Poly({{0, 0}, {1, 0}, {0, 1}}), false},
        {"triangle of 0.5 clockwise", Poly({{0, 0}, {0, 1}, {1, 0}}), true},
        {"L counter-clockwise", Poly({{0, 0}, {600, 0}, {600, 100}, {100, 100}, {100, 500}, {0, 500}}), false},
        {"on one line", Poly({{0, 0}, {5, 0}, {10, 0}}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clockwise, c.line.IsClockwiseByArea()) << c.label;
}

TEST(PolyLineCleanup, StartVertexExtentsAndShapes)
{
    VWPolyLine closed = Poly({{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}});
    closed.StartAtLowerLeft();
    ExpectPoints(closed, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_TRUE(VWPolyLine().StartsAtLowerLeft());

    EXPECT_EQ(Poly({{5, 0}, {5, 1}}).IndexOfMaxX(), 1);
    EXPECT_EQ(Poly({{0, 5}, {1, 5}}).IndexOfMaxY(), 0);
    EXPECT_EQ(VWPolyLine().GetWidth(), 0);
    EXPECT_EQ(Poly({{2, 3}, {7, -1}}).GetHeight(), 4);
    // Moved to the origin: the lowest x and the lowest y (of different corners) become 0, the shape stays.
    VWPolyLine moved = Poly({{30, 2}, {40, -5}, {55, 8}});
    moved.MoveToOrigin();
    ExpectPoints(moved, {{0, 7}, {10, 0}, {25, 13}});

    const VWPolyLine square = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    VWPolyLine reversed = square;
    reversed.Reverse();
    EXPECT_TRUE(square.IsAxisRectangle());
    EXPECT_TRUE(reversed.IsAxisRectangle());
    const VWPolyLine rhombus = Poly({{0, 0}, {3, 4}, {8, 4}, {5, 0}});
    EXPECT_FALSE(rhombus.IsAxisRectangle());
    EXPECT_TRUE(rhombus.IsParallelogram());
    EXPECT_FALSE(Poly({{0, 0}, {3, 4}, {9, 4}, {5, 0}}).IsParallelogram());
    EXPECT_TRUE(Poly({{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}).HasFourCorners());

    VWPolyLine resized = square;
    resized.ResizeAxisRectangle(20, 30);
    ExpectPoints(resized, {{0, 0}, {0, 20}, {30, 20}, {30, 0}});

    EXPECT_DOUBLE_EQ(Poly({{0, 0}, {10, 0}, {10, 3}}).LongestSegmentAngle(), 180);
    EXPECT_DOUBLE_EQ(Poly({{0, 0}, {10, 0}, {10, 3}}).LastSegmentAngle(), -90);
    ExpectPoints(Poly({{0, 0}, {10, 0}, {10, 3}}).LongestSegment(), {{0, 0}, {10, 0}});
    // The segments run between the line's own corners: a corner taken off is no end of one, and of
    // segments alike the first is the longest.
    VWPolyLine shortened = Poly({{0, 0}, {10, 0}, {10, 3}, {500, 3}});
    shortened.RemoveLastVertex();
    ExpectPoints(shortened.LongestSegment(), {{0, 0}, {10, 0}});
    EXPECT_DOUBLE_EQ(180, shortened.LongestSegmentAngle());
    ExpectPoints(Poly({{0, 0}, {0, 8}, {8, 8}, {8, 20}}).LongestSegment(), {{8, 8}, {8, 20}});
    EXPECT_DOUBLE_EQ(-90, Poly({{0, 0}, {0, 8}, {8, 8}, {8, 20}}).LongestSegmentAngle());
    ExpectPoints(Poly({{0, 0}, {5, 0}, {5, 5}, {10, 5}}).LongestSegment(), {{0, 0}, {5, 0}});
    // Three straight corners in a row, running on or doubling back; a line of one or two corners is straight.
    const struct {
        std::vector<WorldPt> points;
        bool straight;
    } runs[] = {
        {{{0, 0}, {5, 0}, {10, 0}, {10, 3}}, true}, {{{0, 0}, {5, 0}, {5, 5}}, false},
        {{{0, 0}, {5, 5}, {5, 0}, {0, 0}, {-5, 0}}, true}, {{{0, 0}, {10, 0}, {4, 0}}, true},
        {{{0, 0}, {5, 0}}, true}, {{{3, 3}}, true}, {{}, false},
    };
    for (const auto& r : runs)
        EXPECT_EQ(r.straight, VWPolyLine(r.points).HasStraightCornerRun()) << r.points.size() << " corners";

    VWPolyLine arcs;
    for (int i = 0; i < 3; ++i)
        arcs.AppendVertex(WorldPt(i, i * i), 3, 0);
    arcs.RotateUntilNotTwoArcs();
    ExpectPoints(arcs, {{0, 0}, {1, 1}, {2, 4}});

    VWPolyLine ext = Poly({{0, 0}, {10, 0}, {10, 10}});
    ext.ExtendEnds(2);
    ExpectPoints(ext, {{-2, 0}, {10, 0}, {10, 12}});

    // Turned about a centre, or started one vertex back: the arcs become corners.
    VWPolyLine rotated;
    rotated.AppendVertex(WorldPt(11, 2), 4, 3);
    rotated.AppendVertex(WorldPt(10, 5), 2, 4);
    VWPolyLine backward = rotated;
    rotated.RotateAbout(90, WorldPt(10, 2));
    ExpectPoints(rotated, {{10, 3}, {7, 2}});
    backward.RotateBackwardPoints();
    ExpectPoints(backward, {{10, 5}, {11, 2}});
    for (const VWPolyLine* p : {&rotated, &backward})
        for (int16_t i = 0; i < 2; ++i) {
            EXPECT_EQ(0, p->GetVertexType(i)) << i;
            EXPECT_EQ(0, p->GetVertexRadius(i)) << i;
        }
    EXPECT_EQ(Poly({{0, 0}, {4, 0}, {4, 3}}).GetLength(), 7);
    const WorldRect bounds = Poly({{1, 2}, {5, -3}}).BoundsRect();
    EXPECT_EQ(bounds.top, 2);
    EXPECT_EQ(bounds.left, 1);
    EXPECT_EQ(bounds.bottom, -3);
    EXPECT_EQ(bounds.right, 5);
}

TEST(PolyLineCleanup, AlignWithOutlineFollowsTheOutlineDirection)
{
    const VWPolyLine outline = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    VWPolyLine along = Poly({{0, 10}, {0, 0}});  // runs against the outline's edge (0,0)-(0,10)
    EXPECT_FALSE(along.AlignWithOutline(outline));
    ExpectPoints(along, {{0, 0}, {0, 10}});
    VWPolyLine inner = Poly({{10, 2}, {10, 8}});  // on the edge (10,10)-(10,0), wrong way
    EXPECT_FALSE(inner.AlignWithOutline(outline));
    ExpectPoints(inner, {{10, 8}, {10, 2}});
    EXPECT_TRUE(inner.AlignWithOutline(outline));
}

TEST(PolyLineOffset, SquaresGrowAndShrink)
{
    VWPolyLine ccw = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ccw.Offset(1);
    ExpectPoints(ccw, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});

    VWPolyLine closed = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    closed.Offset(1);
    ExpectPoints(closed, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}});

    VWPolyLine mid = Poly({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    mid.Offset(1);
    ExpectPoints(mid, {{-1, -1}, {5, -1}, {11, -1}, {11, 11}, {-1, 11}});

    VWPolyLine cw = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    cw.Offset(1);
    ExpectPoints(cw, {{1, 1}, {1, 9}, {9, 9}, {9, 1}});

    // An inset widens a notch; the corner next to it collapses onto the notch's corner.
    VWPolyLine notch = Poly({{0, 0}, {0, 10}, {4, 10}, {4, 9}, {6, 9}, {6, 10}, {20, 10}, {20, 0}});
    notch.Offset(2);
    ExpectPoints(notch, {{2, 2}, {2, 8}, {2, 8}, {2, 7}, {8, 7}, {8, 8}, {18, 8}, {18, 2}});

    VWPolyLine empty;
    empty.Offset(3);
    EXPECT_EQ(empty.GetVertexCount(), 0);
    VWPolyLine single = Poly({{2, 2}});
    single.Offset(3);
    EXPECT_EQ(single.GetVertexCount(), 1);
    VWPolyLine collinear = Poly({{0, 0}, {5, 0}, {10, 0}});
    collinear.Offset(1);  // degenerate: must not crash
    EXPECT_LE(collinear.GetVertexCount(), 3);
}

TEST(PolyLineSplit, SquareCutAcrossTheMiddle)
{
    const VWPolyLine square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    VWPolyLineList pieces;
    square.SplitAtPoints(pieces, WorldPt(5, 0), WorldPt(5, 10));
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPoints(*pieces[0], {{0, 0}, {0, 10}, {5, 10}, {5, 0}});
    ExpectPoints(*pieces[1], {{5, 10}, {10, 10}, {10, 0}, {5, 0}});

    VWPolyLineList missed;
    square.SplitAtPoints(missed, WorldPt(50, 50), WorldPt(60, 60));
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0]->GetVertexCount(), 4);

    VWPolyLineList none;
    VWPolyLine().SplitAtPoints(none, WorldPt(0, 0), WorldPt(1, 1));
    EXPECT_EQ(none.size(), 2u);
}

TEST(PolyLineOutline, CrossingsAndContainment)
{
    EXPECT_TRUE(Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).HasSelfCrossing());
    EXPECT_FALSE(Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}}).HasSelfCrossing());
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}, {0, 10}}).HasSelfCrossing());
    // A corner that touches an edge it is not joined to, or another corner, makes no simple outline.
    EXPECT_TRUE(Poly({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}).HasSelfCrossing());
    EXPECT_TRUE(Poly({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 14}, {0, 14}, {0, 10}, {5, 10}}).HasSelfCrossing());
    // A pentagram crosses itself at edges that are two apart as well as three apart.
    EXPECT_TRUE(Poly({{0, 10}, {6, -8}, {-9, 3}, {9, 3}, {-6, -8}}).HasSelfCrossing());
    // An edge folding back across a non-adjacent edge of a pentagon.
    EXPECT_TRUE(Poly({{0, 0}, {10, 0}, {10, 10}, {5, -5}, {0, 10}}).HasSelfCrossing());
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}}).HasSelfCrossing());
    // A decagon whose only crossing is between edges 1 and 4.
    EXPECT_TRUE(Poly({{10, 0}, {8.09, 5.878}, {-11.7, 3.7}, {-3.09, 9.511}, {-8.09, 5.878}, {-10, 0},
                      {-8.09, -5.878}, {-3.09, -9.511}, {3.09, -9.511}, {8.09, -5.878}})
                    .HasSelfCrossing());

    const VWPolyLine square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(square.ContainsPointByCrossings(WorldPt(5, 5)));
    EXPECT_FALSE(square.ContainsPointByCrossings(WorldPt(15, 5)));
    EXPECT_FALSE(square.ContainsPoint(WorldPt(10, 5)));
    EXPECT_TRUE(square.ContainsPointOrOnOutline(WorldPt(10, 5)));
    EXPECT_TRUE(square.IsPointOnOutline(WorldPt(0, 5)));
    // The first segment holds the points within the tolerance of it; a polyline of one vertex has none.
    EXPECT_TRUE(Poly({{0, 0}, {10, 0}}).IsPointOnSegment(WorldPt(5, 1e-8), 1e-7));
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}}).IsPointOnSegment(WorldPt(5, 1e-6), 1e-7));
    EXPECT_FALSE(Poly({{5, 0}}).IsPointOnSegment(WorldPt(5, 0), 1e-7));
    EXPECT_FALSE(VWPolyLine().IsPointOnSegment(WorldPt(0, 0), 1));
    EXPECT_TRUE(Poly({{1, 1}, {2, 2}, {2, 1}}).IsInside(square));
    EXPECT_FALSE(Poly({{1, 1}, {12, 2}, {2, 1}}).IsInside(square));
    // Meeting no edge is not enough: apart, or around the other.
    EXPECT_FALSE(Poly({{20, 20}, {30, 20}, {25, 30}}).IsInside(square));
    EXPECT_FALSE(square.IsInside(Poly({{1, 1}, {2, 2}, {2, 1}})));
    EXPECT_TRUE(Poly({{5, 5}, {15, 5}, {15, 6}}).Intersects(square));
    // The other outline closes from its last corner to its first, never past its last: a line across that
    // edge alone meets it, one inside meets nothing.
    VWPolyLine shortened = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, 100}});
    shortened.RemoveLastVertex();
    EXPECT_TRUE(Poly({{5, -5}, {5, 5}}).Intersects(shortened));
    EXPECT_FALSE(Poly({{5, 2}, {5, 5}}).Intersects(shortened));
    // A segment holds another only when both have their two ends.
    EXPECT_TRUE(SegmentContains(Poly({{0, 0}, {10, 0}}), Poly({{2, 0}, {5, 0}})));
    EXPECT_FALSE(SegmentContains(Poly({{0, 0}, {10, 0}}), Poly({{2, 0}, {12, 0}})));
    VWPolyLine point = Poly({{2, 0}, {5, 0}});
    point.RemoveLastVertex();
    EXPECT_FALSE(SegmentContains(Poly({{0, 0}, {10, 0}}), point));
    VWPolyLine end = Poly({{0, 0}, {10, 0}});
    end.RemoveLastVertex();
    EXPECT_FALSE(SegmentContains(end, Poly({{2, 0}, {5, 0}})));
    EXPECT_EQ(square.DirectionAtVertex(WorldPt(3, 3), WorldPt(1, 0)), -1);
    EXPECT_EQ(square.DirectionAtVertex(WorldPt(10, 0), WorldPt(10, 10)), 1);
    EXPECT_EQ(square.DirectionAtVertex(WorldPt(10, 0), WorldPt(-10, -10)), 2);
    // The direction from a corner's previous neighbour to its next, wherever the outline lies; the first
    // and last corners take their neighbours round the ring.
    const VWPolyLine away = Poly({{100, 200}, {110, 200}, {110, 210}, {100, 210}});
    EXPECT_EQ(1, away.DirectionAtVertex(WorldPt(110, 200), WorldPt(10, 10)));
    EXPECT_EQ(2, away.DirectionAtVertex(WorldPt(110, 200), WorldPt(-10, -10)));
    EXPECT_EQ(1, away.DirectionAtVertex(WorldPt(100, 200), WorldPt(10, -10)));
    EXPECT_EQ(1, away.DirectionAtVertex(WorldPt(100, 210), WorldPt(-10, -10)));
    EXPECT_EQ(-1, away.DirectionAtVertex(WorldPt(110, 200), WorldPt(10, 0)));

    std::vector<WorldPt> hits;
    EXPECT_TRUE(square.IntersectLine(WorldPt(5, -5), WorldPt(5, 15), hits));
    EXPECT_EQ(hits.size(), 2u);
    hits.clear();
    EXPECT_TRUE(square.IntersectLine(WorldPt(-5, 5), WorldPt(15, 5), hits));
    EXPECT_EQ(hits.size(), 1u);  // the closing edge is not included
    EXPECT_TRUE(Poly({{0, 0}, {10, 0}}).PointsOnSameSide(WorldPt(1, 1), WorldPt(5, 3)));
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}}).PointsOnSameSide(WorldPt(1, 1), WorldPt(5, -1)));
    // A line off the origin: the side is that of the line, not of the axis through the origin.
    EXPECT_FALSE(Poly({{0, 10}, {10, 10}}).PointsOnSameSide(WorldPt(-20, 0), WorldPt(0, 20)));
    EXPECT_TRUE(Poly({{0, 10}, {10, 10}}).PointsOnSameSide(WorldPt(-20, 0), WorldPt(30, 5)));
}

TEST(PolyLineOutline, UniteIntersectAndMerge)
{
    const VWPolyLine a = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const VWPolyLine b = Poly({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    VWPolyLine united;
    a.Unite(united, b);
    EXPECT_EQ(united.GetVertexCount(), 8);
    EXPECT_TRUE(united.HasVertexAt(WorldPt(15, 15)));
    EXPECT_TRUE(united.HasVertexAt(WorldPt(10, 5)));

    VWPolyLineList parts;
    VWPolyLine::IntersectInto(parts, a, b);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(parts[0]->HasSameVertexSet(Poly({{5, 5}, {10, 5}, {10, 10}, {5, 10}})));

    VWPolyLine fromDegenerate;
    a.Unite(fromDegenerate, Poly({{1, 1}}));
    EXPECT_EQ(fromDegenerate.GetVertexCount(), 0);

    // Two touching rectangles merge into one outline of their vertices.
    const VWPolyLine left = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const VWPolyLine right = Poly({{10, 0}, {10, 10}, {20, 10}, {20, 0}});
    VWPolyLine merged;
    VWPolyLine::MergePolyLines(merged, {&left, &right});
    EXPECT_TRUE(merged.HasVertexAt(WorldPt(20, 10)));
    EXPECT_TRUE(merged.HasVertexAt(WorldPt(0, 0)));
}

TEST(PolyLineLeads, LeadInAndLeadOutKinds)
{
    VWPolyLine straight = Poly({{0, 0}, {10, 0}});
    straight.AddLeadIn(3, 2, false, false);
    ExpectPoints(straight, {{-3, 0}, {0, 0}, {10, 0}});

    VWPolyLine pair = Poly({{0, 0}, {10, 0}});
    pair.AddLeadIn(2, 5, false, false);
    ExpectPoints(pair, {{0, -2}, {-1, -2}, {-1, -1}, {-1, 0}, {0, 0}, {10, 0}});
    EXPECT_EQ(pair.GetVertexType(1), 3);
    EXPECT_EQ(pair.GetVertexType(2), 0);
    EXPECT_EQ(pair.GetVertexType(3), 3);
    VWPolyLine mirrored = Poly({{0, 0}, {10, 0}});
    mirrored.AddLeadIn(2, 4, false, false);
    EXPECT_NEAR(mirrored.GetVertexPoint(0).y, 2, 1e-12);

    VWPolyLine arc = Poly({{0, 0}, {10, 0}});
    arc.AddLeadIn(2, 7, false, false);
    ExpectPoints(arc, {{-2, -2}, {-2, 0}, {0, 0}, {10, 0}});
    EXPECT_EQ(arc.GetVertexType(0), 0);
    EXPECT_EQ(arc.GetVertexType(1), 3);
    // The lead-ins' vertices carry no radius (nor the start a closed contour comes back to): an arc vertex
    // takes the arc through its neighbours, a corner has none, and the drawn contour stores what it is given.
    VWPolyLine closedArc = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    closedArc.AddLeadIn(2, 7, true, false);
    for (const VWPolyLine* lead : {&straight, &pair, &mirrored, &arc, &closedArc})
        for (int16_t i = 0; i < lead->GetVertexCount(); ++i)
            EXPECT_EQ(lead->GetVertexRadius(i), 0) << "vertex " << i;

    VWPolyLine out = Poly({{0, 0}, {10, 0}});
    out.AddLeadOut(0, 0, 2, 2, false, false);
    ExpectPoints(out, {{0, 0}, {10, 0}, {12, 0}});

    // Out of a closed contour, back to its start first; no vertex of a lead-out carries a radius either.
    for (int16_t kind : {int16_t{2}, int16_t{4}, int16_t{5}, int16_t{6}, int16_t{7}}) {
        VWPolyLine leadOut = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        leadOut.AddLeadOut(0, 0, 2, kind, true, true);
        ASSERT_GT(leadOut.GetVertexCount(), 5) << "kind " << kind;
        EXPECT_TRUE(leadOut.GetVertexPoint(4) == WorldPt(0, 0)) << "kind " << kind;
        for (int16_t i = 0; i < leadOut.GetVertexCount(); ++i)
            EXPECT_EQ(leadOut.GetVertexRadius(i), 0) << "kind " << kind << ", vertex " << i;
    }

    // After a lead-in the tool leaves a closed contour from where it ends; a lead-in of no length is none,
    // whatever its kind, and the tool goes back to the start first.
    const struct {
        double leadIn;
        int16_t leadInKind;
        Pts points;
    } after[] = {
        {0, 2, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, -2}}},
        {0.5, 2, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}, {-2, 10}}},
        {3, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, -2}}},
    };
    for (const auto& c : after) {
        VWPolyLine leadOut = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        leadOut.AddLeadOut(c.leadIn, c.leadInKind, 2, 2, true, false);
        SCOPED_TRACE(testing::Message() << "lead-in " << c.leadIn << " of kind " << c.leadInKind);
        ExpectPoints(leadOut, c.points);
    }

    VWPolyLine closed = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    closed.AddLeadOut(0, 0, 5, 1, true, false);
    EXPECT_EQ(closed.GetVertexCount(), 4);
    for (int16_t kind : {int16_t{0}, int16_t{8}}) {
        VWPolyLine same = Poly({{0, 0}, {10, 0}});
        same.AddLeadIn(3, kind, false, false);
        same.AddLeadIn(0, 2, false, false);
        EXPECT_EQ(same.GetVertexCount(), 2);
    }
    VWPolyLine lone = Poly({{1, 1}});
    lone.AddLeadIn(3, 2, false, false);  // too short to have a direction
    EXPECT_EQ(lone.GetVertexCount(), 1);

    EXPECT_TRUE(VWPolyLine::NeedsEndMarker(5.0, 6, 0, true));
    EXPECT_FALSE(VWPolyLine::NeedsEndMarker(5.0, 6, 2, true));
    EXPECT_FALSE(VWPolyLine::NeedsEndMarker(5.0, 6, 0, false));

    VWPolyLine middle = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    middle.StartAtStraightEdgeMiddle();
    ExpectPoints(middle, {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    // No two corners follow each other: after a full turn the order is back, and the contour starts in
    // the middle of its first edge all the same.
    VWPolyLine rounded = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    rounded.SetVertexType(0, 3);
    rounded.SetVertexType(2, 3);
    rounded.StartAtStraightEdgeMiddle();
    ExpectPoints(rounded, {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});

    // Along the edge on a closed contour: enter on the contour's own edge, end back at the start.
    VWPolyLine along = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    along.AddLeadIn(2, 1, true, false);
    ExpectPoints(along, {{3, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}});
}

} // namespace
