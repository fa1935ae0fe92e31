#pragma once
// How a groove or rabbet starts or ends inside the board: inserted lengths, plunging in and out with
// their distances and radius corrections. The inserted-groove sections read it.

#include <cstdint>

struct NCInsertionData {
    bool startsInside = false;
    double insertedLengthStart = 0;
    bool endsInside = false;
    double insertedLengthEnd = 0;
    bool plungeIn = false;
    double plungeDistance = 0;
    bool radiusCorrectionIn = false;
    bool plungeOut = false;
    double plungeOutDistance = 0;
    int16_t radiusCorrectionOut = 0;

    // Starts or ends inside the board.
    bool IsInserted() const { return startsInside || endsInside; }
};
