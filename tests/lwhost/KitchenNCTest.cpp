// The road from a drawing to its NC programs, run through lwhost as a user runs it: the cabinets of the
// drawing derived as parts (data/PartLayout.uiscript), exported unit by unit through the sample machine
// template (data/NCExportUnits.uiscript), and listed (data/CuttingList.uiscript). The programs are held
// against the cutting list of the same drawing and against the hinges the regeneration placed on the doors.
// (The sample kitchen's programs of the kitchen road: tests/workshop/KitchenNCTest.cpp.)

#include "HostFixture.h"

#include <algorithm>
#include <cmath>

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


// The front design "Door over drawer" handles its door and its drawer with a bar of the sample catalogue:
// both bars are listed at their price and drilled, the drawer's 40 below its front's upper edge (the design
// named a knob no catalogue or library has, and the drawer was left without a handle, unlisted).
TEST_F(KitchenNCTest, TheDoorOverDrawersDrawerHasTheCataloguesBarListedAndDrilled)
{
    scriptroad::ScriptRoad made;
    ASSERT_TRUE(scriptroad::RunScriptRoad(userDir() / "door-drawer",
                                          SourceDir() / "tests" / "fixtures" / "kitchen-nc" / "DoorOverDrawer.uiscript",
                                          made, {{"FittingsList", "FittingsList.uiscript"}}));
    const std::string fittings = ReadFileBytes(made.lists / "List (Functional Hardware) - Kitchen.csv");
    EXPECT_NE(std::string::npos, fittings.find("NB-HG128,Bar handle 128,Nordbeschlag,Door drawer,2,piece,3.80,7.60,"))
        << fittings;
    const auto front = std::find_if(made.programs.begin(), made.programs.end(), [](const Program& p) {
        return p.file.find("Schublade-Front") != std::string::npos;
    });
    ASSERT_NE(made.programs.end(), front);
    std::vector<const road::Drilling*> holes;
    for (const road::Drilling& d : front->drillings)
        if (d.through)
            holes.push_back(&d);
    ASSERT_EQ(2u, holes.size()) << front->text;
    EXPECT_NEAR(128, std::fabs(holes[1]->x - holes[0]->x), 0.01) << front->text;
    // Level, 40 below the front's upper edge as the design places it, on the front.
    for (const road::Drilling* h : holes) {
        EXPECT_NEAR(front->y - 40, h->y, 0.01) << front->text;
        EXPECT_TRUE(h->x > 0 && h->x < front->x) << front->text;
    }
}

}  // namespace
