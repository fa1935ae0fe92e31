#pragma once
// "Used Fittings...": every fitting a unit uses in one list, one row per record and component or, when
// grouped by unit element, per article, element and kind; a popup narrows the list to one fitting group.
// Single fittings or all of them are deleted from the unit at once (records and handles of its front
// tree); whether that reaches the drawing is the caller's decision.

#include <cstdint>
#include <vector>

#include "database/views/ListBrowserView.h"
#include "dialogs/FittingRowList.h"
#include "dialogs/LayoutManagerDialog.h"

class CabinetUnit;
class Extended2DPoly;
class FittingRecord;

class AlleBeschlaegeDialog : public LayoutManagerDialog {
public:
    enum Item : int16_t {
        kGroupLabel = 12, kGroupPopup = 13, kGroupByElement = 14, kList = 15, kDeleteAll = 30, kDeleteFitting = 31,
    };
    enum Column : int16_t {
        kNumberColumn = 0, kArticleColumn, kSupplierColumn, kDescriptionColumn, kUsageColumn, kQuantityColumn,
        kSegmentColumn,
    };
    // Positions of the group popup's entries as the settings keep them; no entry stands at 7.
    enum Group : int16_t {
        kGroupAll = 0, kGroupConnectors, kGroupHinges, kGroupSliders, kGroupShelfStuds, kGroupLocks, kGroupDowels,
        kGroupHandles = 8,
    };
    // A grouped row stands for the fittings of every id of its element.
    static constexpr int32_t kAnyId = -123456;

    // The outline is the caller's and kept for it; the dialog reads the unit alone.
    AlleBeschlaegeDialog(CabinetUnit* unit, Extended2DPoly* outline);
    ~AlleBeschlaegeDialog() override;

    int32_t CreateLayout() override;
    void InitItems() override;
    // Refills the list from the unit's fitting records and the handles of its front tree.
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override { WritePreferences(); }
    void ReadPreferences() override;
    void WritePreferences() override;

    void AddFittingRecord(const FittingRecord& record);
    // Marks the order text, then leaves the row out, merges it or appends it.
    void AddRow(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                const TXString& description, uint32_t code, int32_t quantity, int32_t componentId, int32_t rowKind,
                bool catalogued);
    static TXString GetElementName(uint32_t code);
    // Whether the group at that popup position shows the kind; an unknown position shows every kind.
    static bool IsKindInGroup(int16_t position, int32_t kind);
    bool IsInSelectedGroup(int32_t kind);
    void FillGroupPopup();
    void UpdateButtons();
    void DeleteRowFittings(int16_t storeIndex);
    void DeleteSelectedFittings();
    void DeleteAllFittings();

    bool IsGroupedByElement() const { return fGroupByElement; }
    const FittingRowList& GetRows() const { return fRows; }
    ListBrowserView& GetView() { return fView; }

private:
    void AppendRow(const TXString& orderText, const TXString& supplier, const TXString& description, uint32_t code,
                   int32_t quantity, int32_t componentId, const TXString& articleId, int32_t rowKind, bool noOrderNumber,
                   bool catalogued);
    // The popup position of the selected entry (the host may put an entry elsewhere than it was asked).
    int16_t SelectedGroupPosition();
    void SelectGroupPosition(int16_t position);
    void AddComponentRows(const FittingRecord& record, int32_t quantity, int32_t componentId);
    // The list row that shows the store's row.
    int16_t FindListRow(int16_t storeIndex);

    ListBrowserView fView;
    CabinetUnit* fUnit;
    Extended2DPoly* fOutline;
    bool fGroupByElement = true;
    FittingRowList fRows;
    // The component id of each stored row as the record holds it (a right leaf's with its offset).
    std::vector<int32_t> fRowIds;
};

// Runs the dialog on the unit; true when it ended with OK. The unit's fittings have changed either way.
bool RunUsedFittingsDialog(CabinetUnit& unit, Extended2DPoly* outline);
