#pragma once
// A left and a right side standing in an 800 wide unit, measured: 19 thick (x), 560 deep from the front (y), 720
// high (z).
#include "LWNCBoards/measure/MeasureBoard.h"

inline void MakeLeftSide(MeasureBoard& side)
{
    const WorldPt3 outer[4] = {{0, 0, 0}, {0, 560, 0}, {0, 560, 720}, {0, 0, 720}};
    const WorldPt3 inner[4] = {{19, 0, 0}, {19, 560, 0}, {19, 560, 720}, {19, 0, 720}};
    side.SetKind(0);
    side.SetPositionCode(2);
    side.SetFaces(outer, 4, inner, 4);
    side.Measure(WorldPt3(0, 0, 0));
}

inline void MakeRightSide(MeasureBoard& side)
{
    const WorldPt3 outer[4] = {{800, 0, 0}, {800, 560, 0}, {800, 560, 720}, {800, 0, 720}};
    const WorldPt3 inner[4] = {{781, 0, 0}, {781, 560, 0}, {781, 560, 720}, {781, 0, 720}};
    side.SetKind(31);
    side.SetPositionCode(3);
    side.SetFaces(outer, 4, inner, 4);
    side.Measure(WorldPt3(0, 0, 0));
}
