/*
 * Pins down the forms a texture takes: a tab-separated text, which settings files hold under a
 * key, a big-endian record in a data object, and a mapping applied to a 3D face as object
 * variables. Records of earlier layouts are built here byte by byte and read through the same call
 * as current ones. Reading a record can also change state outside the texture: a newer version
 * marks the unit passed in, and an older one sets a flag in a shared singleton.
 */
#include "SingletonsFixture.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hostobjects/objects/BodyReferenceFrame.h"
#include "core/text/BasicParser.h"
#include "core/files/LWFileWriter.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "model/unit/Texture.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/NativePath.h"

namespace {

// Splits at every tab and keeps empty fields. The rest after the last tab is added too, so n tabs
// give n + 1 fields and an empty line gives one empty field.
std::vector<std::string> Fields(const TXString& line)
{
    std::vector<std::string> out;
    std::string field;
    for (char ch : line.bytes()) {
        if (ch == '\t') {
            out.push_back(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    out.push_back(field);
    return out;
}

// Shifts by 24, 16, 8 and 0 put the highest byte first whatever the machine's own order:
// 0x01020304 becomes 01 02 03 04.
void PutBE32(uint8_t* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> (24 - 8 * i));
}

void PutBE16(uint8_t* at, uint16_t v)
{
    at[0] = uint8_t(v >> 8);
    at[1] = uint8_t(v);
}

void PutBEDouble(uint8_t* at, double v)
{
    uint64_t bits;
    // Copying the bits is the well-defined way to see a double as an integer; 1.0 gives 3F F0
    // followed by six zero bytes.
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        at[i] = uint8_t(bits >> (56 - 8 * i));
}

class TextureTest : public SingletonsFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // A free data object holding the bytes as its record.
    DataObject Stored(const std::vector<uint8_t>& record)
    {
        // The object is exactly as long as the given bytes, so a shortened record makes a short
        // data object.
        DataObject object(int32_t(record.size()), Texture::kCarrierTag);
        std::memcpy(object.GetRecord(), record.data(), record.size());
        return object;
    }

    // A version-200 record of the first layout, or of the second when `secondLayout`.
    std::vector<uint8_t> Earlier(bool secondLayout)
    {
        // Starting from zeros also ends the name, since the bytes after "Walnut" stay 0.
        std::vector<uint8_t> r(Texture::kStoredSize, 0);
        PutBE32(r.data(), Texture::kTag);
        PutBE16(r.data() + 4, 200);
        // The second layout moves the name, mode and doubles by 2 bytes, but the kind by 4 (240 to
        // 244) and the value and keep flag by 6 (242 to 248, 246 to 252), so those have their own
        // offsets below.
        const size_t shift = secondLayout ? 2 : 0;
        std::memcpy(r.data() + 54 + shift, "Walnut", 6);
        PutBE32(r.data() + 86 + shift, 4);                  // mode
        PutBEDouble(r.data() + 90 + shift, 1);              // matrix[0]
        // The twelve matrix doubles start at 90 and end at 186; offset and scale take four more
        // doubles, 32 bytes, which puts the rotation at 218 in the first layout.
        PutBEDouble(r.data() + 186 + shift + 32, 0.75);     // rotation, after offset and scale
        r[(secondLayout ? 244 : 240)] = 9;                  // kind
        PutBE32(r.data() + (secondLayout ? 248 : 242), 77); // value
        r[(secondLayout ? 252 : 246)] = 1;                  // keep
        return r;
    }

    // A rectangle of 50 by 100 in the plane z = 0. Its first edge runs along y, from (0, 0, 0) to
    // (0, 100, 0), and the alignment cases further down count on that direction.
    MCObjectHandle Face()
    {
        MCObjectHandle poly = d().Create3DPolygon();
        for (WorldPt3 p : {WorldPt3(0, 0, 0), WorldPt3(0, 100, 0), WorldPt3(50, 100, 0), WorldPt3(50, 0, 0)})
            d().Add3DVertex(poly, p, true);
        return poly;
    }

    // Reads the real member only, so it suits scale and rotation but not the mode, a long, or the
    // offset, a point.
    double Var(MCObjectHandle h, int16_t selector) { return d().GetObjectVariable(h, selector).realValue; }
};

}  // namespace

TEST_F(TextureTest, TextFormOfANewTexture)
{
    Texture t;
    TXString line = "before:";
    // The text is appended to what the line already holds, which is why the first field reads
    // "before:0".
    t.ToText(line);
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(24u, fields.size());
    EXPECT_EQ((std::vector<std::string>{"before:0", "", "0", "0", "0", "1", "0", "0", "0", "0", "0", "1", "0", "0",
                                        "0", "1", "0", "0", "0", "1", "0", "0", "0", "N"}),
              fields);
    EXPECT_EQ(Texture::kTag, t.GetTag());
    EXPECT_EQ(Texture::kVersion, t.GetVersion());
}

TEST_F(TextureTest, TextFormReadsBackAndRepairsItsValues)
{
    Texture t;
    // The fields are kind, name, mode, offset x and y, scale, rotation, four more numbers, twelve
    // matrix values and the keep letter, 24 in all. The four nines show up neither in scale.y nor
    // in setFlag.
    t.FromText("3\tOak\xC5\t2\t1.5\t-2\t0\t0.25\t9\t9\t9\t9\t0\t0\t0\t0\t2\t0\t0\t0\t1\t4\t5\t6\tJ\r\n");
    const TextureMapping& m = t.GetMapping();
    EXPECT_EQ(3, t.GetKind());
    // The byte C5 of the line arrives as B0, so the name is translated while it is read.
    EXPECT_EQ("Oak\xB0", t.GetName());
    EXPECT_EQ(2, m.mode);
    EXPECT_EQ(1.5, m.offset.x);
    EXPECT_EQ(-2, m.offset.y);
    EXPECT_EQ(1, m.scale.x) << "a zero scale becomes 1";
    EXPECT_EQ(1, m.scale.y);
    EXPECT_EQ(0.25, m.rotation);
    EXPECT_EQ(1, m.setFlag);
    const double expected[12] = {1, 0, 0, 0, 2, 0, 0, 0, 1, 4, 5, 6};  // the zero first row got its default
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(expected[i], m.matrix[i]) << i;
    EXPECT_FALSE(t.IsKept()) << "field 23 is \"J\\r\\n\", not exactly \"J\"";

    t.FromText("1\tAsh\t0\t0\t0\t2\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0.1\t0\t0\t0\t0\t0\t0\t0\tJ");
    EXPECT_TRUE(t.IsKept());
    // The line has a single scale field, and it sets both axes.
    EXPECT_EQ(2, t.GetMapping().scale.y);
    // The second row (0, 0.1, 0) has squared length 0.01 and gets its default (0, 0, 1).
    EXPECT_EQ(0, t.GetMapping().matrix[4]);
    EXPECT_EQ(1, t.GetMapping().matrix[5]);

    // A name of 300 characters is cut to 255.
    t.FromText("0\t" + TXString(300, 'n') + "\t1");
    EXPECT_EQ(255u, t.GetName().GetLength());
}

TEST_F(TextureTest, NoneLineClearsTheMappingAndIgnoresTheRest)
{
    Texture t;
    // Kept and value are set beforehand to show that a 'None' line leaves them alone while it
    // clears the mapping.
    t.SetKept(true);
    t.SetValue(12);
    t.FromText("4\t'none'\t7\t1\t1\t5");
    const TextureMapping& m = t.GetMapping();
    EXPECT_EQ("'None'", t.GetName());
    EXPECT_EQ(4, t.GetKind());
    EXPECT_EQ(0, m.mode);
    // The scale is 0 here and not the repaired 1, because a cleared mapping skips the repair of
    // values.
    EXPECT_EQ(0, m.scale.x);
    for (double v : m.matrix)
        EXPECT_EQ(0, v);
    EXPECT_TRUE(t.IsKept());
    EXPECT_EQ(12, t.GetValue());
    // A line with only the kind has no name field, which is treated like an empty name.
    t.FromText("2");
    EXPECT_EQ("'None'", t.GetName()) << "an empty name too";
}

TEST_F(TextureTest, SettingsLinesAreWrittenAndReadByKey)
{
    const std::string path = (userDir() / "Settings.txt").string();
    Texture written(TextureMapping(), 5);
    written.SetName("Beech");
    written.SetKept(true);
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(path)));
        written.WriteToFile(writer, "Texture", "Door");
    }
    std::string bytes = ReadFileBytes(path);
    // The key puts the last argument first: "Door" and "Texture" become "DoorTexture:".
    EXPECT_EQ(0u, bytes.find("DoorTexture:5\tBeech\t0\t0\t0\t1\t0\t0\t0\t0\t0\t1\t"));
    EXPECT_EQ("\tJ\r\n", bytes.substr(bytes.size() - 4));
    bytes += "Long:0\t" + std::string(1100, 'x') + "\t0\t0\t0\t1\t0\t0\t0\t0\t0\t1\t0\t0\t0\t1\t0\t0\t0\t1\t0\t0\t0\tJ\r\n";
    WriteFileBytes(path, bytes);

    BasicParser parser;
    ASSERT_EQ(0, parser.Open(NativePath::FromNative(path)));
    Texture read;
    EXPECT_TRUE(read.ReadFromFile(parser, "Texture", "Door"));
    EXPECT_EQ("Beech", read.GetName());
    EXPECT_EQ(5, read.GetKind());
    EXPECT_TRUE(read.IsKept());

    // A key that is not in the file gives false and leaves the texture as it was.
    Texture untouched;
    untouched.SetName("Keep me");
    EXPECT_FALSE(untouched.ReadFromFile(parser, "Texture", "Drawer"));
    EXPECT_EQ("Keep me", untouched.GetName());

    // The value is read into 1,031 bytes: the end of a longer line is lost.
    Texture cut;
    // The 1,100 characters of the name alone fill the buffer, so the closing J is cut off and the
    // texture reads as not kept; the name is then limited to 255.
    EXPECT_TRUE(cut.ReadFromFile(parser, "Long", ""));
    EXPECT_EQ(255u, cut.GetName().GetLength());
    EXPECT_FALSE(cut.IsKept());
}

TEST_F(TextureTest, StoredFormOfVersion201)
{
    Texture t;
    t.FromText("7\tOak\t3\t1\t2\t0.5\t0.25\t0\t0\t0\t0\t1\t0\t0\t0\t1\t0\t0\t0\t1\t0\t0\t0\tJ");
    t.SetValue(0x01020304);
    DataObject object = t.CreateDataObject();
    ASSERT_TRUE(object.IsValid());
    // The record takes 472 bytes behind the data object's own prefix.
    ASSERT_EQ(kDataObjectPrefixSize + 472, d().GetDataObjectSize(object.GetHandle()));
    EXPECT_EQ(Texture::kCarrierTag, d().GetDataObjectTag(object.GetHandle()));
    const uint8_t* r = object.GetRecord();
    // The version follows the four tag bytes as a 16-bit number, high byte first: 00 C9 is 201.
    EXPECT_EQ(0, std::memcmp(r, "TEXU\x00\xC9", 6));
    EXPECT_EQ(0, std::memcmp(r + 54, "Oak\0", 4));
    // The mapping starts at 54 with a name field of 256 bytes, so the mode sits at 310; the scale
    // follows at 426.
    EXPECT_EQ(0, std::memcmp(r + 54 + 256, "\x00\x00\x00\x03", 4)) << "mode big-endian";
    EXPECT_EQ(0, std::memcmp(r + 54 + 372, "\x3F\xE0", 2)) << "scale 0.5 big-endian";
    EXPECT_EQ(7, r[464]);
    EXPECT_EQ(0, std::memcmp(r + 466, "\x01\x02\x03\x04", 4));
    EXPECT_EQ(1, r[470]);
    EXPECT_EQ(7, t.GetKind()) << "the texture itself is back in the machine's order";

    Texture back;
    CabinetUnit unit;
    back.ReadFromDataObject(object, &unit);
    TXString a, b;
    // Comparing the two texts covers name, mapping, kind and keep flag in one step. The value is
    // not part of the text and needs its own check.
    t.ToText(a);
    back.ToText(b);
    EXPECT_EQ(a.bytes(), b.bytes());
    EXPECT_EQ(0x01020304, back.GetValue());
    EXPECT_EQ(0, unit.GetNewerVersionFound());
    EXPECT_FALSE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
}

TEST_F(TextureTest, ARecordOfANewerVersionMarksTheUnit)
{
    Texture t;
    t.SetName("Oak");
    DataObject object = t.CreateDataObject();
    // Byte 5 is the low byte of the big-endian version, so this turns 201 into 202, one newer than
    // the current one.
    object.GetRecord()[5] = 202;
    CabinetUnit unit;
    Texture back;
    back.ReadFromDataObject(object, &unit);
    EXPECT_EQ(1, unit.GetNewerVersionFound());
    // The object in memory carries the current version even after reading a newer record.
    EXPECT_EQ(Texture::kVersion, back.GetVersion());
    EXPECT_EQ("Oak", back.GetName());
    back.ReadFromDataObject(object, nullptr);  // no unit to mark
}

TEST_F(TextureTest, EarlierRecordsOfBothLayouts)
{
    // Both records carry version 200, so the version alone cannot tell the two layouts apart.
    for (bool second : {false, true}) {
        Texture t;
        CabinetUnit unit;
        t.ReadFromDataObject(Stored(Earlier(second)), &unit);
        EXPECT_EQ("Walnut", t.GetName()) << second;
        EXPECT_EQ(4, t.GetMapping().mode);
        EXPECT_EQ(1, t.GetMapping().matrix[0]);
        EXPECT_EQ(0.75, t.GetMapping().rotation);
        EXPECT_EQ(9, t.GetKind());
        EXPECT_EQ(77, t.GetValue());
        EXPECT_TRUE(t.IsKept());
        EXPECT_EQ(Texture::kVersion, t.GetVersion());
        EXPECT_EQ(0, unit.GetNewerVersionFound());
    }
    EXPECT_TRUE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged()) << "older records were upgraded";

    // A name of 40 characters keeps 31; a short data object reads as zero-padded.
    std::vector<uint8_t> r = Earlier(false);
    // Fills all 32 bytes from 54 up to the mode at 86, leaving no terminator, and 31 characters
    // are kept.
    std::memset(r.data() + 54, 'q', 32);
    Texture t;
    // Only the first 100 bytes are stored. The kind at 240 lies beyond them and therefore reads as
    // 0.
    t.ReadFromDataObject(Stored(std::vector<uint8_t>(r.begin(), r.begin() + 100)), nullptr);
    EXPECT_EQ(31u, t.GetName().GetLength());
    EXPECT_EQ(0, t.GetKind());

    std::vector<uint8_t> converted(Texture::kStoredSize);
    Texture::ConvertEarlierRecord(Earlier(false).data(), converted.data());
    EXPECT_EQ(0, std::memcmp(converted.data(), "TEXU\x00\xC9", 6));
    Texture fromConverted;
    // The converted bytes are a complete stored record of version 201, so the ordinary reader
    // accepts them.
    fromConverted.ReadFromDataObject(Stored(converted), nullptr);
    EXPECT_EQ("Walnut", fromConverted.GetName());
    EXPECT_EQ(0.75, fromConverted.GetMapping().rotation);
    EXPECT_EQ(77, fromConverted.GetValue());
    EXPECT_TRUE(fromConverted.IsKept());
}

TEST_F(TextureTest, ValueOperations)
{
    Texture t;
    t.SetRotationDegrees(90);
    // Degrees exist only at the interface; the mapping holds radians, so 90 is stored as pi / 2.
    EXPECT_DOUBLE_EQ(M_PI / 2, t.GetMapping().rotation);
    EXPECT_DOUBLE_EQ(90, t.GetRotationDegrees());
    t.Reset("Ash", 3);
    EXPECT_EQ(0, t.GetMapping().rotation);

    Texture other;
    other.SetName("Elm");
    t.SetKept(true);
    // A kept texture ignores the assignment, so the name stays "Ash" until the flag is taken off.
    t.AssignUnlessKept(other);
    EXPECT_EQ("Ash", t.GetName());
    t.SetKept(false);
    t.AssignUnlessKept(other);
    EXPECT_EQ("Elm", t.GetName());
}

TEST_F(TextureTest, ApplyingAMappingSetsTheFacesTextureVariables)
{
    d().CreateTexture("Oak");
    ThreeDPoly face(Face());
    TextureMapping m;
    m.SetName("oak");
    m.mode = 3;
    m.scale.x = 2;
    m.rotation = 0.5;
    face.ApplyTextureMapping(&m, nullptr);
    const MCObjectHandle h = face.GetHandle();
    // The mapping says "oak" and the document "Oak": the texture is found regardless of case.
    EXPECT_EQ(d().FindTexture("Oak"), d().GetTextureRef(h, 0));
    const ObjectVariable mode = d().GetObjectVariable(h, TextureMappingVariable::kMode);
    EXPECT_EQ(ObjectVariable::kLong, mode.kind);
    EXPECT_EQ(3, mode.longValue);
    const ObjectVariable offset = d().GetObjectVariable(h, TextureMappingVariable::kOffset);
    EXPECT_EQ(ObjectVariable::kPoint, offset.kind);
    EXPECT_EQ(WorldPt(0, 0), offset.pointValue);
    EXPECT_EQ(2, Var(h, TextureMappingVariable::kScale));
    EXPECT_EQ(0.5, Var(h, TextureMappingVariable::kRotation));

    struct Case {
        double scale, rotation;
        uint8_t align;
        WorldPt3 axis;
        double wantScale, wantRotation;
    } cases[] = {
        {1, 7, 0, {1, 0, 0}, 1, 0},               // rotation outside -6.3 .. 6.3
        {0, 20000, 0, {1, 0, 0}, 1, 0},           // zero scale and absurd rotation
        {20000, 0.5, 1, {0, 1, 0}, 1, 0.5},       // frame axis along the first edge: 0 - 90 = -90 degrees
        {1, 0.5, 1, {1, 0, 0}, 1, 0.5 + 0},       // at right angles to the edge: no correction
    };
    for (const Case& c : cases) {
        TextureMapping k;
        k.SetName("Oak");
        k.scale.x = c.scale;
        k.rotation = c.rotation;
        BodyReferenceFrame frame{WorldPt3(0, 0, 0), c.axis, WorldPt3(0, 0, 1), 0, c.align};
        ThreeDPoly f(Face());
        f.ApplyTextureMapping(&k, &frame);
        EXPECT_EQ(c.wantScale, Var(f.GetHandle(), TextureMappingVariable::kScale)) << c.rotation;
        EXPECT_EQ(c.wantScale, k.scale.x) << "written back";
        EXPECT_EQ(1, frame.planeFlag);
        // Only the third case is corrected: align is set and the axis runs along the first edge,
        // so 0.5 - 1.5708 gives about -1.0708.
        const double want = c.align && c.axis.y ? c.wantRotation - M_PI / 2 : c.wantRotation;
        EXPECT_NEAR(want, Var(f.GetHandle(), TextureMappingVariable::kRotation), 1e-12) << c.rotation;
    }
}

TEST_F(TextureTest, MappingsWithoutATextureOfTheDocument)
{
    d().CreateTexture("Oak");
    ThreeDPoly face(Face());
    // The face starts with a texture so that "left unchanged" and "cleared" give different results
    // below.
    d().SetTextureRef(face.GetHandle(), 0, d().FindTexture("Oak"));

    TextureMapping none;
    none.SetName("'None'");
    none.setFlag = 1;
    face.ApplyTextureMapping(&none, nullptr);
    EXPECT_EQ(0, none.setFlag);
    EXPECT_EQ(d().FindTexture("Oak"), d().GetTextureRef(face.GetHandle(), 0)) << "'None' changes nothing";

    TextureMapping missing;
    missing.SetName("Teak");
    face.ApplyTextureMapping(&missing, nullptr);
    EXPECT_EQ(0, d().GetTextureRef(face.GetHandle(), 0)) << "cleared, then nothing assigned";
    // Without a texture to assign, no mapping variable is written either, so the mode is still
    // empty.
    EXPECT_EQ(ObjectVariable::kEmpty, d().GetObjectVariable(face.GetHandle(), TextureMappingVariable::kMode).kind);

    TextureMapping empty;
    empty.Clear();
    // No expectation follows these two calls; a cleared mapping and a null one merely have to get
    // through.
    face.ApplyTextureMapping(&empty, nullptr);
    face.ApplyTextureMapping(nullptr, nullptr);
}
