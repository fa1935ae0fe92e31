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
    const ReaderFunction* function = reader.target<ReaderFunction>();
    SharedWalk* shared = tShared && function && *function ? tShared : nullptr;
    if (shared && shared->fWalked && shared->fReader == *function) {
        for (const auto& [object, text] : shared->fFound)
            fEntries.push_back(std::make_unique<Entry>(Entry{object, text}));
        return;
    }
    Walk(reader);
    if (shared && !shared->fWalked) {
        shared->fWalked = true;
        shared->fReader = *function;
        for (const auto& entry : fEntries)
            shared->fFound.emplace_back(entry->object, entry->text);
    }
}

void LabelledObjectList::ForgetShared()
{
    for (SharedWalk* shared = tShared; shared; shared = shared->fOuter) {
        shared->fWalked = false;
        shared->fReader = nullptr;
        shared->fFound.clear();
    }
}

void LabelledObjectList::ForgetSharedWithin(MCObjectHandle container)
{
    if (!container)
        return;
    IHostDocument& doc = Host().Document();
    const auto inside = [&](const std::pair<MCObjectHandle, TXString>& entry) {
        for (MCObjectHandle h = entry.first; h; h = doc.ParentObject(h))
            if (h == container)
                return true;
        return false;
    };
    for (SharedWalk* shared = tShared; shared; shared = shared->fOuter)
        std::erase_if(shared->fFound, inside);
}

void LabelledObjectList::Walk(const AssignmentReader& reader)
{
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle object) {
        const CADObject owner(object);
        for (DataObject d = owner.GetDataObject(kRecordCarrierTag); d.IsValid();
             d = owner.GetNextDataObject(d, kRecordCarrierTag)) {
            const uint8_t* stored = d.GetRecord();
            if (!stored || Host().Records().GetDataObjectSize(d.GetHandle()) < kDataObjectPrefixSize + sizeof(uint32_t))
                continue;
            uint32_t tag = 0;
            std::memcpy(&tag, stored, sizeof tag);
            if (SwapBytes32Value(tag) != kCuttingListTag)
                continue;
            TXString text = reader(d);
            if (!text.IsEmpty())
                fEntries.push_back(std::make_unique<Entry>(Entry{object, std::move(text)}));
        }
        return false;
    });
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
