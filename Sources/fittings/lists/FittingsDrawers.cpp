#include "fittings/lists/FittingsDrawers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/settings/FrontDrawStyle.h"
#include "fittings/hardware/ClothesRailBearingFit.h"
#include "fronts/drawing/FrontDrawingView.h"
#include "model/unit/FittingList.h"
#include "fittings/doors/LockSymbolExtent.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/Extended2DPoly.h"
#include "dialogs/PicturePainter.h"
#include "hostobjects/objects/PolygonInfo.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Colour index for a hinge position in conflict; it is set for one symbol and the former index is
// put back.
constexpr int kConflictMode = 0;
constexpr int kNotchMode = 6;
// How far inside the leaf a hinge symbol is centred, measured from the hinge edge in drawing
// units.
constexpr double kHingeInset = 40;
constexpr double kStripThickness = 20;

// Null when the unit or its fittings are absent. The layers accept that and leave out what depends
// on records; handles still appear, because they come from the front element.
FittingList* ListOf(CabinetUnit* unit)
{
    UnitFittingsList* fittings = unit ? unit->GetFittings() : nullptr;
    return fittings ? &fittings->GetList() : nullptr;
}

// The leaf rectangle of a front body: its side edges give left and right, top and bottom edges the rest.
FrontRect LeafRect(const BoxBody& body)
{
    FrontRect r;
    r.left = body.GetEdgeLine2().GetMinX();
    r.right = body.GetEdgeLine3().GetMaxX();
    r.top = body.GetEdgeLine0().GetMaxY();
    r.bottom = body.GetEdgeLine1().GetMinY();
    return r;
}

// The left or right half of a rectangle split at its middle, with the gap between the halves.
FrontRect HalfRect(const FrontRect& r, double gap, bool right)
{
    // For a leaf from 0 to 800 with a gap of 4, the left half runs from 0 to 398 and the right
    // half from 402 to 800.
    FrontRect h = r;
    const double middle = (r.left + r.right) / 2;
    if (right)
        h.left = middle + gap / 2;
    else
        h.right = middle - gap / 2;
    return h;
}

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

// The edge with its start moved forward and its end moved back along the edge.
EdgeLine3D Shortened(EdgeLine3D edge, double atStart, double atEnd)
{
    // An edge without segments has no direction to move along and comes back unchanged. Both
    // amounts are lengths: an upward edge from y 0 to y 400 with amounts 0 and 300 ends at y 100.
    // Their sum has to stay below the edge's length, or the ends pass each other.
    if (edge.GetSegmentCount() == 0)
        return edge;
    if (atStart != 0)
        edge.SetStartPoint(edge.GetStartPoint() + Scaled(edge.GetFirstSegment().GetUnitDirection(), atStart));
    if (atEnd != 0)
        edge.SetEndPoint(edge.GetEndPoint() - Scaled(edge.GetLastSegment().GetUnitDirection(), atEnd));
    return edge;
}

// A body from the node's outline.
BoxBody OutlineBody(const FrontNode& node, bool normalise, int& kind)
{
    Extended2DPoly outline = node.GetOutline();
    if (normalise)
        outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    // The kind is read after any normalising and handed back beside the body, because
    // OffsetAllFaces needs both.
    kind = outline.GetKind();
    return body;
}

}  // namespace

void DrawFittingsLayers(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit, int32_t layers,
                        FrontDrawStyle* style)
{
    if (!root)
        return;
    FittingList* list = ListOf(unit);
    if (layers & kLayerHinges) {
        // This layer gets the whole unit rather than its list, since the plinth and the spreading
        // of the hinge positions depend on it.
        BaenderDrawer layer(root, controller, unit, style);
        layer.Traverse();
    }
    if (layers & kLayerHandles) {
        GriffeDrawer layer(root, controller, list, style);
        layer.Traverse();
    }
    if (layers & kLayerRunners) {
        AuszuegeDrawer layer(root, controller, list, style);
        layer.TraverseChildren(root);
    }
    if (layers & kLayerClothesRails) {
        SchrankrohreDrawer layer(root, controller, list, style);
        layer.Traverse();
    }
    if (unit && unit->GetOutline() && unit->IsOutlineRectangular()) {
        // The notches work on a copy of the style, so the colour code set here does not reach the
        // caller's style. The copy is declared before the layer because the layer is given its
        // address.
        FrontDrawStyle notches = style ? *style : FrontDrawStyle();
        notches.colourCode = kNotchMode;
        AusklinkungenDrawer layer(root, controller, &notches);
        layer.Traverse();
    }
}

// ---------------------------------------------------------------------------------------------
// BaenderDrawer

BaenderDrawer::BaenderDrawer(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit,
                             FrontDrawStyle* style)
    : FrontDrawer(root, controller, style), fUnit(unit), fFittings(ListOf(unit))
{
}

// Has to run just before a leaf's hinges are drawn, as DrawHingesAlongEdge reads the door
// positions and the three sizes left here. Both leaves of a pair use the same door element, so the
// positions are recomputed for each leaf. A hinge without a mounting plate still gives true: the
// sizes are then 0 and the positions already in the door are used.
bool BaenderDrawer::PrepareLeaf(FrontNode* node, int32_t componentId)
{
    fNode = node;
    if (!node || !fFittings || !fFittings->HasHinge(componentId))
        return false;
    FittingRecord* hinge = fFittings->FindHinge(componentId);
    FittingRecord* plate = fFittings->FindMountingPlate(componentId);
    fPlateReach = fHingeLength = fHingeDepth = 0;
    if (hinge && plate) {
        fPlateReach = plate->GetD21();
        fHingeLength = hinge->GetD15();
        fHingeDepth = hinge->GetD19();
        // The plate takes the hinge's grid-off flag before the positions are spread from it.
        plate->SetFirstAccessoryLetter(hinge->GetFirstAccessoryLetter());
        if (fUnit) {
            // A letter of 0 means the grid is not switched off, so OfPlate receives true.
            const HingeRecordValues values =
                HingeRecordValues::OfPlate(*plate, plate->GetFirstAccessoryLetter() == 0);
            node->ComputeHingePositions(values, *fUnit);
        }
    }
    return true;
}

void BaenderDrawer::DrawDoorHinges(FrontNode* node, const BoxBody* body, int /*mode*/)
{
    // A null node goes on as id 0 and is refused by PrepareLeaf, so the node can be used without a
    // test below.
    if (!body || !PrepareLeaf(node, node ? node->GetId() : 0))
        return;
    // A double door is always drawn hinged at the left of its first leaf.
    const char side = node->IsDoorState2() ? 'l' : node->Door().GetHingeSide();
    switch (side) {
    case 'r': DrawHingesAlongEdge(&node->Door(), body->GetEdgeLine3(), 'r'); break;
    case 'o': DrawHingesAlongEdge(&node->Door(), body->GetEdgeLine0(), 'o'); break;
    case 'u': DrawHingesAlongEdge(&node->Door(), body->GetEdgeLine1(), 'u'); break;
    default: DrawHingesAlongEdge(&node->Door(), body->GetEdgeLine2(), 'l'); break;
    }
}

void BaenderDrawer::DrawSecondLeafHinges(FrontNode* node, const BoxBody* body)
{
    // The second leaf's records carry the node's id plus kSecondLeafOffset: for node 12 the
    // component is 987654333. Its hinges go on the right edge, mirroring the first leaf.
    if (!body || !node || !PrepareLeaf(node, node->GetId() + kSecondLeafOffset))
        return;
    DrawHingesAlongEdge(&node->Door(), body->GetEdgeLine3(), 'r');
}

void BaenderDrawer::DrawHingesAlongEdge(const FrontElement* door, const EdgeLine3D& edge, char side)
{
    if (!door || edge.GetSegmentCount() == 0)
        return;
    const WorldPt p0 = edge.GetFirstSegment().GetStartXY();
    // The offset points into the leaf: negative from the right or top edge, positive from the left
    // or bottom one.
    const double o = side == 'r' || side == 'o' ? -kHingeInset : kHingeInset;
    // The plinth height counts only when the unit has a plinth, its sides run to the bottom and
    // its polygon kind is not 2.
    const double z = fUnit && fUnit->HasPlinth() && fUnit->HasSidesToBottom() && fUnit->GetPolygonKind() != 2
                         ? fUnit->GetPlinthHeight()
                         : 0.0;
    const bool upright = side == 'l' || side == 'r';
    for (double v : door->GetHingePositions()) {
        // On an upright edge v is a height: with the edge at x 600, side 'r', v 100 and a plinth
        // height of 80, the point is (560, 20). On a top or bottom edge v is the x value.
        const WorldPt point = upright ? WorldPt(p0.x + o, v - z) : WorldPt(v, p0.y + o - z);
        // The conflict test takes v as stored, before the plinth shift, which serves the picture
        // only.
        const bool conflict =
            fNode && fNode->IsHingePositionInConflict(v, fPlateReach, fHingeLength, fHingeDepth, fFittings, fUnit);
        const int32_t kept = fCanvas ? fCanvas->GetColourIndex() : 0;
        if (conflict && fCanvas)
            fCanvas->SetColourIndex(kConflictMode);
        DrawHingeSymbol(ToDevice(point), side);
        if (fCanvas)
            fCanvas->SetColourIndex(kept);
    }
}

void BaenderDrawer::DrawMark(WorldPt c, int squares)
{
    DrawDeviceLine(WorldPt(c.x - 1, c.y), WorldPt(c.x + 1, c.y));
    // The squares are nested one unit apart, so five of them reach from c.x - 5 to c.x + 5 and
    // look like a solid block.
    for (int i = 1; i <= squares; ++i) {
        FixedPointList square;
        square.Add(WorldPt(c.x - i, c.y - i));
        square.Add(WorldPt(c.x + i, c.y - i));
        square.Add(WorldPt(c.x + i, c.y + i));
        square.Add(WorldPt(c.x - i, c.y + i));
        DrawDevicePolygon(&square);
    }
}

void BaenderDrawer::DrawHingeSymbol(WorldPt c, char side)
{
    // The cup, then the two arm marks beside it, the second further back along the edge.
    DrawMark(c, 5);
    // For side 'l' and a cup at (100, 200) the arm marks fall on (110, 205) and (110, 195), five
    // units to either side of the cup. For side 'o' they fall on (105, 210) and (95, 210).
    WorldPt second = c;
    switch (side) {
    case 'r': second = WorldPt(c.x - 10, c.y + 5); break;
    case 'o': second = WorldPt(c.x + 5, c.y + 10); break;
    case 'u': second = WorldPt(c.x + 5, c.y - 10); break;
    default: second = WorldPt(c.x + 10, c.y + 5); break;
    }
    DrawMark(second, 2);
    const bool upright = side != 'o' && side != 'u';
    DrawMark(upright ? WorldPt(second.x, second.y - 10) : WorldPt(second.x - 10, second.y), 2);
}

// ---------------------------------------------------------------------------------------------
// GriffeDrawer

GriffeDrawer::GriffeDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings,
                           FrontDrawStyle* style)
    : FrontTraverser(root, controller, style), fFittings(fittings)
{
}

void GriffeDrawer::VisitNode(FrontNode* node, FrontElement* element)
{
    if (!node || !element)
        return;
    const FrontRect leaf = LeafRect(node->GetFrontBody());
    // A door alone decides whether there are two leaves. A blind front is asked only when the node
    // has neither door nor drawer, and a drawer without a door counts as one leaf.
    const bool twoLeaves = node->HasDoor() ? node->IsDoorState2() : !node->HasDrawer() && node->IsBlindFrontState2();
    const int mode = element->GetHandleCount();
    // A handle count of 0 or a symbol without bounds skips the handles but not the lock below,
    // which depends on its own record.
    if (mode != 0 && SymbolExtent(TXString(element->GetHandleName())).HasBounds()) {
        if (twoLeaves) {
            // Each leaf reads the inner and outer edge letters from its own side.
            const double gap = element->GetGap(4);
            DrawHandle(node, *element, HalfRect(leaf, gap, false), element->GetHandlePositionType(0, 3, false, false), 0);
            DrawHandle(node, *element, HalfRect(leaf, gap, true), element->GetHandlePositionType(0, 4, false, false), 0);
        } else {
            DrawHandle(node, *element, leaf, element->GetHandlePositionType(0, 0, false, false), 0);
            // Only a single leaf gets a second handle, from slot 1. A pair has one handle on each
            // leaf, both described by slot 0.
            if (mode > 1)
                DrawHandle(node, *element, leaf, element->GetHandlePositionType(1, 0, false, false), 1);
        }
    }
    DrawLock(node, *element, leaf);
}

WorldPt GriffeDrawer::PlaceInRect(FrontNode* node, const FrontElement& e, const FrontRect& r, int type, double w,
                                  double h, int slot, double dx, double dy) const
{
    const bool fromFloor = slot >= 0 && e.IsHandleFromFloor(slot);
    if (fromFloor) {
        // The height the drawing and the NC programs give the handle, above the front's lower edge.
        CabinetUnit* unit = fController ? fController->GetUnit() : nullptr;
        dy = HandleHeightAboveFrontEdge(unit, *node, &e, e.GetHandleFloorDistance(slot));
        // The height now counts from the lower edge, so the type moves to the bottom row of its
        // own column: 0 and 1 become 2, 3 and 4 become 5, 6 and 7 become 8. Left at the top or
        // centre, the same dy would be applied from the wrong place.
        if (type == 0 || type == 1)
            type = 2;
        else if (type == 3 || type == 4)
            type = 5;
        else if (type == 6 || type == 7)
            type = 8;
    }
    const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Types outside 0 to 8 keep this point, the centre of the rectangle plus the offsets.
    WorldPt p(cx + dx, cy + dy);
    if (type >= 0 && type <= 8) {
        // Types 0 to 2 lie at the left edge, 3 to 5 at the right and 6 to 8 in the middle. In the
        // outer columns the remainder by 3 gives top, centre and bottom; the middle column runs
        // centre, top, bottom and is therefore mapped singly.
        const double x = type <= 2 ? r.left + w / 2 : type <= 5 ? r.right - w / 2 : cx;
        const int row = type == 6 ? 1 : type == 7 ? 0 : type == 8 ? 2 : type % 3;
        const double y = row == 0 ? r.top - h / 2 : row == 1 ? cy : r.bottom + h / 2;
        // Offsets count inwards, so dx is mirrored at the right edge and dy at the top. On a leaf
        // from (0, 0) to (400, 700), type 3 with a 20 by 20 symbol and offsets 30 and 50 gives x =
        // 390 - 30 = 360 and y = 690 - 50 = 640.
        p.x = x + (type >= 3 && type <= 5 ? -dx : dx);
        p.y = y + (type == 0 || type == 3 || type == 7 ? -dy : dy);
    }
    return p;
}

void GriffeDrawer::DrawHandle(FrontNode* node, const FrontElement& e, const FrontRect& r, int type, int slot)
{
    const SymbolExtent extent{TXString(e.GetHandleName())};
    if (!extent.HasBounds())
        return;
    // Tested before the flat case, so a symbol that meets both conditions is drawn as a circle.
    if (extent.IsSquareInXZ()) {
        const double size = extent.GetFirstSize();
        DrawCircle(PlaceInRect(node, e, r, type, size, size, slot, e.GetHandleHorizontalOffset(slot),
                               e.GetHandleVerticalOffset(slot)),
                   size);
        return;
    }
    if (extent.IsFlat()) {
        // A strip along its edge, as long as the leaf; no offsets.
        const bool side = type == 1 || type == 4;
        const double w = side ? kStripThickness : r.right - r.left;
        const double h = side ? r.top - r.bottom : kStripThickness;
        // Slot -1 turns off the floor distance, which would otherwise move the strip away from its
        // edge.
        FillMarker(PlaceInRect(node, e, r, type, w, h, -1, 0, 0), w, h);
        return;
    }
    double w = extent.GetFirstSize(), h = extent.GetThirdSize();
    // A nonzero position turns the symbol by a quarter. The swap comes before PlaceInRect, which
    // uses half of each size to keep the symbol inside the leaf.
    if (e.GetHandlePosition(slot) != 0)
        std::swap(w, h);
    FillMarker(PlaceInRect(node, e, r, type, w, h, slot, e.GetHandleHorizontalOffset(slot),
                           e.GetHandleVerticalOffset(slot)),
               w, h);
}

void GriffeDrawer::DrawLock(FrontNode* node, const FrontElement& e, const FrontRect& leaf)
{
    FittingRecord* box = fFittings ? fFittings->FindLockBox(node->GetId()) : nullptr;
    if (!box)
        return;
    // Kept for GetLockId, which reports the last lock drawn in the walk.
    fLockId = box->GetComponentId();
    const LockSymbolExtent symbol(box->GetFirstAccessoryId());
    const double size = symbol.GetWidth();
    const bool drawer = !node->HasDoor() && node->HasDrawer();
    const bool twoLeaves = node->HasDoor() && node->IsDoorState2();
    // The lock box's own component id, not the node's, tells which leaf carries the lock.
    const bool secondLeaf = fLockId >= BaenderDrawer::kSecondLeafOffset;
    const FrontRect r = twoLeaves ? HalfRect(leaf, e.GetGap(4), secondLeaf) : leaf;
    // A pair's lock reads its edge letters on its own leaf: the inner edge is the right one of the first leaf.
    int type = e.GetLockPositionType(0, twoLeaves ? (secondLeaf ? 4 : 3) : 0, false, false);
    if (drawer) {
        // On a drawer type 6 goes to the top centre, 17 to the top right and 18 to the top left;
        // other types stay as they are.
        type = type == 6 ? 7 : type == 17 ? 3 : type == 18 ? 0 : type;
    } else {
        const char side = twoLeaves ? (secondLeaf ? 'r' : 'l') : e.GetHingeSide();
        const bool left = side == 'l';
        // On a door 6, 15 and 16 lie opposite the hinges at the centre, top and bottom: hinged
        // left, 15 becomes 3, the top right. In a pair the first leaf counts as hinged left and
        // the second as hinged right, which puts the lock on the edge where the leaves meet.
        if (type == 6)
            type = left ? 4 : 1;
        else if (type == 15)
            type = left ? 3 : 0;
        else if (type == 16)
            type = left ? 5 : 2;
    }
    const int slot = 3;
    // D4 is the vertical offset on a drawer but the horizontal one on a door, whose vertical
    // offset comes from the element's slot 3. The same slot decides in PlaceInRect whether the
    // lock is measured from the floor.
    const double dx = drawer ? 0.0 : box->GetD4();
    const double dy = drawer ? box->GetD4() : e.GetHandleVerticalOffset(slot);
    DrawCircle(PlaceInRect(node, e, r, type, size, size, slot, dx, dy), size);
}

// ---------------------------------------------------------------------------------------------
// AuszuegeDrawer

AuszuegeDrawer::AuszuegeDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings,
                               FrontDrawStyle* style)
    : FrontTraverser(root, controller, style), fFittings(fittings)
{
}

void AuszuegeDrawer::VisitNode(FrontNode* node, FrontElement* /*element*/)
{
    if (!node || !fFittings || !fFittings->HasSlide(node->GetId()))
        return;
    int kind = 0;
    BoxBody body = OutlineBody(*node, false, kind);
    body.OffsetAllFaces(kind, node->GetUpperBoardDimension(), node->GetLowerBoardDimension(), node->GetLinkedSize(),
                        node->GetRightLinkedSize(), 0, 0);
    // The height of the outline, not of the offset body, so the cuts below are shares of the
    // outline.
    const double h = node->GetOutlineMaxY() - node->GetOutlineMinY();
    switch (node->GetRunnerType()) {
    case 'N':
    case 'S':
        // Equal cuts at both ends leave a short piece in the middle: when h and the edge are both
        // 275, 100 goes at each end and 75 remains. The signs of the strengths thicken both lines
        // inwards.
        DrawRunnerLine(Shortened(body.GetEdgeLine2(), h / 2.75, h / 2.75), 4);
        DrawRunnerLine(Shortened(body.GetEdgeLine3(), h / 2.75, h / 2.75), -3);
        break;
    case 'U': {
        // The left side runs up from the bottom, the right side down to it: each keeps its lower quarter.
        const EdgeLine3D left = Shortened(body.GetEdgeLine2(), 0, 3 * h / 4);
        DrawRunnerLine(left, 3);
        DrawRunnerLine(Shortened(body.GetEdgeLine3(), 3 * h / 4, 0), -3);
        // Two pieces of the bottom edge, from each end inwards, as long as the shortened side line.
        const double piece = left.GetMaxY() - left.GetMinY();
        const EdgeLine3D bottom = body.GetEdgeLine1();
        if (bottom.GetSegmentCount() > 0) {
            const WorldPt3 a = bottom.GetStartPoint(), b = bottom.GetEndPoint();
            DrawRunnerLine(EdgeLine3D(a, a + Scaled(bottom.GetFirstSegment().GetUnitDirection(), piece)), -3);
            DrawRunnerLine(EdgeLine3D(b - Scaled(bottom.GetLastSegment().GetUnitDirection(), piece), b), -3);
        }
        break;
    }
    case 'Z':
        DrawRunnerLine(body.GetEdgeLine2(), 3);
        DrawRunnerLine(body.GetEdgeLine3(), -3);
        break;
    default: break;
    }
}

void AuszuegeDrawer::DrawRunnerLine(const EdgeLine3D& edge, int strength)
{
    const int step = strength < 0 ? -1 : 1;
    for (int s = 0; s < edge.GetSegmentCount(); ++s) {
        const Segment3D segment = edge.GetSegment(s);
        const WorldPt from = ToDevice(segment.GetStartXY()), to = ToDevice(segment.GetEndXY());
        DrawDeviceLine(from, to);
        // Judged for each segment on its view points, so the extra lines go sideways from a steep
        // segment and up or down from a flat one. Strength 4 gives five lines in all, strength -3
        // gives four.
        const bool upright = std::fabs(to.x - from.x) < std::fabs(to.y - from.y);
        for (int i = 1; i <= std::abs(strength); ++i) {
            const WorldPt shift = upright ? WorldPt(i * step, 0) : WorldPt(0, i * step);
            DrawDeviceLine(WorldPt(from.x + shift.x, from.y + shift.y), WorldPt(to.x + shift.x, to.y + shift.y));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// SchrankrohreDrawer

SchrankrohreDrawer::SchrankrohreDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings,
                                       FrontDrawStyle* style)
    : FrontTraverser(root, controller, style), fFittings(fittings)
{
}

bool SchrankrohreDrawer::GetRailEnds(FrontNode* node, const FittingRecord& rail, WorldPt& start, WorldPt& end)
{
    if (!node || !GetRoot())
        return false;
    WorldPt3 left, right;
    clothes_rails::ComputeRailEnds(&rail, *GetRoot(), *node, left, right);
    // The depth is dropped, because the picture shows the front view.
    start = WorldPt(left.x, left.y);
    end = WorldPt(right.x, right.y);
    return true;
}

void SchrankrohreDrawer::VisitNode(FrontNode* node, FrontElement* /*element*/)
{
    const FittingRecord* rail = node && fFittings ? fFittings->FindClothesRail(node->GetId()) : nullptr;
    WorldPt a, b;
    if (!rail || !GetRailEnds(node, *rail, a, b))
        return;
    DrawRail(a, b, rail->GetD14(), rail->GetD18());
}

void SchrankrohreDrawer::DrawRail(WorldPt a, WorldPt b, double thickness, double distance)
{
    // The outline is level, whatever the slope between the ends. From (100, 1500) to (900, 1500)
    // with thickness 30 and distance 50 it is 800 long and centred at (500, 1435), so its upper
    // edge lies at 1450.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    DrawRectangle(WorldPt(a.x + length / 2, a.y - distance - thickness / 2), length, thickness);
}

// ---------------------------------------------------------------------------------------------
// AusklinkungenDrawer

AusklinkungenDrawer::AusklinkungenDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
    : FrontTraverser(root, controller, style)
{
}

void AusklinkungenDrawer::VisitNode(FrontNode* node, FrontElement* /*element*/)
{
    // Nodes with children are passed over; their leaves are visited on their own.
    if (!node || node->GetFirstChild() || !node->HasNotchValues())
        return;
    int kind = 0;
    const BoxBody body = OutlineBody(*node, true, kind);
    // A neighbour's board stands for the side, twice when it is paired.
    auto sideThickness = [&](double own, int32_t neighbourId) {
        // A neighbour with a first side of 19 counts as 19, or as 38 when paired. The node's own
        // value is used only if no node with that id is found.
        if (const FrontNode* n = FindFrontNodeById(fRoot, neighbourId))
            return n->IsPaired() ? 2 * n->GetFirstSideDimension() : n->GetFirstSideDimension();
        return own;
    };
    const double e = sideThickness(node->GetFirstSideDimension(), node->GetSideNeighbour1());
    const double f = sideThickness(node->GetSecondSideDimension(), node->GetSideNeighbour2());
    // A board counts only when its flag is set and the node does not touch the carcass there;
    // otherwise the face is offset by 0.
    const double c = node->GetKBOFlag() && !node->TouchesCarcassTop() ? node->GetUpperBoardDimension() : 0.0;
    const double g = node->GetKBUFlag() && !node->TouchesCarcassBottom() ? node->GetLowerBoardDimension() : 0.0;
    BoxBody outer = body, inner = body;
    outer.OffsetAllFaces(kind, c, g, -e, f, 0, 0);
    inner.OffsetAllFaces(kind, c, g, e, 0, 0, 0);
    FrontNode* first = FindFrontNodeById(fRoot, node->GetSideNeighbour1());
    // A side is filled when it has no neighbour node or when the neighbour has notch values too. A
    // neighbour without them leaves the side empty.
    if (!first || first->HasNotchValues())
        FillNotch(outer.GetEdgeLine2(), inner.GetEdgeLine2());
    FrontNode* second = FindFrontNodeById(fRoot, node->GetSideNeighbour2());
    if (!second || second->HasNotchValues())
        FillNotch(outer.GetEdgeLine3(), inner.GetEdgeLine3());
}

void AusklinkungenDrawer::FillNotch(const EdgeLine3D& outer, const EdgeLine3D& inner)
{
    FixedPointList points;
    AppendEdgePoints(&points, outer);
    // Going out along one edge and back along the other gives a closed ring; with both in the same
    // direction the polygon would cross itself.
    AppendEdgePointsReversed(&points, inner);
    if (points.GetCount() == 0 || !fCanvas)
        return;
    // The fill takes the colour of the current pen index, and the canvas gets its former fill
    // colour back for the next primitive.
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(PicturePainter::ColourOfIndex(fCanvas->GetColourIndex()));
    FillPolygon(&points);
    fCanvas->SetFillColour(kept);
}
