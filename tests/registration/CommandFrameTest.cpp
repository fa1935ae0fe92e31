// The command frame: singletons made between runs, by the host's notices, are not a run's; they stay
// alive and listed in their registry through the runs that follow, so that they are destroyed with it.

#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "core/files/LWLogger.h"
#include "registration/CommandFrame.h"
#include "sdk/HostBoundUpdateListener.h"

namespace {

class CommandFrameTest : public SingletonsFixture {};

// A listener whose notice logs, then raises an entry of the library.
class LoggingListener : public HostBoundUpdateListener {
public:
    void OnState(MCObjectHandle, int32_t) override
    {
        const NoticeScope scope(*this);
        LWLogger::Instance().AddMessage("noticed");
        loggerInEntry = RunInCommandFrame(EFolderSetUp::ByCommand, [] { return LWLogger::HasInstance() ? 1 : 0; }) == 1;
    }
    bool loggerInEntry = false;
};

TEST_F(CommandFrameTest, SingletonsOfANoticeStayListedThroughTheRunsThatFollow)
{
    LoggingListener listener;
    listener.SetHost(&host());
    listener.OnState(nullptr, 0);
    EXPECT_TRUE(listener.loggerInEntry);
    ASSERT_TRUE(LWLogger::HasInstance()) << "the entry's run did not take the notice's logger";
    RunInCommandFrame(EFolderSetUp::ByCommand, [] { return 1; });
    ASSERT_TRUE(LWLogger::HasInstance());
    ASSERT_EQ(1, LWLogger::Instance().CountEntries());

    // Still listed: destroying the singletons destroys it (its block is written), as at the end of a run.
    ASSERT_TRUE(HasSingletonRegistry());
    DestroyAllSingletons();
    EXPECT_FALSE(LWLogger::HasInstance());
    EXPECT_NE(ReadFileBytes(userDir() / "LWLog.txt").find("noticed"), std::string::npos);
}

}  // namespace
