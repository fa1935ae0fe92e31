// Drillings into a board's edge, or at an angle through it, from machining records of object code 6:
// the dowels and connectors between plinth boards, between a plinth and the sides or partitions on it,
// and of carcass joints drilled from the edge. Each record gives one drilling (or centre punch).
#include <cmath>

#include "LWNCBoards/measure/MeasureKM.h"
#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"
#include "model/unit/PlinthModel.h"
#include "cabinet/regeneration/PlinthPinPlacers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Degrees of the plan vector (a, b); 0 for the zero vector.
double Angle(double a, double b) { return a == 0 && b == 0 ? 0 : std::atan2(b, a) * 180 / kPi; }

bool IsInnerSideLetter(int32_t s) { return s == 'c' || s == 'm' || s == 's' || s == 'u'; }
bool IsIn(int32_t v, std::initializer_list<int32_t> set)
{
    for (int32_t s : set)
        if (s == v)
            return true;
    return false;
}
// The plinth's front corners and front segment ends.
bool IsFrontPlinthJoint(int32_t s) { return IsIn(s, {1, 2, 11, 12}); }
bool IsRightPlinthJoint(int32_t s) { return IsIn(s, {2, 4, 12, 14}); }

int SwapTopBottom(int direction) { return direction == 3 ? 4 : direction == 4 ? 3 : direction; }

// The turn in plan left over the edge's quarter. A plan angle a rounding's width off a quarter (a board whose
// place in the unit is no round figure, a third of its width) is that quarter: left at almost 90 it would
// turn the drilling onto the next edge.
double QuarterTurn(double angle)
{
    const double r = std::fmod(angle, 90);
    return std::fabs(std::fabs(r) - 90) < 1e-6 ? 0 : r;
}

}  // namespace

// ---- the two shapes of drilling ----

namespace {

struct HorizontalDrilling {
    MeasureKM& m;
    const MachiningRecord& record;
    double depth;

    WorldPt Point() const
    {
        const WorldPt3 p = record.GetPosition().Offset();
        return WorldPt(p.x, p.y);
    }
    double Diameter() const { return record.GetOffset().z; }
    // Into the edge: the point moves by the plan offset (V0, V1) along the direction.
    void Edge(int direction, double rotationZ) const
    {
        const WorldPt p = Point();
        const double sign = direction == 1 || direction == 4 ? 1 : -1;
        const double vx = record.GetValue(0), vy = record.GetValue(1);
        m.CreateDrilling(WorldPt(p.x + sign * vx, p.y + sign * vy), Diameter(), record.GetOffset().x, false,
                         record.GetArticleText(), 0, depth, direction, m.BohrungMass, rotationZ,
                         record.GetMachiningKind());
    }
    // Through the face at an angle.
    void Face(int direction, double angle, double drillDepth, double positionZ = 0) const
    {
        m.CreateDrilling(Point(), Diameter(), drillDepth, false, record.GetArticleText(), angle, positionZ, direction,
                         m.BohrungMass, 0, record.GetMachiningKind());
    }
    void Face(int direction, double angle) const { Face(direction, angle, record.GetOffset().y); }
    // An angle in elevation: folded below 180; exactly 90 drills from the other side.
    void FoldedFace(double a) const
    {
        a = std::fmod(a, 180);
        int direction = 1;
        if (IsNearlyEqual(a, 90)) {
            direction = 2;
            a = 180 - a;
        }
        Face(direction, a);
    }
};

}  // namespace

int16_t MeasureKM::GetPlinthCornerCode(int32_t side) const
{
    PlinthModel* plinth = Unit ? Unit->GetPlinthModel() : nullptr;
    return plinth ? PlinthPinPlacer::CornerCodeOfJoint(*plinth->GetRecord(), side) : 0;
}

bool MeasureKM::HasPlinthCornerFlag(int32_t side) const
{
    // A front joint of a plinth that passes under (in front of) the sides.
    PlinthModel* plinth = Unit ? Unit->GetPlinthModel() : nullptr;
    return plinth && IsFrontPlinthJoint(side) && plinth->GetRecord()->HasPlinthOverSides();
}

void MeasureKM::CreateRecordHorizontalDrilling(const MachiningRecord& record, double depth)
{
    const bool own = RecordIsOwn;
    const int32_t source = record.GetSourcePartKind();
    const int32_t target = record.GetTargetPartKind();
    const int32_t k = own ? source : target;
    if (IsPlinthKind(k)) {
        if (IsPlinthKind(target))
            CreatePlinthToPlinthDrilling(record, depth);
        else if (own && IsSideKind(target))
            CreatePlinthToSideDrilling(record, depth);
        else if (own && target == 5)
            CreatePlinthToPartitionDrilling(record, depth);
        return;
    }
    if (!own && IsSideKind(target) && IsPlinthKind(source))
        CreateSideFromPlinthDrilling(record, depth);
    else if (!own && target == 5 && IsPlinthKind(source))
        CreatePartitionFromPlinthDrilling(record, depth);
    else
        CreateJointEdgeDrilling(record, depth);
}

void MeasureKM::CreatePlinthToPlinthDrilling(const MachiningRecord& record, double depth)
{
    const HorizontalDrilling drill{*this, record, depth};
    const int32_t s = RecordSide;
    bool edge, first;
    if (s == 'f' || s == 'h') {
        edge = false;
        first = s == 'f';
    } else {
        const int16_t code = GetPlinthCornerCode(s);
        edge = code == 2 || code == 3;
        first = (s == 1 || s == 2 || s == 'f') == (s == 2 || s == 4);
    }
    if (PartKind != 7 && PartKind != 39) {
        edge = !edge;
        first = !first;
    }
    const WorldPt3 row0 = record.GetPosition().Axis(0);
    if (edge)
        drill.Edge(first ? 2 : 1, std::fmod(Angle(row0.x, row0.y), 180));
    else
        drill.FoldedFace(Angle(row0.x, row0.z));
}

namespace {
int PlinthSideDirection(int32_t s) { return IsFrontPlinthJoint(s) == IsRightPlinthJoint(s) ? 2 : 1; }
}  // namespace

void MeasureKM::CreatePlinthToSideDrilling(const MachiningRecord& record, double depth)
{
    const HorizontalDrilling drill{*this, record, depth};
    const int32_t s = RecordSide;
    const bool edge = !(IsFrontPlinthJoint(s) && HasPlinthCornerFlag(s));
    const int direction = PlinthSideDirection(s);
    const WorldPt3 row0 = record.GetPosition().Axis(0);
    if (edge)
        drill.Edge(direction, QuarterTurn(Angle(row0.x, row0.y)));
    else
        drill.Face(direction, std::fmod(Angle(row0.x, row0.z), 180));
}

void MeasureKM::CreatePlinthToPartitionDrilling(const MachiningRecord& record, double depth)
{
    const WorldPt3 row0 = record.GetPosition().Axis(0);
    HorizontalDrilling{*this, record, depth}.Edge(PlinthSideDirection(RecordSide), QuarterTurn(Angle(row0.x, row0.y)));
}

void MeasureKM::CreateSideFromPlinthDrilling(const MachiningRecord& record, double depth)
{
    const HorizontalDrilling drill{*this, record, depth};
    const int32_t s = RecordSide;
    const TransformMatrix position = record.GetPosition();
    const WorldPt3 row0 = position.Axis(0), row2 = position.Axis(2);
    if (IsFrontPlinthJoint(s) && HasPlinthCornerFlag(s)) {
        const double r = UnitOutlineKind == 2 ? Angle(row2.x, row2.y) - 90 : Angle(row0.x, row0.y);
        drill.Edge(3, QuarterTurn(r));
    } else {
        drill.FoldedFace(Angle(row2.x, row2.z));
    }
}

void MeasureKM::CreatePartitionFromPlinthDrilling(const MachiningRecord& record, double depth)
{
    const WorldPt3 row2 = record.GetPosition().Axis(2);
    HorizontalDrilling{*this, record, depth}.FoldedFace(Angle(row2.x, row2.z) + (record.GetFaceB() ? 180 : 0));
}

double MeasureKM::GetBackDrillAngle(const MachiningRecord& record) const
{
    const WorldPt3 row0 = record.GetPosition().Axis(0);
    double r = Angle(row0.x, row0.y);
    if (RecordSide == 't')
        r -= 90;
    if (BoardReverseSide) {
        if (RecordSide == 'o')
            r += 180;
        else if (RecordSide == 'n')
            r -= 180;
    }
    return r;
}

void MeasureKM::CreateJointEdgeDrilling(const MachiningRecord& record, double depth)
{
    const HorizontalDrilling drill{*this, record, depth};
    const int32_t I = record.GetSourcePartKind();
    // A framed drawer front's member takes a box's pins as the front's board would.
    const bool framedFront = IsFramePieceKind(PartKind) && IsDrawerFrontKind(PartKind) && record.GetTargetPartKind() == 16;
    const int32_t K = framedFront ? 16 : PartKind;
    const int32_t s = RecordSide;
    const bool own = RecordIsOwn;
    const bool faceA = record.GetFaceA(), faceB = record.GetFaceB();
    const bool inner = IsInnerSideLetter(s);
    const TransformMatrix position = record.GetPosition();
    const WorldPt3 row0 = position.Axis(0), row1 = position.Axis(1), row2 = position.Axis(2);
    const FrontNode* node = FindFrontNode(record.GetComponentId());
    const BackModel* back = Unit ? Unit->GetBackModel() : nullptr;
    // The back's joint at a side stands free (kind 4).
    const auto backStandsFree = [&](int32_t kind) {
        return back && back->GetJointMode(char(s), int16_t(kind)) == BackRecord::kFreeStanding;
    };
    const auto isBackOrNailer = [](int32_t kind) { return kind == 8 || IsNailerKind(kind); };

    // 1. The carcass corner's joint decides whether the drilling turns into the face.
    char j = Unit ? Unit->GetCornerJointKind(char(s)) : 'G';
    bool flip = IsSideKind(K) != (j == 'B');
    double D = Angle(row0.y, row0.z);
    int32_t t = 5;
    // 2. From a shelf or a stop: the shelves drill into their edge, the others into the face.
    if (IsIn(I, {11, 54, 55})) {
        flip = !IsIn(K, {11, 54, 55});
        j = 'S';
    }
    // 3. From a partition: its end on the carcass decides.
    if (I == 5 || I == 30) {
        flip = !(K == 5 || K == 30);
        j = 'B';
        const bool endLetter = s == 'l' || s == 'r';
        if (node && ((endLetter && node->GetSideNeighbour3() < 0) || (!endLetter && node->GetSideNeighbour4() < 0))) {
            if (endLetter)
                t = s == 'r' ? node->GetAbschlussKind3() : node->GetAbschlussKind1();
            else
                t = s == 'R' ? node->GetAbschlussKind4() : node->GetAbschlussKind2();
            if (t != 0) {
                j = 'S';
                flip = !flip;
            }
        }
    }
    // 4. The direction.
    int L = 2;
    if (IsSideKind(K) || K == 5 || K == 30) {
        if (inner) {
            L = own ? 4 : 3;
        } else if (I == 55) {
            L = s == 'r' ? 1 : 2;
        } else if (isBackOrNailer(I)) {
            flip = backStandsFree(I);
            L = faceB != (s == 'n') ? 1 : 2;
        } else {
            L = s == 'L' || s == 'R' ? 3 : 4;
        }
    } else if (K == 1 || K == 32) {
        if (isBackOrNailer(I)) {
            const bool free = backStandsFree(I);
            flip = free;
            L = (faceB != free) != (K == 1) ? 4 : 3;
        } else if (inner) {
            L = own ? 1 : 2;
        } else {
            // An L-marked middle side above gives no rule of its own: it takes the rule of any other node.
            const bool firstEnd = s == 'L' || s == 'l';
            if (I == 5) {
                L = firstEnd ? (faceA ? 1 : 2) : 2;
                if (t == 2 || t == 3) {
                    D = Angle(row0.x, row0.z);
                    j = 'G';
                }
            } else {
                L = firstEnd ? 2 : 1;
            }
        }
    } else if (IsIn(K, {11, 54, 2})) {
        L = s == 'l' ? 2 : 1;
    } else if (K == 55) {
        L = (s == 'l') != BoardReverseSide ? 2 : 1;
    } else if (IsIn(K, {17, 20, 16, 25})) {
        flip = K == 17;
        D = K == 17 ? Angle(row0.x, -row0.z) : K == 16 ? 90 : 0;
        L = BoardReverseSide != (s == 2 || s == 4) ? 2 : 1;
        j = CurrentNode ? CurrentNode->GetBoxJoint() : 'G';
        // The drawer box's joint mode at that end (front 1, back 2).
        if ((s == 1 || s == 2) && CurrentNode && CurrentNode->GetBoxPieceCount() == 3) {
            // A box of three pieces has no front piece: its sides' front ends butt against the drawer
            // front, whatever its back corners are; the pin enters the side's end and the front's face.
            j = 'B';
            flip = K == 16;
            L = 2;
        } else if ((s == 1 || s == 2) && CurrentNode && CurrentNode->GetRunnerSideCode(int(s)) == 3) {
            j = 'B';
            flip = !flip;
            L = 2;
        } else if (j == 'G') {
            D = 45;
            if (K == 17 && (s == 3 || s == 4))
                L = 2;
        }
    } else if (isBackOrNailer(K)) {
        if (s == 'b')
            L = 3;
        else if (s == 'n')
            L = faceA ? 1 : 2;
        else if (s == 'o')
            L = faceA ? 2 : 1;
        else if (s == 't')
            L = 4;
        flip = !backStandsFree(K);
        D = Angle(row0.x, row0.y);
    } else if (K == 26 || K == 41) {
        L = s != 'l' ? 3 : (t == 1 && faceA ? 3 : 4);
    }

    // 5. A mitre joint: drilled at its angle through the face.
    if (j == 'G') {
        if (IsHorizontalCarcassKind(K)) {
            if (UnitOutlineKind == 2 && inner) {
                const double n = Angle(row0.y, row0.z);
                L = (std::fabs(n) < 90) != (n > 0) ? 3 : 4;
                D = std::fabs(n) > 90 ? 180 - std::fabs(n) : std::fabs(n);
            } else {
                D = Angle(row0.x, row0.z);
            }
        }
        D = std::fmod(D, 90);
        if (D < 0)
            D += 90;
        const WorldPt3 o = record.GetOffset();
        drill.Face(L, D, own ? o.y : o.x, std::fabs(D) < 0.1 ? 0 : depth);
        return;
    }
    // 6. Into the face.
    if (flip) {
        if (IsIn(K, {1, 32, 26, 41, 11, 2})) {
            if (I == 8) {
                if ((D - 90 != 0) != (K == 1))
                    L = SwapTopBottom(L);
                D = 90 - std::fabs(D + 90);
            } else {
                D = Angle(row0.x, row0.z);
                if (j == 'B' && I == 5)
                    D += 180;
                L = D > 90 ? 2 : 1;
                if (D > 90)
                    D = 180 - D;
            }
        } else {
            if (IsSideKind(K) && (I == 8 || (node && node->IsHorizontalDividerWithLFlag()))) {
                D = std::fabs(Angle(row2.x, row2.z));
                if (D > 90)
                    D = 180 - D;
                L = (I == 8) != (row2.x > 0) ? 1 : 2;
            } else if (K != 5) {
                if (isBackOrNailer(K)) {
                    if (UnitOutlineKind == 2) {
                        D = 90 - std::fabs(Angle(row2.y, row2.z));
                        L = row0.y < 0 ? 4 : 3;
                    } else {
                        D = std::fabs(Angle(row0.x, row0.z));
                    }
                } else if (I != 5 && K != 17 && K != 16) {
                    D = Angle(row0.y, row0.z) + 90;
                }
            } else if (t == 3) {
                D = std::fabs(Angle(row0.x, row0.z)) - 90;
                L = s == 'l' || s == 'r' ? 4 : 3;
            } else if (t != 0) {
                D = 90 - std::fabs(Angle(row0.x, row0.z));
                L = (row0.z < 0) != BoardReverseSide ? 4 : 3;
            }
            if (D < 0 && K == 0 && I == 32)
                D = std::fabs(D + 180);
        }
        if (D < 0) {
            D = std::fabs(D + 180);
            L = SwapTopBottom(L);
        }
        drill.Face(L, std::fmod(D, 180));
        return;
    }
    // 7. Into the edge, turned in plan.
    double R = isBackOrNailer(K) ? GetBackDrillAngle(record) : Angle(row0.x, row0.y);
    if (UnitOutlineKind == 2) {
        if (I == 8 || IsNailerKind(K)) {
            if (s == 'n')
                R += 90;
            else if (s == 'o')
                R -= 90;
        } else {
            R = Angle(row1.x, row1.y);
            if (I == 5 && K == 5 && faceA)
                R = 180 - R;
            if (IsSideKind(K))
                R = Angle(row2.x, row2.y) - 90;
        }
    }
    if (K == 26 || K == 41)
        R += 90;
    if (K == 17)
        L = 1;
    drill.Edge(L, QuarterTurn(R));
}
