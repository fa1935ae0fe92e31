#pragma once
// The Frame page of the drawer dialog: the drawer element's classic or modern frame with its fill and
// frame profiles (see FrameTabPage). An unframed drawer is left alone; a modern frame gets stile and
// rail width 40.

#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/frontpanels/FrameTabPage.h"

class CDrawerFrameTab : public FrameTabPage<CDrawerDialogTab> {
public:
    static constexpr int kTemplate = 11136;

    CDrawerFrameTab(CDrawerDialog* dialog, FrontNode* node);

protected:
    FrontElement* Element() override;
};
