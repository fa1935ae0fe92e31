// The catalogue editors of boards, coverings and finishes: listing, editing, adding, duplicating and
// deleting rows, the board group-and-thickness rule, and what the edit commands write after OK or Cancel.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "SampleCatalogueFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "materials/AVMaterialInfoListe.h"
#include "materials/MaterialEditDialogs.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/Platten.h"
#include "database/tables/MaterialChanges.h"

using namespace ui;

namespace {

constexpr int kList = 11, kAdd = 12, kDuplicate = 13, kDelete = 14, kId = 17, kDescription = 19, kTexture = 21,
              kPrice = 29, kCurrency = 30, kUnit = 39, kValue = 101, kImage = 103, kGroup = 105;

// The sample catalogue (boards, coverings, finishes) in a fresh database, with the editors' dialogs
// answered by the test.
class MaterialEditorsTest : public SampleCatalogueFixture {
protected:

    std::string Value(const std::string& sql)
    {
        TXString value;
        SQLiteDB::Instance()->QueryValue(TXString(sql), value);
        return value.bytes();
    }
    // Each logged change as "id/idOld/type/action".
    std::string Changes()
    {
        TXStringArray rows;
        SQLiteDB::Instance()->QueryStrings(
            "SELECT id || '/' || idOld || '/' || type || '/' || action FROM materials_changes ORDER BY rowid", rows);
        std::string all;
        for (const TXString& row : rows)
            all += row.bytes() + "|";
        return all;
    }
    static std::string Cell(Session& s, int row, int column)
    {
        return s.control(kList)->rows.at(row).cells.at(column).text.bytes();
    }
    static std::string Column(Session& s, int column)
    {
        std::string all;
        for (const auto& row : s.control(kList)->rows)
            all += row.cells.at(column).text.bytes() + "|";
        return all;
    }
    static int RowOf(Session& s, const std::string& id)
    {
        const auto& rows = s.control(kList)->rows;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].cells.at(0).text.bytes() == id)
                return static_cast<int>(r);
        ADD_FAILURE() << "no row " << id;
        return -1;
    }
};

TEST_F(MaterialEditorsTest, BoardsListTheTableAndOKWritesTheChangedPriceWithOneChangeRow)
{
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,681,836,703 "OK"
2 button 842,681,912,703 "Cancel"
10 group 8,8,450,673 "Boards"
  11 listview 8,18,408,634 rows 21
  12 button 8,635,78,657 "Add"
  13 button 80,635,168,657 "Duplicate" disabled
  14 button 170,635,240,657 "Delete" disabled
15 group 452,8,912,159 "Item"
  16 static 8,18,152,34 "Item:" disabled
  17 edit 154,18,434,38 disabled
  18 static 8,39,152,55 "Description:" disabled
  19 edit 154,39,434,59 disabled
  100 static 8,60,152,76 "Thickness:" disabled
  101 edit 154,60,434,80 "0" disabled
  103 picture 436,60,452,76 hidden
  104 static 8,81,152,97 "Group:" disabled
  105 edit 154,81,434,101 disabled
  20 static 8,102,152,118 "Texture:" disabled
  21 edit 154,102,434,122 disabled
  22 combo 154,123,234,143 entries 1 disabled
23 group 452,160,904,269 "Supplier"
  24 static 8,18,152,34 "Supplier:" disabled
  25 edit 154,18,434,38 disabled
  26 static 8,39,152,55 "Order-No.:" disabled
  27 edit 154,39,434,59 disabled
  28 static 8,60,152,76 "Price:" disabled
  29 edit 154,60,410,80 "0" disabled
  30 static 412,60,444,76 " EUR" disabled
  31 static 8,81,152,97 "Markup:" disabled
  32 edit 154,81,410,101 "0" disabled
  33 static 412,81,444,97 "%" disabled
34 group 452,270,904,337 "Properties"
  35 static 8,18,152,34 "Waste:" disabled
  36 edit 154,18,410,38 "0" disabled
  37 static 412,18,444,34 "%" disabled
  38 static 8,39,152,55 "Unit:" disabled
  39 combo 154,39,234,59 entries 13 "m" disabled
)");
        EXPECT_EQ("Edit Boards...", s.title().bytes());
        // Sorted by id, descending; thickness and group columns.
        EXPECT_EQ("WT-40|SW-W22|SW-W20|SW-W10|SP-W8|SP-W25|SP-W19|SP-W16|SP-W10|ON-19|MDF-8|MDF-4|MDF-19|GL-4|EI-8|EI-25|EI-22|EI-20|EI-19|EI-16|EI-10|",
                  Column(s, 0));
        EXPECT_EQ("WT|SW-W|SW-W|SW-W|SP-W|SP-W|SP-W|SP-W|SP-W|ON|MDF|MDF|MDF|GL|EI|EI|EI|EI|EI|EI|EI|", Column(s, 4));
        EXPECT_NE(std::string::npos, Cell(s, 9, 2).find("19"));
        EXPECT_EQ("O'Brady Fittings", Cell(s, 9, 3));
        EXPECT_EQ("Group", s.control(kList)->columns.at(4).header.bytes());
        // No preference file: the default width, as high as its items need, and three columns of 90.
        EXPECT_EQ(926, s.dialog().rect.Width());
        EXPECT_EQ(735, s.dialog().rect.Height());
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(90, s.control(kList)->columns.at(c).width);
        // Nothing selected: the fields are disabled.
        EXPECT_FALSE(s.enabled(kId));
        EXPECT_FALSE(s.enabled(kDelete));
        EXPECT_TRUE(s.enabled(kAdd));

        s.select(kList, RowOf(s, "MDF-19"));
        EXPECT_EQ("MDF-19", s.text(kId).bytes());
        EXPECT_EQ("MDF", s.text(kGroup).bytes());
        EXPECT_EQ("m2", s.text(kUnit).bytes());
        EXPECT_FALSE(s.visible(kImage));
        s.set(kPrice, "9.5");
        // The row is stored with the list's drawing held off for a moment; the list draws again after.
        EXPECT_TRUE(s.control(kList)->updatesEnabled);
        s.ok();
    });
    EXPECT_TRUE(EditBoardsCatalogue());
    EXPECT_EQ("9.5", Value("SELECT cost FROM boards WHERE id = 'MDF-19'"));
    EXPECT_EQ("19", Value("SELECT thickness FROM boards WHERE id = 'MDF-19'"));
    EXPECT_EQ("MDF-19/MDF-19/0/1|", Changes());
    EXPECT_NE(std::string::npos, PreferenceFile("EditBoardsDialogPreferences.txt").find("NumColumns:5"));
}

// The editor opens at the size and place it was left at and keeps them for the next time.
TEST_F(MaterialEditorsTest, TheEditorKeepsItsSizeAndPlace)
{
    std::filesystem::create_directories(DialogsDir());
    WriteFileBytes(DialogsDir() / "EditBoardsDialogPreferences.txt",
                   "DialogWidth:1000\r\nDialogHeight:800\r\nDialogXPosition:120\r\nDialogYPosition:90\r\n");
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        const auto r = s.window()->rect;
        EXPECT_EQ(1000, r.right - r.left);
        EXPECT_EQ(800, r.bottom - r.top);
        s.ok();
    });
    EXPECT_TRUE(EditBoardsCatalogue());
    EXPECT_EQ(PreferenceFile("EditBoardsDialogPreferences.txt").rfind(
                  "DialogWidth:1000\r\nDialogHeight:800\r\nDialogXPosition:120\r\nDialogYPosition:90\r\n", 0),
              0u);
}

TEST_F(MaterialEditorsTest, CancelWritesNothing)
{
    driver().expect("BelaegeBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,681,836,703 "OK"
2 button 842,681,912,703 "Cancel"
10 group 8,8,458,673 "Coverings"
  11 listview 8,18,408,634 rows 3
  12 button 8,635,78,657 "Add"
  13 button 80,635,168,657 "Duplicate" disabled
  14 button 170,635,240,657 "Delete" disabled
15 group 460,8,902,138 "Item"
  16 static 8,18,152,34 "Item:" disabled
  17 edit 154,18,434,38 disabled
  18 static 8,39,152,55 "Description:" disabled
  19 edit 154,39,434,59 disabled
  100 static 8,60,152,76 "Thickness:" disabled
  101 edit 154,60,434,80 "0" disabled
  20 static 8,81,152,97 "Texture:" disabled
  21 edit 154,81,434,101 disabled
  22 combo 154,102,234,122 entries 1 disabled
23 group 460,139,912,248 "Supplier"
  24 static 8,18,152,34 "Supplier:" disabled
  25 edit 154,18,434,38 disabled
  26 static 8,39,152,55 "Order-No.:" disabled
  27 edit 154,39,434,59 disabled
  28 static 8,60,152,76 "Price:" disabled
  29 edit 154,60,410,80 "0" disabled
  30 static 412,60,444,76 " EUR" disabled
  31 static 8,81,152,97 "Markup:" disabled
  32 edit 154,81,410,101 "0" disabled
  33 static 412,81,444,97 "%" disabled
34 group 460,249,912,316 "Properties"
  35 static 8,18,152,34 "Waste:" disabled
  36 edit 154,18,410,38 "0" disabled
  37 static 412,18,444,34 "%" disabled
  38 static 8,39,152,55 "Unit:" disabled
  39 combo 154,39,234,59 entries 13 "m" disabled
)");
        s.select(kList, RowOf(s, "HPL-W")).set(kPrice, "99").click(kAdd).click(kDelete);
        s.cancel();
    });
    EXPECT_FALSE(EditCoveringsCatalogue());
    EXPECT_EQ("12.5", Value("SELECT cost FROM coverings WHERE id = 'HPL-W'"));
    EXPECT_EQ("", Changes());
    EXPECT_FALSE(std::filesystem::exists(DialogsDir() / "EditCoveringsDialogPreferences.txt"));
}

// A preference file that cannot be written loses the layout only.
TEST_F(MaterialEditorsTest, AnUnwritablePreferenceFileStillSavesTheRows)
{
    std::filesystem::create_directories(DialogsDir() / "EditCoveringsDialogPreferences.txt");
    driver().expect("BelaegeBearbeitenDialog", [](Session& s) {
        s.select(kList, RowOf(s, "HPL-W")).set(kPrice, "13").ok();
    });
    EXPECT_TRUE(EditCoveringsCatalogue());
    EXPECT_EQ("13", Value("SELECT cost FROM coverings WHERE id = 'HPL-W'"));
}

// A row whose statement fails is reported by the database layer; the rows after it are still saved.
TEST_F(MaterialEditorsTest, AFailingRowDoesNotStopTheOthers)
{
    SQLiteDB::Instance()->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON boards WHEN old.id = 'EI-25' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        s.select(kList, RowOf(s, "EI-25")).set(kPrice, "50");
        s.select(kList, RowOf(s, "SP-W16")).set(kPrice, "10").ok();
    });
    EXPECT_TRUE(EditBoardsCatalogue());
    EXPECT_EQ("46", Value("SELECT cost FROM boards WHERE id = 'EI-25'"));
    EXPECT_EQ("10", Value("SELECT cost FROM boards WHERE id = 'SP-W16'"));
    size_t critical = 0;
    for (const AlertRecord& r : alerts().Records())
        critical += r.kind == EAlertKind::Critical;
    EXPECT_EQ(1u, critical);
}

// Within one group (case ignored) a thickness (within 1e-7) belongs to one board; the editor keeps the
// list, the buttons and OK disabled until the new board has a free, positive thickness.
TEST_F(MaterialEditorsTest, ANewBoardNeedsAThicknessNoOtherBoardOfItsGroupHas)
{
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        s.select(kList, 0).click(kAdd);
        EXPECT_EQ("New board", s.text(kId).bytes());
        EXPECT_EQ(22u, s.control(kList)->rows.size());
        for (int item : {kList, kAdd, kDuplicate, kDelete, 1})
            EXPECT_FALSE(s.enabled(item)) << item;
        EXPECT_TRUE(s.visible(kImage));
        EXPECT_TRUE(s.enabled(kValue));

        s.set(kGroup, "sp-w").set(kValue, 19.0000001);  // SP-W19 has it
        EXPECT_FALSE(s.enabled(1));
        EXPECT_FALSE(s.enabled(kList));
        EXPECT_TRUE(s.visible(kImage));
        s.set(kValue, -3.0);
        EXPECT_FALSE(s.enabled(1));
        s.set(kValue, 19.0);
        s.set(kGroup, "MDF2");  // another group may have 19 as well
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.enabled(kList));
        EXPECT_TRUE(s.enabled(kDelete));
        EXPECT_FALSE(s.visible(kImage));

        // A deleted board's thickness is free again.
        s.select(kList, RowOf(s, "SP-W25")).click(kDelete);
        s.click(kAdd).set(kGroup, "SP-W").set(kValue, 25.0);
        EXPECT_TRUE(s.enabled(1));
        s.set(kId, "SP-W25B");
        s.ok();
    });
    EXPECT_TRUE(EditBoardsCatalogue());
    EXPECT_EQ("19|MDF2", Value("SELECT thickness || '|' || groupid FROM boards WHERE id = 'New board'"));
    EXPECT_EQ("25|SP-W", Value("SELECT thickness || '|' || groupid FROM boards WHERE id = 'SP-W25B'"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM boards WHERE id = 'SP-W25'"));
    // In list order: the table's rows first, then the added ones.
    EXPECT_EQ("SP-W25/SP-W25/0/2|New board/New board/0/0|SP-W25B/SP-W25B/0/0|", Changes());
}

// An edit that breaks the rule keeps the row's old thickness; Cancel is the way out.
TEST_F(MaterialEditorsTest, AnExistingBoardKeepsItsThicknessWhileTheNewOneIsTaken)
{
    AVMaterialInfoListe records;
    Platten table;
    PlattenBearbeitenDialog editor(table, records);
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        s.select(kList, RowOf(s, "SP-W16")).set(kValue, 19.0);
        EXPECT_FALSE(s.enabled(1));
        EXPECT_FALSE(s.enabled(kList));
        EXPECT_TRUE(s.visible(kImage));
        s.cancel();
    });
    EXPECT_FALSE(editor.Run());
    ASSERT_EQ(21, records.GetCount());
    // In the table's order: SP-W8, SP-W10, then the edited SP-W16.
    EXPECT_EQ("SP-W16", records[2].id.bytes());
    EXPECT_EQ(16.0, records[2].thickness);
    EXPECT_EQ(CatalogueRowData::kUpdate, records[2].mode);
    EXPECT_FALSE(editor.IsValid());
    EXPECT_TRUE(editor.IsThicknessFreeInGroup("sp-w16", 16.0, "SP-W"));
    EXPECT_FALSE(editor.IsThicknessFreeInGroup("SP-W16", 1e-14, "SP-W"));
    EXPECT_TRUE(editor.IsThicknessFreeInGroup("X", 19.0, "MDF2"));
}

// A copy is new under its id + " Copy", thickness 0; a new row's stored id follows its id, an existing
// row's stays, so that the change row carries both. Coverings keep OK enabled after Add and Duplicate.
TEST_F(MaterialEditorsTest, DuplicateAndRenameCoverings)
{
    driver().expect("BelaegeBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("Edit Coverings...", s.title().bytes());
        s.select(kList, RowOf(s, "HPL-W")).click(kDuplicate);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("HPL-W Copy", s.text(kId).bytes());
        EXPECT_EQ("HPL white 0.8 mm", s.text(kDescription).bytes());
        EXPECT_EQ("HPL-W Copy", Cell(s, RowOf(s, "HPL-W Copy"), 0));
        s.set(kId, "HPL-W2").set(kValue, 1.0);
        s.select(kList, RowOf(s, "FU-EI")).set(kId, "FU-OAK");
        s.click(kAdd);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("m2", s.text(kUnit).bytes());
        s.ok();
    });
    EXPECT_TRUE(EditCoveringsCatalogue());
    EXPECT_EQ("HPL white 0.8 mm|1|White|NB-HPL08",
              Value("SELECT description || '|' || thickness || '|' || texture || '|' || supplier_id FROM coverings "
                    "WHERE id = 'HPL-W2'"));
    EXPECT_EQ("Oak veneer 0.6 mm", Value("SELECT description FROM coverings WHERE id = 'FU-OAK'"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM coverings WHERE id = 'FU-EI'"));
    EXPECT_EQ("FU-OAK/FU-EI/2/1|HPL-W2/HPL-W2/2/0|New covering/New covering/2/0|", Changes());
}

TEST_F(MaterialEditorsTest, FinishesEditTheirAmountPerUnit)
{
    SQLiteDB::Instance()->Exec("UPDATE finishings SET unit = 'quart' WHERE id = 'OEL-N'");
    driver().expect("BeschichtungenBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,681,836,703 "OK"
2 button 842,681,912,703 "Cancel"
10 group 8,8,458,673 "Finishings"
  11 listview 8,18,408,634 rows 3
  12 button 8,635,78,657 "Add"
  13 button 80,635,168,657 "Duplicate" disabled
  14 button 170,635,240,657 "Delete" disabled
15 group 460,8,902,117 "Item"
  16 static 8,18,152,34 "Item:" disabled
  17 edit 154,18,434,38 disabled
  18 static 8,39,152,55 "Description:" disabled
  19 edit 154,39,434,59 disabled
  20 static 8,60,152,76 "Texture:" disabled
  21 edit 154,60,434,80 disabled
  22 combo 154,81,234,101 entries 1 disabled
23 group 460,118,912,227 "Supplier"
  24 static 8,18,152,34 "Supplier:" disabled
  25 edit 154,18,434,38 disabled
  26 static 8,39,152,55 "Order-No.:" disabled
  27 edit 154,39,434,59 disabled
  28 static 8,60,152,76 "Price:" disabled
  29 edit 154,60,410,80 "0" disabled
  30 static 412,60,444,76 " EUR" disabled
  31 static 8,81,152,97 "Markup:" disabled
  32 edit 154,81,410,101 "0" disabled
  33 static 412,81,444,97 "%" disabled
34 group 460,228,912,316 "Properties"
  35 static 8,18,152,34 "Waste:" disabled
  36 edit 154,18,410,38 "0" disabled
  37 static 412,18,444,34 "%" disabled
  38 static 8,39,152,55 "Unit:" disabled
  39 combo 154,39,234,59 entries 13 "m" disabled
  100 static 8,60,152,76 "Amount / Unit:" disabled
  101 edit 154,60,410,80 "0" disabled
)");
        s.select(kList, RowOf(s, "WX-N"));
        EXPECT_EQ("", s.text(kTexture).bytes());  // "IGNORE"
        s.select(kList, RowOf(s, "OEL-N"));
        EXPECT_EQ("m", s.text(kUnit).bytes());  // not a unit name: the first unit
        s.set(kValue, "2.5");
        s.click(kAdd);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("New finishing", s.text(kId).bytes());
        EXPECT_EQ("l", s.text(kUnit).bytes());
        EXPECT_EQ(1.0, std::stod(s.text(kValue).bytes()));
        s.ok();
    });
    EXPECT_TRUE(EditFinishingsCatalogue());
    EXPECT_EQ("2.5|m", Value("SELECT amount_per_unit || '|' || unit FROM finishings WHERE id = 'OEL-N'"));
    EXPECT_EQ("l|1", Value("SELECT unit || '|' || amount_per_unit FROM finishings WHERE id = 'New finishing'"));
    EXPECT_EQ("OEL-N/OEL-N/3/1|New finishing/New finishing/3/0|", Changes());
}

// A row added and deleted in one run is not saved: saving it as a deletion would remove a stored row of
// its id. Deleting the last row selects the one above; deleting the only row leaves no selection.
TEST_F(MaterialEditorsTest, DeletingRows)
{
    SQLiteDB::Instance()->Exec("INSERT INTO boards (id, description, thickness, groupid) "
                               "VALUES ('New board', 'stored earlier', 30, 'X')");
    driver().expect("PlattenBearbeitenDialog", [](Session& s) {
        s.select(kList, 0).click(kAdd).set(kValue, 40.0).click(kDelete);
        EXPECT_EQ(22u, s.control(kList)->rows.size());
        const int last = static_cast<int>(s.control(kList)->rows.size()) - 1;
        const std::string above = Cell(s, last - 1, 0);
        s.select(kList, last).click(kDelete);
        EXPECT_EQ(std::vector<int>{last - 1}, s.selectedRows(kList));
        EXPECT_EQ(above, s.text(kId).bytes());
        EXPECT_TRUE(s.enabled(kId));
        s.ok();
    });
    EXPECT_TRUE(EditBoardsCatalogue());
    EXPECT_EQ("stored earlier", Value("SELECT description FROM boards WHERE id = 'New board'"));
    EXPECT_EQ("EI-10/EI-10/0/2|", Changes());

    SQLiteDB::Instance()->Exec("DELETE FROM finishings WHERE id <> 'LK-M'");
    driver().expect("BeschichtungenBearbeitenDialog", [](Session& s) {
        s.select(kList, 0).click(kDelete);
        EXPECT_TRUE(s.control(kList)->rows.empty());
        EXPECT_TRUE(s.selectedRows(kList).empty());
        EXPECT_FALSE(s.enabled(kId));
        EXPECT_FALSE(s.enabled(kDelete));
        s.ok();
    });
    EXPECT_TRUE(EditFinishingsCatalogue());
    EXPECT_EQ("0", Value("SELECT count(*) FROM finishings"));
}

TEST_F(MaterialEditorsTest, TheCurrencyLabelFollowsTheLocale)
{
    env().locale.currencySymbol = "EUR";
    const struct {
        int code;
        const char* label;
    } cases[] = {{0, "EUR"}, {1, "EUR"}, {2, "EUR "}, {3, " EUR"}};
    for (const auto& c : cases) {
        env().locale.currencyPositiveFormat = c.code;
        driver().expect("BeschichtungenBearbeitenDialog", [&](Session& s) {
            EXPECT_EQ(c.label, s.text(kCurrency).bytes()) << c.code;
            s.cancel();
        });
        EditFinishingsCatalogue();
    }
}

// Every editor sets its fields out in rows: a label, its field and what follows the field stand side by
// side at the host's gap, each row one gap under the tallest item of the row above, the fields of a group
// in one column; the record, supplier and properties groups stack right of the list.
TEST_F(MaterialEditorsTest, EveryEditorSetsItsFieldsOutInEvenRowsAndColumns)
{
    constexpr int kGapRight = 2, kGapBelow = 1;
    using Rows = std::vector<std::vector<int>>;  // 0: no item in that column
    const Rows list = {{11}, {12, 13, 14}};
    const Rows supplier = {{24, 25}, {26, 27}, {28, 29, 30}, {31, 32, 33}};
    const struct {
        const char* dialog;
        bool (*open)();
        Rows record, properties;
    } editors[] = {
        {"PlattenBearbeitenDialog", EditBoardsCatalogue,
         {{16, 17}, {18, 19}, {100, 101, 103}, {104, 105}, {20, 21}, {0, 22}}, {{35, 36, 37}, {38, 39}}},
        {"BelaegeBearbeitenDialog", EditCoveringsCatalogue,
         {{16, 17}, {18, 19}, {100, 101}, {20, 21}, {0, 22}}, {{35, 36, 37}, {38, 39}}},
        {"BeschichtungenBearbeitenDialog", EditFinishingsCatalogue,
         {{16, 17}, {18, 19}, {20, 21}, {0, 22}}, {{35, 36, 37}, {38, 39}, {100, 101}}},
        {"KantenBearbeitenDialog", EditEdgingsCatalogue,
         {{16, 17}, {18, 19}, {100, 101}, {102, 103}, {20, 21}, {0, 22}}, {{35, 36, 37}, {38, 39}}},
        {"GriffeBearbeitenDialog", EditHandlesCatalogue, {{16, 17}, {18, 19}}, {{35, 36, 37}, {101}}},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.dialog);
        driver().expect(e.dialog, [&](Session& s) {
            auto at = [&](int id) {
                Window* w = s.control(id);
                EXPECT_NE(nullptr, w) << id;
                return w ? w->WindowRectOnScreen() : Rect{};
            };
            // Where the first row of a group starts, from the group's corner: the same in every group.
            std::set<std::pair<int, int>> firstRowOffsets;
            // The labels and fields of the record, supplier and properties groups: one column each.
            std::map<int, int> columnLeft;
            auto checkGroup = [&](int group, const Rows& rows) {
                SCOPED_TRACE(group);
                if (group == 10 || group == 15)
                    columnLeft.clear();
                else
                    columnLeft.erase(2);
                int rowTop = 0, previousBottom = 0;
                for (size_t r = 0; r < rows.size(); ++r) {
                    int bottom = 0;
                    bool first = true;
                    for (size_t c = 0; c < rows[r].size(); ++c) {
                        const int id = rows[r][c];
                        if (!id)
                            continue;
                        const Rect item = at(id);
                        if (first) {
                            rowTop = item.top;
                            if (r == 0)
                                firstRowOffsets.insert({item.left - at(group).left, item.top - at(group).top});
                            else
                                EXPECT_EQ(previousBottom + kGapBelow, item.top) << "row of " << id;
                        }
                        EXPECT_EQ(rowTop, item.top) << id;
                        if (!first) {
                            EXPECT_EQ(at(rows[r][c - 1]).right + kGapRight, item.left) << id;
                        }
                        if (!columnLeft.count(static_cast<int>(c)))
                            columnLeft[static_cast<int>(c)] = item.left;
                        EXPECT_EQ(columnLeft[static_cast<int>(c)], item.left) << "column of " << id;
                        bottom = std::max(bottom, static_cast<int>(item.bottom));
                        first = false;
                    }
                    previousBottom = bottom;
                }
            };
            checkGroup(10, list);
            checkGroup(15, e.record);
            checkGroup(23, supplier);
            checkGroup(34, e.properties);
            EXPECT_EQ(1u, firstRowOffsets.size());
            // The markup's and the waste's percent signs stand one above the other.
            EXPECT_EQ(at(33).left, at(37).left);
            EXPECT_EQ(at(10).top, at(15).top);
            EXPECT_EQ(at(10).right + kGapRight, at(15).left);
            for (const auto& [above, below] : {std::pair{15, 23}, std::pair{23, 34}}) {
                EXPECT_EQ(at(above).left, at(below).left) << below;
                EXPECT_EQ(at(above).bottom + kGapBelow, at(below).top) << below;
            }
            s.cancel();
        });
        EXPECT_FALSE(e.open());
    }
}

// The change log exists after the first start; creating it again keeps its rows. Values are bound.
TEST_F(MaterialEditorsTest, ChangeLogTable)
{
    MaterialChanges changes;
    EXPECT_TRUE(changes.Exists());
    changes.LogChange("O'Brady 1", "A", 4, 1);
    changes.CreateAndImport();
    EXPECT_EQ("O'Brady 1/A/4/1|", Changes());
    EXPECT_EQ(19u, Value("SELECT timestamp FROM materials_changes").size());
}

}  // namespace

TEST(CatalogueRowDataTest, ConstructionCopyAndChainedSetters)
{
    CatalogueRowData row("B-1", "Board", "Supplier", "G", "Oak", "m2", "ORD", 19, 10, 5, 25, 1, 3, "P", 2);
    EXPECT_EQ("B-1", row.GetId().bytes());
    EXPECT_EQ("B-1", row.GetOldId().bytes());
    EXPECT_EQ("ORD", row.GetOrderNumber().bytes());
    EXPECT_EQ(5.0, row.GetWaste());
    EXPECT_EQ(25.0, row.GetMarkup());
    row.SetId("B-2");
    EXPECT_EQ("B-1", row.GetOldId().bytes());
    row.SetThickness(22).SetAmountPerUnit(2).SetWidth(7);
    const CatalogueRowData copy(row);
    EXPECT_EQ(7.0, copy.GetWidth());
    EXPECT_EQ(22.0, copy.GetThickness());
    EXPECT_EQ(2, copy.GetMode());
    EXPECT_EQ("P", copy.GetDrillingPattern().bytes());

    AVMaterialInfoListe list;
    EXPECT_EQ(0, list.Append(new CatalogueRowData(copy)));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(nullptr, list.GetAt(1));
    EXPECT_EQ("B-2", list[0].GetId().bytes());
}

// Each editor names its catalogue in its title and over its list; its unit popup starts at the first unit.
TEST_F(MaterialEditorsTest, EachEditorNamesItsCatalogueInTitleAndListGroup)
{
    const struct {
        const char* dialog;
        bool (*run)();
        const char* title;
        const char* group;
        const char* unit;  // the unit popup before a row is chosen; handles have none
    } cases[] = {
        {"PlattenBearbeitenDialog", EditBoardsCatalogue, "Edit Boards...", "Boards", "m"},
        {"BelaegeBearbeitenDialog", EditCoveringsCatalogue, "Edit Coverings...", "Coverings", "m"},
        {"BeschichtungenBearbeitenDialog", EditFinishingsCatalogue, "Edit Finishing...", "Finishings", "m"},
        {"KantenBearbeitenDialog", EditEdgingsCatalogue, "Edit Edgings...", "EdgeBandings", "m"},
        {"GriffeBearbeitenDialog", EditHandlesCatalogue, "Edit Handles...", "Handles", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        driver().expect(c.dialog, [&](Session& s) {
            EXPECT_EQ(c.title, s.title().bytes());
            EXPECT_EQ(c.group, s.text(10).bytes());
            EXPECT_TRUE(s.selectedRows(kList).empty());
            EXPECT_EQ(c.unit, s.text(39).bytes());
            s.cancel();
        });
        EXPECT_FALSE(c.run());
    }
}
