#pragma once
// The board catalogue ("boards"): one row per board article with its thickness, price, supplier, group
// and texture; the boards of one group are one material in different thicknesses. The price stands in
// the row itself.

#include "database/tables/SQLiteRowPriceTable.h"

class Platten : public SQLiteRowPriceTable {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0, kDescription, kThickness, kCost, kWaste, kMarkup, kUnit, kSupplierId, kSupplier,
        kAmountPerUnit, kGroupId, kTexture
    };

    Platten();

    // 2 "thickness", 7 "supplier_id", 10 "groupid", 11 "texture"; others empty.
    TXString GetFieldName(int16_t field) const override;
    // The distinct group ids, ascending.
    void GetGroups(TXStringArray& groups);

    SQLStatement BuildSaveStatement(const CatalogueRowData& row) override;
};

// The named column (GetFieldName) of the board with that id; empty when there is none.
TXString GetBoardField(const TXString& id, int16_t field);
double GetBoardThicknessById(const TXString& id, double defaultValue);
// The catalogue's name of the board, empty when there is none.
TXString GetBoardDescriptionById(const TXString& id);
// The board that replaces `id` at the wanted thickness: `id` itself when it is not in the table or has
// that thickness already, else the board of its group with that thickness, or empty when there is none.
TXString GetBoardIdForThickness(const TXString& id, double thickness);
// Stored thicknesses match within the tolerance, the bounds rounded to six places.
TXString FindBoardIdByGroupAndThickness(const TXString& group, double thickness);
