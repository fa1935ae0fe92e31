#include "worktop/WorktopCreation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "core/text/CommandTitles.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "geometry/OutlinePolygons.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/UnitTopOutline.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopParts.h"
#include "worktop/WorktopPieces.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/LWUnitEdges.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

constexpr double kShortSegment = 1e-7;
constexpr int16_t kFrontOffsetField = 2;

IHostDocument& Doc() { return Host().Document(); }

void SelectOnly(const VWObjectHandle& object)
{
    VWObjectList only;
    only.Append(object);
    VWSelection::SelectOnly(only);
}

// The plan vertices of a polygon, polyline or 3-D polygon, at the height of its first vertex.
VWPolyLine3D PlanCorners(const VWObjectHandle& object, double& z)
{
    VWPolyLine3D corners;
    z = 0;
    const MCObjectHandle h = object.GetHandle();
    if (object.Is3DPolygon()) {
        WorldPt3 p;
        for (int16_t i = 1; Doc().Get3DVertex(h, i, p); ++i) {
            if (i == 1)
                z = p.z;
            corners.AddVertex(WorldPt3(p.x, p.y, 0));
        }
        return corners;
    }
    const VWPolyLine plan(h);
    for (int16_t i = 0; i < plan.GetVertexCount(); ++i)
        corners.AddVertex(WorldPt3(plan.GetVertexPoint(i).x, plan.GetVertexPoint(i).y, 0));
    return corners;
}

// Repeated and closing vertices taken out.
void Tidy(VWPolyLine3D& corners) { corners.RemoveShortEdges(kShortSegment); }

bool IsRectangleOutline(const VWPolyLine3D& corners)
{
    if (corners.GetVertexCount() != 4)
        return false;
    const VWPolyLine plan(corners);
    if (!plan.IsParallelogram())
        return false;
    const WorldPt a = plan.GetVertexPoint(0), b = plan.GetVertexPoint(1), d = plan.GetVertexPoint(3);
    const WorldPt u = b - a, v = d - a;
    const double lengths = std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
    return lengths > 0 && std::fabs(u.x * v.x + u.y * v.y) <= 1e-7 * lengths;
}

// A new worktop on the path, named; neither stays when the host refuses one of them.
VWObjectHandle NewWorktopOnPath(MCObjectHandle path)
{
    const VWObjectHandle worktop(Host().PluginObjects().CreatePluginObject(kWorktopObjectName, WorldPt(0, 0), 0));
    if (worktop.IsSet() && Host().PluginObjects().SetPluginPath(worktop.GetHandle(), path)) {
        NameNewWorktop(worktop);
        return worktop;
    }
    Doc().DeleteObject(path, false);
    if (worktop.IsSet())
        Doc().DeleteObject(worktop.GetHandle(), false);
    return VWObjectHandle();
}

bool IsCabinet(const VWObjectHandle& object) { return object.IsPluginObjectNamed(kCabinetObjectName); }

// A unit's four top sides (left, right, front, back) in the drawing, at the unit's top, and the point its
// worktop is lifted to.
bool ReadUnitSides(const VWObjectHandle& object, LWUnitEdges* sides[4], WorldPt3& topPoint)
{
    KMUIDriver driver(object.GetHandle());
    if (!driver.IsUnit())
        return false;
    CabinetUnit& unit = driver.GetUnit();
    Extended2DPoly outline(driver.GetOutline());
    double width = 0, height = 0, depth = 0;
    unit.GetDimensions(width, height, depth);
    unit.SetDimensions(outline, width, height, depth);
    MCObjectHandle edges[4] = {};
    const MCObjectHandle ring = CreateUnitTopOutline(outline, edges, 4, unit);
    // The top outline lies at the carcass top of the unit before its members were moved to its insertion
    // point (a back or right corner, a top one, a raised unit): the same move, then the unit's place.
    WorldPt3 offset;
    unit.GetInsertionOffset(offset);
    const TransformMatrix place = TransformMatrix::Translation(offset.x, offset.y, offset.z).Then(object.GetMatrix());
    VWPolyLine3D* read[4] = {};
    for (int i = 0; i < 4; ++i) {
        read[i] = new VWPolyLine3D(edges[i]);
        read[i]->Transform(place);
        if (edges[i])
            Doc().DeleteObject(edges[i], false);
    }
    // The front and the back run from the left side to the right one, as the units follow each other in a
    // row, so that a bridge between two units turned to each other (a corner) meets the first unit's right
    // end and the next one's left end.
    const VWPolyLine3D& left = *read[0];
    for (int i : {2, 3}) {
        VWPolyLine3D& side = *read[i];
        if (left.GetVertexCount() == 0 || side.GetVertexCount() < 2)
            continue;
        const auto toLeft = [&left](const WorldPt3& p) {
            double nearest = 1e100;
            for (int16_t k = 0; k < left.GetVertexCount(); ++k) {
                const WorldPt3 q = left.GetVertexPoint(k);
                nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
            }
            return nearest;
        };
        if (toLeft(side.GetVertexPoint(int16_t(side.GetVertexCount() - 1))) < toLeft(side.GetVertexPoint(0)))
            side.Reverse();
    }
    for (int i = 0; i < 4; ++i)
        sides[i]->Append(read[i]);
    if (ring) {
        VWPolyLine3D line(ring);
        line.Transform(place);
        topPoint = line.GetVertexCount() > 2 ? line.GetVertexPoint(2) : object.GetMatrixOffset3D();
        Doc().DeleteObject(ring, false);
    }
    return true;
}

}  // namespace

VWPolyLine3D SideLine(const WorldPt3& a, const WorldPt3& b)
{
    VWPolyLine3D line;
    line.AddVertex(a);
    line.AddVertex(b);
    return line;
}

VWPolyLine3D JoinSideLines(std::initializer_list<const VWPolyLine3D*> sides)
{
    LWUnitEdges chain;
    for (const VWPolyLine3D* side : sides)
        chain.Append(new VWPolyLine3D(*side));
    VWPolyLine3D outline = chain.Chain();
    outline.RemoveShortEdges(kShortSegment);
    return outline;
}

bool IsUsableWorktopOutline(const VWPolyLine& outline)
{
    const int16_t n = outline.GetVertexCount();
    if (n < 3)
        return false;
    for (int16_t i = 0; i < n; ++i)
        if (PointsEqualWithin(outline.GetVertexPoint(i), outline.GetVertexPoint(int16_t((i + 1) % n)), kShortSegment))
            return false;
    // An edge that turns straight back over the one before (units standing in each other) crosses no other
    // edge, but gives a board of no area there.
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = outline.GetVertexPoint(int16_t((i + n - 1) % n)), b = outline.GetVertexPoint(i),
                      c = outline.GetVertexPoint(int16_t((i + 1) % n));
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
        if (dot < 0 && std::fabs(cross) <= 1e-9 * std::hypot(ux, uy) * std::hypot(vx, vy))
            return false;
    }
    return !outline.HasSelfCrossing();
}

VWObjectHandle CreateWorktopFromOutline(const VWPolyLine3D& outline, const VWPolyLine3D& front,
                                        const VWPolyLine3D& back, const VWPolyLine3D& left,
                                        const VWPolyLine3D& right, const std::vector<WorldPt3>& cabinetTops)
{
    VWPolyLine plan(outline);
    if (!IsUsableWorktopOutline(plan)) {
        AlertInform(GetMessageString(kMsgWorktopNotCreated), GetMessageString(kMsgWorktopKeepDrawing));
        return VWObjectHandle();
    }
    WorktopSegments kinds;
    kinds.SetFromSideLines(front, back, left, right);
    // The regeneration works on clockwise outlines: one drawn the other way round is stored reversed, each
    // edge keeping its kind.
    if (!plan.IsClockwiseByArea()) {
        plan.Reverse();
        std::vector<int16_t> reversed;
        const int n = kinds.GetCount();
        for (int j = 0; j + 1 < n; ++j)
            reversed.push_back(kinds.GetKind(n - 2 - j));
        if (n > 0)
            reversed.push_back(kinds.GetKind(n - 1));
        kinds = WorktopSegments(reversed);
    }
    // Vertices in order (the polyline writer of the geometry layer stores them the other way round).
    const MCObjectHandle path = Doc().CreatePolygon();
    if (!path) {
        AlertInform(GetMessageString(kMsgWorktopNotCreated), GetMessageString(kMsgWorktopKeepDrawing));
        return VWObjectHandle();
    }
    for (int16_t i = 0; i < plan.GetVertexCount(); ++i)
        Doc().AddVertex(path, plan.GetVertexPoint(i), VertexType::kCorner, 0, true);
    Doc().SetClosed(path, true);
    Host().Undo().AddAfterCreation(path);
    const VWObjectHandle worktop = NewWorktopOnPath(path);
    if (!worktop.IsSet()) {
        AlertInform(GetMessageString(kMsgWorktopNotCreated), GetMessageString(kMsgWorktopKeepDrawing));
        return worktop;
    }
    SegmentVertices vertices;
    for (int16_t i = 0; i < plan.GetVertexCount(); ++i)
        vertices.Append(plan.GetVertexPoint(i));
    WorktopSegmentCache(worktop).SetAll(kinds, vertices, SegmentVertices(), true);
    VWObjectHandle(worktop).Reset();
    if (!cabinetTops.empty()) {
        double top = cabinetTops.front().z;
        for (const WorldPt3& p : cabinetTops)
            top = std::max(top, p.z);
        worktop.Move3D(0, 0, top - worktop.GetMatrixOffset3D().z);
    }
    SelectOnly(worktop);
    return worktop;
}

VWObjectHandle CreateWorktopFromCorners(const VWPolyLine3D& corners)
{
    if (corners.GetVertexCount() < 4)
        return VWObjectHandle();
    const auto plan = [&](int16_t i) {
        const WorldPt3 p = corners.GetVertexPoint(i);
        return WorldPt3(p.x, p.y, 0);
    };
    const WorldPt3 a = plan(0), b = plan(1), c = plan(2), d = plan(3);
    const bool abLonger = std::hypot(b.x - a.x, b.y - a.y) > std::hypot(a.x - d.x, a.y - d.y);
    VWPolyLine3D front, back, left, right;
    if (abLonger) {
        front = SideLine(a, d), back = SideLine(c, b), left = SideLine(b, a), right = SideLine(d, c);
    } else {
        front = SideLine(b, a), back = SideLine(d, c), left = SideLine(c, b), right = SideLine(a, d);
    }
    // Joined from the left side on, so that each edge of the outline takes the kind of its side line.
    const VWPolyLine3D outline = JoinSideLines({&left, &front, &right, &back});
    const VWObjectHandle worktop = CreateWorktopFromOutline(outline, front, back, left, right, {});
    if (worktop.IsSet())
        SetWorktopRealParameter(worktop, 0, kFrontOffsetField);
    return worktop;
}

VWObjectHandle CreateWorktopFromRectangle(const VWObjectHandle& object)
{
    double z = 0;
    VWPolyLine3D corners = PlanCorners(object, z);
    Tidy(corners);
    const VWObjectHandle worktop = CreateWorktopFromCorners(corners);
    if (!worktop.IsSet())
        return worktop;
    worktop.Move3D(0, 0, z);
    VWObjectHandle(worktop).Reset();
    SelectOnly(worktop);
    return worktop;
}

namespace {

// The plane of a 3-D polygon with its normal turned up, so that the worktop's thickness stays below its
// surface as on a flat one; the plan itself when the polygon lies flat.
TransformMatrix UpwardPlane(const VWObjectHandle& polygon3D)
{
    TransformMatrix axes = GetPlaneAxes(polygon3D);
    const WorldPt3 normal = axes.Axis(2);
    if (std::fabs(normal.x) <= 1e-9 && std::fabs(normal.y) <= 1e-9)
        return TransformMatrix();
    if (normal.z < 0)
        for (int k = 3; k < 9; ++k)
            axes.v[k] = -axes.v[k];
    return axes;
}

// The 3-D polygon laid flat into the plane as a document polygon; the plane takes the polygon's distance
// along its normal as its offset.
MCObjectHandle FlatInPlane(const VWObjectHandle& polygon3D, TransformMatrix& plane)
{
    const TransformMatrix into = plane.Inverse();
    VWPolyLine flat;
    double height = 0;
    for (int16_t i = 1; i <= polygon3D.GetVertexCount(); ++i) {
        const WorldPt3 p = into.TransformPoint(polygon3D.Get3DVertex(i));
        if (i == 1)
            height = p.z;
        flat.AddVertex(WorldPt(p.x, p.y));
    }
    plane.SetOffset(plane.TransformVector(WorldPt3(0, 0, height)));
    return flat.GetVertexCount() >= 3 ? flat.CreateHostObject(true) : nullptr;
}

}  // namespace

VWObjectHandle CreateWorktopFromShape(const VWObjectHandle& object)
{
    // An extrude standing straight up gives its profile and its place; a 3-D polygon its outline in its own
    // plane and that plane; any other object is converted as a whole, in the plan at the foot of its bounds.
    VWObjectHandle source = object;
    TransformMatrix placement = object.GetMatrix();
    bool upright = false;
    if (object.IsExtrude()) {
        const VWObjectHandle profile = object.GetFirstMember();
        const int16_t type = profile.GetType();
        const bool flat = type == ObjectType::kRectangle || type == ObjectType::kPolygon ||
                          type == ObjectType::kPolyline || type == ObjectType::kPolygon3D;
        const WorldPt3 up = placement.Axis(2);
        upright = flat && std::fabs(up.x) <= 1e-9 && std::fabs(up.y) <= 1e-9 && up.z > 0;
        if (upright)
            source = profile;
    }
    MCObjectHandle polygon = nullptr;
    if (object.Is3DPolygon()) {
        placement = UpwardPlane(object);
        polygon = FlatInPlane(object, placement);
    } else {
        polygon = Doc().ConvertToPolygon(source.GetHandle());
        if (!upright) {
            const WorldCube box = object.Get3DBounds();
            placement = TransformMatrix::Translation(0, 0, box.IsEmpty() ? 0 : box.minZ);
        }
    }
    if (!polygon)
        return VWObjectHandle();
    const VWObjectHandle worktop = NewWorktopOnPath(polygon);
    if (!worktop.IsSet())
        return worktop;
    worktop.SetMatrix(placement);
    VWObjectHandle(worktop).Reset();
    SelectOnly(worktop);
    return worktop;
}

namespace {

// A NURBS curve through the host's polyline of it: a rectangle by its corners at the curve's height, any
// other shape through its plan.
VWObjectHandle CreateWorktopFromCurve(const VWObjectHandle& curve)
{
    const MCObjectHandle polyline = Doc().ConvertNurbsToPolyline(curve.GetHandle(), 0);
    if (!polyline)
        return VWObjectHandle();
    const VWObjectHandle converted(polyline);
    double z = 0;
    VWPolyLine3D corners = PlanCorners(converted, z);
    Tidy(corners);
    // The height of its first point; the host's polyline is flat, the curve's bounds are not.
    const WorldCube box = curve.Get3DBounds();
    z = box.IsEmpty() ? 0 : box.minZ;
    VWObjectHandle worktop;
    if (IsRectangleOutline(corners)) {
        worktop = CreateWorktopFromCorners(corners);
        if (worktop.IsSet()) {
            worktop.Move3D(0, 0, z);
            VWObjectHandle(worktop).Reset();
            SelectOnly(worktop);
        }
    } else {
        worktop = CreateWorktopFromShape(converted);
    }
    Doc().DeleteObject(polyline, false);
    return worktop;
}

}  // namespace

VWObjectHandle CreateWorktopFromObject(const VWObjectHandle& object)
{
    if (object.GetType() == ObjectType::kCurve3D)
        return CreateWorktopFromCurve(object);
    if (object.IsRectangle())
        return CreateWorktopFromRectangle(object);
    // A tilted 3-D polygon keeps its plane through the shape's road, even when its plan is a rectangle.
    const bool flat = !object.Is3DPolygon() || UpwardPlane(object).IsIdentity();
    if ((object.IsPolygon() || object.IsPolyline() || object.Is3DPolygon()) && flat) {
        double z = 0;
        VWPolyLine3D corners = PlanCorners(object, z);
        Tidy(corners);
        if (IsRectangleOutline(corners))
            return CreateWorktopFromRectangle(object);
    }
    return CreateWorktopFromShape(object);
}

void CreateWorktopsFromObjects()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const VWObjectHandle object = selection.GetAt(i);
        if (IsCabinet(object))
            continue;
        const int16_t type = object.GetType();
        const bool usable = type == ObjectType::kPolygon || type == ObjectType::kPolygon3D ||
                            type == ObjectType::kRectangle || type == ObjectType::kSolidResult ||
                            type == ObjectType::kExtrude || type == ObjectType::kPolyline;
        if (!usable || !CreateWorktopFromObject(object).IsSet())
            AlertInform(GetMessageString(kMsgWorktopUnusableObject), GetMessageString(kMsgWorktopSelectValidObject));
    }
}

namespace {

// The selected cabinets' top sides joined across the row (left, front, right and back, each turned to go on
// where the one before ends) and their top points; false after the alert when the tops do not join.
bool JoinCabinetSides(VWPolyLine3D& l, VWPolyLine3D& f, VWPolyLine3D& r, VWPolyLine3D& b, std::vector<WorldPt3>& tops)
{
    LWUnitEdges left, right, front, back;
    LWUnitEdges* sides[4] = {&left, &right, &front, &back};
    tops.clear();
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        WorldPt3 top;
        if (IsCabinet(selection.GetAt(i)) && ReadUnitSides(selection.GetAt(i), sides, top))
            tops.push_back(top);
    }
    const auto refuse = [] {
        AlertInform(GetMessageString(kMsgWorktopTopsUnusable), GetMessageString(kMsgWorktopTopsNotPlanar));
        return false;
    };
    if (tops.empty())
        return refuse();
    for (const WorldPt3& p : tops)
        if (std::fabs(p.z - tops.front().z) > 1e-3)
            return refuse();
    // The units in a row by nearness: the fronts and backs join, the row's ends give left and right.
    UnitEdgeOrder order(&left, &right, &front, &back);
    const UnitEdgeSet set(&left, &right, &front, &back);
    order.SortByNearest(set.FindReferenceIndex());
    set.BridgeGaps(left, right, front, back);
    l = VWPolyLine3D(left.GetAt(0), false);
    r = VWPolyLine3D(right.GetAt(int16_t(right.GetCount() - 1)), false);
    f = front.Chain();
    b = back.Chain();
    for (VWPolyLine3D* side : {&l, &f, &r, &b})
        side->Clean(false, 1.0, 0.01);
    // Each side turned to go on where the one before ends: left, front, right, back round the outline.
    VWPolyLine3D* ring[4] = {&l, &f, &r, &b};
    const auto distance = [](const WorldPt3& p, const WorldPt3& q) { return std::hypot(p.x - q.x, p.y - q.y); };
    const auto first = [](const VWPolyLine3D& s) { return s.GetVertexPoint(0); };
    const auto last = [](const VWPolyLine3D& s) { return s.GetVertexPoint(int16_t(s.GetVertexCount() - 1)); };
    for (VWPolyLine3D* side : ring)
        if (side->GetVertexCount() < 2)
            return refuse();
    if (std::min(distance(first(l), first(f)), distance(first(l), last(f))) <
        std::min(distance(last(l), first(f)), distance(last(l), last(f))))
        l.Reverse();
    for (int i = 1; i < 4; ++i)
        if (distance(last(*ring[i - 1]), last(*ring[i])) < distance(last(*ring[i - 1]), first(*ring[i])))
            ring[i]->Reverse();
    if (distance(last(b), first(l)) > 1.0)
        return refuse();
    return true;
}

}  // namespace

VWObjectHandle CreateWorktopOverCabinets()
{
    VWPolyLine3D l, f, r, b;
    std::vector<WorldPt3> tops;
    if (!JoinCabinetSides(l, f, r, b, tops))
        return VWObjectHandle();
    VWPolyLine3D outline;
    for (const VWPolyLine3D* side : {&l, &f, &r, &b})
        for (int16_t k = 0; k + 1 < side->GetVertexCount(); ++k)
            outline.AddVertex(side->GetVertexPoint(k));
    return CreateWorktopFromOutline(outline, f, b, l, r, tops);
}

bool CreateWorktopOverCabinetsWithSideGroup(std::vector<WorldPt3>& cabinetTops)
{
    VWPolyLine3D l, f, r, b;
    if (!JoinCabinetSides(l, f, r, b, cabinetTops))
        return false;
    // In the order the regeneration reads the older storage's four polygons: front, back, left, right.
    const MCObjectHandle group = Doc().CreateGroup();
    if (!group)
        return false;
    for (const VWPolyLine3D* side : {&f, &b, &l, &r})
        if (const MCObjectHandle polygon = side->CreateHostPolygon(false))
            Doc().AddToContainer(polygon, group);
    Host().Undo().AddAfterCreation(group);
    if (!CreateUnitSquareWorktop(cabinetTops, group)) {
        Host().Undo().AddBeforeDeletion(group);
        Doc().DeleteObject(group, false);
    }
    return true;
}

bool CreateUnitSquareWorktop(const std::vector<WorldPt3>& cabinetTops, MCObjectHandle sideGroup)
{
    VWPolyLine square(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, 1), WorldPt(1, 1), WorldPt(1, 0)});
    const MCObjectHandle path = square.CreateHostObject(true);
    const VWObjectHandle worktop = path ? NewWorktopOnPath(path) : VWObjectHandle();
    if (worktop.IsSet() && sideGroup) {
        Host().PluginObjects().SetPluginProfileGroup(worktop.GetHandle(), sideGroup);
        VWObjectHandle(worktop).Reset();
        SelectOnly(worktop);
    }
    if (worktop.IsSet() && !cabinetTops.empty()) {
        double top = cabinetTops.front().z;
        for (const WorldPt3& p : cabinetTops)
            top = std::max(top, p.z);
        worktop.Move3D(0, 0, top - worktop.GetMatrixOffset3D().z);
    }
    // As the older road did: the side group stays with the worktop whatever happened.
    return true;
}

MCObjectHandle MergeObjectOutlines(const std::vector<MCObjectHandle>& objects)
{
    GPCPolygon merged;
    bool any = false;
    for (MCObjectHandle object : objects) {
        VWPolyLine outline(object);
        if (outline.GetVertexCount() < 3) {
            // An object without vertices of its own (an extrude, a solid) by its host polygon.
            if (const MCObjectHandle polygon = Doc().ConvertToPolygon(object)) {
                outline = VWPolyLine(polygon);
                Doc().DeleteObject(polygon, false);
            }
        }
        if (outline.GetVertexCount() < 3)
            continue;
        const GPCPolygon next(outline);
        if (!any) {
            merged = next;
            any = true;
            continue;
        }
        GPCPolygon result;
        merged.Union(next, result);
        merged = result;
    }
    // The first outer contour of the union: outlines that do not meet give the first one's.
    for (int c = 0; any && c < merged.GetContourCount(); ++c) {
        if (merged.IsHoleContour(c))
            continue;
        GPCContour contour;
        merged.GetContour(contour, c);
        VWPolyLine line;
        for (int i = 0; i < contour.GetCount(); ++i)
            line.AddVertex(WorldPt(contour.GetX(i), contour.GetY(i)));
        const MCObjectHandle h = line.CreateHostObject(true);
        if (h)
            Host().Undo().AddAfterCreation(h);
        return h;
    }
    return nullptr;
}

VWObjectHandle ReshapeWorktopOverCabinets()
{
    Host().Undo().NameUndoStep(GetDialogCommandTitleString(kTitleReshapeWorktop));
    VWObjectHandle old;
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount() && !old.IsSet(); ++i)
        if (selection.GetAt(i).IsPluginObjectNamed(kWorktopObjectName))
            old = selection.GetAt(i);
    const VWObjectHandle worktop = CreateWorktopOverCabinets();
    if (!worktop.IsSet() || !old.IsSet())
        return worktop;
    Host().Undo().AddAfterCreation(worktop.GetHandle());
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces pieces(worktop, &edges, false);
    WorktopParts parts(&edges, &pieces);
    parts.Capture(old);
    Host().Undo().AddBeforeDeletion(old.GetHandle());
    Doc().DeleteObject(old.GetHandle(), false);
    parts.FollowMove(worktop);
    // The saw cuts follow too: their ends on the new outline, the joint connectors placed along them.
    parts.UpdateCuts(worktop);
    parts.ApplyTo(worktop);
    parts.WriteSawCuts(worktop);
    VWObjectHandle(worktop).Reset();
    SelectOnly(worktop);
    return worktop;
}

void CreateWorktopFromSelection()
{
    IHostUndo& undo = Host().Undo();
    undo.BeginUndoEvent(GetDialogCommandTitleString(kTitleCreateWorktop));
    if (const MCObjectHandle profiles = Doc().GetNamedObject(GetDialogControlString(kCtlProfiles)))
        undo.AddBeforeChange(profiles);
    const VWSelection selection;
    bool cabinets = false, worktop = false, unreadable = false;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const bool loaded = LoadUnitFromObject(selection.GetAt(i));
        cabinets = cabinets || loaded;
        unreadable = unreadable || (!loaded && IsCabinet(selection.GetAt(i)));
        worktop = worktop || selection.GetAt(i).IsPluginObjectNamed(kWorktopObjectName);
    }
    // Cabinets whose unit cannot be read are passed over by the road of drawing objects: say so, rather
    // than end with nothing made.
    if (!cabinets && unreadable)
        AlertInform(GetMessageString(kMsgWorktopTopsUnusable), GetMessageString(kMsgWorktopTopsNotPlanar));
    if (!cabinets)
        CreateWorktopsFromObjects();
    else if (worktop)
        ReshapeWorktopOverCabinets();
    else
        CreateWorktopOverCabinets();
    undo.EndUndoEvent();
}
