/*
 * Finds the two end points of a clothes rail from the outlines of the nodes that bound it.
 * ComputeRailEnds picks a boundary node on each side through the neighbour ids, takes a body
 * edge's start point from each outline, and moves both points by the side dimensions and the
 * fitting's compensation.
 */
#include "fittings/hardware/ClothesRailBearingFit.h"

#include "bodies/BoxBody.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

// Null is no placeholder, so the walk in RightBoundary also ends where there is no neighbour.
bool IsPlaceholder(const FrontNode* n) { return n && (n->GetKindLetter() == ' ' || n->GetKindLetter() == 0); }

// The node whose right face bounds the rail: right across empty placeholders.
const FrontNode& RightBoundary(const FrontNode& root, const FrontNode& node)
{
    const FrontNode* b = &node;
    for (int guard = 0; guard < 1000; ++guard) {
        const FrontNode* n = clothes_rails::RailNode(root, b->GetSideNeighbour2());
        if (!IsPlaceholder(n))
            break;
        b = n;
    }
    return *b;
}

WorldPt3 EdgeStart(const FrontNode& node, int edge)
{
    Extended2DPoly outline = node.GetOutline();
    BoxBody body;
    outline.FillBodyEdges(body);
    return body.GetEdgeLine(edge).GetStartPoint();
}

}  // namespace

namespace clothes_rails {

const FrontNode* RailNode(const FrontNode& root, int32_t id) { return id > 0 ? FindFrontNodeById(&root, id) : nullptr; }

const FrontNode& LeftBoundary(const FrontNode& root, const FrontNode& node)
{
    const FrontNode* b = &node;
    // Unlike RightBoundary, this passes ordinary nodes too and stops on the first middle side that
    // is no placeholder, else on the last node reached. The guard ends the walk if neighbour ids
    // form a loop.
    for (int guard = 0; guard < 1000; ++guard) {
        const FrontNode* n = RailNode(root, b->GetSideNeighbour1());
        if (!n)
            break;
        b = n;
        if (n->IsMiddleSide() && !IsPlaceholder(n))
            break;
    }
    return *b;
}

void ComputeRailEnds(const FittingRecord* fitting, const FrontNode& root, const FrontNode& node, WorldPt3& left,
                     WorldPt3& right)
{
    const FrontNode& lb = LeftBoundary(root, node);
    const FrontNode& rb = RightBoundary(root, node);
    left = EdgeStart(lb, 2);
    right = EdgeStart(rb, 3);
    if (lb.IsPaired())
        left.x += lb.GetFirstSideDimension();
    if (const FrontNode* n = RailNode(root, node.GetSideNeighbour2()); n && n->IsPaired())
        right.x += n->GetFirstSideDimension();
    left.y = right.y;
    left.x += lb.GetFirstSideDimension();
    right.x -= rb.GetSecondSideDimension();
    if (fitting) {
        // Half comes off each end: a compensation of 4 moves both ends in by 2.
        const double compensation = fitting->GetD16();
        left.x += compensation / 2;
        right.x -= compensation / 2;
    }
}

}  // namespace clothes_rails
