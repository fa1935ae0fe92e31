// Each rule of the lists and exports fails where the workshop would refuse the outputs: a copy of the
// sample kitchen's road with one output changed as a fault would change it (a row lost, a mark or a
// figure wrong), and the rule's new finding names the output and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Findings(const workshop::Workshop& w, const std::string& rule)
{
    std::set<std::string> found;
    for (const workshop::Rule& r : workshop::ListRules())
        if (rule == r.name)
            for (const workshop::Finding& f : r.check(w)) {
                std::ostringstream s;
                s << f;
                found.insert(s.str());
            }
    return found;
}

// The road's outputs that the check reads, copied.
void CopyRoad(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to / "lw/LW Resources/Configurations");
    fs::copy_file(from / "Kitchen-dump.txt", to / "Kitchen-dump.txt");
    fs::copy_file(from / "Kitchen parts.csv", to / "Kitchen parts.csv");
    fs::copy_file(from / "lw/LW Resources/Configurations/Classes.txt", to / "lw/LW Resources/Configurations/Classes.txt");
    for (const char* folder : {"NC", "Lists", "Costing", "Project"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive);
}

}  // namespace

TEST(WorkshopListCheckFaultsTest, EachRuleNamesTheOutputAndValueOfAFault)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    // Each fault: the output's text as the road wrote it and as the fault makes it; a fault without a text
    // to put in drops the whole line of that text. The finding must name its first field and hold the value.
    const struct {
        const char* rule;
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;  // null: the line goes
        const char* named;
        const char* value;
    } cases[] = {
        {"EveryCutPartInTheExportWithItsMaterial", "a bead lost from the parts export", "Kitchen parts.csv",
         "\"P6-SW-W10\";\"4\";\"none\"", nullptr, "Wall 1", "4 pieces in the cutting list, 3 in the parts export"},
        {"EveryCutPartInTheExportWithItsMaterial", "a bead without its material in the parts export",
         "Kitchen parts.csv", "\"Solid wood white lacquered 10 mm\";\"SW-W10\";476,0;12,0;10,0;1;\"along\";\"\";\"\";\"\";\"\";;\"P6-",
         "\"\";\"\";476,0;12,0;10,0;1;\"along\";\"\";\"\";\"\";\"\";;\"P6-", "Wall 1", "no material in the parts export"},
        {"EveryCutPartInTheExportWithItsMaterial", "a row of no board in the cutting list",
         "Lists/List (Cutting List) - Kitchen.csv", "8,Solid wood white lacquered 10 mm,4,476.0,12.0,10.0,Solid wood white lacquered 10 mm,",
         "8,Solid wood white lacquered 10 mm,4,476.0,12.0,10.0,,", "Wall 1", "no material in the cutting list"},
        {"EveryBoardPartHasItsProgram", "a board's program lost", "NC/Kitchen/Wall 1/NNN_Door Frame vert.nc",
         "(WORKPIECE Door Frame vert. P1-SW-W20 UNIT Wall 1)", "", "Wall 1",
         "1 of 1 pieces without an NC program, not marked as getting none"},
        {"EveryBoardPartHasItsProgram", "a board marked as getting no program", "Kitchen parts.csv",
         "\"P1-SW-W20\";\"4\";\"yes\"", "\"P1-SW-W20\";\"4\";\"none\"", "Wall 1",
         "_Door Frame vert.nc machines it"},
        {"EveryBoardPartHasItsProgram", "a bead not marked", "Kitchen parts.csv", "\"P6-SW-W10\";\"4\";\"none\"",
         "\"P6-SW-W10\";\"4\";\"yes\"", "Wall 1", "1 of 1 pieces without an NC program, not marked as getting none"},
        {"EveryBoardPartHasItsProgram", "an export that marks nothing", "Kitchen parts.csv", ";UUID index;NC program",
         ";UUID index;Note", "Kitchen", "no column \"NC program\""},
        {"NCCuttingListsAsTheLists", "a program with its grain across listed unexchanged by the NC cutting lists",
         "NC/Kitchen/Base 1/NNN_LW-KseiteL.nc", "GRAIN along", "GRAIN across", "Base 1",
         "720 x 552 along; its program is 720 x 552 with grain across: the lists give it 552 x 720"},
        {"NCCuttingListsAsTheLists", "a door turned in the NC cutting list", "NC/Cutlist.txt",
         "LW-Tuer\t716.00\t596.00", "LW-Tuer\t596.00\t716.00", "Base 1",
         "596 x 716 along; its program is 716 x 596 with grain along: the lists give it 716 x 596"},
        {"NCCuttingListsAsTheLists", "a door's grain across in the NC cutting list only", "NC/Kitchen/Parts.csv",
         "\"716 x 596\";19,0;1;;\"along\"", "\"716 x 596\";19,0;1;;\"across\"", "Base 1",
         "grain across; Kitchen parts.csv row"},
        {"ProjectCutContourLessItsBands", "a plinth side's cut contour banded on one long edge only",
         "Project/1.MOX", "P1=533.00 2.00\r\n      P2=533.00 98.00", "P1=533.00 0.00\r\n      P2=533.00 98.00",
         "Project/1.MOX", "cut contour 533 x 98 of the finished 533 x 100, 0 and 2 off; the lists cut it 533 x 96"},
        {"ProjectEdgesAsTheLists", "a plinth side's short edge named a long one",
         "Project/1.MOX", "Menge=0.533 m\r\n       END\r\n      END\r\n     END\r\n     BEGIN Kantenaufbau\r\n      Nummer=1\r\n      Zuordnung=oben/links",
         "Menge=0.533 m\r\n       END\r\n      END\r\n     END\r\n     BEGIN Kantenaufbau\r\n      Nummer=1\r\n      Zuordnung=vorn/links",
         "Project/1.MOX", "along its length edge 1 EB-W2, edge 2 EB-W2; across it edge 1 bare, edge 4 bare"},
        {"ProjectEdgesAsTheLists", "a plinth side's long edge banded with another band", "Project/1.MOX",
         "Bezeichnung=EB-W2\r\n        Text=\r\n        Laenge=533", "Bezeichnung=NB-EB2\r\n        Text=\r\n        Laenge=533",
         "Project/1.MOX", "along its length edge 1 EB-W2, edge 2 NB-EB2; across it edge 3 bare, edge 4 bare; Kitchen parts.csv row"},
        {"EveryPieceOnABoardOfItsThickness", "a 16 mm panel listed on the 19 mm board",
         "Lists/List (Cutting List) - Kitchen.csv", "16.0,Chipboard white 16 mm,", "16.0,Chipboard white 19 mm,",
         "Wall 1", "a piece of 16 mm on a board of 19 mm"},
        {"EveryPieceOnABoardOfItsThickness", "a 16 mm panel exported with the 19 mm board", "Kitchen parts.csv",
         "\"Chipboard white 16 mm\";\"SP-W16\"", "\"Chipboard white 16 mm\";\"SP-W19\"", "Wall 1",
         "a piece of 16 mm on a board of 19 mm"},
        {"EveryShelfBandedAtItsFront", "the loose shelf banded on its ends, not its front and back",
         "Kitchen parts.csv", "560,0;500,0;19,0;1;\"along\";\"EB-EI\";\"EB-EI\";\"\";\"\"",
         "560,0;500,0;19,0;1;\"along\";\"\";\"\";\"EB-EI\";\"EB-EI\"", "Base 1",
         "a 560 x 500 x 19 Oak veneered 19 mm shelf bare along its length"},
        {"EdgeMetresAgree", "the costing's edge allowance not named", "Costing/Costing (Material) - Kitchen.csv",
         "Edge allowance in the amount of EB-W2", nullptr, "Costing (Material)",
         "less the named allowance 0 m is 128.936 m; the edge lists give 127.216 m"},
        {"EdgeMetresAgree", "an allowance of other pieces than the edge lists'",
         "Lists/List (Materials Required) - Kitchen.csv", "172 pieces x 10 mm = 1.7200 m",
         "171 pieces x 10 mm = 1.7100 m", "List (Materials Required)",
         "less the named allowance 1.71 m is 127.226 m; the edge lists give 127.216 m"},
        {"EdgeMetresAgree", "an allowance that is not its pieces'", "Costing/Costing (Material) - Kitchen.csv",
         "172 pieces x 10 mm = 1.7200 m", "172 pieces x 20 mm = 1.7200 m", "Costing (Material)",
         "172 pieces x 20 mm are 3.44 m, not 1.72"},
        {"EdgeMetresAgree", "an edge total row wrong", "Lists/List (Edging - Total) - Kitchen.csv",
         "ABS white 2 mm,NB-EB2,Door,19,2.0,22912.0,", "ABS white 2 mm,NB-EB2,Door,19,2.0,22812.0,",
         "List (Materials Required)", "the edge lists give 127.116 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        TempFolder copy;
        CopyRoad(road, copy.path());
        fs::path file = copy.path() / c.file;
        // A program by its name and text, whatever number the export gave it.
        if (const std::string name = file.filename().string(); name.rfind("NNN_", 0) == 0)
            for (const auto& e : fs::directory_iterator(file.parent_path()))
                if (e.path().filename().string().substr(3) == name.substr(3) &&
                    ReadFileBytes(e.path()).find(c.text) != std::string::npos)
                    file = e.path();
        std::string text = ReadFileBytes(file);
        const size_t at = text.find(c.text);
        ASSERT_NE(std::string::npos, at) << "the road wrote no such text:\n" << text;
        if (c.faulty) {
            text.replace(at, std::strlen(c.text), c.faulty);
        } else {
            const size_t before = text.rfind('\n', at), to = text.find('\n', at);
            const size_t start = before == std::string::npos ? 0 : before + 1;
            text.erase(start, to == std::string::npos ? std::string::npos : to - start + 1);
        }
        WriteFileBytes(file, text);

        const std::set<std::string> before = Findings(sample, c.rule);
        EXPECT_TRUE(before.empty()) << "the sample road already fails " << c.rule << ": " << *before.begin();
        const std::set<std::string> after =
            Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), c.rule);
        const bool named = std::any_of(after.begin(), after.end(), [&](const std::string& f) {
            return f.rfind(std::string(c.named) + ", ", 0) == 0 && f.find(c.value) != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        EXPECT_TRUE(named) << "no finding of " << c.named << ": " << c.value << "; findings:" << shown.str();
    }
}

namespace {

// A project export of one rectangular board: its listed and cut sizes and its finished and cut contours (x0 y0
// x1 y1).
std::string OneBoardMox(double length, double width, double cutLength, double cutWidth, const double (&finished)[4],
                        const double (&cut)[4])
{
    const auto contour = [](const char* name, const double (&r)[4]) {
        const double corners[4][2] = {{r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}, {r[0], r[1]}};
        std::ostringstream s;
        s << "BEGIN " << name << "\n";
        for (int i = 0; i < 4; ++i)
            s << "BEGIN Segment\nNummer=" << i << "\nP1=" << corners[i][0] << " " << corners[i][1]
              << "\nP2=" << corners[(i + 1) % 4][0] << " " << corners[(i + 1) % 4][1] << "\nVerlauf=Gerade\nEND\n";
        return s.str() + "END\n";
    };
    std::ostringstream s;
    s << "BEGIN Block\nBEGIN Objekt\nKlasse=Platte\nVerwendung=Panel\nBEGIN Dimension\nBEGIN Fertig\nLaenge="
      << length << "\nBreite=" << width << "\nEND\nBEGIN Zuschnitt\nLaenge=" << cutLength << "mm\nBreite=" << cutWidth
      << "mm\nEND\nEND\nBEGIN Randkurven\nVerlauf=Rechteck\n"
      << contour("Fertig", finished) << contour("Zuschnitt", cut) << "END\nEND\nEND\n";
    return s.str();
}

// A project export of one L-shaped board, 823 x 973: its finished and cut contours (corners, each segment from
// one to the next) and each segment's band.
std::string LShapedBoardMox(const std::vector<std::pair<double, double>>& finished,
                            const std::vector<std::pair<double, double>>& cut, const std::vector<double>& bands)
{
    const auto contour = [](const char* name, const std::vector<std::pair<double, double>>& c) {
        std::ostringstream s;
        s << "BEGIN " << name << "\n";
        for (size_t i = 0; i < c.size(); ++i) {
            const auto& [x1, y1] = c[i];
            const auto& [x2, y2] = c[(i + 1) % c.size()];
            s << "BEGIN Segment\nNummer=" << i << "\nP1=" << x1 << " " << y1 << "\nP2=" << x2 << " " << y2
              << "\nVerlauf=Gerade\nEND\n";
        }
        return s.str() + "END\n";
    };
    std::ostringstream s;
    s << "BEGIN Block\nBEGIN Objekt\nKlasse=Platte\nVerwendung=Unit shelf top\nBEGIN Dimension\nBEGIN Fertig\n"
         "Laenge=823\nBreite=973\nEND\nBEGIN Zuschnitt\nLaenge=823mm\nBreite=969mm\nEND\nEND\n"
         "BEGIN Randkurven\nVerlauf=Freiform\n"
      << contour("Fertig", finished) << contour("Zuschnitt", cut) << "END\nBEGIN Material\n";
    for (size_t i = 0; i < bands.size(); ++i) {
        s << "BEGIN Kantenaufbau\nNummer=" << i << "\nBEGIN Kante\n";
        if (bands[i] > 0)
            s << "Staerke=" << bands[i] << " mm\n";
        s << "END\nEND\n";
    }
    s << "END\nEND\nEND\n";
    return s.str();
}

}  // namespace

// An L-shaped top's cut contour moves each banded segment in by its band, both segments of a face turning the
// corner alike and their corner onto their crossing, and leaves its bare arm ends in place.
TEST(WorkshopListCheckFaultsTest, CutContourOfAnLShapedBoardTakesEachSegmentsBand)
{
    // From the first arm's end round the back walls, the second arm's end, the inner corner; the back walls
    // (1, 2) and the inner edges (4, 5) banded 2.
    const std::vector<std::pair<double, double>> finished = {{533, 0}, {0, 0},     {0, 973},
                                                             {823, 973}, {823, 440}, {533, 440}};
    const std::vector<double> bands = {0, 2, 2, 0, 2, 2};
    const struct {
        const char* board;
        std::vector<std::pair<double, double>> cut;
        bool holds;
    } cases[] = {
        {"each banded segment in by 2", {{531, 0}, {2, 0}, {2, 971}, {823, 971}, {823, 442}, {531, 442}}, true},
        // As the export cut it: the arm's end moved, the back walls not, the inner corner on one moved edge only.
        {"an arm's end banded and the back bare", {{531, 2}, {0, 2}, {0, 973}, {823, 973}, {823, 442}, {531, 440}},
         false},
        {"the inner corner off the crossing", {{531, 0}, {2, 0}, {2, 971}, {823, 971}, {823, 442}, {533, 442}},
         false},
        // As a drawn object given cutting-list data was exported: of another shape, with nothing to cut.
        {"no contour at all", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        TempFolder folder;
        fs::create_directories(folder.path() / "Project");
        WriteFileBytes(folder.path() / "Project" / "1.MOX",
                       LShapedBoardMox(c.cut.empty() ? c.cut : finished, c.cut, c.cut.empty() ? std::vector<double>() : bands));
        workshop::Workshop w;
        w.folder = folder.path();
        const std::set<std::string> found = Findings(w, "ProjectCutContourLessItsBands");
        EXPECT_EQ(c.holds, found.empty()) << (found.empty() ? std::string("no finding") : *found.begin());
    }
}

// A board about as wide as it is long, or one a mitre or joint narrows below its listed size, is read the way
// one of its sides is as long as listed (a square one either way): its cut contour takes the lists' allowances
// off the sides they band, and a contour that takes them off the other pair fails.
TEST(WorkshopListCheckFaultsTest, CutContourOfASquareOrNarrowedBoardReadTheWayItsSidesTell)
{
    const struct {
        const char* board;
        double length, width, cutLength, cutWidth;
        double finished[4], cut[4];
        bool holds;
    } cases[] = {
        {"a square panel banded on one pair", 477, 477, 477, 475, {0, 0, 477, 477}, {1, 0, 476, 477}, true},
        {"that panel banded on the other pair", 477, 477, 477, 475, {0, 0, 477, 477}, {0, 1, 477, 476}, true},
        {"that panel's cut taken off both pairs", 477, 477, 477, 475, {0, 0, 477, 477}, {1, 1, 476, 476}, false},
        {"a corner door mitred along one long edge", 716, 727.69, 712, 725.69, {17.21, 0, 727.69, 716},
         {19.21, 2, 727.69, 714}, true},
        {"that door's allowances on the other pair", 716, 727.69, 712, 725.69, {17.21, 0, 727.69, 716},
         {21.21, 1, 727.69, 715}, false},
        {"a drawer back shorter than listed between the sides", 237, 212, 237, 210, {0, 0, 199, 212},
         {0, 0, 199, 210}, true},
        {"that back's allowance off its length", 237, 212, 237, 210, {0, 0, 199, 212}, {0, 0, 197, 212}, false},
        {"a plain side", 720, 560, 720, 556, {0, 0, 720, 560}, {0, 2, 720, 558}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        TempFolder folder;
        fs::create_directories(folder.path() / "Project");
        WriteFileBytes(folder.path() / "Project" / "1.MOX",
                       OneBoardMox(c.length, c.width, c.cutLength, c.cutWidth, c.finished, c.cut));
        workshop::Workshop w;
        w.folder = folder.path();
        const std::set<std::string> found = Findings(w, "ProjectCutContourLessItsBands");
        EXPECT_EQ(c.holds, found.empty()) << (found.empty() ? std::string("no finding") : *found.begin());
    }
}
