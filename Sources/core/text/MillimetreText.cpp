#include "core/text/MillimetreText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "core/text/LocaleTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// Millimetres per inch as the text files have always used it.
constexpr double kMillimetresPerInch = 25.3999999;

void PointToDecimalSeparator(TXString& text)
{
    size_t dot = text.FindExact(".");
    if (dot != TXString::npos)
        text.bytes()[dot] = DecimalSeparator();
}

}  // namespace

TXString GeneralNumberText(double value)
{
    char buffer[64];
    // A whole number below a million is its digits in "%g" (most lengths in millimetres are).
    if (value == std::trunc(value) && std::fabs(value) < 1e6 && !(value == 0 && std::signbit(value))) {
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(value));
        return TXString(buffer, size_t(r.ptr - buffer));
    }
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return r.ec == std::errc() ? TXString(buffer, size_t(r.ptr - buffer)) : TXString::Formatted("%g", value);
}

TXString FixedNumberText(double value, int decimals)
{
    // The library's conversion rounds the exact binary value as printf does; what is no number keeps
    // printf's own spelling.
    char buffer[400];
    if (std::isfinite(value) && decimals >= 0 && decimals <= 20) {
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        if (r.ec == std::errc())
            return TXString(buffer, size_t(r.ptr - buffer));
    }
    return TXString::Formatted("%.*f", decimals, value);
}

double DocumentUnitsToMillimetres(double value, double storedAccuracy, double unitsPerInch)
{
    return value * ((1.0 / storedAccuracy) * (kMillimetresPerInch / unitsPerInch));
}

namespace {

// Rounded to five places where that fits; a length too long for it has no places to round.
double FivePlaceMillimetres(double value, double storedAccuracy, double unitsPerInch)
{
    const double millimetres = DocumentUnitsToMillimetres(value, storedAccuracy, unitsPerInch);
    const double scaled = millimetres * 100000.0;
    return std::isfinite(scaled) ? std::floor(scaled + 0.499999999) / 100000.0 : millimetres;
}

}  // namespace

TXString DocumentUnitsToMillimetreText(double value, double storedAccuracy, double unitsPerInch, bool keepPoint)
{
    TXString text = GeneralNumberText(FivePlaceMillimetres(value, storedAccuracy, unitsPerInch));
    if (!keepPoint)
        PointToDecimalSeparator(text);
    return text;
}

TXString LengthFigureText(double value)
{
    // Four places: finer than any workshop measure, coarser than the geometry's noise (a body's bounds 3150
    // read back as 3149.99999 must stay 3150).
    const double scaled = value * 100000.0;
    const double x = std::isfinite(scaled) ? std::floor(scaled + 0.499999999) / 100000.0 : value;
    if (!std::isfinite(x) || std::fabs(x) >= 1e15)
        return GeneralNumberText(x);
    std::string digits = FixedNumberText(x, 4).bytes();
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    if (digits == "-0")
        digits = "0";
    return TXString(digits);
}

TXString DocumentUnitsToMillimetreFigure(double value, double storedAccuracy, double unitsPerInch, bool keepPoint)
{
    TXString text = LengthFigureText(DocumentUnitsToMillimetres(value, storedAccuracy, unitsPerInch));
    if (!keepPoint)
        PointToDecimalSeparator(text);
    return text;
}

double MillimetreTextToDocumentUnits(const TXString& text)
{
    TXString work = text.IsEmpty() ? TXString("0mm") : text;
    DocumentUnits units = Host().Units().GetDocumentUnits();
    if (!units.unitMark.EqualExact("mm")) {
        size_t comma = work.FindExact(",");
        if (comma != TXString::npos)
            work.bytes()[comma] = '.';
        double x = work.atof() / (kMillimetresPerInch / units.unitsPerInch);
        work = TXString::Formatted("%f", x) + units.unitMark;
        PointToDecimalSeparator(work);
    }
    double length = 0;
    if (!Host().Units().DimensionTextToLength(work, length))
        return 0;
    return length;
}

double ParseDecimalText(const TXString& text)
{
    const std::string& s = text.bytes();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    double value = 0;
    bool fraction = false;
    double scale = 1;
    for (; i < s.size(); ++i) {
        char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            if (fraction) {
                scale /= 10;
                value += (ch - '0') * scale;
            } else {
                value = value * 10 + (ch - '0');
            }
        } else if (ch == '.' || ch == ',') {
            // A further separator takes a decimal place of its own: "1.2.3" reads 1.203.
            if (fraction)
                scale /= 10;
            fraction = true;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}
