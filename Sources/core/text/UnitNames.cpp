#include "core/text/UnitNames.h"

#include "core/settings/UnitPreferences.h"

namespace {
// Units list string ids in popup order; 31588 is not a unit.
constexpr int16_t kUnitNameIds[] = {31587, 31589, 31590, 31591, 31592, 31593, 31594,
                                    31595, 31596, 31597, 31598, 31599, 31600};
// The units up to qt.
constexpr size_t kEdgeBandingUnitCount = 11;
}

void FillUnitNames(TXStringArray& names)
{
    names.Clear();
    for (int16_t id : kUnitNameIds)
        names.Append(GetUnitString(id));
}

void FillEdgeBandingUnitNames(TXStringArray& names)
{
    names.Clear();
    for (size_t i = 0; i < kEdgeBandingUnitCount; ++i)
        names.Append(GetUnitString(kUnitNameIds[i]));
}
