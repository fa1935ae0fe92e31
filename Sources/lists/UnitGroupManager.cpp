/*
 * Keeps the groups as owned pointers behind one instance made on first use. Adding ignores a null
 * pointer, lookup scans from the front, and attaching makes a fresh record for each group.
 */
#include "lists/UnitGroupManager.h"

UnitGroupManager* UnitGroupManager::sInstance = nullptr;

UnitGroupManager* UnitGroupManager::Instance()
{
    if (!sInstance) {
        sInstance = new UnitGroupManager;
        RegisterSingleton(sInstance);
    }
    return sInstance;
}

UnitGroupManager::~UnitGroupManager() = default;

void UnitGroupManager::AddGroup(std::unique_ptr<UnitGroup> group)
{
    if (group)
        fGroups.push_back(std::move(group));
}

UnitGroup* UnitGroupManager::FindGroup(const ConstructionGroupRef& group) const
{
    // The list still owns the group returned here, so the pointer ends with ClearGroups.
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        if (IsSameConstructionGroup(g->GetConstructionGroup(), group))
            return g.get();
    return nullptr;
}

void UnitGroupManager::AttachGroupsTo(const CADObject& object) const
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups) {
        DataObject record = g->CreateDataObject();
        if (record.IsValid())
            record.AttachTo(object);
    }
}
