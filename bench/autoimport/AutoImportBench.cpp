// A FunctionalHardware.txt of 5,000 articles imported over a catalogue with every fitting table, against
// the same 5,000 order number look-ups on the table that sells them; and a Boards.txt of 5,000 to 20,000
// articles written as the boards catalogue file with the table imported again.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteSalesTable.h"
#include "lists/production/AutoImportTable.h"
#include "lists/production/AVAutoImportListe.h"
#include "lists/production/AutomaticImport.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/Platten.h"
#include "model/records/Teil.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

constexpr int kArticles = 5000;

std::string OrderNumber(int i) { return "HI-" + std::to_string(i); }
std::string Supplier(int i) { return "Supplier " + std::to_string(i % 7); }

struct Catalogue : BenchHost {
    fs::path hardware;

    Catalogue() : BenchHost("lwbench-autoimport")
    {
        const fs::path materials = fs::path(root) / "program/lindwerk/lw/LW Resources/Materials";
        fs::create_directories(materials);
        fs::create_directories(data / "Materials");
        fs::copy_file(fs::path(LW_SOURCE_DIR) / "data/lindwerk/lw/LW Resources/Materials/BoardsSpec.txt",
                      materials / "BoardsSpec.txt");
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        // Only the tables made here: the start-up import finds nothing else to build.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        SQLiteDB* db = SQLiteDB::CreateAndOpen();
        db->Exec("CREATE TABLE materials_changes (id TEXT, idOld TEXT, action NUMERIC, type NUMERIC, timestamp TEXT)");
        ResetSQLTableClasses();
        for (int32_t kind = 1000; kind <= 1035; ++kind) {
            for (const TXString& name : GetFittingKindTableNames(kind)) {
                std::unique_ptr<SalesInfoInterface> table(CreateSalesInfoForTable(name));
                if (!table)
                    continue;
                db->Exec("CREATE TABLE IF NOT EXISTS \"" + name + "\" (id TEXT)");
                db->Exec("CREATE TABLE IF NOT EXISTS \"" + table->GetSalesTableName() +
                         "\" (id TEXT, description TEXT, cost NUMERIC, markup NUMERIC, waste NUMERIC, unit TEXT, "
                         "amount_per_unit NUMERIC, supplier TEXT, supplier_id TEXT)");
                db->Exec("CREATE INDEX IF NOT EXISTS \"" + table->GetSalesTableName() + "_index\" ON \"" +
                         table->GetSalesTableName() + "\" (id, supplier_id)");
            }
        }
        db->Begin();
        for (int i = 0; i < kArticles; ++i)
            db->Exec("INSERT INTO hinges_sales (id, cost, supplier, supplier_id) VALUES (?, 1, ?, ?)",
                     {TXString(("H" + std::to_string(i)).c_str()), TXString(Supplier(i).c_str()),
                      TXString(OrderNumber(i).c_str())});
        db->Commit();
        RegisterMaterialTableClasses();

        hardware = data / "FunctionalHardware.txt";
        std::ofstream out(hardware, std::ios::binary);
        for (int i = 0; i < kArticles; ++i)
            out << "H" << i << "\tHinge\t" << Supplier(i) << "\t" << OrderNumber(i) << "\t" << (i % 50) << ",5\tpc\t1\r\n";
    }
    ~Catalogue() { InstallHost(nullptr); }
};

Catalogue& Folder()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_FunctionalHardwareImport(benchmark::State& state)
{
    const TXString path = NativePath::FromNative(Folder().hardware.string());
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportFunctionalHardwareFile(path));
    state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_FunctionalHardwareImport)->Unit(benchmark::kMillisecond);

void BM_FindSalesBySupplierAlone(benchmark::State& state)
{
    Folder();
    std::unique_ptr<SalesInfoInterface> hinges(CreateSalesInfoForTable("hinges"));
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kArticles; ++i)
            found += hinges->FindSalesBySupplier(OrderNumber(i).c_str(), Supplier(i).c_str());
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_FindSalesBySupplierAlone)->Unit(benchmark::kMillisecond);

void BM_BoardsWrittenAndImported(benchmark::State& state)
{
    Folder();
    AVAutoImportListe list;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* r = new AVAutoImportArtikel;
        r->id = ("B" + std::to_string(i)).c_str();
        r->description = "Chipboard white";
        r->supplier = "Nordbeschlag";
        r->supplierId = ("NB-" + std::to_string(i)).c_str();
        r->cost = 11.2;
        r->unit = "m2";
        r->thickness = 19;
        list.Append(r);
    }
    for (auto _ : state) {
        const AutoImportTable target("Boards.txt", AVAutoImportListeWriter::kBoards, std::make_unique<Platten>());
        if (!WriteArticlesToCatalogue(list, target))
            state.SkipWithError("the boards file was not written");
        SQLiteDB::Instance()->ImportTables();
    }
    TXString rows;
    SQLiteDB::Instance()->QueryValue("SELECT count(*) FROM boards", rows);
    if (rows.atoi() != state.range(0))
        state.SkipWithError("the boards table was not imported again");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoardsWrittenAndImported)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
