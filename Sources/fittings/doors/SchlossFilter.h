#pragma once
// The filters of the lock dialog's lists. A component list shows what the chosen lock case allows: the
// case's column for the component names it or reads "NONE"; the keys follow the chosen barrel, else the
// case. Every supplier, search text, usage and id is bound, never written into the statement.

#include <cstdint>
#include <memory>

#include "database/tables/BeschlaegeFilter.h"

class SchlossKasten;
class BeschlaegeListBrowserView;

// The lock case whose components are listed (its catalogue id) and a case table to look it up in.
class SchlossBaseFilter : public BeschlaegeFilter {
public:
    SchlossBaseFilter(int32_t usage, const TXString& supplier);
    ~SchlossBaseFilter() override;

    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override { return {}; }
    // The list of another view passes its selection's catalogue id here.
    void SetSelectedArticleId(const TXString& id) override { SetParentId(id); }
    void SetParentId(const TXString& id) { fParentId = id; }
    const TXString& GetParentId() const { return fParentId; }
    // The target follows the case selected in the case list: its id and supplier.
    BeschlaegeFilter* TakeCaseFromList(SchlossBaseFilter* target, BeschlaegeListBrowserView& caseList);

protected:
    // The components of table T related to the case through its column R (none: every one), with the
    // extra select list X and the restriction W.
    SQLStatement BuildLockQuery(const TXString& table, const TXString& relationColumn, const TXString& extraColumns,
                                const TXString& restriction) const;

private:
    TXString fParentId;
    std::unique_ptr<SchlossKasten> fCaseTable;
};

class SchlossEinsaetzeFilter : public SchlossBaseFilter {
public:
    using SchlossBaseFilter::SchlossBaseFilter;
    SQLStatement BuildQuery() override;
};

class SchlossRosettenFilter : public SchlossBaseFilter {
public:
    using SchlossBaseFilter::SchlossBaseFilter;
    SQLStatement BuildQuery() override;
};

class SchlossSchliessBlechFilter : public SchlossBaseFilter {
public:
    using SchlossBaseFilter::SchlossBaseFilter;
    SQLStatement BuildQuery() override;
};

// Rods, only while the case drives rods; not restricted by a case column.
class SchlossStangeFilter : public SchlossBaseFilter {
public:
    using SchlossBaseFilter::SchlossBaseFilter;
    SQLStatement BuildQuery() override;
};

class SchlossStangenbolzenFilter : public SchlossBaseFilter {
public:
    using SchlossBaseFilter::SchlossBaseFilter;
    SQLStatement BuildQuery() override;
};

// Left hooks, or right hooks and pair hooks; none while the rod of the list's side is not fitted (the
// hook flag clear).
class SchlossFanghakenFilter : public SchlossBaseFilter {
public:
    SchlossFanghakenFilter(int32_t usage, const TXString& supplier, bool left, bool hookFlag);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;
    void SetHookFlag(bool flag) { fHookFlag = flag; }
    bool GetHookFlag() const { return fHookFlag; }

private:
    bool fLeft;
    bool fHookFlag;
};

// The lock cases of the opening hand (or either hand), the supplier choice and the search text.
class SchlossKastenFilter : public BeschlaegeFilter {
public:
    // Direction code 2 lists right-hand cases, any other left-hand ones.
    static constexpr int32_t kRightHand = 2;
    static constexpr int32_t kDrawerUsage = 2;

    SchlossKastenFilter(int32_t usage, const TXString& supplier, const TXString& searchText, int32_t direction,
                        BeschlaegeListBrowserView* view, bool noRods);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;

private:
    TXString CommonJoins(SQLParams& params) const;

    int32_t fDirection;
    bool fNoRods;
};

// Keys of the chosen barrel, else of the chosen case, else every key of the supplier.
class SchlossSchluesselFilter : public BeschlaegeFilter {
public:
    SchlossSchluesselFilter(int32_t usage, const TXString& supplier, const TXString& barrelId);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    void SetSelectedArticleId(const TXString& id) override { SetParentId(id); }
    void SetParentId(const TXString& barrelId) { fBarrelId = barrelId; }
    void SetCaseId(const TXString& caseId) { fCaseId = caseId; }
    const TXString& GetParentId() const { return fBarrelId; }
    const TXString& GetCaseId() const { return fCaseId; }

private:
    TXString fBarrelId;
    TXString fCaseId;
};

// Every rod guide of the supplier.
class SchlossStangenfuehrungFilter : public BeschlaegeFilter {
public:
    using BeschlaegeFilter::BeschlaegeFilter;
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
};
