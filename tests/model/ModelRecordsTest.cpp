/*
 * Checks the base behaviour of fixed-size records: byte order, partial reads, version stamping and
 * the defaults of a new fitting. A packed test record with fields of several widths is swapped,
 * written to a data object and read into another record. Version tests also watch a flag in a
 * singleton, which outlives a single record and must be lowered between cases.
 */
#include <cstring>

#include "SingletonsFixture.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "hostobjects/records/DataRecord.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

#pragma pack(push, 1)
// A record of 1830 bytes with a few fields of each width.
class TestRecord : public DataRecord {
public:
    static constexpr int kSize = 1830;
    // Gives each byte a known value: the header is initialised before tag and version are put in,
    // and the body is cleared because it has no initialiser.
    TestRecord()
    {
        InitHeader();
        std::memset(body, 0, sizeof body);
        SetTag(MakeTag('B', 'O', 'X', 'X'));
        StoreVersion(219);
        SetPoint(WorldPt());
    }
    // Turns the wide fields round in place and is its own inverse. A new field of more than one
    // byte must be added here, or it would be stored in machine order; the body stays as it is.
    void Swap()
    {
        SwapBytes64(&width);
        SwapBytes32(&count);
        SwapBytes16(&small);
        SwapWorldPt(point);
        SwapHeader();
    }
    double width = 600.0;
    int32_t count = 7;
    int16_t small = -3;
    // The point's bytes: at this misaligned offset a WorldPt may only be copied in and out.
    void SetPoint(const WorldPt& p) { std::memcpy(point, &p, sizeof point); }
    WorldPt GetPoint() const
    {
        WorldPt p;
        std::memcpy(&p, point, sizeof p);
        return p;
    }
    uint8_t point[sizeof(WorldPt)];
    // Fills the record up to its size: the header takes 54 bytes and the four fields 30, which
    // leaves 1746.
    uint8_t body[kSize - kHeaderSize - 8 - 4 - 2 - 16];
};
#pragma pack(pop)
// Stops the build when padding or a changed field alters the size, since the offsets checked below
// rely on this layout.
static_assert(sizeof(TestRecord) == TestRecord::kSize);

class ModelRecordsTest : public SingletonsFixture {
protected:
    // Asks for the instance on each call, so after the singletons are destroyed it sees a new one.
    bool VersionChanged() { return RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged(); }
};

TEST_F(ModelRecordsTest, RecordsAreStoredBigEndianAndReadBackThroughTheSameSwap)
{
    TestRecord record;
    record.SetPoint(WorldPt(2.5, -1.0));
    DataObject object(TestRecord::kSize, kFRCL);
    ASSERT_TRUE(object.IsValid());
    // The write copies the bytes as they stand, so the record is swapped before it and swapped
    // back afterwards.
    record.Swap();
    record.WriteToObject(object, 0);
    record.Swap();
    // Packed fields are compared by value: EXPECT_EQ would bind a misaligned reference.
    EXPECT_EQ(600.0, double(record.width)) << "swapping twice restores the record";

    const uint8_t* stored = object.GetRecord();
    EXPECT_EQ(0, std::memcmp(stored, "BOXX", 4));
    EXPECT_EQ(0x00, stored[4]);
    EXPECT_EQ(219, stored[5]);
    const uint8_t count[4] = {0, 0, 0, 7};
    EXPECT_EQ(0, std::memcmp(stored + 62, count, 4));
    // As a 16-bit number -3 is 0xFFFD, with the high byte first.
    const uint8_t small[2] = {0xFF, 0xFD};
    EXPECT_EQ(0, std::memcmp(stored + 66, small, 2));
    const uint8_t point[16] = {0xBF, 0xF0, 0, 0, 0, 0, 0, 0, 0x40, 0x04, 0, 0, 0, 0, 0, 0};  // y, then x
    EXPECT_EQ(0, std::memcmp(stored + 68, point, 16));

    TestRecord read;
    // A new record already has width 600, so it is cleared to prove that the value comes from the
    // object.
    read.width = 0;
    // Tag and version are usable right after this call, without a swap.
    read.ReadHeader(object);
    EXPECT_EQ(MakeTag('B', 'O', 'X', 'X'), read.GetTag());
    EXPECT_EQ(219, read.GetVersion());
    // The record is swapped before the read as well: fields a short object does not reach are then
    // in stored order too, and the second swap brings them back with the rest.
    read.Swap();
    read.ReadFromObject(object);
    read.Swap();
    EXPECT_EQ(600.0, double(read.width));
    EXPECT_EQ(7, int32_t(read.count));
    EXPECT_EQ(-3, int16_t(read.small));
    EXPECT_EQ(2.5, read.GetPoint().x);
    EXPECT_EQ(-1.0, read.GetPoint().y);
    EXPECT_EQ(0u, read.GetComponentCode());
    EXPECT_EQ(-1, read.GetComponentId());

    RecordTagVersion pair;
    read.GetTagAndVersion(pair);
    EXPECT_EQ(MakeTag('B', 'O', 'X', 'X'), pair.tag);
    EXPECT_EQ(219, pair.version);
}

TEST_F(ModelRecordsTest, AShortStoredRecordOverwritesOnlyItsOwnBytes)
{
    DataObject object(300, kFRCL);
    std::memset(object.GetRecord(), 0xAB, 300);
    // The object now states 1830 bytes although it was created with 300; the read must go by the
    // bytes that are there.
    object.SetRecordSize(TestRecord::kSize);
    TestRecord record;
    std::memset(record.body, 0x11, sizeof record.body);
    record.ReadFromObject(object);
    // Looks straight at the record's memory, so the later read from the longer object shows here
    // as well.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    EXPECT_EQ(0xAB, bytes[299]);
    EXPECT_EQ(0x11, bytes[300]) << "the 1530 bytes past the stored ones keep their values";
    EXPECT_EQ(0x11, bytes[TestRecord::kSize - 1]);

    // A longer stored record is cut to the record size.
    DataObject longer(4000, kFRCL);
    std::memset(longer.GetRecord(), 0xCD, 4000);
    longer.SetRecordSize(TestRecord::kSize);
    record.ReadFromObject(longer);
    EXPECT_EQ(0xCD, bytes[TestRecord::kSize - 1]);

    DataObject none;
    EXPECT_EQ(nullptr, none.GetRecord());
    // An object without data must leave reading and writing without effect, since its record
    // pointer is null.
    record.ReadFromObject(none);
    record.WriteToObject(none, 0);
}

TEST_F(ModelRecordsTest, SetVersionStampsTheExpectedVersionAndRaisesTheChangedFlag)
{
    // The return value is 1 for a stored version above the expected one, while the flag is raised
    // for any difference: 216 gives 0 and raises it. A swapped 219 counts as equal.
    struct Case {
        uint16_t stored;
        uint8_t newer;
        bool changed;
    } cases[] = {
        {216, 0, true},
        {220, 1, true},
        {219, 0, false},
        {0xDB00, 0, false},  // 219 in the other byte order
        {0xDC00, 1, true},   // 220 in the other byte order
    };
    for (const Case& c : cases) {
        // The flag stays up once raised, so each case starts by lowering it.
        RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(false);
        TestRecord record;
        record.StoreVersion(int16_t(c.stored));
        EXPECT_EQ(c.newer, record.SetVersion(219)) << c.stored;
        EXPECT_EQ(c.changed, VersionChanged()) << c.stored;
        EXPECT_EQ(219, record.GetVersion());
    }

    // The flag lives as long as the command run.
    RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(true);
    DestroyAllSingletons();
    EXPECT_FALSE(VersionChanged());
}

TEST_F(ModelRecordsTest, ANegativeStoredVersionIsTakenAsByteSwapped)
{
    TestRecord record;
    // 0xD700 is -10496 as a signed number; with its bytes exchanged it is 0x00D7, which is 215 and
    // equals the expected version.
    record.StoreVersion(int16_t(0xD700));
    EXPECT_EQ(0, record.SetVersion(215));
    EXPECT_FALSE(VersionChanged());
}

TEST_F(ModelRecordsTest, DataObjectWrappersNeverRemoveTheObject)
{
    CADObjectGroup owner;
    {
        DataObject data = owner.AddDataObject(kFRCL, 12);
        DataObject copy;
        // Both wrappers now refer to the same object. They end with this block, and the group must
        // still have it.
        copy = data;
        EXPECT_EQ(data.GetHandle(), copy.GetHandle());
        EXPECT_EQ(12, copy.GetRecordSize());
    }
    EXPECT_TRUE(owner.HasDataObject(kFRCL));
}

TEST_F(ModelRecordsTest, ByteOrderRoutines)
{
    EXPECT_EQ(0x424F5858u, SwapBytes32Value(0x58584F42u));
    WorldPt3 p(1.0, 2.0, 3.0);
    SwapWorldPt3(&p);
    SwapWorldPt3(&p);
    EXPECT_EQ(2.0, p.y);
    EXPECT_EQ("ABC", TextFromHostString("ABC").bytes());
    // A text of 300 characters is cut to 255.
    EXPECT_EQ(255u, TextFromHostString(std::string(300, 'x').c_str()).GetLength());
    EXPECT_TRUE(TextFromHostString(nullptr).IsEmpty());
}

TEST_F(ModelRecordsTest, NewFittingRecords)
{
    FittingRecord record;
    const uint8_t* bytes = record.Bytes();
    EXPECT_EQ(FittingRecord::kTag, record.GetTag());
    EXPECT_EQ(225, record.GetVersion());
    EXPECT_EQ(0u, record.GetComponentCode());
    EXPECT_EQ(-1, record.GetComponentId());
    EXPECT_EQ(' ', record.GetSide());
    EXPECT_EQ(0, record.GetQuantity());
    EXPECT_EQ(0, record.GetFittingKind());
    EXPECT_TRUE(record.IsListed());
    EXPECT_EQ(1, bytes[676]);
    // Past the 54 header bytes, byte 676 is the one that is not zero in a new record.
    for (int i = 54; i < FittingRecord::kRecordSize; ++i) {
        if (i != 676) {
            ASSERT_EQ(0, bytes[i]) << i;
        }
    }

    FittingRecord door;
    door.SetTag(MakeTag('D', 'O', 'O', 'R'));
    door.SetSide('l');
    door.SetComponentId(17);
    // Built from another record, the fitting takes its tag as component code and its side, but not
    // its id 17, which stays -1.
    FittingRecord owned(&door);
    EXPECT_EQ(MakeTag('D', 'O', 'O', 'R'), owned.GetComponentCode());
    EXPECT_EQ('l', owned.GetSide());
    EXPECT_EQ(-1, owned.GetComponentId());

    // Texts are cut to their field and always terminated; copies take all 2054 bytes.
    owned.SetDescription(TXString(std::string(100, 'd')));
    // The field starts at byte 474 and holds 64 bytes: 63 letters and the terminating zero.
    EXPECT_EQ(63u, owned.GetDescription().GetLength());
    EXPECT_EQ(0, owned.Bytes()[474 + 63]);
    owned.SetD27(4.5);
    FittingRecord copy(owned);
    EXPECT_EQ(0, std::memcmp(copy.Bytes(), owned.Bytes(), FittingRecord::kRecordSize));
    double d27;
    // Copied out byte by byte, because the raw buffer does not promise the alignment of a double.
    std::memcpy(&d27, copy.Bytes() + 304, 8);
    EXPECT_EQ(4.5, d27);
}

}  // namespace
