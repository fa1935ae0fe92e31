/*
 * Answers what lies under a point in a front tree: the deepest segment, a divider or one of its
 * ends, or a face frame member. The searches walk the children in sibling order and descend into
 * their subtrees, so the first match wins. They work on outlines already set on the nodes, and a
 * node without an outline cannot be hit itself. The end tests share one rectangle, built around an
 * end of body edge 2 and shifted sideways for paired dividers. A search that finds nothing returns
 * null, while the segment search falls back to the node it was asked on.
 */
#include <algorithm>
#include <limits>

#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"

namespace {

// Half the board dimension as the half-height of a shelf's band: 9 in place of 0.
double HalfBandHeight(double dimension)
{
    const double half = dimension / 2;
    return half == 0 ? 9.0 : half;
}

FrontRect ZoneAround(const WorldPt3& end, double shift, double halfWidth, double halfHeight)
{
    FrontRect zone;
    const double x = end.x + shift;
    zone.left = x - halfWidth;
    zone.right = x + halfWidth;
    zone.bottom = end.y - halfHeight;
    zone.top = end.y + halfHeight;
    return zone;
}

}  // namespace

bool FrontNode::ContainsPoint(const WorldPt& point) const
{
    Extended2DPoly outline = GetOutline();
    if (outline.GetVertexCount() <= 0)
        return false;
    // The bounds start inverted, so the first edge with segments replaces all four. Edges without
    // segments are skipped, and if none has any the point counts as outside.
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        const EdgeLine3D edge = outline.ComputeBodyEdge(k);
        if (edge.GetSegmentCount() == 0)
            continue;
        any = true;
        minX = std::min(minX, edge.GetMinX());
        maxX = std::max(maxX, edge.GetMaxX());
        minY = std::min(minY, edge.GetMinY());
        maxY = std::max(maxY, edge.GetMaxY());
    }
    return any && IsGreaterOrNearlyEqual(point.x, minX) && IsLessOrNearlyEqual(point.x, maxX) &&
           IsGreaterOrNearlyEqual(point.y, minY) && IsLessOrNearlyEqual(point.y, maxY);
}

// Neighbouring outlines share an edge and the test has a tolerance, so a point on that edge can
// lie in both; the earlier sibling gets it. The node itself is not tested: a point outside all
// children returns this node.
FrontNode* FrontNode::FindNodeAt(const WorldPt& point)
{
    for (FrontNode* child = fFirstChild; child; child = child->fNextSibling)
        if (child->ContainsPoint(point))
            return child->FindNodeAt(point);
    return this;
}

FrontRect FrontNode::GetUpperEndZone(double shift) const
{
    Extended2DPoly outline = GetOutline();
    return ZoneAround(outline.ComputeBodyEdge2().GetEndPoint(), shift, GetLeftGripSize(), GetTopGripSize());
}

FrontRect FrontNode::GetLowerEndZone(double shift) const
{
    Extended2DPoly outline = GetOutline();
    return ZoneAround(outline.ComputeBodyEdge2().GetStartPoint(), shift, GetLeftGripSize(), GetBottomGripSize());
}

namespace {

// Writes the kind on a hit and leaves it alone on a miss, so callers can try several zones in a
// row with the same variable.
FrontNode* HitZone(FrontNode* node, const FrontRect& zone, const WorldPt& point, int hitKind, int& kind)
{
    // A node without outline has no ends to hit.
    if (node->GetOutline().GetVertexCount() <= 0 || !RectContainsPoint(zone, point))
        return nullptr;
    kind = hitKind;
    return node;
}

}  // namespace

FrontNode* FrontNode::HitUpperEnd(const WorldPt& point, int& kind)
{
    return HitZone(this, GetUpperEndZone(0), point, kHitUpperEnd, kind);
}

FrontNode* FrontNode::HitLowerEnd(const WorldPt& point, int& kind)
{
    return HitZone(this, GetLowerEndZone(0), point, kHitLowerEnd, kind);
}

// For a paired divider the zone moves sideways by one board thickness from the edge line: with 19
// it is centred 19 to the left here, and 19 to the right in the right-hand variants.
FrontNode* FrontNode::HitUpperEndLeft(const WorldPt& point, int& kind)
{
    return HitZone(this, GetUpperEndZone(-GetFirstSideDimension()), point, kHitUpperEndLeft, kind);
}

FrontNode* FrontNode::HitLowerEndLeft(const WorldPt& point, int& kind)
{
    return HitZone(this, GetLowerEndZone(-GetFirstSideDimension()), point, kHitLowerEndLeft, kind);
}

FrontNode* FrontNode::HitUpperEndRight(const WorldPt& point, int& kind)
{
    return HitZone(this, GetUpperEndZone(GetFirstSideDimension()), point, kHitUpperEndRight, kind);
}

FrontNode* FrontNode::HitLowerEndRight(const WorldPt& point, int& kind)
{
    return HitZone(this, GetLowerEndZone(GetFirstSideDimension()), point, kHitLowerEndRight, kind);
}

// The ends are tried before the band because their zones overlap it; tested later, an end would be
// reported as the plain band. The returned node is the segment that the edge belongs to.
FrontNode* FrontNode::FindDividerAt(const WorldPt& point, int& kind)
{
    kind = kHitBand;
    for (FrontNode* q = fFirstChild; q; q = q->fNextSibling) {
        Extended2DPoly outline = q->GetOutline();
        // A child without outline has no divider to hit; its subtree may still.
        const bool drawn = outline.GetVertexCount() > 0;
        if (drawn && fOrientation == 'V') {
            FrontNode* hit = nullptr;
            if (q->IsPaired()) {
                if (!(hit = q->HitUpperEndLeft(point, kind)) && !(hit = q->HitLowerEndLeft(point, kind)) &&
                    !(hit = q->HitUpperEndRight(point, kind)))
                    hit = q->HitLowerEndRight(point, kind);
            } else if (!(hit = q->HitUpperEnd(point, kind))) {
                hit = q->HitLowerEnd(point, kind);
            }
            if (hit)
                return hit;
            // A paired divider passes the whole board as half-width, a single one half of it: 19
            // or 9.5 for a board of 19.
            const double board = GetFirstSideDimension();
            const double halfWidth = GetGripSize(q->IsPaired() ? board : board / 2);
            if (outline.ComputeBodyEdge2().IsPointInBand(0, halfWidth, point))
                return q;
        } else if (drawn && fOrientation == 'H') {
            if (outline.ComputeBodyEdge1().IsPointInBand(1, HalfBandHeight(GetLowerBoardDimension()), point))
                return q;
        }
        if (FrontNode* below = q->FindDividerAt(point, kind))
            return below;
    }
    kind = kHitBand;
    return nullptr;
}

// Works as the divider search does, but with the member's width and without end zones, so the kind
// stays the band's.
FrontNode* FrontNode::FindFaceFrameAt(const WorldPt& point, int& kind)
{
    kind = kHitBand;
    for (FrontNode* q = fFirstChild; q; q = q->fNextSibling) {
        Extended2DPoly outline = q->GetOutline();
        const double width = q->GetFaceFrameValue(1);
        const bool drawn = outline.GetVertexCount() > 0;
        if (drawn && fOrientation == 'V') {
            if (outline.ComputeBodyEdge2().IsPointInBand(0, GetGripSize(width), point))
                return q;
        } else if (drawn && fOrientation == 'H') {
            if (outline.ComputeBodyEdge1().IsPointInBand(1, HalfBandHeight(width), point))
                return q;
        }
        if (FrontNode* below = q->FindFaceFrameAt(point, kind))
            return below;
    }
    return nullptr;
}
