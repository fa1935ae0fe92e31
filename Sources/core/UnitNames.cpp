#include "core/UnitNames.h"

#include "core/UnitPreferences.h"

namespace {
// Units list string ids in popup order; 31588 is not a unit.
constexpr int16_t kUnitNameIds[] = {31587, 31589, 31590, 31591, 31592, 31593, 31594,
                                    31595, 31596, 31597, 31598, 31599, 31600};
}

void FillUnitNames(TXStringArray& names)
{
    names.Clear();
    for (int16_t id : kUnitNameIds)
        names.Append(GetUnitString(id));
}
