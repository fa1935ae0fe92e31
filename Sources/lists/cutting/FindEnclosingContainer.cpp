/*
 * Climbs from the object itself through its parents and stops at the first layer, so a container
 * above a layer is never returned; a null object skips the loop and gives null.
 */
#include "lists/cutting/FindEnclosingContainer.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

MCObjectHandle FindEnclosingContainer(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = object; h; h = doc.ParentObject(h)) {
        const int16_t type = doc.GetObjectType(h);
        if (type == ObjectType::kNone || type == ObjectType::kLayer)
            return nullptr;
        if (type == ObjectType::kSymbol || type == ObjectType::kSymbolDefinition || type == ObjectType::kPluginObject)
            return h;
    }
    return nullptr;
}
