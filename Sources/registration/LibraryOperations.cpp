/*
 * Runs the registration functions of the library's areas one after another, at most once to
 * completion in a process. Callers need no check of their own, because the guard lives inside the
 * function. Code that depends on a registered operation has to run after this call.
 */
#include "registration/LibraryOperations.h"

#include <mutex>

#include "LWNCBoards/machinings/BoardContourMeasurementRegistration.h"
#include "cabinet/regeneration/UnitBuildersRegistration.h"
#include "cabinet/regeneration/UnitRegenerationRegistration.h"
#include "catalogue/FrontSymbolChooserRegistration.h"
#include "fittings/doors/DoorPresetHingesRegistration.h"
#include "fittings/lists/UnitFittingsUpgradeRegistration.h"
#include "frame/FrameExplosionRegistration.h"
#include "frame/FrontElementProfilesRegistration.h"
#include "frame/FramedFrontObject.h"
#include "fronts/division/FrontTreeNodesRegistration.h"
#include "fronts/division/UnitFrontDivisionRegistration.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "lists/cutting/UnitDataTrackerEntriesRegistration.h"
#include "lists/cutting/UnitFormulaExpansionRegistration.h"
#include "unitdialogs/main/MainDialogTabs.h"
#include "unitdialogs/main/UnitDialogsRegistration.h"
#include "worktop/LWWorktopDimension.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"

void RegisterLibraryOperations()
{
    // A second thread arriving during the first run waits in call_once until the list is finished.
    // If an exception leaves the lambda, the flag stays unset and the next call starts again from
    // the first line. A registration added outside the lambda would run on every call.
    static std::once_flag once;
    std::call_once(once, [] {
        // One line per area that supplies operations to the areas below it.
        RegisterUnitDialogs();
        RegisterUnitFittingsUpgrade();
        RegisterDoorPresetHinges();
        RegisterUnitFormulaExpansion();
        RegisterUnitDataTrackerEntries();
        RegisterDrawnPartTracking();
        // This slot is filled directly with a function pointer instead of through an area's own
        // registration function.
        AssignmentJobDataDialog::Run().Register(&RunJobDataDialog);
        RegisterBoardContourMeasurement();
        RegisterUnitFrontDivision();
        RegisterFrontTreeNodes();
        RegisterUnitBuilders();
        RegisterUnitRegeneration();
        RegisterWorktopAccessoryServices();
        RegisterWorktopPartLayout();
        RegisterFrameExplosion();
        RegisterFrontElementProfiles();
        RegisterFramedFrontObjects();
        RegisterFrontSymbolChooser();
    });
}
