/*
 * Connects the frame object type and its two insertion tools to the host's events. An object event
 * fetches the frame interface object through Pane() and passes the call on; when the host hands
 * none out, the event does nothing or gives a fixed answer. Tool events work on a FrameToolData
 * inside a memory block that the caller supplies, so OnCreateData has to run before the other tool
 * events. One handler class serves both tools, and its fThreeD flag picks the plan or the 3-D
 * function. The row functions describe type and tools for registration, and RegisterFrameServices
 * installs callbacks for other areas.
 */
#include "registration/FrameObjectEvents.h"

#include "frame/RahmenRegenerateContext.h"

#include <cmath>
#include <new>

#include "frame/FrameCommands.h"
#include "frame/FrameInsertionTool.h"
#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"
#include "database/tables/DataTracker.h"
#include "frame/LWFrameStateListener.h"
#include "frame/LWRahmenPIO.h"
#include "materials/MaterialDialogFavorites.h"
#include "interfaces/ObjectPaneInterfaces.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr const char* kSegmentPatternField = "SegmentPattern";

// The host counts the context menu's separator; the interface object does not.
constexpr int32_t kContextMenuSeparators = 1;

}  // namespace

void FrameObjectHandler::OnRegenerate(MCObjectHandle object)
{
    if (auto frames = Pane())
        frames->RegenerateObject(object);
}

int32_t FrameObjectHandler::OnInitProperties(const char*)
{
    // The properties are set up before the object name is declared, both on the same interface
    // object. Without an interface object neither happens, yet the event is still answered as
    // handled.
    if (auto frames = Pane()) {
        frames->InitObjectProperties(nullptr, 0);
        frames->DeclareObjectName();
    }
    return ObjectEventAnswer::kHandled;
}

void FrameObjectHandler::OnContextMenu(MCObjectHandle object, IContextMenuBuilder* menu)
{
    if (auto frames = Pane())
        frames->GetContextMenuEntries(object, menu);
}

void FrameObjectHandler::OnContextMenuCommand(MCObjectHandle object, int32_t entry)
{
    // Entry 3 from the host, for example, reaches the interface object as entry 2.
    if (auto frames = Pane())
        frames->OnContextMenuEntry(object, entry - kContextMenuSeparators);
}

int32_t FrameObjectHandler::OnPreferences(MCObjectHandle)
{
    // Preset so that a missing interface object gives the same answer as a cancelled dialog.
    int32_t result = ObjectPaneAnswer::kCancelled;
    if (auto frames = Pane())
        frames->RunPreferencesDialog(0, 0, result, 0);
    return result;
}

// Each row gives a field's name, record type, default, choices and label; defaults are texts even
// for numbers and booleans. The choices of p3 are "0", "1" and "2" at indexes 0, 1 and 2, so
// inserting or reordering one would break the match between index and value. The twelfth row stops
// after its default and leaves its choices and label at the struct's own defaults.
std::vector<PluginFieldSpec> FrameParameterFields()
{
    using namespace RecordFieldType;
    // Field 12, the segment pattern, has no widget; its name is the record format's. The pattern kind's
    // choices are its values, so a choice's index is the number the builder reads. The labels are the
    // names the host shows for the parameters (the preferences dialog's labels).
    return {
        {"p1", kCoordDisp, "600", {}, "Width"},
        {"p2", kCoordDisp, "800", {}, "Height"},
        {"p3", kText, "0", {"0", "1", "2"}, "Pattern"},
        {"p4", kText, "Eckig 60x20", {}, "Stile profile"},
        {"edtRail", kText, "Eckig 60x20", {}, "Rail profile"},
        {"edtCentralStile", kText, "", {}, "Centre stile profile"},
        {"p5", kText, "Fuellung", {}, "Panel"},
        {"edtAltPanel", kText, "", {}, "Alternative panel"},
        {"chkResizeAltPanel", kBoolean, "True", {}, "Resize alternative panel"},
        {"edtFrontBead", kText, "", {}, "Front bead"},
        {"edtBackBead", kText, "", {}, "Back bead"},
        {kSegmentPatternField, kText, ""},
        {"popStileClass", kText, "0", {}, "Stile class"},
        {"popRailClass", kText, "0", {}, "Rail class"},
        {"popPanelClass", kText, "0", {}, "Panel class"},
        {"popAltPanelClass", kText, "0", {}, "Alternative panel class"},
        {"popFrontBeadClass", kText, "0", {}, "Front bead class"},
        {"popBackBeadClass", kText, "0", {}, "Back bead class"},
        {"popFrameSection", kText, "Standard", {}, "Frame section"},
        {"chkCreate2DPart", kBoolean, "True", {}, "Create 2-D part"},
    };
}

namespace {

// The cast is unchecked: it holds only for a block in which OnCreateData has already constructed a
// FrameToolData.
FrameToolData& ToolData(void* block) { return *static_cast<FrameToolData*>(block); }

}  // namespace

void FrameToolHandler::OnCreateData(void* block)
{
    // Placement new builds the data in the given block and allocates nothing. The block must
    // therefore have at least the size named in the tool rows, sizeof(FrameToolData).
    FrameToolData* data = new (block) FrameToolData();
    if (fThreeD)
        InitToolData3D(*data, kFrameObjectName);
}

void FrameToolHandler::OnActivate(void* block, bool)
{
    fThreeD ? ResetTool3D(ToolData(block)) : ResetTool(ToolData(block));
}

// Leaving the tool for good starts it afresh with the type's defaults.
void FrameToolHandler::OnDeactivate(void* block, bool temporary)
{
    // A temporary leave changes nothing in the block here; only a final one restarts the tool.
    if (!temporary)
        fThreeD ? RestartTool3D(ToolData(block)) : RestartTool(ToolData(block));
}

int32_t FrameToolHandler::OnAddPoint(void* block, const WorldPt3& point)
{
    // A NaN or infinite coordinate refuses the click before the tool's data changes. The
    // coordinates serve this check alone, since the functions below receive only the tool data.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return ToolAnswer::kRefuseClick;
    fThreeD ? AddFirstPoint3D(ToolData(block)) : AddFirstPoint(ToolData(block));
    return ToolAnswer::kNone;
}

// Plan and 3-D tool share this step, so fThreeD is not asked.
void FrameToolHandler::OnPopPoint(void* block) { RemoveFirstPoint(ToolData(block)); }

void FrameToolHandler::OnDraw(void* block) { fThreeD ? DrawPreview3D(ToolData(block)) : DrawPreview(ToolData(block)); }

void FrameToolHandler::OnComplete(void* block)
{
    // The casts give both branches of the conditional the same type and drop what the create
    // functions return.
    fThreeD ? (void)CreateFrame3D(ToolData(block)) : (void)CreateFrame(ToolData(block));
}

ToolRow FrameInsertionToolRow()
{
    // The row carries the handler's address, so the handler must outlive this call; a local
    // without static would leave the pointer dangling.
    static FrameToolHandler handler(false);
    return {"Frame insertion", sizeof(FrameToolData), &handler};
}

ToolRow FrameInsertion3DToolRow()
{
    static FrameToolHandler handler(true);
    return {"Frame insertion 3D", sizeof(FrameToolData), &handler};
}

ObjectTypeRow FrameObjectRow()
{
    // One handler serves every call, while the field list is built anew for each row.
    static FrameObjectHandler handler;
    return {kFrameObjectName, FrameParameterFields(), &handler};
}

void RegisterFrameServices()
{
    // The loader is made inside the callback, so no state passes from one loading of defaults to
    // the next.
    FrameMaterialServices::LoadDefaults().Register([](MaterialDialogValues& values, const TXString& fileName) {
        MaterialDialogFavoriteValues loader;
        return loader.LoadDefaultValues(values, fileName);
    });
    RegisterFrameStateListener();
    // The document walks write a frame's rows as its regeneration does.
    SetDataTrackerWriter(kFrameObjectName, [](MCObjectHandle object) { LWRahmenPIO::TrackPartData(VWObjectHandle(object)); });
    SetDataTrackerTransientHeaderTag(RahmenRegenerateContext::kTag);
}
