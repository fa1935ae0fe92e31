// The sample kitchen road's NC programs (the fixture road.Kitchen) hold the carcass interior it was drawn
// with: each side's 32 mm row over its whole height between the boards, the drawers' runners at their
// heights and every cam of "Base 1" housed. Where the holes lie against each other (tools, rows clear of
// the joints, runners on the row and alike, the bolts' passages) is the workshop check's, on every kitchen.

#include "HostFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KitchenRoad.h"
#include "NCPrograms.h"

namespace fs = std::filesystem;

namespace {

// The sample kitchen's boards and its case presets' hole row: 19 mm boards, 5 mm holes, the front row 37
// from the front; the runners' holes 12 deep.
constexpr double kBoard = 19, kHole = 5, kFrontRow = 37, kRunnerDepth = 12;

class KitchenHoleRowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { out = road::FixtureFolder("Kitchen"); }

    // Every program of a cabinet's folder, by file name.
    static std::map<std::string, road::Program> Programs(const std::string& cabinet)
    {
        std::map<std::string, road::Program> programs;
        for (const auto& entry : fs::directory_iterator(out / "NC" / "Kitchen" / cabinet))
            if (entry.path().extension() == ".nc")
                programs.emplace(entry.path().filename().string(), road::ReadProgram(entry.path()));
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

// A side's row reaches as near the bottom and the top board as it may: a 720 side from 41.5 to 681.5, a
// 2000 side to 1961.5.
TEST_F(KitchenHoleRowsTest, EverySidesRowRunsTheSidesWholeHeight)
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
            for (const road::Hole& row : p.holes) {
                if (!row.grid)
                    continue;
                first = std::min(first, row.x);
                last = std::max(last, row.x);
            }
            EXPECT_NEAR(c.first, first, 1e-6) << file;
            EXPECT_NEAR(c.last, last, 1e-6) << file;
        }
        EXPECT_EQ(2, sides);
    }
}

// Every runner of a drawer is drilled at its drawer's height by its own pattern (SL-500: 0, 32 and 256
// behind the front row).
TEST_F(KitchenHoleRowsTest, EveryDrawersRunnerIsDrilledByItsOwnPatternAtItsHeight)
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
            // The runner holes: the single 5 mm holes of the pattern's depth that are not at a board's ends (a fixed
            // shelf's bolts go in 8).
            std::map<double, std::vector<double>> lines;
            for (const road::Hole& h : p.holes)
                if (!h.grid && h.diameter == kHole && h.depth == kRunnerDepth && h.x > kBoard && h.x < p.x - kBoard)
                    lines[h.x].push_back(h.y);
            std::vector<double> heights;
            for (auto& [x, ys] : lines) {
                heights.push_back(x);
                std::sort(ys.begin(), ys.end());
                EXPECT_EQ(pattern, ys) << file << " at " << x;
            }
            EXPECT_EQ(c.heights, heights) << file;
        }
    }
}

// Every cam connector of "Base 1"'s bottom and top is housed: four to a board.
TEST_F(KitchenHoleRowsTest, EveryCamOfTheBottomAndTopIsHoused)
{
    int housings = 0;
    for (const auto& [file, p] : Programs("Base 1"))
        if (file.find("Kboden") != std::string::npos)
            housings += int(std::count_if(p.holes.begin(), p.holes.end(), [](const road::Hole& h) { return h.diameter == 15; }));
    EXPECT_EQ(8, housings);
}
