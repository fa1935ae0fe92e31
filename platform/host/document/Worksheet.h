#pragma once
// A worksheet of the headless drawing: cells with content and the cell properties, row heights, column
// widths, merged ranges, the window and the recorded show request. Rows are stored densely up to the
// last row given a cell or a height (a row's cells are made when one of them is first set), so a sheet
// of many rows is filled and read in linear time, and the size a sheet declares costs nothing until
// its rows are used. Formulas are calculated on ResetObject and whenever a value is asked after a change.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/WorksheetReferences.h"
#include "sdk/WorksheetTypes.h"

namespace hostdoc {

struct SheetCell {
    static constexpr int16_t kDefaultFont = 1;
    static constexpr int16_t kDefaultSize = 10;
    static constexpr int16_t kDefaultTextColor = 1;

    std::string content;   // as entered: a text, a number as text, a formula starting with "=", or a
                           // literal text after an apostrophe (WorksheetContent)
    std::string leader, trailer;
    uint8_t borders = 0;   // bit per switch: top, left, bottom, right, then three more
    uint8_t wrap = 0;
    int16_t font = kDefaultFont, size = kDefaultSize, style = 0;
    int16_t numberStyle = 0, accuracy = 0;
    int16_t alignment = 0, verticalAlignment = 0;
    int16_t fillStyle = 0, background = 0, foreground = 0, pattern = 0;
    int16_t angle = 0, textColor = kDefaultTextColor;

    bool SameAs(const SheetCell& o) const;
};

class Worksheet {
public:
    static constexpr int16_t kDefaultColumnWidth = 100;
    static constexpr int16_t kDefaultRowHeight = 0;  // the host's own height

    Worksheet() = default;
    Worksheet(int32_t rows, int32_t columns);

    int32_t Rows() const { return fRows; }
    int32_t Columns() const { return fColumns; }
    bool Inside(int32_t row, int32_t column) const { return row >= 1 && column >= 1 && row <= fRows && column <= fColumns; }
    bool Inside(const WorksheetCellRange& r) const;

    // Rows inserted before `beforeRow` (rows + 1 appends); false past the limits. Formulas' references to
    // rows at or below it move down with them, a range spanning it grows, merges move or grow alike.
    bool InsertRows(int32_t beforeRow, int32_t count);
    // Rows first to first + count - 1 removed; false unless they lie inside the sheet. References below
    // move up, ranges and merges shrink, a reference into the removed rows becomes #REF!.
    bool RemoveRows(int32_t first, int32_t count);

    // How many cells of a row are stored (up to the last column set): the others read as the default cell,
    // so walks over the cells need to visit only these.
    int32_t StoredColumns(int32_t row) const
    {
        return row >= 1 && size_t(row) <= fCells.size() ? int32_t(fCells[size_t(row - 1)].size()) : 0;
    }
    // The rows stored: those below hold default cells and the default height.
    int32_t UsedRows() const { return int32_t(fCells.size()); }
    // Cells: a cell never set reads as the default cell.
    const SheetCell& Cell(int32_t row, int32_t column) const;
    SheetCell* MutableCell(int32_t row, int32_t column);  // null outside
    bool SetContent(int32_t row, int32_t column, std::string content);
    bool SetProperty(const WorksheetCellRange& range, const WorksheetCellProperty& property);
    bool GetProperty(int32_t row, int32_t column, WorksheetCellProperty& property) const;

    bool Merge(const WorksheetCellRange& range);
    WorksheetCellRange MergedRange(int32_t row, int32_t column) const;
    // The live merged ranges, in the order they were made.
    std::vector<WorksheetCellRange> Merges() const;

    bool SetRowHeight(int32_t first, int32_t last, int16_t height, bool switch1, bool switch2);
    int16_t RowHeight(int32_t row) const;
    uint8_t RowSwitches(int32_t row) const;
    bool SetColumnWidth(int32_t first, int32_t last, int16_t width);
    int16_t ColumnWidth(int32_t column) const;
    // The widths set, by column (0 = the default).
    const std::vector<int16_t>& ColumnWidths() const { return fWidths; }

    WorksheetWindow window;
    bool windowSet = false;
    int8_t showRequest = -1;  // -1 never asked, else the last flag asked for

    // Calculation.
    void Recalculate();
    WorksheetValue Value(int32_t row, int32_t column);

    friend bool operator==(const Worksheet& a, const Worksheet& b);

private:
    friend class WorksheetCalculation;
    void Touch() { fDirty = true; }
    void UseRows(int32_t rows);

    int32_t fRows = 0, fColumns = 0;
    // By row - 1, up to the last row used; an empty row holds default cells.
    std::vector<std::vector<SheetCell>> fCells;
    std::vector<int16_t> fHeights;
    std::vector<uint8_t> fRowSwitches;
    std::vector<int16_t> fWidths;                // by column - 1
    std::vector<WorksheetCellRange> fMerges;     // unset entries were undone
    // Live merges by first row, and the height of the highest merge made: a cell's merge is found among
    // the merges that start at most that many rows above it, without a mark in every merged cell.
    std::multimap<int32_t, int32_t> fMergeRows;
    int32_t fMaxMergeHeight = 0;
    template <class F> void ForMergesNear(int32_t firstRow, int32_t lastRow, F&& f) const;
    void IndexMerges();
    void MoveFormulas(const wsrefs::RowMove& move);
    bool fDirty = true;
    std::unordered_map<uint64_t, WorksheetValue> fResults;  // formula cells' values
};

// A copyable owner of a worksheet: copies are deep (duplicated and imported objects get their own).
class WorksheetPtr {
public:
    WorksheetPtr() = default;
    WorksheetPtr(const WorksheetPtr& o) : fSheet(o.fSheet ? std::make_unique<Worksheet>(*o.fSheet) : nullptr) {}
    WorksheetPtr(WorksheetPtr&&) = default;
    WorksheetPtr& operator=(const WorksheetPtr& o)
    {
        if (this != &o)
            fSheet = o.fSheet ? std::make_unique<Worksheet>(*o.fSheet) : nullptr;
        return *this;
    }
    WorksheetPtr& operator=(WorksheetPtr&&) = default;
    Worksheet* get() const { return fSheet.get(); }
    Worksheet& make()
    {
        if (!fSheet)
            fSheet = std::make_unique<Worksheet>();
        return *fSheet;
    }
    void reset(std::unique_ptr<Worksheet> s) { fSheet = std::move(s); }
    explicit operator bool() const { return fSheet != nullptr; }

private:
    std::unique_ptr<Worksheet> fSheet;
};

}  // namespace hostdoc
