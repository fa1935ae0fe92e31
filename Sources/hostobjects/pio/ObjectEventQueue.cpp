#include "hostobjects/pio/ObjectEventQueue.h"

#include <cstring>
#include <new>

namespace {

constexpr size_t kKind3Size = ObjectEventKind::kKind3BlockSize + 2;
constexpr size_t kKind5Size = ObjectEventKind::kKind5BlockSize + 2;

// Bytes a payload of the kind holds; 0 for kinds stored bare; -1 for kinds not kept at all.
long FixedSize(int32_t kind, size_t stated)
{
    switch (kind) {
    case 1:
    case 2:
        return long(stated);
    case 3: return long(kKind3Size);
    case 4: return 8;
    case 5: return long(kKind5Size);
    case 6: return 1;
    case 7: return long(ObjectEventKind::kKind7BlockSize);
    case 8:
    case 9:
    case 13:
        return 0;
    default:
        return -1;
    }
}

void CopyBlockAndValue(const std::vector<uint8_t>& payload, uint8_t* block, size_t blockSize, int16_t& value)
{
    std::memcpy(block, payload.data(), blockSize);
    std::memcpy(&value, payload.data() + blockSize, sizeof value);
}

}  // namespace

int32_t ObjectEventBlock3::GetId() const
{
    int32_t id;
    std::memcpy(&id, block, sizeof id);
    return id;
}

bool ObjectEventQueue::StoreEvent(MCObjectHandle object, int32_t kind, const void* payload, size_t size)
{
    if (!IsRegistered(kind))
        return false;
    const long expected = FixedSize(kind, size);
    if (expected < 0)
        return false;
    Event event;
    event.kind = kind;
    if (kind >= 1 && kind <= 7) {
        // A kind with data needs all of it: copying the fixed layout from fewer bytes would read past them.
        if (!payload || size == 0 || size < size_t(expected))
            return false;
        const auto* bytes = static_cast<const uint8_t*>(payload);
        event.payload.assign(bytes, bytes + expected);
    }
    fEvents.emplace(object, std::move(event));
    return true;
}

ObjectEventQueue::Events::iterator ObjectEventQueue::FindFirst(MCObjectHandle object, int32_t kind)
{
    auto [from, to] = fEvents.equal_range(object);
    for (auto it = from; it != to; ++it)
        if (it->second.kind == kind)
            return it;
    return fEvents.end();
}

ObjectEventQueue::Events::const_iterator ObjectEventQueue::FindFirst(MCObjectHandle object, int32_t kind) const
{
    auto [from, to] = fEvents.equal_range(object);
    for (auto it = from; it != to; ++it)
        if (it->second.kind == kind)
            return it;
    return fEvents.end();
}

const std::vector<uint8_t>* ObjectEventQueue::FindEvent(MCObjectHandle object, int32_t kind) const
{
    auto it = FindFirst(object, kind);
    return it == fEvents.end() ? nullptr : &it->second.payload;
}

bool ObjectEventQueue::PeekKind3(MCObjectHandle object, ObjectEventBlock3& out) const
{
    auto it = FindFirst(object, 3);
    if (it == fEvents.end())
        return false;
    CopyBlockAndValue(it->second.payload, out.block, sizeof out.block, out.value);
    return true;
}

bool ObjectEventQueue::RemoveEvent(MCObjectHandle object, int32_t kind)
{
    auto it = FindFirst(object, kind);
    if (it == fEvents.end())
        return false;
    fEvents.erase(it);
    return true;
}

bool ObjectEventQueue::Take(MCObjectHandle object, int32_t kind, void* out, size_t size)
{
    auto it = FindFirst(object, kind);
    if (it == fEvents.end())
        return false;
    std::memcpy(out, it->second.payload.data(), size);
    fEvents.erase(it);
    return true;
}

bool ObjectEventQueue::TakeKind1Or2(MCObjectHandle object, std::vector<uint8_t>& record, bool kind1)
{
    auto it = FindFirst(object, kind1 ? 1 : 2);
    if (it == fEvents.end())
        return false;
    record = std::move(it->second.payload);
    fEvents.erase(it);
    return true;
}

bool ObjectEventQueue::TakeKind3(MCObjectHandle object, ObjectEventBlock3& out)
{
    if (!PeekKind3(object, out))
        return false;
    return RemoveEvent(object, 3);
}

bool ObjectEventQueue::TakeKind3WithId(MCObjectHandle object, ObjectEventBlock3& out, int32_t id)
{
    ObjectEventBlock3 found;
    if (!PeekKind3(object, found) || found.GetId() != id)
        return false;
    out = found;
    return RemoveEvent(object, 3);
}

bool ObjectEventQueue::TakeKind4(MCObjectHandle object, int32_t& first, int32_t& second)
{
    int32_t values[2];
    if (!Take(object, 4, values, sizeof values))
        return false;
    first = values[0];
    second = values[1];
    return true;
}

bool ObjectEventQueue::TakeKind5(MCObjectHandle object, ObjectEventBlock5& out)
{
    auto it = FindFirst(object, 5);
    if (it == fEvents.end())
        return false;
    CopyBlockAndValue(it->second.payload, out.block, sizeof out.block, out.value);
    fEvents.erase(it);
    return true;
}

bool ObjectEventQueue::TakeKind6(MCObjectHandle object, uint8_t& value) { return Take(object, 6, &value, 1); }

bool ObjectEventQueue::TakeKind7(MCObjectHandle object, uint8_t out[ObjectEventKind::kKind7BlockSize])
{
    return Take(object, 7, out, ObjectEventKind::kKind7BlockSize);
}

void ObjectEventQueue::RemoveObject(MCObjectHandle object) { fEvents.erase(object); }

void CObjectEventingData::CreateQueue()
{
    if (!fQueue)
        fQueue = new (std::nothrow) ObjectEventQueue;
}

void CObjectEventingData::ReleaseQueue()
{
    delete fQueue;
    fQueue = nullptr;
}

void CObjectEventingData::SetChanged()
{
    if (fQueue)
        fQueue->SetChanged();
}

bool CObjectEventingData::IsChanged() const { return fQueue && fQueue->IsChanged(); }

void CObjectEventingData::ClearChanged()
{
    if (fQueue)
        fQueue->ClearChanged();
}
