// The user job data/Drawings/Worktop.uiscript run through lwhost as a user runs it: a drawn rectangle
// becomes a worktop.

#include "HostFixture.h"

#include <string>

#include "SampleJobs.h"

namespace {

class WorktopJobTest : public HostFixture {};

TEST_F(WorktopJobTest, ADrawnRectangleBecomesAWorktop)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/Worktop.uiscript", run));
    EXPECT_NE(std::string::npos, run.transcript.find("command CreateWorktop: result 1")) << run.transcript;
    const size_t worktop = run.dump.find(" plugin path=");  // the first: the rectangle's
    ASSERT_NE(std::string::npos, worktop) << run.dump;
    // Regenerated: its side kinds, cutting-list record, plan group and board body.
    for (const char* what : {"data tag=LWAS", "record=CTLI", "group plan", "extrude "})
        EXPECT_NE(std::string::npos, run.dump.find(what, worktop)) << what << "\n" << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("format \"LW Worktop\"")) << run.dump;
    EXPECT_EQ(std::string::npos, run.dump.find("[critical]")) << "the sample names the worktop's board";
    // The tool: the help for each click, and a worktop on the clicked rectangle (stored clockwise).
    size_t at = 0;
    for (const char* help : {"Set Corner of Worktop.", "Set Rotation and Width of Worktop.", "Set Depth of Worktop."}) {
        at = run.transcript.find(std::string("help: \"") + help + "\"", at);
        EXPECT_NE(std::string::npos, at) << help << "\n" << run.transcript;
    }
    EXPECT_NE(std::string::npos, run.dump.find("polygon closed vertices=(0,1000) (0,1600) (2000,1600) (2000,1000)"))
        << run.dump;
    // Two cabinets selected together: one worktop over both carcasses.
    EXPECT_NE(std::string::npos, run.transcript.find("palette select Base-A Base-B\n")) << run.transcript;
    EXPECT_NE(std::string::npos, run.dump.find("polygon closed vertices=(1200,3560) (1200,3000) (0,3000) (0,3560)"))
        << run.dump;
    // The part layout of everything: the worktops' lower sides on their own layer.
    EXPECT_NE(std::string::npos, run.transcript.find("command PartLayout: result 1")) << run.transcript;
    const size_t layer = run.dump.find("layer \"Worktop-Parts\"");
    ASSERT_NE(std::string::npos, layer) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("\"LW-Worktop-Lower side\"", layer)) << run.dump;
}

}  // namespace
