/*
 * Builds the solid that an edge profile forms along the chosen sides of a worktop and checks its
 * extent and make-up. A test sets the side fields, attaches a profile, updates the edges and hands
 * them to the body, whose result stays unset when something needed is absent. The result is either
 * a bare sweep or a solid whose members include the sweep and the cutters that trim its ends. The
 * tests walk down through it to count these and read their paths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopEdgeProfileBody.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopSegments.h"

namespace {

// The front is the closing segment at y 0, so a profile 30 deep on the front fills y 0 to 30 and
// one on the back y 570 to 600.
const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};
// The side fields: front, back, left, right, all round.
constexpr int16_t kFront = 8, kBack = 9, kLeft = 10, kRight = 11, kAllRound = 12;

class WorktopEdgeProfileBodyTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // Each listed field is switched on, and an empty list leaves the worktop without a profiled
    // side. Passing false for withKinds makes a worktop whose segments have no side data, for the
    // all-round case.
    VWObjectHandle NewWorktop(std::initializer_list<int16_t> sides, bool withKinds = true)
    {
        const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, withKinds);
        for (int16_t field : sides)
            SetWorktopBoolParameter(worktop, true, field);
        return worktop;
    }
    void GiveProfile(const VWObjectHandle& worktop, bool polygonOnly = false)
    {
        GiveTestProfile(d(), worktop, polygonOnly);
    }

    WorldCube Bounds(const VWObjectHandle& h)
    {
        WorldCube c;
        d().Get3DBounds(h.GetHandle(), c);
        return c;
    }

    // The sweeps inside a result, in the order met.
    std::vector<MCObjectHandle> Sweeps(MCObjectHandle h)
    {
        std::vector<MCObjectHandle> out;
        if (d().GetObjectType(h) == ObjectType::kPluginObject)
            return {h};
        for (MCObjectHandle m = d().FirstMember(h); m; m = d().NextObject(m))
            for (MCObjectHandle s : Sweeps(m))
                out.push_back(s);
        return out;
    }
    std::vector<WorldPt3> PathOf(MCObjectHandle sweep)
    {
        std::vector<WorldPt3> out;
        MCObjectHandle path = d().GetPluginPath(sweep);
        // Vertices are numbered from 1, so the loop includes the count itself.
        for (int16_t i = 1; i <= d().GetVertexCount(path); ++i) {
            WorldPt3 p;
            d().Get3DVertex(path, i, p);
            out.push_back(p);
        }
        return out;
    }
};

::testing::AssertionResult Box(const WorldCube& c, std::vector<double> expected)
{
    const std::vector<double> got = {c.minX, c.minY, c.minZ, c.maxX, c.maxY, c.maxZ};
    for (size_t i = 0; i < got.size(); ++i)
        if (std::fabs(got[i] - expected[i]) > 1e-6)
            return ::testing::AssertionFailure() << "got (" << got[0] << ", " << got[1] << ", " << got[2] << ")-("
                                                 << got[3] << ", " << got[4] << ", " << got[5] << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(WorktopEdgeProfileBodyTest, AFrontProfileRunsAgainstTheEdgeAndIsCutAtTheSides)
{
    const VWObjectHandle worktop = NewWorktop({kFront});
    GiveProfile(worktop);
    LWWorktopEdges edges(worktop);
    // The edges must be updated before the body is built, as the sweep and the cutters follow the
    // extended edges.
    edges.Update();
    WorktopEdgeProfileBody body(worktop, &edges);
    body.Build();
    ASSERT_TRUE(body.GetResult().IsSet());
    // The sweep is longer than the front, but the cutters bring the solid back to exactly 0 to
    // 3000.
    EXPECT_TRUE(Box(Bounds(body.GetResult()), {0, 0, 0, 3000, 30, 40}));
    const std::vector<MCObjectHandle> sweeps = Sweeps(body.GetResult().GetHandle());
    ASSERT_EQ(3u, sweeps.size()) << "the sweep and two cutters";
    // The sweep runs against the extended front's order, lifted by the profile's height.
    const std::vector<WorldPt3> path = PathOf(sweeps[0]);
    ASSERT_EQ(2u, path.size());
    // The extended front reaches 20 past both corners, so the path goes from 3020 to -20. The
    // overhang gives the cutters material to remove at both ends.
    EXPECT_EQ(WorldPt3(3020, 0, 40), path[0]);
    EXPECT_EQ(WorldPt3(-20, 0, 40), path[1]);
    // The cutters run along the extended left and right, 20 longer at both ends.
    EXPECT_EQ((std::vector<WorldPt3>{{0, 640, 40}, {0, -40, 40}}), PathOf(sweeps[1]));
    EXPECT_EQ((std::vector<WorldPt3>{{3000, -40, 40}, {3000, 640, 40}}), PathOf(sweeps[2]));
}

// A side of two segments (a left side with a kink) cuts the front's end as a whole, as a straight one does;
// a side of more segments only by its end segments (not tried here).
TEST_F(WorktopEdgeProfileBodyTest, AKinkedNeighbouringSideCutsTheFrontAlongBothItsSegments)
{
    const std::vector<WorldPt> path = {{0, 0}, {-100, 300}, {0, 600}, {3000, 600}, {3000, 0}};
    const VWObjectHandle worktop = NewTestWorktop(d(), path, false);
    SegmentVertices vertices;
    for (const WorldPt& p : path)
        vertices.Append(p);
    // The first two segments are both marked left, which makes the kink at (-100, 300) part of one
    // side. The remaining three are back, right and front in path order.
    WorktopSegmentCache(worktop).SetAll(
        WorktopSegments({kWorktopEdgeLeft, kWorktopEdgeLeft, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront}),
        vertices, SegmentVertices(), true);
    SetWorktopBoolParameter(worktop, true, kFront);
    GiveProfile(worktop);
    LWWorktopEdges edges(worktop);
    edges.Update();
    // Two segments joined into one side have three vertices. This is checked first, because the
    // cutter's path below depends on it.
    ASSERT_EQ(3, edges.GetExtendedLeftEdge()->GetVertexCount());
    WorktopEdgeProfileBody body(worktop, &edges);
    body.Build();
    ASSERT_TRUE(body.GetResult().IsSet());
    const std::vector<MCObjectHandle> sweeps = Sweeps(body.GetResult().GetHandle());
    ASSERT_EQ(3u, sweeps.size()) << "the sweep and the cutters along the left and the right";
    EXPECT_EQ(3u, PathOf(sweeps[1]).size()) << "the left cutter follows the kink";
    EXPECT_EQ(2u, PathOf(sweeps[2]).size());
}

TEST_F(WorktopEdgeProfileBodyTest, SideCodesChooseTheirSweeps)
{
    // The number of sweeps tells how the solid was put together. Left and right don't touch, so
    // each has its own sweep and two cutters, 6 in all. Front and right share a corner and form
    // one run with two free ends, hence 3. A closed outline has no ends to cut, so the result is
    // the single sweep itself and not a solid made from several parts.
    const struct Case {
        const char* what;
        std::initializer_list<int16_t> sides;
        bool withKinds;
        int16_t resultType;
        size_t sweeps;
        std::vector<double> box;
    } cases[] = {
        {"left and right: two sweeps united", {kLeft, kRight}, true, ObjectType::kSolidResult, 6,
         {0, 0, 0, 3000, 600, 40}},
        {"back alone", {kBack}, true, ObjectType::kSolidResult, 3, {0, 570, 0, 3000, 600, 40}},
        {"front and right: one run cut at back and left", {kFront, kRight}, true, ObjectType::kSolidResult, 3,
         {0, 0, 0, 3000, 600, 40}},
        {"all four: the closed outline, no cutters", {kFront, kBack, kLeft, kRight}, true, ObjectType::kPluginObject,
         1, {0, 0, 0, 3000, 600, 40}},
        {"all round without side data", {kAllRound}, false, ObjectType::kPluginObject, 1, {0, 0, 0, 3000, 600, 40}},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewWorktop(c.sides, c.withKinds);
        GiveProfile(worktop);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopEdgeProfileBody body(worktop, &edges);
        // Without side data there are no separate sides to choose from, so the sweep round the
        // whole outline is asked for by its own method.
        if (c.withKinds)
            body.Build();
        else
            body.BuildAllRound();
        ASSERT_TRUE(body.GetResult().IsSet()) << c.what;
        EXPECT_EQ(c.resultType, body.GetResult().GetType()) << c.what;
        EXPECT_EQ(c.sweeps, Sweeps(body.GetResult().GetHandle()).size()) << c.what;
        EXPECT_TRUE(Box(Bounds(body.GetResult()), c.box)) << c.what;
    }
}

TEST_F(WorktopEdgeProfileBodyTest, MissingPiecesGiveNoSolid)
{
    {
        const VWObjectHandle worktop = NewWorktop({kFront});
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopEdgeProfileBody body(worktop, &edges);
        body.Build();
        EXPECT_FALSE(body.GetResult().IsSet()) << "no profile object";
    }
    {
        // The profile is present here and no side field is set, so neither way of building may
        // give a result.
        const VWObjectHandle worktop = NewWorktop({});
        GiveProfile(worktop);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopEdgeProfileBody body(worktop, &edges);
        body.Build();
        EXPECT_FALSE(body.GetResult().IsSet()) << "code 0";
        body.BuildAllRound();
        EXPECT_FALSE(body.GetResult().IsSet());
        // A body may be created without edges. Building it then has to leave the result unset.
        WorktopEdgeProfileBody without(worktop, nullptr);
        without.Build();
        EXPECT_FALSE(without.GetResult().IsSet()) << "no edges";
    }
}

TEST_F(WorktopEdgeProfileBodyTest, ThePolygonOfAProfileServesAndTheFrontOffsetWidensTheCutters)
{
    // The sign of the offset moves the front: 10 puts the profile at y -10 to 20, and -10 puts it
    // at 10 to 40.
    for (double offset : {0.0, 10.0, -10.0}) {
        const VWObjectHandle worktop = NewWorktop({kFront});
        GiveProfile(worktop, true);
        SetWorktopRealParameter(worktop, offset, 2);
        if (offset < 0)
            d().SetRecordField(d().GetParametricRecord(worktop.GetHandle()), 2, "-10");
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopEdgeProfileBody body(worktop, &edges);
        const WorldRect section = body.GetCutterSection().BoundsRect();
        // The section is as wide for -10 as for 10, so its width doesn't depend on the offset's
        // sign. Its right side stays at 0, which means that all the widening goes to the left,
        // from -130 to -160.
        EXPECT_DOUBLE_EQ(offset == 0 ? 130 : 160, section.Width()) << offset;
        EXPECT_EQ(0, section.right);
        EXPECT_EQ(40, section.Height());
        body.Build();
        ASSERT_TRUE(body.GetResult().IsSet()) << offset;
        const double front = -offset;
        EXPECT_TRUE(Box(Bounds(body.GetResult()), {0, front, 0, 3000, front + 30, 40})) << offset;
    }
}

}  // namespace
