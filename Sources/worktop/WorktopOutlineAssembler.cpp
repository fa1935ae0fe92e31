/*
 * Turns the four side lines of a worktop into one run of contour points, each with the depth of
 * its side and a common flag. The constructor reads the depths and the flag from the worktop's
 * parameters. Assemble then moves each side onto the given outline, fills in missing sides, finds
 * the side on the outline's first edge and appends the sides in outline order from there. The
 * stored reference serves to find the shift between the side lines' space and the outline.
 */
#include "worktop/WorktopOutlineAssembler.h"

#include "core/text/PlaneGeometry.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

// How far an outline vertex may lie from a side's segment and still be taken as part of that side.
constexpr double kOnReference = 0.01;
// With fewer matches than this from the outline's own vertices, FindShift searches the reference's
// vertices instead.
constexpr int kShiftMatches = 4;

// How many vertices of R are vertices of the polyline.
int CountSharedVertices(const VWPolyLine& outline, const VWPolyLine& polyline)
{
    int count = 0;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        count += polyline.HasVertexAt(outline.GetVertexPoint(i));
    return count;
}

// A missing side becomes an empty line, which Assemble later treats as a side without length.
VWPolyLine SideLine(const VWPolyLine3D* side) { return side ? VWPolyLine(*side) : VWPolyLine(); }

}  // namespace

WorktopOutlineAssembler::WorktopOutlineAssembler(const VWObjectHandle& worktop, const LWWorktopEdges* edges,
                                                 const VWPolyLine& reference, bool mirror)
    : fWorktop(worktop), fEdges(edges), fReference(reference), fMirror(mirror)
{
    // Fields 8 to 11: front, back, left and right carry the profile.
    const double width = GetWorktopProfileWidth(worktop);
    // Same order as the Side enum, since the loop uses one index for both. A side whose switch is
    // off gets depth 0.
    const int16_t switches[kSides] = {8, 9, 10, 11};
    for (int side = 0; side < kSides; ++side) {
        bool on = false;
        GetWorktopBoolParameter(worktop, on, switches[side]);
        fDepth[side] = on ? width : 0;
    }
    bool contour = false;
    GetWorktopBoolParameter(worktop, contour, 15);
    fFlag = contour ? 1 : 0;
}

bool WorktopOutlineAssembler::FindShift(const VWPolyLine& outline, WorldPt& shift) const
{
    // Tries each candidate vertex as the shift and keeps the one that brings most outline vertices
    // onto the reference; on a tie the first stays. An empty candidate list gives -1.
    const auto search = [&](const VWPolyLine& candidates) {
        int best = -1;
        shift = outline.GetVertexPoint(0);
        for (int16_t i = 0; i < candidates.GetVertexCount(); ++i) {
            VWPolyLine moved(fReference);
            moved.SubtractVector(candidates.GetVertexPoint(i));
            moved.Inspect();
            const int count = CountSharedVertices(outline, moved);
            if (count > best) {
                best = count;
                shift = candidates.GetVertexPoint(i);
            }
        }
        return best;
    };
    int count = search(outline);
    // For a reference equal to the outline but moved by (10, 5), with the outline's corner at (0,
    // 0), the reference's own vertex (10, 5) is the shift that matches every corner. The second
    // search replaces the result of the first.
    if (count < kShiftMatches)
        count = search(fReference);
    return count > 0;
}

VWPolyLine WorktopOutlineAssembler::PrepareSide(const VWPolyLine& side, const VWPolyLine& outline) const
{
    // Mirroring comes before the shift, because the shift is measured in the outline's space.
    VWPolyLine q(side);
    if (fMirror)
        q.NegateX();
    WorldPt shift;
    if (outline.GetVertexCount() > 0 && FindShift(outline, shift))
        q.SubtractVector(shift);
    q.Inspect();
    bool offOutline = false;
    for (int16_t i = 0; i < q.GetVertexCount(); ++i)
        offOutline = offOutline || !outline.HasVertexAt(q.GetVertexPoint(i));
    if (offOutline) {
        // Cut to the outline's vertices along the side, segment by segment.
        q.AlignWithOutline(outline);
        VWPolyLine cut;
        // A vertex where two segments of the side meet is found twice, hence the removal of
        // duplicates afterwards.
        for (int16_t i = 0; i + 1 < q.GetVertexCount(); ++i)
            for (int16_t k = 0; k < outline.GetVertexCount(); ++k)
                if (OnSegmentWithin(outline.GetVertexPoint(k), q.GetVertexPoint(i), q.GetVertexPoint(int16_t(i + 1)),
                                    kOnReference))
                    cut.AddVertex(outline.GetVertexPoint(k));
        cut.RemoveDuplicateVertices();
        cut.MakeClockwiseByArea();
        cut.Inspect();
        q = cut;
    }
    q.AlignWithOutline(outline);
    return q;
}

void WorktopOutlineAssembler::Assemble(const VWPolyLine& outline)
{
    // Cleared before the checks, so a call without edges or with a degenerate outline leaves an
    // empty contour and not the previous one.
    fContour.clear();
    if (!fEdges || outline.GetVertexCount() < 2)
        return;
    VWPolyLine sides[kSides] = {
        PrepareSide(SideLine(fEdges->GetFrontEdge()), outline), PrepareSide(SideLine(fEdges->GetBackEdge()), outline),
        PrepareSide(SideLine(fEdges->GetLeftEdge()), outline), PrepareSide(SideLine(fEdges->GetRightEdge()), outline)};

    // A side without length joins its neighbours (A, B).
    const bool clockwise = outline.IsClockwiseByArea();
    const Side neighbours[kSides][2] = {{kLeft, kRight}, {kRight, kLeft}, {kFront, kBack}, {kBack, kFront}};
    for (int side = 0; side < kSides; ++side) {
        if (sides[side].GetVertexCount() > 1)
            continue;
        const VWPolyLine& a = sides[neighbours[side][0]];
        const VWPolyLine& b = sides[neighbours[side][1]];
        VWPolyLine joined;
        // Both neighbours are needed; if one is empty, this side stays empty and adds no points.
        // Sides are filled in place, so a later side can use one joined earlier in the loop.
        if (!a.IsEmpty() && !b.IsEmpty()) {
            const VWPolyLine& first = clockwise ? a : b;
            const VWPolyLine& last = clockwise ? b : a;
            joined.AddVertex(first.GetVertexPoint(0));
            joined.AddVertex(last.GetVertexPoint(int16_t(last.GetVertexCount() - 1)));
            joined.AlignWithOutline(outline);
        }
        sides[side] = joined;
    }
    if (fMirror) {
        // Negating x has exchanged left and right. After the swap each line takes the depth of the
        // side it now stands for.
        std::swap(sides[kLeft], sides[kRight]);
        sides[kLeft].AlignWithOutline(outline);
        sides[kRight].AlignWithOutline(outline);
    }

    // The start side begins on R's first edge.
    const WorldPt e0 = outline.GetVertexPoint(0), e1 = outline.GetVertexPoint(1);
    // Right is the fallback when no side has its first segment on the outline's first edge.
    int start = kRight;
    for (int side = 0; side < kSides; ++side) {
        const VWPolyLine& s = sides[side];
        if (s.GetVertexCount() >= 2 && OnSegmentWithin(s.GetVertexPoint(0), e0, e1, 1e-7) &&
            OnSegmentWithin(s.GetVertexPoint(1), e0, e1, 1e-7)) {
            start = side;
            break;
        }
    }
    // The cycle of the outline: front, left, back, right.
    const Side cycle[kSides] = {kFront, kLeft, kBack, kRight};
    int at = 0;
    while (cycle[at] != start)
        ++at;
    for (int n = 0; n < kSides; ++n) {
        // Starting at left (1), a clockwise outline gives left, back, right, front, any other
        // left, front, right, back. Adding kSides keeps the dividend from going negative.
        const int k = clockwise ? (at + n) % kSides : (at - n + kSides) % kSides;
        const Side side = cycle[k];
        VWPolyLine& s = sides[side];
        // The last vertex of a side is the first of the next, so it is dropped here and the shared
        // corner takes the depth of the side it begins.
        if (!s.IsEmpty())
            s.RemoveLastVertex();
        for (int16_t i = 0; i < s.GetVertexCount(); ++i)
            fContour.push_back({s.GetVertexPoint(i), fDepth[side], fFlag});
    }
}
