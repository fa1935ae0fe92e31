#pragma once
// The dowel list of the connector pages, which follows the connector list, and the socket list, which
// follows the dowel list.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"

// The dowels of the selected connector that fit the joint the dialog set.
class BolzenListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    static constexpr int16_t kListControl = 31;
    static constexpr int16_t kFollowingControl = 13;

    void SetFilterText(const TXString& connectorId) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void SetJointThicknesses(double first, double second, double jointAngle, int32_t jointLetter);
    void SetJointMode(int32_t thicknessMode, double jointAngle, int32_t jointLetter);
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    // The list control (73 x 8) and the control that follows it.
    void AddToLayout(LayoutManagerDialog* dialog);

    // Joint values back to "no thickness condition".
    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

    double GetFirstThickness() const { return fFirstThickness; }
    double GetSecondThickness() const { return fSecondThickness; }
    int32_t GetThicknessMode() const { return fThicknessMode; }

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fSupplier;
    double fFirstThickness = 0;
    double fSecondThickness = 0;
    int32_t fThicknessMode = 5;
    double fJointAngle = 90;
    int32_t fJointLetter = 'B';
};

// The sockets of the selected dowel, of that dowel's supplier.
class MuffenListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetFilterText(const TXString& boltId) override;
    void SetSupplierChoice(const TXString& supplier) { fSupplierChoice = supplier; }
    void SetDoubleSided(int32_t doubleSided) { fDoubleSided = doubleSided; }

    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fSupplierChoice;
    int32_t fDoubleSided = 0;
};
