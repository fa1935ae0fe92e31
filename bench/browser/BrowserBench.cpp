// The library browser on one category of 10,000 resources whose index file fills six properties: the
// dialog's set-up (list built, rows, value popups), and one filter changed; against building the host
// resource list of that category alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/BenchHost.h"
#include "catalogue/MopsenDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "tools/LibrarySymbols.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "ui/Window.h"

namespace {

constexpr int kResources = 10000;
const char* const kProperties[] = {"Width", "Depth", "Height", "Colour", "Material", "Weight"};

class NullOwner : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

struct BenchBrowser : BenchHost {
    ui::UserInterface ui;

    BenchBrowser() : BenchHost("lwbench-browser")
    {
        ui.Install(host);
        ResetSingletonRegistry();
        ResetProgramFolders();
        // The shop panel's news need the database, not the catalogue tables.
        for (const TXString& name : SQLAllTablesList::TableNames())
            if (name != "keyvaluestore")
                RegisterSQLTableClass(name, nullptr);
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        const auto folder = root / "program" / "Libraries" / "lw" / "Big" / "Fronts";
        std::filesystem::create_directories(folder);
        hostdoc::HostDrawing lib;
        std::ofstream index(folder / "Index.lwx", std::ios::binary);
        index << "ID";
        for (const char* p : kProperties)
            index << "\t" << p;
        index << "\r\n";
        for (int i = 0; i < kResources; ++i) {
            const std::string name = "Front-" + std::to_string(i);
            lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(name), nullptr));
            index << name << "\t" << 300 + (i % 30) * 50 << "\t" << 560 + i % 3 << "\t" << 720 + (i % 4) * 10
                  << "\tColour " << i % 12 << "\tMaterial " << i % 7 << "\t" << i % 40 << "\r\n";
        }
        std::string error;
        SaveDrawing(lib, (folder / "Lib.vwx").string(), error);
        std::ofstream(root / "program" / "Libraries" / "lw" / "MOBench.txt", std::ios::binary) << "Big/Fronts\r\n";
    }
    ~BenchBrowser()
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }
};

BenchBrowser& Browser()
{
    static BenchBrowser browser;
    return browser;
}

void BM_HostListOfTheCategory(benchmark::State& state)
{
    Browser();
    NullOwner owner;
    for (auto _ : state) {
        LibraryResourceList list(&owner, "Big\\Fronts", true);
        if (list.GetCount() != kResources)
            state.SkipWithError("wrong resource count");
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_HostListOfTheCategory)->Unit(benchmark::kMillisecond);

void BM_BrowserFillsTheCategory(benchmark::State& state)
{
    Browser();
    for (auto _ : state) {
        // The dialog runs: laid out, filled, then cancelled by the driver's default answer.
        size_t rows = 0;
        Browser().ui.driver().expect("MopsenDialog", [&rows](ui::Session& s) {
            rows = s.control(MopsenDialog::kResourceList)->rows.size();
            s.cancel();
        });
        MopsenDialog dialog;
        dialog.LoadLibraryRoots("MOBench.txt");
        dialog.Run();
        if (rows != size_t(kResources))
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BrowserFillsTheCategory)->Unit(benchmark::kMillisecond);

// One value popup changed: the rows and the other value popups are made anew.
void BM_BrowserFilterChange(benchmark::State& state)
{
    Browser();
    MopsenDialog dialog;
    dialog.LoadLibraryRoots("MOBench.txt");
    dialog.CreateLayout();
    dialog.LoadValues();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int16_t popup = MopsenDialog::kFirstValuePopup + 3;
    bool filtered = false;
    for (auto _ : state) {
        filtered = !filtered;
        // Entry 2 is the first colour; entry 0 is "All".
        layouts.SelectChoice(dialog.GetDialogId(), popup, filtered ? 2 : 0, true);
        int32_t item = popup;
        dialog.DispatchEvent(dialog.GetDialogId(), item, 0);
        const int16_t rows = layouts.GetRowCount(dialog.GetDialogId(), MopsenDialog::kResourceList);
        if (rows != (filtered ? kResources / 12 + (kResources % 12 > 0) : kResources) && rows != kResources / 12)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BrowserFilterChange)->Unit(benchmark::kMillisecond);

}  // namespace
