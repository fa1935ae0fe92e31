// Shapes as paths: the placed frame of rectangles, the outline polyline of a shape that becomes a plug-in
// object's path, the tangent-vertex copy of a polyline and the polyline of a 3-D curve; and the command
// steps that can be undone as a whole.

#include <cmath>
#include <numbers>

#include "host/document/HostDrawing.h"

namespace hostdoc {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The types that TakeShapeAsPath must convert; each needs a case in ShapeOutline, or its outline
// comes out empty.
bool IsShapePath(int16_t t)
{
    return t == ObjectType::kRectangle || t == ObjectType::kOval || t == ObjectType::kRoundRect ||
           t == ObjectType::kArc;
}

void Add(Object& x, double px, double py, int16_t type, double radius)
{
    Vertex v;
    v.x = px;
    v.y = py;
    v.type = type;
    v.radius = radius;
    x.verts.push_back(v);
}

// An arc about (cx, cy) from `start` sweeping `sweep` degrees as fillet vertices, each of at most 90
// degrees, their control points where the tangents of its ends meet.
void AddArc(Object& x, double cx, double cy, double r, double start, double sweep, bool withEnds)
{
    // The small allowance keeps rounding noise just above a multiple of 90 from adding a piece. A
    // sweep of 270 gives three pieces, 100 gives two of 50, and 0 still gives one. The count
    // ignores the sign, while the step keeps it, so clockwise arcs work too.
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
    const double step = sweep / pieces;
    if (withEnds)
        Add(x, cx + r * std::cos(start * kDegree), cy + r * std::sin(start * kDegree), VertexType::kCorner, 0);
    for (int i = 0; i < pieces; ++i) {
        const double mid = (start + step * (i + 0.5)) * kDegree;
        // The tangents at both ends of a piece meet on its middle angle, at r / cos(half the
        // step). With r = 10, start 0 and a step of 90 that is about 14.14 at 45 degrees, the
        // point (10, 10).
        const double reach = r / std::cos(step / 2 * kDegree);
        Add(x, cx + reach * std::cos(mid), cy + reach * std::sin(mid), VertexType::kArc, r);
    }
    if (withEnds) {
        const double end = (start + sweep) * kDegree;
        Add(x, cx + r * std::cos(end), cy + r * std::sin(end), VertexType::kCorner, 0);
    }
}

}  // namespace

// Gives the lower left corner of the box in world coordinates and the unit direction of its local
// x axis. Types other than the three boxed ones return false and leave both outputs untouched.
bool HostDrawing::GetShapeFrame(MCObjectHandle h, WorldPt& origin, WorldPt& direction)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return false;
    const Object& x = fData->objects[s];
    if (x.type != ObjectType::kRectangle && x.type != ObjectType::kRoundRect && x.type != ObjectType::kOval)
        return false;
    // The shape's own matrix applies first, then the one that takes its surroundings to the world.
    const TransformMatrix m = x.matrix.Then(ToWorld(s));
    origin = m.TransformPoint(WorldPt(x.a[1], x.a[2]));
    const WorldPt3 d = m.TransformVector(WorldPt3(1, 0, 0));
    const double n = std::hypot(d.x, d.y);
    // Dividing by the length removes any scale: (3, 4) becomes (0.6, 0.8). An axis with no extent
    // in the plane has no direction there, so the plain x axis stands in.
    direction = n > 0 ? WorldPt(d.x / n, d.y / n) : WorldPt(1, 0);
    return true;
}

bool HostDrawing::GetCornerDiameters(MCObjectHandle h, double& alongX, double& alongY)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kRoundRect)
        return false;
    // A rounded rectangle keeps its corner diameters in the fields that hold the angles of an arc.
    alongX = x->start;
    alongY = x->sweep;
    return true;
}

// Builds a new polyline with the class, colours and fill of the shape and leaves the shape itself
// alive; the caller decides which of the two to kill. A type without a case gives a polyline with
// no vertices.
uint32_t HostDrawing::ShapeOutline(uint32_t slot)
{
    // A copy, so reading the shape does not depend on where it is stored once NewObject has added
    // another object.
    const Object src = fData->objects[slot];
    const uint32_t p = NewObject(ObjectType::kPolyline);
    Object& x = fData->objects[p];
    x.classIndex = src.classIndex;
    x.colors = src.colors;
    x.fill = src.fill;
    // The box is stored as top, left, bottom, right, with y growing upwards, so the height is top
    // - bottom.
    const double top = src.a[0], left = src.a[1], bottom = src.a[2], right = src.a[3];
    switch (src.type) {
    case ObjectType::kRectangle:
        Add(x, left, bottom, VertexType::kCorner, 0);
        Add(x, right, bottom, VertexType::kCorner, 0);
        Add(x, right, top, VertexType::kCorner, 0);
        Add(x, left, top, VertexType::kCorner, 0);
        x.closed = true;
        break;
    case ObjectType::kRoundRect: {
        // The radius is half the stored diameter, limited to half of each side so that
        // neighbouring corners cannot overlap. A diameter of 10 in a box 30 wide and 6 high gives
        // min(5, 15, 3) = 3. With no radius left the corners become plain ones.
        const double r = std::min({src.start / 2, (right - left) / 2, (top - bottom) / 2});
        const int16_t corner = r > 0 ? VertexType::kArc : VertexType::kCorner;
        Add(x, left, bottom, corner, r);
        Add(x, right, bottom, corner, r);
        Add(x, right, top, corner, r);
        Add(x, left, top, corner, r);
        x.closed = true;
        break;
    }
    case ObjectType::kOval:
        // A circle or ellipse through its box's corners as four quarter fillets (the shorter half as radius).
        Add(x, left, bottom, VertexType::kArc, std::min(right - left, top - bottom) / 2);
        Add(x, right, bottom, VertexType::kArc, std::min(right - left, top - bottom) / 2);
        Add(x, right, top, VertexType::kArc, std::min(right - left, top - bottom) / 2);
        Add(x, left, top, VertexType::kArc, std::min(right - left, top - bottom) / 2);
        x.closed = true;
        break;
    case ObjectType::kArc: {
        const double cx = (left + right) / 2, cy = (top + bottom) / 2, r = (right - left) / 2;
        // A full turn in either direction becomes a closed outline of four fillets without end
        // points; with them, the start point would appear twice.
        if (std::fabs(std::fabs(src.sweep) - 360) < 1e-9) {
            AddArc(x, cx, cy, r, src.start, 360, false);
            x.closed = true;
        } else {
            AddArc(x, cx, cy, r, src.start, src.sweep, true);
        }
        break;
    }
    default:
        break;
    }
    // The polyline is not given the shape's matrix, so the placement is worked into its points
    // instead.
    if (!src.matrix.IsIdentity())
        for (Vertex& v : x.verts) {
            const WorldPt q = src.matrix.TransformPoint(WorldPt(v.x, v.y));
            v.x = q.x;
            v.y = q.y;
        }
    return p;
}

MCObjectHandle HostDrawing::ConvertToPolylineWithTangentVertices(MCObjectHandle h)
{
    const Object* src = Get(h);
    if (!src || src->type != ObjectType::kPolyline)
        return nullptr;
    // Only the duplicate is changed; the polyline passed in keeps its radius vertices.
    const MCObjectHandle copy = DuplicateObject(h);
    if (Object* x = Get(copy))
        for (Vertex& v : x->verts)
            if (v.type == VertexType::kRadius)
                v.type = VertexType::kArc;
    return copy;
}

MCObjectHandle HostDrawing::ConvertNurbsToPolyline(MCObjectHandle h, int16_t /*mode*/)
{
    const Object* src = Get(h);
    if (!src || src->type != ObjectType::kCurve3D || src->verts.empty())
        return nullptr;
    // Points and class are taken by value before the new object is made, so nothing below relies
    // on src still being valid.
    const std::vector<Vertex> points = src->verts;
    const int32_t classIndex = src->classIndex;
    const uint32_t p = NewDrawingObject(ObjectType::kPolyline);
    Object& x = fData->objects[p];
    x.classIndex = classIndex;
    // A point equal to the last one kept is dropped, comparing x and y only: (0,0), (0,0), (5,0),
    // (0,0) gives three vertices, because the final one repeats no direct neighbour.
    for (const Vertex& v : points)
        if (x.verts.empty() || x.verts.back().x != v.x || x.verts.back().y != v.y)
            Add(x, v.x, v.y, VertexType::kCorner, 0);
    return HandleOf(p);
}

// Replaces a shape by its outline and changes path to the new slot. Any other type is accepted as
// it is. On false the shape is still alive and path still names it. The slot must be valid, as it
// is not checked here.
bool HostDrawing::TakeShapeAsPath(uint32_t& path)
{
    if (!IsShapePath(fData->objects[path].type))
        return true;
    const uint32_t outline = ShapeOutline(path);
    if (fData->objects[outline].verts.empty()) {
        Kill(outline);
        return false;
    }
    // Killed only once the outline is known to have vertices, since ShapeOutline reads the shape.
    Kill(path);
    path = outline;
    return true;
}

// ---- command steps ----

std::unique_ptr<DrawingData> HostDrawing::CloneData(const DrawingData& d)
{
    // Copies field by field, so a member added to DrawingData has to be added here as well, or it
    // returns with its default value after an undo.
    auto c = std::make_unique<DrawingData>();
    c->serial = d.serial;
    for (size_t i = 0; i < d.objects.size(); ++i)
        c->objects.emplace_back(d.objects[i]);
    c->header = d.header;
    c->symbolRoot = d.symbolRoot;
    c->resourceRoot = d.resourceRoot;
    c->activeLayer = d.activeLayer;
    c->names = d.names;
    c->classes = d.classes;
    c->activeClass = d.activeClass;
    c->classSettings = d.classSettings;
    c->classDefinitions = d.classDefinitions;
    c->resources = d.resources;
    c->undo = d.undo;
    c->freeSlots = d.freeSlots;
    c->generations = d.generations;
    return c;
}

// Swaps whole drawings instead of replaying records. It refuses while an event is open. The move
// empties fUndoSnapshot, so a second undo fails until a new step is prepared or this one is
// redone.
bool HostDrawing::UndoLastStep()
{
    if (!fUndoSnapshot || fUndoDepth > 0)
        return false;
    // The drawing as the step found it, with the same serial: handles of that time are good again.
    fRedoSnapshot = std::move(fData);
    // fData is null between the two moves, so nothing that reads the drawing may run between them.
    fData = std::move(fUndoSnapshot);
    fEarlierSnapshot.reset();
    // Pending regenerations and resets belong to the drawing just put aside and must not run
    // against the restored one.
    fRegenerating.clear();
    fQueuedResets.clear();
    return true;
}

// The mirror of UndoLastStep: the current drawing becomes the undo snapshot and the one put aside
// returns, so the two can alternate.
bool HostDrawing::RedoLastStep()
{
    if (!fRedoSnapshot || fUndoDepth > 0)
        return false;
    // The step can be undone again.
    fUndoSnapshot = std::move(fData);
    fData = std::move(fRedoSnapshot);
    fEarlierSnapshot.reset();
    fRegenerating.clear();
    fQueuedResets.clear();
    return true;
}

}  // namespace hostdoc
