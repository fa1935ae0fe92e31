/*
 * VisitNode sorts each node by its parent's orientation and by whether it has a divider, and hands
 * it to one of four drawing paths. Upright boards start from body edge 2 of the node's outline,
 * are widened into two parallel lines, trimmed against the upper and lower edges and drawn as a
 * strip. Level boards take their edges from a CFELWBoden built for the node. The paths meet in
 * virtual steps such as DrawBoardStrip, so a derived class can change the painting and keep the
 * geometry. Line styles are set on the shared canvas and affect whatever is drawn next.
 */
#include "fronts/drawing/SeitenStaerkenDrawer.h"

#include "fronts/division/CFELWElement.h"
#include "fronts/division/FrontNode.h"
#include "dialogs/PicturePainter.h"

void SeitenStaerkenDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node || node->IsFirstChild())
        return;
    const bool stacked = node->GetParentOrientation() == 'H';
    if (node->HasDivider()) {
        if (stacked)
            DrawBodenDivider(node);
        else
            DrawSideDivider(node);
    } else {
        if (stacked)
            DrawBodenDivision(node);
        else
            DrawSideDivision(node);
    }
}

void SeitenStaerkenDrawer::DrawSideDivider(FrontNode* node)
{
    Extended2DPoly outline = node->GetOutline();
    EdgeLine3D e = outline.ComputeBodyEdge2();
    const double t = node->GetThickness();
    // A pair stands half the thickness to either side of the edge: with t = 38 the first board is
    // drawn at +19 with kinds 3 and 4, then the step of -38 puts the second at -19 with kinds 1
    // and 2. A single board stays on the edge itself.
    if (node->IsPaired()) {
        e = e.OffsetAlongNormals(0, t / 2);
        DrawPairedSideBoard(outline, e, node, node->GetAbschlussKind3(), node->GetAbschlussKind4());
        e = e.OffsetAlongNormals(0, -t);
    }
    DrawSideBoard(outline, e, node, node->GetAbschlussKind1(), node->GetAbschlussKind2());
}

// A step of its own, so that a derived class can treat the first board of a pair differently; here
// it is drawn like any other.
void SeitenStaerkenDrawer::DrawPairedSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind,
                                               int lowerKind)
{
    DrawSideBoard(outline, edge, node, upperKind, lowerKind);
}

void SeitenStaerkenDrawer::DrawSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind,
                                         int lowerKind)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
    const EdgeLine3D top = outline.ComputeBodyEdge0();
    const EdgeLine3D bottom = outline.ComputeBodyEdge1();
    const double d = node->GetFirstSideDimension();
    // The two lines lie d to either side of the edge, so the board is 2 * d wide.
    EdgeLine3D a = edge.OffsetAlongNormals(0, -d);
    EdgeLine3D b = edge.OffsetAlongNormals(0, d);
    // Each line is trimmed by its own rule: kind 0 moves the limit for both lines, kind 2 only for
    // a, kind 3 only for b.
    TrimBetweenBoards(&a, node, TrimsFirstLine(upperKind), TrimsFirstLine(lowerKind), top, bottom);
    TrimBetweenBoards(&b, node, TrimsSecondLine(upperKind), TrimsSecondLine(lowerKind), top, bottom);
    // For these outlines the clipped ends are replaced so that both lines stop at the same height.
    // With d = 9.5 and a positive cosine, a ending at x 100 puts the end of b at x 119; otherwise
    // b keeps its end and a follows. Both lines need segments, as their end points are read and
    // set.
    if (outline.GetKind() == 1 && node->GetGFlag() && a.GetSegmentCount() > 0 && b.GetSegmentCount() > 0) {
        if (outline.CornerCosine(3, 1) > 0) {
            const WorldPt3 end = a.GetEndPoint();
            b.SetEndPoint(WorldPt3(end.x + 2 * d, end.y, end.z));
        } else {
            const WorldPt3 end = b.GetEndPoint();
            a.SetEndPoint(WorldPt3(end.x - 2 * d, end.y, end.z));
        }
    }
    DrawBoardStrip(&a, &b);
}

void SeitenStaerkenDrawer::TrimBetweenBoards(EdgeLine3D* edge, const FrontNode* node, bool moveUpper, bool moveLower,
                                             EdgeLine3D upper, EdgeLine3D lower)
{
    // The limits are passed by value, so moving them leaves the caller's lines alone.
    if (moveUpper)
        upper = upper.OffsetAlongNormals(1, node->GetUpperBoardDimension());
    if (moveLower)
        lower = lower.OffsetAlongNormals(1, node->GetLowerBoardDimension());
    ClipBetween(edge, upper, lower);
}

void SeitenStaerkenDrawer::ClipBetween(EdgeLine3D* edge, const EdgeLine3D& upper, const EdgeLine3D& lower)
{
    if (!edge || edge->GetSegmentCount() == 0)
        return;
    EdgeEdgePoints points;
    // The points are read only after a positive count, and an unset coordinate is not taken as a
    // hit. The end is set first, so the lower limit is then met by the edge as already cut.
    if (edge->CountEdgeLineIntersections(upper, points) > 0 && points[0].x != kUnsetCoord)
        edge->SetEndPoint(points[0]);
    if (edge->CountEdgeLineIntersections(lower, points) > 0 && points[0].x != kUnsetCoord)
        edge->SetStartPoint(points[0]);
}

void SeitenStaerkenDrawer::DrawBoardStrip(EdgeLine3D* a, EdgeLine3D* b)
{
    FixedPointList points;
    AppendBandPoints(&points, *a, *b);
    if (a->GetPointCount() > 0)
        points.Add(a->GetPointXY(0));
    // Only the polygon's list is converted; the edges and the two closing lines below are still
    // given in world coordinates.
    ToDevicePoints(&points);
    DrawDevicePolygon(&points);
    DrawStripEdge(*a);
    DrawStripEdge(*b);
    DrawLine(a->GetEndPointXY(), b->GetEndPointXY());
    DrawLine(a->GetStartPointXY(), b->GetStartPointXY());
}

void SeitenStaerkenDrawer::DrawStripEdge(EdgeLine3D edge) { DrawEdgeLine(edge); }

void SeitenStaerkenDrawer::DrawSideDivision(FrontNode* node)
{
    Extended2DPoly outline = node->GetOutline();
    DrawDivisionLine(outline, outline.ComputeBodyEdge2(), node, node->GetAbschlussKind3(), node->GetAbschlussKind4());
}

void SeitenStaerkenDrawer::DrawDivisionLine(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int, int)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kDotted);
    // Both limits are moved in whatever the kinds say, so the two kind parameters go unused.
    // Passing the same line twice then folds the strip into a single dotted line.
    TrimBetweenBoards(&edge, node, true, true, outline.ComputeBodyEdge0(), outline.ComputeBodyEdge1());
    DrawBoardStrip(&edge, &edge);
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
}

void SeitenStaerkenDrawer::DrawBodenDivider(FrontNode* node)
{
    // The element lives only for this call, so an override of the drawing step must not keep the
    // pointer.
    CFELWBoden element(node);
    DrawBodenPolygon(node, &element);
}

void SeitenStaerkenDrawer::DrawBodenPolygon(FrontNode* node, CFELWBoden* element)
{
    FixedPointList points;
    AppendBandPoints(&points, element->GetEdgeLine3(), element->GetEdgeLine2());
    // An empty list has nothing to close, and a full one has no place left.
    if (points.GetCount() > 0 && points.GetCount() < FixedPointList::kCapacity)
        points.CloseRing();
    ToDevicePoints(&points);
    // Solid marks a construction bottom or a node with the L flag, dotted the rest.
    if (fCanvas)
        fCanvas->SetLineStyle(node->IsConstructionBottom() || node->GetLFlag() ? PaintPen::kSolid : PaintPen::kDotted);
    DrawDevicePolygon(&points);
}

void SeitenStaerkenDrawer::DrawBodenDivision(FrontNode* node)
{
    CFELWBoden element(node);
    DrawBodenLine(node, &element);
}

void SeitenStaerkenDrawer::DrawBodenLine(FrontNode*, CFELWBoden* element)
{
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kDotted);
    DrawEdgeLine(element->GetEdgeLine1());
    // Back to solid, so that later drawing does not come out dotted.
    if (fCanvas)
        fCanvas->SetLineStyle(PaintPen::kSolid);
}
