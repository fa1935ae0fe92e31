/*
 * Turns the four side polygons in a worktop's profile group into one closed path and a kind for
 * each side segment. Reading and converting share the same two steps: ReadSides fetches,
 * simplifies and turns the polygons, and JoinSides chains them into a flat outline. Conversion
 * only reads the polygons, so it has to run before they are deleted.
 */
#include "worktop/WorktopEdgePolygons.h"

#include "geometry/LWUnitEdges.h"
#include "geometry/VWPolyLine3D.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopSegments.h"

namespace {

// Vertices closer than this are one; the older storage drew its sides by hand.
constexpr double kMergeDistance = 1.0;
constexpr double kCollinear = 1e-7;
constexpr double kShortEdge = 1e-7;

MCObjectHandle ProfileGroupOf(const VWObjectHandle& worktop)
{
    return worktop.IsSet() ? Host().PluginObjects().GetPluginProfileGroup(worktop.GetHandle()) : nullptr;
}

// P1 to P4 simplified and turned as the joining needs them.
void ReadSides(const VWObjectHandle& worktop, VWPolyLine3D sides[4])
{
    const MCObjectHandle group = ProfileGroupOf(worktop);
    for (int k = 0; k < 4; ++k) {
        // The position among the group's polygons decides the side: 1 front, 2 back, 3 left, 4
        // right. With the second one gone, the old third would be read as the back.
        const MCObjectHandle polygon = GetProfileEdgePolygon(k + 1, group);
        sides[k] = polygon ? VWPolyLine3D(polygon) : VWPolyLine3D();
        sides[k].Clean(false, kMergeDistance, kCollinear);
    }
    for (int k : {0, 3, 1, 2})
        sides[k].Reverse();
}

VWPolyLine JoinSides(const VWPolyLine3D sides[4])
{
    LWUnitEdges list;
    for (int k : {0, 3, 1, 2})
        list.Append(new VWPolyLine3D(sides[k]));
    list.Merge();
    // Only the first polyline of the merged list becomes the outline. An empty list gives an empty
    // outline, which ConvertProfileEdgePolygons takes as nothing to convert.
    VWPolyLine3D joined = list.GetCount() ? VWPolyLine3D(*list.GetAt(0)) : VWPolyLine3D();
    joined.RemoveShortEdges(kShortEdge);
    VWPolyLine outline;
    for (int16_t i = 0; i < joined.GetVertexCount(); ++i)
        outline.AddVertex(WorldPt(joined.GetVertexPoint(i).x, joined.GetVertexPoint(i).y));
    // One vertex per edge: the ring's closing vertex is its first.
    outline.RemoveDuplicateVertices();
    // A ring A B C D A becomes A B C D. The count check keeps at least two vertices.
    while (outline.GetVertexCount() > 2 && outline.GetVertexPoint(0) == outline.GetVertexPoint(int16_t(outline.GetVertexCount() - 1)))
        outline.RemoveLastVertex();
    return outline;
}

}  // namespace

void ReadProfileEdgeOutline(const VWObjectHandle& worktop, VWPolyLine& outline)
{
    VWPolyLine3D sides[4];
    ReadSides(worktop, sides);
    outline.AppendAll(JoinSides(sides));
}

void ConvertProfileEdgePolygons(const VWObjectHandle& worktop)
{
    if (!worktop.IsSet())
        return;
    VWPolyLine3D sides[4];
    ReadSides(worktop, sides);
    VWPolyLine outline = JoinSides(sides);
    if (outline.IsEmpty())
        return;
    if (!outline.HasVertexAt(WorldPt(0, 0))) {
        outline.SubtractVector(outline.GetVertexPoint(0));
        const WorldPt3 centre = worktop.Get3DBounds().Center();
        worktop.Move3D(centre.x, centre.y, 0);
    }
    IHostDocument& doc = Host().Document();
    const MCObjectHandle path = outline.CreateHostObject(true);
    // The segment cache is written only once the worktop has accepted the path. A refused path
    // object is deleted so that it does not stay loose in the document.
    if (!path || !Host().PluginObjects().SetPluginPath(worktop.GetHandle(), path)) {
        if (path)
            doc.DeleteObject(path, true);
        return;
    }

    // Left, front, right, back: the sides in the order the joined outline runs through them.
    WorktopSegments kinds;
    // A side gives one kind per segment, one fewer than its vertices: a straight front adds one
    // entry, an L-shaped front with three vertices adds two.
    for (const auto& [side, kind] : {std::pair{2, kWorktopEdgeLeft}, std::pair{0, kWorktopEdgeFront},
                                     std::pair{3, kWorktopEdgeRight}, std::pair{1, kWorktopEdgeBack}})
        for (int i = 1; i < sides[side].GetVertexCount(); ++i)
            kinds.Append(kind);
    SegmentVertices vertices;
    vertices.SetFromPolyline(outline);
    WorktopSegmentCache cache(worktop);
    cache.TakeBoxCorners();
    SegmentVertices corners;
    cache.CopyBoxCornersTo(corners);
    cache.SetAll(kinds, vertices, corners, false);
}

void RemoveProfileEdgePolygons(const VWObjectHandle& worktop)
{
    const MCObjectHandle group = ProfileGroupOf(worktop);
    // From the last, so the lower positions stay where they are.
    for (int k = 4; k >= 1; --k)
        if (const MCObjectHandle polygon = GetProfileEdgePolygon(k, group))
            Host().Document().DeleteObject(polygon, true);
}
