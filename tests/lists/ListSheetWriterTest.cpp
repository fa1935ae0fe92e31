/*
 * Checks the texts, borders and number formats that ListSheetWriter puts into a ListTable, and how
 * it reports a sheet that could not be made. Apart from that last case the tests stay in memory: a
 * writer built from the job's data fills a table, and the cells are read back by index, counted
 * from zero. Placeholders need two steps in order, IndexPlaceholders to record where they stand
 * and FillPlaceholders to replace them there. The fixture fixes the date pattern and the clock, so
 * the date cells have one known text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>

#include "SingletonsFixture.h"
#include "core/files/LWLogger.h"
#include "core/settings/WorkshopPreferences.h"
#include "host/HeadlessHost.h"
#include "lists/cutting/ListSheetWriter.h"
#include "lists/cutting/ListTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class ListSheetWriterTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        // With the clock below this gives 05.03.2024. At noon UTC the calendar day is the same
        // from twelve hours behind to just under twelve hours ahead, so the time zone of the
        // machine hardly matters.
        env().locale.shortDatePattern = "dd.MM.yyyy";
        // 5 March 2024, noon UTC.
        env().clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1709640000)); };
    }
};

TEST_F(ListSheetWriterTest, TheTitleNamesTheUnitGroupUnlessItIsAll)
{
    ListSheetWriter w;
    // An empty group and the name for all parts both mean no restriction and add nothing to the
    // title; another name follows in brackets. Only the first element spells out std::pair, the
    // others take their type from it.
    for (auto [group, title] : {std::pair{"", "Cutting list - Kitchen"}, {"all unit parts", "Cutting list - Kitchen"},
                                {"Carcass", "Cutting list - Kitchen (Carcass)"}}) {
        w.SetTitle("Cutting list", "Kitchen", group);
        EXPECT_EQ(w.GetTitle().bytes(), title) << group;
    }
}

TEST_F(ListSheetWriterTest, TitleRowAndJobHeaderAreBorderedBlocks)
{
    WorkshopPreferences prefs;
    prefs.SetHeaderFontSize(14);
    prefs.SetColumnHeaderFontSize(8);
    prefs.SetCurrencyPrefix("EUR ");
    ListSheetWriter w("P-17", "Miller", "Kitchen", "1, 2");
    ListTable t;
    w.AddTitleRow("Costing", 11, t, prefs);
    w.AddJobHeader(t, prefs, 11, 7);
    // One title row, three rows of job data and one row for the column headers, which is row 4
    // with text size 8.
    ASSERT_EQ(t.GetRowCount(), 5);
    EXPECT_EQ(t.GetCellText(0, 0).bytes(), "Costing");
    for (int32_t c = 0; c < 11; ++c) {
        EXPECT_TRUE(t.GetCellTopBorder(0, c) && t.GetCellBottomBorder(0, c)) << c;
        EXPECT_EQ(t.GetCellTextSize(0, c), 14);
        EXPECT_EQ(t.GetCellTextStyle(0, c), 1);
        EXPECT_TRUE(t.GetCellTopBorder(1, c));
        EXPECT_TRUE(t.GetCellBottomBorder(3, c));
        EXPECT_EQ(t.GetCellTextSize(4, c), 8);
    }
    EXPECT_TRUE(t.GetCellLeftBorder(0, 0));
    EXPECT_TRUE(t.GetCellRightBorder(0, 10));
    EXPECT_EQ(t.GetCellText(1, 0).bytes(), "Project-No.:");
    EXPECT_EQ(t.GetCellText(1, 1).bytes(), "P-17");
    EXPECT_EQ(t.GetCellText(2, 0).bytes(), "Customer:");
    EXPECT_EQ(t.GetCellText(3, 1).bytes(), "Kitchen");
    EXPECT_EQ(t.GetCellText(2, 7).bytes(), "Item:");
    EXPECT_EQ(t.GetCellText(2, 8).bytes(), "1, 2");
    EXPECT_EQ(t.GetCellText(2, 10).bytes(), "='05.03.2024'");
    // The columns with a left border are gathered into one text, so a failure shows the whole set.
    // Column 0 is the edge of the block, 7 is the column passed to AddJobHeader, where the label
    // "Item:" stands, and 9 lies two further on.
    for (int32_t r = 1; r <= 3; ++r) {
        std::string lefts;
        for (int32_t c = 0; c < 11; ++c)
            if (t.GetCellLeftBorder(r, c))
                lefts += std::to_string(c) + " ";
        EXPECT_EQ(lefts, "0 7 9 ") << r;
        EXPECT_TRUE(t.GetCellRightBorder(r, 10));
    }
    // The constructor was given no currency text, so the writer took it from the preferences while
    // adding the rows.
    EXPECT_EQ(w.GetCurrencyLeader().bytes(), "EUR ");
}

TEST_F(ListSheetWriterTest, PlaceholdersAreFoundAndReplacedIgnoringCase)
{
    ListTable t;
    t.AppendRow(2);
    t.AppendRow(2);
    // One placeholder stands here twice in different case, beside another whose name is its
    // beginning. The closing bracket keeps [Project] from matching inside [ProjectID].
    t.SetCellText(0, 0, "No. [projectid] for [Project] / [ProjectID]");
    t.SetCellText(0, 1, "[Date]");
    t.SetCellText(1, 1, "[FinishedSizeDescription] [UnitGroupFilter]");
    ListSheetWriter w("P-17", "Miller", "Kitchen", "1");
    w.SetUnitGroupFilter("Carcass");
    w.IndexPlaceholders(t);
    // The list holds every placeholder the writer knows, also those the table does not use; these
    // simply have no positions.
    ASSERT_EQ(w.GetPlaceholders().size(), 11u);
    EXPECT_EQ(w.GetPlaceholders()[0].positions.size(), 1u);
    EXPECT_TRUE(w.GetPlaceholders()[2].positions.empty()) << "[Construction] is not in the template";
    WorkshopPreferences prefs;
    prefs.SetSizeTitle(0, "Finished size");
    w.FillPlaceholders(t, prefs);
    // [Project] yields the second constructor argument, Miller, and not the third, Kitchen.
    EXPECT_EQ(t.GetCellText(0, 0).bytes(), "No. P-17 for Miller / P-17");
    EXPECT_EQ(t.GetCellText(0, 1).bytes(), "='05.03.2024'");
    EXPECT_TRUE(t.Cell(0, 1).formula);
    EXPECT_EQ(t.GetCellText(1, 1).bytes(), "Finished size Carcass");
    {
        // The date placeholder in other case is a formula too, not its text.
        ListTable lower;
        lower.AppendRow(1);
        lower.SetCellText(0, 0, "[date]");
        // Positions belong to the writer that indexed them, so another table gets a new writer.
        // The date needs no constructor argument, as it comes from the clock.
        ListSheetWriter v;
        v.IndexPlaceholders(lower);
        v.FillPlaceholders(lower, prefs);
        EXPECT_EQ(lower.GetCellText(0, 0).bytes(), "='05.03.2024'");
        EXPECT_TRUE(lower.Cell(0, 0).formula);
    }
    // A cell changed after indexing is written back as it is.
    t.SetCellText(0, 1, "changed");
    // The recorded position of the date still points to this cell, but its text no longer contains
    // the placeholder, so there is nothing to replace.
    w.ReplacePlaceholder(t, "[date]", "x");
    EXPECT_EQ(t.GetCellText(0, 1).bytes(), "changed");
}

TEST_F(ListSheetWriterTest, FormatCodesSetTheNumberFormat)
{
    WorkshopPreferences prefs;
    prefs.SetCurrencyPrefix("");
    prefs.SetCurrencySuffix("ignore");
    ListSheetWriter w;
    ListTable t;
    // Called for two effects: the writer takes over the currency texts, where the suffix "ignore"
    // stands for none, and rows 0 to 3 are made, so the row appended next is row 4.
    w.AddJobHeader(t, prefs, 4, 1);
    t.AppendRow(4);
    const int32_t r = 4;
    w.SetCellNumber(t, r, 0, 1.25, 9);
    EXPECT_EQ(t.GetCellText(r, 0).bytes(), "1.250000");
    EXPECT_EQ(t.GetCellNumberStyle(r, 0), 2);
    EXPECT_EQ(t.GetCellNumberAccuracy(r, 0), 6);
    EXPECT_EQ(t.GetCellTrailer(r, 0).bytes(), " m2");
    // The known codes run from 0 to 16; 17 and -1 lie just outside at either end.
    w.SetNumberFormat(t, r, 0, 17);
    w.SetNumberFormat(t, r, 0, -1);
    EXPECT_EQ(t.GetCellTrailer(r, 0).bytes(), " m2") << "an unknown code leaves the format";
    // Format code 3, the currency, followed by text style 2.
    w.SetCell(t, r, 1, "12", 3, 2);
    EXPECT_EQ(t.GetCellTrailer(r, 1).bytes(), "") << "IGNORE gives no currency text";
    EXPECT_EQ(t.GetCellNumberAccuracy(r, 1), 2);
    EXPECT_EQ(t.GetCellTextStyle(r, 1), 2);
    w.SetCellInteger(t, r, 2, -3, 7);
    EXPECT_EQ(t.GetCellText(r, 2).bytes(), "-3");
    EXPECT_EQ(t.GetCellTrailer(r, 2).bytes(), " mm");

    // Every code's decimals and unit as the sheet shows them (3, the currency, takes the preferences').
    const struct {
        int16_t accuracy;
        const char* trailer;
    } codes[] = {{2, ""},  {0, ""},     {2, " %"},        {2, ""}, {0, ""}, {2, " min"},
                 {2, " h"}, {0, " mm"}, {4, " m"},         {6, " m2"}, {4, " ft."}, {6, " sq. ft."},
                 {1, ""},  {3, ""},     {4, ""},          {6, ""}, {9, ""}};
    // The index is the format code, so the order of the array is part of the expectation. The same
    // cell is used throughout without a reset, so a code without a unit must clear the one before
    // it: code 12 has to remove the " sq. ft." of code 11.
    for (int16_t code = 0; code < int16_t(std::size(codes)); ++code) {
        w.SetNumberFormat(t, r, 3, code);
        EXPECT_EQ(codes[code].accuracy, t.GetCellNumberAccuracy(r, 3)) << code;
        EXPECT_EQ(codes[code].trailer, t.GetCellTrailer(r, 3).bytes()) << code;
        EXPECT_EQ(2, t.GetCellNumberStyle(r, 3)) << code;
    }
}

TEST_F(ListSheetWriterTest, ValueTexts)
{
    // Values that count as zero give no text. The limit lies between the two numbers tested:
    // 0.00000005 is blank, while 0.0000002 is still printed, although its six decimals are all
    // zero.
    EXPECT_EQ(FormatNumberText(0.00000005, false).bytes(), "");
    EXPECT_EQ(FormatNumberText(0.0000002, false).bytes(), "0.000000");
    EXPECT_EQ(FormatNumberTextIfNamed("", 5, false).bytes(), "");
    EXPECT_EQ(FormatNumberTextIfNamed("ABS", 5, false).bytes(), "5.000000");
    // The formatters differ at zero and cannot be swapped: amounts and counts leave it blank,
    // integers print 0. An amount that merely rounds to zero, such as 0.001, still shows 0.00.
    EXPECT_EQ(FormatAmountText(0.001).bytes(), "0.00");
    EXPECT_EQ(FormatAmountText(0).bytes(), "");
    EXPECT_EQ(FormatCountText(-4).bytes(), "-4");
    EXPECT_EQ(FormatCountText(0).bytes(), "");
    EXPECT_EQ(FormatIntegerText(0).bytes(), "0");
    EXPECT_EQ(FormatFlagOrDash(false).bytes(), "-");
    EXPECT_EQ(FormatFlagText(true).bytes(), "X");
}

TEST_F(ListSheetWriterTest, ASheetTheHostDoesNotMakeIsReportedByName)
{
    ExpectDefaultAnswers();
    const MCObjectHandle rect = Host().Document().CreateRectangle(WorldRect(0, 0, 10, 10));
    // The rectangle now owns the name, so the host cannot give it to a worksheet. The table's
    // request to replace a sheet does not extend to other kinds of object.
    ASSERT_EQ(Host().Document().SetObjectName(rect, "Boards"), 0);
    ListTable t;
    t.SetSettings("Boards", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    t.AppendRow(1);
    ListSheetWriter w;
    EXPECT_FALSE(w.WriteWorksheet(t));
    // The failure is reported twice, as exactly one log entry containing the sheet's name and as
    // an alert with the name as its advice.
    ASSERT_EQ(LWLogger::Instance().CountEntries(), 1);
    EXPECT_EQ(LWLogger::Instance().GetEntry(0).GetText().bytes(), "The worksheet could not be created: Boards");
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_EQ(alerts().Records().back().advice.bytes(), "Boards");
}

}  // namespace
