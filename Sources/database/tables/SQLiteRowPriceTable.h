#pragma once
// Catalogue tables whose price columns stand in the rows themselves (boards, edge bandings, coverings,
// finishes), offered through the price interface. Their data files lie in the Materials folder; a user's
// copy in the data folder wins and gets the program's spec file beside it. A saved row runs its
// statement, then goes into the change log under the table's change type.

#include <utility>
#include <vector>

#include "database/tables/SQLiteTable.h"
#include "database/tables/TypeSupplierResource.h"
#include "core/settings/SalesInfoInterface.h"

class SQLiteRowPriceTable : public SQLiteTable, public SalesInfoInterface {
public:
    // Positions of the price columns in a row; a negative thickness: the table has none (answers 0).
    struct PriceColumns {
        int16_t description, orderNumber, supplier, waste, unit, cost, markup, amountPerUnit, thickness;
    };
    // The columns a new or changed row writes (the id comes last), with their values.
    using RowColumns = std::vector<std::pair<const char*, TXString>>;

    bool FindSalesRow(const TXString& id, const TXString&, const TXString&) override { return SQLiteTable::FindById(id); }
    bool FindSalesBySupplier(const TXString& id, const TXString&) override { return SQLiteTable::FindById(id); }
    bool FindById(const TXString& id) override { return SQLiteTable::FindById(id); }
    using SQLiteTable::FindById;
    // Modes 1 to 4 run the statement (BuildSaveStatement), then record the change whatever its result;
    // other modes do nothing.
    void SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes) override;
    TXString GetDescription() override { return GetText(fColumns.description); }
    TXString GetOrderNumber() override { return GetText(fColumns.orderNumber); }
    TXString GetSupplier() override { return GetText(fColumns.supplier); }
    double GetWaste() override { return GetDouble(fColumns.waste); }
    TXString GetUnit() override { return GetText(fColumns.unit); }
    double GetCost() override { return GetDouble(fColumns.cost); }
    double GetMarkup() override { return GetDouble(fColumns.markup); }
    double GetAmountPerUnit() override { return GetDouble(fColumns.amountPerUnit); }
    double GetThickness() override { return fColumns.thickness < 0 ? 0.0 : GetDouble(fColumns.thickness); }
    TXString GetSalesTableName() override { return TXString(); }
    void GetSuppliers(TXStringArray& suppliers) override;
    // The table has no price table of its own: the suppliers of its rows.
    void GetSalesSuppliers(TXStringArray& suppliers) override { GetSuppliers(suppliers); }

    // The statement of a change with its values; empty for modes other than 1 to 4.
    virtual SQLStatement BuildSaveStatement(const CatalogueRowData& row) = 0;
    // Replaces the table by the data file in the Materials folder of an earlier version's resource folder
    // (ending with "\"), read with the current program's spec. The table is replaced only when that file
    // imports: without it, or with one that does not import, the table stays as it is.
    void ReimportFromFolder(const TXString& folder);
    // Records (id, old id, change type, action): 0 new, 1 changed or cost changed, 2 deleted.
    void LogChange(const CatalogueRowData& row, MaterialChanges& changes);

protected:
    // May copy the program's spec file beside a user's own data file.
    SQLiteRowPriceTable(const TXString& tableName, const TXString& dataFileName, const PriceColumns& columns,
                        int changeType);

    // The statement of the row's mode: a changed row and a cost change are found by `keyId`, a deleted row
    // by `deletedId`; the reals are "%f" texts, as the data files hold them.
    SQLStatement BuildRowStatement(const CatalogueRowData& row, const RowColumns& columns, const TXString& keyId,
                                   const TXString& deletedId);
    // The id under which the row is stored; a new row has none of its own.
    static TXString StoredId(const CatalogueRowData& row);

private:
    PriceColumns fColumns;
    int fChangeType;
};
