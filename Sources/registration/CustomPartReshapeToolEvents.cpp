/*
 * Translates the host's data bar events into those of the reshape field and supplies the
 * registration row of the custom part reshape tool.
 */
#include "registration/CustomPartReshapeToolEvents.h"

#include "registration/ReshapeToolEvents.h"
#include "tools/CustomPartCuttingListInfo.h"
#include "tools/CustomPartReshapeHandler.h"

int32_t ReshapeFieldEventKind(int32_t hostKind)
{
    switch (hostKind) {
    case DataBarEvent::kSetUp: return ReshapeDataBarField::kSetUp;
    case DataBarEvent::kValueTyped: return ReshapeDataBarField::kTyped;
    case DataBarEvent::kRefresh: return ReshapeDataBarField::kValueUpdate;
    case DataBarEvent::kLeave: return ReshapeDataBarField::kRelease;
    default: return ReshapeDataBarField::kIgnored;
    }
}

ToolRow CustomPartReshapeToolRow()
{
    // Static because the returned row keeps the handler's address.
    static ReshapeToolHandler<CustomPartReshapeHandler> handler(kCustomPartTypeName);
    return {kCustomPartReshapeToolName, 1, &handler};
}
