// The user job data/FoldingDoor.uiscript, run through lwhost as a user runs it: the document's door defaults
// made a fixed folding door, its hinge dialog with the four panes, track, guide and centre hinges picked,
// the favourite saved.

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

    const std::string door =
        ReadFileBytes(userDir() / "folding" / "lw" / "LW Resources" / "Favorites" / "Door.txt");
    for (const char* line : {"TuerenTyp:98", "FixFold:1", "BaenderArtikelNr Rechts:HI-110",
                             "GrundplatteArtikelNr Rechts:MP-0-NB"})
        EXPECT_NE(door.find(line), std::string::npos) << line << "\n" << door;
}

}  // namespace
