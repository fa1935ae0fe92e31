/*
 * Draws up to four bands around the outline of one node. Draw turns the outline into a body with
 * four faces (0 top, 1 bottom, 2 left, 3 right) and hands a copy to each enabled rail or stile.
 * Each of these shifts its own face twice, for the band's outer and inner edge, lets the matching
 * Adjust method set the ends, and draws between the two edge lines.
 */
#include "fronts/builders/FrontFaceFrameDrawerLW.h"

#include "fronts/division/FrontNode.h"

FrontFaceFrameDrawerLW::FrontFaceFrameDrawerLW(FrontDrawingView* controller, FrontDrawStyle* style, FrontNode* root,
                                               BoundaryThicknesses widths, BoundaryThicknesses distances, bool hasLeft,
                                               bool hasTop, bool hasRight, bool hasBottom)
    : FrontKorpusDrawer(controller, style),
      fWidths(widths),
      fOutward(distances),
      fRoot(root),
      fTop(hasTop),
      fBottom(hasBottom),
      fLeft(hasLeft),
      fRight(hasRight)
{
    // From here on a distance is a negative offset, which moves a face outward, while a width is
    // positive and moves it inward.
    fOutward.Negate();
}

void FrontFaceFrameDrawerLW::Draw(int kind)
{
    if (!fRoot)
        return;
    Extended2DPoly outline = fRoot->GetOutline();
    // With no root or an empty outline nothing is drawn.
    if (outline.GetVertexCount() == 0)
        return;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    // k is only passed on to the face offsets; the corner form depends on kind.
    const int k = outline.GetKind();
    if (fTop)
        DrawTopRail(body, k, kind);
    if (fBottom)
        DrawBottomRail(body, k, kind);
    if (fLeft)
        DrawLeftStile(body, k, kind);
    if (fRight)
        DrawRightStile(body, k, kind);
}

void FrontFaceFrameDrawerLW::DrawTopRail(BoxBody outer, int k, int kind)
{
    outer.OffsetFace0(k, fOutward.GetTop());
    // Copied after the outer offset, so the width counts from the band's outer edge: distance 5
    // and width 40 put the edges at -5 and 35.
    BoxBody inner = outer;
    inner.OffsetFace0(k, fWidths.GetTop());
    AdjustRailEnds(&outer, &inner, k, kind);
    DrawBand(outer.GetEdgeLine0(), inner.GetEdgeLine0());
}

void FrontFaceFrameDrawerLW::DrawBottomRail(BoxBody outer, int k, int kind)
{
    outer.OffsetFace1(k, fOutward.GetBottom());
    BoxBody inner = outer;
    inner.OffsetFace1(k, fWidths.GetBottom());
    AdjustRailEnds(&outer, &inner, k, kind);
    DrawBand(outer.GetEdgeLine1(), inner.GetEdgeLine1());
}

void FrontFaceFrameDrawerLW::DrawLeftStile(BoxBody outer, int k, int kind)
{
    outer.OffsetFace2(k, fOutward.GetLeft());
    BoxBody inner = outer;
    inner.OffsetFace2(k, fWidths.GetLeft());
    AdjustStileEnds(&outer, &inner, k, kind);
    DrawBand(outer.GetEdgeLine2(), inner.GetEdgeLine2());
}

void FrontFaceFrameDrawerLW::DrawRightStile(BoxBody outer, int k, int kind)
{
    outer.OffsetFace3(k, fOutward.GetRight());
    BoxBody inner = outer;
    inner.OffsetFace3(k, fWidths.GetRight());
    AdjustStileEnds(&outer, &inner, k, kind);
    DrawBand(outer.GetEdgeLine3(), inner.GetEdgeLine3());
}

void FrontFaceFrameDrawerLW::AdjustRailEnds(BoxBody* outer, BoxBody* inner, int k, int kind) const
{
    // Width less distance: the neighbouring stile's inner edge from the carcass edge.
    const double left = fWidths.GetLeft() + fOutward.GetLeft();
    const double right = fWidths.GetRight() + fOutward.GetRight();
    // The outer line reaches the stiles' outer edges for through and mitred rails alike; only the
    // inner line differs.
    if (kind == 'H' || kind == 'G') {
        outer->OffsetFace2(k, fOutward.GetLeft());
        outer->OffsetFace3(k, fOutward.GetRight());
    }
    if (kind == 'H') {
        inner->OffsetFace2(k, fOutward.GetLeft());
        inner->OffsetFace3(k, fOutward.GetRight());
    }
    if (kind == 'V') {
        outer->OffsetFace2(k, left);
        inner->OffsetFace2(k, left);
        outer->OffsetFace3(k, right);
        inner->OffsetFace3(k, right);
    }
    if (kind == 'G') {
        // The inner line is cut back only where a stile exists to mitre against; otherwise that
        // end stays at the outline.
        if (fLeft)
            inner->OffsetFace2(k, left);
        if (fRight)
            inner->OffsetFace3(k, right);
    }
}

void FrontFaceFrameDrawerLW::AdjustStileEnds(BoxBody* outer, BoxBody* inner, int k, int kind) const
{
    const double top = fWidths.GetTop() + fOutward.GetTop();
    const double bottom = fWidths.GetBottom() + fOutward.GetBottom();
    if (kind == 'V' || kind == 'G') {
        outer->OffsetFace0(k, fOutward.GetTop());
        outer->OffsetFace1(k, fOutward.GetBottom());
    }
    if (kind == 'V') {
        inner->OffsetFace0(k, fOutward.GetTop());
        inner->OffsetFace1(k, fOutward.GetBottom());
    }
    // The rails run through, so both lines of the stile stop at the rails' inner edges.
    if (kind == 'H') {
        outer->OffsetFace0(k, top);
        inner->OffsetFace0(k, top);
        outer->OffsetFace1(k, bottom);
        inner->OffsetFace1(k, bottom);
    }
    if (kind == 'G') {
        if (fTop)
            inner->OffsetFace0(k, top);
        if (fBottom)
            inner->OffsetFace1(k, bottom);
    }
}
