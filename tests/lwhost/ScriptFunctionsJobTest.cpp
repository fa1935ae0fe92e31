// End to end: the user job of the script functions, run by lwhost on the sample installation: the
// package's folders, the job data, the library browser importing a texture and the catalogue
// administration, a part drawn by hand exported as a cutting list, with the document notifications around the job.

#include "HostFixture.h"

#include <filesystem>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class ScriptFunctionsJobTest : public HostFixture {};

TEST_F(ScriptFunctionsJobTest, FoldersJobDataBrowserAndAdministrationInTheTranscriptAndTheTextureInTheDump)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "ScriptFunctions.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    const size_t transcript = report.find("UI transcript:\n");
    const size_t dump = report.find("drawing:\n");
    ASSERT_NE(transcript, std::string::npos) << report;
    ASSERT_NE(dump, std::string::npos) << report;
    for (const char* line : {
             "document notification DOCC sent to 1 listener\n",
             "script unitGetResSubPath 1\n  RETURN = \"",
             "\\lw\\LW Resources\\Configurations\\\"\n",
             "script projGetProject \"\"\n  VAR result = \"\"\n",
             "  dialog MopsenDialog \"Import resources\" (layout)\n",
             "    select 18 \"Wood\"\n    select 12 \"Walnut\"\n    ok\n",
             "  dialog PlankettAdminDialog \"plankett Admin\" (layout)\n",
             "    ended: 2 (cancel)\n",
             "  #8 texture \"Walnut\"",
             "script kmSetBoardSize $cli 600 720 19\n",
             "    #5 rectangle \"Panel\" selected",
             "VAR erc = 0\n",
             "screen redraw switches: off 1, on 1\n",
             "document notification DCLS sent to 1 listener\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_GT(report.find("dialog PlankettAdminDialog"), transcript);
    EXPECT_GT(report.find("texture \"Walnut\""), dump);
    // The part drawn by hand is the cutting list's one line, with its sizes in order.
    EXPECT_EQ(ReadFileBytes(userDir() / "job" / "Panel cutting list.txt"),
              "\tSP-W19\tChipboard white 19 mm\t600\t720\t19\t1\tnone\r\n");
}

}  // namespace
