// Whether the segments of a laid-out front tree have the room for what they hold: a drawer's box between
// its runners, a door's hinge cups within its leaf, its plates on the stop strip it hangs on, a fixed
// shelf's cam passages within its length. Fixed sizes
// of a front design on a narrower unit leave the rest to a segment that may be too narrow for either.

#include <algorithm>
#include <cctype>

#include "database/tables/FittingsTables.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

// How far a concealed hinge's arm adjusts its door sideways on its plate.
constexpr double kHingeSideAdjustment = 2;

// How deep a cam connector's bolt passage runs into the end of the board it joins, as the catalogue gives
// it; 0 for a connector without one.
double CamPassageDepth(const FittingRecord& connector)
{
    if (connector.GetArticleId().IsEmpty())
        return 0;
    Verbinder connectors;
    if (!connectors.FindById(connector.GetArticleId()) || connectors.GetDouble(Verbinder::kPassageDiameter) <= 0)
        return 0;
    return std::max(0.0, connectors.GetDouble(Verbinder::kPassageDepth));
}

}  // namespace

double FrontAufteilungModel::DoorLeafWidth(FrontNode& node)
{
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    ComputeFrontGaps(&node, left, right, top, bottom, depth, false);
    const FrontElement& door = node.GetDoor();
    const double between = door.GetGap(4);
    const double extent = node.GetOutlineMaxX() - node.GetOutlineMinX();
    if (door.GetState() == 2)
        return extent / 2 - std::max(left, right) - between / 2;
    const int leaves = IsMultiLeafDoor(door.GetTypeCode()) ? std::max(1, int(door.GetSecondCode())) : 1;
    return (extent - left - right - (leaves - 1) * between) / leaves;
}

double FrontAufteilungModel::HingeEdgeMitreInset(FrontNode& node, char side, char type)
{
    // A mitred leaf's edge is mitred only where it closes on a carcass board or a double partition; on a
    // divider it stays square.
    if (std::tolower(static_cast<unsigned char>(type)) != 'g' || (side != 'l' && side != 'r'))
        return 0;
    BoundaryThicknesses mitres;
    mitres.Clear();
    BoundaryKinds kinds('P');
    FillNodeBoundaries(&node, mitres, kinds, 6);
    if ((side == 'l' ? kinds.GetLeftKind() : kinds.GetRightKind()) != 'M')
        return 0;
    return side == 'l' ? node.GetLinkedSize() : node.GetRightLinkedSize();
}

FrontAufteilungModel::CrampedSegment FrontAufteilungModel::FindCrampedSegment(FrontNode& root)
{
    FittingList* fittings = fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
    // A segment of the design that the layout dropped: the face frame's members left it no room after the
    // segments before it, and the front would be built without it.
    if (!root.GetDroppedOnFrame().empty() && fUnit && fUnit->HasFaceFrame()) {
        CrampedSegment found;
        found.node = &root;
        found.dropped = root.GetDroppedOnFrame();
        found.width = root.GetDroppedRoom();
        found.needs = root.GetDroppedTaken();
        return found;
    }
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (CrampedSegment found = FindCrampedSegment(*child); found.node)
            return found;
    CrampedSegment found;
    found.node = &root;
    if (root.IsConstructionBottom() && fittings) {
        // A fixed shelf on cams takes its bolts' passages into both its ends: it is longer than the two.
        const FittingRecord* cam = fittings->FindOfKind(kCodeFAUF, root.GetId(), FittingList::kAnySide, 0);
        const double passages = cam ? 2 * CamPassageDepth(*cam) : 0;
        const double length = root.GetClearWidth();
        if (passages > 0 && length < passages - 1e-6) {
            found.shelf = true;
            found.width = length;
            found.needs = passages;
            return found;
        }
    }
    if (root.HasDrawer()) {
        // The box's inside must stay wider than nothing: its back and bottom are cut to it.
        double opening = 0, taken = 0;
        if (DrawerBoxInnerWidth(root, opening, taken) <= 0) {
            found.drawer = true;
            found.width = opening;
            found.needs = taken;
            return found;
        }
        // And high enough to carry its runner and hold its bottom, as high as the build makes it.
        double least = 0;
        const double height = DrawerBoxHeight(root, least);
        if (height < least - 1e-6) {
            found.lowBox = true;
            found.steelSide = std::toupper(static_cast<unsigned char>(root.GetSFLetter())) == 'Z';
            found.width = std::max(0.0, height);
            found.needs = least;
            return found;
        }
    }
    if (root.HasDoor() && !root.HasDoorOverFrontCorner() && fittings) {
        // A leaf hung on its side holds its hinges' cups whole: their rim's distance from its edge and
        // their diameter.
        const char side = char(std::tolower(static_cast<unsigned char>(root.GetDoor().GetHingeSide())));
        const FittingRecord* hinge = fittings->FindHinge(root.GetId());
        const double cups = hinge ? hinge->GetCupEdgeDistance() + hinge->GetCupDiameter() : 0;
        // A door set into the opening hangs on the plates of overlay 0, its gap on the hinge edge taken up by
        // the hinge's side adjustment; a wider gap leaves the arm short of its plate.
        if (const char t = root.GetDoor().GetTypeCode(); hinge && (t == 'z' || t == 'i')) {
            const bool pair = root.GetDoor().GetState() == 2;
            for (const int leaf : {pair ? 3 : 0, pair ? 4 : 0}) {
                const double gap = -root.GetHingeEdgeOffset(leaf, *fUnit);
                if (gap > kHingeSideAdjustment + 1e-6) {
                    found.setIn = true;
                    found.width = gap;
                    found.needs = kHingeSideAdjustment;
                    return found;
                }
            }
        }
        if ((side == 'l' || side == 'r' || root.GetDoor().GetState() == 2) && hinge && hinge->GetCupDiameter() > 0) {
            // Counted from the blank's edge: a mitred hinge edge takes the cups in by the board it meets. A pair
            // hangs its leaves on its outer edges, the narrower leaf counting.
            const char t = root.GetDoor().GetTypeCode();
            const double inset = root.GetDoor().GetState() == 2
                                     ? std::max(HingeEdgeMitreInset(root, 'l', t), HingeEdgeMitreInset(root, 'r', t))
                                     : HingeEdgeMitreInset(root, side, t);
            const double leaf = DoorLeafWidth(root);
            if (leaf < inset + cups) {
                found.width = leaf;
                found.needs = inset + cups;
                return found;
            }
            if (CrampedSegment stop = FindDoorOnShallowStop(root); stop.node)
                return stop;
            // A door between two segments with no divider on either side has no board to hang on at all.
            if (CrampedSegment bare = FindDoorOnNoBoard(root); bare.node)
                return bare;
            // A framed door whose stiles stop at its rails takes its cups in the stiles: two of them, their
            // fixings whole and clear of the rails.
            if (const double rail = root.RailWidthOfStileCups(); rail > 0 && side != 'o' && side != 'u') {
                double l = 0, r = 0, t = 0, b = 0, depth = 0;
                ComputeFrontGaps(&root, l, r, t, b, depth, false);
                const double stile = root.GetOutlineMaxY() - root.GetOutlineMinY() - t - b - 2 * rail;
                const bool grid = fUnit->HasHoleRow32() && hinge->SnapsToHoleGrid() && fUnit->GetGridSpacing() > 0;
                double least = FrontNode::LeastStileForTwoCups(*hinge, 0);
                // Placed as the build places them: on a hole grid its rows decide where they can stand.
                bool fit = stile >= least;
                if (fit && grid) {
                    const FittingRecord* plate = fittings->FindMountingPlate(root.GetId());
                    HingeRecordValues values = plate ? HingeRecordValues::OfPlate(*plate, true) : HingeRecordValues();
                    if (!plate) {
                        values.componentId = root.GetId();
                        values.quantity = hinge->GetQuantity();
                        values.snapsToHoleGrid = true;
                    }
                    std::pair<double, double> room;
                    root.ComputeHingePositions(values, *fUnit, &room);
                    fit = FrontNode::CupsApartOnStiles(root.GetDoor().GetHingePositions(), room, *hinge);
                    if (!fit)
                        least = FrontNode::LeastStileForTwoCups(*hinge, fUnit->GetGridSpacing());
                }
                if (!fit) {
                    found.stiles = true;
                    found.width = std::max(0.0, stile);
                    found.needs = least;
                    return found;
                }
            } else if (side != 'o' && side != 'u' && hinge->GetQuantity() > 1) {
                // Any other leaf hung on its side takes two cups and their fixings apart on its edge.
                double l = 0, r = 0, t = 0, b = 0, depth = 0;
                ComputeFrontGaps(&root, l, r, t, b, depth, false);
                const double edge = root.GetOutlineMaxY() - root.GetOutlineMinY() - t - b;
                const double least = FrontNode::LeastStileForTwoCups(*hinge, 0);
                if (edge < least) {
                    found.low = true;
                    found.width = std::max(0.0, edge);
                    found.needs = least;
                    return found;
                }
            }
        }
    }
    return CrampedSegment();
}

FrontAufteilungModel::CrampedSegment FrontAufteilungModel::FindDoorOnShallowStop(FrontNode& door)
{
    // A double door hangs its first leaf left and its second right.
    const char side = char(std::tolower(static_cast<unsigned char>(door.GetDoor().GetHingeSide())));
    const bool single = !door.HasTwoDoorLeaves();
    for (int leaf = 0; leaf < (single ? 1 : 2); ++leaf)
        if (CrampedSegment stop = FindShallowStop(door, single ? side : leaf ? 'r' : 'l', leaf); stop.node)
            return stop;
    return CrampedSegment();
}

FrontAufteilungModel::CrampedSegment FrontAufteilungModel::FindDoorOnNoBoard(FrontNode& door)
{
    if (!door.HasDoor())
        return CrampedSegment();
    const char side = char(std::tolower(static_cast<unsigned char>(door.GetDoor().GetHingeSide())));
    const bool single = !door.HasTwoDoorLeaves();
    for (int leaf = 0; leaf < (single ? 1 : 2); ++leaf) {
        const char edge = single ? side : leaf ? 'r' : 'l';
        if (edge != 'l' && edge != 'r')
            continue;
        // The neighbour on an edge is the segment whose divider stands there; none (below 0) the carcass side.
        const int32_t id = edge == 'l' ? door.GetSideNeighbour1() : door.GetSideNeighbour2();
        const FrontNode* neighbour = id > 0 ? FindNode(id) : nullptr;
        if (neighbour && !neighbour->HasDivider()) {
            CrampedSegment found;
            found.node = &door;
            found.bare = true;
            return found;
        }
    }
    return CrampedSegment();
}

FrontAufteilungModel::CrampedSegment FrontAufteilungModel::FindShallowStop(FrontNode& door, char side, int leaf)
{
    const int32_t neighbourId = side == 'l' ? door.GetSideNeighbour1() : door.GetSideNeighbour2();
    const FrontNode* stop = neighbourId > 0 ? FindNode(neighbourId) : nullptr;
    if (!stop || !stop->IsStopVertical() || !fUnit || !fUnit->GetFittings())
        return CrampedSegment();
    FittingList& fittings = fUnit->GetFittings()->GetList();
    const int32_t id = door.GetId() + (leaf == 1 ? kSecondLeafIdOffset : 0);
    const FittingRecord* hinge = fittings.FindHinge(id);
    const FittingRecord* plate = fittings.FindMountingPlate(id);
    if (!hinge || !plate || plate->GetArticleId().IsEmpty())
        return CrampedSegment();
    // The plate is screwed to the strip's face the door closes against: its holes, a hole's width across,
    // lie within the strip's depth, which runs back from its front offset by its thickness.
    const bool onGrid = fUnit->HasHoleRow32() && hinge->SnapsToHoleGrid() && fUnit->GetGridSpacing() > 0;
    const double holes = door.GetHingePlateDepth(plate, onGrid, *fUnit) - stop->GetDividerSideValue();
    const double radius = fUnit->GetHoleRowDiameter() / 2;
    CrampedSegment found;
    found.node = &door;
    found.stop = true;
    found.width = stop->GetThickness();
    if (holes - radius < 0 || holes + radius > stop->GetThickness()) {
        found.needs = holes + radius;
        return found;
    }
    // The plate itself, as wide across its holes as its packing is drawn, stands on that face too: on a
    // strip shallower than the plate (on a face frame, whose thickness brings the holes nearer its front)
    // it has no face to stand on, and its holes go into the strip's edge.
    const double plateWidth = plate->GetD22();
    if (holes - plateWidth / 2 >= 0 && holes + plateWidth / 2 <= stop->GetThickness())
        return CrampedSegment();
    found.plateWidth = true;
    found.needs = plateWidth;
    return found;
}

bool FrontAufteilungModel::RunnerFitsKind(const FittingRecord* runner, char kind)
{
    const char letter = runner ? char(std::toupper(static_cast<unsigned char>(runner->GetMountingLetter()))) : ' ';
    switch (std::toupper(static_cast<unsigned char>(kind))) {
    case 'N': return letter == 'N';
    case 'Z': return letter == 'Z' || letter == 'I';
    default: return runner != nullptr;
    }
}

FrontNode* FrontAufteilungModel::FindDrawerWithoutRunner(FrontNode& root, char& kind)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FrontNode* found = FindDrawerWithoutRunner(*child, kind))
            return found;
    if (!root.HasDrawer() || root.GetDrawerP(3) != 0 || !fUnit || !fUnit->GetFittings())
        return nullptr;
    const FittingRecord* runner =
        fUnit->GetFittings()->GetList().FindNth(kCodeDRWZ, root.GetId(), 0, FittingList::kAnySide);
    if (RunnerFitsKind(runner, root.GetSFLetter()))
        return nullptr;
    kind = char(std::toupper(static_cast<unsigned char>(root.GetSFLetter())));
    return &root;
}
