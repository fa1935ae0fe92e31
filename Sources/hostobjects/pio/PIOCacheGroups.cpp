/*
 * Finds, creates and removes groups by the tag record they carry, looking only at the direct
 * members of one container group, and fills one such group with symbol instances. A container or
 * cache group made here starts out detached: AttachContainer ties the container to the object, and
 * SymbolInstanceCache::AddToContainer puts the group into the container. A later PIOCacheGroups on
 * the same object finds a new group only once both are done.
 */
#include "hostobjects/pio/PIOCacheGroups.h"

#include "hostobjects/records/VWTagObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

bool IsTaggedGroup(const VWObjectHandle& member, const TXString& name)
{
    return member.GetType() == ObjectType::kGroup && VWTagObject(name).Find(member).IsSet();
}

}  // namespace

PIOCacheGroups::PIOCacheGroups(const VWObjectHandle& pluginObject) : fObject(pluginObject)
{
    fContainer = VWObjectHandle(Host().PluginObjects().GetAttachedGroup(fObject.GetHandle()));
    if (!fContainer.IsSet())
        fContainer.CreateGroup();
}

bool PIOCacheGroups::AttachContainer()
{
    return Host().PluginObjects().AttachGroup(fObject.GetHandle(), fContainer.GetHandle());
}

VWObjectHandle PIOCacheGroups::FindGroup(const TXString& name) const
{
    for (VWObjectHandle m = fContainer.GetFirstMember(); m.IsSet(); m = m.GetNext())
        if (IsTaggedGroup(m, name))
            return m;
    return {};
}

void PIOCacheGroups::RemoveGroup(const TXString& name)
{
    for (VWObjectHandle m = fContainer.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (IsTaggedGroup(m, name)) {
            VWTagObject(name).RemoveFrom(m);
            m.Delete(false);
            // The loop must end here: m has just been deleted and can no longer lead to the next
            // member.
            return;
        }
    }
}

void PIOCacheGroups::AddToContainer(const VWObjectHandle& object) const { object.AddToContainer(fContainer); }

SymbolInstanceCache::SymbolInstanceCache(PIOCacheGroups* groups, const TXString& symbolName) : fGroups(groups)
{
    fSymbolNames.Append(symbolName);
    Attach();
}

SymbolInstanceCache::SymbolInstanceCache(PIOCacheGroups* groups, const TXStringArray& symbolNames)
    : fGroups(groups), fSymbolNames(symbolNames)
{
    Attach();
}

void SymbolInstanceCache::Attach()
{
    // A null fGroups is allowed: the cache then makes its own tagged group, which AddToContainer
    // leaves outside any container.
    if (fGroups)
        fGroup = fGroups->FindSymbolInstanceCacheGroup();
    if (fGroup.IsSet())
        return;
    fGroup.CreateGroup();
    VWTagObject(PIOCacheGroups::kSymbolInstanceCacheName).Save(fGroup);
}

void SymbolInstanceCache::Rebuild()
{
    // Only the members go; the group keeps its tag, so FindGroup still recognises it after a
    // rebuild.
    fGroup.DeleteMembers(false);
    for (size_t i = 0; i < fSymbolNames.GetSize(); ++i) {
        VWObjectHandle instance = PlaceSymbolAtOrigin(fSymbolNames.GetAt(i));
        // A name without a symbol definition is skipped, so three names with one unknown give two
        // instances.
        if (instance.IsSet())
            instance.AddToContainer(fGroup);
    }
}

void SymbolInstanceCache::AddToContainer() const
{
    if (fGroups)
        fGroups->AddToContainer(fGroup);
}

VWObjectHandle PlaceSymbolAtOrigin(const TXString& name)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle definition = doc.GetNamedObject(name);
    // The name may belong to an object of another kind, hence the type check before placing.
    if (!definition || doc.GetObjectType(definition) != ObjectType::kSymbolDefinition)
        return {};
    return VWObjectHandle(doc.CreateSymbol(definition, WorldPt3(0, 0, 0), 0));
}
