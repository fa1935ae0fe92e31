// Any bytes as the front code of a unit with a front division, laid out and built into a cabinet object
// of the headless drawing: the tree is rebuilt, laid out, its dividing boards, fronts, door leaves and
// drawers built into the object with their handles, the connectors of its "FAUF" fitting records placed
// (its "FRBL" and "DRVV" records read and walked), the hinges and plates of its doors and the hole rows
// of its middle sides placed, and the tree freed; no tree is left afterwards, and the
// parts land in the object or nowhere. Then the document-defaults loaders
// and the removal of fittings that no longer fit run on the code.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "hostobjects/MachiningRecord.h"
#include "model/FittingList.h"
#include "hostobjects/FittingRecord.h"
#include "fronts/FrontAufteilungModel.h"
#include "fronts/FrontFittingsPlacer.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/CADObject.h"
#include "model/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Every machining record below the object places its drilling at finite coordinates.
bool AllMachiningRecordsFinite(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            for (const TransformMatrix& t : {r.GetPosition(), r.GetEndPosition()})
                for (double v : t.v)
                    if (!std::isfinite(v))
                        return false;
        }
        if (!AllMachiningRecordsFinite(m))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessHost& host = lwfuzz::EmptyDrawing();
    if (!host.drawing().IsPluginTypeRegistered("LW Cabinet"))
        host.drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    const CADObject cabinet(host.drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    LW_FUZZ_CHECK(cabinet.IsValid());

    CabinetUnit unit;
    unit.SetFaceFrameKind('N');
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit.SetDimensions(outline, 600, 720, 560);
    outline.ComputeEdgeNormals();
    unit.SetFrontCode(std::string(reinterpret_cast<const char*>(data), size), false);
    unit.SetHasFrontDivision(true);

    FrontAufteilungModel& model = *unit.GetFrontAufteilungModel();
    LW_FUZZ_CHECK(model.RebuildFrontTree(&outline, false, true, 0) != nullptr);
    // The catalogue names the symbols of the front code's fittings; without one, their articles do.
    FittingList& fittings = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < fittings.GetCount(); ++i)
        if (FittingRecord* r = fittings.GetAt(i); r && r->GetT16().IsEmpty())
            r->SetT16(r->GetArticleId());
    Extended2DPoly copy = outline;
    if (model.LayoutFront(&unit, &copy, 0)) {
        CADObjectGroup container(cabinet.GetHandle());
        model.BuildFrontParts(&unit, &copy, &container, false, false);
        FrontFittingsPlacer placer(&unit);
        placer.PlaceJoints(&copy, cabinet.GetHandle());
        placer.PlaceHinges(cabinet.GetHandle());
        unit.SetHasHoleRow32(true);
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        LW_FUZZ_CHECK(AllMachiningRecordsFinite(cabinet.GetHandle()));
    }
    model.FreeTree();
    LW_FUZZ_CHECK(model.GetRootNode() == nullptr);

    // The document-defaults loaders on the same code: the unit keeps its size, and the fittings are back
    // where they were whenever a loader answers false.
    using Entry = bool (FrontAufteilungModel::*)(Extended2DPoly*);
    for (Entry entry : {&FrontAufteilungModel::UsesDocumentDefaults, &FrontAufteilungModel::ApplyDoorDefaults,
                        &FrontAufteilungModel::ApplyDrawerDefaults, &FrontAufteilungModel::ApplyBlindFrontDefaults}) {
        Extended2DPoly loaderOutline = outline;
        const int16_t count = fittings.GetCount();
        if (!(model.*entry)(&loaderOutline))
            LW_FUZZ_CHECK(fittings.GetCount() == count);
        LW_FUZZ_CHECK(unit.GetWidth() == 600 && unit.GetHeight() == 720 && unit.GetDepth() == 560);
        model.FreeTree();
    }
    // The removal of fittings that no longer fit: a two-sided record splits into four at most.
    Extended2DPoly removalOutline = outline;
    const int16_t held = fittings.GetCount();
    const int32_t removed = unit.GetFittings()->RemoveInvalidFittings(unit, &removalOutline);
    LW_FUZZ_CHECK(removed >= 0 && fittings.GetCount() <= 4 * held);
    model.FreeTree();
    return 0;
}
