// The user jobs data/NCExport.uiscript and data/NCExportUnits.uiscript, run through lwhost as a user runs
// them: the NC object groups of the sample drawing NCBoards.lwd exported through the sample machine
// template "Sample Router", again into the same folder made read-only, and the measured sample kitchen
// exported unit by unit.

#include "HostFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class NCExportJobTest : public HostFixture {};

// The sample drawing as the build makes it: the NC object types placed by the library, the groups of
// data/Drawings/NCBoards.txt written by lwlibgen on their record formats, then every object reset by the
// library (data/NCBoardsReset.uiscript) and saved; its dump beside it.
::testing::AssertionResult MakeNCBoards(const fs::path& work, const fs::path& drawing)
{
    HostOptions types = SampleJob(work / "make");
    types.actions = {ModuleAction::kLoad};
    types.uiScript = SampleFile("Drawings/NCObjectTypes.uiscript").string();
    types.saveDrawing = (work / "NCObjectTypes.lwd").string();
    std::ostringstream out, err;
    if (RunHostJobApart(types, out, err) != 0)
        return ::testing::AssertionFailure() << "the NC object types failed:\n" << err.str() << out.str();
    const fs::path undrawn = work / "NCBoards-undrawn.lwd";
    const std::string make = std::string("\"") + LW_LWLIBGEN_PATH + "\" --nc-objects \"" +
                             SampleFile("Drawings/NCBoards.txt").string() + "\" \"" + types.saveDrawing + "\" \"" +
                             undrawn.string() + "\"";
    if (std::system(make.c_str()) != 0)
        return ::testing::AssertionFailure() << make;
    HostOptions reset = SampleJob(work / "reset");
    reset.actions = {ModuleAction::kLoad};
    reset.openDrawing = undrawn.string();
    reset.uiScript = SampleFile("NCBoardsReset.uiscript").string();
    reset.saveDrawing = drawing.string();
    reset.dumpDrawing = (work / "NCBoards-dump.txt").string();
    std::ostringstream resetOut, resetErr;
    if (RunHostJobApart(reset, resetOut, resetErr) != 0)
        return ::testing::AssertionFailure() << "the reset failed:\n" << resetErr.str() << resetOut.str();
    return ::testing::AssertionSuccess();
}

// A user folder set up as at the first start (the sample installation's resources copied).
::testing::AssertionResult PrepareUserFolder(const fs::path& user)
{
    HostOptions check = SampleJob(user);
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream out, err;
    if (RunHostJobApart(check, out, err) != 0)
        return ::testing::AssertionFailure() << err.str() << out.str();
    return ::testing::AssertionSuccess();
}

std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path());
    return files;
}

// The lines of the log file's "Errors" section (a log without errors has none).
std::vector<std::string> ErrorEntries(const std::string& log)
{
    std::vector<std::string> lines;
    const size_t start = log.find("Errors\r\n======\r\n");
    const size_t end = log.find("Output log\r\n");
    if (start == std::string::npos)
        return lines;
    if (end == std::string::npos || end < start)
        return {"(no output log after the errors)"};
    std::istringstream in(log.substr(start, end - start));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line))
        if (!line.empty() && line != "\r")
            lines.push_back(line);
    return lines;
}

TEST_F(NCExportJobTest, TheSampleBoardsGiveTheReferenceProgramsAndAReadOnlyFolderKeepsThem)
{
    const fs::path drawing = userDir() / "NCBoards.lwd";
    ASSERT_TRUE(MakeNCBoards(userDir(), drawing));
    // Saved with what each object draws: the workpiece's outline beside its path, a drilling's circle
    // and centre axes.
    const std::string dump = ReadFileBytes(userDir() / "NCBoards-dump.txt");
    for (const char* member : {"polyline closed vertices=(0,0) (720,0) (720,560) (0,560)",
                               "polygon closed vertices=(0,0) (720,0) (720,560) (0,560)",
                               "oval weight=28 box=(2.5,-2.5,-2.5,2.5)",
                               "line style=-9 weight=14 from=(0,0) to=(0,-5)", "oval weight=28 box=(4,-4,-4,4)"})
        EXPECT_NE(dump.find(member), std::string::npos) << member << "\n" << dump;
    const fs::path user = userDir() / "nc";
    ASSERT_TRUE(PrepareUserFolder(user));
    const fs::path folder = user / "NC";
    fs::create_directories(folder);

    HostOptions run = SampleJob(user);
    run.openDrawing = drawing.string();
    run.commands = {"NCExport"};
    run.uiScript = SampleFile("NCExport.uiscript").string();
    run.uiLog = (userDir() / "export.log").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(run, out, err), 0) << err.str() << out.str();
    EXPECT_NE(out.str().find("[inform] Export successful."), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("command NCExport: result 1"), std::string::npos) << out.str();
    // The template's command after each program, recorded and not started.
    for (const char* program : {"001_Side.nc", "002_Door.nc", "003_Shelf.nc"})
        EXPECT_TRUE(std::regex_search(out.str(), std::regex(std::string("launch command \\(recorded, not started\\): "
                                                                         "router-transfer \"[^\"]*") + program + "\"")))
            << program << out.str();

    // One program per board and the three list files, byte for byte (CR LF) as the references.
    const fs::path references = SourceDir() / "tests" / "fixtures" / "nc" / "NCBoards";
    const std::map<std::string, std::string> expected = FilesIn(references);
    const std::map<std::string, std::string> written = FilesIn(folder);
    ASSERT_EQ(7u, expected.size());
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(written.count(name)) << name;
        EXPECT_EQ(bytes, written.at(name)) << name;
    }
    // And the export's name with each unit and the folder of its programs: every board's unit, this one.
    ASSERT_TRUE(written.count("Units.txt"));
    EXPECT_EQ("export\tprogram\r\nunit\tUnit-1\t.\r\n", written.at("Units.txt"));
    EXPECT_EQ(expected.size() + 1, written.size());

    // The group of two workpieces is skipped and logged; nothing is an error.
    const std::string log = ReadFileBytes(user / "LWNCLog.txt");
    EXPECT_NE(log.find("More than one board part found in a group. Skip export of group!"), std::string::npos) << log;
    EXPECT_TRUE(ErrorEntries(log).empty()) << log;

    // Again into the same folder made read-only: every program stays as it was, the log names each one
    // under "Errors" and the command fails.
    for (const auto& [name, bytes] : written)
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path report = userDir() / "again.txt";
    const int again = RunLwhostBoundByFileModes(
        {"--plugin", LW_PLUGIN_PATH, "--program-folder", LW_DATA_FOLDER, "--user-folder", user.string(), "--open",
         drawing.string(), "--command", "NCExport", "--ui-script", run.uiScript},
        report);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    const std::string againReport = ReadFileBytes(report);
    EXPECT_EQ(1, again) << againReport;
    EXPECT_NE(againReport.find("command NCExport: result 0"), std::string::npos) << againReport;
    EXPECT_EQ(std::string::npos, againReport.find("Export successful.")) << againReport;
    EXPECT_EQ(written, FilesIn(folder));
    const std::vector<std::string> errors = ErrorEntries(ReadFileBytes(user / "LWNCLog.txt"));
    for (const char* program : {"001_Side.nc", "002_Door.nc", "003_Shelf.nc"}) {
        bool named = false;
        for (const std::string& line : errors)
            named = named || line.find(program) != std::string::npos;
        EXPECT_TRUE(named) << program;
    }
}

TEST_F(NCExportJobTest, TheMeasuredKitchenGivesOneProgramPerBoardInAFolderPerUnit)
{
    const fs::path user = userDir() / "kitchen";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));
    HostOptions layout = SampleJob(user);
    layout.openDrawing = kitchen.string();
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (userDir() / "Kitchen-parts.lwd").string();
    layout.dumpDrawing = (userDir() / "Kitchen-parts.txt").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(layout, out, err), 0) << err.str() << out.str();
    // The measured boards: each a group holding one workpiece, named after its unit.
    const std::string dump = ReadFileBytes(layout.dumpDrawing);
    const std::regex group("\\n    #[0-9]+ group class=[0-9]+ var683=0\\n      #[0-9]+ plugin class=[0-9]+ [^\\n]*path=#");
    const size_t boards = size_t(std::distance(std::sregex_iterator(dump.begin(), dump.end(), group), std::sregex_iterator()));
    ASSERT_GT(boards, 0u);

    fs::create_directories(user / "NC");
    HostOptions run = SampleJob(user);
    run.openDrawing = layout.saveDrawing;
    run.commands = {"NCExport"};
    run.uiScript = SampleFile("NCExportUnits.uiscript").string();
    std::ostringstream runOut, runErr;
    ASSERT_EQ(RunHostJobApart(run, runOut, runErr), 0) << runErr.str() << runOut.str();
    EXPECT_NE(runOut.str().find("[inform] Export successful."), std::string::npos) << runOut.str();

    // Below the typed name "Kitchen" one folder per unit, each with one program per board of that unit; the
    // list files in the export folder.
    const fs::path exported = user / "NC" / "Kitchen";
    size_t programs = 0, units = 0;
    for (const auto& unit : fs::directory_iterator(exported)) {
        if (!unit.is_directory())
            continue;
        ++units;
        for (const auto& file : fs::directory_iterator(unit.path())) {
            EXPECT_EQ(".nc", file.path().extension()) << file.path();
            EXPECT_EQ("%", ReadFileBytes(file.path()).substr(0, 1)) << file.path();
            ++programs;
        }
    }
    EXPECT_EQ(6u, units);
    // Every board of the units' "-Parts" layers: with one layer per unit the doors, drawers and plinths lie
    // there beside the carcass boards.
    const char* const names[] = {"Base 1", "Drawers", "Sink", "Wall 1", "Tall 1", "Wardrobe"};
    size_t unitBoards = 0;
    for (const char* unit : names) {
        const size_t at = dump.find(" layer \"" + std::string(unit) + "-Parts\"");
        ASSERT_NE(std::string::npos, at) << unit;
        const std::string layer = dump.substr(at, dump.find(" layer \"", at + 1) - at);
        const std::regex member("\\n    #[0-9]+ group ");
        unitBoards += size_t(std::distance(std::sregex_iterator(layer.begin(), layer.end(), member), std::sregex_iterator()));
    }
    EXPECT_EQ(boards, unitBoards);
    EXPECT_EQ(unitBoards, programs);
    for (const char* unit : names)
        EXPECT_TRUE(fs::is_directory(exported / unit)) << unit;
    // The template's export format writes its parts list beside the programs.
    const std::string parts = ReadFileBytes(exported / "Parts.csv");
    EXPECT_EQ(0u, parts.find("Program;Part;Name;")) << parts;
    EXPECT_GE(std::count(parts.begin(), parts.end(), '\n'), 2) << parts;
    const std::string worklist = ReadFileBytes(user / "NC" / "Worklist.txt");
    // Several units: the list is named after the typed name.
    EXPECT_EQ(0u, worklist.find("Work list Kitchen\r\n")) << worklist;
    EXPECT_EQ(programs + 1, size_t(std::count(worklist.begin(), worklist.end(), '\n'))) << worklist;
}

// data/DeriridExport.uiscript: the two-page dialog of the fixed template writes the programs the NC export
// writes through the same template.
TEST_F(NCExportJobTest, DeriridExportWritesTheProgramsOfTheNCExportThroughItsTemplate)
{
    const fs::path drawing = userDir() / "NCBoards.lwd";
    ASSERT_TRUE(MakeNCBoards(userDir(), drawing));
    const fs::path user = userDir() / "deririd";
    ASSERT_TRUE(PrepareUserFolder(user));
    const fs::path nc = userDir() / "nc.uiscript";
    WriteFileBytes(nc, "dialog NCExportDialogLW\n  select 20 \"Deririd FXM\"\n  click 35\n  click 31\n  click 1\nfolder NC\n");
    const struct {
        const char* command;
        std::string script;
        const char* folder;
    } runs[] = {{"DeriridExport", SampleFile("DeriridExport.uiscript").string(), "NC-Deririd"},
                {"NCExport", nc.string(), "NC"}};
    std::map<std::string, std::string> written[2];
    for (size_t i = 0; i < 2; ++i) {
        fs::create_directories(user / runs[i].folder);
        HostOptions run = SampleJob(user);
        run.openDrawing = drawing.string();
        run.commands = {runs[i].command};
        run.uiScript = runs[i].script;
        run.uiLog = (userDir() / (std::string(runs[i].command) + ".log")).string();
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJobApart(run, out, err), 0) << err.str() << out.str();
        EXPECT_NE(out.str().find(std::string("command ") + runs[i].command + ": result 1"), std::string::npos) << out.str();
        written[i] = FilesIn(user / runs[i].folder);
    }
    const std::string transcript = ReadFileBytes(userDir() / "DeriridExport.log");
    EXPECT_NE(transcript.find("Deririd Export..."), std::string::npos) << transcript;
    // One program per group of a single workpiece, and nothing else: no list files in this variant.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : written[0]) {
        names.push_back(name);
        EXPECT_EQ(0u, bytes.find("L;")) << name << bytes;
    }
    EXPECT_EQ((std::vector<std::string>{"001_Side.txt", "002_Door.txt", "003_Shelf.txt"}), names);
    // The same programs; the NC export names their units beside them.
    EXPECT_EQ(1u, written[1].erase("Units.txt"));
    EXPECT_EQ(written[1], written[0]);
}

}  // namespace

// Units whose names leave no room for a layer name's suffix (a unit keeps 63 characters of a longer name):
// their part layout layers keep the suffix "-Parts" and differ from each other though the names share
// their first 60 characters, and the NC export by unit lists and exports every unit, each into the
// folder of its name.
TEST_F(NCExportJobTest, LongUnitNamesKeepTheirLayersAndAreExported)
{
    const std::string shared(56, 'L');
    const std::string names[] = {"Base 1", shared + "ong A1", shared + "ong B2 and more of it"};
    std::string script;
    double x = 0;
    for (const std::string& name : names) {
        const std::string symbol = "U" + std::to_string(int(x));
        script += "place \"LW KM PIO\" " + std::to_string(int(x)) + " 0 0 " + symbol + "\npalette select " + symbol +
                  "\npalette dblclick\ndialog #11217\n  select 9604 \"Base unit\"\n  set 10473 \"" + name +
                  "\"\n  set 7042 600\n  ok\n";
        x += 600;
    }
    script += "palette select all\n";
    const fs::path user = userDir() / "long";
    const fs::path make = userDir() / "long.uiscript";
    WriteFileBytes(make, script);
    HostOptions draw = SampleJob(user);
    draw.actions = {ModuleAction::kLoad};
    draw.uiScript = make.string();
    draw.saveDrawing = (userDir() / "Long.lwd").string();
    std::ostringstream drawOut, drawErr;
    ASSERT_EQ(RunHostJobApart(draw, drawOut, drawErr), 0) << drawErr.str() << drawOut.str();

    HostOptions layout = SampleJob(user);
    layout.openDrawing = draw.saveDrawing;
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (userDir() / "Long-parts.lwd").string();
    layout.dumpDrawing = (userDir() / "Long-parts.txt").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(layout, out, err), 0) << err.str() << out.str();
    const std::string dump = ReadFileBytes(layout.dumpDrawing);
    const std::regex layerLine(" layer \"([^\"]*)\"");
    std::vector<std::string> layers;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), layerLine); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().find("-Parts") != std::string::npos)
            layers.push_back((*it)[1].str());
    std::string all;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), layerLine); it != std::sregex_iterator(); ++it)
        all += (*it)[1].str() + "\n";
    ASSERT_EQ(3u, layers.size()) << all << out.str();
    for (const std::string& layer : layers) {
        EXPECT_LE(layer.size(), 63u) << layer;
        EXPECT_EQ(layer.size() - 6, layer.rfind("-Parts")) << layer;
    }
    EXPECT_NE(layers[1], layers[2]);

    fs::create_directories(user / "NC");
    const fs::path exportScript = userDir() / "export.uiscript";
    std::string exportText = ReadFileBytes(SampleFile("NCExportUnits.uiscript"));
    const size_t rows = exportText.find("rows 38 0 1 2 3 4 5");
    ASSERT_NE(std::string::npos, rows);
    exportText.replace(rows, 19, "rows 38 0 1 2");
    WriteFileBytes(exportScript, exportText);
    HostOptions run = SampleJob(user);
    run.openDrawing = layout.saveDrawing;
    run.commands = {"NCExport"};
    run.uiScript = exportScript.string();
    run.uiLog = (userDir() / "export.log").string();
    std::ostringstream runOut, runErr;
    ASSERT_EQ(RunHostJobApart(run, runOut, runErr), 0) << runErr.str() << runOut.str();
    EXPECT_NE(runOut.str().find("[inform] Export successful."), std::string::npos) << runOut.str();
    // A folder of programs per unit, named as the unit keeps its name.
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(user / "NC" / "Kitchen"))
        if (entry.is_directory()) {
            folders.push_back(entry.path().filename().string());
            EXPECT_FALSE(fs::is_empty(entry.path())) << entry.path();
        }
    std::sort(folders.begin(), folders.end());
    ASSERT_EQ(3u, folders.size()) << ReadFileBytes(run.uiLog);
    EXPECT_EQ(names[0], folders[0]);
    EXPECT_EQ(names[1], folders[1]);
    EXPECT_EQ(0u, names[2].find(folders[2])) << folders[2];
    EXPECT_GT(folders[2].size(), shared.size() + 5) << folders[2];
}
