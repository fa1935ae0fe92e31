/*
 * Refits, rebuilds and moves the edges of a box body. CutEdge and SnapEdgeToCorners work on one
 * edge by ring index, while the two rebuild methods redraw four edges at a time as straight lines
 * between the corners of the others. Thicken makes a plate from face 4 by moving its points along
 * normals worked out from neighbouring segments, and then has the z edges rebuilt between the two
 * rings. Translating and rotating pass the same change to all twelve edges, so that shared corners
 * stay together.
 */
#include <cmath>

#include "bodies/BoxBody.h"

namespace {

WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

WorldPt3 Negated(const WorldPt3& v) { return WorldPt3(-v.x, -v.y, -v.z); }

// A zero vector stays zero instead of dividing by zero; in Thicken this leaves a point where it is
// when its two directions are parallel.
WorldPt3 Unit(const WorldPt3& v)
{
    const double l = std::sqrt(Dot(v, v));
    return l == 0 ? WorldPt3(0, 0, 0) : Scaled(v, 1 / l);
}

// Segment vectors from an edge's points; zero for an edge without segments.
WorldPt3 FirstSegment(const EdgeLine3D& e)
{
    return e.GetPointCount() >= 2 ? e.GetPoint(1) - e.GetPoint(0) : WorldPt3(0, 0, 0);
}

WorldPt3 LastSegment(const EdgeLine3D& e)
{
    const int n = e.GetPointCount();
    return n >= 2 ? e.GetPoint(n - 1) - e.GetPoint(n - 2) : WorldPt3(0, 0, 0);
}

EdgeLine3D Straight(const WorldPt3& from, const WorldPt3& to, const WorldPt3& v0, const WorldPt3& v1,
                    const WorldPt3& v2)
{
    EdgeLine3D e(from, to);
    e.SetNormalX(0, v0);
    e.SetNormalY(0, v1);
    e.SetNormalZ(0, v2);
    return e;
}

constexpr double kMitreGuard = 1e-6;

}  // namespace

// Returns a fitted copy and changes nothing in the body, so the caller has to store it. When no
// bounding edges are found the copy comes back uncut.
EdgeLine3D BoxBody::CutEdge(int ring, int axis) const
{
    EdgeLine3D copy = GetEdgeByRingIndex(ring);
    int s = 0, t = 0, ss = 0, ts = 0;
    if (FindBoundingEdges(axis, ring, s, t, ss, ts))
        copy = copy.FitBetween(0, GetEdgeByRingIndex(s), GetEdgeByRingIndex(t));
    return copy;
}

// Puts the ends of one edge on the corners given by its neighbours. Rows are in ring order, so row
// 1 describes edge 0, which runs from the end of edge 2 to the end of edge 3.
void BoxBody::SnapEdgeToCorners(int ring)
{
    struct Corner {
        int edge;
        bool end;
    };
    struct Row {
        Corner start, end;
    };
    static constexpr Row kRows[12] = {
        {{1, false}, {0, false}}, {{2, true}, {3, true}},   {{1, true}, {0, true}},   {{2, false}, {3, false}},
        {{5, false}, {4, false}}, {{6, true}, {7, true}},   {{5, true}, {4, true}},   {{6, false}, {7, false}},
        {{2, true}, {6, true}},   {{3, true}, {7, true}},   {{3, false}, {7, false}}, {{2, false}, {6, false}},
    };
    const int k = EdgeOfRingIndex(ring);
    if (k < 0)
        return;
    auto corner = [this](const Corner& c) { return c.end ? fEdges[c.edge].GetEndPoint() : fEdges[c.edge].GetStartPoint(); };
    fEdges[k].SetStartPoint(corner(kRows[ring].start));
    fEdges[k].SetEndPoint(corner(kRows[ring].end));
}

// Redraws the four y edges from the x edges, so edges 0, 1, 4 and 5 must already be in place, and
// 9 and 11 too for the z vectors. The vectors point from the corner into the body: forwards at an
// edge's start, backwards at its end. The y slot is zero because the edge itself runs that way.
void BoxBody::RebuildCrossEdges()
{
    const WorldPt3 zero(0, 0, 0);
    auto dir = [this](int e) { return fEdges[e].GetSegmentDirection(0); };
    auto rev = [this](int e) { return fEdges[e].GetReverseDirectionAt(-1); };
    fEdges[2] = Straight(fEdges[1].GetStartPoint(), fEdges[0].GetStartPoint(), dir(1), zero, dir(9));
    fEdges[6] = Straight(fEdges[5].GetStartPoint(), fEdges[4].GetStartPoint(), dir(5), zero, rev(9));
    fEdges[3] = Straight(fEdges[1].GetEndPoint(), fEdges[0].GetEndPoint(), rev(1), zero, dir(11));
    fEdges[7] = Straight(fEdges[5].GetEndPoint(), fEdges[4].GetEndPoint(), rev(5), zero, rev(11));
}

// Takes its y vectors from edges 2 and 3, so those have to be up to date first.
void BoxBody::RebuildZEdges()
{
    const WorldPt3 zero(0, 0, 0);
    auto dir = [this](int e) { return fEdges[e].GetSegmentDirection(0); };
    auto rev = [this](int e) { return fEdges[e].GetReverseDirectionAt(-1); };
    fEdges[8] = Straight(fEdges[0].GetStartPoint(), fEdges[4].GetStartPoint(), dir(0), rev(2), zero);
    fEdges[10] = Straight(fEdges[0].GetEndPoint(), fEdges[4].GetEndPoint(), rev(0), rev(3), zero);
    fEdges[9] = Straight(fEdges[1].GetStartPoint(), fEdges[5].GetStartPoint(), dir(1), dir(2), zero);
    fEdges[11] = Straight(fEdges[1].GetEndPoint(), fEdges[5].GetEndPoint(), rev(1), dir(3), zero);
}

void BoxBody::ThickenDown(BoxBody& out, int mode, double thickness) const { Thicken(out, mode, thickness, false); }

void BoxBody::ThickenUp(BoxBody& out, int mode, double thickness) const { Thicken(out, mode, thickness, true); }

// Going down, face 4 stays and the ring of face 5 is placed at the given thickness from it. Going
// up, face 5 takes over the old face 4, with its z normals turned, and face 4 is moved out. Inputs
// are read from this body and results written to the copy, so the order of the edges does not
// matter.
void BoxBody::Thicken(BoxBody& out, int mode, double thickness, bool up) const
{
    BoxBody result = *this;
    if (up) {
        const int from[4] = {1, 2, 0, 3}, to[4] = {5, 6, 4, 7};
        for (int i = 0; i < 4; ++i) {
            EdgeLine3D e = fEdges[from[i]];
            e.NegateNormalsZ();
            result.fEdges[to[i]] = e;
        }
    }
    const int faceEdges[4] = {1, 0, 3, 2}, partners[4] = {5, 4, 7, 6};
    for (int i = 0; i < 4; ++i) {
        const int e = faceEdges[i];
        const EdgeLine3D& edge = fEdges[e];
        EdgeLine3D target = up ? edge : fEdges[partners[i]];
        const int n = edge.GetPointCount();
        // Declared outside the point loop: with a mode other than 0 to 2, inner points of edges 0
        // and 1 keep the directions of the point before.
        WorldPt3 w(0, 0, 0), a(0, 0, 0);
        for (int m = 0; m < n; ++m) {
            const WorldPt3 p = edge.GetPoint(m);
            const WorldPt3 incoming = m > 0 ? p - edge.GetPoint(m - 1) : WorldPt3(0, 0, 0);
            const WorldPt3 outgoing = m + 1 < n ? edge.GetPoint(m + 1) - p : WorldPt3(0, 0, 0);
            double d = thickness;
            const bool first = m == 0, last = m == n - 1;
            if (e == 1 || e == 0) {
                const WorldPt3 side2 = e == 1 ? FirstSegment(fEdges[2]) : LastSegment(fEdges[2]);
                const WorldPt3 side3 = e == 1 ? FirstSegment(fEdges[3]) : LastSegment(fEdges[3]);
                if (first) {
                    w = side2;
                    a = FirstSegment(edge);
                } else if (last) {
                    w = side3;
                    a = LastSegment(edge);
                } else if (mode == 0) {
                    w = WorldPt3(0, 1, 0);
                    a = Unit(Unit(outgoing) + Unit(incoming));
                    // The cosine of half the bend, which lengthens the step so that both
                    // neighbouring segments end up the full thickness away. For a right angle it
                    // is about 0.707, so a thickness of 18 moves the corner by about 25.46. Near
                    // zero, where the edge folds back on itself, the plain thickness is kept.
                    const double mitre = Dot(Unit(Cross(w, incoming)), Cross(w, a));
                    if (std::fabs(mitre) > kMitreGuard)
                        d = thickness / mitre;
                } else if (mode == 1) {
                    w = WorldPt3(1, 0, 0);
                    a = WorldPt3(0, 1, 0);
                } else if (mode == 2) {
                    w = side2;
                    a = incoming;
                }
            } else {
                // Edge 3 meets edges 1 and 0 at their ends, edge 2 at their starts.
                const bool lastSegments = e == 3;
                if (first) {
                    w = lastSegments ? LastSegment(fEdges[1]) : FirstSegment(fEdges[1]);
                    a = Negated(FirstSegment(edge));
                } else if (last) {
                    w = lastSegments ? LastSegment(fEdges[0]) : FirstSegment(fEdges[0]);
                    a = Negated(LastSegment(edge));
                } else {
                    w = incoming;
                    a = Negated(outgoing);
                }
            }
            const WorldPt3 normal = Unit(Cross(w, a));
            // The normal points out of face 4 at the corners, so adding it thickens upwards and
            // subtracting it goes into the depth.
            target.SetPoint(m, up ? p + Scaled(normal, d) : p - Scaled(normal, d));
        }
        result.fEdges[up ? e : partners[i]] = target;
    }
    // Comes last, since the z edges are drawn between the finished rings of faces 4 and 5.
    result.RebuildZEdges();
    out = result;
}

// Finds the segment with the smallest angle to the y axis; on a tie the earlier one stays, as the
// comparison is strict.
Segment3D BoxBody::GetSegmentNearestY(int ring) const
{
    const EdgeLine3D e = GetEdgeByRingIndex(ring);
    const int n = e.GetSegmentCount();
    if (n <= 1)
        return e.GetFirstSegment();
    const Segment3D reference(WorldPt3(0, 0, 0), WorldPt3(0, 100, 0));
    int best = 0;
    double bestAngle = reference.AngleTo(e.GetSegment(0));
    for (int i = 1; i < n; ++i) {
        const double angle = reference.AngleTo(e.GetSegment(i));
        if (angle < bestAngle) {
            bestAngle = angle;
            best = i;
        }
    }
    return e.GetSegment(best);
}

void BoxBody::Translate(const WorldPt3& v)
{
    for (auto& e : fEdges)
        e.TranslateBy(v);
}

// Shifts by the difference, so the reference corner lands on p and the rest of the body keeps its
// place relative to it.
void BoxBody::MoveTo(const WorldPt3& p) { Translate(p - GetReferenceCorner()); }

void BoxBody::RotateAboutX(double degrees)
{
    for (auto& e : fEdges)
        e.RotateAboutX(degrees);
}

void BoxBody::RotateAboutY(double degrees)
{
    for (auto& e : fEdges)
        e.RotateAboutY(degrees);
}
