/*
 * Writes and deletes an object's rows in the host's data tracker, keyed by the object's UUID;
 * without a UUID both functions leave the tracker untouched.
 */
#include "model/records/TrackedObjectRows.h"

#include "database/catalogue/IDataTracker.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHost.h"

TrackedObjectRows BeginTrackedObjectRows(const VWObjectHandle& object, const TXString& partType, int32_t changeKind)
{
    const LWUUIDObject identity(object);
    if (!identity.HasUUID())
        return {};
    const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>();
    const TXString id = identity.GetUUID();
    // The null test runs first, so the update is begun only on a real tracker. No row is written
    // until the tracker has accepted the update; a refusal returns an empty result, which tests
    // false.
    if (!tracker || tracker->BeginObjectUpdate(id, {changeKind}) != kDataTrackerOK)
        return {};
    const ProjectItemObject item(object.GetHandle());
    tracker->SetText(id, 0, "part_type", partType);
    tracker->SetText(id, 0, "jobd_projectid", item.GetProjectID());
    tracker->SetText(id, 0, "jobd_positionnumber", item.GetPositionNumber());
    return {tracker, id};
}

void RemoveTrackedObjectRows(const VWObjectHandle& object)
{
    const LWUUIDObject identity(object);
    if (!identity.HasUUID())
        return;
    if (const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>())
        tracker->DeleteObject(identity.GetUUID());
}
