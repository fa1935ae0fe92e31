/*
 * Connects the bottom profile and shelf stud tables to their data files and copies a chosen
 * article into a fitting record. Bottom profiles go through the shared runner accessory routine,
 * while shelf studs are copied field by field from numbered columns.
 */
#include "database/tables/Bodenprofile.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

}  // namespace

// Bodenprofile ---------------------------------------------------------------------------------------

Bodenprofile::Bodenprofile() : SQLiteFavoriteSalesTable("bottomprofiles")
{
    SetDataFileName(GetNameString(kNameBottomProfilesFile));
    SetDataFolder(FittingsFolder());
}

TXString Bodenprofile::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Bodenprofile::GetFieldName() not implemented");
    return TXString();
}

bool Bodenprofile::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                     const TXString& supplier, FittingRecord* record)
{
    // The 1 selects the first accessory of the runner's record. A true result does not prove that
    // the profile was found, unlike the shelf stud fill below, which returns false on a miss.
    return FillRunnerAccessory(*this, 1, articleId, orderNumber, supplier, record);
}

// Bodentraeger ---------------------------------------------------------------------------------------

Bodentraeger::Bodentraeger() : SQLiteFavoriteSalesTable("shelfstuds")
{
    SetDataFileName(GetNameString(kNameShelfStudsFile));
    SetDataFolder(FittingsFolder());
}

TXString Bodentraeger::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Bodentraeger::GetFieldName() not implemented");
    return TXString();
}

bool Bodentraeger::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                     const TXString& supplier, FittingRecord* record)
{
    // Nothing is written before the lookup has succeeded, so on false the record keeps its earlier
    // values.
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    // The columns are read by bare number, 1 to 13, each exactly once but not in sequence: D20
    // takes column 3, and T17 takes 8 while D24 to D26 take 9 to 11. A column inserted into the
    // table shifts every number behind it.
    record->SetD20(GetDouble(3));
    record->SetD14(GetDouble(1));
    record->SetD16(GetDouble(2));
    record->SetD21(GetDouble(4));
    record->SetD22(GetDouble(5));
    record->SetD23(GetDouble(6));
    record->SetT16(GetText(7));
    record->SetD24(GetDouble(9));
    record->SetD25(GetDouble(10));
    record->SetD26(GetDouble(11));
    record->SetT17(GetText(8));
    record->SetT18(GetText(12));
    record->SetT19(GetText(13));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}
