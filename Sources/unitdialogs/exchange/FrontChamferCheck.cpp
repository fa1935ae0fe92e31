/*
 * Looks for the first board front whose chamfers do not fit it and tells it in one alert.
 * TellChamfersTooLarge has the front laid out, TellTree walks the segments and works out each
 * front's size, and TellFront compares the chamfers with the board's thickness and that size. True
 * means an alert was shown, and it ends the walk at once, so one call shows no second alert.
 */
#include "unitdialogs/exchange/FrontChamferCheck.h"

#include <array>
#include <string>

#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

constexpr int16_t kMsgChamferTooDeep = 18601, kMsgChamferTooDeepAdvice = 18602;
constexpr int16_t kMsgChamfersTooWide = 18603, kMsgChamfersTooWideAdvice = 18604;

// The edges by their chamfer bit (left, right, top, bottom) and the places of their width and depth in the
// chamfer blocks (which run top, left, bottom, right).
constexpr std::array<int, 4> kWidthAt = {2, 6, 0, 4};
constexpr std::array<int16_t, 4> kEdgeNames = {18605, 18606, 18607, 18608};

// Gives the chamfer width of edge 0 to 3, or 0 when the edge's bit is not set, so a size still
// stored for a switched-off edge does not count. Front bits are 0 to 3 and back bits 4 to 7: the
// back's top edge tests bit 6 and reads place 0.
double Width(const FrontElement& e, bool back, int edge)
{
    const int bit = edge + (back ? 4 : 0);
    return e.HasChamferBit(bit) ? (back ? e.GetBackChamfer(kWidthAt[edge]) : e.GetFrontChamfer(kWidthAt[edge])) : 0;
}

// The depth stands one place after the width: the right edge, number 1, reads place 7.
double Depth(const FrontElement& e, bool back, int edge)
{
    const int bit = edge + (back ? 4 : 0);
    return e.HasChamferBit(bit) ? (back ? e.GetBackChamfer(kWidthAt[edge] + 1) : e.GetFrontChamfer(kWidthAt[edge] + 1))
                                : 0;
}

std::string Length(double v) { return TGSDialog::FormatLengthToRead(v).c_str(); }

// Told when the front's chamfers do not fit its board of `width` x `height`.
bool TellFront(const FrontNode& node, const FrontElement& e, double width, double height)
{
    const double thickness = e.GetThickness();
    for (int edge = 0; edge < 4; ++edge) {
        const double front = Depth(e, false, edge), back = Depth(e, true, edge);
        const bool bevel = front == 0 && back == thickness;
        // On a board 19 thick, 10 in front and 9 behind is refused, 19 behind alone passes as a
        // bevel, and 20 behind alone is refused. The test for a depth above 0 keeps an edge
        // without chamfers from being told when the thickness is 0.
        if (front + back >= thickness && (front > 0 || back > 0) && !bevel) {
            ShowInformAlert(TXString::Formatted(GetMessageString(kMsgChamferTooDeep).c_str(), SegmentName(node).c_str(),
                                                GetMessageString(kEdgeNames[size_t(edge)]).c_str(),
                                                Length(front + back).c_str(), Length(thickness).c_str()),
                            GetMessageString(kMsgChamferTooDeepAdvice));
            return true;
        }
    }
    // Left and right across the width, top and bottom across the height.
    for (const bool back : {false, true})
        for (int pair = 0; pair < 2; ++pair) {
            // Pair 0 adds edges 0 and 1, pair 1 edges 2 and 3. On a width of 400, 200 and 200 are
            // refused because nothing is left between them, while 200 and 199 pass.
            const double sum = Width(e, back, 2 * pair) + Width(e, back, 2 * pair + 1);
            const double across = pair == 0 ? width : height;
            if (sum > 0 && sum >= across) {
                ShowInformAlert(TXString::Formatted(GetMessageString(kMsgChamfersTooWide).c_str(),
                                                    SegmentName(node).c_str(), Length(sum).c_str(),
                                                    Length(across).c_str()),
                                GetMessageString(kMsgChamfersTooWideAdvice));
                return true;
            }
        }
    return false;
}

bool TellTree(FrontAufteilungModel& model, FrontNode& node)
{
    double l = 0, r = 0, t = 0, b = 0, depth = 0;
    model.ComputeFrontGaps(&node, l, r, t, b, depth, false);
    // The gaps come off the segment's outline: 720 high with gaps of 2 and 3 leaves 715. A door is
    // measured by its leaf width instead of the width computed here.
    const double height = node.GetOutlineMaxY() - node.GetOutlineMinY() - t - b;
    const double width = node.GetOutlineMaxX() - node.GetOutlineMinX() - l - r;
    // Framed fronts are built without chamfers.
    if (node.HasDoor() && !node.GetDoor().IsKindOneOrTwo() && TellFront(node, node.GetDoor(), model.DoorLeafWidth(node), height))
        return true;
    if (node.HasDrawer() && !node.GetDrawer().IsKindOneOrTwo() && TellFront(node, node.GetDrawer(), width, height))
        return true;
    if (node.HasBlindFront() && !node.GetBlindFront().IsKindOneOrTwo() &&
        TellFront(node, node.GetBlindFront(), width, height))
        return true;
    for (FrontNode* child = node.GetFirstChild(); child; child = child->GetNextSibling())
        if (TellTree(model, *child))
            return true;
    return false;
}

}  // namespace

bool TellChamfersTooLarge(CabinetUnit& unit, const Extended2DPoly& unitOutline)
{
    // The check runs on the laid-out tree because it measures segment outlines, which the unit's
    // own tree does not have.
    return WithLaidOutFront(unit, unitOutline, [](FrontAufteilungModel& model, FrontNode& root) {
        return TellTree(model, root);
    });
}
