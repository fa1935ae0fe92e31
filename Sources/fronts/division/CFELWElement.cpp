/*
 * Works out, for a front node's run, a reference edge and one line to either side of it. Compute
 * fetches the run's outline and body; a run with both sides, or of kind 2, is solved by moving the
 * body's faces, while a run open at a side is built from offset edges cut to limiting lines. The
 * virtual getters let the face-frame variant feed its own thickness and depth offset into the same
 * geometry.
 */
#include "fronts/division/CFELWElement.h"

#include "bodies/BoxBody.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"

namespace {

EdgeLine3D MovedAlongY(EdgeLine3D e, double d)
{
    if (d != 0)
        e.TranslateBy(WorldPt3(0, d, 0));
    return e;
}

// The start (end) of the edge onto the limiting line where they meet, the meeting point farthest from
// the start (end); an edge that misses the limit keeps its own end.
void FitEnds(EdgeLine3D& e, const EdgeLine3D& startLimit, const EdgeLine3D& endLimit)
{
    // An empty edge has no first or last segment to intersect.
    if (e.GetSegmentCount() == 0)
        return;
    WorldPt3 p;
    if (startLimit.GetFarthestLineIntersection(e.GetFirstSegment(), e.GetStartPoint(), p) > 0)
        e.SetStartPoint(p);
    if (endLimit.GetFarthestLineIntersection(e.GetLastSegment(), e.GetEndPoint(), p) > 0)
        e.SetEndPoint(p);
}

}  // namespace

double CFELWElement::GetThickness(const FrontNode* node) const { return node->GetLowerBoardDimension(); }
double CFELWElement::GetLeftSize(const FrontNode* node) const { return node->GetLinkedSize(); }
double CFELWElement::GetRightSize(const FrontNode* node) const { return node->GetRightLinkedSize(); }
double CFELWElement::GetDepthOffset(const FrontNode*) const { return 0; }

void CFELWElement::Compute()
{
    // Cleared first, so that an early return leaves three empty edges and not the result of an
    // earlier call.
    fReference = fUpper = fLower = EdgeLine3D();
    if (!fNode)
        return;
    BoxBody body;
    Extended2DPoly outline;
    fNode->GetRunFrontBody(outline, body);
    if (outline.GetVertexCount() == 0)
        return;
    const int k = outline.GetKind();
    const double t = GetThickness(fNode);
    const double d = GetDepthOffset(fNode);
    const bool hasLeft = outline.HasSide(3), hasRight = outline.HasSide(4);
    if ((hasLeft && hasRight) || k == 2) {
        // The run can span several nodes, so the side sizes come from the nodes at its two ends;
        // the node itself stands in where no end node is found.
        const FrontNode* first = fNode->GetRunStartForDivider();
        const FrontNode* last = fNode->GetRunEndForDivider();
        body.OffsetFace2(k, GetLeftSize(first ? first : fNode));
        body.OffsetFace3(k, GetRightSize(last ? last : fNode));
        // Taken after the side faces have moved, which sets its ends, and before face 1 moves,
        // which would carry it off the division line.
        fReference = body.GetEdgeLine1();
        body.OffsetFace1(k, t - d);
        fUpper = MovedAlongY(body.GetEdgeLine1(), d);
        // Offsets add up on the body: with t 19 and d 3 face 1 first goes 16, then -32, and ends
        // 16 on the other side of the reference edge.
        body.OffsetFace1(k, -2 * (t - d));
        fLower = MovedAlongY(body.GetEdgeLine1(), d);
        return;
    }
    const EdgeLine3D bottom = body.GetEdgeLine1();
    const EdgeLine3D top = body.GetEdgeLine0().OffsetAlongNormals(1, fNode->GetUpperBoardDimension());
    // On an open side the raised top edge takes the place of the missing side as the limit.
    const EdgeLine3D startLimit = hasLeft ? body.GetEdgeLine2().OffsetAlongNormals(0, fNode->GetLinkedSize()) : top;
    const EdgeLine3D endLimit = hasRight ? body.GetEdgeLine3().OffsetAlongNormals(0, fNode->GetRightLinkedSize()) : top;
    fReference = bottom;
    FitEnds(fReference, startLimit, endLimit);
    fLower = MovedAlongY(bottom.OffsetAlongNormals(1, -t), d);
    FitEnds(fLower, startLimit, endLimit);
    fUpper = MovedAlongY(bottom.OffsetAlongNormals(1, t), d);
    FitEnds(fUpper, startLimit, endLimit);
}

// Compute reaches these overrides even during construction, because CFELWFaceFrame calls it from
// its own constructor body, when fSizes is already set. Called from the base constructor it would
// use the plain board sizes.
double CFELWFaceFrame::GetThickness(const FrontNode* node) const { return node->GetFaceFrameInset3(fSizes.GetTop()); }
double CFELWFaceFrame::GetLeftSize(const FrontNode* node) const { return node->GetFaceFrameInset1(fSizes.GetLeft()); }
double CFELWFaceFrame::GetRightSize(const FrontNode* node) const { return node->GetFaceFrameInset2(fSizes.GetRight()); }
double CFELWFaceFrame::GetDepthOffset(const FrontNode* node) const { return node->GetFaceFrameValue(2); }
