/*
 * Gives a cabinet a new unit identifier by loading the unit and its outline, changing the id in
 * memory and writing the records back. When the load fails, the object's records stay as they are.
 */
#include "cabinet/RenumberUnitObject.h"

#include "geometry/Extended2DPoly.h"
#include "geometry/services/UuidValue.h"
#include "hostobjects/CADObject.h"
#include "hostobjects/LWUUIDManager.h"
#include "model/UnitObjectRecords.h"
#include "model/services/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool RenumberUnitObject(MCObjectHandle object, bool removeOld)
{
    CADObject cabinet(object);
    CabinetUnit unit(false);
    Extended2DPoly outline;
    if (!unit.LoadFromObject(&outline, cabinet, false, false))
        return false;
    if (removeOld) {
        // The old id has to be read before AssignNewUnitId replaces it.
        UuidValue old;
        LWUUIDManager::Remove(unit.GetUnitId(old));
    }
    unit.AssignNewUnitId();
    // The records go back in their order; the cabinet object's driver completes the object itself.
    cabinet.RemoveDataObjects(UnitRecordTags::kRecordObject);
    unit.WriteRecords(&outline, cabinet);
    Host().Document().ResetObject(object);
    return true;
}
