#pragma once
// The list view of a fittings catalogue: column 1 holds the catalogue id, column 3 the supplier of a
// row. Only what the favourite marks need is here; the fittings lists build on it.

#include "database/ListBrowserView.h"

class BeschlaegeListBrowserView : public ListBrowserView {
public:
    // Column 1 of the selected row, back in the system character set.
    TXString GetSelectedId() { return GetSelectedRowText(kIdColumn); }
    // Column 3 of the selected row, trimmed, back in the system character set.
    TXString GetSelectedSupplier()
    {
        TXString supplier = GetSelectedRowText(kSupplierColumn);
        supplier.Trim();
        return supplier;
    }

    static constexpr int16_t kIdColumn = 1;
    static constexpr int16_t kSupplierColumn = 3;
};
