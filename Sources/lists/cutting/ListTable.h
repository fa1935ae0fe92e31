#pragma once
// The in-memory sheet every production list, costing, statistics and labour sheet fills before it
// becomes a worksheet of the document, and into which a template worksheet is read back: the worksheet's
// name, window, settings, header and footer, column widths and rows of formatted cells.
//
// Rows and columns are 0-based and 32-bit (a cutting list may hold tens of thousands of rows). Setters
// given a cell outside the table do nothing; getters answer the default cell, so a caller's wrong index
// never lands on another cell.

#include <cstdint>
#include <map>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/WorksheetReferences.h"

// A worksheet position: column, then row, 1-based. (0, 0) is unset.
struct ListTableCellPos {
    int32_t column = 0;
    int32_t row = 0;
    friend bool operator==(const ListTableCellPos&, const ListTableCellPos&) = default;
};

struct ListTableCell {
    TXString text;     // plain text or a number as text; with `formula` a formula starting with "="
    // Only the sheet's own formulas (its template's, and those the list builds) are formulas: a text
    // that came from a user or the catalogue stays text whatever it starts with.
    bool formula = false;
    TXString leader;   // shown before a number
    TXString trailer;  // shown after a number, such as " %" or " mm"
    uint8_t topBorder = 0;
    uint8_t bottomBorder = 0;
    uint8_t leftBorder = 0;
    uint8_t rightBorder = 0;
    uint8_t wrapText = 0;
    int16_t fontIndex = 5;
    int16_t textSize = 6;
    int16_t textStyle = 0;
    int16_t numberStyle = 0;
    int16_t numberAccuracy = 0;
    int16_t alignment = 0;
    int16_t verticalAlignment = 0;
    int16_t fillStyle = 0;
    int16_t fillPattern = 0;
    int16_t textAngle = 0;
    int16_t backgroundColor = 0;
    int16_t foregroundColor = 0;
    int16_t textColor = 1;
    // The merged range the cell belongs to; all 0: not merged.
    ListTableCellPos mergeTopLeft;
    ListTableCellPos mergeBottomRight;

    bool IsMerged() const { return mergeTopLeft != ListTableCellPos() || mergeBottomRight != ListTableCellPos(); }
    // Every field, texts compared byte for byte.
    bool SameAs(const ListTableCell& other) const;
};

class ListTable {
public:
    static constexpr int32_t kDefaultColumnWidth = 100;

    ListTable() = default;
    ~ListTable() = default;
    ListTable(const ListTable&) = delete;
    ListTable& operator=(const ListTable&) = delete;

    int32_t GetRowCount() const { return static_cast<int32_t>(fRows.size()); }
    // The length of the longest row; kept as rows change, never counted again.
    int32_t GetColumnCount() const { return fRowLengths.empty() ? 0 : fRowLengths.rbegin()->first; }

    // Rows change as a spreadsheet's do: formulas' references follow the rows they name (an inserted row
    // moves those at and below it down, a range spanning it grows; a removed row moves those below it up,
    // shrinks ranges and leaves "#REF!" for a reference to itself), and a copied formula's references move
    // with it. Appending a row moves nothing.
    void AppendEmptyRow();
    void AppendRow(int32_t cellCount);
    // Before row index; index = row count appends; another index outside the table inserts nothing.
    void InsertRow(int32_t index, int32_t cellCount);
    // Nothing when the range does not lie wholly inside the table.
    void RemoveRows(int32_t first, int32_t count);
    // The last row whose first cell's text equals the text (ignoring case); -1 when none.
    int32_t FindRow(const TXString& text) const;
    bool ContainsText(const TXString& text) const;

    void SetSettings(const TXString& name, bool replaceExisting, bool showWorksheet, bool sheetOption83,
                     int16_t windowLeft, int16_t windowTop, int16_t windowWidth, int16_t windowHeight,
                     bool sheetOption82, bool sheetOption84, bool sheetOption85, double sheetValue88,
                     double sheetValue89, double sheetValue90, double sheetValue91, const TXString& headerText,
                     const TXString& footerText);
    TXString GetName() const { return fName; }
    TXString GetHeaderText() const { return fHeaderText; }
    TXString GetFooterText() const { return fFooterText; }
    void SetHeaderText(const TXString& text) { fHeaderText = text; }
    void SetFooterText(const TXString& text) { fFooterText = text; }
    bool GetReplaceExisting() const { return fReplaceExisting; }
    bool GetShowWorksheet() const { return fShowWorksheet; }
    bool GetSheetOption82() const { return fSheetOption82; }
    bool GetSheetOption83() const { return fSheetOption83; }
    bool GetSheetOption84() const { return fSheetOption84; }
    bool GetSheetOption85() const { return fSheetOption85; }
    void SetSheetOption82(bool v) { fSheetOption82 = v; }
    void SetSheetOption83(bool v) { fSheetOption83 = v; }
    void SetSheetOption84(bool v) { fSheetOption84 = v; }
    void SetSheetOption85(bool v) { fSheetOption85 = v; }
    int16_t GetWindowLeft() const { return fWindowLeft; }
    int16_t GetWindowTop() const { return fWindowTop; }
    int16_t GetWindowWidth() const { return fWindowWidth; }
    int16_t GetWindowHeight() const { return fWindowHeight; }
    double GetSheetValue88() const { return fSheetValue88; }
    double GetSheetValue89() const { return fSheetValue89; }
    double GetSheetValue90() const { return fSheetValue90; }
    double GetSheetValue91() const { return fSheetValue91; }
    void SetSheetValue88(double v) { fSheetValue88 = v; }
    void SetSheetValue89(double v) { fSheetValue89 = v; }
    void SetSheetValue90(double v) { fSheetValue90 = v; }
    void SetSheetValue91(double v) { fSheetValue91 = v; }

    // The stored width of a column below the column count, else 100.
    int32_t GetColumnWidth(int32_t column) const;
    // Stored only for a column below the column count.
    void SetColumnWidth(int32_t column, int32_t width);

    ListTableCell GetCell(int32_t row, int32_t column) const;
    void SetCell(int32_t row, int32_t column, const ListTableCell& cell);

    TXString GetCellText(int32_t row, int32_t column) const { return Cell(row, column).text; }
    TXString GetCellLeader(int32_t row, int32_t column) const { return Cell(row, column).leader; }
    TXString GetCellTrailer(int32_t row, int32_t column) const { return Cell(row, column).trailer; }
    bool GetCellTopBorder(int32_t row, int32_t column) const { return Cell(row, column).topBorder != 0; }
    bool GetCellBottomBorder(int32_t row, int32_t column) const { return Cell(row, column).bottomBorder != 0; }
    bool GetCellLeftBorder(int32_t row, int32_t column) const { return Cell(row, column).leftBorder != 0; }
    bool GetCellRightBorder(int32_t row, int32_t column) const { return Cell(row, column).rightBorder != 0; }
    bool GetCellWrapText(int32_t row, int32_t column) const { return Cell(row, column).wrapText != 0; }
    int16_t GetCellFontIndex(int32_t row, int32_t column) const { return Cell(row, column).fontIndex; }
    int16_t GetCellTextSize(int32_t row, int32_t column) const { return Cell(row, column).textSize; }
    int16_t GetCellTextStyle(int32_t row, int32_t column) const { return Cell(row, column).textStyle; }
    int16_t GetCellNumberStyle(int32_t row, int32_t column) const { return Cell(row, column).numberStyle; }
    int16_t GetCellNumberAccuracy(int32_t row, int32_t column) const { return Cell(row, column).numberAccuracy; }
    int16_t GetCellAlignment(int32_t row, int32_t column) const { return Cell(row, column).alignment; }
    int16_t GetCellVerticalAlignment(int32_t row, int32_t column) const { return Cell(row, column).verticalAlignment; }
    int16_t GetCellFillStyle(int32_t row, int32_t column) const { return Cell(row, column).fillStyle; }
    int16_t GetCellFillPattern(int32_t row, int32_t column) const { return Cell(row, column).fillPattern; }
    int16_t GetCellTextAngle(int32_t row, int32_t column) const { return Cell(row, column).textAngle; }
    int16_t GetCellBackgroundColor(int32_t row, int32_t column) const { return Cell(row, column).backgroundColor; }
    int16_t GetCellForegroundColor(int32_t row, int32_t column) const { return Cell(row, column).foregroundColor; }
    int16_t GetCellTextColor(int32_t row, int32_t column) const { return Cell(row, column).textColor; }
    ListTableCellPos GetCellMergeTopLeft(int32_t row, int32_t column) const { return Cell(row, column).mergeTopLeft; }
    ListTableCellPos GetCellMergeBottomRight(int32_t row, int32_t column) const { return Cell(row, column).mergeBottomRight; }

    // A text, never read as a formula.
    void SetCellText(int32_t row, int32_t column, const TXString& text);
    // A formula ("=..."), as the list builds it.
    void SetCellFormula(int32_t row, int32_t column, const TXString& formula);
    void SetCellTopBorder(int32_t row, int32_t column, bool on);
    void SetCellBottomBorder(int32_t row, int32_t column, bool on);
    void SetCellLeftBorder(int32_t row, int32_t column, bool on);
    void SetCellRightBorder(int32_t row, int32_t column, bool on);
    // The four sides, and the facing side of each neighbour whose side is switched on.
    void SetCellBorders(bool top, bool bottom, bool left, bool right, int32_t row, int32_t column);
    void SetCellTextFormat(int32_t row, int32_t column, int16_t fontIndex, int16_t textSize, int16_t textStyle);
    void SetCellTextStyle(int32_t row, int32_t column, int16_t textStyle);
    void SetCellNumberFormat(int32_t row, int32_t column, int16_t numberStyle, int16_t numberAccuracy,
                             const TXString& leader, const TXString& trailer);
    void SetCellAlignment(int32_t row, int32_t column, int16_t value);
    void SetCellVerticalAlignment(int32_t row, int32_t column, int16_t value);
    void SetCellTextAngle(int32_t row, int32_t column, int16_t value);
    void SetCellTextColor(int32_t row, int32_t column, int16_t value);
    void SetCellWrapText(int32_t row, int32_t column, bool on);
    void SetCellFill(int32_t row, int32_t column, int16_t fillStyle, int16_t backgroundColor, int16_t foregroundColor,
                     int16_t fillPattern);
    void SetCellMergeRange(int32_t row, int32_t column, ListTableCellPos mergeTopLeft, ListTableCellPos mergeBottomRight);

    // Rows first to last (inclusive) appended to the target, with the column widths.
    void CopyRowsTo(int32_t first, int32_t last, ListTable& target) const;
    void AppendRowsOf(const ListTable& source);
    void InsertRowsOf(int32_t index, const ListTable& source);
    // Inner rows whose cells are all empty; the first and the last row stay.
    void RemoveEmptyRows();

    // The cell, or the default cell outside the table.
    const ListTableCell& Cell(int32_t row, int32_t column) const;

private:
    using Row = std::vector<ListTableCell>;
    ListTableCell* Find(int32_t row, int32_t column);
    void Count(size_t length, int delta);
    void NoteColumns();
    // The references of the formulas in rows first to last (0-based, inclusive) moved.
    void MoveFormulas(const wsrefs::RowMove& move, int32_t first = 0, int32_t last = INT32_MAX);

    std::vector<Row> fRows;
    std::map<size_t, int32_t> fRowLengths;  // row length -> how many rows have it (non-empty rows)
    TXString fName;
    TXString fHeaderText;
    TXString fFooterText;
    std::vector<int32_t> fColumnWidths;  // by column; at least as long as the column count
    bool fReplaceExisting = true;
    bool fShowWorksheet = true;
    bool fSheetOption83 = true;
    bool fSheetOption82 = false;
    bool fSheetOption84 = true;
    bool fSheetOption85 = true;
    int16_t fWindowLeft = 100;
    int16_t fWindowTop = 100;
    int16_t fWindowWidth = 300;
    int16_t fWindowHeight = 300;
    double fSheetValue88 = 0;
    double fSheetValue89 = 0;
    double fSheetValue90 = 0;
    double fSheetValue91 = 0;
};
