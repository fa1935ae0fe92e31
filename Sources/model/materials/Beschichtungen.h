#pragma once
// The finishes catalogue ("finishings"): lacquers and oils with their price, supplier and texture; the
// price stands in the row itself. Finishes have no thickness.

#include "database/tables/SQLiteRowPriceTable.h"

class Beschichtungen : public SQLiteRowPriceTable {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0, kCost, kWaste, kMarkup, kUnit, kSupplierId, kDescription, kAmountPerUnit, kSupplier, kTexture
    };

    Beschichtungen();

    // 5 "supplier_id", 9 "texture"; others empty.
    TXString GetFieldName(int16_t field) const override;

    SQLStatement BuildSaveStatement(const CatalogueRowData& row) override;
};

// The named column (GetFieldName) of the finish with that id; empty when there is none.
TXString GetFinishingField(const TXString& id, int16_t field);
