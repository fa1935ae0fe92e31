/*
 * Registers the address of ExpandUnitFormula with the expansion point the model offers.
 */
#include "lists/UnitFormulaExpansionRegistration.h"

#include "lists/UnitPlaceholders.h"
#include "model/UnitFormulaExpansion.h"

void RegisterUnitFormulaExpansion() { UnitFormulaExpansion::Expand().Register(&ExpandUnitFormula); }
