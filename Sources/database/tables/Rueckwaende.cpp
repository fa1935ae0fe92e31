/*
 * Sets up the table of drawer backs and leaves the filling of a record to the helper shared with
 * other runner accessories.
 */
#include "database/tables/Rueckwaende.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

// Rueckwaende ----------------------------------------------------------------------------------------

Rueckwaende::Rueckwaende() : SQLiteFavoriteSalesTable("backs")
{
    SetDataFileName(GetNameString(kNameBacksFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString Rueckwaende::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Rueckwaende::GetFieldName() not implemented");
    return TXString();
}

bool Rueckwaende::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                    const TXString& supplier, FittingRecord* record)
{
    // Group 3 selects the third accessory fields and the third accessory order number; the helper
    // accepts only 1 and 3.
    return FillRunnerAccessory(*this, 3, articleId, orderNumber, supplier, record);
}
