#pragma once
// The edge-banding table ("edgebandings"): a plain table whose price columns stand in the table itself.

#include "database/tables/SQLiteRowPriceTable.h"

class Kanten : public SQLiteRowPriceTable {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0,
        kThickness,
        kCost,
        kWaste,
        kMarkup,
        kUnit,
        kSupplierId,
        kSupplier,
        kDescription,
        kAmountPerUnit,
        kTexture,
        kWidth,
    };

    // May copy the program's spec file beside a user's own data file.
    Kanten();

    TXString GetFieldName(int16_t field) const override;

    // Changed rows and cost changes are found by the old id, deleted rows by the id.
    SQLStatement BuildSaveStatement(const CatalogueRowData& row) override;

    static double GetThicknessById(const TXString& id, double defaultValue);
    static TXString GetValueById(const TXString& id, int16_t field);
};
