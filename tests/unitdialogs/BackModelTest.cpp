#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"
#include "unitdialogs/BackModel.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class BackModelTest : public HostFixture {};

BackRecord Changed()
{
    BackRecord r;
    r.SetKind(BackRecord::kGrooved);
    r.SetBackThickness(10);
    r.SetBackRebateLeft(4);
    r.SetHasBackInLeftSide(true);
    r.SetBackRebateWidth(3);
    r.SetGrooveGapTopBottom(0.5);
    r.SetMinScrewOverlap(9);
    r.SetConnectorZMeasure(4, 12);
    r.SetGrooveRebateInsetRT(true);
    r.SetDouble(596, 7.5);  // a nailer connector measure
    return r;
}

TEST_F(BackModelTest, ANewRecordHoldsItsDefaults)
{
    const BackRecord r;
    EXPECT_EQ(BackRecord::kTag, r.GetTag());
    EXPECT_EQ(2081, r.GetVersion());
    EXPECT_EQ(1, r.GetKind());
    EXPECT_EQ(8.0, r.GetBackThickness());
    EXPECT_EQ('M', r.GetBackMitre());
    EXPECT_EQ(1.0, r.GetGrooveGapLeftRight());
    EXPECT_EQ(6.0, r.GetMinScrewOverlap());
    EXPECT_EQ('i', r.GetConnectorPosition(3));
    EXPECT_EQ('i', r.Byte(620 + 2)) << "top nailer, top";
    EXPECT_EQ(0, r.Byte(620 + 3)) << "top nailer has no bottom entry";
    EXPECT_EQ(0, r.Byte(656 + 2)) << "bottom nailer has no top entry";
}

TEST_F(BackModelTest, StoredRecordsReadBackAsFarAsTheirVersionHolds)
{
    CADObjectGroup owner;
    BackModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    EXPECT_EQ(0, std::memcmp(stored.GetRecord(), "BACK", 4));
    const uint8_t kind[2] = {0, 3};
    EXPECT_EQ(0, std::memcmp(stored.GetRecord() + 54, kind, 2)) << "Art, big-endian";
    BackModel read(nullptr, false);
    read.ReadFromDataObject(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), BackRecord::kSize)) << "byte for byte";

    const struct { int16_t version; bool rebateWidth; bool grooveGap; bool screw; bool insetRT; } cases[] = {
        {204, false, false, false, false},
        {2077, true, true, false, false},
        {2080, true, true, true, true},
        {2082, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        BackRecord old = Changed();
        old.StoreVersion(c.version);
        DataObject object(BackRecord::kSize, kFRCL);
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);
        CabinetUnit unit;
        BackModel back(&unit, false);
        back.ReadFromDataObject(object);
        const BackRecord& r = *back.GetRecord();
        EXPECT_EQ(2081, r.GetVersion());
        EXPECT_EQ(3, r.GetKind());
        EXPECT_EQ(4, r.GetBackRebateLeft());
        EXPECT_EQ(c.rebateWidth ? 3 : 0.0, r.GetBackRebateWidth());
        EXPECT_EQ(c.grooveGap ? 0.5 : 0.0, r.GetGrooveGapTopBottom());
        EXPECT_EQ(c.screw ? 9 : 6.0, r.GetMinScrewOverlap());
        EXPECT_EQ(c.insetRT, r.IsGrooveRebateInsetRT());
        EXPECT_EQ(c.version > 2080 ? 7.5 : 0.0, r.GetDouble(596));
        EXPECT_EQ(c.version > 2081 ? 1 : 0, unit.GetNewerVersionFound());
    }
}

TEST_F(BackModelTest, MirroringSwapsTheLeftAndRightValuesAndTwiceRestores)
{
    BackRecord r = Changed();
    r.SetFinishedBackOverhangLeft(2);
    r.SetTopNailerRecessRight(5);
    const BackRecord before = r;
    r.MirrorLeftRight();
    EXPECT_EQ(4, r.GetBackRebateRight());
    EXPECT_TRUE(r.HasBackInRightSide());
    EXPECT_FALSE(r.HasBackInLeftSide());
    EXPECT_TRUE(r.IsGrooveRebateInsetLT());
    EXPECT_EQ(2, r.GetFinishedBackOverhangRight());
    EXPECT_EQ(5, r.GetTopNailerRecessLeft());
    EXPECT_EQ(12, r.GetConnectorZMeasure(4)) << "connector values stay";
    r.MirrorLeftRight();
    EXPECT_EQ(0, std::memcmp(&before, &r, BackRecord::kSize));
}

}  // namespace
