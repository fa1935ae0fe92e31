// scripts/kitchen-road when its lwhost fails every run: each step says so, the road still runs them all and
// ends with status 1. (The road's outputs are read in tests/workshop.)

#include "HostFixture.h"

#include "KitchenRoad.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using road::RoadRun;
using road::RunKitchenRoad;

TEST(KitchenRoadTest, FailingStepsAreNamedAndTheRoadEndsWithStatusOne)
{
    // An lwhost that fails every run: each step says so, the road still runs them all.
    TempFolder root;
    const RoadRun run = RunKitchenRoad("/bin/false", root.path() / "out");
    EXPECT_EQ(1, run.status) << run.report;
    for (const char* step : {"01-CheckProgramFolders: FAILED", "02-Kitchen: FAILED (lwhost exit status 1; not written: "
                                                               "Kitchen.lwd Kitchen-dump.txt)",
                             "03-CuttingListAssignment: FAILED", "07-CoveringsList: FAILED",
                             "12-PartsExport: FAILED", "14-NCExport: FAILED",
                             "15-DrawingPictures: FAILED (lwhost exit status 1; not written: Pictures/plan.png "
                             "Pictures/front.png Pictures/isometric.png)",
                             "16-ProgramPictures: FAILED",
                             "17-Dynalog: FAILED (lwhost exit status 1; not written: Dynalog.lwd)",
                             "18-DynalogRebuild: FAILED", "19-FramePane: FAILED", "20-WorktopPane: FAILED",
                             "21-ProjectExport: FAILED (lwhost exit status 1; not written: Project/projekt.inf)",
                             "22-ExchangeDatabase: FAILED", "23-FittingsListByCabinet: FAILED"})
        EXPECT_NE(std::string::npos, run.report.find(step)) << step << "\n" << run.report;
    EXPECT_NE(std::string::npos, run.report.find("kitchen road: 23 step(s) failed: 01-CheckProgramFolders"))
        << run.report;
    // The page is still written, each output it shows that the road did not write marked so.
    EXPECT_NE(std::string::npos, run.report.find("the kitchen's page: out/Kitchen.html")) << run.report;
    const std::string page = ReadFileBytes(root.path() / "out" / "Kitchen.html");
    EXPECT_NE(std::string::npos, page.find("<p class=missing>(not written)</p>")) << page;
}

namespace {

namespace fs = std::filesystem;
using road::RunShellCommand;
using road::ShellWord;

// The road run in `folder` (a relative output folder is taken there), its words as given.
RoadRun RoadIn(const fs::path& folder, const std::string& lwhost, const std::string& output,
               const fs::path& drawingScript)
{
    return RunShellCommand("cd " + ShellWord(folder.string()) + " && " +
                           ShellWord((SourceDir() / "scripts" / "kitchen-road").string()) + " " + ShellWord(lwhost) +
                           " " + ShellWord((SourceDir() / "data").string()) + " " + ShellWord(output) + " " +
                           ShellWord(drawingScript.string()) + " 2>&1");
}

}  // namespace

// A folder where the road writes that holds files no road wrote (a user's own NC programs, lists, project):
// the road refuses it, names them, and leaves the folder as it was.
TEST(KitchenRoadTest, AFolderHoldingAUsersOwnFilesIsRefusedAndKeptWhole)
{
    TempFolder root;
    const fs::path out = root.path() / "out";
    const char* mine[] = {"NC/MyJob/001_mine.nc", "Lists/mine.csv", "Project/p.inf"};
    for (const char* file : mine)
        WriteFileBytes(out / file, std::string("mine: ") + file);
    const RoadRun run = RunKitchenRoad("/bin/false", out);
    EXPECT_EQ(2, run.status) << run.report;
    EXPECT_NE(std::string::npos, run.report.find("kitchen road: " + out.string() +
                                                 " holds 3 file(s) that no road wrote where the road writes ("))
        << run.report;
    EXPECT_NE(std::string::npos, run.report.find("(Lists/mine.csv, NC/MyJob/001_mine.nc, Project/p.inf): the road "
                                                 "would remove or overwrite them; "
                                                 "move them away or choose another output folder"))
        << run.report;
    for (const char* file : mine) {
        EXPECT_NE(std::string::npos, run.report.find(file)) << file << "\n" << run.report;
        EXPECT_EQ(std::string("mine: ") + file, ReadFileBytes(out / file));
    }
    EXPECT_FALSE(fs::exists(out / "Road"));
}

// A road removes what an earlier road recorded that it wrote (Road/written.txt), and no other file.
TEST(KitchenRoadTest, TheRoadRemovesWhatAnEarlierRoadWroteAndNothingElse)
{
    TempFolder root;
    const fs::path out = root.path() / "out";
    ASSERT_EQ(1, RunKitchenRoad("/bin/false", out).status);
    const std::string record = ReadFileBytes(out / "Road" / "written.txt");
    for (const char* file : {"Road/01-CheckProgramFolders.txt\n", "Road/summary.txt\n", "Kitchen.html\n"})
        EXPECT_NE(std::string::npos, record.find(file)) << file << record;
    // An earlier road's program of another kitchen, and a file of the user's beside the road's folders.
    WriteFileBytes(out / "NC" / "Old" / "stale.nc", "%stale\n");
    WriteFileBytes(out / "Road" / "written.txt", record + "NC/Old/stale.nc\n");
    WriteFileBytes(out / "notes.txt", "mine\n");
    const RoadRun second = RunKitchenRoad("/bin/false", out);
    EXPECT_EQ(1, second.status) << second.report;
    EXPECT_FALSE(fs::exists(out / "NC" / "Old")) << second.report;
    EXPECT_EQ("mine\n", ReadFileBytes(out / "notes.txt"));
}

// A road killed amid a step (its lwhost wrote a program, then the road was killed): the next road takes
// what that step wrote for the killed road's, and removes it.
TEST(KitchenRoadTest, TheFilesOfARoadKilledAmidAStepAreTakenForItsOwn)
{
    TempFolder root;
    const fs::path out = root.path() / "out";
    const fs::path lwhost = root.path() / "killing-lwhost";
    const fs::path unit = out / "NC" / "Kitchen";
    WriteFileBytes(lwhost, "#!/bin/sh\ncase \"$*\" in *'--command NCExport'*)\n  mkdir -p '" + unit.string() +
                               "' && echo x > '" + (unit / "a.nc").string() + "'\n  kill -9 $PPID;;\nesac\nexit 1\n");
    fs::permissions(lwhost, fs::perms::owner_all);
    const RoadRun killed = RunKitchenRoad(lwhost.string(), out);
    ASSERT_NE(std::string::npos, killed.report.find("13-PartLayout: FAILED")) << killed.report;
    ASSERT_EQ(std::string::npos, killed.report.find("14-NCExport")) << killed.report;
    ASSERT_TRUE(fs::exists(unit / "a.nc"));
    const RoadRun next = RunKitchenRoad("/bin/false", out);
    EXPECT_EQ(1, next.status) << next.report;
    EXPECT_FALSE(fs::exists(unit)) << next.report;
}

// Two roads into one folder: the second waits for the first and says so; their runs of lwhost do not mix.
TEST(KitchenRoadTest, ASecondRoadIntoTheSameFolderWaitsForTheFirst)
{
    TempFolder root;
    const fs::path out = root.path() / "out";
    const fs::path log = root.path() / "runs.txt";
    const fs::path lwhost = root.path() / "slow-lwhost";
    WriteFileBytes(lwhost, "#!/bin/sh\necho \"start $PPID\" >> '" + log.string() + "'\nsleep 0.05\necho \"end $PPID\" >> '" +
                               log.string() + "'\nexit 1\n");
    fs::permissions(lwhost, fs::perms::owner_all);
    RoadRun first;
    std::thread earlier([&] { first = RunKitchenRoad(lwhost.string(), out); });
    for (int i = 0; i < 200 && ReadFileBytes(log).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const RoadRun second = RunKitchenRoad(lwhost.string(), out);
    earlier.join();
    EXPECT_NE(std::string::npos, second.report.find("kitchen road: another road writes into " + out.string() +
                                                    "; waiting for it to end"))
        << second.report;
    EXPECT_EQ(std::string::npos, first.report.find("another road")) << first.report;
    for (const std::string& report : {first.report, second.report})
        EXPECT_NE(std::string::npos, report.find("kitchen road: 23 step(s) failed")) << report;
    // The runs of one road, then those of the other.
    std::istringstream lines(ReadFileBytes(log));
    std::vector<std::string> roads;
    for (std::string what, pid; lines >> what >> pid;)
        if (roads.empty() || roads.back() != pid)
            roads.push_back(pid);
    EXPECT_EQ(2u, roads.size()) << ReadFileBytes(log);
}

// A name or folder the road cannot take is refused with why (exit status 2, nothing made); one it can take
// runs, whatever it starts with.
TEST(KitchenRoadTest, NamesAndFoldersTheRoadCannotTakeAreRefusedWithWhy)
{
    TempFolder root;
    const std::string kitchen = ReadFileBytes(SourceDir() / "data" / "Drawings" / "Kitchen.uiscript");
    const std::string tooLong(255 - root.path().string().size(), 'p');
    const struct {
        const char* what;
        std::string name;    // the drawing's, its script's name less ".uiscript"
        std::string output;  // relative to the root
        int status;
        const char* says;
    } cases[] = {
        {"a line break in the name", "My\nkitchen", "out", 2,
         "kitchen road: the drawing script's name $'My\\nkitchen' holds a line break or another control character"},
        {"a name too long for its lists", std::string(227, 'K'), "out", 2,
         "kitchen road: the drawing's name is 227 bytes long, too long for its lists: \"List (Functional "
         "Hardware) - <name>\" is a worksheet name of at most 255 bytes, so the name may be 226 bytes at most"},
        {"a long name in a short folder", std::string(200, 'K'), "out", 1, "kitchen road: 23 step(s) failed"},
        {"a name its lists take, too long in this folder", std::string(226, 'K'), "out", 2,
         "and the drawing's name (226 bytes) are too long together for the NC export: its work list "
         "<folder>/NC/<name>/Parts.csv is a path of at most 255 bytes, so the two may be 241 bytes at most"},
        {"a folder too long for the NC export", "Kitchen", tooLong, 2,
         "bytes) and the drawing's name (7 bytes) are too long together for the NC export"},
        {"a folder named like an option", "Kitchen", "-dashout", 1, "kitchen road: 23 step(s) failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path script = root.path() / "scripts" / (c.name + ".uiscript");
        WriteFileBytes(script, kitchen);
        const RoadRun run = RoadIn(root.path(), "/bin/false", c.output, script);
        EXPECT_EQ(c.status, run.status) << run.report;
        EXPECT_NE(std::string::npos, run.report.find(c.says)) << run.report;
        EXPECT_EQ(c.status == 2, !fs::exists(root.path() / c.output)) << run.report;
        EXPECT_EQ(std::string::npos, run.report.find("invalid option")) << run.report;
        fs::remove_all(root.path() / c.output);
        fs::remove(script);
    }
}
