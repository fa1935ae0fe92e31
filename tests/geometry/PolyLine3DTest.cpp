/*
 * Builds short 3D polylines, changes them in place and checks the vertices left: closing, turning,
 * inserting, removing, cleaning, sorting, moving and converting to and from plan lines. Operations
 * that do not apply, such as a bad index, an empty line or a sloping line where a horizontal one
 * is needed, must leave the line as it was. Several rules look at x and y alone while others use z
 * as well, and the tests fix which is which.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"

namespace {

// Leaves the line open; a closed one has to repeat its first point in the list.
VWPolyLine3D Line(std::initializer_list<WorldPt3> points)
{
    VWPolyLine3D p;
    for (const WorldPt3& q : points)
        p.AddVertex(q);
    return p;
}

TEST(PolyLine3D, ClosingOrderAndEquality)
{
    EXPECT_EQ(VWPolyLine3DVertex().point.x, 0);
    VWPolyLine3D square = Line({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    EXPECT_FALSE(square.IsClosed());
    // Closing appends a copy of the first vertex, 4 becoming 5. The second call finds the line
    // closed and must not add another.
    square.Close();
    EXPECT_TRUE(square.IsClosed());
    EXPECT_EQ(square.GetVertexCount(), 5);
    square.Close();
    EXPECT_EQ(square.GetVertexCount(), 5);
    // Equal ends are not enough: two vertices enclose nothing.
    EXPECT_FALSE(Line({{1, 1, 1}, {1, 1, 1}}).IsClosed());

    VWPolyLine3D cw = Line({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Reversing a clockwise line puts its last vertex, x = 1, first. A line that already runs
    // counter-clockwise has to stay equal to the original, as checked next.
    cw.MakeCounterClockwise();
    EXPECT_EQ(cw.GetVertexPoint(0).x, 1);
    const VWPolyLine3D ccw = Line({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    VWPolyLine3D same = ccw;
    same.MakeCounterClockwise();
    EXPECT_TRUE(same == ccw);
    VWPolyLine3D two = Line({{0, 0, 0}, {1, 0, 0}});
    two.MakeCounterClockwise();  // no corner to judge
    EXPECT_EQ(two.GetVertexPoint(1).x, 1);
    EXPECT_TRUE(VWPolyLine3D(ccw, true) != ccw);

    VWPolyLine3D keep = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The first vertex stays and the rest turn round: 0 1 2 becomes 0 2 1.
    keep.ReverseKeepingStart();
    EXPECT_EQ(keep.GetVertexPoint(0).x, 0);
    EXPECT_EQ(keep.GetVertexPoint(1).x, 2);
    VWPolyLine3D empty;
    empty.ReverseKeepingStart();
    // The cast picks the constructor that takes a pointer; a null one gives an empty line.
    EXPECT_EQ(VWPolyLine3D(static_cast<const VWPolyLine3D*>(nullptr), true).GetVertexCount(), 0);
    EXPECT_TRUE(empty.StartsAtLowerLeft());
    EXPECT_FALSE(Line({{1, 1, 0}, {0, 0, 0}}).StartsAtLowerLeft());
    // At the lower left: nothing further left at or below it, nor straight below it.
    EXPECT_TRUE(Line({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}}).StartsAtLowerLeft());
    EXPECT_TRUE(Line({{0, 0, 0}, {-1, 1, 0}, {3, -1, 0}}).StartsAtLowerLeft()) << "left but higher, lower but right";
    EXPECT_FALSE(Line({{0, 0, 0}, {5, 0, 0}, {-1, 0, 0}}).StartsAtLowerLeft()) << "as low and further left";
    EXPECT_FALSE(Line({{0, 0, 0}, {5, 0, 0}, {0, -1, 0}}).StartsAtLowerLeft()) << "straight below";
}

// A corner goes in before the index given, from the first place to after the last; one is taken out
// only at an index the line has. Any other index leaves the line as it was.
TEST(PolyLine3D, CornersGoInAndOutOnlyAtTheLinesPlaces)
{
    // Writes the x of each corner followed by a blank, which is why the expected strings end in
    // one.
    const auto xs = [](const VWPolyLine3D& p) {
        std::string s;
        for (int16_t i = 0; i < p.GetVertexCount(); ++i)
            s += std::to_string(int(p.GetVertexPoint(i).x)) + " ";
        return s;
    };
    // Index 3 is one past the last of three corners: inserting there appends, removing there does
    // nothing. Indexes -1 and 4 change nothing in either case.
    const struct {
        int16_t at;
        const char* inserted;
        const char* removed;
    } cases[] = {
        {-1, "1 2 3 ", "1 2 3 "}, {0, "9 1 2 3 ", "2 3 "}, {1, "1 9 2 3 ", "1 3 "},
        {2, "1 2 9 3 ", "1 2 "},  {3, "1 2 3 9 ", "1 2 3 "}, {4, "1 2 3 ", "1 2 3 "},
    };
    for (const auto& c : cases) {
        VWPolyLine3D in = Line({{1, 0, 0}, {2, 0, 5}, {3, 1, 0}});
        in.InsertVertex(c.at, WorldPt3(9, 9, 9));
        EXPECT_EQ(c.inserted, xs(in)) << "insert at " << c.at;
        VWPolyLine3D out = Line({{1, 0, 0}, {2, 0, 5}, {3, 1, 0}});
        out.RemoveVertex(c.at);
        EXPECT_EQ(c.removed, xs(out)) << "remove at " << c.at;
    }
}

TEST(PolyLine3D, CleanUpIgnoresZForCollinearity)
{
    VWPolyLine3D chain = Line({{0, 0, 0}, {0.009, 0, 0}, {5, 0, 0}, {5, 0.011, 0}, {10, 10, 0}});
    // The limit applies to the squared length. 0.009 squared is 0.000081, below 0.0001, so that
    // edge goes; 0.011 squared is 0.000121, so that one stays. Compared as a plain length, 0.009
    // would have been kept.
    chain.RemoveShortEdges(0.0001);
    EXPECT_EQ(chain.GetVertexCount(), 4);
    VWPolyLine3D closed = Line({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 0, 0}});
    // Last and first vertex count as neighbours too: they coincide, so the closing vertex is
    // removed and the line is open afterwards.
    closed.RemoveShortEdges(0.0001);
    EXPECT_EQ(closed.GetVertexCount(), 3);

    VWPolyLine3D bend = Line({{0, 0, 0}, {5, 0, 3}, {10, 0, 0}, {10, 10, 0}});
    // The second vertex rises to z = 3 but lies on the straight line from (0, 0) to (10, 0) in
    // plan, so it is removed and its height is lost.
    bend.RemoveCollinearVertices(1e-7);
    EXPECT_EQ(bend.GetVertexCount(), 3);
    VWPolyLine3D pair = Line({{0, 0, 0}, {5, 0, 0}});
    // Two vertices are the least a line needs, and cleaning keeps both.
    pair.Clean(false, 0.0001, 1e-7);
    EXPECT_EQ(pair.GetVertexCount(), 2);
}

TEST(PolyLine3D, ExtremesSortingAndGeometry)
{
    const VWPolyLine3D p = Line({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {-1, -1, 0}});
    EXPECT_EQ(p.GetRightmostVertex().y, 5);  // of equal x the later one
    EXPECT_EQ(p.GetLowestVertex().x, -1);
    // Both vertices are equally low and the first is answered, unlike the rightmost search above,
    // which takes the later of equals.
    EXPECT_EQ(Line({{0, 0, 0}, {5, 0, 0}}).GetLowestVertex().x, 0);
    EXPECT_EQ(p.GetLeftmostVertex().x, -1);
    EXPECT_TRUE(Line({{0, 0, 0}, {10, 0, 0}, {5, 8, 0}}).HasVertexAboveRightmost());
    // The rightmost vertex is itself at y = 9, so the one at 8 is not above it.
    EXPECT_FALSE(Line({{0, 0, 0}, {10, 9, 0}, {5, 8, 0}}).HasVertexAboveRightmost());
    EXPECT_FALSE(VWPolyLine3D().HasVertexAboveRightmost());

    VWPolyLine3D sorted = Line({{3, 3, 3}, {1, 1, 1}, {2, 2, 2}});
    sorted.SortAscending();
    EXPECT_EQ(sorted.GetVertexPoint(0).x, 1);
    EXPECT_EQ(sorted.GetVertexPoint(2).x, 3);
    // Sorted along a line in any one axis, the others equal: ascending, the count kept.
    const struct {
        // The last row holds a repeated corner, sums 6 6 5, and must come out as 5 6 6: sorting
        // does not drop duplicates.
        VWPolyLine3D line;
        const char* order;  // x + y + z of each corner
    } runs[] = {
        {Line({{5, 0, 0}, {3, 0, 0}, {9, 0, 0}}), "3 5 9 "},
        {Line({{0, 5, 0}, {0, 3, 0}, {0, 9, 0}}), "3 5 9 "},
        {Line({{0, 0, 5}, {0, 0, 3}, {0, 0, 9}}), "3 5 9 "},
        {Line({{2, 2, 2}, {2, 2, 2}, {1, 2, 2}}), "5 6 6 "},
    };
    for (const auto& r : runs) {
        // The table is const and sorting works in place, so a copy is sorted.
        VWPolyLine3D line = r.line;
        line.SortAscending();
        std::string order;
        for (int16_t i = 0; i < line.GetVertexCount(); ++i) {
            const WorldPt3 p = line.GetVertexPoint(i);
            order += std::to_string(int(p.x + p.y + p.z)) + " ";
        }
        EXPECT_EQ(r.order, order);
    }

    // Length is measured in space: 5 in plan plus 12 straight up.
    EXPECT_EQ(Line({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}).GetLength(), 17);
    EXPECT_EQ(Line({{1, 1, 1}}).GetLength(), 0);

    VWPolyLine3D moved = Line({{1, 2, 3}});
    moved.Transform(TransformMatrix::Translation(10, 0, 0));
    EXPECT_EQ(moved.GetVertexPoint(0).x, 11);
    const TransformMatrix turn = TransformMatrix::RotationZ(90).Then(TransformMatrix::Translation(5, 5, 5));
    VWPolyLine3D round = Line({{1, 2, 3}, {-4, 0, 2}});
    round.Transform(turn);
    // The inverse has to undo a turn and a shift together; the turn rounds, so the result is
    // compared within 1e-12.
    round.InverseTransform(turn);
    EXPECT_NEAR(round.GetVertexPoint(0).y, 2, 1e-12);
    EXPECT_NEAR(round.GetVertexPoint(1).x, -4, 1e-12);

    VWPolyLine3D flat = Line({{0, 0, 7}, {10, 0, 7}});
    // Each end moves outwards by 2 along the line, from 0 and 10 to -2 and 12, at an unchanged
    // height.
    flat.ExtendHorizontalEnds(2);
    EXPECT_EQ(flat.GetVertexPoint(0).x, -2);
    EXPECT_EQ(flat.GetVertexPoint(1).x, 12);
    EXPECT_EQ(flat.GetVertexPoint(1).z, 7);
    VWPolyLine3D tilted = Line({{0, 0, 0}, {10, 0, 7}});
    // The ends are at z = 0 and z = 7, so the line is not horizontal, and neither this call nor
    // the height setting below may touch it.
    tilted.ExtendHorizontalEnds(2);
    EXPECT_EQ(tilted.GetVertexPoint(0).x, 0);
    tilted.SetHeightIfHorizontal(3);
    EXPECT_EQ(tilted.GetVertexPoint(0).z, 0);
    flat.FlattenIfHorizontal();
    EXPECT_EQ(flat.GetVertexPoint(0).z, 0);
}

TEST(PolyLine3D, PlanAndSectionConversions)
{
    VWPolyLine plan;
    plan.AddVertex(WorldPt(3, 4));
    // A plan line becomes an upright section: its y turns into z and the new y is 0, so (3, 4)
    // gives (3, 0, 4).
    const VWPolyLine3D section(plan);
    EXPECT_EQ(section.GetVertexPoint(0).x, 3);
    EXPECT_EQ(section.GetVertexPoint(0).y, 0);
    EXPECT_EQ(section.GetVertexPoint(0).z, 4);
    // Not the inverse of the conversion above: it keeps x and y and drops z. The section point (3,
    // 0, 4) would come back as (3, 0), not (3, 4).
    const VWPolyLine back(Line({{1, 2, 9}}));
    EXPECT_EQ(back.GetVertexPoint(0).y, 2);
    EXPECT_TRUE(ContainsVertex(section, WorldPt3(3, 0, 4)));
    const VWPolyLine3D a = Line({{0, 0, 0}, {1, 0, 0}});
    const VWPolyLine3D b = Line({{1, 0, 0}, {2, 0, 0}});
    // The end of a is the start of b, (1, 0, 0). A list of one line or none has no later line to
    // share with.
    EXPECT_TRUE(FirstSharesVertexWithLater({&a, &b}));
    EXPECT_FALSE(FirstSharesVertexWithLater({&a}));
    EXPECT_FALSE(FirstSharesVertexWithLater({}));
}

} // namespace
