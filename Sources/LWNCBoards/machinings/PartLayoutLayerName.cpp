/*
 * Builds layer names of limited length and tests a name by building it again, so both sides must
 * use the same base, suffix and hash.
 */
#include "LWNCBoards/machinings/PartLayoutLayerName.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr size_t kMarkLength = 7;  // "~" and six hex digits

std::string Folded(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

TXString PartLayoutLayerName(const TXString& base, const TXString& suffix)
{
    if (base.GetLength() + suffix.GetLength() <= kPartLayoutLayerNameMax)
        return base + suffix;
    // FNV-1a over the lower-case base, so spellings that differ only in case get the same mark.
    uint32_t hash = 2166136261u;
    for (const char c : Folded(base.view()))
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char mark[kMarkLength + 1];
    std::snprintf(mark, sizeof mark, "~%06X", unsigned((hash ^ (hash >> 24)) & 0xFFFFFFu));
    // A base of 60 and a suffix of 6 characters leave 63 - 6 - 7 = 50 for the base. The comparison
    // keeps the unsigned subtraction from wrapping.
    const size_t room = kPartLayoutLayerNameMax > suffix.GetLength() + kMarkLength
                            ? kPartLayoutLayerNameMax - suffix.GetLength() - kMarkLength
                            : 0;
    return TXString(base.view().substr(0, room)) + mark + suffix;
}

bool IsPartLayoutLayerOf(const TXString& layerName, const TXString& prefix, const TXString& unit,
                         const TXString& suffix)
{
    return !unit.IsEmpty() && layerName == PartLayoutLayerName(prefix + unit, suffix);
}
