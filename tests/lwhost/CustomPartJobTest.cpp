// The user job data/CustomPart.uiscript run through lwhost with the stand-in companion module: the
// custom part's materials and size in its cutting-list record, written through the library's interface
// on every regeneration, and the height changed with the tool "Custom Part Reshape".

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
          "RETURN = \"length 600, width 400, material Oak 19, board EI-19, edging ABS-0.8 0.8\"",
          "box applied: 600 x 400 x 25 (changed)", "constraint (300,-200,9.5)-(300,-200,10.5)",
          "preview (0,-400,25)-(600,-400,25)", "handle 2 (id 1099511627779) (300,-200,25)",
          "tag=FRCL size=2262 record=CTLI/232", "3=\"25\" 4=\"Oak 19\" 5=\"EI-19\" 6=\"ABS-0.8\""})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
