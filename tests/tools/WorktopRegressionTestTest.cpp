/*
 * Checks the worktop regression comparison at three levels: two texts against each other, a folder
 * of dumps against its samples, and the whole maintenance command on a drawing. Layer names link
 * the levels: a name that holds a known operation makes its layer a test case and also names its
 * text file, looked up under Export for the dump and Muster for the sample. The folder tests write
 * real files and read back what is left of them. The command tests build layers in the host's
 * drawing, run the command and judge it by its dumps or its alert.
 */
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "../worktop/WorktopTypeFixture.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "tools/MaintenanceCommands.h"
#include "sdk/IHostClasses.h"
#include "sdk/NativePath.h"
#include "tools/WorktopRegressionTest.h"

namespace {

TEST(WorktopDumpComparisonTest, LinesMatchAnywhereOnceEachAndDifferencesNameTheirWord)
{
    // Five lines, the empty one included; the line counts in the reports below are measured
    // against this.
    const std::string sample =
        "Pathvertex: X=0.00, Y=0.00, Z=40.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n"
        "Pathvertex: X=10.00, Y=5.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n";
    struct Case {
        const char* what;
        std::string dump;
        bool match;
        const char* report;
    } cases[] = {
        {"the same lines in another order", 
         "Kante 0:vordere kante\r\nPathvertex: X=10.00, Y=5.00, Z=40.00\r\n\r\nPathvertex: X=0.00, Y=0.00, Z=40.00\r\n"
         "Pathvertex: X=10.00, Y=0.00, Z=40.00\r\n",
         true, ""},
        {"a Y that differs", 
         "Pathvertex: X=0.00, Y=0.00, Z=40.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n"
         "Pathvertex: X=10.00, Y=6.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n",
         false, "3Y"},
        {"one extra line", sample + "Kante 1:Hintere Kante\r\n", false, "Anzahl Zeilen unterschiedlich 1 6"},
        // An empty extra line matches a used-up line: only the count tells.
        {"an extra empty line", sample + "\r\n", false, "Anzahl Zeilen unterschiedlich 1 "},
        {"a line less and one changed", 
         "Pathvertex: X=0.00, Y=0.00, Z=41.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n",
         false, "Anzahl Zeilen unterschiedlich -1 1Z"},
    };
    for (const Case& c : cases) {
        ComparisonResult result;
        // The dump goes first: swapping the two would turn the sign of the line count and number
        // the sample's lines instead.
        EXPECT_EQ(CompareTexts(c.dump, sample, result), c.match) << c.what;
        EXPECT_EQ(result.ReportText().bytes(), c.report) << c.what;
    }
    // With both files missing only the dump is reported; the sample is named once the dump is
    // there.
    ComparisonResult missing;
    missing.dumpMissing = missing.sampleMissing = true;
    EXPECT_EQ(missing.ReportText().bytes(), "Testdatei nicht gefunden.");
    missing.dumpMissing = false;
    EXPECT_EQ(missing.ReportText().bytes(), "Musterdatei nicht gefunden");
}

TEST(WorktopDumpComparisonTest, OnlyLayersNamingAnOperationAreCases)
{
    // The operation may stand anywhere in the name, but its capitals count, and "Edit" alone is
    // not enough.
    for (const char* name : {"Create 1", "Edit Add 2", "Edit Clip", "Create and Edit Add"})
        EXPECT_TRUE(IsWorktopTestLayerName(name)) << name;
    for (const char* name : {"Layer-1", "create 1", "Edit", "Edit add"})
        EXPECT_FALSE(IsWorktopTestLayerName(name)) << name;
}

class WorktopSampleComparisonTest : public HostFixture {};

// The comparison over the drawing's test layers: a dump that matches its sample goes, a differing one stays,
// and the report names each differing dump by its file name alone, the folders left out.
TEST_F(WorktopSampleComparisonTest, TheReportNamesTheDifferingDumpsByTheirFileNames)
{
    const std::filesystem::path cases = userDir() / "cases";
    WorktopTestContext context(NativePath::FolderFromNative(cases.string()));
    const std::string line = "Pathvertex: X=0.00, Y=0.00, Z=40.00\r\n";
    WriteFileBytes(cases / "Export" / "Create 1.txt", line);
    WriteFileBytes(cases / "Muster" / "Create 1.txt", line);
    WriteFileBytes(cases / "Export" / "Edit Add 2.txt", "Pathvertex: X=0.00, Y=7.00, Z=40.00\r\n");
    WriteFileBytes(cases / "Muster" / "Edit Add 2.txt", line);
    // Has no sample under Muster, so comparing it by mistake would add a row to the report.
    WriteFileBytes(cases / "Export" / "Plan.txt", "not a case\r\n");
    std::vector<MCObjectHandle> layers;
    for (const char* name : {"Create 1", "Edit Add 2", "Plan"})
        layers.push_back(Host().Classes().CreateLayer(name));
    // Without this layer, Plan's absence from the report would prove nothing.
    ASSERT_NE(nullptr, layers[2]);

    // One differing dump is enough to make the whole comparison false.
    EXPECT_FALSE(CompareWithSamples(context, layers));
    EXPECT_EQ("Dateiname\tFehlertext\r\n\r\nEdit Add 2.txt\t1Y\r\n", ReadFileBytes(cases / "Error.txt"));
    EXPECT_FALSE(std::filesystem::exists(cases / "Export" / "Create 1.txt")) << "a matching dump goes";
    EXPECT_TRUE(std::filesystem::exists(cases / "Export" / "Edit Add 2.txt"));
    EXPECT_TRUE(std::filesystem::exists(cases / "Export" / "Plan.txt")) << "no test layer, no comparison";
}

// The maintenance command over the drawing's layers: on an "Edit Add" layer the host's add-surface
// command joins the layer's worktop and the rectangle over its right end, and the worktop's dump is the
// joined one, whatever the command leaves selected; a layer naming no test is left alone.
TEST_F(WorktopSampleComparisonTest, AnEditAddLayersWorktopIsDumpedAfterTheHostJoinedTheSurfaces)
{
    hostdoc::HostDrawing& d = host().drawing();
    RegisterWorktopType(d);
    // Both runs share one drawing; the second drops the selection after joining, so the command
    // can't rely on it to find the joined worktop.
    for (const bool clearsSelection : {false, true}) {
        SCOPED_TRACE(clearsSelection);
        ResetProgramFolders();
        // The check on the last command below must see this run's commands only.
        host().application().commandsRun.clear();
        // The host keeps this function beyond the statement, so the flag is captured by value. The
        // result is taken before deselecting, so both runs return what the join gave.
        host().application().combineSurfaces = [&d, clearsSelection](bool clip) {
            const int32_t result = d.CombineSelectedSurfaces(clip);
            if (clearsSelection)
                d.DeselectAll();
            return result;
        };
        // Keeps the second run's layers and dump files apart from those of the first.
        const std::string suffix = clearsSelection ? " 2" : " 1";
        // The active layer is set before each worktop is made, so that the worktop lands on it.
        Host().Classes().SetActiveLayer(Host().Classes().CreateLayer(TXString("Plan" + suffix)));
        NewTestWorktop(d, {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}, true);
        Host().Classes().SetActiveLayer(Host().Classes().CreateLayer(TXString("Edit Add" + suffix)));
        NewTestWorktop(d, {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}, true);
        // The sides are top, left, bottom, right: X 900 to 1400, Y 0 to 600. It overlaps the
        // worktop's last 100, so the joined outline runs from 0 to 1400 and loses its corners at
        // X=1000.
        d.CreateRectangle(WorldRect(600, 900, 0, 1400));
        EXPECT_EQ(0, WorktopTestsCommand());
        ASSERT_FALSE(host().application().commandsRun.empty());
        EXPECT_EQ(kAddSurfaceCommand, host().application().commandsRun.back().bytes());
        const std::filesystem::path exports = NativePath::ToNative(WorktopTestCaseFolder() + "Export\\");
        EXPECT_FALSE(std::filesystem::exists(exports / ("Plan" + suffix + ".txt")));
        const std::filesystem::path dump = exports / ("Edit Add" + suffix + ".txt");
        ASSERT_TRUE(std::filesystem::exists(dump));
        const std::string text = ReadFileBytes(dump);
        // The height is left open, as only the outline matters here.
        EXPECT_NE(std::string::npos, text.find("Pathvertex: X=1400.00, Y=0.00, Z=")) << text;
        EXPECT_EQ(std::string::npos, text.find("X=1000.00")) << text;
        ReleaseProgramFolders();
    }
}

// A drawing without a test layer tests nothing, and says so rather than "erfolgreich".
TEST_F(WorktopSampleComparisonTest, ADrawingWithoutTestLayersSaysItFoundNothingToTest)
{
    hostdoc::HostDrawing& d = host().drawing();
    RegisterWorktopType(d);
    ResetProgramFolders();
    Host().Classes().SetActiveLayer(Host().Classes().CreateLayer(TXString("Plan")));
    // The last alert read below must come from the command, not from the setup.
    alerts().ClearRecords();
    // The command returns 0 here as it does after a real test, so only the alert's text tells the
    // two apart.
    EXPECT_EQ(0, WorktopTestsCommand());
    ASSERT_FALSE(alerts().Records().empty());
    const std::string said = alerts().Records().back().text.bytes();
    EXPECT_EQ(std::string::npos, said.find("erfolgreich")) << said;
    EXPECT_NE(std::string::npos, said.find("Keine Tests gefunden")) << said;
    ReleaseProgramFolders();
}

}  // namespace
