#pragma once
// "Sliders..." for drawers of a steel drawer-side system: the runner and, matching it, the drawer
// profile, bottom profile, back and front fixture, stored as one runner record of the drawer. The
// component lists follow the runner list and the drawer profile list as detail views.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "fittings/hardware/BodenProfilListViews.h"
#include "fittings/hardware/DrawerSideListViews.h"
#include "fittings/lists/FittingsListViews.h"
#include "fittings/hardware/RueckwandListViews.h"

class CabinetUnit;
class FrontNode;
class SearchFieldWatcher;

class AuszuegeZargeDialog : public AuszuegeBeschlaegeDialog {
public:
    static constexpr int16_t kProfileList = 20, kBottomList = 21, kBackList = 22, kFrontList = 23;
    static constexpr const char* kPreferenceFile = "dP_AuszuegeZargeDialog.txt";
    static constexpr int16_t kMsgNoDrawerProfile = 18264;

    // node may be null; the records are those of code and the node's id (-1 without a node: any id).
    AuszuegeZargeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node);
    ~AuszuegeZargeDialog() override;

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void AfterSetup() override;
    // A runner without a drawer profile keeps the dialog open.
    bool HasInputError() override;
    // Every list reads and stores its favourite marks under the usage.
    void SetUsage(int32_t usage) override;
    void ReadPreferences() override;
    void WritePreferences() override;

    void StoreDrawerProfileFavorite();
    void StoreBottomFixtureFavorite();
    void StoreBackFavorite();
    void StoreFrontFixtureFavorite();

    AuszuegeZargeDetailView& Details() { return fDetails; }
    StahlzargenListBrowserView& Profiles() { return fProfiles; }
    BodenProfilListBrowserView& Bottoms() { return fBottoms; }
    RueckwandListBrowserView& Backs() { return fBacks; }
    FrontbefestigungenListBrowserView& Fronts() { return fFronts; }

private:
    // First in the runner list's chain: the component lists take the shown runner's supplier before
    // they refill for it, whatever the supplier popup shows.
    class RunnerSupplierRelay : public DetailView {
    public:
        explicit RunnerSupplierRelay(AuszuegeZargeDialog& dialog) : fOwner(dialog) {}
        void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;

    private:
        AuszuegeZargeDialog& fOwner;
    };

    // Drawer profiles, bottom profiles, backs, front fixtures.
    std::array<BeschlaegeListBrowserView*, 4> ComponentLists();
    void SetComponentSuppliers(const TXString& supplier);
    template <class Table> void StoreFavorite(BeschlaegeListBrowserView& list)
    {
        Table table;
        StoreListBrowserFavorite(list, fUsage, &table);
    }
    void SelectStoredChoice();
    void AddColumns();
    void BuildRecord() override;
    void RemoveRunner();

    AuszuegeZargeDetailView fDetails;
    BodenProfilListBrowserView fBottoms;
    RueckwandListBrowserView fBacks;
    FrontbefestigungenListBrowserView fFronts;
    StahlzargenListBrowserView fProfiles;
    TXString fStoredProfileId;
    TXString fStoredBottomId;
    TXString fStoredBackId;
    TXString fStoredFrontId;
    RunnerSupplierRelay fRelay{*this};
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
