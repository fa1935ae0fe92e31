// A side's half of the carcass joints: the connectors and pins that the boards meeting the side (bottom,
// top, shelves, stretchers, stops, plinth boards) recorded as contacts are drilled into the side's inner
// face, collected in a joint drilling table and made into NC objects by the joint output.

#include <algorithm>
#include <cmath>
#include <memory>

#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthModel.h"

namespace {

constexpr int16_t kConnectorKind = 0;
constexpr int16_t kHingeKind = 2;
constexpr int16_t kShelfStudKind = 3;
constexpr int16_t kPinKind = 16;
constexpr int16_t kBoltKind = 6;
// The height of a plinth pin across the plinth board when the unit has no plinth record.
constexpr double kPlinthPinZ = 9.5;
// A stud stands on a grid position when it is this close to it.
constexpr double kOnGrid = 0.02;
// Studs on the grid: at most one per hole row; with the middle row a shelf takes six.
constexpr int kStudRows = 3;
constexpr int kStudsWithMiddleRow = 6;
// A stud this close behind the front row would cut into the front row's hole.
constexpr double kStudClearance = 15;
constexpr double kPi = 3.14159265358979323846;

bool IsMiddleLetter(char c) { return c == 'm' || c == 's'; }

// Degrees between the lines of two body vectors (at most 90); 0 when either is unset or zero.
double LineAngle(const WorldPt3& a, const WorldPt3& b)
{
    if (!a.IsSet() || !b.IsSet())
        return 0;
    const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (!(la > 0) || !(lb > 0))
        return 0;
    const double c = std::min(1.0, std::fabs(a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb));
    return std::acos(c) * 180 / kPi;
}

// The positions along a joint of length over [first, last]: the record's own spacing where it has one,
// else evenly spread.
std::vector<double> JointPositions(const FittingRecord& fitting, int count, double first, double last, double length)
{
    std::vector<double> positions;
    if (count <= 0)
        return positions;
    if (count == 1) {
        positions.push_back(first);
        return positions;
    }
    FittingRecord record = fitting;
    std::vector<double> offsets;
    int n = count;
    if (record.ComputePositions(offsets, first, last, false, &n, length) >= 0 && !offsets.empty()) {
        for (double o : offsets) {
            if (int(positions.size()) >= count)
                break;
            positions.push_back(o < 0 ? last + o : first + o);
        }
        if (int(positions.size()) == count)
            return positions;
        positions.clear();
    }
    const double step = (last - first) / (count - 1);
    for (int i = 0; i < count; ++i)
        positions.push_back(first + i * step);
    return positions;
}

}  // namespace

int MeasureKM::DrillSideJoints()
{
    auto table = std::make_unique<JointDrillingTable>();
    const int count = CollectSideJoints(*table);
    if (count == 0)
        return 0;
    return CreateJointDrillings(std::fabs(BoardSize.x), table->entries.data(), count);
}

int MeasureKM::CollectSideJoints(JointDrillingTable& tableRef)
{
    WorldPt3 low, high;
    if (!CurrentBoard || !IsSideKind(PartKind) || !BoardExtentInUnit(low, high))
        return 0;
    const bool isLeft = PartKind == 0;
    const int32_t boardId = CurrentBoard->GetBoardId();
    const double faceX = isLeft ? high.x : low.x;
    const double depth = high.y - low.y;
    JointDrillingTable* table = &tableRef;

    for (FittingContact& c : FittingContacts) {
        if (c.UnitObject != fLastObject || !c.Fitting)
            continue;
        const FittingRecord& fitting = *c.Fitting;
        const FittingRecord* companion = c.Companion.get();
        bool leftMatch = c.LeftBoardId == boardId, rightMatch = c.RightBoardId == boardId;
        // A partition's contact reaches a side only by its node: the partition's upper end lies on the
        // side's outline edge (its top board id is the side's). The counter is the side's own.
        const FrontNode* partitionNode = c.OnPartition ? FindFrontNode(c.NodeId) : nullptr;
        if (c.OnPartition) {
            const bool meets = partitionNode && c.TopBoardId == boardId;
            leftMatch = meets && isLeft;
            rightMatch = meets && !isLeft;
        }
        // Drilled already from this side (a second pass over the board is harmless).
        if ((leftMatch && c.LeftDone) || (rightMatch && c.RightDone))
            continue;
        if (fitting.GetArticleId().IsEmpty() || (!leftMatch && !rightMatch))
            continue;
        const int16_t kind = fitting.GetFittingKind();
        // Runners are the hole row's; their patterns are not joints.
        // A bolt is a contact of its own only where no cam pulls it (its socket in the side, or its own hole).
        if (kind != kConnectorKind && kind != kPinKind && kind != kShelfStudKind && kind != kHingeKind &&
            kind != kBoltKind)
            continue;
        const char letter = fitting.GetSide();
        if (letter == 'u' || letter == 'c')
            continue;
        if (IsPlinthKind(c.PartKind) ? letter != 'f' : (letter == 'f' || letter == 'h'))
            continue;
        // The contact's height on this side, in the unit's frame.
        const double height = ContactHeight(c, !isLeft) + (partitionNode ? partitionNode->Outline().GetMaxY() : 0);
        if (height < low.z - 0.01 || height > high.z + 0.01)
            continue;
        if (!c.OnPartition && ((isLeft && (letter == 'r' || letter == 'R')) || (!isLeft && (letter == 'l' || letter == 'L'))))
            continue;
        if (IsMiddleLetter(letter) && (!CurrentBoard || c.BoardObject != CurrentBoard->GetBoardObject()))
            continue;

        // The joint letter of the corner and the height of the drilling across the other board.
        char joint = 'S';
        double positionZ = 0;
        const FrontNode* node = FindFrontNode(c.NodeId);
        if (IsPlinthKind(c.PartKind)) {
            const PlinthModel* plinth = Unit ? Unit->GetPlinthModel() : nullptr;
            positionZ = plinth ? plinth->GetWoodenPinFrontZMeasure() : kPlinthPinZ;
        } else if (c.PartKind == 55) {
            // A lying stop keeps its ends in entries 1 and 2, where the Fittings page and the placer have them.
            positionZ = node ? node->GetJointZMeasure(letter == 'r' ? 2 : 1, node->GetThickness()) : 0;
        } else if (Unit) {
            const char own = Unit->GetCornerJointKind(letter);
            positionZ = Unit->GetCornerConnectorDistance(letter, own);
            // A board of the front division stands between the sides, its ends on their faces, whatever
            // corner its end letter names (a shelf's 'l' is also the top's): the side takes the bolt's half.
            joint = node && !IsHorizontalCarcassKind(c.PartKind) ? 'S' : own;
        }
        if (joint != 'B' && joint != 'G')
            joint = 'S';

        // Where the joint runs along the side's depth: the recording board's length from its front.
        const double length = IsTraverseKind(c.PartKind) || c.PartKind == 55 || c.PartKind == 54 ? c.PartSize.x : c.PartSize.y;
        double front = UnitHoleRowFront, back = UnitHoleRowBack;
        FittingRecord positions = fitting;
        if (kind == kBoltKind)
            GiveCamlessBoltPositions(positions, length);
        if (kind == kConnectorKind || kind == kPinKind || kind == kBoltKind) {
            front = positions.GetFirstPosition();
            const double last = positions.GetLastPosition(length);
            back = last > 0 ? length - last : std::fabs(last);
            // Counted from its back end, the last connector of the bottom or top stands where the board
            // drills it: clear of a back it holds, less its own distance from the back.
            if (last <= 0 && (c.PartKind == 1 || c.PartKind == 32))
                back = LastJointFromBack(c.PartKind, c.PartLetter, c.PartPosition != 0, node, back);
        } else if (kind == kHingeKind && (EdgeIndex == 0 || UnitOutlineKind != 0)) {
            front = c.EndPoint.x;
        }
        if (front < 0)
            front += length;
        // The board's own front edge behind the side's.
        double inset = 0;
        if (Unit) {
            if (c.PartKind == 1)
                inset = Unit->GetBottomDistanceFront();
            else if (c.PartKind == 32)
                inset = Unit->GetTopDistanceFront();
        }
        if (node && (c.PartKind == 5 || IsShelfKind(c.PartKind)))
            inset = node->GetFittingOffset(node, FrontModel);
        // A divider also keeps behind a side whose front is set back (behind a mitred case's fronts): where
        // the drawing stands it.
        if (node && IsShelfKind(c.PartKind) && !IsBackLetter(c.PartLetter) && !IsFrontLetter(c.PartLetter) &&
            c.BoardFrontDepth < 1e99)
            inset = std::max(inset, c.BoardFrontDepth - low.y);
        if (Unit && IsBackLetter(c.PartLetter)) {
            front = c.Offsets[0];
            back += Unit->GetBackTraverseRecessBack();
        } else if (Unit && IsFrontLetter(c.PartLetter)) {
            back = c.Offsets[1];
            inset = Unit->GetFrontTraverseRecessFront();
        }

        // A set of a board that meets a side at each end is shared by its two ends.
        // The bolts' count; a bolt record without one counts as the fitting's.
        int count = companion && companion->GetQuantity() > 0 ? companion->GetQuantity() : fitting.GetQuantity();
        const bool shared = !(c.PartKind == 5 || c.PartKind == 11 || c.PartKind == 54 || IsStopKind(c.PartKind) ||
                              IsMiddleLetter(letter) || IsHorizontalCarcassKind(c.PartKind) || IsPlinthKind(c.PartKind));
        if (shared)
            count /= 2;
        // Studs on the unit's grid stand in the hole row's holes: at most its three rows.
        bool skipFirst = false;
        int studQuantity = 0;
        if (kind == kShelfStudKind && UnitHasHoleRow32 && GridSpacing > 0) {
            const double r = std::fmod(height - low.z - UnitGridStartOffset, GridSpacing);
            if (std::min(std::fabs(r), GridSpacing - std::fabs(r)) <= kOnGrid) {
                count = std::min(count, kStudRows);
                if (Unit && Unit->HasMiddleHoleRow())
                    studQuantity = kStudsWithMiddleRow;
            }
            skipFirst = front + kStudClearance <= UnitHoleRowFront;
        }
        std::vector<double> along = JointPositions(positions, count, front, length - back, length);
        if (skipFirst && !along.empty())
            along.erase(along.begin());

        // A sloped top meets the side along its slope: the drilling turns with it and climbs with the depth.
        double rotation = 0, climb = 0;
        if (c.PartKind == 32 && UnitOutlineKind == 2) {
            const WorldPt3 d = BodyEdgePoints[6];
            if (d.y != 0 || d.z != 0) {
                const double slope = std::atan2(std::fabs(d.y), d.z) * 180 / kPi;
                rotation = isLeft ? slope - 90 : 90 - slope;
                climb = std::fabs(d.y) > 1e-9 ? d.z / d.y : 0;
            }
        }

        // An angled dowel bridges the turn of the joint: its distance and length grow with it.
        const double turn = std::fabs(rotation) * kPi / 180;
        const double boltAllowance =
            kind == kConnectorKind ? JointValues::AngledBoltAllowance(companion, turn, UnitTopThickness) : 0;

        // A mitred corner's drilling sits on the cut: the cut runs at the unit's mitre angle from the side's
        // outer corner to where the inner faces meet, and the joint lies the unit's mitre distance back from
        // the inner end. The corner's angle is that of the side's and the board's body edges.
        const bool mitred = joint == 'G' && (c.PartKind == 1 || c.PartKind == 32 || IsShelfKind(c.PartKind));
        const bool upperCorner = c.PartKind == 32;
        double mitreAngle = 0;
        if (mitred && Unit) {
            const WorldPt3 sideEdge = BodyEdgePoints[isLeft ? 0 : 3];
            const WorldPt3 boardEdge = BodyEdgePoints[upperCorner ? 15 : 12];
            mitreAngle = Unit->GetCornerMitreAngle(letter, LineAngle(sideEdge, boardEdge));
        }
        const double sideThickness = high.x - low.x;

        // The side takes the face half of the joint: a connector body on a side-through joint, else the
        // bolt's, pin's or stud's hole.
        // So does a back or nailer fixed on the side's edge or standing free (a mounting of 1 or 4), and a
        // one-piece connector.
        int16_t mounting = 0;
        if (c.PartKind == 8 || IsNailerKind(c.PartKind))
            if (const BackModel* back = Unit ? Unit->GetBackModel() : nullptr)
                mounting = back->GetJointMode(isLeft ? 'n' : 'o', int16_t(c.PartKind));
        const bool connector = kind == kConnectorKind && !(c.PartKind == 8 && UnitBackKind == 4) &&
                               ((joint == 'B' && !IsNailerKind(c.PartKind)) || mounting == 1 || mounting == 4 ||
                                JointValues::HasConnectorFlag(companion));
        JointDrillData data;
        data.Init(0, 0);
        data.Fill(&fitting, companion, connector);
        if (kind == kShelfStudKind) {
            if (data.diameter <= 0)
                data.diameter = UnitHoleRowDiameter;
            data.depth = UnitHoleRowDepth;
        }
        // The bolt lies toward the board that recorded the contact: below the connector for a bottom.
        const bool lower = c.PartKind == 1 || c.PartPosition == 1;
        const WorldPt3 toBolt = CurrentBoard->GetCurrentTransform().TransformVector(WorldPt3(0, 0, lower ? -1 : 1));
        for (double p : along) {
            const double across = inset + p;
            if (across < -0.01 || across > depth + 0.01)
                continue;
            const double z = height + across * climb;
            if (z < low.z - 0.01 || z > high.z + 0.01)
                continue;
            const WorldPt3 at = UnitToBoard(WorldPt3(faceX, low.y + across, z));
            if (at.x < -0.01 || at.y < -0.01)
                continue;
            JointDrilling& e = table->Next();
            e.contact = &c;
            e.facePos = WorldPt(at.x, at.y);
            e.edgePos = e.facePos;
            e.value1 = p;
            e.diameter = data.diameter;
            e.diameter2 = data.diameter2;
            e.depth = data.depth;
            e.depth2 = data.depth2;
            e.drillSpacing = data.drillSpacing;
            e.connectorSpacing = data.connectorSpacing + boltAllowance;
            e.boltLength = data.boltLength + boltAllowance;
            e.boltDiameter = companion ? JointValues::BoltDiameter(*companion) : 0;
            e.boltSide = toBolt.y > 0 ? 1 : 0;
            e.positionZ = positionZ;
            e.mirrored = SideMirrored ? 1 : 0;
            e.isConnector = connector ? 1 : 0;
            e.jointLetter = uint32_t(joint);
            e.drillAngle = connector ? 0 : 90;
            e.rotationZ = rotation;
            e.direction = 0;
            if (mitreAngle > 0) {
                const double a = mitreAngle * kPi / 180;
                // The side's own end at this depth: its foot, or its upper edge along a sloped top.
                const double end = !upperCorner ? (c.PartKind == 1 ? low.z : z)
                                   : climb > 0  ? high.z - (depth - across) * climb
                                                : high.z + across * climb;
                const double along = sideThickness / std::tan(a) - positionZ * std::cos(a);
                const double into = positionZ * std::sin(a);
                e.point3D = UnitToBoard(WorldPt3(faceX + (isLeft ? -into : into), low.y + across,
                                                 end + (upperCorner ? -along : along)));
            }
            table->Commit();
        }
        if (studQuantity > 0) {
            auto stud = std::make_shared<FittingRecord>(fitting);
            stud->SetQuantity(int16_t(studQuantity));
            c.Fitting = stud;
        }
        if (leftMatch)
            ++c.LeftDone;
        if (rightMatch)
            ++c.RightDone;
    }
    return FinishJointDrillingTable(table->entries.data(), table->Size());
}
