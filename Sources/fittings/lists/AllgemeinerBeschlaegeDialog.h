#pragma once
// "Fittings...": the general fittings of one unit element. The upper list shows the articles of one fitting
// type and supplier, narrowed by a search text; the lower list the chosen articles with their quantities.
// On OK the element's general fitting records (sides 'A' to 'Z', one per chosen row) are replaced.

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"

class CabinetUnit;
class FittingList;
class FittingRecord;
class FrontNode;
class SearchFieldWatcher;
class SQLiteSalesTable;

// The name of a fitting type ("Connectors", "Sliders", ...) shown for a record of that kind; empty for a
// kind without a type.
TXString GetFittingTypeName(int16_t kind);
// The kind of a type name (ignoring case); -1 for no type.
int16_t GetFittingTypeKind(const TXString& name);
// The sales table of the kind's catalogue table; empty when its table is not part of this build.
TXString GetSalesTableName(int16_t kind);

class AllgemeinerBeschlaegeListBrowserView;

// The rows of one sales table for a supplier choice and a search text; every row passes.
class AllgemeinerBeschlaegeFilter : public BeschlaegeFilter {
public:
    void SetContext(const TXString& searchText, AllgemeinerBeschlaegeListBrowserView* view, const TXString& supplier);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override { return {}; }
    SQLStatement BuildSupplierQuery() override { return {}; }
    SQLStatement BuildSelect(const TXString& salesTable);
    SQLStatement BuildSupplierQuery(const TXString& salesTable);

private:
    AllgemeinerBeschlaegeListBrowserView* fView = nullptr;
};

class AllgemeinerBeschlaegeListBrowserView : public BeschlaegeListBrowserView {
public:
    // Keeps both names, empties the list and fills it without search.
    void SetTypeAndSupplier(const TXString& supplier, const TXString& type);
    // Appends the rows of the type's tables (connectors with dowels, sockets and caps; hinges with plates).
    void SetFilterText(const TXString& text) override;

private:
    TXString fType;
    TXString fSupplier;
};

class AllgemeinerBeschlaegeDialog : public LayoutManagerDialog {
public:
    enum Item : int16_t {
        kAvailableLabel = 10, kTypePopup = 11, kSupplierPopup = 12, kSearchLabel = 13, kSearch = 14,
        kAvailableList = 15, kChosenLabel = 16, kChosenList = 17, kAdd = 18, kRemove = 19, kQuantityLabel = 20,
        kQuantity = 21,
    };
    // General fittings take the side letters 'A' to 'Z': the other letters belong to pins, connectors and
    // sides of the same element.
    static constexpr int kMaxRows = 26;

    AllgemeinerBeschlaegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node);
    ~AllgemeinerBeschlaegeDialog() override;

    void ExcludeKind(int16_t kind) { fExcluded.push_back(kind); }
    void SetFittingList(FittingList* list) { fFittings = list; }

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override { UpdateButtons(); }
    bool HasInputError() override { return false; }
    void ReadPreferences() override;
    void WritePreferences() override;

    void CreateColumns();
    void FillTypePopup();
    void FillSupplierPopup();
    void LoadChosenFittings();
    void AddSelectedFitting();
    // The first of the connector and hinge family tables that knows the order number (plates when none).
    static SQLiteSalesTable* FindFamilyTable(const TXString& orderNumber, const TXString& supplier);
    void ShowChosenQuantity();
    void TakeQuantity();
    bool IsExcluded(int16_t kind) const;
    void UpdateButtons();

    AllgemeinerBeschlaegeListBrowserView& GetAvailableView() { return fAvailable; }
    AllgemeinerBeschlaegeListBrowserView& GetChosenView() { return fChosen; }

private:
    // The catalogue table of a chosen row's kind (the family table for connectors and hinges).
    static SQLiteSalesTable* RowTable(int16_t kind, const TXString& orderNumber, const TXString& supplier);
    FittingRecord* FindChosenRecord(char side);
    void RemoveSelectedChosen();

    std::vector<int16_t> fExcluded;
    CabinetUnit* fUnit;
    FrontNode* fNode;
    FittingList* fFittings = nullptr;
    uint32_t fComponentCode;
    int32_t fNodeId;
    bool fAlreadyChosen = false;
    AllgemeinerBeschlaegeListBrowserView fAvailable;
    AllgemeinerBeschlaegeListBrowserView fChosen;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
    // The kind of each chosen row: a row read from a record whose kind has no type name keeps its kind.
    std::vector<int16_t> fChosenKinds;
    TXString fSavedSupplier;
    bool fSupplierRestored = false;
};
