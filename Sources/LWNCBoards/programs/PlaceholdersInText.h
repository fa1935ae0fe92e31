#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/TXString.h"

// The placeholders a text holds, found in one pass, so that a replacer with dozens of names searches the
// text once instead of once per name and makes only the values the text asks for. A name "[?NAME]" (no "]"
// inside) occurs in the text exactly when some "[?" of it runs up to the next "]" as that name. The views
// point into the text: Scan again after the text changed.
class PlaceholdersInText {
public:
    explicit PlaceholdersInText(const TXString& text) { Scan(text); }
    void Scan(const TXString& text);
    bool Has(std::string_view placeholder) const;
    // Has("[?" + name + "]") without making that text; a name holding "]" is never found this way.
    bool HasName(std::string_view name) const;
    bool IsEmpty() const { return fCount == 0; }

private:
    template <typename Match>
    bool Any(const Match& match) const;

    // A section holds a handful of names: kept without a heap block, the rest beyond.
    static constexpr size_t kInline = 16;
    // The lengths found, modulo 64: most names asked for are ruled out by their length alone.
    static constexpr uint64_t LengthBit(size_t length) { return uint64_t(1) << (length & 63); }
    uint64_t fLengths = 0;
    std::array<std::string_view, kInline> fFirst;
    std::vector<std::string_view> fMore;
    size_t fCount = 0;
};
