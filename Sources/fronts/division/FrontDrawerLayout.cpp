// The drawers of the front tree: the drawer front through the single-front layout, and the box of two
// sides, the box front piece of a four-part box, the back, the bottom and the slides of the runner kind,
// each a board part of its own kind in one drawer group.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "core/text/ResourceStrings.h"
#include "core/text/SideCodes.h"
#include "database/tables/FittingsTables.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/HoleRowValues.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// Part kinds and class entries of the drawer box.
constexpr int16_t kKindBoxSide = 17;
constexpr int32_t kEntryBoxSide = 35;
constexpr int16_t kKindSlides = 18;
constexpr int32_t kEntrySlideFitting = 67;
constexpr int32_t kEntrySlide = 36;
constexpr int16_t kKindBottom = 19;
constexpr int32_t kEntryBottom = 37;
constexpr int16_t kKindBack = 20;
constexpr int32_t kEntryBack = 38;
constexpr int16_t kKindBoxFront = 25;
constexpr int32_t kEntryBoxFront = 39;
constexpr int32_t kEntryDrawer = 65;

constexpr int16_t kListStrings = 12020;
constexpr int16_t kStringDadoDepth = 21680;
// The node's edge pairs that keep the edges of the built box sides.
constexpr int kLeftSideEdgePair = 6;
constexpr int kRightSideEdgePair = 7;

char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

WorldPt3 UnitDirection(const EdgeLine3D& edge)
{
    if (edge.GetSegmentCount() == 0)
        return WorldPt3(0, 0, 0);
    const Segment3D s = edge.GetFirstSegment();
    const WorldPt3 v = s.GetEnd() - s.GetStart();
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? WorldPt3(v.x / l, v.y / l, v.z / l) : WorldPt3(0, 0, 0);
}

// A drawer behind a door drawn closed cannot stand pulled out: it would run through the door.
bool BehindClosedDoor(const FrontNode& node)
{
    for (const FrontNode* up = node.GetParent(); up; up = up->GetParent())
        if (up->HasDoor() && up->Door().GetOpeningAngle1() == 0)
            return true;
    return false;
}

// A door set into the carcass over a drawer stands in the opening: a drawer without a front of its own behind
// it starts at the door's back face, where the fittings behind the door start (0 behind doors laid on).
double BehindSetInDoor(const FrontNode& node)
{
    double depth = 0;
    for (const FrontNode* up = node.GetParent(); up; up = up->GetParent()) {
        const char type = up->HasDoor() ? up->Door().GetTypeCode() : 0;
        if (type == 'z' || type == 'i' || type == 'g')
            depth = std::max(depth, up->GetFittingOffset(nullptr, nullptr));
    }
    return depth;
}

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

double Length(const EdgeLine3D& e)
{
    const WorldPt3 v = e.GetEndPoint() - e.GetStartPoint();
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void SetClassOfEntry(CADObjectGroup& group, int32_t entry)
{
    const int32_t classIndex = DediroVedodir::Instance()->GetClassID(entry, true);
    if (classIndex > 0)
        group.SetClass(classIndex);
}

void AddTo(CADObjectGroup& container, const CADObjectGroup& built)
{
    if (built.IsValid())
        container.AddHandle(built.GetHandle());
}

// A builder of one drawer part: the part kind's class, material and appearance (variant 1 the mirrored
// one), the node as its reference.
void SetUpDrawerPart(BoardPartBuilder& builder, CabinetUnit& unit, const FrontNode& node, int16_t kind,
                     int32_t entry, bool variant)
{
    builder.SetUpPartKind(kind, entry);
    if (variant) {
        PartColorTable* colors = unit.GetPartColorTable();
        BoxBody appearance;
        appearance.SetAppearance(colors->GetBodyAppearance(kind, true));
        builder.SetBody(appearance, unit.UsesPartColors());
    }
    builder.SetPartReference(node.GetId(), node.GetName().c_str());
}

// Runners shorter than this are none: no slides are built for them and no box length taken from them.
constexpr double kNoRunnerLength = 0.01;

// The length of the drawer's runner: its catalogue record's, else the one the node keeps; 0 without.
double NominalRunnerLength(const FrontNode& node, const FittingRecord* runner)
{
    if (runner && runner->GetRunnerLength() > kNoRunnerLength)
        return runner->GetRunnerLength();
    return node.GetRunnerLength() > kNoRunnerLength ? node.GetRunnerLength() : 0;
}

// The drawer's runner fitting, of either side; none without.
const FittingRecord* DrawerRunner(CabinetUnit* unit, const FrontNode& node)
{
    FittingList* fittings = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
    return fittings ? fittings->FindNth(kCodeDRWZ, node.GetId(), 0, '*') : nullptr;
}

// The room the runner takes between the carcass and each box side: the node's clearance, for a side
// runner without one its width (the slide is built that wide beside the box side), never less than the
// gap the runner's catalogue record asks between side and case, and never a box wider than its opening.
double RunnerAllowance(FrontNode& node, const FittingRecord* runner)
{
    double allowance = node.GetDrawerSideClearance();
    const bool sideRunner = Upper(node.GetSFLetter()) == 'S';
    if (allowance == 0 && sideRunner)
        allowance = node.GetSFValue(2);
    if (runner)
        allowance = std::max(allowance, runner->GetRunnerSideGap());
    // A side runner stands in the room beside the box: a box kept from a concealed runner's narrower room
    // would run into it.
    if (sideRunner && runner)
        allowance = std::max(allowance, runner->GetRunnerWidth());
    return std::max(allowance, 0.0);
}

// The bottom's groove in a box side, the box front piece or the back, a piece raised `lower` above the box's
// lower edge: the node's groove width and depth, at the bottom's recess above the box's lower edge, measured from
// the piece's own lower edge. A piece that starts above the bottom's underside takes what of the groove is
// left at its edge; a rabbeted bottom ('F') lies at the edge.
void SetPieceBottomGroove(BoardPartBuilder& builder, const FrontNode& node, char joint, double lower, int face,
                          char boxJoint)
{
    double width = node.GetBottomGrooveWidth(), distance = joint == 'F' ? 0 : node.GetBottomRecess() - lower;
    if (distance < 0) {
        width += distance;
        distance = 0;
    }
    builder.SetGroove(width, node.GetBottomGrooveDepth(), distance, face, BoxBody::kNoFace, boxJoint == 'G' ? 'b' : 0);
}

}  // namespace

double FrontAufteilungModel::GetFrontPieceLowerOffset(const FrontNode* node, double minimum)
{
    if (!node)
        return minimum;
    const char joint = Upper(node->GetSBLetter());
    double v = node->GetSBValue(1);
    if (joint == 'N' || joint == 'F') {
        if (node->GetSBFlag(1))
            v = node->GetSBValue(2) + (Upper(node->GetSFLetter()) == 'Z' ? node->GetSBValue(1) : node->GetSBValue(3));
        else
            v = node->GetSVValue(2);
    } else {
        v = node->GetSBValue(1) <= node->GetSBValue(6) ? 0 : node->GetSBValue(1) + (joint == 'L' ? node->GetSBValue(2) : 0);
    }
    return std::max(v, minimum);
}

double FrontAufteilungModel::GetBackLowerOffset(const FrontNode* node, double minimum)
{
    if (!node)
        return minimum;
    const char joint = Upper(node->GetSBLetter());
    double v = node->GetSBValue(1);
    if (joint == 'N' || joint == 'F') {
        if (node->GetSBFlag(2))
            v = node->GetSBValue(2) + (Upper(node->GetSFLetter()) == 'Z' ? node->GetSBValue(1) : node->GetSBValue(3));
        else
            v = node->GetSRValue(2);
    } else {
        v = node->GetSBValue(1) <= node->GetSBValue(7) ? 0 : node->GetSBValue(1) + (joint == 'L' ? node->GetSBValue(2) : 0);
    }
    return std::max(v, minimum);
}

double FrontAufteilungModel::ComputeDrawerDepth(CabinetUnit* unit, FrontNode* node, double* leftDepth,
                                                double* rightDepth)
{
    if (!unit)
        unit = fUnit;
    if (!node || !unit)
        return 0;
    Extended2DPoly outline = node->GetOutline();
    outline.Normalize(false);
    // The depth the outline was sized with, limited by the runner depths along the opening's two sides
    // (a plan outline only; other outlines keep the stored depth on both sides).
    double d = outline.GetZLength();
    double left = d, right = d;
    const bool rightShorter = node->GetDrawerDepth(d, left, right) == 3;
    double a = 1, b = 1;
    if (outline.GetKind() == 0) {
        const EdgeLine3D edge = outline.ComputeBodyEdge4();
        if (edge.GetSegmentCount() > 0) {
            a = UnitDirection(edge).x;
            const Segment3D last = edge.GetLastSegment();
            const WorldPt3 v = last.GetEnd() - last.GetStart();
            const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            b = l > 0 ? v.x / l : 1;
        }
        // A direction across the depth would divide by nothing: it counts as square.
        if (std::fabs(a) <= 1e-9)
            a = 1;
        if (std::fabs(b) <= 1e-9)
            b = 1;
    }
    const double allowance = unit->GetBackDepthAllowance();
    d -= allowance / (rightShorter ? b : a);
    left -= allowance / a;
    right -= allowance / b;
    const FrontElement& e = node->Drawer();
    const char type = Lower(e.GetTypeCode());
    double p = node->GetDividerSideValue();
    if (type == 'z')
        p += e.GetSetback();
    if (type == 'o')
        p = std::max(p, BehindSetInDoor(*node));
    if (unit->GetFaceFrameKind() == 'N') {
        if (type == 'z' || type == 'g')
            p += e.GetFrontThickness();
    } else if (type == 'a') {
        p += GetFaceFrameThicknessOf(*unit);
    }
    if (leftDepth)
        *leftDepth = left - p;
    if (rightDepth)
        *rightDepth = right - p;
    return d - p;
}

void FrontAufteilungModel::CorrectDrawerOutline(FrontNode* node, Extended2DPoly& outline)
{
    if (!node)
        return;
    Extended2DPoly ordered = outline;
    ordered.OrderEdges();
    ordered.ComputeEdgeNormals();
    const double c53 = ordered.CornerCosine(kSideFront, kSideLeft), c54 = ordered.CornerCosine(kSideFront, kSideRight);
    const double c63 = ordered.CornerCosine(kSideBack, kSideLeft), c64 = ordered.CornerCosine(kSideBack, kSideRight);
    auto zero = [](double c) { return std::fabs(c) <= 0.00001; };
    const bool hs = node->GetHSFlag();
    if (zero(c53) && zero(c54) && (hs || (zero(c63) && zero(c64))))
        return;
    Extended2DPoly rebuilt = ordered;
    rebuilt.SetEdgeCount(0);
    // A side leaning outwards at its front corner would make the box wider behind its front than at it:
    // it runs straight back along the depth from that corner to the back instead. Any other side is
    // taken as it is.
    auto addSide = [&](int32_t code, double cosine) {
        int front = -1, edge = -1;
        ordered.CornerCosine(kSideFront, code, &front, &edge);
        if (front >= 0 && edge >= 0 && cosine > 0.0001) {
            const WorldPt dir = ordered.GetEdgeDirection(edge);
            if (std::fabs(dir.y) < 0.9999) {
                const WorldPt s = ordered.GetStartPoint(edge), e = ordered.GetEndPoint(edge);
                const WorldPt fs = ordered.GetStartPoint(front), fe = ordered.GetEndPoint(front);
                auto near = [](const WorldPt& a, const WorldPt& b) {
                    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
                };
                const bool startsAtFront = near(s, fs) || near(s, fe);
                const WorldPt corner = startsAtFront ? s : e;
                WorldPt back = corner;
                ordered.IntersectLineWithSide(corner, corner + WorldPt(0, 1), kSideBack, back);
                if (!near(back, corner)) {
                    if (startsAtFront)
                        rebuilt.AppendEdge(corner, back, code);
                    else
                        rebuilt.AppendEdge(back, corner, code);
                    return;
                }
            }
        }
        rebuilt.AppendEdgesWithCode(code, ordered);
    };
    addSide(kSideRight, c54);
    rebuilt.AppendEdgesWithCode(kSideFront, ordered);
    addSide(kSideLeft, c53);
    // The back closes the outline: straight across between the side ends with the "HS" flag, else square
    // to a side (the shorter side's end stays).
    rebuilt.CloseOutline(kSideBack, hs);
    // The normals point inwards on the ordered ring, before the side runs are turned to run one way:
    // taken after, the right side's would point out and its box side stand outside the opening.
    rebuilt.OrderEdges();
    rebuilt.ComputeEdgeNormals();
    rebuilt.Normalize(true);
    outline = rebuilt;
}

bool FrontAufteilungModel::SlidesAreSlabsBehindTheFront(const BoxBody& side, const Extended2DPoly& outline) const
{
    if (fRotationMode != 0)
        return false;
    // Ring indices 1 and 5: the body's top edge at the front and at the back.
    if (side.GetEdgeSegmentCount(1) < side.GetEdgeSegmentCount(5))
        return true;
    auto square = [](double c) { return std::fabs(c) <= 0.0001; };
    return square(outline.CornerCosine(kSideLeft, kSideFront)) && square(outline.CornerCosine(kSideRight, kSideFront));
}

double FrontAufteilungModel::HingePlateSpacer(FrontNode& node, bool left, std::vector<std::pair<double, double>>* plates,
                                              double* behind) const
{
    // Only a runner screwed to the carcass side beside the box (or beside its steel sides) stands on a spacer.
    const char runner = Upper(node.GetSFLetter());
    if (!fUnit || !fUnit->GetFittings() || !node.HasDrawer() || runner == 'N')
        return 0;
    FrontNode* door = node.GetParent();
    while (door && !door->HasDoor())
        door = door->GetParent();
    // A single door hangs at its hinge side, a pair's leaves at both (a flap at neither).
    if (!door || (door->Door().GetState() != 1 && door->Door().GetState() != 2))
        return 0;
    const char side = char(std::tolower(static_cast<unsigned char>(door->Door().GetHingeSide())));
    if (door->Door().GetState() == 1 && side != (left ? 'l' : 'r'))
        return 0;
    // Only a drawer that reaches the hinge edge runs past the plates.
    constexpr double kReach = 1;
    const bool atEdge = left ? node.GetOutlineMinX() + node.GetLinkedSize() <=
                                   door->GetOutlineMinX() + door->GetLinkedSize() + kReach
                             : node.GetOutlineMaxX() - node.GetRightLinkedSize() >=
                                   door->GetOutlineMaxX() - door->GetRightLinkedSize() - kReach;
    if (!atEdge)
        return 0;
    FittingList& list = fUnit->GetFittings()->GetList();
    const FittingRecord* plate = list.FindMountingPlate(door->GetId());
    const FittingRecord* hinge = list.FindHinge(door->GetId());
    if (!plate || !hinge || !(plate->GetD21() > 0))
        return 0;
    // The door's hinge heights as its fittings are placed (the plate's values, off the grid as the hinge
    // says), the drawers behind it already given room where the edge has it.
    FittingRecord source = *plate;
    source.SetFirstAccessoryLetter(hinge->GetFirstAccessoryLetter() != 0 ? 1 : 0);
    FrontNode::NormaliseFittingPositions(source);
    HingeRecordValues values = HingeRecordValues::OfPlate(source, source.GetFirstAccessoryLetter() == 0);
    values.componentId = door->GetId();
    door->ComputeHingePositions(values, *fUnit);
    double a = 0, b = 0;
    door->GetHingeRange(*fUnit, a, b, false);
    const double shift = door->GetOutlineMinY() - a, half = plate->GetD22() / 2;
    bool within = false;
    for (const double p : door->Door().GetHingePositions()) {
        within = within || (p + shift + half > node.GetOutlineMinY() && p + shift - half < node.GetOutlineMaxY());
        if (plates)
            plates->emplace_back(p + shift - half, p + shift + half);
    }
    // A plate reaches as far back from its holes as up the board from its middle.
    if (behind)
        *behind = door->GetHingePlateDepth(plate, values.snapsToHoleGrid && fUnit->HasHoleRow32(), *fUnit) + half;
    return within ? plate->GetD21() : 0;
}

double FrontAufteilungModel::FaceFramePacking(FrontNode& node, bool left) const
{
    const char runner = Upper(node.GetSFLetter());
    if (!fUnit || fUnit->GetFaceFrameKind() == 'N' || !node.HasDrawer() || runner == 'N')
        return 0;
    // At the carcass's edge the outline runs to the side's outer face, where the frame's member starts too.
    const int32_t neighbour = left ? node.GetSideNeighbour1() : node.GetSideNeighbour2();
    double board = left ? node.GetLeftDividerThickness() : node.GetRightDividerThickness();
    if (neighbour < 0 && neighbour >= -4)
        board = std::max(board, left ? fUnit->GetLeftSideThickness() : fUnit->GetRightSideThickness());
    const double frame = left ? node.GetFaceFrameLeftDimension(*fUnit) : node.GetFaceFrameRightDimension(*fUnit);
    return std::max(0.0, frame - board);
}

double FrontAufteilungModel::RunnerSpacer(FrontNode& node, bool left, std::vector<std::pair<double, double>>* plates,
                                          double* behind) const
{
    // On a face frame the door's plates stand on their own packing at the frame's line, so a runner beside
    // them must clear the plate's stand-off from the packing's face, not from the side's.
    constexpr double kRunnerPackingStep = 1;
    return PackingAsBought(FaceFramePacking(node, left) + HingePlateSpacer(node, left, plates, behind),
                           kRunnerPackingStep);
}

void FrontAufteilungModel::DrawerBoxSideInsets(FrontNode& node, const FittingRecord* runner, double& left,
                                               double& right) const
{
    const double room = RunnerAllowance(node, runner);
    left = node.GetLeftDividerThickness();
    right = node.GetRightDividerThickness();
    if (fUnit) {
        left = std::max(left, node.GetFaceFrameLeftDimension(*fUnit));
        right = std::max(right, node.GetFaceFrameRightDimension(*fUnit));
    }
    // The frame's member already holds the box off by the packing; a thicker spacer adds the rest.
    left += room + RunnerSpacer(node, true) - FaceFramePacking(node, true);
    right += room + RunnerSpacer(node, false) - FaceFramePacking(node, false);
}

double FrontAufteilungModel::DrawerBoxInnerWidth(FrontNode& node, double& opening, double& taken) const
{
    const FittingRecord* runner = DrawerRunner(fUnit, node);
    double left = 0, right = 0;
    DrawerBoxSideInsets(node, runner, left, right);
    const double room = RunnerAllowance(node, runner);
    // A runner under the box ('Z') has no box sides of its own; sides left at 0 take the front's thickness,
    // as the layout gives them.
    double side = 0;
    if (Upper(node.GetSFLetter()) != 'Z')
        side = node.GetSZValue(3) != 0 ? node.GetSZValue(3) : node.GetDrawer().GetFrontThickness();
    opening = node.GetOutlineBodyWidth() - (left - room) - (right - room);
    taken = 2 * (room + side);
    return opening - taken;
}

void FrontAufteilungModel::FrontlessPieceGaps(FrontNode* node, double& gapLeft, double& gapRight, double& gapTop,
                                              double& gapBottom)
{
    const FrontElement& e = node->GetDrawer();
    double gapDepth = 0;
    ComputeFrontGaps(node, gapLeft, gapRight, gapTop, gapBottom, gapDepth, false);
    // Where the division toward the next front builds no board, the piece keeps its own gap to that
    // front: there is no board's thickness to keep clear of.
    double ownLeft = 0, ownRight = 0, ownTop = 0, ownBottom = 0;
    BaseFrontGaps(*node, e, ownLeft, ownRight, ownTop, ownBottom);
    const auto boardless = [this](int32_t id) {
        const FrontNode* divider = id > 0 ? FindNode(id) : nullptr;
        return divider && static_cast<unsigned char>(divider->GetKindLetter()) <= ' ';
    };
    if (boardless(node->GetSideNeighbour3()))
        gapTop = ownTop;
    if (boardless(node->GetSideNeighbour4()))
        gapBottom = ownBottom;
    // On a spacer's side the piece keeps its gap from the spacer's face, clear of the plates (a face frame's
    // packing stands behind the frame's member, whose gap the piece already keeps).
    gapLeft += RunnerSpacer(*node, true) - FaceFramePacking(*node, true);
    gapRight += RunnerSpacer(*node, false) - FaceFramePacking(*node, false);
}

bool FrontAufteilungModel::FrontlessPieceRunsTheFront(const FrontNode& node)
{
    return Lower(node.GetDrawer().GetTypeCode()) == 'o' && node.GetDrawerSideCount() == 4 &&
           !(node.GetSZNegativeFlag() && node.GetOutline().GetKind() == 1);
}

bool FrontAufteilungModel::FrontlessPieceGrooveStops(FrontNode& node, double& left, double& right)
{
    left = right = 0;
    const char joint = Upper(node.GetSBLetter());
    if (!fUnit || !FrontlessPieceRunsTheFront(node) || (joint != 'N' && joint != 'F'))
        return false;
    const FittingRecord* runner = DrawerRunner(fUnit, node);
    double insetLeft = 0, insetRight = 0, gapLeft = 0, gapRight = 0, gapTop = 0, gapBottom = 0;
    DrawerBoxSideInsets(node, runner, insetLeft, insetRight);
    FrontlessPieceGaps(&node, gapLeft, gapRight, gapTop, gapBottom);
    // The piece reaches its inset less its gap past each side's outer face; the bottom reaches the groove's
    // depth into each side, as it is built.
    const double side = node.GetSZValue(3) != 0 ? node.GetSZValue(3) : node.GetDrawer().GetFrontThickness();
    const double into = side - node.GetBottomGrooveDepth();
    left = std::max(0.0, insetLeft - gapLeft + into);
    right = std::max(0.0, insetRight - gapRight + into);
    return true;
}

void FrontAufteilungModel::DrawerBoxVerticalInsets(FrontNode& node, double& top, double& bottom)
{
    const double frameTop = fUnit ? node.GetFaceFrameTopDimension(*fUnit) : 0;
    const double frameBottom = fUnit ? node.GetFaceFrameBottomDimension(*fUnit) : 0;
    top = std::max(node.GetUpperBoardDimension(), frameTop) + node.GetSZValue(1);
    bottom = std::max(node.GetLowerBoardDimension(), frameBottom) + node.GetSZValue(2);
    // The box stands within its front's height: behind an inset front it keeps the front's gap to the board
    // above and below, where a box as high as the opening would stand over the front and on the board.
    // So does a mitred front of frame parts, which stands inside the boards it would mitre onto.
    const char type = Lower(node.GetDrawer().GetTypeCode());
    const bool framePartsMitred = type == 'g' && node.GetDrawer().GetKind() == 1;
    if (type == 'a' || type == 'z' || framePartsMitred) {
        double frontLeft = 0, frontRight = 0, frontTop = 0, frontBottom = 0, frontDepth = 0;
        ComputeFrontGaps(&node, frontLeft, frontRight, frontTop, frontBottom, frontDepth, false);
        if (framePartsMitred) {
            const BoundaryThicknesses cut = MitredFramePartsCutBack(&node, 6);
            frontTop += cut.GetTop();
            frontBottom += cut.GetBottom();
        }
        top = std::max(top, frontTop);
        bottom = std::max(bottom, frontBottom);
    }
}

double FrontAufteilungModel::DrawerBottomRaise(const FrontNode& node)
{
    const char joint = Upper(node.GetSBLetter());
    const double thickness = node.GetSBValue(1) != 0 ? node.GetSBValue(1) : node.GetDrawer().GetFrontThickness();
    return joint == 'N' || joint == 'L' ? node.GetSBValue(2) : joint == 'F' ? node.GetSBValue(3) - thickness : 0.0;
}

double FrontAufteilungModel::DrawerRunnerLift(FrontNode& node, const FittingRecord* runner, double lower,
                                              double upper, double& line) const
{
    // The runner is drilled its recess above the bottom's underside; on the unit's 32 mm grid the box's lower
    // face rises to the first grid line at or above that height, unless that takes the whole box.
    line = lower + DrawerBottomRaise(node) + (runner ? runner->GetRunnerFrontRecessTop() : 0);
    if (!runner || !fUnit || !fUnit->HasHoleRow32())
        return 0;
    const double lift = GridLineAtOrAbove(*fUnit, line) - line;
    if (lift > 1e-9 && lift < upper - lower) {
        line += lift;
        return lift;
    }
    return 0;
}

// The height of the drawer profile (steel side) a steel-side runner carries, as the catalogue gives it.
static double SteelSideHeight(const FittingRecord* runner)
{
    if (!runner || runner->GetProfileId().IsEmpty())
        return 0;
    Zargen profiles;
    if (!profiles.FindByIdSupplier(runner->GetProfileId(), runner->GetProfileOrderNumber(), runner->GetSupplier()))
        return 0;
    return profiles.GetDouble(Zargen::kHeight);
}

double FrontAufteilungModel::DrawerBoxHeight(FrontNode& node, double& least)
{
    least = 0;
    double top = 0, bottom = 0;
    DrawerBoxVerticalInsets(node, top, bottom);
    const double lower = node.GetOutlineMinY() + bottom;
    double upper = node.GetOutlineMaxY() - top;
    // A box of its own height stands on its lower inset.
    if (node.GetSZNegativeFlag())
        upper = lower + node.GetSZAlternativeValue();
    const FittingRecord* runner = DrawerRunner(fUnit, node);
    double line = 0;
    const double height = upper - lower - DrawerRunnerLift(node, runner, lower, upper, line);
    // Its sides carry the runner over the runner's height and rise over the bottom they hold; a runner under
    // the box ('Z') and a bought-in box bring their own sides.
    const char kind = Upper(node.GetSFLetter());
    // A steel side stands on the box's bottom at its own height, the front piece and back between the profiles:
    // the box takes it as high as they reach over the lowest of them and the bottom (their tops recessed below
    // the room's as the Box page gives a steel-side box, 3 for the back and 13 for the front piece).
    if (kind == 'Z') {
        least = SteelSideHeight(runner);
        const bool frontPiece = node.GetDrawerSideCount() == 4 && !FrontlessPieceRunsTheFront(node);
        double recess = node.GetSRValue(1);
        double lowest = std::min(DrawerBottomRaise(node), GetBackLowerOffset(&node, node.GetSRValue(2)));
        if (frontPiece) {
            recess = std::min(recess, node.GetSVValue(1));
            lowest = std::min(lowest, GetFrontPieceLowerOffset(&node, node.GetSVValue(2)));
        }
        return height - recess - lowest;
    }
    if (node.GetDrawerP(2) != 0)
        return height;
    const double thickness = node.GetSBValue(1) != 0 ? node.GetSBValue(1) : node.GetDrawer().GetFrontThickness();
    least = DrawerBottomRaise(node) + thickness;
    if (runner || kind == 'S')
        least = std::max(least, node.GetSFValue(1) > 0 ? node.GetSFValue(1) : runner ? runner->GetRunnerHeight() : 0);
    return height;
}

bool FrontAufteilungModel::LayoutDrawer(FrontNode* node, bool noPullOut)
{
    if (!node || !fUnit || !node->HasDrawer())
        return false;
    CabinetUnit& unit = *fUnit;
    FrontElement& e = node->GetDrawer();
    const double f0 = node->GetDividerSideValue();
    const double ft = e.GetSetback();
    const double t = e.GetFrontThickness();
    const char type = Lower(e.GetTypeCode());
    const bool faceFrame = unit.GetFaceFrameKind() != 'N';
    noPullOut = noPullOut || BehindClosedDoor(*node);
    const double pull = noPullOut ? 0 : e.GetDrawerOpening();

    Extended2DPoly outline = node->GetOutline();
    outline.Normalize(false);
    const int mode = outline.GetKind();
    BoxBody g;
    outline.FillBodyEdges(g);
    g.Translate(Scaled(UnitDirection(g.GetEdgeLine(8)), -pull));

    // The box keeps clear of a handle strip.
    double top = 0, bottom = 0, left = 0, right = 0;
    if (e.GetHandleRailFlag()) {
        const double strip = e.GetHandlePosition(2);
        switch (e.GetHandleRailPositionType()) {
        case 1: left = strip; break;
        case 4: right = strip; break;
        case 7: top = strip; break;
        case 8: bottom = strip; break;
        default: break;
        }
    }
    double m = type == 'g' ? 0 : -t;
    AdjustGapsForNeighbourBoards(node, type, f0, ft, false, top, bottom, left, right);
    if (type == 'a' || type == 'g')
        m -= ft;
    else
        m = ft;
    m += f0;
    if (f0 < 0 && faceFrame)
        m += type == 'a' ? GetFaceFrameThicknessOf(unit) : t;
    if (type == 'o')
        m = std::max(m, BehindSetInDoor(*node));

    CADObjectGroup drawer;
    SetClassOfEntry(drawer, kEntryDrawer);
    FittingList* fittings = unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr;
    const FittingRecord* slideFitting = fittings ? fittings->FindNth(kCodeDRWZ, node->GetId(), 0, '*') : nullptr;
    node->GetDoor().SetTypeCode(e.GetTypeCode());

    // A drawer without a front of its own closes its opening with its box front piece: the piece stands as
    // high as the front would, within the front's gaps of the opening, over and under the box.
    const bool pieceIsFront = FrontlessPieceRunsTheFront(*node);
    double gapTop = top, gapBottom = bottom, gapLeft = 0, gapRight = 0;
    if (pieceIsFront)
        FrontlessPieceGaps(node, gapLeft, gapRight, gapTop, gapBottom);
    if (type == 'o') {
        // A drawer without a front of its own takes its handles on the box front piece.
        if (e.GetHandleName()[0] && node->GetDrawerSideCount() == 4) {
            BoxBody body = g;
            double faces[6] = {gapTop, gapBottom, gapLeft + left, gapRight + right, 0, 0};
            body.OffsetFaces(mode, faces);
            body.OffsetFace4(mode, m);
            PlaceHandles(drawer.GetHandle(), node, e, body, Segment3D(), 0, 0, t);
        }
    } else {
        uint8_t open = 0;
        const MCObjectHandle front = LayoutSingleFront(node, noPullOut, open);
        if (front)
            drawer.AddHandle(front);
    }

    // Values left at 0 take the front's panel thickness, and keep it.
    node->TakeUnsetBoxThicknesses(t);

    if (outline.GetKind() == 0)
        CorrectDrawerOutline(node, outline);
    g = BoxBody();
    outline.FillBodyEdges(g);
    g.Translate(Scaled(UnitDirection(g.GetEdgeLine(8)), -pull));

    const char runner = Upper(node->GetSFLetter());
    const char joint = Upper(node->GetSBLetter());
    const char boxJoint = Upper(node->GetDrawerSideLetter());
    const bool fourPart = node->GetDrawerSideCount() == 4;
    const double backAllowance = runner == 'Z' ? std::min(node->GetSRValue(4), 0.0) + std::max(node->GetSRValue(4), 0.0)
                                               : std::min(node->GetSRValue(4), 0.0);
    const double frontAllowance = std::min(node->GetSVValue(4), 0.0);
    const bool grooved = joint == 'F' || joint == 'N';
    const bool flag4 = grooved && node->GetSBFlag(3);
    const bool flag8 = grooved && node->GetSBFlag(4);
    const double sideThickness = node->GetSZValue(3);
    const double bottomThickness = node->GetSBValue(1);
    const double grooveDepth = node->GetSBValue(2);

    // The box's offsets from the opening.
    double o[6];
    DrawerBoxVerticalInsets(*node, o[0], o[1]);
    DrawerBoxSideInsets(*node, slideFitting, o[2], o[3]);
    o[4] = m;
    o[5] = unit.GetBackDepthAllowance();

    g.UpdateBounds();
    double height = g.GetExtentZ() - o[0] - o[1];
    if (node->GetSZNegativeFlag()) {
        height = node->GetSZAlternativeValue();
        if (mode == 1) {
            o[0] = 0;
            BoxBody slab;
            g.MakeOffsetLayer(slab, mode, 1, height + o[1]);
            g = slab;
        } else {
            o[0] = g.GetExtentZ() - height - o[1];
        }
    }
    if (!faceFrame) {
        if (type != 'o')
            o[4] += t;
    } else if (type == 'a') {
        o[4] += t - GetFaceFrameThicknessOf(unit);
    }
    // A side-view outline: the box is first cut to its length along the top and bottom, which may slope.
    const bool cutToLength = mode == 2 && node->GetSZValue(4) > 0;
    if (cutToLength) {
        BoxBody cut;
        g.CutToLengthAlongOblique(cut, node->GetSZValue(4));
        g = cut;
    }
    double offsets[6];
    std::copy(o, o + 6, offsets);
    g.OffsetFaces(mode, offsets);
    // The box's lower face rises for its runner's line to fall on the unit's grid and its height follows.
    node->ClearRunnerLine();
    double lifted = 0;  // how far the box's lower face rose to the grid
    if (slideFitting) {
        g.UpdateBounds();
        double line = 0;
        lifted = DrawerRunnerLift(*node, slideFitting, g.GetMinY(), g.GetMaxY(), line);
        if (lifted > 0)
            g.OffsetFace1(mode, lifted);
        node->SetRunnerLine(line);
    }

    BoundaryThicknesses thicknesses;
    thicknesses.Clear();
    thicknesses.SetLeft(sideThickness);
    thicknesses.SetRight(sideThickness);
    thicknesses.SetBottom(bottomThickness);
    BoundaryKinds kinds('P');
    kinds.SetBottomKind(joint == 'U' ? 'I' : 'P');
    if (boxJoint == 'G') {
        kinds.SetBackKind('M');
        thicknesses.SetBack(node->GetSRValue(3));
        if (fourPart) {
            kinds.SetFrontKind('M');
            thicknesses.SetFront(node->GetSVValue(3));
        }
    }
    BoxBody u = g, v = g;

    // The box length: the one set, else the runner's own length (its catalogue record's, else the node's
    // runner length), never longer than the runner depths or the usable drawer depth; the usable depth
    // only when there is neither.
    double boxLength = node->GetSZValue(4);
    if (boxLength == 0)
        boxLength = NominalRunnerLength(*node, slideFitting);
    double runnerLeft = 0, runnerRight = 0;
    {
        double depth = outline.GetZLength();
        runnerLeft = runnerRight = depth;
        node->GetDrawerDepth(depth, runnerLeft, runnerRight);
    }
    if (node->GetHSFlag()) {
        const double w = std::max(runnerLeft, runnerRight);
        if (boxLength == 0 || boxLength > w)
            boxLength = w;
    } else {
        if (mode == 0)
            boxLength = std::min(boxLength, std::min(runnerLeft, runnerRight));
        const double depth = ComputeDrawerDepth(&unit, node, nullptr, nullptr);
        if (boxLength == 0 || boxLength > depth)
            boxLength = depth;
    }
    if (boxLength != 0) {
        double q = Length(g.GetEdgeLine(8)) - boxLength, p = Length(g.GetEdgeLine(10)) - boxLength;
        if (cutToLength && boxLength == node->GetSZValue(4)) {
            // A side view already cut to its box length along its top and bottom keeps it (measured on
            // the outline, which runs the whole depth, the box would lose its length a second time).
            q = p = 0;
        } else if (fRotationMode == 0) {
            // Sides that are not near parallel: the outline's own side lengths, along the depth, less
            // the front offset and the back's allowance.
            if (outline.GetSlantCosine() < 0.5) {
                const EdgeLine3D top = outline.ComputeBodyEdge0();
                const double k = top.GetSegmentCount() == 1 ? top.GetSegmentVector(0).z : 1;
                // On a face frame the box starts behind the frame, where its front offset puts it.
                const double rest = boxLength + (faceFrame ? o[4] : f0) + unit.GetBackDepthAllowance();
                q = Length(outline.ComputeBodyEdge8()) * k - rest;
                p = Length(outline.ComputeBodyEdge10()) * k - rest;
            }
            const EdgeLine3D back = outline.ComputeBodyEdge4();
            if (back.GetSegmentCount() > 0) {
                q *= std::fabs(back.GetSegmentVector(0).z);
                p *= std::fabs(back.GetSegmentVector(back.GetSegmentCount() - 1).z);
            }
        }
        // A box as long as its longer runner reaches the back there. Measured at the box sides, which
        // stand in from the carcass sides, a slanted back leaves them shorter than the runner: the box
        // keeps to its space instead of growing through the back by the difference.
        double rest = std::max(q, p);
        if (node->GetHSFlag())
            rest = std::max(rest, 0.0);
        if (!(node->GetHSFlag() && std::fabs(q) <= 0.1 && std::fabs(p) <= 0.1)) {
            o[5] += rest;
            g.OffsetFace5(mode, rest);
        }
    }

    const bool boxBoughtIn = node->GetDrawerP(2) != 0;
    const bool runnerBoughtIn = node->GetDrawerP(3) != 0;
    // The front-less drawer's piece runs the front's whole width over the sides' front ends, which butt
    // behind it: between the sides it would leave the opening open beside the box.
    BoxBody sideBody = g;
    BoundaryKinds sideKinds = kinds;
    BoundaryThicknesses sideThicknesses = thicknesses;
    if (pieceIsFront) {
        sideBody.OffsetFace4(mode, node->GetSVValue(3));
        sideKinds.SetFrontKind('P');
        sideThicknesses.SetFront(0);
    }
    if (runner != 'Z') {
        for (int s = 0; s < 2; ++s) {
            BoardPartBuilder builder(&unit);
            SetUpDrawerPart(builder, unit, *node, kKindBoxSide, kEntryBoxSide, s == 1);
            builder.SetListFlag(boxBoughtIn ? 0 : 1);
            builder.SetBuildOptions(s == 0 ? 8 : 9, s == 0 ? 0 : 2, 0, 0);
            // The bottom's groove: the node's width and depth, its lower edge at the bottom's recess above
            // the side's lower edge, where the bottom is laid (a rabbeted bottom at the edge).
            if (grooved)
                SetPieceBottomGroove(builder, *node, joint, 0, s == 0 ? 3 : 2, boxJoint);
            CADObjectGroup side(true);
            if (s == 0)
                builder.BuildBodyType2(side, mode, sideBody, sideKinds, sideThicknesses, 0);
            else
                builder.BuildBodyType3(side, mode, sideBody, sideKinds, sideThicknesses, 0);
            AddTo(drawer, side);
            node->SetObjectHandle(kDrawerSideHandleGroup, s, side.IsValid() ? side.GetFirstMemberHandle() : nullptr);
            EdgeLine3D a, b;
            builder.GetPieceEdges(s == 0 ? 0 : 2, a, nullptr, nullptr, BoardPartBuilder::kNoEdge);
            builder.GetPieceEdges(s == 0 ? 4 : 6, b, nullptr, nullptr, BoardPartBuilder::kNoEdge);
            const int pair = s == 0 ? kLeftSideEdgePair : kRightSideEdgePair;
            node->GetEdgeLine(pair, 0) = a;
            node->GetEdgeLine(pair, 1) = b;
        }
    }

    // The slides, cut to their length from the front.
    const double slideLength = node->GetSFValue(5);
    if (slideLength > kNoRunnerLength) {
        // Each slide is its length long along its box side, its back the box's moved forward; a square
        // front gives the same as the slab behind the front.
        BoxBody us = u, vs = v;
        double restLeft = Length(u.GetEdgeLine(8)) - slideLength, restRight = Length(v.GetEdgeLine(10)) - slideLength;
        if (SlidesAreSlabsBehindTheFront(u, outline)) {
            u.MakeOffsetLayer(us, mode, 4, slideLength);
            v.MakeOffsetLayer(vs, mode, 4, slideLength);
            restLeft = restRight = 0;
        }
        us.OffsetFace5(mode, restLeft);
        vs.OffsetFace5(mode, restRight);
        const bool listFlag = !(slideFitting || runnerBoughtIn) && runner == 'N';
        switch (runner) {
        case 'N': BuildSlidesN(node, outline, drawer, us, vs, listFlag, noPullOut); break;
        case 'Z': BuildSlidesZ(node, outline, drawer, us, vs, listFlag, noPullOut); break;
        case 'U': BuildSlidesU(node, outline, drawer, us, vs, listFlag, noPullOut); break;
        default: BuildSlidesS(node, outline, drawer, us, vs, listFlag, noPullOut); break;
        }
    }

    BoundaryThicknesses pieceThicknesses;
    pieceThicknesses.Clear();
    pieceThicknesses.SetFront(node->GetSVValue(3));
    pieceThicknesses.SetBack(node->GetSRValue(3));
    pieceThicknesses.SetLeft(sideThickness);
    pieceThicknesses.SetRight(sideThickness);
    pieceThicknesses.SetBottom(bottomThickness);
    // The box front piece and the back close the box between the sides: mitred into them, else butted
    // between them (their ends take the joint's pins, the sides the face holes).
    BoundaryKinds pieceKinds('P');
    pieceKinds.SetLeftKind(boxJoint == 'G' ? 'M' : 'I');
    pieceKinds.SetRightKind(boxJoint == 'G' ? 'M' : 'I');
    // The front-less drawer's piece from the box's top and lower faces to the front's edges.
    const double frontTop = pieceIsFront ? gapTop - o[0] : node->GetSVValue(1);
    const double frontLower =
        pieceIsFront ? gapBottom - o[1] - lifted : GetFrontPieceLowerOffset(node, node->GetSVValue(2));
    const double backLower = GetBackLowerOffset(node, node->GetSRValue(2));
    if (fourPart) {
        BoardPartBuilder builder(&unit);
        SetUpDrawerPart(builder, unit, *node, kKindBoxFront, kEntryBoxFront, false);
        builder.SetListFlag(boxBoughtIn ? 0 : 1);
        BoundaryKinds k = pieceKinds;
        BoundaryThicknesses pt = pieceThicknesses;
        BoxBody body = g;
        const double lower = frontLower;
        body.OffsetFace0(mode, frontTop);
        body.OffsetFace1(mode, lower);
        if (pieceIsFront) {
            // To the front's side edges, the opening less its gaps.
            body.OffsetFace2(mode, gapLeft - o[2]);
            body.OffsetFace3(mode, gapRight - o[3]);
            k.SetLeftKind('P');
            k.SetRightKind('P');
            pt.SetLeft(0);
            pt.SetRight(0);
        } else {
            body.InsetFace2(mode, frontAllowance / 2);
            body.InsetFace3(mode, frontAllowance / 2);
        }
        builder.SetBuildOptions(1, 2, 0, 0);
        if (flag4 && bottomThickness + grooveDepth > lower)
            SetPieceBottomGroove(builder, *node, joint, lower, 5, boxJoint);
        CADObjectGroup piece(true);
        builder.BuildBodyType4(piece, mode, body, k, pt, 0);
        AddTo(drawer, piece);
    }
    {
        BoardPartBuilder builder(&unit);
        SetUpDrawerPart(builder, unit, *node, kKindBack, kEntryBack, false);
        const bool accessoryBack = slideFitting && !slideFitting->GetThirdAccessoryId().IsEmpty();
        builder.SetListFlag(!accessoryBack && !boxBoughtIn ? 1 : 0);
        BoxBody body = g;
        const double lower = backLower;
        body.OffsetFace0(mode, node->GetSRValue(1));
        body.OffsetFace1(mode, lower);
        body.InsetFace2(mode, backAllowance / 2);
        body.InsetFace3(mode, backAllowance / 2);
        builder.SetBuildOptions(5, 6, 0, 0);
        if (flag8 && bottomThickness + grooveDepth > lower)
            SetPieceBottomGroove(builder, *node, joint, lower, 4, boxJoint);
        BoundaryKinds k = pieceKinds;
        CADObjectGroup back(true);
        builder.BuildBodyType5(back, mode, body, k, pieceThicknesses, 0);
        AddTo(drawer, back);
    }
    {
        BoardPartBuilder builder(&unit);
        SetUpDrawerPart(builder, unit, *node, kKindBottom, kEntryBottom, false);
        builder.SetListFlag(boxBoughtIn ? 0 : 1);
        if (boxBoughtIn) {
            g.UpdateBounds();
            builder.SetCustomPart(1);
            builder.SetCustomSize(WorldPt3(boxLength, height, g.GetExtentX()));
            builder.SetCustomArticle(TXString(node->GetDrawerText2()));
        }
        BoundaryThicknesses bt;
        bt.Clear();
        bt.SetBottom(bottomThickness);
        bt.SetLeft(sideThickness);
        bt.SetRight(sideThickness);
        BoundaryKinds k('P');
        k.SetLeftKind('I');
        k.SetRightKind('I');
        const double face1 = DrawerBottomRaise(*node);
        double face2 = 0;
        if (grooved)
            face2 = -node->GetSBValue(4);
        else if (joint == 'U')
            face2 = -sideThickness;
        double face4 = node->GetSBValue(6);
        if (flag4)
            face4 = fourPart && node->GetSVValue(3) + face2 > 0 ? node->GetSVValue(3) + face2 : 0;
        double face5 = node->GetSBValue(7);
        if (flag8)
            face5 = node->GetSRValue(3) + face2;
        // A box front piece or back that reaches down past the bottom, the bottom not grooved into it,
        // keeps the bottom behind its inner face.
        const double bottomTop = face1 + bottomThickness;
        if (fourPart && !flag4 && frontLower < bottomTop)
            face4 = std::max(face4, node->GetSVValue(3));
        if (!flag8 && backLower < bottomTop)
            face5 = std::max(face5, node->GetSRValue(3));
        BoxBody body = g;
        body.OffsetAllFaces(mode, 0, face1, face2, face2, face4, face5);
        builder.SetBuildOptions(11, 0, 1, 0);
        CADObjectGroup piece(true);
        builder.BuildBodyType1(piece, mode, body, k, bt, 0);
        AddTo(drawer, piece);
    }

    if (fPartGroup)
        fPartGroup->AddHandle(drawer.GetHandle());
    return e.GetDrawerOpening() > 0;
}

namespace {

struct SlideSetup {
    CabinetUnit& unit;
    FrontNode& node;
    int32_t entry;
    bool listFlag;
};

CADObjectGroup BuildSlidePart(const SlideSetup& s, const BoxBody& body, int mode, bool right, double sideBoundary,
                              double bottomBoundary, int bodyType, int o1, int o2, int o3, const char* note = nullptr,
                              int32_t sideKind = 'P', int32_t bottomKind = 'P')
{
    BoardPartBuilder builder(&s.unit);
    SetUpDrawerPart(builder, s.unit, s.node, kKindSlides, s.entry, right);
    // A plan slide's front end is cut square, not along a slanted drawer front.
    BoundaryKinds own(BoundaryKinds::kPresent);
    if (mode == 0)
        own.SetFrontKind('I');
    builder.SetBoundaryKinds(own);
    builder.SetListFlag(s.listFlag ? 1 : 0);
    builder.SetBuildOptions(o1, o2, o3, 0);
    if (note)
        builder.SetRemark(note);
    BoundaryThicknesses t;
    t.Clear();
    if (right)
        t.SetRight(sideBoundary);
    else
        t.SetLeft(sideBoundary);
    t.SetBottom(bottomBoundary);
    BoundaryKinds k('P');
    if (right)
        k.SetRightKind(sideKind);
    else
        k.SetLeftKind(sideKind);
    k.SetBottomKind(bottomKind);
    CADObjectGroup group(true);
    switch (bodyType) {
    case 1: builder.BuildBodyType1(group, mode, body, k, t, 0); break;
    case 2: builder.BuildBodyType2(group, mode, body, k, t, 0); break;
    default: builder.BuildBodyType3(group, mode, body, k, t, 0); break;
    }
    return group;
}

// How far a part screwed to the carcass side goes back from a body moved out with the drawer by the given
// share of its pull-out: it stays where the closed drawer leaves it.
WorldPt3 BackToClosed(const FrontNode& node, const BoxBody& moved, bool noPullOut, double share)
{
    const double pull = noPullOut ? 0 : node.Drawer().GetDrawerOpening();
    return Scaled(UnitDirection(moved.GetEdgeLine(8)), pull * share);
}

// The spacer a runner stands on, clear of a door's plates: as high and long as the slide whose body is
// given, between it and the carcass side, where the slide stands with the drawer closed (moved back by
// `closed`): it is screwed to the side.
void AddSpacer(const SlideSetup& setup, CADObjectGroup& drawer, const BoxBody& slide, int mode, bool right,
               double thickness, const std::vector<std::pair<double, double>>& plates, double behind,
               const WorldPt3& closed)
{
    if (!(thickness > 0))
        return;
    BoxBody body = slide;
    body.Translate(closed);
    if (right)
        body.InsetFace3(mode, thickness);
    else
        body.InsetFace2(mode, thickness);
    // Beside a plate it shares a height with, it starts behind the plate, where the runner's rear holes hold it.
    body.UpdateBounds();
    const double z0 = body.GetMinY(), z1 = body.GetMaxY();
    if (std::any_of(plates.begin(), plates.end(), [&](const auto& p) { return p.first < z1 && p.second > z0; }) &&
        behind > 0 && behind < Length(body.GetEdgeLine(8)))
        body.OffsetFace4(mode, behind);
    AddTo(drawer, BuildSlidePart(setup, body, mode, right, thickness, 0, right ? 3 : 2, 8, 0, 0));
}

// Slides 'S' and 'N': one slide per side beside the box side, in the drawer group or, as two-part slides,
// in a subgroup per side with the runner part under the box.
void BuildSideSlides(FrontNode& node, CabinetUnit& unit, CADObjectGroup& drawer, BoxBody& left, BoxBody& right,
                     int mode, bool listFlag, bool noPullOut, bool nRunner, const double spacers[2],
                     const std::vector<std::pair<double, double>>& plates, double behind)
{
    const FittingRecord* fitting =
        unit.GetFittings() ? unit.GetFittings()->GetList().FindNth(kCodeDRWZ, node.GetId(), 0, '*') : nullptr;
    const double d = fitting ? fitting->GetD1() : 0;
    // A drawer that stores no slide height takes its catalogue runner's, as concealed slides do; with
    // neither there is no slide to draw (a flat one has faces of two corners).
    const double slideHeight =
        node.GetSFValue(1) > 0 ? node.GetSFValue(1) : fitting ? fitting->GetRunnerHeight() : 0;
    const double runnerWidth = node.GetSFValue(2);
    if (!(slideHeight > 0))
        return;
    double s = node.GetSZValue(5);
    double c = node.GetSFValue(6);
    if (!nRunner) {
        if (s == 0)
            s = runnerWidth;
        // Without a position of its own the slide lies on the runner's drilling line, where it is screwed
        // to the carcass side; a runner with no line sits at the box side's middle.
        if (c == 0 && node.HasRunnerLine()) {
            left.UpdateBounds();
            c = node.GetRunnerLine() - left.GetMinY();
        } else if (c == 0) {
            c = Length(left.GetEdgeLine(2)) / 2;
        }
    }
    const FrontElement& e = node.Drawer();
    if (!noPullOut && e.GetDrawerOpening() != 0) {
        const WorldPt3 along = Scaled(UnitDirection(left.GetEdgeLine(8)), e.GetDrawerOpening() / 2);
        left.Translate(along);
        right.Translate(along);
    }
    const bool twoPart = d > 0 && s < runnerWidth;
    // The slide fills the room the box leaves it: a box that kept a concealed runner's thinner slide would
    // leave a gap between the side runner and the carcass side or its spacer.
    if (!nRunner)
        s = std::max(s, RunnerAllowance(node, fitting));
    const SlideSetup setup{unit, node, fitting ? kEntrySlideFitting : kEntrySlide, listFlag};
    TXString note;
    if (nRunner)
        note = GetResourceString(kListStrings, kStringDadoDepth) +
               Host().Units().LengthToDimensionText(runnerWidth - node.GetSZValue(5));
    for (int side = 0; side < 2; ++side) {
        BoxBody& body = side == 0 ? left : right;
        const double sideHeight = Length(body.GetEdgeLine(side == 0 ? 2 : 3));
        double lower = 0, upper = 0;
        if (!nRunner && twoPart) {
            lower = -1;
            upper = sideHeight - slideHeight + 1;
        } else {
            lower = (nRunner && twoPart ? d : c) - slideHeight / 2;
            upper = sideHeight - lower - slideHeight;
        }
        body.OffsetFace1(mode, lower);
        body.OffsetFace0(mode, upper);
        if (side == 0)
            body.InsetFace2(mode, s);
        else
            body.InsetFace3(mode, s);
        const CADObjectGroup slide =
            BuildSlidePart(setup, body, mode, side == 1, nRunner ? runnerWidth : s, 0, side == 0 ? 2 : 3, 8, 0, 0,
                           nRunner ? note.c_str() : nullptr);
        if (!nRunner && twoPart) {
            CADObjectGroup sub;
            SetClassOfEntry(sub, kEntrySlideFitting);
            AddTo(sub, slide);
            BoxBody rest = body, slab;
            if (side == 0)
                rest.OffsetFace2(mode, s);
            else
                rest.OffsetFace3(mode, s);
            if (runnerWidth > s) {
                rest.MakeInsetLayer(slab, mode, side == 0 ? 2 : 3, runnerWidth - s);
                AddTo(sub, BuildSlidePart(setup, slab, mode, side == 1, 0, 1, 1, 8, 0, 0));
            }
            drawer.AddHandle(sub.GetHandle());
        } else {
            AddTo(drawer, slide);
        }
        if (!nRunner)
            AddSpacer(setup, drawer, body, mode, side == 1, spacers[side], plates, behind,
                      BackToClosed(node, body, noPullOut, 0.5));
    }
}

}  // namespace

int FrontAufteilungModel::BuildSlidesS(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer,
                                       BoxBody& left, BoxBody& right, bool listFlag, bool noPullOut)
{
    if (node && fUnit) {
        std::vector<std::pair<double, double>> plates;
        double behind = 0;
        const double spacers[2] = {RunnerSpacer(*node, true, &plates, &behind),
                                   RunnerSpacer(*node, false, &plates, &behind)};
        BuildSideSlides(*node, *fUnit, drawer, left, right, outline.GetKind(), listFlag, noPullOut, false, spacers,
                        plates, behind);
    }
    return 0;
}

int FrontAufteilungModel::BuildSlidesN(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer,
                                       BoxBody& left, BoxBody& right, bool listFlag, bool noPullOut)
{
    if (node && fUnit) {
        const double none[2] = {0, 0};
        BuildSideSlides(*node, *fUnit, drawer, left, right, outline.GetKind(), listFlag, noPullOut, true, none, {}, 0);
    }
    return 0;
}

int FrontAufteilungModel::BuildSlidesZ(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer,
                                       BoxBody& left, BoxBody& right, bool listFlag, bool noPullOut)
{
    if (!node || !fUnit)
        return 0;
    FrontNode& n = *node;
    const FittingRecord* fitting =
        fUnit->GetFittings() ? fUnit->GetFittings()->GetList().FindNth(kCodeDRWZ, n.GetId(), 0, '*') : nullptr;
    const double t2 = fitting ? fitting->GetD2() : n.GetSZValue(5);
    const double sideThickness = n.GetSZValue(3), grooveDepth = n.GetSBValue(2);
    const double runnerWidth = n.GetSFValue(2), runnerHeight = n.GetSFValue(4);
    const double slideThickness = n.GetSZValue(5), slideHeight = n.GetSFValue(1), slideLength = n.GetSFValue(5);
    const SlideSetup setup{*fUnit, n, kEntrySlideFitting, listFlag};
    const int mode = outline.GetKind();
    // The cabinet members stand on a face frame's packing or clear of a door's plates on a spacer, as side
    // runners do.
    std::vector<std::pair<double, double>> plates;
    double behind = 0;
    const double spacers[2] = {RunnerSpacer(n, true, &plates, &behind), RunnerSpacer(n, false, &plates, &behind)};
    for (int side = 0; side < 2; ++side) {
        BoxBody body = side == 0 ? left : right;
        body.InsetFace1(mode, runnerHeight - grooveDepth);
        body.OffsetFace0(mode, runnerHeight - grooveDepth);
        body.UpdateBounds();
        if (slideLength > 0 && slideLength < body.GetExtentY()) {
            const double half = (body.GetExtentY() - slideLength) / 2;
            body.OffsetFace4(mode, half);
            body.OffsetFace5(mode, half);
        }
        const int face = side == 0 ? 2 : 3;
        CADObjectGroup sub;
        SetClassOfEntry(sub, kEntrySlideFitting);
        // The steel side is as high as the drawer profile the runner carries, not as the box's room.
        BoxBody steel = body;
        const double room = Length(steel.GetEdgeLine(face)), profile = SteelSideHeight(fitting);
        if (profile > 0 && profile < room) {
            steel.OffsetFace0(mode, room - profile);
            steel.UpdateBounds();
        }
        AddTo(sub, BuildSlidePart(setup, steel, mode, side == 1, sideThickness, 0, side == 0 ? 2 : 3,
                                  side == 0 ? 8 : 9, side == 0 ? 0 : 2, 0));
        BoxBody moved = body, slab;
        moved.OffsetFace(face, mode, sideThickness);
        moved.MakeInsetLayer(slab, mode, face, runnerWidth + sideThickness - t2);
        AddTo(sub, BuildSlidePart(setup, slab, mode, side == 1, 0, runnerHeight - grooveDepth, 1,
                                  side == 0 ? 11 : 10, 3, side == 0 ? 1 : 0));
        // The cabinet member: in the room between the carcass side and the steel side, as high as the
        // catalogue's runner and centred on its drilling line, where it is screwed to the carcass side.
        BoxBody inner = body, member;
        inner.UpdateBounds();
        const double sideHeight = Length(inner.GetEdgeLine(face));
        const double runner = slideHeight > 0 ? slideHeight : fitting ? fitting->GetRunnerHeight() : sideHeight;
        const double height = std::min(sideHeight, runner);
        const double centred = n.GetRunnerLine() - inner.GetMinY() - height / 2;
        const double lower = n.HasRunnerLine() ? std::clamp(centred, 0.0, sideHeight - height) : 0;
        inner.OffsetFace1(mode, lower);
        inner.OffsetFace0(mode, sideHeight - lower - height);
        inner.MakeInsetLayer(member, mode, face, slideThickness);
        // Screwed to the carcass side, it stays where the closed drawer leaves it when the box is drawn out.
        member.Translate(BackToClosed(n, member, noPullOut, 1));
        member.UpdateBounds();
        AddTo(sub, BuildSlidePart(setup, member, mode, side == 1, slideThickness, 0, side == 0 ? 2 : 3,
                                  side == 0 ? 8 : 9, side == 0 ? 0 : 2, 0));
        drawer.AddHandle(sub.GetHandle());
        AddSpacer(setup, drawer, member, mode, side == 1, spacers[side], plates, behind, WorldPt3(0, 0, 0));
    }
    return 0;
}

namespace {

// Slides 'U' of a catalogue runner: the cabinet member of each concealed runner, screwed to the carcass
// side's inner face in the room the runner keeps beside the box side, as high as the catalogue's runner and
// centred on the runner's drilling line (moved out with the box by half its pull-out, as side slides are).
// False when the runner gives no room, height or line: the slides are then built from the node's values.
bool BuildConcealedSlides(FrontNode& node, CabinetUnit& unit, CADObjectGroup& drawer, BoxBody& left,
                          BoxBody& right, int mode, bool listFlag, bool noPullOut, const double spacers[2],
                          const std::vector<std::pair<double, double>>& plates, double behind)
{
    const FittingRecord* fitting =
        unit.GetFittings() ? unit.GetFittings()->GetList().FindNth(kCodeDRWZ, node.GetId(), 0, '*') : nullptr;
    if (!fitting || !node.HasRunnerLine())
        return false;
    const double room = RunnerAllowance(node, fitting);
    const double height = node.GetSFValue(1) > 0 ? node.GetSFValue(1) : fitting->GetRunnerHeight();
    if (!(room > 0) || !(height > 0))
        return false;
    const FrontElement& e = node.Drawer();
    if (!noPullOut && e.GetDrawerOpening() != 0) {
        const WorldPt3 along = Scaled(UnitDirection(left.GetEdgeLine(8)), e.GetDrawerOpening() / 2);
        left.Translate(along);
        right.Translate(along);
    }
    const SlideSetup setup{unit, node, kEntrySlideFitting, listFlag};
    for (int side = 0; side < 2; ++side) {
        BoxBody& body = side == 0 ? left : right;
        body.UpdateBounds();
        const double sideHeight = Length(body.GetEdgeLine(side == 0 ? 2 : 3));
        const double lower = node.GetRunnerLine() - body.GetMinY() - height / 2;
        body.OffsetFace1(mode, lower);
        body.OffsetFace0(mode, sideHeight - lower - height);
        if (side == 0)
            body.InsetFace2(mode, room);
        else
            body.InsetFace3(mode, room);
        AddTo(drawer, BuildSlidePart(setup, body, mode, side == 1, room, 0, side == 0 ? 2 : 3, 8, 0, 0));
        AddSpacer(setup, drawer, body, mode, side == 1, spacers[side], plates, behind,
                  BackToClosed(node, body, noPullOut, 0.5));
    }
    return true;
}

}  // namespace

int FrontAufteilungModel::BuildSlidesU(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer,
                                       BoxBody& left, BoxBody& right, bool listFlag, bool noPullOut)
{
    if (!node || !fUnit)
        return 0;
    FrontNode& n = *node;
    std::vector<std::pair<double, double>> plates;
    double behind = 0;
    const double spacers[2] = {RunnerSpacer(n, true, &plates, &behind), RunnerSpacer(n, false, &plates, &behind)};
    if (BuildConcealedSlides(n, *fUnit, drawer, left, right, outline.GetKind(), listFlag, noPullOut, spacers, plates,
                             behind))
        return 0;
    const double sideThickness = n.GetSZValue(3), grooveDepth = n.GetSBValue(2), spacing = n.GetSBValue(5);
    const double runnerWidth = n.GetSFValue(2), runnerInset = n.GetSFValue(3), runnerHeight = n.GetSFValue(4);
    // No stored slide height: the catalogue runner's, as side slides take it; with neither the slide is
    // left out (a flat one has faces of two corners).
    const FittingRecord* fitting =
        fUnit->GetFittings() ? fUnit->GetFittings()->GetList().FindNth(kCodeDRWZ, n.GetId(), 0, '*') : nullptr;
    const double slideHeight = n.GetSFValue(1) > 0 ? n.GetSFValue(1) : fitting ? fitting->GetRunnerHeight() : 0;
    const SlideSetup setup{*fUnit, n, kEntrySlideFitting, listFlag};
    const int mode = outline.GetKind();
    for (int side = 0; side < 2; ++side) {
        const int face = side == 0 ? 2 : 3;
        const bool r = side == 1;
        BoxBody body = side == 0 ? left : right;
        body.OffsetFace(face, mode, -(runnerInset - sideThickness));
        body.InsetFace1(mode, runnerHeight - grooveDepth);
        CADObjectGroup sub;
        SetClassOfEntry(sub, kEntrySlideFitting);
        if (slideHeight > 0) {
            BoxBody b1;
            body.MakeInsetLayer(b1, mode, 1, slideHeight);
            AddTo(sub, BuildSlidePart(setup, b1, mode, r, 2, 0, r ? 3 : 2, r ? 9 : 8, r ? 2 : 0, 0));
        }
        BoxBody b2;
        body.MakeInsetLayer(b2, mode, face, (runnerWidth - runnerInset) / 2 + runnerInset + 1);
        AddTo(sub, BuildSlidePart(setup, b2, mode, r, 0, 2, 1, r ? 10 : 11, 3, r ? 0 : 1, nullptr, 'I'));
        BoxBody b3;
        b2.MakeInsetLayer(b3, mode, 1, spacing / 2);
        AddTo(sub, BuildSlidePart(setup, b3, mode, r, 2, 0, r ? 2 : 3, r ? 8 : 9, r ? 0 : 2, 0, nullptr, 'P', 'I'));
        BoxBody c = body, b4;
        c.OffsetFace1(mode, spacing / 2);
        c.OffsetFace(face, mode, runnerInset);
        c.MakeInsetLayer(b4, mode, face, runnerWidth - runnerInset);
        AddTo(sub, BuildSlidePart(setup, b4, mode, r, 0, spacing / 2, 1, r ? 10 : 11, 3, r ? 0 : 1));
        drawer.AddHandle(sub.GetHandle());
    }
    return 0;
}
