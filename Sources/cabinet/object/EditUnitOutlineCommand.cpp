#include "cabinet/object/EditUnitOutlineCommand.h"

#include "cabinet/object/EditCabinetUnit.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/PolyDialog.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

void AlertWithAdvice(int16_t text, int16_t advice)
{
    ShowCriticalAlert(GetDialogMessageString(text), GetDialogMessageString(advice));
}

// The shape's polygon lives only as long as the command: it goes on every path once made.
class TemporaryPolygon {
public:
    explicit TemporaryPolygon(MCObjectHandle polygon) : fPolygon(polygon) {}
    TemporaryPolygon(const TemporaryPolygon&) = delete;
    TemporaryPolygon& operator=(const TemporaryPolygon&) = delete;
    ~TemporaryPolygon()
    {
        if (fPolygon)
            Host().Document().DeleteObject(fPolygon, true);
    }
    MCObjectHandle Get() const { return fPolygon; }

private:
    MCObjectHandle fPolygon;
};

}  // namespace

bool EditUnitOutlineFromPolygon()
{
    const VWSelection selection;
    const TemporaryPolygon polygon(selection.CopyFirstShapeAsPolygon().GetHandle());
    if (!polygon.Get()) {
        AlertWithAdvice(kMsgActiveObjectNotPolygon, kMsgCommandNeedsPolygon);
        return false;
    }
    if (!Extended2DPoly::ValidatePolygonObject(polygon.Get()))
        return false;
    const MCObjectHandle unit = selection.FirstSymbolOrPlugIn().GetHandle();
    if (!unit) {
        AlertWithAdvice(kMsgSelectOneUnit, kMsgSelectUnitAndShape);
        return false;
    }
    const std::unique_ptr<Extended2DPoly> outline = BuildOutlineFromPolygon(unit, polygon.Get());
    // No unit for the editor: its "Export polygon" has no unit to ask. The editor opens on the view of the
    // outline's own kind (the unit's), so the new outline keeps it.
    bool assigned = false;
    {
        MainDialogWindowParent parent;
        assigned = RunPolyDialog(*outline, nullptr, parent.GetParentWindow());
    }
    return assigned && ApplyOutlineToUnit(unit, *outline);
}

std::unique_ptr<Extended2DPoly> BuildOutlineFromPolygon(MCObjectHandle unitObject, MCObjectHandle polygon)
{
    auto outline = std::make_unique<Extended2DPoly>(CADObject(polygon));
    outline->StoreReferencePoints();
    KMUIDriver current(unitObject);
    outline->SetKind(current.GetOutline().GetKind());
    return outline;
}

bool ApplyOutlineToUnit(MCObjectHandle unitObject, const Extended2DPoly& outline)
{
    const bool confirmed = EditUnitInMainDialog(unitObject, &outline) != kEditUnitCancelled;
    Host().Document().SetSelected(unitObject, true);
    return confirmed;
}
