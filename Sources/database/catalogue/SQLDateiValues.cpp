/*
 * Collects distinct column texts row by row and sorts them when they are asked for.
 */
#include "database/catalogue/SQLDateiValues.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteCursor.h"
#include "dialogs/LayoutManagerDialog.h"

SQLDateiValues::SQLDateiValues(int16_t type, bool noAll) : fType(type)
{
    if (!noAll)
        fValues.Append(GetDialogControlString(kCtlAllSuppliers));
}

void SQLDateiValues::ProcessRow(SQLiteCursor* cursor)
{
    if (!cursor)
        return;
    fValues.AppendUnique(LayoutManagerDialog::MakeDialogText(cursor->GetText(0)));
}

LWTXStringArray SQLDateiValues::GetValues()
{
    // The heading is recognised by its text, not by the constructor's flag; sorting from index 1
    // keeps it on top.
    const bool allFirst = !fValues.IsEmpty() && fValues.GetAt(0) == GetDialogControlString(kCtlAllSuppliers);
    fValues.SortFrom(allFirst ? 1 : 0);
    return fValues;
}
