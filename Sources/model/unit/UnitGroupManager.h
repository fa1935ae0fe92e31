#pragma once
// The custom unit groups of the current command run, in the order they were added. Each custom group
// lives in a file of its own in the settings folder ("CustomComponents\<name>.txt"): the file is the
// reference, a unit's records carry a copy to other workstations.

#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "model/unit/UnitGroup.h"

class UnitGroupManager : public Singleton {
public:
    static UnitGroupManager* Instance();
    ~UnitGroupManager() override;
    void ClearInstance() override { sInstance = nullptr; }

    // The cached group of the construction group, read from its file (or its file written) when new.
    static UnitGroup* GetGroup(const ConstructionGroupRef& group);
    static MaterialTemplate* GetGroupMaterial(const ConstructionGroupRef& group);
    static const BoxBodyBase* GetGroupAppearance(const ConstructionGroupRef& group);

    // Reads the group's file (or writes it), then the manager owns the group. Two groups of one name are
    // both kept; look-ups answer the first.
    void AddGroup(std::unique_ptr<UnitGroup> group);
    void ClearGroups() { fGroups.clear(); }
    int32_t GetCount() const { return int32_t(fGroups.size()); }
    UnitGroup* GetAt(int32_t index) const { return fGroups[size_t(index)].get(); }
    // The first cached group of the construction group (custom names compared ignoring case); none when absent.
    UnitGroup* FindGroup(const ConstructionGroupRef& group) const;
    // As FindGroup; a group not cached yet is made from its file and cached.
    UnitGroup* FindOrCreateGroup(const ConstructionGroupRef& group);
    // Writes every cached group to its file; answers the number of groups.
    int32_t SaveAllGroups();
    static void SaveGroups(const std::vector<UnitGroup*>& groups);
    // One record per group, in list order.
    void AttachGroupsTo(const CADObject& object) const;

    // A new custom group of the construction group's name (as spelled there), from its file.
    static std::unique_ptr<UnitGroup> CreateCustomGroup(const ConstructionGroupRef& group);
    // The file of `name` into the group; only a missing file is written, from the group's values. A file
    // that is there but cannot be read is left as it is and logged.
    static void LoadOrCreateGroupFile(UnitGroup& group, const TXString& name);
    static bool WriteGroupFile(UnitGroup& group);
    static void DeleteGroupFile(const UnitGroup& group) { DeleteGroupFileByName(group.GetName()); }
    static void DeleteGroupFileByName(const TXString& name);

    // Names from drawings and dialogs become file names: not empty, not "." or "..", no control character
    // and none of \ / : * ? " < > |.
    static bool IsValidGroupName(const TXString& name);
    // "CustomComponents\<name>.txt", relative to the settings folder.
    static TXString GetGroupFileName(const TXString& name);
    static TXString GetGroupFolder();
    static TXString GetGroupFilePath(const TXString& name);

private:
    UnitGroupManager() = default;
    // A name that may become a file name; the refusal is logged.
    static bool CheckGroupName(const TXString& name);

    std::vector<std::unique_ptr<UnitGroup>> fGroups;
    static UnitGroupManager* sInstance;
};
