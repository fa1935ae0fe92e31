/*
 * Plugs the door element of the dialog's node into the shared frame page, or null without a node.
 */
#include "unitdialogs/frontpanels/CDoorFrameTab.h"

#include "fronts/division/FrontNode.h"

CDoorFrameTab::CDoorFrameTab(OneDoorDialogNew* dialog)
    : FrameTabPage<CDoorDialogTab>(FrameTabFront::kDoor, int(kTemplate), dialog)
{
    LoadPage();
}

FrontElement* CDoorFrameTab::Element()
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetDoor() : nullptr;
}
