// Vertices of paths, offsets, the simple shapes' values, texts and symbol definitions.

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
// The bool is unnamed and ignored, so the 2D and 3D vertex methods accept the same objects:
// whatever HasVertices allows. The methods tell a 3D polygon from a flat path themselves where it
// matters. Null means no such object or a type without vertices.
Object* HostDrawing::VertexObject(MCObjectHandle h, bool)
{
    Object* x = Get(h);
    return x && HasVertices(x->type) ? x : nullptr;
}

// The count is capped at the largest int16_t, the type of the vertex indices: a path holding 40000
// vertices reports 32767. An object without vertices reports 0, the same as an empty path.
int16_t HostDrawing::GetVertexCount(MCObjectHandle h)
{
    const Object* x = VertexObject(h, false);
    return x ? int16_t(std::min<size_t>(x->verts.size(), 32767)) : 0;
}

// Indices run from 1 here and in the other vertex methods, so i = 1 reads verts[0]. On false the
// output arguments keep what the caller had in them.
bool HostDrawing::GetVertex(MCObjectHandle h, int16_t i, WorldPt& pt, int16_t& type, double& radius)
{
    const Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    const Vertex& v = x->verts[i - 1];
    pt = WorldPt(v.x, v.y);
    type = v.type;
    radius = v.radius;
    return true;
}

bool HostDrawing::SetVertex(MCObjectHandle h, int16_t i, const WorldPt& pt, int16_t type, double radius, bool)
{
    Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    Vertex& v = x->verts[i - 1];
    // Only x and y are written, so a 3D polygon's vertex keeps its z when it is moved through this
    // 2D call.
    v.x = pt.x; v.y = pt.y;
    if (x->type != ObjectType::kPolygon3D) {
        v.type = type;
        v.radius = radius;
    }
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// Appending is inserting at count + 1. With 32767 vertices the sum wraps to a negative int16_t,
// which InsertVertex refuses, so a full path gives false.
bool HostDrawing::AddVertex(MCObjectHandle h, const WorldPt& pt, int16_t type, double radius, bool recalc)
{
    return InsertVertex(h, int16_t(GetVertexCount(h) + 1), pt, type, radius, recalc);
}

bool HostDrawing::InsertVertex(MCObjectHandle h, int16_t i, const WorldPt& pt, int16_t type, double radius, bool)
{
    Object* x = VertexObject(h, false);
    // One index past the end is valid and appends: with 4 vertices i may be 1 to 5. The limit of
    // 32767 keeps every vertex reachable through an int16_t index.
    if (!x || i < 1 || size_t(i) > x->verts.size() + 1 || x->verts.size() >= 32767)
        return false;
    Vertex v;
    v.x = pt.x; v.y = pt.y;
    if (x->type != ObjectType::kPolygon3D) {
        v.type = type;
        v.radius = radius;
    }
    // The insertion moves the vertices from i onwards up by one, so indices a caller holds for
    // them are out of date, as are pointers into verts.
    x->verts.insert(x->verts.begin() + (i - 1), v);
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// Later vertices move down by one, so a caller deleting several should go from the highest index
// to the lowest. The closed flag stays as it is, even when the last vertex goes.
bool HostDrawing::DeleteVertex(MCObjectHandle h, int16_t i)
{
    Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    x->verts.erase(x->verts.begin() + (i - 1));
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// The object itself and its closed flag stay; listeners are notified even if there was nothing to
// remove.
void HostDrawing::ClearVertices(MCObjectHandle h)
{
    if (Object* x = VertexObject(h, false)) {
        x->verts.clear();
        Notify(kNotifyChange, SlotOf(h));
    }
}

bool HostDrawing::Get3DVertex(MCObjectHandle h, int16_t i, WorldPt3& pt)
{
    const Object* x = VertexObject(h, true);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    const Vertex& v = x->verts[i - 1];
    pt = WorldPt3(v.x, v.y, v.z);
    return true;
}

bool HostDrawing::Set3DVertex(MCObjectHandle h, int16_t i, const WorldPt3& pt, bool)
{
    Object* x = VertexObject(h, true);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    Vertex& v = x->verts[i - 1];
    v.x = pt.x; v.y = pt.y;
    // Flat paths pass through here too, and their z is forced to 0 so that they stay in their
    // plane. Type and radius are left alone.
    v.z = x->type == ObjectType::kPolygon3D ? pt.z : 0;
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

bool HostDrawing::Add3DVertex(MCObjectHandle h, const WorldPt3& pt, bool recalc)
{
    return Insert3DVertex(h, int16_t(GetVertexCount(h) + 1), pt, recalc);
}

bool HostDrawing::Insert3DVertex(MCObjectHandle h, int16_t i, const WorldPt3& pt, bool)
{
    Object* x = VertexObject(h, true);
    if (!x || i < 1 || size_t(i) > x->verts.size() + 1 || x->verts.size() >= 32767)
        return false;
    Vertex v;
    v.x = pt.x; v.y = pt.y;
    v.z = x->type == ObjectType::kPolygon3D ? pt.z : 0;
    x->verts.insert(x->verts.begin() + (i - 1), v);
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// kCurve3D is tested by name besides the types HasVertices accepts. A missing object counts as
// open.
bool HostDrawing::IsClosed(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && (HasVertices(x->type) || x->type == ObjectType::kCurve3D) && x->closed;
}

void HostDrawing::SetClosed(MCObjectHandle h, bool on)
{
    if (Object* x = VertexObject(h, false)) {
        x->closed = on;
        Notify(kNotifyChange, SlotOf(h));
    }
}

// An open path: every vertex moves along the mean of its edges' right-hand normals, so that both edges
// lie `distance` away; the end vertices along their one edge's normal.
MCObjectHandle HostDrawing::OffsetOpenPath(MCObjectHandle h, const std::vector<WorldPt>& p, double distance)
{
    // Expects neighbouring points to differ, since normal() divides by the edge length;
    // OffsetPolygon merges coinciding ones before it calls this.
    const size_t n = p.size();
    if (n < 2)
        return nullptr;
    auto normal = [](const WorldPt& u, const WorldPt& v) {
        const double dx = v.x - u.x, dy = v.y - u.y, len = std::hypot(dx, dy);
        return WorldPt(dy / len, -dx / len);
    };
    std::vector<WorldPt> out;
    for (size_t i = 0; i < n; ++i) {
        WorldPt shift;
        // An end has a single edge, so its shift is that edge's unit normal times distance. A
        // positive distance lies to the right of the direction of travel, a negative one to the
        // left.
        if (i == 0 || i == n - 1) {
            const WorldPt m = i == 0 ? normal(p[0], p[1]) : normal(p[n - 2], p[n - 1]);
            shift = WorldPt(m.x * distance, m.y * distance);
        } else {
            const WorldPt n1 = normal(p[i - 1], p[i]), n2 = normal(p[i], p[i + 1]);
            const double dot = n1.x * n2.x + n1.y * n2.y;
            if (1 + dot < 1e-12)
                return nullptr;  // the path turns back on itself
            // n1 + n2 projected on either normal measures 1 + dot, so dividing by it leaves
            // exactly `distance` from both edges. For (0,0), (10,0), (10,10) and distance 1 the
            // normals at the middle point are (0,-1) and (1,0), dot is 0, k is 1 and the point
            // moves to (11,-1).
            const double k = distance / (1 + dot);
            shift = WorldPt((n1.x + n2.x) * k, (n1.y + n2.y) * k);
        }
        out.push_back(WorldPt(p[i].x + shift.x, p[i].y + shift.y));
    }
    // The source is held by its slot number, which stays usable while NewObject adds to the object
    // store.
    const uint32_t src = SlotOf(h);
    const uint32_t s = NewObject(fData->objects[src].type);
    auto& o = fData->objects;
    o[s].classIndex = o[src].classIndex;
    o[s].closed = false;
    for (const WorldPt& q : out)
        o[s].verts.push_back(Vertex{q.x, q.y, 0, VertexType::kCorner, 0});
    // The new path goes before the source's next sibling, that is directly after the source in the
    // same container.
    if (o[src].parent)
        InsertMemberBefore(o[src].parent, s, o[src].next);
    // Sent last, so that listeners find the path with its vertices and its place in the container.
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

// Closed outlines are offset here, open polylines in OffsetOpenPath. Both build a new object of
// the source's type and leave the source as it is. Every vertex of the result is a plain corner:
// the vertex types and radii of the source are not carried over.
MCObjectHandle HostDrawing::OffsetPolygon(MCObjectHandle h, double distance)
{
    const Object* x = VertexObject(h, false);
    if (!x || x->type == ObjectType::kPolygon3D)
        return nullptr;
    std::vector<WorldPt> p;
    for (const Vertex& v : x->verts) {
        WorldPt q(v.x, v.y);
        // Points within 1e-9 of the one before are dropped, as an edge of no length has no normal
        // and would divide by zero below.
        if (p.empty() || !(std::fabs(p.back().x - q.x) < 1e-9 && std::fabs(p.back().y - q.y) < 1e-9))
            p.push_back(q);
    }
    // An open polyline whose ends meet is an outline all the same: it is offset as one, as before.
    const bool endsMeet = p.size() > 2 && std::fabs(p.front().x - p.back().x) < 1e-9 &&
                          std::fabs(p.front().y - p.back().y) < 1e-9;
    if (x->type == ObjectType::kPolyline && !x->closed && !endsMeet)
        return OffsetOpenPath(h, p, distance);
    // The edge from the last point to the first is implied by the modulo below, so a repeated
    // closing point would make that edge zero long. Removing it can leave fewer than three points,
    // which is no outline.
    while (p.size() > 1 && std::fabs(p.front().x - p.back().x) < 1e-9 && std::fabs(p.front().y - p.back().y) < 1e-9)
        p.pop_back();
    const size_t n = p.size();
    if (n < 3)
        return nullptr;
    // This is twice the signed area: positive for a counter-clockwise outline, negative for a
    // clockwise one. Zero gives no inside or outside to offset towards, hence the null result.
    double area = 0;
    for (size_t i = 0; i < n; ++i)
        area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    if (area == 0)
        return nullptr;
    // Outward normal of an edge: to the right of it for a counter-clockwise outline.
    const double sign = area > 0 ? 1 : -1;
    std::vector<WorldPt> out;
    for (size_t i = 0; i < n; ++i) {
        const WorldPt& a = p[(i + n - 1) % n];
        const WorldPt& b = p[i];
        const WorldPt& c = p[(i + 1) % n];
        auto normal = [&](const WorldPt& u, const WorldPt& v) {
            const double dx = v.x - u.x, dy = v.y - u.y, len = std::hypot(dx, dy);
            return WorldPt(sign * dy / len, -sign * dx / len);
        };
        // In the counter-clockwise square (0,0), (10,0), (10,10), (0,10) the corner (10,0) has
        // normals (0,-1) and (1,0). With distance 2, dot is 0 and k is 2, so it moves to (12,-2),
        // which is 2 away from both edges.
        const WorldPt n1 = normal(a, b), n2 = normal(b, c);
        const double dot = n1.x * n2.x + n1.y * n2.y;
        const double k = distance / (1 + dot);
        if (1 + dot < 1e-12)
            return nullptr;  // the outline turns back on itself
        out.push_back(WorldPt(b.x + (n1.x + n2.x) * k, b.y + (n1.y + n2.y) * k));
    }
    const uint32_t src = SlotOf(h);
    // Type and closed flag are copied out before NewObject, so nothing after it relies on x while
    // the object store grows.
    const int16_t type = x->type;
    const bool closed = x->closed;
    const uint32_t s = NewObject(type);
    auto& o = fData->objects;
    o[s].classIndex = o[src].classIndex;
    o[s].closed = closed || true;
    for (const WorldPt& q : out)
        o[s].verts.push_back(Vertex{q.x, q.y, 0, VertexType::kCorner, 0});
    if (o[src].parent)
        InsertMemberBefore(o[src].parent, s, o[src].next);
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

// ---------------------------------------------------------------------------------------------------
// Kind-specific geometry

bool HostDrawing::GetRectangle(MCObjectHandle h, WorldRect& r)
{
    const Object* x = Get(h);
    if (!x || !(x->type == ObjectType::kRectangle || x->type == ObjectType::kOval || x->type == ObjectType::kRoundRect))
        return false;
    // In these shapes a[0] and a[2] are y values and a[1] and a[3] x values, as ProfileCorners
    // reads them. The object's matrix is not applied.
    r = WorldRect(x->a[0], x->a[1], x->a[2], x->a[3]);
    return true;
}

bool HostDrawing::GetArc(MCObjectHandle h, WorldRect& r, double& start, double& sweep)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kArc)
        return false;
    r = WorldRect(x->a[0], x->a[1], x->a[2], x->a[3]);
    start = x->start;
    sweep = x->sweep;
    return true;
}

bool HostDrawing::GetLine(MCObjectHandle h, WorldPt& p, WorldPt& q)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kLine)
        return false;
    // A line stores x before y, like a wall and unlike the rectangle shapes, so the a[] layout
    // depends on the type.
    p = WorldPt(x->a[0], x->a[1]);
    q = WorldPt(x->a[2], x->a[3]);
    return true;
}

bool HostDrawing::GetExtrudeValues(MCObjectHandle h, double& bottom, double& top)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kExtrude)
        return false;
    bottom = x->bottom;
    top = x->top;
    return true;
}

// The two heights are stored as given, in either order; AddExtrudedFaces sorts them when it builds
// faces.
bool HostDrawing::SetExtrudeValues(MCObjectHandle h, double bottom, double top)
{
    Object* x = Get(h);
    if (!x || x->type != ObjectType::kExtrude)
        return false;
    x->bottom = bottom;
    x->top = top;
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

bool HostDrawing::GetLocus3D(MCObjectHandle h, WorldPt3& p)
{
    const Object* x = Get(h);
    if (!x || (x->type != ObjectType::kLocus3D && x->type != ObjectType::kLocus2D))
        return false;
    p = x->point;
    return true;
}

// An object that is no text gives an empty string, just like a text without characters.
TXString HostDrawing::GetText(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kText ? TXString(x->cold().text) : TXString();
}

double HostDrawing::GetTextWidth(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kText)
        return 0;
    return TextBlockWidth(*x);
}

// The character size stands for the height of the block. A missing, non-finite or non-positive
// size gives 0, which makes TextBlockWidth 0 as well.
double TextBlockHeight(const Object& text)
{
    const auto size = text.cold().vars.find(TextVariable::kCharacterSize);
    const double charSize = size == text.cold().vars.end() ? 0 : size->second.realValue;
    return std::isfinite(charSize) && charSize > 0 ? charSize : 0;
}

// An estimate without font metrics: each unit of the stored text counts as 0.6 of the character
// size. Five units at size 12 give 0.6 * 12 * 5 = 36.
double TextBlockWidth(const Object& text) { return 0.6 * TextBlockHeight(text) * double(text.cold().text.size()); }

bool HostDrawing::GetDrawingRect(WorldRect& out)
{
    out = WorldRect();
    const MCObjectHandle layer = ActiveLayer();
    // Unites the bounds of the active layer's direct members; a member without 2D bounds is passed
    // over. With nothing to unite, `out` stays empty and the result is false.
    for (MCObjectHandle m = FirstMember(layer); m; m = NextObject(m)) {
        WorldRect r;
        if (Get2DBounds(m, r))
            out.Unite(r);
    }
    return !out.IsEmpty();
}

bool HostDrawing::SetText(MCObjectHandle h, const TXString& t)
{
    Object* x = Get(h);
    if (!x || x->type != ObjectType::kText)
        return false;
    x->cold().text = t.bytes();
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

MCObjectHandle HostDrawing::GetSymbolDefinition(MCObjectHandle h)
{
    const Object* x = Get(h);
    // The slot in ref can outlive its definition, so it has to be non-zero and its object still
    // alive.
    if (!x || x->type != ObjectType::kSymbol || !x->ref || !fData->objects[x->ref].alive)
        return nullptr;
    return HandleOf(x->ref);
}

// Needs only a container whose members can be walked, which is why it can call itself on a group
// as well as on the definition behind a symbol instance. The first 3D member found ends the
// search.
bool HostDrawing::SymbolDefinitionHas3D(MCObjectHandle h)
{
    for (MCObjectHandle m = FirstMember(h); m; m = NextObject(m)) {
        switch (GetObjectType(m)) {
        case ObjectType::kLocus3D: case ObjectType::kExtrude: case ObjectType::kPolygon3D: case 38:
        case ObjectType::kMesh: case ObjectType::kWall: case ObjectType::kSolidResult: case ObjectType::kSolid:
        case ObjectType::kCurve3D: case ObjectType::kSurface3D:
            return true;
        case ObjectType::kGroup:
            if (SymbolDefinitionHas3D(m))
                return true;
            break;
        case ObjectType::kSymbol: {
            MCObjectHandle inner = GetSymbolDefinition(m);
            if (inner && inner != h && SymbolDefinitionHas3D(inner))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return false;
}

// Makes a new closed polygon and leaves the source in place. Types not handled below give null
// before anything is created.
MCObjectHandle HostDrawing::ConvertToPolygon(MCObjectHandle h)
{
    std::vector<WorldPt> points;
    const int16_t type = GetObjectType(h);
    if (type == ObjectType::kRectangle) {
        WorldPt tl, tr, bl, br;
        if (!GetCorners(h, tl, tr, bl, br))
            return nullptr;
        // The corners go round the outline; listing them as tl, tr, bl, br would make it cross
        // itself.
        points = {tl, tr, br, bl};
    } else if (type == ObjectType::kPolyline || type == ObjectType::kPolygon) {
        // Only positions are taken; kind and radius are read because GetVertex demands them, so
        // curved or rounded vertices become plain corners.
        for (int16_t i = 1; i <= GetVertexCount(h); ++i) {
            WorldPt p;
            int16_t kind = 0;
            double radius = 0;
            GetVertex(h, i, p, kind, radius);
            points.push_back(p);
        }
    } else if (type == ObjectType::kPolygon3D) {
        // Its plan.
        WorldPt3 p;
        // Get3DVertex returns false past the last vertex, which ends the loop. Dropping z projects
        // the polygon onto the ground plane.
        for (int16_t i = 1; Get3DVertex(h, i, p); ++i)
            points.emplace_back(p.x, p.y);
    } else if (type == ObjectType::kExtrude || type == ObjectType::kSolidResult) {
        // A solid as a whole: the rectangle of its plan bounds.
        WorldRect r;
        if (!Get2DBounds(h, r))
            return nullptr;
        points = {WorldPt(r.left, r.top), WorldPt(r.right, r.top), WorldPt(r.right, r.bottom), WorldPt(r.left, r.bottom)};
    } else {
        return nullptr;
    }
    MCObjectHandle polygon = CreatePolygon();
    for (const WorldPt& p : points)
        AddVertex(polygon, p, VertexType::kCorner, 0, true);
    SetClosed(polygon, true);
    return polygon;
}

}  // namespace hostdoc
