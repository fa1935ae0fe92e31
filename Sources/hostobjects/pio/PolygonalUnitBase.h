#pragma once
// A selected wall, 2-D polygon or 3-D polygon prepared as the outline of a polygonal cabinet. The
// polygonal-unit command fills it through its conversion and reads these members.

#include <cmath>
#include <cstdint>

#include "sdk/WorldGeometry.h"

class PolygonalUnitBase {
public:
    // orientationCode: 3 to 7.
    explicit PolygonalUnitBase(int16_t orientationCode) : fOrientationCode(orientationCode) {}

    const TransformMatrix& GetTransformMatrix() const { return fMatrix; }
    int16_t GetOrientationCode() const { return fOrientationCode; }
    // The height of a source extrude; 0 for other sources.
    double GetExtent() const { return std::fabs(fExtentBottom - fExtentTop); }
    bool IsErrorReported() const { return fErrorReported; }

    // Used by the conversion.
    void SetTransformMatrix(const TransformMatrix& matrix) { fMatrix = matrix; }
    void SetExtents(double bottom, double top)
    {
        fExtentBottom = bottom;
        fExtentTop = top;
    }
    void SetOrientationCode(int16_t code) { fOrientationCode = code; }
    void SetErrorReported() { fErrorReported = true; }

private:
    TransformMatrix fMatrix;
    double fExtentBottom = 0;
    double fExtentTop = 0;
    int16_t fOrientationCode;
    bool fErrorReported = false;
};
