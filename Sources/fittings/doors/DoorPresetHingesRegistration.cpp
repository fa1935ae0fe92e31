#include "fittings/doors/DoorPresetHingesRegistration.h"

#include "core/files/FolderFiles.h"
#include "fittings/doors/BaenderRemover.h"
#include "fronts/division/DoorPresetHinges.h"
#include "fronts/division/FrontNode.h"

void RegisterDoorPresetHinges()
{
    DoorPresetHinges::Load().Register([](const TXString& path, CabinetUnit& unit, FrontNode& node) {
        // A favourite that does not read leaves the door's hinges as they are.
        LWDefaultsReader reader(path, false);
        if (reader.IsLoaded())
            HingePresetApplier(reader, &unit, &node, node.IsDoorState2()).Run();
    });
}
