#pragma once
// One dimension of an NC object's drawing: described once (linear, angular or diameter), created in
// the host in one call and put into the record's class (an empty class name leaves the active class).

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCDimension {
public:
    void InitLinear(const WorldPt& first, const WorldPt& second, double offset, const WorldPt& direction,
                    int32_t orientation, const TXString& className);
    void InitAngular(const WorldPt& vertex, const WorldPt& firstArm, const WorldPt& secondArm, double radius,
                     const TXString& className);
    void InitDiameter(const WorldPt& first, const WorldPt& second, const WorldRect& circle, const TXString& className);

    // Each answers the created dimension, null when the host made none.
    MCObjectHandle DrawLinear() const;
    MCObjectHandle DrawAngular() const;
    MCObjectHandle DrawDiameter() const;
    void AssignClassTo(MCObjectHandle object) const;

    const WorldPt& First() const { return fFirst; }
    const WorldPt& Second() const { return fSecond; }
    const TXString& ClassName() const { return fClassName; }
    double Offset() const { return fOffset; }
    int16_t Orientation() const { return fOrientation; }

private:
    WorldPt fFirst;
    WorldPt fSecond;
    TXString fClassName;
    WorldRect fCircle;
    double fOffset = 0;
    WorldPt fDirection;
    int16_t fOrientation = 0;
    WorldPt fVertex;
    WorldPt fFirstArm;
    WorldPt fSecondArm;
    double fRadius = 0;
};
