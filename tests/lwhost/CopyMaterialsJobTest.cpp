// The user job data/CopyMaterials.uiscript on the sample kitchen, run through lwhost as a user runs it:
// the base cabinet's left-side covering goes to the parts of its thickness, and the saved drawing
// reopens with the copied entries.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace {

class CopyMaterialsJobTest : public HostFixture {};

// Material entries (MTPL records) holding the covering HPL-W (hex 48504C2D57).
size_t EntriesWithTheCovering(const std::string& dump)
{
    size_t count = 0;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        count += line.find("record=MTPL") != std::string::npos && line.find("48504C2D57") != std::string::npos;
    return count;
}

TEST_F(CopyMaterialsJobTest, TheCopiedCoveringsAreSavedAndReopened)
{
    HostOptions before = SampleJob(userDir() / "copy");
    before.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    before.dumpDrawing = "-";
    std::ostringstream original, err;
    ASSERT_EQ(RunHostJobApart(before, original, err), 0) << err.str();

    HostOptions copy = SampleJob(userDir() / "copy");
    copy.actions = {ModuleAction::kLoad};
    copy.openDrawing = before.openDrawing;
    copy.uiScript = SampleFile("CopyMaterials.uiscript").string();
    copy.uiLog = (userDir() / "copy.log").string();
    copy.saveDrawing = (userDir() / "Copied.lwd").string();
    std::ostringstream out;
    ASSERT_EQ(RunHostJobApart(copy, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(copy.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    EXPECT_NE(log.find("command CopyPartMaterials: result 1"), std::string::npos) << log;

    HostOptions reopen = SampleJob(userDir() / "copy");
    reopen.openDrawing = copy.saveDrawing;
    reopen.dumpDrawing = "-";
    std::ostringstream reopened;
    ASSERT_EQ(RunHostJobApart(reopen, reopened, err), 0) << err.str();
    // Four of the seven ticked parts lacked the covering before.
    EXPECT_EQ(EntriesWithTheCovering(original.str()) + 4, EntriesWithTheCovering(reopened.str()));
}

}  // namespace
