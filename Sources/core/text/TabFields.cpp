/*
 * Walks past as many tabs as the index says and copies the text up to the next delimiter. For
 * index 1 of "a, tab, bc, tab, d" the field is "bc".
 */
#include "core/text/TabFields.h"

int GetTabField(const TXString& line, int index, TXString& field)
{
    field.Clear();
    const std::string& bytes = line.bytes();
    size_t at = 0;
    for (int n = 0; n < index; ++n) {
        const size_t tab = bytes.find('\t', at);
        if (tab == std::string::npos || index < 0)
            return 0;
        // After a tab that ends the line this equals the size, and substr then gives an empty
        // field.
        at = tab + 1;
    }
    if (index < 0)
        return 0;
    if (index == 0) {
        const size_t end = bytes.find_first_of("\t\r\n", at);
        field = TXString(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    } else {
        const size_t end = bytes.find('\t', at);
        field = TXString(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        field.ReplaceChar('\xC5', '\xB0');
    }
    return int(field.GetLength());
}
