/*
 * Reads and writes the short text of a side assignment. Both readers cut the text into lines first
 * and turn lines into numbers with ReadFavoriteNumber, which never fails but gives 0 where no
 * digits are found. ParsePolyFavorite then checks the ranges, and FormatPolyFavorite writes the
 * lines in the order the parser expects.
 */
#include "hostobjects/pio/PolyFavorite.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The lines are views into the caller's text and must not outlive it.
    text = text.substr(0, std::min(text.size(), PolyFavorite::kMaxBytes));
    std::vector<std::string_view> lines;
    size_t at = 0;
    // With <=, a text ending in a line break yields one more, empty line: "2\r\n4\r\n" gives "2",
    // "4" and "", and an empty text gives one empty line.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

}  // namespace

int32_t ReadFavoriteNumber(std::string_view line, bool hex)
{
    size_t i = 0;
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    int base = 10;
    if (hex && i + 1 < line.size() && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Saturated: a long run of digits cannot overflow.
    int64_t value = 0;
    for (; i < line.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            break;
        // The cap is 2147483648, one above the largest int32_t, so that -2147483648 can still be
        // reached. The final clamp brings a positive value down to 2147483647.
        value = std::min<int64_t>(value * base + digit, int64_t(std::numeric_limits<int32_t>::max()) + 1);
    }
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t ReadFavoriteEdgeCount(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    return lines.size() > 1 ? ReadFavoriteNumber(lines[1], true) : 0;
}

bool ParsePolyFavorite(std::string_view text, int32_t expectedEdges, PolyFavorite& out)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 2)
        return false;
    PolyFavorite read;
    read.view = ReadFavoriteNumber(lines[0]);
    read.edgeCount = ReadFavoriteNumber(lines[1]);
    // These checks must precede the loop, which indexes the eight codes by the edge count.
    if (read.view < 0 || read.view > 4 || read.edgeCount != expectedEdges || read.edgeCount < 0 ||
        read.edgeCount > PolyFavorite::kMaxEdges)
        return false;
    for (int32_t i = 0; i < read.edgeCount; ++i) {
        // For a count of 4 with "3" as the only code line, the codes become 3, 0, 0, 0.
        const int32_t code = 2 + static_cast<size_t>(i) < lines.size() ? ReadFavoriteNumber(lines[2 + i]) : 0;
        read.codes[i] = code >= 0 && code <= 6 ? code : 0;
    }
    out = read;
    return true;
}

std::string FormatPolyFavorite(const PolyFavorite& favorite)
{
    std::string text = std::to_string(favorite.view) + "\r\n" + std::to_string(favorite.edgeCount) + "\r\n";
    // At most eight codes are written, though the count line shows edgeCount as it is.
    for (int32_t i = 0; i < favorite.edgeCount && i < PolyFavorite::kMaxEdges; ++i)
        text += std::to_string(favorite.codes[i]) + "\r\n";
    return text;
}
