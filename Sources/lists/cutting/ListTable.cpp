#include "lists/cutting/ListTable.h"

#include <algorithm>

namespace {

const ListTableCell kDefaultCell;

}  // namespace

bool ListTableCell::SameAs(const ListTableCell& o) const
{
    return text.EqualExact(o.text.view()) && formula == o.formula && leader.EqualExact(o.leader.view()) && trailer.EqualExact(o.trailer.view()) &&
           topBorder == o.topBorder && bottomBorder == o.bottomBorder && leftBorder == o.leftBorder &&
           rightBorder == o.rightBorder && wrapText == o.wrapText && fontIndex == o.fontIndex &&
           textSize == o.textSize && textStyle == o.textStyle && numberStyle == o.numberStyle &&
           numberAccuracy == o.numberAccuracy && alignment == o.alignment &&
           verticalAlignment == o.verticalAlignment && fillStyle == o.fillStyle && fillPattern == o.fillPattern &&
           textAngle == o.textAngle && backgroundColor == o.backgroundColor &&
           foregroundColor == o.foregroundColor && textColor == o.textColor && mergeTopLeft == o.mergeTopLeft &&
           mergeBottomRight == o.mergeBottomRight;
}

void ListTable::Count(size_t length, int delta)
{
    if (!length)
        return;
    int32_t& n = fRowLengths[length];
    n += delta;
    if (n <= 0)
        fRowLengths.erase(length);
}

void ListTable::NoteColumns()
{
    // Widths exist for every column; a column that comes into being starts at the default width.
    const size_t columns = size_t(GetColumnCount());
    if (fColumnWidths.size() < columns)
        fColumnWidths.resize(columns, kDefaultColumnWidth);
}

void ListTable::MoveFormulas(const wsrefs::RowMove& move, int32_t first, int32_t last)
{
    last = std::min(last, GetRowCount() - 1);
    for (int32_t r = std::max(first, 0); r <= last; ++r)
        for (ListTableCell& cell : fRows[size_t(r)])
            if (cell.formula && wsrefs::IsFormula(cell.text.view()))
                wsrefs::MoveReferences(cell.text.bytes(), move);
}

void ListTable::AppendEmptyRow() { fRows.emplace_back(); }

void ListTable::AppendRow(int32_t cellCount)
{
    InsertRow(GetRowCount(), cellCount);
}

void ListTable::InsertRow(int32_t index, int32_t cellCount)
{
    if (index < 0 || index > GetRowCount())
        return;
    const size_t cells = size_t(std::max(cellCount, 0));
    if (index < GetRowCount())
        MoveFormulas(wsrefs::RowMove::Insert(index + 1, 1));
    fRows.insert(fRows.begin() + index, Row(cells));
    Count(cells, 1);
    NoteColumns();
}

void ListTable::RemoveRows(int32_t first, int32_t count)
{
    if (count < 0 || first < 0 || first >= GetRowCount() || count > GetRowCount() - first)
        return;
    for (int32_t r = first; r < first + count; ++r)
        Count(fRows[size_t(r)].size(), -1);
    fRows.erase(fRows.begin() + first, fRows.begin() + first + count);
    if (count > 0)
        MoveFormulas(wsrefs::RowMove::Remove(first + 1, count));
}

int32_t ListTable::FindRow(const TXString& text) const
{
    int32_t found = -1;
    for (int32_t r = 0; r < GetRowCount(); ++r)
        if (!fRows[size_t(r)].empty() && fRows[size_t(r)][0].text == text)
            found = r;
    return found;
}

bool ListTable::ContainsText(const TXString& text) const
{
    const int32_t columns = GetColumnCount();
    for (int32_t r = 0; r < GetRowCount(); ++r)
        for (int32_t c = 0; c < columns; ++c)
            if (Cell(r, c).text.Contains(text.view()))
                return true;
    return false;
}

void ListTable::SetSettings(const TXString& name, bool replaceExisting, bool showWorksheet, bool sheetOption83,
                            int16_t windowLeft, int16_t windowTop, int16_t windowWidth, int16_t windowHeight,
                            bool sheetOption82, bool sheetOption84, bool sheetOption85, double sheetValue88,
                            double sheetValue89, double sheetValue90, double sheetValue91, const TXString& headerText,
                            const TXString& footerText)
{
    fName = name;
    fReplaceExisting = replaceExisting;
    fShowWorksheet = showWorksheet;
    fSheetOption83 = sheetOption83;
    fWindowLeft = windowLeft;
    fWindowTop = windowTop;
    fWindowWidth = windowWidth;
    fWindowHeight = windowHeight;
    fSheetOption82 = sheetOption82;
    fSheetOption84 = sheetOption84;
    fSheetOption85 = sheetOption85;
    fSheetValue88 = sheetValue88;
    fSheetValue89 = sheetValue89;
    fSheetValue90 = sheetValue90;
    fSheetValue91 = sheetValue91;
    fHeaderText = headerText;
    fFooterText = footerText;
}

int32_t ListTable::GetColumnWidth(int32_t column) const
{
    if (column < 0 || column >= GetColumnCount())
        return kDefaultColumnWidth;
    return fColumnWidths[size_t(column)];
}

void ListTable::SetColumnWidth(int32_t column, int32_t width)
{
    if (column >= 0 && column < GetColumnCount())
        fColumnWidths[size_t(column)] = width;
}

const ListTableCell& ListTable::Cell(int32_t row, int32_t column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0)
        return kDefaultCell;
    const Row& cells = fRows[size_t(row)];
    return size_t(column) < cells.size() ? cells[size_t(column)] : kDefaultCell;
}

ListTableCell* ListTable::Find(int32_t row, int32_t column)
{
    if (row < 0 || row >= GetRowCount() || column < 0)
        return nullptr;
    Row& cells = fRows[size_t(row)];
    return size_t(column) < cells.size() ? &cells[size_t(column)] : nullptr;
}

ListTableCell ListTable::GetCell(int32_t row, int32_t column) const { return Cell(row, column); }

void ListTable::SetCell(int32_t row, int32_t column, const ListTableCell& cell)
{
    if (ListTableCell* c = Find(row, column))
        *c = cell;
}

void ListTable::SetCellText(int32_t row, int32_t column, const TXString& text)
{
    if (ListTableCell* c = Find(row, column)) {
        c->text = text;
        c->formula = false;
    }
}

void ListTable::SetCellFormula(int32_t row, int32_t column, const TXString& formula)
{
    if (ListTableCell* c = Find(row, column)) {
        c->text = formula;
        c->formula = true;
    }
}

void ListTable::SetCellTopBorder(int32_t row, int32_t column, bool on)
{
    if (ListTableCell* c = Find(row, column))
        c->topBorder = on;
}

void ListTable::SetCellBottomBorder(int32_t row, int32_t column, bool on)
{
    if (ListTableCell* c = Find(row, column))
        c->bottomBorder = on;
}

void ListTable::SetCellLeftBorder(int32_t row, int32_t column, bool on)
{
    if (ListTableCell* c = Find(row, column))
        c->leftBorder = on;
}

void ListTable::SetCellRightBorder(int32_t row, int32_t column, bool on)
{
    if (ListTableCell* c = Find(row, column))
        c->rightBorder = on;
}

void ListTable::SetCellBorders(bool top, bool bottom, bool left, bool right, int32_t row, int32_t column)
{
    ListTableCell* c = Find(row, column);
    if (!c)
        return;
    c->topBorder = top;
    c->bottomBorder = bottom;
    c->leftBorder = left;
    c->rightBorder = right;
    if (top)
        SetCellBottomBorder(row - 1, column, true);
    if (bottom)
        SetCellTopBorder(row + 1, column, true);
    if (left)
        SetCellRightBorder(row, column - 1, true);
    if (right)
        SetCellLeftBorder(row, column + 1, true);
}

void ListTable::SetCellTextFormat(int32_t row, int32_t column, int16_t fontIndex, int16_t textSize, int16_t textStyle)
{
    if (ListTableCell* c = Find(row, column)) {
        c->fontIndex = fontIndex;
        c->textSize = textSize;
        c->textStyle = textStyle;
    }
}

void ListTable::SetCellTextStyle(int32_t row, int32_t column, int16_t textStyle)
{
    if (ListTableCell* c = Find(row, column))
        c->textStyle = textStyle;
}

void ListTable::SetCellNumberFormat(int32_t row, int32_t column, int16_t numberStyle, int16_t numberAccuracy,
                                    const TXString& leader, const TXString& trailer)
{
    if (ListTableCell* c = Find(row, column)) {
        c->numberStyle = numberStyle;
        c->numberAccuracy = numberAccuracy;
        c->leader = leader;
        c->trailer = trailer;
    }
}

void ListTable::SetCellAlignment(int32_t row, int32_t column, int16_t value)
{
    if (ListTableCell* c = Find(row, column))
        c->alignment = value;
}

void ListTable::SetCellVerticalAlignment(int32_t row, int32_t column, int16_t value)
{
    if (ListTableCell* c = Find(row, column))
        c->verticalAlignment = value;
}

void ListTable::SetCellTextAngle(int32_t row, int32_t column, int16_t value)
{
    if (ListTableCell* c = Find(row, column))
        c->textAngle = value;
}

void ListTable::SetCellTextColor(int32_t row, int32_t column, int16_t value)
{
    if (ListTableCell* c = Find(row, column))
        c->textColor = value;
}

void ListTable::SetCellWrapText(int32_t row, int32_t column, bool on)
{
    if (ListTableCell* c = Find(row, column))
        c->wrapText = on;
}

void ListTable::SetCellFill(int32_t row, int32_t column, int16_t fillStyle, int16_t backgroundColor,
                            int16_t foregroundColor, int16_t fillPattern)
{
    if (ListTableCell* c = Find(row, column)) {
        c->fillStyle = fillStyle;
        c->backgroundColor = backgroundColor;
        c->foregroundColor = foregroundColor;
        c->fillPattern = fillPattern;
    }
}

void ListTable::SetCellMergeRange(int32_t row, int32_t column, ListTableCellPos mergeTopLeft,
                                  ListTableCellPos mergeBottomRight)
{
    if (ListTableCell* c = Find(row, column)) {
        c->mergeTopLeft = mergeTopLeft;
        c->mergeBottomRight = mergeBottomRight;
    }
}

void ListTable::CopyRowsTo(int32_t first, int32_t last, ListTable& target) const
{
    const int32_t columns = GetColumnCount();
    if (first >= 0 && last < GetRowCount()) {
        const int32_t at = target.GetRowCount();
        for (int32_t i = first; i <= last; ++i) {
            target.AppendRow(columns);
            const int32_t t = at + i - first;
            for (int32_t j = 0; j < columns; ++j)
                target.SetCell(t, j, Cell(i, j));
        }
        target.MoveFormulas(wsrefs::RowMove::Copy(at - first), at);
    }
    for (int32_t c = 0; c < columns; ++c)
        target.SetColumnWidth(c, GetColumnWidth(c));
}

void ListTable::AppendRowsOf(const ListTable& source)
{
    InsertRowsOf(GetRowCount(), source);
}

void ListTable::InsertRowsOf(int32_t index, const ListTable& source)
{
    if (index < 0 || index > GetRowCount())
        return;
    // The source's rows (taken before anything moves, so a table can be inserted into itself), each as
    // long as the source's longest.
    const size_t columns = size_t(source.GetColumnCount());
    std::vector<Row> rows(source.fRows);
    for (Row& row : rows) {
        row.resize(columns);
        Count(row.size(), 1);
    }
    const int32_t count = int32_t(rows.size());
    if (!count)
        return;
    if (index < GetRowCount())
        MoveFormulas(wsrefs::RowMove::Insert(index + 1, count));
    fRows.insert(fRows.begin() + index, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    MoveFormulas(wsrefs::RowMove::Copy(index), index, index + count - 1);
    NoteColumns();
}

void ListTable::RemoveEmptyRows()
{
    const int32_t columns = GetColumnCount();
    // Collected first and removed in one pass, so a long table is not shifted once per row.
    std::vector<bool> drop(fRows.size(), false);
    bool any = false;
    for (int32_t r = GetRowCount() - 2; r >= 1; --r) {
        bool empty = true;
        for (int32_t c = 0; c < columns && empty; ++c)
            empty = Cell(r, c).text.IsEmpty();
        if (empty) {
            drop[size_t(r)] = any = true;
            Count(fRows[size_t(r)].size(), -1);
        }
    }
    if (!any)
        return;
    // The formulas of the rows that stay follow them, the bottom runs of removed rows first.
    for (int32_t r = GetRowCount() - 2; r >= 1;) {
        if (!drop[size_t(r)]) {
            --r;
            continue;
        }
        int32_t top = r;
        while (top > 1 && drop[size_t(top - 1)])
            --top;
        MoveFormulas(wsrefs::RowMove::Remove(top + 1, r - top + 1));
        r = top - 1;
    }
    size_t out = 0;
    for (size_t r = 0; r < fRows.size(); ++r)
        if (!drop[r]) {
            if (out != r)
                fRows[out] = std::move(fRows[r]);
            ++out;
        }
    fRows.resize(out);
}
