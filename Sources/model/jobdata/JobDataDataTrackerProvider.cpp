#include "model/jobdata/JobDataDataTrackerProvider.h"

#include "database/catalogue/IDataTracker.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"

void JobDataDataTrackerProvider::AddJobData(IDataTracker& tracker)
{
    const JobData job;
    const struct {
        const char* key;
        TXString (JobData::*get)() const;
    } fields[] = {
        {"jobd_projectid", &JobData::GetProjectID},
        // The key's spelling is the interface's: peers read it so.
        {"jobd_projectcomission", &JobData::GetProjectCommission},
        {"jobd_projectconstruction", &JobData::GetProjectConstruction},
        {"jobd_administrator", &JobData::GetAdministrator},
        {"jobd_postalcode", &JobData::GetPostalCode},
        {"jobd_city", &JobData::GetCity},
        {"jobd_streetname", &JobData::GetStreetName},
        {"jobd_company", &JobData::GetCompany},
        {"jobd_title", &JobData::GetTitle},
        {"jobd_firstname", &JobData::GetFirstName},
        {"jobd_lastname", &JobData::GetLastName},
        {"jobd_deliverydate", &JobData::GetDeliveryDate},
        {"jobd_deliveryweek", &JobData::GetDeliveryWeek},
        {"jobd_deliveryyear", &JobData::GetDeliveryYear},
        {"jobd_customernumber", &JobData::GetCustomerNumber},
    };
    for (const auto& field : fields)
        tracker.SetText(fObjectId, 0, field.key, (job.*field.get)());
    WritePosition(tracker, 0);
}

void JobDataDataTrackerProvider::AddPositionData(IDataTracker& tracker, int16_t subindex)
{
    WritePosition(tracker, subindex);
}

void JobDataDataTrackerProvider::WritePosition(IDataTracker& tracker, int32_t subindex)
{
    if (!fPositionNumber)
        return;
    const JobPosition position = JobData().FindPosition(*fPositionNumber);
    tracker.SetText(fObjectId, subindex, "jobd_positionname", position.GetDescription());
    tracker.SetText(fObjectId, subindex, "jobd_positionnumber", position.GetNumber());
    tracker.SetText(fObjectId, subindex, "jobd_positionquantity", position.GetQuantity());
}

void JobDataDataTrackerProvider::AddPositions(IDataTracker& tracker)
{
    JobPositionen positions;
    CollectJobPositions(positions);
    tracker.SetInt(fObjectId, 0, "jobp_numpositions", positions.GetCount());
    for (int16_t i = 0; i < positions.GetCount(); ++i) {
        const JobPosition position = positions.GetAt(i);
        const TXString suffix = "_" + TXString::FromInt(i);
        tracker.SetText(fObjectId, 0, "jobp_positionname" + suffix, position.GetNumber());
        // The key's spelling is the interface's: peers read it so.
        tracker.SetText(fObjectId, 0, "jobp_positiondesciption" + suffix, position.GetDescription());
        tracker.SetText(fObjectId, 0, "jobp_positionquantity" + suffix, position.GetQuantity());
    }
}
