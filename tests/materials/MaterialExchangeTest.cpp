// The material exchange dialog on the sample material sets: its rows and ticks, the preference file it
// reads and writes, the labelled texts of its columns, and the record the exchange applies.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemLayout.h"
#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "materials/LabelledValueList.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTauschenDialog.h"
#include "model/partlists/ConstructionGroups.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

constexpr int kPopup = MaterialTauschenDialog::kPresetPopup;
constexpr int kList = MaterialTauschenDialog::kList;
// Rows of the part-kind table.
constexpr int kDoorRow = 0, kBackRow = 55, kWorktopRow = 69;

// Each test gets its own folder of material sets and a fresh singleton registry, then drives the
// dialog through a queued callback.
class MaterialExchangeTest : public DialogsFixture {
protected:
    // The two copied sets fix the popup's order for the tests: entry 0 is Oak and entry 1 is
    // White. A further set copied here could shift these indexes and the expected count of 2
    // entries.
    void SetUp() override
    {
        DialogsFixture::SetUp();
        ResetSingletonRegistry();
        const fs::path sets = SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" / "Materials";
        fs::create_directories(SetsDir());
        for (const char* name : {"Oak.txt", "White.txt"})
            fs::copy_file(sets / name, SetsDir() / name, fs::copy_options::overwrite_existing);
    }
    void TearDown() override
    {
        // The singletons go first, while the base fixture is still set up; this reverses the order
        // of SetUp.
        DestroyAllSingletons();
        DialogsFixture::TearDown();
    }
    fs::path SetsDir() const { return userDir() / "lw" / "LW Resources" / "Favorites" / "Materials"; }
    static std::string Cell(Session& s, int row, int column)
    {
        // The checked at() makes a wrong row or column throw and fail the test instead of reading
        // past the end.
        return s.control(kList)->rows.at(size_t(row)).cells.at(size_t(column)).text.bytes();
    }
    // The tick has no flag of its own here: it is read from the text of column 0, and any text
    // other than "Check" counts as not ticked.
    static bool Ticked(Session& s, int row) { return Cell(s, row, 0) == "Check"; }
    // Runs the dialog with the callback's actions; answers whether it ended with OK.
    bool Run(MaterialTauschenDialog& dialog, const std::function<void(Session&)>& act)
    {
        // The callback must be queued before Run opens the dialog, because it acts on the window
        // while Run is still going.
        driver().expect("MaterialTauschenDialog", act);
        return dialog.Run();
    }
};

TEST_F(MaterialExchangeTest, WithoutPreferencesEveryRowIsTickedOnTheFirstSet)
{
    MaterialTauschenDialog dialog;
    ASSERT_EQ(GetBoardConstructionGroupCount(), dialog.GetPartKindCount());
    EXPECT_TRUE(Run(dialog, [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 662,635,732,657 "Change"
2 button 738,635,808,657 "Cancel"
12 static 8,8,88,24 "Favorite:"
13 combo 90,8,290,28 entries 2 "Oak"
14 listview 8,29,808,627 rows 70
)");
        EXPECT_EQ("Change Construction...", s.title().bytes());
        EXPECT_EQ("Oak", s.text(kPopup).bytes());
        const Window* list = s.control(kList);
        ASSERT_EQ(6u, list->columns.size());
        EXPECT_EQ(20, list->columns[0].width);
        // A check column of images, then five columns of plain text.
        EXPECT_EQ((std::vector<int>{3, 1}), (std::vector<int>{list->columns[0].controlKind, list->columns[0].displayKind}));
        for (int c = 1; c < 6; ++c) {
            EXPECT_EQ(100, list->columns[size_t(c)].width) << c;
            EXPECT_EQ((std::vector<int>{1, 2}),
                      (std::vector<int>{list->columns[size_t(c)].controlKind, list->columns[size_t(c)].displayKind}))
                << c;
        }
        EXPECT_EQ("Constructiongroup", list->columns[1].header.bytes());
        EXPECT_EQ(size_t(GetBoardConstructionGroupCount()), list->rows.size());
        for (size_t r = 0; r < list->rows.size(); ++r)
            EXPECT_TRUE(Ticked(s, int(r))) << r;
        // The set's board, coverings, edges and textures of a part kind; the back on its own board.
        EXPECT_EQ("Door", Cell(s, kDoorRow, 1));
        EXPECT_EQ("EI-19", Cell(s, kDoorRow, 2));
        // Both coverings hold the same value, so their labels are joined in front of one FU-EI.
        EXPECT_EQ("CO1, CO2: FU-EI", Cell(s, kDoorRow, 3));
        EXPECT_EQ("ED1, ED2, ED3, ED4: EB-EI", Cell(s, kDoorRow, 4)) << "a door edged all round";
        // Two values stand in this cell, "O, I: Oak" and "E: Oak Edge", and the expected text has
        // them directly after one another.
        EXPECT_EQ("O, I: OakE: Oak Edge", Cell(s, kDoorRow, 5));
        EXPECT_EQ("Back", Cell(s, kBackRow, 1));
        EXPECT_EQ("MDF-8", Cell(s, kBackRow, 2)) << "the set's 8 mm back board";
        // A part kind the set has no entry of: an empty row.
        for (int c = 2; c < 6; ++c)
            EXPECT_EQ("", Cell(s, kWorktopRow, c)) << c;
        // Clicking the cell in the check column toggles the tick, so the row that started ticked
        // is now clear.
        s.cell(kList, kBackRow, 0);
        EXPECT_FALSE(Ticked(s, kBackRow));
        s.ok();
    }));
    // The dialog object still answers for the chosen set and the ticks after its window has
    // closed.
    EXPECT_EQ("Oak", dialog.GetPresetName().bytes());
    EXPECT_FALSE(dialog.IsRowChecked(kBackRow));
    EXPECT_TRUE(dialog.IsRowChecked(kDoorRow));
    EXPECT_EQ("Back", dialog.GetRowName(kBackRow).bytes());

    // The next run reads what OK stored: the set and the ticks.
    MaterialTauschenDialog again;
    Run(again, [](Session& s) {
        EXPECT_FALSE(Ticked(s, kBackRow));
        EXPECT_TRUE(Ticked(s, kDoorRow));
        s.cancel();
    });
    // The file is read after the second run, which was cancelled, so this also shows that Cancel
    // leaves the values stored by the earlier OK in place.
    const std::string stored = PreferenceFile("SwapMaterial.txt");
    EXPECT_NE(std::string::npos, stored.find("MaterialVorgabe:Oak\r\n")) << stored;
    // The number in the key is the row index: the back is row 55, and its cleared tick is stored
    // as 0.
    EXPECT_NE(std::string::npos, stored.find("Baugruppe55:0\r\n")) << stored;
    EXPECT_NE(std::string::npos, stored.find("NumColumns:6\r\n")) << stored;
}

TEST_F(MaterialExchangeTest, AnotherSetRefillsTheRowsAndKeepsTheTicks)
{
    MaterialTauschenDialog dialog;
    Run(dialog, [](Session& s) {
        // The tick is cleared before the set changes, so the refill has a value that differs from
        // the default and could be lost.
        s.cell(kList, kDoorRow, 0);
        s.select(kPopup, 1);
        EXPECT_EQ("SP-W19", Cell(s, kDoorRow, 2));
        EXPECT_EQ("", Cell(s, kDoorRow, 3)) << "the set puts no covering on its board";
        EXPECT_FALSE(Ticked(s, kDoorRow));
        EXPECT_TRUE(Ticked(s, kBackRow));
        s.ok();
    });
    EXPECT_EQ("White", dialog.GetPresetName().bytes());
}

TEST_F(MaterialExchangeTest, CancelStoresTheSetAndTicksReadAtTheStart)
{
    // The file names only rows 0 and 1 and columns 0 and 1. A missing column width falls back to
    // 100, while a missing tick means not ticked.
    WritePreferenceFile("SwapMaterial.txt",
                        "DialogWidth:700\r\nDialogHeight:520\r\nMaterialVorgabe:White\r\nBaugruppe0:1\r\nBaugruppe1:1\r\n"
                        "NumColumns:6\r\nColumnWidth0:20\r\nColumnWidth1:150\r\n");
    MaterialTauschenDialog dialog;
    EXPECT_FALSE(Run(dialog, [](Session& s) {
        EXPECT_EQ("White", s.text(kPopup).bytes());
        EXPECT_EQ(150, s.control(kList)->columns[1].width);
        EXPECT_EQ(100, s.control(kList)->columns[2].width);
        // Stored ticks replace the defaults: rows the file does not name are not ticked.
        EXPECT_TRUE(Ticked(s, 0));
        EXPECT_TRUE(Ticked(s, 1));
        EXPECT_FALSE(Ticked(s, 2));
        // Both changes must be dropped by Cancel: row 0 is stored as 1 again and the set as White,
        // although the popup stood on Oak.
        s.cell(kList, 0, 0);
        s.select(kPopup, 0);
        s.cancel();
    }));
    // Cancel still writes the file. Row 2, which the file did not name, is now written out as 0,
    // the state it was read with.
    const std::string stored = PreferenceFile("SwapMaterial.txt");
    // The stored width 700 grew to what the items need.
    for (const char* line : {"DialogWidth:822\r\n", "MaterialVorgabe:White\r\n", "Baugruppe0:1\r\n", "Baugruppe2:0\r\n",
                             "ColumnWidth1:150\r\n"})
        EXPECT_NE(std::string::npos, stored.find(line)) << line << stored;
}

TEST_F(MaterialExchangeTest, AStoredSetThatIsGoneSelectsTheFirstAndKeepsTheStoredTicks)
{
    // One stored tick is enough to switch off the default of ticking every row, so row 0 is clear
    // even though the stored set cannot be found.
    WritePreferenceFile("SwapMaterial.txt", "MaterialVorgabe:Walnut\r\nBaugruppe3:1\r\n");
    MaterialTauschenDialog dialog;
    Run(dialog, [](Session& s) {
        EXPECT_EQ("Oak", s.text(kPopup).bytes());
        EXPECT_FALSE(Ticked(s, 0));
        EXPECT_TRUE(Ticked(s, 3));
        s.cancel();
    });
}

TEST_F(MaterialExchangeTest, NoMaterialsFolderGivesAnEmptyPopupAndTheFileLayersAlert)
{
    // SetUp has already filled the folder, so it is removed before the dialog is built.
    fs::remove_all(SetsDir());
    MaterialTauschenDialog dialog;
    Run(dialog, [](Session& s) {
        EXPECT_TRUE(s.control(kPopup)->entries.empty());
        // The part-kind rows are there without any set; only their material cells are empty.
        EXPECT_EQ("", Cell(s, kDoorRow, 2));
        s.cancel();
    });
    // This has to be an ASSERT, since the next line reads the first record.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("Error accessing")) ;
}

// Values are compared without regard to case and the first spelling is shown: EB-W2 and eb-w2 give
// "ED1, ED2: EB-W2". Groups come in the order their value first appeared, so A, B, A gives "ED1,
// ED3: A" and then "ED2: B". Empty or blank values drop out together with their labels.
TEST(LabelledValueListTest, EqualValuesShareTheirLabels)
{
    const struct {
        std::vector<std::pair<const char*, const char*>> values;
        const char* text;
    } cases[] = {
        {{{"EB-W2", "ED1"}, {"eb-w2", "ED2"}, {"", "ED3"}, {"", "ED4"}}, "ED1, ED2: EB-W2"},
        {{{"A", "ED1"}, {"B", "ED2"}, {"A", "ED3"}, {" ", "ED4"}}, "ED1, ED3: AED2: B"},
        {{{"", "CO1"}, {" ", "CO2"}}, ""},
    };
    for (const auto& c : cases) {
        LabelledValueList list;
        for (const auto& [value, label] : c.values)
            list.Add(value, label);
        EXPECT_EQ(c.text, list.GetText().bytes());
    }
}

TEST(MaterialExchangeSelectionTest, EveryKindStartsSelectedAndTheNameIsCutTo63)
{
    MaterialExchangeSelection record;
    for (int16_t kind = 0; kind < MaterialExchangeSelection::kKindCount; ++kind)
        EXPECT_TRUE(record.IsSelected(kind)) << kind;
    record.SetSelected(8, false);
    record.SetSelected(74, false);
    // A negative kind has to be tolerated by the setter; the checks below then look at the kinds
    // set before it.
    record.SetSelected(-1, false);
    EXPECT_FALSE(record.IsSelected(8));
    EXPECT_FALSE(record.IsSelected(74));
    // Kind 73 lies next to the cleared 74 and must keep its own value.
    EXPECT_TRUE(record.IsSelected(73));
    record.SetName(TXString(std::string(70, 'x')));
    // Reading the name as a C string stops at the first zero, so a length of 63 shows that the
    // terminator sits at index 63.
    EXPECT_EQ(std::string(63, 'x'), std::string(record.name));
    // Index 64 would hold an x if the 70 characters had been copied past the cut.
    EXPECT_EQ(0, record.name[64]);
}

}  // namespace
