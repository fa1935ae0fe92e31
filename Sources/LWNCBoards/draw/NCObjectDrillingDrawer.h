#pragma once
// One drilling drawn in the view its angle chooses: the top view of a vertical drilling (90 degrees),
// the side view of a horizontal one (0 degrees) or the outline of an angled one, then its X/Y distance
// dimensions. The drilling, grid drilling, hinge and connector objects share it.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectDrillingDrawer {
public:
    NCObjectDrillingDrawer();
    NCObjectDrillingDrawer(const WorldPt& position, double diameter, double depth, double angle, int16_t mainWeight,
                           int16_t halfWeight, int32_t direction);

    void SetNoEndLines() { fNoEndLines = true; }
    void SetCutOffDistance(double distance) { fCutOffDistance = distance; }
    void SetCutOffSide(int32_t side) { fCutOffSide = side; }
    void SetAxisScale(double scale) { fAxisScale = scale; }
    void SetRotation(double degrees, const WorldPt& centre)
    {
        fRotation = degrees;
        fRotationCentre = centre;
    }
    void SetHidden(bool hidden) { fHidden = hidden; }
    void SetTopViewDimensions(int32_t kind, int32_t outsideSide, double insideAngle, double outsideDistance);
    void SetFrontDimensions(bool front, bool mirrorDepth, bool mirrorDiameter, double distance);
    void SetXYDimensions(const WorldPt& controlPoint, bool showX, double xOffset, bool showY, double yOffset);
    void SetDimensionClass(const TXString& name) { fDimensionClass = name; }
    void SetXYDimensionClass(const TXString& name) { fXYDimensionClass = name; }
    void SetNoMarker(bool noMarker) { fNoMarker = noMarker; }

    double Depth() const { return fDepth; }
    void Draw() const;

private:
    bool IsMarker() const;
    bool IsCentrePunch() const;
    void DrawTopView() const;
    void DrawSideView() const;
    void DrawAngledView() const;
    void DrawTopDimensions() const;
    void DrawFrontDimensions() const;
    void StyleOutline(MCObjectHandle object) const;
    void DrawSymbol(double angle) const;
    // The side and angled views' red marker or centre punch symbol; false for any other drilling.
    bool DrawMarkerOrPunch(double symbolAngle) const;

    WorldPt fPosition{0, 0};
    WorldPt fControlPoint{0, 0};
    double fDiameter = 0;
    double fDepth = 0;
    double fAngle = 90;
    int16_t fMainWeight = 40;
    int16_t fHalfWeight = 40;
    int32_t fDirection = 4;
    double fDimensionDistance = 10;
    bool fNoEndLines = false;
    double fCutOffDistance = 0;
    int32_t fCutOffSide = 4;
    double fAxisScale = 1.0;
    TXString fDimensionClass;
    TXString fXYDimensionClass;
    bool fNoMarker = true;
    double fRotation = 0;
    WorldPt fRotationCentre{0, 0};
    double fInsideAngle = 45;
    double fOutsideDistance = 0;
    bool fHidden = false;
    int32_t fDimensionKind = 0;
    int32_t fOutsideSide = 4;
    bool fMirrorDepth = false;
    bool fMirrorDiameter = false;
    bool fFrontDimensions = false;
    bool fShowX = false;
    double fXOffset = 0;
    bool fShowY = false;
    double fYOffset = 0;
};

// A diameter of 5 and depth 0, or of 0 and depth 0.5 (each nearly): the marks of a centre punch.
bool NCIsCentrePunch(double diameter, double depth);
