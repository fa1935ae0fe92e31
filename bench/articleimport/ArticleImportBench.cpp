// 5,000 to 20,000 board lines overwritten by the article import (one transaction, each line found and
// updated by id), against the same boards written as the catalogue file and re-imported by the automatic
// import.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ArticleImport.h"
#include "lists/production/AVAutoImportListe.h"
#include "lists/production/AutoImportTable.h"
#include "lists/production/AutomaticImport.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/Platten.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

struct Catalogue : BenchHost {
    Catalogue() : BenchHost("lwbench-articleimport")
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
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        SQLiteDB* db = SQLiteDB::CreateAndOpen();
        db->Exec("CREATE TABLE materials_changes (id TEXT, idOld TEXT, action NUMERIC, type NUMERIC, timestamp TEXT)");
        db->Exec("CREATE TABLE boards (id TEXT, description TEXT, thickness NUMERIC, cost NUMERIC, waste NUMERIC, "
                 "markup NUMERIC, unit TEXT, supplier_id TEXT, supplier TEXT, amount_per_unit NUMERIC, groupid TEXT, "
                 "texture TEXT)");
        db->Exec("CREATE UNIQUE INDEX boards_id ON boards (id)");
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
    }
    ~Catalogue() { InstallHost(nullptr); }

    // The boards B0 ... B<count-1> in the table, and their lines in the supplier file.
    std::string Prepare(int64_t count)
    {
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("DELETE FROM boards");
        db->Begin();
        for (int64_t i = 0; i < count; ++i)
            db->Exec("INSERT INTO boards (id, cost) VALUES (?, 1)", {TXString(("B" + std::to_string(i)).c_str())});
        db->Commit();
        const fs::path file = data / ("Boards" + std::to_string(count) + ".csv");
        std::ofstream out(file, std::ios::binary);
        for (int64_t i = 0; i < count; ++i)
            out << "B" << i << ";Chipboard white;19;11,20;10;20;m2;NB-" << i << ";Nordbeschlag;1;SP-W;White\r\n";
        return NativePath::FromNative(file.string()).bytes();
    }
};

Catalogue& Folder()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_BoardLinesOverwritten(benchmark::State& state)
{
    const std::string path = Folder().Prepare(state.range(0));
    ArtikelstammImportierenEinstellungen settings;
    settings.Set(TXString(path.c_str()), ArtikelstammImportierenEinstellungen::kTextFile, kArticleBoards, ';', '\0',
                 ArtikelstammImportierenEinstellungen::kOverwrite, 0, nullptr, 12);
    for (auto _ : state)
        ImportArtikelstamm(settings);
    TXString cost;
    SQLiteDB::Instance()->QueryValue("SELECT cost FROM boards WHERE id = 'B0'", cost);
    if (!cost.EqualExact("11.2"))
        state.SkipWithError("the boards were not overwritten");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoardLinesOverwritten)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_SameBoardsByTheAutomaticImport(benchmark::State& state)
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
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SameBoardsByTheAutomaticImport)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
