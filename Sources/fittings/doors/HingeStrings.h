#pragma once
// Texts of the hinge dialog: the string numbers of the control texts (list 11529) and of its title
// (list 11525).

#include <cstdint>

namespace hingestrings {
inline constexpr int16_t kTitleHinges = 20199;           // "Hinges..."
inline constexpr int16_t kConcealedHinge = 20355;        // "Concealed Hinge"
inline constexpr int16_t kHinge = 19460;                 // "Hinge"
inline constexpr int16_t kPlate = 19488;                 // "Plate"
inline constexpr int16_t kBasePlate = 19649;             // "Base Plate"
inline constexpr int16_t kSupplierLabel = 19762;         // "Supplier:"
inline constexpr int16_t kDescriptionLabel = 19426;      // "Description:"
inline constexpr int16_t kHeightAdjustment = 19672;      // "Height Adj.:"
inline constexpr int16_t kDistanceLabel = 19536;         // "Distance:"
inline constexpr int16_t kOverlapLabel = 20264;          // "Overlap:"
inline constexpr int16_t kAngleTitle = 19475;            // "Angle"
inline constexpr int16_t kGapTitle = 19491;              // "Gap"
inline constexpr int16_t kDepthTitle = 19466;            // "Depth"
inline constexpr int16_t kDistTitle = 19472;             // "Dist"
inline constexpr int16_t kHingeCountLabel = 24638;       // "Hinges Qty.:"
inline constexpr int16_t kEdgeOffsetLabel = 24639;       // "Offset door edges:"
inline constexpr int16_t kCupDistanceLabel = 24640;      // "Cup Distance:"
inline constexpr int16_t kDistanceUnitLabel = 24641;     // "Distance unit:"
inline constexpr int16_t kOpeningAngleLabel = 24642;     // "Opening Angle:"
inline constexpr int16_t kFitToGrid = 24643;             // "Always fit hinge position to grid drillings"
inline constexpr int16_t kTopEdgeAlert = 24644;          // "Minimum distance to top door edge should be %s."
inline constexpr int16_t kBottomEdgeAlert = 24645;       // "Minimum distance to bottom door edge should be %s."
}  // namespace hingestrings
