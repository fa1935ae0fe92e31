/*
 * Works on a copy of each node's outline; a null node or an outline without vertices draws
 * nothing.
 */
#include "fronts/drawing/PolygonDrawer.h"

#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"

void PolygonDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node)
        return;
    Extended2DPoly outline = node->GetOutline();
    if (outline.GetVertexCount() <= 0)
        return;
    DrawEdgeLine(node->GetKindLetter() == 'H' ? outline.ComputeBodyEdge(1) : outline.ComputeBodyEdge(2));
}
