/*
 * Draws rails, stiles and dotted division lines while the base traverser hands over the nodes of a
 * front tree. VisitNode picks one of four paths from the parent's orientation and the face-frame
 * flag. Stacked nodes take their edges from a CFELWFaceFrame built with GetSizes; nodes side by
 * side take body edge 2 of their outline and trim it between edges 0 and 1. The drawing steps are
 * virtual, so a subclass can replace a single step and keep the choice of path.
 */
#include "fronts/drawing/FaceFrameDrawer.h"

#include "fronts/division/CFELWElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/drawing/SeitenStaerkenDrawer.h"
#include "dialogs/PicturePainter.h"

FaceFrameDrawer::FaceFrameDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style,
                                 const BoundaryThicknesses& widths, const BoundaryThicknesses& distances)
    : FrontTraverser(root, controller, style), fWidths(widths), fNegatedDistances(distances)
{
    // Negated once here, so GetSizes can subtract by adding: a width of 50 and a distance of 8
    // give 42. The caller's distances stay unchanged.
    fNegatedDistances.Negate();
}

void FaceFrameDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    // A first child has no member before it, so skipping it draws each member once: three siblings
    // give two members.
    if (!node || node->IsFirstChild())
        return;
    const bool stacked = node->GetParentOrientation() == 'H';
    if (node->GetFaceFrameFlag()) {
        if (stacked)
            DrawRail(node);
        else
            DrawStile(node);
    } else {
        if (stacked)
            DrawHorizontalDivision(node);
        else
            DrawVerticalDivision(node);
    }
}

void FaceFrameDrawer::DrawRail(FrontNode* node)
{
    CFELWFaceFrame element(node, GetSizes());
    DrawFaceFramePolygon(node, &element);
}

void FaceFrameDrawer::DrawFaceFramePolygon(FrontNode*, CFELWFaceFrame* element)
{
    FixedPointList points;
    AppendBandPoints(&points, element->GetEdgeLine3(), element->GetEdgeLine2());
    // A full list is drawn as it is: closing it would write past its last slot.
    if (points.GetCount() > 0 && points.GetCount() < FixedPointList::kCapacity)
        points.CloseRing();
    // Converts the list in place, so closing the ring has to come first and the device polygon
    // call after.
    ToDevicePoints(&points);
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
    DrawDevicePolygon(&points);
}

void FaceFrameDrawer::DrawHorizontalDivision(FrontNode* node)
{
    CFELWFaceFrame element(node, GetSizes());
    DrawRailLine(node, &element);
}

void FaceFrameDrawer::DrawRailLine(FrontNode*, CFELWFaceFrame* element)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kDotted);
    DrawStripEdge(element->GetEdgeLine1());
    // Back to solid, so that the dotted style does not carry over to whatever is drawn next.
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
}

void FaceFrameDrawer::DrawStile(FrontNode* node)
{
    Extended2DPoly outline = node->GetOutline();
    const EdgeLine3D edge = outline.ComputeBodyEdge2();
    DrawStileStrip(outline, edge, node, node->GetAbschlussKind1(), node->GetAbschlussKind2());
}

void FaceFrameDrawer::DrawStileStrip(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int kindA, int kindB)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
    const EdgeLine3D e0 = outline.ComputeBodyEdge0();
    const EdgeLine3D e1 = outline.ComputeBodyEdge1();
    const double w = node->GetFaceFrameValue(1);
    // The edge is the centre line of the stile: a width of 40 puts the two sides at -20 and +20
    // from it.
    EdgeLine3D left = edge.OffsetAlongNormals(0, -w / 2);
    EdgeLine3D right = edge.OffsetAlongNormals(0, w / 2);
    // Kind 0 moves the limit by the node's inset before trimming; another kind trims to the
    // outline edge itself. Both sides get the same limits, which TrimEdge takes by value and so
    // cannot shift for the second call.
    TrimEdge(left, node, IsZero(kindA), IsZero(kindB), e0, e1);
    TrimEdge(right, node, IsZero(kindA), IsZero(kindB), e0, e1);
    DrawStrip(left, right);
}

void FaceFrameDrawer::DrawVerticalDivision(FrontNode* node)
{
    Extended2DPoly outline = node->GetOutline();
    DrawDivisionLine(outline, outline.ComputeBodyEdge2(), node);
}

void FaceFrameDrawer::DrawDivisionLine(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kDotted);
    // Unlike a stile, a division line has both limits moved by the insets, whatever the
    // termination kinds are.
    TrimEdge(edge, node, true, true, outline.ComputeBodyEdge0(), outline.ComputeBodyEdge1());
    // Passing one edge twice gives a strip of no width, which appears as a single line.
    DrawStrip(edge, edge);
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
}

void FaceFrameDrawer::TrimEdge(EdgeLine3D& edge, const FrontNode* node, bool moveA, bool moveB, EdgeLine3D limitA,
                               EdgeLine3D limitB) const
{
    const BoundaryThicknesses sizes = GetSizes();
    if (moveA)
        limitA = limitA.OffsetAlongNormals(1, node->GetFaceFrameInset3(sizes.GetTop()));
    if (moveB)
        limitB = limitB.OffsetAlongNormals(1, node->GetFaceFrameInset4(sizes.GetBottom()));
    // The limits must be in their final place by now, since the edge is cut to them here.
    SeitenStaerkenDrawer::ClipBetween(&edge, limitA, limitB);
}

void FaceFrameDrawer::DrawStrip(EdgeLine3D& a, EdgeLine3D& b)
{
    FixedPointList points;
    AppendBandPoints(&points, a, b);
    // Repeats the first point of a to end the outline; an edge without points has none to read.
    if (a.GetPointCount() > 0)
        points.Add(a.GetPointXY(0));
    ToDevicePoints(&points);
    DrawDevicePolygon(&points);
    // The long sides go through the virtual DrawStripEdge, so an override changes them, while the
    // two short ends below are drawn as ordinary lines.
    DrawStripEdge(a);
    DrawStripEdge(b);
    DrawLine(a.GetEndPointXY(), b.GetEndPointXY());
    DrawLine(a.GetStartPointXY(), b.GetStartPointXY());
}

void FaceFrameDrawer::DrawStripEdge(EdgeLine3D edge) { DrawEdgeLine(edge); }
