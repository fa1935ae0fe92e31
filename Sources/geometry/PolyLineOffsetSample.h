#pragma once
// A fixed five-vertex outline and a copy of it offset through the host's polygon offset. Nothing calls
// it; it shows how an outline is offset.

#include "geometry/VWPolyLine.h"

class PolyLineOffsetSample {
public:
    PolyLineOffsetSample() = default;

    // The 80 x 80 square with its corner at (80, 80) cut off from (80, 40) to (40, 80); its copy; -5.
    void Build();
    // The copy becomes its closed offset at the distance.
    void Apply();

    const VWPolyLine& GetOutline() const { return fOutline; }
    const VWPolyLine& GetOffsetOutline() const { return fOffsetOutline; }
    double GetDistance() const { return fDistance; }

private:
    VWPolyLine fOutline;
    VWPolyLine fOffsetOutline;
    double fDistance = 0;
};
