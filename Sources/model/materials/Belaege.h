#pragma once
// The coverings catalogue ("coverings"): laminates and veneers with their thickness, price, supplier
// and texture; the price stands in the row itself.

#include "database/tables/SQLiteRowPriceTable.h"

class Belaege : public SQLiteRowPriceTable {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0, kCost, kWaste, kMarkup, kUnit, kSupplierId, kSupplier, kDescription, kAmountPerUnit,
        kThickness, kTexture
    };

    Belaege();

    // 5 "supplier_id", 9 "thickness", 10 "texture"; others empty.
    TXString GetFieldName(int16_t field) const override;

    SQLStatement BuildSaveStatement(const CatalogueRowData& row) override;
};

// The named column (GetFieldName) of the covering with that id; empty when there is none.
TXString GetCoveringField(const TXString& id, int16_t field);
