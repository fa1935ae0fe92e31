#pragma once
// How "Create NC Machinings" converts each kind of drawn object, as chosen in its options dialog.

#include <cstdint>

// Choice codes; each kind offers only some of them.
namespace NCConvertChoice {
constexpr int32_t kInvalid = -1;  // no valid entry chosen: every object of the kind is an error
constexpr int32_t kUnchanged = 0;
constexpr int32_t kContour = 1;
constexpr int32_t kVerticalDrilling = 2;
constexpr int32_t kDado = 3;
constexpr int32_t kRabbet = 4;
constexpr int32_t kMacro = 5;
constexpr int32_t kBoardFrame = 6;
constexpr int32_t kHorizontalDrilling = 7;
constexpr int32_t kGridDrilling = 8;
constexpr int32_t kSawCut = 9;
constexpr int32_t kLikeBaseObject = 10;  // extrudes only: as their profile would be converted
constexpr int32_t kRectangularPocket = 11;
}  // namespace NCConvertChoice

struct NCConvertOptions {
    bool createWorkpiece = false;
    // Total growth of the workpiece around the results (half on each side), document lengths.
    double addX = 0;
    double addY = 0;
    int32_t circleChoice = 0;
    int32_t rectangleChoice = 0;
    int32_t roundedRectangleChoice = 0;
    int32_t lineChoice = 0;
    // Polygons, polylines, NURBS curves and arcs that are no full circle.
    int32_t contourChoice = 0;
    int32_t extrudeChoice = 0;
};
