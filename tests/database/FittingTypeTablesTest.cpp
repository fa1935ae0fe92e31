/*
 * Checks how a numeric fitting kind leads to a catalogue table's name and then to a table object,
 * and how a supplier list is built from query rows. The three create functions turn a kind into a
 * name and make the object with the class registered for it, so a test sets the outcome by what it
 * registers beforehand. The caller owns the object and deletes it through its interface. Supplier
 * values arrive row by row from a cursor, through a processor that passes them to the list.
 */
#include "DatabaseFixture.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/catalogue/SQLDateiValues.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/Auszuege.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

namespace {

// Goes up and down with CountedFittingsTable's constructor and destructor; a case must leave it at
// 0, or the next case's expected 3 is off.
int gLiveTables = 0;

// A fittings table of any name that counts its live objects.
class CountedFittingsTable : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    explicit CountedFittingsTable(const TXString& name) : SQLiteFavoriteSalesTable(name) { ++gLiveTables; }
    ~CountedFittingsTable() override { --gLiveTables; }
    // Finds no record: the tests look at the table's name and lifetime alone.
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override { return false; }
};

class FittingTypeTablesTest : public DatabaseFixture {
protected:
    void RegisterCounted(const TXString& name)
    {
        // The factory copies the name, since it runs after this call's argument may be gone.
        RegisterSQLTableClass(name, [name] { return new CountedFittingsTable(name); });
    }
    // Takes whichever pointer a create function returned and casts it across to the SQLiteTable of
    // the same object, so T must be polymorphic. A null pointer, or an object that is no
    // SQLiteTable, gives "(null)".
    template <class T>
    static std::string NameOf(T* table)
    {
        auto* base = dynamic_cast<SQLiteTable*>(table);
        return base ? base->GetTableName().bytes() : std::string("(null)");
    }
};

TEST_F(FittingTypeTablesTest, EachFunctionFollowsTheCodeTableWithItsOwnExceptions)
{
    // These codes cover the names expected below: 22 shares foldinghinges with 21, 24 shares
    // foldingtracks with 23, and 28 shares foldingguides with 25. With the classes present, an
    // expected miscellaneous shows a choice by code and not a fallback for a missing class.
    for (const int code : {0, 1, 2, 5, 21, 23, 25, 33, 36, 37, 39, 42, 1005})
        RegisterCounted(GetFittingTypeTableName(code));
    RegisterCounted("miscellaneous");

    // The sales column follows the code table throughout. The fittings column turns 33, 37, 42 and
    // 1005 into miscellaneous, the salesTable column 39, 42 and 1005.
    const struct {
        int code;
        const char* sales;
        const char* fittings;
        const char* salesTable;
    } cases[] = {
        {0, "connectors", "connectors", "connectors"},
        {1, "sliders", "sliders", "sliders"},
        {21, "foldinghinges", "foldinghinges", "foldinghinges"},
        {22, "foldinghinges", "foldinghinges", "foldinghinges"},
        {23, "foldingtracks", "foldingtracks", "foldingtracks"},
        {24, "foldingtracks", "foldingtracks", "foldingtracks"},
        {33, "clipsfront", "miscellaneous", "clipsfront"},
        {36, "lockcases", "lockcases", "lockcases"},
        {37, "lockbarrels", "miscellaneous", "lockbarrels"},
        {39, "suspensionbrackets", "suspensionbrackets", "miscellaneous"},
        {42, "countertopconnectors", "miscellaneous", "miscellaneous"},
        {1005, "countertopinsertables", "miscellaneous", "miscellaneous"},
        {17, "miscellaneous", "miscellaneous", "miscellaneous"},
        {25, "foldingguides", "foldingguides", "foldingguides"},
        {28, "foldingguides", "foldingguides", "foldingguides"},
        {34, "miscellaneous", "miscellaneous", "miscellaneous"},
        {41, "miscellaneous", "miscellaneous", "miscellaneous"},
        {-1, "miscellaneous", "miscellaneous", "miscellaneous"},
    };
    for (const auto& c : cases) {
        SalesInfoInterface* sales = CreateSalesInfoForFittingType(c.code);
        BeschlagsInfoInterface* fittings = CreateFittingsInfoForFittingType(c.code);
        SQLiteSalesTable* salesTable = CreateSalesTableForFittingType(c.code);
        EXPECT_EQ(c.sales, NameOf(sales)) << c.code;
        EXPECT_EQ(c.fittings, NameOf(fittings)) << c.code;
        EXPECT_EQ(c.salesTable, NameOf(salesTable)) << c.code;
        // One new object per function, even where the three names are equal.
        EXPECT_EQ(3, gLiveTables) << c.code;
        // Each is deleted through the interface it came as, and goes whole.
        delete sales;
        delete fittings;
        delete salesTable;
        EXPECT_EQ(0, gLiveTables) << c.code;
    }
}

// Each fitting kind reads the catalogue table of its own articles; kinds without one read the miscellaneous.
TEST_F(FittingTypeTablesTest, EveryKindNamesTheTableOfItsArticles)
{
    // Kinds may share a table, as 25 to 28 do with foldingguides; numbers with no table of their
    // own, such as 1004 and -1, give miscellaneous rather than an empty name.
    const std::pair<int, const char*> kinds[] = {
        {0, "connectors"},      {1, "sliders"},         {2, "hinges"},          {3, "shelfstuds"},
        {4, "locks"},           {5, "miscellaneous"},   {6, "dowels"},          {7, "caps"},
        {8, "sockets"},         {9, "mountingplates"},  {10, "frontfixtures"},  {11, "bottomprofiles"},
        {12, "backs"},          {13, "clothesrails"},   {14, "clothesrailbearings"}, {15, "handles"},
        {16, "woodenpins"},     {17, "miscellaneous"},  {18, "miscellaneous"},  {19, "miscellaneous"},  {20, "leglevellers"},
        {21, "foldinghinges"},  {22, "foldinghinges"},  {23, "foldingtracks"},  {24, "foldingtracks"},
        {25, "foldingguides"},  {26, "foldingguides"},  {27, "foldingguides"},  {28, "foldingguides"},  {29, "handleprofiles"}, {30, "levellersplate"},
        {31, "levellersclip"},  {32, "drawerprofiles"}, {33, "clipsfront"},     {34, "miscellaneous"},  {35, "miscellaneous"},
        {36, "lockcases"},      {37, "lockbarrels"},    {38, "lockrods"},       {39, "suspensionbrackets"},
        {40, "miscellaneous"},  {41, "miscellaneous"},  {42, "countertopconnectors"}, {1005, "countertopinsertables"},
        {1004, "miscellaneous"}, {-1, "miscellaneous"}};
    for (const auto& [kind, table] : kinds)
        EXPECT_EQ(table, GetFittingTypeTableName(kind).bytes()) << kind;
}

TEST_F(FittingTypeTablesTest, TablesWhoseClassIsMissingGiveNull)
{
    // Nothing registered: not even the miscellaneous table can be made.
    EXPECT_EQ(nullptr, CreateSalesInfoForFittingType(17));
    // Kind 2 has a table of its own, hinges, and still gives null without its class.
    EXPECT_EQ(nullptr, CreateFittingsInfoForFittingType(2));
    EXPECT_EQ(nullptr, CreateSalesTableForFittingType(1005));
    // The classes of this build: drawer runners are there.
    ResetSQLTableClasses();
    BeschlagsInfoInterface* runners = CreateFittingsInfoForFittingType(1);
    EXPECT_NE(nullptr, dynamic_cast<Auszuege*>(runners));
    delete runners;
    // A table that is no fittings table is not handed out as one.
    RegisterSQLTableClass("locks", [] { return new SQLiteTable("locks"); });
    // Kind 4 reads locks, whose factory now makes a plain SQLiteTable with neither interface; the
    // result is null, not a wrongly typed pointer.
    EXPECT_EQ(nullptr, CreateFittingsInfoForFittingType(4));
    EXPECT_EQ(nullptr, CreateSalesInfoForFittingType(4));
}

// Hands every row of a query to the presenter, as a fittings filler does with the rows its filter accepts.
class PresentAll : public SQLiteCursorProcessor {
public:
    // Keeps a reference, so the presenter must outlive this object.
    explicit PresentAll(SQLPresenter& presenter) : fPresenter(presenter) {}
    int ProcessRow(SQLiteCursor* cursor) override
    {
        fPresenter.ProcessRow(cursor);
        // Zero keeps the query going to its last row.
        return 0;
    }

private:
    SQLPresenter& fPresenter;
};

using SQLDateiValuesTest = DatabaseFixture;

TEST_F(SQLDateiValuesTest, AllSuppliersStaysFirstDuplicatesIgnoringCaseGoAndAmpersandsAreDoubled)
{
    db().Exec("CREATE TABLE f (supplier TEXT)");
    db().Exec("INSERT INTO f VALUES ('Zeta'), ('Alpha & Co'), ('ALPHA & CO'), ('Aardvark'), ('beta'), ('Beta')");
    const auto values = [&](bool noAll) {
        SQLDateiValues list(2, noAll);
        PresentAll present(list);
        // Insertion order decides which spelling survives: Alpha & Co comes before ALPHA & CO and
        // beta before Beta.
        db().Query("SELECT supplier FROM f ORDER BY rowid", present);
        std::string joined;
        for (const TXString& v : list.GetValues())
            joined += (joined.empty() ? "" : "|") + v.bytes();
        return joined;
    };
    // All Suppliers stands ahead of Aardvark although it would sort after it, and beta precedes
    // Zeta because case is ignored; by bytes the capital Z would win.
    EXPECT_EQ("All Suppliers|Aardvark|Alpha && Co|beta|Zeta", values(false));
    EXPECT_EQ("Aardvark|Alpha && Co|beta|Zeta", values(true));
    EXPECT_EQ("All Suppliers", SQLDateiValues(0, false).GetValues().GetAt(0).bytes());
    EXPECT_EQ(1u, SQLDateiValues(0, false).GetValues().GetSize());
    EXPECT_EQ(2, SQLDateiValues(2, true).GetType());
}

}  // namespace
