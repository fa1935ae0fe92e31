/*
 * Writes cell contents as text and checks what is calculated from them, then the translation to
 * xlsx, merges, row insertion and removal, and worksheets as objects of a drawing. Most tests use
 * a Worksheet by itself; the translation works on parsed formulas without a sheet, and the last
 * test goes through HostDrawing. Rows and columns count from 1. Content that begins with = is a
 * formula, and one that does not parse is shown as its own text instead of an error.
 */
#include <gtest/gtest.h>

#include "host/document/HostDrawing.h"
#include "host/document/Worksheet.h"
#include "host/document/WorksheetFormula.h"

namespace {

using hostdoc::Worksheet;

// Turns a value into one string to compare. Errors such as #REF! fall to the default branch and
// come out as their text, so an error and a cell holding the same words look alike here; an empty
// cell gets its own marker to set it apart from empty text.
std::string Shown(Worksheet& sheet, int32_t row, int32_t column)
{
    const WorksheetValue v = sheet.Value(row, column);
    switch (v.kind) {
    case WorksheetValue::kNumber: return TXString::FromDouble(v.number).bytes();
    case WorksheetValue::kEmpty: return "<empty>";
    default: return v.text.bytes();
    }
}

TEST(WorksheetTest, FormulasCalculateWithErrorValues)
{
    // The size decides some of the cases: column E and row 11 lie outside and give #REF!, while D9
    // lies inside but is empty and counts as 0.
    Worksheet sheet(10, 4);
    sheet.SetContent(1, 1, "2");
    sheet.SetContent(2, 1, "3.5");
    sheet.SetContent(3, 1, "text");
    // A1 is 2, A2 is 3.5 and A3 is text, which counts as 0 in arithmetic and adds nothing to a
    // sum. So SUM(A3..A1; 1, A1) is 5.5 + 1 + 2 = 8.5: a range may run backwards, and both ; and ,
    // separate arguments.
    const struct {
        const char* formula;
        const char* shown;
    } cases[] = {
        {"=A1+A2*2", "9"},
        {"=(A1+A2)*2", "11"},
        {"=-A1/4", "-0.5"},
        {"=SUM(A1..A3)", "5.5"},
        {"=SUM(A3..A1; 1, A1)", "8.5"},
        {"=round(A2)", "4"},
        {"=ROUND(2.375, 2)", "2.38"},
        // Half a cent that binary arithmetic holds a hair under the half rounds up, as the figure reads.
        {"=ROUND(1.005, 2)", "1.01"},
        {"=ROUND(-1.005, 2)", "-1.01"},
        {"=ROUND((1.005)*100)/100", "1.01"},
        {"=ROUND((1310.02+0.07)/2*100)/100", "655.05"},
        {"=ROUND(1.0049, 2)", "1"},
        {"='it''s'", "it's"},
        {"=A3", "text"},
        {"=A3+1", "1"},
        {"=D9", "0"},
        {"=A1/0", "#DIV/0!"},
        {"=E1", "#REF!"},
        {"=A11", "#REF!"},
        {"=SUM(A1..A11)", "#REF!"},
        {"=ZZZZ1", "#REF!"},
        {"=B1", "#REF!"},  // B1 and B2 refer to each other
        {"=SUM(A1..", "=SUM(A1.."},
        {"=FOO(1)", "=FOO(1)"},
        {"=1+", "=1+"},
    };
    // The circle has to stand before the loop, because one of the cases reads B1. It must end in
    // an error, not in endless calculation.
    sheet.SetContent(1, 2, "=B2");
    sheet.SetContent(2, 2, "=B1+1");
    int32_t row = 1;
    for (const auto& c : cases) {
        // Every formula is put in C1 in turn, a cell that none of them refers to, and cleared
        // afterwards.
        sheet.SetContent(row, 3, c.formula);
        EXPECT_EQ(Shown(sheet, row, 3), c.shown) << c.formula;
        sheet.SetContent(row, 3, "");
    }
    EXPECT_EQ(Shown(sheet, 1, 2), "#REF!");
    EXPECT_EQ(Shown(sheet, 9, 1), "<empty>");
}

TEST(WorksheetTest, ALongChainOfForwardReferencesCalculates)
{
    // Each cell is the one below plus 1, so A1 is 1 + 4999 = 5000. Its value hangs on all the rows
    // beneath, a depth at which one nested call per reference could exhaust the stack.
    Worksheet sheet(5000, 1);
    for (int32_t r = 1; r < 5000; ++r)
        sheet.SetContent(r, 1, "=A" + std::to_string(r + 1) + "+1");
    sheet.SetContent(5000, 1, "=1");
    EXPECT_EQ(Shown(sheet, 1, 1), "5000");
}

TEST(WorksheetTest, FormulasTranslateToTheXlsxForm)
{
    const struct {
        const char* body;
        // Null marks a body that must not parse.
        const char* xlsx;
    } cases[] = {
        {"SUM(C5..C7)", "SUM(C5:C7)"},
        {"ROUND((F12*H12)*100)/100", "ROUND((F12*H12)*100, 0)/100"},
        {"'say \"hi\"'&", nullptr},
        {"'a'+1", "\"a\"+1"},
        {"c7..a5", "A5:C7"},
    };
    // The bodies carry no leading =. A one-argument ROUND gains an explicit 0, since xlsx requires
    // the digits, and a backwards range is written from its top left corner.
    for (const auto& c : cases) {
        wsformula::Formula f;
        const bool parsed = wsformula::Parse(c.body, f);
        EXPECT_EQ(parsed, c.xlsx != nullptr) << c.body;
        if (parsed) {
            EXPECT_EQ(wsformula::ToXlsx(f), c.xlsx);
        }
    }
    // The parentheses balance, so depth alone can be the reason for the refusal.
    std::string deep(300, '(');
    deep += "1" + std::string(300, ')');
    wsformula::Formula f;
    EXPECT_FALSE(wsformula::Parse(deep, f)) << "nesting past the limit does not parse";
}

TEST(WorksheetTest, MergesRowsAndCopiesStayConsistent)
{
    Worksheet sheet(4, 4);
    EXPECT_FALSE(sheet.Merge({1, 1, 1, 5})) << "outside the sheet";
    EXPECT_FALSE(sheet.Merge({2, 2, 2, 2})) << "one cell";
    ASSERT_TRUE(sheet.Merge({1, 1, 2, 2}));
    // Ranges are given as row, column, row, column. The two share only cell (2, 2), yet the first
    // merge goes entirely, as the query at (1, 1) shows.
    ASSERT_TRUE(sheet.Merge({2, 2, 3, 3}));  // overlaps: the first merge is undone
    EXPECT_FALSE(sheet.MergedRange(1, 1).IsSet());
    EXPECT_EQ(sheet.MergedRange(3, 2), (WorksheetCellRange{2, 2, 3, 3}));
    ASSERT_TRUE(sheet.InsertRows(1, 2));
    EXPECT_EQ(sheet.Rows(), 6);
    // Two rows inserted before row 1 push the merge from rows 2 to 3 down to rows 4 to 5; its
    // columns stay.
    EXPECT_EQ(sheet.MergedRange(5, 3), (WorksheetCellRange{4, 2, 5, 3}));
    EXPECT_FALSE(sheet.InsertRows(1, WorksheetLimits::kMaxRows));
    // The copy has its own cells: writing to it makes the two differ.
    Worksheet copy = sheet;
    EXPECT_TRUE(copy == sheet);
    copy.SetContent(1, 1, "x");
    EXPECT_FALSE(copy == sheet);
}

TEST(WorksheetTest, InsertedAndRemovedRowsMoveTheFormulasReferences)
{
    // Two entry rows between marker rows, a row total and a total over the marker rows' range.
    Worksheet sheet(6, 4);
    // Column C becomes 3*2 = 6 and 4*2 = 8, the 14 expected below. Rows 2 and 5 stay blank and
    // only mark the ends of the summed range.
    for (int32_t r : {3, 4}) {
        sheet.SetContent(r, 1, std::to_string(r));
        sheet.SetContent(r, 2, "2");
        sheet.SetContent(r, 3, "=A" + std::to_string(r) + "*B" + std::to_string(r));
    }
    sheet.SetContent(6, 3, "=SUM(C2..C5)");
    sheet.SetContent(6, 4, "=C3");
    ASSERT_TRUE(sheet.Merge({5, 1, 6, 2}));
    EXPECT_EQ(Shown(sheet, 6, 3), "14");

    // Inserts before row 4, so the second entry row moves to 6 and the totals to 8. The new C4
    // adds 10 to the sum: 6 + 10 + 8 = 24.
    ASSERT_TRUE(sheet.InsertRows(4, 2));
    sheet.SetContent(4, 1, "10");
    sheet.SetContent(4, 3, "=A4");
    EXPECT_EQ(sheet.Cell(6, 3).content, "=A6*B6") << "the moved row's total follows it";
    EXPECT_EQ(sheet.Cell(8, 3).content, "=SUM(C2..C7)") << "the range spanning the new rows grows";
    EXPECT_EQ(Shown(sheet, 8, 3), "24");

    EXPECT_FALSE(sheet.RemoveRows(8, 2)) << "past the last row";
    // Takes the upper marker row and the first entry row. The range loses its own starting cell
    // and still survives, leaving 10 + 8 = 18, whereas the single reference to C3 has nothing left
    // to point at.
    ASSERT_TRUE(sheet.RemoveRows(2, 2));
    EXPECT_EQ(sheet.Rows(), 6);
    EXPECT_EQ(sheet.Cell(6, 3).content, "=SUM(C2..C5)") << "the range loses the removed rows";
    EXPECT_EQ(sheet.Cell(6, 4).content, "=#REF!") << "a reference into them is lost";
    EXPECT_EQ(Shown(sheet, 6, 3), "18");
    EXPECT_EQ(Shown(sheet, 6, 4), "#REF!");
    wsformula::Formula lost;
    // A lost reference is stored in the formula's text, so the parser has to accept #REF! as an
    // operand.
    ASSERT_TRUE(wsformula::Parse("#REF!+1", lost));
    EXPECT_EQ(wsformula::ToXlsx(lost), "#REF!+1");
    EXPECT_EQ(sheet.MergedRange(6, 2), (WorksheetCellRange{5, 1, 6, 2})) << "the merge below moved up";
    // One row of two columns remains, which is still more than one cell, so the merge holds.
    ASSERT_TRUE(sheet.RemoveRows(5, 1));
    EXPECT_EQ(sheet.MergedRange(5, 2), (WorksheetCellRange{5, 1, 5, 2})) << "the merge lost a row";
    ASSERT_TRUE(sheet.RemoveRows(5, 1));
    EXPECT_FALSE(sheet.MergedRange(5, 1).IsSet()) << "a merge whose rows are gone is undone";
}

TEST(WorksheetTest, WorksheetVariablesKeepTheirKinds)
{
    hostdoc::HostDrawing d;
    const MCObjectHandle h = d.CreateWorksheet("S", 1, 1);
    ASSERT_NE(h, nullptr);
    ObjectVariable text;
    text.kind = ObjectVariable::kText;
    text.text = TXString(std::string(300, 'x'));
    EXPECT_TRUE(d.SetObjectVariable(h, WorksheetVariable::kHeaderText, text));
    // Text that is too long is cut to 255 characters, and the call still reports success.
    EXPECT_EQ(d.GetObjectVariable(h, WorksheetVariable::kHeaderText).text.GetLength(), 255u);
    EXPECT_FALSE(d.SetObjectVariable(h, WorksheetVariable::kOption84, text)) << "84 holds a Boolean";
    EXPECT_EQ(d.GetObjectVariable(h, WorksheetVariable::kValue89).kind, ObjectVariable::kReal);
    EXPECT_EQ(d.CreateWorksheet("T", WorksheetLimits::kMaxRows + 1, 1), nullptr);
    EXPECT_EQ(d.CreateWorksheet("S", 1, 1), nullptr) << "the name is taken";
    ASSERT_NE(d.CreateWorksheet("U", 0, 0), nullptr);
    const std::vector<MCObjectHandle> sheets = d.GetWorksheets();
    // The two refused creations left no worksheet behind, so only S and U are listed.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(d.GetObjectName(sheets[1]).bytes(), "U");
}

}  // namespace
