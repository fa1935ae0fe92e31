#pragma once
// A view that shows the details of the row selected in a list view; the list view tells it when the
// selection changes.

#include <cstdint>

#include "sdk/TXString.h"

class LayoutManagerDialog;

class DetailView {
public:
    virtual ~DetailView() = default;
    virtual void SetDialog(LayoutManagerDialog* /*dialog*/) {}
    // Shows the article of that catalogue id (may be empty), order number and supplier.
    virtual void Show(const TXString& /*id*/, const TXString& /*orderNumber*/, const TXString& /*supplier*/) {}
    virtual void Clear() {}
    virtual void Reselect() {}
    // Shows the details of the list's current selection.
    virtual void Update() {}

    // Only views with a positions field show one; the others keep none.
    virtual void SetPositionsText(const TXString& /*text*/, int32_t /*index*/) {}
    virtual TXString GetPositionsText(int32_t /*index*/) { return TXString(); }
    // Takes the detail values from the dialog's controls before they are stored in a fitting record.
    virtual void ReadFromControls() {}
};
