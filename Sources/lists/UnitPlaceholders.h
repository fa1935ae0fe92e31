#pragma once
// Unit texts: the unit and job placeholders filled from a unit's information, then the result evaluated in
// the formula language; and the unit's data fields for the data tracker.

#include <cstdint>

#include "sdk/TXString.h"

class CarcassRecord;
class ExportPartList;
class IDataTracker;
class IUnitInfos;
class UuidValue;

// Each placeholder is replaced once, left to right: a value that holds a placeholder text stays as it is.
TXString ExpandUnitPlaceholders(const UuidValue& id, const IUnitInfos& info, const TXString& text);
// The result as text; an evaluation error answers "Formula Error " and the identifier.
TXString EvaluateUnitFormula(const UuidValue& id, const TXString& text);
TXString ExpandUnitFormula(const UuidValue& id, const IUnitInfos& info, const TXString& text);

class UnitDataFieldsWriter {
public:
    // The keyword values are those of the unit at that index of the list.
    UnitDataFieldsWriter(const ExportPartList& keywords, int32_t unit, const CarcassRecord& record,
                         const TXString& identifier);
    void Write(IDataTracker& tracker) const;

private:
    const ExportPartList& fKeywords;
    int32_t fUnit;
    const CarcassRecord& fRecord;
    TXString fIdentifier;
};
