// The run's list of fitting contacts: every board that meets a fitting registers where, with the ids of
// the boards at the joint's ends.

#include <algorithm>
#include <cmath>
#include <new>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "model/unit/FittingList.h"
#include "database/tables/Auszuege.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"


namespace {

constexpr int16_t kHingeKind = 2;
constexpr int16_t kLevellerKind = 20;
// The list grows by this many contacts at a time.
constexpr size_t kContactGrowth = 80;

}  // namespace

int32_t AddDimensionValue(std::array<double, 64>& values, int32_t& count, double value)
{
    for (int32_t i = 0; i < count && i < 64; ++i)
        if (IsNearlyEqual(values[size_t(i)], value))
            return -1;
    if (count < 64)
        values[size_t(count++)] = value;
    return count;
}

// ---- the contact list ----

namespace {

// The first side edge (codes 1, 3, 4) of the outline whose x-range holds x: its normalised direction
// (end minus start, z 0) and index; the zero vector and -1 when none does.
WorldPt3 SideDirectionAtX(const Extended2DPoly& outline, double x, int& index)
{
    index = -1;
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        const int32_t code = outline.GetSideCode(i);
        if (code != 1 && code != 3 && code != 4)
            continue;
        const WorldPt s = outline.GetStartPoint(i), e = outline.GetEndPoint(i);
        if (x < std::min(s.x, e.x) || x > std::max(s.x, e.x))
            continue;
        const double dx = e.x - s.x, dy = e.y - s.y;
        const double length = std::hypot(dx, dy);
        index = i;
        return length > 0 ? WorldPt3(dx / length, dy / length, 0) : WorldPt3(0, 0, 0);
    }
    return WorldPt3(0, 0, 0);
}

}  // namespace

TXString MeasureKM::CurrentMachiningName() const
{
    return CurrentBoard ? CurrentBoard->GetMachiningName(fCurrentPart) : TXString();
}

int32_t MeasureKM::AddFittingContact(const FittingRecord& fitting, const WorldPt& start, const WorldPt& end,
                                     const FittingRecord* companion, const WorldRect* area1, const WorldRect* area2,
                                     double value, double offset0, double offset1, double offset2, double offset3,
                                     const TXString& label, char partLetter)
{
    if (FittingContacts.size() == FittingContacts.capacity()) {
        try {
            FittingContacts.reserve(FittingContacts.capacity() + kContactGrowth);
        } catch (const std::bad_alloc&) {
            return -1;
        }
    }
    const MCObjectHandle unit = fLastObject;
    // A drawer's runner is listed once per node.
    if (fitting.GetComponentCode() == kCodeDRWZ && CurrentNode) {
        for (const FittingContact& c : FittingContacts)
            if (c.UnitObject == unit && c.Fitting && c.Fitting->GetComponentCode() == kCodeDRWZ &&
                c.NodeId == CurrentNode->GetId())
                return int32_t(FittingContacts.size());
    }
    FittingContact c;
    c.UnitObject = unit;
    const PartListRecord* part = fCurrentPart;
    const int32_t group = part ? part->GetUnitGroup() : PartKind;
    // A bought-in part, or an entry without a kind of its own, takes the board's kind.
    const int32_t partKind = group == 2000 || group < 0 ? PartKind : group;
    const CuttingListInfo* record = CurrentBoard && CurrentBoard->HasRecord() ? &CurrentBoard->GetRecord() : nullptr;
    const int32_t firstEnd = record ? record->GetAuxInteger1() : 0;
    const int32_t secondEnd = record ? record->GetAuxInteger2() : 0;

    if (partKind == 5) {
        // A partition's contact reaches the boards above and below it only; its upper end may stand on
        // a sloped side of the unit's outline.
        int32_t top = BoardIds::kTop, bottom = BoardIds::kBottom;
        if (CurrentNode) {
            top = CurrentNode->GetSideNeighbour3();
            bottom = CurrentNode->GetSideNeighbour4();
            if (UnitOutline) {
                int index = -1;
                // A node not laid out (a drawing measured as saved) has the contact's place across the unit.
                const bool laidOut = CurrentNode->GetOutlineMaxX() > CurrentNode->GetOutlineMinX();
                c.EdgePoint = SideDirectionAtX(*UnitOutline, laidOut ? CurrentNode->Outline().GetMinX() : start.x, index);
                if (index >= 0 && UnitOutline->GetSideCode(index) == 3)
                    top = BoardIds::kLeftSide;
                else if (index >= 0 && UnitOutline->GetSideCode(index) == 4)
                    top = BoardIds::kRightSide;
            }
        }
        c.LeftBoardId = c.RightBoardId = BoardIds::kNone;
        c.TopBoardId = fitting.GetSide() == 'L' ? BoardIds::kNone : top;
        c.BottomBoardId = bottom;
    } else {
        if (CurrentNode) {
            c.LeftBoardId = CurrentNode->GetSideNeighbour1();
            c.RightBoardId = CurrentNode->GetSideNeighbour2();
            c.TopBoardId = CurrentNode->GetSideNeighbour3();
            c.BottomBoardId = CurrentNode->GetSideNeighbour4();
        } else {
            c.LeftBoardId = BoardIds::kLeftSide;
            c.RightBoardId = BoardIds::kRightSide;
            c.TopBoardId = BoardIds::kTop;
            c.BottomBoardId = BoardIds::kBottom;
        }
        // The ends of the board as its cutting-list record names them (0: not recorded).
        if (record && IsHorizontalCarcassKind(partKind)) {
            if (firstEnd != BoardIds::kLeftSide)
                c.LeftBoardId = BoardIds::kNone;
            if (secondEnd != BoardIds::kRightSide)
                c.RightBoardId = BoardIds::kNone;
        } else if (record && IsSideKind(partKind)) {
            if (firstEnd != BoardIds::kTop)
                c.TopBoardId = BoardIds::kNone;
            if (secondEnd != BoardIds::kBottom)
                c.BottomBoardId = BoardIds::kNone;
        }
        if (fitting.GetFittingKind() == kLevellerKind) {
            c.LeftBoardId = c.RightBoardId = BoardIds::kBottom;
        } else if (record && PartKinds::In(partKind, {2, 11, 54, 55, 7, 39})) {
            if (firstEnd != 0)
                c.LeftBoardId = firstEnd;
            if (secondEnd != 0)
                c.RightBoardId = secondEnd;
        }
    }
    c.BoardObject = CurrentBoard ? CurrentBoard->GetBoardObject() : nullptr;
    // The reverse-side entry of a part registers with a link to it.
    c.ReverseLink = CurrentBoard && CurrentBoard->IsReverseSide() ? static_cast<const void*>(CurrentBoard) : nullptr;
    c.PartPosition = CurrentBoard ? CurrentBoard->GetPositionCode() : 0;
    c.PartSide = record ? record->GetBodyRunCode() : 0;
    c.PartKind = partKind;
    c.OnPartition = partKind == 5 || partKind == 30;
    c.PartitionSide = PartitionFromRight;
    c.NodeId = CurrentNode ? CurrentNode->GetId() : -1;
    try {
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        if (companion)
            c.Companion = std::make_shared<FittingRecord>(*companion);
        c.Label = label;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    c.StartPoint = start;
    c.EndPoint = end;
    c.PartLetter = partLetter;
    c.Value = value;
    c.PartThickness = PartThickness;
    c.PartSize = BoardSize;
    if (WorldPt3 low, high; BoardExtentInUnit(low, high))
        c.BoardFrontDepth = low.y;
    if (area1 || area2) {
        c.Area1 = area1 ? *area1 : WorldRect();
        c.Area2 = area2 ? *area2 : WorldRect();
        c.HasAreas = true;
        c.Offsets = {offset0, offset1, offset2, offset3};
    }
    if (fitting.GetFittingKind() == kHingeKind && CurrentNode) {
        const FrontElement& door = CurrentNode->GetDoor();
        c.HingeSide = char(door.GetHingeSide());
        if (door.GetState() == 2) {
            // A door in two leaves: the leaf the part belongs to.
            const int32_t code = IsFramePieceKind(partKind) ? c.PartPosition : c.PartSide;
            c.HingeSide = code == 2 ? 'l' : 'r';
        }
    }
    FittingContacts.push_back(std::move(c));
    return int32_t(FittingContacts.size());
}
