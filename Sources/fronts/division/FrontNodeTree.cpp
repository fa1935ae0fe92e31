// Ownership changes, neighbour linking, mirroring and the pre-order walks of the front tree. Walks and
// deletions keep their own stacks, so neither long sibling chains nor deep trees deepen the call stack.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/builders/HandleSymbols.h"

// Searches, relinks, mirrors and prunes the front tree through its first-child and next-sibling
// links. Searches run in pre-order and stop at the first match, or cover the whole subtree when
// their test keeps returning false. A divider has no node of its own: the node that follows it
// carries it, and neighbours name it by that node's id. LinkNeighbours writes these ids and the
// neighbour finders compare them, so it has to run again once nodes are reordered or removed.
// Fitting records are keyed by node id as well, so given a list, the deletions clear it before the
// node goes.
void FrontNode::WalkTree(Visitor visitor, void* context)
{
    visitor(this, context);
    if (fFirstChild)
        fFirstChild->WalkFrom(visitor, context);
}

// Visits this node, its subtree and also its following siblings with theirs. WalkTree starts it on
// the first child, which covers the whole row of children but leaves out the siblings of the node
// WalkTree was called on.
void FrontNode::WalkFrom(Visitor visitor, void* context)
{
    std::vector<FrontNode*> stack{this};
    while (!stack.empty()) {
        FrontNode* n = stack.back();
        stack.pop_back();
        visitor(n, context);
        // Read after the visit: a visitor may reorder the node's children.
        if (n->fNextSibling)
            stack.push_back(n->fNextSibling);
        // Pushed last and so popped first: a node's subtree is finished before its next sibling is
        // visited.
        if (n->fFirstChild)
            stack.push_back(n->fFirstChild);
    }
}

namespace {

struct Search {
    int32_t target = 0;
    int32_t second = 0;
    const FrontNode* self = nullptr;
    FrontNode* result = nullptr;
};

template <class Test>
FrontNode* FirstInSubtree(FrontNode* start, Test test)
{
    // Pre-order over the start node and its subtree.
    std::vector<FrontNode*> stack{start};
    // The start node's next sibling lies outside its subtree and is not followed; for the nodes
    // below it the sibling link is part of the walk.
    bool first = true;
    while (!stack.empty()) {
        FrontNode* n = stack.back();
        stack.pop_back();
        if (test(n))
            return n;
        if (!first && n->GetNextSibling())
            stack.push_back(n->GetNextSibling());
        first = false;
        if (n->GetFirstChild())
            stack.push_back(n->GetFirstChild());
    }
    return nullptr;
}

// Carcass sides are negative codes, nodes have positive ids. A node touches a carcass side when
// its neighbour id there is the code itself, so callers compare the result with the code they
// passed. Any code outside -1 to -4 gives 0.
int32_t NeighbourForCode(const FrontNode* n, int32_t code)
{
    switch (code) {
    case -1: return n->GetSideNeighbour1();
    case -2: return n->GetSideNeighbour2();
    case -3: return n->GetSideNeighbour3();
    case -4: return n->GetSideNeighbour4();
    default: return 0;
    }
}

bool IsRootOrLeaf(const FrontNode* n) { return !n->GetParent() || !n->GetFirstChild(); }

}  // namespace

// The test never reports a match, so the walk goes through the whole tree and, if an id occurred
// twice, the last node in pre-order would win.
FrontNode* FrontNode::FindInTreeById(int32_t id)
{
    FrontNode* root = GetRoot();
    FrontNode* found = nullptr;
    FirstInSubtree(root, [&](FrontNode* n) {
        if (n->fId == id)
            found = n;
        return false;
    });
    return found;
}

FrontNode* FrontNode::FindElementNodeAtCarcassSide(int32_t code)
{
    return FirstInSubtree(this, [code](FrontNode* n) { return n->HasAnyElement() && NeighbourForCode(n, code) == code; });
}

// Climbs from this node until both a carcass top and a carcass bottom have been met, not
// necessarily on the same node. A node with top -3 and bottom 7 under a parent with top -3 and
// bottom -4 yields the parent. Null if the root is passed without both.
FrontNode* FrontNode::FindColumnNode()
{
    bool top = false, bottom = false;
    for (FrontNode* n = this; n; n = n->fParent) {
        top = top || n->fTopId < 0;
        bottom = bottom || n->fBottomId < 0;
        if (top && bottom)
            return n;
    }
    return nullptr;
}

FrontNode* FrontNode::FindElementNodeInColumn()
{
    FrontNode* column = FindColumnNode();
    if (!column)
        return nullptr;
    if (column->HasAnyElement())
        return column;
    return column->fFirstChild ? FirstInSubtree(column->fFirstChild, [](FrontNode* n) { return n->HasAnyElement(); })
                               : nullptr;
}

FrontNode* FrontNode::FindBackPanelNodeAtCarcassSide(int32_t code)
{
    return FirstInSubtree(this, [code](FrontNode* n) {
        return IsRootOrLeaf(n) && n->GetElementFlag() && NeighbourForCode(n, code) == code;
    });
}

FrontNode* FrontNode::FindBackPanelEdgeNodeAtCarcassSide(int32_t code)
{
    return FirstInSubtree(this, [code](FrontNode* n) {
        // A divided root's own flag is what its segments had before the back was set per segment: only a
        // segment says whether a back (or a kept groove) stands at the carcass side.
        return !n->GetFirstChild() && (n->GetElementFlag() || n->GetRWNFFlag()) && NeighbourForCode(n, code) == code;
    });
}

// One shared side is enough. The search starts at this node, which shares both sides with itself,
// so its own flag is the first to count.
FrontNode* FrontNode::FindBackPanelNodeInColumn()
{
    return FirstInSubtree(this, [this](FrontNode* n) {
        return n->GetElementFlag() && (n->fLeftId == fLeftId || n->fRightId == fRightId);
    });
}

FrontNode* FrontNode::FindDoorNodeInColumn()
{
    return FirstInSubtree(this, [this](FrontNode* n) {
        return n->HasDoor() && (n->fLeftId == fLeftId || n->fRightId == fRightId);
    });
}

// The segment below carries as its top id the same divider that this node has as its bottom id:
// with stacked children 5, 6 and 7, node 6 has bottom id 6 and node 5 has top id 6, so 6 finds 5.
FrontNode* FrontNode::FindBackPanelNodeBelow()
{
    return FirstInSubtree(GetRoot(), [this](FrontNode* n) { return n->GetElementFlag() && n->fTopId == fBottomId; });
}

FrontNode* FrontNode::FindBackPanelNodeWithTopDivider()
{
    return FirstInSubtree(GetRoot(), [this](FrontNode* n) { return n->GetElementFlag() && n->fTopId == fId; });
}

// A node's bottom id is its own id when it stands on its own divider, so this can return the node
// itself or one of its descendants that rests on the same divider.
FrontNode* FrontNode::FindBackPanelNodeWithBottomDivider()
{
    return FirstInSubtree(GetRoot(), [this](FrontNode* n) { return n->GetElementFlag() && n->fBottomId == fId; });
}

FrontNode* FrontNode::FindBackPanelNodeWithSameLeftDivider()
{
    return FirstInSubtree(GetRoot(), [this](FrontNode* n) { return n->GetElementFlag() && n->fLeftId == fLeftId; });
}

FrontNode* FrontNode::FindBackPanelNodeWithRightDivider()
{
    return FirstInSubtree(GetRoot(), [this](FrontNode* n) { return n->GetElementFlag() && n->fRightId == fId; });
}

bool FrontNode::HasHorizontalDividerInSubtree()
{
    return FirstInSubtree(this, [](FrontNode* n) { return n->IsHorizontalDivider(); }) != nullptr;
}

FrontNode* FrontNode::GetRunStartForDivider()
{
    if (!(IsVariantDivider() || IsHorizontalDividerWithLFlag()))
        return this;
    if (fLeftId > 0)
        if (FrontNode* n = FindById(fLeftId); n && n->fLeftId != fLeftId)
            if (FrontNode* start = n->FindRunStart())
                return start;
    return this;
}

// Follows the right id to the node behind the next divider and asks that one for the end of the
// run. If a step fails, the node itself is returned, so the result is never null.
FrontNode* FrontNode::GetRunEndForDivider()
{
    if (!(IsVariantDivider() || IsHorizontalDividerWithLFlag()))
        return this;
    if (fRightId > 0)
        if (FrontNode* n = FindById(fRightId); n && n->fRightId != fRightId)
            if (FrontNode* end = n->FindRunEnd())
                return end;
    return this;
}

// Only the leaf at the end of the first-child chain is judged. If it has no flag the result is
// null, even when a later leaf has one.
FrontNode* FrontNode::GetFirstBackPanelLeaf()
{
    FrontNode* n = this;
    while (n->fFirstChild)
        n = n->fFirstChild;
    return n->GetElementFlag() ? n : nullptr;
}

FrontNode* FrontNode::GetLastBackPanelLeaf()
{
    FrontNode* n = this;
    while (n->fFirstChild)
        n = n->GetLastChild();
    return n->GetElementFlag() ? n : nullptr;
}

FrontNode* FrontNode::GetLastChild() const
{
    FrontNode* n = fFirstChild;
    while (n && n->fNextSibling)
        n = n->fNextSibling;
    return n;
}

// Appends to what the vector already holds, and the returned count includes those earlier entries.
// Names are added unfiltered, so the same text can occur several times.
int FrontNode::CollectFrontTexts(std::vector<TXString>& texts)
{
    FirstInSubtree(this, [&texts](FrontNode* n) {
        if (!n->HasDoor() && !n->HasDrawer())
            return false;
        const FrontElement* e = n->GetActiveElement();
        if (e && e->GetKind() == 2) {
            for (const char* t : {e->GetStileName(), e->GetRailName(), e->GetFillingName(), e->GetAltFillingName(),
                                  e->GetFrontBeadName(), e->GetBackBeadName(), e->GetMiddleRailName()})
                texts.emplace_back(t);
        }
        if (e && n->HasHandleSymbol()) {
            // The handle's name is taken only when its symbol is flat, with both z bounds within
            // 0.1 of zero.
            const SymbolExtent extent{TXString(e->GetHandleName())};
            if (std::fabs(extent.GetCube().minZ) < 0.1 && std::fabs(extent.GetCube().maxZ) < 0.1)
                texts.emplace_back(e->GetHandleName());
        }
        return false;
    });
    return int(texts.size());
}

namespace {
// Shared by IsSegmentRecord and RemoveNodeFittings, so that what counts as a segment's record is
// also what is removed with it.
constexpr uint32_t kSegmentRecordCodes[] = {kCodeDOOR, kCodeDRWF, kCodeDRWZ, kCodeDRWV, kCodeDRVV,
                                            kCodeDRVH, kCodeSHKA, kCodeSHEI, kCodeSHST, kCodeFRBL};
// FAUF records also describe dividers, so the code alone does not make one a segment's record; it
// needs one of these kinds as well.
constexpr int16_t kClothesRailKinds[] = {13, 14};
}  // namespace

bool FrontNode::IsSegmentRecord(uint32_t componentCode, int16_t fittingKind)
{
    for (uint32_t code : kSegmentRecordCodes)
        if (code == componentCode)
            return true;
    for (int16_t kind : kClothesRailKinds)
        if (componentCode == kCodeFAUF && kind == fittingKind)
            return true;
    return false;
}

// Leaves the node's divider records in the list, since of the FAUF records only the two kinds
// above are removed. RemoveDivision and RemoveFollowingSiblings take out the rest themselves.
void FrontNode::RemoveNodeFittings(FittingList* list) const
{
    if (!list)
        return;
    for (uint32_t code : kSegmentRecordCodes)
        list->RemoveMatching(code, fId, FittingList::kAnySide);
    for (int16_t kind : kClothesRailKinds)
        list->RemoveByText(kCodeFAUF, fId, kind, FittingList::kAnySide, nullptr);
}

void FrontNode::DeleteChildren(FittingList* list)
{
    // Detach the whole subtree, then destroy it node by node; every node is unlinked before its
    // destructor runs, so no destructor meets a freed link and none recurses.
    std::vector<FrontNode*> pending;
    if (fFirstChild)
        pending.push_back(fFirstChild);
    fFirstChild = nullptr;
    fChildCount = 0;
    while (!pending.empty()) {
        FrontNode* n = pending.back();
        pending.pop_back();
        if (n->fNextSibling)
            pending.push_back(n->fNextSibling);
        if (n->fFirstChild)
            pending.push_back(n->fFirstChild);
        n->fNextSibling = nullptr;
        n->fFirstChild = nullptr;
        n->fChildCount = 0;
        // The records are found by the node's id, so this has to come before the delete.
        n->RemoveNodeFittings(list);
        delete n;
    }
}

// Either pointer may be null. The whole row of children under the common parent goes, not just the
// two given, and both pointers are invalid afterwards. With no list passed, fitting records stay.
void FrontNode::DeleteChildrenOfParent(FrontNode* a, FrontNode* b)
{
    FrontNode* n = a ? a : b;
    if (n && n->fParent)
        n->fParent->DeleteChildren(nullptr);
}

// Needs one extent per child, in sibling order. The %g format keeps six significant digits, so
// 1234.5678 becomes 1234.57 before the text is normalised.
void FrontNode::SetChildSizesFromExtents()
{
    std::vector<double> extents;
    GetChildExtents(extents);
    int i = 0;
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling, ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", extents[size_t(i)]);
        TXString t(text);
        NormaliseLengthText(t);
        c->SetSizeText(t.c_str());
    }
}

// Even with a null child the units are set and the children's sizes rewritten as texts. The child
// is found through its predecessor, so a first child, or a node that is not a child here, stays in
// place.
void FrontNode::RemoveChild(FrontNode* child)
{
    fSizeUnit = 'm';
    fDimensionBasis = 'r';
    std::vector<double> extents;
    GetChildExtents(extents);
    SetChildSizesFromExtents();
    if (!child)
        return;
    int i = 0;
    for (FrontNode* q = fFirstChild; q; q = q->fNextSibling, ++i) {
        if (q->fNextSibling != child)
            continue;
        if (child->fNextSibling) {
            // The predecessor takes over the room of the removed child: 400 and 300 become 700.
            // The sum uses the extents read at the start, not the rounded texts.
            TXString t = FormatLengthText(extents[size_t(i)] + extents[size_t(i + 1)]);
            NormaliseFeetAndInchText(t);
            q->SetSizeText(t.c_str());
        } else {
            q->SetSizeText("0");
        }
        q->fNextSibling = child->fNextSibling;
        // Unlinked before the delete, so the siblings that stay in the chain are out of reach of
        // its destructor.
        child->fNextSibling = nullptr;
        --fChildCount;
        delete child;
        return;
    }
}

// A vertical division with sides -1 and -2 and children 5, 6, 7 gives 5 the pair -1 and 6, 6 the
// pair 6 and 7, and 7 the pair 7 and -2.
void FrontNode::LinkNeighbours()
{
    std::vector<FrontNode*> pending{this};
    while (!pending.empty()) {
        FrontNode* n = pending.back();
        pending.pop_back();
        FrontNode* previous = nullptr;
        for (FrontNode* c = n->fFirstChild; c; c = c->fNextSibling) {
            // Has to come first: the outer ids from the parent are then overwritten on the edges
            // that two children share.
            c->InheritNeighbours(*n);
            if (previous) {
                if (n->fOrientation == 'V') {
                    previous->fRightId = c->fId;
                    c->fLeftId = c->fId;
                } else {
                    // Stacked children run from bottom to top, so the later child lies above the
                    // divider it carries.
                    previous->fTopId = c->fId;
                    c->fBottomId = c->fId;
                }
            }
            previous = c;
        }
        // Children are linked after their parent, as they inherit its final ids.
        for (FrontNode* c = n->fFirstChild; c; c = c->fNextSibling)
            if (c->fChildCount > 0)
                pending.push_back(c);
    }
}

// The receiver keeps its own id and its place in the tree; with a list, the fitting records are
// relinked to that id.
void FrontNode::CopyDividerTo(FrontNode& d, FittingList* list) const
{
    d.SetDivider(fKindLetter, fDividerSideValue, fThickness, fKindValue);
    d.fGFlag = fGFlag;
    d.fPaired = fPaired;
    d.fBackPanelMode = fBackPanelMode;
    d.fNFlag = fNFlag;
    // The N flag names its value: a flag moved without it would pair with another divider's value.
    d.fNValue = fNValue;
    std::copy(fTerminations, fTerminations + 4, d.fTerminations);
    d.fLFlag = fLFlag;
    d.fLValue = fLValue;
    d.fDividerPartKind = fDividerPartKind;
    for (int i = 1; i <= 4; ++i) {
        d.fDivisionValues[i] = fDivisionValues[i];
        int32_t code = fDivisionCodes[i];
        // Mirroring turns left into right, so 'l' and 'r' change places, but only where the
        // termination with the same position is 0 and the divider is not paired. Other codes are
        // copied as they are.
        if (fTerminations[i - 1] == 0 && !fPaired)
            code = code == 'l' ? 'r' : code == 'r' ? 'l' : code;
        d.fDivisionCodes[i] = code;
    }
    if (list)
        list->RelinkNodeFittings(*this, d.fId);
}

// Returns true if at least one division was reversed. Neighbour ids are not rewritten here, so
// they still describe the old order until LinkNeighbours runs.
bool FrontNode::MirrorVerticalDivisions(FittingList* list)
{
    int mirrored = 0;
    struct Context {
        FittingList* list;
        int* mirrored;
    } context{list, &mirrored};
    WalkTree(
        [](FrontNode* n, void* p) {
            auto* c = static_cast<Context*>(p);
            if (n->fOrientation != 'V' || n->fChildCount <= 1)
                return;
            std::vector<FrontNode*> children;
            for (FrontNode* k = n->fFirstChild; k; k = k->fNextSibling)
                children.push_back(k);
            if (children.size() < 2)
                return;
            // Children A, B, C become C, B, A. The dividers are then copied from the back: B's
            // goes to A first, and only then C's to B, as the other order would overwrite B's
            // before it was read.
            std::reverse(children.begin(), children.end());
            n->fFirstChild = children.front();
            for (size_t i = 0; i + 1 < children.size(); ++i)
                children[i]->fNextSibling = children[i + 1];
            children.back()->fNextSibling = nullptr;
            // Each divider moves to the node that now follows it.
            for (size_t i = children.size() - 1; i > 0; --i)
                children[i - 1]->CopyDividerTo(*children[i], c->list);
            ++*c->mirrored;
        },
        &context);
    // A second walk, so that sides are swapped only after the records have reached their final
    // nodes. It also runs when nothing was reversed.
    if (list)
        WalkTree(
            [](FrontNode* n, void* p) {
                if (n->IsConstructionBottom() || n->IsHorizontalDividerWithLFlag())
                    static_cast<FittingList*>(p)->SwapNodeSides(n->fId);
            },
            list);
    return mirrored > 0;
}

// The first front present counts, in the order door, drawer, blind front; a door without a handle
// hides a drawer that has one.
bool FrontNode::HasHandleSymbol() const
{
    const FrontElement* e = HasDoor() ? &Door() : HasDrawer() ? &Drawer() : HasBlindFront() ? &BlindFront() : nullptr;
    if (!e || e->GetHandleCount() <= 0)
        return false;
    return SymbolExtent(TXString(e->GetHandleName())).HasBounds();
}

// Removes what lies below this node and keeps the node with its own records. Without a list only
// the tree changes.
void FrontNode::RemoveDivision(FittingList* list)
{
    if (list) {
        // The divider records of the removed nodes are keyed by their ids.
        std::vector<FrontNode*> pending;
        if (fFirstChild)
            pending.push_back(fFirstChild);
        while (!pending.empty()) {
            FrontNode* n = pending.back();
            pending.pop_back();
            list->RemoveMatching(kCodeFAUF, n->fId, FittingList::kAnySide);
            if (n->fNextSibling)
                pending.push_back(n->fNextSibling);
            if (n->fFirstChild)
                pending.push_back(n->fFirstChild);
        }
    }
    DeleteChildren(list);
}

// Clears this node's own division too, then takes the siblings after it one by one; those before
// it stay.
void FrontNode::RemoveFollowingSiblings(FittingList* list)
{
    RemoveDivision(list);
    FrontNode* parent = fParent;
    while (FrontNode* next = fNextSibling) {
        // The chain is closed past the sibling before it is taken apart, so the loop moves on and
        // its removal cannot run into the rest of the row.
        fNextSibling = next->fNextSibling;
        next->fNextSibling = nullptr;
        next->fParent = nullptr;
        next->RemoveDivision(list);
        next->RemoveNodeFittings(list);
        if (list)
            list->RemoveMatching(kCodeFAUF, next->fId, FittingList::kAnySide);
        delete next;
    }
    if (parent)
        parent->CountChildren();
}
