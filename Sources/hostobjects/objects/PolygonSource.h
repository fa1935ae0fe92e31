#pragma once
// The selected object a polygonal cabinet is made from, prepared as a 2-D polygon of its own: a 2-D
// polygon of straight edges as it is, a wall by its footprint and height, a flat 3-D polygon in its plane
// (plan or upright). The polygon lies in the source's placement matrix; the source deletes it.

#include "hostobjects/pio/PolygonalUnitBase.h"
#include "sdk/MCObjectHandle.h"

class PolygonSource : public PolygonalUnitBase {
public:
    static constexpr int16_t kPlanKind = 0;
    static constexpr int16_t kFrontKind = 1;

    explicit PolygonSource(MCObjectHandle object);
    ~PolygonSource();
    PolygonSource(const PolygonSource&) = delete;
    PolygonSource& operator=(const PolygonSource&) = delete;

    // False when the object cannot be turned into a polygon (nothing told the user).
    bool Prepare();
    MCObjectHandle GetPolygon() const { return fPolygon; }
    // 0 plan, 1 upright (the polygon dialog's kinds).
    int16_t GetPolygonKind() const { return fKind; }
    double GetHeight() const { return GetExtent(); }
    // Deletes the prepared polygon now.
    void DeletePolygon();

private:
    bool FromPolygon();
    bool FromWall();
    bool From3DPolygon();

    MCObjectHandle fObject;
    MCObjectHandle fPolygon = nullptr;
    int16_t fKind = kPlanKind;
};
