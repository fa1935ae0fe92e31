#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "geometry/LWUnitEdges.h"

namespace {

using Points = std::vector<WorldPt3>;

VWPolyLine3D* Line(const Points& points)
{
    auto* p = new VWPolyLine3D;
    for (const WorldPt3& q : points)
        p->AddVertex(q);
    return p;
}

Points PointsOf(const VWPolyLine3D& p)
{
    Points out;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i)
        out.push_back(p.GetVertexPoint(i));
    return out;
}

void Fill(LWUnitEdges& list, const std::vector<Points>& polylines)
{
    for (const Points& p : polylines)
        list.Append(Line(p));
}

std::vector<Points> Contents(const LWUnitEdges& list)
{
    std::vector<Points> out;
    for (int16_t i = 0; i < list.GetCount(); ++i)
        out.push_back(PointsOf(*list.GetAt(i)));
    return out;
}

// Corner points come from line intersections: equal within 1e-9.
::testing::AssertionResult Near(const std::vector<Points>& actual, const std::vector<Points>& expected)
{
    auto near = [](const WorldPt3& p, const WorldPt3& q) {
        return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9 && std::abs(p.z - q.z) < 1e-9;
    };
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i) {
        same = actual[i].size() == expected[i].size();
        for (size_t k = 0; same && k < actual[i].size(); ++k)
            same = near(actual[i][k], expected[i][k]);
    }
    if (same)
        return ::testing::AssertionSuccess();
    std::string text;
    for (const Points& p : actual) {
        text += "[";
        for (const WorldPt3& q : p)
            text += " (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ")";
        text += " ] ";
    }
    return ::testing::AssertionFailure() << "got " << text;
}

TEST(UnitEdges, ChainJoinsBridgesAndReversesLikeTheWorktopExpects)
{
    struct Case {
        const char* what;
        std::vector<Points> edges;
        Points chain;
    };
    const Case cases[] = {
        {"joint stored twice", {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"straight bridge to a far edge", {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"integer parts of the start agree", {{{0, 0, 0}, {1, 0, 0}}, {{1.4, 0.3, 0}, {2, 0, 0}}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"integer parts of the end agree", {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1.4, 0.3, 0}}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"second edge starts at the first's start", {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}},
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"second edge ends at the first's start", {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 0, 0}}},
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"ends within 1e-7 touch", {{{0, 0, 0}, {1, 0, 0}}, {{1 + 5e-8, 0, 0}, {1, 1, 0}}},
         {{0, 0, 0}, {1, 0, 0}, {1 + 5e-8, 0, 0}, {1, 1, 0}}},
        {"empty polylines are skipped", {{}, {{0, 0, 0}, {1, 0, 0}}, {}, {{3, 0, 0}, {4, 0, 0}}, {}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        {"only empty polylines", {{}, {}}, {}},
    };
    for (const Case& c : cases) {
        LWUnitEdges list;
        Fill(list, c.edges);
        EXPECT_EQ(PointsOf(list.Chain()), c.chain) << c.what;
    }
}

TEST(UnitEdges, ChainReversesTheMatchedEdgeOfTheListInPlace)
{
    LWUnitEdges list;
    Fill(list, {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1.4, 0.3, 0}}, {{0, 1, 0}, {0, 0, 0}}});
    list.Chain();
    EXPECT_EQ(PointsOf(*list.GetAt(1)), (Points{{1.4, 0.3, 0}, {2, 0, 0}}));
    EXPECT_EQ(PointsOf(*list.GetAt(2)), (Points{{0, 0, 0}, {0, 1, 0}}));
}

TEST(UnitEdges, StrictChainSkipsWhatTheToleratingChainBridges)
{
    LWUnitEdges list;
    Fill(list, {{{0, 0, 0}, {1, 0, 0}}, {{5, 5, 0}, {6, 6, 0}}, {{1, 0, 0}, {1, 1, 0}}});
    ASSERT_TRUE(list.IsConnected());
    EXPECT_EQ(PointsOf(list.ChainStrict()), (Points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(Contents(list)[1], (Points{{5, 5, 0}, {6, 6, 0}}));
    const Points closed = PointsOf(list.ChainStrictClosed());
    EXPECT_EQ(closed.back(), (WorldPt3{0, 0, 0}));
    EXPECT_EQ(PointsOf(list.Chain()), (Points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 5, 0}, {5, 5, 0}, {6, 6, 0},
                                              {6, 6, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}));

    // Nothing later touches the first polyline: the strict chain is the first one alone.
    LWUnitEdges apart;
    Fill(apart, {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 1}, {2, 0, 1}}});
    EXPECT_FALSE(apart.IsConnected());
    EXPECT_EQ(PointsOf(apart.ChainStrict()), (Points{{0, 0, 0}, {1, 0, 0}}));
}

TEST(UnitEdges, ReplacingOperationsLeaveOnePolyline)
{
    LWUnitEdges list;
    Fill(list, {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}});
    list.ReplaceByReversedChain();
    EXPECT_EQ(Contents(list), (std::vector<Points>{{{1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}}));

    LWUnitEdges other;
    Fill(other, {{{7, 7, 0}, {0, 0, 0}}});
    list.KeepLastAlignedTo(other);  // its last vertex (0,0,0) is the other's last: reversed
    EXPECT_EQ(Contents(list), (std::vector<Points>{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}}));

    LWUnitEdges two;
    Fill(two, {{{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {4, 0, 0}}});
    two.KeepFirstReversed();
    EXPECT_EQ(Contents(two), (std::vector<Points>{{{1, 0, 0}, {0, 0, 0}}}));
}

TEST(UnitEdges, EmptyListsAnswerNeutralValues)
{
    LWUnitEdges empty, other;
    empty.DeleteAll();
    EXPECT_EQ(empty.GetAt(0), nullptr);
    EXPECT_EQ(empty.GetAt(-1), nullptr);
    EXPECT_EQ(empty.Chain().GetVertexCount(), 0);
    EXPECT_EQ(empty.ChainStrict().GetVertexCount(), 0);
    EXPECT_FALSE(empty.IsConnected());
    EXPECT_EQ(empty.CreateLastEdgePolygon(other), nullptr);
    EXPECT_EQ(empty.CreateFirstEdgeReversedPolygon(), nullptr);
    empty.KeepFirstReversed();
    empty.KeepLastAlignedTo(other);
    EXPECT_EQ(empty.GetCount(), 0);

    LWUnitEdges a, b, c, d;
    UnitEdgeSet set(&a, &b, &c, &d);
    EXPECT_EQ(set.FindReferenceIndex(), 0);
    EXPECT_FALSE(set.BridgeGaps(a, b, c, d));
    EXPECT_TRUE(set.AllHorizontal());
    UnitEdgeOrder(&a, &b, &c, &d).SortByNearest(0);
    EXPECT_EQ(a.GetCount() + b.GetCount() + c.GetCount() + d.GetCount(), 0);

    // Lists of different lengths: nothing is read past the shorter one.
    Fill(b, {{{0, 0, 0}, {0, 1, 0}}, {{5, 0, 0}, {5, 1, 0}}, {{9, 0, 0}, {9, 1, 0}}});
    Fill(a, {{{1, 0, 0}, {1, 1, 0}}});
    EXPECT_FALSE(set.BridgeGaps(a, b, c, d));
    UnitEdgeOrder(&a, &b, &c, &d).SortByNearest(2);
    EXPECT_EQ(a.GetCount(), 1);
}

// A list holds as many polylines as its 16-bit count can name; one more, appended or inserted, is dropped.
TEST(UnitEdges, AListHoldsNoMoreThanItsCountCanName)
{
    LWUnitEdges list;
    for (int i = 0; i < 32767; ++i)
        list.Append(Line({{double(i), 0, 0}}));
    ASSERT_EQ(list.GetCount(), 32767);
    list.Append(Line({{-1, 0, 0}}));
    list.InsertAt(0, Line({{-2, 0, 0}}));
    EXPECT_EQ(list.GetCount(), 32767);
    EXPECT_EQ(list.GetAt(0)->GetVertexPoint(0).x, 0);
    EXPECT_EQ(list.GetAt(32766)->GetVertexPoint(0).x, 32766);
}

TEST(UnitEdges, ReorderWithAShortOrderChangesNothing)
{
    LWUnitEdges list;
    Fill(list, {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, {{4, 0, 0}, {5, 0, 0}}});
    const std::vector<Points> before = Contents(list);
    UnitEdgeOrder::Reorder({2, 0}, list);
    EXPECT_EQ(Contents(list), before);
    UnitEdgeOrder::Reorder({2, 0, 1}, list);
    EXPECT_EQ(Contents(list), (std::vector<Points>{before[2], before[0], before[1]}));
}

// Three units in plan at height 0: two in a row with a gap of 100 and a corner unit against the right
// wall x = 2000. A is each unit's left edge, B its right edge (both from the wall to the front), C its
// front and D its back edge.
struct Unit {
    Points a, b, c, d;
};
const Unit kLeft{{{0, 0, 0}, {0, -600, 0}}, {{600, 0, 0}, {600, -600, 0}}, {{0, -600, 0}, {600, -600, 0}},
                 {{0, 0, 0}, {600, 0, 0}}};
const Unit kMiddle{{{700, 0, 0}, {700, -600, 0}}, {{1300, 0, 0}, {1300, -600, 0}},
                   {{700, -600, 0}, {1300, -600, 0}}, {{700, 0, 0}, {1300, 0, 0}}};
const Unit kCorner{{{2000, -700, 0}, {1400, -700, 0}}, {{2000, -1300, 0}, {1400, -1300, 0}},
                   {{1400, -700, 0}, {1400, -1300, 0}}, {{2000, -700, 0}, {2000, -1300, 0}}};

TEST(UnitEdges, UnitsGivenOutOfOrderAreOrderedBridgedAndSnapped)
{
    LWUnitEdges a, b, c, d;
    for (const Unit* u : {&kCorner, &kLeft, &kMiddle}) {
        a.Append(Line(u->a));
        b.Append(Line(u->b));
        c.Append(Line(u->c));
        d.Append(Line(u->d));
    }
    UnitEdgeSet set(&a, &b, &c, &d);
    UnitEdgeOrder order(&a, &b, &c, &d);

    // The left unit has the largest sum of distances to the others' right edges (1300 + 2385.4).
    const int16_t reference = set.FindReferenceIndex();
    EXPECT_EQ(reference, 1);
    order.SortByNearest(reference);
    EXPECT_EQ(Contents(a), (std::vector<Points>{kLeft.a, kMiddle.a, kCorner.a}));
    EXPECT_EQ(Contents(d), (std::vector<Points>{kLeft.d, kMiddle.d, kCorner.d}));

    ASSERT_TRUE(set.BridgeGaps(a, b, c, d));
    // The gap of the row gets a straight bridge; the corner one snapped to where the fronts and the
    // backs meet.
    EXPECT_EQ(Contents(a), (std::vector<Points>{kLeft.a, {{600, 0, 0}, {600, -600, 0}}, kMiddle.a,
                                                {{1300, 0, 0}, {1300, -600, 0}}, kCorner.a}));
    EXPECT_EQ(Contents(b), (std::vector<Points>{kLeft.b, {{700, 0, 0}, {700, -600, 0}}, kMiddle.b,
                                                {{2000, -700, 0}, {1400, -700, 0}}, kCorner.b}));
    EXPECT_TRUE(Near(Contents(c), {kLeft.c, {{600, -600, 0}, {700, -600, 0}}, kMiddle.c,
                                   {{1300, -600, 0}, {1400, -600, 0}, {1400, -700, 0}}, kCorner.c}));
    EXPECT_TRUE(Near(Contents(d), {kLeft.d, {{600, 0, 0}, {700, 0, 0}}, kMiddle.d,
                                   {{1300, 0, 0}, {2000, 0, 0}, {2000, -700, 0}}, kCorner.d}));
    EXPECT_TRUE(set.AllHorizontal());
    set.SetHeight(900);
    EXPECT_EQ(d.GetAt(3)->GetVertexPoint(1).z, 900);

    // The back edges now chain into the wall line of the worktop.
    EXPECT_TRUE(Near({PointsOf(d.ChainStrict())},
                     {{{0, 0, 900}, {600, 0, 900}, {600, 0, 900}, {700, 0, 900}, {700, 0, 900}, {1300, 0, 900},
                       {1300, 0, 900}, {2000, 0, 900}, {2000, -700, 900}, {2000, -700, 900}, {2000, -1300, 900}}}));
}

// The middle unit's back edge rises to 50 at its right end, where its right edge stands at that height:
// the bridge to the corner unit runs from there, its corner (where the backs' plan lines meet) takes the
// height the back edge starts at, and it ends on the corner unit's back edge.
TEST(UnitEdges, ASnappedCornerTakesTheHeightOfTheEdgeItContinues)
{
    LWUnitEdges a, b, c, d;
    const Unit rising{kMiddle.a, {{1300, 0, 50}, {1300, -600, 50}}, kMiddle.c, {{700, 0, 0}, {1300, 0, 50}}};
    for (const Unit* u : {&rising, &kCorner}) {
        a.Append(Line(u->a));
        b.Append(Line(u->b));
        c.Append(Line(u->c));
        d.Append(Line(u->d));
    }
    ASSERT_TRUE(UnitEdgeSet(&a, &b, &c, &d).BridgeGaps(a, b, c, d));
    ASSERT_EQ(3, d.GetCount());
    EXPECT_TRUE(Near({PointsOf(*d.GetAt(1))}, {{{1300, 0, 50}, {2000, 0, 0}, {2000, -700, 0}}}));
}

// The corner unit's front edge stops short of its left edge: the front bridge gets only the middle unit's
// corner, and that one point moves onto where the corner unit's front edge starts.
TEST(UnitEdges, AFrontBridgeOfOnePointJoinsTheNextFrontEdge)
{
    LWUnitEdges a, b, c, d;
    const Unit shortFront{kCorner.a, kCorner.b, {{1400, -720, 0}, {1400, -1300, 0}}, kCorner.d};
    for (const Unit* u : {&kMiddle, &shortFront}) {
        a.Append(Line(u->a));
        b.Append(Line(u->b));
        c.Append(Line(u->c));
        d.Append(Line(u->d));
    }
    ASSERT_TRUE(UnitEdgeSet(&a, &b, &c, &d).BridgeGaps(a, b, c, d));
    EXPECT_TRUE(Near(Contents(c), {kMiddle.c, {{1400, -720, 0}}, shortFront.c}));
    EXPECT_TRUE(Near(Contents(d), {kMiddle.d, {{1300, 0, 0}, {2000, 0, 0}, {2000, -700, 0}}, kCorner.d}));
}

TEST(UnitEdges, AllHorizontalExaminesEveryList)
{
    LWUnitEdges a, b, c, d;
    Fill(a, {{{0, 0, 0}, {1, 0, 0}}});
    Fill(d, {{{0, 0, 0}, {1, 0, 5}}});
    EXPECT_FALSE(UnitEdgeSet(&a, &b, &c, &d).AllHorizontal());
}

class UnitEdgesHostTest : public HostFixture {};

TEST_F(UnitEdgesHostTest, EdgePolygonsComeFromTheAlignedEdges)
{
    LWUnitEdges list, other;
    Fill(list, {{{0, 0, 0}, {1, 0, 0}}, {{5, 0, 0}, {9, 0, 0}}});
    Fill(other, {{{3, 3, 3}, {9, 0, 0}}});
    const VWPolyLine3D last(list.CreateLastEdgePolygon(other));
    EXPECT_EQ(PointsOf(last), (Points{{9, 0, 0}, {5, 0, 0}}));
    const VWPolyLine3D first(list.CreateFirstEdgeReversedPolygon());
    EXPECT_EQ(PointsOf(first), (Points{{1, 0, 0}, {0, 0, 0}}));
    const VWPolyLine3D chain(list.CreateChainPolygon(true));
    EXPECT_EQ(PointsOf(chain).front(), (WorldPt3{5, 0, 0}));
}

}  // namespace
