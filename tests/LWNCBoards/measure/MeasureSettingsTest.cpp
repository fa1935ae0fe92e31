// The run's settings from the part layout settings file, its output layer names and the old layers it
// replaces, the text size of a scale, and the part layout entry's refusals.

#include "../../materials/SampleCatalogueFixture.h"
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/MeasureTextSize.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/SQLiteDB.h"
#include "model/records/ClassesManager.h"

namespace {

// Checks how a part layout run is configured and which parts it accepts. The first fixture brings
// up the host, fresh singletons and program folders, and its helpers write the settings file or
// the text size include that the code under test then reads. The layer tests set fields on a
// MeasureKM directly, call its setup method and read back layer names, layer objects or the
// Cancelled flag. The later fixtures start from the sample catalogue instead, because telling a
// glass pane from a board and looking up class rows need database content.
class MeasureSettingsTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the host exists for as long as
        // the singletons and folders do. Both resets run before SetUpProgramFolders, which then
        // starts without state left by an earlier test in the same process.
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    static void WriteSettings(const std::string& text)
    {
        // The text is handed over unchanged, so callers write their own line ends and must call
        // this before ReadSettings.
        WriteFileBytes(NativePath::ToNative(GetDialogPreferencesPath("PartLayoutSettings.txt")), text);
    }
    void WriteInclude(const std::string& text)
    {
        WriteFileBytes(NativePath::ToNative(TextSizeIncludePath()), text);
    }
};

TEST_F(MeasureSettingsTest, MissingKeysKeepTheirDefaults)
{
    // Read before any settings file is written, so a missing file has to leave the constructed
    // values alone.
    MeasureKM none;
    none.ReadSettings();
    EXPECT_EQ(256.1, none.BaseplateGridBoringOffsetSq) << "no file: the constructor's value";
    EXPECT_TRUE(none.AnschlagVorne);

    // Four keys are given and the checks below mix them with keys that are absent. The offset is
    // held as its square: 20 in the file becomes 400 in the field, while DowelGridBoringDistance,
    // which the file does not name, stays at 16.
    WriteSettings("BaseplateGridBoringOffset:20\r\nBemassStab:15\r\nPartOrigin:Shop\r\nAnschlagVorne:0\r\n");
    MeasureKM m;
    m.ReadSettings();
    EXPECT_EQ(400, m.BaseplateGridBoringOffsetSq);
    EXPECT_FALSE(m.AlleBauteileEinzeln);
    EXPECT_FALSE(m.ZusammenfassenGanzesBauteil);
    EXPECT_TRUE(m.IgnoreBoardFrames);
    EXPECT_TRUE(m.CenterPins);
    EXPECT_FALSE(m.AnschlagVorne);
    EXPECT_EQ(15, m.BemassStab);
    EXPECT_EQ("Shop", std::string(m.PartOrigin.c_str()));
    EXPECT_EQ(16, m.DowelGridBoringDistance);
}

TEST_F(MeasureSettingsTest, LayerNamesAndTheOldLayersOfTheirPrefix)
{
    MeasureKM m;
    // One prefix gives three layers, numbered in a fixed order. The expected names show that the
    // number is joined to the suffix by a single hyphen.
    m.SetUpOutputLayers({"12"});
    EXPECT_EQ("12-Unit", std::string(m.GetOutputLayerName(0).c_str()));
    EXPECT_EQ("12-ToeKickScribes", std::string(m.GetOutputLayerName(1).c_str()));
    EXPECT_EQ("12-Other", std::string(m.GetOutputLayerName(2).c_str()));
    // The flag must be set before SetUpOutputLayers, which builds the names from it. Two prefixes
    // then give 2 x 3 = 6 layers, prefix by prefix, so index 5 is the last layer of 13. The count
    // is 6 and not 9 because a new call replaces the earlier list.
    m.OneLayerPerKM = true;
    m.SetUpOutputLayers({"12", "13"});
    EXPECT_EQ(6, m.GetOutputLayerCount());
    EXPECT_EQ("12-Parts", std::string(m.GetOutputLayerName(0).c_str()));
    EXPECT_EQ("13-Other", std::string(m.GetOutputLayerName(5).c_str()));

    // Seventy characters plus a suffix exceed the limit, and the finished name is cut to 63.
    m.SetUpOutputLayers({TXString(std::string(70, 'k'))});
    EXPECT_EQ(63u, m.GetOutputLayerName(0).GetLength());

    m.OneLayerPerKM = false;
    m.SetUpOutputLayers({"7"});
    // A layer is old when its whole name is the prefix with a known suffix. 17-Other ends in
    // 7-Other and 7-Other-2 begins with it, so a looser search for the text would wrongly take in
    // layers of other runs or of the user.
    const struct {
        const char* name;
        bool old;
    } cases[] = {{"7-Other", true}, {"7-Unit", true}, {"7-Other-2", false}, {"17-Other", false}, {"7", false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.old, m.IsOldOutputLayer(c.name)) << c.name;
}

TEST_F(MeasureSettingsTest, OldOutputLayersAreEmptiedAndDeletedOrTheRunIsCancelled)
{
    IHostClasses& classes = Host().Classes();
    IHostDocument& doc = Host().Document();
    MCObjectHandle old = classes.CreateLayer("7-Other");
    MCObjectHandle other = classes.CreateLayer("17-Other");
    // The group gives the old layer content, so the replacing run below has to cope with a layer
    // that is not empty.
    doc.AddToContainer(doc.CreateGroup(), old);
    MeasureKM m;
    m.SetUpOutputLayers({"7"});
    // Mode 0 asks before replacing. The answer has to be queued before the call, and 0 is the
    // refusal: the run is cancelled and the layer stays.
    m.LayerReplaceMode = 0;
    alerts().QueueAnswer(0);
    m.RemoveOldOutputLayers();
    EXPECT_TRUE(m.Cancelled) << "the refused question ends the run";
    EXPECT_EQ(old, doc.GetNamedObject("7-Other"));

    // A second object is used because the first one is already cancelled. Mode 1 replaces without
    // a queued answer, and 17-Other must survive since it belongs to another prefix.
    MeasureKM replace;
    replace.SetUpOutputLayers({"7"});
    replace.LayerReplaceMode = 1;
    replace.RemoveOldOutputLayers();
    EXPECT_FALSE(replace.Cancelled);
    EXPECT_EQ(nullptr, doc.GetNamedObject("7-Other"));
    EXPECT_EQ(other, doc.GetNamedObject("17-Other"));
}

TEST_F(MeasureSettingsTest, PartOriginNamesStayInTheirFolder)
{
    EXPECT_NE(std::string::npos, std::string(MeasureKM::PartOriginFilePath("Shop").c_str()).find("PartOrigins\\Shop.txt"));
    // A parent step, a drive, a leading separator, a parent step between forward slashes and an
    // empty name are each refused with an empty path.
    for (const char* name : {"..\\evil", "C:\\x", "\\abs", "a/../b", ""})
        EXPECT_TRUE(MeasureKM::PartOriginFilePath(name).IsEmpty()) << name;
}

TEST_F(MeasureSettingsTest, TextSizeFollowsTheIncludeOfTheScale)
{
    // The size is scale x points x 25.4 / 72, so 20 x 8 points gives 56.44. It is asked before the
    // include exists, and the later calls must still see the file once it is written.
    EXPECT_NEAR(56.44, GetTextSizeForScale(20), 0.005) << "no include: 8 points";
    WriteInclude("// sizes\r\nkTextSize5 = 9\r\nkTextSize10 = 12\r\n");
    EXPECT_NEAR(42.33, GetTextSizeForScale(10), 0.005);
    // The fraction is dropped for the lookup but kept for the size. Rounding 10.7 to 11 would find
    // no line and fall back to 8 points.
    EXPECT_NEAR(10.7 * 12 * 25.4 / 72, GetTextSizeForScale(10.7), 1e-9) << "10.7 looks up kTextSize10";
    EXPECT_NEAR(20 * 8 * 25.4 / 72, GetTextSizeForScale(20), 1e-9) << "a scale without a line";
}

TEST_F(MeasureSettingsTest, MeasurablePartKinds)
{
    const struct {
        int32_t kind;
        bool measurable;
    } cases[] = {{0, true}, {12, false}, {99, true}, {100, false}, {-1, false}, {2000, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.measurable, IsMeasurablePartKind(c.kind)) << c.kind;
}

// The catalogue's boards tell a glass pane from a board.
class MeasurablePartTest : public SampleCatalogueFixture {};

TEST_F(MeasurablePartTest, APartWithoutABoardOfItsThicknessOrOnGlassGetsNoWorkpiece)
{

    // A part without a board of its thickness gets no workpiece until the catalogue has the board.
    const struct {
        int32_t kind;
        const char *article, *description;
        bool measured;
    } parts[] = {{13, "EI-19", "Oak veneered 19 mm", true},
                 {13, "", "No board of 4 mm for EI-19", false},
                 {13, "", "Glass pane", true},
                 {59, "EI-10", "Oak veneered 10 mm", false},
                 {13, "GL-4", "Float glass clear 4 mm", false}};
    // The second and third rows share the kind and have no article, so the description alone turns
    // the answer from false to true.
    for (const auto& p : parts) {
        PartListRecord part;
        part.SetUnitGroup(p.kind);
        part.SetItemId(p.article);
        part.SetDescription(p.description);
        EXPECT_EQ(p.measured, IsMeasurablePart(part)) << p.kind << " " << p.description;
    }
}

// The run's progress line names the part, or its kind for a part without a name, and where it stands.
TEST_F(MeasurablePartTest, TheProgressLineNamesThePartOrElseItsKind)
{
    const struct {
        int32_t kind;
        const char *description, *custom;
        std::string line;
    } cases[] = {{13, "Oak veneered 19 mm", "", "Oak veneered 19 mm: 3/7"},
                 {13, "", "", GetConstructionGroupName(13).bytes() + ": 3/7"},
                 {-99, "", "Shop jig", "Shop jig: 3/7"}};
    for (const auto& c : cases) {
        PartListRecord part;
        part.SetUnitGroup(c.kind);
        part.SetDescription(c.description);
        part.SetCustomUnitGroup(c.custom);
        EXPECT_EQ(c.line, MeasureProgressLine(part, 3, 7).bytes()) << c.kind << " " << c.description;
    }
    // An empty kind name would let the second case pass with just ": 3/7". The check stands after
    // the loop because a failed ASSERT ends the test.
    ASSERT_FALSE(GetConstructionGroupName(13).IsEmpty());
}

// The part layout's five classes are made through the class manager: their names converted for the host,
// each with the attributes of its row of the class table.
class MeasureClassesTest : public SampleCatalogueFixture {};

TEST_F(MeasureClassesTest, ThePartLayoutsClassesTakeTheirTableRowsAndHostNames)
{
    // Each row carries its own number as attribute_b, so the value read back from a class later
    // tells which row it was made from.
    for (int row = 10; row <= 14; ++row)
        ASSERT_EQ(0, SQLiteDB::Instance()->Exec(TXString::Formatted(
                         "INSERT INTO classesmanager (classnumber, id, description, attribute_a, attribute_b) "
                         "VALUES (%d, '%d', 'Part layout', 1, %d)",
                         row, row, row)));
    RegisterClassesManager(&Host());
    MeasureKM measure;
    // The literal is split after \xFC because a hex escape takes in all hex digits that follow,
    // and the c of "ck" is one.
    measure.MeasureClass = "NC-Werkst\xFC" "ck";  // as the settings file holds it
    measure.BemassClass = "NC-Bemassung";
    measure.BohrungClass = "NC-Bohrung";
    measure.BeschlagClass = "NC-Beschlag";
    measure.BeschlagPosClass = "NC-BeschlagPos";
    measure.SetUpClasses();
    IHostClasses& classes = Host().Classes();
    // The conversion works in place, so it runs on a copy and leaves the measure's own field to
    // compare with. If both spellings were equal, the two lookups below could not tell them apart,
    // hence the ASSERT.
    TXString hostName = measure.MeasureClass;
    ConvertTextToMacCharset(hostName);
    ASSERT_NE(hostName, measure.MeasureClass) << "a name the host writes otherwise";
    EXPECT_EQ(classes.FindClass(hostName), measure.MeasureClassId);
    EXPECT_EQ(-1, classes.FindClass(measure.MeasureClass));
    const struct {
        // The names are held by reference, to hostName and to fields of measure, which both
        // outlive the array.
        const TXString& name;
        int32_t row;
    } made[] = {{hostName, 10},
                {measure.BemassClass, 11},
                {measure.BohrungClass, 12},
                {measure.BeschlagClass, 13},
                {measure.BeschlagPosClass, 14}};
    for (const auto& m : made) {
        int32_t value = 0, value2 = 0;
        ASSERT_TRUE(classes.GetClassSetting(classes.FindClass(m.name), ClassManagerSetting::kAttributeB, value, value2))
            << m.row;
        EXPECT_EQ(m.row, value) << "the attribute of row " << m.row;
    }
    EXPECT_EQ(classes.FindClass(measure.BemassClass), measure.BemassClassId);
    EXPECT_EQ(classes.FindClass(measure.BeschlagPosClass), measure.BeschlagPosClassId);
}

}  // namespace
