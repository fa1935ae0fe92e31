// The sample kitchen's NC programs as the kitchen road (the fixture's) wrote them, held against its
// drawing and its cutting list: every board its program, every hinged door its cups at the hinges, every
// runner its pattern on the sides, every front's handle holes on the front.

#include "HostFixture.h"

#include <algorithm>

#include "KitchenNCChecks.h"
#include "KitchenRoad.h"

namespace fs = std::filesystem;
using namespace kitchen_nc;

namespace {

// The road's drawing, its programs (one per board: a back-side program is the same board from its other
// face) and its cutting list.
Road SampleRoad()
{
    const fs::path out = road::FixtureFolder("Kitchen");
    Road road;
    road.drawingDump = ReadFileBytes(out / "Kitchen-dump.txt");
    for (auto& [unit, programs] : road::ProgramsByUnit(out / "NC" / "Kitchen"))
        for (Program& p : programs)
            if (!p.backSide)
                road.programs.push_back(std::move(p));
    road.cuttingList = CuttingListRows(ReadFileBytes(out / "Lists" / "List (Cutting List) - Kitchen.csv"));
    road.withoutProgram = road::PartsWithoutProgram(ReadFileBytes(out / "Kitchen parts.csv"));
    return road;
}

}  // namespace

TEST(KitchenNCTest, TheSampleKitchenGivesEveryBoardItsProgram)
{
    const Road road = SampleRoad();
    ASSERT_FALSE(road.programs.empty() || road.cuttingList.empty()) << "no programs or no cutting list";
    ExpectOneProgramPerBoard(road);
    if (!HingedDoors(road.drawingDump).empty())
        ExpectCupsAtTheHinges(road);
    const std::vector<RunnerCabinet> cabinets = RunnerCabinets(road.drawingDump);
    if (std::any_of(cabinets.begin(), cabinets.end(), [](const RunnerCabinet& c) { return !c.runners.empty(); }))
        ExpectRunnerPatternsOnTheSides(road);
    ExpectHandleHolesOnTheFronts(road);
}
