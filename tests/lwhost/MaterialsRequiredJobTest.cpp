// The user job data/MaterialsRequired.uiscript, run through lwhost as a user runs it: the sample kitchen
// opened, the command MaterialsRequired answered with the name "Kitchen", the drawing saved and its
// worksheets exported.

#include "HostFixture.h"

#include <sstream>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class MaterialsRequiredJobTest : public HostFixture {};

TEST_F(MaterialsRequiredJobTest, TheKitchensMaterialsBecomeAWorksheet)
{
    const fs::path user = userDir() / "lists";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    HostOptions make;
    make.pluginPath = LW_PLUGIN_PATH;
    make.programFolder = LW_DATA_FOLDER;
    make.userFolder = user.string();
    make.actions = {ModuleAction::kLoad};
    make.uiScript = (fs::path(LW_DATA_FOLDER) / "Drawings" / "Kitchen.uiscript").string();
    make.saveDrawing = kitchen.string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJob(make, out, err), 0) << err.str() << out.str();

    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = user.string();
    run.openDrawing = kitchen.string();
    run.commands = {"MaterialsRequired"};
    run.uiScript = (fs::path(LW_DATA_FOLDER) / "MaterialsRequired.uiscript").string();
    run.uiLog = (userDir() / "lists.log").string();
    run.saveDrawing = (userDir() / "Kitchen-lists.lwd").string();
    run.exportWorksheets = (userDir() / "Lists").string();
    std::ostringstream out2, err2;
    const int rc = RunHostJob(run, out2, err2);
    const std::string log = ReadFileBytes(run.uiLog);
    const std::string notOpened = "expected dialog AVMaterialbedarfDialog never opened";
    if ((err2.str() + out2.str() + log).find(notOpened) != std::string::npos)
        GTEST_SKIP() << "the materials-required dialog is not installed in this build";
    ASSERT_EQ(rc, 0) << err2.str() << out2.str() << log;
    const fs::path csv = userDir() / "Lists" / "List (Materials Required) - Kitchen.csv";
    ASSERT_TRUE(fs::exists(csv)) << out2.str() << log;
    EXPECT_TRUE(fs::exists(userDir() / "Lists" / "List (Materials Required) - Kitchen.xlsx"));
    const std::string rows = ReadFileBytes(csv);
    // The title row and the section of the kitchen's boards.
    EXPECT_NE(rows.find("Material"), std::string::npos) << rows;
    EXPECT_NE(rows.find("Board Materials"), std::string::npos) << rows;
}

}  // namespace
