#pragma once
// One material target of the automatic catalogue import: the name text of its catalogue text file, the
// kind code that selects the line layout (0 boards, 1 coverings, 2 finishes, 3 edge bandings) and its own
// catalogue table object, whose table is dropped once the new file is written.

#include <cstdint>
#include <memory>
#include <utility>

#include "database/tables/SQLiteTable.h"
#include "sdk/TXString.h"

class AutoImportTable {
public:
    AutoImportTable(const TXString& name, int16_t kind, std::unique_ptr<SQLiteTable> table)
        : fName(name), fKind(kind), fTable(std::move(table))
    {
    }

    const TXString& GetName() const { return fName; }
    int16_t GetKind() const { return fKind; }
    // Null when the target was made without one.
    SQLiteTable* GetTable() const { return fTable.get(); }

private:
    TXString fName;
    int16_t fKind;
    std::unique_ptr<SQLiteTable> fTable;
};
