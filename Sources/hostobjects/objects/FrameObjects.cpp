/*
 * Recognises a frame by its plug-in record name, and a group by searching its members depth-first
 * until one such object turns up.
 */
#include "hostobjects/objects/FrameObjects.h"

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool IsFrameObject(MCObjectHandle object)
{
    if (!object)
        return false;
    const VWObjectHandle handle(object);
    if (IsFramePluginObject(object))
        return true;
    if (!handle.IsGroup())
        return false;
    for (MCObjectHandle member = Host().Document().FirstMember(object); member;
         member = Host().Document().NextObject(member))
        if (IsFrameObject(member))
            return true;
    return false;
}

bool IsFramePluginObject(MCObjectHandle object)
{
    // The null test stands first in the condition, so a null object answers false without a query.
    const VWObjectHandle handle(object);
    return object && handle.IsPluginObject() && handle.GetPluginName() == TXString("LW Frame");
}
