#pragma once
// The list and detail views of the cover caps, drawer runners and hinges, and the setters of the
// runner dialogs' common base.

#include <cstdint>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"

class CabinetUnit;
class DialogPreferencesReader;
class FittingList;
class FrontNode;
class DialogPreferencesWriter;
class FittingRecord;

// The caps of the connector selected in the connector list, from that connector row's supplier.
class AbdeckkappenListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    // Builds the caps filter and table for the connector and fills.
    void SetFilterText(const TXString& connectorId) override;
    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;
    void Update() override { Reselect(); }
    const TXString& GetConnectorSupplier() const { return fConnectorSupplier; }

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fConnectorSupplier;
};

class AuszuegeListBrowserView : public BeschlaegeListBrowserView {
public:
    static constexpr int16_t kListControl = 6;
    static constexpr int16_t kBelowControl = 3;

    void SetRunnerType(int32_t letter) { fTypeLetter = letter; }
    void SetClearHeight(double value) { fClearHeight = value; }
    void SetUnitDepth(double value) { fUnitDepth = value; }
    void SetRequestedLength(double value) { fRequestedLength = value; }
    void SetOptionFlag(bool on) { fOptionFlag = on; }
    const TXString& GetSupplierChoice() const { return fSupplierChoice; }

    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void ResetFilter(const TXString& supplierChoice) override;
    // The runner dialog's list (90 x 21) or the drawer-side dialog's (115 x 15), below control 3.
    void AddListControl(bool drawerSideDialog);

private:
    TXString fSupplierChoice;
    int32_t fTypeLetter = ' ';
    double fClearHeight = -1;
    double fUnitDepth = -1;
    double fRequestedLength = 0;
    bool fOptionFlag = false;
};

// The details of the selected runner in the runner dialog (or, for the subclass, the drawer-side dialog).
class AuszuegeDetailView : public DetailView {
public:
    enum : int16_t {
        kSupplierItem = 12, kOrderNumberItem = 13, kDescriptionItem = 14, kTypeItem = 15, kExtensionItem = 16,
        kRemoveButton = 17, kMinDepthItem = 28, kMinHeightItem = 29,
    };

    AuszuegeDetailView() = default;
    explicit AuszuegeDetailView(LayoutManagerDialog* dialog) : fDialog(dialog) {}

    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override {}
    void SetRequestedLength(double length) { fRequestedLength = length; }
    double GetRequestedLength() const { return fRequestedLength; }
    double GetSuggestedLength() const { return fSuggestedLength; }
    // The requested length raised to the shortest and cut to the longest runner length (0: no bound).
    double SuggestedLength(double shortest, double longest) const;
    // Creates the rows; PlaceRows chains them below the first label, once the dialog has placed it.
    virtual void BuildLayout();
    void PlaceRows();
    virtual void AlignLayout();

protected:
    virtual int16_t SuggestedItem() const { return 34; }
    virtual int16_t SuggestedLabelItem() const { return 33; }

    LayoutManagerDialog* fDialog = nullptr;
    double fSuggestedLength = 0;
    double fRequestedLength = 0;
};

class AuszuegeZargeDetailView : public AuszuegeDetailView {
public:
    static constexpr int16_t kGroupBox = 34;
    static constexpr int16_t kNoteItem = 33;

    using AuszuegeDetailView::AuszuegeDetailView;
    void BuildLayout() override;

protected:
    int16_t SuggestedItem() const override { return 35; }
    int16_t SuggestedLabelItem() const override { return 36; }
};

// The common base of the runner dialog and the drawer-side dialog: what the drawer dialog hands over,
// the runner list's supplier popup, favourites and layout preferences, and what the caller reads back.
class AuszuegeBeschlaegeDialog : public LayoutManagerDialog {
public:
    static constexpr const char* kPreferenceFile = "dP_AuszuegeDialog.txt";
    static constexpr int16_t kSupplierPopup = 3, kSearchLabel = 4, kSearch = 5, kList = 6, kRemove = 17;
    static constexpr int16_t kRunnerKind = 1;

    virtual void SetUsage(int32_t usage);
    void SetRunnerType(int32_t letter);
    void SetClearHeight(double value);
    void SetUnitDepth(double value);
    void SetRequestedLength(double value);
    void SetMinLength(double value) { fMinLength = value; }
    void SetMaxLength(double value) { fMaxLength = value; }
    double GetMinLength() const { return fMinLength; }
    double GetMaxLength() const { return fMaxLength; }
    void InitItems() override {}
    // "Concealed undermount", "Steel profile system", "Side mounted", "Groove mounted"; else empty.
    TXString GetCodeDescription(char letter) override;
    // "Full extension", "Single extension"; else empty.
    TXString GetCodeDescription2(char letter) override;

    AuszuegeListBrowserView& GetListView() { return fList; }
    AuszuegeDetailView* GetDetailView() const { return fDetail; }
    void SetDetailView(AuszuegeDetailView* view) { fDetail = view; }
    int32_t GetUsage() const { return fUsage; }
    int32_t GetRunnerType() const { return fTypeLetter; }
    double GetClearHeight() const { return fClearHeight; }
    double GetUnitDepth() const { return fUnitDepth; }
    double GetRequestedLength() const { return fRequestedLength; }
    // The element's runner record: the stored one after OK (null without a runner).
    FittingRecord* GetResultRecord() const { return fResult; }

    // "All Suppliers" and the suppliers of the runners the limits allow.
    void FillSupplierPopup(int16_t popup);
    void StoreRunnerFavorite();
    void ReadLayoutPreferences(DialogPreferencesReader& reader);
    void WriteLayoutPreferences(DialogPreferencesWriter& writer);
    // The layout into the runner dialog's preference file.
    void SavePreferences();
    // OK: the drawer's runner records make way for the one the choice builds.
    void OnOK() override;
    // At set-up the search field's timer starts.
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;

protected:
    // node may be null; the records are those of code and the node's id (-1 without a node: any id).
    void SetElement(CabinetUnit* unit, uint32_t componentCode, FrontNode* node);
    // Hands the requested length to the detail view.
    virtual void PassRequestedLength(double value);
    // Adds the record of the choice; nothing without a runner.
    virtual void BuildRecord() {}
    // The supplier popup first, then the search label (indented) and field.
    void CreateSearchItems(int16_t labelWidth, int16_t labelIndent);
    // The favourite column and the runner's eight columns.
    void AddRunnerColumns();
    // Every record of the element, in list order.
    std::vector<const FittingRecord*> StoredRecords() const;
    // The element's runner record, null without one.
    FittingRecord* FindStoredRunner() const;
    // A record of the list's runner, filled from the catalogue, with the runner's length range kept;
    // the runner's id, empty (and the record untouched) without a runner.
    TXString StartRunnerRecord(FittingRecord& record);

    FittingRecord* fResult = nullptr;
    AuszuegeListBrowserView fList;
    AuszuegeDetailView* fDetail = nullptr;
    int32_t fUsage = 2;
    int32_t fTypeLetter = ' ';
    // Until the caller sets them no runner fits.
    double fClearHeight = -1;
    double fUnitDepth = -1;
    double fRequestedLength = 0;
    double fMinLength = 0;
    double fMaxLength = 0;
    FrontNode* fNode = nullptr;
    FittingList* fFittings = nullptr;
    uint32_t fComponentCode = 0;
    int32_t fComponentId = -1;
    char fSide = ' ';
};

class BaenderListBrowserView : public BeschlaegeListBrowserView {
public:
    static constexpr int16_t kListControl = 6;
    static constexpr int16_t kBelowControl = 3;

    void SetDoorOverlay(double value) { fDoorOverlay = value; }
    void SetOpeningAngle(double value) { fOpeningAngle = value; }
    void SetUnit(CabinetUnit* unit) { fUnit = unit; }
    void SetCupDistance(double value) { fCupDistance = value; }
    void SetHingeSide(int32_t side) { fHingeSide = side; }
    const TXString& GetSupplierChoice() const { return fSupplierChoice; }
    // Item 6, 90 characters by 20 lines, below item 3.
    void CreateListControl();

    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void ResetFilter(const TXString& supplierChoice) override;

private:
    TXString fSupplierChoice;
    double fDoorOverlay = 0;
    int32_t fHingeSide = 0;
    double fOpeningAngle = 0;
    CabinetUnit* fUnit = nullptr;
    double fCupDistance = 0;
};
