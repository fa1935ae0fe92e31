#include "core/text/FeetAndInches.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A number at s[i]: digits with one '.' or ','; i moves past it. False when there is none.
bool ReadNumber(const std::string& s, size_t& i, double& value)
{
    std::string digits;
    bool point = false;
    while (i < s.size()) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if ((c == '.' || c == ',') && !point) {
            digits += '.';
            point = true;
        } else
            break;
        ++i;
    }
    if (digits.empty() || digits == ".")
        return false;
    value = std::strtod(digits.c_str(), nullptr);
    // A number too long for a double ends the text.
    return std::isfinite(value);
}

void SkipBlanks(const std::string& s, size_t& i)
{
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '-'))
        ++i;
}

}  // namespace

double ParseFeetAndInches(const TXString& text)
{
    const std::string& s = text.bytes();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    double inches = 0;
    double v = 0;
    while (i < s.size()) {
        SkipBlanks(s, i);
        if (!ReadNumber(s, i, v))
            break;
        if (i < s.size() && s[i] == '\'') {
            inches += v * 12;
            ++i;
        } else if (i < s.size() && s[i] == '/') {
            ++i;
            double d = 0;
            if (ReadNumber(s, i, d) && d != 0)
                inches += v / d;
        } else {
            inches += v;
        }
        if (i < s.size() && s[i] == '"')
            ++i;
    }
    const double mm = inches * 25.4;
    // A sum beyond the doubles is no length.
    if (!std::isfinite(mm))
        return 0;
    return negative ? -mm : mm;
}
