// End to end: the user job of the companion program (data/Companion.uiscript), run by lwhost on the
// sample installation with the sample cfgxapp.xml in the settings folder: the stand-in is started,
// its window brought to the front, and the two files of its result shown one alert each.

#include "HostFixture.h"
#include "SampleJobs.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CompanionJobTest : public HostFixture {};

TEST_F(CompanionJobTest, TheStandInsTwoFilesAreTheTwoResultAlertsAndItsParametersArriveIntact)
{
    const fs::path user = userDir() / "job";
    fs::create_directories(user / "lw" / "Data");
    fs::copy_file(SampleFile("Companion/cfgxapp.xml"), user / "lw" / "Data" / "cfgxapp.xml");
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(user, "Companion.uiscript", run));
    const std::string downloads = (user / "lw" / "Data" / "Downloads").string();
    for (const std::string& line : {
             std::string("  script lwRunCompanion\n"),
             "  alert [inform] Result #1: FILE: HI-110.txt; PATH: " + downloads +
                 "/HI-110.txt; URL: https://shop.example.com/downloads/HI-110.txt; FINISHED: true\n",
             // The catalogue's name with its "&" went through the parameter file to the stand-in and back.
             "  alert [inform] Result #2: FILE: Kitchen & Bath.txt; PATH: " + downloads +
                 "/Kitchen & Bath.txt; URL: https://shop.example.com/downloads/catalogue.txt; FINISHED: false\n",
             std::string("    RETURN = 1\n"),
         })
        EXPECT_NE(run.transcript.find(line), std::string::npos) << line << "\n" << run.transcript;
    EXPECT_EQ(run.transcript.find("Result #3"), std::string::npos) << run.transcript;
    EXPECT_EQ("Kitchen & Bath\n", ReadFileBytes(downloads + "/Kitchen & Bath.txt"));
    // Neither the parameter file nor the result file is left behind.
    EXPECT_FALSE(fs::exists(user / "lw" / "Data" / "ZIDurizadParameters.xml"));
    EXPECT_FALSE(fs::exists(user / "lw" / "Data" / "Companion" / "ZIDurizadResult.xml"));
    EXPECT_NE(ReadFileBytes(user / "LWLog.txt").find("is not installed; starting"), std::string::npos);
}

}  // namespace
