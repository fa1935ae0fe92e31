// The cutting-list record: defaults, its stored form and byte order, reading every stored version.

#include "ModelFixture.h"

#include <cstring>
#include <string>

#include "model/partlists/NCCuttingValues.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// Pins down the stored byte layout of a cutting-list record. The cases write a record into a data
// object, inspect or patch raw bytes through Stored, and read the object into a second record to
// compare values. StoreFilled sets the version number and the length of the object separately, so
// the version cases can show which of the two limits the reading. The byte offsets used here
// belong to the stored format, so moving a field in the record breaks these cases.
class CuttingListInfoTest : public ModelFixture {
protected:
    // The stored record inside the object (record byte n at data byte 44 + n).
    static uint8_t* Stored(const DataObject& d) { return d.GetRecord(); }

    // A record whose fields all differ from the defaults, stored as version `version` in an object of
    // `recordBytes` record bytes.
    static DataObject StoreFilled(int16_t version, int32_t recordBytes = CuttingListInfo::kSize)
    {
        CuttingListInfo r;
        r.SetArticleNo("A-1");
        r.SetAutoAssignPartKind(false);
        r.SetLengthAddition(5);
        r.SetPartReferenceNumber(7);
        r.SetCoveringDescription1("Desc");
        r.SetMachining(1, 2, 3, 2, 3, 'G');
        r.SetPieceNumber(4);
        r.SetOrderNumber("ORD");
        r.SetSupplier("Supp");
        r.SetEdgeCoverOrders(1, 2, 3, 4);
        // The real writer produces the bytes at full size first; they are then copied into an
        // object of the wanted length, so only version and length are artificial.
        DataObject full = r.CreateDataObject();
        DataObject d(recordBytes, CuttingListInfo::kObjectTag);
        // The smaller size bounds the copy: with 1800 record bytes it stops at byte 1800 instead
        // of running past the object.
        std::memcpy(Stored(d), Stored(full), size_t(std::min(recordBytes, CuttingListInfo::kSize)));
        // The version sits big-endian behind the four tag bytes: 213 is stored as 0x00 0xD5, 240
        // as 0x00 0xF0.
        Stored(d)[4] = uint8_t(uint16_t(version) >> 8);
        Stored(d)[5] = uint8_t(version);
        return d;
    }
};

TEST_F(CuttingListInfoTest, DefaultRecordRoundTripsWithItsDefaults)
{
    CuttingListInfo r;
    DataObject d = r.CreateDataObject();
    ASSERT_TRUE(d.IsValid());
    // Four tag letters, then version 232 as the big-endian pair 0x00 0xE8.
    const uint8_t head[6] = {'C', 'T', 'L', 'I', 0x00, 0xE8};
    EXPECT_EQ(std::memcmp(Stored(d), head, 6), 0);

    CuttingListInfo back;
    // A value that differs from the default shows that reading replaces what the record held
    // before.
    back.SetRemark("changed");
    back.ReadFromObject(d);
    // Comparing the whole memory image also covers fields that have no getter call below.
    EXPECT_EQ(std::memcmp(back.Bytes(), r.Bytes(), CuttingListInfo::kSize), 0);

    EXPECT_EQ(back.GetTag(), CuttingListInfo::kTag);
    EXPECT_EQ(back.GetVersion(), 232);
    EXPECT_EQ(back.GetComponentId(), -1);
    EXPECT_EQ(back.GetGrainCharacter(), '0');
    EXPECT_EQ(back.GetPartType(), -1);
    EXPECT_EQ(back.GetQuantity(), 1);
    EXPECT_EQ(back.GetBodyRunLayout(), 1);
    EXPECT_TRUE(back.GetAutoAssignPartKind());
    EXPECT_EQ(back.GetPartReferenceNumber(), -1);
    EXPECT_EQ(back.GetMachiningCode1(), 6);
    EXPECT_EQ(back.GetMachiningCode2(), 6);
    EXPECT_EQ(back.GetSourcePartKind(), -1);
    // Edges count from 1 to 4, not from 0.
    for (int edge = 1; edge <= 4; ++edge) {
        EXPECT_EQ(back.GetEdgeCoverOrder(edge), -1);
        EXPECT_EQ(back.GetFixingEdge(edge), 'P');
    }
    // Out-of-range edges and indexes.
    EXPECT_EQ(back.GetEdgeThickness(5), 0);
    EXPECT_EQ(back.GetFixingEdge(0), 'P');
    EXPECT_EQ(back.GetEdgeCoverOrder(0), -1);
    // Run values have the indexes 0 to 11, so 12 is the first one past the end and answers 0.
    EXPECT_EQ(back.GetRunValue(12), 0);
}

TEST_F(CuttingListInfoTest, NumbersAreStoredBigEndianAndReadBack)
{
    CuttingListInfo r;
    r.SetLength(600.5);
    r.SetQuantity(3);
    r.SetPartType(1003);
    r.SetEdgeCoverOrders(1, 2, 3, 4);
    double run[12] = {};
    // Only the last of the twelve values is set, so a wrong count or offset would lose it.
    run[11] = -2.25;
    r.SetRunValues(run);
    // Every byte of these two numbers is different, so the first stored byte alone tells the byte
    // order.
    r.SetPiecesMinusOne(0x0102);
    r.SetSerialNumber(0x01020304);
    DataObject d = r.CreateDataObject();
    const uint8_t* s = Stored(d);
    EXPECT_EQ(s[768 + 3], 3);
    // 1003 is 0x03EB, and the high byte comes first.
    EXPECT_EQ(s[742], 0x03);
    EXPECT_EQ(s[743], 0xEB);
    EXPECT_EQ(s[744], 0x40);  // 600.5 big-endian begins 0x40 0x82
    // The orders are 16-bit values starting at byte 2152; edge 3 lies at 2152 + 2 * 2, with its
    // low byte second.
    EXPECT_EQ(s[2156 + 1], 3);
    // The fields the program keeps little-endian stay so.
    EXPECT_EQ(s[1828], 0x02);
    // The low byte of 0x01020304 comes first here, unlike in the big-endian fields above.
    EXPECT_EQ(s[2054], 0x04);

    CuttingListInfo back;
    back.ReadFromObject(d);
    EXPECT_EQ(back.GetLength(), 600.5);
    EXPECT_EQ(back.GetEdgeCoverOrder(3), 3);
    EXPECT_EQ(back.GetRunValue(11), -2.25);
    EXPECT_EQ(back.GetSerialNumber(), 0x01020304);
    // The record itself is left in the program's order after writing.
    EXPECT_EQ(r.GetLength(), 600.5);
}

TEST_F(CuttingListInfoTest, BodyRunIntegersFollowTheRangeRule)
{
    CuttingListInfo r;
    r.SetBodyRun(1, 2, 1);
    DataObject d = r.CreateDataObject();
    // Type, code and layout are three 32-bit integers in a row from byte 1046, and the writer
    // leaves them little-endian.
    const uint8_t le[12] = {1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(Stored(d) + 1046, le, 12), 0);

    // A value arriving big-endian is out of range: all three are turned.
    const uint8_t be[12] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // Read as little-endian, the first four bytes give 0x01000000, far out of range. After
    // turning, the type is 1, and the two zeros are the same either way.
    std::memcpy(Stored(d) + 1046, be, 12);
    CuttingListInfo back;
    back.ReadFromObject(d);
    EXPECT_EQ(back.GetBodyRunType(), 1);
    EXPECT_EQ(back.GetBodyRunCode(), 0);
    EXPECT_EQ(back.GetBodyRunLayout(), 0);
}

TEST_F(CuttingListInfoTest, ConstructionKindIsStoredAsSixteenBitsWithAFill)
{
    // The low 16 bits are stored big-endian, followed by two fill bytes. In these cases the fill
    // follows the top bit of the low byte: 0x80 and 0xFE give FF, 0x12 gives 00. Reading must not
    // take the fill for a sign, since 0x0080 has to come back as 128 while -2 stays negative.
    const struct {
        int32_t kind;
        uint8_t stored[4];
    } cases[] = {
        {0x0080, {0x00, 0x80, 0xFF, 0xFF}},
        {0x0012, {0x00, 0x12, 0x00, 0x00}},
        {-2, {0xFF, 0xFE, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        CuttingListInfo r;
        r.SetConstructionKind(c.kind);
        DataObject d = r.CreateDataObject();
        EXPECT_EQ(std::memcmp(Stored(d) + 1668, c.stored, 4), 0) << c.kind;
        CuttingListInfo back;
        back.ReadFromObject(d);
        EXPECT_EQ(back.GetConstructionKind(), c.kind);
        // Writing must not leave the source record in its stored form.
        EXPECT_EQ(r.GetConstructionKind(), c.kind);
    }
}

TEST_F(CuttingListInfoTest, StoredVersionsReadAsFarAsTheirLength)
{
    // Per version: what comes from the stored record and what keeps the default.
    {
        // The object has full length here, so it is the version number that ends the reading at
        // byte 1250. The later flag keeps its default true although false is stored.
        DataObject d = StoreFilled(150);  // 1250 bytes
        CuttingListInfo r;
        r.ReadFromObject(d);
        EXPECT_STREQ(r.GetArticleNo().c_str(), "A-1");
        EXPECT_TRUE(r.GetAutoAssignPartKind());
        // The version in memory stays the current one, whatever version was read.
        EXPECT_EQ(r.GetVersion(), 232);
    }
    {
        DataObject d = StoreFilled(205);  // 1364 bytes
        CuttingListInfo r;
        r.ReadFromObject(d);
        EXPECT_FALSE(r.GetAutoAssignPartKind());
        EXPECT_EQ(r.GetLengthAddition(), 5);
        EXPECT_STREQ(r.GetCoveringDescription1().c_str(), "Desc");
        // The machining block lies beyond byte 1364, so its default code 6 stays and not the
        // stored 2.
        EXPECT_EQ(r.GetMachiningCode1(), 6);
        EXPECT_EQ(r.GetMachiningValue(1), 0);
        EXPECT_TRUE(r.GetSupplier().IsEmpty());
    }
    {
        DataObject d = StoreFilled(213, 1800);  // as far as the object holds
        CuttingListInfo r;
        r.ReadFromObject(d);
        EXPECT_EQ(r.GetMachiningCode1(), 2);
        EXPECT_EQ(r.GetPieceNumber(), 4);
        EXPECT_TRUE(r.GetSupplier().IsEmpty());
        EXPECT_EQ(r.GetEdgeCoverOrder(1), -1);
    }
    {
        // Byte 2152 is just where the edge cover orders start, so the order number is read and
        // they keep -1.
        DataObject d = StoreFilled(230);  // 2152 bytes
        CuttingListInfo r;
        r.ReadFromObject(d);
        EXPECT_STREQ(r.GetOrderNumber().c_str(), "ORD");
        EXPECT_EQ(r.GetEdgeCoverOrder(2), -1);
    }
    {
        DataObject d = StoreFilled(232);
        CuttingListInfo r;
        CabinetUnit unit;
        r.ReadFromObject(d, &unit);
        EXPECT_STREQ(r.GetSupplier().c_str(), "Supp");
        EXPECT_EQ(r.GetEdgeCoverOrder(2), 2);
        // The current version does not count as newer.
        EXPECT_EQ(unit.GetNewerVersionFound(), 0);
    }
    {
        DataObject d = StoreFilled(240);  // from a newer program
        CuttingListInfo r;
        CabinetUnit unit;
        r.ReadFromObject(d, &unit);
        EXPECT_STREQ(r.GetSupplier().c_str(), "Supp");
        EXPECT_EQ(r.GetVersion(), 232);
        // A higher version is still read for the fields known here, and the unit passed along
        // notes that it was met.
        EXPECT_EQ(unit.GetNewerVersionFound(), 1);
    }
}

TEST_F(CuttingListInfoTest, TextsAreCutToTheirWidthAndTerminated)
{
    const std::string sixty(60, 'M');
    CuttingListInfo r;
    r.SetMaterialName(sixty.c_str());
    // The field has 50 bytes, the last one for the terminator. The position has 14, which leaves
    // 13 characters.
    EXPECT_EQ(r.GetMaterialName().bytes(), std::string(49, 'M'));
    r.SetPosition("1234567890ABCDEF");
    EXPECT_STREQ(r.GetPosition().c_str(), "1234567890ABC");
    r.SetRemark(nullptr);
    EXPECT_TRUE(r.GetRemark().IsEmpty());

    // A stored text that fills its field without a terminator is cut, and never runs into the next field.
    DataObject d = r.CreateDataObject();
    // Both fields are filled to their last byte, so no terminator is left in them.
    std::memset(Stored(d) + 104, 'X', 50);
    std::memset(Stored(d) + 1031, 'P', 14);
    CuttingListInfo back;
    back.ReadFromObject(d);
    EXPECT_EQ(back.GetMaterialName().bytes(), std::string(49, 'X'));
    EXPECT_EQ(back.GetPosition().bytes(), std::string(13, 'P'));
}

TEST_F(CuttingListInfoTest, ShortObjectsAndWritingIntoExistingObjects)
{
    CuttingListInfo r;
    r.SetArticleNo("Board");
    r.SetSupplier("S");

    // An object smaller than the record takes only what fits; nothing is written past it.
    MCObjectHandle h = Host().Records().CreateDataObject(CuttingListInfo::kObjectTag, kDataObjectPrefixSize + 200);
    // The wrapper is given the full record size while the host block holds only 200 record bytes,
    // so writing and reading must go by the real block size.
    DataObject small(CuttingListInfo::kSize, h);
    r.WriteCopyToObject(small);
    CuttingListInfo back;
    back.ReadFromObject(small);
    EXPECT_STREQ(back.GetArticleNo().c_str(), "Board");
    EXPECT_TRUE(back.GetSupplier().IsEmpty());

    // A header that is cut short reads nothing of the record body.
    MCObjectHandle tiny = Host().Records().CreateDataObject(CuttingListInfo::kObjectTag, kDataObjectPrefixSize + 3);
    // Tag and version take six bytes, so three cannot hold a complete header.
    DataObject t(3, tiny);
    CuttingListInfo fresh;
    // A name set beforehand tells an untouched record from one reset to its defaults.
    fresh.SetArticleNo("kept");
    fresh.ReadFromObject(t);
    EXPECT_STREQ(fresh.GetArticleNo().c_str(), "kept");
}

TEST_F(CuttingListInfoTest, NCCuttingValuesAreTheRecordsEdgeCodesAndMaterial)
{
    CuttingListInfo r;
    EXPECT_EQ('P', r.GetNCCuttingValues().GetFixingEdge(2));
    EXPECT_EQ(-1, r.GetNCCuttingValues().GetOrderEdge(2));
    r.SetFixingEdges('A', 'B', 'C', 'D');
    // Descending values show a mix-up of edges: edge 1 has order 4 and must arrive at array index
    // 0.
    r.SetEdgeCoverOrders(4, 3, 2, 1);
    r.SetMaterialName("Oak 19");
    const NCCuttingValues v = r.GetNCCuttingValues();
    EXPECT_EQ((std::array<int16_t, 4>{'A', 'B', 'C', 'D'}), v.fixingEdges);
    EXPECT_EQ((std::array<int16_t, 4>{4, 3, 2, 1}), v.orderEdges);
    EXPECT_EQ("Oak 19", v.materialDescription.bytes());
}

}  // namespace
