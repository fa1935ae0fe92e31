/*
 * Computes the path and height range of a groove in a narrow side and passes it to the template.
 * ComputeGeometry must run before Write, since until then path points, heights and direction are
 * zero.
 */
#include "LWNCBoards/machinings/NCHorizontalNut.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

NCHorizontalNut::NCHorizontalNut(const WorldPt& position, double length, double angle, double width, double depth,
                                 double z, int32_t side, int32_t alignment, const TXString& toolID,
                                 double extraValue, bool reversed)
    : NCBearbeitung(position, "Undefiniert", TXString()), fLength(length), fAngle(angle), fWidth(width),
      fDepth(depth), fSide(side), fToolID(toolID), fReversed(reversed), fZ(z), fAlignment(alignment),
      fExtraValue(extraValue)
{
}

void NCHorizontalNut::ComputeGeometry(NCTemplate&)
{
    // For z 10 and width 4, alignment 1 gives centre 8 and a range of 6 to 10, alignment 2 gives
    // centre 12 and 10 to 14, and any other value gives 8 to 12.
    const double c = fAlignment == 1 ? fZ - fWidth / 2 : fAlignment == 2 ? fZ + fWidth / 2 : fZ;
    fLowerZ = c - fWidth / 2;
    fUpperZ = c + fWidth / 2;
    fCenterZ = c;
    fStart = WorldPt(GetX(), GetY());
    const NCWerkstueck* workpiece = GetWorkpiece();
    // Without a workpiece there is no stop position to ask, and the path is placed unmirrored.
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    fEnd = NCPlaceOffset(fStart, NCRotateVector(WorldPt(fLength, 0), fAngle), mirrorX, mirrorY);
    if (fReversed)
        std::swap(fStart, fEnd);
    // Taken from the placed and possibly swapped ends, not from fAngle, so mirroring and reversal
    // are included: an unmirrored groove at angle 0 that is reversed gets 180.
    fDirectionAngle = std::atan2(fEnd.y - fStart.y, fEnd.x - fStart.x) * 180.0 / std::numbers::pi;
}

std::unique_ptr<NCBearbeitungOutput> NCHorizontalNut::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteHorizontalGroove(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCHorizontalNut::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kHorizontalGroove);
}

bool NCHorizontalNut::BelongsToGroup(const NCSortGroup* group) const
{
    return !group || (group->GetKindFlag() == 2 && group->GetSurface() == GetSurface());
}
