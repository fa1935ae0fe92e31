// A frame's rows in the data tracker and its update listener: rows per part under the frame's UUID, a
// copy's own UUID, a deleted frame's rows gone, and statuses and codes the listener leaves alone.

#include "FrameFixture.h"

#include "database/tables/DataTracker.h"
#include "database/tables/SQLiteDB.h"
#include "frame/LWFrameStateListener.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "materials/MaterialTemplateObject.h"

namespace {

// Connects a real DataTracker to the test host and reads back what the frame code wrote,
// addressing rows by the frame's UUID and a sub-index, where 0 is the frame's own row.
class FrameTrackingTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        RegisterFrameType();
        MakeProfileSymbol("Eckig 60x20", 60, 20);
        fTracker = std::make_shared<DataTracker>(&host());
        // The code under test gets the very tracker the helpers below query. The lambda keeps its
        // own shared reference, under a new name because a member cannot be captured directly.
        host().RegisterInterface(IID_DataTracker, [tracker = fTracker] { return tracker; });
        SQLiteDB::Instance();
    }
    // The panel's symbol name goes into field 7 before Regenerate, which builds the parts and
    // writes the rows. The builder can go afterwards, as the rows belong to the frame's UUID.
    MCObjectHandle BuiltFrame(const char* panel)
    {
        MCObjectHandle frame = MakeRectFrame(600, 800);
        d().SetRecordField(d().GetParametricRecord(frame), 7, panel);
        LWPolyRahmen::Create(frame)->Regenerate();
        return frame;
    }
    TXString Id(MCObjectHandle frame) { return LWUUIDObject(VWObjectHandle(frame)).GetUUID(); }
    bool HasRows(MCObjectHandle frame)
    {
        TXString type;
        return fTracker->GetValueText(Id(frame), 0, "part_type", type) == kDataTrackerOK;
    }
    // "(none)" marks a missing row or key and so keeps it apart from an empty text.
    std::string Text(MCObjectHandle frame, int32_t sub, const char* key)
    {
        TXString value;
        return fTracker->GetValueText(Id(frame), sub, key, value) == kDataTrackerOK ? value.bytes() : "(none)";
    }
    // Returns -1 when there is no value, so a stored 0, such as the depth of a frame without
    // panel, stays distinguishable.
    double Real(MCObjectHandle frame, int32_t sub, const char* key)
    {
        double value = -1;
        return fTracker->GetValueReal(Id(frame), sub, key, value) == kDataTrackerOK ? value : -1;
    }
    std::shared_ptr<DataTracker> fTracker;
    LWFrameStateListener fListener;
};

}  // namespace

TEST_F(FrameTrackingTest, AFrameWritesItsRowsAndOneSetPerPart)
{
    MakeProfileSymbol("Panel 30", 30, 16);
    MCObjectHandle frame = BuiltFrame("Panel 30");
    ASSERT_FALSE(Id(frame).IsEmpty());
    EXPECT_EQ("LW Frame", Text(frame, 0, "part_type"));
    EXPECT_EQ("Frame", Text(frame, 0, "unit_unitname"));
    EXPECT_EQ(600, Real(frame, 0, "unit_unitwidth"));
    EXPECT_EQ(800, Real(frame, 0, "unit_unitheight"));
    EXPECT_EQ(16, Real(frame, 0, "unit_unitdepth")) << "the panel's thickness";
    // Two stiles, two rails and the panel: sub-indexes 0 to 4, part numbers 1 to 5, one board each.
    for (int32_t sub = 0; sub < 5; ++sub) {
        EXPECT_EQ(std::to_string(sub + 1), Text(frame, sub, "part_partnumber")) << sub;
        EXPECT_EQ(1.0, Real(frame, sub, "part_boardcount")) << sub;
    }
    // Sub-index 5 is the first one past the five parts, so no extra row was written.
    EXPECT_EQ("(none)", Text(frame, 5, "part_partnumber"));
    EXPECT_EQ("13", Text(frame, 4, "part_unitgroup"));

    // Without its panel symbol the frame reports no depth.
    MCObjectHandle without = BuiltFrame("No such panel");
    EXPECT_EQ(0, Real(without, 0, "unit_unitdepth"));
}

TEST_F(FrameTrackingTest, ACopyGetsItsOwnUUIDAndADeletedFrameLosesItsRows)
{
    MCObjectHandle frame = BuiltFrame("");
    const TXString original = Id(frame);
    // Duplicating takes the UUID along, so for the moment both frames point to the same rows.
    MCObjectHandle copy = d().DuplicateObject(frame);
    ASSERT_EQ(original, Id(copy));
    // Code 8 gives the copy a UUID of its own and writes its rows under it. Without the new UUID,
    // deleting either frame would take the rows of both.
    fListener.OnChange(copy, 8);
    EXPECT_NE(original, Id(copy));
    EXPECT_TRUE(HasRows(copy));
    EXPECT_TRUE(HasRows(frame)) << "the source's rows stay";
    EXPECT_EQ(original, Id(frame));

    fListener.OnChange(frame, 9);
    EXPECT_FALSE(HasRows(frame));
    EXPECT_TRUE(HasRows(copy));
    // Without a UUID there is nothing to track or untrack.
    MCObjectHandle bare = MakeRectFrame(600, 800);
    fListener.OnChange(bare, 12);
    fListener.OnChange(bare, 9);
    EXPECT_TRUE(Id(bare).IsEmpty());
}

TEST_F(FrameTrackingTest, OnlyStatusZeroAndCodesEightNineAndTwelveAct)
{
    MCObjectHandle frame = MakeRectFrame(600, 800);
    // With a UUID in place, missing rows below can only come from the ignored codes.
    EnsureObjectUUID(VWObjectHandle(frame));
    for (int32_t status : {1, 2, 8})
        fListener.OnStatus(frame, status);
    for (int32_t code : {0, 7, 10, 11, 13})
        fListener.OnChange(frame, code);
    EXPECT_FALSE(HasRows(frame));
    EXPECT_EQ(0, MaterialTemplateObjectList(VWObjectHandle(frame), 'F').GetCount());
    // Status 0 creates the material defaults, and code 12 then writes the rows.
    fListener.OnStatus(frame, 0);
    EXPECT_EQ(4, MaterialTemplateObjectList(VWObjectHandle(frame), 'F').GetCount()) << "one default per side";
    fListener.OnChange(frame, 12);
    EXPECT_TRUE(HasRows(frame));
}
