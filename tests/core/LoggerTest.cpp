// Run logs: one block per command run in LWLog.txt of the host user folder; named logs in Logs.

#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "core/LWLogger.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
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

}  // namespace
