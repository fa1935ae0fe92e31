/*
 * Rewrites the row numbers in a formula in one pass from left to right, building the result in a
 * second string. MoveReferences copies quoted texts, numbers and plain words as they are and gives
 * the rest to ReadRef. MoveRow or MoveRange then works out the new rows, and AppendRef writes them
 * behind the letters as typed. The formula itself is replaced at the very end, since the scan
 * reads it through a view.
 */
#include "sdk/WorksheetReferences.h"

#include <cctype>

#include "sdk/WorksheetTypes.h"

namespace wsrefs {
namespace {

constexpr std::string_view kRefError = "#REF!";

bool Alpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A cell reference as the host's formulas read one: letters, then digits.
struct Ref {
    size_t begin = 0, digits = 0, end = 0;  // the letters at begin, the row at digits up to end
    int32_t row = 0;
    bool usable = false;  // within the sheet's limits; other references stay as written
};

// Fills ref even when it answers false: the caller skips a plain word by ref.end.
bool ReadRef(std::string_view t, size_t p, Ref& ref)
{
    ref.begin = p;
    int32_t column = 0;
    size_t letters = 0;
    while (p < t.size() && Alpha(t[p])) {
        // Base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28. Letters past the third are counted but
        // not added, which keeps the number from overflowing; the letter count then makes the
        // reference unusable.
        column = letters < 3 ? column * 26 + (std::toupper(static_cast<unsigned char>(t[p])) - 'A' + 1) : column;
        ++letters;
        ++p;
    }
    ref.digits = p;
    int64_t row = 0;
    while (p < t.size() && Digit(t[p])) {
        // Digits past the eighth are skipped against overflow; more than seven are unusable
        // anyway.
        row = p - ref.digits < 8 ? row * 10 + (t[p] - '0') : row;
        ++p;
    }
    ref.end = p;
    if (!letters || p == ref.digits)
        return false;
    ref.row = int32_t(row);
    ref.usable = letters <= 3 && p - ref.digits <= 7 && row >= 1 && row <= WorksheetLimits::kMaxRows &&
                 column <= WorksheetLimits::kMaxColumns;
    return true;
}

// The new row of a single reference; 0 when its cell is gone.
int32_t MoveRow(int32_t r, const RowMove& m)
{
    // With two rows inserted before row 5, row 4 stays and row 5 becomes 7. With rows 5 and 6
    // removed, both answer 0 and row 7 becomes 5.
    int32_t moved = r;
    switch (m.kind) {
    case RowMove::kInsert: moved = r >= m.row ? r + m.count : r; break;
    case RowMove::kRemove:
        if (r >= m.row && r < m.row + m.count)
            return 0;
        moved = r >= m.row + m.count ? r - m.count : r;
        break;
    case RowMove::kCopy: moved = r + m.count; break;
    }
    // A row pushed off the sheet counts as lost: row 2 copied three rows up would be -1 and
    // answers 0.
    return moved >= 1 && moved <= WorksheetLimits::kMaxRows ? moved : 0;
}

// The new rows of a range first..last (first <= last); false when all its cells are gone.
bool MoveRange(int32_t& first, int32_t& last, const RowMove& m)
{
    if (m.kind != RowMove::kRemove) {
        first = MoveRow(first, m);
        last = MoveRow(last, m);
        return first && last;
    }
    const int32_t end = m.row + m.count - 1;
    if (first >= m.row && last <= end)
        return false;
    // With rows 5 to 7 removed, 3..9 becomes 3..6, 6..9 becomes 5..6 and 3..6 becomes 3..4: an end
    // inside the gap moves to the nearest row left.
    first = first < m.row ? first : first <= end ? m.row : first - m.count;
    last = last > end ? last - m.count : last >= m.row ? m.row - 1 : last;
    return true;
}

void AppendRef(std::string& out, std::string_view t, const Ref& ref, int32_t row)
{
    out.append(t.substr(ref.begin, ref.digits - ref.begin));
    out += std::to_string(row);
}

}  // namespace

bool MoveReferences(std::string& formula, const RowMove& move)
{
    if (!IsFormula(formula) || (move.kind != RowMove::kCopy && move.count < 1) ||
        (move.kind == RowMove::kCopy && move.count == 0))
        return false;
    const std::string_view t(formula);
    std::string out;
    out.reserve(t.size() + 8);
    size_t p = 0;
    while (p < t.size()) {
        const char c = t[p];
        if (c == '\'') {
            // A text runs to its closing quote (a doubled quote closes and opens again).
            const size_t close = t.find('\'', p + 1);
            const size_t end = close == std::string_view::npos ? t.size() : close + 1;
            out.append(t.substr(p, end - p));
            p = end;
            continue;
        }
        if (Digit(c) || c == '.') {
            // A number, with its exponent: its digits are never a row.
            size_t end = p;
            // Stops before "..", which separates the ends of a range and is no decimal point.
            while (end < t.size() && (Digit(t[end]) || t[end] == '.') &&
                   !(t[end] == '.' && end + 1 < t.size() && t[end + 1] == '.'))
                ++end;
            // A dot that begins ".." stops the scan at once; taking it alone keeps the outer loop
            // moving.
            if (end == p)
                end = p + 1;
            // Without this, the E5 of "1E5" would be read as a cell. An E with no digits after it
            // is left to the word branch.
            if (end < t.size() && (t[end] == 'e' || t[end] == 'E')) {
                size_t e = end + 1;
                if (e < t.size() && (t[e] == '+' || t[e] == '-'))
                    ++e;
                if (e < t.size() && Digit(t[e])) {
                    while (e < t.size() && Digit(t[e]))
                        ++e;
                    end = e;
                }
            }
            out.append(t.substr(p, end - p));
            p = end;
            continue;
        }
        if (!Alpha(c)) {
            out += c;
            ++p;
            continue;
        }
        Ref first;
        if (!ReadRef(t, p, first)) {
            // A function name or a word: letters only.
            out.append(t.substr(p, first.end - p));
            p = first.end;
            continue;
        }
        Ref last;
        const bool range = t.substr(first.end, 2) == ".." && ReadRef(t, first.end + 2, last);
        if (!range) {
            if (!first.usable) {
                out.append(t.substr(p, first.end - p));
            } else if (const int32_t row = MoveRow(first.row, move)) {
                AppendRef(out, t, first, row);
            } else {
                out += kRefError;
            }
            p = first.end;
            continue;
        }
        if (!first.usable || !last.usable) {
            out.append(t.substr(p, last.end - p));
        } else {
            const bool ascending = first.row <= last.row;
            // MoveRange needs the smaller row first, so "C9..C7" is turned round for it and
            // written back in its own order.
            int32_t top = ascending ? first.row : last.row, bottom = ascending ? last.row : first.row;
            if (MoveRange(top, bottom, move)) {
                AppendRef(out, t, first, ascending ? top : bottom);
                out += "..";
                AppendRef(out, t, last, ascending ? bottom : top);
            } else {
                out += kRefError;
            }
        }
        p = last.end;
    }
    if (out == formula)
        return false;
    formula = std::move(out);
    return true;
}

}  // namespace wsrefs
