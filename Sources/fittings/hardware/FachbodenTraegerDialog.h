#pragma once
// "Shelf stud...": the shelf support of one element's shelves and the number of supports per side. The
// list holds the studs that fit the shelf's board thickness and the unit's drilling grid; on OK the choice
// replaces the element's shelf-support records.

#include <cstdint>
#include <memory>

#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "fittings/lists/BeschlaegeDialog.h"
#include "sdk/TXString.h"

class BeschlagsInfoInterface;
class CabinetUnit;
class FittingList;
class FittingRecord;
class FrontNode;
class SearchFieldWatcher;

class FachbodenTraegerListBrowserView : public BeschlaegeListBrowserView {
public:
    void SetUnit(CabinetUnit* unit) { fUnit = unit; }
    void SetBoardThickness(double thickness) { fBoardThickness = thickness; }
    // Keeps the supplier (the popup's text, "All Suppliers" included) and refills without search text.
    void ResetFilterText(const TXString& supplier);
    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;

private:
    TXString fSupplier;
    CabinetUnit* fUnit = nullptr;
    double fBoardThickness = 19.0;
};

class FachbodenTraegerDetailView : public DetailView {
public:
    static constexpr int16_t kOrderNumber = 17, kDescription = 19, kSupplier = 21, kCount = 23;

    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // A row the catalogue does not find leaves the items as they are.
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void ReadFromControls() override;

    void SetCount(int32_t count) { fCount = count; }
    int32_t GetCount() const { return fCount; }
    void ShowCount();
    void EnableCount(bool enable);
    // Two supports a side for each of the count.
    void StoreQuantity(FittingRecord& record);

private:
    LayoutManagerDialog* fDialog = nullptr;
    int32_t fCount = 2;
};

class FachbodenTraegerDialog : public BeschlaegeDialog {
public:
    enum : int16_t {
        kSupplierPopup = 10, kSearchLabel = 11, kSearch = 12, kList = 13, kGroup = 14, kSpacer = 15,
        kArticleLabel = 16, kOrderNumber = 17, kDescriptionLabel = 18, kDescription = 19, kSupplierLabel = 20,
        kSupplier = 21, kQuantityLabel = 22, kCount = 23, kRemove = 24,
    };
    static constexpr int16_t kFittingKind = 3;
    static constexpr const char* kPreferenceFile = "ShelfStudDialog.txt";

    // node may be null (the preferences' shelf page); the fitting list is the unit's until SetFittingList.
    FachbodenTraegerDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t usage);
    ~FachbodenTraegerDialog() override;

    void SetFittingList(FittingList* list) { fFittings = list; }
    void SetBoardThickness(double thickness) { fList.SetBoardThickness(thickness); }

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
    void FillSupplierPopup();
    void LoadCurrentFitting();
    void StoreFitting(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                      BeschlagsInfoInterface& info, int16_t kind);
    void StoreFavorite();
    void UpdateButtons();

    FachbodenTraegerListBrowserView& List() { return fList; }
    FachbodenTraegerDetailView& Details() { return fDetails; }

private:
    FittingRecord* FindStored(char side);

    CabinetUnit* fUnit = nullptr;
    FrontNode* fNode = nullptr;
    FittingList* fFittings = nullptr;
    uint32_t fComponentCode = 0;
    int32_t fNodeId = -1;
    FachbodenTraegerListBrowserView fList;
    FachbodenTraegerDetailView fDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
