/*
 * Keeps an article table together with a second table of its prices, named after the first with
 * "_sales" added, and in the favourites variant a third one. Look-ups place the main cursor on the
 * article and the price cursor on a matching price row, which the price getters then read. Set-up
 * calls such as file names, folders and creation are passed on to both tables so that they stay in
 * step. Saving a price row touches the price table only and goes into the change log.
 */
#include "database/tables/SQLiteSalesTable.h"

#include "core/text/ResourceStrings.h"
#include "database/tables/SQLiteDB.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"

namespace {

// Data file endings (list 12000).
enum : int16_t {
    kNameSalesFileEnding = 20758,
    kNameTechFileEnding = 20770,
};

// Kind of the change log rows written for price rows.
constexpr int kPriceRowChange = 4;

}  // namespace

// Columns are separated by tabs, each as name|type. The supplier_id column holds the supplier's
// order number, not an id of the supplier: the statements below bind row.orderNumber to it.
const char* const SQLiteSalesTable::kSalesColumnSpec =
    "id|TEXT\tdescription|TEXT\tcost|NUMERIC\tmarkup|NUMERIC\twaste|NUMERIC\tunit|TEXT\tamount_per_unit|NUMERIC\t"
    "supplier|TEXT\tsupplier_id|TEXT";
const char* const SQLiteSalesTable::kSalesIndexSpec = "id, supplier_id";
const char* const SQLiteFavoriteSalesTable::kFavoritesColumnSpec =
    "id|TEXT\tfavorite|TEXT\tusage|TEXT\tfavorite_supplier|TEXT";

// SQLiteSalesTable --------------------------------------------------------------------------------------

SQLiteSalesTable::SQLiteSalesTable(const TXString& mainName) : SQLiteTable(mainName), fSales(mainName + "_sales") {}

// A miss leaves no row in the price table either: its getters would answer the article found before.
bool SQLiteSalesTable::FindById(const TXString& id)
{
    if (!SQLiteTable::FindById(id)) {
        fSales.GetCursor().Rewind();
        return false;
    }
    // The result is not used: an article without a price row still counts as found.
    fSales.FindById(id);
    return true;
}

// Finds the article, then tries for its price row from the closest match to the loosest. Unlike
// FindById, the answer tells whether a price row was found, so it can be false for an article that
// exists.
bool SQLiteSalesTable::FindByIdSupplier(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!SQLiteTable::FindById(id)) {
        fSales.GetCursor().Rewind();
        return false;
    }
    if (fSales.FindByIdSupplier(id, orderNumber, supplier))
        return true;
    // An order number ending in B is also tried without that letter: "1234B" is looked up as
    // "1234" for the same id and supplier.
    const char last = orderNumber.GetLast();
    if (!orderNumber.IsEmpty() && (last == 'B' || last == 'b') && !supplier.IsEmpty() &&
        fSales.FindByIdSupplier(id, orderNumber.Left(orderNumber.GetLength() - 1), supplier))
        return true;
    // From here on one part of the key is given up at a time: first the id, with the full order
    // number again, then the order number, and at last the supplier, which leaves any price row of
    // the article.
    if (!orderNumber.IsEmpty() && !supplier.IsEmpty() && fSales.FindBySupplier(orderNumber, supplier))
        return true;
    if (!id.IsEmpty() && !supplier.IsEmpty() && fSales.FindByIdAndSupplier(id, supplier))
        return true;
    return fSales.FindById(id);
}

TXString SQLiteSalesTable::GetFieldName(int16_t /*field*/) const { return TXString(); }

// One missing table is enough for the pair to count as missing.
bool SQLiteSalesTable::Exists() { return SQLiteTable::Exists() && fSales.Exists(); }

void SQLiteSalesTable::CreateAndImport()
{
    SQLiteTable::CreateAndImport();
    fSales.CreateAndImport();
}

void SQLiteSalesTable::SetDataFileName(const TXString& baseName)
{
    // Callers pass the base name without an ending; each table adds its own, so the two never read
    // the same file name unless the endings are equal.
    SQLiteTable::SetDataFileName(baseName + GetNameString(kNameTechFileEnding));
    fSales.SetDataFileName(baseName + GetNameString(kNameSalesFileEnding));
}

void SQLiteSalesTable::SetDataFolder(const TXString& folder)
{
    // Both tables get the folder, otherwise the price table would go on using its earlier one.
    SQLiteTable::SetDataFolder(folder);
    fSales.SetDataFolder(folder);
}

void SQLiteSalesTable::SetOverrideFolder(const TXString& folder)
{
    SQLiteTable::SetOverrideFolder(folder);
    fSales.SetOverrideFolder(folder);
}

bool SQLiteSalesTable::FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    // Moves only the price cursor and tries none of the fallbacks of FindByIdSupplier; the article
    // row stays where it was.
    return fSales.FindByIdSupplier(id, orderNumber, supplier);
}

bool SQLiteSalesTable::FindSalesBySupplier(const TXString& orderNumber, const TXString& supplier)
{
    return fSales.FindBySupplier(orderNumber, supplier);
}

size_t SQLiteSalesTable::GetOrderNumbers(TXStringArray& orderNumbers, TXStringArray& suppliers, const TXString& id)
{
    return GetOrderNumbersAndSuppliers(orderNumbers, suppliers, id);
}

namespace {

// Keeps column 0 (order number) and column 1 (supplier) of every row.
class OrderNumberSupplierRows : public SQLiteCursorProcessor {
public:
    OrderNumberSupplierRows(TXStringArray& orderNumbers, TXStringArray& suppliers)
        : fOrderNumbers(orderNumbers), fSuppliers(suppliers)
    {
    }
    int ProcessRow(SQLiteCursor* cursor) override
    {
        // Both lists grow by one entry per row, also for empty texts, so equal positions belong
        // together as long as the lists were equally long at the start.
        fOrderNumbers.Append(cursor->GetText(0));
        fSuppliers.Append(cursor->GetText(1));
        return 0;
    }

private:
    TXStringArray& fOrderNumbers;
    TXStringArray& fSuppliers;
};

}  // namespace

size_t SQLiteSalesTable::GetOrderNumbersAndSuppliers(TXStringArray& orderNumbers, TXStringArray& suppliers,
                                                     const TXString& id)
{
    // The lists are added to, not cleared, so the count covers this call only: 2 suppliers before
    // and 5 after answer 2 less than 5, that is 3.
    const size_t before = suppliers.GetSize();
    const TXString table = QuoteSQLTableName(fSales.GetTableName());
    if (!table.IsEmpty()) {
        OrderNumberSupplierRows rows(orderNumbers, suppliers);
        SQLiteDB::Instance()->Query("SELECT supplier_id, supplier FROM " + table + " WHERE id = ?", rows, {id});
    }
    return suppliers.GetSize() - before;
}

TXString SQLiteSalesTable::BuildMainSpecText()
{
    // The parts are separated by CR LF, with none after the last one.
    return "tablename:" + GetTableName() + "\r\ncolumns:" + GetMainColumnSpec() + "\r\nindexes:" + GetMainIndexSpec();
}

TXString SQLiteSalesTable::BuildSalesSpecText()
{
    return "tablename:" + fSales.GetTableName() + "\r\ncolumns:" + GetSalesColumnSpec() +
           "\r\nindexes:" + GetSalesIndexSpec();
}

void SQLiteSalesTable::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    // Without a valid table name nothing is written, neither to the table nor to the change log.
    const TXString table = QuoteSQLTableName(fSales.GetTableName());
    if (table.IsEmpty())
        return;
    SQLiteDB* db = SQLiteDB::Instance();
    // Prices are written as "%f" texts, as the price files hold them.
    const TXString cost = SQLRealText(row.cost);
    // The NUMERIC columns turn these texts back into numbers: 12.5 is bound as "12.500000" and
    // stored as 12.5. Digits beyond the sixth decimal are lost.
    const TXString waste = SQLRealText(row.waste);
    const TXString markup = SQLRealText(row.markup);
    const TXString amount = SQLRealText(row.amountPerUnit);
    switch (row.mode) {
    case CatalogueRowData::kInsert:
        // In every mode the change is logged before the statement runs, so the entry is there even
        // if the statement fails.
        changes.LogChange(row.id, row.oldId, kPriceRowChange, 0);
        // The values must stand in the order of the column list, with the id last.
        db->Exec("insert into " + table +
                     " (description, cost, waste, markup, unit, supplier_id, supplier, amount_per_unit, id) "
                     "values(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {row.description, cost, waste, markup, row.unit, row.orderNumber, row.supplier, amount, row.id});
        break;
    case CatalogueRowData::kUpdate:
        changes.LogChange(row.id, row.oldId, kPriceRowChange, 1);
        // The order number is bound twice, as the value written and as the key, so this mode
        // cannot change an order number.
        db->Exec("update " + table +
                     " set description = ?, cost = ?, waste = ?, markup = ?, unit = ?, supplier_id = ?, "
                     "supplier = ?, amount_per_unit = ?, id = ? where supplier_id = ?",
                 {row.description, cost, waste, markup, row.unit, row.orderNumber, row.supplier, amount, row.id,
                  row.orderNumber});
        break;
    case CatalogueRowData::kCostOnly:
        // With order number 77 sold by A and B at 5, a new cost of 6 for supplier A changes only
        // A's row; without a supplier both become 6.
        changes.LogChange(row.id, row.oldId, kPriceRowChange, 1);
        // A supplier's price is its own: another supplier's article under the same order number keeps its
        // price. A row without a supplier (a price file's) prices the order number wherever it is sold.
        if (row.supplier.IsEmpty())
            db->Exec("update " + table + " set cost = ? where supplier_id = ?", {cost, row.orderNumber});
        else
            db->Exec("update " + table + " set cost = ? where supplier_id = ? and supplier = ?",
                     {cost, row.orderNumber, row.supplier});
        break;
    case CatalogueRowData::kDelete:
        changes.LogChange(row.id, row.oldId, kPriceRowChange, 2);
        db->Exec("delete from " + table + " where id = ?", {row.id});
        break;
    default:
        break;
    }
}

void SQLiteSalesTable::GetSuppliers(TXStringArray& suppliers)
{
    // Reads the suppliers named in the article rows; GetSalesSuppliers reads those of the price
    // rows, and the two lists can differ.
    const TXString table = QuoteSQLTableName(GetTableName());
    if (!table.IsEmpty())
        SQLiteDB::Instance()->QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

void SQLiteSalesTable::GetSalesSuppliers(TXStringArray& suppliers)
{
    const TXString table = QuoteSQLTableName(GetSalesTableName());
    if (!table.IsEmpty())
        SQLiteDB::Instance()->QueryStrings("SELECT DISTINCT(supplier) FROM " + table, suppliers);
}

TXString SQLiteSalesTable::GetOrderNumberJoined(const TXString& id, const TXString& supplier)
{
    // The article table's name goes along because fSales was built with its own name only.
    return fSales.GetOrderNumberJoined(id, supplier, GetTableName());
}

TXString SQLiteSalesTable::GetIdForOrderNumber(const TXString& orderNumber, const TXString& supplier)
{
    return fSales.GetIdForOrderNumber(orderNumber, supplier);
}

// SQLiteFavoriteSalesTable ----------------------------------------------------------------------------

SQLiteFavoriteSalesTable::SQLiteFavoriteSalesTable(const TXString& mainName)
    : SQLiteSalesTable(mainName), fFavorites(mainName + "_favorites"), fFavoritesColumnSpec(kFavoritesColumnSpec)
{
}

bool SQLiteFavoriteSalesTable::Exists() { return SQLiteSalesTable::Exists() && fFavorites.Exists(); }

void SQLiteFavoriteSalesTable::CreateAndImport()
{
    // Repeats the two steps of SQLiteSalesTable::CreateAndImport instead of calling it, so a step
    // added there must be added here too.
    SQLiteTable::CreateAndImport();
    fSales.CreateAndImport();
    // The favourites are not filled from a data file: their table is created from the column spec
    // without rows.
    fFavorites.CreateEmpty(fFavoritesColumnSpec);
}
