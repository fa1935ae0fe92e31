#pragma once
// "Locks...": the lock of one door or drawer. A supplier popup, a search field and the lock-case list above
// the "Case" and "Rod" pages; on OK the node's lock records (both doors' of a pair) are replaced by the
// pages' new ones. Its size, supplier and list layouts are kept in "LocksDialog.txt", on OK and Cancel.

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"

class BeschlaegeListBrowserView;
class CabinetUnit;
class FittingList;
class FrontNode;
class SchlossKasten;
class SchlossKastenFilter;
class SchloesserTabViewBase;
class SchloesserSchlossTabView;
class SchloesserSchlossZubehoerTabView;
class SearchFieldWatcher;

class SchloesserDialogLW : public LayoutManagerDialog {
public:
    enum Item : int16_t { kSupplierPopup = 10, kSearchLabel = 11, kSearchField = 12, kCaseList = 13, kTabControl = 100 };
    static constexpr const char* kPreferenceFile = "LocksDialog.txt";
    // The front node's rod situation in which only cases without rods fit.
    static constexpr int32_t kNoRods = 2;
    // The usage the door and the drawer dialogs open it with.
    static constexpr int32_t kDoorUsage = 7;
    static constexpr int32_t kDrawerUsage = 2;

    SchloesserDialogLW(CabinetUnit* unit, FrontNode* node, bool doubleDoor, int32_t usage, int32_t direction);
    ~SchloesserDialogLW() override;

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    bool HasInputError() override;
    // Tall enough for the case page's four lists below the position group.
    int16_t DefaultDialogHeight() override { return 1000; }
    void ReadPreferences() override;
    void WritePreferences() override;

    BeschlaegeListBrowserView& GetCaseList() { return *fCaseList; }
    SchloesserSchlossTabView& GetCasePage() { return *fCasePage; }
    SchloesserSchlossZubehoerTabView& GetRodPage() { return *fRodPage; }
    bool IsLeftDoor() const { return fLeftDoor != 0; }
    bool IsNoRod() const { return fNoRod != 0; }

private:
    // A new lock-case filter for the selected supplier, installed in the list view and kept until the next.
    void InstallFilter();
    void RefillCases();
    TXString SelectedSupplier();

    std::vector<SchloesserTabViewBase*> fPages;
    CabinetUnit* fUnit;
    FrontNode* fNode;
    FittingList* fFittings = nullptr;
    std::unique_ptr<BeschlaegeListBrowserView> fCaseList;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
    std::unique_ptr<SchlossKasten> fCaseTable;
    std::unique_ptr<SchlossKastenFilter> fFilter;
    std::unique_ptr<SchloesserSchlossTabView> fCasePage;
    std::unique_ptr<SchloesserSchlossZubehoerTabView> fRodPage;
    int32_t fUsage;
    int32_t fDirection;
    uint8_t fLeftDoor = 0;
    uint8_t fNoRod = 0;
    bool fTopRodBlocked = false;
    bool fBottomRodBlocked = false;
};
