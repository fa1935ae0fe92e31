#include "lists/cutting/UnitDataTrackerEntriesRegistration.h"

#include <memory>

#include "database/catalogue/IDataTracker.h"
#include "model/jobdata/JobDataDataTrackerProvider.h"
#include "formula/ExportDataSource.h"
#include "lists/cutting/UnitPlaceholders.h"
#include "model/unit/CarcassRecord.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/UnitCounts.h"
#include "model/records/UnitDataTrackerEntries.h"
#include "sdk/IHost.h"

namespace {

// The change kind the unit's entries are announced with.
constexpr int32_t kUnitPartsChange = 6;

bool WriteEntries(MCObjectHandle cabinet, const CarcassRecord& carcass)
{
    const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>();
    if (!tracker)
        return false;
    // The unit's parts as an export sees them: appended, not merged, accessories included.
    CuttingListCollector collector;
    ExportDataSource parts;
    parts.BuildPartList(collector, {cabinet}, 'N', true, false);

    const TXString id(carcass.GetUnitId());
    if (tracker->BeginObjectUpdate(id, {kUnitPartsChange}) != kDataTrackerOK)
        return false;
    const bool listed = tracker->SetText(id, 0, "part_type", "LW KM PIO") == kDataTrackerOK;
    const ExportPartList& list = *parts.GetPartList();
    if (list.GetPartCount() > 0) {
        // The unit's own entries, from the unit data the evaluation met first, then the job data with
        // the unit's position.
        UnitDataFieldsWriter(list, 1, carcass, id).Write(*tracker);
        const TXString position(carcass.GetJobPositionName());
        JobDataDataTrackerProvider(&position, id).AddJobData(*tracker);
        for (int32_t i = 0; i < list.GetPartCount(); ++i)
            WritePartDataTrackerEntries({list.GetPart(i), id}, *tracker, i);
    }
    tracker->EndUpdate();
    return listed;
}

}  // namespace

void RegisterUnitDataTrackerEntries() { UnitDataTrackerEntries::Write().Register(&WriteEntries); }
