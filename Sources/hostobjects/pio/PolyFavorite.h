#pragma once
// The side-assignment favourite file: CR LF lines of decimal numbers, the view (0 .. 4), the edge count
// n, then the side codes of edges 0 .. n - 1. Only its first 1023 bytes are read.

#include <cstdint>
#include <string>
#include <string_view>

struct PolyFavorite {
    static constexpr size_t kMaxBytes = 1023;
    static constexpr int kMaxEdges = 8;
    int32_t view = 0;
    int32_t edgeCount = 0;
    int32_t codes[kMaxEdges] = {};
};

// A line as a number the C way: leading blanks, a sign and digits; anything else reads 0. With hex, a
// "0x" prefix reads hexadecimal.
int32_t ReadFavoriteNumber(std::string_view line, bool hex = false);
// The second line (the edge count) of a favourite's text, as the favourites list compares it.
int32_t ReadFavoriteEdgeCount(std::string_view text);
// False, with out untouched, for a text whose view is not 0 .. 4 or whose edge count is not the
// expected one (or exceeds 8). Codes outside 0 .. 6, and missing ones, read 0.
bool ParsePolyFavorite(std::string_view text, int32_t expectedEdges, PolyFavorite& out);
std::string FormatPolyFavorite(const PolyFavorite& favorite);
