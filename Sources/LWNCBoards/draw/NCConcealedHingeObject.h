#pragma once
// "LW NC Concealed Hinge": the cup drilling of a cup hinge near the door edge and, optionally, its two
// dowel drillings, with their dimensions and the X/Y distances to the control point.

#include <cstdint>

#include "LWNCBoards/draw/NCXYDistances.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectHingeDrawer {
public:
    NCObjectHingeDrawer() = default;
    NCObjectHingeDrawer(bool hidden, double angle, int16_t thickWeight, int16_t thinWeight);

    // The cup side is the direction of the door edge from the cup.
    void SetCup(const WorldPt& position, double diameter, double depth, double edgeDistance, int32_t cupSide);
    void SetDowels(bool dowels, double diameter, double depth, double rowDistance, double spacing, int32_t side);
    void SetDimensions(int32_t kind, int32_t cupSide, int32_t dowelSide, double insideAngle, double cupDistance,
                       double dowelDistance, double positionDistance);
    void SetClasses(const TXString& dimensionClass, const TXString& xyClass)
    {
        fDimensionClass = dimensionClass;
        fXYClass = xyClass;
    }
    void SetXYDimensions(const NCXYDistances& distances) { fXY = distances; }
    void Draw();

    const WorldPt& FirstDowel() const { return fFirstDowel; }
    const WorldPt& SecondDowel() const { return fSecondDowel; }

private:
    WorldPt fPosition{0, 0};
    double fCupDiameter = 35;
    double fCupDepth = 10;
    double fEdgeDistance = 20;
    int32_t fCupSide = 4;
    bool fDowels = false;
    WorldPt fFirstDowel{0, 0};
    WorldPt fSecondDowel{0, 0};
    double fDowelDiameter = 8;
    double fDowelDepth = 10;
    double fRowDistance = 10;
    double fSpacing = 45;
    int32_t fDowelSide = 3;
    double fAngle = 90;
    bool fHidden = false;
    int16_t fThickWeight = 40;
    int16_t fThinWeight = 40;
    int32_t fDimensionKind = 0;
    int32_t fCupDimensionSide = 4;
    int32_t fDowelDimensionSide = 4;
    double fInsideAngle = 45;
    double fCupDimensionDistance = 30;
    double fDowelDimensionDistance = 30;
    double fPositionDimensionDistance = 30;
    NCXYDistances fXY;
    TXString fDimensionClass;
    TXString fXYClass;
};

// The opposite side: top and bottom, left and right exchanged; any other code stays.
int32_t NCOppositeDirection(int32_t direction);

namespace NCConcealedHingeObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCConcealedHingeObject
