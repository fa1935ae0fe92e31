// The NC export acceptance test and the group exports it runs: group settings applied and the template put
// back, sub-groups numbered with their reference paths, the comparison of each program with its sample,
// the report, the single-layer and single-group modes, and the NC log in the base folder.

#include "SingletonsFixture.h"

#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "LWNCBoards/export/NCContainerExport.h"
#include "LWNCBoards/export/NCExportAcceptanceTest.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramFiles.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/files/ProgramFolders.h"
#include "formula/NCLogger.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

// Seven lines per program, so that a changed line 7 is the last one.
constexpr const char* kTemplate =
    "WERKZEUGE: LW_VirtualNC.txt\r\nEXTENSION: .nc\r\nORDER: TOP\r\nMINLOCHREIHE: 2\r\n"
    "BEGIN PRGSTART\r\nSTART\r\nG90\r\nG71\r\nEND PRGSTART\r\n"
    "BEGIN WERKSTUECK\r\nPART [?BAUTEIL_NAME]\r\nSIZE [?X] [?Y]\r\nEND WERKSTUECK\r\n"
    "BEGIN PRGEND\r\nG0 Z50\r\nM30 PROGRAM END\r\nEND PRGEND\r\n";

// Builds a small installation below the user folder, with a template, two tool tables and a sample
// folder, and drawings of nested groups on layers. Some tests export a group directly through
// NCContainerExport; others run the whole NCExportAcceptanceTest and judge it by its return value,
// the report, the NC log and the files left in Export. Such a test draws its groups and writes the
// samples first, then runs and looks at the folders.
class NCAcceptanceTestTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the files below go under its userDir, and the object
        // types are registered before Board asks for a workpiece object.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        WriteFileBytes(Base() / "Templates" / "T.tmpl", kTemplate);
        // Both tables hold one tool of diameter 5, but with the ids A5 and B5, so the id tells
        // which table is loaded.
        WriteFileBytes(Base() / "Templates" / "Tools" / "LW_VirtualNC.txt", "ID\tDiameter\tValue\tType\r\nA5\t5\t1\tV\r\n");
        WriteFileBytes(Base() / "Templates" / "Tools" / "Second.txt", "ID\tDiameter\tValue\tType\r\nB5\t5\t2\tV\r\n");
        // The sample folder carries the template's name without extension: T.tmpl goes with
        // Muster-T.
        fs::create_directories(Base() / "Muster-T");
        // The logger is one shared instance, so errors from an earlier test would otherwise count
        // in this one.
        NCLogger::Instance().Clear();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }

    fs::path Base() const { return userDir() / "acc"; }
    TXString BaseText() const { return NativePath::FolderFromNative(Base().string()); }
    static IHostDocument& doc() { return Host().Document(); }

    // A layer made active.
    static MCObjectHandle Layer(const char* name)
    {
        // The layer made last is the active one, which decides what a run with Shift exports.
        MCObjectHandle layer = Host().Classes().CreateLayer(name);
        Host().Classes().SetActiveLayer(layer);
        return layer;
    }
    // A group holding one workpiece object of the part name.
    static MCObjectHandle Board(const char* part)
    {
        // Nests a rectangle in a workpiece object and that in a group, because the export looks
        // for the workpiece inside the board's group.
        MCObjectHandle group = doc().CreateGroup();
        MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
        // Top 400, left 0, bottom 0 and right 600 make a board of 600 by 400, hence SIZE 600.00
        // 400.00 in the program.
        EXPECT_TRUE(doc().AddToContainer(doc().CreateRectangle(WorldRect(400, 0, 0, 600)), w));
        PIOBaseHandler(w).SetText("BauteilName", part);
        EXPECT_TRUE(doc().AddToContainer(w, group));
        return group;
    }
    // A named test group with one board per part and a text object per setting.
    static MCObjectHandle TestGroup(const char* name, std::vector<const char*> parts, std::vector<const char*> texts = {})
    {
        MCObjectHandle group = doc().CreateGroup();
        // The object name serves as the proposed program name, as G gives G.nc, and finds the
        // group again through GetNamedObject.
        doc().SetObjectName(group, name);
        // Texts go in before the boards, so the group's first member is a board only when no
        // settings are given.
        for (const char* text : texts)
            EXPECT_TRUE(doc().AddToContainer(doc().CreateText(WorldPt(0, 0), text), group));
        for (const char* part : parts)
            EXPECT_TRUE(doc().AddToContainer(Board(part), group));
        return group;
    }

    std::unique_ptr<NCMachineTemplate> LoadTemplate()
    {
        NCExportSettings settings;
        settings.templateInfo.templateFile = BaseText() + "Templates\\T.tmpl";
        auto tmpl = std::make_unique<NCMachineTemplate>();
        tmpl->Load(settings);
        tmpl->SetAcceptanceTestFolder(BaseText());
        return tmpl;
    }

    // Runs the test; the export folder starts empty.
    bool Run(NCExportAcceptanceTest& test)
    {
        // A mismatch leaves its program in Export, so leftovers of an earlier run would falsify
        // Exported.
        fs::remove_all(Base() / "Export");
        return test.Run();
    }
    std::string Report() const { return ReadFileBytes(Base() / "Errors.txt"); }
    std::vector<std::string> Exported() const
    {
        std::vector<std::string> names;
        if (fs::exists(Base() / "Export"))
            for (const auto& e : fs::directory_iterator(Base() / "Export"))
                names.push_back(e.path().filename().string());
        // The directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The sample of a program: the program as the template writes it, changed by the caller.
    void WriteSample(const std::string& program, const std::string& text)
    {
        WriteFileBytes(Base() / "Muster-T" / (program + " Muster.nc"), text);
    }
    static std::string Program(const char* part)
    {
        // The three blocks PRGSTART, WERKSTUECK and PRGEND of kTemplate in turn, with the part
        // name and the size filled in. A change of the template has to be repeated here.
        return std::string("START\r\nG90\r\nG71\r\nPART ") + part + "\r\nSIZE 600.00 400.00\r\nG0 Z50\r\nM30 PROGRAM END\r\n";
    }
};

TEST_F(NCAcceptanceTestTest, GroupSettingsAreTheFirstNonEmptyValueOfTheirKey)
{
    Layer("L");
    // The first PRG_NAME: is empty and is passed over in favour of the second.
    MCObjectHandle group = TestGroup("G", {}, {"ANSCHLAG-X: Rechts", "PRG_NAME:", "PRG_NAME: P[?NAME]", "Other: x"});
    const NCContainerExport container(group);
    EXPECT_EQ(TXString(" Rechts"), container.GetGroupSetting("ANSCHLAG-X:")) << "the value as written";
    EXPECT_EQ(TXString(" P[?NAME]"), container.GetGroupSetting("PRG_NAME:"));
    EXPECT_EQ(TXString(), container.GetGroupSetting("prg_name:")) << "the key's letter case counts";
    EXPECT_EQ(TXString(), container.GetGroupSetting("ANSCHLAG-Y:"));

    auto tmpl = LoadTemplate();
    const int16_t corner = tmpl->GetStopCorner();
    container.ApplyGroupSettings(*tmpl);
    EXPECT_EQ(corner, tmpl->GetStopCorner()) << "ANSCHLAG-X: alone leaves the stop corner";
    // The template receives the value without its leading space, which GetGroupSetting still
    // returns.
    EXPECT_EQ(TXString("P[?NAME]"), tmpl->GetProgramNamePattern());

    // The corner is set only once both stop settings are present; Rechts and Hinten together give
    // 6.
    EXPECT_TRUE(doc().AddToContainer(doc().CreateText(WorldPt(0, 0), "ANSCHLAG-Y: Hinten"), group));
    container.ApplyGroupSettings(*tmpl);
    EXPECT_EQ(6, tmpl->GetStopCorner()) << "right-back";
}

TEST_F(NCAcceptanceTestTest, SubGroupsAreNumberedAndTheTemplateIsPutBack)
{
    Layer("L");
    // MINLOCHREIHE is 5 against the template's 2 and ORDER gains FRONT, so values that are not put
    // back show in the comparisons below.
    MCObjectHandle group = TestGroup("G", {"A", "B"},
                                     {"ANSCHLAG-X: Rechts", "ANSCHLAG-Y: Hinten", "ORDER: TOP FRONT", "WERKZEUGE: Second.txt",
                                      "MINLOCHREIHE: 5", "PRGNR_START: 40", "PRGNR_FORMAT: %04d", "PRG_NAME: [?NAME]x"});
    auto tmpl = LoadTemplate();
    ASSERT_TRUE(tmpl->LoadToolsForAcceptanceTests("LW_VirtualNC.txt"));
    // The pointer is kept to see that the very same table object returns, not a reloaded one.
    NCWerkzeugIDFile* tools = tmpl->GetTools();
    const int16_t corner = tmpl->GetStopCorner();
    const TXString order = tmpl->GetOrder();
    const int16_t minRow = tmpl->GetMinLochreihe(), number = tmpl->GetProgramNumber();
    const TXString format = tmpl->GetProgramNumberFormat(), pattern = tmpl->GetProgramNamePattern();
    // The settings hold while the groups are written: the second table's tool, the pattern.
    NCContainerExport container(group);
    const TXString folder = BaseText() + "Export\\";
    container.ExportSubGroups(folder, "G", *tmpl, BaseText() + "Muster-T\\", " Muster");

    EXPECT_EQ(tools, tmpl->GetTools());
    EXPECT_EQ(corner, tmpl->GetStopCorner());
    EXPECT_EQ(order, tmpl->GetOrder());
    EXPECT_EQ(minRow, tmpl->GetMinLochreihe());
    EXPECT_EQ(number, tmpl->GetProgramNumber());
    EXPECT_EQ(format, tmpl->GetProgramNumberFormat());
    EXPECT_EQ(pattern, tmpl->GetProgramNamePattern());

    ASSERT_EQ(2, container.GetProgramCount());
    // The pattern [?NAME]x turns part A into Ax; with a pattern the group name G is not used.
    EXPECT_EQ(folder + "Ax.nc", container.GetProgramPath(0)) << "the group's pattern names the programs";
    EXPECT_EQ(BaseText() + "Muster-T\\Bx Muster.nc", container.GetReferencePath(1));
    EXPECT_TRUE(container.WasWritten(0));

    // Without a pattern the proposed name is numbered.
    MCObjectHandle plain = TestGroup("H", {"C", "D"});
    NCContainerExport second(plain);
    // The same template serves again; names from H rather than Cx and Dx show that the first
    // group's pattern is gone.
    second.ExportSubGroups(folder, "H", *tmpl, BaseText() + "Muster-T\\", " Muster");
    ASSERT_EQ(2, second.GetProgramCount());
    // With two boards the name gets a two-digit number; a single board keeps the bare name, as
    // G.nc in the later tests.
    EXPECT_EQ(folder + "H01.nc", second.GetProgramPath(0));
    EXPECT_EQ(folder + "H02.nc", second.GetProgramPath(1));
    EXPECT_EQ(BaseText() + "Muster-T\\H02 Muster.nc", second.GetReferencePath(1));
    EXPECT_TRUE(fs::exists(Base() / "Export" / "H02.nc"));
}

TEST_F(NCAcceptanceTestTest, AToolNameLeavingTheToolsFolderIsRefused)
{
    auto tmpl = LoadTemplate();
    ASSERT_TRUE(tmpl->LoadToolsForAcceptanceTests("LW_VirtualNC.txt"));
    NCWerkzeugIDFile* tools = tmpl->GetTools();
    // The refused load keeps the table in use and logs an error; the lookup of A5 below shows that
    // the old table still works.
    EXPECT_FALSE(tmpl->LoadToolsForAcceptanceTests("..\\..\\T.tmpl"));
    EXPECT_EQ(tools, tmpl->GetTools());
    EXPECT_TRUE(NCLogHasErrors());
    EXPECT_EQ(TXString("A5"), tools->FindToolId(5, NCWerkzeugIDFile::kVertical)) << "read from the path";
}

TEST_F(NCAcceptanceTestTest, GroupsToFilesByTheirObjectIdAndAFileThatCannotBeWritten)
{
    Layer("L");
    MCObjectHandle group = TestGroup("G", {"A", "B"});
    MCObjectHandle first = doc().FirstMember(group);
    MCObjectHandle second = doc().NextObject(first);
    // The first member of a board group is the workpiece object, and its ObjektID becomes the file
    // name here instead of a pattern or number.
    PIOBaseHandler(doc().FirstMember(first)).SetText("ObjektID", "W-1");
    PIOBaseHandler(doc().FirstMember(second)).SetText("ObjektID", "W-1-H");
    auto tmpl = LoadTemplate();
    NCContainerExport container(group);
    const TXString folder = BaseText();
    container.ExportSubGroupsToFiles(folder, BaseText() + "Muster-T\\", *tmpl);
    ASSERT_EQ(2, container.GetProgramCount());
    EXPECT_EQ(folder + "W-1.nc", container.GetProgramPath(0));
    // The id W-1-H, ending in -H, gets -Back added to its file name.
    EXPECT_EQ(folder + "W-1-H-Back.nc", container.GetProgramPath(1));
    EXPECT_EQ(Program("A"), ReadFileBytes(Base() / "W-1.nc"));

    fs::create_directories(Base() / "taken.nc");
    EXPECT_FALSE(ExportGroupToFile(first, folder + "taken.nc", *tmpl)) << "a folder in the file's place";
    EXPECT_FALSE(ExportGroupToFile(doc().CreateGroup(), folder + "empty.nc", *tmpl)) << "no workpiece";
}

TEST_F(NCAcceptanceTestTest, TheLastLayerOfThree)
{
    Layer("One");
    Layer("Two");
    MCObjectHandle three = Layer("Three");
    doc().CreateGroup();
    EXPECT_EQ(three, FindLastLayer());
    EXPECT_EQ(three, FindLastLayerObject());
}

// The report tells whether it was written: the alert after a failed run names a report that was not.
TEST_F(NCAcceptanceTestTest, AReportThatCannotBeWrittenSaysSo)
{
    EXPECT_FALSE(WriteComparisonReport(BaseText() + "missing\\Errors.txt", {}, {}));
    EXPECT_TRUE(WriteComparisonReport(BaseText() + "Errors.txt", {TXString("P-1.nc\tMuster fehlt")}, {}));
    // The report is a header, an empty line and then one line per entry, with a tab between file
    // name and text.
    EXPECT_EQ("Dateiname\tFehlertext\r\n\r\nP-1.nc\tMuster fehlt\r\n", Report());
}

TEST_F(NCAcceptanceTestTest, EachProgramAgainstItsSampleWithTheReport)
{
    Layer("L");
    TestGroup("G", {"A"});
    TestGroup("E", {});
    // E holds an empty group as its board, so each run fails whatever happens to G; the ok column
    // therefore speaks for G alone.
    EXPECT_TRUE(doc().AddToContainer(doc().CreateGroup(), doc().GetNamedObject("E"))) << "a board without workpiece";
    const std::string program = Program("A");
    // Replaces the first occurrence of from, which has to be present: otherwise find gives npos
    // and replace throws.
    const auto with = [&](const char* from, const char* to) {
        std::string text = program;
        text.replace(text.find(from), std::string(from).size(), to);
        return text;
    };
    // Letter case and line order do not count as differences. A differing line count is reported
    // as text, a changed line by its number.
    const struct {
        const char* what;
        std::string sample;  // empty: none
        bool ok;
        const char* reportLine;  // of G; null: none
    } cases[] = {
        {"letter case only", with("PART A", "part a"), true, nullptr},
        {"reordered lines", "M30 PROGRAM END\r\nSTART\r\nG71\r\nG90\r\nSIZE 600.00 400.00\r\nG0 Z50\r\nPART A\r\n", true,
         nullptr},
        {"one line more in the output", with("G0 Z50\r\n", ""), false, "G.nc\tAnzahl Zeilen unterschiedlich"},
        {"a changed line 7", with("PROGRAM END", "PROGRAM STOP"), false, "G.nc\t7"},
        {"no sample", "", false, "G.nc\tMusterdatei nicht gefunden"},
    };
    for (const auto& c : cases) {
        // The folder is made anew, so that the sample of the case before cannot stand in for a
        // missing one.
        fs::remove_all(Base() / "Muster-T");
        fs::create_directories(Base() / "Muster-T");
        if (!c.sample.empty())
            WriteSample("G", c.sample);
        // E gets a sample, so its report line concerns the missing output and not a missing
        // sample.
        WriteSample("E", program);
        NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
        alerts().QueueAnswer(1, "Errors in NC-Export");
        EXPECT_FALSE(Run(test)) << c.what << ": the board without workpiece fails";
        EXPECT_TRUE(fs::exists(Base() / "LWNCLog.txt")) << c.what;
        // "Cannot find workpiece" is an error of the NC log.
        std::string expected = "Dateiname\tFehlertext\r\n\r\nLWNCLog.txt\tFehler im NC-Protokoll\r\n";
        // The log's line comes first, then G, then E; a matching G adds no line.
        if (c.reportLine)
            expected += std::string(c.reportLine) + "\r\n";
        expected += "E.nc\tTestdatei nicht gefunden.\r\n";
        EXPECT_EQ(expected, Report()) << c.what;
        EXPECT_EQ(c.ok ? std::vector<std::string>{} : std::vector<std::string>{"G.nc"}, Exported())
            << c.what << ": a match is deleted, a mismatch stays";
    }
}

TEST_F(NCAcceptanceTestTest, ShiftTakesTheActiveLayerAndAltTheStartObjectsGroup)
{
    Layer("One");
    TestGroup("G", {"A"});
    Layer("Two");
    MCObjectHandle h = TestGroup("H", {"B", "C"});
    WriteSample("G", Program("A"));
    WriteSample("H01", Program("B"));
    WriteSample("H02", Program("C"));
    {
        NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
        EXPECT_TRUE(Run(test));
        // Test cases stand for layers here: the drawing's first layer, One and Two make 3.
        EXPECT_EQ(3u, test.GetTestCases().size()) << "every layer, the drawing's first one too";
    }
    env().modifierKeys.shift = true;
    // A broken sample for G would fail the run if layer One were still exported.
    WriteSample("G", "broken\r\n");
    {
        NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
        EXPECT_TRUE(Run(test)) << "layer One is not exported";
        ASSERT_EQ(1u, test.GetTestCases().size());
        EXPECT_EQ(TXString("Two"), test.GetTestCases()[0].name);
    }
    // With Alt too only the start object's group counts: the object created last lies in H's second board.
    WriteSample("H01", "broken\r\n");
    env().modifierKeys.option = true;
    MCObjectHandle second = doc().NextObject(doc().FirstMember(h));
    // The point goes into the second board after H was drawn, which makes that board's group the
    // one to compare.
    EXPECT_TRUE(doc().AddToContainer(doc().CreateLocus2D(WorldPt(0, 0)), second));
    {
        NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
        EXPECT_TRUE(Run(test)) << "H01 is not compared";
        EXPECT_TRUE(Exported().empty()) << "H01 is deleted, H02 matched";
    }
}

TEST_F(NCAcceptanceTestTest, AnErrorInTheNCLogFailsACleanComparison)
{
    Layer("L");
    TestGroup("G", {"A"});
    WriteSample("G", Program("A"));
    std::string text = kTemplate;
    // Cuts the first template line, so the WERKZEUGE: setting is missing while the program text
    // stays as before.
    text.erase(0, text.find("EXTENSION:"));  // no WERKZEUGE:
    WriteFileBytes(Base() / "Templates" / "T.tmpl", text);
    NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
    alerts().QueueAnswer(1, "Errors in NC-Export");
    EXPECT_FALSE(Run(test));
    bool asked = false;
    for (const auto& record : alerts().Records())
        asked = asked || record.text.bytes() == "Errors in NC-Export (check LWNCLog.txt).";
    EXPECT_TRUE(asked) << "an errored run asks whether to open the log";
    EXPECT_TRUE(test.GetResults().empty()) << "the program matched";
    EXPECT_EQ("Dateiname\tFehlertext\r\n\r\nLWNCLog.txt\tFehler im NC-Protokoll\r\n", Report());
    EXPECT_NE(std::string::npos, ReadFileBytes(Base() / "LWNCLog.txt").find("Required setting not found: WERKZEUGE:"));
}

TEST_F(NCAcceptanceTestTest, AMissingFolderOrTemplateFailsWithItsLogEntry)
{
    const struct {
        const char* what;
        fs::path remove;
        const char* reportLine;
    } cases[] = {
        {"template", fs::path("Templates") / "T.tmpl", "T.tmpl\tVorlage nicht gefunden"},
        {"sample folder", "Muster-T", "Muster-T\tOrdner nicht gefunden"},
    };
    for (const auto& c : cases) {
        // Each case first restores what the case before removed, so just one thing is missing at a
        // time.
        WriteFileBytes(Base() / "Templates" / "T.tmpl", kTemplate);
        fs::create_directories(Base() / "Muster-T");
        fs::remove_all(Base() / c.remove);
        NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
        alerts().QueueAnswer(1, "Errors in NC-Export");
        EXPECT_FALSE(Run(test)) << c.what;
        EXPECT_NE(std::string::npos, Report().find(c.reportLine)) << c.what << "\n" << Report();
        EXPECT_NE(std::string::npos, ReadFileBytes(Base() / "LWNCLog.txt").find("Acceptance test - not found: ")) << c.what;
    }
    // Now the base folder itself is gone, and with it the template and the samples; the report
    // names it by its last part, acc.
    fs::remove_all(Base());
    NCExportAcceptanceTest test("T.tmpl", "Errors.txt", BaseText());
    alerts().QueueAnswer(1, "Errors in NC-Export");
    EXPECT_FALSE(Run(test));
    EXPECT_TRUE(fs::exists(Base() / "LWNCLog.txt")) << "the base folder is made for the log";
    EXPECT_NE(std::string::npos, Report().find("acc\tOrdner nicht gefunden"));
}

}  // namespace
