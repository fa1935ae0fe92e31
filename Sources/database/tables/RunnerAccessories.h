#pragma once
// What the runner accessory tables (bottom profiles, backs) share: the fill of their accessory group of a
// runner record, and the list statement that joins a table to a drawer-side profile through the runner
// add-ons of the table's type.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/BeschlaegeFilter.h"

class FittingRecord;

// Accessory group 1 or 3 of a runner record from a table whose columns 0, 1 and 2 are the id, the flag
// letter and the value. An empty id or no record: false, nothing written. Otherwise the group starts
// empty ('N', 0) and takes the row's values, supplier and order number when the article is found; true
// either way.
bool FillRunnerAccessory(SQLiteSalesTable& table, int group, const TXString& articleId, const TXString& orderNumber,
                         const TXString& supplier, FittingRecord* record);

class RunnerAccessoryFilter : public BeschlaegeFilter {
public:
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

protected:
    // The names are the table's own (never user input): its name, its column matched with the add-ons'
    // runner group, the drawer-side profile's column matched with the add-ons' profile group, the add-on
    // type.
    RunnerAccessoryFilter(const char* table, const char* groupColumn, const char* profileGroupColumn,
                          const char* addOnType, const TXString& drawerProfileId, const TXString& supplier,
                          int32_t usage)
        : BeschlaegeFilter(usage, supplier),
          fTable(table),
          fGroupColumn(groupColumn),
          fProfileGroupColumn(profileGroupColumn),
          fAddOnType(addOnType),
          fDrawerProfileId(drawerProfileId)
    {
    }

private:
    const char* fTable;
    const char* fGroupColumn;
    const char* fProfileGroupColumn;
    const char* fAddOnType;
    TXString fDrawerProfileId;
};
