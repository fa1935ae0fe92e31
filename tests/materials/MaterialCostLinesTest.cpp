// Material cost lines collected from a parts list with the catalogue's prices, the report of materials
// without a price and its dialog.

#include "DialogsFixture.h"
#include "ItemLayout.h"

#include <stdexcept>

#include "core/settings/Singleton.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteSalesTable.h"
#include "model/materials/MaterialInfoListen.h"
#include "materials/MaterialNotFoundDialog.h"
#include "materials/MaterialNotFoundEntries.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"

using namespace ui;

namespace {

const char* const kPriceTables[] = {"boards", "edgebandings", "coverings", "finishings", "boughtinparts"};

// A price table whose look-up fails like a broken catalogue.
class ThrowingPriceTable : public SQLiteSalesTable {
public:
    ThrowingPriceTable() : SQLiteSalesTable("boards") {}
    bool FindSalesRow(const TXString&, const TXString&, const TXString&) override
    {
        throw std::runtime_error("catalogue gone");
    }
};

class MaterialCostLinesTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        ResetSingletonRegistry();
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("CREATE TABLE suppliers (id NUMERIC, name TEXT)");
        for (const char* name : kPriceTables) {
            db->Exec(TXString("CREATE TABLE ") + name +
                     "_sales (id TEXT, description TEXT, cost NUMERIC, markup NUMERIC, waste NUMERIC, unit TEXT,"
                     " amount_per_unit NUMERIC, supplier TEXT, supplier_id TEXT)");
            RegisterSQLTableClass(name, [n = TXString(name)] { return static_cast<SQLiteTable*>(new SQLiteSalesTable(n)); });
        }
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }

    // A price row of a material (no supplier, no order number).
    static void Price(const char* table, const char* id, const char* description, double cost, double markup,
                      double waste, const char* unit, double amountPerUnit)
    {
        SQLiteDB::Instance()->Exec(TXString::Formatted(
            "INSERT INTO %s_sales VALUES ('%s', '%s', %g, %g, %g, '%s', %g, '', '')", table, id, description, cost,
            markup, waste, unit, amountPerUnit));
    }
    static Teil* Board(const char* id, double length, double width, int32_t count, const char* group = "Side")
    {
        return new Traegermaterial(id, length, width, 19, count, group, "Unit-1", 600, 720, 560, 0, 0, 0, 0, "");
    }
    static Teil* Covering(const char* id, int32_t count, const char* group = "Door")
    {
        return new Belag(id, 700, 500, 0.8, count, group, "Unit-1", 600, 720, 560, 0, 0, 0, 0, "");
    }
    static std::string Lines(const MaterialInfoListe& list)
    {
        std::string text;
        for (size_t i = 0; i < list.GetCount(); ++i) {
            const MaterialInfo& l = *list.GetAt(i);
            text += TXString::Formatted("%s %s %g %s %g|", l.GetArticleId().c_str(), l.GetDescription().c_str(),
                                        l.GetQuantity(), l.GetUnit().c_str(), l.GetPrice())
                        .bytes();
        }
        return text;
    }
    static std::vector<std::string> Rows(Session& s)
    {
        std::vector<std::string> rows;
        for (const auto& row : s.control(MaterialNotFoundDialog::kList)->rows) {
            std::string text;
            for (const auto& cell : row.cells)
                text += (text.empty() ? "" : "/") + cell.text.bytes();
            rows.push_back(text);
        }
        return rows;
    }
    std::filesystem::path PreferencePath() const { return DialogsDir() / "MaterialsNotFound.txt"; }

    WorkshopPreferences fPreferences;
};

}  // namespace

TEST_F(MaterialCostLinesTest, NotFoundEntriesKeepEachMaterialOnceIgnoringCase)
{
    MaterialNotFoundEntries entries;
    entries.Add(std::make_unique<MaterialNotFoundEntry>("Oak 19", "Side", "Board"));
    EXPECT_TRUE(entries.Contains(MaterialNotFoundEntry("oak 19", "SIDE", "board")));
    const MaterialNotFoundEntry differing[] = {{"Oak 19", "Side", "Edge"}, {"Oak 19", "Top", "Board"}, {"Oak", "Side", "Board"}};
    for (const MaterialNotFoundEntry& e : differing)
        EXPECT_FALSE(entries.Contains(e)) << e.GetItem().bytes() << "/" << e.GetUnitGroup().bytes() << "/" << e.GetArea().bytes();
    entries.Add(std::make_unique<MaterialNotFoundEntry>("Oak 19", "Side", "Edge"));
    ASSERT_EQ(2, entries.Count());
    EXPECT_EQ(TXString("Edge"), entries.Get(1)->GetArea());
    EXPECT_EQ(nullptr, entries.Get(2));
    EXPECT_EQ(nullptr, entries.Get(-1));
}

TEST_F(MaterialCostLinesTest, LinesMergeByArticleAndTotalsAddUp)
{
    MaterialInfo line;
    line.SetArticle("PB-19", 10);
    line.SetSalesData("Particle board", 10, "m2", 3.5, 20);
    const MaterialInfo copy(line);
    EXPECT_EQ(TXString("Particle board"), copy.GetDescription());
    EXPECT_EQ(20, copy.GetMarkup());

    MaterialInfoListen lists;
    MaterialInfoListe& boards = *lists.GetBoardList();
    boards.Add(line);
    EXPECT_NEAR(38.5, boards.GetTotal(), 1e-12);
    EXPECT_NEAR(46.2, boards.GetTotalWithMarkup(), 1e-12);

    MaterialInfo other;
    other.SetArticle("pb-19", 2);
    other.SetSalesData("other", 0, "piece", 99, 0);
    EXPECT_EQ(0, boards.FindIndex(other));
    boards.Add(other);
    EXPECT_EQ("PB-19 Particle board 12 m2 3.5|", Lines(boards));
    EXPECT_EQ(2, other.GetQuantity()) << "the caller keeps its own line";

    // The set's totals are the six lists' sums in list order.
    MaterialInfo fitting;
    fitting.SetArticle("H-1", 4);
    fitting.SetSalesData("Hinge", 0, "piece", 2.25, 100);
    lists.GetFittingList()->Add(fitting);
    EXPECT_EQ(-1, lists.GetFittingList()->FindIndex(other));
    EXPECT_DOUBLE_EQ(boards.GetTotal() + 0 + 0 + 0 + 9, lists.GetTotal());
    EXPECT_DOUBLE_EQ(boards.GetTotalWithMarkup() + 0 + 0 + 0 + 18, lists.GetTotalWithMarkup());
}

// The sums the costing page shows round each line to the cent; the unrounded sums of the same lines can
// differ in the last cent, and the summary takes the page's.
TEST_F(MaterialCostLinesTest, SheetTotalsAddTheLinesAsThePageRoundsThem)
{
    MaterialInfoListen lists;
    const struct {
        const char* article;
        double quantity, waste, price;
    } lines[] = {{"SP-W19", 5.97603, 15, 11.2}, {"MDF-19", 1.4819, 10, 8.4}, {"EB-W2", 26.098, 10, 0.85},
                 {"HPL-W", 11.95206, 10, 12.5}};
    for (const auto& l : lines) {
        MaterialInfo line;
        line.SetArticle(l.article, l.quantity);
        line.SetSalesData(l.article, l.waste, "m2", l.price, 25);
        lists.GetBoardList()->Add(line);
    }
    // 76.9712 + 13.6928 + 24.4016 + 164.3408: lines of 76.97, 13.69, 24.40 and 164.34.
    EXPECT_NEAR(279.4064, lists.GetTotal(), 1e-4);
    EXPECT_NEAR(279.40, lists.GetSheetTotal(), 1e-9);
    // With 25 % markup: 96.21 + 17.11 + 30.50 + 205.43 (each line rounded again after its markup).
    EXPECT_NEAR(349.25, lists.GetSheetTotalWithMarkup(), 1e-9);
    EXPECT_NEAR(349.258, lists.GetTotalWithMarkup(), 1e-3);
}

TEST_F(MaterialCostLinesTest, CollectPricesEachPartByItsRowAndMergesArticles)
{
    Price("boards", "PB-19", "Particle board", 12, 10, 5, "m2", 1);
    Price("boards", "pb-19", "lower case row", 99, 0, 0, "m2", 1);
    Price("boards", "MDF-8", "MDF per sheet", 30, 0, 0, "m2", 0.5);
    Price("boards", "GL-4", "Glass bead", 4, 0, 0, "m", 1);
    Price("edgebandings", "E-2", "Edge 2 mm", 0.8, 0, 10, "m", 1);
    TeileListe parts;
    parts.Append(Board("PB-19", 1000, 1000, 1));
    parts.Append(Board("pb-19", 1000, 500, 2));
    parts.Append(Board("MDF-8", 1000, 1000, 2));
    parts.Append(Board("GL-4", 500, 10, 2, "front bead"));
    parts.Append(new Kante("E-2", 1500, 22, 2, 2, "Side", "Unit-1", 600, 720, 560, ""));
    parts.Append(new GenericTeil("Unit-1", 600, 720, 560, "", "", "", "", "", 0, 0, "", 0, 0, 0, 0, 0, 0, 0));

    MaterialInfoListen lists;
    lists.Collect(parts, fPreferences, false);
    // One line per article with the first part's row; 2 m2 at 0.5 per unit is 1. A bead of a priced article
    // is costed as it is cut, by its length.
    EXPECT_EQ("PB-19 Particle board 2 m2 12|MDF-8 MDF per sheet 1 m2 30|GL-4 Glass bead 1 m 4|",
              Lines(*lists.GetBoardList()));
    EXPECT_EQ("E-2 Edge 2 mm 3 m 0.8|", Lines(*lists.GetEdgeList()));
    for (MaterialInfoListe* list : {lists.GetCoveringList(), lists.GetFinishList(), lists.GetFittingList(), lists.GetBoughtInList()})
        EXPECT_EQ(0u, list->GetCount());
    EXPECT_DOUBLE_EQ(12 * 2 * 1.05 + 30 + 4 + 0.8 * 3 * 1.1, lists.GetTotal());
    EXPECT_DOUBLE_EQ(1.1 * 12 * 2 * 1.05 + 30 + 4 + 0.8 * 3 * 1.1, lists.GetTotalWithMarkup());

    // The sizes are the materials-required size of a copy: the caller's parts stay as they were.
    fPreferences.SetSizeForMaterialsRequired(4);
    fPreferences.SetBoardLengthAdd(1000);
    MaterialInfoListen grown;
    grown.Collect(parts, fPreferences, false);
    EXPECT_EQ("PB-19 Particle board 4 m2 12|MDF-8 MDF per sheet 2 m2 30|GL-4 Glass bead 3 m 4|",
              Lines(*grown.GetBoardList()));
    EXPECT_EQ(1000, parts.GetAt(0)->GetLength());
    // What the size adds to the edge band's two pieces is its allowance, which the finished size has none of.
    ASSERT_EQ(1u, grown.GetEdgeList()->GetCount());
    const MaterialInfo& band = *grown.GetEdgeList()->GetAt(0);
    EXPECT_DOUBLE_EQ(5, band.GetQuantity());
    EXPECT_DOUBLE_EQ(2, band.GetAllowance());
    EXPECT_EQ(2, band.GetAllowancePieces());
    EXPECT_EQ(0, lists.GetEdgeList()->GetAt(0)->GetAllowance());
    EXPECT_FALSE(SQLiteDB::Instance()->InTransaction());

    // A transaction of the caller's stays the caller's: no second one is begun (which the SQL log would
    // show as an error).
    const size_t logged = SQLiteDB::Instance()->GetLog().GetSize();
    SQLiteDB::Instance()->Begin();
    MaterialInfoListen inside;
    inside.Collect(parts, fPreferences, false);
    EXPECT_TRUE(SQLiteDB::Instance()->InTransaction());
    EXPECT_EQ(logged, SQLiteDB::Instance()->GetLog().GetSize());
    SQLiteDB::Instance()->Commit();
    EXPECT_EQ(Lines(*grown.GetBoardList()), Lines(*inside.GetBoardList()));

    // Nothing to collect: no lines, totals of 0, no dialog (the strict driver would fail on one).
    MaterialInfoListen empty;
    empty.Collect(TeileListe(), fPreferences, false);
    EXPECT_EQ(0, empty.GetTotal());
    EXPECT_EQ(0, empty.GetTotalWithMarkup());
}

TEST_F(MaterialCostLinesTest, UnpricedPartsAreReportedOnceOrBecomePieceLines)
{
    Price("boards", "PB-19", "Particle board", 12, 0, 0, "m2", 1);
    TeileListe parts;
    parts.Append(Board("PB-19", 1000, 1000, 1));
    parts.Append(Covering("HPL-A&B", 3));
    parts.Append(Covering("hpl-a&b", 1, "DOOR"));
    parts.Append(Board("OAK-19", 1000, 1000, 1, "Back Bead"));
    // A fitting kind whose table class this build does not register.
    parts.Append(new Beschlag("H-110", 0, 4, "Door", 1002, "Unit-1", 600, 720, 560, "", "ON-1", "Hettwig"));

    MaterialInfoListen without;
    driver().expect("MaterialNotFoundDialog", [&](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 842,586,912,608 "OK"
10 listview 8,8,912,578 rows 3
)");
        EXPECT_FALSE(SQLiteDB::Instance()->InTransaction()) << "the catalogue is free while the report shows";
        EXPECT_EQ("Missing materials", s.title().bytes());
        EXPECT_EQ((std::vector<std::string>{"HPL-A&&B/Door/Covering", "OAK-19/Back Bead/Board",
                                            "H-110/Door/Funct. Hardware(Hinges)"}),
                  Rows(s));
        s.ok();
    });
    without.Collect(parts, fPreferences, false);
    EXPECT_EQ("PB-19 Particle board 1 m2 12|", Lines(*without.GetBoardList()));
    EXPECT_EQ(0u, without.GetCoveringList()->GetCount());
    EXPECT_EQ(0u, without.GetFittingList()->GetCount());

    // Included, they are lines of pieces without a price, the bead left out; no dialog opens.
    MaterialInfoListen with;
    with.Collect(parts, fPreferences, true);
    EXPECT_EQ("PB-19 Particle board 1 m2 12|", Lines(*with.GetBoardList()));
    EXPECT_EQ("HPL-A&B  4 piece 0|", Lines(*with.GetCoveringList()));
    EXPECT_EQ("H-110  4 piece 0|", Lines(*with.GetFittingList()));
    EXPECT_EQ(12, with.GetTotal());
}

TEST_F(MaterialCostLinesTest, ALookUpThatThrowsLeavesNothingBehind)
{
    // Under the sanitizer preset a copied part, table or line left behind is a leak.
    RegisterSQLTableClass("boards", [] { return static_cast<SQLiteTable*>(new ThrowingPriceTable); });
    TeileListe parts;
    parts.Append(Covering("HPL-1", 1));
    parts.Append(Board("PB-19", 1000, 1000, 1));
    MaterialInfoListen lists;
    EXPECT_THROW(lists.Collect(parts, fPreferences, false), std::runtime_error);
    EXPECT_EQ(2u, parts.GetCount());
    EXPECT_FALSE(SQLiteDB::Instance()->InTransaction()) << "the catalogue is not left locked";
}

TEST_F(MaterialCostLinesTest, DialogKeepsItsSizeAndColumnsOnlyWhenClosedWithOK)
{
    MaterialNotFoundEntries entries;
    entries.Add(std::make_unique<MaterialNotFoundEntry>("A&B", "Door", "Covering"));
    entries.Add(std::make_unique<MaterialNotFoundEntry>("OAK-19", "Side", "Board"));
    EXPECT_EQ(TXString("A&B"), entries.Get(0)->GetItem());

    // Without a file: the default size and three columns of 90; the close box writes nothing.
    ASSERT_FALSE(std::filesystem::exists(PreferencePath()));
    driver().expect("MaterialNotFoundDialog", [&](Session& s) {
        EXPECT_EQ(926, s.dialog().rect.right - s.dialog().rect.left);
        EXPECT_EQ(640, s.dialog().rect.bottom - s.dialog().rect.top);
        const auto& columns = s.control(MaterialNotFoundDialog::kList)->columns;
        ASSERT_EQ(3u, columns.size());
        for (const auto& c : columns)
            EXPECT_EQ(90, c.width);
        EXPECT_EQ("Unit group", columns[1].header.bytes());
        // The entry keeps "A&B"; its cell holds the dialog form, which a host list shows as "A&B".
        EXPECT_EQ((std::vector<std::string>{"A&&B/Door/Covering", "OAK-19/Side/Board"}), Rows(s));
        EXPECT_EQ(nullptr, s.control(2)) << "no Cancel button";
        s.cancel();
    });
    EXPECT_FALSE(MaterialNotFoundDialog(&entries).Run());
    EXPECT_FALSE(std::filesystem::exists(PreferencePath()));

    // OK keeps a resized dialog and a widened column for the next run.
    driver().expect("MaterialNotFoundDialog", [](Session& s) {
        s.dialog().rect = {40, 30, 640, 430};
        s.control(MaterialNotFoundDialog::kList)->columns[2].width = 222;
        s.ok();
    });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());
    driver().expect("MaterialNotFoundDialog", [](Session& s) {
        EXPECT_EQ((Rect{40, 30, 640, 430}), s.dialog().rect);
        EXPECT_EQ(222, s.control(MaterialNotFoundDialog::kList)->columns[2].width);
        EXPECT_EQ(90, s.control(MaterialNotFoundDialog::kList)->columns[0].width);
        s.ok();
    });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());
    // A remembered size too small for the list opens as large as ten rows of it need.
    driver().expect("MaterialNotFoundDialog", [](Session& s) {
        s.dialog().rect = {40, 30, 100, 60};
        s.ok();
    });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());
    driver().expect("MaterialNotFoundDialog", [](Session& s) {
        // The host's list: 22 for its header and frame, 18 a row.
        EXPECT_EQ(22 + 10 * 18, s.control(MaterialNotFoundDialog::kList)->rect.Height());
        EXPECT_EQ(272, s.dialog().rect.Height());
        s.ok();
    });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());

    // An unreadable file gives the defaults; a Dialogs folder that cannot be written loses only the layout.
    const char garbage[] = "\xff\0garbage:::\r\nDialogWidth:abc\r\nNumColumns:x\r\n";
    WriteFileBytes(PreferencePath(), std::string(garbage, sizeof garbage - 1));
    driver().expect("MaterialNotFoundDialog", [](Session& s) {
        EXPECT_EQ(926, s.dialog().rect.right - s.dialog().rect.left);
        EXPECT_EQ(640, s.dialog().rect.bottom - s.dialog().rect.top);
        for (const auto& c : s.control(MaterialNotFoundDialog::kList)->columns)
            EXPECT_EQ(90, c.width);
        s.ok();
    });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());
    std::filesystem::remove_all(DialogsDir());
    driver().expect("MaterialNotFoundDialog", [](Session& s) { s.ok(); });
    EXPECT_TRUE(MaterialNotFoundDialog(&entries).Run());
    EXPECT_FALSE(std::filesystem::exists(DialogsDir()));
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(MaterialCostLinesTest, ScriptAnswersTheReportAndTheTranscriptShowsIt)
{
    std::string error;
    ASSERT_TRUE(driver().ParseScript("dialog MaterialNotFoundDialog\n  ok\n", error)) << error;
    TeileListe parts;
    parts.Append(Board("OAK-19", 1000, 1000, 1));
    parts.Append(Covering("HPL-7", 2));
    MaterialInfoListen lists;
    lists.Collect(parts, fPreferences, false);
    EXPECT_EQ(0u, driver().PendingExpectations());
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("dialog MaterialNotFoundDialog \"Missing materials\" (layout)\n"
                                                 "  opened:\n"
                                                 "    button 1 \"OK\"\n"
                                                 "    listview 10 3 columns, 2 rows, selected none\n"
                                                 "      columns \"Item\" 90 \"Unit group\" 90 \"Area\" 90\n"
                                                 "      row 0 \"OAK-19\" \"Side\" \"Board\"\n"
                                                 "      row 1 \"HPL-7\" \"Door\" \"Covering\"\n"
                                                 "  ok\n"))
        << transcript;
    EXPECT_NE(std::string::npos, transcript.find("  ended: 1 (OK)")) << transcript;
}
