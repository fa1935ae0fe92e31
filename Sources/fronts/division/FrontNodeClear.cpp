#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"

void FrontNode::ClearFront(FittingList* list)
{
    DeleteChildren(list);
    // An element's state is switched off by its sign: only one that is on is turned off.
    if (HasDoor())
        RemoveDoor(list);
    if (HasDrawer())
        RemoveDrawer(list);
    if (HasBlindFront())
        RemoveBlindFront(list);
    RemoveNodeFittings(list);
}
