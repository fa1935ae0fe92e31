// A partition's half of the connectors, wooden pins and bolts registered for it in the collect pass: at
// its lower end on the bottom or shelf it stands on, at its upper end under the top, a shelf or a
// stretcher.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/ConnectorObjects.h"
#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/SideCodes.h"
#include "core/text/Tolerance.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr int16_t kConnectorKind = 0;
constexpr int16_t kPinKind = 16;
constexpr int16_t kBoltKind = 6;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

bool IsRotatedStretcher(char v) { return v == 'f' || v == 'b'; }

// A grid position of the hole row not below the value (the row's own start when it is not).
double SnapToRow(double start, double value, double spacing)
{
    if (!(spacing > 0))
        return start;
    double g = start;
    if (g < value)
        g += std::ceil((value - g) / spacing) * spacing;
    return g;
}

// The run along a partition's depth of its upper end under the top of a side-view outline: the outline
// of its node with the top's thickness taken off its top edges, the bottom's off its bottom edges and the
// back's allowance off its back edges (unless the node runs through to the back). A top that meets a
// sloped front or back edge starts or ends where the edge crosses the top board's underside. From is where
// the run starts, measured from the board's front; false without a top edge.
bool UpperEndRun(const Extended2DPoly& outline, double top, double bottom, double back, double& from, double& run)
{
    const int n = outline.GetVertexCount();
    if (n < 3)
        return false;
    WorldPt centre(0, 0);
    double frontX = 0, backX = 0;
    int fronts = 0, backs = 0;
    for (int i = 0; i < n; ++i) {
        const WorldPt a = outline.GetStartPoint(i), b = outline.GetEndPoint(i);
        centre = WorldPt(centre.x + a.x / n, centre.y + a.y / n);
        const int32_t code = outline.GetSideCode(i);
        if (code == kSideFront)
            frontX += (a.x + b.x) / 2, ++fronts;
        else if (code == kSideBack)
            backX += (a.x + b.x) / 2, ++backs;
    }
    // Each edge's line moved in by its side's board, then each corner where the moved lines meet.
    struct Line {
        WorldPt p, d;
    };
    std::vector<Line> lines;
    for (int i = 0; i < n; ++i) {
        const WorldPt a = outline.GetStartPoint(i), b = outline.GetEndPoint(i);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length < 1e-9)
            return false;
        const WorldPt d((b.x - a.x) / length, (b.y - a.y) / length);
        WorldPt normal(-d.y, d.x);
        if ((centre.x - a.x) * normal.x + (centre.y - a.y) * normal.y < 0)
            normal = WorldPt(-normal.x, -normal.y);
        const int32_t code = outline.GetSideCode(i);
        const double by = code == kSideTop ? top : code == kSideBottom ? bottom : code == kSideBack ? back : 0;
        lines.push_back({WorldPt(a.x + normal.x * by, a.y + normal.y * by), d});
    }
    auto meet = [](const Line& l, const Line& m) {
        const double det = l.d.x * m.d.y - l.d.y * m.d.x;
        if (std::fabs(det) < 1e-12)
            return m.p;
        const double t = ((m.p.x - l.p.x) * m.d.y - (m.p.y - l.p.y) * m.d.x) / det;
        return WorldPt(l.p.x + l.d.x * t, l.p.y + l.d.y * t);
    };
    const bool frontLow = fronts == 0 || backs == 0 || frontX / fronts <= backX / backs;
    double low = 1e300, high = -1e300, boardFront = frontLow ? 1e300 : -1e300;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const WorldPt start = meet(lines[size_t((i + n - 1) % n)], lines[size_t(i)]);
        const WorldPt end = meet(lines[size_t(i)], lines[size_t((i + 1) % n)]);
        boardFront = frontLow ? std::min({boardFront, start.x, end.x}) : std::max({boardFront, start.x, end.x});
        if (outline.GetSideCode(i) != kSideTop)
            continue;
        any = true;
        low = std::min({low, start.x, end.x});
        high = std::max({high, start.x, end.x});
    }
    if (!any)
        return false;
    from = frontLow ? low - boardFront : boardFront - high;
    run = high - low;
    return run > 0;
}

class PartitionJoint {
public:
    PartitionJoint(MeasureKM& m, char ownSide) : m(m), fOwnSide(ownSide) {}

    // One use of a contact; true when it is to be taken once more (against the back stretcher).
    bool Drill(const FittingContact& c);

private:
    void Place(const FittingContact& c, const FrontNode& node, const std::vector<WorldPt>& points);

    MeasureKM& m;
    char fOwnSide;
    // The stretcher met last: it chooses between the front and the back stretcher of the next contact.
    char fStretcher = 0;

    // The values of the contact being drilled.
    bool lower = false;
    int32_t T = 0;
    char v = 0;
    char face = 'l';
    int index = 1;
    bool mirror = false;
    WorldPt3 partSize{0, 0, 0};
    double usable = 0, frontRef = 0, backRef = 0;
    double diameter = 0, diameter2 = 0, depth = 0, depth2 = 0, drillSpacing = 0;
    double connectorSpacing = 0, boltLength = 0, boltDiameter = 8, boltValue = 8;
    double angle = 0, rotation = 0, slope = 0, extra = 0, positionZ = 0;
    // Where along the board the sloped end's rise is counted from: the front end of its run.
    double slopeFrom = 0;
};

bool PartitionJoint::Drill(const FittingContact& c)
{
    if (!c.Fitting || !m.CurrentBoard || c.BoardObject != m.CurrentBoard->GetBoardObject() ||
        c.UnitObject != m.GetCurrentUnitObject())
        return false;
    const FrontNode* node = m.FindFrontNode(c.NodeId);
    if (!node)
        return false;
    // A stop's strip is its node's L value long along the joint.
    const double stopSpan = node->GetLFlag() ? node->GetLValue() : -1;
    const FittingRecord& fitting = *c.Fitting;
    // The contact is this board's own: a contact that kept no size has the board's.
    partSize = c.PartSize.x != 0 || c.PartSize.y != 0 ? c.PartSize : m.BoardSize;
    const char S = fitting.GetSide();
    lower = S == 'L' || S == 'R';
    T = lower ? m.PartitionLowerTermination : m.PartitionUpperTermination;
    if (c.OnPartition) {
        if (S != fOwnSide)
            return false;
        if (T == 0) {
            char letter = char(node->GetDivisionCode(S == 'L' ? 2 : S == 'R' ? 4 : S == 'r' ? 3 : 1));
            if (letter == 'x')
                letter = S == 'l' || S == 'L' ? 'l' : 'r';
            if (m.ReverseSide != (letter == 'l'))
                return false;
        }
        if (m.ReverseSide) {
            node = node->GetPreviousSibling();
            if (!node)
                return false;
        }
        if (node->GetId() < 0 && !(lower ? node->GetKBUFlag() : node->GetKBOFlag()))
            return false;
    }

    CabinetUnit* unit = m.Unit;
    const double L = std::fabs(m.BoardSize.x);
    double P0 = m.UnitHoleRowFront, PL = m.UnitHoleRowBack;
    bool fromEnd = false;
    diameter = m.UnitHoleRowDiameter;
    depth = m.UnitHoleRowDepth;
    boltDiameter = 8;
    boltValue = 8;
    diameter2 = depth2 = drillSpacing = connectorSpacing = boltLength = 0;
    int Q = fitting.GetQuantity();
    const double fd = node->GetFittingOffset(nullptr, m.FrontModel);
    const double bd = node->GetKindValue();
    frontRef = unit ? (lower ? unit->GetBottomDistanceFront() : unit->GetTopDistanceFront()) : 0;
    backRef = unit ? (lower ? unit->GetBottomDistanceBack() : unit->GetTopDistanceBack()) : 0;
    usable = L;

    // The stretcher at the upper end: the front one first, then the back one.
    v = 0;
    bool again = false;
    if (!lower && unit && unit->HasAnyTraverse() && m.CurrentNode && m.CurrentNode->GetSideNeighbour3() < 0) {
        if (unit->HasFrontTraverse() && fStretcher != 'F') {
            fStretcher = unit->IsFrontTraverseRotated() ? 'f' : 'F';
            m.GetTraverseSpan(26, frontRef, backRef);
            if (unit->GetDepth() - backRef < fd)
                Q = 0;
        } else {
            if (!unit->HasBackTraverse())
                return false;
            fStretcher = unit->IsBackTraverseRotated() ? 'b' : 'B';
            m.GetTraverseSpan(41, frontRef, backRef);
            if (node->GetMode() != 2)
                frontRef -= std::min(frontRef, m.UnitBackAllowance);
            if (fd + L < backRef)
                Q = 0;
        }
        v = fStretcher;
        again = Q != 0 && v == 'F';
    }
    if (Q == 0)
        return again;

    // Positions along the partition's depth.
    const int16_t kind = fitting.GetFittingKind();
    // A bolt with no cam: at an end standing on or under a board its hole goes into the partition's end,
    // where the partition runs through the board (or down into the plinth) its socket into the face.
    const bool bolt = kind == kBoltKind;
    if (kind == kConnectorKind || kind == kPinKind || bolt) {
        FittingRecord record = fitting;
        if (bolt)
            GiveCamlessBoltPositions(record, partSize.x);
        P0 = record.GetFirstPosition();
        PL = record.GetLastPosition(IsRotatedStretcher(v) ? partSize.y : partSize.x);
        if (PL > 0)
            fromEnd = true;
        else
            PL = std::fabs(PL);
        if (m.UnitHasHoleRow32 && !c.OnPartition && !bolt) {
            P0 = SnapToRow(m.UnitHoleRowFront, P0 + fd, m.GridSpacing) - fd;
            PL = SnapToRow(m.UnitHoleRowBack, PL + bd, m.GridSpacing) - bd;
        }
    }
    if (v) {
        if (v == 'B' || v == 'b') {
            if (frontRef > L)
                return again;
            std::swap(frontRef, backRef);
        }
        if (v == 'F' || v == 'B') {
            if (fd < frontRef) {
                P0 += frontRef - fd;
                if (v == 'B') {
                    const bool inTop = (m.UnitBackKind == 3 || m.UnitBackKind == 7 || m.UnitBackKind == 2) && unit &&
                                       unit->IsBackInTopBoard();
                    P0 -= inTop ? 0 : m.UnitBackAllowance;
                }
            }
            if (bd < backRef)
                PL += backRef - bd;
            if (v == 'F' && bd < m.UnitBackAllowance)
                PL -= node->GetMode() == 2 ? 0 : m.UnitBackAllowance;
        }
    }

    // The end's neighbour and the back reference there.
    const int32_t nb = lower ? node->GetSideNeighbour4() : node->GetSideNeighbour3();
    if (nb == -3 && m.UnitOutlineKind == 2 && m.BodyEdgePoints[6].z > 0.01 && m.UnitBody) {
        // Under a sloped top the partition reaches up the slope, less the top's thickness along it.
        const Segment3D top = m.UnitBody->GetEdgeLine(8).GetSegment(0);
        const WorldPt3 side = m.UnitBody->GetEdgeLine(7).GetDirectionAt(-1);
        usable = top.GetEnd().z - top.GetStart().z -
                 (std::fabs(side.y) > 1e-9 ? side.z / side.y : 0) * m.UnitTopThickness;
    }
    // Under the top of a side-view outline the upper end runs as far as the node's own outline gives the
    // partition's top edge: a sloped back or front edge ends it where it crosses the top board's underside.
    double runFrom = 0;
    bool alongTop = false;
    if (!lower && c.OnPartition && m.UnitOutlineKind == 2 && node->GetSideNeighbour3() < 0) {
        double run = 0;
        alongTop = UpperEndRun(node->Outline(), m.UnitTopThickness, m.UnitBottomThickness,
                               node->GetMode() == 2 ? 0 : m.UnitBackAllowance, runFrom, run);
        if (alongTop)
            usable = run;
        else
            runFrom = 0;
    }
    if (P0 < 0)
        P0 += usable;
    if (fromEnd)
        PL = usable - PL;
    else if (node->GetMode() == 2)
        PL += m.UnitBackAllowance;
    bool hasR2 = true;
    double R2 = 0;
    if (nb == -3 && unit)
        R2 = unit->GetTopDistanceBack() - (unit->IsBackInTopBoard() ? m.UnitBackAllowance : 0);
    else if (nb == -4 && unit)
        R2 = unit->GetBottomDistanceBack() - (unit->IsBackInBottomBoard() ? m.UnitBackAllowance : 0);
    else if (const FrontNode* other = nb >= 0 ? m.FindFrontNode(nb) : nullptr)
        R2 = other->GetKindValue();
    else
        hasR2 = false;
    if (hasR2 && c.PartKind == 5 && !v && (PL >= bd + 15 || PL < R2 + 15))
        PL += R2 > bd ? R2 - bd : -bd;

    if (lower && nb == -4 && m.UnitOutlineKind == 2 && m.UnitOutline && m.UnitOutline->CountSides(6) > 1 &&
        m.UnitBody) {
        // A level bottom under several sloped back edges: the joint reaches to the bottom's far end.
        const EdgeLine3D bottom = m.UnitBody->GetEdgeLine(7);
        if (bottom.GetSegmentCount() > 0 && IsNearlyEqual(bottom.GetDirectionAt(0).z, 0) &&
            IsNearlyEqual(bottom.GetDirectionAt(-1).z, 0))
            PL += bottom.GetLastSegment().GetEnd().z - bottom.GetFirstSegment().GetStart().z;
    }
    if (!IsRotatedStretcher(v) && node->GetLFlag() != m.ReverseSide)
        std::swap(P0, PL);
    ReplaceIfBeyondPart(P0, partSize, m.DefaultFrontDistance);
    ReplaceIfBeyondPart(PL, partSize, m.DefaultFrontDistance);

    // Drill data: the end face takes the bolt or pin hole, the partition's faces the connector.
    const FittingRecord* companion = c.Companion.get();
    if (T == 1 || T == 4) {
        JointDrillData d;
        FillConnectorDrillData(d, &fitting, companion, false);
        if (companion) {
            diameter = d.diameter;
            depth = d.depth;
            Q = companion->GetQuantity();
        } else if (kind == kPinKind || bolt) {
            diameter = d.diameter;
            depth = d.depth;
        }
    } else if (kind == kConnectorKind) {
        JointDrillData d;
        FillConnectorDrillData(d, &fitting, companion, true);
        diameter = d.diameter;
        diameter2 = d.diameter2;
        depth = d.depth;
        depth2 = d.depth2;
        drillSpacing = d.drillSpacing;
        if (companion) {
            JointDrillData faceHalf;
            FillConnectorDrillData(faceHalf, &fitting, companion, false);
            connectorSpacing = d.connectorSpacing;
            boltDiameter = faceHalf.diameter;
            boltLength = d.boltLength;
            boltValue = d.boltValue;
            if (SameArticle(companion, &fitting)) {
                connectorSpacing = boltLength;
                boltDiameter = boltValue;
            }
        }
    } else if (kind == kPinKind) {
        JointDrillData d;
        FillConnectorDrillData(d, &fitting, companion, true);
        diameter = 0;
        boltDiameter = d.boltValue;
        connectorSpacing = d.boltLength;
    } else if (bolt) {
        // The bolt's own hole, as far as it reaches into the end; its socket is the other board's.
        diameter = 0;
        boltDiameter = JointValues::BoltDiameter(fitting);
        connectorSpacing = fitting.GetEndDrillDepth();
    }
    ReplaceIfBeyondPart(diameter, partSize, m.DefaultFrontDistance);
    ReplaceIfBeyondPart(diameter2, partSize, 0);
    ReplaceIfBeyondPart(depth, partSize, 2 * m.DefaultHoleRadius);
    ReplaceIfBeyondPart(depth2, partSize, 0);
    ReplaceIfBeyondPart(connectorSpacing, partSize, 2 * m.DefaultHoleRadius);
    ReplaceIfBeyondPart(boltDiameter, partSize, m.UnitHoleRowDiameter);
    if (Q <= 0)
        return again;

    // Placement.
    index = 1 + (lower ? 1 : 0) + 2 * (m.PartitionFromRight ? 1 : 0);
    face = char(node->GetDivisionCode(index));
    if (face == 'x')
        face = index <= 2 ? 'l' : 'r';
    mirror = (m.PartitionPaired && !m.PartitionFromRight) || (!m.PartitionPaired && m.ReverseSide);
    angle = T != 0 ? 90 : 0;
    rotation = slope = extra = 0;
    double x = mirror ? m.BoardSize.x - PL - runFrom : P0 + runFrom;
    slopeFrom = !mirror ? runFrom : alongTop ? m.BoardSize.x - runFrom : usable;
    double y = lower ? 0 : m.BoardSize.y;
    const double tfThick = unit ? unit->GetFrontTraverseThickness() : 0;
    const double tbThick = unit ? unit->GetBackTraverseThickness() : 0;
    if (IsRotatedStretcher(v) && unit) {
        x = (v == 'b') != mirror ? m.BoardSize.x - frontRef : frontRef;
        if (T == 0) {
            if (v == 'f')
                x += (face == 'r' ? -1 : 1) * unit->GetFrontTraverseRecessFront();
            else
                x += (face == 'r' ? 1 : -1) * unit->GetBackTraverseRecessBack();
        }
        const double tfTop = unit->GetFrontTraverseRecessTop(), tbTop = unit->GetBackTraverseRecessTop();
        double s = 0;
        if (v == 'b' && unit->HasFrontTraverse()) {
            s = tfThick + tfTop - tbTop;
            if (tbTop < tfTop) {
                s -= tfTop - tbTop;
                PL += tfTop - tbTop;
            }
        } else if (v == 'f' && unit->HasBackTraverse()) {
            s = tbTop + tbThick - tfTop;
            if (tfTop < tbTop) {
                s -= tbTop - tfTop;
                PL += tbTop - tfTop;
            }
        }
        if (s < 0)
            P0 -= s;
        PL += s;
        y = m.BoardSize.y - P0;
    }
    positionZ = c.OnPartition && m.CurrentNode ? m.CurrentNode->GetJointZMeasure(index, m.CurrentNode->GetThickness()) : 0;

    // An upper end under a sloped outline edge is drilled along the slope.
    if (!lower && node->GetSideNeighbour3() < 0 && node->GetKBOFlag() && m.UnitOutline) {
        const WorldPt3 direction = m.UnitOutline->GetSideDirectionAtX(c.StartPoint.x);
        const double a = direction.x, b = direction.y;
        if (m.UnitOutlineKind == 1 && std::fabs(b) > 0.01 && std::fabs(a) > 1e-9) {
            angle = std::fabs(std::atan2(a, std::fabs(b))) * kDegrees;
            const double thickness = m.CurrentBoard->HasRecord() ? m.CurrentBoard->GetRecord().GetThickness() : 0;
            const double t = m.PartitionFromRight != (face == 'r') ? positionZ : thickness - positionZ;
            extra = t * std::fabs(b / a);
            y -= extra;
            positionZ = extra;
        } else if (m.UnitOutlineKind == 2) {
            rotation = std::fabs(std::atan2(b, a)) * kDegrees;
            if (!mirror)
                rotation = -rotation;
            slope = std::fabs(a) < 0.0001 ? 0 : b / a;
        }
    }

    if (T == 1 || T == 4) {
        // The end face is drilled only where the node says the partition meets that board.
        if (const FrontNode* check = m.CurrentNode)
            if (!(lower ? check->GetKBUFlag() : check->GetKBOFlag()))
                return again;
        double w = c.OnPartition && m.CurrentNode ? m.CurrentNode->GetJointZMeasure(index, m.CurrentNode->GetThickness()) : 0;
        if (v) {
            if (face == 'r')
                w = (v == 'f' ? tfThick : tbThick) - w;
            if (IsRotatedStretcher(v))
                x += (v == 'b') != mirror ? -w : w;
            else
                y -= w;
        } else if (lower) {
            y += face == 'r' ? w : m.UnitBottomThickness - w;
        } else {
            y += face == 'r' ? w - m.UnitTopThickness : -w;
        }
        if (T == 4)
            y += m.UnitPlinthHeight;
    }

    // Spread over the usable length (or down the rotated stretcher).
    FittingRecord record = fitting;
    if (bolt)
        GiveCamlessBoltPositions(record, partSize.x);
    std::vector<double> offsets;
    int count = Q;
    std::vector<WorldPt> points;
    if (IsRotatedStretcher(v) && unit) {
        connectorSpacing += v == 'f' ? unit->GetFrontTraverseRecessFront() + tfThick
                                     : unit->GetBackTraverseRecessBack() + tbThick;
        const double endY = y - ((v == 'f' ? unit->GetFrontTraverseDepth() : unit->GetBackTraverseDepth()) - P0 - PL);
        if (record.ComputePositions(offsets, endY, y, true, &count, partSize.y) == 0)
            for (double e : offsets)
                points.emplace_back(x, e < 0 ? endY - e : y - e);
    } else {
        const double span = stopSpan >= 0 ? stopSpan : usable;
        double start = x, end;
        if (mirror) {
            end = x - (span - P0 - PL);
            std::swap(start, end);
        } else {
            end = x + span - P0 - PL;
        }
        if (record.ComputePositions(offsets, start, end, mirror, &count, partSize.x) == 0)
            for (double e : offsets)
                points.emplace_back(e < 0 ? end + e : start + e, y);
    }
    Place(c, *node, points);
    return again;
}

void PartitionJoint::Place(const FittingContact& c, const FrontNode& node, const std::vector<WorldPt>& points)
{
    const FittingRecord& fitting = *c.Fitting;
    const int16_t kind = fitting.GetFittingKind();
    const double nodeValue = node.GetJointZMeasure(index, m.CurrentNode ? m.CurrentNode->GetThickness() : 0);
    const bool endFace = T == 1 || T == 4;
    const bool boltHole = !endFace && IsNearlyEqual(diameter, 0);
    // A bolt with no cam where the partition runs through: each half of the board brings its own bolt, and
    // its socket is in the face it comes to: the main side (the right face) the bolt of the node's own
    // compartment, the reverse side (the left face) that of the compartment before it, where that board is.
    // A board of a double partition meets one half only, in the face its end's position code names.
    if (endFace && kind == kBoltKind && m.CurrentNode) {
        if (m.PartitionPaired) {
            if (m.ReverseSide != (JointValues::PartitionJointFace(m.CurrentNode->GetDivisionCode(index), index) == 'l'))
                return;
        } else {
            const FrontNode* beside = m.ReverseSide ? m.CurrentNode->GetPreviousSibling() : m.CurrentNode;
            if (!beside || !(lower ? beside->GetKBUFlag() : beside->GetKBOFlag()))
                return;
        }
    }
    // A connector goes into one face: the main-side entry takes the right face, the reverse side the left.
    if (!endFace && !boltHole && T == 0 && m.ReverseSide == (face == 'r'))
        return;
    MeasureBoard& board = *m.CurrentBoard;
    int n = 0;
    for (const WorldPt& p : points) {
        ++n;
        double y = p.y;
        double z;
        if (endFace) {
            z = diameter / 2;
        } else if (boltHole) {
            z = boltDiameter;
        } else {
            y = lower ? p.y + connectorSpacing : p.y - connectorSpacing;
            z = (IsNearlyEqual(diameter2, 0) ? diameter / 2 : diameter2 / 2 + drillSpacing) + nodeValue;
        }
        // A drilling the board cannot hold is left out.
        if (IsOutsidePart(WorldPt(p.x, y), m.BoardSize) || !RegisterJointPoint(m, WorldPt3(p.x, y, z), kind))
            continue;
        bool showX = false, showY = false;
        if (m.BohrungMass && !boltHole) {
            showX = AddDimensionValue(board.DimensionedX, board.DimensionedXCount, p.x) > 0;
            showY = AddDimensionValue(board.DimensionedY, board.DimensionedYCount, y) > 0;
        }
        if (endFace) {
            const double along = mirror ? slopeFrom - p.x : p.x - slopeFrom;
            MCObjectHandle drilling = m.CreateDrilling(
                WorldPt(p.x, y + slope * along), diameter, depth, false, fitting.GetArticleId(), angle, positionZ, 0,
                m.BohrungMass && !IsNearlyEqual(diameter, m.UnitHoleRowDiameter), 0, kind);
            if (drilling && (showX || showY)) {
                PIOHandler handler(drilling, m.LegacyPartLayout);
                if (showX) {
                    handler.SetShowDistanceX(true);
                    handler.SetDistanceX(m.TextSize * 2 * n);
                }
                if (showY) {
                    handler.SetBool(m.LegacyPartLayout ? "AbstandYBemassung" : "AbstandYEinblenden", true);
                    handler.StaggerDimensionDistance(board, 2 * p.x, std::fabs(m.BoardSize.x), m.TextSize);
                }
                handler.ResetObject();
            }
        } else if (boltHole) {
            int direction = lower ? 3 : 4;
            if (IsRotatedStretcher(v))
                direction = (v == 'f') != m.ReverseSide ? 2 : 1;
            m.CreateDrilling(WorldPt(p.x, y), boltDiameter, connectorSpacing, false, fitting.GetArticleId(), angle,
                             positionZ, direction, false, rotation, kind);
        } else {
            ConnectorObjectValues values;
            values.at = WorldPt(p.x, y);
            values.diameter = diameter;
            values.diameter2 = diameter2;
            values.depth = depth;
            values.depth2 = depth2;
            values.drillSpacing = drillSpacing;
            values.boltPosition = lower ? 4 : 3;
            values.connectorSpacing = connectorSpacing + extra;
            values.boltLength = boltLength + extra;
            values.boltDiameter = boltValue;
            values.positionZ = nodeValue;
            values.dimensioned = m.BohrungMass && !IsNearlyEqual(diameter, m.UnitHoleRowDiameter);
            values.showDistanceX = showX;
            values.distanceX = m.TextSize * 2 * n;
            values.showDistanceY = showY;
            values.staggerY = showY;
            values.twiceX = 2 * p.x;
            values.boardLength = std::fabs(m.BoardSize.x);
            values.positionClass = m.BohrungMass;
            values.article = fitting.GetArticleId();
            values.boltArticle = c.Companion ? c.Companion->GetArticleId() : TXString();
            CreateConnectorObject(m, values);
        }
    }
}

}  // namespace

int MeasureKM::DrillPartitionJoints(const FittingRecord* fitting)
{
    if (!fitting || !CurrentBoard)
        return 0;
    PartitionJoint joint(*this, fitting->GetSide());
    for (size_t i = 0; i < FittingContacts.size(); ++i) {
        // A contact drilled against the front stretcher is drilled once more against the back one.
        if (joint.Drill(FittingContacts[i]))
            joint.Drill(FittingContacts[i]);
    }
    return 0;
}
