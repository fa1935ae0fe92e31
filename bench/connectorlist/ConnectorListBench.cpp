// The connector page over n connectors of type C (each needing a bolt) with five bolts each, from 20
// suppliers: the supplier popup (the supplier query with one bolt query per row), the connector list (the
// list query through the filter and filler into the list control), and the plain list query stepped
// through SQLite's C API on the same file. Growth with n should be linear for all three.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/catalogue/SQLDateiValues.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderListBrowserView.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "ui/UserInterface.h"

namespace {

// Measures how the connector page's queries scale with the size of the catalogue. Database(n)
// hands out one shared database and rebuilds its tables when n changes, before the timed loop
// starts. The popup benchmark runs the supplier query through a filler, the list benchmark refills
// a real list control by way of its filter, and the plain benchmark steps the list query by hand
// as the yardstick. The first two also check their result against the known contents of the
// catalogue.
constexpr int kSuppliers = 20;
constexpr int kBoltsPerConnector = 5;
constexpr int kListItem = 4;

// The smallest dialog that can carry the list: one list browser, whose item number kListItem is
// the one the view is attached to later.
class ConnectorDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Connectors", false, "OK", "Cancel");
        L.CreateListBrowser(fDialogId, kListItem, 144, 12);
        L.SetFirstLayoutItem(fDialogId, kListItem);
        return fDialogId;
    }
};

// Spreads the connectors evenly by remainder: 23 gives Supplier 3, and with 500 connectors each
// supplier has 25.
std::string Supplier(int i) { return "Supplier " + std::to_string(i % kSuppliers); }

struct BenchDatabase : BenchHost {
    ui::UserInterface ui;
    // The size the tables were last built for. It starts at 0, so the first Fill with a positive n
    // builds them.
    int connectors = 0;

    BenchDatabase() : BenchHost("lwbench-connectors")
    {
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        ui.Install(host);
    }
    ~BenchDatabase()
    {
        // The singletons are destroyed first, while the folders and the host they may use still
        // stand.
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }

    // The catalogue of n connectors, built anew when n changes.
    void Fill(int n)
    {
        // The benchmark library calls a function several times while it settles the iteration
        // count; the repeated calls with the same n end here.
        if (n == connectors)
            return;
        connectors = n;
        SQLiteDB* db = SQLiteDB::Instance();
        // Tables of the previous size have to go before CREATE TABLE can succeed again. SQLite
        // drops their indexes with them, so the index names below are free too.
        for (const char* table : {"connectors", "connectors_sales", "connectors_favorites", "dowels", "dowels_sales",
                                  "dowels_favorites"})
            db->Exec(TXString("DROP TABLE IF EXISTS ") + table);
        db->Exec("CREATE TABLE connectors (id TEXT, connector_type TEXT, series_bolt TEXT, bolthead_diameter NUMERIC, "
                 "caps_series TEXT, surface_distance NUMERIC, drilling_diameter NUMERIC, drilling_depth1 NUMERIC, "
                 "drilling2 NUMERIC, drilling_depth2 NUMERIC, drilling_distance NUMERIC, min_board_thickness NUMERIC)");
        db->Exec("CREATE TABLE connectors_sales (id TEXT, description TEXT, supplier TEXT, supplier_id TEXT)");
        // Both favourites tables are created but stay empty, so no article in this catalogue is a
        // favourite.
        db->Exec("CREATE TABLE connectors_favorites (id TEXT, favorite TEXT, usage TEXT, favorite_supplier TEXT)");
        db->Exec("CREATE TABLE dowels (id TEXT, minimum_board_thickness NUMERIC, board_thickness NUMERIC, "
                 "connector_distance NUMERIC, horizontal_drilling_depth NUMERIC, double_headed NUMERIC, "
                 "horizontal_drilling_diameter NUMERIC, vertical_drilling_depth NUMERIC, series_bolt TEXT, "
                 "head_diameter NUMERIC, angle_max NUMERIC, twin_dowel NUMERIC)");
        db->Exec("CREATE TABLE dowels_sales (id TEXT, description TEXT, supplier TEXT, supplier_id TEXT)");
        db->Exec("CREATE TABLE dowels_favorites (id TEXT, favorite TEXT, usage TEXT, favorite_supplier TEXT)");
        for (const char* index :
             {"CREATE INDEX ci ON connectors (id)", "CREATE INDEX cs ON connectors (series_bolt)",
              "CREATE INDEX csi ON connectors_sales (id)", "CREATE INDEX cso ON connectors_sales (supplier_id)",
              "CREATE INDEX di ON dowels (id)", "CREATE INDEX ds ON dowels (series_bolt)",
              "CREATE INDEX dsi ON dowels_sales (id)"})
            db->Exec(index);
        db->Begin();
        for (int i = 0; i < n; ++i) {
            const std::string id = "CO-" + std::to_string(i);
            const std::string series = "S" + std::to_string(i);
            // The values follow the column order of CREATE TABLE, as no columns are named. Head
            // diameter 7, drilling 8, depth 34 and distance 24 equal the matching columns of the
            // dowel rows below.
            db->Exec("INSERT INTO connectors VALUES (?, 'C', ?, 7, 'S15', 9.5, 15, 13.5, 8, 34, 24, 0)",
                     {TXString(id), TXString(series)});
            db->Exec("INSERT INTO connectors_sales VALUES (?, 'Cam connector', ?, ?)",
                     {TXString(id), TXString(Supplier(i)), TXString("O-" + id)});
            for (int b = 0; b < kBoltsPerConnector; ++b) {
                const std::string bolt = "DO-" + std::to_string(i) + "-" + std::to_string(b);
                // The bolt shares its series with just one connector: DO-23-0 to DO-23-4 all carry
                // S23, as does CO-23. Each connector therefore finds its own five bolts, and 2,000
                // connectors make 10,000 dowel rows.
                db->Exec("INSERT INTO dowels VALUES (?, 0, 0, 24, 34, 0, 8, 8, ?, 7, 0, 0)",
                         {TXString(bolt), TXString(series)});
                db->Exec("INSERT INTO dowels_sales VALUES (?, 'Dowel', ?, ?)",
                         {TXString(bolt), TXString(Supplier(i)), TXString("O-" + bolt)});
            }
        }
        db->Commit();
    }
};

BenchDatabase& Database(int n)
{
    // One database for the whole program. Each benchmark runs through 500, 1000 and 2000, so the
    // tables are rebuilt whenever the size changes.
    static BenchDatabase database;
    database.Fill(n);
    return database;
}

// Sets the same joint for a filter with or without a view; the popup passes null since it fills no
// list.
void Joint(VerbinderFilter& filter, VerbinderListBrowserView* view)
{
    filter.SetParameters("All Suppliers", "Ignore", view, 19, 0, 0, 19, 0, 1, 0, 'x');
}

void BM_SupplierPopup(benchmark::State& state)
{
    Database(int(state.range(0)));
    size_t suppliers = 0;
    for (auto _ : state) {
        // Filter, values and filler are new in each pass, so nothing found in one pass can shorten
        // the next. The filler is declared last and so goes before the two objects it was given.
        VerbinderRWFilter filter(true);
        Joint(filter, nullptr);
        SQLDateiValues values(0, false);
        const SQLStatement s = filter.BuildSupplierQuery();
        BeschlaegeFiller filler(values, filter);
        SQLiteDB::Instance()->Query(s.sql, filler, s.params);
        suppliers = values.GetValues().GetSize();
    }
    // The 20 supplier names and one further entry are expected, 21 in all. A smaller count means
    // that some connectors found no bolts, and the time would be for less work.
    if (suppliers != kSuppliers + 1)
        state.SkipWithError("every supplier has a connector with bolts");
    state.counters["suppliers"] = double(suppliers);
}

void BM_ConnectorList(benchmark::State& state)
{
    Database(int(state.range(0)));
    ConnectorDialog dialog;
    // The layout has to exist before the view is attached to its list item; columns, filter and
    // joint values follow before the first refill.
    dialog.CreateLayout();
    VerbinderListBrowserView view;
    view.Attach(&dialog, kListItem, 1);
    view.AddStandardColumns("Connector");
    VerbinderRWFilter filter(true);
    view.SetFilter(&filter);
    view.SetJointValues(19, 0, 0, 'x');
    size_t rows = 0;
    for (auto _ : state) {
        // The timed step: the list is filled again for all suppliers.
        view.ResetFilter("All Suppliers");
        rows = size_t(view.GetRowCount());
    }
    // The count is taken after the last refill. With 500 connectors it must be 500, not the 2,500
    // of their bolts, and not a multiple of 500 from rows left over by earlier passes.
    if (rows != size_t(state.range(0)))
        state.SkipWithError("one row per connector");
    state.counters["rows"] = double(rows);
}

void BM_PlainListQuery(benchmark::State& state)
{
    Database(int(state.range(0)));
    sqlite3* db = SQLiteDB::Instance()->GetHandle();
    VerbinderFilter filter;
    // Not set through Joint: the fourth argument is 0 here, where Joint passes 19.
    filter.SetParameters("All Suppliers", "Ignore", nullptr, 0, 0, 0, 19, 0, 1, 0, 'x');
    const SQLStatement query = filter.BuildQuery();
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, query.sql.c_str(), -1, &statement, nullptr);
        int index = 1;
        for (const SQLValue& value : query.params) {
            if (value.kind == SQLValue::Kind::Real)
                sqlite3_bind_double(statement, index++, value.real);
            else
                sqlite3_bind_text(statement, index++, value.text.c_str(), -1, SQLITE_TRANSIENT);
        }
        std::vector<std::string> values;
        // Counted afresh in each pass, so the counter shows the rows of one query and not the sum
        // over all passes.
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                // SQLite returns a null pointer for a NULL column, from which no string may be
                // built; it is kept as an empty text.
                values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(values);
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

BENCHMARK(BM_SupplierPopup)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectorList)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainListQuery)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
