// Clean-up, orientation, start vertex, extents and shape queries of VWPolyLine.
#include <algorithm>
#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine.h"

namespace {

// Clean compares this with a squared distance, so points closer than about 0.0003 merge there,
// while kClosePointTolerance is compared with a plain distance.
constexpr double kCleanTolerance = 1e-7;
constexpr double kClosePointTolerance = 1e-7;

// Direction angle in degrees; 0 for a vector with both coordinates nearly 0.
double AngleOf(const WorldPt& v) { return HostDirectionAngle(v); }

bool LiesBeforeLowerLeft(const WorldPt& q, const WorldPt& p)
{
    // This does not order all points: of (3,8) and (5,5) neither lies before the other, since one
    // is further left and the other lower. Where such pairs occur, the vertex found can depend on
    // the order of the list.
    return (q.x < p.x && IsGreaterOrNearlyEqual(p.y, q.y)) || (IsNearlyEqual(p.x, q.x) && q.y < p.y);
}

bool LiesBeforeUpperRight(const WorldPt& q, const WorldPt& p)
{
    return (q.x > p.x && IsLessOrNearlyEqual(p.y, q.y)) || (IsNearlyEqual(p.x, q.x) && q.y > p.y);
}

// The four-corner normalisation of the shape queries, on a copy.
VWPolyLine NormalizedCorners(const VWPolyLine& source, bool clean)
{
    VWPolyLine copy(source);
    if (clean)
        copy.Clean(false);
    copy.MakeClockwise();
    copy.StartAtLowerLeft();
    // The repeated closing vertex has to go so that a closed rectangle counts four corners. An
    // axis-parallel one then reads lower left, upper left, upper right, lower right.
    if (copy.IsClosed())
        copy.RemoveLastVertex();
    return copy;
}

// Strictly longer: greater and not nearly equal, so the first of nearly equal lengths wins.
int16_t IndexOfLongestSegment(const VWPolyLine& p)
{
    int16_t best = -1;
    double longest = 0;
    for (int16_t i = 0; i + 1 < p.GetVertexCount(); ++i) {
        const double length = PointDistance(p.GetVertexPoint(i), p.GetVertexPoint(i + 1));
        if (length > longest && !IsNearlyEqual(length, longest)) {
            longest = length;
            best = i;
        }
    }
    return best;
}

} // namespace

// ---- clean-up and direction ----

void VWPolyLine::RemoveDuplicateVertices()
{
    // Walking backwards keeps the indices still to be visited valid after an erase. The last
    // vertex is not compared with the first, so a closed contour keeps its closing vertex.
    for (int16_t i = GetVertexCount() - 1; i >= 1; --i)
        if (HostPointsEqual(fVertices[i].point, fVertices[i - 1].point))
            fVertices.erase(fVertices.begin() + i);
}

int16_t VWPolyLine::Clean(bool duplicatesOnly)
{
    MakeClockwise();
    size_t i = 0;
    while (i < fVertices.size()) {
        const size_t next = i + 1 < fVertices.size() ? i + 1 : 0;
        const WorldPt d = fVertices[next].point - fVertices[i].point;
        // The list is taken as a ring, so a repeated closing vertex is removed here. After an
        // erase i stays put, because the next vertex has moved into its place. A lone vertex is
        // compared with itself and goes too, which leaves a contour of coinciding points empty.
        if (d.x * d.x + d.y * d.y < kCleanTolerance)
            fVertices.erase(fVertices.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (duplicatesOnly)
        return GetVertexCount();
    i = 0;
    while (i < fVertices.size()) {
        const size_t n = fVertices.size();
        const size_t prev = i == 0 ? n - 1 : i - 1;
        const size_t next = i + 1 < n ? i + 1 : 0;
        const WorldPt d1 = NormalizedPoint(fVertices[i].point - fVertices[prev].point);
        const WorldPt d2 = NormalizedPoint(fVertices[next].point - fVertices[i].point);
        // A vertex is dropped when the path goes straight on through it, like (5,0) between (0,0)
        // and (10,0). One where the path doubles back has opposite directions and stays.
        if (IsNearlyEqualWithin(d1.x, d2.x, kCleanTolerance) && IsNearlyEqualWithin(d1.y, d2.y, kCleanTolerance))
            fVertices.erase(fVertices.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return GetVertexCount();
}

int16_t VWPolyLine::CleanKeepingOrientation(bool duplicatesOnly)
{
    // Has to be read before Clean, which may reverse the list.
    const bool wasClockwise = IsClockwiseByArea();
    const int16_t n = Clean(duplicatesOnly);
    if (!wasClockwise)
        Reverse();
    return n;
}

// Judges by the corner at vertex 1 alone, so the answer holds for the whole contour if that corner
// is convex. For (0,0), (0,10), (10,10), (10,0) the product is 100, clockwise. Up to three
// vertices give false, and MakeClockwise then reverses them on each call.
bool VWPolyLine::IsClockwise() const
{
    if (GetVertexCount() <= 3)
        return false;
    const WorldPt a = fVertices[0].point - fVertices[1].point;
    const WorldPt b = fVertices[2].point - fVertices[1].point;
    return a.x * b.y - a.y * b.x > 0;
}

void VWPolyLine::MakeClockwise()
{
    if (!IsClockwise())
        Reverse();
}

void VWPolyLine::MakeCounterClockwise()
{
    if (IsClockwise())
        Reverse();
}

bool VWPolyLine::IsClockwiseByArea() const
{
    const int16_t n = GetVertexCount();
    double sum = 0;
    for (int16_t k = 1; k + 1 < n; ++k) {
        const WorldPt& p0 = fVertices[0].point;
        const WorldPt& p1 = fVertices[k].point;
        const WorldPt& p2 = fVertices[k + 1].point;
        // Signed area of the triangle fanned out from vertex 0, positive when counterclockwise:
        // (0,0), (10,0), (10,10) adds 50. Concave contours come out right because the signed parts
        // cancel; a zero area counts as clockwise.
        sum += ((p0.x * p1.y + p1.x * p2.y + p2.x * p0.y) - (p1.x * p0.y + p2.x * p1.y + p0.x * p2.y)) / 2;
    }
    return sum <= 0;
}

void VWPolyLine::MakeClockwiseByArea()
{
    if (!IsClockwiseByArea())
        Reverse();
}

void VWPolyLine::MakeCounterClockwiseByArea()
{
    if (IsClockwiseByArea())
        Reverse();
}

void VWPolyLine::Reverse() { std::reverse(fVertices.begin(), fVertices.end()); }

// ---- start vertex and rotation ----

void VWPolyLine::RotateForward()
{
    if (!fVertices.empty())
        std::rotate(fVertices.begin(), fVertices.begin() + 1, fVertices.end());
}

void VWPolyLine::RotateBackward()
{
    if (!fVertices.empty())
        std::rotate(fVertices.rbegin(), fVertices.rbegin() + 1, fVertices.rend());
}

void VWPolyLine::RotateBackwardPoints()
{
    RotateBackward();
    for (VWPolyLineVertex& v : fVertices) {
        v.type = 0;
        v.radius = 0;
    }
}

void VWPolyLine::RotateForwardIf(bool flag)
{
    if (flag)
        RotateForward();
}

void VWPolyLine::RotateUntilNotTwoArcs()
{
    const int16_t n = GetVertexCount();
    // The limit of n turns ends the loop when each vertex is of type 3, and n >= 2 is checked
    // before vertex 1 is read.
    for (int16_t i = 0; i < n && n >= 2 && fVertices[0].type == 3 && fVertices[1].type == 3; ++i)
        RotateForward();
}

bool VWPolyLine::StartsAtLowerLeft() const
{
    for (const VWPolyLineVertex& v : fVertices)
        if (LiesBeforeLowerLeft(v.point, fVertices[0].point))
            return false;
    return true;
}

int16_t VWPolyLine::IndexOfLowerLeft() const
{
    int16_t candidate = 0;
    for (int16_t i = 0; i < GetVertexCount(); ++i)
        if (LiesBeforeLowerLeft(fVertices[i].point, fVertices[candidate].point))
            candidate = i;
    return candidate;
}

int16_t VWPolyLine::IndexOfUpperRight() const
{
    int16_t candidate = 0;
    for (int16_t i = 0; i < GetVertexCount(); ++i)
        if (LiesBeforeUpperRight(fVertices[i].point, fVertices[candidate].point))
            candidate = i;
    return candidate;
}

WorldPt VWPolyLine::LowerLeftPoint() const
{
    if (fVertices.empty())
        return WorldPt();
    return fVertices[IndexOfLowerLeft()].point;
}

void VWPolyLine::StartAtLowerLeft()
{
    if (StartsAtLowerLeft())
        return;
    const bool closed = IsClosed();
    // Rotating with the closing vertex still in place would leave the old start twice in the
    // middle of the list.
    if (closed)
        RemoveLastVertex();
    const int16_t k = IndexOfLowerLeft();
    std::rotate(fVertices.begin(), fVertices.begin() + k, fVertices.end());
    if (closed)
        Close();
}

void VWPolyLine::StartAtUpperRight()
{
    if (fVertices.empty())
        return;
    const bool closed = IsClosed();
    if (closed)
        RemoveLastVertex();
    const int16_t k = IndexOfUpperRight();
    std::rotate(fVertices.begin(), fVertices.begin() + k, fVertices.end());
    if (closed)
        Close();
}

// IndexOfMinX returns the last of equal minima, so the start must lie strictly left of each later
// vertex.
bool VWPolyLine::StartsAtLeftmost() const { return GetVertexCount() > 0 && IndexOfMinX() == 0; }

WorldPt VWPolyLine::TakeLowestVertex()
{
    if (fVertices.empty())
        return WorldPt();
    int16_t candidate = 0;
    // A vertex replaces the candidate when it is no larger in both coordinates. From (5,5), (0,0),
    // (0,8) SortFromLowerLeft thus takes (0,0) first, then (5,5), because (0,8) is higher, and
    // (0,8) last.
    for (int16_t i = 1; i < GetVertexCount(); ++i)
        if (IsLessOrNearlyEqual(fVertices[i].point.x, fVertices[candidate].point.x) &&
            IsLessOrNearlyEqual(fVertices[i].point.y, fVertices[candidate].point.y))
            candidate = i;
    const WorldPt p = fVertices[candidate].point;
    RemoveVertex(candidate);
    return p;
}

void VWPolyLine::SortFromLowerLeft()
{
    std::vector<WorldPt> sorted;
    const int16_t n = GetVertexCount();
    // n is read beforehand because each call removes a vertex.
    for (int16_t i = 0; i < n; ++i)
        sorted.push_back(TakeLowestVertex());
    fVertices.clear();
    for (const WorldPt& p : sorted)
        AddVertex(p);
}

// ---- extents and position ----

int16_t VWPolyLine::IndexOfMaxX() const
{
    // Of equal values the x searches return the last and the y searches the first. An empty list
    // gives 0, so callers check for that before they index.
    int16_t best = 0;
    for (int16_t i = 1; i < GetVertexCount(); ++i)
        if (fVertices[i].point.x >= fVertices[best].point.x)
            best = i;
    return best;
}

int16_t VWPolyLine::IndexOfMinX() const
{
    int16_t best = 0;
    for (int16_t i = 1; i < GetVertexCount(); ++i)
        if (fVertices[i].point.x <= fVertices[best].point.x)
            best = i;
    return best;
}

int16_t VWPolyLine::IndexOfMaxY() const
{
    int16_t best = 0;
    for (int16_t i = 1; i < GetVertexCount(); ++i)
        if (fVertices[i].point.y > fVertices[best].point.y)
            best = i;
    return best;
}

int16_t VWPolyLine::IndexOfMinY() const
{
    int16_t best = 0;
    for (int16_t i = 1; i < GetVertexCount(); ++i)
        if (fVertices[i].point.y < fVertices[best].point.y)
            best = i;
    return best;
}

WorldPt VWPolyLine::MaxXPoint() const { return fVertices.empty() ? WorldPt() : fVertices[IndexOfMaxX()].point; }
WorldPt VWPolyLine::MinXPoint() const { return fVertices.empty() ? WorldPt() : fVertices[IndexOfMinX()].point; }
WorldPt VWPolyLine::MaxYPoint() const { return fVertices.empty() ? WorldPt() : fVertices[IndexOfMaxY()].point; }
WorldPt VWPolyLine::MinYPoint() const { return fVertices.empty() ? WorldPt() : fVertices[IndexOfMinY()].point; }

double VWPolyLine::GetWidth() const
{
    if (fVertices.empty())
        return 0;
    return fVertices[IndexOfMaxX()].point.x - fVertices[IndexOfMinX()].point.x;
}

double VWPolyLine::GetHeight() const
{
    if (fVertices.empty())
        return 0;
    return fVertices[IndexOfMaxY()].point.y - fVertices[IndexOfMinY()].point.y;
}

void VWPolyLine::MoveToOrigin()
{
    if (fVertices.empty())
        return;
    SubtractVector(WorldPt(fVertices[IndexOfMinX()].point.x, fVertices[IndexOfMinY()].point.y));
}

// v must not refer to a vertex of this polyline, as it would change halfway through the loop;
// MoveToOrigin passes a separate point.
void VWPolyLine::SubtractVector(const WorldPt& v)
{
    for (VWPolyLineVertex& vertex : fVertices)
        vertex.point = vertex.point - v;
}

void VWPolyLine::NegateX()
{
    for (VWPolyLineVertex& v : fVertices)
        v.point.x = -v.point.x;
}

void VWPolyLine::NegateY()
{
    for (VWPolyLineVertex& v : fVertices)
        v.point.y = -v.point.y;
}

void VWPolyLine::MirrorAcrossYAxis()
{
    NegateX();
    // Mirroring swaps clockwise and counterclockwise, and reversing the list restores the former
    // direction.
    Reverse();
}

void VWPolyLine::RotateAbout(double angle, const WorldPt& centre)
{
    const TransformMatrix m = TransformMatrix::RotationZ(angle);
    for (VWPolyLineVertex& v : fVertices) {
        const WorldPt d = v.point - centre;
        v.point = WorldPt(centre.x + d.x * m.v[0] + d.y * m.v[3], centre.y + d.x * m.v[1] + d.y * m.v[4]);
        // Arcs turn into plain corners here, whereas Transform leaves type and radius alone.
        v.type = 0;
        v.radius = 0;
    }
}

void VWPolyLine::RotateAboutBoundsCentre(double angle)
{
    if (fVertices.empty())
        return;
    RotateAbout(angle, BoundsRect().Center());
}

void VWPolyLine::Transform(const TransformMatrix& matrix)
{
    for (VWPolyLineVertex& v : fVertices) {
        const WorldPt3 p = matrix.TransformPoint(WorldPt3(v.point.x, v.point.y, 0));
        v.point = WorldPt(p.x, p.y);
    }
}

void VWPolyLine::RemoveClosePoints()
{
    std::vector<VWPolyLineVertex> kept;
    for (const VWPolyLineVertex& v : fVertices) {
        // Compared with the last vertex kept, not the last one read, so a chain of tiny steps is
        // thinned out and does not vanish: of x = 0, 0.6e-7 and 1.2e-7 the first and third remain.
        if (!kept.empty() && PointDistance(kept.back().point, v.point) < kClosePointTolerance)
            continue;
        kept.push_back(VWPolyLineVertex(v.point, 0.0, 0));
    }
    fVertices = std::move(kept);
}

VWPolyLine VWPolyLine::BoundsPolyLine() const
{
    VWPolyLine result;
    if (fVertices.empty())
        return result;
    const WorldRect r = BoundsRect();
    result.AddVertex(WorldPt(r.left, r.bottom));
    result.AddVertex(WorldPt(r.left, r.top));
    result.AddVertex(WorldPt(r.right, r.top));
    result.AddVertex(WorldPt(r.right, r.bottom));
    return result;
}

WorldRect VWPolyLine::BoundsRect() const
{
    WorldRect r;
    for (const VWPolyLineVertex& v : fVertices)
        r.Unite(v.point);
    return r;
}

WorldPt VWPolyLine::VertexCentroid() const
{
    if (fVertices.empty())
        return WorldPt(0, 0);
    double x = 0, y = 0;
    for (const VWPolyLineVertex& v : fVertices) {
        x += v.point.x;
        y += v.point.y;
    }
    // This is the mean of the vertices, not the centre of the area. A repeated closing vertex
    // weighs double: the closed square from (0,0) to (10,10) that starts at (0,0) gives (4,4).
    const double n = static_cast<double>(fVertices.size());
    return WorldPt(x / n, y / n);
}

double VWPolyLine::GetLength() const
{
    double length = 0;
    for (size_t i = 0; i + 1 < fVertices.size(); ++i)
        length += PointDistance(fVertices[i].point, fVertices[i + 1].point);
    return length;
}

bool VWPolyLine::EndsBelowStart() const
{
    return fVertices.size() >= 2 && fVertices.back().point.y < fVertices.front().point.y;
}

bool VWPolyLine::EndsAboveStart() const
{
    return fVertices.size() >= 2 && fVertices.back().point.y > fVertices.front().point.y;
}

void VWPolyLine::DropToBaseLine()
{
    const int16_t n = GetVertexCount();
    if (n != 2 && n != 3)
        return;
    if (!EndsBelowStart())
        Reverse();
    // Still false after the reversal when both ends are equally high, and then no vertices are
    // added. Otherwise (0,50), (10,30) is continued with (10,20), (0,20).
    if (EndsBelowStart()) {
        const double lastX = fVertices.back().point.x;
        const double firstX = fVertices.front().point.x;
        AddVertex(WorldPt(lastX, 20.0));
        AddVertex(WorldPt(firstX, 20.0));
    }
}

// ---- shape queries ----

bool VWPolyLine::HasFourCorners() const { return NormalizedCorners(*this, true).GetVertexCount() == 4; }

bool VWPolyLine::IsParallelogram() const
{
    const VWPolyLine c = NormalizedCorners(*this, true);
    if (c.GetVertexCount() != 4)
        return false;
    const WorldPt v0 = c.GetVertexPoint(0), v1 = c.GetVertexPoint(1), v2 = c.GetVertexPoint(2),
                  v3 = c.GetVertexPoint(3);
    return SameDirection2D(v1 - v0, v2 - v3) && SameDirection2D(v2 - v1, v3 - v0);
}

bool VWPolyLine::IsAxisRectangle() const
{
    // Not cleaned, so a rectangle with an extra vertex on one of its sides does not qualify.
    const VWPolyLine c = NormalizedCorners(*this, false);
    if (c.GetVertexCount() != 4)
        return false;
    const WorldPt v0 = c.GetVertexPoint(0), v1 = c.GetVertexPoint(1), v2 = c.GetVertexPoint(2),
                  v3 = c.GetVertexPoint(3);
    const double t = 1e-7;
    return IsNearlyEqualWithin(v0.y, v3.y, t) && IsNearlyEqualWithin(v0.x, v1.x, t) &&
           IsNearlyEqualWithin(v2.x, v3.x, t) && IsNearlyEqualWithin(v1.y, v2.y, t);
}

void VWPolyLine::ResizeAxisRectangle(double height, double width)
{
    if (!IsAxisRectangle() || GetVertexCount() < 4)
        return;
    const WorldPt v0 = fVertices[0].point;
    // Written by index with vertex 0 fixed, so the list itself must start at the lower left and
    // run clockwise; the check above works on a normalised copy. A repeated closing vertex equals
    // vertex 0 and needs no change.
    fVertices[1].point.y = v0.y + height;
    fVertices[2].point = WorldPt(v0.x + width, v0.y + height);
    fVertices[3].point.x = v0.x + width;
}

bool VWPolyLine::HasStraightCornerRun() const
{
    const int16_t n = GetVertexCount();
    if (n == 0)
        return false;
    if (n <= 2)
        return true;
    for (int16_t a = 0; a + 2 < n; ++a) {
        const int16_t b = a + 1, c = a + 2;
        if (fVertices[a].type != 0 || fVertices[b].type != 0 || fVertices[c].type != 0)
            continue;
        const double turn =
            AngleOf(fVertices[a].point - fVertices[b].point) - AngleOf(fVertices[b].point - fVertices[c].point);
        // A turn of 0 means straight on and one of 180 either way means doubling back; both count
        // as lying on one line.
        if (IsNearlyEqualWithin(turn, 0, 1e-13) || IsNearlyEqualWithin(turn, 180, 1e-13) ||
            IsNearlyEqualWithin(turn, -180, 1e-13))
            return true;
    }
    return false;
}

double VWPolyLine::LastSegmentAngle() const
{
    const int16_t n = GetVertexCount();
    if (n < 2)
        return 0;
    // The vector points from the end back to the vertex before it, against the travel;
    // LongestSegmentAngle uses the same sense.
    return AngleOf(fVertices[n - 2].point - fVertices[n - 1].point);
}

double VWPolyLine::LongestSegmentAngle() const
{
    if (GetVertexCount() <= 2)
        return 0;
    const int16_t i = IndexOfLongestSegment(*this);
    if (i < 0)
        return 0;
    return AngleOf(fVertices[i].point - fVertices[i + 1].point);
}

VWPolyLine VWPolyLine::LongestSegment() const
{
    VWPolyLine result;
    const int16_t n = GetVertexCount();
    if (n == 2) {
        result.AddVertex(fVertices[0].point);
        result.AddVertex(fVertices[1].point);
    } else if (n > 2) {
        const int16_t i = IndexOfLongestSegment(*this);
        if (i >= 0) {
            result.AddVertex(fVertices[i].point);
            result.AddVertex(fVertices[i + 1].point);
        }
    }
    return result;
}

void VWPolyLine::ExtendEnds(double distance)
{
    const int16_t n = GetVertexCount();
    if (n < 2)
        return;
    // Both directions point outwards, so (0,0), (10,0) extended by 2 becomes (-2,0), (12,0).
    const WorldPt d0 = NormalizedPoint(fVertices[0].point - fVertices[1].point);
    const WorldPt d1 = NormalizedPoint(fVertices[n - 1].point - fVertices[n - 2].point);
    fVertices[0].point = WorldPt(fVertices[0].point.x + d0.x * distance, fVertices[0].point.y + d0.y * distance);
    fVertices[n - 1].point =
        WorldPt(fVertices[n - 1].point.x + d1.x * distance, fVertices[n - 1].point.y + d1.y * distance);
}

// Makes the first edge run the same way as the outline. Returns false when the list had to be
// reversed, and true when it already agreed or no matching place on the outline was found.
bool VWPolyLine::AlignWithOutline(const VWPolyLine& outline)
{
    if (GetVertexCount() < 2)
        return true;
    const WorldPt v0 = fVertices[0].point;
    const WorldPt v1 = fVertices[1].point;
    const int16_t c = outline.IndexOfVertexAt(v0);
    const int16_t on = outline.GetVertexCount();
    if (c != -1 && outline.HasVertexAt(v1)) {
        const int16_t prev = c < 1 ? on - 1 : c - 1;
        // If the second point comes just before the first on the outline, the edge runs against
        // it.
        if (PointsEqualWithin(v1, outline.GetVertexPoint(prev), 1e-7)) {
            Reverse();
            return false;
        }
        return true;
    }
    for (int16_t i = 0; i < on; ++i) {
        const WorldPt s = outline.GetVertexPoint(i);
        const WorldPt e = outline.GetVertexPoint(i + 1 < on ? i + 1 : 0);
        VWPolyLine segment;
        segment.AddVertex(s);
        segment.AddVertex(e);
        if (segment.IsPointOnSegment(v0, 1e-7) && segment.IsPointOnSegment(v1, 1e-7)) {
            // Unit vectors are compared because the edge may cover just part of the outline's
            // edge.
            if (!HostPointsEqual(NormalizedPoint(v1 - v0), NormalizedPoint(e - s))) {
                Reverse();
                return false;
            }
        }
    }
    return true;
}
