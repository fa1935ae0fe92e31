#pragma once
// The custom unit groups of the current command run, in the order they were added. A unit fills the list
// from its object's records and writes it back onto its object.

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "lists/UnitGroup.h"

class UnitGroupManager : public Singleton {
public:
    static UnitGroupManager* Instance();
    ~UnitGroupManager() override;
    void ClearInstance() override { sInstance = nullptr; }

    // The manager owns the group from now on. Two groups of one name are both kept.
    void AddGroup(std::unique_ptr<UnitGroup> group);
    void ClearGroups() { fGroups.clear(); }
    int32_t GetCount() const { return int32_t(fGroups.size()); }
    UnitGroup* GetAt(int32_t index) const { return fGroups[size_t(index)].get(); }
    // The first group of the construction group (custom names compared ignoring case); none when absent.
    UnitGroup* FindGroup(const ConstructionGroupRef& group) const;
    // One record per group, in list order.
    void AttachGroupsTo(const CADObject& object) const;

private:
    UnitGroupManager() = default;
    std::vector<std::unique_ptr<UnitGroup>> fGroups;
    static UnitGroupManager* sInstance;
};
