#pragma once
// The base of every catalogue table class: one table of the catalogue database with its data and spec
// files, its creation, import, copy and drop, and one cursor that its lookups position on a found row.

#include <cstdint>
#include <functional>

#include "database/tables/CatalogueReadRun.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SQLiteDB;
class SQLiteCursorProcessor;

// A table name split at its first "." into the schema prefix (with its dot) and the bare table name.
class TableNameSpec : public TXString {
public:
    TableNameSpec() = default;
    explicit TableNameSpec(const TXString& name);
    TableNameSpec(const TXString& prefix, const TXString& table);

    void SetPrefix(const TXString& prefix);
    void SetTable(const TXString& table) { fTable = table; }
    const TXString& GetPrefix() const { return fPrefix; }
    const TXString& GetTable() const { return fTable; }
    TXString GetQualifiedName() const { return fPrefix + fTable; }

private:
    TXString fPrefix;
    TXString fTable;
};

class SQLiteTable {
public:
    SQLiteTable() = default;
    explicit SQLiteTable(const TXString& name) : fName(name) {}
    // Copies the names, folders and the cursor's statement text; the copy holds no statement.
    SQLiteTable(const SQLiteTable& other);
    SQLiteTable& operator=(const SQLiteTable& other);
    virtual ~SQLiteTable() = default;

    // Lookups; each positions the table's cursor on the row found.
    virtual bool FindById(const TXString& id);
    virtual bool FindById(long id);
    virtual bool FindByIdSupplier(const TXString& id, const TXString& orderNumber, const TXString& supplier);
    virtual bool FindBySupplier(const TXString& orderNumber, const TXString& supplier);
    virtual TXString GetTableName() const { return fName; }
    // The cursors of the table, with those of the tables it is made of.
    virtual void ForEachCursor(const std::function<void(SQLiteCursor&)>& action) { action(fCursor); }
    // For a table kept for many look-ups: each look-up runs the statement it ran before when it is the
    // same, instead of preparing it again. The keeper releases the rows between its uses.
    void KeepStatements()
    {
        ForEachCursor([](SQLiteCursor& cursor) { cursor.SetKeepsStatement(true); });
    }
    // Rewinds every cursor: the table holds no read on the database until its next look-up.
    void ReleaseRows()
    {
        ForEachCursor([](SQLiteCursor& cursor) { cursor.Rewind(); });
    }
    // Column name of a field number; the base knows none.
    virtual TXString GetFieldName(int16_t field) const;
    virtual TXString GetShortName() const { return GetTableName().Left(8); }
    virtual bool Exists();
    // Creates the table from the spec file and fills it from the data file, in one transaction.
    virtual void ImportFromFile(SQLiteDB* connection, const TXString& dataFile, const TXString& specFile);
    virtual void CreateAndImport();
    virtual void CreateEmpty(const TXString& columnSpec);
    virtual void AfterCreate() {}
    virtual void CopyFromLastVersion(const TXString& previousName);
    virtual void CreateFromSpec();
    virtual void Drop();
    virtual void SetDataFileName(const TXString& name) { fDataFileName = name; }
    virtual void SetDataFolder(const TXString& folder);
    virtual void SetOverrideFolder(const TXString& folder) { fOverrideFolder = folder; }
    virtual TXString GetDataFileName() const { return fDataFileName; }
    virtual TXString GetDataFolder() const { return fDataFolder; }
    virtual TXString GetOverrideFolder() const { return fOverrideFolder; }
    virtual TXString BuildSpecText();
    virtual TXString GetColumnSpec() { return TXString(); }
    virtual TXString GetIndexSpec() { return TXString(); }
    virtual void CopyDataFileFromResources(const TXString& fileToLookFor, const TXString& fileToCopy);

    // Columns of the row the cursor stands on.
    TXString GetText(int16_t column) const { return fCursor.GetText(column); }
    TXString GetDisplayText(int16_t column) const { return fCursor.GetDisplayText(column); }
    double GetDouble(int16_t column) const { return fCursor.GetDouble(column); }
    int32_t GetInt(int16_t column) const { return fCursor.GetInt(column); }
    bool GetBool(int16_t column) const { return fCursor.GetBool(column); }
    char GetChar(int16_t column) const { return fCursor.GetChar(column); }
    // The column of that name in the row the cursor stands on, or -1.
    int16_t FindColumn(const char* name) const { return fCursor.FindColumn(name); }

    bool FindByIdAndSupplier(const TXString& id, const TXString& supplier);
    bool FindIdByFormerId(const TXString& id, TXString& foundId);
    TXString GetValueById(const TXString& id, int16_t field) const;
    TXString GetOrderNumberJoined(const TXString& id, const TXString& supplier, const TXString& otherTable);
    TXString GetIdForOrderNumber(const TXString& orderNumber, const TXString& supplier);
    TXString GetIdForOrderNumberOnly(const TXString& orderNumber);
    void SelectAll(SQLiteCursorProcessor& processor);
    void Query(const TXString& sql, SQLiteCursorProcessor& processor);
    // The statement with its values bound in placeholder order.
    void Query(const TXString& sql, const SQLParams& params, SQLiteCursorProcessor& processor);
    void QueryStrings(const TXString& sql, TXStringArray& values);
    bool IsMissing(SQLiteDB* connection);
    bool HasColumn(const TXString& text);
    TXString GetSpecFileName() const;
    void SetTableName(const TXString& name) { fName = name; }
    SQLiteCursor& GetCursor() { return fCursor; }

protected:
    // The table name quoted for statements; empty (and reported) when it is not a valid name.
    TXString QuotedName();
    // Prepares a lookup into the cursor and steps once.
    bool FindRow(const TXString& sql, const SQLParams& params);
    // A lookup that cannot run (no id, no valid name) leaves the row it held, as one that finds nothing
    // does; answers false.
    bool Missed();

    SQLiteCursor fCursor;
    TXString fName;
    TXString fDataFolder;
    TXString fOverrideFolder;
    TXString fDataFileName;
};

// A field of the row with that id in the table of class T: in a read run the table is made once (its
// files set up, its folders found) for every value asked of it; outside one it is made for the value.
template <class T>
TXString TableValueById(const char* runKey, const TXString& id, int16_t field)
{
    if (CatalogueReadRun* run = CatalogueReadRun::Current())
        return run->Keep<T>(runKey, [] { return std::make_shared<T>(); })->SQLiteTable::GetValueById(id, field);
    const T table;
    return table.SQLiteTable::GetValueById(id, field);
}
