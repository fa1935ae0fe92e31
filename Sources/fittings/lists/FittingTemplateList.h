#pragma once
// Fitting records kept as templates for elements not made yet (component FAUF, id -1): the front-design
// preferences hold one list per kind of divider and copy it onto each new divider node.

#include <vector>

#include "hostobjects/records/FittingRecord.h"

class CabinetUnit;
class FittingList;
class FrontNode;

class FittingTemplateList {
public:
    int GetCount() const { return int(fItems.size()); }
    const FittingRecord& GetAt(int i) const { return fItems[size_t(i)]; }
    void Add(const FittingRecord& record) { fItems.push_back(record); }
    void Clear() { fItems.clear(); }
    // Appends a copy of every record.
    void CopyInto(FittingList& list) const;

    // The records go into the unit's list with the node's id, each through the list's checks for the
    // node; nothing for a node of another kind.
    void ApplyToHorizontal(const FrontNode& node, FittingList& list, CabinetUnit* unit) const;  // 'D', 'K'
    void ApplyToShelf(const FrontNode& node, FittingList& list, CabinetUnit* unit) const;       // 'E', 'F'
    // 'M': every side when allSides, else the sides 'l' and 'L' only.
    void ApplyToPartition(const FrontNode& node, FittingList& list, CabinetUnit* unit, bool allSides) const;
    void ApplyToPartitionSide(const FrontNode& node, FittingList& list, CabinetUnit* unit, char side) const;

private:
    template <class Accept>
    void CopyWithId(const FrontNode& node, FittingList& list, Accept accept) const;

    std::vector<FittingRecord> fItems;
};
