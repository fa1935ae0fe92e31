// Cell formats by format code and the value texts of list cells.

#include <cmath>

#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/text/Tolerance.h"
#include "lists/cutting/ListSheetWriter.h"
#include "lists/cutting/ListTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// One number format: the accuracy and the trailing text handed to SetCellNumberFormat. Its place
// in kFormatCodes is its format code.
struct FormatCode {
    int16_t accuracy;
    const char* trailer;
};

// Code 3 (currency) takes the writer's texts instead of its empty trailer.
constexpr int16_t kCurrencyCode = 3;
// Indexed by format code, so the order is fixed by the callers' codes: code 7 gives accuracy 0
// with " mm", code 8 accuracy 4 with " m". New entries belong at the end, as one put in between
// would shift the codes after it.
constexpr FormatCode kFormatCodes[] = {
    {2, ""}, {0, ""}, {2, " %"}, {2, ""}, {0, ""}, {2, " min"}, {2, " h"}, {0, " mm"}, {4, " m"},
    {6, " m2"}, {4, " ft."}, {6, " sq. ft."}, {1, ""}, {3, ""}, {4, ""}, {6, ""}, {9, ""},
};
constexpr int16_t kFormatStyle = 2;

// The text "IGNORE" stands for no currency text and comes back empty.
TXString Currency(const TXString& text)
{
    if (text == "IGNORE")
        return {};
    // The conversion changes its argument in place, so it works on a copy; the stored text keeps
    // its character set and can be converted afresh on the next call.
    TXString host = text;
    ConvertTextToMacCharset(host);
    return host;
}

}  // namespace

void ListSheetWriter::SetNumberFormat(ListTable& table, int32_t row, int32_t column, int16_t formatCode) const
{
    // A code outside 0 to 16 leaves the cell's number format as it was.
    if (formatCode < 0 || formatCode >= int16_t(std::size(kFormatCodes)))
        return;
    const FormatCode& f = kFormatCodes[formatCode];
    if (formatCode == kCurrencyCode)
        table.SetCellNumberFormat(row, column, kFormatStyle, f.accuracy, GetCurrencyLeader(), GetCurrencyTrailer());
    else
        table.SetCellNumberFormat(row, column, kFormatStyle, f.accuracy, TXString(), f.trailer);
}

void ListSheetWriter::SetCell(ListTable& table, int32_t row, int32_t column, const TXString& text, int16_t formatCode,
                              int16_t textStyle) const
{
    table.SetCellText(row, column, text);
    SetNumberFormat(table, row, column, formatCode);
    table.SetCellTextStyle(row, column, textStyle);
}

// SetCell sets the formula string as text along with format and style; the same string is then set
// as the formula, so the formula call comes last.
void ListSheetWriter::SetFormula(ListTable& table, int32_t row, int32_t column, const TXString& formula,
                                 int16_t formatCode, int16_t textStyle) const
{
    SetCell(table, row, column, formula, formatCode, textStyle);
    table.SetCellFormula(row, column, formula);
}

// The text carries six decimals, 12.5 as "12.500000"; the format code decides how it is rounded
// for display. Unlike SetCell, this leaves the text style alone.
void ListSheetWriter::SetCellNumber(ListTable& table, int32_t row, int32_t column, double value, int16_t formatCode) const
{
    table.SetCellText(row, column, TXString::Formatted("%f", value));
    SetNumberFormat(table, row, column, formatCode);
}

void ListSheetWriter::SetCellInteger(ListTable& table, int32_t row, int32_t column, int32_t value, int16_t formatCode) const
{
    table.SetCellText(row, column, TXString::Formatted("%d", value));
    SetNumberFormat(table, row, column, formatCode);
}

TXString ListSheetWriter::GetCurrencyLeader() const { return Currency(fCurrencyLeader); }
TXString ListSheetWriter::GetCurrencyTrailer() const { return Currency(fCurrencyTrailer); }

TXString FormatNumberText(double value, bool asDimension)
{
    // A value within 1e-7 of zero, such as a rounding remainder, gives an empty text and so a
    // blank cell.
    if (IsNearlyEqualWithin(value, 0.0, 1e-7))
        return {};
    if (asDimension) {
        if (IsFeetAndInchStyle(Host().Units().GetDocumentUnits()))
            return Host().Units().LengthToDimensionText(value);
        // The cell's number format rounds it: the dimension text's six digits would round it twice
        // (591.8497 to "591.85", shown 591.9).
        return LengthFigureText(value);
    }
    return TXString::Formatted("%f", value);
}

// Ties a figure to the text it belongs to: with an empty companion the figure stays blank too,
// even when the value is not zero.
TXString FormatNumberTextIfNamed(const TXString& companion, double value, bool asDimension)
{
    return companion.IsEmpty() ? TXString() : FormatNumberText(value, asDimension);
}

// Only an exact zero is blank here: 0.001 gives "0.00", where FormatNumberText would blank
// anything within its tolerance.
TXString FormatAmountText(double value) { return value == 0 ? TXString() : TXString::Formatted("%.2f", value); }
TXString FormatCountText(int32_t count) { return count == 0 ? TXString() : TXString::Formatted("%d", count); }
// Zero is written as "0" here, unlike in FormatCountText.
TXString FormatIntegerText(int32_t value) { return TXString::Formatted("%d", value); }
TXString FormatFlagOrDash(bool flag) { return flag ? "X" : "-"; }
TXString FormatFlagText(bool flag) { return flag ? "X" : ""; }
