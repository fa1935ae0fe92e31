#include "worktop/ArbeitsplattenResourceList.h"

#include "hostobjects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "hostobjects/WorktopParameters.h"

namespace {

constexpr const char* kWorktopPlugin = "LW Worktop";
constexpr size_t kMaxEntryName = 255;

}  // namespace

void ArbeitsplattenResourceList::BuildFromLibrary(const TXString& relativeFolder, const TXString& containerName)
{
    fDocumentMode = false;
    fCurrentIndex = 1;
    fCurrentName.Clear();
    BuildList(TXString("lw\\") + relativeFolder, containerName);
}

void ArbeitsplattenResourceList::BuildFromDocument()
{
    fDocumentMode = true;
    fCurrentIndex = 1;
    fCurrentName.Clear();
    BuildDocumentList();
}

void ArbeitsplattenResourceList::BuildList(const TXString& path, const TXString& containerName)
{
    int32_t count = 0;
    BuildFilteredList(path, ObjectType::kSymbolDefinition, count, containerName);
}

void ArbeitsplattenResourceList::BuildDocumentList()
{
    // A list built before is given back first, so building again leaks no host list.
    DisposeHostList();
    fKind = ObjectType::kSymbolDefinition;
    int32_t count = 0;
    const int32_t id = Host().Resources().BuildDocumentResourceList(ObjectType::kSymbolDefinition, count);
    if (id == 0)
        return;
    fListId = id;
    fCount = count;
}

void ArbeitsplattenResourceList::BuildFilteredList(const TXString& path, int16_t type, int32_t& count,
                                                   const TXString& containerName)
{
    DisposeHostList();
    fKind = type;
    count = 0;
    IHostResources& resources = Host().Resources();
    const int32_t id = resources.BuildResourceList(type, path, count);
    if (id == 0) {
        count = 0;
        return;
    }
    fListId = id;
    FilterEntries(containerName, count);
    if (count == 0) {
        resources.DisposeResourceList(fListId);
        fListId = -1;
    }
    fCount = count;
}

MCObjectHandle ArbeitsplattenResourceList::EntryObject(int32_t index) const
{
    IHostResources& resources = Host().Resources();
    if (resources.IsResourceListEntryInDocument(fListId, index))
        return resources.ImportResourceFromList(fListId, index);
    IHostDocument& doc = Host().Document();
    const MCObjectHandle named = doc.GetNamedObject(resources.GetResourceListName(fListId, index));
    return named && doc.GetObjectType(named) == ObjectType::kSymbolDefinition ? named : nullptr;
}

void ArbeitsplattenResourceList::FilterEntries(const TXString& containerName, int32_t& count)
{
    IHostResources& resources = Host().Resources();
    IHostDocument& doc = Host().Document();
    const MCObjectHandle container = containerName.IsEmpty() ? nullptr : doc.GetNamedObject(containerName);
    for (int32_t i = resources.GetResourceListSize(fListId); i >= 1; --i) {
        const MCObjectHandle h = EntryObject(i);
        const MCObjectHandle parent = h ? doc.ParentObject(h) : nullptr;
        const bool keep = (parent && parent == container) || (!h && !parent);
        if (!keep)
            resources.RemoveResourceListEntry(fListId, i);
        else if (!h && resources.GetResourceListName(fListId, i).EqualExact("-"))
            resources.RemoveResourceListEntry(fListId, i);
    }
    count = resources.GetResourceListSize(fListId);
}

void ArbeitsplattenResourceList::ClearList()
{
    IHostResources& resources = Host().Resources();
    for (int32_t i = fCount; i >= 1; --i)
        resources.RemoveResourceListEntry(fListId, i);
    fCount = resources.GetResourceListSize(fListId);
}

TXString ArbeitsplattenResourceList::GetEntryName(int32_t index) const
{
    if (fListId == -1 || index < 1 || index > fCount)
        return TXString();
    TXString name = Host().Resources().GetResourceListName(fListId, index);
    name.Truncate(kMaxEntryName);
    return name;
}

MCObjectHandle ArbeitsplattenResourceList::ImportResource(int32_t index) const
{
    if (fListId == -1 || index < 1 || index > fCount)
        return nullptr;
    return Host().Resources().ImportResourceFromList(fListId, index);
}

MCObjectHandle ArbeitsplattenResourceList::ImportResourceByName(const TXString& name) const
{
    for (int32_t i = 1; i <= fCount; ++i)
        if (GetEntryName(i).EqualNoCase(name.view()))
            return ImportResource(i);
    return nullptr;
}

bool ArbeitsplattenResourceList::IsProfileMissing(const TXString& name)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle h = name.IsEmpty() ? nullptr : doc.GetNamedObject(name);
    return !(h && doc.GetObjectType(h) == ObjectType::kSymbolDefinition);
}

MCObjectHandle ArbeitsplattenResourceList::FindWorktopObject(MCObjectHandle entry)
{
    if (!entry)
        return nullptr;
    for (VWObjectHandle m = VWObjectHandle(entry).GetFirstMember(); m.IsSet(); m = m.GetNext())
        if (m.IsPluginObjectNamed(kWorktopPlugin))
            return m.GetHandle();
    return nullptr;
}

TXString ArbeitsplattenResourceList::ReadWorktopProfileName(MCObjectHandle worktop)
{
    TXString name;
    GetWorktopProfileName(VWObjectHandle(worktop), name);
    return name;
}
