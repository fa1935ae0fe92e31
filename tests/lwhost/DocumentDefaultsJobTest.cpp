// The user job data/DocumentDefaults.uiscript on the sample kitchen, run through lwhost as a user runs it:
// the door of "Base 1" follows the document preset, then the document's door defaults get a left gap of 4.

#include "HostFixture.h"

#include <sstream>

#include "HostJob.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace {

class DocumentDefaultsJobTest : public HostFixture {};

TEST_F(DocumentDefaultsJobTest, TheDoorThatFollowsTheDocumentTakesTheNewGapAndTheOthersKeepTheirs)
{
    HostOptions options = SampleJob(userDir() / "defaults");
    options.actions = {ModuleAction::kLoad};
    options.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    options.uiScript = SampleFile("DocumentDefaults.uiscript").string();
    options.uiLog = (userDir() / "defaults.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJob(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    const std::vector<std::string> codes = FrontCodes(out.str());
    ASSERT_GE(codes.size(), 3u) << out.str().substr(0, 2000);
    EXPECT_EQ(0u, codes[0].find("T as UDP (19 0 0 0) 1 li 4 ")) << codes[0];
    // The sink's pair went through the door dialog for its handles, which stores a hinged pair hinged left.
    EXPECT_EQ(0u, codes[2].find("T as NDP (19 0 0 0) 2 li 2 2 2 2 ")) << "the sink's own gaps: " << codes[2];
    EXPECT_NE(std::string::npos, codes[2].find("\"Bar-Handle-128\" 90 in 40 mi 60 ")) << "its handles: " << codes[2];
}

}  // namespace
