#include "FrameFixture.h"

#include <cmath>
#include <limits>

#include "frame/LWPolyRahmen.h"
#include "frame/ProfileCutBody.h"

namespace {

class ProfileCutBodyTest : public FrameFixture {};

struct MakeCase {
    int16_t kind;
    bool shift;
    WorldCube expected;  // minX, minY, minZ, maxX, maxY, maxZ
};

WorldCube Cube(double x0, double y0, double z0, double x1, double y1, double z1)
{
    WorldCube c;
    c.minX = x0; c.minY = y0; c.minZ = z0;
    c.maxX = x1; c.maxY = y1; c.maxZ = z1;
    return c;
}

void ExpectCube(const WorldCube& want, const WorldCube& got)
{
    EXPECT_NEAR(want.minX, got.minX, 1e-9);
    EXPECT_NEAR(want.maxX, got.maxX, 1e-9);
    EXPECT_NEAR(want.minY, got.minY, 1e-9);
    EXPECT_NEAR(want.maxY, got.maxY, 1e-9);
    EXPECT_NEAR(want.minZ, got.minZ, 1e-9);
    EXPECT_NEAR(want.maxZ, got.maxZ, 1e-9);
}

}  // namespace

TEST_F(ProfileCutBodyTest, MakePlacesTheChosenCornerOnThePoint)
{
    const MakeCase cases[] = {
        {3, false, Cube(5, -14, 7, 105, 6, 47)},
        {4, true, Cube(5, -4, -23, 105, 16, 17)},
        {7, true, Cube(5, -4, -23, 105, 16, 17)},   // one placement, one push
        {1, false, Cube(-95, 6, 7, 5, 26, 47)},
        {6, false, Cube(-95, -14, -33, 5, 6, 7)},
        {9, true, Cube(-5, -4, -3, 95, 16, 37)},    // unknown kinds place as 0 and push every way
        {0, false, Cube(5, 6, 7, 105, 26, 47)},
        {2, true, Cube(-95, -4, -3, 5, 16, 37)},
        {5, false, Cube(-95, 6, -33, 5, 26, 7)},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ProfileCutBody body(ProfileCutPlacement{WorldPt3(5, 6, 7), c.kind, c.shift});
        body.Make(100, 20, 40);
        ASSERT_TRUE(body.GetBody().IsSet());
        ExpectCube(c.expected, body.GetBody().Get3DBounds());
        EXPECT_EQ(WorldPt3(5, 6, 7), body.GetAnchor());
    }
}

TEST_F(ProfileCutBodyTest, RotatesAboutTheAnchorAndMovesOnlyWithABody)
{
    ProfileCutBody empty(ProfileCutPlacement{WorldPt3(0, 0, 0), 3, false});
    empty.MoveBy(WorldPt3(1, 2, 3));
    empty.MoveTo(WorldPt3(1, 2, 3));
    empty.Rotate(0, 90, 0);
    EXPECT_FALSE(empty.GetBody().IsSet());

    ProfileCutBody body(ProfileCutPlacement{WorldPt3(0, 0, 0), 3, false});
    body.Make(100, 20, 40);
    // A quarter turn about y takes z into x: x 0..40, z -100..0.
    body.Rotate(0, 90, 0);
    ExpectCube(Cube(0, -20, -100, 40, 0, 0), body.GetBody().Get3DBounds());
    body.MoveBy(WorldPt3(1, 2, 3));
    ExpectCube(Cube(1, -18, -97, 41, 2, 3), body.GetBody().Get3DBounds());
    body.MoveTo(WorldPt3(0, 0, 0));
    EXPECT_EQ(WorldPt3(0, 0, 0), body.GetBody().GetMatrixOffset3D());
    // Values that are not finite never reach the host.
    body.MoveBy(WorldPt3(std::nan(""), 0, 0));
    body.Rotate(0, std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(WorldPt3(0, 0, 0), body.GetBody().GetMatrixOffset3D());
}

TEST_F(ProfileCutBodyTest, CutFromKeepsThePartWhenNothingWouldBeLeft)
{
    VWObjectHandle part;
    part.CreateBox(WorldRect(20, 0, 0, 60), 500);
    const MCObjectHandle original = part.GetHandle();

    // A corner notch cuts the part.
    ProfileCutBody notch(ProfileCutPlacement{WorldPt3(0, 20, 0), 3, false});
    notch.Make(60, 20, 100);
    EXPECT_TRUE(notch.CutFrom(part));
    EXPECT_NE(original, part.GetHandle());
    EXPECT_EQ(ObjectType::kSolidResult, part.GetType());
    EXPECT_FALSE(notch.GetBody().IsSet());

    // A body swallowing the whole part leaves it and is deleted.
    const MCObjectHandle cut = part.GetHandle();
    ProfileCutBody whole(ProfileCutPlacement{WorldPt3(-10, 30, -10), 3, false});
    whole.Make(100, 40, 1000);
    const MCObjectHandle swallowing = whole.GetBody().GetHandle();
    EXPECT_FALSE(whole.CutFrom(part));
    EXPECT_EQ(cut, part.GetHandle());
    EXPECT_EQ(0, d().GetObjectType(swallowing));
    ExpectCube(Cube(0, 0, 100, 60, 20, 500), part.Get3DBounds());
}

// The frame's saw: a member cut by a body that reaches into it is a cut; with no member or no body there
// is nothing to cut, a failure its callers act on (a segment's solid goes, a fold keeps the part whole).
TEST_F(ProfileCutBodyTest, TheFramesSawCutsOnlyWithAMemberAndABody)
{
    const auto box = [](const WorldRect& r, double height) {
        VWObjectHandle b;
        b.CreateBox(r, height);
        return b;
    };
    const struct {
        bool member, body;
    } misses[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : misses) {
        VWObjectHandle member = c.member ? box(WorldRect(20, 0, 0, 60), 500) : VWObjectHandle();
        VWObjectHandle body = c.body ? box(WorldRect(30, 10, -10, 50), 50) : VWObjectHandle();
        const MCObjectHandle kept = member.GetHandle(), saw = body.GetHandle();
        EXPECT_FALSE(LWPolyRahmen::Saw(member, body)) << c.member << c.body;
        EXPECT_EQ(kept, member.GetHandle()) << c.member << c.body;
        EXPECT_EQ(saw, body.GetHandle()) << c.member << c.body;
    }
    VWObjectHandle member = box(WorldRect(20, 0, 0, 60), 500), body = box(WorldRect(30, 10, -10, 50), 50);
    EXPECT_TRUE(LWPolyRahmen::Saw(member, body));
    EXPECT_EQ(ObjectType::kSolidResult, member.GetType());
    EXPECT_FALSE(body.IsSet());
    ExpectCube(Cube(0, 0, 0, 60, 20, 500), member.Get3DBounds());
}
