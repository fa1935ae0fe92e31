// The user job data/PartLayout.uiscript, run through lwhost as a user runs it: the sample kitchen's
// five selected cabinets derived as NC workpieces after the dimensioning dialog.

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
    ASSERT_EQ(RunHostJobApart(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("Derive Parts..."), std::string::npos) << log;
    EXPECT_NE(log.find("Deriving parts..."), std::string::npos) << "the progress window" << log;
    const std::string dump = ReadFileBytes(run.dumpDrawing);
    // Six units (the sample id formula being the unit name): with one layer per unit each its layer "-Parts"
    // at the scale 15 of the dialog, drawing mode 6; the layers of the other classes are gone.
    const char* const units[] = {"Base 1", "Drawers", "Sink", "Wall 1", "Tall 1", "Wardrobe"};
    for (const char* unit : units) {
        const std::string name = unit;
        EXPECT_EQ(1u, Count(dump, std::regex("layer \"" + name + "-Parts\" var148=15 var149=0 var150=6 var153=-1"))) << name;
        for (const char* other : {"-Unit", "-ToeKickScribes", "-Other"})
            EXPECT_EQ(0u, Count(dump, std::regex("layer \"" + name + other + "\""))) << name << other;
    }
    // One group per board, holding the workpiece along its outline, which carries the board's cutting-list
    // record, the unit's name and the sample shop's part origins; the records more are the handle symbol's
    // part record and those of the eight bodies of the catalogue runners (SL-500: two a drawer), which are
    // fittings, no workpieces; the last two are the worktop's board record and its workpiece's copy. The
    // wall cabinet's framed door is four members and a panel, each a workpiece; its two beads hold a record
    // per side (eight) and are no boards; the frame keeps a copy of all thirteen in its kept geometry. The
    // bottom and top boards of "Base 1" and "Tall 1" hold the cams of their connectors on their other face,
    // and so do Tall 1's two fixed boards, and the bottom of every cabinet on levellers the plates' screw
    // holes: each has a second workpiece for that face (nine more, each with a copy of its board's record).
    EXPECT_EQ(100u + 9, Count(dump, std::regex("\\n    #[0-9]+ group class=[0-9]+ var683=0\\n      #[0-9]+ plugin class=[0-9]+ [^\\n]*path=#")));
    EXPECT_EQ(100u * 2 + 9 + 1 + 8 + 2 + 8 + 13, Count(dump, std::regex("record=CTLI/232")));
    // The worktop over the base cabinets: its lower side on "Worktop-Parts".
    EXPECT_EQ(1u, Count(dump, std::regex("layer \"Worktop-Parts\"")));
    EXPECT_EQ(1u, Count(dump, std::regex("text=\"LW-Worktop-Lower side\"")));
    EXPECT_NE(dump.find("=\"Shop\""), std::string::npos);
    // Every board of a unit on its layer: the carcass (a bottom on levellers with its underside's, the tall
    // cabinet's two fixed shelves with theirs and the
    // adjustable one behind its upper door, and its right scribe), the plinth's
    // six pieces (the wall cabinet has none), doors, drawer fronts and drawer boxes.
    const std::map<std::string, size_t> perLayer = {
        {"Base 1-Parts", 5 + 6 + 1 + 2}, {"Drawers-Parts", 5 + 1 + 6 + 3 + 3 * 5}, {"Sink-Parts", 5 + 1 + 6 + 2},
        {"Wall 1-Parts", 5 + 4 + 1}, {"Tall 1-Parts", 8 + 2 + 6 + 2 + 1 + 5 + 1 + 2}, {"Wardrobe-Parts", 5 + 1 + 6 + 2}};
    size_t total = 0;
    for (const auto& [layer, groups] : perLayer) {
        EXPECT_EQ(groups, Count(LayerSection(dump, layer), std::regex("\\n    #[0-9]+ group "))) << layer;
        total += groups;
    }
    EXPECT_EQ(100u + 9, total);
    EXPECT_EQ(100u + 9, Count(dump, std::regex("polygon class=[0-9]+ byclass=63 closed vertices=\\(")));

    // The outlines have the boards' own sizes: the backs, doors, drawer fronts and boxes standing upright
    // are measured across their faces, not along an edge (in the order of the rows: the highest boards of a
    // class first).
    std::vector<std::string> sizes;
    // The workpiece's own drawing (stop symbol, outline copy, label) lies between its record and its path.
    const std::regex board("26=\"(LW-Rueckwand|LW-Tuer|LW-Schublade-Front|LW-Schublade-Zarge|LW-Schublade-Rueckwand|"
                           "Door Frame vert\\.|Door Frame hor\\.|Door Panel)\"[^\\n]*\\n"
                           "(?:[^\\n]*\\n)*?[^\\n]*polygon class=[0-9]+ byclass=63 closed vertices=([^\\n]*)");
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
    EXPECT_EQ((std::vector<std::string>{
                  // Base 1: the back and the door.
                  "LW-Rueckwand 600x720", "LW-Tuer 596x716",
                  // Drawers: the back, the box sides, then per drawer its front and box back; the boxes stand
                  // between the runners, 2 x 12.5 narrower than the opening of 762, as long as their runners, each
                  // lower by the rise of its runner's drilling line to the 32 mm grid (9.5, 29.5 and 13.5).
                  "LW-Rueckwand 800x720", "LW-Schublade-Zarge 500x252.5", "LW-Schublade-Zarge 500x252.5",
                  "LW-Schublade-Zarge 500x172.5", "LW-Schublade-Zarge 500x172.5", "LW-Schublade-Zarge 500x128.5",
                  "LW-Schublade-Zarge 500x128.5", "LW-Schublade-Front 796x296", "LW-Schublade-Rueckwand 737x252.5",
                  "LW-Schublade-Front 796x236", "LW-Schublade-Front 796x176", "LW-Schublade-Rueckwand 737x172.5",
                  "LW-Schublade-Rueckwand 737x128.5",
                  // Sink: the back and the two doors.
                  "LW-Rueckwand 1000x720", "LW-Tuer 496.5x716", "LW-Tuer 496.5x716",
                  // Wall 1: the back, stepped into the rebates of the sides, and the framed door: its two
                  // stiles through its height, its panel, its two rails between the stiles; the members
                  // with their length along y, the panel with its height along x.
                  "LW-Rueckwand 580x720", "Door Frame vert. 60x716", "Door Frame vert. 60x716", "Door Panel 596x476",
                  "Door Frame hor. 60x476", "Door Frame hor. 60x476",
                  // Tall 1: the back, the two doors and the drawer's front overlaying the carcass like the
                  // others' fronts, the drawer's box sides as long as the Drawers' boxes (9.5 lower, for the grid),
                  // its box back.
                  "LW-Rueckwand 600x2000", "LW-Tuer 596x946", "LW-Tuer 596x796", "LW-Schublade-Zarge 500x212",
                  "LW-Schublade-Zarge 500x212", "LW-Schublade-Front 596x246", "LW-Schublade-Rueckwand 537x212",
                  // Wardrobe: the back and the two doors.
                  "LW-Rueckwand 800x2000", "LW-Tuer 396.5x1996", "LW-Tuer 396.5x1996"}),
              sizes);
}

}  // namespace
