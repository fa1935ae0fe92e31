#pragma once
// The "EditUnitOutline" menu command: a rectangle, polygon or polyline drawn and selected together with a
// cabinet becomes the cabinet's new outline, checked in the polygon editor and the unit main dialog.

#include <memory>

#include "sdk/MCObjectHandle.h"

class Extended2DPoly;

// Runs the command on the document's selection; true when the unit was given the new outline. Every
// refusal has told the user once; the temporary polygon of the shape is deleted on every path and the
// user's selected shape stays.
bool EditUnitOutlineFromPolygon();
// A new outline of the host polygon, its points kept as the reference points, of the kind of the unit's
// current outline.
std::unique_ptr<Extended2DPoly> BuildOutlineFromPolygon(MCObjectHandle unitObject, MCObjectHandle polygon);
// The unit's main dialog, as "Edit..." opens it, on the unit with the outline; after OK the unit is rebuilt
// on it. The unit is selected afterwards either way. True when the user confirmed.
bool ApplyOutlineToUnit(MCObjectHandle unitObject, const Extended2DPoly& outline);
