// Walls, 3D surfaces, meshes and solids; faces, polygon areas, solid operations and clipping.

#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"
#include "host/document/DrawingHelpers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {

namespace {

bool IsSolid(int16_t t)
{
    return t == ObjectType::kExtrude || t == ObjectType::kSolidResult || t == ObjectType::kSolid || t == ObjectType::kPluginObject ||
           t == ObjectType::kSymbol || t == ObjectType::kGroup;
}

}  // namespace

// A wall keeps its centre line in a[], its width in `start`, the heights at its start in top and bottom
// and those at its end in point.x and point.y (all stored by the drawing file).
MCObjectHandle HostDrawing::CreateWall(const WorldPt& p, const WorldPt& q, double width, const double (&h)[4])
{
    const uint32_t s = NewDrawingObject(ObjectType::kWall);
    Object& x = fData->objects[s];
    x.a[0] = p.x;
    x.a[1] = p.y;
    x.a[2] = q.x;
    x.a[3] = q.y;
    x.start = width;
    x.top = h[0];
    x.bottom = h[1];
    x.point = WorldPt3(h[2], h[3], 0);
    return HandleOf(s);
}

bool HostDrawing::GetWall(MCObjectHandle h, WorldPt& p, WorldPt& q, double& width, double (&heights)[4])
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kWall)
        return false;
    p = WorldPt(x->a[0], x->a[1]);
    q = WorldPt(x->a[2], x->a[3]);
    width = x->start;
    heights[0] = x->top;
    heights[1] = x->bottom;
    heights[2] = x->point.x;
    heights[3] = x->point.y;
    return true;
}

// A 111 keeps its segments as pairs of vertices, a 113 the corners of its face.
MCObjectHandle HostDrawing::CreateSegmentCurve3D(const std::vector<std::pair<WorldPt3, WorldPt3>>& segments)
{
    const uint32_t s = NewDrawingObject(ObjectType::kCurve3D);
    Object& x = fData->objects[s];
    for (const auto& [p, q] : segments) {
        x.verts.push_back(Vertex{p.x, p.y, p.z, 0, 0});
        x.verts.push_back(Vertex{q.x, q.y, q.z, 0, 0});
    }
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateSurface3D(const std::vector<WorldPt3>& corners)
{
    const uint32_t s = NewDrawingObject(ObjectType::kSurface3D);
    Object& x = fData->objects[s];
    for (const WorldPt3& p : corners)
        x.verts.push_back(Vertex{p.x, p.y, p.z, 0, 0});
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateMesh(const std::vector<WorldPt3>& vertices)
{
    const uint32_t s = NewDrawingObject(ObjectType::kMesh);
    for (const WorldPt3& p : vertices)
        fData->objects[s].verts.push_back(Vertex{p.x, p.y, p.z, 0, 0});
    return HandleOf(s);
}

// A solid keeps the two opposite corners of its box as vertices.
MCObjectHandle HostDrawing::CreateSolidBox(const WorldCube& box)
{
    if (box.IsEmpty())
        return nullptr;
    const uint32_t s = NewDrawingObject(ObjectType::kSolid);
    fData->objects[s].verts = {Vertex{box.minX, box.minY, box.minZ, 0, 0}, Vertex{box.maxX, box.maxY, box.maxZ, 0, 0}};
    return HandleOf(s);
}

namespace {

using Face = std::vector<WorldPt3>;

// A profile's corners counter-clockwise, without repeated neighbours (a closing vertex on the first one
// included), so every edge gives a side face of some size.
std::vector<WorldPt> CounterClockwise(std::vector<WorldPt> points)
{
    std::vector<WorldPt> kept;
    for (const WorldPt& p : points)
        if (kept.empty() || p.x != kept.back().x || p.y != kept.back().y)
            kept.push_back(p);
    while (kept.size() > 1 && kept.front().x == kept.back().x && kept.front().y == kept.back().y)
        kept.pop_back();
    double twiceArea = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const WorldPt &p = kept[i], &q = kept[(i + 1) % kept.size()];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    if (twiceArea < 0)
        std::reverse(kept.begin(), kept.end());
    return kept;
}

// An extruded profile: a side face for each edge, then the top and the bottom, all facing outwards.
void AddExtrudedFaces(const std::vector<WorldPt>& profile, double bottom, double top, std::vector<Face>& faces)
{
    const std::vector<WorldPt> p = CounterClockwise(profile);
    if (p.size() < 3)
        return;
    const double low = std::min(bottom, top), high = std::max(bottom, top);
    for (size_t i = 0; i < p.size(); ++i) {
        const WorldPt &a = p[i], &b = p[(i + 1) % p.size()];
        faces.push_back({WorldPt3(a.x, a.y, low), WorldPt3(b.x, b.y, low), WorldPt3(b.x, b.y, high), WorldPt3(a.x, a.y, high)});
    }
    Face up, down;
    for (const WorldPt& q : p)
        up.push_back(WorldPt3(q.x, q.y, high));
    for (auto q = p.rbegin(); q != p.rend(); ++q)
        down.push_back(WorldPt3(q->x, q->y, low));
    faces.push_back(std::move(up));
    faces.push_back(std::move(down));
}

// The six faces of a box, facing outwards: bottom, top, front (least y), back, left and right.
void AddBoxFaces(const WorldCube& c, std::vector<Face>& faces)
{
    auto at = [&](int x, int y, int z) {
        return WorldPt3(x ? c.maxX : c.minX, y ? c.maxY : c.minY, z ? c.maxZ : c.minZ);
    };
    faces.push_back({at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0)});
    faces.push_back({at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)});
    faces.push_back({at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)});
    faces.push_back({at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0)});
    faces.push_back({at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0)});
    faces.push_back({at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)});
}

}  // namespace

// The corners of a profile member of an extrude in the extrude's own axes; empty for members without
// straight edges.
std::vector<WorldPt> HostDrawing::ProfileCorners(uint32_t slot) const
{
    const Object& x = fData->objects[slot];
    std::vector<WorldPt> points;
    switch (x.type) {
    case ObjectType::kRectangle:
    case ObjectType::kRoundRect:
        points = {WorldPt(x.a[1], x.a[0]), WorldPt(x.a[3], x.a[0]), WorldPt(x.a[3], x.a[2]), WorldPt(x.a[1], x.a[2])};
        break;
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
        for (const Vertex& v : x.verts)
            points.push_back(WorldPt(v.x, v.y));
        break;
    default:
        break;
    }
    if (!x.matrix.IsIdentity())
        for (WorldPt& p : points)
            p = x.matrix.TransformPoint(p);
    return points;
}

// The faces of an object in its container's axes. Groups and symbols give their members' faces in member
// order, on a stack of their own as nesting is as deep as a drawing makes it; a definition that holds an
// instance of itself is entered once on each path.
std::vector<std::vector<WorldPt3>> HostDrawing::Faces3D(uint32_t slot) const
{
    const auto& o = fData->objects;
    std::vector<Face> faces;
    struct Task {
        uint32_t slot;
        TransformMatrix m;  // to the converted object's container
        bool leaveDefinition;
    };
    std::vector<uint32_t> entered;
    std::vector<Task> tasks{{slot, TransformMatrix(), false}};
    auto pushMembers = [&](uint32_t container, const TransformMatrix& m) {
        std::vector<uint32_t> members;
        for (uint32_t s = o[container].first; s; s = o[s].next)
            members.push_back(s);
        for (auto s = members.rbegin(); s != members.rend(); ++s)
            tasks.push_back({*s, m, false});
    };
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        if (t.leaveDefinition) {
            entered.pop_back();
            continue;
        }
        const Object& x = o[t.slot];
        const TransformMatrix m = x.matrix.IsIdentity() ? t.m : x.matrix.Then(t.m);
        const size_t first = faces.size();
        switch (x.type) {
        case ObjectType::kWall: {
            const double dx = x.a[2] - x.a[0], dy = x.a[3] - x.a[1];
            const double l = std::hypot(dx, dy);
            const double nx = l > 0 ? -dy / l * x.start / 2 : 0, ny = l > 0 ? dx / l * x.start / 2 : 0;
            // Corners: side (-1 left, +1 right) at the start and the end, bottom and top.
            auto at = [&](int end, double side, bool top) {
                const double z = end == 0 ? (top ? x.top : x.bottom) : (top ? x.point.x : x.point.y);
                return WorldPt3(x.a[2 * end] + side * nx, x.a[2 * end + 1] + side * ny, z);
            };
            faces.insert(faces.end(), {
                {at(0, -1, false), at(1, -1, false), at(1, -1, true), at(0, -1, true)},
                {at(0, 1, false), at(0, 1, true), at(1, 1, true), at(1, 1, false)},
                {at(0, -1, true), at(1, -1, true), at(1, 1, true), at(0, 1, true)},
                {at(0, -1, false), at(0, 1, false), at(1, 1, false), at(1, -1, false)},
                {at(0, -1, false), at(0, -1, true), at(0, 1, true), at(0, 1, false)},
                {at(1, -1, false), at(1, 1, false), at(1, 1, true), at(1, -1, true)},
            });
            break;
        }
        case ObjectType::kCurve3D:
            for (size_t i = 0; i + 1 < x.verts.size(); i += 2) {
                const Vertex &p = x.verts[i], &q = x.verts[i + 1];
                faces.push_back({WorldPt3(p.x, p.y, p.z), WorldPt3(q.x, q.y, q.z)});
            }
            break;
        case ObjectType::kSurface3D:
            faces.emplace_back();
            for (const Vertex& v : x.verts)
                faces.back().push_back(WorldPt3(v.x, v.y, v.z));
            break;
        // A mesh keeps its faces as triangles, three vertices each; a last incomplete one is no face.
        case ObjectType::kMesh:
            for (size_t i = 0; i + 2 < x.verts.size(); i += 3) {
                faces.emplace_back();
                for (size_t k = i; k < i + 3; ++k)
                    faces.back().push_back(WorldPt3(x.verts[k].x, x.verts[k].y, x.verts[k].z));
            }
            break;
        case ObjectType::kSolid:
            if (x.verts.size() == 2) {
                WorldCube box;
                box.Unite(WorldPt3(x.verts[0].x, x.verts[0].y, x.verts[0].z));
                box.Unite(WorldPt3(x.verts[1].x, x.verts[1].y, x.verts[1].z));
                AddBoxFaces(box, faces);
            }
            break;
        case ObjectType::kExtrude:
            for (uint32_t s = x.first; s; s = o[s].next)
                AddExtrudedFaces(ProfileCorners(s), x.bottom, x.top, faces);
            break;
        case ObjectType::kGroup:
            pushMembers(t.slot, m);
            break;
        case ObjectType::kSymbol:
            if (x.ref && o[x.ref].alive && std::find(entered.begin(), entered.end(), x.ref) == entered.end()) {
                entered.push_back(x.ref);
                tasks.push_back({t.slot, TransformMatrix(), true});
                pushMembers(x.ref, m);
            }
            break;
        default:
            break;
        }
        if (!m.IsIdentity())
            for (size_t i = first; i < faces.size(); ++i)
                for (WorldPt3& p : faces[i])
                    p = m.TransformPoint(p);
    }
    return faces;
}

MCObjectHandle HostDrawing::ConvertTo3DPolygons(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return nullptr;
    const std::vector<Face> faces = Faces3D(s);
    if (faces.empty())
        return nullptr;
    const MCObjectHandle group = CreateGroup();
    for (const Face& face : faces) {
        const MCObjectHandle polygon = Create3DPolygon();
        for (const WorldPt3& p : face)
            Add3DVertex(polygon, p, true);
        AddToContainer(polygon, group);
    }
    return group;
}

double HostDrawing::GetPolygonArea(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || (x->type != ObjectType::kPolygon && x->type != ObjectType::kPolygon3D))
        return 0;
    // Newell's normal: its length is twice the area of a flat outline in any plane.
    double nx = 0, ny = 0, nz = 0;
    const size_t n = x->verts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex &p = x->verts[i], &q = x->verts[(i + 1) % n];
        nx += (p.y - q.y) * (p.z + q.z);
        ny += (p.z - q.z) * (p.x + q.x);
        nz += (p.x - q.x) * (p.y + q.y);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

int16_t HostDrawing::GetPolygonOrientation(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || (x->type != ObjectType::kPolygon && x->type != ObjectType::kPolyline))
        return 0;
    double twiceArea = 0;
    const size_t n = x->verts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex &p = x->verts[i], &q = x->verts[(i + 1) % n];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    return twiceArea < 0 ? -1 : twiceArea > 0 ? 1 : 0;
}

int16_t HostDrawing::GetPolygon3DDirection(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPolygon3D)
        return 0;
    const std::vector<Vertex>& v = x->verts;
    size_t distinct = 0;
    for (size_t i = 0; i < v.size() && distinct < 3; ++i)
        if (std::none_of(v.begin(), v.begin() + i, [&](const Vertex& w) { return w.x == v[i].x && w.y == v[i].y && w.z == v[i].z; }))
            ++distinct;
    if (distinct < 3)
        return 0;
    // Newell's normal of the stored order; the plane's own normal has its largest component positive.
    double n[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex &p = v[i], &q = v[(i + 1) % v.size()];
        n[0] += (p.y - q.y) * (p.z + q.z);
        n[1] += (p.z - q.z) * (p.x + q.x);
        n[2] += (p.x - q.x) * (p.y + q.y);
    }
    int axis = 2;
    for (int k : {1, 0})
        if (std::fabs(n[k]) > std::fabs(n[axis]))
            axis = k;
    return n[axis] > 0 ? 1 : n[axis] < 0 ? -1 : 0;
}

bool HostDrawing::SetVertexFlag(MCObjectHandle h, int16_t i, bool on)
{
    Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    x->verts[i - 1].flag = on;
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

bool HostDrawing::GetVertexFlag(MCObjectHandle h, int16_t i)
{
    const Object* x = VertexObject(h, false);
    return x && i >= 1 && size_t(i) <= x->verts.size() && x->verts[i - 1].flag;
}

int16_t HostDrawing::SolidOperation(MCObjectHandle a, MCObjectHandle b, int16_t op, MCObjectHandle& result)
{
    result = nullptr;
    const uint32_t sa = SlotOf(a), sb = SlotOf(b);
    if (!sa || !sb || sa == sb || op < SolidOperation::kAdd || op > SolidOperation::kIntersect)
        return 1;
    auto& o = fData->objects;
    if (!IsSolid(o[sa].type) || !IsSolid(o[sb].type) || IsAncestor(sa, sb) || IsAncestor(sb, sa))
        return 2;
    if (op == SolidOperation::kIntersect && IntersectBoxes(WorldBounds(sa), WorldBounds(sb)).IsEmpty())
        return 3;  // nothing in common: no result, the operands stay
    // A sweep round a closed path is a ring: its box says nothing about what it leaves inside.
    WorldCube hole;
    if (op == SolidOperation::kSubtract && BandHole(sb, ToWorld(sb), hole)) {
        if (IntersectBoxes(WorldBounds(sa), hole).IsEmpty())
            return 4;  // the band takes all of it
    } else if (op == SolidOperation::kSubtract && !WorldBounds(sa).IsEmpty() && !IsRingSweep(*fData, sb) &&
               IsAxisAligned(o[sa].matrix.Then(ToWorld(sa))) && IsAxisAligned(o[sb].matrix.Then(ToWorld(sb))) &&
               SubtractBoxes(WorldBounds(sa), WorldBounds(sb)).IsEmpty())
        return 4;  // nothing would be left: no result, the operands stay
    // The result takes the first operand's place; the operands move into it, in world coordinates
    // relative to the result's container.
    const uint32_t parent = o[sa].parent, before = o[sa].next;
    const TransformMatrix toA = ToWorld(sa), toB = ToWorld(sb);
    const uint32_t r = NewObject(ObjectType::kSolidResult);
    o[r].classIndex = o[sa].classIndex;
    o[r].cold().operation = op;
    if (parent)
        InsertMemberBefore(parent, r, before == sb ? o[sb].next : before);
    const TransformMatrix fromWorld = ToWorld(r).Inverse();
    Unlink(sa);
    AppendMember(r, sa);
    o[sa].matrix = o[sa].matrix.Then(toA).Then(fromWorld);
    Unlink(sb);
    AppendMember(r, sb);
    o[sb].matrix = o[sb].matrix.Then(toB).Then(fromWorld);
    Notify(kNotifyCreate, r);
    result = HandleOf(r);
    return 0;
}

std::vector<MCObjectHandle> HostDrawing::ClipPolygons(MCObjectHandle subject, MCObjectHandle clip, int16_t operation)
{
    std::vector<MCObjectHandle> out;
    auto corners = [&](MCObjectHandle h, gpc_polygon& polygon) {
        const Object* x = Get(h);
        if (!x || (x->type != ObjectType::kPolygon && x->type != ObjectType::kPolyline) || x->verts.size() < 3)
            return false;
        const TransformMatrix m = x->matrix.Then(ToWorld(SlotOf(h)));
        polygon.num_contours = 1;
        polygon.hole = new int[1]{0};
        polygon.contour = new gpc_vertex_list[1];
        polygon.contour[0].num_vertices = int(x->verts.size());
        polygon.contour[0].vertex = new gpc_vertex[x->verts.size()];
        for (size_t i = 0; i < x->verts.size(); ++i) {
            const WorldPt p = m.TransformPoint(WorldPt(x->verts[i].x, x->verts[i].y));
            polygon.contour[0].vertex[i] = {p.x, p.y};
        }
        return true;
    };
    auto release = [](gpc_polygon& polygon) {
        for (int c = 0; c < polygon.num_contours; ++c)
            delete[] polygon.contour[c].vertex;
        delete[] polygon.contour;
        delete[] polygon.hole;
        polygon = gpc_polygon{};
    };
    gpc_polygon a{}, b{}, result{};
    const gpc_op op = operation == PolygonClip::kIntersection ? GPC_INT
                      : operation == PolygonClip::kDifference ? GPC_DIFF
                      : operation == PolygonClip::kUnion      ? GPC_UNION
                                                              : gpc_op(-1);
    if (op != gpc_op(-1) && corners(subject, a) && corners(clip, b)) {
        gpc_polygon_clip(op, &a, &b, &result);
        for (int c = 0; c < result.num_contours; ++c) {
            const gpc_vertex_list& list = result.contour[c];
            if (list.num_vertices < 3)
                continue;
            MCObjectHandle polygon = CreatePolygon();
            for (int i = 0; i < list.num_vertices; ++i)
                AddVertex(polygon, WorldPt(list.vertex[i].x, list.vertex[i].y), VertexType::kCorner, 0, true);
            SetClosed(polygon, true);
            out.push_back(polygon);
        }
        gpc_free_polygon(&result);
    }
    release(a);
    release(b);
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Attributes

}  // namespace hostdoc
