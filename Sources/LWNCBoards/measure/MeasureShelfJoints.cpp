// The joint drillings of partitions, adjustable and fixed shelves and stretchers front/back: the
// connectors, pins and shelf studs of the boards that meet them, the mounting plates of hinges recorded
// on them and the runner patterns of drawers beside them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/PlinthModel.h"

using namespace JointValues;

namespace {

// Guards values that are later used as divisors, so a scale or slope within 1e-9 of zero counts as
// unset.
bool IsSet(double v) { return std::fabs(v) > 1e-9; }

// For these part kinds the fittings run along the part's x size. For the others the length is
// taken from its y size.
bool RecordedOnLying(int32_t kind) { return PartKinds::In(kind, {26, 41, 55, 54}); }

// A node's front setback with its fittings' offset: the offset is added when it is the larger.
double NodeFrontInset(const FrontNode& node, FrontAufteilungModel* model)
{
    // A setback of 2 with an offset of 5 gives 7, while a setback of 5 with an offset of 2 stays
    // 5. Without a model the offset is 0 and the setback is returned unchanged.
    const double setback = node.GetBoardSetback();
    const double offset = model ? node.GetFittingOffset(nullptr, model) : 0;
    return offset > setback && offset > 0 ? offset + setback : setback;
}

}  // namespace

// Drills the two holes of a hinge's mounting plate straight away, without the joint table. The
// caller passes the point from step 8, measured from the far end of the board, and this method
// mirrors it. pos is changed on the way and is not meant to be used afterwards. The plate's
// outline is left in the contact's Area1, or HasAreas is cleared when the outline does not fit.
void MeasureKM::DrillMountingPlate(FittingContact& c, WorldPt& pos, double length)
{
    if (!CurrentBoard || !c.Fitting || !c.Companion)
        return;
    const FittingRecord& plate = *c.Companion;
    const int32_t boardId = CurrentBoard->GetBoardId();
    // A hinge is recorded for one side only: the contact's left board takes 'l', and a board in
    // the other position takes 'r'. Without this test both boards of the contact would get the
    // plate.
    if (c.HingeSide != (c.LeftBoardId == boardId ? 'l' : 'r'))
        return;
    const double diameter = PlateDrillDiameter(plate), depth = PlateDrillDepth(plate);
    const double spacing = PlateHoleSpacing(plate);
    const bool cross = IsCrossPlate(plate);
    const double halfSpacing = cross ? spacing / 2 : 0;
    pos.x = length - pos.x;
    // For a cross plate the point is the plate's centre and the holes lie across the board, so the
    // first hole starts half a spacing lower. For other plates the point is the first hole itself
    // and halfSpacing is 0.
    pos.y -= halfSpacing;
    const int32_t code = c.Fitting->GetFittingKind();
    // The first hole is registered under the fitting's kind before anything is drilled. If the
    // part refuses the point, neither holes nor an area are made. The third coordinate carries the
    // diameter, not a height.
    if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(pos.x, pos.y, diameter), code))
        return;
    const TXString article = c.Fitting->GetArticleId();
    // Holes of the hole row's own diameter get no diameter dimension, even when dimensions are
    // switched on.
    const bool dimensioned = BohrungMass && diameter != UnitHoleRowDiameter;
    auto hole = [&](const WorldPt& at, bool showX) {
        CreatePlateHole(at, diameter, depth, false, article, dimensioned, code, showX && BohrungMass, BohrungMass,
                        length);
    };
    hole(pos, true);
    // Only plates that are not cross plates use this step, and the reverse face mirrors its
    // direction. With a spacing of 32 and a first hole at x 37, the second is at 69, or at 5 on
    // the reverse face. A cross plate centred at y 100 gets holes at 84 and 116, with the optional
    // centre punch at 100.
    const double step = ReverseSide ? -spacing : spacing;
    if (cross) {
        pos.y += halfSpacing;
        if (MountingplateCenterpunch)
            CreatePlateHole(pos, diameter, 0, true, article, false, code, false, false, length);
        pos.y += halfSpacing;
    } else {
        pos.x += step;
    }
    hole(pos, false);
    if (c.HasAreas) {
        // Both dimensions are halved because the area is built outwards from the plate's centre.
        double d1 = PlateDimension1(plate) / 2, d2 = PlateDimension2(plate) / 2;
        const WorldPt3 size(std::fabs(BoardSize.x), std::fabs(BoardSize.y), 0);
        ReplaceIfBeyondPart(d1, size, DefaultFrontDistance);
        ReplaceIfBeyondPart(d2, size, DefaultFrontDistance);
        // Back to the plate's centre, midway between its holes.
        if (cross)
            pos.y -= halfSpacing;
        else
            pos.x -= step / 2;
        // The area is kept only when the board is longer than both half dimensions. Otherwise
        // HasAreas is cleared, so a later reader does not pick up an Area1 that was not set here.
        if (length > d1 && length > d2)
            c.Area1 = WorldRect(pos.y + d1, pos.x - d2, pos.y - d1, pos.x + d2);
        else
            c.HasAreas = false;
    }
}

// Walks the contacts of the current unit and drills those that belong to the face being measured,
// as told by ReverseSide. Steps 1 to 4 filter, steps 5 to 8 work out insets, count and point.
// Mounting plates and runners are then drilled at once and leave the loop, while connectors, studs
// and pins are collected in the table and output together at the end. Contacts are modified on the
// way (done flags, areas, sometimes the fitting), so the order of the steps matters. Returns 0
// without a current board.
int MeasureKM::DrillShelfAndPartitionJoints()
{
    if (!CurrentBoard)
        return 0;
    const int32_t boardId = CurrentBoard->GetBoardId();
    const int32_t positionCode = CurrentBoard->GetPositionCode();
    const CuttingListInfo& record = CurrentBoard->GetRecord();
    // The ids of the partitions at the board's two ends. They decide which half of a paired
    // partition is skipped, which end an end joint belongs to and on which side its bolt lies.
    const int32_t firstNeighbour = record.GetAuxInteger1();
    const int32_t secondNeighbour = record.GetAuxInteger2();
    const double boardLength = std::fabs(BoardSize.x);
    const double width = std::fabs(BoardSize.y);
    const WorldPt3 size(boardLength, width, 0);
    const bool onPartitionBoard = PartKind == 5;
    const bool onShelf = IsShelfKind(PartKind);
    const bool hasBack = Unit && Unit->HasBack();
    const int lowerTermination = int(PartitionLowerTermination);
    // The scales are divisors further down, so an unset one has to become 1.
    const double scaleA = IsSet(CurrentBoard->ScaleA) ? CurrentBoard->ScaleA : 1;
    const double scaleB = IsSet(CurrentBoard->ScaleB) ? CurrentBoard->ScaleB : 1;
    // Base values shared by the whole loop. Each contact works on its own copies, because step 7
    // may change the back inset for a single contact.
    double nodeInsetFrontBase = 0, nodeInsetBackBase = 0;
    if ((onPartitionBoard || onShelf) && CurrentNode) {
        nodeInsetFrontBase = NodeFrontInset(*CurrentNode, FrontModel);
        nodeInsetBackBase = CurrentNode->GetKindValue();
    }
    const double currentFittingOffset =
        CurrentNode && FrontModel ? CurrentNode->GetFittingOffset(nullptr, FrontModel) : 0;

    auto table = std::make_unique<JointDrillingTable>();
    for (FittingContact& c : FittingContacts) {
        if (c.UnitObject != GetCurrentUnitObject() || !c.Fitting)
            continue;
        // Keeps the record read below alive when the contact takes a changed copy.
        const std::shared_ptr<const FittingRecord> held = c.Fitting;
        const FittingRecord& fitting = *held;
        const FittingRecord* companion = c.Companion.get();
        const int16_t kind = fitting.GetFittingKind();
        const char side = fitting.GetSide();
        // 1. Selection.
        if (c.PartKind == 20 || c.PartKind == 25)
            continue;
        if ((c.LeftBoardId == boardId && c.LeftDone) || (c.RightBoardId == boardId && c.RightDone))
            continue;
        // Studs without an article are let through for now, since the row check in step 12 must
        // see them first. Step 13 drops them unless noRows was set.
        if (fitting.GetArticleId().IsEmpty() && kind != kShelfStudKind)
            continue;
        if (side == 'u' || side == 'c')
            continue;
        const bool onPartition = c.OnPartition;
        const FrontNode* node = FindFrontNode(c.NodeId);
        const bool lNode = node && node->GetLFlag();
        const bool sidePiece = side == 'm' || side == 's';
        int32_t endKind = 0, partitionId = -1;
        double extra = 0, half = 0, plinthLift = 0;
        double length = boardLength;
        // The contact heights of these fittings include the plinth when the unit has a front face
        // frame, so step 8 takes the plinth height off again. A partition with lower termination 4
        // keeps it.
        if (onPartitionBoard && lowerTermination != 4 &&
            (side == ' ' || (side >= 'A' && side <= 'K') || c.PartKind == 11) && UnitHasFrontFaceFrame)
            plinthLift = UnitPlinthHeight;

        // 2. Partition contacts.
        if (onPartition) {
            if (c.TopBoardId != boardId && c.BottomBoardId != boardId)
                continue;
            partitionId = fitting.GetComponentId();
            // On a shelf the face decides which end of the partition is meant, on other boards the
            // position code. Capital 'L' and 'R' belong to the lower end, so a contact whose
            // letter case does not match is left for the other face or board.
            const bool lower = onShelf ? !ReverseSide : positionCode == 1;
            if ((side == 'L' || side == 'R') != lower)
                continue;
            extra = record.GetJointOffset();
            if (const FrontNode* partitionNode = FindFrontNode(partitionId)) {
                endKind = lower ? partitionNode->GetAbschlussKind2() : partitionNode->GetAbschlussKind1();
                // A paired partition has separate end kinds for its two halves: 2 and 1 for the
                // left, 4 and 3 for the right. The half that faces away from this board, judged by
                // the neighbour ids, is skipped so that the pair is not drilled twice. half later
                // shifts the drilling by half the partition's thickness.
                if (partitionNode->IsPaired()) {
                    half = partitionNode->GetThickness() / 2;
                    if (side == 'R' || side == 'r') {
                        if (partitionId == secondNeighbour)
                            continue;
                        endKind = lower ? partitionNode->GetAbschlussKind4() : partitionNode->GetAbschlussKind3();
                    } else if (partitionId == firstNeighbour) {
                        continue;
                    }
                }
            }
        } else {
            // 3. Other contacts: the boards at their ends; a fixed shelf's or stretcher's by its side letter.
            const bool left = c.LeftBoardId == boardId, right = c.RightBoardId == boardId;
            if (!left && !right)
                continue;
            if ((c.PartKind == 11 || c.PartKind == 54) && !((left && side == 'l') || (right && side == 'r')))
                continue;
        }
        // 4. A partition or shelf drills the contacts of its own face only.
        if (onPartitionBoard || onShelf) {
            // The left board of a contact is drilled from the normal face and the right board from
            // the reverse face, so two passes over one board do not take the same contact.
            if ((c.LeftBoardId == boardId && ReverseSide) || (c.RightBoardId == boardId && !ReverseSide))
                continue;
            if (onPartitionBoard && !node && !IsPlinthKind(c.PartKind))
                continue;
        }

        // 5. Insets.
        double positionZ = node ? node->GetThickness() / 2 : 0;
        double frontInset = 0, backInset = 0;
        if (node) {
            // These insets of the contact's node are the general case. The bottom, top and plinth
            // branches below overwrite them, so those must stay after this block.
            backInset = node->GetKindValue();
            frontInset = NodeFrontInset(*node, FrontModel);
            // Here the node's TR value fixes the depth that remains, and one inset is derived from
            // the other. With a length of 560, a front inset of 20 and a TR value of 100, the back
            // inset becomes 440. PartSide 4 keeps the front inset, the other sides keep the back
            // one.
            if (node->GetTRFlag()) {
                if (c.PartSide == 4)
                    backInset = length - node->GetTRValue(1) - frontInset;
                else
                    frontInset = length - node->GetTRValue(2) - backInset;
            }
            if (onPartitionBoard && UnitOutlineKind == 2 && IsShelfKind(c.PartKind)) {
                // The clamp keeps the index within entries 3 to 5 of the edge points, whatever the
                // point count says.
                const int segments = std::clamp(BodyEdgePointCounts[1], 1, 3);
                const WorldPt3& d = BodyEdgePoints[size_t(3 + segments - 1)];
                // The shelf is cut where its lower face, half its thickness below its line, meets the
                // front.
                if (IsSet(d.y))
                    frontInset += d.z * (c.StartPoint.y - node->GetThickness() * 0.5) / d.y;
            }
        }
        // A position code other than 0 takes the distances of the bottom, 0 those of the top.
        if (IsHorizontalCarcassKind(c.PartKind) && Unit) {
            frontInset = positionCode != 0 ? Unit->GetBottomDistanceFront() : Unit->GetTopDistanceFront();
            backInset = positionCode != 0 ? Unit->GetBottomDistanceBack() : Unit->GetTopDistanceBack();
        }
        const bool plinthContact = IsPlinthKind(c.PartKind);
        if (plinthContact && Unit) {
            const PlinthModel* plinth = Unit->GetPlinthModel();
            // The pin's height across the plinth board comes from the plinth record, or is 9.5
            // when the unit has no plinth model.
            positionZ = plinth ? plinth->GetRecord()->GetWoodenPinFrontZMeasure() : 9.5;
            frontInset = Unit->GetPlinthSetbackFront();
            backInset = Unit->GetPlinthSetbackBack();
        }
        double nodeInsetFront = nodeInsetFrontBase, nodeInsetBack = nodeInsetBackBase;
        double backAllowance = hasBack && (c.PartKind == 5 || IsShelfKind(c.PartKind)) && CurrentNode &&
                                       CurrentNode->GetMode() == 2
                                   ? UnitBackAllowance
                                   : 0;
        if (UnitOutlineKind == 2 && IsShelfKind(c.PartKind)) {
            // In a unit of outline kind 2 a shelf can be shallower than the board it meets.
            // Distances from the back are therefore measured from the shelf's own depth plus its
            // insets, for this contact only.
            length = std::fabs(c.PartSize.y) + frontInset + backInset;
            backAllowance = 0;
        }
        if (plinthContact)
            backAllowance = 0;

        // 6. Count.
        int count = fitting.GetQuantity();
        // The recorded quantity covers both ends of the part, so one end gets half: 4 becomes 2,
        // and 3 becomes 1 by integer division. The listed kinds and the 'm' and 's' pieces keep
        // their full quantity.
        if (!(PartKinds::In(c.PartKind, {5, 11, 30, 55, 54}) || sidePiece))
            count /= 2;

        // 7. First and last distance.
        const double along = RecordedOnLying(c.PartKind) ? std::fabs(c.PartSize.x) : std::fabs(c.PartSize.y);
        double first = UnitHoleRowFront, last = UnitHoleRowBack;
        bool fromFront = false;
        // A working copy, so that the position calls here and in step 12 leave the shared record
        // alone.
        FittingRecord positions = fitting;
        if (kind == kConnectorKind || kind == kPinKind) {
            first = positions.GetFirstPosition();
            last = positions.GetLastPosition(along);
            // The sign tells where the last position is counted from. A positive value is measured
            // from the front and is converted below; zero or a negative one is already the
            // distance from the back, with its sign turned.
            if (last > 0)
                fromFront = true;
            else
                last = -last;
        }
        // A negative first position counts from the far end: -37 on a part of 500 becomes 463.
        if (first < 0)
            first += along;
        // A single fitting has no second end. fromFront must be cleared as well, or the copied
        // distance would be converted as if it were a last position.
        if (fitting.GetQuantity() == 1) {
            last = first;
            fromFront = false;
        }
        if (fromFront) {
            const bool acrossX = RecordedOnLying(c.PartKind) || (c.PartKind == 5 && PartKind == 11);
            // Turns a last position from the front into a distance from the back: 463 on a part of
            // 500 becomes 37.
            last = (acrossX ? std::fabs(c.PartSize.x) : std::fabs(c.PartSize.y)) - last;
        }
        if (IsFrontLetter(c.PartLetter)) {
            first += Unit ? Unit->GetFrontTraverseRecessFront() : 0;
            backInset = c.Offsets[1];
        }
        last += backAllowance;
        // Parts with a back letter are counted from the back, so first and last change places. The
        // swap comes after the back allowance was added to last, which therefore ends up in first.
        if (IsBackLetter(c.PartLetter)) {
            first += Unit ? Unit->GetBackTraverseRecessBack() : 0;
            backInset = c.Offsets[0];
            std::swap(first, last);
        }
        if (c.PartKind == 5 && PartKind == 11) {
            // Applies when the partition reaches further back than this board (its back inset is
            // the smaller) and the last fitting would come within 15 of the board's back edge.
            // With insets of 0 and 20, a last distance of 30 becomes 50. For a single fitting the
            // contact's copy of the node's back inset is changed too.
            if ((backInset + 15 > last || last < nodeInsetBack + 15) && backInset < nodeInsetBack) {
                last += nodeInsetBack;
                if (count == 1) {
                    nodeInsetBack = 2 * first - width;
                    if (!ReverseSide)
                        std::swap(first, last);
                }
            }
        }
        ReplaceIfBeyondPart(first, size, GridSpacing + UnitHoleRowDiameter);
        ReplaceIfBeyondPart(last, size, GridSpacing + UnitHoleRowDiameter);
        // A hinge's height comes from the contact and not from the hole row. Twice the inset is
        // taken off because step 8 adds it once, or subtracts it as part of first. On the reverse
        // face this gives StartPoint.x - inset, and DrillMountingPlate then mirrors it.
        if (kind == kHingeKind)
            first = c.StartPoint.x - 2 * nodeInsetFront;

        // 8. Drilling point.
        WorldPt pos;
        // Only mounting plates use this x, and they mirror it themselves. Runners and table joints
        // work out their own x below, so the condition here is the opposite of the one in step 11.
        // The y value is shared by all of them, apart from partition contacts, which replace the
        // whole point.
        pos.x = IsBackLetter(c.PartLetter) != ReverseSide ? first + nodeInsetFront
                                                          : length / scaleA - first - nodeInsetFront;
        pos.y = c.StartPoint.y / scaleB + CurrentBoard->ScaleOffset - plinthLift;
        // Makes the height relative to the board's own lower end, by taking off its node's lowest
        // outline point and the board beneath it.
        if (CurrentNode && CurrentNode->GetAbschlussKind2() != 4) {
            pos.y -= CurrentNode->GetOutlineMinY() + CurrentNode->GetLowerBoardDimension();
            // A stop's strip, its L value wide, stands centred on its node's lower edge.
            if (lNode)
                pos.y += first - node->GetLValue() / 2;
        }
        if (onPartitionBoard) {
            if (lowerTermination >= 1 && lowerTermination <= 3)
                pos.y += UnitBottomThickness;
            else if (lowerTermination == 4 && (!UnitHasFrontFaceFrame || kind == kSliderKind))
                pos.y += UnitPlinthHeight;
            if ((c.PartKind == 11 || c.PartKind == 54) && node) {
                const int r = side == 'l' ? 1 : 2;
                const double v = node->GetJointZMeasure(r, node->GetThickness()), t = node->GetThickness() / 2;
                // Shifts the height when the joint is not in the middle of the stretcher. With a
                // thickness of 19 and a measure of 8 the shift is -1.5 for division code 'u' and
                // +1.5 for the others, because they measure from opposite faces.
                pos.y += node->GetDivisionCode(r) == 'u' ? v - t : t - v;
            }
        }

        // 9. Mounting plates of hinges recorded on this board.
        if (companion && companion->GetFittingKind() == kMountingPlateKind) {
            // Nothing more is done for a plate's contact: it makes no table entry and its done
            // flags stay as they were.
            DrillMountingPlate(c, pos, length);
            continue;
        }
        // 10. Runners beside the board.
        if (kind == kSliderKind) {
            const bool left = c.LeftBoardId == boardId && !c.LeftDone;
            const bool right = c.RightBoardId == boardId && !c.RightDone;
            if (!left && !right)
                continue;
            double x = ReverseSide ? length - c.StartPoint.x : c.StartPoint.x;
            double y = pos.y;
            if (CurrentNode && node) {
                const FrontElement& drawer = node->GetDrawer();
                double t = drawer.GetThickness();
                // The front's thickness counts forwards for types 'z' and 'o' and backwards for
                // the rest. With a start of 37, a setback of 2, a thickness of 19 and no node
                // inset, the runner starts at 20, or at 58 for 'z' and 'o'. The reverse face gives
                // the same distance from the other end.
                if (drawer.GetTypeCode() != 'z' && drawer.GetTypeCode() != 'o')
                    t = -t;
                const double s = node->GetFrontSetback();
                x -= ReverseSide ? s + t - nodeInsetFront : nodeInsetFront - s - t;
            }
            if (onPartitionBoard && UnitHasFrontFaceFrame && CurrentNode && CurrentNode->GetAbschlussKind2() != 4)
                y += UnitPlinthHeight;
            // Marked before the pattern is created, so a further pass over the board does not
            // drill the same runner again.
            if (left)
                c.LeftDone = 1;
            if (right)
                c.RightDone = 1;
            CreateSliderPattern(fitting, x, y, ReverseSide, c.NodeId, c.StartPoint.x);
            continue;
        }
        const bool dowelPair = companion && companion->GetFittingKind() == kDowelKind;
        if (!(kind == kConnectorKind || kind == kShelfStudKind || kind == kPinKind || dowelPair))
            continue;

        // 11. Drilling data and point of connectors, shelf studs and pins.
        double diameter = 5, diameter2 = 0, depth = UnitHoleRowDepth, depth2 = 0, drillSpacing = 0;
        double connectorSpacing = 0, boltLength = 0, boltDiameter = 0;
        if (companion) {
            diameter = BoltDiameter(*companion);
            depth = BoltDepth(*companion);
        }
        if (kind == kPinKind) {
            diameter = PinDiameter(fitting);
            // A pin goes into the plinth board with the depth of its end half, into other boards
            // with that of its side half.
            depth = plinthContact ? PinEndDepth(fitting) : PinSideDepth(fitting);
        }
        if (kind == kShelfStudKind && HasShelfStudDiameter(fitting))
            diameter = ShelfStudDiameter(fitting);
        bool boltSide = secondNeighbour != partitionId;
        // endKind stays 0 for contacts that are not a partition's, so they are not treated as end
        // joints.
        const bool endJoint = endKind == 1 || endKind == 4;
        EndJointDrillValues(fitting, companion, endJoint, companion ? ConnectorSpacing(*companion) : 0, size, UnitHoleRowDiameter,
                            2 * DefaultHoleRadius, diameter, diameter2, depth, depth2, drillSpacing,
                            connectorSpacing, boltLength, boltDiameter);

        bool noRows = false;
        const double f = c.PartKind == 2 ? 0 : frontInset;
        // For the right board of a shelf contact the run starts at the shelf's back, so last gives
        // its start here and first its end in step 12.
        const bool rightShelf = IsShelfKind(c.PartKind) && c.RightBoardId == boardId;
        if (rightShelf)
            pos.x = last - nodeInsetBack;
        else if (IsBackLetter(c.PartLetter) != !ReverseSide)
            pos.x = first - nodeInsetFront + f;
        else
            pos.x = length - first + nodeInsetFront - f;
        // These parts stand across the depth, so their fittings share one x: the middle of the
        // part behind its inset. With positionZ 9.5, a front inset of 20 and a node inset of 2, x
        // is 27.5, or length - 27.5 on the reverse face. Kind 39 is measured from the back
        // instead.
        if (c.PartKind == 39)
            pos.x = ReverseSide ? backInset + positionZ - nodeInsetBack : length - positionZ + nodeInsetBack - backInset;
        else if (c.PartKind == 55 || PartKinds::In(c.PartKind, {7, 37, 38, 40}))
            pos.x = ReverseSide ? nodeInsetFront + length - positionZ - frontInset
                                : positionZ - nodeInsetFront + frontInset;
        const double g = frontInset;
        if (onPartition) {
            if (onShelf && ((c.BottomBoardId == boardId && ReverseSide) || (c.TopBoardId == boardId && !ReverseSide)))
                continue;
            double base = 0;
            if (CurrentNode)
                base = CurrentNode->GetBottomZ() + CurrentNode->GetLeftDividerThickness();
            else if (EdgeIndex == 0)
                base = UnitLeftThickness;
            // The amount to take off the contact's x in the unit to get an x on this board. It
            // collects the start of the board, half of a paired partition and the joint offset.
            double offset = half + extra + base;
            if (endKind == 0 && node) {
                const int i = int(!ReverseSide) + 2 * int(c.PartitionSide) + 1;
                const double t = node->GetThickness(), v = node->GetJointZMeasure(i, node->GetThickness());
                offset += node->GetDivisionCode(i) == 'l' ? t / 2 - v : v - t / 2;
            }
            if (CurrentNode && Unit) {
                if (CurrentNode->GetSideNeighbour1() < 0 && !Unit->HasLeftSide())
                    offset += UnitLeftThickness;
                const char corner = ReverseSide ? Unit->GetCornerKindBottomLeft() : Unit->GetCornerKindBottomRight();
                if (corner != 'S')
                    offset += UnitLeftThickness;
            }
            if (endJoint) {
                const bool reverse = c.IsFromReverseSide();
                boltSide = reverse;
                // The joint counts only if the partition is the neighbour at the end this contact
                // comes from.
                if (partitionId != (reverse ? firstNeighbour : secondNeighbour))
                    continue;
                // The drilling lies at the board's end.
                offset = c.StartPoint.x - (reverse ? 0 : length);
            }
            pos = WorldPt(c.StartPoint.x - offset,
                          ReverseSide ? first + g - nodeInsetFront : width - first - backInset + nodeInsetBack);
            if (onShelf && ReverseSide)
                pos.y = width - g + nodeInsetFront - first;
            pos.x /= scaleA;
            if (lNode) {
                if (onShelf) {
                    const double y = positionZ + g - currentFittingOffset -
                                     (FrontModel ? node->GetFittingOffset(nullptr, FrontModel) : 0);
                    pos.y = ReverseSide ? width - y : y;
                } else {
                    pos.y = ReverseSide ? positionZ + g : width - positionZ - g;
                }
            }
            // These values are written to the contact before the later checks run, so they remain
            // even when step 13 makes no drilling. A position code of 1 fills the bottom's area,
            // any other the top's.
            if (onPartitionBoard && endJoint) {
                // For the partition's own measurement.
                c.Extra0 = {offset, length + offset};
                c.Text1 = CurrentMachiningName();
                if (positionCode == 1) {
                    const double front = Unit ? Unit->GetBottomDistanceFront() : 0;
                    const FrontNode* partitionNode = FindFrontNode(partitionId);
                    const double lift = partitionNode && partitionNode->GetAbschlussKind2() == 4 ? UnitPlinthHeight : 0;
                    c.Area4 = WorldRect(lift, front, UnitBottomThickness + lift, front + width);
                    c.Flag173 = true;
                } else {
                    const double front = Unit ? Unit->GetTopDistanceFront() : 0;
                    c.Area3 = WorldRect(0, front, UnitTopThickness, front + width);
                    c.Flag172 = true;
                }
            }
        }

        // 12. The run of positions.
        JointRun run;
        if (c.PartKind == 55) {
            run.alongY = true;
            run.start = pos;
            run.end = WorldPt(pos.x, pos.y + std::fabs(c.PartSize.y) - first - last);
        } else if (c.PartKind == 54) {
            pos.x = ReverseSide ? length - last - frontInset : first + frontInset;
            run.start = run.end = pos;
            if (fitting.GetQuantity() != 1) {
                const double span = std::fabs(c.PartSize.x) - last - first;
                run.end.x = ReverseSide ? pos.x - span : pos.x + span;
            }
        } else if (onPartition && lNode) {
            // A stop's strip is its L value wide, centred on its node's divider.
            const double s = node ? node->GetLValue() : 0;
            // With an L value of 100, a centre at 300 and distances of 20 at both ends, the run
            // goes from 270 to 330.
            pos.x = first - s / 2 + pos.x;
            run.start = pos;
            run.end = WorldPt(s + pos.x - first - last, pos.y);
        } else if (onPartition) {
            run.alongY = true;
            run.start = pos;
            // The run goes towards smaller y. On the normal face of a board 560 wide, with
            // distances of 37 and no insets, it goes from 523 to 37.
            run.end = WorldPt(pos.x, pos.y - (width + nodeInsetFront + nodeInsetBack - first - last - g - backInset));
        } else {
            if (IsFrontLetter(c.PartLetter))
                backAllowance = 0;
            if (IsBackLetter(c.PartLetter))
                pos.x += ReverseSide ? -backAllowance : backAllowance;
            double endX = length - (rightShelf ? first : last + nodeInsetFront - nodeInsetBack);
            if (c.PartKind == 2)
                endX = length - (rightShelf ? first - nodeInsetFront : last - nodeInsetBack);
            if (onPartitionBoard && c.PartKind == 11)
                endX += nodeInsetFront - (ReverseSide ? frontInset : 0);
            if (!(CurrentNode && CurrentNode->GetMode() == 2) && c.PartKind != 2)
                endX -= backAllowance;
            run.start = pos;
            run.end = WorldPt(endX, pos.y);
        }
        run.Order();
        // The start has to be read again after ordering, since the outside check and the first
        // table entry use it.
        pos = run.start;
        positions.ComputePositions(run.offsets, run.From(), run.To(), run.reversed, &count, std::fabs(c.PartSize.x));
        if (kind == kShelfStudKind) {
            const bool inNodeRange = BackFieldNodeList.ContainsHeight(c.StartPoint.x);
            // With the middle row the hole row holds three studs a row.
            if (UnitHasHoleRow32 && inNodeRange && count > 3 && Unit && Unit->HasMiddleHoleRow()) {
                // A quantity of 8 halves to 4 in step 6 and is cut to 3 here. The contact receives
                // a copy with quantity 6, while fitting still names the held record for the rest
                // of this pass.
                count = 3;
                // The board at the contact's other end drills its half of six as well.
                auto six = std::make_shared<FittingRecord>(fitting);
                six->SetQuantity(6);
                c.Fitting = std::move(six);
            }
            // A node's rows of studs are the hole row's lines: the rows that fit on the board make no
            // drilling of their own.
            if (node && node->GetClusterFlag()) {
                // Takes off rows from the top until the highest one fits. With 5 rows, a spacing
                // of 32, y 500 and a board 560 wide, 2 rows remain and the studs are left to the
                // hole row. The count reaches 0 only when the first row is already beyond the
                // board.
                int rows = node->GetClusterStepsBelow() + node->GetClusterStepsAbove() + 1;
                while (rows > 0 && pos.y + (rows - 1) * GridSpacing > std::fabs(BoardSize.y))
                    --rows;
                if (rows > 0)
                    continue;
                noRows = true;
            }
        }

        // 13. Table entries: only the run's start must lie on the board.
        if (!noRows && fitting.GetArticleId().IsEmpty())
            continue;
        // The hole row drills these studs itself.
        if (kind == kShelfStudKind && UnitHasHoleRow32 && std::fabs(diameter - UnitHoleRowDiameter) < 0.01 &&
            BackFieldNodeList.ContainsHeight(c.StartPoint.x))
            continue;
        if (IsOutsidePart(pos, size))
            continue;
        // The two done flags are shared: a top board uses the left one, a bottom board the right
        // one. They are set only after the checks above, so a contact dropped there stays open.
        if (c.LeftBoardId == boardId || c.TopBoardId == boardId)
            c.LeftDone = 1;
        if (c.RightBoardId == boardId || c.BottomBoardId == boardId)
            c.RightDone = 1;
        for (int k = 0; k < count; ++k) {
            JointDrilling& entry = table->Next();
            FillFaceJointEntry(entry, c, pos,
                               {diameter, diameter2, depth, depth2, positionZ, drillSpacing, connectorSpacing,
                                boltLength, boltDiameter, boltSide, ReverseSide, endJoint});
            table->Commit();
            // Overwritten for each stud, so the contact keeps the x of the last one.
            if (kind == kShelfStudKind)
                c.EndPoint.x = pos.x;
            pos = run.Next(size_t(k));
        }
    }
    // The output must use the number returned here, not the table's size before finishing.
    const int n = FinishJointDrillingTable(table->entries.data(), table->Size());
    return CreateJointDrillings(boardLength, table->entries.data(), n);
}
