/*
 * Stores a sheet's cells, row settings and merges sparsely and works out what a cell shows. Rows
 * and columns count from 1 in the interface and from 0 in the vectors; a cell gets storage when it
 * is first written and reads as a shared default until then. Changes to content or row positions
 * call Touch(), and asking a dirty sheet for a formula cell's value recalculates all formulas into
 * fResults, which serves later reads. Merges are kept in fMerges with an index by first row, and
 * the two must change together.
 */
#include "host/document/Worksheet.h"

#include <algorithm>
#include <unordered_set>

#include "host/document/WorksheetFormula.h"

namespace hostdoc {
namespace {

// Cell() returns a reference, so cells without storage need an object that outlives the call; this
// one stands for all of them.
const SheetCell kDefaultCell;

// Row in the upper 32 bits, column in the lower: row 2, column 3 gives 0x200000003. The column
// goes through uint32_t so that a negative one could not spread its sign over the row.
uint64_t Key(int32_t row, int32_t column) { return uint64_t(uint32_t(row)) << 32 | uint32_t(column); }

bool ValidSize(int32_t rows, int32_t columns)
{
    return rows >= 0 && columns >= 0 && rows <= WorksheetLimits::kMaxRows && columns <= WorksheetLimits::kMaxColumns;
}

}  // namespace

// Compares content as written, not results: two formulas that calculate to the same number but are
// spelled differently are not the same.
bool SheetCell::SameAs(const SheetCell& o) const
{
    return content == o.content && leader == o.leader && trailer == o.trailer && borders == o.borders &&
           wrap == o.wrap && font == o.font && size == o.size && style == o.style && numberStyle == o.numberStyle &&
           accuracy == o.accuracy && alignment == o.alignment && verticalAlignment == o.verticalAlignment &&
           fillStyle == o.fillStyle && background == o.background && foreground == o.foreground &&
           pattern == o.pattern && angle == o.angle && textColor == o.textColor;
}

// A size out of range leaves the members at their initial values. Only the widths are allocated
// here, 0 meaning the default width; rows are stored when UseRows first needs them.
Worksheet::Worksheet(int32_t rows, int32_t columns)
{
    if (!ValidSize(rows, columns))
        return;
    fRows = rows;
    fColumns = columns;
    fWidths.assign(size_t(columns), 0);
}

// Cells, heights and switches grow together, so the three vectors have the same length and one row
// index fits them all. Growing can move the rows, so cell references taken before must not be used
// after it.
void Worksheet::UseRows(int32_t rows)
{
    if (size_t(rows) <= fCells.size())
        return;
    fCells.resize(size_t(rows));
    fHeights.resize(size_t(rows), kDefaultRowHeight);
    fRowSwitches.resize(size_t(rows), 0);
}

bool Worksheet::Inside(const WorksheetCellRange& r) const
{
    return Inside(r.firstRow, r.firstColumn) && Inside(r.lastRow, r.lastColumn) && r.firstRow <= r.lastRow &&
           r.firstColumn <= r.lastColumn;
}

// Inserting before row fRows + 1 appends. The size test subtracts count from the limit instead of
// adding it to fRows, which could overflow.
bool Worksheet::InsertRows(int32_t beforeRow, int32_t count)
{
    if (count < 1 || beforeRow < 1 || beforeRow > fRows + 1 || fRows > WorksheetLimits::kMaxRows - count)
        return false;
    const size_t at = size_t(beforeRow - 1);
    // Rows past the stored ones hold nothing to move.
    if (at < fCells.size()) {
        fCells.insert(fCells.begin() + long(at), size_t(count), std::vector<SheetCell>());
        fHeights.insert(fHeights.begin() + long(at), size_t(count), kDefaultRowHeight);
        fRowSwitches.insert(fRowSwitches.begin() + long(at), size_t(count), 0);
    }
    // Merges below move down; a merge the new rows split takes them in.
    for (WorksheetCellRange& m : fMerges) {
        // With two rows inserted before row 3, a merge of rows 2 to 4 becomes 2 to 6, one of rows
        // 3 to 4 becomes 5 to 6, and one ending in row 2 stays.
        if (!m.IsSet() || m.lastRow < beforeRow)
            continue;
        if (m.firstRow >= beforeRow)
            m.firstRow += count;
        m.lastRow += count;
    }
    fRows += count;
    // The index is keyed by first row, which has just changed for the merges that moved.
    IndexMerges();
    MoveFormulas(wsrefs::RowMove::Insert(beforeRow, count));
    Touch();
    return true;
}

// The range must lie wholly inside the sheet; removing all rows is allowed and leaves none.
bool Worksheet::RemoveRows(int32_t first, int32_t count)
{
    if (count < 1 || first < 1 || first > fRows || count > fRows - first + 1)
        return false;
    const int32_t last = first + count - 1;
    if (size_t(first) <= fCells.size()) {
        // Only stored rows can be erased: with 5 rows stored, removing rows 3 to 12 erases the
        // stored rows 3 to 5 and the rest only lowers fRows.
        const auto from = long(first - 1), to = long(std::min(size_t(last), fCells.size()));
        fCells.erase(fCells.begin() + from, fCells.begin() + to);
        fHeights.erase(fHeights.begin() + from, fHeights.begin() + to);
        fRowSwitches.erase(fRowSwitches.begin() + from, fRowSwitches.begin() + to);
    }
    // Merges wholly removed are undone, the others lose the removed rows; one left a single cell is undone.
    for (WorksheetCellRange& m : fMerges) {
        if (!m.IsSet() || m.lastRow < first)
            continue;
        if (m.firstRow >= first && m.lastRow <= last) {
            m = {};
            continue;
        }
        // Removing rows 3 to 5 turns a merge of rows 4 to 8 into 3 to 5: its first row was
        // removed, so it starts where the removal did, and its last row moves up by 3. A merge of
        // rows 2 to 4 ends at row 2, just above the removed ones.
        m.firstRow = m.firstRow < first ? m.firstRow : m.firstRow <= last ? first : m.firstRow - count;
        m.lastRow = m.lastRow > last ? m.lastRow - count : first - 1;
        if (m.firstRow == m.lastRow && m.firstColumn == m.lastColumn)
            m = {};
    }
    fRows -= count;
    IndexMerges();
    MoveFormulas(wsrefs::RowMove::Remove(first, count));
    Touch();
    return true;
}

// Runs after the rows have been shifted, so it visits the formulas that remain, at their new
// places, and rewrites the rows they refer to.
void Worksheet::MoveFormulas(const wsrefs::RowMove& move)
{
    for (std::vector<SheetCell>& row : fCells)
        for (SheetCell& cell : row)
            if (wsrefs::IsFormula(cell.content))
                wsrefs::MoveReferences(cell.content, move);
}

// Rebuilds the index from the merges that are set. Undone merges stay in fMerges as unset entries,
// because the index holds positions in that vector and erasing one would shift those after it.
void Worksheet::IndexMerges()
{
    fMergeRows.clear();
    fMaxMergeHeight = 0;
    for (size_t i = 0; i < fMerges.size(); ++i)
        if (fMerges[i].IsSet()) {
            fMergeRows.emplace(fMerges[i].firstRow, int32_t(i));
            fMaxMergeHeight = std::max(fMaxMergeHeight, fMerges[i].lastRow - fMerges[i].firstRow + 1);
        }
}

// Calls f with the positions of merges that may reach into the rows, until f returns true. Columns
// and the exact last row are left for f to test. f must not change the index, as the walk is
// holding iterators into it.
template <class F>
void Worksheet::ForMergesNear(int32_t firstRow, int32_t lastRow, F&& f) const
{
    if (fMergeRows.empty())
        return;
    const auto end = fMergeRows.upper_bound(lastRow);
    // A merge starting above firstRow can still reach it, but no further up than the tallest merge
    // allows: with firstRow 10 and a height of 3 the search starts at row 8, since a merge from
    // row 7 would end at row 9.
    for (auto it = fMergeRows.lower_bound(firstRow - fMaxMergeHeight + 1); it != end; ++it)
        if (f(it->second))
            return;
}

// Stored rows can differ in length, so both the row and the column are checked against what is
// stored. Never creates storage, unlike MutableCell.
const SheetCell& Worksheet::Cell(int32_t row, int32_t column) const
{
    if (!Inside(row, column) || size_t(row) > fCells.size())
        return kDefaultCell;
    const std::vector<SheetCell>& cells = fCells[size_t(row - 1)];
    return size_t(column) <= cells.size() ? cells[size_t(column - 1)] : kDefaultCell;
}

// Extends the storage as far as this cell and returns null outside the sheet. The pointer holds
// until the storage grows again. A caller that changes content must call Touch() itself, as
// SetContent does.
SheetCell* Worksheet::MutableCell(int32_t row, int32_t column)
{
    if (!Inside(row, column))
        return nullptr;
    UseRows(row);
    std::vector<SheetCell>& cells = fCells[size_t(row - 1)];
    if (cells.size() < size_t(column))
        cells.resize(size_t(column));
    return &cells[size_t(column - 1)];
}

bool Worksheet::SetContent(int32_t row, int32_t column, std::string content)
{
    SheetCell* cell = MutableCell(row, column);
    if (!cell)
        return false;
    cell->content = std::move(content);
    Touch();
    return true;
}

// Writes one kind of property to every cell of the range and leaves the other kinds alone. Cells
// in the range get storage even if they were empty. Touch() is not needed, as values are
// calculated from content alone.
bool Worksheet::SetProperty(const WorksheetCellRange& range, const WorksheetCellProperty& p)
{
    if (!Inside(range))
        return false;
    for (int32_t r = range.firstRow; r <= range.lastRow; ++r)
        for (int32_t c = range.firstColumn; c <= range.lastColumn; ++c) {
            SheetCell& cell = *MutableCell(r, c);
            switch (p.kind) {
            case WorksheetCellProperty::kBorders:
                cell.borders = 0;
                // Border b is kept as bit b, so borders 0 and 2 give 5; the seven of them fit in
                // the byte.
                for (int b = 0; b < 7; ++b)
                    if (p.borders[b])
                        cell.borders = uint8_t(cell.borders | 1 << b);
                break;
            case WorksheetCellProperty::kTextFormat:
                cell.font = p.values[0]; cell.size = p.values[1]; cell.style = p.values[2];
                break;
            case WorksheetCellProperty::kNumberFormat:
                cell.numberStyle = p.values[0]; cell.accuracy = p.values[1];
                cell.leader = p.leader.bytes(); cell.trailer = p.trailer.bytes();
                break;
            case WorksheetCellProperty::kAlignment: cell.alignment = p.values[0]; break;
            case WorksheetCellProperty::kVerticalAlignment: cell.verticalAlignment = p.values[0]; break;
            case WorksheetCellProperty::kFill:
                cell.fillStyle = p.values[0]; cell.background = p.values[1];
                cell.foreground = p.values[2]; cell.pattern = p.values[3];
                break;
            case WorksheetCellProperty::kTextAngle: cell.angle = p.values[0]; break;
            case WorksheetCellProperty::kTextColor: cell.textColor = p.values[0]; break;
            case WorksheetCellProperty::kWrapText: cell.wrap = p.values[0] != 0; break;
            default: return false;
            }
        }
    return true;
}

// p.kind selects what is read; the other fields are reset first, so nothing from an earlier call
// remains. Outside the sheet p receives the default cell's values and the result is false.
bool Worksheet::GetProperty(int32_t row, int32_t column, WorksheetCellProperty& p) const
{
    const SheetCell& cell = Cell(row, column);
    for (int b = 0; b < 7; ++b)
        p.borders[b] = false;
    p.values[0] = p.values[1] = p.values[2] = p.values[3] = 0;
    p.leader = TXString();
    p.trailer = TXString();
    switch (p.kind) {
    case WorksheetCellProperty::kBorders:
        for (int b = 0; b < 7; ++b)
            p.borders[b] = (cell.borders >> b & 1) != 0;
        break;
    case WorksheetCellProperty::kTextFormat:
        p.values[0] = cell.font; p.values[1] = cell.size; p.values[2] = cell.style;
        break;
    case WorksheetCellProperty::kNumberFormat:
        p.values[0] = cell.numberStyle; p.values[1] = cell.accuracy;
        p.leader = TXString(cell.leader); p.trailer = TXString(cell.trailer);
        break;
    case WorksheetCellProperty::kAlignment: p.values[0] = cell.alignment; break;
    case WorksheetCellProperty::kVerticalAlignment: p.values[0] = cell.verticalAlignment; break;
    case WorksheetCellProperty::kFill:
        p.values[0] = cell.fillStyle; p.values[1] = cell.background;
        p.values[2] = cell.foreground; p.values[3] = cell.pattern;
        break;
    case WorksheetCellProperty::kTextAngle: p.values[0] = cell.angle; break;
    case WorksheetCellProperty::kTextColor: p.values[0] = cell.textColor; break;
    case WorksheetCellProperty::kWrapText: p.values[0] = cell.wrap; break;
    default: return false;
    }
    return Inside(row, column);
}

bool Worksheet::Merge(const WorksheetCellRange& range)
{
    // A single cell or a range outside the sheet merges nothing.
    if (!Inside(range) || (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn))
        return false;
    // Merges the new one overlaps are undone.
    std::vector<int32_t> overlapped;
    // Overlaps are collected first and undone afterwards, because erasing from the index during
    // the walk would invalidate its iterators.
    ForMergesNear(range.firstRow, range.lastRow, [&](int32_t i) {
        const WorksheetCellRange& m = fMerges[size_t(i)];
        if (m.firstRow <= range.lastRow && range.firstRow <= m.lastRow && m.firstColumn <= range.lastColumn &&
            range.firstColumn <= m.lastColumn)
            overlapped.push_back(i);
        return false;
    });
    for (int32_t i : overlapped) {
        // Several merges can start in the same row, in different columns, so the entry is picked
        // by its position in fMerges and not by the row alone.
        const auto [first, last] = fMergeRows.equal_range(fMerges[size_t(i)].firstRow);
        for (auto it = first; it != last; ++it)
            if (it->second == i) {
                fMergeRows.erase(it);
                break;
            }
        fMerges[size_t(i)] = {};
    }
    fMerges.push_back(range);
    fMergeRows.emplace(range.firstRow, int32_t(fMerges.size() - 1));
    // Undoing merges above does not lower this height. Too large a value only makes ForMergesNear
    // look at more rows; too small a one would miss merges. IndexMerges sets it exactly again.
    fMaxMergeHeight = std::max(fMaxMergeHeight, range.lastRow - range.firstRow + 1);
    return true;
}

// Returns an unset range when the cell is in no merge. The search can stop at the first hit, since
// Merge undoes whatever a new merge overlaps.
WorksheetCellRange Worksheet::MergedRange(int32_t row, int32_t column) const
{
    WorksheetCellRange found;
    ForMergesNear(row, row, [&](int32_t i) {
        const WorksheetCellRange& m = fMerges[size_t(i)];
        if (m.firstRow <= row && row <= m.lastRow && m.firstColumn <= column && column <= m.lastColumn) {
            found = m;
            return true;
        }
        return false;
    });
    return found;
}

std::vector<WorksheetCellRange> Worksheet::Merges() const
{
    std::vector<WorksheetCellRange> live;
    for (const WorksheetCellRange& m : fMerges)
        if (m.IsSet())
            live.push_back(m);
    return live;
}

// Stores rows up to the last one, though their cells stay empty. The switches share a byte:
// switch1 is bit 0 and switch2 bit 1, so both on give 3.
bool Worksheet::SetRowHeight(int32_t first, int32_t last, int16_t height, bool switch1, bool switch2)
{
    if (first < 1 || last > fRows || first > last)
        return false;
    UseRows(last);
    for (int32_t r = first; r <= last; ++r) {
        fHeights[size_t(r - 1)] = height;
        fRowSwitches[size_t(r - 1)] = uint8_t((switch1 ? 1 : 0) | (switch2 ? 2 : 0));
    }
    return true;
}

int16_t Worksheet::RowHeight(int32_t row) const
{
    return row >= 1 && size_t(row) <= fHeights.size() ? fHeights[size_t(row - 1)] : kDefaultRowHeight;
}

uint8_t Worksheet::RowSwitches(int32_t row) const
{
    return row >= 1 && size_t(row) <= fRowSwitches.size() ? fRowSwitches[size_t(row - 1)] : 0;
}

bool Worksheet::SetColumnWidth(int32_t first, int32_t last, int16_t width)
{
    if (first < 1 || last > fColumns || first > last)
        return false;
    for (int32_t c = first; c <= last; ++c)
        fWidths[size_t(c - 1)] = width;
    return true;
}

// A stored width of 0 stands for the default, so setting a column to 0 gives it the default width
// back.
int16_t Worksheet::ColumnWidth(int32_t column) const
{
    if (column < 1 || column > fColumns || !fWidths[size_t(column - 1)])
        return kDefaultColumnWidth;
    return fWidths[size_t(column - 1)];
}

// ---------------------------------------------------------------------------------------------------
// Calculation

// Formula cells are calculated depth first with a stack of their own (no recursion through references, so
// a long chain of cells referring to the next one calculates like any other). A cell whose calculation
// meets a cell still being calculated (a cycle) sees #REF! there.
class WorksheetCalculation {
public:
    explicit WorksheetCalculation(Worksheet& sheet) : fSheet(sheet) {}

    // Starts from no results and resolves each formula cell not already reached through an earlier
    // one. The sheet stops being dirty only at the end, when the results are complete.
    void Run()
    {
        fSheet.fResults.clear();
        for (int32_t r = 1; r <= fSheet.UsedRows(); ++r) {
            const std::vector<SheetCell>& cells = fSheet.fCells[size_t(r - 1)];
            for (size_t c = 0; c < cells.size(); ++c)
                if (IsFormula(cells[c]) && !fState.count(Key(r, int32_t(c + 1))))
                    Resolve(r, int32_t(c + 1));
        }
        fSheet.fDirty = false;
    }

private:
    // A cell missing from fState has not been started; kOpen means its references are being
    // calculated, kDone that its result is stored.
    enum State : uint8_t { kOpen = 1, kDone = 2 };
    // A frame is seen twice: first to push the cells it refers to, then, with expanded set, to
    // calculate the cell once those are done.
    struct Frame {
        int32_t row, column;
        bool expanded;
    };

    static bool IsFormula(const SheetCell& cell) { return !cell.content.empty() && cell.content[0] == '='; }

    void Resolve(int32_t row, int32_t column)
    {
        std::vector<Frame> stack{{row, column, false}};
        while (!stack.empty()) {
            // A copy, because pushing frames below can move the stack's memory.
            Frame f = stack.back();
            const uint64_t key = Key(f.row, f.column);
            auto state = fState.find(key);
            // A cell can be on the stack more than once, when several formulas refer to it before
            // it is started; the copies left over are dropped here.
            if (state != fState.end() && state->second == kDone) {
                stack.pop_back();
                continue;
            }
            if (f.expanded) {
                Finish(f.row, f.column);
                stack.pop_back();
                continue;
            }
            stack.back().expanded = true;
            fState[key] = kOpen;
            wsformula::Formula& formula = fParsed[key];
            // On a failed parse the frame stays, already expanded, so the next round takes it to
            // Finish, which shows the formula's text.
            if (!wsformula::Parse(std::string_view(fSheet.Cell(f.row, f.column).content).substr(1), formula))
                continue;
            // The formula cells it refers to are calculated first.
            for (const wsformula::Node& n : formula.nodes) {
                if (n.kind != wsformula::Node::kRef && n.kind != wsformula::Node::kRange)
                    continue;
                const int32_t lastRow = n.kind == wsformula::Node::kRange ? n.lastRow : n.row;
                const int32_t lastColumn = n.kind == wsformula::Node::kRange ? n.lastColumn : n.column;
                if (!fSheet.Inside(n.row, n.column) || !fSheet.Inside(lastRow, lastColumn))
                    continue;
                // Each row is searched only as far as its stored columns, so a very wide range
                // costs no more than the cells it holds. Cells already open are not pushed, which
                // ends cycles: with A1 as =B1 and B1 as =A1, B1 is finished first and reads #REF!
                // for A1.
                for (int32_t r = n.row; r <= lastRow; ++r)
                    for (int32_t c = n.column, last = std::min(lastColumn, fSheet.StoredColumns(r)); c <= last; ++c)
                        if (IsFormula(fSheet.Cell(r, c)) && !fState.count(Key(r, c)))
                            stack.push_back({r, c, false});
            }
        }
    }

    void Finish(int32_t row, int32_t column)
    {
        const uint64_t key = Key(row, column);
        const SheetCell& cell = fSheet.Cell(row, column);
        wsformula::Formula& formula = fParsed[key];
        WorksheetValue v;
        if (formula.root < 0) {
            // A formula the host cannot read shows as written.
            v.kind = WorksheetValue::kText;
            v.text = TXString(cell.content);
        } else {
            v = wsformula::Evaluate(
                formula, [&](int32_t r, int32_t c) { return Value(r, c); },
                [&](int32_t r, int32_t c) { return fSheet.Inside(r, c); },
                [&](int32_t r) { return fSheet.StoredColumns(r); });
            // A formula that evaluates to nothing shows 0 instead of looking like a blank cell.
            if (v.kind == WorksheetValue::kEmpty) {
                v.kind = WorksheetValue::kNumber;
                v.number = 0;
            }
        }
        fSheet.fResults[key] = v;
        fState[key] = kDone;
        // The parsed form is used just once, so memory holds only the formulas still open. The
        // reference to it is dead from here on.
        fParsed.erase(key);
    }

    WorksheetValue Value(int32_t row, int32_t column)
    {
        const SheetCell& cell = fSheet.Cell(row, column);
        WorksheetValue v;
        if (cell.content.empty())
            return v;
        // Only plain cells may go to Worksheet::Value: for a formula on a sheet that is still
        // dirty it would start another calculation inside this one.
        if (!IsFormula(cell))
            return fSheet.Value(row, column);
        // References were finished before this cell, so one without a result is still open, which
        // means a cycle.
        auto done = fSheet.fResults.find(Key(row, column));
        if (done != fSheet.fResults.end())
            return done->second;
        v.kind = WorksheetValue::kError;
        v.text = "#REF!";
        return v;
    }

    Worksheet& fSheet;
    std::unordered_map<uint64_t, uint8_t> fState;
    std::unordered_map<uint64_t, wsformula::Formula> fParsed;
};

void Worksheet::Recalculate() { WorksheetCalculation(*this).Run(); }

// The first character decides: = marks a formula, answered from fResults; the literal mark makes
// the rest text even if it reads as a number; other content is a number if it parses as one and
// text if not. Cells that are empty or outside the sheet give a default value.
WorksheetValue Worksheet::Value(int32_t row, int32_t column)
{
    WorksheetValue v;
    if (!Inside(row, column))
        return v;
    const SheetCell& cell = Cell(row, column);
    if (cell.content.empty())
        return v;
    if (cell.content[0] == '=') {
        if (fDirty)
            Recalculate();
        auto it = fResults.find(Key(row, column));
        return it != fResults.end() ? it->second : v;
    }
    double d = 0;
    if (cell.content[0] == WorksheetContent::kLiteral) {
        v.kind = WorksheetValue::kText;
        v.text = TXString(cell.content.substr(1));
    } else if (wsformula::ReadNumber(cell.content, d)) {
        v.kind = WorksheetValue::kNumber;
        v.number = d;
    } else {
        v.kind = WorksheetValue::kText;
        v.text = TXString(cell.content);
    }
    return v;
}

// Compares size, window settings, widths, merges, row settings and cells. Calculated results take
// no part, so comparing never starts a calculation.
bool operator==(const Worksheet& a, const Worksheet& b)
{
    if (a.fRows != b.fRows || a.fColumns != b.fColumns || a.window != b.window || a.windowSet != b.windowSet ||
        a.showRequest != b.showRequest || a.fWidths != b.fWidths || a.Merges() != b.Merges())
        return false;
    // Sheets equal in what they show may have stored different numbers of rows.
    for (int32_t r = 1, n = std::max(a.UsedRows(), b.UsedRows()); r <= n; ++r) {
        if (a.RowHeight(r) != b.RowHeight(r) || a.RowSwitches(r) != b.RowSwitches(r))
            return false;
        // Columns run to the longer of the two stored rows; Cell() supplies the default for the
        // shorter one, so a stored but unchanged cell equals one never stored.
        for (int32_t c = 1, n = std::max(a.StoredColumns(r), b.StoredColumns(r)); c <= n; ++c)
            if (!a.Cell(r, c).SameAs(b.Cell(r, c)))
                return false;
    }
    return true;
}

}  // namespace hostdoc
