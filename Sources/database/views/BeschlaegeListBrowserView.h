#pragma once
// The list view of a fittings catalogue: fills a list-browser control from a filter's statement, marks
// favourites, keeps the selection across refills and hands the selection on to detail views. Column 1
// holds the order number, column 3 the supplier of a row.

#include <cstdint>

#include "database/views/ListBrowserView.h"
#include "database/views/StoreListBrowserFavorite.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/views/DetailView.h"
#include "database/catalogue/SQLPresenter.h"

class SQLiteTable;
class SQLiteSalesTable;
class SQLiteFavoriteSalesTable;

class BeschlaegeListBrowserView : public ListBrowserView, public SQLPresenter {
public:
    static constexpr int16_t kIdColumn = 1;
    static constexpr int16_t kSupplierColumn = 3;
    static constexpr int16_t kFavoriteImage = 11992;
    static constexpr int16_t kNoFavoriteImage = 11993;

    virtual void Attach(LayoutManagerDialog* dialog, int16_t controlId, int32_t usage);
    virtual void OnSelectionChanged();
    // As Fill, with the given statement; the remembered row is found by order number alone.
    virtual void FillWithStatement(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle,
                                   const SQLStatement& statement);
    virtual void Fill(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle);
    virtual void SetFilterText(const TXString& text);
    virtual void ShowDetails(const TXString& orderNumber, const TXString& supplier);
    virtual void ShowDetailsWithId(const TXString& id, const TXString& orderNumber, const TXString& supplier);
    virtual void ResetFilter(const TXString& text);

    // A row of the statement: the favourite image from column 0, then the texts.
    void ProcessRow(SQLiteCursor* cursor) override;

    void AddFavouriteColumn();
    void AddStandardColumns(const TXString& idTitle);
    // Column 1 of the selected row, back in the system character set.
    TXString GetSelectedId() { return GetSelectedRowText(kIdColumn); }
    // Column 3 of the selected row, trimmed, back in the system character set.
    TXString GetSelectedSupplier()
    {
        TXString supplier = GetSelectedRowText(kSupplierColumn);
        supplier.Trim();
        return supplier;
    }
    // The row to select again after each fill.
    void SetSelection(const TXString& orderNumber, const TXString& supplier);
    void SetContextValue(int32_t usage) { fUsage = usage; }
    int32_t GetUsage() const { return fUsage; }
    void SelectRemembered(const TXString& orderNumber, const TXString& supplier, bool keepSingle);
    // The first row whose id column equals the order number and, with a supplier, whose supplier column
    // equals it (case ignored); -1 when none.
    int16_t FindRow(const TXString& orderNumber, const TXString& supplier, int16_t idColumn, int16_t supplierColumn);
    // Inline: the favourites store belongs to the database layer, which links after this one.
    void StoreFavourite(SQLiteFavoriteSalesTable* table)
    {
        Refresh();
        StoreListBrowserFavorite(*this, fUsage, table);
    }
    void EnableIfRows();
    // Follows another list: its supplier, and its selection's catalogue id for the filter.
    void ApplySelectionToFilter(BeschlaegeListBrowserView& other, SQLiteSalesTable& table);
    void CreateListControl(int32_t width, int32_t height, int16_t belowControl);

    BeschlaegeFilter* GetFilter() const { return fFilter; }
    void SetFilter(BeschlaegeFilter* filter) { fFilter = filter; }
    SQLiteTable* GetTable() const { return fTable; }
    void SetTable(SQLiteTable* table) { fTable = table; }
    const TXString& GetSelectedOrderNumber() const { return fSelectedOrderNumber; }
    const TXString& GetRememberedSupplier() const { return fSelectedSupplier; }

protected:
    bool HasImageColumn() const;
    void RunFill(BeschlaegeFilter* filter, SQLiteTable* table, bool keepSingle, const SQLStatement& statement,
                 bool byIdOnly);

    int32_t fUsage = 0;
    TXString fSelectedOrderNumber;
    TXString fSelectedSupplier;
    SQLiteTable* fTable = nullptr;
    BeschlaegeFilter* fFilter = nullptr;
};

// A list that follows the selection of another list; it owns its filter.
class BeschlaegeListBrowserDetailView : public BeschlaegeListBrowserView, public DetailView {
public:
    BeschlaegeListBrowserDetailView(SQLiteTable* table, BeschlaegeFilter* filter);
    ~BeschlaegeListBrowserDetailView() override;

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;
    void Update() override { Reselect(); }
    virtual void RefillKeepingSingle();
    virtual void ClearList();

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
};
