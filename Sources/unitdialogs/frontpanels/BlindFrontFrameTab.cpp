/*
 * Sets up the Frame page and supplies the node's blind front as its element, or null without
 * dialog or node.
 */
#include "unitdialogs/frontpanels/BlindFrontFrameTab.h"

#include "fronts/division/FrontNode.h"

BlindFrontFrameTab::BlindFrontFrameTab(BlindFrontDialog* dialog)
    : FrameTabPage<BlindFrontDialogTab>(FrameTabFront::kBlindFront, int(kTemplate), dialog)
{
    LoadPage();
}

FrontElement* BlindFrontFrameTab::Element()
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetBlindFront() : nullptr;
}
