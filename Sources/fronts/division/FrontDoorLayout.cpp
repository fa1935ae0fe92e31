// The doors and blind fronts of the front tree: the gaps and depth of a node's front, single fronts,
// double fronts split at their middle, and doors of several (or folding) leaves, each leaf laid out on a
// copy of its node that is dropped after its build.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/AcrossRange.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kSqrt2 = 1.414213;
constexpr double kCornerCut = 0.001;

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// The set-back of the board on one side of a node: a dividing board's front offset, 0 at the carcass.
double SideSetback(const FrontAufteilungModel& model, int32_t neighbour)
{
    if (neighbour <= 0)
        return 0;
    const FrontNode* n = model.FindNode(neighbour);
    return n ? n->GetDividerSideValue() : 0;
}

// The offset value of the node's door fitting: the first "DOOR" fitting of the id, or the second when
// the first is not of kind 2; 0 without one.
double DoorFittingOffset(CabinetUnit& unit, int32_t id, bool* found = nullptr)
{
    if (found)
        *found = false;
    if (!unit.GetFittings())
        return 0;
    FittingList& list = unit.GetFittings()->GetList();
    FittingRecord* r = list.FindNth(kCodeDOOR, id, 0, '*');
    if (r && r->GetFittingKind() != 2)
        r = list.FindNth(kCodeDOOR, id, 1, '*');
    if (!r)
        return 0;
    if (found)
        *found = true;
    return r->GetOffsetValue();
}

// The strip bevel of a handle strip for a board of thickness t.
double StripBevel(const FrontElement& e, double t)
{
    const double angle = e.GetHandleRailAngle();
    if (angle == 0)
        return 0;
    return t * std::tan((90 - angle) * M_PI / 180);
}

// The part of the outline on one side of a cut across x (kind 2: its range across the width).
Extended2DPoly CutX(const Extended2DPoly& o, double x, bool keepLeft)
{
    Extended2DPoly part = o;
    if (o.GetKind() == 2) {
        if (keepLeft)
            SetAcrossRange(part, o.GetZMin(), x);
        else
            SetAcrossRange(part, x, o.GetZMax());
        return part;
    }
    int cutEdge = 0;
    o.CutAtXInto(x, keepLeft ? 0 : 1, false, cutEdge, part, nullptr, nullptr);
    return part;
}

// The part below (keepLower) or above y.
Extended2DPoly CutY(const Extended2DPoly& o, double y, bool keepLower)
{
    Extended2DPoly part = o;
    int cutEdge = 0;
    o.CutAtYInto(y, keepLower ? 1 : 0, false, cutEdge, part, nullptr, nullptr);
    return part;
}

double MinX(const Extended2DPoly& o) { return o.GetKind() == 2 ? o.GetZMin() : o.GetPointsMinX(); }
double MaxX(const Extended2DPoly& o) { return o.GetKind() == 2 ? o.GetZMax() : o.GetPointsMaxX(); }

// The part of a plan outline (its reference points taken as its points) on one side of the line through p
// along u (side 0 its left seen along u, 1 its right): turned so that the line stands upright, cut plumb
// (a hair's breadth beside it, the line may run along an edge), turned back. The cut edge becomes the
// part's right side (side 0) or left side.
Extended2DPoly PartAlong(const Extended2DPoly& o, const WorldPt& p, const WorldPt& u, int side,
                         double hair = kCornerCut)
{
    const double angle = 90 - std::atan2(u.y, u.x) * 180 / M_PI;
    Extended2DPoly turned = o;
    turned.RotatePoints(angle);
    turned.StoreReferencePoints();
    const double x = TransformPoint2D(p, TransformMatrix::RotationZ(angle)).x;
    Extended2DPoly part;
    turned.CutAtXSimple(part, side == 0 ? x - hair : x + hair, side);
    // Turned back as the cut leaves it: its chain as the reference points, then aligned.
    part.RestoreReferencePoints();
    part.RotatePoints(-angle);
    part.ComputeEdgeNormals();
    part.StoreReferencePoints();
    part.AlignSideEdges();
    part.UpdateSize();
    return part;
}

// The two parts of a plan outline on either side of the line through p along u, the left one first: the
// left seen from the front, looking along the line into the outline. Not the one reaching further to the
// left: where the line leaves through the outline's left side both parts reach it, and a hair decided.
std::pair<Extended2DPoly, Extended2DPoly> CutAlong(const Extended2DPoly& o, const WorldPt& p, const WorldPt& u)
{
    constexpr double kProbe = 0.1;
    const bool inward = o.ContainsPoint(WorldPt(p.x + kProbe * u.x, p.y + kProbe * u.y));
    Extended2DPoly a = PartAlong(o, p, u, 0), b = PartAlong(o, p, u, 1);
    if (!inward)
        std::swap(a, b);
    return {a, b};
}

// Where a double door over a plan whose left or right side slants is cut so that its leaves show equal
// faces: a leaf beside a slanted side runs out to that side's line at its front face (by its depth before
// the plan's front) and keeps its gap square to the side. Square sides keep the given middle.
double MiddleOfSlantedFront(const Extended2DPoly& o, double left, double right, double depthLeft, double depthRight,
                            double middle)
{
    constexpr double kSlant = 1e-6, kEnd = 1e-3;
    double front = 0, ends[2] = {0, 0};
    bool found[2] = {false, false}, slanted = false, hasFront = false;
    // One straight front across the plan, its line the leaves' depth counts from.
    for (int i = 0; i < o.GetVertexCount() && i < Extended2DPoly::kMaxEdges; ++i) {
        if (o.GetSideCode(i) != kSideFront)
            continue;
        if (hasFront || std::fabs(o.GetEndPoint(i).y - o.GetStartPoint(i).y) > kSlant)
            return middle;
        front = o.GetStartPoint(i).y, hasFront = true;
    }
    for (int i = 0; i < o.GetVertexCount() && i < Extended2DPoly::kMaxEdges && hasFront; ++i) {
        const int32_t code = o.GetSideCode(i);
        if (code != kSideLeft && code != kSideRight)
            continue;
        const int side = code == kSideLeft ? 0 : 1;
        const WorldPt a = o.GetStartPoint(i), b = o.GetEndPoint(i);
        // A side of two edges (a cut corner's diagonal and the square side behind it): the leaf meets the one
        // from the front's end.
        if (std::fabs(a.y - front) > kEnd && std::fabs(b.y - front) > kEnd)
            continue;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (found[side] || std::fabs(b.y - a.y) < kSlant || length < kSlant)
            return middle;
        found[side] = true;
        slanted = slanted || std::fabs(b.x - a.x) > kSlant;
        const double y = front - (side == 0 ? depthLeft : depthRight);
        const double gap = (side == 0 ? left : -right) * length / std::fabs(b.y - a.y);
        ends[side] = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y) + gap;
    }
    return found[0] && found[1] && slanted ? (ends[0] + ends[1]) / 2 : middle;
}

double Dot(const WorldPt& a, const WorldPt& b) { return a.x * b.x + a.y * b.y; }
double Cross(const WorldPt& a, const WorldPt& b) { return a.x * b.y - a.y * b.x; }

// One front edge of a door over a front corner, seen from the corner: the direction to its far end and the
// normal into the outline.
struct CornerEdge {
    WorldPt along, in;
};

// The two front edges that meet at the corner, the one the left leaf closes first (its far end on the left
// of a viewer facing it); false when the outline does not give them.
bool FrontCornerEdges(const Extended2DPoly& o, const WorldPt& corner, CornerEdge edges[2])
{
    constexpr double kSamePoint = 1e-6, kProbe = 0.1;
    int found = 0;
    for (int i = 0; i < o.GetVertexCount() && i < Extended2DPoly::kMaxEdges && found < 2; ++i) {
        if (o.GetSideCode(i) != kSideFront)
            continue;
        const WorldPt a = o.GetStartPoint(i), b = o.GetEndPoint(i);
        const bool atStart = std::hypot(a.x - corner.x, a.y - corner.y) < kSamePoint;
        if (!atStart && std::hypot(b.x - corner.x, b.y - corner.y) >= kSamePoint)
            continue;
        CornerEdge& e = edges[found++];
        const WorldPt farEnd = atStart ? b : a;
        const double l = std::hypot(farEnd.x - corner.x, farEnd.y - corner.y);
        if (l < kSamePoint)
            return false;
        e.along = WorldPt((farEnd.x - corner.x) / l, (farEnd.y - corner.y) / l);
        // Whichever way the ring runs: the normal whose side of the edge's middle lies inside.
        e.in = WorldPt(-e.along.y, e.along.x);
        const WorldPt middle((corner.x + farEnd.x) / 2, (corner.y + farEnd.y) / 2);
        if (!o.ContainsPoint(WorldPt(middle.x + kProbe * e.in.x, middle.y + kProbe * e.in.y)))
            e.in = WorldPt(-e.in.x, -e.in.y);
    }
    if (found < 2)
        return false;
    if (Cross(edges[0].in, edges[0].along) < 0)
        std::swap(edges[0], edges[1]);
    return true;
}

// A copy of the node for one half or leaf: no parent, children, siblings or division entries.
std::unique_ptr<FrontNode> LeafCopy(const FrontNode& node)
{
    auto copy = std::make_unique<FrontNode>(node);
    copy->Detach();
    copy->SetParent(nullptr);
    for (int i = 0; i < 7; ++i) {
        copy->SetDivisionValue(i, 0);
        copy->SetDivisionCode(i, 0);
    }
    return copy;
}

}  // namespace

bool FaceFrameMemberOnEdge(const CabinetUnit& unit, const FrontNode& node, char side, const FrontNode* root)
{
    int32_t neighbour = node.GetSideNeighbour1();
    bool member = unit.HasFaceFrameLeft();
    switch (side) {
    case 'r': neighbour = node.GetSideNeighbour2(), member = unit.HasFaceFrameRight(); break;
    case 'o': neighbour = node.GetSideNeighbour3(), member = unit.HasFaceFrameTop(); break;
    case 'u': neighbour = node.GetSideNeighbour4(), member = unit.HasFaceFrameBottom(); break;
    default: break;
    }
    if (neighbour < 0)
        return neighbour >= -4 && member;
    const FrontNode* divider = FindFrontNodeById(root, neighbour);
    return divider && divider->GetFaceFrameFlag();
}

bool FrontAufteilungModel::EdgeOnFaceFrame(const FrontNode& node, char side) const
{
    return fUnit && fUnit->HasFaceFrame() && FaceFrameMemberOnEdge(*fUnit, node, side, fRoot.get());
}

double FrontAufteilungModel::HingePlatePacking(FrontNode& node, char side) const
{
    if (!EdgeOnFaceFrame(node, side))
        return 0;
    // A carcass edge's member past the carcass board (read from the unit: the lists ask it of a front not
    // laid out); beside a middle side or a shelf its own frame piece past the divider's face, both from the
    // divider's middle.
    CabinetUnit& u = *fUnit;
    double member = 0, board = 0;
    int32_t neighbour = node.GetSideNeighbour1();
    switch (side) {
    case 'r':
        neighbour = node.GetSideNeighbour2();
        member = u.GetFaceFrameWidthRight() - u.GetFaceFrameDistanceRight(), board = u.GetRightSideThickness();
        break;
    case 'o':
        neighbour = node.GetSideNeighbour3();
        member = u.GetFaceFrameWidthTop() - u.GetFaceFrameDistanceTop(), board = u.GetTopBoardThickness();
        break;
    case 'u':
        neighbour = node.GetSideNeighbour4();
        member = u.GetFaceFrameWidthBottom() - u.GetFaceFrameDistanceBottom(), board = u.GetBottomBoardThickness();
        break;
    default: member = u.GetFaceFrameWidthLeft() - u.GetFaceFrameDistanceLeft(), board = u.GetLeftSideThickness(); break;
    }
    if (neighbour >= 0) {
        switch (side) {
        case 'r': member = node.GetFaceFrameRightDimension(u), board = node.GetRightDividerThickness(); break;
        case 'o': member = node.GetFaceFrameTopDimension(u), board = node.GetUpperBoardDimension(); break;
        case 'u': member = node.GetFaceFrameBottomDimension(u), board = node.GetLowerBoardDimension(); break;
        default: member = node.GetFaceFrameLeftDimension(u), board = node.GetLeftDividerThickness(); break;
        }
    }
    constexpr double kPlatePackingStep = 0.5;
    return member > board ? PackingAsBought(member - board, kPlatePackingStep) : 0;
}

namespace {

// How a side's edge runs from the front's end toward the back: 1 away from the front's middle (flaring
// outward), -1 toward it (leaning inward), 0 square to the front or no such edge.
int SideSlantInPlan(const Extended2DPoly& o, char side)
{
    constexpr double kSamePoint = 1e-3, kMinBack = 0.1, kMaxBack = 0.999;
    const int n = std::min<int>(o.GetVertexCount(), Extended2DPoly::kMaxEdges);
    // One straight front across the plan (an L unit's or a corner's front of two edges has sides square to
    // its ends).
    bool hasFront = false;
    WorldPt end;
    for (int i = 0; i < n; ++i) {
        if (o.GetSideCode(i) != kSideFront)
            continue;
        const WorldPt a = o.GetStartPoint(i), b = o.GetEndPoint(i);
        if (hasFront || std::fabs(b.y - a.y) > kSamePoint)
            return 0;
        end = (side == 'r') == (b.x > a.x) ? b : a, hasFront = true;
    }
    const int32_t code = side == 'r' ? kSideRight : side == 'l' ? kSideLeft : 0;
    for (int i = 0; i < n && hasFront && code; ++i) {
        if (o.GetSideCode(i) != code)
            continue;
        WorldPt a = o.GetStartPoint(i), b = o.GetEndPoint(i);
        if (std::hypot(b.x - end.x, b.y - end.y) < kSamePoint)
            std::swap(a, b);
        if (std::hypot(a.x - end.x, a.y - end.y) >= kSamePoint)
            continue;
        // The side's edge from the front's end toward the back, slanted as far as the carcass builder turns a
        // plate on it.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double back = length > kSamePoint ? std::fabs(b.y - a.y) / length : 0;
        if (back <= kMinBack || back > kMaxBack)
            return 0;
        return (side == 'r' ? b.x - a.x : a.x - b.x) > 0 ? 1 : -1;
    }
    return 0;
}

}  // namespace

bool FrontAufteilungModel::SideFlaresOutward(const Extended2DPoly& o, char side) { return SideSlantInPlan(o, side) > 0; }

bool FrontAufteilungModel::SideLeansInward(const Extended2DPoly& o, char side) { return SideSlantInPlan(o, side) < 0; }

bool FrontAufteilungModel::HingePlateOnSlantBlock(const FrontNode& node, char side) const
{
    if (side != 'l' && side != 'r')
        return false;
    // Beside a middle side the plate stands on that side's square face.
    if ((side == 'r' ? node.GetSideNeighbour2() : node.GetSideNeighbour1()) >= 0)
        return false;
    return node.GetOutline().GetKind() == 0 && SideFlaresOutward(node.GetOutline(), side);
}

double FrontAufteilungModel::PackingAsBought(double thickness, double step)
{
    // A hair over a step (a width typed in tenths read back) is not the next step.
    constexpr double kTolerance = 0.01;
    return thickness > 0 ? std::ceil(thickness / step - kTolerance) * step : 0;
}

TXString FrontAufteilungModel::PlatePackingArticle(double thickness, TXString* size)
{
    const long tenths = std::lround(thickness * 10);
    TXString text;
    text << int(tenths / 10);
    if (tenths % 10 != 0)
        text << "." << int(tenths % 10);
    if (size)
        *size = text;
    TXString article = "MI-PP";
    article << text;
    return article;
}

TXString FrontAufteilungModel::RunnerSpacerArticle(double thickness, TXString* size)
{
    TXString text;
    text << int(std::lround(thickness));
    if (size)
        *size = text;
    TXString article = "MI-DS";
    article << text;
    return article;
}

void FrontAufteilungModel::AdjustGapsForNeighbourBoards(const FrontNode* node, char type, double frontOffset,
                                                        double frontThickness, bool faceFrame, double& top,
                                                        double& bottom, double& left, double& right) const
{
    if (!node || !fUnit || type == 'g')
        return;
    CabinetUnit& unit = *fUnit;
    const double d = frontOffset - frontThickness;
    auto grows = [&](int32_t neighbour, bool edge) {
        return type == 'z' || SideSetback(*this, neighbour) < d || (faceFrame && edge);
    };
    // Beside or over a segment with no divider between them there is no board to give way to: the side or
    // board dimension the node keeps there is the carcass's it took from its parent. The divider belongs to
    // the segment right of or over it (the node's own on its left and below).
    auto board = [node](int32_t neighbour) {
        const FrontNode* n = neighbour >= 0 ? FindFrontNodeById(node->GetRoot(), neighbour) : nullptr;
        return !n || n->GetKindLetter() > ' ';
    };
    const auto member = [&](char side) { return FaceFrameMemberOnEdge(unit, *node, side, fRoot.get()); };
    if (grows(node->GetSideNeighbour3(), member('o')) && board(node->GetSideNeighbour3()))
        top += node->GetFaceFrameTopDimension(unit);
    if (grows(node->GetSideNeighbour4(), member('u')) && board(node->GetSideNeighbour4()))
        bottom += node->GetFaceFrameBottomDimension(unit);
    if (grows(node->GetSideNeighbour1(), member('l')) && board(node->GetSideNeighbour1()))
        left += node->GetFaceFrameLeftDimension(unit);
    if (grows(node->GetSideNeighbour2(), member('r')) && board(node->GetSideNeighbour2()))
        right += node->GetFaceFrameRightDimension(unit);
}

void FrontAufteilungModel::BaseFrontGaps(const FrontNode& node, const FrontElement& e, double& left, double& right,
                                         double& top, double& bottom) const
{
    const double t = GetFrontBoardThicknessOf(e);
    left = e.GetGap(0);
    right = e.GetGap(1);
    top = e.GetGap(2);
    bottom = e.GetGap(3);
    if (e.GetHandleRailFlag()) {
        const double strip = e.GetHandlePosition(2) - StripBevel(e, t);
        switch (e.GetHandleRailPositionType()) {
        case 1: left += strip; break;
        case 4: right += strip; break;
        case 7: top += strip; break;
        case 8: bottom += strip; break;
        default: break;
        }
    }

    // Sizes given over the fronts: a front at the carcass runs over the filling beside it, or down over
    // the plinth, and keeps its gap on both sides of that.
    const FrontNode* parent = node.GetParent() ? node.GetParent() : &node;
    if (!fUnit)
        return;
    CabinetUnit& unit = *fUnit;
    const FillingsModel* fillings = unit.GetFillingsModel();
    if (parent->GetFrontDimensionFlag()) {
        constexpr int16_t kFillingOverFront = 2;
        if (parent->GetOrientation() == 'V') {
            if (fillings && node.GetSideNeighbour1() == kCarcassLeft && fillings->GetDSLeftKind() == kFillingOverFront)
                left = fillings->GetDSLeftValue() + 2 * left;
            if (fillings && node.GetSideNeighbour2() == kCarcassRight &&
                fillings->GetDSRightKind() == kFillingOverFront)
                right = fillings->GetDSRightValue() + 2 * right;
        } else {
            if (fillings && node.GetSideNeighbour3() == kCarcassTop && fillings->GetCorniceKind() == kFillingOverFront)
                top = fillings->GetRecord()->GetUeberschlagOben() + 2 * top;
            if (node.GetSideNeighbour4() == kCarcassBottom && unit.HasPlinth())
                bottom = unit.GetBottomBoardThickness() + 2 * bottom - unit.GetPlinthHeight();
        }
    }
}

void FrontAufteilungModel::ComputeFrontGaps(const FrontNode* node, double& left, double& right, double& top,
                                            double& bottom, double& depth, bool invertFront)
{
    left = right = top = bottom = depth = 0;
    if (!node || !fUnit)
        return;
    const FrontElement* element = node->GetActiveElement();
    if (!element)
        return;
    const FrontElement& e = *element;
    CabinetUnit& unit = *fUnit;
    char type = Lower(e.GetTypeCode());
    if (type == 's' || type == 'b')
        type = 'a';
    else if (type == 'i' || type == 'c' || type == 'o')
        type = 'z';
    const double t = GetFrontBoardThicknessOf(e);

    BaseFrontGaps(*node, e, left, right, top, bottom);

    const Extended2DPoly& outline = node->Outline();
    if (outline.GetKind() == 0 && unit.GetCarcassJointKind() == 'I' && type == 'a') {
        if (node->GetSideNeighbour1() < 0 && std::fabs(outline.CornerCosine(3, 5)) > 0.01)
            left += node->GetFirstSideDimension();
        if (node->GetSideNeighbour2() < 0 && std::fabs(outline.CornerCosine(4, 5)) > 0.01)
            right += node->GetSecondSideDimension();
    }

    const bool faceFrame = unit.GetFaceFrameKind() != 'N';
    if (faceFrame) {
        if (type == 'a') {
            depth = GetFaceFrameThicknessOf(unit);
            // A front standing before dividers set back behind it is set into the carcass's opening: on a face
            // frame it stands in the frame's opening, in its plane, within its gaps of the members; a front laid
            // on the frame overlays them by its gaps.
            const bool inOpening = node->GetDividerSideValue() > 0;
            if (!inOpening && EdgeOnFaceFrame(*node, 'o'))
                top = -top;
            if (!inOpening && EdgeOnFaceFrame(*node, 'u'))
                bottom = -bottom;
            if (!inOpening && EdgeOnFaceFrame(*node, 'l'))
                left = -left;
            if (!inOpening && EdgeOnFaceFrame(*node, 'r'))
                right = -right;
        } else {
            depth = t;
        }
    }
    const double frontThickness = e.GetSetback();
    AdjustGapsForNeighbourBoards(node, type, node->GetDividerSideValue(), frontThickness, faceFrame, top, bottom,
                                 left, right);
    if (type == 'z')
        depth -= frontThickness;
    else if (type == 'g')
        depth += frontThickness;
    else
        depth += t + (invertFront ? -frontThickness : frontThickness);

    // The hinge's distance holds a door off the carcass edge it overlays; a door set into the opening has no
    // edge before it and stands flush, back by its recess only.
    bool found = false;
    const double offset = type == 'z' ? 0.0 : DoorFittingOffset(unit, node->GetId(), &found);
    if (found)
        depth += invertFront ? -offset : offset;
}

MCObjectHandle FrontAufteilungModel::LayoutSingleFront(FrontNode* node, bool noPullOut, uint8_t& open)
{
    open = 0;
    if (!node || !node->GetActiveElement())
        return nullptr;
    FrontBuildRequest request;
    request.node = node;
    request.noPullOut = noPullOut;
    double left = 0, right = 0, top = 0, bottom = 0;
    ComputeFrontGaps(node, left, right, top, bottom, request.depth, false);
    request.gaps[0] = top;
    request.gaps[1] = bottom;
    request.gaps[2] = left;
    request.gaps[3] = right;
    open = node->GetActiveElement()->GetOpeningAngle1() != 0 ? 1 : 0;
    return BuildFront(request);
}

bool FrontAufteilungModel::LayoutDoorLeaves(FrontNode* node, bool noPullOut, int leafRole)
{
    if (!node || !fUnit)
        return false;
    FrontElement& door = node->GetDoor();
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    const double m = door.GetGap(4);
    if (leafRole == 3)
        right = m / 2;
    else if (leafRole == 4)
        left = m / 2;
    const double opening = door.GetOpeningAngle1();
    const Extended2DPoly outline = node->GetOutline();

    if (door.GetState() == 2) {
        // The halves are cut from the outline at its middle (kind 2: their ranges across the width).
        std::unique_ptr<FrontNode> copy = LeafCopy(*node);
        const double x = (MinX(outline) + MaxX(outline)) / 2;
        copy->GetDoor().SetState(1);
        copy->GetDoor().SetHingeSide('l');
        copy->SetOutline(CutX(outline, x, true));
        bool r = LayoutDoorLeaves(copy.get(), noPullOut, 3);
        copy->GetDoor().SetHingeSide('r');
        copy->SetOutline(CutX(outline, x, false));
        copy->SetId(copy->GetId() + kSecondLeafIdOffset);
        r = LayoutDoorLeaves(copy.get(), noPullOut, 4) || r;
        copy->SetId(copy->GetId() - kSecondLeafIdOffset);
        return r;
    }

    const int n = door.GetSecondCode();
    if (n <= 0)
        return false;
    const char hinge = Lower(door.GetHingeSide());
    const bool sideBySide = hinge == 'l' || hinge == 'r';
    double s0 = 0, end = 0;
    switch (hinge) {
    case 'r': s0 = MaxX(outline), end = MinX(outline) + left + right + (n - 1) * m; break;
    case 'u': s0 = outline.GetPointsMinY(), end = outline.GetPointsMaxY() - top - bottom - (n - 1) * m; break;
    case 'o': s0 = outline.GetPointsMaxY(), end = outline.GetPointsMinY() + top + bottom + (n - 1) * m; break;
    default: s0 = MinX(outline), end = MaxX(outline) - left - right - (n - 1) * m; break;
    }
    const double w = (end - s0) / n;
    const char type = Lower(door.GetTypeCode());
    const double fold = type == 'd' || type == 'e' ? (1 - std::cos(std::fabs(opening) * M_PI / 180)) * w / 1.3 : 0;
    const double panel = door.GetThickness();

    // The leaf's gaps: the node's on its outer sides, half the middle gap between leaves.
    double lg = left, rg = right, tg = top, bg = bottom;
    switch (hinge) {
    case 'r': lg = m / 2; break;
    case 'u': tg = m / 2; break;
    case 'o': bg = m / 2; break;
    default: rg = m / 2; break;
    }
    // Each leaf is cut from what is left of the opening (ranges across the width for kind 2).
    Extended2DPoly remaining = outline;
    double c = s0;
    WorldPt3 previousFar;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            switch (hinge) {
            case 'r': lg = left; break;
            case 'u': tg = top; break;
            case 'o': bg = bottom; break;
            default: rg = right; break;
            }
        }
        Extended2DPoly leafOutline;
        if (sideBySide) {
            c += hinge == 'l' ? lg + w + rg : w - lg - rg;
            double at = c;
            if (GetCornerFlag())
                at = hinge == 'l' ? c - panel / kSqrt2 : c + kCornerCut;
            leafOutline = CutX(remaining, at, hinge == 'l');
        } else {
            c += hinge == 'u' ? bg + w + tg : w - tg - bg;
            leafOutline = CutY(remaining, c, hinge == 'u');
        }
        const double l = lg, r = rg, t = tg, b = bg;

        std::unique_ptr<FrontNode> leaf = LeafCopy(*node);
        leaf->SetOutline(leafOutline);
        if (i > 0)
            leaf->GetDoor().SetHandleName("");
        FrontBuildRequest request;
        request.node = leaf.get();
        request.noPullOut = noPullOut;
        request.gaps[0] = t;
        request.gaps[1] = b;
        request.gaps[2] = l;
        request.gaps[3] = r;
        request.depth = depth;
        request.leaf = i;
        request.wantsAxis = true;
        request.extendBefore = i > 0 ? m / 2 : 0;
        request.extendAfter = i < n - 1 ? m / 2 : 0;
        const MCObjectHandle built = BuildFront(request);
        // The first leaf hangs on the carcass: the hinges are placed on the node's own leaf.
        if (i == 0) {
            node->GetBody(4) = leaf->GetBody(4);
            node->GetPoint(0) = leaf->GetPoint(0);
            node->SetModelValue(0, leaf->GetModelValue(0));
            node->SetObjectHandle(kFrontHandleGroup, 0, leaf->GetObjectHandle(kFrontHandleGroup, 0));
        }

        if (opening != 0) {
            const WorldPt3 a = request.axis.GetStart(), b = request.axis.GetEnd();
            // In body coordinates (y and z of the drawing exchanged) the leaf turns the other way.
            const WorldPt3 nearPoint = RotateAboutAxis(request.nearPoint, a, b, -request.opening);
            WorldPt3 farPoint = RotateAboutAxis(request.farPoint, a, b, -request.opening);
            IHostDocument& doc = Host().Document();
            if (i == 0) {
                if (built && fold != 0)
                    doc.Move3D(built, fold, 0, 0);
            } else {
                const WorldPt3 d = previousFar - nearPoint;
                if (built)
                    doc.Move3D(built, d.x + fold, d.z, d.y);
                farPoint = farPoint + d;
            }
            previousFar = farPoint;
        }

        if (sideBySide) {
            double at = c;
            if (GetCornerFlag())
                at = hinge == 'l' ? c + kCornerCut : c - panel / kSqrt2;
            remaining = CutX(remaining, at, hinge != 'l');
            if (hinge == 'l')
                lg = m / 2;
            else
                rg = m / 2;
        } else {
            remaining = CutY(remaining, c, hinge != 'u');
            if (hinge == 'u')
                bg = m / 2;
            else
                tg = m / 2;
        }
    }
    return opening != 0;
}

bool FrontAufteilungModel::LayoutDoubleFront(FrontNode* node, bool noPullOut)
{
    if (!node || !fUnit)
        return false;
    FrontElement* element = node->GetActiveElement();
    if (!element)
        return false;
    FrontElement& e = *element;
    CabinetUnit& unit = *fUnit;
    const double f0 = node->GetDividerSideValue();
    const bool faceFrame = unit.GetFaceFrameKind() != 'N';
    double v = e.GetThickness();
    if (e.GetKind() == 2)
        v = GetFrontProfileHeight(e.GetStileName(), e.GetRailName());
    else if (e.GetKind() == 1)
        v = e.GetFrameThickness();

    Extended2DPoly o = node->GetOutline();
    const int k = o.GetKind();
    const int h = e.GetHandleRailFlag() ? e.GetHandleRailPositionType() : -1;
    const double s = e.GetHandlePosition(2);
    double left = e.GetGap(0) + (h == 1 ? s : 0);
    double right = e.GetGap(1) + (h == 4 ? s : 0);
    double top = e.GetGap(2) + (h == 7 ? s : 0);
    double bottom = e.GetGap(3) + (h == 8 ? s : 0);
    const double middle = e.GetGap(4) + (h == 10 ? 2 * s : 0);

    char y = Lower(e.GetTypeCode());
    const double t = e.GetSetback();
    const bool sliding = y == 's' || y == 'i';
    if (y == 's')
        y = 'a';
    else if (y == 'i')
        y = 'z';
    double dL = 0, dR = 0;
    if (y == 'z' || y == 'g') {
        dL = sliding ? -2 * t - v : -t;
        dR = -t;
    } else {
        dL = sliding ? 2 * v + t : v + t;
        dR = sliding ? v : v + t;
    }
    if (y != 'z') {
        dL += DoorFittingOffset(unit, node->GetId());
        dR += DoorFittingOffset(unit, node->GetId() + kSecondLeafIdOffset);
    }

    if (k == 0 && unit.GetCarcassJointKind() == 'I') {
        if (node->GetSideNeighbour1() == -1)
            left += node->GetFirstSideDimension();
        if (node->GetSideNeighbour2() == -2)
            right += node->GetSecondSideDimension();
    }
    if (faceFrame) {
        if (y == 'a') {
            const double ff = GetFaceFrameThicknessOf(unit);
            dL += ff;
            dR += ff;
            if (EdgeOnFaceFrame(*node, 'o'))
                top = -top;
            if (EdgeOnFaceFrame(*node, 'u'))
                bottom = -bottom;
            if (EdgeOnFaceFrame(*node, 'l'))
                left = -left;
            if (EdgeOnFaceFrame(*node, 'r'))
                right = -right;
        } else {
            dL += v;
            dR += v;
        }
    }
    AdjustGapsForNeighbourBoards(node, y, f0, t, faceFrame, top, bottom, left, right);

    BoxBody body;
    o.FillBodyEdges(body);
    double x = (body.GetEdgeLine(2).GetMinX() + left + body.GetEdgeLine(3).GetMaxX() - right) / 2;
    if (k == 0)
        x = MiddleOfSlantedFront(o, left, right, dL, dR, x);
    o.Normalize(false);
    Extended2DPoly l = o, r = o;
    if (k == 2) {
        SetAcrossRange(l, o.GetZMin(), x);
        SetAcrossRange(r, x, o.GetZMax());
    } else {
        // Each leaf is its part of the outline cut plumb at the middle, whatever the sides do.
        o.CutAtXSimple(l, GetCornerFlag() ? x - kCornerCut : x, 0);
        o.CutAtXSimple(r, x + (GetCornerFlag() ? e.GetThickness() / kSqrt2 : 0), 1);
    }

    const char hinge = e.GetHingeSide();
    node->SetOutline(l);
    e.SetHingeSide('l');
    FrontBuildRequest leftLeaf;
    leftLeaf.node = node;
    leftLeaf.noPullOut = noPullOut;
    leftLeaf.gaps[0] = top, leftLeaf.gaps[1] = bottom, leftLeaf.gaps[2] = left, leftLeaf.gaps[3] = middle / 2;
    leftLeaf.depth = dL;
    BuildFront(leftLeaf);

    node->SetOutline(r);
    e.SetHingeSide('r');
    node->SetId(node->GetId() + kSecondLeafIdOffset);
    FrontBuildRequest rightLeaf;
    rightLeaf.node = node;
    rightLeaf.noPullOut = noPullOut;
    rightLeaf.gaps[0] = top, rightLeaf.gaps[1] = bottom, rightLeaf.gaps[2] = middle / 2, rightLeaf.gaps[3] = right;
    rightLeaf.depth = dR;
    BuildFront(rightLeaf);
    node->SetId(node->GetId() - kSecondLeafIdOffset);

    node->SetOutline(o);
    e.SetHingeSide(hinge);
    return e.GetOpeningAngle1() != 0;
}

bool FrontAufteilungModel::LayoutFrontCornerLeaves(FrontNode* node, bool noPullOut)
{
    FrontElement* e = node ? node->GetActiveElement() : nullptr;
    if (!e || !fUnit)
        return false;
    // The door's own gaps on its outer edges and in depth; the leaves meet at the corner with the middle
    // gap between them, each hinged on its outer edge (the second under the second leaf's id).
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    ComputeFrontGaps(node, left, right, top, bottom, depth, false);
    const double middle = e->GetGap(4);
    const Extended2DPoly outline = node->GetOutline();
    // The cuts work on the outline's reference points (as the plumb cuts do): the corner is found there.
    Extended2DPoly reference = outline;
    reference.RestoreReferencePoints();
    WorldPt corner, mitre;
    if (!FindFrontCorner(reference, corner, mitre)) {
        uint8_t open = 0;
        LayoutSingleFront(node, noPullOut, open);
        return open != 0;
    }
    Extended2DPoly first, second;
    CornerEdge edges[2];
    bool inside = false;
    if (FrontCornerEdges(reference, corner, edges) && Dot(edges[1].along, edges[0].in) < 0) {
        // An inside corner: the mitre would run through the arms. Each leaf closes its own edge with square
        // ends and they meet butted: the first runs into the corner, the second starts clear of the first
        // leaf's face (its depth before the carcass) by the middle gap.
        first = PartAlong(reference, corner, edges[0].in, 0);
        inside = true;
        const WorldPt out0(-edges[0].in.x, -edges[0].in.y), out1(-edges[1].in.x, -edges[1].in.y);
        const double toward = Dot(edges[1].along, out0), turn = Dot(out1, out0);
        const double thickness = GetFrontBoardThicknessOf(*e);
        double clear = 0;
        for (const double face : {depth - thickness, depth})
            clear = std::max(clear, (depth - face * turn) / toward);
        const double start = clear + middle / 2;
        const WorldPt at(corner.x + start * edges[1].along.x, corner.y + start * edges[1].along.y);
        second = PartAlong(reference, at, edges[1].in, 1, 0);
    } else {
        std::tie(first, second) = CutAlong(reference, corner, mitre);
    }
    const char hinge = e->GetHingeSide();
    // At an inside corner the first leaf's cut lies a hair short of the corner: its gap makes up for it.
    const double cornerGap = middle / 2 - (inside ? kCornerCut : 0);
    const double gaps[2][4] = {{top, bottom, left, cornerGap}, {top, bottom, middle / 2, right}};
    const Extended2DPoly* leaves[2] = {&first, &second};
    for (int leaf = 0; leaf < 2; ++leaf) {
        node->SetOutline(*leaves[leaf]);
        e->SetHingeSide(leaf == 0 ? 'l' : 'r');
        if (leaf == 1)
            node->SetId(node->GetId() + kSecondLeafIdOffset);
        FrontBuildRequest request;
        request.node = node;
        request.noPullOut = noPullOut;
        for (int g = 0; g < 4; ++g)
            request.gaps[g] = gaps[leaf][g];
        request.depth = depth;
        BuildFront(request);
        if (leaf == 1)
            node->SetId(node->GetId() - kSecondLeafIdOffset);
    }
    node->SetOutline(outline);
    e->SetHingeSide(hinge);
    return e->GetOpeningAngle1() != 0;
}

MCObjectHandle FrontAufteilungModel::BuildOutlineFromMarkers(MCObjectHandle group, TransformMatrix& transform,
                                                             double& width)
{
    constexpr int16_t kGroupType = 11;
    constexpr int16_t kMarkerType = 9;
    constexpr double kReferenceTolerance = 0.001;
    constexpr double kPathResolution = 1e6;  // per mm
    width = 0;
    IHostDocument& doc = Host().Document();
    MCObjectHandle level = group;
    for (;;) {
        const MCObjectHandle first = level ? doc.FirstMember(level) : nullptr;
        if (!first)
            return nullptr;
        if (doc.GetObjectType(first) != kGroupType)
            break;
        level = first;
    }
    std::vector<WorldPt3> points;
    std::vector<MCObjectHandle> markers;
    for (MCObjectHandle m = doc.FirstMember(level); m; m = doc.NextObject(m)) {
        WorldPt3 p;
        if (doc.GetObjectType(m) == kMarkerType && doc.GetLocus3D(m, p)) {
            points.push_back(p);
            markers.push_back(m);
        }
    }
    for (MCObjectHandle m : markers)
        doc.DeleteObject(m, false);
    // A frame needs three points that span a plane: anything less gives no transform to invert.
    if (points.size() < 3)
        return nullptr;
    double minX = points[0].x, minZ = points[0].z;
    for (const WorldPt3& p : points) {
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
    }
    size_t start = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].x <= minX + kReferenceTolerance && points[i].z <= minZ + kReferenceTolerance)
            start = i;
    std::rotate(points.begin(), points.begin() + std::ptrdiff_t(start), points.end());
    // The frame's x runs along the lower edge from the reference point: an upright outline starts with
    // its flatter neighbour edge, a flat one turns counter-clockwise.
    auto slope = [](const WorldPt3& v) {
        const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return l > 0 ? std::fabs(v.z) / l : 1.0;
    };
    const WorldPt3 next = points[1] - points[0], last = points.back() - points[0];
    const bool upright = slope(next) > 1e-9 || slope(last) > 1e-9;
    if (upright ? slope(next) > slope(last) : next.x * last.y - next.y * last.x <= 0)
        std::reverse(points.begin() + 1, points.end());
    const WorldPt3 reference = points[0];

    auto unit = [](const WorldPt3& v, double& length) {
        length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return length > 0 ? WorldPt3(v.x / length, v.y / length, v.z / length) : WorldPt3(0, 0, 0);
    };
    double lx = 0, ly = 0, lz = 0;
    const WorldPt3 x = unit(points[1] - points[0], lx);
    const WorldPt3 y0 = unit(points.back() - points[0], ly);
    const WorldPt3 z = unit(WorldPt3(x.y * y0.z - x.z * y0.y, x.z * y0.x - x.x * y0.z, x.x * y0.y - x.y * y0.x), lz);
    if (lx < 1e-9 || ly < 1e-9 || lz < 1e-9)
        return nullptr;
    const WorldPt3 y(z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x);
    TransformMatrix frame;
    frame.v = {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, points[0].x, points[0].y, points[0].z};
    const TransformMatrix inverse = frame.Inverse();
    ThreeDPoly polygon;
    double lo = 0, hi = 0;
    // The markers carry the layout's rounding (a door's edge at 57.99999999999999): a corner a few 1e-15 off
    // the frame's axes tilts an upright edge, and the frame takes that edge for a slanted one.
    const auto snapped = [](double v) { return std::round(v * kPathResolution) / kPathResolution; };
    for (size_t i = 0; i < points.size(); ++i) {
        WorldPt3 q = inverse.TransformPoint(points[i]);
        q = WorldPt3(snapped(q.x), snapped(q.y), snapped(q.z));
        lo = i == 0 ? q.x : std::min(lo, q.x);
        hi = i == 0 ? q.x : std::max(hi, q.x);
        polygon.Add3DVertex(q);
    }
    polygon.SetPolyClosed(true);
    frame.SetOffset(reference);
    transform = frame;
    width = hi - lo;
    polygon.Reset();
    return polygon.GetHandle();
}
