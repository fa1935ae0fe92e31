#pragma once
// A push button of a layout dialog that shows an image instead of a text; the host SDK's control
// classes have none.

#include <cstdint>

#include "sdk/TXString.h"
#include "ui/VWControl.h"

class LWVWUIImageButtonControl : public VWFC::VWUI::VWControl {
public:
    explicit LWVWUIImageButtonControl(int32_t controlId) : VWControl(controlId) {}

    // Makes the button in the dialog's layout (image path relative to the host's folders) and
    // attaches it to the dialog; false when either fails.
    virtual bool CreateControl(VWFC::VWUI::VWDialog* dialog, const TXString& imagePath);

protected:
    // Attaching alone stays the base's step.
    using VWControl::CreateControl;
};
