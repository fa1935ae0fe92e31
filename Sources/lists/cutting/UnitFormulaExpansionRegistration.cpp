/*
 * Registers ExpandUnitFormula as the function behind UnitFormulaExpansion::Expand().
 */
#include "lists/cutting/UnitFormulaExpansionRegistration.h"

#include "lists/cutting/UnitPlaceholders.h"
#include "model/records/UnitFormulaExpansion.h"

void RegisterUnitFormulaExpansion() { UnitFormulaExpansion::Expand().Register(&ExpandUnitFormula); }
