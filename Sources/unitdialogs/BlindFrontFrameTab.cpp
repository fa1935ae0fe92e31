/*
 * Supplies the shared frame page with the blind front of the dialog's node, or null without dialog
 * or node.
 */
#include "unitdialogs/BlindFrontFrameTab.h"

#include "fronts/FrontNode.h"

BlindFrontFrameTab::BlindFrontFrameTab(BlindFrontDialog* dialog)
    : FrameTabPage<BlindFrontDialogTab>(FrameTabFront::kBlindFront, int(kTemplate), dialog)
{
    LoadPage();
}

FrontElement* BlindFrontFrameTab::Element()
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetBlindFront() : nullptr;
}
