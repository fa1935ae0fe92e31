/*
 * Joins unit edges end to end into one outline, and orders and bridges rows of units held in four
 * lists that share their positions. The helpers at the top compare end points and build pieces;
 * the list class chains with them, and the two row classes use them to measure from one unit to
 * the next. Lists own their polylines, so pointers from GetAt die when a list is reordered or
 * replaced, but survive an insertion. Several operations turn stored polylines round in place, so
 * a list can differ after it was merely chained or drawn.
 */
#include "geometry/LWUnitEdges.h"

#include <algorithm>
#include <cmath>

#include "core/files/DebugTrace.h"
#include "geometry/PolyLineGeometry.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"

namespace {

constexpr double kTouchTolerance = 1e-7;
constexpr double kParallelTolerance = 1e-8;
constexpr double kNoDistance = -1;
constexpr double kFarAway = 1e9;
// Keeps every count and index within int16_t, the type GetCount casts to.
constexpr int16_t kMaxPolylines = 32767;

bool Touch(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqualWithin(a.x, b.x, kTouchTolerance) && IsNearlyEqualWithin(a.y, b.y, kTouchTolerance) &&
           IsNearlyEqualWithin(a.z, b.z, kTouchTolerance);
}

// Compares with the tolerance built into IsNearlyEqual, not kTouchTolerance. ChainStrict joins by
// this test, Chain by Touch.
bool Equal(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y) && IsNearlyEqual(a.z, b.z);
}

// x and y truncated towards zero agree.
bool SameIntegerPlanPoint(const WorldPt3& a, const WorldPt3& b)
{
    // Height is ignored, and the cells are whole units: x 600.2 and 600.7 agree, 600.9 and 601.0
    // do not. Around zero the cell is wider, as -0.5 and 0.5 both give 0.
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

// First and Last need at least one vertex; callers check the count before.
WorldPt3 First(const VWPolyLine3D& p) { return p.GetVertexPoint(0); }
WorldPt3 Last(const VWPolyLine3D& p) { return p.GetVertexPoint(static_cast<int16_t>(p.GetVertexCount() - 1)); }

void AppendAll(VWPolyLine3D& chain, const VWPolyLine3D& e, int16_t from = 0)
{
    for (int16_t k = from; k < e.GetVertexCount(); ++k)
        chain.AddVertex(e.GetVertexPoint(k));
}

// Appends e where one of its ends meets an end of the non-empty chain: e's start at the chain's end, e's
// start at the chain's start, or e's end at the chain's start (e reversed in place). A join at the start
// reverses the chain and sets reversed. False when no end meets.
template <class Meets>
bool JoinAtEnds(VWPolyLine3D& chain, VWPolyLine3D& e, bool& reversed, Meets meets)
{
    // The shared point is not merged: it stays in the chain twice, once from each side.
    if (meets(First(e), Last(chain))) {
        AppendAll(chain, e);
        return true;
    }
    // Vertices can only be added at the chain's end, so a join at its start turns the chain round
    // first. Chain A-B with e A-C becomes B, A, A, C.
    if (meets(First(e), First(chain))) {
        chain.Reverse();
    } else if (meets(Last(e), First(chain))) {
        chain.Reverse();
        e.Reverse();
    } else {
        // The pair of e's end and the chain's end is not among those tested; Chain handles it
        // afterwards with its whole-unit comparison.
        return false;
    }
    AppendAll(chain, e);
    reversed = true;
    return true;
}

VWPolyLine3D TwoPoints(const WorldPt3& p, const WorldPt3& q)
{
    VWPolyLine3D piece;
    piece.AddVertex(p);
    piece.AddVertex(q);
    return piece;
}

// The end of the edge that touches the other edge, trying (first, first), (last, first), (last, last),
// (first, last); false when none does.
bool TouchingEnd(const VWPolyLine3D& edge, const VWPolyLine3D& other, WorldPt3& end)
{
    if (edge.GetVertexCount() == 0 || other.GetVertexCount() == 0)
        return false;
    const WorldPt3 ef = First(edge), el = Last(edge), of = First(other), ol = Last(other);
    // The point returned is the edge's own, not the other's, and the order of the tests decides
    // when both ends touch.
    if (Touch(ef, of)) end = ef;
    else if (Touch(el, of)) end = el;
    else if (Touch(el, ol)) end = el;
    else if (Touch(ef, ol)) end = ef;
    else return false;
    return true;
}

// Runs from the end of b that touches c to the end of a1 that touches c1. Each side that is
// missing or does not touch leaves out its vertex, so the piece can have two, one or no vertices.
VWPolyLine3D JoiningPiece(const VWPolyLine3D& b, const VWPolyLine3D* c, const VWPolyLine3D& a1, const VWPolyLine3D* c1)
{
    VWPolyLine3D piece;
    WorldPt3 end;
    if (c && TouchingEnd(b, *c, end))
        piece.AddVertex(end);
    if (c1 && TouchingEnd(a1, *c1, end))
        piece.AddVertex(end);
    return piece;
}

// Some segment of p lies on the plan line of some parallel segment of q.
bool SegmentsStacked(const VWPolyLine3D& p, const VWPolyLine3D& q)
{
    // A polyline of fewer than two vertices has no segment and so is never stacked.
    for (int16_t i = 0; i + 1 < p.GetVertexCount(); ++i) {
        const VWPolyLine3D sp = TwoPoints(p.GetVertexPoint(i), p.GetVertexPoint(int16_t(i + 1)));
        for (int16_t j = 0; j + 1 < q.GetVertexCount(); ++j) {
            const VWPolyLine3D sq = TwoPoints(q.GetVertexPoint(j), q.GetVertexPoint(int16_t(j + 1)));
            if (AreParallelAndSamePlanLine(sp, sq, kParallelTolerance))
                return true;
        }
    }
    return false;
}

// Moves the bridge at the index onto the corner where the plan lines of e1 and e2 meet and joins it to
// its neighbours.
void SnapToIntersection(LWUnitEdges& list, const VWPolyLine3D* e1, const VWPolyLine3D* e2, int16_t index)
{
    if (!e1 || !e2 || e1->GetVertexCount() < 2 || e2->GetVertexCount() < 2)
        return;
    WorldPt x(-1, -1);  // stays so for parallel lines
    // Only the first segment of each edge defines its line. With e1 from (0,0) to (600,0) and e2
    // from (1000,400) to (1000,1000) the corner is (1000,0).
    const LineIntersection crossing =
        IntersectSegments2D(WorldPt(e1->GetVertexPoint(0).x, e1->GetVertexPoint(0).y),
                            WorldPt(e1->GetVertexPoint(1).x, e1->GetVertexPoint(1).y),
                            WorldPt(e2->GetVertexPoint(0).x, e2->GetVertexPoint(0).y),
                            WorldPt(e2->GetVertexPoint(1).x, e2->GetVertexPoint(1).y));
    if (!crossing.parallel)
        x = crossing.point;
    VWPolyLine3D* p = list.GetAt(index);
    if (!p)
        return;
    // The ends keep their own heights for now; the extra vertex takes the height of e1. It is
    // needed because the ends are moved away again below, and the corner must remain between them.
    if (p->GetVertexCount() > 1) {
        p->SetVertexPoint(0, WorldPt3(x.x, x.y, p->GetVertexPoint(0).z));
        p->SetVertexPoint(1, WorldPt3(x.x, x.y, p->GetVertexPoint(1).z));
        p->InsertVertex(1, WorldPt3(x.x, x.y, e1->GetVertexPoint(0).z));
    }
    const VWPolyLine3D* before = list.GetAt(int16_t(index - 1));
    const VWPolyLine3D* after = list.GetAt(int16_t(index + 1));
    // Pulls the ends back to the neighbours in the same list. In the example above, with e1 and e2
    // as the neighbours, the bridge ends up as (600,0), (1000,0), (1000,400).
    if (index > 0 && before && after && p->GetVertexCount() > 0) {
        if (before->GetVertexCount() > 0)
            p->SetVertexPoint(0, Last(*before));
        if (after->GetVertexCount() > 0)
            p->SetVertexPoint(int16_t(p->GetVertexCount() - 1), First(*after));
    }
}

bool InOrder(const std::vector<int16_t>& order, int16_t k)
{
    return std::find(order.begin(), order.end(), k) != order.end();
}

}  // namespace

// ---- LWUnitEdges ----

LWUnitEdges::~LWUnitEdges() { DeleteAll(); }

void LWUnitEdges::Append(VWPolyLine3D* polyline)
{
    // Ownership is taken before the checks, so a polyline that finds no room is deleted on return.
    // Null is ignored.
    std::unique_ptr<VWPolyLine3D> owned(polyline);
    if (owned && fPolylines.size() < static_cast<size_t>(kMaxPolylines))
        fPolylines.push_back(std::move(owned));
}

void LWUnitEdges::InsertAt(int16_t index, VWPolyLine3D* polyline)
{
    std::unique_ptr<VWPolyLine3D> owned(polyline);
    if (!owned || fPolylines.size() >= static_cast<size_t>(kMaxPolylines))
        return;
    // An index below 0 inserts at the front, one beyond the count appends.
    index = std::clamp<int16_t>(index, 0, GetCount());
    fPolylines.insert(fPolylines.begin() + index, std::move(owned));
}

VWPolyLine3D* LWUnitEdges::GetAt(int16_t index) const
{
    return index >= 0 && index < GetCount() ? fPolylines[static_cast<size_t>(index)].get() : nullptr;
}

void LWUnitEdges::DeleteAll()
{
    while (!fPolylines.empty())
        fPolylines.pop_back();
}

void LWUnitEdges::Inspect() const
{
    DebugTrace("VWPolyLine3D::Inspect() - LWUnitEdges");
    for (const auto& polyline : fPolylines)
        polyline->Inspect();
}

// Goes through the list once in its order and compares each polyline with the two ends of the
// chain built so far. Exact joins come first, then joins within a whole unit in plan, and last a
// straight bridge, so no polyline with vertices is left out.
VWPolyLine3D LWUnitEdges::Chain()
{
    VWPolyLine3D chain;
    bool reversed = false;
    for (int16_t i = 0; i < GetCount(); ++i) {
        VWPolyLine3D& e = *fPolylines[static_cast<size_t>(i)];
        // An empty polyline has no vertex to bridge to.
        if (e.GetVertexCount() == 0)
            continue;
        if (chain.GetVertexCount() == 0) {
            AppendAll(chain, e);
            continue;
        }
        if (JoinAtEnds(chain, e, reversed, Touch))
            continue;
        const WorldPt3 last = Last(chain);
        // The chain's own end stands in for the start of e, which is dropped. With the chain
        // ending at x 600.2 and e starting at 600.7, 600.2 is written twice and e continues from
        // its second vertex.
        if (SameIntegerPlanPoint(last, First(e))) {
            chain.AddVertex(last);
            AppendAll(chain, e, 1);
        } else if (SameIntegerPlanPoint(last, Last(e))) {
            e.Reverse();
            chain.AddVertex(last);
            AppendAll(chain, e, 1);
        } else {
            // A straight bridge to e; e then starts where the chain ends and is appended whole.
            chain.AddVertex(last);
            // Chain end A and e from B to C give A, A, B, B, C, so a bridge also has doubled
            // vertices at both ends.
            chain.AddVertex(First(e));
            AppendAll(chain, e);
        }
    }
    // After one join at the start this restores the first polyline's direction: B, A, A, C becomes
    // C, A, A, B.
    if (reversed)
        chain.Reverse();
    return chain;
}

VWPolyLine3D LWUnitEdges::ChainStrict() const
{
    if (fPolylines.empty())
        return VWPolyLine3D();
    // Unless a later polyline shares a vertex with the first, the result is a copy of the first
    // alone.
    if (!IsConnected())
        return *fPolylines.front();
    VWPolyLine3D chain;
    bool reversed = false;
    for (const auto& polyline : fPolylines) {
        // Joining may reverse e, so it works on a copy and the list stays unchanged. There is a
        // single pass: a skipped edge is not tried again once the chain has grown.
        VWPolyLine3D e(*polyline);
        if (e.GetVertexCount() == 0)
            continue;
        if (chain.GetVertexCount() == 0)
            AppendAll(chain, e);
        else
            JoinAtEnds(chain, e, reversed, Equal);  // an edge that meets neither end is skipped
    }
    if (reversed)
        chain.Reverse();
    return chain;
}

VWPolyLine3D LWUnitEdges::ChainStrictClosed() const
{
    VWPolyLine3D chain = ChainStrict();
    chain.Close();
    return chain;
}

bool LWUnitEdges::IsConnected() const
{
    std::vector<const VWPolyLine3D*> polylines;
    for (const auto& polyline : fPolylines)
        polylines.push_back(polyline.get());
    return FirstSharesVertexWithLater(polylines);
}

void LWUnitEdges::ReplaceBy(const VWPolyLine3D& polyline)
{
    // The list is emptied before the copy is made, so the argument must not be one of its own
    // polylines; callers pass separate copies.
    DeleteAll();
    Append(new VWPolyLine3D(polyline));
}

void LWUnitEdges::ReplaceByChain() { ReplaceBy(Chain()); }

void LWUnitEdges::ReplaceByReversedChain()
{
    VWPolyLine3D chain = Chain();
    chain.Reverse();
    ReplaceBy(chain);
}

void LWUnitEdges::KeepFirstReversed()
{
    if (fPolylines.empty())
        return;
    ReplaceBy(VWPolyLine3D(*fPolylines.front(), true));
}

void LWUnitEdges::KeepLastAlignedTo(const LWUnitEdges& other)
{
    if (fPolylines.empty())
        return;
    VWPolyLine3D last(*fPolylines.back());
    const VWPolyLine3D* otherLast = other.GetAt(int16_t(other.GetCount() - 1));
    // If both last edges end at the same point, the copy is turned so that it starts where the
    // other one ends. An empty other list gives null here and leaves the direction alone.
    if (last.GetVertexCount() > 0 && otherLast && otherLast->GetVertexCount() > 0 && Equal(Last(last), Last(*otherLast)))
        last.Reverse();
    ReplaceBy(last);
}

MCObjectHandle LWUnitEdges::CreateChainPolygon(bool reverse)
{
    VWPolyLine3D chain = Chain();
    if (reverse)
        chain.Reverse();
    return chain.CreateHostPolygon(false);
}

MCObjectHandle LWUnitEdges::CreateLastEdgePolygon(const LWUnitEdges& other)
{
    VWPolyLine3D* last = GetAt(int16_t(GetCount() - 1));
    if (!last)
        return nullptr;
    const VWPolyLine3D* otherLast = other.GetAt(int16_t(other.GetCount() - 1));
    // Turns the stored polyline itself, not a copy, so later readers of this list see the new
    // direction.
    if (last->GetVertexCount() > 0 && otherLast && otherLast->GetVertexCount() > 0 && Equal(Last(*last), Last(*otherLast)))
        last->Reverse();
    return last->CreateHostPolygon(false);
}

MCObjectHandle LWUnitEdges::CreateFirstEdgeReversedPolygon()
{
    VWPolyLine3D* first = GetAt(0);
    if (!first)
        return nullptr;
    first->Reverse();
    return first->CreateHostPolygon(false);
}

// ---- UnitEdgeSet ----

int16_t UnitEdgeSet::FindReferenceIndex() const
{
    if (!fA || !fB || fA->GetCount() == 0 || fB->GetCount() == 0)
        return 0;
    const int16_t n = fA->GetCount();
    std::vector<double> sum(static_cast<size_t>(n), 0), widest(static_cast<size_t>(n), 0);
    bool allParallel = true;
    for (int16_t i = 0; i < n; ++i) {
        const VWPolyLine3D& a = *fA->GetAt(i);
        for (int16_t j = 0; j < fB->GetCount(); ++j) {
            if (j == i)
                continue;
            const VWPolyLine3D& b = *fB->GetAt(j);
            const bool parallel = AreParallelNotCollinear3D(a, b, kParallelTolerance);
            allParallel = allParallel && parallel;
            if (parallel) {
                const double d = DistancePointToLine3D(a, b);
                if (IsClearlyLess(widest[i], d))
                    widest[i] = d;
                sum[i] += d;
            } else if (a.GetVertexCount() > 0 && b.GetVertexCount() > 0) {
                sum[i] += SegmentLength3D({First(b), First(a)});
            }
        }
    }
    // Ties go to the later unit, since equal values also replace the choice.
    int16_t iWidest = 0, iSum = 0;
    for (int16_t k = 0; k < n; ++k) {
        if (IsGreaterOrNearlyEqual(widest[k], widest[iWidest]))
            iWidest = k;
        if (IsGreaterOrNearlyEqual(sum[k], sum[iSum]))
            iSum = k;
    }
    // The widest single distance decides only if every pair was parallel. Distances 5 and 1 for
    // unit 0 and 4 and 4 for unit 1 give sums 6 and 8: unit 0 wins when all are parallel,
    // otherwise unit 1.
    return allParallel && iWidest != iSum ? iWidest : iSum;
}

// Works on the lists passed in, not on the record's own. They need equal counts, because a piece
// goes in at the same index in each and InsertAt would clamp it in a shorter list.
bool UnitEdgeSet::BridgeGaps(LWUnitEdges& a, LWUnitEdges& b, LWUnitEdges& c, LWUnitEdges& d) const
{
    bool inserted = false;
    for (int16_t i = 0; i < b.GetCount() - 1; ++i) {
        const VWPolyLine3D* bi = b.GetAt(i);
        const VWPolyLine3D* ci = c.GetAt(i);
        const VWPolyLine3D* di = d.GetAt(i);
        const VWPolyLine3D* a1 = a.GetAt(int16_t(i + 1));
        const VWPolyLine3D* c1 = c.GetAt(int16_t(i + 1));
        const VWPolyLine3D* d1 = d.GetAt(int16_t(i + 1));
        // No bridge pieces from edges of fewer than two vertices.
        if (!bi || !a1 || bi->GetVertexCount() < 2 || a1->GetVertexCount() < 2)
            continue;
        bool snap = false;
        // A gap is judged from the B edge of one unit to the A edge of the next. Parallel offset
        // edges get a plain bridge, edges on one plan line none, and edges at an angle a bridge
        // bent over the corner.
        if (AreParallelNotCollinear3D(*a1, *bi, kParallelTolerance)) {
            if (!IsGreaterOrNearlyEqual(DistancePointToLine3D(*a1, *bi), 0))
                continue;
        } else if (SegmentsStacked(*a1, *bi)) {
            continue;
        } else {
            snap = true;
        }
        const int16_t at = int16_t(i + 1);
        // The pieces are built before any list changes: a1, c1 and d1 move when the pieces go in.
        VWPolyLine3D* pieceA = new VWPolyLine3D(TwoPoints(bi->GetVertexPoint(0), bi->GetVertexPoint(1)));
        // The bridge acts as a unit of its own: its A edge is the previous unit's B edge and its B
        // edge the next unit's A edge, so neighbours meet on both sides.
        VWPolyLine3D* pieceB = new VWPolyLine3D(TwoPoints(a1->GetVertexPoint(0), a1->GetVertexPoint(1)));
        VWPolyLine3D* pieceC = new VWPolyLine3D(JoiningPiece(*bi, ci, *a1, c1));
        VWPolyLine3D* pieceD = new VWPolyLine3D(JoiningPiece(*bi, di, *a1, d1));
        a.InsertAt(at, pieceA);
        b.InsertAt(at, pieceB);
        c.InsertAt(at, pieceC);
        d.InsertAt(at, pieceD);
        inserted = true;
        // Steps over the new piece. After a bridge at 1 the loop goes on with 2, the former unit
        // 1, and the grown count keeps the last pair in reach.
        i = at;
        if (snap) {
            // The edge pointers still hold after the insertions, because the lists store owning
            // pointers and only those move.
            SnapToIntersection(d, di, d1, i);
            SnapToIntersection(c, ci, c1, i);
        }
    }
    return inserted;
}

bool UnitEdgeSet::AllHorizontal() const
{
    bool horizontal = true;
    // A null list is skipped, and without any edge the answer is true.
    for (const LWUnitEdges* list : {fA, fB, fC, fD})
        for (int16_t i = 0; list && i < list->GetCount(); ++i)
            horizontal = list->GetAt(i)->IsHorizontal() && horizontal;
    return horizontal;
}

void UnitEdgeSet::SetHeight(double z) const
{
    for (const LWUnitEdges* list : {fA, fB, fC, fD})
        for (int16_t i = 0; list && i < list->GetCount(); ++i)
            list->GetAt(i)->SetHeight(z);
}

// ---- UnitEdgeOrder ----

void UnitEdgeOrder::SortByNearest(int16_t start) const
{
    if (!fA || !fB || !fC || !fD || !fB->GetAt(start))
        return;
    std::vector<int16_t> order{start};
    // Walks from the B edge of the unit placed last to the nearest A edge still free. If B0 is
    // nearest to A2 and B2 to A1, the order is 0, 2, 1.
    for (int16_t k = 1; k < fB->GetCount(); ++k) {
        const VWPolyLine3D* e = fB->GetAt(order.back());
        if (!e)
            return;  // B is longer than A: an index of A has no edge in B
        order.push_back(FindNearestUnvisited(*e, *fA, order));
    }
    // Reorder leaves a list of a different count as it is, so the lists stay in step only when
    // their counts agree.
    Reorder(order, *fA);
    Reorder(order, *fB);
    Reorder(order, *fC);
    Reorder(order, *fD);
}

int16_t UnitEdgeOrder::FindNearestUnvisited(const VWPolyLine3D& e, const LWUnitEdges& list, const std::vector<int16_t>& order)
{
    const int16_t n = list.GetCount();
    // Entries keep the marker when the unit is already placed or a needed vertex is missing, and
    // both searches below pass over them.
    std::vector<double> dist(static_cast<size_t>(n), kNoDistance);
    for (int16_t k = 0; k < n; ++k) {
        if (InOrder(order, k))
            continue;
        const VWPolyLine3D& other = *list.GetAt(k);
        if (SameSegment3D(e, other) || AreParallelNotCollinear3D(e, other, kParallelTolerance))
            dist[k] = DistancePointToLine3D(e, other);
        else if (other.GetVertexCount() > 0 && e.GetVertexCount() > 0)
            dist[k] = SegmentLength3D({First(other), First(e)});
    }
    // Takes the first measured distance as the starting value; one above kFarAway is never chosen.
    double m = kFarAway;
    for (int16_t k = 0; k < n && m == kFarAway; ++k)
        if (m >= dist[k] && dist[k] != kNoDistance)
            m = dist[k];
    int16_t best = 0;
    for (int16_t k = 0; k < n; ++k) {
        // Equal distances move the choice on: with -1, 40, 25, 25 the result is 3. Without a
        // candidate it stays 0, which is also a valid index.
        if (m >= dist[k] && dist[k] != kNoDistance) {
            m = dist[k];
            best = k;
        }
    }
    return best;
}

void UnitEdgeOrder::Reorder(const std::vector<int16_t>& order, LWUnitEdges& list)
{
    if (order.size() != static_cast<size_t>(list.GetCount()))
        return;
    // All copies are made before anything is deleted, so an index outside the list leaves it
    // untouched. Order 2, 0, 1 turns P, Q, R into R, P, Q.
    std::vector<VWPolyLine3D> scratch;
    for (int16_t k : order) {
        const VWPolyLine3D* polyline = list.GetAt(k);
        if (!polyline)
            return;
        scratch.push_back(*polyline);
    }
    list.DeleteAll();
    for (const VWPolyLine3D& polyline : scratch)
        list.Append(new VWPolyLine3D(polyline));
}
