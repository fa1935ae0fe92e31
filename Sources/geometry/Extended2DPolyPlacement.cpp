// Board outline: moving, mirroring, scaling and turning, side codes by direction, corner and shape tests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Extended2DPoly.h"
#include "core/text/Tolerance.h"

namespace {

// Moves, mirrors, scales and turns a board outline, gives each edge the code of the side it
// belongs to, and answers questions about corners and shape. Changes to the points are followed by
// ordering, normals and side alignment, in that order, since each step relies on the one before.
// Side codes come from the direction of the inward normal, with a second attempt for outlines with
// a recess at the front. The corner queries work on an ordered copy, so the member's own edge
// order stays as it was.
double Dot3(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool SamePoint(const WorldPt& a, const WorldPt& b) { return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y); }

} // namespace

// Treats p as a row vector with z = 0: v[9] and v[10] are the shift, added after the turning part.
WorldPt TransformPoint2D(const WorldPt& p, const TransformMatrix& m)
{
    return WorldPt(p.x * m.v[0] + p.y * m.v[3] + m.v[9], p.x * m.v[1] + p.y * m.v[4] + m.v[10]);
}

// Unlike TranslateToOrigin, this also records where the outline was, in fOrigin, and its size in
// fWidth and fDepth.
void Extended2DPoly::MoveToOrigin()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n <= 0) {
        fOrigin = fStartPoints[0];
        fWidth = 0;
        fDepth = 0;
        return;
    }
    // Edge 0 contributes only its start here; on a closed outline its end is also the start or end
    // of another edge.
    double minX = fStartPoints[0].x, maxX = minX, minY = fStartPoints[0].y, maxY = minY;
    for (int i = 1; i < n; ++i) {
        for (const WorldPt& p : {fStartPoints[i], fEndPoints[i]}) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    for (int i = 0; i < n; ++i) {
        fStartPoints[i] = WorldPt(fStartPoints[i].x - minX, fStartPoints[i].y - minY);
        fEndPoints[i] = WorldPt(fEndPoints[i].x - minX, fEndPoints[i].y - minY);
    }
    fOrigin = WorldPt(minX, minY);
    fWidth = maxX - minX;
    fDepth = maxY - minY;
}

void Extended2DPoly::TranslateToOrigin()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n <= 0)
        return;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetExtents(minX, maxX, minY, maxY);
    if (minX == 0 && minY == 0)
        return;
    for (int i = 0; i < n; ++i) {
        fStartPoints[i] = WorldPt(fStartPoints[i].x - minX, fStartPoints[i].y - minY);
        fEndPoints[i] = WorldPt(fEndPoints[i].x - minX, fEndPoints[i].y - minY);
    }
}

void Extended2DPoly::TranslateToXZero()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n <= 0)
        return;
    const double minX = GetPointsMinX();
    for (int i = 0; i < n; ++i) {
        fStartPoints[i].x -= minX;
        fEndPoints[i].x -= minX;
    }
}

// Mirrors the points only; side codes and normals keep their values. The mirroring also reverses
// the sense of the chain, which the next OrderEdges puts right.
void Extended2DPoly::MirrorX()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n <= 0)
        return;
    double s = fStartPoints[0].x;
    for (int i = 1; i < n; ++i)
        if (fStartPoints[i].x < s)
            s = fStartPoints[i].x;
    for (int i = 0; i < n; ++i) {
        // With x values 2 and 5, s is 2 and they become 0 and -3; the final translation brings
        // them back to 3 and 0.
        fStartPoints[i].x = s - fStartPoints[i].x;
        fEndPoints[i].x = s - fEndPoints[i].x;
    }
    TranslateToOrigin();
}

// Kinds 3 and 4 are mirrored forms of 2 and 1 and are turned into them here. fDeclaredKind keeps
// the kind from before, and a second call would overwrite it with the resolved one.
void Extended2DPoly::ResolvePendingKind()
{
    fDeclaredKind = fKind;
    if (fKind == 3) {
        fKind = 2;
        MirrorX();
    }
    if (fDeclaredKind == 4) {
        fKind = 1;
        MirrorX();
    }
}

void Extended2DPoly::MirrorHorizontally()
{
    for (int i = 0; i < kMaxEdges; ++i) {
        fStartPoints[i].x = -fStartPoints[i].x;
        fEndPoints[i].x = -fEndPoints[i].x;
        fSavedStartPoints[i].x = -fSavedStartPoints[i].x;
        fSavedEndPoints[i].x = -fSavedEndPoints[i].x;
        fScaledStartPoints[i].x = -fScaledStartPoints[i].x;
        fScaledEndPoints[i].x = -fScaledEndPoints[i].x;
        // What was on the left is on the right after mirroring, so the two codes change places
        // along with the points.
        if (fSideCodes[i] == kSideLeft)
            fSideCodes[i] = kSideRight;
        else if (fSideCodes[i] == kSideRight)
            fSideCodes[i] = kSideLeft;
    }
    TranslateToOrigin();
    // Mirroring turns the inside to the left of the edges. They have to be ordered again before
    // the normals are computed, or these would point outwards.
    OrderEdges();
    MoveToOrigin();
    ComputeEdgeNormals();
    // With false this only drops the cached body edges; the alignment follows separately.
    Normalize(false);
    AlignSideEdges();
}

void Extended2DPoly::ScaleTo(double w, double h)
{
    // Scaling multiplies the coordinates, so the outline has to start at zero for its lower left
    // corner to stay in place. For a width of 40 and w = 60 the factor is 1.5, and x = 20 becomes
    // 30.
    TranslateToOrigin();
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetExtents(minX, maxX, minY, maxY);
    const double W = maxX - minX;
    const double D = maxY - minY;
    fWidth = W;
    fDepth = D;
    // An outline without extent in a direction cannot be stretched in it.
    const double sx = W != 0 ? w / W : 1;
    const double sy = D != 0 ? h / D : 1;
    if (sx != 1 || sy != 1) {
        for (int i = 0; i < n; ++i) {
            fStartPoints[i] = WorldPt(fStartPoints[i].x * sx, fStartPoints[i].y * sy);
            fEndPoints[i] = WorldPt(fEndPoints[i].x * sx, fEndPoints[i].y * sy);
        }
    }
    fWidth = w;
    fDepth = h;
}

// The kind decides which two of the three sizes span the outline: a and c for 0, a and b for 1, c
// and b for 2. The ranges are set from all three for each kind, also for one that scales nothing.
void Extended2DPoly::SetSize3D(double a, double b, double c)
{
    switch (fKind) {
    case 0: ScaleTo(a, c); break;
    case 1: ScaleTo(a, b); break;
    case 2: ScaleTo(c, b); break;
    default: break;
    }
    OrderEdges();
    RotateUntilEndCodesDiffer();
    StoreReferencePoints();
    // Normals are computed after ordering, so that they point inwards, and before aligning, which
    // flips edges without touching the direction of their normals.
    ComputeEdgeNormals();
    AlignSideEdges();
    fXLength = fXMax = a;
    fYLength = fYMax = b;
    fZLength = fZMax = c;
    fXMin = fYMin = fZMin = 0;
    fRangesSet = true;
}

// Turns the points in all slots, used or not. Normals and side codes are not updated.
void Extended2DPoly::RotatePoints(double angle)
{
    const TransformMatrix m = TransformMatrix::RotationZ(angle);
    for (int i = 0; i < kMaxEdges; ++i) {
        fStartPoints[i] = TransformPoint2D(fStartPoints[i], m);
        fEndPoints[i] = TransformPoint2D(fEndPoints[i], m);
    }
}

// Needs an ordered chain, because the angle m is that of the normal to the right of the edge,
// taken as pointing inwards. For kind 0 the edge (0,0) to (0,10) has m = 0 and becomes left, and
// (0,10) to (10,10) has m = -90 and becomes back.
void Extended2DPoly::AssignSideCodesByDirection()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    // Kind 1 widens the top to angles from -165 to -15, so slanting edges still count as top:
    // (0,0) to (10,20) has m of about -26.6, which is top for kind 1 but left for kind 0.
    const double d = fKind == 1 ? 75 : 45;
    static const int32_t kCodes[5][4] = {{kSideBack, kSideLeft, kSideFront, kSideRight},
                                        {kSideTop, kSideLeft, kSideBottom, kSideRight},
                                        {kSideTop, kSideFront, kSideBottom, kSideBack},
                                        {kSideTop, kSideBack, kSideBottom, kSideFront},
                                        {kSideTop, kSideRight, kSideBottom, kSideLeft}};
    if (fKind < 0 || fKind > 4)
        return;
    for (int i = 0; i < n; ++i) {
        const double nx = fEndPoints[i].y - fStartPoints[i].y;
        const double ny = fStartPoints[i].x - fEndPoints[i].x;
        const double m = (nx == 0 && ny == 0) ? 0 : RadiansToDegrees(std::atan2(ny, nx));
        int row = 3;
        // The order of the tests matters for kind 1, where this range overlaps the next one:
        // angles between -75 and -15 go to row 0.
        if (-(90 + d) < m && m <= d - 90)
            row = 0;
        else if (-d < m && m < 45)
            row = 1;
        else if (45 <= m && m <= 135)
            row = 2;
        fSideCodes[i] = kCodes[fKind][row];
    }
    if (fKind != 1 || n == 0)
        return;
    int b = -1;
    for (int i = 0; i < n; ++i)
        if (fSideCodes[i] == kSideBottom)
            b = i;
    if (b == -1)
        return;
    // Both counts are taken before either code is written, so that the first change cannot
    // influence the second.
    const bool noLeft = CountSides(kSideLeft) == 0;
    const bool noRight = CountSides(kSideRight) == 0;
    // A triangle (0,0), (10,20), (20,0) gets top, top, bottom by direction. The edge after the
    // bottom becomes left and the one before it right, as they follow one another on an ordered
    // chain.
    if (noLeft)
        fSideCodes[(b + 1) % n] = kSideLeft;
    if (noRight)
        fSideCodes[(b + n - 1) % n] = kSideRight;
}

int32_t Extended2DPoly::FindSplitSide() const
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    for (int32_t code = kSideTop; code <= kSideBack; ++code) {
        // A side of one run starts once: at an edge of its code whose previous edge has another code.
        int starts = 0, count = 0;
        for (int i = 0; i < n; ++i) {
            if (fSideCodes[i] != code)
                continue;
            ++count;
            // The index wraps, so a run across the end of the arrays is not taken for a split: in
            // L B R F L the left side starts only at index 4. In F L F B the front starts twice.
            if (fSideCodes[(i + n - 1) % n] != code)
                ++starts;
        }
        if (count > 0 && count < n && starts > 1)
            return code;
    }
    return 0;
}

namespace {

constexpr int kMaxEdgesPerSide = 3;

// Positive when b lies to the left of the line from o to a, zero when the three are in line.
double Cross(const WorldPt& o, const WorldPt& a, const WorldPt& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether p lies on the boundary of the convex polygon hull (its corners in order).
bool OnHull(const std::vector<WorldPt>& hull, const WorldPt& p)
{
    const size_t h = hull.size();
    for (size_t i = 0; i < h; ++i) {
        const WorldPt& a = hull[i];
        const WorldPt& b = hull[(i + 1) % h];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= 0)
            continue;
        // t is the position of the foot of the perpendicular along the edge, 0 at a and 1 at b.
        // The cross product divided by the length is the distance from the line, which may be up
        // to 0.01.
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
        if (t >= -1e-9 && t <= 1 + 1e-9 && std::fabs(Cross(a, b, p)) / length <= 0.01)
            return true;
    }
    return false;
}

// Builds the lower chain from left to right, then the upper one back, giving the corners
// counterclockwise. Points in line with their neighbours are dropped. At least one point is
// needed, as size() - 1 would wrap round at zero; the caller passes five or more.
std::vector<WorldPt> ConvexHull(std::vector<WorldPt> points)
{
    std::sort(points.begin(), points.end(),
              [](const WorldPt& a, const WorldPt& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<WorldPt> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The bound t protects the finished lower chain from being popped while the upper one is
    // built.
    for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper chain ends at the first point again, and this repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

} // namespace

// Holds when each edge has a valid code, at least four sides occur, none has more than three edges
// and none is split into separate runs.
bool Extended2DPoly::HasBuildableSideRuns() const
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    int sides = 0;
    for (int32_t code = kSideTop; code <= kSideBack; ++code) {
        const int count = CountSides(code);
        if (count > kMaxEdgesPerSide)
            return false;
        sides += count > 0 ? 1 : 0;
    }
    for (int i = 0; i < n; ++i)
        if (fSideCodes[i] < kSideTop || fSideCodes[i] > kSideBack)
            return false;
    return sides >= 4 && FindSplitSide() == 0;
}

// Takes the L shape (0,0), (0,10), (10,10), (10,5), (5,5), (5,0): (5,5) is off the hull, so edges
// 3 and 4 are the recess and become front. Edge 2 before it becomes right, edge 5 after it left,
// and edges 0 and 1 back. The codes are written only after all tests have passed, so a result of
// false leaves them unchanged.
bool Extended2DPoly::AssignSidesAroundFrontRecess()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (fKind != 0 || n < 5)
        return false;
    std::vector<WorldPt> corners;
    for (int i = 0; i < n; ++i)
        corners.push_back(fStartPoints[i]);
    const std::vector<WorldPt> hull = ConvexHull(corners);
    bool onHull[kMaxEdges] = {};
    int outside = 0;
    for (int i = 0; i < n; ++i) {
        onHull[i] = OnHull(hull, fStartPoints[i]);
        outside += onHull[i] ? 0 : 1;
    }
    if (outside == 0)
        return false;
    // The recess: the edges from one corner on the hull to the next, past the corners inside it. Only one.
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        if (!onHull[i] || onHull[(i + 1) % n])
            continue;
        if (first >= 0)
            return false;
        first = i;
        last = (i + 1) % n;
        // Ends at the latest at the corner first, which is on the hull.
        while (!onHull[(last + 1) % n])
            last = (last + 1) % n;
    }
    if (first < 0)
        return false;
    // Both ends of the recess are corners of the hull: a recess in the middle of a straight front (a
    // notch) leaves the ends of that front at the front, not at the sides.
    const auto isCorner = [&hull](const WorldPt& p) {
        return std::any_of(hull.begin(), hull.end(),
                           [&p](const WorldPt& h) { return std::hypot(h.x - p.x, h.y - p.y) <= 0.01; });
    };
    if (!isCorner(fStartPoints[first]) || !isCorner(fEndPoints[last]))
        return false;
    const int recess = (last - first + n) % n + 1;
    // An arm's end runs from the recess to the next corner of the hull: a vertex on its line splits it
    // into pieces of the same side.
    int left = 1, right = 1;
    while (left < n && !isCorner(fEndPoints[(last + left) % n]))
        ++left;
    while (right < n && !isCorner(fStartPoints[(first + n - right) % n]))
        ++right;
    const int others = n - recess - left - right;
    if (recess > kMaxEdgesPerSide || left > kMaxEdgesPerSide || right > kMaxEdgesPerSide || others < 1 ||
        others > kMaxEdgesPerSide)
        return false;
    // Its opening, the hull edge across it, has to face the front half: a recess at the back or the side
    // is no front.
    const WorldPt a = fStartPoints[first], b = fEndPoints[last];
    // The same inward normal as in AssignSideCodesByDirection, here for the line across the
    // opening. In the L shape a is (10,5) and b is (5,0), which gives 135 degrees.
    const double m = RadiansToDegrees(std::atan2(a.x - b.x, b.y - a.y));
    if (!(m > 0 && m < 180))
        return false;
    // On an ordered chain the sides follow one another left, back, right, front.
    for (int k = 0; k < n; ++k)
        fSideCodes[k] = kSideBack;
    for (int k = 0; k < recess; ++k)
        fSideCodes[(first + k) % n] = kSideFront;
    for (int k = 1; k <= right; ++k)
        fSideCodes[(first + n - k) % n] = kSideRight;
    for (int k = 1; k <= left; ++k)
        fSideCodes[(last + k) % n] = kSideLeft;
    return true;
}

// The codes by direction win whenever they can be built. The recess is tried only otherwise, and
// its codes stay only if they pass the same test; if not, the saved ones return.
void Extended2DPoly::AssignSideCodes()
{
    OrderEdges();
    AssignSideCodesByDirection();
    if (HasBuildableSideRuns())
        return;
    int32_t byDirection[kMaxEdges];
    std::copy(fSideCodes, fSideCodes + kMaxEdges, byDirection);
    if (!AssignSidesAroundFrontRecess() || !HasBuildableSideRuns())
        std::copy(byDirection, byDirection + kMaxEdges, fSideCodes);
}

namespace {

// The pair of neighbouring edges q (code a) and k (code b) of an ordered outline; false when none.
bool FindCorner(const Extended2DPoly& p, int32_t a, int32_t b, int& q, int& k)
{
    const int n = std::min<int>(p.GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (q = 0; q < n; ++q) {
        if (p.GetSideCode(q) != a)
            continue;
        const int prev = q == 0 ? n - 1 : q - 1;
        const int next = q == n - 1 ? 0 : q + 1;
        // The previous edge is tried before the next one, so it wins when both carry code b.
        if (p.GetSideCode(prev) == b) {
            k = prev;
            return true;
        }
        if (p.GetSideCode(next) == b) {
            k = next;
            return true;
        }
    }
    return false;
}

} // namespace

// Returns 1 when the two sides do not meet, so callers that compare with 0 treat a missing corner
// as oblique. The indexes refer to the ordered copy and are not written in that case. The normals
// are used as stored, so they must have been computed before.
double Extended2DPoly::CornerCosine(int32_t a, int32_t b, int* indexA, int* indexB) const
{
    Extended2DPoly copy(*this);
    copy.OrderEdges();
    int q = 0, k = 0;
    if (!FindCorner(copy, a, b, q, k))
        return 1;
    if (indexA)
        *indexA = q;
    if (indexB)
        *indexB = k;
    return Dot3(copy.fEdgeNormals[q], copy.fEdgeNormals[k]);
}

// For kind 0 a front of two or more edges counts as oblique even if both its corners are square.
bool Extended2DPoly::HasObliqueCorners()
{
    if (fKind == 0)
        return CornerCosine(kSideLeft, kSideFront) != 0 || CornerCosine(kSideRight, kSideFront) != 0 || CountSides(kSideFront) >= 2;
    if (fKind == 2) {
        const EdgeLine3D e3 = ComputeBodyEdge(3);
        const EdgeLine3D e10 = ComputeBodyEdge(10);
        const EdgeLine3D e11 = ComputeBodyEdge(11);
        return Dot3(e3.GetDirectionAt(-1), e10.GetSegmentDirection(0)) != 0 ||
               Dot3(e3.GetSegmentDirection(0), e11.GetSegmentDirection(0)) != 0;
    }
    return false;
}

bool Extended2DPoly::HasObliqueTopCorners() const
{
    if (fKind != 1)
        return false;
    return CornerCosine(kSideLeft, kSideTop) != 0 || CornerCosine(kSideRight, kSideTop) != 0 || CountSides(kSideTop) >= 2;
}

bool Extended2DPoly::HasObliqueBackCorners() const
{
    bool oblique = false;
    if (fKind == 0)
        oblique = CornerCosine(kSideLeft, kSideBack) != 0 || CornerCosine(kSideRight, kSideBack) != 0;
    else if (fKind == 2)
        oblique = CornerCosine(kSideTop, kSideBack) != 0 || CornerCosine(kSideBottom, kSideBack) != 0;
    // More than one back edge is enough for any kind, even one whose corners are not looked at.
    return oblique || CountSides(kSideBack) > 1;
}

bool Extended2DPoly::HasObliqueBackCornersKind0() const { return fKind == 0 && HasObliqueBackCorners(); }

// Compares the right edge just before the front with the left edge just after it. The absolute
// value ignores that they run in opposite directions: parallel edges give 1, while (0.6,-0.8)
// against (0,1) gives 0.8. Without such a pair the result is 0.
double Extended2DPoly::GetSlantCosine() const
{
    Extended2DPoly copy(*this);
    copy.OrderEdges();
    const int n = std::min<int>(copy.fEdgeCount, kMaxEdges);
    int A = -1, B = -1;
    for (int i = 0; i < kMaxEdges; ++i) {
        const int prev = i == 0 ? n - 1 : i - 1;
        const int next = i == n - 1 ? 0 : i + 1;
        if (copy.GetSideCode(i) == kSideFront && copy.GetSideCode(prev) == kSideRight)
            A = prev;
        if (copy.GetSideCode(i) == kSideFront && copy.GetSideCode(next) == kSideLeft)
            B = next;
    }
    if (A < 0 || B < 0)
        return 0;
    const WorldPt da = copy.GetEdgeDirection(A), db = copy.GetEdgeDirection(B);
    return std::fabs(da.x * db.x + da.y * db.y);
}

// Finds the point that two neighbouring edges share, whichever of them comes first. (0,0) is also
// the result when no such corner exists.
WorldPt Extended2DPoly::GetCornerPoint(int32_t a, int32_t b) const
{
    Extended2DPoly copy(*this);
    copy.OrderEdges();
    int q = 0, k = 0;
    if (!FindCorner(copy, a, b, q, k))
        return WorldPt(0, 0);
    const WorldPt sq = copy.fStartPoints[q], eq = copy.fEndPoints[q];
    const WorldPt sk = copy.fStartPoints[k], ek = copy.fEndPoints[k];
    if (SamePoint(sq, sk) || SamePoint(sq, ek))
        return sq;
    if (SamePoint(eq, sk) || SamePoint(eq, ek))
        return eq;
    return WorldPt(0, 0);
}

// Four edges parallel to the axes are required, so a rectangle turned by 30 degrees fails; an
// empty outline passes. The edges are reordered and aligned again on the way, which is why the
// method is not const.
bool Extended2DPoly::IsRectangular()
{
    if (fEdgeCount == 0)
        return true;
    if (fEdgeCount != 4)
        return false;
    OrderEdges();
    bool rectangular = true;
    for (int i = 0; i < 4; ++i)
        if (!IsNearlyEqual(fStartPoints[i].x, fEndPoints[i].x) && !IsNearlyEqual(fStartPoints[i].y, fEndPoints[i].y))
            rectangular = false;
    AlignSideEdges();
    return rectangular;
}

bool Extended2DPoly::IsRectangularOrHorizontal()
{
    // Called before the kind is looked at, so the edges are ordered and aligned for kind 0 as
    // well.
    const bool rectangular = IsRectangular();
    return rectangular || fKind == 0;
}

bool Extended2DPoly::HasSimpleShape()
{
    if (fKind == 1)
        return IsRectangular();
    // Only the number of front edges counts for these kinds; the other sides may have any shape.
    if (fKind == 0 || fKind == 2)
        return CountSides(kSideFront) == 1;
    return false;
}
