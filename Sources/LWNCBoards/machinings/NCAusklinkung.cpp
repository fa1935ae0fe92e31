/*
 * Turns a cut-out's relative corners into absolute ones and passes the machining to the template's
 * cut-out writer. ComputeGeometry reads the current position and the workpiece's part origin, so
 * it has to follow changes of either and precede any use of the absolute corners. Until it has
 * run, GetCorner returns the corners as given.
 */
#include "LWNCBoards/machinings/NCAusklinkung.h"

#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

NCAusklinkung::NCAusklinkung(double x, double y, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double angle)
    : NCBearbeitung(x, y, "Undefiniert", TXString()),
      fRelative{WorldPt(x1, y1), WorldPt(x2, y2), WorldPt(x3, y3), WorldPt(x4, y4)},
      fCorners{WorldPt(x1, y1), WorldPt(x2, y2), WorldPt(x3, y3), WorldPt(x4, y4)}, fAngle(angle)
{
}

void NCAusklinkung::ComputeGeometry(NCTemplate&)
{
    const WorldPt origin(GetX(), GetY());
    const NCWerkstueck* workpiece = GetWorkpiece();
    // The flags are applied to the offsets only; the origin is used as it stands, since
    // MirrorToPartOrigin moves the position itself.
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    // An angle within 1e-13 of zero skips the rotation and leaves the offsets exact.
    const bool turned = !IsNearlyEqualWithin(fAngle, 0, 1e-13);
    fCorners[0] = origin;
    for (size_t i = 1; i < 4; ++i) {
        const WorldPt v = turned ? NCRotateVector(fRelative[i], fAngle) : fRelative[i];
        fCorners[i] = NCPlaceOffset(origin, v, mirrorX, mirrorY);
    }
}

std::unique_ptr<NCBearbeitungOutput> NCAusklinkung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteCutOut(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCAusklinkung::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kCutOut);
}
