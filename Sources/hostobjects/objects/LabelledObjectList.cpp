/*
 * Collects pairs of object and text from the cutting-list records attached to drawing objects, and
 * lets lists made on one thread share a single walk of the document. Open shared walks form a
 * stack linked through fOuter, with the innermost in tShared; a new list copies from or fills only
 * that one. In each walk fFound holds the pairs in drawing order and fObjects the same objects as
 * a set, so the two must change together. RebuildWithin cuts a container's pairs out of the outer
 * walks and splices freshly read ones back in when it ends.
 */
#include "hostobjects/objects/LabelledObjectList.h"

#include <cstring>

#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"

namespace {
constexpr uint32_t kRecordCarrierTag = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kCuttingListTag = MakeTag('C', 'T', 'L', 'I');
thread_local LabelledObjectList::SharedWalk* tShared = nullptr;
}  // namespace

LabelledObjectList::SharedWalk::SharedWalk() : fOuter(tShared) { tShared = this; }

bool LabelledObjectList::SharedWalk::Open() { return tShared != nullptr; }

LabelledObjectList::SharedWalk::~SharedWalk()
{
    if (tShared == this)
        tShared = fOuter;
}

LabelledObjectList::LabelledObjectList(const AssignmentReader& reader)
{
    if (!reader)
        return;
    using ReaderFunction = TXString (*)(const DataObject&);
    // A std::function cannot be compared with another, but a plain function pointer inside it can.
    // For a lambda or other functor target() gives null, and the list walks without sharing.
    const ReaderFunction* function = reader.target<ReaderFunction>();
    SharedWalk* shared = tShared && function && *function ? tShared : nullptr;
    if (shared && shared->fWalked && shared->fReader == *function) {
        for (const auto& [object, text] : shared->fFound)
            fEntries.push_back(std::make_unique<Entry>(Entry{object, text}));
        return;
    }
    Walk(reader);
    // The first list fixes the reader of the shared walk. A list with another function finds
    // fWalked set, walks for itself and leaves the stored pairs alone.
    if (shared && !shared->fWalked) {
        shared->fWalked = true;
        shared->fReader = *function;
        for (const auto& entry : fEntries) {
            shared->fFound.emplace_back(entry->object, entry->text);
            shared->fObjects.insert(entry->object);
        }
    }
}

void LabelledObjectList::SharedWalk::Forget()
{
    fWalked = false;
    fReader = nullptr;
    fFound.clear();
    fObjects.clear();
}

void LabelledObjectList::ForgetShared()
{
    // The outer walks are cleared too, because they serve lists again once the inner ones close.
    for (SharedWalk* shared = tShared; shared; shared = shared->fOuter)
        shared->Forget();
}

std::vector<MCObjectHandle> LabelledObjectList::Within(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> found{container};
    // In drawing order, as the walk of the whole drawing meets them.
    std::vector<MCObjectHandle> next{doc.FirstMember(container)};
    // Depth-first with an explicit stack holding one pending object per nesting level. The level
    // moves on to its sibling before the child level is pushed, since back() means the child
    // afterwards. A container C with members A (holding A1) and B gives C, A, A1, B.
    while (!next.empty()) {
        const MCObjectHandle h = next.back();
        if (!h) {
            next.pop_back();
            continue;
        }
        next.back() = doc.NextObject(h);
        found.push_back(h);
        next.push_back(doc.FirstMember(h));
    }
    return found;
}

namespace {

constexpr size_t kNowhere = size_t(-1);

// Drops the entries whose object is among `objects`; the place of the first one dropped, or kNowhere.
size_t DropEntries(const std::vector<MCObjectHandle>& objects, std::vector<std::pair<MCObjectHandle, TXString>>& found,
                   std::unordered_set<MCObjectHandle>& known)
{
    // An object with several records has several pairs but one entry in the set, so the set is
    // narrowed first and the pairs are erased by lookup. With X, P, Q, Y found and P, Q inside the
    // container, X, Y remain and the answer is 1.
    std::unordered_set<MCObjectHandle> inside;
    for (MCObjectHandle h : objects)
        if (known.erase(h))
            inside.insert(h);
    if (inside.empty())
        return kNowhere;
    size_t first = kNowhere;
    for (size_t i = 0; i < found.size() && first == kNowhere; ++i)
        if (inside.count(found[i].first))
            first = i;
    std::erase_if(found, [&](const auto& entry) { return inside.count(entry.first) != 0; });
    return first;
}

}  // namespace

void LabelledObjectList::ForgetSharedWithin(MCObjectHandle container)
{
    if (!container || !tShared)
        return;
    // fWalked stays set, so the next list copies the remaining pairs without a new walk.
    const std::vector<MCObjectHandle> objects = Within(container);
    for (SharedWalk* shared = tShared; shared; shared = shared->fOuter)
        DropEntries(objects, shared->fFound, shared->fObjects);
}

LabelledObjectList::RebuildWithin::RebuildWithin(MCObjectHandle container) : fContainer(container)
{
    if (!fContainer || !tShared)
        return;
    // From here tShared is the inner walk, which keeps lists made during the rebuild away from the
    // outer ones. The loop below therefore starts at its fOuter.
    fInner.emplace();
    const std::vector<MCObjectHandle> objects = Within(fContainer);
    for (SharedWalk* shared = fInner->fOuter; shared; shared = shared->fOuter) {
        // A walk not yet filled has nothing to repair; its first list will read the document as it
        // is then.
        if (!shared->fWalked)
            continue;
        const size_t at = DropEntries(objects, shared->fFound, shared->fObjects);
        fPlaces.push_back({shared, at != kNowhere, at, shared->fFound.size()});
    }
}

LabelledObjectList::RebuildWithin::~RebuildWithin()
{
    if (fPlaces.empty())
        return;
    // The members are listed anew, because the rebuild may have replaced every object seen by the
    // constructor.
    const std::vector<MCObjectHandle> objects = Within(fContainer);
    for (const Place& place : fPlaces) {
        SharedWalk& shared = *place.walk;
        // Forgotten on the way, or changed where the place can no longer be trusted: the next list walks.
        if (!shared.fWalked || shared.fFound.size() != place.size) {
            shared.Forget();
            continue;
        }
        std::vector<std::pair<MCObjectHandle, TXString>> found;
        // Each walk may have been filled by a different function, so the container is read again
        // with that walk's own.
        const AssignmentReader reader = shared.fReader;
        for (MCObjectHandle object : objects)
            Collect(object, reader, found);
        if (found.empty())
            continue;
        // Links where the container held none: where they stand among the rest is not known here.
        if (!place.found) {
            shared.Forget();
            continue;
        }
        for (const auto& entry : found)
            shared.fObjects.insert(entry.first);
        // With X, Y left and place 1, a new pair R gives X, R, Y, the order a full walk would
        // meet.
        shared.fFound.insert(shared.fFound.begin() + std::ptrdiff_t(place.at), found.begin(), found.end());
    }
}

void LabelledObjectList::Collect(MCObjectHandle object, const AssignmentReader& reader,
                                 std::vector<std::pair<MCObjectHandle, TXString>>& found)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(kRecordCarrierTag); d.IsValid();
         d = owner.GetNextDataObject(d, kRecordCarrierTag)) {
        const uint8_t* stored = d.GetRecord();
        // The size must cover the prefix and the four tag bytes before the tag is copied out;
        // memcpy asks no alignment of the record.
        if (!stored || Host().Records().GetDataObjectSize(d.GetHandle()) < kDataObjectPrefixSize + sizeof(uint32_t))
            continue;
        uint32_t tag = 0;
        std::memcpy(&tag, stored, sizeof tag);
        if (SwapBytes32Value(tag) != kCuttingListTag)
            continue;
        TXString text = reader(d);
        if (!text.IsEmpty())
            found.emplace_back(object, std::move(text));
    }
}

void LabelledObjectList::Walk(const AssignmentReader& reader)
{
    std::vector<std::pair<MCObjectHandle, TXString>> found;
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle object) {
        Collect(object, reader, found);
        return false;
    });
    for (auto& [object, text] : found)
        fEntries.push_back(std::make_unique<Entry>(Entry{object, std::move(text)}));
}

LabelledObjectList::~LabelledObjectList()
{
    while (!fEntries.empty())
        fEntries.pop_back();
}

MCObjectHandle LabelledObjectList::GetObject(int32_t index) const
{
    return index >= 0 && index < GetCount() ? fEntries[size_t(index)]->object : nullptr;
}

TXString LabelledObjectList::GetText(int32_t index) const
{
    return index >= 0 && index < GetCount() ? fEntries[size_t(index)]->text : TXString();
}
