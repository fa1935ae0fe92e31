/*
 * Checks how the four edge lines around face 4 of a box body become one closed, flat outline with
 * a side code on each edge. Board() makes the plain body, the tests swap in bent edge lines built
 * by Chain(), and ExpectOutline() compares the result edge by edge. The last test also watches the
 * shared logger, which has to be absent until an outline grows too long.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SingletonsFixture.h"
#include "bodies/BoxBody.h"
#include "core/files/LWLogger.h"
#include "geometry/Extended2DPoly.h"

namespace {

// An edge through the points, one segment per step.
EdgeLine3D Chain(std::initializer_list<WorldPt3> points)
{
    // Needs at least two points, since the first two are read unchecked to make the first segment;
    // n points give n - 1 segments.
    const WorldPt3* p = points.begin();
    EdgeLine3D e(p[0], p[1]);
    for (size_t i = 2; i < points.size(); ++i)
        e.AppendSegment(Segment3D(p[i - 1], p[i]), false);
    return e;
}

// Face 4 of a 100 x 50 board: edges 2 (x 0), 0 (y 50), 3 (x 100), 1 (y 0), all from the smaller end.
BoxBody Board()
{
    // Edges 3 and 1 are stored against the direction of the ring, so the outline has to reverse
    // them.
    BoxBody b;
    b.SetEdgeLine2(Chain({WorldPt3(0, 0, 0), WorldPt3(0, 50, 0)}));
    b.SetEdgeLine0(Chain({WorldPt3(0, 50, 0), WorldPt3(100, 50, 0)}));
    b.SetEdgeLine3(Chain({WorldPt3(100, 0, 0), WorldPt3(100, 50, 0)}));
    b.SetEdgeLine1(Chain({WorldPt3(0, 0, 0), WorldPt3(100, 0, 0)}));
    return b;
}

struct Edge {
    double x0, y0, x1, y1;
    int code;
};

void ExpectOutline(const Extended2DPoly& outline, const std::vector<Edge>& edges)
{
    // A wrong count ends this helper before the loop can ask for edges that are not there.
    ASSERT_EQ(outline.GetVertexCount(), int(edges.size()));
    for (size_t i = 0; i < edges.size(); ++i) {
        const int k = int(i);
        EXPECT_EQ(outline.GetStartPoint(k), WorldPt(edges[i].x0, edges[i].y0)) << i;
        EXPECT_EQ(outline.GetEndPoint(k), WorldPt(edges[i].x1, edges[i].y1)) << i;
        EXPECT_EQ(outline.GetSideCode(k), edges[i].code) << i;
        // A closed chain: each edge starts where the one before ends.
        EXPECT_EQ(outline.GetStartPoint(k), outline.GetEndPoint((k + int(edges.size()) - 1) % int(edges.size())));
    }
}

class BoxBodyOutlineTest : public SingletonsFixture {};

TEST_F(BoxBodyOutlineTest, FaceFourRunsOnceAroundWithTheFaceCodes)
{
    // The caller owns the outline, and it must outlive the temporary board, which is gone after
    // this statement.
    const std::unique_ptr<Extended2DPoly> outline(Board().CreateOutline());
    ExpectOutline(*outline, {{0, 0, 0, 50, 3}, {0, 50, 100, 50, 1}, {100, 50, 100, 0, 4}, {100, 0, 0, 0, 2}});
}

TEST_F(BoxBodyOutlineTest, EverySegmentGivesAnEdgeInRingOrder)
{
    BoxBody b = Board();
    b.SetEdgeLine0(Chain({WorldPt3(0, 50, 0), WorldPt3(30, 60, 0), WorldPt3(70, 60, 0), WorldPt3(100, 50, 0)}));
    // The middle point has z = 7 to show that height does not reach the outline. With three
    // segments on edge 0 the ring has 1 + 3 + 2 + 1 = 7 edges.
    b.SetEdgeLine3(Chain({WorldPt3(100, 0, 0), WorldPt3(110, 20, 7), WorldPt3(100, 50, 0)}));
    const std::unique_ptr<Extended2DPoly> outline(b.CreateOutline());
    // Edge 3's segments come last to first, each reversed; z is dropped.
    ExpectOutline(*outline, {{0, 0, 0, 50, 3},
                             {0, 50, 30, 60, 1},
                             {30, 60, 70, 60, 1},
                             {70, 60, 100, 50, 1},
                             {100, 50, 110, 20, 4},
                             {110, 20, 100, 0, 4},
                             {100, 0, 0, 0, 2}});
}

TEST_F(BoxBodyOutlineTest, MoreThanEightSegmentsGiveAnEmptyOutlineAndALogLine)
{
    BoxBody b = Board();
    b.SetEdgeLine0(Chain({WorldPt3(0, 50, 0), WorldPt3(30, 60, 0), WorldPt3(70, 60, 0), WorldPt3(100, 50, 0)}));
    // 1 + 3 + 1 + 3 = 8 edges, exactly the most an outline takes.
    b.SetEdgeLine1(Chain({WorldPt3(0, 0, 0), WorldPt3(30, -10, 0), WorldPt3(70, -10, 0), WorldPt3(100, 0, 0)}));
    const std::unique_ptr<Extended2DPoly> eight(b.CreateOutline());
    EXPECT_EQ(eight->GetVertexCount(), 8);
    // Has to be asked before the ninth segment is added, because that case creates the logger.
    EXPECT_FALSE(LWLogger::HasInstance()) << "nothing to note";

    b.SetEdgeLine3(Chain({WorldPt3(100, 0, 0), WorldPt3(110, 20, 0), WorldPt3(100, 50, 0)}));
    const std::unique_ptr<Extended2DPoly> nine(b.CreateOutline());
    // The outline is not cut off at eight edges: the caller still gets an object, but with no
    // edges in it.
    EXPECT_EQ(nine->GetVertexCount(), 0);
    ASSERT_TRUE(LWLogger::HasInstance());
    EXPECT_EQ(LWLogger::Instance().CountEntries(), 1);
}

}  // namespace
