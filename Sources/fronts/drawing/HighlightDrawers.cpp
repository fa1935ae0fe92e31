/*
 * Fills the selected parts of the front picture by turning edge lines into point rings and
 * painting them with a temporary fill colour. The node drawer replaces the traversal and walks
 * only the parent's and the node's own leaves. The two divider drawers instead send one node
 * through the inherited VisitNode, which chooses the kind of divider, and replace just the last
 * drawing steps. Both of these end in the shared FillBand helper.
 */
#include "fronts/drawing/HighlightDrawers.h"

#include "fronts/division/CFELWElement.h"
#include "fronts/drawing/FrontDrawingView.h"
#include "fronts/division/FrontNode.h"
#include "dialogs/PicturePainter.h"

namespace {

// The selected divider's boards: the default active colour, whatever the preference says.
constexpr ui::COLORREF kSelectedBoardGrey = ui::RGB(163, 163, 163);

// The edge's points so that they run the given way (edges of a body may run either way).
void AppendRunning(FixedPointList* out, const EdgeLine3D& edge, bool upwards, bool vertical)
{
    const WorldPt s = edge.GetStartPointXY(), e = edge.GetEndPointXY();
    // A rising edge is one whose end is not below its start, so a level or zero-length edge counts
    // as rising. From y 0 to y 700 the points are taken as they stand when upwards is true and
    // reversed when it is false.
    const bool forward = vertical ? (e.y >= s.y) == upwards : (e.x >= s.x) == upwards;
    if (forward)
        FrontTraverser::AppendEdgePoints(out, edge);
    else
        FrontTraverser::AppendEdgePointsReversed(out, edge);
}

}  // namespace

// HighlightNodeDrawer -------------------------------------------------------------------------------

void HighlightNodeDrawer::TraverseBelowRoot()
{
    if (!fNode || !fController)
        return;
    // The parent goes first because the node's leaves are among the parent's: painted afterwards,
    // the active colour covers the parent colour there.
    if (FrontNode* parent = fNode->GetParent())
        HighlightLeaves(parent, fController->GetParentSegmentColour());
    // HighlightLeaves only looks at children and would draw nothing for a leaf, so a selected leaf
    // is passed on directly.
    if (fNode->GetFirstChild())
        HighlightLeaves(fNode, fController->GetActiveSegmentColour());
    else
        HighlightLeaf(fNode, fController->GetActiveSegmentColour());
}

void HighlightNodeDrawer::HighlightLeaves(FrontNode* node, uint32_t colour)
{
    for (FrontNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->GetFirstChild())
            HighlightLeaves(child, colour);
        else
            HighlightLeaf(child, colour);
    }
}

void HighlightNodeDrawer::HighlightLeaf(FrontNode* node, uint32_t colour)
{
    Extended2DPoly outline = node->GetOutline();
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    const EdgeLine3D left = body.GetEdgeLine2(), right = body.GetEdgeLine3();
    const EdgeLine3D top = body.GetEdgeLine0(), bottom = body.GetEdgeLine1();
    DrawEdgeLine(left);
    DrawEdgeLine(right);
    DrawEdgeLine(top);
    DrawEdgeLine(bottom);
    // Round the face: left upwards, top to the right, right downwards, bottom to the left.
    FixedPointList points;
    // The side numbers are the edge indices plus one: side 3 stands for edge 2, side 1 for edge 0.
    // A side the outline lacks adds no points, and the ring runs straight on to the next one
    // present.
    if (outline.CountSides(3) != 0)
        AppendRunning(&points, left, true, true);
    if (outline.CountSides(1) != 0)
        AppendRunning(&points, top, true, false);
    if (outline.CountSides(4) != 0)
        AppendRunning(&points, right, false, true);
    if (outline.CountSides(2) != 0)
        AppendRunning(&points, bottom, false, false);
    // An outline without any side has no face to fill.
    if (points.GetCount() == 0 || !fCanvas)
        return;
    // The ring is closed only while the list still has a free place; a full list is filled as it
    // is.
    if (points.GetCount() < FixedPointList::kCapacity)
        points.CloseRing();
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(colour);
    FillPolygon(&points);
    fCanvas->SetFillColour(kept);
}

// HighlightNodeSideDrawer ---------------------------------------------------------------------------

namespace {

// A free function, since its two callers descend from different drawers; the drawer is passed in
// for its FillPolygon.
void FillBand(FrontTraverser& drawer, PicturePainter* canvas, const EdgeLine3D& a, const EdgeLine3D& b,
              ui::COLORREF colour)
{
    FixedPointList points;
    FrontTraverser::AppendBandPoints(&points, a, b);
    if (points.GetCount() == 0 || !canvas)
        return;
    if (points.GetCount() < FixedPointList::kCapacity)
        points.CloseRing();
    const ui::COLORREF kept = canvas->GetFillColour();
    canvas->SetFillColour(colour);
    drawer.FillPolygon(&points);
    canvas->SetFillColour(kept);
}

}  // namespace

// A node without divider arrives here too, through DrawDivisionLine, with a and b being the same
// line.
void HighlightNodeSideDrawer::DrawBoardStrip(EdgeLine3D* a, EdgeLine3D* b)
{
    FillBand(*this, fCanvas, *a, *b, kSelectedBoardGrey);
}

void HighlightNodeSideDrawer::DrawBodenPolygon(FrontNode* node, CFELWBoden* element)
{
    if (fCanvas)
        fCanvas->SetLineStyle(node->IsConstructionBottom() ? PaintPen::kSolid : PaintPen::kDotted);
    // Without a controller there is no active colour to ask for, so the fixed grey takes its
    // place.
    FillBand(*this, fCanvas, element->GetEdgeLine3(), element->GetEdgeLine2(),
             fController ? fController->GetActiveSegmentColour() : kSelectedBoardGrey);
}

// HighlightNodeFaceFrameDrawer ----------------------------------------------------------------------

void HighlightNodeFaceFrameDrawer::DrawStrip(EdgeLine3D& a, EdgeLine3D& b)
{
    FillBand(*this, fCanvas, a, b, kSelectedBoardGrey);
}

void HighlightNodeFaceFrameDrawer::DrawFaceFramePolygon(FrontNode* node, CFELWFaceFrame* element)
{
    if (fCanvas)
        fCanvas->SetLineStyle(node->IsConstructionBottom() ? PaintPen::kSolid : PaintPen::kDotted);
    FillBand(*this, fCanvas, element->GetEdgeLine3(), element->GetEdgeLine2(),
             fController ? fController->GetActiveSegmentColour() : kSelectedBoardGrey);
}
