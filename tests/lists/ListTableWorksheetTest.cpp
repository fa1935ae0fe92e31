/*
 * Follows a ListTable into a worksheet of the host's drawing and back again. Fill makes a table
 * with many kinds of setting, which is written with WriteListTableToWorksheet, read with
 * ReadWorksheetIntoListTable and compared cell by cell, also after saving and after importing. The
 * name given in SetSettings chooses the worksheet, so it must be set before reading as well as
 * before writing. The table counts rows and columns from zero, the host's worksheet calls from
 * one: cell (1, 1) of the table is (2, 2) of the sheet. The remaining tests cover sheets that
 * cannot be made and rows of unequal length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SingletonsFixture.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class ListTableWorksheetTest : public SingletonsFixture {
protected:
    IHostDocument& doc() { return Host().Document(); }
    // Finds an object of any kind by its name, not just worksheets. Writing a table can replace
    // the sheet, so look the handle up again afterwards.
    MCObjectHandle Sheet(const char* name) { return doc().GetNamedObject(name); }

    // A 3 x 7 table with every kind of cell setting.
    static void Fill(ListTable& t, const char* name)
    {
        t.SetSettings(name, true, false, false, 20, 30, 640, 480, true, false, true, 1.5, 2.5, 3.5, 4.5, "Head",
                      "Foot");
        for (int i = 0; i < 3; ++i)
            t.AppendRow(7);
        const int32_t widths[] = {200, 80, 100, 100, 140, 80, 80};
        for (int32_t c = 0; c < 7; ++c)
            t.SetColumnWidth(c, widths[c]);
        t.SetCellText(0, 0, "Cutting list");
        // Each cell of a merged block carries the full range, not only the first one. The range is
        // given in sheet coordinates counted from one, column before row: {1, 1} to {3, 1} is the
        // first three cells of the top row.
        for (int32_t c = 0; c < 3; ++c)
            t.SetCellMergeRange(0, c, {1, 1}, {3, 1});
        t.SetCellTextFormat(0, 0, 1, 10, 1);
        t.SetCellTextFormat(0, 1, 3, 24, 2);  // not the first cell: no effect on the row height
        t.SetCellText(1, 0, "12.5");
        for (int32_t c = 0; c < 3; ++c)
            t.SetCellMergeRange(2, c, {1, 3}, {3, 3});
        t.SetCellNumberFormat(1, 0, 2, 6, "", " m2");
        t.SetCellFormula(1, 1, "=A2*2");
        // This also sets the facing sides of the four cells around (1, 1), so the comparison of
        // cells covers shared borders too.
        t.SetCellBorders(true, true, true, true, 1, 1);
        t.SetCellFill(1, 2, 1, 5, 6, 3);
        t.SetCellAlignment(1, 3, 2);
        t.SetCellVerticalAlignment(1, 3, 1);
        t.SetCellTextAngle(1, 4, 90);
        t.SetCellTextColor(1, 5, 42);
        t.SetCellWrapText(1, 6, true);
        t.SetCellNumberFormat(2, 6, 2, 2, "EUR ", "");
    }

    // Row r of a is compared with row r + rowOffset of b; rows that b has beyond those are not
    // looked at. If the column counts differ, the ASSERT leaves this helper before a cell is
    // compared, and the calling test continues.
    static void ExpectSameCells(const ListTable& a, const ListTable& b, int32_t rowOffset = 0)
    {
        ASSERT_EQ(a.GetColumnCount(), b.GetColumnCount());
        for (int32_t r = 0; r < a.GetRowCount(); ++r)
            for (int32_t c = 0; c < a.GetColumnCount(); ++c)
                EXPECT_TRUE(a.Cell(r, c).SameAs(b.Cell(r + rowOffset, c))) << "cell " << r << "," << c;
        for (int32_t c = 0; c < a.GetColumnCount(); ++c)
            EXPECT_EQ(a.GetColumnWidth(c), b.GetColumnWidth(c)) << "width " << c;
    }

    // The name and the window's position and size are not compared: a table read back keeps those
    // its own SetSettings gave it in these tests, or they are checked on the sheet itself.
    static void ExpectSameSettings(const ListTable& a, const ListTable& b)
    {
        EXPECT_EQ(a.GetSheetOption82(), b.GetSheetOption82());
        EXPECT_EQ(a.GetSheetOption83(), b.GetSheetOption83());
        EXPECT_EQ(a.GetSheetOption84(), b.GetSheetOption84());
        EXPECT_EQ(a.GetSheetOption85(), b.GetSheetOption85());
        EXPECT_EQ(a.GetSheetValue88(), b.GetSheetValue88());
        EXPECT_EQ(a.GetSheetValue89(), b.GetSheetValue89());
        EXPECT_EQ(a.GetSheetValue90(), b.GetSheetValue90());
        EXPECT_EQ(a.GetSheetValue91(), b.GetSheetValue91());
        EXPECT_EQ(a.GetHeaderText().bytes(), b.GetHeaderText().bytes());
        EXPECT_EQ(a.GetFooterText().bytes(), b.GetFooterText().bytes());
    }
};

TEST_F(ListTableWorksheetTest, TheWrittenWorksheetCarriesEverySetting)
{
    ListTable t;
    Fill(t, "Boards");
    ASSERT_TRUE(WriteListTableToWorksheet(t));
    const MCObjectHandle h = Sheet("Boards");
    ASSERT_NE(h, nullptr);
    int32_t rows = 0, columns = 0;
    doc().GetWorksheetSize(h, rows, columns);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 7);
    // Every column gets its width, the last one too.
    const int16_t widths[] = {200, 80, 100, 100, 140, 80, 80};
    for (int32_t c = 1; c <= 7; ++c)
        EXPECT_EQ(doc().GetWorksheetColumnWidth(h, c), widths[c - 1]) << c;
    EXPECT_EQ(doc().GetWorksheetRowHeight(h, 1), 10) << "the height is the first cell's text size";
    // The first cell of this row gets no text format in Fill, so 6 is the text size of a cell left
    // at its defaults.
    EXPECT_EQ(doc().GetWorksheetRowHeight(h, 2), 6);
    // Here the row comes before the column, the reverse of the pairs in Fill: row 1, column 1 to
    // row 1, column 3. Asking for the middle cell gives the whole range.
    const WorksheetCellRange title{1, 1, 1, 3};
    EXPECT_EQ(doc().GetWorksheetMergedRange(h, 1, 2), title);
    EXPECT_EQ(doc().GetWorksheetMergedRange(h, 3, 3), (WorksheetCellRange{3, 1, 3, 3}));
    EXPECT_FALSE(doc().GetWorksheetMergedRange(h, 2, 2).IsSet()) << "cells without a range merge nothing";
    WorksheetWindow window;
    doc().GetWorksheetWindow(h, window);
    // The table holds left, top, width and height, the host the two corners: 20 + 640 = 660 and 30
    // + 480 = 510.
    EXPECT_EQ(window, (WorksheetWindow{20, 30, 660, 510}));
    EXPECT_TRUE(doc().GetObjectVariable(h, WorksheetVariable::kOption82).boolValue);
    EXPECT_FALSE(doc().GetObjectVariable(h, WorksheetVariable::kOption83).boolValue);
    EXPECT_EQ(doc().GetObjectVariable(h, WorksheetVariable::kValue90).realValue, 3.5);
    EXPECT_EQ(doc().GetObjectVariable(h, WorksheetVariable::kFooterText).text.bytes(), "Foot");
    // The reset calculated the formula.
    EXPECT_EQ(doc().GetWorksheetCellValue(h, 2, 2).number, 25);
    const std::string dump = DumpDrawing(host().drawing());
    EXPECT_NE(dump.find("hidden"), std::string::npos) << "show off is a recorded request";
}

TEST_F(ListTableWorksheetTest, ATableReadsBackEqualAfterWritingSavingAndImporting)
{
    ListTable t;
    Fill(t, "Boards");
    ASSERT_TRUE(WriteListTableToWorksheet(t));

    ListTable back;
    // The page values start at 0 and the header and footer empty, so they can equal those of Fill
    // only if they were read from the sheet.
    back.SetSettings("Boards", true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(ReadWorksheetIntoListTable(back));
    ExpectSameCells(t, back);
    ExpectSameSettings(t, back);

    // Saved and reopened.
    const std::string file = (userDir() / "Lists.lwd").string();
    std::string error;
    ASSERT_TRUE(SaveDrawing(host().drawing(), file, error)) << error;
    const std::string dump = DumpDrawing(host().drawing());
    // The dump is taken before this and the drawing is emptied before loading, so whatever is
    // compared afterwards must come from the file.
    host().drawing().Clear();
    ASSERT_TRUE(LoadDrawing(host().drawing(), file, error)) << error;
    EXPECT_EQ(DumpDrawing(host().drawing()), dump);
    ListTable reopened;
    reopened.SetSettings("Boards", true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(ReadWorksheetIntoListTable(reopened));
    ExpectSameCells(t, reopened);
    ExpectSameSettings(t, reopened);

    // Imported from the file as from a library.
    host().drawing().Clear();
    std::unique_ptr<hostdoc::DrawingData> library;
    ASSERT_TRUE(hostdoc::ReadDrawingData(file, library, error)) << error;
    // Slot 0 stands for nothing found, hence the scan from 1. Dead objects are passed over, and
    // the file was saved with just one worksheet.
    uint32_t slot = 0;
    for (uint32_t s = 1; s < library->objects.size(); ++s)
        if (library->objects[s].alive && library->objects[s].type == ObjectType::kWorksheet)
            slot = s;
    ASSERT_NE(host().drawing().ImportResource(*library, slot), 0u);
    ListTable imported;
    imported.SetSettings("Boards", true, true, true, 0, 0, 0, 0, false, false, false, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(ReadWorksheetIntoListTable(imported));
    ExpectSameCells(t, imported);
    ExpectSameSettings(t, imported);
}

TEST_F(ListTableWorksheetTest, ReadingAppendsToTheRowsTheTableHolds)
{
    const MCObjectHandle h = doc().CreateWorksheet("Small", 2, 3);
    ASSERT_NE(h, nullptr);
    doc().SetWorksheetCell(h, 2, 3, "last");
    ObjectVariable on;
    on.kind = ObjectVariable::kBool;
    on.boolValue = true;
    doc().SetObjectVariable(h, WorksheetVariable::kOption82, on);

    ListTable t;
    t.SetSettings("Small", true, true, true, 0, 0, 0, 0, false, true, true, 0, 0, 0, 0, "", "");
    for (int i = 0; i < 5; ++i)
        t.AppendRow(3);
    ASSERT_TRUE(ReadWorksheetIntoListTable(t));
    // Five rows were there and two came from the sheet. Its cell (2, 3) is the second row read, so
    // it lands at row index 5 + 1 = 6, column 2.
    EXPECT_EQ(t.GetRowCount(), 7);
    EXPECT_EQ(t.GetCellText(6, 2).bytes(), "last");
    EXPECT_TRUE(t.GetSheetOption82());
    EXPECT_FALSE(t.GetSheetOption83()) << "a variable never set reads as false";

    ListTable missing;
    missing.SetSettings("Nothing", true, true, true, 0, 0, 0, 0, false, true, true, 0, 0, 0, 0, "", "");
    // An unknown name is answered with false before any row is added.
    EXPECT_FALSE(ReadWorksheetIntoListTable(missing));
    EXPECT_EQ(missing.GetRowCount(), 0);
}

TEST_F(ListTableWorksheetTest, AWorksheetTheHostDoesNotMakeEndsTheWriter)
{
    // The symbol definition occupies the name. The table asks for replacement, but that covers
    // worksheets only, so the writer gives up and leaves the symbol as it is.
    ASSERT_NE(host().drawing().CreateSymbolDefinition("Edges", nullptr), nullptr);
    ListTable t;
    t.SetSettings("Edges", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    t.AppendRow(2);
    EXPECT_FALSE(WriteListTableToWorksheet(t));
    EXPECT_EQ(doc().GetObjectType(Sheet("Edges")), ObjectType::kSymbolDefinition) << "the symbol keeps its name";

    // A worksheet of the name is replaced only when the table asks for it.
    ListTable first;
    first.SetSettings("Sheet", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    first.AppendRow(1);
    first.SetCellText(0, 0, "first");
    ASSERT_TRUE(WriteListTableToWorksheet(first));
    first.SetCellText(0, 0, "second");
    ASSERT_TRUE(WriteListTableToWorksheet(first));
    EXPECT_EQ(doc().GetWorksheetCellFormula(Sheet("Sheet"), 1, 1).bytes(), "second");
    // The first flag after the name is the permission to replace. With it off, the existing sheet
    // of that name makes the writer fail.
    first.SetSettings("Sheet", false, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    EXPECT_FALSE(WriteListTableToWorksheet(first));

    // Past the host's limits.
    ListTable wide;
    wide.SetSettings("Wide", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    // One column more than the host accepts, so no worksheet comes about.
    wide.AppendRow(WorksheetLimits::kMaxColumns + 1);
    EXPECT_FALSE(WriteListTableToWorksheet(wide));

    // No rows: a sheet of no cells, still set up and reset.
    ListTable empty;
    empty.SetSettings("Empty", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(WriteListTableToWorksheet(empty));
    // Starting from -1 tells a reported size of zero from variables that were never filled in.
    int32_t rows = -1, columns = -1;
    doc().GetWorksheetSize(Sheet("Empty"), rows, columns);
    EXPECT_EQ(rows + columns, 0);
}

TEST_F(ListTableWorksheetTest, CellsPastAShorterRowAreWrittenAsDefaultCells)
{
    ListTable t;
    t.SetSettings("Ragged", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    t.AppendRow(3);
    // The sheet is as wide as the longest row, three columns, so two of its cells in row 2 have no
    // counterpart in the table.
    t.AppendRow(1);
    t.SetCellText(1, 0, "only");
    t.SetCellTextColor(1, 0, 9);
    ASSERT_TRUE(WriteListTableToWorksheet(t));
    const MCObjectHandle h = Sheet("Ragged");
    EXPECT_EQ(doc().GetWorksheetCellFormula(h, 2, 2).bytes(), "");
    WorksheetCellProperty color;
    // The kind has to be set before the call, as it says which property is wanted.
    color.kind = WorksheetCellProperty::kTextColor;
    doc().GetWorksheetCellProperty(h, 2, 3, color);
    // The default colour 1, and not the 9 of the one cell this row does have.
    EXPECT_EQ(color.values[0], 1);
}

}  // namespace
