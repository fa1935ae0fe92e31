/*
 * Runs the catalogue table classes against an SQLite database filled from a copy of the sample
 * files. The tests follow a row from the import, through the queries that select it by type,
 * supplier and size, into the bytes of a FittingRecord or a front symbol, and back into the tables
 * through the save methods, which also keep a change log. Results are read both through the
 * classes and by plain SQL or byte offset, so a getter and a setter that share a mistake still
 * show up. A test that needs its own data files writes them before its first use of the database,
 * because the import happens then.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "CatalogueFixture.h"
#include "hostobjects/records/FittingRecord.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FrontSymbolInfo.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/catalogue/RunnerCombinedText.h"
#include "database/tables/Bodenprofile.h"
#include "database/tables/Bolzen.h"
#include "database/tables/Mittelscharniere.h"
#include "database/tables/MaterialChanges.h"
#include "database/tables/Rueckwaende.h"

namespace {

// Unlike MaterialTablesFixture, this fixture registers no further table classes and does not open
// the database, so a test can still place its own files before the import.
class CatalogueTablesTest : public CatalogueFixture {
protected:
    // Only the full edition fills the tables from the sample files.
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // The skip comes after the base set-up and returns from this method alone; a derived SetUp
        // goes on running and has to ask IsSkipped() itself.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
    }
    double RealAt(const FittingRecord& r, int offset)
    {
        // The value is copied out because doubles lie at offsets such as 118 or 622, which are not
        // multiples of eight; a cast pointer would read them unaligned. The offset must leave
        // eight bytes inside the record.
        double v;
        std::memcpy(&v, r.Bytes() + offset, 8);
        return v;
    }
    // Reads up to the first zero byte, so the field at the offset has to be terminated; a field
    // that was not filled gives an empty text.
    std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }
};

TEST_F(CatalogueTablesTest, AFreshDatabaseGetsEveryTableFromTheSampleFiles)
{
    // A user's own copy in the data folder wins over the program's file; the spec stays the program's.
    WriteData("Fittings/Types.txt", "1\tMy inserts\r\n");
    // Both files must be in place before db() is called, or the program's rows would be imported
    // and the single-row checks below would find those instead.
    WriteData("Materials/EdgeBandings.txt", "EB-MINE\t1\t0.5\t0\t0\tm\tX\tY\tMine\t1\tT\t19\r\n");
    SQLiteDB& connection = db();
    EXPECT_TRUE(connection.GetLog().IsEmpty());
    // A class added to the table list needs a sample file with at least one row, or a place among
    // the names skipped in this loop.
    SQLAllTablesList list;
    for (size_t i = 0; i < list.GetCount(); ++i) {
        SQLiteTable* table = list.GetAt(i);
        EXPECT_TRUE(table->Exists()) << table->GetTableName().bytes();
        if (table->GetTableName() == "keyvaluestore" || table->GetTableName() == "shopnewscache")
            continue;  // no data file: made empty
        EXPECT_NE("0", Value("SELECT count(*) FROM " + table->GetTableName().bytes())) << table->GetTableName().bytes();
        // Tables with a separate price table have a second file to import, and an empty one would
        // not show in the count of the main table.
        if (auto* sales = dynamic_cast<SQLiteSalesTable*>(table)) {
            EXPECT_NE("0", Value("SELECT count(*) FROM " + sales->GetSalesTableName().bytes()));
        }
    }
    EXPECT_TRUE(connection.TableExists("connectors_favorites"));
    EXPECT_EQ("My inserts", Rows("SELECT name FROM types"));
    EXPECT_EQ("EB-MINE", Rows("SELECT id FROM edgebandings"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Materials/EdgeBandingsSpec.txt"))
        << "the program's spec goes beside the user's edge-banding file";
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(CatalogueTablesTest, FileNamesAndFolders)
{
    Frontbefestigungen fixtures;
    EXPECT_EQ("FrontFixturesTech.txt", fixtures.GetDataFileName().bytes());
    EXPECT_EQ("FrontFixturesSales.txt", fixtures.GetSalesTable().GetDataFileName().bytes());
    EXPECT_TRUE(fixtures.GetDataFolder().EndsWith("LW Resources\\Fittings\\")) << fixtures.GetDataFolder().bytes();
    // With an empty file name the path is the user's fittings folder itself, the place searched
    // for a copy that replaces the program's file.
    EXPECT_EQ(GetDataFittingsFilePath(TXString()).bytes(), fixtures.GetSalesTable().GetOverrideFolder().bytes());
    ClassesManagerTable classes;
    EXPECT_TRUE(classes.GetDataFolder().EndsWith("LW Resources\\Configurations\\"));
    EXPECT_EQ(GetDataFilePath("Configurations\\").bytes(), classes.GetOverrideFolder().bytes());
    Kanten edges;
    EXPECT_TRUE(edges.GetDataFolder().EndsWith("LW Resources\\Materials\\"));
    EXPECT_EQ("FI", FrontInsertables().GetShortName().bytes());
}

TEST_F(CatalogueTablesTest, SupplierAndTypeNames)
{
    Suppliers suppliers;
    // The apostrophe is part of the stored name and has to reach the query as data, without ending
    // a text literal.
    EXPECT_EQ("4712", suppliers.GetIdByName("O'Brady Fittings").bytes());
    EXPECT_EQ("Holm & Sohn", suppliers.GetNameById("4713").bytes());
    EXPECT_TRUE(suppliers.GetNameById("1").IsEmpty());
    // Pasted into the statement, this text would make the condition true for each supplier and
    // return some id. Passed as a value it is just a name that no supplier has.
    EXPECT_TRUE(suppliers.GetIdByName("x' OR '1'='1").IsEmpty());
    EXPECT_EQ("Waste bins", SymbolTypes().GetNameById("2").bytes());
    EXPECT_TRUE(SymbolTypes().GetNameById("9").IsEmpty());
}

// No fixture is needed, since the statements are only built and compared here, not run.
TEST(TypeSupplierQueryTest, ExtraConditionsAndRowsQuery)
{
    struct Case {
        // Height, width, depth, and the depth available to an insert without a back; -1 means that
        // the size is not given.
        double h, w, d, db;
        const char* sql;
        std::vector<double> values;
    };
    // In the third case the depth without back is 320 but the depth is -1, so no depth condition
    // is added and 320 is not bound. In the fourth both are given: 300 is bound to the first
    // placeholder, for inserts of either sort, and 320 to the second, which counts only where
    // has_back is 0.
    const Case cases[] = {
        {-1, -1, -1, -1, "", {}},
        {500, -1, -1, -1, " AND ? >= min_height ", {500}},
        {500, 600, -1, 320, " AND ? >= min_height  AND ? >= min_width ", {500, 600}},
        {-1, -1, 300, 320, " AND (? >= min_depth OR (? >= min_depth AND has_back = 0))", {300, 320}},
    };
    for (const Case& c : cases) {
        FrontInsertables table(c.h, c.w, c.d, c.db);
        const SQLStatement condition = table.GetExtraCondition();
        EXPECT_EQ(c.sql, condition.sql.bytes());
        ASSERT_EQ(c.values.size(), condition.params.size()) << c.sql;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // Whole sizes such as 500 are bound as reals too, the same kind as a size with
            // decimals.
            EXPECT_EQ(SQLValue::Kind::Real, condition.params[i].kind);
            EXPECT_EQ(c.values[i], condition.params[i].real);
        }
    }

    // Without names the condition stands alone, its AND removed; without a condition there is no WHERE.
    FrontInsertables high(500, -1, -1, -1);
    // Without names nothing joins types and suppliers to the insertables, so each insertable comes
    // up once for each pair of them. DISTINCT brings these repeats back to one row and cannot be
    // dropped.
    SQLStatement rows = high.BuildRowsQuery("", "");
    EXPECT_EQ("SELECT DISTINCT(frontinsertables.id), supplier, type FROM frontinsertables, types, suppliers "
              "WHERE  ? >= min_height ORDER BY type, supplier",
              rows.sql.bytes());
    EXPECT_EQ(500.0, rows.params.at(0).real);
    FrontInsertables any;
    EXPECT_EQ(std::string::npos, any.BuildRowsQuery("", "").sql.bytes().find("WHERE"));
    rows = high.BuildRowsQuery("Waste bins", "O'Brady Fittings");
    EXPECT_EQ("SELECT DISTINCT(frontinsertables.id), supplier, type FROM frontinsertables, types, suppliers WHERE "
              "frontinsertables.type = types.id AND types.name = ? AND frontinsertables.supplier = suppliers.id AND "
              "suppliers.name = ? AND ? >= min_height  ORDER BY type, supplier",
              rows.sql.bytes());
    // The parameters follow the placeholders in the text: type name, supplier name, then the
    // sizes. A condition moved in the statement needs its value moved as well, or the height would
    // be compared with a name.
    ASSERT_EQ(3u, rows.params.size());
    EXPECT_EQ("O'Brady Fittings", rows.params[1].text.bytes());
}

TEST(TypeSupplierQueryTest, LastNonEmptyText)
{
    // The search runs from the end: of "a", "b" and two empty texts the answer is "b", not "a". An
    // array without a filled text gives an empty one.
    EXPECT_EQ("b", LastNonEmptyText(TXStringArray({"a", "b", "", ""})).bytes());
    EXPECT_TRUE(LastNonEmptyText(TXStringArray({"", ""})).IsEmpty());
    EXPECT_TRUE(LastNonEmptyText(TXStringArray()).IsEmpty());
}

// Sorted: rows of one type and supplier come in no given order.
std::string Join(const TXStringArray& values)
{
    // Sorting is by bytes, so WB-60 comes before WB-O'Brady-40, a digit being lower than a letter.
    // An empty value would sort first and leave no trace in the joined text.
    std::vector<std::string> sorted;
    for (const TXString& v : values)
        sorted.push_back(v.bytes());
    std::sort(sorted.begin(), sorted.end());
    std::string joined;
    for (const std::string& v : sorted)
        joined += (joined.empty() ? "" : "|") + v;
    return joined;
}

TEST_F(CatalogueTablesTest, TypedListsKeepTheInsertablesThatFitTheFront)
{
    TXStringArray values;
    FrontInsertables all;
    all.GetTypeNames(values);
    EXPECT_EQ(4u, values.GetSize());
    // The array is cleared before each call, so every expectation sees the values of one call and
    // not those left by the one before.
    values.Clear();
    all.GetIds("Waste bins", "O'Brady Fittings", values);
    EXPECT_EQ("WB-60|WB-O'Brady-40", Join(values));

    // Height 500: the bin that needs 550 drops out, the one that needs 450 stays.
    FrontInsertables low(500, -1, -1, -1);
    values.Clear();
    low.GetIds("Waste bins", "O'Brady Fittings", values);
    EXPECT_EQ("WB-O'Brady-40", Join(values));
    values.Clear();
    // Empty names switch off the type and supplier filters and leave the height alone. WC-150,
    // which the depth test below does list, is missing here because 500 does not reach its least
    // height.
    low.GetIds("", "", values);
    EXPECT_EQ("CI-300|CI-600|SR-150|WB-O'Brady-40", Join(values));
    values.Clear();
    low.GetSupplierNames("Cutlery inserts", values);
    EXPECT_EQ("Nordbeschlag", Join(values));

    // Depth 480, 500 without a back: the insert with a back fits by the depth, the one without by the
    // depth without back; 520 fits neither.
    FrontInsertables deep(-1, -1, 480, 500);
    values.Clear();
    // WB-O'Brady-40 needs a depth of 500 and has no back: 480 is too little, but 500 >= 500 holds
    // for the depth without back, so it stays. The limits are inclusive.
    deep.GetIds("", "", values);
    EXPECT_EQ("CI-300|CI-600|SR-150|WB-O'Brady-40|WC-150", Join(values));
    FrontInsertables shallow(-1, -1, 400, 500);
    values.Clear();
    // At 400 the two CI inserts drop out, as the depth without back does not help an insert that
    // has one; WB-O'Brady-40 still fits by its 500.
    shallow.GetIds("", "", values);
    EXPECT_EQ("SR-150|WB-O'Brady-40|WC-150", Join(values));
    values.Clear();
    FrontInsertables narrow(-1, 200, -1, -1);
    // A type is named only if one of its inserts fits. WB-O'Brady-40 needs a width of 400, WB-60
    // does not fit 200 either, and so "Waste bins" is gone.
    narrow.GetTypeNames(values);
    EXPECT_EQ("Appliances|Spice racks", Join(values));

    class Counter : public SQLiteCursorProcessor {
    public:
        // Returning 0 lets the walk go on to the next row. Columns 0 and 1 are the insertable's id
        // and its supplier's id, in the order of the SELECT.
        int ProcessRow(SQLiteCursor* cursor) override
        {
            ids += cursor->GetText(0).bytes() + "/" + cursor->GetText(1).bytes() + ";";
            return 0;
        }
        std::string ids;
    } counter;
    all.FillRows("Spice racks", "", counter);
    EXPECT_EQ("SR-150/4713;", counter.ids);
    // Sorted by type, then supplier.
    counter.ids.clear();
    low.FillRows("", "", counter);
    // The order is that of the type's id, not its name: the waste bin comes before the spice rack.
    // Only the start is compared for the cutlery inserts, as two rows of one type and supplier may
    // come either way round.
    EXPECT_EQ(0u, counter.ids.find("CI-")) << counter.ids;
    EXPECT_NE(std::string::npos, counter.ids.find("WB-O'Brady-40/4712;SR-150/4713;")) << counter.ids;
}

TEST_F(CatalogueTablesTest, InsertValuesGoIntoFrontSymbolsOnly)
{
    FrontInsertables table;
    FrontSymbolInfo front;
    front.SetSymbolName("WB-O'Brady-40");
    // The row is found by the symbol's name, which therefore has to be set before the call.
    table.ApplyToSymbolInfo(front);
    EXPECT_EQ(30.0, front.GetUpperInset());
    EXPECT_EQ(20.0, front.GetLowerInset());
    EXPECT_FALSE(front.HasBack());
    EXPECT_EQ(400.0, front.GetMinWidth());
    EXPECT_EQ(450.0, front.GetMinHeight());
    EXPECT_EQ(500.0, front.GetMinDepth());
    EXPECT_EQ(1, front.GetHorizontalAlignment());

    // CI-300 is in the catalogue, but a plain SymbolInfo has no place for the insert's values; the
    // call has to come back without treating it as a front symbol.
    SymbolInfo plain;
    plain.SetSymbolName("CI-300");
    table.ApplyToSymbolInfo(plain);
    FrontSymbolInfo unknown;
    unknown.SetSymbolName("nope");
    table.ApplyToSymbolInfo(unknown);
    // A name that is not in the catalogue leaves the depth at 0.
    EXPECT_EQ(0.0, unknown.GetMinDepth());
}

TEST_F(CatalogueTablesTest, FrontFixturesFillTheSecondAccessoryGroup)
{
    Frontbefestigungen fixtures;
    FittingRecord record;
    // A fixture of another article before: a fixture not found leaves none of its values.
    record.SetSecondAccessoryId("old");
    // Each value set here differs from its cleared state, so one that the call forgets to reset is
    // seen below.
    record.SetSecondAccessoryLetter('A');
    record.SetSecondAccessorySecondLetter('L');
    record.SetSecondAccessoryValue(12.5);
    record.SetT1("old pattern");
    EXPECT_FALSE(fixtures.FillFrontFixture("FF-none", "", "", "", "", &record));
    EXPECT_TRUE(record.GetSecondAccessoryId().IsEmpty());
    // The cleared state is the letter N, a blank second letter, the value 0 and an empty pattern.
    // The call returned false all the same, so false does not mean that the record is unchanged.
    EXPECT_EQ('N', char(record.Bytes()[620]));
    EXPECT_EQ(' ', char(record.Bytes()[621]));
    EXPECT_EQ(0.0, RealAt(record, 622));
    EXPECT_EQ("", TextAt(record, 677));
    // FF-100 does exist: false comes from the null record, which has to be caught before anything
    // is cleared or written.
    EXPECT_FALSE(fixtures.FillFrontFixture("FF-100", "", "", "", "", nullptr));

    // The pattern row is found by the groups of runner and profile, or by their ids.
    ASSERT_TRUE(fixtures.FillFrontFixture("FF-100", "NB-FF100", "Nordbeschlag", "SL-450", "DP-90", &record));
    EXPECT_EQ("FF-100", TextAt(record, 588));
    EXPECT_EQ('A', char(record.Bytes()[620]));
    EXPECT_EQ('L', char(record.Bytes()[621]));
    EXPECT_EQ(12.5, RealAt(record, 622));
    EXPECT_EQ("Nordbeschlag", TextAt(record, 1093));
    EXPECT_EQ("NB-FF100", TextAt(record, 1189));
    EXPECT_EQ("B32-2", TextAt(record, 677));
    EXPECT_EQ("B32-1", FrontBefestigungBohrbild::GetDrillingPattern("SL-500", "DP-140", "FF-100").bytes());
    // Runner and profile must match in one pattern row. SL-500 has a pattern with DP-140, and
    // DP-90 has one with SL-450, but the two together have none.
    EXPECT_EQ("", FrontBefestigungBohrbild::GetDrillingPattern("SL-500", "DP-90", "FF-100").bytes());
    EXPECT_EQ("B45-OB", FrontBefestigungBohrbild::GetDrillingPattern("G-FULL", "P-STEEL", "FF-O'Brady").bytes());

    // Through the fittings interface: no runner, no profile, so no pattern.
    BeschlagsInfoInterface& info = fixtures;
    FittingRecord other;
    EXPECT_TRUE(info.FillFittingRecord("FF-O'Brady", "OB-FF1", "O'Brady Fittings", &other));
    EXPECT_EQ(9.0, other.GetOffsetValue());
    // The fixture itself was found and filled, so an empty pattern does not make the call fail.
    EXPECT_EQ("", other.GetT1().bytes());
}

// A drawer's bottom profile fills the first accessory of the runner's record, its back the third: the
// catalogue's id, letter and value with its order number and supplier; an article the catalogue lacks
// (BottomProfilesTech: BP-19 S 16; BacksTech: RW-90 H 90) clears the accessory; no article leaves the record
// alone.
TEST_F(CatalogueTablesTest, BottomProfilesAndBacksFillTheirAccessoryOfTheRunnersRecord)
{
    // One copy of an accessory's four values, so that the first and the third accessory of a
    // record can go through the same comparisons.
    struct Accessory {
        std::string id;
        char letter;
        double value;
        std::string orderNumber;
    };
    const auto first = [](const FittingRecord& r) {
        return Accessory{r.GetFirstAccessoryId().bytes(), r.GetFirstAccessoryLetter(), r.GetFirstAccessoryValue(),
                         r.GetAccessoryOrderNumber1().bytes()};
    };
    const auto third = [](const FittingRecord& r) {
        return Accessory{r.GetThirdAccessoryId().bytes(), r.GetThirdAccessoryLetter(), r.GetThirdAccessoryValue(),
                         r.GetAccessoryOrderNumber3().bytes()};
    };
    // The flag filled is the expected return value and does not say that the article was found.
    // BP-XX returns true: its id is emptied, the letter becomes N and the value 0, while the order
    // number stays OLD-NO. Without an article the call returns false and the four old values
    // remain.
    const struct Case {
        const char* what;
        bool back;
        const char* article;
        const char* orderNumber;
        bool filled;
        Accessory expected;
    } cases[] = {
        {"bottom profile", false, "BP-19", "NB-BP19", true, {"BP-19", 'S', 16, "NB-BP19"}},
        {"back", true, "RW-90", "NB-RW90", true, {"RW-90", 'H', 90, "NB-RW90"}},
        {"bottom profile the catalogue lacks", false, "BP-XX", "NB-BPXX", true, {"", 'N', 0, "OLD-NO"}},
        {"back the catalogue lacks", true, "RW-XX", "NB-RWXX", true, {"", 'N', 0, "OLD-NO"}},
        {"no bottom profile", false, "", "", false, {"OLD", 'Q', 5, "OLD-NO"}},
    };
    for (const Case& c : cases) {
        // A new record for each case, with the same old values in both accessories, so nothing
        // carries over and a write to the wrong one is noticed.
        FittingRecord record;
        record.SetFirstAccessoryId("OLD");
        record.SetFirstAccessoryLetter('Q');
        record.SetFirstAccessoryValue(5);
        record.SetAccessoryOrderNumber1("OLD-NO");
        record.SetThirdAccessoryId("OLD");
        record.SetThirdAccessoryLetter('Q');
        record.SetThirdAccessoryValue(5);
        record.SetAccessoryOrderNumber3("OLD-NO");
        const bool filled = c.back ? Rueckwaende().FillFittingRecord(c.article, c.orderNumber, "Nordbeschlag", &record)
                                   : Bodenprofile().FillFittingRecord(c.article, c.orderNumber, "Nordbeschlag", &record);
        EXPECT_EQ(c.filled, filled) << c.what;
        const Accessory got = c.back ? third(record) : first(record);
        EXPECT_EQ(c.expected.id, got.id) << c.what;
        EXPECT_EQ(c.expected.letter, got.letter) << c.what;
        EXPECT_EQ(c.expected.value, got.value) << c.what;
        EXPECT_EQ(c.expected.orderNumber, got.orderNumber) << c.what;
        // Takes the accessory that this case should not touch: the first for a back, the third for
        // a bottom profile.
        const Accessory other = c.back ? first(record) : third(record);
        EXPECT_EQ("OLD", other.id) << c.what << ": the other accessory stays";
    }
}

TEST_F(CatalogueTablesTest, FittingsFillTheirRecordOffsets)
{
    FittingRecord record;
    TuerFuehrungen guides;
    ASSERT_TRUE(guides.FillFittingRecord("FG-1", "HS-FG1", "Holm & Sohn", &record));
    EXPECT_EQ(1, record.GetQuantity());
    EXPECT_EQ("Folding guide", TextAt(record, 474));
    // Reading by offset pins the byte layout along with the value: a field moved inside
    // FittingRecord fails here even though its setter and getter still agree.
    EXPECT_EQ(22.0, RealAt(record, 304));
    EXPECT_EQ("Top guide", TextAt(record, 677));
    EXPECT_EQ("Bottom guide", TextAt(record, 741));
    EXPECT_EQ('T', char(record.Bytes()[254]));
    EXPECT_EQ('L', char(record.Bytes()[117]));
    EXPECT_EQ(37.0, RealAt(record, 118));
    EXPECT_EQ(40.0, RealAt(record, 126));
    EXPECT_EQ(3.0, RealAt(record, 134));
    EXPECT_EQ("Holm & Sohn", TextAt(record, 1093));
    EXPECT_EQ("HS-FG1", TextAt(record, 1061));

    FittingRecord track;
    ASSERT_TRUE(TuerSchienen().FillFittingRecord("FT-2000", "HS-FT2000", "Holm & Sohn", &track));
    EXPECT_EQ(19.0, RealAt(track, 108));
    EXPECT_EQ(14.0, RealAt(track, 100));
    EXPECT_EQ(10.0, RealAt(track, 118));
    EXPECT_EQ(12.0, RealAt(track, 126));
    EXPECT_EQ('A', char(track.Bytes()[254]));

    FittingRecord connector;
    ASSERT_TRUE(Verbinder().FillFittingRecord("CO-15", "NB-CO15", "Nordbeschlag", &connector));
    // The cam's face drilling, 15 across and 13.5 deep; the sample cam has no second drilling.
    EXPECT_EQ(15.0, RealAt(connector, 256));
    EXPECT_EQ(0.0, RealAt(connector, 264));
    EXPECT_EQ(0.0, RealAt(connector, 246));
    EXPECT_EQ(13.5, RealAt(connector, 272));
    EXPECT_EQ(0.0, RealAt(connector, 280));
    EXPECT_EQ(-99999.0, RealAt(connector, 312));
    EXPECT_EQ("D15x13.5", TextAt(connector, 1669));
    EXPECT_EQ('c', char(connector.Bytes()[621]));

    FittingRecord profile;
    EXPECT_FALSE(Zargen().FillFittingRecord("", "", "", &profile));
    ASSERT_TRUE(Zargen().FillFittingRecord("DP-90", "NB-DP90", "Nordbeschlag", &profile));
    EXPECT_EQ("DP-90", TextAt(profile, 933));
    EXPECT_EQ("NB-DP90", TextAt(profile, 1253));
    // A drawer profile has an id and an order number field of its own, at 933 and 1253. The main
    // order number at 1061 stays empty, so a profile added to a runner's record does not replace
    // the runner's number.
    EXPECT_EQ("", TextAt(profile, 1061));

    FittingRecord runner;
    ASSERT_TRUE(Auszuege().FillFittingRecord("SL-450", "NB-SL450", "Nordbeschlag", &runner));
    EXPECT_EQ('U', char(runner.Bytes()[116]));
    EXPECT_EQ('U', char(runner.Bytes()[117]));
    EXPECT_EQ(450.0, RealAt(runner, 92));
    EXPECT_EQ(460.0, RealAt(runner, 118));
    EXPECT_EQ(0.0, RealAt(runner, 538)) << "the sample runners give no drilling position";
    EXPECT_EQ("With soft close", TextAt(runner, 1669));
    EXPECT_EQ("Screw mounted", TextAt(runner, 1733));

    // Unknown articles and tables without fittings information leave the record as it was.
    const FittingRecord before(record);
    // The record still holds the guide FG-1 at this point, so a call that cleared fields before
    // failing would be seen in the comparison at the end.
    EXPECT_FALSE(guides.FillFittingRecord("nope", "", "", &record));
    EXPECT_FALSE(guides.FillFittingRecord("FG-1", "", "", nullptr));
    // HG-128 is a row of the handles table, so false is owed to the kind of table and not to a
    // missing article.
    EXPECT_FALSE(Griffe().FillFittingRecord("HG-128", "NB-HG128", "Nordbeschlag", &record));
    EXPECT_FALSE(GriffLeisten().FillFittingRecord("HP-2500", "", "", &record));
    EXPECT_FALSE(Zukaufteile().FillFittingRecord("BP-LED", "", "", &record));
    // Comparing the whole record also catches bytes that no check above reads.
    EXPECT_EQ(0, std::memcmp(before.Bytes(), record.Bytes(), FittingRecord::kRecordSize));
}

// A runner's record takes each of its catalogue values from its own column: a row whose columns all
// differ shows one read from a neighbour's.
TEST_F(CatalogueTablesTest, ARunnerRecordTakesEachValueFromItsOwnColumn)
{
    // Both files are written before the first table is opened, and their rows share the id SL-T,
    // which ties the price row to the technical one.
    WriteData("Fittings/SlidersTech.txt",
              "SL-T\tU\tV\t301\t402\t5.5\t60\t47\t18.5\t9.25\t10.5\t11.75\t12.25\t13.5\t14.75\t15.25\t16.5\tClipped\t"
              "390\t2\t30\t400\tZG-450\tTest runner\t0\t270\t650\tG-FULL\t\t\t\t\r\n");
    WriteData("Fittings/SlidersSales.txt", "SL-T\tTest runner 400\t21\t25\t0\tpiece\t1\tNordbeschlag\tNB-SLT\r\n");
    FittingRecord runner;
    ASSERT_TRUE(Auszuege().FillFittingRecord("SL-T", "NB-SLT", "Nordbeschlag", &runner));
    // The file's columns do not run in the order of the record's values: 301, the first number of
    // the row, belongs in D4, and 402, the second, in D1. No number occurs twice in the row, so a
    // wrong value points to the column it was read from.
    const struct {
        const char* value;
        double got, expected;
    } cases[] = {
        {"runner length", runner.GetD1(), 402},  {"runner height", runner.GetD2(), 47},
        {"runner width", runner.GetD3(), 18.5},  {"least unit depth", runner.GetD4(), 301},
        {"side height", runner.GetD5(), 11.75},  {"front recess", runner.GetD7(), 12.25},
        {"back recess", runner.GetD8(), 9.25},   {"clearance below", runner.GetD9(), 10.5},
        {"side gap", runner.GetD10(), 5.5},      {"groove end", runner.GetD11(), 13.5},
        {"side offset", runner.GetD12(), 14.75}, {"lower recess", runner.GetD13(), 15.25},
        {"drilling position", runner.GetD32(), 16.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.got) << c.value;
    EXPECT_EQ('U', runner.GetC1());
    // The row holds U and then V, yet both letters of the record are U; a V here would have come
    // from the neighbouring column.
    EXPECT_EQ('U', runner.GetC2());
    EXPECT_EQ(1, runner.GetQuantity());
    EXPECT_EQ("Test runner 400", runner.GetDescription().bytes());
    EXPECT_EQ("NB-SLT", runner.GetOrderNumber().bytes());
    // This text comes from the technical row, the description above from the price row; they
    // differ by the 400 at the end, so a mix-up shows.
    EXPECT_EQ("Test runner", runner.GetT16().bytes());
    EXPECT_EQ("Clipped", runner.GetT17().bytes());
}

// A folding hinge's record takes its description, the drilling patterns of its two leaves, its supplier
// and order number; an article the catalogue lacks, or no record, fills nothing.
TEST_F(CatalogueTablesTest, AFoldingHingeFillsItsLeavesPatternsAndPrice)
{
    FittingRecord hinge;
    ASSERT_TRUE(Mittelscharniere().FillFittingRecord("FH-26", "HS-FH26", "Holm & Sohn", &hinge));
    EXPECT_EQ("Folding hinge 26", hinge.GetDescription().bytes());
    EXPECT_EQ("Cup 26 at 20", hinge.GetT1().bytes());
    EXPECT_EQ("Plate 2x5", hinge.GetT2().bytes());
    EXPECT_EQ("Holm & Sohn", hinge.GetSupplier().bytes());
    EXPECT_EQ("HS-FH26", hinge.GetOrderNumber().bytes());
    FittingRecord none;
    // A folding hinge that is not found leaves the record as it was, whereas a front fixture that
    // is not found clears its values.
    none.SetDescription("kept");
    EXPECT_FALSE(Mittelscharniere().FillFittingRecord("FH-none", "", "", &none));
    EXPECT_EQ("kept", none.GetDescription().bytes());
    EXPECT_FALSE(Mittelscharniere().FillFittingRecord("FH-26", "HS-FH26", "Holm & Sohn", nullptr));
}

// A runner's combined text: the runner's description, the accessory text and the drawer side's
// description, each left out when it is empty or the catalogue lacks the article.
TEST_F(CatalogueTablesTest, ARunnersCombinedTextJoinsItsArticlesDescriptions)
{
    // The parts are joined by single spaces, and a part left out takes its space with it: for
    // SL-none the text starts directly with "with brake".
    const struct {
        const char* runner;
        const char* accessory;
        const char* side;
        const char* text;
    } cases[] = {
        {"SL-450", "with brake", "DP-90", "Concealed runner 450 with brake Drawer side 90"},
        {"SL-500", "", "DP-140", "Side runner pair 500 Drawer side 140"},
        {"SL-none", "with brake", "DP-90", "with brake Drawer side 90"},
        {"", "", "DP-none", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, BuildRunnerCombinedText(c.runner, c.accessory, c.side).bytes()) << c.runner;
}

// The dowels of a connector for a joint: thickness modes 1 and 4 take a double-headed dowel of the board's
// whole thickness or a single one up to half of it; the other modes a single dowel of that thickness or
// any; kAnyThickness adds no condition.
TEST_F(CatalogueTablesTest, ADowelsThicknessConditionFollowsItsMode)
{
    // Both texts are searched for literally, so a change of wording or spacing in the filter's
    // query has to be repeated here.
    const std::string both = "((double_headed = 1 AND board_thickness = ?) OR (double_headed = 0 AND board_thickness <= ?))";
    const std::string single = "double_headed = 0 AND (board_thickness = 0 OR board_thickness = ?)";
    // The filter gets the thicknesses 16 and 19. Mode 0 binds the first, modes 2 and 3 the second.
    // Modes 1 and 4 bind 19 for the double-headed dowel and 9 for the single one: half of 19 is
    // 9.5, cut to a whole number.
    const struct {
        int32_t mode;
        const char* clause;
        std::vector<int> values;
    } cases[] = {
        {0, "single", {16}}, {1, "both", {19, 9}}, {2, "single", {19}}, {3, "single", {19}}, {4, "both", {19, 9}},
        {BolzenFilter::kAnyThickness, "none", {}},
    };
    for (const auto& c : cases) {
        BolzenFilter filter("CO-15", 16, 19, "", c.mode, 0, 0, 'B');
        const SQLStatement s = filter.BuildQuery();
        const std::string sql = s.sql.bytes();
        // Each clause is checked both ways, present in its own modes and absent in the others, so
        // "none" requires that neither is in the statement.
        EXPECT_EQ(std::string(c.clause) == "both", sql.find(both) != std::string::npos) << c.mode << ": " << sql;
        EXPECT_EQ(std::string(c.clause) == "single", sql.find(single) != std::string::npos) << c.mode << ": " << sql;
        std::vector<int> values;
        // The first two parameters belong to conditions ahead of the thickness. A condition added
        // before it shifts the values and needs another start index here.
        for (size_t i = 2; i < s.params.size(); ++i)
            values.push_back(int(s.params[i].integer));
        EXPECT_EQ(c.values, values) << c.mode;
    }
}

TEST_F(CatalogueTablesTest, PriceRowsAreRetriedWithTheSupplierNumber)
{
    // This row names its supplier by the number 4711 and not by name, as the search does. With the
    // order number NB-FF100-N it is the row that the second try, by number, has to find.
    db().Exec("INSERT INTO frontfixtures_sales (id, description, supplier, supplier_id) "
              "VALUES('FF-100', 'By number', '4711', 'NB-FF100-N')");
    Frontbefestigungen fixtures;
    FittingRecord record;
    ASSERT_TRUE(fixtures.FillFrontFixture("FF-100", "NB-FF100-N", "Nordbeschlag", "", "", &record));
    // The record takes the supplier as the row stores it, here the number, and not the name that
    // was asked for.
    EXPECT_EQ("4711", record.GetSupplier().bytes());
    EXPECT_EQ("By number", fixtures.GetDescription().bytes());
}

TEST_F(CatalogueTablesTest, ConnectorsOfKindCAndPNeedADowelWhateverTheCase)
{
    for (char kind : {'C', 'c', 'P', 'p'})
        EXPECT_FALSE(Verbinder::KindNeedsNoDowel(kind)) << kind;
    // A blank or zero kind counts as one that needs no dowel.
    for (char kind : {'S', ' ', '\0'})
        EXPECT_TRUE(Verbinder::KindNeedsNoDowel(kind)) << kind;
    Verbinder connectors;
    EXPECT_FALSE(connectors.NeedsNoDowel("CO-15"));
    EXPECT_TRUE(connectors.NeedsNoDowel("CO-S"));
    // An id without a row gives the same answer as a connector that needs no dowel, so true does
    // not prove that the connector exists.
    EXPECT_TRUE(connectors.NeedsNoDowel("not there"));
}

TEST_F(CatalogueTablesTest, TablesAreDeletedThroughEitherInterface)
{
    // A table has several base classes and may be owned through one of them. Each of these needs a
    // virtual destructor: without it, deleting through that base is undefined behaviour.
    BeschlagsInfoInterface* info = new TuerSchienen;
    delete info;
    SalesInfoInterface* sales = new TuerSchienen;
    delete sales;
    TypeSupplierResource* typed = new FrontInsertables(500, -1, -1, -1);
    delete typed;
}

// Adds the change log to the sample catalogue, for the tests that save, delete or import rows.
class MaterialChangesTest : public CatalogueTablesTest {
protected:
    void SetUp() override
    {
        CatalogueTablesTest::SetUp();
        // A skip in the base SetUp only ends that method, so without this check the log would
        // still be created for a test that will not run.
        if (IsSkipped())
            return;
        CreateChangeLog();
    }
};

TEST_F(MaterialChangesTest, EdgeBandingRowsAreWrittenThenRecorded)
{
    Kanten edges;
    CatalogueRowData row;
    row.mode = CatalogueRowData::kInsert;
    row.id = "EB-NEW";
    row.description = "Maple 'light'";
    row.thickness = 1.5;
    row.cost = 0.9;
    row.width = 42;
    row.supplier = "O'Brady Fittings";
    row.orderNumber = "OB-1";
    row.texture = "Maple";
    MaterialChanges changes;
    edges.SaveSalesRow(row, changes);
    EXPECT_EQ("Maple 'light'", Value("SELECT description FROM edgebandings WHERE id = 'EB-NEW'"));
    // Field 11 is the width. Comparing two characters accepts both 42 and 42.0, as a number may
    // come back as text with decimals.
    EXPECT_EQ("42", Kanten::GetValueById("EB-NEW", 11).Left(2).bytes());

    row.mode = CatalogueRowData::kUpdate;
    // An update finds the row by oldId and writes id into it, which makes a rename of the same
    // row; the query below finds it by its unchanged description.
    row.oldId = "EB-NEW";
    row.id = "EB-RENAMED";
    row.cost = 1.1;
    edges.SaveSalesRow(row, changes);
    EXPECT_EQ("EB-RENAMED", Rows("SELECT id FROM edgebandings WHERE description = 'Maple ''light'''"));

    row.mode = CatalogueRowData::kCostOnly;
    row.oldId = "EB-RENAMED";
    // A change of cost finds the row by oldId as well but does not write id, so no row of this
    // name may appear.
    row.id = "ignored";
    row.cost = 2.5;
    edges.SaveSalesRow(row, changes);
    EXPECT_EQ("2.5", Value("SELECT cost FROM edgebandings WHERE id = 'EB-RENAMED'"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM edgebandings WHERE id = 'ignored'"));

    row.mode = CatalogueRowData::kDelete;
    row.id = "EB-RENAMED";
    edges.SaveSalesRow(row, changes);
    EXPECT_EQ("0", Value("SELECT count(*) FROM edgebandings WHERE id = 'EB-RENAMED'"));

    // A mode that is none of the four builds an empty statement, and the save then leaves no entry
    // in the log.
    row.mode = 5;
    edges.SaveSalesRow(row, changes);
    EXPECT_TRUE(edges.BuildSaveStatement(row).IsEmpty());
    // An entry reads id, old id, table and operation: 1 is the edge bandings, and the operations
    // are 0 for insert, 1 for update, 2 for delete. The change of cost is logged as an update
    // under the id "ignored", although the table did not take that id.
    EXPECT_EQ("EB-NEW//1/0|EB-RENAMED/EB-NEW/1/1|ignored/EB-RENAMED/1/1|EB-RENAMED/EB-RENAMED/1/2", Changes());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(MaterialChangesTest, EdgeBandingPriceInterfaceAndLookups)
{
    Kanten edges;
    // The trailing empty part is field 2, which has no column name; reading its value by id gives
    // an empty text as well.
    EXPECT_EQ("thickness|supplier_id|texture|width||", [&] {
        std::string s;
        for (int16_t f : {1, 6, 10, 11, 2})
            s += edges.GetFieldName(f).bytes() + "|";
        return s;
    }());
    SalesInfoInterface& sales = edges;
    // An edge banding holds its price in its own row, found by id alone: neither the unknown order
    // number nor the unknown supplier prevents the match.
    ASSERT_TRUE(sales.FindSalesRow("EB-O'Brady", "whatever", "nobody"));
    EXPECT_EQ(0.8, sales.GetThickness());
    EXPECT_EQ("Oak veneer 'natural'", sales.GetDescription().bytes());
    EXPECT_EQ("OB-EB08", sales.GetOrderNumber().bytes());
    EXPECT_EQ("O'Brady Fittings", sales.GetSupplier().bytes());
    EXPECT_EQ(0.6, sales.GetCost());
    EXPECT_TRUE(sales.FindSalesBySupplier("EB-W2", "nobody"));
    EXPECT_EQ("m", sales.GetUnit().bytes());
    TXStringArray suppliers;
    sales.GetSalesSuppliers(suppliers);
    EXPECT_EQ(2u, suppliers.GetSize());
    EXPECT_EQ(0u, CriticalAlerts());

    // The second argument is the answer for an id without a row: EB-W2 gives its own 2, EB-none
    // the 1 passed in.
    EXPECT_EQ(2.0, Kanten::GetThicknessById("EB-W2", 1));
    EXPECT_EQ(1.0, Kanten::GetThicknessById("EB-none", 1));
    EXPECT_EQ("Oak", Kanten::GetValueById("EB-O'Brady", 10).bytes());
    EXPECT_TRUE(Kanten::GetValueById("EB-O'Brady", 2).IsEmpty());
}

TEST_F(MaterialChangesTest, EdgeBandingsAreReimportedOnlyFromAnExistingFile)
{
    // The folder does not exist yet, which makes the first import below the case of a missing
    // file.
    const std::filesystem::path earlier = userDir() / "earlier";
    Kanten edges;
    edges.ReimportFromFolder(NativePath::FolderFromNative(earlier.string()));
    EXPECT_EQ("3", Value("SELECT count(*) FROM edgebandings")) << "a missing file keeps the table";

    WriteFileBytes(earlier / "Materials/EdgeBandings.txt", "EB-OLD\t1\t0.5\t0\t0\tm\tX\tY\tOld\t1\tT\t19\r\n");
    // Without the current spec nothing can be imported: the table is kept as it was.
    const std::filesystem::path spec = MaterialsDir() / "EdgeBandingsSpec.txt";
    // The spec is moved away and not deleted, since the import further down needs it back.
    std::filesystem::rename(spec, userDir() / "spec");
    edges.ReimportFromFolder(NativePath::FolderFromNative(earlier.string()));
    EXPECT_EQ("3", Value("SELECT count(*) FROM edgebandings"));
    // A failed import must also close the transaction it opened, or later writes would wait in it
    // without being committed.
    EXPECT_FALSE(db().InTransaction());

    std::filesystem::rename(userDir() / "spec", spec);
    edges.ReimportFromFolder(NativePath::FolderFromNative(earlier.string()));
    // The import replaces the rows: the three sample bandings are gone and one is left.
    EXPECT_EQ("EB-OLD", Rows("SELECT id FROM edgebandings"));
    EXPECT_FALSE(db().InTransaction()) << "an import of its own is committed, not left open";

    // Inside a caller's transaction the import takes part in it.
    db().Begin();
    edges.ReimportFromFolder(NativePath::FolderFromNative(earlier.string()));
    // The import must leave the commit to the caller that began the transaction. Had it committed
    // by itself, the caller could no longer undo its own work together with the import.
    EXPECT_TRUE(db().InTransaction());
    db().Commit();
    EXPECT_EQ("EB-OLD", Rows("SELECT id FROM edgebandings"));
}

TEST_F(MaterialChangesTest, HandleRowsRecordTheChangeBeforeTheStatement)
{
    Griffe handles;
    CatalogueRowData row;
    MaterialChanges changes;
    row.mode = CatalogueRowData::kInsert;
    row.id = "HG-O'Brady";
    row.drillingPattern = "96";
    handles.SaveHandleRow(row, changes);
    EXPECT_EQ("96", Value("SELECT drillingpattern FROM handles WHERE id = 'HG-O''Brady'"));
    row.mode = CatalogueRowData::kUpdate;
    row.oldId = row.id;
    row.id = "HG-96";
    row.drillingPattern = "96-2";
    handles.SaveHandleRow(row, changes);
    EXPECT_EQ("HG-96", Value("SELECT id FROM handles WHERE drillingpattern = '96-2'"));
    // Handles take no change of cost through this method: the call neither alters the row nor logs
    // anything.
    row.mode = CatalogueRowData::kCostOnly;
    handles.SaveHandleRow(row, changes);
    row.mode = CatalogueRowData::kDelete;
    // The delete goes by id, HG-96; oldId still holds the name from before the rename and appears
    // in the log only.
    handles.SaveHandleRow(row, changes);
    EXPECT_EQ("0", Value("SELECT count(*) FROM handles WHERE id LIKE 'HG-9%'"));
    // Four saves leave three entries, the change of cost being absent; the 4 is the number of the
    // handles table in the log.
    EXPECT_EQ("HG-O'Brady//4/0|HG-96/HG-O'Brady/4/1|HG-96/HG-O'Brady/4/2", Changes());

    // A row that breaks the unique id is reported; its change is already recorded.
    row.mode = CatalogueRowData::kInsert;
    // The sample catalogue already has HG-128, so the insert fails and raises the one alert. As
    // the log is written first, an entry for a handle does not prove that the table was changed.
    row.id = "HG-128";
    handles.SaveHandleRow(row, changes);
    EXPECT_EQ("1", Value("SELECT count(*) FROM materials_changes WHERE id = 'HG-128'"));
    EXPECT_EQ(1u, CriticalAlerts());

    EXPECT_EQ("GriffAngle2", GetHandleString(kHandleGriffAngle2).bytes());
    EXPECT_EQ("Placement", GetHandleString(kHandlePlacement).bytes());
}

}  // namespace
