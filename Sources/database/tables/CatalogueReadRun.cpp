/*
 * Keeps what a run has read in maps that are emptied lazily. Writers only bump a global counter;
 * the run compares it with its own copy at its next access and clears what is stale, so each find
 * or store goes through DropIfChanged first. Catalogue and tracker have separate counters, so a
 * tracker write leaves the look-ups in place.
 */
#include "database/tables/CatalogueReadRun.h"

#include <sqlite3.h>

#include <cstring>

namespace {

thread_local CatalogueReadRun* tRun = nullptr;
// Bumped by every write to the catalogue; a run whose reads are older drops them.
uint64_t gGeneration = 0;
uint64_t gTrackerGeneration = 0;

void AppendValue(std::string& key, const SQLValue& value)
{
    // The separator and kind letter keep values apart: integer 1 gives I1, text "1" gives T1.
    key += '\x1f';
    switch (value.kind) {
    case SQLValue::Kind::Null: key += 'N'; break;
    case SQLValue::Kind::Text: key += 'T'; key += value.text.bytes(); break;
    // The raw bytes tell apart reals that a rounded decimal text would merge.
    case SQLValue::Kind::Real: {
        char bytes[sizeof value.real];
        std::memcpy(bytes, &value.real, sizeof bytes);
        key += 'R';
        key.append(bytes, sizeof bytes);
        break;
    }
    case SQLValue::Kind::Integer: key += 'I'; key += std::to_string(value.integer); break;
    }
}

}  // namespace

CatalogueRow::Column CatalogueRow::Column::Read(sqlite3_stmt* statement, int column)
{
    // SQLite leaves the type undefined once a value has been converted, and the byte count belongs
    // to the text just fetched. NULL leaves hasText false and the numbers 0.
    Column c;
    // In the order the cursor reads them: the type before any conversion, then text, real, integer.
    c.type = sqlite3_column_type(statement, column);
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) {
        c.hasText = true;
        c.text.assign(text, size_t(sqlite3_column_bytes(statement, column)));
    }
    c.real = sqlite3_column_double(statement, column);
    c.integer = sqlite3_column_int(statement, column);
    return c;
}

CatalogueReadRun::CatalogueReadRun() : fOuter(tRun), fGeneration(gGeneration), fTrackerGeneration(gTrackerGeneration)
{
    // A nested run never becomes current, so its destructor leaves the outer one in place.
    if (!tRun)
        tRun = this;
}

CatalogueReadRun::~CatalogueReadRun()
{
    if (tRun == this)
        tRun = fOuter;
}

CatalogueReadRun* CatalogueReadRun::Current() { return tRun; }

void CatalogueReadRun::CatalogueChanged() { ++gGeneration; }

void CatalogueReadRun::TrackerChanged() { ++gTrackerGeneration; }

uint64_t CatalogueReadRun::TrackerGeneration() { return gTrackerGeneration; }

void CatalogueReadRun::DropIfChanged()
{
    // Checked before the early return below, which looks at the catalogue counter alone.
    if (fTrackerGeneration != gTrackerGeneration) {
        fTracked.clear();
        fTrackerGeneration = gTrackerGeneration;
    }
    if (fGeneration == gGeneration)
        return;
    fLookups.clear();
    fTables.clear();
    fSetUps.clear();
    fKept.clear();
    fGeneration = gGeneration;
}

std::string CatalogueReadRun::LookupKey(const TXString& sql, const SQLParams& params)
{
    std::string key = sql.bytes();
    for (const SQLValue& value : params)
        AppendValue(key, value);
    return key;
}

// The pointer holds only until the entry is dropped or replaced. A miss counts as a read.
const CatalogueReadRun::Answer* CatalogueReadRun::FindLookup(const std::string& key)
{
    DropIfChanged();
    const auto found = fLookups.find(key);
    if (found == fLookups.end()) {
        ++fReads;
        return nullptr;
    }
    ++fHits;
    return &found->second;
}

void CatalogueReadRun::StoreLookup(const std::string& key, Answer answer)
{
    // Without this, an answer stored after a write would be cleared by the next access.
    DropIfChanged();
    fLookups[key] = std::move(answer);
}

std::optional<bool> CatalogueReadRun::TableExists(const TXString& name)
{
    DropIfChanged();
    const auto found = fTables.find(name.bytes());
    // Not asked yet, as opposed to a stored false, which means the table is known to be absent.
    if (found == fTables.end())
        return std::nullopt;
    return found->second;
}

void CatalogueReadRun::StoreTableExists(const TXString& name, bool exists)
{
    DropIfChanged();
    fTables[name.bytes()] = exists;
}

bool CatalogueReadRun::FirstSetUp(const TXString& target)
{
    DropIfChanged();
    // After a catalogue write the set is empty, so the same target answers true again.
    return fSetUps.insert(target.bytes()).second;
}
