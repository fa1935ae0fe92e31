#include "worktop/services/WorktopServices.h"

#include "hostobjects/ObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

bool GetWorktopFootprint(const VWObjectHandle& object, WorldPt& size)
{
    size = WorldPt(0, 0);
    const VWObjectHandle path = Host().PluginObjects().GetPluginPath(object.GetHandle());
    if (!path.IsSet())
        return false;
    const WorldRect box = path.Get2DBounds();
    size = WorldPt(box.Width(), box.Height());
    return true;
}

bool GetWorktopFirstParameter(const VWObjectHandle& object, double& value)
{
    value = 0;
    MCObjectHandle record = nullptr;
    MCObjectHandle format = nullptr;
    if (!FindParametricRecord(object, record, format) || !record)
        return false;
    return Host().Records().GetRecordFieldReal(record, 1, value);
}
