#include "unitdialogs/CDoorFrameTab.h"

#include "fronts/FrontNode.h"

CDoorFrameTab::CDoorFrameTab(OneDoorDialogNew* dialog)
    : CDoorDialogTab(kTemplate, dialog), FrameTabModel(FrameTabFront::kDoor)
{
    if (dialog && dialog->GetNode())
        LoadFromElement(dialog->GetNode()->GetDoor());
    fFillPreset.SetTab(this);
    fFramePreset.SetTab(this);
}

void CDoorFrameTab::ReadPreferences(LWFileReader& reader)
{
    fFillPreset.ReadValues(reader);
    fFramePreset.ReadValues(reader);
    ShowAllValues();
}

void CDoorFrameTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    fFillPreset.WriteValues(writer);
    fFramePreset.WriteValues(writer);
}

void CDoorFrameTab::ReadControls()
{
    if (fDialog)
        fDialog->SetKindOneFlag(GetFrameValues().elementKind == 1);
}

void CDoorFrameTab::StoreValues()
{
    if (!fDialog || !fDialog->GetNode())
        return;
    ReadControls();
    if (fDialog->IsMitred())
        ApplyMitredRule();
    StoreToElement(fDialog->GetNode()->GetDoor(), fUnit, fDialog->IsFramed());
}
