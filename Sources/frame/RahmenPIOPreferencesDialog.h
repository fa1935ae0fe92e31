#pragma once
// The frame type's preferences: the defaults of the "LW Frame" record format that a new frame takes.
// Read when the dialog is made, written back on OK only. The profile, panel and bead names are shown
// read-only and changed through the frame section dialog behind "Edit...".

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "frame/FrameCommands.h"
#include "hostobjects/objects/VWFormatNode.h"
#include "sdk/TXString.h"

class RahmenPIOPreferencesDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kWidth = 11,
        kHeight = 13,
        kPatternKind = 15,
        kStile = 17,
        kRail = 19,
        kCentralStile = 21,
        kPanel = 23,
        kAltPanel = 25,
        kResizeAltPanel = 26,
        kFrontBead = 28,
        kBackBead = 30,
        kStileClass = 33,
        kRailClass = 34,
        kPanelClass = 36,
        kAltPanelClass = 38,
        kFrontBeadClass = 40,
        kBackBeadClass = 42,
        kFrameSection = 44,
        kCreate2DPart = 45,
        kEditButton = 46,
    };

    RahmenPIOPreferencesDialog();

    int32_t CreateLayout() override;
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override;
    virtual void UpdateItems();

private:
    void FillClassPopup(int16_t item, int16_t defaultEntry, int16_t parameter);
    void FillFrameSections();

    VWFormatNode fFormat;
    // The names and the resize flag, as the frame section dialog edits them.
    FrameProfileChoice fChoice;
    bool fCreate2DPart = false;
};
