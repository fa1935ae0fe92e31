// The drawing of a contour object's path.

#include <algorithm>

#include "LWNCBoards/draw/NCContourObject.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// The largest difference per coordinate at which two neighbouring vertices count as one.
constexpr double kDuplicateTolerance = 1e-9;

IHostDocument& Doc() { return Host().Document(); }

// Only the positions are compared. A vertex that differs just in type or radius is still a
// duplicate, and CollectVertices then keeps the earlier one.
bool SamePoint(const VWPolyLineVertex& a, const VWPolyLineVertex& b)
{
    return IsNearlyEqualWithin(a.point.x, b.point.x, kDuplicateTolerance) &&
           IsNearlyEqualWithin(a.point.y, b.point.y, kDuplicateTolerance);
}

bool IsCorner(int32_t type) { return type == VertexType::kCorner; }

}  // namespace

namespace NCContourObject {

// Brings a list of two or three vertices up to four without moving the existing ones; an empty
// list or a single vertex stays as it is. The added points are midpoints that copy radius and type
// from an existing vertex.
void FillToFourVertices(NCContourVertices& list)
{
    auto& v = list.vertices;
    auto between = [](const VWPolyLineVertex& a, const VWPolyLineVertex& b, const VWPolyLineVertex& like) {
        return std::make_unique<VWPolyLineVertex>(WorldPt((a.point.x + b.point.x) / 2, (a.point.y + b.point.y) / 2), like.radius, like.type);
    };
    if (v.size() == 2) {
        // From (0, 0) and (8, 0) come m = (4, 0) and n = (6, 0). Both are inserted at index 1, n
        // first, so m ends up before n and the points stay in path order.
        auto m = between(*v[0], *v[1], *v[0]);
        auto n = between(*m, *v[1], *v[0]);
        v.insert(v.begin() + 1, std::move(n));
        v.insert(v.begin() + 1, std::move(m));
    } else if (v.size() == 3) {
        v.insert(v.begin() + 2, between(*v[1], *v[2], *v[1]));
    }
}

// Returns true if the path held only corner and arc vertices. False means that other types were
// replaced by arcs, which DrawPath shows by a red pen.
bool CollectVertices(MCObjectHandle path, const NCContourSettings& settings, NCContourVertices& list)
{
    auto& v = list.vertices;
    v.clear();
    const int16_t count = path ? Doc().GetVertexCount(path) : 0;
    // The document counts vertices from 1. A vertex that cannot be read is skipped.
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        if (Doc().GetVertex(path, i, p, type, radius))
            v.push_back(std::make_unique<VWPolyLineVertex>(p, radius, type));
    }
    list.closed = path && Doc().IsClosed(path);
    // The index stays put after an erase, so a run of three equal points shrinks to one.
    for (size_t i = 1; i < v.size();) {
        if (SamePoint(*v[i], *v[i - 1]))
            v.erase(v.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    // Reversing comes before the start search, so the start index counts along the inverted path.
    if (settings.invert)
        std::reverse(v.begin(), v.end());
    if (v.size() < 4)
        FillToFourVertices(list);
    bool plain = true;
    for (auto& vertex : v)
        if (vertex->type != VertexType::kCorner && vertex->type != VertexType::kArc) {
            vertex->type = VertexType::kArc;
            plain = false;
        }
    return plain;
}

// Takes a start index counted from 1 and returns one counted from 0. It looks for the first corner
// followed by another corner, wrapping past the end; if there is none, the clamped start is kept.
// With five vertices and start 3 the search runs 2, 3, 4, 0, 1.
int16_t FindStartIndex(const NCContourVertices& list, int32_t startIndex)
{
    const int64_t n = int64_t(list.vertices.size());
    if (n == 0)
        return 0;
    const int64_t first = std::clamp<int64_t>(int64_t(startIndex) - 1, 0, n - 1);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t i = (first + k) % n;
        if (IsCorner(list.vertices[size_t(i)]->type) && IsCorner(list.vertices[size_t((i + 1) % n)]->type))
            return int16_t(i);
    }
    return int16_t(first);
}

MCObjectHandle CreatePolyline(const VWPolyLine& polyline, bool closed)
{
    MCObjectHandle h = Doc().CreatePolyline();
    if (!h)
        return nullptr;
    for (const VWPolyLineVertex& v : polyline.Vertices())
        Doc().AddVertex(h, v.point, int16_t(v.type), v.radius, true);
    Doc().SetClosed(h, closed);
    NCSetNoFill(h);
    Doc().ResetObject(h);
    return h;
}

void DrawMarks(const VWPolyLine& polyline, int16_t s, const NCContourSettings& settings)
{
    const int16_t n = polyline.GetVertexCount();
    if (n < 2 || s < 0 || s >= n)
        return;
    const WorldPt a = polyline.GetVertexPoint(s);
    const WorldPt b = polyline.GetVertexPoint(int16_t((s + 1) % n));
    const WorldPt d = b - a;
    if (settings.showRadiusCorrection) {
        // A zero segment has no normal: the outline stays on the path.
        const WorldPt left = NCScaledVector(WorldPt(-d.y, d.x), settings.width / 2);
        // The circle sits a quarter of the way along the segment and is shifted by its own radius,
        // so it touches the path. From (0, 0) to (100, 0) with width 20, left gives the centre
        // (25, 10) and right (25, -10).
        WorldPt c = a + WorldPt(d.x / 4, d.y / 4);
        if (settings.radiusCorrection == NCRadiusCorrection::kLeft)
            c = c + left;
        else if (settings.radiusCorrection == NCRadiusCorrection::kRight)
            c = c - left;
        NCDrawCircle(c, settings.width / 2);
    }
    if (settings.showDirection) {
        const NCArrowPoints arrow = NCGetMidArrowPoints(a, b, false, settings.markSize);
        NCDrawRedTriangle(arrow.p1, arrow.p2, arrow.p3, settings.invert);
    }
}

MCObjectHandle DrawPath(MCObjectHandle path, const NCContourSettings& settings)
{
    NCContourVertices list;
    const bool plain = CollectVertices(path, settings, list);
    auto& v = list.vertices;
    if (v.empty()) {
        Doc().CreateLocus2D(WorldPt(0, 0));
        return nullptr;
    }
    const int16_t start = FindStartIndex(list, settings.startIndex);
    // Only a closed path may begin elsewhere; an open one keeps its ends.
    if (list.closed && start > 0 && size_t(start) < v.size())
        std::rotate(v.begin(), v.begin() + start, v.end());
    std::vector<const VWPolyLineVertex*> vertices;
    for (const auto& vertex : v)
        vertices.push_back(vertex.get());
    VWPolyLine polyline(vertices);
    // Frees the vertices, so the raw pointers collected above must not be used from here on.
    v.clear();

    // Taken before the lead-in and lead-out are added, because their points would change the area
    // that decides the direction.
    const bool clockwise = polyline.IsClockwiseByArea();
    polyline.AddLeadIn(settings.approachLength, settings.approachKind, list.closed, clockwise);
    polyline.AddLeadOut(settings.approachLength, settings.approachKind, settings.exitLength, settings.exitKind,
                        list.closed, clockwise);

    const int16_t n = polyline.GetVertexCount();
    // The marks go on the first corner-to-corner segment of the finished polyline, lead-in
    // included, or on index 0 if there is none.
    int16_t mark = 0;
    if (settings.showDirection || settings.showRadiusCorrection)
        for (int16_t i = 0; i + 1 < n; ++i)
            if (IsCorner(polyline.GetVertexType(i)) && IsCorner(polyline.GetVertexType(int16_t(i + 1)))) {
                mark = i;
                break;
            }
    // A single vertex has no segment to mark.
    if (settings.showDirection && n >= 2)
        NCDrawCircle(polyline.GetVertexPoint(mark), settings.markSize);
    // A lead-in or lead-out gives the outline separate ends, so it is closed only when both kinds
    // are 0.
    MCObjectHandle drawn =
        CreatePolyline(polyline, list.closed && settings.approachKind == 0 && settings.exitKind == 0);
    if (!plain)
        NCSetPenRed(drawn);
    DrawMarks(polyline, mark, settings);
    return drawn;
}

}  // namespace NCContourObject
