// Union, intersection and difference of outlines of 1,000 to 100,000 vertices through GPCPolygon, the same
// operations on Clipper directly (same integer input, no conversion), and the polyline offset.
#include <benchmark/benchmark.h>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GPCPolygon.h"
#include "geometry/VWPolyLine.h"

namespace {

// A wavy, non-convex closed outline of n vertices around (cx, cy).
std::vector<gpc_vertex> WavyOutline(int n, double cx, double cy, double radius, double phase)
{
    std::vector<gpc_vertex> v(static_cast<size_t>(n));
    // The index stops before n, so the angle does not come round to the start and the first vertex
    // is not repeated. The closing edge is left to the consumers.
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * M_PI * i / n;
        // The two waves change the radius by at most 15 and 5 percent, so a radius of 1000 stays
        // between 800 and 1200. It remains positive while the angle only grows, so the outline
        // goes round its centre once without crossing itself.
        const double r = radius * (1 + 0.15 * std::sin(37 * a) + 0.05 * std::sin(301 * a));
        v[static_cast<size_t>(i)] = {cx + r * std::cos(a), cy + r * std::sin(a)};
    }
    return v;
}

GPCPolygon PolygonOf(const std::vector<gpc_vertex>& v)
{
    GPCContour c;
    for (const gpc_vertex& p : v)
        c.AddVertex(p.x, p.y);
    return GPCPolygon(c);
}

// The integer paths the wrapper hands to Clipper for these operands (same power-of-two scale).
ClipperLib::Paths PathsOf(const std::vector<gpc_vertex>& v, double scale)
{
    ClipperLib::Path path;
    path.reserve(v.size());
    // Coordinates are scaled first and rounded afterwards, so the rounding error is at most half a
    // unit of the scaled grid.
    for (const gpc_vertex& p : v)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * scale)));
    return {path};
}

double ScaleFor(double maxAbs)
{
    int exponent = 0;
    // frexp yields a fraction from 0.5 up to 1 and an exponent, so 2^(exponent - 1) is the largest
    // power of two not above 1e15 / maxAbs. For 1350 the quotient is about 7.4e11, the exponent 40
    // and the scale 2^39, which maps 1350 to about 7.4e14. maxAbs must be greater than zero.
    std::frexp(1e15 / maxAbs, &exponent);
    return std::ldexp(1.0, exponent - 1);
}

// Holds both operands in two forms, as vertices for the wrapper and as integer paths for Clipper,
// so the two sides compute on the same shapes.
struct Operands {
    explicit Operands(int n)
        : a(WavyOutline(n, 0, 0, 1000, 0.0)), b(WavyOutline(n, 150, 80, 900, 0.37))
    {
        // 1350 covers both outlines: the first reaches 1200 from the origin, the second at most
        // 900 * 1.2 + 150 = 1230 along x. They must share one scale, or they would no longer
        // overlap as drawn.
        const double scale = ScaleFor(1000 * 1.2 + 150);
        pa = PathsOf(a, scale);
        pb = PathsOf(b, scale);
    }
    std::vector<gpc_vertex> a, b;
    ClipperLib::Paths pa, pb;
};

// 0 is union, 1 intersection and any other value difference. The polygons are made before the
// loop; the result is new in each pass.
void Wrapper(benchmark::State& state, int op)
{
    const Operands o(static_cast<int>(state.range(0)));
    const GPCPolygon a = PolygonOf(o.a), b = PolygonOf(o.b);
    for (auto _ : state) {
        GPCPolygon result;
        switch (op) {
        case 0: a.Union(b, result); break;
        case 1: a.Intersection(b, result); break;
        default: a.Difference(b, result); break;
        }
        benchmark::DoNotOptimize(result.GetContourCount());
    }
    state.SetComplexityN(state.range(0));
}

void Direct(benchmark::State& state, ClipperLib::ClipType type)
{
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A Clipper object keeps the paths added to it, so reusing one without clearing would add
        // the operands again in each pass.
        ClipperLib::Clipper clipper;
        clipper.AddPaths(o.pa, ClipperLib::ptSubject, true);
        clipper.AddPaths(o.pb, ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        // The even-odd rule is given for subject and clip alike, so the direction in which an
        // outline runs does not matter.
        clipper.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        benchmark::DoNotOptimize(solution.size());
    }
    state.SetComplexityN(state.range(0));
}

// The number here and the clip type in the matching Clipper benchmark must name the same
// operation, or the pair compares different work.
void BM_Union_Wrapper(benchmark::State& s) { Wrapper(s, 0); }
void BM_Union_Clipper(benchmark::State& s) { Direct(s, ClipperLib::ctUnion); }
void BM_Intersection_Wrapper(benchmark::State& s) { Wrapper(s, 1); }
void BM_Intersection_Clipper(benchmark::State& s) { Direct(s, ClipperLib::ctIntersection); }
void BM_Difference_Wrapper(benchmark::State& s) { Wrapper(s, 2); }
void BM_Difference_Clipper(benchmark::State& s) { Direct(s, ClipperLib::ctDifference); }

// The machine may be shared: the fastest of the repetitions is the figure least disturbed by others.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Shared by the six benchmarks so that wrapper and Clipper can be compared size by size. The "min"
// figure appears only when the run uses more than one repetition, as the library computes
// statistics over repetitions.
void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {1000, 3000, 10000, 30000, 100000})
        b->Arg(n);
    b->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
}

BENCHMARK(BM_Union_Wrapper)->Apply(Sizes);
BENCHMARK(BM_Union_Clipper)->Apply(Sizes);
BENCHMARK(BM_Intersection_Wrapper)->Apply(Sizes);
BENCHMARK(BM_Intersection_Clipper)->Apply(Sizes);
BENCHMARK(BM_Difference_Wrapper)->Apply(Sizes);
BENCHMARK(BM_Difference_Clipper)->Apply(Sizes);

// Polyline offset: a polyline holds at most 32767 vertices (16-bit counts).
void BM_PolyLineOffset(benchmark::State& state)
{
    const std::vector<gpc_vertex> v = WavyOutline(static_cast<int>(state.range(0)), 0, 0, 1000, 0.0);
    VWPolyLine source;
    for (const gpc_vertex& p : v)
        source.AddVertex(WorldPt(p.x, p.y));
    for (auto _ : state) {
        // Offset changes the polyline it is called on, so each pass works on a copy; otherwise the
        // outline would move further with every pass. The copying is included in the time.
        VWPolyLine p(source);
        p.Offset(2.0);
        benchmark::DoNotOptimize(p.GetVertexCount());
    }
    state.SetComplexityN(state.range(0));
}

// Clipper's own offset of the same outline (mitred corners), for scale.
void BM_PolyLineOffset_Clipper(benchmark::State& state)
{
    const std::vector<gpc_vertex> v = WavyOutline(static_cast<int>(state.range(0)), 0, 0, 1000, 0.0);
    // 1200 is the largest radius WavyOutline gives for 1000, so this is the bound of the
    // coordinates before the offset.
    const double scale = ScaleFor(1200);
    const ClipperLib::Paths paths = PathsOf(v, scale);
    for (auto _ : state) {
        // The first argument is the mitre limit, not the distance; the arc tolerance has no effect
        // on mitred corners of closed polygons.
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::Paths solution;
        // The distance has to be scaled like the coordinates to match the 2.0 that
        // BM_PolyLineOffset uses.
        offset.Execute(solution, 2.0 * scale);
        benchmark::DoNotOptimize(solution.size());
    }
    state.SetComplexityN(state.range(0));
}

void OffsetSizes(benchmark::internal::Benchmark* b)
{
    // Ends at 32,000 rather than 100,000 so that the largest outline still fits the polyline's
    // vertex count; the Clipper benchmark takes the same sizes to stay comparable.
    for (int n : {1000, 3000, 10000, 32000})
        b->Arg(n);
    b->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
}

BENCHMARK(BM_PolyLineOffset)->Apply(OffsetSizes);
BENCHMARK(BM_PolyLineOffset_Clipper)->Apply(OffsetSizes);

} // namespace
