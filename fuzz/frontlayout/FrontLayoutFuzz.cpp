// Any bytes as the front code of a unit with a front division, laid out and built into a cabinet object
// of the headless drawing: the tree is rebuilt, laid out, its dividing boards, fronts, door leaves and
// drawers built into the object and freed; no tree is left afterwards, and the parts land in the object
// or nowhere.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "fronts/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"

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
    Extended2DPoly copy = outline;
    if (model.LayoutFront(&unit, &copy, 0)) {
        CADObjectGroup container(cabinet.GetHandle());
        model.BuildFrontParts(&unit, &copy, &container, true, false);
        LW_FUZZ_CHECK(model.GetRootNode() == nullptr);
    }
    model.FreeTree();
    LW_FUZZ_CHECK(model.GetRootNode() == nullptr);
    return 0;
}
