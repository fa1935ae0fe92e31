// The road from a drawing to its NC programs, run through lwhost as a user runs it: the cabinets of the
// drawing derived as parts (data/PartLayout.uiscript), exported unit by unit through the sample machine
// template (data/NCExportUnits.uiscript), and listed (data/CuttingList.uiscript). The programs are held
// against the cutting list of the same drawing and against the hinges the regeneration placed on the doors.
// (The sample kitchen's programs of the kitchen road: tests/workshop/KitchenNCTest.cpp.)

#include "HostFixture.h"

#include <algorithm>

#include "KitchenNCChecks.h"
#include "SampleJobs.h"
#include "ScriptRoad.h"

namespace fs = std::filesystem;
using namespace kitchen_nc;

namespace {

class KitchenNCTest : public HostFixture {};

::testing::AssertionResult RunRoad(const fs::path& work, const fs::path& script, Road& road)
{
    scriptroad::ScriptRoad made;
    if (auto r = scriptroad::RunScriptRoad(work, script, made, {{"CuttingList", "CuttingList.uiscript"}}); !r)
        return r;
    road.drawingDump = std::move(made.drawingDump);
    road.programs = std::move(made.programs);
    road.cuttingList = CuttingListRows(ReadFileBytes(made.lists / "List (Cutting List) - Kitchen.csv"));
    if (road.cuttingList.empty())
        return ::testing::AssertionFailure() << "no cutting list";
    return ::testing::AssertionSuccess();
}

TEST_F(KitchenNCTest, ADoorOnHingesAndDrawersOnRunnersGiveEveryBoardItsProgramAndTheDoorItsCups)
{
    Road road;
    ASSERT_TRUE(RunRoad(userDir() / "fronts", SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "DoorsAndDrawers.uiscript",
                        road));
    ExpectOneProgramPerBoard(road);
    ExpectCupsAtTheHinges(road);
    ExpectRunnerPatternsOnTheSides(road);
    // The doors, the drawer fronts and the drawer boxes have theirs, as the carcass has.
    for (const char* part : {"Tuer", "Schublade-Front", "Schublade-Zarge", "Schublade-Boden", "Frontblende"}) {
        const bool has = std::any_of(road.programs.begin(), road.programs.end(),
                                     [&](const Program& p) { return p.file.find(part) != std::string::npos; });
        EXPECT_TRUE(has) << part;
    }
}

// Drawers made on the front editor's Division page from a drawer favourite run on the favourite's runner:
// the drawing keeps one runner a drawer, the fittings list counts them and both sides drill them.
TEST_F(KitchenNCTest, FourDrawersOfTheDivisionPageRunOnTheirFavouritesRunners)
{
    scriptroad::ScriptRoad made;
    ASSERT_TRUE(scriptroad::RunScriptRoad(userDir() / "four",
                                          SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "FourDrawers.uiscript", made,
                                          {{"CuttingList", "CuttingList.uiscript"}, {"FittingsList", "FittingsList.uiscript"}}));
    Road road;
    road.drawingDump = made.drawingDump;
    road.programs = made.programs;
    road.cuttingList = CuttingListRows(ReadFileBytes(made.lists / "List (Cutting List) - Kitchen.csv"));
    const std::vector<RunnerCabinet> cabinets = RunnerCabinets(road.drawingDump);
    ASSERT_EQ(1u, cabinets.size());
    ASSERT_EQ(4u, cabinets[0].runners.size());
    for (const Runner& runner : cabinets[0].runners)
        EXPECT_EQ("SL-450", runner.article);
    ExpectOneProgramPerBoard(road);
    ExpectRunnerPatternsOnTheSides(road);
    const std::string fittings = ReadFileBytes(made.lists / "List (Functional Hardware) - Kitchen.csv");
    EXPECT_NE(std::string::npos, fittings.find("NB-SL450,Concealed runner 450,Nordbeschlag,Four drawers,4,"))
        << fittings;
}

}  // namespace
