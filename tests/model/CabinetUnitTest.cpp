/*
 * Tests the cabinet unit, which gathers the carcass record and sub-models for interior, top, back,
 * plinth, fillings, fronts and materials behind one interface. Values go in through setters,
 * combined property keys or files in the program folders, and come out through getters that often
 * combine several of them. A document preferences record chooses the colour and material sets, so
 * the tests that need it write it before they create the unit. Singletons and program folders are
 * shared by the whole process, hence the fixture resets them around each test. The last test
 * builds the outline of the unit's top face in the host document.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "HostFixture.h"
#include "bodies/BoxBody.h"
#include "core/text/Tolerance.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/MaterialManagerProxy.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitTopOutline.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/PartColorTable.h"
#include "model/records/SpanValueTable.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"

namespace fs = std::filesystem;

namespace {

// Builds one tab-separated texture entry. Colour number and name are the only fields that vary, so
// a test can recognise by the name which file a colour table was read from.
std::string TextureLine(int color, const std::string& name)
{
    return std::to_string(color) + "\t" + name + "\t0\t0\t0\t1\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t1\t0\t-1\t0\t0\t0\t0\tN";
}

// Gives each test fresh singletons and a program folder tree with the files a unit looks for.
// Without them, a failed read could raise alerts in tests that expect none.
class CabinetUnitTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // State left by an earlier test is dropped before the folders are set up, so no singleton
        // or folder path from that test is reused.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // Every colour table reads the configured colour set and the favourites' material file; a unit with
        // defaults reads the sub-models' default files.
        WriteFileBytes(Resources() / "Configurations" / "Miscellaneous.txt", "# settings\r\n");
        // Each file holds a single heading line: it can be opened, but supplies no values. Tests
        // that need values overwrite it.
        for (const char* name : {"Material.txt", "Case.txt", "Plinth.txt", "FinishedShelf.txt", "FrontDesign.txt",
                                 "Back.txt", "Scribes.txt"})
            WriteFavorite(name, "# favourites\r\n");
    }
    void TearDown() override
    {
        // Folders and singletons are released while the host still exists; the base fixture comes
        // last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    fs::path Resources() const { return userDir() / "lw" / "LW Resources"; }
    // The name may contain a subfolder, as in "Materials/Walnut.txt", and an existing file is
    // replaced.
    void WriteFavorite(const std::string& name, const std::string& text) const
    {
        WriteFileBytes(Resources() / "Favorites" / name, text);
    }
    // Switches on one preference slot, names the set it refers to, and stores the record in the
    // document. Call it before creating the unit under test. A second call in the same test takes
    // over from the first.
    static void UsePreferences(int slot, const std::string& name)
    {
        DocumentPrefData prefs;
        prefs.SetSwitch(slot, true);
        prefs.SetName(slot, name.c_str());
        prefs.CreateInDocument();
    }
};

// A combined key has the sub-model's number in its upper 16 bits and the property within that
// sub-model in the lower 16.
const int32_t kCarcassName = (CabinetUnit::kCarcassModel << 16) | BoxModel::kPropName;

TEST_F(CabinetUnitTest, ANewUnitHoldsTheRecordDefaults)
{
    // Built without defaults from files, so the numbers below are those the records start with.
    CabinetUnit unit;
    EXPECT_EQ(1, unit.GetOutlineKind());
    ASSERT_NE(nullptr, unit.GetOutline());
    EXPECT_EQ(0, unit.GetOutline()->GetVertexCount());
    EXPECT_EQ(9.5, unit.GetGridStartOffset());
    EXPECT_EQ(9.5, unit.GetGridEndOffset());
    EXPECT_EQ(32.0, unit.GetGridSpacing());
    EXPECT_EQ('M', unit.GetCarcassJointKind());
    EXPECT_EQ(19.0, unit.GetBottomBoardThickness());
    EXPECT_EQ(3.0, unit.GetDowelMinWallDistance());
    EXPECT_TRUE(unit.HasLeftSide() && unit.HasRightSide() && unit.HasTopBoard() && unit.HasBottomBoard());
    EXPECT_FALSE(unit.HasBack() || unit.HasPlinth() || unit.HasCover());
    EXPECT_FALSE(unit.IsColorTableFromDocument());
    EXPECT_FALSE(unit.IsPolygonExportRequested() || unit.IsMirrored() || unit.GetNewerVersionFound());
    EXPECT_EQ(unit.GetCarcassModel()->GetRecord(), unit.GetCarcassRecord());
    double value = 0;
    // The bottom table has no spans yet, so no position has a value.
    EXPECT_FALSE(unit.GetBottomSpanValueAt(10, value));
    TXString formula;
    EXPECT_TRUE(unit.GetUnitIdFormula(formula).IsEmpty());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(CabinetUnitTest, BoardThicknessByEdgeLetter)
{
    CabinetUnit unit;
    unit.SetTopBoardThickness(16);
    unit.SetBottomBoardThickness(22);
    unit.SetLeftSideThickness(18);
    unit.SetRightSideThickness(25);
    // 'n' is the left side and 'o' the right. Case matters: 'T' is as unknown as 'x' and gives 0.
    const struct { char letter; double expected; } cases[] = {
        {'t', 16}, {'b', 22}, {'n', 18}, {'o', 25}, {'x', 0}, {'T', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, unit.GetBoardThicknessForEdge(c.letter)) << c.letter;
}

TEST_F(CabinetUnitTest, InteriorDefaultsAndTheValuesDerivedFromThem)
{
    CabinetUnit unit;
    ASSERT_NE(nullptr, unit.GetInteriorModel());
    EXPECT_EQ(unit.GetInteriorModel(), unit.GetSubModel(CabinetUnit::kInteriorModel));
    EXPECT_EQ(unit.GetTopModel(), unit.GetSubModel(CabinetUnit::kTopModel));
    EXPECT_EQ(25.0, unit.GetTopCoverThickness());
    EXPECT_FALSE(unit.HasBottomCover());
    for (double w : {unit.GetFaceFrameWidthTop(), unit.GetFaceFrameWidthLeft(), unit.GetFaceFrameWidthRight(),
                     unit.GetFaceFrameWidthBottom()})
        EXPECT_EQ(60.0, w);
    EXPECT_EQ(12.0, unit.GetHoleRowDrillDepth());
    EXPECT_EQ('N', unit.GetFaceFrameKind());
    EXPECT_EQ(19.0, unit.GetTopClosureThickness());
    EXPECT_FALSE(unit.HasAnyTraverse());

    // Four different kinds, so that each answer below identifies the corner it was read from.
    unit.SetCornerKindBottomLeft('B');
    unit.SetCornerKindTopLeft('T');
    unit.SetCornerKindBottomRight('R');
    unit.SetCornerKindTopRight('Q');
    // Several letters lead to one corner: 'L', 'b' and 'n' to the bottom left, 'l' and 't' to the
    // top left, 'R' and 'o' to the bottom right, 'r' to the top right. Upper and lower case
    // therefore must not be mixed up. An unknown letter gives 'G'.
    const struct { char letter; char kind; } corners[] = {
        {'L', 'B'}, {'b', 'B'}, {'n', 'B'}, {'l', 'T'}, {'t', 'T'}, {'R', 'R'}, {'o', 'R'}, {'r', 'Q'}, {'x', 'G'},
    };
    for (const auto& c : corners)
        EXPECT_EQ(c.kind, unit.GetCornerJointKind(c.letter)) << c.letter;

    unit.SetTopBackOffset(5);
    // The offset plus the thickness of an existing board: 5 + 19 = 24.
    EXPECT_EQ(24.0, unit.GetTopBackOffsetWithBoard());
    unit.SetHasTopBoard(false);
    EXPECT_EQ(5.0, unit.GetTopBackOffsetWithBoard()) << "the thickness is still stored";
    // The bottom offset was left at 0 and the bottom board exists, so just its 19 remains.
    EXPECT_EQ(19.0, unit.GetBottomBackOffsetWithBoard());

    unit.SetFrontTraverseRecessTop(4);
    unit.SetBackTraverseRecessTop(7);
    EXPECT_EQ(7.0, unit.GetMaxTraverseRecessTop()) << "whether or not the traverses exist";
    unit.SetFrontFrameThicknessH(30);
    EXPECT_EQ(30.0, unit.GetMaxFrameThickness());
}

TEST_F(CabinetUnitTest, TopClosureTakesTheThickestOfTopBoardAndTraverses)
{
    // Only parts that exist take part in the maximum. In the second row the board's 16 and the
    // front traverse's 22 give 22; in the last row nothing exists, so the stored 30s count for
    // nothing and the result is 0.
    const struct { bool top; double topT; bool front; double frontT; bool back; double backT; double expected; } cases[] = {
        {true, 19, false, 19, false, 19, 19},
        {true, 16, true, 22, false, 19, 22},
        {false, 16, true, 19, true, 25, 25},
        {false, 16, false, 30, false, 30, 0},
    };
    for (const auto& c : cases) {
        CabinetUnit unit;
        unit.SetHasTopBoard(c.top);
        unit.SetTopBoardThickness(c.topT);
        unit.SetHasFrontTraverse(c.front);
        unit.SetFrontTraverseThickness(c.frontT);
        unit.SetHasBackTraverse(c.back);
        unit.SetBackTraverseThickness(c.backT);
        EXPECT_EQ(c.expected, unit.GetTopClosureThickness());
        // The edge letter 't' answers with this maximum and not with the board's own thickness:
        // the third row has no top board and still gives 25.
        EXPECT_EQ(c.expected, unit.GetBoardThicknessForEdge('t'));
        EXPECT_EQ(c.front || c.back, unit.HasAnyTraverse());
    }
}

TEST_F(CabinetUnitTest, BackDepthAllowanceAndKindAtAnEdge)
{
    CabinetUnit unit;
    EXPECT_EQ(unit.GetBackModel(), unit.GetSubModel(CabinetUnit::kBackModel));
    EXPECT_EQ(unit.GetPlinthModel(), unit.GetSubModel(CabinetUnit::kPlinthModel));
    EXPECT_EQ(unit.GetFillingsModel(), unit.GetSubModel(CabinetUnit::kFillingsModel));
    EXPECT_EQ(unit.GetFrontAufteilungModel(), unit.GetSubModel(CabinetUnit::kFrontDivisionModel));
    EXPECT_EQ(unit.GetMaterialManagerProxy(), unit.GetSubModel(CabinetUnit::kMaterialProxy));
    unit.SetPlinthHeight(80);
    EXPECT_EQ(80, unit.GetPlinthHeight()) << "whether or not the unit has a plinth";
    // Setback 10, width 9 and thickness 8 differ, so each allowance shows which of them were
    // added.
    unit.SetBackSetback(10);
    unit.SetBackWidth(9);
    unit.SetBackThickness(8);
    // Kind 2 takes the width, 9; kinds 3 and 7 setback plus width, 10 + 9 = 19; kind 4 setback
    // plus thickness, 10 + 8 = 18; kind 6 the thickness, 8. Kinds 1 and 5 need no depth, and the
    // numbers 0 and 9 also give 0.
    const struct { int16_t kind; double allowance; } kinds[] = {
        {1, 0}, {2, 9}, {3, 19}, {4, 18}, {5, 0}, {6, 8}, {7, 19}, {0, 0}, {9, 0},
    };
    for (const auto& c : kinds) {
        unit.SetBackKind(c.kind);
        // The kind stays stored while the back is switched off, so the allowance has to check
        // both.
        unit.SetHasBack(false);
        EXPECT_EQ(0.0, unit.GetBackDepthAllowance()) << "no back, kind " << c.kind;
        unit.SetHasBack(true);
        EXPECT_EQ(c.allowance, unit.GetBackDepthAllowance()) << "kind " << c.kind;
    }

    // At a board that does not take the back in, kinds 2, 3 and 7 are reported as kind 1, while
    // kind 4 keeps its number. Where the board takes it in, the unit's own kind is returned, as it
    // is for the unknown letter 'x'.
    const struct { int16_t kind; char letter; bool letIn; int32_t expected; } edges[] = {
        {2, 't', false, 1}, {2, 't', true, 2}, {4, 't', false, 4}, {3, 'b', false, 1}, {3, 'n', true, 3},
        {7, 'o', false, 1}, {2, 'x', false, 2},
    };
    for (const auto& c : edges) {
        unit.SetBackKind(c.kind);
        unit.SetBackInTopBoard(c.letIn);
        unit.SetBackInBottomBoard(c.letIn);
        unit.SetHasBackInLeftSide(c.letIn);
        unit.SetHasBackInRightSide(c.letIn);
        EXPECT_EQ(c.expected, unit.GetBackKindAtEdge(c.letter)) << c.kind << c.letter << c.letIn;
    }
}

TEST_F(CabinetUnitTest, SetDimensionsPicksTheOutlineExtentsByKind)
{
    const struct { int32_t kind; double first, second; } cases[] = {
        {0, 600, 560},  // width x depth
        {1, 600, 720},  // width x height
        {2, 560, 720},  // depth x height
    };
    for (const auto& c : cases) {
        CabinetUnit unit;
        Extended2DPoly outline;
        outline.SetKind(c.kind);
        unit.SetDimensions(outline, 600, 720, 560);
        EXPECT_EQ(c.first, outline.GetWidth()) << c.kind;
        EXPECT_EQ(c.second, outline.GetDepth()) << c.kind;
        // The height is handed over separately from the two extents in the plane, so it is 720 for
        // each kind.
        EXPECT_EQ(720, outline.GetYLength());
        // The unit reports width, height and depth as given, whichever plane the outline is drawn
        // in.
        double w = 0, h = 0, d = 0;
        unit.GetDimensions(w, h, d);
        EXPECT_EQ(600, w);
        EXPECT_EQ(720, h);
        EXPECT_EQ(560, d);

        // The body of the outline is the unit's: the third size across the outline's plane too (a
        // front view once came out as deep as it was wide).
        Extended2DPoly rectangle;
        // The rectangle has just the two sizes of its plane; SetDimensions has to supply the
        // third. For kind 1 that is 600 by 720 here, with the depth of 560 added next.
        rectangle.SetRectangle(c.first, c.second, c.kind);
        unit.SetDimensions(rectangle, 600, 720, 560);
        BoxBody body;
        rectangle.FillBodyEdges(body);
        // The bounds are refreshed after the edges are filled in and before the extents are read.
        body.UpdateBounds();
        EXPECT_NEAR(600, body.GetMaxX() - body.GetMinX(), 1e-9) << "kind " << c.kind;
        EXPECT_NEAR(720, body.GetMaxY() - body.GetMinY(), 1e-9) << "kind " << c.kind;
        EXPECT_NEAR(560, body.GetMaxZ() - body.GetMinZ(), 1e-9) << "kind " << c.kind;
    }
}

TEST_F(CabinetUnitTest, CombinedKeysReachOnlyTheSubModelOfTheirUpperHalf)
{
    CabinetUnit unit;
    unit.SetStringProperty(kCarcassName, "Base 60");
    char name[63];
    unit.GetUnitName(name);
    EXPECT_STREQ("Base 60", name);
    for (int32_t upper : {3, 256, -1}) {
        // The shift is done on an unsigned value because shifting a negative one left is undefined
        // before C++20. For -1 the upper half becomes 0xFFFF.
        const int32_t key = int32_t(uint32_t(upper) << 16) | BoxModel::kPropName;
        EXPECT_EQ(nullptr, unit.GetSubModel(upper));
        unit.SetStringProperty(key, "Other");
        // A getter that finds no sub-model must leave the output alone, which an empty start value
        // could not show.
        TXString out("kept");
        unit.GetStringProperty(key, out);
        EXPECT_EQ("kept", out.bytes()) << upper;
    }
    // The keys above had the name property in their lower half; had the upper half been ignored,
    // "Other" would be here now.
    unit.GetUnitName(name);
    EXPECT_STREQ("Base 60", name);
    int16_t kind = 0;
    unit.SetShortProperty((CabinetUnit::kCarcassModel << 16) | BoxModel::kPropPolygonKind, 2);
    unit.GetShortProperty((CabinetUnit::kCarcassModel << 16) | BoxModel::kPropPolygonKind, kind);
    EXPECT_EQ(2, kind);
    // The combined key and the direct getter reach the same stored value.
    EXPECT_EQ(2, unit.GetPolygonKind());

    // The proxy stores nothing of its own here: the right side's article number arrives in entry
    // 31 of the material manager.
    unit.SetStringProperty((CabinetUnit::kMaterialProxy << 16) | MaterialManagerProxy::kRightArticleNo, "R-19");
    EXPECT_STREQ("R-19", unit.GetMaterialManager()->GetEntry(31)->GetArticleNo());
}

TEST_F(CabinetUnitTest, TextSettersCutToTheirFields)
{
    CabinetUnit unit;
    // Longer than the largest field, so each setter has to cut.
    const std::string longText(2000, 'x');
    unit.SetUnitName(longText.c_str());
    unit.SetUnitClassName(longText.c_str());
    unit.SetJobPositionName(longText.c_str());
    unit.SetColorTableName(longText.c_str());
    unit.SetClass2DName(longText.c_str());
    unit.SetMaterialPresetName(longText.c_str());
    unit.SetReservedText(longText.c_str());
    // The getter copies into the caller's buffer, which needs room for 62 characters and the
    // terminating null.
    char name[63];
    unit.GetUnitName(name);
    EXPECT_EQ(62u, std::strlen(name));
    EXPECT_EQ(62u, std::strlen(unit.GetUnitClassName()));
    EXPECT_EQ(13u, std::strlen(unit.GetJobPositionName()));
    EXPECT_EQ(31u, std::strlen(unit.GetColorTableName()));
    EXPECT_EQ(62u, std::strlen(unit.GetClass2DName()));
    EXPECT_EQ(254u, unit.GetMaterialPresetName().GetLength());
    EXPECT_EQ(1022u, unit.GetReservedText().GetLength());
    // A null text clears the field instead of being skipped.
    unit.SetUnitName(nullptr);
    unit.GetUnitName(name);
    EXPECT_STREQ("", name);
}

// Plain functions in the table, not member pointers: g++ under -fsanitize=vptr builds wrong code for a call
// through a member pointer taken from an indexed table in a loop.
template <auto Set>
void SetRecordText(CarcassRecord& record, const char* text)
{
    (record.*Set)(text);
}
// The pointer returned leads into the record itself, which is why the test below can read the
// field on past its terminating null.
template <auto Get>
const char* RecordText(const CarcassRecord& record)
{
    return (record.*Get)();
}

TEST_F(CabinetUnitTest, AShorterTextLeavesNoTailOfTheEarlierOneInTheStoredField)
{
    // The record is stored byte for byte: clearing the class once left "\0ase units" in the drawing.
    CarcassRecord record;
    using R = CarcassRecord;
    // The size is that of the whole field with its terminating null, one more than the longest
    // text: 63 bytes for 62 characters.
    const struct {
        void (*set)(R&, const char*);
        const char* (*get)(const R&);
        size_t size;
    } fields[] = {
        {SetRecordText<&R::SetName>, RecordText<&R::GetName>, 63},
        {SetRecordText<&R::SetUnitClass>, RecordText<&R::GetUnitClass>, 63},
        {SetRecordText<&R::SetJobPositionName>, RecordText<&R::GetJobPositionName>, 14},
        {SetRecordText<&R::SetColorTableName>, RecordText<&R::GetColorTableName>, 32},
        {SetRecordText<&R::SetClass2DName>, RecordText<&R::GetClass2DName>, 63},
        {SetRecordText<&R::SetMaterialPresetName>, RecordText<&R::GetMaterialPresetName>, 255},
        {SetRecordText<&R::SetReservedText>, RecordText<&R::GetReservedText>, 1023},
    };
    const std::string longText(2000, 'x');
    for (const char* shorter : std::initializer_list<const char*>{"", "B", nullptr}) {
        for (size_t i = 0; i < std::size(fields); ++i) {
            // Fills the field to its end first, so that any byte the shorter text fails to
            // overwrite shows as an 'x'.
            fields[i].set(record, longText.c_str());
            fields[i].set(record, shorter);
            const char* field = fields[i].get(record);
            // Expected is a field of zeros with the shorter text at its start: for "B" in the
            // 14-byte field, one letter and thirteen zeros. The actual string is built with an
            // explicit length, since comparing up to the first null would miss a tail.
            EXPECT_EQ(std::string(fields[i].size, '\0').replace(0, shorter ? std::strlen(shorter) : 0, shorter ? shorter : ""),
                      std::string(field, fields[i].size))
                << i;
        }
    }
}

TEST_F(CabinetUnitTest, UnitIdentifiersRoundTripAndMalformedTextsGiveFreshOnes)
{
    CabinetUnit unit;
    EXPECT_FALSE(unit.HasUnitId());
    // Registering gives a unit without an identifier a new one, stores it as text in the record
    // and enters it in the manager.
    unit.RegisterUnitId();
    ASSERT_TRUE(unit.HasUnitId());
    UuidValue id;
    unit.GetUnitId(id);
    EXPECT_TRUE(LWUUIDManager::Contains(id));
    EXPECT_EQ(id.ToString().bytes(), unit.GetCarcassRecord()->GetUnitId());
    UuidValue again;
    // A well-formed text is parsed, so repeated reads return the same identifier.
    EXPECT_EQ(id, unit.GetUnitId(again));

    const std::string good = id.ToString().bytes();
    // The full text has 38 characters, braces included. The first case is too short; the other two
    // have the right length but one wrong brace, so checking the length alone would accept them.
    const std::string malformed[] = {
        good.substr(0, 37),              // 37 characters
        "(" + good.substr(1),            // no opening brace
        good.substr(0, 37) + ")",        // no closing brace
    };
    for (const std::string& text : malformed) {
        unit.GetCarcassRecord()->SetUnitId(text.c_str());
        UuidValue first, second;
        unit.GetUnitId(first);
        // Reading a malformed text twice must not be taken for a stable identity: a caller that
        // needs one has to set or register it.
        unit.GetUnitId(second);
        EXPECT_NE(first, second) << text << ": each read generates a new one";
        EXPECT_NE(id, first) << text;
        EXPECT_EQ(text, unit.GetCarcassRecord()->GetUnitId()) << "not stored";
        EXPECT_FALSE(LWUUIDManager::Contains(first)) << "not registered";
    }

    // Puts the registered identifier back, since the loop left a malformed text in the record and
    // the renewal has to find the old entry to remove it.
    unit.SetUnitId(id);
    unit.RenewUnitId();
    UuidValue renewed;
    unit.GetUnitId(renewed);
    EXPECT_NE(id, renewed);
    EXPECT_FALSE(LWUUIDManager::Contains(id));
    EXPECT_TRUE(LWUUIDManager::Contains(renewed));
}

TEST_F(CabinetUnitTest, MirroringTwiceRestoresTheUnit)
{
    CabinetUnit unit;
    // Values are set on the left only, in the carcass, interior, top, back, plinth, fillings and
    // materials, so each must turn up on the right after one mirroring.
    unit.SetHasLeftSide(false);
    unit.SetLeftSideThickness(16);
    unit.SetShelfOverhangLeftTop(5);
    unit.SetCornerKindTopLeft('G');
    unit.SetTopOverhangLeft(12);
    unit.SetBackRebateLeft(3);
    unit.SetPlinthSetbackLeft(40);
    unit.GetFillingsModel()->GetRecord()->SetBreiteLinks(33);
    unit.GetMaterialManager()->GetEntry(0)->SetArticleNo("LEFT");
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    // Copies by value: the unit's own records change underneath when it is mirrored.
    const CarcassRecord before = *unit.GetCarcassRecord();
    const InteriorRecord interior = *unit.GetInteriorModel()->GetRecord();
    unit.Mirror(&outline);
    EXPECT_EQ('G', unit.GetCornerKindTopRight());
    EXPECT_EQ(12, unit.GetTopOverhangRight());
    EXPECT_EQ(3, unit.GetBackRebateRight());
    EXPECT_EQ(40, unit.GetPlinthSetbackRight());
    EXPECT_EQ(33, unit.GetFillingsModel()->GetRecord()->GetBreiteRechts());
    // Being absent is mirrored as well: the missing left side is now a missing right side.
    EXPECT_FALSE(unit.HasRightSide());
    EXPECT_EQ(16, unit.GetRightSideThickness());
    EXPECT_EQ(5, unit.GetShelfOverhangRightTop());
    // Material entries 0 and 31 belong to the left and right sides and change places.
    EXPECT_STREQ("LEFT", unit.GetMaterialManager()->GetEntry(31)->GetArticleNo());
    unit.Mirror(&outline);
    EXPECT_STREQ("LEFT", unit.GetMaterialManager()->GetEntry(0)->GetArticleNo());
    // Comparing all bytes also covers fields that are not checked one by one, so a pair swapped on
    // the way there but not on the way back is noticed.
    EXPECT_EQ(0, std::memcmp(&before, unit.GetCarcassRecord(), sizeof before));
    EXPECT_EQ(0, std::memcmp(&interior, unit.GetInteriorModel()->GetRecord(), sizeof interior));
    EXPECT_EQ(12, unit.GetTopOverhangLeft());
    EXPECT_EQ(3, unit.GetBackRebateLeft());
    EXPECT_EQ(40, unit.GetPlinthSetbackLeft());
    EXPECT_EQ(33, unit.GetFillingsModel()->GetRecord()->GetBreiteLinks());
    // The outline passed in is mirrored too, and must keep its four corners and its shape.
    EXPECT_EQ(4, outline.GetVertexCount());
    EXPECT_TRUE(outline.IsRectangular());
}

TEST_F(CabinetUnitTest, TheUnitDeletesOnlyTheOutlineItCreated)
{
    // Declared outside the block so that it is still there to inspect once the unit is destroyed.
    Extended2DPoly callers;
    callers.SetRectangle(300, 200, 1);
    {
        CabinetUnit unit;
        // The unit only borrows this polygon and uses it in place of the one it created itself.
        unit.SetOutline(&callers);
        EXPECT_EQ(&callers, unit.GetOutline());
        EXPECT_TRUE(unit.IsOutlineRectangular());
    }
    // The caller's polygon outlives the unit, and the unit's own one was not leaked (sanitizer build).
    EXPECT_EQ(4, callers.GetVertexCount());
}

TEST_F(CabinetUnitTest, TheDocumentColourTableIsAppliedOnlyWhenTheDocumentAsksForIt)
{
    {
        CabinetUnit unit(true);
        EXPECT_FALSE(unit.GetColorTableOption()) << "no preferences record";
        EXPECT_FALSE(unit.IsColorTableFromDocument());
    }
    // The preference name selects the file: "Oak" leads to ColorSets/Oak.txt.
    WriteFileBytes(Resources() / "Settings" / "ColorSets" / "Oak.txt", "# set\r\n" + TextureLine(7, "OakTex") + "\r\n");
    UsePreferences(DocumentPrefData::kColours, "Oak");
    // The document's choice applies whether or not the unit also reads the default files.
    for (bool withDefaults : {false, true}) {
        CabinetUnit unit(withDefaults);
        EXPECT_TRUE(unit.GetColorTableOption());
        EXPECT_TRUE(unit.IsColorTableFromDocument());
        EXPECT_STREQ("Oak", unit.GetColorTableName());
        EXPECT_EQ(1, unit.GetPartColorTable()->GetFlag());
        EXPECT_EQ("OakTex", unit.GetPartColorTable()->GetTexture(0).GetName().bytes());
    }
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(CabinetUnitTest, TheDocumentMaterialSetIsReadFromItsFolderWithoutAlerts)
{
    // The default set is Material.txt itself; named sets lie in the Materials folder beside it.
    // Different texture names and article numbers show which of the two was read.
    WriteFavorite("Material.txt", "SeiteLT1:" + TextureLine(5, "Default") + "\r\nSeitenArtikelNr:DEF\r\n");
    WriteFavorite("Materials/Walnut.txt", "SeiteLT1:" + TextureLine(6, "Walnut") + "\r\nSeitenArtikelNr:WAL\r\n");
    {
        CabinetUnit plain;
        EXPECT_STREQ("", plain.GetMaterialManager()->GetEntry(0)->GetArticleNo()) << "no preferences record";
        EXPECT_FALSE(plain.AreMaterialSlotFlagsSet());
        CabinetUnit withDefaults(true);
        // The file has a single article line for the sides, and it reaches the right side's entry
        // 31 here as well as entry 0 further down.
        EXPECT_STREQ("DEF", withDefaults.GetMaterialManager()->GetEntry(31)->GetArticleNo());
        // Reading the default file does not set the slot flags; a set chosen by the document does,
        // as shown below.
        EXPECT_FALSE(withDefaults.AreMaterialSlotFlagsSet());
    }
    UsePreferences(DocumentPrefData::kMaterials, "Walnut");
    {
        CabinetUnit unit;
        EXPECT_EQ("Walnut", unit.GetPartColorTable()->GetTexture(0).GetName().bytes());
        EXPECT_STREQ("WAL", unit.GetMaterialManager()->GetEntry(0)->GetArticleNo());
        EXPECT_TRUE(unit.AreMaterialSlotFlagsSet());
        unit.SetMaterialSlotFlags(false);
        EXPECT_FALSE(unit.AreMaterialSlotFlagsSet());
        // This name is special: it leads to Material.txt and not to a file of that name in the
        // Materials folder.
        unit.LoadMaterialSet("Default Favorite");
        EXPECT_EQ("Default", unit.GetPartColorTable()->GetTexture(0).GetName().bytes());
        EXPECT_STREQ("DEF", unit.GetMaterialManager()->GetEntry(0)->GetArticleNo());
        EXPECT_TRUE(alerts().Records().empty());
        // The edit makes a silent reload visible: if the failed load fell back to the default
        // file, "DEF" would return.
        unit.GetMaterialManager()->GetEntry(0)->SetArticleNo("EDITED");
        unit.LoadMaterialSet("Missing");
        EXPECT_EQ(1u, alerts().Records().size()) << "the reader's open failure";
        EXPECT_EQ("Default", unit.GetPartColorTable()->GetTexture(0).GetName().bytes()) << "unchanged";
        EXPECT_STREQ("EDITED", unit.GetMaterialManager()->GetEntry(0)->GetArticleNo()) << "unchanged";
    }
    UsePreferences(DocumentPrefData::kMaterials, "Missing");
    // The explicit load above has already raised an alert, so the count is compared with this one
    // and not with zero.
    size_t before = alerts().Records().size();
    CabinetUnit quiet;
    // The colour table reads Material.txt in any case, whereas the article numbers stay empty
    // because this unit was created without defaults.
    EXPECT_EQ("Default", quiet.GetPartColorTable()->GetTexture(0).GetName().bytes());
    EXPECT_STREQ("", quiet.GetMaterialManager()->GetEntry(0)->GetArticleNo());
    EXPECT_EQ(before, alerts().Records().size()) << "a missing document material set alerts nobody";
}

TEST_F(CabinetUnitTest, BottomSpanValuesComeFromTheBottomTable)
{
    CabinetUnit unit;
    // The span is unjoined, yet it answers below because it is the first in its table.
    unit.GetBottomSpanTable().AddSpan(0, 300, false, false, false);
    unit.GetBottomSpanTable().SetSpanValue(0, 300, 19);
    double value = 0;
    EXPECT_TRUE(unit.GetBottomSpanValueAt(150, value));
    EXPECT_EQ(19, value);
    // Top and bottom have tables of their own; a span added to one must not appear in the other.
    EXPECT_FALSE(unit.GetTopSpanTable().GetValueAt(150, value));
}

TEST_F(CabinetUnitTest, TheRunTimeEnvironmentKeepsItsStateUntilReleased)
{
    auto* env = RezevaVozazezOdoziderezi::Instance();
    EXPECT_FALSE(env->IsFrontEditorActive());
    EXPECT_EQ(nullptr, env->GetDoorSourceNode());
    env->SetFrontEditorActive(true);
    env->SetRecordVersionChanged(true);
    // Made-up addresses that serve as marks. They are stored and compared here, and must never be
    // dereferenced.
    auto* a = reinterpret_cast<FrontNode*>(0x10);
    auto* b = reinterpret_cast<FrontNode*>(0x20);
    env->SetDoorSourceNode(a);
    env->SetFrontSourceNode(b);
    env->SetBlindFrontSourceNode(a);
    // Clears each slot that holds this node, here two of the three, and leaves the slot with the
    // other node alone.
    env->ForgetNode(a);
    EXPECT_EQ(nullptr, env->GetDoorSourceNode());
    EXPECT_EQ(b, env->GetFrontSourceNode());
    EXPECT_EQ(nullptr, env->GetBlindFrontSourceNode());
    EXPECT_TRUE(RezevaVozazezOdoziderezi::Instance()->IsFrontEditorActive());

    DestroyAllSingletons();
    // The earlier pointer refers to a destroyed object, so the instance has to be fetched again;
    // it starts with its initial state.
    auto* fresh = RezevaVozazezOdoziderezi::Instance();
    EXPECT_FALSE(fresh->IsFrontEditorActive());
    EXPECT_FALSE(fresh->IsRecordVersionChanged());
    EXPECT_EQ(nullptr, fresh->GetFrontSourceNode());
}

}  // namespace

TEST_F(CabinetUnitTest, TopOutlineOfABaseUnitLiesAtItsTopHeight)
{
    // The front view of a 600 wide, 720 high and 560 deep base unit, as the cabinet object makes it.
    CabinetUnit unit;
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    // The rectangle holds just width and height; this call gives it the depth that the top face
    // needs.
    unit.SetDimensions(outline, 600, 720, 560);
    IHostDocument& doc = Host().Document();
    // Starts as null handles, so that a side left out by the call fails the check below.
    MCObjectHandle edges[4] = {};
    const MCObjectHandle top = CreateUnitTopOutline(outline, edges, 4, unit);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(ObjectType::kPolygon3D, doc.GetObjectType(top));
    EXPECT_TRUE(doc.IsClosed(top));
    // The top face: its four corners once each, at the top height, going round along the sides.
    const VWPolyLine3D ring(top);
    ASSERT_EQ(4, ring.GetVertexCount());
    std::set<std::pair<double, double>> corners;
    for (int16_t i = 0; i < 4; ++i) {
        // The modulo closes the ring: after vertex 3 comes vertex 0.
        const WorldPt3 p = ring.GetVertexPoint(i), q = ring.GetVertexPoint(int16_t((i + 1) % 4));
        EXPECT_NEAR(720, p.z, 1e-9) << "vertex " << i;
        EXPECT_TRUE((p.x == 0 || p.x == 600) && (p.y == 0 || p.y == 560)) << p.x << ", " << p.y;
        // Neighbours on a side share exactly one coordinate. A diagonal shares neither and a
        // repeated point shares both, so either fails.
        EXPECT_TRUE((p.x == q.x) != (p.y == q.y)) << "vertex " << i << " to the next is not a side";
        corners.insert({p.x, p.y});
    }
    // The set drops duplicates, so four entries prove that each corner occurs once.
    EXPECT_EQ(4u, corners.size());
    // The four sides as open polylines, in the order left, right, front and back.
    const struct {
        const char* side;
        WorldPt3 a, b;
    } sides[] = {
        {"left", {0, 0, 720}, {0, 560, 720}},
        {"right", {600, 0, 720}, {600, 560, 720}},
        {"front", {0, 0, 720}, {600, 0, 720}},
        {"back", {0, 560, 720}, {600, 560, 720}},
    };
    for (size_t k = 0; k < 4; ++k) {
        ASSERT_NE(nullptr, edges[k]) << sides[k].side;
        EXPECT_EQ(ObjectType::kPolygon3D, doc.GetObjectType(edges[k])) << sides[k].side;
        EXPECT_FALSE(doc.IsClosed(edges[k])) << sides[k].side;
        const VWPolyLine3D line(edges[k]);
        ASSERT_EQ(2, line.GetVertexCount()) << sides[k].side;
        const WorldPt3 p = line.GetVertexPoint(0), q = line.GetVertexPoint(1);
        // The direction of a side is left open: its end points may come in either order, but both
        // must match.
        const bool along = ArePoints3NearlyEqual(p, sides[k].a, 1e-9) && ArePoints3NearlyEqual(q, sides[k].b, 1e-9);
        const bool against = ArePoints3NearlyEqual(p, sides[k].b, 1e-9) && ArePoints3NearlyEqual(q, sides[k].a, 1e-9);
        EXPECT_TRUE(along || against) << sides[k].side << ": " << p.x << ", " << p.y << ", " << p.z << " to " << q.x
                                      << ", " << q.y << ", " << q.z;
    }
}
