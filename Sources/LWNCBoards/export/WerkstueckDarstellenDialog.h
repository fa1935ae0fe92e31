#pragma once
// Asks how NC workpieces are shown in the drawing: plain 2-D, with their routings as 3-D objects, or as
// realistic 3-D workpieces. Remembers the choice and its size in "WerkstueckDarstellenDialog.txt"; the
// command that opens it applies the choice after OK.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"

class WerkstueckDarstellenDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kAppearanceGroup = 10, kPlain2D = 11, kRoutings3D = 12, kRealistic3D = 13 };
    enum : int16_t { kPresentationPlain = 0, kPresentationRoutings = 1, kPresentationRealistic = 2 };

    WerkstueckDarstellenDialog() = default;
    ~WerkstueckDarstellenDialog() override = default;

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    // A click on a radio button turns it on and the other two off.
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void ReadPreferences() override;
    void WritePreferences() override;
    int16_t DefaultDialogWidth() override { return 10; }
    int16_t DefaultDialogHeight() override { return 10; }

    int16_t GetPresentation() const { return fPresentation; }

private:
    int16_t fPresentation = kPresentationPlain;
};
