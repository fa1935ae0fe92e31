/*
 * Connects the hooks of FrontTreeNodes to the methods of FrontNode, so that callers can question
 * or change a front tree through FrontTreeNodes alone. RegisterFrontTreeNodes has to run before a
 * hook is used. Most hooks forward directly; counting fronts, setting a part thickness, looking up
 * a termination kind and testing for a divider add logic of their own.
 */
#include "fronts/division/FrontTreeNodesRegistration.h"

#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/records/FrontTreeNodes.h"
#include "model/records/UnitCounts.h"

namespace {

// Books one node as a single drawer or door in the counts and does not descend to its children;
// totals for a tree need a call per node.
void CountFronts(FrontNode& node, UnitCounts& counts)
{
    if (node.HasDrawer()) {
        const FrontElement* active = node.GetActiveElement();
        // A drawer without an active element still counts, as a plain one. A door without one is
        // left out further down.
        if (active && active->IsKindOneOrTwo())
            counts.AddFramedDrawer();
        else
            counts.AddPlainDrawer();
        // Keeps a drawer from being counted as a door as well.
        return;
    }
    const FrontElement* active = node.GetActiveElement();
    if (!active)
        return;
    const int32_t leaves = node.HasTwoDoorLeaves() ? 2 : 1;
    const char type = active->GetTypeCode();
    // The second code counts as a bifold value for types 'b' and 'c' alone. A two-leaf node of
    // type 'b' with second code 3 passes (2, 3); with another type it passes (2, 0).
    const int32_t bifold = (type == 'b' || type == 'c') ? active->GetSecondCode() : 0;
    if (active->IsKindOneOrTwo())
        counts.AddFramedDoor(leaves, bifold);
    else
        counts.AddPlainDoor(leaves, bifold);
}

}  // namespace

void RegisterFrontTreeNodes()
{
    FrontTreeNodes::LayOut().Register([](FrontNode& root, UnitModelBase& division) {
        // The cast is unchecked, so the division handed in must be a FrontAufteilungModel.
        return root.Layout(static_cast<FrontAufteilungModel*>(&division), 0, 0, true);
    });
    FrontTreeNodes::CollectNotchPoints().Register([](FrontNode& root, std::vector<WorldPt3>& points, bool useAKV,
                                                     CabinetUnit* unit, double offset, double topAllowance) {
        root.CollectNotchPoints(points, useAKV, unit, offset, topAllowance);
    });
    FrontTreeNodes::UsesPartKind().Register([](FrontNode& node, int kind) { return node.UsesPartKind(kind); });
    FrontTreeNodes::FrontBoardThickness().Register(
        [](FrontNode& root, int kind) { return root.GetFrontBoardThicknessOfKind(kind); });
    FrontTreeNodes::SetFrontBoardThickness().Register([](FrontNode& root, int kind, double thickness) {
        return root.SetFrontBoardThicknessOfKind(kind, thickness);
    });
    FrontTreeNodes::PartThickness().Register(
        [](FrontNode& root, int kind) { return root.GetThicknessOfPartKind(&root, int16_t(kind)); });
    FrontTreeNodes::SetPartThickness().Register([](FrontNode& root, int kind, double thickness) {
        // Answers whether the tree held a part of the kind whose thickness changed.
        const double before = root.GetThicknessOfPartKind(&root, int16_t(kind));
        // The old value has to be read before this call. Setting 19 over 19 answers false, and so
        // does a kind whose reported thickness stays the same; 19 becoming 22 answers true.
        root.SetThicknessOfPartKind(&root, int16_t(kind), thickness);
        return before != root.GetThicknessOfPartKind(&root, int16_t(kind));
    });
    FrontTreeNodes::AsksForCarcass().Register([](FrontNode& root) { return root.HasNotchValues(); });
    FrontTreeNodes::TerminationKind1().Register([](FrontNode& root, int32_t id, int32_t& kind) {
        const FrontNode* node = root.FindInTreeById(id);
        // For an id that is not in the tree, kind keeps the caller's value and the result is
        // false.
        if (!node)
            return false;
        kind = node->GetAbschlussKind1();
        return true;
    });
    FrontTreeNodes::WalkTree().Register(
        [](FrontNode& root, FrontNode::Visitor visitor, void* context) { root.WalkTree(visitor, context); });
    FrontTreeNodes::HoldsDivider().Register([](const FrontNode& node) {
        // A divider belongs to the later of two siblings, so the root and first children hold
        // none, nor does a node whose kind letter is blank. Testing the parent first ends the
        // check early for the root.
        return node.GetParent() && !node.IsFirstChild() && node.GetKindLetter() != ' ';
    });
    FrontTreeNodes::CountFronts().Register(CountFronts);
}
