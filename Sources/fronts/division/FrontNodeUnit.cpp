// A front tree tied to its cabinet unit: the root's set-up from the carcass, clear spans, divider depths
// and terminations, traverse pseudo nodes and the divider neighbour lists of the hole-row test.

#include <algorithm>
#include <cmath>

#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"

// Ties the front tree to its cabinet unit: board dimensions and the fitted outline go into the
// root, and spans, divider depths and terminations are worked out from them and from the neighbour
// ids. Those ids must be linked first, as negative ones stand for carcass sides and positive ones
// for dividers. Rotated traverses are represented by a temporary child node that PrepareTopJoint
// adds and FinishTopJoint removes. For the hole-row test a DividerNeighbourList is reset to a
// target, filled by a walk over the tree, and then asked height by height.
void FrontNode::SetupFromUnit(CabinetUnit& unit)
{
    TakeBoardDimensionsFromUnit(unit);
    FitRootOutline(unit);
}

// Dimensions of boards the unit lacks are left as they were.
void FrontNode::TakeBoardDimensionsFromUnit(CabinetUnit& unit)
{
    if (unit.HasAnyTraverse()) {
        // A rotated traverse takes up its depth in height, a flat one only its thickness. With a
        // rotated front traverse 100 deep and a flat back one 18 thick, the upper dimension is
        // 100.
        const double f = unit.HasFrontTraverse()
                             ? (unit.IsFrontTraverseRotated() ? unit.GetFrontTraverseDepth() : unit.GetFrontTraverseThickness())
                             : 0.0;
        const double k = unit.HasBackTraverse()
                             ? (unit.IsBackTraverseRotated() ? unit.GetBackTraverseDepth() : unit.GetBackTraverseThickness())
                             : 0.0;
        SetUpperBoardDimension(std::max(f, k));
    }
    // Comes after the traverses, so a top board's thickness replaces their value.
    if (unit.HasTopBoard())
        SetUpperBoardDimension(unit.GetTopBoardThickness());
    if (unit.HasBottomBoard())
        SetLowerBoardDimension(unit.GetBottomBoardThickness());
    if (unit.HasLeftSide())
        SetFirstSideDimension(unit.GetLeftSideThickness());
    if (unit.HasRightSide())
        SetSecondSideDimension(unit.GetRightSideThickness());
    if (unit.GetFaceFrameKind() != 'N')
        SetFaceFrameFlag(true);
    SetSideValue('l', 0);
    SetSideValue('r', 0);
    SetSideValue('o', unit.GetTopDistanceFront());
    SetSideValue('u', unit.GetBottomDistanceFront());
}

// Shrinks a copy of the outline at top and bottom and stores it back at the end.
void FrontNode::FitRootOutline(CabinetUnit& unit)
{
    double top = unit.GetTopBackOffset();
    const double bottom = unit.GetBottomBackOffset();
    if (unit.HasAnyTraverse()) {
        // Starting from 0, negative recesses do not count: recesses of 20 and -5 with a top offset
        // of 0 lower the top by 20.
        double r = 0;
        if (unit.HasFrontTraverse())
            r = std::max(r, unit.GetFrontTraverseRecessTop());
        if (unit.HasBackTraverse())
            r = std::max(r, unit.GetBackTraverseRecessTop());
        top = std::max(top, r);
    }
    Extended2DPoly copy = Outline();
    // The edge offsets start from the reference points: the outline as it stands now.
    copy.StoreReferencePoints();
    switch (copy.GetKind()) {
    case 0: {
        // Both limits are read before the range is set. From 0 to 720 with a bottom offset of 10
        // and a top offset of 20, the outline then runs from 10 to 700.
        const double lo = copy.GetYMin() + bottom, hi = copy.GetYMax() - top;
        copy.SetYRange(lo, hi);
        break;
    }
    case 1:
        copy.OffsetSideEdges(1, top);
        copy.OffsetSideEdges(2, bottom);
        break;
    case 2:
        copy.OffsetSideEdges(1, top);
        copy.OffsetSideEdges(2, bottom);
        copy.SetZRange(copy.GetZMin(), copy.GetZMax());
        break;
    default: break;
    }
    if (copy.GetVertexCount() > 0)
        copy.Normalize(false);
    copy.UpdateSize();
    // A front elevation's extent in y is its height; the depth its nodes carry is the carcass's.
    if (copy.GetKind() == 1)
        copy.SetDepth(unit.GetDepth());
    SetOutline(copy);
}

// Any orientation other than 'V' gives the height between the upper and lower boards; 'V' gives
// the width between the left and right ones. Without a model the thicknesses are used unchanged.
double FrontNode::GetClearSpan(FrontAufteilungModel* model, char orientation) const
{
    if (orientation != 'V')
        return GetOutlineBodyHeight() - (GetUpperBoardDimension() + GetLowerBoardDimension());
    double l = GetLeftDividerThickness(), r = GetRightDividerThickness();
    CabinetUnit* unit = model ? model->GetCabinetUnit() : nullptr;
    if (unit && Outline().GetKind() == 0 && unit->GetCarcassJointKind() == 'I' && model->GetRootNode()) {
        const Extended2DPoly& root = model->GetRootNode()->Outline();
        // A board that meets the corner at an angle covers more of the width than its thickness,
        // by 1 over the sine. A cosine of 0.5 gives about 1.155, so 19 becomes about 21.9; a
        // square corner gives 1. A cosine of 1 or -1 would divide by zero and also gives 1.
        auto incline = [](double c) {
            const double s = 1 - c * c;
            return s > 0 ? 1 / std::sqrt(s) : 1.0;
        };
        // Only an edge on the carcass side is inclined; an inner divider keeps its plain
        // thickness.
        if (fLeftId == -1)
            l *= incline(root.CornerCosine(5, 3));
        if (fRightId == -2)
            r *= incline(root.CornerCosine(5, 4));
    }
    return GetOutlineBodyWidth() - (l + r);
}

// A depth fixed through the L flag overrides everything below. A node that is neither a middle
// side nor a horizontal divider gets the full usable depth.
double FrontNode::GetDividerDepth(CabinetUnit& unit) const
{
    const double d = GetUsableDepth(unit);
    if ((IsMiddleSide() || IsHorizontalDivider()) && GetLFlag())
        return GetLValue();
    if (IsMiddleSide()) {
        // The allowance is dropped only when the unit has no back and the mode is 2.
        const double a = unit.HasBack() || GetMode() != 2 ? unit.GetBackDepthAllowance() : 0;
        return d - (GetKindValue() + a);
    }
    if (IsHorizontalDivider()) {
        double e = GetKindValue() + unit.GetBackDepthAllowance();
        double f = const_cast<FrontNode*>(this)->GetInsetFrontThickness();
        const double o = GetFittingOffset(this, nullptr);
        // The offset counts only when it exceeds the front's thickness, and is then added to it: 0
        // and 5 give 5, 19 and 5 stay 19.
        if (o > f && o > 0)
            f += o;
        // Here the rear deduction is replaced as a whole, so the kind value no longer counts
        // either.
        if (unit.HasBack() && GetMode() == 2)
            e = unit.HasTopBoard() ? unit.GetTopDistanceBack() : unit.HasBottomBoard() ? unit.GetBottomDistanceBack() : 0;
        return d - (e + f);
    }
    return d;
}

// The first pair comes from the divider at neighbour 1, the second from neighbour 2. Where there
// is no divider the arguments are left untouched, so the caller must set them beforehand.
void FrontNode::GetSideDividerTerminations(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const
{
    // An id that names no node counts as no divider.
    if (const FrontNode* n = GetSideNeighbour1() > 0 ? FindById(GetSideNeighbour1()) : nullptr) {
        a = n->IsPaired() ? n->GetAbschlussKind4() : n->GetAbschlussKind2();
        b = n->IsPaired() ? n->GetAbschlussKind3() : n->GetAbschlussKind1();
    }
    if (const FrontNode* n = GetSideNeighbour2() > 0 ? FindById(GetSideNeighbour2()) : nullptr) {
        c = n->IsPaired() ? n->GetAbschlussKind4() : n->GetAbschlussKind2();
        d = n->IsPaired() ? n->GetAbschlussKind3() : n->GetAbschlussKind1();
    }
}

// Returns a thickness only if a front of type 'g' was met; with type 'z' alone the result is 0.
// The value is the last one written, and a door is read after the drawer of the same node.
double FrontNode::GetInsetFrontThickness()
{
    FrontNode* column = FindColumnNode();
    if (!column)
        return 0;
    struct Ctx {
        int32_t left, right;
        double value;
        bool flag;
    } ctx{GetSideNeighbour1(), GetSideNeighbour2(), 0, false};
    auto visit = [](FrontNode* n, void* p) {
        auto* c = static_cast<Ctx*>(p);
        // Skipped only if both sides differ; one shared side is enough.
        if (n->GetSideNeighbour1() != c->left && n->GetSideNeighbour2() != c->right)
            return;
        for (const FrontElement* e : {&n->Drawer(), &n->Door()}) {
            const bool present = e == &n->Door() ? n->HasDoor() : n->HasDrawer();
            const char t = e->GetTypeCode();
            if (present && (t == 'z' || t == 'g')) {
                c->value = e->GetThickness();
                if (t == 'g')
                    c->flag = true;
            }
        }
    };
    visit(column, &ctx);
    // The nodes below are consulted only when the column node itself gave no thickness.
    if (ctx.value == 0 && column->GetFirstChild())
        column->GetFirstChild()->WalkTree(visit, &ctx);
    return ctx.flag ? ctx.value : 0;
}

// Acts only on a node whose neighbour 3 is a carcass side, in a unit with traverses. Each branch
// that adds a node requires that the other traverse is not a rotated one, so at most one of the
// two results is set.
void FrontNode::AddTraversePseudoNodes(CabinetUnit& unit, FrontNode*& backNode, FrontNode*& frontNode,
                                       double backLimit, double frontLimit, BoundaryThicknesses& t)
{
    backNode = frontNode = nullptr;
    if (GetSideNeighbour3() >= 0 || !unit.HasAnyTraverse())
        return;
    const bool hasFront = unit.HasFrontTraverse(), hasBack = unit.HasBackTraverse();
    const double frontRecess = unit.GetFrontTraverseRecessTop(), backRecess = unit.GetBackTraverseRecessTop();
    // The pseudo node is hung under a leaf, so it is that leaf's only child and can be removed by
    // clearing the leaf's children.
    auto deepest = [this]() {
        FrontNode* n = this;
        while (n->GetFirstChild())
            n = n->GetFirstChild();
        return n;
    };
    auto pseudo = [&](double depth, double h, bool otherLarger, double otherRecessDelta, double ownRecess) {
        FrontNode* child = deepest()->AddChild("0", unit.GetFrontAufteilungModel());
        if (!child)
            return child;
        const double top = GetOutlineMaxY();
        // The edge runs from the traverse's lower end up to h below the outline's top. With the
        // top at 720, a depth of 100 and h of 18, and no recesses, it goes from 620 to 702.
        double y0 = top - depth;
        if (otherLarger)
            y0 += otherRecessDelta;
        else if (ownRecess < 0)
            y0 -= ownRecess;
        Extended2DPoly edge;
        edge.AppendEdge(WorldPt(0, y0), WorldPt(0, top - h), 0);
        edge.SetEdgeCount(1);
        child->SetOutline(edge);
        return child;
    };
    if (hasBack && unit.IsBackTraverseRotated()) {
        // A traverse that ends within the limit needs no node of its own; only the top thickness
        // is set, from the other traverse.
        if (unit.GetBackTraverseRecessBack() + unit.GetBackTraverseThickness() <= backLimit) {
            t.SetTop(unit.GetFrontTraverseThickness());
        } else if (!(hasFront && unit.IsFrontTraverseRotated())) {
            double h = 0;
            if (hasFront) {
                // With a front thickness of 18 and recesses of 10 in front and 4 behind, this
                // gives 24, and the correction below brings it back to 18. With 4 in front and 10
                // behind it stays at 12.
                h = unit.GetFrontTraverseThickness() + frontRecess - backRecess;
                if (backRecess < frontRecess)
                    h -= frontRecess - backRecess;
            }
            t.SetTop(h);
            backNode = pseudo(unit.GetBackTraverseDepth(), h, hasFront && frontRecess > backRecess,
                              frontRecess - backRecess, backRecess);
            if (backNode)
                backNode->SetAKH(unit.GetBackTraverseThickness() + unit.GetBackTraverseRecessBack());
        }
    }
    if (hasFront && unit.IsFrontTraverseRotated()) {
        if (unit.GetFrontTraverseRecessFront() + unit.GetFrontTraverseThickness() <= frontLimit) {
            t.SetTop(unit.GetBackTraverseThickness());
        } else if (!(hasBack && unit.IsBackTraverseRotated())) {
            double h = 0;
            if (hasBack) {
                h = unit.GetBackTraverseThickness() + backRecess - frontRecess;
                if (frontRecess < backRecess)
                    h -= backRecess - frontRecess;
            }
            t.SetTop(h);
            frontNode = pseudo(unit.GetFrontTraverseDepth(), t.GetTop(), hasBack && backRecess > frontRecess,
                               backRecess - frontRecess, frontRecess);
            if (frontNode)
                frontNode->SetAKV(unit.GetFrontTraverseThickness() + unit.GetFrontTraverseRecessFront());
        }
    }
}

// Clears an earlier joint first, so repeated calls do not pile up nodes. The pseudo node stays in
// the tree, visible to walks, until FinishTopJoint is called.
void FrontNode::PrepareTopJoint(CabinetUnit& unit, double rearValue, double frontDepth, BoundaryThicknesses& t)
{
    FinishTopJoint();
    AddTraversePseudoNodes(unit, fTopJointBack, fTopJointFront, rearValue, frontDepth, t);
}

// Can be called at any time: once the pointers are cleared, a further call does nothing.
void FrontNode::FinishTopJoint()
{
    if (fTopJointBack || fTopJointFront)
        DeleteChildrenOfParent(fTopJointBack, fTopJointFront);
    fTopJointBack = fTopJointFront = nullptr;
}

// Covers this node's subtree and adds to the list without clearing it, so Reset has to come first
// to set the target and empty both lists.
int FrontNode::CollectDividerNeighbours(DividerNeighbourList& list)
{
    WalkTree(
        [](FrontNode* n, void* p) {
            auto& l = *static_cast<DividerNeighbourList*>(p);
            const int32_t target = l.GetTargetId();
            // For these two carcass sides list 0 takes every hit. Target -3 also takes nodes whose
            // body edge 0 has more than one segment, even if they do not touch that side.
            if (target == -3 || target == -4) {
                bool add = n->GetSideNeighbour3() == target || n->GetSideNeighbour4() == target;
                if (target == -3 && !add && n->Outline().GetVertexCount() > 0) {
                    Extended2DPoly o = n->GetOutline();
                    add = o.ComputeBodyEdge0().GetSegmentCount() > 1;
                }
                if (add)
                    l.Add(n, 0);
                return;
            }
            // List 1 receives the nodes before the divider, list 0 those after it: for divider 6
            // between nodes 5 and 6, node 5 goes to list 1 and node 6 to list 0.
            if (n->GetSideNeighbour2() == target)
                l.Add(n, 1);
            if (n->GetSideNeighbour1() == target)
                l.Add(n, 0);
            if (n->GetSideNeighbour3() == target)
                l.Add(n, 1);
            if (n->GetSideNeighbour4() == target)
                l.Add(n, 0);
        },
        &list);
    return list.GetCount(0) + list.GetCount(1);
}

// An index other than 1 selects list 0. The reference height is marked as not computed, because it
// belongs to the previous nodes.
void DividerNeighbourList::Reset(int32_t targetId, int listIndex, double base, double lower, double upper)
{
    fTargetId = targetId;
    fListIndex = listIndex == 1 ? 1 : 0;
    fBase = base;
    fLower = lower;
    fUpper = upper;
    fReferenceHeight = kNotComputed;
    fLists[0].clear();
    fLists[1].clear();
}

void DividerNeighbourList::Add(FrontNode* node, int listIndex)
{
    if (node && (listIndex == 0 || listIndex == 1))
        fLists[listIndex].push_back(node);
}

FrontNode* DividerNeighbourList::GetAt(int list, int i) const
{
    if ((list != 0 && list != 1) || i < 0 || i >= int(fLists[list].size()))
        return nullptr;
    return fLists[list][size_t(i)];
}

// A height outside the limits gets no hole. Within them the flag of the node covering it decides,
// the last one if several do; where no node covers it, the answer is yes.
bool DividerNeighbourList::WantsHoleAt(double x)
{
    if (x < fLower || x > fUpper)
        return false;
    bool result = true;
    const std::vector<FrontNode*>& nodes = fLists[fListIndex];
    // Worked out on the first call and kept, so nodes added later would not lower it.
    if (!nodes.empty() && fReferenceHeight == kNotComputed) {
        double ref = nodes.front()->GetOutlineMinY();
        if (nodes.front()->GetId() == 0)
            ref = std::min(ref, fBase);
        for (size_t i = 1; i < nodes.size(); ++i)
            ref = std::min(ref, nodes[i]->GetOutlineMinY());
        fReferenceHeight = ref;
    }
    for (const FrontNode* n : nodes) {
        const double lo = n->GetOutlineMinY(), hi = n->GetOutlineMaxY();
        // The lower end is excluded and the upper included, so a hole on a boundary belongs to the
        // lower node. With base 100, reference 50 and nodes from 50 to 350 and 350 to 750, x = 400
        // gives 300 and falls to the first.
        if (IsClearlyGreater(x - fBase, lo - fReferenceHeight) && IsLessOrNearlyEqual(x - fBase, hi - fReferenceHeight))
            result = n->GetLRFlag();
    }
    return result;
}
