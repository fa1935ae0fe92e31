/*
 * Pairs a catalogue table with a second table object for its prices, so that one object answers
 * both what an item is and what it costs. The inherited cursor stands on the main row, while
 * fSales has a cursor of its own that the price getters read, so a look-up has to position fSales
 * before those getters mean anything. The favourites class adds a third table in the same way, and
 * each level extends ForEachCursor so that work on the cursors reaches the added table.
 */
#pragma once
// Catalogue tables with a price table ("<name>_sales") and, optionally, a favourites table
// ("<name>_favorites").

#include "database/tables/SQLiteTable.h"
#include "core/settings/SalesInfoInterface.h"

// The main table is this object itself, by inheritance, and the price table is a member: GetText
// reads the main row, GetSalesText the price row.
class SQLiteSalesTable : public SQLiteTable, public SalesInfoInterface {
public:
    // Columns of the price table.
    enum : int16_t {
        // These numbers go to fSales as column positions, so they must keep the order of the
        // columns in the price table; a value put in the middle shifts the ones after it.
        kSalesId = 0,
        kSalesDescription,
        kSalesCost,
        kSalesMarkup,
        kSalesWaste,
        kSalesUnit,
        kSalesAmountPerUnit,
        kSalesSupplier,
        kSalesOrderNumber,
    };
    static const char* const kSalesColumnSpec;
    static const char* const kSalesIndexSpec;

    SQLiteSalesTable() = default;
    explicit SQLiteSalesTable(const TXString& mainName);
    // The copy constructor of SQLiteTable runs for the main table and for fSales, so a copy stands
    // on no row: look up again before reading from it.
    SQLiteSalesTable(const SQLiteSalesTable& other) = default;
    ~SQLiteSalesTable() override = default;

    using SQLiteTable::FindById;
    // This override would hide FindById(long) without the using declaration above.
    bool FindById(const TXString& id) override;
    bool FindByIdSupplier(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    TXString GetFieldName(int16_t field) const override;
    // KeepStatements and ReleaseRows of the base work through this method; without the second call
    // the price cursor could keep its read on the database after a release.
    void ForEachCursor(const std::function<void(SQLiteCursor&)>& action) override
    {
        SQLiteTable::ForEachCursor(action);
        fSales.ForEachCursor(action);
    }
    bool Exists() override;
    void CreateAndImport() override;
    // base name + "Tech.txt" for the main table, + "Sales.txt" for the price table.
    void SetDataFileName(const TXString& baseName) override;
    void SetDataFolder(const TXString& folder) override;
    void SetOverrideFolder(const TXString& folder) override;

    bool FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    bool FindSalesBySupplier(const TXString& orderNumber, const TXString& supplier) override;
    virtual TXString GetSalesId() { return fSales.GetText(kSalesId); }
    // Appends the order number and the supplier of every price row of the id; answers the count.
    virtual size_t GetOrderNumbers(TXStringArray& orderNumbers, TXStringArray& suppliers, const TXString& id);
    // The same from one query, so that the n-th order number belongs to the n-th supplier; the id is
    // bound, never pasted into the statement. Answers the number of suppliers found.
    size_t GetOrderNumbersAndSuppliers(TXStringArray& orderNumbers, TXStringArray& suppliers, const TXString& id);
    virtual TXString GetMainColumnSpec() { return TXString(); }
    virtual TXString GetMainIndexSpec() { return TXString(); }
    virtual TXString GetSalesColumnSpec() { return kSalesColumnSpec; }
    virtual TXString GetSalesIndexSpec() { return kSalesIndexSpec; }
    virtual TXString BuildMainSpecText();
    virtual TXString BuildSalesSpecText();

    void SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes) override;
    // This getter and the price getters below read the row fSales stands on and run no query
    // themselves.
    TXString GetDescription() override { return fSales.GetText(kSalesDescription); }
    TXString GetOrderNumber() override { return fSales.GetText(kSalesOrderNumber); }
    TXString GetSupplier() override { return fSales.GetText(kSalesSupplier); }
    double GetWaste() override { return fSales.GetDouble(kSalesWaste); }
    TXString GetUnit() override { return fSales.GetText(kSalesUnit); }
    double GetCost() override { return fSales.GetDouble(kSalesCost); }
    double GetMarkup() override { return fSales.GetDouble(kSalesMarkup); }
    double GetAmountPerUnit() override { return fSales.GetDouble(kSalesAmountPerUnit); }
    // The price columns include no thickness, so the answer is fixed.
    double GetThickness() override { return 0.0; }
    TXString GetSalesTableName() override { return fSales.GetTableName(); }
    void GetSuppliers(TXStringArray& suppliers) override;
    void GetSalesSuppliers(TXStringArray& suppliers) override;

    TXString GetSalesText(int16_t column) const { return fSales.GetText(column); }
    double GetSalesDouble(int16_t column) const { return fSales.GetDouble(column); }
    TXString GetOrderNumberJoined(const TXString& id, const TXString& supplier);
    TXString GetIdForOrderNumber(const TXString& orderNumber, const TXString& supplier);
    SQLiteTable& GetSalesTable() { return fSales; }

protected:
    SQLiteTable fSales;
};

class SQLiteFavoriteSalesTable : public SQLiteSalesTable {
public:
    static const char* const kFavoritesColumnSpec;

    SQLiteFavoriteSalesTable() = default;
    explicit SQLiteFavoriteSalesTable(const TXString& mainName);
    SQLiteFavoriteSalesTable(const SQLiteFavoriteSalesTable& other) = default;
    ~SQLiteFavoriteSalesTable() override = default;

    // Goes through the version of the parent class first, so the main, price and favourites
    // cursors are all reached.
    void ForEachCursor(const std::function<void(SQLiteCursor&)>& action) override
    {
        SQLiteSalesTable::ForEachCursor(action);
        fFavorites.ForEachCursor(action);
    }
    bool Exists() override;
    void CreateAndImport() override;
    TXString GetFavoritesTableName() const { return fFavorites.GetTableName(); }
    SQLiteTable& GetFavoritesTable() { return fFavorites; }

protected:
    SQLiteTable fFavorites;
    TXString fFavoritesColumnSpec;
};
