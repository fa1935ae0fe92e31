/*
 * Fills object lists from host walks, either with the selected objects or with the symbols that
 * use one definition. The lists are taken at construction and do not follow later changes. The
 * selection helpers ask the host afresh or change its selection.
 */
#include "hostobjects/objects/VWSelection.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

VWSelection::VWSelection()
{
    Host().Traversal().Traverse(TraversalCode::kSelected, [this](MCObjectHandle h) {
        if (h)
            Append(h);
        return false;
    });
}

bool VWSelection::CheckSingleSelection()
{
    // A fresh selection is taken, so this object's own elements play no part. None or one selected
    // gives false without an alert.
    const VWSelection selection;
    if (selection.GetCount() <= 1)
        return false;
    ShowCriticalAlert(GetMessageString(kMsgMultipleObjects), GetMessageString(kMsgSelectOneObject));
    return true;
}

VWObjectHandle VWSelection::GetFirstSelected()
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    return selected.empty() ? VWObjectHandle() : VWObjectHandle(selected.front());
}

void VWSelection::SelectOnly(VWObjectList list)
{
    // Deselecting has to come first, or it would undo the selection made next.
    Host().Traversal().DeselectAll();
    list.SetAllSelected(true);
}

VWSymbolInstances::VWSymbolInstances(const TXString& definitionName) : fDefinition(definitionName) { Fill(); }

VWSymbolInstances::VWSymbolInstances(const VWObjectHandle& definition) : fDefinition(definition) { Fill(); }

void VWSymbolInstances::Fill()
{
    // Both constructors set fDefinition before calling this; an unset definition leaves the list
    // empty.
    if (!fDefinition.IsSet())
        return;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [this](MCObjectHandle h) {
        const VWObjectHandle object(h);
        if (object.GetType() == ObjectType::kSymbol && object.GetSymbolDefinition() == fDefinition)
            Append(object);
        return false;
    });
}
