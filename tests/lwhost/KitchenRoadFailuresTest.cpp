// The sample kitchen's road when something on it fails: an export definition or NC template that cannot
// be read, an output folder that cannot be written, a handle whose catalogue row is missing. Each output
// that can be made is made, the failing one is reported (alert, run log, exit code) and an earlier file
// stays byte for byte as it was.

#include "HostFixture.h"

#include <cstring>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// Damages one input or output of the kitchen's road at a time and checks the exit code, the
// report, the logs and the files on disk. The parts export and NC tests first make a good run and
// keep its files in memory, then repeat the job in the same user folder with something broken and
// compare. RunJob forks the job from its options, while RunBoundByFileModes starts lwhost with the
// arguments LwhostArgs makes from them, for the runs where a read-only folder must hold. Both
// answer a JobRun, whose rc is -1 until a run has set it.
struct JobRun {
    int rc = -1;
    std::string report;  // standard output and errors
};

JobRun RunJob(const HostOptions& options)
{
    std::ostringstream out, err;
    JobRun run;
    run.rc = RunHostJobApart(options, out, err);
    run.report = err.str() + out.str();
    return run;
}

// lwhost as its own process whose writes the file modes bind, so that a read-only folder is read-only
// for it too.
JobRun RunBoundByFileModes(const std::vector<std::string>& args, const fs::path& reportFile)
{
    // The output comes back through reportFile, so that file must lie outside the folder made
    // read-only for the run.
    JobRun run;
    run.rc = RunLwhostBoundByFileModes(args, reportFile);
    run.report = ReadFileBytes(reportFile);
    return run;
}

// Turns options into a command line, but only the plug-in, the two folders, the drawing to open,
// the commands and the UI script. Anything else set on the options (actions, worksheet export,
// saving, dumping) is not passed on, so a job run this way must not depend on it.
std::vector<std::string> LwhostArgs(const HostOptions& o)
{
    std::vector<std::string> args{"--plugin", o.pluginPath, "--program-folder", o.programFolder, "--user-folder",
                                  o.userFolder};
    // An empty value leaves its flag out too; otherwise the flag would get an empty argument or
    // take the next one.
    if (!o.openDrawing.empty())
        args.insert(args.end(), {"--open", o.openDrawing});
    for (const std::string& command : o.commands)
        args.insert(args.end(), {"--command", command});
    if (!o.uiScript.empty())
        args.insert(args.end(), {"--ui-script", o.uiScript});
    return args;
}

// Takes the write bits from the folder and everything below it, for example 0755 to 0555 and 0644
// to 0444. Both are needed: the files' modes stop overwriting in place, the folder's mode stops
// creating, renaming and deleting entries.
void MakeReadOnly(const fs::path& folder)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Gives back the owner's write bit alone, so 0444 becomes 0644 and a former group write bit stays
// off. Until this has run, a process bound by file modes can neither replace nor delete anything
// in the folder.
void MakeWritable(const fs::path& folder)
{
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

// A snapshot of a folder: relative path with forward slashes to the file's full bytes. Two equal
// maps mean the same files with the same content, so a leftover temporary file shows as an extra
// key. Folders are not recorded, not even one that bears a file's name.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path());
    return files;
}

// The run log's lines written after `before` bytes.
std::string RunLogSince(const fs::path& user, size_t before)
{
    // Relies on the log growing at its end from run to run. With before at 1000 and a log of 1500
    // bytes the last 500 come back; a log that has not grown gives an empty string.
    const std::string log = ReadFileBytes(user / "LWLog.txt");
    return log.size() > before ? log.substr(before) : std::string();
}

class KitchenRoadFailuresTest : public HostFixture {
protected:
    // The user folder lies one level below userDir(), so edited scripts, drawings and reports can
    // be kept beside it without becoming part of it. These three members only build paths and
    // create nothing.
    fs::path user() const { return userDir() / "road"; }
    fs::path kitchen() const { return userDir() / "Kitchen.lwd"; }
    fs::path resources() const { return user() / "lw" / "LW Resources"; }
};

// One good export sets the reference, then the same job runs twice more: with an emptied
// definition and with a read-only output folder. Each fault is undone before the next step, so
// that each failure has a single cause.
TEST_F(KitchenRoadFailuresTest, AFailedPartsExportFailsTheRunAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(MakeSampleKitchen(user(), kitchen()));
    // The sample parts export, into a folder of its own below the user folder.
    std::string script = ReadFileBytes(SampleFile("PartsExport.uiscript"));
    const size_t at = script.find("file \"Kitchen parts.csv\"");
    ASSERT_NE(std::string::npos, at);
    // The 24 characters replaced are the whole search text, quotes included: 5 for "file ", 17 for
    // the name and 2 quotes.
    script.replace(at, 24, "file \"Out/Kitchen parts.csv\"");
    WriteFileBytes(userDir() / "PartsExport.uiscript", script);
    // With a folder of its own the output can be locked while the logs in the user folder stay
    // writable.
    fs::create_directories(user() / "Out");
    HostOptions job = SampleJob(user());
    job.openDrawing = kitchen().string();
    job.commands = {"CuttingListExport"};
    job.uiScript = (userDir() / "PartsExport.uiscript").string();
    const JobRun good = RunJob(job);
    ASSERT_EQ(0, good.rc) << good.report;
    const fs::path written = user() / "Out" / "Kitchen parts.csv";
    const std::string earlier = ReadFileBytes(written);
    ASSERT_EQ(0u, earlier.find("Item;Part;Name;")) << earlier;
    // More than one line break means at least one part below the header, so the later comparisons
    // are made against a file with real content.
    ASSERT_GT(std::count(earlier.begin(), earlier.end(), '\n'), 1) << earlier;

    // A definition that is no definition (empty): the export fails, is not reported as done and writes
    // nothing.
    const fs::path definition = resources() / "Configurations" / "ExportDefinitions" / "Parts CSV.ef";
    const std::string definitionBytes = ReadFileBytes(definition);
    WriteFileBytes(definition, "");
    // Measured right before the run, so that messages of the good run cannot answer for this one.
    size_t logBefore = ReadFileBytes(user() / "LWLog.txt").size();
    const JobRun garbled = RunJob(job);
    EXPECT_NE(0, garbled.rc) << garbled.report;
    EXPECT_NE(std::string::npos, garbled.report.find("command CuttingListExport: result 0 (failed)")) << garbled.report;
    EXPECT_NE(std::string::npos, garbled.report.find("[critical] An error occured during the export")) << garbled.report;
    EXPECT_EQ(std::string::npos, garbled.report.find("The Cutting list was exported")) << garbled.report;
    EXPECT_NE(std::string::npos, RunLogSince(user(), logBefore).find("has no CODESTART section"))
        << RunLogSince(user(), logBefore);
    EXPECT_EQ(earlier, ReadFileBytes(written));
    // Put back before the read-only run, which must fail because of the folder and not because of
    // the definition.
    WriteFileBytes(definition, definitionBytes);

    // The output folder read-only: the same, the run log saying why, and no temporary file left.
    MakeReadOnly(user() / "Out");
    logBefore = ReadFileBytes(user() / "LWLog.txt").size();
    const JobRun readOnly = RunBoundByFileModes(LwhostArgs(job), userDir() / "readonly.txt");
    // Unlocked before the checks, so the folder is writable again whatever they find.
    MakeWritable(user() / "Out");
    EXPECT_EQ(1, readOnly.rc) << readOnly.report;
    EXPECT_NE(std::string::npos, readOnly.report.find("command CuttingListExport: result 0 (failed)")) << readOnly.report;
    EXPECT_NE(std::string::npos, readOnly.report.find("[critical]")) << readOnly.report;
    const std::string log = RunLogSince(user(), logBefore);
    EXPECT_NE(std::string::npos, log.find("The export file could not be written: <")) << log;
    // The run log writes the path with backslashes, although the script named it with a forward
    // slash.
    EXPECT_NE(std::string::npos, log.find("Out\\Kitchen parts.csv>")) << log;
    EXPECT_EQ((std::map<std::string, std::string>{{"Kitchen parts.csv", earlier}}), FilesIn(user() / "Out"));
}

TEST_F(KitchenRoadFailuresTest, TheOutputsThatCanBeMadeAreMadeBesideOneThatCannot)
{
    ASSERT_TRUE(MakeSampleKitchen(user(), kitchen()));
    // The costing's five worksheets, one of whose files is taken by a folder; the drawing saved below a
    // plain file; the dump beside them.
    const fs::path sheets = userDir() / "Sheets";
    // A folder under the CSV's name blocks that file for any process, even one that file modes do
    // not bind.
    fs::create_directories(sheets / "Costing (Labor) - Kitchen.csv");
    // The drawing's path goes through this file as if it were a folder, so saving must fail.
    WriteFileBytes(userDir() / "plain", "a file, not a folder\n");
    HostOptions job = SampleJob(user());
    job.openDrawing = kitchen().string();
    job.actions = {ModuleAction::kLoad};
    job.uiScript = SampleFile("Costing.uiscript").string();
    job.exportWorksheets = sheets.string();
    job.saveDrawing = (userDir() / "plain" / "Kitchen.lwd").string();
    job.dumpDrawing = (userDir() / "dump.txt").string();
    const JobRun run = RunJob(job);
    EXPECT_EQ(1, run.rc) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("lwhost: cannot save the drawing " + job.saveDrawing)) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("lwhost: cannot export the worksheet")) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("Costing (Labor) - Kitchen.csv")) << run.report;
    EXPECT_EQ("a file, not a folder\n", ReadFileBytes(userDir() / "plain"));
    // The dump is made although saving the drawing failed in the same run.
    EXPECT_NE(std::string::npos, ReadFileBytes(job.dumpDrawing).find("LW KM PIO"));
    for (const char* sheet : {"Costing (Material) - Kitchen", "Costing (Summary) - Kitchen",
                              "Costing (Statistics) - Kitchen", "Instructions - Kitchen"}) {
        EXPECT_GT(fs::file_size(sheets / (std::string(sheet) + ".csv")), 0u) << sheet;
        EXPECT_GT(fs::file_size(sheets / (std::string(sheet) + ".xlsx")), 0u) << sheet;
    }
    EXPECT_GT(fs::file_size(sheets / "Costing (Labor) - Kitchen.xlsx"), 0u);
    EXPECT_TRUE(fs::is_directory(sheets / "Costing (Labor) - Kitchen.csv"));
    // Five worksheets in two formats would be ten files. The Labor CSV is a folder, which FilesIn
    // does not count, so nine remain.
    EXPECT_EQ(9u, FilesIn(sheets).size()) << "no temporary file is left";
}

TEST_F(KitchenRoadFailuresTest, ASilentCostingThatCannotReadItsCostCentresFailsTheRun)
{
    ASSERT_TRUE(MakeSampleKitchen(user(), kitchen()));
    // fs::remove answers false without an error when the file is not there, so a wrong path would
    // show only in the exit code checked below.
    fs::remove(resources() / "Settings" / "Cost Centers" / "Standard.txt");
    HostOptions job = SampleJob(user());
    job.openDrawing = kitchen().string();
    job.actions = {ModuleAction::kLoad};
    job.uiScript = SampleFile("Costing.uiscript").string();
    job.exportWorksheets = (userDir() / "Sheets").string();
    const JobRun run = RunJob(job);
    // The script functions answer nothing; their critical alert is what fails the run.
    EXPECT_EQ(1, run.rc) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("lwhost: script unitCostingSilent")) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("alert [critical] Error accessing")) << run.report;
    EXPECT_TRUE(fs::exists(userDir() / "Sheets" / "Costing (Material) - Kitchen.csv")) << "made all the same";
}

// A list whose worksheet the host cannot make (its name over the host's 255 bytes): the user is told, and
// the command and the run fail.
TEST_F(KitchenRoadFailuresTest, AListWhoseWorksheetCannotBeMadeFailsTheRun)
{
    ASSERT_TRUE(MakeSampleKitchen(user(), kitchen()));
    std::string script = ReadFileBytes(SampleFile("FittingsList.uiscript"));
    const std::string named = "set 11 \"Kitchen\"";
    const size_t at = script.find(named);
    ASSERT_NE(std::string::npos, at);
    // 230 characters alone stay below the limit. With the 29 characters of "List (Functional
    // Hardware) - ", which the other fittings lists carry in front of the name, they come to 259.
    script.replace(at, named.size(), "set 11 \"" + std::string(230, 'K') + "\"");
    WriteFileBytes(userDir() / "FittingsList.uiscript", script);
    HostOptions job = SampleJob(user());
    job.openDrawing = kitchen().string();
    job.commands = {"FittingsList"};
    job.uiScript = (userDir() / "FittingsList.uiscript").string();
    const JobRun run = RunJob(job);
    EXPECT_EQ(1, run.rc) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("command FittingsList: result 0 (failed)")) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("The worksheet could not be created")) << run.report;
}

// The part layout runs once and saves its drawing, and each NC export then opens that saved
// drawing. After a good export the job is repeated with an emptied template and with a locked
// folder, and the programs of the good run must survive both.
TEST_F(KitchenRoadFailuresTest, AGarbledNCTemplateOrAReadOnlyNCFolderFailsTheExportAndKeepsTheEarlierPrograms)
{
    ASSERT_TRUE(MakeSampleKitchen(user(), kitchen()));
    HostOptions layout = SampleJob(user());
    layout.openDrawing = kitchen().string();
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (userDir() / "Kitchen-parts.lwd").string();
    const JobRun measured = RunJob(layout);
    ASSERT_EQ(0, measured.rc) << measured.report;

    const fs::path nc = user() / "NC";
    fs::create_directories(nc);
    HostOptions job = SampleJob(user());
    job.openDrawing = layout.saveDrawing;
    job.commands = {"NCExport"};
    job.uiScript = SampleFile("NCExportUnits.uiscript").string();
    const JobRun good = RunJob(job);
    ASSERT_EQ(0, good.rc) << good.report;
    const std::map<std::string, std::string> earlier = FilesIn(nc);
    // The files kept here are the reference for both failing runs; an empty set would make those
    // comparisons prove nothing.
    ASSERT_TRUE(earlier.count("Worklist.txt")) << good.report;

    // The machine template emptied: no program, the log's errors name what is missing, the command fails.
    const fs::path tmpl = resources() / "Camlinker" / "NC Export" / "Sample Router.tmpl";
    const std::string tmplBytes = ReadFileBytes(tmpl);
    WriteFileBytes(tmpl, "");
    // Such a template names no work list or cutting info file, so their boxes are hidden: a user leaves
    // them alone.
    std::string script = ReadFileBytes(job.uiScript);
    // Both lines must be found, so a changed sample script stops the test here instead of running
    // with a step that does not fit.
    for (const char* line : {"  check 22 1\n", "  check 23 1\n"}) {
        const size_t at = script.find(line);
        ASSERT_NE(std::string::npos, at) << line;
        script.erase(at, std::strlen(line));
    }
    // A copy, because the read-only run below uses job again with the script as it was.
    HostOptions garbledJob = job;
    garbledJob.uiScript = (userDir() / "NCExportGarbled.uiscript").string();
    WriteFileBytes(garbledJob.uiScript, script);
    const JobRun garbled = RunJob(garbledJob);
    // Restored before the checks, so that the read-only run has a working template and fails
    // through the folder alone.
    WriteFileBytes(tmpl, tmplBytes);
    EXPECT_NE(0, garbled.rc) << garbled.report;
    EXPECT_NE(std::string::npos, garbled.report.find("command NCExport: result 0 (failed)")) << garbled.report;
    EXPECT_EQ(std::string::npos, garbled.report.find("Export successful")) << garbled.report;
    // Read whole and not from an offset as the run log is: the check at position 0 expects this
    // file to begin with the failed run's errors.
    std::string log = ReadFileBytes(user() / "LWNCLog.txt");
    EXPECT_EQ(0u, log.find("Errors\r\n")) << log;
    EXPECT_NE(std::string::npos, log.find("Required setting not found: WERKZEUGE:")) << log;
    std::map<std::string, std::string> now = FilesIn(nc);
    // An earlier program that has vanished is looked up as empty text and so differs from its
    // bytes. Together with the loop below this equals comparing the two maps, but it names the
    // file that is wrong.
    for (const auto& [name, bytes] : earlier)
        EXPECT_EQ(bytes, now[name]) << name;
    for (const auto& [name, bytes] : now)
        EXPECT_TRUE(earlier.count(name)) << "no program from a template without sections: " << name;

    // The export folder read-only: nothing can be written there; the log in the user folder is, and names
    // the lists it could not write.
    MakeReadOnly(nc);
    const JobRun readOnly = RunBoundByFileModes(LwhostArgs(job), userDir() / "readonly.txt");
    MakeWritable(nc);
    EXPECT_EQ(1, readOnly.rc) << readOnly.report;
    EXPECT_NE(std::string::npos, readOnly.report.find("command NCExport: result 0 (failed)")) << readOnly.report;
    EXPECT_EQ(std::string::npos, readOnly.report.find("Export successful")) << readOnly.report;
    log = ReadFileBytes(user() / "LWNCLog.txt");
    EXPECT_EQ(0u, log.find("Errors\r\n")) << log;
    EXPECT_NE(std::string::npos, log.find("Worklist")) << log;
    // Compared after the folder is writable again; changing the modes does not touch names or
    // bytes, which are all that FilesIn records.
    EXPECT_EQ(earlier, FilesIn(nc));
}

// A missing catalogue row is a warning and not a failure: both jobs must end with 0 and write
// their files, and the gap appears in the run log. The order is fixed: create the catalogue,
// delete the rows, then place the handle and list it.
TEST_F(KitchenRoadFailuresTest, AHandleWithoutItsCatalogueRowIsListedCostedAndReported)
{
    // A cabinet whose door carries the sample bar handle (article HG-128), in a user folder whose
    // catalogue has lost that article's rows.
    HostOptions check = SampleJob(user());
    // The run creates the user folder's resources, among them the database that the next step
    // edits.
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    const JobRun prepared = RunJob(check);
    ASSERT_EQ(0, prepared.rc) << prepared.report;
    const fs::path db = resources() / "lindwerk.db";
    // Needs the sqlite3 command-line program on the path. A missing table makes it fail and stops
    // the test, but deleting no row counts as success, so the log checks at the end are what prove
    // that the rows are gone.
    const std::string drop = "sqlite3 \"" + db.string() +
                             "\" \"DELETE FROM handles WHERE id = 'HG-128'; DELETE FROM handles_sales WHERE id = 'HG-128'\"";
    ASSERT_EQ(0, std::system(drop.c_str())) << drop;
    WriteFileBytes(userDir() / "Handles.uiscript",
                   "script lwImportResources 1 0\n"
                   "dialog MopsenDialog\n"
                   "  select 18 \"Handle parts\"\n"
                   "  select 12 \"Bar-Handle-128\"\n"
                   "  ok\n"
                   "place \"LW KM PIO\" 0 0 0 Unit-1\n"
                   "script unitLoadFromPreset Unit-1 524288 "
                   "\"lw:LW Resources:Favorites:FrontDesigns:Door over drawer with handles\"\n"
                   "palette select Unit-1\n"
                   "palette set 1 \"Base 1\"\n"
                   "palette set 2 600\n"
                   "palette select all\n");
    HostOptions make = SampleJob(user());
    make.actions = {ModuleAction::kLoad};
    make.uiScript = (userDir() / "Handles.uiscript").string();
    make.saveDrawing = kitchen().string();
    make.dumpDrawing = (userDir() / "made.txt").string();
    const JobRun made = RunJob(make);
    ASSERT_EQ(0, made.rc) << made.report;
    // Without the handle in the drawing there would be no article to look up, and the checks below
    // would fail for another reason.
    ASSERT_NE(std::string::npos, ReadFileBytes(make.dumpDrawing).find("Bar-Handle-128")) << "the handle is placed";

    size_t logBefore = ReadFileBytes(user() / "LWLog.txt").size();
    HostOptions parts = SampleJob(user());
    parts.openDrawing = kitchen().string();
    parts.commands = {"CuttingListExport"};
    parts.uiScript = SampleFile("PartsExport.uiscript").string();
    const JobRun exported = RunJob(parts);
    EXPECT_EQ(0, exported.rc) << exported.report;
    EXPECT_GT(fs::file_size(user() / "Kitchen parts.csv"), 0u);
    EXPECT_NE(std::string::npos,
              RunLogSince(user(), logBefore).find("Parts list: the article \"HG-128\" has no row in the catalogue table handles"))
        << RunLogSince(user(), logBefore);

    // Measured anew, so that only what the costing itself logs is searched.
    logBefore = ReadFileBytes(user() / "LWLog.txt").size();
    HostOptions costing = SampleJob(user());
    costing.openDrawing = kitchen().string();
    costing.actions = {ModuleAction::kLoad};
    costing.uiScript = SampleFile("Costing.uiscript").string();
    costing.exportWorksheets = (userDir() / "Costing").string();
    const JobRun costed = RunJob(costing);
    EXPECT_EQ(0, costed.rc) << costed.report;
    // The line break before the article and the comma after it pin it to the first column, so
    // HG-128 inside another field does not count.
    EXPECT_NE(std::string::npos,
              ReadFileBytes(userDir() / "Costing" / "Costing (Material) - Kitchen.csv").find("\nHG-128,"));
    EXPECT_NE(std::string::npos,
              RunLogSince(user(), logBefore).find("Costing: the article \"HG-128\" has no price row in the catalogue"))
        << RunLogSince(user(), logBefore);
}

}  // namespace
