#pragma once
// What one run of the lists, the costing or an export has read from the catalogue, so that lists that walk
// the same parts read each row once: a look-up's answer (its row, or that there is none), a table's
// presence and the data files a table set up. The run owns it and drops it when it ends; any write to the
// catalogue (a row changed, a transaction undone, a table dropped, the connection closed) drops it too, so
// a changed catalogue is read anew. The rows of the data tracker that a list reads back are kept the same
// way, dropped by any write to the tracker. Outside a run every look-up reads the database.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "database/tables/SQLiteDB.h"
#include "sdk/TXString.h"

struct sqlite3_stmt;

// One row as a look-up read it: each column as SQLite answers it in every form the cursor reads.
struct CatalogueRow {
    struct Column {
        int type = 0;  // SQLITE_NULL, SQLITE_TEXT, ...
        bool hasText = false;
        std::string text;  // the stored bytes (UTF-8)
        double real = 0.0;
        int32_t integer = 0;

        // The column of the row the statement stands on.
        static Column Read(sqlite3_stmt* statement, int column);
    };
    std::vector<std::string> names;
    std::vector<Column> columns;
};

class CatalogueReadRun {
public:
    // Opens a run on this thread; a run opened inside another shares the outer one's reads.
    CatalogueReadRun();
    ~CatalogueReadRun();
    CatalogueReadRun(const CatalogueReadRun&) = delete;
    CatalogueReadRun& operator=(const CatalogueReadRun&) = delete;

    // The outermost run open on this thread, or null.
    static CatalogueReadRun* Current();
    // Something wrote to the catalogue: every open run reads it anew.
    static void CatalogueChanged();
    // Something wrote to the data tracker: what runs keep of its rows is dropped.
    static void TrackerChanged();
    // Counts the data tracker's writes: unchanged, what a run keeps of its rows still holds.
    static uint64_t TrackerGeneration();

    // A look-up read before in this run: whether it found a row, and its columns (with the row's values
    // when found); null when this run has not asked it yet.
    struct Answer {
        std::shared_ptr<const CatalogueRow> row;
        bool found = false;
    };
    const Answer* FindLookup(const std::string& key);
    void StoreLookup(const std::string& key, Answer answer);
    // The key of a statement with its values.
    static std::string LookupKey(const TXString& sql, const SQLParams& params);

    std::optional<bool> TableExists(const TXString& name);
    void StoreTableExists(const TXString& name, bool exists);

    // True the first time a data file set-up (its target path) is asked in this run.
    bool FirstSetUp(const TXString& target);

    // What the run made once from the catalogue's files under that key (made now when it has not).
    template <class T, class Make>
    std::shared_ptr<const T> Keep(const std::string& key, Make make)
    {
        return KeepIn<T>(fKept, key, make);
    }

    // The same for what the run read from the data tracker's rows (dropped by the tracker's writes).
    template <class T, class Make>
    std::shared_ptr<const T> KeepTracked(const std::string& key, Make make)
    {
        return KeepIn<T>(fTracked, key, make);
    }

    // Look-ups answered from the run and read from the database, for the benchmarks and tests.
    uint64_t Hits() const { return fHits; }
    uint64_t Reads() const { return fReads; }

private:
    void DropIfChanged();
    using Kept = std::unordered_map<std::string, std::shared_ptr<const void>>;
    template <class T, class Make>
    std::shared_ptr<const T> KeepIn(Kept& kept, const std::string& key, Make make)
    {
        DropIfChanged();
        std::shared_ptr<const void>& held = kept[key];
        if (!held)
            held = std::shared_ptr<const T>(make());
        return std::static_pointer_cast<const T>(held);
    }

    CatalogueReadRun* fOuter = nullptr;
    uint64_t fGeneration = 0;
    uint64_t fTrackerGeneration = 0;
    Kept fTracked;
    std::unordered_map<std::string, Answer> fLookups;
    std::unordered_map<std::string, bool> fTables;
    std::unordered_set<std::string> fSetUps;
    Kept fKept;
    uint64_t fHits = 0;
    uint64_t fReads = 0;
};
