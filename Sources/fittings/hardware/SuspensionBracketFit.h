#pragma once
// Whether a unit's suspension bracket fits a back that is not stored yet (the back dialog asks before
// OK); the fittings check of the stored unit asks the same.

class CabinetUnit;
class Extended2DPoly;
class FittingRecord;
class FittingList;

// The unit's suspension bracket record (code SHAH, id -5, side ' ', kind 39), or null.
FittingRecord* FindSuspensionBracket(FittingList& list);
// The bracket fits the unit's sides and outline and, with a back, the room the set-back leaves.
bool SuspensionBracketFits(const FittingRecord& bracket, const CabinetUnit& unit, Extended2DPoly* outline,
                           bool hasBack, double setback, double backThickness);
