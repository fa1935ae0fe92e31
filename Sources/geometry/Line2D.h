#pragma once
// A directed plane segment with slope-based intersection and parallel offset, and its machine-coordinate
// variant used by the NC drawers.

#include "geometry/Vector2D.h"

class Line2D {
public:
    Line2D() = default;
    Line2D(Vector2D start, Vector2D end) : fStart(start), fEnd(end) {}
    virtual ~Line2D() = default;
    Line2D(const Line2D&) = default;
    Line2D& operator=(const Line2D&) = default;

    virtual double Angle() const;
    // Runs towards smaller y, or is horizontal and runs towards smaller x (zero length counts).
    virtual bool IsDescending() const;

    void SetPoints(const Vector2D& start, const Vector2D& end) { fStart = start; fEnd = end; }
    void SetStart(const Vector2D& p) { fStart = p; }
    void SetEnd(const Vector2D& p) { fEnd = p; }
    Vector2D GetStart() const { return fStart; }
    Vector2D GetEnd() const { return fEnd; }
    double Length() const { return (fEnd - fStart).Length(); }
    Vector2D OffsetVector(double d) const;
    Line2D Offset(double d) const;
    // Crossing of the two infinite lines; false (out untouched) for parallel lines that do not touch.
    bool Intersect(Line2D other, Vector2D& out) const;
    // Key: length-prefixed text "SX", "SY", "EX" or "EY"; any other key gives 0.
    double GetValue(const unsigned char* key) const;

protected:
    Vector2D fStart;
    Vector2D fEnd;
};

class CNCLine2D : public Line2D {
public:
    CNCLine2D() = default;
    CNCLine2D(Vector2D start, Vector2D end) : Line2D(start, end) {}

    double Angle() const override;
    bool IsDescending() const override;
    CNCLine2D ToMachine() const;
};

// The machine mirror settings read by CNCLine2D::ToMachine (mode 1, reference (0, 0) from load time).
struct CNCMachineMirror {
    int mode = 1;
    double referenceX = 0;
    double referenceY = 0;
};
CNCMachineMirror& GetCNCMachineMirror();
