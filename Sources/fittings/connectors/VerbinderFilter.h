#pragma once
// The connector filters: which catalogue connectors a joint is offered. The list query and the supplier
// query over the connector tables, and the row test: a connector that needs a bolt (type C or P) passes
// only when a bolt of the catalogue fits it for this joint. The carcass and front-division joints use
// VerbinderKFAFilter, the back panel VerbinderRWFilter.

#include <cstdint>

#include "database/tables/FittingsTables.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/tables/Bolzen.h"

class VerbinderListBrowserView;

class VerbinderFilter : public BeschlaegeFilter {
public:
    // Select-list positions the row test reads; the type only in the supplier query.
    enum : int16_t { kOrderNumberColumn = 1, kSupplierColumn = 3, kTypeColumn = 15 };
    // A mitre joint of boards differing more than this takes no connector.
    static constexpr double kMitreThicknessTolerance = 0.5;
    // Joint angles up to this count as none.
    static constexpr double kAngleTolerance = 0.5;

    VerbinderFilter();
    VerbinderFilter(const TXString& supplier, const TXString& searchText, VerbinderListBrowserView* view,
                    double firstThickness, int32_t usage);
    // A copy reads the same tables (names and folders) through cursors of its own.
    VerbinderFilter(const VerbinderFilter& other);
    VerbinderFilter& operator=(const VerbinderFilter&) = delete;

    // Sets every joint value; bolt mode back to 5, mode flag off. A mitre joint of unequal boards asks for
    // the supplier "NONE", which no connector has.
    void SetParameters(const TXString& supplier, const TXString& searchText, VerbinderListBrowserView* view,
                       double firstThickness, double extraThickness, int32_t extraMode, double secondThickness,
                       double middleThickness, int32_t usage, double jointAngle, int32_t jointKind);
    void SetModes(int32_t boltMode, bool modeFlag);

    bool AcceptsRow(SQLiteCursor* cursor) override { return MatchesRecord(cursor); }
    virtual bool MatchesRecord(SQLiteCursor* cursor);
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;

    const TXString& GetSupplierChoice() const { return fSupplierChoice; }
    double GetFirstThickness() const { return fFirstThickness; }
    double GetSecondThickness() const { return fSecondThickness; }
    double GetMiddleThickness() const { return fMiddleThickness; }
    double GetJointAngle() const { return fJointAngle; }
    int32_t GetJointKind() const { return fJointKind; }
    int32_t GetBoltMode() const { return fBoltMode; }
    bool GetModeFlag() const { return fModeFlag; }
    // The tables the row test reads: the bolts that fit, the connectors' ids.
    Bolzen& GetBoltTable() { return fBoltTable; }
    Verbinder& GetConnectorTable() { return fConnectorTable; }

protected:
    // The catalogue id of the row's order number (the base supplier is empty: the order number decides).
    TXString ConnectorIdOf(SQLiteCursor* cursor);
    // Whether the bolt table has a row of that id.
    bool BoltTableHas(const TXString& id) { return !id.IsEmpty() && fBoltTable.FindById(id); }

private:
    TXString fSupplierChoice;
    double fFirstThickness = 0;
    double fExtraThickness = 0;
    VerbinderListBrowserView* fView = nullptr;
    int32_t fBoltMode = BolzenFilter::kAnyThickness;
    int32_t fExtraMode = BolzenFilter::kAnyThickness;
    bool fModeFlag = false;
    double fSecondThickness = 0;
    double fMiddleThickness = 0;
    Bolzen fBoltTable;
    Verbinder fConnectorTable;
    double fJointAngle = 0;
    int32_t fJointKind = 'B';
};

// Carcass and front-division joints: with bolt mode 1 and the mode flag off, a connector whose id the bolt
// table knows is not offered.
class VerbinderKFAFilter : public VerbinderFilter {
public:
    VerbinderKFAFilter() = default;
    VerbinderKFAFilter(const VerbinderKFAFilter&) = default;
    bool MatchesRecord(SQLiteCursor* cursor) override;
};

// Back-panel joints: no connector at all while the back takes none.
class VerbinderRWFilter : public VerbinderFilter {
public:
    explicit VerbinderRWFilter(bool allowed) : fAllowed(allowed) {}
    VerbinderRWFilter(const TXString& supplier, const TXString& searchText, VerbinderListBrowserView* view,
                      double firstThickness, int32_t usage, bool allowed)
        : VerbinderFilter(supplier, searchText, view, firstThickness, usage), fAllowed(allowed)
    {
    }
    VerbinderRWFilter(const VerbinderRWFilter&) = default;
    bool MatchesRecord(SQLiteCursor* cursor) override { return fAllowed && VerbinderFilter::MatchesRecord(cursor); }

private:
    bool fAllowed = false;
};
