#pragma once
// A plane vector or point with its own x and y (not the host's y-before-x layout).

class Vector2D {
public:
    Vector2D() = default;
    Vector2D(double x, double y) : x(x), y(y) {}
    virtual ~Vector2D() = default;
    Vector2D(const Vector2D&) = default;
    Vector2D& operator=(const Vector2D&) = default;

    void Set(double inX, double inY) { x = inX; y = inY; }
    Vector2D operator+(const Vector2D& v) const { return Vector2D(x + v.x, y + v.y); }
    Vector2D operator-(const Vector2D& v) const { return Vector2D(x - v.x, y - v.y); }
    Vector2D& operator+=(const Vector2D& v) { x += v.x; y += v.y; return *this; }
    Vector2D operator*(double k) const { return Vector2D(k * x, k * y); }
    double Dot(const Vector2D& v) const { return x * v.x + y * v.y; }
    double LengthSquared() const { return x * x + y * y; }
    double Length() const;
    // Scales to length d (a negative d reverses); the zero vector stays as it is.
    void SetLength(double d);
    Vector2D HorizontalPart() const;
    // 1..4 counter-clockwise from the upper left; -1 on an axis.
    short Quadrant() const;
    bool IsOnPositiveX() const { return x > 0 && y == 0; }
    bool IsOnPositiveY() const { return x == 0 && y > 0; }
    bool IsOnNegativeX() const { return x < 0 && y == 0; }
    bool IsOnNegativeY() const { return x == 0 && y < 0; }
    // Radians in [0, 2 pi), counter-clockwise from +x; NaN for the zero vector.
    double Angle() const;
    bool Equals(const Vector2D& v) const { return x == v.x && y == v.y; }
    // Not nearly equal in x or in y.
    bool Differs(const Vector2D& v) const;

    double x = 0;
    double y = 0;
};
