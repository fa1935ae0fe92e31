// Position frames of the parts joined to a board, and the notch cut-outs of sides and partitions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "bodies/SideNotchList.h"
#include "core/text/Tolerance.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "model/partlists/PartListRecord.h"
#include "fronts/division/FrontNode.h"
#include "model/records/CabinetSideBoardUnit.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kNotchCode = 1003;
// Fitting kinds read by the frames.
constexpr int32_t kPlinthLeveller = 20;
constexpr int32_t kTrackTop = 23;
constexpr int32_t kTrackBottom = 24;

bool IsEmptyRect(const WorldRect& r) { return r.IsEmpty() || r.bottom > r.top || r.left > r.right; }

// A rectangle recorded with its corners in either order.
WorldRect Normalized(const WorldRect& r)
{
    return WorldRect(std::max(r.top, r.bottom), std::min(r.left, r.right), std::min(r.top, r.bottom),
                     std::max(r.left, r.right));
}

void MoveAcross(WorldRect& r, double dx)
{
    r.left += dx;
    r.right += dx;
}

// The first piece of the rectangle that lies inside the outline (which may be concave); empty when the
// two share no area.
std::vector<WorldPt> ClipToOutline(const WorldRect& r, const std::vector<WorldPt>& outline)
{
    if (outline.size() < 3)
        return {};
    GPCContour frame, board;
    for (const WorldPt& p : {WorldPt(r.left, r.bottom), WorldPt(r.right, r.bottom), WorldPt(r.right, r.top),
                             WorldPt(r.left, r.top)})
        frame.AddPoint(p);
    for (const WorldPt& p : outline)
        board.AddPoint(p);
    GPCPolygon cut;
    GPCPolygon(frame).Intersection(GPCPolygon(board), cut);
    if (cut.GetContourCount() == 0)
        return {};
    GPCContour first;
    cut.GetContour(first, 0);
    std::vector<WorldPt> points;
    for (int i = 0; i < first.GetCount(); ++i)
        points.emplace_back(first.GetX(i), first.GetY(i));
    return points;
}

}  // namespace

// ---- position frames ----

double MeasureKM::SlopeFactor() const
{
    // A side-view outline whose top slopes: a length in plan runs longer along the slope.
    if (UnitOutlineKind != 2 || !UnitOutline)
        return 1;
    for (int i = 0; i < UnitOutline->GetVertexCount(); ++i) {
        if (UnitOutline->GetSideCode(i) != SideCode::kTop)
            continue;
        const WorldPt s = UnitOutline->GetStartPoint(i), e = UnitOutline->GetEndPoint(i);
        const double length = std::hypot(e.x - s.x, e.y - s.y), run = std::fabs(e.x - s.x);
        return length > 0 && run > 1e-3 * length ? length / run : 1;
    }
    return 1;
}

int MeasureKM::AddJointPositionFrames()
{
    if (!CurrentBoard)
        return 0;
    const bool reverseEntry = CurrentBoard->IsReverseSide();
    if (IsSideKind(PartKind) && reverseEntry)
        return 0;
    const int32_t id = CurrentBoard->GetBoardId();
    // The workpiece's outline (both faces in plan); the front face where none was made.
    std::vector<WorldPt> outline;
    if (CurrentBoard->GetOutlineCount() >= 3)
        for (int i = 0; i < CurrentBoard->GetOutlineCount(); ++i)
            outline.emplace_back(CurrentBoard->GetOutlinePoint(i).x, CurrentBoard->GetOutlinePoint(i).y);
    else
        for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
            outline.emplace_back(CurrentBoard->GetFrontPoint(i).x, CurrentBoard->GetFrontPoint(i).y);
    // On a unit of a plain rectangle a frame reaching past the board is only cut to it (below).
    bool rectangularUnit = true;
    if (UnitOutline) {
        Extended2DPoly outlineCopy(*UnitOutline);  // the test orders the outline it runs on
        rectangularUnit = outlineCopy.IsRectangular();
    }
    const bool skipCorrections =
        UnitOutlineKind == 2 && std::fabs(std::fmod(PartEdgeAngle, 90.0)) > 1 && std::fabs(std::fmod(PartEdgeAngle, 90.0)) < 89;

    const CuttingListInfo* record = CurrentBoard->HasRecord() ? &CurrentBoard->GetRecord() : nullptr;
    // The direction of the unit outline's edge this board stands on, as partitions record theirs.
    WorldPt3 edgeDirection(0, 0, 0);
    if (UnitOutline && EdgeIndex >= 0 && EdgeIndex < UnitOutline->GetVertexCount()) {
        const WorldPt s = UnitOutline->GetStartPoint(EdgeIndex), e = UnitOutline->GetEndPoint(EdgeIndex);
        const double length = std::hypot(e.x - s.x, e.y - s.y);
        if (length > 0)
            edgeDirection = WorldPt3((e.x - s.x) / length, (e.y - s.y) / length, 0);
    }
    // The board's neighbour at its first end (a front node id, or a carcass board).
    const int32_t firstNeighbour = record ? record->GetAuxInteger1() : 0;
    const bool horizontalCarcass = PartKind == 1 || PartKind == 32 || PartKind == 41 || PartKind == 26;

    for (const FittingContact& c : FittingContacts) {
        if (!c.HasAreas || (c.UnitObject && c.UnitObject != GetCurrentUnitObject()))
            continue;
        const int32_t fittingKind = c.Fitting ? c.Fitting->GetFittingKind() : -1;
        if (c.PartKind == 1 && PartKind == 1 && fittingKind == kPlinthLeveller && !reverseEntry)
            continue;
        // The base offset: the board's place along its run, then the joint's own corrections.
        double offset = record ? record->GetJointOffset() : 0;
        bool oriented = !(fCurrentPart && fCurrentPart->HasOrientation());
        WorldRect direct;
        if (c.OnPartition) {
            // Entries recorded on partitions and stops: a carcass side takes those at its own end, on
            // the edge of the outline it stands on.
            if (IsSideKind(PartKind)) {
                if (c.TopBoardId != (PartKind == 0 ? BoardIds::kLeftSide : BoardIds::kRightSide))
                    continue;
                if (UnitOutline && (!IsNearlyEqual(c.EdgePoint.x, edgeDirection.x) ||
                                    !IsNearlyEqual(c.EdgePoint.y, edgeDirection.y)))
                    continue;
            }
            const FrontNode* node = FindFrontNode(c.NodeId);
            const char letter = c.Fitting ? c.Fitting->GetSide() : ' ';
            if (PartKind == 5)
                oriented = letter == 'l' || letter == 'r';
            int32_t termination = node ? (oriented ? node->GetAbschlussKind1() : node->GetAbschlussKind2()) : 0;
            if (node && node->IsPaired()) {
                if (firstNeighbour == c.NodeId) {
                    // The board starts at the paired node: its second half's end, less the node's
                    // first side and the carcass side it stands beside.
                    termination = oriented ? node->GetAbschlussKind3() : node->GetAbschlussKind4();
                    const FrontNode* beside = FindFrontNode(node->GetSideNeighbour1());
                    offset -= node->GetFirstSideDimension() * (beside && beside->IsPaired() ? 2 : 1) / 2;
                    if (Unit && Unit->HasLeftSide() && (node->GetAbschlussKind1() != 0 || node->GetAbschlussKind2() != 0))
                        offset -= UnitLeftThickness;
                } else {
                    offset += node->GetThickness() / 2;
                }
                if (PartKind == 5 && reverseEntry == PartitionFromRight)
                    continue;
            }
            if (termination != 0) {
                // The partition ends on a board of its own: the carcass boards take no frame of it; the
                // partition itself takes the board it ends on, as that board recorded it.
                if (horizontalCarcass)
                    continue;
                const double limit = c.Extra0[reverseEntry ? 1 : 0];
                if (c.BoardObject == CurrentBoard->GetBoardObject() && CurrentNode && CurrentNode->GetBottomZ() <= limit) {
                    if (c.Flag173 && CurrentNode->GetKBUFlag())
                        direct = Normalized(c.Area4);
                    else if (c.Flag172 && CurrentNode->GetKBOFlag())
                        direct = Normalized(c.Area3);
                    // Seen from the back when the unit closes with a traverse.
                    if (!IsEmptyRect(direct) && Unit && Unit->HasAnyTraverse())
                        direct = WorldRect(direct.top, std::fabs(BoardSize.y) - direct.right, direct.bottom,
                                           std::fabs(BoardSize.y) - direct.left);
                }
            } else if (IsHorizontalBoardKind(PartKind)) {
                const FrontNode* left = FindFrontNode(firstNeighbour);
                const bool squareCorner = Unit && Unit->HasLeftSide() && Unit->GetCornerJointKind('L') == 'S';
                if (left && left->IsPaired() && (left->GetAbschlussKind1() != 0 || left->GetAbschlussKind2() != 0) &&
                    !squareCorner)
                    offset += left->GetThickness();
            }
            if (IsEmptyRect(direct) && c.TopBoardId != id && c.BottomBoardId != id)
                continue;
            if (IsShelfKind(PartKind) && CurrentNode)
                oriented = reverseEntry;
        } else if (fittingKind == kTrackTop) {
            if (c.TopBoardId != id)
                continue;
        } else if (fittingKind == kTrackBottom) {
            if (c.BottomBoardId != id)
                continue;
        } else if (c.PartKind == 8 || (c.LeftBoardId != id && c.RightBoardId != id)) {
            continue;
        }
        if (PartKind == 5 && ((c.LeftBoardId == id && reverseEntry) || (c.RightBoardId == id && !reverseEntry)))
            continue;
        // A paired partition is framed only from the side it is measured from.
        if (PartKind == 5 && PartitionPaired &&
            ((c.LeftBoardId == id && !PartitionFromRight) || (c.RightBoardId == id && PartitionFromRight)))
            continue;
        if (IsShelfKind(PartKind) && ((c.BottomBoardId == id && reverseEntry) || (c.TopBoardId == id && !reverseEntry)))
            continue;
        if ((c.LeftBoardId == id && c.HingeSide == 'r') || (c.RightBoardId == id && c.HingeSide == 'l'))
            continue;

        WorldRect frame = c.Area1;
        const bool stop = IsStopKind(c.PartKind);
        const bool lNode = CurrentNode && CurrentNode->GetLFlag() && !oriented && c.PartKind != 55;
        if (!IsEmptyRect(c.Area2) && (PartKind == 31 || lNode || (PartKind == 5 && reverseEntry && stop)))
            frame = c.Area2;
        if (!IsEmptyRect(direct))
            frame = direct;
        if (IsEmptyRect(frame))
            continue;

        if (!skipCorrections && IsEmptyRect(direct)) {
            if (IsSideKind(PartKind) && (IsShelfKind(c.PartKind) || IsTraverseKind(c.PartKind))) {
                // A shelf or stretcher is framed on the side only within the side's shelf range.
                const double shift = UnitHasFrontFaceFrame ? UnitPlinthHeight : 0;
                const double low = ShelfRangeStart - shift, high = ShelfRangeEnd - shift;
                const double at = (frame.top + frame.bottom) / 2;
                if (at < low || at > high)
                    continue;
                frame.top -= ShelfRangeStart;
                frame.bottom -= ShelfRangeStart;
                if (IsShelfKind(c.PartKind)) {
                    // Along a sloped edge the shelf's depth runs longer.
                    const double slope = SlopeFactor();
                    frame.left *= slope;
                    frame.right *= slope;
                }
            } else if ((IsSideKind(PartKind) || PartKind == 5) && c.PartKind == 5) {
                // A partition stands across the board: its frame's axes change places.
                frame = WorldRect(frame.right, frame.bottom, frame.left, frame.top);
            } else if (PartKind == 31 && IsPlinthKind(c.PartKind)) {
                const double left = BoardSize.x - frame.right, right = BoardSize.x - frame.left;
                frame.left = left;
                frame.right = right;
            } else if (IsHorizontalBoardKind(PartKind)) {
                if (stop && BoardReverseSide)
                    continue;
                if (fittingKind == kPlinthLeveller) {
                    const double x = (frame.left + frame.right) / 2;
                    if (x < PartRangeStart || x > PartRangeEnd)
                        continue;
                    MoveAcross(frame, -PartRangeStart);
                } else if (c.PartKind == 5 && !IsShelfKind(PartKind)) {
                    // A partition on a top or bottom: from the board's own start, and along a slope
                    // as far as the slope runs.
                    MoveAcross(frame, -PartRangeStart);
                    const double slope = SlopeFactor();
                    frame.left *= slope;
                    frame.right *= slope;
                }
            }
            // The frame into the piece's own length: the run it was cut from starts before it.
            MoveAcross(frame, -offset);
            frame.left += c.Offsets[0];
            frame.right += c.Offsets[0];
            frame.top += c.Offsets[1];
            frame.bottom += c.Offsets[1];
        }

        const WorldPt corner(frame.left + WorkpiecePlacement.x, frame.top + WorkpiecePlacement.y);
        if (fCurrentPart && fCurrentPart->HasPositionFrame(corner))
            continue;
        auto outside = [&](double x, double y) {
            return x < -0.01 || y < -0.01 || x > std::fabs(BoardSize.x) + 0.01 || y > std::fabs(BoardSize.y) + 0.01;
        };
        if (!(rectangularUnit && !stop && !IsTraverseKind(PartKind) && PartKind != 54) &&
            outside(frame.left, frame.top) && outside(frame.right, frame.bottom))
            continue;

        // Cut to the board's real outline: fewer than three points in common make no frame.
        const std::vector<WorldPt> cut = ClipToOutline(frame, outline);
        if (cut.size() <= 2)
            continue;
        WorldRect box;
        for (const WorldPt& p : cut)
            box.Unite(p);
        if (box.Width() <= 1e-9 || box.Height() <= 1e-9)
            continue;
        PIOCreatePositionsRahmen rahmen(LegacyPartLayout);
        rahmen.SetInsertionPoint(WorldPt(box.left, box.top - box.Height() / 2));
        if (!rahmen.Create())
            continue;
        if (fCurrentPart)
            fCurrentPart->AddPositionFrame(corner);
        rahmen.SetLineLength(box.Width());
        rahmen.SetBoxWidth(box.Height());
        rahmen.SetLong("Baugruppe", c.PartKind);
        rahmen.SetText("Teilename", c.Label);
        rahmen.SetBool("ShowBaugruppe", BohrungMass);
        rahmen.SetIgnore3D(Ignore3D);
        rahmen.SetClassName(BemassClass);
        rahmen.ResetObject();
        if (WorkpieceGroup)
            Host().Document().AddToContainer(rahmen.GetObject(), WorkpieceGroup);
    }
    return 0;
}

// ---- notches ----

void MeasureKM::AddNotchCutOuts()
{
    const bool partition = PartKind == 5;
    if (!Unit || (!IsSideKind(PartKind) && !partition))
        return;
    if (IsSideKind(PartKind) && BoardReverseSide)
        return;
    // A partition is notched on one of its two entries.
    const bool otherFace = PartitionPaired != PartitionFromRight;
    if (partition && otherFace != ReverseSide)
        return;
    const double fittingOffset = partition && CurrentNode ? CurrentNode->GetFittingOffset(nullptr, FrontModel) : 0;
    const double kindValue = partition && CurrentNode ? CurrentNode->GetKindValue() : 0;
    const bool rightSide = PartKind == 31;
    const int reference = partition ? CurrentNodeId : rightSide ? -2 : -1;

    double top = 0;
    if (reference < 1)
        top = Unit->GetCornerJointKind(rightSide ? 'r' : 'l') == 'B' ? Unit->GetTopClosureThickness() : 0;
    else if (CurrentNode && CurrentNode->GetAbschlussKind1() == 0)
        top = Unit->GetTopClosureThickness();

    // A partition that does not end under a board of its own meets the traverses: their nodes stand in
    // the front tree while the notches are collected, and go again on every way out.
    struct TemporaryNodes {
        std::vector<FrontNode*> nodes;
        ~TemporaryNodes() { FrontNode::RemoveTemporaryNodes(nodes); }
    } temporary;
    if (partition && CurrentNode && CurrentNode->GetAbschlussKind1() != 1)
        temporary.nodes = const_cast<FrontNode*>(CurrentNode)->AddTemporaryTraverseNodes(*Unit);

    const CabinetSideBoardUnit sideUnit(*Unit);
    SideNotchList frontList(sideUnit, SideNotchList::kFront, PartKind, reference);
    SideNotchList backList(sideUnit, SideNotchList::kBack, PartKind, reference);
    frontList.Collect(fittingOffset, top);
    backList.Collect(kindValue, top);
    if (frontList.GetCount() == 0 && backList.GetCount() == 0)
        return;

    const int32_t lowerKind = partition ? PartitionLowerTermination : 0;
    double shift = 0;
    if ((IsSideKind(PartKind) && UnitHasFrontFaceFrame) || (partition && lowerKind == 4))
        shift = UnitPlinthHeight;
    if ((IsSideKind(PartKind) && Unit->GetCornerJointKind(rightSide ? 'R' : 'L') == 'B') ||
        (partition && CurrentNode && CurrentNode->GetSideNeighbour4() < 0 && lowerKind == 0))
        shift = -UnitBottomThickness;

    auto values = [](const SideNotchList& list) {
        std::vector<WorldPt3> out;
        for (int i = 0; i < list.GetCount(); ++i)
            if (const SideNotch* n = list.GetNotch(i))
                out.emplace_back(n->depth, n->end, n->start);
        return out;
    };
    CreateNotchCutOuts(values(frontList), values(backList), shift, rightSide || (partition && otherFace));
}

void MeasureKM::CreateNotchCutOuts(const std::vector<WorldPt3>& front, const std::vector<WorldPt3>& back,
                                   double heightShift, bool mirror)
{
    const bool rightSide = PartKind == 31;
    auto make = [&](const WorldPt& origin, double u, double h) {
        // Below the board altogether.
        if (origin.y < 0 && origin.y + h < 0)
            return;
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(origin.x, origin.y, h + u), kNotchCode))
            return;
        PIOCreateAusklinkung cutOut(origin, LegacyPartLayout);
        if (!cutOut.Create())
            return;
        cutOut.SetIgnore3D(Ignore3D);
        const double corners[8] = {0, 0, u, 0, u, h, 0, h};
        static const char* const kNames[8] = {"Point01X", "Point01Y", "Point02X", "Point02Y",
                                              "Point03X", "Point03Y", "Point04X", "Point04Y"};
        for (int i = 0; i < 8; ++i)
            cutOut.SetReal(kNames[i], corners[i]);
        cutOut.ResetObject();
        if (WorkpieceGroup)
            Host().Document().AddToContainer(cutOut.GetObject(), WorkpieceGroup);
    };
    for (const WorldPt3& n : front)
        make(WorldPt(mirror ? BoardSize.x : 0, (rightSide ? n.y : n.z) + heightShift), mirror ? -n.x : n.x,
             rightSide ? n.z - n.y : n.y - n.z);
    for (const WorldPt3& n : back)
        make(WorldPt(mirror ? 0 : BoardSize.x, (rightSide ? n.z : n.y) + heightShift), mirror ? n.x : -n.x,
             rightSide ? n.y - n.z : n.z - n.y);
}
