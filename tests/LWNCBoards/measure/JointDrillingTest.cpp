// The joint drilling table of a board, its finishing pass, the drilling data of one half of a joint and
// the small shared operations of the joint routines.

#include <gtest/gtest.h>

#include <memory>

#include "HostFixture.h"
#include "core/files/LWLogger.h"
#include "LWNCBoards/measure/FittingContact.h"
#include "LWNCBoards/measure/JointDrilling.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

// Checks the drilling table of a board's joints from filling to finishing, and the routines that
// supply its values. Entries are claimed with Next() and kept with Commit();
// FinishJointDrillingTable then sorts them in place and marks where lines begin.
// JointDrillData::Fill turns a fitting record and an optional companion into the sizes of one
// joint half, with a flag choosing the half. The fixture's three records have mostly distinct
// numbers, so an expected value points back to the field it came from.
TEST(JointDrillingTable, KeepsAtMost512EntriesAndLogsThePositionsBeyond)
{
    // The logger is a singleton that may already hold entries, so the new message is found by its
    // index, the count taken here.
    const int logged = LWLogger::Instance().CountEntries();
    auto table = std::make_unique<JointDrillingTable>();
    // 600 positions against 512 places leave 600 - 512 = 88 dropped; the last one kept has i =
    // 511.
    for (int i = 0; i < 600; ++i) {
        table->Next().value1 = i;
        table->Commit();
    }
    EXPECT_EQ(512, table->Size());
    EXPECT_EQ(511, table->entries[511].value1) << "the last that fits stays; later ones are not drawn";
    EXPECT_EQ(88, table->dropped);
    // The log is checked only once the table is destroyed; one message must cover all 88
    // positions, not one each.
    table.reset();
    ASSERT_EQ(logged + 1, LWLogger::Instance().CountEntries());
    EXPECT_EQ("A board's joint drillings fill their table of 512: 88 more positions are not drawn.",
              std::string(LWLogger::Instance().GetEntry(size_t(logged)).GetText().bytes()));
    LWLogger::DestroyInstance();
}

TEST(JointDrillingTable, ANewEntryIsClearedWithItsPointsUnset)
{
    JointDrillingTable table;
    table.Next().diameter = 8;
    table.Commit();
    // Setting the count back makes Next() hand out the slot that still holds diameter 8, so the 0
    // below proves that Next() clears it.
    table.count = 0;
    const JointDrilling& e = table.Next();
    EXPECT_EQ(0, e.diameter);
    EXPECT_EQ(JointDrilling::kUnset, e.point3D.x);
}

TEST(FinishJointDrillingTable, OrdersEachLineByDescendingXAndMarksItsFirstEntry)
{
    JointDrilling t[4];
    // Lines are runs of equal y: (y 5: x 10, 50), (y 7: x 3), (y 5: x 30).
    t[0].edgePos = WorldPt(10, 5);
    t[1].edgePos = WorldPt(50, 5);
    t[2].edgePos = WorldPt(3, 7);
    t[3].edgePos = WorldPt(30, 5);
    EXPECT_EQ(4, FinishJointDrillingTable(t, 4));
    EXPECT_EQ(50, t[0].edgePos.x);
    EXPECT_EQ(30, t[1].edgePos.x);
    // Sorting reaches across the y 7 entry: the y 5 values 10, 50, 30 from slots 0, 1 and 3 go
    // back into those slots as 50, 30, 10.
    EXPECT_EQ(10, t[3].edgePos.x);
    EXPECT_EQ(3, t[2].edgePos.x) << "other lines keep their places";
    EXPECT_EQ(1, t[0].firstOfLine);
    EXPECT_EQ(0, t[1].firstOfLine);
    EXPECT_EQ(1, t[2].firstOfLine);
    EXPECT_EQ(1, t[3].firstOfLine) << "the line of y 5 starts again after y 7";
}

TEST(ReplaceIfBeyondPart, ReplacesOnlyADistanceBeyondBothDimensions)
{
    const WorldPt3 part(400, 300, 19);
    // The sign does not count: 500 exceeds both 400 and 300 and is replaced by 37, while 350
    // exceeds 300 but not 400 and stays.
    double far = -500, near = -350;
    ReplaceIfBeyondPart(far, part, 37);
    ReplaceIfBeyondPart(near, part, 37);
    EXPECT_EQ(37, far);
    EXPECT_EQ(-350, near);
}

class JointDrillDataTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fConnector.SetArticleId("CO-15");
        fConnector.SetFittingKind(0);
        fConnector.SetD21(15);  // drilling diameter
        fConnector.SetD22(8);   // second diameter
        fConnector.SetD23(13.5);
        fConnector.SetD24(12);
        fConnector.SetD20(24);  // drilling spacing
        fDowel.SetArticleId("BO-34");
        fDowel.SetFittingKind(6);
        fDowel.SetD15(34);  // connector spacing, also the bolt's position value
        fDowel.SetD26(8);   // bolt diameter
        fDowel.SetD25(11);  // bolt depth
        fDowel.SetD30(7);   // bolt length
        fPin.SetArticleId("WP-8");
        fPin.SetFittingKind(16);
        fPin.SetD14(8);                // dimension A
        fPin.SetSideDrillDepth(12);
        fPin.SetEndDrillDepth(25);
    }
    FittingRecord fConnector, fDowel, fPin;
};

TEST_F(JointDrillDataTest, EachHalfTakesItsRecordsValues)
{
    JointDrillData d;
    // Init seeds the values with 99, so any field Fill should have replaced would show up.
    d.Init(99, 99);
    EXPECT_FALSE(d.Fill(&fConnector, &fDowel, true)) << "different articles";
    EXPECT_EQ((std::vector<double>{15, 8, 13.5, 12, 24, 34, 7, 34, 0}),
              (std::vector<double>{d.diameter, d.diameter2, d.depth, d.depth2, d.drillSpacing, d.connectorSpacing,
                                   d.boltLength, d.boltValue, d.angle}));

    d.Init(0, 0);
    // With false the sizes come from the companion: 8 is its D26 and 11 its D25, at 90 degrees
    // instead of 0.
    d.Fill(&fConnector, &fDowel, false);
    EXPECT_EQ(8, d.diameter) << "the face half drills the bolt";
    EXPECT_EQ(11, d.depth);
    EXPECT_EQ(90, d.angle);

    d.Init(5, 5);
    d.Fill(&fConnector, nullptr, false);
    EXPECT_EQ(5, d.diameter) << "no bolt, nothing to take";

    d.Init(0, 0);
    d.Fill(&fPin, nullptr, false);
    EXPECT_EQ(8, d.diameter);
    EXPECT_EQ(12, d.depth);
    // The seeded 3 must become 0, so Fill clears the diameter here and does not merely leave it
    // alone. D14 then arrives as the bolt value and the end depth 25 as the bolt length.
    d.Init(3, 3);
    d.Fill(&fPin, nullptr, true);
    EXPECT_EQ(0, d.diameter) << "the pin's end half is its bolt only";
    EXPECT_EQ(8, d.boltValue);
    EXPECT_EQ(25, d.boltLength);

    // Fill returns true when both records have the same article id, whatever their other values.
    FittingRecord same = fConnector;
    EXPECT_TRUE(d.Fill(&fConnector, &same, true));
    same.SetArticleId("co-15");
    EXPECT_TRUE(d.Fill(&fConnector, &same, true)) << "article ids compare without case";
}

TEST_F(JointDrillDataTest, AShelfStudTakesItsDiameterFromNewerRecordsOnly)
{
    FittingRecord stud;
    stud.SetFittingKind(3);
    stud.SetD20(5);
    JointDrillData d;
    // The 4 is the fallback diameter. It survives version 211, and from version 212 on D20
    // replaces it.
    d.Init(4, 10);
    stud.StoreVersion(211);
    d.Fill(&stud, nullptr, false);
    EXPECT_EQ(4, d.diameter);
    stud.StoreVersion(212);
    d.Fill(&stud, nullptr, false);
    EXPECT_EQ(5, d.diameter);
}

TEST_F(JointDrillDataTest, TheConnectorInsetIsItsDrillingEdgeDistancePlusTheBoltsSpacing)
{
    MeasureKM m;
    // The edge distance uses the second diameter: 4 + 24 + 34 = 62.
    EXPECT_EQ(8 / 2.0 + 24 + 34, m.GetConnectorInset(fConnector, &fDowel));
    // Without a second diameter the first one counts, and with no bolt either, the result is 7.5
    // alone: neither 24 nor 34 is added.
    fConnector.SetD22(0);
    EXPECT_EQ(15 / 2.0, m.GetConnectorInset(fConnector, nullptr));
    EXPECT_EQ(25, m.GetConnectorInset(fPin, &fDowel)) << "a pin: its end drilling depth";
}

TEST_F(JointDrillDataTest, CornerCosinesByLetter)
{
    MeasureKM m;
    // The four values stand in the order L, R, l, r, so upper and lower case name different
    // corners; an unknown letter gives 0.
    m.CornerCosines = {0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ((std::vector<double>{0.1, 0.2, 0.3, 0.4, 0}),
              (std::vector<double>{m.GetCornerCosine('L'), m.GetCornerCosine('R'), m.GetCornerCosine('l'),
                                   m.GetCornerCosine('r'), m.GetCornerCosine('x')}));
}

TEST(ContactHeight, ARunnerKeepsItsHeightAsXOtherFittingsAsYAtEachEnd)
{
    FittingContact c;
    // Each coordinate has its own value, so the result shows both the axis and the end that were
    // chosen.
    c.StartPoint = WorldPt(10, 100);
    c.EndPoint = WorldPt(20, 200);
    FittingRecord runner, connector;
    runner.SetFittingKind(1);
    connector.SetFittingKind(0);
    c.Fitting = std::make_shared<FittingRecord>(runner);
    EXPECT_EQ(10, ContactHeight(c, false));
    c.Fitting = std::make_shared<FittingRecord>(connector);
    EXPECT_EQ(100, ContactHeight(c, false));
    EXPECT_EQ(200, ContactHeight(c, true));
}

}  // namespace
