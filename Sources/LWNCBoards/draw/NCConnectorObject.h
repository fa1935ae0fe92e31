#pragma once
// "LW NC Connector": the drilling group of a cabinet connector: the housing drilled into the face, the
// bolt drilling into the mating edge (or a groove instead), optionally a second housing drilling, with
// their dimensions and the X/Y distances to the control point.

#include <cstdint>

#include "LWNCBoards/draw/NCXYDistances.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectConnectorDrawer {
public:
    NCObjectConnectorDrawer() = default;
    NCObjectConnectorDrawer(bool hidden, int16_t thickWeight, int16_t thinWeight, bool twin);

    void SetHousing(double diameter, double depth, double rotation);
    // The second side is the direction of the second drilling from the housing.
    void SetSecond(double distance, double diameter, double depth, int32_t side);
    void SetBolt(double length, double diameter, double distance, bool groove, int32_t side);
    void SetDimensions(int32_t kind, int32_t outsideSide, int32_t secondOutsideSide, double insideAngle,
                       double firstDistance, double secondDistance, double drillingDistance, double boltDistance,
                       bool mirror);
    void SetClasses(const TXString& dimensionClass, const TXString& xyClass)
    {
        fDimensionClass = dimensionClass;
        fXYClass = xyClass;
    }
    void SetXYDimensions(const NCXYDistances& distances) { fXY = distances; }
    void Draw();

private:
    WorldPt fPosition{0, 0};
    double fDiameter = 15;
    double fDepth = 10;
    double fRotation = 0;
    bool fTwin = false;
    WorldPt fSecondPosition{-10, 0};
    double fDrillingDistance = 10;
    double fSecondDiameter = 5;
    double fSecondDepth = 10;
    int32_t fSecondSide = 3;
    WorldPt fBoltPosition{20, 0};
    double fBoltLength = 20;
    double fBoltDiameter = 10;
    double fBoltDistance = 20;
    bool fGroove = false;
    int32_t fBoltSide = 4;
    double fAngle = 90;
    bool fHidden = false;
    int16_t fThickWeight = 40;
    int16_t fThinWeight = 40;
    int32_t fDimensionKind = 0;
    int32_t fOutsideSide = 1;
    int32_t fSecondOutsideSide = 1;
    double fInsideAngle = 45;
    double fFirstDimensionDistance = 20;
    double fSecondDimensionDistance = 20;
    double fDistanceDimensionDistance = 20;
    double fBoltDimensionDistance = 20;
    bool fFrontDimensions = false;
    bool fMirror = false;
    bool fMirrorDiameter = false;
    NCXYDistances fXY;
    TXString fDimensionClass;
    TXString fXYClass;
};

namespace NCConnectorObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCConnectorObject
