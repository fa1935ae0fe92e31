/*
 * Tests named records that store themselves in data objects attached to a drawing object. A record
 * has one Write method for two streams, a sizer that counts and a writer that stores, so both have
 * to agree byte for byte. The reader goes through the bytes in the same order and uses the stored
 * version to decide which fields are there. Records are found by tag and by name, ignoring the
 * name's case.
 */
#include "HostFixture.h"

#include <cstring>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWAuxObject.h"

namespace {

// A record with a few fields of every kind; version 2 adds a text array.
class Probe : public VWNamedAuxObject {
public:
    using VWNamedAuxObject::VWNamedAuxObject;
    double real = 0;
    int32_t number = 0;
    TXStringArray texts;
    int32_t versionRead = -1;
    int32_t writeVersion = 1;
    // Nothing in the stream marks the fields, so Read has to take them in exactly this order and
    // with the same version check.
    void Write(VWAuxObjectStreamer& s) override
    {
        s.WriteReal(real);
        s.WriteLong(number);
        if (writeVersion >= 2)
            s.WriteTextArray(texts);
    }
    void Read(VWAuxObjectReader& r) override
    {
        versionRead = r.GetVersion();
        real = r.ReadReal();
        number = r.ReadLong();
        // A record of version 1 ends after the number; reading texts from it would run past its
        // end.
        if (r.GetVersion() >= 2)
            r.ReadTextArray(texts);
    }
    // Follows a field that the tests change, so one class can store records of several versions.
    int32_t GetVersion() override { return writeVersion; }
    TXString GetValueText() override { return FormatReal(real); }
};

class VWAuxObjectTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle NewObject() { return VWObjectHandle(d().CreateGroup()); }
    static constexpr OSType kTag = MakeTag('L', 'W', 'C', 'N');
    int Count(const VWObjectHandle& o, OSType tag)
    {
        int n = 0;
        // Each further search starts at the object after the last hit, as it would otherwise find
        // the same record again.
        for (MCObjectHandle a = d().FindDataObject(o.GetHandle(), tag); a; a = d().FindDataObjectFrom(d().NextObject(a), tag))
            ++n;
        return n;
    }
};

TEST_F(VWAuxObjectTest, StreamsAreBigEndianAndTheSizerAgreesWithTheWriter)
{
    uint8_t buffer[64] = {};
    VWAuxObjectWriter w(buffer);
    w.WriteLong(0x01020304);
    w.WriteShort(-2);
    w.WriteCoord(1.0);
    w.WriteText("ab");
    w.WriteByte(7);
    w.WriteWorldPt(WorldPt(3, 4));
    // A text is its length in four bytes, then its characters, so "ab" becomes 0 0 0 2 a b; -2 as
    // a short is FF FE. The array stops before the point, which is checked by reading it back.
    const uint8_t expected[] = {1, 2, 3, 4, 0xFF, 0xFE, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 'a', 'b', 7};
    EXPECT_EQ(0, std::memcmp(expected, buffer, sizeof expected));
    VWAuxObjectSizer s;
    s.WriteLong(0);
    s.WriteShort(0);
    s.WriteCoord(0);
    // The text needs the same length as the one written, since it is the only value here whose
    // size depends on its content.
    s.WriteText("ab");
    s.WriteByte(0);
    s.WriteWorldPt(WorldPt(0, 0));
    EXPECT_EQ(w.GetPosition() - buffer, s.GetSize());

    VWAuxObjectReader r(buffer, buffer + s.GetSize(), 1);
    EXPECT_EQ(0x01020304, r.ReadLong());
    EXPECT_EQ(-2, r.ReadShort());
    EXPECT_EQ(1.0, r.ReadCoord());
    TXString t;
    r.ReadText(t);
    EXPECT_EQ("ab", t);
    EXPECT_EQ(7, r.ReadByte());
    EXPECT_EQ(WorldPt(3, 4), r.ReadWorldPt()) << "x is streamed first";
    EXPECT_FALSE(r.Overran());
    // The reader's end lies right behind the point, so this read finds no bytes, gives 0 and sets
    // the overrun mark.
    EXPECT_EQ(0, r.ReadLong());
    EXPECT_TRUE(r.Overran()) << "reads stop at the end of the record";
}

TEST_F(VWAuxObjectTest, SizesAndTheStoredLayout)
{
    Probe empty(TXString(), kTag);
    empty.writeVersion = 1;
    VWAuxObjectSizer none;
    none.WriteText("");
    EXPECT_EQ(4, none.GetSize()) << "an empty name is a length of 0";
    // 52 is the fixed part: 44 bytes before the version, 4 for the version and 4 for the name
    // length. The other 12 are the real (8) and the number (4).
    EXPECT_EQ(52 + 12, empty.GetTotalSize());

    class Bare : public VWNamedAuxObject {
    public:
        void Write(VWAuxObjectStreamer&) override {}
        void Read(VWAuxObjectReader&) override {}
    } bare;
    EXPECT_EQ(52, bare.GetTotalSize());
    class BadBlock : public VWNamedAuxObject {
    public:
        void Write(VWAuxObjectStreamer& s) override
        {
            s.WriteBlock(nullptr, -8);
            s.WriteLong(7);
        }
        void Read(VWAuxObjectReader&) override {}
    } badBlock;
    // A null block of size -8 adds only its 4-byte length, and the long after it adds 4 more.
    EXPECT_EQ(52 + 4 + 4, badBlock.GetTotalSize()) << "the size covers what the writer streams";
    EXPECT_EQ(MakeTag('L', 'W', 'P', 'A'), Probe(TXString("x")).GetTag());

    VWObjectHandle obj = NewObject();
    Probe p("Pos", kTag);
    p.writeVersion = 3;
    p.real = 2.5;
    p.Save(obj);
    MCObjectHandle rec = d().FindDataObject(obj.GetHandle(), kTag);
    ASSERT_EQ(size_t(p.GetTotalSize()), d().GetDataObjectSize(rec));
    const uint8_t* b = d().GetDataObjectBytes(rec);
    // From offset 44: version 3, name length 3, "Pos", then the first two bytes of 2.5 as a
    // big-endian double, 40 04.
    const uint8_t head[] = {0, 0, 0, 3, 0, 0, 0, 3, 'P', 'o', 's', 0x40, 0x04};
    EXPECT_EQ(0, std::memcmp(head, b + 44, sizeof head));
}

TEST_F(VWAuxObjectTest, FindMatchesNamesIgnoringCaseAndTagsSeparately)
{
    VWObjectHandle obj = NewObject();
    Probe lower("front", kTag), upper("FRONT", kTag), other("front", MakeTag('L', 'W', 'P', 'I'));
    lower.number = 1;
    upper.number = 2;
    other.number = 3;
    // WriteNew adds a record without replacing one of the same name, which is the only way here to
    // get two names that differ just in case.
    lower.WriteNew(obj);
    upper.WriteNew(obj);  // attached at the head: first in the host's order
    other.Save(obj);
    Probe found("Front", kTag);
    found.Load(obj);
    EXPECT_EQ(2, found.number) << "names differing in case cannot be told apart: the first wins";
    EXPECT_EQ(2, Count(obj, kTag));

    Probe otherTag("front", MakeTag('L', 'W', 'P', 'I'));
    otherTag.Load(obj);
    EXPECT_EQ(3, otherTag.number) << "same name, other tag: independent";
    EXPECT_TRUE(found.Exists(obj, MakeTag('L', 'W', 'P', 'I')));
    EXPECT_FALSE(found.Exists(obj, MakeTag('L', 'W', 'I', 'D')));
    EXPECT_FALSE(found.Find(VWObjectHandle()).IsSet());

    Probe missing("nothing", kTag);
    missing.number = 77;
    missing.Load(obj);
    EXPECT_EQ(77, missing.number) << "not found: the fields keep their values";
    // No expectation follows: saving to an unset handle merely has to return.
    missing.Save(VWObjectHandle());
}

TEST_F(VWAuxObjectTest, SavingReplacesAndAGrownRecordIsTheOnlyOne)
{
    VWObjectHandle obj = NewObject();
    Probe p("List", kTag);
    p.writeVersion = 1;
    p.Save(obj);
    const size_t small = d().GetDataObjectSize(d().FindDataObject(obj.GetHandle(), kTag));
    p.writeVersion = 2;
    p.texts = {"one", "two"};
    p.Save(obj);
    // The texts make the record longer, and the longer one must take the place of the first
    // instead of standing beside it.
    EXPECT_EQ(1, Count(obj, kTag));
    MCObjectHandle rec = p.Find(obj).GetHandle();
    EXPECT_GT(d().GetDataObjectSize(rec), small);
    Probe back("list", kTag);
    back.Load(obj);
    EXPECT_EQ(2, back.versionRead);
    EXPECT_EQ(p.texts, back.texts);
    p.RemoveFrom(obj);
    EXPECT_EQ(0, Count(obj, kTag));
}

TEST_F(VWAuxObjectTest, VersionZeroReadsFromOffset44AndFindStillReadsTheName)
{
    VWObjectHandle obj = NewObject();
    Probe p("Old", kTag);
    p.real = 1.25;
    p.Save(obj);
    MCObjectHandle rec = p.Find(obj).GetHandle();
    uint8_t* b = d().GetDataObjectBytes(rec);
    b[44] = b[45] = b[46] = b[47] = 0;  // stored version 0
    EXPECT_TRUE(p.Find(obj).IsSet()) << "Find reads names at 48 whatever the version";
    Probe back("Old", kTag);
    // Takes the record handle directly, so the stored name plays no part in choosing what is read.
    back.ReadFromRecord(rec);
    EXPECT_EQ(0, back.versionRead);
    EXPECT_TRUE(back.GetName().IsEmpty()) << "from offset 44 the name length reads as 0";

    // A record whose stored lengths point past its end is read no further than its end.
    b[51] = 0xFF;
    b[44 + 3] = 1;
    Probe damaged("x", kTag);
    // The version is 1 again, but the name length now reads 255 instead of 3. Counted from offset
    // 52 that ends at 307, while the record has 52 + 3 + 12 = 67 bytes, so nothing is left for the
    // number and it reads as 0.
    damaged.ReadFromRecord(rec);
    EXPECT_EQ(0, damaged.number);
    EXPECT_EQ("0.000000", VWNamedAuxObject::FormatReal(0));
}

}  // namespace
