// Jobs of one test binary run one after the other, as separate lwhost runs would: a job that used the
// library's material chooser through the companion module leaves nothing for the next job in another
// user folder, which starts its own run log and builds its own catalogue database.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

using JobProcessTest = HostFixture;

TEST_F(JobProcessTest, ALaterJobInAnotherUserFolderMeetsNothingTheEarlierLeft)
{
    HostOptions chooser;
    chooser.pluginPath = LW_PLUGIN_PATH;
    chooser.companionPath = LW_OBJECTS_PLUGIN_PATH;
    chooser.programFolder = LW_DATA_FOLDER;
    chooser.userFolder = (userDir() / "first").string();
    chooser.actions = {ModuleAction::kLoad};
    chooser.uiScript = (fs::path(LW_DATA_FOLDER) / "CustomPart.uiscript").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(chooser, out, err), 0) << err.str() << out.str();

    HostOptions main;
    main.pluginPath = LW_PLUGIN_PATH;
    main.programFolder = LW_DATA_FOLDER;
    main.userFolder = (userDir() / "second").string();
    std::ostringstream out2, err2;
    EXPECT_EQ(RunHostJobApart(main, out2, err2), 0) << err2.str() << out2.str();
    EXPECT_EQ(0u, ReadFileBytes(fs::path(main.userFolder) / "LWLog.txt").find("------- New Session ------\r\n"));
    EXPECT_TRUE(fs::exists(fs::path(main.userFolder) / "lw" / "LW Resources" / "lindwerk.db")) << out2.str();
}

TEST_F(JobProcessTest, AJobsOutputAndExitCodeComeBackFromItsProcess)
{
    HostOptions missing;
    missing.pluginPath = (userDir() / "missing.so").string();
    missing.programFolder = LW_DATA_FOLDER;
    missing.userFolder = (userDir() / "job").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunHostJobApart(missing, out, err), 2);
    EXPECT_NE(std::string::npos, err.str().find("not found")) << err.str();
}

}  // namespace
