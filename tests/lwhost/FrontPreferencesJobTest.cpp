// The user job data/FrontPreferences.uiscript, run through lwhost as a user runs it: the front-design
// preferences from the front editor's Division page with Shift and Alt held, saved as a preset, a
// division made with them, then the document's front-design preset edited and saved.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrontPreferencesJobTest : public HostFixture {};

TEST_F(FrontPreferencesJobTest, PartitionsTakeTheConnectorsAndThicknessOfThePreferencesAndThePresetsAreWritten)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "prefs").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "FrontPreferences.uiscript").string();
    options.uiLog = (userDir() / "prefs.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // With Shift and Alt held the colours page comes last; its chooser is answered by the script.
    size_t at = 0;
    for (const char* step : {"dialog FrontEditPrefDialogLW template 11200", "tab 8635 8 entries",
                             "colour chooser default", "  chosen: 255 0 0", "selected 7 \"Colors\"",
                             "dialog FrontEditPrefDialogDocPref template 11200",
                             "button 10458 hidden", "button 1 \"Save\"", "ended: 1 (OK)"}) {
        at = log.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << log;
    }
    EXPECT_NE(log.find("static 10938 \"(2x) NB-CO15\""), std::string::npos) << "copied to the lower end";

    const fs::path preset = userDir() / "prefs" / "lw" / "LW Resources" / "Favorites" / "FrontDesignPresets" /
                            "Workshop.txt";
    ASSERT_TRUE(fs::exists(preset));
    const std::string saved = ReadFileBytes(preset);
    for (const char* line : {"MittelseiteDicke:19\r\n", "VerbinderArtikelNrlMS:CO-15\r\n",
                             "VerbinderArtikelNrLMS:CO-15\r\n", "VerbinderArtikelNrrMS:\r\n",
                             "HatHorizontalFaceFrame:1\r\n", "HoriFaceFrameBreite:50\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;

    // The new partition: 19 thick, its connector CO-15 among the unit's fittings.
    const std::string dump = out.str();
    EXPECT_NE(road::FrontCodeOfDump(dump).find(" B <5> (0 : 19 "), std::string::npos) << road::FrontCodeOfDump(dump);
    EXPECT_NE(dump.find("434F2D3135"), std::string::npos) << "no CO-15 record in the drawing";
}

}  // namespace
