// NURBS curves of the headless host and their arc fitting: fewer vertices for a larger tolerance, a
// circle fitted at its radius, curves too short to fit, and the plane and display state of objects.

#include "HostFixture.h"

#include <cmath>

#include "host/document/HostDrawing.h"

namespace {

class CurvesTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Makes a zigzag of 2 * waves + 1 vertices, 50 apart in x and alternating between y = -40 and
    // 40. Six waves give 13 vertices from x = 0 to x = 600. The two ends are corners whatever kind
    // is asked for; the vertices between take the given kind.
    MCObjectHandle Wave(int16_t kind, int waves)
    {
        const MCObjectHandle p = d().CreatePolyline();
        for (int i = 0; i <= waves * 2; ++i)
            d().AddVertex(p, WorldPt(i * 50.0, i % 2 ? 40 : -40), i == 0 || i == waves * 2 ? VertexType::kCorner : kind, 0,
                          false);
        return p;
    }
    // Fits the curve without deleting it, so one curve can be fitted again with another tolerance.
    // The vertices are counted before the fitted polyline is deleted, because its handle is of no
    // use afterwards.
    int Fitted(MCObjectHandle curve, double tolerance)
    {
        const MCObjectHandle f = d().FitArcsToCurve(curve, tolerance, false);
        EXPECT_EQ(d().GetObjectType(f), ObjectType::kPolyline);
        const int count = d().GetVertexCount(f);
        d().DeleteObject(f, false);
        return count;
    }
};

TEST_F(CurvesTest, ALargerToleranceGivesFewerVertices)
{
    const MCObjectHandle curve = d().ConvertToNurbs(Wave(VertexType::kBezier, 6), true);
    ASSERT_EQ(d().GetObjectType(curve), ObjectType::kCurve3D);
    // The tolerances are far apart for a wave 80 high, so the counts can be expected to differ
    // strictly and not merely to stay equal.
    const int fine = Fitted(curve, 0.05), middle = Fitted(curve, 1), coarse = Fitted(curve, 20);
    EXPECT_GT(fine, middle);
    EXPECT_GT(middle, coarse);
    EXPECT_GE(coarse, 2);
    EXPECT_TRUE(d().GetObjectType(curve)) << "the curve stays";
    // The handle returned is the new polyline. The curve it was made from is the object that
    // disappears, and GetObjectType answers 0 for its handle.
    const MCObjectHandle gone = d().FitArcsToCurve(curve, 5, true);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(d().GetObjectType(curve)) << "asked to, the fitting deletes the curve";
}

TEST_F(CurvesTest, AFittedCircleKeepsItsRadiusAndStaysClosed)
{
    // The rectangle's order is top, left, bottom, right: the middle height is (60 - 140) / 2 =
    // -40.
    const MCObjectHandle circle = d().CreateOval(WorldRect(60, -100, -140, 100));  // radius 100 about (0, -40)
    const MCObjectHandle curve = d().ConvertToNurbs(circle, true);
    ASSERT_TRUE(d().IsClosed(curve));
    for (double tolerance : {0.01, 1.0, 5.0}) {
        const MCObjectHandle f = d().FitArcsToCurve(curve, tolerance, false);
        ASSERT_TRUE(d().IsClosed(f));
        int arcs = 0;
        // Vertex numbers start at 1, so the count itself is the last valid number.
        for (int16_t i = 1; i <= d().GetVertexCount(f); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            d().GetVertex(f, i, p, type, radius);
            if (type == VertexType::kArc) {
                ++arcs;
                // The point of an arc vertex is the corner that the arc rounds off and lies
                // outside the circle, so its radius is compared and not its position.
                EXPECT_NEAR(radius, 100, tolerance) << tolerance;
            } else {
                // Other vertices lie on the curve, so their distance from the centre (0, -40) is
                // measured; adding 40 to y moves the centre to the origin.
                EXPECT_NEAR(std::hypot(p.x, p.y + 40), 100, tolerance) << tolerance;
            }
        }
        EXPECT_GE(arcs, 4) << "a quarter turn at most per arc vertex";
    }
}

TEST_F(CurvesTest, KindsWithoutAnOutlineOrTooFewPointsGiveNothing)
{
    EXPECT_FALSE(d().ConvertToNurbs(d().CreatePolyline(), true)) << "no vertices";
    const MCObjectHandle one = d().CreatePolyline();
    d().AddVertex(one, WorldPt(5, 5), VertexType::kBezier, 0, false);
    // The two steps refuse different things: a single vertex still converts to a curve object, and
    // only the fitting turns it down.
    const MCObjectHandle point = d().ConvertToNurbs(one, true);
    ASSERT_TRUE(point);
    EXPECT_FALSE(d().FitArcsToCurve(point, 1, false)) << "one point is no curve";
    EXPECT_FALSE(d().ConvertToNurbs(d().CreateGroup(), true));
    EXPECT_FALSE(d().FitArcsToCurve(one, 1, false)) << "only NURBS curves are fitted";
    // More vertices than a vertex number reaches: converted and fitted all the same.
    const MCObjectHandle long_ = d().CreatePolyline();
    // A vertex number is an int16_t and ends at 32767, so 40000 vertices would overflow any loop
    // that counts them in that type.
    for (int i = 0; i < 40000; ++i)
        d().AddVertex(long_, WorldPt(i * 10.0, i % 2 ? 5 : -5), VertexType::kBezier, 0, false);
    const MCObjectHandle longFit = d().FitArcsToCurve(d().ConvertToNurbs(long_, true), 1, false);
    ASSERT_TRUE(longFit);
    EXPECT_GT(d().GetVertexCount(longFit), 2);
    // Corners and arcs stay where they are: straight runs become single edges.
    const MCObjectHandle square = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    const MCObjectHandle fitted = d().FitArcsToCurve(d().ConvertToNurbs(square, true), 0.5, false);
    // The closed square has four vertices and not five, so the start corner is not repeated at the
    // end.
    EXPECT_EQ(d().GetVertexCount(fitted), 4);
    EXPECT_TRUE(d().IsClosed(fitted));
}

TEST_F(CurvesTest, PlaneAndDisplayStateAreKeptPerObject)
{
    const MCObjectHandle line = d().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    EXPECT_EQ(d().GetPlaneReference(line), 0);
    d().SetPlaneReference(line, 7);
    d().SetDisplayState(line, 2);
    EXPECT_EQ(d().GetPlaneReference(line), 7);
    EXPECT_EQ(d().GetDisplayState(line), 2);
    d().SetPlaneReference(line, 0);
    d().SetDisplayState(line, 0);
    EXPECT_EQ(d().GetPlaneReference(line), 0);
    // Setting state 0 leaves no variable behind: reading it gives the empty kind and not a stored
    // 0.
    EXPECT_EQ(d().GetObjectVariable(line, ObjectStateVariable::kDisplayState).kind, ObjectVariable::kEmpty);
}

}  // namespace
