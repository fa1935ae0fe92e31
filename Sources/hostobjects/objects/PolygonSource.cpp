/*
 * Turns a selected 2-D polygon, wall or 3-D polygon into a fresh 2-D polygon plus the matrix that
 * places it. Prepare picks a converter by object type; the converter gathers corners in a local
 * plane, sets up a matrix for that plane and hands both to NewPolygon, which shifts the corners to
 * the origin and moves the matrix to compensate. The matrix goes to the base class only after that
 * call, because NewPolygon alters it. The polygon is owned here until DeletePolygon, the next
 * Prepare or the destructor removes it.
 */
#include "hostobjects/objects/PolygonSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Lengths, widths and distances from a plane up to this value count as zero.
constexpr double kFlat = 1e-6;
// The orientation codes of a plan and an upright source.
constexpr int16_t kPlanOrientation = 3;
constexpr int16_t kUprightOrientation = 4;

IHostDocument& Doc() { return Host().Document(); }

// The polygon of the points moved so that their lowest corner lies at the origin; the placement takes
// the move, so the outline (which the unit keeps from its lowest corner) stays where the source is.
MCObjectHandle NewPolygon(std::vector<WorldPt> points, TransformMatrix& placement)
{
    if (points.empty())
        return nullptr;
    WorldPt low = points.front();
    // The smallest x and smallest y are taken separately, so the corner need not be a vertex: (2,
    // 5) and (6, 3) give (2, 3), and the points become (0, 2) and (4, 0).
    for (const WorldPt& p : points)
        low = WorldPt(std::min(low.x, p.x), std::min(low.y, p.y));
    // The corner is transformed while the old offset is still in place, and the result replaces
    // that offset. The axes do not change, so local (0, 0) lands where the corner was.
    placement.SetOffset(placement.TransformPoint(WorldPt3(low.x, low.y, 0)));
    MCObjectHandle polygon = Doc().CreatePolygon();
    if (!polygon)
        return nullptr;
    for (const WorldPt& p : points)
        Doc().AddVertex(polygon, WorldPt(p.x - low.x, p.y - low.y), VertexType::kCorner, 0, false);
    return polygon;
}

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

PolygonSource::PolygonSource(MCObjectHandle object) : PolygonalUnitBase(kPlanOrientation), fObject(object) {}

PolygonSource::~PolygonSource() { DeletePolygon(); }

void PolygonSource::DeletePolygon()
{
    if (fPolygon)
        Doc().DeleteObject(fPolygon, false);
    fPolygon = nullptr;
}

bool PolygonSource::Prepare()
{
    // Dropping the previous polygon first allows repeated calls and leaves GetPolygon null when
    // the conversion fails.
    DeletePolygon();
    switch (fObject ? Doc().GetObjectType(fObject) : ObjectType::kNone) {
    case ObjectType::kPolygon: return FromPolygon();
    case ObjectType::kWall: return FromWall();
    case ObjectType::kPolygon3D: return From3DPolygon();
    default: return false;
    }
}

bool PolygonSource::FromPolygon()
{
    // Curved vertices have no straight edges to become boards.
    std::vector<WorldPt> points;
    const int16_t count = Doc().GetVertexCount(fObject);
    // Host vertices are numbered from 1 to count inclusive; one unreadable vertex rejects the
    // whole object.
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt p;
        int16_t type = VertexType::kCorner;
        double radius = 0;
        if (!Doc().GetVertex(fObject, i, p, type, radius) || type != VertexType::kCorner)
            return false;
        points.push_back(p);
    }
    TransformMatrix matrix;
    Doc().GetMatrix(fObject, matrix);
    SetExtents(0, 0);
    fKind = kPlanKind;
    // A source without vertices ends here: NewPolygon returns null for an empty list, so the
    // result is false.
    fPolygon = NewPolygon(points, matrix);
    SetTransformMatrix(matrix);
    return fPolygon != nullptr;
}

bool PolygonSource::FromWall()
{
    WorldPt start, end;
    double width = 0;
    double heights[4] = {};
    if (!Doc().GetWall(fObject, start, end, width, heights))
        return false;
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    if (length <= kFlat || width <= kFlat)
        return false;
    // The footprint along the centre line, in the wall's own axes.
    TransformMatrix matrix = TransformMatrix::RotationZ(std::atan2(dy, dx) * 180.0 / M_PI);
    matrix.SetOffset(WorldPt3(start.x, start.y, std::min(heights[1], heights[3])));
    // Heights 1 and 3 serve as the bottoms and 0 and 2 as the tops of the two ends. For {3, 0,
    // 2.5, -0.5} the footprint lies at -0.5 and the extents run from -0.5 to 3, covering both
    // ends.
    SetExtents(std::min(heights[1], heights[3]), std::max(heights[0], heights[2]));
    fKind = kPlanKind;
    fPolygon = NewPolygon({WorldPt(0, -width / 2), WorldPt(length, -width / 2), WorldPt(length, width / 2),
                           WorldPt(0, width / 2)},
                          matrix);
    SetTransformMatrix(matrix);
    return fPolygon != nullptr;
}

bool PolygonSource::From3DPolygon()
{
    std::vector<WorldPt3> points;
    const int16_t count = Doc().GetVertexCount(fObject);
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt3 p;
        if (!Doc().Get3DVertex(fObject, i, p))
            return false;
        points.push_back(p);
    }
    if (points.size() < 3)
        return false;
    const WorldPt3 origin = points.front();
    bool level = true;
    for (const WorldPt3& p : points)
        level = level && std::fabs(p.z - origin.z) <= kFlat;
    TransformMatrix matrix;
    std::vector<WorldPt> local;
    if (level) {
        matrix.SetOffset(WorldPt3(0, 0, origin.z));
        for (const WorldPt3& p : points)
            local.emplace_back(p.x, p.y);
        fKind = kPlanKind;
        SetOrientationCode(kPlanOrientation);
    } else {
        // Upright: the plane holds the vertical; its horizontal runs to the vertex farthest in plan.
        WorldPt3 across(0, 0, 0);
        // Taking the farthest vertex instead of the second one still finds a direction when the
        // first edge is vertical.
        for (const WorldPt3& p : points)
            if (std::hypot(p.x - origin.x, p.y - origin.y) > std::hypot(across.x, across.y))
                across = WorldPt3(p.x - origin.x, p.y - origin.y, 0);
        const double run = std::hypot(across.x, across.y);
        // All points lie on one vertical line, which fixes no plane and would make the division
        // below meaningless.
        if (run <= kFlat)
            return false;
        const WorldPt3 u(across.x / run, across.y / run, 0);
        const WorldPt3 normal(u.y, -u.x, 0);
        for (const WorldPt3& p : points)
            if (std::fabs(Dot(p - origin, normal)) > kFlat)
                return false;  // slanted or not flat
        // The rows are local x along u, local y straight up, local z along the normal, then the
        // offset. The normal is u cross the vertical, which keeps the axes right-handed: u = (1,
        // 0, 0) gives (0, -1, 0).
        matrix.v = {u.x, u.y, 0, 0, 0, 1, normal.x, normal.y, 0, origin.x, origin.y, origin.z};
        for (const WorldPt3& p : points)
            local.emplace_back(Dot(p - origin, u), p.z - origin.z);
        fKind = kFrontKind;
        SetOrientationCode(kUprightOrientation);
    }
    SetExtents(0, 0);
    fPolygon = NewPolygon(local, matrix);
    SetTransformMatrix(matrix);
    return fPolygon != nullptr;
}
