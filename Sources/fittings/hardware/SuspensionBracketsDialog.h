#pragma once
// "Suspension Brackets": the cabinet suspension set of one unit from the catalogue: a left bracket (or a
// set for both sides), a right bracket, both cover caps and the wall rail. On OK the choice replaces the
// unit's suspension record.

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeDialog.h"
#include "fittings/hardware/SuspensionBracketBrowsers.h"

class CabinetUnit;
class FittingList;
class SearchFieldWatcher;

class SuspensionBracketsDialog : public BeschlaegeDialog {
public:
    enum : int16_t {
        kSupplierPopup = 10, kSearchLabel = 11, kSearch = 12, kLeftList = 13, kRightList = 22, kLeftCapList = 31,
        kRightCapList = 40, kRailList = 49,
    };
    static constexpr const char* kPreferenceFile = "SuspensionBracketsDialog.txt";

    // backThickness and recess as the back dialog's connector page gives them.
    SuspensionBracketsDialog(CabinetUnit* unit, double backThickness, double recess);
    ~SuspensionBracketsDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override {}
    bool HasInputError() override;
    void ReadPreferences() override;
    void WritePreferences() override;

    void UpdateOkButton();
    void OnLeftOrSetChanged();
    void OnLeftCapChanged();
    void LoadStoredChoice();
    void AddListColumns();
    void FillSupplierPopup();

    SuspensionBracketsListBrowserViewLeftOrSet& LeftList() { return fLeft; }
    SuspensionBracketsListBrowserViewRight& RightList() { return fRight; }
    SuspensionBracketsListBrowserViewCapsLeft& LeftCapList() { return fLeftCap; }
    SuspensionBracketsListBrowserViewCapsRight& RightCapList() { return fRightCap; }
    SuspensionBracketsListBrowserViewRails& RailList() { return fRails; }
    double GetSideLimit() const { return fSideLimit; }
    double GetRecessLimit() const { return fRecessLimit; }

private:
    void PropagateSupplier();
    void RefreshDependentLists();
    // A one-row list gets its row selected.
    static void SelectSingleRow(BeschlaegeListBrowserView& list);
    void StoreFavourite(BeschlaegeListBrowserView& list, SQLiteFavoriteSalesTable* table);

    FittingList* fFittings = nullptr;
    double fSideLimit = 0;
    double fWallLimit = 0;
    double fRecessLimit = 0;
    SuspensionBracketsListBrowserViewLeftOrSet fLeft;
    SuspensionBracketsListBrowserViewRight fRight;
    SuspensionBracketsListBrowserViewCapsLeft fLeftCap;
    SuspensionBracketsListBrowserViewCapsRight fRightCap;
    SuspensionBracketsListBrowserViewRails fRails;
    std::unique_ptr<SuspensionBracketsDetailViewLeftOrSet> fLeftDetails;
    std::unique_ptr<SuspensionBracketsDetailViewRight> fRightDetails;
    std::unique_ptr<SuspensionBracketsDetailViewCapsLeft> fLeftCapDetails;
    std::unique_ptr<SuspensionBracketsDetailViewCapsRight> fRightCapDetails;
    std::unique_ptr<SuspensionBracketsDetailViewRails> fRailDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
