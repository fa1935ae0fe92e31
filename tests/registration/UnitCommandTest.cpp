// The "Unit" menu command: a single unit (two instances of one symbol count as one) is edited at once,
// a mixed selection opens the unit chooser; with Shift and Alt it converts old unit symbols into cabinet
// objects (Ctrl: all of them, with the log), after asking.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/CabinetSymbolConversion.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitCommand.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/EditDialog.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "model/unit/CabinetUnit.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/RegistrationForm.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"

using ui::Session;

namespace {

// Registers the cabinet object type and its services, then renews the singletons and program
// folders. The program folder is set before SetUpProgramFolders runs, so the folders are built
// from the test data.
class UnitCommandTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        DestroyAllSingletons();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Lets go of the keys a test has pressed, so that Shift, Alt or Ctrl do not stay down for
        // the next one.
        env().modifierKeys = ModifierKeys();
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    // Makes a symbol definition that holds a unit. The values are set on the unit of a local
    // KMUIDriver, which hides the fixture's driver() in here, and Store then writes them to the
    // definition; without it the symbol would stay without this unit.
    MCObjectHandle UnitSymbol(const char* name)
    {
        const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
        KMUIDriver driver(definition);
        driver.GetUnit().SetUnitName(name);
        // A library unit has its sizes; the main dialog refuses a unit of none.
        driver.GetUnit().SetWidth(600);
        driver.GetUnit().SetHeight(720);
        driver.GetUnit().SetDepth(560);
        driver.Store();
        return definition;
    }
    MCObjectHandle Instance(MCObjectHandle definition, double x)
    {
        return drawing().CreateSymbol(definition, WorldPt3(x, 0, 0), 0);
    }
    // Replaces the selection instead of adding to it, so a test knows exactly what the command
    // finds.
    void Select(const std::vector<MCObjectHandle>& objects)
    {
        drawing().DeselectAll();
        for (MCObjectHandle h : objects)
            drawing().SetSelected(h, true);
    }
    std::string Log() { return ReadFileBytes(std::filesystem::path(env().userFolder) / kConversionLogName); }
};

TEST_F(UnitCommandTest, TwoInstancesOfOneSymbolAreOneUnitAndASymbolWithACabinetIsAmbiguous)
{
    const MCObjectHandle tall = UnitSymbol("Tall");
    Select({Instance(tall, 0), Instance(tall, 1000)});
    // The main dialog is expected straight away, without the chooser. Cancelling it still makes
    // the command return true, unlike cancelling the chooser below.
    driver().expect("MainDialogNew", [](Session& s) { s.cancel(); });
    EXPECT_TRUE(RunUnitCommand());

    // Selected together with a symbol, this cabinet object makes two different units, so the
    // command has to ask which one is meant.
    const MCObjectHandle cabinet = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(3000, 0), 0);
    drawing().ResetObject(cabinet);
    Select({Instance(tall, 2000), cabinet});
    driver().expect("#11157", [](Session& s) { s.cancel(); });
    EXPECT_FALSE(RunUnitCommand()) << "the chooser cancelled";

    // Nothing selected: the chooser; a symbol picked is placed as a cabinet object and edited.
    drawing().DeselectAll();
    driver().expect("#11157", [](Session& s) {
        s.select(EditDialog::kTree, "Tall");
        s.ok();
    });
    driver().expect("MainDialogNew", [](Session& s) { s.ok(); });
    EXPECT_TRUE(RunUnitCommand());
    int cabinets = 0;
    for (MCObjectHandle m = drawing().FirstMember(drawing().ActiveLayer()); m; m = drawing().NextObject(m))
        cabinets += VWObjectHandle::IsPluginObjectNamed(m, kCabinetObjectName);
    // One is the cabinet created above, the other was placed for the symbol picked in the chooser.
    // The instances of "Tall" are symbols and are not counted.
    EXPECT_EQ(cabinets, 2);
}

TEST_F(UnitCommandTest, CtrlConvertsEveryUnitSymbolUnderItsOldNameWithTheLog)
{
    const char* names[] = {"Base", "Tall", "Wall"};
    std::vector<MCObjectHandle> instances;
    for (const char* name : names) {
        const MCObjectHandle definition = UnitSymbol(name);
        // The number of instances so far gives the position, so they stand at x = 0, 1000 and
        // 2000.
        instances.push_back(Instance(definition, instances.size() * 1000.0));
    }
    Host().Resources().CreateSymbolDefinition("Plain", nullptr);  // no unit: left alone
    // Shift and Alt choose the conversion, Ctrl widens it from the selection to all unit symbols.
    // Nothing is selected here.
    env().modifierKeys.shift = env().modifierKeys.option = env().modifierKeys.control = true;

    driver().expectAlert(0);  // "Cancel": nothing changes
    EXPECT_TRUE(RunUnitCommand());
    // Also true after "Cancel" is the command's result, so the unchanged type of the first
    // instance is what shows that nothing was converted.
    EXPECT_EQ(drawing().GetObjectType(instances[0]), ObjectType::kSymbol);

    driver().expectAlert(1, "You are about to convert all unit symbols to plug-in objects.");
    EXPECT_TRUE(RunUnitCommand());
    for (const char* name : names) {
        // The definition is looked up anew by name, not by the handle from before the conversion.
        // Its first member must now be a cabinet object from which a unit can be loaded.
        const MCObjectHandle definition = drawing().GetNamedObject(name);
        ASSERT_EQ(drawing().GetObjectType(definition), ObjectType::kSymbolDefinition) << name;
        const MCObjectHandle held = drawing().FirstMember(definition);
        EXPECT_TRUE(VWObjectHandle::IsPluginObjectNamed(held, kCabinetObjectName)) << name;
        EXPECT_TRUE(LoadUnitFromObject(VWObjectHandle(held))) << name;
        // No object may be left under the name with the suffix: the converted definition has to
        // end up under the plain old name.
        EXPECT_FALSE(drawing().GetNamedObject(TXString(name) + kConversionSuffix)) << name;
    }
    // An empty type shows that the handle no longer names an object; the instances were replaced,
    // not changed in place.
    for (MCObjectHandle old : instances)
        EXPECT_FALSE(drawing().GetObjectType(old));
    int placed = 0;
    for (MCObjectHandle m = drawing().FirstMember(drawing().ActiveLayer()); m; m = drawing().NextObject(m))
        placed += VWObjectHandle::IsPluginObjectNamed(m, kCabinetObjectName);
    EXPECT_EQ(placed, 3) << "a cabinet object where each instance stood";
    // One line per unit symbol. "Plain" holds no unit and therefore does not appear.
    EXPECT_EQ(Log(), "Base...done\r\nTall...done\r\nWall...done\r\n");
    EXPECT_TRUE(drawing().GetNamedObject("Plain"));
}

TEST_F(UnitCommandTest, TheConversionLogHoldsEachNameBeforeItsDefinitionIsConverted)
{
    WriteFileBytes(std::filesystem::path(env().userFolder) / kConversionLogName, "Old...done\r\n");
    std::unique_ptr<ConversionLog> log = OpenConversionLog();
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(Log(), "") << "an earlier log is replaced";
    // The conversion only borrows the log; the unique_ptr keeps it open for the next write.
    ASSERT_TRUE(ConvertCabinetSymbol(UnitSymbol("Base"), log.get()));
    // A run that stops inside the next definition leaves its name without "...done".
    log->Write("Tall");
    // Read while the log is still open, so each entry has to reach the file as it is written. That
    // is what makes an unfinished name visible after a run that broke off.
    EXPECT_EQ(Log(), "Base...done\r\nTall");
}

TEST_F(UnitCommandTest, WithoutCtrlOnlyTheSelectedInstancesDefinitionIsConvertedWithoutALog)
{
    const MCObjectHandle base = UnitSymbol("Base");
    const MCObjectHandle wall = UnitSymbol("Wall");
    const MCObjectHandle a = Instance(base, 0), b = Instance(base, 1000), c = Instance(wall, 2000);
    // Only a is selected, but b belongs to the same definition and is replaced along with it. c
    // shows instances another symbol, "Wall", and must keep both its type and its definition.
    Select({a});
    env().modifierKeys.shift = env().modifierKeys.option = true;
    driver().expectAlert(1, "You are about to convert this unit symbol to a plug-in object.");
    EXPECT_TRUE(RunUnitCommand());
    EXPECT_FALSE(drawing().GetObjectType(a));
    EXPECT_FALSE(drawing().GetObjectType(b));
    EXPECT_EQ(drawing().GetObjectType(c), ObjectType::kSymbol) << "another definition stays";
    EXPECT_EQ(drawing().GetSymbolDefinition(c), wall);
    EXPECT_TRUE(VWObjectHandle::IsPluginObjectNamed(drawing().FirstMember(drawing().GetNamedObject("Base")),
                                                    kCabinetObjectName));
    // The log belongs to the run over all symbols; converting a single one creates no file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(env().userFolder) / kConversionLogName));

    // A definition without instances is converted too and keeps its name.
    drawing().DeleteObject(c, false);
    // The log is optional: with null the conversion runs without writing one.
    EXPECT_TRUE(ConvertCabinetSymbol(wall, nullptr));
    EXPECT_EQ(drawing().GetObjectType(drawing().GetNamedObject("Wall")), ObjectType::kSymbolDefinition);
}

}  // namespace
