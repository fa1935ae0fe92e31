#include "database/tables/Schrankrohre.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

// The supplier names as the catalogue and older records hold them.
const char* const kNumericIdSupplier = "Hettich";

// "W" + u-umlaut + "rth" in any case: the umlaut as the Windows byte, the Mac Roman byte or UTF-8.
bool IsUUmlaut(std::string_view s, size_t& length)
{
    if (s.empty())
        return false;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c == 0xFC || c == 0xDC || c == 0x9F || c == 0x86) {
        length = 1;
        return true;
    }
    if (c == 0xC3 && s.size() > 1 && (static_cast<unsigned char>(s[1]) == 0xBC || static_cast<unsigned char>(s[1]) == 0x9C)) {
        length = 2;
        return true;
    }
    return false;
}

bool EndsWithNoCase(const TXString& text, const TXString& suffix)
{
    return suffix.GetLength() <= text.GetLength() && text.Right(suffix.GetLength()).EqualNoCase(suffix.view());
}

}  // namespace

bool IsNumericIdSupplier(const TXString& supplier) { return supplier.EqualNoCase(kNumericIdSupplier); }

bool IsLeadingZeroSupplier(const TXString& supplier)
{
    const std::string_view s = supplier.view();
    size_t umlaut = 0;
    return s.size() > 1 && (s[0] == 'W' || s[0] == 'w') && IsUUmlaut(s.substr(1), umlaut) &&
           TXString(std::string(s.substr(1 + umlaut)).c_str()).EqualNoCase("rth");
}

// SchrankrohrSQLiteFavoriteSalesTable ---------------------------------------------------------------

bool SchrankrohrSQLiteFavoriteSalesTable::FindWithFallbacks(const TXString& id, const TXString& orderNumber,
                                                            const TXString& supplier)
{
    bool found = false;
    if (id.IsEmpty())
        found = false;
    else if (FindByIdSupplier(id, orderNumber, supplier))
        found = true;
    else if (supplier.IsEmpty() || IsNumericIdSupplier(supplier)) {
        const TXString salesId = FindSalesIdByNumber(id, supplier);
        found = !salesId.IsEmpty() && FindByIdSupplier(salesId, salesId, supplier);
    } else if (IsLeadingZeroSupplier(supplier))
        found = FindByIdSupplier("0" + id, "0" + orderNumber, supplier);
    // No fallback found it: the rows of an earlier find are left.
    if (!found)
        ReleaseRows();
    return found;
}

TXString SchrankrohrSQLiteFavoriteSalesTable::FindSalesIdByNumber(const TXString& id, const TXString& supplier)
{
    const TXString table = QuoteSQLTableName(fSales.GetTableName());
    TXString found;
    if (id.IsEmpty() || table.IsEmpty())
        return found;
    TXString sql = "SELECT id FROM " + table + " WHERE ( id + 0 = ? + 0 )";
    SQLParams params{id};
    if (!supplier.IsEmpty()) {
        sql += " AND supplier = ? COLLATE NOCASE";
        params.push_back(supplier);
    }
    SQLiteDB::Instance()->QueryValue(sql, found, params);
    // Every text without digits counts as 0: only an id that ends with the searched one is the article.
    if (!EndsWithNoCase(found, id))
        found.Clear();
    return found;
}

// Schrankrohre ---------------------------------------------------------------------------------------

Schrankrohre::Schrankrohre() : SchrankrohrSQLiteFavoriteSalesTable("clothesrails")
{
    SetDataFileName(GetNameString(kNameClothesRailsFile));
    SetDataFolder(FittingsFolder());
}

TXString Schrankrohre::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Schrankrohre::GetFieldName() not implemented");
    return TXString();
}

bool Schrankrohre::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                     FittingRecord* record)
{
    if (articleId.IsEmpty() || !record || !FindWithFallbacks(articleId, orderNumber, supplier))
        return false;
    record->SetQuantity(1);
    record->SetDescription(GetDescription());
    record->SetD14(GetDouble(kHeight));
    record->SetD15(GetDouble(kWidth));
    record->SetArticleId(GetSalesId());
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// SchrankrohrAufhaenger ------------------------------------------------------------------------------

SchrankrohrAufhaenger::SchrankrohrAufhaenger() : SchrankrohrSQLiteFavoriteSalesTable("clothesrailbearings")
{
    SetDataFileName(GetNameString(kNameClothesRailBearingsFile));
    SetDataFolder(FittingsFolder());
}

TXString SchrankrohrAufhaenger::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "SQLSchrankrohrAufhaenger::GetFieldName() not implemented");
    return TXString();
}

bool SchrankrohrAufhaenger::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                              const TXString& supplier, FittingRecord* record)
{
    if (articleId.IsEmpty() || !record || !FindWithFallbacks(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetQuantity(2);
    record->SetD16(GetDouble(kWasteLength));
    record->SetT16(GetText(kSymbolName));
    record->SetT17(GetText(kSideDrilling));
    record->SetT18(GetText(kTopDrilling));
    record->SetC1(GetText(kType).IsEmpty() ? '\0' : GetText(kType).GetAt(0));
    record->SetD5(GetDouble(kDistanceTop));
    record->SetArticleId(GetSalesId());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// SchrankrohreUndAufhaenger --------------------------------------------------------------------------

SchrankrohreUndAufhaenger::SchrankrohreUndAufhaenger() : SQLiteTable("clothesrailsandbearings")
{
    SetDataFileName(GetNameString(kNameClothesRailsAndBearingsFile));
    SetDataFolder(FittingsFolder());
}

TXString SchrankrohreUndAufhaenger::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "SchrankrohreUndAufhaenger::GetFieldName() not implemented");
    return TXString();
}

// Schrauben ------------------------------------------------------------------------------------------

Schrauben::Schrauben() : SQLiteSalesTable("screws")
{
    SetDataFileName(GetNameString(kNameScrewsFile));
    SetDataFolder(FittingsFolder());
}

TXString Schrauben::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Schrauben::GetFieldName() not implemented");
    return TXString();
}

bool Schrauben::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                  FittingRecord* record)
{
    if (!FindByIdSupplier(articleId, orderNumber, supplier) || !record)
        return false;
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}
