#pragma once
// The running gear of a folding door in the hinge dialog: the tracks that fit a pane's position (top or
// bottom) and the guides that fit the chosen track's group, a position and a door edge. Each guide list is
// also a detail view of the track list, so a track choice refills it.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;

// Codes of the track and guide columns ("O" top, "U" bottom, "B"/"S" both; "L", "R", "B", "F"), case ignored.
bool FoldingCodeIs(const TXString& code, const char* wanted);

// ---- tracks ----

class TuerSchienenFilter : public BeschlaegeFilter {
public:
    // supplier: a supplier name or "All Suppliers"; searchText: empty or "Ignore" searches nothing.
    TuerSchienenFilter(bool top, const TXString& supplier, const TXString& searchText, int32_t usage);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;

private:
    bool fTop = true;
};

class TuerSchienenListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetTop(bool top) { fTop = top; }
    void SetPreselection(const TXString& orderNumber);
    const TXString& GetPreselection() const { return fPreselection; }
    void CreateListItem(int32_t hostDialog, int16_t belowItem);

    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    // Takes the supplier restriction, empties the list and fills without search text.
    void ResetFilter(const TXString& supplier) override;

    void SetDialog(LayoutManagerDialog* dialog) override { fOwner = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fOwner = nullptr;
    TXString fPreselection;
    TXString fSupplier;
    bool fTop = true;
};

// ---- guides ----

class TuerFuehrungenFilter : public BeschlaegeFilter {
public:
    TuerFuehrungenFilter(bool top, bool left, const TXString& supplier, const TXString& searchText,
                         const TXString& trackGroup, bool unhinged, int32_t usage);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;

private:
    bool fTop = true;
    bool fLeft = true;
    bool fUnhinged = false;
    TXString fTrackGroup;
};

class TuerFuehrungenListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetGuidePosition(bool top, bool left, bool unhinged);
    void SetPreselection(const TXString& orderNumber);
    const TXString& GetPreselection() const { return fPreselection; }
    // The group of the track of that order number and supplier (column 6 of its row); kept when not found.
    void SetGroupFromTrack(const TXString& orderNumber, const TXString& supplier);
    const TXString& GetTrackGroup() const { return fTrackGroup; }
    void CreateListItem(int32_t hostDialog, int16_t belowItem);

    void SetFilterText(const TXString& text) override;
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    void ResetFilter(const TXString& supplier) override;

    // Detail-view face: the track list's selection.
    void SetDialog(LayoutManagerDialog* dialog) override { fOwner = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fOwner = nullptr;
    TXString fPreselection;
    TXString fSupplier;
    TXString fTrackGroup;
    bool fTop = true;
    bool fLeft = true;
    bool fUnhinged = false;
};

// ---- detail views: supplier, order number and description of the selected row ----

// The items of one detail view: three labels and three values right of (or below) an anchor item.
struct FoldingDetailItems {
    int16_t anchor;
    int16_t supplierLabel, orderLabel, descriptionLabel;
    int16_t supplier, orderNumber, description;
    int16_t valueIndent;
    bool bindTop;
    bool bindRight;
    bool below;  // the first label below the anchor (line spacing 5), the others at -2
    int16_t alignmentGroup;
};

class FoldingDetailView : public DetailView {
public:
    explicit FoldingDetailView(const FoldingDetailItems& items) : fItems(items) {}
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // A row that cannot be found keeps what the values showed.
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void CreateItems(int32_t hostDialog);
    void BindItems(int32_t hostDialog);
    const FoldingDetailItems& Items() const { return fItems; }

protected:
    virtual bool IsTrack() const = 0;

private:
    LayoutManagerDialog* fDialog = nullptr;
    FoldingDetailItems fItems;
};

class TuerSchienenObenDetailView : public FoldingDetailView {
public:
    TuerSchienenObenDetailView() : FoldingDetailView({199, 330, 331, 332, 335, 336, 337, 0, true, true, false, 23}) {}

protected:
    bool IsTrack() const override { return true; }
};

class TuerSchienenUntenDetailView : public FoldingDetailView {
public:
    TuerSchienenUntenDetailView() : FoldingDetailView({105, 430, 431, 432, 435, 436, 437, 0, true, true, false, 23}) {}

protected:
    bool IsTrack() const override { return true; }
};

#define LW_GUIDE_DETAIL_VIEW(Name, ...)                                              \
    class Name : public FoldingDetailView {                                          \
    public:                                                                          \
        Name() : FoldingDetailView({__VA_ARGS__}) {}                                 \
                                                                                     \
    protected:                                                                       \
        bool IsTrack() const override { return false; }                              \
    };
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenObenLinksDetailView, 50, 280, 281, 282, 283, 284, 285, 0, true, true, false, 23)
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenObenRechtsDetailView, 51, 461, 462, 463, 464, 465, 466, 7, false, true, false, 23)
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenUntenLinksDetailView, 103, 470, 471, 472, 473, 474, 475, 0, true, true, false, 23)
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenUntenRechtsDetailView, 104, 450, 451, 452, 453, 454, 455, 0, false, true, false, 23)
// The two that no pane creates.
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenObenDetailView, 22, 30, 31, 32, 35, 36, 37, 0, false, true, true, 5)
LW_GUIDE_DETAIL_VIEW(TuerFuehrungenUntenDetailView, 42, 60, 61, 62, 65, 66, 67, 0, false, false, true, 5)
#undef LW_GUIDE_DETAIL_VIEW
