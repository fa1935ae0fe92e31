#pragma once
// The connector list of the connector page: carries the joint's values to the connector filter before
// every fill and hands the chosen connector's catalogue id to the views that follow it (the detail pane,
// the bolt list and the cap list).

#include <cstdint>

#include "database/tables/FittingsTables.h"
#include "database/views/BeschlaegeListBrowserView.h"

class VerbinderFilter;

class VerbinderListBrowserView : public BeschlaegeListBrowserView {
public:
    // Not owned: the dialog's creator keeps the filter alive.
    void SetFilter(VerbinderFilter* filter);
    VerbinderFilter* GetConnectorFilter() const { return fConnectorFilter; }

    void SetJointValues(double secondThickness, double middleThickness, double jointAngle, int32_t jointKind);
    void SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle, int32_t jointKind);
    void SetListThickness(double value) { fExtraThickness = value; }
    void SetListMode(int32_t mode) { fExtraMode = mode; }

    const TXString& GetSupplier() const { return fSupplier; }
    double GetSecondThickness() const { return fSecondThickness; }
    double GetMiddleThickness() const { return fMiddleThickness; }
    int32_t GetExtraMode() const { return fExtraMode; }
    double GetExtraThickness() const { return fExtraThickness; }
    int32_t GetBoltMode() const { return fBoltMode; }
    bool GetModeFlag() const { return fModeFlag; }
    double GetJointAngle() const { return fJointAngle; }
    int32_t GetJointKind() const { return fJointKind; }
    // The first thickness as the owning connector dialog has it; 0 in any other dialog.
    double GetDialogFirstThickness() const;

    // Re-parameterises the filter and refills; nothing without a filter.
    void SetFilterText(const TXString& searchText) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    // The supplier the list is restricted to ("All Suppliers": none), then a fill without search.
    void ResetFilter(const TXString& supplier) override;

private:
    TXString fSupplier;
    double fExtraThickness = 0;
    int32_t fBoltMode = 5;
    int32_t fExtraMode = 0;
    bool fModeFlag = false;
    double fSecondThickness = 0;
    double fMiddleThickness = 0;
    VerbinderFilter* fConnectorFilter = nullptr;
    double fJointAngle = 0;
    int32_t fJointKind = 'B';
    Verbinder fConnectorTable;
};
