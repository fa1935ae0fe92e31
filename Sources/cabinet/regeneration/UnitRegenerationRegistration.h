#pragma once

// Fills UnitRegeneration with the unit's rebuild.
void RegisterUnitRegeneration();
