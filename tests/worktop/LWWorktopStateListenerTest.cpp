/*
 * Feeds status and change codes straight to a worktop state listener and watches two effects:
 * which handle is held as the last created worktop, and whether the data tracker has rows under
 * the object's identifier. Each test places its own worktop and gives it an identifier first,
 * because the rows are looked up by it. The last test goes through the registered listener
 * instead, with the host itself raising the notices.
 */
#include <gtest/gtest.h>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/VWCallbackContextGuard.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopStateListener.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

class LWWorktopStateListenerTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
        fTracker = AttachDataTracker();
        // The last created worktop is held outside the fixture, so it is cleared here; a handle
        // left by an earlier test could otherwise satisfy a check.
        MarkWorktopCreated(nullptr);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Looks under the identifier the object has now, so after a renewal it asks for the new
    // identifier's rows.
    bool HasRows(const VWObjectHandle& object)
    {
        TXString type;
        return fTracker->GetValueText(LWUUIDObject(object).GetUUID(), 0, "part_type", type) == kDataTrackerOK;
    }
    std::shared_ptr<DataTracker> fTracker;
    LWWorktopStateListener fListener;
};

TEST_F(LWWorktopStateListenerTest, OtherStatusesAndCodesChangeNothing)
{
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, true);
    EnsureObjectUUID(worktop);
    fListener.OnStatus(worktop.GetHandle(), 1);
    EXPECT_EQ(nullptr, GetLastCreatedWorktop());
    // These are neighbours of the codes that act in these tests: 8, 9 and 12.
    for (int32_t code : {0, 7, 10, 11, 13})
        fListener.OnChange(worktop.GetHandle(), code);
    EXPECT_FALSE(HasRows(worktop));
    fListener.OnStatus(worktop.GetHandle(), 0);
    EXPECT_EQ(worktop.GetHandle(), GetLastCreatedWorktop());
    fListener.OnChange(worktop.GetHandle(), 12);
    EXPECT_TRUE(HasRows(worktop));
    // Must follow code 12: without rows to take away, the check below would hold for a listener
    // that did nothing.
    fListener.OnChange(worktop.GetHandle(), 9);
    EXPECT_FALSE(HasRows(worktop));
}

TEST_F(LWWorktopStateListenerTest, ADuplicateGetsItsOwnIdentifierBeforeItsRows)
{
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, true);
    EnsureObjectUUID(worktop);
    fListener.OnChange(worktop.GetHandle(), 12);
    const TXString original = LWUUIDObject(worktop).GetUUID();
    const VWObjectHandle copy(d().DuplicateObject(worktop.GetHandle()));
    // The copy has to start with the source's identifier, or the later difference would prove
    // nothing.
    ASSERT_EQ(original, LWUUIDObject(copy).GetUUID());
    fListener.OnChange(copy.GetHandle(), 8);
    const TXString renewed = LWUUIDObject(copy).GetUUID();
    EXPECT_NE(original, renewed);
    EXPECT_TRUE(HasRows(copy));
    EXPECT_TRUE(HasRows(worktop)) << "the source's rows stay";
    EXPECT_EQ(original, LWUUIDObject(worktop).GetUUID());
}

TEST_F(LWWorktopStateListenerTest, TheHostsNoticesOutsideTheLibrarysEntriesReachTheListener)
{
    // The host makes and copies objects with no host installed: the registered listener answers with
    // the host it was added to, so a placed worktop is remembered for its default material and a copy
    // gets its own identifier.
    RegisterWorktopStateListener();
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, true);
    EnsureObjectUUID(worktop);
    // Cleared after the first worktop is made, so that only the placement below can set it.
    MarkWorktopCreated(nullptr);
    MCObjectHandle placed = nullptr;
    MCObjectHandle copy = nullptr;
    {
        const VWCallbackContextGuard none(nullptr);
        placed = d().CreatePluginObject("LW Worktop", WorldPt{0, 0}, 0);
        copy = d().DuplicateObject(worktop.GetHandle());
    }
    EXPECT_EQ(placed, GetLastCreatedWorktop());
    EXPECT_NE(LWUUIDObject(worktop).GetUUID(), LWUUIDObject(VWObjectHandle(copy)).GetUUID());
}

}  // namespace
