// The user job of the NC export acceptance test, run through lwhost as a user runs it: the sample folder
// data/AcceptanceTests/NCExportTests copied into the user folder, its drawing opened and the command
// NCAcceptanceTest run; then with one sample line changed.

#include "HostFixture.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

namespace fs = std::filesystem;

class AcceptanceTestJobTest : public HostFixture {
protected:
    fs::path Tests() const { return userDir() / "lw" / "Acceptance Tests" / "NCExportTests"; }
    std::string Run(int expected = 0)
    {
        HostOptions o = SampleJob(userDir());
        o.openDrawing = (Tests() / "NCTests.lwd").string();
        o.commands = {"NCAcceptanceTest"};
        std::ostringstream out, err;
        EXPECT_EQ(expected, RunHostJobApart(o, out, err)) << err.str() << out.str();
        return out.str();
    }
};

TEST_F(AcceptanceTestJobTest, TheSampleTestsPassAndAChangedSampleLineIsReported)
{
    fs::create_directories(Tests().parent_path());
    fs::copy(SampleFile("AcceptanceTests/NCExportTests"), Tests(), fs::copy_options::recursive);
    std::string text = Run();
    EXPECT_NE(std::string::npos, text.find("[inform] Tests erfolgreich")) << text;
    EXPECT_TRUE(fs::is_empty(Tests() / "Export")) << "every program matched and was deleted";
    EXPECT_FALSE(fs::exists(Tests() / "Errors.txt"));
    EXPECT_TRUE(fs::exists(Tests() / "LWNCLog.txt"));

    // Line 3 of Shelf A's sample names another tool.
    const fs::path sample = Tests() / "Muster-LW_VirtualNC" / "Shelf A Muster.vnc";
    std::string bytes = ReadFileBytes(sample);
    const size_t at = bytes.find("TOOL 1");
    ASSERT_NE(std::string::npos, at) << bytes;
    WriteFileBytes(sample, bytes.replace(at, 6, "TOOL 9"));
    text = Run();
    EXPECT_NE(std::string::npos, text.find("[critical] Tests waren fehlerhaft... (Errors.txt)")) << text;
    EXPECT_EQ("Dateiname\tFehlertext\r\n\r\nShelf A.vnc\t3\r\n", ReadFileBytes(Tests() / "Errors.txt"));
    EXPECT_TRUE(fs::exists(Tests() / "Export" / "Shelf A.vnc")) << "the mismatch stays for inspection";
}

}  // namespace
