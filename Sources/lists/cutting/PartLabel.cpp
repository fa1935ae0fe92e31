/*
 * Fills the part placeholders of a text and, for a label, evaluates the result as a formula.
 * EvaluatePartLabel fills first and evaluates second, so the parser sees values instead of
 * placeholders.
 */
#include "lists/cutting/PartLabel.h"

#include "core/text/LWTXString.h"
#include "lists/cutting/UnitPlaceholders.h"
#include "model/records/UnitInfos.h"

TXString ReplacePartPlaceholders(int32_t partNumber, const PartInfos& part, const TXString& text,
                                 PlaceholderValues values)
{
    // Each value is fetched only when its placeholder occurs in the text. Keys not listed, such as
    // "[?UNITNAME]", stay in the text as they are.
    const Placeholder placeholders[] = {
        {"[?PARTNO]", [&] { return TXString(std::to_string(partNumber)); }},
        {"[?PARTLENGTH]", [&] { return LengthToDimensionText(part.GetPartLength()); }},
        {"[?PARTWIDTH]", [&] { return LengthToDimensionText(part.GetPartWidth()); }},
        {"[?PARTTHICKNESS]", [&] { return LengthToDimensionText(part.GetPartThickness()); }},
        {"[?UNITGROUP]", [&] { return part.GetPartKindName(); }},
        {"[?MATERIAL]", [&] { return part.GetMaterialArticleNo(); }},
        {"[?PROJECTITEMNO]", [&] { return part.GetPositionNumber(); }},
        {"[?PROJECTITEMDESCRIPTION]", [&] { return part.GetPositionDescription(); }},
        {"[?PROJECTITEMQUANTITY]", [&] { return part.GetPositionQuantity(); }},
    };
    return ReplacePlaceholders(text, placeholders, values);
}

TXString EvaluatePartLabel(const UuidValue& unit, int32_t partNumber, const PartInfos& part,
                           const TXString& formula)
{
    // An empty formula never reaches the parser, so it can't turn into an error text.
    if (formula.IsEmpty())
        return {};
    return EvaluateUnitFormula(unit, ReplacePartPlaceholders(partNumber, part, formula, PlaceholderValues::kInAFormula));
}
