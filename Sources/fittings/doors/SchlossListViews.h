#pragma once
// The lock dialog's component lists and the detail views of a chosen lock: where the lock sits on the
// front, whether the top and bottom rods are fitted, and how many rod guides each rod gets.

#include <cstdint>
#include <memory>

#include "database/views/BeschlaegeListBrowserView.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/views/DetailView.h"

class FrontNode;
class LayoutManagerDialog;
class SchlossKasten;

// A component list that follows the lock case list: a case that names its component shows that one,
// selected and locked; a case with "NONE" leaves the list open.
class SchlossListBrowserDetailView : public BeschlaegeListBrowserDetailView {
public:
    static constexpr int16_t kNoCaseColumn = -1;

    SchlossListBrowserDetailView(SQLiteTable* table, BeschlaegeFilter* filter, int16_t caseColumn);
    ~SchlossListBrowserDetailView() override;

    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    bool IsComponentPrescribed() const { return fPrescribed; }
    // Empties the list and shows it for the case selected in the case list.
    void RefreshFromCaseList(BeschlaegeListBrowserView& caseList);
    // The hook filter takes the flag and the selected case; the list is not refilled.
    void UpdateHookList(BeschlaegeListBrowserView& caseList, SQLiteSalesTable& caseTable, bool hookFlag);

private:
    std::unique_ptr<SchlossKasten> fCaseTable;
    int16_t fCaseColumn;
    bool fPrescribed = false;
};

// The lock's place on the front: a position and one or two distances, kept in lock slot 0 of the front
// node's active element.
class SchlossKastenDetailView : public BeschlagsInfoInterface, public DetailView {
public:
    enum Item : int16_t {
        kDistance = 14, kSecondDistance = 15, kRadioTop = 16, kRadioCenter = 17, kRadioBottom = 18,
        kRadioFromFloor = 19, kPositionGroup = 38, kDistancePicture = 42,
    };
    // Position types of the front element.
    enum Position : int32_t { kMiddle = 6, kTop = 15, kBottom = 16, kRight = 17, kLeft = 18 };
    static constexpr int32_t kDoorUsage = 7;

    SchlossKastenDetailView() { Init(nullptr); }
    SchlossKastenDetailView(LayoutManagerDialog* dialog, int32_t usage, bool doubleDoor, int32_t direction);

    void Init(LayoutManagerDialog* dialog);
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // Takes the node and reads the lock slot of its active element.
    void SetRecord(FrontNode* node);
    void ShowValues();
    void ReadValues();
    void HandleEvent(int16_t item);
    void Show(const TXString&, const TXString&, const TXString&) override;
    void Clear() override;
    void ReadFromControls() override { ReadValues(); }
    // Writes the position and distances into the active element; the record itself is not written.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;

    bool IsDoor() const { return fUsage == kDoorUsage; }
    int32_t GetPositionType() const { return fPositionType; }
    double GetDistanceA() const { return fDistanceA; }
    double GetDistanceB() const { return fDistanceB; }
    double GetDistanceC() const { return fDistanceC; }
    bool IsFromFloor() const { return fFromFloor; }

private:
    bool IsRadioOn(int16_t item) const;
    double ReadDistance(int16_t item) const;
    void ShowDistance(int16_t item, double value);

    bool fDoubleDoor = false;
    int32_t fDirection = 1;
    int32_t fUsage = kDoorUsage;
    LayoutManagerDialog* fDialog = nullptr;
    FrontNode* fNode = nullptr;
    double fDistanceC = 0, fDistanceB = 0, fDistanceA = 0;
    double fRememberedC = 0, fRememberedB = 0;
    bool fFromFloor = false;
    int32_t fPositionType = kMiddle;
};

// Top and bottom rod of an espagnolette lock, kept as two bits of the lock case record.
class SchlossStangeDetailView : public BeschlagsInfoInterface, public DetailView {
public:
    enum Item : int16_t { kTopRod = 25, kBottomRod = 26, kGuideList = 27, kRodGroup = 35 };

    SchlossStangeDetailView() { Init(nullptr); }
    explicit SchlossStangeDetailView(LayoutManagerDialog* dialog) { Init(dialog); }
    void Init(LayoutManagerDialog* dialog);
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // The flags stored in a lock case record.
    void SetRecord(const FittingRecord* record);
    void ShowValues();
    void ReadValues();
    void Show(const TXString&, const TXString&, const TXString&) override;
    void Clear() override;
    void ReadFromControls() override { ReadValues(); }
    // Into the lock case record, only while a rod is chosen (the guide list is enabled).
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
    bool HasTopRod() const { return fTopRod; }
    bool HasBottomRod() const { return fBottomRod; }

private:
    LayoutManagerDialog* fDialog = nullptr;
    bool fTopRod = true;
    bool fBottomRod = true;
};

// The number of rod guides of the top and the bottom rod, kept in the rod record.
class SchlossStangenFuehrungDetailView : public BeschlagsInfoInterface, public DetailView {
public:
    enum Item : int16_t { kTopQuantity = 28, kBottomQuantity = 29, kGuideGroup = 36 };

    SchlossStangenFuehrungDetailView() { Init(nullptr); }
    explicit SchlossStangenFuehrungDetailView(LayoutManagerDialog* dialog) { Init(dialog); }
    void Init(LayoutManagerDialog* dialog);
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // A rod record's two counts; a lock case record's guide count is split in half between both rods.
    void SetRecord(const FittingRecord* record);
    void ShowValues();
    void ReadValues();
    void UpdateEnabling();
    void HandleEvent(int16_t item);
    void Show(const TXString&, const TXString&, const TXString&) override;
    void Clear() override;
    void ReadFromControls() override { ReadValues(); }
    // Each count 0-255 (a typed 300 is 255, a text that is no number 0); 0 for a rod that is not fitted.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
    const TXString& GetTopQuantity() const { return fTop; }
    const TXString& GetBottomQuantity() const { return fBottom; }

private:
    LayoutManagerDialog* fDialog = nullptr;
    TXString fTop;
    TXString fBottom;
};
