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
                             "15-Dynalog: FAILED (lwhost exit status 1; not written: Dynalog.lwd)",
                             "16-DynalogRebuild: FAILED", "17-FramePane: FAILED", "18-WorktopPane: FAILED",
                             "19-ProjectExport: FAILED (lwhost exit status 1; not written: Project/projekt.inf)",
                             "20-ExchangeDatabase: FAILED", "21-FittingsListByCabinet: FAILED"})
        EXPECT_NE(std::string::npos, run.report.find(step)) << step << "\n" << run.report;
    EXPECT_NE(std::string::npos, run.report.find("kitchen road: 21 step(s) failed: 01-CheckProgramFolders"))
        << run.report;
}
