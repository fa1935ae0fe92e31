// The headless drawing: the group attached to a plug-in object, the working plane and rectangle conversion.
#include "host/document/HostDrawing.h"

namespace hostdoc {

// Walks the object's auxiliary list, linked by slot number with 0 as its end, and returns the
// first group with neither the profile nor the plan tag. Those two hang in the same list, so
// without the tag test one of them could be taken for the attached group. Null for other object
// types or when no such group exists.
MCObjectHandle HostDrawing::GetAttachedGroup(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPluginObject)
        return nullptr;
    for (uint32_t a = x->firstAux; a; a = fData->objects[a].next)
        if (fData->objects[a].type == ObjectType::kGroup && fData->objects[a].tag != kProfileGroupTag &&
            fData->objects[a].tag != kPlanGroupTag)
            return HandleOf(a);
    return nullptr;
}

bool HostDrawing::AttachGroup(MCObjectHandle h, MCObjectHandle group)
{
    const Object* x = Get(h);
    const Object* g = Get(group);
    if (!x || !g || x->type != ObjectType::kPluginObject || g->type != ObjectType::kGroup)
        return false;
    // One attached group per object: the one it replaces goes.
    const MCObjectHandle before = GetAttachedGroup(h);
    // Attaching the group that is already attached must not delete it first.
    if (before && before != group)
        DeleteObject(before, false);
    if (!AttachAux(group, h))
        return false;
    // Cleared so that a group that served as profile or plan group before is no longer found as
    // one.
    fData->objects[SlotOf(group)].tag = 0;
    return true;
}

MCObjectHandle HostDrawing::GetPluginProfileGroup(MCObjectHandle h) { return TaggedAuxGroup(h, kProfileGroupTag); }

bool HostDrawing::SetPluginProfileGroup(MCObjectHandle h, MCObjectHandle group)
{
    return SetTaggedAuxGroup(h, group, kProfileGroupTag);
}

MCObjectHandle HostDrawing::GetPluginPlanGroup(MCObjectHandle h) { return TaggedAuxGroup(h, kPlanGroupTag); }

bool HostDrawing::SetPluginPlanGroup(MCObjectHandle h, MCObjectHandle group)
{
    return SetTaggedAuxGroup(h, group, kPlanGroupTag);
}

MCObjectHandle HostDrawing::TaggedAuxGroup(MCObjectHandle h, uint32_t tag)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPluginObject)
        return nullptr;
    for (uint32_t a = x->firstAux; a; a = fData->objects[a].next)
        if (fData->objects[a].type == ObjectType::kGroup && fData->objects[a].tag == tag)
            return HandleOf(a);
    return nullptr;
}

// A null group removes the object's group of this kind and succeeds; a handle that is given but
// does not lead to a group is refused before anything is deleted.
bool HostDrawing::SetTaggedAuxGroup(MCObjectHandle h, MCObjectHandle group, uint32_t tag)
{
    const Object* x = Get(h);
    const Object* g = group ? Get(group) : nullptr;
    if (!x || x->type != ObjectType::kPluginObject || (group && (!g || g->type != ObjectType::kGroup)))
        return false;
    // One group of the kind per object: the one it replaces goes.
    const MCObjectHandle before = TaggedAuxGroup(h, tag);
    if (before && before != group)
        DeleteObject(before, false);
    if (!group)
        return true;
    if (!AttachAux(group, h))
        return false;
    // Set only once the group is attached, so a group that could not be attached keeps its old
    // tag.
    fData->objects[SlotOf(group)].tag = tag;
    return true;
}

bool HostDrawing::GetPlaneState(WorldPt3 points[4])
{
    for (int i = 0; i < 4; ++i)
        points[i] = fPlane[i];
    return true;
}

// Replaces point 0 alone; points 1 to 3 come from SetPlanePoints and do not follow.
void HostDrawing::SetPlaneOrigin(const WorldPt3& p) { fPlane[0] = p; }

void HostDrawing::SetPlanePoints(const WorldPt3& second, const WorldPt3& third, const WorldPt3& fourth)
{
    fPlane[1] = second;
    fPlane[2] = third;
    fPlane[3] = fourth;
}

}  // namespace hostdoc
