// The 32-mm hole rows of sides and partitions: the walk up the row in grid steps, and at each grid
// position the fittings that stand there (runner patterns, connectors and pins, hinge mounting plates)
// with the hole-row drillings under them. The walk works in the unit's frame (x across the unit, y from
// the front, z up) and turns each point into the board's coordinates when it makes an object.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kConnectorKind = 0;
constexpr int16_t kSliderKind = 1;
constexpr int16_t kHingeKind = 2;
constexpr int16_t kDowelKind = 6;
constexpr int16_t kPlateKind = 9;
constexpr int16_t kPinKind = 16;
// A fitting other than a hinge stands on a grid position when it is this close to it.
constexpr double kOnGrid = 0.02;
// A walk never takes more steps than this (a bad grid spacing cannot hang the run).
constexpr int kMaxSteps = 10000;

bool BackTakesAllowance(int32_t backKind) { return backKind == 2 || backKind == 3 || backKind == 7; }

// The last grid position at or below the end of the row.
double LastGridPosition(double length, double start, double end, double grid, double unitEnd)
{
    const double span = length - end - start;
    double last = start;
    if (span > 0) {
        const double n = std::trunc(span / grid);
        const double r = std::fmod(span, grid);
        last = start + (r > 0 && r >= grid / 2 ? n + 1 : n) * grid;
    }
    if (length - unitEnd < last)
        last -= grid;
    return last;
}

}  // namespace

double MeasureKM::GetCornerCosine(char letter) const
{
    switch (letter) {
    case 'L': return CornerCosines[0];
    case 'R': return CornerCosines[1];
    case 'l': return CornerCosines[2];
    case 'r': return CornerCosines[3];
    default: return 0;
    }
}

int MeasureKM::AdjustRowForNodes(const FrontNode* lowerNode, const FrontNode* upperNode, double& front,
                                 double& back, int sideKind)
{
    const bool backAllowance = Unit && Unit->HasBack() && BackTakesAllowance(UnitBackKind);
    if (lowerNode) {
        front -= lowerNode->GetFittingOffset(nullptr, FrontModel);
        back -= lowerNode->GetKindValue() + (lowerNode->GetMode() != 2 ? UnitBackAllowance : 0);
    } else if (Unit && (sideKind == 0 || sideKind == 1)) {
        // The carcass board at that end: its front distance and the distance behind it to the back.
        const bool top = sideKind == 0;
        const bool held = top ? Unit->IsBackInTopBoard() : Unit->IsBackInBottomBoard();
        front -= top ? Unit->GetTopDistanceFront() : Unit->GetBottomDistanceFront();
        back -= (top ? Unit->GetTopDistanceBack() : Unit->GetBottomDistanceBack()) +
                (backAllowance && !held ? UnitBackAllowance : 0);
    }
    if (upperNode) {
        front += upperNode->GetFittingOffset(nullptr, FrontModel);
        back += upperNode->GetKindValue() + (upperNode->GetMode() != 2 ? UnitBackAllowance : 0);
    }
    return 0;
}

double MeasureKM::GetConnectorInset(const FittingRecord& fitting, const FittingRecord* companion) const
{
    if (fitting.GetFittingKind() != kConnectorKind)
        return fitting.GetEndDrillDepth();
    const double second = JointValues::DrillDiameter2(fitting);
    double inset = second > 0 ? second / 2 + JointValues::DrillSpacing(fitting) : JointValues::DrillDiameter(fitting) / 2;
    if (companion)
        inset += JointValues::ConnectorSpacing(*companion);
    return inset;
}

WorldPt MeasureKM::HoleRowPoint(double across, double along) const
{
    const WorldPt3 p = UnitToBoard(WorldPt3(HoleRow.faceX, HoleRow.frontY + across, HoleRow.originZ + along));
    return WorldPt(p.x, p.y);
}

double MeasureKM::HoleRowContactPosition(const FittingContact& c, bool right) const
{
    return ContactHeight(c, right) - HoleRow.originZ;
}

bool MeasureKM::ContactTakesBackAllowance(const FittingContact& c) const
{
    if (!Unit || !Unit->HasBack() || !BackTakesAllowance(UnitBackKind))
        return false;
    if (c.PartKind == 1)
        return !Unit->IsBackInBottomBoard();
    if (c.PartKind == 32)
        return !Unit->IsBackInTopBoard();
    if (c.PartKind == 5 || IsShelfKind(c.PartKind)) {
        const FrontNode* node = FindFrontNode(c.NodeId);
        return node && node->GetMode() != 2;
    }
    return false;
}

const FrontNode* MeasureKM::ContactNode(const FittingContact& c) const
{
    // The carcass boards have no node; a board made from a front node gives its own distances.
    if (c.NodeId < 0 || IsHorizontalCarcassKind(c.PartKind))
        return nullptr;
    return FindFrontNode(c.NodeId);
}

bool MeasureKM::BoardEdgeSpan(bool back, double& lowZ, double& highZ) const
{
    WorldPt3 low, high;
    if (!CurrentBoard || !BoardExtentInUnit(low, high))
        return false;
    const double y = back ? high.y : low.y;
    lowZ = 1e100;
    highZ = -1e100;
    for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i) {
        const WorldPt3 u = BoardToUnit(CurrentBoard->GetFrontPoint(i));
        if (std::fabs(u.y - y) < 1e-3) {
            lowZ = std::min(lowZ, u.z);
            highZ = std::max(highZ, u.z);
        }
    }
    return highZ > lowZ;
}

double MeasureKM::BoardTopDrop() const
{
    double frontLow, frontHigh, backLow, backHigh;
    if (!BoardEdgeSpan(false, frontLow, frontHigh) || !BoardEdgeSpan(true, backLow, backHigh))
        return 0;
    return std::fabs(frontHigh - backHigh);
}

int MeasureKM::DrillSideHoleRow()
{
    if (PartKind == 5)
        return DrillPartitionHoleRow();
    if (!IsSideKind(PartKind))
        return -1;
    // Without the unit's hole row only the runners beside the side are drilled, at their own heights.
    if (!UnitHasHoleRow32) {
        DrillSideRunnerPatterns();
        return 0;
    }
    WorldPt3 low, high;
    if (!CurrentBoard || !CurrentBoard->IsAxisAligned() || !BoardExtentInUnit(low, high) || GridSpacing <= 0)
        return 0;
    HoleRowState& row = HoleRow;
    row = HoleRowState{};
    row.boardId = CurrentBoard->GetBoardId();
    row.isLeft = PartKind == 0;
    row.onSide = true;
    row.mirrored = !row.isLeft;
    row.faceX = row.isLeft ? high.x : low.x;
    row.frontY = low.y;
    row.originZ = low.z;
    row.length = high.z - low.z;
    row.depth = high.y - low.y;

    // A bottom under the side (a 'B' corner) moves the side's lower end up by its thickness; the grid
    // stays the unit's. Contact heights are the unit's, taken from the side's own lower end.
    double start = UnitGridStartOffset, end = UnitGridEndOffset;
    if (Unit) {
        // A side shorter than the unit's side height is cut by a sloped top: the row ends below the
        // lower of its top corners.
        const double sideHeight = row.isLeft ? Unit->GetInnerHeightLeft(UnitOutline, false, 1.0, 1.0)
                                             : Unit->GetInnerHeightRight(UnitOutline, false, 1.0, 1.0);
        if (sideHeight > row.length + 1e-6)
            end += BoardTopDrop();
        if (Unit->GetCornerJointKind(row.isLeft ? 'L' : 'R') == 'B')
            start -= UnitBottomThickness;
        if (Unit->GetCornerJointKind(row.isLeft ? 'l' : 'r') == 'B')
            end -= UnitTopThickness;
    }
    while (UnitHoleRowDiameter > start)
        start += GridSpacing;
    while (UnitHoleRowDiameter > end)
        end += GridSpacing;
    const double plinthShift = UnitHasPlinth && UnitHasFrontFaceFrame ? UnitPlinthHeight : 0;

    // The row keeps clear of the connectors of the boards at its ends.
    double bottomLimit = 0, topLimit = 0;
    for (const FittingContact& c : FittingContacts) {
        if (c.UnitObject != fLastObject || !c.Fitting || c.Fitting->GetArticleId().IsEmpty())
            continue;
        if (c.LeftBoardId != row.boardId && c.RightBoardId != row.boardId)
            continue;
        const int16_t kind = c.Fitting->GetFittingKind();
        if ((kind != kConnectorKind && kind != kPinKind) || !IsHorizontalCarcassKind(c.PartKind))
            continue;
        const char letter = c.Fitting->GetSide();
        const FittingRecord* companion = c.Companion.get();
        double e = 0;
        if (Unit && Unit->GetCornerJointKind(letter) == 'B')
            e = GetConnectorInset(*c.Fitting, companion);
        else if (Unit)
            e = Unit->GetCornerConnectorDistance(letter, Unit->GetCornerJointKind(letter)) +
                (kind == kPinKind ? c.Fitting->GetPinDimensionA() / 2
                                  : companion ? JointValues::BoltDiameter(*companion) / 2 : 0);
        const bool lower = c.PartKind == 1 || c.PartPosition == 1;
        if (!lower) {
            if (Unit && IsFrontLetter(c.PartLetter))
                e += Unit->GetFrontTraverseRecessTop() + Unit->GetFrontTraverseThickness();
            else if (Unit && IsBackLetter(c.PartLetter))
                e += Unit->GetBackTraverseRecessTop() + Unit->GetBackTraverseThickness();
            topLimit = std::max(topLimit, e);
        } else if (!UnitHasPlinthHoleRow) {
            bottomLimit = std::max(bottomLimit, e);
        }
    }
    for (int i = 0; start < bottomLimit && i < kMaxSteps; ++i)
        start += GridSpacing;
    for (int i = 0; end < topLimit && i < kMaxSteps; ++i)
        end += GridSpacing;
    if (!UnitHasPlinthHoleRow)
        start += plinthShift;
    row.start = start;
    row.last = LastGridPosition(row.length, start, end, GridSpacing, UnitGridEndOffset);

    // The rows across the side; the back row is set per contact (ContactTakesBackAllowance).
    row.front = UnitHoleRowFront;
    row.middle = Unit && Unit->HasMiddleHoleRow() ? UnitHoleRowFront + UnitHoleRowMiddle : 0;
    row.backByContact = true;
    row.backFull = row.depth - UnitHoleRowBack;
    row.back = row.backFull;
    return WalkHoleRow();
}

int MeasureKM::DrillPartitionHoleRow()
{
    if (!UnitHasHoleRow32) {
        DrillSideRunnerPatterns();
        return 0;
    }
    WorldPt3 low, high;
    if (!CurrentBoard || !CurrentBoard->IsAxisAligned() || !BoardExtentInUnit(low, high) || GridSpacing <= 0)
        return 0;
    HoleRowState& row = HoleRow;
    row = HoleRowState{};
    row.boardId = CurrentBoard->GetBoardId();
    const FrontNode* node = FindFrontNode(row.boardId);
    // The main side of a partition faces the compartment on its right, its reverse side the one on its left.
    row.isLeft = !ReverseSide;
    row.onSide = false;
    row.mirrored = ReverseSide;
    row.faceX = ReverseSide ? low.x : high.x;
    row.frontY = low.y;
    row.depth = high.y - low.y;

    // The partition's height is that of its front edge, or of its back edge where that is shorter
    // (not under a sloped top, where the front edge is the row's), less the boards of its neighbour
    // nodes above and below.
    double lowerEnd = low.z, height = high.z - low.z;
    double edgeLow, edgeHigh;
    if (BoardEdgeSpan(false, edgeLow, edgeHigh)) {
        lowerEnd = edgeLow;
        height = edgeHigh - edgeLow;
    }
    if (UnitOutlineKind != 2 && BoardEdgeSpan(true, edgeLow, edgeHigh) && edgeHigh - edgeLow < height) {
        lowerEnd = edgeLow;
        height = edgeHigh - edgeLow;
    }
    const int32_t firstEnd = CurrentBoard->HasRecord() ? CurrentBoard->GetRecord().GetAuxInteger1() : 0;
    // A neighbour above or below that is a node (id 0 is the root, never a board).
    const bool upperNeighbour = node && (node->GetSideNeighbour3() > 0 || firstEnd == 0);
    const bool lowerNeighbour = node && node->GetSideNeighbour4() > 0;
    const double lowerBoard = node ? node->GetLowerBoardDimension() : 0;
    if (upperNeighbour)
        height -= node->GetUpperBoardDimension();
    if (lowerNeighbour)
        height -= lowerBoard;
    row.length = height;
    row.originZ = lowerEnd;

    // A partition carried down over the plinth to the floor (its lower end kind 4) starts its row above
    // the plinth, unless the row runs on into the plinth.
    const bool overPlinth = PartitionLowerTermination == 4 && !UnitHasPlinthHoleRow;
    double start = UnitGridStartOffset + (overPlinth ? UnitPlinthHeight : 0);
    double end = UnitGridEndOffset;
    // The row keeps to the unit's grid (the sides' positions from the unit's lower end): the start is
    // moved back by the partition's height in the unit, and kept a hole clear above the board it
    // stands on.
    const double r = std::fmod(lowerEnd, GridSpacing);
    const double allowance = lowerNeighbour                                          ? 2 * lowerBoard
                             : !Unit || !Unit->HasBottomBoard() || firstEnd != 0 ? 0
                                                                                   : lowerBoard;
    start -= r;
    for (int i = 0; start < allowance + UnitHoleRowDiameter && i < kMaxSteps; ++i)
        start += GridSpacing;
    for (int i = 0; end < UnitHoleRowDiameter && i < kMaxSteps; ++i)
        end += GridSpacing;
    row.start = start;
    row.last = LastGridPosition(row.length, start, end, GridSpacing, UnitGridEndOffset);

    double front = UnitHoleRowFront, back = UnitHoleRowBack;
    if (node) {
        // In a set-back zone the side stands behind the zone's board.
        front -= node->KeepBehindBoardSetback(node->GetFittingOffset(nullptr, FrontModel));
        // A node that takes no thickness for its neighbours runs through the back's allowance.
        back += (node->GetMode() == 2 ? UnitBackAllowance : 0) - node->GetKindValue();
    }
    row.front = front;
    row.middle = Unit && Unit->HasMiddleHoleRow() ? front + UnitHoleRowMiddle : 0;
    row.back = row.depth - back;
    return WalkHoleRow();
}

int MeasureKM::WalkHoleRow()
{
    HoleRowState& row = HoleRow;
    const double grid = GridSpacing;
    const double hingeReach = std::sqrt(std::max(0.0, BaseplateGridBoringOffsetSq)) + grid;
    int steps = 0;
    for (double q = row.start; (q <= row.last + 1e-9 || row.plate) && steps < kMaxSteps; q += grid, ++steps) {
        row.position = q;
        row.contact = nullptr;
        row.jointLetter = 'S';
        row.diameter = row.drillDepth = 0;
        row.drilledAcross.clear();
        if (q > row.length)
            break;
        FittingContact* found = nullptr;
        bool left = false, right = false;
        for (FittingContact& c : FittingContacts) {
            if (c.UnitObject != fLastObject || !c.Fitting)
                continue;
            left = c.LeftBoardId == row.boardId && !c.LeftDone;
            right = c.RightBoardId == row.boardId && !c.RightDone;
            // A partition takes the compartment on the side it faces.
            if (!row.onSide) {
                left = left && row.isLeft;
                right = right && !row.isLeft;
            }
            const int16_t kind = c.Fitting->GetFittingKind();
            if (kind == kHingeKind) {
                left = left && c.HingeSide == 'l';
                right = right && c.HingeSide == 'r';
            }
            if (!left && !right)
                continue;
            const char letter = c.Fitting->GetSide();
            if (row.onSide && ((!row.isLeft && (letter == 'l' || letter == 'L')) || (row.isLeft && (letter == 'r' || letter == 'R'))))
                continue;
            double position = HoleRowContactPosition(c, right && !left);
            const FittingRecord* plate = c.Companion && c.Companion->GetFittingKind() == kPlateKind ? c.Companion.get() : nullptr;
            if (kind == kHingeKind && plate && plate->GetPlateTypeLetter() == 'K')
                position -= plate->GetD24() / 2;
            const double tolerance = kind == kHingeKind ? hingeReach : kOnGrid;
            if (std::fabs(position - q) > tolerance)
                continue;
            found = &c;
            break;
        }
        if (!found) {
            row.plate = false;
            continue;
        }
        FittingContact& c = *found;
        const FittingRecord& fitting = *c.Fitting;
        const int16_t kind = fitting.GetFittingKind();
        row.contact = &c;
        // The row's joint is the carcass corner the fitting's side letter names (none for other letters).
        const char corner = fitting.GetSide();
        if (Unit && corner && std::strchr("LbnltRor", corner))
            row.jointLetter = Unit->GetCornerJointKind(corner);
        if (row.backByContact)
            row.back = row.backFull - (ContactTakesBackAllowance(c) ? UnitBackAllowance : 0);
        auto markDone = [&] {
            if (left)
                ++c.LeftDone;
            if (right)
                ++c.RightDone;
        };
        if (kind == kSliderKind) {
            // The runner stands behind a mitred side's mitre, as drawn (the row's plates stay off it).
            const WorldPt at = HoleRowPoint(row.front + FaceFrontInset(row.faceX, row.frontY), q);
            CreateSliderPattern(fitting, at.x, at.y, right && !left, c.NodeId, row.originZ + q,
                                UnitDirectionAngle(WorldPt3(0, 1, 0)) - 90);
            markDone();
        } else if (kind == kConnectorKind && c.Companion && c.Companion->GetFittingKind() == kDowelKind && c.PartKind != 8) {
            FittingRecord positions = fitting;
            const double front = positions.GetFirstPosition() + c.Offsets[0];
            const double back = std::fabs(positions.GetLastPosition(row.depth)) + c.Offsets[1];
            row.diameter = JointValues::BoltDiameter(*c.Companion);
            row.drillDepth = JointValues::BoltDepth(*c.Companion);
            CreateGridConnectors(c, row.depth, front, back, q, row.diameter, false, row.drillDepth, ContactNode(c));
            markDone();
        } else if (kind == kPinKind) {
            FittingRecord positions = fitting;
            double front = positions.GetFirstPosition() + c.Offsets[0];
            double back = std::fabs(positions.GetLastPosition(row.depth)) + c.Offsets[1];
            ReplaceIfBeyondPart(front, BoardSize, DefaultFrontDistance);
            ReplaceIfBeyondPart(back, BoardSize, DefaultFrontDistance);
            row.diameter = fitting.GetPinDimensionA();
            row.drillDepth = fitting.GetPinSideDepth();
            CreateGridConnectors(c, row.depth, front, back, q, row.diameter, false, row.drillDepth, ContactNode(c));
            markDone();
        } else if (kind == kHingeKind && (EdgeIndex == 0 || UnitOutlineKind != 0)) {
            CreatePlateDrillings(c.Companion && c.Companion->GetFittingKind() == kPlateKind ? *c.Companion : fitting, c,
                                 q, row);
            q = row.position;
            markDone();
        }
        if (fitting.GetQuantity() > 0 && (row.plate || row.diameter > 0 || kind == kHingeKind))
            CreateGridFittingDrillings(row);
    }
    // A runner off the grid keeps its pattern, at its own height.
    DrillSideRunnerPatterns();
    return DrillBoardJoints();
}

int MeasureKM::CreateGridConnectors(FittingContact& contact, double rowLength, double frontDistance,
                                    double backDistance, double rowPosition, double diameter, bool centreFlag,
                                    double depth, const FrontNode* lowerNode)
{
    if (!contact.Fitting)
        return 0;
    const FittingRecord& fitting = *contact.Fitting;
    const int16_t kind = fitting.GetFittingKind();
    int count = fitting.GetQuantity();
    double drillDepth = depth > 0 ? depth : UnitHoleRowDepth;
    const bool lower = contact.PartKind == 1 || contact.PartPosition == 1;
    if (lowerNode)
        AdjustRowForNodes(lowerNode, nullptr, frontDistance, backDistance, lower ? 1 : 0);
    ReplaceIfBeyondPart(frontDistance, BoardSize, DefaultFrontDistance);
    ReplaceIfBeyondPart(backDistance, BoardSize, DefaultFrontDistance);

    // A side-through ('B') corner joint: the connector lies in the side's face, its bolt in the board's edge.
    char joint = 'S';
    double positionZ = 0;
    int boltCode = 0;
    if (HoleRow.onSide && !lowerNode && Unit) {
        joint = Unit->GetCornerJointKind(fitting.GetSide());
        if (joint == 'B') {
            boltCode = lower ? 3 : 4;
            positionZ = Unit->GetCornerConnectorDistance(fitting.GetSide(), 'B');
            drillDepth = fitting.GetEndDrillDepth() > 0 ? fitting.GetEndDrillDepth() : drillDepth;
            centreFlag = true;
        }
    }
    // A connector set of a board that is not fixed at both ends is shared by its two ends.
    if (fitting.GetComponentId() >= 0 && contact.PartKind != 11)
        count /= 2;
    if (count <= 0)
        return 0;
    const double first = frontDistance;
    const double last = rowLength - backDistance;
    const double step = count > 1 ? (last - first) / (count - 1) : 0;
    const TXString article = fitting.GetArticleId();
    for (int i = 0; i < count; ++i) {
        const double across = first + i * step;
        if (across < -0.01 || across > rowLength + 0.01)
            continue;
        const WorldPt at = HoleRowPoint(across, rowPosition);
        const double spacing = contact.Companion ? JointValues::ConnectorSpacing(*contact.Companion) : 0;
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, spacing / 32 + diameter), kind))
            continue;
        HoleRow.drilledAcross.push_back(across);
        MCObjectHandle made = nullptr;
        if (kind == kConnectorKind && joint == 'B' && centreFlag) {
            PIOCreateVerbinderBohrung connector(at, LegacyPartLayout, 0);
            if (!connector.Create())
                continue;
            connector.SetIgnore3D(Ignore3D);
            connector.SetControlPoint(at.x, at.y);
            if (LegacyPartLayout)
                connector.SetText("VerbinderPosition", "2");
            const double second = JointValues::DrillDiameter2(fitting);
            connector.SetText("VerbinderArt", LegacyPartLayout ? (second != 0 ? "Doppelzapfen" : "Einzelzapfen")
                                                                : (second != 0 ? "Double" : "Single"));
            connector.SetReal("BohrDurchmesser", JointValues::DrillDiameter(fitting));
            connector.SetReal("BohrDurchmesser2", second);
            connector.SetDrillDepth(JointValues::DrillDepth(fitting));
            connector.SetReal("Bohrtiefe2", JointValues::DrillDepth2(fitting));
            connector.SetReal("BohrAbstand", JointValues::DrillSpacing(fitting));
            connector.SetReal("PositionZ", positionZ);
            static const char* const kCurrent[] = {"", "Left", "Right", "Top", "Bottom"};
            static const char* const kOlder[] = {"", "Links", "Rechts", "Oben", "Unten"};
            connector.SetText("BolzenPosition", LegacyPartLayout ? kOlder[boltCode] : kCurrent[boltCode]);
            connector.SetReal("VerbinderAbstand", spacing);
            if (contact.Companion) {
                double boltDiameter = JointValues::BoltDiameter(*contact.Companion);
                double boltLength = JointValues::BoltLength(*contact.Companion);
                GetBoltPassage(article, boltDiameter, boltLength);
                connector.SetReal("BolzenLaenge", boltLength);
                connector.SetReal("BolzenDurchmesser", boltDiameter);
            }
            connector.SetDimensioned(BohrungMass && diameter != UnitHoleRowDiameter);
            connector.SetClassName(BohrungClass);
            connector.SetDimensionClass(BeschlagClass);
            connector.SetIgnoreArticleNumber(true);
            connector.SetText("ArtikelNrVerbinder", article);
            if (contact.Companion)
                connector.SetText("ArtikelNrBolzen", contact.Companion->GetArticleId());
            connector.ResetObject();
            made = connector.GetObject();
            if (WorkpieceGroup)
                Host().Document().AddToContainer(made, WorkpieceGroup);
        } else {
            made = CreateDrilling(at, diameter, drillDepth, false, article, joint == 'B' ? 0 : 90, positionZ, boltCode,
                                  BohrungMass && diameter != UnitHoleRowDiameter, 0, kind);
        }
        if (made && BohrungMass && CurrentBoard) {
            PIOHandler handler(made, LegacyPartLayout);
            if (AddDimensionValue(CurrentBoard->DimensionedX, CurrentBoard->DimensionedXCount, at.x) > 0) {
                handler.SetShowDistanceX(true);
                handler.SetDistanceX(2 * TextSize * (i + 1));
            }
            // The row's ends are its first and last positions: the first also gets its height dimensioned.
            if (i == 0) {
                handler.SetShowDistanceY(true);
                handler.StaggerDimensionDistance(*CurrentBoard, 2 * at.x, std::fabs(BoardSize.x), TextSize);
            }
            handler.ResetObject();
        }
    }
    return 0;
}

void MeasureKM::CreatePlateDrillings(const FittingRecord& plate, FittingContact& contact, double rowPosition,
                                     HoleRowState& row)
{
    const double reach = std::sqrt(std::max(0.0, BaseplateGridBoringOffsetSq));
    const bool right = contact.RightBoardId == row.boardId && !(contact.LeftBoardId == row.boardId);
    const double centre = HoleRowContactPosition(contact, right);
    // The plate takes the grid position nearest its centre.
    double q = rowPosition;
    for (int i = 0; i < kMaxSteps && std::fabs(q + GridSpacing - centre) <= reach &&
                    std::fabs(q + GridSpacing - centre) < std::fabs(q - centre);
         ++i)
        q += GridSpacing;
    row.position = q;
    double halfWidth = plate.GetPlateDimension2() / 2;
    double halfThird = plate.GetD24() / 2;
    ReplaceIfBeyondPart(halfWidth, BoardSize, DefaultFrontDistance);
    ReplaceIfBeyondPart(halfThird, BoardSize, 10);
    const TXString article = contact.Fitting ? contact.Fitting->GetArticleId() : plate.GetArticleId();
    if (plate.GetPlateTypeLetter() == 'K' && centre - q >= 0 && centre - q <= GridSpacing) {
        const WorldPt at = HoleRowPoint(row.front, q);
        if (!fCurrentPart || fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, UnitHoleRowDiameter), kPlateKind))
            CreateDrilling(at, UnitHoleRowDiameter, 0, false, article, 90, 0, 0, false, 0, kPlateKind);
    }
    if (MountingplateCenterpunch) {
        const WorldPt at = HoleRowPoint(row.front, centre);
        if (!fCurrentPart || fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, 0), kPlateKind))
            CreateDrilling(at, 5, 0, true, article, 90, 0, 0, false, 0, kPlateKind);
    }
    row.plate = true;
    row.plateCentre = centre;
}

void MeasureKM::CreateGridFittingDrillings(HoleRowState& row)
{
    const FittingContact* c = row.contact;
    if (!c || !c->Fitting || row.position < row.nextPosition)
        return;
    const bool hinge = c->Fitting->GetFittingKind() == kHingeKind;
    if (hinge) {
        const double d = row.position - row.plateCentre;
        if (d * d > BaseplateGridBoringOffsetSq)
            return;
    } else if (std::fabs(row.diameter - UnitHoleRowDiameter) < 1e-6 && std::fabs(row.drillDepth - UnitHoleRowDepth) < 1e-6) {
        // The fitting's own drillings are the hole row's.
        return;
    }
    std::vector<double> rows{row.front};
    if (!hinge) {
        if (row.middle > 0)
            rows.push_back(row.middle);
        rows.push_back(row.back);
    }
    const TXString article = c->Fitting->GetArticleId();
    // On a mitred row the fitting's inset moves its joint along the row: a second drilling stands there.
    std::vector<double> alongs{row.position};
    if (row.jointLetter == 'G')
        alongs.push_back(row.position + GetConnectorInset(*c->Fitting, c->Companion.get()));
    for (double across : rows) {
        if (across < 0 || across > row.depth)
            continue;
        // Where the fitting drilled already, the hole-row drilling would cut into its hole.
        if (std::any_of(row.drilledAcross.begin(), row.drilledAcross.end(),
                        [&](double d) { return std::fabs(d - across) < UnitHoleRowDiameter; }))
            continue;
        for (double along : alongs) {
            const WorldPt at = HoleRowPoint(across, along);
            if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, UnitHoleRowDiameter), 0))
                continue;
            MCObjectHandle made = CreateDrilling(at, UnitHoleRowDiameter, UnitHoleRowDepth, false, article, 90, 0, 0,
                                                 false, 0, 0);
            if (made && BohrungMass && CurrentBoard &&
                AddDimensionValue(CurrentBoard->DimensionedX, CurrentBoard->DimensionedXCount, at.x) > 0) {
                PIOHandler handler(made, LegacyPartLayout);
                handler.SetShowDistanceX(true);
                handler.SetDistanceX(2 * TextSize);
                handler.ResetObject();
            }
        }
    }
    row.nextPosition = row.position + GridSpacing;
}
