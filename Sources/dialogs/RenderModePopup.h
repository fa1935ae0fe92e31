#pragma once
// The popup of the host's render modes of a symbol preview.

#include "dialogs/NamedCodePopup.h"

class RenderModePopup : public NamedCodePopup {
public:
    RenderModePopup();

protected:
    // The rendering modes only when the host has its rendering module.
    std::vector<int16_t> DefaultCodes() const override;
};
