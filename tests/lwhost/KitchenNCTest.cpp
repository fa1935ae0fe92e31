// The road from a drawing to its NC programs, run through lwhost as a user runs it: the cabinets of the
// drawing derived as parts (data/PartLayout.uiscript), exported unit by unit through the sample machine
// template (data/NCExportUnits.uiscript), and listed (data/CuttingList.uiscript). The programs are held
// against the cutting list of the same drawing and against the hinges the regeneration placed on the doors.
// (The sample kitchen's programs of the kitchen road: tests/workshop/KitchenNCTest.cpp.)

#include "HostFixture.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "KitchenNCChecks.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;
using namespace kitchen_nc;

namespace {

class KitchenNCTest : public HostFixture {};

::testing::AssertionResult RunRoad(const fs::path& work, const fs::path& script, Road& road)
{
    const fs::path user = work / "user";
    const fs::path drawing = work / "Drawing.lwd";
    auto run = [&](HostOptions o, const char* what) -> ::testing::AssertionResult {
        std::ostringstream out, err;
        if (RunHostJob(o, out, err) != 0)
            return ::testing::AssertionFailure() << what << " failed:\n" << err.str() << out.str();
        return ::testing::AssertionSuccess();
    };
    HostOptions make = SampleJob(user);
    make.actions = {ModuleAction::kLoad};
    make.uiScript = script.string();
    make.saveDrawing = drawing.string();
    make.dumpDrawing = (work / "drawing.txt").string();
    if (auto r = run(make, "the drawing"); !r)
        return r;
    road.drawingDump = ReadFileBytes(make.dumpDrawing);

    HostOptions layout = SampleJob(user);
    layout.openDrawing = drawing.string();
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (work / "Parts.lwd").string();
    layout.dumpDrawing = (work / "parts.txt").string();
    if (auto r = run(layout, "the part layout"); !r)
        return r;
    // The sample export script picks the sample kitchen's units by row: here every unit of the layout.
    const std::string parts = ReadFileBytes(layout.dumpDrawing);
    // The worktops' layer "Worktop-Parts" is no unit's.
    const std::regex unitLayer("layer \"[^\"]*-Parts\"");
    const bool worktops = parts.find("layer \"Worktop-Parts\"") != std::string::npos;
    const auto units = std::distance(std::sregex_iterator(parts.begin(), parts.end(), unitLayer), std::sregex_iterator()) -
                       (worktops ? 1 : 0);
    std::string rows = "rows 38";
    for (long i = 0; i < long(units); ++i)
        rows += " " + std::to_string(i);
    const fs::path ncScript = work / "NCExport.uiscript";
    {
        std::ofstream(ncScript) << std::regex_replace(ReadFileBytes(SampleFile("NCExportUnits.uiscript")),
                                                      std::regex("rows 38( [0-9]+)+"), rows);
    }

    fs::create_directories(user / "NC");
    HostOptions nc = SampleJob(user);
    nc.openDrawing = layout.saveDrawing;
    nc.commands = {"NCExport"};
    nc.uiScript = ncScript.string();
    if (auto r = run(nc, "the NC export"); !r)
        return r;
    // The worktops' workpieces as the NC objects of their layer, into NC/Kitchen/Worktop (as the road).
    if (worktops) {
        fs::create_directories(user / "NC" / "Kitchen" / "Worktop");
        HostOptions worktop = SampleJob(user);
        worktop.openDrawing = layout.saveDrawing;
        worktop.actions = {ModuleAction::kLoad};
        worktop.uiScript = SampleFile("NCExportWorktop.uiscript").string();
        if (auto r = run(worktop, "the worktop's NC export"); !r)
            return r;
    }
    // A board's back-side program is the same board from its other face: one program per board is its first.
    for (const auto& entry : fs::recursive_directory_iterator(user / "NC" / "Kitchen"))
        if (entry.is_regular_file() && entry.path().extension() == ".nc")
            if (Program p = road::ReadProgram(entry.path()); !p.backSide)
                road.programs.push_back(std::move(p));
    std::sort(road.programs.begin(), road.programs.end(),
              [](const Program& a, const Program& b) { return a.unit + a.file < b.unit + b.file; });

    HostOptions list = SampleJob(user);
    list.openDrawing = drawing.string();
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("CuttingList.uiscript").string();
    list.exportWorksheets = (work / "lists").string();
    if (auto r = run(list, "the cutting list"); !r)
        return r;
    road.cuttingList = CuttingListRows(ReadFileBytes(work / "lists" / "List (Cutting List) - Kitchen.csv"));
    if (road.programs.empty() || road.cuttingList.empty())
        return ::testing::AssertionFailure() << "no programs or no cutting list";
    return ::testing::AssertionSuccess();
}

TEST_F(KitchenNCTest, ADoorOnHingesAndDrawersOnRunnersGiveEveryBoardItsProgramAndTheDoorItsCups)
{
    Road road;
    ASSERT_TRUE(RunRoad(userDir() / "fronts", SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "DoorsAndDrawers.uiscript",
                        road));
    ExpectOneProgramPerBoard(road);
    ExpectCupsAtTheHinges(road);
    ExpectRunnerPatternsOnTheSides(road);
    // The doors, the drawer fronts and the drawer boxes have theirs, as the carcass has.
    for (const char* part : {"Tuer", "Schublade-Front", "Schublade-Zarge", "Schublade-Boden", "Frontblende"}) {
        const bool has = std::any_of(road.programs.begin(), road.programs.end(),
                                     [&](const Program& p) { return p.file.find(part) != std::string::npos; });
        EXPECT_TRUE(has) << part;
    }
}

}  // namespace
