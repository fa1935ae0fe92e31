#pragma once
// The names of the part layout's output layers: base name and unit key, then "-Parts", "-Unit",
// "-ToeKickScribes" or "-Other". The NC export finds a unit's boards by these names.

#include <cstddef>

#include "sdk/TXString.h"

constexpr size_t kPartLayoutLayerNameMax = 63;

// base + suffix. Where that is longer than kPartLayoutLayerNameMax the suffix stays whole: the base is cut
// and followed by "~" and six hex digits of the whole base (letter case ignored), so that long bases with
// the same start get names of their own.
TXString PartLayoutLayerName(const TXString& base, const TXString& suffix);
// Whether the layer is the one PartLayoutLayerName gives prefix + unit and the suffix, letter case ignored.
bool IsPartLayoutLayerOf(const TXString& layerName, const TXString& prefix, const TXString& unit,
                         const TXString& suffix);
