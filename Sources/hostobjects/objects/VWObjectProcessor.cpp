/*
 * Walks a container's members in order and hands each to the subclass's Process, whose answer is
 * kept in fKeepGoing. All levels of a deep walk share that flag. It is not reset on entry, so
 * after a stop a new walk visits nothing until a subclass sets it to true again.
 */
#include "hostobjects/objects/VWObjectProcessor.h"

#include "core/files/DebugTrace.h"

void VWObjectProcessor::ProcessMembers(const VWObjectHandle& container, int32_t userValue)
{
    for (VWObjectHandle m = container.GetFirstMember(); m.IsValid() && fKeepGoing; m = m.GetNext()) {
        DebugInfo("ObjectToProcess: %i", static_cast<int>(m.GetType()));
        fKeepGoing = Process(m, userValue);
    }
}

void VWObjectProcessor::ProcessMembersDeep(const VWObjectHandle& container, int32_t userValue)
{
    for (VWObjectHandle m = container.GetFirstMember(); m.IsValid() && fKeepGoing; m = m.GetNext()) {
        DebugInfo("ObjectToProcess: %i", static_cast<int>(m.GetType()));
        // The member is still asked for its type and its successor after this call, so Process
        // must not delete it.
        fKeepGoing = Process(m, userValue);
        const int16_t type = m.GetType();
        // This is reached even when Process answered false, but the nested loop tests the flag
        // first and then visits nothing.
        if (type == ObjectType::kGroup || type == ObjectType::kSymbolDefinition || type == ObjectType::kPluginObject)
            ProcessMembersDeep(m, userValue);
    }
}
