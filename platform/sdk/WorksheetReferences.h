#pragma once
// Moving the cell references of a worksheet formula ("=D8*F8", "=SUM(C7..C9)") when rows are inserted,
// removed or a formula is copied to another row, as a spreadsheet does. Shared by the host's worksheets and
// the plug-in's list tables, which lay out sheets from templates by inserting, removing and copying rows.
//
// Only the row numbers of references change; the rest of the text stays as written. A reference that
// loses its cell reads "#REF!" (a range only when all its rows are gone).

#include <cstdint>
#include <string>
#include <string_view>

namespace wsrefs {

struct RowMove {
    enum Kind : uint8_t { kInsert, kRemove, kCopy };
    Kind kind = kInsert;
    int32_t row = 1;    // insert: the first new row; remove: the first removed row (1-based)
    int32_t count = 0;  // insert, remove: how many rows; copy: rows the formula moves (negative: up)

    // Rows inserted before `beforeRow`: references at or below it move down, a range spanning it grows.
    static RowMove Insert(int32_t beforeRow, int32_t count) { return {kInsert, beforeRow, count}; }
    // Rows `first` to first + count - 1 removed: references below move up, ranges shrink.
    static RowMove Remove(int32_t first, int32_t count) { return {kRemove, first, count}; }
    // A formula copied `offset` rows down (up when negative): its references follow.
    static RowMove Copy(int32_t offset) { return {kCopy, 0, offset}; }
};

// Whether a cell text is a formula whose references could move.
inline bool IsFormula(std::string_view text) { return !text.empty() && text[0] == '='; }

// The formula with its references moved; false (and the text untouched) when nothing changes.
bool MoveReferences(std::string& formula, const RowMove& move);

}  // namespace wsrefs
