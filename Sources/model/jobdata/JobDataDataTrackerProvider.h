#pragma once
// The job data of the document as data tracker rows of one tracked object: the fifteen "jobd_" fields,
// the position the object belongs to, and the stored positions under "jobp_" keys.

#include <cstdint>

#include "sdk/TXString.h"

class IDataTracker;

class JobDataDataTrackerProvider {
public:
    // positionNumber: the caller's text of the position to report on, or null.
    JobDataDataTrackerProvider(const TXString* positionNumber, const TXString& objectId)
        : fPositionNumber(positionNumber), fObjectId(objectId) {}
    ~JobDataDataTrackerProvider() = default;

    // The fifteen fields, then (with a position number) the position's description, number and quantity.
    void AddJobData(IDataTracker& tracker);
    // With a position number, only its three rows under the subindex.
    void AddPositionData(IDataTracker& tracker, int16_t subindex);
    // The number of stored positions, then number, description and quantity of each, suffixed _0, _1, ...
    void AddPositions(IDataTracker& tracker);

private:
    void WritePosition(IDataTracker& tracker, int32_t subindex);

    const TXString* fPositionNumber;
    TXString fObjectId;
};
