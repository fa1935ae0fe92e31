#include "registration/CustomPartReshapeToolEvents.h"

#include "hostobjects/VWSelection.h"
#include "sdk/IHost.h"
#include "tools/CustomPartCuttingListInfo.h"
#include "tools/CustomPartReshapeHandler.h"

namespace {

// The host's data bar events as the reshape field knows them.
int32_t FieldEventKind(int32_t hostKind)
{
    switch (hostKind) {
    case DataBarEvent::kSetUp: return ReshapeDataBarField::kSetUp;
    case DataBarEvent::kValueTyped: return ReshapeDataBarField::kTyped;
    case DataBarEvent::kRefresh: return ReshapeDataBarField::kValueUpdate;
    case DataBarEvent::kLeave: return ReshapeDataBarField::kRelease;
    default: return ReshapeDataBarField::kIgnored;
    }
}

}  // namespace

CustomPartReshapeToolHandler::CustomPartReshapeToolHandler() = default;
CustomPartReshapeToolHandler::~CustomPartReshapeToolHandler() = default;

void CustomPartReshapeToolHandler::StartOnSelection()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (selection.GetAt(i).IsPluginObjectNamed(kCustomPartTypeName)) {
            fHandler->Start(selection.GetAt(i).GetHandle());
            return;
        }
}

void CustomPartReshapeToolHandler::OnActivate(void*, bool)
{
    // A tool restored after another one starts afresh: the handles it showed go first.
    if (fHandler)
        fHandler->Stop();
    fHandler = std::make_unique<CustomPartReshapeHandler>(GetInstalledHost());
    StartOnSelection();
}

void CustomPartReshapeToolHandler::OnDeactivate(void*, bool)
{
    if (fHandler)
        fHandler->Stop();
    fHandler.reset();
}

void CustomPartReshapeToolHandler::OnDraw(void*)
{
    if (fHandler)
        fHandler->Track();
}

void CustomPartReshapeToolHandler::OnDataBar(void*, int32_t kind, int32_t field)
{
    if (!fHandler)
        return;
    const ReshapeDataBarEvent data{field};
    fHandler->HandleEvent(FieldEventKind(kind), &data);
}

void CustomPartReshapeToolHandler::OnReshape(void*, int32_t event, ToolHandle, const WorldPt3&)
{
    if (!fHandler)
        return;
    switch (event) {
    case ToolEvent::kReshapePick: fHandler->PickHandle(); break;
    case ToolEvent::kReshapeTrack: fHandler->Track(); break;
    case ToolEvent::kReshapeComplete: fHandler->Complete(); break;
    case ToolEvent::kReshapeStop: {
        // The tool stays on the part: its handles come back for the new box.
        const MCObjectHandle part = fHandler->Part();
        fHandler->Stop();
        if (part)
            fHandler->Start(part);
        break;
    }
    default: break;
    }
}

ToolRow CustomPartReshapeToolRow()
{
    static CustomPartReshapeToolHandler handler;
    return {kCustomPartReshapeToolName, 1, &handler};
}
