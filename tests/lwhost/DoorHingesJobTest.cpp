// The user job data/DoorHinges.uiscript, run through lwhost as a user runs it: the document's door defaults
// opened from the document presets, the door's hinge picked in the hinge dialog, the favourite saved.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class DoorHingesJobTest : public HostFixture {};

TEST_F(DoorHingesJobTest, TheDoorFavouriteGetsThreeHingesAndTheirPlateAtCupDistanceSix)
{
    // As scripts/run runs it, after a first start that set up the user folder's resources: the door
    // defaults hang in no cabinet, so every overlay's hinges are offered.
    HostOptions check = SampleJob(userDir() / "hinges");
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, checkErr;
    ASSERT_EQ(RunHostJobApart(check, checkOut, checkErr), 0) << checkErr.str();

    HostOptions options = SampleJob(userDir() / "hinges");
    options.actions = {ModuleAction::kLoad};
    options.uiScript = SampleFile("DoorHinges.uiscript").string();
    options.uiLog = (userDir() / "hinges.log").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // Both lists, the details and the cup-distance choices in the transcript.
    EXPECT_NE(log.find("dialog BaenderDialog \"Hinges...\""), std::string::npos) << log;
    EXPECT_NE(log.find("row 0 \"\" \"NB-HI110\" \"Hinge 110 degrees\" \"Nordbeschlag\""), std::string::npos) << log;
    EXPECT_NE(log.find("row 0 \"\" \"NB-MP0\" \"Mounting plate 0\" \"Nordbeschlag\""), std::string::npos);
    EXPECT_NE(log.find("entries \"5.000mm\" \"5.500mm\" \"6.000mm\""), std::string::npos);
    EXPECT_NE(log.find("edit 29 \"100 0 -100\""), std::string::npos);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    const std::string door =
        ReadFileBytes(userDir() / "hinges" / "lw" / "LW Resources" / "Favorites" / "Door.txt");
    for (const char* line : {"BaenderArtikelNr Rechts:HI-110", "BaenderAnzahl Rechts:3",
                             "BaenderAbstand Rechts:100 0 -100", "GrundplatteArtikelNr Rechts:MP-0-NB",
                             "GrundplatteAnzahl Rechts:3", "GrundplatteTopfAbstand Rechts:6"})
        EXPECT_NE(door.find(line), std::string::npos) << line << "\n" << door;
}

}  // namespace
