/*
 * Decides which drawing objects count as units, gathers them in one traversal when the list is
 * built, and counts the members of a container. The list is a snapshot of handles: objects added
 * or deleted later do not change it. The counters keep nothing and walk the container anew on each
 * call.
 */
#include "hostobjects/records/UnitObjectList.h"

#include "hostobjects/records/NCWorkpieceNames.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "hostobjects/objects/FrameObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

UnitObjectList::UnitObjectList(int16_t traversalOption)
{
    fHandles.reserve(2);
    Host().Traversal().Traverse(traversalOption, [&](MCObjectHandle h) {
        if (IsUnitLikeObject(h))
            fHandles.push_back(h);
        return false;
    });
}

// A plug-in object that does not load as a unit can still qualify by its workpiece name; a symbol
// has no such second chance. Null answers false.
bool IsUnitLikeObject(MCObjectHandle object)
{
    if (!object)
        return false;
    if (IsFramePluginObject(object))
        return true;
    const VWObjectHandle handle(object);
    const int16_t type = handle.GetType();
    if ((type == ObjectType::kPluginObject || type == ObjectType::kSymbol) && LoadUnitFromObject(handle))
        return true;
    return type == ObjectType::kPluginObject && IsNCWorkpieceName(handle.GetPluginName());
}

MCObjectHandle UnitObjectList::GetAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? fHandles[size_t(index)] : nullptr;
}

namespace {

// Counts direct members only: a group counts as one object and is not entered. An empty container
// gives 0.
template <class Test>
int32_t CountMembers(const VWObjectHandle& container, Test test)
{
    IHostDocument& doc = Host().Document();
    int32_t n = 0;
    for (MCObjectHandle h = doc.FirstMember(container.GetHandle()); h; h = doc.NextObject(h))
        if (test(doc, h))
            ++n;
    return n;
}

}  // namespace

int32_t CountMembersByCallback(const VWObjectHandle& container)
{
    return CountMembers(container, [](IHostDocument& doc, MCObjectHandle h) { return doc.GetObjectType(h) != 0; });
}

int32_t CountSelectedMembers(const VWObjectHandle& container)
{
    return CountMembers(container, [](IHostDocument& doc, MCObjectHandle h) { return doc.IsSelected(h); });
}

int32_t CountUnselectedMembers(const VWObjectHandle& container)
{
    return CountMembers(container, [](IHostDocument& doc, MCObjectHandle h) { return !doc.IsSelected(h); });
}
