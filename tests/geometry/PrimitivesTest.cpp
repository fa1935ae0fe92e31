#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Arc2D.h"
#include "geometry/AxisRotation.h"
#include "geometry/Line2D.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Length-prefixed key text.
struct Key {
    explicit Key(const char* text) : bytes{static_cast<unsigned char>(std::char_traits<char>::length(text))}
    {
        for (const char* p = text; *p; ++p)
            bytes.push_back(static_cast<unsigned char>(*p));
    }
    const unsigned char* get() const { return bytes.data(); }
    std::vector<unsigned char> bytes;
};

TEST(Tolerance, AbsoluteNearZeroRelativeElsewhere)
{
    struct Case { double a, b; bool equal; };
    const Case cases[] = {
        {0, 0, true},         {-0.0, 0, true},         {1e-13, 0, true},        {2e-13, 0, false},
        {0, 1e-14, true},     {1000, 1000 + 1e-11, true}, {1, 1 + 1e-12, false}, {-5, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNearlyEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_TRUE(IsNearlyEqualWithin(2.5, 2.5, 0));
    EXPECT_FALSE(IsNearlyEqualWithin(2.5, std::nextafter(2.5, 3.0), 0));
    EXPECT_TRUE(std::signbit(AbsValue(-0.0)));  // -0 comes back unchanged
    EXPECT_EQ(AbsValue(-3), 3);
    EXPECT_DOUBLE_EQ(RadiansToDegrees(kPi), 180);
}

TEST(Tolerance, ClearlyGreaterAndPointComparisons)
{
    EXPECT_FALSE(IsClearlyGreater(1.0, 1.0 + 1e-15));
    EXPECT_FALSE(IsClearlyGreater(1.0 + 1e-15, 1.0));
    EXPECT_TRUE(IsClearlyGreater(2.0, 1.0));
    EXPECT_TRUE(AreNearlyEqualWithin(100, 100.5, 0.01));
    EXPECT_FALSE(AreNearlyEqualWithin(1, 1.5, 0.01));

    struct Case { WorldPt3 p, q; bool equal; };
    const Case cases[] = {
        {{1, 1, 1}, {1 + 5e-8, 1 - 5e-8, 1}, true},
        {{1, 1, 1}, {1.000001, 1, 1}, false},
        {{1, 1, 1}, {1, 1, 1.000001}, false},  // z counts too
        {{1e6, 0, 0}, {1e6 + 0.05, 0, 0}, true},  // relative for large coordinates
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArePoints3NearlyEqual(c.p, c.q, 1e-7), c.equal) << c.q.x << "," << c.q.y << "," << c.q.z;
        if (c.p.z == c.q.z) {
            EXPECT_EQ(PointsNearlyEqual(WorldPt(c.p.x, c.p.y), WorldPt(c.q.x, c.q.y), 1e-7), c.equal);
        }
    }
}

TEST(Vector2D, AnglesQuadrantsAndLength)
{
    struct Case { double x, y, angle; };
    const Case cases[] = {{1, 0, 0}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2},
                          {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4}, {1, 1, kPi / 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(Vector2D(c.x, c.y).Angle(), c.angle, 1e-12) << c.x << "," << c.y;
    EXPECT_TRUE(std::isnan(Vector2D(0, 0).Angle()));
    EXPECT_EQ(Vector2D(0, 3).Quadrant(), -1);

    Vector2D zero;
    zero.SetLength(5);
    EXPECT_TRUE(zero.Equals(Vector2D(0, 0)));
    Vector2D v(3, 4);
    v.SetLength(-10);
    EXPECT_NEAR(v.x, -6, 1e-12);
    EXPECT_NEAR(v.y, -8, 1e-12);
    EXPECT_FALSE(Vector2D(1, 1).Differs(Vector2D(1 + 1e-14, 1)));
    EXPECT_TRUE(Vector2D(1, 1).Differs(Vector2D(1, 1.001)));
}

TEST(Line2D, IntersectionOfParallelTouchingAndCrossingLines)
{
    const Vector2D untouched(-7, -7);
    Vector2D out = untouched;
    // Two horizontal lines, two vertical lines: parallel, out untouched.
    EXPECT_FALSE(Line2D({0, 0}, {10, 0}).Intersect(Line2D({0, 5}, {10, 5}), out));
    EXPECT_FALSE(Line2D({0, 0}, {0, 10}).Intersect(Line2D({5, 0}, {5, 10}), out));
    EXPECT_FALSE(Line2D({0, 0}, {10, 10}).Intersect(Line2D({0, 1}, {10, 11}), out));
    EXPECT_TRUE(out.Equals(untouched));
    // Vertical meets horizontal.
    ASSERT_TRUE(Line2D({3, -5}, {3, 5}).Intersect(Line2D({0, 2}, {10, 2}), out));
    EXPECT_DOUBLE_EQ(out.x, 3);
    EXPECT_DOUBLE_EQ(out.y, 2);
    // Collinear segments meeting end to start: the shared point.
    ASSERT_TRUE(Line2D({0, 0}, {5, 0}).Intersect(Line2D({5, 0}, {9, 0}), out));
    EXPECT_TRUE(out.Equals(Vector2D(5, 0)));
    // Oblique parallels whose ends touch only nearly: the shared end, not a division by zero.
    ASSERT_TRUE(Line2D({0, 0}, {5, 5}).Intersect(Line2D({5 + 1e-15, 5}, {9, 9}), out));
    EXPECT_NEAR(out.x, 5, 1e-12);
    EXPECT_NEAR(out.y, 5, 1e-12);
    // General crossing.
    ASSERT_TRUE(Line2D({0, 0}, {2, 2}).Intersect(Line2D({0, 4}, {4, 0}), out));
    EXPECT_NEAR(out.x, 2, 1e-12);
    EXPECT_NEAR(out.y, 2, 1e-12);
    // Crossings of lines off the origin, either one vertical or horizontal.
    const struct {
        Line2D a, b;
        Vector2D at;
    } crossings[] = {
        {Line2D({0, 1}, {2, 3}), Line2D({0, 5}, {5, 0}), Vector2D(2, 3)},
        {Line2D({0, 5}, {5, 0}), Line2D({0, 1}, {2, 3}), Vector2D(2, 3)},
        {Line2D({3, -5}, {3, 5}), Line2D({0, 1}, {2, 3}), Vector2D(3, 4)},
        {Line2D({0, 1}, {2, 3}), Line2D({1, -5}, {1, 5}), Vector2D(1, 2)},
        {Line2D({0, 2}, {10, 2}), Line2D({0, 1}, {2, 3}), Vector2D(1, 2)},
        {Line2D({0, 7}, {4, 9}), Line2D({0, 10}, {6, 7}), Vector2D(3, 8.5)},
    };
    for (const auto& c : crossings) {
        ASSERT_TRUE(c.a.Intersect(c.b, out));
        EXPECT_NEAR(c.at.x, out.x, 1e-12) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(c.at.y, out.y, 1e-12) << c.at.x << ", " << c.at.y;
    }
}

TEST(Line2D, OffsetSidesAndValues)
{
    // Vertical and oblique lines move to the right of their direction.
    const Line2D up({0, 0}, {0, 10});
    EXPECT_TRUE(up.OffsetVector(2).Equals(Vector2D(2, 0)));
    EXPECT_TRUE(Line2D({0, 10}, {0, 0}).OffsetVector(2).Equals(Vector2D(-2, 0)));
    const Vector2D oblique = Line2D({0, 0}, {10, 10}).OffsetVector(std::sqrt(2.0));
    EXPECT_NEAR(oblique.x, 1, 1e-12);
    EXPECT_NEAR(oblique.y, -1, 1e-12);
    // Horizontal lines: (0, d) towards +x, (0, -d) towards -x.
    EXPECT_TRUE(Line2D({0, 0}, {10, 0}).OffsetVector(3).Equals(Vector2D(0, 3)));
    EXPECT_TRUE(Line2D({10, 0}, {0, 0}).OffsetVector(3).Equals(Vector2D(0, -3)));
    EXPECT_TRUE(Line2D({5, 5}, {5, 5}).IsDescending());
    const Line2D moved = up.Offset(1);
    EXPECT_TRUE(moved.GetStart().Equals(Vector2D(1, 0)));

    const Line2D line({1, 2}, {3, 4});
    EXPECT_EQ(line.GetValue(Key("SX").get()), 1);
    EXPECT_EQ(line.GetValue(Key("EY").get()), 4);
    EXPECT_EQ(line.GetValue(Key("sx").get()), 0);
    EXPECT_EQ(line.GetValue(Key("CX").get()), 0);
}

// A line runs descending when it goes down (or stands still) towards +x, or goes left without rising:
// the offset then turns to the other side, so a line and its reverse move to opposite sides.
TEST(Line2D, DescendingByEachDirection)
{
    const struct {
        double dx, dy;
        bool descending;
    } cases[] = {
        {1, -1, true}, {1, 1, false},  {-1, -1, true}, {-1, 1, false}, {0, -1, true},
        {0, 1, false}, {1, 0, false},  {-1, 0, true},  {0, 0, true},   {3, -0.5, true},
    };
    for (const auto& c : cases) {
        const Line2D line({2, 3}, {2 + c.dx, 3 + c.dy});
        EXPECT_EQ(c.descending, line.IsDescending()) << c.dx << ", " << c.dy;
    }
    const Vector2D down = Line2D({0, 10}, {10, 0}).OffsetVector(std::sqrt(2.0));
    const Vector2D up = Line2D({10, 0}, {0, 10}).OffsetVector(std::sqrt(2.0));
    EXPECT_NEAR(-1, down.x, 1e-12);
    EXPECT_NEAR(-1, down.y, 1e-12);
    EXPECT_NEAR(1, up.x, 1e-12);
    EXPECT_NEAR(1, up.y, 1e-12);
}

TEST(CNCLine2D, MachineMirrorDecidesDirection)
{
    CNCMachineMirror& mirror = GetCNCMachineMirror();
    const CNCMachineMirror saved = mirror;
    const CNCLine2D line({0, 0}, {10, 5});
    EXPECT_FALSE(line.IsDescending());
    mirror = {2, 0, 100};
    const CNCLine2D m = line.ToMachine();
    EXPECT_TRUE(m.GetStart().Equals(Vector2D(0, 100)));
    EXPECT_TRUE(m.GetEnd().Equals(Vector2D(10, 95)));
    EXPECT_TRUE(line.IsDescending());
    mirror = {4, 50, 0};
    EXPECT_TRUE(line.ToMachine().GetEnd().Equals(Vector2D(40, 5)));
    mirror = saved;
}

// Both ends of a line in every mirror mode, reference (100, 50); an end beyond the reference comes back
// at its distance from it.
TEST(CNCLine2D, MachineMirrorOfBothEnds)
{
    CNCMachineMirror& mirror = GetCNCMachineMirror();
    const CNCMachineMirror saved = mirror;
    const struct {
        int mode;
        Vector2D start, end, machineStart, machineEnd;
    } cases[] = {
        {1, {10, 20}, {30, 5}, {10, 20}, {30, 5}},
        {2, {10, 20}, {30, 5}, {10, 30}, {30, 45}},
        {3, {10, 20}, {30, 5}, {90, 30}, {70, 45}},
        {4, {10, 20}, {30, 5}, {90, 20}, {70, 5}},
        {3, {120, 60}, {30, 5}, {20, 10}, {70, 45}},
        {4, {30, 5}, {120, 60}, {70, 5}, {20, 60}},
    };
    for (const auto& c : cases) {
        mirror = {c.mode, 100, 50};
        const CNCLine2D m = CNCLine2D(c.start, c.end).ToMachine();
        EXPECT_TRUE(m.GetStart().Equals(c.machineStart)) << c.mode << ": " << m.GetStart().x << "," << m.GetStart().y;
        EXPECT_TRUE(m.GetEnd().Equals(c.machineEnd)) << c.mode << ": " << m.GetEnd().x << "," << m.GetEnd().y;
    }
    mirror = saved;
}

TEST(Arc2D, RadialOffsetAndValues)
{
    const Arc2D arc({10, 0}, {0, 10}, {0, 0}, 10);
    const Arc2D out = arc.Offset(5);
    EXPECT_NEAR(out.GetStart().x, 15, 1e-12);
    EXPECT_NEAR(out.GetEnd().y, 15, 1e-12);
    EXPECT_EQ(out.GetRadius(), 15);
    // A negative radius puts the points opposite the centre.
    const Arc2D flipped = arc.Offset(-12);
    EXPECT_NEAR(flipped.GetStart().x, -2, 1e-12);
    // A start at the centre stays there.
    EXPECT_TRUE(Arc2D({0, 0}, {1, 0}, {0, 0}, 1).Offset(3).GetStart().Equals(Vector2D(0, 0)));
    EXPECT_EQ(arc.GetValue(Key("RD").get()), 10);
    EXPECT_EQ(arc.GetValue(Key("CY").get()), 0);
    EXPECT_EQ(arc.GetValue(Key("XX").get()), 0);
}

} // namespace

namespace {

// A turn about an axis through two points, right-handed about start -> end, through the start point; the
// body axis has its y and z exchanged; no angle or an axis without length leaves the point where it is.
TEST(AxisRotation, QuarterTurnsAboutEachAxisThroughItsStart)
{
    struct Case {
        const char* what;
        WorldPt3 point, start, end;
        double degrees;
        bool body;
        WorldPt3 expected;
    };
    const Case cases[] = {
        {"about z through (10, 0, 0)", {11, 0, 5}, {10, 0, 0}, {10, 0, 1}, 90, false, {10, 1, 5}},
        {"about z, the other way", {11, 0, 5}, {10, 0, 1}, {10, 0, 0}, 90, false, {10, -1, 5}},
        {"about x", {0, 1, 0}, {0, 0, 0}, {2, 0, 0}, 90, false, {0, 0, 1}},
        {"about y", {0, 0, 1}, {0, 0, 0}, {0, 3, 0}, 90, false, {1, 0, 0}},
        {"a half turn about x through (0, 5, 5)", {0, 6, 5}, {0, 5, 5}, {1, 5, 5}, 180, false, {0, 4, 5}},
        {"a third of a turn about the diagonal takes x to y, y to z, z to x", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, 120,
         false, {3, 1, 2}},
        {"the body's y is the drawing's z", {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90, true, {0, 1, 0}},
        {"no angle", {3, 4, 5}, {0, 0, 0}, {0, 0, 1}, 0, false, {3, 4, 5}},
        {"an axis without length", {3, 4, 5}, {1, 1, 1}, {1, 1, 1}, 90, false, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TransformMatrix m = c.body ? RotationAboutBodyAxis(c.start, c.end, c.degrees)
                                         : RotationAboutAxis(c.start, c.end, c.degrees);
        const WorldPt3 p = m.TransformPoint(c.point);
        EXPECT_NEAR(c.expected.x, p.x, 1e-9);
        EXPECT_NEAR(c.expected.y, p.y, 1e-9);
        EXPECT_NEAR(c.expected.z, p.z, 1e-9);
    }
}

}  // namespace
