// Material cost lines: a parts list of 5,000 to 20,000 parts of 200 articles (boards, edge bands, coverings
// and bought-in parts; every twentieth article has no price row) collected with the catalogue's price
// tables, against the same look-ups on one table per family alone. Collecting makes a price table per
// part and merges the lines by article, so it should stay within 2x of the bare look-ups (with or
// without one read transaction around them) and grow linearly with the parts.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteSalesTable.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/partlists/TeileListe.h"
#include "sdk/NativePath.h"

namespace {

// Compares collecting a priced material list with looking up the same parts' price rows directly.
// One shared bench creates the database, registers a table class for each of the four families and
// writes the price rows. Fill then makes parts whose article, and so family, follows from their
// index, and both kinds of benchmark use such a list. The look-ups run with and without a
// surrounding transaction to show what the transaction itself contributes.
constexpr int kArticles = 200;
const char* const kFamilies[] = {"boards", "edgebandings", "coverings", "boughtinparts"};

struct CostLinesBench : BenchHost {
    WorkshopPreferences preferences;

    CostLinesBench() : BenchHost("lwbench-costlines")
    {
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        // The blanket null registration comes first and the four factories after it; the other way
        // round, null would be the last registration for any family that is also in TableNames().
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("CREATE TABLE suppliers (id NUMERIC, name TEXT)");
        for (const char* family : kFamilies) {
            db->Exec(TXString("CREATE TABLE ") + family +
                     "_sales (id TEXT, description TEXT, cost NUMERIC, markup NUMERIC, waste NUMERIC, unit TEXT,"
                     " amount_per_unit NUMERIC, supplier TEXT, supplier_id TEXT)");
            // The index leads with the article id, followed by the order number, the two keys
            // passed to the look-up along with the supplier.
            db->Exec(TXString("CREATE INDEX ") + family + "_sales_index ON " + family + "_sales (id, supplier_id)");
            // The factory keeps its own copy of the name, as it is called long after this loop has
            // ended.
            RegisterSQLTableClass(family, [n = TXString(family)] { return static_cast<SQLiteTable*>(new SQLiteSalesTable(n)); });
        }
        db->Exec("BEGIN");
        for (int a = 0; a < kArticles; ++a) {
            // Leaves out articles 19, 39 and so on to 199, ten in all. Each of them leaves
            // remainder 3 when divided by 4, so the articles without a price are all bought-in
            // parts.
            if (a % 20 == 19)
                continue;
            const bool bought = Family(a) == 3;
            // Article 7 becomes A-7 at 7.5 per piece from "Supplier" with order number ON-7;
            // articles of the other families have an empty supplier and number. The temporary
            // behind c_str() lives until the whole call has ended.
            db->Exec(TXString::Formatted("INSERT INTO %s_sales VALUES ('A-%d', 'Article %d', %d.5, 20, 10, '%s', 1, '%s', '%s')",
                                         kFamilies[Family(a)], a, a, a, Family(a) == 0 ? "m2" : bought ? "piece" : "m",
                                         bought ? "Supplier" : "", bought ? TXString::Formatted("ON-%d", a).c_str() : ""));
        }
        db->Exec("COMMIT");
    }
    ~CostLinesBench()
    {
        // Singletons first, then the table classes and folders, and the host last.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        InstallHost(previous);
    }
    // Decides the price table here and the class of part in Fill, so the two agree as long as both
    // ask this function.
    static int Family(int article) { return article % 4; }

    static void Fill(TeileListe& parts, int count)
    {
        // The articles repeat after 200 parts: 5,000 parts are 25 rounds, and 250 of them name an
        // article without a price row.
        for (int i = 0; i < count; ++i) {
            const int a = i % kArticles;
            const TXString id = TXString::Formatted("A-%d", a);
            switch (Family(a)) {
            case 0:
                parts.Append(new Traegermaterial(id, 600, 400, 19, 2, "Side", "Unit", 600, 720, 560, 1, 1, 1, 1, ""));
                break;
            case 1:
                parts.Append(new Kante(id, 600, 22, 1, 2, "Side", "Unit", 600, 720, 560, ""));
                break;
            case 2:
                parts.Append(new Belag(id, 600, 400, 0.8, 1, "Door", "Unit", 600, 720, 560, 0, 0, 0, 0, ""));
                break;
            default:
                parts.Append(new Zukaufteil(id, 1, "Accessories", 2000, "Unit", 600, 720, 560, "", TXString::Formatted("ON-%d", a),
                                            "Supplier"));
                break;
            }
        }
    }
};

CostLinesBench& Bench()
{
    static CostLinesBench bench;
    return bench;
}

// inTransaction: the look-ups read in one read transaction, as the collection does.
void FindSalesRowAlone(benchmark::State& state, bool inTransaction)
{
    // The reference is not read below, but the call must come first: it creates the tables and
    // registers the classes MakeSQLTable needs.
    CostLinesBench& b = Bench();
    TeileListe parts;
    CostLinesBench::Fill(parts, int(state.range(0)));
    std::vector<std::unique_ptr<SalesInfoInterface>> tables;
    // One table per family, in the order of the Family numbers, is reused for all parts and
    // passes, unlike in the collection.
    for (const char* family : kFamilies)
        tables.emplace_back(dynamic_cast<SalesInfoInterface*>(MakeSQLTable(family)));
    for (auto _ : state) {
        // Begin and Commit lie inside the timed loop and are paid once per pass. Without them
        // SQLite opens and ends a read transaction for each look-up.
        if (inTransaction)
            SQLiteDB::Instance()->Begin();
        size_t found = 0;
        for (size_t i = 0; i < parts.GetCount(); ++i) {
            const Teil& part = *parts.GetAt(i);
            // Relies on Fill's order: part 205 is article 5, family 1, and so goes to the edge
            // band table.
            SalesInfoInterface& table = *tables[size_t(CostLinesBench::Family(int(i) % kArticles))];
            found += table.FindSalesRow(part.GetItemId(), part.GetOrderNumber(), part.GetSupplier());
        }
        if (inTransaction)
            SQLiteDB::Instance()->Commit();
        benchmark::DoNotOptimize(found);
        state.counters["found"] = double(found);
    }
    (void)b;
    state.SetComplexityN(state.range(0));
}

void BM_FindSalesRowAlone(benchmark::State& state) { FindSalesRowAlone(state, false); }
void BM_FindSalesRowAloneInOneTransaction(benchmark::State& state) { FindSalesRowAlone(state, true); }

void BM_Collect(benchmark::State& state)
{
    CostLinesBench& b = Bench();
    TeileListe parts;
    CostLinesBench::Fill(parts, int(state.range(0)));
    for (auto _ : state) {
        // New lists for each pass, so that lines of an earlier pass are not merged into this one.
        MaterialInfoListen lists;
        lists.Collect(parts, b.preferences, false);
        benchmark::DoNotOptimize(lists.GetTotal());
        state.counters["lines"] = double(lists.GetBoardList()->GetCount() + lists.GetEdgeList()->GetCount() +
                                         lists.GetCoveringList()->GetCount() + lists.GetBoughtInList()->GetCount());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

// The three sizes double each time, which gives the linear fit its points; a linear run doubles
// its time with them.
BENCHMARK(BM_FindSalesRowAlone)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FindSalesRowAloneInOneTransaction)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Collect)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
