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

    // The regenerated unit hangs on the brackets: each behind its side, in the side's part with the record
    // that drills the side; the caps per drilling of the cap pattern and the rail in the bracket group.
    const auto classOf = [&](const std::string& name) {
        std::smatch m;
        return std::regex_search(dump, m, std::regex(" ([0-9]+)=\"LW-" + name + "\"")) ? m[1].str() : std::string("?");
    };
    const std::string bracket = classOf("SchrankAufhaenger"), cap = classOf("Aufhaenger-Abdeckkappe"),
                      rail = classOf("Aufhaenger-Schiene");
    for (const char* side : {"Bracket left\" at=\\(19,", "Bracket right\" at=\\(581,"})
        EXPECT_TRUE(std::regex_search(dump, std::regex("symbol class=" + bracket + " [^\n]*definition=\"" + side +
                                                       "[^\n]*\n[^\n]*IGCL[^\n]*\n[^\n]*BEAR[^\n]*code=SHAH kind=39")))
            << side << "\n" << dump;
    std::smatch group;
    ASSERT_TRUE(std::regex_search(dump, group, std::regex("group class=" + bracket + "\n(([^\n]*\n){10})")))
        << dump;
    const std::string members = group[1];
    size_t caps = 0;
    for (size_t at = members.find("symbol class=" + cap); at != std::string::npos;
         at = members.find("symbol class=" + cap, at + 1))
        ++caps;
    EXPECT_EQ(4u, caps) << "two caps per bracket\n" << members;
    EXPECT_TRUE(std::regex_search(members, std::regex("extrude class=" + rail + " [^\n]*bottom=-552 top=0\n[^\n]*polygon closed")))
        << "600 less the sides and 10\n" << members;
    // The rail's length goes back into the unit's record.
    EXPECT_TRUE(std::regex_search(dump, std::regex("record=BESL/225 payload=[0-9A-F]{44}" + HexBytes("SHAH") +
                                                   "[0-9A-F]{" + std::to_string(2 * (166 - 26)) + "}4081400000000000")))
        << "552 at 166";
}

}  // namespace
