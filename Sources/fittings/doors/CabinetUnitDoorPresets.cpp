// The unit's door presets: a preset file into a front element, with the hinges of its node.

#include "core/files/FolderFiles.h"
#include "fittings/doors/BaenderRemover.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

bool CabinetUnit::ReadDoorPreset(const TXString& path, FrontElement& element, bool withGaps, FrontNode* node)
{
    LWDefaultsReader reader(path, true);
    if (!reader.IsLoaded())
        return false;
    element.ReadDoorPresetKeys(reader, withGaps);
    ReadDoorKindAndProfiles(element, reader);
    if (node && (node->HasDoor() || node->IsDoorState2()))
        HingePresetApplier(reader, this, node, element.GetSecondCode() > 1).Run();
    return true;
}

void CabinetUnit::ReadDoorKindAndProfiles(FrontElement& element, LWFileReader& reader)
{
    ReadFrameKindAndProfiles(element, reader);
}
