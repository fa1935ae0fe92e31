#pragma once
// The wooden-pin pane: one pin article for one joint of a unit element, the number of pins, their
// positions and the two drilling depths; on OK it replaces the element's pin record (kind 16).

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/DuebelViews.h"

class SearchFieldWatcher;

class DuebelTabView : public BeschlaegeTabView {
public:
    enum Item : int16_t { kPane = 102, kSupplierPopup = 201, kList = 202, kSearchLabel = 203, kSearch = 204 };
    static constexpr int16_t kKind = 16;

    DuebelTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node, uint32_t componentCode, char side,
                  int32_t usage);
    // Bound to nothing yet (side 'x'); Rebind binds it.
    DuebelTabView();
    ~DuebelTabView() override;

    // Binds the pane anew: the filter values cleared, the flags as at construction, the element's id from
    // the node (else -1), list and detail pane attached to the dialog and a new search field watcher.
    void Rebind(LayoutManagerDialog* dialog, FrontNode* node, CabinetUnit* unit, FittingList* fittings, char side,
                uint32_t componentCode, int32_t usage);
    // The pane without the edge binding of its group; the list is attached to the dialog first.
    int16_t CreatePaneNoBindings(int32_t hostDialog);
    // The search field's text, when there is one, refills the list.
    void ApplySearchText();
    // Whether the depth items differ from the element's stored depths, or without a record from the
    // default depths of the chosen pin.
    bool DepthsDiffer();

    void Init() override;
    int16_t CreatePane(int32_t hostDialog) override;
    void HandleEvent(int32_t& item) override;
    void InitItems() override { ShowValues(); }
    void AfterSetup() override { EnableControls(); }
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t hostDialog, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void LoadCurrentFitting() override { LoadFittings(); }
    void AddListColumns() override { CreateColumns(); }
    bool HasInputError() override;

    void ShowValues();
    void EnableControls();
    void LoadFittings();
    void CreateColumns();
    void FillSupplierPopup();
    // The side and end depth of a pin by the default rule; both stay as given when the pin is unknown.
    void ComputeDefaultDepths(const TXString& orderNumber, const TXString& supplier, double& side, double& end);
    void UpdateDefaultDepths();
    FittingRecord* FindRecord();

    void SetContextValue(int32_t value) { fContextValue = value; }
    void UseDrawerDefaults();
    void SetSecondThickness(double value) { fSecondThickness = value; }
    void SetFirstThickness(double value) { fFirstThickness = value; }
    void SetJointKind(int32_t kind) { fJointKind = kind; }
    void SetRecessFront(double length) { fDetail.SetRecessFrontText(length); }
    void SetRecessBack(double length) { fDetail.SetRecessBackText(length); }
    void SetJointLength(double length) { fDetail.SetJointLength(length); }
    void SetSecondJointLength(double length) { fDetail.SetSecondJointLength(length); }
    void SetReserve(double value);
    void SetSecondValue(double value);
    void SetThickness(double value);
    void SetCountAndDistances(int16_t quantity, const TXString& positions);

    DuebelListBrowserView& GetListView() { return fList; }
    DuebelDetailView& GetDetailView() { return fDetail; }
    SearchFieldWatcher* GetSearchWatcher() const { return fWatcher.get(); }
    double GetReserve() const { return fReserve; }
    double GetSecondValue() const { return fSecondValue; }
    double GetThickness() const { return fThickness; }

private:
    void CreatePaneItems(int32_t hostDialog);
    void SetPaneBindings(int32_t hostDialog);
    void RemoveSelection();

    int32_t fContextValue = 0;
    int32_t fJointKind = 0;
    DuebelListBrowserView fList;
    DuebelDetailView fDetail;
    double fReserve = 0;
    double fSecondValue = 0;
    double fThickness = 0;
    TXString fSelectedOrderNumber;
    TXString fSelectedSupplier;
    bool fFirstFill = true;
    bool fDepthsEdited = false;
    bool fDepthCheck = true;
    bool fDrawerDefaults = false;
    // No owner value: no side-depth limit.
    double fSecondThickness = 0;
    double fFirstThickness = 0;
    int16_t fQuantityOverride = -1;
    // The positions text the owner handed in with the quantity; empty when none was.
    TXString fHandedPositions;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
