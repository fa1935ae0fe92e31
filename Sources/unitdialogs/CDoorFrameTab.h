#pragma once
// The Frame page of the door dialog: the door element's classic or modern frame with its fill and frame
// profiles (see FrameTabPage).

#include "unitdialogs/FrameTabPage.h"
#include "unitdialogs/OneDoorDialogNew.h"

class CDoorFrameTab : public FrameTabPage<CDoorDialogTab> {
public:
    static constexpr int kTemplate = 11131;

    explicit CDoorFrameTab(OneDoorDialogNew* dialog);

protected:
    FrontElement* Element() override;
    bool IsFrontFramed() override { return fDialog && fDialog->IsFramed(); }
    bool IsFrontMitred() override { return fDialog && fDialog->IsMitred(); }
    bool UsesDefaults() override { return fDialog && fDialog->UsesDocumentDefaults(); }
    void NotifyKindOne(bool kindOne) override
    {
        if (fDialog)
            fDialog->SetKindOneFlag(kindOne);
    }
};
