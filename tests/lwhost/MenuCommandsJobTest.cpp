// Menu commands of the library's own run by lwhost with --command: the workpiece appearance's host
// commands and the support page's address, both recorded by the host, never run.

#include "HostFixture.h"

#include <sstream>
#include <string>

#include "JobProcess.h"
#include "SampleJobs.h"

namespace {

// The tests name the commands in the job's options and then search the report that lwhost writes
// to the output stream.
class MenuCommandsJobTest : public HostFixture {};

TEST_F(MenuCommandsJobTest, TheRealisticAppearanceRunsItsFiveHostCommandsInOrder)
{
    const std::filesystem::path script = userDir() / "Appearance.uiscript";
    // The script is written here instead of taken from the data folder; it answers the one dialog
    // by setting control 13 and confirming.
    WriteFileBytes(script, "dialog WerkstueckDarstellenDialog\n  check 13 1\n  ok\n");
    HostOptions options = SampleJob(userDir() / "user");
    options.commands = {"WorkpieceAppearance"};
    options.uiScript = script.string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    // The search for the host commands begins at this result line, so they have to be reported
    // after it. Each further search starts at the previous match, which also fixes their order
    // among themselves.
    size_t at = text.find("command WorkpieceAppearance: result 1");
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* command : {"host command \"LW Reintegrate 3D routings\" 0: done",
                                "host command \"LW Create 3D routings\" 0: done",
                                "host command \"LW Subtract 3D routings\" 0: done", "host command \"Standard Views\" 8: done",
                                "host command \"Fit To Objects\" 0: done"}) {
        at = text.find(command, at);
        ASSERT_NE(at, std::string::npos) << command << "\n" << text;
    }
}

TEST_F(MenuCommandsJobTest, TheSupportPageOpensTheFormWithSerialSystemAndVersion)
{
    HostOptions options = SampleJob(userDir() / "user");
    options.commands = {"CheckProgramFolders", "SupportPage"};
    // No script is given here, only this default answer.
    options.uiDefault = "ok";
    // The space is there to test the escaping: "SN 42" has to arrive in the address as "SN%2042".
    options.serialNumber = "SN 42";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    const std::string opened = "shell open (recorded, not opened): https://www.example.com/en/lindwerk-en/support-form/?sn=SN%2042&os=";
    // The expected text stops after "&os=", because the value that follows is left unchecked. The
    // version is then looked for from this position on, so it must come after the serial number
    // and system, and its value is left open too.
    const size_t at = text.find(opened);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("&version=", at), std::string::npos) << text;
}

}  // namespace
