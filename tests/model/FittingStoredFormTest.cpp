/*
 * Checks the byte layout of a stored fitting record and how much of it a read takes over for a
 * given version. One helper fills a record, a second stamps a version on a copy and writes it into
 * a data object, and the tests read that object into a new record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "SingletonsFixture.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

// Reading records raises the run-time version flag: its singleton must end with the test.
class FittingStoredFormTest : public SingletonsFixture {};

// Sets fields spread over the whole record, among them some that older versions lack: D32, the
// second accessory value, the order number and T17.
FittingRecord Changed()
{
    FittingRecord r;
    r.SetComponentCode(MakeTag('D', 'O', 'O', 'R'));
    r.SetComponentId(42);
    r.SetSide('l');
    r.SetArticleId("H-110");
    r.SetQuantity(3);
    r.SetFittingKind(2);
    r.SetD1(37.5);
    r.SetD32(12);
    r.SetSecondAccessoryValue(4);
    r.SetC1('K');
    r.SetOrderNumber("ORD-1");
    r.SetT17("last text");
    return r;
}

// Works on a copy, so the caller's record keeps its version. The object has full size and holds
// all values whatever the version, so a value absent after reading was left out because of the
// version.
DataObject Store(FittingRecord record, int16_t version)
{
    record.StoreVersion(version);
    DataObject object(FittingRecord::kRecordSize, kFRCL);
    record.WriteToStored(object);
    return object;
}

TEST_F(FittingStoredFormTest, AFittingIsStoredBigEndianAndReadsBackByteForByte)
{
    FittingRecord record = Changed();
    DataObject object = Store(record, FittingRecord::kVersion);
    ASSERT_TRUE(object.IsValid());
    const uint8_t* bytes = object.GetRecord();
    EXPECT_EQ(0, std::memcmp(bytes, "BESL", 4));
    const uint8_t id[4] = {0, 0, 0, 42};
    EXPECT_EQ(0, std::memcmp(bytes + 26, id, 4));
    const uint8_t quantity[2] = {0, 3};
    EXPECT_EQ(0, std::memcmp(bytes + 86, quantity, 2));
    EXPECT_EQ('K', bytes[116]) << "letters as they are";
    // Six bytes cover the five letters and the terminating zero.
    EXPECT_EQ(0, std::memcmp(bytes + 54, "H-110", 6)) << "texts as they are";

    FittingRecord read;
    EXPECT_EQ(0, read.ReadFromStored(object));
    EXPECT_EQ(0, std::memcmp(record.Bytes(), read.Bytes(), FittingRecord::kRecordSize));
}

TEST_F(FittingStoredFormTest, AnOlderFittingReadsAsFarAsItsStoredSize)
{
    // The cases build on each other: D32 is read from 204 on, and 225 reads everything.
    const struct { int16_t version; bool d32; bool accessory; bool orderNumber; bool t17; } cases[] = {
        {203, false, false, false, false},
        {204, true, false, false, false},
        {219, true, true, false, false},
        {224, true, true, true, false},
        {225, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        DataObject object = Store(Changed(), c.version);
        FittingRecord read;
        EXPECT_EQ(0, read.ReadFromStored(object));
        // After the read the record carries the current version, whatever was stored.
        EXPECT_EQ(225, read.GetVersion());
        EXPECT_EQ(42, read.GetComponentId());
        EXPECT_EQ(37.5, read.GetD1());
        EXPECT_EQ(c.d32 ? 12 : 0.0, read.GetD32());
        EXPECT_EQ(c.accessory ? 4 : 0.0, read.GetOffsetValue());
        EXPECT_EQ(c.orderNumber ? "ORD-1" : "", read.GetOrderNumber().bytes());
        EXPECT_EQ(c.t17 ? "last text" : "", read.GetT17().bytes());
    }
    // One version above the current: the read reports 1 but still takes the whole record.
    DataObject newer = Store(Changed(), 226);
    FittingRecord read;
    EXPECT_EQ(1, read.ReadFromStored(newer));
    EXPECT_EQ("last text", read.GetT17().bytes());
}

}  // namespace
