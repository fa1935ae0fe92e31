#pragma once
// "Clothes Rail...": one compartment of a unit's front division gets a clothes rail from the catalogue,
// one of the bearings that fit it, and the rail's distance from the front and from the top. On OK the
// choice replaces the compartment's rail (kind 13) and bearing (kind 14) records. The compartment's
// mounting (a board above, boards at both sides) decides which bearings are offered.

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeDialog.h"
#include "fittings/hardware/ClothesRailBrowsers.h"

class CabinetUnit;
class FittingList;
class FrontNode;
class SearchFieldWatcher;
class SQLiteSalesTable;

class SchrankRohrDialog : public BeschlaegeDialog {
public:
    enum : int16_t {
        kSupplierPopup = 10, kSearchLabel = 11, kSearch = 12, kRailList = 13, kGroup = 14, kSpacer = 15,
        kOrderLabel = 16, kDescriptionLabel = 18, kSupplierLabel = 20, kDimensionsLabel = 22, kPositionLabel = 24,
        kPositionValue = 25, kFromFrontLabel = 26, kFromTopLabel = 28, kBearingList = 30,
    };
    static constexpr const char* kPreferenceFile = "ClothesRailsDialog.txt";
    static constexpr int16_t kRailKind = 13;
    static constexpr int16_t kBearingKind = 14;

    SchrankRohrDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t usage);
    ~SchrankRohrDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    bool HasInputError() override;

    bool CanMountFromTop() const { return fTop; }
    bool CanMountAtSides() const { return fSide; }
    SchrankRohrListBrowserView& RailList() { return fRails; }
    SchrankRohrAufhaengerListBrowserView& BearingList() { return fBearings; }
    SchrankRohrDetailView& Details() { return *fDetails; }

private:
    void UpdateOkButton() { EnableItem(1, !HasInputError()); }
    void OnBearingChosen();
    void WritePreferences() override;
    // Stores one record of the list's selection; nothing without a catalogue id.
    void Store(BeschlaegeListBrowserView& list, SQLiteSalesTable& table, int16_t kind);

    CabinetUnit* fUnit = nullptr;
    FrontNode* fNode = nullptr;
    uint32_t fCode = 0;
    int32_t fNodeId = 0;
    SchrankRohrListBrowserView fRails;
    SchrankRohrAufhaengerListBrowserView fBearings;
    std::unique_ptr<SchrankRohrDetailView> fDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
    bool fTop = false;
    bool fSide = false;
};
