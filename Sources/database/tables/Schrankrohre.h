#pragma once
// Clothes rails (fitting kind 13), their bearings (kind 14), the relation of which bearing fits which
// rail, and the screws table built the same way. Rails and bearings of some suppliers are kept in older
// records without the leading zeros the catalogue now has, so their look-up tries those forms too.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class FittingRecord;

// The two suppliers whose ids need the tolerant look-up, in the record character set.
bool IsNumericIdSupplier(const TXString& supplier);
bool IsLeadingZeroSupplier(const TXString& supplier);

class SchrankrohrSQLiteFavoriteSalesTable : public SQLiteFavoriteSalesTable {
public:
    explicit SchrankrohrSQLiteFavoriteSalesTable(const TXString& mainName) : SQLiteFavoriteSalesTable(mainName) {}

    // Positions the table on the article: by id and supplier first, then (numeric-id supplier or none)
    // by the sales id numerically equal to the id, then (leading-zero supplier) with a "0" put in front
    // of id and order number. An empty id finds nothing.
    bool FindWithFallbacks(const TXString& id, const TXString& orderNumber, const TXString& supplier);
    // The sales id whose numeric value equals the id's and that ends with the id (ignoring case), of the
    // supplier when one is given; empty when none. Values are bound, never pasted.
    TXString FindSalesIdByNumber(const TXString& id, const TXString& supplier);
};

class Schrankrohre : public SchrankrohrSQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum Column : int16_t { kHeight = 1, kWidth = 2 };

    Schrankrohre();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

class SchrankrohrAufhaenger : public SchrankrohrSQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum Column : int16_t {
        kWasteLength = 1, kSymbolName = 2, kSideDrilling = 3, kTopDrilling = 4, kType = 5, kDistanceTop = 6,
    };

    SchrankrohrAufhaenger();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Which bearing fits which rail ("clothes_rail_id", "bearing_id").
class SchrankrohreUndAufhaenger : public SQLiteTable {
public:
    SchrankrohreUndAufhaenger();
    TXString GetFieldName(int16_t field) const override;
};

class Schrauben : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    Schrauben();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};
