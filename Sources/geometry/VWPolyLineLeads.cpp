// Approach (lead-in) and departure (lead-out) moves of NC milling contours.
#include "core/text/PlaneGeometry.h"
#include "geometry/VWPolyLine.h"

namespace {

constexpr int32_t kCorner = 0;
constexpr int32_t kArc = 3;

WorldPt Add(const WorldPt& p, const WorldPt& v, double k) { return WorldPt(p.x + v.x * k, p.y + v.y * k); }
// Quarter turn counterclockwise with y up: (1, 0) becomes (0, 1).
WorldPt Rotated(const WorldPt& v) { return WorldPt(-v.y, v.x); }
WorldPt Negated(const WorldPt& v) { return WorldPt(-v.x, -v.y); }

} // namespace

bool VWPolyLine::HasLeadIn(double length, int16_t kind) { return length > 0 && kind != 0; }

// Kinds 4 to 7 are the arc lead-ins; the marker is for closed contours that have one of these but
// no lead-out.
bool VWPolyLine::NeedsEndMarker(double leadInLength, int16_t leadInKind, int16_t leadOutKind, bool closed)
{
    return leadInLength > 0 && closed && leadInKind >= 4 && leadInKind <= 7 && leadOutKind == 0;
}

void VWPolyLine::AddEndMarker(double leadInLength, int16_t leadInKind, int16_t leadOutKind, bool closed)
{
    // The marker becomes the last vertex, which LeadOutEnd may read as the end of the contour. No
    // lead-out follows for the same arguments, because leadOutKind 0 makes AddLeadOut return
    // without building.
    if (NeedsEndMarker(leadInLength, leadInKind, leadOutKind, closed))
        AddVertex(WorldPt(712.0, 712.0));
}

void VWPolyLine::AddLeadIn(double length, int16_t kind, bool closed, bool clockwise)
{
    if (!(length > 0) || kind < 1 || kind > 7 || GetVertexCount() < 2)
        return;  // the constructions need a first edge
    switch (kind) {
    case 1:
        if (closed)
            LeadInAlongEdge(length);
        else
            LeadInStraight(length, closed);
        break;
    case 2:
    case 3: LeadInStraight(length, closed); break;
    case 4: LeadInArcPair(length, closed, clockwise, true); break;
    case 5: LeadInArcPair(length, closed, clockwise, false); break;
    case 6: LeadInArc(length, closed, clockwise, true); break;
    case 7: LeadInArc(length, closed, clockwise, false); break;
    default: break;
    }
}

// Call it after AddLeadIn and with the same lead-in values. A lead-in on a closed contour puts its
// own points at the front and the contour's start point at the back, and hasLeadIn tells
// LeadOutEnd which end of the list to read.
void VWPolyLine::AddLeadOut(double leadInLength, int16_t leadInKind, double length, int16_t kind, bool closed,
                            bool clockwise)
{
    const bool hasLeadIn = HasLeadIn(leadInLength, leadInKind);
    if (!(length > 0) || kind < 1 || kind > 7 || GetVertexCount() < 2)
        return;
    switch (kind) {
    case 1:
        if (!closed)
            LeadOutStraight(length, closed, hasLeadIn);
        break;
    case 2:
    case 3: LeadOutStraight(length, closed, hasLeadIn); break;
    case 4: LeadOutArcPair(length, closed, clockwise, hasLeadIn, true); break;
    case 5: LeadOutArcPair(length, closed, clockwise, hasLeadIn, false); break;
    case 6: LeadOutArc(length, closed, clockwise, hasLeadIn, true); break;
    case 7: LeadOutArc(length, closed, clockwise, hasLeadIn, false); break;
    default: break;
    }
}

void VWPolyLine::StartAtStraightEdgeMiddle()
{
    const int16_t n = GetVertexCount();
    if (n < 2)
        return;
    // At most n turns: a contour without an edge between two corners comes back to its old order,
    // and its first edge is halved all the same.
    for (int16_t i = 0; i < n && !(fVertices[0].type == kCorner && fVertices[1].type == kCorner); ++i)
        RotateForward();
    const WorldPt m = MidPoint(fVertices[0].point, fVertices[1].point);
    // Vertex 0 goes to the back before the midpoint goes to the front, so the halved edge spans
    // the ends of the list. The square (0,0), (10,0), (10,10), (0,10) becomes (5,0), (10,0),
    // (10,10), (0,10), (0,0).
    RotateForward();
    InsertVertexAtStart(m, kCorner, 0);
}

// The start point and backward direction of a lead-in: for a closed contour after moving the start into the
// middle of a straight edge, back along that edge; for an open one, away from the first edge.
static void LeadInStart(VWPolyLine& p, bool closed, WorldPt& start, WorldPt& d)
{
    if (closed) {
        p.StartAtStraightEdgeMiddle();
        start = p.GetVertexPoint(0);
        d = NormalizedPoint(p.GetVertexPoint(p.GetVertexCount() - 1) - start);
    } else {
        start = p.GetVertexPoint(0);
        d = NormalizedPoint(start - p.GetVertexPoint(1));
    }
}

void VWPolyLine::LeadInAlongEdge(double length)
{
    if (GetVertexCount() < 2)
        return;
    WorldPt p, d;
    LeadInStart(*this, true, p, d);
    InsertVertexAtStart(Add(p, d, length), kCorner, 0);
    AppendVertex(p, kCorner, 0);
}

void VWPolyLine::LeadInStraight(double length, bool closed)
{
    if (GetVertexCount() < 2)
        return;
    // Both values are taken before the insertion shifts the indices. The path (0,0), (10,0) with
    // length 5 gets (-5,0) in front.
    const WorldPt p = GetVertexPoint(0);
    const WorldPt d = NormalizedPoint(p - GetVertexPoint(1));
    InsertVertexAtStart(Add(p, d, length), kCorner, 0);
    if (closed)
        AppendVertex(p, kCorner, 0);
}

void VWPolyLine::LeadInArcPair(double length, bool closed, bool clockwise, bool mirrored)
{
    if (GetVertexCount() < 2)
        return;  // no edge to take a direction from
    WorldPt p, d;
    LeadInStart(*this, closed, p, d);
    const WorldPt h = Add(p, d, length / 2);
    WorldPt w = NormalizedPoint(Rotated(h - p));
    // Each of the two flags turns w to the other side, so mirrored and clockwise together cancel
    // out.
    if (mirrored)
        w = Negated(w);
    if (clockwise)
        w = Negated(w);
    // For the open path (0,0), (10,0) with length 4 and neither flag, h is (-2,0) and w is (0,-1),
    // which gives A (0,-4), B (-2,-4) and C (-2,-2). Each insertion goes to the front, so the
    // points go in backwards and the path reads A, B, C, h, p.
    const WorldPt A = Add(p, w, length);
    const WorldPt B = Add(h, w, length);
    const WorldPt C = Add(h, w, length / 2);
    InsertVertexAtStart(h, kArc, 0);
    InsertVertexAtStart(C, kCorner, 0);
    InsertVertexAtStart(B, kArc, 0);
    InsertVertexAtStart(A, kCorner, 0);
    if (closed)
        AppendVertex(p, kCorner, 0);
}

void VWPolyLine::LeadInArc(double length, bool closed, bool clockwise, bool mirrored)
{
    if (GetVertexCount() < 2)
        return;  // no edge to take a direction from
    WorldPt p, d;
    LeadInStart(*this, closed, p, d);
    const WorldPt g = Add(p, d, length);
    WorldPt w = NormalizedPoint(Rotated(g - p));
    if (mirrored)
        w = Negated(w);
    if (clockwise)
        w = Negated(w);
    // The same path and length as in LeadInArcPair give g (-4,0) and E (-4,-4): one quarter turn
    // that ends along the first edge.
    const WorldPt E = Add(g, w, length);
    InsertVertexAtStart(g, kArc, 0);
    InsertVertexAtStart(E, kCorner, 0);
    if (closed)
        AppendVertex(p, kCorner, 0);
}

// The end point and direction of travel of a lead-out.
static void LeadOutEnd(const VWPolyLine& c, bool closed, bool hasLeadIn, WorldPt& p, WorldPt& f)
{
    const int16_t n = c.GetVertexCount();
    WorldPt q;
    // A closed contour without a lead-in ends where it starts, so the travel runs from the last
    // vertex to vertex 0; this needs a list that does not repeat its start. With a lead-in the
    // start point has already been appended, and the last two vertices serve as for an open path.
    if (closed && !hasLeadIn) {
        p = c.GetVertexPoint(0);
        q = c.GetVertexPoint(n - 1);
    } else {
        p = c.GetVertexPoint(n - 1);
        q = c.GetVertexPoint(n - 2);
    }
    f = NormalizedPoint(p - q);
}

void VWPolyLine::LeadOutStraight(double length, bool closed, bool hasLeadIn)
{
    if (GetVertexCount() < 2)
        return;  // no edge to take a direction from
    WorldPt p, f;
    LeadOutEnd(*this, closed, hasLeadIn, p, f);
    // Without a lead-in nothing has led the path back to its start yet, so p is added before the
    // lead-out begins.
    if (closed)
        AppendVertex(p, kCorner, 0);
    AppendVertex(Add(p, f, length), kCorner, 0);
}

void VWPolyLine::LeadOutArcPair(double length, bool closed, bool clockwise, bool hasLeadIn, bool mirrored)
{
    if (GetVertexCount() < 2)
        return;  // no edge to take a direction from
    WorldPt p, f;
    LeadOutEnd(*this, closed, hasLeadIn, p, f);
    const WorldPt h = Add(p, f, length / 2);
    WorldPt w = NormalizedPoint(Rotated(f));
    if (mirrored)
        w = Negated(w);
    // The test is the opposite of the one in LeadInArcPair because f points along the travel while
    // d there points against it. Equal flags therefore put both leads on the same side of the
    // path.
    if (!clockwise)
        w = Negated(w);
    const WorldPt A = Add(p, w, length);
    const WorldPt B = Add(h, w, length);
    const WorldPt C = Add(h, w, length / 2);
    if (closed)
        AppendVertex(p, kCorner, 0);
    AppendVertex(h, kArc, 0);
    AppendVertex(C, kCorner, 0);
    AppendVertex(B, kArc, 0);
    AppendVertex(A, kCorner, 0);
}

void VWPolyLine::LeadOutArc(double length, bool closed, bool clockwise, bool hasLeadIn, bool mirrored)
{
    if (GetVertexCount() < 2)
        return;  // no edge to take a direction from
    WorldPt p, f;
    LeadOutEnd(*this, closed, hasLeadIn, p, f);
    const WorldPt g = Add(p, f, length);
    WorldPt w = NormalizedPoint(Rotated(f));
    if (mirrored)
        w = Negated(w);
    if (!clockwise)
        w = Negated(w);
    const WorldPt E = Add(g, w, length);
    if (closed)
        AppendVertex(p, kCorner, 0);
    AppendVertex(g, kArc, 0);
    AppendVertex(E, kCorner, 0);
}
