/*
 * Places pin symbols, with a drilling record for each, where the parts of a cabinet plinth meet.
 * Run in each derived placer first needs PreparePinSymbol to succeed, then picks the joints that
 * exist and hands their two edge lines to the shared PlaceJoint. That method works out the pin
 * heights and calls back into JointTurn, JointThickness and SetPartKinds for what differs between
 * plinth corners and cabinet sides. The edge directions reach those callbacks through fDirections,
 * which is rewritten for every pin height.
 */
#include "cabinet/regeneration/PlinthPinPlacers.h"

#include <cmath>
#include <vector>

#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/PlinthModel.h"

namespace {

// The library kind of the plinth pin symbols.
constexpr int16_t kPinLibraryKind = 15;
constexpr double kPi = 3.14159265358979323846;

IHostDocument& Doc() { return Host().Document(); }

// Body frame (x, height, depth) to the drawing's frame (x, depth, height).
WorldPt3 ToDrawing(const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); }

// Degrees from -180 to 180 in the drawing's plan, so the vector must have gone through ToDrawing
// first. A vector without plan extent gives 0.
double PlanAngle(const WorldPt3& v) { return std::atan2(v.y, v.x) * 180.0 / kPi; }

double SquaredLength(const WorldPt3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

// PlinthPinPlacer ------------------------------------------------------------------------------------

PlinthPinPlacer::PlinthPinPlacer(CabinetUnit* unit, char side) : fUnit(unit), fSide(side) {}

const FittingRecord* PlinthPinPlacer::FindPin() const
{
    if (!fUnit || !fUnit->GetFittings())
        return nullptr;
    return fUnit->GetFittings()->GetList().Find(PlinthModel::kComponentCode, PlinthModel::kComponentId, fSide,
                                                PlinthModel::kPinKind);
}

bool PlinthPinPlacer::HasPin() const { return FindPin() != nullptr; }

// Must return true before PlaceJoint is used, since it fills fPin and fPinSymbol. The symbol is
// cleared first so that a failed lookup can't leave the one from an earlier run in place. A
// resource of the right name that isn't a symbol definition also counts as a failure.
bool PlinthPinPlacer::PreparePinSymbol()
{
    fPin = FindPin();
    fPinSymbol = nullptr;
    if (!fPin || IsIgnoredResourceName(fPin->GetPinSymbolName()))
        return false;
    MCObjectHandle h = GetLibraryResource(kPinLibraryKind, fPin->GetPinSymbolName());
    if (h && Doc().GetObjectType(h) == ObjectType::kSymbolDefinition)
        fPinSymbol = h;
    return fPinSymbol != nullptr;
}

// Joints other than the four corners, such as supports and segment ends, give 0 and so match none
// of the corner codes tested below.
int16_t PlinthPinPlacer::CornerCodeOfJoint(const PlinthRecord& r, int32_t joint)
{
    switch (joint) {
    case kFrontLeft: return r.GetPlinthCornerFrontLeft();
    case kFrontRight: return r.GetPlinthCornerFrontRight();
    case kBackLeft: return r.GetPlinthCornerBackLeft();
    case kBackRight: return r.GetPlinthCornerBackRight();
    default: return 0;
    }
}

// Half the remaining leg of a right triangle whose hypotenuse is the distance between the edges
// and whose other leg is the thickness. With a distance of 20 and a thickness of 16, the root of
// 400 - 256 is 12 and the result is 6.
double PlinthPinPlacer::JointOffset(double squaredDistance, double thickness)
{
    const double radicand = squaredDistance - thickness * thickness;
    // A thickness beyond the joint would give the root of a negative number.
    return radicand > 0 ? std::sqrt(radicand) / 2 : 0.0;
}

void PlinthPinPlacer::PlaceJoint(const EdgeLine3D& a, const EdgeLine3D& b, int32_t joint, MCObjectHandle parent)
{
    if (!fPin || !parent || a.IsDegenerate() || b.IsDegenerate())
        return;
    FittingRecord pin = *fPin;
    const double minY = a.GetMinY(), maxY = a.GetMaxY();
    const double length = maxY - minY;
    const double first = pin.GetFirstPosition();
    const double last = pin.GetLastPosition(length);
    const double start = minY + first;
    // A positive last position counts up from the lower end, while zero or a negative one counts
    // from the upper end. For an edge from 0 to 800, a value of -50 puts the end at 750.
    const double end = (last > 0 ? minY : maxY) + last;
    const double endOffset = pin.GetPinLength() - pin.GetPinEndDepth();
    int count = pin.GetQuantity();
    std::vector<double> values;
    if (pin.ComputePositions(values, start, end, false, &count, length) != 0)
        return;
    int16_t item = 0, face = 0;
    SetPartKinds(joint, item, face);
    const int32_t pinClass = fUnit->GetClassOfEntry<71>();
    // Negative positions are relative to the end, others to the start. With start 50 and end 750,
    // -100 becomes 650 and 100 becomes 150. JoinMeetingHoles needs these resolved heights, not the
    // raw positions.
    std::vector<double> heights;
    for (double p : values)
        heights.push_back(p < 0 ? p + end : p + start);
    for (double y : JoinMeetingHoles(heights, pin.GetPinDimensionA())) {
        WorldPt3 d[4];
        // Both calls write to d, so line b goes first and the directions kept are those of line a.
        // They must be in fDirections before JointTurn and JointThickness are called, as both may
        // read them.
        const WorldPt3 pb = ToDrawing(b.GetPointAtY(y, d[0], d[1], d[2], d[3]));
        const WorldPt3 pa = ToDrawing(a.GetPointAtY(y, d[0], d[1], d[2], d[3]));
        for (int i = 0; i < 4; ++i)
            fDirections[i] = ToDrawing(d[i]);
        WorldPt3 position((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2);
        const double turn = JointTurn(joint);
        WorldPt3 across;
        const double t = JointThickness(joint, across);
        // Moves the pin from the midpoint between the edges by the length that isn't sunk in the
        // end drilling. A pin of 35 with an end depth of 25 moves 10 along the direction
        // JointThickness chose.
        position = position + WorldPt3(across.x * endOffset, across.y * endOffset, across.z * endOffset);
        // Uses the edge points themselves, so the shift above has no effect on it. The end
        // drilling is deepened by this amount: an offset of 6 and an end depth of 25 record 31.
        const double s = JointOffset(SquaredLength(pa - pb), t);

        TransformMatrix placement = TransformMatrix::RotationZ(turn);
        placement.SetOffset(position);
        MCObjectHandle symbol = Doc().CreateSymbol(fPinSymbol, position, turn);
        if (symbol && pinClass > 0)
            Doc().SetClassIndex(symbol, pinClass);

        MachiningRecord record;
        record.SetComponentId(PlinthModel::kComponentId);
        record.SetComponentCode(kDrillingCode);
        record.SetMachiningKind(kDrillingKind);
        record.SetArticleText(pin.GetArticleId());
        record.SetCodeA(6);
        record.SetCodeB(6);
        record.SetItemNumber(item);
        record.SetFace(face);
        // End drill depth, side drill depth, dimension A.
        record.SetParameter(0, s + pin.GetPinEndDepth());
        record.SetParameter(1, pin.GetPinSideDepth());
        record.SetParameter(2, pin.GetPinDimensionA());
        record.SetCode32(joint);
        record.SetParameters(7, 0, s);
        record.SetFlag3(IsSecondEnd(joint) ? 1 : 0);
        record.SetPosition(placement);
        record.AddToObject(parent, symbol);
        ++fPinsPlaced;
    }
}

// PlinthCornerPinPlacer ------------------------------------------------------------------------------

void PlinthCornerPinPlacer::Run(Extended2DPoly*, const CADObject&)
{
    PlinthModel* model = fUnit ? fUnit->GetPlinthModel() : nullptr;
    if (!model || !PreparePinSymbol())
        return;
    const PlinthRecord& r = *model->GetRecord();
    const bool f = r.HasPlinthBuildFront(), b = r.HasPlinthBuildBack();
    const bool l = r.HasPlinthBuildLeft(), rt = r.HasPlinthBuildRight();
    // The order must follow the joint numbers 1 to 4, because the loop index is also passed on as
    // the joint. A corner exists only if both plinth parts that form it are built.
    const bool joints[4] = {f && l, f && rt, b && l, b && rt};
    for (int corner = 1; corner <= 4; ++corner) {
        // A mitred corner takes no pins.
        if (!joints[corner - 1] || CornerCodeOfJoint(r, corner) == 1)
            continue;
        const EdgeLinePair& pair = model->GetPlinthJoint(corner);
        PlaceJoint(pair.first, pair.second, corner, model->GetCornerHandle(corner));
    }
    for (const PlinthSupport& support : model->GetSupports()) {
        if (f)
            PlaceJoint(support.front.first, support.front.second, kSupportFront, support.object);
        if (b)
            PlaceJoint(support.back.first, support.back.second, kSupportBack, support.object);
    }
}

// Reads the directions of the current pin height, so it is valid only from within PlaceJoint. The
// result isn't reduced to a full circle and may be negative or above 360.
double PlinthCornerPinPlacer::JointTurn(int32_t joint) const
{
    if (IsCentreJoint(joint))
        return joint == kSupportFront ? 90 : 270;
    const PlinthRecord& r = *fUnit->GetPlinthModel()->GetRecord();
    const int16_t code = CornerCodeOfJoint(r, joint);
    double turn = 0;
    const bool back = joint == kBackLeft || joint == kBackRight;
    if (code == 4 || code == 5) {
        // Gives 90 for front left and back right, 270 for the other two. At front left, a
        // direction of 90 then adds 90 - 90 and the turn stays 90. A direction of exactly 0 leaves
        // the base turn as it is.
        turn = IsRightJoint(joint) != IsFrontJoint(joint) ? 90 : 270;
        const double a = PlanAngle(fDirections[3]);
        if (fRotationMode == 0 && a != 0)
            turn += a - 90 - (back ? 180 : 0);
    } else if (code == 2 || code == 3) {
        const double a = PlanAngle(fDirections[1]);
        if (fRotationMode == 0 && a != 0)
            turn += a - (IsRightJoint(joint) ? 180 : 0);
    }
    if (IsRightJoint(joint))
        turn += 180;
    return turn;
}

// The direction index must agree with the one JointTurn uses for the same corner code: 1 for codes
// 2 and 3, 3 for codes 4 and 5. Otherwise the pin would be shifted along another axis than it is
// turned to.
double PlinthCornerPinPlacer::JointThickness(int32_t joint, WorldPt3& direction) const
{
    const PlinthRecord& r = *fUnit->GetPlinthModel()->GetRecord();
    if (IsCornerCode2Or3(r, joint)) {
        direction = fDirections[1];
        return IsRightJoint(joint) ? r.GetPlinthThicknessRight() : r.GetPlinthThicknessLeft();
    }
    direction = fDirections[3];
    if (IsCentreJoint(joint))
        return r.GetPlinthThicknessCentre();
    return IsFrontJoint(joint) ? r.GetPlinthThicknessFront() : r.GetPlinthThicknessBack();
}

void PlinthCornerPinPlacer::SetPartKinds(int32_t joint, int16_t& item, int16_t& face) const
{
    // At a support the numbers 7 and 39 for front and back go into the face, whereas at a corner
    // they are the item.
    if (IsCentreJoint(joint)) {
        item = 40;
        face = joint == kSupportFront ? 7 : 39;
        return;
    }
    item = IsFrontJoint(joint) ? 7 : 39;
    face = IsRightJoint(joint) ? 38 : 37;
}

// PlinthSidePinPlacer --------------------------------------------------------------------------------

bool PlinthSidePinPlacer::IsUnderSides(int32_t joint) const
{
    // Back joints never qualify, whatever the record says.
    PlinthModel* model = fUnit ? fUnit->GetPlinthModel() : nullptr;
    return model && IsFrontJoint(joint) && model->GetRecord()->HasPlinthOverSides();
}

void PlinthSidePinPlacer::Run(Extended2DPoly*, const CADObject&)
{
    PlinthModel* model = fUnit ? fUnit->GetPlinthModel() : nullptr;
    if (!model || !fUnit->HasSidesToBottom() || !PreparePinSymbol())
        return;
    const PlinthRecord& r = *model->GetRecord();
    // A corner gets pins only if the cabinet has a side there and the corner code is 5, or 4 with
    // a setback of exactly 0. Even a small setback rules out code 4.
    auto corner = [&](int c) {
        const bool left = c == kFrontLeft || c == kBackLeft;
        if (!(left ? fUnit->HasLeftSide() : fUnit->HasRightSide()))
            return;
        const int16_t code = CornerCodeOfJoint(r, c);
        const double setback = left ? r.GetPlinthSetbackLeft() : r.GetPlinthSetbackRight();
        if (code == 5 || (code == 4 && setback == 0)) {
            const EdgeLinePair& pair = model->GetSideJoint(c);
            PlaceJoint(pair.first, pair.second, c, model->GetCornerHandle(c));
        }
    };
    if (r.HasPlinthBuildFront()) {
        corner(kFrontLeft);
        corner(kFrontRight);
        for (const PlinthSegment& seg : model->GetFrontSegments()) {
            PlaceJoint(seg.leftEnd.first, seg.leftEnd.second, kFrontSegmentLeft, seg.object);
            PlaceJoint(seg.rightEnd.first, seg.rightEnd.second, kFrontSegmentRight, seg.object);
        }
    }
    if (r.HasPlinthBuildBack()) {
        corner(kBackLeft);
        corner(kBackRight);
        for (const PlinthSegment& seg : model->GetBackSegments()) {
            PlaceJoint(seg.leftEnd.first, seg.leftEnd.second, kBackSegmentLeft, seg.object);
            PlaceJoint(seg.rightEnd.first, seg.rightEnd.second, kBackSegmentRight, seg.object);
        }
    }
}

// Under the sides, right joints reach 270 + 180 = 450, the same rotation as the 90 of left joints.
// Elsewhere the two differ by half a turn, 0 and 180.
double PlinthSidePinPlacer::JointTurn(int32_t joint) const
{
    double turn = 0;
    if (IsUnderSides(joint))
        turn = IsRightJoint(joint) ? 270 : 90;
    if (IsRightJoint(joint))
        turn += 180;
    return turn;
}

// Under the sides the plinth's own thickness counts, otherwise that of the cabinet side the joint
// meets. The direction changes with it, so both must be chosen by the same test.
double PlinthSidePinPlacer::JointThickness(int32_t joint, WorldPt3& direction) const
{
    const PlinthRecord& r = *fUnit->GetPlinthModel()->GetRecord();
    if (IsUnderSides(joint)) {
        direction = fDirections[3];
        return IsFrontJoint(joint) ? r.GetPlinthThicknessFront() : r.GetPlinthThicknessBack();
    }
    direction = fDirections[1];
    return IsRightJoint(joint) ? fUnit->GetRightSideThickness() : fUnit->GetLeftSideThickness();
}

void PlinthSidePinPlacer::SetPartKinds(int32_t joint, int16_t& item, int16_t& face) const
{
    item = IsFrontJoint(joint) ? 7 : 39;
    // Only the four corners tell left from right here; both ends of a segment share face 5.
    if (joint == kFrontLeft || joint == kBackLeft)
        face = 0;
    else if (joint == kFrontRight || joint == kBackRight)
        face = 31;
    else
        face = 5;
}
