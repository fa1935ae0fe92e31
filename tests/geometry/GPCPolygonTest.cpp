// Clipping results are checked against areas and vertex sets computed here, independently of the wrapper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GPCPolygon.h"
#include "geometry/VWPolyLine.h"

namespace {

// Plain rings of points are turned into contours and polygons, run through union, intersection and
// difference, and read back as rings to be measured. The helpers do their own geometry: a shoelace
// area, a half-plane clipper for convex shapes and an order-free vertex comparison. Squares with
// hand-worked results come first, then generated convex pairs, then degenerate operands, copying,
// conversions and the polygon list. The helpers hold no state, and the tests share just two
// constant squares.
struct P {
    double x, y;
};
using Ring = std::vector<P>;

// Shoelace sum over the edges, halved: positive for a counter-clockwise ring, negative for a
// clockwise one. An empty, one-point or two-point ring gives 0.
double SignedArea(const Ring& r)
{
    double a = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const P& p = r[i];
        // The modulo supplies the closing edge, so a ring must not repeat its first point at the
        // end.
        const P& q = r[(i + 1) % r.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

GPCContour ContourOf(const Ring& r)
{
    GPCContour c;
    for (const P& p : r)
        c.AddVertex(p.x, p.y);
    return c;
}

GPCPolygon PolygonOf(const Ring& r) { return GPCPolygon(ContourOf(r)); }

// Copies one contour out as a ring. An index with no contour leaves the local contour empty, so
// the caller gets an empty ring; tests that index into the ring need the contour to exist.
Ring RingOf(const GPCPolygon& polygon, int index)
{
    GPCContour c;
    polygon.GetContour(c, index);
    Ring r;
    for (int i = 0; i < c.GetCount(); ++i)
        r.push_back({c.GetX(i), c.GetY(i)});
    return r;
}

// Area of a clipping result: outer contours add, holes subtract.
double ResultArea(const GPCPolygon& polygon)
{
    double area = 0;
    for (int i = 0; i < polygon.GetContourCount(); ++i) {
        // The direction of a returned contour is ignored; only the hole flag decides the sign. A
        // 10 by 10 square with a 4 by 4 hole gives 100 - 16 = 84.
        const double a = std::fabs(SignedArea(RingOf(polygon, i)));
        area += polygon.IsHoleContour(i) ? -a : a;
    }
    return area;
}

// Convex clipping of a convex subject by a convex, counter-clockwise clip polygon.
Ring ConvexIntersection(const Ring& subject, const Ring& clip)
{
    Ring out = subject;
    // Each pass cuts what is left by the line through one clip edge. Once nothing is left, the
    // remaining edges are skipped.
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const P a = clip[i];
        const P b = clip[(i + 1) % clip.size()];
        // Cross product that is positive to the left of a->b, which is the inside only because the
        // clip ring runs counter-clockwise. Points on the line give 0 and count as inside.
        auto side = [&](const P& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        Ring in = out;
        out.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            const P cur = in[k];
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping at k =
            // 0, where the previous point is the last one.
            const P prev = in[(k + in.size() - 1) % in.size()];
            const double sc = side(cur), sp = side(prev);
            if (sc >= 0) {
                if (sp < 0) {
                    // Fraction of the way from prev to cur at which the side value reaches 0: with
                    // sp = -20 and sc = 60, t = -20 / -80 = 0.25. The two values lie on different
                    // sides here, so the divisor cannot be 0.
                    const double t = sp / (sp - sc);
                    out.push_back({prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y)});
                }
                out.push_back(cur);
            } else if (sp >= 0) {
                const double t = sp / (sp - sc);
                out.push_back({prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y)});
            }
        }
    }
    return out;
}

// Points at equal angles on a circle, counter-clockwise for a positive radius, as
// ConvexIntersection needs of its clip ring. The radius reaches the corners, not the middle of the
// sides.
Ring RegularPolygon(int n, double cx, double cy, double radius, double phase)
{
    Ring r;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * M_PI * i / n;
        r.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return r;
}

// Compares without regard to starting point or direction, since a clipper may begin a contour
// anywhere. The order in which points are joined is therefore not checked; the area checks cover
// that.
bool SameVertexSet(Ring a, Ring b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (const P& p : a) {
        const auto hit = std::find_if(b.begin(), b.end(), [&](const P& q) {
            return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance;
        });
        if (hit == b.end())
            return false;
        // Each match is used up, so a doubled point in one ring needs a doubled point in the
        // other. This is why the rings are taken by value.
        b.erase(hit);
    }
    return true;
}

// Both squares have area 100 and share the 5 by 5 corner from (5, 5) to (10, 10).
const Ring kSquareA{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Ring kSquareB{{5, 5}, {15, 5}, {15, 15}, {5, 15}};

TEST(GPCContour, GrowsThreeSlotsAtATime)
{
    GPCContour c;
    EXPECT_EQ(c.GetCapacity(), 0);
    c.AddVertex(1, 2);
    EXPECT_EQ(c.GetCapacity(), 3);
    c.AddVertex(3, 4);
    c.AddVertex(5, 6);
    c.AddVertex(7, 8);
    EXPECT_EQ(c.GetCapacity(), 6);
    EXPECT_EQ(c.GetCount(), 4);
    EXPECT_EQ(c.GetY(3), 8);
    // Index 4 lies within the capacity of 6 but past the count of 4: reads are bounded by the
    // count and give 0 outside it.
    EXPECT_EQ(c.GetX(4), 0);
    EXPECT_EQ(c.GetX(-1), 0);
    EXPECT_EQ(c.GetVertex(9).y, 0);
    c.Clear();
    EXPECT_EQ(c.GetCount(), 0);
    c.AddPoint(WorldPt(9, 9));  // usable again after clearing
    EXPECT_EQ(c.GetCount(), 1);
}

TEST(GPCPolygon, OverlappingSquaresAgainstKnownResults)
{
    const GPCPolygon a = PolygonOf(kSquareA), b = PolygonOf(kSquareB);
    GPCPolygon u, i, d;
    a.Union(b, u);
    a.Intersection(b, i);
    a.Difference(b, d);
    // 100 + 100 - 25 for the union, 100 - 25 for the difference.
    EXPECT_NEAR(ResultArea(u), 175, 1e-9);
    EXPECT_NEAR(ResultArea(i), 25, 1e-9);
    EXPECT_NEAR(ResultArea(d), 75, 1e-9);
    ASSERT_EQ(i.GetContourCount(), 1);
    EXPECT_TRUE(SameVertexSet(RingOf(i, 0), {{5, 5}, {10, 5}, {10, 10}, {5, 10}}, 1e-9));
    ASSERT_EQ(d.GetContourCount(), 1);
    EXPECT_TRUE(SameVertexSet(RingOf(d, 0), {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, 1e-9));
    ASSERT_EQ(u.GetContourCount(), 1);
    EXPECT_TRUE(SameVertexSet(RingOf(u, 0),
                              {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}, 1e-9));
}

TEST(GPCPolygon, DisjointSquaresAndHoles)
{
    const GPCPolygon a = PolygonOf(kSquareA);
    const GPCPolygon far = PolygonOf({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    GPCPolygon u, i;
    a.Union(far, u);
    a.Intersection(far, i);
    EXPECT_EQ(u.GetContourCount(), 2);
    EXPECT_NEAR(ResultArea(u), 200, 1e-9);
    EXPECT_EQ(i.GetContourCount(), 0);

    // A square cut out of the middle leaves an outer contour and a hole.
    const GPCPolygon inner = PolygonOf({{3, 3}, {7, 3}, {7, 7}, {3, 7}});
    GPCPolygon d;
    a.Difference(inner, d);
    ASSERT_EQ(d.GetContourCount(), 2);
    // Exactly one of the two is a hole; which index it has is left open.
    EXPECT_NE(d.IsHoleContour(0), d.IsHoleContour(1));
    EXPECT_NEAR(ResultArea(d), 84, 1e-9);
}

TEST(GPCPolygon, ConvexPolygonsAgainstIndependentClipping)
{
    // Pairs of regular polygons at many sizes, positions and vertex counts.
    for (int n : {3, 5, 8, 40, 300}) {
        // At 19 the centres are about 21.2 apart, more than the radii 10 + 8, so the shapes are
        // disjoint. At 0 the clip shape lies wholly inside the subject from n = 5 up, so the
        // difference has a hole.
        for (double shift : {0.0, 3.3, 7.9, 19.0}) {
            const Ring subject = RegularPolygon(n, 0, 0, 10, 0.1);
            const Ring clip = RegularPolygon(n + 1, shift, shift / 2, 8, 0.7);
            const double aS = std::fabs(SignedArea(subject));
            const double aC = std::fabs(SignedArea(clip));
            const Ring expected = ConvexIntersection(subject, clip);
            // Fewer than three points enclose nothing, so the expected overlap is 0.
            const double aI = expected.size() >= 3 ? std::fabs(SignedArea(expected)) : 0;
            const GPCPolygon s = PolygonOf(subject), c = PolygonOf(clip);
            GPCPolygon u, i, d;
            s.Union(c, u);
            s.Intersection(c, i);
            s.Difference(c, d);
            // Scaled by the areas involved: for n = 300 they sum to about 515, which allows an
            // error of about 5e-5.
            const double tolerance = 1e-7 * (aS + aC);
            EXPECT_NEAR(ResultArea(i), aI, tolerance) << n << " " << shift;
            // The one overlap area fixes the other two results: the union is both areas less the
            // overlap, the difference is the subject less the overlap.
            EXPECT_NEAR(ResultArea(u), aS + aC - aI, tolerance) << n << " " << shift;
            EXPECT_NEAR(ResultArea(d), aS - aI, tolerance) << n << " " << shift;
            if (aI > 0 && n <= 8) {
                // Must hold before contour 0 is read; the aI > 0 condition keeps disjoint pairs,
                // which have no contour, out of this check.
                ASSERT_EQ(i.GetContourCount(), 1);
                EXPECT_TRUE(SameVertexSet(RingOf(i, 0), expected, 1e-9)) << n << " " << shift;
            }
        }
    }
}

TEST(GPCPolygon, DegenerateOperandsNeverFail)
{
    const GPCPolygon square = PolygonOf(kSquareA);
    const GPCPolygon empty;
    const GPCPolygon single = PolygonOf({{1, 1}});
    const GPCPolygon collinear = PolygonOf({{0, 0}, {5, 0}, {10, 0}});
    const GPCPolygon bowTie = PolygonOf({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    const GPCPolygon touching = PolygonOf({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}});
    // None of these operands encloses an area, so the square must come through union and
    // difference unchanged and the intersection must have no contour at all.
    for (const GPCPolygon* other : {&empty, &single, &collinear}) {
        GPCPolygon u, i, d;
        square.Union(*other, u);
        square.Intersection(*other, i);
        square.Difference(*other, d);
        EXPECT_NEAR(ResultArea(u), 100, 1e-9);
        EXPECT_EQ(i.GetContourCount(), 0);
        EXPECT_NEAR(ResultArea(d), 100, 1e-9);
        GPCPolygon e;
        other->Union(*other, e);
        EXPECT_EQ(e.GetContourCount(), 0);
    }
    // A figure-eight counts by the even-odd rule: two triangles of 25 each.
    GPCPolygon bowTieArea;
    // The lobes run in opposite directions, so the signed area of the raw outline is 0. Clipping
    // with the enclosing square has to return them as separate regions for the sum to be 50.
    bowTie.Intersection(square, bowTieArea);
    EXPECT_NEAR(ResultArea(bowTieArea), 50, 1e-9);
    // A self-touching outline (two triangles meeting at one point) keeps its area.
    GPCPolygon touchingArea;
    touching.Union(empty, touchingArea);
    EXPECT_NEAR(ResultArea(touchingArea), 50, 1e-9);
    // The result may be an operand itself.
    GPCPolygon self = PolygonOf(kSquareA);
    // Works only if the operands are fully read before the result is overwritten.
    self.Union(PolygonOf(kSquareB), self);
    EXPECT_NEAR(ResultArea(self), 175, 1e-9);
    // A contour with a coordinate that is not a number takes no part.
    GPCPolygon withNaN;
    square.Union(PolygonOf({{0, 0}, {std::nan(""), 5}, {20, 20}}), withNaN);
    EXPECT_NEAR(ResultArea(withNaN), 100, 1e-9);
    // A result polygon that already holds contours is replaced, not appended to.
    GPCPolygon reused;
    square.Union(square, reused);
    square.Intersection(PolygonOf(kSquareB), reused);
    // The 100 from the union before it would show up here as 125 if it were kept.
    EXPECT_NEAR(ResultArea(reused), 25, 1e-9);
}

TEST(GPCPolygon, ContoursCopiesAndConstructions)
{
    GPCPolygon polygon = PolygonOf(kSquareA);
    polygon.AddContour(ContourOf({{20, 0}, {21, 0}, {21, 1}}));
    ASSERT_EQ(polygon.GetContourCount(), 2);
    EXPECT_FALSE(polygon.IsHoleContour(1)) << "an added contour is an outline, not a hole";
    GPCPolygon clipped;
    polygon.Intersection(PolygonOf({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}), clipped);
    EXPECT_NEAR(ResultArea(PolygonOf(kSquareA)) + 0.5, ResultArea(clipped), 1e-9) << "the added triangle clips as an outline";
    GPCContour cleared = ContourOf({{1, 1}, {2, 1}, {2, 2}});
    cleared.Clear();
    polygon.AddContour(cleared);
    ASSERT_EQ(polygon.GetContourCount(), 2) << "a cleared contour adds none";
    GPCContour target = ContourOf({{7, 7}});
    // Valid indices are 0 and 1; asking for 2 leaves the target's own vertex in place.
    polygon.GetContour(target, 2);
    EXPECT_EQ(target.GetCount(), 1);
    EXPECT_EQ(target.GetX(0), 7);
    EXPECT_EQ(polygon.ContourAsPolygon(5).GetContourCount(), 0);
    EXPECT_EQ(RingOf(polygon.ContourAsPolygon(1), 0).size(), 3u);

    GPCPolygon copy(polygon);
    polygon = GPCPolygon();
    // The copy has contours of its own, so emptying the source does not touch them.
    EXPECT_EQ(copy.GetContourCount(), 2);
    EXPECT_EQ(RingOf(copy, 1)[2].y, 1);
    const GPCPolygon& same = copy;  // assigned to itself, as code that does not see it would
    // Assignment must cope with source and destination being one object; freeing the old contours
    // before copying would lose both.
    copy = same;
    EXPECT_EQ(copy.GetContourCount(), 2);

    const GPCPolygon beside = PolygonOf({{10, 20}, {30, 20}}).MakeRectangleBeside(5, 8, 2);
    // Measured from (10, 20): the left edge is 10 - 2 = 8, the right edge 8 + 8 = 16 and the top
    // 20 + 5 = 25.
    EXPECT_TRUE(SameVertexSet(RingOf(beside, 0), {{8, 20}, {8, 25}, {16, 25}, {16, 20}}, 0));
    EXPECT_EQ(GPCPolygon().MakeRectangleBeside(5, 8, 2).GetContourCount(), 0);

    GPCPolygon messy = PolygonOf({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}});
    messy.Simplify();
    ASSERT_EQ(messy.GetContourCount(), 1);
    // The point (5, 0) on a straight side and the repeated (10, 10) drop out, leaving four of six.
    EXPECT_EQ(RingOf(messy, 0).size(), 4u);

    const VWPolyLine fromPolygon(PolygonOf(kSquareB));
    // Four, not five: the polyline does not repeat the first vertex to close itself.
    EXPECT_EQ(fromPolygon.GetVertexCount(), 4);
    // And back: one contour of the polyline's vertices, no more.
    const GPCPolygon fromPolyline(fromPolygon);
    ASSERT_EQ(fromPolyline.GetContourCount(), 1);
    EXPECT_EQ(RingOf(fromPolyline, 0).size(), 4u);
    EXPECT_TRUE(SameVertexSet(RingOf(fromPolyline, 0), kSquareB, 0));
    EXPECT_EQ(VWPolyLine(GPCPolygon()).GetVertexCount(), 0);
}

TEST(GPCPolygonList, UnionOfAllPolygons)
{
    GPCPolygonList list;
    GPCPolygon result = PolygonOf({{1, 1}, {2, 1}, {2, 2}});
    list.UnionAll(result);
    EXPECT_EQ(result.GetContourCount(), 1);  // an empty list leaves the result alone

    // The list takes bare heap pointers and the test deletes none itself, so releasing them is
    // left to the list.
    list.Append(new GPCPolygon(PolygonOf(kSquareA)));
    list.UnionAll(result);
    ASSERT_EQ(result.GetContourCount(), 1);
    EXPECT_TRUE(SameVertexSet(RingOf(result, 0), kSquareA, 0));

    list.Append(new GPCPolygon(PolygonOf(kSquareB)));
    list.Append(new GPCPolygon(PolygonOf({{14, 14}, {20, 14}, {20, 20}, {14, 20}})));
    list.UnionAll(result);
    // The third square has area 36 and overlaps the second in the unit square from (14, 14) to
    // (15, 15), which must be counted once.
    EXPECT_NEAR(ResultArea(result), 175 + 36 - 1, 1e-9);
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
