/*
 * Checks the table that gives each part kind three textures, stored in flat slots numbered kind *
 * 3 + texture index, and that turns them into the colours and textures of a body's six faces. The
 * tests write small colour set, configuration and favourites files into the fixture's resource
 * folder, load them through the table and compare single slots or faces. Others follow the
 * textures outwards: to a text file, to records on an object and into the host drawing. Alerts,
 * log entries and the parse counter collect across calls, so a test clears or samples them before
 * the step it measures.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "core/files/LWLogger.h"
#include "ModelFixture.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWResourceList.h"
#include "core/settings/Singleton.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/unit/PartColorTable.h"
#include "core/text/ByteOrder.h"
#include "hostobjects/records/DazizeDoroDedara.h"

namespace fs = std::filesystem;

namespace {

// One texture in the text form: colour, name, mode, offset, scale, rotation, four zeros, the transform.
std::string TextureLine(int color, const std::string& name, const std::string& firstAxis = "1\t0\t0")
{
    // The second and third rows written after firstAxis, 0 0 1 and 0 -1 0, equal the defaults of
    // the axis check, so firstAxis alone decides whether reading the line replaces anything.
    return std::to_string(color) + "\t" + name + "\t0\t0\t0\t1\t0\t0\t0\t0\t0\t" + firstAxis +
           "\t0\t0\t1\t0\t-1\t0\t0\t0\t0\tN";
}

// The prefix goes in ahead of the counted lines, so one texture line in it moves every later entry
// up by one slot: Tex0 lands in slot 1 and Tex8 in slot 9.
std::string ColorSet(int lines, const std::string& prefix = "")
{
    std::string text = "# colour set\r\n" + prefix;
    for (int n = 0; n < lines; ++n) {
        // The colour wraps at 200 while the name keeps counting, so entry 221 is Tex221 with
        // colour 21.
        text += TextureLine(n % 200, "Tex" + std::to_string(n)) + "\r\n";
        // Placed right after Tex50: a reader that counted comment lines would put Tex51 into slot
        // 52, which the check of slot 51 catches.
        if (n == 50)
            text += "# a comment in between\r\n";
    }
    return text;
}

class PartColorTableTest : public ModelFixture {
protected:
    void WriteColorSet(const std::string& name, const std::string& text) const
    {
        WriteFileBytes(Resources() / "Settings" / "ColorSets" / name, text);
    }
    // Both colour indices are the same and the last two members are fixed at 1 and 0, so a
    // comparison covers all four members and not just the colour.
    static ObjectColors Colors(uint16_t c) { return ObjectColors{c, c, 1, 0}; }
};

TEST_F(PartColorTableTest, AFreshTableGivesEachFaceItsSlotColour)
{
    // A slot that nothing has filled carries colour 16 + slot. Kind 0 owns slots 0, 1 and 2, hence
    // 16 on face 2, 17 on face 3 and 18 on the other four.
    PartColorTable table;
    const BoxBodyBase& side = table.GetBodyAppearance(0, false);
    EXPECT_EQ(Colors(16), side.GetColourSet(2));
    EXPECT_EQ(Colors(17), side.GetColourSet(3));
    for (size_t f : {0u, 1u, 4u, 5u})
        EXPECT_EQ(Colors(18), side.GetColourSet(int(f))) << f;
    // Mirroring swaps the textures of faces 2 and 3 and leaves the rest. The unmirrored body was
    // read out completely before this call, so the test holds even if both calls hand back the
    // same object.
    const BoxBodyBase& mirrored = table.GetBodyAppearance(0, true);
    EXPECT_EQ(Colors(17), mirrored.GetColourSet(2));
    EXPECT_EQ(Colors(16), mirrored.GetColourSet(3));
    EXPECT_EQ(Colors(18), mirrored.GetColourSet(0));
    // Kind 4 shows its first texture on all six faces: 4 * 3 = slot 12, colour 16 + 12 = 28. Its
    // slots 13 and 14 are not seen here.
    const BoxBodyBase& kind4 = table.GetBodyAppearance(4, false);
    for (size_t f = 0; f < 6; ++f)
        EXPECT_EQ(Colors(28), kind4.GetColourSet(int(f))) << f;
    EXPECT_EQ(237, table.GetTexture(221).GetKind());
    // Both files are read with their report flag: each one missing says so.
    EXPECT_EQ(2u, alerts().Records().size());
    alerts().ClearRecords();
    PartColorTable quiet("");
    // With the report flag off, a missing file shows only in the return value and leaves no alert.
    EXPECT_FALSE(quiet.ReadColorSet("Missing.txt", false));
    EXPECT_TRUE(alerts().Records().empty());
}

// Each array is indexed by face and holds which of the kind's three textures (0, 1 or 2) that face
// takes. For kind 31 face 3 takes the first texture, face 2 the second and the others the third.
TEST_F(PartColorTableTest, FaceSourcesByKind)
{
    using Sources = std::array<int16_t, 6>;
    struct Case {
        int32_t kind;
        bool mirrored;
        Sources sources;
    };
    // Kinds 1002 and 1023 lie far beyond the 74 kinds that have slots and still get an answer, so
    // the face lookup must not be limited to the range of the table. Kind 2 unmirrored and kind 1
    // mirrored share one result.
    const Case cases[] = {
        {31, false, {2, 2, 1, 0, 2, 2}}, {2, false, {2, 2, 2, 2, 0, 1}}, {1, true, {2, 2, 2, 2, 0, 1}},
        {3, false, {0, 1, 2, 2, 2, 2}},  {8, false, {1, 0, 2, 2, 2, 2}}, {1023, false, {0, 1, 2, 2, 2, 2}},
        {21, true, {0, 0, 0, 0, 0, 0}},  {1002, false, {0, 0, 0, 0, 0, 0}}, {71, false, {0, 1, 2, 2, 2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sources, GetFaceTextureSources(c.kind, c.mirrored)) << c.kind;
}

// Valid kinds run from 0 to 73. Kind 74 would start at slot 222, one past the end, and kind -1 at
// slot -3, so all three entry points have to turn such kinds away before they compute a slot.
TEST_F(PartColorTableTest, KindsOutsideTheTableNeverReachASlot)
{
    PartColorTable table;
    Texture t1, t2, t3;
    t1.SetName("Kept");
    for (int16_t kind : {int16_t(-1), int16_t(74), int16_t(1006), int16_t(1025)}) {
        // Asking for kind 0 first puts its colours into whatever body the table may reuse; an
        // unknown kind that merely returned early would then still show them.
        table.GetBodyAppearance(0, false);
        const BoxBodyBase& a = table.GetBodyAppearance(kind, false);
        EXPECT_EQ(BoxBodyBase().GetColourSet(2), a.GetColourSet(2)) << kind << ": a new body's, not kind 0's";
        // For an unknown kind the output textures stay as they were passed in, so a caller must
        // not take them as filled.
        table.GetKindTextures(kind, t1, t2, t3);
        EXPECT_EQ("Kept", t1.GetName().bytes()) << kind;
        table.SetKindTextures(kind, t1, t2, t3);
    }
    // Only t1 has this name, so finding it in a slot would mean that one of the four writes got
    // through.
    for (int32_t slot = 0; slot < PartColorTable::kSlotCount; ++slot)
        ASSERT_NE("Kept", table.GetTexture(slot).GetName().bytes());
}

// The number of texture lines picks the layout: 103 or more are read slot by slot, 102 or fewer as
// the old, shorter list whose entries are spread over selected kinds.
TEST_F(PartColorTableTest, ColourSetsOfTheNewAndTheOldLayout)
{
    struct Case {
        int lines;
        bool newLayout;
    };
    // 103 and 102 sit on either side of the limit. 300 lines exceed the 222 slots, and the surplus
    // from Tex222 onwards must be ignored.
    for (const Case& c : {Case{103, true}, Case{102, false}, Case{300, true}}) {
        SCOPED_TRACE(c.lines);
        WriteColorSet("Set.txt", ColorSet(c.lines));
        PartColorTable table;
        ASSERT_TRUE(table.ReadColorSet("Set.txt", false));
        if (c.newLayout) {
            EXPECT_EQ("Tex0", table.GetTexture(0).GetName().bytes());
            EXPECT_EQ("Tex51", table.GetTexture(51).GetName().bytes()) << "the comment does not count";
            EXPECT_EQ("Tex102", table.GetTexture(102).GetName().bytes());
            // A new-layout file also clears the slots it does not reach: after 103 lines slot 221
            // has no name and colour 0, not its starting colour 237.
            const std::string last = c.lines > 222 ? "Tex221" : "";
            EXPECT_EQ(last, table.GetTexture(221).GetName().bytes());
            EXPECT_EQ(c.lines > 222 ? 221 % 200 : 0, table.GetTexture(221).GetKind());
        } else {
            // Old entries 25, 26, 27 give the door (kind 3) and the drawer front (kind 16).
            EXPECT_EQ("Tex25", table.GetTexture(3 * 3).GetName().bytes());
            EXPECT_EQ("Tex27", table.GetTexture(16 * 3 + 2).GetName().bytes());
            // Old entry 6 goes to the second texture of kind 2, slot 7, so old entry numbers are
            // not slot numbers.
            EXPECT_EQ("Tex6", table.GetTexture(2 * 3 + 1).GetName().bytes());
            EXPECT_EQ(16 + 4 * 3, table.GetTexture(4 * 3).GetKind()) << "kinds the old layout does not name stay";
        }
    }
}

TEST_F(PartColorTableTest, TheConfiguredColourSetThenTheFavouritesKeys)
{
    // The configuration gives the colour set's name without its extension. The colour set fills
    // all the slots first and the favourites then override single ones, so the order of the two
    // reads decides which wins.
    WriteFileBytes(Resources() / "Configurations" / "Miscellaneous.txt", "FarbTabelle:Set\r\n");
    WriteColorSet("Set.txt", ColorSet(222));
    // SeiteLT2 stands for slot 1 and TuerenT1 for slot 9. A key that is present but empty still
    // overrides and clears its slot, while slot 2, which no key names, keeps Tex2.
    WriteMaterial("SeiteLT2:\r\nTuerenT1:" + TextureLine(99, "Oak") + "\r\n");
    PartColorTable table;
    EXPECT_EQ("Tex0", table.GetTexture(0).GetName().bytes());
    EXPECT_EQ("", table.GetTexture(1).GetName().bytes()) << "an empty value gives an empty texture";
    EXPECT_EQ(0, table.GetTexture(1).GetKind());
    EXPECT_EQ("Tex2", table.GetTexture(2).GetName().bytes());
    EXPECT_EQ("Oak", table.GetTexture(9).GetName().bytes());
    EXPECT_EQ(99, table.GetTexture(9).GetKind());

    // The door's faces: T1 in front, T2 at the back, T3 on the four narrow faces.
    const BoxBodyBase& door = table.GetBodyAppearance(3, false);
    const std::string names[6] = {"Oak", "Tex10", "Tex11", "Tex11", "Tex11", "Tex11"};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(names[f], door.GetStoredTexture(f).GetName().bytes()) << f;
        EXPECT_EQ(Colors(uint16_t(f == 0 ? 99 : f == 1 ? 10 : 11)), door.GetColourSet(f)) << f;
    }
}

// A regeneration rebuilds one cabinet at a time outside any list's read run: the configured table is
// parsed once while its files stay byte for byte the same, and anew as soon as any of them changes (the
// same size and folder, one byte different), moves to another name or goes missing (each missing file is
// reported every time, as an uncached read reports it).
TEST_F(PartColorTableTest, TheConfiguredTableIsParsedAgainOnlyWhenOneOfItsFilesChanged)
{
    const fs::path misc = Resources() / "Configurations" / "Miscellaneous.txt";
    WriteFileBytes(misc, "FarbTabelle:Set\r\n");
    WriteColorSet("Set.txt", ColorSet(222));
    // The extra first line puts Other into slot 0, so this file can be told from Set.txt by that
    // slot alone, and its name has the same length.
    WriteColorSet("Sex.txt", ColorSet(222, TextureLine(7, "Other") + "\r\n"));
    WriteMaterial("TuerenT1:" + TextureLine(99, "Oak") + "\r\n");
    // The counter is static and may already have counted parses of earlier tests, so only
    // differences from this sample mean anything.
    const uint64_t before = PartColorTable::ConfiguredParses();
    // Every call fetches the configured table anew and takes out just the name, so nothing is held
    // across a change of the files.
    const auto texture = [](int32_t slot) { return PartColorTable::Configured()->GetTexture(slot).GetName().bytes(); };
    EXPECT_EQ("Oak", texture(9));
    EXPECT_EQ("Tex0", texture(0));
    EXPECT_EQ(before + 1, PartColorTable::ConfiguredParses());

    // The changes build on each other: every step starts from the files the previous one left, and
    // the table was parsed for that state, so exactly one more parse is due.
    const struct {
        const char* what;
        std::function<void()> change;
        int32_t slot;
        const char* name;
    } changes[] = {
        {"favourites", [this] { WriteMaterial("TuerenT1:" + TextureLine(99, "Ash") + "\r\n"); }, 9, "Ash"},
        {"colour set", [this] { WriteColorSet("Set.txt", ColorSet(222, TextureLine(7, "Birch") + "\r\n")); }, 0, "Birch"},
        {"configured name", [&misc] { WriteFileBytes(misc, "FarbTabelle:Sex\r\n"); }, 0, "Other"},
    };
    for (const auto& c : changes) {
        c.change();
        // Sampled after the files have changed but before the next read, so the count covers only
        // the parse which that read sets off.
        const uint64_t parsed = PartColorTable::ConfiguredParses();
        EXPECT_EQ(c.name, texture(c.slot)) << c.what;
        EXPECT_EQ(parsed + 1, PartColorTable::ConfiguredParses()) << c.what;
    }

    alerts().ClearRecords();
    fs::remove(Resources() / "Favorites" / "Material.txt");
    // The configured set is still Sex.txt, whose extra first line shifts the entries by one. Slot
    // 9 therefore falls back to Tex8, not Tex9.
    EXPECT_EQ("Tex8", texture(9)) << "the colour set's slot without the favourites";
    EXPECT_EQ("Tex8", texture(9));
    EXPECT_EQ(2u, alerts().Records().size()) << "the missing favourites are reported at each read";
}

TEST_F(PartColorTableTest, ASelectionKeepsTheKindsItLeavesOut)
{
    WriteMaterial("TuerenT1:" + TextureLine(5, "Oak") + "\r\nSeiteLT1:" + TextureLine(6, "Ash") + "\r\n");
    std::vector<uint8_t> selection(200, 1);
    // A kind's flag stands at index 65 + kind, so this leaves out kind 3, the door, and all other
    // flags stay set.
    selection[65 + 3] = 0;
    PartColorTable table;
    // Emptying the slots first makes the empty name of slot 9 mean that the read skipped it and
    // did not clear or fill it.
    table.ResetTextures();
    table.ReadTexturesFromFavorites("", &selection, false);
    EXPECT_EQ("", table.GetTexture(9).GetName().bytes()) << "the door was not selected";
    EXPECT_EQ("Ash", table.GetTexture(0).GetName().bytes());

    // 60 flags do not even reach index 65. Although all of them are zero, the selection is then
    // ignored as a whole, and the door is read after all.
    const std::vector<uint8_t> shortSelection(60, 0);
    table.ReadTexturesFromFavorites("", &shortSelection, false);
    EXPECT_EQ("Oak", table.GetTexture(9).GetName().bytes()) << "a selection too short selects every kind";
}

TEST_F(PartColorTableTest, StoredTexturesGoToTheirSlotInEitherByteOrder)
{
    PartColorTable table;
    Texture t;
    t.SetName("Walnut");
    // The texture's value carries its slot, in the byte order of whoever stored it. Swapped, 5
    // becomes 0x05000000, far above the last slot 221, which is how the two orders can be told
    // apart.
    for (uint32_t slot : {5u, SwapBytes32Value(5u)}) {
        t.SetValue(int32_t(slot));
        table.InsertTexture(t);
    }
    // The count is of accepted insertions, not of filled slots: both went to slot 5 and it is
    // still 2.
    EXPECT_EQ(2, table.GetCount());
    EXPECT_EQ("Walnut", table.GetTexture(5).GetName().bytes());
    // 222 is one past the last slot and becomes negative when swapped; -1 reads the same in both
    // orders. Neither gives a valid slot, so the count must not move.
    t.SetValue(222);
    table.InsertTexture(t);
    t.SetValue(-1);
    table.InsertTexture(t);
    EXPECT_EQ(2, table.GetCount());
}

TEST_F(PartColorTableTest, AWrittenColourSetReadsBack)
{
    PartColorTable written;
    Texture t1, t2, t3;
    t1.FromText(TextureLine(40, "Maple"));
    written.SetKindTextures(72, t1, t2, t3);
    // Writing does not create the folder; it returns false, so a caller has to make the folder
    // first.
    EXPECT_FALSE(written.WriteColorSet("Mine.txt")) << "no ColorSets folder yet";
    fs::create_directories(Resources() / "Settings" / "ColorSets");
    ASSERT_TRUE(written.WriteColorSet("Mine.txt"));
    // A line per slot, then an empty one.
    const std::string bytes = ReadFileBytes(Resources() / "Settings" / "ColorSets" / "Mine.txt");
    size_t lines = 0;
    // Stepping by 2 skips the line end just found, so the final empty line is counted on its own:
    // 222 + 1 = 223.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(size_t(PartColorTable::kSlotCount) + 1, lines);
    EXPECT_EQ("\r\n\r\n", bytes.substr(bytes.size() - 4));
    PartColorTable read("Mine.txt");
    // Kind 72 starts at slot 72 * 3 = 216. The file's 222 lines are above the limit of 103, so
    // they come back slot by slot.
    EXPECT_EQ("Maple", read.GetTexture(216).GetName().bytes());
    EXPECT_EQ(40, read.GetTexture(216).GetKind());
    // Slots that were never set are written with their starting colour too, 16 + 221 = 237 here.
    EXPECT_EQ(16 + 221, read.GetTexture(221).GetKind());
}

TEST_F(PartColorTableTest, TextureRecordsOnAnObjectReadBackIntoTheSlots)
{
    CADObjectGroup cabinet;
    PartColorTable written;
    Texture t1, t2, t3;
    t1.SetName("Cherry");
    // Kind 34 starts at slot 34 * 3 = 102, where the name has to turn up again at the end.
    written.SetKindTextures(34, t1, t2, t3);
    written.WriteTexturesToObject(cabinet);
    PartColorTable read;
    int records = 0;
    const uint32_t frcl = MakeTag('F', 'R', 'C', 'L');
    // One record is written per slot, empty ones included. The slot travels inside the record, so
    // reading back does not depend on the order in which the object returns them.
    for (DataObject d = cabinet.GetDataObject(frcl); d.IsValid(); d = cabinet.GetNextDataObject(d, frcl), ++records) {
        Texture stored;
        stored.ReadFromDataObject(d, nullptr);
        read.InsertTexture(stored);
    }
    EXPECT_EQ(222, records);
    EXPECT_EQ(222, read.GetCount());
    EXPECT_EQ("Cherry", read.GetTexture(102).GetName().bytes());
}

TEST_F(PartColorTableTest, TextureAxesOutsideTheirRangeAreReplaced)
{
    Texture t;
    t.FromText(TextureLine(1, "Oak", "0.2\t0\t0"));
    // The check looks at the squared length of the row: 0.2 * 0.2 = 0.04 is below 0.1, so reading
    // the text replaces the row with 1 0 0.
    EXPECT_EQ(1.0, t.GetMapping().matrix[0]);
    // 0.3163 squared is about 0.10005 and just passes, 4 squared is 16 and fails, and the zero row
    // fails as well.
    double m[4][4] = {{0.3163, 0, 0, 9}, {0, 0, 4}, {0, 0, 0}, {}};
    CheckTextureAxes4(m);
    EXPECT_EQ(0.3163, m[0][0]) << "a square just above 0.1 stays";
    EXPECT_EQ(9, m[0][3]) << "the fourth value is not checked";
    EXPECT_EQ(1, m[1][2]) << "16 is above 10";
    EXPECT_EQ(-1, m[2][1]);

    // Whole rows, in both layouts: a row outside 0.1 .. 10 (or no number) becomes its row's default.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The squared lengths are 0, 0.09 and 10.24 for the rejected rows and 0.25, 1, 10 and 9 for
    // the kept ones, so 10 itself is still allowed. NaN compares false with everything, so a test
    // written only as "below or above" would let it through.
    const struct {
        std::array<double, 3> row;
        bool kept;
    } rows[] = {
        {{0, 0, 0}, false},   {{0.3, 0, 0}, false}, {{0, 0, 3.2}, false}, {{nan, 1, 0}, false},
        {{0.5, 0, 0}, true},  {{0, -1, 0}, true},   {{3, 0, 1}, true},    {{1, 2, 2}, true},
    };
    const double defaults[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    for (const auto& r : rows)
        for (int row = 0; row < 3; ++row) {
            // The flat layout holds three rows of three and then three more values; the square one
            // has a fourth column and a fourth row. The 8s and 9s mark what the check must leave
            // alone.
            double flat[12] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8};
            double square[4][4] = {{7, 7, 7, 9}, {7, 7, 7, 9}, {7, 7, 7, 9}, {8, 8, 8, 8}};
            for (int k = 0; k < 3; ++k)
                flat[3 * row + k] = square[row][k] = r.row[size_t(k)];
            // The other two rows become 1 0 0, which is valid but differs from the defaults of
            // rows 1 and 2, so an unwanted reset of a neighbouring row would show.
            flat[3 * ((row + 1) % 3)] = square[(row + 1) % 3][0] = 1;  // the other rows sound
            flat[3 * ((row + 2) % 3)] = square[(row + 2) % 3][0] = 1;
            for (int k = 1; k < 3; ++k)
                flat[3 * ((row + 1) % 3) + k] = flat[3 * ((row + 2) % 3) + k] = square[(row + 1) % 3][k] =
                    square[(row + 2) % 3][k] = 0;
            CheckTextureAxes(flat);
            CheckTextureAxes4(square);
            for (int k = 0; k < 3; ++k) {
                const double expected = r.kept ? r.row[size_t(k)] : defaults[row][k];
                EXPECT_EQ(expected, flat[3 * row + k]) << "row " << row << " value " << k;
                EXPECT_EQ(expected, square[row][k]) << "row " << row << " value " << k;
                EXPECT_EQ(k == 0 ? 1 : 0, flat[3 * ((row + 1) % 3) + k]) << "row " << row;
                EXPECT_EQ(k == 0 ? 1 : 0, square[(row + 2) % 3][k]) << "row " << row;
            }
            EXPECT_EQ(8, flat[9]);
            EXPECT_EQ(9, square[row][3]);
        }
}

TEST_F(PartColorTableTest, TheNamedTexturesAreImportedOnceFromTheTextureLibraries)
{
    hostdoc::HostDrawing library;
    for (const char* name : {"Oak", "Beech", "Pine"})
        library.CreateTexture(name);
    const fs::path woods = programDir() / "Libraries" / "lw" / "Woods";
    fs::create_directories(woods);
    std::string error;
    ASSERT_TRUE(SaveDrawing(library, (woods / "Woods.lwd").string(), error)) << error;
    // The configuration lists the texture folder by name, so the import finds the library through
    // this line.
    WriteFileBytes(programDir() / "Libraries" / "lw" / "MOTextureConfig.txt", "Woods\r\n");

    hostdoc::HostDrawing& d = host().drawing();
    d.CreateTexture("Beech");
    // Kept so that the test can tell the document's own Beech from a replacement of the same name.
    const MCObjectHandle beech = d.GetNamedObject("Beech");
    // Made before the import: the set learns the imported texture, so parts can be given it.
    ZURuraveVivazazu& set = *ZURuraveVivazazu::GetInstance();
    PartColorTable table("");
    Texture oak, oakAgain, beechTexture;
    oak.SetName("Oak");
    oakAgain.SetName("OAK");
    beechTexture.SetName("Beech");
    table.SetKindTextures(0, oak, beechTexture, Texture());
    // Oak is asked for three times in two spellings. Names are compared without regard to case, so
    // one import has to serve all of them.
    table.SetKindTextures(73, oakAgain, oak, Texture());
    table.ImportTextures();

    EXPECT_EQ(2, VWTextureList().GetCount()) << "Oak once, the document's Beech kept, Pine not asked for";
    const MCObjectHandle imported = d.GetNamedObject("Oak");
    ASSERT_NE(nullptr, imported);
    EXPECT_EQ(ObjectType::kTexture, d.GetObjectType(imported));
    EXPECT_EQ(beech, d.GetNamedObject("Beech"));
    EXPECT_EQ(0, LWLogger::Instance().CountEntries());
    EXPECT_EQ(2, set.GetCount());
    // The set is searched without regard to case as well: the texture was imported as Oak and is
    // applied as oak.
    EXPECT_TRUE(set.ApplyTexture(d.CreateGroup(), "oak", 0));

    // A name no library holds is reported by the import.
    Texture missing;
    missing.SetName("Teak");
    table.SetKindTextures(5, missing, oak, Texture());
    // The second run finds Oak already in the document, so the missing Teak is the only thing left
    // to log.
    table.ImportTextures();
    ASSERT_EQ(1, LWLogger::Instance().CountEntries());
    EXPECT_EQ("Resource <Teak> Type <2> not found", LWLogger::Instance().GetEntry(0).GetText().bytes());
}

}  // namespace
