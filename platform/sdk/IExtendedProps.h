#pragma once
// The host's extended object properties interface object: flags of an object that tell the host how to
// treat it (the numbers are the host's). The headless host records them; they have no effect of their own.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/VWUnknown.h"

// Object properties by the host's numbers (set through IExtendedProps or IHostPluginObjects).
namespace ObjectProperty {
constexpr int16_t kProperty2 = 2;
constexpr int16_t kResetOnMove = 3;
constexpr int16_t kResetOnRotate = 7;
constexpr int16_t kHasWidgets = 8;
constexpr int16_t kCustomWidgets = 12;
constexpr int16_t kProperty14 = 14;
constexpr int16_t kProperty18 = 18;
constexpr int16_t kProperty19 = 19;
constexpr int16_t kResetOnUndo = 21;
}  // namespace ObjectProperty

constexpr VWIID IID_ExtendedProps = "{2257EB99-E08E-480C-88A7-D66B5E2FB386}";

class IExtendedProps : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_ExtendedProps;
    // False for a stale object.
    virtual bool SetObjectProperty(MCObjectHandle object, int16_t property, bool value) = 0;
};
