/*
 * Holds the slot for the formula expansion, constructed on first use and shared by later calls.
 */
#include "model/records/UnitFormulaExpansion.h"

RegisteredOperation<TXString(const UuidValue&, const IUnitInfos&, const TXString&)>& UnitFormulaExpansion::Expand()
{
    static RegisteredOperation<TXString(const UuidValue&, const IUnitInfos&, const TXString&)> operation(
        "UnitFormulaExpansion::Expand");
    return operation;
}
