/*
 * Gives the list dialog tests an installation to run in: the sample data as program folder, fresh
 * user folders, and a headless drawing with a data tracker behind it. SetUp and TearDown work on
 * state shared by the whole process, such as the singleton registry, the program folders and the
 * dialog runners, so a derived fixture has to call both base versions. Tests first put cabinets,
 * tracker rows or settings files in place, then run a dialog, and read its controls through the
 * Session with the free functions here. A control that is absent usually reads as empty text, not
 * as a failure.
 */
#pragma once
// What the tests of ListDialogsTest share: their fixtures and helpers.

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

namespace list_dialogs_test_shared {

namespace fs = std::filesystem;
using namespace ui;

using Strings = std::vector<std::string>;

// A control that does not exist gives an empty list, just as a control without entries does. A
// comparison with an empty list therefore does not show that the control is there.
inline Strings Choices(Session& s, int id)
{
    Strings texts;
    if (Window* w = s.control(id))
        for (const ListEntry& e : w->entries)
            texts.push_back(e.text.bytes());
    return texts;
}

// Empty text stands for a missing control, for no selection (a negative index) and for a selected
// entry without text. The index is not compared with the number of entries, so it has to lie
// within them.
inline std::string Shown(Session& s, int id)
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
        // What an earlier test left in these process-wide stores goes first; StoreProgramFolders
        // below then sets the folders of this test.
        ResetSingletonRegistry();
        ResetProgramFolders();
        // The two folders built from this path must stay the same ones that GroupsDir, CostDir and
        // DialogsDir name through std::filesystem, or the tests would write where the dialogs do
        // not read.
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        // The library browser's shop panel keeps its stamps; no catalogue table is made.
        for (const TXString& name : SQLAllTablesList::TableNames())
            if (name != "keyvaluestore")
                RegisterSQLTableClass(name, nullptr);
    }
    // The hooks are emptied before the singletons go, so that no callback of a finished test stays
    // installed. This matters most for the tracker writer of PrepareListCommand, which holds a
    // pointer to this fixture. The base class comes last because its set-up came first.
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
    // The text "(none)" tells a file that was never written from one that was written empty.
    std::string Settings(const std::string& file) const
    {
        return fs::exists(DialogsDir() / file) ? ReadFileBytes(DialogsDir() / file) : std::string("(none)");
    }
    void WriteSettings(const std::string& file, const std::string& text) const { WriteFileBytes(DialogsDir() / file, text); }
    // A failed ASSERT leaves only this helper: the remaining names are not created, but the
    // calling test goes on.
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
    // The type is registered on the first call only, so a test can place several cabinets. The id
    // goes into the carcass record, which WriteRecords then stores on the new object; WriteUnitRow
    // has to use the same id for the two to belong together.
    void PlaceCabinet(const char* id)
    {
        auto& d = host().drawing();
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        CabinetUnit cabinet;
        cabinet.GetCarcassRecord()->SetUnitId(id);
        cabinet.WriteRecords(nullptr, CADObject(d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0)));
    }
    // Made on first use and then shared: the host's provider holds its own pointer to the same
    // tracker, so a command that asks the host for IID_DataTracker sees the rows written by the
    // test.
    DataTracker& Tracker()
    {
        if (!fTracker) {
            fTracker = std::make_shared<DataTracker>(&host());
            host().RegisterInterface(IID_DataTracker, [t = fTracker] { return t; });
            SQLiteDB::Instance();
        }
        return *fTracker;
    }
    // Describes a unit with a single board of 720 x 560 x 19. Width 600 and height 720 are fixed,
    // so tests that need units to differ can vary only the name and the depth. The row carries the
    // id of the document that is current at the time of the call.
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
        // The handle is ignored because {A} is the only cabinet placed here; whichever object the
        // tracker asks about, the row of {A} is written.
        SetDataTrackerWriter("LW KM PIO", [this](MCObjectHandle) { WriteUnitRow("{A}", "Base 60", 560); });
        auto& d = host().drawing();
        d.RegisterPluginType("LW Worktop", {}, nullptr);
        d.SetSelected(d.CreatePluginObject("LW Worktop", WorldPt(0, 0), 0), true);
    }

    // Null until Tracker() is first called, so go through that method and not through the field.
    std::shared_ptr<DataTracker> fTracker;
};

// ---------------------------------------------------------------------------------------------------
// The cost centre manager

inline std::string Cell(Session& s, int list, int row, int column)
{
    const Window* w = s.control(list);
    // The row is checked before its cells are touched. A negative row or column turns into a huge
    // size_t and so ends in "(none)" as well.
    if (!w || size_t(row) >= w->rows.size() || size_t(column) >= w->rows[size_t(row)].cells.size())
        return "(none)";
    return w->rows[size_t(row)].cells[size_t(column)].text.bytes();
}

using KVD = KostenstellenVerwaltenDialog;
// Cells are numbered row by row: row 2, column 1 is the first cell plus twice the column count
// plus 1. The column has to stay below kSampleColumns, or the number falls into the next row.
inline int SampleItem(int row, int column) { return KVD::kSampleFirstCell + row * KVD::kSampleColumns + column; }

// ---------------------------------------------------------------------------------------------------
// The virtual unit group manager

using BVD = BaugruppenVerwaltenDialog;

// Names of the ticked rows, in list order: the first cell holds the text "Check" and the second
// the name. The list control has to exist.
inline std::vector<std::string> Members(Session& s, int list)
{
    std::vector<std::string> names;
    for (const ListRow& row : s.control(list)->rows)
        if (row.cells.size() > 1 && row.cells[0].text.bytes() == "Check")
            names.push_back(row.cells[1].text.bytes());
    return names;
}

using Pages = AVVoreinstellungenDialog;
using Worksheet = AVVoreinstellungenDatenblaetterTabView;
using Settings = AVVoreinstellungenEinstellungenTabView;

inline constexpr int kAddFirst = 1120, kWorksheetField = 1320, kSizeField = 1420, kSizePopup = 1424, kDisplayWidth = 1530;
constexpr int Item(Settings::EItem item) { return 1600 + item; }

// Runs the production preferences dialog against a preferences file in the test's own data folder;
// a test that does not call WritePreferences starts without that file.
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
        // The callback has to be registered before the dialog starts, because the call below
        // returns only after the dialog has ended.
        driver().expect("AVVoreinstellungenDialog", std::move(act));
        return RunProductionPreferencesDialog(edit);
    }
    void TearDown() override
    {
        // Settings means the tab view here, although the base class has a method of that name:
        // lookup before :: passes over functions.
        Settings::SetEarlierVersionMigration({}, {});
        ListDialogsTest::TearDown();
    }
};

inline std::string Image(Session& s, int item)
{
    Window* w = s.control(item);
    return w ? w->image.bytes() : std::string();
}


}  // namespace list_dialogs_test_shared
