/*
 * Collects views of the placeholders in one pass and answers later questions from them, first by a
 * length mask and then by comparing.
 */
#include "LWNCBoards/programs/PlaceholdersInText.h"

#include <algorithm>

void PlaceholdersInText::Scan(const TXString& text)
{
    fCount = 0;
    fLengths = 0;
    fMore.clear();
    const std::string_view bytes = text.view();
    // Going on at at + 1 also finds nested openings: "[?A[?B]" yields "[?A[?B]" and "[?B]".
    for (size_t at = bytes.find("[?"); at != std::string_view::npos; at = bytes.find("[?", at + 1)) {
        const size_t close = bytes.find(']', at + 2);
        // No "]" from here on means that later openings are unclosed too.
        if (close == std::string_view::npos)
            break;
        const std::string_view name = bytes.substr(at, close + 1 - at);
        fLengths |= LengthBit(name.size());
        if (fCount < kInline)
            fFirst[fCount] = name;
        else
            fMore.push_back(name);
        ++fCount;
    }
}

template <typename Match>
bool PlaceholdersInText::Any(const Match& match) const
{
    const auto first = fFirst.begin();
    return std::any_of(first, first + std::min(fCount, kInline), match) || std::any_of(fMore.begin(), fMore.end(), match);
}

bool PlaceholdersInText::Has(std::string_view placeholder) const
{
    // A set bit proves nothing, as lengths 8 and 72 share one; a clear bit rules the name out.
    if (!(fLengths & LengthBit(placeholder.size())))
        return false;
    return Any([&](std::string_view found) { return found == placeholder; });
}

bool PlaceholdersInText::HasName(std::string_view name) const
{
    // The 3 counts "[?" and "]".
    if (!(fLengths & LengthBit(name.size() + 3)))
        return false;
    return Any([&](std::string_view found) {
        return found.size() == name.size() + 3 && found.substr(2, name.size()) == name;
    });
}
