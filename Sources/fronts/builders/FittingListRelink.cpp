// The fitting list's pass that reads a front node: its records follow the node to a new id.

#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/FittingList.h"

int16_t FittingList::RelinkNodeFittings(const FrontNode& node, int32_t newId)
{
    RemoveMatching(kCodeFAUF, newId, kAnySide);
    for (FittingRecord& r : fRecords) {
        if (r.GetComponentCode() != kCodeFAUF || r.GetComponentId() != node.GetId())
            continue;
        r.SetComponentId(newId);
        if (!node.IsPaired())
            continue;
        switch (r.GetSide()) {
        case 'l': r.SetSide('r'); break;
        case 'r': r.SetSide('l'); break;
        case 'L': r.SetSide('R'); break;
        case 'R': r.SetSide('L'); break;
        default: break;
        }
    }
    return GetCount();
}
