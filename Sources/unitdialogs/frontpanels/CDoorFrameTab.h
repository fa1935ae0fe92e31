#pragma once
// The Frame page of the door dialog: the door element's classic or modern frame with its fill and frame
// profiles (see FrameTabPage).

#include "unitdialogs/frontpanels/FrameTabPage.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

class CDoorFrameTab : public FrameTabPage<CDoorDialogTab> {
public:
    static constexpr int kTemplate = 11131;

    explicit CDoorFrameTab(OneDoorDialogNew* dialog);

protected:
    FrontElement* Element() override;
};
