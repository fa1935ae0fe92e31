#include "materials/services/Rueckwaende.h"

#include "core/DebugTrace.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "database/FittingsTables.h"
#include "fittings/services/FittingRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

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
    s.sql = "SELECT favorite, backs_sales.supplier_id, backs_sales.description, backs_sales.supplier FROM backs "
            "INNER JOIN backs_sales ON backs.id = backs_sales.id INNER JOIN drawerprofiles ON drawerprofiles.id = ? "
            "INNER JOIN slideraddons ON (backs.groupid = slideraddons.group_sliders AND drawerprofiles.group_backs "
            "= slideraddons.group_drawerprofile) LEFT OUTER JOIN backs_favorites ON (backs_favorites.id = "
            "backs_sales.supplier_id AND backs_favorites.usage = ?) WHERE slideraddons.type = 'RW' AND "
            "backs_sales.supplier = ?";
    s.params = {fDrawerProfileId, UsageText(), fSupplier};
    return s;
}

// RueckwandListBrowserView ---------------------------------------------------------------------------

void RueckwandListBrowserView::SetFilterText(const TXString& drawerProfileId)
{
    RueckwandFilter filter(drawerProfileId, fSupplier, fUsage);
    Rueckwaende table;
    Fill(&filter, &table, false);
}

void RueckwandListBrowserView::ShowForDrawerProfile(const TXString& drawerProfileId)
{
    DeleteAllRows();
    fDrawerProfileId = drawerProfileId;
    SetFilterText(fDrawerProfileId);
}

void RueckwandListBrowserView::SetDrawerProfile(const TXString& orderNumber, const TXString& supplier)
{
    fDrawerSideOrderNumber = orderNumber;
    Zargen profiles;
    fDrawerProfileId = profiles.GetIdForOrderNumber(orderNumber, supplier);
}

void RueckwandListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = kListControl;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateListBrowser(HostDialogId(), kListControl, 55, 8);
    layouts.SetBelowItem(HostDialogId(), kListControl, kFollowingControl, 0, 0);
}

void RueckwandListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/,
                                    const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void RueckwandListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void RueckwandListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}
