#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "cabinet/TopModel.h"
#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class TopModelTest : public HostFixture {};

TopRecord Changed()
{
    TopRecord r;
    r.SetTopOverhangLeft(10);
    r.SetTopCoverThickness(30);
    r.SetBottomOverhangRight(7);
    r.SetHasTopWidthToPanels(true);
    r.SetHasBottomWidthToPanelsR(true);
    r.SetHasBottomCover(true);
    r.SetTopCoverOffset(4);
    r.SetBottomCoverOffset(6);
    return r;
}

TEST_F(TopModelTest, ANewRecordHoldsItsDefaults)
{
    const TopRecord r;
    EXPECT_EQ(TopRecord::kTag, r.GetTag());
    EXPECT_EQ(205, r.GetVersion());
    for (double v : {r.GetTopOverhangRight(), r.GetTopOverhangLeft(), r.GetTopOverhangBack(), r.GetTopOverhangFront(),
                     r.GetBottomOverhangRight(), r.GetBottomOverhangFront()})
        EXPECT_EQ(50.0, v);
    EXPECT_EQ(25.0, r.GetTopCoverThickness());
    EXPECT_EQ(25.0, r.GetBottomCoverThickness());
    EXPECT_FALSE(r.HasBottomCover() || r.IsBottomCoverOnPlinth() || r.TopUsesDocumentDefaults());
}

TEST_F(TopModelTest, StoredRecordsReadBackAsFarAsTheirVersionHolds)
{
    CADObjectGroup owner;
    TopModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    EXPECT_EQ(0, std::memcmp(stored.GetRecord(), "TOPP", 4));
    TopModel read(nullptr, false);
    read.ReadRecord(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), TopRecord::kSize)) << "byte for byte";

    for (int16_t version : {201, 203, 206}) {
        SCOPED_TRACE(version);
        TopRecord old = Changed();
        old.StoreVersion(version);
        DataObject object(TopRecord::kSize, kFRCL);
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);
        CabinetUnit unit;
        TopModel back(&unit, false);
        back.ReadRecord(object);
        EXPECT_EQ(version, back.GetStoredVersion());
        EXPECT_EQ(205, back.GetRecord()->GetVersion());
        EXPECT_EQ(30, back.GetRecord()->GetTopCoverThickness());
        EXPECT_EQ(version == 201 ? 0.0 : 4.0, back.GetRecord()->GetTopCoverOffset());
        EXPECT_EQ(version == 201 ? 0.0 : 6.0, back.GetRecord()->GetBottomCoverOffset());
        EXPECT_EQ(version > 205 ? 1 : 0, unit.GetNewerVersionFound());
    }
}

TEST_F(TopModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    TopRecord r = Changed();
    const TopRecord before = r;
    r.Mirror();
    EXPECT_EQ(10, r.GetTopOverhangRight());
    EXPECT_EQ(50, r.GetTopOverhangLeft());
    EXPECT_EQ(7, r.GetBottomOverhangLeft());
    EXPECT_TRUE(r.HasTopWidthToPanelsR());
    EXPECT_FALSE(r.HasTopWidthToPanels());
    EXPECT_TRUE(r.HasBottomWidthToPanels()) << "the bottom scribe switches are exchanged too";
    EXPECT_EQ(4, r.GetTopCoverOffset());
    r.Mirror();
    EXPECT_EQ(0, std::memcmp(&before, &r, TopRecord::kSize));
}

}  // namespace
