#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class FillingsModelTest : public HostFixture {};

FillingsRecord Changed()
{
    FillingsRecord r;
    r.SetBreiteLinks(40);
    r.SetPosLeft(2);
    r.SetDoppelseiteLinks(1);
    r.SetDLTopOverlap(3);
    r.SetDLBotDeckelOptionen(3);
    r.SetHasLeftKranz(1);
    r.SetFrontLeftFix('M');
    r.SetDSstaerkeL(22);
    r.SetBlendenLeisteL(1);
    r.SetKranzBlendenLeisteBreiteL(12);
    r.SetKranzBlendenLeisteDickeH(6);
    return r;
}

TEST_F(FillingsModelTest, ANewRecordHoldsItsDefaults)
{
    const FillingsRecord r;
    EXPECT_EQ(FillingsRecord::kTag, r.GetTag());
    EXPECT_EQ(210, r.GetVersion());
    EXPECT_EQ(19.0, r.GetBreiteLinks());
    EXPECT_EQ(0.0, r.GetBlendenstaerkeL());
    EXPECT_EQ(19.0, r.GetBlendenstaerkeR());
    EXPECT_EQ(19.0, r.GetDSstaerkeL());
    EXPECT_EQ(19.0, r.GetDSstaerkeR());
    EXPECT_EQ('P', r.GetBackRightFix());
    EXPECT_EQ(' ', r.Byte(172));
    FillingsModel model(nullptr, false);
    EXPECT_FALSE(model.HasAnyScribe());
}

TEST_F(FillingsModelTest, StoredRecordsReadBackAsFarAsTheirVersionHolds)
{
    CADObjectGroup owner;
    FillingsModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    const uint8_t* bytes = stored.GetRecord();
    EXPECT_EQ(0, std::memcmp(bytes, "FILL", 4));
    const uint8_t posLeft[2] = {0, 2};
    EXPECT_EQ(0, std::memcmp(bytes + 168, posLeft, 2));
    double dickeH = 0;
    std::memcpy(&dickeH, bytes + 414, sizeof dickeH);
    EXPECT_EQ(6.0, dickeH) << "stored in host (little-endian) order";
    FillingsModel read(nullptr, false);
    read.ReadFromDataObject(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), FillingsRecord::kSize)) << "byte for byte";

    const struct { int16_t version; bool overlap; bool options; bool kranz; bool ds; bool strip; } cases[] = {
        {200, false, false, false, false, false},
        {203, true, true, false, false, false},
        {206, true, true, true, true, false},
        {211, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        FillingsRecord old = Changed();
        old.StoreVersion(c.version);
        DataObject object(FillingsRecord::kSize, kFRCL);
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);
        CabinetUnit unit;
        FillingsModel back(&unit, false);
        back.ReadFromDataObject(object);
        const FillingsRecord& r = *back.GetRecord();
        EXPECT_EQ(40, r.GetBreiteLinks());
        EXPECT_EQ(2, r.GetPosLeft());
        EXPECT_EQ(c.overlap ? 3 : 0.0, r.GetDLTopOverlap());
        EXPECT_EQ(c.options ? 3 : 0, r.GetDLBotDeckelOptionen());
        EXPECT_EQ(c.kranz ? 1 : 0, r.GetHasLeftKranz());
        EXPECT_EQ(c.ds ? 22 : 19.0, r.GetDSstaerkeL());
        EXPECT_EQ(c.strip ? 12 : 0.0, r.GetKranzBlendenLeisteBreiteL());
        EXPECT_EQ(c.version > 210 ? 1 : 0, unit.GetNewerVersionFound());
    }
}

TEST_F(FillingsModelTest, RemovingAllScribesLeavesTheOtherValues)
{
    FillingsModel model(nullptr, false);
    *model.GetRecord() = Changed();
    EXPECT_TRUE(model.HasAnyScribe());
    model.GetRecord()->SetKranzBlendenLeisteL(1);
    model.RemoveAllScribes();
    EXPECT_FALSE(model.HasAnyScribe());
    const FillingsRecord& r = *model.GetRecord();
    EXPECT_EQ(0, r.GetBlendenLeisteL());
    EXPECT_EQ(1, r.GetKranzBlendenLeisteL()) << "the cornice strips stay";
    EXPECT_EQ(40, r.GetBreiteLinks());
    model.GetRecord()->SetPosRight(3);
    EXPECT_TRUE(model.HasAnyScribe()) << "a double panel position counts";
}

TEST_F(FillingsModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    FillingsRecord r = Changed();
    r.SetDLBoden(1);
    const FillingsRecord before = r;
    r.MirrorLeftRight();
    EXPECT_EQ(40, r.GetBreiteRechts());
    EXPECT_EQ(2, r.GetPosRight());
    EXPECT_EQ(1, r.GetDoppelseiteRechts());
    EXPECT_EQ(3, r.GetDRBotDeckelOptionen());
    EXPECT_EQ('M', r.GetFrontRightFix());
    EXPECT_EQ(22, r.GetDSstaerkeR());
    EXPECT_EQ(1, r.GetDLBoden()) << "not exchanged";
    r.MirrorLeftRight();
    EXPECT_EQ(0, std::memcmp(&before, &r, FillingsRecord::kSize));
}

}  // namespace
