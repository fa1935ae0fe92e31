// The user jobs of the cabinet reshape tool and the symbol roller run through lwhost as a user runs them:
// data/ReshapeCabinet.uiscript (a handle dragged, then a width typed) and data/SymbolRoller.uiscript
// (cabinets of the sample library laid along the clicks).

#include "HostFixture.h"

#include <string>

#include "SampleJobs.h"

namespace {

class ReshapeCabinetJobTest : public HostFixture {};

TEST_F(ReshapeCabinetJobTest, TheNearHandleGrowsTheCabinetAndMovesItThenATypedWidthSetsIt)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "ReshapeCabinet.uiscript", run));
    // The drag: 100 wider, moved 100 outwards (its far side stays at 600); the preview spans the new box.
    EXPECT_NE(run.transcript.find("data bar 1 \"Width:\" = \"700\" (active)"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("preview (-100,0,0)-(600,0,0)"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("handle 4 (id 1099511627785) (-100,284,360) cursor picture 2"), std::string::npos) << run.transcript;
    // The typed width: 900, moved by the difference.
    EXPECT_NE(run.transcript.find("data bar 2 \"Width:\" = \"900\" (active)"), std::string::npos) << run.transcript;
    EXPECT_NE(run.dump.find("#7 plugin \"Unit-1\" selected matrix=1,0,0,-0,1,0,0,0,1,-300,0,0 "), std::string::npos)
        << run.dump;
    EXPECT_NE(run.dump.find("1=\"Unit\" 2=\"900\" 3=\"720\" 4=\"560\" 5=\"k\" 6=\"4\""), std::string::npos) << run.dump;
}

TEST_F(ReshapeCabinetJobTest, TheSymbolRollerLaysTheWidestLibraryCabinetsAlongTheClicks)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "SymbolRoller.uiscript", run));
    // A second import of a library cabinet keeps its library name; the definition placed before it is set
    // aside under the next free name.
    for (const char* placed : {"symbol selected definition=\"Base-800\" at=(0,0,0)",
                               "definition=\"Base-600-1\" at=(800,0,0)", "definition=\"Base-600\" at=(1400,0,0)"})
        EXPECT_NE(run.dump.find(placed), std::string::npos) << placed << "\n" << run.dump;
    EXPECT_EQ(run.transcript.find("FAILURE"), std::string::npos) << run.transcript;
}

}  // namespace
