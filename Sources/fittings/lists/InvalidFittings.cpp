// Fittings left on elements that changed: a node that lost its door keeps no hinges, a side that went
// takes its back fittings with it, two connectors of one kind on one side of a node are one too many.

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "bodies/EdgeLine3D.h"
#include "bodies/Segment3D.h"
#include "database/tables/Bolzen.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/ClothesRailBearingFit.h"
#include "fittings/hardware/SuspensionBracketFit.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Records with these codes BACK, BOXX and SHAH are looked up below under negative component ids
// (-1, -5, -7, -8), which name no node of the front division.
constexpr uint32_t kCodeBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kCodeBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kCodeDRVH = MakeTag('D', 'R', 'V', 'H');
constexpr uint32_t kCodeDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kCodeSHAH = MakeTag('S', 'H', 'A', 'H');

constexpr int32_t kSecondLeaf = UnitFittingsList::kSecondLeafIdOffset;

// Takes the raised id of a second leaf back to its node's id, so both leaves are looked up as one
// node. Negative ids are below the offset and come back unchanged.
int32_t OwnId(int32_t id) { return id >= kSecondLeaf ? id - kSecondLeaf : id; }

// Kind bits of a middle side's joint records, by side slot ' ', 'l', 'L', 'r', 'R'.
uint32_t KindBit(int16_t kind)
{
    // A kind without a bit gives 0 and so can never be found present on a side:
    // SplitMiddleSideFittings then adds its copies whatever the sides already hold.
    switch (kind) {
    case 0: return 1;
    case 8: return 2;
    case 6: return 4;
    case 7: return 8;
    case 3: return 16;
    case 16: return 32;
    default: return 0;
    }
}

// Slot 0 takes the blank and every letter not listed. The split only asks slots 1 to 4, so what
// lands in slot 0 never holds back a copy.
int KindSlot(char side)
{
    switch (side) {
    case 'l': return 1;
    case 'L': return 2;
    case 'r': return 3;
    case 'R': return 4;
    default: return 0;
    }
}

// Wider than KindSlot: 'f' and 'h' count as sides of their own here. Letters not listed share slot
// 0 with the blank and are compared with each other.
int DuplicateSlot(char side)
{
    switch (side) {
    case 'l': return 1;
    case 'L': return 2;
    case 'r': return 3;
    case 'R': return 4;
    case 'f': return 5;
    case 'h': return 6;
    default: return 0;
    }
}

// One bit for each kind that may occur once per node and side. Kinds 2 and 9 have a bit per leaf
// because both leaves share one entry under the node's own id; with a single bit, the second
// leaf's record would count as a duplicate of the first's. A kind that gives 0 may occur any
// number of times.
uint32_t DuplicateMask(int16_t kind, bool secondLeaf)
{
    switch (kind) {
    case 0: return 256;
    case 1: return 16;
    case 2: return secondLeaf ? 1 : 2;
    case 3: return 4096;
    case 6: return 1024;
    case 7: return 2048;
    case 8: return 512;
    case 9: return secondLeaf ? 4 : 8;
    case 10: return 32;
    case 11: return 64;
    case 12: return 128;
    case 16: return 8192;
    default: return 0;
    }
}

bool IsSet(char letter) { return letter != 0 && letter != ' '; }

// Angle in degrees between the directions of two segments.
double AngleBetween(const Segment3D& a, const Segment3D& b)
{
    const WorldPt3 u = a.GetEnd() - a.GetStart(), v = b.GetEnd() - b.GetStart();
    const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A segment without length has no direction; answering 0 avoids a division by zero.
    if (lu == 0 || lv == 0)
        return 0;
    // Rounding can push the quotient just past 1 for parallel segments, and acos would then give
    // NaN.
    const double c = std::clamp((u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv), -1.0, 1.0);
    return std::acos(c) * 180.0 / M_PI;
}

}  // namespace

// Only the areas above the fittings clean a unit's fittings up.
int32_t CabinetUnit::CleanUpFittings(Extended2DPoly* outline) { return fFittings->RemoveInvalidFittings(*this, outline); }

namespace clothes_rails {

// Both ends must be carried: by the carcass side where no node is the neighbour, else by a
// neighbouring node that is a middle side. A unit without a front division gives no support.
bool HasSideSupport(CabinetUnit* unit, const FrontNode* node)
{
    if (!unit || !node || !unit->HasFrontDivision() || !unit->GetFrontAufteilungModel())
        return false;
    const FrontAufteilungModel& model = *unit->GetFrontAufteilungModel();
    auto carries = [&](int32_t neighbour, bool left) {
        // An id of 0 or less means no node lies on that side, so the carcass side itself has to be
        // there.
        if (neighbour <= 0)
            return left ? unit->HasLeftSide() : unit->HasRightSide();
        const FrontNode* n = model.FindNode(neighbour);
        return n && n->IsMiddleSide();
    };
    return carries(node->GetSideNeighbour1(), true) && carries(node->GetSideNeighbour2(), false);
}

bool HasTopSupport(CabinetUnit* unit, const FrontNode* node)
{
    if (!unit || !node || !unit->HasFrontDivision() || !unit->GetFrontAufteilungModel())
        return false;
    const int32_t above = node->GetSideNeighbour3();
    if (above <= 0)
        return unit->HasTopBoard();
    // A neighbour id that finds no node in the tree counts as no support.
    const FrontNode* n = unit->GetFrontAufteilungModel()->FindNode(above);
    return n && n->IsConstructionBottom();
}

}  // namespace clothes_rails

bool ClothesRailBearingFits(const FittingRecord& bearing, CabinetUnit* unit, const FrontNode* node)
{
    if (!unit || !node)
        return false;
    const bool side = clothes_rails::HasSideSupport(unit, node), top = clothes_rails::HasTopSupport(unit, node);
    // With both supports there, the mounting letter is not looked at; it decides only when exactly
    // one is there. With a top but no sides, 'B' and 'T' fit and 'S' does not.
    if (side && top)
        return true;
    if (!side && !top)
        return false;
    switch (bearing.GetMountingLetter()) {
    case 'B':
    case 'T': return top;
    case 'S': return side;
    default: return false;
    }
}

// Works in a fixed order: split the middle sides' blank records, mark what no longer suits its
// node, purge, then check the records held under negative ids. The answer is the sum of all steps,
// with each split record counted once.
int32_t UnitFittingsList::RemoveInvalidFittings(CabinetUnit& unit, Extended2DPoly* outline)
{
    FrontAufteilungModel* model = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
    if (outline)
        unit.SetDimensions(*outline, unit.GetWidth(), unit.GetHeight(), unit.GetDepth());
    // The node checks need a tree, so one not yet built is laid out first.
    if (model && !model->GetRootNode())
        model->LayoutFront(&unit, outline, 0);
    FrontNode* root = model ? model->GetRootNode() : nullptr;

    int32_t removed = 0;
    // A front division whose tree cannot be built says nothing about its nodes: their fittings stay.
    const bool checkNodes = !model || root;
    // Has to come before the duplicate check, which then sees the copies with their side letters
    // instead of one blank record.
    if (root)
        removed = SplitMiddleSideFittings(*model, *root);

    // Kind bits already seen, by the node's own id and side slot.
    std::map<std::pair<int32_t, int>, uint32_t> duplicates;
    // Runs from the end, so of several duplicates the last in the list stays and the earlier ones
    // are marked. Records are only marked here and purged after the loop, which keeps the indexes
    // valid, also for RemoveClothesRailBearing.
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0 && checkNodes; --i) {
        const FittingRecord& r = *fList.GetAt(i);
        const int16_t kind = r.GetFittingKind();
        const uint32_t code = r.GetComponentCode();
        const char side = r.GetSide();
        const bool secondLeaf = r.GetComponentId() >= kSecondLeaf;
        const int32_t id = OwnId(r.GetComponentId());
        FrontNode* node = root && id >= 0 ? model->FindNode(id) : nullptr;
        bool mark = false;
        if (!node) {
            // Negative ids stay for the later checks. Any other id must find its node, so in a
            // unit without a front division all records with node ids go.
            mark = id >= 0;
        } else if (!node->HasDoor() && (kind == 2 || kind == 9)) {
            mark = true;
        } else if (!node->HasDrawer() &&
                   (kind == 1 || kind == 10 || kind == 11 || kind == 12 || code == kCodeDRVV || code == kCodeDRVH)) {
            mark = true;
        } else if (kind == 33 || kind == 34) {
            // Needs a blind front and a board that has some extent on the record's side.
            mark = !node->HasBlindFront() || node->GetBoardDimensionBySideLetter(unit, side, false) == 0;
        } else if (kind == 3) {
            const double thickness = node->GetThickness();
            // The shelf's thickness must lie within D24 to D25, both included: with 16 and 19, a
            // 19 shelf keeps the record and a 22 one loses it. D26 of 0 matches any grid spacing.
            const bool fits = node->IsShelf() && r.GetD24() <= thickness && thickness <= r.GetD25() &&
                              std::fabs(r.GetD20() - unit.GetHoleRowDiameter()) < 0.5 &&
                              (r.GetD26() == 0 || r.GetD26() == unit.GetGridSpacing());
            mark = !fits;
        } else if (kind == 14) {
            // The bearing takes its nearest rails with it; they are marked (and counted) there.
            if (!ClothesRailBearingFits(r, &unit, node)) {
                // The call marks the bearing at i as well and counts it, so the loop must not
                // count it again.
                removed += RemoveClothesRailBearing(i, id);
                continue;
            }
        } else if (kind == 13) {
            // A clothes rail stays.
        } else {
            // A connector sits on the divider between a node and its predecessor, so a root, a
            // first child or a node without divider cannot keep one. Records coded DRVV or DRVH
            // are exempt.
            if (code != kCodeDRVV && code != kCodeDRVH && IsConnectorFittingKind(kind))
                mark = !(node->GetParent() && !node->IsFirstChild() && node->HasDivider());
            if (!mark) {
                // Only records that passed so far set a bit; one already marked must not push out
                // a valid one. Two kind 2 records on id 12, one per leaf, use bits 1 and 2 and
                // both stay; another on the first leaf and the same side finds bit 2 set and goes.
                const uint32_t mask = DuplicateMask(kind, secondLeaf);
                uint32_t& seen = duplicates[{id, DuplicateSlot(side)}];
                if (mask != 0 && (seen & mask) != 0)
                    mark = true;
                seen |= mask;
            }
        }
        if (mark) {
            fList.MarkRemovedAt(i);
            ++removed;
        }
    }
    if (removed > 0) {
        // Purged before the tree is stored, as front code carries some of the records and would
        // otherwise keep the removed ones. A split alone also leads here, since it counts in
        // removed.
        fList.PurgeMarked();
        if (root)
            model->StoreTreeAsFrontCode();
    }
    // The check answers -1 when the bracket does not fit but nothing was removed; that must not
    // lower the sum.
    removed += std::max(0, CheckSuspensionBracket(unit, outline));
    removed += CheckCarcassConnectors(unit, outline);
    removed += RemoveBackFittingsOfMissingParts(unit, outline);
    return removed;
}

// Replaces each connector with a blank side on a middle side by one copy per real side: 'l' and
// 'L', and for a paired side 'r' and 'R' too. Answers the number of records replaced, not of
// copies added.
int32_t UnitFittingsList::SplitMiddleSideFittings(FrontAufteilungModel& model, FrontNode& /*root*/)
{
    std::map<int32_t, std::array<uint32_t, 5>> bits;
    const auto middleSide = [&model](const FittingRecord& r) -> FrontNode* {
        const int32_t id = OwnId(r.GetComponentId());
        FrontNode* node = id >= 0 ? model.FindNode(id) : nullptr;
        return node && node->IsMiddleSide() ? node : nullptr;
    };
    // Collects what the sides hold before anything is added, so the second pass compares with the
    // original state only.
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        const FittingRecord& r = *fList.GetAt(i);
        if (middleSide(r))
            bits[OwnId(r.GetComponentId())][KindSlot(r.GetSide())] |= KindBit(r.GetFittingKind());
    }
    int32_t split = 0;
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        // A copy, not a reference: Add changes the list while this record is still being read.
        const FittingRecord r = *fList.GetAt(i);
        const FrontNode* node = middleSide(r);
        if (!node || r.GetSide() != ' ' || !IsConnectorFittingKind(r.GetFittingKind()))
            continue;
        const std::array<uint32_t, 5>& present = bits[OwnId(r.GetComponentId())];
        const uint32_t bit = KindBit(r.GetFittingKind());
        const auto copy = [&](char side) {
            // With kind 6 (bit 4) already on 'l', only 'L' gets a copy on an unpaired side.
            if ((present[KindSlot(side)] & bit) != 0)
                return;
            FittingRecord c = r;
            c.SetSide(side);
            fList.Add(c);
        };
        copy('l');
        copy('L');
        if (node->IsPaired()) {
            copy('r');
            copy('R');
        }
        // Removing by index relies on Add putting new records behind this one.
        fList.RemoveAt(i);
        ++split;
    }
    return split;
}

// Looks outward from the bearing by list distance and stops at the first distance that has a rail
// of the node. With the bearing at 5 and rails at 3, 7 and 9, distance 2 marks 3 and 7, 9 stays,
// and the answer is 3 with the bearing itself.
int32_t UnitFittingsList::RemoveClothesRailBearing(int16_t index, int32_t id)
{
    const int16_t count = fList.GetCount();
    int32_t marked = 0;
    for (int d = 1;; ++d) {
        // Ends the search when both directions have left the list, so a bearing without rails is
        // still marked below.
        const int before = index - d, after = index + d;
        if (before < 0 && after >= count)
            break;
        int32_t round = 0;
        for (const int at : {before, after}) {
            if (at < 0 || at >= count)
                continue;
            const FittingRecord& r = *fList.GetAt(int16_t(at));
            if (r.GetFittingKind() == 13 && r.GetComponentId() == id) {
                fList.MarkRemovedAt(int16_t(at));
                ++round;
            }
        }
        marked += round;
        if (round > 0)
            break;
    }
    if (index >= 0 && index < count) {
        fList.MarkRemovedAt(index);
        ++marked;
    }
    return marked;
}

// The pointer leads into the list, so a caller that changes the list must copy the record first.
FittingRecord* FindSuspensionBracket(FittingList& list)
{
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        FittingRecord& r = *list.GetAt(i);
        if (r.GetComponentCode() == kCodeSHAH && r.GetComponentId() == -5 && r.GetSide() == ' ' &&
            r.GetFittingKind() == 39)
            return &r;
    }
    return nullptr;
}

bool SuspensionBracketFits(const FittingRecord& bracket, const CabinetUnit& unit, Extended2DPoly* outline,
                           bool hasBack, double setback, double backThickness)
{
    const double sides = std::min(unit.GetLeftSideThickness(), unit.GetRightSideThickness());
    if (!unit.HasLeftSide() || !unit.HasRightSide())
        return false;
    if (unit.HasBackTraverse() && unit.IsBackTraverseRotated())
        return false;
    if (outline && !outline->IsRectangular())
        return false;
    // The thinner side decides, with 0.5 tolerance: sides of 19 and 16 allow a D5 up to 16.5.
    if (bracket.GetD5() > sides + 0.5)
        return false;
    // Without a back there is no limit on depth. D8 counts only when C1 is set, and has no
    // tolerance.
    return !(hasBack && (bracket.GetD4() > setback + 0.5 ||
                         (IsSet(bracket.GetC1()) && bracket.GetD8() > setback + backThickness)));
}

// Answers 0 when there is no bracket or it fits, else the number of records removed, or -1 if none
// matched.
int32_t UnitFittingsList::CheckSuspensionBracket(CabinetUnit& unit, Extended2DPoly* outline)
{
    const FittingRecord* found = FindSuspensionBracket(fList);
    if (!found)
        return 0;
    FittingRecord bracket = *found;

    const bool back = unit.HasBack();
    const int16_t backKind = unit.GetBackKind();
    // Only a back set into the carcass leaves room behind it.
    const bool setBack = backKind == 3 || backKind == 4 || backKind == 5 || backKind == 7;
    const double setback = back && setBack ? unit.GetBackSetback() : 0;
    const bool fits = SuspensionBracketFits(bracket, unit, outline, back, setback, unit.GetBackThickness());

    // Without a C1 letter, a back of kind 5 empties the three accessories, whether or not the
    // bracket then stays.
    if (back && backKind == 5 && !IsSet(bracket.GetC1())) {
        bracket.SetFirstAccessoryId(TXString());
        bracket.SetSecondAccessoryId(TXString());
        bracket.SetThirdAccessoryId(TXString());
        bracket.SetAccessoryOrderNumber1(TXString());
        bracket.SetAccessoryOrderNumber2(TXString());
        bracket.SetAccessoryOrderNumber3(TXString());
        fList.ReplaceMatching(bracket);
    }
    // The bracket hangs the unit: the back's nailer strips go.
    unit.SetNailerStrips(false, false);
    if (fits)
        return 0;
    // Matches by code and id only, so every SHAH record under -5 goes, not just the one of kind
    // 39.
    const int16_t gone = fList.RemoveMatching(kCodeSHAH, -5, FittingList::kAnySide);
    return gone > 0 ? gone : -1;
}

int32_t UnitFittingsList::CheckCarcassConnectors(CabinetUnit& unit, Extended2DPoly* outline)
{
    if (!outline)
        return 0;
    // One carcass corner: the two outline edges meeting there, whether each one's last or first
    // segment touches it, and which side and board thickness apply.
    struct Corner {
        char side;
        int edgeA;
        bool lastA;
        int edgeB;
        bool lastB;
        bool left;
        bool bottom;
    };
    const Corner corners[] = {
        {'L', 2, false, 1, false, true, true},
        {'l', 2, true, 0, false, true, false},
        {'r', 3, true, 0, true, false, false},
        {'R', 3, false, 1, true, false, true},
    };
    int32_t removed = 0;
    for (const Corner& c : corners) {
        // A corner is checked only if it has a kind 6 record; a kind 0 record alone is left as it
        // is.
        if (!fList.FindOfKind(kCodeBOXX, -1, c.side, 6))
            continue;
        const EdgeLine3D a = outline->ComputeBodyEdge(c.edgeA), b = outline->ComputeBodyEdge(c.edgeB);
        const double angle = AngleBetween(c.lastA ? a.GetLastSegment() : a.GetFirstSegment(),
                                          c.lastB ? b.GetLastSegment() : b.GetFirstSegment());
        const char cornerKind = unit.GetCornerJointKind(c.side);
        const double t = c.left ? unit.GetLeftSideThickness() : unit.GetRightSideThickness();
        const double compared = c.bottom ? unit.GetBottomBoardThickness() : unit.GetTopClosureThickness();
        const FittingRecord* dowel = fList.FindOfKind(kCodeBOXX, -1, c.side, 6);
        constexpr int32_t kAnyThickness = 5;
        // Joint kind 'G' shares the angle between both parts, so a 90 degree corner is checked
        // with 45. It also requires side and board to be equally thick.
        const double jointAngle = cornerKind == 'G' ? angle / 2 : angle;
        bool remove = !DowelRecordFitsJoint(0, t, kAnyThickness, *dowel, jointAngle, cornerKind);
        remove = remove || (cornerKind == 'G' && compared != t);
        const FittingRecord* connector = fList.FindOfKind(kCodeBOXX, -1, c.side, 0);
        // A connector with the letter 'S' holds only at a right angle, within 0.1 degree.
        if (connector && connector->GetSecondAccessorySecondLetter() == 'S' && std::fabs(angle - 90) > 0.1)
            remove = true;
        if (!remove)
            continue;
        // Kinds 6 and 0 of the corner go together. Running backwards keeps the remaining indexes
        // right; dowel and connector must not be used after this.
        for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
            const FittingRecord& r = *fList.GetAt(i);
            if (r.GetComponentCode() == kCodeBOXX && r.GetComponentId() == -1 && r.GetSide() == c.side &&
                (r.GetFittingKind() == 6 || r.GetFittingKind() == 0)) {
                fList.RemoveAt(i);
                ++removed;
            }
        }
    }
    return removed;
}

int32_t UnitFittingsList::RemoveBackFittingsOfMissingParts(CabinetUnit& unit, Extended2DPoly* outline)
{
    int32_t removed = 0;
    // Removes every pairing of the given ids and sides. Calls may overlap, as records already gone
    // are not found and counted again.
    const auto remove = [&](std::initializer_list<int32_t> ids, std::initializer_list<char> sides) {
        for (const int32_t id : ids)
            for (const char side : sides)
                removed += fList.RemoveMatching(kCodeBACK, id, side);
    };
    if (!unit.HasLeftSide())
        remove({-5, -7, -8}, {'n'});
    if (!unit.HasRightSide())
        remove({-5, -7, -8}, {'o'});
    // A back traverse can stand in for the top board, so the 't' records go only when both are
    // missing.
    if (!unit.HasTopBoard() && !unit.HasBackTraverse())
        remove({-5, -7}, {'t'});
    if (!unit.HasBottomBoard())
        remove({-5, -8}, {'b'});
    FrontAufteilungModel* model = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
    if (model && model->GetRootNode()) {
        bool reaching = false;
        // The callback takes its state through the context pointer, so the lambda captures nothing
        // and reports through reaching. One node that is not a first child and has a mode other
        // than 0 is enough.
        model->GetRootNode()->WalkTree(
            [](FrontNode* n, void* context) {
                if (!n->IsFirstChild() && n->GetMode() != 0)
                    *static_cast<bool*>(context) = true;
            },
            &reaching);
        if (reaching)
            remove({-5}, {'n', 'o', 't', 'b'});
    }
    // An outline that is not rectangular clears all sides; a rectangular one does so only if it
    // has other than one side of type 6 and its kind is not 1.
    if (outline && (!outline->IsRectangular() || (outline->CountSides(6) != 1 && outline->GetKind() != 1)))
        remove({-5, -7, -8}, {'n', 'o', 't', 'b'});
    // For this back kind the board must also take the back in: -7 depends on the top board, -8 on
    // the bottom one.
    if (unit.HasBack() && unit.GetBackKind() == 3) {
        if (!unit.IsBackInTopBoard())
            remove({-7}, {'t'});
        if (!unit.IsBackInBottomBoard())
            remove({-8}, {'b'});
    }
    return removed;
}
