#pragma once
// The cabinet as the reshape tool sees it: its overall box (length along the cabinet's width, width
// along its depth, height), the elevation of the box above the insertion point, the insertion corner,
// and which of the three sizes its outline leaves free to drag. The tool moves the cabinet and gives it
// new sizes through the two operations below.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

struct UnitBox {
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    double elevation = 0.0;
    // The cabinet's insertion corner: bit 2 the box lies on the minus side of the first axis, bit 1 of
    // the second, bit 4 above the insertion point (else below it).
    int32_t corner = 7;
    uint8_t lengthHandle = 0;
    uint8_t widthHandle = 0;
    uint8_t heightHandle = 0;
};

// Fills the box from the cabinet; false, the box untouched, for an object that is not a cabinet.
bool GetReshapeBox(MCObjectHandle cabinet, UnitBox& box);
// Moves the cabinet by the vector; nothing for a zero vector or no cabinet.
void MoveUnit(MCObjectHandle cabinet, const WorldPt3& vector);
// Gives the cabinet the box's length, width and height, applied as differences to its current overall
// sizes (the parameters keep the insets the size mode adds); true when a size changed. No regeneration.
bool SetUnitSize(MCObjectHandle cabinet, const UnitBox& sizes);
