#pragma once
// Table specs: a table name with its column and index spec texts, the spec file they come from, and
// the statements a spec yields.

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Replaces the array's contents by the TAB-separated items of a spec text: one trailing CR LF, CR and
// LF and one leading "#" are removed first; empty items are dropped.
void SplitSpecText(const TXString& text, TXStringArray& items);

struct TableSpec {
    TableSpec() = default;
    TableSpec(const TXString& tableName, const TXString& columnSpec, const TXString& indexSpec)
        : fTableName(tableName), fColumnSpec(columnSpec), fIndexSpec(indexSpec) {}

    TXString GetTableName() const { return fTableName; }
    const TXString& GetColumnSpec() const { return fColumnSpec; }
    const TXString& GetIndexSpec() const { return fIndexSpec; }
    void SetTableName(const TXString& name) { fTableName = name; }
    void SetColumnSpec(const TXString& spec) { fColumnSpec = spec; }
    void SetIndexSpec(const TXString& spec) { fIndexSpec = spec; }
    void GetColumnItems(TXStringArray& items) const { SplitSpecText(fColumnSpec, items); }
    void GetIndexItems(TXStringArray& items) const { SplitSpecText(fIndexSpec, items); }
    // A table name and at least one column item.
    bool IsComplete() const;

    TXString fTableName;
    TXString fColumnSpec;
    TXString fIndexSpec;
};

// Parts of one column item: "IGNORE", "name|type" or "name" (type "text").
struct SpecColumn {
    TXString name;    // as written (a leading "#" kept)
    TXString type;
    bool ignore = false;
    bool isText = false;  // type equal to TEXT ignoring case
    static SpecColumn Parse(const TXString& item);
    // The column's name in the table: one leading "#" dropped.
    TXString TableColumnName() const;
};

// Parts of one index item: "a, b" (plain index) or "a, b|kind" (unique index).
struct SpecIndex {
    TXStringArray columns;  // spaces and TABs around each name removed
    bool unique = false;
    TXString kind;          // the text after the first "|"
    static SpecIndex Parse(const TXString& item);
};

// Key columns of the import: the first index item whose kind is "primary", else the first "unique".
TXStringArray GetSpecKeyColumns(const TableSpec& spec);

// The reader of a spec file: lines "key:value" with the keys tablename, columns and indexes.
class SQLiteTableSpecFile : public LWDatei {
public:
    SQLiteTableSpecFile() = default;
    // Reads the data folder's file of that name, without a line table.
    explicit SQLiteTableSpecFile(const TXString& name) : LWDatei(name, LWDatei::kNoIndex) {}
    ~SQLiteTableSpecFile() override = default;
    // Fills the spec from the three keys; a missing key gives an empty text. No completeness check.
    void ReadSpec(TableSpec& spec);
};

// Reads a spec from a spec file; false when the file cannot be read (after the file access alert).
bool ReadTableSpecFile(const TXString& path, TableSpec& spec);
