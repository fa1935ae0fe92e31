// The front change and the front design exchange on a drawing: the selected cabinets take the chosen
// groups (or the design), other selected objects are left alone, and Cancel or an empty selection
// changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/CabinetCommands.h"
#include "cabinet/object/FrontChangeSettings.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/settings/Singleton.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/RegistrationForm.h"
#include "sdk/NativePath.h"
#include "unitdialogs/exchange/FAExchangeDlgNew.h"
#include "unitdialogs/exchange/FrontChangeCommand.h"
#include "unitdialogs/exchange/FrontChangeDlgNew.h"
#include "unitdialogs/exchange/FrontExchangeDialogs.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/main/UnitDialogsRegistration.h"

namespace {

class FrontChangeCommandTest : public UiFixture {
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
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }

    // A cabinet with two doors side by side.
    MCObjectHandle Place(const char* name, double x)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        KMUIDriver driver(h);
        FrontNode root;
        root.SetId(0);
        root.SetOrientation('V');
        FrontAufteilungModel* model = driver.GetUnit().GetFrontAufteilungModel();
        for (const char* size : {"300", " "}) {
            FrontNode* door = root.AddChild(size, model);
            door->GetDoor().SetState(1);
            door->GetDoor().SetTypeCode('a');
            door->GetDoor().SetHingeSide('l');
            door->GetDoor().SetGapsAll(1, 1, 1, 1, 1);
        }
        TXString code;
        root.WriteFrontCode(code, &driver.GetUnit());
        driver.LoadFrontCode(code);
        driver.Store();
        return h;
    }
    // The doors' left gaps of a cabinet, as its stored front reads.
    static std::vector<double> LeftGaps(MCObjectHandle h)
    {
        KMUIDriver driver(h);
        std::vector<double> gaps;
        FrontNode* root = LaidOut(driver);
        if (!root)
            return gaps;
        for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
            if (c->HasDoor())
                gaps.push_back(c->Door().GetGap(0));
        return gaps;
    }
    static FrontNode* LaidOut(KMUIDriver& driver)
    {
        Extended2DPoly outline;
        outline.SetRectangle(driver.GetUnit().GetWidth(), driver.GetUnit().GetHeight(), 1);
        FrontAufteilungModel* model = driver.GetUnit().GetFrontAufteilungModel();
        return model->LayoutFront(&driver.GetUnit(), &outline, 0) ? model->GetRootNode() : nullptr;
    }
    // The object events of the drawing run with folders of their own and release them; a command sets
    // them up again first.
    // The index of the script function of that name in the unit library's table; -1 when it has none.
    static int FunctionIndex(const char* name)
    {
        const auto& table = UnitPluginFunctionTable();
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name)
                return int(i);
        return -1;
    }
    static void CommandFolders()
    {
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    static TXString FrontCode(MCObjectHandle h)
    {
        KMUIDriver driver(h);
        return driver.GetUnit().GetFrontCode();
    }
    void ChangeGapsTo(const char* gap)
    {
        driver().expect("FrontChangeDlgNew", [this, gap](ui::Session& s) {
            s.check(FrontChangeDlgNew::kGapCheck, 1);
            driver().expect("FrontenTauschLuftDialog", [gap](ui::Session& g) {
                for (int field : {FrontenTauschLuftDialog::kLeft, FrontenTauschLuftDialog::kRight})
                    g.set(field, TXString(gap));
                g.set(FrontenTauschLuftDialog::kCentre, TXString("4"));
                g.ok();
            });
            s.click(FrontChangeDlgNew::kGapButton);
            s.ok();
        });
    }
};

TEST_F(FrontChangeCommandTest, TheSelectedCabinetsTakeTheGapsAndOtherObjectsAreLeftAlone)
{
    MCObjectHandle a = Place("Unit-1", 0);
    MCObjectHandle b = Place("Unit-2", 1000);
    MCObjectHandle c = Place("Unit-3", 2000);
    MCObjectHandle other = drawing().CreateGroup();
    for (MCObjectHandle h : {a, other, b})
        drawing().SetSelected(h, true);
    const TXString untouched = FrontCode(c);
    ChangeGapsTo("3");
    CommandFolders();
    EXPECT_TRUE(RunFrontChangeCommand());
    // The doors stand side by side with no divider: the second meets the first with half the centre gap.
    EXPECT_EQ((std::vector<double>{3, 2}), LeftGaps(a));
    EXPECT_EQ((std::vector<double>{3, 2}), LeftGaps(b));
    EXPECT_EQ(untouched.bytes(), FrontCode(c).bytes()) << "not selected";
}

TEST_F(FrontChangeCommandTest, CancelOrNoCabinetInTheSelectionChangesNothing)
{
    MCObjectHandle a = Place("Unit-1", 0);
    const TXString before = FrontCode(a);
    // Nothing selected but a group: no dialog at all.
    drawing().SetSelected(drawing().CreateGroup(), true);
    EXPECT_TRUE(RunFrontChangeCommand());
    drawing().SetSelected(a, true);
    driver().expect("FrontChangeDlgNew", [](ui::Session& s) {
        s.check(FrontChangeDlgNew::kGapCheck, 1);
        s.cancel();
    });
    EXPECT_TRUE(RunFrontChangeCommand());
    EXPECT_EQ(before.bytes(), FrontCode(a).bytes());
}

TEST_F(FrontChangeCommandTest, AUnitWithoutFrontDivisionKeepsItsRecords)
{
    MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0);
    drawing().ResetObject(h);
    {
        KMUIDriver plain(h);
        plain.GetUnit().SetHasFrontDivision(false);
        plain.Store();
    }
    FrontElement templ;
    FrontChangeSettings settings;
    settings.changeGaps = settings.applyToDoors = true;
    settings.templateElement = &templ;
    KMUIDriver driver(h);
    EXPECT_FALSE(driver.ApplyFrontExchange(&settings));
    EXPECT_FALSE(driver.ApplyFrontExchange(nullptr));
    ApplyFrontChangeToObject(h, settings);
    EXPECT_FALSE(KMUIDriver(h).GetUnit().HasFrontDivision());
}

// The Type group's mitred door: the kind dialog asked whether the case is to be mitred too and was answered
// yes, so the cabinet's case is mitred with its doors; on a face frame, which the front editor refuses a
// mitred front, the cabinet keeps its fronts and the editor's message says why.
TEST_F(FrontChangeCommandTest, AMitredTypeMitresTheCaseAndAFaceFrameRefusesIt)
{
    MCObjectHandle plain = Place("Unit-1", 0);
    MCObjectHandle framed = Place("Unit-2", 1000);
    {
        KMUIDriver driver(framed);
        driver.GetUnit().SetFaceFrameKind('H');
        driver.Store();
    }
    ASSERT_TRUE(KMUIDriver(framed).GetUnit().HasFaceFrame());
    const TXString framedCode = FrontCode(framed);
    FrontElement templ;
    templ.SetState(1);
    templ.SetTypeCode('g');
    templ.SetHingeSide('l');
    FrontChangeSettings settings;
    settings.changeKind = settings.applyToDoors = true;
    settings.templateElement = &templ;
    CommandFolders();
    alerts().ClearRecords();
    ApplyFrontChangeToObject(plain, settings);
    for (const AlertRecord& alert : alerts().Records())
        ADD_FAILURE() << alert.text.bytes();
    alerts().ClearRecords();
    {
        KMUIDriver driver(plain);
        EXPECT_TRUE(driver.GetUnit().AllCornersOfKind('G'));
        FrontNode* root = LaidOut(driver);
        ASSERT_NE(nullptr, root);
        for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
            EXPECT_EQ('g', c->Door().GetTypeCode());
    }
    CommandFolders();
    alerts().ClearRecords();
    ApplyFrontChangeToObject(framed, settings);
    // The editor's message, then the unit's name: of several units changed at once, which keeps its fronts.
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("mitred front")) << alerts().Records()[0].text.bytes();
    EXPECT_NE(std::string::npos, alerts().Records()[1].text.bytes().find(" keeps its fronts as they were"))
        << alerts().Records()[1].text.bytes();
    EXPECT_EQ(framedCode.bytes(), FrontCode(framed).bytes());
    EXPECT_FALSE(KMUIDriver(framed).GetUnit().AllCornersOfKind('G'));
}

TEST_F(FrontChangeCommandTest, TheDefaultFrontDesignComesFromItsOwnFile)
{
    // Nothing selected: no dialog.
    EXPECT_TRUE(ExchangeFrontDesign());

    MCObjectHandle a = Place("Unit-1", 0);
    MCObjectHandle other = drawing().CreateGroup();
    drawing().SetSelected(a, true);
    drawing().SetSelected(other, true);
    // One door across the whole front, written as the default design.
    FrontNode root;
    root.SetId(0);
    root.GetDoor().SetState(1);
    root.GetDoor().SetTypeCode('a');
    root.GetDoor().SetGapsAll(5, 5, 5, 5, 5);
    TXString code;
    {
        KMUIDriver scratch(a);
        root.WriteFrontCode(code, &scratch.GetUnit());
    }
    CommandFolders();
    WriteFileBytes(Favorites() / "FrontDesign.txt", "FrontAufteilungCode:" + code.bytes() + "\r\n");
    driver().expect("FAExchangeDlgNew", [](ui::Session& s) {
        EXPECT_EQ("Change Front Design...", s.title().bytes());
        s.select(FAExchangeDlgNew::kPopup, TXString("Default Favorite"));
        s.ok();
    });
    EXPECT_TRUE(ExchangeFrontDesign());
    KMUIDriver driver(a);
    FrontNode* laid = LaidOut(driver);
    ASSERT_NE(nullptr, laid);
    EXPECT_EQ(0, laid->GetChildCount());
    EXPECT_TRUE(laid->HasDoor());
    EXPECT_DOUBLE_EQ(5, laid->Door().GetGap(0));
}

TEST_F(FrontChangeCommandTest, TheScriptFunctionsRunTheCommandsOnTheSelection)
{
    RegisterFrontChangeScriptFunctions();
    MCObjectHandle a = Place("Unit-1", 0);
    const TXString before = FrontCode(a);
    drawing().SetSelected(a, true);
    CommandFolders();
    for (const auto& [name, dialog] : {std::pair{"ChangeFronts", "FrontChangeDlgNew"},
                                       std::pair{"ExchangeFrontDesign", "FAExchangeDlgNew"}}) {
        SCOPED_TRACE(name);
        const int index = FunctionIndex(name);
        ASSERT_GE(index, 0);
        bool shown = false;
        driver().expect(dialog, [&shown](ui::Session& s) {
            shown = true;
            s.cancel();
        });
        ScriptArgTable args;
        RunUnitPluginFunction(index, args);
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(before.bytes(), FrontCode(a).bytes());
}

// A first start in a user folder whose LWResourcePath.txt names a data folder of its own: the script
// functions read that file before they prepare the document, so no default data folder is made beside
// it and the workshop's preferences are found there.
TEST_F(FrontChangeCommandTest, OnAFirstStartTheScriptFunctionsReadTheConfiguredDataFolder)
{
    RegisterFrontChangeScriptFunctions();
    ResetProgramFolders();
    ASSERT_TRUE(CheckProgramFolders());
    const std::filesystem::path lw = userDir() / "lw";
    const std::filesystem::path shop = MoveDataFolderAside(userDir());
    WriteFileBytes(shop / "Settings" / "WorkshopPreferences.txt", "AutoImport:\t0\r\n");
    drawing().SetSelected(Place("Unit-1", 0), true);
    for (const auto& [name, dialog] : {std::pair{"ChangeFronts", "FrontChangeDlgNew"},
                                       std::pair{"ExchangeFrontDesign", "FAExchangeDlgNew"}}) {
        SCOPED_TRACE(name);
        const int index = FunctionIndex(name);
        ASSERT_GE(index, 0);
        ResetProgramFolders();
        alerts().ClearRecords();
        driver().expect(dialog, [](ui::Session& s) { s.cancel(); });
        ScriptArgTable args;
        RunUnitPluginFunction(index, args);
        for (const AlertRecord& alert : alerts().Records())
            EXPECT_EQ(alert.text.bytes().find("Error accessing"), std::string::npos) << alert.text.bytes();
        EXPECT_FALSE(std::filesystem::exists(lw / "LW Resources")) << "the default data folder was made";
        std::filesystem::remove_all(lw / "LW Resources");
    }
}

namespace fs = std::filesystem;

// "Change Front Design..." on cabinets drawn with a design chosen in the front editor: each takes the new design
// as the editor builds it when that design is chosen there (its fronts and fittings, none of the front it had),
// or refuses it with the editor's own message and keeps its front.
class FrontDesignExchangeTest : public FrontChangeCommandTest {
protected:
    void SetUp() override
    {
        FrontChangeCommandTest::SetUp();
        RegisterUnitDialogs();
        // The sample installation's front designs.
        const fs::path designs = Favorites() / "FrontDesigns";
        fs::create_directories(designs);
        for (const auto& file :
             fs::directory_iterator(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/FrontDesigns"))
            fs::copy_file(file.path(), designs / file.path().filename(), fs::copy_options::overwrite_existing);
        // The front editor's defaults of new elements, the fixed shelves' connectors among them.
        fs::copy_file(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/FrontDesignPreset.txt",
                      Favorites() / "FrontDesignPreset.txt", fs::copy_options::overwrite_existing);
    }
    void SelectOnly(MCObjectHandle h)
    {
        for (MCObjectHandle o : host().Traversal().SelectedObjects())
            drawing().SetSelected(o, false);
        drawing().SetSelected(h, true);
    }

    // A cabinet of the width given, the design chosen in its front editor as a user draws it.
    MCObjectHandle DrawWith(double x, double width, const char* design)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        drawing().ResetObject(h);
        {
            KMUIDriver driver(h);
            driver.SetDimensionsKeepingOutline(width, driver.GetUnit().GetDepth(), driver.GetUnit().GetHeight());
            driver.Update();
        }
        SelectOnly(h);
        driver().expect("FrontEditDialogLW", [design](ui::Session& e) {
            e.select(FrontEditDialogLW::kFavorites, TXString(design));
            e.ok();
        });
        CommandFolders();
        EXPECT_EQ(kCabinetCommandDone, EditCabinetFronts(h));
        return h;
    }
    void ChangeDesign(MCObjectHandle h, const char* design)
    {
        SelectOnly(h);
        driver().expect("FAExchangeDlgNew", [design](ui::Session& s) {
            s.select(FAExchangeDlgNew::kPopup, TXString(design));
            s.ok();
        });
        CommandFolders();
        EXPECT_TRUE(ExchangeFrontDesign());
    }

    // What a cabinet's lists and drawing are built from: its stored front code and, per front and article,
    // the pieces its fittings list holds.
    struct Built {
        std::string code;
        std::map<std::tuple<std::string, int64_t, std::string>, int> fittings;
        int drawers = 0, doors = 0, leaves = 0;
    };
    static Built BuiltOf(MCObjectHandle h)
    {
        KMUIDriver driver(h);
        Built built;
        built.code = driver.GetUnit().GetFrontCode().bytes();
        FittingList& list = driver.GetUnit().GetFittings()->GetList();
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord* r = list.GetAt(i);
            const uint32_t c = r->GetComponentCode();
            if (c != kCodeDOOR && c != kCodeDRWZ && c != kCodeFAUF)
                continue;
            const char* of = c == kCodeDOOR ? "door" : c == kCodeDRWZ ? "drawer" : "divider";
            built.fittings[{of, r->GetComponentId(), r->GetArticleId().bytes()}] += r->GetQuantity();
        }
        Extended2DPoly outline;
        outline.SetRectangle(driver.GetUnit().GetWidth(), driver.GetUnit().GetHeight(), 1);
        FrontAufteilungModel* model = driver.GetUnit().GetFrontAufteilungModel();
        if (model->LayoutFront(&driver.GetUnit(), &outline, 0))
            model->GetRootNode()->WalkTree(
                [](FrontNode* n, void* out) {
                    Built& b = *static_cast<Built*>(out);
                    b.drawers += n->HasDrawer() ? 1 : 0;
                    b.doors += n->HasDoor() ? 1 : 0;
                    b.leaves += n->HasDoor() ? (n->HasTwoDoorLeaves() ? 2 : 1) : 0;
                },
                &built);
        return built;
    }
    static int Pieces(const Built& b, const char* article)
    {
        int n = 0;
        for (const auto& [key, quantity] : b.fittings)
            n += std::get<2>(key) == article ? quantity : 0;
        return n;
    }
};

struct Change {
    const char* drawn;   // the design the cabinet is drawn with
    const char* design;  // the design it is changed to
    double width;
    int drawers, leaves, hinges;
};

TEST_F(FrontDesignExchangeTest, TheCabinetTakesTheDesignAsTheFrontEditorBuildsIt)
{
    const std::vector<Change> changes = {
        {"Kitchen door", "Three drawers", 900, 3, 0, 0},
        {"Kitchen door", "Kitchen three drawers", 900, 3, 0, 0},
        {"Kitchen door", "Chamfered drawers", 600, 3, 0, 0},
        {"Kitchen door", "Door over drawer", 600, 1, 1, 2},
        {"Kitchen door", "Connectors and clips", 600, 1, 1, 2},
        {"Kitchen door", "Mitred door between double partitions", 600, 0, 3, 6},
        {"Kitchen three drawers", "Kitchen double door", 450, 0, 2, 4},
        {"Kitchen door", "Kitchen double door", 450, 0, 2, 4},
        // The old front's fixed shelves go with their connectors, also where a new divider takes one's id.
        {"Double door over drawers", "Mitred door between double partitions", 600, 0, 3, 6},
        {"Kitchen two doors over drawer", "Mitred door between double partitions", 600, 0, 3, 6},
    };
    double x = 0;
    for (const Change& c : changes) {
        SCOPED_TRACE(std::string(c.drawn) + " changed to " + c.design);
        const MCObjectHandle direct = DrawWith(x, c.width, c.design);
        const MCObjectHandle changed = DrawWith(x + 1000, c.width, c.drawn);
        alerts().ClearRecords();
        ChangeDesign(changed, c.design);
        // The test's installation lacks the other favourites a regeneration reads.
        for (const AlertRecord& alert : alerts().Records())
            if (alert.text.bytes().find("Error accessing") == std::string::npos)
                ADD_FAILURE() << alert.text.bytes();
        const Built want = BuiltOf(direct), got = BuiltOf(changed);
        EXPECT_EQ(c.drawers, want.drawers);
        EXPECT_EQ(c.leaves, want.leaves);
        EXPECT_EQ(c.hinges, Pieces(want, "HI-110"));
        EXPECT_EQ(c.hinges, Pieces(want, "MP-K-NB"));
        EXPECT_EQ(c.drawers, Pieces(want, "SL-500"));
        EXPECT_EQ(want.drawers, got.drawers);
        EXPECT_EQ(want.leaves, got.leaves);
        EXPECT_EQ(want.fittings, got.fittings);
        EXPECT_EQ(want.code, got.code);
        x += 2000;
    }
}

TEST_F(FrontDesignExchangeTest, ADesignTheFrontEditorRefusesIsRefusedWithItsMessageAndTheCabinetKeepsItsFront)
{
    // 350 wide, the drawer beside the door has too little room between the right side and the partition.
    const MCObjectHandle h = DrawWith(0, 350, "Kitchen door");
    const Built before = BuiltOf(h);
    ASSERT_EQ(1, before.leaves);
    alerts().ClearRecords();
    ChangeDesign(h, "Connectors and clips");
    std::vector<std::string> told;
    for (const AlertRecord& alert : alerts().Records())
        if (alert.text.bytes().find("Error accessing") == std::string::npos)
            told.push_back(alert.text.bytes());
    ASSERT_EQ(1u, told.size());
    EXPECT_NE(told[0].find("The segment 'Drawer' is"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("too narrow for its drawer"), std::string::npos) << told[0];
    const Built after = BuiltOf(h);
    EXPECT_EQ(before.code, after.code);
    EXPECT_EQ(before.fittings, after.fittings);
}

// Whichever design makes them, a cabinet's fixed shelves are joined at both ends, as a fixed shelf the front
// editor makes is: a design that names no connector for one ("Door over drawer", "Double door over drawers")
// built it with no hole in it or the sides.
TEST_F(FrontDesignExchangeTest, EveryDesignsFixedShelvesAreJoinedAtBothEnds)
{
    double x = 0;
    int shelves = 0;
    for (const auto& file :
         fs::directory_iterator(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/FrontDesigns")) {
        const std::string design = file.path().stem().string();
        SCOPED_TRACE(design);
        const MCObjectHandle h = DrawWith(x, 800, design.c_str());
        x += 1000;
        KMUIDriver driver(h);
        CabinetUnit& unit = driver.GetUnit();
        Extended2DPoly outline;
        outline.SetRectangle(unit.GetWidth(), unit.GetHeight(), 1);
        FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
        ASSERT_TRUE(model->LayoutFront(&unit, &outline, 0));
        std::vector<const FrontNode*> fixed;
        model->GetRootNode()->WalkTree(
            [](FrontNode* n, void* out) {
                if (n->IsConstructionBottom() && n->GetParent() && !n->IsFirstChild())
                    static_cast<std::vector<const FrontNode*>*>(out)->push_back(n);
            },
            &fixed);
        FittingList& list = unit.GetFittings()->GetList();
        for (const FrontNode* n : fixed) {
            ++shelves;
            for (const char end : {'l', 'r'})
                EXPECT_NE(nullptr, list.FindOfKind(kCodeFAUF, n->GetId(), end, 0))
                    << "fixed shelf " << n->GetId() << ": no connector at its " << end << " end";
        }
    }
    EXPECT_GE(shelves, 8) << "the sample designs' fixed shelves";
}

}  // namespace
