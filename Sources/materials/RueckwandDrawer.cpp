/*
 * Draws the bands for one node at a time. DrawNode insets the node's outline twice, DrawBands
 * picks the sides that get a band, and FillBand fills the strip between the two matching edges.
 */
#include "materials/RueckwandDrawer.h"

#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "dialogs/PicturePainter.h"
#include "hostobjects/objects/PolygonInfo.h"

namespace {

// The board thickness a side neighbour stands for: its first side board, twice that when it is paired.
double NeighbourThickness(const FrontNode& neighbour)
{
    // A paired neighbour with a first side board of 18 counts as 36.
    const double t = neighbour.GetFirstSideDimension();
    return neighbour.IsPaired() ? 2 * t : t;
}

}  // namespace

void RueckwandDrawer::DrawNode(FrontNode* node)
{
    // A node with children is skipped, since its leaves are drawn on their own visits.
    if (!node || !node->GetElementFlag() || node->GetFirstChild())
        return;
    Extended2DPoly outline = node->GetOutline();
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);

    // The node's own dimension holds only where no neighbour node is found for that side.
    double d1 = node->GetFirstSideDimension();
    if (const FrontNode* n = FindFrontNodeById(fRoot, node->GetSideNeighbour1()))
        d1 = NeighbourThickness(*n);
    double d2 = node->GetSecondSideDimension();
    if (const FrontNode* n = FindFrontNodeById(fRoot, node->GetSideNeighbour2()))
        d2 = NeighbourThickness(*n);
    const double u = node->GetKBOFlag() ? node->GetUpperBoardDimension() : 0;
    const double l = node->GetKBUFlag() ? node->GetLowerBoardDimension() : 0;
    const int kind = outline.GetKind();

    BoxBody inner = body;
    BoxBody outer = body;
    // The outer body ends at the inner faces of the boards, the inner one a scaled band width
    // further in: with d1 = 18 and a scale of 1 the insets are 18 and 27.5.
    outer.OffsetAllFaces(kind, u, l, d1, d2, 0, 0);
    double w = kBandWidth;
    ScaleLength(&w);
    inner.OffsetAllFaces(kind, u + w, l + w, d1 + w, d2 + w, 0, 0);
    DrawBands(node, outer, inner);
}

void RueckwandDrawer::DrawBands(FrontNode* node, const BoxBody& outer, const BoxBody& inner)
{
    if (!node)
        return;
    // Pairs each neighbour with its edge index in the box body; the third and fourth neighbours
    // belong to edges 0 and 1.
    const struct {
        int32_t neighbour;
        int edge;
    } sides[] = {
        {node->GetSideNeighbour1(), 2},
        {node->GetSideNeighbour2(), 3},
        {node->GetSideNeighbour4(), 1},
        {node->GetSideNeighbour3(), 0},
    };
    for (const auto& side : sides) {
        const FrontNode* neighbour = FindFrontNodeById(fRoot, side.neighbour);
        // An id that finds no node counts as the carcass and gets a band.
        if (!neighbour || neighbour->GetMode() != 0)
            FillBand(outer.GetEdgeLine(side.edge), inner.GetEdgeLine(side.edge));
    }
}

void RueckwandDrawer::FillBand(const EdgeLine3D& outer, const EdgeLine3D& inner)
{
    FixedPointList points;
    AppendBandPoints(&points, outer, inner);
    if (points.GetCount() == 0 || !fCanvas)
        return;
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(PicturePainter::ColourOfIndex(fCanvas->GetColourIndex()));
    FillPolygon(&points);
    fCanvas->SetFillColour(kept);
}
