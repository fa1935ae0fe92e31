/*
 * Builds the left side of a cabinet unit as one or more boards. The joint codes, thicknesses and
 * back groove are derived from the unit first; then a loop cuts the outline at the middle sides,
 * and one shared BoardPartBuilder makes a group for each piece, which is added to the target.
 * Codes and thicknesses carry over from piece to piece, so the order of the dividers matters. The
 * results kept beside the list of built pieces describe the last piece only.
 */
#include "fronts/builders/LeftSideBuilder.h"

#include <memory>

#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"

using namespace side_boards;

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr int16_t kLeftSideKind = 0;
constexpr int32_t kLeftSideEntry = 2;

bool IsGrooveBackKind(int16_t kind) { return kind == 2 || kind == 3 || kind == 7; }

}  // namespace

void LeftSideBuilder::Build(const Extended2DPoly& unitOutline, const CADObject& target)
{
    fBuilt.clear();
    fPieceObjects.clear();
    fEdgesA.clear();
    fEdgesB.clear();
    fGroupObject = nullptr;
    fLastPieceIndex = 0;
    if (!fUnit)
        return;
    CabinetUnit& unit = *fUnit;
    FrontNode* root = unit.GetFrontNode();
    Extended2DPoly outline = unitOutline;
    const int k = outline.GetKind();

    SideCodes c('P');
    SideCodes c2('M');
    BoundaryThicknesses t;
    // The side's own thickness is the default for all sides; top, bottom and back are then
    // replaced, and the front is set anew for each piece.
    t.SetAll(unit.GetLeftSideThickness());
    t.SetTop(unit.GetTopClosureThickness());
    t.SetBottom(unit.GetBottomBoardThickness());
    t.SetBack(unit.GetBackThickness());
    outline.Normalize(false);

    // The corner's joint only counts if there is a board or traverse to meet; otherwise the side
    // runs through.
    char top = SideCornerCode(unit.GetCornerKindTopLeft());
    if (!unit.HasTopBoard() && !unit.HasAnyTraverse())
        top = 'P';
    char bottom = SideCornerCode(unit.GetCornerKindBottomLeft());
    if (!unit.HasBottomBoard())
        bottom = 'P';
    c.SetTopKind(top);
    c.SetBottomKind(bottom);
    const bool plinthInside = unit.HasPlinth() && unit.HasSidesToBottom();
    if (plinthInside)
        c.SetBottomKind('P');

    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kLeftSideKind, kLeftSideEntry);
    builder->SetBuildOptions(0, 11, 1, 0);
    builder->SetAngleOffsets(kHalfPi, 0, kHalfPi);
    builder->SetPartReference(-1, "");

    // c2 holds the boundary kinds for the builder, apart from the joint codes in c. It starts as
    // 'M' all round, and these two cases replace only its front or its top.
    if (k == 0 && (unit.GetFaceFrameKind() == 'N' || !unit.HasFaceFrameLeft()))
        c2.SetFrontKind(unit.GetCarcassJointKind());
    if (k == 1 && unit.GetCarcassJointKind() != 'M' && top != 'M')
        c2.SetTopKind(outline.CornerCosine(3, 1) > 0 ? 'I' : 'P');
    builder->SetBoundaryKinds(c2);

    if (unit.HasBack()) {
        const int16_t backKind = unit.GetBackKind();
        // True only when the front tree is divided and none of its back panels reaches this side;
        // an undivided tree does not count.
        const bool noEdgeNode = root && root->GetFirstChild() && !root->FindBackPanelEdgeNodeAtCarcassSide(kCarcassLeft);
        if (backKind == 6)
            c.SetBackKind(noEdgeNode ? 'P' : 'M');
        // One mitred end is enough to drop the groove, unless the outline is of kind 1. The
        // setback is passed for kinds 3 and 7 and is 0 for kind 2.
        if (unit.HasBackInLeftSide() && IsGrooveBackKind(backKind) && !noEdgeNode &&
            ((top != 'M' && bottom != 'M') || k == 1))
            builder->SetGroove(unit.GetBackWidth(), unit.GetBackRebateLeft(),
                               backKind == 3 || backKind == 7 ? unit.GetBackSetback() : 0.0, 3, 5, 0);
    }

    // Only a unit of rotation mode 1 takes a middle side up to the top as a piece of its side: elsewhere
    // the front tree builds that board itself, and the side stays one board past it.
    std::vector<FrontNode*> dividers;
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    if (unit.GetRotationMode() == 1 && model && model->GetRootNode())
        model->GetRootNode()->CollectCarcassMiddleSides(dividers);
    // The null entry stands for what is left after the last cut, so a side without dividers still
    // gets its one board.
    dividers.push_back(nullptr);

    Extended2DPoly rest = outline;
    BoxBody whole;
    // The uncut body is kept as the reference in which the loop looks up each piece's start.
    rest.FillBodyEdges(whole);
    int32_t previousId = -3;
    double previousCut = 0, lastCut = 0;
    char next = bottom;
    char nextBack = 'P';
    const auto backLetter = [&unit](FrontNode* n) {
        return n && n->GetLastBackPanelLeaf() && unit.HasBack() && unit.GetBackKind() == 6 ? 'M' : 'P';
    };

    for (FrontNode* b : dividers) {
        double x = 0;
        if (b) {
            x = b->Outline().GetMinX();
            int32_t code = 0;
            // A divider lying on a vertical edge of the outline cuts nothing, unless that edge is
            // the left one.
            if (FindVerticalEdgeAt(outline, x, code) && code != kSideLeft)
                continue;
        }
        Extended2DPoly piece;
        int32_t id = 0;
        if (b && b->GetSideNeighbour3() < 0) {
            const bool paired = b->IsPaired();
            // A divider with end kind 0 does not cut the side; a paired one still does when its
            // second end kind is not 0.
            if (b->GetAbschlussKind1() == 0 && (!paired || b->GetAbschlussKind3() == 0))
                continue;
            // The divider's own back letter is for the piece after it; the piece being cut takes
            // that of the sibling before.
            nextBack = backLetter(b);
            c.SetBackKind(backLetter(b->FindPreviousSibling()));
            id = b->GetId();
            // A single divider leaves a gap of its thickness: 19 thick at x 600, it cuts at 609.5
            // and 590.5. A paired one cuts at 600 on both sides.
            const double h = paired ? 0 : b->GetThickness() / 2;
            CutRest(rest, piece, x + h, x - h, 0, 0);
            char here = 'P';
            TerminationCodes(b->GetAbschlussKind1(), here, next);
            c.SetTopKind(here);
            if (paired)
                next = PairedNextCode(b->GetAbschlussKind3());
            lastCut = x - h;
        } else {
            if (b)
                continue;
            piece = rest;
            c.SetTopKind(top);
            id = -4;
        }

        piece.Normalize(true);
        BoxBody w;
        piece.FillBodyEdges(w);
        if (!b && plinthInside) {
            w.InsetFace1(k, unit.GetPlinthHeight());
            c.SetBottomKind('P');
        }
        double v = 0;
        // Looks 1 past the side's thickness from the start of the piece: start 600 and thickness
        // 19 give 620. Both branches set code and thickness, since c and t still hold the last
        // piece's values.
        if (unit.FindSecondRangeValue(piece.GetMinX() + t.GetLeft() + 1, v)) {
            c.SetFrontKind('M');
            t.SetFront(v);
        } else {
            c.SetFrontKind('P');
            t.SetFront(0);
        }
        builder->SetPieceNumberOffset(w.FindSegmentAtStartX(whole, 1));
        // The ids chain the pieces together, with -3 before the first and -4 for the last:
        // dividers 12 and 15 give -3/12, 12/15 and 15/-4.
        builder->SetAuxValues(previousId, id, previousCut);
        builder->SetReferenceEdges(10, 2);
        if (unit.HasNotchVariant(outline))
            builder->SetShape4(0, 0);
        else
            builder->ClearShape();
        CADObjectGroup group(true);
        builder->BuildBodyType2(group, k, w, c, t, 6);
        if (group.IsValid())
            CADObject(target).AddMember(group.GetHandle());
        // Recorded before c and t are changed for the next piece. The entry is added even when the
        // group is not valid.
        fBuilt.push_back({piece.GetMinX(), piece.GetMaxX(), c, t, previousId, id, previousCut, group.GetHandle()});
        fGroupObject = group.IsValid() ? group.GetFirstMemberHandle() : nullptr;
        BoxBody slab;
        w.MakeOffsetLayer(slab, k, 2, t.GetLeft());
        fInnerEdge = slab.GetEdgeLine11();

        t.SetLeft(t.GetRight());
        // The code the divider left in next becomes the joint at the start of the following piece.
        c.SetBottomKind(next);
        c.SetLeftKind(next);
        c.SetBackKind(nextBack);
        previousId = id;
        previousCut = lastCut;
    }

    // Room for every piece and seam of the last board part.
    const int pieces = builder->GetPieceCount();
    // GetSeamEdges fills plain arrays, so they are sized first: three pieces have two seams. At
    // least one element is kept, which gives it a real address even for a single piece.
    fPieceObjects.assign(size_t(pieces > 0 ? pieces : 1), nullptr);
    fEdgesA.assign(size_t(pieces > 1 ? pieces - 1 : 1), EdgeLine3D());
    fEdgesB.assign(fEdgesA.size(), EdgeLine3D());
    fLastPieceIndex = builder->GetSeamEdges(fEdgesA.data(), fEdgesB.data(), false, fPieceObjects.data());
    builder->GetPieceBodies(fBodies[0], fBodies[1], fBodies[2]);
}
