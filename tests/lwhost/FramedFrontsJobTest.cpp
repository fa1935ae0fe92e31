// The framed and chamfered fronts of the user job data/Drawings/Fronts.uiscript, run through lwhost as a
// user runs it: the framed door is one frame object with its parameters and records whose members are
// the door's parts, the chamfered drawer fronts are single boards, and the saved drawing reopens with
// the same frame.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FramedFrontsJobTest : public HostFixture {
protected:
    HostOptions Job(const std::string& name)
    {
        HostOptions options = SampleJob(userDir() / name);
        options.actions = {ModuleAction::kLoad};
        options.uiLog = (userDir() / (name + ".log")).string();
        options.dumpDrawing = "-";
        return options;
    }
    static std::string Run(const HostOptions& options)
    {
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        return out.str();
    }
};

// The frame object's parameter record and its texture and material records in a cabinet's section,
// without the handle numbers that a reopened drawing gives anew.
std::string FrameOf(const std::string& unit)
{
    std::string lines;
    std::istringstream in(unit);
    for (std::string line; std::getline(in, line);)
        if (line.find("tag=LWFT") != std::string::npos || line.find("tag=LWFM") != std::string::npos ||
            std::regex_search(line, std::regex("record of=#[0-9]+ 1=\"[0-9.]+\" 2=")))
            lines += std::regex_replace(line, std::regex("#[0-9]+"), "#") + "\n";
    return lines;
}

TEST_F(FramedFrontsJobTest, TheFramedDoorIsOneFrameWithItsRecordsAndReopensTheSame)
{
    HostOptions options = Job("fronts");
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "Drawings" / "Fronts.uiscript").string();
    options.saveDrawing = (userDir() / "Fronts.lwd").string();
    const std::string dump = Run(options);
    const std::string n = UnitSection(dump, "Unit-N");
    ASSERT_FALSE(n.empty()) << dump;
    const std::string frame = FrameOf(n);
    // The door's 596 x 716 as the frame's size, its profiles and the twenty parameters.
    EXPECT_EQ(1u, CountIn(frame, "1=\"596\" 2=\"716\" 3=\"\" 4=\"Eckig 60x20\" 5=\"Eckig 60x20\"")) << frame;
    EXPECT_EQ(1u, CountIn(frame, "7=\"Fuellung\"")) << frame;
    EXPECT_EQ(1u, CountIn(frame, "12=\"2 1 2 1 \"")) << "stiles and rails by the frame type";
    EXPECT_EQ(1u, CountIn(frame, "13=\"LW-Tuer-Rahmen-aufrecht\"")) << frame;
    EXPECT_EQ(1u, CountIn(frame, "20=")) << frame;
    EXPECT_EQ(4u, CountIn(frame, "tag=LWFM size=1395 payload=000000010000000146")) << "one material per outer member";
    EXPECT_GE(CountIn(frame, "tag=LWFT"), 4u) << "the members' textures";
    EXPECT_FALSE(UnitSection(dump, "Unit-M").empty()) << "the chamfered drawers";

    // Reopened and regenerated, the frame keeps its parameters and records.
    HostOptions reopened = Job("reopened");
    reopened.openDrawing = options.saveDrawing;
    reopened.uiScript = (userDir() / "reset.uiscript").string();
    {
        std::ofstream script(reopened.uiScript);
        script << "palette select Unit-N\npalette set 2 600\n";
    }
    EXPECT_EQ(frame, FrameOf(UnitSection(Run(reopened), "Unit-N")));
}

// The part layout of the framed door's cabinet: the frame's stiles, rails and panel are workpieces of
// their own, each with its thickness; the beads are no boards. The door's hinge records stay in the
// door's group beside the frame, and their cups land on the stile that stands under them; the handle drawn
// beside the frame is drilled on the member under it.
TEST_F(FramedFrontsJobTest, TheFramesMembersAreWorkpiecesOfThePartLayout)
{
    HostOptions options = Job("fronts");
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "Drawings" / "Fronts.uiscript").string();
    options.saveDrawing = (userDir() / "Fronts.lwd").string();
    const std::string n = UnitSection(Run(options), "Unit-N");
    EXPECT_EQ(2u, CountIn(n, "code=DOBN")) << "the two hinges' cup records";

    HostOptions select = Job("select");
    select.openDrawing = options.saveDrawing;
    select.uiScript = (userDir() / "select.uiscript").string();
    select.saveDrawing = (userDir() / "FrontsN.lwd").string();
    {
        std::ofstream script(select.uiScript);
        script << "palette select Unit-N\n";
    }
    Run(select);

    HostOptions layout = SampleJob(userDir() / "fronts");
    layout.openDrawing = select.saveDrawing;
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.uiLog = (userDir() / "layout.log").string();
    layout.dumpDrawing = (userDir() / "layout.txt").string();
    Run(layout);
    const std::string dump = ReadFileBytes(layout.dumpDrawing);
    const size_t at = dump.find(" layer \"Unit-Parts\"");
    ASSERT_NE(at, std::string::npos) << dump;
    const std::string parts = dump.substr(at);
    // Each workpiece group: its label, the thickness of its workpiece's record, its hinge cups and its handle
    // patterns.
    std::smatch cupFormat, patternFormat;
    ASSERT_TRUE(std::regex_search(dump, cupFormat, std::regex("#([0-9]+) format \"LW NC Concealed Hinge\"")));
    ASSERT_TRUE(std::regex_search(dump, patternFormat, std::regex("#([0-9]+) format \"LW NC Drilling Pattern\"")));
    const std::string cupRecord = "record of=#" + cupFormat[1].str() + " ";
    const std::string patternRecord = "record of=#" + patternFormat[1].str() + " ";
    std::map<std::string, std::vector<std::string>> thicknesses;
    std::map<std::string, std::vector<size_t>> cups, patterns;
    // The outline each workpiece is laid out with, across by along ("596x376").
    std::map<std::string, std::vector<std::string>> outlines;
    const std::regex group("\\n    #[0-9]+ group ");
    std::vector<size_t> starts;
    for (auto it = std::sregex_iterator(parts.begin(), parts.end(), group); it != std::sregex_iterator(); ++it)
        starts.push_back(size_t(it->position()));
    starts.push_back(parts.size());
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const std::string one = parts.substr(starts[i], starts[i + 1] - starts[i]);
        std::smatch label, thickness;
        if (std::regex_search(one, label, std::regex("text=\"(Door [A-Za-z .]+)-")) &&
            std::regex_search(one, thickness, std::regex(" 4=\"([0-9.]+)\"")))
        {
            thicknesses[label[1]].push_back(thickness[1]);
            cups[label[1]].push_back(CountIn(one, cupRecord));
            std::smatch polyline;
            if (std::regex_search(one, polyline, std::regex("polyline closed vertices=([^\\n]*)"))) {
                double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
                const std::string points = polyline[1];
                const std::regex point("\\(([-0-9.]+),([-0-9.]+)\\)");
                for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p) {
                    const double x = std::stod((*p)[1]), y = std::stod((*p)[2]);
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
                outlines[label[1]].push_back(std::to_string(int(std::lround(maxX - minX))) + "x" +
                                             std::to_string(int(std::lround(maxY - minY))));
            }
            patterns[label[1]].push_back(CountIn(one, patternRecord));
        }
    }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Door Frame vert.", {"20", "20"}}, {"Door Frame hor.", {"20", "20"}}, {"Door Panel", {"16"}}};
    EXPECT_EQ(expected, thicknesses) << parts;
    // Each member's outline across by along: the stiles 716 long, the rails 476 between them, the panel
    // 596 across by 476, as the frame measures each member in its own axes.
    for (auto& [label, sizes] : outlines)
        std::sort(sizes.begin(), sizes.end());
    const std::map<std::string, std::vector<std::string>> expectedOutlines = {
        {"Door Frame vert.", {"60x716", "60x716"}}, {"Door Frame hor.", {"60x476", "60x476"}}, {"Door Panel", {"596x476"}}};
    EXPECT_EQ(expectedOutlines, outlines);
    // The door hinged left: both cups on the left stile, the stile under them, none on the other parts.
    const std::map<std::string, std::vector<size_t>> expectedCups = {
        {"Door Frame vert.", {2, 0}}, {"Door Frame hor.", {0, 0}}, {"Door Panel", {0}}};
    EXPECT_EQ(expectedCups, cups);
    // Its bar handle at the bottom on the opening side lies on the bottom rail: that rail alone has its pattern.
    std::sort(patterns["Door Frame hor."].begin(), patterns["Door Frame hor."].end());
    const std::map<std::string, std::vector<size_t>> expectedPatterns = {
        {"Door Frame vert.", {0, 0}}, {"Door Frame hor.", {0, 1}}, {"Door Panel", {0}}};
    EXPECT_EQ(expectedPatterns, patterns);
    EXPECT_EQ(0u, CountIn(parts, "text=\"Front Bead") + CountIn(parts, "text=\"Back Bead")) << "beads are no workpieces";
}

}  // namespace
