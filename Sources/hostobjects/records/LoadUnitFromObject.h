#pragma once
// Whether a drawing object holds a cabinet unit.

#include <cstddef>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

// False for a null handle; a symbol instance is read through its definition. True when the object
// carries the unit's carcass record; the outputs given then receive the carcass name and the unit
// identifier text, and keep their values otherwise.
bool LoadUnitFromObject(const VWObjectHandle& object, TXString* name = nullptr, TXString* identifier = nullptr);

// Where the two texts lie in the stored carcass record (the record's own layout checks them).
namespace CarcassTextLayout {
constexpr size_t kNameOffset = 54;
constexpr size_t kNameLength = 63;
constexpr size_t kUnitIdOffset = 461;
constexpr size_t kUnitIdLength = 40;
}  // namespace CarcassTextLayout
