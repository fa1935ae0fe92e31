#pragma once
// A drawing made by a UI script of the sample installation and taken on as the kitchen road takes it, run
// through lwhost as a user runs it: the part layout (data/PartLayout.uiscript), the NC export of every unit
// of it through the sample machine template (data/NCExportUnits.uiscript, and the worktops' NC objects as
// data/NCExportWorktop.uiscript), and the list jobs asked for, their worksheets into one folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "NCPrograms.h"
#include "SampleJobs.h"

namespace scriptroad {

using road::Program;

// What the road made: the drawing's dump, every unit's programs (a board's back-side program left out: it is
// the same board from its other face), sorted by unit and file, and the folder of the lists' worksheets.
struct ScriptRoad {
    std::string drawingDump;
    std::vector<Program> programs;
    std::filesystem::path lists;
};

// A list job: the command and the sample UI script that answers it.
struct ListJob {
    const char* command;
    const char* script;
};

inline ::testing::AssertionResult RunScriptRoad(const std::filesystem::path& work,
                                                const std::filesystem::path& script, ScriptRoad& road,
                                                const std::vector<ListJob>& listJobs)
{
    namespace fs = std::filesystem;
    const fs::path user = work / "user";
    const fs::path drawing = work / "Drawing.lwd";
    auto run = [&](HostOptions o, const char* what) -> ::testing::AssertionResult {
        std::ostringstream out, err;
        if (RunHostJobApart(o, out, err) != 0)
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
    for (const auto& entry : fs::recursive_directory_iterator(user / "NC" / "Kitchen"))
        if (entry.is_regular_file() && entry.path().extension() == ".nc")
            if (Program p = road::ReadProgram(entry.path()); !p.backSide)
                road.programs.push_back(std::move(p));
    std::sort(road.programs.begin(), road.programs.end(),
              [](const Program& a, const Program& b) { return a.unit + a.file < b.unit + b.file; });

    road.lists = work / "lists";
    for (const ListJob& job : listJobs) {
        HostOptions list = SampleJob(user);
        list.openDrawing = drawing.string();
        list.commands = {job.command};
        list.uiScript = SampleFile(job.script).string();
        list.exportWorksheets = road.lists.string();
        if (auto r = run(list, job.command); !r)
            return r;
    }
    if (road.programs.empty())
        return ::testing::AssertionFailure() << "no programs";
    return ::testing::AssertionSuccess();
}

}  // namespace scriptroad
