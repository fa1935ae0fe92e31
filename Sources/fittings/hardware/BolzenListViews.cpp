#include "fittings/hardware/BolzenListViews.h"

#include "database/tables/Bolzen.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

// BolzenListBrowserView ------------------------------------------------------------------------------

void BolzenListBrowserView::SetFilterText(const TXString& connectorId)
{
    BolzenFilter filter(connectorId, fFirstThickness, fSecondThickness, fSupplier, fThicknessMode, fUsage,
                        fJointAngle, fJointLetter);
    Bolzen table;
    Fill(&filter, &table, false);
}

void BolzenListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Bolzen table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void BolzenListBrowserView::SetJointThicknesses(double first, double second, double jointAngle, int32_t jointLetter)
{
    fFirstThickness = first;
    fSecondThickness = second;
    fJointAngle = jointAngle;
    fJointLetter = jointLetter;
}

void BolzenListBrowserView::SetJointMode(int32_t thicknessMode, double jointAngle, int32_t jointLetter)
{
    fThicknessMode = thicknessMode;
    fJointAngle = jointAngle;
    fJointLetter = jointLetter;
}

void BolzenListBrowserView::AddToLayout(LayoutManagerDialog* dialog)
{
    if (dialog)
        fDialog = dialog;
    if (!fDialog)
        return;
    fListItem = kListControl;
    Layouts().CreateListBrowser(HostDialogId(), kListControl, 73, 8);
    Layouts().SetBelowItem(HostDialogId(), kListControl, kFollowingControl, 0, 0);
}

void BolzenListBrowserView::SetDialog(LayoutManagerDialog* dialog)
{
    fDetailDialog = dialog;
    fFirstThickness = 0;
    fSecondThickness = 0;
    fThicknessMode = 5;
}

void BolzenListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/, const TXString& /*supplier*/)
{
    DeleteAllRows();
    SetFilterText(id);
}

void BolzenListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void BolzenListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}

// MuffenListBrowserView ------------------------------------------------------------------------------

void MuffenListBrowserView::SetFilterText(const TXString& boltId)
{
    MuffenFilter filter(boltId, fSupplierChoice, fDoubleSided, fUsage);
    Muffen table;
    Fill(&filter, &table, false);
}

void MuffenListBrowserView::SetDialog(LayoutManagerDialog* dialog)
{
    fDetailDialog = dialog;
    fDoubleSided = 0;
}

void MuffenListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/, const TXString& supplier)
{
    DeleteAllRows();
    fSupplierChoice = supplier;
    SetFilterText(id);
}

void MuffenListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void MuffenListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}
