/*
 * Connects the shared frame page to the node's drawer element and loads it on construction;
 * without a node there is no element.
 */
#include "unitdialogs/frontpanels/CDrawerFrameTab.h"

#include "fronts/division/FrontNode.h"

CDrawerFrameTab::CDrawerFrameTab(CDrawerDialog* dialog, FrontNode* node)
    : FrameTabPage<CDrawerDialogTab>(FrameTabFront::kDrawer, int(kTemplate), dialog, node)
{
    LoadPage();
}

FrontElement* CDrawerFrameTab::Element() { return fNode ? &fNode->GetDrawer() : nullptr; }
