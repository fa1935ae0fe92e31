#pragma once
// What a plug-in object keeps inside itself between regenerations: a container group attached to the
// object holding named cache groups, each marked by a tag record; and the cache of placed symbol
// instances, one per symbol name, kept in the group named "SymbolInstanceCache".

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class PIOCacheGroups {
public:
    static constexpr const char* kGeometryCacheName = "GeometryCache";
    static constexpr const char* kSymbolInstanceCacheName = "SymbolInstanceCache";

    // The group attached to the object, or a new empty group that is attached only by AttachContainer.
    explicit PIOCacheGroups(const VWObjectHandle& pluginObject);

    bool AttachContainer();
    // The first group of the container tagged with the name; empty when there is none.
    VWObjectHandle FindGroup(const TXString& name) const;
    VWObjectHandle FindGeometryCacheGroup() const { return FindGroup(kGeometryCacheName); }
    VWObjectHandle FindSymbolInstanceCacheGroup() const { return FindGroup(kSymbolInstanceCacheName); }
    // Removes only the first group tagged with the name.
    void RemoveGroup(const TXString& name);
    void RemoveSymbolInstanceCache() { RemoveGroup(kSymbolInstanceCacheName); }
    void AddToContainer(const VWObjectHandle& object) const;

    const VWObjectHandle& GetObject() const { return fObject; }
    const VWObjectHandle& GetContainer() const { return fContainer; }

private:
    VWObjectHandle fObject;
    VWObjectHandle fContainer;
};

class SymbolInstanceCache {
public:
    SymbolInstanceCache(PIOCacheGroups* groups, const TXString& symbolName);
    SymbolInstanceCache(PIOCacheGroups* groups, const TXStringArray& symbolNames);

    void SetSymbolNames(const TXStringArray& names) { fSymbolNames.Assign(names); }
    // Replaces the group's members by one instance per symbol name, at the origin.
    void Rebuild();
    void AddToContainer() const;
    // The symbol instances are placed afresh by every Rebuild, so the cache never reports a change.
    bool HasChanged() const { return false; }

    const VWObjectHandle& GetGroup() const { return fGroup; }

private:
    void Attach();

    VWObjectHandle fGroup;
    PIOCacheGroups* fGroups = nullptr;
    LWTXStringArray fSymbolNames;
};

// An instance of the named symbol definition placed at the origin (host selector 107); empty when there
// is no such definition.
VWObjectHandle PlaceSymbolAtOrigin(const TXString& name);
