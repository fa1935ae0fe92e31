/*
 * Turns the outline of a removed strip into a straight tool path with its length and direction.
 * The constructor only checks the outline's centre line; ComputeGeometry fills the path fields,
 * which are 0 until then. The workpiece has to be set before that call, or the path is not
 * mirrored. Running it again is harmless to the outline, which it reads but does not change.
 */
#include "LWNCBoards/machinings/NCNichtLinienWerkzeugBase.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCOutlineCenterLine.h"
#include "LWNCBoards/export/NCPolyLinePrecision.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

NCNichtLinienWerkzeugBase::NCNichtLinienWerkzeugBase(const WorldPt& position, double width, double depth,
                                                     std::vector<WorldPt> outline, double angle)
    : NCBearbeitung(position, "Undefiniert", TXString()), fWidth(width), fDepth(depth), fAngle(angle),
      fOutline(std::move(outline))
{
    CheckAxisParallel();
}

void NCNichtLinienWerkzeugBase::CheckAxisParallel() const
{
    WorldPt s(0, 0);
    WorldPt e(0, 0);
    NCComputeOutlineCenterLine(fOutline, s, e);
    const double p = GetNCPolyLinePrecision();
    const double sx = RoundToPrecision(s.x, p);
    const double sy = RoundToPrecision(s.y, p);
    const double ex = RoundToPrecision(e.x, p);
    const double ey = RoundToPrecision(e.y, p);
    auto same = [](double a, double b) { return IsNearlyEqualWithin(a, b, 1e-13); };
    // Exactly one coordinate has to agree, so a path without length is logged too.
    const bool parallel = (same(sx, ex) && !same(sy, ey)) || (!same(sx, ex) && same(sy, ey));
    if (!parallel)
        LogMessage("Legacy tools: not parallel to any axis");
}

WorldPt NCNichtLinienWerkzeugBase::GetMiddle() const
{
    return WorldPt(fStartX + (fEndX - fStartX) / 2, fStartY + (fEndY - fStartY) / 2);
}

void NCNichtLinienWerkzeugBase::ComputeGeometry(NCTemplate&)
{
    WorldPt s(0, 0);
    WorldPt e(0, 0);
    NCComputeOutlineCenterLine(fOutline, s, e);
    fLength = PointDistance(s, e);
    if (const NCWerkstueck* workpiece = GetWorkpiece()) {
        if (workpiece->GetAnschlagPosition().MirrorsY()) {
            s.y = -s.y;
            e.y = -e.y;
        }
        if (workpiece->GetAnschlagPosition().MirrorsX()) {
            s.x = -s.x;
            e.x = -e.x;
        }
    }
    fStartX = GetX() + s.x;
    fStartY = GetY() + s.y;
    fEndX = GetX() + e.x;
    fEndY = GetY() + e.y;
    // Taken from the mirrored ends: a path from (0, 10) to (600, 10) points to 0 degrees, and to
    // 180 once x is mirrored.
    fDirectionAngle = std::atan2(e.y - s.y, e.x - s.x) * 180.0 / std::numbers::pi;
}
