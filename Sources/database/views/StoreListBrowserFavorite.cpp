#include "database/views/StoreListBrowserFavorite.h"

#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"

namespace {

constexpr int16_t kMarked = 0;
constexpr int16_t kUnmarked = 1;

}  // namespace

void StoreListBrowserFavorite(BeschlaegeListBrowserView& view, int32_t usage, SQLiteFavoriteSalesTable* table)
{
    if (!table)
        return;
    // The name comes from the table object; it is used only as a checked, quoted identifier.
    const TXString name = QuoteSQLTableName(table->GetFavoritesTableName());
    if (name.IsEmpty())
        return;
    const int16_t mark = view.GetCellImage(view.GetSelectedRow(), 0);
    // The lists show "&" doubled; the catalogue queries join the mark on the catalogue's own texts.
    const TXString shownId = view.GetSelectedId();
    const TXString shownSupplier = view.GetSelectedSupplier();
    const TXString id = LayoutManagerDialog::FromDialogText(shownId);
    const TXString supplier = LayoutManagerDialog::FromDialogText(shownSupplier);
    TXString usageText;
    usageText << usage;

    SQLiteDB& db = *SQLiteDB::Instance();
    // A mark stored in the shown form was never found by those queries: it gives way to the catalogue form.
    if (shownId != id || shownSupplier != supplier)
        db.Exec("DELETE FROM " + name + " WHERE id = ? AND usage = ? AND favorite_supplier = ?",
                {shownId, usageText, shownSupplier});
    bool exists = false;
    {
        SQLiteCursor cursor;
        db.Prepare("SELECT id FROM " + name + " WHERE usage = ? AND id = ? AND favorite_supplier = ?", cursor,
                   {usageText, id, supplier});
        exists = cursor.Step();
    }
    if (mark == kMarked && !exists)
        db.Exec("INSERT INTO " + name + " (id, favorite, usage, favorite_supplier) VALUES (?, ?, ?, ?)",
                {id, "TRUE", usageText, supplier});
    else if (mark == kUnmarked && exists)
        db.Exec("DELETE FROM " + name + " WHERE id = ? AND usage = ? AND favorite_supplier = ?", {id, usageText, supplier});
}
