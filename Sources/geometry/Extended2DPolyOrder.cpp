// Board outline: orientation, chaining, alignment of sides, normals and short edges.
#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Extended2DPoly.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"

namespace {

// Turns the loose edges of a board outline into one chain with the inside on the right of each
// edge, then reverses chosen sides for building. OrderEdges makes the chain,
// RotateUntilEndCodesDiffer picks its first edge, and AlignSideEdges comes last because its
// reversals break the chain again. Start points, end points, normals and side codes are parallel
// arrays, so an edge that changes its place takes its entries along. Normals follow the direction
// an edge has when they are computed, so they belong between ordering and aligning.
bool SamePoint(const WorldPt& a, const WorldPt& b) { return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y); }

WorldPt3 Unit3(double x, double y)
{
    const double length = std::hypot(x, y);
    if (length == 0)
        return WorldPt3(0, 0, 0);
    return WorldPt3(x / length, y / length, 0);
}

} // namespace

// The normal points to the right of the way from a to b, which is inwards on an ordered chain:
// (0,0) to (10,0) gives (0,-1). Coinciding points give the zero vector.
WorldPt3 EdgeNormal(const WorldPt& a, const WorldPt& b) { return Unit3(b.y - a.y, a.x - b.x); }

void Extended2DPoly::Normalize(bool order)
{
    if (order) {
        OrderEdges();
        RotateUntilEndCodesDiffer();
        // The reference points are stored while the chain is still continuous, before the next
        // call reverses two sides.
        StoreReferencePoints();
        AlignSideEdges();
    }
    // The cached body edges are dropped even when order is false, so callers use that to
    // invalidate them after changing points themselves.
    std::fill(std::begin(fBodyEdgeCached), std::end(fBodyEdgeCached), false);
}

// Keeps a run of one code from wrapping round the end of the arrays. Codes F F L B R F become F F
// F L B R after one turn, and the ends then differ.
void Extended2DPoly::RotateUntilEndCodesDiffer()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    // An outline whose edges all carry one code would turn for ever: one full turn at most.
    for (int turns = 0; n > 0 && turns < n && fSideCodes[0] == fSideCodes[n - 1]; ++turns)
        RotateEdgesRight();
}

void Extended2DPoly::OrderEdges()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    for (int i = 0; i < n; ++i) {
        // One unit to the right of the edge's middle lies inside for an edge that runs the right way.
        const Segment2D edge(fStartPoints[i], fEndPoints[i]);
        const WorldPt r = edge.GetUnitNormal();
        const WorldPt probe((edge.start.x + edge.end.x) / 2 + r.x, (edge.start.y + edge.end.y) / 2 + r.y);
        if (!ContainsPoint(probe))
            std::swap(fStartPoints[i], fEndPoints[i]);
    }
    // Edge 0 keeps its place, and each step brings the edge that starts where edge i ends to
    // position i + 1. When none does, the order stays as it is there.
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (SamePoint(fStartPoints[j], fEndPoints[i])) {
                if (j != i + 1)
                    SwapEdges(i + 1, j);
                break;
            }
        }
    }
}

// Counts the edges above p: an odd number means inside. The direction and order of the edges do
// not matter, so OrderEdges can call it while it is still flipping them.
bool Extended2DPoly::ContainsPoint(const WorldPt& p) const
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const WorldPt& s = fStartPoints[i];
        const WorldPt& e = fEndPoints[i];
        const WorldPt& L = e.x < s.x ? e : s;
        const WorldPt& R = e.x < s.x ? s : e;
        // The half-open range counts a corner shared by two edges once and leaves out vertical
        // edges, which have no width in x.
        if (p.x > L.x && p.x <= R.x && (R.y - L.y) * (p.x - L.x) > (p.y - L.y) * (R.x - L.x))
            inside = !inside;
    }
    return inside;
}

void Extended2DPoly::RotateEdgesRight()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n < 2)
        return;
    std::rotate(fEdgeNormals, fEdgeNormals + n - 1, fEdgeNormals + n);
    std::rotate(fStartPoints, fStartPoints + n - 1, fStartPoints + n);
    std::rotate(fEndPoints, fEndPoints + n - 1, fEndPoints + n);
    std::rotate(fSavedStartPoints, fSavedStartPoints + n - 1, fSavedStartPoints + n);
    std::rotate(fSavedEndPoints, fSavedEndPoints + n - 1, fSavedEndPoints + n);
    std::rotate(fSideCodes, fSideCodes + n - 1, fSideCodes + n);
}

void Extended2DPoly::SwapEdges(int i, int j)
{
    if (!Inside(i) || !Inside(j))
        return;
    std::swap(fStartPoints[i], fStartPoints[j]);
    std::swap(fEndPoints[i], fEndPoints[j]);
    std::swap(fEdgeNormals[i], fEdgeNormals[j]);
    std::swap(fSideCodes[i], fSideCodes[j]);
}

// Does at most one swap per call and flips no edge, unlike OrderEdges.
void Extended2DPoly::RepairEdgeChain()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    bool swapped = false;
    for (int i = 0; i + 1 < n && !swapped; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (SamePoint(fStartPoints[j], fEndPoints[i])) {
                if (j != i + 1) {
                    SwapEdges(i + 1, j);
                    swapped = true;
                }
                break;
            }
        }
    }
    RotateUntilEndCodesDiffer();
}

void Extended2DPoly::RotateSideCodesRight()
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n > 1)
        std::rotate(fSideCodes, fSideCodes + n - 1, fSideCodes + n);
}

// One step left equals n - 1 steps right, so four edges take three turns. Only the codes move; the
// points stay.
void Extended2DPoly::RotateSideCodesLeft()
{
    for (int i = 0; i + 1 < fEdgeCount && i + 1 < kMaxEdges; ++i)
        RotateSideCodesRight();
}

void Extended2DPoly::StartAtLowerLeft()
{
    OrderEdges();
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    if (n == 0)
        return;
    int candidate = 0;
    // A start point replaces the candidate only if neither its x nor its y exceeds the candidate's
    // by 0.001 or more.
    for (int i = 1; i < n; ++i)
        if (fStartPoints[i].x - fStartPoints[candidate].x < 0.001 && fStartPoints[i].y - fStartPoints[candidate].y < 0.001)
            candidate = i;
    // Moves the candidate to index 0: with n = 4 and candidate 1, three turns carry it over 2 and
    // 3 to 0.
    for (int k = 0; k < n - candidate; ++k)
        RotateEdgesRight();
}

// On an ordered chain opposite sides run in opposite directions. Reversing one side of each pair
// makes both run the same way.
void Extended2DPoly::AlignSideEdges()
{
    switch (fKind) {
    case 0: ReverseSideRun(kSideRight); ReverseSideRun(kSideFront); break;
    case 1: ReverseSideRun(kSideRight); ReverseSideRun(kSideBottom); break;
    case 2: ReverseSideRun(kSideBack); ReverseSideRun(kSideBottom); break;
    default: break;
    }
}

// Flips each edge of the side and exchanges the first with the last, so that the run is walked
// backwards; of three edges the middle one keeps its place. A second call undoes the first.
// Normals move with their edge but are not negated.
void Extended2DPoly::ReverseSideRun(int32_t code)
{
    const int n = std::min<int>(fEdgeCount, kMaxEdges);
    int noted[kMaxEdges];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (fSideCodes[i] != code)
            continue;
        std::swap(fStartPoints[i], fEndPoints[i]);
        noted[count++] = i;
    }
    if (count < 2)
        return;
    const int a = noted[0];
    const int b = count == 2 ? noted[1] : noted[2];
    std::swap(fStartPoints[a], fStartPoints[b]);
    std::swap(fEndPoints[a], fEndPoints[b]);
    std::swap(fEdgeNormals[a], fEdgeNormals[b]);
}

void Extended2DPoly::ComputeEdgeNormals()
{
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i)
        fEdgeNormals[i] = EdgeNormal(fStartPoints[i], fEndPoints[i]);
}

WorldPt Extended2DPoly::GetEdgeDirection(int i) const
{
    if (!Inside(i))
        return WorldPt(0, 0);
    const WorldPt3 u = Unit3(fEndPoints[i].x - fStartPoints[i].x, fEndPoints[i].y - fStartPoints[i].y);
    return WorldPt(u.x, u.y);
}

WorldPt Extended2DPoly::GetEdgeLeftNormal(int i) const
{
    const WorldPt d = GetEdgeDirection(i);
    return WorldPt(-d.y, d.x);
}

int Extended2DPoly::RemoveShortEdges()
{
    int removed = 0;
    // Going from the back, the shift moves down only edges that were already tested, so none is
    // skipped.
    for (int i = std::min<int>(fEdgeCount, kMaxEdges) - 1; i >= 0; --i) {
        if (GetEdgeLength(i) >= 0.1)
            continue;
        for (int j = i; j + 1 < kMaxEdges; ++j) {
            fStartPoints[j] = fStartPoints[j + 1];
            fEndPoints[j] = fEndPoints[j + 1];
            fSavedStartPoints[j] = fSavedStartPoints[j + 1];
            fSavedEndPoints[j] = fSavedEndPoints[j + 1];
            fScaledStartPoints[j] = fScaledStartPoints[j + 1];
            fScaledEndPoints[j] = fScaledEndPoints[j + 1];
            fReferenceStartPoints[j] = fReferenceStartPoints[j + 1];
            fReferenceEndPoints[j] = fReferenceEndPoints[j + 1];
            fSideCodes[j] = fSideCodes[j + 1];
            fEdgeNormals[j] = fEdgeNormals[j + 1];
            fEdgeBounds[j] = fEdgeBounds[j + 1];
        }
        --fEdgeCount;
        ++removed;
    }
    if (removed > 0) {
        // Ordering first undoes the reversed sides, so that AlignSideEdges starts from a
        // continuous chain again.
        OrderEdges();
        CheckOutline();
        AlignSideEdges();
    }
    return removed;
}
