/*
 * Draws a symbol chosen by the angle into the host document and hands the distances to the shared
 * dimension drawing. The constructor and setters store the values and Draw reads them without
 * changing any, so DefaultTheDiameter takes effect only when it is called before Draw.
 */
#include "LWNCBoards/draw/NCObjectDrillingSymbolDrawer.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

NCObjectDrillingSymbolDrawer::NCObjectDrillingSymbolDrawer(const WorldPt& position, double diameter, double angle,
                                                           int16_t thickWeight, int16_t thinWeight, int32_t direction)
    : fPosition(position), fDiameter(diameter), fAngle(angle), fThickWeight(thickWeight), fThinWeight(thinWeight),
      fDirection(direction)
{
}

void NCObjectDrillingSymbolDrawer::SetDimensions(const WorldPt& reference, bool showX, double xOffset, bool showY,
                                                 double yOffset)
{
    fReference = reference;
    fShowX = showX;
    fXOffset = xOffset;
    fShowY = showY;
    fYOffset = yOffset;
}

void NCObjectDrillingSymbolDrawer::DefaultTheDiameter()
{
    if (IsNearlyEqualWithin(fDiameter, 0, 1e-13))
        fDiameter = 5;
}

WorldPt NCDirectionVector(int32_t direction)
{
    switch (direction) {
    case NCDirection::kRight: return WorldPt(1, 0);
    case NCDirection::kLeft: return WorldPt(-1, 0);
    case NCDirection::kTop: return WorldPt(0, 1);
    case NCDirection::kBottom: return WorldPt(0, -1);
    default: return WorldPt(0, 0);
    }
}

void NCObjectDrillingSymbolDrawer::Draw() const
{
    IHostDocument& doc = Host().Document();
    if (IsNearlyEqualWithin(fAngle, 90, 1e-13)) {
        const double r = fDiameter * fScale;
        for (MCObjectHandle line : {doc.CreateLine(WorldPt(-r, 0) + fPosition, WorldPt(r, 0) + fPosition),
                                    doc.CreateLine(WorldPt(0, -r) + fPosition, WorldPt(0, r) + fPosition)}) {
            if (fDashed)
                NCSetLineStyle(line, NCLineStyle::kHidden, fThinWeight);
            else
                NCSetLineStyle(line, 0, fThickWeight);
        }
    } else if (IsNearlyEqualWithin(fAngle, 0, 1e-13)) {
        // The arrowhead of a horizontal drilling keeps its own length of 5, whatever the diameter;
        // the one of an angled drilling below takes the diameter for both measures. fDashed
        // changes neither of them.
        const NCArrowPoints a = NCGetArrowPointsAt(fPosition, NCDirectionVector(fDirection), false, fDiameter, fArrowLength);
        NCDrawTriangle(a.p1, a.p2, a.p3);
    } else {
        const NCArrowPoints a = NCGetArrowPointsAt(fPosition, NCDirectionVector(fDirection), false, fDiameter, fDiameter);
        NCDrawBlackTriangle(a.p1, a.p2, a.p3);
    }
    NCDrawXYDimensions(fPosition, fReference, fShowX, fXOffset, fShowY, fYOffset, fClassName);
}
