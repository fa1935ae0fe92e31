#include "frame/FrameObjectUtilities.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool IsPathKind(const VWObjectHandle& object)
{
    switch (object.GetType()) {
    case 3: case 5: case 13: case 21: case 25: case 111:
        return true;
    default:
        return false;
    }
}

VWObjectHandle FindFirstDrawable(const VWObjectHandle& container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container.GetHandle()); m; m = doc.NextObject(m)) {
        const VWObjectHandle member(m);
        const int16_t type = member.GetType();
        if (type == 0)
            break;
        if (IsPathKind(member))
            return member;
        if (type == ObjectType::kGroup)
            return FindFirstDrawable(member);
    }
    return VWObjectHandle();
}
