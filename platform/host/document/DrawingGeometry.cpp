// World bounds, matrices and moves of objects.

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

// Objects whose geometry is stored in their container's coordinates: moving them moves the geometry.
bool MovesGeometry(int16_t t)
{
    switch (t) {
    case ObjectType::kLine:
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
    case ObjectType::kPolygon3D:
    case ObjectType::kLocus2D:
    case ObjectType::kLocus3D:
    case ObjectType::kText:
    case ObjectType::kDimension:
        return true;
    // Types not listed take a move in their matrix instead. MoveGeometry asks this only after it
    // has found the object's own matrix to be the identity.
    default:
        return false;
    }
}
// Takes a point in the frame that m maps from and grows c by its image, so c stays in the target
// frame of m.
void UnitePoint(WorldCube& c, const TransformMatrix& m, double x, double y, double z)
{
    c.Unite(m.TransformPoint(WorldPt3(x, y, z)));
}
// All eight corners are needed because m may turn the box: the images of two opposite corners
// alone could miss its widest extent.
void UniteBoxCorners(WorldCube& c, const TransformMatrix& m, const WorldCube& box)
{
    // An empty box has no meaningful corners, and uniting them would spoil the bounds gathered so
    // far.
    if (box.IsEmpty())
        return;
    // Bits 0, 1 and 2 of i pick the high side in x, y and z. With i = 5 (binary 101) the corner is
    // maxX, minY, maxZ.
    for (int i = 0; i < 8; ++i)
        UnitePoint(c, m, (i & 1) ? box.maxX : box.minX, (i & 2) ? box.maxY : box.minY, (i & 4) ? box.maxZ : box.minZ);
}

}  // namespace

// Gives the matrix from the coordinates of the slot's container to the world. The object's own
// matrix is left out, so callers put it in front with x.matrix.Then(ToWorld(s)).
TransformMatrix HostDrawing::ToWorld(uint32_t slot) const
{
    const auto& o = fData->objects;
    TransformMatrix m;
    uint32_t first = o[slot].parent;
    // A plug-in object's path lies in the object's own frame.
    if (!first) {
        // Tried only for an object without a parent. The owner's matrix is applied first, and the
        // walk then goes on from the owner's parent as it would for a member of the owner.
        if (const uint32_t owner = PathOwnerOf(*fData, slot)) {
            if (!o[owner].matrix.IsIdentity())
                m = o[owner].matrix;
            first = o[owner].parent;
        }
    }
    for (uint32_t p = first; p; p = o[p].parent) {
        // The walk ends at the layer without applying the layer's matrix, and also at slots up to
        // resourceRoot, which are not drawn containers.
        if (o[p].type == ObjectType::kLayer || p <= fData->resourceRoot)
            break;
        // Innermost matrix first: Then applies the left matrix before the right one, so the order
        // of this walk is the order of the transforms.
        if (!o[p].matrix.IsIdentity())
            m = m.Then(o[p].matrix);
    }
    return m;
}

// Returns an empty cube when nothing with an extent is found. The task stack is last in, first
// out, so a finishing task pushed before the member tasks runs after all of them, including
// whatever they push in turn.
WorldCube HostDrawing::WorldBounds(uint32_t slot) const
{
    const auto& o = fData->objects;
    // Tasks on a stack of their own, so nesting is as deep as a drawing makes it. A task measures an
    // object into one of `cubes`; extrudes and solids measure their members into cubes of their own and
    // finish after them.
    enum Kind : uint8_t { kMeasure, kFinishExtrude, kFinishSolid, kLeaveDefinition };
    struct Task {
        Kind kind;
        uint32_t slot;
        // An index and not a pointer, because cubes grows while tasks are waiting and may move its
        // elements.
        size_t cube;   // measured into
        size_t own;    // the first cube of an extrude's or a solid's members
        // Leads from the container's coordinates to the frame of the target cube. That is the
        // world for cube 0, but the own frame of the extrude or solid for a member cube.
        TransformMatrix m;
    };
    std::vector<WorldCube> cubes(1);
    // A definition that holds an instance of itself (directly or through other definitions) is measured
    // once on each path instead of endlessly.
    std::vector<uint32_t> measuring;
    std::vector<Task> tasks{{kMeasure, slot, 0, 0, ToWorld(slot)}};
    auto measureMembers = [&](uint32_t container, size_t cube, const TransformMatrix& m) {
        for (uint32_t s = o[container].first; s; s = o[s].next)
            tasks.push_back({kMeasure, s, cube, 0, m});
    };
    while (!tasks.empty()) {
        // Copied, since the pushes further down may reallocate the stack and would leave a
        // reference dangling.
        const Task t = tasks.back();
        tasks.pop_back();
        const Object& x = o[t.slot];
        if (t.kind == kLeaveDefinition) {
            measuring.pop_back();
            continue;
        }
        if (t.kind == kFinishExtrude) {
            WorldCube profile = cubes[t.own];
            // The members give only the x and y extent, while the height comes from bottom and top
            // in either order: bottom 300 and top 0 give z from 0 to 300. With no measurable
            // profile the extrude adds nothing.
            if (!profile.IsEmpty()) {
                profile.minZ = std::min(x.bottom, x.top);
                profile.maxZ = std::max(x.bottom, x.top);
                UniteBoxCorners(cubes[t.cube], t.m, profile);
            }
            continue;
        }
        if (t.kind == kFinishSolid) {
            const WorldCube& a = cubes[t.own];
            const WorldCube& b = cubes[t.own + 1];
            const uint32_t first = x.first, second = first ? o[first].next : 0;
            // Boxes are subtracted only if neither operand is turned. The box of a turned operand
            // is larger than its shape, so subtracting it could cut away space that is still
            // filled.
            const bool aligned = first && second && IsAxisAligned(o[first].matrix) && IsAxisAligned(o[second].matrix);
            WorldCube hole;
            // Subtracting a sweep around a closed path leaves what lies inside the path, so the
            // first operand's box is cut down to the path's extent. A slab from 0 to 200 in z and
            // a path of 4000 by 3000 within it give 4000 by 3000 by 200. The identity is passed
            // because both operands are measured in the solid's frame.
            if (x.cold().operation == SolidOperation::kSubtract && second && BandHole(second, TransformMatrix(), hole)) {
                UniteBoxCorners(cubes[t.cube], t.m, IntersectBoxes(a, hole));
                continue;
            }
            WorldCube r = x.cold().operation == SolidOperation::kSubtract ? (aligned ? SubtractBoxes(a, b) : a)
                          : x.cold().operation == SolidOperation::kIntersect ? IntersectBoxes(a, b)
                          : a;
            if (x.cold().operation == SolidOperation::kAdd)
                r.Unite(b);
            UniteBoxCorners(cubes[t.cube], t.m, r);
            continue;
        }
        // The object's own matrix comes first, then the way out of its container. From here on m
        // maps the object's own geometry to the target cube.
        const TransformMatrix m = x.matrix.IsIdentity() ? t.m : x.matrix.Then(t.m);
        switch (x.type) {
        case ObjectType::kLine:
            UnitePoint(cubes[t.cube], m, x.a[0], x.a[1], 0);
            UnitePoint(cubes[t.cube], m, x.a[2], x.a[3], 0);
            break;
        case ObjectType::kRectangle:
        case ObjectType::kOval:
        case ObjectType::kRoundRect:
            // The box is stored as top, left, bottom, right in a[0] to a[3]. All four corners are
            // taken since m may turn them.
            UnitePoint(cubes[t.cube], m, x.a[1], x.a[0], 0);
            UnitePoint(cubes[t.cube], m, x.a[3], x.a[0], 0);
            UnitePoint(cubes[t.cube], m, x.a[1], x.a[2], 0);
            UnitePoint(cubes[t.cube], m, x.a[3], x.a[2], 0);
            break;
        case ObjectType::kArc: {
            const double cx = (x.a[1] + x.a[3]) / 2, cy = (x.a[0] + x.a[2]) / 2;
            const double rx = (x.a[3] - x.a[1]) / 2, ry = (x.a[0] - x.a[2]) / 2;
            auto at = [&](double deg) {
                const double r = deg * M_PI / 180;
                UnitePoint(cubes[t.cube], m, cx + rx * std::cos(r), cy + ry * std::sin(r), 0);
            };
            // A negative sweep is put in rising order: start 30 with sweep -60 runs from -30 to
            // 30.
            const double s0 = std::min(x.start, x.start + x.sweep), s1 = std::max(x.start, x.start + x.sweep);
            at(s0);
            at(s1);
            // Between its ends an arc can reach furthest at multiples of 90 degrees. From 30 to
            // 130 the loop starts at 90, adds it and stops before 180. The limit of s0 + 360 keeps
            // a sweep of more than a full turn from repeating the same points.
            for (double k = std::ceil(s0 / 90) * 90; k <= s1 && k < s0 + 360; k += 90)
                at(k);
            break;
        }
        case ObjectType::kPolygon:
        case ObjectType::kPolyline:
        case ObjectType::kPolygon3D:
        case ObjectType::kCurve3D:
        case ObjectType::kSurface3D:
        case ObjectType::kMesh:
            for (const Vertex& v : x.verts)
                UnitePoint(cubes[t.cube], m, v.x, v.y, v.z);
            break;
        case ObjectType::kSolid:
            // The two vertices are opposite corners of a box in the solid's own frame. With any
            // other number of vertices the solid adds nothing.
            if (x.verts.size() == 2) {
                WorldCube box;
                box.Unite(WorldPt3(x.verts[0].x, x.verts[0].y, x.verts[0].z));
                box.Unite(WorldPt3(x.verts[1].x, x.verts[1].y, x.verts[1].z));
                UniteBoxCorners(cubes[t.cube], m, box);
            }
            break;
        case ObjectType::kLocus2D:
        case ObjectType::kLocus3D:
            UnitePoint(cubes[t.cube], m, x.point.x, x.point.y, x.point.z);
            break;
        case ObjectType::kText:
            // The location is the block's top-left corner.
            UnitePoint(cubes[t.cube], m, x.point.x, x.point.y, x.point.z);
            UnitePoint(cubes[t.cube], m, x.point.x + TextBlockWidth(x), x.point.y - TextBlockHeight(x), x.point.z);
            break;
        case ObjectType::kDimension:
            for (const Vertex& v : x.verts)
                UnitePoint(cubes[t.cube], m, v.x, v.y, 0);
            break;
        case ObjectType::kWall: {
            const double dx = x.a[2] - x.a[0], dy = x.a[3] - x.a[1];
            const double l = std::hypot(dx, dy);
            // The start field holds the wall's thickness here, and (nx, ny) is half of it at right
            // angles to the axis. A wall from (0, 0) to (1000, 0) with 200 gets (0, 100), so its
            // sides lie at y = -100 and y = 100. A wall of no length gets a zero offset instead of
            // a division by zero.
            const double nx = l > 0 ? -dy / l * x.start / 2 : 0, ny = l > 0 ? dx / l * x.start / 2 : 0;
            // The point field carries a second pair of heights, the top in x and the bottom in y.
            // The lowest and highest of both pairs bound the wall.
            const double low = std::min(x.bottom, x.point.y), high = std::max(x.top, x.point.x);
            for (double z : {low, high})
                for (int k = 0; k < 2; ++k)
                    for (double side : {-1.0, 1.0})
                        UnitePoint(cubes[t.cube], m, x.a[2 * k] + side * nx, x.a[2 * k + 1] + side * ny, z);
            break;
        }
        case ObjectType::kSymbol:
            if (x.ref && o[x.ref].alive && std::find(measuring.begin(), measuring.end(), x.ref) == measuring.end()) {
                measuring.push_back(x.ref);
                // Pushed before the members, so the definition stays in measuring until its whole
                // content is done. After that a sibling instance of the same definition can be
                // measured again.
                tasks.push_back({kLeaveDefinition, t.slot, 0, 0, TransformMatrix()});
                measureMembers(x.ref, t.cube, m);
            }
            break;
        case ObjectType::kExtrude: {
            const size_t own = cubes.size();
            cubes.emplace_back();
            tasks.push_back({kFinishExtrude, t.slot, t.cube, own, m});
            measureMembers(t.slot, own, TransformMatrix());
            break;
        }
        case ObjectType::kSolidResult: {
            const size_t own = cubes.size();
            // Two cubes side by side, one for each operand. They are reserved even when an operand
            // is missing, because the finishing task reads both.
            cubes.resize(own + 2);
            tasks.push_back({kFinishSolid, t.slot, t.cube, own, m});
            const uint32_t first = x.first, second = first ? o[first].next : 0;
            // Only the first two members count as operands. They are measured with the identity so
            // that the boolean works on boxes in the solid's frame, and t.m with the solid's
            // matrix is applied once at the end.
            if (first)
                tasks.push_back({kMeasure, first, own, 0, TransformMatrix()});
            if (second)
                tasks.push_back({kMeasure, second, own + 1, 0, TransformMatrix()});
            break;
        }
        default:
            if (x.type == ObjectType::kPluginObject) {
                // A swept section gives the bounds of the solid it makes.
                const std::vector<WorldPt3> swept = SweptSectionPoints(*fData, t.slot);
                if (!swept.empty()) {
                    for (const WorldPt3& p : swept)
                        UnitePoint(cubes[t.cube], m, p.x, p.y, p.z);
                    // Leaves the switch, so neither the members nor the path are measured on top
                    // of the swept solid.
                    break;
                }
            }
            // Groups and other containers have no extent of their own and pass their members on to
            // the same cube. A type without members adds nothing.
            measureMembers(t.slot, t.cube, m);
            // A plug-in object's path, drawn in the object's frame, is part of its extent.
            if (x.type == ObjectType::kPluginObject && x.ref && o[x.ref].alive && PathOwnerOf(*fData, x.ref) == t.slot)
                tasks.push_back({kMeasure, x.ref, t.cube, 0, m});
            break;
        }
    }
    return cubes[0];
}

// Finds the space enclosed by the closed path of a sweep, as a box in the target frame of m. It
// returns false with an empty hole if the slot is no sweep, its path is gone or open, or the path
// has fewer than three vertices.
bool HostDrawing::BandHole(uint32_t slot, const TransformMatrix& m, WorldCube& hole) const
{
    const auto& o = fData->objects;
    hole = WorldCube();
    if (!IsSweepObject(*fData, slot) || !o[slot].ref || !o[o[slot].ref].alive)
        return false;
    const Object& path = o[o[slot].ref];
    if (!path.closed || path.verts.size() < 3)
        return false;
    // Makes the box practically endless across the path's plane, so that intersecting with it
    // limits only the directions along the path.
    constexpr double kAcross = 1e12;
    WorldCube inside;
    for (const Vertex& v : path.verts) {
        const WorldPt3 p = path.matrix.TransformPoint(WorldPt3(v.x, v.y, 0));
        inside.Unite(WorldPt3(p.x, p.y, -kAcross));
        inside.Unite(WorldPt3(p.x, p.y, kAcross));
    }
    // The path's matrix has already been applied to each vertex, so the sweep's own matrix and
    // then m are what remains.
    UniteBoxCorners(hole, o[slot].matrix.Then(m), inside);
    return !hole.IsEmpty();
}

// False means either an unknown handle or an object without any extent, and out is then empty in
// both cases.
bool HostDrawing::Get3DBounds(MCObjectHandle h, WorldCube& out)
{
    const uint32_t s = SlotOf(h);
    out = WorldCube();
    if (!s)
        return false;
    out = WorldBounds(s);
    return !out.IsEmpty();
}

bool HostDrawing::Get2DBounds(MCObjectHandle h, WorldRect& out)
{
    WorldCube c;
    out = WorldRect(0, 0, 0, 0);
    if (!Get3DBounds(h, c))
        return false;
    // WorldRect takes top, left, bottom, right, and y points up, so maxY is the top.
    out = WorldRect(c.maxY, c.minX, c.minY, c.maxX);
    return true;
}

// Box shapes give their real corners, which stay turned when the object is turned. Other types
// give the corners of their upright plan bounds. The four points are left untouched when it
// returns false.
bool HostDrawing::GetCorners(MCObjectHandle h, WorldPt& tl, WorldPt& tr, WorldPt& bl, WorldPt& br)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return false;
    const Object& x = fData->objects[s];
    if (x.type == ObjectType::kRectangle || x.type == ObjectType::kRoundRect || x.type == ObjectType::kOval) {
        const TransformMatrix m = x.matrix.Then(ToWorld(s));
        tl = m.TransformPoint(WorldPt(x.a[1], x.a[0]));
        tr = m.TransformPoint(WorldPt(x.a[3], x.a[0]));
        bl = m.TransformPoint(WorldPt(x.a[1], x.a[2]));
        br = m.TransformPoint(WorldPt(x.a[3], x.a[2]));
        return true;
    }
    WorldRect r;
    if (!Get2DBounds(h, r))
        return false;
    tl = WorldPt(r.left, r.top);
    tr = WorldPt(r.right, r.top);
    bl = WorldPt(r.left, r.bottom);
    br = WorldPt(r.right, r.bottom);
    return true;
}

// Returns the stored point for loci and texts, the own origin for objects placed by their matrix,
// and otherwise the centre of the plan bounds. (0, 0) also stands for an unknown handle or an
// empty object, so it does not prove a location.
WorldPt HostDrawing::GetLocation2D(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return WorldPt(0, 0);
    const Object& x = fData->objects[s];
    const TransformMatrix m = x.matrix.Then(ToWorld(s));
    switch (x.type) {
    case ObjectType::kLocus2D:
    case ObjectType::kLocus3D:
    case ObjectType::kText:
        return m.TransformPoint(WorldPt(x.point.x, x.point.y));
    case ObjectType::kSymbol:
    case ObjectType::kPluginObject:
    case ObjectType::kExtrude:
    case ObjectType::kSolidResult:
        return m.TransformPoint(WorldPt(0, 0));
    default: {
        WorldRect r;
        return Get2DBounds(h, r) ? r.Center() : WorldPt(0, 0);
    }
    }
}

// This is the object's own matrix, relative to its container and not to the world. On failure m is
// left as it was.
bool HostDrawing::GetMatrix(MCObjectHandle h, TransformMatrix& m)
{
    const Object* x = Get(h);
    if (!x)
        return false;
    m = x->matrix;
    return true;
}

// Replaces the matrix instead of adding to it. Slots up to resourceRoot are refused, as in the
// moves below.
bool HostDrawing::SetMatrix(MCObjectHandle h, const TransformMatrix& m)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return false;
    fData->objects[s].matrix = m;
    Notify(kNotifyChange, s);
    return true;
}

// Applies t, given in the coordinates of the slot's container, in whichever form each type stores
// its place. It sends no notice itself, so the callers notify once for the whole move and not for
// each member.
void HostDrawing::MoveGeometry(uint32_t slot, const TransformMatrix& t)
{
    // Groups and layers pass the move to their members: a list of its own, as deep as groups nest.
    std::vector<uint32_t> todo{slot};
    while (!todo.empty()) {
        Object& x = fData->objects[todo.back()];
        todo.pop_back();
        // Geometry (and members) lie under the object's own matrix: once it is not the identity, only the
        // matrix can take a move made in the container's coordinates.
        if (!x.matrix.IsIdentity()) {
            // For an object turned by a quarter, shifting its geometry by (5, 0) would show as a
            // shift along y. Adding t after the matrix keeps the move in container coordinates.
            x.matrix = x.matrix.Then(t);
            continue;
        }
        // A text keeps a turn as its matrix, so it shows turned and not only moved.
        if (x.type == ObjectType::kText && !std::equal(t.v.begin(), t.v.begin() + 9, TransformMatrix().v.begin())) {
            // The point stays as it is because t already carries the shift as well. Later moves
            // find a matrix that is not the identity and are added to it above.
            x.matrix = t;
            continue;
        }
        if (MovesGeometry(x.type)) {
            if (x.type == ObjectType::kLine) {
                WorldPt p = t.TransformPoint(WorldPt(x.a[0], x.a[1])), q = t.TransformPoint(WorldPt(x.a[2], x.a[3]));
                x.a[0] = p.x; x.a[1] = p.y; x.a[2] = q.x; x.a[3] = q.y;
            } else if (x.type == ObjectType::kDimension) {
                for (Vertex& v : x.verts) {
                    const WorldPt p = t.TransformPoint(WorldPt(v.x, v.y));
                    v.x = p.x; v.y = p.y;
                }
                // A linear dimension's direction turns with it (the move itself does not shift a direction).
                if (x.tag == uint32_t(DimensionKind::kLinear)) {
                    // The image of the origin is the pure shift, and taking it off leaves the
                    // turn. Direction (1, 0) under a counterclockwise quarter turn and a move by
                    // (10, 20) gives (10, 21) less (10, 20), which is (0, 1).
                    const WorldPt o = t.TransformPoint(WorldPt(0, 0));
                    const WorldPt d = t.TransformPoint(WorldPt(x.point.x, x.point.y));
                    x.point.x = d.x - o.x; x.point.y = d.y - o.y;
                }
                if (x.tag == uint32_t(DimensionKind::kDiameter)) {
                    const WorldPt a = t.TransformPoint(WorldPt(x.a[1], x.a[0])), b = t.TransformPoint(WorldPt(x.a[3], x.a[2]));
                    SetBox(x, WorldRect(a.y, a.x, b.y, b.x));
                }
            } else if (HasVertices(x.type)) {
                for (Vertex& v : x.verts) {
                    WorldPt3 p = t.TransformPoint(WorldPt3(v.x, v.y, v.z));
                    v.x = p.x; v.y = p.y;
                    // Flat shapes keep their z, so the dz of Move3D has no effect on them unless
                    // they already have a matrix.
                    if (x.type == ObjectType::kPolygon3D)
                        v.z = p.z;
                }
            } else {
                x.point = t.TransformPoint(x.point);
                if (x.type != ObjectType::kLocus3D)
                    x.point.z = 0;
            }
            continue;
        }
        if (x.type == ObjectType::kGroup || x.type == ObjectType::kLayer) {
            // The group's matrix is the identity here, so its members share the container's
            // coordinates and t holds for them unchanged.
            for (uint32_t m = x.first; m; m = fData->objects[m].next)
                todo.push_back(m);
            continue;
        }
        // Boxes, walls, symbols, solids and the like keep their stored numbers and take the move
        // as their matrix.
        x.matrix = x.matrix.Then(t);
    }
}

void HostDrawing::Move2D(MCObjectHandle h, double dx, double dy) { Move3D(h, dx, dy, 0); }

void HostDrawing::Move3D(MCObjectHandle h, double dx, double dy, double dz)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return;
    MoveGeometry(s, TransformMatrix::Translation(dx, dy, dz));
    Notify(kNotifyChange, s);
}

// Sends the same change notice as a move but leaves the geometry and the matrix alone.
void HostDrawing::UpdateMovedObject(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && s > fData->resourceRoot)
        Notify(kNotifyChange, s);
}

MCObjectHandle HostDrawing::RotateInPlan(MCObjectHandle h, const WorldPt& c, double angle)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return h;
    // Shifts c to the origin, turns, and shifts back. With c = (10, 0) and a counterclockwise
    // quarter turn, (11, 0) goes to (1, 0), (0, 1) and then (10, 1). MoveGeometry applies this in
    // the container's coordinates, so c is read in those too.
    const TransformMatrix t = TransformMatrix::Translation(-c.x, -c.y, 0)
                                  .Then(TransformMatrix::RotationZ(angle))
                                  .Then(TransformMatrix::Translation(c.x, c.y, 0));
    MoveGeometry(s, t);
    Notify(kNotifyChange, s);
    // The object is turned in place, so the handle passed in comes back, just as it does when the
    // turn is refused.
    return h;
}

// ---------------------------------------------------------------------------------------------------
// Vertices

}  // namespace hostdoc
