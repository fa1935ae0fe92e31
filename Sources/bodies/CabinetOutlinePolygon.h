#pragma once
// Whether a drawing object can serve as the outline a cabinet is made from.

class CADObject;

// True for a 2-D polygon of 3 to 8 vertices. Anything else (no object included) is refused with a
// critical alert that says why.
bool IsCabinetOutlinePolygon(const CADObject* object);
