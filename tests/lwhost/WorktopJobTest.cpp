// The user job data/Drawings/Worktop.uiscript run through lwhost as a user runs it: a drawn rectangle
// becomes a worktop, and the worktop over two cabinets is sawn at their joint.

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
    // The saw: one guided cut at the cabinets' joint, then its connectors edited to two.
    for (const char* line : {"tool Worktop Saw: add point (600,3560,0) -> 8", "tool Worktop Saw: complete -> 0",
                             "help: \"Edit cut: Click on a cut to edit it.\"", "cursor 90",
                             "dialog ConnectorZubehoerAuswahlDialog \"Edit accessory...\""})
        EXPECT_NE(std::string::npos, run.transcript.find(line)) << line << "\n" << run.transcript;
    const size_t sawn = run.dump.find("data tag=LWWS");
    ASSERT_NE(std::string::npos, sawn) << run.dump;
    EXPECT_EQ(std::string::npos, run.dump.find("data tag=LWWS", sawn + 1)) << "one cut";
    // The sawn worktop's lines: from its object line to the next line as far in or further out.
    const size_t object = run.dump.rfind(" plugin ", sawn);
    const size_t lineStart = run.dump.rfind('\n', object) + 1;
    const size_t indent = run.dump.find_first_not_of(' ', lineStart) - lineStart;
    size_t next = run.dump.find('\n', sawn);
    while (next != std::string::npos && run.dump.find_first_not_of(' ', next + 1) - (next + 1) > indent)
        next = run.dump.find('\n', next + 1);
    const std::string sawnWorktop = run.dump.substr(object, next - object);
    // "WorktopConnector 0", then the article "WC-150", in each of the connector records.
    const std::string connector = "576F726B746F70436F6E6E6563746F722030000000065743";
    size_t connectors = 0;
    for (size_t at = sawnWorktop.find(connector); at != std::string::npos; at = sawnWorktop.find(connector, at + 1))
        ++connectors;
    EXPECT_EQ(2u, connectors) << sawnWorktop;
    size_t boards = 0, solids = 0;
    for (size_t at = sawnWorktop.find("record=CTLI"); at != std::string::npos; at = sawnWorktop.find("record=CTLI", at + 1))
        ++boards;
    // The worktop's own solids, one per piece; the connectors' templates cut from them nest their
    // operations inside.
    const std::string pieceSolid = "\n" + std::string(indent + 2, ' ') + "#";
    for (size_t at = sawnWorktop.find(pieceSolid); at != std::string::npos; at = sawnWorktop.find(pieceSolid, at + 1))
        if (sawnWorktop.compare(sawnWorktop.find(' ', at + pieceSolid.size()), 14, " solid class=1") == 0)
            ++solids;
    EXPECT_EQ(2u, boards) << "a board record per piece\n" << sawnWorktop;
    EXPECT_EQ(2u, solids) << "a solid per piece\n" << sawnWorktop;
    // The part layout of everything: the worktops' lower sides on their own layer.
    EXPECT_NE(std::string::npos, run.transcript.find("command PartLayout: result 1")) << run.transcript;
    const size_t layer = run.dump.find("layer \"Worktop-Parts\"");
    ASSERT_NE(std::string::npos, layer) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("\"LW-Worktop-Lower side\"", layer)) << run.dump;
    // No catalogue read outlives its command, so the renewal of the fittings tables commits.
    EXPECT_FALSE(std::filesystem::exists(userDir() / "LWSQLiteLog.txt"))
        << ReadFileBytes(userDir() / "LWSQLiteLog.txt");
    EXPECT_EQ(std::string::npos, ReadFileBytes(userDir() / "LWLog.txt").find("did not commit"));
}

}  // namespace
