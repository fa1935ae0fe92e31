#pragma once
// The two pages of the lock dialog. "Case": the lock's place on the front and the keeper, collar, barrel
// and key that go with the chosen lock case; "Rod": the rods of an espagnolette case with their guides,
// hooks and anchor. Both lists follow the dialog's lock-case list; on OK each page writes its lock records
// (fittings/LockRecords.h) under the node's id, or under the right door's id for the right door of a pair.

#include <cstdint>
#include <memory>

#include "database/views/BeschlaegeListBrowserView.h"
#include "database/tables/SchlossTabellen.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/SchlossListViews.h"

class SchloesserTabViewBase : public BeschlaegeTabView {
public:
    static constexpr int32_t kDoorUsage = 7;
    static constexpr int32_t kDrawerUsage = 2;
    // The dialog's items the pages touch.
    static constexpr int16_t kSearchField = 12;
    static constexpr int16_t kCaseList = 13;

    SchloesserTabViewBase(FittingList* fittings, FrontNode* node, bool doubleDoor, int32_t usage, int32_t direction,
                          uint8_t* leftDoor);

    bool IsDoor() const { return fUsage == kDoorUsage; }
    void AddToTabControl(int32_t hostDialog, int16_t tabControl, int16_t group) override;
    void InitItems() override { ShowValues(); }
    // The dialog's set-up and every selection of a case: the lists follow the case.
    void AfterSetup() override { EnableControls(); }
    void LoadCurrentFitting() override { LoadFittings(); }
    void AddListColumns() override { CreateColumns(); }

    virtual void ShowValues() = 0;
    virtual void EnableControls() = 0;
    virtual void LoadFittings() = 0;
    virtual void CreateColumns() = 0;

protected:
    // The catalogue id of the list's selected row; empty without a selection.
    static TXString SelectedId(BeschlaegeListBrowserView& list, SQLiteSalesTable& table);
    static TXString SelectedOrderNumber(BeschlaegeListBrowserView& list);
    static TXString SelectedSupplier(BeschlaegeListBrowserView& list);
    // The lock-case record under the node's id, else under the right door's id, which is then kept.
    FittingRecord* FindCaseRecordAndId();
    FittingRecord* FindRecord(uint32_t code, int16_t kind);
    // The right door of a pair without the lock on the left door files under the right door's id.
    void MoveToRightDoorIfChosen();
    void AddStandardColumns(BeschlaegeListBrowserView& list, const TXString& title);

    BeschlaegeListBrowserView* fCaseList = nullptr;
    SchlossKasten* fCaseTable = nullptr;
    bool fDoubleDoor;
    uint8_t* fLeftDoor;
    int32_t fDirection;
};

// The "Case" page (pane 101).
class SchloesserSchlossTabView : public SchloesserTabViewBase {
public:
    enum Item : int16_t {
        kPane = 101, kPositionGroup = 38, kPositionInner = 39, kPositionLabel = 37, kDistanceGroup = 40,
        kDistanceLabel = 41, kDoorGroup = 43, kDoorLabel = 44, kDoorPicture = 45,
        kKeeperList = 20, kCollarList = 21, kBarrelList = 22, kKeyList = 23,
    };

    SchloesserSchlossTabView(FittingList* fittings, FrontNode* node, bool doubleDoor, int32_t usage,
                             int32_t direction, uint8_t* leftDoor);
    ~SchloesserSchlossTabView() override;

    void AttachComponentView(BeschlaegeListBrowserView* caseList, SQLiteTable* caseTable) override;
    int16_t CreatePane(int32_t hostDialog) override;
    void HandleEvent(int32_t& item) override;
    void LoadValues() override;
    void SaveValues() override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;

    void ShowValues() override;
    void EnableControls() override;
    void LoadFittings() override;
    void CreateColumns() override;
    void ShowDoorPicture();
    void ShowKeysForCase();

    SchlossListBrowserDetailView* GetKeeperList() { return fKeeperList.get(); }
    SchlossListBrowserDetailView* GetCollarList() { return fCollarList.get(); }
    SchlossListBrowserDetailView* GetBarrelList() { return fBarrelList.get(); }
    BeschlaegeListBrowserDetailView* GetKeyList() { return fKeyList.get(); }
    SchlossKastenDetailView* GetCaseDetail() { return fCaseDetail.get(); }

private:
    void ShowKeysForBarrel();
    void SaveComponents(FittingRecord* caseRecord);

    std::unique_ptr<SchlossListBrowserDetailView> fKeeperList;
    std::unique_ptr<SchlossListBrowserDetailView> fCollarList;
    std::unique_ptr<SchlossListBrowserDetailView> fBarrelList;
    std::unique_ptr<BeschlaegeListBrowserDetailView> fKeyList;
    std::unique_ptr<SchlossKastenDetailView> fCaseDetail;
    std::unique_ptr<SchlossRosetten> fCollars;
    std::unique_ptr<SchlossSchliessBleche> fKeepers;
    std::unique_ptr<SchlossEinsaetze> fBarrels;
    std::unique_ptr<SchlossSchluessel> fKeys;
};

// The "Rod" page (pane 102).
class SchloesserSchlossZubehoerTabView : public SchloesserTabViewBase {
public:
    enum Item : int16_t {
        kPane = 102, kRodList = 24, kGuideList = 27, kHookRightList = 30, kHookLeftList = 31, kAnchorList = 32,
        kRodGroup = 35, kTopRod = 25, kBottomRod = 26, kGuideGroup = 36, kTopLabel = 33, kBottomLabel = 34,
        kTopQuantity = 28, kBottomQuantity = 29,
    };

    SchloesserSchlossZubehoerTabView(FittingList* fittings, FrontNode* node, bool doubleDoor, int32_t usage,
                                     int32_t direction, uint8_t* leftDoor, bool topRodBlocked,
                                     bool bottomRodBlocked);
    ~SchloesserSchlossZubehoerTabView() override;

    void AttachComponentView(BeschlaegeListBrowserView* caseList, SQLiteTable* caseTable) override;
    int16_t CreatePane(int32_t hostDialog) override;
    void HandleEvent(int32_t& item) override;
    void LoadValues() override;
    void SaveValues() override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;

    void ShowValues() override;
    void EnableControls() override;
    void LoadFittings() override;
    void CreateColumns() override;
    void ShowRodParts();
    void OnRodSwitch();

    BeschlaegeListBrowserDetailView* GetRodList() { return fRodList.get(); }
    BeschlaegeListBrowserDetailView* GetGuideList() { return fGuideList.get(); }
    SchlossListBrowserDetailView* GetHookRightList() { return fHookRightList.get(); }
    SchlossListBrowserDetailView* GetHookLeftList() { return fHookLeftList.get(); }
    SchlossListBrowserDetailView* GetAnchorList() { return fAnchorList.get(); }

private:
    void ShowRodListIfRows();

    std::unique_ptr<BeschlaegeListBrowserDetailView> fRodList;
    std::unique_ptr<BeschlaegeListBrowserDetailView> fGuideList;
    std::unique_ptr<SchlossListBrowserDetailView> fHookRightList;
    std::unique_ptr<SchlossListBrowserDetailView> fHookLeftList;
    std::unique_ptr<SchlossListBrowserDetailView> fAnchorList;
    std::unique_ptr<SchlossStangen> fRods;
    std::unique_ptr<SchlossStangenfuehrungen> fGuides;
    std::unique_ptr<SchlossFanghaken> fHooks;
    std::unique_ptr<SchlossStangenBolzen> fAnchors;
    std::unique_ptr<SchlossStangeDetailView> fRodDetail;
    std::unique_ptr<SchlossStangenFuehrungDetailView> fGuideDetail;
    bool fTopRodBlocked;
    bool fBottomRodBlocked;
};
