// The command frame: singletons made between runs, by the host's notices, go when the next run starts,
// unless that run is raised from inside a notice that still uses them.

#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "core/LWLogger.h"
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
        loggerKeptInEntry = RunInCommandFrame(EFolderSetUp::ByCommand, [] { return LWLogger::HasInstance() ? 1 : 0; }) == 1;
        loggerAfterEntry = LWLogger::HasInstance() && LWLogger::Instance().CountEntries() == 1;
    }
    bool loggerKeptInEntry = false;
    bool loggerAfterEntry = false;
};

TEST_F(CommandFrameTest, SingletonsOfANoticeGoWhenTheNextRunStartsNotInsideTheNotice)
{
    LoggingListener listener;
    listener.SetHost(&host());
    listener.OnState(nullptr, 0);
    EXPECT_TRUE(listener.loggerKeptInEntry) << "the notice's logger is still in use";
    EXPECT_TRUE(listener.loggerAfterEntry);
    ASSERT_TRUE(LWLogger::HasInstance());
    ASSERT_TRUE(HasSingletonRegistry());

    // The next run starts without them: the notice's logger was destroyed (its block written), and its
    // registry with it, not forgotten.
    bool fresh = false;
    RunInCommandFrame(EFolderSetUp::ByCommand, [&] {
        fresh = !LWLogger::HasInstance();
        return 1;
    });
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(LWLogger::HasInstance());
    EXPECT_FALSE(HasSingletonRegistry());
    EXPECT_NE(ReadFileBytes(userDir() / "LWLog.txt").find("noticed"), std::string::npos);
}

}  // namespace
