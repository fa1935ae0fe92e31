/*
 * Checks the back's record and the model around it: defaults, storage by version, array bounds,
 * mirroring, preset files, and the joint, gap, depth and screw arithmetic. Most tests take the
 * record from a BackModel through GetRecord, change it in place and then question the model, so
 * that one record is the state they share. The storage tests send it through SaveToObject,
 * GetDataObject and ReadFromDataObject and compare raw bytes, which also catches damage to fields
 * no getter is asked about.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "HostFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackFittingsPresets.h"
#include "model/unit/BackModel.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');


class BackModelTest : public HostFixture {
protected:
    TXString Preset(const char* name, const std::string& lines)
    {
        const std::filesystem::path path = userDir() / name;
        WriteFileBytes(path, lines);
        return TXString(path.string());
    }
};

// Gives fields of different ages a value other than the one they read when the stored version is
// too old to hold them. A field dropped by mistake therefore shows up in the version table below.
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
    // The kind set by Changed is 3, a 16-bit field at offset 54, so the high byte 0 must come
    // first. Saving without the swap on a little-endian machine would store 3, 0.
    const uint8_t kind[2] = {0, 3};
    EXPECT_EQ(0, std::memcmp(stored.GetRecord() + 54, kind, 2)) << "Art, big-endian";
    BackModel read(nullptr, false);
    read.ReadFromDataObject(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), BackRecord::kSize)) << "byte for byte";

    // Each row names the fields a version still holds. Version 204 has none of the four, 2077 adds
    // the rebate width and the groove gap, and 2080 adds the screw overlap and the inset flag. The
    // nailer measure at 596 is expected above 2080, here for 2082 alone.
    const struct { int16_t version; bool rebateWidth; bool grooveGap; bool screw; bool insetRT; } cases[] = {
        {204, false, false, false, false},
        {2077, true, true, false, false},
        {2080, true, true, true, true},
        {2082, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        BackRecord old = Changed();
        // The version goes in before SwapByteOrder, so that it is stored in the same byte order as
        // the rest and the reader can compare it.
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
        // A field beyond the stored version falls back to its default and not to the stored 9: the
        // screw overlap reads 6, as in a new record.
        EXPECT_EQ(c.screw ? 9 : 6.0, r.GetMinScrewOverlap());
        EXPECT_EQ(c.insetRT, r.IsGrooveRebateInsetRT());
        EXPECT_EQ(c.version > 2080 ? 7.5 : 0.0, r.GetDouble(596));
        // A version above the current 2081 is still read in full, but it is reported to the unit
        // handed to the model's constructor.
        EXPECT_EQ(c.version > 2081 ? 1 : 0, unit.GetNewerVersionFound());
    }
}

// Entries outside an array's range would reach the neighbouring fields (nailer measures, the inset
// flags): they read 0 or 'x', and setting them leaves the record, and so the stored record, as it was.
TEST_F(BackModelTest, ConnectorArraysAnswerOnlyTheirFourEntries)
{
    BackModel model(nullptr, false);
    BackRecord& r = *model.GetRecord();
    r = Changed();
    r.SetConnectorZMeasure(1, 99);
    r.SetConnectorPosition(1, 'a');
    const BackRecord before = r;
    // Sides run from 1 to 4. The values 0 and 5 lie just outside, and INT_MIN and INT_MAX would
    // overflow a check that computes an index or offset before testing the range.
    for (const int side : {0, 5, -1, 6, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(0.0, r.GetConnectorZMeasure(side));
        EXPECT_EQ('x', r.GetConnectorPosition(side));
        r.SetConnectorZMeasure(side, 123.5);
        r.SetConnectorPosition(side, 'q');
        for (const bool top : {true, false}) {
            EXPECT_EQ(0.0, r.GetNailerZMeasure(top, side));
            EXPECT_EQ('x', r.GetNailerPosition(top, side));
            r.SetNailerZMeasure(top, side, 123.5);
            r.SetNailerPosition(top, side, 'q');
        }
        // Comparing the whole record after each side shows which side made a stray write, whatever
        // field it hit.
        EXPECT_EQ(0, std::memcmp(&before, &r, BackRecord::kSize));
    }
    EXPECT_EQ(99.0, r.GetConnectorZMeasure(1));
    EXPECT_EQ('a', r.GetConnectorPosition(1));
    EXPECT_EQ(12.0, r.GetConnectorZMeasure(4));
    EXPECT_EQ('i', r.GetConnectorPosition(4));

    CADObjectGroup owner;
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    BackModel read(nullptr, false);
    read.ReadFromDataObject(stored);
    EXPECT_EQ(0, std::memcmp(&before, read.GetRecord(), BackRecord::kSize));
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

TEST_F(BackModelTest, PresetsReadTheRecordKeys)
{
    BackModel back(nullptr, false);
    back.LoadPresetFile(Preset("a.txt", "Art:2\r\nWandstaerke:12\r\nNutLuftLR:3\r\nGrooveGapLeftRight:4\r\n"
                                        "FalzLuftLR:5\r\nConnectorPositionTop:a\r\nNBConnectorZMeasureBottom:7\r\n"));
    const BackRecord& r = *back.GetRecord();
    EXPECT_EQ(2, r.GetKind());
    EXPECT_EQ(12, r.GetBackThickness());
    EXPECT_EQ(4, r.GetGrooveGapLeftRight()) << "the current key wins";
    EXPECT_EQ(5, r.GetRebateGapLeftRight()) << "the old key alone";
    EXPECT_EQ(0, r.GetBackMitre()) << "a missing BackMitre becomes 0";
    // The part number picks the array: 8 is the back, 27 the top nailer and 42 the bottom nailer.
    // The key with the prefix NB therefore has to arrive at part 42.
    EXPECT_EQ('a', back.GetConnectorPosition('t', 8));
    EXPECT_EQ(7, back.GetConnectorZMeasure('b', 42));
    EXPECT_EQ('i', back.GetConnectorPosition('b', 27)) << "the top nailer has no bottom entry: the back's";

    // This file is loaded over the first one in the same model, so the values 2 and 12 checked
    // next are left from a.txt.
    back.LoadPresetFile(Preset("b.txt", "Art:9\r\nBackMitre:P\r\n"));
    EXPECT_EQ(2, r.GetKind()) << "a kind outside 1 to 7 keeps the current one";
    EXPECT_EQ(12, r.GetBackThickness()) << "missing keys keep their fields";
    EXPECT_EQ('P', r.GetBackMitre());
    back.LoadPresetFile(TXString((userDir() / "missing.txt").string()));
    EXPECT_EQ(2, r.GetKind());
}

TEST_F(BackModelTest, JointModesEdgeGapsAndDepths)
{
    BackModel back(nullptr, false);
    BackRecord& r = *back.GetRecord();
    r.SetGrooveGapLeftRight(1.5);
    r.SetGrooveGapTopBottom(0.5);
    r.SetRebateGapLeftRight(2);
    r.SetHasBackInLeftSide(true);
    r.SetBackInTopBoard(true);
    r.SetTopNailerRecessTop(-1);
    r.SetBottomNailerRecessBack(3);
    r.SetBottomNailerRecessBottom(-2);
    // A captured edge gives the back's kind as its joint, and an edge whose board does not take
    // the back gives 1, as for kind 2 at 'o'. Kinds 4 and 7 keep their own number without a
    // captured right or left edge respectively making a difference. For kind 3 the side gap is 1.5
    // and the top gap 0.5. The nailers answer with their own recesses, -1 at the top and -2 at the
    // bottom.
    struct Case {
        int16_t kind;
        char side;
        int16_t part;
        int16_t joint;
        double gap;
    } cases[] = {
        {2, 't', 8, 2, 0},   {2, 'n', 8, 2, 2},  {2, 'o', 8, 1, 0},   {3, 'n', 8, 3, 1.5},
        {3, 't', 8, 3, 0.5}, {3, 'b', 8, 1, 0},  {4, 'o', 8, 4, 0},   {7, 'n', 8, 7, 0},
        {3, 't', 27, 1, -1}, {3, 'n', 27, 4, 0}, {3, 'n', 42, 4, 0},  {3, 'b', 42, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.side << c.part);
        r.SetKind(c.kind);
        EXPECT_EQ(c.joint, back.GetJointMode(c.side, c.part));
        EXPECT_EQ(c.gap, back.GetEdgeGap(c.side, c.part));
    }
    r.SetKind(3);
    r.SetBackSetback(20);
    r.SetBackWidth(10);
    EXPECT_EQ(30, back.GetDepthAllowance(true));
    EXPECT_EQ(0, back.GetDepthAllowance(false)) << "no back, no allowance";
    r.SetKind(7);
    // For kind 7 the back sticks out by what its thickness exceeds setback plus width, 20 + 10 =
    // 30. A thickness of 8 gives 0 and no negative value, 40 gives 10. Kind 1 sticks out by its
    // full thickness.
    EXPECT_EQ(0, back.GetProtrusion(true));
    r.SetBackThickness(40);
    EXPECT_EQ(10, back.GetProtrusion(true));
    r.SetKind(1);
    EXPECT_EQ(40, back.GetProtrusion(true));
    EXPECT_EQ(0, back.GetProtrusion(false));
    EXPECT_TRUE(back.HasPart(8));
    r.SetKind(5);
    EXPECT_FALSE(back.HasPart(8));
    EXPECT_FALSE(back.HasPart(27));
}

TEST_F(BackModelTest, ScrewPatternsHaveTwoCornerScrewsAtLeast)
{
    // Between the corner screws lie 1000 - 2 * 50 = 900, which holds four whole spacings of 200,
    // so there are five screws. With 12.5 and 300 it is 975, three spacings and four screws. Inner
    // screws are written as 0 and the last one as a negative corner distance. A spacing of 1, or a
    // length of 60 too short for both corners, falls back to two.
    const struct {
        double length, corner, spacing;
        int16_t count;
        const char* text;
    } cases[] = {
        {1000, 50, 200, 5, "50 0 0 0 -50"},
        {1000, 50, 1, 2, "50 -50"},
        {60, 50, 200, 2, "50 -50"},
        {1000, 12.5, 300, 4, "12.5 0 0 -12.5"},
    };
    for (const auto& c : cases) {
        int16_t count = 0;
        TXString text;
        BackModel::ScrewPattern(c.length, c.corner, c.spacing, count, text);
        EXPECT_EQ(c.count, count) << c.length << "/" << c.spacing;
        EXPECT_EQ(c.text, text.bytes());
    }
}

}  // namespace
