#pragma once
// The "PolygonalUnit" command: the selected polygon (a wall or a flat 3-D polygon turned into one) gets
// its sides assigned in the polygon dialog and becomes a cabinet placed where it lies; with Shift held at
// OK the main dialog opens on a unit of the polygon instead, and the confirmed unit becomes a symbol
// definition of its name.

#include "sdk/WorldGeometry.h"

class Extended2DPoly;

// True only when a unit symbol was made; every refusal has told the user once at most, and a cabinet
// whose creation failed is deleted again.
bool CreatePolygonalUnit();
// The outline's stored reference point moved by its corner of the two side codes its kind starts from.
WorldPt PolygonReferencePoint(const Extended2DPoly& outline);
