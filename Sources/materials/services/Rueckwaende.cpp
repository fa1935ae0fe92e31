/*
 * Reads drawer backs from the "backs" catalogue table and builds the query that lists those
 * fitting a drawer profile. The table class copies a found back into the third accessory of a
 * fitting record, while the filter only supplies SQL and its parameters.
 */
#include "materials/services/Rueckwaende.h"

#include "core/DebugTrace.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "fittings/services/FittingRecord.h"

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
    if (!record || articleId.IsEmpty())
        return false;
    // Reset before the look-up, so a back that is not found leaves an empty accessory instead of
    // the previous one. The method still returns true then; false means only a null record or an
    // empty article id.
    record->SetThirdAccessoryId(TXString());
    record->SetThirdAccessoryLetter('N');
    record->SetThirdAccessoryValue(0);
    if (FindByIdSupplier(articleId, orderNumber, supplier)) {
        record->SetThirdAccessoryId(GetText(kId));
        record->SetThirdAccessoryLetter(GetChar(kFlag));
        record->SetThirdAccessoryValue(GetDouble(kValue));
        record->SetSupplier(GetSupplier());
        record->SetAccessoryOrderNumber3(GetOrderNumber());
    }
    return true;
}

// RueckwandFilter ------------------------------------------------------------------------------------

SQLStatement RueckwandFilter::BuildQuery()
{
    SQLStatement s;
    // A back is offered when a slideraddons row of type 'RW' links its group to the group of the
    // given drawer profile. The outer join keeps backs without a favourites entry, whose favorite
    // column is then null.
    s.sql = "SELECT favorite, backs_sales.supplier_id, backs_sales.description, backs_sales.supplier FROM backs "
            "INNER JOIN backs_sales ON backs.id = backs_sales.id INNER JOIN drawerprofiles ON drawerprofiles.id = ? "
            "INNER JOIN slideraddons ON (backs.groupid = slideraddons.group_sliders AND drawerprofiles.group_backs "
            "= slideraddons.group_drawerprofile) LEFT OUTER JOIN backs_favorites ON (backs_favorites.id = "
            "backs_sales.supplier_id AND backs_favorites.usage = ?) WHERE slideraddons.type = 'RW' AND "
            "backs_sales.supplier = ?";
    // The order must follow the placeholders: profile id, usage, supplier.
    s.params = {fDrawerProfileId, UsageText(), fSupplier};
    return s;
}
