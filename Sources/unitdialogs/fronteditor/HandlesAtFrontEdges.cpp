#include "unitdialogs/fronteditor/HandlesAtFrontEdges.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "LWNCBoards/measure/MeasureKM.h"
#include "core/text/ResourceStrings.h"
#include "fronts/builders/HandleSymbols.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

constexpr int16_t kMsgHandleAtRailJoint = 18445, kMsgHandleAtRailJointAdvice = 18446;
constexpr int16_t kMsgHandleOverFrontEdge = 18611, kMsgHandleOverFrontEdgeAdvice = 18612;
constexpr int16_t kMsgHandleOnHingeFixings = 18613, kMsgHandleOnHingeFixingsAdvice = 18614;
constexpr int16_t kMsgTopEdge = 18441, kMsgBottomEdge = 18442;

// One slot of a front's handle lying along its top or bottom edge, with its holes' rows as its drilling pattern
// gives them above its insertion line.
struct HandleAlongEdge {
    char edge = 0;  // 'o' top, 'u' bottom
    double offset = 0, lowest = 0, highest = 0, radius = 0;

    // From the front's edge inward: at the bottom the holes stand above the insertion line, at the top below
    // the edge by the offset less their height above that line.
    double Nearest() const { return edge == 'u' ? offset + lowest : offset - highest; }
    double Farthest() const { return edge == 'u' ? offset + highest : offset - lowest; }
    // The offset that puts the nearest hole `in` from the edge.
    double OffsetFor(double in) const { return edge == 'u' ? in - lowest : in + highest; }
    // The offset that puts the farthest hole `in` from the edge.
    double OffsetForFarthest(double in) const { return edge == 'u' ? in - highest : in + lowest; }
};

const FrontElement* HandledElement(const FrontNode& n)
{
    return n.HasDoor() ? &n.GetDoor() : n.HasDrawer() ? &n.GetDrawer() : n.HasBlindFront() ? &n.GetBlindFront() : nullptr;
}

// The first slot of the node's front, lying along its top or bottom edge (not a strip, not placed from the
// floor, not turned upright), that `takes` takes.
template <class Takes>
bool FirstHandleAlongEdge(const FrontElement& e, Takes takes)
{
    if (e.GetHandleRailFlag())
        return false;
    for (int slot = 0; slot < std::clamp<int>(e.GetHandleCount(), 0, 2); ++slot) {
        HandleAlongEdge h;
        h.edge = char(std::tolower(static_cast<unsigned char>(e.GetHandleVerticalLetter(slot))));
        if ((h.edge != 'o' && h.edge != 'u') || e.IsHandleFromFloor(slot) || std::fabs(e.GetHandlePosition(slot)) > 1e-6)
            continue;
        double diameter = 0;
        if (!HandleHoleRows(TXString(e.GetHandleName()), h.lowest, h.highest, diameter))
            continue;
        h.radius = diameter / 2;
        h.offset = e.GetHandleVerticalOffset(slot);
        if (takes(h))
            return true;
    }
    return false;
}

// The first node, depth first (its parts before it), whose front `takes` takes, with the slot taken.
template <class Takes>
FrontNode* FirstFrontWithHandle(FrontNode& root, HandleAlongEdge& found, Takes takes)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FrontNode* n = FirstFrontWithHandle(*child, found, takes))
            return n;
    const FrontElement* e = HandledElement(root);
    return e && FirstHandleAlongEdge(*e, [&](const HandleAlongEdge& h) { return takes(*e, h) && (found = h, true); })
               ? &root
               : nullptr;
}

double RailWidth(const FrontElement& e)
{
    double stile = 0, rail = 0;
    OneDoorDialogNew::FrameMemberWidths(e, stile, rail);
    return rail;
}

// Whether the framed front's rail is wide enough for the handle's holes clear of both its edges.
bool RailHoldsHoles(const FrontElement& e, const HandleAlongEdge& h)
{
    const double rim = h.radius + kHandleHoleClearOfJoint;
    return e.IsKindOneOrTwo() && RailWidth(e) > 2 * rim + (h.highest - h.lowest);
}

// Whether a hole `at` from the edge stands on the rail itself nearer its edges than `rim`: one over the front's
// edge is told as such, one on the panel is no hole in the rail's joint.
bool AtRailJoint(double at, double rail, double rim)
{
    return at >= -1e-6 && at <= rail + 1e-6 && (at < rim - 1e-6 || at > rail - rim + 1e-6);
}

std::string Length(double v) { return TGSDialog::FormatLengthToRead(v).c_str(); }

// How far from its hinge edge a leaf's hinge drills: its cup's rim, and its fixings' rims beyond the cup.
double HingeDrillingReach(const FittingRecord& hinge)
{
    const double cup = hinge.GetCupEdgeDistance() + hinge.GetCupDiameter();
    if (!hinge.HasCupDowels())
        return cup;
    return std::max(cup, hinge.GetCupEdgeDistance() + hinge.GetCupDiameter() / 2 + hinge.GetCupDowelDistance() +
                             hinge.GetCupDowelDiameter() / 2);
}

// One hole of a leaf's handle: how far in from the leaf's free edge and how high above its lower edge.
struct LeafHandleHole {
    double in = 0, up = 0;
};

// The holes of the slot's handle at the free edge of a leaf `width` wide and `height` high, hinged left or
// right, placed as the drawing places it, with their radius; false for a slot elsewhere on the leaf.
bool HandleHolesAtFreeEdge(CabinetUnit* unit, const FrontNode& node, const FrontElement& door, int slot,
                           bool hingedLeft, double width, double height, std::vector<LeafHandleHole>& holes,
                           double& radius)
{
    const TXString name(door.GetHandleName());
    const SymbolExtent bar(name);
    double span = 0, diameter = 0, lowest = 0, highest = 0;
    if (!bar.HasBounds() || !HandleHoleSpan(name, span, diameter) || !HandleHoleRows(name, lowest, highest, diameter))
        return false;
    // As the drawing judges the slot: its position seen from the front, by the leaf's hinge.
    int type = door.GetHandlePositionType(slot, hingedLeft ? 3 : 4, false, false);
    if (type >= 9 && type <= 14)
        type -= 9;
    if (hingedLeft ? type < 3 || type > 5 : type < 0 || type > 2)
        return false;
    // 0 top, 1 middle, 2 bottom; one placed by its height above the floor stands from the lower edge.
    int row = type % 3;
    double offset = door.GetHandleVerticalOffset(slot);
    if (door.IsHandleFromFloor(slot)) {
        offset = HandleHeightAboveFrontEdge(unit, node, &door, door.GetHandleFloorDistance(slot));
        row = 2;
    }
    const double length = bar.GetFirstSize();
    radius = diameter / 2;
    holes.clear();
    // Upright at the edge its holes stand on its screw line, turned so by the user at its offset, by a leaf too
    // narrow for it lying across at least its width in; lying across, the farthest at the bar's far end.
    const double angle = door.GetLeafHandleAngle(slot, type, hingedLeft, length, width, height);
    if (std::fabs(std::fabs(std::fmod(angle, 180.0)) - 90) > 1e-6) {
        const double in = door.GetHandleHorizontalOffset(slot) + (length + span) / 2;
        const double line = row == 0 ? height - offset : row == 1 ? height / 2 + offset : offset;
        for (const double up : {line + lowest, line + highest})
            holes.push_back({in, up});
        return true;
    }
    const double in =
        door.GetHandlePosition(slot) != 0 ? door.GetHandleHorizontalOffset(slot)
                                          : door.GetUprightLeafHandleOffset(slot, bar.GetThirdSize());
    // Up the edge from its lower end, kept on the leaf (centred on it where it would reach over an edge).
    const double up = bar.GetCube().maxX + bar.GetCube().minX;
    double start = row == 0 ? height - offset - up : row == 1 ? height / 2 + offset - up / 2 : offset;
    if (start < -0.01 || start + up > height + 0.01)
        start = (height - up) / 2;
    for (const double along : {(length - span) / 2, (length + span) / 2})
        holes.push_back({in, start + along});
    return true;
}

// The heights above the leaf's lower edge of its hinges' cups, as its fittings place them.
std::vector<double> HingeHeightsOnLeaf(CabinetUnit& unit, FrontNode& node, const FittingRecord& hinge,
                                       const FittingRecord* plate, double lowerEdge)
{
    FittingRecord source = plate ? *plate : hinge;
    source.SetFirstAccessoryLetter(hinge.GetFirstAccessoryLetter() != 0 ? 1 : 0);
    FrontNode::NormaliseFittingPositions(source);
    HingeRecordValues values = HingeRecordValues::OfPlate(source, source.GetFirstAccessoryLetter() == 0);
    values.componentId = node.GetId();
    if (!plate) {
        values.plateLetter = 0;
        values.plateValue = 0;
    }
    node.ComputeHingePositions(values, unit);
    double a = 0, b = 0;
    node.GetHingeRange(unit, a, b, false);
    std::vector<double> heights = node.GetDoor().GetHingePositions();
    for (double& h : heights)
        h += node.GetOutlineMinY() - a - lowerEdge;
    return heights;
}

}  // namespace

FrontNode* TellHandleOverFrontEdge(FrontNode& root)
{
    HandleAlongEdge h;
    const FrontElement* front = nullptr;
    FrontNode* node = FirstFrontWithHandle(root, h, [&](const FrontElement& e, const HandleAlongEdge& slot) {
        front = &e;
        return slot.Nearest() < slot.radius - 1e-6;
    });
    if (!node)
        return nullptr;
    // On a framed rail wide enough for them the holes keep clear of its joint with the panel too.
    const double in = h.radius + (RailHoldsHoles(*front, h) ? kHandleHoleClearOfJoint : 0);
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgHandleOverFrontEdge).c_str(), SegmentName(*node).c_str(),
                                        Length(h.offset).c_str(),
                                        GetMessageString(h.edge == 'o' ? kMsgTopEdge : kMsgBottomEdge).c_str(),
                                        Length(h.radius - h.Nearest()).c_str()),
                    TXString::Formatted(GetMessageString(kMsgHandleOverFrontEdgeAdvice).c_str(),
                                        Length(std::max(0.0, h.OffsetFor(in))).c_str()));
    return node;
}

FrontNode* TellHandleAtRailJoint(FrontNode& root)
{
    HandleAlongEdge h;
    double rail = 0;
    FrontNode* node = FirstFrontWithHandle(root, h, [&](const FrontElement& e, const HandleAlongEdge& slot) {
        if (!e.IsKindOneOrTwo())
            return false;
        rail = RailWidth(e);
        const double rim = slot.radius + kHandleHoleClearOfJoint;
        return rail > 2 * rim && (AtRailJoint(slot.Nearest(), rail, rim) || AtRailJoint(slot.Farthest(), rail, rim));
    });
    if (!node)
        return nullptr;
    const double rim = h.radius + kHandleHoleClearOfJoint;
    const double at = AtRailJoint(h.Nearest(), rail, rim) ? h.Nearest() : h.Farthest();
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgHandleAtRailJoint).c_str(), SegmentName(*node).c_str(),
                                        Length(rail).c_str(), Length(at).c_str(),
                                        Length(std::max(0.0, h.OffsetFor(rim))).c_str(),
                                        Length(h.OffsetForFarthest(rail - rim)).c_str()),
                    GetMessageString(kMsgHandleAtRailJointAdvice));
    return node;
}

FrontNode* FindHandleOnHingeFixings(FrontAufteilungModel& model, FrontNode& root, double& width, double& hinges,
                                    double& handle)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FrontNode* n = FindHandleOnHingeFixings(model, *child, width, hinges, handle))
            return n;
    CabinetUnit* unit = model.GetCabinetUnit();
    if (root.GetFirstChild() || !root.HasDoor() || root.HasDoorOverFrontCorner() || !unit || !unit->GetFittings())
        return nullptr;
    const FrontElement& door = root.GetDoor();
    const char side = char(std::tolower(static_cast<unsigned char>(door.GetHingeSide())));
    const bool pair = door.GetState() == 2;
    const FittingRecord* hinge = unit->GetFittings()->GetList().FindHinge(root.GetId());
    if ((!pair && side != 'l' && side != 'r') || door.IsKindOneOrTwo() || door.GetHandleRailFlag() || !hinge ||
        hinge->GetCupDiameter() <= 0)
        return nullptr;
    width = model.DoorLeafWidth(root);
    // From the blank's edge: a mitred hinge edge takes the hinges in by the board it meets (a pair: its outer
    // edges, the deeper counting).
    const char type = door.GetTypeCode();
    hinges = HingeDrillingReach(*hinge) +
             (pair ? std::max(model.HingeEdgeMitreInset(root, 'l', type), model.HingeEdgeMitreInset(root, 'r', type))
                   : model.HingeEdgeMitreInset(root, side, type));
    double l = 0, r = 0, t = 0, b = 0, depth = 0;
    model.ComputeFrontGaps(&root, l, r, t, b, depth, false);
    const double height = root.GetOutlineMaxY() - root.GetOutlineMinY() - t - b;
    // Along the edge each cup and its fixings reach this far from its hinge's height.
    const double along = FrontNode::CupReachAlongEdge(*hinge);
    const std::vector<double> cups = HingeHeightsOnLeaf(*unit, root, *hinge,
                                                        unit->GetFittings()->GetList().FindMountingPlate(root.GetId()), b);
    // A pair's first leaf hangs left, its handle at its inner edge; the second mirrors it.
    const bool hingedLeft = pair || side == 'l';
    for (int slot = 0; slot < std::clamp<int>(door.GetHandleCount(), 0, 2); ++slot) {
        std::vector<LeafHandleHole> holes;
        double radius = 0;
        if (!HandleHolesAtFreeEdge(unit, root, door, slot, hingedLeft, width, height, holes, radius))
            continue;
        for (const LeafHandleHole& hole : holes) {
            const bool across = width - hole.in - radius < hinges - 1e-6;
            const bool beside = std::any_of(cups.begin(), cups.end(), [&](double cup) {
                return std::fabs(hole.up - cup) < along + radius - 1e-6;
            });
            if (across && beside) {
                handle = hole.in + radius;
                return &root;
            }
        }
    }
    return nullptr;
}

FrontNode* FindHandleOnHingeFixings(FrontAufteilungModel& model, FrontNode& root)
{
    double width = 0, hinges = 0, handle = 0;
    return FindHandleOnHingeFixings(model, root, width, hinges, handle);
}

FrontNode* TellHandleOnHingeFixings(FrontAufteilungModel& model, FrontNode& root)
{
    double width = 0, hinges = 0, handle = 0;
    FrontNode* node = FindHandleOnHingeFixings(model, root, width, hinges, handle);
    if (node)
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgHandleOnHingeFixings).c_str(),
                                            SegmentName(*node).c_str(), Length(width).c_str(), Length(hinges).c_str(),
                                            Length(handle).c_str()),
                        GetMessageString(kMsgHandleOnHingeFixingsAdvice));
    return node;
}
