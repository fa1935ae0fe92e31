#pragma once
// An owning list of table objects, walked in order; every list begins with the import log table.

#include <cstddef>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class SQLiteTable;

class SQLTableList {
public:
    SQLTableList();
    virtual ~SQLTableList();
    SQLTableList(const SQLTableList&) = delete;
    SQLTableList& operator=(const SQLTableList&) = delete;

    // Takes ownership.
    void Append(SQLiteTable* table);
    size_t GetCount() const { return fTables.size(); }
    SQLiteTable* GetAt(size_t index) const { return index < fTables.size() ? fTables[index].get() : nullptr; }
    // Creates from its spec every table that does not exist.
    void CreateMissingTables();
    // Copies every table from the attached previous version's database; answers the number of tables.
    size_t CopyAllFromLastVersion(const TXString& attachName);

private:
    std::vector<std::unique_ptr<SQLiteTable>> fTables;
};
