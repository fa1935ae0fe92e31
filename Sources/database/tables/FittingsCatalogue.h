#pragma once
// Catalogue tables of the fittings family beside the drawer runners: cover caps, hinges with their
// mounting plates and plate distances, and the two plain runner tables (drawer-side profiles and runner
// add-ons). Their data files lie in the Fittings folder.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

// Cover caps (kind 7): "caps" by caps series, joined to the connectors that take them.
class Abdeckkappen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum : int16_t { kCapsSeries = 1, kSalesText = 3 };

    Abdeckkappen();
    // Reported as not supported; no column of the caps is read by name.
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Hinges (kind 2).
class Baender : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum : int16_t {
        kSnapFlag = 18, kThirdAccessory = 10, kCupDistance = 12, kDistanceUnit = 25, kMountingText = 13,
        kSalesText = 14
    };

    Baender();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Mounting plates of the hinges (kind 9).
class MontagePlatten : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // Read by position: the type letter is the first character of kTypeText.
    enum Column : int16_t {
        kTypeText = 1, kHeight = 4, kWidth = 5, kDistance = 6, kOffset = 7, kDrillingDiameter = 8,
        kDrillingDepth = 9, kSymbolName = 13,
    };

    MontagePlatten();
    // Without a record: false, no query.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Which plate group goes with a hinge group at which door overlay and cup distance.
class GrundPlatteDistanzen : public SQLiteTable {
public:
    GrundPlatteDistanzen();
};

// Drawer-side profiles of the runners: no prices, no favourites.
class AuszuegeZargen : public SQLiteTable {
public:
    AuszuegeZargen();
};

// Runner add-ons: no prices, no favourites.
class Auszugzubehoer : public SQLiteTable {
public:
    Auszugzubehoer();
    TXString GetFieldName(int16_t field) const override;
};
