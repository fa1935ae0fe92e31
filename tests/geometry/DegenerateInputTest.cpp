// Empty, one-vertex, repeated, collinear and self-touching input: every operation answers, none fails.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"

namespace {

// The five inputs have 0, 1, 2, 3 and 6 vertices. As the counts differ, the count alone names the
// failing input in a trace.
std::vector<VWPolyLine> DegeneratePolylines()
{
    return {
        VWPolyLine(),
        VWPolyLine(std::vector<WorldPt>{{3, 4}}),
        VWPolyLine(std::vector<WorldPt>{{3, 4}, {3, 4}}),
        VWPolyLine(std::vector<WorldPt>{{0, 0}, {5, 0}, {10, 0}}),
        VWPolyLine(std::vector<WorldPt>{{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}),  // touches itself
    };
}

// Most results are thrown away: the test is that each call returns for each input. Only the few
// answers checked below are fixed.
TEST(DegenerateInput, PolylineOperationsAnswer)
{
    const VWPolyLine square(std::vector<WorldPt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (const VWPolyLine& source : DegeneratePolylines()) {
        SCOPED_TRACE(source.GetVertexCount());
        // The operations change the polyline in place, so it is reset from the source before each
        // group. Without that, a later group would meet whatever the earlier ones left and no
        // longer the degenerate input.
        VWPolyLine p = source;
        p.Clean(false);
        p = source;
        p.StartAtLowerLeft();
        p.StartAtUpperRight();
        p.SortFromLowerLeft();
        p = source;
        p.Offset(1.5);
        p = source;
        p.AddLeadIn(2, 5, true, false);
        p.AddLeadOut(2, 5, 2, 7, true, false);
        p = source;
        p.LeadInArc(2, false, false, false);
        p.LeadOutArcPair(2, false, false, false, false);
        p.StartAtStraightEdgeMiddle();
        p = source;
        // Within this group the calls build on each other: on the one-vertex input, the later ones
        // work on what is left after the first vertex has gone.
        p.RemoveFirstVertex();
        p.TakeLowestVertex();
        p.ExtendEnds(1);
        p.DropToBaseLine();
        (void)source.HasFourCorners();
        (void)source.IsParallelogram();
        (void)source.IsAxisRectangle();
        (void)source.LongestSegment();
        (void)source.LongestSegmentAngle();
        (void)source.HasStraightCornerRun();
        (void)source.VertexCentroid();
        (void)source.BoundsPolyLine();
        (void)source.ContainsPoint(WorldPt(1, 1));
        (void)source.IsInside(square);
        (void)square.Intersects(source);
        VWPolyLineList pieces;
        // The cut runs along x = 5, through the middle vertex of the collinear input and the point
        // where the last input touches itself. Two pieces are expected even from an empty
        // polyline, so callers can index both.
        source.SplitAtPoints(pieces, WorldPt(5, 0), WorldPt(5, 10));
        EXPECT_EQ(pieces.size(), 2u);
        VWPolyLine united;
        square.Unite(united, source);
        VWPolyLineList common;
        VWPolyLine::IntersectInto(common, square, source);
        VWPolyLine3D spatial(source);
        spatial.MakeCounterClockwise();
        spatial.Clean(false, 0.0001, 1e-7);
        (void)spatial.HasVertexAboveRightmost();
    }
    // For an empty polyline the two start questions differ: it counts as starting at the lower
    // left but not at the leftmost point.
    EXPECT_FALSE(VWPolyLine().HasSelfCrossing());
    EXPECT_EQ(VWPolyLine().GetWidth(), 0);
    EXPECT_EQ(VWPolyLine().GetLength(), 0);
    EXPECT_TRUE(VWPolyLine().StartsAtLowerLeft());
    EXPECT_FALSE(VWPolyLine().StartsAtLeftmost());
}

TEST(DegenerateInput, OutlineOperationsAnswer)
{
    // The first outline stays empty, the second gets one edge without length, and the third an
    // open, flat chain from x = 0 to 20.
    std::vector<Extended2DPoly> outlines(3);
    outlines[1].AppendEdge(WorldPt(0, 0), WorldPt(0, 0), 3);
    outlines[2].AppendEdge(WorldPt(0, 0), WorldPt(10, 0), 2);
    outlines[2].AppendEdge(WorldPt(10, 0), WorldPt(20, 0), 2);
    for (Extended2DPoly& o : outlines) {
        SCOPED_TRACE(o.GetVertexCount());
        // Unlike the polylines above, one copy goes through the whole series without a reset, so
        // each step has to cope with what the previous one left.
        Extended2DPoly copy = o;
        copy.Normalize(true);
        copy.SetSize3D(100, 100, 19);
        // Both cuts write into the same part, so the second one meets an outline that is already
        // in use.
        Extended2DPoly part;
        int cutEdge = -1;
        copy.CutAtX(part, 5, 0, true, cutEdge, nullptr, nullptr, true);
        copy.CutAtY(part, 5, 1, true, cutEdge, nullptr, nullptr);
        copy.OffsetSideEdges(kSideBottom, 3);
        Extended2DPoly other(50, 50, 1);
        (void)copy.Merge(other);
        copy.CloseOutline(kSideTop, false);
        (void)copy.IsRectangular();
        (void)copy.HasObliqueCorners();
        (void)copy.GetSlantCosine();
        copy.RemoveShortEdges();
        copy.MirrorHorizontally();
        copy.AssignSideCodesByDirection();
        // The body has twelve edges, 0 to 11, and none may have more than three segments, however
        // poor the outline.
        for (int k = 0; k < 12; ++k)
            EXPECT_LE(copy.ComputeBodyEdge(k).GetSegmentCount(), 3);
        (void)copy.GetBodyEdge1Angle();
        (void)copy.GetBodyWidth();
    }
}

} // namespace
