// Notifications, names and the tree of members; the creation of simple objects and dimensions.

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
// Tells the undo list and the listeners about changes, keeps names unique, links objects into
// containers and creates the simple kinds. The creating functions share one pattern:
// NewDrawingObject yields a slot, the geometry goes into general fields of Object, and the handle
// is returned. What a field means therefore depends on the object's type, and a reader such as
// GetDimension must mirror the function that filled it. Renaming and moving end in Notify, which
// records undo first and then calls the listeners.
void HostDrawing::Notify(int kind, uint32_t slot, uint32_t other)
{
    // The events of this one slot are swallowed, undo entry included; 0 means that no slot is
    // exempt.
    if (fUnannounced && slot == fUnannounced)
        return;
    if (fUndoDepth > 0) {
        UndoRecord r;
        // For a duplicate, other is the new object and slot only its source, so the copy is what
        // gets recorded, as a creation.
        r.object = HandleOf(kind == kNotifyDuplicate ? other : slot);
        r.kind = kind == kNotifyDelete ? UndoRecord::kDelete
                 : kind == kNotifyChange ? UndoRecord::kChange : UndoRecord::kCreate;
        r.text = TXString::FromInt(fData->objects[kind == kNotifyDuplicate ? other : slot].type);
        // One change entry per object and event is enough to restore it.
        if (r.kind != UndoRecord::kChange || fChangedInEvent.insert(slot).second)
            fData->undo.push_back(r);
    }
    if (fListeners.empty())
        return;
    // Works on a copy of the list, because a listener may add or remove listeners while it is
    // being called.
    const auto listeners = fListeners;
    for (IObjectUpdateListener* l : listeners) {
        switch (kind) {
        case kNotifyCreate: l->OnCreate(HandleOf(slot)); break;
        case kNotifyDuplicate: l->OnDuplicate(HandleOf(slot), HandleOf(other)); break;
        case kNotifyChange: l->OnChange(HandleOf(slot)); break;
        case kNotifyDelete: l->OnDelete(HandleOf(slot)); break;
        }
        const uint32_t target = kind == kNotifyDuplicate ? other : slot;
        if (!fData->objects[target].alive)
            continue;  // an earlier listener deleted it
        // An empty type stands for all objects; otherwise OnState is called just for plug-in
        // objects of that name. The callbacks above are not filtered.
        const TXString listened = l->ListenedPluginType();
        if (!listened.IsEmpty() && PluginNameOf(target) != listened.bytes())
            continue;
        l->OnState(HandleOf(target), kind == kNotifyDelete   ? ObjectUpdateState::kDeleted
                                     : kind == kNotifyChange ? ObjectUpdateState::kChanged
                                                             : ObjectUpdateState::kCreated);
    }
}

bool HostDrawing::NameIsFree(const std::string& folded, uint32_t except) const
{
    // A name held by except counts as free, so an object may keep its own. With 0 any holder makes
    // the name taken.
    auto it = fData->names.find(folded);
    return it == fData->names.end() || it->second == except;
}

// ---------------------------------------------------------------------------------------------------
// Identity, names, tree

int16_t HostDrawing::GetObjectType(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? x->type : 0;
}

TXString HostDrawing::GetObjectName(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? TXString(x->name) : TXString();
}

// Returns 0 when the name is set, 1 for an invalid handle or a root, 2 for a name that is too
// long, 3 for one already taken and 4 for an empty name on a kind that must have one. Unless 0 is
// returned, nothing has changed.
int16_t HostDrawing::SetObjectName(MCObjectHandle h, const TXString& name)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return 1;
    Object& x = fData->objects[s];
    const bool isSymbol = x.type == ObjectType::kSymbolDefinition || x.type == ObjectType::kSymbolFolder;
    if (name.GetLength() > (isSymbol ? kSymbolNameMax : kNameMax))
        return 2;
    if (name.IsEmpty() && (isSymbol || x.type == ObjectType::kLayer || x.type == ObjectType::kRecordFormat))
        return 4;
    const std::string folded = FoldName(name.view());
    if (!name.IsEmpty() && !NameIsFree(folded, s))
        return 3;
    // The old entry goes before the new one is added: both names may fold to the same key, and
    // erasing afterwards would remove the new entry.
    if (!x.name.empty())
        fData->names.erase(FoldName(x.name));
    x.name = name.bytes();
    if (!name.IsEmpty())
        fData->names[folded] = s;
    Notify(kNotifyChange, s);
    return 0;
}

MCObjectHandle HostDrawing::GetNamedObject(const TXString& name)
{
    // Unnamed objects are not in the index, so an empty name finds none of them.
    if (name.IsEmpty())
        return nullptr;
    auto it = fData->names.find(FoldName(name.view()));
    return it == fData->names.end() ? nullptr : HandleOf(it->second);
}

MCObjectHandle HostDrawing::FirstMember(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->first) : nullptr;
}

MCObjectHandle HostDrawing::LastMember(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->last) : nullptr;
}

MCObjectHandle HostDrawing::NextObject(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->next) : nullptr;
}

MCObjectHandle HostDrawing::PrevObject(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->prev) : nullptr;
}

MCObjectHandle HostDrawing::ParentObject(MCObjectHandle h)
{
    const Object* x = Get(h);
    // An auxiliary object has an owner instead of a parent; callers get the owner as its parent.
    return x ? HandleOf(x->parent ? x->parent : x->owner) : nullptr;
}

bool HostDrawing::AddToContainer(MCObjectHandle h, MCObjectHandle container)
{
    return InsertBefore(h, container, nullptr);
}

// Moves h into the container; a null before appends it. Refused are the roots, an object put into
// or before itself, a kind the container cannot hold, and the path of a plug-in object, which
// belongs to that object alone.
bool HostDrawing::InsertBefore(MCObjectHandle h, MCObjectHandle container, MCObjectHandle before)
{
    const uint32_t s = SlotOf(h), c = SlotOf(container), b = SlotOf(before);
    if (!s || !c || s == c || s <= fData->resourceRoot || !CanHoldMembers(c, s) || s == b || PathOwnerOf(*fData, s))
        return false;
    // An object has one set of links for a single list, so it must leave its old container before
    // it joins the new one.
    Unlink(s);
    InsertMemberBefore(c, s, b);
    // The container is reported as changed, not the object that moved.
    Notify(kNotifyChange, c);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Creation

MCObjectHandle HostDrawing::CreateGroup() { return HandleOf(NewDrawingObject(ObjectType::kGroup)); }

MCObjectHandle HostDrawing::CreateLine(const WorldPt& p, const WorldPt& q)
{
    const uint32_t s = NewDrawingObject(ObjectType::kLine);
    Object& x = fData->objects[s];
    // The end points share the array in which other kinds keep their box, here as x, y, x, y.
    x.a[0] = p.x; x.a[1] = p.y; x.a[2] = q.x; x.a[3] = q.y;
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateRectangle(const WorldRect& r)
{
    const uint32_t s = NewDrawingObject(ObjectType::kRectangle);
    SetBox(fData->objects[s], r);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateOval(const WorldRect& r)
{
    const uint32_t s = NewDrawingObject(ObjectType::kOval);
    SetBox(fData->objects[s], r);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateArc(const WorldRect& r, double start, double sweep)
{
    const uint32_t s = NewDrawingObject(ObjectType::kArc);
    Object& x = fData->objects[s];
    SetBox(x, r);
    x.start = start;
    x.sweep = sweep;
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreatePolygon() { return HandleOf(NewDrawingObject(ObjectType::kPolygon)); }
MCObjectHandle HostDrawing::CreatePolyline() { return HandleOf(NewDrawingObject(ObjectType::kPolyline)); }
MCObjectHandle HostDrawing::Create3DPolygon() { return HandleOf(NewDrawingObject(ObjectType::kPolygon3D)); }

MCObjectHandle HostDrawing::CreateLocus2D(const WorldPt& p)
{
    const uint32_t s = NewDrawingObject(ObjectType::kLocus2D);
    fData->objects[s].point = WorldPt3(p.x, p.y, 0);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateLocus3D(const WorldPt3& p)
{
    const uint32_t s = NewDrawingObject(ObjectType::kLocus3D);
    fData->objects[s].point = p;
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateText(const WorldPt& p, const TXString& text)
{
    const uint32_t s = NewDrawingObject(ObjectType::kText);
    fData->objects[s].point = WorldPt3(p.x, p.y, 0);
    fData->objects[s].cold().text = text.bytes();
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateRoundRect(const WorldPt& origin, const WorldPt& direction, double length, double width,
                                            double diameterX, double diameterY)
{
    const uint32_t s = NewDrawingObject(ObjectType::kRoundRect);
    Object& x = fData->objects[s];
    // The box lies at the local origin with the length along x and the width along y; position and
    // turn are left to the matrix. The two corner diameters borrow start and sweep, as the dump
    // expects.
    SetBox(x, WorldRect(width, 0, 0, length));
    x.start = diameterX;
    x.sweep = diameterY;
    // A zero direction keeps the rectangle along +x.
    const double angle = direction.x == 0 && direction.y == 0 ? 0 : std::atan2(direction.y, direction.x) * 180 / M_PI;
    // Only the angle of the direction counts, not its length: (0, 5) gives 90 degrees. Unturned
    // and at the origin, the matrix is left untouched.
    if (angle != 0 || origin.x != 0 || origin.y != 0) {
        // This replaces the whole matrix, so the offset has to be set after it.
        x.matrix = TransformMatrix::RotationZ(angle);
        x.matrix.SetOffset(WorldPt3(origin.x, origin.y, 0));
    }
    return HandleOf(s);
}

namespace {

Vertex DimensionPoint(const WorldPt& p)
{
    Vertex v;
    v.x = p.x;
    v.y = p.y;
    return v;
}

}  // namespace

// A dimension keeps its kind as its tag, its points as vertices, the offsets as start and sweep, the
// direction and orientation code as its point, the circle as its box and the radius as its bottom.
MCObjectHandle HostDrawing::CreateLinearDimension(const WorldPt& start, const WorldPt& end, double startOffset,
                                                  double textOffset, const WorldPt& direction, int16_t orientation)
{
    const uint32_t s = NewDrawingObject(ObjectType::kDimension);
    Object& x = fData->objects[s];
    x.tag = uint32_t(DimensionKind::kLinear);
    x.verts = {DimensionPoint(start), DimensionPoint(end)};
    x.start = startOffset;
    x.sweep = textOffset;
    // The orientation code travels in z. A double holds every int16_t exactly, so GetDimension
    // gets it back unchanged.
    x.point = WorldPt3(direction.x, direction.y, orientation);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateAngularDimension(const WorldPt& vertex, const WorldPt& firstArm, const WorldPt& secondArm,
                                                   double radius)
{
    const uint32_t s = NewDrawingObject(ObjectType::kDimension);
    Object& x = fData->objects[s];
    x.tag = uint32_t(DimensionKind::kAngular);
    // The vertex comes first and the arms follow; GetDimension hands the points on in this order
    // and the dump relies on it.
    x.verts = {DimensionPoint(vertex), DimensionPoint(firstArm), DimensionPoint(secondArm)};
    x.bottom = radius;
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateDiameterDimension(const WorldPt& first, const WorldPt& second, double startOffset,
                                                    double textOffset, const WorldRect& circle, int16_t orientation)
{
    const uint32_t s = NewDrawingObject(ObjectType::kDimension);
    Object& x = fData->objects[s];
    x.tag = uint32_t(DimensionKind::kDiameter);
    x.verts = {DimensionPoint(first), DimensionPoint(second)};
    x.start = startOffset;
    x.sweep = textOffset;
    x.point = WorldPt3(0, 0, orientation);
    SetBox(x, circle);
    return HandleOf(s);
}

bool HostDrawing::GetDimension(MCObjectHandle h, DimensionGeometry& out)
{
    const Object* x = Get(h);
    // Cleared before the checks, so after a false result the caller finds an empty geometry and
    // not the values of an earlier call.
    out = DimensionGeometry();
    if (!x || x->type != ObjectType::kDimension)
        return false;
    out.kind = int16_t(x->tag);
    for (const Vertex& v : x->verts)
        out.points.push_back(WorldPt(v.x, v.y));
    out.startOffset = x->start;
    out.textOffset = x->sweep;
    out.direction = WorldPt(x->point.x, x->point.y);
    out.orientation = int16_t(x->point.z);
    // Circle and radius are copied whatever the kind; a linear dimension sets neither and yields
    // what a fresh object holds there.
    out.circle = WorldRect(x->a[0], x->a[1], x->a[2], x->a[3]);
    out.radius = x->bottom;
    return true;
}

MCObjectHandle HostDrawing::CreateExtrude(double bottom, double top)
{
    const uint32_t s = NewDrawingObject(ObjectType::kExtrude);
    fData->objects[s].bottom = bottom;
    fData->objects[s].top = top;
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateSymbol(MCObjectHandle definition, const WorldPt3& at, double angle)
{
    const uint32_t d = SlotOf(definition);
    // Only a definition can be placed; for anything else no object is created.
    if (!d || fData->objects[d].type != ObjectType::kSymbolDefinition)
        return nullptr;
    const uint32_t s = NewDrawingObject(ObjectType::kSymbol);
    Object& x = fData->objects[s];
    // The symbol refers to its definition by slot and copies nothing of it, so all its instances
    // share the one definition.
    x.ref = d;
    x.matrix = TransformMatrix::RotationZ(angle);
    x.matrix.SetOffset(at);
    return HandleOf(s);
}

}  // namespace hostdoc
