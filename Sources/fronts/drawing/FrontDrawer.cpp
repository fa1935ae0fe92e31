/*
 * Turns a node's state flags into hook calls and draws the bodies handed to them as edge lines.
 * The default hooks end in DrawElement, except the two-leaf one, which draws nothing. DrawElement
 * draws the four outer edges and, for an element of kind one or two, goes on to DrawFrame and
 * DrawPanel, which move faces only on copies of the body. Edge line and face 0 is the top, 1 the
 * bottom, 2 the left and 3 the right.
 */
#include "fronts/drawing/FrontDrawer.h"

#include "fronts/division/FrontNode.h"

namespace {

// Works on its by-value copy, so the caller can keep the result const with its bounds already
// updated.
BoxBody WithBounds(BoxBody body)
{
    body.UpdateBounds();
    return body;
}

}  // namespace

// The tests are not alternatives: a node that meets several is drawn by each block in turn. A null
// node draws nothing.
void FrontDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node)
        return;
    const int mode = node->Outline().GetKind();
    if (node->HasDrawer()) {
        const BoxBody body = node->GetFrontBody();
        OnDrawer(node, &body, mode);
    }
    if (node->IsBlindFrontState1()) {
        const BoxBody body = node->GetFrontBody();
        OnBlindFront(node, &body, mode);
        // Same body as the call before: the default hooks draw it twice over, while a subclass can
        // put a different mark in each.
        OnBlindFrontSecond(node, &body, mode);
    }
    if (node->IsBlindFrontState2()) {
        const BoxBody left = WithBounds(node->GetLeftLeafBody());
        OnBlindFront(node, &left, mode);
        OnBlindFrontSecond(node, &left, mode);
        const BoxBody right = WithBounds(node->GetRightLeafBody());
        OnBlindFront(node, &right, mode);
        OnBlindFrontSecond(node, &right, mode);
        const BoxBody whole = WithBounds(node->GetFrontBody());
        OnTwoLeafFront(node, &whole, mode);
    }
    if (node->IsDoorState1()) {
        const BoxBody body = node->GetFrontBody();
        OnDoor(node, &body, mode);
    }
    // A two-leaf blind front comes through here too, so its leaves also go to the door hooks.
    if (node->IsDoorState2() || node->IsBlindFrontState2()) {
        const BoxBody left = WithBounds(node->GetLeftLeafBody());
        OnDoor(node, &left, mode);
        const BoxBody right = WithBounds(node->GetRightLeafBody());
        OnSecondDoorLeaf(node, &right, mode);
        const BoxBody whole = WithBounds(node->GetFrontBody());
        OnTwoLeafFront(node, &whole, mode);
    }
}

void FrontDrawer::OnDrawer(FrontNode* node, const BoxBody* body, int mode) { DrawElement(&node->Drawer(), body, mode); }
void FrontDrawer::OnDoor(FrontNode* node, const BoxBody* body, int mode) { DrawElement(&node->Door(), body, mode); }
void FrontDrawer::OnSecondDoorLeaf(FrontNode* node, const BoxBody* body, int mode)
{
    DrawElement(&node->Door(), body, mode);
}
void FrontDrawer::OnTwoLeafFront(FrontNode*, const BoxBody*, int) {}
void FrontDrawer::OnBlindFront(FrontNode* node, const BoxBody* body, int mode)
{
    DrawElement(&node->BlindFront(), body, mode);
}
void FrontDrawer::OnBlindFrontSecond(FrontNode* node, const BoxBody* body, int mode)
{
    DrawElement(&node->BlindFront(), body, mode);
}

void FrontDrawer::DrawElement(const FrontElement* element, const BoxBody* body, int mode)
{
    if (!body)
        return;
    DrawEdgeLine(body->GetEdgeLine2());
    DrawEdgeLine(body->GetEdgeLine3());
    DrawEdgeLine(body->GetEdgeLine0());
    DrawEdgeLine(body->GetEdgeLine1());
    if (element && element->IsKindOneOrTwo()) {
        DrawFrame(element, body, mode);
        DrawPanel(element, body, mode);
    }
}

// The lambdas draw the copy as it stands when they are called, so the order of moves and draws
// decides which members run through. Value b sets the top and bottom members, value a the
// uprights.
void FrontDrawer::DrawFrame(const FrontElement* element, const BoxBody* body, int mode)
{
    if (!element || !body)
        return;
    const double a = element->GetFrameValueA();
    const double b = element->GetFrameValueB();
    BoxBody inner = *body;
    auto topAndBottom = [&] {
        DrawEdgeLine(inner.GetEdgeLine0());
        DrawEdgeLine(inner.GetEdgeLine1());
        DrawEdgeLineJoints(body->GetEdgeLine0(), inner.GetEdgeLine0());
        DrawEdgeLineJoints(body->GetEdgeLine1(), inner.GetEdgeLine1());
    };
    auto leftAndRight = [&] {
        DrawEdgeLine(inner.GetEdgeLine2());
        DrawEdgeLine(inner.GetEdgeLine3());
        DrawEdgeLineJoints(body->GetEdgeLine2(), inner.GetEdgeLine2());
        DrawEdgeLineJoints(body->GetEdgeLine3(), inner.GetEdgeLine3());
    };
    switch (element->GetFrameType()) {
    // Top and bottom run through, drawn while the copy still has its full width. On a rectangular
    // front 600 wide and 700 high with a = 80 and b = 100 their inner lines are 600 long, those of
    // the uprights drawn afterwards 500.
    case 'H':
        inner.OffsetFace0(mode, b);
        inner.OffsetFace1(mode, b);
        topAndBottom();
        if (element->GetFrameFlagB()) {
            inner.OffsetFace2(mode, a);
            inner.OffsetFace3(mode, a);
            leftAndRight();
        }
        break;
    // The reverse order: with the same numbers the uprights' inner lines are 700 long, the top and
    // bottom ones 600 - 2 * 80 = 440.
    case 'V':
        inner.OffsetFace2(mode, a);
        inner.OffsetFace3(mode, a);
        leftAndRight();
        if (element->GetFrameFlagA()) {
            inner.OffsetFace0(mode, b);
            inner.OffsetFace1(mode, b);
            topAndBottom();
        }
        break;
    // All four faces move before anything is drawn, so no member runs through and the corner lines
    // form mitres. The two flags are not asked here.
    case 'G':
        inner.OffsetFace0(mode, b);
        inner.OffsetFace1(mode, b);
        inner.OffsetFace2(mode, a);
        inner.OffsetFace3(mode, a);
        DrawEdgeLine(inner.GetEdgeLine2());
        DrawEdgeLine(inner.GetEdgeLine3());
        DrawEdgeLine(inner.GetEdgeLine0());
        DrawEdgeLine(inner.GetEdgeLine1());
        DrawEdgeLineJoints(body->GetEdgeLine0(), inner.GetEdgeLine0());
        DrawEdgeLineJoints(body->GetEdgeLine1(), inner.GetEdgeLine1());
        DrawEdgeLineJoints(body->GetEdgeLine2(), inner.GetEdgeLine2());
        DrawEdgeLineJoints(body->GetEdgeLine3(), inner.GetEdgeLine3());
        DrawCornerLines(*body, inner);
        break;
    default:
        break;
    }
}

// The two flags, not the frame type, decide which faces of the opening the frame moves in.
void FrontDrawer::DrawPanel(const FrontElement* element, const BoxBody* body, int mode)
{
    if (!element || !body)
        return;
    const double a = element->GetFrameValueA();
    const double b = element->GetFrameValueB();
    BoxBody opening = *body;
    if (element->GetFrameFlagA()) {
        opening.OffsetFace0(mode, b);
        opening.OffsetFace1(mode, b);
    }
    if (element->GetFrameFlagB()) {
        opening.OffsetFace2(mode, a);
        opening.OffsetFace3(mode, a);
    }
    auto moveIn = [mode](BoxBody& box, double d) {
        box.OffsetFace0(mode, d);
        box.OffsetFace1(mode, d);
        box.OffsetFace2(mode, d);
        box.OffsetFace3(mode, d);
    };
    auto drawFour = [this](const BoxBody& box) {
        DrawEdgeLine(box.GetEdgeLine0());
        DrawEdgeLine(box.GetEdgeLine1());
        DrawEdgeLine(box.GetEdgeLine2());
        DrawEdgeLine(box.GetEdgeLine3());
    };
    BoxBody outer = opening;
    moveIn(outer, element->GetPanelValue(4));
    drawFour(outer);
    // Copied from outer, not from opening, so the two panel values add up: 10 and 30 put this
    // outline 40 inside the opening.
    BoxBody inner = outer;
    moveIn(inner, element->GetPanelValue(7));
    drawFour(inner);
    DrawCornerLines(outer, inner);
}

// Both ends of a line come from the same end of the same edge, so it joins matching corners.
void FrontDrawer::DrawCornerLines(const BoxBody& outer, const BoxBody& inner)
{
    DrawLine(LowerEnd(outer.GetEdgeLine2()), LowerEnd(inner.GetEdgeLine2()));
    DrawLine(LeftEnd(outer.GetEdgeLine0()), LeftEnd(inner.GetEdgeLine0()));
    DrawLine(UpperEnd(outer.GetEdgeLine3()), UpperEnd(inner.GetEdgeLine3()));
    DrawLine(RightEnd(outer.GetEdgeLine1()), RightEnd(inner.GetEdgeLine1()));
}
