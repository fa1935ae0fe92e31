/*
 * Finds a text by binary search in the generated, id-sorted array, after a process-wide override
 * map that Lookup asks first. ListOf reads the array alone, so an override changes a text but not
 * its list.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <map>

namespace stringtable {
namespace {

std::map<uint16_t, std::string>& Overrides()
{
    static std::map<uint16_t, std::string> overrides;
    return overrides;
}

const StringEntry* Find(uint16_t id)
{
    const StringEntry* end = kEntries + kEntryCount;
    const StringEntry* it =
        std::lower_bound(kEntries, end, id, [](const StringEntry& e, uint16_t key) { return e.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

}  // namespace

std::string_view Lookup(uint16_t id)
{
    const auto& overrides = Overrides();
    if (!overrides.empty()) {
        // The returned view points into the map's own string, so replacing this override or
        // calling ClearOverrides ends its validity.
        auto it = overrides.find(id);
        if (it != overrides.end())
            return it->second;
    }
    const StringEntry* entry = kEntryCount ? Find(id) : nullptr;
    return entry ? std::string_view(entry->bytes, entry->length) : std::string_view();
}

uint16_t ListOf(uint16_t id)
{
    const StringEntry* entry = kEntryCount ? Find(id) : nullptr;
    return entry ? entry->list : 0;
}

void SetOverride(uint16_t id, std::string bytes)
{
    Overrides()[id] = std::move(bytes);
}

void ClearOverrides()
{
    Overrides().clear();
}

}  // namespace stringtable
