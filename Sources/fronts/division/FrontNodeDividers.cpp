// Divider operations: comparisons, fitting copies between equal dividers, terminations of paired
// dividers, carcass ends and the move of a divider onto the hole-row grid.

#include <cmath>
#include <cstdio>
#include <set>

#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"

// Compares dividers, carries fittings from one to another, finds middle sides that meet the
// carcass and works out how far a divider must shift to reach the hole grid. The comparisons
// decide how much CopyDividerFittingsFrom may take over: a full match copies the whole set, a
// looser one only matching ends. Terminations sit in four slots, 0 and 1 for the first board's top
// and bottom end, 2 and 3 for the second board of a pair. Fitting sides follow the same order as
// l, L, r, R. GetHoleGridDistance only measures; MoveDividerBy changes the sizes and lays out the
// parent again.
bool FrontNode::HasSameDividerAs(const FrontNode& o) const
{
    if (IsShelf() != o.IsShelf() || IsConstructionBottom() != o.IsConstructionBottom() ||
        GetTRFlag() != o.GetTRFlag() || IsMiddleSide() != o.IsMiddleSide())
        return false;
    if (fThickness != o.fThickness || GetLFlag() != o.GetLFlag() || IsPaired() != o.IsPaired())
        return false;
    // Terminations count only for middle sides, and slots 2 and 3 only when paired, so leftover
    // values in unused slots cannot make two dividers differ.
    if (IsMiddleSide() && (fTerminations[0] != o.fTerminations[0] || fTerminations[1] != o.fTerminations[1]))
        return false;
    if (IsPaired() && (fTerminations[2] != o.fTerminations[2] || fTerminations[3] != o.fTerminations[3]))
        return false;
    return true;
}

bool FrontNode::IsSameMiddleSideAs(const FrontNode& o) const
{
    return o.IsMiddleSide() && IsMiddleSide() && fThickness == o.fThickness && GetLFlag() == o.GetLFlag();
}

bool FrontNode::IsSameShelfAs(const FrontNode& o) const { return IsShelf() && o.IsShelf(); }

bool FrontNode::IsSameConstructionBottomAs(const FrontNode& o) const
{
    // Both flags must be clear on both nodes, because a construction bottom carrying the L or TR
    // flag is matched by the comparisons below instead.
    return IsConstructionBottom() && o.IsConstructionBottom() && !GetLFlag() && !o.GetLFlag() && !GetTRFlag() &&
           !o.GetTRFlag();
}

bool FrontNode::IsSameTRDividerAs(const FrontNode& o) const
{
    return o.GetTRFlag() && IsConstructionBottom() == o.IsConstructionBottom() && GetTRFlag() && !GetLFlag();
}

bool FrontNode::IsSameLDividerAs(const FrontNode& o) const
{
    return o.GetLFlag() && IsConstructionBottom() == o.IsConstructionBottom() && GetLFlag() && !GetTRFlag();
}

void FrontNode::CopyDividerFittingsFrom(FittingList& list, const FrontNode& o, const BeschlagFilter* filter)
{
    // A node whose kind letter is a blank takes no divider fittings.
    if (fKindLetter == ' ')
        return;
    auto all = [&] {
        list.ReplaceNodeFittings(fId, o.fId, filter);
        CopyDivisionEntriesFrom(o);
    };
    // The target side comes first and the source side second, the same order as the node ids.
    auto side = [&](char to, char from) { list.ReplaceNodeFittingsOfSide(fId, to, o.fId, from, filter); };
    const int32_t* ok = o.fTerminations;
    const int32_t* tk = fTerminations;
    if (IsSameShelfAs(o) && fKindLetter == o.fKindLetter) {
        all();
        return;
    }
    // These kinds have no upper-case end sides to fill, so only l and r are replaced, followed by
    // the division entries.
    if ((IsSameTRDividerAs(o) || IsSameLDividerAs(o) || IsSameConstructionBottomAs(o)) && fKindLetter == o.fKindLetter) {
        side('l', 'l');
        side('r', 'r');
        CopyDivisionEntriesFrom(o);
        return;
    }
    if (!IsSameMiddleSideAs(o))
        return;
    if (HasSameDividerAs(o)) {
        all();
        return;
    }
    // A single board feeds both boards of the pair, but only at ends with the same termination.
    // With source ends 2, 2 and target slots 2, 2, 3, 3, sides l and L are filled while r and R
    // keep what they had.
    if (!o.IsPaired() && IsPaired()) {
        if (ok[0] == tk[0]) side('l', 'l');
        if (ok[1] == tk[1]) side('L', 'L');
        if (ok[0] == tk[2]) side('r', 'l');
        if (ok[1] == tk[3]) side('R', 'L');
    } else if (o.IsPaired() && !IsPaired()) {
        // The source's first board is preferred; its second is tried only when the first has a
        // different termination. Source slots 0 and 2 holding 2 and 3, with a target end of 3,
        // therefore copy r to l.
        if (ok[0] == tk[0]) side('l', 'l');
        else if (ok[2] == tk[0]) side('l', 'r');
        if (ok[1] == tk[1]) side('L', 'L');
        else if (ok[3] == tk[1]) side('L', 'R');
    } else if (o.IsPaired() && IsPaired()) {
        if (ok[0] == tk[0]) side('l', 'l');
        else if (ok[2] == tk[0]) side('l', 'r');
        if (ok[0] == tk[2]) side('r', 'l');
        else if (ok[2] == tk[2]) side('r', 'r');
        if (ok[1] == tk[1]) side('L', 'L');
        else if (ok[3] == tk[1]) side('L', 'R');
        if (ok[1] == tk[3]) side('R', 'L');
        else if (ok[3] == tk[3]) side('R', 'R');
    } else {
        return;
    }
    CopyDivisionEntriesFrom(o);
}

void FrontNode::CopyLeftTerminationsToRight()
{
    fTerminations[2] = fTerminations[0];
    fTerminations[3] = fTerminations[1];
    // After the copy both boards have equal ends, which a pair may not keep for values 2 and 3. On
    // an unpaired node this call returns at once and the plain copy stays.
    NormalisePairedTerminations();
}

void FrontNode::NormalisePairedTerminations()
{
    if (!IsPaired())
        return;
    for (int k : {0, 1}) {
        int32_t& a = fTerminations[k];
        int32_t& b = fTerminations[k + 2];
        // For values 2 and 3 a pair ends up as 2 on the first board and 3 on the second: 3/3, 2/2
        // and 3/2 all become 2/3. Combinations with another value are left as they are.
        if ((a == 3 && b == 3) || (a == 2 && b == 2) || (a == 3 && b == 2)) {
            a = 2;
            b = 3;
        }
    }
}

void FrontNode::AdjustPairedConnections()
{
    std::set<const FrontNode*> met;
    FrontNode* a = this;
    // Climbs to the nearest node, this one included, whose top and bottom links are both negative.
    // The set of visited nodes ends the climb if the parent links form a loop.
    while (a && !(a->fTopId < 0 && a->fBottomId < 0)) {
        if (!met.insert(a).second)
            return;
        a = a->fParent;
    }
    if (!a)
        return;
    // The second board of this pair gets 3 at both ends, and the paired neighbour to the right
    // gets 2 on its first board, so the boards facing each other across the opening differ.
    if (a->IsPaired())
        a->fTerminations[2] = a->fTerminations[3] = 3;
    if (a->fRightId > 0)
        if (FrontNode* b = a->FindById(a->fRightId); b && b != a && b->IsPaired())
            b->fTerminations[0] = b->fTerminations[1] = 2;
}

void FrontNode::RemoveClothesRails(FittingList& list) const
{
    // Runs from the end, since removing an entry shifts those behind it and a forward loop would
    // skip one.
    for (int16_t i = list.GetCount() - 1; i >= 0; --i) {
        const FittingRecord* r = list.GetAt(i);
        if (r && r->GetComponentCode() == kCodeFAUF && r->GetComponentId() == fId &&
            IsClothesRailFittingKind(r->GetFittingKind()))
            list.RemoveAt(i);
    }
}

int FrontNode::CountSpecialCarcassEnds()
{
    int count = 0;
    if (!fFirstChild)
        return 0;
    struct Ctx {
        int* count;
    } ctx{&count};
    // The walk takes a plain function pointer, so the lambdas capture nothing and reach the
    // counter through the void pointer. A middle side with a nonzero termination at both carcass
    // ends adds two.
    fFirstChild->WalkFrom(
        [](FrontNode* n, void* p) {
            if (!n->IsMiddleSide())
                return;
            int& c = *static_cast<Ctx*>(p)->count;
            if (n->fTopId < 0 && n->fTerminations[0] != 0)
                ++c;
            if (n->fBottomId < 0 && n->fTerminations[1] != 0)
                ++c;
        },
        &ctx);
    return count;
}

int FrontNode::CollectCarcassMiddleSides(std::vector<FrontNode*>& list)
{
    list.clear();
    WalkTree(
        [](FrontNode* n, void* p) {
            // One end without a node above or below is enough. The list holds pointers to nodes
            // the tree keeps, so it must not outlive changes to the tree.
            if (n->IsMiddleSide() && !n->GetLFlag() && n->fParent && !n->IsFirstChild() &&
                (n->fTopId < 0 || n->fBottomId < 0))
                static_cast<std::vector<FrontNode*>*>(p)->push_back(n);
        },
        &list);
    return int(list.size());
}

int FrontNode::CollectCarcassBottomLeaves(std::vector<FrontNode*>& list)
{
    list.clear();
    WalkTree(
        [](FrontNode* n, void* p) {
            if (!n->fFirstChild && n->fBottomId < 0)
                static_cast<std::vector<FrontNode*>*>(p)->push_back(n);
        },
        &list);
    return int(list.size());
}

void FrontNode::RemoveMiddleSideEndFittings(CabinetUnit& unit)
{
    if (!unit.GetFittings())
        return;
    struct Ctx {
        FittingList* list;
        int32_t id;
    } ctx{&unit.GetFittings()->GetList(), fId};
    // Starts at the root because a middle side ending on this divider may lie in another branch.
    // Links are compared by id, so this has to run while the divider's id is still in use.
    GetRoot()->WalkTree(
        [](FrontNode* n, void* p) {
            auto* c = static_cast<Ctx*>(p);
            if (!n->IsMiddleSide())
                return;
            // A middle side below this divider loses its top fittings, l and r; one above it loses
            // its bottom fittings, L and R.
            if (n->fTopId == c->id)
                for (char s : {'l', 'r'})
                    c->list->RemoveMatching(kCodeFAUF, n->fId, s);
            if (n->fBottomId == c->id)
                for (char s : {'L', 'R'})
                    c->list->RemoveMatching(kCodeFAUF, n->fId, s);
        },
        &ctx);
}

double FrontNode::GetHoleGridDistance(CabinetUnit& unit)
{
    FittingRecord* r = nullptr;
    if (unit.GetFittings()) {
        FittingList& list = unit.GetFittings()->GetList();
        r = list.Find(kCodeFAUF, fId, FittingList::kAnySide, 0);
        if (!r)
            r = list.Find(kCodeFAUF, fId, FittingList::kAnySide, 3);
    }
    Extended2DPoly outline = Outline();
    const EdgeLine3D left = outline.GetVertexCount() > 0 ? outline.ComputeBodyEdge2() : EdgeLine3D();
    // The height starts from the lowest point of the left body edge, or of the whole outline when
    // that edge has no segments.
    double s = left.GetSegmentCount() > 0 ? left.GetMinY() : GetOutlineMinY();
    if (unit.HasPlinth()) {
        if (unit.GetPolygonKind() == 2) {
            if (!(unit.HasSidesToBottom() && unit.HasPlinthHoleRow()))
                s -= unit.GetPlinthHeight();
        } else if (unit.HasSidesToBottom() && unit.HasPlinthHoleRow()) {
            s += unit.GetPlinthHeight();
        }
    }
    const double d = (IsShelf() ? GetLowerBoardDimension() : 0) + (r ? ShelfSupportOffset(*r) : 0);
    double p = s - d;
    // A fitting of kind 0 replaces the height found above with one taken from the division value.
    // With s 500, v 40 and b 19, code 'u' gives 521 and any other code 479.
    if (r && r->GetFittingKind() == 0) {
        const double v = fDivisionValues[1], b = GetLowerBoardDimension();
        p = fDivisionCodes[1] == 'u' ? s + (v - b) : s + (b - v);
    }
    const double spacing = unit.GetGridSpacing();
    // Without a spacing the grid has no line to move to.
    if (!(spacing > 0))
        return 0;
    double g = unit.GetGridStartOffset();
    // Goes up to the next grid line at or above p. With start 37, spacing 32 and p 500, 463 / 32
    // rounds up to 15, so g is 517 and the result 17. A p below the start moves to the start
    // itself.
    if (p > g)
        g += std::ceil((p - g) / spacing) * spacing;
    // Catches a rounding error that leaves g just under p, so the returned distance is not
    // negative.
    while (g < p)
        g += spacing;
    return g - p;
}

void FrontNode::MoveDividerBy(CabinetUnit& unit, double x)
{
    FrontNode* p = fParent;
    if (!p)
        return;
    std::vector<double> e;
    p->GetChildExtents(e);
    const int i = p->GetChildPosition(this);
    // Refuses a move larger than the extent it is taken from; the negated test also rejects a NaN.
    if (i < 1 || i > int(e.size()) || !(x <= e[size_t(i - 1)]))
        return;
    // The amount passes from one extent to the one before it, which keeps their sum. With 300 and
    // 400, i 2 and x 17, they become 317 and 383. For i 1 nothing takes up the amount.
    e[size_t(i - 1)] -= x;
    if (i > 1)
        e[size_t(i - 2)] += x;
    p->fSizeUnit = 'm';
    p->fDimensionBasis = 'r';
    size_t k = 0;
    // All children get a new size text, not just the two changed, so that they agree with the unit
    // and basis set on the parent. This relies on GetChildExtents giving an entry per child.
    for (FrontNode* c = p->fFirstChild; c; c = c->fNextSibling, ++k) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", e[k]);
        TXString t(text);
        NormaliseLengthText(t);
        c->SetSizeText(t.c_str());
    }
    // Has to come last, since the layout works from the sizes just written.
    p->Layout(unit.GetFrontAufteilungModel(), 0, 0, true);
}

bool FrontNode::StandsOnBottomBoard(CabinetUnit& unit) const { return unit.HasBottomBoard() && fBottomId == -4; }
