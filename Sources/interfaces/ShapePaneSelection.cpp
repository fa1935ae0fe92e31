/*
 * Keeps the shown object, the selection bytes and a snapshot of the selection, and answers from
 * them what a pane works on.
 */
#include "interfaces/ShapePaneSelection.h"

#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

PaneSelectionInfo SelectionInfoForCount(int32_t count)
{
    PaneSelectionInfo info{};
    info[0] = count > 1 ? 1 : 0;
    return info;
}

void ShapePaneSelection::Activate(MCObjectHandle object, const PaneSelectionInfo& info)
{
    fObject = object;
    fInfo = info;
    fSelected = Host().Traversal().SelectedObjects();
}

void ShapePaneSelection::Deactivate()
{
    // The selection bytes stay, but with both sources emptied GetObjects answers an empty list.
    fObject = nullptr;
    fSelected.clear();
}

std::vector<MCObjectHandle> ShapePaneSelection::GetObjects() const
{
    if (fInfo[0] && !fInfo[1])
        return fSelected;
    if (fObject)
        return {fObject};
    return {};
}
