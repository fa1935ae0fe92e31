// The hinge dialog's list over 20,000 hinges of 50 suppliers: the hinge filter's statement run through
// the filler into the list view's control, against the same statement and values prepared, bound and
// stepped through SQLite's C API on the same file, every column of each row fetched into strings.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <random>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/LayoutManagerDialog.h"
#include "database/tables/FittingsCatalogue.h"
#include "fittings/lists/FittingsListViews.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "ui/UserInterface.h"

namespace {

constexpr int kHinges = 20000;
// Supplier numbers run from 0 to 49 for hinges and mounting plates alike, so whichever supplier a
// hinge draws in Fill also sells a plate.
constexpr int kSuppliers = 50;

class HingeDialog : public LayoutManagerDialog {
public:
    // The layout holds just one text item; the list control is added later by the view that
    // BM_HingeList attaches. The id is stored in fDialogId first because the calls after it
    // address the layout by that id.
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Hinges", false, "OK", "Cancel");
        L.CreateStaticText(fDialogId, 3, "Hinges", -1);
        L.SetFirstLayoutItem(fDialogId, 3);
        return fDialogId;
    }
};

std::string Supplier(int i) { return "Supplier " + std::to_string(i); }

struct BenchDatabase : BenchHost {
    ui::UserInterface ui;

    // Order matters: old singletons are dropped and the program folders pointed at this bench's
    // own data folder before Fill asks for SQLiteDB::Instance.
    BenchDatabase() : BenchHost("lwbench-hinges")
    {
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        ui.Install(host);
        Fill();
    }
    // This body runs before the ui member and the BenchHost base are destroyed, so the singletons
    // go while the host still exists, and the installed host pointer is cleared before its object
    // ends.
    ~BenchDatabase()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }

    void Fill()
    {
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("CREATE TABLE hinges (id TEXT, usage_angle NUMERIC, door_gap NUMERIC, flap_allowed NUMERIC, "
                 "unit_side_shape TEXT, group_link_type TEXT, cup_distance NUMERIC)");
        db->Exec("CREATE TABLE hinges_sales (id TEXT, description TEXT, supplier TEXT, supplier_id TEXT)");
        db->Exec("CREATE TABLE hinges_favorites (id TEXT, favorite TEXT, usage TEXT, favorite_supplier TEXT)");
        db->Exec("CREATE TABLE hingesplatesdims (id TEXT, group_hinge TEXT, group_mountingplate TEXT, "
                 "door_overlay NUMERIC, cup_distance NUMERIC)");
        db->Exec("CREATE TABLE mountingplates (id TEXT, group_mountingplates TEXT, drilling_diameter NUMERIC, "
                 "drilling_depth NUMERIC, distance NUMERIC)");
        db->Exec("CREATE TABLE mountingplates_sales (id TEXT, description TEXT, supplier TEXT, supplier_id TEXT)");
        for (const char* index : {"CREATE INDEX hi ON hinges (id)", "CREATE INDEX hsi ON hinges_sales (id)",
                                  "CREATE INDEX hpg ON hingesplatesdims (group_hinge)",
                                  "CREATE INDEX mpg ON mountingplates (group_mountingplates)",
                                  "CREATE INDEX mpsi ON mountingplates_sales (id)"})
            db->Exec(index);
        // One transaction spans all 40,101 inserts; without it SQLite would commit every statement
        // on its own, and the setup would take far longer.
        db->Begin();
        // Every supplier gets one plate, all in group P1: supplier 7 sells MP-7 under the order
        // number O-MP-7.
        for (int s = 0; s < kSuppliers; ++s) {
            const std::string plate = "MP-" + std::to_string(s);
            db->Exec("INSERT INTO mountingplates VALUES (?, 'P1', 5, 13, 0)", {TXString(plate)});
            db->Exec("INSERT INTO mountingplates_sales VALUES (?, 'Plate', ?, ?)",
                     {TXString(plate), TXString(Supplier(s)), TXString("O-" + plate)});
        }
        // Hinge group G1 meets plate group P1 at two overlays, 0 and 16. MakeFilter passes 16 too,
        // so keep its values in step with the rows inserted here.
        db->Exec("INSERT INTO hingesplatesdims VALUES ('D0', 'G1', 'P1', 0, 5), ('D16', 'G1', 'P1', 16, 5)");
        // With a fixed seed, and a plain remainder in place of a library distribution, each run
        // spreads the hinges over the suppliers in the same way.
        std::mt19937 random(42);
        for (int i = 0; i < kHinges; ++i) {
            const std::string id = "HI-" + std::to_string(i);
            db->Exec("INSERT INTO hinges VALUES (?, 90, 3, 0, 'A', 'G1', 5)", {TXString(id)});
            db->Exec("INSERT INTO hinges_sales VALUES (?, ?, ?, ?)",
                     {TXString(id), TXString("Hinge " + std::to_string(i)), TXString(Supplier(int(random() % kSuppliers))),
                      TXString("O-" + id)});
        }
        db->Commit();
    }
};

// Built on the first call and shared by both benchmarks, so the tables are filled once, outside
// either timed loop, and torn down at program exit.
BenchDatabase& Database()
{
    static BenchDatabase database;
    return database;
}

// Both benchmarks take their filter from here, which keeps the statement and its values the same
// on the two sides.
BaenderFilter MakeFilter() { return BaenderFilter(nullptr, "All Suppliers", "Ignore", 16, 90, 0, 7, 5); }

void BM_HingeList(benchmark::State& state)
{
    // Must come before the dialog: CreateLayout goes through Host(), which this call sets up.
    Database();
    HingeDialog dialog;
    dialog.CreateLayout();
    BaenderListBrowserView view;
    view.Attach(&dialog, BaenderListBrowserView::kListControl, 7);
    view.CreateListControl();
    view.AddStandardColumns("Article no.");
    size_t rows = 0;
    for (auto _ : state) {
        // Clearing is part of the timed work. It also keeps the row count that of a single fill
        // instead of a sum over the iterations.
        view.DeleteAllRows();
        BaenderFilter filter = MakeFilter();
        Baender table;
        // The qualified name picks this class's Fill directly, with no virtual dispatch and
        // whatever the derived view may declare under the same name.
        view.BeschlaegeListBrowserView::Fill(&filter, &table, false);
        rows = size_t(view.GetRowCount());
    }
    if (rows == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = double(rows);
}

void BM_RawSQLite(benchmark::State& state)
{
    Database();
    sqlite3* db = SQLiteDB::Instance()->GetHandle();
    // Built once ahead of the loop, so the raw time covers preparing, binding and stepping but not
    // composing the statement, which BM_HingeList does anew in each iteration.
    const SQLStatement query = MakeFilter().BuildQuery();
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, query.sql.c_str(), -1, &statement, nullptr);
        // SQLite numbers bound parameters from 1, and both branches below advance the index, so
        // the order of params must match the placeholders in the statement.
        int index = 1;
        for (const SQLValue& value : query.params) {
            // Reals are bound as numbers and every other kind as text. SQLITE_TRANSIENT makes
            // SQLite take its own copy of the text.
            if (value.kind == SQLValue::Kind::Real)
                sqlite3_bind_double(statement, index++, value.real);
            else
                sqlite3_bind_text(statement, index++, value.text.c_str(), -1, SQLITE_TRANSIENT);
        }
        // Declared inside the loop so that each iteration starts empty and pays for growing the
        // vector.
        std::vector<std::string> values;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                // SQLite returns a null pointer for an SQL NULL, from which a std::string must not
                // be built. An empty string takes its place, so each row still adds one entry per
                // column.
                const unsigned char* text = sqlite3_column_text(statement, c);
                values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        rows = values.size() / 21;
        benchmark::DoNotOptimize(values);
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

BENCHMARK(BM_HingeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSQLite)->Unit(benchmark::kMillisecond);
