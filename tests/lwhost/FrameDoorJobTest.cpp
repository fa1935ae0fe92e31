// The user job data/FrameDoor.uiscript, run through lwhost as a user runs it: the door of a "Door over
// drawer" cabinet framed in its door dialog with sections of the sample frame libraries, then made a
// classic frame by the door preset "Classic frame" with rails only and the fill profile "Raised panel"
// saved as "Kitchen panel", then the drawer below made a modern frame.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrameDoorJobTest : public HostFixture {};

TEST_F(FrameDoorJobTest, TheDoorBecomesAClassicRailsOnlyFrameAndTheDrawerAModernOne)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "frames").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "FrameDoor.uiscript").string();
    options.uiLog = (userDir() / "frames.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog RahmenMopsenDialogLW"), std::string::npos) << log;
    EXPECT_NE(log.find("tab 10739 4 entries, selected 2 \"Frame\""), std::string::npos);
    EXPECT_NE(log.find("button 10146 \"Classic Frame\" [x]"), std::string::npos) << "the classic radios show";
    EXPECT_EQ(log.find("could not be found"), std::string::npos) << "the preset folders are installed";

    // The door: framed with rails only (flag value 1), type H, the chosen sections, the classic frame's
    // widths 60, thickness 22 and the raised panel's profile; the drawer: both members, width 40.
    const std::string code = road::FrontCodeOfDump(out.str());
    ASSERT_FALSE(code.empty()) << out.str();
    EXPECT_NE(code.find("RT 1 H \"Eckig 60x20\" \"Fuellung\" \"\" 1 \"\" \"\" \"Eckig 60x20\" \"\" \"Standard\""),
              std::string::npos)
        << code;
    EXPECT_NE(code.find("<15>  <33>  <61>  <59>  <60>  <69>  <69> 60 22 0 60 0 FT  <13> 6 10 16 FP 2 6 4 30"),
              std::string::npos)
        << code;
    EXPECT_NE(code.find("RT 3 H \"\""), std::string::npos) << code;
    EXPECT_NE(code.find("<44>  <45>  <61>  <59>  <60>  <71>  <71> 40 0 0 40 0"), std::string::npos) << code;

    const std::string panel = ReadFileBytes(userDir() / "frames" / "lw" / "LW Resources" / "Favorites" /
                                            "FillProfile" / "Kitchen panel.txt");
    EXPECT_NE(panel.find("StaerkeFuellung::16"), std::string::npos) << panel;
    EXPECT_NE(panel.find("FillProfilWidth:30"), std::string::npos) << panel;
    EXPECT_EQ(panel.find("FillMaterialName"), std::string::npos) << "a fixed group is written without its name";
}

}  // namespace
