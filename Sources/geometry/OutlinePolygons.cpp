/*
 * Derives flat outlines, box faces, clip polygons and placement data from host objects. Faces come
 * from the corners of the object's 3-D bounds, not from its real geometry; CreateFacePolygon turns
 * them into host polygons, which the outline, axes and origin functions read and then delete.
 * Flattening finds the axes of a polygon's plane, inverts them and drops the third coordinate. The
 * unit outline takes another path: it builds a body, picks four of its edges and chains them into
 * a ring. Host polygon vertices count from 1 here, those of VWPolyLine and VWPolyLine3D from 0.
 */
#include "geometry/OutlinePolygons.h"

#include <algorithm>
#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "bodies/BoxBody.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HostDocumentAccess.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/ExtrusionReader.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"
#include "sdk/IHostUnits.h"

namespace {

// Edges shorter than this are duplicates of a vertex.
constexpr double kCleanTolerance = 1e-9;

// Returns the cube as the host gives it, even when it is empty; a caller that needs a substitute
// has to test the flag, as Corner does.
WorldCube BoundsOrZero(const VWObjectHandle& object, bool& empty)
{
    const WorldCube c = object.Get3DBounds();
    empty = c.IsEmpty();
    return c;
}

// Each flag picks the maximum or minimum of one axis, so the eight flag combinations reach the
// eight corners of the bounds.
WorldPt3 Corner(const VWObjectHandle& object, bool maxX, bool maxY, bool maxZ)
{
    bool empty = false;
    const WorldCube c = BoundsOrZero(object, empty);
    if (empty)
        return WorldPt3(0, 0, 0);
    return WorldPt3(maxX ? c.maxX : c.minX, maxY ? c.maxY : c.minY, maxZ ? c.maxZ : c.minZ);
}

void CleanUp(VWPolyLine3D& polyline) { polyline.Clean(true, kCleanTolerance, 0); }

bool IsExtrudeLike(const VWObjectHandle& object) { return object.IsExtrude() || object.IsObjectType84(); }

// Deletes a temporary object the way the host expects: announced as about to change first.
void DeleteTemporary(const VWObjectHandle& object)
{
    if (!object.IsSet())
        return;
    Host().Undo().AddBeforeChange(object.GetHandle());
    VWObjectHandle(object).Delete(true);
}

WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    // The order of the arguments sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), swapped
    // it gives (0, 0, -1).
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

WorldPt3 Normalized(const WorldPt3& v)
{
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector without length comes back unchanged, which avoids a division by zero.
    return len > 0 ? WorldPt3(v.x / len, v.y / len, v.z / len) : v;
}

// Axes of the plane spanned by two directions: the first along u, the third normal to u and w.
TransformMatrix MatrixFromDirections(const WorldPt3& u, const WorldPt3& w)
{
    // The second axis is rebuilt from the other two, so all three stand at right angles even when
    // u and w do not. For u = (2, 0, 0) and w = (1, 3, 0) the cross product is (0, 0, 3), so z is
    // (0, 0, 1) and y becomes (0, 1, 0). The directions must not be parallel, or z and y would
    // have no length.
    const WorldPt3 x = Normalized(u);
    const WorldPt3 z = Normalized(Cross(x, w));
    const WorldPt3 y = Cross(z, x);
    TransformMatrix m;
    const WorldPt3 axes[3] = {x, y, z};
    // Each axis fills three consecutive values: x takes 0 to 2, y takes 3 to 5 and z takes 6 to 8.
    for (int i = 0; i < 3; ++i) {
        m.v[3 * i] = axes[i].x;
        m.v[3 * i + 1] = axes[i].y;
        m.v[3 * i + 2] = axes[i].z;
    }
    return m;
}

TransformMatrix AxesOfPolyline(const VWPolyLine3D& polyline)
{
    // A plane needs three points; with fewer the caller gets a default matrix.
    if (polyline.GetVertexCount() < 3)
        return TransformMatrix();
    // The first vertex with its two neighbours in the closed outline, the second and the last,
    // spans the plane. Callers clean the polyline beforehand, because a neighbour that coincides
    // with the first vertex would give no direction.
    const WorldPt3 p = polyline.GetVertexPoint(0);
    const WorldPt3 q = polyline.GetVertexPoint(1);
    const WorldPt3 r = polyline.GetVertexPoint(polyline.GetVertexCount() - 1);
    return MatrixFromDirections(WorldPt3(q.x - p.x, q.y - p.y, q.z - p.z), WorldPt3(r.x - p.x, r.y - p.y, r.z - p.z));
}

// The first vertex of the object's temporary top face.
bool FirstVertexOfTopFace(const VWObjectHandle& object, WorldPt3& first)
{
    VWObjectHandle face = CreateFacePolygon(object, FaceMode::kTop);
    if (!face.IsSet())
        return false;
    const bool found = face.GetVertexCount() > 0;
    // The point is copied out before the face is deleted; without a vertex the caller's value
    // stays as it was.
    if (found)
        first = face.Get3DVertex(1);
    DeleteTemporary(face);
    return found;
}

}  // namespace

void FourPoints3D::SetAll(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, const WorldPt3& d)
{
    // The arguments do not go into slots 0 to 3 in turn, unlike those of the four-point
    // constructor: b lands in slot 2, c in 3 and d in 1. GetAll undoes exactly this order, so the
    // two must change together.
    fPoints[0] = a;
    fPoints[2] = b;
    fPoints[3] = c;
    fPoints[1] = d;
}

void FourPoints3D::GetAll(WorldPt3& a, WorldPt3& b, WorldPt3& c, WorldPt3& d) const
{
    a = fPoints[0];
    b = fPoints[2];
    c = fPoints[3];
    d = fPoints[1];
}

// Left and right select x, front and back select y, bottom and top select z, with front at the
// smallest y.
WorldPt3 CornerFrontBottomLeft(const VWObjectHandle& o) { return Corner(o, false, false, false); }
WorldPt3 CornerFrontTopLeft(const VWObjectHandle& o) { return Corner(o, false, false, true); }
WorldPt3 CornerFrontBottomRight(const VWObjectHandle& o) { return Corner(o, true, false, false); }
WorldPt3 CornerFrontTopRight(const VWObjectHandle& o) { return Corner(o, true, false, true); }
WorldPt3 CornerBackTopLeft(const VWObjectHandle& o) { return Corner(o, false, true, true); }
WorldPt3 CornerBackTopRight(const VWObjectHandle& o) { return Corner(o, true, true, true); }

VWObjectHandle CreateOutlinePolygon(const VWObjectHandle& object, int16_t faceMode)
{
    // All work is done on a duplicate, so the user's object is not the one converted or deleted.
    VWObjectHandle work = object.Duplicate();
    if (!work.IsSet())
        return {};
    VWObjectHandle result;
    switch (work.GetType()) {
    case ObjectType::kPolygon3D:
        result = FlattenPolygon3D(work);
        break;
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
        // Duplicated a second time because the working copy is deleted at the end.
        result = work.Duplicate();
        break;
    case ObjectType::kExtrude:
    case ObjectType::kSolidResult: {
        // A face mode without a face gives a null handle here, and the result then stays null too.
        VWObjectHandle face = CreateFacePolygon(work, faceMode);
        if (face.IsSet()) {
            result = FlattenPolygon3D(face);
            DeleteTemporary(face);
        }
        break;
    }
    case ObjectType::kRectangle:
        result = ConvertRectangleToPolygon(work);
        break;
    default:
        break;
    }
    // The working copy is never part of the result.
    work.Delete(true);
    return result;
}

VWObjectHandle FlattenPolygon3D(const VWObjectHandle& polygon3D)
{
    if (!polygon3D.Is3DPolygon())
        return {};
    return CreateFlatPolygon(polygon3D, GetPlaneTransform(polygon3D));
}

TransformMatrix GetPlaneTransform(const VWObjectHandle& object)
{
    // The offset is cleared before inverting, so the transform only turns points into the plane's
    // axes and does not move the polygon's first vertex to the origin.
    TransformMatrix axes = GetPlaneAxes(object);
    axes.SetOffset(WorldPt3(0, 0, 0));
    return axes.Inverse();
}

TransformMatrix GetPlaneAxes(const VWObjectHandle& object)
{
    if (object.Is3DPolygon()) {
        // Works on a vertex list read from the object, so cleaning it is separate from the host
        // polygon.
        VWPolyLine3D vertices(object.GetHandle());
        CleanUp(vertices);
        return AxesOfPolyline(vertices);
    }
    if (object.IsExtrude()) {
        // An extrude takes the plane of its bounding top face. For a box 4 wide in x and 2 deep in
        // y the face starts at the right front corner, so the first edge runs along +y and the
        // last vertex lies towards -x: the axes are (0, 1, 0), (-1, 0, 0) and (0, 0, 1).
        VWObjectHandle face = CreateFacePolygon(object, FaceMode::kTop);
        TransformMatrix m;
        if (face.IsSet()) {
            VWPolyLine3D vertices(face.GetHandle());
            CleanUp(vertices);
            m = AxesOfPolyline(vertices);
            DeleteTemporary(face);
        }
        return m;
    }
    // Other kinds get a default matrix; this includes solid results, although CreateOutlinePolygon
    // accepts them.
    return TransformMatrix();
}

VWObjectHandle CreateFlatPolygon(const VWObjectHandle& polygon3D, const TransformMatrix& transform)
{
    VWPolyLine flat;
    // Runs from the last vertex, number n, down to 1, so the flat polygon has the reverse vertex
    // order of its source.
    for (int16_t i = polygon3D.GetVertexCount(); i >= 1; --i) {
        // After the transform, points of one plane share the same third coordinate, so dropping z
        // loses no shape.
        const WorldPt3 p = transform.TransformPoint(polygon3D.Get3DVertex(i));
        flat.AppendVertex(WorldPt(p.x, p.y), 0, 0);
    }
    flat.Close();
    IHostDocument& doc = GeometryHostDocument();
    MCObjectHandle h = doc.CreatePolygon();
    if (!h)
        return {};
    for (int16_t i = 0; i < flat.GetVertexCount(); ++i)
        doc.AddVertex(h, flat.GetVertexPoint(i), 0, 0, false);
    // The closed state is copied from the source, so an open 3-D polygon gives an open flat one.
    doc.SetClosed(h, doc.IsClosed(polygon3D.GetHandle()));
    return VWObjectHandle(h);
}

VWObjectHandle ConvertRectangleToPolygon(const VWObjectHandle& rectangle)
{
    return VWObjectHandle(GeometryHostDocument().ConvertToPolygon(rectangle.GetHandle()));
}

FourPoints3D GetFrontFaceCorners(const VWObjectHandle& object)
{
    // The order runs up the left side, across the top and down the right side, so consecutive
    // corners are joined by real edges. Callers draw the ring in this order.
    return FourPoints3D(CornerFrontBottomLeft(object), CornerFrontTopLeft(object), CornerFrontTopRight(object),
                        CornerFrontBottomRight(object));
}

VWPolyLine3D GetFrontFacePolyline3D(const VWObjectHandle& object)
{
    const FourPoints3D corners = GetFrontFaceCorners(object);
    VWPolyLine3D polyline;
    for (int i = 0; i < 4; ++i)
        polyline.AddVertex(corners.Get(i));
    // A box without width or height yields coinciding corners, so fewer than four vertices may
    // remain.
    CleanUp(polyline);
    return polyline;
}

VWPolyLine3D GetTopFacePolyline3D(const VWObjectHandle& object)
{
    VWPolyLine3D polyline;
    // The ring starts at the right front corner and runs to the back, to the left and forward
    // again. This order matters elsewhere: the first vertex becomes the placement origin of an
    // extrude, and the first edge sets the plane's first axis.
    polyline.AddVertex(CornerFrontTopRight(object));
    polyline.AddVertex(CornerBackTopRight(object));
    polyline.AddVertex(CornerBackTopLeft(object));
    polyline.AddVertex(CornerFrontTopLeft(object));
    CleanUp(polyline);
    return polyline;
}

VWObjectHandle CreateFacePolygon(const VWObjectHandle& object, int16_t faceMode)
{
    if (faceMode == FaceMode::kFront)
        return VWObjectHandle(GetFrontFacePolyline3D(object).CreateHostPolygon(true));
    // Modes 2, 3 and 5, and those below 1, fall through to the null handle.
    if (faceMode == FaceMode::kTop || faceMode > 5)
        return VWObjectHandle(GetTopFacePolyline3D(object).CreateHostPolygon(true));
    return {};
}

void FrontFaceToPolyline(const VWObjectHandle& object, VWPolyLine& polyline)
{
    // The corners are appended to whatever the polyline already holds, with x as x and z as y.
    // They are not cleaned, so four vertices are added even for a flat box.
    const FourPoints3D corners = GetFrontFaceCorners(object);
    for (int i = 0; i < 4; ++i)
        polyline.AppendVertex(WorldPt(corners.Get(i).x, corners.Get(i).z), 0, 0);
}

GPCPolygon FrontFaceToClipPolygon(const VWObjectHandle& object, int16_t faceMode)
{
    GPCPolygon polygon;
    if (!IsExtrudeLike(object) || faceMode != FaceMode::kFront)
        return polygon;
    const WorldCube c = object.Get3DBounds();
    // Tested before the corners are fetched, because empty bounds would give four points at the
    // origin; a face without width or height encloses no area to clip.
    if (c.IsEmpty() || c.maxX - c.minX == 0 || c.maxZ - c.minZ == 0)
        return polygon;
    const FourPoints3D corners = GetFrontFaceCorners(object);
    GPCContour contour;
    for (int i = 0; i < 4; ++i)
        contour.AddVertex(corners.Get(i).x, corners.Get(i).z);
    polygon.AddContour(contour);
    return polygon;
}

GPCPolygon PolylineToClipPolygon(const VWPolyLine& polyline)
{
    // Only the points are carried over; vertex types and radii are left behind, so a rounded
    // corner enters as its plain vertex.
    GPCContour contour;
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        contour.AddPoint(polyline.GetVertexPoint(i));
    return GPCPolygon(contour);
}

void SetPlacementOrigin(const VWObjectHandle& object, TransformMatrix& matrix)
{
    // A 3-D polygon replaces only the offset and keeps the rotation the caller put into the
    // matrix.
    if (object.Is3DPolygon()) {
        if (object.GetVertexCount() > 0)
            matrix.SetOffset(object.Get3DVertex(1));
    } else if (object.IsPolygon()) {
        if (object.GetVertexCount() > 0) {
            const WorldPt p = object.GetVertexPoint(1);
            // A flat polygon discards the caller's matrix altogether and places the origin at
            // height 0.
            matrix = TransformMatrix();
            matrix.SetOffset(WorldPt3(p.x, p.y, 0));
        }
    } else if (object.IsExtrude()) {
        WorldPt3 first(0, 0, 0);
        // For an extrude the origin is the right front corner of the top of its bounds. If no face
        // can be made, the matrix stays unchanged.
        if (FirstVertexOfTopFace(object, first))
            matrix.SetOffset(first);
    }
}

WorldPt3 GetLocationAtTop(const VWObjectHandle& object)
{
    const WorldPt location = object.GetMatrixOffset2D();
    const VWPolyLine3D top = GetTopFacePolyline3D(object);
    // Cleaning may have removed vertices, so index 2 is checked before it is read. The top face
    // lies at one height, so any of its vertices would give the same z.
    const double z = top.GetVertexCount() > 2 ? top.GetVertexPoint(2).z : 0;
    return WorldPt3(location.x, location.y, z);
}

double GetRotationDegrees(const VWObjectHandle& object)
{
    return VWObjectHandle::AngleOfDirectionDegrees(object.GetMatrix().Axis(0));
}

bool IsStraightPolyline(const VWObjectHandle& object, bool& result)
{
    CADObject source(object.GetHandle());
    ExtrusionReader reader(source);
    result = reader.CheckStraightSegments();
    return result;
}

bool CubeMatchesPolyline(const VWObjectHandle& object, const VWPolyLine& polyline)
{
    bool empty = false;
    const WorldCube c = BoundsOrZero(object, empty);
    return IsNearlyEqual(c.maxX - c.minX, polyline.GetWidth()) && IsNearlyEqual(c.maxZ - c.minZ, polyline.GetHeight());
}

void FindTopPolygon3D(const VWObjectHandle& object, VWPolyLine3D& polyline)
{
    IHostDocument& doc = GeometryHostDocument();
    // The conversion is given a duplicate, which is deleted right after it whether or not faces
    // came back.
    VWObjectHandle copy = object.Duplicate();
    if (!copy.IsSet())
        return;
    const MCObjectHandle faces = doc.ConvertTo3DPolygons(copy.GetHandle());
    copy.Delete(false);
    if (!faces)
        return;
    MCObjectHandle picked = nullptr;
    double pickedY = 0;
    for (MCObjectHandle m = doc.FirstMember(faces); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) != ObjectType::kPolygon3D)
            continue;
        const VWPolyLine3D face(m);
        if (face.GetVertexCount() == 0)
            continue;
        const double y = face.GetVertexPoint(0).y;
        // Both flags must hold for each vertex: level rejects faces that run through several y
        // values, higher demands a y above the best so far. With level faces at y 0, 5 and 5 the
        // first one at 5 wins, since an equal y does not replace it.
        bool level = true, higher = true;
        for (int16_t i = 0; i < face.GetVertexCount(); ++i) {
            level = level && IsNearlyEqual(face.GetVertexPoint(i).y, y);
            higher = higher && (!picked || face.GetVertexPoint(i).y > pickedY);
        }
        if (level && higher) {
            picked = m;
            pickedY = y;
        }
    }
    // The vertices are copied before the container that holds the picked face is deleted; false
    // keeps their order.
    if (picked)
        polyline = VWPolyLine3D(VWPolyLine3D(picked), false);
    doc.DeleteObject(faces, false);
}

namespace {

// The body edge line of an edge kind (1, 2, 3, 4), the body made from the outline as the unit makes it.
EdgeLine3D UnitTopEdge(const Extended2DPoly& outline, int kind, const UnitTopOutlineValues& unit)
{
    // Normalizing and filling the body work on a copy, so the caller's outline is the same for
    // each of the four kinds.
    Extended2DPoly copy = outline;
    copy.Normalize(false);
    BoxBody body;
    copy.FillBodyEdges(body);
    // The faces are moved before an edge is read, so the edge line already includes the offset or
    // insets. Kinds other than 1 and 2 leave the body as built.
    if (unit.polygonKind == 2) {
        body.OffsetFace4(0, unit.frontOffset);
    } else if (unit.polygonKind == 1) {
        body.InsetFace2(0, unit.leftInset);
        body.InsetFace3(0, unit.rightInset);
    }
    // Indexed by edge kind: 1 gives body edge 0, 2 gives 4, 3 gives 8 and 4 gives 10. Entry 0 only
    // fills the unused place. Kind 4 reaches this table only when neither 10 nor 11 starts at the
    // corner.
    static constexpr int kBodyEdge[5] = {0, 0, 4, 8, 10};
    if (kind == 4) {
        // The z-running edge from the far end of edge 0, so that the four edges close a ring round the
        // top whichever of the two far z edges the body's builder numbered 10.
        const WorldPt3 corner = body.GetEdgeLine(0).GetEndPoint();
        for (int e : {10, 11})
            if (ArePoints3NearlyEqual(body.GetEdgeLine(e).GetStartPoint(), corner, 1e-7))
                return body.GetEdgeLine(e);
    }
    return body.GetEdgeLine(kBodyEdge[kind]);
}

// The sides' own directions follow the outline's orientation, so a side taken as it stands may run back
// over the top: each side is turned to start where the ring so far ends, and the first side is turned
// when the second meets its start.
void AppendToRing(VWPolyLine3D& ring, const VWPolyLine3D& side, bool secondSide)
{
    const int16_t n = side.GetVertexCount();
    if (n == 0)
        return;
    const WorldPt3 first = side.GetVertexPoint(0), last = side.GetVertexPoint(int16_t(n - 1));
    // The distance from a point to whichever end of the new side is closer.
    auto nearest = [&](const WorldPt3& p) { return std::min(Distance(first, p), Distance(last, p)); };
    bool turn = false;
    if (ring.GetVertexCount() > 0) {
        // Take a ring from (0, 0) to (4, 0) and a second side from (0, 3) to (0, 0). The side is 0
        // away from the ring's start but 4 from its end, so the ring is turned to end at (0, 0);
        // the side is then turned as well and adds (0, 0) and (0, 3).
        if (secondSide && nearest(ring.GetVertexPoint(0)) <
                              nearest(ring.GetVertexPoint(int16_t(ring.GetVertexCount() - 1))))
            ring = VWPolyLine3D(ring, true);
        // Read only after the possible turn, since that changes which point is last.
        const WorldPt3 end = ring.GetVertexPoint(int16_t(ring.GetVertexCount() - 1));
        turn = Distance(last, end) < Distance(first, end);
    }
    for (int16_t i = 0; i < n; ++i)
        ring.AddVertex(side.GetVertexPoint(turn ? int16_t(n - 1 - i) : i));
}

}  // namespace

MCObjectHandle CreateUnitTopOutline(const Extended2DPoly& outline, MCObjectHandle edges[4], int sideCount,
                                    const UnitTopOutlineValues& unit)
{
    const bool unturned = IsNearlyEqual(outline.GetRotationAngle(), 0);
    VWPolyLine3D lines[5];  // by edge kind 1 to 4
    VWPolyLine3D combined;
    // The order goes round the top, front, right, back, left, so each side meets the one before
    // it. AppendToRing relies on this and on kind 4 coming second.
    for (int kind : {1, 4, 2, 3}) {
        const EdgeLine3D edge = UnitTopEdge(outline, kind, unit);
        // This direction matters for the separate edge polylines; the ring chooses its own when
        // the side is appended.
        const bool backwards = kind == 1 ? unturned || sideCount < 2 : kind != 3;
        const int n = edge.GetPointCount();
        for (int i = 0; i < n; ++i) {
            const WorldPt3 p = edge.GetPoint(backwards ? n - 1 - i : i);
            lines[kind].AddVertex(WorldPt3(p.x, p.z, p.y));  // body height is the host's z
        }
        AppendToRing(combined, lines[kind], kind == 4);
    }
    // The caller's slots are left, right, front and back, which differs from the order in which
    // the edges were gathered. These four are made open and uncleaned.
    edges[0] = lines[3].CreateHostPolygon(false);
    edges[1] = lines[4].CreateHostPolygon(false);
    // Together with the reading direction above, the front edge runs against its body edge when
    // the outline is unturned or has two or more sides, and along it when the outline is turned
    // and sideCount is below 2.
    edges[2] = unturned ? lines[1].CreateHostPolygon(false) : lines[1].CreateHostPolygonReversed(false);
    edges[3] = lines[2].CreateHostPolygon(false);
    // Neighbouring sides each bring their shared corner, so the ring holds it twice until it is
    // cleaned.
    CleanUp(combined);
    return combined.CreateHostPolygon(true);
}

bool IsTopPlanView()
{
    IHostClasses& classes = Host().Classes();
    // Both conditions are needed: the overall view mode must be plan and the active layer must
    // itself be set to Top/Plan.
    return classes.GetViewMode() == kViewModePlan &&
           classes.GetLayerViewCode(classes.ActiveLayer()) == StandardView::kTopPlan;
}

void SwitchToTopPlanView()
{
    IHostClasses& classes = Host().Classes();
    // Sets only the active layer's view code; the view mode that IsTopPlanView also tests is not
    // set here.
    classes.SetLayerViewCode(classes.ActiveLayer(), StandardView::kTopPlan);
}

void ScaleLengthForScript(double& value)
{
    double units[4] = {0, 0, 0, 0};
    Host().Units().GetUnitValues(units);
    // A zero unit leaves the value unscaled instead of dividing by it. With units[0] at 10, a
    // length of 250 becomes 25.
    if (units[0] != 0)
        value /= units[0];
}

void ReadPlaneState(FourPoints3D& points)
{
    WorldPt3 state[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // When the host gives no state, the caller's points stay as they were.
    if (!GeometryHostDocument().GetPlaneState(state))
        return;
    for (int i = 0; i < 4; ++i)
        points.Set(i, state[i]);
}

void WritePlaneState(const FourPoints3D& points)
{
    IHostDocument& doc = GeometryHostDocument();
    // Slot 0 is the origin and slots 1 to 3 are the plane points, in storage order and not in the
    // order of SetAll.
    doc.SetPlaneOrigin(points.Get(0));
    doc.SetPlanePoints(points.Get(1), points.Get(2), points.Get(3));
}
