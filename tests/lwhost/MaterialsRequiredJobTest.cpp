// The user job data/MaterialsRequired.uiscript, run through lwhost as a user runs it: the sample kitchen
// opened, the command MaterialsRequired answered with the name "Kitchen", the drawing saved and its
// worksheets exported.

#include "HostFixture.h"

#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class MaterialsRequiredJobTest : public HostFixture {};

TEST_F(MaterialsRequiredJobTest, TheKitchensMaterialsBecomeAWorksheet)
{
    const fs::path user = userDir() / "lists";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"MaterialsRequired"};
    run.uiScript = SampleFile("MaterialsRequired.uiscript").string();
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
