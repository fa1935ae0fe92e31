#pragma once
// One prepared statement of the catalogue database stepping through its rows, the row processors of
// row queries, and the debugging registry of open cursors.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

struct sqlite3_stmt;
class SQLiteCursorProcessor;
struct CatalogueRow;

class SQLiteCursor {
public:
    SQLiteCursor() = default;
    // A statement belongs to one cursor: cursors move, and the cursor moved from holds none.
    SQLiteCursor(const SQLiteCursor&) = delete;
    SQLiteCursor& operator=(const SQLiteCursor&) = delete;
    SQLiteCursor(SQLiteCursor&& other) noexcept;
    SQLiteCursor& operator=(SQLiteCursor&& other) noexcept;
    ~SQLiteCursor();

    // Finalizes the held statement, then holds the new one (may be null).
    void SetStatement(sqlite3_stmt* statement);
    void SetSQL(const TXString& sql) { fSQL = sql; }
    sqlite3_stmt* GetStatement() const { return fStatement; }
    const TXString& GetSQL() const { return fSQL; }
    bool HasStatement() const { return fStatement != nullptr; }

    // True when stepping yields a row; false without a statement, at the end and on any error.
    bool Step();
    // Leaves the row: the statement is reset (it holds the database no longer) but stays prepared; the
    // cursor steps no further until it is prepared again.
    void Rewind();
    // Whether the last step yielded a row: off a row every column reads empty (0, false), so that a
    // look-up that found nothing never answers the row found before it.
    bool OnRow() const { return fOnRow; }
    // A cursor that keeps its statement runs it again, with the new values, when the same text is
    // prepared into it (SQLiteDB::Prepare); its owner rewinds it when done with it for a while.
    void SetKeepsStatement(bool keeps) { fKeepsStatement = keeps; }
    bool KeepsStatement() const { return fKeepsStatement; }
    TXString GetText(int16_t column) const;
    // GetText in the host character set, for dialogs.
    TXString GetDisplayText(int16_t column) const;
    // GetText in the host character set of the job record's texts (the whole table, the reverse of the
    // record's getters).
    TXString GetTextInHostCharset(int16_t column) const;
    char GetChar(int16_t column) const;
    double GetDouble(int16_t column) const;
    int32_t GetInt(int16_t column) const;
    bool GetBool(int16_t column) const;
    bool IsNull(int16_t column) const;
    int GetColumnCount() const;
    // The index of the result column of that name (case-insensitive), or -1.
    int16_t FindColumn(const char* name) const;
    // Steps and hands each row to the processor until it answers non-zero or the rows run out.
    void ProcessRows(SQLiteCursorProcessor& processor);

    // A look-up answered by what a catalogue read run read before: the cursor stands on that row (off any
    // row when found is false; the row then only names the columns) as if it had stepped there, and
    // steps no further until it is prepared again.
    void StandOn(std::shared_ptr<const CatalogueRow> row, bool found);
    // The columns of the statement and, on a row, their values, as the read run keeps them.
    std::shared_ptr<const CatalogueRow> CopyRow() const;

private:
    const CatalogueRow* Kept() const { return fKept.get(); }

    sqlite3_stmt* fStatement = nullptr;
    TXString fSQL;
    // Rows have run out; SQLite would start the statement over on the next step.
    bool fAtEnd = false;
    bool fOnRow = false;
    bool fKeepsStatement = false;
    std::shared_ptr<const CatalogueRow> fKept;  // the row of a look-up answered by a read run
    bool fStandsOnKept = false;
};

class SQLiteCursorProcessor {
public:
    virtual ~SQLiteCursorProcessor() = default;
    // 0 goes on; any other value stops the row loop.
    virtual int ProcessRow(SQLiteCursor* cursor) = 0;
};

// Collects column 0 of every row in its own array.
class SQLiteCursorDefaultProcessor : public SQLiteCursorProcessor {
public:
    int ProcessRow(SQLiteCursor* cursor) override;
    TXStringArray GetValues() const { return fValues; }

private:
    TXStringArray fValues;
};

// Appends column 0 of every row to the caller's array.
class SQLiteStringArrayFiller : public SQLiteCursorProcessor {
public:
    explicit SQLiteStringArrayFiller(TXStringArray& values) : fValues(&values) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    TXStringArray* fValues;
};

// Finds the first row (id, former_id) whose "|"-separated former ids hold the wanted id exactly.
class FindIDByOldIDProcessor : public SQLiteCursorProcessor {
public:
    explicit FindIDByOldIDProcessor(const TXString& formerId) : fFormerId(formerId) {}
    int ProcessRow(SQLiteCursor* cursor) override;
    TXString GetFoundId() const { return fFoundId; }

private:
    TXString fFoundId;
    TXString fFormerId;
};

struct SQLiteCursorInfo {
    uint32_t number = 0;
    TXString text;
};

// Open cursors, for debugging; removed entries leave null slots.
class SQLiteCursorInfos : public Singleton {
public:
    static SQLiteCursorInfos& Instance();
    ~SQLiteCursorInfos() override;
    void ClearInstance() override { sInstance = nullptr; }

    void AddCursor(uint32_t number, const TXString& text);
    void RemoveCursor(uint32_t number);
    // Writes the live entries to the run log; answers the number of slots.
    size_t DumpCursors();
    size_t GetSlotCount() const { return fEntries.size(); }

private:
    SQLiteCursorInfos() { RegisterSingleton(this); }
    std::vector<SQLiteCursorInfo*> fEntries;
    static SQLiteCursorInfos* sInstance;
};
