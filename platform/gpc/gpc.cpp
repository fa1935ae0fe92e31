// The clipping kit on Clipper: coordinates are scaled by a power of two into Clipper's integer range,
// clipped with the even-odd rule and scaled back.
#include "gpc/gpc.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Largest integer magnitude used: well inside Clipper's full range and exact in a double.
constexpr double kIntegerLimit = 1e15;

double MaxAbs(const gpc_polygon* p, double m)
{
    if (!p)
        return m;
    for (int c = 0; c < p->num_contours; ++c) {
        const gpc_vertex_list& list = p->contour[c];
        for (int v = 0; v < list.num_vertices; ++v) {
            const double x = std::fabs(list.vertex[v].x), y = std::fabs(list.vertex[v].y);
            if (std::isfinite(x) && std::isfinite(y))
                m = std::fmax(m, std::fmax(x, y));
        }
    }
    return m;
}

// A power of two, so that scaling loses nothing but the bits below the integer grid.
double ScaleFor(double maxAbs)
{
    if (!(maxAbs > 0) || !std::isfinite(maxAbs))
        return 1;
    int exponent = 0;
    std::frexp(kIntegerLimit / maxAbs, &exponent);
    return std::ldexp(1.0, exponent - 1);
}

// Rounds half away from zero; the values are far inside the integer range.
ClipperLib::cInt ToInteger(double v) { return static_cast<ClipperLib::cInt>(v < 0 ? v - 0.5 : v + 0.5); }

void ToPaths(const gpc_polygon* p, double scale, ClipperLib::Paths& out)
{
    if (!p)
        return;
    out.reserve(out.size() + static_cast<size_t>(p->num_contours));
    for (int c = 0; c < p->num_contours; ++c) {
        const gpc_vertex_list& list = p->contour[c];
        if (list.num_vertices < 3 || !list.vertex)
            continue;  // no area
        ClipperLib::Path path;
        path.reserve(static_cast<size_t>(list.num_vertices));
        bool finite = true;
        for (int v = 0; v < list.num_vertices && finite; ++v) {
            const double x = list.vertex[v].x, y = list.vertex[v].y;
            finite = std::isfinite(x) && std::isfinite(y);
            if (finite)
                path.emplace_back(ToInteger(x * scale), ToInteger(y * scale));
        }
        // A contour with a coordinate that is not a number has no defined area: it takes no part.
        if (finite)
            out.push_back(std::move(path));
    }
}

} // namespace

void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole)
{
    if (!polygon || !contour)
        return;
    const int n = polygon->num_contours;
    int* holes = static_cast<int*>(std::realloc(polygon->hole, sizeof(int) * static_cast<size_t>(n + 1)));
    if (!holes)
        return;
    polygon->hole = holes;
    gpc_vertex_list* lists =
        static_cast<gpc_vertex_list*>(std::realloc(polygon->contour, sizeof(gpc_vertex_list) * static_cast<size_t>(n + 1)));
    if (!lists)
        return;
    polygon->contour = lists;
    gpc_vertex_list& added = polygon->contour[n];
    added.num_vertices = 0;
    added.vertex = nullptr;
    const int count = contour->vertex ? contour->num_vertices : 0;
    if (count > 0) {
        added.vertex = static_cast<gpc_vertex*>(std::malloc(sizeof(gpc_vertex) * static_cast<size_t>(count)));
        if (!added.vertex)
            return;
        std::memcpy(added.vertex, contour->vertex, sizeof(gpc_vertex) * static_cast<size_t>(count));
        added.num_vertices = count;
    }
    polygon->hole[n] = hole;
    polygon->num_contours = n + 1;
}

void gpc_free_polygon(gpc_polygon* polygon)
{
    if (!polygon)
        return;
    if (polygon->contour)
        for (int c = 0; c < polygon->num_contours; ++c)
            std::free(polygon->contour[c].vertex);
    std::free(polygon->contour);
    std::free(polygon->hole);
    polygon->contour = nullptr;
    polygon->hole = nullptr;
    polygon->num_contours = 0;
}

void gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result)
{
    if (!subject || !clip || !result)
        return;
    // The operands are read before the result is released: result may be one of them.
    const double scale = ScaleFor(MaxAbs(clip, MaxAbs(subject, 0)));
    ClipperLib::Paths subjectPaths, clipPaths, solution;
    ToPaths(subject, scale, subjectPaths);
    ToPaths(clip, scale, clipPaths);
    gpc_free_polygon(result);

    ClipperLib::ClipType type = ClipperLib::ctUnion;
    switch (op) {
    case GPC_DIFF: type = ClipperLib::ctDifference; break;
    case GPC_INT: type = ClipperLib::ctIntersection; break;
    case GPC_XOR: type = ClipperLib::ctXor; break;
    case GPC_UNION: type = ClipperLib::ctUnion; break;
    default: return;
    }
    ClipperLib::Clipper clipper;
    if (!subjectPaths.empty())
        clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
    if (!clipPaths.empty())
        clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
    try {
        if (!clipper.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            return;
    } catch (const ClipperLib::clipperException&) {
        return;  // coordinates out of range: no result
    }
    if (solution.empty())
        return;

    const size_t count = solution.size();
    result->hole = static_cast<int*>(std::malloc(sizeof(int) * count));
    result->contour = static_cast<gpc_vertex_list*>(std::calloc(count, sizeof(gpc_vertex_list)));
    if (!result->hole || !result->contour) {
        gpc_free_polygon(result);
        return;
    }
    const double inverse = 1.0 / scale;
    int written = 0;
    for (const ClipperLib::Path& path : solution) {
        gpc_vertex_list& list = result->contour[written];
        list.vertex = static_cast<gpc_vertex*>(std::malloc(sizeof(gpc_vertex) * path.size()));
        if (!list.vertex)
            continue;
        for (size_t v = 0; v < path.size(); ++v) {
            list.vertex[v].x = static_cast<double>(path[v].X) * inverse;
            list.vertex[v].y = static_cast<double>(path[v].Y) * inverse;
        }
        list.num_vertices = static_cast<int>(path.size());
        result->hole[written] = ClipperLib::Orientation(path) ? 0 : 1;
        ++written;
    }
    result->num_contours = written;
}
