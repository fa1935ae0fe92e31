#include "database/Rueckwaende.h"

#include "core/DebugTrace.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/FittingRecord.h"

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
    return FillRunnerAccessory(*this, 3, articleId, orderNumber, supplier, record);
}
