#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "sdk/AxesToMatrix.h"
#include "sdk/WorldGeometry.h"

namespace {

void ExpectNear(const WorldPt3& expected, const WorldPt3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-12);
    EXPECT_NEAR(expected.y, actual.y, 1e-12);
    EXPECT_NEAR(expected.z, actual.z, 1e-12);
}

TEST(WorldGeometryTest, HostLayoutOfPointsAndRectangles)
{
    // y is stored before x, as the host lays a point out.
    WorldPt p(3, 4);
    double raw[2];
    static_assert(sizeof(WorldPt) == sizeof raw);
    std::memcpy(raw, &p, sizeof raw);
    EXPECT_EQ(4.0, raw[0]);
    EXPECT_EQ(3.0, raw[1]);
    EXPECT_FALSE(WorldPt().IsSet());
    EXPECT_EQ(kUnsetCoord, WorldPt3().z);

    WorldRect r;
    EXPECT_TRUE(r.IsEmpty());
    r.Unite(WorldPt(1, 2));
    EXPECT_EQ(WorldRect(2, 1, 2, 1), r);
    r.Unite(WorldPt(-1, 5));
    r.Unite(WorldRect());  // an empty rectangle adds nothing
    EXPECT_EQ(WorldRect(5, -1, 2, 1), r);  // top, left, bottom, right
    EXPECT_EQ(2.0, r.Width());
    EXPECT_EQ(3.0, r.Height());

    WorldCube cube;
    EXPECT_TRUE(cube.IsEmpty());
    cube.Unite(WorldPt3(1, 2, 3));
    cube.Unite(WorldPt3(-1, 0, 5));
    EXPECT_FALSE(cube.IsEmpty());
    EXPECT_EQ(1.0, cube.maxX);
    EXPECT_EQ(0.0, cube.minY);
    EXPECT_EQ(5.0, cube.maxZ);
}

TEST(WorldGeometryTest, MatrixIsThreeAxesThenOffsetWithRowVectorPoints)
{
    TransformMatrix m;
    m.v = {0, 1, 0,    // image of the x axis
           -1, 0, 0,   // image of the y axis
           0, 0, 1,    // image of the z axis
           10, 20, 30};  // offset
    EXPECT_EQ(WorldPt3(0, 1, 0), m.Axis(0));
    EXPECT_EQ(WorldPt3(10, 20, 30), m.Offset());
    // p' = x * axis0 + y * axis1 + z * axis2 + offset
    EXPECT_EQ(WorldPt3(10 - 2, 20 + 1, 30 + 3), m.TransformPoint(WorldPt3(1, 2, 3)));
    EXPECT_EQ(WorldPt3(-2, 1, 3), m.TransformVector(WorldPt3(1, 2, 3)));
    EXPECT_EQ(WorldPt(8, 21), m.TransformPoint(WorldPt(1, 2)));
    EXPECT_EQ(m.v, TransformMatrix::RotationZ(90).Then(TransformMatrix::Translation(10, 20, 30)).v);
}

TEST(WorldGeometryTest, RotationsComposeAndInvert)
{
    // Counter-clockwise rotations, exact at quarter turns.
    EXPECT_EQ(WorldPt3(0, 1, 0), TransformMatrix::RotationZ(90).TransformPoint(WorldPt3(1, 0, 0)));
    EXPECT_EQ(WorldPt3(0, -1, 0), TransformMatrix::RotationZ(-90).TransformPoint(WorldPt3(1, 0, 0)));
    EXPECT_EQ(WorldPt3(0, 0, 1), TransformMatrix::RotationX(90).TransformPoint(WorldPt3(0, 1, 0)));
    EXPECT_EQ(WorldPt3(1, 0, 0), TransformMatrix::RotationY(90).TransformPoint(WorldPt3(0, 0, 1)));
    EXPECT_EQ(WorldPt3(1, 0, 0), TransformMatrix::RotationZ(450).TransformPoint(WorldPt3(0, -1, 0)));

    // Then applies this first: rotate, then move (not move, then rotate).
    const TransformMatrix rotateThenMove = TransformMatrix::RotationZ(90).Then(TransformMatrix::Translation(5, 0, 0));
    EXPECT_EQ(WorldPt3(5, 1, 0), rotateThenMove.TransformPoint(WorldPt3(1, 0, 0)));
    const TransformMatrix moveThenRotate = TransformMatrix::Translation(5, 0, 0).Then(TransformMatrix::RotationZ(90));
    EXPECT_EQ(WorldPt3(0, 6, 0), moveThenRotate.TransformPoint(WorldPt3(1, 0, 0)));

    TransformMatrix scaled = TransformMatrix::RotationX(33).Then(TransformMatrix::RotationZ(-71));
    scaled.v[0] *= 2;
    scaled.v[1] *= 2;
    scaled.v[2] *= 2;
    scaled.SetOffset(WorldPt3(3, -4, 7));
    const WorldPt3 p(1.5, -2.25, 8);
    ExpectNear(p, scaled.Inverse().TransformPoint(scaled.TransformPoint(p)));
    ExpectNear(p, scaled.Then(scaled.Inverse()).TransformPoint(p));

    TransformMatrix singular;
    singular.v[0] = 0;
    EXPECT_TRUE(singular.Inverse().IsIdentity());
}

}  // namespace

namespace {

TEST(WorldGeometryTest, AxesToMatrixKeepsOneAxisAndCompletesARightHandedFrame)
{
    // Third axis vertical (0, 0, 1), first axis along x, but tilted: the third is kept by default.
    TransformMatrix m;
    ASSERT_TRUE(AxesToMatrix(WorldPt3(0, 0, 2), WorldPt3(1, 0, 1), false, m));
    ExpectNear(WorldPt3(1, 0, 0), m.Axis(0));
    ExpectNear(WorldPt3(0, 1, 0), m.Axis(1));
    ExpectNear(WorldPt3(0, 0, 1), m.Axis(2));
    ExpectNear(WorldPt3(0, 0, 0), m.Offset());

    // With keepFirst the first axis is the one taken as given.
    ASSERT_TRUE(AxesToMatrix(WorldPt3(1, 0, 1), WorldPt3(3, 0, 0), true, m));
    ExpectNear(WorldPt3(1, 0, 0), m.Axis(0));
    ExpectNear(WorldPt3(0, 1, 0), m.Axis(1));
    ExpectNear(WorldPt3(0, 0, 1), m.Axis(2));

    // Third along world y, first along x: the second axis is third x first = -z.
    ASSERT_TRUE(AxesToMatrix(WorldPt3(0, 1, 0), WorldPt3(1, 0, 0), false, m));
    ExpectNear(WorldPt3(0, 0, -1), m.Axis(1));
    ExpectNear(WorldPt3(0, 0, -5), m.TransformPoint(WorldPt3(0, 5, 0)));

    // Degenerate input gives the identity and false.
    for (const auto& [a, b] : {std::pair{WorldPt3(0, 0, 0), WorldPt3(1, 0, 0)},
                               std::pair{WorldPt3(1, 0, 0), WorldPt3(-2, 0, 0)},
                               std::pair{WorldPt3(1, 0, 0), WorldPt3(0, NAN, 1)}}) {
        m.v[0] = 7;
        EXPECT_FALSE(AxesToMatrix(a, b, false, m));
        EXPECT_TRUE(m.IsIdentity());
    }
}

}  // namespace
