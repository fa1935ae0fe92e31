/*
 * Finds the resources that appeared between two snapshots of the document's list and deletes them.
 * The constructor takes the first snapshot, so the object has to exist before the import starts;
 * RemoveNewResources compares by name and type.
 */
#include "frame/ImportedResourceCleanup.h"

#include "fronts/builders/HandleSymbols.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {
constexpr int16_t kHandlePartKind = 1003;

bool IsHandleResource(const TXString& name)
{
    const SymbolExtent extent(name);
    return extent.HasRecord() &&
           (extent.GetPartKind() == kHandlePartKind || extent.GetPartKind() == kHandleProfilePartKind);
}
}  // namespace

ImportedResourceCleanup::ImportedResourceCleanup(int16_t resourceType)
    : fType(resourceType), fBefore(std::make_unique<VWResourceList>(resourceType))
{
}

void ImportedResourceCleanup::TakeAfter() { fAfter = std::make_unique<VWResourceList>(fType); }

void ImportedResourceCleanup::RemoveNewResources()
{
    // Without an earlier TakeAfter, the document's state at this call is the "after" list.
    if (!fAfter)
        TakeAfter();
    if (fAfter->GetCount() == fBefore->GetCount())
        return;
    IHostDocument& doc = Host().Document();
    // Names first: deleting a resource changes nothing of the others' names.
    std::vector<std::pair<TXString, int16_t>> before;
    for (int32_t j = 0; j < fBefore->GetCount(); ++j) {
        const MCObjectHandle h = fBefore->GetAt(j).GetHandle();
        before.emplace_back(doc.GetObjectName(h), doc.GetObjectType(h));
    }
    for (int32_t i = fAfter->GetCount() - 1; i >= 0; --i) {
        const MCObjectHandle h = fAfter->GetAt(i).GetHandle();
        const TXString name = doc.GetObjectName(h);
        const int16_t type = doc.GetObjectType(h);
        bool old = false;
        // Name and type both have to match: a known name on an object of another type counts as
        // new.
        for (auto it = before.rbegin(); it != before.rend() && !old; ++it)
            old = it->first == name && it->second == type;
        if (old || IsHandleResource(name))
            continue;
        // Looked up afresh by name, so an entry whose name no longer resolves is skipped.
        if (MCObjectHandle named = doc.GetNamedObject(name))
            doc.DeleteObject(named, false);
    }
}
