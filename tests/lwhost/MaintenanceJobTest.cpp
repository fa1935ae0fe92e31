// The maintenance commands run through lwhost as a maintainer runs them.

#include "HostFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

// Two fixtures run lwhost jobs through RunHostJobApart and judge them by exit code, captured
// output and the files left behind. The first points TMPDIR into the test's user folder before its
// job starts, so the written tree file has a known path. The second fills a user folder with
// reference samples, runs a CheckProgramFolders job on it, and then lets each test run
// WorktopTests and read Error.txt. That folder persists between runs within one test, which is how
// a sample can be altered and the command repeated.
class MaintenanceJobTest : public HostFixture {
protected:
    // The temporary folder of the jobs (lwhost takes the system's).
    void SetUp() override
    {
        HostFixture::SetUp();
        // The value is copied before setenv runs, because the pointer from getenv may not survive
        // a change of the variable. fHadTmp keeps an unset variable apart from an empty one, so
        // that TearDown can restore either state.
        const char* before = std::getenv("TMPDIR");
        fTmpBefore = before ? before : "";
        fHadTmp = before != nullptr;
        std::filesystem::create_directories(temp());
        setenv("TMPDIR", temp().c_str(), 1);
    }
    void TearDown() override
    {
        if (fHadTmp)
            setenv("TMPDIR", fTmpBefore.c_str(), 1);
        else
            unsetenv("TMPDIR");
        HostFixture::TearDown();
    }
    std::filesystem::path temp() const { return userDir() / "tmp"; }

private:
    std::string fTmpBefore;
    bool fHadTmp = false;
};

TEST_F(MaintenanceJobTest, TheObjectTreeOfTheSelectedCabinetIsWrittenAndOpened)
{
    HostOptions job = SampleJob(userDir() / "user");
    job.actions = {ModuleAction::kLoad};
    job.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    job.uiScript = SampleFile("DumpObjectTree.uiscript").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
    const std::filesystem::path file = temp() / "ObjTree1.txt";
    EXPECT_NE(out.str().find("shell open (recorded, not opened): " + file.string()), std::string::npos)
        << out.str();
    // The rfind call with position 0 can match only at the very start, so it checks the prefix
    // without scanning the text.
    const std::string text = ReadFileBytes(file);
    // The cabinet with its records, its groups one tab deeper, their parts' cutting-list records.
    EXPECT_EQ(text.rfind("kParametricNode ", 0), 0u) << text.substr(0, 200);
    // The search is cut off at the first newline, so the name has to stand on the root's own line
    // and not merely somewhere below it.
    EXPECT_NE(text.substr(0, text.find('\n')).find(" [Base-1] "), std::string::npos);
    EXPECT_NE(text.find(" FO<FACO>"), std::string::npos);
    EXPECT_NE(text.find("\r\n\tgroupNode "), std::string::npos);
    EXPECT_NE(text.find("\r\n\t\t\tgroupNode "), std::string::npos);
    EXPECT_NE(text.find(" CLI:\"LW-Tuer / "), std::string::npos);
    // One tree, then the empty line.
    EXPECT_EQ(text.find("\r\n\r\n"), text.size() - 4);
}

// The worktop regression test's drawing with its samples in the user's test folder.
class WorktopTestsJobTest : public HostFixture {
protected:
    std::filesystem::path CaseFolder() const { return userDir() / "user" / "lw" / "ArbeitsplattenTests" / "Default"; }
    void SetUp() override
    {
        HostFixture::SetUp();
        // Creating Muster also creates CaseFolder above it. Both must exist before the copying,
        // since copy_file does not make folders and fails on an existing target.
        std::filesystem::create_directories(CaseFolder() / "Muster");
        for (const auto& sample : std::filesystem::directory_iterator(SampleFile("WorktopTest/Samples")))
            std::filesystem::copy_file(sample.path(), CaseFolder() / "Muster" / sample.path().filename());
        // The user folder gets its resources first, as a maintainer's has them.
        HostOptions check = SampleJob(userDir() / "user");
        check.commands = {"CheckProgramFolders"};
        check.uiDefault = "ok";
        std::ostringstream out, err;
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-prepared user folder.
        ASSERT_EQ(RunHostJobApart(check, out, err), 0) << err.str() << out.str();
    }
    std::string Run(bool shift = false)
    {
        HostOptions job = SampleJob(userDir() / "user");
        job.openDrawing = SampleFile("WorktopTest/Worktops.lwd").string();
        job.commands = {"WorktopTests"};
        job.holdShift = shift;
        std::ostringstream out, err;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string. After a failure the output is still handed to the caller.
        EXPECT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
        return out.str();
    }
    std::string Report() { return ReadFileBytes(CaseFolder() / "Error.txt"); }
};

TEST_F(WorktopTestsJobTest, TheSamplesMatchAndAChangedOneIsReported)
{
    const std::string text = Run();
    EXPECT_NE(text.find("[inform] Tests ("), std::string::npos) << text;
    EXPECT_EQ(text.find("[critical]"), std::string::npos) << text;
    EXPECT_NE(text.find(" erfolgreich"), std::string::npos);
    EXPECT_NE(text.find("progress text 1: Part Layout Edit Clip 1 4/4 (Time: "), std::string::npos) << text;
    // The heading followed by an empty line is the whole report here, so a single failure row
    // would break the equality.
    EXPECT_EQ(Report(), "Dateiname\tFehlertext\r\n\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(CaseFolder() / "Export")) << "matching dumps are removed";

    // A sample whose third vertex lies elsewhere in Y, and one sample gone.
    std::string sample = ReadFileBytes(CaseFolder() / "Muster" / "Create 1.txt");
    // The first match is taken, and the replacement has the same eight characters, so the rest of
    // the sample keeps its position. The 600 against 610 comes back in the report as "3Y".
    const size_t third = sample.find("Y=600.00");
    ASSERT_NE(third, std::string::npos) << sample;
    sample.replace(third, 8, "Y=610.00");
    WriteFileBytes(CaseFolder() / "Muster" / "Create 1.txt", sample);
    std::filesystem::remove(CaseFolder() / "Muster" / "Edit Add 1.txt");
    EXPECT_NE(Run().find("[critical] Tests ("), std::string::npos);
    const std::string report = Report();
    // The line breaks on both sides pin a complete row: file name, tab, then exactly this text and
    // no further differences.
    EXPECT_NE(report.find("\r\nCreate 1.txt\t3Y\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\r\nEdit Add 1.txt\tMusterdatei nicht gefunden\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Edit Clip 1.txt"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(CaseFolder() / "Export" / "Create 1.txt")) << "a failed dump stays";
}

TEST_F(WorktopTestsJobTest, ShiftRunsTheActiveLayerOnly)
{
    std::filesystem::remove(CaseFolder() / "Muster" / "Create 1.txt");
    const std::string text = Run(true);
    EXPECT_NE(text.find("progress text 0: Processing only current layer..."), std::string::npos) << text;
    // The counter ends at 1/1 here, where the run without Shift reaches 4/4.
    EXPECT_NE(text.find("progress text 1: Part Layout Edit Clip 1 1/1"), std::string::npos) << text;
    EXPECT_NE(text.find(" erfolgreich"), std::string::npos) << "the missing sample's layer is not run";
}

}  // namespace
