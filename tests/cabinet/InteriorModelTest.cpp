#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "cabinet/InteriorModel.h"
#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class InteriorModelTest : public HostFixture {};

InteriorRecord Changed()
{
    InteriorRecord r;
    r.SetTopBackOffset(5);
    r.SetCornerKindTopLeft('G');
    r.SetConnectorDistanceTopLeft(37);
    r.SetFaceFrameKind('F');
    r.SetFaceFrameWidthLeft(45);
    r.SetHoleRowDiameter(8);
    r.SetFaceFrameThicknessV(22);
    r.SetFaceFrameThicknessH(23);
    r.SetFrontFrameThicknessH(24);
    r.SetHasFaceFrameLeft(false);
    r.SetDouble(136, 3.25);  // a reserved double is kept as stored
    return r;
}

DataObject Store(InteriorRecord record, CADObject& owner, int16_t version)
{
    record.StoreVersion(version);
    DataObject object(InteriorRecord::kSize, kFRCL);
    record.SwapByteOrder();
    record.WriteToObject(object, 0);
    record.SwapByteOrder();
    object.AttachTo(owner);
    return object;
}

TEST_F(InteriorModelTest, ANewRecordHoldsItsDefaults)
{
    const InteriorRecord r;
    EXPECT_EQ(InteriorRecord::kTag, r.GetTag());
    EXPECT_EQ(218, r.GetVersion());
    for (double w : {r.GetFaceFrameWidthTop(), r.GetFaceFrameWidthLeft(), r.GetFaceFrameWidthRight(),
                     r.GetFaceFrameWidthBottom()})
        EXPECT_EQ(60.0, w);
    EXPECT_EQ(19.0, r.GetFaceFrameThicknessV());
    EXPECT_EQ(19.0, r.GetFrontTraverseThickness());
    EXPECT_EQ(19.0, r.GetBackTraverseThickness());
    EXPECT_EQ(12.0, r.GetHoleRowDrillDepth());
    EXPECT_EQ(5.0, r.GetHoleRowDiameter());
    EXPECT_EQ(10.0, r.GetConnectorDistanceFront());
    EXPECT_EQ(10.0, r.GetDowelDistanceBack());
    for (char k : {r.GetCornerKindBottomLeft(), r.GetCornerKindTopLeft(), r.GetCornerKindBottomRight(),
                   r.GetCornerKindTopRight()})
        EXPECT_EQ('S', k);
    EXPECT_EQ('N', r.GetFaceFrameKind());
    EXPECT_EQ('H', r.GetFaceFrameCornerBottomRight());
    EXPECT_TRUE(r.HasFaceFrameTop() && r.HasFaceFrameBottom() && r.HasFaceFrameLeft() && r.HasFaceFrameRight());
    EXPECT_FALSE(r.HasFrontTraverse() || r.HasBackTraverse() || r.HasSidesToBottom());
}

TEST_F(InteriorModelTest, TheRecordIsStoredBigEndianAndReadsBackByteForByte)
{
    CADObjectGroup owner;
    InteriorModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    const uint8_t* bytes = stored.GetRecord();
    EXPECT_EQ(0, std::memcmp(bytes, "INTR", 4));
    const uint8_t five[8] = {0x40, 0x14, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(bytes + 56, five, 8)) << "ObenRueck 5.0, big-endian";
    EXPECT_EQ('G', bytes[387]);

    InteriorModel read(nullptr, false);
    read.ReadRecord(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), InteriorRecord::kSize));
}

TEST_F(InteriorModelTest, AnOlderRecordReadsAsFarAsItsStoredSize)
{
    CADObjectGroup owner;
    const struct { int16_t version; bool diameter; bool faceFrame; bool frameH; } cases[] = {
        {210, false, false, false},  // 520 bytes
        {215, true, true, false},    // 672 bytes
        {218, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        DataObject object = Store(Changed(), owner, c.version);
        CabinetUnit unit;
        InteriorModel read(&unit, false);
        read.ReadRecord(object);
        const InteriorRecord& r = *read.GetRecord();
        EXPECT_EQ(5, r.GetTopBackOffset());
        EXPECT_EQ(37, r.GetConnectorDistanceTopLeft());
        EXPECT_EQ(3.25, r.GetDouble(136));
        EXPECT_EQ(c.faceFrame ? 'F' : 'N', r.GetFaceFrameKind());
        EXPECT_EQ(c.faceFrame ? 45 : 60.0, r.GetFaceFrameWidthLeft());
        EXPECT_EQ(c.diameter ? 8 : 5.0, r.GetHoleRowDiameter());
        EXPECT_EQ(c.frameH ? 23 : 0.0, r.GetFaceFrameThicknessH());
        EXPECT_EQ(c.version >= 216 ? false : true, r.HasFaceFrameLeft());
        EXPECT_EQ(218, r.GetVersion());
        EXPECT_EQ(0, unit.GetNewerVersionFound());
    }
    DataObject newer = Store(Changed(), owner, 219);
    CabinetUnit unit;
    InteriorModel read(&unit, false);
    read.ReadRecord(newer);
    EXPECT_EQ(1, unit.GetNewerVersionFound());
    EXPECT_EQ(24, read.GetRecord()->GetFrontFrameThicknessH());
}

TEST_F(InteriorModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    InteriorRecord r = Changed();
    r.SetConnectorPositionLT('a');
    const InteriorRecord before = r;
    r.Mirror();
    EXPECT_EQ('G', r.GetCornerKindTopRight());
    EXPECT_EQ('S', r.GetCornerKindTopLeft());
    EXPECT_EQ(37, r.GetConnectorDistanceTopRight());
    EXPECT_EQ(45, r.GetFaceFrameWidthRight());
    EXPECT_FALSE(r.HasFaceFrameRight());
    EXPECT_EQ('a', r.GetConnectorPositionRT());
    EXPECT_EQ(5, r.GetTopBackOffset()) << "not a left/right value";
    r.Mirror();
    EXPECT_EQ(0, std::memcmp(&before, &r, InteriorRecord::kSize));
}

}  // namespace
