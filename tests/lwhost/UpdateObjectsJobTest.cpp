// The user job "UpdateObjects" on the sample kitchen, run through lwhost as a user runs it: the saved
// selection of the kitchen regenerates under the progress meter.

#include "HostFixture.h"

#include <sstream>

#include "SampleJobs.h"

namespace {

using UpdateObjectsJobTest = HostFixture;

TEST_F(UpdateObjectsJobTest, TheKitchenRegeneratesUnderTheMeter)
{
    const auto kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(userDir(), kitchen));
    HostOptions o = SampleJob(userDir());
    o.openDrawing = kitchen.string();
    o.commands = {"UpdateObjects"};
    o.uiDefault = "ok";
    o.uiLog = "-";
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJob(o, out, err)) << err.str() << out.str();
    const std::string text = out.str();
    EXPECT_NE(std::string::npos, text.find("command UpdateObjects: result 1 (done)")) << text;
    // Each of the five cabinets advances the meter.
    EXPECT_NE(std::string::npos, text.find("progress \"Update lindwerk objects\" closed: meter 5/")) << text;
}

}  // namespace
