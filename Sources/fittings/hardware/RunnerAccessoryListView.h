#pragma once
// The component lists of the drawer-side dialog beside its runner list: each is a list of the
// catalogue and at the same time a detail view of the list whose choice restricts it. The bottom
// profile, back and front fixture lists follow the drawer-side profile chosen in the drawer profile list.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"

class DrawerSideListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    // Kept for the next fill; the list is not refilled.
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetSupplier() const { return fSupplier; }
    // The list control (55 x 8) below the list above it, left-aligned with it and bound to the left,
    // right and bottom edges.
    void AddToLayout(LayoutManagerDialog* dialog);

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    // Empties the list and fills for the id of the other list's choice.
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    // A refresh of the followed list drops this list's selection.
    void Reselect() override { DeselectCurrentRow(); }
    void Update() override { Reselect(); }

protected:
    DrawerSideListBrowserView(int16_t listControl, int16_t aboveControl)
        : fListControl(listControl), fAboveControl(aboveControl)
    {
    }

    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fSupplier;

private:
    int16_t fListControl;
    int16_t fAboveControl;
};

class RunnerAccessoryListBrowserView : public DrawerSideListBrowserView {
public:
    // Empties the list, keeps the drawer profile id and fills for it.
    virtual void SetProfile(const TXString& drawerProfileId);
    // Keeps the order number and the id of its drawer profile (empty when there is none); no fill.
    void SetProfileByOrderNumber(const TXString& orderNumber, const TXString& supplier);
    const TXString& GetDrawerProfileId() const { return fDrawerProfileId; }
    const TXString& GetDrawerProfileOrderNumber() const { return fDrawerProfileOrderNumber; }

protected:
    using DrawerSideListBrowserView::DrawerSideListBrowserView;

    TXString fDrawerProfileId;
    TXString fDrawerProfileOrderNumber;
};
