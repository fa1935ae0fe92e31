// Deleting, copying and resetting objects; their selection.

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
// Deletes, duplicates and resets objects by slot, the number behind a handle. A delete tells the
// listeners while the object is still alive and kills it afterwards. A duplicate is built as a
// loose copy of the whole tree by CopyTree and CopyDepthFirst, then linked beside the original and
// announced. A reset empties a plug-in object and calls its regenerate function; fRegenerating and
// fQueuedResets hold back nested requests until the running one ends. Slots up to resourceRoot are
// the document's own roots and are neither deleted nor copied.
void HostDrawing::DeleteObject(MCObjectHandle h, bool flag)
{
    const uint32_t s = SlotOf(h);
    if (!s || s <= fData->resourceRoot)
        return;
    if (fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kDelete, h, flag ? "1" : "0"});
    const int depth = fUndoDepth;
    fUndoDepth = 0;  // the entry above stands for the whole subtree
    // Comes before Kill, so that listeners can still read the object through its handle. With the
    // depth at 0, Notify adds no second undo entry.
    Notify(kNotifyDelete, s);
    fUndoDepth = depth;
    const bool wasLayer = fData->objects[s].type == ObjectType::kLayer;
    Kill(s);
    // When no layer is active after the kill, the header's first member takes over; wasLayer had
    // to be read while the object was still alive.
    if (wasLayer && !fData->activeLayer)
        fData->activeLayer = fData->objects[fData->header].first;
    // A reset queued for this slot must not run later on a dead object.
    fQueuedResets.erase(std::remove(fQueuedResets.begin(), fQueuedResets.end(), s), fQueuedResets.end());
}

// Uses its own stack, so deep nesting does not use up the call stack. Each copy is linked before
// its parts are pushed, and the entry pushed last runs first: with members pushed as M2, M1, all
// of M1's subtree is copied before M2.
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
            // The assignment above brought the source's links along; left in place they would
            // point into the source's tree. The name goes too, because names are unique in a
            // drawing.
            copy.parent = copy.owner = copy.prev = copy.next = copy.first = copy.last = copy.firstAux = 0;
            copy.pathOwner = 0;
            copy.name.clear();
            copy.selected = false;
        }
        // The index copied from the source remains the source's, so the copy gets one of its own.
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
        // Here after is the object that follows the original, so the copy lands directly behind
        // the original; 0 appends it.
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
            // The base is shortened to leave room for the suffix within the limit. "Door" gives
            // "Door-2", or "Door-3" when that is taken; "Door-2" itself gives "Door-2-2".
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

// Returns 0 in every case, so the result does not tell whether the handle was valid.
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
        // The request came from inside the object's own regeneration: it is noted once, and the
        // outer call starts another round for it.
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
            // The members are built afresh, so the old ones go first; the loop relies on Kill
            // taking each out of the list.
            while (fData->objects[slot].first)
                Kill(fData->objects[slot].first);
            const uint32_t serial = fData->serial;
            fRegenerating.push_back(slot);
            struct Pop {
                HostDrawing& d;
                uint32_t serial;
                // Runs at the end of the block, also when regenerate throws, and pops only while
                // the data still has the serial it had at the push.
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

}  // namespace hostdoc
