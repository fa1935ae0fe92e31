#pragma once
// A plane arc by start, end, centre and radius, with radial offset.

#include "geometry/Vector2D.h"

class Arc2D {
public:
    Arc2D() = default;
    Arc2D(Vector2D start, Vector2D end, Vector2D centre, double radius)
        : fStart(start), fEnd(end), fCentre(centre), fRadius(radius) {}
    virtual ~Arc2D() = default;
    Arc2D(const Arc2D&) = default;
    Arc2D& operator=(const Arc2D&) = default;

    void Set(const Vector2D& start, const Vector2D& end, const Vector2D& centre, double radius);
    Vector2D GetStart() const { return fStart; }
    Vector2D GetEnd() const { return fEnd; }
    Vector2D GetCentre() const { return fCentre; }
    double GetRadius() const { return fRadius; }
    // Radius grows by d; start and end move radially (a negative radius puts them opposite).
    Arc2D Offset(double d) const;
    // Key: length-prefixed "SX", "SY", "EX", "EY", "CX", "CY" or "RD"; any other key gives 0.
    double GetValue(const unsigned char* key) const;

private:
    Vector2D fStart;
    Vector2D fEnd;
    Vector2D fCentre;
    double fRadius = 0;
};
