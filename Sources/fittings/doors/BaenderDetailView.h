#pragma once
// The details of the hinge selected in the hinge list: supplier, article, description, the hinge count
// and positions, the cup-distance popup (filled by the plate details) and the grid option.

#include <cstdint>

#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class DialogPreferencesReader;
class DialogPreferencesWriter;
class CabinetUnit;
class FittingRecord;
class FrontNode;
class LayoutManagerDialog;

class BaenderDetailView : public DetailView {
public:
    enum : int16_t {
        kGroup = 30, kSupplierLabel = 7, kOrderNumberLabel = 8, kDescriptionLabel = 9, kCountLabel = 10,
        kAngleLabel = 11, kDistanceUnitLabel = 18, kPositionsLabel = 19, kCupDistanceLabel = 37,
        kSupplierItem = 12, kOrderNumberItem = 13, kDescriptionItem = 14, kCountItem = 15, kAngleItem = 16,
        kDistanceUnitItem = 28, kPositionsItem = 29, kGridCheck = 31, kCupDistancePopup = 44,
    };

    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override {}
    TXString GetPositionsText(int32_t item) override;

    // The items in the dialog, right of the hinge list; then their alignment and edge bindings.
    void BuildLayout(int32_t dialogId);
    void AlignLayout(int32_t dialogId);

    // The node's default hinge count.
    void SetNode(FrontNode* node, CabinetUnit* unit);
    void SetRecord(FittingRecord* record);
    void SetCountAndCheck(int32_t count, bool checked);
    // The grid check alone: a pane without a stored hinge starts a new one on the unit's grid.
    void SetGridFit(bool fit) { fChecked = fit; }
    // Disabling clears the check.
    void SetCheckEnabled(bool enabled);
    void ToggleCheck() { fChecked = !fChecked; }
    void HandleEvent(int32_t item);
    void RebuildPositions();
    void OnPositionsEdited(bool force);
    // Quantity, positions and grid flag; a plate (kind 9) also gets F1 = 1.
    void StoreInRecord(FittingRecord* record, int16_t kind);
    // The hinge row's least distances to the door edges against the first and last position; shows the
    // alert and answers true when one is too small.
    bool CheckEdgeDistances(double columnFive, double columnTen);
    void ReadPreferences(DialogPreferencesReader& reader);
    void WritePreferences(DialogPreferencesWriter& writer);
    void ApplyEndDistances();

    const TXString& GetPositions() const { return fPositions; }
    int32_t GetCount() const { return fCount; }
    bool IsChecked() const { return fChecked; }

private:
    void ShowCountPositionsAndCheck();

    LayoutManagerDialog* fDialog = nullptr;
    FrontNode* fNode = nullptr;
    FittingRecord* fRecord = nullptr;
    TXString fPositions;
    TXString fStartText = "100";
    TXString fEndText = "-100";
    int32_t fCount = 0;
    bool fChecked = false;
    bool fCheckEnabled = false;
};
