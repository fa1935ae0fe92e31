#include "lists/cutting/DrawnPartTracking.h"

#include <memory>

#include "cabinet/object/KMPIO.h"
#include "database/tables/DataTracker.h"
#include "database/catalogue/IDataTracker.h"
#include "formula/ExportDataSource.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/ExportPartList.h"
#include "model/partlists/PartListRecord.h"
#include "model/partlists/TeileListeReader.h"
#include "model/records/UnitCounts.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// The change kind a drawn part's rows are announced with, as a unit's parts.
constexpr int32_t kDrawnPartChange = 6;
const char* const kDrawnPartType = "LW Drawn Part";

IHostDocument& Doc() { return Host().Document(); }

// The object's own record's link; false without a record of its own.
bool OwnRecordLink(MCObjectHandle object, TXString& link)
{
    if (!HasCuttingListRecord(object))
        return false;
    CuttingListInfo record;
    CNCInfo nc;
    if (!CollectCuttingListInfo(object, record, nc))
        return false;
    link = record.GetAssignmentName();
    return true;
}

void RewriteCabinet(const TXString& unitId)
{
    if (unitId.IsEmpty() || !QueryHostInterface<IDataTracker>())
        return;
    if (const MCObjectHandle cabinet = FindObjectByIdentifier(unitId))
        KMPIO::UpdateDataTracker(cabinet);
}

}  // namespace

bool IsTrackedDrawnPart(MCObjectHandle object)
{
    if (!object || (Doc().GetObjectType(object) == ObjectType::kPluginObject && !IsUntrackedCustomPart(object)))
        return false;
    TXString link;
    if (!OwnRecordLink(object, link) || !link.IsEmpty())
        return false;
    for (MCObjectHandle up = Doc().ParentObject(object); up; up = Doc().ParentObject(up)) {
        const int16_t type = Doc().GetObjectType(up);
        if (type == ObjectType::kLayer)
            return true;
        // A cabinet's board, a symbol's member or a part of a part: listed through what holds it.
        if (type == ObjectType::kPluginObject || type == ObjectType::kSymbolDefinition || HasCuttingListRecord(up))
            return false;
    }
    return false;
}

void WriteDrawnPartRows(MCObjectHandle object)
{
    const std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>();
    if (!tracker || !object)
        return;
    LWUUIDObject identity(object);
    identity.EnsureUUID();
    const TXString id = identity.GetUUID();
    if (id.IsEmpty())
        return;
    // The part as an export sees it: appended, not merged, accessories included.
    CuttingListCollector collector;
    ExportDataSource parts;
    if (IsTrackedDrawnPart(object))
        parts.BuildPartList(collector, {object}, 'N', true, false);
    const ExportPartList* list = parts.GetPartList();
    if (!list || list->GetPartCount() == 0) {
        tracker->DeleteObject(id);
        return;
    }
    if (tracker->BeginObjectUpdate(id, {kDrawnPartChange}) != kDataTrackerOK)
        return;
    tracker->SetText(id, 0, "part_type", kDrawnPartType);
    // No cabinet: the part's own name stands for its unit, as the export's unit column shows it.
    tracker->SetText(id, 0, "unit_unitname", list->GetPart(0)->GetCabinetName());
    tracker->SetText(id, 0, "jobd_positionnumber", list->GetPart(0)->GetPosition());
    for (int32_t i = 0; i < list->GetPartCount(); ++i)
        WritePartDataTrackerEntries({list->GetPart(i), id}, *tracker, i);
    tracker->EndUpdate();
    DataTrackerIdentifierWritten(id);
}

void RegisterDrawnPartTracking() { SetDataTrackerDrawnParts(&IsTrackedDrawnPart, &WriteDrawnPartRows); }

TrackedDrawnPart::TrackedDrawnPart(MCObjectHandle object) : fObject(object) { OwnRecordLink(object, fLink); }

void TrackedDrawnPart::Rewrite() const
{
    WriteDrawnPartRows(fObject);
    TXString link;
    OwnRecordLink(fObject, link);
    RewriteCabinet(fLink);
    if (!link.EqualNoCase(fLink.view()))
        RewriteCabinet(link);
}
