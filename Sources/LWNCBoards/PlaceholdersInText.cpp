/*
 * Collects the bracketed placeholders of a text in one scan for later lookups by full form or bare
 * name.
 */
#include "LWNCBoards/PlaceholdersInText.h"

#include <algorithm>

void PlaceholdersInText::Scan(const TXString& text)
{
    fFound.clear();
    const std::string_view bytes = text.view();
    // Going on from at + 1 also finds nested openings: "[?A[?B]" yields itself and "[?B]".
    for (size_t at = bytes.find("[?"); at != std::string_view::npos; at = bytes.find("[?", at + 1)) {
        const size_t close = bytes.find(']', at + 2);
        if (close == std::string_view::npos)
            break;
        fFound.push_back(bytes.substr(at, close + 1 - at));
    }
}

bool PlaceholdersInText::Has(std::string_view placeholder) const
{
    return std::find(fFound.begin(), fFound.end(), placeholder) != fFound.end();
}

bool PlaceholdersInText::HasName(std::string_view name) const
{
    return std::any_of(fFound.begin(), fFound.end(), [&](std::string_view found) {
        // The 3 counts "[?" and "]".
        return found.size() == name.size() + 3 && found.substr(2, name.size()) == name;
    });
}
