// The user job data/BackRecount.uiscript, run through lwhost as a user runs it: the back's edge connectors
// with a middle piece from a length of 800 on, counted again when the palette changes the unit's height.

#include "HostFixture.h"

#include <map>
#include <regex>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class BackRecountJobTest : public HostFixture {};

// The quantity of each back edge's cam connector (kind 0), by side letter.
std::map<char, int> ConnectorCounts(const std::string& dump)
{
    std::map<char, int> counts;
    const std::regex record("record=BESL/225 payload=([0-9A-F]{44}4241434BFFFFFFFB([0-9A-F]{2})[0-9A-F]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string payload = (*it)[1];
        if (std::stoi(payload.substr(88 * 2, 4), nullptr, 16) == 0)
            counts[char(std::stoi((*it)[2], nullptr, 16))] = std::stoi(payload.substr(86 * 2, 4), nullptr, 16);
    }
    return counts;
}

TEST_F(BackRecountJobTest, TheEdgesAlongTheHeightTakeTheMiddleConnectorWhenTheUnitGrowsTo900)
{
    // The job without its last line (the palette's height) first.
    const std::string script = ReadFileBytes(SampleFile("BackRecount.uiscript"));
    const std::string last = "palette set 3 900\n";
    ASSERT_EQ(script.size() - last.size(), script.rfind(last));
    const fs::path before = userDir() / "before.uiscript";
    WriteFileBytes(before, script.substr(0, script.size() - last.size()));
    SampleScriptRun at720, at900;
    ASSERT_TRUE(RunSampleScript(userDir() / "recount720", before.string(), at720));
    ASSERT_TRUE(RunSampleScript(userDir() / "recount900", "BackRecount.uiscript", at900));
    EXPECT_EQ((std::map<char, int>{{'b', 2}, {'n', 2}, {'o', 2}, {'t', 2}}), ConnectorCounts(at720.dump));
    EXPECT_EQ((std::map<char, int>{{'b', 2}, {'n', 3}, {'o', 3}, {'t', 2}}), ConnectorCounts(at900.dump));
    EXPECT_NE(std::string::npos, at900.transcript.find("3 parameter \"Height\" = \"900\"")) << at900.transcript;
}

}  // namespace
