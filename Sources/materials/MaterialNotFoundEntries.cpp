/*
 * Keeps the entries in the order they were added; Add drops a null but does not look for
 * duplicates, so the caller asks Contains first.
 */
#include "materials/MaterialNotFoundEntries.h"

void MaterialNotFoundEntries::Add(std::unique_ptr<MaterialNotFoundEntry> entry)
{
    if (entry)
        fEntries.push_back(std::move(entry));
}

const MaterialNotFoundEntry* MaterialNotFoundEntries::Get(int position) const
{
    // The sign is tested first, since a negative int cast to size_t would become a huge position.
    return position >= 0 && size_t(position) < fEntries.size() ? fEntries[size_t(position)].get() : nullptr;
}

bool MaterialNotFoundEntries::Contains(const MaterialNotFoundEntry& entry) const
{
    // TXString equality ignores case.
    for (const auto& e : fEntries)
        if (e->GetItem() == entry.GetItem() && e->GetUnitGroup() == entry.GetUnitGroup() && e->GetArea() == entry.GetArea())
            return true;
    return false;
}
