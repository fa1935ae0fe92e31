// The user job data/FoldingDoor.uiscript, run through lwhost as a user runs it: a cabinet's door made a fixed
// folding door in its door dialog, its hinge dialog with the four panes, track, guide and centre hinges
// picked, the fittings in the cabinet.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FoldingDoorJobTest : public HostFixture {};

TEST_F(FoldingDoorJobTest, TheFixedFoldingDoorsHingeDialogOffersFourPanesAndTheGuidesOfTheTrack)
{
    HostOptions options = SampleJob(userDir() / "folding");
    options.actions = {ModuleAction::kLoad};
    options.uiScript = SampleFile("FoldingDoor.uiscript").string();
    options.uiLog = (userDir() / "folding.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // Four panes; the guide lists follow the chosen track; the left one, the door's opening side, is disabled.
    EXPECT_NE(log.find("dialog BaenderDialog \"Hinges...\""), std::string::npos) << log;
    EXPECT_NE(log.find("tab 200 4 entries, selected 3 \"Rolled Hinge\""), std::string::npos) << log;
    EXPECT_NE(log.find("listview 50 4 columns, 0 rows, selected none disabled"), std::string::npos);
    EXPECT_NE(log.find("listview 50 4 columns, 1 rows, selected none disabled"), std::string::npos);
    EXPECT_NE(log.find("row 0 \"\" \"HS-FG2\" \"Folding guide right\""), std::string::npos);
    EXPECT_NE(log.find("edit 360 \"100 0 -100\""), std::string::npos);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    // A fixed folding door, face-mounted, with the hinge and plate, track, guide and centre hinges picked.
    const std::vector<std::string> codes = FrontCodes(out.str());
    ASSERT_EQ(1u, codes.size()) << out.str();
    EXPECT_NE(codes[0].find("(T ba "), std::string::npos) << codes[0];
    const auto records = FittingRecords(out.str());
    for (const char* article : {"HI-110", "MP-0-NB", "FT-2000", "FG-2", "FH-35"}) {
        bool found = false;
        for (auto [it, end] = records.equal_range("DOOR"); it != end; ++it)
            found = found || it->second.find(article) != std::string::npos;
        EXPECT_TRUE(found) << article;
    }
}

}  // namespace
