/*
 * Holds the joint's values for the connector list and hands them to the filter anew at every fill.
 * The setters only store, so a changed value shows in the list at the next SetFilterText or
 * ResetFilter, and both of these end in the same fill.
 */
#include "fittings/connectors/VerbinderListBrowserView.h"

#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"

void VerbinderListBrowserView::SetFilter(VerbinderFilter* filter)
{
    // Kept here as well under its own type, because SetParameters and SetModes are called through
    // it.
    fConnectorFilter = filter;
    BeschlaegeListBrowserView::SetFilter(filter);
}

void VerbinderListBrowserView::SetJointValues(double secondThickness, double middleThickness, double jointAngle,
                                              int32_t jointKind)
{
    fSecondThickness = secondThickness;
    fMiddleThickness = middleThickness;
    fJointAngle = jointAngle;
    fJointKind = jointKind;
}

void VerbinderListBrowserView::SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle,
                                                  int32_t jointKind)
{
    fBoltMode = boltMode;
    fModeFlag = modeFlag;
    fJointAngle = jointAngle;
    fJointKind = jointKind;
}

double VerbinderListBrowserView::GetDialogFirstThickness() const
{
    const auto* dialog = dynamic_cast<const VerbinderDialog*>(fDialog);
    return dialog ? dialog->GetFirstThickness() : 0;
}

void VerbinderListBrowserView::SetFilterText(const TXString& searchText)
{
    if (!fConnectorFilter)
        return;
    fConnectorFilter->SetParameters(fSupplier, searchText, this, GetDialogFirstThickness(), fExtraThickness,
                                    fExtraMode, fSecondThickness, fMiddleThickness, fUsage, fJointAngle, fJointKind);
    // Has to follow SetParameters, which puts the bolt mode back to 5 and the flag off.
    fConnectorFilter->SetModes(fBoltMode, fModeFlag);
    Fill(fConnectorFilter, &fConnectorTable, false);
}

void VerbinderListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Verbinder table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void VerbinderListBrowserView::ResetFilter(const TXString& supplier)
{
    fSupplier = supplier;
    DeleteAllRows();
    // Without a filter this returns at once and the list stays empty.
    SetFilterText(kSearchIgnore);
}
