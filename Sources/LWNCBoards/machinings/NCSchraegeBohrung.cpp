/*
 * Writes a drilling at a free angle, after filtering out the ones that cannot be made this way,
 * and decides which sort group takes it. Position, side and drilling values come from the
 * horizontal drilling base; this class adds the tilt and its own direction code.
 */
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"

#include <utility>

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCTemplate.h"

NCSchraegeBohrung::NCSchraegeBohrung(const WorldPt& position, double diameter, double depth, double z, int32_t side,
                                     double angle, const TXString& usage, int16_t infeed, double feed,
                                     const TXString& machiningKind, bool calibrate, double winkel)
    : NCAbstrakteHorizontaleBohrung(position, diameter, depth, z, side, angle, usage, infeed, feed, machiningKind,
                                    calibrate),
      fWinkel(winkel)
{
}

int32_t NCSchraegeBohrung::GetDirectionCode() const
{
    // For surfaces 2 to 4 the code is 5 minus the surface. Surface 1 shares 0 with unknown values,
    // so a 0 does not identify the side.
    switch (GetSurface()) {
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
    }
}

std::unique_ptr<NCBearbeitungOutput> NCSchraegeBohrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    // Both checks come before the template is called, so a rejected drilling produces a null
    // result and a log entry, and callers must expect null.
    if (IsCentrePunch(GetDiameter(), GetDepth())) {
        LogMessage("Tried to drilled a non-horizontal non-vertical center punch (free angle)");
        return nullptr;
    }
    if (IsSuppressed(GetDiameter(), GetDepth())) {
        LogMessage("Tried to drilled a suppressed drilling (diameter 0, depth 0, free angle)");
        return nullptr;
    }
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteAngledDrilling(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCSchraegeBohrung::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kAngledDrilling);
}

bool NCSchraegeBohrung::BelongsToGroup(const NCSortGroup* group) const
{
    // Only the kind is compared. The group made from "TILTED" has surface 5, yet it takes tilted
    // drillings from all sides.
    return !group || group->GetKindFlag() == NCKind::kAngledDrilling;
}
