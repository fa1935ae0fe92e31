#pragma once
// A part's label: the unit's part id formula with the part placeholders filled from one part, then
// evaluated in the formula language. The unit placeholders are not filled in part labels.

#include <cstdint>

#include "lists/cutting/UnitPlaceholders.h"
#include "sdk/TXString.h"

class PartInfos;
class UuidValue;

// "[?PARTNO]" is the number given; length, width and thickness are dimension texts; the project-item
// placeholders come from the part's job position. The label puts them into its formula quoted.
TXString ReplacePartPlaceholders(int32_t partNumber, const PartInfos& part, const TXString& text,
                                 PlaceholderValues values = PlaceholderValues::kAsTheyAre);
// A failing formula gives "Formula Error " and the unit identifier; an empty formula an empty label.
TXString EvaluatePartLabel(const UuidValue& unit, int32_t partNumber, const PartInfos& part,
                           const TXString& formula);
