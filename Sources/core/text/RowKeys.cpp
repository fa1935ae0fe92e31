/*
 * Builds a row's key by appending one field after another to the caller's string, so rows compare
 * equal only when their fields are appended in the same order.
 */
#include "core/text/RowKeys.h"

#include <cmath>
#include <cstring>

void AppendTextKey(std::string& key, const TXString& text)
{
    const std::string folded = TXString(text).MakeLower().bytes();
    // "Ab" adds "2:ab".
    key += std::to_string(folded.size());
    key += ':';
    key += folded;
}

bool AppendNumberKey(std::string& key, double value)
{
    if (std::isnan(value))
        return false;
    const double v = value + 0.0;  // -0 becomes 0
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof bytes);
    return true;
}
