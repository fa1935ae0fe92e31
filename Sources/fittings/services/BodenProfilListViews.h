#pragma once
// The bottom-profile list of the drawer-side dialog, which follows the drawer-side list.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "fittings/services/BeschlaegeListBrowserView.h"

// The bottom-profile list of the drawer-side dialog; also a detail view of the drawer-side list.
class BodenProfilListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    static constexpr int16_t kListControl = 21;
    static constexpr int16_t kFollowingControl = 22;

    // Fills with the profiles offered for the drawer profile id.
    void SetFilterText(const TXString& drawerProfileId) override;
    // Empties the list, keeps the id and fills.
    virtual void ShowForDrawerProfile(const TXString& drawerProfileId);
    // Keeps the id of the drawer-side profile of that order number (empty when there is none); no fill.
    void SetDrawerProfile(const TXString& orderNumber, const TXString& supplier);
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetDrawerProfileId() const { return fDrawerProfileId; }
    // The list control (55 x 8) and the control that follows it.
    void AddToLayout(LayoutManagerDialog* dialog);

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fDrawerProfileId;
    TXString fSupplier;
};
