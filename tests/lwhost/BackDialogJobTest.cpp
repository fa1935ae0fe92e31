// The user job data/BackDialog.uiscript, run through lwhost as a user runs it: a grooved back from the
// main dialog's "Back..." with a board chosen for its new thickness and the top connectors' face
// toggled, a top nailer, a finished back with a bottom overlap and an inset groove end (their boards in
// the regenerated unit), a mitre that is cancelled, and the document's back preset saved.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class BackDialogJobTest : public HostFixture {};

TEST_F(BackDialogJobTest, TheUnitGetsAGroovedBackAndTheCancelledMitreKeepsTheCarcass)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "BackDialog.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "back").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();

    const size_t transcriptAt = out.str().find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out.str();
    const std::string text = out.str().substr(transcriptAt);
    size_t at = 0;
    for (const char* step : {"dialog MainDialogNew template 11217", "dialog BackDialogNew template 11104",
                             "dialog CErrorMaterialDialog template 11153", "selected 4 \"Connectors\"",
                             "static 10514 \"No fitting assigned\"", "dialog BackDialogNew template 11104",
                             "ended: 2 (cancel)",
                             "dialog DocumentPrefDialog template 11129", "dialog BackDialogDocPref template 11104"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }

    const size_t dumpAt = out.str().find("drawing:\n");
    ASSERT_LT(dumpAt, transcriptAt);
    const std::string dump = out.str().substr(dumpAt, transcriptAt - dumpAt);
    // The BACK record: kind 3 (grooved), thickness 10, set-back 10, groove width 12.
    std::smatch back;
    ASSERT_TRUE(std::regex_search(dump, back, std::regex("record=BACK/2081 payload=([0-9A-F]+)"))) << dump;
    const std::string payload = back[1];
    EXPECT_EQ("0003", payload.substr(54 * 2, 4)) << "kind";
    EXPECT_EQ("4024000000000000", payload.substr(56 * 2, 16)) << "thickness 10";
    EXPECT_EQ("4024000000000000", payload.substr(64 * 2, 16)) << "set-back 10";
    EXPECT_EQ("4028000000000000", payload.substr(72 * 2, 16)) << "width 12";
    // The top nailer: on, 16 thick, 80 high, 10 back from the carcass back.
    EXPECT_EQ("01", payload.substr(160 * 2, 2)) << "top nailer on";
    EXPECT_EQ("4030000000000000", payload.substr(162 * 2, 16)) << "top nailer thickness 16";
    EXPECT_EQ("4054000000000000", payload.substr(170 * 2, 16)) << "top nailer height 80";
    EXPECT_EQ("4024000000000000", payload.substr(194 * 2, 16)) << "top nailer recess back 10";
    // The finished back: on, 8 thick, 20 on top, not flush at the bottom but overlapping it by 15.
    EXPECT_EQ("01", payload.substr(125 * 2, 2)) << "finished back on";
    EXPECT_EQ("4020000000000000", payload.substr(126 * 2, 16)) << "finished back thickness 8";
    EXPECT_EQ("4034000000000000", payload.substr(150 * 2, 16)) << "finished back top 20";
    EXPECT_EQ("402E000000000000", payload.substr(484 * 2, 16)) << "finished back bottom overlap 15";
    // The production page: the left edge's groove stops 30 short at the top.
    EXPECT_EQ("01", payload.substr(532 * 2, 2)) << "inset left top";
    EXPECT_EQ("403E000000000000", payload.substr(534 * 2, 16)) << "inset distance 30";
    // The regenerated unit holds the boards of the back: the back panel 10 thick, the finished back 8 and
    // the top nailer 16 (part kinds 8, 28 and 27 with their thicknesses, as the parts' records store them).
    std::string boards;
    const std::regex partRecord("record=CTLI/[0-9]+ payload=([0-9A-F]+)");
    for (std::sregex_iterator it(dump.begin(), dump.end(), partRecord), end; it != end; ++it) {
        const std::string part = (*it)[1];
        if (part.size() >= 768 * 2)
            boards += part.substr(742 * 2, 4) + ":" + part.substr(760 * 2, 16) + " ";
    }
    for (const char* board : {"0008:4024000000000000", "001C:4020000000000000", "001B:4030000000000000"})
        EXPECT_NE(std::string::npos, boards.find(board)) << board << "\n" << boards;
    // The connector letters left, right, top, bottom: the top edge's picture was clicked.
    EXPECT_EQ("69696169", payload.substr(582 * 2, 8)) << "connector letters";
    // The back's material entry holds the board of its thickness 10 that MDF lacks, of the group chosen
    // (SP-W16 picked: SP-W10).
    std::string boardHex;
    for (char c : std::string("SP-W10"))
        boardHex += "0123456789ABCDEF"[(c >> 4) & 15], boardHex += "0123456789ABCDEF"[c & 15];
    EXPECT_TRUE(std::regex_search(dump, std::regex("record=MTPL/[0-9]+ payload=[0-9A-F]*" + boardHex))) << dump;
    // The carcass corners are not mitred ('G'): the cancelled mitre put them back.
    std::smatch interior;
    ASSERT_TRUE(std::regex_search(dump, interior, std::regex("record=INTR/218 payload=([0-9A-F]+)"))) << dump;
    const std::string corners = std::string(interior[1]).substr(386 * 2, 8);
    EXPECT_EQ(std::string::npos, corners.find("47")) << corners;

    // The document's back preset, saved from the document presets, holds the face-fixed kind.
    bool found = false;
    for (const auto& entry : fs::recursive_directory_iterator(userDir() / "back"))
        if (entry.path().filename() == "Back.txt")
            found = found || ReadFileBytes(entry.path()).find("Art:1") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace
