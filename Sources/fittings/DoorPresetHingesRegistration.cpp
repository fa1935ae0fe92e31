#include "fittings/DoorPresetHingesRegistration.h"

#include "core/FolderFiles.h"
#include "fittings/BaenderRemover.h"
#include "fronts/DoorPresetHinges.h"
#include "fronts/FrontNode.h"

void RegisterDoorPresetHinges()
{
    DoorPresetHinges::Load().Register([](const TXString& path, CabinetUnit& unit, FrontNode& node) {
        // A favourite that does not read leaves the door's hinges as they are.
        LWDefaultsReader reader(path, false);
        if (reader.IsLoaded())
            HingePresetApplier(reader, &unit, &node, node.IsDoorState2()).Run();
    });
}
