/*
 * Replaces bracketed placeholders in texts, evaluates texts as formulas and writes a unit's fields
 * to the data tracker. ReplacePlaceholders is the common scanner; the unit and part functions each
 * give it a table of keys with functions that fetch the values. ExpandUnitFormula joins the steps:
 * it fills the placeholders with quoted values, then has EvaluateUnitFormula compute the result.
 * UnitDataFieldsWriter stands apart from these and draws on a unit record and a part list.
 */
#include "lists/cutting/UnitPlaceholders.h"

#include <functional>
#include <string>
#include <utility>

#include "database/catalogue/IDataTracker.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"
#include "core/text/UuidValue.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/UnitInfos.h"

// Scans once from left to right and never looks at its own output again: a unit name that itself
// contains "[?PROJECT]" appears with those characters and isn't expanded.
TXString ReplacePlaceholders(const TXString& text, std::span<const Placeholder> placeholders, PlaceholderValues values)
{
    const std::string& in = text.bytes();
    std::string out;
    size_t at = 0;
    while (at < in.size()) {
        bool replaced = false;
        if (in[at] == '[') {
            for (const auto& [key, value] : placeholders) {
                // The closing bracket is part of the key, so "[?PROJECT]" doesn't match the start
                // of "[?PROJECTID]" and the table's order doesn't matter. Near the end of the
                // text, compare sees a shorter piece and reports a difference.
                if (in.compare(at, std::char_traits<char>::length(key), key) == 0) {
                    const TXString v = value();
                    // Inside a formula a value must be quoted: a name such as Base-2 would
                    // otherwise be read as an expression instead of text.
                    out += (values == PlaceholderValues::kInAFormula ? QuotedFormulaText(v) : v).bytes();
                    at += std::char_traits<char>::length(key);
                    replaced = true;
                    break;
                }
            }
        }
        // Unknown placeholders and single brackets go through here and stay in the text unchanged.
        if (!replaced)
            out += in[at++];
    }
    return TXString(out);
}

TXString ExpandUnitPlaceholders(const UuidValue& id, const IUnitInfos& info, const TXString& text,
                                PlaceholderValues values)
{
    // The functions hold id and info by reference, which is enough because they run only during
    // this call. Each reads info only if its key occurs. Of the three deltas, X is the width, Y
    // the height and Z the depth.
    const Placeholder placeholders[] = {
        {"[?UNITUUID]", [&] { return id.ToString(); }},
        {"[?UNITUUIDASSEQUENCE]", [&] { return info.GetUUIDSequence(id); }},
        {"[?UNITNAME]", [&] { return info.GetUnitName(); }},
        {"[?LAYERNAME]", [&] { return info.GetLayerName(); }},
        {"[?CLASSNAME]", [&] { return info.GetClassName(); }},
        {"[?UNITDELTAX]", [&] { return info.GetWidthText(); }},
        {"[?UNITDELTAY]", [&] { return info.GetHeightText(); }},
        {"[?UNITDELTAZ]", [&] { return info.GetDepthText(); }},
        {"[?PROJECTID]", [&] { return info.GetProjectID(); }},
        {"[?PROJECT]", [&] { return info.GetProjectCommission(); }},
        {"[?CONSTRUCTION]", [&] { return info.GetProjectConstruction(); }},
        {"[?INCHARGE]", [&] { return info.GetAdministrator(); }},
        {"[?DELIVERYDATE]", [&] { return info.GetDeliveryDate(); }},
        {"[?DELIVERYWEEK]", [&] { return info.GetDeliveryWeek(); }},
        {"[?DELIVERYYEAR]", [&] { return info.GetDeliveryYear(); }},
        {"[?CUSTOMERID]", [&] { return info.GetCustomerNumber(); }},
        {"[?CUSTOMERCOMPANY]", [&] { return info.GetCompany(); }},
        {"[?CUSTOMERPRENAME]", [&] { return info.GetFirstName(); }},
        {"[?CUSTOMERSURNAME]", [&] { return info.GetLastName(); }},
        {"[?CUSTOMERZIP]", [&] { return info.GetPostalCode(); }},
        {"[?CUSTOMERCITY]", [&] { return info.GetCity(); }},
        {"[?CUSTOMERSTREET]", [&] { return info.GetStreetName(); }},
    };
    return ReplacePlaceholders(text, placeholders, values);
}

// Evaluate answers 0 on success. A failure comes back as ordinary text with the unit's identifier,
// so it shows up wherever the result is displayed.
TXString EvaluateUnitFormula(const UuidValue& id, const TXString& text)
{
    FormulaParser parser;
    if (parser.Evaluate(text, nullptr, nullptr) != 0)
        return TXString("Formula Error ") + id.ToString();
    TXString result;
    parser.GetResultText(result);
    return result;
}

TXString ExpandUnitFormula(const UuidValue& id, const IUnitInfos& info, const TXString& text)
{
    return EvaluateUnitFormula(id, ExpandUnitPlaceholders(id, info, text, PlaceholderValues::kInAFormula));
}

UnitDataFieldsWriter::UnitDataFieldsWriter(const ExportPartList& keywords, int32_t unit, const CarcassRecord& record,
                                           const TXString& identifier)
    : fKeywords(keywords), fUnit(unit), fRecord(record), fIdentifier(identifier)
{
}

// Called between the tracker's BeginObjectUpdate and EndUpdate for the same identifier. Name and
// dimensions come from the record, the other fields from the part list.
void UnitDataFieldsWriter::Write(IDataTracker& tracker) const
{
    tracker.SetText(fIdentifier, 0, "unit_unitname", TXString(fRecord.GetName()));
    tracker.SetReal(fIdentifier, 0, "unit_unitheight", fRecord.GetHeight());
    tracker.SetReal(fIdentifier, 0, "unit_unitwidth", fRecord.GetWidth());
    tracker.SetReal(fIdentifier, 0, "unit_unitdepth", fRecord.GetDepth());
    // Left is the tracker's field, right the keyword looked up for fUnit. The keywords are lookup
    // keys and must keep their spelling. Values are passed on as text, the counts included.
    const std::pair<const char*, const char*> fields[] = {
        {"unit_materialdetails", "Materialausfuehrung"}, {"unit_doorcount", "DoorCnt"},
        {"unit_bifoldcount", "BifoldCnt"},               {"unit_bifoldconf", "BifoldConf"},
        {"unit_doorflatcount", "DoorGlattCnt"},          {"unit_doorframecount", "DoorRahmenCnt"},
        {"unit_drawercount", "DrawCnt"},                 {"unit_drawerflatcount", "DrawGlattCnt"},
        {"unit_drawerframecount", "DrawRahmenCnt"},      {"unit_casemitre", "KorpusGehrung"},
        // The template name "STIUnitID" stands for the unit keyword "UnitID".
        {"unit_sidestofloor", "SeitenBisBoden"},         {"unit_unitid", "UnitID"},
    };
    for (const auto& [key, keyword] : fields)
        tracker.SetText(fIdentifier, 0, key, fKeywords.GetUnitValue(keyword, fUnit));
}
