// Position frames of the parts joined to a board, and the notch cut-outs of sides and partitions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "bodies/SideNotchList.h"
#include "geometry/GPCPolygon.h"
#include "model/PartListRecord.h"
#include "fronts/FrontNode.h"
#include "model/CabinetSideBoardUnit.h"
#include "model/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kNotchCode = 1003;
// Fitting kinds read by the frames.
constexpr int32_t kPlinthLeveller = 20;
constexpr int32_t kTrackTop = 23;
constexpr int32_t kTrackBottom = 24;

bool IsEmptyRect(const WorldRect& r) { return r.IsEmpty() || r.bottom > r.top || r.left > r.right; }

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

int MeasureKM::AddJointPositionFrames()
{
    if (!CurrentBoard)
        return 0;
    const bool reverseEntry = CurrentBoard->IsReverseSide();
    if (IsSideKind(PartKind) && reverseEntry)
        return 0;
    const int32_t id = CurrentBoard->GetBoardId();
    std::vector<WorldPt> outline;
    for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
        outline.emplace_back(CurrentBoard->GetFrontPoint(i).x, CurrentBoard->GetFrontPoint(i).y);
    const bool rectangularUnit = UnitOutlineKind == 0;
    const bool skipCorrections =
        UnitOutlineKind == 2 && std::fabs(std::fmod(PartEdgeAngle, 90.0)) > 1 && std::fabs(std::fmod(PartEdgeAngle, 90.0)) < 89;

    for (const FittingContact& c : FittingContacts) {
        if (!c.HasAreas || (c.UnitObject && c.UnitObject != GetCurrentUnitObject()))
            continue;
        const int32_t fittingKind = c.Fitting ? c.Fitting->GetFittingKind() : -1;
        if (c.PartKind == 1 && PartKind == 1 && fittingKind == kPlinthLeveller && !reverseEntry)
            continue;
        if (c.OnPartition) {
            // Entries recorded on partitions and stops: a carcass side takes those at its own end, the
            // other boards those that name them above or below.
            if (IsSideKind(PartKind)) {
                if (c.TopBoardId != (PartKind == 0 ? BoardIds::kLeftSide : BoardIds::kRightSide))
                    continue;
            } else if (c.TopBoardId != id && c.BottomBoardId != id) {
                continue;
            }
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
        if (!IsEmptyRect(c.Area2) && (PartKind == 31 || (PartKind == 5 && reverseEntry && stop)))
            frame = c.Area2;
        if (IsEmptyRect(frame))
            continue;

        if (!skipCorrections) {
            if (IsSideKind(PartKind) && (IsShelfKind(c.PartKind) || IsTraverseKind(c.PartKind))) {
                // A shelf or stretcher is framed on the side only within the side's shelf range.
                const double shift = UnitHasFrontFaceFrame ? UnitPlinthHeight : 0;
                const double low = ShelfRangeStart - shift, high = ShelfRangeEnd - shift;
                const double at = (frame.top + frame.bottom) / 2;
                if (at < low || at > high)
                    continue;
                frame.top -= ShelfRangeStart;
                frame.bottom -= ShelfRangeStart;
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
                    frame.left -= PartRangeStart;
                    frame.right -= PartRangeStart;
                }
            }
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
