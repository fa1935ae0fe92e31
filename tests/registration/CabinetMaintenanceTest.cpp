// Maintenance of cabinets: a symbol library brought up to new presets in one run, cabinets exploded into
// views (instances turned into groups first), and the job data and library commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "cabinet/regeneration/CabinetBatchRegenerator.h"
#include "cabinet/object/CabinetSymbolConversion.h"
#include "cabinet/object/ExplodeUnitCommand.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "model/unit/CabinetUnit.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/Registration.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "unitdialogs/main/MainDialogTabs.h"

using ui::Session;

namespace fs = std::filesystem;

namespace {

// Gives every test the cabinet object type registered in the headless host and the sample data as
// program folder. The helpers build cabinets and symbol definitions directly in the drawing, and
// the tests then run the batch regenerator or a command on them and read the result back from the
// objects, the alerts or the dialog driver.
class CabinetMaintenanceTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Assigned before the program folders are reset and set up at the end of this method, so
        // they are set up with the sample data already in place.
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // The first list holds the cabinet object's row. The other three stay empty, so this table
        // contributes no other component.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // The folders go before the base fixture is torn down, the reverse of the order in SetUp.
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    // The name is given before the reset, so the regeneration already sees it. Only x can be
    // chosen; y stays 0.
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    // A symbol definition holding the object (null: a locus).
    MCObjectHandle Definition(const char* name, MCObjectHandle member)
    {
        const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
        // A cabinet passed in moves from the layer into the definition and becomes its first
        // member. The locus stands in for a definition whose first member is no cabinet.
        drawing().AddToContainer(member ? member : drawing().CreateLocus2D(WorldPt(0, 0)), definition);
        return definition;
    }
    std::string LastAlert() { return alerts().Records().empty() ? std::string() : alerts().Records().back().text.bytes(); }
    // The result ends with a separator: the tests append a bare preset name such as "Case" to it.
    TXString Folder(const fs::path& path) { return NativePath::FolderFromNative(path.string()); }
};

// Records what would be loaded, in order.
class RecordingRegenerator : public CabinetBatchRegenerator {
public:
    using CabinetBatchRegenerator::CabinetBatchRegenerator;
    std::vector<std::pair<int32_t, std::string>> loads;

protected:
    // Replaces the real loading, so a run with this class reads no preset and leaves the cabinets
    // as they were.
    void LoadPreset(MCObjectHandle, int32_t key, const TXString& path) override { loads.emplace_back(key, path.bytes()); }
};

// Three runs: one on a drawing without symbols, one that only records the loads, and one that
// really loads the presets. The first number of the message counts symbols with a cabinet, the
// second all symbols looked at.
TEST_F(CabinetMaintenanceTest, TheLibraryTakesTheFourPresetsAndTheMessageCountsItsCabinets)
{
    {
        CabinetBatchRegenerator none(TXString("C:\\Presets\\"));
        none.Run();
        EXPECT_EQ("Items regenerated: 0 of 0", LastAlert());
    }
    const fs::path presets = userDir() / "presets";
    fs::create_directories(presets);
    // Only two of the four presets exist on disk. All four are still requested for each cabinet,
    // and the real run below still counts all three cabinets.
    WriteFileBytes(presets / "Case.txt", "SeitenstrL:25\r\n");
    WriteFileBytes(presets / "Main.txt", "Name:Library cabinet\r\n");
    std::vector<MCObjectHandle> cabinets;
    for (const char* name : {"Base", "Wall", "Tall"}) {
        cabinets.push_back(Place(name));
        Definition((std::string("Symbol ") + name).c_str(), cabinets.back());
    }
    // Two definitions without a cabinet raise the total but not the regenerated count: 3 of 5.
    Definition("Chair", nullptr);
    Definition("Table", nullptr);

    RecordingRegenerator order(Folder(presets));
    order.Run();
    EXPECT_EQ("Items regenerated: 3 of 5", LastAlert());
    // Interior first, then the carcass, whose values win, then back and materials; per cabinet.
    ASSERT_EQ(12u, order.loads.size());
    // The paths carry no ".txt", although the files on disk have it.
    const std::string folder = Folder(presets).bytes();
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {0x20000, folder + "Case"}, {0x800000, folder + "Main"}, {0x40000, folder + "Back"}, {0x400000, folder + "Material"}};
    // Twelve loads are three cabinets times four presets. The loop compares the first four, which
    // belong to the first cabinet.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], order.loads[i]) << i;

    // The base class now loads for real: the side thickness 25 can only come from Case.txt and the
    // name from Main.txt.
    CabinetBatchRegenerator(Folder(presets)).Run();
    EXPECT_EQ("Items regenerated: 3 of 5", LastAlert());
    for (MCObjectHandle h : cabinets) {
        // Built from the handle after the run, so it shows what the run stored in the object.
        KMUIDriver driver(h);
        EXPECT_EQ(25, driver.GetUnit().GetLeftSideThickness());
        char name[256] = {};
        driver.GetUnit().GetUnitName(name);
        EXPECT_STREQ("Library cabinet", name);
    }
}

// The lookup tries the item itself, then its first member, then the object that follows it, and
// answers null when none of them is a cabinet.
TEST_F(CabinetMaintenanceTest, TheCabinetIsFoundInTheItemItsFirstMemberOrTheObjectAfterIt)
{
    const MCObjectHandle alone = Place("Alone");
    const MCObjectHandle inside = Place("Inside");
    const MCObjectHandle holder = Definition("Holder", inside);
    const MCObjectHandle empty = Definition("Empty", nullptr);
    // The order of creation makes the cases: the locus is followed by the cabinet "After", that
    // one by the last locus, and the last locus by nothing. Creating another object in between
    // would change what is found.
    const MCObjectHandle locus = drawing().CreateLocus2D(WorldPt(0, 0));
    const MCObjectHandle after = Place("After");
    const MCObjectHandle last = drawing().CreateLocus2D(WorldPt(5, 0));
    const struct {
        const char* what;
        MCObjectHandle item;
        MCObjectHandle found;
    } cases[] = {
        {"a cabinet itself", alone, alone},
        {"the first member", holder, inside},
        {"the object after the item", locus, after},
        {"nothing", empty, nullptr},
        {"nothing after the last", last, nullptr},
        {"no item", nullptr, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, CabinetBatchRegenerator::FindUnitObject(c.item)) << c.what;
}

// Both refusals come before the dialog, so the driver is given none to expect. An empty selection
// and a selected locus each raise one alert, which makes two in the end.
TEST_F(CabinetMaintenanceTest, WithoutACabinetSelectedNothingOpens)
{
    drawing().CreateLocus2D(WorldPt(0, 0));
    EXPECT_FALSE(RunExplodeUnit());
    EXPECT_EQ("Please select at least one unit to perform this operation.", LastAlert());
    drawing().SetSelected(drawing().CreateLocus2D(WorldPt(1, 0)), true);
    EXPECT_FALSE(RunExplodeUnit());
    EXPECT_EQ(2u, alerts().Records().size());
}

TEST_F(CabinetMaintenanceTest, TheDialogsLayerChoice)
{
    const MCObjectHandle active = Host().Classes().ActiveLayer();
    const TXString activeName = drawing().GetObjectName(active);
    // A second layer beside the active one, so that the dialog's layer list has two entries to
    // show.
    Host().Classes().CreateLayer("Exploded");
    const struct {
        const char* what;
        bool backToSameLayer;
        std::string layer;
    } cases[] = {
        {"a typed name", false, "Exploded views"},
        {"same layer again after typing", true, activeName.bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so that both start with "same layer" checked and nothing
        // typed.
        ExplodeDlg dialog;
        driver().expect("#11158", [&](Session& s) {
            EXPECT_EQ(1, s.checked(ExplodeDlg::kSameLayer));
            EXPECT_EQ("separate center", s.text(ExplodeDlg::kDoors).bytes());
            EXPECT_EQ(2u, s.control(ExplodeDlg::kLayerName)->entries.size()) << "the document's layers";
            // Typing a name is enough to move the choice from the same layer to the named one; no
            // radio button is clicked for it.
            s.set(ExplodeDlg::kLayerName, TXString("Exploded views"));
            EXPECT_EQ(1, s.checked(ExplodeDlg::kLayer));
            EXPECT_EQ(0, s.checked(ExplodeDlg::kSameLayer));
            if (c.backToSameLayer)
                s.check(ExplodeDlg::kSameLayer, 1);
            // Only the drawer mode is changed. The door mode is left at its initial entry, which
            // the dialog reports as 1.
            s.select(ExplodeDlg::kDrawers, 2);
            s.ok();
        });
        ASSERT_EQ(ui::IDOK, dialog.DoModal());
        // After going back to the same layer the typed name no longer counts: the answer is the
        // active layer's name, not "Exploded views".
        EXPECT_EQ(c.layer, dialog.GetLayerName().bytes());
        EXPECT_EQ(2, dialog.GetDrawerMode());
        EXPECT_EQ(1, dialog.GetDoorMode());
    }
}

// The selection is a symbol instance, not a cabinet. The instance is replaced by a group on the
// target layer, and the cabinet in the definition must survive, because other instances may share
// it.
TEST_F(CabinetMaintenanceTest, AnInstanceOfACabinetIsTurnedIntoAGroupThenExploded)
{
    const MCObjectHandle cabinet = Place("Base");
    const MCObjectHandle definition = Definition("Base symbol", cabinet);
    const MCObjectHandle instance = drawing().CreateSymbol(definition, WorldPt3(1000, 0, 0), 0);
    drawing().SetSelected(instance, true);
    const MCObjectHandle before = Host().Classes().ActiveLayer();
    // The old layer gets a top view on purpose: the command switches to the new layer "Exploded",
    // so this setting must not lead to a layer view call.
    Host().Classes().SetLayerViewCode(before, StandardView::kTopPlan);
    driver().expect("#11158", [&](Session& s) {
        s.set(ExplodeDlg::kLayerName, TXString("Exploded"));
        s.ok();
    });
    ASSERT_TRUE(RunExplodeUnit());
    // The old handle no longer names an object, since the conversion removed the instance.
    EXPECT_EQ(ObjectType::kNone, drawing().GetObjectType(instance));
    // The conversion goes through the host's own command, run exactly once for the one instance.
    EXPECT_EQ(1u, std::count(host().application().commandsRun.begin(), host().application().commandsRun.end(),
                             TXString(kConvertToGroupCommand)));
    const MCObjectHandle layer = Host().Classes().ActiveLayer();
    EXPECT_STREQ("Exploded", drawing().GetObjectName(layer).c_str()) << "the view's layer becomes active";
    const MCObjectHandle group = drawing().FirstMember(layer);
    ASSERT_EQ(ObjectType::kGroup, drawing().GetObjectType(group));
    EXPECT_TRUE(KMPIO::IsUnit(drawing().FirstMember(group))) << "the copy of the cabinet is in the group";
    EXPECT_EQ(cabinet, drawing().FirstMember(definition)) << "the definition keeps its cabinet";
    EXPECT_TRUE(drawing().LayerViewCalls().empty()) << "the new layer has no top view";
}

// The dialog is confirmed untouched, so the target is the active layer itself. Its top view is
// what leads to the one layer view call.
TEST_F(CabinetMaintenanceTest, TheLayerViewRunsOnAnActiveTopView)
{
    const MCObjectHandle cabinet = Place("Base");
    drawing().SetSelected(cabinet, true);
    const MCObjectHandle active = Host().Classes().ActiveLayer();
    Host().Classes().SetLayerViewCode(active, StandardView::kTopPlan);
    driver().expect("#11158", [&](Session& s) { s.ok(); });
    ASSERT_TRUE(RunExplodeUnit());
    EXPECT_EQ(active, Host().Classes().ActiveLayer()) << "same layer";
    ASSERT_EQ(1u, drawing().LayerViewCalls().size());
    EXPECT_EQ(active, drawing().LayerViewCalls()[0].layer);
    EXPECT_EQ(0, drawing().LayerViewCalls()[0].first);
    // Cancel changes nothing.
    driver().expect("#11158", [&](Session& s) { s.cancel(); });
    // A cancelled dialog answers false, and the count of layer view calls stays at the one from
    // the confirmed run.
    EXPECT_FALSE(RunExplodeUnit());
    EXPECT_EQ(1u, drawing().LayerViewCalls().size());
}

TEST_F(CabinetMaintenanceTest, TheJobDataCommandRunsTheJobDataDialog)
{
    int runs = 0;
    for (bool confirm : {true, false}) {
        // The runner takes the counter by reference and the answer by value. A confirmed dialog
        // becomes command result 1, a cancelled one 0.
        SetJobDataDialogRunner([&runs, confirm] {
            ++runs;
            return confirm;
        });
        EXPECT_EQ(confirm ? 1 : 0, RunRegisteredCommand("JobData"));
    }
    EXPECT_EQ(2, runs);
    // The runner refers to this test's local counter, so it must be removed before the test
    // returns.
    SetJobDataDialogRunner(nullptr);
}

TEST_F(CabinetMaintenanceTest, TheMenuCommandConvertsEveryOldCabinetSymbolWithTheLog)
{
    std::vector<MCObjectHandle> instances;
    for (const char* name : {"Base", "Wall"}) {
        const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
        // The driver works on the definition itself, so the unit's records are stored there and
        // not on a cabinet object inside it. That is the old form the command looks for.
        KMUIDriver unit(definition);
        unit.GetUnit().SetUnitName(name);
        unit.Store();
        // Three instances of each symbol, spaced by the number placed so far: x runs 0, 1000, 2000
        // for "Base" and 3000, 4000, 5000 for "Wall".
        for (int i = 0; i < 3; ++i)
            instances.push_back(drawing().CreateSymbol(definition, WorldPt3(instances.size() * 1000.0, 0, 0), 0));
    }
    Definition("Plain", nullptr);  // no unit records: left alone

    EXPECT_EQ(1, RunRegisteredCommand("ConvertOldCabinets"));
    for (const char* name : {"Base", "Wall"}) {
        // After the conversion the definition holds a real cabinet object as its first member, and
        // a unit can be loaded from that object.
        const MCObjectHandle held = drawing().FirstMember(drawing().GetNamedObject(name));
        EXPECT_TRUE(VWObjectHandle::IsPluginObjectNamed(held, kCabinetObjectName)) << name;
        EXPECT_TRUE(LoadUnitFromObject(VWObjectHandle(held))) << name;
    }
    // The old instances are gone, so their handles have no object type.
    for (MCObjectHandle old : instances)
        EXPECT_FALSE(drawing().GetObjectType(old));
    // Counts the cabinet objects standing directly on the active layer. Two symbols with three
    // instances each must give 6 of them.
    int placed = 0;
    for (MCObjectHandle m = drawing().FirstMember(drawing().ActiveLayer()); m; m = drawing().NextObject(m))
        placed += VWObjectHandle::IsPluginObjectNamed(m, kCabinetObjectName);
    EXPECT_EQ(6, placed);
    // One line for each converted symbol, in the order they were created. "Plain" does not appear,
    // as it was not converted.
    EXPECT_EQ("Base...done\r\nWall...done\r\n",
              ReadFileBytes(fs::path(env().userFolder) / kConversionLogName));
    EXPECT_FALSE(VWObjectHandle::IsPluginObjectNamed(drawing().FirstMember(drawing().GetNamedObject("Plain")),
                                                     kCabinetObjectName));
}

}  // namespace
