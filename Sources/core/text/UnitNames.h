#pragma once
// The thirteen units of measure that the material editors and the data exchange offer, in popup order.

#include "sdk/TXStringArray.h"

// Empties the array, then appends m, m2, m3, ft., sq. ft., cu. ft., piece, l, fl. oz., gal, qt, pt, lb.
void FillUnitNames(TXStringArray& names);
// The same without pt and lb: the eleven units the edge-banding editor offers.
void FillEdgeBandingUnitNames(TXStringArray& names);
