/*
 * Checks the interior record of a cabinet unit: how it is stored and read back, mirrored, filled
 * from preset files and queried. Stored data goes from the record through a big-endian data object
 * and back through ReadRecord, which supplies what an older version lacks. Preset tests first
 * write a text file into the favourites folder, then load it and look at the record, the unit and
 * its fitting list. Alerts add up within a test, so the order of loads matters where they are
 * counted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "PresetFixture.h"
#include "model/unit/BeschlaegePresets.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "model/unit/FillingsModel.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class InteriorModelTest : public PresetFixture {
protected:
    // Gives the path of a file in the favourites folder without needing it to exist, so it also
    // serves for presets meant to be missing.
    TXString PresetPath(const std::string& name) const
    {
        return NativePath::FromNative((Favorites() / name).string());
    }
};

// Puts the sub-model into the upper 16 bits of the key and the id into the lower 16. An id must
// fit the lower half and not be negative, or it would alter the model part. Id 0 is the one used
// to load a preset into the whole sub-model.
int32_t InteriorKey(int32_t id) { return (CabinetUnit::kInteriorModel << 16) | id; }

FittingRecord CarcassFitting(uint32_t code, int32_t id, char side)
{
    FittingRecord r;
    r.SetComponentCode(code);
    r.SetComponentId(id);
    r.SetSide(side);
    return r;
}

// Sets values that differ from a new record's defaults, so a field lost on the way shows up. The
// three thicknesses 22, 23 and 24 also differ from each other, which tells a value that was read
// from one that was copied. The front frame's V thickness stays at 0, on which the version test
// relies.
InteriorRecord Changed()
{
    InteriorRecord r;
    r.SetTopBackOffset(5);
    r.SetCornerKindTopLeft('G');
    r.SetConnectorDistanceTopLeft(37);
    r.SetFaceFrameKind('F');
    r.SetFaceFrameWidthLeft(45);
    r.SetHoleRowDiameter(8);
    r.SetFaceFrameThicknessV(22);
    r.SetFaceFrameThicknessH(23);
    r.SetFrontFrameThicknessH(24);
    r.SetHasFaceFrameLeft(false);
    r.SetDouble(136, 3.25);  // a reserved double is kept as stored
    return r;
}

// Attaches the record to the owner, marked with the given version. The object has the full current
// size whatever the version, so the bytes beyond an old version's end still hold the changed
// values, and a reader that ignored the version would pick them up. The swap must come before the
// write, because the stored form is big-endian.
DataObject Store(InteriorRecord record, CADObject& owner, int16_t version)
{
    record.StoreVersion(version);
    DataObject object(InteriorRecord::kSize, kFRCL);
    record.SwapByteOrder();
    record.WriteToObject(object, 0);
    record.SwapByteOrder();
    object.AttachTo(owner);
    return object;
}

TEST_F(InteriorModelTest, ANewRecordHoldsItsDefaults)
{
    const InteriorRecord r;
    EXPECT_EQ(InteriorRecord::kTag, r.GetTag());
    EXPECT_EQ(218, r.GetVersion());
    for (double w : {r.GetFaceFrameWidthTop(), r.GetFaceFrameWidthLeft(), r.GetFaceFrameWidthRight(),
                     r.GetFaceFrameWidthBottom()})
        EXPECT_EQ(60.0, w);
    EXPECT_EQ(19.0, r.GetFaceFrameThicknessV());
    EXPECT_EQ(19.0, r.GetFrontTraverseThickness());
    EXPECT_EQ(19.0, r.GetBackTraverseThickness());
    EXPECT_EQ(12.0, r.GetHoleRowDrillDepth());
    EXPECT_EQ(5.0, r.GetHoleRowDiameter());
    EXPECT_EQ(10.0, r.GetConnectorDistanceFront());
    EXPECT_EQ(10.0, r.GetDowelDistanceBack());
    for (char k : {r.GetCornerKindBottomLeft(), r.GetCornerKindTopLeft(), r.GetCornerKindBottomRight(),
                   r.GetCornerKindTopRight()})
        EXPECT_EQ('S', k);
    EXPECT_EQ('N', r.GetFaceFrameKind());
    EXPECT_EQ('H', r.GetFaceFrameCornerBottomRight());
    EXPECT_TRUE(r.HasFaceFrameTop() && r.HasFaceFrameBottom() && r.HasFaceFrameLeft() && r.HasFaceFrameRight());
    EXPECT_FALSE(r.HasFrontTraverse() || r.HasBackTraverse() || r.HasSidesToBottom());
}

TEST_F(InteriorModelTest, TheRecordIsStoredBigEndianAndReadsBackByteForByte)
{
    CADObjectGroup owner;
    InteriorModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    const uint8_t* bytes = stored.GetRecord();
    EXPECT_EQ(0, std::memcmp(bytes, "INTR", 4));
    // 5.0 is 1.25 times 4: the biased exponent 1025 is 0x401 and the fraction 0.25 begins with the
    // hex digit 4, so the leading bytes are 40 14.
    const uint8_t five[8] = {0x40, 0x14, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(bytes + 56, five, 8)) << "ObenRueck 5.0, big-endian";
    EXPECT_EQ('G', bytes[387]);

    InteriorModel read(nullptr, false);
    read.ReadRecord(stored);
    // Comparing the whole record also covers fields without a check of their own. The first record
    // has been saved by now, so saving must leave it in the byte order that reading produces.
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), InteriorRecord::kSize));
}

TEST_F(InteriorModelTest, AnOlderRecordReadsAsFarAsItsStoredSize)
{
    CADObjectGroup owner;
    // The flags tell whether a version reaches the hole diameter, the face frame values and the
    // separate frame thicknesses. What it does not reach must read as the default or be derived.
    const struct { int16_t version; bool diameter; bool faceFrame; bool frameH; } cases[] = {
        {210, false, false, false},  // 520 bytes
        {217, true, true, false},    // 744 bytes
        {218, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        DataObject object = Store(Changed(), owner, c.version);
        CabinetUnit unit;
        InteriorModel read(&unit, false);
        read.ReadRecord(object);
        const InteriorRecord& r = *read.GetRecord();
        EXPECT_EQ(5, r.GetTopBackOffset());
        EXPECT_EQ(37, r.GetConnectorDistanceTopLeft());
        EXPECT_EQ(3.25, r.GetDouble(136));
        EXPECT_EQ(c.faceFrame ? 'F' : 'N', r.GetFaceFrameKind());
        EXPECT_EQ(c.faceFrame ? 45 : 60.0, r.GetFaceFrameWidthLeft());
        EXPECT_EQ(c.diameter ? 8 : 5.0, r.GetHoleRowDiameter());
        // Older records knew one frame thickness, which the three newer ones take.
        const double stile = c.faceFrame ? 22 : 19.0;
        // Version 210 gives the default 19 for all four thicknesses. Version 217 gives 22 for all
        // four, copied from the one it knew. Version 218 gives its own 22, 23, 0 and 24, and the
        // stored 0 is not replaced.
        EXPECT_EQ(stile, r.GetFaceFrameThicknessV());
        EXPECT_EQ(c.frameH ? 23 : stile, r.GetFaceFrameThicknessH());
        EXPECT_EQ(c.frameH ? 0.0 : stile, r.GetFrontFrameThicknessV());
        EXPECT_EQ(c.frameH ? 24 : stile, r.GetFrontFrameThicknessH());
        EXPECT_EQ(c.version >= 216 ? false : true, r.HasFaceFrameLeft());
        EXPECT_EQ(218, r.GetVersion());
        EXPECT_EQ(0, unit.GetNewerVersionFound());
        std::optional<DataObject> written = read.CreateDataObject();
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(InteriorRecord::kSize, written->GetRecordSize());
        // The version follows the tag as two big-endian bytes, and 0x00DA is 218. The zero byte
        // would end a string comparison, so the bytes are compared by length.
        EXPECT_EQ(0, std::memcmp(written->GetRecord(), "INTR\x00\xDA", 6)) << "written back as version 218";
    }
    // A record from a later version is still read for the fields known here; the unit is only told
    // that one was found.
    DataObject newer = Store(Changed(), owner, 219);
    CabinetUnit unit;
    InteriorModel read(&unit, false);
    read.ReadRecord(newer);
    EXPECT_EQ(1, unit.GetNewerVersionFound());
    EXPECT_EQ(24, read.GetRecord()->GetFrontFrameThicknessH());
}

TEST_F(InteriorModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    InteriorRecord r = Changed();
    // Set before the copy is taken, so the final byte comparison covers it too. One mirroring
    // moves the letter from LT to RT, the second brings it back.
    r.SetConnectorPositionLT('a');
    const InteriorRecord before = r;
    r.Mirror();
    EXPECT_EQ('G', r.GetCornerKindTopRight());
    EXPECT_EQ('S', r.GetCornerKindTopLeft());
    EXPECT_EQ(37, r.GetConnectorDistanceTopRight());
    EXPECT_EQ(45, r.GetFaceFrameWidthRight());
    EXPECT_FALSE(r.HasFaceFrameRight());
    EXPECT_EQ('a', r.GetConnectorPositionRT());
    EXPECT_EQ(5, r.GetTopBackOffset()) << "not a left/right value";
    r.Mirror();
    EXPECT_EQ(0, std::memcmp(&before, &r, InteriorRecord::kSize));
}

TEST_F(InteriorModelTest, PresetKeysFollowTheirDefaultsWhenAbsent)
{
    // Two rules for absent keys meet in this table. The side joint, the face frame kind and the
    // top back offset keep their old values. The corners and the front and back distances are
    // reset instead: corners to the side joint letter given in the file or else to S, distances to
    // the top-left distance, which is 0 here unless the preset sets it.
    struct Case {
        const char* name;
        std::string text;
        char sideJoint, corner, faceFrame;
        double front;       // VerbinderAbstandVorne and its three fellows: without keys the top-left distance
        bool topBoard;      // the carcass flag afterwards
    };
    const Case cases[] = {
        {"no joint keys: the corners fall back to S", "ObenRueck:4\r\n", 'x', 'S', 'F', 0, true},
        {"the side joint letter is the corners' default", "SeitenZWBoden:M\r\n", 'M', 'M', 'F', 0, true},
        {"a corner key wins", "SeitenZWBoden:M\r\nEckeObenLinks:G\r\n", 'M', 'G', 'F', 0, true},
        {"a stretcher replaces the top board", "HatBodenOben:1\r\nTraversFront:1\r\n", 'x', 'S', 'F', 0, false},
        {"the top-left distance is the front and back default", "VerbinderAbstandTL:37\r\n", 'x', 'S', 'F', 37, true},
        {"an empty letter reads as code 0", "FaceFrame:\r\n", 'x', 'S', '\0', 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFavorite("preset.txt", c.text);
        CabinetUnit unit;
        // The values set below differ from the fallbacks, so a kept value can be told from a reset
        // one: the B at the top right must not survive any case. The record is read through this
        // same reference after loading, so the load has to fill it in place.
        InteriorRecord& r = *unit.GetInteriorModel()->GetRecord();
        r.SetSideJointKind('x');
        r.SetCornerKindTopRight('B');
        r.SetFaceFrameKind('F');
        r.SetByte(134, 1);
        r.SetTopBackOffset(2);
        r.SetConnectorDistanceFront(10);
        unit.LoadSubModelFromPreset(InteriorKey(0), PresetPath("preset.txt"));
        EXPECT_EQ(c.sideJoint, r.GetSideJointKind());
        EXPECT_EQ(c.corner, r.GetCornerKindTopLeft());
        // Only the corner named in the file departs from the default. With SeitenZWBoden:M and
        // EckeObenLinks:G the top left becomes G while the top right takes M.
        EXPECT_EQ(c.corner == 'G' ? 'M' : c.corner, r.GetCornerKindTopRight());
        EXPECT_EQ(c.faceFrame, r.GetFaceFrameKind());
        EXPECT_EQ(c.text.find("ObenRueck") == 0 ? 4.0 : 2.0, r.GetTopBackOffset()) << "absent keys keep their values";
        for (double v : {r.GetConnectorDistanceFront(), r.GetConnectorDistanceBack(), r.GetDowelDistanceFront(),
                         r.GetDowelDistanceBack()})
            EXPECT_EQ(c.front, v);
        EXPECT_EQ(c.topBoard, unit.HasTopBoard());
        EXPECT_EQ(0, r.Byte(134)) << "the legacy flag is cleared";
    }
}

// One file sets sides, boards, overhang, hole rows, stretcher and face frame of the unit. A side
// without a key stays as it was, and a hole row offset changes both the value in use and the
// entered one.
TEST_F(InteriorModelTest, PresetsReachTheCarcassValuesAndHoleRows)
{
    WriteFavorite("preset.txt", "HatSeiteLinks:0\r\nPlattenstrB:25\r\nShelfUeberRightTop:3\r\nLochreiheAbsOben:40\r\n"
                                "LochreiheAbsUnten:30\r\nTFThick:22\r\nFFLinksUnten:G\r\nFaceFrameDickeH:17\r\n");
    CabinetUnit unit;
    unit.GetInteriorModel()->LoadFromPreset(PresetPath("preset.txt"), &unit);
    EXPECT_FALSE(unit.HasLeftSide());
    EXPECT_TRUE(unit.HasRightSide());
    EXPECT_EQ(25, unit.GetBottomBoardThickness());
    EXPECT_EQ(3, unit.GetShelfOverhangRightTop());
    EXPECT_EQ(40, unit.GetGridEndOffset());
    EXPECT_EQ(40, unit.GetEnteredGridEndOffset());
    EXPECT_EQ(30, unit.GetGridStartOffset());
    EXPECT_EQ(30, unit.GetEnteredGridStartOffset());
    EXPECT_EQ(22, unit.GetFrontTraverseThickness());
    EXPECT_EQ('G', unit.GetFaceFrameCornerBottomLeft());
    EXPECT_EQ(17, unit.GetFaceFrameThicknessH());
}

TEST_F(InteriorModelTest, AnUnreadablePresetKeepsTheCarcassFittings)
{
    constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
    CabinetUnit unit;
    FittingList& list = unit.GetFittings()->GetList();
    // Only the first two fittings meet all three conditions for removal: the BOXX code, component
    // id -1 and a corner letter as side. Each of the other three misses one of them.
    list.Add(CarcassFitting(kBOXX, -1, 'l'));
    list.Add(CarcassFitting(kBOXX, -1, 'c'));
    list.Add(CarcassFitting(kBOXX, -1, 'x'));  // not a corner
    list.Add(CarcassFitting(kBOXX, 3, 'l'));   // an inner board's
    list.Add(CarcassFitting(MakeTag('B', 'A', 'C', 'K'), -1, 'l'));
    unit.GetInteriorModel()->GetRecord()->SetTopBackOffset(2);

    // The old fittings may be removed only once the file is open; otherwise a wrong path would
    // cost the unit its corner fittings and bring nothing in their place.
    unit.GetInteriorModel()->LoadFromPreset(PresetPath("missing.txt"), &unit);
    EXPECT_EQ(5, list.GetCount()) << "nothing removed before the file opened";
    EXPECT_EQ(2, unit.GetTopBackOffset());
    EXPECT_EQ(1u, Alerts()) << "a missing preset is reported";

    WriteFavorite("preset.txt", "ObenRueck:6\r\n");
    unit.GetInteriorModel()->LoadFromPreset(PresetPath("preset.txt"), &unit);
    EXPECT_EQ(3, list.GetCount()) << "the two corner fittings go";
    EXPECT_EQ('x', list.GetAt(0)->GetSide());
    EXPECT_EQ(6, unit.GetTopBackOffset());
}

TEST_F(InteriorModelTest, ConstructionReadsTheDocumentPresetOrTheDefaultFiles)
{
    CabinetUnit unit;
    {
        InteriorModel model(&unit, true);
        EXPECT_EQ(2u, Alerts()) << "Case.txt and Plinth.txt, each reported once";
        const InteriorRecord defaults;
        EXPECT_EQ(0, std::memcmp(&defaults, model.GetRecord(), InteriorRecord::kSize)) << "the defaults stay";
    }
    // Drops the two alerts from above, so the later counts of 0 speak only of the loads that
    // follow.
    alerts().ClearRecords();
    WriteFavorite("Case.txt", "ObenRueck:7\r\nSidesToBottom:1\r\n");
    WriteFavorite("Plinth.txt", "SidesToBottom:1\r\n");
    {
        InteriorModel model(&unit, true);
        EXPECT_EQ(7, model.GetRecord()->GetTopBackOffset());
        EXPECT_TRUE(model.HasSidesToBottom()) << "from the plinth file";
        EXPECT_FALSE(model.GetRecord()->UsesDocumentDefaults());
        // With the flag off and no document preset chosen, Case.txt is not read although it
        // exists.
        InteriorModel without(&unit, false);
        EXPECT_EQ(0, without.GetRecord()->GetTopBackOffset());
    }
    WriteFavorite("Plinth.txt", "# no key\r\n");
    WriteFavorite("Case/Tall.txt", "ObenRueck:9\r\n");
    UseDocumentPreset(DocumentPrefData::kInterior, "Tall");
    // A document preset applies whatever the flag says and takes the place of Case.txt: the offset
    // is 9 from Case/Tall.txt, not 7.
    for (bool defaults : {false, true}) {
        InteriorModel model(&unit, defaults);
        EXPECT_EQ(9, model.GetRecord()->GetTopBackOffset());
        EXPECT_FALSE(model.HasSidesToBottom());
        EXPECT_TRUE(model.GetRecord()->UsesDocumentDefaults());
    }
    EXPECT_EQ(0u, Alerts());
    UseDocumentPreset(DocumentPrefData::kInterior, "Missing");
    InteriorModel missing(&unit, true);
    EXPECT_EQ(0, missing.GetRecord()->GetTopBackOffset()) << "the defaults, not Case.txt";
    EXPECT_EQ(0u, Alerts()) << "a missing document preset is not reported";
}

// The sleeves a preset holds come in with it on every route that applies the preset.
TEST_F(InteriorModelTest, EveryPresetRouteLoadsTheCarcassSleeves)
{
    // Writes a preset with one sleeve fitting for each of the four corner letters. The parent
    // folder is made first, because opening Case/Tall.txt for writing does not create Case. The
    // ASSERT macros need the lambda to return void, and a failed one leaves only the lambda.
    auto writeSleeves = [&](const std::string& name) {
        FittingList list;
        const char sides[] = {'l', 'L', 'r', 'R'};
        for (char side : sides) {
            FittingRecord r = CarcassFitting(MakeTag('B', 'O', 'X', 'X'), -1, side);
            r.SetFittingKind(8);
            r.SetArticleId("SO-8");
            r.SetQuantity(2);
            list.Add(r);
        }
        std::filesystem::create_directories((Favorites() / name).parent_path());
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(PresetPath(name)));
        MuffenPresetSaver(writer, list).Save();
        ASSERT_TRUE(writer.Close());
    };
    // Counts only kind 8, the kind writeSleeves gives its records, so other entries in the list do
    // not disturb the number.
    auto sleeves = [](CabinetUnit& unit) {
        int n = 0;
        FittingList& list = unit.GetFittings()->GetList();
        for (int16_t i = 0; i < list.GetCount(); ++i)
            n += list.GetAt(i)->GetFittingKind() == 8 ? 1 : 0;
        return n;
    };
    // The articles are looked up in the catalogue, which this fixture does not hold.
    ExpectDefaultAnswers();
    writeSleeves("preset.txt");
    writeSleeves("Case.txt");
    writeSleeves("Case/Tall.txt");
    {
        CabinetUnit unit;
        unit.GetInteriorModel()->LoadFromPreset(PresetPath("preset.txt"), &unit);
        EXPECT_EQ(4, sleeves(unit)) << "LoadFromPreset";
    }
    {
        CabinetUnit unit(false);
        // The sleeves go into the list of the unit passed in, so they are counted there even
        // though this model is not the unit's own.
        InteriorModel model(&unit, true);
        EXPECT_EQ(4, sleeves(unit)) << "Case.txt";
    }
    UseDocumentPreset(DocumentPrefData::kInterior, "Tall");
    {
        // With a document preset chosen, building the unit is enough to bring its sleeves in, even
        // when false is passed.
        CabinetUnit unit(false);
        EXPECT_EQ(4, sleeves(unit)) << "the document preset";
    }
}

// HasPart answers by part kind: 26 and 41 are the front and back stretcher, 43 a rail and 56 a
// stile of the face frame. Frame kind N suppresses both frame parts, although the four member
// flags are on by default.
TEST_F(InteriorModelTest, HasPartFollowsTheStretchersAndTheFaceFrame)
{
    InteriorModel model(nullptr, false);
    InteriorRecord& r = *model.GetRecord();
    EXPECT_FALSE(model.HasPart(26) || model.HasPart(41) || model.HasPart(43) || model.HasPart(56));
    r.SetHasFrontTraverse(true);
    EXPECT_TRUE(model.HasPart(26));
    EXPECT_FALSE(model.HasPart(41));
    r.SetHasBackTraverse(true);
    EXPECT_TRUE(model.HasPart(41));
    EXPECT_FALSE(model.HasPart(43)) << "face frame 'N' whatever the rail flags say";
    r.SetFaceFrameKind('F');
    EXPECT_TRUE(model.HasPart(43) && model.HasPart(56));
    // Rails and stiles are pairs, and one member of a pair is enough. Kind 43 disappears only when
    // top and bottom are both off, while 56 remains through the right stile after the left one is
    // switched off.
    r.SetHasFaceFrameTop(false);
    EXPECT_TRUE(model.HasPart(43)) << "the bottom rail";
    r.SetHasFaceFrameBottom(false);
    r.SetHasFaceFrameLeft(false);
    EXPECT_FALSE(model.HasPart(43));
    EXPECT_TRUE(model.HasPart(56)) << "the right stile";
    EXPECT_FALSE(model.HasPart(6) || model.HasPart(1));
}

TEST_F(InteriorModelTest, PropertyIdsReadAndWriteThroughTheUnit)
{
    CabinetUnit unit;
    unit.SetBoolProperty(InteriorKey(InteriorModel::kPropSidesToBottom), true);
    EXPECT_TRUE(unit.HasSidesToBottom());
    unit.SetCharProperty(InteriorKey(InteriorModel::kPropFaceFrame), 'F');
    EXPECT_EQ('F', unit.GetFaceFrameKind());
    char letter = 0;
    unit.GetCharProperty(InteriorKey(InteriorModel::kPropFaceFrame), letter);
    EXPECT_EQ('F', letter);

    // Pairs an id with the unit's own getter, so a write by id is checked without relying on the
    // read by id.
    struct Flag {
        int32_t id;
        bool (CabinetUnit::*get)() const;
    };
    const Flag flags[] = {{InteriorModel::kPropSidesToBottom, &CabinetUnit::HasSidesToBottom},
                          {InteriorModel::kPropFrontDivision, &CabinetUnit::HasFrontDivision},
                          {InteriorModel::kPropPlinth, &CabinetUnit::HasPlinth},
                          {InteriorModel::kPropCover, &CabinetUnit::HasCover},
                          {InteriorModel::kPropBack, &CabinetUnit::HasBack}};
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.id);
        for (bool value : {true, false}) {
            unit.SetBoolProperty(InteriorKey(f.id), value);
            EXPECT_EQ(value, (unit.*f.get)());
            // Starts as the opposite of the expected value, so a getter that writes nothing fails
            // the check.
            bool read = !value;
            unit.GetBoolProperty(InteriorKey(f.id), read);
            EXPECT_EQ(value, read);
        }
    }

    // Fillings: true adds nothing, false removes them all.
    bool fillings = true;
    unit.GetBoolProperty(InteriorKey(InteriorModel::kPropFillings), fillings);
    EXPECT_FALSE(fillings);
    unit.SetBoolProperty(InteriorKey(InteriorModel::kPropFillings), true);
    EXPECT_FALSE(unit.HasFillings());
    unit.GetFillingsModel()->GetRecord()->SetDoppelseiteLinks(1);
    unit.GetBoolProperty(InteriorKey(InteriorModel::kPropFillings), fillings);
    EXPECT_TRUE(fillings);
    unit.SetBoolProperty(InteriorKey(InteriorModel::kPropFillings), false);
    EXPECT_FALSE(unit.HasFillings());

    // Other ids and types leave the value as it was.
    bool untouched = true;
    // For an id that has no property of the requested type the getters leave their argument alone,
    // so a caller must give it a value beforehand. The starting values true, q and 5 make that
    // visible.
    unit.GetBoolProperty(InteriorKey(2), untouched);
    EXPECT_TRUE(untouched);
    letter = 'q';
    unit.GetCharProperty(InteriorKey(1), letter);
    EXPECT_EQ('q', letter);
    double value = 5;
    unit.GetDoubleProperty(InteriorKey(1), value);
    EXPECT_EQ(5, value);
}

}  // namespace
