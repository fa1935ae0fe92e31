#include "registration/LibraryOperations.h"

#include <mutex>

#include "cabinet/UnitBuildersRegistration.h"
#include "cabinet/UnitRegenerationRegistration.h"
#include "fronts/FrontTreeNodesRegistration.h"
#include "fronts/UnitFrontDivisionRegistration.h"
#include "unitdialogs/UnitDialogsRegistration.h"

void RegisterLibraryOperations()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // One line per area that supplies operations to the areas below it.
        RegisterUnitFrontDivision();
        RegisterFrontTreeNodes();
        RegisterUnitBuilders();
        RegisterUnitRegeneration();
        RegisterUnitDialogs();
    });
}
