// The drawer runner's hand-over to the drawer's front node: the drawer-box page keeps the box clear of
// the runner and its sides within what the runner takes.
#include "database/tables/Auszuege.h"
#include "fronts/division/FrontNode.h"

namespace {

// Both runner kinds set the runner's clearance under the box; only a concealed runner limits the sides.
void SetRunnerValues(FrontNode* node, char type, double runnerValue, double sideMaxThickness)
{
    node->SetRunnerClearance(runnerValue);
    if (type == 'U')
        node->SetMaxSideThickness(sideMaxThickness);
}

}  // namespace

void Auszuege::SetFrontNode(FrontNode* node)
{
    fTarget = node;
    fSetNode = node ? &SetRunnerValues : nullptr;
}
