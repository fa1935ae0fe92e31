#include "unitdialogs/fronteditor/HandlesAtFrontEdges.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "LWNCBoards/measure/MeasureKM.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

constexpr int16_t kMsgHandleAtRailJoint = 18445, kMsgHandleAtRailJointAdvice = 18446;
constexpr int16_t kMsgHandleOverFrontEdge = 18611, kMsgHandleOverFrontEdgeAdvice = 18612;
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

std::string Length(double v) { return TGSDialog::FormatLength(v).c_str(); }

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
