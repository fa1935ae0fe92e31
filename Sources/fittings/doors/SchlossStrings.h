#pragma once
// Texts of the lock dialog: its title (list 11525) and its control texts (list 11529).

#include <cstdint>

namespace schlossstrings {
inline constexpr int16_t kTitleLocks = 31810;      // 11525 "Locks..."
inline constexpr int16_t kCases = 31811;           // "Cases"
inline constexpr int16_t kStop = 31865;            // "Stop"
inline constexpr int16_t kHeight = 31859;          // "Height"
inline constexpr int16_t kWidth = 31860;           // "Width"
inline constexpr int16_t kThickness = 31863;       // "Thickness"
inline constexpr int16_t kLockMeasure = 31864;     // "Ock measure"
inline constexpr int16_t kDepth = 19466;           // "Depth"
inline constexpr int16_t kSearchFor = 19776;       // "Search for:"
inline constexpr int16_t kCase = 31828;            // "Case"
inline constexpr int16_t kPosition = 31837;        // "Position"
inline constexpr int16_t kPositionLabel = 31842;   // "Position:"
inline constexpr int16_t kTop = 31838;             // "Top"
inline constexpr int16_t kRight = 23463;           // "Right"
inline constexpr int16_t kCenter = 31840;          // "Center"
inline constexpr int16_t kBottom = 31839;          // "Bottom"
// 23462 is the frame preview's "Choose...": the lock's "Left" has the free number beside its siblings.
inline constexpr int16_t kLeft = 31841;            // "Left"
inline constexpr int16_t kFromFloor = 23464;       // "From Floor"
inline constexpr int16_t kKeeper = 31823;          // "Keeper"
inline constexpr int16_t kCollars = 31824;         // "Collars"
inline constexpr int16_t kBarrel = 31825;          // "Barrel"
inline constexpr int16_t kKey = 31826;             // "Key"
inline constexpr int16_t kRodPane = 31829;         // "Rod"
inline constexpr int16_t kRod = 31835;             // "Rod"
inline constexpr int16_t kTopRod = 31831;          // "Top rod"
inline constexpr int16_t kBottomRod = 31832;       // "Bottom rod"
inline constexpr int16_t kRodGuide = 31836;        // "Rod guide"
inline constexpr int16_t kQuantityTop = 31833;     // "Quantity top:"
inline constexpr int16_t kQuantityBottom = 31834;  // "Quantity bottom:"
inline constexpr int16_t kRodHookRight = 31845;    // "Rod hook right"
inline constexpr int16_t kRodHookLeft = 31846;     // "Rod hook left"
inline constexpr int16_t kRodAnchor = 31847;       // "Rod anchor"
}  // namespace schlossstrings
