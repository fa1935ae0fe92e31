#pragma once
// The folding-hinge list of the folding-door page.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"

// The folding-hinge list; also a detail view of another list.
class MittelscharnierListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    // Takes the supplier choice, empties the list and fills without search text.
    void ResetFilter(const TXString& supplierChoice) override;
    void SetOrderNumberToSelect(const TXString& orderNumber) { fOrderNumberToSelect = orderNumber; }
    void SetUsageLetters(bool on) { fUsageLetters = on; }
    const TXString& GetSupplierChoice() const { return fSupplierChoice; }

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fSupplierChoice;
    TXString fOrderNumberToSelect;
    bool fUsageLetters = false;
};
