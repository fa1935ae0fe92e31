// The user job data/PartLayout.uiscript, run through lwhost as a user runs it: the sample kitchen's
// selected cabinets derived as NC workpieces after the dimensioning dialog.

#include "HostFixture.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class PartLayoutJobTest : public HostFixture {};

size_t Count(const std::string& text, const std::regex& pattern)
{
    return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The dump lines of one layer, from its line to the next layer's.
std::string LayerSection(const std::string& dump, const std::string& layer)
{
    const size_t at = dump.find(" layer \"" + layer + "\"");
    if (at == std::string::npos)
        return std::string();
    const size_t end = dump.find(" layer \"", at + 1);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(PartLayoutJobTest, EveryUnitGetsItsLayersWithOneWorkpieceGroupPerBoard)
{
    const fs::path user = userDir() / "layout";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"PartLayout"};
    run.uiScript = SampleFile("PartLayout.uiscript").string();
    run.uiLog = (userDir() / "layout.log").string();
    run.dumpDrawing = (userDir() / "layout.txt").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJob(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("Derive Parts..."), std::string::npos) << log;
    EXPECT_NE(log.find("Deriving parts..."), std::string::npos) << "the progress window" << log;
    const std::string dump = ReadFileBytes(run.dumpDrawing);
    // Three units ("Base 1" to "Base 3", the sample id formula being the unit name): with one layer per unit
    // each its layer "-Parts" at the scale 15 of the dialog, drawing mode 6; the layers of the other classes
    // are gone.
    for (const char* unit : {"Base 1", "Base 2", "Base 3"}) {
        const std::string name = unit;
        EXPECT_EQ(1u, Count(dump, std::regex("layer \"" + name + "-Parts\" var148=15 var149=0 var150=6 var153=-1"))) << name;
        for (const char* other : {"-Unit", "-ToeKickScribes", "-Other"})
            EXPECT_EQ(0u, Count(dump, std::regex("layer \"" + name + other + "\""))) << name << other;
    }
    // Five boards each (two sides, bottom, top, back panel), and the first cabinet's door, drawer front and
    // drawer box (sides, front, back, bottom): a group holding the workpiece along its outline, which carries
    // the board's cutting-list record, the unit's name and the sample shop's part origins.
    EXPECT_EQ(22u, Count(dump, std::regex("\\n    #[0-9]+ group class=[0-9]+ var683=0\\n      #[0-9]+ plugin class=[0-9]+ [^\\n]*path=#")));
    EXPECT_EQ(22u * 2 + 2, Count(dump, std::regex("record=CTLI/232")));
    EXPECT_NE(dump.find("=\"Shop\""), std::string::npos);
    // Every board of a unit on its layer: the first cabinet's carcass, door, drawer front and drawer box.
    const std::map<std::string, size_t> perLayer = {{"Base 1-Parts", 12}, {"Base 2-Parts", 5}, {"Base 3-Parts", 5}};
    for (const auto& [layer, groups] : perLayer)
        EXPECT_EQ(groups, Count(LayerSection(dump, layer), std::regex("\\n    #[0-9]+ group "))) << layer;
    EXPECT_EQ(22u, Count(dump, std::regex("polygon class=[0-9]+ byclass=63 closed vertices=\\(")));

    // The outlines have the boards' own sizes: the backs of the 600 and 800 cabinets, and the drawer front
    // and box standing upright, are measured across their faces, not along an edge (in the order of the
    // rows: the highest boards of a class first).
    std::vector<std::string> sizes;
    const std::regex board("26=\"(LW-Rueckwand|LW-Schublade-Front|LW-Schublade-Zarge|LW-Schublade-Rueckwand)\"[^\\n]*\\n"
                           "[^\\n]*closed vertices=([^\\n]*)");
    for (auto m = std::sregex_iterator(dump.begin(), dump.end(), board); m != std::sregex_iterator(); ++m) {
        double width = 0, height = 0;
        const std::string vertices = (*m)[2];
        const std::regex point("\\(([-0-9.]+),([-0-9.]+)\\)");
        for (auto p = std::sregex_iterator(vertices.begin(), vertices.end(), point); p != std::sregex_iterator(); ++p) {
            width = std::max(width, std::stod((*p)[1]));
            height = std::max(height, std::stod((*p)[2]));
        }
        std::ostringstream size;
        size << (*m)[1] << " " << width << "x" << height;
        sizes.push_back(size.str());
    }
    EXPECT_EQ((std::vector<std::string>{"LW-Rueckwand 600x720", "LW-Schublade-Zarge 522x171.5",
                                        "LW-Schublade-Zarge 522x171.5", "LW-Schublade-Rueckwand 562x171.5",
                                        "LW-Schublade-Front 558x167.5", "LW-Rueckwand 800x720",
                                        "LW-Rueckwand 600x720"}),
              sizes);
}

}  // namespace
