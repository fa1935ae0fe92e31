/*
 * Reads bottom profiles and shelf studs from their SQLite tables and copies the article found into
 * a fitting record. Both tables look the article up by id, order number and supplier, then read
 * the columns of that row by number. The filter builds the query that offers the bottom profiles
 * fitting one drawer profile.
 */
#include "fittings/services/Bodenprofile.h"

#include "core/DebugTrace.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "fittings/services/FittingRecord.h"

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
    if (!record || articleId.IsEmpty())
        return false;
    // Reset before the lookup, so an article that isn't found leaves an empty id, 'N' and 0
    // instead of the previous profile's values. Supplier and order number are written only on a
    // hit.
    record->SetFirstAccessoryId(TXString());
    record->SetFirstAccessoryLetter('N');
    record->SetFirstAccessoryValue(0);
    if (FindByIdSupplier(articleId, orderNumber, supplier)) {
        record->SetFirstAccessoryId(GetText(kId));
        record->SetFirstAccessoryLetter(GetChar(kFlag));
        record->SetFirstAccessoryValue(GetDouble(kValue));
        record->SetSupplier(GetSupplier());
        record->SetAccessoryOrderNumber1(GetOrderNumber());
    }
    // True even when the lookup found nothing; false means only a null record or an empty article
    // id.
    return true;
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
    // Unlike the bottom profiles, a failed lookup returns false here and leaves the record
    // untouched.
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    // Column numbers don't follow the order of the record's fields: column 3 goes to D20, column 1
    // to D14. A change to the table's columns must be carried over here.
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

// BodenProfilFilter ----------------------------------------------------------------------------------

SQLStatement BodenProfilFilter::BuildQuery()
{
    SQLStatement s;
    // A profile is offered when a slideraddons row of type 'BP' pairs its group with the drawer
    // profile's group. The usage test belongs in the ON clause: in WHERE it would drop articles
    // without a favourite entry. Counted from 0, the selected columns put supplier_id at 1 and
    // supplier at 3, where the list view reads them.
    s.sql = "SELECT favorite, bottomprofiles_sales.supplier_id, bottomprofiles_sales.description, "
            "bottomprofiles_sales.supplier FROM bottomprofiles INNER JOIN bottomprofiles_sales ON "
            "bottomprofiles.id = bottomprofiles_sales.id INNER JOIN drawerprofiles ON drawerprofiles.id = ? "
            "INNER JOIN slideraddons ON (bottomprofiles.ignore_group_csd = slideraddons.group_sliders AND "
            "drawerprofiles.group_bottomprofiles = slideraddons.group_drawerprofile) LEFT OUTER JOIN "
            "bottomprofiles_favorites ON (bottomprofiles_favorites.id = bottomprofiles_sales.supplier_id AND "
            "bottomprofiles_favorites.usage = ?) WHERE slideraddons.type = 'BP' AND "
            "bottomprofiles_sales.supplier = ?";
    // Bound by position, so the order must match the question marks: drawer profile id, usage,
    // supplier.
    s.params = {fDrawerProfileId, UsageText(), fSupplier};
    return s;
}
