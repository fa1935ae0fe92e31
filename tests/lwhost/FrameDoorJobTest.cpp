// The user job data/FrameDoor.uiscript, run through lwhost as a user runs it: the door of a "Door over
// drawer" cabinet framed in its door dialog with sections of the sample frame libraries, then made a
// classic frame by the door preset "Classic frame" with rails only and the fill profile "Raised panel"
// saved as "Kitchen panel", then the drawer below made a modern frame.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrameDoorJobTest : public HostFixture {};

std::string FrontCode(const std::string& dump)
{
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("record=FACO/200 payload=([0-9A-F]+)")))
        return {};
    std::string bytes;
    const std::string hex = m[1];
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    const size_t start = bytes.find_first_of("VH", 44);
    return start == std::string::npos ? std::string() : bytes.substr(start, bytes.find('\0', start) - start);
}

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
    ASSERT_EQ(RunHostJob(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog RahmenMopsenDialogLW"), std::string::npos) << log;
    EXPECT_NE(log.find("tab 10739 4 entries, selected 2 \"Frame\""), std::string::npos);
    EXPECT_NE(log.find("button 10146 \"Classic Frame\" [x]"), std::string::npos) << "the classic radios show";
    EXPECT_EQ(log.find("could not be found"), std::string::npos) << "the preset folders are installed";

    // The door: framed with rails only (flag value 1), type H, the chosen sections, the classic frame's
    // widths 60, thickness 22 and the raised panel's profile; the drawer: both members, width 40.
    const std::string code = FrontCode(out.str());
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
