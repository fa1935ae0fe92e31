#pragma once
// "Clip connector...": the clips that hold a blind front on the carcass. A front clip from the catalogue,
// a case clip of the same clip group, and per side of the blind front that meets a board (left, right,
// top, bottom) the number of clips and their positions. On OK the clip set's records ("FRBL", kind 33, one
// per side) are replaced; without a chosen front clip nothing changes.

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeDialog.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"

class FittingList;
class FittingRecord;
class FrontNode;
class SearchFieldWatcher;
class UnitFittingsList;

// The front clips of a supplier choice ("All Suppliers" for all) narrowed by a search text.
class BlindFrontFrontClipFilter : public BeschlaegeFilter {
public:
    BlindFrontFrontClipFilter(const TXString& searchText, BeschlaegeListBrowserView* view, const TXString& supplier,
                              int32_t usage);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;

private:
    BeschlaegeListBrowserView* fView;
};

// The case clips of the front clip's clip group.
class BlindFrontCaseClipFilter : public BeschlaegeFilter {
public:
    BlindFrontCaseClipFilter(int32_t usage, BeschlaegeListBrowserView* view, const TXString& frontClipId);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;
    void SetSelectedArticleId(const TXString& id) override { fFrontClipId = id; }

private:
    BeschlaegeListBrowserView* fView;
    TXString fFrontClipId;
};

class BlindFrontFrontListBrowserView : public BeschlaegeListBrowserView {
public:
    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    // Takes the supplier choice, empties the list and fills it without search.
    void ResetFilter(const TXString& supplier) override;
    const TXString& GetSupplierChoice() const { return fSupplier; }

private:
    TXString fSupplier;
};

// The case clips; as a detail view of the front-clip list it follows the front-clip selection.
class BlindFrontCaseListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    // text: the front clip's catalogue id.
    void SetFilterText(const TXString& frontClipId) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;
    void Update() override { Reselect(); }
};

// Quantities and positions of the four sides, and the front clip's catalogue texts.
class BlindFrontFrontDetailView : public DetailView {
public:
    enum Item : int16_t {
        kSupplierValue = 21, kOrderNumberValue = 17, kDescriptionValue = 19,
        kLeftAmount = 23, kLeftPositions = 24, kRightAmount = 26, kRightPositions = 27,
        kTopAmount = 29, kTopPositions = 30, kBottomAmount = 32, kBottomPositions = 33,
    };
    enum Side : int { kLeft, kRight, kTop, kBottom, kSideCount };
    static constexpr int16_t kAmountItems[kSideCount] = {kLeftAmount, kRightAmount, kTopAmount, kBottomAmount};
    static constexpr int16_t kPositionsItems[kSideCount] = {kLeftPositions, kRightPositions, kTopPositions,
                                                          kBottomPositions};
    static constexpr char kSideLetters[kSideCount] = {'n', 'o', 't', 'b'};
    static constexpr const char* kFirstDistance = "50";
    static constexpr double kCountLength = 500.0;

    // A quantity as read from its field: negative or unreadable counts 0; one whose default positions text
    // would not fit a record is cut to the largest that fits.
    static int32_t QuantityFromField(double value);

    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override {}
    void SetPositionsText(const TXString& text, int32_t index) override;
    TXString GetPositionsText(int32_t index) override;
    void ReadFromControls() override { ReadValues(); }

    void SetFrontNode(FrontNode* node) { fNode = node; }
    void ReadValues();
    void ShowValues();
    void OnItemEvent(int32_t item);
    void OnAmountChanged(int16_t item);
    void OnPositionsChanged(int16_t item);
    void EnableValueItems(bool enable);
    void EnableSides();
    bool HasSide(int side) const;
    // Keeps the loaded values; without a record for the bottom side the quantities are checked against
    // their fields.
    void SetValues(const int32_t quantities[kSideCount], const TXString texts[kSideCount],
                   const FittingRecord* bottom);
    // One record per side that takes clips, a copy of the given record with the side's values.
    void StoreRecords(FittingList& list, FittingRecord& record);
    int32_t GetQuantity(int side) const { return fQuantities[side]; }

private:
    int SideOfItem(int16_t item, const int16_t (&items)[kSideCount]) const;

    LayoutManagerDialog* fDialog = nullptr;
    int32_t fQuantities[kSideCount] = {2, 2, 2, 2};
    // Stored form (millimetres); the fields show them in the document's units.
    TXString fTexts[kSideCount] = {"50 -50", "50 -50", "50 -50", "50 -50"};
    uint8_t fRegenerate = 1;
    double fCountLength = kCountLength;
    FrontNode* fNode = nullptr;
};

class BlindFrontCaseDetailView : public DetailView {
public:
    enum Item : int16_t { kOrderNumberValue = 42, kDescriptionValue = 44, kSupplierValue = 46 };
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;

private:
    LayoutManagerDialog* fDialog = nullptr;
};

class BlindFrontFittingsDialog : public BeschlaegeDialog {
public:
    enum Item : int16_t {
        kSupplierPopup = 10, kSearchLabel = 11, kSearch = 12, kFrontList = 13, kFrontGroup = 14, kFrontExtra = 15,
        kOrderNumberLabel = 16, kDescriptionLabel = 18, kSupplierLabel = 20, kLeftLabel = 22, kRightLabel = 25,
        kTopLabel = 28, kBottomLabel = 31, kLeftDistances = 34, kRightDistances = 35, kTopDistances = 36,
        kBottomDistances = 37, kCaseList = 38, kCaseGroup = 39, kCaseExtra = 40, kCaseOrderNumberLabel = 41,
        kCaseDescriptionLabel = 43, kCaseSupplierLabel = 45,
    };
    enum Mode : int32_t { kSingle = 0, kFirstOfTwo = 3, kSecondOfTwo = 4 };
    static constexpr int32_t kUsage = 7;
    static constexpr int32_t kSecondLeafOffset = 987654321;
    static constexpr const char* kPreferenceFile = "BlindFrontFittingsDialog.txt";

    // The component code argument is not used: the clips are always "FRBL".
    BlindFrontFittingsDialog(UnitFittingsList* fittings, FrontNode* node, uint32_t componentCode, int32_t mode);
    ~BlindFrontFittingsDialog() override;

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;

    // The component id of the clip set: the node id, + 987654321 in mode 4.
    int32_t GetClipSetId() const { return fMode == kSecondOfTwo ? fNodeId + kSecondLeafOffset : fNodeId; }
    BlindFrontFrontListBrowserView& GetFrontList() { return fFrontList; }
    BlindFrontCaseListBrowserView& GetCaseList() { return fCaseList; }
    BlindFrontFrontDetailView& GetFrontDetails() { return *fFrontDetails; }

private:
    void AddListColumns();
    void FillSupplierPopup();
    void LoadClipRecords();
    void StoreFrontFavourite();
    void StoreCaseFavourite();

    FittingList* fFittings = nullptr;
    FrontNode* fNode;
    uint32_t fCode;
    int32_t fNodeId;
    int32_t fMode;
    BlindFrontFrontListBrowserView fFrontList;
    BlindFrontCaseListBrowserView fCaseList;
    std::unique_ptr<BlindFrontFrontDetailView> fFrontDetails;
    std::unique_ptr<BlindFrontCaseDetailView> fCaseDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
