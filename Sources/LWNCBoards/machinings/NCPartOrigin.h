#pragma once
// The corner of a board from which machine coordinates are measured: 1 left front, 2 right front,
// 3 right back, 4 left back.

#include <cstdint>

#include "sdk/TXString.h"

class NCPartOrigin {
public:
    NCPartOrigin() = default;
    explicit NCPartOrigin(int32_t code) : fCode(code) {}

    void Set(int32_t code) { fCode = code; }
    int32_t Get() const { return fCode; }
    bool Is(int32_t code) const { return fCode == code; }
    friend bool operator==(const NCPartOrigin& a, const NCPartOrigin& b) { return a.fCode == b.fCode; }

    // x is measured from the right edge (2, 3); y from the far edge (3, 4).
    bool MirrorsX() const { return fCode == 2 || fCode == 3; }
    bool MirrorsY() const { return fCode == 3 || fCode == 4; }
    bool FromLeft() const { return fCode == 1 || fCode == 4; }
    bool FromNear() const { return fCode == 1 || fCode == 2; }
    TXString GetText() const { return TXString::FromInt(fCode); }

    // Turns the corner by a right angle (90, 180, 270 degrees, either sign); other angles leave it.
    void Rotate(double angle);
    // The side code of a horizontal drilling seen from this corner: 1 and 3 exchange when x is
    // mirrored, 2 and 4 when y is.
    int32_t MirrorSide(int32_t side) const;

private:
    int32_t fCode = 1;
};
