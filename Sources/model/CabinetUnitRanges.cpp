// The unit's depth ranges along its sides, which its side and dividing board builders ask for.

#include "model/SpanValueTable.h"
#include "model/CabinetUnit.h"

bool CabinetUnit::FindSecondRangeValue(double position, double& value) const
{
    return fLeftSpans->GetValueAt(position, value);
}

bool CabinetUnit::FindInRangeTable(double position, double& value) const
{
    return fRightSpans->GetValueAt(position, value);
}
