/*
 * Tests members of a container by their host object type and walks the container's member chain to
 * count those that pass; a null container counts as zero.
 */
#include "cabinet/regeneration/GroupableMembers.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool IsGroupableMember(MCObjectHandle member)
{
    const int16_t type = Host().Document().GetObjectType(member);
    return type != ObjectType::kNone && type != ObjectType::kType90;
}

int32_t CountGroupableMembers(MCObjectHandle container)
{
    if (!container)
        return 0;
    IHostDocument& doc = Host().Document();
    int32_t count = 0;
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
        if (IsGroupableMember(m))
            ++count;
    return count;
}
