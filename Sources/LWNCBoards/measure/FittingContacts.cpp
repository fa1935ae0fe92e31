// The run's list of fitting contacts: every board that meets a fitting registers where, with the ids of
// the boards at the joint's ends.

#include <algorithm>
#include <cmath>
#include <new>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "cabinet/PartListRecord.h"
#include "fittings/FittingList.h"
#include "fittings/services/Auszuege.h"
#include "fittings/services/FittingRecord.h"
#include "fronts/FrontAufteilungModel.h"
#include "fronts/FrontNode.h"
#include "fronts/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/services/Tolerance.h"
#include "model/services/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"


namespace {

constexpr int16_t kSliderKind = 1;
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
    const int32_t partKind = part ? part->GetUnitGroup() : PartKind;
    const CuttingListInfo* record = CurrentBoard && CurrentBoard->HasRecord() ? &CurrentBoard->GetRecord() : nullptr;

    int32_t left = BoardIds::kLeftSide, right = BoardIds::kRightSide, top = BoardIds::kTop, bottom = BoardIds::kBottom;
    if (CurrentNode) {
        left = CurrentNode->GetSideNeighbour1();
        right = CurrentNode->GetSideNeighbour2();
        top = CurrentNode->GetSideNeighbour3();
        bottom = CurrentNode->GetSideNeighbour4();
    }
    if (PartKind == 5) {
        // A partition's contact reaches the boards above and below it only.
        c.LeftBoardId = c.RightBoardId = BoardIds::kNone;
        c.TopBoardId = fitting.GetSide() == 'L' ? BoardIds::kNone : (CurrentNode ? top : BoardIds::kTop);
        c.BottomBoardId = CurrentNode ? bottom : BoardIds::kBottom;
    } else {
        c.LeftBoardId = left;
        c.RightBoardId = right;
        c.TopBoardId = top;
        c.BottomBoardId = bottom;
        if (fitting.GetFittingKind() == kLevellerKind)
            c.LeftBoardId = c.RightBoardId = BoardIds::kBottom;
    }
    c.BoardObject = CurrentBoard ? CurrentBoard->GetBoardObject() : nullptr;
    c.PartPosition = CurrentBoard ? CurrentBoard->GetPositionCode() : 0;
    c.PartKind = partKind == 2000 ? PartKind : partKind;
    c.OnPartition = PartKind == 5 || PartKind == 30;
    c.NodeId = CurrentNode ? CurrentNode->GetId() : -1;
    try {
        c.Fitting = std::make_shared<FittingRecord>(fitting);
        if (companion)
            c.Companion = std::make_shared<FittingRecord>(*companion);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    c.StartPoint = start;
    c.EndPoint = end;
    c.PartLetter = partLetter;
    c.Value = value;
    c.PartThickness = record ? record->GetThickness() : 0;
    c.Label = label;
    if (area1 || area2) {
        c.Area1 = area1 ? *area1 : WorldRect();
        c.Area2 = area2 ? *area2 : WorldRect();
        c.HasAreas = true;
        c.Offsets = {offset0, offset1, offset2, offset3};
    }
    if (fitting.GetFittingKind() == kHingeKind && CurrentNode)
        c.HingeSide = char(CurrentNode->GetDoor().GetHingeSide());
    FittingContacts.push_back(std::move(c));
    return int32_t(FittingContacts.size());
}
