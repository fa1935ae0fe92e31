// The whole road of a kitchen, from the drawn cabinets to the NC programs, for 10, 100, 300 and 1,000 cabinets,
// in one process through the plug-in as lwhost runs it (the sample installation, a fresh user folder, the
// sample's own UI scripts answering the dialogs). The cabinets are drawn as the sample kitchen draws its
// own: placed, given one of the sample kitchen's front designs (cycled: doors on hinges, drawers on
// runners, ...), a name of their own and a width, then the material set "White". Timed stages of the road:
//   regenerate   every cabinet reset (its regeneration rebuilds the bodies)
//   lists        cutting list, boards list, both edge lists (data/CuttingList.uiscript, ...)
//   more lists   coverings, fittings and unit lists, materials required (data/CoveringsList.uiscript, ...)
//   costing      material, labour, summary and statistics, and the work instructions (data/Costing.uiscript)
//   worksheets   every worksheet of the drawing as .xlsx and .csv
//   parts export the parts through "Parts CSV" (data/PartsExport.uiscript)
//   project      the project export "Corpora" into Project/ (data/ProjectExport.uiscript)
//   part layout  the NC workpieces of every unit (data/PartLayout.uiscript)
//   NC programs  every unit's programs through "Sample Router" (data/NCExportUnits.uiscript, all units)
// Each run reports the time per cabinet of the road (wall clock, and the process's processor time, which a
// busy machine does not inflate) and of each stage, each stage's share of the road,
// and for the output stages (worksheets, parts export, NC programs) the ratio of the stage against
// writing the same files (count, sizes, folders) with std::ofstream into a folder beside them. The lists,
// more lists and costing stages report their ratio to the lists' data pass: the parts of the parts export
// (read before it is timed) walked and summed in memory (areas, edge metres, counts). The last
// benchmark reports the road's time per cabinet at 1,000 against 100 (linear growth: at most 1.25) and
// the peak resident size of the process (ru_maxrss) after the 1,000-cabinet road. Nothing here fails a
// run for a figure: the counters are read by whoever runs the bench.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/BenchHost.h"
#include "PluginLoader.h"
#include "host/document/HostDrawing.h"
#include "host/document/WorksheetExport.h"
#include "sdk/IHostApplication.h"
#include "sdk/IObjUpdateSupport.h"
#include "sdk/PluginEntry.h"
#include "ui/UserInterface.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Seconds of processor time of the process: on a busy machine the wall time of a stage also counts the
// time others had the processor; this does not (and does not count waits for the disk either).
double ProcessorSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long PeakRssKiB();

// A line on stderr as each stage ends, so that a long road shows where it is.
void Progress(int cabinets, const char* stage, double seconds)
{
    std::fprintf(stderr, "kitchen of %d: %s %.3f s (%.1f ms per cabinet), peak RSS %.1f MiB\n", cabinets, stage,
                 seconds, seconds / cabinets * 1e3, double(PeakRssKiB()) / 1024);
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A script of the sample installation without its palette lines: the bench selects the cabinets itself.
std::string SampleScript(const std::string& name)
{
    std::istringstream in(ReadText(fs::path(LW_SAMPLE_PROGRAM_FOLDER) / name));
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("palette ", 0) != 0)
            text += line + "\n";
    return text;
}

// The files below a folder with their sizes, relative to it.
std::vector<std::pair<fs::path, uintmax_t>> FilesBelow(const fs::path& folder)
{
    std::vector<std::pair<fs::path, uintmax_t>> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec))
            files.emplace_back(fs::relative(it->path(), folder), it->file_size(ec));
    return files;
}

// Seconds to write the same files (folders, sizes) below `target` with plain buffered output.
double PlainWrite(const std::vector<std::pair<fs::path, uintmax_t>>& files, const fs::path& target)
{
    std::error_code ec;
    fs::remove_all(target, ec);
    uintmax_t largest = 0;
    for (const auto& file : files)
        largest = std::max(largest, file.second);
    const std::string bytes(size_t(largest), 'x');
    const auto start = Clock::now();
    for (const auto& [relative, size] : files) {
        const fs::path path = target / relative;
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(size));
    }
    return Since(start);
}

// One part of the parts export as the lists' data pass reads it.
struct PartRow {
    double length = 0, width = 0;
    int count = 0;
    bool edged[4] = {};
};

// The parts of the export ("Kitchen parts.csv": ";"-separated, decimal commas, header first).
std::vector<PartRow> ReadPartRows(const fs::path& file)
{
    std::istringstream in(ReadText(file));
    std::string line;
    std::vector<PartRow> rows;
    std::map<std::string, size_t> column;
    const auto fields = [](const std::string& text) {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char c : text) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ';' && !quoted)
                cells.push_back(std::move(cell)), cell.clear();
            else if (c != '\r')
                cell += c;
        }
        cells.push_back(cell);
        return cells;
    };
    const auto number = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return std::atof(text.c_str());
    };
    if (std::getline(in, line)) {
        const auto names = fields(line);
        for (size_t i = 0; i < names.size(); ++i)
            column[names[i]] = i;
    }
    const auto at = [&](const std::vector<std::string>& cells, const char* name) {
        const auto found = column.find(name);
        return found != column.end() && found->second < cells.size() ? cells[found->second] : std::string();
    };
    while (std::getline(in, line)) {
        const auto cells = fields(line);
        PartRow row;
        row.length = number(at(cells, "Length"));
        row.width = number(at(cells, "Width"));
        row.count = std::atoi(at(cells, "Count").c_str());
        const char* edges[] = {"Edge 1", "Edge 2", "Edge 3", "Edge 4"};
        for (int e = 0; e < 4; ++e)
            row.edged[e] = !at(cells, edges[e]).empty();
        rows.push_back(row);
    }
    return rows;
}

// Seconds of the least any list must do with the parts: every record walked once and summed in memory
// (area, edge metres, count), timed over enough passes to be measured.
double DataPass(const std::vector<PartRow>& rows)
{
    double area = 0, edges = 0, count = 0;
    int passes = 0;
    const auto start = Clock::now();
    do {
        for (const PartRow& r : rows) {
            area += r.length * r.width * r.count * 1e-6;
            edges += ((r.edged[0] + r.edged[2]) * r.length + (r.edged[1] + r.edged[3]) * r.width) * r.count * 1e-3;
            count += r.count;
        }
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(edges);
        benchmark::DoNotOptimize(count);
        ++passes;
    } while (Since(start) < 0.05);
    return Since(start) / passes;
}

long PeakRssKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long CurrentRssKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One kitchen on a host of its own with the plug-in loaded, as lwhost sets up a job.
struct Kitchen {
    BenchHost bench;
    ui::UserInterface* ui = nullptr;
    PluginLoader plugin;
    int cabinets = 0;
    int alerts = 0;
    std::string failure;

    explicit Kitchen(int count) : bench("lw-bench-kitchen-" + std::to_string(count)), cabinets(count)
    {
        HostEnvironment& env = bench.host.environment();
        env.programFolder = LW_SAMPLE_PROGRAM_FOLDER;
        env.tempFolder = (bench.root / "temp").string() + "/";
        env.homeFolder = env.userFolder;
        fs::create_directories(env.tempFolder);
        ui = &ui::InstallUserInterface(bench.host);
        ui->driver().BeginJob();
        ui->modalUI().templateFolder = LW_DIALOG_TEMPLATES;
        bench.host.alerts().SetListener([this](const AlertRecord& r) {
            ui->driver().AlertRecorded(r);
            ++alerts;
        });
        if (!plugin.Load(LW_BENCH_PLUGIN)) {
            failure = plugin.error();
            return;
        }
        plugin.Components(&bench.host);
        bench.host.SendDocumentNotification(DocumentNotification::kCurrentChanged);
        // A first start: the user folder filled from the program folder.
        ui->driver().SetDefaultPolicy(ui::EDefaultPolicy::OK);
        Command("CheckProgramFolders", "");
        ui->driver().SetDefaultPolicy(ui::EDefaultPolicy::Cancel);
        int32_t data = 0;
        plugin.Call(ModuleAction::kLoad, 0, &data, &bench.host);
    }
    ~Kitchen()
    {
        // LW_BENCH_TRANSCRIPT=FILE keeps the UI transcript of the last kitchen, to see a failed road.
        if (const char* file = std::getenv("LW_BENCH_TRANSCRIPT")) {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            for (const std::string& line : ui->driver().Transcript())
                out << line << "\n";
        }
        bench.host.SendDocumentNotification(DocumentNotification::kClosed);
        plugin.Unload();
        ui::UninstallUserInterface();
        InstallHost(bench.previous);
    }

    fs::path UserFolder() const { return bench.root / "user"; }

    bool Script(const std::string& text)
    {
        std::string error;
        if (!ui->driver().ParseScript(text, error)) {
            failure = "script: " + error;
            return false;
        }
        return true;
    }

    // A registered command answered by the script; false (the failure kept) when it did not run through.
    bool Command(const std::string& name, const std::string& script)
    {
        if (!failure.empty() || !Script(script))
            return false;
        const int32_t result = plugin.RunCommand(name, &bench.host);
        ui->RunUserActions();
        if (result != ModuleResult::kDone) {
            failure = "command " + name + " answered " + std::to_string(result);
            return false;
        }
        // A list command answers done whatever its dialog did: an answer left over means it went
        // another way than the sample's.
        if (const size_t left = ui->driver().PendingExpectations(); left && name != "EdgeSingleList") {
            failure = "command " + name + " left " + std::to_string(left) + " script entries unused";
            return false;
        }
        return true;
    }

    // The sample kitchen's front designs of the user's favourites ("Kitchen ..."), by name: their hinges,
    // runners and handles are catalogue rows the sample machine has tools for.
    std::vector<std::string> FrontDesigns() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(UserFolder() / "lw" / "LW Resources" / "Favorites" / "FrontDesigns"))
            if (entry.path().extension() == ".txt" && entry.path().stem().string().rfind("Kitchen ", 0) == 0)
                names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ObjectName(int i) { return "K-" + std::to_string(i); }

    // Placed, given their front designs, names and widths, then the material set "White".
    bool Draw()
    {
        const std::vector<std::string> designs = FrontDesigns();
        if (designs.empty()) {
            failure = "no front designs in the user folder";
            return false;
        }
        const int widths[] = {600, 800, 1000, 600, 600};
        std::string script;
        double x = 0;
        for (int i = 0; i < cabinets; ++i) {
            const std::string name = ObjectName(i);
            const int width = widths[i % 5];
            script += "place \"LW KM PIO\" " + std::to_string(int(x)) + " 0 0 " + name + "\n";
            script += "script unitLoadFromPreset " + name + " 524288 \"lw:LW Resources:Favorites:FrontDesigns:" +
                      designs[size_t(i) % designs.size()] + "\"\n";
            script += "palette select " + name + "\n";
            script += "palette set 1 \"Cabinet " + std::to_string(i + 1) + "\"\n";
            script += "palette set 2 " + std::to_string(width) + "\n";
            x += width + 100;
        }
        script += "palette select all\n";
        if (!Script(script))
            return false;
        ui->RunUserActions();
        return Command("MaterialExchange", SampleScript("KitchenMaterials.uiscript"));
    }

    void Regenerate()
    {
        hostdoc::HostDrawing& d = bench.host.drawing();
        for (int i = 0; i < cabinets; ++i)
            if (MCObjectHandle h = d.GetNamedObject(TXString(ObjectName(i))))
                d.ResetObject(h);
    }

    bool Lists()
    {
        return Command("CuttingList", SampleScript("CuttingList.uiscript")) &&
               Command("BoardsList", SampleScript("BoardsList.uiscript")) &&
               Command("EdgeSingleList", SampleScript("EdgeLists.uiscript")) && Command("EdgeTotalList", "");
    }

    bool MoreLists()
    {
        return Command("CoveringsList", SampleScript("CoveringsList.uiscript")) &&
               Command("FittingsList", SampleScript("FittingsList.uiscript")) &&
               Command("UnitList", SampleScript("UnitList.uiscript")) &&
               Command("MaterialsRequired", SampleScript("MaterialsRequired.uiscript"));
    }

    // The costing's script functions on the selected cabinets, as lwhost runs the sample script.
    bool Costing()
    {
        if (!failure.empty() || !Script(SampleScript("Costing.uiscript")))
            return false;
        ui->RunUserActions();
        if (const size_t left = ui->driver().PendingExpectations()) {
            failure = "the costing left " + std::to_string(left) + " script entries unused";
            return false;
        }
        return true;
    }

    bool Worksheets(const fs::path& folder)
    {
        const auto& fonts = bench.host.application().fonts;
        const hostdoc::FontNames names = [&fonts](int16_t index) {
            return index >= 1 && size_t(index) <= fonts.size() ? fonts[size_t(index - 1)].bytes() : std::string();
        };
        std::vector<std::string> written, errors;
        hostdoc::ExportAllWorksheets(bench.host.drawing(), folder.string(), names, written, errors);
        if (!errors.empty())
            failure = "worksheet " + errors.front();
        else if (written.empty())
            failure = "no worksheet in the drawing";
        return failure.empty();
    }

    // Every unit row of the export dialog's unit list chosen, where the sample chooses its three.
    std::string NCScript() const
    {
        std::string rows;
        for (int i = 0; i < cabinets; ++i)
            rows += " " + std::to_string(i);
        return std::regex_replace(SampleScript("NCExportUnits.uiscript"), std::regex("(\\n\\s*rows \\d+)[ 0-9]*\\n"),
                                  "$1" + rows + "\n");
    }
};

struct Stage {
    const char* name;
    double seconds = 0;
};

// Per cabinet of the road by kitchen size, for the ratio benchmark.
std::map<int, double>& RoadPerCabinet()
{
    static std::map<int, double> times;
    return times;
}
std::map<int, double>& RoadProcessorPerCabinet()
{
    static std::map<int, double> times;
    return times;
}
long gPeakAfter1000 = 0;

void RunRoad(benchmark::State& state, int count);

void BM_KitchenRoad(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        ::malloc_trim(0);
        const long before = CurrentRssKiB();
        RunRoad(state, count);
        // What the road left behind once its drawing and host are gone (freed memory handed back first).
        ::malloc_trim(0);
        state.counters["RSS kept MiB"] = double(CurrentRssKiB() - before) / 1024;
    }
}

void RunRoad(benchmark::State& state, int count)
{
    {
        Kitchen k(count);
        const fs::path user = k.UserFolder();
        auto start = Clock::now();
        const bool drawn = k.failure.empty() && k.Draw();
        const double draw = Since(start);
        Progress(count, "draw", draw);
        if (!drawn) {
            state.SkipWithError(("drawing the kitchen: " + k.failure).c_str());
            return;
        }
        // The export folder, as the user makes it before choosing it.
        fs::create_directories(user / "NC");
        fs::create_directories(user / "Project");
        Stage regenerate{"regenerate"}, lists{"lists"}, moreLists{"more lists"}, costing{"costing"},
            worksheets{"worksheets"}, parts{"parts export"}, project{"project"}, layout{"part layout"},
            nc{"NC programs"};
        bool ok = true;
        const double processorStart = ProcessorSeconds();
        // A stage of the road timed; once one fails, those after it do nothing.
        const auto timed = [&](Stage& stage, const auto& run) {
            const auto begin = Clock::now();
            ok = ok && run();
            stage.seconds = Since(begin);
            Progress(count, stage.name, stage.seconds);
        };
        timed(regenerate, [&] { return k.Regenerate(), true; });
        timed(lists, [&] { return k.Lists(); });
        timed(moreLists, [&] { return k.MoreLists(); });
        timed(costing, [&] { return k.Costing(); });
        timed(worksheets, [&] { return k.Worksheets(user / "Lists"); });
        timed(parts, [&] { return k.Command("CuttingListExport", SampleScript("PartsExport.uiscript")); });
        timed(project, [&] { return k.Command("CuttingListExport", SampleScript("ProjectExport.uiscript")); });
        timed(layout, [&] { return k.Command("PartLayout", SampleScript("PartLayout.uiscript")); });
        timed(nc, [&] { return k.Command("NCExport", k.NCScript()); });
        if (!ok) {
            state.SkipWithError(k.failure.c_str());
            return;
        }
        const double processor = ProcessorSeconds() - processorStart;
        const Stage stages[] = {regenerate, lists, moreLists, costing, worksheets, parts, project, layout, nc};
        double road = 0;
        for (const Stage& s : stages)
            road += s.seconds;
        RoadPerCabinet()[count] = road / count;
        RoadProcessorPerCabinet()[count] = processor / count;
        state.counters["road CPU us/cabinet"] = processor / count * 1e6;
        state.counters["cabinets"] = count;
        state.counters["road us/cabinet"] = road / count * 1e6;
        state.counters["draw us/cabinet"] = draw / count * 1e6;
        for (const Stage& s : stages) {
            state.counters[std::string(s.name) + " us/cabinet"] = s.seconds / count * 1e6;
            state.counters[std::string(s.name) + " %"] = 100 * s.seconds / road;
        }
        // The output stages against the same files written plainly.
        const auto sheetFiles = FilesBelow(user / "Lists");
        const std::vector<std::pair<fs::path, uintmax_t>> partsFile = {
            {"Kitchen parts.csv", fs::file_size(user / "Kitchen parts.csv")}};
        const auto programs = FilesBelow(user / "NC");
        state.counters["worksheets x plain"] = worksheets.seconds / PlainWrite(sheetFiles, k.bench.root / "plain-lists");
        state.counters["parts export x plain"] = parts.seconds / PlainWrite(partsFile, k.bench.root / "plain-parts");
        state.counters["NC programs x plain"] = nc.seconds / PlainWrite(programs, k.bench.root / "plain-nc");
        // The lists and the costing against their data pass over the same parts.
        const double pass = DataPass(ReadPartRows(user / "Kitchen parts.csv"));
        state.counters["data pass us/cabinet"] = pass / count * 1e6;
        if (pass > 0) {
            state.counters["lists x data pass"] = lists.seconds / pass;
            state.counters["more lists x data pass"] = moreLists.seconds / pass;
            state.counters["costing x data pass"] = costing.seconds / pass;
        }
        state.counters["NC files"] = double(programs.size());
        state.counters["worksheet files"] = double(sheetFiles.size());
        state.counters["alerts"] = k.alerts;
        state.counters["peak RSS MiB"] = double(PeakRssKiB()) / 1024;
        state.counters["RSS MiB"] = double(CurrentRssKiB()) / 1024;
        if (count == 1000)
            gPeakAfter1000 = PeakRssKiB();
    }
}

// Linear growth of the road (per cabinet at 1,000 against 100, at most 1.25), and the memory it took.
void BM_Ratios(benchmark::State& state)
{
    for (auto _ : state) {
    }
    auto& t = RoadPerCabinet();
    if (t.count(100) && t.count(1000))
        state.counters["1000 vs 100 per cabinet"] = t[1000] / t[100];
    if (t.count(10) && t.count(100))
        state.counters["100 vs 10 per cabinet"] = t[100] / t[10];
    if (t.count(100) && t.count(300))
        state.counters["300 vs 100 per cabinet"] = t[300] / t[100];
    auto& p = RoadProcessorPerCabinet();
    if (p.count(100) && p.count(1000))
        state.counters["1000 vs 100 per cabinet (CPU)"] = p[1000] / p[100];
    state.counters["peak RSS MiB (1000)"] = double(gPeakAfter1000) / 1024;
    state.counters["RSS MiB now"] = double(CurrentRssKiB()) / 1024;
}

}  // namespace

BENCHMARK(BM_KitchenRoad)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1);
