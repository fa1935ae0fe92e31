#pragma once
// The edge-banding table ("edgebandings"): a plain table whose price columns stand in the table itself,
// offered through the price interface. Its data file lies in the Materials folder; a user's copy in the
// data folder wins and gets the program's spec file beside it.

#include "database/SQLiteSalesTable.h"
#include "database/TypeSupplierResource.h"

class Kanten : public SQLiteTable, public SalesInfoInterface {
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

    bool FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    bool FindSalesBySupplier(const TXString& id, const TXString& supplier) override;
    bool FindById(const TXString& id) override { return SQLiteTable::FindById(id); }
    using SQLiteTable::FindById;
    // Runs the statement, then records the change.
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
    // The table has no price table of its own: the suppliers of its rows.
    void GetSalesSuppliers(TXStringArray& suppliers) override { GetSuppliers(suppliers); }

    // The statement of a change with its values; empty for modes other than 1 to 4.
    SQLStatement BuildSaveStatement(const CatalogueRowData& row);
    void LogChange(const CatalogueRowData& row, MaterialChanges& changes);
    // Re-imports the table from an earlier version's resource folder (ending with "\"), with the current
    // program's spec. Without that folder's data file the table stays as it is.
    void ImportFromFolder(const TXString& folder);

    static double GetThicknessById(const TXString& id, double defaultValue);
    static TXString GetValueById(const TXString& id, int16_t field);
};
