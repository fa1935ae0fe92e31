// The divider edits of the front editor's element page: preference defaults by kind, pairing, deletion.

#include "fronts/division/FrontNode.h"

#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

// Writes the settings shared by all divider kinds. The Apply methods of FrontNode call it first
// and then add what their own kind needs; none of them lays out the tree.
void ApplyCommon(FrontNode& n, const DividerPreferences& p)
{
    n.SetThickness(p.thickness);
    n.SetDividerSideValue(p.frontRecess);
    n.SetMode(p.backDivision);
    n.SetDividerPartKind(p.partKind);
}

void ApplyDepthAndRecess(FrontNode& n, const DividerPreferences& p)
{
    n.SetKindValue(p.backRecess);
    // When the flag is off, the node's earlier N value stays in place and is not reset.
    n.SetNFlag(p.depthDefinesRecess);
    // A depth flag without its depth would build a board of no depth.
    if (p.depthDefinesRecess)
        n.SetNValue(p.depth);
}

void ApplyShorteningAndCluster(FrontNode& n, const DividerPreferences& p)
{
    n.SetDividerEndValue(p.shortening);
    n.SetClusterFlag(p.clusterDrilling);
    n.SetClusterStepsAbove(p.clusterAbove);
    n.SetClusterStepsBelow(p.clusterBelow);
    n.SetClusterValue(p.clusterSpacing);
}

}  // namespace

void FrontNode::ApplyTraversePreferences(const DividerPreferences& p)
{
    ApplyCommon(*this, p);
    // Sets the recess directly instead of through ApplyDepthAndRecess, so the depth flag and depth
    // of the node stay unchanged.
    SetKindValue(p.backRecess);
    SetTRValue(1, p.stretcherWidthV);
    SetTRValue(2, p.stretcherWidthH);
}

void FrontNode::ApplyLDividerPreferences(const DividerPreferences& p)
{
    ApplyCommon(*this, p);
    SetLValue(p.stopWidth);
}

void FrontNode::ApplyConstructionBottomPreferences(const DividerPreferences& p)
{
    ApplyCommon(*this, p);
    ApplyDepthAndRecess(*this, p);
}

void FrontNode::ApplyShelfPreferences(const DividerPreferences& p)
{
    ApplyCommon(*this, p);
    ApplyDepthAndRecess(*this, p);
    ApplyShorteningAndCluster(*this, p);
}

void FrontNode::ApplyMiddleSidePreferences(const DividerPreferences& p)
{
    // Middle sides take exactly the shelf settings, so a change to the shelf method also reaches
    // them.
    ApplyShelfPreferences(p);
}

void FrontNode::MakePaired()
{
    // Pairing must be set first, because the normalising step inside the copy does nothing on an
    // unpaired node.
    SetPaired(true);
    CopyLeftTerminationsToRight();
}

bool FrontNode::CanDivideAtTop(const CabinetUnit& unit) const
{
    return (unit.HasTopBoard() || unit.HasAnyTraverse()) && fTopId == kCarcassTop;
}

void FrontNode::DeleteElement(FrontNode* child, CabinetUnit* unit)
{
    // Only a direct child can be deleted, and never the first one; other calls change nothing.
    if (!child || child->fParent != this || child->IsFirstChild())
        return;
    FittingList* list = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
    // Fittings go before the node does, since they are found by its id and RemoveChild takes it
    // out of the tree. Middle sides elsewhere that end on this divider lose their end fittings
    // too.
    if (unit)
        child->RemoveMiddleSideEndFittings(*unit);
    child->DeleteChildren(list);
    child->RemoveNodeFittings(list);
    child->RemoveDividerFittings(list, FittingList::kAnySide);
    child->RemoveShelfSupportFittings(list);
    RemoveChild(child);
}

double FrontNode::GetOutlineDepth(const CabinetUnit& unit) const
{
    const double d = Outline().GetDepth();
    // An outline without a positive depth falls back to the depth of the unit.
    return d > 0 ? d : unit.GetDepth();
}
