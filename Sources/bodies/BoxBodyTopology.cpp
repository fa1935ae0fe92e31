/*
 * Finds the edges that bound a given edge of a box body along an axis, and slides edges between
 * those bounds. Constant tables hold the box's connections; FindBoundingEdges reads them and swaps
 * in a fall-back where a bound is degenerate, and the slide methods trim the moved edge against
 * the result. A slide returns the moved edge instead of storing it, yet sliding along one axis by
 * zero or more can rewrite neighbouring edges in the body. The remaining methods are look-ups for
 * segments, faces and guide edges.
 */
#include "bodies/BoxBody.h"

namespace {

struct Neighbour {
    int edge;  // -1 none
    bool last;
};

// Per ring index and axis: the neighbour at the start and at the end.
constexpr Neighbour kNone{-1, false};
// The edge numbers index fEdges directly, whereas kBounds holds ring indices, and the two number
// the same edges differently: for ring 0 along axis 0 the start is 1 here and 3 there. Each edge
// has one axis without neighbours, and kBounds has no row for it, so the tables must change
// together.
constexpr Neighbour kNeighbours[12][3][2] = {
    {{{1, false}, {0, false}}, {kNone, kNone}, {{9, false}, {8, false}}},
    {{kNone, kNone}, {{2, true}, {3, true}}, {{8, false}, {10, false}}},
    {{{1, true}, {0, true}}, {kNone, kNone}, {{11, false}, {10, false}}},
    {{kNone, kNone}, {{2, false}, {3, false}}, {{9, false}, {11, false}}},
    {{{5, false}, {4, false}}, {kNone, kNone}, {{9, true}, {8, true}}},
    {{kNone, kNone}, {{6, true}, {7, true}}, {{8, true}, {10, true}}},
    {{{5, true}, {4, true}}, {kNone, kNone}, {{11, true}, {10, true}}},
    {{kNone, kNone}, {{6, false}, {7, false}}, {{9, true}, {11, true}}},
    {{{0, false}, {4, false}}, {{2, true}, {6, true}}, {kNone, kNone}},
    {{{0, true}, {4, true}}, {{3, true}, {7, true}}, {kNone, kNone}},
    {{{1, true}, {5, true}}, {{3, false}, {7, false}}, {kNone, kNone}},
    {{{1, false}, {5, false}}, {{2, false}, {6, false}}, {kNone, kNone}},
};

// Bounding edges by ring index: start (else), end (else), parallel; -1 none.
struct Bounds {
    int ring, axis;
    int start, startElse, end, endElse, parallel;
};
constexpr Bounds kBounds[] = {
    {0, 0, 3, 2, 1, 2, 2},     {0, 2, 11, -1, 8, -1, -1},  {1, 1, 0, 3, 2, 3, 3},     {1, 2, 8, -1, 9, -1, -1},
    {2, 0, 3, 0, 1, 0, 0},     {2, 2, 10, -1, 9, -1, -1},  {3, 1, 0, 1, 2, 1, 1},     {3, 2, 11, -1, 10, -1, -1},
    {4, 0, 7, 6, 5, 6, 6},     {4, 2, 11, -1, 8, -1, -1},  {5, 1, 4, 7, 6, 7, 7},     {5, 2, 8, -1, 9, -1, -1},
    {6, 0, 7, 4, 5, 4, 4},     {6, 2, 10, -1, 9, -1, -1},  {7, 1, 4, 5, 6, 5, 5},     {7, 2, 11, -1, 10, -1, -1},
    {8, 0, 1, -1, 5, -1, -1},  {8, 1, 0, 1, 4, 5, 11},     {9, 0, 1, -1, 5, -1, -1},  {9, 1, 2, 1, 6, 5, 10},
    {10, 0, 3, -1, 7, -1, -1}, {10, 1, 2, 3, 6, 7, -1},    {11, 0, 3, -1, 7, -1, -1}, {11, 1, 0, 3, 4, 7, -1},
};

// Null for the axis the table leaves out and for an index out of range; FindBoundingEdges turns it
// into false.
const Bounds* FindBounds(int ring, int axis)
{
    for (const Bounds& b : kBounds)
        if (b.ring == ring && b.axis == axis)
            return &b;
    return nullptr;
}

int LastSegment(const EdgeLine3D& e) { return e.GetSegmentCount() > 0 ? e.GetSegmentCount() - 1 : 0; }


}  // namespace

// Out-of-range input, no neighbour, and a neighbour met at its first segment all give 0, so the
// result cannot tell them apart.
int BoxBody::GetStartNeighbourSegment(int ring, int axis) const
{
    if (ring < 0 || ring > 11 || axis < 0 || axis > 2)
        return 0;
    const Neighbour n = kNeighbours[ring][axis][0];
    return n.edge >= 0 && n.last ? LastSegment(fEdges[n.edge]) : 0;
}

int BoxBody::GetEndNeighbourSegment(int ring, int axis) const
{
    if (ring < 0 || ring > 11 || axis < 0 || axis > 2)
        return 0;
    const Neighbour n = kNeighbours[ring][axis][1];
    return n.edge >= 0 && n.last ? LastSegment(fEdges[n.edge]) : 0;
}

// The segments are written even when this returns false, but the rings are not. parallelRing is
// written only if the row has a parallel edge, so a caller has to preset it.
bool BoxBody::FindBoundingEdges(int axis, int ring, int& startRing, int& endRing, int& startSegment,
                                int& endSegment, int* parallelRing) const
{
    startSegment = GetStartNeighbourSegment(ring, axis);
    endSegment = GetEndNeighbourSegment(ring, axis);
    const Bounds* b = FindBounds(ring, axis);
    if (!b)
        return false;
    auto degenerate = [this](int r) { return GetEdgeByRingIndex(r).IsDegenerate(); };
    if (ring < 8 && b->parallel >= 0) {
        const int tableStart = startSegment, tableEnd = endSegment;
        // The parallel edge first stands in at both ends over its whole length, then each bound
        // that is not degenerate takes back its own end. For ring 0 along axis 0 with edge 3
        // degenerate, the start is edge 2 at segment 0 and the end is edge 1 at its table segment.
        startRing = endRing = b->parallel;
        startSegment = 0;
        endSegment = LastSegment(GetEdgeByRingIndex(b->parallel));
        if (parallelRing)
            *parallelRing = b->parallel;
        if (!degenerate(b->start)) {
            startRing = b->start;
            startSegment = tableStart;
        }
        if (!degenerate(b->end)) {
            endRing = b->end;
            endSegment = tableEnd;
        }
        return true;
    }
    if (b->startElse < 0) {
        startRing = b->start;
        endRing = b->end;
        return true;
    }
    startRing = degenerate(b->start) ? b->startElse : b->start;
    endRing = b->end;
    if (degenerate(b->end)) {
        // The segment has to be read again for the substitute edge. The two numberings meet here:
        // ring 9 goes with fEdges[10], ring 8 with fEdges[8].
        if (ring >= 10 && fConstructionType == 2) {
            endRing = ring == 10 ? 9 : 8;
            endSegment = LastSegment(fEdges[ring == 10 ? 10 : 8]);
        } else {
            endRing = b->endElse;
        }
    }
    if (parallelRing && b->parallel >= 0)
        *parallelRing = b->parallel;
    return true;
}

// A negative d trims against one segment of each bound and leaves the flags unwritten, so a caller
// that reads them must preset them. Otherwise whole edges are used and the body itself may change.
EdgeLine3D BoxBody::SlideEdgeOnAxis(int ring, int axis, double d, uint8_t& flagA, uint8_t& flagB, uint8_t& flagC)
{
    EdgeLine3D e = GetEdgeByRingIndex(ring);
    int s = 0, t = 0, ss = 0, ts = 0;
    if (d < 0) {
        if (FindBoundingEdges(axis, ring, s, t, ss, ts))
            e = e.OffsetAndTrimToSegments(axis, GetEdgeByRingIndex(s).GetSegment(ss),
                                          GetEdgeByRingIndex(t).GetSegment(ts), d);
        return e;
    }
    int parallel = -1;
    if (!FindBoundingEdges(axis, ring, s, t, ss, ts, &parallel))
        return e;
    EdgeLine3D p = GetEdgeByRingIndex(parallel);
    e = e.OffsetAndTrim(axis, GetEdgeByRingIndex(s), GetEdgeByRingIndex(t), d, parallel >= 0 ? &p : nullptr,
                        flagA, flagB, flagC);
    if (parallel < 0)
        return e;
    // The face has become a triangle at that corner: its bound shrinks to the point and the parallel
    // edge reaches it, so that the body stays closed.
    if (!flagB && flagC) {
        SetEdgeByRingIndex(t, EdgeLine3D(e.GetEndPoint(), e.GetEndPoint()));
        p.SetEndPoint(e.GetEndPoint());
        SetEdgeByRingIndex(parallel, p);
    }
    // p still holds an end moved above, so if both corners collapse, this second store keeps both
    // changes.
    if (!flagA && flagC) {
        SetEdgeByRingIndex(s, EdgeLine3D(e.GetStartPoint(), e.GetStartPoint()));
        p.SetStartPoint(e.GetStartPoint());
        SetEdgeByRingIndex(parallel, p);
    }
    return e;
}

// The bounds come from the caller because SlideEdge has moved them along the other axis without
// storing the moved copies in the body.
EdgeLine3D BoxBody::SlideEdgeBetween(int ring, int axis, double d, const EdgeLine3D& edge,
                                     const EdgeLine3D& startBound, const EdgeLine3D& endBound) const
{
    if (d >= 0) {
        uint8_t a, b, c;
        return edge.OffsetAndTrim(axis, startBound, endBound, d, nullptr, a, b, c);
    }
    return edge.OffsetAndTrimToSegments(axis, startBound.GetSegment(GetStartNeighbourSegment(ring, axis)),
                                        endBound.GetSegment(GetEndNeighbourSegment(ring, axis)), d);
}

// Modes 0 to 2 slide by c along that axis and ignore d. Modes 3, 4 and 5 pair axes 0 and 1, 1 and
// 2, 0 and 2, with c on the first and d on the second: mode 5 with c = 10 and d = -5 moves by -5
// along axis 2, then by 10 along axis 0.
EdgeLine3D BoxBody::SlideEdge(int ring, int mode, double c, double d, uint8_t& flagA, uint8_t& flagB,
                              uint8_t& flagC)
{
    if (mode >= 0 && mode <= 2)
        return SlideEdgeOnAxis(ring, mode, c, flagA, flagB, flagC);
    if (mode < 0 || mode > 5)
        return EdgeLine3D();
    static constexpr int kFirstAxis[6] = {0, 0, 0, 0, 1, 0};
    static constexpr int kSecondAxis[6] = {0, 0, 0, 1, 2, 2};
    const int first = kFirstAxis[mode], second = kSecondAxis[mode];
    int s = 0, t = 0, ss = 0, ts = 0;
    // Without bounds along the first axis there is nothing to slide between.
    if (!FindBoundingEdges(first, ring, s, t, ss, ts))
        return GetEdgeByRingIndex(ring);
    // The bounds move along the second axis first, or the edge would be trimmed at their old
    // places. These calls share the flags and may rewrite edges in the body, so their order
    // counts.
    const EdgeLine3D startBound = SlideEdge(s, second, d, 0, flagA, flagB, flagC);
    const EdgeLine3D endBound = SlideEdge(t, second, d, 0, flagA, flagB, flagC);
    const EdgeLine3D edge = SlideEdge(ring, second, d, 0, flagA, flagB, flagC);
    return SlideEdgeBetween(ring, first, c, edge, startBound, endBound);
}

// Looks for the segment of the other body's edge that spans this edge's start x, and only when
// this edge has fewer segments. A shared point goes to the earlier segment: with points at x = 0,
// 100 and 250, a start at 100 gives 0 and one at 120 gives 1. A segment running towards smaller x
// never matches, and no match also gives 0.
int BoxBody::FindSegmentAtStartX(const BoxBody& other, int ring) const
{
    if (ring != 1 && ring != 3)
        return 0;
    const EdgeLine3D e = GetEdgeByRingIndex(ring);
    const EdgeLine3D f = other.GetEdgeByRingIndex(ring);
    if (e.GetSegmentCount() >= f.GetSegmentCount())
        return 0;
    const double x = e.GetStartPoint().x;
    for (int i = 0; i < f.GetSegmentCount(); ++i)
        if (f.GetPoint(i).x <= x && x <= f.GetPoint(i + 1).x)
            return i;
    return 0;
}

int BoxBody::GetNearFace(int constructionType)
{
    static constexpr int kNear[3] = {0, 4, 3};
    return constructionType >= 0 && constructionType < 3 ? kNear[constructionType] : kNoFace;
}

int BoxBody::GetOppositeFace(int face)
{
    static constexpr int kOpposite[6] = {1, 0, 3, 2, 5, 4};
    return face >= 0 && face < 6 ? kOpposite[face] : kNoFace;
}

int BoxBody::GetVectorSlot(int face)
{
    static constexpr int kSlot[6] = {1, 1, 0, 0, 2, 2};
    return face >= 0 && face < 6 ? kSlot[face] : 0;
}

// The faces without an entry are the two that carry the outline in that construction type. They
// get ring 1, as does any input out of range.
int BoxBody::GetGuideRingIndex(int constructionType, int face)
{
    // -1: no entry of its own.
    static constexpr int kRing[3][6] = {{-1, -1, 8, 9, 1, 5}, {1, 3, 0, 2, -1, -1}, {9, 10, -1, -1, 2, 6}};
    if (constructionType < 0 || constructionType > 2 || face < 0 || face > 5)
        return 1;
    const int ring = kRing[constructionType][face];
    return ring >= 0 ? ring : 1;
}

int BoxBody::GetGuideEdgeSlot(int face, int ring)
{
    if ((face == 0 && (ring == 1 || ring == 5)) || (face == 3 && (ring == 2 || ring == 6)))
        return 2;
    if ((face == 3 && (ring == 9 || ring == 10)) || (face == 4 && (ring == 1 || ring == 3)))
        return 1;
    return 0;
}

namespace {

struct GuideEnd {
    int ring, face, choice;
    int elseRing, elseFace, elseChoice;  // elseRing -1: no fall-back
};
struct GuideRow {
    int type, face;
    GuideEnd start, end;
};
// Both ends can fall back to the same edge, and then only the choice differs: type 0, face 2 with
// edges 1 and 5 degenerate gives ring 9 and face 3 twice, with choices 0 and 1.
constexpr GuideRow kGuides[] = {
    {0, 2, {1, 4, 0, 9, 3, 0}, {5, 5, 0, 9, 3, 1}},
    {0, 3, {1, 4, 1, 8, 2, 0}, {5, 5, 1, 8, 2, 1}},
    {0, 4, {8, 2, 0, -1, 0, 0}, {9, 3, 0, -1, 0, 0}},
    {0, 5, {8, 2, 1, -1, 0, 0}, {9, 3, 1, -1, 0, 0}},
    {1, 0, {0, 2, 1, 3, 1, 0}, {2, 3, 1, 3, 1, 1}},
    {1, 1, {0, 2, 0, 1, 0, 0}, {2, 3, 0, 1, 0, 1}},
    {1, 2, {3, 1, 0, 2, 3, 0}, {1, 0, 0, 2, 3, 1}},
    {1, 3, {3, 1, 1, 0, 2, 0}, {1, 0, 1, 0, 2, 1}},
    {2, 0, {2, 4, 1, -1, 0, 0}, {6, 5, 1, -1, 0, 0}},
    {2, 1, {2, 4, 0, -1, 0, 0}, {6, 5, 0, 9, 0, 1}},
    {2, 4, {10, 1, 0, -1, 0, 0}, {9, 0, 0, -1, 0, 0}},
    {2, 5, {10, 1, 1, -1, 0, 0}, {9, 0, 1, -1, 0, 0}},
};

}  // namespace

// Returns false with the outputs untouched for the two outline faces of a type, which have no row.
// The fall-back edge is not itself tested for being degenerate.
bool BoxBody::GetGuideNeighbours(int constructionType, int face, int& startRing, int& endRing, int& startFace,
                                 int& endFace, int& startChoice, int& endChoice) const
{
    for (const GuideRow& row : kGuides) {
        if (row.type != constructionType || row.face != face)
            continue;
        auto pick = [this](const GuideEnd& g, int& ring, int& f, int& choice) {
            if (g.elseRing >= 0 && GetEdgeByRingIndex(g.ring).IsDegenerate()) {
                ring = g.elseRing;
                f = g.elseFace;
                choice = g.elseChoice;
            } else {
                ring = g.ring;
                f = g.face;
                choice = g.choice;
            }
        };
        pick(row.start, startRing, startFace, startChoice);
        pick(row.end, endRing, endFace, endChoice);
        return true;
    }
    return false;
}
