#pragma once
// The common part of the runner accessory lists of the drawer-side dialog (bottom profiles, backs): each
// lists what a supplier offers for the drawer-side profile chosen in the drawer-side list, which it
// follows as a detail view.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "database/BeschlaegeListBrowserView.h"

class RunnerAccessoryListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    // Empties the list, keeps the id and fills.
    virtual void ShowForDrawerProfile(const TXString& drawerProfileId);
    // Keeps the order number and the id of its drawer-side profile (empty when there is none); no fill.
    void SetDrawerProfile(const TXString& orderNumber, const TXString& supplier);
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetDrawerProfileId() const { return fDrawerProfileId; }
    // The list control (55 x 8) and the control that follows it.
    void AddToLayout(LayoutManagerDialog* dialog);

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    // Empties the list and fills for the drawer profile id.
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

protected:
    RunnerAccessoryListBrowserView(int16_t listControl, int16_t followingControl)
        : fListControl(listControl), fFollowingControl(followingControl)
    {
    }

    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fDrawerProfileId;
    TXString fDrawerSideOrderNumber;
    TXString fSupplier;

private:
    int16_t fListControl;
    int16_t fFollowingControl;
};
