#pragma once
// The rows a drawing object with its own UUID (a frame, a worktop) keeps in the data tracker: begun under
// the UUID with the object's part type and project position, and removed with the object.

#include <cstdint>
#include <memory>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class IDataTracker;

// The tracker and the object's UUID of an update just begun, with the rows "part_type",
// "jobd_projectid" and "jobd_positionnumber" of sub-index 0 written. No tracker when the object has no
// UUID, the host no tracker, or the tracker refused the update.
struct TrackedObjectRows {
    std::shared_ptr<IDataTracker> tracker;
    TXString id;
    explicit operator bool() const { return tracker != nullptr; }
};
TrackedObjectRows BeginTrackedObjectRows(const VWObjectHandle& object, const TXString& partType, int32_t changeKind);
// Every row of the object's UUID; nothing for an object without one.
void RemoveTrackedObjectRows(const VWObjectHandle& object);
