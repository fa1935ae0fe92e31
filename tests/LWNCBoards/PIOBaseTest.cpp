// Reading NC plug-in objects: field access by name on valid and invalid handlers, the rotation and
// distance offsets, direction codes, the kind names and the workpiece object.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/export/NCLegacyPreferences.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/pio/PIOWerkstueck.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

// Reads no parameters of its own, so what the tests see comes from the base class alone.
class Probe : public PIOBase {
public:
    using PIOBase::PIOBase;
    void ReadParameters() override {}
};

class PIOBaseTest : public HostFixture {
protected:
    // The base SetUp runs first because registering the type goes through Host(). The defaults
    // given here are the numbers the tests expect: LineLength 100 and half of BoxWidth 40 return
    // as the offsets 100 and 20, and Popup starts empty so that each test can fill it.
    void SetUp() override
    {
        HostFixture::SetUp();
        std::vector<PluginFieldSpec> fields;
        auto add = [&](const char* name, int16_t type, const char* value) {
            PluginFieldSpec s;
            s.name = name;
            s.type = type;
            s.defaultValue = value;
            fields.push_back(s);
        };
        add("LineLength", RecordFieldType::kReal, "100");
        add("BoxWidth", RecordFieldType::kReal, "40");
        add("Other", RecordFieldType::kReal, "7");
        add("Flag", RecordFieldType::kBoolean, "True");
        add("Flag2", RecordFieldType::kBoolean, "False");
        add("Count", RecordFieldType::kInteger, "12");
        // Exactly 20 characters long, the length at which the lookup cuts a longer name.
        add("ABCDEFGHIJKLMNOPQRST", RecordFieldType::kText, "twenty");
        add("Popup", RecordFieldType::kText, "");
        add("Side", RecordFieldType::kText, "Links");
        // The callback is empty, so nothing beyond the stored fields changes when an object is
        // created.
        Host().PluginObjects().RegisterPluginType("Probe Object", fields, [](MCObjectHandle) {});
    }
    // The angle is in degrees. Each call creates a fresh object with the default field values, so
    // tests do not see each other's changes.
    static MCObjectHandle Make(double angle, const WorldPt& at = WorldPt(0, 0))
    {
        return Host().PluginObjects().CreatePluginObject("Probe Object", at, angle);
    }
};

TEST_F(PIOBaseTest, InvalidHandlerReadsDefaultsAndWritesNothing)
{
    // A group is a real object but has no plug-in fields. The null handle at the end of the test
    // is the other way to be invalid.
    MCObjectHandle group = Host().Document().CreateGroup();
    PIOBaseHandler h(group);
    EXPECT_FALSE(h.IsValid());
    // Index 0 stands for no such field.
    EXPECT_EQ(h.GetFieldIndex("LineLength"), 0);
    EXPECT_EQ(h.GetReal("LineLength"), 0.0);
    // The write reports its failure through the return value, whereas the reads fall back to 0 or
    // an empty text without any signal.
    EXPECT_FALSE(h.SetReal("LineLength", 5));
    EXPECT_TRUE(h.GetText("Side").IsEmpty());
    EXPECT_FALSE(PIOBaseHandler(nullptr).IsValid());
}

TEST_F(PIOBaseTest, FieldsByNameTypedAndSwapped)
{
    PIOBaseHandler h(Make(0));
    ASSERT_TRUE(h.IsValid());
    EXPECT_EQ(h.GetReal("LineLength"), 100.0);
    EXPECT_TRUE(h.GetBool("Flag"));
    EXPECT_EQ(h.GetLong("Count"), 12);
    // On a valid object too, a missing field reads as 0, so the value alone cannot tell a missing
    // field from one that holds zero.
    EXPECT_EQ(h.GetReal("Missing"), 0.0);
    // A 21-character name is looked up by its first 20.
    EXPECT_STREQ(h.GetText("ABCDEFGHIJKLMNOPQRSTU").c_str(), "twenty");

    // 3.5 replaces the default 7 so that the two sides of the swap are 100 and 3.5.
    h.SetReal("Other", 3.5);
    h.SwapReals("LineLength", "Other");
    EXPECT_EQ(h.GetReal("LineLength"), 3.5);
    EXPECT_EQ(h.GetReal("Other"), 100.0);
    // Reading the missing field gives 0. A swap that wrote without checking both fields first
    // would put that 0 into LineLength.
    h.SwapReals("LineLength", "Missing");
    EXPECT_EQ(h.GetReal("LineLength"), 3.5);
    h.SwapBools("Flag", "Flag2");
    EXPECT_FALSE(h.GetBool("Flag"));
    EXPECT_TRUE(h.GetBool("Flag2"));
    h.SetText("Popup", "Top");
    h.SwapTexts("Popup", "Side");
    EXPECT_STREQ(h.GetText("Side").c_str(), "Top");
    EXPECT_STREQ(h.GetText("Popup").c_str(), "Links");
    // A swap with a field the object lacks, on either side, leaves the field it has.
    for (const auto& [a, b] : {std::pair{"Popup", "Missing"}, {"Missing", "Popup"}}) {
        h.SwapTexts(a, b);
        EXPECT_STREQ(h.GetText("Popup").c_str(), "Links") << a << " " << b;
        // The pair names a text field, so the first letter is used to put in a field of the right
        // type. For Popup and Missing this becomes SwapBools of Flag2 and Missing. Flag2 is true
        // since the swap above, so a false read from the missing field would be noticed if it were
        // written.
        h.SwapBools(a[0] == 'P' ? "Flag2" : a, b[0] == 'P' ? "Flag2" : b);
        EXPECT_TRUE(h.GetBool("Flag2")) << a << " " << b;
        // The same replacement for reals: LineLength still holds 3.5, which differs from the 0 a
        // missing field reads as.
        h.SwapReals(a[0] == 'P' ? "LineLength" : a, b[0] == 'P' ? "LineLength" : b);
        EXPECT_EQ(h.GetReal("LineLength"), 3.5) << a << " " << b;
    }
}

TEST_F(PIOBaseTest, PopupDigitIsTheSecondCharacter)
{
    PIOBaseHandler h(Make(0));
    const struct {
        const char* text;
        int16_t digit;
    } cases[] = {{"", 0}, {"P3", 3}, {"2", -48}};
    // The digit is the character code less 48, the code of the character 0. P3 gives 51 - 48 = 3.
    // The text 2 has only its terminating zero in second place, so it gives 0 - 48 = -48, and
    // callers must expect that value. An empty text gives 0.
    for (const auto& c : cases) {
        h.SetText("Popup", c.text);
        EXPECT_EQ(h.GetPopupDigit("Popup"), c.digit) << c.text;
    }
}

TEST_F(PIOBaseTest, RotationRoundedToTwoDecimals)
{
    // 30.004 must come back as 30. The half turn must stay at 180 and not turn into -180, and the
    // quarter turn must keep its negative sign.
    for (const auto& [angle, expected] : {std::pair{-90.0, -90.0}, {30.004, 30.0}, {180.0, 180.0}, {0.0, 0.0}}) {
        Probe p(Make(angle), true);
        EXPECT_DOUBLE_EQ(p.GetRotationDegrees(), expected) << angle;
    }
    // A cosine a rounding error above 1 stays a number.
    TransformMatrix m;
    // The arc cosine of a value above 1 is not a number, and such a result would fail the
    // comparison with 0 because it equals nothing. The first element is therefore set to the next
    // double above 1.
    m.v[0] = 1.0000000000000002;
    m.v[1] = 0;
    EXPECT_EQ(RotationRadiansFromMatrix(m), 0.0);
}

// The offsets are found in the object's own axes and then turned with it. Code 1 gives 100, -20 at
// 0 degrees. A counterclockwise quarter turn takes x, y to -y, x, which makes it 20, 100 at 90
// degrees. Code 3 in the same way goes from 0, 20 to -20, 0. At 45 degrees, and for the code -48
// that a one-character popup text yields, the result is 100, 20.
TEST_F(PIOBaseTest, DistancePositionOffsets)
{
    const struct {
        double angle;
        int32_t code;
        double dx, dy;
    } cases[] = {{0, 1, 100, -20}, {90, 1, 20, 100}, {-90, 1, -20, -100}, {180, 1, -100, 20},
                 {0, 3, 0, 20},    {90, 3, -20, 0},  {45, 1, 100, 20},    {0, -48, 100, 20}};
    for (const auto& c : cases) {
        Probe p(Make(c.angle, WorldPt(10, 10)), true);
        // Taken as a copy before the call, so the comparison measures the shift alone and does not
        // depend on the placement at 10, 10.
        const WorldPt before = p.GetBaseInsertionPoint();
        p.ApplyDistancePosition(c.code);
        // The tolerance absorbs the rounding of sine and cosine, which do not give exact zeros for
        // quarter turns.
        EXPECT_NEAR(p.GetBaseInsertionPoint().x - before.x, c.dx, 1e-9) << c.angle << " " << c.code;
        EXPECT_NEAR(p.GetBaseInsertionPoint().y - before.y, c.dy, 1e-9) << c.angle << " " << c.code;
    }
}

// The codes run 1 left, 2 bottom, 3 right, 4 top. German and English words are both accepted, in
// any of the letter cases tried here, and a word that names none of the four sides gives 0.
TEST(PIODirection, CodesTextsAndTurns)
{
    EXPECT_EQ(DirectionCodeFromText("links"), 1);
    EXPECT_EQ(DirectionCodeFromText("Bottom"), 2);
    EXPECT_EQ(DirectionCodeFromText("RECHTS"), 3);
    EXPECT_EQ(DirectionCodeFromText("Oben"), 4);
    EXPECT_EQ(DirectionCodeFromText("Front"), 0);
    // A positive angle turns clockwise here: left goes to top, so 1 becomes 4 by wrapping round.
    // This is the opposite sense to the object angle in the offset test above.
    EXPECT_EQ(RotateDirectionCode(1, 90), 4);
    EXPECT_EQ(RotateDirectionCode(3, -90), 4);
    // An angle that is no multiple of 90 leaves the code as it is.
    EXPECT_EQ(RotateDirectionCode(2, 45), 2);
    EXPECT_EQ(RotateDirectionCode(2, 180), 4);
    // Code 0, no direction, must stay 0 and not be turned into a real side.
    EXPECT_EQ(TurnDirectionCode(0, 3), 0);

    PIOPointArray points = {WorldPt(1, 2)};
    RotatePathPoints(points, 90);
    // The clockwise quarter turn takes x, y to y, -x, so 1, 2 becomes 2, -1. The array is changed
    // in place, and each further step starts from the result of the one before.
    EXPECT_EQ(points[0], WorldPt(2, -1));
    RotatePathPoints(points, -90);
    EXPECT_EQ(points[0], WorldPt(1, 2));
    RotatePathPoints(points, -180);
    EXPECT_EQ(points[0], WorldPt(-1, -2));
    RotatePathPoints(points, 30);
    // 30 degrees is no quarter turn, so the points keep the values from the step before.
    EXPECT_EQ(points[0], WorldPt(-1, -2));
}

TEST_F(PIOBaseTest, KindNames)
{
    // Letter case does not matter, but the whole name must match: the drilling pattern on the next
    // line begins with the same words and is still refused.
    EXPECT_TRUE(IsNCDrillingName("lw nc drilling"));
    EXPECT_FALSE(IsNCDrillingName("LW NC Drilling Pattern"));
    EXPECT_TRUE(IsNCDrillingPatternName("LW NC Drilling Pattern"));
    // A distance object passes both the general drilling test and the distance test, while a plain
    // drilling fails the distance test. Code that treats the two differently therefore has to ask
    // for the distance first.
    EXPECT_TRUE(IsNCDrillingName("Bohrung mit Abstand"));
    EXPECT_TRUE(IsNCDrillingDistanceName("Bohrung mit Abstand"));
    EXPECT_FALSE(IsNCDrillingDistanceName("LW NC Drilling"));
    // This one name satisfies the polyline, contour train and general contour tests together, so
    // the order in which a caller asks them decides the outcome.
    EXPECT_TRUE(IsNCPolylineContourName("NC contour"));
    EXPECT_TRUE(IsNCContourTrainName("NC contour"));
    EXPECT_TRUE(IsNCContourName("NC contour"));
    EXPECT_TRUE(IsNCContourName("LW NC Contour"));
    // From the string table only.
    EXPECT_TRUE(IsNCWorkpieceName("Board (Part)"));
    EXPECT_TRUE(IsNCSawName("S\xE4ge"));
    // The literal is split because c is a hexadecimal digit and would extend the escape. The saw
    // name above needs no split, since g is not one.
    EXPECT_TRUE(IsNCWorkpieceText("Werkst\xFC" "ck"));

    using Test = bool (*)(const TXString&);
    // The position in this array is the number printed when a name is judged wrongly. A test
    // function left out of it is not checked against the names below.
    const Test all[] = {IsNCWorkpieceName, IsNCPolylineContourName, IsNCContourTrainName, IsNCContourName,
                        IsNCMitreName, IsNCLineMitreName, IsNCBoardFrameName, IsNCDrillingPatternName,
                        IsNCRabbetName, IsNCLineRabbetName, IsNCDadoName, IsNCLineDadoName,
                        IsNCHorizontalDadoName, IsNCMultiDrillingName, IsNCGridDrillingName,
                        IsNCGridDrillingDistanceName, IsNCConcealedHingeName, IsNCConcealedHingeDistanceName,
                        IsNCConnectorName, IsNCConnectorDistanceName, IsNCDrillingName, IsNCDrillingDistanceName,
                        IsNCCountertopDrillingName, IsNCCenterPunchName, IsNCCenterPunchDistanceName,
                        IsNCMacroName, IsNCCutOutName, IsNCSawName, IsNCChamferName, IsNCLineChamferName,
                        IsNCRectangularPocketName};
    int countertop = 0;
    for (Test t : all) {
        // An empty name belongs to no kind.
        EXPECT_FALSE(t(""));
        countertop += t("LW NC Countertop Drilling") ? 1 : 0;
    }
    // The count shows that a single test accepts the name, and the next line shows which one.
    EXPECT_EQ(countertop, 1);
    EXPECT_TRUE(IsNCCountertopDrillingName("LW NC Countertop Drilling"));

    // Every name of every generation is taken by its own kind's tests and by no other.
    const struct {
        const char* name;
        // The complete list of tests that accept the name. Each test not listed must refuse it, so
        // a name that counts as two kinds needs both entries, as Polylinie LW does with the
        // polyline and the general contour test.
        std::vector<Test> accepting;
    } names[] = {
        {"LW NC Workpiece Polygon", {IsNCWorkpieceName}},
        {"LW NC Workpiece Rectangle", {IsNCWorkpieceName}},
        {"Werkst\xFC" "ck (Rechteck)", {IsNCWorkpieceName}},
        {"Board (Rect)", {IsNCWorkpieceName}},
        {"LW NC Contour", {IsNCContourName}},
        {"Polylinie LW", {IsNCPolylineContourName, IsNCContourName}},
        {"Konturzug", {IsNCContourTrainName, IsNCContourName}},
        {"LW NC Mitre", {IsNCLineMitreName}},
        {"Gehrung LW", {IsNCMitreName}},
        {"Gehrung LW (Linie)", {IsNCLineMitreName}},
        {"LW NC Board Frame", {IsNCBoardFrameName}},
        {"Positionsrahmen", {IsNCBoardFrameName}},
        {"Bohrbild", {IsNCDrillingPatternName}},
        {"LW NC Rabbet", {IsNCLineRabbetName}},
        {"Falz LW", {IsNCRabbetName}},
        {"LW NC Dado", {IsNCLineDadoName}},
        {"Nut LW", {IsNCDadoName}},
        {"Nut LW (Linie)", {IsNCLineDadoName}},
        {"LW NC Horizontal Dado", {IsNCHorizontalDadoName}},
        {"Nut LW (Horizontal)", {IsNCHorizontalDadoName}},
        {"Multibohrung", {IsNCMultiDrillingName}},
        {"LW NC Grid Drilling", {IsNCGridDrillingName}},
        {"Lochreihe mit Abstand", {IsNCGridDrillingName, IsNCGridDrillingDistanceName}},
        {"LW NC Concealed Hinge", {IsNCConcealedHingeName}},
        {"Topf mit Abstand", {IsNCConcealedHingeName, IsNCConcealedHingeDistanceName}},
        {"LW NC Connector", {IsNCConnectorName}},
        {"Verbinder mit Abstand", {IsNCConnectorName, IsNCConnectorDistanceName}},
        {"LW NC Drilling", {IsNCDrillingName}},
        {"Drilling (Distance)", {IsNCDrillingName, IsNCDrillingDistanceName}},
        {"LW NC Center Punch", {IsNCCenterPunchName}},
        {"Ank\xF6rnung mit Abstand", {IsNCCenterPunchName, IsNCCenterPunchDistanceName}},
        {"LW NC Macro Object", {IsNCMacroName}},
        {"NC Makro", {IsNCMacroName}},
        {"LW NC Cut Out", {IsNCCutOutName}},
        {"Ausklinkung", {IsNCCutOutName}},
        {"LW NC Saw", {IsNCSawName}},
        {"LW NC Chamfer", {IsNCLineChamferName}},
        {"Fase LW", {IsNCChamferName}},
        {"Fase LW (Linie)", {IsNCLineChamferName}},
        {"LW NC Rectangular Pocket", {IsNCRectangularPocketName}},
    };
    // Tries every name with every test, so a name added to one kind that also matches another is
    // caught here.
    for (const auto& n : names)
        for (size_t i = 0; i < std::size(all); ++i) {
            // Functions are compared by address, which works because both lists hold pointers of
            // the same type.
            const bool expected =
                std::find(n.accepting.begin(), n.accepting.end(), all[i]) != n.accepting.end();
            EXPECT_EQ(all[i](n.name), expected) << n.name << " by test " << i;
        }
}

class PIOWerkstueckTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Registers the object types first, since Workpiece creates its object by type name.
        RegisterNCObjectTypes();
    }
    static MCObjectHandle Workpiece(double angle, const WorldPt& at)
    {
        return Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", at, angle);
    }
};

// The outline lies evenly round the insertion point, so the origin is that point less half the
// size: 1000 - 400 / 2 = 800 and 500 - 600 / 2 = 200.
TEST_F(PIOWerkstueckTest, RectangleOutlineRotatedAndPlaced)
{
    MCObjectHandle w = Workpiece(90, WorldPt(1000, 500));
    IHostDocument& doc = Host().Document();
    MCObjectHandle rect = doc.CreateRectangle(WorldRect(200, -300, -200, 300));
    // The rectangle goes in before the polygon. This order is what the test depends on, as the
    // first outline found is the one that counts.
    ASSERT_TRUE(doc.AddToContainer(rect, w));
    // A polygon after the rectangle is not the outline.
    MCObjectHandle poly = doc.CreatePolygon();
    doc.AddVertex(poly, WorldPt(0, 0), 0, 0, true);
    doc.AddVertex(poly, WorldPt(10, 0), 0, 0, true);
    doc.AddVertex(poly, WorldPt(10, 10), 0, 0, true);
    ASSERT_TRUE(doc.AddToContainer(poly, w));

    const PIOWerkstueck p(w, true);
    // A rectangle supplies the measurements but no outline object, so callers must be ready for
    // null here even when width and length are set.
    EXPECT_EQ(p.GetOutlineObject(), nullptr);
    EXPECT_NEAR(p.GetWidth(), 400, 1e-9);
    EXPECT_NEAR(p.GetLength(), 600, 1e-9);
    EXPECT_NEAR(p.GetOrigin().x, 800, 1e-9);
    EXPECT_NEAR(p.GetOrigin().y, 200, 1e-9);
    // The insertion point stays where the object was placed and is not moved to the corner of the
    // outline.
    EXPECT_EQ(p.GetInsertionPoint(), WorldPt(1000, 500));
}

TEST_F(PIOWerkstueckTest, PolygonOutlineAndItsWinding)
{
    MCObjectHandle w = Workpiece(0, WorldPt(0, 0));
    IHostDocument& doc = Host().Document();
    MCObjectHandle poly = doc.CreatePolygon();
    // The points go up the left side, along the top and down the right side, which is clockwise
    // with y pointing up. Their extent of 500 in x is the width and 300 in y the length.
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 300), WorldPt(500, 300), WorldPt(500, 0)})
        doc.AddVertex(poly, p, 0, 0, true);
    ASSERT_TRUE(doc.AddToContainer(poly, w));
    const PIOWerkstueck p(w, true);
    // The handle is that of the polygon in the container, not of a copy.
    EXPECT_EQ(p.GetOutlineObject(), poly);
    EXPECT_TRUE(p.IsOutlineClockwise());
    EXPECT_NEAR(p.GetWidth(), 500, 1e-9);
    EXPECT_NEAR(p.GetLength(), 300, 1e-9);
}

TEST_F(PIOWerkstueckTest, OlderEdgeThicknessesOnlyWhenTheSideFieldsAreZero)
{
    MCObjectHandle w = Workpiece(0, WorldPt(0, 0));
    PIOBaseHandler h(w);
    // Sets only the older numbered fields: 2 is read as the right edge and 4 as the bottom edge as
    // long as the side fields are all zero.
    h.SetReal("StaerkeKante2", 2.0);
    h.SetReal("StaerkeKante4", 1.5);
    h.SetText("ArtNrKanteU", "E-4");
    h.SetText("AnschlagPosition", "3");
    {
        // The block ends this object, so that the same name can be used for one made after the
        // field has changed.
        const PIOWerkstueck p(w, true);
        EXPECT_EQ(p.GetEdgeThicknessRight(), 2.0);
        EXPECT_EQ(p.GetEdgeThicknessBottom(), 1.5);
        EXPECT_STREQ(p.GetEdgeArticleBottom().c_str(), "E-4");
        EXPECT_EQ(p.GetStopCornerCode(), 3);
    }
    // One side field above zero is enough to switch off the older fields for all sides. The right
    // edge then reads 0 although StaerkeKante2 still holds 2.0.
    h.SetReal("StaerkeKanteL", 1.0);
    const PIOWerkstueck p(w, true);
    EXPECT_EQ(p.GetEdgeThicknessLeft(), 1.0);
    EXPECT_EQ(p.GetEdgeThicknessRight(), 0.0);
}

// A group has no fields, so the object is invalid and its getters give 0 and empty text. Callers
// need IsValid to tell this from a workpiece whose fields are empty.
TEST_F(PIOWerkstueckTest, NotAPluginObjectReadsEmpty)
{
    const PIOWerkstueck p(Host().Document().CreateGroup(), true);
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(p.GetThickness(), 0.0);
    EXPECT_TRUE(p.GetPartName().IsEmpty());
}

}  // namespace

namespace {

class NCLegacyPreferencesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Starts with an empty registry and no folders, so nothing left by an earlier test can
        // answer the queries. The Dialogs folder is created before any writer puts a file there.
        ResetSingletonRegistry();
        ResetProgramFolders();
        std::filesystem::create_directories(dataDir() / "Dialogs");
        StoreProgramFolders(NativePath::FromNative(dataDir().string()), NativePath::FolderFromNative(dataDir().string()),
                            false, true);
    }
    void TearDown() override
    {
        // Takes down in the reverse order of SetUp: the singletons go while the folders and the
        // host still exist.
        DestroyAllSingletons();
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }
    std::filesystem::path dataDir() const { return userDir() / "data"; }
};

TEST_F(NCLegacyPreferencesTest, NoFileAllCurrentThenOnlyTheNamedKey)
{
    using Query = bool (*)();
    // Pairs each key with the query that must react to it. A key attached to the wrong query fails
    // twice, once under each name.
    const std::pair<const char*, Query> all[] = {
        {"PartLayout", IsLegacyPartLayout},
        {"CreateNCMachinings", IsLegacyCreateNCMachinings},
        {"CreateNCContour", IsLegacyCreateNCContour},
        {"CountertopPartLayout", IsLegacyCountertopPartLayout},
        {"CreateNCMachiningsNCContour", IsLegacyCreateNCMachiningsNCContour},
        {"CreateNCContourNCContour", IsLegacyCreateNCContourNCContour},
        {"CountertopPartLayoutNCContour", IsLegacyCountertopPartLayoutNCContour}};
    // Without a file every query answers false, which means the current behaviour.
    for (const auto& [key, query] : all)
        EXPECT_FALSE(query()) << key;
    // Each key turns its own query only: the file is read anew by every query.
    for (const auto& [key, query] : all) {
        {
            // The inner block ends the writer before the first query reads the file. Each round
            // also expects the key of the round before to be false again, so the writer must start
            // from an empty file and not add to the old one.
            DialogPreferencesWriter writer("NCLegacyPreferences.txt", true);
            writer.SetBool(key, true);
        }
        for (const auto& [otherKey, other] : all)
            EXPECT_EQ(other(), other == query) << key << " asked as " << otherKey;
    }
}

}  // namespace

namespace {

class NCWorkpieceSearchTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterNCObjectTypes();
    }
    // Creates the object at the origin and moves it into the container, which can be a group or a
    // symbol definition.
    static MCObjectHandle Object(const char* type, MCObjectHandle container)
    {
        MCObjectHandle o = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
        Host().Document().AddToContainer(o, container);
        return o;
    }
};

TEST_F(NCWorkpieceSearchTest, OneTwoNoneAndASelfContainingSymbol)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    MCObjectHandle inner = doc.CreateGroup();
    // The workpiece sits one group deeper than the drilling, so the search has to go down into
    // nested containers.
    doc.AddToContainer(inner, group);
    MCObjectHandle workpiece = Object("LW NC Workpiece Polygon", inner);
    Object("LW NC Drilling", group);
    MCObjectHandle found = nullptr;
    EXPECT_TRUE(FindSingleWorkpiece(group, found));
    EXPECT_EQ(found, workpiece);
    EXPECT_TRUE(HasSingleNCWorkpiece(group));

    Object("LW NC Workpiece Rectangle", group);
    // False means more than one workpiece. It does not mean that none was found.
    EXPECT_FALSE(FindSingleWorkpiece(group, found));
    EXPECT_FALSE(HasSingleNCWorkpiece(group));

    // Two of one type among many others: the second is recognised as well as the first.
    MCObjectHandle twice = doc.CreateGroup();
    for (int i = 0; i < 2; ++i) {
        // Drillings stand before, between and after the workpieces, so a result remembered for one
        // type must not be applied to the next object of another.
        Object("LW NC Drilling", twice);
        Object("LW NC Workpiece Polygon", twice);
        Object("LW NC Drilling", twice);
    }
    EXPECT_FALSE(FindSingleWorkpiece(twice, found));

    MCObjectHandle plain = doc.CreateGroup();
    // With no workpiece the search still succeeds and hands back null, so callers must check the
    // handle as well as the return value. HasSingleNCWorkpiece joins both conditions and answers
    // false.
    EXPECT_TRUE(FindSingleWorkpiece(plain, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(HasSingleNCWorkpiece(plain));
    // A workpiece is not counted as its own content: what is searched is the inside of the object
    // passed in.
    EXPECT_FALSE(HasSingleNCWorkpiece(workpiece));

    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Self");
    ASSERT_NE(definition, nullptr);
    Object("LW NC Workpiece Polygon", definition);
    MCObjectHandle self = doc.CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    // The definition now contains a symbol of itself. A search that entered it each time would
    // never end, and one that entered it twice would count the single workpiece twice.
    doc.AddToContainer(self, definition);
    MCObjectHandle placed = doc.CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    EXPECT_TRUE(HasSingleNCWorkpiece(placed));
}

}  // namespace
