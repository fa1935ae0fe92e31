// Run logs: one block per command run in LWLog.txt of the host user folder; named logs in Logs.

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "SingletonsFixture.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace {

class LoggerTest : public SingletonsFixture {
protected:
    // One command run: log through the run log, then the command frame's end.
    void Run(const std::vector<TXString>& messages)
    {
        ResetSingletonRegistry();
        for (const TXString& m : messages)
            LWLogger::Instance().AddMessage(m);
        DestroyAllSingletons();
    }
    std::filesystem::path LogFile() { return userDir() / "LWLog.txt"; }
};

TEST_F(LoggerTest, EachRunAppendsOneBlock)
{
    Run({"first"});
    Run({});
    Run({"second", "third"});
    EXPECT_EQ(ReadFileBytes(LogFile()),
              "------- New Session ------\r\nfirst\r\n------- New Session ------\r\nsecond\r\nthird\r\n");
    EXPECT_FALSE(LWLogger::HasInstance());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(LoggerTest, RunWithoutMessagesLeavesNoFile)
{
    Run({});
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

TEST_F(LoggerTest, FormattedMessagesAreCutAt1023)
{
    LWLogger::Instance().AddFormatted("%s-%d", std::string(2000, 'x').c_str(), 5);
    LWLogger::Instance().AddFormatted("%d items", 3);
    ASSERT_EQ(LWLogger::Instance().CountEntries(), 2);
    EXPECT_EQ(LWLogger::Instance().GetEntry(0).GetText().GetLength(), 1023u);
    EXPECT_EQ(LWLogger::Instance().GetEntry(1).GetText().bytes(), "3 items");
    EXPECT_FALSE(LWLogger::Instance().HasErrors());
}

TEST_F(LoggerTest, ErrorsOfferTheLogFile)
{
    alerts().QueueAnswer(0);  // "Error log..."
    LWLogger::Instance().AddEntry("broken", LWLogEntry::kError);
    LWLogger::DestroyInstance();
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_EQ(alerts().Records()[0].text.bytes(), "LW Errors occured.");
    ASSERT_EQ(env().shellRequests.size(), 1u);
    EXPECT_EQ(env().shellRequests[0], LogFile().string());
}

TEST_F(LoggerTest, NamedLogRewritesItsFileInLogs)
{
    {
        LWLogger2 log;
        log.SetFileName("Costing.txt");
        log.AddEntry("old");
    }
    {
        LWLogger2 log;
        log.SetFileName("Costing.txt");
        log.AddBool("Flag", true);
        log.AddValue("Label: ", "");
        log.AddValue("Label: ", "v");
        EXPECT_EQ(log.CountEntries(), 2);
    }
    std::string path = NativePath::ToNative(GetLogsFilePath("Costing.txt"));
    EXPECT_EQ(ReadFileBytes(path), "Flag TRUE\r\nLabel: v\r\n");
}

// As on a full disk: the run log is appended to, so a block cut short is said at once; a named log keeps
// its earlier file whole and notes the failure in the run log.
TEST_F(LoggerTest, FailedLogWritesAreReportedAndKeepTheEarlierFile)
{
    Run({"first"});
    const std::string before = ReadFileBytes(LogFile());
    const int appended = RunWithFileSizeLimit(before.size() + 10, [&] {
        Run({"a block longer than the room that is left"});
        return alerts().Records().size() == 1 && alerts().Records()[0].text == "The run log could not be written.";
    });
    EXPECT_EQ(1, appended);

    {
        LWLogger2 log;
        log.SetFileName("Costing.txt");
        log.AddEntry("old");
    }
    const std::string named = NativePath::ToNative(GetLogsFilePath("Costing.txt"));
    const int rewritten = RunWithFileSizeLimit(0, [&] {
        ResetSingletonRegistry();
        {
            LWLogger2 log;
            log.SetFileName("Costing.txt");
            log.AddEntry("new");
        }
        return LWLogger::Instance().CountEntries() == 1 &&
               LWLogger::Instance().GetEntry(0).GetText().Contains("Costing.txt");
    });
    EXPECT_EQ(1, rewritten);
    EXPECT_EQ("old\r\n", ReadFileBytes(named));
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace
