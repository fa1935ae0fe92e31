// The user job data/SuspensionBrackets.uiscript, run through lwhost as a user runs it: the suspension
// brackets of a cabinet chosen from the back dialog's connector page.

#include "HostFixture.h"

#include <regex>

#include "SampleJobs.h"

namespace {

class SuspensionBracketsJobTest : public HostFixture {};

TEST_F(SuspensionBracketsJobTest, TheUnitHangsOnBothBracketsWithCapsAndRail)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "brackets", "SuspensionBrackets.uiscript", run));
    const std::string& text = run.transcript;
    size_t at = 0;
    // The lists follow each other: the left bracket brings its right bracket, caps and rail.
    for (const char* step : {"dialog BackDialogNew template 11104", "static 4248 \"No suspension brackets assigned\"",
                             "dialog SuspensionBracketsDialog \"Suspension Brackets\"", "select 13 0",
                             "row 0 \"\" \"HS-SBR\"", "row 0 \"\" \"HS-SCL\"", "row 0 \"\" \"HS-SCR\"",
                             "row 0 \"\" \"HS-SR1\"", "ended: 1 (OK)", "static 4248 \"Aufh"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }

    const std::string& dump = run.dump;
    std::smatch record;
    ASSERT_TRUE(std::regex_search(dump, record,
                                  std::regex("record=BESL/225 payload=([0-9A-F]{44}" + HexBytes("SHAH") +
                                             "FFFFFFFB20[0-9A-F]+)")))
        << dump;
    const std::string payload = record[1];
    const auto field = [&](int offset, const std::string& text) { return payload.substr(2 * offset, 2 * text.size()); };
    EXPECT_EQ(HexBytes("SB-L"), field(54, "SB-L"));
    EXPECT_EQ("0002", payload.substr(2 * 86, 4)) << "quantity";
    EXPECT_EQ("0027", payload.substr(2 * 88, 4)) << "kind 39";
    EXPECT_EQ(HexBytes("SB-R"), field(546, "SB-R"));
    EXPECT_EQ(HexBytes("SR-1"), field(965, "SR-1"));
    EXPECT_EQ(HexBytes("SC-R"), field(997, "SC-R"));
    EXPECT_EQ(HexBytes("SC-L"), field(1029, "SC-L"));
    for (const auto& [offset, number] : std::initializer_list<std::pair<int, std::string>>{
             {1061, "HS-SBL"}, {1157, "HS-SBR"}, {1189, "HS-SR1"}, {1221, "HS-SCR"}, {1253, "HS-SCL"}})
        EXPECT_EQ(HexBytes(number), field(offset, number)) << number;
}

}  // namespace
