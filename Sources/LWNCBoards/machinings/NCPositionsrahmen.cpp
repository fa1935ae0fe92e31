/*
 * Keeps an axis-parallel frame as a position, a size and two corners, and keeps the three in step.
 * The constructor derives position and size from the corners; Rotate and ComputeGeometry go the
 * other way and rebuild the corners from position and size. Write hands the finished frame to the
 * template.
 */
#include "LWNCBoards/machinings/NCPositionsrahmen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

// The absolute differences keep width and height non-negative whichever corner comes first; Rotate
// and ComputeGeometry need that to put the smaller value in fX1 and fY1. Corners (700, 50) and
// (100, 450) give position (100, 50) and size 600 x 400.
NCPositionsrahmen::NCPositionsrahmen(double x1, double y1, double x2, double y2, const TXString& teileName)
    : NCBearbeitung(std::min(x1, x2), std::min(y1, y2), "Undefiniert", TXString()), fX1(x1), fX2(x2), fY1(y1),
      fY2(y2), fBreite(std::fabs(x2 - x1)), fHoehe(std::fabs(y2 - y1)), fTeileName(teileName)
{
}

std::unique_ptr<NCBearbeitung> NCPositionsrahmen::Clone() const
{
    auto copy = std::make_unique<NCPositionsrahmen>(fX1, fY1, fX2, fY2, fTeileName);
    // These three are not constructor arguments, so the copy would lack them otherwise.
    copy->SetUsage(GetUsage());
    copy->SetArticleNumber(GetArticleNumber());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

void NCPositionsrahmen::Rotate(NCTemplate& tmpl, double angle)
{
    // The base turns the position first; x and y below are the turned corner, from which the
    // rectangle is laid out again.
    NCBearbeitung::Rotate(tmpl, angle);
    const double x = GetX();
    const double y = GetY();
    auto near = [angle](double a) { return IsNearlyEqualWithin(angle, a, 1e-13); };
    if (near(0)) {
        fX1 = x;
        fY1 = y;
        fX2 = x + fBreite;
        fY2 = y + fHoehe;
        return;
    }
    if (near(90)) {
        // The swap must come before the corners are set. A 600 x 400 frame whose turned corner is
        // (100, 900) becomes 400 x 600 and spans x 100 to 500, y 300 to 900.
        std::swap(fBreite, fHoehe);
        fX1 = x;
        fX2 = x + fBreite;
        fY2 = y;
        fY1 = y - fHoehe;
    } else if (near(180)) {
        fX2 = x;
        fY2 = y;
        fX1 = x - fBreite;
        fY1 = y - fHoehe;
    } else if (near(270)) {
        std::swap(fBreite, fHoehe);
        fX2 = x;
        fY1 = y;
        fX1 = x - fBreite;
        fY2 = y + fHoehe;
    } else {
        return;
    }
    // The turned corner need not be the smaller one any more, so the position moves back to it,
    // here (100, 300) in the quarter-turn example.
    SetX(fX1);
    SetY(fY1);
}

void NCPositionsrahmen::ComputeGeometry(NCTemplate&)
{
    const NCWerkstueck* workpiece = GetWorkpiece();
    if (!workpiece)
        return;
    const double x = GetX();
    const double y = GetY();
    const bool mirrorX = workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece->GetAnschlagPosition().MirrorsY();
    // On a mirrored axis the position is the larger edge and the frame extends backwards: x 1900
    // with width 600 gives 1300 to 1900. fX1 stays the smaller value either way.
    fX1 = mirrorX ? x - fBreite : x;
    fX2 = mirrorX ? x : x + fBreite;
    fY1 = mirrorY ? y - fHoehe : y;
    fY2 = mirrorY ? y : y + fHoehe;
}

std::unique_ptr<NCBearbeitungOutput> NCPositionsrahmen::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteBoardFrame(*this, group, *out);
    return Finish(std::move(out), written);
}
