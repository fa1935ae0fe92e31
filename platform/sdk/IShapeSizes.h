#pragma once
// The host's shape interfaces of rectangles, rounded rectangles and ovals: the two sizes of the unrotated
// shape. One interface class, published under three ids, one per shape type.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/VWUnknown.h"
#include "sdk/WorldGeometry.h"

constexpr VWIID IID_RectangleShape = "{518E9D1F-05C7-11DB-9592-00059A3C7800}";
constexpr VWIID IID_RoundRectShape = "{631D6872-05C7-11DB-9592-00059A3C7800}";
constexpr VWIID IID_OvalShape = "{6B037822-05C7-11DB-9592-00059A3C7800}";

class IShapeSizes : public IVWUnknown {
public:
    // 0 on success; a non-zero answer when the object is not a shape of the interface's type.
    virtual int32_t GetHeight(MCObjectHandle object, double& height) = 0;
    virtual int32_t GetWidth(MCObjectHandle object, double& width) = 0;
    // The placed shape: the corner its sides start from and the unit direction of its width (GetWidth
    // runs along it, GetHeight across it to the left).
    virtual int32_t GetOrigin(MCObjectHandle /*object*/, WorldPt& /*origin*/) { return 1; }
    virtual int32_t GetDirection(MCObjectHandle /*object*/, WorldPt& /*direction*/) { return 1; }
    // Rounded rectangles: the corner diameters along and across the direction.
    virtual int32_t GetCornerDiameters(MCObjectHandle /*object*/, double& /*alongX*/, double& /*alongY*/) { return 1; }
};
