#pragma once
// The host's shape interfaces of rectangles, rounded rectangles and ovals: the two sizes of the unrotated
// shape. One interface class, published under three ids, one per shape type.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_RectangleShape = "{518E9D1F-05C7-11DB-9592-00059A3C7800}";
constexpr VWIID IID_RoundRectShape = "{631D6872-05C7-11DB-9592-00059A3C7800}";
constexpr VWIID IID_OvalShape = "{6B037822-05C7-11DB-9592-00059A3C7800}";

class IShapeSizes : public IVWUnknown {
public:
    // 0 on success; a non-zero answer when the object is not a shape of the interface's type.
    virtual int32_t GetHeight(MCObjectHandle object, double& height) = 0;
    virtual int32_t GetWidth(MCObjectHandle object, double& width) = 0;
};
