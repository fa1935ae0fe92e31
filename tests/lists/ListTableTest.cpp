/*
 * Sets out how ListTable stores rows of differing length and what happens to texts, widths,
 * borders and formulas when rows are added, copied or removed. All of it runs in memory, without a
 * host or a worksheet. Rows and columns are counted from zero in the calls, but formulas name rows
 * from one, so cell (1, 2) is C2 in a formula. Requests outside the table are ignored and reads
 * there give a default cell, so callers get no error from a wrong index.
 */
#include <gtest/gtest.h>

#include "lists/cutting/ListTable.h"

namespace {

// Joins the first cells of the rows. The bar stands before every row but the first, so empty rows
// stay visible: "A" followed by an empty row gives "A|".
std::string Texts(const ListTable& t)
{
    std::string all;
    for (int32_t r = 0; r < t.GetRowCount(); ++r)
        all += (r ? "|" : "") + t.GetCellText(r, 0).bytes();
    return all;
}

TEST(ListTableTest, ANewTableIsEmptyAndColumnsExistOnlyWithRows)
{
    ListTable t;
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.GetColumnCount(), 0);
    EXPECT_EQ(t.GetColumnWidth(0), 100);
    EXPECT_EQ(t.FindRow("x"), -1);
    EXPECT_TRUE(t.GetCell(0, 0).SameAs(ListTableCell()));

    t.AppendRow(7);
    t.AppendRow(7);
    EXPECT_EQ(t.GetColumnCount(), 7);
    EXPECT_EQ(t.GetColumnWidth(6), 100);
    EXPECT_EQ(t.GetColumnWidth(7), 100);
    // The columns are 0 to 6, so this width is dropped and column 7 goes on reading as the default
    // 100.
    t.SetColumnWidth(7, 50);
    EXPECT_EQ(t.GetColumnWidth(7), 100);
    t.SetColumnWidth(3, 50);
    EXPECT_EQ(t.GetColumnWidth(3), 50);

    // The column count follows the longest row as rows come and go.
    t.InsertRow(1, 12);
    EXPECT_EQ(t.GetColumnCount(), 12);
    t.RemoveRows(1, 1);
    EXPECT_EQ(t.GetColumnCount(), 7);
    // The width set earlier outlives both the growth to 12 columns and the return to 7.
    EXPECT_EQ(t.GetColumnWidth(3), 50);
    t.InsertRow(5, 3);  // outside: nothing
    EXPECT_EQ(t.GetRowCount(), 2);
}

TEST(ListTableTest, IndicesOutsideTheTableNeitherWriteNorReadAnotherCell)
{
    ListTable t;
    t.AppendRow(3);
    t.AppendRow(2);
    // A row before the first and one past the last, a column past the end of row 0, a column that
    // row 0 has but the shorter row 1 lacks, and a column before the first.
    for (auto [r, c] : {std::pair{-1, 0}, {2, 0}, {0, 3}, {1, 2}, {0, -1}}) {
        t.SetCellText(r, c, "wrong");
        t.SetCellTextColor(r, c, 7);
        t.SetCellBorders(true, true, true, true, r, c);
        EXPECT_TRUE(t.GetCell(r, c).SameAs(ListTableCell())) << r << "," << c;
    }
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            EXPECT_EQ(t.GetCellText(r, c).bytes(), "") << r << "," << c;
            EXPECT_EQ(t.GetCellTextColor(r, c), 1);
            // A cell outside sets no border on its neighbours either.
            EXPECT_FALSE(t.GetCellRightBorder(r, c) || t.GetCellLeftBorder(r, c) || t.GetCellTopBorder(r, c) ||
                         t.GetCellBottomBorder(r, c));
        }
}

TEST(ListTableTest, FindRowAndContainsTextIgnoreCase)
{
    ListTable t;
    for (const char* text : {"Head", "[ListStart]", "row", "[liststart]", "[ListEnd]"}) {
        t.AppendRow(2);
        t.SetCellText(t.GetRowCount() - 1, 0, text);
    }
    t.SetCellText(2, 1, "Oak 19 mm");
    // Rows 1 and 3 both match; the last one is returned.
    EXPECT_EQ(t.FindRow("[ListStart]"), 3);
    EXPECT_EQ(t.FindRow("[LISTEND]"), 4);
    EXPECT_EQ(t.FindRow("Oak 19 mm"), -1) << "only the first cell counts";
    // Unlike FindRow this also looks beyond the first column, and a part of the cell's text is
    // enough.
    EXPECT_TRUE(t.ContainsText("OAK"));
    EXPECT_FALSE(t.ContainsText("Beech"));
}

TEST(ListTableTest, BordersReachTheFacingSidesOfNeighbours)
{
    ListTable t;
    for (int i = 0; i < 3; ++i)
        t.AppendRow(3);
    // A top border in the top row has no neighbour to share it with, so the other eight cells must
    // stay without borders; the sum below counts their sides as 0 or 1.
    t.SetCellBorders(true, false, false, false, 0, 2);
    EXPECT_TRUE(t.GetCellTopBorder(0, 2));
    int others = 0;
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c)
            if (!(r == 0 && c == 2))
                others += t.GetCellTopBorder(r, c) + t.GetCellBottomBorder(r, c) + t.GetCellLeftBorder(r, c) + t.GetCellRightBorder(r, c);
    EXPECT_EQ(others, 0);

    // Bottom and right of the middle cell are also the top of the cell below and the left of the
    // cell beside it, and both are set along with it.
    t.SetCellBorders(false, true, false, true, 1, 1);
    EXPECT_TRUE(t.GetCellBottomBorder(1, 1));
    EXPECT_TRUE(t.GetCellRightBorder(1, 1));
    EXPECT_TRUE(t.GetCellTopBorder(2, 1));
    EXPECT_TRUE(t.GetCellLeftBorder(1, 2));
    EXPECT_FALSE(t.GetCellBottomBorder(0, 1)) << "a side that is off leaves the neighbour";
}

TEST(ListTableTest, RowsAreRemovedCopiedAndInserted)
{
    ListTable t;
    for (const char* text : {"A", "", "", ""}) {
        t.AppendRow(1);
        t.SetCellText(t.GetRowCount() - 1, 0, text);
    }
    // Five rows from row 2 reach past the end. The whole request is refused and not shortened to
    // the two rows that exist.
    t.RemoveRows(2, 5);
    EXPECT_EQ(t.GetRowCount(), 4);
    t.RemoveEmptyRows();
    EXPECT_EQ(t.GetRowCount(), 2) << "rows 1 and 2 go, row 0 and the last stay";
    EXPECT_EQ(Texts(t), "A|");

    ListTable source;
    for (const char* text : {"r0", "r1", "r2", "r3"}) {
        source.AppendRow(3);
        source.SetCellText(source.GetRowCount() - 1, 0, text);
    }
    source.SetColumnWidth(2, 140);
    source.SetCellTextColor(2, 1, 9);

    ListTable none;
    // Only row 3 of the two requested rows exists, so nothing at all is copied.
    source.CopyRowsTo(3, 2, none);
    EXPECT_EQ(none.GetRowCount(), 0);

    ListTable copy;
    // The arguments are the first row and the number of rows. Widths and cell settings travel
    // along, and the colour set at (2, 1) arrives at (1, 1).
    source.CopyRowsTo(1, 2, copy);
    EXPECT_EQ(Texts(copy), "r1|r2");
    EXPECT_EQ(copy.GetColumnWidth(2), 140);
    EXPECT_EQ(copy.GetCellTextColor(1, 1), 9);

    ListTable target;
    target.AppendRow(3);
    target.SetCellText(0, 0, "top");
    target.AppendRow(3);
    target.SetCellText(1, 0, "bottom");
    target.InsertRowsOf(1, copy);
    EXPECT_EQ(Texts(target), "top|r1|r2|bottom");
    target.AppendRowsOf(copy);
    EXPECT_EQ(Texts(target), "top|r1|r2|bottom|r1|r2");
    // Appending a table to itself has to take the six rows present at the start and not run after
    // the growing end.
    target.AppendRowsOf(target);
    EXPECT_EQ(target.GetRowCount(), 12);
}

TEST(ListTableTest, FormulasMoveWithTheRowsAsInASpreadsheet)
{
    // A template: marker row, one entry row with a row total, marker row, a total over the markers' range.
    ListTable t;
    // The comma operator appends the row before the count is read, so the index is that of the new
    // row.
    for (const char* text : {"[ListStart]", "", "[ListEnd]", "Total"})
        t.SetCellText((t.AppendRow(3), t.GetRowCount() - 1), 0, text);
    t.SetCellFormula(1, 2, "=A2*B2");
    t.SetCellFormula(3, 2, "=SUM(C1..C3)");
    // A text that only looks like a formula is no formula: it never moves.
    t.SetCellText(3, 1, "=A1");

    ListTable block;
    t.CopyRowsTo(1, 1, block);
    EXPECT_EQ(block.GetCellText(0, 2).bytes(), "=A1*B1") << "a copied row's references follow it";
    ListTable rows;
    for (int i = 0; i < 3; ++i)
        rows.AppendRowsOf(block);
    // Each appended copy is shifted by its new position: A1*B1 placed at row index 2 becomes
    // A3*B3.
    EXPECT_EQ(rows.GetCellText(2, 2).bytes(), "=A3*B3");

    // The entry row lay inside the range, so C1..C3 shrinks to C1..C2, and the total moves up to
    // row index 2.
    t.RemoveRows(1, 1);
    EXPECT_EQ(t.GetCellText(2, 2).bytes(), "=SUM(C1..C2)");
    // Three rows go in between the markers. The start of the range stays at C1, its end moves from
    // C2 to C5, and the total is now at row index 5.
    t.InsertRowsOf(1, rows);
    EXPECT_EQ(t.GetCellText(1, 2).bytes(), "=A2*B2");
    EXPECT_EQ(t.GetCellText(3, 2).bytes(), "=A4*B4");
    EXPECT_EQ(t.GetCellText(5, 2).bytes(), "=SUM(C1..C5)") << "the range between the markers grew";
    // The end marker goes first, since removing row 0 would shift its index. The range shrinks
    // from C1..C5 to C1..C4 and then to C1..C3.
    t.RemoveRows(4, 1);
    t.RemoveRows(0, 1);
    EXPECT_EQ(t.GetCellText(2, 2).bytes(), "=A3*B3");
    EXPECT_EQ(t.GetCellText(3, 2).bytes(), "=SUM(C1..C3)") << "exactly the three entry rows";
    EXPECT_EQ(t.GetCellText(3, 1).bytes(), "=A1");

    // Appending moves nothing; inner empty rows removed take their references with them.
    t.AppendRow(3);
    EXPECT_EQ(t.GetCellText(3, 2).bytes(), "=SUM(C1..C3)");
    ListTable gaps;
    for (const char* text : {"a", "", "b", "", "", "=A1+A3+A2", "end"})
        gaps.SetCellText((gaps.AppendRow(1), gaps.GetRowCount() - 1), 0, text);
    // The loop stored this only as text, which would not move with the rows; this call makes it a
    // formula.
    gaps.SetCellFormula(5, 0, "=A1+A3+A2");
    // Rows 1, 3 and 4 go. The old A3 is then A2, while the old A2 was itself removed and leaves
    // #REF!.
    gaps.RemoveEmptyRows();
    EXPECT_EQ(Texts(gaps), "a|b|=A1+A2+#REF!|end");
}

TEST(ListTableTest, RowsPastThe16BitRangeStayAddressable)
{
    ListTable t;
    for (int32_t i = 0; i < 40000; ++i)
        t.AppendRow(2);
    t.SetCellText(39999, 1, "last");
    // 32767 is the largest 16-bit signed value, so this is the first row index that would wrap if
    // it were narrowed.
    t.SetCellText(32768, 0, "past");
    EXPECT_EQ(t.GetRowCount(), 40000);
    EXPECT_EQ(t.GetCellText(39999, 1).bytes(), "last");
    EXPECT_EQ(t.GetCellText(32768, 0).bytes(), "past");
    EXPECT_EQ(t.GetCellText(0, 0).bytes(), "");
    EXPECT_EQ(t.FindRow("past"), 32768);
}

}  // namespace
