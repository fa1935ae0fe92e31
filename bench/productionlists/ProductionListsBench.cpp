// The production lists of a drawing: 1,000 cabinets with 20 parts each (20,000 parts). The
// materials-required list (collection, unit-group filter, cost lines, sheet and worksheet) should stay
// within a small factor of collecting the same three lists alone; one list per unit over 100, 500 and
// 1,000 unit entries should grow linearly, the parts being grouped by unit once. The costing (material,
// labour and summary sheets) of the same drawing costed together should stay within a small factor of
// the collection alone, costed per unit grow linearly; the work instruction entries of 20,000 distinct
// parts merge through a hash, not a scan. The cutting list
// (collected, merged, sorted, filled from its template and written) should stay within 3x of collecting
// the parts alone; its sheet over 5,000 to 20,000 parts and per unit over 100 to 1,000 units should grow
// linearly or n log n. The coverings list and the fittings list of the same drawing should each stay within
// 3x of collecting the parts alone (their entries merge through a hash); the unit list over 100, 500 and
// 1,000 unit entries, and its sheet alone over 100 to 1,000 distinct units, should grow linearly.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLiteDB.h"
#include "cabinet/object/Kostenstelle.h"
#include "lists/production/AnweisungenInfoListe.h"
#include "lists/costing/CostingSettings.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/records/GenericTeil.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "lists/production/ArticleListSheets.h"
#include "lists/production/PartListSheets.h"
#include "lists/production/ProductionListBuilders.h"
#include "core/settings/WorkshopPreferences.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "registration/LibraryOperations.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"

namespace {

// The units the lists are made from are regenerated through the library's registered operations.
const bool kRegistered = (RegisterLibraryOperations(), true);

constexpr int kUnits = 1000;
constexpr int kParts = 20;

struct ProductionListsBench : BenchHost {
    std::shared_ptr<DataTracker> tracker;
    TXStringArray ids;

    ProductionListsBench() : BenchHost("lwbench-productionlists")
    {
        tracker = std::make_shared<DataTracker>(&host);
        auto t = tracker;
        host.RegisterInterface(IID_DataTracker, [t] { return t; });
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        SQLiteDB::Instance();
        std::filesystem::create_directories(data / "Settings" / "Cost Centers");
        std::ofstream(data / "Settings" / "Cost Centers" / "Bench.txt", std::ios::binary)
            << "Sawing\t5\t0.5\t60\t1\tpiece\tparts\tAll Unit parts\r\n"
               "Edge banding\t10\t0\t55\t1.5\tm\tall edgings\tAll Unit parts\r\n"
               "Assembly\t0\t0\t50\t20\tpiece\tper unit\tAll Unit parts\r\n";
        host.drawing().RegisterPluginType("LW KM PIO", {}, nullptr);
        CabinetUnit unit;
        for (int u = 0; u < kUnits; ++u) {
            const TXString id = TXString::Formatted("{%08X-0000-4000-8000-000000000000}", u);
            ids.Append(id);
            unit.GetCarcassRecord()->SetUnitId(id.c_str());
            unit.WriteRecords(nullptr, CADObject(host.drawing().CreatePluginObject("LW KM PIO", WorldPt(u * 700.0, 0), 0)));
        }
        Fill(kUnits);
        // The cutting list's template, as the sample installation lays it out.
        ListTable sheet;
        sheet.SetSettings(kTemplate, true, false, true, 100, 100, 600, 1000, false, false, true, 0, 0, 0, 0, "", "");
        const char* rows[][6] = {
            {"Cutting list", "[ProjectID]", "[Project]", "[Items]", "[Date]", "[UnitGroupFilter]"},
            {"[ListStart]", "", "", "", "", ""},
            {"[SeqNo]", "[Description] [PartQuantity]", "[FinishedSizeLength] [FinishedSizeWidth]", "[Thickness]",
             "[Edge1ID]/[Edge2ID]/[Edge3ID]/[Edge4ID]", "[Milling1] [PositionMilling1] [UnitID]"},
            {"[ListEnd]", "", "", "", "", ""},
            {"[EdgeIDListStart]", "", "", "", "", ""},
            {"[SeqNoEdgeID]", "[EdgeID]", "[EdgeIDItem]", "[EdgeIDOrderNo]", "[EdgeIDThickness]", "[EdgeIDSupplier]"},
            {"[EdgeIDListEnd]", "", "", "", "", ""},
        };
        for (const auto& row : rows) {
            sheet.AppendRow(6);
            for (int c = 0; c < 6; ++c)
                sheet.SetCellText(sheet.GetRowCount() - 1, c, row[c]);
        }
        WriteListTableToWorksheet(sheet);
        // One-block templates of the coverings, fittings and unit lists.
        const char* blocks[][2] = {{kCoveringsTemplate, "[CoveringOrderNoItem] [CoveringQuantity] [CoveringLength]"},
                                   {kFittingsTemplate, "[FunctionalHardwareOrderNo] [FunctionalHardwareLineTotal]"},
                                   {kUnitTemplate, "[UnitName] [UnitAmount] [AmountDoors] [PlinthExists]"}};
        for (const auto& block : blocks) {
            ListTable t;
            t.SetSettings(block[0], true, false, true, 100, 100, 600, 1000, false, false, true, 0, 0, 0, 0, "", "");
            for (const char* text : {"[Items]", "[ListStart]", block[1], "[ListEnd]"}) {
                t.AppendRow(1);
                t.SetCellText(t.GetRowCount() - 1, 0, text);
            }
            WriteListTableToWorksheet(t);
        }
    }
    static constexpr const char* kCoveringsTemplate = "LWBE-Coverings";
    static constexpr const char* kFittingsTemplate = "LWBS-Fittings";
    static constexpr const char* kUnitTemplate = "LWMO-Units";
    static constexpr const char* kTemplate = "LWST-Cutting list";
    ~ProductionListsBench()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(previous);
    }
    // The cabinets named so that they merge into `distinct` unit entries.
    void Fill(int distinct)
    {
        tracker->BeginObjectsUpdate(ids, {});
        for (int u = 0; u < kUnits; ++u) {
            const TXString& id = ids[size_t(u)];
            tracker->SetText(id, 0, "unit_unitname", TXString::Formatted("Unit %d", u % distinct));
            tracker->SetReal(id, 0, "unit_unitwidth", 600);
            tracker->SetReal(id, 0, "unit_unitheight", 720);
            tracker->SetReal(id, 0, "unit_unitdepth", 560);
            tracker->SetText(id, 0, "jobd_positionnumber", TXString::FromInt(u / 10));
            for (int p = 0; p < kParts; ++p) {
                const bool fitting = p % 10 == 9;
                tracker->SetText(id, p, "part_itemid", fitting ? "HG-110" : (p % 2 ? "PB-19" : "PB-16"));
                tracker->SetInt(id, p, "part_unitgroup", fitting ? 1002 : p % 20);
                tracker->SetInt(id, p, "part_boardcount", 1);
                tracker->SetReal(id, p, "part_length", 300 + p);
                tracker->SetReal(id, p, "part_width", 400);
                tracker->SetReal(id, p, "part_depth", 19);
                tracker->SetText(id, p, "part_unitgroupname", "Group");
                tracker->SetText(id, p, "part_edge1", "ABS-2");
                tracker->SetReal(id, p, "part_edge1thickness", 2);
                tracker->SetText(id, p, "part_covering1", p % 3 ? "HPL-W" : "");
            }
        }
        tracker->EndUpdate();
    }
};

ProductionListsBench& Bench()
{
    static ProductionListsBench bench;
    return bench;
}

void BM_CollectAlone(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    for (auto _ : state) {
        TeileListe material, cutting, units;
        TeileListeReader reader(b.tracker);
        reader.Collect(&material, TeileListeReader::kDerivedRows);
        reader.Collect(&cutting, TeileListeReader::kParts);
        TeileListeReader(b.tracker).Collect(&units, TeileListeReader::kUnits);
        benchmark::DoNotOptimize(cutting.GetCount());
        state.counters["parts"] = double(cutting.GetCount());
    }
}

void BM_MaterialsRequired(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    ListSettings settings;
    settings.name = "Kitchen";
    settings.overwrite = true;
    for (auto _ : state)
        BuildMaterialsRequiredList(settings);
}

// One sheet per unit entry; the sheet itself only counts its rows, so the course alone is measured.
void BM_PerUnit(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(int(state.range(0)));
    ListSettings settings;
    settings.name = "Kitchen";
    settings.perUnit = true;
    for (auto _ : state) {
        size_t rows = 0, sheets = 0;
        RunListBuilder(settings, false, kCopyCuttingParts | kCopyMaterialParts, [&](const ListSheetInput& in) {
            rows += in.cuttingParts.GetCount() + in.materialParts.GetCount();
            ++sheets;
        });
        benchmark::DoNotOptimize(rows);
        state.counters["sheets"] = double(sheets);
    }
}

CostingSettings Costing(bool separate)
{
    CostingSettings settings;
    settings.name = "Kitchen";
    settings.basis = "Bench";
    settings.unitGroup = "All Unit parts";
    settings.overwrite = true;
    settings.calculateMaterial = settings.calculateLabor = settings.calculateOverview = true;
    settings.separateCosting = separate;
    return settings;
}

void BM_CostingCombined(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    const CostingSettings settings = Costing(false);
    for (auto _ : state)
        BuildCosting(settings);
}

// One set of sheets per unit entry.
void BM_CostingSeparate(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(int(state.range(0)));
    const CostingSettings settings = Costing(true);
    for (auto _ : state)
        BuildCosting(settings);
}

// 20,000 parts of distinct sizes: every entry is looked up and appended.
void BM_InstructionEntries(benchmark::State& state)
{
    TeileListe parts;
    for (int i = 0; i < kUnits * kParts; ++i) {
        GenericTeilRecord r;
        r.description = i % 2 ? "Side" : "Shelf";
        r.length = 300 + i;
        r.width = 400;
        r.depth = 19;
        r.quantity = 1;
        parts.Append(new GenericTeil(r));
    }
    const KostenstellenListe none;
    const TeileListe units;
    const VirtuelleBaugruppenListe groups;
    for (auto _ : state) {
        AnweisungenInfoListe list;
        list.Fill(none, parts, units, groups, true);
        benchmark::DoNotOptimize(list.Count());
    }
}

// The whole cutting list: collection, merge, sort, template filling and the worksheet.
void BM_CuttingList(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    ListSettings settings;
    settings.name = "Kitchen";
    settings.unitGroup = "All Unit parts";
    settings.templateName = ProductionListsBench::kTemplate;
    settings.sort1 = "Thickness/Length/Width";
    settings.overwrite = true;
    settings.perUnit = state.range(0) > 0;
    if (settings.perUnit)
        b.Fill(int(state.range(0)));
    for (auto _ : state)
        BuildCuttingList(settings);
}

// The sheet alone over a growing parts list of many distinct boards, each board in several units.
void BM_CuttingListSheet(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    const int count = int(state.range(0));
    TeileListe parts;
    for (int i = 0; i < count; ++i) {
        GenericTeilRecord r;
        r.itemId = i % 2 ? "PB-19" : "PB-16";
        r.length = 300 + i % (count / 4);
        r.width = 400;
        r.depth = i % 2 ? 19 : 16;
        r.quantity = 1;
        r.unitGroupName = "Group";
        r.unitName = TXString::Formatted("Unit %d", i / 20);
        r.unitId = b.ids[size_t(i / 20 % kUnits)];
        r.edges = {"ABS-2", i % 3 ? "ABS-1" : "", "", ""};
        r.edgeThicknesses = {2, 1, 0, 0};
        r.points = {{0, 0, 0}, {0, 400, 2}, {r.length, 400, 1}, {r.length, 0, 3}};
        parts.Append(new GenericTeil(r));
    }
    ListTable templateTable;
    templateTable.SetSettings(ProductionListsBench::kTemplate, true, false, true, 100, 100, 600, 1000, false, false,
                              true, 0, 0, 0, 0, "", "");
    ReadWorksheetIntoListTable(templateTable);
    ListSettings settings;
    settings.name = "Sheet";
    settings.sort1 = "Thickness/Length/Width";
    settings.overwrite = true;
    const WorkshopPreferences prefs;
    for (auto _ : state)
        BuildCuttingListSheet(templateTable, parts, settings, prefs, settings.name);
    state.counters["parts"] = double(count);
}

// The coverings or fittings list of 1,000 cabinets, against BM_CollectAlone.
void BM_ArticleList(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(kUnits);
    ListSettings settings;
    settings.name = "Kitchen";
    settings.unitGroup = "All Unit parts";
    settings.overwrite = true;
    settings.sort1 = "Order-No.";
    const bool coverings = state.range(0) == 0;
    settings.templateName = coverings ? ProductionListsBench::kCoveringsTemplate : ProductionListsBench::kFittingsTemplate;
    for (auto _ : state) {
        if (coverings)
            BuildCoveringsList(settings);
        else
            BuildFittingsList(settings);
    }
    state.SetLabel(coverings ? "coverings" : "fittings");
}

void BM_UnitList(benchmark::State& state)
{
    ProductionListsBench& b = Bench();
    b.Fill(int(state.range(0)));
    ListSettings settings;
    settings.name = "Kitchen";
    settings.templateName = ProductionListsBench::kUnitTemplate;
    settings.overwrite = true;
    for (auto _ : state)
        BuildUnitList(settings);
}

// The unit sheet alone over a growing number of distinct units with 20 parts each: the parts are grouped
// by unit once, so it should grow linearly.
void BM_UnitListSheet(benchmark::State& state)
{
    Bench();
    const int count = int(state.range(0));
    TeileListe units, parts;
    for (int u = 0; u < count; ++u) {
        GenericTeilRecord unit;
        unit.unitName = TXString::Formatted("Unit %d", u);
        unit.unitWidth = 600;
        unit.unitHeight = 720;
        unit.unitDepth = 560;
        unit.quantity = 1;
        unit.unitCounts = {2, 1, 0, 0, 3, 0, 0, 0, 1};
        units.Append(new GenericTeil(unit));
        for (int p = 0; p < kParts; ++p) {
            GenericTeilRecord r;
            r.itemId = "PB-19";
            r.unitName = unit.unitName;
            r.unitDepth = 560;
            r.typeCode = p % 5 == 0 ? 2 : 1;
            r.quantity = 1;
            r.length = 300 + p;
            r.width = 400;
            parts.Append(new GenericTeil(r));
        }
    }
    ListTable templateTable;
    templateTable.SetSettings(ProductionListsBench::kUnitTemplate, true, false, true, 100, 100, 600, 1000, false,
                              false, true, 0, 0, 0, 0, "", "");
    ReadWorksheetIntoListTable(templateTable);
    ListSettings settings;
    settings.name = "Units";
    settings.overwrite = true;
    const WorkshopPreferences prefs;
    for (auto _ : state)
        BuildUnitListSheet(templateTable, units, parts, settings, prefs, settings.name);
    state.counters["units"] = double(count);
}

}  // namespace

BENCHMARK(BM_CuttingList)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CuttingListSheet)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CollectAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MaterialsRequired)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PerUnit)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CostingCombined)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CostingSeparate)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_InstructionEntries)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ArticleList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnitList)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnitListSheet)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
