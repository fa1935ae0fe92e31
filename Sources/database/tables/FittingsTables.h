#pragma once
// Catalogue tables of fittings whose only own behaviour is the copy of an article's values into a
// fitting record: folding-door guides and tracks, connectors (with the dowel test), connector dowels,
// drawer-side profiles and bought-in parts. Their data files lie in the Fittings folder.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class TuerFuehrungen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    TuerFuehrungen();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

class TuerSchienen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    TuerSchienen();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

class Verbinder : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // The bolt's passage into the joined board's end: the columns "drilling2" and "drilling_depth2".
    static constexpr int16_t kPassageDiameter = 24, kPassageDepth = 25;

    Verbinder();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
    // Connectors of the kinds C and P need a dowel; case is ignored, as for every key.
    static bool KindNeedsNoDowel(char kind);
    // True also when the connector is not in the table.
    bool NeedsNoDowel(const TXString& articleId);
};

class SQLVerbinderBolzen : public SQLiteTable {
public:
    SQLVerbinderBolzen();
};

class Zargen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // The column naming the profile's group in the front fixtures' drilling patterns.
    static constexpr int16_t kProfileGroup = 3;
    // The profile's height: a steel side's.
    static constexpr int16_t kHeight = 1;

    Zargen();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

class Zukaufteile : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    Zukaufteile();
    // Bought-in parts fill nothing.
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override { return false; }
};

// The class assignments of the class manager; a user's copy in the data folder's Configurations wins.
class ClassesManagerTable : public SQLiteTable {
public:
    ClassesManagerTable();
};
