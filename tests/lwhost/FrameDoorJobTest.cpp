// The user job data/FrameDoor.uiscript, run through lwhost as a user runs it: the door of a "Door over
// drawer" cabinet framed in its door dialog with sections of the sample frame libraries, then made a
// classic frame by the door preset "Classic frame" with rails only and the fill profile "Raised panel"
// saved as "Kitchen panel", then the drawer below made a modern frame.

#include "HostFixture.h"

#include <regex>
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

    // The sections brought in by the door do not give the drawing their library's copy of the frame type's
    // format: a frame drawn afterwards shows its width and height in its palette and is sized there.
    const std::string dump = out.str();
    const size_t format = dump.find("format \"LW Frame\" parametric");
    ASSERT_NE(format, std::string::npos) << dump;
    const std::string fields = dump.substr(format, dump.find('\n', format) - format);
    for (const char* field : {"field1=\"p1\"", "field2=\"p2\"", "field4=\"p4\"", "field5=\"edtRail\"",
                              "field7=\"p5\"", "field13=\"popStileClass\"", "field19=\"popFrameSection\""})
        EXPECT_NE(fields.find(field), std::string::npos) << field << "\n" << fields;
    EXPECT_EQ(fields.find("\"Field1\""), std::string::npos) << fields;
    const size_t frame = dump.find("plugin \"Frame-D\"");
    ASSERT_NE(frame, std::string::npos);
    std::smatch size;
    const std::string after = dump.substr(frame);
    ASSERT_TRUE(std::regex_search(after, size, std::regex("record of=#[0-9]+ 1=\"([0-9.]+)\" 2=\"([0-9.]+)\"")));
    EXPECT_EQ("1000", size[1].str());
    EXPECT_EQ("700", size[2].str());

    const std::string panel = ReadFileBytes(userDir() / "frames" / "lw" / "LW Resources" / "Favorites" /
                                            "FillProfile" / "Kitchen panel.txt");
    EXPECT_NE(panel.find("StaerkeFuellung::16"), std::string::npos) << panel;
    EXPECT_NE(panel.find("FillProfilWidth:30"), std::string::npos) << panel;
    EXPECT_EQ(panel.find("FillMaterialName"), std::string::npos) << "a fixed group is written without its name";
}

}  // namespace
