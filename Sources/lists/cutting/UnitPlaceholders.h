#pragma once
// Unit texts: the unit and job placeholders filled from a unit's information, then the result evaluated in
// the formula language; and the unit's data fields for the data tracker.

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "sdk/TXString.h"

class CarcassRecord;
class ExportPartList;
class IDataTracker;
class IUnitInfos;
class UuidValue;

using Placeholder = std::pair<const char*, std::function<TXString()>>;
// How a value goes into the text: as it is, or as a formula's quoted text holds it (QuotedFormulaText),
// for a text that is evaluated next.
enum class PlaceholderValues { kAsTheyAre, kInAFormula };
// Left to right, the first key of the table that matches at a place: the text after an inserted value
// is read on, the value itself never again.
TXString ReplacePlaceholders(const TXString& text, std::span<const Placeholder> placeholders,
                             PlaceholderValues values = PlaceholderValues::kAsTheyAre);

// Each placeholder is replaced once, left to right: a value that holds a placeholder text stays as it is.
TXString ExpandUnitPlaceholders(const UuidValue& id, const IUnitInfos& info, const TXString& text,
                                PlaceholderValues values = PlaceholderValues::kAsTheyAre);
// The result as text; an evaluation error answers "Formula Error " and the identifier.
TXString EvaluateUnitFormula(const UuidValue& id, const TXString& text);
// The placeholders filled in the formula's quoting, then evaluated: a name with a quote stays whole.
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
