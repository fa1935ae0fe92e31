/*
 * Shows the entries as rows of a three-column list, with saved size and list layout. CreateLayout
 * builds the dialog around that one list, and LoadValues adds the columns, applies the saved
 * layout and then fills the rows. OnOK writes the layout back to the same preference file.
 */
#include "materials/MaterialNotFoundDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "materials/MaterialNotFoundEntries.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

const char* const kPreferenceFile = "MaterialsNotFound.txt";
// Must equal the number of columns LoadValues adds, because ReadListLayout is given this count.
constexpr int16_t kColumnCount = 3;
constexpr int16_t kColumnWidth = 90;
constexpr int16_t kTextColumnKind = 1;

// Takes its text by value because ToDialogText changes its argument in place; the entry's own text
// stays as it was.
TXString CellText(TXString text)
{
    ToDialogText(text);
    return text;
}

}  // namespace

int32_t MaterialNotFoundDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    // An empty Cancel text: the dialog only informs.
    fDialogId = layouts.CreateResizableLayout(GetDialogTitleString(kTitleMissingMaterials), false,
                                              GetDialogControlString(kCtlOK), TXString(), true, true);
    layouts.CreateListBrowser(fDialogId, kList, 50, 10);
    SetEdgeBinding(fDialogId, kList, true, true, true, true);
    layouts.SetFirstLayoutItem(fDialogId, kList);
    return fDialogId;
}

void MaterialNotFoundDialog::LoadValues()
{
    AddColumn(kList, 0, kColumnWidth, GetDialogControlString(kCtlMissingItem), kTextColumnKind);
    AddColumn(kList, 1, kColumnWidth, GetDialogControlString(kCtlMissingUnitGroup), kTextColumnKind);
    AddColumn(kList, 2, kColumnWidth, GetDialogControlString(kCtlMissingArea), kTextColumnKind);
    ReadPreferences();
    // Without a list of entries the dialog still opens, with its column headings and no rows.
    if (!fEntries)
        return;
    for (int i = 0; i < fEntries->Count(); ++i) {
        const MaterialNotFoundEntry* entry = fEntries->Get(i);
        // Inserting at the current row count appends, so the rows keep the order of the entries. A
        // negative result ends the filling, and the rows added so far stay.
        const int16_t row = InsertRow(kList, GetRowCount(kList));
        if (row < 0)
            break;
        SetCellText(kList, row, 0, CellText(entry->GetItem()));
        SetCellText(kList, row, 1, CellText(entry->GetUnitGroup()));
        SetCellText(kList, row, 2, CellText(entry->GetArea()));
    }
}

void MaterialNotFoundDialog::OnOK() { WritePreferences(); }

void MaterialNotFoundDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    ReadListLayout(reader, kList, kColumnCount);
}

void MaterialNotFoundDialog::WritePreferences()
{
    // A Dialogs folder that is missing is not made: only the layout is lost.
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
    WriteListLayout(writer, kList);
}
