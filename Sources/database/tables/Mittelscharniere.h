#pragma once
// Folding hinges, which join the leaves of a folding door: the catalogue table and the list filter.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

// Folding hinges (kinds 21 and 22).
class Mittelscharniere : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // The drilling patterns of the first and second leaf.
    enum Column : int16_t { kFirstLeafPattern = 4, kSecondLeafPattern = 5 };

    Mittelscharniere();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// The folding hinges of a supplier choice ("All Suppliers": every supplier), restricted by the search text.
// The usage-letter flag restricts nothing: no column holds the usage letters.
class MittelscharnierFilter : public BeschlaegeFilter {
public:
    MittelscharnierFilter(const TXString& supplierChoice, const TXString& searchText, bool usageLetters,
                          int32_t usage);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    // Every folding hinge's supplier, once per price row.
    SQLStatement BuildSupplierQuery() override;
    const TXString& GetSupplierChoice() const { return fSupplierChoice; }
    bool GetUsageLetters() const { return fUsageLetters; }

private:
    TXString fSupplierChoice;
    bool fUsageLetters = false;
};
