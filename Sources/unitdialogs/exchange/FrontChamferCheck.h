// Chamfers a front's board cannot take: refused by Change Front's Board group, the unit keeping its fronts.
#pragma once

class CabinetUnit;
class Extended2DPoly;

// The unit's front laid out as the build will lay it, and its first board front whose chamfers its board cannot
// take told in an alert that names it: an edge chamfered as deep as the board is thick or deeper (the front's
// and the back's chamfers of one edge together; a back chamfer alone through the board is a grip bevel), or two
// opposite chamfers of a face as wide as the front between them or wider. False when every front takes its
// chamfers, or without a front division.
bool TellChamfersTooLarge(CabinetUnit& unit, const Extended2DPoly& unitOutline);
