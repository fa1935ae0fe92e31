#pragma once
// The values of one catalogue row to insert, update or delete, as the catalogue editors hand them to
// the tables that write them.

#include "sdk/TXString.h"

struct CatalogueRowData {
    enum : int { kInsert = 1, kUpdate = 2, kCostOnly = 3, kDelete = 4 };

    TXString id;  // the row's id after the change
    TXString oldId;
    TXString description;
    TXString texture;
    TXString supplier;
    TXString orderNumber;
    TXString unit;
    TXString drillingPattern;
    TXString groupId;  // boards only
    double thickness = 0.0;
    double cost = 0.0;
    double markup = 0.0;
    double waste = 0.0;
    double amountPerUnit = 0.0;
    double width = 0.0;
    int mode = 0;
};
