/*
 * Lists the main database's tables in a one-column list and, on OK, appends the selected names to
 * the caller's array; nothing is dropped here. CreateLayout makes the list, InitItems adds its
 * column and LoadValues fills it and then applies the saved column layout. Dialog size and list
 * layout share one preference file, which OnOK writes before it collects the names.
 */
#include "database/tables/DropSQLTablesDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

const char* const kPreferenceFile = "DropTablesDialog.txt";

}  // namespace

int32_t DropSQLTablesDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialogId = layouts.CreateResizableLayout(GetDialogTitleString(kTitleDropTables), false,
                                              GetDialogControlString(kCtlDropTables),
                                              GetDialogControlString(kCtlCancel), true, true);
    layouts.CreateListBrowser(fDialogId, kTableList, 30, 10);
    layouts.SetFirstLayoutItem(fDialogId, kTableList);
    layouts.SetEdgeBinding(fDialogId, kTableList, true, true, true, true);
    // LoadValues and OnOK address the host's dialog by this stored id, so the layout must exist
    // before either runs.
    return fDialogId;
}

void DropSQLTablesDialog::InitItems()
{
    AddColumn(kTableList, 0, 400, GetDialogControlString(kCtlTable), 1);
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
}

void DropSQLTablesDialog::LoadValues()
{
    EnableListUpdates(kTableList, false);
    ClearList(kTableList);
    TXStringArray tables;
    // Only the main database's tables: attached databases are not offered.
    SQLiteDB::Instance()->QueryStrings("select name from sqlite_master WHERE type = 'table' order by name", tables);
    // Rows count up with the sorted query result: of three tables, the second by name lands in row
    // 1.
    int16_t row = 0;
    for (const TXString& name : tables) {
        InsertRow(kTableList, row);
        SetCellText(kTableList, row, 0, name);
        ++row;
    }
    EnableListUpdates(kTableList, true);
    Host().LayoutDialogs().RefreshList(fDialogId, kTableList);
    // Without a saved layout the column keeps its width of 400 (the layout's default would be 90).
    DialogPreferencesReader reader(kPreferenceFile);
    if (reader.IsLoaded())
        ReadListLayout(reader, kTableList, 1);
}

void DropSQLTablesDialog::OnOK()
{
    WritePreferences();
    // A null array still saves the preferences, but hands back no names.
    if (!fNames)
        return;
    const int16_t count = GetRowCount(kTableList);
    for (int16_t row = 0; row < count; ++row) {
        // With rows 0 and 2 selected, those two names go behind whatever the array already holds.
        if (Host().LayoutDialogs().IsRowSelected(fDialogId, kTableList, row))
            fNames->Append(GetCellText(kTableList, row, 0));
    }
}

void DropSQLTablesDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteListLayout(writer, kTableList);
}

void DropSQLTablesDialog::ReadPreferences()
{
    // Restores in one go what InitItems and LoadValues restore separately.
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    if (reader.IsLoaded())
        ReadListLayout(reader, kTableList, 1);
}
