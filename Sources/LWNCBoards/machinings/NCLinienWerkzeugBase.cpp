/*
 * Computes the reference line, centre line and two edges of a straight tool strip. ComputeGeometry
 * takes the centre's distance from the virtual GetCenterOffset, so a derived class can move the
 * whole strip by overriding that one method. The points are zero until it has run.
 */
#include "LWNCBoards/machinings/NCLinienWerkzeugBase.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "LWNCBoards/machinings/NCToolGeometry.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

NCLinienWerkzeugBase::NCLinienWerkzeugBase(const WorldPt& position, double length, double angle, double width,
                                           double depth, double toolAngle, int32_t side, const TXString& toolID,
                                           bool reversed)
    : NCBearbeitung(position, "Undefiniert", TXString()), fLength(length), fAngle(angle), fToolAngle(toolAngle),
      fWidth(width), fDepth(depth), fSide(side), fToolID(toolID), fReversed(reversed)
{
}

WorldPt NCLinienWerkzeugBase::GetCenterMiddle() const
{
    return WorldPt(fCenterStart.x + (fCenterEnd.x - fCenterStart.x) / 2,
                   fCenterStart.y + (fCenterEnd.y - fCenterStart.y) / 2);
}

double NCLinienWerkzeugBase::GetCenterOffset() const
{
    // The strip touches the reference line, so its centre lies half a width away. Reversing flips
    // the sign because left and right change places with the direction of travel; side 1 thus
    // stays on the left of the travel, before any mirroring.
    const double h = fWidth / 2;
    const double o = fSide == 2 ? -h : h;
    return fReversed ? -o : o;
}

void NCLinienWerkzeugBase::ComputeGeometry(NCTemplate&)
{
    const WorldPt origin(GetX(), GetY());
    const double a = fAngle * std::numbers::pi / 180.0;
    const WorldPt referenceEnd(fLength * std::cos(a), fLength * std::sin(a));
    const double c = GetCenterOffset();
    const double h = fWidth / 2;
    // The first edge lies on the reference line's side of the centre line.
    const bool sideTwo = fSide == 2;
    // With width 10 and the offset of this class, side 1 gives c 5, e1 0 and e2 10, and side 2
    // gives c -5, e1 0 and e2 -10. Reversed, both signs turn, and e1 is still 0.
    const double e1 = fReversed == sideTwo ? c - h : c + h;
    const double e2 = fReversed == sideTwo ? c + h : c - h;
    const NCWerkstueck* workpiece = GetWorkpiece();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    auto place = [&](double along, double across) {
        return NCPlaceOffset(origin, NCRotateVector(WorldPt(along, across), fAngle), mirrorX, mirrorY);
    };
    fReferenceStart = origin;
    fReferenceEnd = NCPlaceOffset(origin, referenceEnd, mirrorX, mirrorY);
    fCenterStart = place(0, c);
    fCenterEnd = place(fLength, c);
    fFirstEdgeStart = place(0, e1);
    fFirstEdgeEnd = place(fLength, e1);
    fSecondEdgeStart = place(0, e2);
    fSecondEdgeEnd = place(fLength, e2);
    // All four lines swap together, so that their starts keep lying at the same end of the strip.
    if (fReversed) {
        std::swap(fReferenceStart, fReferenceEnd);
        std::swap(fCenterStart, fCenterEnd);
        std::swap(fFirstEdgeStart, fFirstEdgeEnd);
        std::swap(fSecondEdgeStart, fSecondEdgeEnd);
    }
    // Must follow the swap to give the direction of travel. A line of length 0 yields 0.
    fDirectionAngle =
        std::atan2(fCenterEnd.y - fCenterStart.y, fCenterEnd.x - fCenterStart.x) * 180.0 / std::numbers::pi;
}
