#pragma once
// The panes of the clothes rail dialog: the rails that can be mounted in the compartment, the bearings
// that fit the selected rail, and the data and position of the chosen rail. A compartment that takes
// bearings only from above or only from the sides lists only rails with a bearing of that mounting.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class CabinetUnit;
class FittingRecord;
class FrontNode;
class LayoutManagerDialog;

// " AND ( ... )" restricting the bearing type to the one mounting allowed; empty with both or neither.
TXString ClothesRailBearingTypeCondition(bool top, bool side);

class SchrankRohrFilter : public BeschlaegeFilter {
public:
    SchrankRohrFilter(const TXString& searchText, BeschlaegeListBrowserView* view, const TXString& supplier,
                      int32_t usage, bool top = true, bool side = true);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;

private:
    bool fTop = true;
    bool fSide = true;
};

class SchrankRohrAufhaengerFilter : public BeschlaegeFilter {
public:
    void Setup(const TXString& railId, int32_t usage, bool top, bool side);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    // Empty with neither mounting: the list stays empty.
    SQLStatement BuildQuery() override;

private:
    TXString fRailId;
    bool fTop = false;
    bool fSide = false;
};

class SchrankRohrListBrowserView : public BeschlaegeListBrowserView {
public:
    void SetMounting(bool top, bool side) { fTop = top, fSide = side; }
    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    // Refills for the supplier text ("All Suppliers" lists every supplier) without search.
    void ResetFilterText(const TXString& supplier);
    const TXString& GetSupplierText() const { return fSupplierText; }

private:
    TXString fSupplierText;
    bool fTop = true;
    bool fSide = true;
};

class SchrankRohrAufhaengerListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetMounting(bool top, bool side) { fTop = top, fSide = side; }
    // text: the rail's catalogue id.
    void SetFilterText(const TXString& text) override;
    // A newly chosen rail refills the list; clearing the rail leaves it.
    void Show(const TXString& railId, const TXString& orderNumber, const TXString& supplier) override;
    // Selects the current row again.
    void Reselect() override;

private:
    bool fTop = true;
    bool fSide = true;
};

class SchrankRohrDetailView : public DetailView {
public:
    enum : int16_t { kOrderNumber = 17, kDescription = 19, kSupplier = 21, kDimensions = 23, kFromFront = 27, kFromTop = 29 };

    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    void Show(const TXString& railId, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void ReadFromControls() override { ReadValues(); }

    // Half the compartment's usable depth from the front, 45 mm from the top.
    void SetDefaults(const FrontNode* node, CabinetUnit* unit);
    void SetPosition(double fromFront, double fromTop);
    void ShowPosition();
    void EnablePosition(bool enable);
    // A bearing's fixed distance from the top (0: none) fixes the from-top value; without one the user's
    // own value comes back.
    void SetBearingDistance(double distance);
    void ReadValues();
    void WriteToRecord(FittingRecord& record);
    double GetFromFront() const { return fFromFront; }
    double GetFromTop() const { return fFromTop; }

private:
    LayoutManagerDialog* fDialog = nullptr;
    double fFromFront = 0;
    double fFromTop = 0;
    double fBearingDistance = 0;
    double fUserFromTop = 0;
};
