#include "database/views/ObjectsOnLayer.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool IsAnyObjectOnLayer(const VWObjectList& objects, const TXString& layerName)
{
    IHostDocument& document = Host().Document();
    if (!document.GetNamedObject(layerName))
        return false;
    for (MCObjectHandle object : objects) {
        MCObjectHandle h = object;
        while (h && document.GetObjectType(h) != ObjectType::kLayer)
            h = document.ParentObject(h);
        if (h && document.GetObjectName(h) == layerName)
            return true;
    }
    return false;
}
