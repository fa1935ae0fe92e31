#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "SingletonsFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/materials/MaterialTemplate.h"
#include "materials/MaterialTemplateObject.h"
#include "host/document/HostDrawing.h"
#include "core/text/ByteOrder.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

class MaterialTemplateTest : public SingletonsFixture {
protected:
    TXString File(const std::string& name, const std::string& text = std::string())
    {
        const fs::path path = userDir() / name;
        if (!text.empty())
            WriteFileBytes(path, text);
        return NativePath::FromNative(path.string());
    }
};

MaterialTemplate Filled()
{
    MaterialTemplate e;
    e.SetArticleNo("OAK-19");
    e.SetMaterialName("Oak");
    e.SetEdge1("E1");
    e.SetEdge3("E3");
    e.SetEdge4("E4");
    e.SetEdgeThickness3(2);
    e.SetEdgeThickness4(0.5);
    e.SetCovering1("C1");
    e.SetCovering1Description("first");
    e.SetRemark("remark");
    e.SetGrain(1);
    e.SetCNCProgram("prog");
    e.SetCNCWidth(true);
    e.SetLaminate2("L2");
    e.SetLaminate6("L6");
    e.SetAllowance(3);
    e.SetHatch("Hatch A");
    e.SetOrderEdgeCover3(5);
    e.SetFixingEdge4('K');
    e.GetLockedValues().SetFlag(12, 1);
    e.GetLockedValues().SetFlag(13, 1);
    e.GetLockedValues().SetName("Group");
    return e;
}

TEST_F(MaterialTemplateTest, ANewOrClearedEntryHoldsTheDefaultsAndClearKeepsTheLocks)
{
    MaterialTemplate e = Filled();
    e.PackLockedValues();
    e.Clear();
    for (const MaterialTemplate* m : {static_cast<const MaterialTemplate*>(&e), static_cast<const MaterialTemplate*>(nullptr)}) {
        const MaterialTemplate fresh;
        const MaterialTemplate& x = m ? *m : fresh;
        EXPECT_EQ(MaterialTemplate::kTag, x.GetTag());
        EXPECT_EQ(206, x.GetVersion());
        EXPECT_EQ(MaterialTemplate::kUnfilledCode, x.GetComponentCode());
        EXPECT_STREQ("", x.GetArticleNo());
        EXPECT_STREQ("", x.GetHatch());
        EXPECT_EQ(0.0, x.GetEdgeThickness3());
        EXPECT_EQ(0.0, x.GetAllowance());
        EXPECT_EQ(0, x.GetGrain());
        EXPECT_EQ(-1, x.GetPartKind());
        EXPECT_EQ(2, x.GetOrderEdgeCover3());
        EXPECT_EQ('P', x.GetFixingEdge4());
        EXPECT_FALSE(x.GetCNCWidth());
    }
    EXPECT_EQ(1, e.GetLockedValues().GetFlag(12)) << "Clear keeps the lock set";
    EXPECT_EQ(1, e.Byte(MaterialTemplate::kLockBytesAt + 12)) << "and the packed locks";
    EXPECT_EQ(-1, MaterialTemplate().GetComponentId());
}

TEST_F(MaterialTemplateTest, TextsAreCutToTheirFieldsAndAlwaysTerminated)
{
    MaterialTemplate e;
    e.SetArticleNo(std::string(60, 'a').c_str());
    e.SetLaminate1(std::string(30, 'b').c_str());
    e.SetRemark(std::string(300, 'c').c_str());
    e.SetCovering2Description(std::string(49, 'd').c_str());
    EXPECT_EQ(std::string(49, 'a'), e.GetArticleNo());
    EXPECT_EQ(std::string(23, 'b'), e.GetLaminate1());
    EXPECT_EQ(std::string(254, 'c'), e.GetRemark());
    EXPECT_STREQ("", e.GetLaminate2()) << "no spill into the next field";
    MaterialTemplate copy;
    copy = e;
    EXPECT_EQ(std::string(49, 'd'), copy.GetCovering2Description());
    char buffer[50];
    copy.GetArticleNo(buffer);
    EXPECT_EQ(std::string(49, 'a'), buffer);
}

TEST_F(MaterialTemplateTest, AssignmentKeepsTheTargetsIdentityAndReservedByte)
{
    MaterialTemplate source = Filled();
    source.SetComponentCode(0);
    source.SetComponentId(77);
    source.StoreVersion(203);
    source.SetByte(MaterialTemplate::kReservedAt, 9);
    MaterialTemplate target;
    target.SetComponentId(5);
    target = source;
    EXPECT_EQ(5, target.GetComponentId());
    EXPECT_EQ(206, target.GetVersion());
    EXPECT_EQ(0u, target.GetComponentCode());
    EXPECT_EQ(0, target.Byte(MaterialTemplate::kReservedAt));
    EXPECT_STREQ("OAK-19", target.GetArticleNo());
    EXPECT_EQ('K', target.GetFixingEdge4());
    EXPECT_EQ("Group", target.GetLockedValues().GetName().bytes());
    const MaterialTemplate whole(source);
    EXPECT_EQ(9, whole.Byte(MaterialTemplate::kReservedAt)) << "copy construction copies every byte";
    EXPECT_EQ(77, whole.GetComponentId());
}

TEST_F(MaterialTemplateTest, ByteOrderSwapsOnlyTheNumbersAndTwiceRestores)
{
    MaterialTemplate e = Filled();
    e.SetPartKind(31);
    MaterialTemplate before(e);
    e.SwapByteOrder();
    const uint8_t* bytes = e.RecordBytes();
    EXPECT_EQ(0, std::memcmp(bytes, "MTPL", 4));
    double thickness = 0;
    std::memcpy(&thickness, bytes + MaterialTemplate::kEdgeThickness1At + 16, 8);
    SwapBytes64(&thickness);
    EXPECT_EQ(2.0, thickness);
    EXPECT_EQ(0, bytes[742]);
    EXPECT_EQ(31, bytes[743]) << "part kind big-endian";
    EXPECT_EQ(0, std::memcmp(bytes + MaterialTemplate::kArticleNoAt, "OAK-19", 7)) << "texts untouched";
    e.SwapByteOrder();
    EXPECT_EQ(0, std::memcmp(before.RecordBytes(), e.RecordBytes(), MaterialTemplate::kSize));
}

TEST_F(MaterialTemplateTest, LocksUnpackOnlyFromRecordsThatCarryThem)
{
    MaterialTemplate stored = Filled();
    stored.PackLockedValues();
    EXPECT_EQ(1, stored.Byte(MaterialTemplate::kLockBytesAt + 13));
    for (int16_t version : {202, 203}) {
        MaterialTemplate e(stored);
        e.GetLockedValues() = NamedByteArray();
        e.StoreVersion(version);
        e.UnpackLockedValues();
        EXPECT_EQ(version >= 203 ? 1 : 0, e.GetLockedValues().GetFlag(12)) << version;
        EXPECT_EQ(version >= 203 ? "Group" : "", e.GetLockedValues().GetName().bytes()) << version;
    }
    uint8_t fixed[NamedByteArray::kFixedSize];
    stored.GetLockedValues().ToFixed(fixed);
    NamedByteArray back;
    back.FromFixed(fixed);
    EXPECT_EQ("Group", back.GetName().bytes());
    EXPECT_EQ(1, back.GetFlag(13));
    EXPECT_EQ(0, back.GetFlag(14));
}

TEST_F(MaterialTemplateTest, SwappingEdgesMovesTextsThicknessesCodesAndEdgeLocks)
{
    const MaterialTemplate original = Filled();
    MaterialTemplate e(original);
    e.SwapEdges(3, 4);
    EXPECT_STREQ("E4", e.GetEdge3());
    EXPECT_STREQ("E3", e.GetEdge4());
    EXPECT_EQ(0.5, e.GetEdgeThickness3());
    EXPECT_EQ(2.0, e.GetEdgeThickness4());
    EXPECT_EQ(2, e.GetOrderEdgeCover3());
    EXPECT_EQ(5, e.GetOrderEdgeCover4());
    EXPECT_EQ('K', e.GetFixingEdge3());
    EXPECT_EQ(0, e.GetLockedValues().GetFlag(12));
    EXPECT_EQ(1, e.GetLockedValues().GetFlag(14));
    EXPECT_EQ(1, e.GetLockedValues().GetFlag(13)) << "thickness locks stay";
    e.SwapEdges(4, 3);
    EXPECT_EQ(0, std::memcmp(original.RecordBytes(), e.RecordBytes(), MaterialTemplate::kSize));

    MaterialTemplate a(original), b(original);
    a.SwapEdges(0, 3);
    b.SwapEdges(1, 3);
    EXPECT_EQ(0, std::memcmp(a.RecordBytes(), b.RecordBytes(), MaterialTemplate::kSize)) << "0 counts as 1";
}

TEST_F(MaterialTemplateTest, GrainCodesAndValues)
{
    const struct {
        char code;
        int16_t value;
    } cases[] = {{'\0', 0}, {'0', 0}, {'N', 0}, {'n', 0}, {'\1', 1}, {'1', 1}, {'J', 1}, {'j', 1}, {'t', 1},
                 {'\t', -1}, {'9', -1}, {'2', 2}, {'x', 2}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, MaterialTemplate::GrainOfCode(c.code)) << int(c.code);
    MaterialTemplate e;
    for (int16_t v : {0, 1, -1, 2, 7}) {
        e.SetGrain(v);
        EXPECT_EQ(v == 7 ? 2 : v, e.GetGrain());
    }
    e.SetGrain(-1);
    EXPECT_EQ('9', e.Byte(MaterialTemplate::kGrainAt));
}

TEST_F(MaterialTemplateTest, KeyValueFilesRoundTripUnderAPrefix)
{
    MaterialTemplate e = Filled();
    e.SetCovering2Description("orphan");  // covering 2 is empty
    CNCInfo info;
    NCMacroSpec front;
    front.SetRawName("M1");
    front.AppendRawParameter("p", "4");
    info.SetFrontMacro(front);
    e.SetNCInfo(info);
    const TXString path = File("entry.txt");
    {
        LWFileWriter writer(path);
        ASSERT_TRUE(writer.IsOpen());
        e.WriteToFile(writer, "SeiteL");
    }
    const std::string text = ReadFileBytes(userDir() / "entry.txt");
    EXPECT_NE(std::string::npos, text.find("SeiteLArtikelNr:OAK-19\r\n"));
    EXPECT_NE(std::string::npos, text.find("SeiteLBelag2Bez:\r\n")) << "no description without its covering";
    EXPECT_NE(std::string::npos, text.find("SeiteLGrain:1\r\n"));
    EXPECT_NE(std::string::npos, text.find("SeiteLLockedValue12:1\r\n"));
    EXPECT_NE(std::string::npos, text.find("SeiteLFixingEdge4:75\r\n"));
    EXPECT_NE(std::string::npos, text.find("SeiteLMakroVorderseiteProgrammname:M1\r\n"));

    LWFileReader reader(path);
    MaterialTemplate back;
    EXPECT_TRUE(back.ReadFromFile(reader, "SeiteL"));
    EXPECT_STREQ("OAK-19", back.GetArticleNo());
    EXPECT_STREQ("E4", back.GetEdge4());
    EXPECT_DOUBLE_EQ(0.5, back.GetEdgeThickness4());
    EXPECT_STREQ("", back.GetCovering2Description());
    EXPECT_EQ(1, back.GetGrain());
    EXPECT_TRUE(back.GetCNCWidth());
    EXPECT_FALSE(back.GetCNCLength());
    EXPECT_STREQ("L6", back.GetLaminate6());
    EXPECT_DOUBLE_EQ(3, back.GetAllowance());
    EXPECT_EQ(1, back.GetLockedValues().GetFlag(13));
    EXPECT_EQ("Group", back.GetLockedValues().GetName().bytes());
    EXPECT_STREQ("Hatch A", back.GetHatch());
    EXPECT_EQ(5, back.GetOrderEdgeCover3());
    EXPECT_EQ('K', back.GetFixingEdge4());
    EXPECT_EQ("M1", back.GetNCInfo().GetFrontMacro().GetRawName().bytes());
    EXPECT_EQ("4", back.GetNCInfo().GetFrontMacro().GetRawParameterValues()[0].bytes());
    MaterialTemplate other;
    EXPECT_FALSE(other.ReadFromFile(reader, "SeiteR")) << "no article number under that prefix";
}

TEST_F(MaterialTemplateTest, ReadingFillsMissingKeysByTheirRules)
{
    const struct {
        const char* lines;
        int16_t grain;
        bool cncWidth;
    } cases[] = {
        {"Furnier:\r\nGrain:J\r\n", 1, true},
        {"", 0, true},
        {"Furnier:9\r\nCNCBreite:nein\r\n", -1, false},
        {"Grain:0\r\nCNCBreite:yes\r\n", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        LWFileReader reader(File("keys.txt", std::string("ArtikelNr:A\r\nFixingEdge2:80\r\n") + c.lines));
        MaterialTemplate e;
        e.SetOrderEdgeCover3(7);
        e.SetFixingEdge2('X');
        e.ReadFromFile(reader, TXString());
        EXPECT_EQ(c.grain, e.GetGrain());
        EXPECT_EQ(c.cncWidth, e.GetCNCWidth());
        EXPECT_TRUE(e.GetCNCThickness());
        EXPECT_EQ(7, e.GetOrderEdgeCover3()) << "an absent code keeps the entry's value";
        EXPECT_EQ('P', e.GetFixingEdge2());
    }
}

TEST_F(MaterialTemplateTest, NCInfoStoredVersions)
{
    CNCInfo info;
    NCMacroSpec front;
    front.SetRawName("Front");
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g"})
        front.AppendRawParameter(n, "1");
    front.SetFinishedSize(true);
    front.SetLocked(true);
    NCMacroSpec back;
    back.SetRawName("Back");
    NCFormatierungSpec format;
    format.SetRueckseiteFertigmass(true);
    format.SetZugabeLaenge(4);
    format.SetFertigungFuegen(true);
    format.SetFertigungFuegenmass(2);
    info.SetFrontMacro(front);
    info.SetBackMacro(back);
    info.SetFormatting(format);

    std::vector<uint8_t> block(size_t(info.GetTotalSize()) + 8, 0xEE);
    ASSERT_FALSE(info.WriteEmbedded(block.data(), 20)) << "too small: nothing written";
    EXPECT_EQ(0xEE, block[44]);
    ASSERT_TRUE(info.WriteEmbedded(block.data(), block.size()));
    CNCInfo read;
    read.ReadEmbedded(block.data(), block.data() + block.size());
    EXPECT_FALSE(read != info);
    EXPECT_EQ(7u, read.GetFrontMacro().GetRawParameterNames().GetSize()) << "the record keeps every name";

    // Older streams, as those versions wrote them; version 0 had no name: its stream starts at the
    // version field, which reads as an empty name.
    for (int32_t version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        std::vector<uint8_t> old(256, 0);
        old[47] = uint8_t(version);
        VWAuxObjectWriter w(old.data() + 48);
        if (version > 0)
            w.WriteText(TXString());
        for (const char* name : {"Front", "Back"}) {
            w.WriteText(name);
            w.WriteTextArray(TXStringArray{"p"});
            w.WriteTextArray(TXStringArray{"1"});
            if (version == 2)
                w.WriteByte(1);
        }
        if (version == 2) {
            for (uint8_t flag : {0, 1, 0, 1})
                w.WriteByte(flag);
            w.WriteReal(4);
            w.WriteReal(5);
        }
        CNCInfo r;
        r.ReadEmbedded(old.data(), w.GetPosition());
        EXPECT_EQ("Back", r.GetBackMacro().GetRawName().bytes());
        EXPECT_FALSE(r.GetFrontMacro().GetFinishedSize());
        EXPECT_EQ(version == 2, r.GetBackMacro().GetFinishedSize());
        EXPECT_EQ(version == 2, r.GetFrontMacro().IsLocked());
        EXPECT_EQ(version == 2 ? 4.0 : 0.0, r.GetFormatting().GetZugabeLaenge());
        EXPECT_FALSE(r.GetFormatting().GetFertigungFuegen());
    }

    const TXString path = File("nc.txt");
    {
        LWFileWriter writer(path);
        info.WriteKeys(writer, TXString());
    }
    const std::string text = ReadFileBytes(userDir() / "nc.txt");
    EXPECT_NE(std::string::npos, text.find("MakroVorderseiteParameterAnzahl:5\r\n"));
    EXPECT_NE(std::string::npos, text.find("MakroVorderseiteParameterName5:e\r\n"));
    EXPECT_EQ(std::string::npos, text.find("ParameterName6"));
    LWFileReader unprefixed(File("old.txt", "Programmname:Legacy\r\nParameterAnzahl:1\r\nParameterName1:x\r\n"));
    CNCInfo legacy;
    legacy.ReadKeys(unprefixed, TXString());
    EXPECT_EQ("Legacy", legacy.GetFrontMacro().GetRawName().bytes());
    EXPECT_EQ("x", legacy.GetFrontMacro().GetRawParameterNames()[0].bytes());
    EXPECT_TRUE(legacy.GetBackMacro().IsEmpty());
}

}  // namespace

namespace {

uint32_t BigEndian(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// An "LWFM" record of the letter whose payload is a length field and then the given body bytes.
class RawEntryObject : public VWNamedAuxObject {
public:
    RawEntryObject(int32_t length, std::string body)
        : VWNamedAuxObject("U", MaterialTemplateObject::kTag), fLength(length), fBody(std::move(body)) {}
    void Write(VWAuxObjectStreamer& s) override
    {
        s.WriteLong(fLength);
        for (char c : fBody)
            s.WriteByte(uint8_t(c));
    }
    void Read(VWAuxObjectReader&) override {}

private:
    int32_t fLength;
    std::string fBody;
};

}  // namespace

TEST_F(MaterialTemplateTest, EntryObjectsCarryTheBodyBigEndianOnTheirObject)
{
    VWObjectHandle object(host().drawing().CreateGroup());
    MaterialTemplate entry = Filled();
    entry.SetOrderEdgeCover2(7);
    entry.SetPartKind(13);
    MaterialTemplateObject written('U', entry);
    EXPECT_EQ("U", written.GetName().bytes());
    EXPECT_EQ(MaterialTemplateObject::kTag, written.GetTag());
    EXPECT_EQ(1, written.GetVersion());
    written.Save(object);
    MaterialTemplateObject('A', MaterialTemplate()).Save(object);

    const MCObjectHandle record = host().drawing().FindDataObject(object.GetHandle(), MaterialTemplateObject::kTag);
    ASSERT_NE(nullptr, record);
    MaterialTemplateObject read('U', MaterialTemplate());
    read.Load(object);
    uint8_t a[MaterialTemplate::kBodySize], b[MaterialTemplate::kBodySize];
    entry.CopyBodyTo(a);
    read.CopyBodyTo(b);
    EXPECT_EQ(0, std::memcmp(a, b, sizeof a));
    MaterialTemplateObject other('A', Filled());
    other.Load(object);
    EXPECT_STREQ("", other.GetArticleNo()) << "each letter its own entry";

    // The stored block: the name, then the length 1338 and the numbers big-endian.
    const VWObjectHandle stored = written.Find(object);
    ASSERT_TRUE(stored.IsSet());
    const uint8_t* bytes = host().drawing().GetDataObjectBytes(stored.GetHandle());
    const uint8_t* block = bytes + VWAuxObject::GetHeaderSize() + 4 + 1;
    EXPECT_EQ(1338u, BigEndian(block, 4));
    const uint8_t* body = block + 4 - MaterialTemplate::kHeaderSize;
    EXPECT_EQ(7u, BigEndian(body + MaterialTemplate::kOrderEdgeCover1At + 2, 2));
    EXPECT_EQ(13u, BigEndian(body + MaterialTemplate::kPartKindAt, 2));
}

TEST_F(MaterialTemplateTest, DamagedEntryObjectsReadOnlyWhatTheyHold)
{
    std::string body(MaterialTemplate::kBodySize + 10, 'x');
    // Bytes of a stored entry: the article number "AB" and order code 1 of 5, big-endian.
    auto stored = [](std::string bytes) {
        bytes[0] = 'A';
        bytes[1] = 'B';
        bytes[2] = 0;
        bytes[MaterialTemplate::kOrderEdgeCover1At - MaterialTemplate::kHeaderSize] = 0;
        bytes[MaterialTemplate::kOrderEdgeCover1At - MaterialTemplate::kHeaderSize + 1] = 5;
        return bytes;
    };
    const struct {
        const char* what;
        int32_t length;
        std::string bytes;
        const char* article;
        int16_t order1, order4, fixing4;
    } cases[] = {
        {"short", 3, stored(body).substr(0, 3), "AB", 2, 2, 'P'},
        {"long", int32_t(body.size()), stored(body), "AB", 5, 0x7878, 0x7878},
        {"lying", 5000, stored(body), "", 2, 2, 'P'},
        {"negative", -4, stored(body), "", 2, 2, 'P'},
    };
    for (const auto& c : cases) {
        VWObjectHandle object(host().drawing().CreateGroup());
        RawEntryObject(c.length, c.bytes).Save(object);
        MaterialTemplateObject read('U', Filled());
        read.Load(object);
        EXPECT_STREQ(c.article, read.GetArticleNo()) << c.what;
        EXPECT_EQ(c.order1, read.GetOrderEdgeCover1()) << c.what;
        EXPECT_EQ(c.order4, read.GetOrderEdgeCover4()) << c.what;
        EXPECT_EQ(c.fixing4, read.GetFixingEdge4()) << c.what;
        EXPECT_LT(std::strlen(read.GetRemark()), size_t(MaterialTemplate::kLongText)) << c.what;
        EXPECT_LT(std::strlen(read.GetHatch()), size_t(MaterialTemplate::kWideText)) << c.what;
    }
}

TEST_F(MaterialTemplateTest, EntryListsTakeTheSlotsRecordsNewestFirst)
{
    VWObjectHandle object(host().drawing().CreateGroup());
    auto entry = [](const char* article) {
        MaterialTemplate t;
        t.SetArticleNo(article);
        return t;
    };
    MaterialTemplateObject('U', entry("first")).WriteNew(object);
    MaterialTemplateObject('A', entry("other slot")).WriteNew(object);
    MaterialTemplateObject('U', entry("second")).WriteNew(object);
    RawEntryObject(40, std::string(40, 'x')).WriteNew(object);  // named "U", far shorter than an entry
    auto count = [&] {
        int n = 0;
        for (MCObjectHandle r = host().drawing().FindDataObject(object.GetHandle(), MaterialTemplateObject::kTag); r;
             r = host().drawing().NextObject(r) ? host().drawing().FindDataObjectFrom(host().drawing().NextObject(r), MaterialTemplateObject::kTag) : nullptr)
            ++n;
        return n;
    };
    ASSERT_EQ(4, count());

    MaterialTemplateObjectList slot(object, 'u');  // the letter compares without case
    // Records attach at the head of the list, so the list walk meets "second" first and puts each match
    // in front.
    ASSERT_EQ(2, slot.GetCount()) << "the short record reads as absent";
    EXPECT_STREQ("first", slot.GetAt(0)->GetArticleNo());
    EXPECT_STREQ("second", slot.GetAt(1)->GetArticleNo());
    EXPECT_EQ(nullptr, slot.GetAt(2));
    const MaterialTemplateObjectList both(object, std::string_view("UA"));
    ASSERT_EQ(3, both.GetCount());
    EXPECT_STREQ("other slot", both.GetAt(0)->GetArticleNo());

    slot.RemoveAllFrom(object);
    EXPECT_EQ(2, count()) << "the other slot and the damaged record stay";
    EXPECT_EQ(0, MaterialTemplateObjectList(object, 'U').GetCount());
    slot.RemoveAllFrom(object);  // records already gone are not looked for again
    EXPECT_EQ(2, count());
    slot.DeleteAll();
    EXPECT_EQ(0, slot.GetCount());

    auto* single = new MaterialTemplateObject('U', MaterialTemplate());
    DeleteMaterialTemplateObject(&single);
    EXPECT_EQ(nullptr, single);
    DeleteMaterialTemplateObject(&single);
    EXPECT_EQ(0, MaterialTemplateObjectList(VWObjectHandle(), 'U').GetCount());
}
