/*
 * Makes fitting tables on first request and hands the same ones out again while a cache is in use.
 * Use sets the thread's current cache, and the static Info, Sales and Named borrow from it or make
 * a table of their own when there is none. When the last use of a cache ends, its tables release
 * their rows but stay made for the next use.
 */
#include "model/fittings/FittingsTableCache.h"

#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SQLiteTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

namespace {

// One pointer per thread: a use on one thread does not lend its tables to another.
thread_local FittingsTableCache* sCurrent = nullptr;

}  // namespace

FittingsTableCache::FittingsTableCache() = default;
// The owning maps need the complete table types to delete them, and the header only declares
// those.
FittingsTableCache::~FittingsTableCache() = default;

void FittingsTableCache::Keep(SQLiteTable* table)
{
    if (!table)
        return;
    table->KeepStatements();
    fAll.push_back(table);
}

BeschlagsInfoInterface* FittingsTableCache::GetInfo(int16_t kind)
{
    auto found = fInfo.find(kind);
    if (found == fInfo.end()) {
        // A null result is stored as well, so a table that cannot be made is not tried again on
        // each request.
        found = fInfo.emplace(kind, std::unique_ptr<BeschlagsInfoInterface>(CreateFittingsInfoForFittingType(kind))).first;
        // An info object that is not an SQLiteTable gives null here and is skipped by Keep; the
        // map still owns it.
        Keep(dynamic_cast<SQLiteTable*>(found->second.get()));
    }
    return found->second.get();
}

SQLiteSalesTable* FittingsTableCache::GetSales(int16_t kind)
{
    auto found = fSales.find(kind);
    if (found == fSales.end()) {
        found = fSales.emplace(kind, std::unique_ptr<SQLiteSalesTable>(CreateSalesTableForFittingType(kind))).first;
        Keep(found->second.get());
    }
    return found->second.get();
}

SQLiteTable* FittingsTableCache::GetNamed(const TXString& name)
{
    // The key is the byte text of the name, so spellings that differ in case get separate entries.
    auto found = fNamed.find(name.bytes());
    if (found == fNamed.end()) {
        found = fNamed.emplace(name.bytes(), std::unique_ptr<SQLiteTable>(MakeSQLTable(name))).first;
        Keep(found->second.get());
    }
    return found->second.get();
}

void FittingsTableCache::ReleaseRows()
{
    for (SQLiteTable* table : fAll)
        table->ReleaseRows();
}

FittingsTableCache::Use::Use(FittingsTableCache& cache) : fCache(cache), fPrevious(sCurrent)
{
    ++cache.fUses;
    sCurrent = &cache;
}

FittingsTableCache::Use::~Use()
{
    // With two nested uses of one cache the count goes 2, 1, 0, and the rows are released at 0,
    // not while the outer use still reads. Uses must end in reverse order, as each puts back the
    // cache it found.
    if (--fCache.fUses == 0)
        fCache.ReleaseRows();
    sCurrent = fPrevious;
}

FittingsTableCache* FittingsTableCache::Current() { return sCurrent; }

FittingsTableCache::Borrowed<BeschlagsInfoInterface> FittingsTableCache::Info(int16_t kind)
{
    if (sCurrent)
        return {sCurrent->GetInfo(kind), nullptr};
    return {nullptr, std::unique_ptr<BeschlagsInfoInterface>(CreateFittingsInfoForFittingType(kind))};
}

FittingsTableCache::Borrowed<SQLiteSalesTable> FittingsTableCache::Sales(int16_t kind)
{
    if (sCurrent)
        return {sCurrent->GetSales(kind), nullptr};
    return {nullptr, std::unique_ptr<SQLiteSalesTable>(CreateSalesTableForFittingType(kind))};
}

FittingsTableCache::Borrowed<SQLiteTable> FittingsTableCache::Named(const TXString& name)
{
    if (sCurrent)
        return {sCurrent->GetNamed(name), nullptr};
    return {nullptr, std::unique_ptr<SQLiteTable>(MakeSQLTable(name))};
}
