#pragma once
// The connector page: for one joint of a unit (component code, id and side letter) the user picks a
// connector, the bolt that goes with it, a socket for the bolt and a cover cap, with count and distances;
// on OK the joint's connector, bolt, socket and cap records (kinds 0, 6, 8, 7) are replaced.

#include <cstdint>
#include <memory>

#include "database/tables/FittingsTables.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/VerbinderDetailView.h"
#include "fittings/connectors/VerbinderListBrowserView.h"
#include "fittings/hardware/BolzenListViews.h"
#include "fittings/lists/FittingsListViews.h"

class Extended2DPoly;
class SearchFieldWatcher;
class VerbinderFilter;

class VerbinderTabView : public BeschlaegeTabView {
public:
    enum Item : int16_t {
        kPane = 101, kSupplierPopup = 3, kConnectorList = 4, kSearch = 11, kSearchLabel = 12, kBoltList = 13,
        kSocketList = 31, kCapList = 32, kRemove = 27,
    };
    enum Kind : int16_t { kConnectorKind = 0, kBoltKind = 6, kCapKind = 7, kSocketKind = 8, kDowelKind = 16 };
    // The joint angle of the middle carcass joints.
    static constexpr double kMiddleJointAngle = 32.0;

    VerbinderTabView();
    VerbinderTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node, uint32_t componentCode, char side,
                     int32_t usage, int32_t jointKind);
    ~VerbinderTabView() override;

    // Set before the dialog runs; filter and outline stay with the creator.
    void SetFilter(VerbinderFilter* filter) { fFilter = filter; }
    void SetCarcassOutline(const Extended2DPoly* outline) { fCarcassOutline = outline; }

    // What the dialog forwards.
    void SetFirstThickness(double value) { fFirstThickness = value; }
    void SetSecondThickness(double value) { fSecondThickness = value; }
    void SetJointLength(double length) { fDetail.SetJointLength(length); }
    void SetSecondJointLength(double length) { fDetail.SetSecondJointLength(length); }
    void SetRecessFront(double length) { fDetail.SetRecessFront(length); }
    void SetRecessBack(double length) { fDetail.SetRecessBack(length); }
    void SetCountAndDistances(int16_t count, const TXString& distances);
    void SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle, int32_t jointKind);
    void SetListThickness(double value) { fConnectorList.SetListThickness(value); }
    void SetListMode(int32_t mode) { fConnectorList.SetListMode(mode); }

    double GetFirstThickness() const { return fFirstThickness; }
    double GetSecondThickness() const { return fSecondThickness; }
    double GetMiddleThickness() const { return fMiddleThickness; }
    double GetJointAngle() const { return fJointAngle; }
    int32_t GetJointKind() const { return fJointKind; }
    FittingRecord* GetConnectorRecord() const { return fConnectorRecord; }
    FittingRecord* GetBoltRecord() const { return fBoltRecord; }
    FittingRecord* FindConnectorRecord() { return FindRecord(kConnectorKind); }
    FittingRecord* FindRecord(int16_t kind);

    // The middle-side thickness and the joint angle from the element, or from the carcass outline.
    void ComputeJointGeometry();

    // The TabView protocol.
    void Init() override;
    int16_t CreatePane(int32_t hostDialog) override;
    // The page's items straight into a dialog without tab control (no socket and cap lists).
    void CreateItemsWithoutTab(int32_t hostDialog);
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
    // The bolt, socket and cap lists take the supplier of the chosen connector.
    void SetDependentSupplier(const TXString& supplier);

    VerbinderListBrowserView& GetConnectorList() { return fConnectorList; }
    BolzenListBrowserView& GetBoltList() { return fBoltList; }
    MuffenListBrowserView& GetSocketList() { return fSocketList; }
    AbdeckkappenListBrowserView& GetCapList() { return fCapList; }
    VerbinderDetailView& GetDetailView() { return fDetail; }
    bool HasDependentLists() const { return fWithLists; }

private:
    void AttachLists();
    void BindPaneItems(int32_t hostDialog);
    void RemoveStoredFittings();
    void AddRecord(BeschlagsInfoInterface* table, int16_t kind, const TXString& id, const TXString& orderNumber,
                   const TXString& supplier);
    void RemoveSelection();
    // The catalogue id of the row selected in a list.
    static TXString SelectedId(BeschlaegeListBrowserView& list, SQLiteSalesTable& table);

    int16_t fCountOverride = -1;
    TXString fOverrideDistances;
    double fFirstThickness = 0;
    double fSecondThickness = -1;
    double fMiddleThickness = 0;
    double fJointAngle = 0;
    int32_t fJointKind = 0;
    VerbinderListBrowserView fConnectorList;
    VerbinderFilter* fFilter = nullptr;
    VerbinderDetailView fDetail;
    BolzenListBrowserView fBoltList;
    MuffenListBrowserView fSocketList;
    AbdeckkappenListBrowserView fCapList;
    const Extended2DPoly* fCarcassOutline = nullptr;
    Verbinder fConnectorTable;
    FittingRecord* fConnectorRecord = nullptr;
    FittingRecord* fBoltRecord = nullptr;
    FittingRecord* fSocketRecord = nullptr;
    bool fWithLists = true;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
