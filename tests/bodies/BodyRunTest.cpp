#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "HostFixture.h"
#include "bodies/BodyRun.h"
#include "core/text/LWTXString.h"

namespace {

constexpr double kTol = 1e-9;

#define EXPECT_POINT(actual, ex, ey, ez)                                                                     \
    do {                                                                                                     \
        const WorldPt3 p_ = (actual);                                                                        \
        EXPECT_NEAR(p_.x, (ex), kTol);                                                                       \
        EXPECT_NEAR(p_.y, (ey), kTol);                                                                       \
        EXPECT_NEAR(p_.z, (ez), kTol);                                                                       \
    } while (0)

bool Near(const WorldPt3& a, const WorldPt3& b, double tol = 1e-9)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

std::string Text(const WorldPt3& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Every edge of the two bodies: the same segments, points and the three vectors of each segment.
void ExpectSameEdges(const BoxBody& actual, const BoxBody& expected)
{
    for (int k = 0; k < 12; ++k) {
        const EdgeLine3D a = actual.GetEdgeLine(k), e = expected.GetEdgeLine(k);
        ASSERT_EQ(a.GetSegmentCount(), e.GetSegmentCount()) << "edge " << k;
        for (int i = 0; i < e.GetSegmentCount(); ++i) {
            EXPECT_TRUE(Near(a.GetSegment(i).GetStart(), e.GetSegment(i).GetStart()))
                << "edge " << k << " start " << Text(a.GetSegment(i).GetStart());
            EXPECT_TRUE(Near(a.GetSegment(i).GetEnd(), e.GetSegment(i).GetEnd()))
                << "edge " << k << " end " << Text(a.GetSegment(i).GetEnd());
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_TRUE(Near(a.GetNormal(slot, i), e.GetNormal(slot, i)))
                    << "edge " << k << " slot " << slot << " " << Text(a.GetNormal(slot, i));
        }
    }
}

SideCodes Codes(int32_t code) { return SideCodes(code); }

// ---- assembly from four long edges ----

TEST(BodyAssemblyTest, TypeOneFromTheTopEdge)
{
    EdgeLine3D c(WorldPt3(0, 0, 0), WorldPt3(500, 0, 0));
    c.SetAllNormalsY(WorldPt3(0, -1, 0));
    c.SetAllNormalsZ(WorldPt3(0, 0, 1));
    EdgeLine3D d(WorldPt3(0, -18, 0), WorldPt3(500, -18, 0));
    d.SetAllNormalsY(WorldPt3(0, 1, 0));
    d.SetAllNormalsZ(WorldPt3(0, 0, 1));
    EdgeLine3D e = c, f = d;
    e.Translate(2, 700);
    f.Translate(2, 700);
    e.NegateNormalsZ();
    f.NegateNormalsZ();

    BoxBody body;
    BodyRun::AssembleBody(1, 1, body, c, d, e, f);
    // The Part's example edge by edge: the inward normals of a box with face 0 at y 0, face 1 at y -18.
    ExpectSameEdges(body, MakeBox(0, 500, -18, 0, 0, 700));
}

// A stile of a mitred frame: its inner edge is shorter, so the crosses at its two ends lean apart, and each
// closing edge between the faces takes the lean of the cross at its own end.
TEST(BodyAssemblyTest, TypeOneMitredPieceClosesEachEndAlongItsOwnCross)
{
    EdgeLine3D c(WorldPt3(0, 0, 0), WorldPt3(0, 700, 0));
    EdgeLine3D d(WorldPt3(18, 18, 0), WorldPt3(18, 682, 0));
    EdgeLine3D e = c, f = d;
    e.Translate(2, 400);
    f.Translate(2, 400);
    BoxBody body;
    BodyRun::AssembleBody(1, 0, body, c, d, e, f);

    const double h = std::sqrt(0.5);
    const struct {
        int edge;
        WorldPt3 from, to, slot0, slot1;
    } cases[] = {
        {8, WorldPt3(0, 700, 0), WorldPt3(0, 700, 400), WorldPt3(h, -h, 0), WorldPt3(0, -1, 0)},
        {10, WorldPt3(18, 682, 0), WorldPt3(18, 682, 400), WorldPt3(-h, h, 0), WorldPt3(0, -1, 0)},
        {9, WorldPt3(0, 0, 0), WorldPt3(0, 0, 400), WorldPt3(h, h, 0), WorldPt3(0, 1, 0)},
        {11, WorldPt3(18, 18, 0), WorldPt3(18, 18, 400), WorldPt3(-h, -h, 0), WorldPt3(0, 1, 0)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("edge " + std::to_string(k.edge));
        const EdgeLine3D closing = body.GetEdgeLine(k.edge);
        EXPECT_POINT(closing.GetStartPoint(), k.from.x, k.from.y, k.from.z);
        EXPECT_POINT(closing.GetEndPoint(), k.to.x, k.to.y, k.to.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_POINT(closing.GetNormal(0, i), k.slot0.x, k.slot0.y, k.slot0.z);
            EXPECT_POINT(closing.GetNormal(1, i), k.slot1.x, k.slot1.y, k.slot1.z);
        }
        EXPECT_POINT(closing.GetNormal(2, 0), 0, 0, 0);
    }
}

TEST(BodyAssemblyTest, TypeZeroFromTheEndEdge)
{
    // The long edges carry the normals a run gives them: C on faces 3 and 0, D moved to face 2.
    EdgeLine3D c(WorldPt3(600, 0, 0), WorldPt3(600, 0, 400));
    c.SetAllNormalsX(WorldPt3(-1, 0, 0));
    c.SetAllNormalsY(WorldPt3(0, -1, 0));
    EdgeLine3D d = c;
    d.SetAllX(582);
    d.NegateNormalsX();
    EdgeLine3D e = c, f = d;
    e.Translate(7, 700);
    f.Translate(7, 700);
    e.NegateNormalsY();
    f.NegateNormalsY();
    BoxBody body;
    BodyRun::AssembleBodyType0(9, body, c, d, e, f);

    ExpectSameEdges(body, MakeBox(582, 600, -700, 0, 0, 400));
    // The Part's example: edge 10 is C, edge 8 is D, edge 0 runs from (582, 0, 0) to (600, 0, 0) with the
    // negated xz-plane normal in slot 2, and the constant slot fills every vector position.
    EXPECT_POINT(body.GetEdgeLine10().GetStartPoint(), 600, 0, 0);
    EXPECT_POINT(body.GetEdgeLine8().GetStartPoint(), 582, 0, 0);
    EXPECT_POINT(body.GetEdgeLine0().GetStartPoint(), 582, 0, 0);
    EXPECT_POINT(body.GetEdgeLine0().GetNormalZ(0), 0, 0, 1);
    EXPECT_POINT(body.GetEdgeLine4().GetNormalZ(0), 0, 0, -1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_POINT(body.GetEdgeLine0().GetNormalY(i), 0, -1, 0);
        EXPECT_POINT(body.GetEdgeLine5().GetNormalY(i), 0, 1, 0);
    }
}

TEST(BodyAssemblyTest, CasesWithoutAnEntryLeaveTheBody)
{
    const BoxBody before = MakeBox(0, 1, 0, 2, 0, 3);
    const EdgeLine3D c(WorldPt3(0, 0, 0), WorldPt3(9, 0, 0));
    const struct {
        int type, ring;
    } cases[] = {{2, 1}, {0, 0}, {1, 4}, {3, 1}, {-1, 1}};
    for (const auto& k : cases) {
        BoxBody body = before;
        BodyRun::AssembleBody(k.type, k.ring, body, c, c, c, c);
        ExpectSameEdges(body, before);
    }
}

// ---- the run ----

class BodyRunTest : public HostFixture {
protected:
    // Thicknesses by face: top 19, bottom 19, left 18, right 18, front 8, back 6.
    static constexpr double kThicknesses[6] = {19, 19, 18, 18, 8, 6};

    std::unique_ptr<BodyRun> Run(int type, const BoxBody& main, const SideCodes& codes, int face,
                                 const SideCodes& endCodes = Codes('M'))
    {
        auto run = std::make_unique<BodyRun>();
        run->SetUp(type, main, codes, kThicknesses, endCodes);
        run->Build(type, face);
        return run;
    }

    // A carcass space 500 wide, 700 high and 400 deep, seen from the front (type 1).
    static BoxBody Space() { return MakeBox(0, 500, 0, 700, 0, 400); }
};

TEST_F(BodyRunTest, StraightTopBoardIsOneBody)
{
    struct Case {
        const char* name;
        int32_t start, end, nearCode, farCode;
        double x0, x1;          // the board's ends
        double innerZ0, outerZ0;  // where the inner and outer near edges lie
        double farZ;
        double length, width;
    };
    const Case cases[] = {
        {"past every neighbour", 'P', 'P', 'P', 'P', 0, 500, 0, 0, 400, 400, 500},
        {"between the sides", 'I', 'I', 'I', 'I', 18, 482, 8, 8, 394, 386, 464},
        {"mitred near face", 'I', 'I', 'M', 'P', 18, 482, 8, 0, 400, 400, 464},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SideCodes codes('P');
        codes.SetLeftKind(k.start);
        codes.SetRightKind(k.end);
        codes.SetFrontKind(k.nearCode);
        codes.SetBackKind(k.farCode);
        const auto run = Run(1, Space(), codes, 0);
        ASSERT_EQ(run->GetBodyCount(), 1);
        EXPECT_EQ(run->GetGuideRingIndex(), 1);
        EXPECT_EQ(run->GetExtentAxisCode(), 2);
        // A single piece keeps the run's own codes at both ends.
        EXPECT_EQ(run->GetPieceSideCodes(1).GetMappedCode(1, 1, 2), k.start);
        EXPECT_EQ(run->GetPieceSideCodes(1).GetMappedCode(1, 1, 3), k.end);

        const BoxBody body = run->GetBody(0);
        EXPECT_POINT(body.GetEdgeLine0().GetStartPoint(), k.x0, 700, k.outerZ0);
        EXPECT_POINT(body.GetEdgeLine0().GetEndPoint(), k.x1, 700, k.outerZ0);
        EXPECT_POINT(body.GetEdgeLine1().GetStartPoint(), k.x0, 681, k.innerZ0);
        EXPECT_POINT(body.GetEdgeLine5().GetEndPoint(), k.x1, 681, k.farZ);
        const BodyRun::PieceDimensions* d = run->GetPieceDimensions(0);
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->length, k.length, kTol);
        EXPECT_NEAR(d->width, k.width, kTol);
        EXPECT_EQ(d->thickness, 19);
        if (k.nearCode != 'M')
            ExpectSameEdges(body, MakeBox(k.x0, k.x1, 681, 700, k.innerZ0, k.farZ));
    }
}

TEST_F(BodyRunTest, RunsAlongEveryRimFaceOfEachType)
{
    // The straight space along each rim face: one body as thick as the face's board, in that face.
    struct Case {
        int type, face;
        double x0, x1, y0, y1, z0, z1;
    };
    const Case cases[] = {
        {1, 0, 0, 500, 681, 700, 0, 400},  {1, 1, 0, 500, 0, 19, 0, 400},  {1, 2, 0, 18, 0, 700, 0, 400},
        {1, 3, 482, 500, 0, 700, 0, 400},  {0, 2, 0, 18, 0, 700, 0, 400},  {0, 3, 482, 500, 0, 700, 0, 400},
        {0, 4, 0, 500, 0, 700, 0, 8},      {0, 5, 0, 500, 0, 700, 394, 400}, {2, 0, 0, 500, 681, 700, 0, 400},
        {2, 1, 0, 500, 0, 19, 0, 400},     {2, 4, 0, 500, 0, 700, 0, 8},   {2, 5, 0, 500, 0, 700, 394, 400},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("type " + std::to_string(k.type) + " face " + std::to_string(k.face));
        const auto run = Run(k.type, Space(), Codes('P'), k.face);
        ASSERT_EQ(run->GetBodyCount(), 1);
        BoxBody body = run->GetBody(0);
        body.UpdateBounds();
        EXPECT_NEAR(body.GetMinX(), k.x0, kTol);
        EXPECT_NEAR(body.GetMaxX(), k.x1, kTol);
        EXPECT_NEAR(body.GetMinY(), k.y0, kTol);
        EXPECT_NEAR(body.GetMaxY(), k.y1, kTol);
        EXPECT_NEAR(body.GetMinZ(), k.z0, kTol);
        EXPECT_NEAR(body.GetMaxZ(), k.z1, kTol);
        EXPECT_EQ(run->GetPieceDimensions(0)->thickness, kThicknesses[k.face]);
        ExpectSameEdges(body, MakeBox(k.x0, k.x1, k.y0, k.y1, k.z0, k.z1));
    }
}

TEST_F(BodyRunTest, FacesThatAreNoRimFaceBuildNothing)
{
    const struct {
        int type, face;
    } cases[] = {{1, 4}, {1, 5}, {0, 0}, {2, 2}, {3, 0}, {-1, 0}, {1, 9}};
    for (const auto& k : cases) {
        const auto run = Run(k.type, Space(), Codes('P'), k.face);
        EXPECT_EQ(run->GetBodyCount(), 0) << k.type << "/" << k.face;
        EXPECT_EQ(run->GetExtentAxisCode(), BodyRun::kNoAxis);
    }
}

// The space 500 x 700 x 400 with its top (and the top's back edge) running through the points, each segment
// with its inward normal.
BoxBody SpaceUnderTop(const std::vector<WorldPt3>& points, const std::vector<WorldPt3>& normals)
{
    BoxBody b = MakeBox(0, 500, 0, 700, 0, 400);
    EdgeLine3D top(points[0], points[1]);
    for (size_t i = 1; i + 1 < points.size(); ++i)
        top.AppendSegment(Segment3D(points[i], points[i + 1]), false);
    for (int i = 0; i < int(normals.size()); ++i) {
        top.SetNormalY(i, normals[size_t(i)]);
        top.SetNormalZ(i, WorldPt3(0, 0, 1));
    }
    EdgeLine3D back = top;
    back.Translate(2, 400);
    for (int i = 0; i < int(normals.size()); ++i)
        back.SetNormalZ(i, WorldPt3(0, 0, -1));
    b.SetEdgeLine0(top);
    b.SetEdgeLine4(back);
    return b;
}

// A space whose top is bent in three: up at 45 degrees, level, down at 45 degrees.
BoxBody BentSpace()
{
    const double h = std::sqrt(0.5);
    return SpaceUnderTop({WorldPt3(0, 700, 0), WorldPt3(100, 800, 0), WorldPt3(400, 800, 0), WorldPt3(500, 700, 0)},
                         {WorldPt3(h, -h, 0), WorldPt3(0, -1, 0), WorldPt3(-h, -h, 0)});
}

TEST_F(BodyRunTest, BentGuideEdgeGivesOneBodyPerSegment)
{
    SideCodes codes('P');
    const int32_t secondary[4] = {'P', 'I', 'M', 'M'};
    for (int i = 0; i < 4; ++i)
        codes.SetSecondaryCode(i, secondary[i]);
    const auto run = Run(1, BentSpace(), codes, 0);
    ASSERT_EQ(run->GetBodyCount(), 3);
    EXPECT_EQ(run->GetFirstPieceSlot(), 1);
    EXPECT_EQ(run->GetLastPieceSlot(), 3);
    // Piece 1's end takes secondary code 0, piece 2 codes 1 and 2, piece 3's start code 3.
    EXPECT_EQ(run->GetPieceSideCodes(1).GetMappedCode(1, 1, 3), 'P');
    EXPECT_EQ(run->GetPieceSideCodes(2).GetMappedCode(1, 1, 2), 'I');
    EXPECT_EQ(run->GetPieceSideCodes(2).GetMappedCode(1, 1, 3), 'M');
    EXPECT_EQ(run->GetPieceSideCodes(3).GetMappedCode(1, 1, 2), 'M');
    EXPECT_EQ(run->GetPieceSideCodes(1).GetMappedCode(1, 1, 2), 'P');
    EXPECT_EQ(run->GetPieceSideCodes(3).GetMappedCode(1, 1, 3), 'P');

    // 'P' against 'I': piece 1 runs past to piece 2's outer line (y 800) and covers the corner; piece 2
    // starts on piece 1's inner line.
    EXPECT_NEAR(run->GetOuterEdge(1).GetEndPoint().y, 800, kTol);
    EXPECT_NEAR(run->GetInnerEdge(1).GetEndPoint().y, 800, kTol);
    const double shift = 19 * std::sqrt(0.5);  // piece 1's inner line: y = x + 700 - 2 * shift
    for (const WorldPt3& p : {run->GetOuterEdge(2).GetStartPoint(), run->GetInnerEdge(2).GetStartPoint()})
        EXPECT_NEAR(p.y, p.x + 700 - 2 * shift, 1e-6) << Text(p);

    // A mitre between pieces 2 and 3: outer edges meet, inner edges meet; the width is the long side.
    EXPECT_TRUE(Near(run->GetOuterEdge(2).GetEndPoint(), WorldPt3(400, 800, 0), 1e-6));
    EXPECT_TRUE(Near(run->GetOuterEdge(3).GetStartPoint(), WorldPt3(400, 800, 0), 1e-6));
    EXPECT_TRUE(Near(run->GetInnerEdge(2).GetEndPoint(), run->GetInnerEdge(3).GetStartPoint(), 1e-6));
    EXPECT_NEAR(run->GetInnerEdge(2).GetEndPoint().y, 781, 1e-6);
    // Piece 2 reaches from piece 1's inner line at y 781 (x 81 + 2 * shift) to the outer corner at x 400.
    EXPECT_NEAR(run->GetPieceDimensions(1)->width, 319 - 2 * shift, 1e-6);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(run->GetPieceDimensions(k)->length, 400);
        // Every piece is a closed body: its far edges lie on the far face.
        EXPECT_NEAR(run->GetBody(k).GetEdgeLine4().GetStartPoint().z, 400, kTol);
    }
}

// A space whose top rises at 45 degrees to x 100, then runs level: a top board in two pieces.
BoxBody SpaceBentOnce()
{
    const double h = std::sqrt(0.5);
    return SpaceUnderTop({WorldPt3(0, 700, 0), WorldPt3(100, 800, 0), WorldPt3(500, 800, 0)},
                         {WorldPt3(h, -h, 0), WorldPt3(0, -1, 0)});
}

TEST_F(BodyRunTest, EachPieceTakesItsJointsCodesAndTheListedWidthFollows)
{
    // The secondary codes in pairs, a pair a joint: the first of a pair ends the piece before the bend, the
    // second starts the piece after it. The run's own start and end ('P') stay on the outer pieces' far ends.
    const double s = 19 * std::sqrt(2.0);  // how far the first piece's inner line lies below its outer one
    struct Case {
        const char* what;
        bool bentTwice;
        int32_t secondary[4];
        int32_t codes[3][2];  // each piece's start and end
        double widths[2];     // the pieces' listed widths (the space bent once)
    };
    const Case cases[] = {
        {"past, then between", false, {'P', 'I', 'M', 'M'}, {{'P', 'P'}, {'I', 'P'}},
         {200 / std::sqrt(2.0) + 38, 419 - s}},
        {"between, then past", false, {'I', 'P', 'M', 'M'}, {{'P', 'I'}, {'P', 'P'}},
         {(162 + s) / std::sqrt(2.0) + 19, 419}},
        {"bent twice", true, {'P', 'I', 'M', 'I'}, {{'P', 'P'}, {'I', 'M'}, {'I', 'P'}}, {}},
        {"bent twice, the other way", true, {'I', 'M', 'P', 'M'}, {{'P', 'I'}, {'M', 'P'}, {'M', 'P'}}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SideCodes codes('P');
        for (int i = 0; i < 4; ++i)
            codes.SetSecondaryCode(i, k.secondary[i]);
        const auto run = Run(1, k.bentTwice ? BentSpace() : SpaceBentOnce(), codes, 0);
        const int n = k.bentTwice ? 3 : 2;
        ASSERT_EQ(run->GetBodyCount(), n);
        for (int i = 0; i < n; ++i) {
            const SideCodes piece = run->GetPieceSideCodes(i + 1);
            EXPECT_EQ(char(piece.GetMappedCode(1, 1, 2)), char(k.codes[i][0])) << "piece " << i + 1;
            EXPECT_EQ(char(piece.GetMappedCode(1, 1, 3)), char(k.codes[i][1])) << "piece " << i + 1;
        }
        // The width the cutting list gives each piece: from its farthest corner to its farthest corner.
        if (!k.bentTwice) {
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(run->GetPieceDimensions(i)->width, k.widths[i], 1e-6) << "piece " << i + 1;
        }
    }
}

TEST_F(BodyRunTest, EndCodesSquareTheFirstPiece)
{
    // A mitred start ('M'): the outer edge starts at x 0, the inner one at x 18. The end codes of the
    // start side then square the joint one way or the other; 'M' changes nothing.
    const struct {
        int32_t endCode;
        double outerX, innerX;
    } cases[] = {{'M', 0, 18}, {'P', 18, 18}, {'I', 0, 0}};
    for (const auto& k : cases) {
        SideCodes codes('P');
        codes.SetLeftKind('M');
        SideCodes endCodes('M');
        endCodes.SetLeftKind(k.endCode);
        const auto run = Run(1, Space(), codes, 0, endCodes);
        EXPECT_NEAR(run->GetOuterEdge(1).GetStartPoint().x, k.outerX, kTol) << char(k.endCode);
        EXPECT_NEAR(run->GetInnerEdge(1).GetStartPoint().x, k.innerX, kTol) << char(k.endCode);
        EXPECT_NEAR(run->GetBody(0).GetEdgeLine1().GetStartPoint().x, k.innerX, kTol);
    }
}

TEST(BodyRunSlots, CountsAndIndicesOutsideTheArrays)
{
    auto run = std::make_unique<BodyRun>();
    EXPECT_EQ(run->GetBodyCount(), 0);
    EXPECT_EQ(run->GetFirstPieceSlot(), 0);
    run->SetBodyCount(3);
    EXPECT_EQ(run->GetBodyCount(), 3);
    run->SetBodyCount(4);
    EXPECT_EQ(run->GetBodyCount(), 0);
    run->SetBodyCount(-1);
    EXPECT_EQ(run->GetBodyCount(), 0);

    const BoxBody box = MakeBox(0, 1, 0, 1, 0, 1);
    const EdgeLine3D line(WorldPt3(1, 2, 3), WorldPt3(4, 5, 6));
    for (int i : {-1, 6, 100}) {
        run->SetBody(i, box);
        run->SetOuterLine(i, line);
        run->SetFarInnerEdge(i, line);
        run->SetPieceSideCodes(i, Codes('I'));
        run->SetCornerPoint(i, WorldPt3(1, 1, 1));
        run->SetCornerDistance(i, 5);
        EXPECT_EQ(run->GetBody(i).GetEdgeLine0().GetSegmentCount(), 0);
        EXPECT_EQ(run->GetOuterLine(i).GetSegmentCount(), 0);
        EXPECT_EQ(run->GetFarInnerEdge(i).GetSegmentCount(), 0);
        EXPECT_EQ(run->GetPieceSideCodes(i).GetSide(0), 'P');
        EXPECT_EQ(run->GetPieceDimensions(i), nullptr);
        EXPECT_POINT(run->GetCornerPoint(i), 0, 0, 0);
        EXPECT_EQ(run->GetCornerDistance(i), 0);
    }
    EXPECT_FALSE(run->GetCornerPoint(3).IsSet()) << "measuring points start unset";
    int storage = 0;
    const auto marker = reinterpret_cast<MCObjectHandle>(&storage);
    run->SetObjectHandle(3, marker);
    EXPECT_EQ(run->GetObjectHandle(3), nullptr);
    EXPECT_EQ(run->GetObjectHandle(2), nullptr);
    run->SetObjectHandle(2, marker);
    EXPECT_EQ(run->GetObjectHandle(2), marker);
    run->SetOuterLine(5, line);
    EXPECT_POINT(run->GetOuterLine(5).GetEndPoint(), 4, 5, 6);
}

TEST(BodyRunMeasure, PieceLengthAndEndAngles)
{
    BodyRun run;
    const double thicknesses[6] = {};
    run.SetUp(0, BoxBody(), Codes('P'), thicknesses, Codes('M'));
    run.SetOuterEdge(1, EdgeLine3D(WorldPt3(0, 0, 0), WorldPt3(500, 0, 0)));
    run.SetInnerEdge(1, EdgeLine3D(WorldPt3(-18, 0, 18), WorldPt3(518, 0, 18)));
    EXPECT_NEAR(run.MeasurePieceLength(1), 536, kTol);
    EXPECT_POINT(run.GetCornerPoint(0), 0, 0, 0);
    EXPECT_POINT(run.GetCornerPoint(1), 500, 0, 0);
    EXPECT_POINT(run.GetCornerPoint(2), -18, 0, 0);
    EXPECT_POINT(run.GetCornerPoint(3), 518, 0, 0);
    EXPECT_NEAR(run.GetCornerDistance(0), 500, kTol);
    EXPECT_NEAR(run.GetCornerDistance(5), 536, kTol);
    double start = 0, end = 0;
    run.GetEndAngles(1, start, end);
    EXPECT_NEAR(start, 135, 1e-9);
    EXPECT_NEAR(end, 135, 1e-9);
    run.SetInnerEdge(1, EdgeLine3D(WorldPt3(0, 0, 18), WorldPt3(500, 0, 18)));
    run.GetEndAngles(1, start, end);
    EXPECT_NEAR(start, 180, 1e-6);
    EXPECT_NEAR(end, 180, 1e-6);
    // An empty slot measures nothing and gives no NaN.
    EXPECT_EQ(run.MeasurePieceLength(4), 0);
    run.GetEndAngles(9, start, end);
    EXPECT_FALSE(std::isnan(start) || std::isnan(end));
}

TEST(BodyRunRotation, AxisAlignmentAndTurn)
{
    const struct {
        WorldPt3 a, b;
        double w, g;
    } axes[] = {
        {WorldPt3(10, 0, 0), WorldPt3(10, 0, -5), 180, 90},
        {WorldPt3(0, 0, 0), WorldPt3(-1, 0, 1), -45, 90},
        {WorldPt3(0, 0, 0), WorldPt3(0, 1, 0), 0, 0},
    };
    for (const auto& k : axes) {
        double w = 1, g = 1;
        BodyRun::GetAxisAlignment(Segment3D(k.a, k.b), w, g);
        EXPECT_NEAR(w, k.w, 1e-9);
        EXPECT_NEAR(g, k.g, 1e-9);
    }

    auto run = std::make_unique<BodyRun>();
    run->SetBodyCount(2);
    run->SetBody(0, MakeBox(1, 2, -1, 0, 0, 1));  // edge 0 starts at (1, 0, 0)
    run->RotateAboutAxis(Segment3D(WorldPt3(0, 0, 0), WorldPt3(0, 1, 0)), 90);
    EXPECT_POINT(run->GetBody(0).GetEdgeLine0().GetStartPoint(), 0, 0, 1);

    // Points on the axis keep their place; the others keep their distance to it.
    run->SetBody(1, MakeBox(10, 11, 0, 1, 3, 4));  // edge 1 starts at (10, 0, 3), on the axis
    run->RotateAboutAxis(Segment3D(WorldPt3(10, 0, 0), WorldPt3(10, 0, -5)), 30);
    EXPECT_POINT(run->GetBody(1).GetEdgeLine1().GetStartPoint(), 10, 0, 3);
    const WorldPt3 p = run->GetBody(1).GetEdgeLine1().GetEndPoint();  // was (11, 0, 3)
    EXPECT_NEAR(std::hypot(p.x - 10, p.y), 1, 1e-9);
    EXPECT_NEAR(p.z, 3, 1e-9);
    EXPECT_GT(std::fabs(p.y), 0.4);

    // Angle 0 still aligns and returns: the bodies come back within rounding.
    const BoxBody before = run->GetBody(1);
    run->RotateAboutAxis(Segment3D(WorldPt3(3, 4, 5), WorldPt3(-2, 7, 1)), 0);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(Near(run->GetBody(1).GetEdgeLine(k).GetEndPoint(), before.GetEdgeLine(k).GetEndPoint(), 1e-9));
}

TEST_F(BodyRunTest, FormatValuePairNeedsRoomForBoth)
{
    const std::string expected = std::string(HostNumberText(12.5).c_str()) + "," + HostNumberText(-3).c_str();
    char buffer[64];
    FormatValuePair(buffer, expected.size() + 1, 12.5, -3);
    EXPECT_EQ(std::string(buffer), expected);
    std::memset(buffer, 'x', sizeof buffer);
    FormatValuePair(buffer, expected.size(), 12.5, -3);
    EXPECT_EQ(std::string(buffer), "");
    FormatValuePair(nullptr, 10, 1, 2);  // nothing to write into
}

}  // namespace

// Every body of a run turns alike about the axis: each corner goes where the turn of its offset from the
// axis puts it (clockwise seen along the axis's direction), for axes along x, along y and across all three.
TEST(BodyRunTurn, EveryBodyTurnsAboutTheAxis)
{
    const auto turned = [](const WorldPt3& p, const Segment3D& axis, double degrees) {
        const WorldPt3 a = axis.GetStart(), d = axis.GetEnd() - a;
        const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const WorldPt3 k(d.x / len, d.y / len, d.z / len), v = p - a;
        const double c = std::cos(degrees * M_PI / 180), s = -std::sin(degrees * M_PI / 180);
        const double kv = k.x * v.x + k.y * v.y + k.z * v.z;
        const WorldPt3 kxv(k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x);
        return WorldPt3(a.x + v.x * c + kxv.x * s + k.x * kv * (1 - c), a.y + v.y * c + kxv.y * s + k.y * kv * (1 - c),
                        a.z + v.z * c + kxv.z * s + k.z * kv * (1 - c));
    };
    const BoxBody boxes[2] = {MakeBox(0, 10, 0, 20, 0, 30), MakeBox(40, 45, 5, 25, 10, 12)};
    const struct {
        const char* what;
        Segment3D axis;
        double degrees;
    } cases[] = {
        {"along x", Segment3D(WorldPt3(0, 40, 50), WorldPt3(100, 40, 50)), 90},
        {"along y", Segment3D(WorldPt3(7, 0, 3), WorldPt3(7, 60, 3)), 30},
        {"across", Segment3D(WorldPt3(1, 2, 3), WorldPt3(31, 22, 13)), 45},
    };
    for (const auto& c : cases) {
        auto run = std::make_unique<BodyRun>();
        run->SetBodyCount(2);
        for (int i = 0; i < 2; ++i)
            run->SetBody(i, boxes[i]);
        run->RotateAboutAxis(c.axis, c.degrees);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 12; ++k) {
                const EdgeLine3D before = boxes[i].GetEdgeLine(k), after = run->GetBody(i).GetEdgeLine(k);
                const WorldPt3 start = turned(before.GetStartPoint(), c.axis, c.degrees);
                const WorldPt3 end = turned(before.GetEndPoint(), c.axis, c.degrees);
                EXPECT_TRUE(Near(after.GetStartPoint(), start, 1e-6))
                    << c.what << ", body " << i << ", edge " << k << ": " << Text(after.GetStartPoint()) << " "
                    << Text(start);
                EXPECT_TRUE(Near(after.GetEndPoint(), end, 1e-6)) << c.what << ", body " << i << ", edge " << k;
            }
    }
}
