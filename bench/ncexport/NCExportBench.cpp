// A kitchen of 50, 100 and 200 cabinets laid out as NC object groups on one layer: 40 boards per cabinet
// (4,000 workpieces for 100), each a group of the workpiece object and 30 NC objects (24 drillings, two
// grid drillings, two hinge cups, a dado and a contour). BM_ExportThroughSampleTemplate runs the export's
// files of the layer's groups as the export command writes them (WriteNCExportFiles) through the sample
// machine template "Sample Router" into a temporary folder: collect, fill the sections, write every
// program, the list files and the export formats. In the same run it then builds the same workpieces
// with NCMachiningCollector alone and reports "export vs collector CPU", which should stay below 5;
// BM_CollectorAlone times the collector on its own. BM_ProgramPicturesAgainstExport paints every program
// the export wrote as the road does, against the export's own time. Both should grow linearly with the kitchen.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../support/BenchHost.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/export/NCGenericVariables.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCMachiningCollector.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"
#include "ui/BoardPictures.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBoardsPerCabinet = 40;

MCObjectHandle Place(const char* type, double x, double y, MCObjectHandle group)
{
    MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(x, y), 0);
    Host().Document().AddToContainer(object, group);
    return object;
}

MCObjectHandle Outline(std::initializer_list<WorldPt> points, bool closed)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle polygon = doc.CreatePolygon();
    for (const WorldPt& p : points)
        doc.AddVertex(polygon, p, VertexType::kCorner, 0, true);
    doc.SetClosed(polygon, closed);
    return polygon;
}

// One board at (x, y): the workpiece along its 720 x 560 outline and its 30 machinings.
void AddBoard(int index, double x, double y)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    MCObjectHandle workpiece = Place("LW NC Workpiece Polygon", 0, 0, group);
    doc.AddToContainer(Outline({WorldPt(x, y), WorldPt(x + 720, y), WorldPt(x + 720, y + 560), WorldPt(x, y + 560)}, true),
                       workpiece);
    PIOBaseHandler board(workpiece);
    board.SetText("BauteilName", "Side");
    board.SetText("ObjektID", TXString("B") + TXString::FromInt(index));
    board.SetReal("Staerke", 19);
    board.SetText("BauteilMaterial", "SP-W19");
    for (int i = 0; i < 24; ++i) {
        PIOBaseHandler d(Place("LW NC Drilling", x + 30 + 25 * i, y + (i % 2 ? 37 : 523), group));
        d.SetReal("Durchmesser", i % 3 ? 5 : 8);
        d.SetReal("BohrTiefe", 13);
        d.SetReal("BohrWinkel", 90);
    }
    for (int i = 0; i < 2; ++i) {
        PIOBaseHandler row(Place("LW NC Grid Drilling", x, y + 37 + 486 * i, group));
        row.SetReal("Durchmesser", 5);
        row.SetReal("BohrTiefe", 13);
        row.SetReal("Raster", 32);
        row.SetReal("Start", 96);
        row.SetReal("Ende", 96);
        row.SetReal("LineLength", 720);
    }
    for (int i = 0; i < 2; ++i) {
        PIOBaseHandler cup(Place("LW NC Concealed Hinge", x + 100 + 520 * i, y + 22.5, group));
        cup.SetReal("TopfDurchmesser", 35);
        cup.SetReal("BohrTiefe", 13);
        cup.SetBool("TopfDuebel", true);
        cup.SetReal("TDuebelDurchmesser", 8);
        cup.SetReal("DuebelAbstand", 45);
        cup.SetReal("TDuebelAbstandTopf", 9.5);
        cup.SetReal("DuebelBohrTiefe", 10);
    }
    PIOBaseHandler dado(Place("LW NC Dado", x, y + 540, group));
    dado.SetReal("LineLength", 720);
    dado.SetReal("Breite", 8);
    dado.SetReal("Tiefe", 8);
    dado.SetText("Werkzeug", "N8");
    MCObjectHandle contour = Place("LW NC Contour", 0, 0, group);
    doc.AddToContainer(Outline({WorldPt(x + 620, y + 560), WorldPt(x + 620, y + 460), WorldPt(x + 720, y + 460)}, false),
                       contour);
    PIOBaseHandler c(contour);
    c.SetReal("Breite", 10);
    c.SetReal("StartZ", 19);
    c.SetReal("EndZ", 19);
    c.SetText("Radiuskorrektur", "Right");
    c.SetText("WerkzeugInfo", "F10");
}

// The program folders with the sample machine template, and the kitchen on the active layer.
struct BenchKitchen : BenchHost {
    MCObjectHandle layer = nullptr;
    NCExportSettings settings;
    fs::path exportFolder;
    int boards = 0;

    explicit BenchKitchen(int cabinets) : BenchHost("lw-bench-ncexport")
    {
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FolderFromNative(data.string()), NativePath::FolderFromNative(data.string()),
                            false, true);
        const fs::path templates = NativePath::ToNative(GetCamlinkerFilePath("NC Export"));
        fs::create_directories(templates);
        fs::copy(LW_SAMPLE_NC_EXPORT, templates, fs::copy_options::recursive);
        std::ofstream(NativePath::ToNative(GetDataFolder() + "Language.txt"), std::ios::binary) << "Code:EN\r\n";
        RegisterNCObjectTypes();
        layer = Host().Classes().CreateLayer("NC Boards");
        Host().Classes().SetActiveLayer(layer);
        Host().Classes().SetLayerViewCode(layer, StandardView::kTopPlan);
        for (int c = 0; c < cabinets; ++c)
            for (int b = 0; b < kBoardsPerCabinet; ++b)
                AddBoard(boards++, 1000.0 * b, 1000.0 * c);

        exportFolder = root / "export";
        settings.templateInfo.templateName = "Sample Router";
        settings.templateInfo.fileFlag = true;
        settings.templateInfo.templateFile = GetCamlinkerFilePath("NC Export\\Sample Router.tmpl");
        settings.templateInfo.templatePath = settings.templateInfo.templateFile;
        settings.templateInfo.toolsFolder = "NC Export\\Tools";
        settings.templateInfo.variablesFolder = "NC Export\\Variables";
        settings.templateInfo.ncFileNamesFolder = "NC Export\\NC Filenames";
        settings.templateInfo.exportFormatFolder = "NC Export\\ExportFormat";
        settings.templateInfo.valid = true;
        // The template's variables (spindle speed, feed...) with their defaults, as the dialog offers them.
        NCTemplateFile file(settings.templateInfo.templateFile);
        if (file.Open())
            NCGenericVariableFiles(settings.templateInfo.variablesFolder, file.GetVariables())
                .LoadInto(settings.genericVariables);
        settings.exportFolder = NativePath::FolderFromNative(exportFolder.string());
        settings.exportKind = 2;
        settings.createWorkList = settings.createCuttingInfo = true;
    }
    ~BenchKitchen()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(previous);
    }
};

// CPU seconds of this thread so far.
double ThreadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Every group of the layer built into its workpiece by the collector; answers the machinings.
int64_t CollectAll(const BenchKitchen& kitchen)
{
    IHostDocument& doc = Host().Document();
    int64_t machinings = 0;
    for (MCObjectHandle group = doc.FirstMember(kitchen.layer); group; group = doc.NextObject(group)) {
        std::unique_ptr<NCWerkstueck> workpiece = NCMachiningCollector(group).BuildWorkpiece();
        machinings += workpiece ? workpiece->GetMachiningCount() : 0;
    }
    return machinings;
}

void BM_ExportThroughSampleTemplate(benchmark::State& state)
{
    BenchKitchen kitchen(int(state.range(0)));
    double exportCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(kitchen.exportFolder);
        fs::create_directories(kitchen.exportFolder);
        NCLogger::Instance().Clear();
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        NCUserExportObjects run(kitchen.layer, kitchen.settings);
        const bool written = WriteNCExportFiles(run) && !NCLogHasErrors();
        exportCpu += ThreadCpuSeconds() - start;
        if (!written) {
            std::string why = "the export failed";
            const NCLogger& log = NCLogger::Instance();
            for (int32_t i = 0; i < log.GetCount(); ++i)
                if (log.GetEntry(i).IsError()) {
                    why += ": " + std::string(log.GetEntry(i).GetText().bytes());
                    break;
                }
            state.SkipWithError(why.c_str());
            break;
        }
    }
    int64_t programs = 0;
    for (const auto& entry : fs::directory_iterator(kitchen.exportFolder))
        programs += entry.path().extension() == ".nc";
    const double start = ThreadCpuSeconds();
    benchmark::DoNotOptimize(CollectAll(kitchen));
    const double collectorCpu = ThreadCpuSeconds() - start;
    state.counters["workpieces"] = kitchen.boards;
    state.counters["programs"] = double(programs);
    state.counters["export vs collector CPU"] = exportCpu / double(state.iterations()) / collectorCpu;
    state.SetComplexityN(state.range(0));
}

// The export of the kitchen, then the pictures of every program it wrote (lwhost --draw-programs: each
// read back and painted as PNG and SVG beside it, on the machine's cores). "pictures vs export" is the
// time a user waits for the pictures against the export's (which runs on one core) and should stay within
// 2; "pictures vs export CPU" adds up the pictures' cores.
void BM_ProgramPicturesAgainstExport(benchmark::State& state)
{
    BenchKitchen kitchen(int(state.range(0)));
    double exportSeconds = 0, picturesSeconds = 0, exportCpu = 0, picturesCpu = 0;
    int programs = 0;
    const auto wall = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    const auto processCpu = [] {
        timespec now{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(kitchen.exportFolder);
        fs::create_directories(kitchen.exportFolder);
        NCLogger::Instance().Clear();
        state.ResumeTiming();
        double start = wall(), cpu = processCpu();
        NCUserExportObjects run(kitchen.layer, kitchen.settings);
        if (!WriteNCExportFiles(run) || NCLogHasErrors()) {
            state.SkipWithError("the export failed");
            break;
        }
        exportSeconds += wall() - start;
        exportCpu += processCpu() - cpu;
        start = wall();
        cpu = processCpu();
        const ui::ProgramPicturesDone done = ui::WriteProgramPictures(kitchen.exportFolder.string());
        picturesSeconds += wall() - start;
        picturesCpu += processCpu() - cpu;
        if (!done.errors.empty()) {
            state.SkipWithError(done.errors.front().c_str());
            break;
        }
        programs = done.programs;
    }
    state.counters["programs"] = programs;
    state.counters["pictures vs export"] = exportSeconds > 0 ? picturesSeconds / exportSeconds : 0;
    state.counters["pictures vs export CPU"] = exportCpu > 0 ? picturesCpu / exportCpu : 0;
    state.counters["picture ms"] = programs > 0 ? 1000 * picturesCpu / programs : 0;
}

void BM_CollectorAlone(benchmark::State& state)
{
    BenchKitchen kitchen(int(state.range(0)));
    int64_t machinings = 0;
    for (auto _ : state) {
        machinings = CollectAll(kitchen);
        benchmark::DoNotOptimize(machinings);
    }
    state.counters["workpieces"] = kitchen.boards;
    state.counters["machinings"] = double(machinings);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ExportThroughSampleTemplate)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(BM_ProgramPicturesAgainstExport)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CollectorAlone)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Complexity(benchmark::oN);
