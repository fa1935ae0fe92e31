/*
 * Builds the matrix that turns points about an axis in space. The other two functions go through
 * the same construction: one applies the matrix to a point, the other first exchanges y and z of
 * the axis points.
 */
#include "geometry/AxisRotation.h"

#include <cmath>

TransformMatrix RotationAboutAxis(const WorldPt3& start, const WorldPt3& end, double degrees)
{
    const double dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The length divides below, so a near-zero axis has to leave here.
    if (length < 1e-12 || degrees == 0)
        return TransformMatrix::Identity();
    const double x = dx / length, y = dy / length, z = dz / length;
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a), t = 1 - c;
    // Rows are the images of the unit axes (points are row vectors).
    TransformMatrix r;
    r.v = {t * x * x + c,     t * x * y + s * z, t * x * z - s * y,
           t * x * y - s * z, t * y * y + c,     t * y * z + s * x,
           t * x * z + s * y, t * y * z - s * x, t * z * z + c,
           0, 0, 0};
    // r turns about the origin, so the axis is moved there and back. With the axis (1,0,0) to
    // (1,0,1) and 90 degrees, (2,0,0) becomes (1,0,0), then (0,1,0), then (1,1,0).
    return TransformMatrix::Translation(-start.x, -start.y, -start.z)
        .Then(r)
        .Then(TransformMatrix::Translation(start.x, start.y, start.z));
}

WorldPt3 RotateAboutAxis(const WorldPt3& point, const WorldPt3& start, const WorldPt3& end, double degrees)
{
    return RotationAboutAxis(start, end, degrees).TransformPoint(point);
}

TransformMatrix RotationAboutBodyAxis(const WorldPt3& start, const WorldPt3& end, double degrees)
{
    return RotationAboutAxis(WorldPt3(start.x, start.z, start.y), WorldPt3(end.x, end.z, end.y), degrees);
}
