/*
 * Computes lengths, angles, offsets and crossings for plane vectors, lines and arcs. Lines and
 * arcs build on Vector2D: its Angle gives a line's angle, and its SetLength scales the offsets of
 * both. CNCLine2D answers the angle and descent questions on a copy mirrored by one shared
 * settings object, so those answers follow the settings in force at the call. Lines and arcs also
 * hand out their coordinates by short text keys.
 */
#include <cmath>

#include "core/text/PascalStrings.h"
#include "geometry/Arc2D.h"
#include "geometry/Line2D.h"
#include "core/text/Tolerance.h"
#include "geometry/Vector2D.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The key is a Pascal string and the name a C string. A null key matches nothing.
bool KeyIs(const unsigned char* key, const char* name) { return key && ComparePascalToCString(key, name) == 0; }

} // namespace

// ---- Vector2D ----

double Vector2D::Length() const { return std::sqrt(LengthSquared()); }

// Scaling keeps the direction, and a negative d reverses it: (3, 4) becomes (6, 8) for 10 and (-6,
// -8) for -10. The zero vector has no direction and stays as it is, which also avoids a division
// by zero.
void Vector2D::SetLength(double d)
{
    const double length = Length();
    if (length == 0)
        return;
    x *= d / length;
    y *= d / length;
}

// Projects the vector onto the x axis, on the side it points to: (-3, 4) gives (-3, 0).
Vector2D Vector2D::HorizontalPart() const
{
    const Vector2D u = x < 0 ? Vector2D(-1, 0) : Vector2D(1, 0);
    return u * u.Dot(*this);
}

// The numbering runs clockwise from the upper left: 1 upper left, 2 upper right, 3 lower right, 4
// lower left. A vector on an axis has no quadrant and gives -1.
short Vector2D::Quadrant() const
{
    if (x < 0 && y > 0)
        return 1;
    if (x > 0 && y > 0)
        return 2;
    if (x > 0 && y < 0)
        return 3;
    if (x < 0 && y < 0)
        return 4;
    return -1;
}

// Gives radians from 0 up to a full turn, counter-clockwise from the positive x axis. The axis
// directions are answered first because Quadrant has no number for them.
double Vector2D::Angle() const
{
    if (IsOnPositiveX())
        return 0;
    if (IsOnPositiveY())
        return kPi / 2;
    if (IsOnNegativeX())
        return kPi;
    if (IsOnNegativeY())
        return 3 * kPi / 2;
    // This is the acute angle to the x axis, whatever the quadrant; the switch unfolds it. For
    // (-1, 1) it is pi / 4, and quadrant 1 turns that into 3 pi / 4.
    const double a = std::acos(HorizontalPart().Length() / Length());
    switch (Quadrant()) {
    case 2: return a;
    case 1: return (kPi / 2 - a) + kPi / 2;
    case 4: return a + kPi;
    case 3: return (kPi / 2 - a) + 3 * kPi / 2;
    default: return a;  // only the zero vector: NaN
    }
}

bool Vector2D::Differs(const Vector2D& v) const { return IsNotNearlyEqual(y, v.y) || IsNotNearlyEqual(x, v.x); }

// ---- Line2D ----

double Line2D::Angle() const { return (fEnd - fStart).Angle(); }

// A level line counts as descending when it runs left but not when it runs right: (0, 0) to (-5,
// 0) is true, (0, 0) to (5, 0) is false. OffsetVector turns its sign on this answer.
bool Line2D::IsDescending() const
{
    return (fStart.x <= fEnd.x && fStart.y > fEnd.y) || (fStart.x >= fEnd.x && fStart.y >= fEnd.y);
}

Vector2D Line2D::OffsetVector(double d) const
{
    const double dx = fEnd.x - fStart.x;
    const double dy = fEnd.y - fStart.y;
    if (IsDescending())
        d = -d;
    // Level and upright lines are handled apart, since the slope or its reciprocal below would
    // divide by zero.
    if (dy == 0)
        return Vector2D(0, d);
    if (dx == 0)
        return Vector2D(d, 0);
    const double m = dy / dx;
    // The slopes of perpendicular lines multiply to -1. For m = 2 this is (1, -0.5), whose dot
    // product with (1, 2) is 0; SetLength then applies the size and sign of d.
    Vector2D v(1, -1 / m);
    v.SetLength(d);
    return v;
}

// Both ends move by the same vector, so length and direction are kept.
Line2D Line2D::Offset(double d) const
{
    const Vector2D v = OffsetVector(d);
    return Line2D(fStart + v, fEnd + v);
}

// Treats both lines as endless, so the point may lie beyond either segment. For (0, 0) to (2, 2)
// and (0, 4) to (1, 3) the slopes are 1 and -1, the intercepts 0 and 4, and the result is (2, 2).
// When it returns false, out is unchanged.
bool Line2D::Intersect(Line2D other, Vector2D& out) const
{
    const double dx1 = fEnd.x - fStart.x;
    const double dy1 = fEnd.y - fStart.y;
    // An upright line gets slope 0 as a filler. The branches below take only the other line's
    // slope and intercept in that case.
    const double m1 = dx1 != 0 ? dy1 / dx1 : 0;
    const bool vertical1 = dx1 == 0;
    const bool horizontal1 = dy1 == 0;
    const double b1 = fStart.y - m1 * fStart.x;

    const double dx2 = other.fEnd.x - other.fStart.x;
    const double dy2 = other.fEnd.y - other.fStart.y;
    const double m2 = dx2 != 0 ? dy2 / dx2 : 0;
    const bool vertical2 = dx2 == 0;
    const bool horizontal2 = dy2 == 0;
    const double b2 = other.fStart.y - m2 * other.fStart.x;

    const bool parallel = (m1 == m2 && !vertical1 && !vertical2 && !horizontal1 && !horizontal2) ||
                          (vertical1 && vertical2) || (horizontal1 && horizontal2);
    // Order matters: only the end of this line is compared with the start of the other, as for
    // consecutive pieces of a path.
    const bool touching = !fEnd.Differs(other.fStart);
    if (parallel && !touching)
        return false;

    if (touching) {
        // Lines that touch meet at the shared end; for (nearly) parallel lines the slope formula would
        // divide by (almost) zero.
        out = fEnd;
        return true;
    }
    double x;
    double y;
    if (vertical1) {
        x = fStart.x;
        y = m2 * x + b2;
    } else if (vertical2) {
        x = other.fStart.x;
        y = m1 * x + b1;
    } else {
        x = (b2 - b1) / (m1 - m2);
        y = m1 * x + b1;
    }
    out.Set(x, y);
    return true;
}

// The start and end coordinates under the keys SX, SY, EX, EY; false for any other key.
static bool EndPointValue(const unsigned char* key, const Vector2D& start, const Vector2D& end, double& value)
{
    if (KeyIs(key, "SX"))
        value = start.x;
    else if (KeyIs(key, "SY"))
        value = start.y;
    else if (KeyIs(key, "EX"))
        value = end.x;
    else if (KeyIs(key, "EY"))
        value = end.y;
    else
        return false;
    return true;
}

double Line2D::GetValue(const unsigned char* key) const
{
    double value = 0;
    // An unknown key gives 0, which a caller cannot tell from a coordinate that is 0.
    return EndPointValue(key, fStart, fEnd, value) ? value : 0;
}

// ---- CNCLine2D ----

CNCMachineMirror& GetCNCMachineMirror()
{
    // Created on the first call and shared from then on. Callers get a reference, so a change here
    // affects each later ToMachine.
    static CNCMachineMirror settings;
    return settings;
}

// Modes 2 and 3 mirror y, modes 3 and 4 mirror x, and other modes copy the line as it is. A
// mirrored coordinate is the distance from the reference and never negative: with referenceY 100,
// y 30 becomes 70.
CNCLine2D CNCLine2D::ToMachine() const
{
    const CNCMachineMirror& m = GetCNCMachineMirror();
    Vector2D s = fStart;
    Vector2D e = fEnd;
    if (m.mode == 2 || m.mode == 3) {
        s.y = std::fabs(m.referenceY - s.y);
        e.y = std::fabs(m.referenceY - e.y);
    }
    if (m.mode == 3 || m.mode == 4) {
        s.x = std::fabs(m.referenceX - s.x);
        e.x = std::fabs(m.referenceX - e.x);
    }
    return CNCLine2D(s, e);
}

double CNCLine2D::Angle() const
{
    const CNCLine2D m = ToMachine();
    // The base class is named on purpose: a plain call would come back to this method and mirror
    // without end.
    return m.Line2D::Angle();
}

bool CNCLine2D::IsDescending() const
{
    const CNCLine2D m = ToMachine();
    return m.Line2D::IsDescending();
}

// ---- Arc2D ----

void Arc2D::Set(const Vector2D& start, const Vector2D& end, const Vector2D& centre, double radius)
{
    fStart = start;
    fEnd = end;
    fCentre = centre;
    fRadius = radius;
}

// Both ends move along their own radius, so the centre and the angles stay. A radius of 10 with d
// = -3 gives ends at 7 from the centre.
Arc2D Arc2D::Offset(double d) const
{
    const double r = fRadius + d;
    Vector2D s = fStart - fCentre;
    s.SetLength(r);
    Vector2D e = fEnd - fCentre;
    e.SetLength(r);
    return Arc2D(fCentre + s, fCentre + e, fCentre, r);
}

double Arc2D::GetValue(const unsigned char* key) const
{
    double value = 0;
    if (EndPointValue(key, fStart, fEnd, value))
        return value;
    if (KeyIs(key, "CX"))
        return fCentre.x;
    if (KeyIs(key, "CY"))
        return fCentre.y;
    if (KeyIs(key, "RD"))
        return fRadius;
    return 0;
}
