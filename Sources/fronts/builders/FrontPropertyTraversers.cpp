/*
 * Each visit writes the one value its traverser holds into the door or drawer of the node handed
 * in, and passes over a null node or one without that part.
 */
#include "fronts/builders/FrontPropertyTraversers.h"

#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"

char HingedSideTraverser::HingeSideOfCode(int32_t code)
{
    switch (code) {
    case 2: return 'r';
    case 3: return 'o';
    case 4: return 'u';
    default: return 'l';
    }
}

void HingedSideTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node || !node->HasDoor())
        return;
    node->GetDoor().SetHingeSide(HingeSideOfCode(fCode));
    // Runs after the new side is set, so the handles are moved for that side and not the previous
    // one.
    node->GetDoor().MoveHandlesOffHingeEdge();
}

void DoorOpeningTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node || !node->HasDoor())
        return;
    node->GetDoor().SetOpeningAngle1(double(fValue));
    node->GetDoor().SetOpeningAngle2(double(fValue));
}

void DrawerOpeningTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (node && node->HasDrawer())
        node->GetDrawer().SetDrawerOpening(fValue);
}
