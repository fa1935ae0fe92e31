/*
 * Ties the shared frame page to the door of the dialog's node, or to null without one.
 */
#include "unitdialogs/CDoorFrameTab.h"

#include "fronts/FrontNode.h"

CDoorFrameTab::CDoorFrameTab(OneDoorDialogNew* dialog)
    : FrameTabPage<CDoorDialogTab>(FrameTabFront::kDoor, int(kTemplate), dialog)
{
    LoadPage();
}

FrontElement* CDoorFrameTab::Element()
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetDoor() : nullptr;
}
