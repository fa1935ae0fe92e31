#pragma once
// The bitmaps and joint cycles of a partition's four ends (upper 'l', lower 'L', and for a double
// partition the second board's upper 'r' and lower 'R'), as the partition preferences and the front
// editor's partition pages draw them. Termination kinds: 0 standard, 1 divides, 2 mitre left, 3 mitre
// right, 4 divides plinth. A position code is 'l' or 'r'; pick(a, b) is b for 'r', a for any other code.
// variant: 1 where the lower end may divide the plinth (4), 0 where it is taken as 1. 0: no bitmap.

#include <cstdint>

namespace middleside {

struct Joints {
    int32_t upper = 0, upperSecond = 0, lower = 0, lowerSecond = 0;
    bool paired = false;
};

int UpperJoint(const Joints& j);
int UpperJointSecond(const Joints& j);
int LowerJoint(const Joints& j, bool variant);
int LowerJointSecond(const Joints& j, bool variant);

int UpperLeftConnector(const Joints& j, int32_t code);
int UpperLeftMitreConnector(const Joints& j, int32_t code);
int UpperRightConnector(const Joints& j, int32_t code);
int UpperRightMitreConnector(const Joints& j, int32_t code, bool hide);
int LowerLeftConnector(const Joints& j, int32_t code);
int LowerLeftMitreConnector(const Joints& j, bool variant, int32_t code);
int LowerRightConnector(const Joints& j, int32_t code);
int LowerRightMitreConnector(const Joints& j, bool variant, int32_t code, bool hide);

// The value after a click on the joint's picture; a value off the cycle becomes 0.
int32_t NextUpperJoint(int32_t value, bool paired);
int32_t NextUpperJointSecond(int32_t value);
int32_t NextLowerJoint(int32_t value, bool paired, bool variant);
int32_t NextLowerJointSecond(int32_t value, bool variant);

}  // namespace middleside
