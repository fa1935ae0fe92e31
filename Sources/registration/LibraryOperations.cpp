#include "registration/LibraryOperations.h"

#include <mutex>

#include "LWNCBoards/BoardContourMeasurementRegistration.h"
#include "cabinet/UnitBuildersRegistration.h"
#include "cabinet/UnitRegenerationRegistration.h"
#include "catalogue/FrontSymbolChooserRegistration.h"
#include "fittings/DoorPresetHingesRegistration.h"
#include "fittings/UnitFittingsUpgradeRegistration.h"
#include "frame/FrameExplosionRegistration.h"
#include "frame/FrontElementProfilesRegistration.h"
#include "frame/FramedFrontObject.h"
#include "fronts/FrontTreeNodesRegistration.h"
#include "fronts/UnitFrontDivisionRegistration.h"
#include "lists/CuttingListAssignment.h"
#include "lists/DrawnPartTracking.h"
#include "lists/UnitDataTrackerEntriesRegistration.h"
#include "lists/UnitFormulaExpansionRegistration.h"
#include "unitdialogs/MainDialogTabs.h"
#include "unitdialogs/UnitDialogsRegistration.h"
#include "worktop/LWWorktopDimension.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"

void RegisterLibraryOperations()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // One line per area that supplies operations to the areas below it.
        RegisterUnitDialogs();
        RegisterUnitFittingsUpgrade();
        RegisterDoorPresetHinges();
        RegisterUnitFormulaExpansion();
        RegisterUnitDataTrackerEntries();
        RegisterDrawnPartTracking();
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
