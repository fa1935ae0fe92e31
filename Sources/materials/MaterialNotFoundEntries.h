#pragma once
// Materials the cost lines found no catalogue price for, each combination of item, unit group and area
// once, in the order of first occurrence; the missing materials dialog shows them.

#include <memory>
#include <vector>

#include "sdk/TXString.h"

class MaterialNotFoundEntry {
public:
    MaterialNotFoundEntry(const TXString& item, const TXString& unitGroup, const TXString& area)
        : fItem(item), fUnitGroup(unitGroup), fArea(area)
    {
    }

    TXString GetItem() const { return fItem; }
    TXString GetUnitGroup() const { return fUnitGroup; }
    TXString GetArea() const { return fArea; }

private:
    TXString fItem;
    TXString fUnitGroup;
    TXString fArea;
};

class MaterialNotFoundEntries {
public:
    MaterialNotFoundEntries() = default;
    MaterialNotFoundEntries(const MaterialNotFoundEntries&) = delete;
    MaterialNotFoundEntries& operator=(const MaterialNotFoundEntries&) = delete;

    // Appends the entry; the list owns it.
    void Add(std::unique_ptr<MaterialNotFoundEntry> entry);
    int Count() const { return static_cast<int>(fEntries.size()); }
    // The entry at a 0-based position, or null.
    const MaterialNotFoundEntry* Get(int position) const;
    // Whether an entry has the same item, unit group and area, each ignoring case.
    bool Contains(const MaterialNotFoundEntry& entry) const;

private:
    std::vector<std::unique_ptr<MaterialNotFoundEntry>> fEntries;
};
