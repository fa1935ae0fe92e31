// Maintenance of cabinets: a symbol library brought up to new presets in one run, and the job data and
// library commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "cabinet/CabinetBatchRegenerator.h"
#include "cabinet/KMPIO.h"
#include "cabinet/KMUIDriver.h"
#include "core/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "model/CabinetUnit.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/Registration.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "unitdialogs/MainDialogTabs.h"

using ui::Session;

namespace fs = std::filesystem;

namespace {

class CabinetMaintenanceTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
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
        drawing().AddToContainer(member ? member : drawing().CreateLocus2D(WorldPt(0, 0)), definition);
        return definition;
    }
    std::string LastAlert() { return alerts().Records().empty() ? std::string() : alerts().Records().back().text.bytes(); }
    TXString Folder(const fs::path& path) { return NativePath::FolderFromNative(path.string()); }
};

// Records what would be loaded, in order.
class RecordingRegenerator : public CabinetBatchRegenerator {
public:
    using CabinetBatchRegenerator::CabinetBatchRegenerator;
    std::vector<std::pair<int32_t, std::string>> loads;

protected:
    void LoadPreset(MCObjectHandle, int32_t key, const TXString& path) override { loads.emplace_back(key, path.bytes()); }
};

TEST_F(CabinetMaintenanceTest, TheLibraryTakesTheFourPresetsAndTheMessageCountsItsCabinets)
{
    {
        CabinetBatchRegenerator none(TXString("C:\\Presets\\"));
        none.Run();
        EXPECT_EQ("Items regenerated: 0 of 0", LastAlert());
    }
    const fs::path presets = userDir() / "presets";
    fs::create_directories(presets);
    WriteFileBytes(presets / "Case.txt", "SeitenstrL:25\r\n");
    WriteFileBytes(presets / "Main.txt", "Name:Library cabinet\r\n");
    std::vector<MCObjectHandle> cabinets;
    for (const char* name : {"Base", "Wall", "Tall"}) {
        cabinets.push_back(Place(name));
        Definition((std::string("Symbol ") + name).c_str(), cabinets.back());
    }
    Definition("Chair", nullptr);
    Definition("Table", nullptr);

    RecordingRegenerator order(Folder(presets));
    order.Run();
    EXPECT_EQ("Items regenerated: 3 of 5", LastAlert());
    // Interior first, then the carcass, whose values win, then back and materials; per cabinet.
    ASSERT_EQ(12u, order.loads.size());
    const std::string folder = Folder(presets).bytes();
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {0x20000, folder + "Case"}, {0x800000, folder + "Main"}, {0x40000, folder + "Back"}, {0x400000, folder + "Material"}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], order.loads[i]) << i;

    CabinetBatchRegenerator(Folder(presets)).Run();
    EXPECT_EQ("Items regenerated: 3 of 5", LastAlert());
    for (MCObjectHandle h : cabinets) {
        KMUIDriver driver(h);
        EXPECT_EQ(25, driver.GetUnit().GetLeftSideThickness());
        char name[256] = {};
        driver.GetUnit().GetUnitName(name);
        EXPECT_STREQ("Library cabinet", name);
    }
}

TEST_F(CabinetMaintenanceTest, TheCabinetIsFoundInTheItemItsFirstMemberOrTheObjectAfterIt)
{
    const MCObjectHandle alone = Place("Alone");
    const MCObjectHandle inside = Place("Inside");
    const MCObjectHandle holder = Definition("Holder", inside);
    const MCObjectHandle empty = Definition("Empty", nullptr);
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

TEST_F(CabinetMaintenanceTest, TheJobDataCommandRunsTheJobDataDialog)
{
    int runs = 0;
    for (bool confirm : {true, false}) {
        SetJobDataDialogRunner([&runs, confirm] {
            ++runs;
            return confirm;
        });
        EXPECT_EQ(confirm ? 1 : 0, RunRegisteredCommand("JobData"));
    }
    EXPECT_EQ(2, runs);
    SetJobDataDialogRunner(nullptr);
}

}  // namespace
