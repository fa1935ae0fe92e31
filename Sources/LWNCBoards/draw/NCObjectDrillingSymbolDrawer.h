#pragma once
// The plan symbol of a single drilling or centre punch: a cross when the tool enters perpendicular to
// the board, an arrowhead in the drilling direction otherwise, then the X/Y distance dimensions.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectDrillingSymbolDrawer {
public:
    NCObjectDrillingSymbolDrawer() = default;
    NCObjectDrillingSymbolDrawer(const WorldPt& position, double diameter, double angle, int16_t thickWeight,
                                 int16_t thinWeight, int32_t direction);

    void SetScale(double scale) { fScale = scale; }
    void SetDimensions(const WorldPt& reference, bool showX, double xOffset, bool showY, double yOffset);
    void SetClass(const TXString& className) { fClassName = className; }
    void SetDashed(bool dashed) { fDashed = dashed; }
    // A diameter within 1e-13 of zero becomes 5.
    void DefaultTheDiameter();
    double Diameter() const { return fDiameter; }
    void Draw() const;

private:
    WorldPt fPosition{0, 0};
    WorldPt fReference;
    double fDiameter = 0;
    double fArrowLength = 5.0;
    double fAngle = 90.0;
    int16_t fThickWeight = 40;
    int16_t fThinWeight = 40;
    int32_t fDirection = 4;
    double fScale = 1.0;
    TXString fClassName;
    bool fDashed = false;
    bool fShowX = false;
    double fXOffset = 0;
    bool fShowY = false;
    double fYOffset = 0;
};

// The unit vector of a direction code; (0, 0) for an unknown code.
WorldPt NCDirectionVector(int32_t direction);
