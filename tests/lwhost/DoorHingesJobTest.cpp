// The user job data/DoorHinges.uiscript, run through lwhost as a user runs it: the document's door defaults
// opened from the document presets on the favourite "Two hinges" and saved, keeping its hinge set.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class DoorHingesJobTest : public HostFixture {};

TEST_F(DoorHingesJobTest, TheDoorDefaultsKeepTheirFavouritesHingeSet)
{
    // As scripts/run runs it, after a first start that set up the user folder's resources.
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

    // The defaults read from the favourite, their hinge box out of sight.
    EXPECT_NE(log.find("combo 8695 \"Two hinges\""), std::string::npos) << log;
    EXPECT_NE(log.find("button 8905 [x] hidden"), std::string::npos) << log;
    EXPECT_NE(log.find("button 1 \"Save\""), std::string::npos);
    EXPECT_EQ(log.find("dialog BaenderDialog"), std::string::npos) << "no hinge of their own";
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    const std::string door = ReadFileBytes(userDir() / "hinges" / "lw" / "LW Resources" / "Favorites" / "Doors" /
                                           "Two hinges.txt");
    for (const char* line : {"BaenderArtikelNr Rechts:HI-110", "BaenderAnzahl Rechts:2", "BaenderAbstand Rechts:100 -100",
                             "GrundplatteArtikelNr Rechts:MP-K-NB", "GrundplatteAnzahl Rechts:2",
                             "GrundplatteTopfAbstand Rechts:5"})
        EXPECT_NE(door.find(line), std::string::npos) << line << "\n" << door;
}

}  // namespace
