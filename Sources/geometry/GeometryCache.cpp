/*
 * Keeps duplicates of a plug-in object's members in a tagged group and copies them back on
 * request. The constructor finds that group through the owner or creates it, Store refills it, and
 * Attach hands it to the owner, doing nothing without one. Restore adds to the object and does not
 * remove members already there.
 */
#include "geometry/GeometryCache.h"

#include "hostobjects/records/VWTagObject.h"
#include "hostobjects/pio/PIOCacheGroups.h"

namespace {

// Members that are neither copied nor looked at: none, groups and the host's kind 90.
bool IsSkipped(int16_t type) { return type == 0 || type == ObjectType::kGroup || type == ObjectType::kType90; }

}  // namespace

GeometryCache::GeometryCache(const VWObjectHandle& pluginObject, PIOCacheGroups* owner)
    : fObject(pluginObject), fOwner(owner)
{
    if (fOwner)
        fGroup = fOwner->FindGeometryCacheGroup();
    if (fGroup.IsSet())
        return;
    fGroup.CreateGroup();
    VWTagObject(PIOCacheGroups::kGeometryCacheName).Save(fGroup);
}

void GeometryCache::Store()
{
    // Emptying the group first keeps a second Store from piling up duplicates.
    fGroup.DeleteMembers(false);
    for (VWObjectHandle m = fObject.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (m == fGroup || IsSkipped(m.GetType()))
            continue;
        VWObjectHandle copy = m.Duplicate();
        if (copy.IsSet())
            copy.AddToContainer(fGroup);
    }
}

void GeometryCache::Attach()
{
    if (fOwner)
        fOwner->AddToContainer(fGroup);
}

void GeometryCache::Restore()
{
    for (VWObjectHandle m = fGroup.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (IsSkipped(m.GetType()))
            continue;
        VWObjectHandle copy = m.Duplicate();
        if (copy.IsSet())
            copy.AddToContainer(fObject);
    }
    // This pass walks all members of the object, not just the new copies, and passes over
    // polylines, type 0 and kind 90.
    for (VWObjectHandle m = fObject.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        const int16_t t = m.GetType();
        if (t != 0 && t != ObjectType::kType90 && t != ObjectType::kPolyline)
            m.Reset();
    }
}

bool GeometryCache::HasGeometry() const
{
    for (VWObjectHandle m = fGroup.GetFirstMember(); m.IsSet(); m = m.GetNext())
        if (!IsSkipped(m.GetType()))
            return true;
    return false;
}
