#pragma once
// Host events kept for a plug-in object until its event handler consumes them: the kinds the object
// asked for, the stored events per drawing object in the order they came, and a "changed" mark.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "sdk/MCObjectHandle.h"

// Payload sizes by kind, as the host lays them out.
namespace ObjectEventKind {
constexpr size_t kKind3BlockSize = 268;
constexpr size_t kKind5BlockSize = 560;
constexpr size_t kKind7BlockSize = 128;
}  // namespace ObjectEventKind

// Kind 3: a block whose first 32-bit value identifies it, then a 16-bit value.
struct ObjectEventBlock3 {
    uint8_t block[ObjectEventKind::kKind3BlockSize] = {};
    int16_t value = 0;
    int32_t GetId() const;
};

// Kind 5: a block, then a 16-bit value.
struct ObjectEventBlock5 {
    uint8_t block[ObjectEventKind::kKind5BlockSize] = {};
    int16_t value = 0;
};

class ObjectEventQueue {
public:
    void RegisterKind(int32_t kind) { fKinds[kind] = true; }
    bool IsRegistered(int32_t kind) const { return fKinds.count(kind) != 0; }

    // `payload` is the host's data of the kind, `size` the number of bytes the host states for it: kinds
    // 1 and 2 copy all of it; kinds 3 to 7 their fixed layout (a shorter payload counts as none).
    // Answers whether the event was stored.
    bool StoreEvent(MCObjectHandle object, int32_t kind, const void* payload = nullptr, size_t size = 0);

    // The payload of the first stored event of that object and kind; null when there is none.
    const std::vector<uint8_t>* FindEvent(MCObjectHandle object, int32_t kind) const;
    bool PeekKind3(MCObjectHandle object, ObjectEventBlock3& out) const;
    bool RemoveEvent(MCObjectHandle object, int32_t kind);

    // Each answers whether there was an event, copies its payload out and removes it.
    // Kind 1 when `kind1` is true, else kind 2; `record` gets the one-byte value and the host's data.
    bool TakeKind1Or2(MCObjectHandle object, std::vector<uint8_t>& record, bool kind1);
    bool TakeKind3(MCObjectHandle object, ObjectEventBlock3& out);
    // Only the first kind-3 event, and only when its identifier is `id`; otherwise it stays.
    bool TakeKind3WithId(MCObjectHandle object, ObjectEventBlock3& out, int32_t id);
    bool TakeKind4(MCObjectHandle object, int32_t& first, int32_t& second);
    bool TakeKind5(MCObjectHandle object, ObjectEventBlock5& out);
    bool TakeKind6(MCObjectHandle object, uint8_t& value);
    bool TakeKind7(MCObjectHandle object, uint8_t out[ObjectEventKind::kKind7BlockSize]);

    void RemoveObject(MCObjectHandle object);
    void Clear() { fEvents.clear(); }
    size_t CountEvents(MCObjectHandle object) const { return fEvents.count(object); }

    void SetChanged() { fChanged = true; }
    bool IsChanged() const { return fChanged; }
    void ClearChanged() { fChanged = false; }

private:
    struct Event {
        int32_t kind = 0;
        std::vector<uint8_t> payload;
    };
    using Events = std::multimap<MCObjectHandle, Event>;
    Events::iterator FindFirst(MCObjectHandle object, int32_t kind);
    Events::const_iterator FindFirst(MCObjectHandle object, int32_t kind) const;
    bool Take(MCObjectHandle object, int32_t kind, void* out, size_t size);

    std::map<int32_t, bool> fKinds;
    Events fEvents;  // equal keys keep the order of insertion
    bool fChanged = false;
};

// The event record of one plug-in object: it holds the queue (an ordinary object of ours).
class CObjectEventingData {
public:
    explicit CObjectEventingData(ObjectEventQueue* queue = nullptr) : fQueue(queue) {}
    // Does not release the queue: its owner calls ReleaseQueue.
    virtual ~CObjectEventingData() = default;
    CObjectEventingData(const CObjectEventingData&) = delete;
    CObjectEventingData& operator=(const CObjectEventingData&) = delete;

    void CreateQueue();
    void ReleaseQueue();
    ObjectEventQueue* GetQueue() const { return fQueue; }

    void SetChanged();
    bool IsChanged() const;
    void ClearChanged();

private:
    ObjectEventQueue* fQueue = nullptr;
};
