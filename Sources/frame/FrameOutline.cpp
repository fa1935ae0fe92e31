/*
 * Turns a path into a table with one entry per edge: its vector, the turn at its start and its
 * pattern code. Setup computes the edges first, because the angles, the number of codes and the
 * start angle follow from them. The signs of the angles rest on the quadrant numbering defined
 * here. Profiles and members are filled in separately and are not touched by Setup, and the index
 * getters do no range check.
 */
#include "frame/FrameOutline.h"

#include <algorithm>
#include <cmath>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace FrameGeometry {

double VectorAngle(const WorldPt& a, const WorldPt& b)
{
    const double lengths = std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
    // A zero edge (a repeated vertex) has no direction; NaN would spread into the whole outline.
    if (lengths == 0 || !std::isfinite(lengths))
        return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const double cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / M_PI;
}

int16_t VectorQuadrant(const WorldPt& v)
{
    const double alpha = VectorAngle(v, WorldPt(1, 0));
    const double beta = VectorAngle(v, WorldPt(0, 1));
    // An axis direction belongs to the quadrant it closes counter-clockwise: (0, 1) is in 0, (-1,
    // 0) in 1, (0, -1) in 2 and (1, 0) in 3. A zero vector has both angles 0 and lands in 0.
    int16_t q = 0;
    if (alpha > 90 && beta <= 90)
        q = 1;
    if (alpha >= 90 && beta > 90)
        q = 2;
    if (alpha < 90 && beta >= 90)
        q = 3;
    return q;
}

double SignedTurnAngle(const WorldPt& a, const WorldPt& b)
{
    const double angle = VectorAngle(a, b);
    const int16_t qa = VectorQuadrant(a);
    const int16_t qb = VectorQuadrant(b);
    // From (1, 0) to (0, 1) the quadrants are 3 and 0, and (3 + 1) % 4 = 0, so the result is -90;
    // from (1, 0) to (0, -1) it is +90.
    return (qb == (qa + 1) % 4) ? -angle : angle;
}

double GetStartAngle(const WorldPt& v)
{
    const double angle = VectorAngle(v, WorldPt(0, 1));
    const int16_t q = VectorQuadrant(v);
    // (1, 0) gives 90 and (-1, 0) gives -90.
    return (q == 1 || q == 2) ? -angle : angle;
}

std::vector<WorldPt> GetEdgeVectors(const VWPolyLine& path)
{
    const int16_t n = path.GetVertexCount();
    std::vector<WorldPt> out;
    out.reserve(size_t(std::max<int16_t>(n, 0)));
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt from = path.GetVertexPoint(i);
        const WorldPt to = path.GetVertexPoint(i + 1 < n ? int16_t(i + 1) : int16_t(0));
        out.emplace_back(to.x - from.x, to.y - from.y);
    }
    return out;
}

std::vector<double> GetTurningAngles(const std::vector<WorldPt>& v)
{
    std::vector<double> out;
    out.reserve(v.size());
    // Entry i is the turn at the vertex where edge i starts; entry 0 compares the closing edge
    // with the first.
    for (size_t i = 0; i < v.size(); ++i)
        out.push_back(SignedTurnAngle(v[i == 0 ? v.size() - 1 : i - 1], v[i]));
    return out;
}

}  // namespace FrameGeometry

using namespace FrameGeometry;

RahmenEckProfile::RahmenEckProfile(const TXString& pattern, size_t edgeCount)
{
    TXString text(pattern);
    text.MakeUpper();
    text.Trim(" ");
    size_t start = 0;
    for (;;) {
        const size_t blank = text.Find(' ', start);
        if (blank == TXString::npos) {
            Append(text.Mid(start));
            break;
        }
        Append(text.Mid(start, blank - start));
        start = blank + 1;
    }
    // "a b" on four edges becomes A, B, G, G. A longer pattern keeps its surplus codes, so there
    // may be more codes than edges.
    while (GetSize() < edgeCount)
        Append("G");
}

void FrameOutline::Setup(const VWPolyLine& path, const TXString& pattern)
{
    fEdges = GetEdgeVectors(path);
    fAngles = GetTurningAngles(fEdges);
    fCodes = RahmenEckProfile(pattern, fEdges.size());
    // Without edges the start angle keeps its earlier value.
    if (!fEdges.empty())
        fStartAngle = FrameGeometry::GetStartAngle(fEdges.front());
}

void FrameOutline::SetPattern(const TXString& pattern) { fCodes = RahmenEckProfile(pattern, fEdges.size()); }

double FrameOutline::GetProfileWidth(int16_t i) const
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle object = doc.GetNamedObject(fProfiles[size_t(i)].name);
    WorldRect bounds;
    if (!object || !doc.Get2DBounds(object, bounds))
        return 0;
    return bounds.Width();
}
