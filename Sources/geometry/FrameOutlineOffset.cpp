/*
 * Moves the sides of a frame outline by depths measured on profile symbols and joins them again
 * into a closed polyline. Both public offset functions choose how many sides to move and pass a
 * depth function to OffsetSides. That writes two points per side into a work polyline, which
 * JoinOffsetSides reduces to one corner per side. A side whose symbol or needed insertion point is
 * missing gets depth 0.
 */
#include "geometry/FrameOutlineOffset.h"

#include <cmath>
#include <functional>

#include "core/text/PlaneGeometry.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "hostobjects/records/KindNames.h"

namespace {

// The x of the profile box's bottom-left and bottom-right corners; 0 for both when the box is empty.
struct ProfileBox {
    double left = 0;
    double right = 0;
};

VWObjectHandle ProfileSymbol(const FrameSideProfile& side)
{
    return side.profileName.IsEmpty() ? VWObjectHandle() : VWObjectHandle(side.profileName);
}

ProfileBox BoxOf(const VWObjectHandle& symbol)
{
    const WorldRect r = symbol.Get2DBounds();
    // An inverted box is treated like an empty one, so both edges are 0 and the depth then comes
    // from the insertion point alone.
    if (r.IsEmpty() || r.right < r.left || r.top < r.bottom)
        return {};
    return {r.left, r.right};
}

// Side i runs from vertex i to vertex i + 1, so the outline must hold sideCount + 1 vertices, with
// the start repeated at the end.
VWPolyLine OffsetSides(const VWPolyLine& outline, int16_t sideCount, const FrameSideProfiles& sides,
                       const std::function<double(const FrameSideProfile&)>& depthOf)
{
    VWPolyLine work;
    const FrameSideProfile none;
    for (int16_t i = 0; i < sideCount; ++i) {
        const FrameSideProfile& side = size_t(i) < sides.size() ? sides[size_t(i)] : none;
        const double d = depthOf(side);
        WorldPt a = outline.GetVertexPoint(i);
        WorldPt b = outline.GetVertexPoint(int16_t(i + 1));
        OffsetSegment(-d, a, b);
        work.AddVertex(a);
        work.AddVertex(b);
    }
    return JoinOffsetSides(work);
}

// The last vertex closes the outline and starts no side: five vertices give four sides, and one or
// none gives 0.
int16_t SideCount(const VWPolyLine& outline)
{
    return outline.GetVertexCount() > 1 ? int16_t(outline.GetVertexCount() - 1) : int16_t(0);
}

// Lines of (nearly) the same direction, a side of no length among them.
bool AreParallel(const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1)
{
    // The cross product is compared with the product of both lengths, which makes the limit a sine
    // of 1e-9 whatever the size. For lengths 1000 and 500 it is 0.0005. A side of no length gives
    // 0 <= 0, so the comparison must include equality.
    const WorldPt r = a1 - a0, s = b1 - b0;
    return std::fabs(r.x * s.y - r.y * s.x) <= 1e-9 * std::hypot(r.x, r.y) * std::hypot(s.x, s.y);
}

}  // namespace

// Measures from the box edge to the insertion point: left -40 with point A at 10 gives 40 + 10 =
// 50, and right 60 with point B at 10 gives 60 - 10 = 50.
double ProfileDepth(const FrameSideProfile& side, int16_t kind)
{
    const VWObjectHandle symbol = ProfileSymbol(side);
    if (!symbol.IsSet())
        return 0;
    const InsertionPointMarkers points(symbol, GetInsertionPointNames(kind));
    const ProfileBox box = BoxOf(symbol);
    if (side.sideFlag && points.HasPointA())
        return std::fabs(box.left) + points.GetPointA().x;
    if (!side.sideFlag && points.HasPointB())
        return std::fabs(box.right) - points.GetPointB().x;
    return 0;
}

double ProfileDepthToInsert(const FrameSideProfile& side, const VWObjectHandle& insert, int16_t profileKind,
                            int16_t insertKind)
{
    const VWObjectHandle symbol = ProfileSymbol(side);
    if (!symbol.IsSet())
        return 0;
    const InsertionPointMarkers profile(symbol, GetInsertionPointNames(profileKind));
    const InsertionPointMarkers inserted(insert, GetInsertionPointNames(insertKind));
    const ProfileBox box = BoxOf(symbol);
    if (side.sideFlag && profile.HasPointA())
        return std::fabs(box.left) + inserted.OffsetOfBToA(profile);
    if (!side.sideFlag && profile.HasPointB())
        return std::fabs(box.right) + inserted.OffsetOfB(profile);
    return 0;
}

VWPolyLine OffsetFrameOutline(const VWPolyLine& outline, const FrameSideProfiles& sides, int16_t kind)
{
    // The smaller of side count and record count: four sides with three records give three moved
    // sides, and the join then runs from side 2 straight back to side 0.
    const int16_t moved = size_t(SideCount(outline)) < sides.size() ? SideCount(outline) : int16_t(sides.size());
    return OffsetSides(outline, moved, sides, [&](const FrameSideProfile& side) { return ProfileDepth(side, kind); });
}

VWPolyLine OffsetFrameOutlineToInsert(const VWPolyLine& outline, const FrameSideProfiles& sides,
                                      const VWObjectHandle& insert, int16_t profileKind, int16_t insertKind)
{
    return OffsetSides(outline, SideCount(outline), sides, [&](const FrameSideProfile& side) {
        return ProfileDepthToInsert(side, insert, profileKind, insertKind);
    });
}

VWPolyLine JoinOffsetSides(const VWPolyLine& work)
{
    VWPolyLine joined;
    const int16_t sideCount = int16_t(work.GetVertexCount() / 2);
    if (sideCount > 0) {
        WorldPt l0 = work.GetVertexPoint(0), l1 = work.GetVertexPoint(1);
        for (int16_t j = 1; j <= sideCount; ++j) {
            // The last round wraps to side 0. Four sides give the corners 0/1, 1/2, 2/3 and 3/0,
            // so the result starts at the outline's second corner. A single side meets itself,
            // counts as parallel and yields just its end point.
            const int16_t s = j == sideCount ? int16_t(0) : j;
            const WorldPt s0 = work.GetVertexPoint(int16_t(2 * s)), s1 = work.GetVertexPoint(int16_t(2 * s + 1));
            if (AreParallel(l0, l1, s0, s1))
                joined.AddVertex(l1);
            else
                joined.AddVertex(IntersectLines2D(l0, l1, s0, s1));
            l0 = s0;
            l1 = s1;
        }
    }
    joined.Close();
    return joined;
}
