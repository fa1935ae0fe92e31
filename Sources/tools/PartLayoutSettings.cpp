/*
 * Hands the stored part layout settings to companion modules and runs the two dimensioning
 * dialogs. GetSettings opens the preferences and ReadPartLayoutSettings fills the result,
 * resolving the chosen origin name into two codes by way of the origin file. The interface methods
 * do their work inside Guarded.
 */
#include "tools/PartLayoutSettings.h"

#include "LWNCBoards/measure/MeasureKM.h"
#include "cabinet/object/DimensionDlg.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "core/text/LWTXString.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "ui/Win32.h"

namespace {

// The key of the origin file's line that holds the layout's origins.
const char* const kOriginLine = "72";

// Builds a new dialog for each call; any result other than OK counts as false.
template <class Dialog>
bool RunModal()
{
    Dialog dialog;
    return dialog.DoModal() == ui::IDOK;
}

}  // namespace

int16_t PartOriginCodeOfFile(LWDatei& file, int field)
{
    // FindLine is asked only of a loaded file, and it must succeed before the field is read, since
    // it selects the line.
    if (!file.IsLoaded() || !file.FindLine(kOriginLine))
        return kOriginFrontLeft;
    const LWTXString value(file.GetFieldText(field));
    int16_t code = kOriginFrontLeft;
    // The prefixes exclude one another: at most one test matches.
    const struct {
        const char* prefix;
        int16_t code;
    } kPrefixes[] = {{"VL", kOriginFrontLeft}, {"VR", kOriginFrontRight}, {"HR", kOriginBackRight},
                     {"HL", kOriginBackLeft}};
    for (const auto& p : kPrefixes)
        if (value.StartsWith(p.prefix))
            code = p.code;
    return code;
}

int16_t ReadPartOriginCode(int field, const TXString& originName)
{
    const TXString path = MeasureKM::PartOriginFilePath(originName);
    if (path.IsEmpty())
        return kOriginFrontLeft;
    LWDatei file(path, false, LWDatei::kNoIndex);
    return PartOriginCodeOfFile(file, field);
}

PartLayoutSettingsData ReadPartLayoutSettings(DialogPreferencesReader& p)
{
    // The defaults come from the struct itself: each read passes the member's present value as the
    // fallback, so a missing key leaves it unchanged. A renamed key would therefore go unnoticed
    // and give the default.
    PartLayoutSettingsData s;
    s.measureAngles = p.GetBool("MeasureWinkel", s.measureAngles);
    s.dimensionInside = p.GetBool("BemassungInnen", s.dimensionInside);
    // The file's own conversion: a decimal comma ends the number.
    s.layerScale = p.GetReal("BemassStab", s.layerScale);
    s.partOrigin = p.GetText("PartOrigin", s.partOrigin);
    // Needs partOrigin from the line before. Each call opens the origin file anew, once per field.
    s.firstOriginCode = ReadPartOriginCode(1, s.partOrigin);
    s.secondOriginCode = ReadPartOriginCode(2, s.partOrigin);
    s.fenceAtFront = p.GetBool("AnschlagVorne", s.fenceAtFront);
    s.measureClass = p.GetText("MeasureClass", s.measureClass);
    s.dimensionClass = p.GetText("BemassClass", s.dimensionClass);
    s.dimensionDrillings = p.GetBool("BohrungMass", s.dimensionDrillings);
    s.drillingClass = p.GetText("BohrungClass", s.drillingClass);
    s.fittingClass = p.GetText("BeschlagClass", s.fittingClass);
    s.fittingPositionClass = p.GetText("BeschlagPosClass", s.fittingPositionClass);
    s.machiningsFromBelow = p.GetBool("MachiningsFromBelow", s.machiningsFromBelow);
    return s;
}

PartLayoutSettingsData PartLayoutSettings::GetSettings()
{
    return Guarded([] {
        // Created inside the lambda so that opening the preferences is covered by Guarded as well
        // as reading them.
        DialogPreferencesReader preferences(GetNameString(kNamePartLayoutSettings));
        return ReadPartLayoutSettings(preferences);
    });
}

bool PartLayoutSettings::RunDimensionDialog()
{
    return Guarded([] { return RunModal<DimensionDlg>(); });
}

bool PartLayoutSettings::RunCustomPartDimensionDialog()
{
    return Guarded([] { return RunModal<CustomPartDimensionDialog>(); });
}
