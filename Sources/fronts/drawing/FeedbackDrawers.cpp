/*
 * Draws feedback marks over a front: doubled edges for sides, bottoms and face frames, and a
 * crossed mark at the end of a node's edge. The two feedback drawers for edges send their lines
 * through DrawDoubled and differ in the offset and line style they choose. AnschlussFeedbackDrawer
 * gets its area from GetAnschlussRect, which works in model coordinates, and converts the corners
 * to pixels before drawing.
 */
#include "fronts/drawing/FeedbackDrawers.h"

#include <algorithm>

#include "fronts/division/CFELWElement.h"
#include "dialogs/PicturePainter.h"

namespace {

// Each segment in pixels and a copy moved by (dx, dy) pixels.
void DrawDoubled(FrontTraverser& drawer, const EdgeLine3D& edge, double dx, double dy)
{
    for (int i = 0; i < edge.GetSegmentCount(); ++i) {
        const Segment3D s = edge.GetSegment(i);
        WorldPt a = drawer.ToDevice(s.GetStartXY());
        WorldPt b = drawer.ToDevice(s.GetEndXY());
        drawer.DrawDeviceLine(a, b);
        // The shift follows the conversion to device points, so its size does not change with the
        // scale of the view. The ends are local copies, and an edge without segments draws
        // nothing.
        a.x += dx;
        b.x += dx;
        a.y += dy;
        b.y += dy;
        drawer.DrawDeviceLine(a, b);
    }
}

}  // namespace

// SideFeedbackDrawer --------------------------------------------------------------------------------

void SideFeedbackDrawer::DrawStripEdge(EdgeLine3D edge) { DrawDoubled(*this, edge, 1.0, 0.0); }

void SideFeedbackDrawer::DrawDoubledEdge(EdgeLine3D edge, double offset) { DrawDoubled(*this, edge, 0.0, offset); }

void SideFeedbackDrawer::DrawBodenPolygon(FrontNode* node, CFELWBoden* element)
{
    // The || binds tighter than the ?:, so either condition is enough for a solid line.
    if (fCanvas)
        fCanvas->SetLineStyle(node->IsConstructionBottom() || node->GetLFlag() ? PaintPen::kSolid : PaintPen::kDotted);
    // The copies of the two edges move in opposite vertical directions, one pixel each.
    DrawDoubledEdge(element->GetEdgeLine2(), 1.0);
    DrawDoubledEdge(element->GetEdgeLine3(), -1.0);
}

void SideFeedbackDrawer::DrawBodenLine(FrontNode*, CFELWBoden* element)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kDotted);
    DrawDoubledEdge(element->GetEdgeLine1(), -1.0);
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
}

// FaceFrameFeedbackDrawer ---------------------------------------------------------------------------

void FaceFrameFeedbackDrawer::DrawStripEdge(EdgeLine3D edge) { DrawDoubled(*this, edge, 1.0, 0.0); }

void FaceFrameFeedbackDrawer::DrawDoubledEdge(EdgeLine3D edge, double offset)
{
    DrawDoubled(*this, edge, 0.0, offset);
}

void FaceFrameFeedbackDrawer::DrawFaceFramePolygon(FrontNode* node, CFELWFaceFrame* element)
{
    // The L flag does not make a face-frame rail solid.
    if (fCanvas)
        fCanvas->SetLineStyle(node->IsConstructionBottom() ? PaintPen::kSolid : PaintPen::kDotted);
    DrawDoubledEdge(element->GetEdgeLine2(), 1.0);
    DrawDoubledEdge(element->GetEdgeLine3(), -1.0);
}

// AnschlussFeedbackDrawer ---------------------------------------------------------------------------

void AnschlussFeedbackDrawer::Draw()
{
    if (!fNode)
        return;
    Extended2DPoly outline = fNode->GetOutline();
    DrawAnschlussMark(outline, outline.ComputeBodyEdge2(), fNode, fNode->GetParent());
}

// Of the parameters, the node alone is used; the rectangle is worked out again from its outline.
void AnschlussFeedbackDrawer::DrawAnschlussMark(Extended2DPoly, EdgeLine3D, FrontNode* node, FrontNode*)
{
    FrontRect r;
    // An unknown kind marks nothing (rather than a rectangle far outside the window).
    if (!GetAnschlussRect(node, r, fKind))
        return;
    WorldPt p1(r.left, r.top);
    WorldPt p2(r.right, r.bottom);
    ToDevicePoint(&p1);
    ToDevicePoint(&p2);
    // q1 and q2 are the other two corners, taken after conversion so that the sides between them
    // and p1 or p2 are exactly vertical in pixels.
    WorldPt q1(p2.x, p1.y);
    WorldPt q2(p1.x, p2.y);
    // Two diagonals, then the right and left side; top and bottom stay open.
    DrawDeviceLine(p1, p2);
    DrawDeviceLine(q1, q2);
    DrawDeviceLine(q1, p2);
    DrawDeviceLine(p1, q2);
    // Moves all corners one pixel so that the sides can be drawn again: sides at 100 and 140 gain
    // neighbours at 101 and 141. The diagonals stay single.
    for (WorldPt* p : {&p1, &p2, &q1, &q2})
        p->x += 1.0;
    DrawDeviceLine(q1, p2);
    DrawDeviceLine(p1, q2);
}

// Finds the rectangle for one kind at the upper or lower end of body edge 2, centred on the edge
// or lying to its left or right. On false, rect holds a default FrontRect and not the caller's
// earlier values.
bool GetAnschlussRect(FrontNode* node, FrontRect& rect, int kind)
{
    rect = FrontRect();
    if (!node || kind < kHitUpperEnd || kind > kHitLowerEndRight)
        return false;
    Extended2DPoly outline = node->GetOutline();
    const EdgeLine3D e = outline.ComputeBodyEdge2();
    // Without vertices or segments there are no end points to measure from.
    if (outline.GetVertexCount() <= 0 || e.GetSegmentCount() == 0)
        return false;
    const WorldPt3 E = e.GetEndPoint();
    const WorldPt3 S = e.GetStartPoint();
    const double c = node->GetFirstSideDimension();
    const double U = node->GetUpperBoardDimension();
    const double L = node->GetLowerBoardDimension();
    WorldPt a, b;
    switch (kind) {
    // With E at (500, 2000), c = 50 and U = 30, this spans x 450 to 550 and y 1970 to 2000. The
    // left variant spans x 400 to 500, so the width is 2 * c in each case.
    case kHitUpperEnd: a = {E.x - c, E.y}; b = {E.x + c, E.y - U}; break;
    case kHitLowerEnd: a = {S.x - c, S.y + L}; b = {S.x + c, S.y}; break;
    case kHitUpperEndLeft: a = {E.x - 2 * c, E.y}; b = {E.x, E.y - U}; break;
    case kHitLowerEndLeft: a = {S.x - 2 * c, S.y + L}; b = {S.x, S.y}; break;
    case kHitUpperEndRight: a = {E.x, E.y}; b = {E.x + 2 * c, E.y - U}; break;
    // Serves kHitLowerEndRight, the upper limit of the range check above.
    default: a = {S.x, S.y + L}; b = {S.x + 2 * c, S.y}; break;
    }
    // Sorting the corners keeps left <= right and bottom <= top even if a dimension is negative; y
    // grows upwards here.
    rect.left = std::min(a.x, b.x);
    rect.right = std::max(a.x, b.x);
    rect.bottom = std::min(a.y, b.y);
    rect.top = std::max(a.y, b.y);
    return true;
}
