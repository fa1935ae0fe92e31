#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopSegments.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};
// Clockwise from the lower left; the inner corner is (600, 600).
const std::vector<WorldPt> kL = {{0, 0}, {0, 2000}, {600, 2000}, {600, 600}, {3000, 600}, {3000, 0}};

double Area(const VWPolyLine& p)
{
    double a = 0;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i) {
        const WorldPt u = p.GetVertexPoint(i), v = p.GetVertexPoint(int16_t((i + 1) % p.GetVertexCount()));
        a += u.x * v.y - u.y * v.x;
    }
    return std::fabs(a / 2);
}

int ArcVertices(const VWPolyLine& p, double radius)
{
    int n = 0;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i)
        n += p.GetVertexType(i) == VertexType::kArc && p.GetVertexRadius(i) == radius ? 1 : 0;
    return n;
}

WorktopSawCut Cut(const WorldPt& a, const WorldPt& b)
{
    WorktopSawCut cut;
    cut.start = WorldPt3(a.x, a.y, 0);
    cut.end = WorldPt3(b.x, b.y, 0);
    return cut;
}

class WorktopPiecesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // A worktop 40 thick with a saw-cut record; rectangles carry side kinds, the L only its outline.
    VWObjectHandle NewWorktop(const std::vector<WorldPt>& path, bool withKinds)
    {
        const VWObjectHandle worktop = NewTestWorktop(d(), path, withKinds);
        SetWorktopThickness(worktop, 40);
        WorktopSawCache saws(worktop);
        saws.AddCut(Cut(WorldPt(0, 0), WorldPt(1, 1)));
        saws.SaveAll();
        return worktop;
    }
    void GiveProfile(const VWObjectHandle& worktop) { GiveTestProfile(d(), worktop); }

    MCObjectHandle Board(const WorldRect& r)
    {
        MCObjectHandle rect = d().CreateRectangle(r);
        MCObjectHandle ex = d().CreateExtrude(0, 40);
        d().AddToContainer(rect, ex);
        return ex;
    }
};

TEST_F(WorktopPiecesTest, ACutAcrossARectangleMakesTwoPiecesAndTwoSolids)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, true);
    LWWorktopEdges edges(worktop);
    edges.Update();
    const struct Case {
        const char* what;
        WorldPt a, b;
    } cases[] = {
        {"edge to edge", {1500, 0}, {1500, 600}},
        {"drawn past both edges", {1500, -80}, {1500, 700}},
        {"drawn short: lengthened in steps", {1500, 250}, {1500, 350}},
    };
    for (const Case& c : cases) {
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut(c.a, c.b)};
        ASSERT_TRUE(pieces.SplitByCuts(out, cuts)) << c.what;
        ASSERT_EQ(2u, out.size()) << c.what;
        EXPECT_DOUBLE_EQ(900000, Area(*out[0])) << c.what;
        EXPECT_DOUBLE_EQ(900000, Area(*out[1])) << c.what;
        EXPECT_EQ(0, ArcVertices(*out[0], 20) + ArcVertices(*out[1], 20)) << c.what;
        EXPECT_EQ(WorktopSawCut::kOnEdge, cuts[0].startState) << c.what;
        EXPECT_EQ(WorktopSawCut::kOnEdge, cuts[0].endState) << c.what;
        EXPECT_EQ(1, cuts[0].placed) << c.what;
        EXPECT_EQ(0, cuts[0].unresolved) << c.what;
        EXPECT_NEAR(1500, cuts[0].start.x, 1e-9) << c.what;
        EXPECT_FALSE(pieces.IsCutOnOneOutlineSegment()) << c.what;
    }
    // A cut drawn along an edge lies on one of the outline's segments.
    for (const auto& [a, b] : {std::pair{WorldPt(500, 0), WorldPt(1000, 0)}, std::pair{WorldPt(0, 100), WorldPt(0, 500)},
                               std::pair{WorldPt(2500, 600), WorldPt(200, 600)}}) {
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut(a, b)};
        pieces.SplitByCuts(out, cuts);
        EXPECT_TRUE(pieces.IsCutOnOneOutlineSegment()) << a.x << " " << a.y;
    }

    // The prisms split the board into the two pieces' solids; the board and the prisms go.
    WorktopPieces pieces(worktop, &edges, false);
    VWPolyLineList out;
    WorktopSawCuts cuts{Cut({1500, 0}, {1500, 600})};
    pieces.ComputePieces(out, cuts);
    ASSERT_EQ(2u, pieces.GetPiecePrisms().size());
    WorldCube prism;
    ASSERT_TRUE(d().Get3DBounds(pieces.GetPiecePrisms()[0].GetHandle(), prism));
    EXPECT_EQ(-20, prism.minZ);
    EXPECT_EQ(60, prism.maxZ) << "twice the thickness, moved down by half of it";
    const std::vector<VWObjectHandle> prisms = pieces.GetPiecePrisms();
    const MCObjectHandle board = Board(WorldRect(600, 0, 0, 3000));
    std::vector<VWObjectHandle> boards, profiles, united;
    pieces.SplitWorktopSolids(VWObjectHandle(board), VWObjectHandle(), VWObjectHandle(), boards, profiles, united);
    ASSERT_EQ(2u, boards.size());
    std::vector<double> spans;
    for (const VWObjectHandle& b : boards) {
        WorldCube c;
        ASSERT_TRUE(d().Get3DBounds(b.GetHandle(), c));
        EXPECT_EQ(worktop.GetHandle(), d().ParentObject(b.GetHandle()));
        spans.push_back(c.maxX - c.minX);
    }
    EXPECT_EQ((std::vector<double>{1500, 1500}), spans);
    EXPECT_EQ(0, d().GetObjectType(board));
    for (const VWObjectHandle& p : prisms)
        EXPECT_EQ(0, d().GetObjectType(p.GetHandle()));
}

TEST_F(WorktopPiecesTest, CutsThatReachNoOutlineSplitNothing)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, true);
    LWWorktopEdges edges(worktop);
    edges.Update();
    {
        // Farther off than the lengthening reaches: the worktop stays whole, the cut unplaced.
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut({1500, 6000}, {1500, 6100}), Cut({1000, 0}, {1000, 600})};
        pieces.SplitByCuts(out, cuts);
        EXPECT_TRUE(out.empty()) << "a first cut that misses leaves no piece";
        EXPECT_EQ(1, cuts[0].unresolved);
        EXPECT_EQ(WorktopSawCut::kNotPlaced, cuts[0].startState);
        EXPECT_EQ(0, cuts[0].placed);
        EXPECT_EQ(6000, cuts[0].start.y) << "the drawn points stay";
        pieces.ComputePieces(out, cuts);
        EXPECT_TRUE(pieces.GetPiecePrisms().empty());
        const MCObjectHandle board = Board(WorldRect(600, 0, 0, 3000));
        const MCObjectHandle profile = Board(WorldRect(30, 0, 0, 3000));
        std::vector<VWObjectHandle> boards, profiles, united;
        pieces.SplitWorktopSolids(VWObjectHandle(board), VWObjectHandle(profile), VWObjectHandle(), boards, profiles,
                                  united);
        EXPECT_TRUE(boards.empty());
        EXPECT_TRUE(profiles.empty());
        EXPECT_EQ(0, d().GetObjectType(board)) << "the given solids are deleted";
        EXPECT_EQ(0, d().GetObjectType(profile));
    }
    {
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut({1500, 300}, {1500, 300})};
        pieces.SplitByCuts(out, cuts);
        EXPECT_TRUE(out.empty()) << "a cut of no length";
        EXPECT_EQ(1, cuts[0].unresolved);
    }
    {
        // A second cut that misses both pieces stays as drawn; the first is placed.
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut({1500, 0}, {1500, 600}), Cut({9000, 0}, {9000, 10})};
        pieces.SplitByCuts(out, cuts);
        EXPECT_EQ(2u, out.size());
        EXPECT_EQ(1, cuts[0].placed);
        EXPECT_EQ(1, cuts[1].unresolved);
        EXPECT_EQ(9000, cuts[1].start.x);
    }
}

TEST_F(WorktopPiecesTest, DrawnCutsAreTakenIntoTheWorktopsCoordinates)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, true);
    d().Move3D(worktop.GetHandle(), 1000, 500, 0);
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces pieces(worktop, &edges, false);
    VWPolyLineList out;
    WorktopSawCuts cuts{Cut({2500, 500}, {2500, 1100}), Cut({1000, 0}, {1000, 600})};
    cuts[1].unresolved = 0;  // already placed: in the worktop's coordinates
    cuts[1].placed = 1;
    pieces.SplitByCuts(out, cuts);
    EXPECT_EQ(3u, out.size());
    EXPECT_NEAR(1500, cuts[0].start.x, 1e-9);
    EXPECT_NEAR(1000, cuts[1].start.x, 1e-9);
}

TEST_F(WorktopPiecesTest, ACornerEndComesFirst)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, true);
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces pieces(worktop, &edges, false);
    VWPolyLineList out;
    WorktopSawCuts cuts{Cut({2000, 0}, {3000, 600})};
    pieces.SplitByCuts(out, cuts);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(WorktopSawCut::kAtVertex, cuts[0].startState);
    EXPECT_EQ(WorktopSawCut::kOnEdge, cuts[0].endState);
    EXPECT_NEAR(3000, cuts[0].start.x, 1e-9);
    EXPECT_NEAR(600, cuts[0].start.y, 1e-9);
    EXPECT_NEAR(2000, cuts[0].end.x, 1e-9);
    EXPECT_NE(-1, cuts[0].startVertex);
    EXPECT_EQ(1, cuts[0].placed);
}

TEST_F(WorktopPiecesTest, ACutFromTheInnerCornerBecomesAJointUnlessItIsTheBisector)
{
    const struct Case {
        const char* what;
        bool profile;
        WorldPt far;  // where the cut from the inner corner leaves the worktop
        int arcs;
    } cases[] = {
        {"along the bisector", true, {0, 0}, 0},
        {"at 30 degrees, profiled", true, {0, 600 - 600 * std::tan(M_PI / 6)}, 1},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewWorktop(kL, false);
        if (c.profile)
            GiveProfile(worktop);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopPieces pieces(worktop, &edges, false);
        VWPolyLineList out;
        WorktopSawCuts cuts{Cut({600, 600}, c.far)};
        pieces.SplitByCuts(out, cuts);
        ASSERT_EQ(2u, out.size()) << c.what;
        EXPECT_EQ(WorktopSawCut::kAtVertex, cuts[0].startState) << c.what;
        EXPECT_NEAR(600 * 2000 + 2400 * 600, Area(*out[0]) + Area(*out[1]), 1e-3) << c.what << ": nothing lost";
        EXPECT_EQ(c.arcs, ArcVertices(*out[0], 20)) << c.what;
        EXPECT_EQ(c.arcs, ArcVertices(*out[1], 20)) << c.what;
        if (!c.arcs)
            continue;
        // The pieces share the joint: it runs from the corner along the bisector through the profile band
        // (31 in from both sides), turns at the arc point and goes on beside the drawn cut.
        const VWPolyLine arc = WorktopPieces::JointArcCorner(out);
        ASSERT_EQ(3, arc.GetVertexCount());
        const WorldPt turn = arc.GetVertexPoint(1);
        EXPECT_TRUE(out[1]->HasVertexAt(turn));
        EXPECT_NEAR(turn.x, turn.y, 1e-6) << c.what;
        EXPECT_LT(turn.x, 569) << c.what;
        EXPECT_GT(turn.x, 549) << c.what;
        for (const auto& piece : out)
            for (int16_t i = 0; i < piece->GetVertexCount(); ++i) {
                EXPECT_GE(piece->GetVertexPoint(i).x, -1e-6) << c.what << ": clipped back to the outline";
                EXPECT_TRUE(std::isfinite(piece->GetVertexPoint(i).y));
            }
        WorldPt box[4];
        WorktopPieces::JointCornerBox(out, box);
        EXPECT_EQ(arc.GetVertexPoint(1), box[3]);
    }
}

// A worktop over a base 550 deep and one 590 deep beside it, 50 over their fronts: its back steps at the
// joint, x 850. The saw's cut along the joint, however the user draws it (from the front to the step's
// corner, as the tool's guided cut from the front edge stores it; past both edges; from the deeper back
// down), runs on the joint from the front edge to the step, and the worktop comes in two rectangles as deep
// as the bases under them: no joint shape at the step's corner, no spike along the step.
TEST_F(WorktopPiecesTest, ACutAtAStepInTheBackSplitsTheWorktopOnTheJoint)
{
    const std::vector<WorldPt> stepped = {{0, -50}, {0, 550}, {850, 550}, {850, 590}, {2000, 590}, {2000, -50}};
    const struct Case {
        const char* what;
        WorldPt a, b;
    } cases[] = {
        {"from the bases' front to the step's corner", {850, 0}, {850, 550}},
        {"from the front edge past the deeper back", {850, -50}, {850, 700}},
        {"from the deeper back to the front", {850, 590}, {850, 0}},
        {"short, within the shallower piece", {850, 100}, {850, 300}},
    };
    for (const bool profile : {false, true}) {
        const VWObjectHandle worktop = NewWorktop(stepped, false);
        SegmentVertices vertices;
        for (const WorldPt& p : stepped)
            vertices.Append(p);
        WorktopSegmentCache(worktop).SetAll(WorktopSegments({kWorktopEdgeLeft, kWorktopEdgeBack, kWorktopEdgeBack,
                                                             kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront}),
                                            vertices, SegmentVertices(), true);
        if (profile)
            GiveProfile(worktop);
        LWWorktopEdges edges(worktop);
        edges.Update();
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (profile ? ", profiled" : "");
            WorktopPieces pieces(worktop, &edges, false);
            VWPolyLineList out;
            WorktopSawCuts cuts{Cut(c.a, c.b)};
            pieces.SplitByCuts(out, cuts);
            EXPECT_EQ(2u, out.size()) << what;
            if (out.size() != 2)
                continue;
            std::vector<double> areas = {Area(*out[0]), Area(*out[1])};
            std::sort(areas.begin(), areas.end());
            EXPECT_NEAR(850 * 600, areas[0], 1e-3) << what;
            EXPECT_NEAR(1150 * 640, areas[1], 1e-3) << what;
            for (const auto& piece : out) {
                EXPECT_EQ(4, piece->GetVertexCount()) << what;
                EXPECT_EQ(0, ArcVertices(*piece, 20)) << what;
            }
            // The stored cut is the joint: x 850 from the front edge to the step.
            EXPECT_EQ(1, cuts[0].placed) << what;
            EXPECT_NEAR(850, cuts[0].start.x, 1e-9) << what;
            EXPECT_NEAR(850, cuts[0].end.x, 1e-9) << what;
            EXPECT_NEAR(-50, std::min(cuts[0].start.y, cuts[0].end.y), 1e-9) << what;
            EXPECT_NEAR(550, std::max(cuts[0].start.y, cuts[0].end.y), 1e-9) << what;
        }
    }
}

// The joint quad of a piece about its arc vertex: the side before it (s to the vertex before) and the side
// after it (p3 on) are taken as whole lines, however far the perpendicular through s meets the second one
// beyond its end: a cut at 30 degrees from the inner corner of a 600 deep L leaves 360 between them, and its
// joint still needs its zone.
TEST_F(WorktopPiecesTest, AJointQuadTakesItsSidesAsWholeLines)
{
    const struct {
        const char* what;
        double p3x;  // the side after the arc runs from (p3x, -600) to (-2000, -600)
        bool quad;
    } cases[] = {
        {"beside s", -20, true},
        {"150 beyond the end", -150, true},
        {"further off", -360, true},
    };
    for (const auto& c : cases) {
        VWPolyLine piece;
        piece.AppendVertex(WorldPt(1000, 0), VertexType::kCorner, 0);   // p2
        piece.AppendVertex(WorldPt(0, 0), VertexType::kCorner, 0);      // s
        piece.AppendVertex(WorldPt(c.p3x / 2, -300), VertexType::kArc, 0);
        piece.AppendVertex(WorldPt(c.p3x, -600), VertexType::kCorner, 0);  // p3
        piece.AppendVertex(WorldPt(-2000, -600), VertexType::kCorner, 0);  // p4
        piece.AppendVertex(WorldPt(-2000, 1000), VertexType::kCorner, 0);
        const VWPolyLine quad = WorktopPieces::JointQuad(piece);
        if (!c.quad) {
            EXPECT_TRUE(quad.IsEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(4, quad.GetVertexCount()) << c.what;
        const WorldPt want[] = {{0, 0}, {0, -600}, {c.p3x, -600}, {c.p3x, 0}};
        for (int16_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(want[i].x, quad.GetVertexPoint(i).x, 1e-9) << c.what << " vertex " << i;
            EXPECT_NEAR(want[i].y, quad.GetVertexPoint(i).y, 1e-9) << c.what << " vertex " << i;
        }
    }
}

// A plain piece is its own joint zone only when each of its four corners is right within 1e-7: a corner
// out by more, wherever it stands in the vertex order, makes it no zone (it has no joint to take one).
TEST(WorktopPieceZones, APlainPieceIsItsOwnZoneOnlyWithFourRightCorners)
{
    // Corners 1 and 3 are out by 0.9e-7 each, corner 0 by their sum.
    const std::vector<WorldPt> skewed = {{5.4e-5, 600 - 9e-5}, {0, 0}, {1000, 0}, {1000, 600}};
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const struct {
        const char* what;
        std::vector<WorldPt> corners;
        bool zone;
    } cases[] = {
        {"a rectangle", {{0, 600}, {0, 0}, {1000, 0}, {1000, 600}}, true},
        {"turned by 30 degrees", {{-600 * s, 600 * c}, {0, 0}, {1000 * c, 1000 * s}, {1000 * c - 600 * s, 1000 * s + 600 * c}}, true},
        {"corners within 1e-7", {{5.4e-5, 600}, {0, 0}, {1000, 0}, {1000, 600}}, true},
        {"a trapezoid", {{100, 600}, {0, 0}, {1000, 0}, {1000, 600}}, false},
    };
    for (const auto& k : cases) {
        VWPolyLineList pieces;
        pieces.push_back(std::make_unique<VWPolyLine>(k.corners));
        VWPolyLineList zones;
        WorktopPieces::CollectJointZones(pieces, zones);
        EXPECT_EQ(k.zone ? 1u : 0u, zones.size()) << k.what;
    }
    for (size_t first = 0; first < 4; ++first) {
        std::vector<WorldPt> turned;
        for (size_t i = 0; i < 4; ++i)
            turned.push_back(skewed[(first + i) % 4]);
        VWPolyLineList pieces;
        pieces.push_back(std::make_unique<VWPolyLine>(turned));
        VWPolyLineList zones;
        WorktopPieces::CollectJointZones(pieces, zones);
        EXPECT_TRUE(zones.empty()) << "the corner out by 1.8e-7 at index " << (4 - first) % 4;
    }
}

// The joint's arc corner is the piece's last arc vertex with its neighbours, counted round the ends of the
// piece's vertex list when the arc vertex is its first or its last.
TEST_F(WorktopPiecesTest, TheArcCornerTakesItsNeighboursRoundTheEndsOfThePiece)
{
    const std::vector<WorldPt> square = {{0, 0}, {0, 600}, {600, 600}, {600, 0}};
    for (int16_t arcAt = 0; arcAt < 4; ++arcAt) {
        VWPolyLine piece;
        for (int16_t i = 0; i < 4; ++i)
            piece.AppendVertex(square[size_t(i)], i == arcAt ? VertexType::kArc : VertexType::kCorner, i == arcAt ? 30 : 0);
        VWPolyLineList pieces;
        pieces.push_back(std::make_unique<VWPolyLine>(piece));
        const VWPolyLine corner = WorktopPieces::JointArcCorner(pieces);
        ASSERT_EQ(3, corner.GetVertexCount()) << arcAt;
        EXPECT_EQ(square[size_t((arcAt + 3) % 4)], corner.GetVertexPoint(0)) << arcAt;
        EXPECT_EQ(square[size_t(arcAt)], corner.GetVertexPoint(1)) << arcAt;
        EXPECT_EQ(VertexType::kArc, corner.GetVertexType(1)) << arcAt;
        EXPECT_EQ(square[size_t((arcAt + 1) % 4)], corner.GetVertexPoint(2)) << arcAt;
    }
}

TEST_F(WorktopPiecesTest, JointOutputsOfPlainPiecesAreEmptyOrTheRectangles)
{
    VWPolyLineList pieces;
    pieces.push_back(std::make_unique<VWPolyLine>(std::vector<WorldPt>{{0, 0}, {0, 600}, {1500, 600}, {1500, 0}}));
    pieces.push_back(std::make_unique<VWPolyLine>(std::vector<WorldPt>{{1500, 0}, {1500, 600}, {3000, 600}, {3000, 0}}));
    EXPECT_TRUE(WorktopPieces::JointArcCorner(pieces).IsEmpty());
    WorldPt box[4];
    WorktopPieces::JointCornerBox(pieces, box);
    EXPECT_EQ(1e100, box[0].x);
    VWPolyLineList zones;
    WorktopPieces::CollectJointZones(pieces, zones);
    EXPECT_EQ(2u, zones.size());
    EXPECT_TRUE(WorktopPieces::FirstRectangularJointQuad(pieces).IsEmpty());

    WorktopSawCuts cuts{Cut({10, 20}, {30, 40})};
    WorktopPieces::ShiftCuts(WorldPt(10, 10), cuts);
    EXPECT_EQ(0, cuts[0].start.x);
    EXPECT_EQ(30, cuts[0].end.y);
}

}  // namespace
