#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {

namespace {

// A handle: the drawing's serial number, the slot's generation and the slot, from the top bit down.
constexpr int kSlotBits = 32;
constexpr int kGenerationBits = 12;
constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
constexpr uint32_t kSerialMask = (1u << (64 - kSlotBits - kGenerationBits)) - 1;

std::atomic<uint32_t> gNextSerial{1};

// Never 0, so no drawing's handle is null.
uint32_t NextSerial() { return gNextSerial++ % kSerialMask + 1; }

constexpr size_t kNameMax = 255;
constexpr size_t kMaxDataObjectSize = size_t(256) << 20;

enum NotifyKind { kNotifyCreate, kNotifyDuplicate, kNotifyChange, kNotifyDelete };

bool IsDrawingKind(int16_t t)
{
    switch (t) {
    case ObjectType::kLayer:
    case ObjectType::kSymbolDefinition:
    case ObjectType::kSymbolFolder:
    case ObjectType::kRecordFormat:
    case ObjectType::kRecord:
    case ObjectType::kDataObject:
    case ObjectType::kTexture:
    case ObjectType::kHatch:
    case ObjectType::kResourceContainer:
    case ObjectType::kDocumentHeader:
    case ObjectType::kWorksheet:
    case 0:
        return false;
    default:
        return true;
    }
}

bool HasVertices(int16_t t)
{
    return t == ObjectType::kPolygon || t == ObjectType::kPolyline || t == ObjectType::kPolygon3D;
}

bool IsShapePathKind(int16_t t)
{
    return t == ObjectType::kRectangle || t == ObjectType::kOval || t == ObjectType::kRoundRect || t == ObjectType::kArc;
}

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
    default:
        return false;
    }
}

void UnitePoint(WorldCube& c, const TransformMatrix& m, double x, double y, double z)
{
    c.Unite(m.TransformPoint(WorldPt3(x, y, z)));
}

void UniteBoxCorners(WorldCube& c, const TransformMatrix& m, const WorldCube& box)
{
    if (box.IsEmpty())
        return;
    for (int i = 0; i < 8; ++i)
        UnitePoint(c, m, (i & 1) ? box.maxX : box.minX, (i & 2) ? box.maxY : box.minY, (i & 4) ? box.maxZ : box.minZ);
}

// A minus B for boxes: exact when B cuts A off at one end along one axis, else A's bounds.
// Only boxes turned by quarter turns are cut exactly; a cut at another angle leaves the extent as it is.
bool IsAxisAligned(const TransformMatrix& m)
{
    for (int i = 0; i < 9; ++i) {
        const double v = std::fabs(m.v[size_t(i)]);
        if (v > 1e-9 && std::fabs(v - 1) > 1e-9)
            return false;
    }
    return true;
}

WorldCube SubtractBoxes(const WorldCube& a, const WorldCube& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a;
    double amin[3] = {a.minX, a.minY, a.minZ}, amax[3] = {a.maxX, a.maxY, a.maxZ};
    const double bmin[3] = {b.minX, b.minY, b.minZ}, bmax[3] = {b.maxX, b.maxY, b.maxZ};
    bool covers[3];
    for (int k = 0; k < 3; ++k) {
        if (bmax[k] <= amin[k] || bmin[k] >= amax[k])
            return a;  // no overlap with volume
        covers[k] = bmin[k] <= amin[k] && bmax[k] >= amax[k];
    }
    if (covers[0] && covers[1] && covers[2])
        return WorldCube();
    for (int k = 0; k < 3; ++k) {
        if (!covers[(k + 1) % 3] || !covers[(k + 2) % 3] || covers[k])
            continue;
        if (bmin[k] <= amin[k])
            amin[k] = bmax[k];
        else if (bmax[k] >= amax[k])
            amax[k] = bmin[k];
        break;
    }
    WorldCube r;
    r.minX = amin[0]; r.minY = amin[1]; r.minZ = amin[2];
    r.maxX = amax[0]; r.maxY = amax[1]; r.maxZ = amax[2];
    return r;
}

WorldCube IntersectBoxes(const WorldCube& a, const WorldCube& b)
{
    WorldCube r;
    if (a.IsEmpty() || b.IsEmpty())
        return r;
    r.minX = std::max(a.minX, b.minX); r.maxX = std::min(a.maxX, b.maxX);
    r.minY = std::max(a.minY, b.minY); r.maxY = std::min(a.maxY, b.maxY);
    r.minZ = std::max(a.minZ, b.minZ); r.maxZ = std::min(a.maxZ, b.maxZ);
    if (r.IsEmpty() || r.minX == r.maxX || r.minY == r.maxY || r.minZ == r.maxZ)
        return WorldCube();
    return r;
}

bool IsSolid(int16_t t)
{
    return t == ObjectType::kExtrude || t == ObjectType::kSolidResult || t == ObjectType::kSolid || t == ObjectType::kPluginObject ||
           t == ObjectType::kSymbol || t == ObjectType::kGroup;
}

}  // namespace

bool IsIndexedResource(int16_t t)
{
    return t == ObjectType::kTexture || t == ObjectType::kHatch || t == ObjectType::kSymbolDefinition ||
           t == ObjectType::kWorksheet;
}

std::string FoldName(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        c = FoldAZ(c);
    return s;
}

// ---------------------------------------------------------------------------------------------------
// Slots and lists

HostDrawing::HostDrawing()
{
    // The host's own path object type: its path and profile are kept as they are given.
    RegisterPluginType(kExtrudeAlongPathType, {}, nullptr);
    Clear();
}

HostDrawing::~HostDrawing() = default;

std::unique_ptr<DrawingData> HostDrawing::NewData()
{
    auto d = std::make_unique<DrawingData>();
    d->serial = NextSerial();
    d->objects.resize(4);
    d->header = 1;
    d->symbolRoot = 2;
    d->resourceRoot = 3;
    d->objects[1].type = ObjectType::kDocumentHeader;
    d->objects[2].type = ObjectType::kResourceContainer;
    d->objects[3].type = ObjectType::kResourceContainer;
    for (int i = 1; i <= 3; ++i)
        d->objects[i].alive = true;
    d->classes.push_back("None");
    d->resources.push_back(0);
    return d;
}

void HostDrawing::Clear()
{
    fData = NewData();
    fEditedGroup = nullptr;
    fRegenerating.clear();
    fQueuedResets.clear();
    CreateLayer("Layer-1");
}

void HostDrawing::Adopt(std::unique_ptr<DrawingData> data)
{
    fData = std::move(data);
    fEditedGroup = nullptr;
    fData->serial = NextSerial();
    fRegenerating.clear();
    fQueuedResets.clear();
}

bool HostDrawing::OpenDocument(const std::string& nativePath, std::string& error)
{
    std::unique_ptr<DrawingData> data;
    if (!ReadDrawingData(nativePath, data, error))
        return false;
    fBeneath.push_back(std::move(fData));
    Adopt(std::move(data));
    return true;
}

bool HostDrawing::CloseActiveDocument()
{
    if (fBeneath.empty())
        return false;
    // The one beneath keeps its serial number, so the handles into it stay valid.
    fData = std::move(fBeneath.back());
    fBeneath.pop_back();
    fEditedGroup = nullptr;
    fRegenerating.clear();
    fQueuedResets.clear();
    return true;
}

static_assert(sizeof(uintptr_t) == 8, "handles carry a serial number, a generation and a slot");

namespace {

uint32_t GenerationOf(const DrawingData& d, uint32_t slot)
{
    return slot < d.generations.size() ? d.generations[slot] : 0;
}

}  // namespace

MCObjectHandle HostDrawing::HandleOf(uint32_t slot) const
{
    if (!slot)
        return nullptr;
    const uintptr_t upper = (uintptr_t(fData->serial) << kGenerationBits) | GenerationOf(*fData, slot);
    return reinterpret_cast<MCObjectHandle>((upper << kSlotBits) | slot);
}

uint32_t HostDrawing::SlotOf(MCObjectHandle h) const
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(h);
    if (!v || (v >> (kSlotBits + kGenerationBits)) != fData->serial)
        return 0;
    const uint32_t slot = uint32_t(v);
    if (slot >= fData->objects.size() || !fData->objects[slot].alive ||
        ((v >> kSlotBits) & kGenerationMask) != GenerationOf(*fData, slot))
        return 0;
    return slot;
}

Object* HostDrawing::Get(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    return s ? &fData->objects[s] : nullptr;
}

uint32_t HostDrawing::NewObject(int16_t type)
{
    auto& objs = fData->objects;
    uint32_t s = 0;
    if (!fData->freeSlots.empty()) {
        s = fData->freeSlots.back();
        fData->freeSlots.pop_back();
        objs[s] = Object();
    } else {
        objs.emplace_back();
        s = uint32_t(objs.size() - 1);
    }
    objs[s].type = type;
    objs[s].alive = true;
    return s;
}

// A dead slot is taken again only when nothing can still name it: a symbol's definition, a record's
// format and a plug-in object's path are named by slot, plug-in objects by the regeneration lists and the
// property log. Its generation then goes up; a slot whose generations are used up stays dead.
void HostDrawing::FreeSlot(uint32_t slot, bool named)
{
    const int16_t t = fData->objects[slot].type;
    if (named || t == ObjectType::kSymbolDefinition || t == ObjectType::kRecordFormat ||
        t == ObjectType::kPluginObject)
        return;
    auto& generations = fData->generations;
    if (generations.size() <= slot)
        generations.resize(std::max<size_t>(slot + 1, generations.size() * 2), 0);
    if (generations[slot] == kGenerationMask)
        return;
    ++generations[slot];
    fChangedInEvent.erase(slot);
    fData->freeSlots.push_back(slot);
}

void HostDrawing::GiveResourceIndex(uint32_t slot)
{
    fData->objects[slot].index = int32_t(fData->resources.size());
    fData->resources.push_back(slot);
}

MCObjectHandle HostDrawing::GetResourceObject(int32_t i)
{
    if (i <= 0 || size_t(i) >= fData->resources.size())
        return nullptr;
    return HandleOf(fData->resources[i]);
}

int32_t HostDrawing::GetResourceIndex(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && IsIndexedResource(x->type) ? x->index : 0;
}

uint32_t HostDrawing::Container() const
{
    if (!fRegenerating.empty())
        return fRegenerating.back();
    if (const uint32_t group = SlotOf(fEditedGroup))
        return group;
    return fData->activeLayer;
}

MCObjectHandle HostDrawing::GetNewObjectContainer() { return HandleOf(Container()); }

MCObjectHandle HostDrawing::GetLastCreatedObject()
{
    return SlotOf(fData->lastCreated) ? fData->lastCreated : nullptr;
}

bool HostDrawing::EditGroup(MCObjectHandle group)
{
    if (group && GetObjectType(group) != ObjectType::kGroup)
        return false;
    fEditedGroup = group;
    return true;
}

uint32_t HostDrawing::NewDrawingObject(int16_t type, bool notify)
{
    const uint32_t s = NewObject(type);
    fData->objects[s].classIndex = fData->activeClass;
    fData->lastCreated = HandleOf(s);
    const uint32_t c = Container();
    if (c)
        AppendMember(c, s);
    if (notify)
        Notify(kNotifyCreate, s);
    return s;
}

void HostDrawing::AppendMember(uint32_t container, uint32_t slot)
{
    auto& o = fData->objects;
    Object& c = o[container];
    Object& x = o[slot];
    x.parent = container;
    x.owner = 0;
    x.prev = c.last;
    x.next = 0;
    if (c.last)
        o[c.last].next = slot;
    else
        c.first = slot;
    c.last = slot;
}

void HostDrawing::InsertMemberBefore(uint32_t container, uint32_t slot, uint32_t before)
{
    auto& o = fData->objects;
    if (!before || o[before].parent != container) {
        AppendMember(container, slot);
        return;
    }
    Object& x = o[slot];
    x.parent = container;
    x.owner = 0;
    x.next = before;
    x.prev = o[before].prev;
    if (x.prev)
        o[x.prev].next = slot;
    else
        o[container].first = slot;
    o[before].prev = slot;
}

void HostDrawing::AttachAuxAtHead(uint32_t owner, uint32_t slot)
{
    auto& o = fData->objects;
    Object& x = o[slot];
    x.owner = owner;
    x.parent = 0;
    x.prev = 0;
    x.next = o[owner].firstAux;
    if (x.next)
        o[x.next].prev = slot;
    o[owner].firstAux = slot;
}

void HostDrawing::Unlink(uint32_t slot)
{
    auto& o = fData->objects;
    Object& x = o[slot];
    if (x.parent) {
        Object& c = o[x.parent];
        if (x.prev) o[x.prev].next = x.next; else c.first = x.next;
        if (x.next) o[x.next].prev = x.prev; else c.last = x.prev;
    } else if (x.owner) {
        if (x.prev) o[x.prev].next = x.next; else o[x.owner].firstAux = x.next;
        if (x.next) o[x.next].prev = x.prev;
    }
    x.parent = x.owner = x.prev = x.next = 0;
}

void HostDrawing::Kill(uint32_t slot)
{
    auto& o = fData->objects;
    // The whole subtree (members, auxiliary objects, a plug-in object's path) in preorder, without
    // recursion; then each object dies after everything below it, unlinking itself from lists still alive.
    std::vector<uint32_t> subtree{slot};
    for (size_t i = 0; i < subtree.size(); ++i) {
        Object& x = o[subtree[i]];
        for (uint32_t m = x.first; m; m = o[m].next)
            subtree.push_back(m);
        for (uint32_t a = x.firstAux; a; a = o[a].next)
            subtree.push_back(a);
        if (x.type == ObjectType::kPluginObject && x.ref && o[x.ref].alive) {
            subtree.push_back(x.ref);
            x.ref = 0;
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        const uint32_t s = *it;
        if (!o[s].alive)
            continue;
        // A path whose plug-in object lives on is still named by it.
        const bool named = PathOwnerOf(*fData, s) != 0;
        Unlink(s);
        Object& x = o[s];
        if (!x.name.empty()) {
            auto found = fData->names.find(FoldName(x.name));
            if (found != fData->names.end() && found->second == s)
                fData->names.erase(found);
        }
        if (IsIndexedResource(x.type) && x.index > 0 && size_t(x.index) < fData->resources.size())
            fData->resources[size_t(x.index)] = 0;
        if (fData->activeLayer == s)
            fData->activeLayer = 0;
        x.alive = false;
        x.selected = false;
        std::vector<Vertex>().swap(x.verts);
        std::vector<uint8_t>().swap(x.bytes);
        x.coldPtr.reset();
        FreeSlot(s, named);
    }
}

bool HostDrawing::IsAncestor(uint32_t maybeAncestor, uint32_t slot) const
{
    // A path belongs to its plug-in object as a member does to its container.
    const auto& o = fData->objects;
    for (uint32_t p = slot; p; p = o[p].parent ? o[p].parent : o[p].owner ? o[p].owner : PathOwnerOf(*fData, p))
        if (p == maybeAncestor)
            return true;
    return false;
}

bool HostDrawing::CanHoldMembers(uint32_t container, uint32_t slot) const
{
    return !IsAncestor(slot, container) && KindMayHold(*fData, container, fData->objects[slot].type);
}

bool KindMayHold(const DrawingData& d, uint32_t container, int16_t t)
{
    const int16_t ct = d.objects[container].type;
    if (container == d.header)
        return t == ObjectType::kLayer;
    if (container == d.symbolRoot || ct == ObjectType::kSymbolFolder)
        return t == ObjectType::kSymbolDefinition || t == ObjectType::kSymbolFolder;
    if (container == d.resourceRoot || ct == ObjectType::kResourceContainer)
        return t == ObjectType::kRecordFormat || t == ObjectType::kTexture || t == ObjectType::kHatch ||
               t == ObjectType::kResourceContainer || t == ObjectType::kWorksheet;
    switch (ct) {
    case ObjectType::kLayer:
    case ObjectType::kGroup:
    case ObjectType::kSymbolDefinition:
    case ObjectType::kPluginObject:
    case ObjectType::kExtrude:
    case ObjectType::kSolidResult:
        return IsDrawingKind(t);
    case ObjectType::kPolyline:
        return t == ObjectType::kPolyline;  // its holes
    default:
        return false;
    }
}

bool MayBeAuxiliary(int16_t t)
{
    return t != ObjectType::kLayer && t != ObjectType::kSymbolDefinition && t != ObjectType::kSymbolFolder &&
           t != ObjectType::kRecordFormat && t != ObjectType::kTexture && t != ObjectType::kDocumentHeader;
}

uint32_t PathOwnerOf(const DrawingData& d, uint32_t slot)
{
    const uint32_t p = d.objects[slot].pathOwner;
    return p && p < d.objects.size() && d.objects[p].alive && d.objects[p].type == ObjectType::kPluginObject &&
                   d.objects[p].ref == slot
               ? p
               : 0;
}

namespace {

bool IsSweepObject(const DrawingData& d, uint32_t slot)
{
    const auto& o = d.objects;
    if (!slot || slot >= o.size() || !o[slot].alive || o[slot].type != ObjectType::kPluginObject)
        return false;
    for (uint32_t s = o[slot].firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return o[o[s].ref].name == kExtrudeAlongPathType;
    return false;
}

// The section's outline in its own plane: the first member with vertices (or a rectangle's corners).
std::vector<WorldPt> SectionOutline(const DrawingData& d, uint32_t sweep)
{
    const auto& o = d.objects;
    std::vector<WorldPt> out;
    for (uint32_t s = o[sweep].first; s && out.empty(); s = o[s].next) {
        const Object& x = o[s];
        if (x.type == ObjectType::kPolygon || x.type == ObjectType::kPolyline)
            for (const Vertex& v : x.verts)
                out.push_back(x.matrix.TransformPoint(WorldPt(v.x, v.y)));
        else if (x.type == ObjectType::kRectangle)
            for (const WorldPt& p : {WorldPt(x.a[1], x.a[0]), WorldPt(x.a[3], x.a[0]), WorldPt(x.a[3], x.a[2]),
                                     WorldPt(x.a[1], x.a[2])})
                out.push_back(x.matrix.TransformPoint(p));
    }
    return out;
}

}  // namespace

bool IsRingSweep(const DrawingData& d, uint32_t slot)
{
    if (!IsSweepObject(d, slot))
        return false;
    const auto& o = d.objects;
    const uint32_t p = o[slot].ref;
    if (!p || !o[p].alive || o[p].verts.size() < 3)
        return false;
    const Vertex& a = o[p].verts.front();
    const Vertex& b = o[p].verts.back();
    return o[p].closed || std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= 1e-9;
}

std::vector<WorldPt3> SweptSectionPoints(const DrawingData& d, uint32_t slot)
{
    std::vector<WorldPt3> out;
    if (!IsSweepObject(d, slot))
        return out;
    const auto& o = d.objects;
    const uint32_t p = o[slot].ref;
    if (!p || !o[p].alive || PathOwnerOf(d, p) != slot)
        return out;
    const std::vector<WorldPt> section = SectionOutline(d, slot);
    // The path without repeated points; a closed one joins its last segment to its first.
    std::vector<WorldPt3> path;
    for (const Vertex& v : o[p].verts) {
        const WorldPt3 q = o[p].matrix.TransformPoint(WorldPt3(v.x, v.y, v.z));
        if (path.empty() || std::hypot(q.x - path.back().x, q.y - path.back().y, q.z - path.back().z) > 1e-9)
            path.push_back(q);
    }
    const bool closed = path.size() > 2 && (o[p].closed || std::hypot(path.front().x - path.back().x,
                                                                        path.front().y - path.back().y,
                                                                        path.front().z - path.back().z) <= 1e-9);
    if (closed && std::hypot(path.front().x - path.back().x, path.front().y - path.back().y,
                             path.front().z - path.back().z) > 1e-9)
        path.push_back(path.front());
    if (section.empty() || path.size() < 2)
        return out;
    const size_t segments = path.size() - 1;
    // Per segment: its level left normal and its up direction.
    struct Frame {
        WorldPt3 left, up;
    };
    std::vector<Frame> frames;
    for (size_t i = 0; i < segments; ++i) {
        WorldPt3 t(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y, path[i + 1].z - path[i].z);
        const double l = std::hypot(t.x, t.y, t.z);
        t = WorldPt3(t.x / l, t.y / l, t.z / l);
        const double h = std::hypot(t.x, t.y);
        // A vertical segment takes x as its left.
        const WorldPt3 left = h > 1e-12 ? WorldPt3(-t.y / h, t.x / h, 0) : WorldPt3(1, 0, 0);
        const WorldPt3 up(t.y * left.z - t.z * left.y, t.z * left.x - t.x * left.z, t.x * left.y - t.y * left.x);
        frames.push_back({left, up});
    }
    auto place = [&](const WorldPt3& at, const WorldPt3& left, const WorldPt3& up) {
        for (const WorldPt& s : section)
            out.emplace_back(at.x + s.x * left.x + s.y * up.x, at.y + s.x * left.y + s.y * up.y,
                             at.z + s.x * left.z + s.y * up.z);
    };
    // At a joint the section lies on the mitre plane: the bisecting direction, lengthened so that it
    // meets both segments' sides; a joint that nearly turns back takes both segments' sections.
    auto joint = [&](size_t vertex, const Frame& a, const Frame& b) {
        WorldPt3 m(a.left.x + b.left.x, a.left.y + b.left.y, a.left.z + b.left.z);
        const double l = std::hypot(m.x, m.y, m.z);
        const double c = l > 1e-12 ? (m.x * a.left.x + m.y * a.left.y + m.z * a.left.z) / l : 0;
        if (c < 0.1) {
            place(path[vertex], a.left, a.up);
            place(path[vertex], b.left, b.up);
            return;
        }
        m = WorldPt3(m.x / l / c, m.y / l / c, m.z / l / c);
        WorldPt3 u(a.up.x + b.up.x, a.up.y + b.up.y, a.up.z + b.up.z);
        const double lu = std::hypot(u.x, u.y, u.z);
        u = lu > 1e-12 ? WorldPt3(u.x / lu, u.y / lu, u.z / lu) : a.up;
        place(path[vertex], m, u);
    };
    for (size_t v = 0; v <= segments; ++v) {
        if (v == 0 || v == segments) {
            if (closed)
                joint(v, frames[segments - 1], frames[0]);
            else
                place(path[v], v == 0 ? frames[0].left : frames[segments - 1].left,
                      v == 0 ? frames[0].up : frames[segments - 1].up);
        } else {
            joint(v, frames[v - 1], frames[v]);
        }
    }
    return out;
}

void HostDrawing::Notify(int kind, uint32_t slot, uint32_t other)
{
    if (fUnannounced && slot == fUnannounced)
        return;
    if (fUndoDepth > 0) {
        UndoRecord r;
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
    return x ? HandleOf(x->parent ? x->parent : x->owner) : nullptr;
}

bool HostDrawing::AddToContainer(MCObjectHandle h, MCObjectHandle container)
{
    return InsertBefore(h, container, nullptr);
}

bool HostDrawing::InsertBefore(MCObjectHandle h, MCObjectHandle container, MCObjectHandle before)
{
    const uint32_t s = SlotOf(h), c = SlotOf(container), b = SlotOf(before);
    if (!s || !c || s == c || s <= fData->resourceRoot || !CanHoldMembers(c, s) || s == b || PathOwnerOf(*fData, s))
        return false;
    Unlink(s);
    InsertMemberBefore(c, s, b);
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
    x.a[0] = p.x; x.a[1] = p.y; x.a[2] = q.x; x.a[3] = q.y;
    return HandleOf(s);
}

static void SetBox(Object& x, const WorldRect& r)
{
    x.a[0] = std::max(r.top, r.bottom);
    x.a[1] = std::min(r.left, r.right);
    x.a[2] = std::min(r.top, r.bottom);
    x.a[3] = std::max(r.left, r.right);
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
    SetBox(x, WorldRect(width, 0, 0, length));
    x.start = diameterX;
    x.sweep = diameterY;
    // A zero direction keeps the rectangle along +x.
    const double angle = direction.x == 0 && direction.y == 0 ? 0 : std::atan2(direction.y, direction.x) * 180 / M_PI;
    if (angle != 0 || origin.x != 0 || origin.y != 0) {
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
    x.point = WorldPt3(direction.x, direction.y, orientation);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateAngularDimension(const WorldPt& vertex, const WorldPt& firstArm, const WorldPt& secondArm,
                                                   double radius)
{
    const uint32_t s = NewDrawingObject(ObjectType::kDimension);
    Object& x = fData->objects[s];
    x.tag = uint32_t(DimensionKind::kAngular);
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
    if (!d || fData->objects[d].type != ObjectType::kSymbolDefinition)
        return nullptr;
    const uint32_t s = NewDrawingObject(ObjectType::kSymbol);
    Object& x = fData->objects[s];
    x.ref = d;
    x.matrix = TransformMatrix::RotationZ(angle);
    x.matrix.SetOffset(at);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateWorksheetObject(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kWorksheet);
    GiveResourceIndex(s);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateWorksheet(const TXString& name, int32_t rows, int32_t columns)
{
    if (rows < 0 || columns < 0 || rows > WorksheetLimits::kMaxRows || columns > WorksheetLimits::kMaxColumns)
        return nullptr;
    const MCObjectHandle h = CreateWorksheetObject(name);
    if (h)
        fData->objects[SlotOf(h)].cold().sheet.reset(std::make_unique<Worksheet>(rows, columns));
    return h;
}

Worksheet* HostDrawing::SheetOf(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s || fData->objects[s].type != ObjectType::kWorksheet)
        return nullptr;
    // A worksheet made without a size (CreateWorksheetObject) has no cells yet.
    return &fData->objects[s].cold().sheet.make();
}

const Worksheet* HostDrawing::SheetOfSlot(uint32_t slot) const
{
    if (!slot || slot >= fData->objects.size() || !fData->objects[slot].alive || fData->objects[slot].type != ObjectType::kWorksheet)
        return nullptr;
    static const Worksheet kEmpty;
    const Worksheet* sheet = fData->objects[slot].cold().sheet.get();
    return sheet ? sheet : &kEmpty;
}

bool HostDrawing::InsertWorksheetRows(MCObjectHandle h, int32_t beforeRow, int32_t count)
{
    Worksheet* w = SheetOf(h);
    return w && w->InsertRows(beforeRow, count);
}

bool HostDrawing::SetWorksheetCell(MCObjectHandle h, int32_t row, int32_t column, const TXString& text)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetContent(row, column, text.bytes());
}

void HostDrawing::ShowWorksheet(MCObjectHandle h, bool show)
{
    if (Worksheet* w = SheetOf(h))
        w->showRequest = show ? 1 : 0;
}

std::vector<MCObjectHandle> HostDrawing::GetWorksheets()
{
    std::vector<MCObjectHandle> out;
    for (uint32_t s = fData->objects[fData->resourceRoot].first; s; s = fData->objects[s].next)
        if (fData->objects[s].type == ObjectType::kWorksheet)
            out.push_back(HandleOf(s));
    return out;
}

bool HostDrawing::GetWorksheetSize(MCObjectHandle h, int32_t& rows, int32_t& columns)
{
    rows = columns = 0;
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    rows = w->Rows();
    columns = w->Columns();
    return true;
}

bool HostDrawing::SetWorksheetWindow(MCObjectHandle h, const WorksheetWindow& window)
{
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    w->window = window;
    w->windowSet = true;
    return true;
}

bool HostDrawing::GetWorksheetWindow(MCObjectHandle h, WorksheetWindow& window)
{
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    window = w->window;
    return true;
}

bool HostDrawing::SetWorksheetRowHeight(MCObjectHandle h, int32_t first, int32_t last, int16_t height, bool s1, bool s2)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetRowHeight(first, last, height, s1, s2);
}

int16_t HostDrawing::GetWorksheetRowHeight(MCObjectHandle h, int32_t row)
{
    Worksheet* w = SheetOf(h);
    return w ? w->RowHeight(row) : 0;
}

bool HostDrawing::SetWorksheetColumnWidth(MCObjectHandle h, int32_t first, int32_t last, int16_t width)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetColumnWidth(first, last, width);
}

int16_t HostDrawing::GetWorksheetColumnWidth(MCObjectHandle h, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->ColumnWidth(column) : 0;
}

bool HostDrawing::SetWorksheetCellProperty(MCObjectHandle h, const WorksheetCellRange& range, const WorksheetCellProperty& p)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetProperty(range, p);
}

bool HostDrawing::GetWorksheetCellProperty(MCObjectHandle h, int32_t row, int32_t column, WorksheetCellProperty& p)
{
    Worksheet* w = SheetOf(h);
    if (!w) {
        static const Worksheet kEmpty;
        kEmpty.GetProperty(row, column, p);
        return false;
    }
    return w->GetProperty(row, column, p);
}

bool HostDrawing::MergeWorksheetCells(MCObjectHandle h, const WorksheetCellRange& range)
{
    Worksheet* w = SheetOf(h);
    return w && w->Merge(range);
}

WorksheetCellRange HostDrawing::GetWorksheetMergedRange(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->MergedRange(row, column) : WorksheetCellRange{};
}

TXString HostDrawing::GetWorksheetCellFormula(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? TXString(w->Cell(row, column).content) : TXString();
}

WorksheetValue HostDrawing::GetWorksheetCellValue(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->Value(row, column) : WorksheetValue{};
}

// ---------------------------------------------------------------------------------------------------
// Delete, duplicate, reset

void HostDrawing::DeleteObject(MCObjectHandle h, bool flag)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return;
    if (fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kDelete, h, flag ? "1" : "0"});
    const int depth = fUndoDepth;
    fUndoDepth = 0;  // the entry above stands for the whole subtree
    Notify(kNotifyDelete, s);
    fUndoDepth = depth;
    const bool wasLayer = fData->objects[s].type == ObjectType::kLayer;
    Kill(s);
    if (wasLayer && !fData->activeLayer)
        fData->activeLayer = fData->objects[fData->header].first;
    fQueuedResets.erase(std::remove(fQueuedResets.begin(), fQueuedResets.end(), s), fQueuedResets.end());
}

uint32_t HostDrawing::CopyDepthFirst(
    uint32_t slot, const std::function<uint32_t(uint32_t source)>& copyOne,
    const std::function<void(uint32_t source, uint32_t copy, std::vector<PendingCopy>&)>& pushParts)
{
    auto& o = fData->objects;
    std::vector<PendingCopy> pending{{slot, 0, CopyLink::kRoot}};
    uint32_t root = 0;
    while (!pending.empty()) {
        const PendingCopy p = pending.back();
        pending.pop_back();
        const uint32_t c = copyOne(p.source);
        switch (p.link) {
        case CopyLink::kRoot: root = c; break;
        case CopyLink::kMember: AppendMember(p.into, c); break;
        case CopyLink::kAux: AttachAuxAtHead(p.into, c); break;
        case CopyLink::kPath:
            o[p.into].ref = c;
            o[c].pathOwner = p.into;
            break;
        }
        pushParts(p.source, c, pending);
    }
    return root;
}

// Members, then the auxiliary list from its tail (each attached at the head, so the order stays), then the
// path.
uint32_t HostDrawing::CopyTree(uint32_t slot)
{
    auto& o = fData->objects;
    const auto copyOne = [&](uint32_t source) {
        const uint32_t c = NewObject(o[source].type);
        {
            // Straight into the new slot: no whole object is built and moved per copy.
            Object& copy = o[c];
            static_cast<ObjectHot&>(copy) = o[source];
            if (o[source].coldPtr)
                copy.coldPtr = std::make_unique<ObjectCold>(*o[source].coldPtr);
            copy.parent = copy.owner = copy.prev = copy.next = copy.first = copy.last = copy.firstAux = 0;
            copy.pathOwner = 0;
            copy.name.clear();
            copy.selected = false;
        }
        if (IsIndexedResource(o[c].type))
            GiveResourceIndex(c);
        return c;
    };
    const auto pushParts = [&](uint32_t source, uint32_t c, std::vector<PendingCopy>& pending) {
        // Pushed in reverse of the order they run.
        if (o[c].type == ObjectType::kPluginObject && o[source].ref && o[o[source].ref].alive)
            pending.push_back({o[source].ref, c, CopyLink::kPath});
        for (uint32_t x = o[source].firstAux; x; x = o[x].next)
            pending.push_back({x, c, CopyLink::kAux});
        for (uint32_t m = o[source].last; m; m = o[m].prev)
            pending.push_back({m, c, CopyLink::kMember});
    };
    return CopyDepthFirst(slot, copyOne, pushParts);
}

MCObjectHandle HostDrawing::DuplicateObject(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return nullptr;
    const uint32_t c = CopyTree(s);
    auto& o = fData->objects;
    if (o[s].parent) {
        const uint32_t parent = o[s].parent, after = o[s].next;
        InsertMemberBefore(parent, c, after);
    } else if (o[s].owner) {
        Object& x = o[c];
        x.owner = o[s].owner;
        x.prev = s;
        x.next = o[s].next;
        if (x.next) o[x.next].prev = c;
        o[s].next = c;
    }
    // Kinds that live by their name get a free one: the original's name with the first free "-n".
    const int16_t t = o[c].type;
    if (!o[s].name.empty() && (t == ObjectType::kLayer || t == ObjectType::kSymbolDefinition ||
                               t == ObjectType::kSymbolFolder || t == ObjectType::kRecordFormat ||
                               t == ObjectType::kTexture || t == ObjectType::kHatch ||
                               t == ObjectType::kResourceContainer || t == ObjectType::kWorksheet)) {
        const size_t max = (t == ObjectType::kSymbolDefinition || t == ObjectType::kSymbolFolder) ? kSymbolNameMax : kNameMax;
        for (int n = 2;; ++n) {
            const std::string suffix = "-" + std::to_string(n);
            const std::string name = o[s].name.substr(0, max - suffix.size()) + suffix;
            if (NameIsFree(FoldName(name), 0)) {
                o[c].name = name;
                fData->names[FoldName(name)] = c;
                break;
            }
        }
    }
    Notify(kNotifyDuplicate, s, c);
    return HandleOf(c);
}

int16_t HostDrawing::ResetObject(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return 0;
    if (fData->objects[s].type == ObjectType::kPluginObject)
        RunReset(s);
    else if (Worksheet* w = SheetOf(h))
        w->Recalculate();
    Notify(kNotifyChange, s);
    return 0;
}

void HostDrawing::RunReset(uint32_t slot)
{
    if (std::find(fRegenerating.begin(), fRegenerating.end(), slot) != fRegenerating.end()) {
        if (std::find(fQueuedResets.begin(), fQueuedResets.end(), slot) == fQueuedResets.end())
            fQueuedResets.push_back(slot);
        return;
    }
    // A regeneration that keeps asking for itself is run a bounded number of times.
    for (int round = 0; round < 16; ++round) {
        if (!fData->objects[slot].alive)
            return;
        const std::string name = PluginNameOf(slot);
        auto it = fPluginTypes.find(name);
        if (it != fPluginTypes.end() && it->second.regenerate) {
            while (fData->objects[slot].first)
                Kill(fData->objects[slot].first);
            const uint32_t serial = fData->serial;
            fRegenerating.push_back(slot);
            struct Pop {
                HostDrawing& d;
                uint32_t serial;
                ~Pop() { if (d.fData->serial == serial && !d.fRegenerating.empty()) d.fRegenerating.pop_back(); }
            } pop{*this, serial};
            it->second.regenerate(HandleOf(slot));
        }
        auto q = std::find(fQueuedResets.begin(), fQueuedResets.end(), slot);
        if (q == fQueuedResets.end())
            return;
        fQueuedResets.erase(q);
    }
}

// ---------------------------------------------------------------------------------------------------
// Selection, bounds, matrices

bool HostDrawing::IsSelected(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->selected;
}

void HostDrawing::SetSelected(MCObjectHandle h, bool on)
{
    if (Object* x = Get(h))
        x->selected = on;
}

TransformMatrix HostDrawing::ToWorld(uint32_t slot) const
{
    const auto& o = fData->objects;
    TransformMatrix m;
    uint32_t first = o[slot].parent;
    // A plug-in object's path lies in the object's own frame.
    if (!first) {
        if (const uint32_t owner = PathOwnerOf(*fData, slot)) {
            if (!o[owner].matrix.IsIdentity())
                m = o[owner].matrix;
            first = o[owner].parent;
        }
    }
    for (uint32_t p = first; p; p = o[p].parent) {
        if (o[p].type == ObjectType::kLayer || p <= fData->resourceRoot)
            break;
        if (!o[p].matrix.IsIdentity())
            m = m.Then(o[p].matrix);
    }
    return m;
}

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
        size_t cube;   // measured into
        size_t own;    // the first cube of an extrude's or a solid's members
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
        const Task t = tasks.back();
        tasks.pop_back();
        const Object& x = o[t.slot];
        if (t.kind == kLeaveDefinition) {
            measuring.pop_back();
            continue;
        }
        if (t.kind == kFinishExtrude) {
            WorldCube profile = cubes[t.own];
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
            const bool aligned = first && second && IsAxisAligned(o[first].matrix) && IsAxisAligned(o[second].matrix);
            WorldCube hole;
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
        const TransformMatrix m = x.matrix.IsIdentity() ? t.m : x.matrix.Then(t.m);
        switch (x.type) {
        case ObjectType::kLine:
            UnitePoint(cubes[t.cube], m, x.a[0], x.a[1], 0);
            UnitePoint(cubes[t.cube], m, x.a[2], x.a[3], 0);
            break;
        case ObjectType::kRectangle:
        case ObjectType::kOval:
        case ObjectType::kRoundRect:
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
            const double s0 = std::min(x.start, x.start + x.sweep), s1 = std::max(x.start, x.start + x.sweep);
            at(s0);
            at(s1);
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
            const double nx = l > 0 ? -dy / l * x.start / 2 : 0, ny = l > 0 ? dx / l * x.start / 2 : 0;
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
            cubes.resize(own + 2);
            tasks.push_back({kFinishSolid, t.slot, t.cube, own, m});
            const uint32_t first = x.first, second = first ? o[first].next : 0;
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
                    break;
                }
            }
            measureMembers(t.slot, t.cube, m);
            // A plug-in object's path, drawn in the object's frame, is part of its extent.
            if (x.type == ObjectType::kPluginObject && x.ref && o[x.ref].alive && PathOwnerOf(*fData, x.ref) == t.slot)
                tasks.push_back({kMeasure, x.ref, t.cube, 0, m});
            break;
        }
    }
    return cubes[0];
}

bool HostDrawing::BandHole(uint32_t slot, const TransformMatrix& m, WorldCube& hole) const
{
    const auto& o = fData->objects;
    hole = WorldCube();
    if (!IsSweepObject(*fData, slot) || !o[slot].ref || !o[o[slot].ref].alive)
        return false;
    const Object& path = o[o[slot].ref];
    if (!path.closed || path.verts.size() < 3)
        return false;
    constexpr double kAcross = 1e12;
    WorldCube inside;
    for (const Vertex& v : path.verts) {
        const WorldPt3 p = path.matrix.TransformPoint(WorldPt3(v.x, v.y, 0));
        inside.Unite(WorldPt3(p.x, p.y, -kAcross));
        inside.Unite(WorldPt3(p.x, p.y, kAcross));
    }
    UniteBoxCorners(hole, o[slot].matrix.Then(m), inside);
    return !hole.IsEmpty();
}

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
    out = WorldRect(c.maxY, c.minX, c.minY, c.maxX);
    return true;
}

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

bool HostDrawing::GetMatrix(MCObjectHandle h, TransformMatrix& m)
{
    const Object* x = Get(h);
    if (!x)
        return false;
    m = x->matrix;
    return true;
}

bool HostDrawing::SetMatrix(MCObjectHandle h, const TransformMatrix& m)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return false;
    fData->objects[s].matrix = m;
    Notify(kNotifyChange, s);
    return true;
}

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
            x.matrix = x.matrix.Then(t);
            continue;
        }
        // A text keeps a turn as its matrix, so it shows turned and not only moved.
        if (x.type == ObjectType::kText && !std::equal(t.v.begin(), t.v.begin() + 9, TransformMatrix().v.begin())) {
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
            for (uint32_t m = x.first; m; m = fData->objects[m].next)
                todo.push_back(m);
            continue;
        }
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
    const TransformMatrix t = TransformMatrix::Translation(-c.x, -c.y, 0)
                                  .Then(TransformMatrix::RotationZ(angle))
                                  .Then(TransformMatrix::Translation(c.x, c.y, 0));
    MoveGeometry(s, t);
    Notify(kNotifyChange, s);
    return h;
}

// ---------------------------------------------------------------------------------------------------
// Vertices

Object* HostDrawing::VertexObject(MCObjectHandle h, bool)
{
    Object* x = Get(h);
    return x && HasVertices(x->type) ? x : nullptr;
}

int16_t HostDrawing::GetVertexCount(MCObjectHandle h)
{
    const Object* x = VertexObject(h, false);
    return x ? int16_t(std::min<size_t>(x->verts.size(), 32767)) : 0;
}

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
    v.x = pt.x; v.y = pt.y;
    if (x->type != ObjectType::kPolygon3D) {
        v.type = type;
        v.radius = radius;
    }
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

bool HostDrawing::AddVertex(MCObjectHandle h, const WorldPt& pt, int16_t type, double radius, bool recalc)
{
    return InsertVertex(h, int16_t(GetVertexCount(h) + 1), pt, type, radius, recalc);
}

bool HostDrawing::InsertVertex(MCObjectHandle h, int16_t i, const WorldPt& pt, int16_t type, double radius, bool)
{
    Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size() + 1 || x->verts.size() >= 32767)
        return false;
    Vertex v;
    v.x = pt.x; v.y = pt.y;
    if (x->type != ObjectType::kPolygon3D) {
        v.type = type;
        v.radius = radius;
    }
    x->verts.insert(x->verts.begin() + (i - 1), v);
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

bool HostDrawing::DeleteVertex(MCObjectHandle h, int16_t i)
{
    Object* x = VertexObject(h, false);
    if (!x || i < 1 || size_t(i) > x->verts.size())
        return false;
    x->verts.erase(x->verts.begin() + (i - 1));
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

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
        if (i == 0 || i == n - 1) {
            const WorldPt m = i == 0 ? normal(p[0], p[1]) : normal(p[n - 2], p[n - 1]);
            shift = WorldPt(m.x * distance, m.y * distance);
        } else {
            const WorldPt n1 = normal(p[i - 1], p[i]), n2 = normal(p[i], p[i + 1]);
            const double dot = n1.x * n2.x + n1.y * n2.y;
            if (1 + dot < 1e-12)
                return nullptr;  // the path turns back on itself
            const double k = distance / (1 + dot);
            shift = WorldPt((n1.x + n2.x) * k, (n1.y + n2.y) * k);
        }
        out.push_back(WorldPt(p[i].x + shift.x, p[i].y + shift.y));
    }
    const uint32_t src = SlotOf(h);
    const uint32_t s = NewObject(fData->objects[src].type);
    auto& o = fData->objects;
    o[s].classIndex = o[src].classIndex;
    o[s].closed = false;
    for (const WorldPt& q : out)
        o[s].verts.push_back(Vertex{q.x, q.y, 0, VertexType::kCorner, 0});
    if (o[src].parent)
        InsertMemberBefore(o[src].parent, s, o[src].next);
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::OffsetPolygon(MCObjectHandle h, double distance)
{
    const Object* x = VertexObject(h, false);
    if (!x || x->type == ObjectType::kPolygon3D)
        return nullptr;
    std::vector<WorldPt> p;
    for (const Vertex& v : x->verts) {
        WorldPt q(v.x, v.y);
        if (p.empty() || !(std::fabs(p.back().x - q.x) < 1e-9 && std::fabs(p.back().y - q.y) < 1e-9))
            p.push_back(q);
    }
    // An open polyline whose ends meet is an outline all the same: it is offset as one, as before.
    const bool endsMeet = p.size() > 2 && std::fabs(p.front().x - p.back().x) < 1e-9 &&
                          std::fabs(p.front().y - p.back().y) < 1e-9;
    if (x->type == ObjectType::kPolyline && !x->closed && !endsMeet)
        return OffsetOpenPath(h, p, distance);
    while (p.size() > 1 && std::fabs(p.front().x - p.back().x) < 1e-9 && std::fabs(p.front().y - p.back().y) < 1e-9)
        p.pop_back();
    const size_t n = p.size();
    if (n < 3)
        return nullptr;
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
        const WorldPt n1 = normal(a, b), n2 = normal(b, c);
        const double dot = n1.x * n2.x + n1.y * n2.y;
        const double k = distance / (1 + dot);
        if (1 + dot < 1e-12)
            return nullptr;  // the outline turns back on itself
        out.push_back(WorldPt(b.x + (n1.x + n2.x) * k, b.y + (n1.y + n2.y) * k));
    }
    const uint32_t src = SlotOf(h);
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

double TextBlockHeight(const Object& text)
{
    const auto size = text.cold().vars.find(TextVariable::kCharacterSize);
    const double charSize = size == text.cold().vars.end() ? 0 : size->second.realValue;
    return std::isfinite(charSize) && charSize > 0 ? charSize : 0;
}

double TextBlockWidth(const Object& text) { return 0.6 * TextBlockHeight(text) * double(text.cold().text.size()); }

bool HostDrawing::GetDrawingRect(WorldRect& out)
{
    out = WorldRect();
    const MCObjectHandle layer = ActiveLayer();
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
    if (!x || x->type != ObjectType::kSymbol || !x->ref || !fData->objects[x->ref].alive)
        return nullptr;
    return HandleOf(x->ref);
}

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

MCObjectHandle HostDrawing::ConvertToPolygon(MCObjectHandle h)
{
    std::vector<WorldPt> points;
    const int16_t type = GetObjectType(h);
    if (type == ObjectType::kRectangle) {
        WorldPt tl, tr, bl, br;
        if (!GetCorners(h, tl, tr, bl, br))
            return nullptr;
        points = {tl, tr, br, bl};
    } else if (type == ObjectType::kPolyline || type == ObjectType::kPolygon) {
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

int32_t HostDrawing::GetClassIndex(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? x->classIndex : 0;
}

void HostDrawing::SetClassIndex(MCObjectHandle h, int32_t index)
{
    Object* x = Get(h);
    if (!x || index < 0 || size_t(index) >= fData->classes.size() || fData->classes[index].empty())
        return;
    x->classIndex = index;
    Notify(kNotifyChange, SlotOf(h));
}

// The headless host's palette: 0 white, 255 black, 1 to 215 a colour cube of six levels a channel,
// 216 to 254 greys from light to dark.
namespace {

// The host's 256 colours: white, a 6 x 6 x 6 cube, greys, black.
const std::array<RGBColor, 256>& Palette()
{
    static const std::array<RGBColor, 256> palette = [] {
        auto channel = [](int level, int levels) { return static_cast<uint16_t>(level * 65535 / (levels - 1)); };
        std::array<RGBColor, 256> p{};
        p[0] = {65535, 65535, 65535};
        p[255] = {0, 0, 0};
        for (int k = 0; k < 215; ++k)
            p[size_t(k + 1)] = {channel(k / 36, 6), channel(k / 6 % 6, 6), channel(k % 6, 6)};
        for (int index = 216; index < 255; ++index) {
            const uint16_t grey = channel(254 - index + 1, 41);
            p[size_t(index)] = {grey, grey, grey};
        }
        return p;
    }();
    return palette;
}

}  // namespace

bool HostDrawing::ColorIndexToRGB(int16_t index, RGBColor& color)
{
    if (index < 0 || index > 255)
        return false;
    color = Palette()[size_t(index)];
    return true;
}

bool HostDrawing::GetColors(MCObjectHandle h, ObjectColors& c)
{
    const Object* x = Get(h);
    if (!x)
        return false;
    c = x->colors;
    return true;
}

bool HostDrawing::GetDefaultColors(ObjectColors& c)
{
    c = fDefaultColors;
    return true;
}

void HostDrawing::SetColors(MCObjectHandle h, const ObjectColors& c)
{
    if (Object* x = Get(h)) {
        x->colors = c;
        Notify(kNotifyChange, SlotOf(h));
    }
}

int16_t HostDrawing::RGBToColorIndex(const RGBColor& c)
{
    // The first exact entry ends the search: the nearest is the first of least distance.
    const std::array<RGBColor, 256>& palette = Palette();
    int16_t best = 0;
    double bestDistance = -1;
    for (int16_t i = 0; i <= 255 && bestDistance != 0; ++i) {
        const RGBColor& p = palette[size_t(i)];
        const double dr = double(p.red) - c.red, dg = double(p.green) - c.green, db = double(p.blue) - c.blue;
        const double d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

bool SetPenVariable(HostDrawing& drawing, MCObjectHandle h, int16_t selector, int16_t value)
{
    ObjectVariable v;
    if (value) {
        v.kind = ObjectVariable::kLong;
        v.longValue = value;
    }
    return drawing.SetObjectVariable(h, selector, v);
}

}  // namespace

bool HostDrawing::SetLineWeight(MCObjectHandle h, int16_t weight) { return SetPenVariable(*this, h, PenVariable::kLineWeight, weight); }
bool HostDrawing::SetLineStyle(MCObjectHandle h, int16_t style) { return SetPenVariable(*this, h, PenVariable::kLineStyle, style); }
int16_t HostDrawing::GetLineWeight(MCObjectHandle h) { return int16_t(GetObjectVariable(h, PenVariable::kLineWeight).longValue); }
int16_t HostDrawing::GetLineStyle(MCObjectHandle h) { return int16_t(GetObjectVariable(h, PenVariable::kLineStyle).longValue); }

int16_t HostDrawing::GetFillPattern(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? x->fill : 0;
}

int16_t HostDrawing::SetFillPattern(MCObjectHandle h, int16_t fill)
{
    Object* x = Get(h);
    if (!x)
        return 1;
    x->fill = fill;
    Notify(kNotifyChange, SlotOf(h));
    return 0;
}

bool HostDrawing::GetAttributeByClass(MCObjectHandle h, int16_t attribute)
{
    const Object* x = Get(h);
    return x && attribute >= 0 && attribute < ClassAttribute::kCount && (x->byClass >> attribute) & 1;
}

void HostDrawing::SetAttributeByClass(MCObjectHandle h, int16_t attribute, bool on)
{
    Object* x = Get(h);
    if (!x || attribute < 0 || attribute >= ClassAttribute::kCount)
        return;
    x->byClass = on ? uint8_t(x->byClass | (1 << attribute)) : uint8_t(x->byClass & ~(1 << attribute));
    Notify(kNotifyChange, SlotOf(h));
}

int32_t HostDrawing::GetTextureRef(MCObjectHandle h, int16_t part)
{
    const Object* x = Get(h);
    if (!x)
        return 0;
    auto it = x->cold().textures.find(part);
    if (it == x->cold().textures.end())
        return 0;
    // A texture that was deleted since reads as none.
    const int32_t t = it->second;
    return t == kTextureByClass || GetTextureObject(t) ? t : 0;
}

void HostDrawing::SetTextureRef(MCObjectHandle h, int16_t part, int32_t index)
{
    Object* x = Get(h);
    if (!x || (index < 0 && index != kTextureByClass))
        return;
    if (index == 0)
        x->cold().textures.erase(part);
    else
        x->cold().textures[part] = index;
    Notify(kNotifyChange, SlotOf(h));
}

namespace {

// The kind a worksheet's own variable holds; kEmpty for any other selector.
ObjectVariable::Kind WorksheetVariableKind(int16_t selector)
{
    using namespace WorksheetVariable;
    if (selector == kHeaderText || selector == kFooterText)
        return ObjectVariable::kText;
    if (selector >= kOption82 && selector <= kOption85)
        return ObjectVariable::kBool;
    if (selector >= kValue88 && selector <= kValue91)
        return ObjectVariable::kReal;
    return ObjectVariable::kEmpty;
}

}  // namespace

ObjectVariable HostDrawing::GetObjectVariable(MCObjectHandle h, int16_t selector)
{
    const Object* x = Get(h);
    if (!x)
        return {};
    auto it = x->cold().vars.find(selector);
    if (it != x->cold().vars.end())
        return it->second;
    ObjectVariable none;
    // A worksheet's own variables answer their kind's empty value until set.
    if (x->type == ObjectType::kWorksheet)
        none.kind = WorksheetVariableKind(selector);
    // Every layer has a scale: 1 until set.
    if (x->type == ObjectType::kLayer && selector == LayerVariable::kScale) {
        none.kind = ObjectVariable::kReal;
        none.realValue = 1;
    }
    return none;
}

bool HostDrawing::SetObjectVariable(MCObjectHandle h, int16_t selector, const ObjectVariable& given)
{
    Object* x = Get(h);
    if (!x)
        return false;
    ObjectVariable v = given;
    if (x->type == ObjectType::kWorksheet) {
        const ObjectVariable::Kind kind = WorksheetVariableKind(selector);
        if (kind != ObjectVariable::kEmpty && v.kind != kind)
            return false;
        // Header and footer are the host's short texts.
        if (kind == ObjectVariable::kText && v.text.GetLength() > WorksheetVariable::kMaxText)
            v.text = TXString(v.text.view().substr(0, size_t(WorksheetVariable::kMaxText)));
    }
    if (v.kind == ObjectVariable::kEmpty)
        x->cold().vars.erase(selector);
    else
        x->cold().vars[selector] = v;
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// The flags are kept as an object variable, so the file and the dump carry them as they are.
bool HostDrawing::SetObjectFlag(MCObjectHandle h, int16_t flag, bool on)
{
    if (!Get(h) || flag < 0 || flag > 30)
        return false;
    const ObjectVariable current = GetObjectVariable(h, ObjectStateVariable::kObjectFlags);
    int32_t bits = current.kind == ObjectVariable::kLong ? current.longValue : 0;
    bits = on ? (bits | (1 << flag)) : (bits & ~(1 << flag));
    ObjectVariable v;
    if (bits != 0) {
        v.kind = ObjectVariable::kLong;
        v.longValue = bits;
    }
    return SetObjectVariable(h, ObjectStateVariable::kObjectFlags, v);
}

bool HostDrawing::GetObjectFlag(MCObjectHandle h, int16_t flag)
{
    if (flag < 0 || flag > 30)
        return false;
    const ObjectVariable v = GetObjectVariable(h, ObjectStateVariable::kObjectFlags);
    return v.kind == ObjectVariable::kLong && (v.longValue & (1 << flag)) != 0;
}

MCObjectHandle HostDrawing::GetTextureMappingObject(MCObjectHandle h, int16_t part)
{
    // The headless drawing keeps the mapping variables on the textured object itself.
    return GetTextureRef(h, part) > 0 ? h : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Auxiliary lists and data objects

MCObjectHandle HostDrawing::DocumentHeader() { return HandleOf(fData->header); }

MCObjectHandle HostDrawing::FirstAuxObject(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->firstAux) : nullptr;
}

bool HostDrawing::AttachAux(MCObjectHandle h, MCObjectHandle owner)
{
    const uint32_t s = SlotOf(h), w = SlotOf(owner);
    if (!s || !w || s == w || s <= fData->resourceRoot || IsAncestor(s, w) || PathOwnerOf(*fData, s))
        return false;
    if (!MayBeAuxiliary(fData->objects[s].type))
        return false;
    Unlink(s);
    AttachAuxAtHead(w, s);
    Notify(kNotifyChange, w);
    return true;
}

bool HostDrawing::DetachAux(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s || !fData->objects[s].owner)
        return false;
    const uint32_t w = fData->objects[s].owner;
    Unlink(s);
    Notify(kNotifyChange, w);
    return true;
}

MCObjectHandle HostDrawing::AuxOwner(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->owner) : nullptr;
}

MCObjectHandle HostDrawing::CreateDataObject(uint32_t tag, size_t size)
{
    if (size < kDataObjectPrefixSize || size > kMaxDataObjectSize)
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kDataObject);
    Object& x = fData->objects[s];
    x.tag = tag;
    x.bytes.assign(size, 0);
    // The host's prefix: tag and size, big-endian; nothing reads it back.
    for (int i = 0; i < 4; ++i) {
        x.bytes[i] = uint8_t(tag >> (24 - 8 * i));
        x.bytes[4 + i] = uint8_t(uint32_t(size) >> (24 - 8 * i));
    }
    return HandleOf(s);
}

MCObjectHandle HostDrawing::NewDataObject(MCObjectHandle owner, uint32_t tag, size_t size)
{
    const uint32_t w = SlotOf(owner);
    if (!w)
        return nullptr;
    MCObjectHandle h = CreateDataObject(tag, size);
    if (h) {
        AttachAuxAtHead(w, SlotOf(h));
        Notify(kNotifyChange, w);
    }
    return h;
}

MCObjectHandle HostDrawing::FindDataObject(MCObjectHandle owner, uint32_t tag)
{
    const Object* x = Get(owner);
    return x ? FindDataObjectFrom(HandleOf(x->firstAux), tag) : nullptr;
}

MCObjectHandle HostDrawing::FindDataObjectFrom(MCObjectHandle start, uint32_t tag)
{
    const auto& o = fData->objects;
    for (uint32_t s = SlotOf(start); s; s = o[s].next)
        if (o[s].type == ObjectType::kDataObject && o[s].tag == tag)
            return HandleOf(s);
    return nullptr;
}

uint32_t HostDrawing::GetDataObjectTag(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->tag : 0;
}

size_t HostDrawing::GetDataObjectSize(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->bytes.size() : 0;
}

uint8_t* HostDrawing::GetDataObjectBytes(MCObjectHandle h)
{
    Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->bytes.data() : nullptr;
}

bool HostDrawing::ResizeDataObject(MCObjectHandle h, size_t size)
{
    Object* x = Get(h);
    if (!x || x->type != ObjectType::kDataObject || size < kDataObjectPrefixSize || size > kMaxDataObjectSize)
        return false;
    x->bytes.resize(size, 0);
    for (int i = 0; i < 4; ++i)
        x->bytes[4 + i] = uint8_t(uint32_t(size) >> (24 - 8 * i));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Record formats and records

Object* HostDrawing::RecordFormatOf(uint32_t slot)
{
    Object& x = fData->objects[slot];
    if (x.type == ObjectType::kRecordFormat)
        return &x;
    if (x.type == ObjectType::kRecord && x.ref && fData->objects[x.ref].alive)
        return &fData->objects[x.ref];
    return nullptr;
}

MCObjectHandle HostDrawing::CreateRecordFormat(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kRecordFormat);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::GetRecordFormat(const TXString& name)
{
    MCObjectHandle h = GetNamedObject(name);
    return GetObjectType(h) == ObjectType::kRecordFormat ? h : nullptr;
}

bool HostDrawing::AddRecordField(MCObjectHandle format, const TXString& name, int16_t type, const TXString& def)
{
    Object* f = Get(format);
    if (!f || f->type != ObjectType::kRecordFormat || name.IsEmpty() || f->cold().fields.size() >= 32767)
        return false;
    const std::string cut = name.bytes().substr(0, kRecordNameMax);
    for (const FieldDef& d : f->cold().fields)
        if (FoldName(d.name) == FoldName(cut))
            return false;
    f->cold().fields.push_back(FieldDef{cut, type, def.bytes(), {}, {}});
    // Records of the format already in the drawing gain the field with its default.
    const uint32_t fs = SlotOf(format);
    for (Object& r : fData->objects)
        if (r.alive && r.type == ObjectType::kRecord && r.ref == fs)
            r.cold().values.push_back(def.bytes());
    return true;
}

int16_t HostDrawing::GetRecordFieldCount(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f ? int16_t(f->cold().fields.size()) : 0;
}

TXString HostDrawing::GetRecordFieldName(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? TXString(f->cold().fields[i - 1].name) : TXString();
}

int16_t HostDrawing::GetRecordFieldType(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? f->cold().fields[i - 1].type : 0;
}

TXString HostDrawing::GetRecordFieldDefault(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? TXString(f->cold().fields[i - 1].defaultValue) : TXString();
}

bool HostDrawing::SetRecordFieldDefault(MCObjectHandle h, int16_t i, const TXString& value)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    f->cold().fields[i - 1].defaultValue = value.bytes();
    return true;
}

int16_t HostDrawing::FindRecordField(MCObjectHandle h, const TXString& name)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (!f)
        return 0;
    // Compared in place: every parameter a handler reads by name comes through here.
    const TXString key(name.view().substr(0, kRecordNameMax));
    for (size_t i = 0; i < f->cold().fields.size(); ++i)
        if (key.EqualNoCase(f->cold().fields[i].name))
            return int16_t(i + 1);
    return 0;
}

bool HostDrawing::SetRecordFieldChoices(MCObjectHandle h, int16_t i, const TXStringArray& choices)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    auto& c = f->cold().fields[i - 1].choices;
    c.clear();
    for (const TXString& t : choices)
        c.push_back(t.bytes());
    return true;
}

TXStringArray HostDrawing::GetRecordFieldChoices(MCObjectHandle h, int16_t i)
{
    TXStringArray out;
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (f && i >= 1 && size_t(i) <= f->cold().fields.size())
        for (const std::string& t : f->cold().fields[i - 1].choices)
            out.Append(TXString(t));
    return out;
}

bool HostDrawing::IsParametricFormat(MCObjectHandle h)
{
    const Object* f = Get(h);
    return f && f->type == ObjectType::kRecordFormat && f->cold().parametric;
}

void HostDrawing::SetParametricFormat(MCObjectHandle h, bool on)
{
    Object* f = Get(h);
    if (f && f->type == ObjectType::kRecordFormat)
        f->cold().parametric = on;
}

MCObjectHandle HostDrawing::GetRecordOf(MCObjectHandle owner, MCObjectHandle format)
{
    const Object* w = Get(owner);
    const uint32_t f = SlotOf(format);
    if (!w || !f)
        return nullptr;
    const auto& o = fData->objects;
    for (uint32_t s = w->firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref == f)
            return HandleOf(s);
    return nullptr;
}

MCObjectHandle HostDrawing::AttachRecord(MCObjectHandle owner, MCObjectHandle format)
{
    const uint32_t w = SlotOf(owner), f = SlotOf(format);
    if (!w || !f || fData->objects[f].type != ObjectType::kRecordFormat)
        return nullptr;
    if (MCObjectHandle existing = GetRecordOf(owner, format))
        return existing;
    const uint32_t s = NewObject(ObjectType::kRecord);
    auto& o = fData->objects;
    o[s].ref = f;
    for (const FieldDef& d : o[f].cold().fields)
        o[s].cold().values.push_back(d.defaultValue);
    AttachAuxAtHead(w, s);
    Notify(kNotifyChange, w);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::GetRecordFormatOf(MCObjectHandle h)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || !r->ref || !fData->objects[r->ref].alive)
        return nullptr;
    return HandleOf(r->ref);
}

TXString HostDrawing::GetRecordField(MCObjectHandle h, int16_t i)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return {};
    return TXString(r->cold().values[i - 1]);
}

bool HostDrawing::SetRecordField(MCObjectHandle h, int16_t i, const TXString& value)
{
    Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    r->cold().values[i - 1] = value.bytes();
    if (r->owner)
        Notify(kNotifyChange, r->owner);
    return true;
}

bool HostDrawing::GetRecordFieldReal(MCObjectHandle h, int16_t i, double& v)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    return TXString(r->cold().values[i - 1]).ToDouble(v);
}

bool HostDrawing::GetRecordFieldLong(MCObjectHandle h, int16_t i, int32_t& v)
{
    double d = 0;
    if (!GetRecordFieldReal(h, i, d))
        return false;
    v = int32_t(std::lround(d));
    return true;
}

bool HostDrawing::GetRecordFieldBool(MCObjectHandle h, int16_t i, bool& v)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    const TXString t(r->cold().values[i - 1]);
    if (t == "True" || t == "1" || t == "Yes") { v = true; return true; }
    if (t == "False" || t == "0" || t == "No" || t.IsEmpty()) { v = false; return true; }
    return false;
}

bool HostDrawing::SetRecordFieldReal(MCObjectHandle h, int16_t i, double v) { return SetRecordField(h, i, TXString::FromDouble(v)); }
bool HostDrawing::SetRecordFieldLong(MCObjectHandle h, int16_t i, int32_t v) { return SetRecordField(h, i, TXString::FromInt(v)); }
bool HostDrawing::SetRecordFieldBool(MCObjectHandle h, int16_t i, bool v) { return SetRecordField(h, i, v ? "True" : "False"); }

MCObjectHandle HostDrawing::GetParametricRecord(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x)
        return nullptr;
    const auto& o = fData->objects;
    for (uint32_t s = x->firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return HandleOf(s);
    return nullptr;
}

bool HostDrawing::SetRecordFieldChoiceTexts(MCObjectHandle h, int16_t i, const TXStringArray& texts)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    auto& c = f->cold().fields[i - 1].choiceTexts;
    c.clear();
    for (const TXString& t : texts)
        c.push_back(t.bytes());
    return true;
}

TXStringArray HostDrawing::GetRecordFieldChoiceTexts(MCObjectHandle h, int16_t i)
{
    TXStringArray out;
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (!f || i < 1 || size_t(i) > f->cold().fields.size())
        return out;
    const FieldDef& d = f->cold().fields[i - 1];
    for (size_t k = 0; k < d.choices.size(); ++k)
        out.Append(TXString(k < d.choiceTexts.size() ? d.choiceTexts[k] : d.choices[k]));
    return out;
}

std::string HostDrawing::PluginNameOf(uint32_t slot) const
{
    const auto& o = fData->objects;
    if (!slot || o[slot].type != ObjectType::kPluginObject)
        return {};
    for (uint32_t s = o[slot].firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return o[o[s].ref].name;
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Classes and layers

int32_t HostDrawing::GetClassCount() { return int32_t(fData->classes.size()); }

TXString HostDrawing::GetClassName(int32_t i)
{
    return i >= 0 && size_t(i) < fData->classes.size() ? TXString(fData->classes[i]) : TXString();
}

namespace {

// Indexes the classes not indexed yet, the first of a name winning.
void IndexClasses(DrawingData& d)
{
    if (d.classesIndexed > d.classes.size()) {
        d.classIndex.clear();
        d.classesIndexed = 0;
    }
    for (; d.classesIndexed < d.classes.size(); ++d.classesIndexed)
        if (!d.classes[d.classesIndexed].empty())
            d.classIndex.emplace(FoldName(d.classes[d.classesIndexed]), int32_t(d.classesIndexed));
}

// After a class lost its name: the next class of that name, if any, is found in its place.
void UnindexClass(DrawingData& d, const std::string& name)
{
    const std::string folded = FoldName(name);
    d.classIndex.erase(folded);
    for (size_t i = 0; i < d.classesIndexed; ++i)
        if (!d.classes[i].empty() && FoldName(d.classes[i]) == folded) {
            d.classIndex.emplace(folded, int32_t(i));
            break;
        }
}

}  // namespace

int32_t HostDrawing::FindClass(const TXString& name)
{
    if (name.IsEmpty())
        return -1;
    IndexClasses(*fData);
    const auto it = fData->classIndex.find(FoldName(name.view()));
    if (it == fData->classIndex.end())
        return -1;
    return it->second;
}

int32_t HostDrawing::CreateClass(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax)
        return -1;
    const int32_t found = FindClass(name);
    if (found >= 0)
        return found;
    fData->classes.push_back(name.bytes());
    IndexClasses(*fData);
    return int32_t(fData->classes.size() - 1);
}

bool HostDrawing::DeleteClass(int32_t i)
{
    if (i <= 0 || size_t(i) >= fData->classes.size() || fData->classes[i].empty())
        return false;
    IndexClasses(*fData);
    const std::string name = fData->classes[i];
    fData->classes[i].clear();
    UnindexClass(*fData, name);
    fData->classSettings.erase(i);
    if (const auto def = fData->classDefinitions.find(i); def != fData->classDefinitions.end()) {
        fData->objects[def->second].alive = false;
        fData->classDefinitions.erase(def);
    }
    for (Object& x : fData->objects)
        if (x.alive && x.classIndex == i)
            x.classIndex = 0;
    if (fData->activeClass == i)
        fData->activeClass = 0;
    return true;
}

bool HostDrawing::SetClassName(int32_t i, const TXString& name)
{
    if (!IsClassIndex(i) || name.IsEmpty() || name.GetLength() > kNameMax)
        return false;
    const int32_t other = FindClass(name);
    if (other >= 0 && other != i)
        return false;
    const std::string previous = fData->classes[size_t(i)];
    fData->classes[size_t(i)] = name.bytes();
    UnindexClass(*fData, previous);
    UnindexClass(*fData, name.bytes());
    return true;
}

int32_t HostDrawing::GetDimensionClass()
{
    if (IsClassIndex(fData->dimensionClass))
        return fData->dimensionClass;
    int32_t found = FindClass("Dimension");
    if (found < 0)
        found = FindClass("Bema\xDFung");
    fData->dimensionClass = found >= 0 ? found : CreateClass("Dimension");
    return fData->dimensionClass;
}

MCObjectHandle HostDrawing::GetClassDefinition(int32_t i)
{
    if (!IsClassIndex(i))
        return nullptr;
    if (const auto def = fData->classDefinitions.find(i); def != fData->classDefinitions.end())
        return HandleOf(def->second);
    const uint32_t s = NewObject(ObjectType::kClassDefinition);
    // The host's defaults of the two variables the class creation looks at.
    ObjectVariable on;
    on.kind = ObjectVariable::kLong;
    on.longValue = 1;
    fData->objects[s].cold().vars[ClassDefinitionVariable::kKeptOnCreation] = on;
    fData->objects[s].cold().vars[ClassDefinitionVariable::kClearedOnCreation] = on;
    fData->classDefinitions[i] = s;
    return HandleOf(s);
}

int32_t HostDrawing::GetActiveClass() { return fData->activeClass; }

void HostDrawing::SetActiveClass(int32_t i)
{
    if (i >= 0 && size_t(i) < fData->classes.size() && !fData->classes[i].empty())
        fData->activeClass = i;
}

int32_t HostDrawing::GetFirstClassIndex() { return 0; }
int32_t HostDrawing::GetLastClassIndex() { return int32_t(fData->classes.size()) - 1; }

bool HostDrawing::IsClassIndex(int32_t i)
{
    return i >= 0 && size_t(i) < fData->classes.size() && !fData->classes[i].empty();
}

bool HostDrawing::SetClassSetting(int32_t i, int16_t call, int32_t value, int32_t value2)
{
    if (!IsClassIndex(i))
        return false;
    fData->classSettings[i][call] = {value, value2};
    return true;
}

bool HostDrawing::GetClassSetting(int32_t i, int16_t call, int32_t& value, int32_t& value2)
{
    const auto c = fData->classSettings.find(i);
    if (!IsClassIndex(i) || c == fData->classSettings.end())
        return false;
    const auto v = c->second.find(call);
    if (v == c->second.end())
        return false;
    value = v->second.first;
    value2 = v->second.second;
    return true;
}

MCObjectHandle HostDrawing::FirstLayer() { return HandleOf(fData->objects[fData->header].first); }
MCObjectHandle HostDrawing::ActiveLayer() { return HandleOf(fData->activeLayer); }

void HostDrawing::SetActiveLayer(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && fData->objects[s].type == ObjectType::kLayer)
        fData->activeLayer = s;
}

MCObjectHandle HostDrawing::CreateLayer(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kLayer);
    AppendMember(fData->header, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    if (!fData->activeLayer)
        fData->activeLayer = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

bool HostDrawing::GetLayerViewRotation(MCObjectHandle h, TransformMatrix& rotation)
{
    if (GetObjectType(h) != ObjectType::kLayer)
        return false;
    auto it = fLayerViews.find(h);
    rotation = it == fLayerViews.end() ? TransformMatrix::Identity() : it->second;
    return true;
}

void HostDrawing::SetLayerViewRotation(MCObjectHandle h, const TransformMatrix& rotation)
{
    if (GetObjectType(h) == ObjectType::kLayer)
        fLayerViews[h] = rotation;
}

int16_t HostDrawing::GetLayerViewCode(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kLayer ? x->cold().viewCode : 0;
}

void HostDrawing::SetLayerViewCode(MCObjectHandle h, int16_t v)
{
    Object* x = Get(h);
    if (x && x->type == ObjectType::kLayer)
        x->cold().viewCode = v;
}

double HostDrawing::GetLayerRotation(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kLayer ? x->cold().rotation : 0;
}

void HostDrawing::SetLayerRotation(MCObjectHandle h, double r)
{
    Object* x = Get(h);
    if (x && x->type == ObjectType::kLayer)
        x->cold().rotation = r;
}

// ---------------------------------------------------------------------------------------------------
// Resources

MCObjectHandle HostDrawing::SymbolLibraryRoot() { return HandleOf(fData->symbolRoot); }
MCObjectHandle HostDrawing::ResourceRoot() { return HandleOf(fData->resourceRoot); }

// The headless host draws no previews: a preview is the picture "preview:<name>" of the asked size.
ResourcePreview* HostDrawing::CreateResourcePreview(MCObjectHandle resource, int16_t width, int16_t height)
{
    const Object* x = Get(resource);
    if (!x || width <= 0 || height <= 0)
        return nullptr;
    ++fLivePreviews;
    return new ResourcePreview{TXString("preview:") + GetObjectName(resource), width, height};
}

void HostDrawing::ReleaseResourcePreview(ResourcePreview* preview)
{
    if (!preview)
        return;
    --fLivePreviews;
    delete preview;
}

MCObjectHandle HostDrawing::CreateSymbolDefinition(const TXString& name, MCObjectHandle folder)
{
    uint32_t f = SlotOf(folder);
    if (folder && (!f || fData->objects[f].type != ObjectType::kSymbolFolder))
        return nullptr;
    if (!f)
        f = fData->symbolRoot;
    if (name.IsEmpty() || name.GetLength() > kSymbolNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kSymbolDefinition);
    GiveResourceIndex(s);
    AppendMember(f, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateSymbolFolder(const TXString& name, MCObjectHandle parent)
{
    uint32_t f = SlotOf(parent);
    if (parent && (!f || fData->objects[f].type != ObjectType::kSymbolFolder))
        return nullptr;
    if (!f)
        f = fData->symbolRoot;
    if (name.IsEmpty() || name.GetLength() > kSymbolNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kSymbolFolder);
    AppendMember(f, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateResourceContainer(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kResourceContainer);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    return HandleOf(s);
}

int32_t HostDrawing::CreateTexture(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return 0;
    const uint32_t s = NewObject(ObjectType::kTexture);
    AppendMember(fData->resourceRoot, s);
    Object& x = fData->objects[s];
    x.name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    GiveResourceIndex(s);
    return x.index;
}

int32_t HostDrawing::FindTexture(const TXString& name)
{
    MCObjectHandle h = GetNamedObject(name);
    return GetObjectType(h) == ObjectType::kTexture ? Get(h)->index : -1;
}

TXString HostDrawing::GetTextureName(int32_t i)
{
    return GetObjectName(GetTextureObject(i));
}

MCObjectHandle HostDrawing::GetTextureObject(int32_t i)
{
    MCObjectHandle h = GetResourceObject(i);
    return GetObjectType(h) == ObjectType::kTexture ? h : nullptr;
}

int32_t HostDrawing::GetTextureIndex(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kTexture ? x->index : 0;
}

MCObjectHandle HostDrawing::CreateHatch(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kHatch);
    GiveResourceIndex(s);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    return HandleOf(s);
}

// ---------------------------------------------------------------------------------------------------
// Traversals and selection

void HostDrawing::Walk(uint32_t first, int16_t code, bool selectedOnly, std::vector<uint32_t>& out) const
{
    const auto& o = fData->objects;
    const bool everything = code == TraversalCode::kEverything || code == TraversalCode::kEverything70;
    // The next object of each open level: nesting is as deep as a drawing makes it.
    std::vector<uint32_t> next{first};
    while (!next.empty()) {
        const uint32_t s = next.back();
        if (!s) {
            next.pop_back();
            continue;
        }
        next.back() = o[s].next;
        const Object& x = o[s];
        if (!selectedOnly || x.selected)
            out.push_back(s);
        if (selectedOnly && x.selected)
            continue;  // a selected container is visited as a whole
        const bool enter = x.type == ObjectType::kGroup || x.type == ObjectType::kSymbolDefinition ||
                           x.type == ObjectType::kSymbolFolder ||
                           (everything && (x.type == ObjectType::kPluginObject || x.type == ObjectType::kExtrude ||
                                           x.type == ObjectType::kSolidResult));
        if (enter && x.first)
            next.push_back(x.first);
    }
}

void HostDrawing::Traverse(int16_t code, const std::function<bool(MCObjectHandle)>& visitor)
{
    if (!visitor)
        return;
    std::vector<uint32_t> order;
    const auto& o = fData->objects;
    const bool selectedOnly = code == TraversalCode::kSelected;
    for (uint32_t layer = o[fData->header].first; layer; layer = o[layer].next)
        Walk(o[layer].first, code, selectedOnly, order);
    if (code == TraversalCode::kEverything || code == TraversalCode::kEverything70 ||
        code == TraversalCode::kDrawingAndSymbols)
        Walk(o[fData->symbolRoot].first, code, false, order);
    // By handle: an object the visitor deletes is passed over even when a new one takes its slot.
    std::vector<MCObjectHandle> handles;
    handles.reserve(order.size());
    for (uint32_t s : order)
        handles.push_back(HandleOf(s));
    for (MCObjectHandle h : handles) {
        if (!SlotOf(h))
            continue;  // deleted, or the drawing was replaced under the walk
        if (visitor(h))
            return;
    }
}

std::vector<MCObjectHandle> HostDrawing::SelectedObjects()
{
    std::vector<MCObjectHandle> out;
    Traverse(TraversalCode::kSelected, [&](MCObjectHandle h) {
        out.push_back(h);
        return false;
    });
    return out;
}

void HostDrawing::DeselectAll()
{
    for (Object& x : fData->objects)
        x.selected = false;
}

// ---------------------------------------------------------------------------------------------------
// Undo

void HostDrawing::BeginUndoEvent(const TXString& name)
{
    fData->undo.push_back({UndoRecord::kBeginEvent, nullptr, name});
    if (fUndoDepth++ == 0)
        fChangedInEvent.clear();
}

void HostDrawing::EndUndoEvent()
{
    if (fUndoDepth <= 0)
        return;
    --fUndoDepth;
    fData->undo.push_back({UndoRecord::kEndEvent, nullptr, {}});
}

void HostDrawing::AddBeforeChange(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s)
        Notify(kNotifyChange, s);
}

void HostDrawing::AddBeforeDeletion(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kDelete, h, TXString::FromInt(fData->objects[s].type)});
}

void HostDrawing::AddAfterCreation(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kCreate, h, TXString::FromInt(fData->objects[s].type)});
}

std::vector<UndoRecord> HostDrawing::UndoLog() { return fData->undo; }
void HostDrawing::ClearUndoLog() { fData->undo.clear(); }

// ---------------------------------------------------------------------------------------------------
// Plug-in objects

bool HostDrawing::RegisterPluginType(const TXString& name, const std::vector<PluginFieldSpec>& fields,
                                     std::function<void(MCObjectHandle)> regenerate)
{
    if (name.IsEmpty() || fPluginTypes.count(name.bytes()))
        return false;
    fPluginTypes[name.bytes()] = PluginType{name.bytes(), fields, std::move(regenerate), nullptr, {}};
    return true;
}

bool HostDrawing::IsPluginTypeRegistered(const TXString& name) { return fPluginTypes.count(name.bytes()) > 0; }

TXString HostDrawing::GetLocalizedPluginName(const TXString& name)
{
    auto it = fLocalizedPluginNames.find(name.bytes());
    return it == fLocalizedPluginNames.end() ? TXString() : TXString(it->second.c_str());
}

void HostDrawing::SetLocalizedPluginName(const TXString& name, const TXString& localized)
{
    fLocalizedPluginNames[name.bytes()] = localized.bytes();
}

MCObjectHandle HostDrawing::CreatePluginObject(const TXString& name, const WorldPt& at, double angle)
{
    TransformMatrix placement = TransformMatrix::RotationZ(angle);
    placement.SetOffset(WorldPt3(at.x, at.y, 0));
    return CreatePluginObjectAt(name, placement);
}

MCObjectHandle HostDrawing::PluginTypeFormat(const TXString& name)
{
    // Plug-in names are compared exactly; the format of a registered type is made on first use.
    MCObjectHandle format = GetRecordFormat(name);
    if (format && (!IsParametricFormat(format) || GetObjectName(format).bytes() != name.bytes()))
        return nullptr;
    if (format)
        return format;
    auto it = fPluginTypes.find(name.bytes());
    if (it == fPluginTypes.end())
        return nullptr;
    format = CreateRecordFormat(name);
    if (!format)
        return nullptr;
    SetParametricFormat(format, true);
    for (const PluginFieldSpec& f : it->second.fields) {
        AddRecordField(format, f.name, f.type, f.defaultValue);
        if (!f.choices.IsEmpty())
            SetRecordFieldChoices(format, GetRecordFieldCount(format), f.choices);
    }
    return format;
}

MCObjectHandle HostDrawing::CreatePluginObjectAt(const TXString& name, const TransformMatrix& placement)
{
    const MCObjectHandle format = PluginTypeFormat(name);
    if (!format)
        return nullptr;
    // Listeners hear of it once it carries its record, so a type's listener knows it as its own.
    const uint32_t s = NewDrawingObject(ObjectType::kPluginObject, false);
    Object& x = fData->objects[s];
    x.matrix = placement;
    fUnannounced = s;  // the creation stands for the record too
    AttachRecord(HandleOf(s), format);
    fUnannounced = 0;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

bool HostDrawing::SetPluginCreationMode(const TXString& name, int16_t mode)
{
    if (fPluginTypes.find(name.bytes()) == fPluginTypes.end())
        return false;
    fCreationModes[name.bytes()] = mode;
    fCreationModeLog.emplace_back(name.bytes(), mode);
    return true;
}

int16_t HostDrawing::GetPluginCreationMode(const TXString& name)
{
    auto it = fCreationModes.find(name.bytes());
    return it == fCreationModes.end() ? int16_t(-1) : it->second;
}

MCObjectHandle HostDrawing::CurrentPluginObject()
{
    return fRegenerating.empty() ? nullptr : HandleOf(fRegenerating.back());
}

MCObjectHandle HostDrawing::GetPluginPath(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPluginObject || !x->ref || !fData->objects[x->ref].alive)
        return nullptr;
    return HandleOf(x->ref);
}

bool HostDrawing::SetPluginPath(MCObjectHandle h, MCObjectHandle path)
{
    const uint32_t s = SlotOf(h);
    uint32_t p = SlotOf(path);
    if (!s || fData->objects[s].type != ObjectType::kPluginObject || (path && !p) || p == s)
        return false;
    if (p && ((!HasVertices(fData->objects[p].type) && !IsShapePathKind(fData->objects[p].type)) || IsAncestor(p, s)))
        return false;
    // A shape path is kept as the polyline of its outline, as the path objects read it.
    if (p && !HasVertices(fData->objects[p].type)) {
        Notify(kNotifyDelete, p);
        if (!TakeShapeAsPath(p))
            return false;
    }
    auto& o = fData->objects;
    if (o[s].ref && o[o[s].ref].alive && o[s].ref != p)
        Kill(o[s].ref);
    // A path belongs to one plug-in object: taking another's path leaves that one without.
    const uint32_t before = p ? PathOwnerOf(*fData, p) : 0;
    if (before && before != s) {
        o[before].ref = 0;
        Notify(kNotifyChange, before);
    }
    if (p) {
        Unlink(p);
        o[p].pathOwner = s;
    }
    o[s].ref = p;
    Notify(kNotifyChange, s);
    return true;
}

void HostDrawing::AddUpdateListener(IObjectUpdateListener* l)
{
    if (l && std::find(fListeners.begin(), fListeners.end(), l) == fListeners.end())
        fListeners.push_back(l);
}

void HostDrawing::RemoveUpdateListener(IObjectUpdateListener* l)
{
    fListeners.erase(std::remove(fListeners.begin(), fListeners.end(), l), fListeners.end());
}

namespace {
// The context of one call of an update support component: Init collects the codes it asks for.
class SupportContext : public IObjUpdateSupportContext {
public:
    SupportContext(IHost* host, uint32_t code, std::vector<uint32_t>* codes) : fHost(host), fCode(code), fCodes(codes) {}
    void AcquireNotification(uint32_t code) override { Acquire(code); }
    void AcquireStateNotification(uint32_t code) override { Acquire(code); }
    uint32_t GetNotification() const override { return fCode; }
    IHost* GetHost() const override { return fHost; }

private:
    void Acquire(uint32_t code)
    {
        if (fCodes && std::find(fCodes->begin(), fCodes->end(), code) == fCodes->end())
            fCodes->push_back(code);
    }
    IHost* fHost;
    uint32_t fCode;
    std::vector<uint32_t>* fCodes;
};
}  // namespace

void HostDrawing::AddUpdateSupport(std::shared_ptr<IObjUpdateSupport> component)
{
    if (!component)
        return;
    for (const UpdateSupport& s : fUpdateSupports)
        if (s.component == component)
            return;
    fUpdateSupports.push_back({component, {}});
    SupportContext context(fEventHost, 0, &fUpdateSupports.back().codes);
    component->Init(context);
}

int HostDrawing::SendUpdateSupportNotification(uint32_t code)
{
    // A copy: a component may register another while it is told.
    const std::vector<UpdateSupport> supports = fUpdateSupports;
    int told = 0;
    for (const UpdateSupport& s : supports) {
        if (std::find(s.codes.begin(), s.codes.end(), code) == s.codes.end())
            continue;
        SupportContext context(fEventHost, code, nullptr);
        s.component->OnStateNotification(context);
        ++told;
    }
    return told;
}

}  // namespace hostdoc
