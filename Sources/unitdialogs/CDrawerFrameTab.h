#pragma once
// The Frame page of the drawer dialog: the drawer element's frame values with their fill and frame
// profiles. Its controls on template 11136 are not laid out yet; the page loads, keeps, stores and
// carries the values through the dialog's presets.

#include "unitdialogs/CDrawerDialogTab.h"
#include "unitdialogs/FrameTabModel.h"
#include "unitdialogs/FrameTabPresets.h"

class CDrawerFrameTab : public CDrawerDialogTab, public FrameTabModel {
public:
    static constexpr int kTemplate = 11136;

    CDrawerFrameTab(CDrawerDialog* dialog, FrontNode* node);
    bool InitDialog() override { return false; }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void StoreValues() override;

private:
    DrawerFillPreset fFillPreset;
    DrawerFramePreset fFramePreset;
};
