#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <cmath>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "bodies/BoxBody.h"
#include "geometry/Extended2DPoly.h"

namespace {

void ExpectPt(const WorldPt& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

void ExpectPt3(const WorldPt3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

void ExpectEdge(const Extended2DPoly& o, int i, double sx, double sy, double ex, double ey, int code)
{
    SCOPED_TRACE("edge " + std::to_string(i));
    ExpectPt(o.GetStartPoint(i), sx, sy);
    ExpectPt(o.GetEndPoint(i), ex, ey);
    EXPECT_EQ(o.GetSideCode(i), code);
}

// The rectangle 600 x 400 in the plane of the given kind, ordered and aligned.
Extended2DPoly NormalizedRectangle(int kind)
{
    Extended2DPoly o(600, 400, kind);
    o.Normalize(true);
    o.ComputeEdgeNormals();
    o.StoreReferencePoints();
    o.Normalize(true);
    return o;
}

// An outline from corner points with side codes (edge i from point i to point i + 1).
Extended2DPoly Outline(std::initializer_list<WorldPt> corners, std::initializer_list<int> codes, int kind)
{
    Extended2DPoly o;
    const std::vector<WorldPt> p(corners);
    const std::vector<int> c(codes);
    for (size_t i = 0; i < p.size(); ++i)
        o.AppendEdge(p[i], p[(i + 1) % p.size()], c[i]);
    o.SetKind(kind);
    o.SetDeclaredKind(kind);
    return o;
}

TEST(Extended2DPolyModel, DefaultRectangleAndAccessors)
{
    const Extended2DPoly def;
    EXPECT_EQ(def.GetVertexCount(), 0);
    EXPECT_EQ(def.GetKind(), 1);
    EXPECT_EQ(def.GetXMin(), 0);
    EXPECT_FALSE(def.GetStartPoint(0).IsSet());
    EXPECT_FALSE(def.GetReferenceEndPoint(7).IsSet());
    EXPECT_FALSE(def.GetEdgeNormal(3).IsSet());
    EXPECT_EQ(def.GetEdgeBounds(2).left, 1.7976931348623157e308);
    // An outline without points spans nothing.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}),
              (std::vector<double>{def.GetPointsMinX(), def.GetPointsMaxX(), def.GetPointsMinY(), def.GetPointsMaxY()}));

    Extended2DPoly o(600, 400, 1);
    ExpectEdge(o, 0, 0, 0, 0, 400, 3);
    ExpectEdge(o, 1, 0, 400, 600, 400, 1);
    ExpectEdge(o, 2, 600, 400, 600, 0, 4);
    ExpectEdge(o, 3, 600, 0, 0, 0, 2);
    EXPECT_EQ(o.GetWidth(), 600);
    EXPECT_EQ(o.GetDepth(), 400);
    EXPECT_EQ(o.GetMinX(), 0);
    EXPECT_EQ(o.GetMaxY(), 400);
    ExpectPt(o.GetSavedEndPoint(1), 600, 400);
    ExpectPt(o.GetCenter(), 300, 200);

    o.SetStoredSize(50);
    EXPECT_EQ(o.GetXMin(), 0);
    o.SetStartPoint(8, WorldPt(1, 1));
    ExpectPt(o.GetStartPoint(8), 0, 0);
    EXPECT_EQ(o.GetSideCode(-1), kSideNone);
    ExpectPt3(o.GetEdgeNormal(8), 0, 0, 0);

    Extended2DPoly kind0(600, 400, 0);
    kind0.SetYRange(100, 119);
    EXPECT_EQ(kind0.GetMinY(), 100);
    EXPECT_EQ(kind0.GetYLength(), 19);

    o.SetName(std::string(255, 'a').c_str());
    o.SetName(std::string(256, 'b').c_str());
    char name[256];
    o.GetName(name);
    EXPECT_EQ(std::string(name), std::string(255, 'a'));

    EXPECT_EQ(o.CountSides(kSideRight), 1);
    // The edges of one code copied over in their order, the first edge's among them.
    Extended2DPoly picked;
    picked.AppendEdgesWithCode(kSideLeft, o);
    picked.AppendEdgesWithCode(kSideBottom, o);
    ASSERT_EQ(picked.GetVertexCount(), 2);
    ExpectEdge(picked, 0, 0, 0, 0, 400, kSideLeft);
    ExpectEdge(picked, 1, 600, 0, 0, 0, kSideBottom);
    int index = -1;
    EXPECT_FALSE(o.FindSide(kSideBack, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(o.IndexOfSide(kSideBottom), 3);
    // Codes left, top, right, bottom: each edge's neighbours round the ring.
    const struct {
        int i;
        int32_t previous, next;
    } around[] = {{0, kSideBottom, kSideTop}, {1, kSideLeft, kSideRight}, {2, kSideTop, kSideBottom},
                  {3, kSideRight, kSideLeft}};
    // An outline of one edge is its own neighbour either way.
    const Extended2DPoly lone = [&] {
        Extended2DPoly p;
        p.AppendEdge(WorldPt(0, 0), WorldPt(10, 0), kSideBack);
        return p;
    }();
    ASSERT_EQ(1, lone.GetVertexCount());
    EXPECT_EQ(kSideBack, lone.GetPreviousSideCode(0));
    EXPECT_EQ(kSideBack, lone.GetNextSideCode(0));
    for (const auto& a : around) {
        EXPECT_EQ(a.previous, o.GetPreviousSideCode(a.i)) << a.i;
        EXPECT_EQ(a.next, o.GetNextSideCode(a.i)) << a.i;
    }
    // An edge without length has no normal (and no direction); its neighbours keep theirs.
    Extended2DPoly stub = Outline({{0, 0}, {0, 400}, {0, 400}, {600, 400}}, {kSideLeft, kSideTop, kSideTop, kSideBottom}, 1);
    stub.ComputeEdgeNormals();
    ExpectPt3(stub.GetEdgeNormal(1), 0, 0, 0);
    ExpectPt(stub.GetEdgeDirection(1), 0, 0);
    ExpectPt3(stub.GetEdgeNormal(0), 1, 0, 0);
    ExpectPt3(stub.GetEdgeNormal(2), 0, -1, 0);
    // Exchanged edges take their points, inward normals and codes along.
    Extended2DPoly swapped = o;
    swapped.ComputeEdgeNormals();
    swapped.SwapEdges(0, 2);
    ExpectEdge(swapped, 0, 600, 400, 600, 0, kSideRight);
    ExpectEdge(swapped, 2, 0, 0, 0, 400, kSideLeft);
    ExpectPt3(swapped.GetEdgeNormal(0), -1, 0, 0);
    ExpectPt3(swapped.GetEdgeNormal(2), 1, 0, 0);
    EXPECT_EQ(o.PreviousIndex(0), 3);
    EXPECT_EQ(o.NextIndex(3), 0);
    EXPECT_EQ(Extended2DPoly().GetPreviousSideCode(0), kSideNone);

    Extended2DPoly full;
    for (int i = 0; i < 10; ++i)
        full.AppendEdge(WorldPt(i, 0), WorldPt(i + 1, 0), 1);
    EXPECT_EQ(full.GetVertexCount(), 8);
}

// A plan view (kind 2) spans x by its set range, a front view (kind 0) y; the other extents, and those of
// the other kinds, are their points'.
TEST(Extended2DPoly, ExtentsTakeTheSetRangeOnlyAcrossTheirView)
{
    const struct {
        int kind;
        double minX, maxX, minY, maxY;
    } cases[] = {
        {0, 0, 600, 100, 119}, {1, 0, 600, 0, 400}, {2, 30, 49, 0, 400}, {3, 0, 600, 0, 400},
    };
    for (const auto& c : cases) {
        Extended2DPoly o(600, 400, c.kind);
        o.SetXRange(30, 49);
        o.SetYRange(100, 119);
        EXPECT_EQ((std::vector<double>{c.minX, c.maxX, c.minY, c.maxY}),
                  (std::vector<double>{o.GetMinX(), o.GetMaxX(), o.GetMinY(), o.GetMaxY()}))
            << "kind " << c.kind;
    }
}

// A rectangle laid over a used outline starts it afresh: four edges left, top, right, bottom from the
// origin, no name, no ranges, no turn; the sides it has are found at their edges, the others nowhere.
TEST(Extended2DPolyModel, ARectangleStartsTheOutlineAfresh)
{
    Extended2DPoly o = Outline({{0, 0}, {0, 200}, {50, 400}, {600, 400}, {600, 0}},
                               {kSideBack, kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    o.SetName("Carcass side");
    o.SetXRange(5, 24);
    o.SetRotated(true);
    o.SetStoredRotation(30);
    o.SetRectangle(800, 500, 2);
    ASSERT_EQ(4, o.GetVertexCount());
    EXPECT_EQ(2, o.GetKind());
    EXPECT_EQ(2, o.GetDeclaredKind());
    ExpectEdge(o, 0, 0, 0, 0, 500, kSideLeft);
    ExpectEdge(o, 1, 0, 500, 800, 500, kSideTop);
    ExpectEdge(o, 2, 800, 500, 800, 0, kSideRight);
    ExpectEdge(o, 3, 800, 0, 0, 0, kSideBottom);
    char name[256] = "unread";
    o.GetName(name);
    EXPECT_EQ("", std::string(name));
    EXPECT_FALSE(o.HasRanges());
    EXPECT_EQ(0, o.GetXMin());
    EXPECT_EQ(0, o.GetXMax());
    EXPECT_FALSE(o.IsRotated());
    EXPECT_EQ(0, o.GetRotationAngle());
    const struct {
        int32_t code;
        int index;
    } sides[] = {{kSideLeft, 0}, {kSideTop, 1}, {kSideRight, 2}, {kSideBottom, 3}, {kSideBack, -1}, {kSideFront, -1}};
    for (const auto& s : sides) {
        EXPECT_EQ(s.index, o.IndexOfSide(s.code)) << s.code;
        EXPECT_EQ(s.index != -1, o.HasSide(s.code)) << s.code;
        EXPECT_EQ(s.index != -1 ? 1 : 0, o.CountSides(s.code)) << s.code;
        int at = 7;
        EXPECT_EQ(s.index != -1, o.FindSide(s.code, at)) << s.code;
        EXPECT_EQ(s.index != -1 ? s.index : 0, at) << s.code;
    }
}

TEST(Extended2DPolyModel, CopiesKeepTheBodyEdgeCache)
{
    Extended2DPoly o = NormalizedRectangle(1);
    o.SetSize3D(600, 400, 19);
    o.ComputeBodyEdge(0);
    Extended2DPoly copy(o);
    EXPECT_TRUE(copy.IsBodyEdgeCached(0));
    copy.SetStartPoint(0, WorldPt(-5, -5));
    ExpectPt(o.GetStartPoint(0), 0, 0);
}

TEST(Extended2DPolyOrder, NormalizeOrdersAlignsAndKeepsReference)
{
    Extended2DPoly o(600, 400, 1);
    o.ComputeEdgeNormals();
    o.Normalize(true);
    ExpectEdge(o, 0, 0, 0, 0, 400, 3);
    ExpectEdge(o, 1, 0, 400, 600, 400, 1);
    ExpectEdge(o, 2, 600, 0, 600, 400, 4);
    ExpectEdge(o, 3, 0, 0, 600, 0, 2);
    ExpectPt(o.GetReferenceStartPoint(2), 600, 400);
    ExpectPt(o.GetReferenceStartPoint(3), 600, 0);
    ExpectPt3(o.GetEdgeNormal(0), 1, 0, 0);
    ExpectPt3(o.GetEdgeNormal(1), 0, -1, 0);
    ExpectPt3(o.GetEdgeNormal(2), -1, 0, 0);
    ExpectPt3(o.GetEdgeNormal(3), 0, 1, 0);
}

TEST(Extended2DPolyOrder, EdgesAreTurnedAndChained)
{
    // Edge 1 is given the wrong way round and the edges out of chain order.
    Extended2DPoly o = Outline({}, {}, 1);
    o.AppendEdge(WorldPt(0, 0), WorldPt(0, 10), 3);
    o.AppendEdge(WorldPt(10, 0), WorldPt(10, 10), 4);
    o.AppendEdge(WorldPt(0, 10), WorldPt(10, 10), 1);
    o.AppendEdge(WorldPt(10, 0), WorldPt(0, 0), 2);
    o.OrderEdges();
    ExpectEdge(o, 0, 0, 0, 0, 10, 3);
    ExpectEdge(o, 1, 0, 10, 10, 10, 1);
    ExpectEdge(o, 2, 10, 10, 10, 0, 4);
    ExpectEdge(o, 3, 10, 0, 0, 0, 2);

    // Edges the right way round but out of chain order: the edge that starts where edge 0 ends moves up.
    Extended2DPoly unchained = Outline({}, {}, 1);
    unchained.AppendEdge(WorldPt(0, 0), WorldPt(0, 10), 3);
    unchained.AppendEdge(WorldPt(10, 10), WorldPt(10, 0), 4);
    unchained.AppendEdge(WorldPt(0, 10), WorldPt(10, 10), 1);
    unchained.AppendEdge(WorldPt(10, 0), WorldPt(0, 0), 2);
    unchained.RepairEdgeChain();
    ExpectEdge(unchained, 0, 0, 0, 0, 10, 3);
    ExpectEdge(unchained, 1, 0, 10, 10, 10, 1);
    ExpectEdge(unchained, 2, 10, 10, 10, 0, 4);
    ExpectEdge(unchained, 3, 10, 0, 0, 0, 2);

    // A point exactly below a vertex counts one crossing.
    const Extended2DPoly tri = Outline({{0, 0}, {5, 10}, {10, 0}}, {kSideLeft, kSideRight, kSideBottom}, 1);
    EXPECT_TRUE(tri.ContainsPoint(WorldPt(5, 5)));
    EXPECT_FALSE(tri.ContainsPoint(WorldPt(5, 11)));
    EXPECT_FALSE(tri.ContainsPoint(WorldPt(0, 5)));

    // First and last edges of one code are rotated apart; all one code does not loop for ever.
    Extended2DPoly same = Outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {kSideLeft, kSideTop, kSideRight, kSideLeft}, 1);
    same.Normalize(true);
    EXPECT_NE(same.GetSideCode(0), same.GetSideCode(3));
    Extended2DPoly one = Outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {kSideTop, kSideTop, kSideTop, kSideTop}, 1);
    one.Normalize(true);
    EXPECT_EQ(one.GetVertexCount(), 4);
    Extended2DPoly none;
    none.Normalize(true);
    none.RepairEdgeChain();
    none.StartAtLowerLeft();
    EXPECT_EQ(none.GetVertexCount(), 0);
}

TEST(Extended2DPolyOrder, ShortEdgesAndRotations)
{
    Extended2DPoly o = Outline({{0, 0}, {0, 10}, {0.09, 10}, {10, 10}, {10, 0}}, {kSideLeft, kSideTop, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_EQ(o.RemoveShortEdges(), 1);
    EXPECT_EQ(o.GetVertexCount(), 4);
    // The edges after the short one move up with their codes.
    Extended2DPoly stepped = Outline({{0, 0}, {0, 10}, {0.05, 10}, {10, 10}, {10, 0}},
                                     {kSideLeft, kSideBack, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_EQ(stepped.RemoveShortEdges(), 1);
    ASSERT_EQ(stepped.GetVertexCount(), 4);
    std::vector<int32_t> left;
    for (int i = 0; i < 4; ++i)
        left.push_back(stepped.GetSideCode(i));
    EXPECT_EQ((std::vector<int32_t>{kSideLeft, kSideTop, kSideRight, kSideBottom}), left);
    Extended2DPoly kept = Outline({{0, 0}, {0, 10}, {0.1, 10}, {10, 10}, {10, 0}}, {kSideLeft, kSideTop, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_EQ(kept.RemoveShortEdges(), 0);

    // Edges turned one place right take their ends, codes and inward normals along.
    Extended2DPoly turned = Outline({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    turned.ComputeEdgeNormals();
    turned.RotateEdgesRight();
    ExpectEdge(turned, 0, 600, 0, 0, 0, kSideBottom);
    ExpectEdge(turned, 1, 0, 0, 0, 400, kSideLeft);
    ExpectPt3(turned.GetEdgeNormal(0), 0, 1, 0);
    ExpectPt3(turned.GetEdgeNormal(1), 1, 0, 0);
    ExpectPt3(turned.GetEdgeNormal(2), 0, -1, 0);
    ExpectPt3(turned.GetEdgeNormal(3), -1, 0, 0);
    // Two edges swap places; a single one has nowhere to go.
    Extended2DPoly pair;
    pair.AppendEdge(WorldPt(0, 0), WorldPt(0, 400), kSideLeft);
    pair.AppendEdge(WorldPt(0, 400), WorldPt(0, 0), kSideRight);
    pair.RotateEdgesRight();
    ExpectEdge(pair, 0, 0, 400, 0, 0, kSideRight);
    ExpectEdge(pair, 1, 0, 0, 0, 400, kSideLeft);
    Extended2DPoly single;
    single.AppendEdge(WorldPt(0, 0), WorldPt(0, 400), kSideLeft);
    single.RotateEdgesRight();
    ExpectEdge(single, 0, 0, 0, 0, 400, kSideLeft);

    Extended2DPoly codes(600, 400, 1);
    codes.RotateSideCodesRight();
    EXPECT_EQ(codes.GetSideCode(0), kSideBottom);
    codes.RotateSideCodesLeft();
    EXPECT_EQ(codes.GetSideCode(0), kSideLeft);
    codes.RotateSideCodesLeft();
    EXPECT_EQ(codes.GetSideCode(0), kSideTop);

    Extended2DPoly lower = Outline({{10, 0}, {0, 0}, {0, 10}, {10, 10}}, {kSideBottom, kSideLeft, kSideTop, kSideRight}, 1);
    lower.StartAtLowerLeft();
    ExpectPt(lower.GetStartPoint(0), 0, 0);
    ExpectPt(lower.GetEdgeDirection(0), 0, 1);
    ExpectPt(lower.GetEdgeLeftNormal(0), -1, 0);
}

TEST(Extended2DPolyBody, RectangleOfKindOne)
{
    Extended2DPoly o = NormalizedRectangle(1);
    o.SetSize3D(600, 400, 19);
    const EdgeLine3D e0 = o.ComputeBodyEdge0();
    ExpectPt3(e0.GetStartPoint(), 0, 400, 0);
    ExpectPt3(e0.GetEndPoint(), 600, 400, 0);
    ExpectPt3(e0.GetNormalY(0), 0, -1, 0);
    ExpectPt3(e0.GetNormalZ(0), 0, 0, 1);
    const EdgeLine3D e4 = o.ComputeBodyEdge4();
    ExpectPt3(e4.GetStartPoint(), 0, 400, 19);
    ExpectPt3(e4.GetNormalZ(0), 0, 0, -1);
    const EdgeLine3D e8 = o.ComputeBodyEdge8();
    ExpectPt3(e8.GetStartPoint(), 0, 400, 0);
    ExpectPt3(e8.GetEndPoint(), 0, 400, 19);
    ExpectPt3(e8.GetNormalX(0), 1, 0, 0);
    ExpectPt3(e8.GetNormalY(0), 0, -1, 0);

    BoxBody body;
    o.FillBodyEdges(body);
    ExpectPt3(body.GetEdgeLine(11).GetEndPoint(), 600, 0, 19);
    EXPECT_NEAR(o.GetBodyWidth(), 600, 1e-9);
    EXPECT_NEAR(o.GetBodyHeight(), 400, 1e-9);
    EXPECT_TRUE(o.HasRectangularBodyFace());
    EXPECT_EQ(o.GetBodyEdgeSegmentCount(0), 1);
    EXPECT_EQ(o.GetBodyEdgeSegmentCount(12), 0);
    EXPECT_FALSE(o.CheckBackSideVector());
}

// A front's body spans every edge of its face: a gable's ridge above its sides, a bottom below its
// corners, a top wider than its bottom; a missing side is measured on the bottom edge.
TEST(Extended2DPolyBody, WidthAndHeightSpanTheWholeFace)
{
    const struct {
        const char* label;
        Extended2DPoly outline;
        double width, height;
    } cases[] = {
        {"rectangle", Outline({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1),
         600, 400},
        {"gable", Outline({{0, 0}, {0, 400}, {300, 550}, {600, 400}, {600, 0}},
                          {kSideLeft, kSideTop, kSideTop, kSideRight, kSideBottom}, 1),
         600, 550},
        {"bottom in a point", Outline({{0, 100}, {0, 400}, {600, 400}, {600, 100}, {300, 0}},
                                      {kSideLeft, kSideTop, kSideRight, kSideBottom, kSideBottom}, 1),
         600, 400},
        {"top wider", Outline({{100, 0}, {0, 400}, {700, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1),
         700, 400},
        {"no sides", Outline({{0, 0}, {300, 400}, {600, 0}}, {kSideTop, kSideTop, kSideBottom}, 1), 600, 400},
    };
    for (const auto& c : cases) {
        Extended2DPoly o = c.outline;
        o.Normalize(true);
        o.SetZLength(19);
        EXPECT_NEAR(c.width, o.GetBodyWidth(), 1e-9) << c.label;
        EXPECT_NEAR(c.height, o.GetBodyHeight(), 1e-9) << c.label;
    }
}

// A body face is rectangular only with both pairs of its edges square: a slanted left side, or right side,
// makes it a trapezoid; a side of two segments is no rectangle either.
TEST(Extended2DPolyBody, RectangularBodyFaceAsksBothCorners)
{
    const std::initializer_list<int> codes = {kSideLeft, kSideTop, kSideRight, kSideBottom};
    const struct {
        const char* label;
        Extended2DPoly outline;
        bool rectangular;
    } cases[] = {
        {"rectangle", Outline({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, codes, 1), true},
        {"left side slanted", Outline({{0, 0}, {100, 400}, {600, 400}, {600, 0}}, codes, 1), false},
        {"right side slanted", Outline({{0, 0}, {0, 400}, {500, 400}, {600, 0}}, codes, 1), false},
    };
    for (const auto& c : cases) {
        Extended2DPoly o = c.outline;
        o.Normalize(true);
        o.SetZLength(19);
        EXPECT_EQ(c.rectangular, o.HasRectangularBodyFace()) << c.label;
    }
    Extended2DPoly bent = Outline({{0, 0}, {0, 200}, {50, 400}, {600, 400}, {600, 0}},
                                  {kSideLeft, kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    bent.Normalize(true);
    bent.SetZLength(19);
    EXPECT_FALSE(bent.HasRectangularBodyFace()) << "a left side of two segments";
    // The segment counts by the body's edge index: the bent left side's front and back edges have two.
    std::string segments;
    for (int i = 0; i < 12; ++i)
        segments += std::to_string(bent.GetBodyEdgeSegmentCount(i));
    EXPECT_EQ("211121111111", segments);
}

TEST(Extended2DPolyBody, ThicknessOfKindsZeroAndTwo)
{
    Extended2DPoly flat = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    flat.Normalize(true);
    flat.SetYLength(19);
    for (int k : {0, 4, 8, 10})
        EXPECT_NEAR(flat.ComputeBodyEdge(k).GetStartPoint().y, 19, 1e-9) << k;
    for (int k : {1, 5, 9, 11})
        EXPECT_NEAR(flat.ComputeBodyEdge(k).GetStartPoint().y, 0, 1e-9) << k;
    // Outline y becomes body z.
    EXPECT_NEAR(flat.ComputeBodyEdge(4).GetStartPoint().z, 500, 1e-9);

    Extended2DPoly side = Outline({{0, 0}, {0, 720}, {560, 720}, {560, 0}}, {kSideFront, kSideTop, kSideBack, kSideBottom}, 2);
    side.Normalize(true);
    side.SetXRange(100, 119);
    for (int k : {2, 6, 8, 9})
        EXPECT_NEAR(side.ComputeBodyEdge(k).GetStartPoint().x, 100, 1e-9) << k;
    for (int k : {3, 7, 10, 11})
        EXPECT_NEAR(side.ComputeBodyEdge(k).GetStartPoint().x, 119, 1e-9) << k;
    EXPECT_TRUE(side.CheckBackSideVector());  // the back side's normal points to -z, not +z
}

// A rectangle seen from the plan, the front or the side makes the same box as the body fixture: every body
// edge's ends and its three normals (a zero vector where the edge has none).
TEST(Extended2DPolyBody, RectanglesOfEveryViewMakeTheBox)
{
    // Sized as the regeneration sizes a unit's outline: ordered, with inward edge normals.
    Extended2DPoly plan = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    plan.SetSize3D(800, 19, 500);
    Extended2DPoly raised = plan;
    raised.SetYRange(5, 24);
    Extended2DPoly front(600, 400, 1);
    front.SetSize3D(600, 400, 19);
    Extended2DPoly side = Outline({{0, 0}, {0, 720}, {560, 720}, {560, 0}}, {kSideFront, kSideTop, kSideBack, kSideBottom}, 2);
    side.SetSize3D(19, 720, 560);
    Extended2DPoly shifted = side;
    shifted.SetXRange(100, 119);
    const struct {
        const char* what;
        Extended2DPoly* outline;
        BoxBody box;
    } cases[] = {
        {"plan", &plan, MakeBox(0, 800, 0, 19, 0, 500)},
        {"plan, raised", &raised, MakeBox(0, 800, 5, 24, 0, 500)},
        {"front", &front, MakeBox(0, 600, 0, 400, 0, 19)},
        {"side", &side, MakeBox(0, 19, 0, 720, 0, 560)},
        {"side, shifted", &shifted, MakeBox(100, 119, 0, 720, 0, 560)},
    };
    for (const auto& c : cases) {
        BoxBody body;
        c.outline->FillBodyEdges(body);
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", edge " + std::to_string(k));
            const EdgeLine3D& got = body.GetEdgeLine(k);
            const EdgeLine3D& want = c.box.GetEdgeLine(k);
            ASSERT_EQ(1, got.GetSegmentCount());
            ExpectPt3(got.GetStartPoint(), want.GetStartPoint().x, want.GetStartPoint().y, want.GetStartPoint().z);
            ExpectPt3(got.GetEndPoint(), want.GetEndPoint().x, want.GetEndPoint().y, want.GetEndPoint().z);
            for (int slot = 0; slot < 3; ++slot) {
                const WorldPt3 n = want.GetNormal(slot, 0);
                ExpectPt3(got.GetNormal(slot, 0), n.x, n.y, n.z);
            }
        }
    }
}

TEST(Extended2DPolyBody, AngleOfTheFrontSide)
{
    // A plan outline whose front runs at 30 degrees: the angle the regeneration turns it back by.
    const double rise = 100 * std::tan(30 * M_PI / 180);
    const Extended2DPoly plan =
        Outline({{0, 0}, {0, 100}, {100, 100 + rise}, {100, rise}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    EXPECT_NEAR(plan.GetBodyEdge1Angle(), 30, 1e-9);
    Extended2DPoly turned = plan;
    turned.RotatePoints(-30);
    EXPECT_NEAR(turned.GetBodyEdge1Angle(), 0, 1e-9);
}

TEST(Extended2DPolyBody, MissingSidesCacheAndEmptyOutline)
{
    // No code-4 side: body edge 3 is one zero-length segment at the end of edge 0, with the fallback vector.
    Extended2DPoly tri = Outline({{0, 0}, {0, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideBottom}, 1);
    tri.Normalize(true);
    tri.SetSize3D(600, 400, 19);
    const EdgeLine3D e3 = tri.ComputeBodyEdge(3);
    EXPECT_EQ(e3.GetSegmentCount(), 1);
    EXPECT_TRUE(e3.IsDegenerate());
    ExpectPt3(e3.GetStartPoint(), tri.ComputeBodyEdge(0).GetEndPoint().x, tri.ComputeBodyEdge(0).GetEndPoint().y, 0);
    ExpectPt3(e3.GetNormalX(0), -1, 0, 0);

    // Four edges of one side read as an empty side.
    Extended2DPoly steps = Outline({{0, 0}, {0, 100}, {10, 110}, {20, 120}, {30, 130}, {40, 100}, {40, 0}},
                                   {3, 1, 1, 1, 1, 4, 2}, 1);
    steps.Normalize(true);
    steps.SetSize3D(40, 130, 19);
    EXPECT_EQ(steps.ComputeBodyEdge(0).GetSegmentCount(), 1);
    EXPECT_TRUE(steps.ComputeBodyEdge(0).IsDegenerate());

    // Four left edges read as no left side: body edge 2 is a point at the start of the top edge when that
    // one is already computed, else at the start of the bottom edge.
    for (const bool topFirst : {true, false}) {
        Extended2DPoly zigzag = Outline({{0, 0}, {10, 100}, {0, 200}, {10, 300}, {0, 400}, {600, 400}, {600, 0}},
                                        {kSideLeft, kSideLeft, kSideLeft, kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
        zigzag.Normalize(true);
        zigzag.SetSize3D(600, 400, 19);
        if (topFirst)
            zigzag.ComputeBodyEdge(0);
        const EdgeLine3D e2 = zigzag.ComputeBodyEdge(2);
        SCOPED_TRACE(topFirst ? "top first" : "left first");
        EXPECT_TRUE(e2.IsDegenerate());
        const EdgeLine3D from = zigzag.ComputeBodyEdge(topFirst ? 0 : 1);
        ExpectPt3(e2.GetStartPoint(), from.GetStartPoint().x, from.GetStartPoint().y, 0);
        ExpectPt3(from.GetStartPoint(), 0, topFirst ? 400 : 0, 0);
    }

    // Cached once, recomputed after Normalize.
    Extended2DPoly o = NormalizedRectangle(1);
    o.SetSize3D(600, 400, 19);
    o.ComputeBodyEdge(0);
    o.SetStartPoint(1, WorldPt(0, 500));
    ExpectPt3(o.ComputeBodyEdge(0).GetStartPoint(), 0, 400, 0);
    o.Normalize(false);
    ExpectPt3(o.ComputeBodyEdge(0).GetStartPoint(), 0, 500, 0);

    // Both neighbouring sides missing: the fallback chain ends.
    Extended2DPoly lone = Outline({{0, 0}, {0, 100}, {100, 0}}, {kSideBack, kSideBack, kSideBack}, 2);
    lone.Normalize(true);
    for (int k = 0; k < 12; ++k)
        EXPECT_GE(lone.ComputeBodyEdge(k).GetSegmentCount(), 0);

    Extended2DPoly empty;
    for (int k = 0; k < 12; ++k) {
        const EdgeLine3D e = empty.ComputeBodyEdge(k);
        EXPECT_EQ(e.GetSegmentCount(), 1);
        ExpectPt3(e.GetEndPoint(), 0, 0, 0);
    }
    EXPECT_EQ(empty.GetBodyEdge1Angle(), 0);
}

TEST(Extended2DPolyPlacement, MirrorScaleSizeAndRotate)
{
    Extended2DPoly o = Outline({{100, 50}, {100, 250}, {700, 250}, {700, 50}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    o.MirrorX();
    ExpectPt(o.GetStartPoint(0), 600, 0);
    ExpectPt(o.GetStartPoint(2), 0, 200);

    Extended2DPoly pending = Outline({{0, 0}, {0, 10}, {30, 10}, {30, 0}}, {kSideFront, kSideTop, kSideBack, kSideBottom}, 3);
    pending.ResolvePendingKind();
    EXPECT_EQ(pending.GetKind(), 2);
    EXPECT_EQ(pending.GetDeclaredKind(), 3);
    ExpectPt(pending.GetStartPoint(0), 30, 0);

    Extended2DPoly side = Outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {kSideFront, kSideTop, kSideBack, kSideBottom}, 2);
    side.SetSize3D(800, 720, 560);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    side.GetExtents(minX, maxX, minY, maxY);
    EXPECT_NEAR(maxX, 560, 1e-9);
    EXPECT_NEAR(maxY, 720, 1e-9);
    EXPECT_EQ(side.GetXMax(), 800);
    EXPECT_EQ(side.GetYMax(), 720);
    EXPECT_EQ(side.GetZMax(), 560);

    Extended2DPoly line = Outline({{0, 0}, {0, 0}}, {kSideLeft, kSideRight}, 1);
    line.ScaleTo(10, 10);  // no extent: nothing to stretch, no division by zero
    ExpectPt(line.GetStartPoint(0), 0, 0);

    Extended2DPoly turned = Outline({{10, 0}, {10, 5}}, {kSideLeft, kSideLeft}, 1);
    turned.RotatePoints(90);
    ExpectPt(turned.GetStartPoint(0), 0, 10);

    Extended2DPoly moved = Outline({{5, 7}, {5, 17}, {25, 17}, {25, 7}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    moved.MoveToOrigin();
    ExpectPt(moved.GetOrigin(), 5, 7);
    EXPECT_EQ(moved.GetWidth(), 20);
    ExpectPt(moved.GetStartPoint(2), 20, 10);
    // Each edge's both ends move alike.
    ExpectEdge(moved, 0, 0, 0, 0, 10, kSideLeft);
    ExpectEdge(moved, 1, 0, 10, 20, 10, kSideTop);
    ExpectEdge(moved, 2, 20, 10, 20, 0, kSideRight);
    ExpectEdge(moved, 3, 20, 0, 0, 0, kSideBottom);
    // Moved to the origin by its least x and y, each alone (a corner on one axis moves along the other).
    for (const WorldPt corner : {WorldPt(1, 0), WorldPt(0, 1), WorldPt(-3, 0), WorldPt(2, -4)}) {
        Extended2DPoly o = Outline({corner, {corner.x, corner.y + 10}, {corner.x + 20, corner.y + 10}, {corner.x + 20, corner.y}},
                                   {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
        o.TranslateToOrigin();
        ExpectPt(o.GetStartPoint(0), 0, 0);
        ExpectPt(o.GetStartPoint(2), 20, 10);
    }

    Extended2DPoly mirror(600, 400, 1);
    mirror.SetStartPoint(1, WorldPt(0, 400));
    mirror.MirrorHorizontally();
    EXPECT_EQ(mirror.CountSides(kSideLeft), 1);
    EXPECT_EQ(mirror.GetPointsMinX(), 0);
}

TEST(Extended2DPolyPlacement, SideCodesByDirection)
{
    // A top edge sloping by 60 degrees stays a top edge in kind 1.
    const double rise = 100 * std::tan(60 * M_PI / 180);
    Extended2DPoly slope = Outline({{0, 0}, {0, 100}, {100, 100 + rise}, {100, 0}}, {kSideNone, kSideNone, kSideNone, kSideNone}, 1);
    slope.OrderEdges();
    slope.AssignSideCodesByDirection();
    EXPECT_EQ(slope.GetSideCode(1), kSideTop);
    slope.SetKind(0);
    slope.AssignSideCodesByDirection();
    EXPECT_NE(slope.GetSideCode(1), kSideBack);
    Extended2DPoly gentle = Outline({{0, 0}, {0, 100}, {100, 140}, {100, 0}}, {kSideNone, kSideNone, kSideNone, kSideNone}, 0);
    gentle.OrderEdges();
    gentle.AssignSideCodesByDirection();
    EXPECT_EQ(gentle.GetSideCode(1), kSideBack);

    // Kind 1 without left or right sides gets them next to the bottom.
    Extended2DPoly roof = Outline({{0, 0}, {50, 80}, {100, 0}}, {kSideNone, kSideNone, kSideNone}, 1);
    roof.OrderEdges();
    roof.AssignSideCodesByDirection();
    EXPECT_EQ(roof.CountSides(kSideBottom), 1);
    EXPECT_EQ(roof.CountSides(kSideLeft), 1);
    EXPECT_EQ(roof.CountSides(kSideRight), 1);
}

// An edge's code by the direction of its normal (degrees, the inside to the right): a plan (kind 0) and a
// side view (kind 2) part the turn at 45 degrees either side of the axes, a front view (kind 1) keeps a
// top edge to 75 degrees. Each bound is asked half a degree either side.
TEST(Extended2DPolyPlacement, EachEdgesCodeFollowsItsNormal)
{
    const auto code = [](int32_t kind, double normal) {
        const double a = normal * M_PI / 180;
        Extended2DPoly o;
        o.AppendEdge(WorldPt(0, 0), WorldPt(-100 * std::sin(a), 100 * std::cos(a)), kSideNone);
        o.SetKind(kind);
        o.AssignSideCodesByDirection();
        return o.GetSideCode(0);
    };
    const struct {
        int32_t kind;
        double normal;
        int32_t code;
    } cases[] = {
        {0, -179, kSideRight}, {0, -135.5, kSideRight}, {0, -134.5, kSideBack}, {0, -90, kSideBack},
        {0, -45.5, kSideBack},  {0, -44.5, kSideLeft},   {0, 0, kSideLeft},      {0, 44.5, kSideLeft},
        {0, 45.5, kSideFront},  {0, 134.5, kSideFront}, {0, 135.5, kSideRight}, {0, 180, kSideRight},
        {2, -135.5, kSideBack}, {2, -134.5, kSideTop},  {2, -44.5, kSideFront}, {2, 45.5, kSideBottom},
        {1, -165.5, kSideRight}, {1, -164.5, kSideTop}, {1, -15.5, kSideTop},   {1, -14.5, kSideLeft},
        {1, 44.5, kSideLeft},   {1, 135.5, kSideRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, code(c.kind, c.normal)) << "kind " << c.kind << ", normal at " << c.normal;
}

TEST(Extended2DPolyPlacement, TheEditorsAssignmentMakesABuildableUnit)
{
    // Top views given clockwise (the inside to the right); the codes of the edges from each corner.
    const int32_t L = kSideLeft, B = kSideBack, R = kSideRight, F = kSideFront;
    struct Case {
        const char* what;
        std::vector<WorldPt> corners;
        std::vector<int32_t> codes;
        bool buildable;
    };
    const Case cases[] = {
        {"an L along the back and left walls, arms 600 deep: backs on the walls, fronts in the recess, sides at "
         "the arms' ends",
         {{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}}, {B, B, R, F, F, L}, true},
        {"the same L along the back and right walls", {{300, 0}, {300, 300}, {0, 300}, {0, 900}, {900, 900}, {900, 0}},
         {F, F, L, B, B, R}, true},
        {"an L whose left arm is longer", {{0, 0}, {0, 1200}, {900, 1200}, {900, 600}, {600, 600}, {600, 0}},
         {B, B, R, F, F, L}, true},
        {"a vertex on the line of the left arm's end (the hull's first edge) leaves both pieces the side",
         {{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}, {300, 0}}, {B, B, R, F, F, L, L}, true},
        {"and one on the right arm's end", {{0, 0}, {0, 900}, {900, 900}, {900, 600}, {900, 300}, {600, 300}, {600, 0}},
         {B, B, R, R, F, F, L}, true},
        {"one on a wall stays a back", {{0, 0}, {0, 450}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}},
         {B, B, B, R, F, F, L}, true},
        {"a corner unit cut on the diagonal keeps its codes by direction",
         {{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 0}}, {L, B, R, F, F}, true},
        {"a rectangle", {{0, 0}, {0, 560}, {800, 560}, {800, 0}}, {L, B, R, F}, true},
        {"a right end slanted so far that its direction calls it a back: three sides by direction, the recess "
         "gives the fourth",
         {{0, 0}, {0, 900}, {900, 900}, {1300, 600}, {600, 500}}, {L, B, R, F, F}, true},
        {"a recess in the middle of the front leaves its ends at the front: split by direction",
         {{0, 0}, {0, 600}, {1200, 600}, {1200, 0}, {900, 0}, {900, 200}, {300, 200}, {300, 0}},
         {L, B, R, F, L, F, R, F}, false},
        {"a notch at the back makes no front: the codes by direction stay, split",
         {{0, 0}, {0, 560}, {300, 560}, {300, 460}, {500, 460}, {500, 560}, {800, 560}, {800, 0}},
         {L, B, R, B, L, B, R, F}, false},
        {"an L whose recess opens to the back right makes no front there: by direction, split",
         {{0, 0}, {0, 900}, {300, 900}, {300, 300}, {900, 300}, {900, 0}}, {L, B, R, B, R, F}, false},
        {"and one opening to the back left", {{0, 0}, {0, 300}, {600, 300}, {600, 900}, {900, 900}, {900, 0}},
         {L, B, L, B, R, F}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Extended2DPoly o;
        for (size_t i = 0; i < c.corners.size(); ++i)
            o.AppendEdge(c.corners[i], c.corners[(i + 1) % c.corners.size()], kSideNone);
        o.SetKind(0);
        o.AssignSideCodes();
        std::vector<int32_t> codes;
        for (const WorldPt& corner : c.corners)
            for (int i = 0; i < o.GetVertexCount(); ++i)
                if (o.GetStartPoint(i).x == corner.x && o.GetStartPoint(i).y == corner.y)
                    codes.push_back(o.GetSideCode(i));
        EXPECT_EQ(c.codes, codes);
        EXPECT_EQ(c.buildable, o.HasBuildableSideRuns());
    }

    // The recess rule is for top views: the same L seen from the front keeps its codes by direction.
    Extended2DPoly upright = Outline({{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}}, {0, 0, 0, 0, 0, 0}, 1);
    Extended2DPoly byDirection = upright;
    byDirection.OrderEdges();
    byDirection.AssignSideCodesByDirection();
    upright.AssignSideCodes();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(byDirection.GetSideCode(i), upright.GetSideCode(i)) << "front view, edge " << i;

    // The codes by direction alone split the L's fronts and right sides; the first split side is named.
    Extended2DPoly ell = Outline({{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}}, {0, 0, 0, 0, 0, 0}, 0);
    ell.AssignSideCodesByDirection();
    EXPECT_EQ((std::vector<int32_t>{L, B, R, F, R, F}),
              (std::vector<int32_t>{ell.GetSideCode(0), ell.GetSideCode(1), ell.GetSideCode(2), ell.GetSideCode(3),
                                    ell.GetSideCode(4), ell.GetSideCode(5)}));
    EXPECT_EQ(kSideRight, ell.FindSplitSide());
    EXPECT_FALSE(ell.HasBuildableSideRuns());
    ell.SetAllSideCodes(kSideFront);
    EXPECT_EQ(0, ell.FindSplitSide()) << "one side all round is one run";
    EXPECT_FALSE(ell.HasBuildableSideRuns()) << "but six front edges and one side make no unit";

    // The codes alone: at least four sides, each in one run of at most three edges, and every edge named.
    const struct {
        std::vector<int32_t> codes;
        bool buildable;
    } runs[] = {
        {{L, B, R, F}, true},           {{L, B, R, F, L}, true},     {{L, B, B, B, R, F}, true},
        {{L, B, F}, false},             {{L, B, B, F, F}, false},    {{F, F, F}, false},
        {{L, B, B, B, B, R, F}, false}, {{L, B, L, R, F}, false},    {{L, B, R, F, kSideNone}, false},
    };
    for (const auto& k : runs) {
        Extended2DPoly o;
        const double step = 2 * M_PI / double(k.codes.size());
        const auto corner = [step](size_t i) {
            return WorldPt(500 * std::cos(-step * double(i)), 500 * std::sin(-step * double(i)));
        };
        for (size_t i = 0; i < k.codes.size(); ++i)
            o.AppendEdge(corner(i), corner(i + 1), k.codes[i]);
        o.SetKind(0);
        EXPECT_EQ(k.buildable, o.HasBuildableSideRuns()) << ::testing::PrintToString(k.codes);
    }
}

// A corner is oblique when either side meeting the back (the top of a front view) slants, one alone
// enough; two back (top) edges count as oblique even with square corners. Kind 0 asks the left and right
// sides, kind 2 the top and bottom.
TEST(Extended2DPolyPlacement, ObliqueBackAndTopCornersTakeOneSlantedSideOrTwoEdges)
{
    const int32_t L = kSideLeft, B = kSideBack, R = kSideRight, F = kSideFront, T = kSideTop, U = kSideBottom;
    struct Case {
        const char* what;
        std::vector<WorldPt> corners;
        std::vector<int32_t> codes;
        int kind;
        bool back, top;
    };
    const Case cases[] = {
        {"a plan rectangle", {{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {L, B, R, F}, 0, false, false},
        {"the left side slanted", {{0, 0}, {-100, 500}, {800, 500}, {800, 0}}, {L, B, R, F}, 0, true, false},
        {"the right side slanted", {{0, 0}, {0, 500}, {800, 500}, {900, 0}}, {L, B, R, F}, 0, true, false},
        {"two back edges in line", {{0, 0}, {0, 500}, {400, 500}, {800, 500}, {800, 0}}, {L, B, B, R, F}, 0, true,
         false},
        {"a side view", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {F, T, B, U}, 2, false, false},
        {"its top slanted", {{0, 0}, {0, 100}, {100, 120}, {100, 0}}, {F, T, B, U}, 2, true, false},
        {"its bottom slanted", {{0, -20}, {0, 100}, {100, 100}, {100, 0}}, {F, T, B, U}, 2, true, false},
        {"a front view", {{0, 0}, {0, 100}, {200, 100}, {200, 0}}, {L, T, R, U}, 1, false, false},
        {"its left side slanted", {{0, 0}, {-20, 100}, {200, 100}, {200, 0}}, {L, T, R, U}, 1, false, true},
        {"its right side slanted", {{0, 0}, {0, 100}, {200, 100}, {220, 0}}, {L, T, R, U}, 1, false, true},
        {"two top edges in line", {{0, 0}, {0, 100}, {100, 100}, {200, 100}, {200, 0}}, {L, T, T, R, U}, 1, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Extended2DPoly o;
        for (size_t i = 0; i < c.corners.size(); ++i)
            o.AppendEdge(c.corners[i], c.corners[(i + 1) % c.corners.size()], c.codes[i]);
        o.SetKind(c.kind);
        o.ComputeEdgeNormals();
        EXPECT_EQ(c.back, o.HasObliqueBackCorners());
        EXPECT_EQ(c.top, o.HasObliqueTopCorners());
    }
}

// The extents span every corner of the edges given, one edge alone too (an open chain the editor holds).
TEST(Extended2DPolyModel, ExtentsSpanTheCornersOfEveryEdge)
{
    struct Case {
        const char* what;
        std::vector<WorldPt> points;  // a chain: edge i from point i to point i + 1
        double minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {"one edge", {{100, 50}, {300, 20}}, 100, 300, 20, 50},
        {"a triangle starting at neither extreme", {{50, 10}, {120, 90}, {-30, 40}, {50, 10}}, -30, 120, 10, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Extended2DPoly o;
        o.SetEdgeCount(0);
        for (size_t i = 0; i + 1 < c.points.size(); ++i)
            o.AppendEdge(c.points[i], c.points[i + 1], kSideNone);
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        o.GetExtents(minX, maxX, minY, maxY);
        EXPECT_EQ(c.minX, minX);
        EXPECT_EQ(c.maxX, maxX);
        EXPECT_EQ(c.minY, minY);
        EXPECT_EQ(c.maxY, maxY);
    }
}

TEST(Extended2DPolyPlacement, CornerAndShapeTests)
{
    Extended2DPoly plan = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    EXPECT_TRUE(plan.HasObliqueCorners());  // normals never computed
    plan.ComputeEdgeNormals();
    EXPECT_FALSE(plan.HasObliqueCorners());
    EXPECT_EQ(plan.CornerCosine(kSideTop, kSideBottom), 1);
    EXPECT_EQ(plan.CornerCosine(kSideLeft, kSideFront), 0);
    ExpectPt(plan.GetCornerPoint(kSideLeft, kSideFront), 0, 0);
    ExpectPt(plan.GetCornerPoint(kSideTop, kSideBottom), 0, 0);
    EXPECT_FALSE(plan.HasObliqueBackCorners());
    EXPECT_TRUE(plan.HasSimpleShape());

    Extended2DPoly split = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}, {400, -50}}, {kSideLeft, kSideBack, kSideRight, kSideFront, kSideFront}, 0);
    split.ComputeEdgeNormals();
    EXPECT_TRUE(split.HasObliqueCorners());
    EXPECT_GT(split.GetSlantCosine(), 0.0);
    // The cosine between the right and the left side, the edges at the front's ends, from whichever edge
    // the outline starts: 1 for parallel sides; a right side slanted 3 in 4 (the left square) gives 0.8.
    const int32_t L = kSideLeft, B = kSideBack, R = kSideRight, F = kSideFront;
    const struct {
        std::vector<WorldPt> corners;
        std::vector<int32_t> codes;
        double cosine;
    } slants[] = {
        {{{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {L, B, R, F}, 1},
        {{{0, 500}, {800, 500}, {800, 0}, {0, 0}}, {B, R, F, L}, 1},
        {{{800, 500}, {800, 0}, {0, 0}, {0, 500}}, {R, F, L, B}, 1},
        {{{800, 0}, {0, 0}, {0, 500}, {800, 500}}, {F, L, B, R}, 1},
        {{{0, 400}, {800, 400}, {1100, 0}, {0, 0}}, {B, R, F, L}, 0.8},
        {{{1100, 0}, {0, 0}, {0, 400}, {800, 400}}, {F, L, B, R}, 0.8},
        {{{0, 0}, {0, 500}, {800, 500}}, {L, B, R}, 0},
    };
    for (const auto& k : slants) {
        Extended2DPoly o;
        for (size_t i = 0; i < k.corners.size(); ++i)
            o.AppendEdge(k.corners[i], k.corners[(i + 1) % k.corners.size()], k.codes[i]);
        o.SetKind(0);
        EXPECT_NEAR(k.cosine, o.GetSlantCosine(), 1e-9) << ::testing::PrintToString(k.codes);
    }

    Extended2DPoly trapezoid = Outline({{0, 0}, {100, 100}, {200, 100}, {300, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_FALSE(trapezoid.IsRectangular());
    ExpectPt(trapezoid.GetStartPoint(3), 0, 0);  // ordered and aligned: the bottom runs to the right
    ExpectPt(trapezoid.GetEndPoint(3), 300, 0);
    Extended2DPoly rect(600, 400, 1);
    EXPECT_TRUE(rect.IsRectangular());
    EXPECT_TRUE(Extended2DPoly().IsRectangular());
    EXPECT_TRUE(trapezoid.HasObliqueTopCorners());
}

TEST(Extended2DPolyCuts, AShuffledOutlineIsCutLikeTheOrderedOne)
{
    const Extended2DPoly ordered = NormalizedRectangle(1);
    // The part's edges as a sorted list, whatever index each one got.
    const auto edges = [](const Extended2DPoly& p) {
        std::vector<std::tuple<long, long, long, long, int>> out;
        for (int i = 0; i < p.GetVertexCount(); ++i)
            out.emplace_back(std::lround(p.GetStartPoint(i).x), std::lround(p.GetStartPoint(i).y),
                             std::lround(p.GetEndPoint(i).x), std::lround(p.GetEndPoint(i).y), p.GetSideCode(i));
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Cut {
        bool alongX;
        double at;
        int side;
    };
    // Two edges of the ring exchanged before it is stored; -1: the aligned edges stored (side runs reversed);
    // -2: the ring stored the other way round (counter-clockwise, every edge turned).
    for (const auto& [a, b] :
         {std::pair{1, 3}, std::pair{0, 2}, std::pair{0, 3}, std::pair{-1, -1}, std::pair{-2, -2}}) {
        Extended2DPoly shuffled = ordered;
        if (a >= 0) {
            shuffled.RestoreReferencePoints();
            shuffled.SwapEdges(a, b);
        } else if (a == -2) {
            shuffled.RestoreReferencePoints();
            const int n = shuffled.GetVertexCount();
            for (int i = 0; i < n; ++i) {
                const WorldPt start = shuffled.GetStartPoint(i);
                shuffled.SetStartPoint(i, shuffled.GetEndPoint(i));
                shuffled.SetEndPoint(i, start);
            }
            for (int i = 0; i < n / 2; ++i)
                shuffled.SwapEdges(i, n - 1 - i);
        }
        shuffled.StoreReferencePoints();
        shuffled.AlignSideEdges();
        for (const Cut& c : {Cut{true, 200, 0}, Cut{true, 200, 1}, Cut{false, 100, 0}, Cut{false, 100, 1}}) {
            SCOPED_TRACE(std::to_string(a) + "<->" + std::to_string(b) + (c.alongX ? " x " : " y ") +
                         std::to_string(c.side));
            Extended2DPoly expected, got;
            int cutEdge = -1, shuffledCut = -1;
            if (c.alongX) {
                ordered.CutAtX(expected, c.at, c.side, true, cutEdge, nullptr, nullptr, true);
                shuffled.CutAtX(got, c.at, c.side, true, shuffledCut, nullptr, nullptr, true);
            } else {
                ordered.CutAtY(expected, c.at, c.side, true, cutEdge, nullptr, nullptr);
                shuffled.CutAtY(got, c.at, c.side, true, shuffledCut, nullptr, nullptr);
            }
            EXPECT_EQ(edges(expected), edges(got));
            EXPECT_EQ(expected.GetSideCode(cutEdge), got.GetSideCode(shuffledCut)) << "the cut edge's code";
            EXPECT_EQ(expected.GetWidth(), got.GetWidth());
            EXPECT_EQ(expected.GetDepth(), got.GetDepth());
        }
    }
}

TEST(Extended2DPolyCuts, CutAtXAndY)
{
    const Extended2DPoly o = NormalizedRectangle(1);
    Extended2DPoly left;
    int cutEdge = -1, upper = -1, lower = -1;
    o.CutAtX(left, 200, 0, false, cutEdge, &upper, &lower, false);
    ASSERT_EQ(left.GetVertexCount(), 4);
    ExpectEdge(left, 0, 200, 0, 0, 0, 2);
    ExpectEdge(left, 1, 0, 0, 0, 400, 3);
    ExpectEdge(left, 2, 0, 400, 200, 400, 1);
    ExpectEdge(left, 3, 200, 400, 200, 0, 4);
    EXPECT_EQ(cutEdge, 3);
    EXPECT_EQ(left.GetWidth(), 200);

    Extended2DPoly right;
    o.CutAtX(right, 200, 1, false, cutEdge, nullptr, nullptr, false);
    EXPECT_EQ(right.GetWidth(), 400);
    EXPECT_EQ(right.GetSideCode(cutEdge), kSideLeft);

    Extended2DPoly below;
    o.CutAtY(below, 100, 1, false, cutEdge, nullptr, nullptr);
    EXPECT_EQ(below.GetDepth(), 100);
    EXPECT_EQ(below.CountSides(kSideTop), 1);
    EXPECT_NEAR(below.GetPointsMaxY(), 100, 1e-9);

    Extended2DPoly missed;
    o.CutAtXSimple(missed, 900, 0);
    EXPECT_EQ(missed.GetVertexCount(), 4);
    EXPECT_NEAR(missed.GetPointsMaxX(), 600, 1e-9);
    Extended2DPoly touching;
    o.CutAtXSimple(touching, 600, 0);  // along an edge only
    EXPECT_NEAR(touching.GetPointsMaxX(), 600, 1e-9);

    Extended2DPoly side = NormalizedRectangle(2);
    Extended2DPoly part;
    side.CutAtX(part, 200, 0, false, cutEdge, nullptr, nullptr, false);
    EXPECT_EQ(part.GetSideCode(cutEdge), kSideBack);
    side.CutAtX(part, 200, 1, false, cutEdge, nullptr, nullptr, false);
    EXPECT_EQ(part.GetSideCode(cutEdge), kSideFront);

    // An octagon cut so that the part would need nine edges is refused.
    Extended2DPoly oct = Outline({{0, 10}, {0, 20}, {10, 30}, {20, 30}, {30, 20}, {30, 10}, {20, 0}, {10, 0}},
                                 {3, 1, 1, 1, 4, 2, 2, 2}, 1);
    oct.Normalize(true);
    Extended2DPoly octPart;
    oct.CutAtXSimple(octPart, 29, 0);
    EXPECT_LE(octPart.GetVertexCount(), 8);
}

TEST(Extended2DPolyCuts, OffsetMergeAndClose)
{
    Extended2DPoly o = NormalizedRectangle(1);
    o.OffsetSideEdges(kSideRight, 18);
    EXPECT_NEAR(o.GetPointsMaxX(), 582, 1e-9);
    EXPECT_NEAR(o.GetWidth(), 582, 1e-9);
    Extended2DPoly same = NormalizedRectangle(1);
    same.OffsetSideEdges(kSideRight, 0);
    EXPECT_NEAR(same.GetPointsMaxX(), 600, 1e-9);

    Extended2DPoly a = Outline({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    Extended2DPoly b = Outline({{600, 0}, {600, 400}, {1200, 400}, {1200, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    a.SetZLength(19);
    EXPECT_NEAR(a.ComputeBodyEdge(0).GetEndPoint().x, 600, 1e-9);  // kept in the body edge cache
    ASSERT_TRUE(a.Merge(b));
    EXPECT_EQ(a.GetVertexCount(), 4);
    EXPECT_NEAR(a.GetWidth(), 1200, 1e-9);
    EXPECT_NEAR(a.ComputeBodyEdge(0).GetEndPoint().x, 1200, 1e-9) << "the body follows the merged outline";
    // Merged from the right: the shared edge is the outline's first (its left side).
    Extended2DPoly right = Outline({{600, 0}, {600, 400}, {1200, 400}, {1200, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    Extended2DPoly left = Outline({{0, 0}, {0, 400}, {600, 400}, {600, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    ASSERT_TRUE(right.Merge(left));
    EXPECT_EQ(right.GetVertexCount(), 4);
    EXPECT_NEAR(right.GetPointsMinX(), 0, 1e-9);
    EXPECT_NEAR(right.GetPointsMaxX(), 1200, 1e-9);

    // The merged outline would need nine edges: refused.
    Extended2DPoly roofA = Outline({{0, 0}, {0, 10}, {3, 12}, {6, 11}, {10, 10}, {10, 0}}, {kSideLeft, kSideTop, kSideTop, kSideTop, kSideRight, kSideBottom}, 1);
    Extended2DPoly roofB = Outline({{10, 0}, {10, 10}, {14, 10}, {17, 12}, {20, 10}, {20, 0}}, {kSideLeft, kSideTop, kSideTop, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_FALSE(roofA.Merge(roofB));

    Extended2DPoly far = Outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    Extended2DPoly other = Outline({{50, 0}, {50, 10}, {60, 10}, {60, 0}}, {kSideLeft, kSideTop, kSideRight, kSideBottom}, 1);
    EXPECT_FALSE(far.Merge(other));

    Extended2DPoly s1 = Outline({{0, 0}, {0, 720}, {560, 720}, {560, 0}}, {kSideFront, kSideTop, kSideBack, kSideBottom}, 2);
    s1.SetXRange(0, 19);
    Extended2DPoly s2 = s1;
    s2.SetXRange(19, 38);
    ASSERT_TRUE(s1.Merge(s2));
    EXPECT_EQ(s1.GetXMax(), 38);
    ExpectPt(s1.GetStartPoint(0), 0, 0);
    // Plans of one outline stacked in height merge into one from the lower's bottom to the upper's top.
    Extended2DPoly p1 = Outline({{0, 0}, {0, 560}, {600, 560}, {600, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    p1.SetYRange(0, 19);
    Extended2DPoly p2 = p1;
    p2.SetYRange(19, 38);
    ASSERT_TRUE(p1.Merge(p2));
    EXPECT_EQ(p1.GetYMin(), 0);
    EXPECT_EQ(p1.GetYMax(), 38);
    EXPECT_EQ(p1.GetVertexCount(), 4);

    // An open U closed by a new top edge.
    Extended2DPoly u;
    u.AppendEdge(WorldPt(0, 10), WorldPt(0, 0), 3);
    u.AppendEdge(WorldPt(0, 0), WorldPt(10, 0), 2);
    u.AppendEdge(WorldPt(10, 0), WorldPt(10, 10), 4);
    EXPECT_FALSE(u.CloseOutline(kSideTop, true));
    ASSERT_EQ(u.GetVertexCount(), 4);
    EXPECT_EQ(u.GetSideCode(3), kSideTop);
    ExpectPt(u.GetStartPoint(3), 0, 10);
    ExpectPt(u.GetEndPoint(3), 10, 10);

    WorldPt hit;
    EXPECT_TRUE(NormalizedRectangle(1).IntersectLineWithSide(WorldPt(100, -5), WorldPt(100, 5), kSideBottom, hit));
    ExpectPt(hit, 100, 0);
    // The left side is the outline's first edge.
    EXPECT_TRUE(NormalizedRectangle(1).IntersectLineWithSide(WorldPt(-5, 150), WorldPt(5, 150), kSideLeft, hit));
    ExpectPt(hit, 0, 150);
}

TEST(Extended2DPolyCuts, SideDirections)
{
    const Extended2DPoly o = NormalizedRectangle(1);
    int index = -1;
    ExpectPt3(o.GetLeftDirectionAtY(100, &index), 0, 1, 0);
    EXPECT_EQ(index, 0);
    ExpectPt3(o.GetRightDirectionAtY(100), 0, 1, 0);
    ExpectPt3(o.GetSideDirectionAtX(300), 1, 0, 0);
    const Extended2DPoly plan = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    const Extended2DPoly noLeft = Outline({{0, 0}, {0, 500}, {800, 500}, {800, 0}}, {kSideBack, kSideBack, kSideRight, kSideFront}, 0);
    const WorldPt3 none = noLeft.GetLeftDirectionAtY(100);
    EXPECT_EQ(none.x, 1e100);
    EXPECT_EQ(none.z, 0);
    ExpectPt3(plan.GetSideDirectionAtXWithBack(300), 1, 0, 0);
    ExpectPt3(plan.GetBackDirectionAtY(500), 1, 0, 0);
    // The first edge that holds x among the backs and the sides not square to x, wherever it stands in
    // the outline (the first edge too); none gives the x direction.
    const Extended2DPoly fromBack = Outline({{0, 500}, {800, 500}, {800, 0}, {0, 0}}, {kSideBack, kSideRight, kSideFront, kSideLeft}, 0);
    const Extended2DPoly slanted = Outline({{0, 0}, {300, 400}, {800, 400}, {800, 0}}, {kSideLeft, kSideBack, kSideRight, kSideFront}, 0);
    const struct {
        const char* label;
        const Extended2DPoly& outline;
        double x;
        int index;
        WorldPt3 direction;
    } withBack[] = {
        {"a back first", fromBack, 300, 0, {1, 0, 0}},
        {"a slanted left side first", slanted, 150, 0, {0.6, 0.8, 0}},
        {"the back after it", slanted, 500, 1, {1, 0, 0}},
        {"beyond the back", fromBack, 900, -1, {1, 0, 0}},
    };
    for (const auto& c : withBack) {
        int at = -1;
        const WorldPt3 d = c.outline.GetSideDirectionAtXWithBack(c.x, &at);
        EXPECT_EQ(c.index, at) << c.label;
        EXPECT_NEAR(c.direction.x, d.x, 1e-9) << c.label;
        EXPECT_NEAR(c.direction.y, d.y, 1e-9) << c.label;
        EXPECT_NEAR(c.direction.z, d.z, 1e-9) << c.label;
    }
}

} // namespace
