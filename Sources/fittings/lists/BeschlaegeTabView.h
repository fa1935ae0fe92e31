#pragma once
// The pane base of the fittings pickers: a TabView that knows the unit element it picks fittings for
// (unit, front node, fitting list, component code and id, side, door leaf, favourites usage), and the free
// operations every fittings dialog shares: positions texts, piece counts coupled with positions fields,
// enabling by list selection, preselecting stored fittings, supplier popups and their saved choice.

#include <cstdint>

#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class BeschlaegeFilter;
class BeschlaegeListBrowserView;
class BeschlagsInfoInterface;
class CabinetUnit;
class DetailView;
class DialogPreferencesReader;
class DialogPreferencesWriter;
class FittingList;
class FittingRecord;
class FrontNode;
class LayoutManagerDialog;
class SQLiteSalesTable;
class SQLiteTable;

// The right leaf of a pair of doors (leaf code 4) keeps its fittings under the door's id + this.
inline constexpr int32_t RightLeafIdOffset = 987654321;

class BeschlaegeTabView : public TabView {
public:
    static constexpr int32_t kBackId = -5;
    static constexpr int32_t kPlinthId = -6;
    static constexpr int32_t kNoNodeId = -1;
    static constexpr int32_t kRightLeaf = 4;

    // No element: side 'x', host dialog id 0.
    BeschlaegeTabView();
    // The element form: the unit's list; 'BACK' and 'PLIN' take their fixed ids whatever the node.
    BeschlaegeTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                      double elementValue, int32_t usage);
    // The list form: the given list; the node's id, else the fixed id of 'BACK' and 'PLIN'.
    BeschlaegeTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node, uint32_t componentCode, char side,
                      int32_t usage);
    ~BeschlaegeTabView() override = default;

    virtual void LoadCurrentFitting() {}
    virtual void AddListColumns() {}
    virtual bool HasInputError() { return false; }
    virtual void AttachComponentView(BeschlaegeListBrowserView* /*view*/, SQLiteTable* /*table*/) {}
    // Stores the catalogue article as a record of the pane's element; an empty article id stores nothing and
    // answers true. Otherwise true when the record went into the list.
    virtual bool AddFittingFromCatalogue(BeschlagsInfoInterface* info, int16_t kind, const TXString& articleId,
                                         const TXString& orderNumber, const TXString& supplier,
                                         BeschlagsInfoInterface* secondInfo);

    void SetComponentId(int32_t id) { fComponentId = id; }
    int32_t GetComponentId() const { return fComponentId; }
    // The id the pane's records are found and stored under (the leaf rule applied).
    int32_t GetStoreId() const { return fLeafCode == kRightLeaf ? fComponentId + RightLeafIdOffset : fComponentId; }
    uint32_t GetComponentCode() const { return fComponentCode; }
    char GetSide() const { return fSide; }
    int32_t GetLeafCode() const { return fLeafCode; }
    int32_t GetUsage() const { return fUsage; }
    double GetElementValue() const { return fElementValue; }
    CabinetUnit* GetUnit() const { return fUnit; }
    FrontNode* GetFrontNode() const { return fFrontNode; }
    FittingList* GetFittings() const { return fFittings; }
    FittingRecord* GetCurrentFitting() const { return fCurrentFitting; }

protected:
    CabinetUnit* fUnit = nullptr;
    FrontNode* fFrontNode = nullptr;
    FittingList* fFittings = nullptr;
    FittingRecord* fCurrentFitting = nullptr;
    double fElementValue = 0;
    uint32_t fComponentCode = 0;
    int32_t fComponentId = 0;
    char fSide = 'x';
    int32_t fLeafCode = 0;
    int32_t fUsage = 0;
    TXString fText;
};

// ---- positions texts ----
// first, " 0" for every inner piece, " -first" for the last; n of 1 or less gives first alone.
TXString BuildPositionsText(int32_t count, const TXString& first);
// The pattern's first entry, " 0" for every inner piece, then the pattern's last entry (or " -first").
TXString BuildPositionsFromPattern(int32_t count, const TXString& pattern);
// The pieces the text places on an edge of that length; entries with a greater condition "(m)" drop out,
// an unclosed "(" counts 0.
int32_t CountPositionsForLength(const TXString& text, double length);
// The count item changed: rebuilds the positions from the count unless they were typed and the count kept.
TXString RebuildPositionsFromCount(bool edited, bool countChanged, int32_t& storedCount, LayoutManagerDialog* dialog,
                                   int16_t countItem, const TXString& currentText, DetailView* view,
                                   const TXString& firstPosition);
// The positions item changed: the count item follows the text.
void UpdateCountFromPositions(bool force, bool& edited, const TXString& storedText, int16_t countItem,
                              LayoutManagerDialog* dialog, DetailView* view, double length);

// ---- enabling and preselection ----
void EnableItemIfSelected(LayoutManagerDialog* dialog, int16_t item, BeschlaegeListBrowserView* view);
void EnableItemIfListFilled(LayoutManagerDialog* dialog, int16_t item, BeschlaegeListBrowserView* view);
void SelectFittingInList(const FittingRecord* record, SQLiteSalesTable* table, BeschlaegeListBrowserView* view);
void SelectAccessoryInList(const FittingRecord* record, SQLiteSalesTable* table, BeschlaegeListBrowserView* view,
                           int32_t selector, const FittingRecord* second);
void SelectOrderNumberInList(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                             SQLiteSalesTable* table, BeschlaegeListBrowserView* view);

// A text read back from a dialog item (already in the system character set) with its doubled "&" undone.
TXString FromDialogText(const TXString& text);

// ---- supplier popups ----
// "All Suppliers" and the suppliers the filter's supplier query finds; deletes table and filter.
void FillSupplierChoices(SQLiteTable* table, BeschlaegeFilter* filter, int16_t popup, LayoutManagerDialog* dialog);
void WriteSupplierChoice(DialogPreferencesWriter& writer, int16_t popup, LayoutManagerDialog* dialog,
                         const TXString& suffix);
// With a record, a saved supplier other than "All Suppliers" gives way to the record's supplier.
void ReadSupplierChoice(DialogPreferencesReader& reader, int16_t popup, LayoutManagerDialog* dialog,
                        const FittingRecord* record, const TXString& suffix);
