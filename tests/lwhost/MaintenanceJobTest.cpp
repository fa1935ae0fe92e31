// The maintenance commands run through lwhost as a maintainer runs them.

#include "HostFixture.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

class MaintenanceJobTest : public HostFixture {
protected:
    // The temporary folder of the jobs (lwhost takes the system's).
    void SetUp() override
    {
        HostFixture::SetUp();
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
    ASSERT_EQ(RunHostJob(job, out, err), 0) << err.str() << out.str();
    const std::filesystem::path file = temp() / "ObjTree1.txt";
    EXPECT_NE(out.str().find("open with the system's program (recorded, not started): " + file.string()), std::string::npos)
        << out.str();
    const std::string text = ReadFileBytes(file);
    // The cabinet with its records, its groups one tab deeper, their parts' cutting-list records.
    EXPECT_EQ(text.rfind("kParametricNode ", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.substr(0, text.find('\n')).find(" [Base-1] "), std::string::npos);
    EXPECT_NE(text.find(" FO<FACO>"), std::string::npos);
    EXPECT_NE(text.find("\r\n\tgroupNode "), std::string::npos);
    EXPECT_NE(text.find("\r\n\t\t\tgroupNode "), std::string::npos);
    EXPECT_NE(text.find(" CLI:\"LW-Tuer / "), std::string::npos);
    // One tree, then the empty line.
    EXPECT_EQ(text.find("\r\n\r\n"), text.size() - 4);
}

}  // namespace
