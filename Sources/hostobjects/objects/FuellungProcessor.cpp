/*
 * Keeps visited extrudes and type-84 objects in visiting order, and answers true for kept and
 * skipped objects alike.
 */
#include "hostobjects/objects/FuellungProcessor.h"

bool FuellungProcessor::Process(const VWObjectHandle& object, int32_t)
{
    if (object.IsExtrude() || object.IsObjectType84())
        fObjects.push_back(object);
    return true;
}

VWObjectHandle FuellungProcessor::GetObjectAt(size_t index) const
{
    return index < fObjects.size() ? fObjects[index] : VWObjectHandle();
}
