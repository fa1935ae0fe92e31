#pragma once
// What a shape pane works on between its activation and deactivation: the object it was shown for,
// the selection information the host passed with it, and the objects selected at that moment.

#include <array>
#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"

// The host's six bytes of selection information; byte 0 set and byte 1 clear: the pane works on every
// selected object.
using PaneSelectionInfo = std::array<uint8_t, 6>;

// The information for a pane shown while count objects are selected.
PaneSelectionInfo SelectionInfoForCount(int32_t count);

class ShapePaneSelection {
public:
    void Activate(MCObjectHandle object, const PaneSelectionInfo& info);
    void Deactivate();
    // The selected objects when the information says so, otherwise the object shown (none: empty).
    std::vector<MCObjectHandle> GetObjects() const;
    MCObjectHandle Object() const { return fObject; }
    const PaneSelectionInfo& Info() const { return fInfo; }

private:
    std::vector<MCObjectHandle> fSelected;
    MCObjectHandle fObject = nullptr;
    PaneSelectionInfo fInfo{};
};
