// The machining record: its stored form, the objects it is stored in and the record of a fitting's drilling.

#include "HostFixture.h"

#include <cstring>
#include <string>

#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "host/document/HostDrawing.h"

namespace {

// Exercises MachiningRecord through the drawing: a record is attached to a new group with
// AddToObject and then checked either as raw stored bytes through Stored or as a rebuilt record
// through ReadBack. Both look the record up by its tag on the given object, so it must have been
// attached to that very object.
class MachiningRecordTest : public HostFixture {
protected:
    MCObjectHandle NewGroup() { return host().drawing().CreateGroup(); }
    // The record stored in the parent's first member.
    const uint8_t* Stored(MCObjectHandle parent)
    {
        // The pointer skips the data object's own prefix, so offsets in the tests count from the
        // record's first byte. Without a record the result is null, which callers assert before
        // reading.
        const MCObjectHandle data = CADObject(parent).GetDataObject(MachiningRecord::kTag).GetHandle();
        return data ? host().drawing().GetDataObjectBytes(data) + kDataObjectPrefixSize : nullptr;
    }
    MachiningRecord ReadBack(MCObjectHandle parent)
    {
        MachiningRecord record;
        record.ReadFromStored(CADObject(parent).GetDataObject(MachiningRecord::kTag));
        return record;
    }
};

TEST_F(MachiningRecordTest, FreshRecordStoresAndReadsBackByteForByte)
{
    const MachiningRecord fresh;
    EXPECT_EQ(-2, fresh.GetItemNumber());
    EXPECT_EQ(-2, fresh.GetFace());
    EXPECT_EQ(-1, fresh.GetMachiningKind());
    EXPECT_EQ(-1, fresh.GetCode16());
    EXPECT_EQ(32, fresh.GetCode32());
    EXPECT_EQ(' ', fresh.GetSideByte());
    EXPECT_TRUE(fresh.GetPosition().IsIdentity());
    EXPECT_TRUE(fresh.GetEndPosition().IsIdentity());
    EXPECT_TRUE(fresh.GetOwnerTransform().IsIdentity());
    EXPECT_EQ(MachiningRecord::kVersion, fresh.GetVersion());

    const MCObjectHandle parent = NewGroup();
    fresh.AddToObject(parent);
    ASSERT_NE(nullptr, Stored(parent));
    const MachiningRecord back = ReadBack(parent);
    // The comparison leaves out the last byte of the record.
    EXPECT_EQ(0, std::memcmp(fresh.Bytes(), back.Bytes(), size_t(MachiningRecord::kRecordSize) - 1));
}

TEST_F(MachiningRecordTest, StoredByteOrderOfTheFields)
{
    MachiningRecord record;
    record.SetCodeA(9);
    TransformMatrix placement = TransformMatrix::Translation(1, 2, 3);
    record.SetPosition(placement);
    record.SetFirstPoint(WorldPt(5, 7));
    record.SetParameter(3, 2.5);
    const MCObjectHandle parent = NewGroup();
    record.AddToObject(parent);
    const uint8_t* s = Stored(parent);
    ASSERT_NE(nullptr, s);
    // The explicit length lets zero bytes take part, as in 00 09, where a C string would end at
    // once.
    const auto bytes = [s](int offset, int n) { return std::string(reinterpret_cast<const char*>(s + offset), size_t(n)); };
    EXPECT_EQ(std::string("BEAR"), bytes(0, 4));
    // The default -2 is FFFE in 16 bits and is stored low byte first here.
    EXPECT_EQ(std::string("\xFE\xFF", 2), bytes(54, 2)) << "item number in the writer's order";
    EXPECT_EQ(std::string("\xFF\xFF", 2), bytes(62, 2)) << "kind big-endian";
    EXPECT_EQ(std::string("\x00\x09", 2), bytes(64, 2)) << "code A big-endian";
    // 3F F0 opens the double 1.0, the first element of a matrix that only translates.
    EXPECT_EQ(std::string("\x3F\xF0", 2), bytes(324, 2)) << "placement doubles big-endian";
    // 40 1C opens the double 7.0, the y value; 5.0 for x would begin with 40 14.
    EXPECT_EQ(std::string("\x40\x1C", 2), bytes(446, 2)) << "first point: y first, big-endian";
    double parameter;
    // Parameter 3 lies at 644 + 3 * 8 = 668; copying the bytes avoids reading a double through a
    // possibly unaligned pointer.
    std::memcpy(&parameter, s + 644 + 3 * 8, 8);
    EXPECT_EQ(2.5, parameter) << "parameters in the writer's order";

    const MachiningRecord back = ReadBack(parent);
    EXPECT_EQ(9, back.GetCodeA());
    EXPECT_EQ(placement, back.GetPosition());
    EXPECT_EQ(WorldPt(5, 7), back.GetFirstPoint());
}

TEST_F(MachiningRecordTest, NoObjectWithoutParentAndGroupsAreMarked)
{
    const size_t before = host().drawing().data().objects.size();
    MachiningRecord().AddToObject(nullptr);
    AddFittingMachiningRecord(-1, TransformMatrix(), 0, FittingRecord(), 0, nullptr, nullptr, false);
    EXPECT_EQ(before, host().drawing().data().objects.size());

    const MCObjectHandle parent = NewGroup();
    const MCObjectHandle group = NewGroup();
    // With a group given, the record goes onto that group, which becomes a member of the parent
    // and is marked with kSkipGroupTag; the parent itself gets no record.
    MachiningRecord().AddToObject(parent, group);
    EXPECT_EQ(group, CADObject(parent).GetFirstMemberHandle());
    EXPECT_TRUE(CADObject(group).HasDataObject(MachiningRecord::kSkipGroupTag));
    EXPECT_TRUE(CADObject(group).HasDataObject(MachiningRecord::kTag));
    EXPECT_FALSE(CADObject(parent).HasDataObject(MachiningRecord::kTag));
}

TEST_F(MachiningRecordTest, FittingDrillingRecord)
{
    FittingRecord fitting;
    fitting.SetArticleId("HINGE-1");
    fitting.SetD6(11);
    fitting.SetD23(23);
    fitting.SetD24(24);
    fitting.SetC3('L');
    for (bool through : {false, true}) {
        // A new parent for each pass keeps ReadBack from finding the record of the other pass.
        const MCObjectHandle parent = NewGroup();
        AddFittingMachiningRecord(7, TransformMatrix::Translation(10, 0, 0), 5, fitting, 1, parent, nullptr, through);
        const MachiningRecord r = ReadBack(parent);
        EXPECT_EQ(through ? 10 : 9, r.GetCodeA());
        EXPECT_EQ(9, r.GetMachiningKind());
        EXPECT_EQ(7, r.GetComponentId());
        EXPECT_EQ(MakeTag('D', 'O', 'G', 'P'), r.GetComponentCode());
        EXPECT_EQ(5, r.GetItemNumber());
        EXPECT_EQ(1, r.GetFlag1());
        EXPECT_EQ('L', r.GetSideByte());
        EXPECT_EQ("HINGE-1", r.GetArticleText().bytes());
        // D6, D24 and D23 go to parameters 0, 1 and 2, so the last two are not in numeric order.
        EXPECT_EQ(11, r.GetParameter(0));
        EXPECT_EQ(24, r.GetParameter(1));
        EXPECT_EQ(23, r.GetParameter(2));
        EXPECT_EQ(10, r.GetPosition().Offset().x);
    }
}

TEST_F(MachiningRecordTest, TextsAreCutTo63Characters)
{
    MachiningRecord record;
    record.SetArticleText(TXString(std::string(70, 'A')));
    record.SetFifthText("E");
    EXPECT_EQ(std::string(63, 'A'), record.GetArticleText().bytes());
    EXPECT_EQ(0, record.Bytes()[MachiningRecord::kArticleText + 63]);
    EXPECT_EQ("E", record.GetFifthText().bytes());
    // Parameters run from index 0 to 15, so index 16 yields 0 instead of reading on into the next
    // field.
    EXPECT_EQ(0.0, record.GetParameter(16)) << "no parameter beyond the sixteenth";
}

}  // namespace
