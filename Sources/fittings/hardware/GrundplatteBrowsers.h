#pragma once
// The mounting-plate part of the hinge pane: the filters of the plates that fit a hinge and a door, the
// cup-distance choices of popup 44, the plate list and the plate details.

#include <cstdint>
#include <utility>
#include <vector>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LayoutManagerDialog;
class FittingRecord;

// The cup distances of a hinge group (hingesplatesdims) at a door overlay: within 0.5 of it, or all of the
// group for the overlay -99.
class GrundplatteDistanzenFilter : public BeschlaegeFilter {
public:
    static constexpr double kAnyOverlay = -99;

    GrundplatteDistanzenFilter(const TXString& hingeGroup, double overlay) : fGroup(hingeGroup), fOverlay(overlay) {}
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;

private:
    TXString fGroup;
    double fOverlay = 0;
};

// The plates of a hinge's plate group from one supplier whose door overlay lies in [o - 1, o] and whose cup
// distance lies in [c - t, c]; every accepted row's order number is collected.
class GrundplatteFilter : public BeschlaegeFilter {
public:
    GrundplatteFilter(const TXString& hingeId, double overlay, TXStringArray* collected, const TXString& supplier,
                      double cupDistance, int32_t usage);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override { return Build(true); }
    // The second form: the plate ids first.
    SQLStatement BuildIdQuery() { return Build(false); }
    double GetTolerance() const { return fTolerance; }

private:
    SQLStatement Build(bool favouriteFirst) const;

    TXString fHingeId;
    double fOverlay = 0;
    TXStringArray* fCollected = nullptr;
    double fCupDistance = 0;
    double fTolerance = 1.5;
};

// Whether a filter accepts at least one row; stops at the first.
class BeschlaegeChecker : public SQLiteCursorProcessor {
public:
    explicit BeschlaegeChecker(BeschlaegeFilter& filter) : fFilter(filter) {}
    int ProcessRow(SQLiteCursor* cursor) override;
    bool Found() const { return fFound; }

private:
    BeschlaegeFilter& fFilter;
    bool fFound = false;
};

// The cup distances a popup offers: unit marks ("mm") unless the group has a single one.
struct CupDistanceSteps {
    static constexpr size_t kMaxChoices = 200;
    std::vector<double> values;
    bool withUnit = true;
};
// From the range [min, max] at the door's overlay and the group's whole range [lo, hi]: steps of 0.5, at
// most kMaxChoices; a non-finite bound gives none.
CupDistanceSteps ComputeCupDistanceSteps(double min, double max, double lo, double hi, double tolerance);
// The smallest and largest cup distance of the hinge's group at the overlay; both 0 without a row.
std::pair<double, double> CupDistanceRange(double overlay, const TXString& hingeId);
// A number with three decimals, as the popup shows it ("5.500").
TXString FormatCupDistance(double value);

// The plate details (items 32 to 46) and the cup-distance choices of popup 44.
class GrundPlatteDetailView : public DetailView {
public:
    enum : int16_t {
        kSupplierItem = 39, kOrderNumberItem = 40, kDescriptionItem = 41, kHeightItem = 42, kDistanceItem = 43,
        kCupDistancePopup = 44, kOverlayItem = 45, kGroupBox = 46,
    };

    explicit GrundPlatteDetailView(LayoutManagerDialog* dialog = nullptr) { SetDialog(dialog); }
    // Reads the preferred cup distance of the workshop preferences.
    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override {}

    void SetOverlay(double overlay);
    void SetHingeId(const TXString& id) { fHingeId = id; }
    const TXString& GetHingeId() const { return fHingeId; }
    void RebuildCupDistances(const TXString& supplier);
    void SelectCupDistance(double value);
    double GetCupDistance();
    // The chosen cup distance into a hinge record (kind 2); other kinds keep theirs.
    void StoreCupDistance(FittingRecord* record);
    const TXString& GetPreferredText() const { return fPreferred; }

private:
    double OverlayValue() const;

    LayoutManagerDialog* fDialog = nullptr;
    double fCupDistance = 5;
    TXString fOverlayText;
    TXString fHingeId;
    TXString fPreferred;
};

// The plates that fit the hinge selected in the hinge list (item 20); a detail view of the hinge list.
class GrundplatteListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    static constexpr int16_t kListControl = 20;

    void SetOverlay(double overlay) { fOverlay = overlay; }
    void SetCupDistance(double value) { fCupDistance = value; }
    double GetCupDistance() const { return fCupDistance; }
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    // Nothing for an empty hinge id.
    void Refill(const TXString& hingeId);
    const TXString& GetHingeId() const { return fHingeId; }

    // The plates have no text search.
    void SetFilterText(const TXString&) override {}
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;

    // The detail-view face: the hinge list's selection.
    void SetDialog(LayoutManagerDialog* dialog) override { fOwner = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fOwner = nullptr;
    double fOverlay = 0;
    double fCupDistance = 0;
    TXString fHingeId;
    TXString fSupplier;
};
