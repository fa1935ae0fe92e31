/*
 * Builds an orthonormal frame by a Gram-Schmidt step: both inputs are scaled to unit length, the
 * second loses its part along the kept one, and a cross product gives the middle axis.
 */
#include "sdk/AxesToMatrix.h"

#include <cmath>

bool AxesToMatrix(const WorldPt3& third, const WorldPt3& first, bool keepFirst, TransformMatrix& out)
{
    out = TransformMatrix();
    auto dot = [](const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](const WorldPt3& a, const WorldPt3& b) {
        return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    auto unit = [&](const WorldPt3& a, WorldPt3& u) {
        const double n = std::sqrt(dot(a, a));
        // Squares that overflow to infinity are refused here too, not just infinite or NaN input.
        if (!std::isfinite(n) || n < 1e-12)
            return false;
        u = WorldPt3(a.x / n, a.y / n, a.z / n);
        return true;
    };
    WorldPt3 kept, other;
    if (!unit(keepFirst ? first : third, kept) || !unit(keepFirst ? third : first, other))
        return false;
    const double d = dot(kept, other);
    WorldPt3 perpendicular;
    // Kept (0,0,1) with other (0.6,0,0.8) has d 0.8 and remainder (0.6,0,0), scaled to (1,0,0).
    // The fabs test also refuses nearly parallel axes.
    if (!unit(WorldPt3(other.x - d * kept.x, other.y - d * kept.y, other.z - d * kept.z), perpendicular) ||
        std::fabs(d) > 1 - 1e-12)
        return false;
    const WorldPt3 x = keepFirst ? kept : perpendicular;
    const WorldPt3 z = keepFirst ? perpendicular : kept;
    const WorldPt3 y = cross(z, x);
    out.v = {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, 0, 0, 0};
    return true;
}
