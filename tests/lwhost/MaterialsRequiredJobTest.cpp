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
    ASSERT_EQ(rc, 0) << err2.str() << out2.str() << log;
    const fs::path csv = userDir() / "Lists" / "List (Materials Required) - Kitchen.csv";
    ASSERT_TRUE(fs::exists(csv)) << out2.str() << log;
    EXPECT_TRUE(fs::exists(userDir() / "Lists" / "List (Materials Required) - Kitchen.xlsx"));
    const std::string rows = ReadFileBytes(csv);
    // The title row and the kitchen's fittings: the first cabinet's door hangs on two hinges. (The sample
    // cabinets' boards carry no catalogue article, so no board section.)
    EXPECT_EQ(rows.rfind("Material,", 0), 0u) << rows;
    EXPECT_NE(rows.find("Functional Hardware"), std::string::npos) << rows;
    EXPECT_NE(rows.find("HNG-110,,2,piece"), std::string::npos) << rows;
}

}  // namespace
