/*
 * Copies a drawer runner's accessory into the record and builds the query that lists the
 * accessories fitting a drawer profile. Both parts serve several tables: the caller passes the
 * table and field group, or the table and column names.
 */
#include "database/tables/RunnerAccessories.h"

#include "hostobjects/records/FittingRecord.h"

bool FillRunnerAccessory(SQLiteSalesTable& table, int group, const TXString& articleId, const TXString& orderNumber,
                         const TXString& supplier, FittingRecord* record)
{
    if (!record || articleId.IsEmpty() || (group != 1 && group != 3))
        return false;
    // One setter serves both the reset and the found values, so id, letter and value always change
    // together.
    const bool first = group == 1;
    auto set = [&](const TXString& id, char letter, double value) {
        if (first) {
            record->SetFirstAccessoryId(id);
            record->SetFirstAccessoryLetter(letter);
            record->SetFirstAccessoryValue(value);
        } else {
            record->SetThirdAccessoryId(id);
            record->SetThirdAccessoryLetter(letter);
            record->SetThirdAccessoryValue(value);
        }
    };
    set(TXString(), 'N', 0);
    // The fields were emptied just before, so an article that is not found leaves no earlier
    // accessory behind. Supplier and order number are written only on a find.
    if (table.FindByIdSupplier(articleId, orderNumber, supplier)) {
        set(table.GetText(0), table.GetChar(1), table.GetDouble(2));
        record->SetSupplier(table.GetSupplier());
        if (first)
            record->SetAccessoryOrderNumber1(table.GetOrderNumber());
        else
            record->SetAccessoryOrderNumber3(table.GetOrderNumber());
    }
    return true;
}

SQLStatement RunnerAccessoryFilter::BuildQuery()
{
    // For backs, backs.groupid must equal group_sliders and drawerprofiles.group_backs must equal
    // group_drawerprofile in one 'RW' add-on row.
    const TXString table = fTable;
    const TXString sales = table + "_sales";
    const TXString favorites = table + "_favorites";
    SQLStatement s;
    s.sql = "SELECT favorite, " + sales + ".supplier_id, " + sales + ".description, " + sales + ".supplier FROM " +
            table + " INNER JOIN " + sales + " ON " + table + ".id = " + sales + ".id INNER JOIN drawerprofiles ON " +
            "drawerprofiles.id = ? INNER JOIN slideraddons ON (" + table + "." + fGroupColumn +
            " = slideraddons.group_sliders AND drawerprofiles." + fProfileGroupColumn +
            " = slideraddons.group_drawerprofile) LEFT OUTER JOIN " + favorites + " ON (" + favorites + ".id = " +
            sales + ".supplier_id AND " + favorites + ".usage = ?) WHERE slideraddons.type = '" + fAddOnType +
            "' AND " + sales + ".supplier = ?";
    // Bound in text order: profile, usage, supplier.
    s.params = {fDrawerProfileId, UsageText(), fSupplier};
    return s;
}
