/*
 * Checks the solid body built for a worktop: a plain slab, or a slab cut along its profiled sides.
 * Each test creates a 3000 x 600 worktop, gives it side flags and perhaps a profile, updates the
 * edges from it and hands both to the builder. The order matters, since the builder works with
 * edges that have already been updated. Results are read from the body's type, its bounds and the
 * path of the sweep inside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopBodyBuilder.h"
#include "worktop/WorktopEdges.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};
// Field numbers of the worktop's yes/no parameters, one for each side. NewWorktop switches on the
// ones it is given.
constexpr int16_t kFront = 8, kBack = 9, kLeft = 10, kRight = 11;

class WorktopBodyBuilderTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    VWObjectHandle NewWorktop(std::initializer_list<int16_t> sides, bool withKinds = true, double thickness = 40)
    {
        const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, withKinds);
        SetWorktopThickness(worktop, thickness);
        for (int16_t field : sides)
            SetWorktopBoolParameter(worktop, true, field);
        return worktop;
    }
    // A profile of the given corners, as a polyline member, under a name of its own.
    void GiveProfile(const VWObjectHandle& worktop, const std::vector<WorldPt>& corners)
    {
        // The worktop refers to its profile by object name, so the counter keeps two profiles in
        // one drawing apart.
        const TXString name = TXString("P") + TXString::FromInt(++fProfiles);
        MCObjectHandle group = d().CreateGroup();
        MCObjectHandle outline = d().CreatePolyline();
        for (const WorldPt& p : corners)
            d().AddVertex(outline, p, VertexType::kCorner, 0, true);
        d().AddToContainer(outline, group);
        d().SetObjectName(group, name);
        SetWorktopProfileName(worktop, name);
    }
    int fProfiles = 0;
    WorldCube Bounds(const VWObjectHandle& h)
    {
        WorldCube c;
        d().Get3DBounds(h.GetHandle(), c);
        return c;
    }
    std::vector<WorldPt3> SweepPath(const VWObjectHandle& body)
    {
        std::vector<WorldPt3> out;
        for (MCObjectHandle m = d().FirstMember(body.GetHandle()); m; m = d().NextObject(m)) {
            // The body's plug-in members carry the sweep paths; its other members are skipped.
            if (d().GetObjectType(m) != ObjectType::kPluginObject)
                continue;
            MCObjectHandle path = d().GetPluginPath(m);
            // Vertices of a path object count from 1 here, while those of a VWPolyLine count from
            // 0.
            for (int16_t i = 1; i <= d().GetVertexCount(path); ++i) {
                WorldPt3 p;
                d().Get3DVertex(path, i, p);
                out.push_back(p);
            }
        }
        return out;
    }
};

const std::vector<WorldPt> kProfile38 = {{-30, -38}, {0, -38}, {0, 0}, {-30, 0}};

TEST_F(WorktopBodyBuilderTest, TheWholeOutlineSlabSitsAtTheProfilesHeight)
{
    // The slab's top goes to the profile's height and its thickness hangs below: with height 38
    // and thickness 40 it spans 38 - 40 = -2 to 38. Without a usable profile it stays at 0 to 40.
    const struct Case {
        const char* what;
        std::vector<WorldPt> profile;
        double minZ, maxZ;
    } cases[] = {
        {"no profile: a flat slab of the thickness", {}, 0, 40},
        {"a one-vertex profile: the slab unmoved", {{-30, -38}}, 0, 40},
        {"code 0 with profile 38 and thickness 40: moved by -2", kProfile38, -2, 38},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewWorktop({});
        if (!c.profile.empty())
            GiveProfile(worktop, c.profile);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopBodyBuilder builder(worktop, &edges);
        builder.BuildWholeOutline();
        ASSERT_TRUE(builder.GetBody().IsSet()) << c.what;
        EXPECT_EQ(ObjectType::kExtrude, builder.GetBody().GetType()) << c.what;
        const WorldCube box = Bounds(builder.GetBody());
        EXPECT_DOUBLE_EQ(0, box.minX) << c.what;
        EXPECT_DOUBLE_EQ(3000, box.maxX) << c.what;
        EXPECT_DOUBLE_EQ(600, box.maxY) << c.what;
        EXPECT_DOUBLE_EQ(c.minZ, box.minZ) << c.what;
        EXPECT_DOUBLE_EQ(c.maxZ, box.maxZ) << c.what;
    }
}

TEST_F(WorktopBodyBuilderTest, TheCutProfileEndsAtZeroAndReachesPastTheProfile)
{
    // The right edge is the larger of the profile's right end and 0, here 0 instead of -5. The top
    // is the larger of the profile's top and 0 plus the given 70: -10 counts as 0, which gives 70.
    const WorldRect a = WorktopBodyBuilder::MakeCutProfile(VWPolyLine({{-30, -38}, {-5, -38}, {-5, -10}}), 70).BoundsRect();
    EXPECT_EQ(-30, a.left);
    EXPECT_EQ(0, a.right) << "a profile ending at x -5 cuts to x 0";
    EXPECT_EQ(-70, a.bottom);
    EXPECT_EQ(70, a.top) << "a top below 0 counts as 0";
    // Here both values lie above 0 and are taken as they are: 10 for the right edge and 5 + 70 =
    // 75 for the top.
    const WorldRect b = WorktopBodyBuilder::MakeCutProfile(VWPolyLine({{-30, -38}, {10, 5}}), 70).BoundsRect();
    EXPECT_EQ(10, b.right);
    EXPECT_EQ(75, b.top);
}

TEST_F(WorktopBodyBuilderTest, ProfiledSidesAreCutAlongTheirPaths)
{
    {
        const VWObjectHandle worktop = NewWorktop({kFront});
        GiveProfile(worktop, kProfile38);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopBodyBuilder builder(worktop, &edges);
        builder.BuildProfiledBody();
        ASSERT_EQ(ObjectType::kSolidResult, builder.GetBody().GetType());
        // Code 3: the extended front, reversed, at half the profile's height.
        const std::vector<WorldPt3> path = SweepPath(builder.GetBody());
        ASSERT_EQ(2u, path.size());
        // The sweep overshoots the 3000 long front by 20 at both ends, so it runs from x 3020 to
        // -20. Its height of 19 is half of 38.
        EXPECT_EQ(WorldPt3(3020, 0, 19), path[0]);
        EXPECT_EQ(WorldPt3(-20, 0, 19), path[1]);
        const WorldCube box = Bounds(builder.GetBody());
        EXPECT_DOUBLE_EQ(-2, box.minZ);
        EXPECT_DOUBLE_EQ(38, box.maxZ);
    }
    {
        const VWObjectHandle worktop = NewWorktop({kFront, kBack, kLeft, kRight});
        GiveProfile(worktop, kProfile38);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopBodyBuilder builder(worktop, &edges);
        builder.BuildProfiledBody();
        ASSERT_EQ(ObjectType::kSolidResult, builder.GetBody().GetType());
        // Code 15: the closed outline as stored.
        std::vector<WorldPt3> expected;
        for (int16_t i = 0; i < edges.GetOutline()->GetVertexCount(); ++i) {
            WorldPt3 p = edges.GetOutline()->GetVertexPoint(i);
            p.z = 19;
            expected.push_back(p);
        }
        EXPECT_EQ(expected, SweepPath(builder.GetBody()));
    }
    {
        // With no kinds stored for the edges, the builder cannot tell which edge is the front. The
        // front flag and the profile then have no effect, and the slab starts at 0 instead of -2.
        const VWObjectHandle worktop = NewWorktop({kFront}, false);
        GiveProfile(worktop, kProfile38);
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopBodyBuilder builder(worktop, &edges);
        builder.BuildProfiledBody();
        ASSERT_EQ(ObjectType::kExtrude, builder.GetBody().GetType()) << "no side data: the plain slab";
        EXPECT_DOUBLE_EQ(0, Bounds(builder.GetBody()).minZ);
    }
}

}  // namespace
