#pragma once
// A unit's id formula with its placeholders filled and evaluated in the formula language, which lies
// above the unit; the lists area supplies it (ExpandUnitFormula).

#include "core/settings/RegisteredOperation.h"
#include "sdk/TXString.h"

class IUnitInfos;
class UuidValue;

struct UnitFormulaExpansion {
    static RegisteredOperation<TXString(const UuidValue&, const IUnitInfos&, const TXString&)>& Expand();
};
