/*
 * Puts two forwarding lambdas into the slots of UnitRegeneration: one passes a rebuild on to the
 * unit's own RegenerateObject with its arguments unchanged, the other returns what the unit's
 * PrepareOutline answers.
 */
#include "cabinet/regeneration/UnitRegenerationRegistration.h"

#include "model/records/UnitRegeneration.h"
#include "model/unit/CabinetUnit.h"

void RegisterUnitRegeneration()
{
    UnitRegeneration::RegenerateObject().Register([](CabinetUnit& unit, Extended2DPoly* outline,
                                                     const CADObject& object, bool reset, bool plan,
                                                     bool planIntoObject) {
        unit.RegenerateObject(outline, object, reset, plan, planIntoObject);
    });
    UnitRegeneration::PrepareOutline().Register(
        [](CabinetUnit& unit, Extended2DPoly* outline) { return unit.PrepareOutline(outline); });
}
