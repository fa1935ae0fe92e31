// The user job data/Drawings/BackAndScribes.uiscript, run through lwhost as a user runs it: Unit-B with
// the back preset "Grooved with nailers", whose wooden pins sit at the back's left and right edges,
// Unit-C with the same back behind the front design "Two columns", whose middle side divides the back but
// stops in front of a grooved one, and Unit-D with the face-fixed back there, divided.

#include "HostFixture.h"

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace {

class BackAndScribesJobTest : public HostFixture {};

// The index of a class in the dump's class list; -1 when it is not there.
int ClassIndex(const std::string& dump, const std::string& name)
{
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("(\\d+)=\"" + name + "\"")))
        return -1;
    return std::stoi(m[1]);
}

// The part groups directly in a unit: their class and whether a machining record lies in them.
struct PartGroup {
    int cls;
    bool machined;
};
std::vector<PartGroup> PartGroups(const std::string& unit)
{
    std::vector<PartGroup> groups;
    const std::regex head("^      #\\d+ group class=(\\d+)");
    size_t at = 0;
    while (at < unit.size()) {
        size_t end = unit.find('\n', at);
        if (end == std::string::npos)
            end = unit.size();
        const std::string line = unit.substr(at, end - at);
        std::smatch m;
        if (std::regex_search(line, m, head))
            groups.push_back({std::stoi(m[1]), false});
        else if (!groups.empty() && line.rfind("       ", 0) == 0 && line.find("tag=BEAR") != std::string::npos)
            groups.back().machined = true;
        else if (line.rfind("       ", 0) != 0)
            groups.emplace_back(PartGroup{-1, false});  // anything else directly in the unit ends a group
        at = end + 1;
    }
    return groups;
}

TEST_F(BackAndScribesJobTest, PinsAtTheBackEdgesAndABackInPiecesBehindTwoColumns)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "backs", "Drawings/BackAndScribes.uiscript", run));
    const std::string& dump = run.dump;
    const size_t second = dump.find("plugin \"Unit-C\"");
    ASSERT_NE(second, std::string::npos) << dump;
    const size_t first = dump.find("plugin \"Unit-B\"");
    ASSERT_LT(first, second) << dump;
    const size_t third = dump.find("plugin \"Unit-D\"");
    ASSERT_NE(third, std::string::npos) << dump;
    ASSERT_LT(second, third) << dump;
    const std::string unitB = dump.substr(first, second - first);
    const std::string unitC = dump.substr(second, third - second);
    const std::string unitD = dump.substr(third);

    // Unit-B's BACK records of the back panel (id -5) by side and kind: wooden pins at 'n' and 'o'.
    const std::regex back("record=BESL/225 payload=([0-9A-F]{44}4241434BFFFFFFFB([0-9A-F]{2})[0-9A-F]+)");
    std::map<std::pair<char, int>, std::string> records;
    for (auto it = std::sregex_iterator(unitB.begin(), unitB.end(), back); it != std::sregex_iterator(); ++it) {
        const std::string payload = (*it)[1];
        const char side = char(std::stoi((*it)[2], nullptr, 16));
        records[{side, std::stoi(payload.substr(88 * 2, 4), nullptr, 16)}] = payload;
    }
    for (const char side : {'n', 'o'}) {
        const auto pin = records.find({side, 16});
        ASSERT_NE(records.end(), pin) << side << "\n" << unitB;
        EXPECT_EQ(0u, pin->second.substr(54 * 2).find(HexBytes("WP-8x35"))) << side;
        EXPECT_EQ("0003", pin->second.substr(86 * 2, 4)) << "three pins at " << side;
    }

    // Unit-C: one grooved back across both columns carrying its pins, the nailers with their connectors;
    // Unit-D: two face-fixed panels with nothing on them.
    const int panel = ClassIndex(dump, "LW-Rueckwand");
    const int topNailer = ClassIndex(dump, "LW-RWAufhaenger-oben");
    const int bottomNailer = ClassIndex(dump, "LW-RWAufhaenger-unten");
    ASSERT_GE(panel, 0);
    int panels = 0, machinedNailers = 0;
    for (const PartGroup& g : PartGroups(unitC)) {
        if (g.cls == panel) {
            ++panels;
            EXPECT_TRUE(g.machined) << "Unit-C's one panel carries its pins";
        }
        if ((g.cls == topNailer || g.cls == bottomNailer) && g.machined)
            ++machinedNailers;
    }
    EXPECT_EQ(1, panels) << unitC;
    EXPECT_EQ(2, machinedNailers) << unitC;
    panels = 0;
    for (const PartGroup& g : PartGroups(unitD))
        if (g.cls == panel) {
            ++panels;
            EXPECT_FALSE(g.machined) << "nothing on a back panel piece";
        }
    EXPECT_EQ(2, panels) << unitD;
    for (const PartGroup& g : PartGroups(unitB))
        if (g.cls == panel) {
            EXPECT_TRUE(g.machined) << "Unit-B's one panel carries its pins";
        }
}

}  // namespace
