// The export run: the program names of a measured group, the measured export over its part layout
// layers with folders and list files, and the ways through the run with what each shows and writes.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SingletonsFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "NCLogLines.h"
#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/export/NCPolyLinePrecision.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "core/files/ProgramFolders.h"
#include "sdk/FileReplacement.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

// Every choice a run reads, answered from a settings record.
class FakeDialog : public AbstractNCExportDialog {
public:
    // The count of runs lets a test prove that the dialog was never reached; confirm stands for
    // the user's choice to go on or cancel.
    bool Run() override
    {
        ++runs;
        return confirm;
    }
    bool IsDeriridExport() override { return s.deriridExport; }
    TXString GetExportFolder() override { return s.exportFolder; }
    TXString GetFileName() override { return s.programName; }
    int32_t GetExportKind() override { return s.exportKind; }
    bool IsFormattingOverridden() override { return false; }
    bool IsFormattingAllParts() override { return false; }
    bool IsFormattingSeparate() override { return false; }
    void GetSelectedUnits(std::vector<NCUnitEntry>& units) override { units = s.chosenUnits; }
    // The counts are left as the caller passed them.
    void GetUnitInstances(NCUnitInstanceCounts&) override {}
    double GetAddLength() override { return 0; }
    double GetAddWidth() override { return 0; }
    bool IgnorePartsWithoutRoutings() override { return false; }
    double GetMinPartWidth() override { return 0; }
    double GetMinPartLength() override { return 0; }
    bool CreateWorkList() override { return s.createWorkList; }
    bool CreateCuttingInfo() override { return s.createCuttingInfo; }
    // This getter and the others returning a reference hand out members of s, so what they return
    // stays valid as long as the dialog lives and changes when a test edits s.
    const NCExportFormatList& GetExportFormats() override { return s.exportFormats; }
    bool OpenExportFolder() override { return s.openExportFolder; }
    bool CumulateCuttingInfo() override { return false; }
    int16_t GetAmount() override { return 1; }
    const RoutingOutputFlags& GetRoutingOutputSettings() override { return s.switches; }
    const NCGenericVariables& GetGenericVariables() override { return s.genericVariables; }
    bool DeletePartLayoutLayers() override { return s.deletePartLayoutLayers; }
    NCTextPairList GetTemplateSettings() override { return s.templateSettings; }
    TXString GetExportName() override { return s.exportName; }
    int32_t GetFolderStrategy() override { return s.folderStrategy; }
    int32_t GetFormattingFolderStrategy() override { return 0; }
    TXString GetLayerPrefix() override { return s.layerPrefix; }
    const NCTemplateInfo& GetTemplateInfo() override { return s.templateInfo; }
    bool UseJointing() override { return false; }
    double GetJointingAdd() override { return 0; }
    bool MainSideFinishedSize() override { return false; }
    bool OppositeSideFinishedSize() override { return false; }
    double GetPolyLinePrecision() override { return s.polyLinePrecision; }

    // Tests edit this record directly, either to answer the dialog's getters in a full run or to
    // build an exporter from it without any dialog.
    NCExportSettings s;
    bool confirm = true;
    int runs = 0;
};

class NCUserExportTest : public SingletonsFixture {
protected:
    // The base fixture comes first, then the program folders, and then the files whose paths are
    // asked from those folders. The result is a state in which a run succeeds once a matching
    // layer exists, so each test changes only what it is about.
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        fs::create_directories(ExportDir());
        WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")),
                       "ID\tDiameter\tValue\tType\r\nT8\t8\tV8\tV\r\n");
        // The language is fixed to EN, and the texts the tests compare are English.
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Language.txt"), "Code:EN\r\n");
        WriteTemplate("");
        fDialog.s.templateInfo.templateFile = GetCamlinkerFilePath("Machine\\t.tmpl");
        fDialog.s.templateInfo.SetSubfolders("Machine");
        // Set by hand, as no check of the template runs here. WaysThroughTheRun clears it to reach
        // the alert for an invalid template.
        fDialog.s.templateInfo.valid = true;
        fDialog.s.exportFolder = NativePath::FolderFromNative(ExportDir().string());
        fDialog.s.exportKind = 1;
        // The unit is written in lower case while the layers are called "Kitchen-Parts": units
        // find their layers regardless of case.
        fDialog.s.chosenUnits = {{"kitchen", 1}};
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp.
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }

    fs::path ExportDir() const { return userDir() / "export"; }
    // The extra settings go between the head and the first BEGIN block, so each must be a whole
    // line ending in CRLF. In the work list block, [?WS_NAME] stands before the loop, which makes
    // the list's name the first line of the written file;
    // MeasuredExportWritesEachUnitLayerIntoItsFolder relies on that.
    static void WriteTemplate(const std::string& settings)
    {
        WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\t.tmpl")),
                       "WERKZEUGE: tools.txt\r\nEXTENSION: .nc\r\nARBEITSINFODATEI: Worklist.txt\r\n" + settings +
                           "BEGIN WERKSTUECK\r\nWS [?BAUTEIL_NAME]\r\nEND WERKSTUECK\r\n"
                           "BEGIN ARBEITSINFO\r\n[?WS_NAME]\r\n[BEGIN LOOP]\r\n[?BAUTEIL_NAME]\r\n[END LOOP]\r\n"
                           "END ARBEITSINFO\r\n");
    }

    static IHostDocument& doc() { return Host().Document(); }
    // A layer made active, holding a group per entry: (object id, part name, workpieces in the group).
    struct Piece {
        const char* id;
        const char* part;
        // A count above 1 builds a group that the measured export skips with a log entry.
        int count = 1;
    };
    // The layer is made active before its content is created, and it stays active afterwards. Its
    // view is set to top plan because a run on a layer with another view asks a question first,
    // which would need a queued answer.
    static MCObjectHandle Layer(const char* name, const std::vector<Piece>& pieces)
    {
        MCObjectHandle layer = Host().Classes().CreateLayer(name);
        Host().Classes().SetActiveLayer(layer);
        Host().Classes().SetLayerViewCode(layer, StandardView::kTopPlan);
        for (const Piece& p : pieces) {
            MCObjectHandle group = doc().CreateGroup();
            for (int i = 0; i < p.count; ++i) {
                MCObjectHandle w =
                    Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
                // The nesting is built from the inside out: the rectangle goes into the workpiece,
                // and the workpiece with its texts into the group.
                EXPECT_TRUE(doc().AddToContainer(doc().CreateRectangle(WorldRect(400, 0, 0, 600)), w));
                PIOBaseHandler(w).SetText("BauteilName", p.part);
                PIOBaseHandler(w).SetText("ObjektID", p.id);
                EXPECT_TRUE(doc().AddToContainer(w, group));
            }
        }
        return layer;
    }
    // Folders end in '/' in the snapshot and are left out, so an empty folder does not show in a
    // comparison. The names are relative to the given folder, such as "Job/Side.nc".
    std::vector<std::string> Files(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : FolderSnapshot(folder))
            if (name.back() != '/')
                names.push_back(name);
        return names;
    }
    // The records are not cleared between runs of one test, so a later comparison has to list the
    // earlier alerts as well.
    std::vector<std::string> AlertTexts()
    {
        std::vector<std::string> texts;
        for (const auto& r : alerts().Records())
            texts.push_back(r.text.bytes());
        return texts;
    }
    bool LogWritten() const { return fs::exists(userDir() / "LWNCLog.txt"); }

    FakeDialog fDialog;
};

TEST_F(NCUserExportTest, ProgramNamesOfAGroup)
{
    // The flag paired is true wherever the list holds more than one workpiece, even with unrelated
    // ids and names; the lone back side is the one case where it is false.
    const struct {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<std::string> names;
        std::vector<bool> paired;
    } cases[] = {
        {"front side first takes the back name", {{"12-H", "Side"}, {"12-V", "Side"}}, {"Side-Back", "Side"},
         {true, true}},
        {"back side first", {{"12-V", "Side"}, {"12-H", "Side"}}, {"Side", "Side-Back"}, {true, true}},
        {"lone back side", {{"12-H", "Side"}}, {"Side"}, {false}},
        {"equal part names", {{"1", "Side"}, {"2", "Side"}, {"3", "Side"}}, {"Side", "Side_01", "Side_02"},
         {true, true, true}},
        {"numbered back side",
         {{"4-H", "Door"}, {"4-V", "Door"}, {"5-H", "Door"}, {"5-V", "Door"}},
         {"Door-Back", "Door", "Door_01-Back", "Door_01"},
         {true, true, true, true}},
        {"prefix dropped", {{"7", "LW-Shelf"}, {"8", "lw-Top"}}, {"Shelf", "Top"}, {true, true}},
    };
    for (const auto& c : cases) {
        // A new exporter for each case starts with no infos and no used names, so "Side" is not
        // numbered because of the case before.
        NCUserExportMeasuredKM exporter(fDialog.s, "");
        WerkstueckInfos& infos = exporter.GetInfos();
        for (const Piece& p : c.pieces) {
            auto info = std::make_unique<WerkstueckInfo>();
            info->objectId = p.id;
            // The name made here need not be final. When "12-H" comes first, nothing yet tells it
            // from the lone back side, which ends as plain "Side"; it can become "Side-Back" only
            // once "12-V" is known. The names are therefore compared after Finish.
            info->programName = exporter.MakeProgramName(p.part, p.id);
            infos.Add(std::move(info));
        }
        infos.Finish(*exporter.GetTemplate());
        ASSERT_EQ(c.names.size(), infos.GetSize()) << c.what;
        for (size_t i = 0; i < infos.GetSize(); ++i) {
            // With two doors, the second pair gets its number before the suffix: ids 5-H and 5-V
            // become "Door_01-Back" and "Door_01", so front and back keep the same stem.
            EXPECT_EQ(c.names[i], infos.GetAt(i).programName.bytes()) << c.what << " " << i;
            EXPECT_EQ(c.paired[i], infos.GetAt(i).paired) << c.what << " " << i;
        }
    }
}

TEST_F(NCUserExportTest, MeasuredExportWritesEachUnitLayerIntoItsFolder)
{
    // The third group holds two workpieces and is skipped, which is why no case expects a file
    // named after "Two".
    Layer("Kitchen-Parts", {{"1", "Side"}, {"2", "Side"}, {"3", "Two", 2}});
    // The suffix must match to its end: "Kitchen-Partsx" belongs to no unit, and "Stray" appears
    // in no expected list. Both "-Parts" and "-Unit" are accepted, as the hall layer shows.
    Layer("Kitchen-Partsx", {{"9", "Stray"}});
    Layer("Hall-Unit", {{"4", "LW-Shelf"}});
    const struct {
        const char* what;
        const char* typedName;
        int32_t strategy;
        std::vector<NCUnitEntry> units;
        std::vector<std::string> files;
        // One chosen unit gives the work list its own name; with two units the list takes the
        // export name "Units" instead.
        const char* listName;
    } cases[] = {
        {"flat with a typed name", "Job", 0, {{"kitchen", 1}}, {"Job/Side.nc", "Job/Side_01.nc"}, "kitchen"},
        {"a folder per unit", "", 1, {{"kitchen", 1}, {"HALL", 1}},
         {"HALL/Shelf.nc", "kitchen/Side.nc", "kitchen/Side_01.nc"}, "Units"},
        {"a typed name that leads out", "..\\C:\\a/b", 0, {{"hall", 1}}, {"ab/Shelf.nc"}, "hall"},
        {"a unit of forbidden characters only", "", 1, {{";;", 1}}, {}, ";;"},
    };
    for (const auto& c : cases) {
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        // An existing work list must survive, so the new one becomes "Worklist02.txt" and both
        // names are expected below.
        WriteFileBytes(ExportDir() / "Worklist.txt", "old");
        // This makes ';' a forbidden character, so nothing usable remains of the unit name ";;".
        // Collecting still succeeds with no programs, and the work list still carries the name as
        // it was chosen.
        WriteTemplate("UNERLAUBTE_ZEICHEN: ;\r\n");
        fDialog.s.programName = c.typedName;
        fDialog.s.folderStrategy = c.strategy;
        fDialog.s.chosenUnits = c.units;
        fDialog.s.exportName = "Units";
        fDialog.s.createWorkList = true;
        // Template and settings are complete before the exporter is made from them.
        NCUserExportMeasuredKM exporter(fDialog.s, "");
        // The log is emptied in each pass, since the kitchen is exported in two cases and exactly
        // one skip message is expected in each.
        NCLogger::Instance().Clear();
        EXPECT_TRUE(exporter.Collect()) << c.what;
        EXPECT_TRUE(exporter.WriteArbeitsinfo()) << c.what;
        // The direct calls stand in for a full run, in its order: programs, then the work list,
        // then the end of the job.
        exporter.FinishJob();
        std::vector<std::string> expected = c.files;
        expected.push_back("Worklist.txt");
        expected.push_back("Worklist02.txt");
        // The names appended last have to move to their place in byte order, where capitals
        // precede small letters: "Worklist.txt" comes before "kitchen/Side.nc" but after
        // "Job/Side.nc".
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Files(ExportDir())) << c.what;
        // Only the first line is compared, so the length is that of the name plus two for CRLF: 9
        // characters for "kitchen".
        EXPECT_EQ(std::string(c.listName) + "\r\n",
                  ReadFileBytes(ExportDir() / "Worklist02.txt").substr(0, std::string(c.listName).size() + 2))
            << c.what;
        if (c.units.front().unitName == "kitchen") {
            EXPECT_EQ(std::vector<std::string>{"More than one workpiece found in a group. Skipping group!"},
                      NCLogLines("More than one"))
                << c.what;
        }
    }
}

TEST_F(NCUserExportTest, DeletedUnitLayersHandTheActiveLayerOn)
{
    Layer("Base", {});
    fDialog.s.deletePartLayoutLayers = true;
    // The first pass deletes the active layer itself, the second deletes one that is not active.
    for (const char* active : {"Kitchen-Parts", "Base"}) {
        // The layer is built anew because the export of the previous pass deleted it. Layer also
        // makes it active, so the wanted layer has to be activated afterwards.
        Layer("Kitchen-Parts", {{"1", "Side"}});
        Host().Classes().SetActiveLayer(doc().GetNamedObject(active));
        // If the active layer goes, the first layer of the document takes over; otherwise "Base"
        // stays active. The handle is fetched before the export, to be compared with the state
        // after it.
        const MCObjectHandle expected =
            std::string(active) == "Base" ? doc().GetNamedObject("Base") : Host().Classes().FirstLayer();
        NCUserExportMeasuredKM exporter(fDialog.s, "");
        EXPECT_TRUE(exporter.Collect());
        EXPECT_EQ(nullptr, doc().GetNamedObject("Kitchen-Parts")) << active;
        EXPECT_EQ(expected, Host().Classes().ActiveLayer()) << active;
    }
}

TEST_F(NCUserExportTest, WaysThroughTheRun)
{
    Layer("Kitchen-Parts", {{"1", "Side"}});
    // Export kind 0: nothing after the exporter's creation.
    fDialog.s.exportKind = 0;
    // This way out returns false without an alert or a log entry, yet it still writes the log
    // file.
    EXPECT_FALSE(RunNCExport(fDialog));
    const std::string kindZero = ReadFileBytes(userDir() / "LWNCLog.txt");
    EXPECT_NE(std::string::npos, kindZero.find("Creating NCUserExport...\r\n\r\n")) << kindZero;
    EXPECT_EQ(std::string::npos, kindZero.find("Starting Export...")) << kindZero;
    EXPECT_EQ(0, NCLogger::Instance().GetCount());
    EXPECT_TRUE(AlertTexts().empty());

    // An invalid template: its alert and the log, nothing else.
    fDialog.s.exportKind = 1;
    fDialog.s.templateInfo.valid = false;
    // The file of the previous run is removed, so LogWritten proves that this run wrote one.
    fs::remove(userDir() / "LWNCLog.txt");
    // The answer is matched to the alert by its text and must be queued before the run that raises
    // it.
    alerts().QueueAnswer(1, "Errors in NC-Export");
    EXPECT_FALSE(RunNCExport(fDialog));
    // The list holds this run's alerts alone, since the kind 0 run before raised none.
    EXPECT_EQ((std::vector<std::string>{"Errors in NC-Export (check LWNCLog.txt).", "Cannot export with invalid template"}),
              AlertTexts());
    EXPECT_TRUE(LogWritten());
    EXPECT_EQ(std::vector<std::string>{}, Files(ExportDir()));
    // Valid again, so that the next run gets as far as checking the export folder.
    fDialog.s.templateInfo.valid = true;

    // A missing export folder: its alert, then the failure.
    fs::remove(userDir() / "LWNCLog.txt");
    // The run does not create the chosen export folder itself; it stops with an alert. The first
    // two texts expected below are still those of the invalid template.
    fs::remove_all(ExportDir());
    EXPECT_FALSE(RunNCExport(fDialog));
    EXPECT_EQ((std::vector<std::string>{"Errors in NC-Export (check LWNCLog.txt).",
                                        "Cannot export with invalid template",
                                        "The folder in which you want the files to be stored in, does not exist. "
                                        "Export will be terminated.",
                                        "Export unsuccessful."}),
              AlertTexts());
    EXPECT_TRUE(LogWritten());

    // The export: programs, the message, the log emptied.
    fs::create_directories(ExportDir());
    EXPECT_TRUE(RunNCExport(fDialog));
    EXPECT_EQ("Export successful.", AlertTexts().back());
    // Units.txt belongs to the full run: the tests that call Collect and WriteArbeitsinfo
    // themselves find no such file.
    EXPECT_EQ((std::vector<std::string>{"Side.nc", "Units.txt"}), Files(ExportDir()));
    // The entries in memory are gone after the run, while the log file keeps its text.
    EXPECT_EQ(0, NCLogger::Instance().GetCount());
    EXPECT_NE(std::string::npos, ReadFileBytes(userDir() / "LWNCLog.txt").find("Starting Export..."));
}

TEST_F(NCUserExportTest, TopPlanQuestion)
{
    Layer("Kitchen-Parts", {{"1", "Side"}});
    // Layer has set the top plan view, so another code is needed to bring up the question.
    Host().Classes().SetLayerViewCode(Host().Classes().ActiveLayer(), 3);
    alerts().QueueAnswer(0, "Top/Plan");
    // Answer 0 ends the run before the dialog opens and leaves the view as it was, so the second
    // run below starts from the same state and is asked again.
    EXPECT_FALSE(RunNCExport(fDialog));
    EXPECT_EQ(0, fDialog.runs);
    EXPECT_EQ(3, Host().Classes().GetLayerViewCode(Host().Classes().ActiveLayer()));

    alerts().QueueAnswer(1, "Top/Plan");
    EXPECT_TRUE(RunNCExport(fDialog));
    EXPECT_EQ(1, fDialog.runs);
    // Answer 1 switches the layer to top plan, and only then does the run go on to the dialog.
    EXPECT_EQ(StandardView::kTopPlan, Host().Classes().GetLayerViewCode(Host().Classes().ActiveLayer()));
}

}  // namespace

namespace {

TEST_F(NCUserExportTest, AProgramNotWrittenFailsTheRunQuietly)
{
    Layer("Kitchen-Parts", {{"1", "Side"}});
    // Strategy 1 gives each unit its own folder. With strategy 0 the program would go straight
    // into the export folder, and the file named "kitchen" would not stand in its way.
    fDialog.s.folderStrategy = 1;
    // A file where the unit's folder belongs.
    WriteFileBytes(ExportDir() / "kitchen", "in the way");
    alerts().QueueAnswer(1, "Errors in NC-Export");
    EXPECT_FALSE(RunNCExport(fDialog));
    // The alert about the errors is the whole report; "Export unsuccessful." does not follow it as
    // it does for a missing folder.
    EXPECT_EQ(std::vector<std::string>{"Errors in NC-Export (check LWNCLog.txt)."}, AlertTexts());
    // The blocking file is left in place, and no Units.txt is written after the failure.
    EXPECT_EQ(std::vector<std::string>{"kitchen"}, Files(ExportDir()));
    const std::string log = ReadFileBytes(userDir() / "LWNCLog.txt");
    // The log opens with its errors, and the path of the program that could not be written is
    // among its lines.
    EXPECT_EQ(0u, log.find("Errors\r\n")) << log;
    EXPECT_NE(std::string::npos, log.find("kitchen\\Side.nc")) << log;
}

}  // namespace

namespace {

TEST_F(NCUserExportTest, ShownProgramsOpenTheExportFolderInsteadOfTheMessage)
{
    Layer("Kitchen-Parts", {{"1", "Side"}});
    fDialog.s.programName = "Job";
    fDialog.s.openExportFolder = true;
    EXPECT_TRUE(RunNCExport(fDialog));
    EXPECT_TRUE(AlertTexts().empty());
    // Asserted rather than expected, because the next line reads the first request.
    ASSERT_EQ(1u, env().shellRequests.size());
    // The folder opened is the one named by the typed program name, not the export folder above
    // it.
    EXPECT_NE(std::string::npos, env().shellRequests[0].find("export/Job")) << env().shellRequests[0];
}

}  // namespace

namespace {

// An exporter whose programs answer as told, noting whether they are written inside one job of files.
class JobProbe : public NCUserExport {
public:
    using NCUserExport::NCUserExport;
    // The scopes and the precision are noted while the call runs, because they are gone or may
    // change once WriteNCExportFiles has returned. No program is written, so every file found
    // afterwards comes from the steps that follow.
    bool Collect() override
    {
        synced = FileSyncBatch::Current() != nullptr;
        listed = NativePath::FolderListingScope::Current() != nullptr;
        precision = GetNCPolyLinePrecision();
        return collected;
    }
    bool collected = true;
    bool synced = false;
    bool listed = false;
    double precision = 0;
};

TEST_F(NCUserExportTest, TheExportFilesAreOneJob)
{
    fDialog.s.createWorkList = true;
    fDialog.s.polyLinePrecision = 0.01;
    // The settings are read through the dialog's getters here, which shows that the precision
    // passes from the dialog into the record. The probe below is built from the fake's own record
    // instead.
    const NCExportSettings filled(fDialog);
    EXPECT_DOUBLE_EQ(0.01, filled.polyLinePrecision) << "taken from the dialog";
    for (const bool collected : {true, false}) {
        // Emptied in each pass; a work list left from the first would otherwise appear in the
        // second, which expects none.
        fs::remove_all(ExportDir());
        fs::create_directories(ExportDir());
        JobProbe probe(fDialog.s);
        probe.collected = collected;
        EXPECT_EQ(collected, WriteNCExportFiles(probe));
        EXPECT_TRUE(probe.synced && probe.listed) << collected;
        // Both scopes end with the call, whether or not the programs were collected.
        EXPECT_EQ(nullptr, FileSyncBatch::Current());
        EXPECT_EQ(nullptr, NativePath::FolderListingScope::Current());
        EXPECT_DOUBLE_EQ(0.01, probe.precision) << "the routings tab's polyline precision holds for the run";
        // The lists follow only programs that were collected.
        EXPECT_EQ(collected ? std::vector<std::string>{"Worklist.txt"} : std::vector<std::string>{},
                  Files(ExportDir()))
            << collected;
    }
}

}  // namespace

namespace {

// Counted in the child process that is killed, so the test's own copy stays 0.
int gRenamesBeforeKill = 0;

// Killed at its second rename, an export leaves its folder marked unfinished: one program at its name, the
// others as temporary files. The next export tells that folder as unfinished in its log and its message,
// removes the killed export's temporary files and writes a folder of its own, whole and unmarked.
TEST_F(NCUserExportTest, AnExportKilledAmidItsRenamesIsToldUnfinishedByTheNext)
{
    Layer("Kitchen-Parts", {{"1", "Side"}, {"2", "Door"}, {"3", "Shelf"}});
    fDialog.s.programName = "Kitchen";
    fDialog.s.folderStrategy = 1;
    // The kill ends the process that runs this function, so it has to be a child. No size limit is
    // wanted here, hence RLIM_INFINITY. The rename hook is also set in the child alone and does
    // not touch the exports that follow in the test.
    const int killed = RunWithFileSizeLimit(RLIM_INFINITY, [&] {
        FileSyncBatch::SetBeforeRename([](const std::string&) {
            // The hook runs before a rename, so at the second call one rename is complete. Of
            // three programs, one has its final name and two are still temporary files, as counted
            // below.
            if (++gRenamesBeforeKill == 2)
                ::kill(::getpid(), SIGKILL);
        });
        RunNCExport(fDialog);
        // Reached only if the kill did not happen.
        return false;
    });
    ASSERT_EQ(-1, killed);
    std::vector<std::string> programs, temporaries;
    for (const std::string& name : Files(ExportDir() / "Kitchen" / "kitchen"))
        (name.ends_with(".nc") ? programs : temporaries).push_back(name);
    EXPECT_EQ(1u, programs.size());
    EXPECT_EQ(2u, temporaries.size());
    // The marker already has its name, although just one rename was completed under the hook and
    // that one was a program's. The marker's own rename is therefore not among those counted.
    EXPECT_TRUE(fs::exists(ExportDir() / "Kitchen" / "Export not finished.txt"));

    NCLogger::Instance().Clear();
    EXPECT_TRUE(RunNCExport(fDialog));
    const std::string folder = NativePath::FolderFromNative((ExportDir() / "Kitchen").string()).bytes();
    const std::string told = "An earlier export did not finish: '" + folder +
                             "' (stopped while it wrote its programs; those there are incomplete).";
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_EQ("Export successful.", alerts().Records().back().text.bytes());
    // The notice about the earlier export travels in the advice of the success message, while its
    // text stays "Export successful."
    EXPECT_EQ(told, alerts().Records().back().advice.bytes());
    EXPECT_NE(std::string::npos, ReadFileBytes(userDir() / "LWNCLog.txt").find(told));
    // The unfinished folder keeps its marker and its one complete program; the new export does not
    // fill it up but goes to "Kitchen02".
    EXPECT_EQ((std::vector<std::string>{"Export not finished.txt", "kitchen/" + programs.front()}),
              Files(ExportDir() / "Kitchen"))
        << "the killed export's temporary files are gone";
    EXPECT_EQ((std::vector<std::string>{"Units.txt", "kitchen/Door.nc", "kitchen/Shelf.nc", "kitchen/Side.nc"}),
              Files(ExportDir() / "Kitchen02"));

    // An export that finishes tells of no earlier one but the folder still unfinished.
    fs::remove_all(ExportDir() / "Kitchen");
    EXPECT_TRUE(RunNCExport(fDialog));
    EXPECT_EQ("", alerts().Records().back().advice.bytes());
    EXPECT_TRUE(fs::exists(ExportDir() / "Kitchen"));
    // A finished export takes its own marker away.
    EXPECT_FALSE(fs::exists(ExportDir() / "Kitchen" / "Export not finished.txt"));
}

// Killed before its marker took its name, an export leaves the marker's temporary file and no marker: the
// next export, which writes a folder of its own, removes it.
TEST_F(NCUserExportTest, TheMarkersTemporaryFileOfAnExportKilledBeforeItIsRemovedByTheNext)
{
    Layer("Kitchen-Parts", {{"1", "Side"}});
    fDialog.s.programName = "Kitchen";
    fDialog.s.folderStrategy = 1;
    // The child serves only to supply a process id that was real and is no longer running. It
    // leaves by _exit, so it runs none of the exit handlers inherited from the test.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    // A failed fork returns -1, which would otherwise be waited for and end up in the file name.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // The name is built as a dot, the marker's name, ".lwtmp-", the id of the writing process and
    // a further number. As the child has been waited for, that id stands for a process that has
    // ended.
    const fs::path left =
        ExportDir() / "Kitchen" / (".Export not finished.txt.lwtmp-" + std::to_string(ended) + "-4711");
    WriteFileBytes(left, "An NC export writes the programs of this folder\r\n");
    EXPECT_TRUE(RunNCExport(fDialog));
    EXPECT_FALSE(fs::exists(left));
    // "Kitchen" was there when the export began, so the programs go to "Kitchen02" even though the
    // leftover file is removed.
    EXPECT_EQ((std::vector<std::string>{"Units.txt", "kitchen/Side.nc"}), Files(ExportDir() / "Kitchen02"));
}

}  // namespace
