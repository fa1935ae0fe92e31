/*
 * Exercises the carcass record and the box model that owns one: how a record is attached to a
 * drawing object, laid out in bytes, read back from older, newer or shortened data, and filled
 * from preset and defaults files. Storing takes a fixed path: the record is swapped to big-endian
 * order, written into a data object and swapped back, and the data object is attached to its
 * owner. Reading uses the stored version to decide which fields count. Tests that depend on text
 * files write them under the fixture's folders before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ModelFixture.h"
#include "host/document/HostDrawing.h"
#include "model/unit/PartColorTable.h"
#include "sdk/IHostDocument.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitModelBase.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Carcass and texture records alike hang on their owner under this one tag, so a search by it
// finds both; the first four bytes of the contents (BOXX or TEXU) tell them apart.
constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class CarcassModelTest : public ModelFixture {
protected:
    // The file has to be in place before the record under test is built or loaded, because the
    // defaults are read at that moment.
    void WriteFavorite(const std::string& name, const std::string& text) const
    {
        WriteFileBytes(Resources() / "Favorites" / name, text);
    }

    // The tags of the owner's model records, newest first.
    static std::string Tags(const CADObject& owner)
    {
        // Each record adds its four tag characters and a blank, so the length divided by five is
        // the number of records. The tag reads as text because the stored form is big-endian.
        std::string tags;
        for (DataObject d = owner.GetDataObject(kFRCL); d.IsValid(); d = owner.GetNextDataObject(d, kFRCL))
            tags += std::string(reinterpret_cast<const char*>(d.GetRecord()), 4) + " ";
        return tags;
    }
};

// A sub-model that never makes a record.
class EmptyModel : public UnitModelBase {
public:
    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return MakeTag('N', 'O', 'N', 'E'); }
    // An empty optional is how a model says it has nothing to store; appending such a model has to
    // leave the owner as it was.
    std::optional<DataObject> CreateDataObject() override { return std::nullopt; }
};

// Writes a record of that version whose every field differs from the defaults.
DataObject StoreChangedRecord(CADObject& owner, int16_t version)
{
    CarcassRecord record;
    record.SetName("Stored");
    record.SetWidth(600);
    record.SetHoleRowBottom(20);
    record.SetHoleRowTop(21);
    record.SetCarcassDowel(4);
    record.SetTopThickness(30);
    record.SetEnteredGridStartOffset(40);
    record.SetGridSpacing(64);
    record.SetInsertionOffset(WorldPt3(1, 2, 3));
    // The setters above fill fields that an older version does not have, so those bytes are
    // present in the object whatever the version. A read that ignored the version would pick them
    // up and show it.
    record.StoreVersion(version);
    DataObject object(CarcassRecord::kSize, kFRCL);
    // The swap works in place: on a little-endian machine the record's numbers are unusable until
    // the second swap, so nothing may read them between the two calls except the write.
    record.SwapByteOrder();
    record.WriteToObject(object, 0);
    record.SwapByteOrder();
    object.AttachTo(owner);
    return object;
}

TEST_F(CarcassModelTest, SavingTwiceLeavesOneRecordAndRemovalTakesEveryRecordOfTheTag)
{
    CADObjectGroup cabinet;
    BoxModel box(nullptr, false);
    // Saving replaces the record of the same tag, which is why the second call still leaves one;
    // appending, further down, does not replace.
    box.SaveToObject(cabinet);
    box.SaveToObject(cabinet);
    EXPECT_EQ("BOXX ", Tags(cabinet));

    // The count is traced as one saved record, three stored here and one appended, which makes
    // five.
    for (int i = 0; i < 3; ++i)
        StoreChangedRecord(cabinet, 219);
    box.AppendDataObject(cabinet);
    EXPECT_EQ("BOXX BOXX BOXX BOXX BOXX ", Tags(cabinet)) << "appending keeps the older records";

    // Two calls that must change nothing: a model without a record, and a removal by a tag that no
    // record carries. The count stays at five.
    EmptyModel empty;
    empty.AppendDataObject(cabinet);
    RemoveRecordsWithTag(cabinet, MakeTag('T', 'O', 'P', 'P'));
    EXPECT_EQ("BOXX BOXX BOXX BOXX BOXX ", Tags(cabinet)) << "nothing attached, nothing of another tag removed";
    RemoveRecordsWithTag(cabinet, CarcassRecord::kTag);
    EXPECT_EQ("", Tags(cabinet));
    // Attaching an empty optional is allowed and reports 0.
    EXPECT_EQ(0, AttachDataObject(std::nullopt, cabinet));
}

TEST_F(CarcassModelTest, TheStoredFormIsBigEndianAtTheTableOffsets)
{
    BoxModel box(nullptr, false);
    box.GetRecord()->SetWidth(1.0);
    // The two bytes differ on purpose, so that a swapped order shows; a value such as 0x0101 would
    // pass either way.
    box.GetRecord()->SetText2DSize(0x0102);
    box.GetRecord()->SetJointKind('S');
    std::optional<DataObject> object = box.CreateDataObject();
    ASSERT_TRUE(object && object->IsValid());
    const uint8_t* stored = object->GetRecord();
    // The literal holds a zero byte, so it is compared by length and not as a string. 0x00DB is
    // 219, the current version, stored directly after the tag.
    EXPECT_EQ(0, std::memcmp(stored, "BOXX\x00\xDB", 6));
    // 1.0 as an IEEE double is 3FF0000000000000 in hex, with the sign and exponent bytes first in
    // big-endian order.
    const uint8_t one[8] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(stored + 118, one, 8));
    EXPECT_EQ(0x01, stored[458]);
    EXPECT_EQ(0x02, stored[459]);
    EXPECT_EQ('S', stored[454]);
    EXPECT_EQ(1.0, box.GetRecord()->GetWidth()) << "the record is back in the machine's order";
}

TEST_F(CarcassModelTest, EveryNumberIsStoredBigEndianAtItsOffset)
{
    CarcassRecord r;
    // Looping over member pointers needs every setter in a list to have the same signature, hence
    // one list for the doubles and another for the 16-bit numbers.
    for (auto set : {&CarcassRecord::SetWidth, &CarcassRecord::SetHeight, &CarcassRecord::SetDepth,
                     &CarcassRecord::SetBottomThickness, &CarcassRecord::SetLeftSideThickness,
                     &CarcassRecord::SetInsertionHeight, &CarcassRecord::SetHoleRowBottom, &CarcassRecord::SetHoleRowTop,
                     &CarcassRecord::SetTopThickness, &CarcassRecord::SetRightSideThickness,
                     &CarcassRecord::SetTopOverhangRight, &CarcassRecord::SetTopOverhangLeft,
                     &CarcassRecord::SetBottomOverhangRight, &CarcassRecord::SetBottomOverhangLeft,
                     &CarcassRecord::SetDowelMinWallDistance, &CarcassRecord::SetGridSpacing,
                     &CarcassRecord::SetEnteredGridStartOffset, &CarcassRecord::SetEnteredGridEndOffset})
        (r.*set)(1.0);
    r.SetInsertionOffset(WorldPt3(1, 1, 1));
    for (auto set : {&CarcassRecord::SetPolygonKind, &CarcassRecord::SetInsertionPoint, &CarcassRecord::SetCarcassDowel,
                     &CarcassRecord::SetInnerDowel, &CarcassRecord::SetCarcassConnector,
                     &CarcassRecord::SetInnerConnector, &CarcassRecord::Set2DTextPosition, &CarcassRecord::SetText2DSize})
        (r.*set)(int16_t(0x0102));
    DataObject object(CarcassRecord::kSize, kFRCL);
    r.SwapByteOrder();
    r.WriteToObject(object, 0);
    r.SwapByteOrder();
    const uint8_t* stored = object.GetRecord();
    const uint8_t one[8] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    // The 18 doubles set above and the three coordinates of the insertion offset give these 21
    // offsets. Since they all hold 1.0, the check proves that a number lies at each place, not
    // which field it is.
    for (size_t at : {118, 126, 134, 142, 248, 258, 300, 308, 398, 406, 414, 422, 430, 438, 446, 1782, 1790, 1798,
                      1806, 1814, 1822})
        EXPECT_EQ(0, std::memcmp(stored + at, one, 8)) << at;
    for (size_t at : {162, 164, 390, 392, 394, 396, 456, 458})
        EXPECT_TRUE(stored[at] == 1 && stored[at + 1] == 2) << at;
    // The second swap has to cover the insertion offset as well; a coordinate it left out would
    // not read as 1 here.
    EXPECT_EQ(1.0, r.GetInsertionOffset().z);
}

TEST_F(CarcassModelTest, OlderVersionsReadOnlyTheirStoredPrefix)
{
    CADObjectGroup owner;
    struct Case {
        int16_t version;
        bool dowelStored;     // from 390 on
        bool gridStored;      // from 1782 on
        bool enteredStored;   // from 1790 on, the insertion offset too
    };
    // The flags say which groups a version stores: 205 ends before the dowel fields, 216 has them
    // and the grid spacing, and 219 has everything.
    const Case cases[] = {{205, false, false, false}, {216, true, true, false}, {219, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        DataObject object = StoreChangedRecord(owner, c.version);
        // The object keeps its full size for each version, so the version number alone, and not
        // the length, limits what is read.
        object.SetRecordSize(CarcassRecord::kSize);
        CarcassRecord read;
        CabinetUnit unit;
        read.ReadFromObject(object, &unit);
        EXPECT_STREQ("Stored", read.GetName());
        EXPECT_EQ(600, read.GetWidth());
        EXPECT_EQ(20, read.GetHoleRowBottom());
        // Where a group is not stored, the expected number is the fresh record's default: dowel 0,
        // top thickness 19 and grid spacing 32, not the stored 4, 30 and 64.
        EXPECT_EQ(c.dowelStored ? 4 : 0, read.GetCarcassDowel());
        EXPECT_EQ(c.dowelStored ? 30 : 19.0, read.GetTopThickness());
        EXPECT_EQ(c.gridStored ? 64 : 32.0, read.GetGridSpacing());
        // Up to 216 the entered rows take the laid-out ones.
        EXPECT_EQ(c.enteredStored ? 40 : 20, read.GetEnteredGridStartOffset());
        // The entered end offset is never set when storing, so version 219 gives back its default
        // of 9.5. Versions 205 and 216 copy the upper hole row instead, which is 21.
        EXPECT_EQ(c.enteredStored ? 9.5 : 21, read.GetEnteredGridEndOffset());
        EXPECT_EQ(c.enteredStored ? 1.0 : kUnsetCoord, read.GetInsertionOffset().x);
        // Reading raises the record to the current version, so saving it again would store the
        // current form.
        EXPECT_EQ(219, read.GetVersion());
        EXPECT_EQ(0, unit.GetNewerVersionFound());
    }
}

TEST_F(CarcassModelTest, ARecordOfANewerProgramMarksItsUnit)
{
    CADObjectGroup owner;
    // 220 is one above the current 219. The fields this program knows are still read; the unit
    // only gets a mark.
    DataObject object = StoreChangedRecord(owner, 220);
    CarcassRecord read;
    CabinetUnit unit;
    read.ReadFromObject(object, &unit);
    EXPECT_EQ(1, unit.GetNewerVersionFound());
    EXPECT_EQ(600, read.GetWidth());
    CarcassRecord again;
    again.ReadFromObject(object, nullptr);  // no unit to mark: no crash
}

TEST_F(CarcassModelTest, AShortStoredObjectKeepsTheRestOfTheRecord)
{
    CADObjectGroup owner;
    CarcassRecord source;
    source.SetWidth(700);
    source.SetGridSpacing(50);
    // At 300 bytes the object ends between the two fields under test: the width at 118 is inside,
    // the grid spacing at 1782 is outside.
    DataObject object = owner.AddDataObject(kFRCL, 300);
    source.SwapByteOrder();
    // The second argument limits the write to the object's 300 bytes; the full-size objects above
    // pass 0 and get the whole record.
    source.WriteToObject(object, 300);
    source.SwapByteOrder();
    CarcassRecord read;
    // 77 is neither the default 32 nor the source's 50, so finding it afterwards proves that the
    // read left the field alone.
    read.SetGridSpacing(77);
    read.ReadFromObject(object);
    EXPECT_EQ(700, read.GetWidth());
    EXPECT_EQ(77, read.GetGridSpacing());
}

TEST_F(CarcassModelTest, MainPresetWithoutClassOrTextSize)
{
    const fs::path path = userDir() / "preset.txt";
    // A missing text size and a stored 0 are treated alike: both end at 12, not at the 30 set
    // beforehand.
    for (const std::string& size : {std::string(), std::string("Text2DSize:0\r\n")}) {
        WriteFileBytes(path, "Name:Highboard\r\nBreite:800\r\nPolyIst:2\r\n" + size);
        BoxModel box(nullptr, false);
        // The flag and the text size start with values the preset must overturn, so the checks
        // cannot pass on untouched defaults.
        box.GetRecord()->SetClassValid(true);
        box.GetRecord()->SetText2DSize(30);
        box.LoadFromPreset(NativePath::FromNative(path.string()), nullptr);
        const CarcassRecord& r = *box.GetRecord();
        // With no class in the preset, the unit's name serves as its class.
        EXPECT_STREQ("Highboard", r.GetUnitClass());
        EXPECT_EQ(12, r.GetText2DSize());
        EXPECT_EQ(800, r.GetWidth());
        EXPECT_EQ(2, r.GetPolygonKind());
        EXPECT_FALSE(r.IsClassValid());
        EXPECT_TRUE(r.IsPresetRead());
    }
    BoxModel untouched(nullptr, false);
    untouched.LoadFromPreset(NativePath::FromNative((userDir() / "missing.txt").string()), nullptr);
    EXPECT_FALSE(untouched.GetRecord()->IsPresetRead()) << "a file that was not read changes nothing";
}

TEST_F(CarcassModelTest, CaseDefaultsDeriveThicknessesAndHoleRows)
{
    WriteFavorite("Case.txt", "Plattenstaerke:25\r\nSeitenstrL:16\r\n");
    // Passing true makes the constructor read the defaults files; the values are complete as soon
    // as it returns.
    CarcassRecord r(true);
    EXPECT_EQ(25, r.GetBottomThickness());
    EXPECT_EQ(25, r.GetTopThickness());
    // The hole rows start at half the board thickness: 25 / 2 = 12.5. The entered offsets follow
    // the same rule.
    EXPECT_EQ(12.5, r.GetHoleRowBottom());
    EXPECT_EQ(12.5, r.GetEnteredGridEndOffset());
    EXPECT_EQ(16, r.GetLeftSideThickness());
    EXPECT_EQ(19, r.GetRightSideThickness()) << "no Seitenstaerke: 19";
    EXPECT_EQ(219, r.GetVersion());
    EXPECT_EQ(CarcassRecord::kTag, r.GetTag());
}

TEST_F(CarcassModelTest, MissingDefaultsFilesKeepTheBuiltInValues)
{
    CarcassRecord r(true);
    EXPECT_EQ(19, r.GetBottomThickness());
    // Half of the built-in 19.
    EXPECT_EQ(9.5, r.GetHoleRowTop());
    EXPECT_EQ(3.0, r.GetDowelMinWallDistance());
    EXPECT_STREQ("", r.GetColorTableName());
}

TEST_F(CarcassModelTest, MiscellaneousDefaultsFillTheDowelSettingsAndColourTable)
{
    WriteFileBytes(Resources() / "Configurations" / "Miscellaneous.txt",
                   "KorpusDuebel:2\r\nInnenVerbinder:5\r\nFarbTabelle:Oak\r\n");
    WriteFavorite("FinishedShelf.txt", "DeckelOben:1\r\n");
    CarcassRecord r(true);
    EXPECT_EQ(2, r.GetCarcassDowel());
    EXPECT_EQ(5, r.GetInnerConnector());
    // The default depends on whether the file exists: with no Miscellaneous.txt the distance stays
    // at 3, but a file that lacks the entry gives 2.
    EXPECT_EQ(2.0, r.GetDowelMinWallDistance()) << "the file's default is 2 mm";
    EXPECT_STREQ("Oak", r.GetColorTableName());
    EXPECT_TRUE(r.HasCover());
}

TEST_F(CarcassModelTest, TheDocumentCasePresetIsReadOnlyWhenTheDocumentAsksForIt)
{
    WriteFavorite("Case/Tall.txt", "PlattenstrB:25\r\nRasterWeite:64\r\nKorpusOrthogonal:S\r\n");
    CarcassRecord r;
    // The call needs three things in turn: preferences in the document, their switch turned on,
    // and the preset file they name. A refusal returns false and leaves the record unchanged.
    EXPECT_FALSE(r.LoadDocumentCasePreset()) << "no document preferences";
    DocumentPrefData prefs;
    prefs.SetName(DocumentPrefData::kInterior, "Tall");
    prefs.CreateInDocument();
    EXPECT_FALSE(r.LoadDocumentCasePreset()) << "its switch is off";
    EXPECT_EQ(19, r.GetBottomThickness());
    prefs.SetSwitch(DocumentPrefData::kInterior, true);
    // The switch has to be saved, because the record reads the preferences from the document and
    // not from this object.
    prefs.Save();
    EXPECT_TRUE(r.LoadDocumentCasePreset());
    EXPECT_EQ(25, r.GetBottomThickness());
    EXPECT_EQ(64, r.GetGridSpacing());
    EXPECT_EQ('S', r.GetJointKind());
    // The preset names only the bottom board's thickness, and the top one does not follow it here,
    // unlike with Plattenstaerke in the case defaults.
    EXPECT_EQ(19, r.GetTopThickness());
}

TEST_F(CarcassModelTest, MirroringTwiceRestores)
{
    CarcassRecord r;
    // Left and right are given different values throughout; with equal sides a mirror that did
    // nothing would pass.
    r.SetHasLeftSide(false);
    r.SetLeftSideThickness(16);
    r.SetTopOverhangLeft(5);
    r.SetBottomOverhangRight(7);
    CarcassRecord copy = r;
    r.Mirror();
    EXPECT_TRUE(r.HasLeftSide());
    EXPECT_FALSE(r.HasRightSide());
    EXPECT_EQ(16, r.GetRightSideThickness());
    EXPECT_EQ(5, r.GetTopOverhangRight());
    EXPECT_EQ(7, r.GetBottomOverhangLeft());
    r.Mirror();
    // Comparing the raw bytes also covers the fields that are not checked by name, such as one
    // that Mirror changes but fails to change back.
    EXPECT_EQ(0, std::memcmp(&r, &copy, sizeof r));
}

TEST_F(CarcassModelTest, TextsAreCutToTheirFields)
{
    CarcassRecord r;
    const std::string longText(300, 'x');
    r.SetUnitId(std::string(45, 'u').c_str());
    // Overlong text is cut, not refused, and each field has its own limit: 39 characters here,
    // then 62, 13, 31 and 254 below. A null pointer empties the field.
    EXPECT_EQ(std::string(39, 'u'), r.GetUnitId());
    r.SetUnitId(nullptr);
    EXPECT_STREQ("", r.GetUnitId());
    r.SetName(longText.c_str());
    EXPECT_EQ(62u, std::strlen(r.GetName()));
    r.SetJobPositionName(longText.c_str());
    EXPECT_EQ(13u, std::strlen(r.GetJobPositionName()));
    r.SetColorTableName(longText.c_str());
    EXPECT_EQ(31u, std::strlen(r.GetColorTableName()));
    r.SetMaterialPresetName(longText.c_str());
    EXPECT_EQ(254u, std::strlen(r.GetMaterialPresetName()));
    r.SetName(nullptr);
    EXPECT_STREQ("", r.GetName());
    EXPECT_EQ(1.0e100, r.GetInsertionOffset().z) << "neighbouring fields untouched";
    // 256 is 0x100, whose low byte is 0, so the flag reads as off although the number passed is
    // not zero.
    r.SetUsesPartColors(256);
    EXPECT_FALSE(r.UsesPartColors()) << "a flag keeps the low byte only";
}

TEST_F(CarcassModelTest, PropertiesByIdAndKindOfBoard)
{
    BoxModel box(nullptr, false);
    box.SetProperty(BoxModel::kPropName, TXString("Unit A"));
    box.SetProperty(BoxModel::kPropInsertionHeight, 720.0);
    box.SetProperty(BoxModel::kPropPolygonKind, int16_t(3));
    // An id the model does not know is ignored when set, and when read it leaves the caller's
    // variable as it was, here -1.
    box.SetProperty(99, 5.0);
    TXString name;
    double height = 0, unknown = -1;
    int16_t kind = 0;
    box.GetProperty(BoxModel::kPropName, name);
    box.GetProperty(BoxModel::kPropInsertionHeight, height);
    box.GetProperty(BoxModel::kPropPolygonKind, kind);
    box.GetProperty(99, unknown);
    EXPECT_EQ("Unit A", name.bytes());
    EXPECT_EQ(720, height);
    EXPECT_EQ(3, kind);
    EXPECT_EQ(-1, unknown);

    CarcassRecord& r = *box.GetRecord();
    r.SetHasTopBoard(false);
    EXPECT_TRUE(r.HasBoardOfKind(0));
    EXPECT_FALSE(r.HasBoardOfKind(32));
    EXPECT_FALSE(r.HasBoardOfKind(2));
}

TEST_F(CarcassModelTest, RecordsSurviveSavingAndOpeningTheDrawing)
{
    CADObjectGroup cabinet;
    // The name is the only way back to the object after loading, since the handle held here
    // belongs to the drawing before it was cleared.
    ASSERT_TRUE(cabinet.SetName("Cabinet"));
    BoxModel box(nullptr, false);
    box.GetRecord()->SetName("Tall unit");
    box.GetRecord()->SetUnitId("U-17");
    box.SaveToObject(cabinet);
    PartColorTable colors;
    Texture t1, t2, t3;
    t1.SetName("Oak");
    colors.SetKindTextures(0, t1, t2, t3);
    colors.WriteTexturesToObject(cabinet);

    const std::string path = (userDir() / "unit.lwd").string();
    std::string error;
    ASSERT_TRUE(SaveDrawing(host().drawing(), path, error)) << error;
    // Clearing first makes sure that whatever is found afterwards came from the file.
    host().drawing().Clear();
    ASSERT_TRUE(LoadDrawing(host().drawing(), path, error)) << error;

    const std::string dump = DumpDrawing(host().drawing());
    EXPECT_NE(std::string::npos, dump.find("record=BOXX/219"));
    EXPECT_NE(std::string::npos, dump.find("record=TEXU/201"));

    CADObject reopened(Host().Document().GetNamedObject("Cabinet"));
    ASSERT_TRUE(reopened.IsValid());
    std::string tags = Tags(reopened);
    // Three textures for each of 74 kinds make 222; with the carcass record that is 223 entries of
    // five characters, 1115 in all.
    EXPECT_EQ(223u * 5, tags.size()) << "one carcass record and 222 textures";
    DataObject stored;
    for (DataObject d = reopened.GetDataObject(kFRCL); d.IsValid(); d = reopened.GetNextDataObject(d, kFRCL))
        if (std::memcmp(d.GetRecord(), "BOXX", 4) == 0)
            stored = d;
    ASSERT_TRUE(stored.IsValid());
    CarcassRecord read;
    read.ReadFromObject(stored);
    EXPECT_STREQ("Tall unit", read.GetName());
    EXPECT_STREQ("U-17", read.GetUnitId());

    PartColorTable readColors;
    for (DataObject d = reopened.GetDataObject(kFRCL); d.IsValid(); d = reopened.GetNextDataObject(d, kFRCL)) {
        // The carcass record sits under the same owner tag and would be misread as a texture
        // without this check.
        if (std::memcmp(d.GetRecord(), "TEXU", 4) != 0)
            continue;
        Texture texture;
        texture.ReadFromDataObject(d, nullptr);
        readColors.InsertTexture(texture);
    }
    EXPECT_EQ(222, readColors.GetCount());
    // Oak was set as the first texture of kind 0 and has to come back at place 0, although the
    // owner lists its records newest first.
    EXPECT_EQ("Oak", readColors.GetTexture(0).GetName().bytes());
}

}  // namespace
