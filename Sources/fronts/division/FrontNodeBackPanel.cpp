// Back-panel segments of a front tree: runs and rows of nodes not divided by a back-panel divider, the
// flags that are set for a whole run, row or column, and the notch values of the carcass sides.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontElement.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/SpanValueTable.h"

namespace {

// Calls f on the node and every node of its subtree, in pre-order.
template <class F>
void ForSubtree(FrontNode* node, F f)
{
    // The lambda captures nothing and reaches f through the context pointer. f is a copy local to
    // this call, so callers get results out only through what their lambda captures by reference.
    node->WalkTree([](FrontNode* n, void* context) { (*static_cast<F*>(context))(n); }, &f);
}

// Backwards from the node: its previous siblings, up to and with the first that divides the back panel.
void CollectBackwards(FrontNode* node, std::vector<FrontNode*>& list)
{
    // A node with a non-zero mode is itself the start of its run, so nothing before it is
    // collected.
    if (node->GetMode() != 0)
        return;
    for (FrontNode* p = node->GetPreviousSibling(); p; p = p->GetPreviousSibling()) {
        list.push_back(p);
        if (p->GetMode() != 0)
            break;
    }
}

// Forwards: the next siblings up to the next divider of the back panel; descending into a sibling that
// divides the back panel inside itself.
void CollectForwards(FrontNode* node, std::vector<FrontNode*>& list, bool descend)
{
    // The first sibling with a non-zero mode ends the walk and is not listed, whereas
    // CollectBackwards does list the divider it stops at.
    FrontNode* n = node->GetNextSibling();
    while (n && n->GetMode() == 0) {
        // The walk moves down to the child level and does not come back up. From A with siblings B
        // and C, where B holds b1 and a dividing b2, the list gets b1 and ends at b2; neither B
        // nor C is added.
        if (descend && n->CountBackPanelDivisions() != 0 && n->GetFirstChild())
            n = n->GetFirstChild();
        list.push_back(n);
        n = n->GetNextSibling();
    }
}

bool AnyBackPanelFlag(const std::vector<FrontNode*>& list)
{
    bool any = false;
    for (const FrontNode* n : list)
        any = any || (n && n->GetElementFlag());
    return any;
}

}  // namespace

// Counts below this node only, not the node itself. A first child has no sibling before it to be
// divided from, so its mode is ignored: children with modes 1, 0, 1 give 1.
int FrontNode::CountBackPanelDivisions()
{
    int count = 0;
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling)
        ForSubtree(c, [&count](FrontNode* n) {
            if (n->GetMode() != 0 && !n->IsFirstChild())
                ++count;
        });
    return count;
}

// The list is cleared first and starts with this node, so the result is at least 1.
int FrontNode::CollectBackPanelRun(std::vector<FrontNode*>& list)
{
    list.clear();
    list.push_back(this);
    CollectBackwards(this, list);
    CollectForwards(this, list, true);
    // Ids above zero name other nodes of the tree. With such a neighbour on some side the run may
    // go on outside the parent, so the siblings around each ancestor are added too, though not the
    // ancestors themselves.
    if (fLeftId > 0 || fRightId > 0 || fTopId > 0 || fBottomId > 0)
        for (FrontNode* a = fParent; a; a = a->fParent) {
            CollectBackwards(a, list);
            CollectForwards(a, list, true);
        }
    return int(list.size());
}

// Differs from CollectBackPanelRun in that it does not descend into divided siblings and climbs
// only for a left or right neighbour, not for one above or below. The result tells whether a
// listed node has the element flag.
bool FrontNode::CollectBackPanelRow(std::vector<FrontNode*>& list)
{
    list.clear();
    list.push_back(this);
    CollectBackwards(this, list);
    CollectForwards(this, list, false);
    if (fLeftId > 0 || fRightId > 0)
        for (FrontNode* a = fParent; a; a = a->fParent) {
            CollectBackwards(a, list);
            CollectForwards(a, list, false);
        }
    const bool any = AnyBackPanelFlag(list);
    // The null closes the list and is added after the flags are read. Code that loops over the row
    // has to test each entry, as SetRWNFFlagOfRow does.
    list.push_back(nullptr);
    return any;
}

int FrontNode::SetBackPanelFlagOfRun(bool flag)
{
    std::vector<FrontNode*> run;
    const int n = CollectBackPanelRun(run);
    for (FrontNode* node : run)
        node->SetElementFlag(flag);
    return n;
}

void FrontNode::SetRWNFFlagOfRow(bool flag)
{
    std::vector<FrontNode*> row;
    CollectBackPanelRow(row);
    for (FrontNode* node : row)
        if (node)
            node->SetRWNFFlag(flag);
}

// Looks for a flagged node that touches the same divider from its other side. Here side means 0
// top, 1 bottom, 2 left, 3 right, which is not the order of the ids array below nor that of
// HasFlaggedNodeAcross. Other numbers give false.
bool FrontNode::HasNeighbourBackPanel(int side)
{
    FrontNode* root = GetRoot();
    int32_t target = 0;
    int matching = 0;  // the side id of the nodes compared: 0 left, 1 right, 2 top, 3 bottom
    switch (side) {
    case 0: {
        target = fTopId;
        matching = 3;
        // If the node above is split 'H' and its first child names that node as its bottom, the
        // first child's id is compared instead. With fTopId 7 and a first child 9 whose fBottomId
        // is 7, flagged nodes with bottom id 9 are looked for.
        const FrontNode* t = target > 0 ? FindFrontNodeById(root, target) : nullptr;
        if (t && t->fOrientation == 'H' && t->fFirstChild && t->fFirstChild->fBottomId == fTopId)
            target = t->fFirstChild->fId;
        break;
    }
    case 1: {
        target = fBottomId;
        matching = 2;
        const FrontNode* b = target > 0 ? FindFrontNodeById(root, target) : nullptr;
        // The mirrored case below uses the last child, whose top id must be this node's fBottomId.
        const FrontNode* last = b && b->fOrientation == 'H' ? b->GetLastChild() : nullptr;
        if (last && last->fTopId == fBottomId)
            target = last->fId;
        break;
    }
    case 2: target = fLeftId; matching = 1; break;
    case 3: target = fRightId; matching = 0; break;
    default: return false;
    }
    bool any = false;
    ForSubtree(root, [&](FrontNode* n) {
        const int32_t ids[4] = {n->fLeftId, n->fRightId, n->fTopId, n->fBottomId};
        if (ids[matching] == target && n->GetElementFlag())
            any = true;
    });
    return any;
}

void FrontNode::MarkSubtree()
{
    ForSubtree(this, [](FrontNode* n) { n->SetMark(true); });
}

// Clears the marks of this subtree and resets the letter of its variant dividers. The neighbours
// are looked up from the root because they can lie outside the subtree.
void FrontNode::ResetMarksAndVariants()
{
    FrontNode* root = GetRoot();
    ForSubtree(this, [root](FrontNode* n) {
        n->SetMark(false);
        if (!n->IsVariantDivider())
            return;
        const auto hasLFlag = [root](int32_t id) {
            const FrontNode* d = id > 0 ? FindFrontNodeById(root, id) : nullptr;
            return d && d->GetLFlag();
        };
        // One neighbour with the L flag is enough to keep the letter as it is.
        if (hasLFlag(n->fLeftId) || hasLFlag(n->fRightId))
            return;
        // Only 'D' becomes 'K'; every other letter, 'K' included, becomes 'F'.
        n->SetKindLetter(n->GetKindLetter() == 'D' ? 'K' : 'F');
    });
}

// Returns the first match in pre-order, or null if there is none. The walk runs on after a match,
// so the test of found keeps later nodes from replacing it.
FrontNode* FrontNode::FindUnmarkedBackPanelLeaf()
{
    FrontNode* found = nullptr;
    ForSubtree(this, [&found](FrontNode* n) {
        if (!found && n->GetElementFlag() && !n->GetMark() && !n->fFirstChild)
            found = n;
    });
    return found;
}

// Works only from a node whose top id is negative, and sets the flag on ancestors with the same
// left and right ids. The node itself is left alone, and an ancestor of another width is passed
// over without ending the climb.
void FrontNode::SetKBOFlagOfColumn(bool flag)
{
    if (fTopId >= 0)
        return;
    for (FrontNode* a = fParent; a; a = a->fParent)
        if (a->fLeftId == fLeftId && a->fRightId == fRightId)
            a->SetKBOFlag(flag);
}

// The same climb as for the KBO flag, but it starts from a node whose bottom id is negative.
void FrontNode::SetKBUFlagOfColumn(bool flag)
{
    if (fBottomId >= 0)
        return;
    for (FrontNode* a = fParent; a; a = a->fParent)
        if (a->fLeftId == fLeftId && a->fRightId == fRightId)
            a->SetKBUFlag(flag);
}

void FrontNode::SetSOCKFlagOfColumn(bool flag)
{
    if (fBottomId >= 0)
        return;
    for (FrontNode* a = fParent; a; a = a->fParent)
        if (a->fLeftId == fLeftId && a->fRightId == fRightId)
            a->SetSOCKFlag(flag);
}

// Climbs as long as the parent has exactly the same lower and upper outline edge; the doubles are
// compared without tolerance. A node from 0 to 700 in a parent from 0 to 700 in a grandparent from
// 0 to 2000 sets the parent and all its children, but not the grandparent. If the first parent
// already differs, nothing is set, not even this node.
void FrontNode::SetNotchValuesUpwards(double akv, double akh)
{
    for (FrontNode* n = this; n->fParent;) {
        FrontNode* p = n->fParent;
        if (p->GetOutlineMaxY() != n->GetOutlineMaxY() || p->GetOutlineMinY() != n->GetOutlineMinY())
            return;
        p->SetAKV(akv);
        p->SetAKH(akh);
        for (FrontNode* c = p->fFirstChild; c; c = c->fNextSibling) {
            c->SetAKV(akv);
            c->SetAKH(akh);
        }
        n = p;
    }
}

bool FrontNode::HasNotchValues()
{
    bool any = false;
    ForSubtree(this, [&any](FrontNode* n) { any = any || n->GetAKV() > 0 || n->GetAKH() > 0; });
    return any;
}

// Each point is a value with a height span, not a place in space: first the notch value less
// offset, then the lower and the upper end. Points are appended, so earlier contents of the list
// stay.
void FrontNode::CollectNotchPoints(std::vector<WorldPt3>& points, bool useAKV, CabinetUnit* /*unit*/, double offset,
                                   double topDefault)
{
    ForSubtree(this, [&](FrontNode* x) {
        const FrontNode* b = x->fBottomId > 0 ? x->FindInTreeById(x->fBottomId) : nullptr;
        const FrontNode* t = x->fTopId > 0 ? x->FindInTreeById(x->fTopId) : nullptr;
        // The outline reaches to the middle of a divider, so half its thickness comes off. At the
        // top without a divider, topDefault comes off whole. For an outline from 0 to 700, a
        // bottom divider of 19 and a topDefault of 19, the span is 9.5 to 681.
        const double bottom = x->GetOutlineMinY() + (b ? b->GetThickness() / 2 : 0);
        const double top = x->GetOutlineMaxY() - (t ? t->GetThickness() / 2 : topDefault);
        const double value = useAKV ? x->GetAKV() : x->GetAKH();
        if (value > 0)
            points.emplace_back(value - offset, bottom, top);
    });
}

// Adds up to two children at the end of the root, front traverse first, and returns them so that
// RemoveTemporaryNodes can take them out again. Nothing is added unless this node's bottom id is
// negative.
std::vector<FrontNode*> FrontNode::AddTemporaryTraverseNodes(const CabinetUnit& unit)
{
    std::vector<FrontNode*> added;
    if (fBottomId >= 0 || !unit.HasAnyTraverse())
        return added;
    FrontNode* root = GetRoot();
    const double left = root->GetOutlineMinX(), right = root->GetOutlineMaxX(), top = root->GetOutlineMaxY();
    struct Traverse {
        bool present, rotated, front;
        double thickness, depth, recessTop, recessEdge;
    };
    const Traverse traverses[2] = {
        {unit.HasFrontTraverse(), unit.IsFrontTraverseRotated(), true, unit.GetFrontTraverseThickness(),
         unit.GetFrontTraverseDepth(), unit.GetFrontTraverseRecessTop(), unit.GetFrontTraverseRecessFront()},
        {unit.HasBackTraverse(), unit.IsBackTraverseRotated(), false, unit.GetBackTraverseThickness(),
         unit.GetBackTraverseDepth(), unit.GetBackTraverseRecessTop(), unit.GetBackTraverseRecessBack()},
    };
    FrontNode* last = root->GetLastChild();
    for (const Traverse& t : traverses) {
        // A traverse on edge stands its depth high and reaches its thickness in.
        const double height = t.rotated ? t.depth : t.thickness, reach = t.rotated ? t.thickness : t.depth;
        // With thickness 19 and depth 100, a flat traverse has height 19 and reach 100, a rotated
        // one height 100 and reach 19.
        if (!t.present || height <= 0 || reach <= 0)
            continue;
        FrontNode* node = root->AddChildAfter(last, "0");
        if (!node)
            break;
        Extended2DPoly outline;
        outline.SetXRange(left, right);
        // For a root top of 700, a top recess of 5 and a height of 19, the node spans 676 to 695.
        outline.SetYRange(top - t.recessTop - height, top - t.recessTop);
        node->SetOutline(outline);
        // The notch value is the edge recess plus the reach, 10 + 100 = 110 for example. The front
        // traverse carries it as AKV and the back one as AKH, with the other value zero.
        node->SetAKV(t.front ? t.recessEdge + reach : 0);
        node->SetAKH(t.front ? 0 : t.recessEdge + reach);
        added.push_back(node);
        // The second traverse is inserted after the first, which keeps the order that the removal
        // runs through backwards.
        last = node;
    }
    return added;
}

// Deletes the nodes and empties the list; other pointers to them are invalid afterwards.
void FrontNode::RemoveTemporaryNodes(std::vector<FrontNode*>& nodes)
{
    // Unlinked as they were linked, from the end of their parent's children; the sizes of the others stay.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        FrontNode* node = *it;
        FrontNode* parent = node ? node->fParent : nullptr;
        if (!parent)
            continue;
        if (parent->fFirstChild == node) {
            parent->fFirstChild = node->fNextSibling;
        } else {
            for (FrontNode* c = parent->fFirstChild; c; c = c->fNextSibling)
                if (c->fNextSibling == node) {
                    c->fNextSibling = node->fNextSibling;
                    break;
                }
        }
        // The links are changed by hand here, so the child count has to be lowered by hand as
        // well.
        --parent->fChildCount;
        node->fNextSibling = nullptr;
        delete node;
    }
    nodes.clear();
}

namespace {

// The span that holds the position gets the value.
void SetSpanValueAt(SpanValueTable& table, double position, double value)
{
    // Both ends belong to a span and the first match wins: with spans 0 to 400 and 400 to 800,
    // position 400 sets the first. A position outside all spans changes nothing.
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        const SpanValueTable::Span& span = table.GetSpan(i);
        if (span.start <= position && position <= span.end) {
            table.SetSpanValue(span.start, span.end, value);
            return;
        }
    }
}

}  // namespace

// Only leaves with a door or drawer of type 'g' contribute, each with its front thickness. Top and
// bottom are set in the span under the middle of the leaf, left and right through the first span
// of their table.
void FrontNode::SetSpanTables(SpanValueTable& top, SpanValueTable& bottom, SpanValueTable& left,
                              SpanValueTable& right)
{
    ForSubtree(this, [&](FrontNode* n) {
        if (n->GetFirstChild())
            return;
        const FrontElement* element = nullptr;
        // The door goes first, but a door of another type does not hide a drawer of type 'g'.
        if (n->HasDoor() && n->Door().GetTypeCode() == 'g')
            element = &n->Door();
        else if (n->HasDrawer() && n->Drawer().GetTypeCode() == 'g')
            element = &n->Drawer();
        if (!element)
            return;
        const double value = element->GetFrontThickness();
        const double middle = (n->GetOutlineMinX() + n->GetOutlineMaxX()) / 2;
        if (n->GetSideNeighbour3() == kCarcassTop)
            SetSpanValueAt(top, middle, value);
        if (n->GetSideNeighbour4() == kCarcassBottom)
            SetSpanValueAt(bottom, middle, value);
        // An empty table has no span 0 to read, hence the count test.
        if (n->GetSideNeighbour1() == kCarcassLeft && left.GetCount() > 0)
            left.SetFirstValue(left.GetSpan(0).start, left.GetSpan(0).end, value);
        if (n->GetSideNeighbour2() == kCarcassRight && right.GetCount() > 0)
            right.SetFirstValue(right.GetSpan(0).start, right.GetSpan(0).end, value);
    });
}

// The back in pieces ----------------------------------------------------------------------------------

bool FrontNode::HasBackDividersBelow() const
{
    std::vector<const FrontNode*> stack;
    if (fFirstChild)
        stack.push_back(fFirstChild);
    std::unordered_set<const FrontNode*> seen{this};
    while (!stack.empty()) {
        const FrontNode* n = stack.back();
        stack.pop_back();
        // In a proper tree no node is met twice. If the links loop, the search gives up with false
        // rather than running forever.
        if (!seen.insert(n).second)
            return false;
        if (n->DividesBack())
            return true;
        if (n->fNextSibling)
            stack.push_back(n->fNextSibling);
        if (n->fFirstChild)
            stack.push_back(n->fFirstChild);
    }
    return false;
}

// Sides are 0 left, 1 right, 2 top, 3 bottom, so side ^ 1 gives the opposite one. For side 0 and
// fLeftId 5, it looks for a flagged node whose right id is 5. Ids of zero or below are not
// filtered out here; both callers in this file check for a positive id first.
bool FrontNode::HasFlaggedNodeAcross(int side) const
{
    if (side < 0 || side > 3)
        return false;
    const int32_t own[4] = {fLeftId, fRightId, fTopId, fBottomId};
    const int32_t neighbour = own[side];
    const int opposite = side ^ 1;
    bool any = false;
    ForSubtree(const_cast<FrontNode*>(this)->GetRoot(), [&](FrontNode* n) {
        const int32_t ids[4] = {n->fLeftId, n->fRightId, n->fTopId, n->fBottomId};
        any = any || (n->GetElementFlag() && ids[opposite] == neighbour);
    });
    return any;
}

// Changes a middle side from mode 1 to mode 2 when a flagged node lies on one side of it and none
// on the other. L-flagged and paired sides keep their mode.
void FrontNode::TakeGroovedBackIntoOpenMiddleSides()
{
    FrontNode* root = GetRoot();
    ForSubtree(root, [root](FrontNode* n) {
        if (n == root || !n->GetElementFlag())
            return;
        const int32_t ids[2] = {n->fLeftId, n->fRightId};
        for (int side = 0; side < 2; ++side) {
            FrontNode* k = ids[side] > 0 ? FindFrontNodeById(root, ids[side]) : nullptr;
            if (k && k->GetMode() == 1 && k->IsMiddleSide() && !k->GetLFlag() && !k->IsPaired() &&
                !n->HasFlaggedNodeAcross(side))
                k->SetMode(2);
        }
    });
}

// Changes a middle side next to this node from mode 0 to mode 1 when a flagged node lies beyond
// it. This node's own flag is not looked at.
void FrontNode::DivideGroovedBackAtMiddleSidesBeside()
{
    FrontNode* root = GetRoot();
    const int32_t ids[2] = {fLeftId, fRightId};
    for (int side = 0; side < 2; ++side) {
        FrontNode* k = ids[side] > 0 ? FindFrontNodeById(root, ids[side]) : nullptr;
        // A first child is left out, in line with CountBackPanelDivisions, where a first child
        // divides nothing.
        if (k && k->GetMode() == 0 && k->fParent && !k->IsFirstChild() && k->IsMiddleSide() && !k->GetLFlag() &&
            !k->IsPaired() && HasFlaggedNodeAcross(side))
            k->SetMode(1);
    }
}

// Returns the x ranges of the back along the top or bottom end, from left to right. The result is
// empty when every laid-out node there is flagged, so empty does not mean that there is no back.
std::vector<std::pair<double, double>> FrontNode::BackGrooveRunsAlongCarcassEnd(bool top, double rebateLeft,
                                                                                 double rebateRight)
{
    DividerNeighbourList list;
    list.Reset(top ? -3 : -4, 0, 0, 0, 0);
    CollectDividerNeighbours(list);
    // Nodes whose outline has no width are skipped, so they neither open the row nor add a run.
    const auto laidOut = [](const FrontNode& n) { return n.GetOutlineMaxX() > n.GetOutlineMinX(); };
    std::vector<const FrontNode*> backed;
    bool open = false;
    for (int i = 0; i < list.GetCount(0); ++i) {
        const FrontNode* n = list.GetAt(0, i);
        if (!n || !laidOut(*n))
            continue;
        open = open || !n->GetElementFlag();
        // A divided root keeps the flag the unit was made with: its segments say where the back stands.
        if (n->GetElementFlag() && (n->GetParent() || !n->GetFirstChild()))
            backed.push_back(n);
    }
    std::vector<std::pair<double, double>> runs;
    if (!open)
        return runs;
    // Merging compares a node only with the last run, so the nodes must come in order of their
    // left edge.
    std::sort(backed.begin(), backed.end(),
              [](const FrontNode* a, const FrontNode* b) { return a->GetOutlineMinX() < b->GetOutlineMinX(); });
    for (const FrontNode* n : backed) {
        // A node's outline reaches to the middle of the board beside it: its run ends at that board's face.
        const int32_t lowId = n->GetSideNeighbour1(), highId = n->GetSideNeighbour2();
        // The search starts at this node, so a board outside its subtree is not found and gets no
        // rebate, though the side dimension still comes off.
        const FrontNode* low = lowId > 0 ? FindFrontNodeById(this, lowId) : nullptr;
        const FrontNode* high = highId > 0 ? FindFrontNodeById(this, highId) : nullptr;
        double start = n->GetOutlineMinX() + (lowId > 0 ? n->GetFirstSideDimension() : 0);
        double end = n->GetOutlineMaxX() - (highId > 0 ? n->GetSecondSideDimension() : 0);
        // Beside a board of mode 2 the back reaches into the rebate. For nodes meeting at 600 with
        // side dimensions of 9.5, the left one ends at 590.5 and the right one starts at 609.5.
        // Rebates of 9.5 bring both to 600 and the two become one run; with rebates of 8 a gap of
        // 3 remains and they stay separate.
        if (low && low->GetMode() == 2)
            start -= rebateLeft;
        if (high && high->GetMode() == 2)
            end += rebateRight;
        if (!runs.empty() && std::fabs(runs.back().second - start) <= 0.1)
            runs.back().second = end;
        else
            runs.emplace_back(start, end);
    }
    return runs;
}

// Clears the marks of the whole tree, whichever node it is called on. FindNextBackPieceStart skips
// marked nodes, so old marks would hide pieces.
void FrontNode::ClearBackPieceMarks()
{
    ForSubtree(GetRoot(), [](FrontNode* n) { n->SetMark(false); });
}

// Returns the same node again until it is marked, and neither this method nor CollectBackPiece
// sets marks: the caller has to mark each piece before asking for the next. Null means no start
// was found.
FrontNode* FrontNode::FindNextBackPieceStart()
{
    FrontNode* root = GetRoot();
    std::vector<FrontNode*> stack{root};
    std::unordered_set<const FrontNode*> seen;
    while (!stack.empty()) {
        FrontNode* n = stack.back();
        stack.pop_back();
        if (!seen.insert(n).second)
            return nullptr;
        if (n != root && n->fNextSibling)
            stack.push_back(n->fNextSibling);
        // A node with back dividers inside is no piece itself; its children are searched instead.
        if (n->HasBackDividersBelow()) {
            if (n->fFirstChild)
                stack.push_back(n->fFirstChild);
            continue;
        }
        if (n->GetMark())
            continue;
        // After a marked sibling: the rest of a run whose outlines stopped merging.
        const FrontNode* previous = n->GetPreviousSibling();
        // Otherwise the node belongs to the run of its unmarked previous sibling. With children A,
        // B, C and D, where only C divides the back, A starts the first piece; once A and B are
        // marked, C starts the second.
        if (!previous || n->DividesBack() || previous->GetMark() || previous->HasBackDividersBelow())
            return n;
    }
    return nullptr;
}

// Only the following siblings are tested, so a start that itself divides the back is still in its
// run. In A, B, C, D with C dividing, A gives A and B, and C gives C and D.
int FrontNode::CollectBackPiece(std::vector<FrontNode*>& run)
{
    run.assign(1, this);
    std::unordered_set<const FrontNode*> seen{this};
    for (FrontNode* s = fNextSibling; s && !s->DividesBack() && !s->HasBackDividersBelow(); s = s->fNextSibling) {
        if (!seen.insert(s).second)
            break;
        run.push_back(s);
    }
    return int(run.size());
}
