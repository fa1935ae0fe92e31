/*
 * Works out where a placed symbol ends and in which direction the run goes on, from its position,
 * its angle and the bounds of its definition.
 */
#include "hostobjects/pio/SymbolRollerObject.h"

#include <cmath>

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
}

SymbolRollerBounds::SymbolRollerBounds(const WorldRect& rect)
{
    // When the test fails, the members keep their zeros from the header.
    if (!rect.IsEmpty() && rect.right >= rect.left && rect.top >= rect.bottom) {
        width = rect.right - rect.left;
        height = rect.top - rect.bottom;
        top = rect.top;
    }
}

WorldPt RotateAbout(const WorldPt& point, const WorldPt& centre, double degrees)
{
    const double a = degrees * kDegree;
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    return WorldPt(centre.x + dx * std::cos(a) - dy * std::sin(a), centre.y + dx * std::sin(a) + dy * std::cos(a));
}

void AbstractSymbolRollerObject::AdvanceToEnd(WorldPt3& point) const
{
    if (!HasDefinition())
        return;
    const WorldPt3 offset = GetEndOffset();
    const WorldPt moved(point.x + offset.x, point.y + offset.y);
    // The turn is about the object's own position, not the point passed in. With position (0, 0),
    // angle 90 and end offset (10, 0), a point at the position moves to (0, 10).
    const WorldPt turned = RotateAbout(moved, WorldPt(fPosition.x, fPosition.y), fAngle);
    point = WorldPt3(turned.x, turned.y, 0);
}

WorldPt3 AbstractSymbolRollerObject::GetDirection() const
{
    const WorldPt centre(fPosition.x, fPosition.y);
    // Turning the point one unit to the right and subtracting the centre leaves a vector of length
    // 1.
    const WorldPt turned = RotateAbout(WorldPt(centre.x + 1, centre.y), centre, fAngle);
    return WorldPt3(turned.x - centre.x, turned.y - centre.y, 0);
}

WorldPt3 AbstractSymbolRollerObject::GetCornerOffset() const
{
    if (!HasDefinition())
        return WorldPt3();
    const SymbolRollerBounds b(GetBounds());
    // Negative because y grows upwards and the corner lies below.
    return WorldPt3(b.width, -b.height, 0);
}

WorldPt3 AbstractSymbolRollerObject::GetRunOffset() const
{
    if (!HasDefinition())
        return WorldPt3(0, 0, 0);
    const SymbolRollerBounds b(GetBounds());
    return WorldPt3(b.width, b.top, 0);
}
