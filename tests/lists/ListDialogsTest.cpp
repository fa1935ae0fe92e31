// The settings dialogs of the production lists, run under the callback driver: their layouts, the
// settings files they read and write, the choices of their popups, the sort popups, the template chooser
// and what they hand to the list builders.

#include "UiFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"

#include <algorithm>
#include <functional>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/MopsenDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "hostobjects/objects/CADObject.h"
#include "host/document/HostDrawing.h"
#include "lists/production/AVArbeitsanweisungenDialog.h"
#include "lists/production/AVArtikelInfo.h"
#include "lists/production/AVListDialogs.h"
#include "lists/production/AVUnterlagenDialog.h"
#include "lists/cutting/BaugruppenVerwaltenDialog.h"
#include "model/partlists/ConstructionGroups.h"
#include "lists/production/AVVoreinstellungenDialog.h"
#include "lists/cutting/UnitInsertionPointDialog.h"
#include "lists/costing/CostingBuilder.h"
#include "lists/costing/CostingSettings.h"
#include "lists/costing/KalkulationDialog.h"
#include "lists/costing/KostenstellenVerwaltenDialog.h"
#include "cabinet/object/Kostenstelle.h"
#include "lists/cutting/ListDialogRunners.h"
#include "lists/production/ProductionListCommands.h"
#include "core/settings/WorkshopPreferences.h"
#include "materials/MaterialNotFoundDialog.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/partlists/TeileListe.h"
#include "model/records/Teil.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

using Strings = std::vector<std::string>;

Strings Choices(Session& s, int id)
{
    Strings texts;
    if (Window* w = s.control(id))
        for (const ListEntry& e : w->entries)
            texts.push_back(e.text.bytes());
    return texts;
}

std::string Shown(Session& s, int id)
{
    Window* w = s.control(id);
    return w && w->current >= 0 ? w->entries[size_t(w->current)].text.bytes() : std::string();
}

// The sample installation as program folder (its template libraries), a fresh data and settings folder.
class ListDialogsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        fs::create_directories(GroupsDir());
        fs::create_directories(CostDir());
        fs::create_directories(DialogsDir());
        ResetSingletonRegistry();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        // The library browser's shop panel keeps its stamps; no catalogue table is made.
        for (const TXString& name : SQLAllTablesList::TableNames())
            if (name != "keyvaluestore")
                RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        SetListDialogRunner({});
        SetCostingDialogRunner({});
        SetAllDocumentsDialogRunner({});
        SetCostCentresDialogRunner({});
        SetUnitGroupsDialogRunner({});
        AVDialog::SetTemplateLibraryBrowser({});
        SetDataTrackerWriter("LW KM PIO", {});
        ReleaseProgramFolders();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        UiFixture::TearDown();
    }

    fs::path GroupsDir() const { return userDir() / "data" / "Settings" / "Virtual Unit Groups"; }
    fs::path CostDir() const { return userDir() / "data" / "Settings" / "Cost Centers"; }
    fs::path DialogsDir() const { return userDir() / "settings" / "Dialogs"; }
    std::string Settings(const std::string& file) const
    {
        return fs::exists(DialogsDir() / file) ? ReadFileBytes(DialogsDir() / file) : std::string("(none)");
    }
    void WriteSettings(const std::string& file, const std::string& text) const { WriteFileBytes(DialogsDir() / file, text); }
    void Worksheets(const Strings& names)
    {
        for (const std::string& name : names)
            ASSERT_TRUE(Host().Document().CreateWorksheet(TXString(name), 2, 2)) << name;
    }

    // A cabinet of the drawing and its row in the data tracker: its unit name and sizes.
    void Unit(const char* id, const char* name, double depth)
    {
        PlaceCabinet(id);
        WriteUnitRow(id, name, depth);
    }
    void PlaceCabinet(const char* id)
    {
        auto& d = host().drawing();
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        CabinetUnit cabinet;
        cabinet.GetCarcassRecord()->SetUnitId(id);
        cabinet.WriteRecords(nullptr, CADObject(d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0)));
    }
    DataTracker& Tracker()
    {
        if (!fTracker) {
            fTracker = std::make_shared<DataTracker>(&host());
            host().RegisterInterface(IID_DataTracker, [t = fTracker] { return t; });
            SQLiteDB::Instance();
        }
        return *fTracker;
    }
    void WriteUnitRow(const char* id, const char* name, double depth)
    {
        DataTracker& tracker = Tracker();
        const TXString key(id);
        tracker.SetText(key, 0, "part_documentid", GetCurrentDocumentUUID());
        tracker.SetText(key, 0, "part_type", "LW KM PIO");
        tracker.SetText(key, 0, "unit_unitname", name);
        tracker.SetReal(key, 0, "unit_unitwidth", 600);
        tracker.SetReal(key, 0, "unit_unitheight", 720);
        tracker.SetReal(key, 0, "unit_unitdepth", depth);
        tracker.SetText(key, 0, "unit_unitid", id);
        tracker.SetText(key, 0, "part_itemid", "PB-19");
        tracker.SetReal(key, 0, "part_length", 720);
        tracker.SetReal(key, 0, "part_width", 560);
        tracker.SetReal(key, 0, "part_depth", 19);
        tracker.SetInt(key, 0, "part_boardcount", 1);
    }

    // The lists' dialogs installed and a drawing whose cabinet the command run's tracker learns when the
    // command prepares the document, with a tracked object selected.
    void PrepareListCommand()
    {
        InstallListDialogs();
        PlaceCabinet("{A}");
        Tracker();
        SetDataTrackerWriter("LW KM PIO", [this](MCObjectHandle) { WriteUnitRow("{A}", "Base 60", 560); });
        auto& d = host().drawing();
        d.RegisterPluginType("LW Worktop", {}, nullptr);
        d.SetSelected(d.CreatePluginObject("LW Worktop", WorldPt(0, 0), 0), true);
    }

    std::shared_ptr<DataTracker> fTracker;
};

// ---------------------------------------------------------------------------------------------------
// The cutting list: layout, choices, settings file and record

TEST_F(ListDialogsTest, CuttingListShowsItsChoicesAndWritesItsKeys)
{
    Unit("{A}", "Base & 60", 560);
    Unit("{B}", "Wall 60", 300);
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Doors\r\n");
    Worksheets({"LWST-A", "Other", "Copy of lwst-a", "LWTR-Boards"});
    WriteSettings("dP_CuttingList.txt", "ListName:Stored\r\nListUnitGroup:fronts\r\nListTemplate:copy of LWST-A\r\n"
                                        "OverwriteWorksheets:0\r\nListSort1:Description\r\nListSort2:Item No.\r\n"
                                        "PerUnitList:1\r\n");
    driver().expect("AVStuecklisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Cutting List");
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        const std::map<int, std::string> texts = {
            {10, "Name:"},          {12, "Unit group:"}, {14, "Template:"},       {16, ""},
            {17, "Others..."},      {18, "Worksheet"},   {19, "Overwrite worksheets"}, {20, "Show worksheets"},
            {21, "Sort by:"},       {23, "And by:"},     {25, "And by:"},         {27, "One list for each cabinet"}};
        for (const auto& [id, text] : texts) {
            ASSERT_TRUE(s.control(id)) << id;
            EXPECT_EQ(s.text(id).bytes(), text) << id;
        }
        EXPECT_FALSE(s.control(28));
        // The name field, the popups and the button line up left and right; the sort labels end together.
        for (int id : {13, 15, 17}) {
            EXPECT_EQ(s.control(id)->rect.left, s.control(11)->rect.left) << id;
            EXPECT_EQ(s.control(id)->rect.right, s.control(11)->rect.right) << id;
        }
        EXPECT_EQ(s.control(18)->rect.right, s.control(11)->rect.right);
        EXPECT_EQ(s.control(21)->rect.right, s.control(23)->rect.right);
        EXPECT_EQ(s.control(22)->rect.left, s.control(24)->rect.left);
        EXPECT_EQ(s.text(11).bytes(), "Base & 60") << "the first unit, not the stored name";
        EXPECT_EQ(Choices(s, 13), (Strings{"All Unit parts", "-", "Fronts"}));
        EXPECT_EQ(Shown(s, 13), "Fronts");
        EXPECT_EQ(Choices(s, 15), (Strings{"LWST-A", "Copy of lwst-a"})) << "the prefix anywhere, any case";
        EXPECT_EQ(Shown(s, 15), "Copy of lwst-a");
        EXPECT_EQ(Choices(s, 22), (Strings{"None", "Item No.", "Order-No.", "Description", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        EXPECT_EQ(Choices(s, 24), (Strings{"None", "Item No.", "Order-No.", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Order-No.", "Thickness/Length/Width", "Thickness/Width/Length"}));
        EXPECT_EQ(Shown(s, 24), "Item No.");
        EXPECT_EQ(Shown(s, 26), "None");
        EXPECT_TRUE(s.enabled(25) && s.enabled(26));
        EXPECT_EQ(s.checked(19), 0);
        EXPECT_EQ(s.checked(20), 1) << "a missing key gives its default";
        EXPECT_EQ(s.checked(27), 1);
        EXPECT_TRUE(s.enabled(1));
        s.set(11, "Kitchen & Co");
        s.select(15, "LWST-A");
        s.ok();
    });
    AVStuecklisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(Settings("dP_CuttingList.txt"),
              "ListName:Kitchen & Co\r\nListUnitGroup:Fronts\r\nListTemplate:LWST-A\r\nOverwriteWorksheets:0\r\n"
              "ShowWorksheets:1\r\nListSort1:Description\r\nListSort2:Item No.\r\nListSort3:None\r\nPerUnitList:1\r\n");
    ListSettings settings;
    settings.supplier = "kept";
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.name.bytes(), "Kitchen & Co");
    EXPECT_EQ(settings.unitGroup.bytes(), "Fronts");
    EXPECT_EQ(settings.templateName.bytes(), "LWST-A");
    EXPECT_EQ(settings.supplier.bytes(), "kept") << "the cutting list has no supplier";
    EXPECT_EQ(settings.sort1.bytes(), "Description");
    EXPECT_EQ(settings.sort3.bytes(), "None");
    EXPECT_TRUE(!settings.overwrite && settings.show && settings.perUnit);
}

// ---------------------------------------------------------------------------------------------------
// Sort popups, suppliers, no template; Cancel writes nothing

TEST_F(ListDialogsTest, SortPopupsKeepTheirKeysApartAndDisableLaterRows)
{
    WriteSettings("dP_BoardsList.txt", "ListSort1:Description\r\nListSort2:Item No.\r\nListSort3:Order-No.\r\n"
                                       "ListSupplier:Gone\r\n");
    driver().expect("AVTraegermateriallisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Boards");
        EXPECT_EQ(s.text(14), "Supplier:");
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-"})) << "no catalogue rows";
        EXPECT_EQ(Shown(s, 15), "All");
        EXPECT_TRUE(Choices(s, 17).empty());
        EXPECT_FALSE(s.enabled(1)) << "no template worksheet";
        EXPECT_EQ(s.text(11), "") << "no units";
        EXPECT_FALSE(s.control(29)) << "no units: no per-unit box";

        // Row 1 takes the key row 2 showed: row 2 falls back to "None"; row 3 keeps its enabling.
        s.select(24, "Item No.");
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Order-No.", "Description", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        EXPECT_EQ(Shown(s, 26), "None");
        EXPECT_EQ(Shown(s, 28), "Order-No.");
        EXPECT_TRUE(s.enabled(27) && s.enabled(28));
        // Row 1 "None": rows 2 and 3 disabled, their selections kept.
        s.select(24, "None");
        EXPECT_FALSE(s.enabled(25) || s.enabled(26) || s.enabled(27) || s.enabled(28));
        EXPECT_EQ(Shown(s, 28), "Order-No.");
        s.cancel();
    });
    AVTraegermateriallisteDialog boards;
    EXPECT_FALSE(boards.Run());
    EXPECT_EQ(Settings("dP_BoardsList.txt").find("ListSort1:None"), std::string::npos) << "cancel writes nothing";

    // The same course with OK: the disabled rows are written as they stand.
    WriteSettings("dP_EdgeSingleList.txt", "ListSort1:Description\r\nListSort2:Item No.\r\nListSort3:Order-No.\r\n");
    Worksheets({"LWKE-Edges"});
    driver().expect("AVKantenlisteEinzelnDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edging (Single) List");
        EXPECT_TRUE(s.enabled(1));
        s.select(24, "None");
        s.ok();
    });
    AVKantenlisteEinzelnDialog edges;
    ASSERT_TRUE(edges.Run());
    EXPECT_EQ(Settings("dP_EdgeSingleList.txt"),
              "ListName:\r\nListUnitGroup:All Unit parts\r\nListSupplier:All\r\nListTemplate:LWKE-Edges\r\n"
              "OverwriteWorksheets:1\r\nShowWorksheets:1\r\nListSort1:None\r\nListSort2:Item No.\r\n"
              "ListSort3:Order-No.\r\nPerUnitList:0\r\n");
    ListSettings settings;
    edges.GetListSettings(settings);
    EXPECT_EQ(settings.supplier.bytes(), "All");
    EXPECT_EQ(settings.sort2.bytes(), "Item No.");
}

TEST_F(ListDialogsTest, SuppliersOfTheKindsCatalogueOnceEach)
{
    ResetSQLTableClasses();
    RegisterMaterialTableClasses();
    SQLiteDB& db = *SQLiteDB::Instance();
    ASSERT_EQ(db.Exec("DELETE FROM boards"), 0);
    ASSERT_EQ(db.Exec("DELETE FROM edgebandings"), 0);
    ASSERT_EQ(db.Exec("INSERT INTO boards (id, supplier) VALUES ('B1', 'Holm'), ('B2', 'HOLM'), ('B3', 'Nord')"),
              0);
    ASSERT_EQ(db.Exec("INSERT INTO edgebandings (id, supplier) VALUES ('E1', 'Kante & Co')"), 0);
    driver().expect("AVTraegermateriallisteDialog", [](Session& s) {
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-", "Holm", "Nord"}));
        s.cancel();
    });
    AVTraegermateriallisteDialog boards;
    boards.Run();
    WriteSettings("dP_EdgeTotalList.txt", "ListSupplier:Kante & Co\r\n");
    driver().expect("AVKantenlisteLFMDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edging (Total) List");
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-", "Kante && Co"})) << "shown as a dialog text";
        EXPECT_EQ(s.selected(15), 2);
        s.cancel();
    });
    AVKantenlisteLFMDialog edges;
    edges.Run();
    EXPECT_EQ(edges.GetSupplierChoices().GetAt(2).bytes(), "Kante & Co") << "kept as chosen";
}

TEST_F(ListDialogsTest, IndexOfAStoredChoiceIsTheLastEqualEntry)
{
    const TXStringArray list{"All Unit parts", "-", "Fronts", "fronts"};
    struct Case {
        const char* text;
        int16_t index;
    };
    for (const Case& c : {Case{"FRONTS", 3}, Case{"All Unit parts", 0}, Case{"Removed", 0}, Case{"", 0}})
        EXPECT_EQ(AVDialog::IndexOfChoice(list, c.text), c.index) << c.text;
    EXPECT_EQ(AVDialog::IndexOfChoice(TXStringArray(), "x"), 0);
}

// ---------------------------------------------------------------------------------------------------
// The reduced and the differing dialogs

// Two equal cabinets are one entry of the list but two cabinets: a list per cabinet is offered for them
// (its box 16); one cabinet alone has none.
TEST_F(ListDialogsTest, MaterialsRequiredHasNoWorksheetGroupAndAPerUnitBoxForTwoEqualCabinets)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "base 60", 560);  // equal but for case: one entry, two cabinets
    WriteSettings("dP_MaterialsRequiredList.txt", "ListUnitGroup:Removed\r\nPerUnitList:1\r\nListTemplate:x\r\n");
    driver().expect("AVMaterialbedarfDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Materials Required");
        EXPECT_EQ(s.text(14), "Overwrite worksheets");
        for (int id : {15, 17, 18, 20})
            EXPECT_FALSE(s.control(id)) << id;
        EXPECT_TRUE(s.control(16)) << "a list per cabinet for the two";
        EXPECT_EQ(Shown(s, 13), "All Unit parts") << "a removed group selects the first entry";
        EXPECT_EQ(s.text(11), "Base 60");
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    AVMaterialbedarfDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(Settings("dP_MaterialsRequiredList.txt"),
              "ListName:Base 60\r\nListUnitGroup:All Unit parts\r\nOverwriteWorksheets:1\r\nPerUnitList:1\r\n");
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_TRUE(settings.templateName.IsEmpty() && settings.sort1.IsEmpty() && !settings.show && settings.perUnit);
    EXPECT_EQ(settings.unitGroup.bytes(), "All Unit parts");
}

TEST_F(ListDialogsTest, OneCabinetHasNoPerUnitBox)
{
    Unit("{A}", "Base 60", 560);
    WriteSettings("dP_MaterialsRequiredList.txt", "PerUnitList:1\r\n");
    driver().expect("AVMaterialbedarfDialog", [](Session& s) {
        EXPECT_FALSE(s.control(16));
        s.ok();
    });
    AVMaterialbedarfDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_FALSE(settings.perUnit);
}

TEST_F(ListDialogsTest, FittingsHaveTwoSortKeysAndIgnoreAThird)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Base 60", 300);  // another depth: two units
    Worksheets({"LWBS-Fittings"});
    WriteSettings("dP_FunctionalHardwareList.txt", "ListSort1:Supplier\r\nListSort2:Supplier\r\nListSort3:Item No.\r\n");
    driver().expect("AVBeschlaglisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Functional Hardware");
        EXPECT_EQ(Choices(s, 24), (Strings{"None", "Item No.", "Supplier"}));
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Item No."}));
        EXPECT_EQ(Shown(s, 26), "None");
        EXPECT_FALSE(s.control(28));
        EXPECT_EQ(s.text(27), "One list for each cabinet");
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-"}));
        s.check(27, 1);
        s.ok();
    });
    AVBeschlaglisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(Settings("dP_FunctionalHardwareList.txt"),
              "ListName:Base 60\r\nListUnitGroup:All Unit parts\r\nListSupplier:All\r\nListTemplate:LWBS-Fittings\r\n"
              "OverwriteWorksheets:1\r\nShowWorksheets:1\r\nListSort1:Supplier\r\nListSort2:None\r\nPerUnitList:1\r\n");
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_TRUE(settings.perUnit);
    EXPECT_TRUE(settings.sort3.IsEmpty());
}

TEST_F(ListDialogsTest, UnitListOnlyNamesTemplateAndSwitches)
{
    Worksheets({"LWMO-Units"});
    driver().expect("AVMoebellisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Unit");
        EXPECT_EQ(s.text(12), "Template:");
        EXPECT_EQ(s.text(15), "Others...");
        EXPECT_EQ(s.text(16), "Worksheet");
        EXPECT_FALSE(s.control(19));
        s.check(18, 0);
        s.ok();
    });
    AVMoebellisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(Settings("dP_UnitList.txt"),
              "ListName:\r\nListTemplate:LWMO-Units\r\nOverwriteWorksheets:1\r\nShowWorksheets:0\r\n");
}

TEST_F(ListDialogsTest, InstructionsKeepBasisAndHideLaborTime)
{
    WriteFileBytes(CostDir() / "Shop.txt", "Saw\t1\r\n");
    WriteFileBytes(CostDir() / "Bench.txt", "Edge\t1\r\n");
    WriteSettings("dP_InstructionList.txt", "ListName:Old\r\nListBasis:Removed\r\nShowWorksheets:0\r\n");
    driver().expect("AVArbeitsanweisungenDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Instructions");
        EXPECT_EQ(s.text(12), "Costing basis (labor):");
        EXPECT_EQ(s.text(19), "Hide labor time = 0");
        EXPECT_FALSE(s.control(20)) << "no units";
        EXPECT_EQ(s.text(11), "");
        EXPECT_EQ(Choices(s, 13).size(), 2u);
        EXPECT_EQ(s.selected(13), 0) << "a removed cost centre selects the first";
        EXPECT_EQ(s.checked(19), 1) << "absent: on";
        EXPECT_EQ(s.checked(18), 0);
        EXPECT_TRUE(s.enabled(1));
        s.select(13, "Bench");
        s.ok();
    });
    AVArbeitsanweisungenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(Settings("dP_InstructionList.txt"),
              "ListName:\r\nListBasis:Bench\r\nListUnitGroup:All Unit parts\r\nOverwriteWorksheets:1\r\n"
              "ShowWorksheets:0\r\nHideLaborTime:1\r\nPerUnitList:0\r\n");
    ListSettings settings;
    settings.templateName = "kept";
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.GetBasis().bytes(), "Bench");
    EXPECT_TRUE(settings.GetHideLaborTime());
    EXPECT_EQ(settings.templateName.bytes(), "kept");
    EXPECT_TRUE(settings.overwrite && !settings.show && !settings.perUnit);
}

// ---------------------------------------------------------------------------------------------------
// "Others...": the template library

TEST_F(ListDialogsTest, OthersImportsATemplateOrEmptiesIt)
{
    AVDialog::SetTemplateLibraryBrowser(&ChooseConfiguredResource);
    driver().expect("AVStuecklisteDialog", [&](Session& s) {
        EXPECT_FALSE(s.enabled(1));
        driver().expect("MopsenDialog", [](Session& b) { b.cancel(); });
        s.click(17);
        EXPECT_TRUE(Choices(s, 15).empty());
        EXPECT_FALSE(s.enabled(1)) << "a cancelled browser keeps OK disabled";
        driver().expect("MopsenDialog", [](Session& b) {
            const Strings rows = [&] {
                Strings names;
                for (const ListRow& row : b.control(12)->rows)
                    names.push_back(row.cells.empty() ? std::string() : row.cells[0].text.bytes());
                return names;
            }();
            int chosen = -1;
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == "LWST-Cutting list")
                    chosen = int(i);
            ASSERT_GE(chosen, 0) << ::testing::PrintToString(rows);
            b.select(12, chosen).ok();
        });
        s.click(17);
        EXPECT_EQ(Shown(s, 15), "LWST-Cutting list");
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    AVStuecklisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.templateName.bytes(), "LWST-Cutting list");

    // The unit list's configuration names the template library too: its browser offers "LWMO-Units".
    driver().expect("AVMoebellisteDialog", [&](Session& s) {
        driver().expect("MopsenDialog", [](Session& b) {
            int chosen = -1;
            for (size_t i = 0; i < b.control(12)->rows.size(); ++i)
                if (!b.control(12)->rows[i].cells.empty() && b.control(12)->rows[i].cells[0].text.bytes() == "LWMO-Units")
                    chosen = int(i);
            ASSERT_GE(chosen, 0);
            b.select(12, chosen).ok();
        });
        s.click(15);
        EXPECT_EQ(Shown(s, 13), "LWMO-Units");
        s.cancel();
    });
    AVMoebellisteDialog units;
    EXPECT_FALSE(units.Run());
    alerts().ClearRecords();
}

// ---------------------------------------------------------------------------------------------------
// The commands open the dialogs

TEST_F(ListDialogsTest, ListCommandsOpenTheirDialogs)
{
    PrepareListCommand();
    driver().expect("AVStuecklisteDialog", [](Session& s) { s.cancel(); });
    RunCuttingListCommand();
    driver().expect("AVMaterialbedarfDialog", [](Session& s) { s.ok(); });
    RunMaterialsRequiredCommand();
    Strings sheets;
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        sheets.push_back(Host().Document().GetObjectName(h).bytes());
    EXPECT_EQ(sheets, Strings{"List (Materials Required) - Base 60"});
}

// No item of a list dialog, nor of any page of one, covers another.
TEST_F(ListDialogsTest, NoItemOfAListDialogCoversAnother)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } dialogs[] = {{"AVStuecklisteDialog", [] { AVStuecklisteDialog().Run(); }},
                   {"AVMaterialbedarfDialog", [] { AVMaterialbedarfDialog().Run(); }},
                   {"AVBeschlaglisteDialog", [] { AVBeschlaglisteDialog().Run(); }},
                   {"AVMoebellisteDialog", [] { AVMoebellisteDialog().Run(); }},
                   {"AVArbeitsanweisungenDialog", [] { AVArbeitsanweisungenDialog().Run(); }},
                   {"KalkulationDialog", [] { KalkulationDialog().Run(); }},
                   {"AVUnterlagenDialog", [] { AVUnterlagenDialog().Run(); }},
                   {"BaugruppenVerwaltenDialog", [] { BaugruppenVerwaltenDialog().Run(); }},
                   {"AVVoreinstellungenDialog", [] {
                        ProductionPreferencesEdit edit;
                        RunProductionPreferencesDialog(edit);
                    }}};
    for (const auto& d : dialogs) {
        bool opened = false;
        driver().expect(d.name, [&](Session& s) {
            opened = true;
            EXPECT_EQ("", ItemOverlaps(*s.window())) << d.name;
            s.cancel();
        });
        d.run();
        EXPECT_TRUE(opened) << d.name;
        alerts().ClearRecords();
    }
}

// Each list dialog as it opens on stored settings that differ from its defaults: where its items stand,
// what they say and which entries and boxes the settings chose.
TEST_F(ListDialogsTest, EachListDialogsLook)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Doors\r\n");
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteFileBytes(CostDir() / "Site.txt", "");
    Worksheets({"LWST-A", "LWST-B", "LWTR-A", "LWTR-B", "LWBS-A", "LWBS-B", "LWKE-A", "LWKE-B", "LWKL-A", "LWKL-B",
                "LWMO-A", "LWMO-B", "LWMB-A", "LWMB-B", "LWAN-A", "LWAN-B"});
    const std::string common = "ListName:Stored\r\nListUnitGroup:Fronts\r\nOverwriteWorksheets:0\r\nShowWorksheets:0\r\n"
                               "PerUnitList:1\r\nListSort1:Description\r\nListSort2:Item No.\r\n";
    const struct Case {
        const char* name;
        const char* file;
        std::string settings;
        std::function<void()> run;
        const char* look;
    } cases[] = {
        {"AVStuecklisteDialog", "dP_CuttingList.txt", common + "ListTemplate:LWST-B\r\n", [] { AVStuecklisteDialog().Run(); },
         R"look(
1 button 224,247,294,269 "OK"
2 button 300,247,370,269 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Template:"
15 combo 162,50,370,70 entries 2 "LWST-B"
16 static 8,71,160,87
17 button 162,71,370,93 "Others..."
18 group 8,94,370,220 "Worksheet"
  19 button 8,18,188,36 "Overwrite worksheets"
  20 button 8,37,148,55 "Show worksheets"
  21 static 8,56,72,72 "Sort by:"
  22 combo 74,56,258,76 entries 6 "Description"
  23 static 16,77,72,93 "And by:"
  24 combo 74,77,258,97 entries 5 "Item No."
  25 static 16,98,72,114 "And by:"
  26 combo 74,98,258,118 entries 4 "None"
27 button 8,221,228,239 "One list for each cabinet" [x]
)look"},
        {"AVTraegermateriallisteDialog", "dP_BoardsList.txt", common + "ListTemplate:LWTR-B\r\n", [] { AVTraegermateriallisteDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWTR-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVBeschlaglisteDialog", "dP_FunctionalHardwareList.txt", common + "ListTemplate:LWBS-B\r\n", [] { AVBeschlaglisteDialog().Run(); },
         R"look(
1 button 224,247,294,269 "OK"
2 button 300,247,370,269 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWBS-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,220 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 3 "None"
  25 static 16,77,72,93 "And by:" disabled
  26 combo 74,77,258,97 entries 3 "Item No." disabled
27 button 8,221,228,239 "One list for each cabinet" [x]
)look"},
        {"AVKantenlisteEinzelnDialog", "dP_EdgeSingleList.txt", common + "ListTemplate:LWKE-B\r\n", [] { AVKantenlisteEinzelnDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWKE-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVKantenlisteLFMDialog", "dP_EdgeTotalList.txt", common + "ListTemplate:LWKL-B\r\n", [] { AVKantenlisteLFMDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWKL-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVMoebellisteDialog", "dP_UnitList.txt", common + "ListTemplate:LWMO-B\r\n", [] { AVMoebellisteDialog().Run(); },
         R"look(
1 button 224,144,294,166 "OK"
2 button 300,144,370,166 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Template:"
13 combo 162,29,370,49 entries 2 "LWMO-B"
14 static 8,50,160,66
15 button 162,50,370,72 "Others..."
16 group 8,73,370,136 "Worksheet"
  17 button 8,18,188,36 "Overwrite worksheets"
  18 button 8,37,148,55 "Show worksheets"
)look"},
        {"AVMaterialbedarfDialog", "dP_MaterialsRequiredList.txt", common + "ListTemplate:LWMB-B\r\n", [] { AVMaterialbedarfDialog().Run(); },
         R"look(
1 button 224,95,294,117 "OK"
2 button 300,95,370,117 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 button 8,50,188,68 "Overwrite worksheets"
16 button 8,69,228,87 "One list for each cabinet" [x]
)look"},
        {"AVArbeitsanweisungenDialog", "dP_InstructionList.txt", common + "ListBasis:Site\r\n", [] { AVArbeitsanweisungenDialog().Run(); },
         R"look(
1 button 320,180,390,202 "OK"
2 button 396,180,466,202 "Cancel"
10 static 8,8,48,24 "Name:"
11 edit 186,8,466,28 "Base 60"
12 static 8,29,184,45 "Costing basis (labor):"
13 combo 186,29,466,49 entries 2 "Site"
14 static 8,50,96,66 "Unit group:"
15 combo 186,50,466,70 entries 3 "Fronts"
16 group 8,71,466,153 "Worksheet"
  17 button 8,18,188,36 "Overwrite worksheets"
  18 button 8,37,148,55 "Show worksheets"
  19 button 8,56,180,74 "Hide labor time = 0" [x]
20 button 8,154,228,172 "One list for each cabinet" [x]
)look"},
        {"KalkulationDialog", "Costing.txt", "CostingName:Stored\r\nCostingBasis:Site\r\nCostingUnitGroup:Fronts\r\nWarn:1\r\nSeparateCosting:1\r\n", [] { KalkulationDialog().Run(); },
         R"look(
1 button 310,361,398,383 "Calculate"
2 button 404,361,474,383 "Cancel"
10 static 8,8,168,24 "Name:"
11 edit 170,8,474,28 "Base 60"
12 static 8,29,168,45 "Costing basis (labor):"
13 combo 170,29,450,49 entries 2 "Site"
14 static 8,50,168,66 "Unit group:"
15 combo 170,50,450,70 entries 3 "Fronts"
16 group 170,71,392,334 "Worksheets"
  17 button 8,18,188,36 "Overwrite worksheets" [x]
  18 button 8,41,172,59 "Calculate material" [x]
  19 static 8,60,40,76
  20 button 42,60,166,78 "Show material" [x]
  21 static 8,79,40,95
  22 button 42,79,174,97 "Show subtotals" [x]
  23 static 8,98,40,114
  24 static 42,98,202,114 "Missing material:"
  25 static 8,115,40,131
  26 button 42,115,94,133 "Warn"
  27 static 8,134,40,150
  28 button 42,134,118,152 "Include" [x]
  29 button 8,157,148,175 "Calculate labor" [x]
  30 static 8,176,40,192
  31 button 42,176,142,194 "Show labor" [x]
  32 static 8,195,40,211
  33 button 42,195,214,213 "Hide labor time = 0" [x]
  34 button 8,218,172,236 "Calculate overview" [x]
  35 static 8,237,40,253
  36 button 42,237,166,255 "Show overview" [x]
37 button 8,335,212,353 "Separate costing / unit" [x]
)look"},
        {"AVUnterlagenDialog", "dP_AllDocuments.txt", "ListName:Stored\r\nCuttingListTemplate:LWST-B\r\nCostingBasis:Site\r\nCreateCoveringsList:0\r\nCreateUnitList:0\r\nPerUnitList:1\r\nShowWorksheets:0\r\n", [] { AVUnterlagenDialog().Run(); },
         R"look(
1 button 342,403,412,425 "OK"
2 button 418,403,488,425 "Cancel"
10 static 8,8,168,24 "Name:"
11 edit 170,8,434,28 "Base 60"
12 group 8,29,488,338 "Documents"
  13 button 8,18,124,36 "Cutting List" [x]
  14 combo 190,18,374,38 entries 2 "LWST-B"
  15 button 376,18,464,40 "Others..."
  16 button 8,43,76,61 "Boards" [x]
  17 combo 190,43,374,63 entries 2 "LWTR-A"
  18 button 376,43,464,65 "Others..."
  19 button 8,68,100,86 "Coverings"
  20 combo 190,68,374,88 disabled
  21 button 376,68,464,90 "Others..." disabled
  22 button 8,93,180,111 "Functional Hardware" [x]
  23 combo 190,93,374,113 entries 2 "LWBS-A"
  24 button 376,93,464,115 "Others..."
  25 button 8,118,188,136 "Edging (Single) List" [x]
  26 combo 190,118,374,138 entries 2 "LWKE-A"
  27 button 376,118,464,140 "Others..."
  28 button 8,143,180,161 "Edging (Total) List" [x]
  29 combo 190,143,374,163 entries 2 "LWKL-A"
  30 button 376,143,464,165 "Others..."
  31 button 8,168,100,186 "Unit List"
  32 combo 190,168,374,188 entries 2 "LWMO-A" disabled
  33 button 376,168,464,190 "Others..." disabled
  34 button 8,193,124,211 "Instructions" [x]
  35 combo 190,193,374,213 entries 2 "Shop"
  36 button 8,216,172,234 "Materials Required" [x]
  37 button 8,237,84,255 "Costing" [x]
  38 combo 190,237,374,257 entries 2 "Site"
  39 static 8,258,40,274
  40 button 42,258,158,276 "Show Costing" [x]
  41 button 8,279,68,297 "Quote" [x]
  42 combo 190,279,374,299 entries 2 "LWAN-A"
  43 button 376,279,464,301 "Others..."
44 button 8,339,188,357 "Overwrite worksheets" [x]
45 button 8,358,148,376 "Show worksheets"
46 button 8,377,260,395 "One document for each cabinet" [x]
)look"},
        {"BaugruppenVerwaltenDialog", "", "", [] { BaugruppenVerwaltenDialog().Run(); },
         R"look(
1 button 766,971,836,993 "OK"
2 button 842,971,912,993 "Cancel"
10 group 8,8,912,286
  11 listview 8,18,808,220 rows 1
  12 button 8,221,78,243 "Add"
  13 button 80,221,168,243 "Duplicate" disabled
  14 button 170,221,240,243 "Delete" disabled
  15 static 8,250,104,266 "Description:" disabled
  16 edit 106,250,266,270 disabled
17 group 8,287,472,929 "Unit"
  18 listview 8,18,368,634 rows 71 disabled
19 group 474,287,850,929 "Functional hardware"
  20 listview 8,18,368,634 rows 34 disabled
21 static 8,930,168,946
22 static 8,947,168,963
)look"},
    };
    for (const Case& c : cases) {
        if (*c.file)
            WriteSettings(c.file, c.settings);
        bool opened = false;
        driver().expect(c.name, [&](Session& s) {
            opened = true;
            EXPECT_EQ("", ItemOverlaps(*s.window())) << c.name;
            EXPECT_EQ(c.look, "\n" + ItemLayout(*s.window())) << c.name;
            s.cancel();
        });
        c.run();
        EXPECT_TRUE(opened) << c.name;
        alerts().ClearRecords();
    }
}

// ---------------------------------------------------------------------------------------------------
// Article records

TEST(AVArtikelInfoTest, MarkFollowsTheFirstArticleId)
{
    AVArtikelInfo info(TXString(), "Oak", "O-1", "Supplier", 12.5, 2, "KA1");
    EXPECT_TRUE(info.GetMark().IsEmpty());
    info.SetArticleId("B1");
    EXPECT_EQ(info.GetMark().bytes(), "X");
    info.SetArticleId(TXString());
    EXPECT_EQ(info.GetMark().bytes(), "X") << "an empty id keeps the mark";
    EXPECT_EQ(AVArtikelInfo("E1", "", "", "", 0, 0, "BE2").GetMark().bytes(), "X");

    AVArtikelInfoListe list;
    for (const char* code : {"KA1", "KA2", "BS1"})
        list.Append(new AVArtikelInfo("A", "", "", "", 0, 0, code));
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetAt(2)->GetCode().bytes(), "BS1");
    EXPECT_EQ(list.GetAt(3), nullptr);
}


// ---------------------------------------------------------------------------------------------------
// The costing settings dialog

TEST_F(ListDialogsTest, CostingDialogReadsItsFileAndOffersSetsAndGroups)
{
    Unit("{A}", "Base 60", 560);
    for (int i = 0; i < 25; ++i)
        WriteFileBytes(GroupsDir() / TXString::Formatted("Group %02d.txt", i).bytes(), "Doors\r\n");
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteFileBytes(CostDir() / "SHOP.txt", "");
    WriteSettings("Costing.txt", "CostingName:Stored\r\nCostingBasis:shop\r\nCostingUnitGroup:Gone\r\nWarn:1\r\n"
                                 "SeparateCosting:1\r\nShowLabor:\r\n");
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Costing");
        EXPECT_EQ(s.text(1), "Calculate");
        EXPECT_EQ(s.text(11).bytes(), "Base 60") << "the first unit, not the stored name";
        const Strings basis = Choices(s, 13);
        ASSERT_EQ(basis.size(), 2u);
        EXPECT_EQ(Shown(s, 13), basis[1]) << "the later of two names equal but for case";
        const Strings groups = Choices(s, 15);
        ASSERT_EQ(groups.size(), 27u) << "every group, as the lists offer them";
        EXPECT_EQ(groups[0], "All Unit parts");
        EXPECT_EQ(groups[1], "-");
        EXPECT_EQ(Shown(s, 15), "All Unit parts") << "a group no longer there";
        EXPECT_EQ(s.checked(28), 1) << "\"Warn\" holds the state of \"Include\"";
        EXPECT_EQ(s.checked(26), 0);
        EXPECT_EQ(s.checked(31), 1) << "an empty value gives the default";
        EXPECT_FALSE(s.control(37)) << "one unit: no separate costing";
        EXPECT_EQ(s.control(11)->rect.left, s.control(13)->rect.left);
        s.click(26);
        EXPECT_EQ(s.checked(28), 0);
        s.set(11, "Kitchen");
        s.ok();
    });
    KalkulationDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const std::string written = Settings("Costing.txt");
    EXPECT_NE(written.find("CostingName:Kitchen\r\n"), std::string::npos);
    EXPECT_NE(written.find("CostingUnitGroup:All Unit parts\r\n"), std::string::npos);
    EXPECT_NE(written.find("Warn:0\r\n"), std::string::npos);
    EXPECT_NE(written.find("SeparateCosting:0\r\n"), std::string::npos);
    CostingSettings settings;
    settings.CopyFromDialog(dialog);
    EXPECT_EQ(settings.name.bytes(), "Kitchen");
    EXPECT_FALSE(settings.warn);
    EXPECT_FALSE(settings.separateCosting);
    EXPECT_TRUE(settings.calculateLabor && settings.overwrite);
}

// The two buttons through the builder to the material sheet: "Include" lists a covering the catalogue does
// not price at 3 pieces and nothing, "Warn" names it in "Missing materials" and leaves it off the sheet.
TEST_F(ListDialogsTest, CostingButtonsListOrReportTheUnpricedParts)
{
    Unit("{A}", "Base 60", 560);
    struct Case {
        int button;
        bool listed;
    };
    for (const Case c : {Case{28, true}, Case{26, false}}) {
        SCOPED_TRACE(c.button);
        driver().expect("KalkulationDialog", [&](Session& s) {
            s.set(11, "Kitchen");
            s.click(c.button);
            s.ok();
        });
        KalkulationDialog dialog;
        ASSERT_TRUE(dialog.Run());
        CostingSettings settings;
        settings.CopyFromDialog(dialog);
        int reports = 0;
        if (!c.listed)
            driver().expect("MaterialNotFoundDialog", [&](Session& s) {
                ++reports;
                ASSERT_EQ(s.control(MaterialNotFoundDialog::kList)->rows.size(), 1u);
                EXPECT_EQ(s.control(MaterialNotFoundDialog::kList)->rows[0].cells[0].text.bytes(), "HPL-A");
                s.ok();
            });
        TeileListe parts;
        parts.Append(new Belag("HPL-A", 700, 500, 0.8, 3, "Door", "Base 60", 600, 720, 560, 0, 0, 0, 0, ""));
        MaterialInfoListen lines;
        BuildMaterialCostSheet(lines, settings, parts, WorkshopPreferences(), "", "");
        EXPECT_EQ(reports, c.listed ? 0 : 1);
        const MCObjectHandle sheet = Host().Document().GetNamedObject("Costing (Material) - Kitchen");
        ASSERT_TRUE(sheet);
        int found = 0;
        for (int32_t row = 1; row <= 40; ++row)
            if (Host().Document().GetWorksheetCellValue(sheet, row, 1).text.bytes() == "HPL-A") {
                ++found;
                EXPECT_EQ(Host().Document().GetWorksheetCellValue(sheet, row, 3).number, 3);
                EXPECT_EQ(Host().Document().GetWorksheetCellValue(sheet, row, 9).number, 0) << "no price";
            }
        EXPECT_EQ(found, c.listed ? 1 : 0);
    }
}

// Past twenty groups a stored group is still offered and stays chosen: a costing of every part in its
// place would be a different costing.
TEST_F(ListDialogsTest, CostingDialogKeepsAStoredGroupPastTheTwentieth)
{
    Unit("{A}", "Base 60", 560);
    for (int i = 0; i < 25; ++i)
        WriteFileBytes(GroupsDir() / TXString::Formatted("Group %02d.txt", i).bytes(), "Doors\r\n");
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteSettings("Costing.txt", "CostingBasis:Shop\r\nCostingUnitGroup:Group 23\r\n");
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_EQ(Shown(s, 15), "Group 23");
        s.ok();
    });
    KalkulationDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_NE(Settings("Costing.txt").find("CostingUnitGroup:Group 23\r\n"), std::string::npos);
}

TEST_F(ListDialogsTest, CostingDialogEnablesTheRowsOfItsSwitches)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_TRUE(s.control(37)) << "two units: separate costing offered";
        EXPECT_EQ(s.checked(37), 0);
        EXPECT_TRUE(Choices(s, 13).empty()) << "no cost centre sets";
        EXPECT_TRUE(s.enabled(34) && s.enabled(36));
        s.click(29);
        EXPECT_FALSE(s.enabled(31) || s.enabled(33));
        EXPECT_EQ(s.checked(34), 0);
        EXPECT_FALSE(s.enabled(34) || s.enabled(36));
        EXPECT_TRUE(s.enabled(20)) << "the material rows stay";
        s.click(29);
        EXPECT_TRUE(s.enabled(31) && s.enabled(34));
        EXPECT_EQ(s.checked(34), 0) << "the overview stays unchecked";
        EXPECT_FALSE(s.enabled(36));
        s.click(18);
        EXPECT_FALSE(s.enabled(19) || s.enabled(20) || s.enabled(24) || s.enabled(26) || s.enabled(28));
        s.cancel();
    });
    KalkulationDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(Settings("Costing.txt"), "(none)") << "Cancel writes nothing";
}

// ---------------------------------------------------------------------------------------------------
// The all-documents dialog

TEST_F(ListDialogsTest, AllDocumentsNeedsATemplateForEveryTickedDocument)
{
    Unit("{A}", "Base 60", 560);
    WriteFileBytes(CostDir() / "Shop.txt", "");
    const int templated[] = {13, 16, 19, 22, 25, 28, 31, 41};
    driver().expect("AVUnterlagenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Create All Documents");
        EXPECT_EQ(s.text(11).bytes(), "Base 60");
        for (int box : {13, 16, 19, 22, 25, 28, 31, 34, 36, 37, 40, 41, 44, 45})
            EXPECT_EQ(s.checked(box), 1) << "no file: item " << box << " ticked";
        EXPECT_FALSE(s.control(46)) << "one unit: no per-unit box";
        EXPECT_FALSE(s.enabled(1)) << "no templates in the drawing";
        for (int box : templated) {
            EXPECT_TRUE(s.enabled(box + 1) && s.enabled(box + 2));
            s.click(box);
            EXPECT_FALSE(s.enabled(box + 1) || s.enabled(box + 2)) << box;
        }
        EXPECT_TRUE(s.enabled(1)) << "every document without a template unticked";
        EXPECT_EQ(s.control(14)->rect.left, s.control(35)->rect.left);
        EXPECT_EQ(s.control(35)->rect.left, s.control(42)->rect.left);
        EXPECT_EQ(s.control(15)->rect.left, s.control(43)->rect.left);
        s.click(37);
        EXPECT_FALSE(s.enabled(38) || s.enabled(40)) << "costing unticked";
        EXPECT_EQ(s.checked(40), 1);
        s.set(11, "Kitchen");
        s.ok();
    });
    AVUnterlagenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const std::string written = Settings("dP_AllDocuments.txt");
    EXPECT_EQ(written.find("ListName:Kitchen\r\n"), 0u) << written;
    EXPECT_NE(written.find("InstructionListBasis:Shop\r\n"), std::string::npos);
    EXPECT_NE(written.find("CreateCosting:0\r\nShowCosting:1\r\nCreateQuote:0\r\n"), std::string::npos)
        << "a disabled Show Costing is written as it stands";
    EXPECT_NE(written.find("PerUnitList:0\r\n"), std::string::npos);
    AllDocumentsSettings settings;
    dialog.FillAllDocumentsSettings(settings);
    EXPECT_FALSE(settings.createCosting || settings.createCuttingList || settings.createQuote);
    EXPECT_TRUE(settings.createWorkInstructions && settings.createMaterialsRequired);
    EXPECT_TRUE(settings.costing.showMaterial && settings.costing.showLabor) << "show costing handed on";
    EXPECT_FALSE(settings.costing.calculateMaterial);
    EXPECT_EQ(settings.workInstructions.basis.bytes(), "Shop");
    EXPECT_EQ(settings.materialsRequired.unitGroup.bytes(), "All Unit parts");
}

TEST_F(ListDialogsTest, AllDocumentsSelectsStoredChoicesAndBringsTemplatesIn)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    Worksheets({"LWST-Cutting", "lwst-short", "LWTR-Boards", "List (Boards) - Old"});
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteFileBytes(CostDir() / "Site.txt", "");
    WriteSettings("dP_AllDocuments.txt", "ListName:Stored\r\nCuttingListTemplate:LWST-SHORT\r\n"
                                         "BoardsListTemplate:Gone\r\nCostingBasis:site\r\nInstructionListBasis:x\r\n"
                                         "CreateCoveringsList:0\r\nCreateFunctionalHardwareList:0\r\n"
                                         "CreateEdgeSingleList:0\r\nCreateEdgeTotalList:0\r\nCreateUnitList:0\r\n"
                                         "CreateQuote:0\r\nPerUnitList:1\r\nShowWorksheets:zz\r\n");
    std::vector<std::string> configs;
    AVDialog::SetTemplateLibraryBrowser([&](const TXString& config) {
        configs.push_back(config.bytes());
        if (config == "MOTemplatesMOConfig.txt")
            return TXString();
        Host().Document().CreateWorksheet("LWTR-Imported", 2, 2);
        return TXString("LWTR-Imported");
    });
    driver().expect("AVUnterlagenDialog", [&](Session& s) {
        EXPECT_EQ(Choices(s, 14), (Strings{"LWST-Cutting", "lwst-short"})) << "the prefix in any case";
        EXPECT_EQ(Shown(s, 14), "lwst-short");
        EXPECT_EQ(Shown(s, 17), "LWTR-Boards") << "a template no longer there";
        EXPECT_EQ(Shown(s, 38), "Site");
        EXPECT_EQ(Shown(s, 35), "Shop");
        EXPECT_EQ(s.checked(46), 1) << "two units: the stored per-unit switch";
        EXPECT_EQ(s.checked(45), 1) << "a value that is no flag gives the default";
        EXPECT_TRUE(s.enabled(1));
        s.click(18);
        EXPECT_EQ(Choices(s, 17), (Strings{"LWTR-Boards", "LWTR-Imported"}));
        EXPECT_EQ(Shown(s, 17), "LWTR-Imported");
        s.click(31);
        EXPECT_FALSE(s.enabled(1)) << "the unit list has no template";
        s.click(33);
        EXPECT_FALSE(s.enabled(1)) << "nothing chosen";
        s.click(31);
        s.ok();
    });
    AVUnterlagenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(configs, (std::vector<std::string>{"MOTemplatesTRConfig.txt", "MOTemplatesMOConfig.txt"}));
    AllDocumentsSettings settings;
    dialog.FillAllDocumentsSettings(settings);
    EXPECT_EQ(settings.boardsList.templateName.bytes(), "LWTR-Imported");
    EXPECT_EQ(settings.cuttingList.templateName.bytes(), "lwst-short");
    EXPECT_EQ(settings.costing.basis.bytes(), "Site");
    EXPECT_TRUE(settings.base.perUnit && settings.cuttingList.perUnit && settings.costing.separateCosting);
    EXPECT_EQ(settings.cuttingList.sort1.bytes(), "None");
    EXPECT_EQ(settings.boardsList.supplier.bytes(), "All");
    const std::string written = Settings("dP_AllDocuments.txt");
    EXPECT_NE(written.find("BoardsListTemplate:LWTR-Imported\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("PerUnitList:1\r\n"), std::string::npos);
}

TEST_F(ListDialogsTest, AllDocumentsNeedsACostCentreSetAndCancelWritesNothing)
{
    PrepareListCommand();
    Worksheets({"LWST-a", "LWTR-a", "LWBE-a", "LWBS-a", "LWKE-a", "LWKL-a", "LWMO-a", "LWAN-a"});
    driver().expect("AVUnterlagenDialog", [](Session& s) {
        EXPECT_TRUE(Choices(s, 35).empty() && Choices(s, 38).empty()) << "no cost centre sets";
        EXPECT_FALSE(s.enabled(1)) << "instructions and costing need a set";
        s.click(34);
        EXPECT_FALSE(s.enabled(1));
        s.click(37);
        EXPECT_TRUE(s.enabled(1)) << "every template there, nothing to price";
        s.cancel();
    });
    AllDocumentsResults results;
    results.name = "Before";
    RunAllDocumentsCommand(results);
    EXPECT_EQ(results.name.bytes(), "Before");
    EXPECT_EQ(Settings("dP_AllDocuments.txt"), "(none)");
    EXPECT_EQ(Host().Document().GetWorksheets().size(), 8u) << "no document made";
}

// ---------------------------------------------------------------------------------------------------
// The cost centre manager

std::string Cell(Session& s, int list, int row, int column)
{
    const Window* w = s.control(list);
    if (!w || size_t(row) >= w->rows.size() || size_t(column) >= w->rows[size_t(row)].cells.size())
        return "(none)";
    return w->rows[size_t(row)].cells[size_t(column)].text.bytes();
}

using KVD = KostenstellenVerwaltenDialog;
int SampleItem(int row, int column) { return KVD::kSampleFirstCell + row * KVD::kSampleColumns + column; }

TEST_F(ListDialogsTest, CostCentreManagerShowsACostCentreAndItsSampleCalculation)
{
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t10\t0,5\t60\t2\tm2\tparts\tAll except Door\r\n");
    WriteFileBytes(CostDir() / "Empty.txt", "");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Edit cost centers...");
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        // Opened with nothing chosen, only a new set can be made.
        const std::pair<int, bool> opening[] = {{KVD::kSetAdd, true},         {1, true},
                                                {KVD::kSetDuplicate, false},  {KVD::kSetDelete, false},
                                                {KVD::kSetNameField, false},  {KVD::kCostList, false},
                                                {KVD::kCostAdd, false},       {KVD::kCostDuplicate, false},
                                                {KVD::kCostDelete, false},    {KVD::kNameField, false}};
        for (const auto& [id, on] : opening)
            EXPECT_EQ(on, s.enabled(id)) << id;
        ASSERT_EQ(s.control(KVD::kSetList)->rows.size(), 2u);
        s.select(KVD::kSetList, Cell(s, KVD::kSetList, 0, 0) == "Empty" ? 0 : 1);
        EXPECT_TRUE(s.control(KVD::kCostList)->rows.empty()) << "an unreadable set stays empty";
        s.select(KVD::kSetList, Cell(s, KVD::kSetList, 0, 0) == "Standard" ? 0 : 1);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Standard");
        const Window* costs = s.control(KVD::kCostList);
        ASSERT_EQ(costs->columns.size(), 4u);
        EXPECT_EQ(costs->columns[0].width, 90) << "no preference file: three columns of 90";
        EXPECT_EQ(costs->columns[2].width, 90);
        EXPECT_EQ(costs->columns[3].width, 55);
        EXPECT_FALSE(s.enabled(KVD::kNameField));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(s.text(SampleItem(row, 8)).bytes().rfind("0", 0), 0u) << "nothing selected: 0 min";
        EXPECT_EQ(s.text(SampleItem(3, 12)).bytes().find("0.00"), 0u) << s.text(SampleItem(3, 12)).bytes();
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All except Door");
        s.select(KVD::kCostList, 0);
        EXPECT_EQ(s.text(KVD::kNameField).bytes(), "Saw");
        EXPECT_EQ(Shown(s, KVD::kModePopup), "for all except");
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "Door");
        s.set(KVD::kPartsInput, 8.0).set(KVD::kQuantityInput, 20.0);
        EXPECT_EQ(s.text(SampleItem(3, 8)).bytes(), "54.00 min") << "10 + 0.5 x 8 + 2 x 20";
        EXPECT_NE(s.text(SampleItem(3, 12)).bytes().find("54.00"), std::string::npos);
        EXPECT_EQ(s.text(SampleItem(2, 6)).bytes(), "m2");
        // The sample calculation's grid, row by row.
        const auto grid = [&](int row) {
            std::string line;
            for (int c = 0; c < KVD::kSampleColumns; ++c)
                line += (c ? "|" : "") + s.text(SampleItem(row, c)).bytes();
            return line;
        };
        // Each time at 60 EUR an hour: 10 min, 8 parts of 0.5 min, 20 m2 of 2 min.
        const char* const rows[] = {"|Setup Time|=|10.00 min||||=|10.00 min|*|60.00 EUR|=|10.00 EUR",
                                    "+|Setup Time (Part)|=|0.50 min|*|8|Parts|=|4.00 min|*|60.00 EUR|=|4.00 EUR",
                                    "+|Labor Time|=|2.00 min|*|20|m2|=|40.00 min|*|60.00 EUR|=|40.00 EUR",
                                    "||||||Total|=|54.00 min|*|60.00 EUR|=|54.00 EUR"};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(rows[row], grid(row)) << row;
        // The labels' column holds "Setup Time (Part)" whole (the host draws 8 pixels a character), and the
        // next column starts where it ends, under the cells above.
        const std::string partLabel = s.text(SampleItem(1, 1)).bytes();
        EXPECT_EQ(partLabel, "Setup Time (Part)");
        const Window* label = s.control(SampleItem(1, 1));
        EXPECT_GE(label->rect.right - label->rect.left, int(partLabel.size()) * 8);
        EXPECT_GE(s.control(SampleItem(1, 2))->rect.left, label->rect.left + int(partLabel.size()) * 8);
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(s.control(SampleItem(row, 2))->rect.left, s.control(SampleItem(0, 2))->rect.left) << row;

        s.select(KVD::kApplyToPopup, "per unit");
        EXPECT_EQ(Shown(s, KVD::kUnitPopup), "piece");
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "All Unit parts");
        EXPECT_EQ(Shown(s, KVD::kModePopup), "for");
        EXPECT_FALSE(s.enabled(KVD::kUnitPopup) || s.enabled(KVD::kTargetPopup) || s.enabled(KVD::kModePopup));
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 3), "m2") << "taken with the next change";
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All except Door");
        s.set(KVD::kSetupField, 12.0);
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 3), "piece");
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All Unit parts");
        s.set(KVD::kSetupPartField, 0.75).set(KVD::kLaborField, 3.0).set(KVD::kCostPerHourField, 45.0);

        s.click(KVD::kCostDuplicate);
        EXPECT_EQ(Cell(s, KVD::kCostList, 1, 0), "Saw - Copy");
        EXPECT_EQ(s.selectedRows(KVD::kCostList), std::vector<int>{1});
        s.click(KVD::kCostAdd);
        EXPECT_EQ(Cell(s, KVD::kCostList, 2, 0), "Add");
        EXPECT_EQ(Shown(s, KVD::kApplyToPopup), "parts");
        EXPECT_EQ(Shown(s, KVD::kUnitPopup), "m2");
        s.click(KVD::kCostDelete);
        EXPECT_EQ(s.selectedRows(KVD::kCostList), std::vector<int>{1}) << "the row before the removed last one";
        EXPECT_EQ(s.text(KVD::kNameField).bytes(), "Saw - Copy");
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_NE(alerts().Records()[0].text.bytes().find("Error accessing"), std::string::npos);
    alerts().ClearRecords();
    ASSERT_EQ(dialog.GetSets().size(), 2u);
    const KostenstellenListe& set = *dialog.GetSets()[dialog.GetSets()[0].originalName == "Standard" ? 0 : 1].set;
    ASSERT_EQ(set.GetCount(), 2u);
    // Each time and the rate as typed into the first cost centre's fields.
    EXPECT_EQ(set.GetAt(0)->GetSetupTime(), 12);
    EXPECT_EQ(set.GetAt(0)->GetSetupTimePerPart(), 0.75);
    EXPECT_EQ(set.GetAt(0)->GetLabourTime(), 3);
    EXPECT_EQ(set.GetAt(0)->GetCostPerHour(), 45);
    EXPECT_EQ(set.GetAt(0)->GetBasis().bytes(), "per unit");
    EXPECT_EQ(set.GetAt(1)->GetSetupTimePerPart(), 0.75) << "the copy made after the typing";
    EXPECT_NE(Settings("CostCenterDialogPreferences.txt").find("NumColumns:4"), std::string::npos);
}

// The target popup offers the groups of the cost centre's own basis: fittings for the functional
// hardware, boards and accessories else.
TEST_F(ListDialogsTest, CostCentreManagerOffersTheTargetsOfEachCostCentresBasis)
{
    const std::string fitting = GetFittingConstructionGroupNames().GetAt(1).bytes();
    const std::string board = GetBoardConstructionGroupNames().GetAt(2).bytes();
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\t" + board +
                                                   "\r\nHinge\t1\t0\t60\t0\tpiece\tall functional hardware\t" +
                                                   fitting + "\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        ASSERT_FALSE(Choices(s, KVD::kTargetPopup).empty()) << "offered before any cost centre is chosen";
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "All Unit parts");
        s.select(KVD::kSetList, 0);
        auto offers = [&](const std::string& name) {
            const Strings choices = Choices(s, KVD::kTargetPopup);
            return std::find(choices.begin(), choices.end(), name) != choices.end();
        };
        for (int row : {1, 0, 1}) {
            s.select(KVD::kCostList, row);
            const bool hardware = Cell(s, KVD::kCostList, row, 0) == "Hinge";
            EXPECT_EQ(Shown(s, KVD::kTargetPopup), hardware ? fitting : board) << row;
            EXPECT_EQ(hardware, offers(fitting)) << row;
            EXPECT_EQ(!hardware, offers(board)) << row;
        }
        s.cancel();
    });
    KostenstellenVerwaltenDialog dialog;
    EXPECT_FALSE(dialog.Run());
}

// The set in the list's first row can be deleted like any other.
TEST_F(ListDialogsTest, CostCentreManagerDeletesTheSetOfTheFirstRow)
{
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    WriteFileBytes(CostDir() / "Site.txt", "Fit\t1\t0\t60\t0\tpiece\tper unit\tAll Unit parts\r\n");
    std::string first, second;
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        first = Cell(s, KVD::kSetList, 0, 0);
        second = Cell(s, KVD::kSetList, 1, 0);
        s.select(KVD::kSetList, 0);
        s.click(KVD::kSetDelete);
        ASSERT_EQ(s.control(KVD::kSetList)->rows.size(), 1u);
        EXPECT_EQ(Cell(s, KVD::kSetList, 0, 0), second);
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(dialog.GetSets().size(), 1u);
    EXPECT_EQ(dialog.GetSets()[0].originalName.bytes(), second);
    ASSERT_EQ(dialog.GetDeletedSetNames().GetSize(), 1u);
    EXPECT_EQ(dialog.GetDeletedSetNames().GetAt(0).bytes(), first);
}

TEST_F(ListDialogsTest, CostCentreManagerRefusesNamesThatWouldShareAFile)
{
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    WriteFileBytes(CostDir() / "Site.txt", "Fit\t1\t0\t60\t0\tpiece\tper unit\tAll Unit parts\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        s.select(KVD::kSetList, 0);
        const std::string first = s.text(KVD::kSetNameField).bytes();
        const std::string other = first == "Standard" ? "SITE" : "STANDARD";
        s.set(KVD::kSetNameField, TXString(other));
        EXPECT_FALSE(s.enabled(1));
        EXPECT_EQ(s.text(KVD::kMessage1).bytes(), "This name for the cost center set already exists.");
        EXPECT_EQ(s.text(KVD::kMessage2).bytes(), "Please choose another name.");
        s.set(KVD::kSetNameField, "Workshop");
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.text(KVD::kMessage1).IsEmpty());
        s.set(KVD::kSetNameField, TXString(first));
        EXPECT_FALSE(s.enabled(1)) << "its own former name";
        s.set(KVD::kSetNameField, "Workshop");
        s.set(KVD::kSetNameField, "a/b");
        EXPECT_FALSE(s.enabled(1)) << "no file name";
        s.set(KVD::kSetNameField, "Workshop");

        s.click(KVD::kSetAdd);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Add");
        EXPECT_TRUE(s.enabled(1));
        s.click(KVD::kSetAdd);
        EXPECT_FALSE(s.enabled(1)) << "two sets named Add";
        EXPECT_FALSE(s.text(KVD::kMessage1).IsEmpty());
        s.set(KVD::kSetNameField, "Extra");
        EXPECT_TRUE(s.enabled(1));

        const int rows = int(s.control(KVD::kSetList)->rows.size());
        ASSERT_EQ(rows, 4);
        s.select(KVD::kSetList, 1);
        const std::string removed = s.text(KVD::kSetNameField).bytes();
        s.click(KVD::kSetDelete);
        EXPECT_EQ(s.selectedRows(KVD::kSetList), std::vector<int>{1}) << "the row that moves up";
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), Cell(s, KVD::kSetList, 1, 0)) << "the selection step";
        s.select(KVD::kSetList, 2);
        s.click(KVD::kSetDuplicate);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Extra - Copy");
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    std::vector<std::string> names;
    for (const CostCentreSetEdit& e : dialog.GetSets())
        names.push_back(e.originalName.bytes() + ">" + e.set->GetName().bytes());
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0].substr(names[0].find('>')), ">Workshop");
    EXPECT_EQ(names[3], "Extra - Copy>Extra - Copy");
    EXPECT_EQ(dialog.GetDeletedSetNames().GetSize(), 1u);
}

// ---------------------------------------------------------------------------------------------------
// The virtual unit group manager

using BVD = BaugruppenVerwaltenDialog;

std::vector<std::string> Members(Session& s, int list)
{
    std::vector<std::string> names;
    for (const ListRow& row : s.control(list)->rows)
        if (row.cells.size() > 1 && row.cells[0].text.bytes() == "Check")
            names.push_back(row.cells[1].text.bytes());
    return names;
}

TEST_F(ListDialogsTest, UnitGroupManagerTicksKindsAndRefusesTakenNames)
{
    const TXStringArray boards = GetBoardConstructionGroupNames();
    const TXStringArray fittings = GetFittingConstructionGroupNames();
    ASSERT_GT(boards.GetSize(), 5u);
    ASSERT_GT(fittings.GetSize(), 1u);
    WriteFileBytes(GroupsDir() / "Fronts.txt", boards[3].bytes() + "\r\n" + fittings[1].bytes() + "\r\n");
    driver().expect("BaugruppenVerwaltenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Edit unit groups...");
        ASSERT_EQ(s.control(BVD::kBoardList)->rows.size(), boards.GetSize());
        EXPECT_EQ(s.control(BVD::kGroupList)->columns[0].width, 90) << "no preference file";
        EXPECT_FALSE(s.enabled(BVD::kBoardList) || s.enabled(BVD::kDeleteButton));
        EXPECT_TRUE(s.enabled(BVD::kAddButton));
        s.select(BVD::kGroupList, 0);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Fronts");
        EXPECT_EQ(Members(s, BVD::kBoardList), std::vector<std::string>{boards[3].bytes()});
        EXPECT_EQ(Members(s, BVD::kFittingList), std::vector<std::string>{fittings[1].bytes()});

        s.set(BVD::kNameField, "FRONTS");
        EXPECT_EQ(s.text(BVD::kMessage1).bytes(), "This name for the unit group already exists.");
        EXPECT_FALSE(s.enabled(BVD::kBoardList) || s.enabled(BVD::kAddButton));
        EXPECT_TRUE(s.enabled(1)) << "a refused name does not block OK";
        TXString capitals = boards[1];
        s.set(BVD::kNameField, capitals.MakeUpper());
        EXPECT_FALSE(s.enabled(BVD::kBoardList)) << "a board kind's name in capitals";
        s.set(BVD::kNameField, "Doors");
        EXPECT_TRUE(s.text(BVD::kMessage1).IsEmpty());
        EXPECT_EQ(Cell(s, BVD::kGroupList, 0, 0), "Doors");

        // Ticks rebuild the members in list order: boards, then fittings.
        s.cell(BVD::kFittingList, 0, 0);
        s.cell(BVD::kBoardList, 5, 0);
        s.cell(BVD::kBoardList, 3, 0);

        s.click(BVD::kDuplicateButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Doors - Copy");
        EXPECT_EQ(Members(s, BVD::kBoardList), std::vector<std::string>{boards[5].bytes()}) << "the copy's members";
        EXPECT_FALSE(s.enabled(BVD::kAddButton)) << "the copy's name is reported as taken";
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kAddButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "New unit group");
        EXPECT_FALSE(s.text(BVD::kMessage1).IsEmpty()) << "a new group's name is reported as taken";
        EXPECT_TRUE(Members(s, BVD::kBoardList).empty());
        EXPECT_TRUE(s.enabled(1));
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kAddButton);
        EXPECT_FALSE(s.enabled(1)) << "two groups named New unit group";
        EXPECT_EQ(s.selectedRows(BVD::kGroupList), std::vector<int>{3});
        EXPECT_FALSE(s.enabled(BVD::kDeleteButton)) << "until the group is selected again";
        s.select(BVD::kGroupList, 3);
        s.click(BVD::kDeleteButton);
        EXPECT_EQ(s.selectedRows(BVD::kGroupList), std::vector<int>{2}) << "the row before the last";
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "New unit group");
        EXPECT_TRUE(s.enabled(1));
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kDeleteButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Doors - Copy") << "the row that moves up";
        s.ok();
    });
    BaugruppenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const auto& groups = dialog.GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GetDisplayName().bytes(), "Doors - Copy");
    ASSERT_EQ(groups[0].GetMembers().GetSize(), 3u);
    EXPECT_EQ(groups[0].GetAt(0).bytes(), boards[5].bytes());
    EXPECT_EQ(groups[0].GetAt(1).bytes(), fittings[0].bytes());
    EXPECT_EQ(groups[0].GetAt(2).bytes(), fittings[1].bytes());
    const TXStringArray removed = dialog.GetRemovedNames();
    ASSERT_EQ(removed.GetSize(), 2u);
    EXPECT_EQ(removed[1].bytes(), "Fronts") << "renamed, then removed: its loaded name";
    EXPECT_NE(Settings("EditUnitGroupsDialogPreferencesFile.txt").find("NumColumns:1"), std::string::npos);
}

TEST_F(ListDialogsTest, UnitGroupAndCostCentreCommandsWriteNothingOnCancel)
{
    InstallListDialogs();
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Door\r\n");
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    driver().expect("BaugruppenVerwaltenDialog", [](Session& s) { s.select(11, 0).click(14).cancel(); });
    RunVirtualUnitGroupsCommand();
    driver().expect("KostenstellenVerwaltenDialog", [](Session& s) { s.select(11, 0).click(14).cancel(); });
    RunCostCentersCommand();
    EXPECT_EQ(ReadFileBytes(GroupsDir() / "Fronts.txt"), "Door\r\n");
    EXPECT_TRUE(fs::exists(CostDir() / "Standard.txt"));
    EXPECT_EQ(Settings("EditUnitGroupsDialogPreferencesFile.txt"), "(none)");

    driver().expect("BaugruppenVerwaltenDialog", [](Session& s) {
        s.click(12).set(16, "Carcass").cell(18, 0, 0).ok();
    });
    RunVirtualUnitGroupsCommand();
    EXPECT_EQ(ReadFileBytes(GroupsDir() / "Carcass.txt"), GetBoardConstructionGroupNames()[0].bytes() + "\r\n");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The production preferences dialog

namespace {

using Pages = AVVoreinstellungenDialog;
using Worksheet = AVVoreinstellungenDatenblaetterTabView;
using Settings = AVVoreinstellungenEinstellungenTabView;

constexpr int kAddFirst = 1120, kWorksheetField = 1320, kSizeField = 1420, kSizePopup = 1424, kDisplayWidth = 1530;
constexpr int Item(Settings::EItem item) { return 1600 + item; }

class PreferencesDialogTest : public ListDialogsTest {
protected:
    fs::path PreferencesFile() const { return userDir() / "data" / "Settings" / "WorkshopPreferences.txt"; }
    void WritePreferences(const std::string& lines) const
    {
        fs::create_directories(PreferencesFile().parent_path());
        WriteFileBytes(PreferencesFile(), lines);
    }
    // Runs the dialog with the callback; answers whether it ended with OK and the edit it handed back.
    bool Run(std::function<void(Session&)> act, ProductionPreferencesEdit& edit)
    {
        driver().expect("AVVoreinstellungenDialog", std::move(act));
        return RunProductionPreferencesDialog(edit);
    }
    void TearDown() override
    {
        Settings::SetEarlierVersionMigration({}, {});
        ListDialogsTest::TearDown();
    }
};

TEST_F(PreferencesDialogTest, NumbersShowAndStoreInTheirUnits)
{
    WritePreferences("Column Width:\t1.25\r\nBoard Length Add:\t10\r\nList Font:\tArial\r\nList Font Size:\t9\r\n");
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [](Session& s) {
            EXPECT_EQ("125", s.text(kWorksheetField + Worksheet::kColumnWidth).bytes());
            EXPECT_EQ("Arial", s.text(kWorksheetField + Worksheet::kListFont).bytes());
            EXPECT_FALSE(s.enabled(kWorksheetField + Worksheet::kListFont));
            EXPECT_FALSE(s.enabled(kWorksheetField + Worksheet::kHeaderFontSize));
            s.tab(Pages::kTabControl, 2).set(kWorksheetField + Worksheet::kColumnWidth, "90");
            s.tab(Pages::kTabControl, 4).set(kDisplayWidth, "640.7").set(kDisplayWidth + 1, "-5.9");
            s.tab(Pages::kTabControl, 0).set(kAddFirst + 2, "12.5");
            s.ok();
        },
        edit));
    const WorkshopPreferences& p = edit.preferences;
    EXPECT_DOUBLE_EQ(0.9, p.GetColumnWidth());
    EXPECT_EQ(640, p.GetCostingMaterialWidth());
    EXPECT_EQ(-5, p.GetCostingLaborWidth());
    EXPECT_DOUBLE_EQ(12.5, p.GetCoveringLengthAdd());
    EXPECT_DOUBLE_EQ(10, p.GetBoardLengthAdd());
    // What the file lacks starts at 0 and off; the texts it lacks stay empty.
    EXPECT_EQ(0, p.GetHeaderFontSize());
    EXPECT_DOUBLE_EQ(0, p.GetCupDistance());
    EXPECT_FALSE(p.GetAutoImport());
    EXPECT_EQ("", p.GetHeaderFont().bytes());
    EXPECT_EQ(9, p.GetListFontSize());
}

// Each page of the preferences dialog as it opens on stored preferences: its items, their texts and states.
TEST_F(PreferencesDialogTest, EachPagesLook)
{
    WritePreferences("Column Width:\t1.25\r\nBoard Length Add:\t10\r\nList Font:\tArial\r\nList Font Size:\t9\r\n"
                     "Cup Distance:\t4.5\r\nAuto Import:\t1\r\n");
    const char* const pages[] = {
        R"look(
1100 static 4,24,4,40
1101 static 6,41,110,57 "Board Length:"
1120 edit 136,41,232,61 "10"
1102 static 6,62,102,78 "Board Width:"
1121 edit 136,62,232,82 "0"
1103 static 6,83,134,99 "Covering Length:"
1122 edit 136,83,232,103 "0"
1104 static 6,104,126,120 "Covering Width:"
1123 edit 136,104,232,124 "0"
1105 static 6,125,118,141 "Edging Length:"
1124 edit 136,125,232,145 "0"
)look",
        R"look(
1200 static 4,24,4,40
1201 static 6,41,150,57 "Provision:"
1220 edit 152,41,216,61 "0"
1240 static 218,41,234,57 "%"
1202 static 6,62,150,78 "Administration:"
1221 edit 152,62,216,82 "0"
1241 static 218,62,234,78 "%"
1203 static 6,83,150,99 "Risk/Profit:"
1222 edit 152,83,216,103 "0"
1242 static 218,83,234,99 "%"
1204 static 6,104,150,120 "Sales:"
1223 edit 152,104,216,124 "0"
1243 static 218,104,234,120 "%"
1205 static 6,125,150,141 "Cash Discount:"
1224 edit 152,125,216,145 "0"
1244 static 218,125,234,141 "%"
1206 static 6,146,150,162 "Discount:"
1225 edit 152,146,216,166 "0"
1245 static 218,146,234,162 "%"
1207 static 6,167,150,183 "VAT/Sales Tax:"
1226 edit 152,167,216,187 "0"
1246 static 218,167,234,183 "%"
1208 static 6,188,150,204 "Labor Indirect Cost:"
1227 edit 152,188,216,208 "0"
1247 static 218,188,234,204 "%"
)look",
        R"look(
1300 static 4,24,4,40
1301 static 6,41,222,57 "Materials Line Spacing:"
1320 edit 224,41,384,61 "0"
1302 static 6,62,222,78 "List Font:"
1321 edit 224,62,432,82 "Arial" disabled
1303 static 6,83,222,99 "List Font Size:"
1322 edit 224,83,384,103 "9" disabled
1342 button 386,83,458,105 "Edit..."
1304 static 6,106,222,122 "Column Header Font:"
1323 edit 224,106,432,126 disabled
1305 static 6,127,222,143 "Column Header Font size:"
1324 edit 224,127,384,147 "0" disabled
1344 button 386,127,458,149 "Edit..."
1306 static 6,150,222,166 "Header font:"
1325 edit 224,150,432,170 disabled
1307 static 6,171,222,187 "Header font size:"
1326 edit 224,171,384,191 "0" disabled
1346 button 386,171,458,193 "Edit..."
1308 static 6,194,222,210 "Column Width:"
1327 edit 224,194,464,214 "125"
1360 static 466,194,482,210 "%"
)look",
        R"look(
1400 static 4,24,4,40
1401 static 6,41,278,57 "Size 1 (Finished Size):"
1420 edit 280,41,584,61
1402 static 6,62,278,78 "Size 2 (Size 1 minus Edge Banding):"
1421 edit 280,62,584,82
1403 static 6,83,278,99 "Size 3 (Size 2 plus Addition):"
1422 edit 280,83,584,103
1404 static 6,104,278,120 "Size 4 (Size 1 plus Addition):"
1423 edit 280,104,584,124
1405 static 6,125,278,141 "Size used for Materials Required:"
1424 combo 280,125,440,145 entries 4
)look",
        R"look(
1500 static 4,24,4,40
1501 static 6,41,182,57 "Worksheet size:"
1502 static 184,41,264,57 "Height"
1503 static 266,41,282,57
1504 static 284,41,364,57 "Width"
1540 static 6,58,182,74 "Costing (Material)"
1520 edit 184,58,264,78 "0"
1541 static 266,58,282,74 "x"
1530 edit 284,58,364,78 "0"
1542 static 366,58,446,74 "Pixel"
1543 static 448,58,640,74 "Min. size: 100x100"
1544 static 6,79,182,95 "Costing (Labor)"
1521 edit 184,79,264,99 "0"
1545 static 266,79,282,95 "x"
1531 edit 284,79,364,99 "0"
1546 static 366,79,446,95 "Pixel"
1547 static 448,79,640,95 "Min. size: 100x100"
1548 static 6,100,182,116 "Costing (Summary)"
1522 edit 184,100,264,120 "0"
1549 static 266,100,282,116 "x"
1532 edit 284,100,364,120 "0"
1550 static 366,100,446,116 "Pixel"
1551 static 448,100,640,116 "Min. size: 100x100"
1552 static 6,121,182,137 "List (Cutting List)"
1523 edit 184,121,264,141 "0"
1553 static 266,121,282,137 "x"
1533 edit 284,121,364,141 "0"
1554 static 366,121,446,137 "Pixel"
1555 static 448,121,640,137 "Min. size: 100x100"
)look",
        nullptr,  // the folders page: its own test below, its folders read as names
        R"look(
1700 static 4,24,4,40
1701 static 6,41,174,57 "Default Cup Distance:"
1720 edit 176,41,272,61 "4.5"
)look",
    };
    ProductionPreferencesEdit edit;
    Run(
        [&](Session& s) {
            EXPECT_EQ("", ItemOverlaps(*s.window()));
            const Window* tab = s.control(Pages::kTabControl);
            ASSERT_TRUE(tab);
            for (size_t i = 0; i < tab->children.size() && i < std::size(pages); ++i) {
                s.tab(Pages::kTabControl, int(i));
                if (pages[i]) {
                    EXPECT_EQ(pages[i], "\n" + ItemLayout(*tab->children[i])) << "page " << i;
                }
            }
            s.cancel();
        },
        edit);
}

// The folders page as a user sees it on stored folders and switches none of which is the default: the
// import row enabled by its switch, the profacto row by the export's; the user folder shows as <user>.
TEST_F(PreferencesDialogTest, TheFoldersPageAsAUserSeesItOnStoredFolders)
{
    WritePreferences("AutoImport:\t1\r\nProfactoImport:\t0\r\nProfactoExport:\t1\r\n");
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "ProfactoDatabase.txt", "WindowsDatabasePath:P:\\Erp\r\n");
    const std::string user = NativePath::FolderFromNative(userDir().string()).bytes();
    std::string look;
    ProductionPreferencesEdit edit;
    Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 5);
            look = ItemLayout(*s.control(Pages::kTabControl)->children[5]);
            s.cancel();
        },
        edit);
    for (size_t at; (at = look.find(user)) != std::string::npos;)
        look.replace(at, user.size(), "<user>\\");
    EXPECT_EQ(R"look(
1600 static 4,24,4,40
1601 static 6,41,406,57 "The configuration data is located in the folder:"
1602 edit 6,58,590,158 "<user>\data\"
1603 button 592,58,680,80 "Choose..."
1604 button 6,163,170,181 "Import master data" [x]
1605 static 8,182,408,198 "Import of master data uses the following folder:"
1606 edit 8,199,576,299 "X:\Drop\"
1607 button 578,199,666,221 "Choose..."
1608 button 6,304,226,322 "Import data from profacto"
1609 button 6,323,210,341 "Export data to profacto" [x]
1610 edit 8,342,576,442 "P:\Erp"
1611 button 578,342,666,364 "Choose..."
1613 static 6,447,478,463 "Vectorworks has to be restarted for changes to take effect."
)look", "\n" + look);
}

// The construction page shows the stored cup distance and stores the one entered, in millimetres.
TEST_F(PreferencesDialogTest, TheCupDistanceShowsAndStores)
{
    constexpr int kCupDistanceField = 1720;
    const struct {
        const char *stored, *shown, *entered;
        double kept;
    } cases[] = {{"Cup Distance:\t4.5\r\n", "4.5", nullptr, 4.5},
                 {"Cup Distance:\t4.5\r\n", "4.5", "6", 6},
                 {"", "0", "3.2", 3.2}};
    for (const auto& c : cases) {
        WritePreferences(c.stored);
        ProductionPreferencesEdit edit;
        ASSERT_TRUE(Run(
            [&](Session& s) {
                s.tab(Pages::kTabControl, 6);
                EXPECT_EQ(c.shown, s.text(kCupDistanceField).bytes());
                if (c.entered)
                    s.set(kCupDistanceField, c.entered);
                s.ok();
            },
            edit));
        EXPECT_DOUBLE_EQ(c.kept, edit.preferences.GetCupDistance()) << c.stored << (c.entered ? c.entered : "");
    }
}

TEST_F(PreferencesDialogTest, FontsChangeOnlyThroughTheFontDialogsAnswer)
{
    WritePreferences("List Font:\tArial\r\nList Font Size:\t9\r\nHeader Font:\tArial\r\nHeader Font Size:\t12\r\n");
    const int listButton = 1340 + Worksheet::kListFontSize, headerButton = 1340 + Worksheet::kHeaderFontSize,
              columnButton = 1340 + Worksheet::kColumnHeaderFontSize;
    driver().expectFont("DejaVu Sans", 10);
    driver().expectFont("", 0);             // cancelled
    driver().expectFont("DejaVu Sans", 0);  // size 0
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 2).click(listButton).click(headerButton).click(columnButton);
            s.ok();
        },
        edit));
    EXPECT_EQ("DejaVu Sans", edit.preferences.GetListFont().bytes());
    EXPECT_EQ(10, edit.preferences.GetListFontSize()) << "the way back through millimetres keeps the point";
    EXPECT_EQ("Arial", edit.preferences.GetHeaderFont().bytes());
    EXPECT_EQ(12, edit.preferences.GetHeaderFontSize());
    EXPECT_EQ("", edit.preferences.GetColumnHeaderFont().bytes());
    bool shown = false;
    for (const std::string& line : driver().Transcript())
        shown = shown || line.find("font dialog \"Arial\" 9 pt") != std::string::npos;
    EXPECT_TRUE(shown) << "the transcript names the record's font and size";
}

TEST_F(PreferencesDialogTest, RenamingASizeKeepsTheChosenOne)
{
    WritePreferences("Size1:\tA\r\nSize2:\tB\r\nSize3:\tC\r\nSize4:\tD\r\nSize For Materials Required:\t3\r\n");
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [](Session& s) {
            s.tab(Pages::kTabControl, 3).set(kSizeField + 1, "Net size");
            EXPECT_EQ(Strings({"A", "Net size", "C", "D"}), Choices(s, kSizePopup));
            EXPECT_EQ("C", Shown(s, kSizePopup));
            s.ok();
        },
        edit));
    EXPECT_EQ(3, edit.preferences.GetSizeForMaterialsRequired()) << "the size's number, as the lists read it";
    EXPECT_EQ("Net size", edit.preferences.GetSizeTitle(1).bytes());
}

TEST_F(PreferencesDialogTest, FoldersFollowTheirSwitchesAndChoosers)
{
    WritePreferences("AutoImport:\t0\r\nProfactoImport:\t0\r\nProfactoExport:\t0\r\n");
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    const std::string stored = NativePath::FolderFromNative((userDir() / "data").string()).bytes();
    driver().expectFolder("C:\\Picked");
    driver().expectFolder("D:\\Import");
    driver().expectFolder("");  // the profacto chooser cancelled
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 5);
            EXPECT_FALSE(s.enabled(Item(Settings::kImportField)));
            EXPECT_FALSE(s.enabled(Item(Settings::kImportChoose)));
            EXPECT_FALSE(s.enabled(Item(Settings::kProfactoField)));
            EXPECT_FALSE(s.visible(Item(Settings::kMigrateButton)) && s.control(Item(Settings::kMigrateButton)));
            s.check(Item(Settings::kProfactoExportBox), 1);
            EXPECT_TRUE(s.enabled(Item(Settings::kProfactoChoose)));
            // A typed folder is not where the chooser starts.
            s.set(Item(Settings::kConfigurationField), "Q:\\Typed").click(Item(Settings::kConfigurationChoose));
            s.check(Item(Settings::kAutoImportBox), 1).click(Item(Settings::kImportChoose));
            s.check(Item(Settings::kAutoImportBox), 0);
            s.set(Item(Settings::kProfactoField), "R:\\Typed").click(Item(Settings::kProfactoChoose));
            s.ok();
        },
        edit));
    EXPECT_EQ("C:\\Picked\\", edit.resourceFolder.bytes());
    EXPECT_EQ("D:\\Import\\", edit.autoImportFolder.bytes()) << "a disabled folder is still returned";
    EXPECT_EQ("R:\\Typed", edit.profactoDatabasePath.bytes()) << "a cancelled chooser keeps the folder";
    EXPECT_FALSE(edit.preferences.GetAutoImport());
    EXPECT_TRUE(edit.preferences.GetProfactoExport());
    std::vector<std::string> starts;
    for (const std::string& line : driver().Transcript())
        if (line.rfind("folder chooser", 0) == 0)
            starts.push_back(line.substr(line.find(" default ") + 9));
    ASSERT_EQ(3u, starts.size());
    EXPECT_EQ("\"R:\\Typed\\\"", starts[2]) << "the profacto chooser starts in the typed folder";
    EXPECT_NE(std::string::npos, starts[0].find(stored)) << starts[0];
    EXPECT_EQ("\"C:\\Picked\\\"", starts[1]) << "the import chooser starts in the configuration folder too";
}

TEST_F(PreferencesDialogTest, RestartNoteFollowsTheProfactoFieldOrTheMigrationButton)
{
    for (const bool earlier : {false, true}) {
        int migrations = 0;
        Settings::SetEarlierVersionMigration([earlier] { return earlier; }, [&] { ++migrations; });
        ProductionPreferencesEdit edit;
        Run(
            [&](Session& s) {
                s.tab(Pages::kTabControl, 5);
                Window* note = s.control(Item(Settings::kRestartNote));
                Window* above = s.control(Item(earlier ? Settings::kMigrateButton : Settings::kProfactoField));
                ASSERT_TRUE(note && above);
                EXPECT_EQ(nullptr == s.control(Item(Settings::kMigrateButton)), !earlier);
                EXPECT_GT(note->rect.top, above->rect.bottom);
                EXPECT_LE(note->rect.top, above->rect.bottom + 8);
                if (earlier)
                    s.click(Item(Settings::kMigrateButton));
                s.cancel();
            },
            edit);
        EXPECT_EQ(earlier ? 1 : 0, migrations);
    }
}

TEST_F(PreferencesDialogTest, WithoutAPreferencesFileTheDialogOpensAfterTheReadersAlert)
{
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run([](Session& s) { s.ok(); }, edit));
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("WorkshopPreferences.txt"))
        << alerts().Records()[0].text.bytes();
    EXPECT_EQ(0, edit.preferences.GetListFontSize());
    EXPECT_DOUBLE_EQ(0, edit.preferences.GetColumnWidth());
    EXPECT_FALSE(edit.preferences.GetProfactoImport());
}

TEST_F(PreferencesDialogTest, DatabaseButtonOpensTheDropTablesDialog)
{
    Tracker();
    ProductionPreferencesEdit edit;
    EXPECT_TRUE(Run(
        [this](Session& s) {
            driver().expect("DropSQLTablesDialog", [](Session& d) { d.cancel(); });
            s.click(Pages::kDatabaseButton).ok();
        },
        edit)) << "the preferences stay open after the database tools";
}

TEST_F(PreferencesDialogTest, CommandStoresOnOKAndNothingOnCancel)
{
    InstallListDialogs();
    WritePreferences("Board Length Add:\t4\r\n");
    WriteSettings("Autoimport.txt", "AutoImportPath:X:\\Old\r\n");
    const std::string before = ReadFileBytes(PreferencesFile());
    // The same edits, ended with Cancel, then with OK; the folder chosen with a trailing separator.
    const auto run = [this](bool ok) {
        driver().expectFolder("D:\\Imp\\");
        driver().expect("AVVoreinstellungenDialog", [ok](Session& s) {
            s.tab(Pages::kTabControl, 0).set(kAddFirst, "10");
            s.tab(Pages::kTabControl, 5).check(Item(Settings::kAutoImportBox), 1).click(Item(Settings::kImportChoose));
            ok ? s.ok() : s.cancel();
        });
        RunProductionPreferencesCommand();
    };
    run(false);
    EXPECT_EQ(before, ReadFileBytes(PreferencesFile()));
    EXPECT_EQ("AutoImportPath:X:\\Old\r\n", Settings("Autoimport.txt"));

    run(true);
    EXPECT_NE(std::string::npos, ReadFileBytes(PreferencesFile()).find("Board Length Add:\t10.000000"));
    EXPECT_NE(std::string::npos, ReadFileBytes(PreferencesFile()).find("AutoImport:\t1"));
    EXPECT_EQ("AutoImportPath:D:\\Imp\r\n", Settings("Autoimport.txt"));
    SetProductionPreferencesDialogRunner({});
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The insertion point dialog

namespace {

std::string Image(Session& s, int item)
{
    Window* w = s.control(item);
    return w ? w->image.bytes() : std::string();
}

TEST_F(ListDialogsTest, InsertionPointIsTheClickedCorner)
{
    const struct {
        int start;
        std::vector<int> clicks;
        bool ok;
        int result;
        bool answer;
    } cases[] = {
        {2, {16}, false, 2, false},      // Cancel keeps the caller's index
        {2, {16}, true, 7, true},        // item 16 is the right, back, bottom corner
        {5, {22, 26}, true, 5, true},    // edges change nothing
        {3, {}, true, 3, true},          // OK without a click
    };
    for (const auto& c : cases) {
        int32_t point = c.start;
        driver().expect("UnitInsertionPointDialog", [&](Session& s) {
            EXPECT_EQ("Change Insertion Point", s.title().bytes());
            for (int item : c.clicks)
                s.click(item);
            const int chosen = c.clicks.empty() || c.clicks[0] != 16 ? c.start : 7;
            for (int i = 0; i < UnitInsertionPointDialog::kCornerCount; ++i) {
                const std::string image = Image(s, UnitInsertionPointDialog::kCornerItems[i]);
                EXPECT_NE(std::string::npos, image.find(i == chosen ? "\\selected\\" : "\\unselected\\")) << image;
            }
            EXPECT_NE(std::string::npos, Image(s, 16).find("cubecorners\\")) << Image(s, 16);
            EXPECT_NE(std::string::npos, Image(s, 16).find("CubeRightBackBottom.png"));
            EXPECT_NE(std::string::npos, Image(s, 22).find("\\between\\position23.png")) << Image(s, 22);
            // The oblique view: each column 16 pixels closer than the grid (32 + 2), each row 7 (32 + 1).
            Window* a = s.control(11);
            Window* b = s.control(12);
            Window* d = s.control(15);
            ASSERT_TRUE(a && b && d);
            EXPECT_EQ(32, a->rect.right - a->rect.left);
            EXPECT_EQ(2 * (34 - 16), b->rect.left - a->rect.left);
            EXPECT_EQ(2 * (33 - 7), d->rect.top - a->rect.top);
            if (c.ok)
                s.ok();
            else
                s.cancel();
        });
        EXPECT_EQ(c.answer, RunInsertionPointDialog(point));
        EXPECT_EQ(c.result, point);
    }
}

// The insertion point dialog as it opens on the caller's corner 5; the cost centre manager on a cost
// centre's first cost.
TEST_F(ListDialogsTest, TheLooksOfTheInsertionPointDialogAndTheCostCentreManager)
{
    int32_t point = 5;
    driver().expect("UnitInsertionPointDialog", [&](Session& s) {
        EXPECT_EQ(R"look(
1 button 46,147,116,169 "OK"
2 button 122,147,192,169 "Cancel"
11 picture 33,22,65,54
19 picture 51,22,83,54
12 picture 69,22,101,54
20 picture 87,22,119,54
21 picture 33,48,65,80
13 picture 51,48,83,80
22 picture 69,48,101,80
14 picture 87,48,119,80
15 picture 33,74,65,106
23 picture 51,74,83,106
16 picture 69,74,101,106
24 picture 87,74,119,106
25 picture 33,100,65,132
17 picture 51,100,83,132
26 picture 69,100,101,132
18 picture 87,100,119,132
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    RunInsertionPointDialog(point);

    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t10\t0,5\t60\t2\tm2\tparts\tAll except Door\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        s.select(KVD::kSetList, 0).select(KVD::kCostList, 0);
        EXPECT_EQ(R"look(
1 button 912,586,982,608 "OK"
2 button 988,586,1058,608 "Cancel"
10 group 8,8,312,340 "Cost center sets"
  11 listview 8,18,248,220 rows 1
  12 button 8,221,78,243 "Add"
  13 button 80,221,168,243 "Duplicate"
  14 button 170,221,240,243 "Delete"
  15 group 8,244,296,324
    16 static 8,18,104,34 "Description:"
    17 edit 106,18,266,38 "Standard"
    18 static 8,39,280,55
    19 static 8,56,280,72
20 group 314,8,1058,551 "Cost center"
  21 listview 8,18,648,220 rows 1
  22 button 8,221,78,243 "Add"
  23 button 80,221,168,243 "Duplicate"
  24 button 170,221,240,243 "Delete"
  25 group 8,244,610,416
    26 static 8,18,152,34 "Description:"
    27 edit 154,18,594,38 "Saw"
    28 static 8,39,152,55 "Apply to:"
    29 combo 154,39,346,59 entries 31 "parts"
    30 static 8,60,152,76 "Evaluate:"
    31 combo 154,60,266,80 entries 2 "for all except"
    32 combo 268,60,460,80 entries 77 "Door"
    33 static 8,81,152,97 "Setup time:"
    34 edit 154,81,234,101 "10"
    35 static 236,81,260,97 "min"
    36 static 8,102,152,118 "Setup time (Part):"
    37 edit 154,102,234,122 "0.5"
    38 static 236,102,260,118 "min"
    39 static 8,123,152,139 "Labor Time:"
    40 edit 154,123,234,143 "2"
    41 static 236,123,284,139 "min / "
    42 combo 286,123,366,143 entries 13 "m2"
    43 static 8,144,152,160 "Cost/h:"
    44 edit 154,144,234,164 "60"
    45 static 236,144,260,160 "EUR"
  46 group 8,417,736,535 "Sample Calculation:"
    50 static 8,18,24,34
    51 static 26,18,170,34 "Setup Time"
    52 static 172,18,188,34 "="
    53 static 190,18,254,34 "10.00 min"
    54 static 256,18,272,34
    55 static 274,18,330,34
    56 static 332,18,396,34
    57 static 398,18,414,34 "="
    58 static 416,18,512,34 "10.00 min"
    59 static 514,18,530,34 "*"
    60 static 532,18,612,34 "60.00 EUR"
    61 static 614,18,630,34 "="
    62 static 632,18,712,34 "10.00 EUR"
    63 static 8,35,24,51 "+"
    64 static 26,35,170,51 "Setup Time (Part)"
    65 static 172,35,188,51 "="
    66 static 190,35,254,51 "0.50 min"
    67 static 256,35,272,51 "*"
    68 edit 274,35,322,55 "1"
    69 static 332,35,396,51 "Parts"
    70 static 398,35,414,51 "="
    71 static 416,35,512,51 "0.50 min"
    72 static 514,35,530,51 "*"
    73 static 532,35,612,51 "60.00 EUR"
    74 static 614,35,630,51 "="
    75 static 632,35,712,51 "0.50 EUR"
    76 static 8,56,24,72 "+"
    77 static 26,56,170,72 "Labor Time"
    78 static 172,56,188,72 "="
    79 static 190,56,254,72 "2.00 min"
    80 static 256,56,272,72 "*"
    81 edit 274,56,322,76 "1"
    82 static 332,56,396,72 "m2"
    83 static 398,56,414,72 "="
    84 static 416,56,512,72 "2.00 min"
    85 static 514,56,530,72 "*"
    86 static 532,56,612,72 "60.00 EUR"
    87 static 614,56,630,72 "="
    88 static 632,56,712,72 "2.00 EUR"
    49 static 8,77,688,93 "-------------------------------------------------------------------------------------"
    89 static 8,94,24,110
    90 static 26,94,170,110
    91 static 172,94,188,110
    92 static 190,94,254,110
    93 static 256,94,272,110
    94 static 274,94,330,110
    95 static 332,94,396,110 "Total"
    96 static 398,94,414,110 "="
    97 static 416,94,512,110 "12.50 min"
    98 static 514,94,530,110 "*"
    99 static 532,94,612,110 "60.00 EUR"
    100 static 614,94,630,110 "="
    101 static 632,94,712,110 "12.50 EUR"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    KostenstellenVerwaltenDialog().Run();
}

}  // namespace
