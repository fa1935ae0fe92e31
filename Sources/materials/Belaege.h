#pragma once
// The coverings catalogue ("coverings"): laminates and veneers with their thickness, price, supplier
// and texture; the price stands in the row itself.

#include "database/SQLiteTable.h"
#include "database/services/SalesInfoInterface.h"

class Belaege : public SQLiteTable, public SalesInfoInterface {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0, kCost, kWaste, kMarkup, kUnit, kSupplierId, kSupplier, kDescription, kAmountPerUnit,
        kThickness, kTexture
    };

    Belaege();

    // 5 "supplier_id", 9 "thickness", 10 "texture"; others empty.
    TXString GetFieldName(int16_t field) const override;

    bool FindSalesRow(const TXString& id, const TXString&, const TXString&) override { return SQLiteTable::FindById(id); }
    bool FindSalesBySupplier(const TXString& id, const TXString&) override { return SQLiteTable::FindById(id); }
    bool FindById(const TXString& id) override { return SQLiteTable::FindById(id); }
    using SQLiteTable::FindById;
    void SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes) override;
    TXString GetDescription() override { return GetText(kDescription); }
    TXString GetOrderNumber() override { return GetText(kSupplierId); }
    TXString GetSupplier() override { return GetText(kSupplier); }
    double GetWaste() override { return GetDouble(kWaste); }
    TXString GetUnit() override { return GetText(kUnit); }
    double GetCost() override { return GetDouble(kCost); }
    double GetMarkup() override { return GetDouble(kMarkup); }
    double GetAmountPerUnit() override { return GetDouble(kAmountPerUnit); }
    double GetThickness() override { return GetDouble(kThickness); }
    TXString GetSalesTableName() override { return TXString(); }
    void GetSuppliers(TXStringArray& suppliers) override;
    void GetSalesSuppliers(TXStringArray& suppliers) override { GetSuppliers(suppliers); }
};

// The named column (GetFieldName) of the covering with that id; empty when there is none.
TXString GetCoveringField(const TXString& id, int16_t field);
