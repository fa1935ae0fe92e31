#include "worktop/ArbeitsplattenResourceList.h"

#include <algorithm>

#include "dialogs/ResourceDisplayControl.h"
#include "hostobjects/objects/ImportedSymbol.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "hostobjects/pio/WorktopParameters.h"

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
    if (fListId == -1 || index < 1)
        return nullptr;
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

MCObjectHandle ArbeitsplattenResourceList::ImportEntryWithProfile(int32_t index) const
{
    if (fCount <= 0 || fDocumentMode)
        return nullptr;
    const MCObjectHandle entry = ImportResource(index);
    ImportResourceByName(fCurrentName);
    return entry;
}

void ArbeitsplattenResourceList::ShowResource(int32_t index, ResourceDisplayControl& control, int16_t option1,
                                              int16_t option2)
{
    fCurrentName.Clear();
    if (fDocumentMode)
        ShowDocumentResource(index, control, option1, option2);
    else
        ShowLibraryResource(index, control, option1, option2);
}

void ArbeitsplattenResourceList::ShowResourceName(int32_t index, ResourceDisplayControl& control, int16_t option1,
                                                  int16_t option2) const
{
    control.ShowByName(GetEntryName(index), option1, option2);
}

void ArbeitsplattenResourceList::ShowCurrentProfile(ResourceDisplayControl& control, int16_t option1,
                                                    int16_t option2) const
{
    control.ClearWith(option1, option2);
    if (fDocumentMode || !IsCurrentProfileMissing()) {
        control.ShowByName(fCurrentName, option1, option2);
        return;
    }
    const MCObjectHandle profile = ImportResourceByName(fCurrentName);
    ImportedSymbol guard(profile, false);
    control.ShowObject(profile, option1, option2);
}

void ArbeitsplattenResourceList::ShowNamedResource(const ArbeitsplattenResourceList& list, const TXString& name,
                                                   ResourceDisplayControl& control, int16_t option1, int16_t option2)
{
    const bool present = !IsProfileMissing(name);
    const MCObjectHandle imported = list.ImportResourceByName(name);
    ImportedSymbol guard(imported, present);
    if (imported || !name.IsEmpty())
        control.ShowByName(name, option1, option2);
}

void ArbeitsplattenResourceList::ShowDocumentResource(int32_t index, ResourceDisplayControl& control,
                                                      int16_t option1, int16_t option2)
{
    control.ClearWith(option1, option2);
    const MCObjectHandle worktop = FindWorktopObject(EntryObject(index));
    if (!worktop)
        return;
    fCurrentName = ReadWorktopProfileName(worktop);
    Host().Document().ResetObject(worktop);
    ShowResourceName(index, control, option1, option2);
}

void ArbeitsplattenResourceList::ShowLibraryResource(int32_t index, ResourceDisplayControl& control,
                                                     int16_t option1, int16_t option2)
{
    const VWResourceNames before;
    control.ClearWith(option1, option2);
    // A symbol the document held already is shown but never deleted.
    const bool present = !IsProfileMissing(GetEntryName(index));
    const MCObjectHandle entry = ImportResource(index);
    ImportedSymbol entryGuard(entry, present);
    const MCObjectHandle worktop = FindWorktopObject(entry);
    if (!worktop)
        return;
    fCurrentName = ReadWorktopProfileName(worktop);
    if (IsCurrentProfileMissing()) {
        // The sample is rebuilt with its profile, which goes again at once.
        const MCObjectHandle profile = IsProfileMissing(fCurrentName) ? ImportResourceByName(fCurrentName) : nullptr;
        ImportedSymbol profileGuard(profile, false);
        Host().Document().ResetObject(worktop);
        fPreviewWorktop = worktop;
    }
    ShowResourceName(index, control, option1, option2);
    before.RemoveResourcesOf(VWObjectHandle(entry));
}

bool ArbeitsplattenResourceList::DocumentEntryHoldsWorktop(int32_t index) const
{
    return FindWorktopObject(EntryObject(index)) != nullptr;
}

bool ArbeitsplattenResourceList::LibraryEntryHoldsWorktop(int32_t index, const VWResourceNames& before) const
{
    const bool present = !IsProfileMissing(GetEntryName(index));
    const MCObjectHandle entry = ImportResource(index);
    ImportedSymbol guard(entry, present);
    if (!FindWorktopObject(entry))
        return false;
    before.RemoveResourcesOf(VWObjectHandle(entry));
    return true;
}

int32_t ArbeitsplattenResourceList::SeekLibraryWorktop(int32_t index, int step) const
{
    const VWResourceNames before;
    for (int32_t i = index; i >= 1 && i <= fCount; i += step)
        if (LibraryEntryHoldsWorktop(i, before))
            return i;
    return 0;
}

void ArbeitsplattenResourceList::StepBack()
{
    if (fCurrentIndex > 0)
        --fCurrentIndex;
    if (fDocumentMode)
        FindPreviousDocumentWorktop();
    else
        FindPreviousLibraryWorktop();
}

void ArbeitsplattenResourceList::StepForward()
{
    if (fCurrentIndex < fCount)
        ++fCurrentIndex;
    if (fDocumentMode)
        FindNextDocumentWorktop();
    else
        FindNextLibraryWorktop();
}

bool ArbeitsplattenResourceList::FindFirstDocumentWorktop()
{
    fCurrentIndex = -1;
    for (int32_t i = 1; i <= fCount; ++i)
        if (DocumentEntryHoldsWorktop(i)) {
            fCurrentIndex = int16_t(i);
            return true;
        }
    fCount = 0;
    return false;
}

bool ArbeitsplattenResourceList::FindFirstLibraryWorktop()
{
    fCurrentIndex = -1;
    const int32_t found = SeekLibraryWorktop(1, 1);
    if (found == 0) {
        fCount = 0;
        return false;
    }
    fCurrentIndex = int16_t(found);
    return true;
}

void ArbeitsplattenResourceList::FindNextDocumentWorktop()
{
    for (int32_t i = fCurrentIndex; i <= fCount; ++i) {
        const MCObjectHandle h = EntryObject(i);
        if (!h || FindWorktopObject(h)) {
            fCurrentIndex = int16_t(i);
            return;
        }
    }
    fCurrentIndex = int16_t(fCount);
}

void ArbeitsplattenResourceList::FindPreviousDocumentWorktop()
{
    for (int32_t i = fCurrentIndex; i >= 1; --i) {
        const MCObjectHandle h = EntryObject(i);
        if (!h) {
            fCurrentIndex = 1;
            return;
        }
        if (FindWorktopObject(h)) {
            fCurrentIndex = int16_t(i);
            return;
        }
    }
    fCurrentIndex = 0;
}

void ArbeitsplattenResourceList::FindNextLibraryWorktop()
{
    const int32_t found = SeekLibraryWorktop(std::max<int32_t>(fCurrentIndex, 1), 1);
    fCurrentIndex = int16_t(found != 0 ? found : fCount + 1);
}

void ArbeitsplattenResourceList::FindPreviousLibraryWorktop()
{
    const int32_t found = SeekLibraryWorktop(std::min<int32_t>(fCurrentIndex, fCount), -1);
    fCurrentIndex = int16_t(found);
}

bool ArbeitsplattenResourceList::HasDocumentWorktopFrom(int32_t index, int step) const
{
    if (!fDocumentMode)
        return false;
    for (int32_t i = index; i >= 1 && i <= fCount; i += step) {
        const MCObjectHandle h = EntryObject(i);
        if (!h)
            return false;
        if (FindWorktopObject(h))
            return true;
    }
    return false;
}

bool ArbeitsplattenResourceList::HasNextDocumentWorktop() const { return HasDocumentWorktopFrom(fCurrentIndex + 1, 1); }

bool ArbeitsplattenResourceList::HasPreviousDocumentWorktop() const
{
    return HasDocumentWorktopFrom(std::min<int32_t>(fCurrentIndex - 1, fCount), -1);
}

bool ArbeitsplattenResourceList::HasNextLibraryWorktop() const
{
    return SeekLibraryWorktop(std::max<int32_t>(fCurrentIndex, 1), 1) != 0;
}

bool ArbeitsplattenResourceList::HasPreviousLibraryWorktop() const
{
    if (fDocumentMode)
        return false;
    return SeekLibraryWorktop(std::min<int32_t>(fCurrentIndex - 1, fCount), -1) != 0;
}
