/*
 * Keeps the drawing's objects in numbered slots and gives them out as handles that go stale when
 * the object dies or the drawing is replaced. Creation takes a slot through NewObject, links it
 * into a container's member list and then sends the notice; deletion runs through Kill, which
 * unlinks a whole subtree and hands its slots to FreeSlot. These steps share fData, whose links
 * are plain slot numbers with 0 for none, so a slot may be reused only when no such number still
 * names it. Separate functions decide which kinds may contain which, and the last part computes
 * the points of a section swept along a path.
 */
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

// A handle: the drawing's serial number, the slot's generation and the slot, from the top bit down.
constexpr int kSlotBits = 32;
constexpr int kGenerationBits = 12;
constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
// The serial gets the 20 bits left above slot and generation, so this mask is 1048575; the
// generation mask is 4095.
constexpr uint32_t kSerialMask = (1u << (64 - kSlotBits - kGenerationBits)) - 1;

// Counts up atomically, so two drawings made at once draw different numbers. The first value 1
// gives serial 1 % 1048575 + 1 = 2, and results stay within 1 to 1048575, which fits the handle's
// top 20 bits.
std::atomic<uint32_t> gNextSerial{1};

// Never 0, so no drawing's handle is null.
uint32_t NextSerial() { return gNextSerial++ % kSerialMask + 1; }

// Decides by exclusion: a kind not listed here counts as a drawing object and may go into layers
// and groups. A new kind that must stay out of them has to be added to the list. Type 0 is that of
// an Object not yet given a kind.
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

}  // namespace

// Kill and GetResourceIndex rely on this list, so a kind added here must also be given its index
// by GiveResourceIndex when it is made.
bool IsIndexedResource(int16_t t)
{
    return t == ObjectType::kTexture || t == ObjectType::kHatch || t == ObjectType::kSymbolDefinition ||
           t == ObjectType::kWorksheet;
}

// Makes the key of fData->names. A search with an unfolded name would miss entries, so lookups and
// removals must fold first.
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
    // fData is null until this call, so the registration before it runs without a drawing.
    Clear();
}

HostDrawing::~HostDrawing() = default;

std::unique_ptr<DrawingData> HostDrawing::NewData()
{
    auto d = std::make_unique<DrawingData>();
    d->serial = NextSerial();
    // Slot 0 stays unused so that 0 can mean "none" in every link; slots 1 to 3 are the roots
    // named below.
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
    // Takes index 0, so the first real resource gets index 1 and 0 can mean "no resource".
    d->resources.push_back(0);
    return d;
}

void HostDrawing::Clear()
{
    fData = NewData();
    fEditedGroup = nullptr;
    // The two lists hold bare slot numbers, which would name other objects in the new data.
    fRegenerating.clear();
    fQueuedResets.clear();
    CreateLayer("Layer-1");
}

void HostDrawing::Adopt(std::unique_ptr<DrawingData> data)
{
    fData = std::move(data);
    fEditedGroup = nullptr;
    // The data gets a serial of its own whatever it carried, so no handle made before matches it.
    fData->serial = NextSerial();
    fRegenerating.clear();
    fQueuedResets.clear();
    // Comes last, as the repair works on the drawing now in place.
    for (const auto& [name, type] : fPluginTypes)
        RepairPlaceholderFormat(type);
}

bool HostDrawing::OpenDocument(const std::string& nativePath, std::string& error)
{
    std::unique_ptr<DrawingData> data;
    // The file is read before the current drawing is touched, so a failed read leaves that drawing
    // and its handles as they were.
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

// For serial 1, generation 0 and slot 5 the upper part is 1 << 12 = 0x1000 and the handle
// 0x0000100000000005. Whether the slot is alive is not checked here; SlotOf does that when the
// handle comes back.
MCObjectHandle HostDrawing::HandleOf(uint32_t slot) const
{
    if (!slot)
        return nullptr;
    const uintptr_t upper = (uintptr_t(fData->serial) << kGenerationBits) | GenerationOf(*fData, slot);
    return reinterpret_cast<MCObjectHandle>((upper << kSlotBits) | slot);
}

// The serial is compared first, as the slot number means nothing in another drawing. The range
// check must then come before the slot is read. If slot 5 was freed once and reused, its
// generation is 1, so an old handle with generation 0 answers 0 although the slot is alive.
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

// Answers a live object that is in no list and has no handle given out; linking it is up to the
// caller. The slot freed last is taken first.
uint32_t HostDrawing::NewObject(int16_t type)
{
    auto& objs = fData->objects;
    uint32_t s = 0;
    if (!fData->freeSlots.empty()) {
        s = fData->freeSlots.back();
        fData->freeSlots.pop_back();
        // Kill leaves fields such as the name, matrix and class in the dead object, so the slot is
        // reset before its new use.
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
    // Kill leaves the type in place, so it can still be read from the dead object.
    const int16_t t = fData->objects[slot].type;
    if (named || t == ObjectType::kSymbolDefinition || t == ObjectType::kRecordFormat ||
        t == ObjectType::kPluginObject)
        return;
    auto& generations = fData->generations;
    // Grows at least to the slot and otherwise doubles: for slot 9 and 4 entries the new size is
    // max(10, 8) = 10. New entries start at generation 0, which is what GenerationOf answered for
    // them before.
    if (generations.size() <= slot)
        generations.resize(std::max<size_t>(slot + 1, generations.size() * 2), 0);
    // One more step would be 4096, which needs a 13th bit and would run into the serial in
    // HandleOf.
    if (generations[slot] == kGenerationMask)
        return;
    ++generations[slot];
    // The set is keyed by slot, so without this a new object here would pass for one that already
    // has its change entry in the open event.
    fChangedInEvent.erase(slot);
    fData->freeSlots.push_back(slot);
}

void HostDrawing::GiveResourceIndex(uint32_t slot)
{
    fData->objects[slot].index = int32_t(fData->resources.size());
    fData->resources.push_back(slot);
}

// A deleted resource keeps its place with slot 0, for which HandleOf answers null.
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

// The innermost running regeneration wins over the group being edited, and that over the active
// layer. A group deleted while edited is passed over, because its handle no longer resolves. The
// answer is 0 when the layer is gone too.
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
    // The object may have died since, so the handle is given out only while it still resolves.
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
    // Without a container the object stays outside the lists. The notice is sent after the
    // linking, so listeners find the object in its place.
    const uint32_t c = Container();
    if (c)
        AppendMember(c, s);
    if (notify)
        Notify(kNotifyCreate, s);
    return s;
}

// Overwrites the object's links without reading them, so an object that is already in a list must
// go through Unlink first, or its old neighbours keep pointing to it.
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

// Appends when `before` is 0 or no member of this container. Otherwise the container's last member
// stays the same, since the new one always has a successor. As with AppendMember, the object must
// be unlinked beforehand.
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

// Auxiliary lists have a head but no tail field, so adding at the front takes no walk. A prev of 0
// marks the head, and the newest object is found first.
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

// Parent and owner are never set together by the linking methods, so one of them tells which list
// to mend. An object in no list passes through unchanged.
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
    // Goes by index because the vector grows while it is walked, which would invalidate iterators.
    for (size_t i = 0; i < subtree.size(); ++i) {
        Object& x = o[subtree[i]];
        for (uint32_t m = x.first; m; m = o[m].next)
            subtree.push_back(m);
        for (uint32_t a = x.firstAux; a; a = o[a].next)
            subtree.push_back(a);
        // A path is in no member list, so only `ref` leads to it. Clearing `ref` also makes
        // PathOwnerOf answer 0 for the path below, which lets its slot be reused.
        if (x.type == ObjectType::kPluginObject && x.ref && o[x.ref].alive) {
            subtree.push_back(x.ref);
            x.ref = 0;
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        const uint32_t s = *it;
        // A slot freed twice would stand twice in freeSlots and be given to two objects.
        if (!o[s].alive)
            continue;
        // A path whose plug-in object lives on is still named by it.
        const bool named = PathOwnerOf(*fData, s) != 0;
        Unlink(s);
        Object& x = o[s];
        if (!x.name.empty()) {
            auto found = fData->names.find(FoldName(x.name));
            // The entry is removed only if it points to this slot, so another object filed under
            // the same folded name keeps its entry.
            if (found != fData->names.end() && found->second == s)
                fData->names.erase(found);
        }
        // The place is zeroed and not erased, as erasing would shift the indices of the resources
        // after it.
        if (IsIndexedResource(x.type) && x.index > 0 && size_t(x.index) < fData->resources.size())
            fData->resources[size_t(x.index)] = 0;
        if (fData->activeLayer == s)
            fData->activeLayer = 0;
        x.alive = false;
        x.selected = false;
        // Swapping with an empty vector gives the memory back, which clear() need not do; the dead
        // object may stay in its slot for long.
        std::vector<Vertex>().swap(x.verts);
        std::vector<uint8_t>().swap(x.bytes);
        x.coldPtr.reset();
        FreeSlot(s, named);
    }
}

// Starts at the slot itself, so an object counts as its own ancestor. CanHoldMembers thereby
// refuses to put an object into itself as well as into something below it, which would close a
// loop in the tree.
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
    // The two roots are recognised by slot before the kind is looked at: the symbol root also has
    // the kind kResourceContainer and would otherwise fall under the rule for resources.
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

// Decides by exclusion, so kinds not named here, such as records and data objects, may be
// attached.
bool MayBeAuxiliary(int16_t t)
{
    return t != ObjectType::kLayer && t != ObjectType::kSymbolDefinition && t != ObjectType::kSymbolFolder &&
           t != ObjectType::kRecordFormat && t != ObjectType::kTexture && t != ObjectType::kDocumentHeader;
}

// pathOwner alone is not trusted, since it may outlast the tie. If a slot names 7 as its owner but
// the `ref` of 7 is another slot, the answer is 0. Kill uses this to tell whether a dying path is
// still named.
uint32_t PathOwnerOf(const DrawingData& d, uint32_t slot)
{
    const uint32_t p = d.objects[slot].pathOwner;
    return p && p < d.objects.size() && d.objects[p].alive && d.objects[p].type == ObjectType::kPluginObject &&
                   d.objects[p].ref == slot
               ? p
               : 0;
}

namespace {

// The section's outline in its own plane: the first member with vertices (or a rectangle's corners).
std::vector<WorldPt> SectionOutline(const DrawingData& d, uint32_t sweep)
{
    const auto& o = d.objects;
    std::vector<WorldPt> out;
    // Stops at the first member that gives points; a polygon without vertices is passed over.
    // Rectangle corners come from the box order top, left, bottom, right and are listed around the
    // shape.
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
    // Either the closed flag or ends within 1e-9 of each other count as closed.
    return o[p].closed || std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= 1e-9;
}

// Cleans the path, gives each segment a frame of left and up, and then places the whole section at
// each path point. An open path of three points with a rectangle as section normally gives 3 x 4 =
// 12 points.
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
        // Dropping repeats keeps each segment longer than 1e-9, so the division by its length
        // below is never by zero.
        if (path.empty() || std::hypot(q.x - path.back().x, q.y - path.back().y, q.z - path.back().z) > 1e-9)
            path.push_back(q);
    }
    const bool closed = path.size() > 2 && (o[p].closed || std::hypot(path.front().x - path.back().x,
                                                                        path.front().y - path.back().y,
                                                                        path.front().z - path.back().z) <= 1e-9);
    // Adds the start again only if the path does not already end there: a square of four vertices
    // with the closed flag becomes five points and four segments.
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
        // The length in plan. A segment along x has t = (1, 0, 0), which gives left (0, 1, 0) and
        // up (0, 0, 1); a vertical one has no plan direction to turn, hence the fixed left.
        const double h = std::hypot(t.x, t.y);
        // A vertical segment takes x as its left.
        const WorldPt3 left = h > 1e-12 ? WorldPt3(-t.y / h, t.x / h, 0) : WorldPt3(1, 0, 0);
        const WorldPt3 up(t.y * left.z - t.z * left.y, t.z * left.x - t.x * left.z, t.x * left.y - t.y * left.x);
        frames.push_back({left, up});
    }
    // The section's x runs along left and its y along up, both measured from the path point.
    auto place = [&](const WorldPt3& at, const WorldPt3& left, const WorldPt3& up) {
        for (const WorldPt& s : section)
            out.emplace_back(at.x + s.x * left.x + s.y * up.x, at.y + s.x * left.y + s.y * up.y,
                             at.z + s.x * left.z + s.y * up.z);
    };
    // At a joint the section lies on the mitre plane: the bisecting direction, lengthened so that it
    // meets both segments' sides; a joint that nearly turns back takes both segments' sections.
    auto joint = [&](size_t vertex, const Frame& a, const Frame& b) {
        // For a turn from x to y the lefts (0, 1, 0) and (-1, 0, 0) add up to (-1, 1, 0), so l is
        // 1.414 and c 0.707. Dividing by both gives (-1, 1, 0), 1.414 long, which reaches the
        // outer corner of the mitre.
        WorldPt3 m(a.left.x + b.left.x, a.left.y + b.left.y, a.left.z + b.left.z);
        const double l = std::hypot(m.x, m.y, m.z);
        const double c = l > 1e-12 ? (m.x * a.left.x + m.y * a.left.y + m.z * a.left.z) / l : 0;
        // The mitre grows as 1 / c, so this bound keeps it within ten times the section. Opposite
        // lefts cancel out and arrive here with c = 0.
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
        // On a closed path the first and last points coincide, and both take the joint of the last
        // and first segments, so the sweep ends on the section it began with. An open path takes
        // the plain frame of its end segment.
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

}  // namespace hostdoc
