// The program files of a workpiece: program and folder names, the formatting program, the launch commands,
// the merge of back-side programs, the export of the NC objects of a layer by export kind, and what a file
// that cannot be written leaves behind.

#include "SingletonsFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "NCLogLines.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCContainerExport.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramFiles.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/export/WorkpieceExportCopy.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "NCTestBoards.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;
using Sections = std::map<std::string, std::string>;

// Every test works on real files: Load writes a template and parses it, the call under test writes
// programs below ExportDir(), and the checks compare folder contents, log lines and recorded
// process requests. fSettings and fTemplate are shared by the helpers, so a test changes them
// before it starts the export.
class NCProgramFilesTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the program folders and the paths built from
        // userDir(), and TearDown goes the opposite way: the program folders are released while
        // the base still stands.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        fs::create_directories(ExportDir());
        // The folder text ends with a backslash. The tests rely on it when they append a file name
        // directly, and the launch test cuts exactly one character off to get the bare folder.
        fSettings.exportFolder = NativePath::FolderFromNative(ExportDir().string());
        fSettings.exportName = "P";
        // Kind 3 exports the selected groups. One selected group gives P.nc, two give P-01.nc and
        // P-02.nc, so a test that keeps this default has to create its groups with selected set to
        // true.
        fSettings.exportKind = 3;
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }

    fs::path ExportDir() const { return userDir() / "export"; }
    static TXString Text(const fs::path& path) { return NativePath::FromNative(path.string()); }

    // The template with the settings and sections given; without sections a workpiece section that names
    // the part. The log starts empty.
    void Load(const std::string& settings, const Sections& sections = {{"WERKSTUECK", "WS [?BAUTEIL_NAME]"}})
    {
        // The template text refers to tools.txt by name, so the tool list is on disk before the
        // template is loaded. Its one tool has diameter 8, the same as the drillings in the
        // sorting test.
        WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")),
                       "ID\tDiameter\tValue\tType\r\nT8\t8\tV8\tV\r\n");
        // The settings are pasted in as they are and the first BEGIN follows directly, so each
        // setting has to bring its own line end. The map yields the sections by name, PRGEND
        // before PRGSTART for instance; the order in the template file is therefore not the order
        // in which a program is expected to contain them.
        std::string text = "WERKZEUGE: tools.txt\r\nEXTENSION: .nc\r\n" + settings;
        for (const auto& s : sections)
            text += "BEGIN " + s.first + "\r\n" + s.second + "\r\nEND " + s.first + "\r\n";
        const TXString path = GetCamlinkerFilePath("Machine\\t.tmpl");
        WriteFileBytes(NativePath::ToNative(path), text);
        NCExportSettings load;
        load.templateInfo.templateFile = path;
        load.templateInfo.SetSubfolders("Machine");
        // Each Load makes a new template object, so the program number, the name pattern and the
        // last program name of an earlier case do not carry over. Anything set by hand, such as
        // the DOS format, has to be set after Load.
        fTemplate = std::make_unique<NCMachineTemplate>();
        fTemplate->Load(load);
        // Clearing comes last so that entries made while loading are gone too. Tests can then
        // compare the complete list of lines with a prefix instead of searching in it.
        NCLogger::Instance().Clear();
    }
    NCMachineTemplate& tmpl() { return *fTemplate; }

    static std::vector<std::string> Log(const std::string& prefix = "") { return NCLogLines(prefix); }

    static IHostDocument& doc() { return Host().Document(); }
    // A group on the active layer holding `workpieces` workpiece objects (600 by 400) named `part`.
    static MCObjectHandle Group(const char* part, int workpieces = 1, bool selected = false)
    {
        // With workpieces at 0 the loop does not run and the group stays empty, which the export
        // kinds test uses for a program that fails.
        MCObjectHandle group = doc().CreateGroup();
        for (int i = 0; i < workpieces; ++i) {
            MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
            EXPECT_TRUE(doc().AddToContainer(doc().CreateRectangle(WorldRect(400, 0, 0, 600)), w));
            PIOBaseHandler(w).SetText("BauteilName", part);
            EXPECT_TRUE(doc().AddToContainer(w, group));
        }
        // The selection is set in both cases, so an unselected group does not depend on how
        // CreateGroup leaves its new object.
        doc().SetSelected(group, selected);
        return group;
    }
    std::vector<std::string> ExportedFiles() const
    {
        // Folder names in the snapshot end with a slash and are left out; files in subfolders
        // stay, with their path relative to the export folder, as in "NC/P.nc". The lists expected
        // by the tests are in name order.
        std::vector<std::string> names;
        for (const auto& [name, bytes] : FolderSnapshot(ExportDir()))
            if (name.back() != '/')
                names.push_back(name);
        return names;
    }

    std::unique_ptr<NCMachineTemplate> fTemplate;
    NCExportSettings fSettings;
};

// ---- program and folder names ----

TEST_F(NCProgramFilesTest, ProgramNamesFromTheProposalOrThePattern)
{
    // This list maps the part name Side to S001. It stays in place for all cases, so the cases
    // expecting Side02 also show that it is ignored unless the DOS pattern or [?DOSFILENAME] asks
    // for it.
    WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\NC Filenames.txt")), "Side:S001\r\n");
    // Without PRG_NAME a taken name gets a counter: Side.nc exists, so the programs become Side02
    // and Side03. With a pattern only [?UNIQUESUFFIX] does that, and plain [?NAME] gives Side
    // twice. [?PRGNR] counts up per name, from 7 to 8 or, without PRGNR_START, from -1 to 0.
    // Placeholders are matched with their case, path steps in a pattern or part name are dropped,
    // and so are a dot or space at the end of a name.
    const struct {
        const char* name;
        const char* settings;
        bool dosPattern;
        const char* partName;
        std::vector<std::string> existing;
        std::vector<std::string> expected;  // two programs, each file made before the next is named
    } cases[] = {
        {"counter before the extension", "", false, "Side", {"Side.nc"}, {"Side02", "Side03"}},
        {"number format", "PRG_NAME: P[?PRGNR]\r\nPRGNR_START: 7\r\nPRGNR_FORMAT: %04d\r\n", false, "Side", {},
         {"P0007", "P0008"}},
        {"refused number format", "PRG_NAME: P[?PRGNR]\r\nPRGNR_START: 7\r\nPRGNR_FORMAT: %s\r\n", false, "Side",
         {}, {"P7", "P8"}},
        {"unique suffix", "PRG_NAME: [?NAME][?UNIQUESUFFIX]\r\n", false, "Side", {"Side.nc"}, {"Side02", "Side03"}},
        {"no unique suffix", "PRG_NAME: [?NAME]\r\n", false, "Side", {"Side.nc"}, {"Side", "Side"}},
        {"number without start", "PRG_NAME: [?PRGNR]\r\n", false, "Side", {}, {"-1", "0"}},
        {"forbidden semicolon", "PRG_NAME: [?NAME]\r\nUNERLAUBTE_ZEICHEN: ;\r\n", false, "A;B", {}, {"AB", "AB"}},
        {"names file", "", true, "Side", {}, {"S001", "S00102"}},
        {"names file in the pattern", "PRG_NAME: X[?DOSFILENAME]\r\n", false, "Side", {}, {"XS001", "XS001"}},
        {"small letters stay", "PRG_NAME: X[?dosfilename]\r\n", false, "Side", {}, {"X[?dosfilename]",
                                                                                     "X[?dosfilename]"}},
        {"no way out of the folder", "PRG_NAME: ..\\..\\[?NAME]\r\n", false, "Side", {}, {"Side", "Side"}},
        {"part name without pattern", "", false, "..\\C:\\x", {}, {"x", "x02"}},
        {"abbreviated part name", "PRG_NAME: [?PRGNR]_[?NAME]\r\nPRGNR_START: 1\r\nPRGNR_FORMAT: %03d\r\n", false,
         "Frame vert.", {}, {"001_Frame vert", "002_Frame vert"}},
        {"abbreviated part name without pattern", "", false, "Frame vert. ", {}, {"Frame vert", "Frame vert02"}},
    };
    for (const auto& c : cases) {
        // Names depend on the files already there, so a file left by the case before would shift
        // the counters of this one.
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        for (const auto& file : c.existing)
            WriteFileBytes(ExportDir() / file, "earlier");
        Load(c.settings);
        if (c.dosPattern)
            tmpl().SetDosFormat(NCMachineTemplate::kDosPattern);
        auto board = std::make_unique<NCWerkstueck>(600, 400, 19, NCPolyLineSegmentList(), c.partName, "out", "MAT",
                                                    0, 0, "", 0, "", 0, "", 0, "", 0, "W1", false, false, "", "", "",
                                                    "", "", "", "U1", "P1");
        // The program is written at the end of each round because the next name is checked against
        // the folder. Without that file the second name in the first case would be Side02 again
        // instead of Side03.
        for (const std::string& expected : c.expected) {
            TXString path, name;
            tmpl().BuildProgramName(fSettings.exportFolder, c.partName, path, name, &fSettings, nullptr, *board);
            EXPECT_EQ(expected, name.bytes()) << c.name;
            EXPECT_EQ((fSettings.exportFolder + name + ".nc").bytes(), path.bytes()) << c.name;
            EXPECT_EQ(expected, tmpl().GetLastProgramName().bytes()) << c.name;
            WriteFileBytes(NativePath::ToNative(path), "written");
        }
    }
}

TEST_F(NCProgramFilesTest, FolderNamesStayBelowTheExportFolder)
{
    // Each step of the pattern is cleaned by itself: ".." is dropped without taking back the
    // folder before it, so C:\abs\..\y becomes abs\y and not y. Forbidden characters have to go
    // first, since ".;." turns into ".." only once the semicolon is removed. A forbidden backslash
    // joins the steps, so a\b becomes the single folder ab.
    const struct {
        const char* pattern;
        const char* forbidden;
        const char* expected;
    } cases[] = {
        {"[?ARTIKELNUMMER]_[?DICKE]", "", "MAT_19.00"},
        {"..\\..\\x", "", "x"},
        {"C:\\abs\\..\\y", "", "abs\\y"},
        {"\\\\server\\share", "", "server\\share"},
        {".;.\\z", ";", "z"},
        {"a\\b", "\\", "ab"},
        {"Boards.\\Oak. ", "", "Boards\\Oak"},
    };
    auto board = TestBoard();
    for (const auto& c : cases) {
        Load(std::string("FOLDERNAME: ") + c.pattern + "\r\nUNERLAUBTE_ZEICHEN: " + c.forbidden + "\r\n");
        EXPECT_EQ(c.expected, tmpl().BuildFolderName(*board, &fSettings, nullptr).bytes()) << c.pattern;
    }
}

// ---- formatting program path, back-side merge, launch commands ----

TEST_F(NCProgramFilesTest, FormattingProgramPaths)
{
    // The addition goes before the extension, or to the end when there is none. Its hyphen is
    // subject to UNERLAUBTE_ZEICHEN as well, so with "-" forbidden P1.mpr becomes P1Format.mpr.
    const struct {
        const char* forbidden;
        const char* path;
        const char* expected;
    } cases[] = {
        {"", "C:\\Export\\Format\\P0001.mpr", "C:\\Export\\Format\\P0001-Format.mpr"},
        {"-", "P1.mpr", "P1Format.mpr"},
        {"", "P1", "P1-Format"},
    };
    for (const auto& c : cases) {
        Load(std::string("UNERLAUBTE_ZEICHEN: ") + c.forbidden + "\r\n");
        EXPECT_EQ(c.expected, MakeFormatProgramPath(tmpl(), c.path).bytes()) << c.path;
    }
}

TEST_F(NCProgramFilesTest, BackSideProgramsGoToTheEndOfTheirMainPrograms)
{
    Load("POSTMERGE: 1\r\n");
    const fs::path dir = ExportDir();
    const TXString folder = fSettings.exportFolder;
    const auto fill = [&] {
        WriteFileBytes(dir / "A.mpr", "main\r\n");
        WriteFileBytes(dir / "A-Back.mpr", "back\r\n");
        WriteFileBytes(dir / "B-Back.mpr", "lonely\r\n");
    };
    // "main" and "back" take 6 bytes each with their line ends, so the merged program needs 12.
    // That is over the limit of 8 set below, while each file on its own would fit.
    fill();
    const auto before = FolderSnapshot(dir);
    // The merged program cannot be written: both files stay as they were and nothing is deleted.
    EXPECT_EQ(1, RunWithFileSizeLimit(8, [&] {
                  tmpl().MergeBackSidePrograms(folder);
                  return true;
              }));
    EXPECT_EQ(before, FolderSnapshot(dir));

    // The same call without the limit appends the back side to A.mpr and removes A-Back.mpr.
    // B-Back.mpr has no B.mpr to go to and has to stay.
    tmpl().MergeBackSidePrograms(folder);
    EXPECT_EQ(ReadFileBytes(dir / "A.mpr"), "main\r\nback\r\n");
    EXPECT_FALSE(fs::exists(dir / "A-Back.mpr"));
    EXPECT_EQ(ReadFileBytes(dir / "B-Back.mpr"), "lonely\r\n");

    // The new template has no POSTMERGE, and fill puts the three files back to the state held in
    // before, so the comparison shows that the call changed nothing.
    Load("");
    fill();
    tmpl().MergeBackSidePrograms(folder);
    EXPECT_EQ(before, FolderSnapshot(dir)) << "without POSTMERGE: nothing is merged";
}

TEST_F(NCProgramFilesTest, LaunchCommandsAreFilledLoggedAndRecordedOncePerProgram)
{
    // The three placeholders differ in reach: [?CNCFILENAME] is the full path,
    // [?CNCRELATIVEFILENAME] the path below the export folder, here just P-01.nc, and
    // [?CNCFILEPATH] the folder without its closing backslash.
    Load("POSTLAUNCH: copy [?CNCFILENAME] M:\\[?CNCRELATIVEFILENAME]\r\nFINALLAUNCH: done [?CNCFILEPATH]\r\n");
    Group("A", 1, true);
    Group("B", 1, true);
    NCContainerExport container(Host().Classes().ActiveLayer());
    ASSERT_TRUE(container.ExportObjects(tmpl(), fSettings, nullptr));
    // ExportObjects starts the command for each program, but the final command needs its own call
    // after the export. That is why "done" is expected once, behind both copies.
    tmpl().RunFinalLaunch(fSettings.exportFolder, fSettings.exportFolder);

    const std::string folder = fSettings.exportFolder.bytes();
    const std::vector<std::string> commands = {"copy " + folder + "P-01.nc M:\\P-01.nc",
                                               "copy " + folder + "P-02.nc M:\\P-02.nc",
                                               "done " + folder.substr(0, folder.size() - 1)};
    std::vector<std::string> recorded;
    for (const ProcessRequest& r : env().processRequests) {
        recorded.push_back(r.commandLine);
        EXPECT_FALSE(r.wait);
    }
    EXPECT_EQ(commands, recorded);
    EXPECT_EQ((std::vector<std::string>{"PostLaunch: " + commands[0], "PostLaunch: " + commands[1],
                                        "PostLaunch: " + commands[2]}),
              Log("PostLaunch"));

    // A command that cannot be started says so after its entry.
    NCLogger::Instance().Clear();
    // A ProcessResult left at its defaults counts as a process that did not start; the launcher in
    // the next test sets started to avoid exactly that.
    env().processLauncher = [](const ProcessRequest&) { return ProcessResult{}; };
    // With an empty second argument there is no folder to shorten the path by, so the relative
    // name is the full path and the command ends in M:\C:\x.nc.
    tmpl().RunPostLaunch("C:\\x.nc", "");
    EXPECT_EQ((std::vector<std::string>{"PostLaunch: copy C:\\x.nc M:\\C:\\x.nc",
                                        "PostLaunch failed: copy C:\\x.nc M:\\C:\\x.nc"}),
              Log("PostLaunch"));
}

// In one job of files the programs take their names only when the job's files are synced; a command
// on a program starts once the whole program is there, a name already given is not given again, and the
// programs come out as written one by one.
TEST_F(NCProgramFilesTest, InAJobOfFilesCommandsStartOnWholeProgramsAndNamesStayUnique)
{
    Load("POSTLAUNCH: copy [?CNCFILENAME] M:\\x\r\n");
    Group("A", 1, true);
    Group("B", 1, true);
    // The number is noted before the first export and set again at the start of each run. Both
    // runs then number from the same point and their files can be compared name by name.
    const int16_t number = tmpl().GetProgramNumber();
    // Files under their own names (a temporary file's name starts with a dot).
    const auto CountNamed = [](const fs::path& dir) {
        size_t n = 0;
        for (const auto& [name, bytes] : FolderSnapshot(dir))
            n += name[0] != '.';
        return n;
    };
    std::vector<std::string> seen;
    env().processLauncher = [&](const ProcessRequest& r) {
        const std::string& line = r.commandLine;
        // The command is "copy ", five characters, then the path, then " M:\x". The position of "
        // M:" minus 5 is therefore the length of the path.
        const std::string path = line.substr(5, line.find(" M:") - 5);
        // Each entry is the number of entries in the export folder at the moment of the launch, a
        // space and the content of the program. Reading the file here, inside the launcher, is
        // what proves that it was complete when its command started.
        seen.push_back(std::to_string(FolderSnapshot(ExportDir()).size()) + " " +
                       ReadFileBytes(NativePath::ToNative(TXString(path))));
        ProcessResult result;
        result.started = true;
        return result;
    };
    const auto exportAll = [&](bool job) {
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        seen.clear();
        tmpl().SetProgramNumber(number);
        // The batch is not passed to the export: while the object exists, file writes join its
        // job. It therefore has to be created before ExportObjects and live until Finish.
        std::unique_ptr<FileWriteBatch> batch = job ? std::make_unique<FileWriteBatch>() : nullptr;
        NCContainerExport container(Host().Classes().ActiveLayer());
        EXPECT_TRUE(container.ExportObjects(tmpl(), fSettings, nullptr));
        if (job) {
            EXPECT_EQ(0u, CountNamed(ExportDir())) << "nothing at its name before the job ends";
            EXPECT_TRUE(seen.empty());
            // A name the job holds is taken.
            EXPECT_EQ(fSettings.exportFolder.bytes() + "P-0102.nc",
                      UniqueFilePath(fSettings.exportFolder + "P-01.nc").bytes());
            // Finish puts the files at their names and only then do the held back commands run, so
            // seen is filled during this call and the snapshot has to be taken after it.
            TXString failed;
            EXPECT_TRUE(batch->Finish(failed)) << failed.bytes();
        }
        return FolderSnapshot(ExportDir());
    };
    const auto oneByOne = exportAll(false);
    // A copy is needed because the next exportAll clears seen.
    const std::vector<std::string> seenOneByOne = seen;
    ASSERT_EQ(2u, oneByOne.size());
    EXPECT_EQ(oneByOne, exportAll(true));
    ASSERT_EQ(2u, seen.size());
    // Each command read its whole program (both are there once the job put them in place).
    for (size_t i = 0; i < seen.size(); ++i) {
        // The count is a single digit, so substr(2) leaves the program text. Only the text is
        // compared between the runs; the count must be 2 in the job, where both programs are in
        // place before the first command.
        EXPECT_EQ("2 " + seenOneByOne[i].substr(2), seen[i]);
        EXPECT_FALSE(seenOneByOne[i].substr(2).empty());
    }
}

// ---- the export of a layer by export kind ----

TEST_F(NCProgramFilesTest, ExportKindsDecideWhatIsExportedAndHowItIsNumbered)
{
    struct GroupSpec {
        const char* part;
        int workpieces;
        bool selected;
    };
    // Kind 3 takes the selected groups and numbers them, kind 2 takes all groups under their part
    // names and falls back to P for an empty one, and kind 4 takes the unselected groups under the
    // plain export name. The recorded programs are proposals: kind 4 lists P twice while the files
    // are P.nc and P02.nc. In the case of the failed program the empty group A would have been
    // P-01, so B gets that number and C gets P-02.
    const struct {
        const char* name;
        int32_t kind;
        std::vector<GroupSpec> groups;
        std::vector<std::string> programs;  // proposed names of the programs recorded
        std::vector<std::string> files;
        std::vector<std::string> messages;
    } cases[] = {
        {"selection numbered", 3, {{"A", 1, true}, {"B", 1, false}, {"C", 1, true}}, {"P-01", "P-02"},
         {"P-01.nc", "P-02.nc"}, {}},
        {"groups by part name", 2, {{"A", 1, false}, {"", 1, true}, {"C", 1, false}}, {"A", "P", "C"},
         {"A.nc", "C.nc", "P.nc"}, {}},
        {"all but the selection", 4, {{"A", 1, false}, {"B", 1, false}}, {"P", "P"}, {"P.nc", "P02.nc"}, {}},
        {"group of two workpieces", 2, {{"A", 2, false}, {"B", 1, false}}, {"B"}, {"B.nc"},
         {"More than one board part found in a group. Skip export of group!"}},
        {"part of two workpieces", 4, {{"A", 2, false}, {"B", 1, false}}, {"P"}, {"P.nc"},
         {"More than one workpiece found in a group. Skipping group!"}},
        {"a failed program gives its number back", 3, {{"A", 0, true}, {"B", 1, true}, {"C", 1, true}},
         {"P-01", "P-02"}, {"P-01.nc", "P-02.nc"}, {}},
        {"unknown kind", 1, {{"A", 1, true}}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        // Each case gets its own layer, since the container works on a whole layer and groups from
        // earlier cases would be exported and counted too.
        MCObjectHandle layer = Host().Classes().CreateLayer(TXString("Layer ") + c.name);
        Host().Classes().SetActiveLayer(layer);
        for (const auto& g : c.groups) {
            MCObjectHandle group = Group(g.part, g.workpieces, g.selected);
            EXPECT_TRUE(doc().AddToContainer(group, layer));
        }
        Load("");
        fSettings.exportKind = c.kind;
        NCContainerExport container(layer);
        EXPECT_EQ(TXString("Layer ") + c.name, container.GetName());
        // The export answers true exactly when the case expects at least one program. A skipped or
        // failed group beside a good one does not turn the answer to false.
        EXPECT_EQ(!c.programs.empty(), container.ExportObjects(tmpl(), fSettings, nullptr)) << c.name;
        std::vector<std::string> programs;
        for (int32_t i = 0; i < container.GetProgramCount(); ++i)
            programs.push_back(container.GetProgramPath(i).bytes());
        std::vector<std::string> expected;
        for (const auto& p : c.programs)
            expected.push_back(fSettings.exportFolder.bytes() + p + ".nc");
        EXPECT_EQ(expected, programs) << c.name;
        EXPECT_EQ(c.files, ExportedFiles()) << c.name;
        EXPECT_EQ(c.messages, Log("More than one")) << c.name;
        int16_t selected = 0, unselected = 0;
        // Only groups with exactly one workpiece count as parts. In the case of the failed program
        // three groups are selected, but the empty one is left out, so 2 selected and 0 unselected
        // parts are expected.
        for (const auto& g : c.groups)
            if (g.workpieces == 1)
                ++(g.selected ? selected : unselected);
        EXPECT_EQ(selected, container.CountSelectedParts()) << c.name;
        EXPECT_EQ(unselected, container.CountUnselectedParts()) << c.name;
        EXPECT_EQ(selected + unselected, container.CountParts()) << c.name;
    }
}

TEST_F(NCProgramFilesTest, MeasuredEntriesAreExportedInOrderWhateverEachAnswers)
{
    Load("", {{"WERKSTUECK", "WS"}, {"WERKSTUECKRUECKSEITE", "BACK"}});
    MCObjectHandle back = Group("A");
    // With this ObjektID the entry whose flag is true is written from the WERKSTUECKRUECKSEITE
    // section, which is why mode.nc has to contain BACK and not WS.
    PIOBaseHandler(doc().FirstMember(back)).SetText("ObjektID", "W1-H");
    // The first entry is a group without a workpiece. It writes no file and has no "Export
    // started" line, yet the two entries after it are still exported and the call as a whole
    // answers true.
    const std::vector<NCProgramEntry> entries = {
        {doc().CreateGroup(), "none", true}, {back, "mode", true}, {back, "plain", false}};
    EXPECT_TRUE(ExportProgramEntries(entries, tmpl(), fSettings.exportFolder, &fSettings, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"mode.nc", "plain.nc"}), ExportedFiles());
    EXPECT_EQ("BACK\r\n", ReadFileBytes(ExportDir() / "mode.nc"));
    EXPECT_EQ((std::vector<std::string>{"Export started: '' - 'A' to file 'mode'",
                                        "Export started: '' - 'A' to file 'plain'"}),
              Log("Export started"));
}

TEST_F(NCProgramFilesTest, SeparateFormattingProgramsInTheirOwnFolder)
{
    Load("POSTLAUNCH: run [?CNCFILE]\r\n",
         {{"WERKSTUECK", "WS"}, {"WERKSTUECKFORMAT", "FORMAT"}, {"PRGEND", "END"}});
    Group("Door", 1, true);
    // Mode 3 splits the formatting off into a program of its own, and folder strategy 1 puts the
    // two programs into the subfolders NC and Format. Both programs get the PRGEND section, and
    // the launch command runs for each of them, the main program first.
    fSettings.formattingMode = 3;
    fSettings.formattingFolderStrategy = 1;
    NCProgramLists lists("", "", "", fSettings);
    NCContainerExport container(Host().Classes().ActiveLayer());
    ASSERT_TRUE(container.ExportObjects(tmpl(), fSettings, &lists));

    EXPECT_EQ((std::vector<std::string>{"Format/P-Format.nc", "NC/P.nc"}), ExportedFiles());
    EXPECT_EQ("WS\r\nEND\r\n", ReadFileBytes(ExportDir() / "NC" / "P.nc"));
    EXPECT_EQ("FORMAT\r\nEND\r\n", ReadFileBytes(ExportDir() / "Format" / "P-Format.nc"));
    std::vector<std::string> programs, formatting;
    for (const auto& entry : lists.GetProductionList()) {
        for (size_t i = 0; i < entry->GetProgramPaths().GetSize(); ++i)
            programs.push_back(entry->GetProgramPaths()[i].bytes());
        for (size_t i = 0; i < entry->GetFormatProgramPaths().GetSize(); ++i)
            formatting.push_back(entry->GetFormatProgramPaths()[i].bytes());
    }
    const std::string folder = fSettings.exportFolder.bytes();
    EXPECT_EQ((std::vector<std::string>{folder + "NC\\P.nc"}), programs);
    EXPECT_EQ((std::vector<std::string>{folder + "Format\\P-Format.nc"}), formatting);
    EXPECT_EQ((std::vector<std::string>{"PostLaunch: run P", "PostLaunch: run P-Format"}), Log("PostLaunch"));
    EXPECT_EQ(2u, env().processRequests.size());
}

TEST_F(NCProgramFilesTest, FormattingChoiceByMode)
{
    NCExportSettings settings;
    // The allowances 5 and 6 differ from the 3 and 4 of the test board, so each result shows
    // whether it came from the settings or from the part.
    settings.addLength = 5;
    settings.addWidth = 6;
    settings.useJointing = true;
    settings.jointingAdd = 1.5;
    settings.mainSideFinishedSize = true;
    settings.oppositeSideFinishedSize = true;
    // Modes 1 and 3 take allowances and jointing from the settings and differ only in the separate
    // program. Mode 2 sets allowances and jointing to zero, with both sides finished. Mode 0 and
    // the unknown mode 7 leave the part alone.
    const struct {
        int32_t mode;
        double x, y;
        bool jointing;
        double jointingAdd;
        bool finished, formatted, separately;
    } cases[] = {
        {0, 3, 4, false, 0, false, false, false},  // the part's own values stand
        {1, 5, 6, true, 1.5, true, true, false},
        {2, 0, 0, false, 0, true, false, false},
        {3, 5, 6, true, 1.5, true, true, true},
        {7, 3, 4, false, 0, false, false, false},
    };
    for (const auto& c : cases) {
        // ApplyFormattingChoice writes into the board, so each mode starts from a new one;
        // otherwise mode 7 would show the values left by mode 3.
        auto board = TestBoard();
        settings.formattingMode = c.mode;
        ApplyFormattingChoice(*board, &settings);
        EXPECT_EQ(c.x, board->GetZugabeX()) << c.mode;
        EXPECT_EQ(c.y, board->GetZugabeY()) << c.mode;
        EXPECT_EQ(c.jointing, board->GetJointing()) << c.mode;
        EXPECT_EQ(c.jointingAdd, board->GetJointingAdd()) << c.mode;
        EXPECT_EQ(c.finished, board->GetRoutingMainSide()) << c.mode;
        EXPECT_EQ(c.finished, board->GetRueckseiteFertig()) << c.mode;
        EXPECT_EQ(c.formatted, board->IsFormatiert()) << c.mode;
        EXPECT_EQ(c.separately, board->IsGetrenntFormatiert()) << c.mode;
    }
    // Without settings there is no choice to apply, and the board keeps its own allowance of 3.
    auto board = TestBoard();
    ApplyFormattingChoice(*board, nullptr);
    EXPECT_EQ(3, board->GetZugabeX());
}

TEST_F(NCProgramFilesTest, WhatIsNotWrittenAndWhy)
{
    NCProgramLists lists("", "", "", fSettings);
    const TXString folder = fSettings.exportFolder;

    // No workpiece object.
    Load("");
    MCObjectHandle empty = doc().CreateGroup();
    EXPECT_FALSE(ExportWorkpieceProgram(empty, tmpl(), folder, "X", &fSettings, nullptr, &lists, true));
    EXPECT_EQ((std::vector<std::string>{"Cannot find workpiece"}), Log("Cannot"));

    // A part origin the template refuses.
    Load("ALLOWEDPARTORIGINS: 2\r\n");
    MCObjectHandle group = Group("A");
    EXPECT_FALSE(ExportWorkpieceProgram(group, tmpl(), folder, "X", &fSettings, nullptr, &lists, true));
    EXPECT_EQ(1u, Log("Unallowed part origin ").size());
    EXPECT_TRUE(ExportedFiles().empty());

    // A program without outputs: nothing written, but listed.
    Load("", {});
    EXPECT_FALSE(ExportWorkpieceProgram(group, tmpl(), folder, "X", &fSettings, nullptr, &lists, true));
    EXPECT_TRUE(ExportedFiles().empty());
    // The same lists object went into the two refused calls above, so a size of exactly 1 also
    // shows that neither of them left an entry.
    ASSERT_EQ(1u, lists.GetWorkpieceList().size());

    // A program folder that cannot be made: the folder's entry, then the file's.
    Load("");
    // A plain file takes the name that the program folder needs, so the folder cannot be created
    // and the program has nowhere to go.
    WriteFileBytes(ExportDir() / "blocked", "a file");
    EXPECT_FALSE(ExportWorkpieceProgram(group, tmpl(), folder + "blocked\\", "X", &fSettings, nullptr, nullptr, true));
    const TXString blocked = folder + "blocked";
    EXPECT_EQ((std::vector<std::string>{("Creating path failed (" + blocked + " )").bytes(),
                                        ("Cannot open file for writing:" + blocked + "\\X.nc").bytes()}),
              Log("C"));
}

TEST_F(NCProgramFilesTest, AProgramThatCannotBeWrittenLeavesTheEarlierOne)
{
    // The section alone produces 100 bytes, twice the limit of 50 used below. The earlier file is
    // written outside that limit.
    Load("POSTLAUNCH: copy [?CNCFILENAME]\r\n", {{"WERKSTUECK", std::string(100, 'x')}});
    MCObjectHandle group = Group("A");
    WriteFileBytes(ExportDir() / "A.nc", "earlier");
    const auto before = FolderSnapshot(ExportDir());
    EXPECT_EQ(1, RunWithFileSizeLimit(50, [&] {
                  const TXString path = fSettings.exportFolder + "A.nc";
                  // With PRG_NAME: empty the existing file's name gets a counter: name it through a pattern.
                  tmpl().SetProgramNamePattern("[?NAME]");
                  const bool written = ExportWorkpieceProgram(group, tmpl(), fSettings.exportFolder, "A", &fSettings,
                                                              nullptr, nullptr, true);
                  // The entry must be flagged as an error and match as a whole text, path
                  // included, because a similar line for another file would prove nothing.
                  bool logged = false;
                  const NCLogger& log = NCLogger::Instance();
                  for (int32_t i = 0; i < log.GetCount(); ++i)
                      logged = logged || (log.GetEntry(i).IsError() &&
                                          log.GetEntry(i).GetText() == "Cannot open file for writing:" + path);
                  // The callback hands back one value, so the failed answer, the log entry and the
                  // absence of a launched command are joined into it. A command started here would
                  // copy the earlier program as if it were the new one.
                  return !written && logged && env().processRequests.empty();
              }));
    // Comparing the whole folder, and not just A.nc, also catches a half written or temporary file
    // left behind.
    EXPECT_EQ(before, FolderSnapshot(ExportDir()));
}

TEST_F(NCProgramFilesTest, FolderNamePatternWritesBelowTheExportFolder)
{
    // Folder strategy 3 applies this pattern. Its two steps upwards are dropped, so the program
    // lands in x below the export folder; with a single selected group it is named P without a
    // number.
    Load("FOLDERNAME: ..\\..\\x\r\n");
    Group("A", 1, true);
    fSettings.folderStrategy = 3;
    NCContainerExport container(Host().Classes().ActiveLayer());
    ASSERT_TRUE(container.ExportObjects(tmpl(), fSettings, nullptr));
    EXPECT_EQ((std::vector<std::string>{"x/P.nc"}), ExportedFiles());
}

// The program folder is made for the first program and again when it went away between two programs,
// inside a job of files as outside one.
TEST_F(NCProgramFilesTest, AProgramFolderRemovedDuringTheExportIsMadeAgain)
{
    Load("");
    MCObjectHandle group = Group("A");
    const TXString folder = fSettings.exportFolder + "Deep\\NC\\";
    for (const bool job : {false, true}) {
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        std::unique_ptr<FileWriteBatch> batch = job ? std::make_unique<FileWriteBatch>() : nullptr;
        EXPECT_TRUE(ExportWorkpieceProgram(group, tmpl(), folder, "X", &fSettings, nullptr, nullptr, true)) << job;
        if (batch) {
            TXString failed;
            EXPECT_TRUE(batch->Finish(failed)) << failed.bytes();
        }
        // This takes X.nc away together with its folder, so Y.nc is the only file expected at the
        // end. The second export must not rely on the folder having been made once.
        fs::remove_all(ExportDir() / "Deep");
        // The reset cannot be left to the assignment below: make_unique would build the new batch
        // while the old one still exists, and the old one would then be destroyed inside the new
        // job.
        batch.reset();  // jobs nest: the first ends before the next begins
        batch = job ? std::make_unique<FileWriteBatch>() : nullptr;
        EXPECT_TRUE(ExportWorkpieceProgram(group, tmpl(), folder, "Y", &fSettings, nullptr, nullptr, true)) << job;
        if (batch) {
            TXString failed;
            EXPECT_TRUE(batch->Finish(failed)) << failed.bytes();
        }
        EXPECT_EQ((std::vector<std::string>{"Deep/NC/Y.nc"}), ExportedFiles()) << job;
        EXPECT_EQ("WS A\r\n", ReadFileBytes(ExportDir() / "Deep" / "NC" / "Y.nc"));
        // The prefix covers both "Creating path failed" and "Cannot open file for writing", the
        // two entries that a missing folder could cause.
        EXPECT_TRUE(Log("C").empty()) << job;
    }
}

TEST_F(NCProgramFilesTest, SortOutputByStringWritesTheSplitOutputsInTextOrder)
{
    // Unsorted, the drillings stand between WS and END in the order they were created, 300 before
    // 100. Sorted, the sections START, WS and END come first and the drillings follow by text, "D
    // 100.00" before "D 300.00".
    const struct {
        const char* setting;
        const char* expected;
    } cases[] = {
        {"", "START\r\nWS\r\nD 300.00\r\nD 100.00\r\nEND\r\n"},
        {"SORTOUTPUTBYSTRING: 1\r\n", "START\r\nWS\r\nEND\r\nD 100.00\r\nD 300.00\r\n"},
    };
    for (const auto& c : cases) {
        // Without this the A.nc of the first case would make the second program take a name with a
        // counter, and the check would read the old file. The folder is not created again here;
        // the export does that.
        fs::remove_all(ExportDir());
        Load(c.setting, {{"PRGSTART", "START"}, {"WERKSTUECK", "WS"}, {"BOHRUNG_VERT", "D [?X]"}, {"PRGEND", "END"}});
        MCObjectHandle group = Group("A");
        for (double x : {300.0, 100.0}) {
            MCObjectHandle d = Host().PluginObjects().CreatePluginObject("LW NC Drilling", WorldPt(x, 100), 0);
            // An angle of 90 makes the drilling vertical, so it is written through the
            // BOHRUNG_VERT section that Load supplied.
            PIOBaseHandler(d).SetReal("BohrWinkel", 90);
            PIOBaseHandler(d).SetReal("Durchmesser", 8);
            EXPECT_TRUE(doc().AddToContainer(d, group));
        }
        ASSERT_TRUE(ExportWorkpieceProgram(group, tmpl(), fSettings.exportFolder, "A", &fSettings, nullptr, nullptr,
                                           true));
        EXPECT_EQ(c.expected, ReadFileBytes(ExportDir() / "A.nc")) << c.setting;
    }
}

TEST_F(NCProgramFilesTest, SortedOutputsPutSectionsFirstThenTheTexts)
{
    NCBearbeitungOutput section("Z section");
    NCBearbeitungOutput b("B"), a("A"), lower("a");
    // The kinds run against the order of the texts on purpose: A has kind 2 and B kind 1, yet A
    // has to come first. The kind only separates the texts from the sections, which have none set.
    b.SetKind(1);
    a.SetKind(2);
    lower.SetKind(1);
    // Two sections compare as equal whatever their texts, so their order relative to each other
    // survives only in a stable sort. Against a text a section comes first, even "Z section"
    // before "A".
    EXPECT_EQ(0, CompareOutputsByText(section, NCBearbeitungOutput("other")));
    EXPECT_LT(CompareOutputsByText(section, a), 0);
    EXPECT_GT(CompareOutputsByText(b, section), 0);
    EXPECT_LT(CompareOutputsByText(a, b), 0);
    EXPECT_LT(CompareOutputsByText(b, lower), 0) << "byte by byte, capitals first";
}

// ---- the prepared copy ----

TEST_F(NCProgramFilesTest, ThePreparedCopyLeavesTheMeasuredWorkpieceAsItWas)
{
    Load("");
    auto board = TestBoard();
    // The rotation gives the copy something to change: its edges are turned, so its left edge no
    // longer has the thickness 1, while the measured record keeps both its rotation and its edge.
    board->SetDrehung(90);
    // The plain pointer is taken before the move, as board is empty afterwards. It serves to check
    // that the pair holds the very same record and not a duplicate.
    NCWerkstueck* measured = board.get();
    WorkpieceExportCopy pair(std::move(board), tmpl());
    ASSERT_NE(pair.GetCopy(), nullptr);
    EXPECT_EQ(measured, pair.GetMeasured());
    EXPECT_EQ(90, measured->GetDrehung());
    EXPECT_EQ(1, measured->GetEdgeThickness(NCWerkstueck::kLeft));
    EXPECT_NE(1, pair.GetCopy()->GetEdgeThickness(NCWerkstueck::kLeft)) << "the copy's edges turned";

    // A record dropped early is not freed twice.
    DeleteWorkpiece(pair.MeasuredSlot());
    // The slot is handed over by reference and is null after the deletion, so the Release that
    // follows finds only the copy to free. The second Release finds nothing and must still be
    // allowed.
    EXPECT_EQ(nullptr, pair.GetMeasured());
    EXPECT_NE(nullptr, pair.GetCopy());
    pair.Release();
    EXPECT_EQ(nullptr, pair.GetCopy());
    pair.Release();

    std::unique_ptr<NCWerkstueck> none;
    // Deleting through an empty slot is allowed too and leaves it empty, so callers need no check
    // of their own.
    DeleteWorkpiece(none);
    EXPECT_EQ(nullptr, none);

    // Released whole, the pair holds neither record.
    WorkpieceExportCopy whole(TestBoard(), tmpl());
    ASSERT_NE(nullptr, whole.GetMeasured());
    ASSERT_NE(nullptr, whole.GetCopy());
    whole.Release();
    EXPECT_EQ(nullptr, whole.GetMeasured());
    EXPECT_EQ(nullptr, whole.GetCopy());
}

}  // namespace
