/*
 * Checks how a worktop's path, its side kinds and its profile group turn into single edges, an
 * outline and a side code. Each test builds its worktop in the fixture's drawing and writes
 * parameters into the record by field number. LWWorktopEdges works from that state when Update
 * runs, so offsets are set before the object is made and its getters are read after Update. The
 * later tests cover the second source of side data, four polygons in the profile group, and its
 * conversion into a path with kinds held in the segment cache.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHostRecords.h"
#include "worktop/WorktopEdgePolygons.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopSegments.h"

namespace {

// Short forms let an expected sequence of kinds read as a row of letters, as L, F, R, B does in
// the conversion test.
constexpr int16_t F = kWorktopEdgeFront, B = kWorktopEdgeBack, L = kWorktopEdgeLeft, R = kWorktopEdgeRight;
// Clockwise: left, back, right, front.
const std::vector<WorldPt> kRectangle = {WorldPt(0, 0), WorldPt(0, 600), WorldPt(3000, 600), WorldPt(3000, 0)};

std::vector<WorldPt> Points(const VWPolyLine3D* p)
{
    std::vector<WorldPt> out;
    // The null test sits in the loop condition, so an edge that was never set gives an empty list
    // and Near fails on the size instead of reading through the pointer.
    for (int16_t i = 0; p && i < p->GetVertexCount(); ++i)
        out.emplace_back(p->GetVertexPoint(i).x, p->GetVertexPoint(i).y);
    return out;
}

::testing::AssertionResult Near(const std::vector<WorldPt>& expected, const VWPolyLine3D* actual)
{
    const std::vector<WorldPt> got = Points(actual);
    bool same = got.size() == expected.size();
    // The size comparison seeds the flag, so expected[i] stays in range; the first differing
    // vertex ends the loop.
    for (size_t i = 0; same && i < got.size(); ++i)
        same = std::fabs(got[i].x - expected[i].x) < 1e-6 && std::fabs(got[i].y - expected[i].y) < 1e-6;
    if (same)
        return ::testing::AssertionSuccess();
    // A failure prints the vertices that were found; "got" with nothing behind it means a null or
    // empty polyline.
    std::string text;
    for (const WorldPt& p : got)
        text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return ::testing::AssertionFailure() << "got" << text;
}

// Registers the worktop type in each test's drawing, after the base set-up and before the test
// body creates worktops of it.
class WorktopEdgesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // Without kinds a worktop has a path only, and its side data can then come only from a profile
    // group.
    VWObjectHandle NewWorktop(const std::vector<WorldPt>& path, bool withKinds)
    {
        return NewTestWorktop(d(), path, withKinds);
    }
};

// Field 2 moves the front and field 4 the left side, positive values outwards. Neighbouring sides
// are trimmed or lengthened to their new common corner: with 10 and 5 the front goes to y -10 and
// the left to x -5, so both end in (-5, -10). The extended front reaches 20 past each end without
// an offset and 40 past it with 10 or -10, hence -5 - 40 = -45 in the last case.
TEST_F(WorktopEdgesTest, SidesMoveByTheirOffsetsAndMeetAtTheirCorners)
{
    const struct Case {
        const char* what;
        double front, left;
        std::vector<WorldPt> frontEdge, leftEdge, extendedFront;
    } cases[] = {
        {"as read", 0, 0, {{0, 0}, {3000, 0}}, {{0, 600}, {0, 0}}, {{-20, 0}, {3020, 0}}},
        {"front out, left kept", 10, 0, {{0, -10}, {3000, -10}}, {{0, 600}, {0, -10}}, {{-40, -10}, {3040, -10}}},
        {"front in", -10, 0, {{0, 10}, {3000, 10}}, {{0, 600}, {0, 10}}, {{-40, 10}, {3040, 10}}},
        {"both out", 10, 5, {{-5, -10}, {3000, -10}}, {{-5, 600}, {-5, -10}}, {{-45, -10}, {3040, -10}}},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewWorktop(kRectangle, true);
        SetWorktopRealParameter(worktop, c.front, 2);
        SetWorktopRealParameter(worktop, c.left, 4);
        // The record keeps magnitudes; a negative offset is written past it.
        if (c.front < 0)
            d().SetRecordField(d().GetParametricRecord(worktop.GetHandle()), 2, "-10");
        LWWorktopEdges edges(worktop);
        edges.Update();
        EXPECT_TRUE(Near(c.frontEdge, edges.GetFrontEdge())) << c.what;
        EXPECT_TRUE(Near(c.leftEdge, edges.GetLeftEdge())) << c.what;
        EXPECT_TRUE(Near(c.extendedFront, edges.GetExtendedFrontEdge())) << c.what;
        // The edge as read ignores the offsets, so one expected value serves all cases.
        EXPECT_TRUE(Near({{0, 0}, {3000, 0}}, edges.GetReadFrontEdge())) << c.what;
    }

    const VWObjectHandle worktop = NewWorktop(kRectangle, true);
    LWWorktopEdges edges(worktop);
    edges.Update();
    EXPECT_TRUE(Near({{3000, 0}, {3000, 600}}, edges.GetRightEdge()));
    EXPECT_TRUE(Near({{3000, 600}, {0, 600}}, edges.GetBackEdge()));
    ASSERT_NE(nullptr, edges.GetOutline());
    EXPECT_TRUE(edges.GetOutline()->IsClosed());
    // The closed outline counts five vertices for four corners, so a loop over it must not assume
    // the path's own count.
    EXPECT_EQ(5, edges.GetOutline()->GetVertexCount());
    ASSERT_NE(nullptr, edges.GetOutlineFromLeft());
    EXPECT_TRUE(edges.GetOutlineFromLeft()->IsClosed());
    // Joined sides share their corners: two sides give 3 vertices and three give 4.
    EXPECT_EQ(3, edges.GetFrontRightEdges()->GetVertexCount());
    EXPECT_EQ(4, edges.GetRightFrontLeftEdges()->GetVertexCount());
    EXPECT_NE(nullptr, edges.GetExtendedBackRightFrontEdges());
}

// Side edges need both kinds and four vertices; each case lacks one of the two. The edges and
// every chain built from them then stay null, while the outline is still made.
TEST_F(WorktopEdgesTest, WithoutSideDataOnlyTheOutlineIsSet)
{
    const struct Case {
        const char* what;
        std::vector<WorldPt> path;
        bool kinds;
    } cases[] = {
        {"no kinds, no profile group", kRectangle, false},
        {"three vertices with kinds", {{0, 0}, {0, 600}, {3000, 0}}, true},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewWorktop(c.path, c.kinds);
        // Two different values show which field moved the outline: -5 comes from field 6, whereas
        // field 2 would give -10.
        SetWorktopRealParameter(worktop, 10, 2);
        SetWorktopRealParameter(worktop, 5, 6);
        LWWorktopEdges edges(worktop);
        edges.Update();
        EXPECT_EQ(nullptr, edges.GetFrontEdge()) << c.what;
        EXPECT_EQ(nullptr, edges.GetExtendedFrontEdge()) << c.what;
        EXPECT_EQ(nullptr, edges.GetOutlineFromLeft()) << c.what;
        EXPECT_EQ(nullptr, edges.GetFrontLeftBackEdges()) << c.what;
        ASSERT_NE(nullptr, edges.GetOutline()) << c.what;
        // The outline is the path moved out by field 6.
        double minX = 1e9;
        for (const WorldPt& p : Points(edges.GetOutline()))
            minX = std::min(minX, p.x);
        EXPECT_NEAR(-5, minX, 1e-6) << c.what;
    }
    // An empty handle is accepted by the constructor and by Update, and leaves the outline null.
    LWWorktopEdges none{VWObjectHandle()};
    none.Update();
    EXPECT_EQ(nullptr, none.GetOutline());
}

TEST_F(WorktopEdgesTest, FourPolygonsInTheProfileGroupAreSideData)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, false);
    EXPECT_FALSE(HasWorktopSideGeometry(worktop));
    MCObjectHandle group = d().CreateGroup();
    for (int i = 0; i < 4; ++i) {
        MCObjectHandle side = d().CreatePolygon();
        d().AddVertex(side, WorldPt(i, 0), VertexType::kCorner, 0, true);
        d().AddVertex(side, WorldPt(i, 10), VertexType::kCorner, 0, true);
        d().AddToContainer(side, group);
        if (i == 1)
            d().AddToContainer(d().CreateGroup(), group);  // not a polygon: not counted
        // By now the group holds three polygons and a nested group, four members in all, so
        // counting members instead of polygons would already answer true.
        if (i == 2) {
            EXPECT_FALSE(HasProfileEdgePolygons(group));
        }
    }
    ASSERT_TRUE(d().SetPluginProfileGroup(worktop.GetHandle(), group));
    EXPECT_TRUE(HasWorktopSideGeometry(worktop));
    // Polygons are numbered from 1 and the nested group takes no number, so the fourth is still
    // found behind it. A number past the end or a null group gives null.
    EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(GetProfileEdgePolygon(4, group)));
    EXPECT_EQ(nullptr, GetProfileEdgePolygon(5, group));
    EXPECT_EQ(nullptr, GetProfileEdgePolygon(1, nullptr));
    // Replacing the group deletes the one before; null takes it off.
    ASSERT_TRUE(d().SetPluginProfileGroup(worktop.GetHandle(), d().CreateGroup()));
    // The old handle serves only to ask for the type, and 0 says the object is gone.
    EXPECT_EQ(0, d().GetObjectType(group));
    EXPECT_FALSE(HasWorktopSideGeometry(worktop));
    ASSERT_TRUE(d().SetPluginProfileGroup(worktop.GetHandle(), nullptr));
    EXPECT_EQ(nullptr, d().GetPluginProfileGroup(worktop.GetHandle()));
}

// Each combination has its own code, and the codes are no bit sum: c alone is 1 and d alone is 2,
// yet both together give 5, because 3 already means a alone.
TEST_F(WorktopEdgesTest, SideCodeFollowsTheProfiledSides)
{
    // Fields 8 to 11 (a, b, c, d) with side data.
    const struct Case {
        bool a, b, c, d;
        int16_t code;
    } cases[] = {
        {0, 0, 0, 0, 0},  {0, 0, 1, 0, 1},  {0, 0, 0, 1, 2},  {1, 0, 0, 0, 3},  {0, 1, 0, 0, 4},  {0, 0, 1, 1, 5},
        {1, 1, 0, 0, 6},  {1, 1, 0, 1, 7},  {1, 1, 1, 0, 8},  {0, 1, 0, 1, 9},  {0, 1, 1, 0, 10}, {0, 1, 1, 1, 11},
        {1, 0, 1, 1, 12}, {1, 0, 0, 1, 13}, {1, 0, 1, 0, 14}, {1, 1, 1, 1, 15},
    };
    const VWObjectHandle sided = NewWorktop(kRectangle, true);
    const VWObjectHandle triangle = NewWorktop({{0, 0}, {0, 600}, {3000, 0}}, true);
    for (const Case& c : cases) {
        const bool fields[4] = {c.a, c.b, c.c, c.d};
        // Both worktops get the same fields, so the differing answers come from the shape: the
        // rectangle with kinds reads 8 to 11, the triangle reads 12.
        for (const VWObjectHandle& w : {sided, triangle}) {
            for (int16_t i = 0; i < 4; ++i)
                SetWorktopBoolParameter(w, fields[i], int16_t(8 + i));
            SetWorktopBoolParameter(w, true, 12);
        }
        EXPECT_EQ(c.code, GetWorktopSideCode(sided)) << c.a << c.b << c.c << c.d << ": field 12 ignored";
        EXPECT_EQ(15, GetWorktopSideCode(triangle)) << "three vertices: field 12 alone";
    }
    // The last case left fields 8 to 11 all set, so the 0 shows that they count for nothing here.
    SetWorktopBoolParameter(triangle, false, 12);
    EXPECT_EQ(0, GetWorktopSideCode(triangle));
}

TEST_F(WorktopEdgesTest, OlderSidePolygonsBecomeThePathAndTheSideKinds)
{
    const VWObjectHandle worktop = NewWorktop(kRectangle, false);
    const WorldPt3 before = worktop.Get3DBounds().Center();
    MCObjectHandle group = d().CreateGroup();
    // Front, back, left (with a vertex closer than 1 to its end), right.
    const std::vector<std::vector<WorldPt>> sides = {
        {{0, 0}, {3000, 0}}, {{3000, 600}, {0, 600}}, {{0, 600}, {0, 0.4}, {0, 0}}, {{3000, 0}, {3000, 600}}};
    for (const std::vector<WorldPt>& side : sides) {
        MCObjectHandle polygon = d().CreatePolygon();
        for (const WorldPt& p : side)
            d().AddVertex(polygon, p, VertexType::kCorner, 0, true);
        d().AddToContainer(polygon, group);
    }
    ASSERT_TRUE(d().SetPluginProfileGroup(worktop.GetHandle(), group));

    // The sides share their corners, which leaves five distinct points: four corners and (0, 0.4),
    // which is only 0.4 from (0, 0) and goes.
    VWPolyLine outline;
    ReadProfileEdgeOutline(worktop, outline);
    EXPECT_EQ(4, outline.GetVertexCount()) << "the close vertex is merged";
    EXPECT_TRUE(outline.HasVertexAt(WorldPt(0, 0)));

    ConvertProfileEdgePolygons(worktop);
    const WorldPt3 after = worktop.Get3DBounds().Center();
    EXPECT_NEAR(before.x, after.x, 1e-9) << "an outline through the origin is not moved";
    EXPECT_NEAR(before.y, after.y, 1e-9);
    // The conversion's result is stored with the worktop, so a new cache must load it before it
    // can copy out kinds or vertices.
    WorktopSegmentCache cache(worktop);
    cache.LoadFromOwner();
    WorktopSegments kinds;
    SegmentVertices vertices;
    cache.CopyKindsTo(kinds);
    cache.CopyVerticesTo(vertices);
    // The kinds follow the sides head to tail, not the group's order: left ends at (0, 0), where
    // front begins, then right, then back, which returns to (0, 600).
    EXPECT_EQ((std::vector<int16_t>{L, F, R, B}), kinds.GetKinds());
    EXPECT_EQ(4, vertices.GetCount());
    EXPECT_FALSE(cache.IsAligned()) << "left for the next regeneration to match";

    // Removal empties the group of edge polygons but keeps the converted data, which is found
    // through the worktop; with an empty handle there is nothing left to find.
    RemoveProfileEdgePolygons(worktop);
    EXPECT_EQ(nullptr, GetProfileEdgePolygon(1, group));
    EXPECT_FALSE(HasProfileEdgePolygons(group));
    EXPECT_TRUE(HasWorktopEdgeData(group, worktop)) << "the segment cache alone";
    EXPECT_FALSE(HasWorktopEdgeData(group, VWObjectHandle()));
}

}  // namespace
