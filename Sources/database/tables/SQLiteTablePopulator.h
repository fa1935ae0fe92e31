#pragma once
// Creates one table from its spec and fills it line by line from a tab-separated data file, in one of
// five modes. Values are bound; table and column names come from the spec and must be identifiers, column
// types type names; a bad one refuses only the statements that would hold it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/LWDatei.h"
#include "database/catalogue/TableSpec.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SQLiteDB;
class SQLiteCursor;

enum : uint32_t {
    kImportInsert = 0,
    kImportUpdate = 1,
    kImportUpdateOrInsert = 2,
    kImportInsertIfMissing = 3,
    kImportDelete = 4,
};

// The mode of a package's mode word ("insert", "update", "update_or_insert", "insert_if_not_exists",
// "delete"); an unknown or empty word gives insert_if_not_exists.
uint32_t ImportModeFromWord(const TXString& word);

class SQLiteTablePopulator : public LWDateiLineProcessor {
public:
    SQLiteTablePopulator(SQLiteDB* connection, const TableSpec* spec, uint32_t mode);
    ~SQLiteTablePopulator() override;

    // The create step: the table, then its indexes. Run once per populator.
    void CreateTableAndIndexes();
    void CreateTable();
    void CreateIndexes();

    // The line callback: one line of the data file (without its line end). Creates the table first when
    // that has not happened. Answers 0 to go on, 1 when the database cannot take further statements
    // (the import has then failed; see HasFailed).
    int ProcessLine(std::string_view line);
    // The line callback of the data file's line loop: its current line.
    int ProcessLine(LWDatei& file) override;

    bool IsCreated() const { return fCreated; }
    // The database refused a statement in a way that stops the import (locked, read-only, full, corrupt).
    bool HasFailed() const { return fFailed; }
    // The spec held a name that is not an identifier or a column type that is not a type name; the
    // statements holding it were refused into the SQL log, the others ran.
    bool HasInvalidNames() const { return fInvalidNames; }
    const TXStringArray& GetColumns() const { return fColumns; }
    uint32_t GetMode() const { return fMode; }

    // Statement texts, for tests and the log.
    TXString BuildCreateTableSQL() const;
    TXString BuildIndexSQL(const TXString& indexItem) const;

private:
    struct Column {
        TXString name;      // name in the table (leading "#" dropped)
        bool ignore = false;
        bool isText = false;
    };
    struct KeyColumn {
        TXString name;
        std::vector<size_t> items;  // indices of the column items of that name, in order
    };

    void PrepareColumns();
    void CheckNames();
    void RefuseName(const TXString& what, const TXString& name, const char* statements);
    void SplitFields(std::string_view line);
    // Binds field n of the current line formatted by the type of column item n.
    void AppendValue(size_t item);
    // The values of the columns not ignored, in their order.
    void AppendKeptValues();
    void AppendKeyValues();
    int Run(SQLiteCursor& statement, const TXString& sql);
    bool KeyRowExists();
    int InsertRow();
    int UpdateRow();
    int UpdateOrInsertRow();
    int InsertRowIfMissing();
    int DeleteRow();
    TXString BuildWhereClause() const;
    void LogSkippedLine(const char* reason);

    SQLiteDB* fConnection;
    const TableSpec* fSpec;
    bool fCreated = false;
    TXStringArray fColumns;
    uint32_t fMode;

    bool fFailed = false;
    bool fInvalidNames = false;
    bool fTableValid = true;
    bool fColumnsValid = true;
    bool fKeysValid = true;
    size_t fSkippedLogged = 0;
    TXString fQuotedTable;
    std::vector<Column> fParsed;
    std::vector<KeyColumn> fKeys;
    TXString fWhere;

    // Statements prepared once and run for every line.
    std::unique_ptr<SQLiteCursor> fInsert, fUpdate, fExists, fDelete;
    TXString fInsertSQL, fUpdateSQL, fExistsSQL, fDeleteSQL;

    // The current line, split into fields; values are built into reused buffers.
    std::vector<std::string_view> fFields;
    struct Bound;
    std::unique_ptr<Bound> fBound;
};
