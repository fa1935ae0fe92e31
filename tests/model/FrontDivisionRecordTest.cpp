/*
 * Checks how a front division model saves its record, reads it back and handles the front code,
 * which travels in a record of its own. Models write into a data object and other models read from
 * it, so both directions are covered. The older form, with the code inside the division record, is
 * built by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SingletonsFixture.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

// Reading records raises the run-time version flag: its singleton must end with the test.
class FrontDivisionRecordTest : public SingletonsFixture {};

TEST_F(FrontDivisionRecordTest, TheRecordStoresWithoutItsLegacyCodeAndReadsBackByteForByte)
{
    CADObjectGroup owner;
    FrontAufteilungModel model(nullptr, false);
    // Refers to the model's own record, so the setters below change what the model saves.
    FrontDivisionRecord& r = *model.GetRecord();
    EXPECT_EQ(FrontDivisionRecord::kTag, r.GetTag());
    EXPECT_EQ(204, r.GetVersion());
    EXPECT_EQ(0, r.GetHighestNodeId());
    EXPECT_EQ(1.0, r.GetStoredAccuracy());
    r.SetName("Division");
    r.SetFrontCode("legacy");
    r.SetBoardThickness(19);
    model.RaiseHighestNodeId(12);
    model.RaiseHighestNodeId(5);
    EXPECT_EQ(12, model.GetHighestNodeId()) << "never lowered";
    model.SaveToObject(owner);
    EXPECT_STREQ("", r.GetFrontCode()) << "the full code goes into its own record";

    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    // The highest node id 12 is stored with its most significant byte first.
    const uint8_t id[4] = {0, 0, 0, 12};
    EXPECT_EQ(0, std::memcmp(stored.GetRecord() + 16490, id, 4));
    FrontAufteilungModel read(nullptr, false);
    read.ReadRecord(stored);
    // Saving emptied the code in this record as well and left its fields in machine byte order;
    // otherwise the two could not match as a whole.
    EXPECT_EQ(0, std::memcmp(&r, read.GetRecord(), FrontDivisionRecord::kSize));
}

TEST_F(FrontDivisionRecordTest, AnOldRecordGivesItsLegacyCodeOnlyToAnEmptyModel)
{
    CADObjectGroup owner;
    FrontDivisionRecord old;
    old.SetFrontCode("B(T)");
    old.SetFeetAndInch(true);
    old.SetStoredAccuracy(8);
    old.StoreVersion(201);
    DataObject object(FrontDivisionRecord::kSize, kFRCL);
    // The version must be set before the swap, so that it is turned with the other fields. From
    // here on this record is in stored order and no longer readable through its getters.
    old.SwapByteOrder();
    old.WriteToObject(object, 0);
    object.AttachTo(owner);

    CabinetUnit unit;
    FrontAufteilungModel empty(&unit, false);
    empty.ReadRecord(object);
    EXPECT_EQ("B(T)", empty.GetFrontCode().bytes());
    EXPECT_FALSE(empty.GetRecord()->IsFeetAndInch()) << "version 201 holds no unit system";
    EXPECT_EQ(1.0, empty.GetRecord()->GetStoredAccuracy()) << "the document's";
    // Version 201 is below the current 204, so the unit gets no mark for a newer one.
    EXPECT_EQ(0, unit.GetNewerVersionFound());

    FrontAufteilungModel filled(&unit, false);
    // The code is set before the read: a model that already has one keeps it, and the stored
    // "B(T)" is passed over.
    filled.SetFrontCode("S(D)", false);
    filled.ReadRecord(object);
    EXPECT_EQ("S(D)", filled.GetFrontCode().bytes());
    EXPECT_FALSE(filled.HasSameFrontCode(empty));
}

TEST_F(FrontDivisionRecordTest, TheFrontCodeRecordKeepsACodeOfAnyLength)
{
    CADObjectGroup owner;
    FrontAufteilungModel model(nullptr, false);
    // Two characters, 20000 and one more make 20003, to show that the code is not cut to a fixed
    // field.
    const std::string code = "H(" + std::string(20000, 'x') + ")";
    model.SetFrontCode(code, false);
    std::optional<DataObject> stored = model.CreateFrontCodeDataObject();
    ASSERT_TRUE(stored && stored->IsValid());
    EXPECT_EQ(0, std::memcmp(stored->GetRecord(), "FACO", 4));
    stored->AttachTo(owner);

    FrontAufteilungModel read(nullptr, false);
    // Starts with another code, so that the read has something to replace.
    read.SetFrontCode("old", false);
    read.ReadFrontCodeRecord(*stored);
    EXPECT_EQ(code, read.GetFrontCode().bytes()) << "always replaces the code";
    EXPECT_TRUE(read.HasSameFrontCode(model));

    FrontAufteilungModel empty(nullptr, false);
    // An empty code still gives a valid object; reading it clears the long code read before.
    std::optional<DataObject> none = empty.CreateFrontCodeDataObject();
    ASSERT_TRUE(none && none->IsValid());
    read.ReadFrontCodeRecord(*none);
    EXPECT_EQ("", read.GetFrontCode().bytes());
}

}  // namespace
