#pragma once
// The record tags of a cabinet object and the readers that look at its records without building a unit.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CabinetUnit;
class CADObject;
class CarcassRecord;
class Extended2DPoly;

namespace UnitRecordTags {
// The auxiliary objects that carry a unit's records.
constexpr uint32_t kRecordObject = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kFrontCode = MakeTag('F', 'A', 'C', 'O');
constexpr uint32_t kMaterialSet = MakeTag('M', 'T', 'P', 'L');
constexpr uint32_t kUnitGroup = MakeTag('U', 'N', 'T', 'G');
constexpr uint32_t kText = MakeTag('G', 'E', 'N', 'C');
constexpr uint32_t kCuttingList = MakeTag('C', 'T', 'L', 'I');
constexpr int16_t kCuttingListVersion = 232;
// Component codes of the text records.
constexpr uint32_t kUnitIdFormulaText = MakeTag('U', 'N', 'F', 'T');
constexpr uint32_t kPartIdFormulaText = MakeTag('P', 'A', 'F', 'T');
constexpr uint32_t kFrameSectionText = MakeTag('F', 'R', 'S', 'E');
}  // namespace UnitRecordTags

// The version a record of the tag is written with; 0 for a tag that is not a unit's.
int16_t CurrentRecordVersion(uint32_t tag);
// Any unit record of the object (of a symbol's definition) stored with another version than its current one.
bool IsUnitObjectOutdated(const CADObject& object);
// Marks the unit when the first cutting-list record of the object or its members comes from a newer program.
void CheckCuttingListRecordVersion(const CADObject& object, CabinetUnit& unit);
// Reads what is asked for (null: not asked); true when a carcass record was found. With
// `overDocumentDefaults` a carcass built without the defaults reads as one built with them would.
bool ReadUnitRecordsFromObject(const CADObject& object, CarcassRecord* carcass, TXString* unitFormula,
                               Extended2DPoly* outline, bool overDocumentDefaults = false);
// The same on a handle; a group is read through its first member.
bool ReadUnitRecordsFromHandle(MCObjectHandle handle, CarcassRecord* carcass, TXString* unitFormula,
                               Extended2DPoly* outline);
// A symbol definition holds a unit when its first member is a plug-in object with a carcass record; any
// other object answers true.
bool SymbolHoldsUnit(const CADObject& object);
// Buffers that are given receive the unit's name and unit id, each with its zero.
bool ReadUnitNameAndIdTexts(const CADObject& object, char* name, char* unitId);
bool ReadUnitNameAndIdTexts(const CADObject& object, TXString& name, TXString& unitId);
