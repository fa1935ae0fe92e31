// The symbol chooser fills its symbol list (all types, all suppliers) from 20,000 catalogue rows over 20
// library folders, each with a 1,000-line index file of 8 properties; against the union query through
// SQLite's C API plus a hash map of the same index files, making the same rows of texts.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "../support/BenchHost.h"
#include "catalogue/VedoDudazoDialog.h"
#include "database/tables/Plankett.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/Suppliers.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "ui/UserInterface.h"
#include "database/tables/CountertopInsertables.h"

namespace {

constexpr int kTypes = 4;
constexpr int kSuppliers = 5;
constexpr int kLines = 1000;
const char* const kProperties[] = {"SupplierID", "Description", "Width", "Depth",
                                   "Height",     "Colour",      "Material", "Weight"};

std::string TypeName(int t) { return "Type " + std::to_string(t); }
std::string SupplierName(int s) { return "Supplier " + std::to_string(s); }
std::string Id(int t, int s, int i) { return "S-" + std::to_string(t) + "-" + std::to_string(s) + "-" + std::to_string(i); }

struct BenchCatalogue : BenchHost {
    ui::UserInterface ui;

    BenchCatalogue() : BenchHost("lwbench-cat")
    {
        ui.Install(host);
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        Fill();
    }
    ~BenchCatalogue()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }

    void Fill()
    {
        SQLiteDB* db = SQLiteDB::Instance();
        Suppliers().CreateFromSpec();
        SymbolTypes().CreateFromSpec();
        Plankett().CreateFromSpec();
        FrontInsertables().CreateFromSpec();
        CountertopInsertables().CreateFromSpec();
        db->Begin();
        for (int t = 0; t < kTypes; ++t)
            db->Exec("INSERT INTO types (id, name) VALUES(?, ?)", {t, TXString(TypeName(t))});
        for (int s = 0; s < kSuppliers; ++s)
            db->Exec("INSERT INTO suppliers (id, name) VALUES(?, ?)", {s, TXString(SupplierName(s))});
        for (int t = 0; t < kTypes; ++t)
            for (int s = 0; s < kSuppliers; ++s) {
                const auto folder = root / "program" / "Libraries" / "lw" / TypeName(t) / SupplierName(s);
                std::filesystem::create_directories(folder);
                std::ofstream index(folder / "Index.lwx", std::ios::binary);
                index << "ID";
                for (const char* p : kProperties)
                    index << "\t" << p;
                index << "\r\n";
                for (int i = 0; i < kLines; ++i) {
                    const std::string id = Id(t, s, i);
                    db->Exec("INSERT INTO plankett (id, supplier, type) VALUES(?, ?, ?)", {TXString(id), s, t});
                    index << id << "\tNR-" << i << "\tSymbol " << id << "\t" << 300 + i % 600 << "\t560\t720\tWhite\tOak\t"
                          << i % 40 << "\r\n";
                }
            }
        db->Commit();
    }
};

BenchCatalogue& Catalogue()
{
    static BenchCatalogue catalogue;
    return catalogue;
}

void BM_ChooserFillsTheSymbolList(benchmark::State& state)
{
    Catalogue();
    for (auto _ : state) {
        MyPlankett table;
        NoAlignmentView alignment;
        VedoDudazoDialog dialog(table, SymbolInfo(), alignment, "BenchChooseSymbols.txt", false, "Import");
        dialog.SetSingleSelection(false);
        dialog.CreateLayout();
        dialog.InitItems();
        dialog.LoadValues();
        const int16_t rows = Host().LayoutDialogs().GetRowCount(dialog.GetDialogId(), VedoDudazoDialog::kSymbolList);
        if (rows != kTypes * kSuppliers * kLines)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ChooserFillsTheSymbolList)->Unit(benchmark::kMillisecond);

// The same rows of texts: the union query through the C API, each folder's index file read once into a
// hash map from id to its property values.
void BM_SqliteAndHashMap(benchmark::State& state)
{
    Catalogue();
    sqlite3* handle = SQLiteDB::Instance()->GetHandle();
    const char* sql =
        "SELECT DISTINCT myplankett.id, myplankett.supplier, myplankett.type FROM (SELECT id, type, supplier FROM "
        "frontinsertables UNION SELECT id, type, supplier FROM countertopinsertables UNION SELECT id, type, "
        "supplier FROM plankett) AS myplankett ORDER BY myplankett.type, myplankett.supplier";
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> folders;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string id = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const int supplier = sqlite3_column_int(statement, 1);
            const int type = sqlite3_column_int(statement, 2);
            const std::string key = TypeName(type) + "/" + SupplierName(supplier);
            auto folder = folders.find(key);
            if (folder == folders.end()) {
                folder = folders.emplace(key, std::unordered_map<std::string, std::vector<std::string>>()).first;
                std::ifstream in(Catalogue().root / "program" / "Libraries" / "lw" / TypeName(type) /
                                     SupplierName(supplier) / "Index.lwx",
                                 std::ios::binary);
                std::string line;
                std::getline(in, line);
                while (std::getline(in, line)) {
                    if (!line.empty() && line.back() == '\r')
                        line.pop_back();
                    std::vector<std::string> fields;
                    size_t start = 0;
                    while (start <= line.size()) {
                        size_t end = line.find('\t', start);
                        if (end == std::string::npos)
                            end = line.size();
                        fields.push_back(line.substr(start, end - start));
                        start = end + 1;
                    }
                    const std::string fieldId = fields.front();
                    fields.erase(fields.begin());
                    folder->second.emplace(fieldId, std::move(fields));
                }
            }
            auto found = folder->second.find(id);
            if (found == folder->second.end())
                continue;
            std::vector<std::string> row{id};
            for (size_t i = 1; i < found->second.size(); ++i)  // without the supplier number
                row.push_back(found->second[i]);
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        if (rows.size() != size_t(kTypes * kSuppliers * kLines))
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SqliteAndHashMap)->Unit(benchmark::kMillisecond);

}  // namespace
