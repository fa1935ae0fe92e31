// The services around the host document: type names and tags, length texts in place, the units record,
// classes with their definition, the count of cabinet symbol definitions, the selection's wrapper, axis
// swaps, the decimal point and the drawing window's zoom.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "core/settings/HostDocumentUnits.h"
#include "exchange/services/HostDocumentServices.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/ClassCreation.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/RenderingSupport.h"

namespace {

// Each test puts the simulated host into a known state through host(), calls a service function,
// then checks its result or reads the document back through the Host() interfaces. Both helpers
// act on the host state of the running test, so the order inside a test counts. Feet and inches
// stay switched on once set, which is why metric expectations come first. Cabinet definitions pile
// up in the same document and are counted together.
class HostDocumentServicesTest : public HostFixture {
protected:
    void FeetAndInches()
    {
        host().units().units.style = 2;
        host().units().units.unitMark = "\"";
        host().units().units.unitsPerInch = 1;
    }
    // A symbol definition whose first member is a cabinet with its records, or an empty cabinet.
    MCObjectHandle CabinetDefinition(const char* name, MCObjectHandle folder, bool withRecords)
    {
        // The counting test calls this helper several times on one drawing, so the type is
        // registered only by the first call.
        if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
            host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
        const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, folder);
        // The cabinet is created in the drawing and then put into the still empty definition,
        // which makes it the definition's first member.
        const CADObject cabinet(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Host().Document().AddToContainer(cabinet.GetHandle(), definition);
        // Without this step the definition still starts with an LW Cabinet, but one that carries
        // no records. The counting test needs that difference, because the plugin type alone must
        // not count.
        if (withRecords) {
            CabinetUnit unit;
            Extended2DPoly outline;
            outline.SetRectangle(600, 560, 1);
            unit.WriteRecords(&outline, cabinet);
        }
        return definition;
    }
};

TEST_F(HostDocumentServicesTest, TypeNamesAndTags)
{
    struct Case {
        int16_t type;
        const char* name;
    };
    const Case names[] = {{0, "termNode"},   {1, "?? 1"},       {5, "polyNode"},       {16, "symDefNode"},
                          {92, "kFolderNode"}, {97, "kMaterialNode"}, {-1, "?? -1"}, {-32768, "?? -32768"},
                          {98, "?? 98"}};
    // EXPECT rather than ASSERT lets the loop run on, so one run reports each differing type with
    // its number.
    for (const Case& c : names)
        EXPECT_EQ(std::string(c.name), GetObjectTypeName(c.type).bytes()) << c.type;
    // Every type the host names, and the numbers between them that it does not.
    const Case all[] = {
        {ObjectType::kLine, "lineNode"},          {ObjectType::kRectangle, "boxNode"},
        {ObjectType::kOval, "ovalNode"},          {ObjectType::kArc, "arcNode"},
        {7, "?? 7"},                              {ObjectType::kType8, "curveNode"},
        {ObjectType::kLocus3D, "loc3DNode"},      {ObjectType::kText, "textNode"},
        {ObjectType::kGroup, "groupNode"},        {12, "qArcNode"},
        {ObjectType::kRoundRect, "rBoxNode"},     {14, "paintNode"},
        {ObjectType::kSymbol, "symNode"},         {ObjectType::kLocus2D, "locNode"},
        {ObjectType::kWorksheet, "worksheetNode"}, {19, "?? 19"},
        {20, "?? 20"},                            {ObjectType::kPolyline, "polylineNode"},
        {22, "picTDNode"},                        {23, "?? 23"},
        {ObjectType::kExtrude, "xtrdNode"},       {ObjectType::kPolygon3D, "qPolyNode"},
        {26, "?? 26"},                            {29, "layerRefNode"},
        {30, "?? 30"},                            {ObjectType::kLayer, "layerNode"},
        {ObjectType::kType34, "sweepNode"},       {38, "mxtrdNode"},
        {39, "?? 39"},                            {ObjectType::kMesh, "meshNode"},
        {ObjectType::kRecordFormat, "formatNode"}, {ObjectType::kRecord, "recordNode"},
        {56, "worksheetDummyNode"},               {ObjectType::kResourceContainer, "dataNode"},
        {ObjectType::kDimension, "dimHeaderNode"}, {65, "hatchContainerNode"},
        {ObjectType::kHatch, "hatchDefNode"},     {ObjectType::kWall, "wallNode"},
        {69, "cavityNode"},                       {71, "slabNode"},
        {ObjectType::kType76, "userDataNode"},    {81, "kLightNode"},
        {ObjectType::kSolidResult, "kCSGTreeNode"}, {ObjectType::kPluginObject, "kParametricNode"},
        {89, "kRoundWallNode"}, {ObjectType::kType90, "kUndoPlaceholderNode"},
        {91, "?? 91"},                            {ObjectType::kSolid, "kSolidNode"},
        {96, "?? 96"},
    };
    for (const Case& c : all)
        EXPECT_EQ(std::string(c.name), GetObjectTypeName(c.type).bytes()) << c.type;

    struct Tag {
        uint32_t code;
        const char* text;
    };
    // The text ends at the first zero character, whatever follows it: J, 0, B, D gives "J", and a
    // leading zero gives an empty text although the code itself is not 0.
    const Tag tags[] = {{MakeTag('J', 'O', 'B', 'D'), "JOBD"},
                        {0, ""},
                        {MakeTag('J', '\0', 'B', 'D'), "J"},
                        {MakeTag('\0', 'O', 'B', 'D'), ""},
                        {MakeTag('L', 'W', 'P', '\0'), "LWP"}};
    for (const Tag& t : tags)
        EXPECT_EQ(std::string(t.text), FourCharCodeToText(t.code).bytes()) << t.text;

    EXPECT_TRUE(IsEmptyCString(""));
    // A null pointer counts as empty, while a single blank does not.
    EXPECT_TRUE(IsEmptyCString(nullptr));
    EXPECT_FALSE(IsEmptyCString(" "));
}

TEST_F(HostDocumentServicesTest, UnitsRecordAndLengthTexts)
{
    host().units().units.storedAccuracy = 0.5;
    host().units().units.unitsPerInch = 25.4;
    EXPECT_EQ(0.5, DocumentStoredAccuracy());
    EXPECT_EQ(25.4, DocumentUnitsPerInch());
    // The 0.5 served only the read above; the lengths below are formatted with a stored accuracy
    // of 1.
    host().units().units.storedAccuracy = 1;

    env().locale.decimalSeparator = ',';
    // With false the number follows the locale's comma; with true it keeps the point whatever the
    // locale says.
    EXPECT_EQ("12,5", FormatLengthNumber(12.5, false).bytes());
    EXPECT_EQ("12.5", FormatLengthNumber(12.5, true).bytes());
    EXPECT_EQ(',', LocaleDecimalPoint().Get());
    LocaleDecimalPoint point;
    point.Set('.');
    EXPECT_EQ('.', point.Get());

    // A metric document: the millimetre text becomes the dimension text; the number text stays byte for byte.
    char buffer[16] = "12.5mm";
    // The expected text comes from FormatLengthText and not from a literal, so the check follows
    // the document's unit settings. The size is passed because the result replaces the input in
    // the same buffer.
    EXPECT_TRUE(MillimetreTextToDimensionTextInPlace(buffer, sizeof buffer));
    EXPECT_STREQ(FormatLengthText(12.5).c_str(), buffer);
    // The array is filled to its last byte: four characters, the terminator and x, y, z as markers
    // behind it. A rewrite that touched anything past the text would change a marker.
    char number[8] = {'2', '5', '.', '4', '\0', 'x', 'y', 'z'};
    EXPECT_TRUE(NumberTextToFeetAndInchTextInPlace(number, sizeof number));
    // memcmp covers all 8 bytes; a string comparison would stop at the terminator and miss the
    // markers.
    EXPECT_EQ(0, std::memcmp(number, "25.4\0xyz", 8));

    // Feet and inches: the number becomes the dimension text, unless it does not fit the buffer.
    FeetAndInches();
    // Taken after the switch, because the same call gives a metric text before it.
    const std::string inches = FormatLengthText(30).bytes();
    char fits[32] = "30";
    EXPECT_TRUE(NumberTextToFeetAndInchTextInPlace(fits, sizeof fits));
    EXPECT_EQ(inches, fits);
    char tight[4] = "30";
    // A text of at least 4 characters needs 5 bytes with its terminator, so it cannot fit the 4
    // byte buffer. If it were shorter, the refusal expected next would not be due, hence ASSERT.
    ASSERT_GE(inches.size(), sizeof tight) << "the test needs a text longer than the buffer";
    EXPECT_FALSE(NumberTextToFeetAndInchTextInPlace(tight, sizeof tight));
    EXPECT_STREQ("30", tight);
    // "25" and its terminator already fill the three bytes. The dimension text does not fit, so
    // the call answers false and the old text stays.
    char small[3] = "25";
    EXPECT_FALSE(MillimetreTextToDimensionTextInPlace(small, sizeof small));
    EXPECT_STREQ("25", small);

    // A buffer of the text's length and its terminator takes it; one byte less keeps what it held.
    for (size_t spare : {1u, 0u}) {
        // The buffer has the text's length plus 1 or plus 0 bytes. It starts full of x, and the
        // three bytes copied in are "30" with its terminator; the length check above guarantees
        // room for them.
        std::vector<char> exact(inches.size() + spare, 'x');
        std::memcpy(exact.data(), "30", 3);
        EXPECT_EQ(spare == 1, NumberTextToFeetAndInchTextInPlace(exact.data(), exact.size())) << spare;
        EXPECT_EQ(spare == 1 ? inches : std::string("30"), std::string(exact.data())) << spare;
        if (spare == 0) {
            // With a text of 5 characters the buffer is "30", a terminator and two x. Both x must
            // still be there, which shows that a refused call leaves no partly written text
            // behind.
            EXPECT_EQ(std::string(exact.size() - 3, 'x'), std::string(exact.data() + 3, exact.size() - 3));
        }
    }
}

TEST_F(HostDocumentServicesTest, StoredTextsAreConvertedForTheDocument)
{
    // A feet-and-inch text in a metric document is read as feet and inches, then given in millimetres.
    EXPECT_EQ(FormatLengthText(304.8 + 25.4).bytes(), ConvertStoredLengthText("1'1\"", true, 1).bytes());
    // The text comes back with all its six decimals, so it was passed through and not formatted
    // anew.
    EXPECT_EQ("12.000000", ConvertStoredLengthText("12.000000", false, 1).bytes()) << "same units, same accuracy";
    FeetAndInches();
    // The same arguments gave millimetres above. Now the document itself is in feet and inches, so
    // the stored text already suits it and is returned as it is.
    EXPECT_EQ("1'1\"", ConvertStoredLengthText("1'1\"", true, 1).bytes());
}

TEST_F(HostDocumentServicesTest, ANewClassKeepsItsDefinitionsFirstVariable)
{
    IHostClasses& classes = Host().Classes();
    IHostDocument& document = Host().Document();
    // The 7 is looked up again below as the new class's fill setting.
    const int32_t index = GetOrCreateClass("Korpus", 7);
    ASSERT_GT(index, 0);
    const MCObjectHandle definition = classes.GetClassDefinition(index);
    ASSERT_NE(nullptr, definition);
    EXPECT_EQ(ObjectType::kClassDefinition, document.GetObjectType(definition));
    const ObjectVariable kept = document.GetObjectVariable(definition, ClassDefinitionVariable::kKeptOnCreation);
    EXPECT_EQ(ObjectVariable::kLong, kept.kind);
    EXPECT_EQ(1, kept.longValue) << "the host's value, given back after the settings";
    EXPECT_EQ(0, document.GetObjectVariable(definition, ClassDefinitionVariable::kClearedOnCreation).longValue);
    int32_t value = 0, second = 0;
    // The call reports success separately and writes into value and second. Asserting it first
    // keeps a leftover value from an earlier read from passing as the result.
    ASSERT_TRUE(classes.GetClassSetting(index, ClassSetting::kNewClassFill, value, second));
    EXPECT_EQ(7, value);
    ASSERT_TRUE(classes.GetClassSetting(index, ClassSetting::kNewClassSecond, value, second));
    EXPECT_EQ(1, value);

    // An existing class is only found; its definition is left alone.
    ObjectVariable set;
    set.kind = ObjectVariable::kLong;
    // Creating a class leaves this variable at 0. A 5 that survives the next call therefore proves
    // that the creation steps did not run again for the existing name.
    set.longValue = 5;
    document.SetObjectVariable(definition, ClassDefinitionVariable::kClearedOnCreation, set);
    EXPECT_EQ(index, GetOrCreateClass("Korpus", 3));
    EXPECT_EQ(5, document.GetObjectVariable(definition, ClassDefinitionVariable::kClearedOnCreation).longValue);
    EXPECT_EQ(nullptr, classes.GetClassDefinition(9999));

    const CADObject line(document.CreateLine(WorldPt(0, 0), WorldPt(1, 0)));
    SetObjectClass(line, index);
    EXPECT_EQ(index, document.GetClassIndex(line.GetHandle()));
}

TEST_F(HostDocumentServicesTest, CabinetSymbolDefinitionsAreCountedInFoldersToAnyDepth)
{
    IHostResources& resources = Host().Resources();
    EXPECT_EQ(0, CountUnitSymbolDefinitions());
    const MCObjectHandle outer = resources.CreateSymbolFolder("Outer");
    const MCObjectHandle inner = resources.CreateSymbolFolder("Inner", outer);
    // The root, the outer and the inner folder each get one cabinet with records, which makes 3.
    // The cabinet without records and the definition without members add nothing.
    CabinetDefinition("Base 60", nullptr, true);
    CabinetDefinition("Wall 60", outer, true);
    CabinetDefinition("Tall 60", inner, true);
    CabinetDefinition("No records", inner, false);
    resources.CreateSymbolDefinition("Empty", outer);
    EXPECT_EQ(3, CountUnitSymbolDefinitions());
    // The function adds to the counter it is given and does not reset it: 10 plus "Wall 60" in the
    // outer folder and "Tall 60" in the inner one is 12. "Base 60" lies outside that folder.
    int32_t counter = 10;
    CountUnitSymbolDefinitionsIn(outer, counter);
    EXPECT_EQ(12, counter);
}

TEST_F(HostDocumentServicesTest, TheFirstSelectedObjectIsWrappedByItsKind)
{
    IHostDocument& document = Host().Document();
    EXPECT_EQ(nullptr, WrapFirstSelectedObject());
    struct Case {
        MCObjectHandle object;
        bool polygon, group;
    };
    const MCObjectHandle polygon = document.CreatePolygon();
    const MCObjectHandle group = document.CreateGroup();
    const MCObjectHandle line = document.CreateLine(WorldPt(0, 0), WorldPt(1, 1));
    for (const Case& c : {Case{polygon, true, false}, Case{group, false, true}, Case{line, false, false}}) {
        // The previous pass left its object selected. Clearing all three first leaves exactly one
        // selected object, so it does not matter in which order the selection is searched.
        document.SetSelected(polygon, false);
        document.SetSelected(group, false);
        document.SetSelected(line, false);
        document.SetSelected(c.object, true);
        const std::unique_ptr<CADObject> wrapped = WrapFirstSelectedObject();
        ASSERT_NE(nullptr, wrapped);
        EXPECT_EQ(c.object, wrapped->GetHandle());
        // The line must fail both casts: it gets the plain wrapper, while a polygon and a group
        // get their own classes.
        EXPECT_EQ(c.polygon, dynamic_cast<TwoDPoly*>(wrapped.get()) != nullptr);
        EXPECT_EQ(c.group, dynamic_cast<CADObjectGroup*>(wrapped.get()) != nullptr);
    }

    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Handle");
    const CADObject symbol(document.CreateSymbol(definition, WorldPt3(0, 0, 0), 0));
    // The result wraps the definition behind the placed symbol, not the symbol object itself. A
    // null pointer, a wrapper without a handle and an object that is no symbol each give a wrapper
    // with a null handle, so callers test the handle.
    EXPECT_EQ(definition, MakeSymbolOfObject(&symbol).GetHandle());
    EXPECT_EQ(nullptr, MakeSymbolOfObject(nullptr).GetHandle());
    const CADObject none;
    EXPECT_EQ(nullptr, MakeSymbolOfObject(&none).GetHandle());
    const CADObject plain(line);
    EXPECT_EQ(nullptr, MakeSymbolOfObject(&plain).GetHandle());
}

TEST_F(HostDocumentServicesTest, AxisSwapsOfPoints)
{
    WorldPt3 p(1, 2, 3);
    // SwapXY is checked by its return value, the other two by the argument they change in place.
    EXPECT_EQ(WorldPt3(2, 1, 3), SwapXY(p));
    WorldPt3 q(1, 2, 3);
    SwapYZ(q);
    EXPECT_EQ(WorldPt3(1, 3, 2), q);
    WorldPt3 r(1, 2, 3);
    SwapXZ(r);
    EXPECT_EQ(WorldPt3(3, 2, 1), r);
}

TEST_F(HostDocumentServicesTest, MaterialsTexturesAndZoom)
{
    // Repeated calls hand out the same textures object.
    EXPECT_EQ(GetClosetTextures(), GetClosetTextures());
    ASSERT_NE(nullptr, GetClosetTextures());

    // Materials need both conditions, so each is missing once: first rendering support without a
    // texture, at the end a texture without rendering support.
    host().application().programVariables[ProgramVariable::kRenderingSupport] = 1;
    EXPECT_FALSE(DocumentUsesMaterials()) << "no texture in the document";
    Host().Resources().CreateTexture("Oak");
    EXPECT_TRUE(DocumentUsesMaterials());
    host().application().programVariables[ProgramVariable::kRenderingSupport] = 0;
    EXPECT_FALSE(DocumentUsesMaterials());

    HostApplication& app = host().application();
    app.drawingWindowPixelWidth = 960;
    app.screenResolution = 96;
    app.lengthPerPixel = 0.5;
    // 960 pixels at 0.5 per pixel show a length of 480, and 960 pixels at 96 per inch are 10
    // inches wide, so the factor is 10 / 480, about 0.0208.
    EXPECT_DOUBLE_EQ(960 / (96 * 480.0), GetViewZoomFactor());
    app.lengthPerPixel = 0;
    EXPECT_EQ(1, GetViewZoomFactor());
    // The length per pixel is still 0 here, which alone gave 1. The answer 0 shows that a window
    // without width is decided first.
    app.drawingWindowPixelWidth = 0;
    EXPECT_EQ(0, GetViewZoomFactor());
}

}  // namespace
