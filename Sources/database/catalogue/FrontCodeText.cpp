/*
 * Turns numbers, quoted texts and document lengths into front code pieces. The append functions
 * add to the caller's string and write no separator, so the caller must put blanks between tokens.
 * Lengths are first converted to rounded millimetres and then pass through the same number
 * formatting.
 */
#include "database/catalogue/FrontCodeText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <algorithm>

#include "core/files/LWLogger.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

std::string FrontCodeNumber(double value)
{
    // A negative zero reads back as a zero.
    if (value == 0)
        value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    if (!std::strchr(buffer, 'e') && !std::strchr(buffer, 'E'))
        return buffer;
    if (!std::isfinite(value))
        return "0";
    // The same six significant digits, in fixed form.
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    // Decimals that keep six significant digits: 0.00001234567 has exponent -5, so 10 decimals
    // give 0.0000123457; from exponent 5 upwards none are needed.
    const int decimals = exponent >= 5 ? 0 : 5 - exponent;
    std::vector<char> fixed(size_t(std::max(0, exponent)) + size_t(decimals) + 8);
    // Reading the "%g" text back keeps its rounding: 1234567 becomes 1234570, not all seven
    // digits.
    std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, std::stod(buffer));
    std::string text = fixed.data();
    // Zeros are stripped only behind a decimal point; those of 1234570 belong to the value.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

void AppendFrontCodeNumber(std::string& out, double value) { out += FrontCodeNumber(value); }

void AppendFrontCodeQuoted(std::string& out, const TXString& text, char preferredQuote)
{
    const std::string& bytes = text.bytes();
    const char other = preferredQuote == '"' ? '\'' : '"';
    const bool hasPreferred = bytes.find(preferredQuote) != std::string::npos;
    const bool hasOther = bytes.find(other) != std::string::npos;
    if (!hasPreferred) {
        out += preferredQuote;
        out += bytes;
        out += preferredQuote;
    } else if (!hasOther) {
        out += other;
        out += bytes;
        out += other;
    } else {
        std::string changed = bytes;
        for (char& c : changed)
            if (c == '"')
                c = '\'';
        LWLogger::Instance().AddMessage(TXString("Front code: double quotes of a text written as single ones: ") +
                                        TXString(changed));
        // No double quote is left in the changed text, so it can enclose it whatever mark was
        // preferred.
        out += '"';
        out += changed;
        out += '"';
    }
}

FrontCodeLengths::FrontCodeLengths()
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    fA = units.storedAccuracy;
    fU = units.unitsPerInch;
}

double FrontCodeLengths::ToMillimetres(double value) const
{
    // A zero accuracy or unit would divide by zero, so 1 and 25.4 stand in.
    const double a = fA != 0 ? fA : 1.0, u = fU != 0 ? fU : 25.4;
    const double mm = value * (1.0 / a) * (25.3999999 / u);
    // Rounds to five decimals, which also absorbs the slightly short inch factor: 100 at 25.4
    // units per inch gives 99.9999996 and ends as 100.
    return std::floor(mm * 100000 + 0.499999999) / 100000;
}
