// Board outline: the twelve 3-D edges of the board's body, computed per kind and cached.
#include <cmath>

#include "bodies/BoxBody.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/Tolerance.h"

namespace {

// Fills the normal slot for the axis an edge runs along, such as slot 0 of the front edges for
// kind 0, so that slot carries no direction.
const WorldPt3 kZero(0, 0, 0);

// Turns the direction in which an edge arrives at a corner into one leaving that corner: (1, 0, 0)
// becomes (-1, 0, 0).
WorldPt3 Neg(const WorldPt3& v) { return WorldPt3(-v.x, -v.y, -v.z); }

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Sets one normal slot for the whole edge line, unlike SetNormal, which addresses a single
// segment. A slot other than 0 or 1 is taken as z.
void SetSlot(EdgeLine3D& e, int slot, const WorldPt3& v)
{
    switch (slot) {
    case 0: e.SetAllNormalsX(v); break;
    case 1: e.SetAllNormalsY(v); break;
    default: e.SetAllNormalsZ(v); break;
    }
}

} // namespace

// Matching edges are appended in index order, so the first and last matches decide the start and
// end corners that neighbouring body edges read. fEdgeNormals must already be current. The points
// are laid in the plane z = 0; the caller turns them into the body's axes.
void Extended2DPoly::CollectSideEdges(int slot, int32_t code, EdgeLine3D& out) const
{
    int k = 0;
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        if (fSideCodes[i] != code)
            continue;
        // Beyond three segments only the count grows, which then reads as empty.
        out.SetSegment(k, Segment3D(WorldPt3(fStartPoints[i].x, fStartPoints[i].y, 0),
                                    WorldPt3(fEndPoints[i].x, fEndPoints[i].y, 0)));
        out.SetNormal(slot, k, fEdgeNormals[i]);
        ++k;
    }
    // Written even when nothing matched, so segments left from an earlier computation are no
    // longer counted.
    out.SetSegmentCount(k);
}

// Entry point for one body edge asking for another. With kind 0 and neither front nor left edges,
// edge 0 asks for the start of edge 8, which asks for the start of edge 0; bit 0 is set by then,
// so the recursion stops.
EdgeLine3D Extended2DPoly::BodyEdgeFor(int k)
{
    if (fComputing & (1u << k)) {
        // A fallback chain that leads back to an edge under construction ends at the origin.
        EdgeLine3D origin;
        origin.SetToOrigin();
        return origin;
    }
    return ComputeBodyEdge(k);
}

// Returns a copy of body edge k, computing it on first use. Neighbouring edges it needs are
// computed and cached on the way, so one call can fill several slots. What edge k means depends on
// fKind.
EdgeLine3D Extended2DPoly::ComputeBodyEdge(int k)
{
    if (k < 0 || k >= kBodyEdges)
        return EdgeLine3D();
    // An outline without edges is not marked as cached, so the edge is computed once the outline
    // gets edges.
    if (fEdgeCount == 0) {
        fBodyEdgeCached[k] = false;
        fBodyEdges[k].SetToOrigin();
        return fBodyEdges[k];
    }
    // Nothing here compares the cached edge with the outline: after a change to points, codes,
    // kind or sizes this flag must be cleared, or the old edge is returned.
    if (fBodyEdgeCached[k])
        return fBodyEdges[k];

    // The bit must be set before a neighbour is asked for, since BodyEdgeFor relies on it to stop
    // circular requests. Twelve edges need bits 0 to 11, which fit the 16-bit field.
    fComputing = static_cast<uint16_t>(fComputing | (1u << k));
    auto start = [this](int m) { return BodyEdgeFor(m).GetStartPoint(); };
    auto end = [this](int m) { return BodyEdgeFor(m).GetEndPoint(); };
    auto dir = [this](int m) { return BodyEdgeFor(m).GetSegmentDirection(0); };
    auto lastDir = [this](int m) { return BodyEdgeFor(m).GetDirectionAt(-1); };

    // An edge made of the outline edges of one side; a missing side falls back to a point edge at a corner
    // of a neighbouring body edge (the point is taken only when needed).
    auto side = [&](int32_t code, int slot, auto fallbackPoint, const WorldPt3& fallbackVector) {
        EdgeLine3D& e = fBodyEdges[k];
        CollectSideEdges(slot, code, e);
        // The outline is flat in x and y. Kind 0 turns outline y into body z, kind 2 turns outline
        // x into body z, and kind 1 keeps the axes.
        if (fKind == 0)
            e.SwapYZ();
        else if (fKind == 2)
            e.SwapXZ();
        if (e.IsDegenerate()) {
            // The fallback point comes from a finished body edge and is already in body axes,
            // which is why the swap above runs before this step and must not be applied to it.
            const WorldPt3 p = fallbackPoint();
            fBodyEdges[k].SetSegment(0, Segment3D(p, p));
            fBodyEdges[k].SetSegmentCount(1);
            fBodyEdges[k].SetNormal(slot, 0, fallbackVector);
        }
    };
    auto thickness = [&](const WorldPt3& from, const WorldPt3& to) {
        EdgeLine3D& e = fBodyEdges[k];
        e.SetSegment(0, Segment3D(from, to));
        e.SetSegmentCount(1);
    };
    auto slots = [&](int a, const WorldPt3& va, int b, const WorldPt3& vb) {
        SetSlot(fBodyEdges[k], a, va);
        SetSlot(fBodyEdges[k], b, vb);
    };
    auto slots3 = [&](const WorldPt3& v0, const WorldPt3& v1, const WorldPt3& v2) {
        SetSlot(fBodyEdges[k], 0, v0);
        SetSlot(fBodyEdges[k], 1, v1);
        SetSlot(fBodyEdges[k], 2, v2);
    };
    // Wraps the corner lookup in a callable. Passing start(8) directly would compute edge 8 even
    // when the side has edges of its own.
    auto at = [](auto f, int m) { return [f, m]() { return f(m); }; };

    // The high edges take the explicit range when one is set, otherwise the length measured from
    // 0.
    const double yHigh = fRangesSet ? fYMax : fYLength;
    const double xHigh = fRangesSet ? fXMax : fXLength;
    // Without a range the low edges need no shift: the swap has moved the flat coordinate 0 into y
    // for kind 0 and into x for kind 2.
    auto setYLow = [&]() { if (fRangesSet) fBodyEdges[k].SetAllY(fYMin); };
    auto setXLow = [&]() { if (fRangesSet) fBodyEdges[k].SetAllX(fXMin); };
    const WorldPt3 px(1, 0, 0), nx(-1, 0, 0), py(0, 1, 0), ny(0, -1, 0), pz(0, 0, 1), nz(0, 0, -1);

    switch (fKind) {
    case 0:
        switch (k) {
        // side() has to come first, because it rewrites the segments and may put in a neighbour's
        // corner; the height is then set on whichever result is there. Slot 2 keeps the normals of
        // the single outline edges, while slots() sets the other two for the whole line.
        case 0: side(kSideFront, 2, at(start, 8), pz); fBodyEdges[k].SetAllY(yHigh); slots(1, ny, 0, kZero); break;
        case 1: side(kSideFront, 2, at(start, 9), pz); setYLow(); slots(1, py, 0, kZero); break;
        // The named points fix the order in which edges 1 and 0 are computed. As call arguments
        // their order would be unspecified, and fallback corners can depend on which edge is
        // already cached.
        case 2: { const WorldPt3 a = start(1), b = start(0); thickness(a, b); slots3(dir(1), kZero, dir(9)); break; }
        // At the far end of the front, its last direction is negated so that both normals leave
        // the corner: a front running along (1, 0, 0) gives (-1, 0, 0).
        case 3: { const WorldPt3 a = end(1), b = end(0); thickness(a, b); slots3(Neg(lastDir(1)), kZero, dir(11)); break; }
        case 4: side(kSideBack, 2, at(end, 10), nz); fBodyEdges[k].SetAllY(yHigh); slots(0, kZero, 1, ny); break;
        case 5: side(kSideBack, 2, at(end, 11), nz); setYLow(); slots(0, kZero, 1, py); break;
        case 6: { const WorldPt3 a = end(9), b = end(8); thickness(a, b); slots3(dir(4), kZero, Neg(lastDir(8))); break; }
        case 7: { const WorldPt3 a = end(11), b = end(10); thickness(a, b); slots3(Neg(lastDir(4)), kZero, Neg(lastDir(10))); break; }
        case 8: side(kSideLeft, 0, at(start, 0), px); fBodyEdges[k].SetAllY(yHigh); slots(1, ny, 2, kZero); break;
        case 9: side(kSideLeft, 0, at(start, 1), px); setYLow(); slots(1, py, 2, kZero); break;
        case 10: side(kSideRight, 0, at(end, 0), nx); fBodyEdges[k].SetAllY(yHigh); slots(1, ny, 2, kZero); break;
        case 11: side(kSideRight, 0, at(end, 1), nx); setYLow(); slots(1, py, 2, kZero); break;
        default: break;
        }
        break;
    case 1:
        switch (k) {
        case 0: side(kSideTop, 1, at(end, 2), ny); fBodyEdges[k].SetAllZ(0); slots(0, kZero, 2, pz); break;
        case 1: side(kSideBottom, 1, at(start, 2), py); fBodyEdges[k].SetAllZ(0); slots(0, kZero, 2, pz); break;
        case 2:
            // When edge 0 is being built and has no top edges, it asks for edge 2. Edge 0 is not
            // cached yet, so the corner comes from edge 1; asking edge 0 would yield only the
            // origin.
            side(kSideLeft, 0, [&]() { return fBodyEdgeCached[0] ? start(0) : start(1); }, px);
            fBodyEdges[k].SetAllZ(0);
            slots(1, kZero, 2, pz);
            break;
        case 3: side(kSideRight, 0, at(end, 0), nx); fBodyEdges[k].SetAllZ(0); slots(1, kZero, 2, pz); break;
        // Edges 4 to 7 repeat the four sides at fZLength. Their fallbacks name only edges 4 and 7,
        // so they do not borrow corners from the face at z = 0.
        case 4: side(kSideTop, 1, at(end, 7), ny); fBodyEdges[k].SetAllZ(fZLength); slots(0, kZero, 2, nz); break;
        case 5: side(kSideBottom, 1, at(start, 7), py); fBodyEdges[k].SetAllZ(fZLength); slots(0, kZero, 2, nz); break;
        case 6: side(kSideLeft, 0, at(start, 4), px); fBodyEdges[k].SetAllZ(fZLength); slots(1, kZero, 2, nz); break;
        case 7: side(kSideRight, 0, at(end, 4), nx); fBodyEdges[k].SetAllZ(fZLength); slots(1, kZero, 2, nz); break;
        case 8: { const WorldPt3 a = end(2), b = end(6); thickness(a, b); slots3(dir(0), Neg(lastDir(2)), kZero); break; }
        case 9: { const WorldPt3 a = start(2), b = start(6); thickness(a, b); slots3(dir(1), dir(2), kZero); break; }
        case 10: { const WorldPt3 a = end(3), b = end(7); thickness(a, b); slots3(Neg(lastDir(0)), Neg(lastDir(3)), kZero); break; }
        case 11: { const WorldPt3 a = start(3), b = start(7); thickness(a, b); slots3(Neg(lastDir(1)), dir(3), kZero); break; }
        default: break;
        }
        break;
    case 2:
        switch (k) {
        case 0: { const WorldPt3 a = start(8), b = start(10); thickness(a, b); slots3(kZero, Neg(lastDir(3)), dir(11)); break; }
        case 1: { const WorldPt3 a = start(9), b = start(11); thickness(a, b); slots3(kZero, dir(3), dir(11)); break; }
        case 2:
            // Same choice as for kind 1: edge 0 takes its start from edge 8, which can fall back
            // to this edge while edge 0 is unfinished.
            side(kSideFront, 2, [&]() { return fBodyEdgeCached[0] ? start(0) : start(1); }, pz);
            setXLow();
            slots(1, kZero, 0, px);
            break;
        case 3: side(kSideFront, 2, at(start, 10), pz); fBodyEdges[k].SetAllX(xHigh); slots(0, nx, 1, kZero); break;
        case 4: { const WorldPt3 a = end(8), b = end(10); thickness(a, b); slots3(kZero, Neg(lastDir(7)), Neg(lastDir(10))); break; }
        case 5: { const WorldPt3 a = end(9), b = end(11); thickness(a, b); slots3(kZero, dir(7), Neg(lastDir(11))); break; }
        case 6: side(kSideBack, 2, at(end, 8), nz); setXLow(); slots(0, px, 1, kZero); break;
        case 7: side(kSideBack, 2, at(end, 10), nz); fBodyEdges[k].SetAllX(xHigh); slots(0, nx, 1, kZero); break;
        case 8: side(kSideTop, 1, at(end, 2), ny); setXLow(); slots(0, px, 2, kZero); break;
        case 9: side(kSideBottom, 1, at(start, 2), py); setXLow(); slots(0, px, 2, kZero); break;
        case 10: side(kSideTop, 1, at(end, 3), ny); fBodyEdges[k].SetAllX(xHigh); slots(0, nx, 2, kZero); break;
        case 11: side(kSideBottom, 1, at(start, 3), py); fBodyEdges[k].SetAllX(xHigh); slots(0, nx, 2, kZero); break;
        default: break;
        }
        break;
    default:
        break;  // pending kinds keep the cached edge line as it is
    }
    // Every branch of the switch has to reach this point. A return in between would leave the bit
    // set, and other edges would then get the origin in place of edge k.
    fComputing = static_cast<uint16_t>(fComputing & ~(1u << k));
    fBodyEdgeCached[k] = true;
    return fBodyEdges[k];
}

void Extended2DPoly::FillBodyEdges(BoxBody& body)
{
    for (int k = 0; k < kBodyEdges; ++k)
        body.SetEdgeLine(k, ComputeBodyEdge(k));
}

int Extended2DPoly::GetBodyEdgeSegmentCount(int index)
{
    // Translates the caller's numbering into body edge numbers: index 0 reads edge 2 and index 9
    // reads edge 10. A side without outline edges still reports 1, because its fallback point is
    // stored as one segment.
    static const int kMap[kBodyEdges] = {2, 0, 3, 1, 6, 4, 7, 5, 8, 10, 11, 9};
    if (index < 0 || index >= kBodyEdges)
        return 0;
    return ComputeBodyEdge(kMap[index]).GetSegmentCount();
}

// Measures from the smallest x of edge 2 to the largest x of edge 3; edge 1 stands in for either
// one that is degenerate. Edges at x 0 and 10 give 10.
double Extended2DPoly::GetBodyWidth()
{
    const EdgeLine3D e3 = ComputeBodyEdge(3);
    const EdgeLine3D e2 = ComputeBodyEdge(2);
    const EdgeLine3D e1 = ComputeBodyEdge(1);
    const EdgeLine3D& a = e3.IsDegenerate() ? e1 : e3;
    const EdgeLine3D& b = e2.IsDegenerate() ? e1 : e2;
    return a.GetMaxX() - b.GetMinX();
}

double Extended2DPoly::GetBodyHeight()
{
    double lo = 0, hi = 0;
    const EdgeLine3D e0 = ComputeBodyEdge(0);
    if (!e0.IsDegenerate()) {
        // Edge 0 replaces the starting zeros, so edges lying between y 5 and y 9 give 4 and not 9.
        lo = e0.GetMinY();
        hi = e0.GetMaxY();
    }
    for (int k = 1; k <= 3; ++k) {
        const EdgeLine3D e = ComputeBodyEdge(k);
        if (e.IsDegenerate())
            continue;
        lo = std::min(lo, e.GetMinY());
        hi = std::max(hi, e.GetMaxY());
    }
    return hi - lo;
}

double Extended2DPoly::GetBodyEdge1Angle() const
{
    if (fEdgeCount == 0)
        return 0;
    // Ordering, rotating and aligning rearrange the edges, so this const method does it on a copy
    // and computes edge 1 from there.
    Extended2DPoly copy(*this);
    copy.OrderEdges();
    copy.RotateUntilEndCodesDiffer();
    copy.AlignSideEdges();
    copy.Normalize(false);
    const EdgeLine3D e = copy.ComputeBodyEdge(1);
    const WorldPt3 s = e.GetStartPoint(), t = e.GetEndPoint();
    const double vx = t.x - s.x, vz = t.z - s.z;
    // An edge with practically no extent in x and z has no angle; without this test rounding noise
    // would decide the result. An edge from (0, 0, 0) to (10, 0, 10) gives 45 degrees.
    if (IsNearlyEqual(vx, 0) && IsNearlyEqual(vz, 0))
        return 0;
    return RadiansToDegrees(std::atan2(vz, vx));
}

bool Extended2DPoly::HasRectangularBodyFace()
{
    EdgeLine3D e[4];
    for (int k = 0; k < 4; ++k) {
        e[k] = ComputeBodyEdge(k);
        if (e[k].GetSegmentCount() > 1)
            return false;
    }
    // Edges 0 and 2 are compared, then 3 and 1, so two opposite corners are tested. The comparison
    // with 0 is exact: a slightly slanted edge fails.
    if (Dot(e[0].GetSegmentDirection(0), e[2].GetSegmentDirection(0)) != 0)
        return false;
    return Dot(e[3].GetSegmentDirection(0), e[1].GetSegmentDirection(0)) == 0;
}

// Other kinds give false. For kind 2 a back edge of several segments gives true, and a single one
// gives true unless its vector is nearly (0, 0, 1).
bool Extended2DPoly::CheckBackSideVector()
{
    if (fKind != 2)
        return false;
    const EdgeLine3D e7 = ComputeBodyEdge(7);
    if (e7.GetSegmentCount() > 1)
        return true;
    const WorldPt3 v = e7.GetSegmentVector(0);
    return !(IsNearlyEqual(v.x, 0) && IsNearlyEqual(v.y, 0) && IsNearlyEqual(v.z, 1));
}
