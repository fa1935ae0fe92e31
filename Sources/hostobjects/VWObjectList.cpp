/*
 * Keeps a flat list of object handles; building one from a container takes its direct members in
 * order and does not descend into them.
 */
#include "hostobjects/VWObjectList.h"

#include <algorithm>

VWObjectList::VWObjectList(const VWObjectHandle& container)
{
    for (VWObjectHandle h = container.GetFirstMember(); h.IsSet(); h = h.GetNext())
        Append(h);
}

VWObjectHandle VWObjectList::GetAt(int32_t index) const
{
    if (fHandles.empty())
        return {};
    // Out-of-range indexes are clamped: with three entries, -1 gives the first and 7 the third.
    const int32_t last = GetCount() - 1;
    return fHandles[static_cast<size_t>(std::clamp(index, 0, last))];
}

int32_t VWObjectList::AppendAll(const VWObjectList& other)
{
    const std::vector<MCObjectHandle> copy = other.fHandles;  // the other list may be this one
    fHandles.insert(fHandles.end(), copy.begin(), copy.end());
    return static_cast<int32_t>(copy.size());
}

bool VWObjectList::Contains(const VWObjectHandle& object) const
{
    return std::find(fHandles.begin(), fHandles.end(), object.GetHandle()) != fHandles.end();
}
