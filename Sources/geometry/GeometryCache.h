#pragma once
// A copy of a plug-in object's own geometry kept in the object's "GeometryCache" group, so that the
// object can put its geometry back without rebuilding it.

#include "hostobjects/objects/VWObjectHandle.h"

class PIOCacheGroups;

class GeometryCache {
public:
    // Finds the object's "GeometryCache" group through the owner, or makes a new tagged one.
    GeometryCache(const VWObjectHandle& pluginObject, PIOCacheGroups* owner);

    // Replaces the cached copy by the object's members (groups not copied).
    void Store();
    // Puts the cache group into the owner's container.
    void Attach();
    // Copies the cached members back into the object and resets them.
    void Restore();
    // Whether the cache holds a member other than a group.
    bool HasGeometry() const;

    const VWObjectHandle& GetGroup() const { return fGroup; }

private:
    VWObjectHandle fGroup;
    VWObjectHandle fObject;
    PIOCacheGroups* fOwner = nullptr;
};
