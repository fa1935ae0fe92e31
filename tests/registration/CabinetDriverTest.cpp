// The cabinet object's driver and its script function library in the headless host: the object that
// carries the records, what a store keeps over the next reset, and the library's calls by index.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UiFixture.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/RenumberUnitObject.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "core/text/ResourceStrings.h"
#include "core/text/UuidValue.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/UnitPluginLibraryRoutines.h"
#include "sdk/IHostResources.h"

namespace {

// Fixture for the headless host that registers the cabinet object and its services, then lends the
// tests helpers to place a cabinet and read it back. The tests change a unit through KMUIDriver,
// KMPIO or the script dispatcher and mostly check it by another path: the parameter fields, or
// records loaded afresh from the handle. A change that stayed inside a driver's own unit therefore
// does not pass for a stored one. Placing comes first, because the readers need an object that
// already carries its records.
class CabinetDriverTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        std::vector<PluginComponent> components;
        // The table has one row in its first list and two empty lists, so this call registers the
        // cabinet object alone. The component vector ends with SetUp; the tests reach the object
        // through kCabinetObjectName.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}}, components);
        RegisterCabinetServices();
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }

    // Returns a cabinet that has been through one reset, which the tests count on when they read
    // its records straight away. The name given here belongs to the drawing object: after
    // Place("Unit-1") the unit itself is still called "Unit".
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        // This check does not stop the helper, so the calls below still run with a null handle if
        // creation fails.
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    // Reads a parameter as text, so numbers are compared as strings such as "900". The tests below
    // use index 1 for the unit name, 2 for the width and 6 for the insertion point.
    TXString Field(MCObjectHandle h, int16_t index)
    {
        return drawing().GetRecordField(drawing().GetParametricRecord(h), index);
    }
    // Loads the carcass record afresh from the handle and passes null for the two records it does
    // not need. The answer "-" marks an object without unit records, which keeps that case apart
    // from a unit with an empty name.
    TXString CarcassName(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? TXString(carcass.GetName()) : TXString("-");
    }
    // Works like CarcassName but answers an empty string when the records cannot be read.
    TXString Identifier(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? TXString(carcass.GetUnitId()) : TXString();
    }
    // A symbol definition holding a unit's records, as a unit converted into a symbol carries them.
    MCObjectHandle UnitDefinition(const char* name)
    {
        MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
        EXPECT_TRUE(definition);
        KMUIDriver driver(definition);
        // The stored name differs from the symbol's own name, so a test can tell whether a name
        // came from the records or from the definition.
        driver.GetUnit().SetUnitName("Old name");
        driver.Store();
        return definition;
    }
    // Finds a function's position by its name. The same number serves as the dispatcher's index
    // and as a subscript into UnitPluginFunctionDefs(), so both tables must keep the same order.
    // An unknown name fails the test and yields -1, which must not be used as a subscript.
    int Index(const char* name)
    {
        const auto& table = UnitPluginFunctionTable();
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name)
                return int(i);
        ADD_FAILURE() << name;
        return -1;
    }
};

// ---------------------------------------------------------------------------------------------------
// The driver

TEST_F(CabinetDriverTest, LoadUnitFromObjectGivesTheNameAndIdentifierOfTheCarcass)
{
    MCObjectHandle unit = Place("Unit-1");
    // Both outputs start with a marker text, so a call that returns true without writing them is
    // caught.
    TXString name = "before", identifier = "before";
    EXPECT_TRUE(LoadUnitFromObject(VWObjectHandle(unit), &name, &identifier));
    EXPECT_EQ(name, "Unit");
    EXPECT_EQ(identifier, Identifier(unit));
    // Length of the braced text form of a UUID: 32 hex digits, 4 hyphens and 2 braces.
    EXPECT_EQ(38u, identifier.bytes().size());

    // The driver answers the same identifier as a value, and the name in the character set dialogs show.
    {
        KMUIDriver driver(unit);
        EXPECT_EQ(driver.GetUnitId().ToString(), identifier);
        // The hex escape ends before the l, which is no hex digit, so the name is five bytes with
        // one outside ASCII. It is set on this driver's unit without a store, so the object keeps
        // "Unit".
        driver.GetUnit().SetUnitName("Sp\xfcle");
        EXPECT_EQ(driver.GetUnitNameForDisplay(), MacCharsetCopy("Sp\xfcle"));
        // Shows that the conversion really alters this name; the check above would also hold if
        // both sides left the text unchanged.
        EXPECT_NE(driver.GetUnitNameForDisplay(), driver.GetUnitName());
        EXPECT_EQ(KMUIDriver().GetUnitId(), UuidValue()) << "a unit without identifier answers the null value";
    }

    // An object without records and no object at all leave the outputs as they were.
    MCObjectHandle plain = drawing().CreateGroup();
    EXPECT_FALSE(LoadUnitFromObject(VWObjectHandle(plain), &name, &identifier));
    EXPECT_FALSE(LoadUnitFromObject(VWObjectHandle(), &name, &identifier));
    // Still the value from the successful call at the top, after two failed ones.
    EXPECT_EQ(name, "Unit");
}

// Follows one unit through three names for the same data: the stored "Old name", the definition's
// "Tall unit" and a driver opened on an instance. Opening the driver on the instance swaps in the
// definition's name, and the store then writes it into the definition's records.
TEST_F(CabinetDriverTest, ASymbolInstanceIsReadAndWrittenThroughItsDefinitionWhoseNameTheUnitTakes)
{
    MCObjectHandle definition = UnitDefinition("Tall unit");
    MCObjectHandle instance = drawing().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    // Stops the test here on failure, since a driver on a null handle would only add misleading
    // failures below.
    ASSERT_TRUE(instance);
    {
        KMUIDriver driver(instance);
        EXPECT_TRUE(driver.IsUnit());
        EXPECT_EQ(driver.GetUnitName(), "Tall unit");
        driver.GetUnit().SetWidth(450);
        driver.Store();
    }
    // The instance itself has received no auxiliary objects; the records went to the definition.
    EXPECT_TRUE(drawing().FirstAuxObject(instance) == nullptr);
    double w = 0, h = 0, d = 0;
    // A new driver on the definition reads the stored width, so 450 cannot come from the unit
    // edited above.
    KMUIDriver(definition).GetDimensions(w, h, d);
    EXPECT_DOUBLE_EQ(w, 450);
    EXPECT_EQ(CarcassName(definition), "Tall unit");
}

TEST_F(CabinetDriverTest, AGroupIsWorkedOnThroughItsFirstMember)
{
    MCObjectHandle unit = Place("Unit-1");
    MCObjectHandle group = drawing().CreateGroup();
    // The unit is the one object put into the group, which makes it the first member the driver
    // looks for.
    drawing().AddToContainer(unit, group);
    KMUIDriver driver(group);
    EXPECT_EQ(driver.GetUnitName(), "Unit");
    driver.GetUnit().SetUnitName("Grouped");
    driver.Store();
    // Read from the unit's own handle, not from the group, to show where the store went.
    EXPECT_EQ(CarcassName(unit), "Grouped");
}

// Update is not a plain Store: UnitDefinition stores on a definition successfully, yet Update on
// the same kind of object leaves the records alone. "Changed" stays in the driver's unit and "Old
// name" in the records.
TEST_F(CabinetDriverTest, UpdateOnASymbolDefinitionStoresAndResetsNothing)
{
    MCObjectHandle definition = UnitDefinition("Base");
    KMUIDriver driver(definition);
    driver.GetUnit().SetUnitName("Changed");
    driver.Update();
    EXPECT_EQ(CarcassName(definition), "Old name");
}

TEST_F(CabinetDriverTest, AStoreOnACabinetWritesItsParametersSoTheNextResetKeepsTheChange)
{
    MCObjectHandle unit = Place("Unit-1");
    KMPIO::SetDimensions(unit, 900, 700, 500);
    // Checked before the reset: the parameter must already hold the new width, because the reset
    // works from the parameters and would otherwise bring the old size back.
    EXPECT_EQ(Field(unit, 2), "900");
    drawing().ResetObject(unit);
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 900);
    EXPECT_DOUBLE_EQ(h, 700);
    EXPECT_DOUBLE_EQ(d, 500);

    // A property id packs the model number into the upper 16 bits and the model's own property
    // number into the lower 16.
    const int32_t carcassName = (CabinetUnit::kCarcassModel << 16) | BoxModel::kPropName;
    KMPIO::SetProperty(unit, carcassName, TXString("Sink unit"));
    // Without the name in its parameter, this reset would undo the change made on the record.
    drawing().ResetObject(unit);
    EXPECT_EQ(Field(unit, 1), "Sink unit");
    EXPECT_EQ(CarcassName(unit), "Sink unit");
}

TEST_F(CabinetDriverTest, ANullHandleDriverChangesNothingInTheDrawing)
{
    KMUIDriver driver(nullptr);
    EXPECT_FALSE(driver.IsUnit());
    // A driver without an object still hands out a unit that can be edited, so callers need no
    // null check before GetUnit(). Its later store has nowhere to go.
    driver.GetUnit().SetWidth(1234);
    driver.Store();
    driver.Update();
    driver.Regenerate();
    // The test places no cabinet, so finding one here would mean that one of the three calls had
    // created it.
    EXPECT_EQ(nullptr, KMPIO::FindFirstCabinet());
}

TEST_F(CabinetDriverTest, DimensionChangesAndTheFrontDivisionStepsLeaveTheUnitAsItWas)
{
    MCObjectHandle unit = Place("Unit-1");
    KMUIDriver driver(unit);
    double w = 0, h = 0, d = 0;
    driver.GetDimensions(w, h, d);
    // The argument order changes here: GetDimensions fills width, height, depth, while this call
    // is given width, depth, height. With the default unit that is 600, 560, 720.
    driver.ApplyDimensionChange(w, d, h);
    // Asks for 700 instead of 600; the width read back at the end is still 600.
    driver.ApplyDimensionChange(w + 100, d, h);
    driver.PrepareFrontDivision();
    driver.ApplyFrontCode(nullptr);
    driver.LoadFrontCode("X");
    driver.ApplyFrontExchange(nullptr);
    // Loading the text "X" has produced no front tree either, so the root stays null.
    EXPECT_EQ(nullptr, driver.GetFrontRoot());
    double w2 = 0, h2 = 0, d2 = 0;
    driver.GetDimensions(w2, h2, d2);
    EXPECT_DOUBLE_EQ(w, w2);
    EXPECT_DOUBLE_EQ(h, h2);
    EXPECT_DOUBLE_EQ(d, d2);
}

// The order matters: the width is stored first, and Regenerate then rebuilds the object from what
// was stored. The identifier is taken beforehand, so the comparison spans both steps.
TEST_F(CabinetDriverTest, RegenerateOfAUnitWithoutFrontDivisionBuildsItAgainUnderTheSameIdentifier)
{
    MCObjectHandle unit = Place("Unit-1");
    const TXString identifier = Identifier(unit);
    KMUIDriver driver(unit);
    EXPECT_FALSE(driver.GetUnit().HasFrontDivision());
    driver.GetUnit().SetWidth(750);
    driver.Store();
    driver.Regenerate();
    EXPECT_EQ(Identifier(unit), identifier);
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 750);
    // The parameter carries 750 as well, so a later reset does not return to 600.
    EXPECT_EQ(Field(unit, 2), "750");
}

// Takes a front division through its whole path: a tree built by hand becomes front code, the
// driver loads and stores the code, a property change alters it, and a new layout turns it back
// into a tree. The last part checks the symbol list that is attached to the object.
TEST_F(CabinetDriverTest, FrontDivisionPropertiesGoThroughTheFrontCodeAndTheSymbolsAreListed)
{
    MCObjectHandle unit = Place("Unit-1");
    {
        // The inner scope ends this driver before the property is set through the handle. The
        // second driver then loads the changed records instead of working on with an older unit.
        KMUIDriver driver(unit);
        FrontNode root;
        root.SetId(0);
        root.SetOrientation('V');
        FrontAufteilungModel* model = driver.GetUnit().GetFrontAufteilungModel();
        for (const char* size : {"300", " "}) {
            FrontNode* door = root.AddChild(size, model);
            door->GetDoor().SetState(1);
            door->GetDoor().SetTypeCode('a');
            // Both doors start with the hinge on the left, so the 'r' found further down can come
            // from the property change alone.
            door->GetDoor().SetHingeSide('l');
        }
        FrontSymbolInfo info("Inserts", "Racks.lib");
        info.SetSymbolName("Wine rack");
        root.GetFirstChild()->SetSymbol(info);
        TXString code;
        // The hand-built tree is local and ends with this scope; what reaches the driver is its
        // text form.
        root.WriteFrontCode(code, &driver.GetUnit());
        driver.LoadFrontCode(code);
        EXPECT_TRUE(driver.GetUnit().HasFrontDivision());
        driver.Store();
    }
    // The id is model 8 in the upper half, 8 * 65536 = 524288, plus the property number. The value
    // 2 reads back as 'r', and one call changes both doors.
    KMPIO::SetProperty(unit, (8 << 16) | FrontAufteilungModel::kPropertyHingeSide, int16_t(2));
    KMUIDriver driver(unit);
    Extended2DPoly outline;
    outline.SetRectangle(driver.GetUnit().GetWidth(), driver.GetUnit().GetHeight(), 1);
    FrontAufteilungModel* model = driver.GetUnit().GetFrontAufteilungModel();
    // The tree is available after the layout has run, so a failure must stop the test before the
    // root node is used.
    ASSERT_TRUE(model->LayoutFront(&driver.GetUnit(), &outline, 0));
    FrontNode* root = model->GetRootNode();
    ASSERT_EQ(2, root->GetChildCount());
    for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
        EXPECT_EQ('r', c->Door().GetHingeSide()) << "set on the laid-out tree and written back";

    driver.Regenerate();
    // The list is a data object on the cabinet, found by its four-character tag, and is read after
    // Regenerate.
    DataObject list = CADObject(unit).GetDataObject(MakeTag('F', 'S', 'Y', 'L'));
    ASSERT_TRUE(list.IsValid());
    const char* names = reinterpret_cast<const char*>(list.GetRecord());
    EXPECT_STREQ("LWFrontSymbols", names);
    // The record holds zero-terminated strings one after the other. "LWFrontSymbols" has 14
    // characters, so the next string starts at byte 14 + 1 = 15.
    EXPECT_STREQ("Wine rack", names + std::strlen(names) + 1);
}

TEST_F(CabinetDriverTest, RenumberingGivesANewIdentifierAndKeepsTheParameters)
{
    MCObjectHandle unit = Place("Unit-1");
    const TXString old = Identifier(unit);
    // The identifier is replaced on the same object, so the handle stays valid for the checks that
    // follow.
    EXPECT_TRUE(RenumberUnitObject(unit, true));
    EXPECT_NE(Identifier(unit), old);
    EXPECT_EQ(Field(unit, 1), "Unit");
    // A group has no unit to renumber, and the call reports that by returning false.
    EXPECT_FALSE(RenumberUnitObject(drawing().CreateGroup(), true));
}

TEST_F(CabinetDriverTest, AUniqueSymbolNameCountsOnFromTheBaseAndGivesUpLeavingTheName)
{
    Host().Resources().CreateSymbolDefinition("Base", nullptr);
    Host().Resources().CreateSymbolDefinition("Base - 2", nullptr);
    TXString name = "Base";
    // The name is both input and output. "Base" and "Base - 2" are taken, so the first free
    // candidate is "Base - 3".
    MakeUniqueSymbolName(name);
    EXPECT_EQ(name, "Base - 3");
    // The probe definitions are gone again.
    EXPECT_EQ(nullptr, drawing().GetNamedObject("Base - 3"));

    // A name no symbol can take (too long) is left as it was after the bounded tries.
    TXString tooLong(std::string(80, 'x'));
    MakeUniqueSymbolName(tooLong);
    EXPECT_EQ(tooLong, TXString(std::string(80, 'x')));
}

// Here the stored name wins: the new cabinet is called "Old name", not "Corner unit". This differs
// from a driver opened on a symbol instance, where the unit takes the definition's name.
TEST_F(CabinetDriverTest, ACabinetObjectIsCreatedFromTheRecordsOfASymbolDefinition)
{
    MCObjectHandle definition = UnitDefinition("Corner unit");
    KMUIDriver driver(definition);
    MCObjectHandle created = driver.CreateCabinetObject();
    ASSERT_TRUE(created);
    EXPECT_TRUE(VWObjectHandle::IsPluginObjectNamed(created, kCabinetObjectName));
    // The records are the definition's as stored; they stay on the definition too.
    EXPECT_EQ(CarcassName(created), "Old name");
    // The name has reached the parameter too, so the next reset of the new object keeps it.
    EXPECT_EQ(Field(created, 1), "Old name");
    EXPECT_EQ(CarcassName(definition), "Old name");
    EXPECT_EQ(PluginCreationMode::kMode2, drawing().GetPluginCreationMode(kCabinetObjectName));
}

TEST_F(CabinetDriverTest, ConvertingPutsACopyIntoANewSymbolDefinitionOrLeavesItWithoutOne)
{
    MCObjectHandle unit = Place("Unit-1");
    KMUIDriver driver(unit);
    MCObjectHandle copy = driver.ConvertToCabinetObject("Converted");
    ASSERT_TRUE(copy);
    // The result is a duplicate; the unit the driver was opened on is not moved into the symbol.
    EXPECT_NE(copy, unit);
    MCObjectHandle definition = drawing().GetNamedObject("Converted");
    ASSERT_TRUE(definition);
    EXPECT_EQ(drawing().ParentObject(copy), definition);
    EXPECT_EQ(4, drawing().GetObjectVariable(definition, SymbolDefinitionVariable::kVariable126).longValue);
    EXPECT_EQ(1, drawing().GetObjectVariable(definition, SymbolDefinitionVariable::kVariable125).longValue);
    EXPECT_EQ(4, drawing().GetObjectVariable(definition, SymbolDefinitionVariable::kSymbolKind).longValue);
    EXPECT_EQ(1, drawing().GetObjectVariable(definition, SymbolDefinitionVariable::kVariable123).longValue);
    EXPECT_TRUE(drawing().GetObjectVariable(definition, SymbolDefinitionVariable::kInsertAsGroup).boolValue);

    // The name is taken: the copy stays where the duplicate put it.
    MCObjectHandle second = driver.ConvertToCabinetObject("Converted");
    // A handle comes back even when no definition could be made. A caller that needs to know
    // whether the conversion worked must look at the copy's parent, as the next check does.
    ASSERT_TRUE(second);
    EXPECT_NE(drawing().ParentObject(second), definition);
}

// ---------------------------------------------------------------------------------------------------
// The script library

TEST_F(CabinetDriverTest, TheTableListsEveryFunctionOnceWithTheResultAsItsLastEntry)
{
    const ScriptFunctionDef* defs = UnitPluginFunctionDefs();
    // Stops the test on a wrong count, because the fixed subscripts below reach up to 137.
    ASSERT_EQ(138u, ScriptFunctionCount(defs));
    EXPECT_STREQ(defs[0].name, "kmCreateCuttingInfo");
    EXPECT_STREQ(defs[132].name, "readQuotingPrefs");
    EXPECT_STREQ(defs[133].name, "lwRunCompanion");
    EXPECT_EQ(ScriptArgType::kLongInt, defs[133].ResultType());
    EXPECT_STREQ(defs[134].name, "materialDialog");
    EXPECT_EQ(ScriptArgType::kString, defs[134].ResultType());
    EXPECT_STREQ(defs[135].name, "copyPartMaterials");
    EXPECT_EQ(ScriptArgType::kLongInt, defs[135].ResultType());
    EXPECT_STREQ(defs[136].name, "ChangeFronts");
    EXPECT_STREQ(defs[137].name, "ExchangeFrontDesign");
    EXPECT_EQ(0, defs[137].hasResult);
    for (size_t i = 0; i < ScriptFunctionCount(defs); ++i) {
        const ScriptFunctionDef& f = defs[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(2, f.number);
        EXPECT_EQ(0, f.flag);
        // EntryCount includes the result where there is one, while ArgumentCount leaves it out.
        // For unitIsUnit that makes two entries and one argument.
        for (size_t p = 0; p < f.EntryCount(); ++p)
            EXPECT_TRUE(ScriptArgType::IsKnown(f.parameters[p].type)) << p;
        EXPECT_LE(f.ArgumentCount(), kScriptArgumentSlots);
        // Compares each name with those before it, which covers every pair once: 138 * 137 / 2 =
        // 9453 comparisons. The check compares the characters, not the pointers.
        for (size_t j = 0; j < i; ++j)
            EXPECT_STRNE(f.name, defs[j].name);
        // strcmp answers 0 for equal texts, hence the negations. The three names listed belong to
        // one category and all others to the second.
        const bool catalogue = !std::strcmp(f.name, "plAdmin") || !std::strcmp(f.name, "plClean") ||
                               !std::strcmp(f.name, "plDoSQL");
        EXPECT_STREQ(f.category, catalogue ? "plankett" : "lindwerk");
    }
    const ScriptFunctionDef& isUnit = defs[Index("unitIsUnit")];
    EXPECT_EQ(1, isUnit.hasResult);
    EXPECT_EQ(1u, isUnit.ArgumentCount());
    // The result entry follows the arguments, so with one argument it sits at index 1.
    EXPECT_STREQ(isUnit.parameters[1].name, "RETURN");
    EXPECT_EQ(ScriptArgType::kBoolean, isUnit.ResultType());
    const ScriptFunctionDef& dims = defs[Index("unitGetDimensions")];
    EXPECT_EQ(0, dims.hasResult);
    EXPECT_EQ(ScriptArgType::kVarReal, dims.parameters[3].type);
    EXPECT_EQ(ScriptArgType::kCoordinate, defs[Index("unitSetDimensions")].parameters[1].type);
    EXPECT_EQ(10u, defs[Index("lwGet8FileNames")].ArgumentCount());
    EXPECT_STREQ(defs[Index("lwCleanDocInteractive")].description, "Not used");
}

TEST_F(CabinetDriverTest, UnitGetDimensionsAndUnitIsUnitThroughTheDispatcher)
{
    MCObjectHandle unit = Place("Unit-1");
    // Only the width is changed, and the reset carries it into the unit. The height 720 and depth
    // 560 expected below are the values a placed cabinet starts with.
    drawing().SetRecordField(drawing().GetParametricRecord(unit), 2, "800");
    drawing().ResetObject(unit);

    UnitPluginLibraryVSRoutines routines;
    ScriptArgTable args;
    args.Arg(0).Declare(ScriptArgType::kHandle);
    args.Arg(0).SetHandle(unit);
    for (size_t i = 1; i <= 3; ++i) {
        // The slot is declared as a variable parameter before it gets a value. Neither the SetReal
        // below nor the function's own write turns it into a plain real, as the type check after
        // the call shows.
        args.Arg(i).Declare(ScriptArgType::kVarReal);
        args.Arg(i).SetReal(0);
    }
    routines.Execute(Index("unitGetDimensions"), args);
    EXPECT_DOUBLE_EQ(800, args.Arg(1).GetReal());
    EXPECT_DOUBLE_EQ(720, args.Arg(2).GetReal());
    EXPECT_DOUBLE_EQ(560, args.Arg(3).GetReal());
    EXPECT_EQ(ScriptArgType::kVarReal, args.Arg(1).Type());

    ScriptArgTable is;
    is.Arg(0).SetHandle(unit);
    routines.Execute(Index("unitIsUnit"), is);
    EXPECT_TRUE(is.Result().GetBoolean());
    ScriptArgTable group;
    group.Arg(0).SetHandle(drawing().CreateGroup());
    routines.Execute(Index("unitIsUnit"), group);
    // The type shows that a Boolean was really returned; the value false alone would leave that
    // open.
    EXPECT_EQ(ScriptArgType::kBoolean, group.Result().Type());
    EXPECT_FALSE(group.Result().GetBoolean());
}

TEST_F(CabinetDriverTest, NullHandlesNonCabinetsAndUnknownIndicesLeaveTheVarValues)
{
    MCObjectHandle unit = Place("Unit-1");
    MCObjectHandle gone = Place("Gone", 1000);
    // The handle is kept after the deletion and passed on below, so the library must recognise a
    // handle whose object is gone.
    drawing().DeleteObject(gone, true);
    // Three ways of not being a cabinet: no object, a deleted object and an object of another
    // kind. In each case the preset 7 and "kept" must survive, since a script sees its own
    // variables unchanged.
    for (MCObjectHandle h : {MCObjectHandle(nullptr), gone, drawing().CreateGroup()}) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(h);
        for (size_t i = 1; i <= 3; ++i) {
            args.Arg(i).Declare(ScriptArgType::kVarReal);
            args.Arg(i).SetReal(7);
        }
        RunUnitPluginFunction(Index("unitGetDimensions"), args);
        EXPECT_DOUBLE_EQ(7, args.Arg(1).GetReal());
        EXPECT_DOUBLE_EQ(7, args.Arg(3).GetReal());

        ScriptArgTable text;
        text.Arg(0).SetHandle(h);
        text.Arg(1).SetLongInt((CabinetUnit::kCarcassModel << 16) | BoxModel::kPropName);
        text.Arg(2).Declare(ScriptArgType::kVarString);
        text.Arg(2).SetString("kept");
        RunUnitPluginFunction(Index("unitGetStrgProperty"), text);
        EXPECT_EQ(text.Arg(2).GetString(), "kept");
    }
    for (int32_t index : {-1, 134, 100000}) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(unit);
        args.Arg(1).Declare(ScriptArgType::kVarReal);
        args.Arg(1).SetReal(7);
        RunUnitPluginFunction(index, args);
        EXPECT_DOUBLE_EQ(7, args.Arg(1).GetReal());
        EXPECT_FALSE(args.ResultWritten());
    }
}

TEST_F(CabinetDriverTest, TheFunctionsWithoutEffectChangeNothing)
{
    MCObjectHandle unit = Place("Unit-1");
    const TXString identifier = Identifier(unit);
    const char* const functions[] = {"kmAddCuttingInfo", "kmCreateKM", "lwCleanDocInteractive",
                                     // Families that come later: named, no effect yet.
                                     "unitBoardList", "unitCosting", "editCostCenters"};
    // Every function gets the same five filled slots, whatever its own parameter list says, so a
    // write to one of the variable slots would show.
    for (const char* name : functions) {
        SCOPED_TRACE(name);
        ScriptArgTable args;
        args.Arg(0).Declare(ScriptArgType::kVarHandle);
        args.Arg(0).SetHandle(unit);
        args.Arg(1).Declare(ScriptArgType::kVarString);
        args.Arg(1).SetString("as passed");
        args.Arg(2).SetReal(1);
        args.Arg(3).SetReal(2);
        args.Arg(4).SetHandle(unit);
        RunUnitPluginFunction(Index(name), args);
        EXPECT_EQ(args.Arg(0).GetHandle(), unit);
        EXPECT_EQ(args.Arg(1).GetString(), "as passed");
        EXPECT_FALSE(args.ResultWritten());
    }
    EXPECT_EQ(Identifier(unit), identifier);
    EXPECT_TRUE(drawing().FirstAuxObject(unit) != nullptr);
    // 600 is the width a placed cabinet starts with.
    EXPECT_EQ(Field(unit, 2), "600");
}

TEST_F(CabinetDriverTest, ScriptTextsAreCutTo255CharactersAndSettersReachTheUnit)
{
    MCObjectHandle unit = Place("Unit-1");
    const int32_t carcassName = (CabinetUnit::kCarcassModel << 16) | BoxModel::kPropName;
    ScriptArgTable set;
    set.Arg(0).SetHandle(unit);
    set.Arg(1).SetLongInt(carcassName);
    set.Arg(2).SetString(std::string(300, 'n').c_str());
    RunUnitPluginFunction(Index("unitSetStrgProperty"), set);
    // The slot was given 300 characters and holds 255 after the call. The carcass then shortens
    // the text again, so the name goes from 300 to 255 to 62 characters.
    EXPECT_EQ(255u, set.Arg(2).GetString().bytes().size());

    ScriptArgTable get;
    get.Arg(0).SetHandle(unit);
    get.Arg(1).SetLongInt(carcassName);
    get.Arg(2).Declare(ScriptArgType::kVarString);
    RunUnitPluginFunction(Index("unitGetStrgProperty"), get);
    // The carcass keeps the first 62 characters of its 63-byte field.
    EXPECT_EQ(get.Arg(2).GetString(), TXString(std::string(62, 'n')));

    ScriptArgTable flag;
    flag.Arg(0).SetHandle(unit);
    // Model 3 with property number 0, which gives 3 * 65536 = 196608. The shift is done unsigned
    // and the result cast back to the signed type the slot takes.
    flag.Arg(1).SetLongInt(int32_t(uint32_t(3) << 16));
    flag.Arg(2).Declare(ScriptArgType::kVarBoolean);
    flag.Arg(2).SetBoolean(true);
    RunUnitPluginFunction(Index("unitGetBoolProperty"), flag);
    EXPECT_TRUE(flag.Arg(2).GetBoolean());
}

TEST_F(CabinetDriverTest, PropertiesSetByScriptAreReadBackAndReachTheParameters)
{
    MCObjectHandle unit = Place("Unit-1");
    // The model half of the id; each property number is combined with it below.
    const int32_t carcass = CabinetUnit::kCarcassModel << 16;

    ScriptArgTable setReal;
    setReal.Arg(0).SetHandle(unit);
    setReal.Arg(1).SetLongInt(carcass | BoxModel::kPropInsertionHeight);
    setReal.Arg(2).SetReal(55);
    RunUnitPluginFunction(Index("unitSetCoordProperty"), setReal);
    // Reading uses a table of its own, so the 55 must come from the unit and not from the slot
    // that was set.
    ScriptArgTable getReal;
    getReal.Arg(0).SetHandle(unit);
    getReal.Arg(1).SetLongInt(carcass | BoxModel::kPropInsertionHeight);
    getReal.Arg(2).Declare(ScriptArgType::kVarReal);
    RunUnitPluginFunction(Index("unitGetCoordProperty"), getReal);
    EXPECT_DOUBLE_EQ(55, getReal.Arg(2).GetReal());

    ScriptArgTable setShort;
    setShort.Arg(0).SetHandle(unit);
    setShort.Arg(1).SetLongInt(carcass | BoxModel::kPropInsertionPoint);
    setShort.Arg(2).SetInteger(3);
    RunUnitPluginFunction(Index("unitSetIntProperty"), setShort);
    ScriptArgTable getShort;
    getShort.Arg(0).SetHandle(unit);
    getShort.Arg(1).SetLongInt(carcass | BoxModel::kPropInsertionPoint);
    getShort.Arg(2).Declare(ScriptArgType::kVarInteger);
    RunUnitPluginFunction(Index("unitGetIntProperty"), getShort);
    EXPECT_EQ(3, getShort.Arg(2).GetInteger());
    EXPECT_EQ(ScriptArgType::kVarInteger, getShort.Arg(2).Type());
    // The store wrote the insertion point into its parameter, so a reset keeps it.
    EXPECT_EQ(Field(unit, 6), "3");
    drawing().ResetObject(unit);
    // Clears the slot before it is used again; otherwise the 3 from the first call would still be
    // there and the check would prove nothing about the reset.
    getShort.Arg(2).SetInteger(0);
    RunUnitPluginFunction(Index("unitGetIntProperty"), getShort);
    EXPECT_EQ(3, getShort.Arg(2).GetInteger());
}

// The first call keeps the parameter values and the second compares the current ones with them.
// The comparison sees the record fields directly, without a reset in between.
TEST_F(CabinetDriverTest, CachedParametersNameTheFirstChangedOne)
{
    MCObjectHandle unit = Place("Unit-1");
    ScriptArgTable cache;
    cache.Arg(0).SetHandle(unit);
    RunUnitPluginFunction(Index("unitCacheParameters"), cache);
    ScriptArgTable which;
    which.Arg(0).SetHandle(unit);
    RunUnitPluginFunction(Index("unitWhichParmChanged"), which);
    EXPECT_EQ(which.Result().GetString(), "");
    // Field 4 is changed before field 3, yet field 3 is reported: first means the lowest index,
    // not the earliest change.
    drawing().SetRecordField(drawing().GetParametricRecord(unit), 4, "400");
    drawing().SetRecordField(drawing().GetParametricRecord(unit), 3, "500");
    RunUnitPluginFunction(Index("unitWhichParmChanged"), which);
    // Rules out that the next check passes because both names are empty.
    EXPECT_FALSE(which.Result().GetString().IsEmpty());
    EXPECT_EQ(which.Result().GetString(), drawing().GetRecordFieldName(drawing().GetParametricRecord(unit), 3));
}

}  // namespace
