#pragma once
// The plinth's fittings in the unit's fitting list as a preset file gives them: the wooden pins of the
// plinth corners (side 'i') and of the joints with the carcass sides (side 'f'), and the one leveller
// record (side ' '). The plinth dialog's fittings page runs the same operations.

class CabinetUnit;
class FittingList;
class FittingRecord;
class LWFileReader;
class PlinthRecord;

// Some joint of the built pieces can take corner pins: back and left, the right piece, front and left,
// front or back with centre supports; and not every existing corner mitred.
bool PlinthCornerPinsPossible(const PlinthRecord& record);
// Every existing corner of the built pieces is mitred (code 1).
bool PlinthAllCornersMitred(const PlinthRecord& record);
// Removes the plinth's pin and leveller records and reads them again from the preset; then makes the
// leveller symbols present. Nothing when the unit has no fitting list.
void ApplyFittingPresets(LWFileReader& reader, const PlinthRecord& record, CabinetUnit& unit);
// The leveller record's symbol names (leveller, then plate) from the catalogue; each the document lacks is
// imported from the leg leveller libraries.
void EnsureLevellerSymbols(FittingList& list);
// The leveller record of a plinth stored before version 211 (its legacy count and article): half the count
// at the front and at the back, none in the middle, distances 40 right, left and front and 70 at the back.
FittingRecord MakeLegacyLevellerRecord(const PlinthRecord& record);
