/*
 * Divides a worktop's outline into pieces along its saw cuts, shapes the joint at inner corners
 * and splits the host solids to match. SplitByCuts applies the cuts one after another, and each
 * works on the pieces left by the one before. For every piece the cut line is stretched to the
 * outline, stored back into the cut and used to split it. ComputePieces also leaves one prism per
 * piece for SplitWorktopSolids, which uses them up. The joint helpers find the arc vertices in the
 * finished pieces and build zones from them. Geometry is in the object's own coordinates.
 */
#include "worktop/WorktopPieces.h"

#include <algorithm>
#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

// Points on edges and vertices of the outline.
constexpr double kOnEdge = 1e-7;
// Remembered arc points found again after a clip.
constexpr double kArcPoint = 0.0001;
// A cut end this far from the line's first point turns the line round.
constexpr double kLineStartNear = 2;
// Marks corners that JointCornerBox could not work out.
constexpr double kUnset = 1e100;
// In degrees, for comparing a cut with the bisector of its corner.
constexpr double kAngleTolerance = 1e-6;

double Degrees(const WorldPt& v) { return std::atan2(v.y, v.x) * 180.0 / M_PI; }
WorldPt Unit(const WorldPt& v)
{
    // A vector of no length gives (0, 0) instead of a division by zero; CutAtCorner tests its
    // directions for this.
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? WorldPt(v.x / l, v.y / l) : WorldPt(0, 0);
}
bool IsZero(const WorldPt& v) { return v.x == 0 && v.y == 0; }
bool Finite(const WorldPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
WorldPt PerpendicularClockwise(const WorldPt& v) { return WorldPt(v.y, -v.x); }
WorldPt PerpendicularCounterClockwise(const WorldPt& v) { return WorldPt(-v.y, v.x); }
bool Same(const WorldPt& a, const WorldPt& b, double t = kOnEdge) { return PointsEqualWithin(a, b, t); }

// The crossing of the two infinite lines; false when they are parallel.
bool CrossLines(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1, WorldPt& out)
{
    const WorldPt r = a1 - a0, s = b1 - b0;
    const double den = Cross2D(r, s);
    if (std::fabs(den) < 1e-12)
        return false;
    // t is the place along the first line. For (0, 0)-(2, 0) and (1, -1)-(1, 1) it is 2 / 4 = 0.5,
    // which gives (1, 0). t is not limited to 0..1, so the crossing may lie beyond the given
    // points.
    const double t = Cross2D(b0 - a0, s) / den;
    out = WorldPt(a0.x + t * r.x, a0.y + t * r.y);
    return Finite(out);
}

// The polygon as a ring: no closing repeat, no repeated points, no vertex on a straight run.
VWPolyLine Ring(const VWPolyLine& p)
{
    // The helpers below wrap from the last vertex to the first, so they need this form. A closed
    // run (0, 0), (2, 0), (4, 0), (4, 4), (0, 4), (0, 0) loses the closing repeat and then (2, 0),
    // leaving four corners.
    VWPolyLine r;
    for (int16_t i = 0; i < p.GetVertexCount(); ++i) {
        const VWPolyLineVertex v = p.GetVertex(i);
        if (r.IsEmpty() || !Same(r.GetVertexPoint(int16_t(r.GetVertexCount() - 1)), v.point))
            r.AppendVertex(v);
    }
    while (r.GetVertexCount() > 1 && Same(r.GetVertexPoint(0), r.GetVertexPoint(int16_t(r.GetVertexCount() - 1))))
        r.RemoveLastVertex();
    // Each removal changes the neighbours, so the scan starts again. Arc vertices stay even on a
    // straight run, because they carry a radius, and three vertices are the least that remain.
    for (bool removed = true; removed && r.GetVertexCount() > 3;) {
        removed = false;
        const int16_t n = r.GetVertexCount();
        for (int16_t i = 0; i < n; ++i) {
            const WorldPt a = r.GetVertexPoint(int16_t((i + n - 1) % n)), b = r.GetVertexPoint(i),
                          c = r.GetVertexPoint(int16_t((i + 1) % n));
            if (r.GetVertexType(i) != VertexType::kArc && OnSegmentWithin(b, a, c, kOnEdge)) {
                r.RemoveVertex(i);
                removed = true;
                break;
            }
        }
    }
    return r;
}

VWPolyLine ClosedCopy(const VWPolyLine& ring)
{
    // Repeats the first vertex so that an operation on an open line also meets the closing edge.
    VWPolyLine c(ring);
    if (!ring.IsEmpty())
        c.AppendVertex(ring.GetVertex(0));
    return c;
}

bool OnBoundary(const VWPolyLine& ring, const WorldPt& p)
{
    // Tests the straight edges between vertices; the radius of an arc vertex is not considered.
    const int16_t n = ring.GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        if (OnSegmentWithin(p, ring.GetVertexPoint(i), ring.GetVertexPoint(int16_t((i + 1) % n)), kOnEdge))
            return true;
    return false;
}

int16_t VertexIndex(const VWPolyLine& ring, const WorldPt& p)
{
    for (int16_t i = 0; i < ring.GetVertexCount(); ++i)
        if (Same(ring.GetVertexPoint(i), p))
            return i;
    return -1;
}

double Area(const VWPolyLine& ring)
{
    // The sign depends on the direction of the ring, so callers compare absolute values. Arcs
    // count as their corner points.
    double a = 0;
    const int16_t n = ring.GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        a += Cross2D(ring.GetVertexPoint(i), ring.GetVertexPoint(int16_t((i + 1) % n)));
    return a / 2;
}

bool Inside(const VWPolyLine& ring, const WorldPt& p) { return ring.ContainsPoint(p); }
// The boundary test comes first, so a point within 1e-7 of an edge is accepted whatever the
// crossing count says.
bool InsideOrOn(const VWPolyLine& ring, const WorldPt& p) { return OnBoundary(ring, p) || ring.ContainsPointByCrossings(p); }

// Every vertex of the inner polygon inside the outer one or on its outline.
bool IsWithin(const VWPolyLine& inner, const VWPolyLine& outer)
{
    // Looks at the vertices alone, not at the edges between them. A polygon without vertices is
    // not within anything.
    for (int16_t i = 0; i < inner.GetVertexCount(); ++i)
        if (!InsideOrOn(outer, inner.GetVertexPoint(i)))
            return false;
    return inner.GetVertexCount() > 0;
}

bool EqualsInOrder(const VWPolyLine& a, const VWPolyLine& b)
{
    // The same ring started at another vertex is not equal here; the IsWithin test beside it in
    // ClipPiecesToOutline covers that case.
    if (a.GetVertexCount() != b.GetVertexCount())
        return false;
    for (int16_t i = 0; i < a.GetVertexCount(); ++i)
        if (!Same(a.GetVertexPoint(i), b.GetVertexPoint(i)))
            return false;
    return true;
}

// Four corners at right angles.
bool IsRectangle(const VWPolyLine& polygon)
{
    const VWPolyLine r = Ring(polygon);
    if (r.GetVertexCount() != 4)
        return false;
    for (int16_t i = 0; i < 4; ++i) {
        const WorldPt a = Unit(r.GetVertexPoint(int16_t((i + 3) % 4)) - r.GetVertexPoint(i));
        const WorldPt b = Unit(r.GetVertexPoint(int16_t((i + 1) % 4)) - r.GetVertexPoint(i));
        // The dot product of two unit vectors is the cosine of the corner's angle, which is 0 at a
        // right angle.
        if (std::fabs(a.x * b.x + a.y * b.y) > 1e-7)
            return false;
    }
    return true;
}

bool IsAxisRectangle(const VWPolyLine& polygon)
{
    if (!IsRectangle(polygon))
        return false;
    const VWPolyLine r = Ring(polygon);
    // One edge is enough: the right angles put the others on the axes too.
    const WorldPt d = r.GetVertexPoint(1) - r.GetVertexPoint(0);
    return std::fabs(d.x) < 1e-7 || std::fabs(d.y) < 1e-7;
}

// The host's plane outline operation through temporary host polygons; outlines of the result as rings.
VWPolyLineList Clip(const VWPolyLine& subject, const VWPolyLine& clip, int16_t operation)
{
    VWPolyLineList out;
    // Returns before host objects are created, so nothing has to be deleted on this path.
    if (subject.GetVertexCount() < 3 || clip.GetVertexCount() < 3)
        return out;
    IHostDocument& document = Host().Document();
    MCObjectHandle a = subject.CreateHostObject(true);
    MCObjectHandle b = clip.CreateHostObject(true);
    for (MCObjectHandle h : document.ClipPolygons(a, b, operation)) {
        // Each result is copied before its host object is deleted. Outlines of almost no area,
        // left where edges merely touch, are dropped.
        const VWPolyLine r = Ring(VWPolyLine(h));
        if (r.GetVertexCount() >= 3 && std::fabs(Area(r)) > 1e-9)
            out.push_back(std::make_unique<VWPolyLine>(r));
        document.DeleteObject(h, false);
    }
    document.DeleteObject(a, false);
    document.DeleteObject(b, false);
    return out;
}

// The result outline of the largest area; empty when there is none.
VWPolyLine Largest(const VWPolyLineList& list)
{
    const VWPolyLine* best = nullptr;
    // Used where one outline is expected from a clip that may return several; on equal areas the
    // first stays.
    for (const auto& p : list)
        if (!best || std::fabs(Area(*p)) > std::fabs(Area(*best)))
            best = p.get();
    return best ? *best : VWPolyLine();
}

// Shared edges alone do not count, since Clip drops results without area.
bool Overlaps(const VWPolyLine& a, const VWPolyLine& b) { return !Clip(a, b, PolygonClip::kIntersection).empty(); }

VWPolyLine Unite(const VWPolyLine& a, const VWPolyLine& b) { return Largest(Clip(a, b, PolygonClip::kUnion)); }

// Inserts the point into the ring on the edge it lies on (no change when it is a vertex); its index.
int16_t InsertOnEdge(VWPolyLine& ring, const WorldPt& p)
{
    // An existing vertex is used again, so no double point arises. The result is -1 when the point
    // is off the outline.
    const int16_t at = VertexIndex(ring, p);
    if (at != -1)
        return at;
    const int16_t n = ring.GetVertexCount();
    for (int16_t i = 0; i < n; ++i)
        if (OnSegmentWithin(p, ring.GetVertexPoint(i), ring.GetVertexPoint(int16_t((i + 1) % n)), kOnEdge)) {
            VWPolyLine r;
            for (int16_t k = 0; k <= i; ++k)
                r.AppendVertex(ring.GetVertex(k));
            // Edge i runs from vertex i to i + 1, so the new vertex goes to i + 1. On the closing
            // edge that is the end of the list.
            r.AppendVertex(p, VertexType::kCorner, 0);
            for (int16_t k = int16_t(i + 1); k < n; ++k)
                r.AppendVertex(ring.GetVertex(k));
            ring = r;
            return int16_t(i + 1);
        }
    return -1;
}

// The ring cut along the chord a-b (both on its outline) into the two sides; false when a side is empty.
bool SplitByLine(const VWPolyLine& polygon, const WorldPt& a, const WorldPt& b, VWPolyLineList& out)
{
    VWPolyLine ring(polygon);
    if (InsertOnEdge(ring, a) == -1 || InsertOnEdge(ring, b) == -1)
        return false;
    // Looked up after both insertions, because putting in the second point can move the first
    // one's index.
    const int16_t ia = VertexIndex(ring, a), ib = VertexIndex(ring, b), n = ring.GetVertexCount();
    if (ia == ib)
        return false;
    // Both sides include the two chord ends. A 4 by 2 rectangle cut at x = 2 becomes a ring of six
    // with the ends at 1 and 4; the walks give 1, 2, 3, 4 and 4, 5, 0, 1.
    auto walk = [&](int16_t from, int16_t to) {
        VWPolyLine side;
        for (int16_t k = from;; k = int16_t((k + 1) % n)) {
            side.AppendVertex(ring.GetVertex(k));
            if (k == to)
                break;
        }
        return Ring(side);
    };
    VWPolyLine first = walk(ia, ib), second = walk(ib, ia);
    // A chord along an edge leaves one side without area, which counts as no split. Nothing has
    // been added to out by then.
    if (first.GetVertexCount() < 3 || second.GetVertexCount() < 3 || std::fabs(Area(first)) < 1e-9 ||
        std::fabs(Area(second)) < 1e-9)
        return false;
    out.push_back(std::make_unique<VWPolyLine>(first));
    out.push_back(std::make_unique<VWPolyLine>(second));
    return true;
}

// The last arc vertex of the piece with its two neighbours.
VWPolyLine LastArcCorner(const VWPolyLine& piece)
{
    VWPolyLine out;
    const int16_t n = piece.GetVertexCount();
    // Searches from the end and wraps at both ends of the list, so the piece must not repeat its
    // first vertex. Without an arc the result is empty.
    for (int16_t i = int16_t(n - 1); i >= 0; --i)
        if (piece.GetVertexType(i) == VertexType::kArc) {
            out.AppendVertex(piece.GetVertexPoint(int16_t(i == 0 ? n - 1 : i - 1)), VertexType::kCorner, 0);
            out.AppendVertex(piece.GetVertexPoint(i), VertexType::kArc, piece.GetVertexRadius(i));
            out.AppendVertex(piece.GetVertexPoint(int16_t(i == n - 1 ? 0 : i + 1)), VertexType::kCorner, 0);
            break;
        }
    return out;
}

int16_t CountArcVertices(const VWPolyLine& piece)
{
    int16_t count = 0;
    for (int16_t i = 0; i < piece.GetVertexCount(); ++i)
        count += piece.GetVertexType(i) == VertexType::kArc ? 1 : 0;
    return count;
}

WorldPt Along(const WorldPt& p, const WorldPt& d, double length) { return WorldPt(p.x + d.x * length, p.y + d.y * length); }

}  // namespace

WorktopPieces::WorktopPieces(const VWObjectHandle& object, LWWorktopEdges* edges, bool regenerate)
    : fObject(object), fEdges(edges), fRegenerate(regenerate)
{
    fProfileDepthReserve = 1.5 * GetWorktopProfileBoxRight(object);
    // The band is what CutAtCorner moves the corner's two sides inwards by.
    fProfileBand = GetWorktopProfileWidth(object) + 1;
}

bool WorktopPieces::HasProfile() const
{
    // Decided by the extent of the named profile, not by whether a name is set.
    TXString name;
    GetWorktopProfileName(fObject, name);
    return GetWorktopProfileSpan(name) > 1e-7;
}

bool WorktopPieces::HasSawRecord() const { return WorktopSawCache(fObject).HasRecord(); }

double WorktopPieces::LargestSideOffset() const
{
    // Fields that cannot be read are skipped, and if none can the result is 0.
    double largest = 0;
    for (int16_t field = 2; field <= 5; ++field) {
        double value = 0;
        if (GetWorktopRealParameter(fObject, value, field))
            largest = field == 2 ? value : std::max(largest, value);
    }
    return largest;
}

void WorktopPieces::ComputePieces(VWPolyLineList& pieces, WorktopSawCuts& cuts)
{
    // The split comes first because the prisms are made from the final pieces. They pile up in
    // fPiecePrisms until SplitWorktopSolids removes them.
    SplitByCuts(pieces, cuts);
    BuildPiecePrisms(pieces);
}

bool WorktopPieces::SplitByCuts(VWPolyLineList& pieces, WorktopSawCuts& cuts)
{
    // Without cuts the list stays empty; it does not receive the whole board as one piece.
    pieces.clear();
    const VWPolyLine3D* whole = fEdges ? fEdges->GetOutlineFromLeft() : nullptr;
    // Without side data the outline alone is the board.
    if (!whole && fEdges)
        whole = fEdges->GetOutline();
    if (!whole)
        return true;
    const VWPolyLine outline = Ring(VWPolyLine(*whole));
    for (size_t i = 0; i < cuts.size(); ++i) {
        // Works on a copy so that the original ends can be put back if the cut splits nothing. The
        // copy is stored at the end of the round, so the caller's cuts change.
        WorktopSawCut cut = cuts[i];
        const WorldPt3 start = cut.start, end = cut.end;
        auto reset = [&] {
            cut.ResetState();
            cut.start = start;
            cut.end = end;
        };
        if (i == 0) {
            if (!SplitPiece(pieces, outline, cut))
                reset();  // a cut that splits nothing stays where the saw tool put it
        } else {
            // The pieces so far are taken out and refilled: a piece that is split gives its parts,
            // one that is missed moves back unchanged. If the second cut meets one of two pieces,
            // three result.
            VWPolyLineList current;
            current.swap(pieces);
            // Guards the ends found for the cut. Once it has split a piece, or comes in already
            // resolved, a later piece that it misses no longer resets it.
            bool placedBefore = false;
            for (auto& piece : current) {
                if (!cut.unresolved)
                    placedBefore = true;
                VWPolyLineList parts;
                if (SplitPiece(parts, *piece, cut)) {
                    placedBefore = true;
                    for (auto& part : parts)
                        pieces.push_back(std::move(part));
                } else {
                    pieces.push_back(std::move(piece));
                    if (!placedBefore)
                        reset();
                }
            }
        }
        cuts[i] = cut;
    }
    ClipPiecesToOutline(pieces);
    return true;
}

bool WorktopPieces::SplitPiece(VWPolyLineList& result, const VWPolyLine& piece, WorktopSawCut& cut)
{
    // p is split and q keeps the whole piece, since CutAtCorner needs the corner's neighbours as
    // they were before the split.
    const VWPolyLine p = Ring(piece);
    const VWPolyLine q(p);
    if (p.GetVertexCount() < 3)
        return false;
    VWPolyLine line = BuildCutLine(p, cut);
    if (HasProfile())
        line = BuildCutLine(p, cut);
    // When no usable crossings were found the line keeps its drawn ends, and these may lie off the
    // outline.
    if (line.GetVertexCount() < 2 || !OnBoundary(p, line.GetVertexPoint(0)) || !OnBoundary(p, line.GetVertexPoint(1)))
        return false;
    VWPolyLineList parts;
    if (!SplitByLine(p, line.GetVertexPoint(0), line.GetVertexPoint(1), parts))
        return false;
    // StoreCutEnds may have exchanged the cut's ends but not the line's. With the line from (0, 5)
    // to (30, 0) and the cut now starting at (30, 0), the distance is about 30.4 and the line is
    // turned, so index 0 is the cut's start again.
    if (PointDistance(line.GetVertexPoint(0), PlanPoint(cut.start)) > kLineStartNear)
        line.Reverse();
    // The last two arguments are the line's index of the corner and of the opposite end. If both
    // ends are at vertices, the start is the one that gets the joint.
    if (cut.startState == WorktopSawCut::kAtVertex)
        CutAtCorner(q, parts, line, 0, 1);
    else if (cut.endState == WorktopSawCut::kAtVertex)
        CutAtCorner(q, parts, line, 1, 0);
    for (auto& part : parts)
        result.push_back(std::move(part));
    return true;
}

VWPolyLine WorktopPieces::BuildCutLine(const VWPolyLine& polygon, WorktopSawCut& cut)
{
    WorldPt3 a = cut.start, b = cut.end;
    // Unresolved ends are in drawing coordinates. StoreCutEnds clears the mark, so a second call
    // on the same cut does not transform them again.
    if (cut.unresolved) {
        const TransformMatrix toDrawing = fObject.GetMatrix();
        const TransformMatrix toObject = toDrawing.Inverse();
        a = toObject.TransformPoint(a);
        b = toObject.TransformPoint(b);
    }
    VWPolyLine line;
    line.AddVertex(PlanPoint(a));
    line.AddVertex(PlanPoint(b));
    // Kept as drawn, before any extension, for IsCutOnOneOutlineSegment.
    fLastCutLine = line;
    // A cut of no length splits nothing.
    if (Same(line.GetVertexPoint(0), line.GetVertexPoint(1)) || !Finite(line.GetVertexPoint(0)) ||
        !Finite(line.GetVertexPoint(1)))
        return VWPolyLine();
    std::vector<WorldPt> crossings;
    ExtendCutToOutline(polygon, line, crossings);
    if (crossings.size() >= 2) {
        line.Clear();
        line.AddVertex(crossings[0]);
        line.AddVertex(crossings[1]);
    }
    // Both ends get the start's z, so the stored cut is level.
    StoreCutEnds(cut, a.z, line, polygon);
    return line;
}

void WorktopPieces::ExtendCutToOutline(const VWPolyLine& polygon, const VWPolyLine& line,
                                       std::vector<WorldPt>& crossings)
{
    const VWPolyLine closed = ClosedCopy(polygon);
    // Each try starts from the drawn line and lengthens it by the current total, so the steps do
    // not add up on the line itself.
    auto cross = [&] {
        crossings.clear();
        VWPolyLine longer(line);
        longer.ExtendEnds(fCutExtension);
        closed.IntersectLine(longer.GetVertexPoint(0), longer.GetVertexPoint(1), crossings);
    };
    const WorldPt a = line.GetVertexPoint(0), b = line.GetVertexPoint(1);
    const WorldPt drawnMiddle((a.x + b.x) / 2, (a.y + b.y) / 2);
    // A middle on the outline does not count as inside: a cut along an edge has no run through the
    // worktop to look for.
    const bool drawnInside = Inside(polygon, drawnMiddle) && !OnBoundary(polygon, drawnMiddle);
    auto usable = [&] {
        // Decides whether the crossings give a valid cut and, for a cut drawn inside, reduces them
        // to the two ends of its run.
        if (crossings.size() < 2)
            return false;
        if (!drawnInside)
            return !Same(crossings[0], crossings[1]) && OnBoundary(polygon, crossings[0]) &&
                   OnBoundary(polygon, crossings[1]);
        // A cut drawn across the worktop is the run of its line through the worktop that holds the drawn
        // cut, between the crossings either side of it: a line that also runs along an edge of the outline
        // (the back stepping at the joint of two bases of different depths) or crosses it again elsewhere
        // has more crossings than the two ends.
        const WorldPt d = Unit(b - a);
        // Signed distance from the cut's start. With crossings at -1, 5 and 9 and the middle at 3,
        // the nearest before is -1 and the nearest after is 5; the one at 9 is dropped.
        auto along = [&](const WorldPt& p) { return (p.x - a.x) * d.x + (p.y - a.y) * d.y; };
        const double middle = along(drawnMiddle);
        int before = -1, after = -1;
        for (int i = 0; i < int(crossings.size()); ++i) {
            const double t = along(crossings[size_t(i)]);
            if (t <= middle && (before == -1 || t > along(crossings[size_t(before)])))
                before = i;
            if (t >= middle && (after == -1 || t < along(crossings[size_t(after)])))
                after = i;
        }
        // A missing side means that the line is still too short. The same crossing on both sides
        // means that it lies on the middle itself.
        if (before == -1 || after == -1 || before == after)
            return false;
        // Keeps the two in the order in which the intersection listed them.
        const WorldPt p = crossings[size_t(std::min(before, after))], q = crossings[size_t(std::max(before, after))];
        const WorldPt runMiddle((p.x + q.x) / 2, (p.y + q.y) / 2);
        if (Same(p, q) || !OnBoundary(polygon, p) || !OnBoundary(polygon, q) || !Inside(polygon, runMiddle) ||
            OnBoundary(polygon, runMiddle))
            return false;
        crossings = {p, q};
        return true;
    };
    cross();
    while (!usable()) {
        // Lengthens the line until it reaches the outline on both sides. Past the limit the
        // crossings are emptied, which tells BuildCutLine to keep the drawn line.
        fCutExtension += kExtensionStep;
        if (fCutExtension > kExtensionLimit) {
            crossings.clear();
            break;
        }
        cross();
    }
    // Reset so that the next cut begins with its drawn length.
    fCutExtension = 0;
}

void WorktopPieces::StoreCutEnds(WorktopSawCut& cut, double z, const VWPolyLine& line, const VWPolyLine& polygon) const
{
    int16_t states[2] = {cut.startState, cut.endState};
    int16_t vertices[2] = {cut.startVertex, cut.endVertex};
    uint8_t placed = cut.placed;
    // A cut that is already placed keeps its stored ends unless the object is being regenerated;
    // its states are still brought up to date below.
    const bool own = line.GetVertexCount() < 2 || (placed && !fRegenerate);
    WorldPt ends[2];
    if (own) {
        ends[0] = PlanPoint(cut.start);
        ends[1] = PlanPoint(cut.end);
    } else {
        ends[0] = line.GetVertexPoint(0);
        ends[1] = line.GetVertexPoint(1);
    }
    for (int k = 0; k < 2; ++k) {
        // The vertex test comes first, because a vertex also lies on the boundary. The index
        // belongs to this polygon's ring, and an end that is on neither keeps its earlier state.
        const int16_t vertex = VertexIndex(polygon, ends[k]);
        if (vertex != -1) {
            states[k] = WorktopSawCut::kAtVertex;
            vertices[k] = vertex;
        } else if (OnBoundary(polygon, ends[k])) {
            states[k] = WorktopSawCut::kOnEdge;
        }
    }
    if (!own) {
        // Puts the end at a vertex first, with its state and index. SplitPiece notices the
        // exchange and turns its line to match.
        if (states[0] == WorktopSawCut::kOnEdge && states[1] == WorktopSawCut::kAtVertex) {
            std::swap(ends[0], ends[1]);
            std::swap(states[0], states[1]);
            std::swap(vertices[0], vertices[1]);
        }
        // Placed needs both ends on the outline; one alone is not enough.
        if (states[0] != WorktopSawCut::kNotPlaced && states[1] != WorktopSawCut::kNotPlaced)
            placed = 1;
    }
    cut.start = WorldPt3(ends[0].x, ends[0].y, z);
    cut.end = WorldPt3(ends[1].x, ends[1].y, z);
    cut.unresolved = 0;
    cut.startState = states[0];
    cut.endState = states[1];
    cut.startVertex = vertices[0];
    cut.endVertex = vertices[1];
    cut.placed = placed;
}

void WorktopPieces::CutAtCorner(const VWPolyLine& q, VWPolyLineList& pieces, const VWPolyLine& line, int c, int o)
{
    // Replaces the straight split at corner C with a joint that has a rounded bend. Each early
    // return leaves the two pieces as they were split, so the straight cut is the fallback
    // throughout.
    if (pieces.size() != 2)
        return;
    const WorldPt C = line.GetVertexPoint(int16_t(c)), O = line.GetVertexPoint(int16_t(o));
    const int16_t k = VertexIndex(q, C), n = q.GetVertexCount();
    // Without the corner's vertex there is no corner to joint: the straight split stands.
    if (k == -1 || n < 3)
        return;
    // The joint shape carries the front edge round an inner corner; a corner off the front edge (the back
    // stepping where bases of different depths meet) is sawn straight.
    if (const VWPolyLine3D* front = fEdges ? fEdges->GetFrontEdge() : nullptr; front && front->GetVertexCount() >= 2) {
        bool onFront = false;
        for (int16_t i = 0; i + 1 < front->GetVertexCount() && !onFront; ++i)
            onFront = OnSegmentWithin(C, PlanPoint(front->GetVertexPoint(i)), PlanPoint(front->GetVertexPoint(int16_t(i + 1))),
                                      kArcPoint);
        if (!onFront)
            return;
    }
    // s points from the opposite end O to the corner, dPrev and dNext from the corner along its
    // sides, and m halves the angle between them. If the sides lie in one line, m has no length
    // and there is no corner.
    WorldPt s = Unit(C - O);
    const double a1 = Degrees(C - O), a2 = Degrees(O - C);
    WorldPt dPrev = Unit(q.GetVertexPoint(int16_t((k + n - 1) % n)) - C);
    WorldPt dNext = Unit(q.GetVertexPoint(int16_t((k + 1) % n)) - C);
    WorldPt m = Unit(WorldPt((dPrev.x + dNext.x) / 2, (dPrev.y + dNext.y) / 2));
    if (IsZero(s) || IsZero(dPrev) || IsZero(dNext) || IsZero(m))
        return;
    const double am = Degrees(m);
    // Compares across the jump at 180 degrees: 179 and -179 differ by 358, which counts as 2.
    auto sameAngle = [](double x, double y) {
        double d = std::fmod(std::fabs(x - y), 360.0);
        return std::min(d, 360.0 - d) < kAngleTolerance;
    };
    // A cut along the bisector is a mitre already.
    if (sameAngle(am, a1) || sameAngle(am, a2))
        return;

    // A direction is judged by one point at this distance from the corner; it must lie inside the
    // piece.
    const double reach = LargestSideOffset() + 5;
    auto passes = [&](const WorldPt& d) { return Inside(q, Along(C, d, reach)); };
    auto negate = [](WorldPt& v) { v = WorldPt(-v.x, -v.y); };
    // At an inner corner the bisector between the sides points out of the piece. All three
    // directions are then turned so that they point inwards.
    if (!passes(m)) {
        negate(m);
        negate(dPrev);
        negate(dNext);
    }
    const WorldPt minusS(-s.x, -s.y);
    // s is kept only if it alone leads inside. If both directions do, it is turned towards O, the
    // way the cut runs.
    if (!passes(s) || passes(minusS))
        negate(s);
    const double band = fProfileBand;
    // The profile-band corner: both sides moved by the band towards the inside of the corner.
    auto bandCorner = [&](const WorldPt& u, const WorldPt& v, WorldPt& w) {
        auto shifted = [&](const WorldPt& along, const WorldPt& towards, WorldPt& p0, WorldPt& p1) {
            WorldPt side = PerpendicularCounterClockwise(along);
            if (side.x * towards.x + side.y * towards.y < 0)
                negate(side);
            // Two points fix each moved line, and CrossLines treats it as endless. With C at (0,
            // 0), sides along x and y and a band of 10, the lines are y = 10 and x = 10, and W is
            // (10, 10).
            p0 = Along(Along(C, along, -2 * band), side, band);
            p1 = Along(Along(C, along, 4 * band), side, band);
        };
        WorldPt u0, u1, v0, v1;
        shifted(u, v, u0, u1);
        shifted(v, u, v0, v1);
        return CrossLines(u0, u1, v0, v1, w);
    };
    WorldPt W;
    if (!bandCorner(dPrev, dNext, W))
        return;
    // W has to lie in the piece; if it does not, the opposite quadrant of the corner is tried
    // once.
    if (!Inside(q, W)) {
        negate(dPrev);
        negate(dNext);
        if (!bandCorner(dPrev, dNext, W))
            return;
    }
    const double as = Degrees(s), amNow = Degrees(m);
    // Tells on which side of the bisector the cut lies. The sign of the shift follows, so the
    // joint is mirrored for a cut on the other side.
    const bool side = amNow < as || amNow - 180 > as;
    const double shift = side ? -kJointRadius : kJointRadius;
    // B is W moved twice by the joint radius, once across the bisector and once across the cut.
    // The straight part of the joint starts here.
    const WorldPt B = Along(Along(W, PerpendicularClockwise(m), shift), PerpendicularCounterClockwise(s), shift);
    const WorldPt u(std::cos(a1 * M_PI / 180), std::sin(a1 * M_PI / 180));
    // u points from O to C, so the negative length runs from B parallel to the cut towards O. The
    // factor takes it 10 percent past the distance: 1000 between B and O gives 1100.
    const WorldPt Cpt = Along(B, u, -1.1 * PointDistance(B, O));
    WorldPt D;
    // D lies where the line through the corner and W meets the straight part. It is the arc vertex
    // that rounds this bend; parallel lines give no joint.
    if (!CrossLines(B, Cpt, C, W, D))
        return;

    VWPolyLine shape;
    WorldPt nearPt = line.GetVertexPoint(0), farPt = line.GetVertexPoint(1);
    if (PointDistance(nearPt, C) > PointDistance(farPt, C) + kOnEdge)
        std::swap(nearPt, farPt);
    const bool profiled = HasProfile();
    if (profiled)
        shape.AddVertex(nearPt);
    shape.AddVertex(C);
    shape.AddVertex(W);
    shape.AppendVertex(D, VertexType::kArc, kJointRadius);
    shape.AddVertex(B);
    shape.AddVertex(Cpt);
    shape.AddVertex(O);
    shape.AddVertex(C);
    if (profiled) {
        // Takes off the closing C and then O, so that the shape closes through the two ends of the
        // cut line instead. Points repeated by this are removed by Ring in ApplyJointShape.
        shape.RemoveLastVertex();
        shape.RemoveLastVertex();
        shape.AddVertex(farPt);
        shape.AddVertex(nearPt);
    }
    for (int16_t i = 0; i < shape.GetVertexCount(); ++i)
        if (!Finite(shape.GetVertexPoint(i)))
            return;
    // Stored only after all points have proved finite; ApplyJointShape reads it from the member.
    fJointShape = shape;
    ApplyJointShape(pieces, D);
}

void WorktopPieces::ApplyJointShape(VWPolyLineList& pieces, const WorldPt& d) const
{
    const VWPolyLine shape = Ring(fJointShape);
    auto countInside = [&](const VWPolyLine& piece) {
        int count = 0;
        for (int16_t i = 0; i < shape.GetVertexCount(); ++i)
            count += Inside(piece, shape.GetVertexPoint(i)) ? 1 : 0;
        return count;
    };
    // The piece with more of the shape's corners inside it is taken as the one that holds it. On a
    // tie that is the first piece.
    const bool firstHasFewer = countInside(*pieces[0]) < countInside(*pieces[1]);
    VWPolyLine replaced[2];
    for (int i = 0; i < 2; ++i) {
        const VWPolyLine& piece = *pieces[size_t(i)];
        // The piece that holds the shape gives it up; the other takes it.
        const bool holds = (i == 0) != firstHasFewer;
        // The same shape is taken from one piece and added to the other, so the two still meet
        // along the joint. Only the largest outline of each result is kept.
        VWPolyLine result = holds ? Largest(Clip(piece, shape, PolygonClip::kDifference))
                                  : Unite(piece, shape);
        // Both results are built before either piece is replaced, so a failure here leaves the
        // pair as it was.
        if (result.GetVertexCount() < 3)
            return;
        // Sets the arcs again by position: the new one at d with the joint radius, and those the
        // piece had before with their own radius.
        for (int16_t v = 0; v < result.GetVertexCount(); ++v) {
            const WorldPt p = result.GetVertexPoint(v);
            if (Same(p, d, kArcPoint))
                result.SetVertex(v, p, kJointRadius, VertexType::kArc);
            for (int16_t a = 0; a < piece.GetVertexCount(); ++a)
                if (piece.GetVertexType(a) == VertexType::kArc && Same(p, piece.GetVertexPoint(a), kArcPoint))
                    result.SetVertex(v, p, piece.GetVertexRadius(a), VertexType::kArc);
        }
        replaced[i] = result;
    }
    *pieces[0] = replaced[0];
    *pieces[1] = replaced[1];
}

void WorktopPieces::ClipPiecesToOutline(VWPolyLineList& pieces) const
{
    // Without a saw record or a level outline the pieces stay as the cuts left them.
    if (!HasSawRecord() || !fEdges || !fEdges->GetOutline() || !fEdges->GetOutline()->IsHorizontal())
        return;
    const VWPolyLine outline = Ring(VWPolyLine(*fEdges->GetOutline()));
    std::vector<WorldPt> arcPoints;
    double arcRadius = 0;
    VWPolyLineList candidates;
    // True when a candidate equals the new part or lies within it; such a part would repeat area
    // that is already listed.
    auto present = [&](const VWPolyLine& p) {
        for (const auto& c : candidates)
            if (EqualsInOrder(*c, p) || IsWithin(*c, p))
                return true;
        return false;
    };
    for (const auto& piece : pieces) {
        // Arc vertices are remembered before clipping and marked again afterwards by position. One
        // radius serves for all of them, the last one met, so the arcs are expected to share it.
        for (int16_t i = 0; i < piece->GetVertexCount(); ++i)
            if (piece->GetVertexType(i) == VertexType::kArc) {
                arcPoints.push_back(piece->GetVertexPoint(i));
                arcRadius = piece->GetVertexRadius(i);
            }
        // The check for repeated parts applies from three pieces on; with one or two pieces every
        // part is taken.
        for (auto& part : Clip(outline, *piece, PolygonClip::kIntersection))
            if (pieces.size() < 3 || !present(*part))
                candidates.push_back(std::move(part));
    }
    pieces.clear();
    for (size_t i = 0; i < candidates.size(); ++i) {
        // A candidate that contains another is left out in favour of the smaller one.
        bool holdsAnother = false;
        for (size_t j = 0; j < candidates.size() && !holdsAnother; ++j)
            holdsAnother = j != i && IsWithin(*candidates[j], *candidates[i]);
        if (holdsAnother)
            continue;
        VWPolyLine piece = *candidates[i];
        for (int16_t v = 0; v < piece.GetVertexCount(); ++v)
            for (const WorldPt& a : arcPoints)
                if (Same(piece.GetVertexPoint(v), a, kArcPoint))
                    piece.SetVertex(v, piece.GetVertexPoint(v), arcRadius, VertexType::kArc);
        pieces.push_back(std::make_unique<VWPolyLine>(piece));
    }
}

void WorktopPieces::BuildPiecePrisms(const VWPolyLineList& pieces)
{
    double thickness = 0;
    GetWorktopThickness(fObject, thickness);
    for (const auto& piece : pieces) {
        VWObjectHandle prism(piece->CreateHostObject(true));
        if (!prism.IsSet())
            continue;
        // The prism reaches beyond both faces: with thickness 40 it is 80 high and lowered by 20,
        // so it spans -20 to 60. A board from 0 to 40 is then cut without faces that coincide.
        prism.Extrude(2 * thickness);
        prism.Move3D(0, 0, -thickness / 2);
        fPiecePrisms.push_back(prism);
    }
}

void WorktopPieces::SplitSolid(VWObjectHandle solid, std::vector<VWObjectHandle>& out) const
{
    if (!solid.IsSet())
        return;
    // Piece i is a copy of the solid with every other piece's prism applied to it, so what remains
    // is the part over prism i. Three prisms mean three copies with two operations each.
    for (size_t i = 0; i < fPiecePrisms.size(); ++i) {
        VWObjectHandle piece = solid.Duplicate();
        piece.AddToContainer(fObject);
        for (size_t j = 0; j < fPiecePrisms.size(); ++j) {
            if (j == i || !piece.IsSet())
                continue;
            VWObjectHandle other = fPiecePrisms[j].Duplicate();
            other.AddToContainer(fObject);
            // A result other than 0 means that the operation did not take the prism, so the copy
            // is deleted here.
            if (piece.ApplySolidOperation(other) != 0)
                other.Delete(false);
        }
        if (piece.IsSet())
            out.push_back(piece);
    }
    // The original goes once its copies exist, and the caller's handle must not be used after
    // this. Without prisms nothing takes its place, so ComputePieces has to run first.
    solid.Delete(false);
}

void WorktopPieces::SplitWorktopSolids(VWObjectHandle board, VWObjectHandle profile, VWObjectHandle united,
                                       std::vector<VWObjectHandle>& boardPieces,
                                       std::vector<VWObjectHandle>& profilePieces,
                                       std::vector<VWObjectHandle>& unitedPieces)
{
    if (!HasSawRecord())
        return;
    // A united solid replaces board and profile, which are then left untouched.
    if (united.IsSet()) {
        SplitSolid(united, unitedPieces);
    } else {
        SplitSolid(board, boardPieces);
        SplitSolid(profile, profilePieces);
    }
    // The prisms serve one split. Clearing the list keeps the next ComputePieces from adding to
    // handles already deleted.
    for (VWObjectHandle& prism : fPiecePrisms)
        prism.Delete(false);
    fPiecePrisms.clear();
}

bool WorktopPieces::IsCutOnOneOutlineSegment() const
{
    // Judges the line of the latest BuildCutLine as it was drawn, so it has to be asked before
    // another cut is processed.
    if (!fEdges || !fEdges->GetOutline() || fLastCutLine.GetVertexCount() < 2)
        return false;
    const VWPolyLine outline(*fEdges->GetOutline());
    const WorldPt a = fLastCutLine.GetVertexPoint(0), b = fLastCutLine.GetVertexPoint(1);
    // Does not wrap, so the closing edge counts only if the outline repeats its first vertex.
    for (int16_t i = 0; i + 1 < outline.GetVertexCount(); ++i) {
        const WorldPt p = outline.GetVertexPoint(i), q = outline.GetVertexPoint(int16_t(i + 1));
        if (OnSegmentWithin(a, p, q, kOnEdge) && OnSegmentWithin(b, p, q, kOnEdge))
            return true;
    }
    return false;
}

VWPolyLine WorktopPieces::JointArcCorner(const VWPolyLineList& pieces)
{
    return pieces.empty() ? VWPolyLine() : LastArcCorner(*pieces.front());
}

void WorktopPieces::CollectJointArcs(const VWPolyLineList& pieces, VWPolyLineList& out) const
{
    if (!fEdges || pieces.size() < 2)
        return;
    const VWPolyLine3D* front = fEdges->GetFrontEdge();
    for (const auto& piece : pieces) {
        VWPolyLine corner = LastArcCorner(*piece);
        if (corner.IsEmpty())
            continue;
        // The corner is turned unless its first point lies on the front edge, so that the list
        // starts at the front where it can. Without a front edge every corner is turned.
        bool onFront = false;
        for (int16_t i = 0; front && i + 1 < front->GetVertexCount(); ++i)
            onFront = onFront || OnSegmentWithin(corner.GetVertexPoint(0), PlanPoint(front->GetVertexPoint(i)),
                                                 PlanPoint(front->GetVertexPoint(int16_t(i + 1))), kOnEdge);
        if (!onFront)
            corner.Reverse();
        // Both pieces at a joint can carry the same arc corner. The vertices are compared as a
        // set, so the direction does not matter.
        bool known = false;
        for (const auto& o : out)
            known = known || o->HasSameVertexSet(corner);
        if (!known)
            out.push_back(std::make_unique<VWPolyLine>(corner));
    }
}

VWPolyLine WorktopPieces::JointQuad(const VWPolyLine& piece)
{
    VWPolyLine quad;
    const int16_t n = piece.GetVertexCount();
    int16_t k = -1;
    for (int16_t i = 0; i < n && k == -1; ++i)
        if (piece.GetVertexType(i) == VertexType::kArc)
            k = i;
    // Two vertices on either side of the arc are needed to define the lines below.
    if (k == -1 || n < 4)
        return quad;
    // The double remainder allows negative steps: k = 0 and d = -1 in a ring of 6 give 5.
    auto at = [&](int d) { return piece.GetVertexPoint(int16_t(((k + d) % n + n) % n)); };
    const WorldPt s = at(-1), p2 = at(-2), p3 = at(1), p4 = at(2);
    // With s (0, 0), p2 (-10, 0), p3 (5, -5) and p4 (15, -5), m is (0, -5) and u is (5, 0). The
    // quad is a rectangle when the edges on both sides of the arc run parallel; otherwise it is
    // skewed at m and p3, which callers test.
    const WorldPt g = PerpendicularClockwise(Unit(p2 - s));
    WorldPt m, u;
    if (!CrossLines(p3, p4, Along(s, g, 1000), Along(s, g, -1000), m) || !CrossLines(s, p2, p3, Along(p3, g, 1), u))
        return quad;
    for (const WorldPt& p : {s, m, p3, u})
        quad.AddVertex(p);
    return quad;
}

void WorktopPieces::CollectJointZones(const VWPolyLineList& pieces, VWPolyLineList& out)
{
    for (const auto& piece : pieces) {
        if (IsRectangle(*piece)) {
            out.push_back(std::make_unique<VWPolyLine>(*piece));
            continue;
        }
        const int16_t arcs = CountArcVertices(*piece);
        int16_t unions = 0;
        VWPolyLine base(*piece);
        // At most one union for each arc vertex of the piece. A piece with no overlapping quad
        // adds nothing to the list.
        for (size_t j = 0; j < pieces.size() && unions < arcs; ++j) {
            if (IsRectangle(*pieces[j]))
                continue;
            const VWPolyLine quad = JointQuad(*pieces[j]);
            if (!IsRectangle(quad) || !Overlaps(base, quad))
                continue;
            // The earlier union is taken back and extended, so a piece with two arcs still gives
            // one zone.
            if (unions > 0) {
                base = *out.back();
                out.pop_back();
            }
            out.push_back(std::make_unique<VWPolyLine>(Unite(base, quad)));
            ++unions;
        }
    }
}

void WorktopPieces::JointCornerBox(const VWPolyLineList& pieces, WorldPt (&corners)[4], bool endsWithT)
{
    // Set first, so that an early return leaves corners that match no vertex.
    for (WorldPt& c : corners)
        c = WorldPt(kUnset, kUnset);
    const VWPolyLine joint = JointArcCorner(pieces);
    if (joint.GetVertexCount() != 3)
        return;
    const WorldPt p = joint.GetVertexPoint(1);
    WorldPt a = joint.GetVertexPoint(0), b = joint.GetVertexPoint(2);
    // a is the nearer neighbour of the arc vertex p and b the farther one; the long side from p to
    // b sets the direction of the box.
    if (PointDistance(a, p) > PointDistance(b, p))
        std::swap(a, b);
    const WorldPt d = Unit(b - p), t = PerpendicularClockwise(d);
    WorldPt M, T;
    if (!CrossLines(b, Along(b, t, 1), a, Along(a, d, 1), M))
        return;
    corners[0] = a;
    corners[1] = M;
    corners[2] = b;
    corners[3] = p;
    // T is the foot of a on the long side. With p (0, 0), b (10, 0) and a (3, 4), M is (10, 4) and
    // T is (3, 0), which makes a true rectangle in place of the slanted edge from p to a.
    if (endsWithT && CrossLines(a, Along(a, t, 1), p, Along(p, d, 1), T))
        corners[3] = T;
}

void WorktopPieces::CombineJointZones(const VWPolyLineList& pieces, VWPolyLineList& out)
{
    WorldPt box[4], withT[4];
    JointCornerBox(pieces, box);
    JointCornerBox(pieces, withT, true);
    for (const auto& piece : pieces) {
        const VWPolyLine ring = Ring(*piece);
        // The piece is the box itself when it has four corners and all four box corners are among
        // them. It is then replaced by the box that ends with T.
        bool isBox = ring.GetVertexCount() == 4;
        for (const WorldPt& c : box)
            isBox = isBox && VertexIndex(ring, c) != -1;
        if (isBox) {
            VWPolyLine b;
            for (const WorldPt& c : withT)
                b.AddVertex(c);
            out.push_back(std::make_unique<VWPolyLine>(b));
            continue;
        }
        const VWPolyLine quad = JointQuad(*piece);
        // Any other piece is joined with its own quad, or kept as it is when it has none, so each
        // piece gives one entry.
        out.push_back(std::make_unique<VWPolyLine>(quad.GetVertexCount() >= 3 ? Unite(*piece, quad) : *piece));
    }
}

VWPolyLine WorktopPieces::FirstRectangularJointQuad(const VWPolyLineList& pieces)
{
    for (const auto& piece : pieces) {
        const VWPolyLine quad = JointQuad(*piece);
        // Quads that are empty, skewed or turned against the axes are passed over.
        if (IsAxisRectangle(quad))
            return quad;
    }
    return VWPolyLine();
}

void WorktopPieces::ShiftCuts(const WorldPt& offset, WorktopSawCuts& cuts)
{
    // Subtracts the offset: with offset (10, 0) an x of 25 becomes 15. Heights, states and vertex
    // numbers stay as they are.
    for (WorktopSawCut& cut : cuts) {
        cut.start = WorldPt3(cut.start.x - offset.x, cut.start.y - offset.y, cut.start.z);
        cut.end = WorldPt3(cut.end.x - offset.x, cut.end.y - offset.y, cut.end.z);
    }
}
