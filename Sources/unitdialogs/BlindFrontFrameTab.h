#pragma once
// The Frame page of the blind-front dialog: the blind front's frame values with their fill and frame
// profiles, as the door's page keeps them. Its controls on template 11131 are not laid out yet; the
// page loads, keeps, stores and carries the values through the dialog's presets.

#include "unitdialogs/BlindFrontDialog.h"
#include "unitdialogs/FrameTabModel.h"
#include "unitdialogs/FrameTabPresets.h"

class BlindFrontFrameTab : public BlindFrontDialogTab, public FrameTabModel {
public:
    static constexpr int kTemplate = 11131;

    explicit BlindFrontFrameTab(BlindFrontDialog* dialog);
    bool InitDialog() override { return false; }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void StoreValues() override;

private:
    BlindFrontFillPreset fFillPreset;
    BlindFrontFramePreset fFramePreset;
};
