#pragma once
// The Frame page of the blind-front dialog: the blind front's classic or modern frame with its fill and
// frame profiles, as the door's page (see FrameTabPage); its V picture takes clicks on its whole place,
// and a blind front of front type 3 follows the door's mitred outer-profile rule.

#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/FrameTabPage.h"

class BlindFrontFrameTab : public FrameTabPage<BlindFrontDialogTab> {
public:
    static constexpr int kTemplate = 11131;

    explicit BlindFrontFrameTab(BlindFrontDialog* dialog);

protected:
    FrontElement* Element() override;
};
