/*
 * Moves the routing output flags and two precisions between memory and a preference file. Flags
 * are handled in the order of one table, which reading and writing share, so a flag absent from it
 * would be neither read nor saved. Precisions are read from a newer key with an older one as
 * fallback, and written under the newer key.
 */
#include "LWNCBoards/export/RoutingOutputPreferences.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/settings/DialogPreferences.h"

namespace {

// The order the preference file keeps the flags in.
constexpr int kFlagOrder[] = {
    NCMachiningSwitches::kVerticalDrilling, NCMachiningSwitches::kHorizontalDrilling, NCMachiningSwitches::kHingeCup,
    NCMachiningSwitches::kConnector, NCMachiningSwitches::kLineBoring, NCMachiningSwitches::kDrawerPattern,
    NCMachiningSwitches::kHandlePattern, NCMachiningSwitches::kCircularPocket,
    NCMachiningSwitches::kCircularPocketHorizontal, NCMachiningSwitches::kRebate, NCMachiningSwitches::kGroove,
    NCMachiningSwitches::kVerticalCentrePunch, NCMachiningSwitches::kHorizontalCentrePunch,
    NCMachiningSwitches::kMitre, NCMachiningSwitches::kChamfer, NCMachiningSwitches::kSaw,
    NCMachiningSwitches::kCutOut, NCMachiningSwitches::kHorizontalGroove, NCMachiningSwitches::kRectangularPocket,
};

double ReadPrecision(DialogPreferencesReader& reader, const char* olderKey, const char* key)
{
    // Read first because it serves as the result both for a missing and for an unusable newer
    // value.
    const double older = reader.GetDimension(olderKey, 0.001);
    const TXString text = reader.GetText(key, TXString());
    if (text.IsEmpty())
        return older;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Not a number, or NaN or infinite: the older key's value.
    if (end == text.c_str() || !std::isfinite(value))
        return older;
    return value;
}

TXString PrecisionText(double value)
{
    char buffer[64];
    // "%G" keeps six significant digits: 0.001 stays "0.001" and 0.00001 becomes "1E-05", which
    // strtod reads back.
    std::snprintf(buffer, sizeof buffer, "%G", value);
    return buffer;
}

} // namespace

void RoutingOutputPreferences::Read(DialogPreferencesReader& reader)
{
    for (int index : kFlagOrder)
        flags.Set(index, reader.GetBool(NCMachiningSwitches::GetLabel(index), flags.IsOn(index)));
    polyLinePrecision.SetValue(ReadPrecision(reader, "PolyGenauigkeit", "PolyLinePrecision"));
    toolPrecision.SetValue(ReadPrecision(reader, "ToolGenauigkeit", "ToolPrecision"));
}

void RoutingOutputPreferences::Write(DialogPreferencesWriter& writer) const
{
    for (int index : kFlagOrder)
        writer.SetText(NCMachiningSwitches::GetLabel(index), flags.IsOn(index) ? "1" : "0");
    // Once written, this key wins over the older one on the next read.
    writer.SetText("PolyLinePrecision", PrecisionText(polyLinePrecision.GetValue()));
    writer.SetText("ToolPrecision", PrecisionText(toolPrecision.GetValue()));
}
