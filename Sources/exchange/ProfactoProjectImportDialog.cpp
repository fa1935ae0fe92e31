/*
 * Fills a list with one row per project of the ERP's exchange database and keeps the project
 * number of the row selected at OK. LoadValues runs the query, and a row filler hands each result
 * row to AddProjectRow; a column has the same index in the query, the titles and the list. Dialog
 * size, list settings and selection are restored at the setup event, which relies on the rows
 * being loaded by then, and are written back on OK.
 */
#include "exchange/ProfactoProjectImportDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ProfactoDatabase.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr const char* kPreferenceFile = "ProfactoProjectImportDialog.txt";
constexpr const char* kListPrefix = "P";
constexpr int16_t kDeliveryDateColumn = 3;
constexpr int16_t kNarrowColumns = 13;  // columns 0 to 12 start at this width
constexpr int16_t kNarrowWidth = 50;
// Indexed by query column, so the entries must follow the order of GetProjectQuery's SELECT list;
// an entry too few would be filled with 0 without a compile error.
constexpr int16_t kColumnTitles[ProfactoProjectImportDialog::kColumnCount] = {
    23515, 23516, 23517, 23518, 23519, 23520, 23521, 23522, 23523, 23524, 23525, 23526, 23527, 23579, 23580, 23581, 23582};

// Numbers the rows from 0 in the order the cursor delivers them, so each load needs a new filler.
class ProjectRowFiller : public SQLiteCursorProcessor {
public:
    explicit ProjectRowFiller(ProfactoProjectImportDialog& dialog) : fDialog(dialog) {}
    int ProcessRow(SQLiteCursor* cursor) override
    {
        fDialog.AddProjectRow(fRow++, *cursor);
        return 0;
    }

private:
    ProfactoProjectImportDialog& fDialog;
    int16_t fRow = 0;
};

}  // namespace

// The column order is a contract: OnOK takes the project number from column 0, AddProjectRow the
// date from column 3. ProfactoProjectLoader's own SELECT has no countrycode, so the two differ
// from index 12 on: manager is 13 here and 12 there.
TXString ProfactoProjectImportDialog::GetProjectQuery()
{
    return "SELECT projectno, projectname, description, deliverydate, deliveryweek, deliveryyear, customerno, name1,"
           " name2, street, postalcode, city, countrycode, manager, salutation, firstname, lastname FROM profacto.Projects";
}

int32_t ProfactoProjectImportDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialogId = layouts.CreateResizableLayout(GetDialogTitleString(kTitleProfactoProjectImport), false,
                                              GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel), true,
                                              true);
    layouts.CreateListBrowser(fDialogId, kProjectList, 100, 40);
    layouts.SetFirstLayoutItem(fDialogId, kProjectList);
    layouts.SetEdgeBinding(fDialogId, kProjectList, true, true, true, true);
    fList.SetControl(this, kProjectList);
    return fDialogId;
}

void ProfactoProjectImportDialog::LoadValues()
{
    for (int16_t i = 0; i < kColumnCount; ++i)
        fList.AddColumn(new ListBrowserColumn(GetDialogControlString(kColumnTitles[i]), i));
    fList.SetColumnWidths(0, kNarrowColumns - 1, kNarrowWidth);
    // Without the database, or when the statement cannot be prepared, the list keeps its titles
    // and has no rows; UpdateOkButton then leaves OK disabled.
    if (ProfactoDatabase::Exists()) {
        SQLiteCursor cursor;
        SQLiteDB::Instance()->Prepare(GetProjectQuery(), cursor);
        ProjectRowFiller filler(*this);
        if (cursor.HasStatement())
            cursor.ProcessRows(filler);
    }
    fList.SetHostSwitch1093(true);
    fList.SetHostSwitch1094(true);
    // Sorted after the last insert: AddProjectRow addresses rows by their query position, which a
    // sort in between would upset.
    fList.ReapplySort();
}

void ProfactoProjectImportDialog::AddProjectRow(int16_t row, SQLiteCursor& cursor)
{
    fList.InsertRow(row);
    for (int16_t column = 0; column < kColumnCount; ++column) {
        const TXString text = cursor.GetTextInHostCharset(column);
        fList.SetCellText(row, column, column == kDeliveryDateColumn ? DateToShortDateText(text) : text);
    }
}

void ProfactoProjectImportDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The item is a reference, so a double-click (-10) becomes 1 for the base class, the checks
    // below and the caller alike.
    if (item == kListDefaultItem)
        item = kOKButton;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kSetupEvent) {
        // Reading the preferences may select a row, so the button's state is set after it.
        ReadPreferences();
        UpdateOkButton();
    } else if (item == kOKButton) {
        WritePreferences();
    } else if (item == kProjectList) {
        UpdateOkButton();
    }
}

void ProfactoProjectImportDialog::AfterSetup() { UpdateOkButton(); }

void ProfactoProjectImportDialog::UpdateOkButton() { EnableItem(kOKButton, fList.HasSelection()); }

void ProfactoProjectImportDialog::OnOK()
{
    // A row below 0 means no selection and gives an empty number. In the conversion an ü, for
    // example, goes from byte 0x9F to 0xFC; unconverted, such a number would not match projectno
    // in a query.
    const int16_t row = fList.GetSelectedRow();
    // The list shows the host's character set; the exchange database is asked in the system's.
    fProjectNumber = row >= 0 ? TXString(charsets::MacRomanToCp1252(fList.GetCellText(row, 0).view())) : TXString();
}

void ProfactoProjectImportDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fList.ReadPreferences(reader, kListPrefix);
    // A saved row beyond the list, or none, selects the first row.
    if (fList.GetRowCount() > 0 && !fList.HasSelection())
        fList.SelectRow(0);
}

void ProfactoProjectImportDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
    // The prefix must be the one ReadPreferences uses, or the saved list settings are not found
    // again.
    fList.WritePreferencesWithSelection(writer, kListPrefix);
}
