#pragma once
// The Frame page of the door dialog: the door element's frame values with their fill and frame
// profiles. Its controls on template 11131 are not laid out yet; the page loads, keeps, stores and
// carries the values through the dialog's presets.

#include "unitdialogs/FrameTabModel.h"
#include "unitdialogs/FrameTabPresets.h"
#include "unitdialogs/OneDoorDialogNew.h"

class CDoorFrameTab : public CDoorDialogTab, public FrameTabModel {
public:
    static constexpr int kTemplate = 11131;

    explicit CDoorFrameTab(OneDoorDialogNew* dialog);
    bool InitDialog() override { return false; }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void StoreValues() override;

private:
    DoorFillPreset fFillPreset;
    DoorFramePreset fFramePreset;
};
