#pragma once
// The five catalogue panes of the suspension bracket dialog: left bracket or set, right bracket, left
// cap, right cap and rail. The right, left-cap and rail lists follow the selected left bracket; the
// right-cap list follows the selected left cap. Every value of a query is bound.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;
class SQLiteSalesTable;

// ---- filters (one fill each) ----

class SuspensionBracketsFilterLeftOrSet : public BeschlaegeFilter {
public:
    static constexpr int32_t kUsage = 11;
    SuspensionBracketsFilterLeftOrSet() { fUsage = kUsage; }
    // The limits as the dialog keeps them; the query allows 0.5 more.
    void Setup(const TXString& searchText, BeschlaegeListBrowserView* view, const TXString& supplier, double sideLimit,
               double wallLimit, double recessLimit);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    // The supplier popup's query.
    SQLStatement BuildSupplierQuery() override;

private:
    double fSideLimit = 0;
    double fWallLimit = 0;
    double fRecessLimit = 0;
};

class SuspensionBracketsFilterRight : public BeschlaegeFilter {
public:
    SuspensionBracketsFilterRight() { fUsage = 12; }
    // leftId: the selected left bracket's catalogue id.
    void Setup(const TXString& leftId, BeschlaegeListBrowserView* view, const TXString& supplier, bool leftIsSet);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

private:
    bool fLeftIsSet = false;
};

class SuspensionBracketsFilterCapsLeft : public BeschlaegeFilter {
public:
    SuspensionBracketsFilterCapsLeft() { fUsage = 11; }
    void Setup(const TXString& leftBracketId, BeschlaegeListBrowserView* view, const TXString& supplier);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
};

class SuspensionBracketsFilterCapsRight : public BeschlaegeFilter {
public:
    SuspensionBracketsFilterCapsRight() { fUsage = 12; }
    void Setup(const TXString& rightBracketId, const TXString& leftCapId, BeschlaegeListBrowserView* view,
               const TXString& supplier);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

private:
    TXString fLeftCapId;
};

class SuspensionBracketsFilterRails : public BeschlaegeFilter {
public:
    SuspensionBracketsFilterRails() { fUsage = 13; }
    void Setup(const TXString& leftBracketId, BeschlaegeListBrowserView* view, const TXString& supplier);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
};

// ---- list views: each also listens to another list ----

// The shared part of the five lists: the supplier, and the listener face.
class SuspensionBracketsListBase : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetSupplier() const { return fSupplier; }
    // Resolves the article id on the pane's table and hands it to the attached detail views.
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;

    // Listener face: another list's selection refills this one; a cleared selection empties it.
    void SetDialog(LayoutManagerDialog* dialog) override { fOwner = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

protected:
    // A table of the pane's kind, owned by the caller.
    virtual SQLiteSalesTable* MakeTable() const = 0;

    LayoutManagerDialog* fOwner = nullptr;
    TXString fSupplier;
};

class SuspensionBracketsListBrowserView : public SuspensionBracketsListBase {
public:
    SuspensionBracketsListBrowserView() { fUsage = -1; }
    void SetUnitLimits(double side, double wall, double recess);
    void SetLeftIsSet(bool set) { fLeftIsSet = set; }

protected:
    SQLiteSalesTable* MakeTable() const override;

    double fSideLimit = 0;
    double fWallLimit = 0;
    double fRecessLimit = 0;
    bool fLeftIsSet = false;
};

class SuspensionBracketsListBrowserViewLeftOrSet : public SuspensionBracketsListBrowserView {
public:
    void SetFilterText(const TXString& text) override;
    // Fills without search text.
    void ResetFilterText();
};

class SuspensionBracketsListBrowserViewRight : public SuspensionBracketsListBrowserView {
public:
    // text: the selected left bracket's id.
    void SetFilterText(const TXString& text) override;
};

class SuspensionBracketsListBrowserViewCaps : public SuspensionBracketsListBase {
protected:
    SQLiteSalesTable* MakeTable() const override;
};

class SuspensionBracketsListBrowserViewCapsLeft : public SuspensionBracketsListBrowserViewCaps {
public:
    SuspensionBracketsListBrowserViewCapsLeft() { fUsage = 11; }
    void SetFilterText(const TXString& text) override;
};

class SuspensionBracketsListBrowserViewCapsRight : public SuspensionBracketsListBrowserViewCaps {
public:
    SuspensionBracketsListBrowserViewCapsRight() { fUsage = 12; }
    // text: the selected left cap's id.
    void SetFilterText(const TXString& text) override;
    // The right bracket by its order number, resolved with this list's supplier.
    void SetRightBracket(const TXString& orderNumber);
    const TXString& GetRightBracketId() const { return fRightBracketId; }

private:
    TXString fRightBracketId;
};

class SuspensionBracketsListBrowserViewRails : public SuspensionBracketsListBase {
public:
    SuspensionBracketsListBrowserViewRails() { fUsage = 13; }
    void SetFilterText(const TXString& text) override;

protected:
    SQLiteSalesTable* MakeTable() const override;
};

// ---- detail views: order number, description and supplier of the selected row ----

class SuspensionBracketsDetailViewBase : public DetailView {
public:
    void SetDialog(LayoutManagerDialog* dialog) override { fDialog = dialog; }
    // A row that cannot be found keeps what the items showed.
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    virtual void OnDialogEvent(int32_t /*item*/) {}
    virtual int16_t GetOrderNumberItem() const = 0;
    virtual int16_t GetDescriptionItem() const = 0;
    virtual int16_t GetSupplierItem() const = 0;

protected:
    virtual SQLiteSalesTable* MakeTable() const = 0;

    LayoutManagerDialog* fDialog = nullptr;
};

class SuspensionBracketsDetailView : public SuspensionBracketsDetailViewBase {
protected:
    SQLiteSalesTable* MakeTable() const override;
};

class SuspensionBracketsDetailViewCaps : public SuspensionBracketsDetailViewBase {
protected:
    SQLiteSalesTable* MakeTable() const override;
};

class SuspensionBracketsDetailViewLeftOrSet : public SuspensionBracketsDetailView {
public:
    int16_t GetOrderNumberItem() const override { return 17; }
    int16_t GetDescriptionItem() const override { return 19; }
    int16_t GetSupplierItem() const override { return 21; }
};

class SuspensionBracketsDetailViewRight : public SuspensionBracketsDetailView {
public:
    int16_t GetOrderNumberItem() const override { return 26; }
    int16_t GetDescriptionItem() const override { return 28; }
    int16_t GetSupplierItem() const override { return 30; }
};

class SuspensionBracketsDetailViewCapsLeft : public SuspensionBracketsDetailViewCaps {
public:
    int16_t GetOrderNumberItem() const override { return 35; }
    int16_t GetDescriptionItem() const override { return 37; }
    int16_t GetSupplierItem() const override { return 39; }
};

class SuspensionBracketsDetailViewCapsRight : public SuspensionBracketsDetailViewCaps {
public:
    int16_t GetOrderNumberItem() const override { return 44; }
    int16_t GetDescriptionItem() const override { return 46; }
    int16_t GetSupplierItem() const override { return 48; }
};

class SuspensionBracketsDetailViewRails : public SuspensionBracketsDetailViewBase {
public:
    int16_t GetOrderNumberItem() const override { return 53; }
    int16_t GetDescriptionItem() const override { return 55; }
    int16_t GetSupplierItem() const override { return 57; }

protected:
    SQLiteSalesTable* MakeTable() const override;
};
