// The user jobs of the cost centre and virtual unit group managers, run through lwhost as a user runs
// them on a fresh user folder of the sample installation.

#include "HostFixture.h"

#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// Both tests follow one path: a first run of CheckProgramFolders with default answers, a baseline
// read from the settings folder, a second run with the manager's script, then a comparison of the
// text files on disk. The runs share only the user folder passed to them, so each test takes its
// own subfolder.
class ProductionManagersJobTest : public HostFixture {
protected:
    // The job's command answered by its sample script (none: the defaults); its transcript on failure.
    void RunManager(const fs::path& user, const char* command, const char* script)
    {
        HostOptions run = SampleJob(user);
        run.commands = {command};
        if (script)
            run.uiScript = SampleFile(script).string();
        else
            run.uiDefault = "ok";
        // The transcript goes to a file instead of into `out`, so the failure message has to read
        // it back.
        run.uiLog = (user / "ui.log").string();
        std::ostringstream out, err;
        const int rc = RunHostJobApart(run, out, err);
        // A fatal assertion returns from this helper only; the calling test still goes on to its
        // file comparisons.
        ASSERT_EQ(rc, 0) << err.str() << out.str() << ReadFileBytes(run.uiLog);
    }
    fs::path SettingsFolder(const fs::path& user) const { return user / "lw" / "LW Resources" / "Settings"; }
};

TEST_F(ProductionManagersJobTest, CostCentersCopiesStandardIntoWorkshopWithDrilling)
{
    const fs::path user = userDir() / "costcentres";
    const fs::path folder = SettingsFolder(user) / "Cost Centers";
    RunManager(user, "CheckProgramFolders", nullptr);
    // Read between the two runs, since it serves as both the unchanged-file baseline and the
    // expected prefix of the copy.
    const std::string standard = ReadFileBytes(folder / "Standard.txt");
    RunManager(user, "CostCenters", "CostCenters.uiscript");
    EXPECT_EQ(ReadFileBytes(folder / "Standard.txt"), standard) << "the set copied stays as it was";
    const std::string workshop = ReadFileBytes(folder / "Workshop.txt");
    EXPECT_EQ(workshop.substr(0, standard.size()), standard) << "the copy holds Standard's cost centres";
    // The remainder must be exactly this line, so a second added cost centre would fail too.
    EXPECT_EQ(workshop.substr(standard.size()),
              "Drilling\t5.000000\t0.500000\t55.000000\t0.000000\tm2\tparts\tAll Unit parts\r\n");
}

TEST_F(ProductionManagersJobTest, VirtualUnitGroupsMakesCarcassOfTheTickedKinds)
{
    const fs::path user = userDir() / "unitgroups";
    const fs::path folder = SettingsFolder(user) / "Virtual Unit Groups";
    RunManager(user, "CheckProgramFolders", nullptr);
    const std::string fronts = ReadFileBytes(folder / "Fronts.txt");
    RunManager(user, "VirtualUnitGroups", "VirtualUnitGroups.uiscript");
    // Compares the whole file, so an extra kind or a different order fails.
    EXPECT_EQ(ReadFileBytes(folder / "Carcass.txt"),
              "Side left\r\nUnit shelf bottom\r\nSide right\r\nUnit shelf top\r\n")
        << "the ticked kinds in list order";
    EXPECT_EQ(ReadFileBytes(folder / "Fronts.txt"), fronts);
}

}  // namespace
