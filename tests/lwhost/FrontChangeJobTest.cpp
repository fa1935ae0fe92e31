// The user job data/FrontChange.uiscript on the sample kitchen, run through lwhost as a user runs it: the
// three base cabinets take the knob at the top middle, 30 below the edge, gaps of 3 and the classic frame (a
// flat panel); the wall cabinet takes the front design "Kitchen double door".

#include "HostFixture.h"

#include <sstream>
#include <string>
#include <vector>

#include "JobProcess.h"
#include "SampleJobs.h"

namespace {

class FrontChangeJobTest : public HostFixture {};

TEST_F(FrontChangeJobTest, TheBaseCabinetsTakeHandleGapsAndFrameAndTheWallCabinetTheDoubleDoor)
{
    // The first start sets up the user folder's resources (the door favourites among them).
    HostOptions check = SampleJob(userDir() / "fronts");
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, checkErr;
    ASSERT_EQ(RunHostJobApart(check, checkOut, checkErr), 0) << checkErr.str();

    HostOptions options = SampleJob(userDir() / "fronts");
    options.actions = {ModuleAction::kLoad};
    const std::filesystem::path kitchen = userDir() / "Kitchen.lwd";
    std::filesystem::copy_file(SampleFile("Drawings/Kitchen.lwd"), kitchen);
    options.openDrawing = kitchen.string();
    options.uiScript = SampleFile("FrontChange.uiscript").string();
    options.uiLog = (userDir() / "fronts.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    // Base 1, Drawers, Sink, Wall 1, Tall 1, Wardrobe. Base 1's door holds a lock in the handle's place: it
    // keeps the lock and takes no knob.
    const std::vector<std::string> codes = FrontCodes(out.str());
    ASSERT_EQ(6u, codes.size()) << out.str().substr(0, 2000);
    // The gaps: left, right, top, bottom, centre; drawer fronts one over the other meet with one gap, half
    // of it on each.
    const struct {
        int cabinet;
        size_t fronts, knobs;
        std::vector<std::string> gaps;
    } changed[] = {{0, 1, 0, {" 3 3 3 3 3 "}},
                   {1, 3, 3, {" 3 3 1.5 3 3 ", " 3 3 1.5 1.5 3 ", " 3 3 3 1.5 3 "}},
                   {2, 1, 1, {" 3 3 3 3 3 "}}};
    for (const auto& c : changed) {
        const std::string& code = codes[size_t(c.cabinet)];
        EXPECT_EQ(c.knobs, CountIn(code, "\"Knob-25\" 0 mi 0 ob 30")) << code;
        EXPECT_EQ(0u, CountIn(code, "Bar-Handle-128")) << code;
        for (const std::string& gaps : c.gaps)
            EXPECT_EQ(1u, CountIn(code, gaps)) << gaps << ": " << code;
        EXPECT_EQ(c.fronts, CountIn(code, "RT 3 H ")) << "framed, both rails and stiles run through: " << code;
    }
    EXPECT_EQ(1u, CountIn(codes[0], "LOKP \"LC-1\"")) << "the lock: " << codes[0];
    EXPECT_EQ(0u, codes[3].find("T as NDP (19 0 0 0) 2 re ")) << "the double door: " << codes[3];
    EXPECT_NE(std::string::npos, codes[4].find("Bar-Handle-128")) << "not selected: " << codes[4];
}

}  // namespace
