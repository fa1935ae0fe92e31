/*
 * Checks the two countertop tables, connectors and insertables, first on tables the tests create
 * and fill themselves and then on the sample catalogue. The first part covers creating the tables
 * from their specification, making one by its class name, and finding the supplier's name for an
 * article. In the lookups, FindById selects the article and GetSupplierName then answers for it,
 * so that order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DatabaseFixture.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/Suppliers.h"
#include "database/tables/CountertopInsertables.h"

namespace {

class CountertopTablesTest : public DatabaseFixture {
protected:
    std::string Tables()
    {
        // Sorted by name, so the expected text does not depend on the order in which the tables
        // were created.
        return Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'countertop%' ORDER BY name");
    }
};

TEST_F(CountertopTablesTest, CreateFromSpecMakesEmptyTablesOnceAndBothAreRegistered)
{
    CountertopConnectors connectors;
    CountertopInsertables insertables;
    // The second run must leave existing tables as they are: the checks below still find four
    // tables, all empty.
    for (int run = 0; run < 2; ++run) {
        connectors.CreateFromSpec();
        insertables.CreateFromSpec();
    }
    EXPECT_EQ("countertopconnectors|countertopconnectors_sales|countertopinsertables|countertopinsertables_sales",
              Tables());
    for (const char* table : {"countertopconnectors", "countertopconnectors_sales", "countertopinsertables",
                              "countertopinsertables_sales"})
        EXPECT_EQ("0", Value(std::string("SELECT count(*) FROM ") + table)) << table;
    EXPECT_EQ("CIC", connectors.GetShortName().bytes());
    EXPECT_EQ("CountertopConnectorsTech.txt", connectors.GetDataFileName().bytes());
    EXPECT_EQ("", connectors.GetFieldName(0).bytes());

    ResetSQLTableClasses();
    // The caller owns the new table and sees only its base class, so the dynamic_cast below is
    // what shows that the right class was made.
    const std::unique_ptr<SQLiteTable> made(MakeSQLTable("CountertopConnectors"));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("countertopconnectors", made->GetTableName().bytes());
    EXPECT_NE(nullptr, dynamic_cast<CountertopConnectors*>(made.get()));
}

TEST_F(CountertopTablesTest, SupplierNameOfTheSalesRowIsLookedUpAsABoundValue)
{
    Suppliers().CreateFromSpec();
    CountertopConnectors connectors;
    connectors.CreateFromSpec();
    db().Exec("INSERT INTO suppliers (id, name) VALUES (4, 'Nordholz'), ('4''x', 'Quote & Co')");
    // Apart from C2, these rows all name supplier 4, yet C6 is expected to give no name and C5
    // another one: the supplier comes from the sales row, with no fallback to this one.
    db().Exec("INSERT INTO countertopconnectors (id, supplier, type) VALUES ('C1', 4, 1), ('C2', 9, 1), ('C3', 4, 1), "
              "('C4', 4, 1), ('C5', 4, 1), ('C6', 4, 1)");
    // A sales file names its supplier as the lists show it (C5); an id of "suppliers" gives its name.
    db().Exec("INSERT INTO countertopconnectors_sales (id, supplier) VALUES ('C1', '4'), ('C2', '9'), ('C3', '4''x'), "
              "('C4', '4'' OR ''1''=''1'), ('C5', 'Quote & Co'), ('C6', 'Nobody')");
    // C2 names an id that suppliers lacks. C3's id contains a quote and must still be found. C4's
    // text would alter the condition if it were joined into the SQL; as a bound value it is merely
    // an id that no supplier has, so the name is empty.
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {{"C1", "Nordholz"}, {"C2", ""},           {"C3", "Quote & Co"},
                 {"C4", ""},         {"C5", "Quote & Co"}, {"C6", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(connectors.FindById(c.id)) << c.id;
        EXPECT_EQ(c.name, connectors.GetSupplierName().bytes()) << c.id;
    }
}

}  // namespace

#include "CatalogueFixture.h"

namespace {

class SampleCountertopTablesTest : public CatalogueFixture {};

// The sample installation's sales files name the suppliers the connector record and the lists carry.
TEST_F(SampleCountertopTablesTest, EverySampleArticleNamesItsSupplier)
{
    db();
    struct Case {
        const char* id;
        bool connector;
        const char* supplier;
    } cases[] = {{"WC-150", true, "Holm & Sohn"},
                 {"WC-65", true, "Holm & Sohn"},
                 {"CI-Tray-400", false, "Nordbeschlag"},
                 {"WB-Lid-30", false, "O'Brady Fittings"}};
    for (const Case& c : cases) {
        CountertopConnectors connectors;
        CountertopInsertables insertables;
        // The cast gives both branches the common base type, which the conditional operator needs,
        // as neither table class converts to the other. The reference binds to the table itself,
        // not to a copy.
        SymbolSalesTable& table = c.connector ? static_cast<SymbolSalesTable&>(connectors) : insertables;
        ASSERT_TRUE(table.FindById(c.id)) << c.id;
        EXPECT_EQ(c.supplier, table.GetSupplierName().bytes()) << c.id;
    }
}

}  // namespace
