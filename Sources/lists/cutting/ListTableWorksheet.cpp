/*
 * Copies a ListTable to a host worksheet and back, cell by cell. WriteListTableToWorksheet creates
 * the sheet at full size, then sets its variables and window, its rows and cells, and at the end
 * its column widths. ReadWorksheetIntoListTable finds the sheet by the table's name and fetches
 * the same things in nearly the same order. The table counts rows and columns from 0 and the
 * worksheet from 1, so indices shift by one at the border between them. The two functions mirror
 * each other: the slot order of borders and property values must stay the same in both.
 */
#include "lists/cutting/ListTableWorksheet.h"

#include <algorithm>

#include "lists/cutting/ListTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"

namespace {

// The three makers below set the kind together with its matching field. The getters further down
// test that kind first, so a value stored under another kind would be read back as a default.
ObjectVariable Bool(bool v)
{
    ObjectVariable x;
    x.kind = ObjectVariable::kBool;
    x.boolValue = v;
    return x;
}

ObjectVariable Real(double v)
{
    ObjectVariable x;
    x.kind = ObjectVariable::kReal;
    x.realValue = v;
    return x;
}

ObjectVariable Text(const TXString& v)
{
    ObjectVariable x;
    x.kind = ObjectVariable::kText;
    x.text = v;
    return x;
}

// Slots not passed stay 0, so a single-value property such as the text angle needs one argument.
// The meaning of a to d depends on the kind; the reader takes them from the same slots.
WorksheetCellProperty Property(WorksheetCellProperty::Kind kind, int16_t a = 0, int16_t b = 0, int16_t c = 0, int16_t d = 0)
{
    WorksheetCellProperty p;
    p.kind = kind;
    p.values[0] = a;
    p.values[1] = b;
    p.values[2] = c;
    p.values[3] = d;
    return p;
}

// Reads a variable of the kind the worksheet keeps; anything else reads as false, 0 or empty.
bool GetBool(IHostDocument& doc, MCObjectHandle h, int16_t selector)
{
    const ObjectVariable v = doc.GetObjectVariable(h, selector);
    return v.kind == ObjectVariable::kBool && v.boolValue;
}

double GetReal(IHostDocument& doc, MCObjectHandle h, int16_t selector)
{
    const ObjectVariable v = doc.GetObjectVariable(h, selector);
    return v.kind == ObjectVariable::kReal ? v.realValue : 0;
}

TXString GetText(IHostDocument& doc, MCObjectHandle h, int16_t selector)
{
    const ObjectVariable v = doc.GetObjectVariable(h, selector);
    return v.kind == ObjectVariable::kText ? v.text : TXString();
}

}  // namespace

// Column widths are clamped to 0 to 32767 before they are narrowed to 16 bits: 40000 is written as
// 32767 and -5 as 0, where a bare cast would wrap around.
bool WriteListTableToWorksheet(const ListTable& table)
{
    IHostDocument& doc = Host().Document();
    const TXString name = table.GetName();
    if (table.GetReplaceExisting()) {
        const MCObjectHandle old = doc.GetNamedObject(name);
        // The type test keeps an object of another kind that happens to carry the name. The old
        // sheet has to go before CreateWorksheet, which makes no second object under a taken name.
        if (old && doc.GetObjectType(old) == ObjectType::kWorksheet)
            doc.DeleteObject(old, true);
    }
    const int32_t rows = table.GetRowCount();
    const int32_t columns = table.GetColumnCount();
    // Rows and columns are fixed here from the table's counts, so the one-based indices used below
    // run from 1 to exactly these numbers.
    const MCObjectHandle sheet = doc.CreateWorksheet(name, rows, columns);
    if (!sheet)
        return false;

    using namespace WorksheetVariable;
    // Each variable set here has its counterpart in the reader. A setting added on one side only
    // would be lost when a template is read and written back.
    doc.SetObjectVariable(sheet, kOption83, Bool(table.GetSheetOption83()));
    doc.SetObjectVariable(sheet, kOption82, Bool(table.GetSheetOption82()));
    doc.SetObjectVariable(sheet, kOption84, Bool(table.GetSheetOption84()));
    doc.SetObjectVariable(sheet, kOption85, Bool(table.GetSheetOption85()));
    doc.SetObjectVariable(sheet, kValue88, Real(table.GetSheetValue88()));
    doc.SetObjectVariable(sheet, kValue89, Real(table.GetSheetValue89()));
    doc.SetObjectVariable(sheet, kValue90, Real(table.GetSheetValue90()));
    doc.SetObjectVariable(sheet, kValue91, Real(table.GetSheetValue91()));
    doc.SetObjectVariable(sheet, kHeaderText, Text(table.GetHeaderText()));
    doc.SetObjectVariable(sheet, kFooterText, Text(table.GetFooterText()));

    WorksheetWindow window;
    window.left = table.GetWindowLeft();
    window.top = table.GetWindowTop();
    // The table keeps a position and a size, the host wants edges: left 100 with width 600 gives
    // right 700. The sum is formed in 32 bits, so it can't overflow a narrower type.
    window.right = int32_t(table.GetWindowLeft()) + table.GetWindowWidth();
    window.bottom = int32_t(table.GetWindowTop()) + table.GetWindowHeight();
    doc.SetWorksheetWindow(sheet, window);

    // These two property objects are reused for every cell. That works because each pass
    // overwrites all the fields it relies on; a field set only under a condition would carry over
    // from the previous cell.
    WorksheetCellProperty borders;
    borders.kind = WorksheetCellProperty::kBorders;
    WorksheetCellProperty number;
    number.kind = WorksheetCellProperty::kNumberFormat;
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t row = r + 1;
        // The text size of the row's first cell alone decides the height. Larger text in a later
        // column doesn't raise it.
        doc.SetWorksheetRowHeight(sheet, row, row, table.Cell(r, 0).textSize, true, false);
        for (int32_t c = 0; c < columns; ++c) {
            // Past a shorter row's end the table answers the default cell.
            const ListTableCell& cell = table.Cell(r, c);
            // A range of just this cell, row before column. The merge below uses the cell's own
            // corners without adding 1, because they are already worksheet coordinates: the reader
            // stores them as the host gives them. Cells that carry the same corners each ask for
            // the same merge.
            const WorksheetCellRange at{row, c + 1, row, c + 1};
            if (cell.IsMerged())
                doc.MergeWorksheetCells(sheet, {cell.mergeTopLeft.row, cell.mergeTopLeft.column,
                                                cell.mergeBottomRight.row, cell.mergeBottomRight.column});
            // A formula cell's text goes in as it stands, its formula marker included. Other text
            // passes through Literal, so that content which looks like a formula is still kept as
            // text.
            doc.SetWorksheetCell(sheet, row, c + 1, cell.formula ? cell.text : WorksheetContent::Literal(cell.text));
            // Slot order is top, left, bottom, right; the reader unpacks the same order.
            borders.borders[0] = cell.topBorder;
            borders.borders[1] = cell.leftBorder;
            borders.borders[2] = cell.bottomBorder;
            borders.borders[3] = cell.rightBorder;
            doc.SetWorksheetCellProperty(sheet, at, borders);
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kTextFormat, cell.fontIndex, cell.textSize, cell.textStyle));
            // The number format needs leader and trailer texts besides its two values, which
            // Property can't carry, hence the separate object.
            number.values[0] = cell.numberStyle;
            number.values[1] = cell.numberAccuracy;
            number.leader = cell.leader;
            number.trailer = cell.trailer;
            doc.SetWorksheetCellProperty(sheet, at, number);
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kAlignment, cell.alignment));
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kVerticalAlignment, cell.verticalAlignment));
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kFill, cell.fillStyle, cell.backgroundColor,
                                                             cell.foregroundColor, cell.fillPattern));
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kTextAngle, cell.textAngle));
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kTextColor, cell.textColor));
            doc.SetWorksheetCellProperty(sheet, at, Property(WorksheetCellProperty::kWrapText, cell.wrapText ? 1 : 0));
        }
    }
    doc.ShowWorksheet(sheet, table.GetShowWorksheet());
    // Every column, the last one too: a template read and written back keeps all its widths.
    for (int32_t c = 0; c < columns; ++c)
        doc.SetWorksheetColumnWidth(sheet, c + 1, c + 1, int16_t(std::clamp(table.GetColumnWidth(c), 0, 32767)));
    // Comes last, after the contents, formats and column widths have all been set.
    doc.ResetObject(sheet);
    return true;
}

// Both checks stand before the first setter, which is what leaves the table untouched on failure.
// Existing rows are kept, while settings, texts and the widths of the sheet's columns are
// overwritten.
bool ReadWorksheetIntoListTable(ListTable& table)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle sheet = doc.GetNamedObject(table.GetName());
    if (!sheet || doc.GetObjectType(sheet) != ObjectType::kWorksheet)
        return false;

    using namespace WorksheetVariable;
    table.SetSheetOption83(GetBool(doc, sheet, kOption83));
    table.SetSheetOption82(GetBool(doc, sheet, kOption82));
    table.SetSheetOption84(GetBool(doc, sheet, kOption84));
    table.SetSheetOption85(GetBool(doc, sheet, kOption85));
    table.SetSheetValue88(GetReal(doc, sheet, kValue88));
    table.SetSheetValue89(GetReal(doc, sheet, kValue89));
    table.SetSheetValue90(GetReal(doc, sheet, kValue90));
    table.SetSheetValue91(GetReal(doc, sheet, kValue91));
    table.SetHeaderText(GetText(doc, sheet, kHeaderText));
    table.SetFooterText(GetText(doc, sheet, kFooterText));

    // Starting from 0 means that a sheet for which no size is filled in adds no rows and sets no
    // widths.
    int32_t rows = 0, columns = 0;
    doc.GetWorksheetSize(sheet, rows, columns);
    // One property object serves all queries. The kind must be set before each call, and the
    // values copied out before the next call reuses the same slots.
    WorksheetCellProperty p;
    for (int32_t row = 1; row <= rows; ++row) {
        table.AppendRow(columns);
        // The new row's index comes from the table, not from the sheet's row: with 3 rows already
        // present, sheet row 1 lands at index 3.
        const int32_t r = table.GetRowCount() - 1;
        for (int32_t column = 1; column <= columns; ++column) {
            ListTableCell cell;
            cell.text = doc.GetWorksheetCellFormula(sheet, row, column);
            // The literal marker is one byte and is cut off here, since the writer puts it back
            // through Literal. A formula keeps its marker in the text and only sets the flag; text
            // with neither marker stays unchanged and counts as no formula.
            if (cell.text.bytes().starts_with(WorksheetContent::kLiteral))
                cell.text = TXString(cell.text.bytes().substr(1));
            else
                cell.formula = cell.text.bytes().starts_with(WorksheetContent::kFormula);
            p.kind = WorksheetCellProperty::kBorders;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.topBorder = p.borders[0];
            cell.leftBorder = p.borders[1];
            cell.bottomBorder = p.borders[2];
            cell.rightBorder = p.borders[3];
            p.kind = WorksheetCellProperty::kTextFormat;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.fontIndex = p.values[0];
            cell.textSize = p.values[1];
            cell.textStyle = p.values[2];
            p.kind = WorksheetCellProperty::kNumberFormat;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.numberStyle = p.values[0];
            cell.numberAccuracy = p.values[1];
            cell.leader = p.leader;
            cell.trailer = p.trailer;
            p.kind = WorksheetCellProperty::kAlignment;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.alignment = p.values[0];
            p.kind = WorksheetCellProperty::kVerticalAlignment;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.verticalAlignment = p.values[0];
            p.kind = WorksheetCellProperty::kFill;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.fillStyle = p.values[0];
            cell.backgroundColor = p.values[1];
            cell.foregroundColor = p.values[2];
            cell.fillPattern = p.values[3];
            p.kind = WorksheetCellProperty::kTextAngle;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.textAngle = p.values[0];
            p.kind = WorksheetCellProperty::kTextColor;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            cell.textColor = p.values[0];
            p.kind = WorksheetCellProperty::kWrapText;
            doc.GetWorksheetCellProperty(sheet, row, column, p);
            // Stored as a number by the host: the writer sends 1 or 0, and any value other than 0
            // reads as wrapped.
            cell.wrapText = p.values[0] != 0;
            const WorksheetCellRange merged = doc.GetWorksheetMergedRange(sheet, row, column);
            // The corners are filled column first, while the ranges handed to the host begin with
            // the row. They stay one-based, as the writer expects.
            cell.mergeTopLeft = {merged.firstColumn, merged.firstRow};
            cell.mergeBottomRight = {merged.lastColumn, merged.lastRow};
            table.SetCell(r, column - 1, cell);
        }
    }
    // Widths belong to the whole table, not to the appended rows, so those of a table that already
    // had rows are replaced for these columns.
    for (int32_t c = 0; c < columns; ++c)
        table.SetColumnWidth(c, doc.GetWorksheetColumnWidth(sheet, c + 1));
    return true;
}
