// Cabinet units regenerated into their objects with the sample front (a door with a handle, a drawer with
// a knob, a shelf and a middle side joined by connectors), against the same cabinets without front
// division in the same run; and with the fitted front (the door on hinges with plates on the middle side,
// pins in the drawer box, studs under the shelf, the drawer locked, the middle side's 32 mm hole rows)
// against the connectors-only one. 250, 500 and 1,000 cabinets show whether the cost grows linearly; the
// last benchmark reports the ratios of this run. Then 1,000 cabinets of three identical framed doors (frame
// objects) against the same with plain doors: the ratio, and the frame objects built per cabinet (one for
// the three doors, the other two are its duplicates).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../support/BenchHost.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "registration/FrameObjectEvents.h"
#include "registration/LibraryOperations.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// The units are regenerated through the library's registered operations.
const bool kRegistered = (RegisterLibraryOperations(), true);

enum Front { kPlain, kConnectors, kFitted };

std::string SampleFrontCode(Front front)
{
    std::ifstream in(front == kFitted ? LW_FITTED_FRONT_CODE : LW_SAMPLE_FRONT_CODE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Cabinets {
    std::unique_ptr<BenchHost> bench;
    std::unique_ptr<CabinetUnit> unit;
    Extended2DPoly outline;
    std::vector<MCObjectHandle> objects;

    Cabinets(int count, Front front)
    {
        bench = std::make_unique<BenchHost>("lw-bench-frontdivision-" + std::to_string(count));
        bench->host.environment().programFolder = LW_SAMPLE_PROGRAM_FOLDER;
        hostdoc::HostDrawing& d = bench->host.drawing();
        if (!d.IsPluginTypeRegistered("LW Cabinet"))
            d.RegisterPluginType("LW Cabinet", {}, nullptr);
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        outline.ComputeEdgeNormals();
        // The fitted front's unit drills the 32 mm row into its middle side.
        unit->SetHasHoleRow32(front == kFitted);
        if (front != kPlain) {
            unit->SetFrontCode(TXString(SampleFrontCode(front)), false);
            unit->SetHasFrontDivision(true);
            // The front code's fittings, read once; the catalogue would name their symbols, here their
            // articles do.
            unit->GetFrontAufteilungModel()->RebuildFrontTree(&outline, false, true, 0);
            unit->GetFrontAufteilungModel()->FreeTree();
            FittingList& fittings = unit->GetFittings()->GetList();
            for (int16_t i = 0; i < fittings.GetCount(); ++i)
                if (FittingRecord* r = fittings.GetAt(i); r && r->GetT16().IsEmpty())
                    r->SetT16(r->GetArticleId());
        }
        for (int i = 0; i < count; ++i)
            objects.push_back(d.CreatePluginObject("LW Cabinet", WorldPt(i * 700.0, 0), 0));
    }
};

// The machining records below the object: that the connectors were placed, not only the boards.
int CountMachiningRecords(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    int n = 0;
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
        n += (CADObject(m).GetDataObject(MachiningRecord::kTag).IsValid() ? 1 : 0) + CountMachiningRecords(m);
    return n;
}

// Every cabinet regenerated once per iteration; answers the seconds per cabinet.
double RegenerateAll(benchmark::State& state, Cabinets& cabinets)
{
    double seconds = 0;
    int64_t done = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (MCObjectHandle h : cabinets.objects)
            cabinets.unit->RegenerateObject(&cabinets.outline, CADObject(h), false, false, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        done += int64_t(cabinets.objects.size());
    }
    return done ? seconds / double(done) : 0;
}

std::map<std::string, double>& PerCabinet()
{
    static std::map<std::string, double> times;
    return times;
}

void BM_Regenerate(benchmark::State& state)
{
    const int count = int(state.range(0));
    const Front front = Front(state.range(1));
    Cabinets cabinets(count, front);
    const double per = RegenerateAll(state, cabinets);
    static const char* const names[] = {"plain ", "front ", "fitted "};
    PerCabinet()[names[front] + std::to_string(count)] = per;
    state.counters["us per cabinet"] = per * 1e6;
    state.counters["records per cabinet"] = CountMachiningRecords(cabinets.objects.front());
}

// A front of three doors stacked, each of kind 2 (a frame of "Eckig 60x20" around "Fuellung") or a plain
// board, written as the unit's front code.
TXString ThreeDoorsCode(CabinetUnit& unit, bool framed)
{
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    root->SetOrientation('H');
    root->SetOutline(Extended2DPoly(600, 720, 1));
    FrontNode* r = root.get();
    model->SetRootNode(std::move(root));
    for (int i = 0; i < 3; ++i) {
        FrontNode* n = r->AddChild("240", model);
        FrontElement& e = n->GetDoor();
        e.SetState(1);
        e.SetTypeCode('a');
        e.SetHingeSide('l');
        e.SetThickness(19);
        e.SetGapsAll(2, 2, 2, 2, 3);
        if (framed) {
            e.SetKind(2);
            e.SetFrameType('V');
            e.SetFrameThickness(20);
            e.SetStileName("Eckig 60x20");
            e.SetRailName("Eckig 60x20");
            e.SetFillingName("Fuellung");
        }
    }
    TXString code;
    r->WriteFrontCode(code, &unit);
    model->FreeTree();
    return code;
}

int CountPluginObjects(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    int n = 0;
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
        n += doc.GetObjectType(m) == ObjectType::kPluginObject ? 1 : CountPluginObjects(m);
    return n;
}

void BM_FramedDoors(benchmark::State& state)
{
    const int count = int(state.range(0));
    const bool framed = state.range(1) != 0;
    Cabinets cabinets(count, kPlain);
    hostdoc::HostDrawing& d = cabinets.bench->host.drawing();
    if (!d.IsPluginTypeRegistered("LW Frame")) {
        static FrameObjectHandler handler;
        d.RegisterPluginType("LW Frame", FrameParameterFields(), [](MCObjectHandle h) { handler.OnRegenerate(h); });
    }
    for (auto [name, width, height] : {std::tuple<const char*, double, double>{"Eckig 60x20", 60, 20},
                                       {"Fuellung", 30, 16}})
        if (!d.GetNamedObject(name)) {
            MCObjectHandle symbol = d.CreateSymbolDefinition(name, nullptr);
            d.AddToContainer(d.CreateRectangle(WorldRect(0, 0, -height, width)), symbol);
        }
    cabinets.unit->SetFrontCode(ThreeDoorsCode(*cabinets.unit, framed), false);
    cabinets.unit->SetHasFrontDivision(true);
    const double per = RegenerateAll(state, cabinets);
    PerCabinet()[std::string(framed ? "framed doors " : "plain doors ") + std::to_string(count)] = per;
    state.counters["us per cabinet"] = per * 1e6;
    state.counters["frames built per cabinet"] =
        double(cabinets.unit->GetFrontAufteilungModel()->GetFrameReuseList().size());
    state.counters["frame objects per cabinet"] = CountPluginObjects(cabinets.objects.front());
}

// With front against without and fitted against connectors only at 1,000 cabinets; per cabinet at 500 and
// 1,000 against 250 (linear: near 1).
void BM_Ratios(benchmark::State& state)
{
    for (auto _ : state) {
    }
    auto& t = PerCabinet();
    if (t.count("front 1000") && t.count("plain 1000"))
        state.counters["front vs plain (1000)"] = t["front 1000"] / t["plain 1000"];
    if (t.count("front 250") && t.count("front 500") && t.count("front 1000")) {
        state.counters["500 vs 250 per cabinet"] = t["front 500"] / t["front 250"];
        state.counters["1000 vs 250 per cabinet"] = t["front 1000"] / t["front 250"];
    }
    if (t.count("fitted 1000") && t.count("front 1000"))
        state.counters["fitted vs connectors (1000)"] = t["fitted 1000"] / t["front 1000"];
    if (t.count("framed doors 1000") && t.count("plain doors 1000"))
        state.counters["framed vs plain doors (1000)"] = t["framed doors 1000"] / t["plain doors 1000"];
    if (t.count("fitted 250") && t.count("fitted 500") && t.count("fitted 1000")) {
        state.counters["fitted 500 vs 250 per cabinet"] = t["fitted 500"] / t["fitted 250"];
        state.counters["fitted 1000 vs 250 per cabinet"] = t["fitted 1000"] / t["fitted 250"];
    }
}

}  // namespace

BENCHMARK(BM_Regenerate)
    ->Args({250, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({250, 2})
    ->Args({500, 2})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_FramedDoors)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Ratios)->Iterations(1);
