// The connectors along a worktop's saw cuts, and the cuts a new cut or an edited outline drops.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/text/MillimetreText.h"
#include "core/text/PlaneGeometry.h"
#include "database/tables/CountertopInsertables.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/records/PositionsTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopQueries.h"

namespace {

// How near both ends of a cut must lie to the two ends of a joint arc for that arc to be taken as
// the cut's own.
constexpr double kArcEndReach = 40;
constexpr double kSharedEnd = 0.0001;
constexpr double kMeetingReach = 10;
// Parallel cuts need the connector's width plus this margin between their ends; a cut without a
// connector entry uses the fixed 50 below instead.
constexpr double kClearanceMargin = 10;
constexpr double kClearanceWithoutConnector = 50;
constexpr double kOnEdge = 1e-7;

WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }
WorldPt Unit(const WorldPt& v) { return NormalizedPoint(v); }

// The cut's number from its name "0", "1", ...; -1 for another name.
int16_t CutNumber(const WorktopSawCut& cut)
{
    // At most five digits pass, so the value stays within 99999 and std::stoi cannot throw;
    // "40000" gets through that test and is then turned into -1 by the int16_t check.
    const std::string_view text = cut.name.view();
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int value = std::stoi(std::string(text));
    return value <= INT16_MAX ? int16_t(value) : int16_t(-1);
}

// Cuts keep the names "0", "1", ... in order; connectors follow their cut by the same old-to-new map,
// applied once per entry. Connectors of a cut that is gone are dropped.
void Renumber(WorktopSawCuts& cuts, WorktopAccessoryEntries& entries, bool renameLast)
{
    // The whole map is built before an entry is touched, so a number that was just given out is
    // not mapped again. Cuts named "0", "2", "3" give 0 to 0, 2 to 1 and 3 to 2, and a connector
    // of cut 1 finds no match. With renameLast false the last cut still gets its new name, but its
    // old one stays out of the map.
    std::map<int16_t, int16_t> newNumber;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const int16_t old = CutNumber(cuts[i]);
        if (old >= 0 && (renameLast || i + 1 < cuts.size()))
            newNumber[old] = int16_t(i);
        cuts[i].name = TXString::FromInt(int32_t(i));
    }
    WorktopAccessoryEntries kept;
    for (WorktopAccessoryEntry& e : entries) {
        // A negative number marks an entry that belongs to no cut; it is kept unchanged.
        const int16_t number = e.GetConnectorNumber();
        if (number < 0) {
            kept.push_back(e);
            continue;
        }
        const auto it = newNumber.find(number);
        if (it == newNumber.end())
            continue;
        e.SetName(ConnectorEntryName(it->second));
        kept.push_back(e);
    }
    entries = kept;
}

// Treats both pairs as endless lines: the result is true, and the point is usable, even where the
// crossing lies beyond the segments. withinBoth tells whether it lies on both of them.
bool LineCrossings(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1, WorldPt& at,
                   bool& parallel, bool& withinBoth)
{
    const LineIntersection x = IntersectSegments2D(a0, a1, b0, b1);
    parallel = x.parallel;
    withinBoth = !x.parallel && x.onFirst && x.onSecond;
    at = x.point;
    return !x.parallel;
}

}  // namespace

// Returns the smallest sine between the cut and the outline edges its end lies on, or 1 when it
// lies on none. Dividing a distance square to the edge by it gives the distance along the cut: at
// 45 degrees the sine is 0.707, so 50 becomes about 70.7. The direction must have unit length, and
// at a corner the flatter of the two edges decides.
double WorktopPieces::SquareToTheEdges(const WorldPt& end, const WorldPt& along) const
{
    const VWPolyLine3D* outline = fEdges ? fEdges->GetOutline() : nullptr;
    double sine = 1;
    const int16_t n = outline ? outline->GetVertexCount() : 0;
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = Plan(outline->GetVertexPoint(i)), b = Plan(outline->GetVertexPoint(int16_t((i + 1) % n)));
        // An edge of no length has no direction to measure against, so repeated vertices are
        // skipped.
        if (PointsEqualWithin(a, b, kOnEdge) || !OnSegmentWithin(end, a, b, kOnEdge))
            continue;
        const WorldPt edge = Unit(b - a);
        sine = std::min(sine, std::fabs(along.x * edge.y - along.y * edge.x));
    }
    // A joint along an edge has no distance across it.
    return sine > kOnEdge ? sine : 1;
}

// The first entry with this number speaks for all connectors of the cut; without one the settings
// keep their defaults.
WorktopPieces::ConnectorSettings WorktopPieces::FindConnectorSettings(int16_t number,
                                                                      const WorktopAccessoryEntries& entries)
{
    ConnectorSettings settings;
    for (const WorktopAccessoryEntry& e : entries)
        if (e.GetConnectorNumber() == number) {
            settings.articleId = e.GetArticle();
            settings.distances = e.GetChoiceText();
            settings.quantity = e.GetChoiceNumber();
            break;
        }
    return settings;
}

void WorktopPieces::PlaceJointConnectors(WorktopSawCuts& cuts, WorktopAccessoryEntries& entries)
{
    for (size_t i = 0; i < cuts.size(); ++i) {
        const int16_t number = CutNumber(cuts[i]) >= 0 ? CutNumber(cuts[i]) : int16_t(i);
        // The settings live in the very entries that the next call removes, so they must be read
        // first. The new connectors are then laid out from them and appended under the same
        // number.
        const ConnectorSettings settings = FindConnectorSettings(number, entries);
        LWWorktopConnectorsList::RemoveConnectorsNumbered(entries, number);
        PlaceConnectorsOnCut(cuts, cuts[i], number, settings, entries);
    }
}

// Moves a cut onto the straight run of the rounded joint that replaces it, so that connectors sit
// on the real joint. The cut keeps its length and heights; if no arc matches, all three arguments
// stay as they were.
void WorktopPieces::AlignCutToJointArc(WorldPt3& start, WorldPt3& end, WorldPt& direction,
                                       const VWPolyLineList& pieces) const
{
    VWPolyLineList arcs;
    CollectJointArcs(pieces, arcs);
    if (arcs.empty())
        return;
    const double length = std::hypot(start.x - end.x, start.y - end.y);
    auto tryArc = [&](const VWPolyLine& arc) {
        // After the reversal vertex 0 is the arc's last point, and the segment from vertex 0 to
        // vertex 1 is the straight run whose direction is used below.
        VWPolyLine reversed(arc);
        reversed.Reverse();
        const WorldPt a0 = reversed.GetVertexPoint(0);
        const WorldPt a1 = reversed.GetVertexPoint(int16_t(reversed.GetVertexCount() - 1));
        const WorldPt s = Plan(start), e = Plan(end);
        // The cut may have been drawn either way round, so both pairings of the ends are tested.
        const bool matches = (PointDistance(s, a1) < kArcEndReach && PointDistance(e, a0) < kArcEndReach) ||
                             (PointDistance(s, a0) < kArcEndReach && PointDistance(e, a1) < kArcEndReach);
        if (!matches)
            return false;
        // Along the joint's straight run, from its far end through the arc point: the run lies beside the
        // drawn cut, and a line on to the corner would cross it.
        const WorldPt u = Unit(reversed.GetVertexPoint(1) - a0);
        end = WorldPt3(a0.x, a0.y, end.z);
        start = WorldPt3(end.x + length * u.x, end.y + length * u.y, start.z);
        direction = u;
        return true;
    };
    // The last arc has precedence; the second and the first get their turn only when it does not
    // match.
    if (!tryArc(*arcs.back())) {
        if (arcs.size() > 1)
            tryArc(*arcs[1]);
        tryArc(*arcs[0]);
    }
}

// Turns the distances text into points along the cut and appends one entry per point to out. The
// cut itself is not changed: alignment works on local copies of its ends.
void WorktopPieces::PlaceConnectorsOnCut(const WorktopSawCuts& cuts, const WorktopSawCut& cut, int16_t number,
                                         const ConnectorSettings& settings, WorktopAccessoryEntries& out)
{
    WorldPt3 start = cut.start, end = cut.end;
    const double length = std::hypot(start.x - end.x, start.y - end.y);
    // A cut of no length, or no distances text, takes no connector.
    if (length <= kOnEdge || settings.distances.IsEmpty())
        return;
    WorldPt direction = Unit(Plan(start) - Plan(end));
    {
        // The pieces are split here only to find their joint arcs. SplitByCuts gets a copy, so the
        // caller's cuts stay untouched.
        VWPolyLineList scratch;
        WorktopSawCuts copy = cuts;
        SplitByCuts(scratch, copy);
        AlignCutToJointArc(start, end, direction, scratch);
    }
    const std::string text = settings.distances.bytes();
    // The end distances are the connectors' distances from the edges the joint meets, taken square to
    // them: along a slanted joint (a mitre) they grow, or the pockets beside the joint would break out.
    const WorldPt along = Unit(Plan(end) - Plan(start));
    // The first number of the text belongs to the start and the last one to the end. A text with a
    // single number, such as "50", has no blank and serves for both ends.
    const double first = MillimetreTextToDocumentUnits(TXString(text.substr(0, text.find(' ')))) /
                         SquareToTheEdges(Plan(start), along);
    const size_t blank = text.find_last_of(' ');
    const double last = MillimetreTextToDocumentUnits(TXString(blank == std::string::npos ? text : text.substr(blank))) /
                        SquareToTheEdges(Plan(end), along);
    // A last distance that is zero or negative is added to the length: -50 on a cut of 600 gives
    // 550.
    const double far = last > 0 ? last : length + last;
    std::vector<double> positions;
    if (!LayoutPositionsAlongLength(positions, settings.distances, length, first, far, settings.quantity))
        return;
    // This points from the end to the start, so subtracting a positive multiple walks from the
    // start into the cut: position 0 with a first distance of 50 lies 50 from the start.
    const WorldPt u = Unit(Plan(start) - Plan(end));
    // The joint direction turned by 90 degrees counterclockwise; it sets the connector's rotation,
    // so connectors lie across the joint.
    const WorldPt across(-direction.y, direction.x);
    WorktopAccessoryEntries existing;
    // Read once for all positions; these stored entries serve only to find the accessory origin,
    // while new ones go to out.
    LWWorktopConnectorsList(fObject).ReadAll(existing);
    for (double x : positions) {
        const double t = x + (x < 0 ? far : first);
        WorldPt3 point(start.x - t * u.x, start.y - t * u.y, start.z);
        if (t < 0)
            point = WorldPt3(end.x + t * u.x, end.y + t * u.y, end.z);
        AddJointConnector(point, across, number, settings.articleId, settings.distances, settings.quantity, existing,
                          out);
    }
}

// Expects the point and direction in the worktop's own coordinates and derives the drawn position
// and angle from the worktop's matrix and rotation.
void WorktopPieces::AddJointConnector(const WorldPt3& point, const WorldPt& direction, int16_t number,
                                      const TXString& articleId, const TXString& distances, int16_t quantity,
                                      const WorktopAccessoryEntries& existing, WorktopAccessoryEntries& out) const
{
    WorktopAccessoryEntry e;
    e.SetName(ConnectorEntryName(number));
    e.SetArticle(articleId);
    e.SetSymbol(articleId + "-S");
    CountertopConnectors table;
    if (!articleId.IsEmpty() && table.FindById(articleId))
        e.SetDescription(table.GetDescription());
    e.SetChoiceText(distances);
    e.SetChoiceNumber(quantity);
    const VWObjectHandle symbol(articleId.IsEmpty() ? nullptr : Host().Document().GetNamedObject(articleId));
    // Without a symbol of that name, or with one whose bounds are empty, the entry keeps its
    // default size.
    if (symbol.IsSet()) {
        const WorldCube box = symbol.Get3DBounds();
        if (!box.IsEmpty()) {
            e.SetWidth(box.maxX - box.minX);
            e.SetLength(box.maxY - box.minY);
            e.SetHeight(box.maxZ - box.minZ);
        }
    }
    // The worktop's own turn is added in degrees: a direction of (0, 1) on a worktop turned by 30
    // gives 120. The second angle keeps the worktop's turn alone.
    const double turn = GetObjectRotationAngle(fObject);
    e.rotation = turn + std::atan2(direction.y, direction.x) * 180.0 / M_PI;
    e.secondAngle = turn;
    e.localPoint = point;
    // Only x and y are taken from the transformed point; the height stays the one given in the
    // worktop's coordinates.
    const WorldPt3 drawn = fObject.GetMatrix().TransformPoint(point);
    e.lastReference = e.lastPlacement = WorldPt3(drawn.x, drawn.y, point.z);
    const WorldPt3 origin = GetAccessoryOrigin(fObject, existing);
    // Unlike the last positions above, which are absolute, these are measured from the accessory
    // origin.
    e.reference = e.placement = WorldPt3(drawn.x - origin.x, drawn.y - origin.y, point.z);
    e.ComputeFootprint();
    out.push_back(e);
}

// Expects the new cut at the back of the list; it is always kept, and each older cut is tested
// against it. True means that cuts were dropped and the stored connectors rewritten; on false
// neither the cuts nor the records have changed.
bool WorktopPieces::RemoveDependentCuts(WorktopSawCuts& cuts)
{
    if (cuts.size() < 2)
        return false;
    LWWorktopConnectorsList list(fObject);
    WorktopAccessoryEntries connectors;
    list.ReadAll(connectors);
    const WorktopSawCut& fresh = cuts.back();
    const WorldPt m = Plan(fresh.start), t = Plan(fresh.end);
    const VWPolyLine3D* outline3 = fEdges ? fEdges->GetOutline() : nullptr;
    const VWPolyLine outline = outline3 ? VWPolyLine(*outline3) : VWPolyLine();
    WorktopSawCuts kept;
    bool dropped = false;
    for (size_t j = 0; j < cuts.size(); ++j) {
        const WorktopSawCut& cut = cuts[j];
        if (j + 1 == cuts.size()) {
            kept.push_back(cut);
            continue;
        }
        const WorldPt e = Plan(cut.start), g = Plan(cut.end);
        bool drop = PointDistance(e, m) < kSharedEnd || PointDistance(g, t) < kSharedEnd ||
                    PointDistance(g, m) < kSharedEnd || PointDistance(e, t) < kSharedEnd;
        // Shared ends decide only when no usable outline is known. With one, the result is reset
        // and the position of the two lines decides instead.
        if (fEdges && outline.GetVertexCount() >= 3) {
            drop = false;
            WorldPt d;
            bool parallel = false, withinBoth = false;
            LineCrossings(e, g, m, t, d, parallel, withinBoth);
            if (parallel) {
                // Lines side by side: too close for the cut's connectors.
                const WorktopAccessoryEntry first = [&] {
                    for (const WorktopAccessoryEntry& c : connectors)
                        if (c.GetConnectorNumber() == CutNumber(cut))
                            return c;
                    return WorktopAccessoryEntry();
                }();
                // An empty name means that no connector was found for this cut.
                const double p = first.GetName().IsEmpty() ? kClearanceWithoutConnector
                                                            : first.GetWidth() + kClearanceMargin;
                // Both ends of the older cut must be nearer than p to some end of the new one.
                // With a connector 60 wide p is 70, so a parallel cut of equal length 40 away is
                // dropped and one 80 away stays.
                drop = (p > PointDistance(m, e) || p > PointDistance(t, e)) &&
                       (p > PointDistance(t, g) || p > PointDistance(m, g));
            } else if (outline.ContainsPointOrOnOutline(d)) {
                // A crossing outside the board does not matter. Inside it, the cuts collide when
                // they really cross, or when the crossing is less than 10 from an end of each: 4
                // from one and 6 from the other drops the older cut, 4 and 12 leaves it.
                drop = withinBoth || ((PointDistance(d, e) < kMeetingReach || PointDistance(d, g) < kMeetingReach) &&
                                      (PointDistance(d, m) < kMeetingReach || PointDistance(d, t) < kMeetingReach));
            }
        }
        if (drop)
            dropped = true;
        else
            kept.push_back(cut);
    }
    cuts = kept;
    if (!dropped)
        return false;
    // The connectors were read into memory above, so the stored ones can go before the renumbered
    // set is written. Passing false keeps the new cut from claiming connectors that carry its
    // provisional number.
    list.RemoveAllConnectors();
    Renumber(cuts, connectors, false);
    list.AppendAllNumbered(connectors, -1);
    return true;
}

void WorktopPieces::DropCutsOffOutline(const VWPolyLine& outline, WorktopSawCuts& cuts, WorktopAccessoryEntries& entries)
{
    if (cuts.empty())
        return;
    // A working outline without repeated neighbouring vertices and with its first vertex repeated
    // at the end, so that the closing edge can be crossed too. With fewer than three vertices
    // left, nothing is judged and all cuts stay.
    VWPolyLine closed;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        if (closed.IsEmpty() || !PointsEqualWithin(closed.GetVertexPoint(int16_t(closed.GetVertexCount() - 1)),
                                                    outline.GetVertexPoint(i), kOnEdge))
            closed.AppendVertex(outline.GetVertex(i));
    if (closed.GetVertexCount() < 3)
        return;
    if (!PointsEqualWithin(closed.GetVertexPoint(0), closed.GetVertexPoint(int16_t(closed.GetVertexCount() - 1)), kOnEdge))
        closed.AppendVertex(closed.GetVertex(0));
    WorktopSawCuts kept;
    for (WorktopSawCut cut : cuts) {
        std::vector<WorldPt> crossings;
        if (closed.IntersectLine(Plan(cut.start), Plan(cut.end), crossings)) {
            // The loop stops before the repeated last vertex, so a cut at the first corner gets
            // index 0. Indices count the vertices of the cleaned outline.
            for (int16_t i = 0; i + 1 < closed.GetVertexCount(); ++i) {
                if (PointsEqualWithin(closed.GetVertexPoint(i), Plan(cut.start), kOnEdge)) {
                    cut.startState = WorktopSawCut::kAtVertex;
                    cut.startVertex = i;
                }
                if (PointsEqualWithin(closed.GetVertexPoint(i), Plan(cut.end), kOnEdge)) {
                    cut.endState = WorktopSawCut::kAtVertex;
                    cut.endVertex = i;
                }
            }
            kept.push_back(cut);
        } else {
            LWWorktopConnectorsList::RemoveConnectorsNumbered(entries, CutNumber(cut));
        }
    }
    // Compared before cuts is overwritten. If cut 1 of 0, 1 and 2 goes, cut 2 becomes 1 and its
    // connectors follow; true is passed below because the last cut is an ordinary one here.
    const bool dropped = kept.size() != cuts.size();
    cuts = kept;
    // The records stay without gaps: later cuts and their connectors move down.
    if (dropped)
        Renumber(cuts, entries, true);
}

// Carries a cut along when the corner it is tied to has moved, keeping its length and direction. A
// cut tied at both ends, at neither or marked unresolved stays put, but scratch is emptied in
// every case.
void WorktopPieces::AnchorCutToCorner(WorktopSawCut& cut, const VWPolyLine& outline, VWPolyLineList& scratch)
{
    scratch.clear();
    const bool startAtCorner = cut.startState == WorktopSawCut::kAtVertex;
    const bool endAtCorner = cut.endState == WorktopSawCut::kAtVertex;
    if (cut.unresolved || startAtCorner == endAtCorner)
        return;
    const int16_t vertex = startAtCorner ? cut.startVertex : cut.endVertex;
    if (vertex < 0 || vertex >= outline.GetVertexCount())
        return;
    // References into the cut, so length and direction must be taken before the corner is
    // overwritten. With ends (0, 0) and (600, 0) and the vertex now at (0, 20), the other end
    // becomes (600, 20).
    WorldPt3& corner = startAtCorner ? cut.start : cut.end;
    WorldPt3& other = startAtCorner ? cut.end : cut.start;
    const double length = std::hypot(other.x - corner.x, other.y - corner.y);
    const WorldPt u = Unit(Plan(other) - Plan(corner));
    const WorldPt c = outline.GetVertexPoint(vertex);
    corner = WorldPt3(c.x, c.y, corner.z);
    other = WorldPt3(c.x + length * u.x, c.y + length * u.y, other.z);
}

// Pulls one vertex of the polygon onto the first end of the line that lies on the other outline,
// its closing edge included. There is no limit on how far the vertex moves; on false the polygon
// is unchanged.
bool WorktopPieces::SnapVertexToLineEnd(VWPolyLine& polygon, const VWPolyLine& line, const VWPolyLine& other)
{
    if (line.GetVertexCount() != 2 || polygon.IsEmpty())
        return false;
    for (int16_t k = 0; k < 2; ++k) {
        const WorldPt end = line.GetVertexPoint(k);
        bool onOther = false;
        const int16_t n = other.GetVertexCount();
        for (int16_t i = 0; i < n && !onOther; ++i)
            onOther = OnSegmentWithin(end, other.GetVertexPoint(i), other.GetVertexPoint(int16_t((i + 1) % n)), kOnEdge);
        if (!onOther)
            continue;
        const int16_t nearest = polygon.IndexOfNearestVertex(end);
        if (nearest < 0)
            continue;
        polygon.SetVertexPoint(nearest, end);
        return true;
    }
    return false;
}

// Offsets the piece by the profile reserve, cuts the result along the line and returns the part
// that holds most of the piece's own vertices, so that the reserve does not reach over the joint.
VWPolyLine WorktopPieces::RebuildPieceFromOffset(const VWPolyLine& piece, const VWPolyLine& line) const
{
    if (piece.GetVertexCount() < 3 || line.GetVertexCount() < 2)
        return piece;
    VWPolyLine grown(piece);
    grown.OffsetByHost(fProfileDepthReserve, true);
    VWPolyLine longer(line);
    // The offset outline can lie beyond the line's ends, so the line is lengthened to reach it.
    longer.ExtendEnds(kExtensionStep);
    std::vector<WorldPt> crossings;
    VWPolyLine closed(grown);
    if (!closed.IsClosed() && !closed.IsEmpty())
        closed.AppendVertex(closed.GetVertex(0));
    closed.IntersectLine(longer.GetVertexPoint(0), longer.GetVertexPoint(1), crossings);
    // Without two crossings there is nothing to split, and the offset piece is returned whole.
    if (crossings.size() < 2)
        return grown;
    VWPolyLineList sides;
    grown.SplitAtPoints(sides, crossings[0], crossings[1]);
    const VWPolyLine* best = nullptr;
    int bestInside = -1;
    for (const auto& side : sides) {
        int inside = 0;
        for (int16_t i = 0; i < piece.GetVertexCount(); ++i)
            inside += side->ContainsPointOrOnOutline(piece.GetVertexPoint(i)) ? 1 : 0;
        // Starting from -1 lets even a part holding none of the vertices win over no part; on a
        // tie the earlier one stays.
        if (side->GetVertexCount() >= 3 && inside > bestInside) {
            best = side.get();
            bestInside = inside;
        }
    }
    return best ? *best : grown;
}

void WorktopPieces::RewriteConnectorList() const
{
    LWWorktopConnectorsList list(fObject);
    WorktopAccessoryEntries entries;
    // The qualified name selects the base class's reader explicitly. Reading must come before the
    // removal, since these entries are what is written back.
    list.LWWorktopAccessoryList::ReadAll(entries);
    list.RemoveCount(entries);
    list.WriteAll(entries);
}
