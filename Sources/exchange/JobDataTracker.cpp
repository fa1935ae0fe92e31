/*
 * Publishes the document's job data as one tracker update, and hands this area's functions to
 * lower layers as pointers, so that those need not include it.
 */
#include "exchange/JobDataTracker.h"

#include <memory>

#include "database/tables/DataTracker.h"
#include "database/catalogue/IDataTracker.h"
#include "exchange/JobDataDialog.h"
#include "exchange/ProjectImporter.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobDataDataTrackerProvider.h"
#include "sdk/IHost.h"
#include "unitdialogs/main/MainDialogTabs.h"

namespace {

// The change kind of the document's own data (cabinets and the other tracked objects announce 6).
constexpr int32_t kDocumentDataChange = 5;

}  // namespace

void UpdateJobDataTracker()
{
    const DataTrackerChangeKinds kinds{kDocumentDataChange};
    const TXString document = GetCurrentDocumentUUID();
    if (document.IsEmpty())
        return;
    // Both checks come before BeginObjectUpdate, so no path leaves an update begun without its
    // EndUpdate.
    const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>();
    if (!tracker)
        return;
    tracker->BeginObjectUpdate(document, kinds);
    // The type text, the job data and the positions all have to be written before EndUpdate to
    // belong to this update.
    tracker->SetText(document, 0, "part_type", "LW Document");
    JobDataDataTrackerProvider provider(nullptr, document);
    provider.AddJobData(*tracker);
    provider.AddPositions(*tracker);
    tracker->EndUpdate();
}

void RegisterJobDataServices()
{
    SetDataTrackerJobDataWriter(&WriteJobDataToDataTracker);
    SetProjectXMLImporter(&ImportProjectFileFromPath);
    SetJobDataDialogRunner(&ShowJobDataDialog);
}
