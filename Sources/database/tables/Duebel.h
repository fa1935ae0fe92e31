#pragma once
// Wooden pins (kind 16): the catalogue table "woodenpins" with its prices and favourites. The main table's
// columns are read by position: 0 id, 1 length, 2 drilling diameter, 3 a number (90 marks pins whose
// default depths take the whole length), 4 the pin's symbol name.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class Duebel : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    static constexpr int16_t kKind = 16;
    enum Column : int16_t { kLength = 1, kDiameter = 2, kAngle = 3, kSymbolName = 4 };

    Duebel();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    // Description, diameter (A), length (B), column 3 (D), symbol name, supplier and order number.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};
