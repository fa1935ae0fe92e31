// The unit's depth ranges along its sides, which its side and dividing board builders ask for.

#include "model/records/SpanValueTable.h"
#include "model/unit/CabinetUnit.h"

bool CabinetUnit::FindSecondRangeValue(double position, double& value) const
{
    return fLeftSpans->GetValueAt(position, value);
}

bool CabinetUnit::FindInRangeTable(double position, double& value) const
{
    return fRightSpans->GetValueAt(position, value);
}
