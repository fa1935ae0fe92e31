// The unit's fittings per element group: copies and replaces for the element dialogs, the fittings of a
// front subtree, and the number of pieces one record stands for.

#include <algorithm>
#include <cmath>

#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthModel.h"

namespace {

constexpr uint32_t kCodeBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kCodeDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kCodeDRVH = MakeTag('D', 'R', 'V', 'H');
constexpr uint32_t kCodeDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kCodeDRWZ = MakeTag('D', 'R', 'W', 'Z');
constexpr uint32_t kCodeFAUF = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kCodeFRBL = MakeTag('F', 'R', 'B', 'L');
constexpr uint32_t kCodePLIN = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kCodeSHEI = MakeTag('S', 'H', 'E', 'I');
constexpr uint32_t kCodeSHKA = MakeTag('S', 'H', 'K', 'A');
constexpr uint32_t kCodeSHST = MakeTag('S', 'H', 'S', 'T');

constexpr int32_t kPlinthId = -6;

bool IsCarcassId(int32_t id) { return id >= -4 && id <= -1; }

// Appends copies of the records that match, walking the list from its end.
template <class Match>
void CopyWhere(FittingList& list, FittingList& target, Match match)
{
    for (int16_t i = int16_t(list.GetCount() - 1); i >= 0; --i) {
        const FittingRecord& r = *list.GetAt(i);
        if (match(r))
            target.Add(r);
    }
}

// Removes the matching records (from the end), then appends those of the source that match.
template <class Match>
void ReplaceWhere(FittingList& list, const FittingList& source, Match match, bool appendAll = false)
{
    for (int16_t i = int16_t(list.GetCount() - 1); i >= 0; --i) {
        if (match(*list.GetAt(i)))
            list.RemoveAt(i);
    }
    FittingList& from = const_cast<FittingList&>(source);
    for (int16_t i = 0; i < from.GetCount(); ++i) {
        const FittingRecord& r = *from.GetAt(i);
        if (appendAll || match(r))
            list.Add(r);
    }
}

void CopyCodes(FittingList& list, FittingList& target, std::initializer_list<uint32_t> codes)
{
    for (const uint32_t code : codes)
        CopyWhere(list, target, [code](const FittingRecord& r) { return r.GetComponentCode() == code; });
}

void ReplaceCodes(FittingList& list, const FittingList& source, std::initializer_list<uint32_t> codes)
{
    for (const uint32_t code : codes)
        ReplaceWhere(list, source, [code](const FittingRecord& r) { return r.GetComponentCode() == code; });
}

}  // namespace

// ---- copies and replaces of one element group ----

void UnitFittingsList::CopyByComponentCode(uint32_t code, FittingList& target) { CopyCodes(fList, target, {code}); }
void UnitFittingsList::ReplaceByComponentCode(uint32_t code, const FittingList& source) { ReplaceCodes(fList, source, {code}); }

void UnitFittingsList::CopyLockFittings(FittingList& target) { CopyCodes(fList, target, {kCodeSHKA, kCodeSHEI, kCodeSHST}); }
void UnitFittingsList::ReplaceLockFittings(const FittingList& source) { ReplaceCodes(fList, source, {kCodeSHKA, kCodeSHEI, kCodeSHST}); }

void UnitFittingsList::CopyDrawerFittings(FittingList& target)
{
    CopyCodes(fList, target, {kCodeDRVV, kCodeDRVH, kCodeDRWZ});
    CopyLockFittings(target);
}

void UnitFittingsList::ReplaceDrawerFittings(const FittingList& source)
{
    ReplaceCodes(fList, source, {kCodeDRVV, kCodeDRVH, kCodeDRWZ});
    ReplaceLockFittings(source);
}

void UnitFittingsList::CopyDoorFittings(FittingList& target)
{
    CopyByComponentCode(kCodeDOOR, target);
    CopyLockFittings(target);
}

void UnitFittingsList::ReplaceDoorFittings(const FittingList& source)
{
    ReplaceByComponentCode(kCodeDOOR, source);
    ReplaceLockFittings(source);
}

void UnitFittingsList::CopyBlindFrontFittings(FittingList& target) { CopyByComponentCode(kCodeFRBL, target); }
void UnitFittingsList::ReplaceBlindFrontFittings(const FittingList& source) { ReplaceByComponentCode(kCodeFRBL, source); }
void UnitFittingsList::CopyBackFittings(FittingList& target) { CopyByComponentCode(kCodeBACK, target); }
void UnitFittingsList::ReplaceBackFittings(const FittingList& source) { ReplaceByComponentCode(kCodeBACK, source); }
void UnitFittingsList::CopyPlinthFittings(FittingList& target) { CopyByComponentCode(kCodePLIN, target); }
void UnitFittingsList::ReplacePlinthFittings(const FittingList& source) { ReplaceByComponentCode(kCodePLIN, source); }

void UnitFittingsList::CopyCarcassFittings(uint32_t code, FittingList& target)
{
    CopyWhere(fList, target, [code](const FittingRecord& r) {
        return IsCarcassId(r.GetComponentId()) && (code == 0 || r.GetComponentCode() == code);
    });
}

void UnitFittingsList::ReplaceCarcassFittings(uint32_t code, const FittingList& source)
{
    ReplaceWhere(
        fList, source,
        [code](const FittingRecord& r) {
            return IsCarcassId(r.GetComponentId()) && (code == 0 || r.GetComponentCode() == code);
        },
        true);
}

// ---- the fittings of a front subtree ----

int32_t UnitFittingsList::CollectNodeFittings(FrontNode& node, std::vector<FittingRecord>& out)
{
    struct Walk {
        FittingList* list;
        std::vector<FittingRecord>* out;
    } walk{&fList, &out};
    out.clear();
    node.WalkTree(
        [](FrontNode* n, void* context) {
            auto& w = *static_cast<Walk*>(context);
            for (int16_t i = 0; i < w.list->GetCount(); ++i) {
                const FittingRecord& r = *w.list->GetAt(i);
                if (r.GetComponentId() == n->GetId())
                    w.out->push_back(r);
            }
        },
        &walk);
    return int32_t(out.size());
}

// ---- pieces of one record ----

namespace {

bool IsLeftHandSide(char side) { return side == 'l' || side == 'r'; }

constexpr char kBothShelfEnds = 'A';

FrontNode* FindNodeOfUnit(CabinetUnit& unit, int32_t id)
{
    if (id < 0 || !unit.HasFrontDivision())
        return nullptr;
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    if (!model)
        return nullptr;
    // The tree is read from the front code once, when no pass left one.
    if (!model->GetRootNode())
        model->RebuildFrontTree(nullptr, false, false, 0);
    return model->FindNode(id);
}

// The side neighbour's id: the third side for a left-hand side, else the fourth.
int32_t NeighbourOnSide(const FrontNode& node, char side)
{
    return IsLeftHandSide(side) ? node.GetSideNeighbour3() : node.GetSideNeighbour4();
}

}  // namespace

int32_t UnitFittingsList::GetQuantityInUnit(const FittingRecord& record, CabinetUnit& unit, int32_t& id,
                                            const Extended2DPoly* outline)
{
    const int16_t kind = record.GetFittingKind();
    const int32_t q0 = record.GetQuantity();
    const uint32_t code = record.GetComponentCode();
    const char side = record.GetSide();
    id = record.GetComponentId();
    FrontNode* node = FindNodeOfUnit(unit, id);
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    int32_t q = q0, e = q0;

    // Middle sides: the connectors count per construction board they meet.
    if (node && node->IsMiddleSide() && !node->IsPaired() && code == kCodeFAUF && side != ' ') {
        const char c3 = record.GetC3();
        const bool connectorMode = c3 == 0 || c3 == '0' || record.HasF1();
        const bool treated = kind == 0 || kind == 16 || ((kind == 6 || kind == 8) && connectorMode);
        // A socket under a cam's bolt counts once per place; with no cam each board's own bolt screws into a
        // socket of its own, so the socket counts per board as its bolt does.
        const bool camlessSocket = kind == 8 && !fList.FindOfKind(code, id, side, 0);
        if (treated) {
            if (node->GetTRFlag()) {
                e = (node->GetTRValue(1) > 0.01 ? q0 : 0) + (node->GetTRValue(2) > 0.01 ? q0 : 0);
            } else if (!(kind == 8 && connectorMode) || camlessSocket) {
                int32_t termination;
                switch (side) {
                case 'l': termination = node->GetAbschlussKind1(); break;
                case 'r': termination = node->GetAbschlussKind3(); break;
                case 'R': termination = node->GetAbschlussKind4(); break;
                default: termination = node->GetAbschlussKind2(); break;
                }
                if (termination == 1 || termination == 4) {
                    const FrontNode* previous = node->GetPreviousSibling();
                    if (IsLeftHandSide(side)) {
                        if (!previous || !previous->GetKBOFlag())
                            q = 0;
                        if (!node->GetKBOFlag())
                            e = 0;
                    } else {
                        if (!previous || !previous->GetKBUFlag())
                            q = 0;
                        if (!node->GetKBUFlag())
                            e = 0;
                    }
                    e += q;
                }
            }
        }
    }

    // Drawer boxes: one set on each side.
    if (node && (code == kCodeDRVV || code == kCodeDRVH))
        e *= 2;

    // A shelf's 'A' set is placed at both its ends.
    if (node && node->IsShelf() && code == kCodeFAUF && side == kBothShelfEnds)
        e *= 2;

    // Plinth: per joint as many as its rows, which a low plinth may join (its joints as high as the plinth).
    if (id == kPlinthId && (side == 'f' || side == 'i') && kind == 16) {
        FittingRecord pin = record;
        const std::vector<double> rows = pin.PinRowsAlongJoint(unit.GetPlinthHeight());
        if (!rows.empty())
            e = int32_t(rows.size());
    }
    if (id == kPlinthId && side == 'f') {
        e *= (unit.HasLeftSide() ? 1 : 0) + (unit.HasRightSide() ? 1 : 0);
    } else if (id == kPlinthId && side == 'i') {
        // Per joint of the front and the back piece with a side piece or a centre support; a mitred corner
        // (code 1) is glued and takes no pins, as the plinth places none there.
        constexpr int16_t kMitred = 1;
        const auto corner = [](bool built, int16_t code) { return built && code != kMitred ? 1 : 0; };
        const bool left = unit.HasPlinthBuildLeft(), right = unit.HasPlinthBuildRight();
        // The centre supports the plinth stands under this outline: a polygonal plan leaves some out.
        const PlinthModel* plinth = unit.GetPlinthModel();
        const int supports = plinth ? plinth->CountCentreSupports(outline) : unit.GetPlinthCentreCount();
        int joints = 0;
        if (unit.HasPlinthBuildFront())
            joints += corner(left, unit.GetPlinthCornerFrontLeft()) + corner(right, unit.GetPlinthCornerFrontRight()) +
                      supports;
        if (unit.HasPlinthBuildBack())
            joints += corner(left, unit.GetPlinthCornerBackLeft()) + corner(right, unit.GetPlinthCornerBackRight()) +
                      supports;
        e *= joints;
    }

    // Plinth levellers: the further pieces of the set.
    if (kind == 20)
        e = q0 + record.GetD4AsWhole() + record.GetD5AsWhole();

    // Middle sides at a stretcher or traverse.
    if (node && node->IsMiddleSide()) {
        const int32_t neighbourId = NeighbourOnSide(*node, side);
        const FrontNode* neighbour = neighbourId >= 0 && model ? model->FindNode(neighbourId) : nullptr;
        if (neighbour && neighbour->GetTRFlag()) {
            e = (neighbour->GetTRValue(2) > 0 ? e : 0) + (neighbour->GetTRValue(1) > 0 ? e : 0);
        } else if (IsLeftHandSide(side) && neighbourId < 0 && unit.HasFrontTraverse() && unit.HasBackTraverse()) {
            const int32_t e0 = e;
            const double h = node->GetFrontZoneDepth();
            const double b = node->GetMode() == 2 ? 0 : unit.GetBackDepthAllowance();
            const double m = unit.GetDepth() - (node->GetKindValue() + b);
            const double t = unit.GetFrontTraverseRecessFront();
            const bool front = unit.GetFrontTraverseDepth() + t > h && t < m;
            const double w = unit.GetDepth() - unit.GetBackTraverseRecessBack();
            const bool back = unit.GetBackTraverseDepth() + w > h && w <= m;
            e = (front ? e0 : 0) + (back ? e0 : 0);
        }
    }

    // Lock bolt: one per bolt length.
    if (kind == 38)
        e = (record.GetLockBoltValue1() > 0 ? 1 : 0) + (record.GetLockBoltValue2() > 0 ? 1 : 0);

    // Suspension bracket: a set counts once.
    if (kind == 39 && q0 != 1)
        e = 1;

    // Outline joints: one between each two edges of that side code. An outline without such an edge
    // would give a negative count, so the factor stops at 0.
    if (!node && IsOutlineSideLetter(side) && outline && outline->GetVertexCount() > 3) {
        int32_t sideCode = 0;
        switch (side) {
        case 'c': sideCode = 2; break;
        case 'm': sideCode = 3; break;
        case 's': sideCode = 4; break;
        default: sideCode = 1; break;
        }
        e *= std::max(0, outline->CountSides(sideCode) - 1);
    }
    return std::max<int32_t>(0, e);
}
