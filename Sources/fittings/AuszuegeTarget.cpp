// The drawer runner's hand-over to the drawer's front element.
#include "database/Auszuege.h"
#include "fronts/FrontElement.h"

namespace {

// Both runner kinds set the runner value; only a concealed runner limits the drawer side.
void SetRunnerValues(FrontElement* element, char type, double runnerValue, double sideMaxThickness)
{
    element->SetDrawerRunnerValue(runnerValue);
    if (type == 'U')
        element->SetDrawerSideMaxThickness(sideMaxThickness);
}

}  // namespace

void Auszuege::SetTargetElement(FrontElement* element)
{
    fTarget = element;
    fSetElement = element ? &SetRunnerValues : nullptr;
}
