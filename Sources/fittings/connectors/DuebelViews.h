#pragma once
// The wooden-pin catalogue as the dowel pane shows it: the list filter, the list of pins and the detail
// pane with quantity, positions text and the two drilling depths.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class Extended2DPoly;
class FittingRecord;
class FrontNode;
class LayoutManagerDialog;

class DuebelListBrowserView;

// The pins of one supplier (or all), narrowed by a search text; a row passes the length test of the
// thickness T and the reserve R.
class DuebelFilter : public BeschlaegeFilter {
public:
    DuebelFilter(const TXString& supplier, const TXString& searchText, DuebelListBrowserView* view, double reserve,
                 double secondValue, double thickness, int32_t usage);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;
    // The suppliers of the pins, for the supplier popup.
    SQLStatement BuildSupplierQuery() override;
    // The length test over a pin length.
    bool AcceptsLength(double length) const;

private:
    DuebelListBrowserView* fView = nullptr;
    double fReserve = 0;
    double fSecondValue = 0;
    double fThickness = 0;
};

class DuebelListBrowserView : public BeschlaegeListBrowserView {
public:
    static constexpr int16_t kListItem = 202;
    static constexpr int16_t kSupplierPopup = 201;
    // No length condition: every pin of ordinary length passes.
    static constexpr double kUnset = -99999.0;

    void CreateList(int32_t hostDialog);
    // Keeps the supplier, empties the list and fills it for the search text.
    void SetSupplierFilter(const TXString& supplier, const TXString& searchText);
    void FillWithText(const TXString& searchText);
    void SetFilterText(const TXString& text) override { FillWithText(text); }
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void SetReserve(double value) { fReserve = value; }
    void SetSecondValue(double value) { fSecondValue = value; }
    void SetThickness(double value) { fThickness = value; }
    const TXString& GetSupplierText() const { return fSupplierText; }

private:
    TXString fSupplierText = "All Suppliers";
    double fReserve = kUnset;
    double fSecondValue = kUnset;
    double fThickness = kUnset;
};

class DuebelDetailView : public DetailView {
public:
    enum Item : int16_t {
        kQuantity = 205, kQuantityLabel = 206, kPositionsLabel = 214, kPositions = 215, kSideDepth = 216,
        kEndDepth = 217, kRemove = 221, kSupplierLabel = 223, kArticleLabel = 224, kDescriptionLabel = 225,
        kSupplier = 226, kOrderNumber = 227, kDescription = 228, kGroup = 230, kSpacer = 231, kRecessFrontLabel = 232,
        kRecessBackLabel = 233, kRecessFront = 234, kRecessBack = 235, kSideDepthLabel = 236, kEndDepthLabel = 237,
    };

    DuebelDetailView() { Init(nullptr); }
    explicit DuebelDetailView(LayoutManagerDialog* dialog) { Init(dialog); }

    void Init(LayoutManagerDialog* dialog);
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    void CreateItems(int32_t hostDialog);
    void SetItemBindings(int32_t hostDialog);
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void SetPositionsText(const TXString& text, int32_t index = 0) override;
    TXString GetPositionsText(int32_t index = 0) override;
    void ReadFromControls() override;

    void EnableEditItems(bool enable);
    void ShowRecord(const FittingRecord* record, int16_t quantity, double sideDepth, double endDepth,
                    FrontNode* node, const TXString& positions);
    void PushValues();
    void PushDepths();
    void PushMeasures();
    // Writes quantity (twice for the side 'x'), positions and depths into the record.
    void StoreInto(FittingRecord& record, char side);
    void OnItemChanged(int32_t item);
    bool HasInputError()
    {
        ReadFromControls();
        return false;
    }
    void QuantityChanged();
    void PositionsTextChanged(bool force);
    void SetCountAndDistances(int16_t quantity, const TXString& text);

    void SetSideDepth(double value) { fSideDepth = value; }
    void SetEndDepth(double value) { fEndDepth = value; }
    double GetSideDepth() const { return fSideDepth; }
    double GetEndDepth() const { return fEndDepth; }
    void SetRecessFrontText(double length);
    void SetRecessBackText(double length);
    void SetJointLength(double length) { fJointLength = length; }
    void SetSecondJointLength(double length) { fSecondJointLength = length; }
    void SetHideRecess(bool hide) { fHideRecess = hide; }
    void SetQuantity(int16_t quantity) { fQuantity = quantity; }
    int16_t GetQuantity() const { return fQuantity; }
    const TXString& GetStoredPositions() const { return fPositions; }
    FrontNode* GetNode() const { return fNode; }

    // An outline the pins can follow: one that is there and not a rectangle.
    static bool IsUsableOutline(const Extended2DPoly* outline);
    // Whether the bound node stands as a side between compartments.
    bool IsSideNode() const;

private:
    LayoutManagerDialog* fDialog = nullptr;
    int16_t fQuantity = 3;
    double fJointLength = 0;
    double fSecondJointLength = 0;
    double fSideDepth = 0;
    double fEndDepth = 0;
    bool fHideRecess = false;
    FrontNode* fNode = nullptr;
    TXString fRecessFront;
    TXString fRecessBack;
    TXString fPositions;
    bool fTextEdited = false;
};
