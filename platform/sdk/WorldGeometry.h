#pragma once
// The host's coordinate types. Every coordinate starts as kUnsetCoord, which means "not set".

#include <array>
#include <limits>
#include <utility>

constexpr double kUnsetCoord = 1e100;

// A 2-D point; y is stored before x, as the host lays it out.
struct WorldPt {
    double y = kUnsetCoord;
    double x = kUnsetCoord;

    WorldPt() = default;
    WorldPt(double inX, double inY) : y(inY), x(inX) {}
    bool IsSet() const { return x != kUnsetCoord && y != kUnsetCoord; }
    friend bool operator==(const WorldPt& a, const WorldPt& b) { return a.x == b.x && a.y == b.y; }
    friend WorldPt operator+(const WorldPt& a, const WorldPt& b) { return WorldPt(a.x + b.x, a.y + b.y); }
    friend WorldPt operator-(const WorldPt& a, const WorldPt& b) { return WorldPt(a.x - b.x, a.y - b.y); }
};

struct WorldPt3 {
    double x = kUnsetCoord;
    double y = kUnsetCoord;
    double z = kUnsetCoord;

    WorldPt3() = default;
    WorldPt3(double inX, double inY, double inZ) : x(inX), y(inY), z(inZ) {}
    bool IsSet() const { return x != kUnsetCoord && y != kUnsetCoord && z != kUnsetCoord; }
    friend bool operator==(const WorldPt3& a, const WorldPt3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend WorldPt3 operator+(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x + b.x, a.y + b.y, a.z + b.z); }
    friend WorldPt3 operator-(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x - b.x, a.y - b.y, a.z - b.z); }
};

// Axis swaps of a point, in place, for views that look along another axis.
inline void SwapYZ(WorldPt3& p) { std::swap(p.y, p.z); }
inline void SwapXZ(WorldPt3& p) { std::swap(p.x, p.z); }
inline WorldPt3& SwapXY(WorldPt3& p)
{
    std::swap(p.x, p.y);
    return p;
}

// A 2-D rectangle in the host's field order: top, left, bottom, right (top >= bottom in world coordinates).
struct WorldRect {
    double top = kUnsetCoord;
    double left = kUnsetCoord;
    double bottom = kUnsetCoord;
    double right = kUnsetCoord;

    WorldRect() = default;
    WorldRect(double inTop, double inLeft, double inBottom, double inRight)
        : top(inTop), left(inLeft), bottom(inBottom), right(inRight) {}
    bool IsEmpty() const { return top == kUnsetCoord || left == kUnsetCoord || bottom == kUnsetCoord || right == kUnsetCoord; }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    WorldPt Center() const { return WorldPt((left + right) / 2, (top + bottom) / 2); }
    // Grows the rectangle to hold the point; an empty rectangle becomes the point.
    void Unite(const WorldPt& pt);
    void Unite(const WorldRect& other);
    friend bool operator==(const WorldRect& a, const WorldRect& b)
    {
        return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
    }
};

// A 3-D bounding cube in the host's field order: max x, y, z, then min x, y, z. A fresh cube is empty:
// the largest values at the lowest finite double, the smallest at the highest.
struct WorldCube {
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();
    double maxZ = std::numeric_limits<double>::lowest();
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double minZ = std::numeric_limits<double>::max();

    bool IsEmpty() const { return minX > maxX || minY > maxY || minZ > maxZ; }
    void Unite(const WorldPt3& pt);
    void Unite(const WorldCube& other);
    WorldPt3 Center() const { return WorldPt3((minX + maxX) / 2, (minY + maxY) / 2, (minZ + maxZ) / 2); }
    friend bool operator==(const WorldCube& a, const WorldCube& b)
    {
        return a.maxX == b.maxX && a.maxY == b.maxY && a.maxZ == b.maxZ && a.minX == b.minX && a.minY == b.minY &&
               a.minZ == b.minZ;
    }
};

// The host's transform: 12 doubles, three axes (rows) then the offset. Points are row vectors:
// p' = p.x * axis0 + p.y * axis1 + p.z * axis2 + offset.
struct TransformMatrix {
    std::array<double, 12> v{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

    static TransformMatrix Identity() { return TransformMatrix(); }
    static TransformMatrix Translation(double dx, double dy, double dz);
    // Rotation about the z axis by degrees, counter-clockwise.
    static TransformMatrix RotationZ(double degrees);
    static TransformMatrix RotationX(double degrees);
    static TransformMatrix RotationY(double degrees);

    WorldPt3 Axis(int i) const { return WorldPt3(v[3 * i], v[3 * i + 1], v[3 * i + 2]); }
    WorldPt3 Offset() const { return WorldPt3(v[9], v[10], v[11]); }
    void SetOffset(const WorldPt3& p) { v[9] = p.x; v[10] = p.y; v[11] = p.z; }

    WorldPt3 TransformPoint(const WorldPt3& p) const;
    WorldPt3 TransformVector(const WorldPt3& p) const;  // no offset
    WorldPt TransformPoint(const WorldPt& p) const;
    // this applied first, then other.
    TransformMatrix Then(const TransformMatrix& other) const;
    // Inverse of a rigid or scaled transform; the identity when the axes are singular.
    TransformMatrix Inverse() const;
    bool IsIdentity() const { return v == TransformMatrix().v; }
    friend bool operator==(const TransformMatrix& a, const TransformMatrix& b) { return a.v == b.v; }
};
