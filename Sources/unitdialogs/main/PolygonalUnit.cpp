/*
 * Builds a unit from the first selected object. PolygonSource prepares the polygon and supplies
 * placement, height and kind, while the Extended2DPoly made from it carries the sides the user
 * assigns in the polygon dialog. The outline then goes either to a new cabinet object, or through
 * the main dialog to a symbol. The source has to outlive that step, because its transform and
 * height are still read there, and its polygon is deleted only afterwards.
 */
#include "unitdialogs/main/PolygonalUnit.h"

#include <vector>

#include "LWNCBoards/export/KeyStates.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/PolyDialog.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/PolygonSource.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FaceFrameOnPolygon.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTraversal.h"
#include "unitdialogs/main/MainDialogNew.h"

namespace {

// The unit's polygon kind of a unit laid along a drawn polygon.
constexpr int16_t kPolygonalUnitKind = 2;

void AlertWithAdvice(int16_t message)
{
    ShowCriticalAlert(GetMessageString(message), GetMessageString(kMsgSelectWallOrPolygon));
}

// A new cabinet object at the source's placement built along the outline; deleted again when it could
// not be made a cabinet.
void PlaceCabinet(const PolygonSource& source, const Extended2DPoly& outline)
{
    const MCObjectHandle object =
        Host().PluginObjects().CreatePluginObjectAt(kCabinetObjectName, source.GetTransformMatrix());
    if (!object)
        return;
    KMUIDriver driver(object, &outline, true, source.GetHeight());
    driver.GetUnit().SetPolygonKind(kPolygonalUnitKind);
    // The document's case favourite may give a face frame, which the unit's Case dialog would refuse.
    DropFaceFrameOfNewUnit(driver.GetUnit(), outline);
    if (driver.CreateObject())
        Host().Document().SetSelected(object, true);
    else
        Host().Document().DeleteObject(object, false);
}

bool MakeUnitSymbol(Extended2DPoly& outline)
{
    CabinetUnit unit(true);
    unit.SetDimensionsFromOutline(outline, 0);
    if (!RunMainDialogOnNewUnit(outline, unit))
        return false;
    return !unit.MakeSymbolUnit(&outline).IsNone();
}

}  // namespace

bool CreatePolygonalUnit()
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (selected.empty())
        return false;
    PolygonSource source(selected.front());
    if (!source.Prepare()) {
        // A source that has already reported its own error gets no second alert.
        if (!source.IsErrorReported())
            AlertWithAdvice(kMsgNoTransformationBase);
        return false;
    }
    const MCObjectHandle polygon = source.GetPolygon();
    if (Host().Document().GetObjectType(polygon) != ObjectType::kPolygon) {
        AlertWithAdvice(kMsgNoPolygonalUnitBase);
        return false;
    }
    if (!Extended2DPoly::ValidatePolygonObject(polygon))
        return false;
    Extended2DPoly outline{CADObject(polygon)};
    outline.SaveCurrentPoints();
    outline.SetKind(source.GetPolygonKind());
    outline.SetDeclaredKind(source.GetPolygonKind());
    bool symbol = false;
    if (RunPolyDialog(outline, nullptr)) {
        // The key is read after the dialog has returned, so it is the state at closing that picks
        // cabinet or symbol.
        if (GetShiftKeyState() == 0)
            PlaceCabinet(source, outline);
        else
            symbol = MakeUnitSymbol(outline);
    }
    // Reached after a cancelled dialog too, and only once both branches are done with the source.
    source.DeletePolygon();
    return symbol;
}

// Kind 2 swaps the corner's coordinates before adding them. With origin (100, 200) and corner (30,
// 50), kind 2 gives (150, 230), while the other kinds add their corner unswapped and would give
// (130, 250).
WorldPt PolygonReferencePoint(const Extended2DPoly& outline)
{
    const WorldPt origin = outline.GetOrigin();
    WorldPt corner;
    switch (outline.GetKind()) {
    case 0: corner = outline.GetCornerPoint(3, 6); break;
    case 2: {
        const WorldPt c = outline.GetCornerPoint(2, 6);
        corner = WorldPt(c.y, c.x);
        break;
    }
    default: corner = outline.GetCornerPoint(3, 2); break;
    }
    return WorldPt(origin.x + corner.x, origin.y + corner.y);
}
