// Reading 1,000 units of 20 stored fittings each through ReadRecord and the reading chain (a unit of the
// current version: corner letters and the catalogue refresh of every record), against 20,000 price-row
// look-ups (FindByIdSupplier) on one table object, both on the sample catalogue.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteSalesTable.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"

namespace {

constexpr int kUnits = 1000;
constexpr int kFittings = 20;

struct Catalogue : BenchHost {
    std::vector<DataObject> stored;

    Catalogue() : BenchHost("lwbench-unitfittings")
    {
        std::filesystem::copy(LW_SAMPLE_DATA, root / "program", std::filesystem::copy_options::recursive);
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        ResetSQLTableClasses();
        SQLiteDB::Instance();
        // One unit's stored fittings: hinges, connectors and runners with their catalogue texts.
        const struct {
            int16_t kind;
            const char* article;
            const char* orderNumber;
        } articles[] = {{2, "HI-110", "NB-HI110"}, {0, "CO-15", "NB-CO15"}, {1, "SL-450", "NB-SL450"}};
        for (int i = 0; i < kFittings; ++i) {
            FittingRecord r;
            r.SetComponentCode(MakeTag('B', 'O', 'X', 'X'));
            r.SetComponentId(-1);
            r.SetSide('l');
            r.SetFittingKind(articles[i % 3].kind);
            r.SetArticleId(articles[i % 3].article);
            r.SetOrderNumber(articles[i % 3].orderNumber);
            r.SetSupplier("Nordbeschlag");
            r.SetQuantity(2);
            if (std::optional<DataObject> object = UnitFittingsList::WriteRecord(r))
                stored.push_back(*object);
        }
    }
    ~Catalogue()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }
};

Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_ReadUnitsThroughTheChain(benchmark::State& state)
{
    Catalogue& catalogue = TheCatalogue();
    CabinetUnit unit;
    UnitFittingsList& fittings = *unit.GetFittings();
    for (auto _ : state) {
        for (int u = 0; u < kUnits; ++u) {
            // As the unit reads its records: one reading from the first record through the chain.
            const UnitFittingsList::Reading reading(fittings);
            fittings.GetList().Clear();
            for (DataObject& object : catalogue.stored) {
                FittingRecord record;
                fittings.ReadRecord(object, record, &unit);
                fittings.GetList().Add(record);
            }
            fittings.Upgrade(fittings.GetStoredVersion(), unit, nullptr);
        }
        benchmark::DoNotOptimize(fittings.GetList().GetCount());
    }
}
BENCHMARK(BM_ReadUnitsThroughTheChain)->Unit(benchmark::kMillisecond);

void BM_PriceRowLookups(benchmark::State& state)
{
    TheCatalogue();
    SQLiteSalesTable hinges("hinges");
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kUnits * kFittings; ++i)
            found += hinges.FindByIdSupplier("HI-110", "NB-HI110", "Nordbeschlag") ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PriceRowLookups)->Unit(benchmark::kMillisecond);

}  // namespace
