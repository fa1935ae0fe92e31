// The joint drillings of bottoms, tops and stretchers: this board's half of every joint that the sides,
// partitions, backs and nailers recorded as contacts ending on it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/ConnectorObjects.h"
#include "LWNCBoards/measure/JointValues.h"
#include "core/files/LWLogger.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "bodies/BoxBody.h"
#include "geometry/Extended2DPoly.h"

using namespace JointValues;

namespace {

// Used as the guard before divisions by a direction component: a value within 1e-9 of zero counts
// as not given, and the caller then keeps its default.
bool IsSet(double v) { return std::fabs(v) > 1e-9; }

constexpr int16_t kBackPanelKind = 8;
constexpr int16_t kBottomNailerKind = 42;
// The back model's joint value of a nailer that butts against the board (its edge is drilled).
constexpr int16_t kNailerButts = 4;
// These two are values of the unit's back kind and are compared with UnitBackKind. The joint value
// above is also 4 but is compared with the back model's joint mode, so the two must not be
// exchanged.
constexpr int16_t kBackFreeStanding = 4;
constexpr int16_t kBackRebated = 2;

// This board's one drilling of a back's or nailer's contact, by the back model's joint at the
// board's edge. False when the contact makes nothing here.
bool BackOrNailerEntry(const MeasureKM& m, FittingContact& c, double backEdge, double scale, JointDrilling& e)
{
    // Fitting is dereferenced without a test, so the caller has to drop contacts that have none;
    // the companion may be null, and faceHole allows for that.
    const FittingRecord& fitting = *c.Fitting;
    const FittingRecord* companion = c.Companion.get();
    const BackModel* back = m.Unit ? m.Unit->GetBackModel() : nullptr;
    if (!back)
        return false;
    const char side = fitting.GetSide();
    const bool pin = fitting.GetFittingKind() == 16;
    const double length = std::fabs(m.BoardSize.x), width = std::fabs(m.BoardSize.y);
    // A face drilling takes the bolt's (or pin's) hole, an edge drilling the connector's.
    auto faceHole = [&](double& diameter, double& depth) {
        // With a companion the hole is the bolt's and the companion is read as that bolt; without
        // one the fitting itself is read as a pin.
        diameter = companion ? BoltDiameter(*companion) : PinDiameter(fitting);
        depth = companion ? BoltDepth(*companion) : PinSideDepth(fitting);
    };
    JointDrillData data;
    data.Init(m.UnitHoleRowDiameter, m.UnitHoleRowDepth);
    FaceJointValues v{};
    if (c.PartKind == kBackPanelKind) {
        // Part kind 1 accepts only the back's side 'b', kinds 32 and 41 only side 't'; every other
        // kind of board gets no back panel drilling here.
        if ((m.PartKind == 1) ? side != 'b' : !((m.PartKind == 32 || m.PartKind == 41) && side == 't'))
            return false;
        // The caller passes the smaller of the board's two scales, so a shortening in either
        // direction drops the back panel's drilling. The margin lets a 1 with rounding error
        // through. Nailers are not held to this test.
        if (scale < 0.99999)
            return false;
        const char letter = back->GetConnectorPosition(side, kBackPanelKind);
        const bool outside = letter == 'a';
        // The board is measured in two passes, and the contact must be drilled in one of them
        // only. A free-standing back is drilled in the pass without BoardReverseSide; with every
        // other back kind the flag must agree with the letter, so 'a' is drilled only when
        // BoardReverseSide is set.
        if (m.UnitBackKind != kBackFreeStanding ? outside != m.BoardReverseSide : m.BoardReverseSide)
            return false;
        // The diameter and depth are settled in steps and the last one that applies wins: first
        // the filled data, then the companion's bolt when Fill returns true, then the face hole of
        // a free-standing back.
        const bool sameArticle = data.Fill(&fitting, companion, true);
        v.diameter = data.diameter;
        v.depth = data.depth;
        if (sameArticle && companion) {
            v.diameter = BoltDiameter(*companion);
            v.depth = BoltDepth(*companion);
        }
        const bool face = m.UnitBackKind == kBackFreeStanding;
        if (face)
            faceHole(v.diameter, v.depth);
        const bool held = side == 'b' ? back->GetRecord()->IsBackInBottomBoard() : back->GetRecord()->IsBackInTopBoard();
        // This comes after the depth is settled, because the hole has to pass through the back
        // held in the board as well: a depth of 30 with a back width of 8 gives 38.
        if (m.UnitBackKind == kBackRebated && held)
            v.depth += back->GetRecord()->GetBackWidth();
        // The measure is turned round to the other edge when exactly one of "part kind 1" and
        // "outside" holds. With a width of 560 and a measure of 10, kind 1 with an inside
        // connector gives 550, and kind 1 with an outside one stays at 10.
        double y = back->GetConnectorZMeasure(side, kBackPanelKind);
        if ((m.PartKind == 1) != outside)
            y = width - y;
        v.positionZ = back->GetEdgeGap(side, kBackPanelKind) + back->GetRebateDepth(side);
        v.boltSide = outside;
        v.mirrored = m.ReverseSide;
        v.connector = !face && !pin;
        // The recorded place along the board, moved by the corner's offset where the board runs through.
        const double x = c.StartPoint.x + m.Unit->GetCornerShelfOverhang(side);
        // The recorded place counts from the opposite end of the board, so it is taken off the
        // length: 100 on a board of 800 lands at 700.
        FillFaceJointEntry(e, c, WorldPt(length - x, y), v);
        // Angle and direction are written after the fill so that the entry leaves with these
        // values: 90 for the hole in the face, 0 for the one in the edge.
        e.drillAngle = face ? 90 : 0;
        e.direction = outside ? 4 : 3;
        return true;
    }
    // A nailer.
    if (side == 'n' || side == 'o' || (m.PartKind == 1) != (side == 'b'))
        return false;
    if (back->GetJointMode(side, int16_t(c.PartKind)) == kNailerButts) {
        // Here the nailer's own edge is drilled and this board gets a plain face hole, made in one
        // pass only so that it does not appear twice.
        if (m.BoardReverseSide)
            return false;
        faceHole(v.diameter, v.depth);
        // The bottom nailer's y is counted from the other edge. With a BoardSize.y of 560, a
        // contact at 540 and a backEdge of 10, a bottom nailer gives 10 + 20 = 30 and another
        // nailer 540 - 10 = 530.
        const double y = c.PartKind == kBottomNailerKind ? backEdge + (m.BoardSize.y - c.StartPoint.y)
                                                         : c.StartPoint.y - backEdge;
        v.mirrored = m.ReverseSide;
        FillFaceJointEntry(e, c, WorldPt(c.StartPoint.x, y), v);
        return true;
    }
    data.Fill(&fitting, companion, true);
    v.diameter = data.diameter;
    v.diameter2 = data.diameter2;
    v.depth = data.depth;
    v.depth2 = data.depth2;
    v.drillSpacing = data.drillSpacing;
    v.connectorSpacing = data.connectorSpacing;
    v.boltLength = data.boltLength;
    v.boltDiameter = data.boltValue;
    // The drilling goes into the board's edge, so the contact's y is handed on as positionZ, while
    // the entry's own y is fixed to the edge: the full width for part kind 1, 0 for the others.
    v.positionZ = c.StartPoint.y;
    v.mirrored = m.ReverseSide;
    v.connector = !pin;
    FillFaceJointEntry(e, c, WorldPt(c.StartPoint.x, m.PartKind == 1 ? width : 0), v);
    e.drillAngle = 0;
    e.direction = m.PartKind == 1 ? 3 : 4;
    return true;
}

}  // namespace

// Walks the shared FittingContacts, keeps those that meet the current board in the current pass,
// turns each into a run of places and collects the drillings in one table, which is finished and
// drawn at the end. It also changes shared state: the contacts' done flags, the areas and offsets
// read later for the partition, and the board's ScaleA. Returns what CreateJointDrillings gives,
// or 0 without a current board.
int MeasureKM::DrillBottomTopJoints()
{
    if (!CurrentBoard)
        return 0;
    const int32_t boardId = CurrentBoard->GetBoardId();
    const int32_t positionCode = CurrentBoard->GetPositionCode();
    const CuttingListInfo& record = CurrentBoard->GetRecord();
    // Ids of the front nodes at the board's first and second end. A negative id means that no node
    // stands there and the carcass side's thickness counts instead.
    const int32_t firstNeighbour = record.GetAuxInteger1();
    const int32_t secondNeighbour = record.GetAuxInteger2();
    const char boardLetter = char(record.GetListLetter());
    const double length = std::fabs(BoardSize.x);
    const double boardWidth = std::fabs(BoardSize.y);
    const WorldPt3 size(length, boardWidth, 0);
    // Unlike boardWidth, these two keep the sign of BoardSize.y; the absolute value is taken where
    // a partition joint picks one of them as its width.
    double widthBottom = BoardSize.y, widthTop = BoardSize.y;
    double inclinedWidth = boardWidth;
    // The rise of an inclined unit's top (its slope's height per unit of run).
    const double rise = BodyEdgePoints[6].z;
    // The lower limit on rise also protects the later divisions by it, all of which are made only
    // for an inclined top.
    const bool inclinedTop = UnitOutlineKind == 2 && PartKind == 32 && rise > 0.01;
    if (UnitOutlineKind == 2) {
        if (inclinedTop) {
            const double run = BodyEdgePoints[6].y;
            // The slanted cut through the thickness lengthens the board. With a thickness of 19, a
            // run of 0.8 and a rise of 0.6 this adds 19 * 0.8 / 0.6 = 25.33, so a width of 500
            // becomes 525.33.
            inclinedWidth = UnitTopThickness * run / rise + boardWidth;
            widthTop += run / rise * UnitTopThickness;
        } else if (BodyEdgePoints[0].z > 0 && IsSet(BodyEdgePoints[0].y)) {
            // The opposite case shortens the width by the slant over the thickness: 0.6 * 19 / 0.8
            // = 14.25. Only the variable of the current part kind is changed.
            const double r = BodyEdgePoints[0].z;
            if (PartKind != 32)
                widthBottom -= r * UnitBottomThickness / BodyEdgePoints[0].y;
            else
                widthTop -= r * UnitTopThickness / BodyEdgePoints[0].y;
        }
    }
    // Every position code other than 0 takes the bottom's distances, whereas the partition step
    // below treats only code 1 as the lower board.
    const bool onTop = positionCode == 0;
    const double frontDistance = !Unit ? 0 : onTop ? Unit->GetTopDistanceFront() : Unit->GetBottomDistanceFront();
    const double backDistance = !Unit ? 0 : onTop ? Unit->GetTopDistanceBack() : Unit->GetBottomDistanceBack();
    const bool hasBack = Unit && Unit->HasBack();
    const bool backInTop = Unit && Unit->IsBackInTopBoard();
    const bool backInBottom = Unit && Unit->IsBackInBottomBoard();
    const double unitDepth = Unit ? Unit->GetDepth() : 0;
    // Without a unit the answer is 'G', so none of the tests for 'S' below holds.
    auto cornerJoint = [&](char letter) { return Unit ? Unit->GetCornerJointKind(letter) : 'G'; };
    auto neighbourThickness = [&](int32_t id, double carcass) {
        // A negative id gives the carcass thickness passed in; an id whose node cannot be found
        // gives 0, not the carcass value.
        if (id < 0)
            return carcass;
        const FrontNode* n = FindFrontNode(id);
        return n ? n->GetThickness() : 0.0;
    };

    auto table = std::make_unique<JointDrillingTable>();
    bool levellerPlatesNoted = false;
    for (FittingContact& c : FittingContacts) {
        // The list also holds other units' contacts. The test for a fitting belongs here because
        // it is dereferenced from the next statement on and in BackOrNailerEntry.
        if (c.UnitObject != GetCurrentUnitObject() || !c.Fitting)
            continue;
        const FittingRecord& fitting = *c.Fitting;
        const FittingRecord* companion = c.Companion.get();
        const int16_t kind = fitting.GetFittingKind();
        const char side = fitting.GetSide();
        // 1. Selection.
        if (fitting.GetArticleId().IsEmpty())
            continue;
        // Once this board has taken its left or right end of a contact, a later pass over the same
        // list leaves that end alone.
        if ((c.LeftBoardId == boardId && c.LeftDone) || (c.RightBoardId == boardId && c.RightDone))
            continue;
        if (side == 'u' || side == 'c')
            continue;
        const bool onPartition = c.OnPartition || c.PartKind == 30;
        const FrontNode* node = FindFrontNode(c.NodeId);
        const bool lNode = node && node->GetLFlag();
        const bool sidePiece = side == 'm' || side == 's';
        // endKind 0 stands for a partition that ends against this board's face; otherwise this
        // board ends at the partition. partitionId stays -1 for contacts that are not on a
        // partition.
        int32_t endKind = 0, partitionId = -1;
        double positionZ = node ? node->GetThickness() / 2 : 0;
        double extra = 0, half = 0;
        double width = boardWidth;
        if (inclinedTop)
            width = inclinedWidth;
        const FrontNode* partitionNode = nullptr;

        // 2. Partition contacts.
        if (onPartition) {
            if (c.TopBoardId != boardId && c.BottomBoardId != boardId)
                continue;
            const bool lower = positionCode == 1;
            // The capitals 'L' and 'R' are the partition's joints with the lower board; all other
            // letters go to a board whose position code is not 1. Without this test both ends of a
            // partition would be drilled into one board.
            if ((side == 'L' || side == 'R') != lower)
                continue;
            if (UnitOutlineKind == 2 && EdgeIndex > 0)
                continue;
            partitionId = fitting.GetComponentId();
            // Collects what lies between the unit's zero and the board's start; step 10 takes it
            // off the contact's x. A middle side as first neighbour adds its thickness when it
            // runs past the board, except where a left side of some thickness is joined with 'S'.
            extra = record.GetJointOffset();
            partitionNode = FindFrontNode(partitionId);
            if (partitionNode)
                endKind = lower ? partitionNode->GetAbschlussKind2() : partitionNode->GetAbschlussKind1();
            if (const FrontNode* first = firstNeighbour >= 0 ? FindFrontNode(firstNeighbour) : nullptr) {
                const int32_t firstEnd = lower ? first->GetAbschlussKind2() : first->GetAbschlussKind1();
                if (first->IsMiddleSide() && firstEnd != 0 && (UnitLeftThickness == 0 || cornerJoint('L') != 'S'))
                    extra += first->GetThickness();
            }
            if (partitionNode && partitionNode->IsPaired()) {
                // Each half of a paired partition is handled separately, at half the thickness. A
                // board that ends at the pair meets only the near half: the right half is skipped
                // when the pair is the second neighbour, the left half when it is the first.
                half = partitionNode->GetThickness() / 2;
                if (side == 'R' || side == 'r') {
                    if (partitionId == secondNeighbour)
                        continue;
                    endKind = lower ? partitionNode->GetAbschlussKind4() : partitionNode->GetAbschlussKind3();
                } else if (partitionId == firstNeighbour) {
                    continue;
                }
            }
            if (endKind != 0) {
                if (partitionId != firstNeighbour && partitionId != secondNeighbour)
                    continue;
                // Number of the partition's joint, used for its division code and z measure. With
                // PartitionSide 0 or 1 it runs from 1 to 4: the upper board with side 0 gives 1,
                // the lower board with side 1 gives 4.
                const int i = int(lower) + 2 * int(c.PartitionSide) + 1;
                // Picks the one pass that makes an end joint; traverse kinds read ReverseSide the
                // other way round. Division code 'l' needs face to be true, any other code or a
                // lost node needs it to be false.
                const bool face = IsTraverseKind(PartKind) ? ReverseSide : !ReverseSide;
                // A bolt with no cam drills this board's end, not a face: once, in the board's own face's pass.
                if (kind == kDowelKind ? BoardReverseSide : face != (node && node->GetDivisionCode(i) == 'l'))
                    continue;
                positionZ = node ? node->GetJointZMeasure(i, node->GetThickness()) : 0;
            } else {
                // The partition stands on this board's face, which is drilled in a single pass.
                if (BoardReverseSide)
                    continue;
                width = std::fabs(PartKind == 1 ? widthBottom : widthTop);
            }
        } else if (c.PartKind == 8 || IsNailerKind(c.PartKind)) {
            // 3. Backs and nailers reach the boards above and below them; all others those at their ends.
            if (c.TopBoardId != boardId && c.BottomBoardId != boardId)
                continue;
        } else if (c.LeftBoardId != boardId && c.RightBoardId != boardId) {
            continue;
        }

        // A bolt with no cam at a partition's end: standing on or under this board, the socket it screws into
        // (or its own hole) in this board's face; where this board ends at the partition running through it,
        // the bolt's own drilling into this board's end.
        const bool camlessBolt = onPartition && kind == kDowelKind;

        // 4. Insets and edges.
        double frontInset = 0, backInset = 0;
        if (node) {
            backInset = node->GetKindValue();
            // The board's set-back with the zones' it stands in (not the back panel's notch).
            frontInset = node->GetBoardSetback();
            // The fitting's offset replaces the set-back only when it is larger and the node has
            // no L flag; it is not added to it.
            const double offset = FrontModel ? node->GetFittingOffset(nullptr, FrontModel) : 0;
            if (offset > frontInset && offset > 0 && !lNode)
                frontInset = offset;
        }
        // Horizontal carcass parts are set in by the carcass distances, so whatever the node gave
        // is overwritten.
        if (IsHorizontalCarcassKind(c.PartKind)) {
            frontInset = frontDistance;
            backInset = backDistance;
        }
        double frontEdge = frontDistance, backEdge = backDistance;
        if (IsTraverseKind(PartKind)) {
            // A stretcher covers only part of the depth, so its own span replaces the carcass
            // distances, and contacts of parts that do not reach it are dropped. For kind 26 with
            // a unit depth of 560 and a backEdge of 460 the strip is 100 deep, and a part set back
            // by 120 stands behind it.
            GetTraverseSpan(PartKind, frontEdge, backEdge);
            if (PartKind == 26) {
                backEdge -= UnitBackAllowance;
                if (unitDepth - backEdge < frontInset)
                    continue;
            } else if (std::fabs(c.PartSize.x) + frontInset < backEdge) {
                continue;
            }
        }

        // 5. Count.
        int count = fitting.GetQuantity();
        // For the other parts the quantity covers both ends and this board takes half: 4 gives 2,
        // and an odd rest is dropped. A companion's quantity replaces this count in step 9.
        if (!(c.PartKind == 5 || c.PartKind == 30 || sidePiece || kind == kLevellerKind))
            count /= 2;

        // 6. First and last distance.
        double first = UnitHoleRowFront, last = UnitHoleRowBack;
        bool fromFront = false;
        // Worked on as a copy, because the bolt positions given below must not get into the
        // contact's shared fitting record.
        FittingRecord positions = fitting;
        if (camlessBolt)
            GiveCamlessBoltPositions(positions, std::fabs(c.PartSize.x));
        if (kind == kConnectorKind || kind == kPinKind || camlessBolt) {
            first = positions.GetFirstPosition();
            last = positions.GetLastPosition(std::fabs(c.PartSize.x));
            // A positive last position is counted from the front and is turned round further down;
            // zero or a negative one is a distance from the back with its sign removed, so -37
            // means 37 from the back.
            if (last > 0)
                fromFront = true;
            else
                last = -last;
        }
        if (IsFrontLetter(c.PartLetter)) {
            first += Unit ? Unit->GetFrontTraverseRecessFront() : 0;
            backInset = c.Offsets[1];
        }
        if (kind == kHingeKind)
            first = c.StartPoint.x - 2 * frontEdge;
        if (IsTraverseKind(PartKind) && IsFrontOrBackLetter(boardLetter) && Unit) {
            // The shift is the other stretcher's thickness less the height by which the two
            // already clear each other: a front stretcher of 19 with the back one 5 lower leaves
            // 14, and from 19 on nothing is shifted.
            double shift = 0;
            const double frontTop = Unit->GetFrontTraverseRecessTop(), backTop = Unit->GetBackTraverseRecessTop();
            // A lying stretcher gives way to the other one where the unit has both.
            if (boardLetter == 'b' && Unit->HasFrontTraverse())
                shift = Unit->GetFrontTraverseThickness() - std::max(0.0, backTop - frontTop);
            else if (boardLetter != 'b' && Unit->HasBackTraverse())
                shift = Unit->GetBackTraverseThickness() - std::max(0.0, frontTop - backTop);
            if (shift > 0)
                first += shift;
        }
        ReplaceIfBeyondPart(first, size, DefaultFrontDistance);
        ReplaceIfBeyondPart(last, size, DefaultFrontDistance);
        // A back stretcher is counted from its rear. The recess goes onto first before the
        // exchange and so ends up in last; swapping earlier would put it at the wrong end.
        if (IsTraverseKind(c.PartKind) && IsBackLetter(c.PartLetter)) {
            first += Unit ? Unit->GetBackTraverseRecessBack() : 0;
            backInset = c.Offsets[0];
            std::swap(first, last);
        }
        // A negative first distance counts from the part's far end: -50 on a part of 560 becomes
        // 510.
        if (first < 0)
            first += lNode ? std::fabs(c.PartSize.x) : std::fabs(c.PartSize.y);
        // One fitting has its last place where its first is. With a base of 560 and a first of 50
        // the step below turns last into 510 from the back, which leaves a run of no length before
        // insets.
        if (fitting.GetQuantity() == 1) {
            last = first;
            fromFront = true;
        }
        if (fromFront) {
            // From here on last is a distance from the far end, as the spans in step 11 expect.
            // The base is the extent along which the joint runs: the part's own for a node with
            // the L flag, else the board's length for a stretcher and its width for other boards.
            const double base = lNode ? (IsTraverseKind(PartKind) ? std::fabs(c.PartSize.y) : std::fabs(c.PartSize.x))
                                      : (IsTraverseKind(PartKind) ? length : width);
            last = base - last;
        }

        // 7. Back and depth corrections.
        double backCorrection = 0;
        if (hasBack) {
            // Positions given from the front do not move with the back, so only runs measured from
            // the back get the allowance. Where the rule for back kinds 2, 3 and 7 below applies
            // as well, the two allowances cancel out to 0.
            if ((c.PartKind == 5 || c.PartKind == 8 || IsShelfKind(c.PartKind)) && (!node || node->GetMode() != 2) &&
                !fromFront)
                backCorrection += UnitBackAllowance;
            if (UnitBackKind == 2 || UnitBackKind == 3 || UnitBackKind == 7) {
                if (PartKind == 41 && Unit && !Unit->IsBackTraverseRotated()) {
                    if (backInTop) {
                        // The stretcher's distances are tied to the side being measured, so the
                        // correction goes into first on the reverse side and into last otherwise.
                        double& d = ReverseSide ? first : last;
                        d = backCorrection - frontEdge + d;
                    } else {
                        backCorrection -= UnitBackAllowance;
                    }
                } else if ((PartKind == 1 && !backInBottom) || (PartKind == 32 && !backInTop)) {
                    backCorrection -= UnitBackAllowance;
                }
            }
        }
        if (c.PartKind == 5) {
            if (PartKind == 1 || PartKind == 32) {
                // Tells by a margin of 15 whether last already contains the set-back. With a
                // backInset of 20, a last of 30 fails it and, with 20 as the larger value, grows
                // to 50; the subtraction after this block brings it back to 30.
                if (backInset + 15 > last || last < backEdge - UnitBackAllowance + 15)
                    last += std::max(backInset, backEdge - UnitBackAllowance);
            } else if (IsTraverseKind(PartKind) && backInset + 15 > last) {
                last += backInset;
            }
            // A middle side taking a grooved back into its own groove runs to the carcass's back, as its
            // program's joints do.
            if (node && node->GetMode() == 2 && UnitBackKind != 3 && UnitBackKind != 7)
                last += UnitBackAllowance;
        }
        last -= backInset;
        // The scale is stored on the board and outlasts this contact, so later contacts that find
        // no direction of their own go on with it.
        if (!(UnitOutlineKind == 0 && c.PartKind == 5)) {
            // Bottom edges start at entry 12 and top edges at 15, so edge 1 of a top reads entry
            // 16. The range is tested before the access.
            const int at = 12 + EdgeIndex + (onTop ? 3 : 0);
            // An unset edge direction keeps the board's scale.
            if (at >= 0 && at < int(BodyEdgePoints.size()) && IsSet(BodyEdgePoints[size_t(at)].x))
                CurrentBoard->ScaleA = BodyEdgePoints[size_t(at)].x;
        }
        // An unset edge (no unit body) is no slanted one.
        const bool slanted = UnitOutlineKind == 0 && c.PartKind == 5 && 12 + EdgeIndex < int(BodyEdgePoints.size()) &&
                             BodyEdgePoints[size_t(12 + EdgeIndex)].IsSet() &&
                             std::fabs(BodyEdgePoints[size_t(12 + EdgeIndex)].z) > 0.01;
        // Along a slanted edge the partition's own depth is the measure, not the board's width. If
        // the back is held in this board and the partition does not take it into its own groove,
        // the depth loses one allowance and the first distance two.
        if (slanted) {
            width = std::fabs(c.PartSize.x);
            if (!(node && node->GetMode() == 2) && ((PartKind == 1 && backInBottom) || (PartKind == 32 && backInTop))) {
                width -= UnitBackAllowance;
                first -= 2 * UnitBackAllowance;
            }
        }
        // A partition standing further back than the zones in front of it say (behind a mitred front) starts its
        // own depth short of its back end: its first drilling is as far from that front as in its program.
        if (onPartition && !lNode && !slanted && !inclinedTop && endKind == 0 && !IsTraverseKind(PartKind)) {
            const double depth = std::fabs(c.PartSize.x);
            // What the depth budget leaves in front of the partition: a width of 560 less a
            // correction of 10 and a depth of 500 gives 50, which replaces a smaller frontInset. A
            // result beyond the width is ignored.
            const double front = width + frontEdge + backEdge - backInset - backCorrection - depth;
            if (depth > 0 && front > frontInset + 0.01 && front < width)
                frontInset = front;
        }
        // Both are used as divisors below, so an unset scale counts as 1.
        const double scaleA = IsSet(CurrentBoard->ScaleA) ? CurrentBoard->ScaleA : 1;
        const double scaleB = IsSet(CurrentBoard->ScaleB) ? CurrentBoard->ScaleB : 1;
        WorldPt pos(0, c.StartPoint.y / scaleB + CurrentBoard->ScaleOffset);

        // 8. By fitting kind.
        if (kind == kSliderKind) {
            // A slider makes its own pattern and leaves the loop here, so it does not enter the
            // table. The flags are set first, so the same end is not drawn again in the other
            // pass.
            const bool left = c.LeftBoardId == boardId && !c.LeftDone;
            const bool right = c.RightBoardId == boardId && !c.RightDone;
            if (left || right) {
                if (left)
                    c.LeftDone = 1;
                if (right)
                    c.RightDone = 1;
                // The two sides see the board mirrored: a contact at 100 on a length of 800 is
                // drawn at 100 on the reverse side and at 700 on the other.
                const double x = ReverseSide ? c.StartPoint.x : length - c.StartPoint.x;
                CreateSliderPattern(fitting, x, pos.y, ReverseSide, c.NodeId, c.StartPoint.x);
            }
            continue;
        }
        if (kind == kLevellerKind) {
            if (PartRangeStart <= c.StartPoint.x && c.StartPoint.x <= PartRangeEnd && ReverseSide &&
                c.LeftBoardId == boardId && !c.LeftDone) {
                // Set before the pattern is looked up, so a plate without one also counts as done.
                c.LeftDone = 1;
                // The plate under the board where its leveller stands: its screw holes are the plate's
                // drilling pattern, turned as the leveller is.
                TXString pattern = LevellerPatternText(fitting);
                pattern.Trim();
                if (pattern.IsEmpty()) {
                    // One message per call is enough, however many levellers of the board lack a
                    // pattern.
                    if (!levellerPlatesNoted) {
                        levellerPlatesNoted = true;
                        LWLogger::Instance().AddMessage(TXString::Formatted(
                            "%s: the leveller plate %s has no drilling pattern: its screw holes are not drilled.",
                            CurrentBoard->GetName().c_str(), fitting.GetPlateId().c_str()));
                    }
                } else {
                    // The contact's point back in the unit (the plinth's contacts keep it from the back, less
                    // the back's allowance), at the board's underside, and from there on the board.
                    const double a = Unit && Unit->GetCornerJointKind('L') == 'S' ? UnitLeftThickness : 0;
                    const double d = Unit && Unit->GetOutline() ? Unit->GetOutline()->GetDepth() : 0;
                    double y = d - c.StartPoint.y;
                    if ((UnitBackKind == 2 || UnitBackKind == 3 || UnitBackKind == 7) && Unit && !Unit->IsBackInBottomBoard())
                        y -= UnitBackAllowance;
                    WorldPt3 low, high;
                    // Without an extent for the board the underside is taken as height 0.
                    const double z = BoardExtentInUnit(low, high) ? low.z : 0;
                    const WorldPt3 at = UnitToBoard(WorldPt3(c.StartPoint.x + a, y, z));
                    AddDrillingPattern(fitting.GetPlateId(), pattern, WorldPt(at.x, at.y), false, c.Value);
                }
            }
            continue;
        }
        const bool dowelPair = companion && companion->GetFittingKind() == kDowelKind;
        if (!(kind == kConnectorKind || kind == kShelfStudKind || kind == kPinKind || dowelPair || camlessBolt))
            continue;

        // 9. Drilling data.
        double diameter = 5, diameter2 = 0, depth = UnitHoleRowDepth, depth2 = 0, drillSpacing = 0;
        double connectorSpacing = 0, boltLength = 0, boltDiameter = 0;
        if (camlessBolt) {
            // A bolt without a cam has no companion to supply the hole, so the values come from
            // the fitting itself.
            JointDrillData face;
            FillConnectorDrillData(face, &fitting, companion, false);
            diameter = face.diameter;
            depth = face.depth;
        } else if (companion) {
            diameter = BoltDiameter(*companion);
            depth = BoltDepth(*companion);
            // The companion's own quantity is used in full, also where the fitting's was halved in
            // step 5.
            count = companion->GetQuantity();
        }
        // Stands after the companion's values because a pin's diameter and depth take precedence
        // over them.
        if (kind == kPinKind) {
            diameter = PinDiameter(fitting);
            depth = PinSideDepth(fitting);
        }
        bool boltSide = secondNeighbour != partitionId;
        // Only end kinds 1 and 4 drill the board's end; other kinds that are not 0 still pass the
        // neighbour tests but keep a place counted from the contact.
        const bool endJoint = endKind == 1 || endKind == 4;
        // At the board's end there is no face hole, so the diameter is cleared and the bolt's own
        // diameter and drilling depth are handed on instead.
        if (camlessBolt && endJoint) {
            diameter = 0;
            boltDiameter = BoltDiameter(fitting);
            boltLength = fitting.GetEndDrillDepth();
        }
        EndJointDrillValues(fitting, companion, endJoint, companion ? BoltLength(*companion) : 0, size, UnitHoleRowDiameter,
                            2 * DefaultHoleRadius, diameter, diameter2, depth, depth2, drillSpacing,
                            connectorSpacing, boltLength, boltDiameter);
        // Depth distances are stretched to lengths along the slope: 60 at a rise of 0.6 becomes
        // 100.
        if (inclinedTop) {
            first /= rise;
            last /= rise;
        }
        // Counts from the board's start or from its far end, depending on letter and side. With
        // equal insets, a first of 50 on a length of 800 gives 50 or 750.
        if (IsBackLetter(c.PartLetter) != ReverseSide)
            pos.x = first + (frontInset - frontEdge);
        else
            pos.x = length - first + (frontEdge - frontInset);

        // 10. Partition contacts.
        if (onPartition) {
            double offset = half + extra;
            if (endKind == 0 && node) {
                const int i = 2 * int(c.PartitionSide) + int(positionCode == 1) + 1;
                const double t = node->GetThickness(), v = node->GetJointZMeasure(i, node->GetThickness());
                // Moves from the partition's middle to its joint line, with the sign set by the
                // face the measure starts from: a thickness of 19 and a measure of 5 give 4.5 for
                // division code 'l' and -4.5 otherwise.
                offset += node->GetDivisionCode(i) == 'l' ? t / 2 - v : v - t / 2;
            }
            double factor = 1;
            if (UnitOutlineKind == 0 && IsSet(BodyEdgePoints[6].z)) {
                // A slanted side takes up more of the horizontal than its thickness: a component
                // of 0.8 gives a factor of 1.25, so 19 counts as 23.75.
                factor = std::fabs(1 / BodyEdgePoints[6].z);
            } else if (UnitOutlineKind == 1 && IsSet(BodyEdgePoints[0].y)) {
                factor = std::fabs(1 / BodyEdgePoints[0].y);
                // The contact's stored areas follow the slanted side as well: a factor of 1.25 and
                // a thickness of 19 move them by -4.75. Empty areas stay empty.
                const double move = (1 - factor) * UnitLeftThickness;
                for (WorldRect* area : {&c.Area1, &c.Area2})
                    if (!area->IsEmpty()) {
                        area->left += move;
                        area->right += move;
                    }
            }
            // The corner joint decides how many left thicknesses lie before the top: 'S' at 'L'
            // takes one away, so an upright side counts 0 instead of 1.
            if (onTop) {
                if (cornerJoint('l') == 'S' && EdgeIndex == 0)
                    factor += 1;
                if (cornerJoint('L') == 'S')
                    factor -= 1;
            }
            offset += factor * UnitLeftThickness;
            if (endJoint) {
                const bool reverse = c.IsFromReverseSide();
                boltSide = !reverse;
                // The board's start joins its first neighbour and its end the second. A contact
                // whose side and partition do not match belongs to the other end.
                if (partitionId != (reverse ? secondNeighbour : firstNeighbour))
                    continue;
                // The drilling lies at the board's end.
                offset = c.StartPoint.x - (reverse ? length : 0);
            }
            // A glass door between the same neighbours stands in front of the joint by its panel (a door's
            // thickness is its panel's).
            if (const FrontNode* beside = node ? node->FindSiblingByNeighbours() : nullptr)
                if (beside->HasDoor() && beside->GetDoor().GetTypeCode() == 'g')
                    first += beside->GetDoor().GetThickness();
            // The same place seen from either side. With a width of 560, a first of 50, a
            // frontInset of 20 and no front edge it is 490 on the reverse side and 70 on the
            // other, plus any difference between the board's width and the width used.
            const double across = ReverseSide ? frontEdge + (width - first - frontInset)
                                              : first + frontInset - frontEdge + std::fabs(BoardSize.y - width);
            pos = WorldPt(c.StartPoint.x - offset, across);
            // A stretcher lies with its length along the joint, so the coordinates change places:
            // the distance along the partition becomes x and the joint line y, or the edge itself
            // where the board ends at the partition.
            if (IsTraverseKind(PartKind)) {
                double e = backEdge, f = frontEdge;
                if (PartKind == 41)
                    std::swap(e, f);
                if (f < frontInset)
                    first += frontInset - f;
                if (e < backInset)
                    last += backInset - e;
                if (endKind != 0)
                    pos = WorldPt(first, boltSide ? width : 0);
                else
                    pos = WorldPt(ReverseSide ? first : length - first, pos.x);
            }
            const double t1 = neighbourThickness(firstNeighbour, UnitLeftThickness);
            const double t2 = neighbourThickness(secondNeighbour, UnitRightThickness);
            // A joint outside this piece's range belongs to another piece. The range is widened by
            // each neighbour's thickness plus 1, because end joints lie inside the neighbour: with
            // a start of 0 and a neighbour of 19, contacts from -20 on are accepted.
            if (c.StartPoint.x < PartRangeStart - (t1 + 1) || c.StartPoint.x > PartRangeEnd + t2 + 1)
                continue;
            // Where this board runs through the side ('B' corner), the unit's corner offset moves the joint.
            if (Unit)
                pos.x += Unit->GetCornerShelfOverhang(side);
            // Face joints are moved to the piece's own start; an end joint has already been set to
            // the board's end and must not move.
            if (UnitOutlineKind != 0 || BodyEdgePoints[6].x >= -0.001)
                pos.x -= endKind == 0 ? BodyRangeStart : 0;
            if (PartKind == 1)
                c.Float626 = float(EdgeIndex);
            else
                c.Float622 = float(EdgeIndex);
            if (onTop && 15 + EdgeIndex < int(BodyEdgePoints.size())) {
                // A top edge leaning outwards has a negative component here, and the joint moves
                // along by the lean over the thickness: -0.5 with 19 adds 9.5.
                const double v = BodyEdgePoints[size_t(15 + EdgeIndex)].y;
                if (v < 0)
                    pos.x -= v * UnitTopThickness;
            }
            // Scaling comes after all shifts in x, since they are in unit measure; the run's end
            // is then built from the scaled start.
            pos.x /= scaleA;
            if (lNode)
                pos.y = ReverseSide ? width - positionZ - frontInset : positionZ + frontInset;
            if (endJoint) {
                // For the partition's own measurement.
                c.Extra0 = {offset, length + offset};
                c.Text1 = CurrentMachiningName();
                if (positionCode == 1) {
                    const double front = Unit ? Unit->GetBottomDistanceFront() : 0;
                    const double lift = partitionNode && partitionNode->GetAbschlussKind2() == 4 ? UnitPlinthHeight : 0;
                    // The bottom's cross-section as the partition meets it: a lift of 100, a
                    // thickness of 19 and a width of 560 with no front distance give 100 to 119 by
                    // 0 to 560. Flag173 tells that Area4 is filled, as Flag172 does for Area3.
                    c.Area4 = WorldRect(lift, front, UnitBottomThickness + lift, front + width);
                    c.Flag173 = true;
                } else {
                    double recess = Unit ? Unit->GetTopDistanceFront() : 0, thickness = UnitTopThickness;
                    double depth3 = width;
                    if (Unit && PartKind == 26) {
                        recess = Unit->GetFrontTraverseRecessFront();
                        thickness = Unit->GetFrontTraverseThickness();
                        depth3 = Unit->GetFrontTraverseDepth();
                    } else if (Unit && PartKind == 41) {
                        recess = Unit->GetBackTraverseRecessBack();
                        thickness = Unit->GetBackTraverseThickness();
                        depth3 = Unit->GetBackTraverseDepth();
                    }
                    c.Area3 = WorldRect(0, recess, thickness, recess + depth3);
                    if (LastEdgeIndex == 1) {
                        // A top in two pieces: where this piece lies in the unit's depth.
                        if (EdgeIndex != 0) {
                            c.Offsets[0] += BoardSize.y;
                        } else {
                            if (UnitOutline)
                                c.Offsets[1] += UnitOutline->GetDepth() - BoardSize.y;
                            if (UnitBody)
                                c.Offsets[0] += UnitBody->GetEdgeLine(10).GetMinZ();
                        }
                    }
                    c.Flag172 = true;
                }
            }
        }

        // 11. The run of positions along the joint.
        JointRun run;
        if (onPartition && !lNode && !IsTraverseKind(PartKind)) {
            // The partition ends short of this board's back by the back correction wherever the board reaches
            // past it (a back held in this board, stood free inside the carcass or mitred onto it), so its last
            // drilling stands as far from the partition's own back end as the partition's program has it.
            const double span = width + frontEdge + backEdge - first - last - frontInset - backInset -
                                (inclinedTop ? backCorrection / rise : backCorrection);
            run.alongY = true;
            run.start = pos;
            // On the reverse side y was counted from the opposite edge, so the run goes towards
            // smaller values there.
            run.end = WorldPt(pos.x, ReverseSide ? pos.y - span : pos.y + span);
        } else if (onPartition && lNode) {
            // A stop's strip is its L value wide, centred on its node's divider.
            const double s = node ? node->GetLValue() : 0;
            // Example: a strip of 100 centred on 400 reaches from 350 to 450. With a first of 20
            // and a last of 30 the run starts at 370 and ends at 420.
            pos.x = first - s / 2 + pos.x;
            run.start = pos;
            run.end = WorldPt(s - first - last + pos.x, pos.y);
        } else if (onPartition) {
            const double span = length - first - last;
            run.start = pos;
            run.end = WorldPt(ReverseSide ? pos.x + span : pos.x - span, pos.y);
        } else {
            // Parts with a front letter do not touch the back, so the correction is dropped before
            // it can enter the span.
            if (IsFrontLetter(c.PartLetter))
                backCorrection = 0;
            if (IsBackLetter(c.PartLetter))
                pos.x += ReverseSide ? -backCorrection : backCorrection;
            const double span =
                length - first - last + frontEdge + backEdge - frontInset - backInset - backCorrection;
            // From the board's start towards its end, or from its far end back.
            const bool fromStart = IsBackLetter(c.PartLetter) != ReverseSide;
            run.start = pos;
            run.end = WorldPt(fromStart ? pos.x + span : pos.x - span, pos.y);
        }
        // Order may exchange the ends, so pos has to be read from the run afterwards; run.reversed
        // keeps the direction the joint was built in.
        run.Order();
        pos = run.start;
        // count goes in by address and is read again by the loop below, so the number of places is
        // the one left after this call.
        positions.ComputePositions(run.offsets, run.From(), run.To(), run.reversed, &count,
                                   std::fabs(c.PartSize.x));

        // 12. Backs and nailers: one drilling each, by the back model's joint at this board's edge.
        if (c.PartKind == kBackPanelKind || IsNailerKind(c.PartKind)) {
            JointDrilling& entry = table->Next();
            // Leaves without Commit and without setting a done flag, so the contact stays open for
            // the pass in which it does drill.
            if (!BackOrNailerEntry(*this, c, backEdge, std::min(scaleA, scaleB), entry))
                continue;
            table->Commit();
            if (c.TopBoardId == boardId)
                c.LeftDone = 1;
            if (c.BottomBoardId == boardId)
                c.RightDone = 1;
            continue;
        }

        // 13. Table entries.
        if (kind == kShelfStudKind && UnitHasHoleRow32)
            continue;
        // LeftDone stands for the left or top board, RightDone for the right or bottom one. Both
        // are set before the places are tested, so a contact counts as used even when all its
        // places fall off the board.
        if (c.LeftBoardId == boardId || c.TopBoardId == boardId)
            c.LeftDone = 1;
        if (c.RightBoardId == boardId || c.BottomBoardId == boardId)
            c.RightDone = 1;
        // The run is walked from its near end; the joint's own order runs from its first drilling. In that
        // order a position off the board drops itself and every one after it.
        std::vector<WorldPt> along;
        for (int k = 0; k < count; ++k) {
            along.push_back(pos);
            pos = run.Next(size_t(k));
        }
        const size_t places = along.size();
        // Turns a walking index into the joint's order: of 4 places in a reversed run, index 0 is
        // the joint's fourth.
        const auto inJointOrder = [&](size_t k) { return run.reversed ? places - 1 - k : k; };
        // Starts past the last place, which means that none is off the board. If index 1 of 4
        // reversed places is off, its order is 2, so indexes 0 and 1 are dropped and 2 and 3 stay.
        size_t firstOff = places;
        for (size_t k = 0; k < places; ++k)
            if (IsOutsidePart(along[k], size))
                firstOff = std::min(firstOff, inJointOrder(k));
        for (size_t k = 0; k < places; ++k) {
            if (inJointOrder(k) >= firstOff)
                continue;
            const WorldPt& place = along[k];
            JointDrilling& entry = table->Next();
            FillFaceJointEntry(entry, c, place,
                               {diameter, diameter2, depth, depth2, positionZ, drillSpacing, connectorSpacing,
                                boltLength, boltDiameter, boltSide, ReverseSide, endJoint});
            entry.direction = 0;
            if (camlessBolt && endJoint) {
                // Into this board's end at the partition, in the board's plane.
                entry.drillAngle = 0;
                // The nearer end of the board gives the direction: 2 in the first half of the
                // length, 1 in the second.
                entry.direction = place.x < length / 2 ? 2 : 1;
            } else if (onPartition && endJoint) {
                const int at = (PartKind == 32 ? 15 : 12) + EdgeIndex;
                const double t = at < int(BodyEdgePoints.size()) ? BodyEdgePoints[size_t(at)].y : 1;
                // An unset edge direction leaves the face drilling.
                if (IsSet(t) && std::fabs(t - 1) > 1e-9) {
                    // The drilling follows the slanted edge: 0.5 gives 30 degrees. The limit of 1
                    // keeps asin defined when rounding pushes the component above it; an edge of
                    // exactly 1 is upright and skips this step.
                    entry.drillAngle = std::asin(std::min(1.0, std::fabs(t))) * 180 / kPi;
                    entry.direction = IsTraverseKind(PartKind) ? (boltSide ? 4 : 3) : (boltSide ? 2 : 1);
                }
            }
            table->Commit();
        }
    }
    // The number returned here, not the table's size, is passed on for drawing.
    const int n = FinishJointDrillingTable(table->entries.data(), table->Size());
    return CreateJointDrillings(length, table->entries.data(), n);
}
