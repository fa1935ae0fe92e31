// The geometry of a node's fronts: insets, front, leaf and run bodies, board thicknesses at the sides,
// face-frame insets, the hinge edge offset and the drawer box space.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "fronts/division/AcrossRange.h"
#include "fronts/division/FrontNode.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/Platten.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Turns an outline into a body and moves its side faces in by the insets; the front and leaf
// bodies are all built here. The outline comes by value, so normalising it leaves the node's own
// one untouched. An outline without vertices gives an empty body.
BoxBody BodyFrom(Extended2DPoly outline, const FrontRect& insets, int mode)
{
    BoxBody body;
    if (outline.GetVertexCount() == 0)
        return body;
    outline.Normalize(false);
    outline.FillBodyEdges(body);
    // OffsetSideFaces gets the insets in the order top, left, bottom, right.
    const double record[4] = {insets.top, insets.left, insets.bottom, insets.right};
    body.OffsetSideFaces(mode, record);
    return body;
}

// The absolute cosine between the right side edge before the front edge and the left side edge after
// it; 0 when either is missing.
double SideEdgesCosine(const Extended2DPoly& o)
{
    const int n = o.GetVertexCount();
    int right = -1, left = -1;
    for (int i = 0; i < n; ++i) {
        if (o.GetSideCode(i) != 5)
            continue;
        // The neighbours wrap round the ends of the outline, so a front edge at index 0 still
        // finds the edge before it. The first match on each side is kept.
        const int before = (i + n - 1) % n, after = (i + 1) % n;
        if (o.GetSideCode(before) == 4 && right < 0)
            right = before;
        if (o.GetSideCode(after) == 3 && left < 0)
            left = after;
    }
    if (right < 0 || left < 0)
        return 0;
    const WorldPt a = o.GetEdgeDirection(right), b = o.GetEdgeDirection(left);
    return std::fabs(a.x * b.x + a.y * b.y);
}

}  // namespace

FrontRect FrontNode::GetFrontBodyInsets() const
{
    const FrontElement& source = HasDrawer() ? Drawer() : Door();
    const char t = source.GetTypeCode();
    const double setback = source.GetSetback();
    FrontRect r;
    // Decides whether the board on a side narrows the front. Types 'z' and 'o' count it
    // regardless; otherwise the side value must be below the divider side value less the setback.
    // With 20 and no setback, a side value of 0 counts and one of 20 does not.
    auto counts = [&](char side) { return t == 'z' || t == 'o' || GetSideValue(side) < fDividerSideValue - setback; };
    if (counts('o'))
        r.top += GetUpperBoardDimension();
    if (counts('u'))
        r.bottom += GetLowerBoardDimension();
    if (counts('l')) {
        r.left += GetFirstSideDimension();
        // A paired neighbour puts two boards at this side, so the dimension is added again: 19
        // becomes 38.
        if (const FrontNode* n = fLeftId > 0 ? FindById(fLeftId) : nullptr; n && n->IsPaired())
            r.left += GetFirstSideDimension();
    }
    if (counts('r')) {
        r.right += GetSecondSideDimension();
        if (const FrontNode* n = fRightId > 0 ? FindById(fRightId) : nullptr; n && n->IsPaired())
            r.right += GetSecondSideDimension();
    }
    // The gaps can come from the blind front, while the type and setback above are read from the
    // drawer or the door only.
    const FrontElement& gaps = HasDrawer() ? Drawer() : HasBlindFront() ? BlindFront() : Door();
    r.top += gaps.GetGap(2);
    r.bottom += gaps.GetGap(3);
    r.left += gaps.GetGap(0);
    r.right += gaps.GetGap(1);
    return r;
}

FrontRect FrontNode::GetLeftLeafInsets() const
{
    FrontRect r = GetFrontBodyInsets();
    // The inner edge meets the other leaf, not a board, so the board part is replaced by half the
    // middle gap. A gap of 3 leaves 1.5 on each leaf.
    r.right = Door().GetGap(4) / 2;
    return r;
}

FrontRect FrontNode::GetRightLeafInsets() const
{
    FrontRect r = GetFrontBodyInsets();
    r.left = Door().GetGap(4) / 2;
    return r;
}

double FrontNode::GetLeafSplitX(const Extended2DPoly& outline) const
{
    const double a = outline.GetMinX() + Door().GetGap(0);
    const double b = outline.GetMaxX() - Door().GetGap(1);
    // The split lies midway between the outer gaps, not midway across the outline. From 0 to 600
    // with gaps 3 and 1 it falls at 301, which gives both leaves the same width.
    return a + (b - a) / 2;
}

BoxBody FrontNode::GetFrontBody() const { return BodyFrom(Outline(), GetFrontBodyInsets(), Outline().GetKind()); }

BoxBody FrontNode::GetLeftLeafBody() const
{
    Extended2DPoly copy = Outline();
    if (copy.GetVertexCount() == 0)
        return BoxBody();
    const double x = GetLeafSplitX(copy);
    Extended2DPoly part = copy;
    if (copy.GetKind() == 2)
        SetAcrossRange(part, copy.GetZMin(), x);
    else
        copy.CutAtXSimple(part, x, 0);
    return BodyFrom(part, GetLeftLeafInsets(), Outline().GetKind());
}

BoxBody FrontNode::GetRightLeafBody() const
{
    Extended2DPoly copy = Outline();
    if (copy.GetVertexCount() == 0)
        return BoxBody();
    const double x = GetLeafSplitX(copy);
    Extended2DPoly part = copy;
    if (copy.GetKind() == 2)
        SetAcrossRange(part, x, copy.GetZMax());
    else
        copy.CutAtXSimple(part, x, 1);
    return BodyFrom(part, GetRightLeafInsets(), Outline().GetKind());
}

void FrontNode::GetRunFrontBody(Extended2DPoly& outline, BoxBody& body)
{
    FrontNode* start = GetRunStartForDivider();
    FrontNode* end = GetRunEndForDivider();
    outline = Outline();
    // Both outputs are reset first, so an empty outline leaves no stale body with the caller.
    body = BoxBody();
    if (outline.GetVertexCount() == 0)
        return;
    outline.Normalize(false);
    if (start == end) {
        outline.FillBodyEdges(body);
        return;
    }
    const EdgeLine3D own = outline.ComputeBodyEdge3();
    // This node's own height span limits the whole run. With a span of 100 to 700, a neighbour
    // reaching from 0 to 900 is cut down to it before merging.
    const double y0 = own.GetMinY(), y1 = own.GetMaxY();
    auto clip = [&](Extended2DPoly o, bool lowerFromEdge1) {
        const EdgeLine3D lowEdge = lowerFromEdge1 ? o.ComputeBodyEdge1() : o.ComputeBodyEdge3();
        if (lowEdge.GetMinY() < y0) {
            Extended2DPoly above;
            int cut = 0;
            o.CutAtY(above, y0, 0, false, cut, nullptr, nullptr);
            o = above;
        }
        if (o.ComputeBodyEdge3().GetMaxY() > y1) {
            Extended2DPoly below;
            int cut = 0;
            o.CutAtY(below, y1, 1, false, cut, nullptr, nullptr);
            o = below;
        }
        return o;
    };
    outline = clip(start->GetOutline(), false);
    std::unordered_set<const FrontNode*> seen{start};
    for (FrontNode* n = start;;) {
        const int32_t id = n->fRightId;
        if (id < 0)
            break;
        FrontNode* m = FindById(id);
        // The run ends at a missing node, at one with a kind letter but no L flag, or at one
        // already visited; the last keeps a loop in the right links from running forever.
        if (!m || (m->fKindLetter != ' ' && !m->GetLFlag()) || !seen.insert(m).second)
            break;
        Extended2DPoly part = clip(m->GetOutline(), true);
        outline.Merge(part);
        n = m;
    }
    outline.FillBodyEdges(body);
}

double FrontNode::GetLinkedSize() const
{
    // A neighbour on the left gives its own dimension, doubled for a pair; without one the node's
    // side dimension is used.
    if (const FrontNode* n = fLeftId >= 0 ? FindById(fLeftId) : nullptr)
        return n->GetFirstSideDimension() * (n->IsPaired() ? 2 : 1);
    return GetFirstSideDimension();
}

double FrontNode::GetRightLinkedSize() const
{
    if (const FrontNode* n = fRightId >= 0 ? FindById(fRightId) : nullptr)
        return n->GetFirstSideDimension() * (n->IsPaired() ? 2 : 1);
    return GetSecondSideDimension();
}

double FrontNode::GetDividerFaceFrameInset(int32_t id, double value, bool farSide) const
{
    const FrontNode* n = id >= 0 ? FindById(id) : nullptr;
    if (!n || !n->GetFaceFrameFlag())
        return value;
    const double shift = n->GetFaceFrameValue(2);
    // Half the frame member's width, moved by its shift. A width of 50 and a shift of 5 give 30,
    // or 20 on the far side.
    return n->GetFaceFrameValue(1) / 2 + (farSide ? -shift : shift);
}

double FrontNode::GetFaceFrameInset(double value, int32_t id, int32_t carcassCode, bool farSide) const
{
    // A zero inset stays zero even where the divider carries a frame member, so this test must
    // precede the lookup.
    if (value == 0)
        return 0;
    if (id == carcassCode)
        return value;
    return GetDividerFaceFrameInset(id, value, farSide);
}

double FrontNode::GetHingeEdgeOffset(int leaf, CabinetUnit& unit) const
{
    const FrontElement& door = Door();
    char t = door.GetTypeCode();
    if (t == 's' || t == 'b')
        t = 'a';
    char h = door.GetHingeSide();
    // With state 2 the leaf decides the hinge side and the door's own setting is ignored: leaf 3
    // hangs on the left, any other on the right.
    if (door.GetState() == 2)
        h = leaf == 3 ? 'l' : 'r';
    double g, v;
    switch (h) {
    case 'o': g = door.GetGap(2); v = GetSideValue('o'); break;
    case 'r': g = door.GetGap(1); v = GetSideValue('r'); break;
    case 'u': g = door.GetGap(3); v = GetSideValue('u'); break;
    default: g = door.GetGap(0); v = GetSideValue('l'); break;
    }
    double r = -g;
    // An edge with no face frame member before it (a divider without its frame piece) overlays the board as
    // on a carcass without a frame.
    const bool onBoard = !unit.HasFaceFrame() || !FaceFrameMemberOnEdge(unit, *this, h, GetRoot());
    // The board is added only when the door lies over it. With a gap of 3 and a board of 19 the
    // offset is 16; otherwise it stays at -3.
    if (t == 'a' && fDividerSideValue - door.GetSetback() <= v && onBoard) {
        switch (h) {
        case 'l': r += GetFaceFrameLeftDimension(unit); break;
        case 'r': r += GetFaceFrameRightDimension(unit); break;
        case 'o': r += GetFaceFrameTopDimension(unit); break;
        case 'u': r += GetFaceFrameBottomDimension(unit); break;
        default: break;
        }
    }
    const Extended2DPoly& o = Outline();
    // For joint kind 'I', a corner at the carcass side that is not square takes the side dimension
    // off again, so the 16 above returns to -3.
    if (o.GetKind() == 0 && unit.GetCarcassJointKind() == 'I' && t == 'a') {
        if (h == 'l' && fLeftId == -1 && std::fabs(o.CornerCosine(3, 5)) > 0.01)
            r -= GetFirstSideDimension();
        if (h == 'r' && fRightId == -2 && std::fabs(o.CornerCosine(4, 5)) > 0.01)
            r -= GetSecondSideDimension();
    }
    return r;
}

double FrontNode::GetDrawerSideClearance()
{
    // The cast keeps a negative char from reaching toupper, where it would be undefined.
    if (std::toupper(static_cast<unsigned char>(GetSFLetter())) == 'U')
        return GetSFValue(3) - GetSZValue(3);
    // This getter also writes: for letters other than U it clears SF value 3, which is why it and
    // GetDrawerDepth are not const.
    SetSFValue(3, 0);
    return GetSZValue(5);
}

int FrontNode::GetDrawerDepth(double& depth, double& left, double& right)
{
    Extended2DPoly o = Outline();
    // The early returns leave depth, left and right as the caller set them, and their result of 2
    // is also the normal one when left is not longer than right.
    if (o.GetVertexCount() == 0)
        return 2;
    o.Normalize(false);
    if (o.GetKind() != 0)
        return 2;
    BoxBody body;
    o.FillBodyEdges(body);
    const double clearance = GetDrawerSideClearance();
    // Both sides move in by board and clearance before measuring, as on a slanted outline the
    // usable length depends on where the box side stands.
    body.OffsetFace2(0, GetFirstSideDimension() + clearance);
    body.OffsetFace3(0, GetSecondSideDimension() + clearance);
    auto length = [](const EdgeLine3D& e) {
        const WorldPt3 a = e.GetStartPoint(), b = e.GetEndPoint();
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    left = length(body.GetEdgeLine(8));
    right = length(body.GetEdgeLine(10));
    const int result = left > right ? 3 : 2;
    // The incoming depth is an upper limit, lowered to the shorter side. With 500 passed in and
    // sides of 480 and 450 it becomes 450.
    depth = std::min(depth, std::min(left, right));
    const EdgeLine3D top = o.ComputeBodyEdge0();
    // A missing side edge yields a cosine of 0 and so passes this test as well.
    if (SideEdgesCosine(o) < 0.5 && top.GetSegmentCount() == 1)
        depth *= top.GetSegmentVector(0).z;
    return result;
}

double FrontNode::GetFrontBoardThickness(CabinetUnit* unit) const
{
    constexpr double kDefault = 19;
    const FrontElement* e = GetActiveElement();
    // Without an active element, a unit, a set material or a template for it, the thickness is 19.
    if (!e || !unit || !e->GetFrontMaterial().IsSet())
        return kDefault;
    MaterialTemplate* material = unit->GetMaterialForEntry(e->GetFrontMaterial());
    if (!material)
        return kDefault;
    // The material's board article is its board name in the board catalogue.
    return GetBoardThicknessById(material->GetArticleNo(), kDefault);
}
