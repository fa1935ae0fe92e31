// End to end: lwhost drives the test plug-in's object type and tool from the palette and tool lines of
// a UI script, and runs its menu commands.

#include "HostFixture.h"

#include <fstream>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Runs UI scripts through lwhost and checks the exit status, the output and the log of the
// script's lines. RunScript is the shared path for the test plug-in: it writes the script to a
// file, runs the job and gathers the results into a Run. The cabinet and presets tests load the
// library's own plug-in instead and so fill in their options themselves. Nothing is kept in the
// fixture between runs except the files below userDir().
class ObjectScriptTest : public HostFixture {
protected:
    // What is left of a job once its streams are gone: the exit status, both output texts and the
    // content of the UI log.
    struct Run {
        int status = 0;
        std::string out, err, transcript;
    };

    // The name becomes the file name of script and log, and so shows up in messages such as
    // "bad-line.ui:1". Scripts that use Box-1 without placing it run with the default command.
    Run RunScript(const std::string& name, const std::string& script, std::vector<std::string> commands = {"TestPlaceBox"})
    {
        HostOptions options;
        options.pluginPath = LW_OBJECTS_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / "job").string();
        options.commands = std::move(commands);
        options.uiScript = (userDir() / (name + ".ui")).string();
        options.uiLog = (userDir() / (name + ".log")).string();
        // The job gets only the path, so the script must be on disk before it starts.
        WriteFileBytes(options.uiScript, script);
        std::ostringstream out, err;
        Run run;
        run.status = RunHostJobApart(options, out, err);
        run.out = out.str();
        run.err = err.str();
        // The log can be read only after the job, which writes it, has ended.
        run.transcript = ReadFileBytes(options.uiLog);
        return run;
    }
};

TEST_F(ObjectScriptTest, PaletteAndToolLinesRunInOrderAndAreLogged)
{
    // The width goes from 100 to 120 by the set line and to 240 by the button, so the 240 expected
    // below shows that both ran, in this order. The popup's choice "Ash" comes back as the Note
    // parameter.
    const Run run = RunScript("job",
                              "palette select Box-1\n"
                              "palette set 4 True\n"
                              "palette set 1 120\n"
                              "palette click 21\n"
                              "palette popup 23 Ash\n"
                              "palette context 4\n"
                              "palette prefs\n"
                              "alert 1 Keep\n"
                              "tool start \"Test Line\"\n"
                              "tool click 0 0\n"
                              "tool move 5 5\n"
                              "tool click 10 0 0\n"
                              "tool complete\n"
                              "tool end\n");
    EXPECT_EQ(run.status, 0) << run.err << run.transcript;
    EXPECT_NE(run.out.find("registered object type: Test Box\nregistered tool: Test Line\n"), std::string::npos) << run.out;
    // Seven palette lines and six tool lines make 13; the alert line is an answer and isn't
    // counted.
    EXPECT_NE(run.out.find("palette and tool lines run: 13"), std::string::npos) << run.out;
    // Each text is sought on its own, so this list doesn't check the order of the lines. The
    // preview ends at (5,5,0) because the move comes after the first click; the feedback ends at
    // the second click, (10,0,0).
    for (const char* line : {
             "palette \"Test Box\" of \"Box-1\" after set-up:\n  1 parameter \"Width\" = \"100\"\n",
             "  5 parameter \"Note\" = \"\" hidden\n",
             "  3 parameter \"Style\" = \"Plain\" popup: \"Plain\" \"Framed\"\n",
             "  21 button \"Double Width\"\n",
             "  23 kind100 \"Finish\" popup: \"Oak\" \"Ash\"\n",
             "object event parameter changed of \"Box-1\" 1\n",
             "  1 parameter \"Width\" = \"240\"\n",
             "  undo step \"Double Width\" (kind 21)\n",
             "  5 parameter \"Note\" = \"Ash\"\n",
             "  context 1 (separator)\n  context 2 \"Double Width\"\n",
             "object event context menu command of \"Box-1\" entry 4\n",
             "  answer of preferences: -4\n",
             "tool Test Line: add point (10,0,0) -> 0\n",
             "    feedback (0,0,0)-(10,0,0)\n",
             "    preview (0,0,0)-(5,5,0)\n",
             "    help: \"Click the next point\"\n",
             "tool Test Line: dispose data -> 0\n",
         })
        EXPECT_NE(run.transcript.find(line), std::string::npos) << line << "\n" << run.transcript;
}

TEST_F(ObjectScriptTest, ImpossibleLinesAndUnusedLinesFailTheRun)
{
    const struct {
        const char* name;
        const char* script;
        // Status 2 goes with lines that are wrong in themselves, reported with the script's file
        // and line; status 1 with well-formed lines that the drawing, palette or tool can't
        // satisfy, or that are left unused at the end.
        int status;
        const char* message;
    } cases[] = {
        {"unknown-widget", "palette select Box-1\npalette click 77\n", 1, "palette click 77: the palette has no widget"},
        {"hidden-widget", "palette select Box-1\npalette set 5 x\n", 1, "palette set 5: the widget is hidden"},
        {"separator", "palette select Box-1\npalette context 3\n", 1, "the context menu has no such entry"},
        {"no-object", "palette select Box-9\n", 1, "palette select Box-9: the drawing has no such object"},
        {"no-tool", "tool click 1 2\n", 1, "tool click: no tool is active"},
        {"unused", "palette select Box-1\ndialog Never\n  ok\n", 1, "expected dialog Never never opened"},
        {"bad-line", "tool click 1\n", 2, "bad-line.ui:1: tool click needs x and y"},
        {"unknown-function", "script boxGetArea Box-1\n", 2, "unknown-function.ui:1: no script library has the function boxGetArea"},
        {"wrong-count", "script boxGetSize Box-1\n", 2, "wrong-count.ui:1: script boxGetSize takes 3 arguments, not 1"},
        {"unknown-type", "place Cupboard 0 0\n", 1, "place Cupboard 0 0: no object type Cupboard is registered"},
        {"taken-name", "place \"Test Box\" 0 0 Box-1\n", 1, "the name Box-1 is taken"},
    };
    for (const auto& c : cases) {
        // The case's name must match the file name inside its expected message, as in
        // "wrong-count.ui:1". The checks are EXPECTs, so one failing case doesn't hide the ones
        // after it.
        const Run run = RunScript(c.name, c.script);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << "\n" << run.err;
    }
}

TEST_F(ObjectScriptTest, PlacedObjectsAreChangedAndAskedThroughTheScriptLibraryAndSaved)
{
    // The two numbers after the object's name are the starting values of the VAR parameters. For
    // Box-2 the 0 0 are replaced by 250, set from the palette just before, and 50. Box-9 doesn't
    // exist, so 3 and 4 come back unchanged with FALSE, and the run still ends with status 0.
    const Run run = RunScript("place",
                              "place \"Test Box\" 5 5 0 Box-2\n"
                              "palette select Box-2\n"
                              "palette set 1 250\n"
                              "script boxGetSize Box-2 0 0\n"
                              "script boxGetSize Box-9 3 4\n");
    EXPECT_EQ(run.status, 0) << run.err << run.transcript;
    EXPECT_NE(run.out.find("registered script library: TestLibrary (version 2, 3 functions)\n"), std::string::npos) << run.out;
    // Both answers are sought as one text, so they must follow each other directly and in the
    // script's order.
    EXPECT_NE(run.out.find("script boxGetSize Box-2 0 0\n  VAR width = 250\n  VAR depth = 50\n  RETURN = TRUE\n"
                           "script boxGetSize Box-9 3 4\n  VAR width = 3\n  VAR depth = 4\n  RETURN = FALSE\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.transcript.find("place \"Test Box\" 5 5 0 Box-2\n"), std::string::npos) << run.transcript;
}

// The sample drawing of a cabinet, run as the build runs it, saved, reopened and dumped again.
TEST_F(ObjectScriptTest, TheCabinetSampleSavesADrawingThatReopensTheSame)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "Drawings" / "PlaceCabinet.uiscript";
    ASSERT_TRUE(fs::exists(script));
    const fs::path saved = userDir() / "Cabinet.lwd";
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "cabinet").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.saveDrawing = saved.string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    const int status = RunHostJobApart(options, out, err);
    // This must stand before the assertion on the status. Only status 2 together with this message
    // skips the test; any other failure still reaches the assertion.
    if (status == 2 && err.str().find("no script library has the function") != std::string::npos)
        GTEST_SKIP() << "the library registers no cabinet functions yet";
    ASSERT_EQ(status, 0) << err.str() << out.str();
    for (const char* line : {"  VAR ", "= 800\n", "= 720\n", "= 560\n", "RETURN = TRUE\n"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    // The comparison starts at the drawing, since the output before it holds the script's answers,
    // which the second run doesn't have.
    const std::string first = out.str().substr(out.str().find("drawing:\n"));

    HostOptions again;
    again.pluginPath = LW_PLUGIN_PATH;
    again.programFolder = LW_DATA_FOLDER;
    // The same user folder as in the first run, so that only the saved drawing is put to the test.
    again.userFolder = options.userFolder;
    again.actions = {ModuleAction::kLoad};
    again.openDrawing = saved.string();
    again.dumpDrawing = "-";
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(again, out2, err2), 0) << err2.str();
    const std::string second = out2.str().substr(out2.str().find("drawing:\n"));
    // The text from the alerts on reports on the run and not on the drawing, so it is cut off on
    // both sides.
    EXPECT_EQ(first.substr(0, first.find("alerts: ")), second.substr(0, second.find("alerts: ")));
    // Two dumps without the cabinet would also be equal; this makes sure that it is there.
    EXPECT_NE(first.find("Unit-1"), std::string::npos);
}

// A script's command line runs the library's "DocumentPresets" where it stands: the dialog it opens is
// answered by the lines after it, and its OK stores the document's defaults with the top switch on.
TEST_F(ObjectScriptTest, ACommandLineRunsTheDocumentPresetsOfTheLibrary)
{
    const fs::path script = userDir() / "presets.uiscript";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the job opens it.
    std::ofstream(script) << "place \"LW KM PIO\" 0 0 0 Unit-1\n"
                             "palette select none\n"
                             "command DocumentPresets\n"
                             "dialog #11129\n"
                             "  check 7603 1\n"
                             "  ok\n";
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "presets").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = (userDir() / "presets-ui.txt").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    // In the tag sought below, two hex digits make one byte: after the four of the format come six
    // switches off, one on and four off, 6 + 1 + 4 = 11. The slots count from 0, which makes the
    // one that is on slot 6.
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    // Format 1, then the eleven switches: only slot 6 (the top) on.
    EXPECT_NE(out.str().find("tag=LWDV size=2878 payload=01000000" "000000000000" "01" "00000000"), std::string::npos)
        << out.str();
    // The placed unit must still be in the drawing after the command has run.
    EXPECT_NE(out.str().find("Unit-1"), std::string::npos);
}

TEST_F(ObjectScriptTest, ADisabledCommandAnswersMinus8AndIsNotRun)
{
    // The script is empty and the list replaces the default command, so the status comes from the
    // disabled command alone.
    const Run run = RunScript("disabled", "", {"TestDisabled"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("command TestDisabled: result -8 (disabled: not run)"), std::string::npos) << run.out;
    // A disabled command must not be reported as an unknown one.
    EXPECT_EQ(run.err.find("has no command"), std::string::npos) << run.err;
}

}  // namespace
