#pragma once
// The back list of the drawer-side dialog, which follows the drawer-side list.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "fittings/services/BeschlaegeListBrowserView.h"

// The back list of the drawer-side dialog; also a detail view of the drawer-side list.
class RueckwandListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    static constexpr int16_t kListControl = 22;
    static constexpr int16_t kFollowingControl = 23;

    // Fills with the backs offered for the drawer profile id.
    void SetFilterText(const TXString& drawerProfileId) override;
    // Empties the list, keeps the id and fills.
    virtual void ShowForDrawerProfile(const TXString& drawerProfileId);
    // Keeps the order number and the id of its drawer-side profile (empty when there is none); no fill.
    void SetDrawerProfile(const TXString& orderNumber, const TXString& supplier);
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetDrawerProfileId() const { return fDrawerProfileId; }
    const TXString& GetDrawerSideOrderNumber() const { return fDrawerSideOrderNumber; }
    // The list control (55 x 8) and the control that follows it.
    void AddToLayout(LayoutManagerDialog* dialog);

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fDrawerProfileId;
    TXString fDrawerSideOrderNumber;
    TXString fSupplier;
};
