#pragma once
// The SQL filters of the fittings lists: each writes the SELECT statement of its list, with every value
// bound in placeholder order, and judges row by row what is shown. The filler runs a filter's statement
// and hands the accepted rows to a presenter.

#include <cstdint>

#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/TypeSupplierResource.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SQLPresenter;
class BaenderListBrowserView;
class AuszuegeListBrowserView;

// The search text that resets a list: no search clause.
inline constexpr const char* kSearchIgnore = "Ignore";

// " AND ( ( col LIKE ? ) OR ... ) " over every column of the statement's select list, each bound to
// "%text%"; empty for an empty text or "Ignore" in any case.
TXString BuildSearchClause(const TXString& searchText, const TXString& statement, SQLParams& params);

class BeschlaegeFilter {
public:
    BeschlaegeFilter() = default;
    BeschlaegeFilter(int32_t usage, const TXString& supplier) : fUsage(usage), fSupplier(supplier) {}
    virtual ~BeschlaegeFilter() = default;

    // A second test over two values; every list takes them all.
    virtual bool AcceptsValues(int32_t /*first*/, int32_t /*second*/) { return true; }
    virtual bool AcceptsRow(SQLiteCursor* cursor) = 0;
    virtual SQLStatement BuildQuery() = 0;
    virtual SQLStatement BuildSupplierQuery() { return {}; }
    // The catalogue id of another list's selection, for filters that follow one; the others ignore it.
    virtual void SetSelectedArticleId(const TXString& /*id*/) {}

    int32_t GetUsage() const { return fUsage; }
    void SetUsage(int32_t usage) { fUsage = usage; }
    const TXString& GetSupplier() const { return fSupplier; }
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetSearchText() const { return fSearchText; }
    void SetSearchText(const TXString& text) { fSearchText = text; }
    // Each walk over the rows starts afresh: a filter kept across fills must not drop the first row
    // because the last fill ended with the same order number.
    void ForgetSeenRows() { fSeenIds.Clear(); }

protected:
    // True when the row's order number (column 1) equals that of the row offered just before.
    bool RepeatsPreviousRow(SQLiteCursor* cursor, bool ignoreCase = false);
    // The usage as the favourites table keeps it: a decimal text.
    TXString UsageText() const;

    int32_t fUsage = 0;
    TXString fSupplier;
    TXString fSearchText;
    TXStringArray fSeenIds;
};

// Offers every row of a filter's statement to the filter and the accepted ones to the presenter.
class BeschlaegeFiller : public SQLiteCursorProcessor {
public:
    BeschlaegeFiller(SQLPresenter& presenter, BeschlaegeFilter& filter) : fPresenter(presenter), fFilter(filter) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    SQLPresenter& fPresenter;
    BeschlaegeFilter& fFilter;
};

// The caps that fit one connector, by its caps series; repeated order numbers are listed once.
class AbdeckkappenFilter : public BeschlaegeFilter {
public:
    AbdeckkappenFilter(const TXString& connectorId, const TXString& supplier, int32_t usage)
        : BeschlaegeFilter(usage, supplier), fConnectorId(connectorId)
    {
    }
    bool AcceptsRow(SQLiteCursor* cursor) override { return !RepeatsPreviousRow(cursor); }
    SQLStatement BuildQuery() override;

private:
    TXString fConnectorId;
};

// The runners that fit a drawer: runner type, unit depth, clear height, supplier choice, search text.
class AuszuegeFilter : public BeschlaegeFilter {
public:
    // The view, the requested length and the option flag are the callers'; the query asks for none of them.
    AuszuegeFilter(const TXString& supplierChoice, const TXString& searchText, AuszuegeListBrowserView* view,
                   int32_t typeLetter, double clearHeight, double unitDepth, double requestedLength, bool optionFlag,
                   int32_t usage);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;
    // " AND type_drawer = ? AND min_unit_depth <= ? AND min_clear_height <= ?"; a type other than the five
    // runner letters asks for the type "Ignore", which no runner has.
    TXString AppendRunnerConditions(SQLParams& params) const;

private:
    TXString fSupplierChoice;
    int32_t fTypeLetter = 0;
    double fClearHeight = 0;
    double fUnitDepth = 0;
};

// The hinges whose plates, cup distance, door overlay and opening angle fit the door.
class BaenderFilter : public BeschlaegeFilter {
public:
    // An overlay of this value lists hinges of every overlay.
    static constexpr double kAnyOverlay = -99;

    // The view and the hinge side are the callers'; the query asks for neither.
    BaenderFilter(BaenderListBrowserView* view, const TXString& supplierChoice, const TXString& searchText,
                  double doorOverlay, double openingAngle, int32_t hingeSide, int32_t usage, double cupDistance);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override { return Build("hinges_favorites.favorite"); }
    SQLStatement BuildSupplierQuery() override { return Build("hinges_sales.supplier"); }
    SQLStatement BuildIdQuery() { return Build("hinges.id"); }
    // The cup-distance tolerance of the settings ("TopfabstandFilterToleranz"), 1.5 without one.
    static double ReadTolerance();
    double GetTolerance() const { return fTolerance; }

private:
    SQLStatement Build(const char* firstColumn) const;

    TXString fSupplierChoice;
    double fDoorOverlay = 0;
    double fOpeningAngle = 0;
    double fCupDistance = 0;
    double fTolerance = 1.5;
};

// A check that forwards to its target's check over a number and a text.
class BeschlaegeValidater {
public:
    class Target {
    public:
        virtual ~Target() = default;
        virtual bool Check(int32_t number, const TXString& text) = 0;
    };
    BeschlaegeValidater(Target* target, const TXString& text, int32_t number)
        : fTarget(target), fText(text), fNumber(number)
    {
    }
    bool Validate() { return fTarget && fTarget->Check(fNumber, fText); }

private:
    Target* fTarget;
    TXString fText;
    int32_t fNumber;
};
