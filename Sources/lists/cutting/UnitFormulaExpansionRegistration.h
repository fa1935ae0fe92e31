#pragma once

// Supplies the expansion of a unit's id formula to the unit.
void RegisterUnitFormulaExpansion();
