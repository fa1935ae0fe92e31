#include "registration/LibraryOperations.h"

#include "unitdialogs/UnitDialogsRegistration.h"

#include <mutex>

#include "LWNCBoards/BoardContourMeasurementRegistration.h"
#include "fittings/UnitFittingsUpgradeRegistration.h"
#include "lists/UnitDataTrackerEntriesRegistration.h"
#include "lists/UnitFormulaExpansionRegistration.h"

void RegisterLibraryOperations()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // One line per area that supplies operations to the areas below it.
        RegisterUnitDialogs();
        RegisterUnitFittingsUpgrade();
        RegisterUnitFormulaExpansion();
        RegisterUnitDataTrackerEntries();
        RegisterBoardContourMeasurement();
    });
}
