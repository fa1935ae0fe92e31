#pragma once
// Owning lists of table objects, walked in order; every list begins with the import log table.
// The fixed lists name their tables in one place; each entry is made by the table class registered for
// its table name, and an entry whose class is not registered (not part of this build) is left out.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class SQLiteTable;

// Makes a new object of the table class that serves a table (the class's default construction).
using SQLTableFactory = std::function<SQLiteTable*()>;
// Registers the class that serves a table; a null factory removes it. The base registers its own
// classes; the subsystems above register theirs when the library's hooks are installed.
void RegisterSQLTableClass(const TXString& tableName, SQLTableFactory factory);
// A new object of the class registered for the table, or null.
SQLiteTable* MakeSQLTable(const TXString& tableName);
// Back to the classes of the base alone.
void ResetSQLTableClasses();

class SQLTableList {
public:
    SQLTableList();
    virtual ~SQLTableList();
    SQLTableList(const SQLTableList&) = delete;
    SQLTableList& operator=(const SQLTableList&) = delete;

    // Takes ownership.
    void Append(SQLiteTable* table);
    // Appends the table of the name when its class is registered.
    void AppendTable(const TXString& tableName);
    size_t GetCount() const { return fTables.size(); }
    SQLiteTable* GetAt(size_t index) const { return index < fTables.size() ? fTables[index].get() : nullptr; }
    // boards, edgebandings, coverings, finishings.
    void AddMaterialTables();
    // Creates from its spec every table that does not exist.
    void CreateMissingTables();
    // Carries the tables of the list over from "lindwerk.db" of the previous version's folder (ending
    // with a separator), then runs the start-up import and closes the connection.
    void UpdateFromLastVersion(const TXString& previousFolder);

private:
    std::vector<std::unique_ptr<SQLiteTable>> fTables;
};

// imported_tables and the four material tables.
class SQLMaterialsTablesList : public SQLTableList {
public:
    SQLMaterialsTablesList();
};

// The tables the catalogue-only edition creates at start-up (11).
class SQLShallowTablesList : public SQLTableList {
public:
    SQLShallowTablesList();
    // The names in list order.
    static std::vector<TXString> TableNames();
};

// Every catalogue table (77).
class SQLAllTablesList : public SQLTableList {
public:
    SQLAllTablesList();
    // The names in list order, the material tables included.
    static std::vector<TXString> TableNames();
};
