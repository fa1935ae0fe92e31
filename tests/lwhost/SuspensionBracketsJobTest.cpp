// The user job data/SuspensionBrackets.uiscript, run through lwhost as a user runs it: the suspension
// brackets of a cabinet chosen from the back dialog's connector page.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(const std::string& text)
{
    std::string hex;
    for (const char c : text)
        hex += "0123456789ABCDEF"[(c >> 4) & 15], hex += "0123456789ABCDEF"[c & 15];
    return hex;
}

class SuspensionBracketsJobTest : public HostFixture {};

TEST_F(SuspensionBracketsJobTest, TheUnitHangsOnBothBracketsWithCapsAndRail)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "SuspensionBrackets.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "brackets").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJob(options, out, err), 0) << err.str() << out.str();

    const size_t transcriptAt = out.str().find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out.str();
    const std::string text = out.str().substr(transcriptAt);
    size_t at = 0;
    // The lists follow each other: the left bracket brings its right bracket, caps and rail.
    for (const char* step : {"dialog BackDialogNew template 11104", "static 4248 \"No suspension brackets assigned\"",
                             "dialog SuspensionBracketsDialog \"Suspension Brackets\"", "select 13 0",
                             "row 0 \"\" \"HS-SBR\"", "row 0 \"\" \"HS-SCL\"", "row 0 \"\" \"HS-SCR\"",
                             "row 0 \"\" \"HS-SR1\"", "ended: 1 (OK)", "static 4248 \"Aufh"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }

    const size_t dumpAt = out.str().find("drawing:\n");
    ASSERT_LT(dumpAt, transcriptAt);
    const std::string dump = out.str().substr(dumpAt, transcriptAt - dumpAt);
    std::smatch record;
    ASSERT_TRUE(std::regex_search(dump, record,
                                  std::regex("record=BESL/225 payload=([0-9A-F]{44}" + Hex("SHAH") +
                                             "FFFFFFFB20[0-9A-F]+)")))
        << dump;
    const std::string payload = record[1];
    const auto field = [&](int offset, const std::string& text) { return payload.substr(2 * offset, 2 * text.size()); };
    EXPECT_EQ(Hex("SB-L"), field(54, "SB-L"));
    EXPECT_EQ("0002", payload.substr(2 * 86, 4)) << "quantity";
    EXPECT_EQ("0027", payload.substr(2 * 88, 4)) << "kind 39";
    EXPECT_EQ(Hex("SB-R"), field(546, "SB-R"));
    EXPECT_EQ(Hex("SR-1"), field(965, "SR-1"));
    EXPECT_EQ(Hex("SC-R"), field(997, "SC-R"));
    EXPECT_EQ(Hex("SC-L"), field(1029, "SC-L"));
    for (const auto& [offset, number] : std::initializer_list<std::pair<int, std::string>>{
             {1061, "HS-SBL"}, {1157, "HS-SBR"}, {1189, "HS-SR1"}, {1221, "HS-SCR"}, {1253, "HS-SCL"}})
        EXPECT_EQ(Hex(number), field(offset, number)) << number;
}

}  // namespace
