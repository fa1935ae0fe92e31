#include "cabinet/object/EditCabinetUnit.h"

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitDialogs.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"
#include "materials/GuiResourceCheck.h"

int EditCabinetUnit(MCObjectHandle object)
{
    if (!object || VWSelection().CheckSingleSelection())
        return kEditUnitCancelled;
    return EditUnitInMainDialog(object);
}

int EditUnitInMainDialog(MCObjectHandle object, const Extended2DPoly* outline)
{
    if (!object)
        return kEditUnitCancelled;
    KMUIDriver edited(object, outline);
    // The unit as it was, to find the equal units after "Change all".
    const KMUIDriver before(object);
    const bool pluginObject = edited.IsPluginObject();

    const MainDialogOutcome outcome =
        UnitDialogs::EditInMainDialog()(object, edited.GetOutline(), edited.GetUnit(), pluginObject);
    const bool confirmed = outcome.confirmed;
    const bool nextPressed = outcome.nextPressed;
    // "Export polygon" of the side editor asks for the outline in the drawing, confirmed or not.
    if (edited.GetUnit().IsPolygonExportRequested())
        edited.DrawOutlinePolygon();
    if (!confirmed)
        return kEditUnitCancelled;
    const int result = nextPressed ? kEditUnitChangedAll : kEditUnitChanged;
    edited.RegenerateOrUpdate();
    KMUIDriver::RemoveInvalidFittingsOf(object);
    Host().Document().SetSelected(object, true);
    if (result == kEditUnitChangedAll)
        ApplyToEqualUnits(edited, before);
    return result;
}

int ApplyToEqualUnits(KMUIDriver& edited, const KMUIDriver& before)
{
    // Collected first: the resets below change the document the walk runs over.
    std::vector<MCObjectHandle> candidates;
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        if (h != edited.GetObjectHandle() && VWObjectHandle(h).IsPluginObject() && KMPIO::IsUnit(h))
            candidates.push_back(h);
        return false;
    });
    int count = 0;
    for (MCObjectHandle h : candidates) {
        KMUIDriver other(h);
        if (!other.IsSameUnitAs(before))
            continue;
        other.ReloadFrom(edited);
        other.WriteParameters();
        other.StoreRecords();
        Host().Document().ResetObject(h);
        ++count;
    }
    return count;
}
