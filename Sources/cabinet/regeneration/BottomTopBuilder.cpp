/*
 * Builds a cabinet's bottom board as one or more pieces along the outline. Build reads
 * thicknesses, distances and back-panel settings from the unit, walks the front division's middle
 * sides, cuts the remaining outline where one of them ends the board, and hands each piece as a
 * box body to a BoardPartBuilder. Joint kinds and neighbour thicknesses carry over between passes,
 * so one piece's right boundary becomes the next one's left. The getters return what the latest
 * Build left in the fields.
 */
#include "cabinet/regeneration/BottomTopBuilder.h"

#include <memory>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"

using namespace side_boards;

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr int16_t kBottomBoardKind = 1;
constexpr int32_t kBottomBoardEntry = 0;
constexpr double kEndAngle = 90;

// The bottom board's corner letters: 'S' set in, 'G' mitred, any other running through.
char BottomCornerCode(char corner) { return corner == 'S' ? 'I' : corner == 'G' ? 'M' : 'P'; }

// The leaf reached by first children, when its back-panel flag is set.
FrontNode* FlaggedLeaf(FrontNode* node)
{
    if (!node)
        return nullptr;
    while (node->GetFirstChild())
        node = node->GetFirstChild();
    return node->GetElementFlag() ? node : nullptr;
}

}  // namespace

EdgeLine3D BottomTopBuilder::GetLeftEnd(EdgeLine3D& second, double& angle) const
{
    second = fLeftSecond;
    angle = fLeftAngle;
    return fLeftFirst;
}

EdgeLine3D BottomTopBuilder::GetRightEnd(EdgeLine3D& second, double& angle) const
{
    second = fRightSecond;
    angle = fRightAngle;
    return fRightFirst;
}

void BottomTopBuilder::Build(const Extended2DPoly& outline, const CADObject& target)
{
    // Results are reset before the null check, so a builder without a unit reports no pieces. The
    // end lines and angles are not reset: they keep their earlier values until a board is built.
    fBuilt.clear();
    fRunPieces.clear();
    fJointCount = 0;
    fFirstPiece = fLastPiece = nullptr;
    if (!fUnit)
        return;
    CabinetUnit& unit = *fUnit;
    const int k = outline.GetKind();

    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kBottomBoardKind, kBottomBoardEntry);
    builder->SetBuildOptions(3, 11, 1, 0);
    builder->SetAngleOffsets(0, kHalfPi, 0);

    FrontNode* root = unit.GetFrontNode();
    FrontNode* bottomNode = root ? root->FindElementNodeAtCarcassSide(kCarcassBottom) : nullptr;
    std::vector<FrontNode*> sections;
    // Without a root node there are no sections, so the loop below makes a single pass over the
    // whole outline.
    if (root)
        root->CollectCarcassMiddleSides(sections);
    const int n = int(sections.size());

    const double backOffset = unit.GetBottomBackOffset();
    const double frontDistance = unit.GetBottomDistanceFront();
    double backDistance = unit.GetBottomDistanceBack();
    const int16_t backKind = unit.GetBackKind();
    double backWidth = unit.GetBackWidth();
    const double rebate = unit.GetBackRebateBottom();
    const double boardThickness = unit.GetBottomBoardThickness();
    bool inBottom = unit.IsBackInBottomBoard();
    // A rebate as deep as the board, within 0.001, leaves no material under the back, so the back
    // then counts as not let into the bottom.
    if (rebate >= boardThickness - 0.001)
        inBottom = false;
    if (((unit.HasBack() && backKind == 3) || backKind == 2 || backKind == 7) && !inBottom)
        backDistance += unit.GetBackDepthAllowance();

    char left = BottomCornerCode(unit.GetCornerKindBottomLeft());
    char right = BottomCornerCode(unit.GetCornerKindBottomRight());
    // Sides running down past a plinth leave the board between them, whatever the corner kinds
    // say. This has to precede the cutout test and the overhangs, which both read these codes.
    if (unit.HasPlinth() && unit.HasSidesToBottom())
        left = right = 'I';

    const bool setbackKind = backKind == 3 || backKind == 7;
    double setback = setbackKind ? unit.GetBackSetback() : 0.0;
    bool cutout = false;
    // The body's back face is moved by backDistance later, so the groove's measure is reduced by
    // the same amount: a setback of 20 with a distance of 5 leaves 15. The allowance added above
    // cannot be in backDistance here, as it needs inBottom to be false.
    if ((setback >= backDistance || (backKind == 2 && backDistance <= backWidth)) && unit.HasBack() && inBottom) {
        if (setbackKind)
            setback -= backDistance;
        else
            backWidth -= backDistance;
        // A mitred corner at either end rules the groove out, except for outline kind 1.
        if ((backKind == 2 || setbackKind) && (!root || root->FindBackPanelEdgeNodeAtCarcassSide(kCarcassBottom)) &&
            ((left != 'M' && right != 'M') || k == 1))
            cutout = true;
    }

    BoundaryThicknesses t;
    t.SetBottom(boardThickness);
    t.SetLeft(unit.GetLeftSideThickness());
    t.SetBack(unit.GetBackThickness());
    const FrontElement* bottomElement = bottomNode ? bottomNode->GetActiveElement() : nullptr;
    t.SetFront(bottomElement ? bottomElement->GetThickness() : 0);

    const double d = unit.GetBottomDistanceBack();
    // Uses the entered distance, without the allowance. With a 19 thick board the limit is 9.5: a
    // back of kind 6 at distance 5 gives 'M', at 10 it gives 'P'.
    const char backRule = unit.HasBack() && backKind == 6 && d > -0.001 && boardThickness / 2 > d ? 'M' : 'P';
    BoundaryKinds j(BoundaryKinds::kAbsent);
    j.SetLeftKind(unit.HasLeftSide() ? left : 'P');
    j.SetBackKind(backRule);
    j.SetFrontKind(bottomElement && bottomElement->GetTypeCode() == 'g' ? 'M' : 'P');
    BoundaryKinds m(BoundaryKinds::kPresent);
    if (k == 2 && unit.GetCarcassJointKind() != 'M')
        m.SetFrontKind(outline.CornerCosine(5, 2) < 0 ? 'P' : 'I');
    builder->SetBoundaryKinds(m);

    const CarcassRecord* carcass = unit.GetCarcassRecord();
    // Only an end that runs through can overhang; a set-in or mitred end gets 0.
    const double leftOverhang = left == 'P' && carcass ? carcass->GetBottomOverhangLeft() : 0.0;
    const double rightOverhang = right == 'P' && carcass ? carcass->GetBottomOverhangRight() : 0.0;

    double previousCut = unit.GetPolygonKind() == 1 ? 0.0 : unit.GetLeftInset();
    // Boundary ids: -1 stands for the board's left end and -2 for its right end; a cut in between
    // carries the id of its middle side.
    int32_t previousId = -1;
    char nextLeft = 'P';
    Extended2DPoly rest = outline;
    bool insetFlag = true, firstBoard = true, lowerBoard = true;
    FrontNode* lastFlagged = nullptr;
    // Under a column without a back the groove stops where the back does.
    const auto setCutout = [&]() {
        builder->SetGroove(backWidth, rebate, setback, 0, 5, 0);
        if (root)
            builder->SetGrooveRuns(
                root->BackGrooveRunsAlongCarcassEnd(false, unit.GetBackRebateLeft(), unit.GetBackRebateRight()));
    };

    // One pass per middle side, plus a last one with a null node for what remains to the right, so
    // n cuts give at most n + 1 boards.
    for (int i = 0; i <= n; ++i) {
        FrontNode* node = i < n ? sections[size_t(i)] : nullptr;
        const double cutBefore = previousCut;
        Extended2DPoly piece;
        int32_t id = 0;
        char stepBack = 'P';
        bool pieceLower = lowerBoard;
        if (node && node->GetSideNeighbour4() < 0) {
            FrontNode* previous = node->GetPreviousSibling();
            if (cutout && previous && FlaggedLeaf(previous))
                setCutout();
            if (FrontNode* f = FlaggedLeaf(node))
                lastFlagged = f;
            // The board to the left of this side is governed by the previous sibling's flag, or,
            // without a sibling, by the value kept from the passes before. lowerBoard moves on to
            // this node's own flag for the stretch that follows.
            pieceLower = lowerBoard;
            lowerBoard = node->GetKBUFlag();
            if (previous)
                pieceLower = previous->GetKBUFlag();
            stepBack = FlaggedLeaf(node) ? backRule : 'P';
            // This side does not end the board, so the board runs on beneath it: rest,
            // previousCut, previousId and the left boundary stay as they are, while the groove and
            // the flags set above are kept for the piece that is cut later.
            if (!(node->GetAbschlussKind2() != 0 || (node->IsPaired() && node->GetAbschlussKind4() != 0)))
                continue;
            insetFlag = pieceLower;
            j.SetBackKind(previous && FlaggedLeaf(previous) ? backRule : 'P');
            id = node->GetId();
            const double thickness = node->GetThickness();
            // An unpaired side takes its thickness out of the board: at x = 400 and thickness 19
            // the cut positions are 409.5 and 390.5. A paired one cuts at 400 on both sides.
            const double half = node->IsPaired() ? 0 : thickness / 2;
            const double x = NodeBottomZ(*node);
            CutRest(rest, piece, x + half, x - half, 0, 0);
            previousCut = x - half;
            char here = 'P';
            TerminationCodes(node->GetAbschlussKind2(), here, nextLeft);
            j.SetRightKind(here);
            if (node->IsPaired())
                nextLeft = PairedNextCode(node->GetAbschlussKind4());
            t.SetRight(thickness);
        } else {
            if (n > 0 && !lastFlagged)
                lastFlagged = FlaggedLeaf(sections[size_t(n - 1)]);
            // The last board is grooved when there are no sections at all or when a flagged leaf
            // turned up in any pass so far.
            if (cutout && (n == 0 || lastFlagged))
                setCutout();
            piece = rest;
            j.SetRightKind(unit.HasRightSide() ? right : 'P');
            t.SetRight(unit.GetRightSideThickness());
            id = -2;
            pieceLower = lowerBoard;
            if (node && node->GetSideNeighbour4() > 0)
                continue;
        }

        if (pieceLower) {
            piece.Normalize(true);
            BoxBody body;
            piece.FillBodyEdges(body);
            body.OffsetFace1(k, backOffset);
            body.OffsetFace4(k, frontDistance);
            body.OffsetFace5(k, backDistance);
            if (insetFlag) {
                // Only the first board built supplies the left end. The lines are taken from a
                // copy, before the overhang is applied, so they describe the board's end without
                // it.
                if (firstBoard) {
                    BoxBody copy = body;
                    copy.OffsetFace1(k, boardThickness);
                    fLeftFirst = copy.GetEdgeLine9();
                    copy.OffsetFace2(k, t.GetLeft());
                    fLeftSecond = copy.GetEdgeLine9();
                    fLeftAngle = kEndAngle;
                }
                body.InsetFace2(k, leftOverhang);
            }
            if (i == n) {
                BoxBody copy = body;
                copy.OffsetFace1(k, boardThickness);
                fRightFirst = copy.GetEdgeLine11();
                copy.OffsetFace3(k, t.GetRight());
                fRightSecond = copy.GetEdgeLine11();
                fRightAngle = kEndAngle;
                body.InsetFace3(k, rightOverhang);
            }
            double v = 0;
            // Samples the span table 1 unit beyond the left neighbour's thickness: a piece
            // starting at 0 beside a 19 thick side is looked up at 20. Both branches set kind and
            // thickness, because j and t still hold the previous piece's values.
            if (unit.GetBottomSpanValueAt(t.GetLeft() + piece.GetMinX() + 1, v)) {
                j.SetFrontKind('M');
                t.SetFront(v);
            } else {
                j.SetFrontKind('P');
                t.SetFront(0);
            }
            builder->SetAuxValues(previousId, id, cutBefore);
            CADObjectGroup group(true);
            builder->BuildBodyType1(group, k, body, j, t, 6);
            if (group.IsValid())
                CADObject(target).AddMember(group.GetHandle());
            fBuilt.push_back({piece.GetMinX(), piece.GetMaxX(), j, t, previousId, id, cutBefore, group.GetHandle()});

            const int pieces = builder->GetPieceCount();
            // The arrays get at least one element, so the builder receives usable pointers even
            // for an uncut board. Three pieces need three handles and two joints. Each board built
            // overwrites them, so they end up describing the last one.
            fRunPieces.assign(size_t(pieces > 0 ? pieces : 1), nullptr);
            fRunEdgesA.assign(size_t(pieces > 1 ? pieces - 1 : 1), EdgeLine3D());
            fRunEdgesB.assign(fRunEdgesA.size(), EdgeLine3D());
            fJointCount = builder->GetSeamEdges(fRunEdgesA.data(), fRunEdgesB.data(), true, fRunPieces.data());
            const MCObjectHandle firstMember = group.IsValid() ? group.GetFirstMemberHandle() : nullptr;
            if (firstBoard) {
                fFirstPiece = fJointCount != 0 ? fRunPieces[0] : firstMember;
                if (unit.GetCornerJointKind('L') != 'B')
                    builder->GetPieceEdges(11, fLeftFirst, &fLeftSecond, &fLeftAngle, 12);
            }
            if (i == n) {
                // With joints, the joint count is also the index of the last piece: two joints
                // make fRunPieces[2] the third. Without joints the group's first member stands for
                // the whole board.
                fLastPiece = fJointCount != 0 ? fRunPieces[size_t(fJointCount)] : firstMember;
                if (unit.GetCornerJointKind('R') != 'B')
                    builder->GetPieceEdges(10, fRightFirst, &fRightSecond, &fRightAngle, 12);
            }
            insetFlag = false;
            firstBoard = false;
            // The builder is reused for all pieces, so a groove left set would also be cut into
            // the next board.
            builder->ClearGroove();
        }
        // Runs even when no board was built for this stretch, so that the next piece still starts
        // from the right neighbour.
        t.SetLeft(t.GetRight());
        j.SetLeftKind(nextLeft);
        j.SetBackKind(stepBack);
        previousId = id;
    }
}
