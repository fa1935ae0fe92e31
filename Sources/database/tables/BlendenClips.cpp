/*
 * Connects the three clip tables to their data files and copies a chosen front clip or clip base
 * into a fitting record. Both fills look the article up first and read the row only after a hit,
 * so a failed lookup leaves the record as it was. They write separate fields, which lets them work
 * on one record without overwriting each other.
 */
#include "database/tables/BlendenClips.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

}  // namespace

// BlendenClips ---------------------------------------------------------------------------------------

BlendenClips::BlendenClips() : SQLiteFavoriteSalesTable("clipsfront")
{
    // The table name is fixed in the code, while the file name comes from the name resources; the
    // two are independent of each other.
    SetDataFileName(GetNameString(kNameClipFrontFile));
    SetDataFolder(FittingsFolder());
}

TXString BlendenClips::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "BlendenClips::GetFieldName() not implemented");
    return TXString();
}

bool BlendenClips::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                     const TXString& supplier, FittingRecord* record)
{
    // The record is tested before the lookup, so without a record no search is made at all.
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    // Only the base's id is noted here; its order number and its cap are added by
    // BlendenClipsSeite::FillFittingRecord.
    record->SetFirstAccessoryId(GetText(kBaseId));
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// BlendenClipsSeite ----------------------------------------------------------------------------------

BlendenClipsSeite::BlendenClipsSeite() : SQLiteFavoriteSalesTable("clipbase")
{
    SetDataFileName(GetNameString(kNameClipBaseFile));
    SetDataFolder(FittingsFolder());
}

TXString BlendenClipsSeite::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "BlendenClipsSeite::GetFieldName() not implemented");
    return TXString();
}

bool BlendenClipsSeite::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                          const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    // Id and order number are taken from the arguments, not from the row. The first accessory id,
    // description and supplier stay as the front clip's fill left them.
    record->SetSecondAccessoryId(articleId);
    record->SetAccessoryOrderNumber1(orderNumber);
    record->SetThirdAccessoryId(GetText(kCapId));
    return true;
}

// BlendenClipAbdeckungen -----------------------------------------------------------------------------

BlendenClipAbdeckungen::BlendenClipAbdeckungen() : SQLiteSalesTable("clipcaps")
{
    // Built on SQLiteSalesTable, not on the favourites variant used by the other two clip tables.
    SetDataFileName(GetNameString(kNameClipCapsFile));
    SetDataFolder(FittingsFolder());
}

TXString BlendenClipAbdeckungen::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "BlendenClipAbdeckungen::GetFieldName() not implemented");
    return TXString();
}
