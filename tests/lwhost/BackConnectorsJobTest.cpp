// The user job data/BackConnectors.uiscript, run through lwhost as a user runs it: the back dialog's
// connector page opens "Connectors..." for the back's left edge, where a connector with its bolt, socket,
// cap and a wooden pin are chosen; the pin keeps the count and positions the connector page hands it.

#include "HostFixture.h"

#include <map>
#include <regex>

#include "SampleJobs.h"

namespace {

class BackConnectorsJobTest : public HostFixture {};

TEST_F(BackConnectorsJobTest, TheLeftEdgeGetsConnectorBoltSocketCapAndPin)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "connectors", "BackConnectors.uiscript", run));
    const std::string& text = run.transcript;
    EXPECT_EQ(text.find("FAILURE"), std::string::npos) << text;
    size_t at = 0;
    // The four lists follow each other: the connector's bolt, the bolt's socket, the connector's cap. The
    // connector dialog ends before the click of the back dialog that opened it is logged.
    for (const char* step : {"dialog BackDialogNew template 11104", "dialog VerbinderDialog \"Connectors...\"",
                             "select 4 2", "select 13 0", "select 31 0", "select 32 0", "set 15 \"3\"",
                             "tab 100 1", "select 202 0",
                             "row 2 \"\" \"NB-COC\"", "row 0 \"\" \"NB-DO8R\"", "row 0 \"\" \"NB-SO8\"",
                             "row 0 \"\" \"NB-CAP15\"", "ended: 1 (OK)", "click 6868"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }

    // Unit-1's BACK records of the left edge (side 'n', id -5), by kind.
    const std::string& dump = run.dump;
    const std::regex left("record=BESL/225 payload=([0-9A-F]{44}4241434BFFFFFFFB6E[0-9A-F]+)");
    std::map<int, std::string> byKind;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), left); it != std::sregex_iterator(); ++it) {
        const std::string payload = (*it)[1];
        byKind[std::stoi(payload.substr(88 * 2, 4), nullptr, 16)] = payload;
    }
    ASSERT_EQ(5u, byKind.size()) << dump;
    const struct {
        int kind;
        const char* article;
    } expected[] = {{0, "CO-C"}, {6, "DO-S8R"}, {8, "SO-8"}, {7, "CAP-15"}, {16, "WP-"}};
    for (const auto& e : expected) {
        const std::string& payload = byKind[e.kind];
        EXPECT_EQ(0u, payload.substr(54 * 2).find(HexBytes(e.article))) << e.kind;
        if (e.kind != 16) {
            EXPECT_EQ("0003", payload.substr(86 * 2, 4)) << "three on the left edge, kind " << e.kind;
        }
    }
    EXPECT_EQ(0u, byKind[0].substr(346 * 2).find(HexBytes("50 0 -50") + "00")) << "the connector's positions";
    // The pin: the four of the back's screw pattern as the connector page opened, not the pane's defaults.
    EXPECT_NE(text.find("edit 215 \"50 0 0 -50\""), std::string::npos) << text;
    EXPECT_EQ("0004", byKind[16].substr(86 * 2, 4)) << "the pattern's four pins";
    EXPECT_EQ(0u, byKind[16].substr(346 * 2).find(HexBytes("50 0 0 -50") + "00")) << "the pattern's positions";
    EXPECT_EQ("4024000000000000", byKind[6].substr(100 * 2, 16)) << "the socket's depth 10 with the bolt";
    EXPECT_EQ("4024000000000000", byKind[6].substr(108 * 2, 16)) << "and its diameter 10";
}

}  // namespace
