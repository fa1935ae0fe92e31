#pragma once
// Host numbers of a part layout run: the layer variables of its output layers, the per-object value it
// clears on a workpiece group and the host preferences it reads and switches.

#include <cstdint>

// Object variables of layers.
namespace LayerVariable {
constexpr int16_t kScale = 148;        // real: the layer's scale
constexpr int16_t kVisibility = 149;   // long: kVisible, kGrayed or kHidden
constexpr int16_t kDrawingMode = 150;  // long
constexpr int16_t kProperty153 = 153;  // long
constexpr int32_t kVisible = 0;
constexpr int32_t kGrayed = 2;
constexpr int32_t kHidden = -1;
}  // namespace LayerVariable

// Object variables of every drawing object.
namespace ObjectStateVariable {
// long: the per-object 32-bit value the host copies to an object's auxiliary objects
constexpr int16_t kUserValue = 683;
}  // namespace ObjectStateVariable

namespace HostPreference {
// Off while a part layout run derives its parts (the run restores it).
constexpr int16_t kPartLayoutSwitch = 134;
// Set while the plan view is rotated.
constexpr int16_t kPlanRotation = 92;
}  // namespace HostPreference
