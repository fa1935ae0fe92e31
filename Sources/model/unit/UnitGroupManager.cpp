#include "model/unit/UnitGroupManager.h"

#include <string_view>

#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/materials/CustomUnitGroupsFolder.h"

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

UnitGroup* UnitGroupManager::GetGroup(const ConstructionGroupRef& group) { return Instance()->FindOrCreateGroup(group); }

MaterialTemplate* UnitGroupManager::GetGroupMaterial(const ConstructionGroupRef& group)
{
    UnitGroup* found = GetGroup(group);
    return found ? &found->GetMaterial() : nullptr;
}

const BoxBodyBase* UnitGroupManager::GetGroupAppearance(const ConstructionGroupRef& group)
{
    UnitGroup* found = GetGroup(group);
    return found ? &found->GetAppearance() : nullptr;
}

void UnitGroupManager::AddGroup(std::unique_ptr<UnitGroup> group)
{
    if (!group)
        return;
    LoadOrCreateGroupFile(*group, group->GetName());
    fGroups.push_back(std::move(group));
}

UnitGroup* UnitGroupManager::FindGroup(const ConstructionGroupRef& group) const
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        if (IsSameConstructionGroup(g->GetConstructionGroup(), group))
            return g.get();
    return nullptr;
}

UnitGroup* UnitGroupManager::FindOrCreateGroup(const ConstructionGroupRef& group)
{
    if (UnitGroup* found = FindGroup(group))
        return found;
    fGroups.push_back(CreateCustomGroup(group));
    return fGroups.back().get();
}

std::unique_ptr<UnitGroup> UnitGroupManager::CreateCustomGroup(const ConstructionGroupRef& group)
{
    auto created = std::make_unique<UnitGroup>(group.GetName(), nullptr);
    LoadOrCreateGroupFile(*created, group.GetName());
    return created;
}

int32_t UnitGroupManager::SaveAllGroups()
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        WriteGroupFile(*g);
    return int32_t(fGroups.size());
}

void UnitGroupManager::SaveGroups(const std::vector<UnitGroup*>& groups)
{
    for (UnitGroup* g : groups)
        if (g)
            WriteGroupFile(*g);
}

void UnitGroupManager::AttachGroupsTo(const CADObject& object) const
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->AttachToObject(object);
}

void UnitGroupManager::LoadOrCreateGroupFile(UnitGroup& group, const TXString& name)
{
    if (name.IsEmpty() || !CheckGroupName(name))
        return;
    LWSettingsReader reader(GetGroupFileName(name), false);
    if (reader.IsLoaded()) {
        group.ReadSettings(reader);
        return;
    }
    // Writing over a file that is there but unreadable would lose the user's group.
    if (FileExists(GetGroupFilePath(name))) {
        LWLogger::Instance().AddFormatted("Custom unit group file cannot be read, left as it is: %s",
                                          GetGroupFilePath(name).c_str());
        return;
    }
    WriteGroupFile(group);
}

bool UnitGroupManager::WriteGroupFile(UnitGroup& group)
{
    const TXString name = group.GetName();
    if (!CheckGroupName(name))
        return false;
    CreateFolderPath(GetGroupFolder());
    LWSettingsWriter writer(GetGroupFileName(name));
    bool written = writer.IsOpen();
    if (written) {
        group.WriteSettings(writer);
        written = writer.Close();
    }
    // The earlier file stays; the user finds out why the group's changes are not kept.
    if (!written)
        LWLogger::Instance().AddFormatted("Custom unit group file cannot be written: %s",
                                          GetGroupFilePath(name).c_str());
    return written;
}

void UnitGroupManager::DeleteGroupFileByName(const TXString& name)
{
    if (CheckGroupName(name))
        RemoveFile(GetGroupFilePath(name));
}

bool UnitGroupManager::IsValidGroupName(const TXString& name)
{
    const std::string& s = name.bytes();
    if (s.empty() || s == "." || s == "..")
        return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos)
            return false;
    return true;
}

bool UnitGroupManager::CheckGroupName(const TXString& name)
{
    if (IsValidGroupName(name))
        return true;
    LWLogger::Instance().AddFormatted("Custom unit group name unfit for a file name, no file used: \"%s\"", name.c_str());
    return false;
}

TXString UnitGroupManager::GetGroupFileName(const TXString& name)
{
    return GetNameString(kNameCustomComponents) + "\\" + name + ".txt";
}

TXString UnitGroupManager::GetGroupFolder() { return GetCustomUnitGroupsFolder(); }

TXString UnitGroupManager::GetGroupFilePath(const TXString& name) { return GetGroupFolder() + name + ".txt"; }
