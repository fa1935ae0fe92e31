#pragma once
// The shelf supports that fit a shelf: their drilling grid diameter within 0.5 of the unit's hole
// diameter, the shelf's board thickness inside their board range, and their grid distance 0 (any grid)
// or the unit's grid spacing; restricted by supplier and search text.

#include "database/tables/BeschlaegeFilter.h"

class FachbodenTraegerFilter : public BeschlaegeFilter {
public:
    FachbodenTraegerFilter(const TXString& searchText, const TXString& supplier, int32_t usage);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    // Columns: favorite, supplier_id, description, supplier, shelfoffsetheight, shelfgap,
    // drillinggriddiameter. The supplier clause only for another choice than "All Suppliers".
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;
    void SetDrillingGrid(double boardThickness, double holeDiameter, double gridSpacing);

private:
    double fBoardThickness = 19.0;
    double fHoleDiameter = 5.0;
    double fGridSpacing = 32.0;
};
