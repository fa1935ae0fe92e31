// A frame's rows in the data tracker: the frame's size and project position under sub-index 0, and the
// cutting-list data of every part of it under the part's sub-index.
#include "frame/LWRahmenPIO.h"

#include "core/text/ResourceStrings.h"
#include "database/catalogue/IDataTracker.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/TrackedObjectRows.h"

namespace {

// The change kind a frame's rows are announced with.
constexpr int32_t kFramePartsChange = 6;
// The unit name of a frame's rows ("Frame"), with the frame texts' list as its fallback.
constexpr int16_t kFrameTextsList = 12011;
constexpr int16_t kFrameUnitName = 23532;

}  // namespace

void LWRahmenPIO::TrackPartData(const VWObjectHandle& frame)
{
    if (!IsFrameObject(frame))
        return;
    const TrackedObjectRows rows = BeginTrackedObjectRows(frame, kFrameObjectName, kFramePartsChange);
    if (!rows)
        return;
    IDataTracker* tracker = rows.tracker.get();
    const TXString& id = rows.id;
    double height = 0, width = 0;
    if (!GetHeight(frame, height))
        height = 0;
    if (!GetWidth(frame, width))
        width = 0;
    tracker->SetText(id, 0, "unit_unitname", GetResourceString(kFrameTextsList, kFrameUnitName));
    tracker->SetReal(id, 0, "unit_unitheight", height);
    tracker->SetReal(id, 0, "unit_unitwidth", width);
    tracker->SetReal(id, 0, "unit_unitdepth", GetPanelThickness(frame));
    int32_t sub = 0;
    for (MCObjectHandle part : CollectParts(frame)) {
        CuttingListInfo r;
        CNCInfo nc;
        ReadFirstCuttingListInfo(part, r, nc);
        r.ConvertTextsToWindowsCharset();
        tracker->SetText(id, sub, "part_itemid", r.GetArticleNo());
        tracker->SetInt(id, sub, "part_unitgroup", r.GetPartType());
        tracker->SetText(id, sub, "part_unitgroupname", r.GetCustomKindName());
        tracker->SetText(id, sub, "part_description", r.GetMaterialName());
        tracker->SetText(id, sub, "part_comment", r.GetRemark());
        tracker->SetText(id, sub, "part_laminate1", r.GetLaminate1());
        tracker->SetText(id, sub, "part_laminate2", r.GetLaminate2());
        tracker->SetText(id, sub, "part_laminate3", r.GetLaminate3());
        tracker->SetReal(id, sub, "part_length", r.GetLength());
        tracker->SetReal(id, sub, "part_width", r.GetWidth());
        tracker->SetReal(id, sub, "part_depth", r.GetThickness());
        tracker->SetReal(id, sub, "part_boardcount", 1.0);
        tracker->SetInt(id, sub, "part_partnumber", sub + 1);
        ++sub;
    }
    tracker->EndUpdate();
}

void LWRahmenPIO::RenewUUIDAndTrack(const VWObjectHandle& frame)
{
    LWUUIDObject(frame).RenewIfDuplicate();
    TrackPartData(frame);
}

void LWRahmenPIO::UntrackPartData(const VWObjectHandle& frame) { RemoveTrackedObjectRows(frame); }
