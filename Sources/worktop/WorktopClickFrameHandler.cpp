/*
 * Turns a click near a worktop's edge or corner into a saw line, a far end and a cut angle.
 * LoadFrom copies the tool's data in, BuildFrames lays a strip round each edge segment and a
 * square round each segment's start, and StoreTo copies the results back. A clicked point is
 * looked up in the frames, and the frame's index leads to the side and segment the cut is computed
 * from. Edge frames, corner frames and corner points share this index, which counts front, right,
 * back, left. Sides are held already mapped by the matrix, the outline is not.
 */
#include "worktop/WorktopClickFrameHandler.h"

#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "geometry/VWPolyLine.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTools.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

constexpr double kDegrees = 180.0 / M_PI;

WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }

// Works in plan and drops z. A vector without plan length gives zero instead of a division by
// zero, so Along then returns its base point.
WorldPt3 Unit(const WorldPt3& v)
{
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? WorldPt3(v.x / l, v.y / l, 0) : WorldPt3(0, 0, 0);
}

// The direction is used as given: if it is shorter than 1, the distance covered shrinks with it.
WorldPt3 Along(const WorldPt3& base, const WorldPt3& direction, double length, double z)
{
    return WorldPt3(base.x + length * direction.x, base.y + length * direction.y, z);
}

bool SamePlanPoint(const WorldPt3& a, const WorldPt3& b)
{
    return PointsNearlyEqual(Plan(a), Plan(b), WorktopClickFrameHandler::kTolerance);
}

WorktopPointList ToList(const VWPolyLine3D& line)
{
    WorktopPointList points;
    for (int16_t i = 0; i < line.GetVertexCount(); ++i)
        points.push_back(line.GetVertexPoint(i));
    return points;
}

}  // namespace

// The outline is tested first, so a point on it is decided by onBoundary alone and never by
// counting crossings. Fewer than three points hold nothing.
bool PolygonHoldsPoint(const WorktopPointList& polygon, const WorldPt& point, bool onBoundary)
{
    if (polygon.size() < 3)
        return false;
    VWPolyLine outline;
    for (const WorldPt3& p : polygon)
        outline.AddVertex(Plan(p));
    if (outline.IsPointOnOutline(point))
        return onBoundary;
    return outline.ContainsPointByCrossings(point);
}

void WorktopClickFrameHandler::LoadFrom(const WorktopSawToolData& data)
{
    fWorktop = data.GetWorktop();
    fFront = data.frontSide;
    fBack = data.backSide;
    fLeft = data.leftSide;
    fRight = data.rightSide;
    fOutline = data.outline;
    fEdgeFrames = data.edgeFrames;
    fCornerFrames = data.cornerFrames;
    fCornerPoints = data.cornerPoints;
    fFrontEdges = data.frontEdges;
    fBackEdges = data.backEdges;
    fLeftEdges = data.leftEdges;
    fRightEdges = data.rightEdges;
    fPreview = data.previewObject;
    fSawLineStart = data.sawLineStart;
    fSawLineEnd = data.sawLineEnd;
    fMatrix = data.GetMatrix();
    fCutAngle = data.cutAngle;
    fThickness = data.GetThickness();
}

// Worktop, matrix and thickness are only read from the tool data and do not go back.
void WorktopClickFrameHandler::StoreTo(WorktopSawToolData& data) const
{
    data.frontSide = fFront;
    data.backSide = fBack;
    data.leftSide = fLeft;
    data.rightSide = fRight;
    data.outline = fOutline;
    data.edgeFrames = fEdgeFrames;
    data.cornerFrames = fCornerFrames;
    data.cornerPoints = fCornerPoints;
    data.frontEdges = fFrontEdges;
    data.backEdges = fBackEdges;
    data.leftEdges = fLeftEdges;
    data.rightEdges = fRightEdges;
    // Handler and tool data hold the same preview object. After DeletePreview or PreviewFirstCut
    // this store has to follow, or the data keeps a handle to a deleted object.
    data.previewObject = fPreview;
    data.sawLineStart = fSawLineStart;
    data.sawLineEnd = fSawLineEnd;
    data.cutAngle = fCutAngle;
}

void WorktopClickFrameHandler::DeletePreview()
{
    if (fPreview)
        Host().Document().DeleteObject(fPreview, false);
    // Clearing the handle makes a second call harmless.
    fPreview = nullptr;
}

void WorktopClickFrameHandler::BuildFrames()
{
    // Everything is emptied before the worktop is checked, so without a worktop no frames of an
    // earlier one remain.
    fEdgeFrames.clear();
    fCornerFrames.clear();
    fCornerPoints.clear();
    fFront.clear();
    fBack.clear();
    fLeft.clear();
    fRight.clear();
    fOutline.clear();
    fFrontEdges = fBackEdges = fLeftEdges = fRightEdges = 0;
    if (!fWorktop.IsSet())
        return;
    LWWorktopEdges edges(fWorktop);
    // The edges have to be worked out before their lines are asked for.
    edges.Update();
    if (const VWPolyLine3D* outline = edges.GetOutlineFromLeft())
        fOutline = ToList(*outline);
    // The order of these four calls fixes the shared frame index and must match the table in
    // MapFrameIndex.
    AddSide(edges.GetFrontEdge(), fFront, fFrontEdges);
    AddSide(edges.GetRightEdge(), fRight, fRightEdges);
    AddSide(edges.GetBackEdge(), fBack, fBackEdges);
    AddSide(edges.GetLeftEdge(), fLeft, fLeftEdges);
}

void WorktopClickFrameHandler::AddSide(const VWPolyLine3D* line, WorktopPointList& side, int32_t& count)
{
    side.clear();
    count = 0;
    if (!line || line->GetVertexCount() == 0)
        return;
    VWPolyLine3D mapped(*line);
    // The side is mapped on a copy, so frames and side points are in the same coordinates as the
    // clicked points.
    mapped.Transform(fMatrix);
    side = ToList(mapped);
    // Half the side of a corner square: profile width 20 gives c = 40 and a square of 80. Width 0
    // gives a square without area, which FrameIndex handles separately.
    const double c = 2 * GetWorktopProfileWidth(fWorktop);
    for (size_t i = 0; i + 1 < side.size(); ++i) {
        const WorldPt3& s = side[i];
        const WorldPt3& e = side[i + 1];
        const WorldPt3 u = Unit(e - s);
        const WorldPt3 n(-u.y, u.x, 0);
        const double h = kEdgeFrameHalfWidth;
        // The strip reaches the half width to both sides of the segment, at the height of its
        // start. Entries 0 and 2 are diagonally opposite, as in the corner squares, and FrameIndex
        // relies on that to recognise a frame without area.
        fEdgeFrames.push_back({Along(s, n, h, s.z), Along(s, n, -h, s.z), Along(e, n, -h, s.z), Along(e, n, h, s.z)});
        // Only the segment's start gets a corner frame. The side's last point gets none here;
        // where the next side begins at that point, it supplies the frame.
        fCornerPoints.push_back({s});
        fCornerFrames.push_back({WorldPt3(s.x + c, s.y + c, s.z), WorldPt3(s.x - c, s.y + c, s.z),
                                 WorldPt3(s.x - c, s.y - c, s.z), WorldPt3(s.x + c, s.y - c, s.z)});
    }
    // A side of n points has n - 1 segments. The early return above rules out an empty side, so
    // the count is never negative.
    count = int32_t(side.size()) - 1;
}

// The first matching frame wins, so where frames overlap the lower index is returned.
int32_t WorktopClickFrameHandler::FrameIndex(const WorktopPolygonList& frames, const WorldPt3& point)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        const WorktopPointList& frame = frames[i];
        if (frame.size() < 3)
            continue;
        // A frame without area (a corner of a worktop without profile) holds its vertex alone: a click
        // snapped onto the corner still starts a corner cut, along the bisector the user aims at.
        if (SamePlanPoint(frame[0], frame[2])) {
            if (SamePlanPoint(frame[0], point))
                return int32_t(i);
            continue;
        }
        if (PolygonHoldsPoint(frame, Plan(point), true))
            return int32_t(i);
    }
    return -1;
}

// On success the index is rewritten to the segment's position within its side. With counts 2, 1,
// 2, 1, index 3 becomes 1 after the front and 0 after the right side, giving the back side's first
// segment with the right side preceding it. On failure both pointers are null.
bool WorktopClickFrameHandler::MapFrameIndex(int32_t& index, const WorktopPointList*& side,
                                             const WorktopPointList*& preceding) const
{
    side = preceding = nullptr;
    if (index < 0 || index >= EdgeCount())
        return false;
    const struct {
        const WorktopPointList* side;
        const WorktopPointList* preceding;
        int32_t count;
    } order[] = {{&fFront, &fLeft, fFrontEdges},
                 {&fRight, &fFront, fRightEdges},
                 {&fBack, &fRight, fBackEdges},
                 {&fLeft, &fBack, fLeftEdges}};
    for (const auto& o : order) {
        if (index < o.count) {
            side = o.side;
            preceding = o.preceding;
            return true;
        }
        index -= o.count;
    }
    return false;
}

VWPolyLine3D WorktopClickFrameHandler::SideLineForFrame(int32_t index) const
{
    VWPolyLine3D line;
    const WorktopPointList *side = nullptr, *preceding = nullptr;
    if (MapFrameIndex(index, side, preceding))
        for (const WorldPt3& p : *side)
            line.AddVertex(p);
    return line;
}

// Returns either exactly two points or an empty line; callers test for the two. The index is a
// copy, so the caller's value stays a frame index.
VWPolyLine3D WorktopClickFrameHandler::EdgePath(int32_t index) const
{
    VWPolyLine3D line;
    const WorktopPointList *side = nullptr, *preceding = nullptr;
    if (MapFrameIndex(index, side, preceding) && size_t(index) + 1 < side->size()) {
        line.AddVertex((*side)[size_t(index)]);
        line.AddVertex((*side)[size_t(index) + 1]);
    }
    return line;
}

WorldPt3 WorktopClickFrameHandler::SnapCornerPoint(const WorldPt3& point) const
{
    const int32_t index = CornerFrameIndex(point);
    return index >= 0 && !fCornerPoints[size_t(index)].empty() ? fCornerPoints[size_t(index)].front() : point;
}

void WorktopClickFrameHandler::ComputeCutLine(const WorldPt3& point, WorldPt3& farEnd)
{
    // Corners are asked first because the edge strips run right up to them and would otherwise
    // claim the click. Outside all frames farEnd keeps its value.
    if (IsInCornerFrame(point))
        CornerCutAt(point, farEnd);
    else if (IsInEdgeFrame(point))
        EdgeCutAt(point, farEnd);
}

void WorktopClickFrameHandler::CornerCutAt(const WorldPt3& point, WorldPt3& farEnd)
{
    const int32_t index = CornerFrameIndex(point);
    if (index >= 0)
        CornerCut(point, farEnd, index);
}

// The clicked point is not used: the cut starts at the corner itself, wherever in its frame the
// click fell.
void WorktopClickFrameHandler::CornerCut(const WorldPt3&, WorldPt3& farEnd, int32_t index)
{
    int32_t a = index;
    const WorktopPointList *side = nullptr, *preceding = nullptr;
    if (!MapFrameIndex(a, side, preceding) || size_t(a) + 1 >= side->size())
        return;
    const WorldPt3 p = (*side)[size_t(a)];
    const WorldPt3 q = (*side)[size_t(a) + 1];
    WorldPt3 u, w;
    // At a side's first point the other leg of the corner is the last segment of the preceding
    // side. Both vectors then point away from the corner, while inside a side both point towards
    // it, so h has the opposite sense in the two cases.
    if (a == 0) {
        if (preceding->size() < 2)
            return;
        const WorldPt3 r = preceding->back();
        const WorldPt3 r1 = (*preceding)[preceding->size() - 2];
        u = q - p;
        w = r1 - r;
    } else {
        u = p - q;
        w = p - (*side)[size_t(a) - 1];
    }
    u = Unit(u);
    w = Unit(w);
    // Half the sum of two unit vectors lies on the bisector but is not a unit vector itself. For
    // legs (1, 0) and (0, 1) it is (0.5, 0.5), the angle is 45 degrees and the saw line is about
    // 0.71 of kSawLineLength long.
    WorldPt3 h((u.x + w.x) / 2, (u.y + w.y) / 2, 0);
    double angle = std::atan2(h.y, h.x) * kDegrees;
    fSawLineStart = p;
    fSawLineEnd = Along(p, h, kSawLineLength, p.z);
    if (a > 0) {
        angle = 90 - angle;
        if (DirectionAngle(Plan((*side)[size_t(a)]), Plan((*side)[size_t(a) - 1])) < 0)
            angle -= 180;
    } else if (angle > 90 || (angle > -90 && angle < 0)) {
        // Taking off 180 degrees keeps the line and reverses its direction: 135 becomes -45.
        angle -= 180;
    }
    fCutAngle = angle;
    WorldPt3 base = p;
    // If the corner matches neither of the preceding side's last two points, the far end is
    // measured from the segment's other end, at the corner's height.
    if (a == 0 && !SamePlanPoint(p, preceding->back()) && !SamePlanPoint(p, (*preceding)[preceding->size() - 2]))
        base = WorldPt3(q.x, q.y, p.z);
    // The far end needs the full cut length, so h is made a unit vector first and then reversed if
    // a probe from the base lands outside the sides.
    h = Unit(h);
    if (!PointsInward(FrameOutline(), h, base))
        h = WorldPt3(-h.x, -h.y, 0);
    // The sides are mapped already: the far end is in drawing coordinates as it stands.
    farEnd = Along(base, h, kDefaultCutLength, p.z);
}

void WorktopClickFrameHandler::EdgeCutAt(const WorldPt3& point, WorldPt3& farEnd)
{
    const int32_t index = EdgeFrameIndex(point);
    if (index >= 0)
        EdgeCut(point, farEnd, index, kDefaultCutLength);
}

void WorktopClickFrameHandler::EdgeCut(const WorldPt3& point, WorldPt3& farEnd, int32_t index, double length)
{
    const VWPolyLine3D edge = EdgePath(index);
    if (edge.GetVertexCount() != 2)
        return;
    const WorldPt3 s = edge.GetVertexPoint(0), e = edge.GetVertexPoint(1);
    fCutAngle = 180 - HostDirectionAngle(Plan(s) - Plan(e));
    const WorldPt3 u = Unit(e - s);
    // This is the normal to the right of the edge. For an edge from (0, 0) to (1000, 0) it is (0,
    // -1); if the worktop lies above, the probe falls outside and it becomes (0, 1).
    WorldPt3 n(u.y, -u.x, 0);
    if (!PointsInward(FrameOutline(), n, point))
        n = WorldPt3(-n.x, -n.y, 0);
    farEnd = Along(point, n, length, point.z);
    // A second check against the worktop's real outline reverses the cut only if the probe ahead
    // is outside and the one behind is inside. When both agree, the first choice stands.
    if (!IsInsideOutline(Along(point, n, kOutlineProbe, point.z)) &&
        IsInsideOutline(Along(point, n, -kOutlineProbe, point.z)))
        farEnd = Along(point, n, -length, point.z);
    // The first point's marker follows the edge cut as it follows a corner cut.
    fSawLineStart = point;
    // The direction is taken from farEnd because the check above may have reversed it against n.
    fSawLineEnd = Along(point, Unit(farEnd - point), kSawLineLength, point.z);
}

void WorktopClickFrameHandler::HighlightEdge(const WorldPt3& point) const
{
    // A point outside all edge frames gives index -1 and an empty path, so nothing is drawn.
    const VWPolyLine3D edge = EdgePath(EdgeFrameIndex(point));
    if (edge.GetVertexCount() != 2)
        return;
    IHostTools& tools = Host().Tools();
    const WorldPt3 s = edge.GetVertexPoint(0), e = edge.GetVertexPoint(1);
    if (!tools.IsViewRotated()) {
        tools.DrawFeedbackLine(s, e);
        return;
    }
    // In a rotated view the edge is shown as an upright rectangle as high as the worktop is thick.
    const WorldPt3 sUp(s.x, s.y, s.z + fThickness), eUp(e.x, e.y, e.z + fThickness);
    tools.DrawFeedbackLine3D(s, e);
    tools.DrawFeedbackLine3D(s, sUp);
    tools.DrawFeedbackLine3D(e, eUp);
    tools.DrawFeedbackLine3D(sUp, eUp);
}

void WorktopClickFrameHandler::PreviewFirstCut()
{
    const VWPolyLine3D outline = FrameOutline();
    const int16_t n = outline.GetVertexCount();
    WorktopPointList polygon = ToList(outline);
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = Plan(outline.GetVertexPoint(i));
        // The modulo joins the last point to the first; with an empty outline the loop does not
        // run, so n is never 0 here.
        const WorldPt b = Plan(outline.GetVertexPoint(int16_t((i + 1) % n)));
        const LineIntersection x = IntersectSegments2D(Plan(fSawLineStart), Plan(fSawLineEnd), a, b);
        if (x.parallel || !x.onFirst || !x.onSecond)
            continue;
        // The saw line starts on the outline, so its own edge would be met at distance zero; such
        // hits are skipped to find the far side.
        if (!PolygonHoldsPoint(polygon, x.point, true) ||
            PointDistance(x.point, Plan(fSawLineStart)) <= kTolerance)
            continue;
        // The old preview goes only once a new crossing is found. The first crossing in outline
        // order is taken, not the nearest.
        DeletePreview();
        fPreview = Host().Document().CreateLine(Plan(fSawLineStart), x.point);
        return;
    }
}

// The sides follow one another round the worktop, so a corner where two of them meet appears
// twice.
VWPolyLine3D WorktopClickFrameHandler::FrameOutline() const
{
    VWPolyLine3D polygon;
    for (const WorktopPointList* side : {&fFront, &fRight, &fBack, &fLeft})
        for (const WorldPt3& p : *side)
            polygon.AddVertex(p);
    return polygon;
}

bool WorktopClickFrameHandler::IsInsideOutline(const WorldPt3& point) const
{
    WorktopPointList mapped;
    // The outline is stored unmapped and has to go through the matrix before it can be compared
    // with a clicked point. A point on the boundary does not count as inside.
    for (const WorldPt3& p : fOutline)
        mapped.push_back(fMatrix.TransformPoint(p));
    return PolygonHoldsPoint(mapped, Plan(point), false);
}

// Tests one point at the probe distance from the base, in plan. Here the boundary counts as
// inside, unlike in IsInsideOutline.
bool WorktopClickFrameHandler::PointsInward(const VWPolyLine3D& polygon, const WorldPt3& direction,
                                            const WorldPt3& base)
{
    const WorldPt3 u = Unit(direction);
    return PolygonHoldsPoint(ToList(polygon), WorldPt(base.x + kInwardProbe * u.x, base.y + kInwardProbe * u.y), true);
}
