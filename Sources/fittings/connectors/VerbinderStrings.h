#pragma once
// Texts of the connector dialog: the string numbers of its control texts (list 11529 unless noted), its
// title (list 11525) and its message (list 12030).

#include <cstdint>

namespace verbinderstrings {
inline constexpr int16_t kListKindNames = 11058;
inline constexpr int16_t kTitleConnectors = 20246;       // 11525 "Connectors..."
inline constexpr int16_t kMsgConnectorNeedsBolt = 18282; // 12030 "Please select a combination of a connector and a dowel."
inline constexpr int16_t kConnector = 21996;             // 11058 "Connector"
inline constexpr int16_t kSearchFor = 19776;             // "Search for:"
inline constexpr int16_t kDescription = 19425;           // "Description"
inline constexpr int16_t kDrillDiameter = 19464;         // "Drill ø"
inline constexpr int16_t kDepth = 19466;                 // "Depth"
inline constexpr int16_t kDist = 19472;                  // "Dist"
inline constexpr int16_t kPin = 24770;                   // "Pin"
inline constexpr int16_t kSurfaceDistance = 24771;       // "z-Dist"
inline constexpr int16_t kDepth2 = 24772;                // "Depth 2"
inline constexpr int16_t kDepthHorizontal = 24773;       // "Depth hor."
inline constexpr int16_t kHeadDiameter = 24774;          // "Head ø"
inline constexpr int16_t kSockets = 24775;               // "Sockets"
inline constexpr int16_t kCaps = 24776;                  // "Caps"
}  // namespace verbinderstrings
