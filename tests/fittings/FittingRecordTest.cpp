#include <gtest/gtest.h>

#include <cstring>

#include "SingletonsFixture.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kFAUF = MakeTag('F', 'A', 'U', 'F');

// Reading records raises the run-time version flag: its singleton must end with the test.
class FittingRecordTest : public SingletonsFixture {};

// An owner record of another kind: only its header counts.
struct Owner : DataRecord {};

double RealAt(const FittingRecord& r, int offset)
{
    double v;
    std::memcpy(&v, r.Bytes() + offset, 8);
    return v;
}

std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }

TEST_F(FittingRecordTest, ANewRecordTakesCodeAndSideButNeverTheIdOfItsOwner)
{
    FittingRecord bare;
    EXPECT_EQ(MakeTag('B', 'E', 'S', 'L'), bare.GetTag());
    EXPECT_EQ(225, bare.GetVersion());
    EXPECT_EQ(0u, bare.GetComponentCode());
    EXPECT_EQ(-1, bare.GetComponentId());
    EXPECT_EQ(' ', bare.GetSide());
    EXPECT_TRUE(bare.IsListed());
    for (int offset = 54; offset < FittingRecord::kRecordSize; ++offset)
        if (offset != 676) {
            ASSERT_EQ(0, bare.Bytes()[offset]) << offset;
        }

    Owner door;
    door.SetTag(MakeTag('D', 'O', 'O', 'R'));
    door.SetSide('l');
    door.SetComponentId(12);
    const FittingRecord owned(&door);
    EXPECT_EQ(MakeTag('D', 'O', 'O', 'R'), owned.GetComponentCode());
    EXPECT_EQ('l', owned.GetSide());
    EXPECT_EQ(-1, owned.GetComponentId());
}

TEST_F(FittingRecordTest, EveryFieldSitsAtItsOffset)
{
    FittingRecord r;
    const struct {
        void (FittingRecord::*set)(double);
        int offset;
    } reals[] = {
        {&FittingRecord::SetD14, 198}, {&FittingRecord::SetD15, 206}, {&FittingRecord::SetD16, 214},
        {&FittingRecord::SetD17, 222}, {&FittingRecord::SetD18, 230}, {&FittingRecord::SetD19, 238},
        {&FittingRecord::SetD25, 288}, {&FittingRecord::SetD26, 296}, {&FittingRecord::SetD29, 322},
        {&FittingRecord::SetD30, 330}, {&FittingRecord::SetD31, 338}, {&FittingRecord::SetFirstAccessoryValue, 580},
        {&FittingRecord::SetThirdAccessoryValue, 664},
    };
    double value = 1;
    for (const auto& c : reals) {
        (r.*c.set)(value);
        EXPECT_EQ(value, RealAt(r, c.offset)) << c.offset;
        value += 1;
    }
    const struct {
        void (FittingRecord::*set)(const TXString&);
        int offset;
        size_t size;
    } texts[] = {
        {&FittingRecord::SetT3, 805, 128}, {&FittingRecord::SetT5, 965, 32}, {&FittingRecord::SetT8, 1125, 32},
        {&FittingRecord::SetT10, 1317, 32}, {&FittingRecord::SetT11, 1349, 64}, {&FittingRecord::SetT15, 1605, 64},
        {&FittingRecord::SetT18, 1797, 64}, {&FittingRecord::SetT19, 1861, 64},
        {&FittingRecord::SetAccessoryOrderNumber1, 1157, 32}, {&FittingRecord::SetAccessoryOrderNumber3, 1221, 32},
    };
    for (const auto& c : texts) {
        (r.*c.set)(TXString(std::string(200, 'x')));
        EXPECT_EQ(std::string(c.size - 1, 'x'), TextAt(r, int(c.offset))) << "cut to its field: " << c.offset;
    }
    r.SetC4('Q');
    r.SetFirstAccessoryLetter('N');
    r.SetThirdAccessorySecondLetter('Z');
    EXPECT_EQ('Q', char(r.Bytes()[255]));
    EXPECT_EQ('N', char(r.Bytes()[578]));
    EXPECT_EQ('Z', char(r.Bytes()[663]));
    EXPECT_EQ("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", r.GetLockText(4).bytes()) << "the lock texts alias T5 to T9";

    EXPECT_FALSE(r.HasF1());
    r.SetF1(2);
    EXPECT_TRUE(r.HasF1());
    r.SetD4(-3.9);
    r.SetD5(7.99);
    EXPECT_EQ(-3, r.GetD4AsWhole());
    EXPECT_EQ(7, r.GetD5AsWhole());
    r.SetArticleId(nullptr);
    EXPECT_EQ("", r.GetArticleId().bytes());
}

TEST_F(FittingRecordTest, TheCatalogueSetterKeepsTheSideOfAHinge)
{
    for (const int16_t kind : {2, 9}) {
        FittingRecord r;
        r.SetSide('l');
        r.SetFromCatalogue("H-1", MakeTag('D', 'O', 'O', 'R'), 7, 'r', kind, "NB-H1", "Nordbeschlag");
        EXPECT_EQ(kind, r.GetFittingKind());
        EXPECT_EQ("H-1", r.GetArticleId().bytes());
        EXPECT_EQ(7, r.GetComponentId());
        EXPECT_EQ("NB-H1", r.GetOrderNumber().bytes());
        EXPECT_EQ("Nordbeschlag", r.GetSupplier().bytes());
        EXPECT_EQ(kind == 2 ? 'l' : 'r', r.GetSide()) << kind;
    }
}

TEST_F(FittingRecordTest, FrontNodeQueriesAskCodeIdAndKind)
{
    const struct {
        uint32_t code;
        int32_t id;
        int16_t kind;
        bool connector, shelfStud;
    } cases[] = {
        {kFAUF, 3, 0, true, false},  {kFAUF, 3, 16, true, false}, {kFAUF, 3, 3, false, true},
        {kFAUF, 4, 0, false, false}, {kFAUF, 3, 6, false, false}, {MakeTag('B', 'O', 'X', 'X'), 3, 0, false, false},
    };
    for (const auto& c : cases) {
        FittingRecord r;
        r.SetComponentCode(c.code);
        r.SetComponentId(c.id);
        r.SetFittingKind(c.kind);
        EXPECT_EQ(c.connector, r.IsFrontNodeConnector(3)) << c.kind;
        EXPECT_EQ(c.shelfStud, r.IsFrontNodeShelfStud(3)) << c.kind;
        EXPECT_EQ(c.connector || c.shelfStud, r.IsFrontNodeFitting(3)) << c.kind;
    }
}

FittingRecord Full()
{
    FittingRecord r;
    r.SetComponentCode(MakeTag('D', 'O', 'O', 'R'));
    r.SetComponentId(42);
    r.SetQuantity(3);
    r.SetFittingKind(2);
    r.SetD1(37.5);
    r.SetReservedInteger(77);
    r.SetThirdAccessoryValue(6.5);
    r.SetListed(false);
    r.SetT2("second");
    r.SetOrderNumber("ORD-1");
    r.SetSupplier("Holm & Sohn");
    r.SetT19("last");
    return r;
}

DataObject Store(FittingRecord record, int16_t version)
{
    record.StoreVersion(version);
    DataObject object(FittingRecord::kRecordSize, kFRCL);
    record.WriteToStored(object);
    return object;
}

TEST_F(FittingRecordTest, OlderVersionsReadTheirOwnFieldsOnly)
{
    DataObject stored220 = Store(Full(), 220), stored205 = Store(Full(), 205), stored230 = Store(Full(), 230);
    {
        FittingRecord read;
        EXPECT_EQ(0, read.ReadFromStored(stored220));
        EXPECT_EQ(37.5, read.GetD1());
        EXPECT_EQ("second", read.GetT2().bytes());
        EXPECT_EQ("", read.GetOrderNumber().bytes()) << "first stored with 221";
        EXPECT_EQ("", read.GetSupplier().bytes());
        EXPECT_EQ("", read.GetT19().bytes());
        EXPECT_EQ(225, read.GetVersion());
    }
    {
        FittingRecord read;
        EXPECT_EQ(0, read.ReadFromStored(stored205));
        EXPECT_EQ(6.5, read.GetThirdAccessoryValue());
        EXPECT_EQ(0, read.GetReservedInteger()) << "first stored with 206";
        EXPECT_TRUE(read.IsListed()) << "the listed flag came with 208: its default stays";
        EXPECT_EQ("", read.GetT2().bytes());
    }
    {
        FittingRecord read;
        EXPECT_EQ(1, read.ReadFromStored(stored230)) << "a newer program's record";
        EXPECT_EQ("last", read.GetT19().bytes());
        EXPECT_EQ(77, read.GetReservedInteger());
        EXPECT_FALSE(read.IsListed());
    }
    // A version's record ends where the first field of a later version begins; versions the table does
    // not know are stored whole.
    FittingRecord sized;
    const std::pair<int, int> sizes[] = {
        {202, 2054}, {203, 538}, {204, 546}, {205, FittingRecord::kReservedInteger},
        {206, FittingRecord::kListed}, {207, FittingRecord::kListed}, {208, FittingRecord::kT1},
        {209, FittingRecord::kT2}, {210, FittingRecord::kT2}, {211, FittingRecord::kT2}, {212, FittingRecord::kT2},
        {213, FittingRecord::kT3}, {214, FittingRecord::kT3}, {215, FittingRecord::kT4}, {216, FittingRecord::kT4},
        {217, FittingRecord::kT4}, {218, FittingRecord::kT4}, {219, FittingRecord::kT5},
        {220, FittingRecord::kOrderNumber}, {221, FittingRecord::kT8}, {222, FittingRecord::kT11},
        {223, FittingRecord::kT16}, {224, FittingRecord::kT17}, {225, 2054}, {230, 2054},
    };
    for (const auto& [version, bytes] : sizes) {
        sized.StoreVersion(int16_t(version));
        EXPECT_EQ(bytes, sized.GetStoredSize()) << version;
    }
}

TEST_F(FittingRecordTest, ARecordCopiedAsStoredConvertsBack)
{
    const FittingRecord original = Full();
    const DataObject object = Store(original, 225);
    FittingRecord raw;
    std::memcpy(static_cast<void*>(&raw), object.GetRecord(), FittingRecord::kRecordSize);
    EXPECT_NE(42, raw.GetComponentId());
    raw.ConvertFromStored(object);
    EXPECT_EQ(0, std::memcmp(original.Bytes(), raw.Bytes(), FittingRecord::kRecordSize));
}

}  // namespace
