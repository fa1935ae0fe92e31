#include "hostobjects/pio/WorktopServices.h"

#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/pio/WorktopParameters.h"

bool GetWorktopFootprint(const VWObjectHandle& object, WorldPt& size)
{
    return GetWorktopPathSize(object, size);
}

bool GetWorktopFirstParameter(const VWObjectHandle& object, double& value)
{
    value = 0;
    MCObjectHandle record = nullptr;
    MCObjectHandle format = nullptr;
    // Without a record this answers false, where the parameter access answers true.
    if (!FindParametricRecord(object, record, format) || !record)
        return false;
    return GetWorktopThickness(object, value);
}
