// The handle and edge-banding catalogue editors: the drilling-pattern list, the thickness and width
// fields, what OK writes (in one transaction) and what Cancel leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ItemLayout.h"
#include "SampleCatalogueFixture.h"
#include "database/tables/Griffe.h"
#include "database/tables/Kanten.h"
#include "database/tables/SQLiteDB.h"
#include "materials/AVMaterialInfoListe.h"
#include "materials/MaterialEditDialogs.h"

using namespace ui;

namespace {

constexpr int kList = 11, kAdd = 12, kDuplicate = 13, kId = 17, kDescription = 19, kTexture = 21,
              kPrice = 29, kUnit = 39, kThickness = 101, kWidth = 103, kPatterns = 101;

class HandleAndEdgeEditorsTest : public SampleCatalogueFixture {
protected:
    std::string Value(const std::string& sql)
    {
        TXString value;
        SQLiteDB::Instance()->QueryValue(TXString(sql), value);
        return value.bytes();
    }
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
    static int RowOf(Session& s, int list, const std::string& text)
    {
        const auto& rows = s.control(list)->rows;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].cells.at(0).text.bytes() == text)
                return static_cast<int>(r);
        ADD_FAILURE() << "no row " << text;
        return -1;
    }
    static std::string Selected(Session& s, int list)
    {
        std::string all;
        for (int row : s.selectedRows(list))
            all += s.control(list)->rows.at(row).cells.at(0).text.bytes() + "|";
        return all;
    }
    std::filesystem::path PatternFolder()
    {
        return programDir() / "lindwerk" / "lw" / "LW Resources" / "Fittings" / "DrillingPatterns";
    }
};

TEST_F(HandleAndEdgeEditorsTest, HandlesListTheirPatternsAndOKWritesPriceAndPatternWithTheChangeLog)
{
    // A pattern stored in another case selects its row; one that is no file of the folder selects none.
    SQLiteDB::Instance()->Exec("UPDATE handles SET drillingpattern = 'gone' WHERE id = 'HG-K'");
    driver().expect("GriffeBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,681,836,703 "OK"
2 button 842,681,912,703 "Cancel"
10 group 8,8,458,673 "Handles"
  11 listview 8,18,408,634 rows 3
  12 button 8,635,78,657 "Add"
  13 button 80,635,168,657 "Duplicate" disabled
  14 button 170,635,240,657 "Delete" disabled
15 group 460,8,902,75 "Item"
  16 static 8,18,152,34 "Item:" disabled
  17 edit 154,18,434,38 disabled
  18 static 8,39,152,55 "Description:" disabled
  19 edit 154,39,434,59 disabled
23 group 460,76,912,185 "Supplier"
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
34 group 460,186,912,435 "Properties"
  35 static 8,18,152,34 "Waste:" disabled
  36 edit 154,18,410,38 "0" disabled
  37 static 412,18,444,34 "%" disabled
  101 listview 8,39,264,241 rows 20 disabled
)");
        EXPECT_EQ("Edit Handles...", s.title().bytes());
        EXPECT_EQ(nullptr, s.control(kUnit));
        EXPECT_EQ(nullptr, s.control(kTexture));
        EXPECT_EQ("Drilling Pattern", s.control(kPatterns)->columns.at(0).header.bytes());
        EXPECT_LE(0, RowOf(s, kPatterns, "128"));
        EXPECT_LE(0, RowOf(s, kPatterns, "SB-Side"));
        EXPECT_FALSE(s.enabled(kPatterns));

        s.select(kList, RowOf(s, kList, "HG-K"));
        EXPECT_EQ("", Selected(s, kPatterns));
        s.select(kList, RowOf(s, kList, "HG-128"));
        EXPECT_EQ("128|", Selected(s, kPatterns));
        EXPECT_EQ("Bar handle 128", s.text(kDescription).bytes());
        s.set(kPrice, "4.20");
        s.select(kList, RowOf(s, kList, "HG-K")).set(kDescription, "Knob & ring \"round\"");

        s.click(kAdd);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("New handle", s.text(kId).bytes());
        EXPECT_EQ("New handle|", Selected(s, kList));
        s.select(kPatterns, RowOf(s, kPatterns, "128"));
        s.ok();
    });
    EXPECT_TRUE(EditHandlesCatalogue());
    EXPECT_EQ("4.2|128|piece", Value("SELECT s.cost || '|' || h.drillingpattern || '|' || s.unit FROM handles h "
                                     "JOIN handles_sales s ON s.id = h.id WHERE h.id = 'HG-128'"));
    // The unknown pattern became empty at the edit; the description is stored as typed.
    EXPECT_EQ("|Knob & ring \"round\"", Value("SELECT h.drillingpattern || '|' || s.description FROM handles h "
                                              "JOIN handles_sales s ON s.id = h.id WHERE h.id = 'HG-K'"));
    EXPECT_EQ("128|piece|1", Value("SELECT h.drillingpattern || '|' || s.unit || '|' || s.amount_per_unit FROM "
                                   "handles h JOIN handles_sales s ON s.id = h.id WHERE h.id = 'New handle'"));
    EXPECT_EQ("HG-128/HG-128/4/1|HG-128/HG-128/4/1|HG-K/HG-K/4/1|HG-K/HG-K/4/1|New handle/New handle/4/0|"
              "New handle/New handle/4/0|",
              Changes());

    // The lookups that lists and drillings use read the written rows.
    Griffe table;
    ASSERT_TRUE(table.FindById("HG-128"));
    EXPECT_EQ("128", table.GetText(1).bytes());
    ASSERT_TRUE(table.FindSalesRow("HG-128", "NB-HG128", "Nordbeschlag"));
    EXPECT_DOUBLE_EQ(4.2, table.GetCost());
    EXPECT_NE(std::string::npos, PreferenceFile("EditHandlesDialogPreferences.txt").find("NumColumns:3"));
}

TEST_F(HandleAndEdgeEditorsTest, ChoosingAPatternMarksAnExistingHandleChanged)
{
    AVMaterialInfoListe records;
    Griffe table;
    GriffeBearbeitenDialog editor(table, records);
    driver().expect("GriffeBearbeitenDialog", [](Session& s) {
        s.select(kList, RowOf(s, kList, "HG-K"));
        s.select(kPatterns, RowOf(s, kPatterns, "SB-Cap"));
        s.cancel();
    });
    EXPECT_FALSE(editor.Run());
    ASSERT_EQ(3, records.GetCount());
    for (int i = 0; i < records.GetCount(); ++i) {
        const CatalogueRowData& record = records[i];
        EXPECT_EQ(record.id.bytes() == "HG-K" ? CatalogueRowData::kUpdate : 0, record.mode) << record.id.bytes();
        if (record.id.bytes() == "HG-K") {
            EXPECT_EQ("SB-Cap", record.drillingPattern.bytes());
            EXPECT_EQ("piece", record.unit.bytes());  // no unit popup: the stored unit stays
        }
    }
    EXPECT_FALSE(std::filesystem::exists(DialogsDir() / "EditHandlesDialogPreferences.txt"));
}

// No handles: the pattern list is filled at the first Add. A missing folder lists nothing; names that
// could reach outside the folder are never listed.
TEST_F(HandleAndEdgeEditorsTest, PatternListWithoutHandlesOrFolder)
{
    SQLiteDB::Instance()->Exec("DELETE FROM handles");
    driver().expect("GriffeBearbeitenDialog", [](Session& s) {
        EXPECT_TRUE(s.control(kList)->rows.empty());
        EXPECT_TRUE(s.control(kPatterns)->rows.empty());
        s.click(kAdd);
        EXPECT_LE(0, RowOf(s, kPatterns, "128"));
        s.cancel();
    });
    EXPECT_FALSE(EditHandlesCatalogue());

    std::ofstream(PatternFolder() / "..odd.txt") << "";
    TXStringArray names;
    CollectDrillingPatternNames(names);
    for (size_t i = 0; i < names.GetSize(); ++i)
        EXPECT_EQ(std::string::npos, names[i].bytes().find("..")) << names[i].bytes();

    std::filesystem::remove_all(PatternFolder());
    names.Clear();
    CollectDrillingPatternNames(names);
    EXPECT_EQ(0u, names.GetSize());
}

// A failing row undoes the rows before it and their change log lines.
TEST_F(HandleAndEdgeEditorsTest, AFailingRowWritesNothing)
{
    SQLiteDB::Instance()->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON handles_sales WHEN old.id = 'HG-K' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    driver().expect("GriffeBearbeitenDialog", [](Session& s) {
        s.select(kList, RowOf(s, kList, "HG-128")).set(kPrice, "9");
        s.select(kList, RowOf(s, kList, "HG-K")).set(kPrice, "8").ok();
    });
    EXPECT_TRUE(EditHandlesCatalogue());
    EXPECT_EQ("3.8", Value("SELECT cost FROM handles_sales WHERE id = 'HG-128'"));
    EXPECT_EQ("", Changes());
    EXPECT_FALSE(SQLiteDB::Instance()->InTransaction());
}

TEST_F(HandleAndEdgeEditorsTest, EdgeBandingsEditThicknessWidthTextureAndUnit)
{
    SQLiteDB::Instance()->Exec("UPDATE edgebandings SET unit = 'yard' WHERE id = 'EB-EI'");
    driver().expect("KantenBearbeitenDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,681,836,703 "OK"
2 button 842,681,912,703 "Cancel"
10 group 8,8,458,673 "EdgeBandings"
  11 listview 8,18,408,634 rows 3
  12 button 8,635,78,657 "Add"
  13 button 80,635,168,657 "Duplicate" disabled
  14 button 170,635,240,657 "Delete" disabled
15 group 460,8,902,159 "Item"
  16 static 8,18,152,34 "Item:" disabled
  17 edit 154,18,434,38 disabled
  18 static 8,39,152,55 "Description:" disabled
  19 edit 154,39,434,59 disabled
  100 static 8,60,152,76 "Thickness:" disabled
  101 edit 154,60,434,80 "0" disabled
  102 static 8,81,152,97 "Width:" disabled
  103 edit 154,81,434,101 "0" disabled
  20 static 8,102,152,118 "Texture:" disabled
  21 edit 154,102,434,122 disabled
  22 combo 154,123,234,143 entries 1 disabled
23 group 460,160,912,269 "Supplier"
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
34 group 460,270,912,337 "Properties"
  35 static 8,18,152,34 "Waste:" disabled
  36 edit 154,18,410,38 "0" disabled
  37 static 412,18,444,34 "%" disabled
  38 static 8,39,152,55 "Unit:" disabled
  39 combo 154,39,234,59 entries 11 "m" disabled
)");
        EXPECT_EQ("Edit Edgings...", s.title().bytes());
        EXPECT_EQ("Thickness", s.control(kList)->columns.at(2).header.bytes());
        EXPECT_EQ("m|m2|m3|ft.|sq. ft.|cu. ft.|piece|l|fl. oz.|gal|qt|", [&] {
            std::string all;
            for (const auto& entry : s.control(kUnit)->entries)
                all += entry.text.bytes() + "|";
            return all;
        }());
        const int ei = RowOf(s, kList, "EB-EI");
        s.select(kList, ei);
        EXPECT_EQ("m", s.text(kUnit).bytes());  // not a unit name: the first one
        EXPECT_EQ(23.0, std::stod(s.text(kWidth).bytes()));
        s.set(kThickness, 1.5);
        EXPECT_EQ("1.5mm", s.control(kList)->rows.at(RowOf(s, kList, "EB-EI")).cells.at(2).text.bytes());
        s.set(kTexture, "Walnut");

        s.select(kList, RowOf(s, kList, "EB-W2")).click(kDuplicate);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("EB-W2 Copy", s.text(kId).bytes());
        EXPECT_EQ(0.0, std::stod(s.text(kThickness).bytes()));
        EXPECT_EQ(23.0, std::stod(s.text(kWidth).bytes()));
        s.click(kAdd);
        EXPECT_EQ("New edge banding", s.text(kId).bytes());
        EXPECT_EQ("m", s.text(kUnit).bytes());
        s.ok();
    });
    EXPECT_TRUE(EditEdgingsCatalogue());
    EXPECT_EQ("1.5|m|23", Value("SELECT thickness || '|' || unit || '|' || width FROM edgebandings WHERE id = 'EB-EI'"));
    EXPECT_EQ("Walnut", Value("SELECT texture FROM edgebandings WHERE id = 'EB-EI'"));
    EXPECT_EQ("0|23", Value("SELECT thickness || '|' || width FROM edgebandings WHERE id = 'EB-W2 Copy'"));
    EXPECT_EQ("EB-EI/EB-EI/1/1|EB-W2 Copy/EB-W2 Copy/1/0|New edge banding/New edge banding/1/0|", Changes());
    EXPECT_DOUBLE_EQ(1.5, Kanten::GetThicknessById("EB-EI", 0));
}

// Cancel writes neither rows nor the preference file; an empty table still lets Add work.
TEST_F(HandleAndEdgeEditorsTest, EdgeBandingsCancelAndEmptyTable)
{
    const std::filesystem::path preferences = DialogsDir() / "EditEdgingsDialogPreferences.txt";
    std::filesystem::create_directories(DialogsDir());
    std::ofstream(preferences) << "kept";
    SQLiteDB::Instance()->Exec("DELETE FROM edgebandings");
    driver().expect("KantenBearbeitenDialog", [](Session& s) {
        EXPECT_TRUE(s.control(kList)->rows.empty());
        s.click(kAdd).set(kWidth, 19.0);
        EXPECT_EQ(1u, s.control(kList)->rows.size());
        s.cancel();
    });
    EXPECT_FALSE(EditEdgingsCatalogue());
    EXPECT_EQ("0", Value("SELECT count(*) FROM edgebandings"));
    EXPECT_EQ("kept", PreferenceFile("EditEdgingsDialogPreferences.txt"));
}

}  // namespace
