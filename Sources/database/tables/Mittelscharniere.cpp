/*
 * Looks up folding hinges for a fitting record and builds the SQL that lists them. The table class
 * reads the row that FindByIdSupplier has found, while the filter class only composes statements
 * and their bound values from the choices given to its constructor.
 */
#include "database/tables/Mittelscharniere.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

// Mittelscharniere -----------------------------------------------------------------------------------

Mittelscharniere::Mittelscharniere() : SQLiteFavoriteSalesTable("foldinghinges")
{
    SetDataFileName(GetNameString(kNameFoldingHingesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString Mittelscharniere::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Mittelscharniere::GetFieldName() not implemented");
    return TXString();
}

bool Mittelscharniere::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                         const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    // The drilling patterns of the two leaves go to the record's T1 and T2.
    record->SetT1(GetText(kFirstLeafPattern));
    record->SetT2(GetText(kSecondLeafPattern));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// MittelscharnierFilter ------------------------------------------------------------------------------

MittelscharnierFilter::MittelscharnierFilter(const TXString& supplierChoice, const TXString& searchText,
                                             bool usageLetters, int32_t usage)
    : BeschlaegeFilter(usage, TXString()), fSupplierChoice(supplierChoice), fUsageLetters(usageLetters)
{
    ConvertTextToWindowsCharset(fSupplierChoice);
    fSearchText = searchText;
}

SQLStatement MittelscharnierFilter::BuildQuery()
{
    // The favourites are joined with LEFT OUTER JOIN so that hinges without a favourite entry for
    // this usage stay in the list, with favorite as NULL.
    SQLStatement s;
    s.sql = "SELECT favorite, foldinghinges_sales.supplier_id, foldinghinges_sales.description, "
            "foldinghinges_sales.supplier, foldinghinges.usage FROM foldinghinges INNER JOIN foldinghinges_sales "
            "ON foldinghinges.id = foldinghinges_sales.id LEFT OUTER JOIN foldinghinges_favorites ON "
            "(foldinghinges_favorites.id = foldinghinges_sales.supplier_id AND foldinghinges_favorites.usage = ?) "
            "WHERE (? = ? OR foldinghinges_sales.supplier = ?)";
    // The order must follow the four "?" above. When the choice equals the "all suppliers" label,
    // "? = ?" is true for every row and the supplier comparison no longer matters.
    s.params = {UsageText(), fSupplierChoice, GetControlString(kCtlAllSuppliers), fSupplierChoice};
    // The search clause extends the WHERE, so it comes after the four values are set.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement MittelscharnierFilter::BuildSupplierQuery()
{
    // Description, supplier and usage keep the column positions they have in BuildQuery.
    SQLStatement s;
    s.sql = "SELECT supplier, supplier, description, supplier, usage FROM foldinghinges, foldinghinges_sales "
            "WHERE foldinghinges.id = foldinghinges_sales.id";
    return s;
}
