#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BodyFixtures.h"
#include "ConstructionFixtures.h"
#include "HostFixture.h"
#include "hostobjects/objects/CADObject.h"

using namespace construction_fixtures;

namespace {

// Edge k of the body cut into segments at the given values of the axis (0 x, 1 y) it runs along.
void Split(BoxBody& b, int k, int axis, std::vector<double> at)
{
    const EdgeLine3D e = b.GetEdgeLine(k);
    std::vector<WorldPt3> points = {e.GetStartPoint()};
    for (double v : at) {
        WorldPt3 p = e.GetStartPoint();
        (axis == 0 ? p.x : p.y) = v;
        points.push_back(p);
    }
    points.push_back(e.GetEndPoint());
    EdgeLine3D split(points[0], points[1]);
    for (size_t i = 2; i < points.size(); ++i)
        split.AppendSegment(Segment3D(points[i - 1], points[i]), false);
    b.SetEdgeLine(k, split);
}

class BoardConstructionsTest : public HostFixture {
protected:
    BoxBody Box(double x1, double y1, double z1)
    {
        BoxBody b = MakeBox(0, x1, 0, y1, 0, z1);
        Colour(b);
        return b;
    }
    // The plain build of a copy, for comparison.
    std::vector<Shape> Plain(const BoxBody& b)
    {
        BoxBody copy = b;
        CADObjectGroup group(true);
        copy.BuildGeometry(group, 1, "Front", 0, BodyReferenceFrame(), 0);
        return Shapes(group);
    }
    CADObjectGroup FramePiece(BoxBody& b, const std::vector<double>& p, int bodyType, uint8_t mask, char letter)
    {
        CADObjectGroup group(true);
        b.BuildProfiledFramePiece(group, 1, "Front", 0, p.data(), bodyType, mask, BodyReferenceFrame(), letter);
        return group;
    }
    CADObjectGroup Panel(BoxBody& b, double* p)
    {
        CADObjectGroup group(true);
        b.BuildSteppedPanel(group, "Front", 0, p, BodyReferenceFrame());
        return group;
    }
    CADObjectGroup Chamfered(BoxBody& b, const std::vector<double>& p)
    {
        CADObjectGroup group(true);
        b.BuildChamferedBoard(group, 1, "Front", 0, p.data(), BodyReferenceFrame());
        return group;
    }
};

// ---- profiled frame piece: a rail 300 long (x), 60 high (y), 20 thick (z), face 4 at the front ----

TEST_F(BoardConstructionsTest, FramePieceDelegatesOrDrawsNothing)
{
    const std::vector<double> p = {10, 8, 6, 4, 1, 1, 0, 0, 0, 0};
    for (int type : {4, 5, 6}) {
        BoxBody b = Box(300, 60, 20);
        const std::vector<Shape> plain = Plain(b);
        EXPECT_EQ(Shapes(FramePiece(b, p, type, 3, 'H')), plain) << type;
        EXPECT_EQ(b.GetConstructionType(), 1);
    }
    struct Case {
        int type;
        double rails, stiles;
        bool drawn;
    };
    for (const Case& c : {Case{0, 0, 1, false}, Case{1, 0, 1, false}, Case{2, 1, 0, false}, Case{3, 1, 0, false},
                          Case{2, 0, 1, true}, Case{0, 1, 0, true}}) {
        BoxBody b = Box(300, 60, 20);
        std::vector<double> q = {10, 8, 6, 4, c.rails, c.stiles, 0, 0, 0, 0};
        EXPECT_EQ(FramePiece(b, q, c.type, 0, 'H').IsValid(), c.drawn) << c.type;
    }
    // A body type out of range walks no edges: an empty group.
    BoxBody b = Box(300, 60, 20);
    const CADObjectGroup empty = FramePiece(b, p, 9, 0, 'H');
    ASSERT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.CountMembers(), 0);
}

TEST_F(BoardConstructionsTest, FramePieceWithZeroValuesClosesACuboid)
{
    BoxBody b = Box(300, 60, 20);
    const CADObjectGroup piece = FramePiece(b, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0, 3, 'H');
    ASSERT_EQ(Shapes(piece), (std::vector<Shape>{{'g', 6}}));
    const CADObject segment = Members(piece)[0];
    // Back, front, start hexagon, main bevel (the whole face 0), opposite bevel (face 1), end hexagon;
    // the foot quads collapse; no run end although the mask says so.
    EXPECT_EQ(Shapes(segment), (std::vector<Shape>{{'p', 4}, {'p', 4}, {'p', 6}, {'p', 4}, {'p', 4}, {'p', 6}}));
    const std::vector<CADObject> m = Members(segment);
    EXPECT_TRUE(SamePoints(BodyVertices(m[1]), {WorldPt3(0, 60, 0), WorldPt3(300, 60, 0), WorldPt3(300, 0, 0),
                                                 WorldPt3(0, 0, 0)}));
    EXPECT_TRUE(SamePoints(BodyVertices(m[0]), {WorldPt3(0, 60, 20), WorldPt3(0, 0, 20), WorldPt3(300, 0, 20),
                                                 WorldPt3(300, 60, 20)}));
    // Appearance: face 5 (set 1), face 4 (set 0), face 2 (set 2).
    EXPECT_EQ(PenOf(m[0]), 11);
    EXPECT_EQ(PenOf(m[1]), 10);
    EXPECT_EQ(PenOf(m[2]), 12);
}

// A frame piece built on a body away from the origin is the same piece moved: every rail and stile, with
// both profile lines (r and c) in from their faces, plain and mitred.
TEST_F(BoardConstructionsTest, FramePieceAwayFromTheOriginIsTheSamePieceMoved)
{
    const WorldPt3 by(50, 100, 30);
    std::function<void(const CADObject&, std::vector<WorldPt3>&)> collect = [&](const CADObject& g,
                                                                             std::vector<WorldPt3>& out) {
        for (const CADObject& m : Members(g)) {
            if (m.IsGroup())
                collect(m, out);
            else
                for (const WorldPt3& p : BodyVertices(m))
                    out.push_back(p);
        }
    };
    for (const char letter : {'H', 'G'})
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(testing::Message() << "type " << type << " " << letter);
            const std::vector<double> p = {10, 8, 6, 4, 1, 1, 0, 0, 0, 0};
            BoxBody atOrigin = Box(300, 60, 20);
            BoxBody moved = Box(300, 60, 20);
            moved.Translate(by);
            std::vector<WorldPt3> want, got;
            collect(FramePiece(atOrigin, p, type, 3, letter), want);
            collect(FramePiece(moved, p, type, 3, letter), got);
            ASSERT_EQ(want.size(), got.size());
            ASSERT_FALSE(want.empty());
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_TRUE(Near(want[i] + by, got[i], 1e-6)) << i;
        }
}

TEST_F(BoardConstructionsTest, FramePieceOwnSideValue)
{
    // The first front-strip point sits on the main edge moved by r inwards; an own side value s makes
    // it -s (outward); the ignored side value never counts.
    struct Case {
        int type;
        double top, bottom;
        WorldPt3 mainPoint;
    };
    const Case cases[] = {
        {0, 0, 7, WorldPt3(0, 52, 0)},  // bottom is ignored for the top rail: r = 8
        {0, 5, 7, WorldPt3(0, 65, 0)},  // top is its own: r = -5
        {1, 5, 0, WorldPt3(0, 8, 0)},   // top is ignored for the bottom rail
        {1, 5, 7, WorldPt3(0, -7, 0)},
    };
    for (const Case& c : cases) {
        BoxBody b = Box(300, 60, 20);
        const CADObjectGroup piece = FramePiece(b, {10, 8, 6, 4, 1, 0, 0, 0, c.top, c.bottom}, c.type, 0, 'H');
        const CADObject front = Members(Members(piece)[0])[1];
        EXPECT_TRUE(Near(BodyVertices(front)[0], c.mainPoint)) << c.type << " " << c.top << " " << c.bottom;
    }
}

TEST_F(BoardConstructionsTest, FramePieceRunEndsOnTwoSegments)
{
    // Side values (left, right) at the run's ends; with both, right wins at either end.
    const struct {
        double left, right;
    } ends[] = {{0, 0}, {3, 0}, {0, 4}, {3, 4}};
    for (const auto& [left, right] : ends) {
        SCOPED_TRACE(testing::Message() << "left " << left << ", right " << right);
        BoxBody b = Box(300, 60, 20);
        for (int k : {0, 1, 4, 5})
            Split(b, k, 0, {100});
        const CADObjectGroup piece = FramePiece(b, {10, 8, 6, 4, 1, 0, left, right, 0, 0}, 0, 3, 'H');
        const std::vector<CADObject> segments = Members(piece);
        ASSERT_EQ(segments.size(), 2u);
        const std::vector<Shape> first = Shapes(segments[0]), second = Shapes(segments[1]);
        // Only the first segment starts the run and only the second ends it. With a side value the foot
        // height there is 0 and the lower quad of the end face collapses.
        const double side = right != 0 ? right : left;
        const Shape split{'g', side == 0 ? 2 : 1};
        EXPECT_EQ(first[2], split);
        EXPECT_EQ(first.back(), (Shape{'p', 6}));
        EXPECT_EQ(second[2], (Shape{'p', 6}));
        EXPECT_EQ(second.back(), split);
        const std::vector<WorldPt3> front0 = BodyVertices(Members(segments[0])[1]);
        const std::vector<WorldPt3> front1 = BodyVertices(Members(segments[1])[1]);
        // The second segment's profile keeps the piece's r = 8 at its inner vertex.
        EXPECT_TRUE(Near(front1[0], WorldPt3(100, 52, 0)));
        // The run's ends lie r inside the end faces, or a side value outside them.
        const double rs = side == 0 ? 8 : -side;
        EXPECT_TRUE(Near(front0[0], WorldPt3(rs, 52, 0)));
        EXPECT_TRUE(Near(front1[1], WorldPt3(300 - rs, 52, 0)));
    }
}

TEST_F(BoardConstructionsTest, FramePieceMitredStart)
{
    // The face-5 end edges lean 10 in at both ends: a mitred end follows its lean, a plain end (or an end
    // with a side value, left at the start and right at the end of a rail) the face-4 end edge.
    const struct {
        char letter;
        double right;
        WorldPt3 start, end;
    } cases[] = {
        {'G', 5, WorldPt3(1, 54, 0), WorldPt3(300, 54, 0)},
        {'G', 0, WorldPt3(1, 54, 0), WorldPt3(299, 54, 0)},
        {'H', 5, WorldPt3(0, 54, 0), WorldPt3(300, 54, 0)},
        {'H', 0, WorldPt3(0, 54, 0), WorldPt3(300, 54, 0)},
    };
    for (const auto& c : cases) {
        BoxBody b = Box(300, 60, 20);
        b.SetEdgeLine5(EdgeLine3D(WorldPt3(10, 0, 20), WorldPt3(290, 0, 20)));
        const CADObjectGroup piece = FramePiece(b, {10, 6, 6, 4, 1, 0, 0, c.right, 0, 0}, 0, 0, c.letter);
        const std::vector<WorldPt3> front = BodyVertices(Members(Members(piece)[0])[1]);
        ASSERT_GE(front.size(), 2u);
        EXPECT_TRUE(Near(front[0], c.start)) << c.letter << " " << c.right;
        EXPECT_TRUE(Near(front[1], c.end)) << c.letter << " " << c.right << ": " << front[1].x;
    }
}

TEST_F(BoardConstructionsTest, FramePieceMitredStileEnds)
{
    // A left stile 300 high whose face-5 edge at the joint leans 10 in at both ends: a mitred end follows the
    // lean unless a side value stands there (bottom at the start, top at the end of a stile).
    const struct {
        double top, bottom;
        WorldPt3 start, end;
    } cases[] = {
        {0, 0, WorldPt3(6, 1, 0), WorldPt3(6, 299, 0)},
        {0, 5, WorldPt3(6, 0, 0), WorldPt3(6, 299, 0)},
        {5, 0, WorldPt3(6, 1, 0), WorldPt3(6, 300, 0)},
    };
    for (const auto& c : cases) {
        BoxBody b = Box(60, 300, 20);
        b.SetEdgeLine7(EdgeLine3D(WorldPt3(60, 10, 20), WorldPt3(60, 290, 20)));
        const CADObjectGroup piece = FramePiece(b, {10, 6, 6, 4, 0, 1, 0, 0, c.top, c.bottom}, 2, 0, 'G');
        const std::vector<WorldPt3> front = BodyVertices(Members(Members(piece)[0])[1]);
        ASSERT_GE(front.size(), 2u);
        EXPECT_TRUE(Near(front[0], c.start)) << c.top << " " << c.bottom << ": " << front[0].y;
        EXPECT_TRUE(Near(front[1], c.end)) << c.top << " " << c.bottom << ": " << front[1].y;
    }
}

TEST_F(BoardConstructionsTest, FramePieceOfACollapsedBodyStaysFinite)
{
    // The opposite edge on the main edge: every divisor vanishes and nothing moves.
    BoxBody b = Box(300, 60, 20);
    b.SetEdgeLine1(b.GetEdgeLine0());
    b.SetEdgeLine5(b.GetEdgeLine4());
    const CADObjectGroup piece = FramePiece(b, {10, 8, 6, 4, 1, 0, 3, 3, 0, 0}, 0, 3, 'H');
    EXPECT_TRUE(AllFinite(piece));
}

// ---- stepped panel: 400 wide (x), 500 high (y), 19 thick (z) ----

TEST_F(BoardConstructionsTest, SteppedPanelVariants)
{
    struct Case {
        const char* name;
        double p[9];
        size_t members;
        std::vector<WorldPt3> plain, field;
    };
    const Case cases[] = {
        // A board 16 thick from face 5, its field whole: margin 18, step 3, bevel rising 4 over 12, taken off
        // the edge, which is left 9 thick.
        {"panel", {10, 3, 4, 12, 8, 16, 0, 0, 0}, 18,
         {WorldPt3(0, 0, 19), WorldPt3(0, 500, 19), WorldPt3(400, 500, 19), WorldPt3(400, 0, 19)},
         {WorldPt3(30, 30, 3), WorldPt3(30, 470, 3), WorldPt3(370, 470, 3), WorldPt3(370, 30, 3)}},
        // Thickness 5 at the edges, reduced strips 8, 10, 12, 14 wide, a step of 3 on the face-5 side.
        {"back", {5, 3, -1, 0, 0, 8, 10, 12, 14}, 14,
         {WorldPt3(0, 0, 0), WorldPt3(0, 500, 0), WorldPt3(400, 500, 0), WorldPt3(400, 0, 0)},
         {WorldPt3(8, 14, 8), WorldPt3(8, 490, 8), WorldPt3(388, 490, 8), WorldPt3(388, 14, 8)}},
        // No strips: each edge one face, a plain board 5 + 3 thick.
        {"plain back", {5, 3, -2.5, 0, 0, 0, 0, 0, 0}, 6,
         {WorldPt3(0, 0, 0), WorldPt3(0, 500, 0), WorldPt3(400, 500, 0), WorldPt3(400, 0, 0)},
         {WorldPt3(0, 0, 8), WorldPt3(0, 500, 8), WorldPt3(400, 500, 8), WorldPt3(400, 0, 8)}},
    };
    for (const Case& c : cases) {
        BoxBody b = Box(400, 500, 19);
        double p[9];
        std::copy(c.p, c.p + 9, p);
        const CADObjectGroup group = Panel(b, p);
        const std::vector<CADObject> m = Members(group);
        ASSERT_EQ(m.size(), c.members) << c.name;
        EXPECT_TRUE(SamePoints(BodyVertices(m.front()), c.plain)) << c.name;
        EXPECT_TRUE(SamePoints(BodyVertices(m.back()), c.field)) << c.name;
        EXPECT_EQ(PenOf(m.front()), 11) << c.name;
        EXPECT_EQ(PenOf(m.back()), 10) << c.name;
        // The back variant leaves 0 in the block.
        EXPECT_EQ(p[2], c.p[2] < 0 ? 0 : 4) << c.name;
    }
    // The panel's edge is the board less its step and bevel; parameter 2 exactly 0 is the panel, the bevel
    // not rising: the field still the board's thickness from its plain face, the edge 13 thick.
    struct Edge {
        double rise, edge;
    };
    for (const Edge e : {Edge{4, 10}, Edge{0, 6}}) {
        BoxBody b = Box(400, 500, 19);
        double p[9] = {10, 3, e.rise, 12, 8, 16, 0, 0, 0};
        const std::vector<CADObject> m = Members(Panel(b, p));
        ASSERT_EQ(m.size(), 18u) << e.rise;
        EXPECT_TRUE(Near(BodyVertices(m.back())[0], WorldPt3(30, 30, 3))) << e.rise;
        EXPECT_TRUE(SamePoints(BodyVertices(m[1]), {WorldPt3(0, 0, 19), WorldPt3(0, 500, 19), WorldPt3(0, 500, e.edge),
                                                    WorldPt3(0, 0, e.edge)}))
            << e.rise;
    }
}

// A back stepped into rebates of its sides only (strips left and right, none at the ends) is a proper
// solid: each end is one stepped outline, not an edge face, a step and a strip without area on one line.
// With no strips at all each edge is one face.
TEST_F(BoardConstructionsTest, SteppedBackWithoutStripsAtSomeSidesDrawsEachFaceAsOneProperOutline)
{
    using P = WorldPt3;
    struct Case {
        const char* name;
        double p[9];
        std::vector<std::vector<WorldPt3>> faces;
    };
    const Case cases[] = {
        {"rebated at the sides",
         {5, 3, -1, 0, 0, 10, 0, 10, 0},
         {{P(0, 0, 0), P(0, 500, 0), P(400, 500, 0), P(400, 0, 0)},
          {P(0, 0, 5), P(0, 500, 5), P(0, 500, 0), P(0, 0, 0)},
          {P(10, 0, 5), P(10, 500, 5), P(10, 500, 8), P(10, 0, 8)},
          {P(0, 0, 5), P(0, 500, 5), P(10, 500, 5), P(10, 0, 5)},
          {P(400, 500, 5), P(400, 500, 0), P(0, 500, 0), P(0, 500, 5), P(10, 500, 5), P(10, 500, 8),
           P(390, 500, 8), P(390, 500, 5)},
          {P(400, 500, 5), P(400, 0, 5), P(400, 0, 0), P(400, 500, 0)},
          {P(390, 500, 5), P(390, 0, 5), P(390, 0, 8), P(390, 500, 8)},
          {P(400, 500, 5), P(400, 0, 5), P(390, 0, 5), P(390, 500, 5)},
          {P(0, 0, 5), P(0, 0, 0), P(400, 0, 0), P(400, 0, 5), P(390, 0, 5), P(390, 0, 8), P(10, 0, 8),
           P(10, 0, 5)},
          {P(10, 0, 8), P(10, 500, 8), P(390, 500, 8), P(390, 0, 8)}}},
        {"no strips",
         {5, 3, -1, 0, 0, 0, 0, 0, 0},
         {{P(0, 0, 0), P(0, 500, 0), P(400, 500, 0), P(400, 0, 0)},
          {P(0, 500, 0), P(0, 0, 0), P(0, 0, 8), P(0, 500, 8)},
          {P(400, 500, 0), P(0, 500, 0), P(0, 500, 8), P(400, 500, 8)},
          {P(400, 0, 0), P(400, 500, 0), P(400, 500, 8), P(400, 0, 8)},
          {P(0, 0, 0), P(400, 0, 0), P(400, 0, 8), P(0, 0, 8)},
          {P(0, 0, 8), P(0, 500, 8), P(400, 500, 8), P(400, 0, 8)}}},
    };
    for (const Case& c : cases) {
        BoxBody b = Box(400, 500, 19);
        double p[9];
        std::copy(c.p, c.p + 9, p);
        const std::vector<CADObject> m = Members(Panel(b, p));
        ASSERT_EQ(m.size(), c.faces.size()) << c.name;
        for (size_t f = 0; f < m.size(); ++f)
            EXPECT_TRUE(SamePoints(BodyVertices(m[f]), c.faces[f])) << c.name << ", face " << f + 1;
    }
}

// A segment of an edge a micrometre long (as a split at a cut can leave) keeps its edge face and step: the
// back stays closed there, not open by a micrometre's gap between the top and the next face.
TEST_F(BoardConstructionsTest, SteppedBackKeepsTheFacesOfAMicrometreSegment)
{
    using P = WorldPt3;
    BoxBody b = Box(400, 500, 19);
    Split(b, 0, 0, {1e-6});
    Split(b, 4, 0, {1e-6});
    double p[9] = {5, 3, -1, 0, 0, 0, 0, 0, 0};
    const std::vector<CADObject> m = Members(Panel(b, p));
    ASSERT_EQ(m.size(), 8u);
    EXPECT_TRUE(SamePoints(BodyVertices(m[2]), {P(0, 500, 5), P(1e-6, 500, 5), P(1e-6, 500, 0), P(0, 500, 0)}));
    EXPECT_TRUE(SamePoints(BodyVertices(m[3]), {P(0, 500, 5), P(1e-6, 500, 5), P(1e-6, 500, 8), P(0, 500, 8)}));
    EXPECT_TRUE(SamePoints(BodyVertices(m[4]), {P(400, 500, 0), P(1e-6, 500, 0), P(1e-6, 500, 8), P(400, 500, 8)}));
}

// ---- chamfered board: 400 wide (x), 600 high (y), 19 thick (z) ----

TEST_F(BoardConstructionsTest, ChamferedBoardCases)
{
    auto block = [](int flags, std::initializer_list<std::pair<int, double>> values) {
        std::vector<double> p(17, 0.0);
        p[8] = flags;
        for (const auto& [i, v] : values)
            p[size_t(i)] = v;
        return p;
    };
    // Without flags: front and back, and one edge quad per segment in the side groups A, C, B, D.
    {
        BoxBody b = Box(400, 600, 19);
        const CADObjectGroup group = Chamfered(b, block(0, {{2, 5}, {3, 3}}));
        EXPECT_EQ(Shapes(group),
                  (std::vector<Shape>{{'p', 4}, {'p', 4}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}}));
        const std::vector<CADObject> m = Members(group);
        EXPECT_EQ(PenOf(m[0]), 11);
        EXPECT_EQ(PenOf(m[1]), 10);
        const int pens[4] = {12, 13, 14, 15};  // faces 2, 3, 0, 1
        for (int s = 0; s < 4; ++s) {
            const CADObject quad = Members(Members(m[2 + s])[0])[0];
            EXPECT_EQ(PenOf(quad), pens[s]);
        }
        EXPECT_TRUE(SamePoints(BodyVertices(Members(Members(m[2])[0])[0]),
                               {WorldPt3(0, 0, 19), WorldPt3(0, 600, 19), WorldPt3(0, 600, 0), WorldPt3(0, 0, 0)}));
        // Negative chamfer values read as 0: the same board.
        BoxBody c = Box(400, 600, 19);
        const CADObjectGroup negative = Chamfered(c, block(1, {{2, -5}, {3, -3}}));
        EXPECT_TRUE(SamePoints(BodyVertices(Members(Members(Members(negative)[2])[0])[0]),
                               {WorldPt3(0, 0, 19), WorldPt3(0, 600, 19), WorldPt3(0, 600, 0), WorldPt3(0, 0, 0)}));
        EXPECT_TRUE(AllFinite(negative));
    }
    // A front chamfer 5 wide and 3 deep on the face-2 side; face 0's values count for nothing without its bit.
    {
        BoxBody b = Box(400, 600, 19);
        const std::vector<CADObject> m = Members(Chamfered(b, block(1, {{2, 5}, {3, 3}, {0, 4}, {1, 2}})));
        const std::vector<CADObject> sideA = Members(Members(m[2])[0]);
        ASSERT_EQ(sideA.size(), 2u);
        EXPECT_TRUE(SamePoints(BodyVertices(sideA[0]), {WorldPt3(0, 0, 19), WorldPt3(0, 600, 19),
                                                        WorldPt3(0, 600, 3), WorldPt3(0, 0, 3)}));
        EXPECT_TRUE(SamePoints(BodyVertices(sideA[1]), {WorldPt3(5, 0, 0), WorldPt3(5, 600, 0), WorldPt3(0, 600, 3),
                                                        WorldPt3(0, 0, 3)}));
        // Face 0's edge face runs up to the lowered corner and the face-4 point there.
        const CADObject sideB = Members(Members(m[4])[0])[0];
        EXPECT_TRUE(SamePoints(BodyVertices(sideB), {WorldPt3(0, 600, 19), WorldPt3(400, 600, 19),
                                                     WorldPt3(400, 600, 0), WorldPt3(5, 600, 0),
                                                     WorldPt3(0, 600, 3)}));
        EXPECT_TRUE(SamePoints(BodyVertices(m[1]), {WorldPt3(5, 0, 0), WorldPt3(5, 600, 0), WorldPt3(400, 600, 0),
                                                    WorldPt3(400, 0, 0)}));
    }
    // Front chamfers of different depth meet at a corner: on the face-2 side 5 wide and 1 deep, on the
    // face-0 side 4 wide and 3 deep. The face-2 edge face stays in its plane up to the blended corner, and
    // the deeper chamfer's face runs down to it.
    {
        BoxBody b = Box(400, 600, 19);
        const std::vector<CADObject> m = Members(Chamfered(b, block(5, {{2, 5}, {3, 1}, {0, 4}, {1, 3}})));
        const double blend = 600 - 2.0 * 4 / 3;
        const std::vector<CADObject> sideA = Members(Members(m[2])[0]);
        ASSERT_EQ(sideA.size(), 2u);
        EXPECT_TRUE(SamePoints(BodyVertices(sideA[0]), {WorldPt3(0, 0, 19), WorldPt3(0, 600, 19), WorldPt3(0, 600, 3),
                                                        WorldPt3(0, blend, 1), WorldPt3(0, 0, 1)}));
        const std::vector<CADObject> sideB = Members(Members(m[4])[0]);
        ASSERT_EQ(sideB.size(), 2u);
        EXPECT_TRUE(SamePoints(BodyVertices(sideB[1]), {WorldPt3(5, 596, 0), WorldPt3(400, 596, 0),
                                                        WorldPt3(400, 600, 3), WorldPt3(0, 600, 3),
                                                        WorldPt3(0, blend, 1)}));
    }
    // A grip bevel on the face-0 side: a back chamfer 10 wide through the whole thickness.
    {
        BoxBody b = Box(400, 600, 19);
        const std::vector<CADObject> m = Members(Chamfered(b, block(64, {{9, 10}, {10, 19}})));
        const std::vector<CADObject> sideB = Members(Members(m[4])[0]);
        ASSERT_EQ(sideB.size(), 2u);
        EXPECT_TRUE(SamePoints(BodyVertices(sideB[0]), {WorldPt3(0, 590, 19), WorldPt3(400, 590, 19),
                                                        WorldPt3(400, 600, 0), WorldPt3(0, 600, 0)}));
    }
    // Flags 255.9 read as 255: every side has both chamfers (256 would have none).
    for (double flags : {255.9, 256.0}) {
        BoxBody b = Box(400, 600, 19);
        std::vector<double> p(17, 2.0);
        p[8] = flags;
        const std::vector<CADObject> m = Members(Chamfered(b, p));
        EXPECT_EQ(Members(Members(m[2])[0]).size(), flags < 256 ? 3u : 1u) << flags;
    }
}

TEST_F(BoardConstructionsTest, ChamferedBoardOfMoreThanEightPointsIsPlain)
{
    BoxBody b = Box(400, 600, 19);
    Split(b, 2, 1, {100, 200});
    Split(b, 3, 1, {100, 200});
    Split(b, 0, 0, {100, 200});
    Split(b, 1, 0, {100});
    // 3 + 3 + 3 + 2 = 11 segments.
    ASSERT_EQ(b.GetEdgeLine2().GetSegmentCount() + b.GetEdgeLine3().GetSegmentCount(), 6);
    const std::vector<Shape> plain = Plain(b);
    std::vector<double> p(17, 2.0);
    p[8] = 255;
    EXPECT_EQ(Shapes(Chamfered(b, p)), plain);
}

}  // namespace
