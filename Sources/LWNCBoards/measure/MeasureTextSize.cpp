/*
 * Turns a drawing scale into a label text height in model millimetres, and creates classes preset
 * with text attributes. The height path builds the include's path, opens the file and scans it
 * line by line, and each failed step leaves the default points in force. The presets go through
 * one helper that writes settings only to a class it has just created.
 */
#include "LWNCBoards/measure/MeasureTextSize.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/files/LWFileReader.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

constexpr int kDefaultPoints = 8;
constexpr double kMillimetresPerPoint = 25.4 / 72.0;
constexpr int16_t kNoneName = 21678;

int32_t CreatePreset(const TXString& name, int32_t first, int32_t second, int32_t size)
{
    // Zero also means the class already existed, so a preset never overwrites the settings of an
    // existing class.
    const int32_t created = CreateClassIfMissing(name);
    if (created > 0) {
        IHostClasses& classes = Host().Classes();
        classes.SetClassSetting(created, ClassSetting::kNewClassFill, first, 0);
        classes.SetClassSetting(created, ClassSetting::kNewClassSecond, second, 0);
        classes.SetClassSetting(created, ClassSetting::kNewClassThird, size, 0);
        const ClassColors colors = GetDefaultClassColors();
        classes.SetClassSetting(created, ClassSetting::kStandardFirst, colors.first, colors.second);
    }
    return created;
}

}  // namespace

TXString TextSizeIncludePath()
{
    const TXString lw = GetProgramPlugInsLWFolder();
    return lw.IsEmpty() ? TXString() : lw + "\\Includes\\VSUI\\Const\\BOTextSizeConst.vss";
}

int TextSizePointsIn(BasicParser& include, double scale)
{
    // The negated comparison also catches NaN, and the bound keeps the cast to int below in range.
    if (!include.IsLoaded() || !(std::fabs(scale) < 1e9))
        return kDefaultPoints;
    // The cast drops decimals, so 33.3 looks for "kTextSize33 = "; the trailing " = " stops scale
    // 5 from matching the line for 50.
    const TXString pattern = TXString::Formatted("kTextSize%d = ", int(scale));
    TXString line;
    for (int32_t n = 0; include.GetLineAt(n, line); ++n) {
        const size_t at = line.view().find(pattern.view());
        if (at == std::string_view::npos)
            continue;
        // The number follows the pattern's length from the start of the line.
        const std::string rest(line.view().substr(std::min(pattern.GetLength(), line.GetLength())));
        return int(std::strtol(rest.c_str(), nullptr, 10));
    }
    return kDefaultPoints;
}

double GetTextSizeForScale(double scale)
{
    int points = kDefaultPoints;
    const TXString path = TextSizeIncludePath();
    if (!path.IsEmpty()) {
        LWFileReader include;
        include.SuppressAlerts();
        if (include.Open(path) == 0)
            points = TextSizePointsIn(include, scale);
    }
    // Scale 50 at 8 points gives 50 x 8 x 25.4 / 72, about 141.1 mm.
    return scale * points * kMillimetresPerPoint;
}

int32_t CreateClassIfMissing(const TXString& name)
{
    if (name.IsEmpty() || name.EqualExact(GetCommonString(kNoneName).view()) || name.EqualExact("'None'"))
        return 0;
    TXString hostName = name;
    // Converted before the lookup so that search and creation use the same spelling; the caller's
    // name stays unchanged.
    ConvertTextToMacCharset(hostName);
    IHostClasses& classes = Host().Classes();
    if (classes.FindClass(hostName) >= 0)
        return 0;
    const int32_t created = classes.CreateClass(hostName);
    return created > 0 ? created : 0;
}

// Empty braces keep the member initialisers, giving 245 and 255 rather than zeros.
ClassColors GetDefaultClassColors() { return {}; }

// Differs from the plain 20 preset only in the second setting, 2 instead of 0.
int32_t CreateTextClassBold20(const TXString& name) { return CreatePreset(name, 2, 2, 20); }
int32_t CreateTextClass10(const TXString& name) { return CreatePreset(name, 2, 0, 10); }
int32_t CreateTextClass20(const TXString& name) { return CreatePreset(name, 2, 0, 20); }
