/*
 * Carries out drawing-object operations by passing the wrapped handle to the host document and to
 * the host's class, record, resource and plug-in services. Member walks go from GetFirstMember
 * along GetNext, and the type and identity searches share one recursive helper. Code that adds to
 * or deletes from a list while going through it works from a snapshot, a saved successor or a
 * restart. Creating methods leave the new object's handle in the wrapper, so steps chain:
 * CreateCylinder draws a circle, extrudes it and ends up holding the extrude. HostCall brackets
 * host functions such as reset, delete and duplicate that could leave another host installed.
 */
#include "hostobjects/objects/VWObjectHandle.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// Host functions that may run library code (regeneration, listeners) keep the installed host as it was.
struct HostCall {
    // Read when the guard is constructed, so the guard has to be declared before the host function
    // is called.
    IHost* saved = GetInstalledHost();
    // Runs on every way out of the scope. In "return Doc().ResetObject(...)" the result is
    // computed first and the host is put back afterwards.
    ~HostCall() { InstallHost(saved); }
};

bool NearlyEqual(const WorldPt& a, const WorldPt& b) { return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y); }

// Takes a snapshot of the member list. Duplicates land beside their original, so a live walk that
// duplicates would meet its own copies; the snapshot stays fixed while the list grows or shrinks.
std::vector<VWObjectHandle> Members(const VWObjectHandle& container)
{
    std::vector<VWObjectHandle> out;
    for (VWObjectHandle m = container.GetFirstMember(); m.IsSet(); m = m.GetNext())
        out.push_back(m);
    return out;
}

// Depth-first search from `start` along its list (steps 2 to 5 of the type search).
VWObjectHandle SearchFrom(VWObjectHandle current, const std::function<bool(const VWObjectHandle&)>& match)
{
    // Moves along the siblings of the start object, itself included, but never up to the parent's
    // siblings. An empty start returns an unset handle at once.
    for (; current.IsSet(); current = current.GetNext()) {
        // A container is tested before its members, so a search for groups returns the outer group
        // and not one nested inside it.
        if (match(current))
            return current;
        const int16_t t = current.GetType();
        // Only groups and symbol definitions are entered. Members of other objects, plug-in
        // objects among them, are not searched unless the search starts inside one.
        if (t == ObjectType::kGroup || t == ObjectType::kSymbolDefinition) {
            VWObjectHandle inner = SearchFrom(current.GetFirstMember(), match);
            if (inner.IsSet())
                return inner;
        }
    }
    return {};
}

}  // namespace

// An unknown name is not reported here; callers test IsSet afterwards, as GetWidthOfNamedObject
// does.
VWObjectHandle::VWObjectHandle(const TXString& name) : fHandle(Doc().GetNamedObject(name)) {}

VWObjectHandle::VWObjectHandle(const CADObject& object) : fHandle(object.GetHandle()) {}

// Stricter than IsSet: the host must also report a type above 0 for the handle. The null test
// comes first, so the host is not asked about a null handle.
bool VWObjectHandle::IsValid() const { return fHandle && GetType() > 0; }

int16_t VWObjectHandle::Reset()
{
    HostCall call;
    return Doc().ResetObject(fHandle);
}

int16_t VWObjectHandle::GetType() const { return Doc().GetObjectType(fHandle); }

bool VWObjectHandle::IsPathObject() const
{
    return GetType() == ObjectType::kPolyline || GetType() == ObjectType::kPolygon || GetType() == ObjectType::kCurve3D ||
           GetType() == ObjectType::kPolygon3D;
}

TXString VWObjectHandle::GetName() const { return Doc().GetObjectName(fHandle); }
int16_t VWObjectHandle::SetName(const TXString& name) { return Doc().SetObjectName(fHandle, name); }

TXString VWObjectHandle::GetClassName() const
{
    return Host().Classes().GetClassName(Doc().GetClassIndex(fHandle));
}

// Gives an unset handle for anything but a symbol instance, so a caller can pass any object and
// test the result.
VWObjectHandle VWObjectHandle::GetSymbolDefinition() const
{
    if (!fHandle || GetType() != ObjectType::kSymbol)
        return {};
    return Doc().GetSymbolDefinition(fHandle);
}

// Goes through the auxiliary objects attached to this object, skips those that are not records,
// and returns the format of the first record whose format is parametric. With no such record the
// result is unset.
VWObjectHandle VWObjectHandle::GetParametricFormat() const
{
    IHostRecords& records = Host().Records();
    for (MCObjectHandle a = records.FirstAuxObject(fHandle); a; a = Doc().NextObject(a)) {
        if (Doc().GetObjectType(a) != ObjectType::kRecord)
            continue;
        MCObjectHandle format = records.GetRecordFormatOf(a);
        if (records.IsParametricFormat(format))
            return format;
    }
    return {};
}

// The plug-in's name is the name of its parametric record format, not the name of the object
// itself, which GetName returns.
TXString VWObjectHandle::GetPluginName() const
{
    if (GetType() != ObjectType::kPluginObject)
        return {};
    return GetParametricFormat().GetName();
}

bool VWObjectHandle::IsPluginObjectNamed(const TXString& name) const
{
    // The type test keeps other objects from matching: GetPluginName gives them an empty string,
    // which would equal an empty search name.
    return GetType() == ObjectType::kPluginObject && GetPluginName().EqualExact(name.view());
}

bool VWObjectHandle::IsPluginObjectNamed(MCObjectHandle h, const TXString& name)
{
    return VWObjectHandle(h).IsPluginObjectNamed(name);
}

bool VWObjectHandle::IsPluginObjectNamedAnyOf(const TXStringArray& names) const
{
    // Find returns a position, so 0 is a hit on the first name and a negative value means no
    // match.
    return GetType() == ObjectType::kPluginObject && names.Find(GetPluginName()) >= 0;
}

VWObjectHandle VWObjectHandle::CurrentPluginObject() { return Host().PluginObjects().CurrentPluginObject(); }

VWObjectHandle VWObjectHandle::GetFirstMember() const { return Doc().FirstMember(fHandle); }
VWObjectHandle VWObjectHandle::GetNext() const { return Doc().NextObject(fHandle); }
VWObjectHandle VWObjectHandle::GetParent() const { return Doc().ParentObject(fHandle); }

void VWObjectHandle::AddToContainer(const VWObjectHandle& container) const
{
    Doc().AddToContainer(fHandle, container.fHandle);
}

// Members of type kNone are left out, so the count can be lower than the number of steps a plain
// walk takes.
int VWObjectHandle::CountMembers() const
{
    int n = 0;
    for (VWObjectHandle m = GetFirstMember(); m.IsSet(); m = m.GetNext())
        if (m.GetType() != ObjectType::kNone)
            ++n;
    return n;
}

VWObjectHandle VWObjectHandle::FindFirstMemberOfType(int16_t type) const
{
    // The search starts at the first member, so this object itself is never the result unless it
    // is reached again through the list.
    return SearchFrom(GetFirstMember(), [type](const VWObjectHandle& h) { return h.GetType() == type; });
}

VWObjectHandle VWObjectHandle::FindOfTypeFrom(int16_t type) const
{
    // Includes this object: if it already has the type, it is returned. FindNextOfType starts one
    // step later, which lets a caller continue after a hit.
    return SearchFrom(*this, [type](const VWObjectHandle& h) { return h.GetType() == type; });
}

VWObjectHandle VWObjectHandle::FindNextOfType(int16_t type) const
{
    return SearchFrom(GetNext(), [type](const VWObjectHandle& h) { return h.GetType() == type; });
}

VWObjectHandle VWObjectHandle::FindObjectInMembers(const VWObjectHandle& object) const
{
    return SearchFrom(GetFirstMember(), [&](const VWObjectHandle& h) { return h == object; });
}

VWObjectHandle VWObjectHandle::FindObjectFrom(const VWObjectHandle& object) const
{
    return SearchFrom(*this, [&](const VWObjectHandle& h) { return h == object; });
}

VWObjectHandle VWObjectHandle::FindObjectAfter(const VWObjectHandle& object) const
{
    return SearchFrom(GetNext(), [&](const VWObjectHandle& h) { return h == object; });
}

// Looks at direct members only and does not enter groups, unlike the Find methods built on
// SearchFrom.
MCObjectHandle VWObjectHandle::FindMemberWithPluginName(const VWObjectHandle& container, const TXString& name)
{
    for (VWObjectHandle m = container.GetFirstMember(); m.IsSet(); m = m.GetNext())
        if (m.IsPluginObjectNamed(name))
            return m.GetHandle();
    return nullptr;
}

// Appends to the list without clearing it, so several calls can gather into one vector.
void VWObjectHandle::CollectObjectsOfType(int16_t type, std::vector<MCObjectHandle>& list) const
{
    if (!IsValid())
        return;
    for (VWObjectHandle m = GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        const int16_t t = m.GetType();
        if (t == ObjectType::kGroup || t == ObjectType::kSymbolDefinition) {
            // A nested container contributes at most one object, the first match inside it. For a
            // group holding two rectangles, a search for rectangles adds just the first.
            VWObjectHandle found = m.FindFirstMemberOfType(type);
            if (found.GetType() == type)
                list.push_back(found.GetHandle());
        }
        // Separate from the container test above, so when the type sought is kGroup, a group can
        // be added after a group found inside it.
        if (t == type)
            list.push_back(m.GetHandle());
    }
}

// Recurses through the members of every kind of object, not just groups, and appends to the list
// in walk order. Either name counts as a match.
void VWObjectHandle::CollectPluginObjectsNamed(const TXString& name1, std::vector<MCObjectHandle>& list,
                                               const TXString& name2) const
{
    if (!IsValid())
        return;
    if (IsPluginObjectNamed(name1) || IsPluginObjectNamed(name2)) {
        list.push_back(fHandle);
        // A match ends the descent, so plug-in objects nested inside a matching one are not
        // listed.
        return;
    }
    for (VWObjectHandle m = GetFirstMember(); m.IsSet(); m = m.GetNext())
        m.CollectPluginObjectsNamed(name1, list, name2);
}

void VWObjectHandle::CopyMembersTo(const VWObjectHandle& container) const
{
    if (GetType() != ObjectType::kGroup)
        return;
    // Each duplicate first appears in this group and is then moved to the target. The originals
    // stay where they are.
    for (const VWObjectHandle& m : Members(*this))
        if (m.GetType() != ObjectType::kNone)
            m.Duplicate().AddToContainer(container);
}

void VWObjectHandle::CopyMembersExceptPluginNamed(const VWObjectHandle& container, const TXString& name) const
{
    if (GetType() != ObjectType::kGroup)
        return;
    for (const VWObjectHandle& m : Members(*this))
        if (m.GetType() != ObjectType::kNone && !m.IsPluginObjectNamed(name))
            m.Duplicate().AddToContainer(container);
}

// Works in the other direction from CopyMembersTo and does not require the source to be a group.
// Nested groups are skipped whole, so their contents are not copied either.
void VWObjectHandle::CopyMembersFrom(const VWObjectHandle& source) const
{
    for (const VWObjectHandle& m : Members(source)) {
        const int16_t t = m.GetType();
        // The identity test matters when this container is itself a member of the source: without
        // it the container would receive a copy of itself.
        if (m == *this || t == ObjectType::kNone || t == ObjectType::kGroup || t == ObjectType::kType90)
            continue;
        m.Duplicate().AddToContainer(*this);
    }
}

void VWObjectHandle::DuplicateAndResetMembers() const
{
    for (const VWObjectHandle& m : Members(*this)) {
        const int16_t t = m.GetType();
        if (t == ObjectType::kNone || t == ObjectType::kType90 || t == ObjectType::kPolyline)
            continue;
        // The copy is not moved, so it stays where the host put it, next to its original.
        m.Duplicate().Reset();
    }
}

void VWObjectHandle::DeleteMembersOfType(int16_t type) const
{
    VWObjectHandle m = GetFirstMember();
    while (m.IsSet()) {
        // The successor is read before the deletion, because Delete sets m's handle to null and
        // the walk could not go on from there.
        VWObjectHandle next = m.GetNext();
        if (m.GetType() == type)
            m.Delete(false);
        m = next;
    }
}

void VWObjectHandle::DeleteMembers(bool flag) const
{
    // CountMembers ignores kNone members, so a list made up only of those returns here.
    if (CountMembers() <= 0)
        return;
    VWObjectHandle m = GetFirstMember();
    while (m.IsSet()) {
        const int16_t t = m.GetType();
        if (t != 0 && t != 90) {
            m.Delete(flag);
            // After a deletion m is null and the list has changed, so the walk starts again at the
            // front. Members of the two skipped types are stepped over again each time.
            m = GetFirstMember();
        } else {
            m = m.GetNext();
        }
    }
}

void VWObjectHandle::DeleteWithMembers(bool flag)
{
    // Members go first, while this object's handle still reaches them; Delete then clears the
    // handle.
    DeleteMembers(flag);
    Delete(flag);
}

// Works on groups only and, unlike DeleteMembers, spares no member type. Deletion runs from last
// to first over a snapshot.
void VWObjectHandle::DeleteAllMembers() const
{
    if (GetType() != ObjectType::kGroup)
        return;
    std::vector<VWObjectHandle> members = Members(*this);
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        it->Delete(true);
}

// Ungroups a group that has exactly one counted member. The wrapper then holds the copy, while
// other wrappers around the group or the old member still carry handles of deleted objects.
void VWObjectHandle::ReplaceSingleMemberGroup()
{
    if (GetType() != ObjectType::kGroup || CountMembers() != 1)
        return;
    VWObjectHandle copy = GetFirstMember().Duplicate();
    // The copy lands beside the member, inside the group: it takes the group's place before the group goes.
    Doc().InsertBefore(copy.GetHandle(), Doc().ParentObject(fHandle), fHandle);
    Delete(true);
    fHandle = copy.fHandle;
}

// Creates the folder only if the name is free and not empty. If the name belongs to an object of
// another kind, nothing is created and the result is null.
MCObjectHandle VWObjectHandle::GetOrCreateSymbolFolder(const TXString& name)
{
    MCObjectHandle h = Doc().GetNamedObject(name);
    if (!h && !name.IsEmpty())
        h = Host().Resources().CreateSymbolFolder(name, nullptr);
    return Doc().GetObjectType(h) == ObjectType::kSymbolFolder ? h : nullptr;
}

// Wraps the current object: if the wrapper holds one, it becomes a member of the new group. An
// unset wrapper gives an empty group. Returning the wrapper lets calls be chained.
VWObjectHandle& VWObjectHandle::CreateGroup()
{
    MCObjectHandle group = Doc().CreateGroup();
    if (fHandle)
        Doc().AddToContainer(group, fHandle);
    fHandle = group;
    return *this;
}

void VWObjectHandle::CreateRectangle(const WorldRect& rect) { fHandle = Doc().CreateRectangle(rect); }

void VWObjectHandle::CreateBox(const WorldRect& rect, double height)
{
    CreateRectangle(rect);
    Extrude(height);
    Reset();
}

// The arc is given by its bounding square, passed as top, left, bottom, right. Centre (10, 5) with
// radius -2 becomes r = 2 and the square 7, 8, 3, 12; fabs keeps a negative radius from turning
// the square inside out.
void VWObjectHandle::CreateCircle(const WorldPt& c, double radius)
{
    const double r = std::fabs(radius);
    fHandle = Doc().CreateArc(WorldRect(c.y + r, c.x - r, c.y - r, c.x + r), 0, 360);
}

void VWObjectHandle::CreateCylinder(const WorldPt& centre, double radius, double height)
{
    CreateCircle(centre, radius);
    Extrude(height);
    Reset();
}

void VWObjectHandle::CreateBoundingBox(const VWObjectHandle& other)
{
    const WorldCube b = other.Get3DBounds();
    const double height = other.GetHeight3D();
    // The rectangle takes the other object's plan extent. Extrude then makes the wrapper hold the
    // solid, so the solid, not the rectangle, goes into the other object's parent.
    CreateRectangle(WorldRect(b.maxY, b.minX, b.minY, b.maxX));
    Extrude(-height);
    AddToContainer(other.GetParent());
}

// The current object becomes the profile inside a new extrude, and the wrapper switches to the
// extrude. If the host returns no extrude, the wrapper ends up unset.
void VWObjectHandle::Extrude(double height)
{
    MCObjectHandle extrude = Doc().CreateExtrude(0, height);
    if (extrude && fHandle)
        Doc().AddToContainer(fHandle, extrude);
    fHandle = extrude;
    Reset();
}

void VWObjectHandle::ExtrudeAlongPath(const VWObjectHandle& path)
{
    HostCall call;
    MCObjectHandle object = Host().PluginObjects().CreatePluginObject(kExtrudeAlongPathType, WorldPt(0, 0), 0);
    // Returns before the wrapper is touched, so on failure it still holds the profile.
    if (!object)
        return;
    // The path is attached first and the profile added second. Unlike Extrude, this method does
    // not reset the new object.
    Host().PluginObjects().SetPluginPath(object, path.GetHandle());
    if (fHandle)
        Doc().AddToContainer(fHandle, object);
    fHandle = object;
}

// Adds the first point again at the end, so four corners give five vertices and IsClosed holds for
// the result.
void VWObjectHandle::CreatePolygon(const WorldPt& p1, const WorldPt& p2, const WorldPt& p3, const WorldPt& p4)
{
    fHandle = Doc().CreatePolygon();
    for (const WorldPt* p : {&p1, &p2, &p3, &p4, &p1})
        Doc().AddVertex(fHandle, *p, VertexType::kCorner, 0, true);
}

void VWObjectHandle::Create3DPolygon(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4)
{
    fHandle = Doc().Create3DPolygon();
    for (const WorldPt3* p : {&p1, &p2, &p3, &p4, &p1})
        Doc().Add3DVertex(fHandle, *p, true);
}

void VWObjectHandle::CreateLocus3D(const WorldPt3& point)
{
    fHandle = Doc().CreateLocus3D(point);
    Reset();
}

void VWObjectHandle::CreatePluginObject(const TXString& name, const WorldPt& location, double angle)
{
    HostCall call;
    fHandle = Host().PluginObjects().CreatePluginObject(name, location, angle);
}

// The current object moves into the new definition, and from then on the wrapper stands for the
// definition instead of the object.
void VWObjectHandle::MoveIntoNewSymbolDefinition(const TXString& name)
{
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
    if (definition && fHandle)
        Doc().AddToContainer(fHandle, definition);
    fHandle = definition;
    Reset();
}

void VWObjectHandle::MoveIntoNewPluginObject(const TXString& name)
{
    MCObjectHandle object;
    {
        // The inner scope puts the installed host back right after creation, before the object is
        // filled and reset.
        HostCall call;
        object = Host().PluginObjects().CreatePluginObject(name, WorldPt(0, 0), 0);
    }
    if (object && fHandle)
        Doc().AddToContainer(fHandle, object);
    fHandle = object;
    Reset();
}

void VWObjectHandle::Delete(bool flag)
{
    if (fHandle) {
        HostCall call;
        Doc().DeleteObject(fHandle, flag);
    }
    // Cleared even if nothing was deleted, so a second Delete does nothing. Only this wrapper is
    // cleared; copies of it keep the old handle.
    fHandle = nullptr;
}

VWObjectHandle VWObjectHandle::Duplicate() const
{
    HostCall call;
    return Doc().DuplicateObject(fHandle);
}

// Subtracts the other solid from this one. The wrapper changes only if the host delivers a result;
// the host's code is returned either way.
int16_t VWObjectHandle::ApplySolidOperation(const VWObjectHandle& other)
{
    MCObjectHandle result = nullptr;
    const int16_t code = Doc().SolidOperation(fHandle, other.fHandle, SolidOperation::kSubtract, result);
    if (result)
        fHandle = result;
    return code;
}

// The host's code is dropped here, so an unset result is the only sign that there is no
// intersection solid. This wrapper keeps its own handle.
VWObjectHandle VWObjectHandle::IntersectSolids(const VWObjectHandle& other) const
{
    MCObjectHandle result = nullptr;
    Doc().SolidOperation(fHandle, other.fHandle, SolidOperation::kIntersect, result);
    return result;
}

bool VWObjectHandle::IntersectsSolid(const VWObjectHandle& other) const
{
    // The test runs on duplicates, so the solid operation is not applied to the two original
    // objects.
    VWObjectHandle a = Duplicate(), b = other.Duplicate();
    VWObjectHandle result = a.IntersectSolids(b);
    if (result.IsSet()) {
        result.Delete(false);
        return true;
    }
    a.Delete(false);
    b.Delete(false);
    return false;
}

WorldRect VWObjectHandle::Get2DBounds() const
{
    // Zeroes are the answer for an unset wrapper, which cannot be told apart from a degenerate
    // object at the origin.
    WorldRect r(0, 0, 0, 0);
    if (fHandle)
        Doc().Get2DBounds(fHandle, r);
    return r;
}

WorldCube VWObjectHandle::Get3DBounds() const
{
    WorldCube c;
    if (fHandle)
        Doc().Get3DBounds(fHandle, c);
    return c;
}

namespace {
// Only inverted edges count as empty. A vertical line with left = right = 3 is not empty: its
// width is 0, but its top left corner is still its true position.
bool Empty2D(const WorldRect& r) { return r.right < r.left || r.top < r.bottom; }
}  // namespace

double VWObjectHandle::GetWidth2D() const
{
    const WorldRect r = Get2DBounds();
    return Empty2D(r) ? 0 : r.right - r.left;
}

double VWObjectHandle::GetHeight2D() const
{
    const WorldRect r = Get2DBounds();
    return Empty2D(r) ? 0 : r.top - r.bottom;
}

double VWObjectHandle::GetWidth3D() const
{
    const WorldCube c = Get3DBounds();
    return c.IsEmpty() ? 0 : c.maxX - c.minX;
}

double VWObjectHandle::GetDepth3D() const
{
    const WorldCube c = Get3DBounds();
    return c.IsEmpty() ? 0 : c.maxY - c.minY;
}

double VWObjectHandle::GetHeight3D() const
{
    const WorldCube c = Get3DBounds();
    return c.IsEmpty() ? 0 : c.maxZ - c.minZ;
}

// The centre of the bounding cube, which need not lie on the object. An empty cube gives the
// origin.
WorldPt3 VWObjectHandle::GetCentre3D() const
{
    const WorldCube c = Get3DBounds();
    return c.IsEmpty() ? WorldPt3(0, 0, 0) : c.Center();
}

WorldPt VWObjectHandle::GetTopLeft2D() const
{
    const WorldRect r = Get2DBounds();
    return Empty2D(r) ? WorldPt(0, 0) : WorldPt(r.left, r.top);
}

WorldPt3 VWObjectHandle::GetTopLeft3D() const
{
    const WorldCube c = Get3DBounds();
    // Pairs the top left corner in plan with the lowest z. Bounds x 2 to 6, y 1 to 4, z 3 to 5
    // give (2, 4, 3).
    return c.IsEmpty() ? WorldPt3(0, 0, 0) : WorldPt3(c.minX, c.maxY, c.minZ);
}

double VWObjectHandle::GetTopZ() const
{
    if (!fHandle)
        return 0;
    const WorldCube c = Get3DBounds();
    return c.IsEmpty() ? 0 : c.maxZ;
}

// Measures the object as if it had no rotation or offset. The matrix is changed on a temporary
// duplicate, which is deleted after measuring, so this object stays as it is but the drawing
// briefly holds an extra one.
WorldCube VWObjectHandle::GetLocalBounds3D() const
{
    VWObjectHandle copy = Duplicate();
    copy.SetMatrix(TransformMatrix::Identity());
    const WorldCube c = copy.Get3DBounds();
    copy.Delete(false);
    return c;
}

// 0 stands both for a name that is not found and for an object without width.
double VWObjectHandle::GetWidthOfNamedObject(const TXString& name)
{
    VWObjectHandle h(name);
    return h.IsSet() ? h.GetWidth2D() : 0;
}

double VWObjectHandle::GetHeightOfNamedObject(const TXString& name)
{
    VWObjectHandle h(name);
    return h.IsSet() ? h.GetHeight2D() : 0;
}

void VWObjectHandle::GetCorners(WorldPt& first, WorldPt& second, WorldPt& third, WorldPt& fourth) const
{
    Doc().GetCorners(fHandle, first, second, third, fourth);
}

WorldPt VWObjectHandle::GetLocation2D() const { return Doc().GetLocation2D(fHandle); }

TransformMatrix VWObjectHandle::GetMatrix() const
{
    TransformMatrix m;
    Doc().GetMatrix(fHandle, m);
    return m;
}

void VWObjectHandle::SetMatrix(const TransformMatrix& m) const { Doc().SetMatrix(fHandle, m); }

WorldPt VWObjectHandle::GetMatrixOffset2D() const
{
    const WorldPt3 o = GetMatrix().Offset();
    return WorldPt(o.x, o.y);
}

WorldPt3 VWObjectHandle::GetMatrixOffset3D() const { return GetMatrix().Offset(); }

// True only if the third axis points up. An object turned upside down has (0, 0, -1) there and
// gives false.
bool VWObjectHandle::HasVerticalThirdAxis() const
{
    const WorldPt3 a = GetMatrix().Axis(2);
    return IsNearlyEqual(a.x, 0) && IsNearlyEqual(a.y, 0) && IsNearlyEqual(a.z, 1);
}

void VWObjectHandle::Move(double dx, double dy) const { Doc().Move2D(fHandle, dx, dy); }
void VWObjectHandle::Move3D(double dx, double dy, double dz) const { Doc().Move3D(fHandle, dx, dy, dz); }

// Takes the corner from the 3D bounds, while MoveTopLeft2DTo uses the 2D bounds; z is left alone.
// With empty bounds the corner reads as (0, 0), so the move is simply by x and y.
void VWObjectHandle::MoveTopLeftTo(double x, double y) const
{
    const WorldPt3 tl = GetTopLeft3D();
    Move(x - tl.x, y - tl.y);
}

void VWObjectHandle::MoveTopLeft2DTo(double x, double y) const
{
    const WorldPt tl = GetTopLeft2D();
    Move(x - tl.x, y - tl.y);
}

// The target receives the lowest z, not the top. For a corner at (2, 4, 3) and target (0, 0, 0)
// the object moves by (-2, -4, -3).
void VWObjectHandle::MoveTopLeftTo3D(const WorldPt3& target) const
{
    const WorldPt3 tl = GetTopLeft3D();
    Move3D(target.x - tl.x, target.y - tl.y, target.z - tl.z);
}

void VWObjectHandle::Rotate3D(double a1, double a2, double a3, const WorldPt3& c) const
{
    // Then applies the left matrix first: the centre goes to the origin, the turns follow in the
    // order X, Y, Z, and the centre goes back. Changing the order of the turns changes the result
    // whenever more than one angle is set.
    const TransformMatrix rotation = TransformMatrix::Translation(-c.x, -c.y, -c.z)
                                         .Then(TransformMatrix::RotationX(a1))
                                         .Then(TransformMatrix::RotationY(a2))
                                         .Then(TransformMatrix::RotationZ(a3))
                                         .Then(TransformMatrix::Translation(c.x, c.y, c.z));
    // Appended after the current matrix, so the turns are about the drawing's axes and not the
    // object's own.
    SetMatrix(GetMatrix().Then(rotation));
}

void VWObjectHandle::RotateMembers3D(double a1, double a2, double a3, const WorldPt3& centre) const
{
    if (GetType() != ObjectType::kGroup)
        return;
    // Members turn about one shared centre and so keep their arrangement. The walk ends at the
    // first member of type kNone.
    for (VWObjectHandle m = GetFirstMember(); m.IsSet() && m.GetType() != ObjectType::kNone; m = m.GetNext())
        m.Rotate3D(a1, a2, a3, centre);
}

// The axis runs through the origin and must have length 1; it is not normalised here.
void VWObjectHandle::RotateAboutAxis(const WorldPt3& a, double angle) const
{
    TransformMatrix r;
    if (angle != 0) {
        // For axis (0, 0, 1) and 90 degrees, c = 0, s = 1 and t = 1. The rows become (0, 1, 0),
        // (-1, 0, 0) and (0, 0, 1), so the x axis turns onto the y axis.
        const double rad = angle * M_PI / 180, c = std::cos(rad), s = std::sin(rad), t = 1 - c;
        // Rows are the images of the unit axes (points are row vectors).
        r.v = {c + t * a.x * a.x,       t * a.x * a.y + s * a.z, t * a.x * a.z - s * a.y,
               t * a.x * a.y - s * a.z, c + t * a.y * a.y,       t * a.y * a.z + s * a.x,
               t * a.x * a.z + s * a.y, t * a.y * a.z - s * a.x, c + t * a.z * a.z,
               0, 0, 0};
    }
    SetMatrix(GetMatrix().Then(r));
}

void VWObjectHandle::RotateInPlan(const WorldPt& centre, double angle)
{
    // The host may hand back a different object, so the returned handle replaces the old one; that
    // is why this method is not const.
    fHandle = Doc().RotateInPlan(fHandle, centre, angle);
}

// Elements lie row by row, three to a row, with the offset in row 3. Row 2, column 0 is element 6.
// Row must be 0 to 3 and column 0 to 2.
void VWObjectHandle::NegateMatrixElement(int row, int column)
{
    TransformMatrix m = GetMatrix();
    m.v[size_t(3 * row + column)] = -m.v[size_t(3 * row + column)];
    SetMatrix(m);
    Reset();
}

void VWObjectHandle::MirrorAtFixedLine()
{
    TransformMatrix mirror;
    mirror.v[0] = -1;
    // Reflects x at the line x = -27: x = 0 goes to 27, then -27, then -54. The two y shifts
    // cancel, so y is unchanged.
    const TransformMatrix m = TransformMatrix::Translation(27.0, 152.5, 0)
                                  .Then(mirror)
                                  .Then(TransformMatrix::Translation(-27.0, -152.5, 0));
    // Replaces the object's matrix instead of adding to it, so an earlier position or rotation is
    // not kept.
    SetMatrix(m);
    Reset();
}

// Only the offset is carried over, so mirroring held in the axis rows disappears along with the
// rotation.
void VWObjectHandle::ClearRotation() const
{
    TransformMatrix m;
    m.SetOffset(GetMatrix().Offset());
    SetMatrix(m);
}

void VWObjectHandle::SetTextureRotation(double degrees) const
{
    ObjectVariable v;
    v.kind = ObjectVariable::kReal;
    // The variable is stored in radians: 90 degrees is written as about 1.5708.
    v.realValue = degrees * M_PI / 180.0;
    Doc().SetObjectVariable(fHandle, ObjectVariableSelector::kTextureRotation, v);
}

double VWObjectHandle::AngleOfDirection(const WorldPt3& d)
{
    // Expects a direction of length 1 and ignores z. The clamp matters because rounding can give x
    // = 1.0000001, for which acos returns NaN.
    const double a = std::acos(std::clamp(d.x, -1.0, 1.0));
    // acos covers only 0 to pi, so the sign of y picks the half: (0, 1) gives pi/2 and (0, -1)
    // gives -pi/2.
    return d.y < 0 ? -a : a;
}

double VWObjectHandle::AngleOfDirectionDegrees(const WorldPt3& d)
{
    const double v = AngleOfDirection(d) * 180.0 / M_PI;
    // Rounds to two decimals, halves upwards: 45.678 becomes 4568.3, then 4568, then 45.68. floor
    // also serves negative angles, where a cast would cut towards zero.
    return std::floor(v * 100 + 0.5) / 100;
}

// Each coordinate is chosen on its own, so the result need not be one of the points: (1, 5, 0) and
// (3, 2, 4) give (1, 5, 4).
WorldPt3 VWObjectHandle::GetMinXMaxYMaxZ(const std::vector<WorldPt3>& points)
{
    if (points.empty())
        return WorldPt3(0, 0, 0);
    WorldPt3 r = points.front();
    for (const WorldPt3& p : points) {
        r.x = std::min(r.x, p.x);
        r.y = std::max(r.y, p.y);
        r.z = std::max(r.z, p.z);
    }
    return r;
}

int16_t VWObjectHandle::GetVertexCount() const { return Doc().GetVertexCount(fHandle); }

WorldPt VWObjectHandle::GetVertexPoint(int16_t index) const
{
    WorldPt p(0, 0);
    int16_t type = 0;
    double radius = 0;
    Doc().GetVertex(fHandle, index, p, type, radius);
    return p;
}

WorldPt3 VWObjectHandle::Get3DVertex(int16_t index) const
{
    WorldPt3 p(0, 0, 0);
    Doc().Get3DVertex(fHandle, index, p);
    return p;
}

bool VWObjectHandle::SetVertexPoint(int16_t index, const WorldPt& point) const
{
    WorldPt old;
    int16_t type = 0;
    double radius = 0;
    // Reads the vertex's type and radius so they can be written back unchanged with the new point;
    // otherwise an arc vertex would lose its shape.
    Doc().GetVertex(fHandle, index, old, type, radius);
    return Doc().SetVertex(fHandle, index, point, type, radius, true);
}

bool VWObjectHandle::IsClosed() const
{
    const int16_t n = GetVertexCount();
    // Without vertices there is nothing to compare. A single vertex is compared with itself and
    // counts as closed.
    if (n < 1)
        return false;
    return NearlyEqual(GetVertexPoint(n), GetVertexPoint(1));
}

void VWObjectHandle::Close() const
{
    if (IsClosed() || GetVertexCount() < 1)
        return;
    // Repeats the first point as a new last corner, so a second call finds the outline closed and
    // adds nothing.
    Doc().AddVertex(fHandle, GetVertexPoint(1), VertexType::kCorner, 0, true);
}

void VWObjectHandle::RemoveDuplicateVertices() const
{
    // Runs backwards so that a deletion only renumbers vertices already checked. Only neighbours
    // are compared, so a closing vertex survives: A, A, B, A becomes A, B, A.
    for (int16_t i = GetVertexCount(); i >= 2; --i)
        if (NearlyEqual(GetVertexPoint(i), GetVertexPoint(int16_t(i - 1))))
            Doc().DeleteVertex(fHandle, i);
}

void VWObjectHandle::Inspect() const
{
    const int16_t t = GetType();
    if (t == ObjectType::kPolygon) {
        DebugTrace("VWPolyLine::Inspect()");
        // The counter is an int because a count of 32767 could never be exceeded by an int16_t.
        for (int i = 1; i <= GetVertexCount(); ++i) {
            const WorldPt p = GetVertexPoint(int16_t(i));
            DebugTrace("%g, %g", p.x, p.y);
        }
    } else if (t == ObjectType::kPolygon3D || t == ObjectType::kCurve3D) {
        DebugTrace("VWPolyLine3D::Inspect()");
        for (int i = 1; i <= GetVertexCount(); ++i) {
            const WorldPt3 p = Get3DVertex(int16_t(i));
            DebugTrace("%g, %g, %g", p.x, p.y, p.z);
        }
    }
}

void VWObjectHandle::SetClassIndex(int32_t index) const
{
    // A negative index means no class to set and leaves the object unchanged.
    if (index < 0 || !fHandle)
        return;
    Doc().SetClassIndex(fHandle, index);
}

void VWObjectHandle::SetAttributesByClass() const
{
    for (int16_t a = 0; a < ClassAttribute::kCount; ++a)
        Doc().SetAttributeByClass(fHandle, a, true);
}

ObjectColors VWObjectHandle::GetColors() const
{
    ObjectColors c;
    Doc().GetColors(fHandle, c);
    return c;
}

void VWObjectHandle::SetColors(const ObjectColors& colors) const { Doc().SetColors(fHandle, colors); }

void VWObjectHandle::SetColorIndex2(uint16_t index) const
{
    // Colours are set as one block, so the current ones are read first to keep the others.
    ObjectColors c = GetColors();
    c.penBack = index;
    SetColors(c);
}

void VWObjectHandle::SetColorIndex3(uint16_t index) const
{
    ObjectColors c = GetColors();
    c.fillFore = index;
    SetColors(c);
}

int16_t VWObjectHandle::SetFillPattern(int16_t index) const { return Doc().SetFillPattern(fHandle, index); }

void VWObjectHandle::SetTextureIndex(int32_t index) const
{
    // Only negative values are ignored; 0 is passed on to the host.
    if (index < 0)
        return;
    Doc().SetTextureRef(fHandle, 0, index);
}

void VWObjectHandle::ApplyTextureByName(const TXString& name, int32_t fallback) const
{
    const int32_t found = Host().Resources().FindTexture(name);
    const int32_t current = Doc().GetTextureRef(fHandle, 0);
    // The named texture wins, then the texture the object already has, then the fallback. With
    // nothing found and current 12 the object keeps 12; with current 0 a fallback of 5 is set, and
    // a fallback of -1 changes nothing.
    SetTextureIndex(found > 0 ? found : current > 0 ? current : fallback);
}

int32_t VWObjectHandle::GetTextureFallback() const { return Doc().GetTextureRef(fHandle, 0); }

bool VWObjectHandle::SetObjectFlag(bool value) const
{
    ObjectVariable v;
    v.kind = ObjectVariable::kBool;
    v.boolValue = value;
    return Doc().SetObjectVariable(fHandle, ObjectVariableSelector::kObjectFlag, v);
}

void VWObjectHandle::ClearVariable630() const
{
    ObjectVariable v;
    // The kind has to agree with the field that is filled, here boolValue.
    v.kind = ObjectVariable::kBool;
    v.boolValue = false;
    Doc().SetObjectVariable(fHandle, ObjectVariableSelector::kSolidFlag630, v);
}

bool VWObjectHandle::IsObjectType84WithVariable630Cleared() const
{
    // The type test comes first, so the variable is read only from objects of that type.
    return GetType() == ObjectType::kSolidResult &&
           !Doc().GetObjectVariable(fHandle, ObjectVariableSelector::kSolidFlag630).boolValue;
}
