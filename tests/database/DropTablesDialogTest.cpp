/*
 * Checks the dialog that lists a database's tables for dropping, first by itself and then through
 * the database that drops what was chosen. The fixture fills a real SQLite database in a temporary
 * folder, and a test queues a handler with driver().expect before the dialog runs; the handler
 * inspects the session and ends it with ok or cancel. Chosen names come back through the string
 * array given to the dialog. Singletons, program folders and registered table classes outlive a
 * single object, so SetUp prepares them and TearDown undoes that.
 */
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/DBVersion.h"
#include "database/tables/DropSQLTablesDialog.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// A catalogue database in a temporary data folder, with the dialogs answered by the test.
class DropTablesDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        std::filesystem::create_directories(dataDir());
        StoreProgramFolders(NativePath::FromNative(dataDir().string()), NativePath::FolderFromNative(dataDir().string()),
                            false, true);
        // With null factories these names add no tables of their own, so the list holds the three
        // made below plus dbversion and imported_tables.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        RegisterSQLTableClass("dbversion", [] { return new DBVersion; });
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("CREATE TABLE zeta (id TEXT)");
        db->Exec("CREATE TABLE alpha (id TEXT)");
        db->Exec("CREATE TABLE Beta (id TEXT)");
        // An index, a view and a table of the attached datatracker database: none of them may turn
        // up in the dialog's list.
        db->Exec("CREATE INDEX alpha_id ON alpha (id)");
        db->Exec("CREATE VIEW alpha_view AS SELECT id FROM alpha");
        db->Exec("CREATE TABLE datatracker.tracked (id TEXT)");
    }
    void TearDown() override
    {
        // Singletons go first, while the folders and table classes set up for them still exist;
        // the base fixture goes last, as it came first.
        DestroyAllSingletons();
        ReleaseProgramFolders();
        ResetSQLTableClasses();
        UiFixture::TearDown();
    }
    std::filesystem::path dataDir() const { return userDir() / "data"; }
    std::filesystem::path PreferenceFile() const { return dataDir() / "Dialogs" / "DropTablesDialog.txt"; }
    std::string Tables()
    {
        TXStringArray names;
        // Unqualified sqlite_master is the main database's own, so datatracker.tracked stays out.
        // SQLite's default order compares bytes, which puts Beta before alpha.
        SQLiteDB::Instance()->QueryStrings("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", names);
        std::string joined;
        for (const TXString& n : names)
            joined += (joined.empty() ? "" : "|") + n.bytes();
        return joined;
    }
    std::vector<std::string> Rows(Session& s)
    {
        std::vector<std::string> rows;
        for (const auto& row : s.control(DropSQLTablesDialog::kTableList)->rows)
            rows.push_back(row.cells[0].text.bytes());
        return rows;
    }
};

TEST_F(DropTablesDialogTest, ListsTheMainTablesSortedAndHandsTheSelectedOnesBackInOrder)
{
    driver().expect("DropSQLTablesDialog", [&](Session& s) {
        EXPECT_EQ("Drop tables...", s.dialog().text.bytes());
        EXPECT_EQ("Drop Table(s)", s.text(1).bytes());
        EXPECT_EQ((std::vector<std::string>{"Beta", "alpha", "dbversion", "imported_tables", "zeta"}), Rows(s));
        Window* list = s.control(DropSQLTablesDialog::kTableList);
        ASSERT_EQ(1u, list->columns.size());
        EXPECT_EQ("Table", list->columns[0].header.bytes());
        EXPECT_EQ(400, list->columns[0].width);
        // Rows 4 and 0 are zeta and Beta, picked in reverse; the names still come back in the
        // list's order, Beta first.
        s.selectRows(DropSQLTablesDialog::kTableList, {4, 0}).ok();
    });
    TXStringArray names;
    DropSQLTablesDialog dialog(&names);
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ((TXStringArray{"Beta", "zeta"}), names);

    driver().expect("DropSQLTablesDialog", [](Session& s) {
        // alpha is selected when Cancel ends the dialog, yet the array must stay empty.
        s.selectRows(DropSQLTablesDialog::kTableList, {1}).cancel();
    });
    TXStringArray none;
    DropSQLTablesDialog cancelled(&none);
    EXPECT_FALSE(cancelled.Run());
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(DropTablesDialogTest, DroppedTablesGoTogetherAndTheVersionTableIsBuiltAnew)
{
    SQLiteDB* db = SQLiteDB::Instance();
    // Marks the present version row, so that a rebuilt one can be told from it.
    db->Exec("UPDATE dbversion SET timestamp = 'old'");
    // Rows 1 and 2 of the sorted list are alpha and dbversion.
    driver().expect("DropSQLTablesDialog", [](Session& s) { s.selectRows(DropSQLTablesDialog::kTableList, {1, 2}).ok(); });
    db->RunDropTablesDialog();
    EXPECT_EQ("Beta|dbversion|imported_tables|zeta", Tables());
    TXString stamp;
    db->QueryValue("SELECT timestamp FROM dbversion", stamp);
    EXPECT_NE("old", stamp.bytes()) << "a new version row";

    // Cancel drops nothing.
    driver().expect("DropSQLTablesDialog", [](Session& s) { s.selectRows(DropSQLTablesDialog::kTableList, {0}).cancel(); });
    db->RunDropTablesDialog();
    EXPECT_EQ("Beta|dbversion|imported_tables|zeta", Tables());

    // A name the database refuses undoes the whole drop.
    db->DropTables(TXStringArray{"zeta", "no\"such"});
    EXPECT_EQ("Beta|dbversion|imported_tables|zeta", Tables());
    EXPECT_FALSE(db->InTransaction());
    alerts().ClearRecords();
}

TEST_F(DropTablesDialogTest, SizeAndColumnWidthAreKeptForTheNextUse)
{
    driver().expect("DropSQLTablesDialog", [](Session& s) {
        // Left, top, right, bottom: 540 - 40 gives the width 500 and 430 - 30 the height 400 found
        // in the preference file.
        s.dialog().rect = {40, 30, 540, 430};
        s.control(DropSQLTablesDialog::kTableList)->columns[0].width = 222;
        s.ok();
    });
    TXStringArray names;
    EXPECT_TRUE(DropSQLTablesDialog(&names).Run());
    const std::string prefs = ReadFileBytes(PreferenceFile());
    EXPECT_NE(std::string::npos, prefs.find("DialogWidth:500\r\nDialogHeight:400\r\n")) << prefs;
    EXPECT_NE(std::string::npos, prefs.find("ColumnWidth0:222\r\n")) << prefs;

    driver().expect("DropSQLTablesDialog", [](Session& s) {
        // A second dialog object opens with the geometry the first one ended with, so the values
        // do not depend on the object staying alive.
        EXPECT_EQ((Rect{40, 30, 540, 430}), s.dialog().rect);
        EXPECT_EQ(222, s.control(DropSQLTablesDialog::kTableList)->columns[0].width);
        s.cancel();
    });
    EXPECT_FALSE(DropSQLTablesDialog(&names).Run());
}

// The dialog as it opens: the tables' list fills the dialog above its two buttons.
TEST_F(DropTablesDialogTest, TheDialogsLook)
{
    driver().expect("DropSQLTablesDialog", [](Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The list ends at 578 and the buttons start at 586, eight units lower; list and Cancel
        // share the right edge 912. The five rows are the fixture's five tables.
        EXPECT_EQ(R"look(1 button 716,586,836,608 "Drop Table(s)"
2 button 842,586,912,608 "Cancel"
10 listview 8,8,912,578 rows 5
)look",
                  ItemLayout(*s.window()));
        s.cancel();
    });
    TXStringArray names;
    DropSQLTablesDialog(&names).Run();
}

}  // namespace
