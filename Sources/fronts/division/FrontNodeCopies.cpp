// A node's door, drawer and blind front copied from another node or the element clipboard, added,
// removed and exchanged over a subtree, together with the fitting records that belong to them.

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

char MirroredHingeSide(char side, bool mirror)
{
    const char c = char(std::tolower(static_cast<unsigned char>(side)));
    if (!mirror)
        return c;
    return c == 'l' ? 'r' : c == 'r' ? 'l' : c;
}

// Copies of the records of the code and id, last first.
std::vector<FittingRecord> RecordsOf(FittingList& list, uint32_t code, int32_t id)
{
    std::vector<FittingRecord> out;
    for (int16_t i = list.GetCount(); i-- > 0;) {
        const FittingRecord* r = list.GetAt(i);
        if (r && r->GetComponentCode() == code && r->GetComponentId() == id)
            out.push_back(*r);
    }
    return out;
}

// The element parts of a door or blind front copy.
void CopyLeafElement(FrontElement& d, const FrontElement& s, bool mirror)
{
    d.SetState(s.GetState());
    d.SetTypeCode(s.GetTypeCode());
    d.SetHingeSide(MirroredHingeSide(s.GetHingeSide(), mirror));
    d.SetOpeningAngle1(s.GetOpeningAngle1());
    d.SetOpeningAngle2(s.GetOpeningAngle2());
    for (int i = 0; i < 5; ++i)
        d.SetGap(i, s.GetGap(i));
    d.SetThickness(s.GetThickness());
    d.CopyDesignFrom(s, true);
    if (s.GetHandleName()[0] != 0) {
        d.CopyHandleFrom(s, mirror, false);
    } else {
        d.SetHandleCount(0);
        d.SetHandleName("");
    }
    if (s.GetFrontMaterial().IsSet())
        d.SetFrontMaterial(s.GetFrontMaterial());
}

void ZeroFrontChamfers(FrontElement& e)
{
    for (int i = 0; i < 8; ++i)
        e.SetFrontChamfer(i, 0);
}

void CopyChamfers(FrontElement& d, const FrontElement& s)
{
    for (int i = 0; i < 8; ++i) {
        d.SetFrontChamfer(i, s.GetFrontChamfer(i));
        d.SetBackChamfer(i, s.GetBackChamfer(i));
    }
    d.SetChamferCode(s.GetChamferCode());
}

struct ExchangeGroups {
    bool a, b, c, d, e, h, g;
};

// A mitred front's edges are its mitres: it keeps no chamfer, as its front page stores none for it.
void DropChamfersOfAMitredFront(FrontElement& t, const ExchangeGroups& x)
{
    if (!(x.a || x.g) || std::tolower(static_cast<unsigned char>(t.GetTypeCode())) != 'g')
        return;
    for (int bit = 0; bit < 8; ++bit)
        t.SetChamferBit(bit, false);
}

// A modern frame is built of its sections: the front takes it as the front editor stores one, without the
// classic panel and muntins the template kept from its favourite (which its code would still name), both
// continuity flags set, and the groups of its sections: those the user chose on the template, else the
// front's own, else the kinds of its part.
void TakeModernFrame(FrontElement& t, const FrontElement& s, char front)
{
    if (s.GetKind() != 2)
        return;
    t.SetHasFilling(false);
    t.SetHasBars(false);
    t.SetFrameFlagA(true);
    t.SetFrameFlagB(true);
    for (int n = FrontNode::kFirstSectionGroup; n <= 9; ++n)
        if (s.GetConstructionGroup(n).IsUserNamed())
            t.SetConstructionGroup(n, s.GetConstructionGroup(n));
    FrontNode::FillUnsetSectionGroups(t, front);
}

// The door and blind-front columns of the exchange. A blind front has no leaves: the kind gives it its
// construction and hinge side only, and a door takes the template's count only as a single door or a pair
// (a favourite without "AnzahlTueren" names none, which would remove the door).
void ExchangeLeaf(FrontElement& t, const FrontElement& s, const ExchangeGroups& x, bool leaves)
{
    if (x.a) {
        if (leaves && (s.GetState() == 1 || s.GetState() == 2))
            t.SetState(s.GetState());
        t.SetTypeCode(s.GetTypeCode());
        t.SetHingeSide(s.GetHingeSide());
    }
    if (x.b) {
        t.SetOpeningAngle1(s.GetOpeningAngle1());
        t.SetOpeningAngle2(s.GetOpeningAngle2());
    }
    if (x.c)
        t.CopyHandleFrom(s, false, x.h);
    if (x.d)
        for (int i = 0; i < 5; ++i)
            t.SetGap(i, s.GetGap(i));
    if (x.e) {
        t.CopyDesignFrom(s, true);
        ZeroFrontChamfers(t);
        TakeModernFrame(t, s, leaves ? 'T' : 'B');
    }
    if (x.g) {
        t.SetThickness(s.GetThickness());
        t.ResetFrame();
        CopyChamfers(t, s);
        if (s.GetFrontMaterial().IsSet())
            t.SetFrontMaterial(s.GetFrontMaterial());
    }
    DropChamfersOfAMitredFront(t, x);
}

// Whether a front covers the carcass's edges and dividers (face mounted) rather than standing between them.
bool FaceMounted(const FrontNode& node)
{
    const FrontElement* e = node.GetActiveElement();
    const char type = e ? char(std::tolower(static_cast<unsigned char>(e->GetTypeCode()))) : 0;
    return type == 'a' || type == 's' || type == 'b';
}

struct Beside {
    const FrontNode* owner = nullptr;  // the segment whose divider (if any) stands on the edge
    const FrontNode* front = nullptr;  // the segment across the edge, when it holds a front
};

// The segment across a node's edge (0 left, 1 right, 2 top, 3 bottom) within its parent's division. An edge's
// neighbour id names the segment whose divider stands there: the one right of or over it, the node itself
// on its left and below.
Beside SegmentBeside(const FrontNode& node, int edge)
{
    const FrontNode* parent = node.GetParent();
    if (!parent || parent->GetOrientation() != (edge < 2 ? 'V' : 'H'))
        return {};
    const auto ids = [](const FrontNode& n) {
        return std::array<int32_t, 4>{n.GetSideNeighbour1(), n.GetSideNeighbour2(), n.GetSideNeighbour3(),
                                      n.GetSideNeighbour4()};
    };
    const int32_t id = ids(node)[size_t(edge)];
    if (id <= 0)
        return {};
    const FrontNode* owner = id == node.GetId() ? &node : FindFrontNodeById(node.GetRoot(), id);
    const FrontNode* beside = id == node.GetId() ? nullptr : owner;
    if (!beside)
        for (const FrontNode* s = parent->GetFirstChild(); s && !beside; s = s->GetNextSibling())
            if (s != &node && ids(*s)[size_t(edge ^ 1)] == id)
                beside = s;
    if (!owner || !beside || !(beside->HasDoor() || beside->HasDrawer() || beside->HasBlindFront()))
        return {};
    return {owner, beside};
}

// Whether a node's front meets the front of the segment beside it across its edge with one gap between
// them: no divider stands between them, or both are face mounted over it.
bool MeetsAFrontBeside(const FrontNode& node, int edge)
{
    const Beside b = SegmentBeside(node, edge);
    return b.front && (b.owner->GetKindLetter() <= ' ' || (FaceMounted(node) && FaceMounted(*b.front)));
}

// Whether a node's edge meets another front with no board between them, where no hinge plate has a hold.
bool MeetsAFrontWithoutBoard(const FrontNode& node, int edge)
{
    const Beside b = SegmentBeside(node, edge);
    return b.front && b.owner->GetKindLetter() <= ' ';
}

// A single door takes the template's hinge side where a board carries its plates; where that edge meets the
// door beside it with no divider between (two doors side by side), it hangs on the opposite edge instead.
void HangOnABoard(FrontNode& node)
{
    FrontElement& door = node.GetDoor();
    if (door.GetState() != 1)
        return;
    static constexpr char kEdgeLetters[] = {'l', 'r', 'o', 'u'};
    const char hinge = char(std::tolower(static_cast<unsigned char>(door.GetHingeSide())));
    for (int edge = 0; edge < 4; ++edge)
        if (hinge == kEdgeLetters[edge] && MeetsAFrontWithoutBoard(node, edge) &&
            !MeetsAFrontWithoutBoard(node, edge ^ 1))
            door.SetHingeSide(kEdgeLetters[edge ^ 1]);
}

// Fronts side by side or one over the other meet with one gap, not with the gaps of both edges: doors side
// by side as a pair's leaves do, half the centre gap each; other edges half their own gap each.
void HalveGapsTowardFrontsBeside(FrontNode& node, FrontElement& front, bool door)
{
    for (int edge = 0; edge < 4; ++edge)
        if (MeetsAFrontBeside(node, edge))
            front.SetGap(edge, (door && edge < 2 ? front.GetGap(4) : front.GetGap(edge)) / 2);
}

// A lock stands in the handle's place: a front with one keeps it and takes no handle.
ExchangeGroups WithoutHandleOnALock(ExchangeGroups x, const FrontNode& node, FittingList* list)
{
    if (x.c && list && list->FindLockBox(node.GetId()))
        x.c = false;
    return x;
}

// The hinge sets follow the door's count: a pair's second leaf hangs as its first, a single door has none.
void FollowLeafCount(FrontNode& node, int16_t before, FittingList* list)
{
    const int16_t after = node.GetDoor().GetState();
    if (!list || before == after)
        return;
    const int32_t first = node.GetId(), second = first + kSecondLeafIdOffset;
    list->RemoveMatching(kCodeDOOR, second, FittingList::kAnySide);
    if (after != 2)
        return;
    for (FittingRecord copy : RecordsOf(*list, kCodeDOOR, first)) {
        copy.SetComponentId(second);
        list->Add(copy);
    }
}

void ExchangeDrawer(FrontElement& t, const FrontElement& s, const ExchangeGroups& x)
{
    if (x.a && t.GetTypeCode() != 'o')
        t.SetTypeCode(s.GetTypeCode());
    if (x.b)
        t.SetDrawerOpening(s.GetDrawerOpening());
    if (x.c)
        t.CopyHandleFrom(s, false, x.h);
    if (x.d)
        for (int i = 0; i < 5; ++i)
            t.SetGap(i, s.GetGap(i));
    if (x.e) {
        t.CopyDesignFrom(s, false);
        ZeroFrontChamfers(t);
        // Filling, bars, rails and stiles: the source's where they are set.
        for (int n : {2, 1, 3, 4})
            if (s.GetConstructionGroup(n).IsSet())
                t.SetConstructionGroup(n, s.GetConstructionGroup(n));
        TakeModernFrame(t, s, 'S');
    }
    if (x.g) {
        t.SetThickness(s.GetThickness());
        t.ResetFrame();
        CopyChamfers(t, s);
        if (s.GetFrontMaterial().IsSet())
            t.SetFrontMaterial(s.GetFrontMaterial());
    }
    DropChamfersOfAMitredFront(t, x);
}

template <class F>
void ForSubtree(FrontNode* node, F f)
{
    node->WalkTree([](FrontNode* n, void* context) { (*static_cast<F*>(context))(n); }, &f);
}

}  // namespace

// The box behind a front so kept moves with its back.
void FrontNode::KeepInsetFrontFlush(const FrontElement& front, double before)
{
    const char type = char(std::tolower(static_cast<unsigned char>(front.GetTypeCode())));
    const double recess = GetDividerSideValue(), after = GetFrontBoardThicknessOf(front);
    if (recess > 0 && type != 'g' && type != 'c' && type != 'o' && std::fabs(after - before) > 1e-9)
        SetDividerSideValue(recess + after - before);
}

void FrontNode::CopyDoorFrom(const FrontNode* source, bool mirror, FittingList* list)
{
    if (!source)
        return;
    CopyLeafElement(GetDoor(), source->Door(), mirror);
    if (!list)
        return;
    const int leaves = Door().GetState() == 2 ? 2 : 1;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const int32_t offset = leaf == 0 ? 0 : kSecondLeafIdOffset;
        for (FittingRecord copy : RecordsOf(*list, kCodeDOOR, source->GetId() + offset)) {
            copy.SetComponentId(fId + offset);
            if (copy.GetFittingKind() == 2)
                copy.SetQuantity(GetDefaultHingeCount(nullptr));
            list->AddUnique(this, copy);
        }
    }
}

void FrontNode::CopyBlindFrontFrom(const FrontNode* source, bool mirror, FittingList* /*list*/)
{
    if (source)
        CopyLeafElement(GetBlindFront(), source->BlindFront(), mirror);
}

void FrontNode::CopyDrawerFrom(const FrontNode* source, bool mirror, FittingList* list)
{
    if (!source)
        return;
    const FrontElement& s = source->Drawer();
    FrontElement& d = GetDrawer();
    d.SetState(s.GetState());
    d.SetTypeCode(s.GetTypeCode());
    for (int i = 0; i < 5; ++i)
        d.SetGap(i, s.GetGap(i));
    d.SetThickness(s.GetThickness());
    d.SetDrawerOpening(s.GetDrawerOpening());
    if (source != this)
        GetDrawerBox() = source->GetDrawerBox();
    if (s.GetFrontMaterial().IsSet())
        d.SetFrontMaterial(s.GetFrontMaterial());
    d.CopyDesignFrom(s, false);
    if (s.GetHandleName()[0] != 0)
        d.CopyHandleFrom(s, mirror, false);
    if (!list)
        return;
    for (uint32_t code : {kCodeDRWF, kCodeDRWZ}) {
        const std::vector<FittingRecord> records = RecordsOf(*list, code, source->GetId());
        if (records.empty())
            continue;
        FittingRecord first = records.back();
        first.SetComponentId(fId);
        list->AddUnique(this, first);
    }
}

void FrontNode::PasteDoor(bool mirror, FittingList* list)
{
    FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetDoorSourceNode();
    if (source && source->HasDoor())
        CopyDoorFrom(source, mirror, list);
}

void FrontNode::PasteDrawer(bool mirror, FittingList* list)
{
    FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetFrontSourceNode();
    if (source && source->HasDrawer())
        CopyDrawerFrom(source, mirror, list);
}

void FrontNode::PasteBlindFront(bool mirror, FittingList* list)
{
    FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetBlindFrontSourceNode();
    if (source && source->HasBlindFront())
        CopyBlindFrontFrom(source, mirror, list);
}

void FrontNode::AddDoor(CabinetUnit& unit)
{
    const FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetDoorSourceNode();
    // A preset holds no state: the added door is there, before its favourite's hinges are read for it.
    if (GetDoor().GetState() <= 0)
        GetDoor().SetState(1);
    if (source && source->HasDoor())
        PasteDoor(false, unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr);
    else
        ApplyDoorDefaults(unit);
}

void FrontNode::AddBlindFront(CabinetUnit& unit)
{
    const FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetBlindFrontSourceNode();
    if (source && source->HasBlindFront())
        PasteBlindFront(false, unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr);
    else
        ApplyBlindFrontDefaults(unit);
    if (GetBlindFront().GetState() <= 0)
        GetBlindFront().SetState(1);
}

void FrontNode::AddDrawer(CabinetUnit& unit)
{
    FrontElement& drawer = GetDrawer();
    if (drawer.GetState() < 0) {
        drawer.SetState(int16_t(-drawer.GetState()));
        return;
    }
    const FrontNode* source = RezevaVozazezOdoziderezi::Instance()->GetFrontSourceNode();
    if (source && source->HasDrawer())
        PasteDrawer(false, unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr);
    else
        ApplyDrawerDefaults(unit);
    if (GetDrawer().GetState() <= 0)
        GetDrawer().SetState(1);
}

void FrontNode::RemoveDoor(FittingList* list)
{
    FrontElement& door = GetDoor();
    door.SetState(int16_t(-door.GetState()));
    door.SetHandleName("");
    if (!list)
        return;
    list->RemoveMatching(kCodeDOOR, fId, FittingList::kAnySide);
    list->RemoveMatching(kCodeDOOR, fId + kSecondLeafIdOffset, FittingList::kAnySide);
    list->RemoveLockFittings(fId);
}

void FrontNode::RemoveDrawer(FittingList* list)
{
    FrontElement& drawer = GetDrawer();
    drawer.SetState(int16_t(-drawer.GetState()));
    drawer.SetHandleName("");
    if (!list)
        return;
    for (uint32_t code : {kCodeDRWF, kCodeDRWZ, kCodeDRWV, kCodeDRVV, kCodeDRVH})
        list->RemoveMatching(code, fId, FittingList::kAnySide);
    list->RemoveLockFittings(fId);
}

void FrontNode::RemoveBlindFront(FittingList* list)
{
    FrontElement& blind = GetBlindFront();
    blind.SetState(int16_t(-blind.GetState()));
    blind.SetHandleName("");
    if (!list)
        return;
    list->RemoveMatching(kCodeFRBL, fId, FittingList::kAnySide);
    list->RemoveMatching(kCodeFRBL, fId + kSecondLeafIdOffset, FittingList::kAnySide);
}

void FrontNode::RemoveFittingKinds13And14(FittingList* list)
{
    if (!list)
        return;
    for (int16_t kind : {13, 14})
        list->RemoveByText(kCodeFAUF, fId, kind, FittingList::kAnySide, nullptr);
}

void FrontNode::RemoveDividerFittings(FittingList* list, char side)
{
    if (!list)
        return;
    for (int16_t kind : {0, 8, 6, 7, 16})
        list->RemoveByText(kCodeFAUF, fId, kind, side, nullptr);
}

void FrontNode::RemoveShelfSupportFittings(FittingList* list)
{
    if (list)
        list->RemoveByText(kCodeFAUF, fId, 3, FittingList::kAnySide, nullptr);
}

void FrontNode::ExchangeDoors(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool h, bool g,
                              FittingList* list)
{
    const FrontElement s = source.Door();
    ForSubtree(this, [&](FrontNode* n) {
        if (!n->HasDoor())
            return;
        const int16_t leaves = n->GetDoor().GetState();
        const char hinge = n->GetDoor().GetHingeSide();
        const double thickness = GetFrontBoardThicknessOf(n->GetDoor());
        ExchangeLeaf(n->GetDoor(), s, WithoutHandleOnALock({a, b, c, d, e, h, g}, *n, list), true);
        n->KeepInsetFrontFlush(n->GetDoor(), thickness);
        if (d)
            HalveGapsTowardFrontsBeside(*n, n->GetDoor(), true);
        if (a)
            HangOnABoard(*n);
        FollowLeafCount(*n, leaves, list);
        n->GetDoor().MoveHandlesToNewHanging(leaves, hinge);
        // The template's hinge side with the door's own handle, or the reverse, may meet on one edge.
        n->GetDoor().MoveHandlesOffHingeEdge();
    });
}

void FrontNode::ExchangeBlindFronts(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool h, bool g)
{
    const ExchangeGroups x{a, b, c, d, e, h, g};
    const FrontElement s = source.BlindFront();
    ForSubtree(this, [&](FrontNode* n) {
        if (!n->HasBlindFront())
            return;
        const double thickness = GetFrontBoardThicknessOf(n->GetBlindFront());
        ExchangeLeaf(n->GetBlindFront(), s, x, false);
        n->KeepInsetFrontFlush(n->GetBlindFront(), thickness);
        // A blind front meets the door or drawer beside it with one gap, as they meet it.
        if (d)
            HalveGapsTowardFrontsBeside(*n, n->GetBlindFront(), false);
    });
}

void FrontNode::TakeUnsetBoxThicknesses(double frontThickness)
{
    if (GetSBValue(1) == 0)
        SetSBValue(1, frontThickness);
    if (GetSRValue(3) == 0)
        SetSRValue(3, frontThickness);
    if (GetSVValue(3) == 0)
        SetSVValue(3, frontThickness);
    if (GetSZValue(3) == 0)
        SetSZValue(3, frontThickness);
    if (GetSFValue(2) == 0)
        SetSFValue(2, frontThickness);
}

void FrontNode::ExchangeDrawers(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool h, bool g,
                                FittingList* list)
{
    const FrontElement s = source.Drawer();
    ForSubtree(this, [&](FrontNode* n) {
        if (!n->HasDrawer())
            return;
        // A new frame or board of the front leaves the box as it was: its boards that take the front's
        // thickness keep the old front's.
        if (e || g)
            n->TakeUnsetBoxThicknesses(n->GetDrawer().GetFrontThickness());
        const double thickness = GetFrontBoardThicknessOf(n->GetDrawer());
        ExchangeDrawer(n->GetDrawer(), s, WithoutHandleOnALock({a, b, c, d, e, h, g}, *n, list));
        n->KeepInsetFrontFlush(n->GetDrawer(), thickness);
        if (d)
            HalveGapsTowardFrontsBeside(*n, n->GetDrawer(), false);
    });
}
