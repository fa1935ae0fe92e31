// The user job data/ExplodeUnit.uiscript on the sample kitchen, run through lwhost as a user runs it: the
// base cabinet exploded on its own layer, its parts moved and nothing else.

#include "HostFixture.h"

#include <filesystem>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace {

class ExplodeUnitJobTest : public HostFixture {};

TEST_F(ExplodeUnitJobTest, TheBaseCabinetsPartsMoveOnItsLayer)
{
    // The first start sets up the user folder's resources.
    HostOptions check = SampleJob(userDir() / "explode");
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, err;
    ASSERT_EQ(RunHostJobApart(check, checkOut, err), 0) << err.str();
    const auto kitchen = userDir() / "Kitchen.lwd";
    std::filesystem::copy_file(SampleFile("Drawings/Kitchen.lwd"), kitchen);
    HostOptions before = SampleJob(userDir() / "explode");
    before.openDrawing = kitchen.string();
    before.dumpDrawing = "-";
    std::ostringstream original;
    ASSERT_EQ(RunHostJobApart(before, original, err), 0) << err.str();

    HostOptions job = SampleJob(userDir() / "explode");
    job.actions = {ModuleAction::kLoad};
    job.openDrawing = kitchen.string();
    job.uiScript = SampleFile("ExplodeUnit.uiscript").string();
    job.uiLog = "-";
    job.dumpDrawing = "-";
    std::ostringstream out;
    ASSERT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    EXPECT_NE(report.find("alerts: 0"), std::string::npos) << report;
    EXPECT_NE(report.find("command ExplodeUnit: result 1"), std::string::npos) << report;
    EXPECT_NE(report.find("dialog ExplodeDlg template 11158 \"Explode Unit...\""), std::string::npos) << report;
    const std::string base = UnitSection(report, "Base-1");
    ASSERT_FALSE(base.empty()) << report;
    EXPECT_NE(UnitSection(original.str(), "Base-1"), base) << "the parts moved";
    // The other cabinets stay (only the selection changed).
    auto unselected = [](std::string section) {
        const size_t at = section.find(" selected");
        return at == std::string::npos ? section : section.erase(at, 9);
    };
    EXPECT_EQ(unselected(UnitSection(original.str(), "Wall-1")), unselected(UnitSection(report, "Wall-1")));
    EXPECT_EQ(CountIn(original.str(), "layer \""), CountIn(report, "layer \"")) << "no new layer";
}

}  // namespace
