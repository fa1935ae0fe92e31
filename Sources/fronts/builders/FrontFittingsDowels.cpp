// Wooden pins at the joint ends of the front division and of drawer boxes, and the studs that carry the
// shelves, each with its machining record; the markers they leave keep the hole rows off their places.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "fronts/builders/FrontFittingsPlacer.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/HoleRowBuilder.h"
#include "geometry/HoleRowPositions.h"
#include "core/text/PlaneGeometry.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "model/records/HoleRowValues.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr uint32_t kCodeDUEB = MakeTag('D', 'U', 'E', 'B');
constexpr uint32_t kCodeBOTR = MakeTag('B', 'O', 'T', 'R');
constexpr int16_t kKindShelfStud = 3;
constexpr int16_t kKindDowel = 16;
constexpr int16_t kKindBolt = 6;
constexpr int16_t kPartPartition = 5;
constexpr int16_t kPartDrawerBoxSide = 17;
constexpr int16_t kPartStopVertical = 30;
constexpr int16_t kPartFixedShelf = 11;
constexpr int16_t kPartStretcher = 54;
constexpr int16_t kPartStopHorizontal = 55;
constexpr int16_t kTargetDefault = 900;
constexpr int16_t kTargetPartition = 901;
constexpr int16_t kTargetOnCarcass = 904;
constexpr int16_t kTargetBoxBack = 20;
constexpr int16_t kTargetBoxFrontPiece = 16;
constexpr int16_t kTargetBoxFront = 25;
// Studs keep this far from the ends of their edge at least.
constexpr double kStudEndDistance = 15;

IHostDocument& Doc() { return Host().Document(); }

double Angle(double x, double y) { return HostDirectionAngle(WorldPt(x, y)); }
WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }
WorldPt3 UnitFrame(const WorldPt3& v) { return WorldPt3(v.x, v.z, v.y); }
bool IsFinite(const TransformMatrix& m)
{
    return std::all_of(m.v.begin(), m.v.end(), [](double d) { return std::isfinite(d); });
}
// The extra drilling depth of a pin that meets its board at a slant.
double Extension(double k, double a) { return std::sqrt(std::max(0.0, k * k / (a * a) - k * k)); }

// Turns the transform and carries its offset along.
void TurnSet(TransformMatrix& m, WorldPt3& offset, const TransformMatrix& r)
{
    m = m.Then(r);
    offset = r.TransformVector(offset);
}

}  // namespace

void FrontFittingsPlacer::PlaceDowels(FrontNode& n, char letter, int index, const FittingRecord& fitting)
{
    FittingRecord dowel = fitting;
    const bool bolt = dowel.GetFittingKind() == kKindBolt;
    if (bolt)
        GiveCamlessBoltPositions(dowel, fLength);
    double first = fStart + dowel.GetFirstPosition();
    const double v = dowel.GetLastPosition(fLength);
    const double last = v > 0 ? fStart + v : fStart + fLength + v - fBackAllowance;
    std::vector<double> positions;
    int count = dowel.GetQuantity();
    if (n.GetLFlag() && first > last) {
        // A stop narrower than the set's distances from its ends: one in the middle of its end, and the
        // records count one, so that the lists hold what is drilled.
        positions = {fLength / 2};
        count = 1;
        if (&fitting == fBolt) {
            fBolt->SetQuantity(1);
            if (fSocket)
                fSocket->SetQuantity(1);
        } else if (&fitting == fDowel) {
            fDowel->SetQuantity(1);
        }
        first = fStart;
    } else if (dowel.ComputePositions(positions, first, last, false, &count, fLength) != 0) {
        return;
    }
    const bool box = letter == 'f' || letter == 'h';
    // Across the edge: half the board with centred pins; else the box's pin distance (the drawer-box page's)
    // or the division value. A bolt lies on the connectors' axis, the division value.
    // A division value of 0 would put the pin in the board's face: it is the middle, as the Fittings page
    // shows and stores it.
    const double value = n.GetDivisionValue(fSideIndex);
    const double z = value == 0 ? fThickness / 2 : value;
    const double c = bolt           ? z
                     : fCenterPins ? fThickness / 2
                     : box         ? n.GetJointPinDistance(letter == 'h', dowel.GetReferenceDistance())
                                   : z;
    const size_t used = std::min(positions.size(), size_t(std::max(count, 0)));
    for (size_t i = 0; i < used; ++i) {
        const double e = positions[i];
        const double p = e >= 0 ? e + first : e + last;
        fPoint = fEdge.GetPointAtDistance(p - fStart, fDirection, fVector0, fVector1, fVector2);
        if (fEndKind == 1 && fRotationMode == 1 && (letter == 'l' || letter == 'r'))
            fVector0 = EndDirection(&n, letter);
        if (!fPoint.IsSet())
            continue;
        PlaceDowelAt(n, letter, index, c, fitting);
    }
}

bool FrontFittingsPlacer::PlaceDowelAt(FrontNode& n, char letter, int index, double c, const FittingRecord& dowel)
{
    const bool bolt = dowel.GetFittingKind() == kKindBolt;
    const double t = fThickness, d = fDepth;
    // A bolt reaches into the joined board's end as far as the catalogue's end depth says.
    double depth = bolt ? dowel.GetEndDrillDepth() : dowel.GetD17();
    const double F = dowel.GetD15();
    const int P = index;
    const WorldPt3 A = fVector0, B = fVector1, C = fVector2, D = fDirection;
    const WorldPt3 As = UnitFrame(A);
    const bool box = letter == 'f' || letter == 'h';
    const bool middle = n.IsMiddleSide();
    const bool lower = letter == 'L' || letter == 'R';
    const bool hStop = n.IsStopHorizontal();
    const bool vStop = n.IsStopVertical();
    const int32_t code = fDivisionCode;
    const int32_t ek = fEndKind;
    const int jm = fJointMode;
    const bool sideEnd = ek == 2 || ek == 3;

    TransformMatrix V, W;
    WorldPt3 U(0, 0, 0), S(0, 0, 0);
    double ext = 0;
    bool extAcross = false;  // a middle side without an end kind keeps the extension in the first part
    if (box) {
        double h;
        if (letter == 'f' && n.GetBoxPieceCount() == 3) {
            h = t - c;
            U = Scaled(As, h);
            V = V.Then(TransformMatrix::RotationZ(90));
            S = WorldPt3(0, depth - F, 0);
        } else if (n.GetBoxJoint() == 'G') {
            h = std::sqrt(t * t + d * d) - c;
            WorldPt3 m = A + C;
            const double len = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
            m = len > 0 ? Scaled(m, 1 / len) : m;
            m = UnitFrame(m);
            U = Scaled(m, h);
            V = V.Then(TransformMatrix::RotationZ(Angle(A.x - C.x, A.z - C.z) + (P == 1 ? 180 : 0)));
            S = Scaled(WorldPt3(m.y, -m.x, 0), letter == 'h' ? depth : -depth);
        } else {
            h = letter == 'f' ? d - c : c - d;
            U = WorldPt3(0, h / std::fabs(A.x), 0) + Scaled(As, t / std::fabs(A.x));
            S = Scaled(As, P == 1 ? depth : depth - F);
            V = V.Then(TransformMatrix::RotationZ(Angle(A.x, A.z) + (P == 1 ? 180 : 0)));
        }
        S = S + U;
        const double k = ((letter == 'f') != (A.x > 0.001)) ? t - std::fabs(h) : std::fabs(h);
        ext = Extension(k, A.x);
    } else if (middle && n.GetLFlag()) {
        U.y = code == 'r' ? t - c : c;
        S = U - WorldPt3(F - depth, 0, 0);
    } else if (middle) {
        const double e = ((code == 'r') != lower) ? (ek != 0 ? d : t) - c : c;
        bool f;
        if (n.IsPaired())
            f = sideEnd ? ((letter == 'r' || letter == 'R') != (jm == 4)) : ek != 0 ? ((jm == 4) != lower) : lower;
        else
            f = lower != (jm == 4);
        const double z = f ? F - depth : depth;
        WorldPt3 M;
        if (ek != 0) {
            if (ek == 2)
                U = Scaled(As, letter == 'l' ? c : t / std::fabs(A.x) - c);
            else if (ek == 3)
                U = letter == 'R' ? Scaled(As, c)
                    : letter == 'L' ? WorldPt3(t, 0, 0) + Scaled(As, c)
                                    : Scaled(As, t / std::fabs(A.x) - c);
            else {
                // Where the partition runs through the carcass board, into that board's thickness from the
                // partition's end: up at its lower end, down at its upper end, whichever way the edge runs.
                const double board = lower ? fUnit->GetBottomBoardThickness() : fUnit->GetTopBoardThickness();
                const double in = ((code == 'r') != lower) ? board - c : c;
                U = WorldPt3(0, 0, (lower ? in : -in) / std::fabs(A.x));
            }
            // Down into the plinth the partition's end edge runs on a bottom's thickness below its board.
            if (ek == 4 && fUnit->HasPlinth())
                U.z += fUnit->GetPlinthHeight() + fUnit->GetBottomBoardThickness();
            if (letter == 'L' && jm == 3 && ek != 2)
                U.x -= t;
            // Through the top the other face lies along the edge's inward direction, whichever way it runs.
            if ((letter == 'l' || letter == 'r') && jm == 4 && ek == 1)
                U = U + Scaled(As, t);
            else if ((letter == 'l' || letter == 'r') && jm == 4 && ek != 3)
                U.x += t;
            M = sideEnd ? WorldPt3(z, 0, 0) : Scaled(As, z);
        } else {
            U = Scaled(WorldPt3(lower ? -A.x : A.x, 0, A.y), e / A.x);
            M = WorldPt3(0, 0, z);
            V = V.Then(TransformMatrix::RotationY(270));
            extAcross = true;
        }
        S = U - M;
        if (!sideEnd)
            ext = Extension(A.y > 0.001 ? t - e : e, A.x);
    } else if (hStop) {
        const double e = code == 'o' ? t - c : c;
        const double l = e / A.x;
        if (fRotationMode == 2) {
            U = Scaled(C, -(l / C.z));
            if (letter != 'l')
                U = Scaled(U, -1);
        } else {
            U = Scaled(UnitFrame(C), l / C.z);
        }
        S = Scaled(WorldPt3(A.x, A.z, 0), letter == 'l' ? depth - F : depth) + U;
    } else {
        const double e = code == 'o' ? t - c : c;
        U = Scaled(WorldPt3(letter == 'r' ? -B.x : B.x, 0, B.y), e / B.y);
        S = U + WorldPt3(letter == 'r' ? depth : depth - F, 0, 0);
        ext = Extension(t - e, B.y);
    }
    depth += ext;

    // The slope of the edge turns the pin about the drilling's point.
    if (!box) {
        const double a = Angle(A.x, A.y);
        double turn = 0;
        bool turned = true;
        if (middle && n.GetLFlag())
            turn = -Angle(B.x, B.y);
        else if (middle && sideEnd)
            turn = 90 - a;
        else if (!middle && n.GetLFlag())
            turn = letter == 'l' ? -a : a;
        else if (middle && ek == 0)
            turned = false;
        else if (middle && (ek == 1 || ek == 4))
            // Through the board the pin lies along it: only the end's slope turns it, not which way the edge
            // runs (a leftward edge would turn the bolt out of its board into the partition).
            turn = a > 90 ? 180 - a : a <= -90 ? -180 - a : -a;
        else
            turn = -a;
        if (turned && turn != 0) {
            const TransformMatrix r = TransformMatrix::RotationY(turn);
            V = V.Then(r);
            S = U - r.TransformVector(U - S);
        }
    }
    W = V;
    if (letter == 'r' && !middle) {
        TurnSet(V, S, GetFixedRotation(kZ180));
        TurnSet(W, U, GetFixedRotation(kZ180));
    }
    if (!box) {
        if (fRotationMode == 0) {
            if (hStop) {
                const TransformMatrix r = TransformMatrix::RotationZ(Angle(A.x, A.z));
                V = V.Then(r);
                W = W.Then(r);
            } else {
                const TransformMatrix r = TransformMatrix::RotationZ(vStop ? 0 : Angle(D.x, D.z) - 90);
                TurnSet(V, S, r);
                TurnSet(W, U, r);
            }
        } else if (fRotationMode == 2 && n.GetSideNeighbour3() < 0) {
            const TransformMatrix r = TransformMatrix::RotationX(90 - Angle(D.y, D.z));
            TurnSet(V, S, r);
            TurnSet(W, U, r);
        }
    }
    const WorldPt3 point = UnitFrame(fPoint);
    V.SetOffset(point + S);
    W.SetOffset(point + U);
    // A direction with a zero component divides by zero above: the pin is skipped like an unset point.
    if (!IsFinite(V) || !IsFinite(W) || !std::isfinite(depth) || !std::isfinite(ext))
        return false;

    MCObjectHandle symbol = PlaceSymbol(bolt ? fBoltName : fDowelName, V);
    MachiningRecord record;
    record.SetComponentCode(kCodeDUEB);
    record.SetComponentId(n.GetId());
    record.SetMachiningKind(kKindDowel);
    record.SetItemNumber(fPartKind);
    record.SetArticleText(dowel.GetArticleId());
    record.SetPosition(W);
    record.SetCodeA(6);
    record.SetCodeB(6);
    int16_t target = kTargetDefault;
    if (fPartKind == kPartPartition || fPartKind == kPartStopVertical)
        target = kTargetPartition;
    else if (fPartKind == kPartDrawerBoxSide)
        target = letter == 'h' ? kTargetBoxBack : n.GetBoxPieceCount() == 3 ? kTargetBoxFrontPiece : kTargetBoxFront;
    // The drilling block, where the edge and face drillings read it: end depth, face depth, diameter.
    record.SetPoint3D(WorldPt3(depth, dowel.GetD16(), dowel.GetD14()));
    record.SetFirstPoint(extAcross ? WorldPt(ext, 0) : WorldPt(0, ext));
    int32_t side = letter;
    if (letter == 'f')
        side = index == 0 ? 1 : 2;
    else if (letter == 'h')
        side = index == 0 ? 3 : 4;
    record.SetCode32(side);
    uint8_t flagA = 0, flagB = 0;
    if (fPartKind == kPartPartition || fPartKind == kPartStopVertical) {
        const bool s = letter == 'l' || letter == 'r';
        const int32_t neighbour = s ? n.GetSideNeighbour3() : n.GetSideNeighbour4();
        flagA = vStop != (code == 'l') ? 1 : 0;
        if (neighbour < 0) {
            if (n.IsPaired() && sideEnd) {
                flagA = ek == 2 ? 1 : 0;
                flagB = 0;
            } else if (ek != 0) {
                flagA = jm == 3 && ek != 3 ? 1 : 0;
                flagB = (s && !sideEnd) != (code == 'r') ? 1 : 0;
            } else if (std::fabs(A.y) > 0.001) {
                flagA = A.y > 0.001 ? 1 : 0;
            }
            target = kTargetOnCarcass;
        } else {
            flagB = s ? 1 : 0;
        }
    } else {
        flagA = code == 'u' ? 1 : 0;
        flagB = letter == 'r' && n.GetSideNeighbour2() > 0 ? 1 : 0;
        if (letter == 'h' && fUnit->GetFittings()) {
            // A back on an under-mount runner is drilled from the other side.
            const FittingRecord* runner = fUnit->GetFittings()->GetList().FindRunner(n.GetId());
            const TXString name = runner ? TXString(runner->GetT16()).Trim() : TXString();
            if (runner && !name.IsEmpty() && !name.EqualNoCase("none") && runner->GetC2() == 'U')
                flagB = 1;
        }
    }
    record.SetFlag1(flagA);
    record.SetFlag2(flagB);
    record.SetFace(target);
    MCObjectHandle board = box ? n.GetObjectHandle(kDrawerSideHandleGroup, index) : n.GetObjectHandle(0, index);
    const auto attach = [&](MachiningRecord& r, MCObjectHandle carrier) {
        if (board)
            r.AddToObject(board, carrier);
        else if (fUnitObject)
            r.AddToObject(fUnitObject, carrier);
    };
    // A fixed shelf, stretcher or stop at a carcass side: the side's half is drilled from the joint's
    // contact with the side, as a cam's bolt is; the record drills this board's end only.
    const bool atCarcassSide = (fPartKind == kPartFixedShelf || fPartKind == kPartStretcher ||
                                fPartKind == kPartStopHorizontal) &&
                               (letter == 'r' ? n.GetSideNeighbour2() : n.GetSideNeighbour1()) < 0;
    if (atCarcassSide)
        record.SetCodeB(0);
    if (bolt) {
        // The two halves are of two sizes: the bolt's own hole into this board's end, and in the other
        // board's face the socket's hole, or the bolt's where it has no socket.
        record.SetCodeB(0);
        // Where the partition runs through the board, the board's end takes the bolt and the partition's
        // face the socket: the part layout drills both halves from the joint's contact.
        const bool through = middle && (ek == 1 || ek == 4);
        if (through)
            record.SetCodeA(0);
        record.SetPoint3D(WorldPt3(depth, 0, dowel.GetD26()));
        attach(record, symbol);
        if (atCarcassSide) {
            if (fSocket && fUnitObject)
                if (MCObjectHandle socket = PlaceSymbol(fSocketName, W))
                    Doc().AddToContainer(socket, fUnitObject);
            AddMarker(n, letter, W.Offset(), HoleRowPositions::kDowelRow);
            return true;
        }
        MachiningRecord face = record;
        face.SetCodeA(0);
        face.SetCodeB(through ? 0 : 6);
        if (fSocket) {
            face.SetArticleText(fSocket->GetArticleId());
            face.SetPoint3D(WorldPt3(0, fSocket->GetD15(), fSocket->GetD25()));
        } else {
            face.SetPoint3D(WorldPt3(0, dowel.GetD25(), dowel.GetD26()));
        }
        // Each record has a carrier of its own: the socket's symbol in the other board (a locus there
        // without a socket).
        attach(face, PlaceSymbol(fSocket ? fSocketName : TXString(), W));
    } else {
        attach(record, symbol);
    }
    AddMarker(n, letter, W.Offset(), HoleRowPositions::kDowelRow);
    return true;
}

void FrontFittingsPlacer::PlaceShelfStuds(FrontNode& n, char letter)
{
    if (!fShelfStud)
        return;
    const FittingRecord& stud = *fShelfStud;
    // The studs' reach: the board they stand in at this end.
    if (std::fabs(fDepth) < 1)
        return;
    const bool row32 = fUnit->HasHoleRow32();
    const bool middleRow = fUnit->HasMiddleHoleRow();
    // Per end half the record's studs: at the front, at the back and in the middle, so three at most; on the
    // 32 mm row the middle one needs the middle row.
    int count = std::min(stud.GetQuantity() / 2, 3);
    if (row32)
        count = std::min(count, middleRow ? 3 : 2);
    if (count <= 0)
        return;
    const int32_t besideId = letter == 'r' ? n.GetSideNeighbour2() : n.GetSideNeighbour1();
    const FrontNode* beside = besideId >= 0 ? fModel->FindNode(besideId) : nullptr;
    if (!beside)
        beside = &n;

    HoleRowUnitValues values = GetHoleRowUnitValues(*fUnit);
    values.rotationMode = fRotationMode;
    const HoleRowBuilder rows({}, values);
    const bool withBack = fUnit->HasBack() && n.GetElementFlag() && n.GetMode() != 2;
    double frontPosition = 0, backFactor = 0, front = 0, back = 0;
    const double setback = n.GetBoardSetback(), backInset = n.GetKindValue();
    rows.GetSideRowDistances(fEdge, !withBack, frontPosition, backFactor, front, back, &setback, &backInset);
    const bool backRaised = back < kStudEndDistance;
    back = std::max(kStudEndDistance, back);
    const double m = middleRow ? fUnit->GetHoleRowDistanceMiddle() : 0;
    bool frontRaised = false;
    if (front < kStudEndDistance) {
        if (row32 && middleRow && m > 0 && m / 2 < -front) {
            front = m + front;
        } else {
            front = kStudEndDistance;
            frontRaised = true;
        }
    }
    const double middle = m > 0 ? m + front : m < 0 ? fLength - (back - m) : (front + back) / 2;
    const double distances[3] = {front, fLength - back, m == 0 ? (front + fLength - back) / 2 : middle};

    const bool adjustable = n.IsShelf() && n.GetClusterFlag();
    const double grid = values.gridSpacing;
    const int above = n.GetClusterStepsAbove(), below = n.GetClusterStepsBelow();
    for (int i = 0; i < count; ++i) {
        WorldPt3 D, A, B, C;
        const WorldPt3 p = fEdge.GetPointAtDistance(distances[i], D, A, B, C);
        if (!p.IsSet())
            continue;
        WorldPt3 point = UnitFrame(p);
        point.z -= stud.GetD14();
        TransformMatrix T = TransformMatrix::RotationZ(Angle(D.x, D.z) - 90 + (letter == 'r' ? 180 : 0));
        T.SetOffset(point);
        if (!IsFinite(T))
            continue;
        MCObjectHandle symbol = PlaceSymbol(fShelfStudName, T);
        MachiningRecord record;
        record.SetComponentCode(kCodeBOTR);
        record.SetComponentId(n.GetId());
        record.SetMachiningKind(kKindShelfStud);
        record.SetArticleText(stud.GetArticleId());
        record.SetPosition(T);
        record.SetFlag1(1);
        record.SetFlag2(n.GetSideNeighbour2() > 0 && letter == 'r' ? 1 : 0);
        record.SetItemNumber(fPartKind);
        record.SetFace(kTargetDefault);
        record.SetCodeA(1);
        record.SetThirdText(stud.GetT19());
        WorldPt3 second = T.TransformPoint(WorldPt3(stud.GetStudDiameter() / 2 + 0.01, 0, -stud.GetD14()));
        second.y = -second.y;
        record.SetPoint3D(second);
        MCObjectHandle holes = nullptr;
        if (adjustable) {
            record.SetCodeB(7);
            record.SetParameter(0, values.holeDiameter);
            record.SetParameter(1, values.holeDepth);
            record.SetParameter(2, grid * (above + below + 1) + 0.5);
            record.SetParameter(3, grid);
            record.SetParameter(4, grid * below);
            holes = DrawShelfStudHoles(n, T.TransformPoint(WorldPt3(stud.GetStudDiameter() / 2 + 0.01, 0, -stud.GetD14())),
                                       A);
        } else {
            // A stud at its hole-row distance beside a board on the row needs no drilling of its own.
            const bool onRow = row32 && i < 2 && !(i == 0 ? frontRaised : backRaised) && beside->IsOnGrid();
            record.SetCodeB(onRow ? 0 : 1);
            record.SetFourthText(stud.GetT18());
        }
        MCObjectHandle board = n.GetObjectHandle(0, 0);
        MCObjectHandle parent = board ? board : fUnitObject;
        if (holes && parent)
            Doc().AddToContainer(holes, parent);
        if (parent)
            record.AddToObject(parent, symbol);
    }
}

MCObjectHandle FrontFittingsPlacer::DrawShelfStudHoles(FrontNode& n, const WorldPt3& point, const WorldPt3& along)
{
    const HoleRowUnitValues values = GetHoleRowUnitValues(*fUnit);
    const double grid = values.gridSpacing;
    const int above = n.GetClusterStepsAbove(), below = n.GetClusterStepsBelow();
    FittingMarker marker;
    marker.kind = HoleRowPositions::kDowelRow;
    marker.ignoreExtent = 1;
    marker.extent = WorldRect(grid * above, -20, -grid * below, 20);
    marker.position = point;
    if (n.GetSideNeighbour2() >= 0)
        fModel->AddNodeFittingMarker(n.GetSideNeighbour2(), true, marker);
    else
        fUnit->GetRightSidePositions().Append(marker);
    if (n.GetSideNeighbour1() >= 0)
        fModel->AddNodeFittingMarker(n.GetSideNeighbour1(), false, marker);
    else
        fUnit->GetLeftSidePositions().Append(marker);

    MCObjectHandle group = Doc().CreateGroup();
    if (!group)
        return nullptr;
    const double turn = Angle(along.x, along.z) - 180;
    for (int j = -below; j <= above; ++j) {
        VWObjectHandle cylinder;
        cylinder.CreateCylinder(WorldPt(0, 0), values.holeDiameter / 2, values.holeDepth);
        const TransformMatrix placed = TransformMatrix::RotationY(90)
                                           .Then(TransformMatrix::Translation(-0.02, 0, 0))
                                           .Then(TransformMatrix::RotationZ(turn))
                                           .Then(TransformMatrix::Translation(point.x, point.y, point.z + j * grid));
        cylinder.SetMatrix(placed);
        Doc().AddToContainer(cylinder.GetHandle(), group);
    }
    if (values.runClass >= 0) {
        const VWObjectHandle run(group);
        run.SetClassIndex(values.runClass);
        run.SetAttributesByClass();
    }
    return group;
}
