#pragma once
// Cabinet suspension brackets (kind 39): the brackets, their cover caps, the wall rails, and the two
// relation tables that say which caps and rails fit a bracket. One fitting record holds a unit's whole
// set; the three fill operations write their part of it.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class FittingRecord;

class SchrankAufhaenger : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // Read by position from the bracket row.
    enum Column : int16_t {
        kReal1 = 1, kReal2 = 2, kReal3 = 3, kSymbolLeft = 4, kSymbolRight = 5, kText6 = 6, kText7 = 7,
        kSingleFirst = 8, kSingleSecond = 9, kReal10 = 10, kReal11 = 11, kReal13 = 13, kReal14 = 14,
        kReal15 = 15, kCapFlag = 16, kReal17 = 17, kInt18 = 18, kCapSymbol = 19,
    };

    SchrankAufhaenger();
    // Suspension records are filled only by FillBracketRecord: always false, the record untouched.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
    // The left bracket and, for a pair, the right one. False when the left one or a needed right one is
    // not in the catalogue (the left part is written only when it was found).
    bool FillBracketRecord(const TXString& leftId, const TXString& leftOrderNumber, const TXString& rightId,
                           const TXString& rightOrderNumber, const TXString& supplier, FittingRecord* record);
    // A set serves both sides: one article, no right bracket (of the current row).
    bool IsSingleBracket() const;
};

class SchrankAufhaengerAbdeckkappen : public SQLiteFavoriteSalesTable {
public:
    enum Column : int16_t { kLeftSymbol = 1, kRightSymbol = 2 };

    SchrankAufhaengerAbdeckkappen();
    // No caps at all is allowed when a supplier is given.
    bool FillCapRecord(const TXString& leftId, const TXString& leftOrderNumber, const TXString& rightId,
                       const TXString& rightOrderNumber, const TXString& supplier, FittingRecord* record);
    virtual bool FillAccessoryRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) { return false; }
};

class SchrankAufhaengerSchiene : public SQLiteFavoriteSalesTable {
public:
    enum Column : int16_t { kRailText = 1 };

    SchrankAufhaengerSchiene();
    // No rail is allowed when a supplier is given.
    bool FillRailRecord(const TXString& railId, const TXString& railOrderNumber, const TXString& supplier,
                        FittingRecord* record);
    virtual bool FillAccessoryRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) { return false; }
};

class SchrankAufhaengerRelationAufhaengerAbdeckkappe : public SQLiteTable {
public:
    SchrankAufhaengerRelationAufhaengerAbdeckkappe();
};

class SchrankAufhaengerRelationAufhaengerSchiene : public SQLiteTable {
public:
    SchrankAufhaengerRelationAufhaengerSchiene();
};

// Texts of the record in the record character set, and back.
TXString ToSuspensionRecordText(const TXString& text);
TXString FromSuspensionRecordText(const TXString& text);
