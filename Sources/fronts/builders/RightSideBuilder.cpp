/*
 * Builds the right side of a cabinet unit, divided at the middle sides of the front tree, and
 * holds the face order of a box under quarter turns. The side is cut piece by piece with one
 * BoardPartBuilder, the joint codes in p and thicknesses in t being passed on from each piece to
 * the next. Here the first piece has the unit's top joint and the last one its bottom joint.
 * BoxFaceOrder is independent of this: Apply turns an axis and code into a sequence of turns, each
 * of which permutes the stored faces.
 */
#include "fronts/builders/RightSideBuilder.h"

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
constexpr int16_t kRightSideKind = 31;
constexpr int32_t kRightSideEntry = 3;

bool IsGrooveBackKind(int16_t kind) { return kind == 2 || kind == 3 || kind == 7; }

}  // namespace

void RightSideBuilder::Build(const Extended2DPoly& unitOutline, const CADObject& target)
{
    fBuilt.clear();
    fPartHandles.clear();
    fFirstEdges.clear();
    fSecondEdges.clear();
    fFirstObject = nullptr;
    if (!fUnit)
        return;
    CabinetUnit& unit = *fUnit;
    FrontNode* root = unit.GetFrontNode();

    // p carries the joints of the piece being built and changes in the loop; s goes to the builder
    // once and holds for all pieces.
    SideCodes p('P');
    SideCodes s('M');
    BoundaryThicknesses t;
    t.SetAll(unit.GetRightSideThickness());
    t.SetTop(unit.GetTopClosureThickness());
    t.SetBottom(unit.GetBottomBoardThickness());
    t.SetBack(unit.GetBackThickness());
    // Sets code and thickness together, in both cases, so that a front joint found for one piece
    // does not linger on the next.
    const auto frontJoint = [&](double probe) {
        double v = 0;
        if (unit.FindInRangeTable(probe, v)) {
            p.SetFrontKind('M');
            t.SetFront(v);
        } else {
            p.SetFrontKind('P');
            t.SetFront(0);
        }
    };
    frontJoint(t.GetBottom() + 1);

    Extended2DPoly outline = unitOutline;
    const int kind = outline.GetKind();
    outline.Normalize(false);
    BoxBody b, b0;
    outline.FillBodyEdges(b);

    char top = SideCornerCode(unit.GetCornerKindTopRight());
    if (!unit.HasTopBoard() && !unit.HasAnyTraverse())
        top = 'P';
    // Without a bottom board there is nothing to join, so the side runs through.
    char bottom = SideCornerCode(unit.GetCornerKindBottomRight());
    if (!unit.HasBottomBoard())
        bottom = 'P';
    p.SetTopKind(top);
    p.SetBottomKind(bottom);

    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kRightSideKind, kRightSideEntry);
    builder->SetBuildOptions(2, 10, 1, 0);
    builder->SetAngleOffsets(kHalfPi, 0, kHalfPi);
    builder->SetPartReference(-2, "");
    if (kind == 0 && (unit.GetFaceFrameKind() == 'N' || !unit.HasFaceFrameRight()))
        s.SetFrontKind(unit.GetCarcassJointKind());
    // Only for kind 1 without mitres: the sign of the cosine at corner 4 decides, so 0.5 gives 'I'
    // while 0 or -0.5 gives 'P'. Otherwise the top keeps its 'M'.
    if (kind == 1 && unit.GetCarcassJointKind() != 'M' && top != 'M')
        s.SetTopKind(outline.CornerCosine(4, 1) > 0 ? 'I' : 'P');
    builder->SetBoundaryKinds(s);

    if (unit.HasBack()) {
        const int16_t backKind = unit.GetBackKind();
        const bool found = root && root->FindBackPanelEdgeNodeAtCarcassSide(kCarcassRight);
        const bool hasChildren = root && root->GetFirstChild();
        // Back kind 6 is mitred to the side unless the tree is divided and no back panel reaches
        // the right side. For other kinds the code stays 'P'.
        if (backKind == 6)
            p.SetBackKind(hasChildren && !found ? 'P' : 'M');
        // The groove needs a back that reaches this side: there is no tree, the tree is undivided,
        // or an edge node was found.
        const bool free = !root || found || !hasChildren;
        if (unit.HasBackInRightSide() && free && IsGrooveBackKind(backKind) &&
            ((top != 'M' && bottom != 'M') || kind == 1))
            builder->SetGroove(unit.GetBackWidth(), unit.GetBackRebateRight(),
                               backKind == 3 || backKind == 7 ? unit.GetBackSetback() : 0.0, 2, 5, 0);
    }

    // Only a unit of rotation mode 1 takes a middle side up to the top as a piece of its side: elsewhere
    // the front tree builds that board itself, and the side stays one board past it.
    std::vector<FrontNode*> dividers;
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    if (unit.GetRotationMode() == 1 && model && model->GetRootNode())
        model->GetRootNode()->CollectCarcassMiddleSides(dividers);
    // The closing null makes the loop build the remainder, and thus the whole side if nothing
    // divides it.
    dividers.push_back(nullptr);

    Extended2DPoly rest = outline;
    int32_t previousId = -3;
    double previousRest = 0;
    // v is the joint the next piece starts with; each cutting divider replaces it.
    char v = top;
    char nextBack = 'P';
    const auto letter = [&unit](FrontNode* n) {
        return n && n->GetLastBackPanelLeaf() && unit.HasBack() && unit.GetBackKind() == 6 ? 'M' : 'P';
    };
    // b is refilled for each piece, so the body of the whole outline is kept in b0 for finding
    // where a piece starts.
    b0 = b;
    for (FrontNode* node : dividers) {
        double x = 0;
        if (node) {
            x = node->Outline().GetMinX();
            int32_t code = 0;
            // Dividers on a vertical outline edge are passed over, except on the right edge.
            if (FindVerticalEdgeAt(outline, x, code) && code != kSideRight)
                continue;
        }
        Extended2DPoly piece;
        int32_t id = 0;
        // Holds this divider's cut position apart from previousRest, which the builder still needs
        // with the old value further down.
        double cut = previousRest;
        if (node && node->GetSideNeighbour3() < 0) {
            const bool paired = node->IsPaired();
            if (node->GetAbschlussKind1() == 0 && !(paired && node->GetAbschlussKind3() != 0))
                continue;
            nextBack = letter(node);
            p.SetBackKind(letter(node->FindPreviousSibling()));
            id = node->GetId();
            const double half = paired ? 0 : node->GetThickness() / 2;
            // CutRest splits off the piece and leaves the remainder in rest, so later dividers cut
            // what is left. An unpaired divider 20 thick at x 500 cuts at 510 and 490, and cut
            // becomes 490.
            CutRest(rest, piece, x + half, x - half, 0, 0);
            char here = 'P';
            TerminationCodes(node->GetAbschlussKind1(), here, v);
            p.SetBottomKind(here);
            // TerminationCodes has already set v from the first end kind; for a pair the second
            // end kind decides instead.
            if (paired)
                v = PairedNextCode(node->GetAbschlussKind3());
            cut = x - half;
        } else {
            // A divider with a neighbour on that side makes no cut; only the null entry goes on to
            // take the remainder.
            if (node)
                continue;
            piece = rest;
            p.SetBottomKind(bottom);
            id = -4;
        }

        piece.Normalize(true);
        piece.FillBodyEdges(b);
        // The plinth height is taken off the remainder only, and the bottom then runs through
        // whatever the corner says.
        if (!node && unit.HasPlinth() && unit.HasSidesToBottom()) {
            b.InsetFace1(kind, unit.GetPlinthHeight());
            p.SetBottomKind('P');
        }
        frontJoint(t.GetLeft() + piece.GetMinX() + 1);
        builder->SetPieceNumberOffset(b.FindSegmentAtStartX(b0, 1));
        builder->SetAuxValues(previousId, id, previousRest);
        builder->SetReferenceEdges(11, 4);
        // The notch is judged on the whole outline, so all pieces get the same answer. ClearShape
        // is needed because the builder is shared between them.
        if (unit.HasNotchVariant(outline))
            builder->SetShape4(0, 0);
        else
            builder->ClearShape();
        CADObjectGroup group(true);
        builder->BuildBodyType3(group, kind, b, p, t, 6);
        if (group.IsValid())
            CADObject(target).AddMember(group.GetHandle());
        // p, t and previousRest must still be this piece's values here; they are moved on at the
        // end of the pass.
        fBuilt.push_back({piece.GetMinX(), piece.GetMaxX(), p, t, previousId, id, previousRest, group.GetHandle()});
        fFirstObject = group.IsValid() ? group.GetFirstMemberHandle() : nullptr;
        BoxBody slab;
        b.MakeOffsetLayer(slab, kind, 3, t.GetRight());
        // Overwritten on each pass, so the edge that remains is that of the last piece.
        fReferenceEdge = slab.GetEdgeLine9();

        t.SetLeft(t.GetRight());
        p.SetTopKind(v);
        p.SetLeftKind(v);
        p.SetBackKind(nextBack);
        previousId = id;
        previousRest = cut;
    }

    // Room for every piece and seam of the last board part, then its last object.
    const int pieces = builder->GetPieceCount();
    fPartHandles.assign(size_t(pieces > 0 ? pieces : 1), nullptr);
    fFirstEdges.assign(size_t(pieces > 1 ? pieces - 1 : 1), EdgeLine3D());
    fSecondEdges.assign(fFirstEdges.size(), EdgeLine3D());
    const int last = builder->GetSeamEdges(fFirstEdges.data(), fSecondEdges.data(), false, fPartHandles.data());
    // The list ends up one longer than the pieces: two pieces give three entries, the third
    // repeating the one at index last, or null when that index is out of range.
    fPartHandles.push_back(last >= 0 && size_t(last) < fPartHandles.size() ? fPartHandles[size_t(last)] : nullptr);
    builder->GetPieceBodies(fBodies[0], fBodies[1], fBodies[2]);
}

BoxFaceOrder::BoxFaceOrder()
{
    // Starts with each face in its own place, the state the turns build on.
    for (int i = 0; i < 6; ++i)
        fFaces[i] = i;
}

void BoxFaceOrder::Permute(const int (&p)[4], const int (&q)[4])
{
    // Source and target places overlap, so the old order is copied first; otherwise a face would
    // be overwritten before it was read.
    int old[6];
    for (int i = 0; i < 6; ++i)
        old[i] = fFaces[i];
    for (int i = 0; i < 4; ++i)
        fFaces[p[i]] = old[q[i]];
}

// Each turn moves four faces in a ring and leaves the other two alone. From the starting order
// TurnA gives 3, 2, 0, 1, 4, 5, and TurnAInverse brings back 0 to 5. Two equal turns swap both
// opposite pairs: 1, 0, 3, 2, 4, 5.
void BoxFaceOrder::TurnA() { Permute({0, 1, 2, 3}, {3, 2, 0, 1}); }
void BoxFaceOrder::TurnAInverse() { Permute({0, 1, 2, 3}, {2, 3, 1, 0}); }
void BoxFaceOrder::TurnB() { Permute({0, 1, 4, 5}, {4, 5, 1, 0}); }
void BoxFaceOrder::TurnBInverse() { Permute({0, 1, 4, 5}, {5, 4, 0, 1}); }
void BoxFaceOrder::TurnC() { Permute({2, 3, 4, 5}, {4, 5, 3, 2}); }
void BoxFaceOrder::TurnCInverse() { Permute({2, 3, 4, 5}, {5, 4, 2, 3}); }

void BoxFaceOrder::Apply(int axis, int code)
{
    // The limit of 99 keeps the combined numbers unique: axis 0 with code 102 would otherwise hit
    // the case of axis 1 with code 2.
    if (axis < 0 || axis > 2 || code < 0 || code > 99)
        return;
    // Turns act on the current order, so repeated calls add up, and their sequence matters. Axis 2
    // with code 2 is case 202: from the starting order TurnC gives 0, 1, 4, 5, 3, 2, and
    // TurnAInverse then 4, 5, 1, 0, 3, 2. Pairs not listed change nothing.
    switch (axis * 100 + code) {
    case 1: TurnBInverse(), TurnAInverse(), TurnAInverse(); break;
    case 5: TurnBInverse(); break;
    case 8: TurnBInverse(), TurnAInverse(); break;
    case 9: TurnBInverse(), TurnA(); break;
    case 100: TurnAInverse(); break;
    case 102: TurnA(); break;
    case 103: TurnAInverse(), TurnAInverse(); break;
    case 202: TurnC(), TurnAInverse(); break;
    case 206: TurnC(), TurnA(); break;
    case 209: TurnC(); break;
    case 210: TurnC(), TurnA(), TurnA(); break;
    default: break;
    }
}
