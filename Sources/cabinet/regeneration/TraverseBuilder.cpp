/*
 * Builds the boards that close a carcass at the top: the top board and the front and back
 * stretchers, as far as the unit has them. One routine serves all three; it settles thickness,
 * recesses and the back's groove, then walks the dividing sides of the front tree, cutting piece
 * after piece off a working copy of the outline and adding the built boards to the target. Edge
 * kinds, side thickness, cut position and id carry over from one cut to the next, so the node
 * order matters. The getters hand out stored ends, seams and parts, so they follow a build.
 */
#include "cabinet/regeneration/TraverseBuilder.h"

#include <memory>
#include <vector>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/SideBoardCuts.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kHalfPi = 3.14159265358979323846 / 2;
constexpr double kEndAngle = 90.0;
constexpr int32_t kTopBoardKind = 32, kFrontStretcherKind = 26, kBackStretcherKind = 41;
constexpr int32_t kTopBoardEntry = 1, kFrontStretcherEntry = 43, kBackStretcherEntry = 44;
constexpr int32_t kClosingSegment = -2;

// The code decides more than the edge shape: 'P' lets the shelf overhang apply at that end, while
// 'M' at either end keeps the back's groove out unless the outline is of kind 1.
char CornerCode(char joint) { return joint == 'S' ? 'I' : joint == 'G' ? 'M' : 'P'; }

}  // namespace

void TraverseBuilder::Build(Extended2DPoly* outline, const CADObject& target)
{
    fOutline = outline;
    fTarget = target;
    // Flags and segments are reset before the unit and outline are checked, so a call with nothing
    // to build still leaves both empty.
    fTopBuilt = fBackBuilt = 0;
    fSegments.clear();
    if (!fUnit || !fOutline)
        return;
    if (fUnit->HasTopBoard())
        BuildKind(0);
    if (fUnit->HasFrontTraverse())
        BuildKind(1);
    if (fUnit->HasBackTraverse())
        BuildKind(2);
}

// Any slot other than 1 reads slot 0, which keeps the index inside the arrays.
EdgeLine3D TraverseBuilder::GetLeftEnd(int slot, EdgeLine3D& edge, double& angle) const
{
    const int s = slot == 1 ? 1 : 0;
    edge = fLeftD[s];
    angle = fLeftAngle[s];
    return fLeftA[s];
}

EdgeLine3D TraverseBuilder::GetRightEnd(int slot, EdgeLine3D& edge, double& angle) const
{
    const int s = slot == 1 ? 1 : 0;
    edge = fRightE[s];
    angle = fRightAngle[s];
    return fRightB[s];
}

// An index outside 0 and 1 leaves the caller's edges as they were. The seam arrays are passed to
// the builder anew for each built piece, so they hold no separate set per segment or per kind.
void TraverseBuilder::GetInnerJointEdges(int i, EdgeLine3D& c, EdgeLine3D& f) const
{
    if (i < 0 || i > 1)
        return;
    c = fSeamC[i];
    f = fSeamF[i];
}

MCObjectHandle TraverseBuilder::GetPart(bool first, int index) const
{
    if (index < 0 || index > 1)
        return nullptr;
    return first ? fFirstPart[index] : fLastPart[index];
}

// Kind 0 is the top board, 1 the front stretcher, 2 the back stretcher. The builder starts out set
// up as a top board, and the stretcher cases replace its part kind and entry.
void TraverseBuilder::BuildKind(int kind)
{
    CabinetUnit& unit = *fUnit;
    const int mode = fOutline->GetKind();
    const int slot = Slot(kind);
    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kTopBoardKind, kTopBoardEntry);
    builder->SetBuildOptions(1, 8, 1, 0);
    builder->SetAngleOffsets(0, kHalfPi, 0);

    const char p = CornerCode(unit.GetCornerKindTopLeft());
    const char q = CornerCode(unit.GetCornerKindTopRight());
    BoundaryKinds own(BoundaryKinds::kPresent);
    if (mode == 2 && unit.GetCarcassJointKind() != 'M')
        own.SetFrontKind(fOutline->CornerCosine(5, 1) < 0 ? 'P' : 'I');
    builder->SetBoundaryKinds(own);
    builder->SetAuxValues(-1, -2, 0);
    builder->SetBuildOptions(1, 8, 1, 0);

    BoundaryKinds sides(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetLeft(unit.GetLeftSideThickness());
    t.SetBack(unit.GetBackThickness());

    double thickness = 0, depth = 0, top = 0, front = 0, back = 0;
    bool rotated = false;
    switch (kind) {
    case 0:
        thickness = unit.GetTopBoardThickness();
        top = unit.GetTopBackOffset();
        front = unit.GetTopDistanceFront();
        back = unit.GetTopDistanceBack();
        fTopBuilt = 1;
        break;
    case 1:
        builder->SetUpPartKind(kFrontStretcherKind, kFrontStretcherEntry);
        builder->SetLengthAddition(unit.GetFrontTraverseLength());
        rotated = unit.IsFrontTraverseRotated();
        builder->SetListFlag(rotated ? 'f' : 'F');
        thickness = unit.GetFrontTraverseThickness();
        depth = unit.GetFrontTraverseDepth();
        top = unit.GetFrontTraverseRecessTop();
        front = unit.GetFrontTraverseRecessFront();
        fTopBuilt = 1;
        break;
    default:
        builder->SetUpPartKind(kBackStretcherKind, kBackStretcherEntry);
        builder->SetLengthAddition(unit.GetBackTraverseLength());
        rotated = unit.IsBackTraverseRotated();
        builder->SetListFlag(rotated ? 'b' : 'B');
        thickness = unit.GetBackTraverseThickness();
        depth = unit.GetBackTraverseDepth();
        top = unit.GetBackTraverseRecessTop();
        back = unit.GetBackTraverseRecessBack();
        fBackBuilt = 1;
        break;
    }
    // A stretcher turned on edge trades its measures: 19 thick and 100 deep becomes 100 high and
    // 19 deep. The swap has to come before the top thickness and the groove tests below, which use
    // the turned values.
    if (rotated)
        std::swap(thickness, depth);
    t.SetTop(thickness);

    // The back in the top board's rebate, and whether the segments take its groove.
    const int16_t backKind = unit.GetBackKind();
    const bool setBackKind = backKind == 3 || backKind == 7;
    bool grooveForBack = false;
    double grooveWidth = 0, grooveDepth = 0, grooveDistance = 0;
    if ((kind == 0 || kind == 2) && unit.HasBack()) {
        bool inBoard = unit.IsBackInTopBoard();
        const double rebate = unit.GetBackRebateTop();
        // A rebate that takes up the whole thickness leaves no board to hold the back: with 19
        // thick and a rebate of 19, the back counts as outside the board.
        if (thickness - 0.001 <= rebate)
            inBoard = false;
        if ((backKind == 2 || setBackKind) && !inBoard)
            back += unit.GetBackDepthAllowance();
        double width = unit.GetBackWidth();
        double setBack = setBackKind ? unit.GetBackSetback() : 0.0;
        // The groove needs a back that meets this part. A back stretcher drops out when the
        // setback lies beyond its own recess plus depth, and a back that falls wholly into the
        // rear recess needs no groove either.
        if ((kind != 2 || setBack <= back + depth) && (setBack >= back || (backKind == 2 && back <= width)) &&
            inBoard) {
            // The groove is measured from the part's own rear edge, so the recess comes off: a
            // setback of 20 with a recess of 5 gives a distance of 15. Otherwise the recess eats
            // into the groove's width.
            if (setBackKind)
                setBack -= back;
            else
                width -= back;
            // The back reaches the top where there is no front tree or a back panel of it meets the top.
            const FrontAufteilungModel* division = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
            FrontNode* root = division ? division->GetRootNode() : nullptr;
            if ((backKind == 2 || setBackKind) && (!root || root->FindBackPanelEdgeNodeAtCarcassSide(kCarcassTop)))
                grooveForBack = (p != 'M' && q != 'M') || mode == 1;
        }
        grooveWidth = width;
        grooveDepth = rebate;
        grooveDistance = setBack;
    }

    const bool backSix = backKind == 6 && unit.GetTopDistanceBack() > -0.001;
    // With back kind 6 the code depends on where the back edge lies within half the board
    // thickness: at 19 thick, a rear distance of 5 gives 'M' (9.5 > 5) and one of 12 gives 'P'.
    const auto backCodeOf = [&](bool flagged) {
        return flagged && backSix && unit.GetTopBoardThickness() / 2 > unit.GetTopDistanceBack() ? 'M' : 'P';
    };
    sides.SetBackKind(backCodeOf(true));
    sides.SetLeftKind(unit.HasLeftSide() ? p : 'P');
    const double leftInset = p == 'P' ? unit.GetShelfOverhangLeftTop() : 0.0;
    const double rightInset = q == 'P' ? unit.GetShelfOverhangRightTop() : 0.0;
    double previousCut = unit.GetPolygonKind() == 1 ? 0.0 : unit.GetLeftInset();
    int32_t previousId = -1;

    // The middle sides that reach the carcass split the part, in the tree's order; the closing segment
    // takes the rest.
    std::vector<FrontNode*> nodes;
    FrontAufteilungModel* model = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
    if (model && model->GetRootNode())
        model->GetRootNode()->CollectCarcassMiddleSides(nodes);
    // The null entry stands for the closing segment, so a unit without dividing sides still goes
    // through the loop once and gets one undivided piece.
    nodes.push_back(nullptr);
    Extended2DPoly rest = *fOutline;
    // The body of the uncut outline; the pieces are located in it further down to find their
    // number offsets.
    BoxBody reference;
    {
        Extended2DPoly whole = *fOutline;
        whole.Normalize(false);
        whole.FillBodyEdges(reference);
    }
    // Under a column without a back the groove stops where the back does.
    FrontNode* treeRoot = model ? model->GetRootNode() : nullptr;
    const auto setGroove = [&]() {
        builder->SetGroove(grooveWidth, grooveDepth, grooveDistance, 1, 5, 0);
        if (treeRoot)
            builder->SetGrooveRuns(
                treeRoot->BackGrooveRunsAlongCarcassEnd(true, unit.GetBackRebateLeft(), unit.GetBackRebateRight()));
    };
    builder->ClearGroove();
    // "first" stays true until a piece is really built, so when the leading column gets no board,
    // a later piece counts as the first.
    bool build = true, nodeBoard = true, inset = true, first = true, flaggedBefore = false;
    const auto lastFlagged = [](FrontNode* n) { return n && n->GetLastBackPanelLeaf() != nullptr; };
    for (size_t e = 0; e < nodes.size(); ++e) {
        FrontNode* node = nodes[e];
        Extended2DPoly piece;
        int32_t id = kClosingSegment;
        char nextLeft = 'P', nextBack = 'P';
        double leftShift = 0, position = 0;
        bool closing = false;
        if (node) {
            int32_t code = 0;
            if (side_boards::FindVerticalEdgeAt(*fOutline, node->Outline().GetMinX(), code) && code != 1)
                continue;
        }
        if (node && node->GetSideNeighbour3() < 0) {
            // A piece is built or left out by the flag of the column before the side; the side's
            // own flag is kept for the closing piece. Both are read before the skip below, so a
            // side that does not cut still passes them on.
            nodeBoard = node->GetKBOFlag();
            FrontNode* previous = node->GetPreviousSibling();
            if (previous)
                build = previous->GetKBOFlag();
            const bool paired = node->IsPaired();
            // A middle side under the top leaves it whole: the piece spans the columns on both its sides, and
            // is grooved when the back stands over any of them.
            flaggedBefore = flaggedBefore || lastFlagged(previous);
            if (node->GetAbschlussKind1() == 0 && !(paired && node->GetAbschlussKind3() != 0))
                continue;
            inset = build;
            if (grooveForBack && flaggedBefore)
                setGroove();
            // The columns gathered so far belong to the piece being cut here; the next piece
            // starts collecting afresh.
            flaggedBefore = false;
            nextBack = backCodeOf(lastFlagged(node));
            const double w = node->GetThickness();
            const int32_t k1 = node->GetAbschlussKind1(), k3 = node->GetAbschlussKind3();
            double rightShift = 0;
            // The shifts say where the piece ends and the rest begins around the side's position.
            // For an unpaired side 19 thick at 600, kind 2 ends the piece at 609.499 and starts
            // the rest at 609.5, so the piece covers the side. Kind 3 moves both to the left face,
            // 590.499 and 590.5, so the rest covers it. The default leaves 590.499 to 609.5 open
            // for the side to run through.
            switch (k1) {
            case 0:
                sides.SetRightKind('P');
                if (paired) {
                    t.SetRight(w);
                    leftShift = k3 == 1 ? w : 0;
                    nextLeft = k3 == 3 ? 'M' : 'P';
                }
                break;
            case 2:
                leftShift = w / 2;
                rightShift = -w / 2;
                t.SetRight(w);
                sides.SetRightKind('M');
                if (paired) {
                    rightShift = 0;
                    leftShift = k3 == 1 ? w : 0;
                    nextLeft = k3 == 3 ? 'M' : 'P';
                }
                break;
            case 3:
                leftShift = -w / 2;
                rightShift = w / 2;
                t.SetRight(w);
                nextLeft = 'M';
                break;
            default:
                // In a pair the position is the seam between two boards, so a board that runs
                // through takes its full thickness on its own side. The first kind governs the
                // left board, the third kind the right one.
                leftShift = rightShift = paired ? w : w / 2;
                if (paired) {
                    if (k3 != 1)
                        leftShift = 0;
                    if (k3 == 3) {
                        t.SetRight(w);
                        nextLeft = 'M';
                    }
                }
                break;
            }
            position = side_boards::NodeBottomZ(*node);
            id = node->GetId();
            side_boards::CutRest(rest, piece, position - rightShift - 0.001, position + leftShift, 0, 0);
        } else {
            // The closing piece is grooved when it is the sole one, when a column gathered since
            // the last cut has a back, or when the last node has one.
            if (grooveForBack && (nodes.size() == 1 || flaggedBefore || lastFlagged(e > 0 ? nodes[e - 1] : nullptr)))
                setGroove();
            piece = rest;
            sides.SetRightKind(unit.HasRightSide() ? q : 'P');
            t.SetRight(unit.GetRightSideThickness());
            build = nodeBoard;
            closing = true;
            if (node && node->GetSideNeighbour3() > 0)
                continue;
        }

        if (build) {
            piece.Normalize(true);
            BoxBody body;
            piece.FillBodyEdges(body);
            body.OffsetFace0(mode, top);
            body.OffsetFace4(mode, front);
            body.OffsetFace5(mode, back);
            // A stretcher is a layer of the full board, taken from the rear face (5) or the front
            // face (4) to its depth. The recesses are applied first, so the depth counts from the
            // recessed edge.
            if (kind == 2 || kind == 1) {
                BoxBody slab = body;
                body.MakeOffsetLayer(slab, mode, kind == 2 ? 5 : 4, depth);
                body = slab;
            }
            // Left end: the reference edges before and after the side's thickness.
            if (inset && first) {
                // The end edges are taken on a copy, before the overhang inset, so they describe
                // the joint at the side and not the overhanging board end. On an outline of kind 2
                // with a corner code other than 'P', the side's thickness is applied before the
                // board's, otherwise after it.
                const bool angled = mode == 2 && p != 'P';
                BoxBody copy = body;
                if (angled)
                    copy.OffsetFace2(mode, t.GetLeft());
                else
                    copy.OffsetFace0(mode, thickness);
                if (rotated)
                    body.MakeOffsetLayer0(copy, mode, t.GetTop());
                fLeftA[slot] = rotated ? copy.GetEdgeLine2() : copy.GetEdgeLine8();
                if (angled)
                    copy.OffsetFace0(mode, thickness);
                else
                    copy.OffsetFace2(mode, t.GetLeft());
                fLeftD[slot] = rotated ? copy.GetEdgeLine2() : copy.GetEdgeLine8();
                fLeftAngle[slot] = kEndAngle;
            }
            if (inset)
                body.InsetFace2(mode, leftInset);
            // Right end.
            if (closing) {
                const bool angled = mode == 2 && q != 'P';
                BoxBody copy = body;
                if (angled)
                    copy.OffsetFace3(mode, t.GetRight());
                else
                    copy.OffsetFace0(mode, thickness);
                if (rotated)
                    body.MakeOffsetLayer0(copy, mode, t.GetTop());
                fRightB[slot] = rotated ? copy.GetEdgeLine3() : copy.GetEdgeLine10();
                if (angled)
                    copy.OffsetFace0(mode, thickness);
                else
                    copy.OffsetFace3(mode, t.GetRight());
                fRightE[slot] = rotated ? copy.GetEdgeLine3() : copy.GetEdgeLine10();
                fRightAngle[slot] = kEndAngle;
                body.InsetFace3(mode, rightInset);
            }
            // The front joint from the unit's table of joints along the top.
            double v = 0;
            // The table is probed 1 unit past the left side's thickness: a piece starting at 0
            // beside a side of 19 is looked up at 20. A hit gives a front joint with the table's
            // value as thickness, a miss a plain front.
            if (unit.GetTopSpanTable().GetValueAt(t.GetLeft() + piece.GetMinX() + 1, v)) {
                sides.SetFrontKind('M');
                t.SetFront(v);
            } else {
                sides.SetFrontKind('P');
                t.SetFront(0);
            }

            builder->SetPieceNumberOffset(body.FindSegmentAtStartX(reference, 1));
            // The ids chain the pieces together: with one dividing side of id 7, the first piece
            // gets -1 and 7, the closing piece 7 and -2.
            builder->SetAuxValues(previousId, id, previousCut);
            CADObjectGroup group(true);
            builder->BuildBodyType0(group, mode, body, sides, t, 6);
            if (group.IsValid())
                fTarget.AddMember(group.GetHandle());
            // Cleared for each piece, so handles of the piece before cannot pass for this one's.
            fPieceHandles[0] = fPieceHandles[1] = fPieceHandles[2] = nullptr;
            fLastPieceIndex = builder->GetSeamEdges(fSeamC, fSeamF, true, fPieceHandles);
            const int n = fLastPieceIndex;
            const MCObjectHandle firstMember = group.IsValid() ? group.GetFirstMemberHandle() : nullptr;
            // A piece may consist of several boards: with a last index of 2, the left end belongs
            // to handle 0 and the right end to handle 2. A single segment is both first and
            // closing and sets both.
            if (first)
                fFirstPart[slot] = mode != 2 && n > 0 ? fPieceHandles[0] : firstMember;
            if (closing)
                fLastPart[slot] = mode != 2 && n > 0 ? fPieceHandles[n] : firstMember;
            // Outside outline kind 2, and unless the corner joint is 'B', the ends are asked again
            // from the builder, now that the piece exists; otherwise the edges computed above and
            // the 90 degrees stand.
            if (mode != 2) {
                if (first && unit.GetCornerJointKind('l') != 'B')
                    builder->GetPieceEdges(rotated ? 0 : 8, fLeftA[slot], &fLeftD[slot], &fLeftAngle[slot],
                                           rotated ? 4 : 12);
                if (closing && unit.GetCornerJointKind('r') != 'B')
                    builder->GetPieceEdges(rotated ? 2 : 9, fRightB[slot], &fRightE[slot], &fRightAngle[slot],
                                           rotated ? 6 : 12);
            }
            fSegments.push_back({kind, piece.GetMinX(), piece.GetMaxX(), char(sides.GetFrontKind())});
            builder->ClearGroove();
            inset = first = false;
        }
        // This runs for unbuilt pieces too. The side at this piece's right is the one at the next
        // piece's left, so its thickness, codes, id and cut position move over even when no board
        // was made.
        t.SetLeft(t.GetRight());
        sides.SetLeftKind(nextLeft);
        sides.SetBackKind(nextBack);
        previousId = id;
        previousCut = position + leftShift;
    }
}
