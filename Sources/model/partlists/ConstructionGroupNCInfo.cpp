/*
 * Builds the NC record for a part kind, whose name identifies that kind.
 */
#include "model/partlists/ConstructionGroupNCInfo.h"

#include "model/partlists/ConstructionGroups.h"

CNCInfo NCInfoForConstructionGroup(const ConstructionGroupRef& group)
{
    CNCInfo info;
    info.SetName(group.IsUserNamed() ? group.GetName() : TXString::FromInt(group.GetId()));
    return info;
}
