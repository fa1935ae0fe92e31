/*
 * Takes the drawer element from the page's own node, while the framed state, the use of defaults
 * and the classic-frame notice go through the dialog. Without a dialog both queries answer false.
 */
#include "unitdialogs/CDrawerFrameTab.h"

#include "fronts/FrontNode.h"
#include "unitdialogs/CDrawerDialog.h"

CDrawerFrameTab::CDrawerFrameTab(CDrawerDialog* dialog, FrontNode* node)
    : FrameTabPage<CDrawerDialogTab>(FrameTabFront::kDrawer, int(kTemplate), dialog, node)
{
    LoadPage();
}

FrontElement* CDrawerFrameTab::Element() { return fNode ? &fNode->GetDrawer() : nullptr; }

bool CDrawerFrameTab::IsFrontFramed() { return fDialog && fDialog->IsFramed(); }

bool CDrawerFrameTab::UsesDefaults() { return fDialog && fDialog->UsesDocumentDefaults(); }

void CDrawerFrameTab::NotifyKindOne(bool kindOne)
{
    if (fDialog)
        fDialog->SetFrontTabClassicFrame(kindOne);
}
