/*
 * Ties the favourites table class to "woodenpins" and its data file, and copies a matching row
 * into a fitting record.
 */
#include "database/tables/Duebel.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

Duebel::Duebel() : SQLiteFavoriteSalesTable("woodenpins")
{
    SetDataFileName(GetNameString(kNameWoodenPinsFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString Duebel::GetFieldName(int16_t /*field*/) const
{
    // Whatever the field number, the call logs an error and returns an empty string.
    DebugError("%s", "Duebel::GetFieldName() not implemented");
    return TXString();
}

bool Duebel::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                               FittingRecord* record)
{
    // The lookup runs even when the record is null. The getters below read the row it found, and
    // on false the record stays unchanged.
    if (!FindByIdSupplier(articleId, orderNumber, supplier) || !record)
        return false;
    record->SetDescription(GetDescription());
    record->SetD14(GetDouble(kDiameter));
    record->SetD15(GetDouble(kLength));
    record->SetD23(GetDouble(kAngle));
    record->SetT16(GetText(kSymbolName));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}
