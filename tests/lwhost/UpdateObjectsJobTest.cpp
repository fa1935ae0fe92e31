// The user job "UpdateObjects" on the sample kitchen, run through lwhost as a user runs it: the saved
// selection of the kitchen regenerates under the progress meter.

#include "HostFixture.h"

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
    ASSERT_EQ(0, RunHostJobApart(o, out, err)) << err.str() << out.str();
    const std::string text = out.str();
    EXPECT_NE(std::string::npos, text.find("command UpdateObjects: result 1 (done)")) << text;
    // The eight selected objects count; each of the six cabinets advances the meter, the worktop and the
    // waste bin do not.
    EXPECT_NE(std::string::npos, text.find("progress \"Update lindwerk objects\" closed: meter 6/8")) << text;
}

// The drawing as the host dumps it, without the object numbers, which differ between two readings.
std::string DumpOf(const std::filesystem::path& user, const std::filesystem::path& drawing,
                   const std::vector<std::string>& commands, const std::filesystem::path& saveAs = {})
{
    HostOptions o = SampleJob(user);
    o.openDrawing = drawing.string();
    o.commands = commands;
    if (!saveAs.empty())
        o.saveDrawing = saveAs.string();
    o.uiDefault = "ok";
    o.dumpDrawing = (user / "dump.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(0, RunHostJobApart(o, out, err)) << err.str() << out.str();
    return std::regex_replace(ReadFileBytes(user / "dump.txt"), std::regex("#\\d+"), "#");
}

TEST_F(UpdateObjectsJobTest, RegeneratingTheSavedKitchenChangesNoRecord)
{
    const auto kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(userDir(), kitchen));
    const std::string saved = DumpOf(userDir(), kitchen, {});
    const auto resaved = userDir() / "Kitchen-updated.lwd";
    const std::string updated = DumpOf(userDir(), kitchen, {"UpdateObjects"}, resaved);
    ASSERT_NE(std::string::npos, saved.find("record=POLY/203"));
    // The wall cabinet's framed door: its frame object, named panel and identifier are rebuilt the same.
    ASSERT_NE(std::string::npos, saved.find("record of=# 1=\"596\" 2=\"716\" 3=\"\" 4=\"Eckig 60x20\"")) << saved;
    ASSERT_NE(std::string::npos, saved.find("solid \"FramePanel{")) << saved;
    EXPECT_TRUE(saved == updated) << "the outline records, the part records and the order of the records stay";
    EXPECT_TRUE(saved == DumpOf(userDir(), resaved, {})) << "the regenerated kitchen saved and reopened";
}

}  // namespace
