/*
 * Reads a dimension text, a number with an optional unit mark, into a length in document units.
 * DimensionTextToLength scans sign, digits, fraction and exponent by hand, then scales by the mark
 * through units.unitsPerInch. It calls itself for the inches after a feet mark.
 */
#include "host/HostUnits.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

// Millimetres per unit mark; 0 when the mark is unknown.
double MillimetresPerMark(const std::string& mark)
{
    std::string m;
    for (char c : mark)
        m += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (m == "mm") return 1.0;
    if (m == "cm") return 10.0;
    if (m == "m") return 1000.0;
    if (m == "\"" || m == "in") return 25.4;
    if (m == "'" || m == "ft") return 304.8;
    return 0.0;
}

}  // namespace

bool HostUnits::DimensionTextToLength(const TXString& text, double& length)
{
    length = 0;
    const std::string& s = text.bytes();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    double value = 0;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        value = value * 10 + (s[i++] - '0');
        digits = true;
    }
    // Point and comma both start the fraction, so 1,234 reads as 1.234.
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        double scale = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value += (s[i++] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    if (!digits)
        return false;
    // Taken as an exponent only when a digit follows; otherwise the e stays in the mark, and 5e is
    // refused as an unknown unit.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            expNegative = s[j++] == '-';
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            int exponent = 0;
            // The bound keeps a long run of digits from overflowing the int.
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && exponent < 400)
                exponent = exponent * 10 + (s[j++] - '0');
            value *= std::pow(10.0, expNegative ? -exponent : exponent);
            i = j;
        }
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::string mark = s.substr(i);
    while (!mark.empty() && (mark.back() == ' ' || mark.back() == '\t'))
        mark.pop_back();
    if (negative)
        value = -value;
    // A bare number already counts as document units and is not scaled.
    if (mark.empty()) {
        length = value;
        return true;
    }
    // Feet followed by inches: 1'7.5" or 1'-7.5".
    if (mark.size() > 1 && mark[0] == '\'') {
        // With 25.4 units per inch, 1'7.5" is 1 * 12 * 25.4 + 7.5 * 25.4 = 495.3. The dash is
        // skipped so that it is not read as a minus, and a leading minus covers the whole sum.
        size_t j = 1;
        while (j < mark.size() && (mark[j] == ' ' || mark[j] == '-'))
            ++j;
        double inches = 0;
        if (units.unitsPerInch <= 0 || !DimensionTextToLength(TXString(mark.substr(j)), inches))
            return false;
        length = (negative ? -1 : 1) * (std::fabs(value) * 12.0 * units.unitsPerInch + inches);
        return true;
    }
    double mmPerMark = MillimetresPerMark(mark);
    if (mmPerMark == 0 || units.unitsPerInch <= 0)
        return false;
    // By way of inches: 10 cm at 1 unit per inch is 10 * 10 / 25.4, about 3.94.
    length = value * mmPerMark / 25.4 * units.unitsPerInch;
    return true;
}
