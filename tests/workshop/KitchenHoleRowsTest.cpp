// The sample kitchen road's NC programs (the fixture road.Kitchen) hold the carcass interior's holes as a workshop drills them: every hole
// with its own tool called before it (the 32 mm rows' grids too), no two holes of one face running into
// each other, the rows between the boards they run between, every drawer runner drilled by its own pattern
// on the row and alike in every cabinet, and each cam's bolt passing through the board's end to the cam.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KitchenRoad.h"
#include "NCProgramHoles.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;

namespace {

// The sample kitchen's boards and its case presets' hole row: 19 mm boards, 5 mm holes on a grid of 32 from
// 9.5 above a side's lower end, the front row 37 from the front.
constexpr double kBoard = 19, kHole = 5, kGrid = 32, kGridStart = 9.5, kFrontRow = 37;

bool OnGrid(double x) { return std::fabs(std::remainder(x - kGridStart, kGrid)) < 1e-6; }

class KitchenHoleRowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { out = road::FixtureFolder("Kitchen"); }

    // Every program of a cabinet's folder, by file name.
    static std::map<std::string, ncholes::Program> Programs(const std::string& cabinet)
    {
        std::map<std::string, ncholes::Program> programs;
        for (const auto& entry : fs::directory_iterator(out / "NC" / "Kitchen" / cabinet))
            if (entry.path().extension() == ".nc")
                programs.emplace(entry.path().filename().string(), ncholes::Read(entry.path()));
        return programs;
    }
    static std::vector<std::string> Cabinets()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out / "NC" / "Kitchen"))
            if (entry.is_directory())
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static fs::path out;
};

fs::path KitchenHoleRowsTest::out;

}  // namespace

// Every face hole is drilled with the drill of its diameter from the template's tool table, called before
// it, a grid's holes with the call that heads the grid; and no two holes of one face meet (a row hole beside
// a runner's hole, one place drilled twice).
TEST_F(KitchenHoleRowsTest, EveryHoleHasItsToolAndNoTwoHolesOfAFaceMeet)
{
    const road::Table tools = road::ParseDelimited(
        ReadFileBytes(SourceDir() / "data" / "lindwerk/lw/LW Resources/Camlinker/NC Export/Tools/Sample Router.txt"),
        '\t');
    ASSERT_FALSE(tools.empty());
    std::map<double, std::string> drills;
    for (size_t i = 1; i < tools.size(); ++i)
        if (road::Cell(tools[i], 3) == "V")
            drills[road::Number(road::Cell(tools[i], 1))] = road::Cell(tools[i], 2);
    size_t grids = 0;
    for (const std::string& cabinet : Cabinets())
        for (const auto& [file, p] : Programs(cabinet)) {
            const std::string part = cabinet + " " + file;
            for (const ncholes::Hole& h : p.holes) {
                grids += h.grid ? 1 : 0;
                const auto drill = drills.find(h.diameter);
                ASSERT_NE(drills.end(), drill) << part << ": " << h.line;
                EXPECT_EQ(drill->second, h.tool) << part << ": not drilled with its tool: " << h.line;
            }
            for (const auto& [a, b] : ncholes::Meeting(p))
                ADD_FAILURE() << part << ": two holes run into each other: " << a.line << " and " << b.line;
        }
    EXPECT_GT(grids, 0u) << "no 32 mm row";
}

// A side's row runs between the bottom and the top board: no row hole within a hole's diameter of either
// board (a 720 side from 41.5 to 681.5, a 2000 side to 1961.5), none in the boards' joints; and a row hole
// keeps that far from the axis of every board joined to the side by its pins or bolts (half a board and a
// diameter).
TEST_F(KitchenHoleRowsTest, EverySidesRowRunsBetweenTheBoardsItRunsBetween)
{
    const struct {
        const char* cabinet;
        double first, last;
    } cases[] = {{"Base 1", 41.5, 681.5}, {"Drawers", 41.5, 681.5}, {"Sink", 41.5, 681.5},
                 {"Wall 1", 41.5, 681.5}, {"Tall 1", 41.5, 1961.5}, {"Wardrobe", 41.5, 1961.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinet);
        int sides = 0;
        for (const auto& [file, p] : Programs(c.cabinet)) {
            if (file.find("Kseite") == std::string::npos)
                continue;
            ++sides;
            double first = 1e9, last = -1e9;
            for (const ncholes::Hole& row : p.holes) {
                if (!row.grid)
                    continue;
                first = std::min(first, row.x);
                last = std::max(last, row.x);
                EXPECT_TRUE(OnGrid(row.x)) << file << ": " << row.x;
                EXPECT_GE(row.x, kBoard + kHole - 1e-6) << file << ": a row hole in the bottom's joint";
                EXPECT_LE(row.x, p.x - kBoard - kHole + 1e-6) << file << ": a row hole in the top's joint";
                for (const ncholes::Hole& joint : p.holes)
                    if (!joint.grid && joint.diameter != kHole)
                        EXPECT_GE(std::fabs(joint.x - row.x), kBoard / 2 + kHole - 1e-6)
                            << file << ": a row hole at " << row.x << " in the joint of " << joint.line;
            }
            EXPECT_NEAR(c.first, first, 1e-6) << file;
            EXPECT_NEAR(c.last, last, 1e-6) << file;
        }
        EXPECT_EQ(2, sides);
    }
}

// Every runner of a drawer is drilled by its own pattern (SL-500: 0, 32 and 256 behind the front row) on a
// line of the 32 mm grid, with its first hole on the front row; one runner drills alike in every cabinet
// and on both sides, and the front row spares the runner's hole instead of drilling beside it.
TEST_F(KitchenHoleRowsTest, EveryRunnerDrillsItsOwnPatternOnTheRowAlikeInEveryCabinet)
{
    const std::vector<double> pattern{kFrontRow, kFrontRow + 32, kFrontRow + 256};
    const struct {
        const char* cabinet;
        std::vector<double> heights;  // the runners' lines from the side's lower end
    } cases[] = {{"Drawers", {41.5, 361.5, 585.5}}, {"Tall 1", {41.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinet);
        for (const auto& [file, p] : Programs(c.cabinet)) {
            if (file.find("Kseite") == std::string::npos)
                continue;
            // The runner holes: the single 5 mm holes that are not at a board's ends.
            std::map<double, std::vector<double>> lines;
            for (const ncholes::Hole& h : p.holes)
                if (!h.grid && h.diameter == kHole && h.x > kBoard && h.x < p.x - kBoard)
                    lines[h.x].push_back(h.y);
            std::vector<double> heights;
            for (auto& [x, ys] : lines) {
                heights.push_back(x);
                std::sort(ys.begin(), ys.end());
                EXPECT_EQ(pattern, ys) << file << " at " << x;
                EXPECT_TRUE(OnGrid(x)) << file << ": a runner off the grid at " << x;
                // The front row's hole at the runner's height is the runner's own.
                for (const ncholes::Hole& row : p.holes)
                    EXPECT_FALSE(row.grid && std::fabs(row.x - x) < 1e-6 && std::fabs(row.y - kFrontRow) < 1e-6)
                        << file << ": the row drills the runner's hole at " << x;
            }
            EXPECT_EQ(c.heights, heights) << file;
        }
    }
}

// A cam connector's bolt reaches the cam through the end of the board that holds it: each housing of
// "Base 1"'s bottom and top has its passage (the CO-15's second drilling, 8 across and 34 deep) drilled
// into the board's end on the housing's axis, from the end the housing lies at.
TEST_F(KitchenHoleRowsTest, EveryCamsBoltPassesThroughTheBoardsEndToItsCam)
{
    int housings = 0;
    for (const auto& [file, p] : Programs("Base 1")) {
        if (file.find("Kboden") == std::string::npos)
            continue;
        for (const ncholes::Hole& cam : p.holes) {
            if (cam.diameter != 15)
                continue;
            ++housings;
            const double end = cam.x < p.x / 2 ? 0 : p.x;
            const bool passage = std::any_of(p.edges.begin(), p.edges.end(), [&](const ncholes::EdgeHole& e) {
                return std::fabs(e.x - end) < 1e-6 && std::fabs(e.y - cam.y) < 1e-6 && e.diameter == 8 && e.depth == 34;
            });
            EXPECT_TRUE(passage) << file << ": no bolt passage to the cam at " << cam.line << "\n" << p.text;
        }
        for (const ncholes::EdgeHole& e : p.edges)
            EXPECT_FALSE(e.diameter == 5) << file << ": a 5 mm drilling into the end, the bolt's own size";
    }
    EXPECT_EQ(8, housings);
}
