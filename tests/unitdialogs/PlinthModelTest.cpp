/*
 * Checks that a plinth record keeps its values when it is stored, read back at several versions,
 * mirrored and loaded from a text preset. The version tests share one path: fill a PlinthRecord,
 * stamp a version on it, swap its bytes, write it into a DataObject and let
 * PlinthModel::ReadRecord decode it. The stamp comes before the swap and the write comes last.
 * Whole-record checks compare raw bytes, so they also catch a change in a field that has no
 * expectation of its own.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "model/unit/PlinthModel.h"

namespace {

// Finds the data object that SaveToObject leaves on its owner. The record's own bytes begin with
// PLIN, so the two tags cannot stand in for each other.
constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class PlinthModelTest : public HostFixture {};

// The values differ from the defaults, so a field that was not read shows up as its default:
// thickness 22 against 19, centre shrink 7 against 2, height 100 against 0.
PlinthRecord Changed()
{
    PlinthRecord r;
    r.SetPlinthSetbackLeft(30);
    r.SetPlinthHeight(100);
    r.SetPlinthGapLeft(2);
    r.SetPlinthCentreCount(3);
    r.SetPlinthCornerFrontLeft(4);
    r.SetPlinthThicknessLeft(22);
    r.SetHasPlinthBuildLeft(true);
    r.SetPlinthNotchFront(15);
    r.SetCenterShrink(7);
    return r;
}

TEST_F(PlinthModelTest, ANewRecordHoldsItsDefaults)
{
    const PlinthRecord r;
    EXPECT_EQ(PlinthRecord::kTag, r.GetTag());
    EXPECT_EQ(211, r.GetVersion());
    EXPECT_EQ(0.0, r.GetPlinthHeight());
    EXPECT_EQ(19.0, r.GetPlinthThicknessCentre());
    EXPECT_EQ(1, r.GetPlinthCornerBackRight());
    EXPECT_TRUE(r.IsMitreBack() && r.IsMitreLeft() && r.IsMitreRight());
    EXPECT_EQ('I', r.GetBackLeftFix());
    EXPECT_EQ('i', r.GetWoodenPinFrontPosition());
    EXPECT_EQ(9.5, r.GetWoodenPinPlinthZMeasure());
    EXPECT_EQ(50.0, r.GetFrontGrooveRecess());
}

// First a save and read at the current version, checked down to the byte layout, then the same
// values under older and newer version stamps.
TEST_F(PlinthModelTest, StoredRecordsReadBackAsFarAsTheirVersionHolds)
{
    CADObjectGroup owner;
    PlinthModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    const uint8_t* bytes = stored.GetRecord();
    EXPECT_EQ(0, std::memcmp(bytes, "PLIN", 4));
    // 100 is 1.5625 times 2 to the 6th, which as a double is 0x4059 followed by zeros, so the high
    // byte 0x40 comes first in the stored record.
    const uint8_t hundred[8] = {0x40, 0x59, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(bytes + 90, hundred, 8)) << "height big-endian";
    double gap = 0;
    // Offset 156 is not a multiple of 8, so the double is copied out rather than read through a
    // cast pointer.
    std::memcpy(&gap, bytes + 156, sizeof gap);
    EXPECT_EQ(2.0, gap) << "the gaps are stored in host (little-endian) order";
    PlinthModel read(nullptr, false);
    read.ReadRecord(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), PlinthRecord::kSize)) << "byte for byte";

    // Each flag says whether that version's field is expected to arrive; otherwise the default is.
    // Height and setback are expected at every version listed.
    const struct { int16_t version; bool count; bool gap; bool thickness; bool notch; bool shrink; } cases[] = {
        {200, false, false, false, false, false},
        {205, true, true, false, false, false},
        {209, true, true, true, true, false},
        {212, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PlinthRecord old = Changed();
        old.StoreVersion(c.version);
        DataObject object(PlinthRecord::kSize, kFRCL);
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);
        // The model gets a unit here because reading version 212, above the current 211, must be
        // noted on it.
        CabinetUnit unit;
        PlinthModel back(&unit, false);
        back.ReadRecord(object);
        const PlinthRecord& r = *back.GetRecord();
        EXPECT_EQ(c.version, back.GetStoredVersion());
        EXPECT_EQ(100, r.GetPlinthHeight());
        EXPECT_EQ(30, r.GetPlinthSetbackLeft());
        EXPECT_EQ(c.count ? 3 : 0, r.GetPlinthCentreCount());
        EXPECT_EQ(c.gap ? 2 : 0.0, r.GetPlinthGapLeft());
        EXPECT_EQ(c.thickness ? 22 : 19.0, r.GetPlinthThicknessLeft());
        EXPECT_EQ(c.notch ? 15 : 0.0, r.GetPlinthNotchFront());
        EXPECT_EQ(c.shrink ? 7 : 2.0, r.GetCenterShrink());
        EXPECT_EQ(c.version > 211 ? 1 : 0, unit.GetNewerVersionFound());
    }
}

TEST_F(PlinthModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    PlinthRecord r = Changed();
    // Set on the left only, so a mirror that also swapped the wall joins would be noticed.
    r.SetHasWallJoinLeft(true);
    const PlinthRecord before = r;
    r.MirrorLeftRight();
    EXPECT_EQ(30, r.GetPlinthSetbackRight());
    EXPECT_EQ(22, r.GetPlinthThicknessRight());
    EXPECT_EQ(2, r.GetPlinthGapRight());
    EXPECT_TRUE(r.HasPlinthBuildRight());
    EXPECT_EQ(4, r.GetPlinthCornerFrontRight());
    EXPECT_TRUE(r.HasWallJoinLeft()) << "wall joins stay";
    EXPECT_EQ(15, r.GetPlinthNotchFront());
    r.MirrorLeftRight();
    EXPECT_EQ(0, std::memcmp(&before, &r, PlinthRecord::kSize));
}

// Below version 209 the front codes 2 and 3 become 4 and 5, while a back code 2 stays 2. From 209
// on, 2 and 3 stand as they are. 7 and -1 are out of range and give 4.
TEST_F(PlinthModelTest, OldCornerCodesAreRenumberedAndCodesOutOfRangeReadAsFour)
{
    const struct { int16_t version; int16_t frontLeft, backLeft, frontRight; int16_t wantFL, wantBL, wantFR; } cases[] = {
        {208, 2, 2, 3, 4, 2, 5},
        {208, 7, 7, 1, 4, 4, 1},
        {209, 2, 3, -1, 2, 3, 4},
        {204, 3, 0, 5, 5, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PlinthRecord old;
        old.SetPlinthCornerFrontLeft(c.frontLeft);
        old.SetPlinthCornerBackLeft(c.backLeft);
        old.SetPlinthCornerFrontRight(c.frontRight);
        // Shows how much of the record was taken: 7 comes through for version 204, while 208 and
        // 209 fall back to 2.
        old.SetCenterShrink(7);
        old.StoreVersion(c.version);
        DataObject object(PlinthRecord::kSize, kFRCL);
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        PlinthModel model(nullptr, false);
        model.ReadRecord(object);
        const PlinthRecord& r = *model.GetRecord();
        EXPECT_EQ(c.wantFL, r.GetPlinthCornerFrontLeft());
        EXPECT_EQ(c.wantBL, r.GetPlinthCornerBackLeft());
        EXPECT_EQ(c.wantFR, r.GetPlinthCornerFrontRight());
        EXPECT_EQ(211, r.GetVersion());
        EXPECT_EQ(c.version == 204 ? 7.0 : 2.0, r.GetCenterShrink()) << "204 is read whole";
    }
}

TEST_F(PlinthModelTest, PresetsReadTheirKeysAndLegacyCorners)
{
    const auto file = userDir() / "Kick.txt";
    // One thickness key has to reach all five thicknesses. The old corner keys turn into wall join
    // and mitre flags, whereas CornerFrontRight is stored as the code itself.
    WriteFileBytes(file, "Hoehe:100\r\nPlattenstaerke:25\r\nFrontLeftCorner:3\r\nBackLeftCorner:1\r\nCenterCnt:-3\r\n"
                         "BuildFront:1\r\nCornerFrontRight:5\r\nGapLeft:2.5\r\nWoodenPinFrontPosition:102\r\n"
                         "FrontHasGroove:1\r\nBackRightFix:P\r\n");
    PlinthModel model(nullptr, false);
    PlinthRecord& r = *model.GetRecord();
    // Both values are set beforehand to show that loading replaces them: the missing fixing key
    // resets M to I, and the count of -3 turns 2 into 0.
    r.SetBackLeftFix('M');
    r.SetPlinthCentreCount(2);
    model.LoadFromPreset(NativePath::FromNative(file.string()), nullptr);
    EXPECT_EQ(100, r.GetPlinthHeight());
    for (double t : {r.GetPlinthThicknessFront(), r.GetPlinthThicknessLeft(), r.GetPlinthThicknessRight(),
                     r.GetPlinthThicknessBack(), r.GetPlinthThicknessCentre()})
        EXPECT_EQ(25, t);
    EXPECT_TRUE(r.HasWallJoinLeft()) << "legacy corner 3 is a wall join";
    EXPECT_FALSE(r.HasWallJoinRight());
    EXPECT_TRUE(r.IsMitreBack()) << "legacy corner 1 is a mitre";
    EXPECT_FALSE(r.IsMitreLeft());
    EXPECT_EQ('I', r.GetBackLeftFix()) << "an absent fixing reads as inner";
    EXPECT_EQ('P', r.GetBackRightFix());
    EXPECT_EQ(0, r.GetPlinthCentreCount()) << "a negative count builds no supports";
    EXPECT_EQ(5, r.GetPlinthCornerFrontRight());
    EXPECT_EQ(2.5, r.GetPlinthGapLeft());
    // The preset gives this letter as its character code, 102 for f, while BackRightFix is written
    // as the letter itself.
    EXPECT_EQ('f', r.GetWoodenPinFrontPosition());
    EXPECT_TRUE(r.FrontHasGroove());
    EXPECT_EQ(50, r.GetFrontGrooveRecess()) << "absent keys keep their values";

    EXPECT_TRUE(model.HasPart(7));
    EXPECT_FALSE(model.HasPart(37));
    EXPECT_FALSE(model.HasPart(40)) << "no supports counted";
    EXPECT_FALSE(model.HasPart(8));
    double height = 0;
    model.GetProperty(PlinthModel::kPropertyHeight, height);
    EXPECT_EQ(100, height);
    model.SetProperty(2, 5.0);
    // The property writes into the same record that r refers to, so the new height is visible
    // without fetching the record again.
    model.SetProperty(PlinthModel::kPropertyHeight, 80.0);
    EXPECT_EQ(80, r.GetPlinthHeight());

    // A file that cannot be read changes nothing.
    const PlinthRecord before = r;
    model.LoadFromPreset("missing.txt", nullptr);
    EXPECT_EQ(0, std::memcmp(&before, &r, PlinthRecord::kSize));
}

}  // namespace
