// The user job data/Drawings/UnitTool.uiscript run through lwhost as a user runs it: two cabinets placed
// with the plan unit tool, turned by the second click, the second with Shift held.

#include "HostFixture.h"

#include <string>

#include "SampleJobs.h"

namespace {

class UnitToolJobTest : public HostFixture {};

TEST_F(UnitToolJobTest, TwoClicksPlaceACabinetTurnedTowardsTheSecondAndShiftRoundsTheTurn)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/UnitTool.uiscript", run));
    // Straight below the first click: a quarter turn clockwise at the first click.
    EXPECT_NE(run.dump.find(" plugin matrix=0,-1,0,1,0,0,0,0,1,0,0,0 "), std::string::npos) << run.dump;
    // At 33.4 degrees with Shift: 33 (cos 33 = 0.83867...), at the second cabinet's first click; it is the
    // selection the tool leaves.
    EXPECT_NE(run.dump.find(" plugin selected matrix=0.838670567945424,0.5446390350150271,0,"
                            "-0.5446390350150271,0.838670567945424,0,0,0,1,2000,0,0 "),
              std::string::npos)
        << run.dump;
    // Both with the type's defaults in their parameters.
    const std::string defaults = "1=\"Unit\" 2=\"600\" 3=\"720\" 4=\"560\" 5=\"k\" 6=\"0\"";
    size_t records = 0;
    for (size_t at = run.dump.find(defaults); at != std::string::npos; at = run.dump.find(defaults, at + 1))
        ++records;
    EXPECT_EQ(2u, records) << run.dump;
    // The preview: the outline at the pointer, turned about the first click towards it; the second click
    // ends the action.
    const size_t moved = run.transcript.find("tool Unit Tool: cursor (0,-500,0) -> 0");
    const size_t ended = run.transcript.find("tool Unit Tool: add point (0,-500,0) -> 8");
    ASSERT_NE(moved, std::string::npos) << run.transcript;
    EXPECT_LT(run.transcript.find("preview (560,3.42901e-14,0)-(0,0,0)", moved), ended) << run.transcript;
}

}  // namespace
