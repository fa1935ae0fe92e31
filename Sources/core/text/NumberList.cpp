#include "core/text/NumberList.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// The leading decimal number of a piece; a sign, digits, a point fraction and an exponent are read, anything
// else ends it. What is not finite (too large, "nan", "inf") reads 0 so that sums stay usable.
double ReadLeadingNumber(const char* first, const char* last)
{
    if (first != last && *first == '+')
        ++first;
    if (first == last || !(*first == '-' || *first == '.' || (*first >= '0' && *first <= '9')))
        return 0;
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

}  // namespace

NumberList::NumberList(TXString text)
{
    const std::string& bytes = text.bytes();
    const char* const begin = bytes.data();
    size_t at = 0;
    while (true) {
        const size_t blank = bytes.find(' ', at);
        const size_t end = blank == std::string::npos ? bytes.size() : blank;
        fValues.push_back(ReadLeadingNumber(begin + at, begin + end));
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
}

double NumberList::SumWithoutLast() const
{
    double sum = 0;
    for (size_t i = 0; i + 1 < fValues.size(); ++i)
        sum += fValues[i];
    return sum;
}
