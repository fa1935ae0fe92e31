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
    const int rc = RunHostJobApart(run, out2, err2);
    const std::string log = ReadFileBytes(run.uiLog);
    ASSERT_EQ(rc, 0) << err2.str() << out2.str() << log;
    const fs::path csv = userDir() / "Lists" / "List (Materials Required) - Kitchen.csv";
    ASSERT_TRUE(fs::exists(csv)) << out2.str() << log;
    EXPECT_TRUE(fs::exists(userDir() / "Lists" / "List (Materials Required) - Kitchen.xlsx"));
    const std::string rows = ReadFileBytes(csv);
    // The title row, the kitchen's boards (the backs of 8 mm MDF), edges and coverings of the material set
    // "White", and its
    // fittings, counted in pieces from their catalogue rows: the hinges of eight doors (each on the count of
    // its height: two, three on Tall 1's upper door, four on each leaf of the wardrobe), a handle on each of
    // the twelve fronts but Base 1's locked door, a runner pair under each of the four drawers, four levellers under each of the five
    // plinths.
    EXPECT_EQ(rows.rfind("Material,", 0), 0u) << rows;
    for (const char* row : {"SP-W19,Chipboard white 19 mm,", "MDF-8,MDF raw 8 mm,", "EB-W2,ABS white 2 mm,",
                            "HI-110,Hinge 110 degrees,21,piece,", "HG-128,Bar handle 128,11,piece,",
                            "SL-500,Side runner pair 500,4,piece,", "LV-100,Leg leveller 80-150,20,piece,"})
        EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
    EXPECT_EQ(rows.find("MDF-19,"), std::string::npos) << "no 19 mm board for the 8 mm backs\n" << rows;
    EXPECT_NE(rows.find("Functional Hardware"), std::string::npos) << rows;
}

}  // namespace
