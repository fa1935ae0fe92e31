#include "cabinet/object/EditCabinetUnit.h"

#include <cstring>
#include <string>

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
#include "model/unit/CarcassRecord.h"

namespace {

WorldPt3 ObjectOffset(MCObjectHandle object)
{
    TransformMatrix matrix;
    return Host().Document().GetMatrix(object, matrix) ? matrix.Offset() : WorldPt3(0, 0, 0);
}

}  // namespace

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
    // The unit as it was, to find the equal units after "Change all", and where its object stood.
    const KMUIDriver before(object);
    const WorldPt3 stood = ObjectOffset(object);
    const bool pluginObject = edited.IsPluginObject();
    const auto hingeCountsBefore = KMUIDriver(object).HingeCountsOfSize();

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
    // A new height (a flap's width) asks its doors' hinge count anew, as a unit drawn at that size gets it; so
    // does a door made smaller or larger in a unit of the same size (a face frame given on the Case page).
    const CabinetUnit &now = edited.GetUnit(), &was = before.GetUnit();
    if (now.GetHeight() != was.GetHeight() || now.GetWidth() != was.GetWidth() ||
        edited.HingeCountsOfSize() != hingeCountsBefore)
        edited.RecountHingesOfSize();
    edited.RegenerateOrUpdate();
    KMUIDriver::RemoveInvalidFittingsOf(object);
    Host().Document().SetSelected(object, true);
    if (result == kEditUnitChangedAll) {
        // The insertion point page moves the object so that its unit stays where it was.
        const WorldPt3 stands = ObjectOffset(object);
        ApplyToEqualUnits(edited, before, stands - stood);
    }
    return result;
}

int ApplyToEqualUnits(KMUIDriver& edited, const KMUIDriver& before, const WorldPt3& editedMove)
{
    // Collected first: the resets below change the document the walk runs over.
    std::vector<MCObjectHandle> candidates;
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        if (h != edited.GetObjectHandle() && VWObjectHandle(h).IsPluginObject() && KMPIO::IsUnit(h))
            candidates.push_back(h);
        return false;
    });
    // What the dialog left as it was stays each cabinet's own: its identifier always (the lists and the
    // exports know a cabinet by it), its job position and its insertion point and height unless the dialog
    // changed the edited unit's.
    const CabinetUnit& was = before.GetUnit();
    const CabinetUnit& now = edited.GetUnit();
    const bool positionChanged = strcmp(was.GetJobPositionName(), now.GetJobPositionName()) != 0;
    const bool cornerChanged = was.GetInsertionPoint() != now.GetInsertionPoint();
    const bool heightChanged = was.GetInsertionHeight() != now.GetInsertionHeight();
    int count = 0;
    for (MCObjectHandle h : candidates) {
        KMUIDriver other(h);
        if (!other.IsSameUnitAs(before))
            continue;
        const CabinetUnit& own = other.GetUnit();
        const std::string identifier = own.GetCarcassRecord()->GetUnitId();
        const std::string position = own.GetJobPositionName();
        const int16_t corner = own.GetInsertionPoint();
        const double height = own.GetInsertionHeight();
        other.ReloadFrom(edited);
        CabinetUnit& unit = other.GetUnit();
        if (!identifier.empty())
            unit.GetCarcassRecord()->SetUnitId(identifier.c_str());
        if (!positionChanged)
            unit.SetJobPositionName(position.c_str());
        if (!cornerChanged)
            unit.SetInsertionPoint(corner);
        else
            KMPIO::MoveBy(h, editedMove);
        if (!heightChanged)
            unit.SetInsertionHeight(height);
        other.WriteParameters();
        other.StoreRecords();
        Host().Document().ResetObject(h);
        ++count;
    }
    return count;
}
