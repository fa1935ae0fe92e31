#pragma once
// Connector dowels and their sockets: the catalogue tables, the rule that decides whether a dowel fits a
// joint, and the list filters of the connector pages. A dowel belongs to a connector by its series and
// head diameter; a socket to a dowel by a row of "dowelsockets".

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class FittingRecord;

// Dowels (kind 6). FillFittingRecord reads columns by position; the spec file fixes them.
class Bolzen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum Column : int16_t {
        kMinimumBoardThickness = 1, kBoardThickness = 2, kConnectorDistance = 3, kHorizontalDepth = 4,
        kDoubleHeaded = 5, kHorizontalDiameter = 6, kVerticalDepth = 7, kVerticalDiameter = 8, kHeadHeight = 9,
        kSymbolName = 13, kSalesText = 14, kAngle = 15, kTwin = 16, kLength = 17,
    };

    Bolzen();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Which socket goes with which dowel ("bolt_id", "socket_id").
class BolzenMuffen : public SQLiteTable {
public:
    BolzenMuffen();
};

// Sockets (kind 8).
class Muffen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum Column : int16_t { kDrillingDepth = 1, kDiameter = 2, kSymbolName = 4, kDoubleSided = 5 };

    Muffen();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// The dowel fit rule. Thicknesses are those of the two boards of the joint (first: the board the dowel
// head sits in); both -1 means the joint is not known and every dowel fits. Joint letter 'G' asks for
// twin dowels. Angles in degrees.
bool DowelFitsJoint(double secondThickness, double firstThickness, double minimumBoardThickness,
                    double boardThickness, double verticalDrillingDepth, bool doubleHeaded, double dowelAngle,
                    double jointAngle, bool twin, int32_t jointLetter);
// The rule over the dowel values of a dowel fitting record. The thickness mode does not enter it.
bool DowelRecordFitsJoint(double secondThickness, double firstThickness, int32_t thicknessMode,
                          const FittingRecord& record, double jointAngle, int32_t jointLetter);
// The rule over a query row; the angle is left to the query.
bool DowelRowFitsJoint(SQLiteCursor* cursor, double secondThickness, double firstThickness, int32_t thicknessMode,
                       int16_t minimumColumn, int16_t boardColumn, int16_t verticalColumn, int16_t doubleHeadedColumn,
                       int16_t twinColumn, int32_t jointLetter);

// The dowels of one connector that fit one joint, one row per order number.
class BolzenFilter : public BeschlaegeFilter {
public:
    // No thickness condition.
    static constexpr int32_t kAnyThickness = 5;
    // Select-list positions the row test reads.
    enum : int16_t { kMinimumColumn = 8, kBoardColumn = 9, kVerticalColumn = 10, kDoubleHeadedColumn = 11, kTwinColumn = 12 };

    BolzenFilter(const TXString& connectorId, double firstThickness, double secondThickness, const TXString& supplier,
                 int32_t thicknessMode, int32_t usage, double jointAngle, int32_t jointLetter);
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;

private:
    TXString fConnectorId;
    double fFirstThickness = 0;
    double fSecondThickness = 0;
    int32_t fThicknessMode = kAnyThickness;
    double fJointAngle = 90;
    int32_t fJointLetter = 'B';
};

// The sockets linked to one dowel, of one supplier, single- or double-sided.
class MuffenFilter : public BeschlaegeFilter {
public:
    MuffenFilter(const TXString& boltId, const TXString& supplier, int32_t doubleSided, int32_t usage);
    // A socket linked twice shows once.
    bool AcceptsRow(SQLiteCursor* cursor) override { return !RepeatsPreviousRow(cursor); }
    SQLStatement BuildQuery() override;

private:
    TXString fBoltId;
    int32_t fDoubleSided = 0;
};
