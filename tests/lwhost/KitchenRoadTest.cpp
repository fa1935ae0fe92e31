// scripts/kitchen-road when its lwhost fails every run: each step says so, the road still runs them all and
// ends with status 1. (The road's outputs are read in tests/workshop.)

#include "HostFixture.h"

#include "KitchenRoad.h"

#include <string>

using road::RoadRun;
using road::RunKitchenRoad;

TEST(KitchenRoadTest, FailingStepsAreNamedAndTheRoadEndsWithStatusOne)
{
    // An lwhost that fails every run: each step says so, the road still runs them all.
    TempFolder root;
    const RoadRun run = RunKitchenRoad("/bin/false", root.path() / "out");
    EXPECT_EQ(1, run.status) << run.report;
    for (const char* step : {"01-CheckProgramFolders: FAILED", "02-Kitchen: FAILED (lwhost exit status 1; not written: "
                                                               "Kitchen.lwd Kitchen-dump.txt)",
                             "03-CuttingListAssignment: FAILED", "07-CoveringsList: FAILED",
                             "12-PartsExport: FAILED", "14-NCExport: FAILED",
                             "15-DrawingPictures: FAILED (lwhost exit status 1; not written: Pictures/plan.png "
                             "Pictures/front.png Pictures/isometric.png)",
                             "16-ProgramPictures: FAILED",
                             "17-Dynalog: FAILED (lwhost exit status 1; not written: Dynalog.lwd)",
                             "18-DynalogRebuild: FAILED", "19-FramePane: FAILED", "20-WorktopPane: FAILED",
                             "21-ProjectExport: FAILED (lwhost exit status 1; not written: Project/projekt.inf)",
                             "22-ExchangeDatabase: FAILED", "23-FittingsListByCabinet: FAILED"})
        EXPECT_NE(std::string::npos, run.report.find(step)) << step << "\n" << run.report;
    EXPECT_NE(std::string::npos, run.report.find("kitchen road: 23 step(s) failed: 01-CheckProgramFolders"))
        << run.report;
    // The page is still written, each output it shows that the road did not write marked so.
    EXPECT_NE(std::string::npos, run.report.find("the kitchen's page: out/Kitchen.html")) << run.report;
    const std::string page = ReadFileBytes(root.path() / "out" / "Kitchen.html");
    EXPECT_NE(std::string::npos, page.find("<p class=missing>(not written)</p>")) << page;
}
