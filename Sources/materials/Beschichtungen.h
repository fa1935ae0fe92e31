#pragma once
// The finishes catalogue ("finishings"): lacquers and oils with their price, supplier and texture; the
// price stands in the row itself. Finishes have no thickness.

#include "database/SQLiteTable.h"
#include "database/services/SalesInfoInterface.h"

class Beschichtungen : public SQLiteTable, public SalesInfoInterface {
public:
    // Columns by position.
    enum : int16_t {
        kId = 0, kCost, kWaste, kMarkup, kUnit, kSupplierId, kDescription, kAmountPerUnit, kSupplier, kTexture
    };

    Beschichtungen();

    // 5 "supplier_id", 9 "texture"; others empty.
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
    double GetThickness() override { return 0.0; }
    TXString GetSalesTableName() override { return TXString(); }
    void GetSuppliers(TXStringArray& suppliers) override;
    void GetSalesSuppliers(TXStringArray& suppliers) override { GetSuppliers(suppliers); }
};

// The named column (GetFieldName) of the finish with that id; empty when there is none.
TXString GetFinishingField(const TXString& id, int16_t field);
