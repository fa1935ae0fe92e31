#include "unitdialogs/BlindFrontFrameTab.h"

#include "fronts/FrontNode.h"

BlindFrontFrameTab::BlindFrontFrameTab(BlindFrontDialog* dialog)
    : BlindFrontDialogTab(kTemplate, dialog), FrameTabModel(FrameTabFront::kBlindFront)
{
    if (dialog && dialog->GetNode())
        LoadFromElement(dialog->GetNode()->GetBlindFront());
    fFillPreset.SetTab(this);
    fFramePreset.SetTab(this);
}

void BlindFrontFrameTab::ReadPreferences(LWFileReader& reader)
{
    fFillPreset.ReadValues(reader);
    fFramePreset.ReadValues(reader);
    ShowAllValues();
}

void BlindFrontFrameTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    fFillPreset.WriteValues(writer);
    fFramePreset.WriteValues(writer);
}

void BlindFrontFrameTab::ReadControls()
{
    if (fDialog)
        fDialog->SetKindOneFlag(GetFrameValues().elementKind == 1);
}

void BlindFrontFrameTab::StoreValues()
{
    if (!fDialog || !fDialog->GetNode())
        return;
    ReadControls();
    // A mitred blind front (front type 3) follows the door's outer-profile rule.
    if (fDialog->IsMitred())
        ApplyMitredRule();
    StoreToElement(fDialog->GetNode()->GetBlindFront(), fUnit, fDialog->IsFramed());
}
