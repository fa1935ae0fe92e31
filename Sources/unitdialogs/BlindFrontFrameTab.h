#pragma once
// The Frame page of the blind-front dialog: the blind front's classic or modern frame with its fill and
// frame profiles, as the door's page (see FrameTabPage); its V picture takes clicks on its whole place.

#include "unitdialogs/BlindFrontDialog.h"
#include "unitdialogs/FrameTabPage.h"

class BlindFrontFrameTab : public FrameTabPage<BlindFrontDialogTab> {
public:
    static constexpr int kTemplate = 11131;

    explicit BlindFrontFrameTab(BlindFrontDialog* dialog);

protected:
    FrontElement* Element() override;
    bool IsFrontFramed() override { return fDialog && fDialog->IsFramed(); }
    // A blind front of front type 3 follows the door's outer-profile rule.
    bool IsFrontMitred() override { return fDialog && fDialog->IsMitred(); }
    bool UsesDefaults() override { return fDialog && fDialog->UsesDocumentDefaults(); }
    void NotifyKindOne(bool kindOne) override
    {
        if (fDialog)
            fDialog->SetKindOneFlag(kindOne);
    }
};
