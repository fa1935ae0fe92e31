/*
 * Turns the corner code by quarter steps and exchanges the drilling sides along a mirrored axis.
 */
#include "LWNCBoards/machinings/NCPartOrigin.h"

#include <cmath>

#include "core/text/Tolerance.h"

void NCPartOrigin::Rotate(double angle)
{
    const double a = std::fabs(angle);
    int32_t steps = 0;
    if (IsNearlyEqualWithin(a, 90, 1e-13))
        steps = 1;
    else if (IsNearlyEqualWithin(a, 180, 1e-13))
        steps = 2;
    else if (IsNearlyEqualWithin(a, 270, 1e-13))
        steps = 3;
    if (angle < 0)
        steps = -steps;
    // A code from 1 to 4 stays in that range: 4 and one step make 5, which wraps to 1, and 1 less
    // one step makes 0, which wraps to 4.
    int32_t code = fCode + steps;
    if (code < 1)
        code += 4;
    if (code > 4)
        code %= 4;
    fCode = code;
}

int32_t NCPartOrigin::MirrorSide(int32_t side) const
{
    if (MirrorsX()) {
        if (side == 1)
            side = 3;
        else if (side == 3)
            side = 1;
    }
    if (MirrorsY()) {
        if (side == 2)
            side = 4;
        else if (side == 4)
            side = 2;
    }
    return side;
}
