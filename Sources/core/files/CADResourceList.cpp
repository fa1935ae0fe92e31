/*
 * Holds one host resource list together with the index files of its folder, and gives the entries
 * by zero-based index, where the host counts from 1. A list is either built unfiltered for one
 * kind or chosen by SetFolder, which tries several kinds, filters out what the document already
 * has and sets the owner's preview to match. An fListId of -1 means no list is held. RemoveEntry
 * leaves fCount alone until RefreshCount is called.
 */
#include "core/files/CADResourceList.h"

#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

// Tried in this order until one yields entries.
constexpr int16_t kListKinds[] = {ObjectType::kSymbolDefinition,   ObjectType::kWorksheet,
                                  ObjectType::kTexture,            ObjectType::kHatch,
                                  ObjectType::kLibraryResource119, ObjectType::kLibraryResource120,
                                  ObjectType::kLibraryResource115};

constexpr size_t kMaxEntryName = 255;

}  // namespace

CADResourceList::CADResourceList(int16_t kind)
{
    BuildUnfiltered(kind, "lw");
}

CADResourceList::CADResourceList(CADResourceListOwner* owner, int16_t kind) : CADResourceList(kind)
{
    fOwner = owner;
    if (fOwner)
        fOwner->PresetPreview3D();
}

CADResourceList::CADResourceList(CADResourceListOwner* owner, const TXString& folder, const TXString& prefixFlag)
    : fOwner(owner)
{
    SetFolder(folder, prefixFlag);
}

CADResourceList::CADResourceList(int16_t kind, const TXString& subFolder)
{
    BuildUnfiltered(kind, subFolder);
}

CADResourceList::~CADResourceList()
{
    DisposeHostList();
}

void CADResourceList::BuildUnfiltered(int16_t kind, const TXString& subFolder)
{
    fKind = kind;
    int32_t count = 0;
    const int32_t id = Host().Resources().BuildResourceList(kind, subFolder, count);
    if (id != 0 && count > 0) {
        fListId = id;
        fCount = count;
    } else if (id != 0) {
        Host().Resources().DisposeResourceList(id);
    }
}

void CADResourceList::DisposeHostList()
{
    if (fListId != -1)
        Host().Resources().DisposeResourceList(fListId);
    // Reset so that a later call, such as the destructor's, does not release the same id twice.
    fListId = -1;
    fCount = 0;
}

void CADResourceList::Filter(int32_t listId, int32_t& count, int16_t kind)
{
    IHostResources& resources = Host().Resources();
    IHostDocument& doc = Host().Document();
    // Runs from the last entry down, so a removal does not renumber the entries still to come.
    for (int32_t entry = resources.GetResourceListSize(listId); entry >= 1; --entry) {
        const TXString name = resources.GetResourceListName(listId, entry);
        const MCObjectHandle present = doc.GetNamedObject(name);
        // An object of the same name but another type does not remove an entry, unless kind is -1,
        // which accepts any type. Entries named "-" go in either case.
        if ((present && (kind == -1 || doc.GetObjectType(present) == kind)) || name.EqualExact("-"))
            resources.RemoveResourceListEntry(listId, entry);
    }
    count = resources.GetResourceListSize(listId);
}

void CADResourceList::BuildHostList(const TXString& subFolder, int16_t kind, int32_t& listId, int32_t& count)
{
    IHostResources& resources = Host().Resources();
    count = 0;
    listId = resources.BuildResourceList(kind, subFolder, count);
    if (listId == 0) {
        // The host's 0 becomes the -1 used here, so callers get either a list with entries or -1
        // with count 0.
        listId = -1;
        count = 0;
        return;
    }
    Filter(listId, count, kind);
    if (count == 0) {
        resources.DisposeResourceList(listId);
        listId = -1;
    }
}

// prefixFlag matters only by being empty or not: "Walls" with any flag becomes "lw\Walls".
void CADResourceList::SetFolder(const TXString& folder, const TXString& prefixFlag)
{
    // The current folder is the list's folder, so it is compared with the prefix in place.
    const TXString listFolder = prefixFlag.IsEmpty() ? folder : TXString("lw\\") + folder;
    if (!fCurrentFolder.IsEmpty() && listFolder.EqualNoCase(fCurrentFolder.view()))
        return;
    fIndexFiles.Clear();
    fIndexFiles.LoadFolder(folder, true);
    // Without an owner only the index files are loaded; the host list and the current folder stay
    // as they were.
    if (!fOwner)
        return;
    DisposeHostList();
    int32_t listId = -1;
    int32_t count = 0;
    for (int16_t kind : kListKinds) {
        // Set before the build, so fKind names the last kind tried even when none has entries, and
        // the preview below follows it.
        fKind = kind;
        BuildHostList(listFolder, kind, listId, count);
        if (listId != -1 && count > 0)
            break;
    }
    if (fKind == ObjectType::kTexture && !Host().Application().IsRenderingModuleAvailable() && listId != -1) {
        Host().Resources().DisposeResourceList(listId);
        listId = -1;
        count = 0;
    }
    switch (fKind) {
    case ObjectType::kWorksheet: fOwner->PresetPreviewKind18(); break;
    case ObjectType::kHatch:
    case ObjectType::kLibraryResource119:
    case ObjectType::kLibraryResource120: fOwner->PresetPreview2D(); break;
    case ObjectType::kTexture: fOwner->PresetPreviewTexture(); break;
    default: fOwner->PresetPreview3D(); break;
    }
    fListId = listId;
    fCount = count;
    fCurrentFolder = listFolder;
}

TXString CADResourceList::GetName(int32_t index) const
{
    if (fListId == -1 || index < 0)
        return TXString();
    TXString name = Host().Resources().GetResourceListName(fListId, index + 1);
    name.Truncate(kMaxEntryName);
    return name;
}

MCObjectHandle CADResourceList::GetEntryObject(int32_t index) const
{
    if (fListId == -1 || index < 0)
        return nullptr;
    return Host().Resources().ImportResourceFromList(fListId, index + 1);
}

void CADResourceList::RemoveEntry(int32_t index)
{
    if (fListId != -1 && index >= 0)
        Host().Resources().RemoveResourceListEntry(fListId, index + 1);
}

void CADResourceList::RefreshCount()
{
    fCount = fListId == -1 ? 0 : Host().Resources().GetResourceListSize(fListId);
}

void CADResourceList::RefilterAll()
{
    // With -1 an entry goes when any object in the document has its name. A list emptied here
    // keeps its id, with fCount 0.
    if (fListId != -1)
        Filter(fListId, fCount, -1);
}
