// The user job data/CustomPart.uiscript run through lwhost with the stand-in companion module: the
// custom part's materials chosen through the library's material pane and chooser, its size in its
// cutting-list record (written through the library's interface on every regeneration), the thickness
// parameters and texture the pane wrote, and the height changed with the tool "Custom Part Reshape".

#include "HostFixture.h"

#include <sstream>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class CustomPartJobTest : public HostFixture {};

TEST_F(CustomPartJobTest, MaterialsAndTheReshapedHeightReachThePartAndItsRecord)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.companionPath = LW_OBJECTS_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "custom").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "CustomPart.uiscript").string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJob(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    for (const char* expected :
         {"registered tool: Custom Part Reshape", "registered object type: LW Custom Part",
          "RETURN = \"length 600, width 400, material Oak 19, board EI-19, edging EB-O'Brady 0.8\"",
          "box applied: 600 x 400 x 25 (changed)", "constraint (300,-200,9.5)-(300,-200,10.5)", "data bar 1 \"Height:\" = \"25\" (active)",
          "preview (0,-400,25)-(600,-400,25)", "handle 2 (id 1099511627779) (300,-200,25)",
          "tag=FRCL size=2262 record=CTLI/232", "1=\"600\" 2=\"400\" 3=\"25\" 4=\"\" 5=\"\" 6=\"\" 7=\"19\" 8=\"0\" 9=\"0\" 10=\"0.8\"",
          "textures written: board Oak natural", "dialog MaterialDialogView"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
