#include "unitdialogs/CDrawerFrameTab.h"

#include "fronts/FrontNode.h"
#include "unitdialogs/CDrawerDialog.h"

CDrawerFrameTab::CDrawerFrameTab(CDrawerDialog* dialog, FrontNode* node)
    : CDrawerDialogTab(kTemplate, dialog, node), FrameTabModel(FrameTabFront::kDrawer)
{
    if (node)
        LoadFromElement(node->GetDrawer());
    fFillPreset.SetTab(this);
    fFramePreset.SetTab(this);
}

void CDrawerFrameTab::ReadPreferences(LWFileReader& reader)
{
    fFillPreset.ReadValues(reader);
    fFramePreset.ReadValues(reader);
    ShowAllValues();
}

void CDrawerFrameTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    fFillPreset.WriteValues(writer);
    fFramePreset.WriteValues(writer);
}

void CDrawerFrameTab::ReadControls()
{
    if (fDialog)
        fDialog->SetFrontTabClassicFrame(GetFrameValues().elementKind == 1);
}

void CDrawerFrameTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    StoreToElement(fNode->GetDrawer(), fUnit, fDialog && fDialog->IsFramed());
}
