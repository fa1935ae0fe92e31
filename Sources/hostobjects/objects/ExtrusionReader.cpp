/*
 * Turns one drawing object into a closed 2D polygon outline with a placement matrix, and measures
 * the size of objects. Read picks a path by source type: 3D geometry is first brought down to one
 * 3D polygon and flattened into its own plane, while an extrude hands over a copy of its profile.
 * On success the caller's wrapper points at the new polygon. An outline made by MakeResult is
 * deleted with the reader, so the reader has to outlive its use. The extents methods work apart
 * from this, on a borrowed wrapper.
 */
#include "hostobjects/objects/ExtrusionReader.h"

#include <algorithm>
#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/PlaneGeometry.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// Bounds the difference of unit vectors per component, so it limits a change of direction and not
// a length in the drawing.
constexpr double kSameDirection = 1e-7;
constexpr double kSameLevel = 0.01;
constexpr double kFlat = 0.001;
// Limit before straight vertices are removed. Afterwards reading 32 is enough, since any count
// above eight is refused anyway.
constexpr int16_t kMaxWorkingVertices = 256;
constexpr int16_t kMaxReadVertices = 32;
// Tested for outlines taken from a 3D polygon; MakeResult itself checks just the upper limit.
constexpr size_t kMinCorners = 4;
constexpr size_t kMaxCorners = 8;
constexpr int16_t kType34 = 34;
// Used twice in ReadWall: as the cap on collected faces and as the cap on vertices read from the
// largest one.
constexpr size_t kMaxFaces = 16;
constexpr double kMinFaceArea = 0.0001;
constexpr size_t kMaxSegments = 8;
constexpr double kSamePoint = 1e-7;
constexpr const char* kTaperedExtrude = "Tapered Extrude";

IHostDocument& Doc() { return Host().Document(); }

bool RowIs(const WorldPt3& row, double x, double y, double z)
{
    return IsNearlyEqual(row.x, x) && IsNearlyEqual(row.y, y) && IsNearlyEqual(row.z, z);
}

WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// A zero vector stays zero instead of being divided by its length, so coincident points give no
// NaN.
WorldPt3 Unit(const WorldPt3& v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l == 0 ? WorldPt3(0, 0, 0) : WorldPt3(v.x / l, v.y / l, v.z / l);
}

WorldPt3 Negated(const WorldPt3& v) { return WorldPt3(-v.x, -v.y, -v.z); }

// An orthonormal frame: x along the first vector, z the normal of the plane of both.
TransformMatrix FrameOf(const WorldPt3& x, const WorldPt3& normal)
{
    const WorldPt3 ux = Unit(x);
    const WorldPt3 uz = Unit(normal);
    // Needs no scaling, because both factors are unit vectors at right angles. Callers therefore
    // pass a normal that was made by Cross with the same x vector.
    const WorldPt3 uy = Cross(uz, ux);
    TransformMatrix m;
    m.v = {ux.x, ux.y, ux.z, uy.x, uy.y, uy.z, uz.x, uz.y, uz.z, 0, 0, 0};
    return m;
}

bool SameDirection(const WorldPt3& a, const WorldPt3& b)
{
    return std::abs(a.x - b.x) <= kSameDirection && std::abs(a.y - b.y) <= kSameDirection &&
           std::abs(a.z - b.z) <= kSameDirection;
}

// The host counts vertices from 1 and the returned list from 0, so list index i is host vertex i +
// 1.
std::vector<WorldPt3> Vertices3D(MCObjectHandle h, int16_t max)
{
    std::vector<WorldPt3> points;
    const int16_t n = std::min(Doc().GetVertexCount(h), max);
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt3 p(0, 0, 0);
        Doc().Get3DVertex(h, i, p);
        points.push_back(p);
    }
    return points;
}

// Deletes the vertices where the edge direction goes on unchanged, the first one included.
void DeleteStraightVertices(MCObjectHandle h)
{
    // Starts over with a fresh vertex list after each deletion, since the later indices shift down
    // by one. With (0,0,0), (5,0,0), (10,0,0), (10,5,0) the edges into and out of the second
    // vertex both run along (1,0,0), so host vertex 2 goes. An edge that turns straight back has
    // the opposite direction and stays. At two vertices the search ends.
    bool deleted = true;
    while (deleted) {
        deleted = false;
        const std::vector<WorldPt3> v = Vertices3D(h, kMaxWorkingVertices);
        const size_t n = v.size();
        for (size_t i = 0; i < n && n > 2; ++i) {
            const WorldPt3 in = Unit(v[i] - v[(i + n - 1) % n]);
            const WorldPt3 out = Unit(v[(i + 1) % n] - v[i]);
            if (SameDirection(in, out)) {
                Doc().DeleteVertex(h, static_cast<int16_t>(i + 1));
                deleted = true;
                break;
            }
        }
    }
}

}  // namespace

// Keeps a reference to the caller's wrapper, which Read later points at the result, so the wrapper
// must outlive the reader. The type is fixed here and stays that of the original even when
// ReadFlat swaps fSourceHandle.
ExtrusionReader::ExtrusionReader(CADObject& source) : fSource(source)
{
    fSourceHandle = source.GetHandle();
    fSourceType = Doc().GetObjectType(fSourceHandle);
    fView = TransformMatrix::Identity();
    Host().Classes().GetLayerViewRotation(Host().Classes().ActiveLayer(), fView);
    // The rows of the layer's view rotation are matched against four known views. Any other view
    // becomes kOther, which the offset switches handle in their default branch.
    const WorldPt3 r0 = fView.Axis(0), r1 = fView.Axis(1), r2 = fView.Axis(2);
    if (RowIs(r0, 1, 0, 0) && RowIs(r1, 0, 1, 0) && RowIs(r2, 0, 0, 1))
        fOrientation = ExtrusionOrientation::kTop;
    else if (RowIs(r0, 0, 0, 1) && RowIs(r1, 1, 0, 0) && RowIs(r2, 0, 1, 0))
        fOrientation = ExtrusionOrientation::kSide6;
    else if (RowIs(r0, 0, 0, -1) && RowIs(r1, -1, 0, 0) && RowIs(r2, 0, 1, 0))
        fOrientation = ExtrusionOrientation::kSide5;
    else if (RowIs(r0, -1, 0, 0) && RowIs(r1, 0, 0, 1) && RowIs(r2, 0, 1, 0))
        fOrientation = ExtrusionOrientation::kSide4;
    else
        fOrientation = ExtrusionOrientation::kOther;
}

// Deletes the outline that Read put into the caller's wrapper; a handle taken from there is dead
// once the reader is gone.
ExtrusionReader::~ExtrusionReader()
{
    if (fResult)
        Doc().DeleteObject(fResult, true);
}

// Independent of the order of the two heights: 5 and 2 give 3, as do 2 and 5. ReadExtrude is where
// they are filled in.
double ExtrusionReader::GetDepth() const { return std::fabs(fHeight1 - fHeight2); }

// firstEdges makes OutlineFromWorkingPolygon take its frame from the first corner instead of
// searching for the lowest one. A source type without a case returns true and leaves the wrapper
// on its original object.
bool ExtrusionReader::Read(bool firstEdges)
{
    fFirstEdges = firstEdges;
    bool ok = true;
    switch (fSourceType) {
    case ObjectType::kPolygon:
    case ObjectType::kRectangle:
    case ObjectType::kPolyline:
        ok = ReadFlat();
        break;
    case ObjectType::kPolygon3D:
        fWorking = fSourceHandle;
        ok = OutlineFromWorkingPolygon();
        break;
    // Returns at once because ReadExtrude points the wrapper at its polygon itself. That polygon
    // is not kept in fResult, so the destructor leaves it in the drawing.
    case ObjectType::kExtrude:
        return ReadExtrude();
    case ObjectType::kGroup:
        ok = ReadGroup();
        break;
    case ObjectType::kWall:
        ok = ReadWall();
        break;
    case ObjectType::kCurve3D:
        ok = ReadCurve(fSourceHandle);
        break;
    case ObjectType::kSurface3D:
        ok = ReadSurface();
        break;
    case ObjectType::kPluginObject:
        ok = ReadTaperedExtrude();
        break;
    default:
        break;
    }
    if (ok && fResult)
        fSource.SetHandle(fResult);
    return ok;
}

// Has to run on the original polyline, before ReadFlat replaces fSourceHandle with the converted
// polygon.
bool ExtrusionReader::CheckStraightSegments()
{
    const int16_t n = Doc().GetVertexCount(fSourceHandle);
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt p;
        int16_t kind = VertexType::kCorner;
        double radius = 0;
        Doc().GetVertex(fSourceHandle, i, p, kind, radius);
        if (kind != VertexType::kCorner) {
            ShowCriticalAlert(GetMessageString(kMsgPolylineNotUsable), GetMessageString(kMsgPolylineStraightOnly));
            // Marks a failure the user has already been told about; other paths return false
            // without a message and without this flag.
            fError = true;
            return false;
        }
    }
    return true;
}

void ExtrusionReader::RefuseCornerCount()
{
    ShowCriticalMessage(kMsgPolygonTooManyVertices);
    fError = true;
}

// Takes the list by value, so the clean-up here leaves the caller's points as they are. fResult is
// created after the corner check, so a refused outline leaves no polygon behind.
bool ExtrusionReader::MakeResult(std::vector<WorldPt> points)
{
    CleanPointList(points, false);
    // The outline holds eight edges at most: more corners are refused, nothing is cut off.
    if (points.size() > kMaxCorners) {
        RefuseCornerCount();
        return false;
    }
    fResult = Doc().CreatePolygon();
    for (const WorldPt& p : points)
        Doc().AddVertex(fResult, p, VertexType::kCorner, 0, true);
    Doc().SetClosed(fResult, true);
    return true;
}

bool ExtrusionReader::ReadFlat()
{
    MCObjectHandle converted = nullptr;
    if (fSourceType == ObjectType::kPolyline && !CheckStraightSegments())
        return false;
    if (fSourceType == ObjectType::kPolyline || fSourceType == ObjectType::kRectangle) {
        converted = Doc().ConvertToPolygon(fSourceHandle);
        if (!converted)
            return false;
        // From here the vertex loop reads a polygon in every case, converted or original.
        fSourceHandle = converted;
    }
    std::vector<WorldPt> points;
    const int16_t n = Doc().GetVertexCount(fSourceHandle);
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt p;
        int16_t kind = 0;
        double radius = 0;
        Doc().GetVertex(fSourceHandle, i, p, kind, radius);
        points.push_back(p);
    }
    // The points are copied by now. For a converted source fSourceHandle refers to a deleted
    // object after this, so the rest works from the list alone.
    if (converted)
        Doc().DeleteObject(converted, false);
    // Cleaned here as well, so that the bounds below come from the same kind of list that
    // MakeResult builds the outline from.
    CleanPointList(points, false);
    if (!MakeResult(points))
        return false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first point seeds all four bounds; otherwise a polygon from x = 10 to 14 would get its
    // minimum from the initial 0.
    for (size_t i = 0; i < points.size(); ++i) {
        const WorldPt& p = points[i];
        minX = i ? std::min(minX, p.x) : p.x;
        minY = i ? std::min(minY, p.y) : p.y;
        maxX = i ? std::max(maxX, p.x) : p.x;
        maxY = i ? std::max(maxY, p.y) : p.y;
    }
    // The flat y becomes the height z except in the top view. For a box with x0 = 10, y0 = 2, w =
    // 4, h = 3 the offsets are (-14, 0, 2) for kSide4, (0, -10, 2) for kSide5, (0, 14, 2) for
    // kSide6, (10, 5, 0) for kTop and (10, 0, 2) otherwise.
    const double x0 = minX, y0 = minY, w = maxX - minX, h = maxY - minY;
    WorldPt3 offset;
    switch (fOrientation) {
    case ExtrusionOrientation::kSide4: offset = WorldPt3(-(w + x0), 0, y0); break;
    case ExtrusionOrientation::kSide5: offset = WorldPt3(0, -x0, y0); break;
    case ExtrusionOrientation::kSide6: offset = WorldPt3(0, w + x0, y0); break;
    case ExtrusionOrientation::kTop: offset = WorldPt3(x0, h + y0, 0); break;
    default: offset = WorldPt3(x0, 0, y0); break;
    }
    fPlacement.SetOffset(offset);
    return true;
}

// Picks a base corner and two edges from it, builds a frame of the polygon's plane and turns all
// corners into that frame. Sets fPlacement on the way and ends in MakeResult. Deleting fWorking is
// left to the callers.
bool ExtrusionReader::OutlineFromWorkingPolygon()
{
    if (Doc().GetObjectType(fWorking) != ObjectType::kPolygon3D || Doc().GetVertexCount(fWorking) > kMaxWorkingVertices)
        return false;
    DeleteStraightVertices(fWorking);
    const std::vector<WorldPt3> v = Vertices3D(fWorking, kMaxReadVertices);
    const size_t n = v.size();
    if (n < kMinCorners || n > kMaxCorners) {
        RefuseCornerCount();
        return false;
    }
    // Index of the base corner, which becomes the origin of the placement.
    size_t h = 0;
    WorldPt3 e, f;
    if (fFirstEdges) {
        e = v[1] - v[0];
        f = v[n - 1] - v[0];
    } else {
        // Height is y in the top view and z in all others. The strict comparison below keeps the
        // first of several equally low corners.
        const bool top = fOrientation == ExtrusionOrientation::kTop;
        auto level = [top](const WorldPt3& p) { return top ? p.y : p.z; };
        for (size_t i = 1; i < n; ++i)
            if (level(v[i]) < level(v[h]))
                h = i;
        const size_t next = (h + 1) % n;
        const size_t prev = (h + n - 1) % n;
        size_t alternative = 0;
        // Looks for a level edge at the lowest corner, the following one first. For (0,0,0),
        // (4,0,0), (4,0,3), (0,0,3) this gives h = 0, e = (4,0,0) and f = (0,0,3). Outside the top
        // view, a lowest corner whose two neighbours are equally high is accepted too, with the
        // edge to the previous corner as e.
        if (std::abs(level(v[next]) - level(v[h])) < kSameLevel) {
            e = v[next] - v[h];
            f = v[prev] - v[h];
            alternative = next;
        } else if (std::abs(level(v[prev]) - level(v[h])) < kSameLevel ||
                   (!top && std::abs(level(v[prev]) - level(v[next])) < kSameLevel)) {
            e = v[prev] - v[h];
            f = v[next] - v[h];
            alternative = prev;
        } else {
            return false;
        }
        // Makes the x axis run the same way as that of the view, by starting from the other end of
        // the edge. With the base at (4,0,0) and e = (-4,0,0) in a view whose x axis is positive,
        // e becomes (4,0,0) and the base moves to (0,0,0).
        if ((e.x >= 0) != (fView.Axis(0).x >= 0)) {
            e = Negated(e);
            h = alternative;
        }
    }
    // Parallel or zero edges give a zero normal and so no plane to build a frame from.
    const WorldPt3 normal = Cross(e, f);
    if (normal.x == 0 && normal.y == 0 && normal.z == 0)
        return false;
    const TransformMatrix inverse = FrameOf(e, normal).Inverse();
    // The placement is a separate copy with its second and third rows swapped; the untouched
    // inverse is still needed to flatten the corners below.
    fPlacement = inverse;
    std::swap_ranges(fPlacement.v.begin() + 3, fPlacement.v.begin() + 6, fPlacement.v.begin() + 6);
    fPlacement.SetOffset(v[h]);

    std::vector<WorldPt> flat;
    // The frame has no offset, so a plane away from the origin gives a z other than 0, but the
    // same one for each corner. Flatness is therefore judged against the first corner.
    double z0 = 0;
    for (size_t i = 0; i < n; ++i) {
        const WorldPt3 t = inverse.TransformPoint(v[i]);
        if (i == 0)
            z0 = t.z;
        else if (std::abs(t.z - z0) > kFlat)
            return false;
        flat.push_back(WorldPt(t.x, t.y));
    }
    return MakeResult(flat);
}

// Takes the first polygon or rectangle among the members as the profile. The placement carries
// over the offset of the extrude's matrix but not its rotation.
bool ExtrusionReader::ReadExtrude()
{
    TransformMatrix matrix;
    Doc().GetMatrix(fSourceHandle, matrix);
    fPlacement = TransformMatrix::Identity();
    fPlacement.SetOffset(matrix.Offset());
    Doc().GetExtrudeValues(fSourceHandle, fHeight1, fHeight2);
    MCObjectHandle profile = nullptr;
    for (MCObjectHandle m = Doc().FirstMember(fSourceHandle); m && !profile; m = Doc().NextObject(m)) {
        const int16_t t = Doc().GetObjectType(m);
        if (t == ObjectType::kPolygon || t == ObjectType::kRectangle)
            profile = m;
    }
    if (!profile)
        return false;
    // The profile in the extrude's own axes.
    Doc().SetMatrix(fSourceHandle, TransformMatrix::Identity());
    WorldRect box(0, 0, 0, 0);
    Doc().Get2DBounds(profile, box);
    // Must come before any return below, or the extrude in the drawing would lose its position.
    Doc().SetMatrix(fSourceHandle, matrix);
    // Moves the origin to an edge corner of the profile. In the top view an offset of (100, 50, 0)
    // and a box with left 10 and top 5 give (110, 55, 0).
    WorldPt3 offset = fPlacement.Offset();
    switch (fOrientation) {
    case ExtrusionOrientation::kSide6: offset.z += box.bottom; offset.y += box.right; break;
    case ExtrusionOrientation::kTop: offset.x += box.left; offset.y += box.top; break;
    default: offset.x += box.left; offset.z += box.bottom; break;
    }
    fPlacement.SetOffset(offset);
    MCObjectHandle converted = Doc().GetObjectType(profile) == ObjectType::kPolygon
                                   ? Doc().DuplicateObject(profile)
                                   : Doc().ConvertToPolygon(profile);
    if (!converted)
        return false;
    // A copy that landed inside the extrude is moved out to the active layer, so the extrude does
    // not keep a second profile.
    if (Doc().ParentObject(converted) == fSourceHandle)
        Doc().AddToContainer(converted, Host().Classes().ActiveLayer());
    fSource.SetHandle(converted);
    return true;
}

// Accepts a group with exactly one member and reads that member with a reader of its own, which
// also handles groups within groups. A failure already reported to the user is passed up through
// fError.
bool ExtrusionReader::ReadGroup()
{
    MCObjectHandle member = Doc().FirstMember(fSourceHandle);
    if (!member || Doc().NextObject(member))
        return false;
    CADObject nestedSource(member);
    ExtrusionReader nested(nestedSource);
    if (!nested.Read(fFirstEdges)) {
        fError = fError || nested.HasError();
        return false;
    }
    fOrientation = nested.fOrientation;
    // The nested reader deletes its own outline when this method ends, so a duplicate is kept
    // here.
    if (nested.fResult)
        fResult = Doc().DuplicateObject(nested.fResult);
    return true;
}

// Takes over the polygon and deletes it whether or not the reading succeeds; callers must not use
// the handle afterwards. fWorking is cleared so that it does not keep a dead handle.
bool ExtrusionReader::OutlineFromTemporary(MCObjectHandle polygon)
{
    fWorking = polygon;
    const bool ok = OutlineFromWorkingPolygon();
    Doc().DeleteObject(polygon, false);
    fWorking = nullptr;
    return ok;
}

// Reads the wall from its two largest faces: the axes come from the largest, the outline from the
// one lying lower in the view. The converted group is temporary, and each exit after the
// conversion deletes it.
bool ExtrusionReader::ReadWall()
{
    const MCObjectHandle group = Doc().ConvertTo3DPolygons(fSourceHandle);
    if (!group)
        return false;
    if (Doc().GetObjectType(group) != ObjectType::kGroup) {
        Doc().DeleteObject(group, false);
        return false;
    }
    struct Face {
        MCObjectHandle handle;
        double area;
    };
    std::vector<Face> faces;
    for (MCObjectHandle m = Doc().FirstMember(group); m && faces.size() < kMaxFaces; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) != ObjectType::kPolygon3D)
            continue;
        Doc().SetClosed(m, true);
        const double area = Doc().GetPolygonArea(m);
        if (area > kMinFaceArea)
            faces.push_back({m, area});
    }
    // Too few faces of any size: nothing to read the wall's outline from.
    if (faces.size() < 2) {
        Doc().DeleteObject(group, false);
        return false;
    }
    // The stable sort keeps faces of equal area in drawing order, so the choice of the first two
    // does not vary between runs.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.area > b.area; });

    // The frame of the largest face, from its first vertex of the smallest x.
    const std::vector<WorldPt3> v = Vertices3D(faces[0].handle, static_cast<int16_t>(kMaxFaces));
    const size_t n = v.size();
    size_t h = 0;
    for (size_t i = 1; i < n; ++i)
        if (v[i].x < v[h].x)
            h = i;
    const WorldPt3& next = v[(h + 1) % n];
    const WorldPt3& prev = v[(h + n - 1) % n];
    WorldPt3 xAxis, second;
    if (std::abs(next.x - v[h].x) <= kSameLevel) {
        xAxis = next - v[h];
        second = prev - v[h];
    } else if (std::abs(prev.x - v[h].x) <= kSameLevel || (n == 3 && std::abs(next.x - prev.x) <= kSameLevel)) {
        // As no corner has a smaller x than v[h], this difference has an x of zero or less; the
        // flip makes it zero or more. With v[h].x = 0 and prev.x = 0.005 it turns -0.005 into
        // 0.005.
        xAxis = v[h] - prev;
        if (xAxis.x < 0)
            xAxis = Negated(xAxis);
        second = next - v[h];
    } else {
        Doc().DeleteObject(group, false);
        return false;
    }
    const WorldPt3 normal = Cross(xAxis, second);
    if (normal.x == 0 && normal.y == 0 && normal.z == 0) {
        Doc().DeleteObject(group, false);
        return false;
    }
    TransformMatrix frameInverse = FrameOf(xAxis, normal).Inverse();

    // The lower of the two faces as the view sees them; on equal height the second.
    auto viewHeight = [this](MCObjectHandle face) {
        // The mean of the corners stands for the face, and its z after the view rotation is its
        // height towards the viewer.
        const std::vector<WorldPt3> p = Vertices3D(face, kMaxWorkingVertices);
        WorldPt3 mean(0, 0, 0);
        for (const WorldPt3& q : p)
            mean = WorldPt3(mean.x + q.x / p.size(), mean.y + q.y / p.size(), mean.z + q.z / p.size());
        return fView.TransformVector(mean).z;
    };
    const MCObjectHandle lower =
        viewHeight(faces[0].handle) < viewHeight(faces[1].handle) ? faces[0].handle : faces[1].handle;
    // The face is copied and, if need be, moved out of the group first, because deleting the group
    // takes all its faces along.
    const MCObjectHandle working = Doc().DuplicateObject(lower);
    if (working && Doc().ParentObject(working) == group)
        Doc().AddToContainer(working, Host().Classes().ActiveLayer());
    Doc().DeleteObject(group, false);
    if (!working)
        return false;
    if (!OutlineFromTemporary(working))
        return false;
    // Has to follow the outline, which writes fPlacement itself. The nine rotation values are
    // replaced by the frame of the largest face, while the offset at the outline's base corner
    // stays.
    for (int i = 0; i < 9; ++i)
        fPlacement.v[i] = frameInverse.v[i];
    for (int i = 0; i < 3; ++i)
        fPlacement.v[i] = -fPlacement.v[i];
    // Set last, since the search for the base corner still depends on the real view.
    fOrientation = ExtrusionOrientation::kOther;
    return true;
}

// Uses the first polygon of the converted surface; further ones are ignored.
bool ExtrusionReader::ReadSurface()
{
    const MCObjectHandle group = Doc().ConvertTo3DPolygons(fSourceHandle);
    if (!group)
        return false;
    // A conversion result that is not a group gives a null first member, so both cases share the
    // clean-up below.
    const MCObjectHandle first = Doc().GetObjectType(group) == ObjectType::kGroup ? Doc().FirstMember(group) : nullptr;
    if (!first || Doc().GetObjectType(first) != ObjectType::kPolygon3D) {
        Doc().DeleteObject(group, false);
        return false;
    }
    // Read inside the group; the group goes with it.
    fWorking = first;
    const bool ok = OutlineFromWorkingPolygon();
    fWorking = nullptr;
    Doc().DeleteObject(group, false);
    return ok;
}

// Rebuilds one closed polygon from loose segments in any order and direction. Up to eight are
// read, each by its first two vertices.
bool ExtrusionReader::ReadCurve(MCObjectHandle curve)
{
    const MCObjectHandle group = Doc().ConvertTo3DPolygons(curve);
    if (!group)
        return false;
    std::vector<std::pair<WorldPt3, WorldPt3>> segments;
    if (Doc().GetObjectType(group) == ObjectType::kGroup) {
        for (MCObjectHandle m = Doc().FirstMember(group); m && segments.size() < kMaxSegments; m = Doc().NextObject(m)) {
            if (Doc().GetObjectType(m) != ObjectType::kPolygon3D || Doc().GetVertexCount(m) < 2)
                continue;
            WorldPt3 p(0, 0, 0), q(0, 0, 0);
            Doc().Get3DVertex(m, 1, p);
            Doc().Get3DVertex(m, 2, q);
            segments.emplace_back(p, q);
        }
    }
    // The end points are copied, so the group can go before the chain is built.
    Doc().DeleteObject(group, false);
    if (segments.empty())
        return false;
    auto same = [](const WorldPt3& a, const WorldPt3& b) {
        return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint && std::abs(a.z - b.z) <= kSamePoint;
    };
    // Chains the segments end to end; each step uses a segment other than the one just used, and the
    // chain holds at most one point more than there are segments, so a crossing or a loop cannot run on.
    std::vector<WorldPt3> chain{segments[0].first};
    // For the segments A-B, B-C, D-C, D-A the chain starts with A and current is B. It then takes
    // B, C and D; the third segment is walked backwards, from C to D. The last one leads back to
    // A, which ends the loop without adding A twice.
    WorldPt3 current = segments[0].second;
    size_t used = 0;
    while (!same(current, chain.front()) && chain.size() <= segments.size()) {
        chain.push_back(current);
        size_t found = segments.size();
        for (size_t i = 0; i < segments.size() && found == segments.size(); ++i)
            if (i != used && (same(segments[i].first, current) || same(segments[i].second, current)))
                found = i;
        // An open chain is kept with the points found so far; closing the polygon below joins its
        // last point to its first.
        if (found == segments.size())
            break;
        current = same(segments[found].first, current) ? segments[found].second : segments[found].first;
        used = found;
    }
    const MCObjectHandle polygon = Doc().Create3DPolygon();
    if (!polygon)
        return false;
    for (const WorldPt3& p : chain)
        Doc().Add3DVertex(polygon, p, true);
    Doc().SetClosed(polygon, true);
    // Ownership of the polygon passes on here, so it is not deleted in this method.
    return OutlineFromTemporary(polygon);
}

// Recognises the plug-in object by the name of its record format; any other plug-in fails. The
// profile curve is either the first member or the first member of a group in that place.
bool ExtrusionReader::ReadTaperedExtrude()
{
    MCObjectHandle record = nullptr, format = nullptr;
    if (!FindParametricRecord(VWObjectHandle(fSourceHandle), record, format) ||
        Doc().GetObjectName(format) != TXString(kTaperedExtrude))
        return false;
    MCObjectHandle geometry = Doc().FirstMember(fSourceHandle);
    if (geometry && Doc().GetObjectType(geometry) == ObjectType::kGroup)
        geometry = Doc().FirstMember(geometry);
    if (!geometry || Doc().GetObjectType(geometry) != ObjectType::kCurve3D || !ReadCurve(geometry))
        return false;
    TransformMatrix matrix;
    Doc().GetMatrix(fSourceHandle, matrix);
    // The profile stands upright in the object: turned a quarter about the y axis, then placed.
    TransformMatrix combined = TransformMatrix::RotationY(90).Then(matrix);
    // The offset left by ReadCurve is in the object's own axes. It is turned as a direction first,
    // and then the object's position is added once.
    const WorldPt3 carried = combined.TransformVector(fPlacement.Offset());
    const WorldPt3 shift = matrix.Offset();
    combined.SetOffset(WorldPt3(carried.x + shift.x, carried.y + shift.y, carried.z + shift.z));
    fPlacement = combined;
    return true;
}

void ObjectExtents::Clear()
{
    fSet = false;
    fObject = nullptr;
}

// Keeps a plain pointer without owning the wrapper, which must stay alive until Clear or the next
// SetObject.
void ObjectExtents::SetObject(CADObject* object)
{
    fObject = object;
    fSet = true;
}

// GetCube branches on these numbers: 0 is measured in the object's own axes, 3 by the host's
// bounds, and 2 yields a cube of zeros. Without an object the type counts as 0.
int ObjectExtents::GetKind() const
{
    const int16_t type = fObject ? Doc().GetObjectType(fObject->GetHandle()) : 0;
    if (type == ObjectType::kExtrude || type == kType34)
        return 0;
    if (type == ObjectType::kMesh)
        return 2;
    return 3;
}

namespace {

// The profile's bounds in its extrude's own axes: its outline through its own matrix only, so that a turn
// of the extrude or of any container leaves its sizes as they are. False for profiles without an outline.
bool ProfileBoundsInOwnAxes(MCObjectHandle profile, WorldRect& box)
{
    std::vector<WorldPt> outline;
    const int16_t type = Doc().GetObjectType(profile);
    WorldRect r;
    if ((type == ObjectType::kRectangle || type == ObjectType::kRoundRect || type == ObjectType::kOval) &&
        Doc().GetRectangle(profile, r)) {
        // All four corners are needed because the matrix may turn them: a 4 by 2 rectangle turned
        // a quarter has bounds of 2 by 4.
        outline = {WorldPt(r.left, r.top), WorldPt(r.right, r.top), WorldPt(r.left, r.bottom),
                   WorldPt(r.right, r.bottom)};
    } else if (type == ObjectType::kPolygon || type == ObjectType::kPolyline) {
        const int16_t n = Doc().GetVertexCount(profile);
        for (int16_t i = 1; i <= n; ++i) {
            WorldPt p;
            int16_t kind = 0;
            double radius = 0;
            if (Doc().GetVertex(profile, i, p, kind, radius))
                outline.push_back(p);
        }
    }
    if (outline.empty())
        return false;
    TransformMatrix own;
    if (!Doc().GetMatrix(profile, own))
        own = TransformMatrix::Identity();
    WorldCube cube;
    for (const WorldPt& p : outline)
        cube.Unite(own.TransformPoint(WorldPt3(p.x, p.y, 0)));
    // The rectangle takes top, left, bottom, right, hence the largest y first.
    box = WorldRect(cube.maxY, cube.minX, cube.minY, cube.maxX);
    return true;
}

}  // namespace

// The results are zeroed first, so every early return reports zeros. Profiles other than polygons
// and rectangles end that way.
void ObjectExtents::GetExtrudeSize(double& length, double& width, double& depth) const
{
    length = width = depth = 0;
    if (!fObject)
        return;
    const MCObjectHandle object = fObject->GetHandle();
    const MCObjectHandle profile = Doc().FirstMember(object);
    const int16_t type = Doc().GetObjectType(profile);
    if (type != ObjectType::kPolygon && type != ObjectType::kRectangle)
        return;
    WorldRect box(0, 0, 0, 0);
    if (!ProfileBoundsInOwnAxes(profile, box))
        return;
    // Length is the larger side whichever axis it lies on: 2 high and 5 wide gives length 5 and
    // width 2.
    length = box.top - box.bottom;
    width = box.right - box.left;
    if (length < width)
        std::swap(length, width);
    double bottom = 0, top = 0;
    Doc().GetExtrudeValues(object, bottom, top);
    depth = std::fabs(top - bottom);
}

WorldCube ObjectExtents::GetCube() const
{
    // Set to zeros by hand, since a fresh WorldCube serves elsewhere as the empty start for Unite.
    WorldCube zero;
    zero.minX = zero.minY = zero.minZ = zero.maxX = zero.maxY = zero.maxZ = 0;
    if (!fSet || !fObject || !fObject->GetHandle())
        return zero;
    const MCObjectHandle object = fObject->GetHandle();
    WorldCube cube;
    switch (GetKind()) {
    case 0: {
        WorldRect box;
        double bottom = 0, top = 0;
        // The profile gives x and y, the extrude values give z. A box from (0,0) to (4,2) with
        // heights 3 and 0 becomes the cube (0,0,0) to (4,2,3), without touching the drawing.
        if (ProfileBoundsInOwnAxes(Doc().FirstMember(object), box) && Doc().GetExtrudeValues(object, bottom, top)) {
            cube.Unite(WorldPt3(box.left, box.bottom, std::min(bottom, top)));
            cube.Unite(WorldPt3(box.right, box.top, std::max(bottom, top)));
            return cube;
        }
        // Without a usable profile the object is put at the identity matrix for the measurement.
        // The old matrix must be restored and the object reset again before returning.
        TransformMatrix matrix;
        Doc().GetMatrix(object, matrix);
        Doc().SetMatrix(object, TransformMatrix::Identity());
        Doc().ResetObject(object);
        Doc().Get3DBounds(object, cube);
        Doc().SetMatrix(object, matrix);
        Doc().ResetObject(object);
        return cube;
    }
    // Measured with the object's matrix in place, so unlike kind 0 this cube follows its position
    // and rotation.
    case 3:
        Doc().Get3DBounds(object, cube);
        return cube;
    default:
        return zero;
    }
}

namespace {
double Distance3(const WorldPt3& a, const WorldPt3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
}  // namespace

// Measures the two sides meeting at the first vertex of the largest face, which for a 4 by 3
// rectangle gives 4 and 3. Depth stays zero.
void ObjectExtents::GetLargestFaceSize(double& length, double& width, double& depth) const
{
    length = width = depth = 0;
    if (!fObject || !fObject->GetHandle())
        return;
    const MCObjectHandle faces = Doc().ConvertTo3DPolygons(fObject->GetHandle());
    if (!faces)
        return;
    // The strict comparison keeps the first of equally large faces and passes over those with no
    // area; if none is left, the sizes stay zero.
    MCObjectHandle largest = nullptr;
    double largestArea = 0;
    for (MCObjectHandle face = Doc().FirstMember(faces); face; face = Doc().NextObject(face)) {
        const double area = Doc().GetPolygonArea(face);
        if (area > largestArea) {
            largestArea = area;
            largest = face;
        }
    }
    const int16_t count = largest ? Doc().GetVertexCount(largest) : 0;
    WorldPt3 first, second, last;
    if (count >= 3 && Doc().Get3DVertex(largest, 1, first) && Doc().Get3DVertex(largest, 2, second) &&
        Doc().Get3DVertex(largest, count, last)) {
        length = Distance3(second, first);
        width = Distance3(last, first);
        if (length < width)
            std::swap(length, width);
    }
    // Deleted after the vertices are read, because largest is a member of this temporary group.
    Doc().DeleteObject(faces, false);
}
