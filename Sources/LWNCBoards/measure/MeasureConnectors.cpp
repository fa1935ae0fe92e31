// Connectors and wooden pins: the contact each carcass board registers in the collect pass, with the
// heights of its joints, and the drillings of horizontal boards made from those contacts.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "database/tables/Bolzen.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/SQLiteDB.h"
#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kRadians = 0.017453292519943295;
// These are the fitting kinds that CollectHorizontalBoardJoints drills for; a contact whose record
// has another kind is passed over there. kPinKind also steers the joint heights, because pins can
// be centred or set at an angle.
constexpr int16_t kConnectorKind = 0;
constexpr int16_t kShelfStudKind = 3;
constexpr int16_t kPinKind = 16;

// Sign and zero tests on direction components go through this, so rounding noise does not count as
// a slope: -0.0000000003 rounds to zero and fails a "less than 0" test.
double Round9(double v) { return std::round(v * 1e9) / 1e9; }

// Degrees of the vector (a, b); 0 for the zero vector.
double AngleOf(double a, double b) { return a == 0 && b == 0 ? 0 : std::atan2(b, a) * kDegrees; }

WorldPt3 Sum(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x + b.x, a.y + b.y, a.z + b.z); }

WorldPt3 Normalised(const WorldPt3& v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector stays zero instead of becoming not-a-number; callers then feed it to Ratio,
    // which turns the missing direction into a correction of 0.
    return l > 0 ? WorldPt3(v.x / l, v.y / l, v.z / l) : WorldPt3(0, 0, 0);
}

// a / b, 0 when b is 0: a unit whose body vectors were not set up divides by nothing.
double Ratio(double a, double b) { return b != 0 ? a / b : 0; }

bool IsRightLetter(char s) { return s == 'r' || s == 'R'; }
bool IsLeftLetter(char s) { return s == 'l' || s == 'L'; }
bool IsPieceLetter(char s) { return s == 'm' || s == 's' || s == 'u' || s == 'c'; }
// Kind 55 belongs here, so its positions along the board are taken from the length, yet the local
// flag "lying" in CollectHorizontalBoardJoints leaves it out and spreads its drillings across the
// width. The two sets are not interchangeable.
bool IsLyingKind(int32_t k) { return PartKinds::In(k, {26, 41, 55, 54}); }

using JointValues::BoltDepth;
using JointValues::BoltDiameter;
using JointValues::BoltLength;
using JointValues::BoltPositionValue;
using JointValues::ConnectorSpacing;
using JointValues::DrillDepth;
using JointValues::DrillDepth2;
using JointValues::DrillDiameter;
using JointValues::DrillDiameter2;
using JointValues::DrillSpacing;
// A wooden pin's angle (its third catalogue value).
double PinAngle(const FittingRecord& r) { return r.GetD23(); }

// The direction of the outline's edge of the first code that spans height y, else of the second code.
WorldPt3 SideDirectionAt(const Extended2DPoly* outline, double y, int32_t first, int32_t second)
{
    if (!outline)
        return WorldPt3(0, 0, 0);
    // The whole outline is searched for the first code before the second is tried, so an edge of
    // the second code counts only where no edge of the first spans y.
    for (int32_t code : {first, second})
        for (int i = 0; i < outline->GetVertexCount(); ++i) {
            if (outline->GetSideCode(i) != code)
                continue;
            const WorldPt s = outline->GetStartPoint(i), e = outline->GetEndPoint(i);
            // Both ends of the edge count as spanned, so at a vertex shared by two edges of the
            // same code the one with the lower index wins. The result runs from start to end
            // point, so its signs follow the outline's direction of travel.
            if (y < std::min(s.y, e.y) || y > std::max(s.y, e.y))
                continue;
            return Normalised(WorldPt3(e.x - s.x, e.y - s.y, 0));
        }
    return WorldPt3(0, 0, 0);
}

// The dot product of the directions of an edge of code a followed or preceded by an edge of code b; 1
// when no such pair exists.
double OutlineCornerCosine(const Extended2DPoly* outline, int32_t a, int32_t b)
{
    if (!outline)
        return 1;
    const int n = outline->GetVertexCount();
    for (int i = 0; i < n; ++i) {
        if (outline->GetSideCode(i) != a)
            continue;
        // Both neighbours are tried because the outline may run either way round. Pairs with an
        // edge of zero length are passed over, as they have no direction to compare.
        for (int j : {outline->NextIndex(i), outline->PreviousIndex(i)}) {
            if (j < 0 || j >= n || outline->GetSideCode(j) != b)
                continue;
            const WorldPt d1 = outline->GetEdgeDirection(i), d2 = outline->GetEdgeDirection(j);
            const double l1 = std::hypot(d1.x, d1.y), l2 = std::hypot(d2.x, d2.y);
            if (l1 > 0 && l2 > 0)
                return (d1.x * d2.x + d1.y * d2.y) / (l1 * l2);
        }
    }
    return 1;
}

}  // namespace

// ---- the body's edge vectors ----

namespace {

// The group of BodyEdgePoints that holds a body edge.
int EdgeGroupOf(int edge)
{
    // The numbers must match the order in which BodyEdgePoints and BodyEdgePointCounts are filled:
    // each group owns one count and three consecutive vectors. Every edge not named here shares
    // group 6.
    switch (edge) {
    case 2: return 0;
    case 3: return 1;
    case 8: return 2;
    case 10: return 3;
    case 1: return 4;
    case 0: return 5;
    default: return 6;
    }
}

// A short-lived view of the measurement's body vectors. It holds a reference and copies nothing,
// so it must not outlive the MeasureKM it was made from.
struct BodyVectors {
    const MeasureKM& m;
    int Count(int edge) const { return m.BodyEdgePointCounts[size_t(EdgeGroupOf(edge))]; }
    // Segment i of the edge; an index outside the three kept reads the nearest one.
    WorldPt3 Seg(int edge, int i) const
    {
        // Three vectors are kept for each group, so edge 1 (group 4) with index 5 is clamped to 2
        // and reads entry 14. An unset entry is returned as zero, which callers catch with Ratio
        // or a test before dividing.
        const WorldPt3 v = m.BodyEdgePoints[size_t(3 * EdgeGroupOf(edge) + std::clamp(i, 0, 2))];
        return v.IsSet() ? v : WorldPt3(0, 0, 0);
    }
    // With a count of 0 the index is -1 and clamps to the first vector; with more than three
    // segments it clamps to the third.
    WorldPt3 Last(int edge) const { return Seg(edge, Count(edge) - 1); }
};

}  // namespace

// ---- the aspect ----

int32_t MeasureKM::MeasureConnectorsAndPins(const FittingRecord* fitting, const FittingRecord* companion, bool collect)
{
    // Backs, nailers and plinths have their own methods and are sent off before the null checks
    // below, so those methods receive the fitting and the companion unchecked. A plinth seen from
    // the reverse side is not sent off and goes on as a common board.
    if (PartKind == 8)
        return MeasureBackConnectors(fitting, companion, collect);
    if (IsNailerKind(PartKind))
        return MeasureNailerConnectors(fitting, companion, collect);
    if (IsPlinthKind(PartKind) && !ReverseSide)
        return MeasurePlinthPins(fitting, collect);
    if (!fitting || !CurrentBoard)
        return -1;
    // The node id is read from the record the board holds now, before LoadPartInfo or LoadRecord
    // is called on the board. It is -1 while there is no record.
    const int32_t recordNodeId = CurrentBoard->HasRecord() ? CurrentBoard->GetRecord().GetPartReferenceNumber() : -1;
    // Without collect this is the drilling pass: it registers nothing and works from the contacts
    // already in FittingContacts, so the collect pass has to come first. It returns 0 for part
    // kinds without joints here too, and -1 only when the part info cannot be loaded.
    if (!collect) {
        if (!CurrentBoard->LoadPartInfo(GetPartOriginFile(), DoorLetterOfNode(CurrentNode, recordNodeId)))
            return -1;
        if (PartKinds::In(PartKind, {1, 32, 26, 41, 2, 11, 54, 55}))
            DrillHorizontalBoardJoints();
        else if (PartKind == 5 || PartKind == 30)
            DrillPartitionJoints(fitting);
        return 0;
    }

    const char side = fitting->GetSide();
    // A board whose record cannot be loaded still registers its contact; both end codes and the
    // letter are then 0, so no end is taken as meeting a top or a bottom.
    const bool hasRecord = CurrentBoard->LoadRecord();
    const CuttingListInfo* record = hasRecord ? &CurrentBoard->GetRecord() : nullptr;
    const int32_t firstEnd = record ? record->GetAuxInteger1() : 0;
    const int32_t secondEnd = record ? record->GetAuxInteger2() : 0;
    const char letter = record ? char(record->GetListLetter()) : 0;
    const int32_t position = CurrentBoard->GetPositionCode();

    double first = UnitGridStartOffset, second = UnitGridStartOffset, firstOffset = 0, secondOffset = 0;
    if (IsSideKind(PartKind)) {
        // A side takes only the connectors between its own pieces.
        if (side != 's' && side != 'm')
            return -1;
        // The height of a side's piece is the vertical extent of one segment of the body edge.
        // With three segments the piece that ends at the bottom reads segment 0, the one that
        // starts at the top segment 2, and the piece between them segment 1. The clamp keeps a
        // one-segment edge, where count - 2 is -1, at segment 0.
        if (UnitOutline) {
            const EdgeLine3D edge = PartKind == 31 ? UnitOutline->ComputeBodyEdge3() : UnitOutline->ComputeBodyEdge2();
            const int count = edge.GetSegmentCount();
            int index = count - 2;
            if (secondEnd == BoardIds::kBottom)
                index = 0;
            else if (firstEnd == BoardIds::kTop)
                index = count - 1;
            const Segment3D segment = edge.GetSegment(std::max(index, 0));
            first = segment.GetEnd().y - segment.GetStart().y;
        }
        second = 0;
        // In this joint kind the bottom's thickness is taken off the piece's height: 700 with a
        // bottom of 19 gives 681.
        if (Unit && Unit->GetCornerJointKind(PartKind == 31 ? 'R' : 'L') == 'B')
            first -= UnitBottomThickness;
    } else if (IsHorizontalCarcassKind(PartKind)) {
        // A position code other than 0 stands for a bottom and 0 for a top; the area code further
        // down and the drilling pass, through PartPosition, split the boards in the same way.
        if (position != 0)
            GetBottomJointHeights(*fitting, first, second, firstOffset, secondOffset);
        else
            GetTopJointHeights(*fitting, first, second, firstOffset, secondOffset);
    } else if (PartKinds::In(PartKind, {2, 11, 54, 55})) {
        // The joint's axis: the node's lower end, where its board stands, or, while the node's outline is
        // not laid out (a drawing measured as saved), the board's middle in the unit.
        WorldPt3 low, high;
        if (CurrentNode && CurrentNode->GetOutlineMaxY() > CurrentNode->GetOutlineMinY())
            first = second = CurrentNode->GetOutlineMinY();
        else if (BoardExtentInUnit(low, high))
            first = second = (low.z + high.z) / 2;
    }
    // This overrides the grid start for a partition. The division value depends on which side the
    // partition is measured from: 3 from the right, 1 otherwise.
    if (PartKind == 5 && CurrentNodeId != -1 && CurrentNode)
        first = second = CurrentNode->GetDivisionValue(PartitionFromRight ? 3 : 1);
    // Horizontal carcass boards are left out because GetBottomJointHeights has already added the
    // plinth height; adding it here would raise a bottom's joints twice. A partition follows its
    // own lower termination instead of the front face frame.
    if (!IsHorizontalCarcassKind(PartKind) &&
        ((PartKind != 5 && UnitHasFrontFaceFrame) || (PartKind == 5 && PartitionLowerTermination == 4))) {
        first += UnitPlinthHeight;
        second += UnitPlinthHeight;
    }

    double x1 = 0, x2 = 0;
    // The companion's spacing is only the default place across the unit; a partition replaces it
    // just below with its own.
    if (companion)
        x1 = x2 = ConnectorSpacing(*companion);
    // A partition's place across the unit: the node's, or, while the node's outline is not laid out (a
    // drawing measured as saved), the board's middle in the unit.
    WorldPt3 partitionLow, partitionHigh;
    const bool partitionUnlaid = PartKind == 5 && CurrentNode &&
                                 !(CurrentNode->GetOutlineMaxX() > CurrentNode->GetOutlineMinX()) &&
                                 BoardExtentInUnit(partitionLow, partitionHigh);
    if ((PartKind == 5 || PartKind == 30) && CurrentNode)
        x1 = x2 = partitionUnlaid ? (partitionLow.x + partitionHigh.x) / 2 : CurrentNode->GetBottomZ();

    WorldRect area1, area2;
    std::array<double, 4> offsets{0, 0, 0, 0};
    // The rectangles are given left, top, right, bottom.
    const auto rect = [](double left, double top, double right, double bottom) {
        return WorldRect(top, left, bottom, right);
    };
    if (CurrentNode) {
        const FrontNode& node = *CurrentNode;
        const double T = node.GetThickness();
        double t = T / 2;
        const double L = UnitLeftThickness;
        const double F = node.GetFittingOffset(nullptr, FrontModel);
        double W = 0;
        // W is the depth of the contact areas. It is the length or the width, whichever the grain
        // direction selects, and without a current part it stays 0, which leaves the areas without
        // extent while the offsets are still passed on.
        if (fCurrentPart) {
            W = fCurrentPart->GetGrain() == 1 ? fCurrentPart->GetLength() : fCurrentPart->GetWidth();
            if (PartKind == 54 && UnitOutlineKind == 0)
                W = fCurrentPart->GetDepth();
        }
        if (PartKind == 5 || PartKind == 30) {
            // The node counts from inside the left side, while the contact point counts from
            // outside, so the side's thickness is added. The areas take it off again: with 400
            // from the node, a side of 19 and a partition of 19 the point is 419 and the area runs
            // from 390.5 to 409.5. An extent read from the unit already includes the side, hence
            // the test for the unlaid case.
            if (!partitionUnlaid && !(Unit && Unit->GetCornerKindBottomLeft() == 'S' && Unit->HasLeftSide()))
                x1 += L;
            if (!partitionUnlaid && !(Unit && Unit->GetCornerKindBottomRight() == 'S' && Unit->HasRightSide()))
                x2 += L;
            // Of a pair, the partition measured from the right stands one thickness further along
            // than the other.
            if (PartitionPaired && PartitionFromRight) {
                x1 += T;
                x2 += T;
            }
            // With this flag the joint is two strips, each T deep, at the depths D and F, instead
            // of two areas over the full depth W. The half width then comes from the node's own
            // value, and the offsets stay 0.
            if (node.GetLFlag()) {
                t = node.GetLValue() / 2;
                double D = T + (Unit ? node.GetUsableDepth(*Unit) : 0);
                if (PartKind == 30 && Unit && Unit->HasBack())
                    D += Unit->GetBackDepthAllowance();
                area1 = rect(x1 - t - L, D, x1 + t - L, D - T);
                area2 = rect(x2 - t - L, F, x2 + t - L, F - T);
            } else {
                // A partition keeps its distances in the third and fourth offsets; the other
                // boards use the first two.
                offsets[2] = node.GetKindValue();
                offsets[3] = F;
                area1 = rect(x1 - t - L, W, x1 + t - L, 0);
                area2 = rect(x2 - t - L, W, x2 + t - L, 0);
            }
        } else {
            offsets[0] = F;
            offsets[1] = node.GetKindValue();
            const Extended2DPoly& outline = node.Outline();
            if (node.GetTRFlag()) {
                // A shelf of two rails: the back rail (second code 4) or the front rail.
                const bool reduce = node.GetMode() != 2;
                // One distance is given and the other is what remains of the outline's depth
                // behind the rail. For the back rail, a depth of 500, a rail value of 100, a
                // fitting offset of 20 and an allowance of 8 give 500 - 100 - 20 - 8 = 372 for the
                // front offset.
                if (record && record->GetBodyRunCode() == 4) {
                    offsets[1] = F;
                    offsets[0] = outline.GetDepth() - node.GetTRValue(1) - offsets[1];
                    if (reduce)
                        offsets[0] -= UnitBackAllowance;
                } else {
                    offsets[0] = node.GetKindValue();
                    offsets[1] = outline.GetDepth() - node.GetTRValue(2) - offsets[0];
                    if (reduce)
                        offsets[1] -= UnitBackAllowance;
                }
            }
            // The strips sit at the two ends of the usable depth, 0 to T and U - T to U. Their
            // heights lie evenly about the joint's axis, since first and second are the middle of
            // the board here and not its lower face.
            if (node.GetLFlag()) {
                t = node.GetLValue() / 2;
                const double U = Unit ? node.GetUsableDepth(*Unit) : 0;
                area1 = rect(0, first + t, T, first - t);
                area2 = rect(U - T, second + t, U, second - t);
            } else {
                area1 = rect(0, first + t, W, first - t);
                area2 = rect(0, second + t, W, second - t);
            }
            // The offset grows by the part of the unit's depth that the first segment of body edge
            // 9 does not cover: a unit 600 deep with a segment of 560 adds 40.
            if (outline.GetKind() == 2 && Unit) {
                Extended2DPoly copy = outline;
                offsets[1] += Unit->GetDepth() - copy.ComputeBodyEdge9().GetSegment(0).GetLength();
            }
        }
    } else if (!IsSideKind(PartKind) && Unit) {
        // Carcass boards have no front node, so the extents of their areas are measured from the
        // board: one edge serves the first end, the other the second.
        const double E2 = CurrentBoard->GetLongestEdge(2, 0);
        const double E3 = CurrentBoard->GetLongestEdge(3, 0);
        if (position != 0) {
            const double R0 = Unit->GetBottomBackOffset();
            // The distances are divided by the cosine of the outline's corner, so 10 at a cosine
            // of 0.8 becomes 12.5. The starting value 1 leaves them unchanged for the other
            // outline kinds.
            double c1 = 1, c2 = 1;
            if (UnitOutlineKind == 0) {
                c1 = OutlineCornerCosine(UnitOutline, 5, 2);
                c2 = OutlineCornerCosine(UnitOutline, 6, 2);
            }
            offsets[0] = Ratio(Unit->GetBottomDistanceFront(), c1);
            offsets[1] = Ratio(Unit->GetBottomDistanceBack(), c2);
            if (PartKinds::In(UnitBackKind, {3, 7, 2}) && !Unit->IsBackInBottomBoard())
                offsets[1] += UnitBackAllowance;
            first += R0;
            second += R0;
            // An end that meets another piece of the bottom gets no area, since it touches no side
            // there. The top does the same with its own code below.
            if (firstEnd != BoardIds::kBottom)
                area1 = rect(0, firstOffset + R0 + UnitBottomThickness, E2, firstOffset + R0);
            if (secondEnd != BoardIds::kBottom)
                area2 = rect(0, secondOffset + R0 + UnitBottomThickness, E3, secondOffset + R0);
        } else {
            double z = 0;
            // GetTraverseDepths sets the first two values but adds to the third, so z has to start
            // at 0. It counts downwards from the top and is therefore subtracted from heights and
            // areas alike.
            GetTraverseDepths(offsets[0], offsets[1], z);
            first -= z;
            second -= z;
            double e2 = E2, e3 = E3;
            // A front or back stretcher meets the side with its own cross section, not with a long
            // edge of the board, so the edge lengths read above are replaced.
            if (IsTraverseKind(PartKind) && IsFrontOrBackLetter(letter) && record)
                e2 = e3 = UnitOutlineKind == 0 ? record->GetThickness() : record->GetLength();
            if (firstEnd != BoardIds::kTop)
                area1 = rect(0, firstOffset - z, e2, firstOffset - UnitTopThickness - z);
            if (secondEnd != BoardIds::kTop)
                area2 = rect(0, secondOffset - z, e3, secondOffset - UnitTopThickness - z);
        }
    }

    // The areas go with the contact even when empty: its offsets are the joint's front and back distances.
    const WorldPt p1(x1, first), p2(x2, second);
    return AddFittingContact(*fitting, p1, p2, companion, &area1, &area2, 0, offsets[0], offsets[1], offsets[2],
                             offsets[3],
                             CurrentMachiningName(), letter);
}

// ---- the heights of the joints of bottoms and tops ----

void MeasureKM::GetBottomJointHeights(const FittingRecord& fitting, double& first, double& second,
                                      double& firstOffset, double& secondOffset)
{
    // Four results for the two ends: first and second are the heights of the fitting's axis, the
    // offsets the heights where the caller lays the lower face of the joint's area. Without a unit
    // both heights keep the grid start and both offsets stay 0.
    first = second = UnitGridStartOffset;
    firstOffset = secondOffset = 0;
    if (!Unit)
        return;
    const BodyVectors body{*this};
    const bool pin = fitting.GetFittingKind() == kPinKind;
    const bool anglePin = pin && PinAngle(fitting) != 0;

    // Left end.
    const double cl = GetCornerCosine('L');
    switch (Unit->GetCornerKindBottomLeft()) {
    case 'B':
        first = firstOffset = UnitBottomThickness;
        break;
    case 'G':
        // The distance of a mitred joint runs along the mitre, so it is projected before it is
        // taken off the bottom's thickness: 10 at a corner component of 0.7071 in a bottom of 19
        // gives 19 - 7.07 = 11.93. A pin with its own angle keeps the distance as given.
        first = Unit->GetConnectorDistanceBottomLeftMitre();
        if (!anglePin)
            first = UnitBottomThickness - first * CornerBottomLeft.x;
        break;
    default:
        first = Unit->GetConnectorDistanceBottomLeftSideThrough();
        // Centring applies only where the corner cosine is exactly 0; a bottom of 19 then has its
        // pin at 9.5. With an inclined side the catalogue distance stays in force.
        if (pin && CenterPins && cl == 0)
            first = UnitBottomThickness / 2;
        // An inclined side shifts the joint in one of two ways, by the direction of its lean. With
        // a positive cosine the whole joint is lifted, axis and area together; otherwise only the
        // axis distance is stretched, so 10 at a vertical component of 0.8 becomes 12.5.
        if (UnitOutlineKind != 2) {
            if (cl > 0)
                firstOffset = UnitLeftThickness * Ratio(cl, body.Seg(1, 0).x * body.Seg(2, 0).y);
            else if (body.Seg(2, 0).y != 0)
                first /= body.Seg(2, 0).y;
        }
        first += firstOffset;
        break;
    }
    // Right end.
    const double cr = GetCornerCosine('R');
    switch (Unit->GetCornerKindBottomRight()) {
    case 'B':
        second = secondOffset = UnitBottomThickness;
        break;
    case 'G':
        second = Unit->GetConnectorDistanceBottomRightMitre();
        if (!anglePin)
            second = UnitBottomThickness - second * CornerBottomRight.x;
        break;
    default:
        second = Unit->GetConnectorDistanceBottomRightSideThrough();
        if (pin && CenterPins && cr == 0)
            second = UnitBottomThickness / 2;
        if (UnitOutlineKind != 2) {
            // The right end mirrors the left: the cosine's sign is turned round, and the leading
            // minus makes up for it. Last is used on edge 1 because the right end belongs to the
            // final segment of a bottom made of several.
            if (cr < 0)
                secondOffset = -UnitRightThickness * Ratio(cr, body.Last(1).x * body.Seg(3, 0).y);
            else if (body.Seg(3, 0).y != 0)
                second /= body.Seg(3, 0).y;
        }
        second += secondOffset;
        break;
    }
    // The plinth height is added to the offsets as well as to the heights, so that the axis keeps
    // its place within the area.
    if (UnitHasFrontFaceFrame) {
        first += UnitPlinthHeight;
        second += UnitPlinthHeight;
        firstOffset += UnitPlinthHeight;
        secondOffset += UnitPlinthHeight;
    }
}

void MeasureKM::GetTopJointHeights(const FittingRecord& fitting, double& first, double& second, double& firstOffset,
                                   double& secondOffset)
{
    first = second = UnitGridStartOffset;
    firstOffset = secondOffset = 0;
    if (!Unit)
        return;
    const BodyVectors body{*this};
    const bool anglePin = fitting.GetFittingKind() == kPinKind && PinAngle(fitting) != 0;
    // The left end of the top belongs to the first segment of edge 0 and the right end to the
    // last; with a single segment both are the same vector.
    const WorldPt3 topFirst = body.Seg(0, 0), topLast = body.Last(0);

    // Left end.
    const double cl = GetCornerCosine('l');
    // The offset starts at the inner height and is the upper face of the joint's area, since the
    // caller subtracts the top's thickness from it. A zero direction is replaced by 1 so that the
    // call does not receive a zero component.
    first = firstOffset =
        Unit->GetInnerHeightLeft(UnitOutline, true, Ratio(cl, topFirst.x), topFirst.x != 0 ? topFirst.x : 1);
    const WorldPt3 left = body.Seg(2, 0);
    // Only the axis drops here, the area stays. With a side direction of (-0.6, 0.8) and a
    // thickness of 19 the axis goes down by 0.6 * 19 / 0.8 = 14.25.
    if (Round9(left.x) < 0)
        first -= std::fabs(left.x) * Ratio(UnitLeftThickness, left.y);
    const char leftKind = Unit->GetCornerKindTopLeft();
    // On a sloping top the height changes over the thickness of the side, so axis and offset move
    // together. The right end subtracts the same term, as it is reached from the opposite
    // direction. Mitred corners are corrected separately below.
    if (Round9(topFirst.y) != 0 && leftKind != 'G') {
        const double d = UnitLeftThickness * Ratio(cl, topFirst.x);
        first += d;
        firstOffset += d;
    }
    if (leftKind == 'G') {
        const double mitre = Unit->GetConnectorDistanceTopLeftMitre();
        if (anglePin) {
            first -= mitre;
        } else {
            // The sum of two unit vectors halves the angle between them, which gives the line of
            // the mitre. For directions (1, 0) and (0, 1), a top of 19 and a distance of 10 the
            // axis drops by 19 - 7.07 = 11.93, the same measure as in a mitred bottom.
            const WorldPt3 v = Normalised(Sum(topFirst, body.Last(2)));
            first -= UnitTopThickness * Ratio(v.x, v.y) - mitre * v.x;
        }
    }
    // Right end.
    const double cr = GetCornerCosine('r');
    second = secondOffset =
        Unit->GetInnerHeightRight(UnitOutline, true, Ratio(cr, topLast.x), topLast.x != 0 ? topLast.x : 1);
    const WorldPt3 right = body.Seg(3, 0);
    if (Round9(right.x) > 0)
        second -= std::fabs(right.x) * Ratio(UnitRightThickness, right.y);
    const char rightKind = Unit->GetCornerKindTopRight();
    if (Round9(topLast.y) != 0 && rightKind != 'G') {
        const double d = UnitRightThickness * Ratio(cr, topLast.x);
        second -= d;
        secondOffset -= d;
    }
    if (rightKind == 'G') {
        const double mitre = Unit->GetConnectorDistanceTopRightMitre();
        if (anglePin) {
            second -= mitre;
        } else {
            const WorldPt3 v = Normalised(Sum(topLast, body.Last(3)));
            second -= UnitTopThickness * Ratio(v.x, v.y) - mitre * v.x;
        }
    }
}

void MeasureKM::GetTraverseDepths(double& front, double& back, double& z)
{
    // Without a unit the three values keep what the caller put in them, so they have to be
    // initialised before the call.
    if (!Unit)
        return;
    const char letter = CurrentBoard && CurrentBoard->HasRecord() ? char(CurrentBoard->GetRecord().GetListLetter()) : 0;
    const double depth = Unit->GetDepth();
    // What the back puts behind the sides, as the carcass and the stretchers' spans take it.
    const BackModel* backModel = Unit->GetBackModel();
    const double rearOffset = backModel ? backModel->GetProtrusion() : 0.0;
    if (letter == 'B' || letter == 'b') {
        z += Unit->GetBackTraverseRecessTop();
        // The case of the letter selects which measure the stretcher takes up in the unit's depth:
        // its thickness for lower case, its depth for upper case.
        const double T = letter == 'b' ? Unit->GetBackTraverseThickness() : Unit->GetBackTraverseDepth();
        back = Unit->GetBackTraverseRecessBack();
        const bool inTop = Unit->IsBackInTopBoard();
        const double rebate = inTop ? Unit->GetBackRebateTop() : T - Unit->GetBackRebateTop();
        // The allowance counts when the back does not run in the top, or when the rebate takes up
        // the whole stretcher. For back kind 4 outside the top the second test comes down to a
        // rebate of at most 0.001, because rebate is then T less that value.
        if ((!inTop && UnitBackKind != 4) || T - 0.001 <= rebate)
            back += Unit->GetBackDepthAllowance();
        // Front distance, stretcher, back distance and the back's protrusion add up to the unit's
        // depth: 560 with a back distance of 20, no protrusion and a stretcher of 100 leaves 440
        // in front.
        front = depth - back - rearOffset - T;
    } else if (letter == 'F' || letter == 'f') {
        z += Unit->GetFrontTraverseRecessTop();
        front = Unit->GetFrontTraverseRecessFront();
        back = depth - front - rearOffset -
               (letter == 'f' ? Unit->GetFrontTraverseThickness() : Unit->GetFrontTraverseDepth());
    } else {
        z += Unit->GetTopBackOffset();
        front = Unit->GetTopDistanceFront();
        back = Unit->GetTopDistanceBack();
        if (PartKinds::In(UnitBackKind, {3, 7, 2}) && !Unit->IsBackInTopBoard())
            back += UnitBackAllowance;
    }
    // For this outline kind the distances are measured from the outline's full depth, so whatever
    // the body's edge 10 leaves free at either end is added.
    if (UnitOutlineKind == 2 && UnitBody && UnitOutline) {
        const EdgeLine3D edge = UnitBody->GetEdgeLine(10);
        back += UnitOutline->GetDepth() - edge.GetMaxZ();
        front += edge.GetMinZ();
        // With two pieces each one also counts the depth it does not cover itself: the first adds
        // it at the back, the second adds the board's own depth in front.
        if (LastEdgeIndex == 1) {
            if (EdgeIndex == 0) {
                back += UnitOutline->GetDepth() - BoardSize.y;
                front += edge.GetMinZ();
            } else {
                front += BoardSize.y;
            }
        }
    }
}

// ---- the drillings of horizontal boards ----

double MeasureKM::JointBackDistance(int32_t kind, char letter, bool bottom, const FrontNode* node) const
{
    // LastJointFromBack and the spread of the drillings both take the distance from here, so a
    // change moves the last drilling and the widened span together.
    double bd = 0;
    if (Unit) {
        if (kind == 41 && !IsFrontOrBackLetter(letter))
            bd = Unit->GetBackTraverseRecessBack();
        if (PartKinds::In(kind, {1, 32, 26}))
            bd = bottom ? Unit->GetBottomDistanceBack() : Unit->GetTopDistanceBack();
    }
    // The node can only raise the unit's value, never lower it; a value of 5 from the node leaves
    // a unit's 20 as it is.
    if (node)
        bd = std::max(bd, node->GetKindValue());
    return bd;
}

double MeasureKM::LastJointFromBack(int32_t kind, char letter, bool bottom, const FrontNode* node,
                                    double fromBack) const
{
    const bool inTop = Unit && Unit->IsBackInTopBoard();
    const bool inBottom = Unit && Unit->IsBackInBottomBoard();
    // The allowance depends on the back running in this very board: kind 1 asks for the bottom,
    // kinds 32 and 41 for the top, and boards of a node for the node's mode. Back kind 4 counts
    // for all three carcass kinds.
    const bool allowance = (kind == 1 && (inBottom || UnitBackKind == 4)) ||
                           (kind == 32 && (inTop || UnitBackKind == 4)) ||
                           (kind == 41 && !IsFrontOrBackLetter(letter) && (inTop || UnitBackKind == 4)) ||
                           (PartKinds::In(kind, {11, 5, 54}) && node && node->GetMode() == 2);
    if (allowance)
        fromBack += UnitBackAllowance;
    const double bd = JointBackDistance(kind, letter, bottom, node);
    // The joint's distance comes off only while at least 15 remains. From 37 a distance of 20
    // leaves 17, but a distance of 25 is not taken off and the result stays 37.
    if (kind != 54 && bd + 15 <= fromBack)
        fromBack -= bd;
    return fromBack;
}

int MeasureKM::DrillHorizontalBoardJoints()
{
    auto table = std::make_unique<JointDrillingTable>();
    const int count = CollectHorizontalBoardJoints(*table);
    return CreateJointDrillings(std::fabs(BoardSize.x), table->entries.data(), count);
}

// Walks through the registered contacts of the current board and turns each into table entries,
// one for every position at every end it is drilled at. Steps 2 to 8 settle what holds for the
// contact as a whole; step 9 works on copies for each end, so a correction at one end does not
// reach the other.
int MeasureKM::CollectHorizontalBoardJoints(JointDrillingTable& table)
{
    if (!CurrentBoard)
        return 0;
    const BodyVectors body{*this};
    const double L = std::fabs(BoardSize.x);
    double W = std::fabs(BoardSize.y);
    double S32 = 0;
    // A sloping top is wider on one face than on the other. With a segment of (y 0.6, z 0.8) and a
    // thickness of 19 the width grows by 14.25; the drillings of side 'o' are moved back by the
    // same amount later. The size used in the range checks is made after this, so it includes the
    // added strip.
    if (PartKind == 32 && UnitOutlineKind == 2 && body.Seg(8, 0).z > 0.01) {
        S32 = body.Seg(8, 0).y / body.Seg(8, 0).z * UnitTopThickness;
        W += S32;
    }
    const WorldPt3 size(L, W, 0);
    const CuttingListInfo* record = CurrentBoard->HasRecord() ? &CurrentBoard->GetRecord() : nullptr;
    const int32_t firstEnd = record ? record->GetAuxInteger1() : 0;
    const int32_t secondEnd = record ? record->GetAuxInteger2() : 0;
    const char letter = record ? char(record->GetListLetter()) : 0;
    const double thickness = record ? record->GetThickness() : 0;
    const bool carcass = IsHorizontalCarcassKind(PartKind);
    const bool lying = PartKinds::In(PartKind, {26, 41, 54});

    for (FittingContact& c : FittingContacts) {
        // 1. This board's own connectors, pins and shelf studs.
        if (c.BoardObject != CurrentBoard->GetBoardObject() || c.UnitObject != fLastObject || !c.Fitting)
            continue;
        // The index of a null fitting has been ruled out by the test above, so the record can be
        // taken by value here.
        FittingRecord fitting = *c.Fitting;
        const int16_t kind = fitting.GetFittingKind();
        if (fitting.GetArticleId().IsEmpty() || (kind != kConnectorKind && kind != kPinKind && kind != kShelfStudKind))
            continue;
        // The connectors and pins at the ends of a fixed shelf, stretcher or stop are the front division's:
        // the board's machining records drill its half of them, the contact only the boards at its ends.
        if ((kind == kConnectorKind || kind == kPinKind) && PartKinds::In(PartKind, {11, 54, 55}) &&
            (fitting.GetSide() == 'l' || fitting.GetSide() == 'r'))
            continue;
        const char S = fitting.GetSide();
        const int32_t K = c.PartKind;
        const bool bottom = c.PartPosition != 0;
        // The corner's joint kind applies only to a carcass board's own contact; everything else
        // is treated as 'S'. This letter decides below which holes are made, how far in they sit
        // and at what angle.
        const char J = Unit && carcass && PartKind == K ? Unit->GetCornerJointKind(S) : 'S';
        const bool H = S == 'u' || S == 'c';
        const FrontNode* node = c.NodeId >= 0 ? FindFrontNode(c.NodeId) : nullptr;
        const int divisionIndex = S == 'L' ? 2 : S == 'R' ? 4 : S == 'r' ? 3 : 1;
        char C = node ? char(node->GetDivisionCode(divisionIndex)) : Unit ? Unit->GetCornerFittingSide(S) : 'x';
        // A joint between two pieces has no corner to name its side, so an open answer is settled
        // as 'i'.
        if (H && C == 'x')
            C = 'i';

        // 2. The face the drillings belong to.
        if (PartKinds::In(PartKind, {1, 32, 26, 41, 11, 55, 54}) && PartKind == K) {
            // The letter says which side faces the drilling on the front of the board. For joints
            // between pieces and for 'B' joints it is set to C itself, so they match by definition
            // and are drilled only on the front; a mitre replaces it with 'i'.
            char expected = PartKinds::In(PartKind, {1, 55, 54, 2, 11}) ? 'o' : 'u';
            if (carcass) {
                if (IsPieceLetter(S) || J == 'B')
                    expected = C;
                if (J == 'G')
                    expected = 'i';
            }
            // On the front, contacts that match pass and the others are skipped; on the reverse it
            // is the other way round. A contact tested here is therefore drilled on exactly one of
            // the two faces.
            if ((C == expected) == BoardReverseSide)
                continue;
        }

        // 3. The oblique angles of a joint between two pieces.
        double A1 = 0, A0 = 0;
        if (H) {
            // The angle of the cut between two pieces is that of the sum of their directions. For
            // (1, 0) and (0.8, 0.6) the sum is (1.8, 0.6), which gives 18.43 degrees. A1 is the
            // joint with the piece before and A0 the one with the piece after; the index tests
            // keep within the three vectors.
            const int edge = S == 'u' ? 0 : 1;
            const int i = EdgeIndex;
            if (i > 0) {
                const WorldPt3 v = Sum(body.Seg(edge, i - 1), body.Seg(edge, i));
                A1 = std::fabs(AngleOf(v.x, v.y));
            }
            if (i < 2) {
                const WorldPt3 v = Sum(body.Seg(edge, i), body.Seg(edge, i + 1));
                A0 = std::fabs(AngleOf(v.x, v.y));
            }
        }

        // 4. The front and back distances.
        double fd = 0;
        if (Unit && PartKinds::In(PartKind, {1, 32, 26}))
            fd = bottom ? Unit->GetBottomDistanceFront() : Unit->GetTopDistanceFront();
        if (node)
            fd = std::max(fd, node->GetFittingOffset(nullptr, FrontModel));
        const double bd = JointBackDistance(PartKind, letter, bottom, node);

        // 5. The quantity: a fitting of a front node stands for both ends.
        int Q = fitting.GetQuantity();
        if (fitting.GetComponentId() > 0 && !PartKinds::In(PartKind, {11, 54, 55, 30}))
            Q /= 2;

        // 6. The positions along the board.
        const double along = IsLyingKind(PartKind) ? L : W;
        const double contactLength = IsLyingKind(PartKind) ? c.PartSize.x : c.PartSize.y;
        // From here P0 is a distance from the start and PL one from the far end. The unit's hole
        // row gives both unless a connector or a pin brings its own.
        double P0 = UnitHoleRowFront, PL = UnitHoleRowBack;
        bool fromEnd = false;
        if (kind == kConnectorKind || kind == kPinKind) {
            P0 = fitting.GetFirstPosition();
            PL = fitting.GetLastPosition(contactLength);
            // A positive last position counts from the start and is turned round below; zero or a
            // negative one already counts from the back, so only its sign is dropped and
            // LastJointFromBack applies the back's corrections.
            if (PL > 0)
                fromEnd = true;
            else
                PL = std::fabs(PL);
            // A negative first position counts from the far end: -50 on a board of 560 becomes
            // 510.
            if (P0 < 0)
                P0 += along;
            // A single fitting has its last position where its first is. At 50 on a board of 560
            // PL becomes 510, so the span 560 - 50 - 510 is 0 and both ends of the spread
            // coincide.
            if (Q == 1) {
                PL = P0;
                fromEnd = true;
            }
        }
        if (fromEnd)
            PL = along - PL;
        else
            PL = LastJointFromBack(PartKind, letter, bottom, node, PL);
        // Done after both distances have been settled, because the conversions above still depend
        // on which is the first and which the last.
        if (PartKind == 54)
            std::swap(P0, PL);
        ReplaceIfBeyondPart(P0, size, DefaultFrontDistance);
        ReplaceIfBeyondPart(PL, size, DefaultFrontDistance);

        // 7. The drilling data.
        JointDrilling data;
        data.diameter = UnitHoleRowDiameter;
        data.depth = UnitHoleRowDepth;
        double positionZ = node ? node->GetJointZMeasure(divisionIndex, node->GetThickness()) : 0;
        double E = 0;
        if (carcass && IsHorizontalCarcassKind(K) && S != ' ' && Unit) {
            const bool rightSide = IsRightLetter(S);
            if (J == 'B') {
                positionZ = Unit->GetCornerConnectorDistance(S, 'B');
                if (CenterPins && kind == kPinKind && GetCornerCosine(S) == 0)
                    positionZ = (IsLeftLetter(S) ? UnitLeftThickness : UnitRightThickness) / 2;
                // E is the inset from the end of the board, counted from the face the fitting sits
                // on: for side 'a' the distance itself, otherwise what remains of the side, so 7
                // in a side of 19 gives 12.
                E = Unit->GetCornerFittingSide(S) == 'a'
                        ? positionZ
                        : (rightSide ? Unit->GetRightSideThickness() : Unit->GetLeftSideThickness()) - positionZ;
            } else if (J == 'G') {
                const double d = Unit->GetCornerConnectorDistance(S, 'G');
                positionZ = E = d;
                // The distance along the mitre is split into a depth and an inset. At 45 degrees
                // with a side of 19 and a distance of 10 the depth is 7.07 and the inset 19 - 7.07
                // = 11.93. Joints between pieces are split later with their own angle, and angled
                // pins keep the distance for both.
                if (!H && !(kind == kPinKind && PinAngle(fitting) != 0)) {
                    const WorldPt3 m = Normalised(rightSide ? Sum(body.Last(0), body.Last(3))
                                                            : Sum(body.Seg(0, 0), body.Last(2)));
                    const double t = rightSide ? UnitRightThickness : UnitLeftThickness;
                    E = t * Ratio(m.x, m.y) - m.x * d;
                    positionZ = m.y * d;
                }
            } else {
                positionZ = Unit->GetCornerConnectorDistance(S, J);
                if (CenterPins && kind == kPinKind && GetCornerCosine(S) == 0)
                    positionZ = PartKind == 1    ? UnitBottomThickness / 2
                                : PartKind == 26 ? Unit->GetFrontTraverseThickness() / 2
                                : PartKind == 41 ? Unit->GetBackTraverseThickness() / 2
                                                 : UnitTopThickness / 2;
            }
            if (UnitOutlineKind == 2 && EdgeIndex > 0 && body.Seg(10, EdgeIndex).y != 0)
                continue;
        }
        if (kind == kConnectorKind) {
            const FittingRecord* bolt = c.Companion.get();
            // In a 'B' joint this board takes the bolt's hole and not the connector's; without a
            // companion it falls back to the connector's drillings, as in the other joints.
            if (J == 'B' && bolt) {
                data.diameter = BoltDiameter(*bolt);
                data.depth = BoltDepth(*bolt);
            } else {
                data.diameter = DrillDiameter(fitting);
                data.diameter2 = DrillDiameter2(fitting);
                data.depth = DrillDepth(fitting);
                data.depth2 = DrillDepth2(fitting);
                data.drillSpacing = DrillSpacing(fitting);
                if (bolt) {
                    data.connectorSpacing = ConnectorSpacing(*bolt);
                    data.boltLength = BoltLength(*bolt);
                    data.boltDiameter = BoltPositionValue(*bolt);
                }
            }
        } else if (kind == kPinKind) {
            // In an 'S' joint the pin enters the end of the board, so its measures go into the
            // bolt fields and the face drilling gets diameter 0. In the other joints the face is
            // drilled, to the depth meant for the side.
            if (J == 'S') {
                data.diameter = 0;
                data.boltLength = fitting.GetPinEndDepth();
                data.boltDiameter = fitting.GetPinDimensionA();
            } else {
                data.diameter = fitting.GetPinDimensionA();
                data.depth = fitting.GetPinSideDepth();
            }
        }
        ReplaceIfBeyondPart(data.diameter2, size, 0);
        ReplaceIfBeyondPart(data.depth, size, 2 * DefaultHoleRadius);
        ReplaceIfBeyondPart(data.depth2, size, 0);
        ReplaceIfBeyondPart(data.boltDiameter, size, UnitHoleRowDiameter);

        // 8. The insets of ends that meet an inclined side.
        double o0 = 0, o1 = 0;
        if (!H && K == PartKind && UnitOutlineKind != 2) {
            if ((PartKind == 11 || PartKind == 54) && UnitOutlineKind == 1) {
                const double h = UnitHasFrontFaceFrame ? UnitPlinthHeight : 0;
                // The contact's height includes the plinth, the outline's does not, so it is taken
                // off before the edge is looked up. An end with a neighbour gets no inset, as it
                // does not reach the side.
                const WorldPt3 l = SideDirectionAt(UnitOutline, c.StartPoint.y - h, 1, 3);
                // The inset is the slope's run over the height of the axis in the board: 9.5 on a
                // side of direction (0.6, 0.8) gives 7.125. The right end uses the rest of the
                // thickness instead, counting from the other face.
                if (Round9(l.y) > 0 && !(node && node->GetSideNeighbour1() >= 0))
                    o0 = positionZ * l.x / l.y;
                const WorldPt3 r = SideDirectionAt(UnitOutline, c.EndPoint.y - h, 4, 1);
                if (r.y > 0 && !(node && node->GetSideNeighbour2() >= 0))
                    o1 = (thickness - positionZ) * std::fabs(r.x / r.y);
            } else if ((PartKind == 32 || PartKind == 2) && J != 'G') {
                o0 = std::fabs(GetCornerCosine('l')) * Ratio(positionZ, body.Seg(0, 0).x * body.Last(2).y);
                o1 = (thickness - positionZ) * Ratio(std::fabs(GetCornerCosine('r')), body.Last(0).x * body.Last(3).y);
            }
        }
        if (carcass && !H && Unit)
            E += Unit->GetCornerShelfOverhang(S);

        // 9. The ends: end 0 at the right side, then end 1 at the left.
        for (int e = 0; e <= 1; ++e) {
            // A lower or upper case L is drilled only at end 1 and an R only at end 0; other
            // letters go through both.
            if ((IsLeftLetter(S) && e == 0) || (IsRightLetter(S) && e == 1))
                continue;
            double p0 = P0, pl = PL, inset = E, z = positionZ, spacing = data.connectorSpacing, bolt = data.boltLength;
            double length = L;
            double drillAngle = PartKinds::In(PartKind, {26, 41, 11, 54, 55}) ? 0 : 90;
            int32_t direction = 0;
            double R = 0;
            double gx = 0, gz = 1;
            // A shelf's end is open when no neighbour follows it there. This can be true only with
            // a node, which is why the code below uses node without another test.
            const bool open = IsShelfKind(PartKind) && node &&
                              (e == 1 ? node->GetSideNeighbour1() : node->GetSideNeighbour2()) < 0;
            if (carcass || open) {
                const int32_t nb = e == 1 ? firstEnd : secondEnd;
                if (carcass && nb > 0)
                    continue;
                if (H) {
                    if (nb == BoardIds::kLeftSide || nb == BoardIds::kRightSide)
                        continue;
                    const double b = 90 - (e == 1 ? A1 : A0);
                    const double br = b * kRadians;
                    drillAngle = b;
                    direction = e == 1 ? 2 : 1;
                    // The inset has to be computed before z is changed, since both start from the
                    // unprojected depth. With an angle of 18.43 degrees b is 71.57; a thickness of
                    // 19 and a depth of 10 give an inset of 6.33 - 3.16 = 3.17 and a new z of
                    // 9.49. A straight cut gives inset 0 and leaves z alone.
                    inset = UnitTopThickness * std::cos(br) / std::sin(br) - std::cos(br) * z;
                    z = std::sin(br) * z;
                    if (kind == kConnectorKind && JointValues::IsAngledBolt(c.Companion.get())) {
                        // An angled bolt takes up the slant itself, so the hole is drilled with
                        // angle 0 and the bolt and its spacing grow by the allowance instead.
                        const double t = JointValues::AngledBoltAllowance(c.Companion.get(), br, UnitTopThickness);
                        spacing += t;
                        bolt += t;
                        drillAngle = 0;
                    }
                } else {
                    // End 1 is drilled only against the left side and end 0 only against the
                    // right; any other end code leaves this end without drillings.
                    if (!((e == 1 && nb == BoardIds::kLeftSide) || (e == 0 && nb == BoardIds::kRightSide)))
                        continue;
                    direction = e == 1 ? 2 : 1;
                    if (UnitOutlineKind == 0) {
                        if (J == 'S')
                            drillAngle = 0;
                        const WorldPt3 g = e == 1 ? body.Seg(8, 0) : body.Seg(10, 0);
                        gx = g.x;
                        gz = g.z;
                        // R is the side's slant in plan, and its tangent shifts the drillings
                        // further down. Near a right angle that tangent grows without bound, so
                        // such an end is left out.
                        if (std::fabs(gz) < 0.0001)
                            continue;
                        R = std::atan2(gx, gz);
                        if (IsTraverseKind(PartKind) || open)
                            R = -R;
                        if (J == 'B') {
                            // The minimum keeps a cosine that rounding has pushed above 1 from
                            // making asin not-a-number. A cosine of 0 drills at 90 degrees, one of
                            // 0.1736 at about 80.
                            drillAngle = 90 - std::asin(std::min(1.0, std::fabs(GetCornerCosine(S)))) * kDegrees;
                        } else if (J == 'G') {
                            WorldPt3 q(0, 0, 0);
                            if (CurrentBoard->GetPositionCode() == 0) {
                                // Boards of different thickness meet along the diagonal of their
                                // two thicknesses: a top of 25 on a side of 19 gives atan(19 / 25)
                                // = 37.23 degrees. Equal boards share the angle, so the sum of
                                // their directions is enough. A position code other than 0 or 1
                                // leaves the vector zero and the angle 0.
                                if (e == 1)
                                    q = UnitTopThickness != UnitLeftThickness
                                            ? WorldPt3(UnitTopThickness, UnitLeftThickness, 0)
                                            : Sum(body.Last(2), body.Seg(0, 0));
                                else
                                    q = UnitTopThickness != UnitRightThickness
                                            ? WorldPt3(UnitTopThickness, UnitRightThickness, 0)
                                            : Sum(body.Last(3), body.Last(0));
                            } else if (CurrentBoard->GetPositionCode() == 1) {
                                if (e == 1)
                                    q = UnitBottomThickness != UnitLeftThickness
                                            ? WorldPt3(UnitBottomThickness, UnitLeftThickness, 0)
                                            : Sum(body.Seg(3, 0), body.Last(1));
                                else
                                    q = UnitBottomThickness != UnitRightThickness
                                            ? WorldPt3(UnitBottomThickness, UnitRightThickness, 0)
                                            : Sum(body.Seg(2, 0), body.Seg(1, 0));
                            }
                            drillAngle = std::fabs(AngleOf(q.x, q.y));
                        } else {
                            drillAngle = 0;
                        }
                    }
                }
                // End corrections.
                if (UnitOutlineKind != 0 || CurrentBoard->GetFrontCount() != 4 || IsFrontOrBackLetter(letter)) {
                    const double sz = body.Seg(8, 0).z;
                    if (PartKind == 32 && UnitOutlineKind == 2 && sz > 0.01) {
                        // Both end distances are stretched to run along the slope: 40 at a
                        // component of 0.8 becomes 50, which fits the widened W.
                        p0 /= sz;
                        pl /= sz;
                    }
                } else if (UnitOutline) {
                    const EdgeLine3D e0 = UnitOutline->ComputeBodyEdge0();
                    const EdgeLine3D e4 = UnitOutline->ComputeBodyEdge4();
                    const EdgeLine3D e8 = UnitOutline->ComputeBodyEdge8();
                    const EdgeLine3D e10 = UnitOutline->ComputeBodyEdge10();
                    if (e8.GetNormalX(0).z == 0 && e10.GetNormalX(0).z == 0) {
                        const WorldRect& area = e == 1 ? c.Area1 : c.Area2;
                        // The contact's area tells how much of the board this side really covers;
                        // the rest moves the end distance inwards. With a board of 560 and an area
                        // of 460 one end distance grows by 100, and the direction of edge 0
                        // decides which.
                        const double w = area.IsEmpty() ? 0 : std::fabs(area.Width());
                        const double base = IsTraverseKind(PartKind) ? L : W;
                        if (std::fabs(e0.GetSegmentVector(0).z) != 1)
                            p0 += base - w;
                        else
                            pl += base - w;
                    } else if (!IsTraverseKind(PartKind) && PartKind != 54 && e == 0) {
                        WorldPt3 a, b;
                        if (Unit && Unit->GetCarcassJointKind() == 'I') {
                            a = CurrentBoard->FindCommonPoint(0, 0, 3, 0);
                            b = CurrentBoard->FindCommonPoint(1, 0, 3, 0);
                        } else {
                            a = e0.GetEndPoint();
                            b = e4.GetEndPoint();
                        }
                        // Only end 0 is affected, because its positions are counted back from the
                        // length; end 1 starts at zero and needs no shorter board.
                        length -= std::fabs(a.x - b.x);
                        if (open && node->GetSideNeighbour1() > 0)
                            length += node->GetLinkedSize();
                        if (Unit && ((PartKind == 1 && !Unit->IsBackInBottomBoard()) ||
                                     (PartKind == 32 && !Unit->IsBackInTopBoard())))
                            length += UnitBackAllowance * Ratio(gx, gz);
                    }
                }
            }
            // The start point.
            double shift = 0;
            if (UnitOutlineKind == 2) {
                const WorldPt3* points = nullptr;
                if (CurrentBoard->GetFacePolygon(1, 0, points) > 2)
                    shift = points[2].y - points[1].y;
            }
            // End 1 counts from the left edge, end 0 back from the length. On the reverse side y
            // is mirrored about the width.
            double x = e == 1 ? inset + o0 : length - inset - o1;
            double y = ReverseSide ? W - p0 : p0 + shift;
            const bool fromCarcassNode = IsHorizontalCarcassKind(K) && c.NodeId >= 0;
            // The joint's front and back distances are taken out again for a 'B' joint: the start
            // moves by fd here and the span grows by fd + bd below. With 10 each, a width of 560
            // and ends of 50, the row runs from 40 to 520 instead of 50 to 510.
            if (J == 'B' && fromCarcassNode)
                y += ReverseSide ? fd : -fd;
            if (PartKinds::In(PartKind, {26, 41, 55, 54})) {
                // For these kinds the roles of the axes change: positions run along x and the
                // inset lies in y, so what was set above is overwritten.
                x = ReverseSide ? p0 : length - p0;
                y = e == 1 ? W - inset - o1 : inset + o0;
                if (PartKind == 55) {
                    const bool differ = (e == 1) != ReverseSide;
                    x = differ ? length : 0;
                    y = p0;
                    direction = differ ? 1 : 2;
                } else if (J != 'B') {
                    direction = e == 1 ? 4 : 3;
                }
            }
            const bool isConnector = J == 'S' || (H && kind == kConnectorKind);
            if (C == 'o')
                y -= S32;
            const auto horizontalOrFixed = [](int32_t k) { return PartKinds::In(k, {1, 32, 26, 41, 11, 54}); };
            // Where x was built from the inset of an inclined side, that part is taken back; the
            // connector's spacing and the bolt's length carry it instead when the entry is filled.
            if (isConnector && horizontalOrFixed(PartKind) && horizontalOrFixed(K))
                x += e == 1 ? -o0 : o1;

            // The spread of the drillings.
            WorldPt start(x, y), end(x, y);
            std::vector<double> list;
            int count = Q;
            bool alongX = false;
            if (lying) {
                alongX = true;
                const double span = length - p0 - pl;
                // Whichever way the row was built, the swap leaves start at the lower coordinate
                // as long as the span is not negative, so ComputePositions gets its limits in
                // rising order.
                end.x = start.x + (ReverseSide ? span : -span);
                if (!ReverseSide)
                    std::swap(start, end);
                fitting.ComputePositions(list, start.x, end.x, !ReverseSide, &count, c.PartSize.x);
            } else {
                double span = W - p0 - pl;
                if (J == 'B' && fromCarcassNode)
                    span += fd + bd;
                if (ReverseSide && PartKind != 55) {
                    end.y = start.y - span;
                    std::swap(start, end);
                } else {
                    end.y = start.y + span;
                }
                fitting.ComputePositions(list, start.y, end.y, ReverseSide, &count, c.PartSize.y);
            }
            for (double offset : list) {
                // A negative offset counts back from the end: with a row from 50 to 510, -64 gives
                // 446.
                WorldPt p = offset >= 0 ? start : end;
                (alongX ? p.x : p.y) += offset;
                // The check is made on the plain position, before the slant moves it.
                if (IsOutsidePart(p, size))
                    continue;
                // The drilling follows the inclined side across the board.
                WorldPt u(0, 0);
                if (lying) {
                    u = (R < 0) != (e == 1) ? WorldPt(0, -p.x) : WorldPt(0, length - p.x);
                } else {
                    const bool turned = open ? gx > 0 : gx < 0;
                    // u is the distance to the edge of the board that the slant leaves in place,
                    // so drillings at that edge do not move and the others shift in proportion:
                    // 200 away with a tangent of 0.1 moves x by 20.
                    u = turned ? WorldPt(PartKind == 32 ? -p.y : p.y - W, 0)
                               : WorldPt(PartKind == 32 ? W - p.y : p.y, 0);
                }
                const double tanR = std::tan(R);
                JointDrilling& entry = table.Next();
                // The contact's shared data goes in first, since the assignments below replace
                // single fields of it with those of this end. Commit follows only when the entry
                // is complete.
                entry = data;
                // The table keeps a pointer into FittingContacts, so that container must not be
                // changed until the drillings have been created from the table.
                entry.contact = &c;
                entry.facePos = entry.edgePos = WorldPt(p.x + tanR * u.x, p.y + tanR * u.y);
                entry.positionZ = z;
                entry.boltSide = uint32_t(e);
                entry.connectorSpacing = spacing + (e == 1 ? o0 : o1);
                entry.boltLength = bolt + (e == 1 ? o0 : o1);
                entry.mirrored = ReverseSide ? 1 : 0;
                entry.isConnector = isConnector ? 1 : 0;
                entry.jointLetter = uint32_t(uint8_t(J));
                entry.drillAngle = drillAngle;
                entry.direction = direction;
                // A top turns the other way from the remaining kinds, matching the reversed sign
                // of u above.
                entry.rotationZ = kDegrees * (PartKind == 32 ? R : -R);
                table.Commit();
            }
        }
    }
    // Runs once, after all contacts are in; DrillHorizontalBoardJoints passes the count returned
    // here on as the number of valid entries.
    return FinishJointDrillingTable(table.entries.data(), table.Size());
}

// ---- the bolt's passage through the cam's board, and its own hole ----

namespace {

// A drilling's diameter and depth from two columns of an article's catalogue row, cached by article (0, 0:
// none); only from a catalogue that is open and holds the table: the measurement starts no import. The
// values given stay where the catalogue has none.
template <class Table>
void CatalogueDrilling(std::map<std::string, std::pair<double, double>>& cache, const char* tableName,
                       const TXString& article, int16_t diameterColumn, int16_t depthColumn, double& diameter,
                       double& depth)
{
    const std::string key = article.bytes();
    auto found = cache.find(key);
    // An article without a result is cached as well, also when no catalogue is open, so each
    // article is looked up at most once while the cache stands.
    if (found == cache.end()) {
        std::pair<double, double> drilling{0, 0};
        SQLiteDB* db = SQLiteDB::Existing();
        if (!key.empty() && db && db->TableExists(tableName)) {
            Table table;
            if (table.FindById(article))
                drilling = {table.GetDouble(diameterColumn), table.GetDouble(depthColumn)};
        }
        found = cache.emplace(key, drilling).first;
    }
    // Both values must be positive to be used; a row with only one of them leaves the caller's
    // pair untouched, so diameter and depth never come from two sources.
    if (found->second.first > 0 && found->second.second > 0) {
        diameter = found->second.first;
        depth = found->second.second;
    }
}

}  // namespace

void MeasureKM::GetBoltPassage(const TXString& connectorArticle, double& diameter, double& depth)
{
    // Connectors and bolts keep separate caches, because the same article text may occur in both
    // tables with different drillings.
    CatalogueDrilling<Verbinder>(BoltPassageCache, "connectors", connectorArticle, Verbinder::kPassageDiameter,
                                 Verbinder::kPassageDepth, diameter, depth);
}

void MeasureKM::GetBoltDrilling(const TXString& boltArticle, double& diameter, double& depth)
{
    CatalogueDrilling<Bolzen>(BoltDrillingCache, "dowels", boltArticle, Bolzen::kVerticalDiameter,
                              Bolzen::kVerticalDepth, diameter, depth);
}
