#pragma once
// The catalogue tables of many fitting refreshes in a row (the reading of a unit): each table is made
// once and keeps its prepared look-ups. While a cache is in use (Use), the fitting list's refreshes take
// their tables from it instead of making one per record; when the use ends, every cursor is rewound, so
// that no table holds a read on the database until the next use.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/TXString.h"

class BeschlagsInfoInterface;
class SQLiteSalesTable;
class SQLiteTable;

class FittingsTableCache {
public:
    FittingsTableCache();
    FittingsTableCache(const FittingsTableCache&) = delete;
    FittingsTableCache& operator=(const FittingsTableCache&) = delete;
    ~FittingsTableCache();

    // The tables of the fitting type tables' Create... functions and of MakeSQLTable, made on first use;
    // null when the table cannot be made (its class is not part of this build).
    BeschlagsInfoInterface* GetInfo(int16_t kind);
    SQLiteSalesTable* GetSales(int16_t kind);
    SQLiteTable* GetNamed(const TXString& name);
    void ReleaseRows();

    // Makes the cache the one in use on this thread until it ends (then the one before it again). The
    // rows are released when the outermost use of the cache ends.
    class Use {
    public:
        explicit Use(FittingsTableCache& cache);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        FittingsTableCache& fCache;
        FittingsTableCache* fPrevious;
    };
    // Null outside a use.
    static FittingsTableCache* Current();
    bool IsInUse() const { return fUses > 0; }

    // A table for one refresh: the cache's in use, else one made for it and deleted with it.
    template <class T>
    class Borrowed {
    public:
        Borrowed(T* cached, std::unique_ptr<T> owned) : fOwned(std::move(owned)), fTable(fOwned ? fOwned.get() : cached) {}
        T* get() const { return fTable; }
        T* operator->() const { return fTable; }
        explicit operator bool() const { return fTable != nullptr; }

    private:
        std::unique_ptr<T> fOwned;
        T* fTable;
    };
    static Borrowed<BeschlagsInfoInterface> Info(int16_t kind);
    static Borrowed<SQLiteSalesTable> Sales(int16_t kind);
    static Borrowed<SQLiteTable> Named(const TXString& name);

private:
    // Makes a made table keep its statements and remembers it for ReleaseRows.
    void Keep(SQLiteTable* table);

    std::map<int16_t, std::unique_ptr<BeschlagsInfoInterface>> fInfo;
    std::map<int16_t, std::unique_ptr<SQLiteSalesTable>> fSales;
    std::map<std::string, std::unique_ptr<SQLiteTable>> fNamed;
    std::vector<SQLiteTable*> fAll;
    int fUses = 0;
};

// The tables of the reading under way, else the step's own (made in use for it, and gone with it).
class StepTables {
public:
    StepTables() : fUse(FittingsTableCache::Current() ? *FittingsTableCache::Current() : fOwn) {}
    FittingsTableCache& Get() { return *FittingsTableCache::Current(); }

private:
    FittingsTableCache fOwn;
    FittingsTableCache::Use fUse;
};
