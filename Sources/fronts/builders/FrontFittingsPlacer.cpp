#include "fronts/builders/FrontFittingsPlacer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "core/settings/UnitPreferences.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowBuilder.h"
#include "geometry/HoleRowPositions.h"
#include "geometry/SideCodes.h"
#include "model/records/HoleRowValues.h"
#include "core/text/PlaneGeometry.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/FrameObjects.h"
#include "model/records/RecordTag.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kKindConnector = 0;
// A middle side's end kind: it stands on, or under, a board.
constexpr int32_t kEndOnBoard = 0;
constexpr int16_t kKindShelfStud = 3;
constexpr int16_t kKindBolt = 6;
constexpr int16_t kKindCap = 7;
constexpr int16_t kKindSocket = 8;
constexpr int16_t kKindDowel = 16;

constexpr int16_t kPartAdjustableShelf = 2;
constexpr int16_t kPartPartition = 5;
constexpr int16_t kPartFixedShelf = 11;
constexpr int16_t kPartDrawerBoxSide = 17;
constexpr int16_t kPartStopVertical = 30;
constexpr int16_t kPartStretcher = 54;
constexpr int16_t kPartStopHorizontal = 55;

constexpr int16_t kTargetDefault = 900;
constexpr int16_t kTargetPartition = 901;
constexpr int16_t kTargetOnCarcass = 904;

constexpr char kAnySideLetter = '*';

IHostDocument& Doc() { return Host().Document(); }

double Angle(double x, double y) { return HostDirectionAngle(WorldPt(x, y)); }

TransformMatrix Snapped(TransformMatrix m)
{
    for (double& d : m.v)
        if (std::fabs(d) < 1e-12)
            d = 0;
    return m;
}

bool IsFinite(const TransformMatrix& m)
{
    return std::all_of(m.v.begin(), m.v.end(), [](double d) { return std::isfinite(d); });
}

bool IsUnknownName(const TXString& name) { return TXString(name).Trim().EqualNoCase("UNKNOWN"); }
bool IsPlaceableName(const TXString& name) { return !IsIgnoredResourceName(name) && !IsUnknownName(name); }

void ShortenStart(EdgeLine3D& edge, double s)
{
    if (s <= 0)
        return;
    WorldPt3 d, a, b, c;
    const WorldPt3 p = edge.GetPointAtDistance(s, d, a, b, c);
    if (p.IsSet())
        edge.MoveStartTo(p);
}

void ShortenEnd(EdgeLine3D& edge, double s)
{
    if (s <= 0)
        return;
    WorldPt3 d, a, b, c;
    const WorldPt3 p = edge.GetPointAtDistance(edge.GetLength() - s, d, a, b, c);
    if (p.IsSet())
        edge.MoveEndTo(p);
}

}  // namespace

FrontFittingsPlacer::FrontFittingsPlacer(CabinetUnit* unit) : fUnit(unit)
{
    ClearNames();
    fEdge = EdgeLine3D();
}

void FrontFittingsPlacer::ClearNames()
{
    for (TXString* n : {&fConnectorName, &fDowelName, &fBoltName, &fBoltSecondName, &fSocketName, &fCapName,
                        &fShelfStudName, &fHingeName, &fHingeSecondName, &fMountingPlateName})
        *n = TXString();
}

void FrontFittingsPlacer::FillRotations()
{
    fRotations[kZ180] = Snapped(TransformMatrix::RotationZ(180));
    fRotations[kZ90] = Snapped(TransformMatrix::RotationZ(90));
    fRotations[kX180] = Snapped(TransformMatrix::RotationX(180));
    fRotations[kY270] = Snapped(TransformMatrix::RotationY(270));
    fRotations[kY90] = Snapped(TransformMatrix::RotationY(90));
    fRotations[kY180] = Snapped(TransformMatrix::RotationY(180));
    fRotations[kX90] = Snapped(TransformMatrix::RotationX(90));
    fRotations[kX270] = Snapped(TransformMatrix::RotationX(270));
}

// The unit's front tree and fittings, and the rotations the placements share; false when there is nothing
// to place.
bool FrontFittingsPlacer::Prepare(MCObjectHandle unitObject)
{
    if (!fUnit)
        return false;
    fUnitObject = unitObject;
    fModel = fUnit->GetFrontAufteilungModel();
    if (!fModel || !fModel->GetRootNode() || !fUnit->GetFittings())
        return false;
    FillRotations();
    return true;
}

void FrontFittingsPlacer::PlaceJoints(Extended2DPoly* /*outline*/, MCObjectHandle unitObject)
{
    if (!Prepare(unitObject))
        return;
    fCenterPins = GetCenterPins();
    // The unit keeps no rotation mode of its own: its boards are fitted by their front and back faces.
    if (!fRotationModeSet)
        fRotationMode = 0;
    RegisterBoardMarkers();
    fModel->GetRootNode()->WalkTree(
        [](FrontNode* node, void* self) { static_cast<FrontFittingsPlacer*>(self)->PlaceNodeJoints(node); },
        this);
}

void FrontFittingsPlacer::RegisterBoardMarkers()
{
    struct Context {
        FrontFittingsPlacer* self;
    } context{this};
    fModel->GetRootNode()->WalkTree(
        [](FrontNode* node, void* data) {
            FrontFittingsPlacer& self = *static_cast<Context*>(data)->self;
            // Only boards that stand off the hole row block it; shelves on the row are moved along it.
            if (!node || node->IsOnGrid() || node->GetHiddenValue() != 0 || !node->IsHorizontalDivider())
                return;
            const double lo = node->GetOutlineMinY(), hi = node->GetOutlineMaxY();
            const EdgeLine3D edge = node->GetFirstSideJointEdge(0);
            const double depth = edge.GetSegmentCount() > 0 ? (edge.GetMinZ() + edge.GetMaxZ()) / 2 : 0;
            // The marker keeps the holes off the board itself: its thickness about the node's lower end,
            // where the divider board stands, and a hole's diameter beyond each face, so that no hole
            // reaches into the joint. The node's outline is the compartment above the board; blocking all
            // of it took every hole of the compartment (a tall cabinet's row stopped at its first fixed
            // shelf).
            const double t = node->GetThickness();
            const double h = (t > 0 ? t : hi - lo) + 2 * self.fUnit->GetHoleRowDiameter();
            const double centre = t > 0 ? lo : (lo + hi) / 2;
            FittingMarker marker;
            marker.kind = HoleRowPositions::kBoardEnd;
            marker.ignoreExtent = 0;
            marker.extent = WorldRect(h / 2, -20, -h / 2, 20);
            marker.position = WorldPt3(node->GetOutlineMaxX(), depth, centre);
            if (node->GetSideNeighbour2() >= 0)
                self.fModel->AddNodeFittingMarker(node->GetSideNeighbour2(), true, marker);
            else
                self.fUnit->GetRightSidePositions().Append(marker);
            marker.position.x = node->GetOutlineMinX();
            if (node->GetSideNeighbour1() >= 0)
                self.fModel->AddNodeFittingMarker(node->GetSideNeighbour1(), false, marker);
            else
                self.fUnit->GetLeftSidePositions().Append(marker);
        },
        &context);
}

int16_t FrontFittingsPlacer::JointPartKind(const FrontNode& node)
{
    if (node.IsMiddleSide())
        return node.IsStopVertical() ? kPartStopVertical : kPartPartition;
    if (node.GetTRFlag())
        return kPartStretcher;
    if (node.IsStopHorizontal())
        return kPartStopHorizontal;
    return node.IsShelf() ? kPartAdjustableShelf : kPartFixedShelf;
}

bool FrontFittingsPlacer::IsJointPartKind(int16_t partKind, const FrontNode& node)
{
    if (node.HasNoDivider())
        return partKind == kPartDrawerBoxSide;
    switch (partKind) {
    case kPartAdjustableShelf:
    case kPartPartition:
    case kPartFixedShelf:
    case kPartDrawerBoxSide:
    case kPartStopVertical:
    case kPartStretcher:
    case kPartStopHorizontal: return true;
    default: return false;
    }
}

int FrontFittingsPlacer::SideIndex(const FrontNode& node, char letter) const
{
    switch (letter) {
    case 'A': return 0;
    case 'l': return 1;
    case 'L': return 2;
    case 'R': return 4;
    case 'r': return node.IsMiddleSide() ? 3 : 2;
    default: return 0;
    }
}

bool FrontFittingsPlacer::LookUpJointFittings(FrontNode& node, char letter)
{
    fSideIndex = SideIndex(node, letter);
    FittingList& list = fUnit->GetFittings()->GetList();
    const int32_t id = node.GetId();
    fDowel = list.Find(kCodeFAUF, id, letter, kKindDowel);
    fConnector = list.Find(kCodeFAUF, id, letter, kKindConnector);
    fBolt = list.Find(kCodeFAUF, id, letter, kKindBolt);
    fSocket = list.Find(kCodeFAUF, id, letter, kKindSocket);
    fCap = list.Find(kCodeFAUF, id, letter, kKindCap);
    fShelfStud = letter == 'A' ? list.Find(kCodeFAUF, id, kAnySideLetter, kKindShelfStud) : nullptr;
    ClearNames();
    if (fDowel)
        fDowelName = fDowel->GetT16();
    if (fConnector)
        fConnectorName = fConnector->GetT16();
    if (fBolt) {
        fBoltName = fBolt->GetT16();
        if (!IsUnknownName(fBolt->GetT17()))
            fBoltSecondName = fBolt->GetT17();
    }
    if (fSocket)
        fSocketName = fSocket->GetT16();
    if (fCap)
        fCapName = fCap->GetT16();
    if (fShelfStud)
        fShelfStudName = fShelfStud->GetT16();
    return !(fDowelName.IsEmpty() && fConnectorName.IsEmpty() && fShelfStudName.IsEmpty() && !fBolt);
}

bool FrontFittingsPlacer::LookUpDrawerBoxFittings(FrontNode& node, char letter)
{
    FittingList& list = fUnit->GetFittings()->GetList();
    fDowel = list.Find(letter == 'h' ? kCodeDRVH : kCodeDRVV, node.GetId(), letter, kKindDowel);
    fConnector = fBolt = fSocket = fCap = fShelfStud = nullptr;
    ClearNames();
    if (fDowel)
        fDowelName = fDowel->GetT16();
    return !fDowelName.IsEmpty();
}

void FrontFittingsPlacer::PlaceNodeJoints(FrontNode* node)
{
    if (!node)
        return;
    FrontNode& n = *node;
    if (n.HasDrawer()) {
        fPartKind = kPartDrawerBoxSide;
        for (char letter : {'h', 'f'}) {
            if (LookUpDrawerBoxFittings(n, letter)) {
                PlaceJointFittings(node, letter, 0, 0);
                PlaceJointFittings(node, letter, 1, 0);
            }
        }
    }
    fPartKind = JointPartKind(n);
    if (!IsJointPartKind(fPartKind, n))
        return;
    fBackAllowance = n.GetMode() == 2 ? fUnit->GetBackDepthAllowance() : 0;
    const FrontNode* prev = n.GetPreviousSibling();
    fEndKind = 0;
    const bool middle = n.IsMiddleSide();
    const bool paired = n.IsPaired();

    if (LookUpJointFittings(n, 'l')) {
        if (middle) {
            fEndKind = n.GetSideNeighbour3() < 0 ? n.GetAbschlussKind1() : 0;
            fJointMode = 3;
        }
        if (!(middle && prev && !prev->GetKBOFlag()))
            PlaceJointFittings(node, 'l', 0, 0);
        if (fEndKind == 1 && !paired) {
            fJointMode = 4;
            if (n.GetKBOFlag())
                PlaceJointFittings(node, 'l', 0, 0);
        }
        if (n.GetTRFlag() && n.GetSecondRailValue() > 0) {
            fPartKind = kPartStretcher;
            PlaceJointFittings(node, 'l', 1, 0);
        }
    }
    if (middle && paired && LookUpJointFittings(n, 'r')) {
        fEndKind = n.GetSideNeighbour3() < 0 ? n.GetAbschlussKind3() : 0;
        fJointMode = fEndKind != 0 ? 4 : 3;
        PlaceJointFittings(node, 'r', 1, 0);
    }
    fEndKind = 0;
    if (middle) {
        if (LookUpJointFittings(n, 'L')) {
            fEndKind = n.GetSideNeighbour4() < 0 ? n.GetAbschlussKind2() : 0;
            fJointMode = 3;
            if (prev && prev->GetKBUFlag())
                PlaceJointFittings(node, 'L', 0, 0);
            if ((fEndKind == 1 || fEndKind == 4) && !paired) {
                fJointMode = 4;
                if (n.GetKBUFlag())
                    PlaceJointFittings(node, 'L', 0, 0);
            }
        }
        if (paired && LookUpJointFittings(n, 'R')) {
            fEndKind = n.GetSideNeighbour4() < 0 ? n.GetAbschlussKind4() : 0;
            fJointMode = fEndKind != 0 ? 4 : 3;
            PlaceJointFittings(node, 'R', 1, 0);
        }
        return;
    }
    if (n.IsShelf()) {
        if (LookUpJointFittings(n, 'A')) {
            PlaceJointFittings(node, 'r', 0, 0);
            PlaceJointFittings(node, 'l', 0, 0);
            return;
        }
        if (LookUpJointFittings(n, 'r'))
            PlaceJointFittings(node, 'r', 0, 0);
        return;
    }
    if (LookUpJointFittings(n, 'r')) {
        fPartKind = JointPartKind(n);
        PlaceJointFittings(node, 'r', 0, 0);
        if (n.GetTRFlag() && n.GetSecondRailValue() > 0) {
            fPartKind = kPartStretcher;
            PlaceJointFittings(node, 'r', 1, 0);
        }
    }
}

void FrontFittingsPlacer::SelectJointEdge(char letter, int index)
{
    FrontNode& n = *fNode;
    if (n.IsMiddleSide()) {
        if (letter != 'L' && letter != 'R')
            fEdge = n.GetFirstEndJointEdge(index);
        else
            fEdge = n.GetLFlag() ? n.GetFirstSideJointEdge(index) : n.GetSecondEndJointEdge(index);
    } else if (letter == 'l') {
        fEdge = n.GetFirstSideJointEdge(index);
    } else if (letter == 'r') {
        fEdge = n.GetSecondSideJointEdge(index);
    }
}

void FrontFittingsPlacer::PlaceJointFittings(FrontNode* node, char letter, int index, int traverseMode)
{
    fNode = node;
    FrontNode& n = *node;
    if (letter == 'f' || letter == 'h') {
        fThickness = n.GetSZValue(3);
        fDivisionCode = 'i';
        if (letter == 'f') {
            fDepth = n.GetDrawer().GetThickness();
            fEdge = n.GetDrawerBoxFrontJointEdge(index);
            // Only a box with its own front piece (four pieces) is raised above the bottom.
            if (n.GetBoxPieceCount() == 4) {
                fDepth = n.GetFrontPieceThickness();
                const double raise =
                    (n.IsBottomInFrontGroove() ? 0 : n.GetSBValue(2) + n.GetSBValue(3)) +
                    std::max(0.0, n.GetFrontPieceRecessBottom());
                ShortenEnd(fEdge, std::max(0.0, n.GetFrontPieceRecessTop()));
                ShortenStart(fEdge, raise);
            }
        } else {
            fDepth = n.GetSRValue(3);
            fEdge = n.GetDrawerBoxBackJointEdge(index);
            ShortenEnd(fEdge, std::max(0.0, n.GetSRValue(1)));
            double raise = FrontAufteilungModel::GetBackLowerOffset(node, n.GetSRValue(2));
            // A bottom under the back ('U') lifts the back by its own thickness already.
            if (std::toupper(static_cast<unsigned char>(n.GetSBLetter())) == 'U' && n.GetBottomThickness() > n.GetBottomBackRecess())
                raise -= n.GetBottomThickness();
            ShortenStart(fEdge, raise);
        }
        fStart = fEdge.GetMinY();
        fEnd = fEdge.GetMaxY();
        fLength = fEnd - fStart;
        fBackAllowance = 0;
    } else {
        fThickness = n.GetThickness();
        fDepth = fThickness;
        const bool lower = letter == 'L' || letter == 'R';
        if (n.IsMiddleSide())
            fDepth = traverseMode != 0 || !lower ? n.GetUpperBoardDimension() : n.GetLowerBoardDimension();
        else if (n.IsHorizontalDivider())
            fDepth = letter == 'L' || letter == 'l' ? n.GetFirstSideDimension() : n.GetSecondSideDimension();
        if (traverseMode == 0) {
            SelectJointEdge(letter, index);
            if (n.IsMiddleSide() && (fUnit->HasFrontTraverse() || fUnit->HasBackTraverse()) &&
                n.GetSideNeighbour3() < 0 && (letter == 'l' || letter == 'r')) {
                PlaceTraverseJoints(letter, index);
                return;
            }
        }
        fDivisionCode = n.GetDivisionCode(fSideIndex);
        fStart = fEdge.GetMinZ();
        fEnd = fEdge.GetMaxZ();
        if (n.GetLFlag()) {
            fStart = n.IsStopHorizontal() ? fEdge.GetMinY() : fEdge.GetMinX();
            fEnd = n.IsStopHorizontal() ? fEdge.GetMaxY() : fEdge.GetMaxX();
        }
        fLength = fEdge.GetLength();
    }
    if (fEdge.GetSegmentCount() == 0 || (fEdge.GetSegmentCount() == 1 && !(fEdge.GetLength() > 0)))
        return;
    if (!fDowelName.IsEmpty() && fDowel)
        PlaceDowels(n, letter, index, *fDowel);
    if (!fShelfStudName.IsEmpty())
        PlaceShelfStuds(n, letter);
    // A bolt with no cam to pull it (a bolt into its socket, or a bolt alone) joins the boards as a dowel.
    if (fBolt && !fConnector && letter != 'f' && letter != 'h') {
        PlaceDowels(n, letter, index, *fBolt);
        return;
    }
    if (fConnectorName.IsEmpty() || !fConnector || !fBolt)
        return;

    const double first = fStart + fConnector->GetFirstPosition();
    const double v = fConnector->GetLastPosition(fLength);
    const double last = v > 0 ? fStart + v : fStart + fLength + v - fBackAllowance;
    std::vector<double> positions;
    int count = fConnector->GetQuantity();
    if (fConnector->ComputePositions(positions, first, last, false, &count, fLength) != 0)
        return;
    const double Z = n.GetJointZMeasure(fSideIndex, fThickness);
    const size_t used = std::min(positions.size(), size_t(std::max(count, 0)));
    for (size_t i = 0; i < used; ++i) {
        const double e = positions[i];
        const double p = e >= 0 ? e + first : e + last;
        fPoint = fEdge.GetPointAtDistance(p - fStart, fDirection, fVector0, fVector1, fVector2);
        if (fEndKind == 1 && fRotationMode == 1 && (letter == 'l' || letter == 'r')) {
            const WorldPt3 d = fVector0 - EndDirection(node, letter);
            if (d.x * d.x + d.y * d.y + d.z * d.z > 0.01)
                continue;
        }
        if (!fPoint.IsSet())
            continue;
        PlaceConnectorAt(n, letter, index, Z);
    }
}

bool FrontFittingsPlacer::PlaceConnectorAt(FrontNode& n, char letter, int index, double Z)
{
    const FittingRecord& con = *fConnector;
    const FittingRecord& bolt = *fBolt;
    const double t = fThickness, d = fDepth, R = bolt.GetD17();
    const double c = fEndKind != 0 ? d : t;
    const WorldPt3 A = fVector0, B = fVector1, D = fDirection;
    const bool longBolt = bolt.GetD29() > 1;
    const char type = con.GetSecondAccessorySecondLetter();
    const bool endLetter = letter == 'l' || letter == 'r';
    const bool lower = letter == 'L' || letter == 'R';
    const bool middle = n.IsMiddleSide();
    const bool vStop = n.IsStopVertical();
    const bool hStop = n.IsStopHorizontal();
    // A board's joint whose connector side was never set ('x' or none) takes its cams in the face its
    // program shows, the upper, as 'o' does: drilled from the lower face they had no program to go to.
    const bool unset = fDivisionCode == 'x' || fDivisionCode == 0;
    const int32_t code = unset && !middle && !vStop && !hStop ? int32_t('o') : fDivisionCode;
    const int jm = fJointMode;
    const bool plinth = fUnit->HasPlinth();
    const double plinthHeight = plinth ? fUnit->GetPlinthHeight() : 0;
    // A turn of the symbol about its own origin, and one of the whole set that carries its offset along.
    auto turn = [this](TransformMatrix& m, Rotation r) { m = m.Then(fRotations[r]); };
    auto turnSet = [](TransformMatrix& m, WorldPt3& offset, const TransformMatrix& r) {
        m = m.Then(r);
        offset = r.TransformVector(offset);
    };

    TransformMatrix V, W, W2;
    WorldPt3 U(0, 0, 0), S(0, 0, 0);

    // The counterpart (bolt, socket) in the neighbouring board.
    if (middle) {
        const double w = ((code == 'r') != lower) ? c - Z : Z;
        if (fEndKind != 0 && !vStop) {
            U = WorldPt3(0, 0, w / std::fabs(A.x));
            if (fEndKind == 4 && plinth)
                U.z += plinthHeight;
            if (letter == 'L' && jm == 3)
                U.x -= t;
            if ((letter == 'l' && jm == 4) || letter == 'r')
                U = U + WorldPt3(t, 0, -t * A.y / A.x);
            if (jm == 3)
                turn(W, kZ180);
            W2 = W;
            if (longBolt)
                W = W.Then(TransformMatrix::RotationY(Angle(A.x, A.y)));
        } else {
            U = WorldPt3(lower ? -w : w, 0, -w * A.y / A.x);
            if (vStop)
                U = WorldPt3(0, letter == 'L' ? w : w - t, 0);
            if (longBolt)
                W2 = W.Then(TransformMatrix::RotationY(((letter != 'r' || jm == 3) ? 90 : 270) - Angle(A.x, A.y)));
            turn(W, kY270);
        }
    } else if (hStop) {
        U = code == 'u' ? WorldPt3(0, letter == 'r' ? -Z : Z, 0)
                        : WorldPt3(0, (Z - t) / (letter == 'r' ? D.y : -D.y), 0);
    } else {
        U = WorldPt3(0, 0, code == 'o' ? t - Z : Z);
        if (longBolt) {
            U.x = std::fabs(B.x / B.y) * U.z;
            W2 = W.Then(TransformMatrix::RotationY((letter == 'r' ? 270 : 90) - Angle(B.x, B.y)));
        }
    }
    if (fRotationMode == 0 && !vStop)
        U.y += D.x / D.z * R;
    if (letter == 'r' && !middle)
        turnSet(W, U, fRotations[kZ180]);
    if (endLetter && middle)
        turnSet(W, U, fRotations[kX180]);

    // The connector in the board being joined.
    if (middle && fEndKind != 0 && !vStop) {
        if (n.IsPaired() && type == 'S') {
            S = WorldPt3(d / std::fabs(A.x * B.y) - (B.x / std::fabs(B.y) + A.y) * U.z, 0, A.x * U.z);
            if (letter == 'R')
                S.x = -S.x;
            if (letter == 'L' || letter == 'r')
                S.x = 0;
            if (lower)
                S.z = -S.z;
            if (jm == 3)
                turn(V, kZ180);
        } else {
            S = WorldPt3(jm == 3 ? -R : R, 0, ((code == 'r') != lower) ? c : 0);
            if (fEndKind == 4 && plinth)
                S.z += plinthHeight;
            if (letter == 'L' && jm == 3)
                S.x -= t;
            if (jm == 3)
                turn(V, kZ180);
            if ((endLetter && code == 'l') || (lower && code == 'r'))
                turn(V, kX180);
            if (longBolt) {
                double a = U.z;
                if ((letter == 'l' && jm == 4) || letter == 'r')
                    a += t * A.y / A.x;
                if (code == 'r')
                    a = d / A.x - a;
                const double h = std::sqrt(a * a - Z * Z);
                S.x += ((code == 'l') != (A.y > 0)) ? h : -h;
                V = V.Then(TransformMatrix::RotationY(Angle(A.x, A.y)));
                S.z = code == 'r' ? d / A.x : 0;
            }
            if ((letter == 'l' && jm == 4) || letter == 'r')
                S = S + WorldPt3(t, 0, -t * A.y / A.x);
        }
    } else if (vStop) {
        const double cc = ((code == 'r') != lower) ? c : 0;
        S = WorldPt3(0, letter == 'l' ? cc - t : cc, R);
        turn(V, ((letter == 'l') != (code == 'r')) ? kX90 : kX270);
    } else if (middle) {
        const double signedZ = (lower != (code == 'l')) ? Z : -Z;
        if (type == 'S') {
            S = WorldPt3(signedZ, 0, -d / std::fabs(A.x));
        } else if (type == 'P') {
            S = WorldPt3(signedZ, 0, 0);
        } else {
            const double cc = ((code == 'r') != lower) ? c : 0;
            S = WorldPt3(lower ? -cc : cc, 0, R);
        }
        if (longBolt || type == 'S')
            S.z += U.z;
        turn(V, kY270);
        if (code == 'r')
            turn(V, kZ180);
    } else if (hStop) {
        S = code == 'u' ? WorldPt3(R, 0, 0) : WorldPt3(R, (letter != 'r' ? t : -t) / D.y, 0);
        turn(V, letter != 'r' ? kX270 : kX90);
    } else {
        const double depth = code == 'o' ? t - Z : -Z;
        if (type == 'S')
            S = WorldPt3(-d, 0, depth);
        else if (type == 'P')
            S = WorldPt3(0, 0, depth);
        else
            S = WorldPt3(R, 0, code == 'o' ? t : 0);
        if (longBolt)
            S.x += U.x;
    }
    if (fRotationMode == 2 && hStop)
        turnSet(V, S, TransformMatrix::RotationX(letter != 'r' ? -Angle(D.y, D.z) : Angle(D.y, D.z)));
    if (code == 'u' || (endLetter && middle))
        turnSet(V, S, fRotations[kX180]);
    if (fRotationMode == 0 && !vStop)
        S.y += D.x / D.z * R;
    if (letter == 'r' && !middle)
        turnSet(V, S, fRotations[kZ180]);
    if (fRotationMode == 0) {
        const TransformMatrix r = TransformMatrix::RotationZ(Angle(D.x, D.z) - (vStop ? 0 : 90));
        turnSet(V, S, r);
        turnSet(W, U, r);
    } else if (fRotationMode == 2 && middle) {
        const double a = Angle(D.y, D.z) - 90;
        const TransformMatrix r = TransformMatrix::RotationX(letter != 'r' ? -a : a);
        turnSet(V, S, r);
        turnSet(W, U, r);
    }
    // The offsets and turns are those of the unit object (z the height); the edge point is the front's.
    const WorldPt3 point(fPoint.x, fPoint.z, fPoint.y);
    W.SetOffset(point + U);
    // A partition ending on a board has its joint edge on that board's far face, the board's thickness beyond
    // its end: its cams stand the bolt's reach in from its end, where its joints drill them.
    const WorldPt3 in(0, 0, middle && fEndKind == kEndOnBoard && !vStop ? (lower ? d : -d) : 0);
    V.SetOffset(point + S + in);
    W2.SetOffset(W.Offset());

    // A direction with a zero component (a vertical joint edge) divides by zero above: such a position
    // is skipped like an unset point rather than writing NaN into the drawing and the NC export.
    if (!IsFinite(V) || !IsFinite(W) || !IsFinite(W2))
        return false;

    MCObjectHandle connector = PlaceSymbol(fConnectorName, V);
    auto addToUnit = [this](MCObjectHandle h) {
        if (h && fUnitObject)
            Doc().AddToContainer(h, fUnitObject);
    };
    if (fCap && !fCapName.IsEmpty())
        addToUnit(PlaceSymbol(fCapName, V));
    MCObjectHandle boltSymbol = nullptr;
    if (jm == 4 || bolt.GetC3() != '1') {
        boltSymbol = PlaceSymbol(fBoltName, W);
        addToUnit(boltSymbol);
    }
    if (IsPlaceableName(fBoltSecondName)) {
        addToUnit(PlaceSymbol(fBoltSecondName, W2));
        const WorldPt3 axis = W2.Axis(0);
        const double back = bolt.GetD30();
        W = W2;
        W.SetOffset(W2.Offset() - WorldPt3(axis.x * back, axis.y * back, axis.z * back));
    }
    if (fSocket && (jm == 4 || fSocket->GetF1() == 0))
        addToUnit(PlaceSymbol(fSocketName, W));

    // The connector's machining record, carried by its symbol inside the drilled board.
    MachiningRecord record;
    record.SetComponentCode(kCodeVERB);
    record.SetComponentId(n.GetId());
    record.SetMachiningKind(kKindConnector);
    record.SetItemNumber(fPartKind);
    record.SetArticleText(con.GetArticleId());
    record.SetPosition(V);
    record.SetEndPosition(W2);
    record.SetSecondText(fSocket ? fSocket->GetArticleId() : bolt.GetArticleId());
    record.SetCode16(fSocket ? kKindSocket : kKindBolt);
    int16_t target = (fPartKind == kPartPartition || fPartKind == kPartStopVertical) ? kTargetPartition : kTargetDefault;
    record.SetCode32(letter);
    if (n.IsPaired() || type == 'S')
        record.SetSideByte(type);
    const bool endFlag = fPartKind == kPartPartition && fEndKind != 0;
    record.SetFlag3(endFlag ? 1 : 0);
    int16_t k = fSocket ? 5 : 4;
    if (jm == 3 && ((k == 5 && fSocket->GetF1() != 0) || (k == 4 && bolt.GetC3() == '1')))
        k = 0;
    // A fixed shelf, stretcher or stop joined to a carcass side: the side's half of the joint (the bolt's hole)
    // is drilled from the joint's contact with the side, not from this record.
    const bool atCarcassSide = (fPartKind == kPartFixedShelf || fPartKind == kPartStretcher ||
                                fPartKind == kPartStopHorizontal) &&
                               (letter == 'r' ? n.GetSideNeighbour2() : n.GetSideNeighbour1()) < 0;
    if (atCarcassSide)
        k = 0;
    record.SetCodeA(endFlag ? k : 3);
    record.SetCodeB(endFlag ? 3 : k);
    // The first point block, in stored order: connector D21, bolt D17, connector D22, connector D23.
    record.SetFirstPoint(WorldPt(R, con.GetD21()));
    record.SetSecondPoint(WorldPt(con.GetD23(), con.GetD22()));
    const double values[7] = {con.GetD24(), con.GetD20(), bolt.GetD27(), bolt.GetD15(),
                              bolt.GetD27(), bolt.GetD26(), bolt.GetD25() + bolt.GetD30()};
    for (int i = 0; i < 7; ++i)
        record.SetParameter(i, values[i]);
    uint8_t flagA = 0, flagB = 0;
    if (fPartKind == kPartPartition) {
        const bool s = endLetter;
        const int32_t neighbour = s ? n.GetSideNeighbour3() : n.GetSideNeighbour4();
        flagA = code == 'l' ? 1 : 0;
        if (neighbour < 0) {
            if (fEndKind != 0) {
                flagA = jm == 3 ? 1 : 0;
                flagB = (s != (code == 'r')) ? 1 : 0;
            }
            target = kTargetOnCarcass;
        } else if (s) {
            flagB = 1;
        }
    } else {
        flagA = code == 'u' ? 1 : 0;
        flagB = letter == 'r' && n.GetSideNeighbour2() > 0 ? 1 : 0;
    }
    record.SetFlag1(flagA);
    record.SetFlag2(flagB);
    record.SetFace(target);
    MCObjectHandle board = fPartKind == kPartDrawerBoxSide ? n.GetObjectHandle(kDrawerSideHandleGroup, index)
                                                           : n.GetObjectHandle(0, index);
    MCObjectHandle carrier = connector ? connector : boltSymbol;
    if (board)
        record.AddToObject(board, carrier);
    else if (fUnitObject)
        record.AddToObject(fUnitObject, carrier);

    AddMarker(n, letter, W.Offset());
    // A middle side standing between two boards houses its cam at its end, the bolt's distance in from it: its
    // rows leave the housing free on both faces, the housing reaching past the board's middle, where a row
    // hole from the other face meets it too. They keep a hole's diameter from it, or from half the board
    // when that is wider, as from a joined board's axis: a thinner wall breaks out.
    if (middle && !n.IsPaired() && fEndKind == 0) {
        BoxBody body = n.GetBody(0);
        body.UpdateBounds();
        FittingMarker own;
        own.kind = HoleRowPositions::kConnector;
        own.ignoreExtent = 0;
        const double half = std::max(con.GetD21(), t) / 2 + fUnit->GetHoleRowDiameter();
        own.extent = WorldRect(half, -half, -half, half);
        own.position = V.Offset();
        own.position.z = lower ? body.GetMinY() + R : body.GetMaxY() - R;
        n.GetPositionList(1).Append(own);
        n.GetPositionList(2).Append(own);
    }
    return true;
}

void FrontFittingsPlacer::AddMarker(FrontNode& node, char letter, const WorldPt3& position, int32_t kind)
{
    if (letter != 'l' && letter != 'r')
        return;
    FittingMarker marker;
    marker.kind = kind;
    marker.ignoreExtent = 0;
    marker.extent = WorldRect(20, -20, -20, 20);
    marker.position = position;
    const int32_t neighbour = letter == 'r' ? node.GetSideNeighbour2() : node.GetSideNeighbour1();
    if (neighbour >= 0)
        fModel->AddNodeFittingMarker(neighbour, letter == 'r', marker);
    else if (letter == 'r')
        fUnit->GetRightSidePositions().Append(marker);
    else
        fUnit->GetLeftSidePositions().Append(marker);
}

MCObjectHandle FrontFittingsPlacer::PlaceSymbol(const TXString& name, const TransformMatrix& transform,
                                                int16_t libraryKind)
{
    MCObjectHandle placed = nullptr;
    if (IsPlaceableName(name)) {
        if (MCObjectHandle definition = GetCachedSymbolDefinition(fDefinitions, libraryKind, name))
            placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    }
    if (placed)
        Doc().SetMatrix(placed, transform);
    else
        placed = Doc().CreateLocus3D(transform.Offset());
    if (fClassIndex == 0)
        fClassIndex = DediroVedodir::Instance()->GetClassID(kConnectorClassEntry, true);
    if (placed && fClassIndex > 0)
        Doc().SetClassIndex(placed, fClassIndex);
    return placed;
}

void FrontFittingsPlacer::PlaceTraverseJoints(char letter, int index)
{
    CabinetUnit& u = *fUnit;
    const bool front = u.HasFrontTraverse() && !u.IsFrontTraverseRotated();
    const bool back = u.HasBackTraverse() && !u.IsBackTraverseRotated();
    if (!front && !back)
        return;
    const EdgeLine3D E = fEdge;
    const double frontTop = u.GetFrontTraverseRecessTop(), backTop = u.GetBackTraverseRecessTop();
    auto cut = [&](double start, double end) {
        const double z0 = E.GetStartPoint().z;
        WorldPt3 d, a, b, c;
        const WorldPt3 p = E.GetPointAtDistance(start - z0, d, a, b, c);
        if (!p.IsSet())
            return false;
        const WorldPt3 q = E.GetPointAtDistance(end - z0, d, a, b, c);
        if (!q.IsSet())
            return false;
        fEdge = E;
        fEdge.MoveEndTo(q);
        fEdge.MoveStartTo(p);
        return true;
    };
    if (u.HasFrontTraverse()) {
        fBackAllowance = 0;
        if (front && !(back && backTop > frontTop)) {
            const double start = std::max(u.GetFrontTraverseRecessFront(), E.GetMinZ());
            const double end = std::min(u.GetFrontTraverseRecessFront() + u.GetFrontTraverseDepth(), E.GetMaxZ());
            if (start < end && cut(start, end))
                PlaceJointFittings(fNode, letter, index, 1);
        }
    }
    if (u.HasBackTraverse() && back && !(front && frontTop > backTop)) {
        // The front outlines keep their height as their depth: the carcass depth is the unit's.
        double p = u.GetDepth();
        if (!u.IsBackInTopBoard())
            p -= u.GetBackDepthAllowance();
        p -= u.GetBackTraverseRecessBack();
        const double start = std::max(p - u.GetBackTraverseDepth(), E.GetMinZ());
        const double end = std::min(p, E.GetMaxZ());
        if (start < end && cut(start, end))
            PlaceJointFittings(fNode, letter, index, 2);
    }
    fEdge = E;
}

WorldPt3 FrontFittingsPlacer::EndDirection(FrontNode* /*node*/, char /*letter*/)
{
    // Only rotation mode 1 asks, and the unit keeps no rotation mode (0): the segment's own vector.
    return fVector0;
}

namespace {

// The class entries of the carcass bottom and top boards.
constexpr int32_t kBottomBoardClassEntry = 0;
constexpr int32_t kTopBoardClassEntry = 1;

// The board of a built front: the object at or below it (depth first through groups) that carries the
// board's cutting-list record. Machining records go in there, where the measurement reads them.
MCObjectHandle BoardWithCuttingListRecord(MCObjectHandle object, int depth = 0)
{
    if (!object || depth > 8)
        return nullptr;
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == CuttingListInfo::kTag)
            return object;
    if (Doc().GetObjectType(object) != ObjectType::kGroup)
        return nullptr;
    for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m))
        if (MCObjectHandle found = BoardWithCuttingListRecord(m, depth + 1))
            return found;
    return nullptr;
}

// The boards a leaf is built of, each with the extent of its faces in the frame its hinge records are
// placed in: one for a plain leaf, the members and the panel for a framed one built of boards.
struct LeafBoard {
    MCObjectHandle board;
    WorldCube extent;
};

void UniteFaces(MCObjectHandle object, WorldCube& extent, int depth = 0)
{
    if (!object || depth > 8)
        return;
    const int16_t type = Doc().GetObjectType(object);
    if (type == ObjectType::kPolygon3D) {
        WorldPt3 p;
        for (int16_t i = 1; i <= Doc().GetVertexCount(object); ++i)
            if (Doc().Get3DVertex(object, i, p))
                extent.Unite(p);
    } else if (type == ObjectType::kGroup) {
        for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m))
            UniteFaces(m, extent, depth + 1);
    }
}

void CollectLeafBoards(MCObjectHandle object, std::vector<LeafBoard>& out, int depth = 0)
{
    if (!object || depth > 8)
        return;
    if (BoardWithCuttingListRecord(object) == object) {
        LeafBoard b{object, WorldCube()};
        UniteFaces(object, b.extent);
        out.push_back(b);
        return;
    }
    if (Doc().GetObjectType(object) != ObjectType::kGroup)
        return;
    for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m))
        CollectLeafBoards(m, out, depth + 1);
}

// The board of the leaf that a cup at the point goes into: a framed leaf's cups go into the member under
// them (a flap's into the rail of its hinge edge, not the first stile, whose program drops them).
MCObjectHandle BoardUnderCup(const std::vector<LeafBoard>& boards, const WorldPt3& p, MCObjectHandle fallback)
{
    constexpr double kTolerance = 0.01;
    if (boards.size() < 2)
        return fallback;
    for (const LeafBoard& b : boards)
        if (!b.extent.IsEmpty() && p.x >= b.extent.minX - kTolerance && p.x <= b.extent.maxX + kTolerance &&
            p.z >= b.extent.minZ - kTolerance && p.z <= b.extent.maxZ + kTolerance)
            return b.board;
    return fallback;
}

// The plan angle (degrees) of the front edge a leaf of a door over a front corner closes, run from left
// to right: leaf 0 the left edge, 1 the right one; 0 for any other door.
double FrontCornerLeafAngle(const FrontNode& node, int leaf)
{
    WorldPt corner, mitre;
    const Extended2DPoly outline = node.GetOutline();
    if (!node.HasDoorOverFrontCorner() || !FrontAufteilungModel::FindFrontCorner(outline, corner, mitre))
        return 0;
    for (int i = 0; i < outline.GetVertexCount() && i < Extended2DPoly::kMaxEdges; ++i) {
        if (outline.GetSideCode(i) != kSideFront)
            continue;
        WorldPt a = outline.GetStartPoint(i), b = outline.GetEndPoint(i);
        if (a.x > b.x)
            std::swap(a, b);
        // The left leaf's edge ends at the corner, the right one's starts there.
        const WorldPt& atCorner = leaf == 0 ? b : a;
        if (std::hypot(atCorner.x - corner.x, atCorner.y - corner.y) < 1e-6)
            return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
    }
    return 0;
}

// The object that carries a leaf's hinge records: its board, or for a leaf built as a frame object the
// group the frame stands in (the frame rebuilds its own members; the part layout gives the records to
// the frame's member that lies under them).
MCObjectHandle HingeRecordHolder(MCObjectHandle leaf)
{
    if (IsFramePluginObject(leaf))
        return Doc().ParentObject(leaf);
    return BoardWithCuttingListRecord(leaf);
}

}  // namespace

void FrontFittingsPlacer::PlaceHinges(MCObjectHandle unitObject)
{
    if (!Prepare(unitObject))
        return;
    fModel->GetRootNode()->WalkTree(
        [](FrontNode* node, void* self) {
            if (node && node->HasDoor())
                static_cast<FrontFittingsPlacer*>(self)->PlaceDoorHinges(*node);
        },
        this);
}

void FrontFittingsPlacer::PlaceDoorHinges(FrontNode& node)
{
    const char side = char(std::tolower(static_cast<unsigned char>(node.Door().GetHingeSide())));
    // A double door, or a door over a front corner, is hinged left on its first leaf and right on its second; a
    // flap on its top or bottom edge.
    const bool single = !node.HasTwoDoorLeaves();
    PlaceLeafHinges(node, single ? side : 'l', 0);
    PlaceLeafHinges(node, single ? side : 'r', 1);
}

int FrontFittingsPlacer::PlaceLeafHinges(FrontNode& node, char side, int leaf)
{
    FittingList& list = fUnit->GetFittings()->GetList();
    const int32_t id = node.GetId() + (leaf == 1 ? kSecondLeafIdOffset : 0);
    FittingRecord* hinge = list.Find(kCodeDOOR, id, FittingList::kAnySide, 2);
    FittingRecord* plate = list.Find(kCodeDOOR, id, FittingList::kAnySide, 9);
    if (!hinge || hinge->GetQuantity() < 1 || !IsPlaceableName(hinge->GetT16()))
        return 0;
    // Fronts saved before plates were chosen carry a hinge alone: its cups are still drilled. A plate of
    // the catalogue without a symbol (the straight plates) is still punched: a locus carries it.
    if (plate && plate->GetArticleId().IsEmpty())
        plate = nullptr;
    // A hinge without its catalogue values has no cup to drill.
    if (hinge->GetD26() <= 0)
        return 0;
    const MCObjectHandle leafObject = node.GetObjectHandle(kFrontHandleGroup, leaf);
    const MCObjectHandle front = HingeRecordHolder(leafObject);
    if (!front)
        return 0;
    const bool holderTurnsWithLeaf = !IsFramePluginObject(leafObject);
    std::vector<LeafBoard> leafBoards;
    // The leaf's group, whose first member the node keeps: a framed leaf's members and panel.
    if (holderTurnsWithLeaf)
        CollectLeafBoards(Doc().ParentObject(leafObject), leafBoards);

    const char typeLetter = char(std::tolower(static_cast<unsigned char>(node.GetActiveElement()
                                                                             ? node.GetActiveElement()->GetTypeCode()
                                                                             : node.Door().GetTypeCode())));
    // A flap hangs on its top (bottom) edge: its cups go in along that edge, its plates onto the board above
    // (below) it.
    const bool flap = side == 'o' || side == 'u';
    const EdgeLine3D edge = node.GetBody(4 + leaf).GetEdgeLine(flap ? (side == 'o' ? 4 : 5) : side == 'l' ? 6 : 7);
    if (edge.GetSegmentCount() == 0)
        return 0;
    const WorldPt3 start = edge.GetStartPoint();
    // A mitred leaf's edge is mitred only where it closes on a carcass board or a double partition; on a
    // divider it stays square, its cups at their distance from that edge.
    double linked = 0;
    if (typeLetter == 'g' && !flap) {
        BoundaryThicknesses mitres;
        mitres.Clear();
        BoundaryKinds kinds('P');
        fModel->FillNodeBoundaries(&node, mitres, kinds, 6);
        if ((side == 'l' ? kinds.GetLeftKind() : kinds.GetRightKind()) == 'M')
            linked = side == 'l' ? node.GetLinkedSize() : node.GetRightLinkedSize();
    }

    // The hinge positions along the door follow the plate (else the hinge); off the grid when the hinge
    // says so.
    if (plate)
        plate->SetFirstAccessoryLetter(hinge->GetFirstAccessoryLetter() != 0 ? 1 : 0);
    FittingRecord& source = plate ? *plate : *hinge;
    FrontNode::NormaliseFittingPositions(source);
    HingeRecordValues values = HingeRecordValues::OfPlate(source, source.GetFirstAccessoryLetter() == 0);
    values.componentId = id;
    if (!plate) {
        values.plateLetter = 0;
        values.plateValue = 0;
    }
    // Positions snapped to the unit's grid put the plate's holes on the side's row, whatever board the
    // door stands on: the row drills them, as beside any other door.
    const bool gridSnap = node.ComputeHingePositions(values, *fUnit);
    const std::vector<double> positions = node.Door().GetHingePositions();

    // The carcass side's angle in plan turns the hinges with it (the side bodies have z as depth).
    TransformMatrix R;
    double a = 0;
    if (side == 'r' && node.GetSideNeighbour2() < 0 && fUnit->GetRightSideBuilder()) {
        const EdgeLine3D e8 = fUnit->GetRightSideBuilder()->GetPieceBody(0).GetEdgeLine(8);
        if (e8.GetSegmentCount() > 0) {
            const WorldPt3 v = e8.GetFirstSegment().GetUnitDirection();
            a = Angle(v.x, v.z) - 90;
        }
    } else if (side == 'l' && node.GetSideNeighbour1() < 0 && fUnit->GetLeftSideBuilder()) {
        const EdgeLine3D e10 = fUnit->GetLeftSideBuilder()->GetPieceBody(0).GetEdgeLine(10);
        if (e10.GetSegmentCount() > 0) {
            const WorldPt3 v = e10.GetFirstSegment().GetUnitDirection();
            a = Angle(-v.x, -v.z) + 90;
        }
    }
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    if (std::fabs(a) > 0.1)
        R = TransformMatrix::RotationZ(a);
    // The cups go into the leaf, which stands on the front whatever the side's angle (a cut corner coded as
    // the side the door hinges on): a leaf of a door over a front corner turns them with its own front edge.
    TransformMatrix cupTurn;
    if (const double leafAngle = FrontCornerLeafAngle(node, leaf); std::fabs(leafAngle) > 0.1)
        cupTurn = TransformMatrix::RotationZ(leafAngle);
    TransformMatrix T2;
    if (side == 'r')
        T2 = T2.Then(fRotations[kY180]);
    // A flap's hinge turns about the depth: its arm points down from the top edge (up from the bottom one).
    const TransformMatrix flapTurn = TransformMatrix::RotationY(side == 'o' ? 90 : -90);
    if (flap)
        T2 = flapTurn;
    T2 = T2.Then(R);

    // Where the plate sits across the neighbour board.
    const double plateOffset = node.GetHingePlateDepth(plate, gridSnap, *fUnit, side);
    // The hinges keep the grid's heights; the plates take the row's holes only where they stand on it.
    const bool plateOnRow = node.HingePlatesOnTheRow(gridSnap, *fUnit, side);

    int placed = 0;
    const int count = std::min<int>(hinge->GetQuantity(), int(positions.size()));
    for (int i = 0; i < count; ++i) {
        double x = hinge->GetD27() + hinge->GetD26() / 2;
        if (side != 'l')
            x = -x;
        WorldPt3 P(x, 0, positions[size_t(i)]);
        // A mitred leaf's hinge edge lies on the side's outer face: its cups go in by the side's thickness
        // too, to the right on the left edge, to the left on the right one.
        P.x += side == 'l' ? linked : -linked;
        if (fUnit->HasPlinth() && fUnit->HasSidesToBottom() && fUnit->GetPolygonKind() == 1)
            P.z -= fUnit->GetPlinthHeight();
        TransformMatrix T1;
        if (side == 'r')
            T1 = T1.Then(fRotations[kY180]);
        T1 = T1.Then(cupTurn);
        // Front-tree points have y as height and z as depth.
        P = cupTurn.TransformVector(P) + WorldPt3(start.x, start.z, 0);
        if (flap) {
            // Along the flap's width, the cup distance in from its hinge edge.
            const double in = hinge->GetD27() + hinge->GetD26() / 2;
            P = WorldPt3(positions[size_t(i)], start.z, start.y + (side == 'o' ? -in : in));
            if (fUnit->HasPlinth() && fUnit->HasSidesToBottom() && fUnit->GetPolygonKind() == 1)
                P.z -= fUnit->GetPlinthHeight();
            T1 = flapTurn;
        }
        T1.SetOffset(P);
        TransformMatrix T2i = T2;
        T2i.SetOffset(P);
        // A leaf drawn open turns its hinges about its axis, unless they go into its board, which stands
        // turned itself (the board builder turns the door's group): there they keep the closed leaf's place.
        const double opening = node.GetModelValue(leaf);
        if (std::fabs(opening) > 1e-9 && !holderTurnsWithLeaf && flap) {
            // A flap turns about its hinge edge, as its frame does (the front builder's axis: the edge's
            // back line, the front one of an inset leaf).
            const bool inset = typeLetter == 'g' || typeLetter == 'z' || typeLetter == 'c' || typeLetter == 'i';
            const EdgeLine3D mark = node.GetBody(4 + leaf).GetEdgeLine(side == 'o' ? (inset ? 0 : 4) : (inset ? 1 : 5));
            if (mark.GetSegmentCount() > 0)
                T1 = T1.Then(RotationAboutBodyAxis(mark.GetStartPoint(), mark.GetEndPoint(), opening));
        } else if (std::fabs(opening) > 1e-9 && !holderTurnsWithLeaf) {
            const WorldPt3 h = node.GetPoint(leaf);
            const WorldPt3 axis(h.x, h.z, h.y);
            T1 = T1.Then(TransformMatrix::Translation(-axis.x, -axis.y, -axis.z))
                     .Then(TransformMatrix::RotationZ(opening))
                     .Then(TransformMatrix::Translation(axis.x, axis.y, axis.z));
        }
        MCObjectHandle symbol = PlaceSymbol(hinge->GetT16(), T1, kHingeLibraryKind);
        if (fUnitObject && IsPlaceableName(hinge->GetT17())) {
            MCObjectHandle second = PlaceSymbol(hinge->GetT17(), T2i, kHingeLibraryKind);
            // Only a symbol goes into the carcass; a stand-in locus is dropped.
            if (second && Doc().GetObjectType(second) == ObjectType::kSymbol)
                Doc().AddToContainer(second, fUnitObject);
            else if (second)
                Doc().DeleteObject(second, false);
        }

        MachiningRecord record;
        record.SetComponentId(id);
        record.SetComponentCode(kCodeDOBN);
        record.SetMachiningKind(2);
        record.SetPosition(T1);
        record.SetItemNumber(3);
        record.SetArticleText(hinge->GetArticleId());
        record.SetCodeA(8);
        record.SetCodeB(0);
        record.SetFlag1(0);
        record.SetCode32(side);
        record.SetFlag3(hinge->GetF1() != 0 ? 1 : 0);
        const double cup[6] = {hinge->GetD26(), hinge->GetD29(), hinge->GetD31(),
                               hinge->GetD30(), hinge->GetD28(), hinge->GetThirdAccessoryValue()};
        for (int k = 0; k < 6; ++k)
            record.SetParameter(k + 1, cup[k]);
        record.AddToObject(holderTurnsWithLeaf ? BoardUnderCup(leafBoards, T1.Offset(), front) : front, symbol);
        ++placed;
        if (!plate)
            continue;

        // The plate's place on the board that carries it, so that its hole row leaves it free.
        FittingMarker marker;
        marker.position = P;
        const double h = fUnit->GetGridSpacing() / 2;
        const double e = h + (plate->GetC3() == 'K' ? plate->GetD24() / 2 : 0);
        marker.extent = WorldRect(e, -h, -e, h);
        marker.ignoreExtent = 1;
        marker.kind = HoleRowPositions::kMountingPlate;
        marker.value = plateOffset;
        if (plateOnRow)
            marker.inRange = fUnit->GetGridStartOffset() < node.GetOutlineMinY() + P.z &&
                                     fUnit->GetGridEndOffset() < node.GetOutlineMaxY() - P.z
                                 ? 1
                                 : 0;
        // The marker carries the plate: the row keeps the holes a plate on the grid leaves to it, and at the
        // carcass the carcass builder places the plate on its side, one per hinge; a plate beside a middle
        // side is placed here and leaves no carcass marker.
        marker.fitting = plate;
        marker.plateOffset = plateOffset;
        marker.secondCode = plateOnRow ? 1 : 0;
        marker.packing = fModel->HingePlatePacking(node, side);
        marker.onSlantBlock = fModel->HingePlateOnSlantBlock(node, side) ? 1 : 0;
        marker.wedge = fModel->HingePlateWedge(node, side);
        if (flap) {
            PlaceFlapPlate(node, side, P, plateOffset, *plate, marker.packing);
            continue;
        }
        const int32_t neighbour = side == 'r' ? node.GetSideNeighbour2() : node.GetSideNeighbour1();
        if (neighbour < 0) {
            (side == 'r' ? fUnit->GetRightSidePositions() : fUnit->GetLeftSidePositions()).Append(marker);
        } else {
            fModel->AddNodeFittingMarker(neighbour, side == 'r', marker);
            PlaceMountingPlate(neighbour, side, plateOffset, P.z, plateOnRow, *plate, marker.packing);
        }
    }
    return placed;
}

MCObjectHandle PlaceHingePlatePacking(const WorldPt3& onBoard, const WorldPt3& inward, double thickness, double size,
                                      MCObjectHandle container)
{
    if (!(thickness > 0) || !(size > 0) || !container)
        return nullptr;
    const WorldPt3 far = onBoard + WorldPt3(inward.x * thickness, inward.y * thickness, inward.z * thickness);
    double lo[3] = {std::min(onBoard.x, far.x), std::min(onBoard.y, far.y), std::min(onBoard.z, far.z)};
    double hi[3] = {std::max(onBoard.x, far.x), std::max(onBoard.y, far.y), std::max(onBoard.z, far.z)};
    const double across[3] = {inward.x, inward.y, inward.z};
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(across[axis]) < 0.5)
            lo[axis] -= size / 2, hi[axis] += size / 2;
    MCObjectHandle outline = Doc().CreateRectangle(WorldRect(hi[1], lo[0], lo[1], hi[0]));
    MCObjectHandle block = Doc().CreateExtrude(lo[2], hi[2]);
    if (!outline || !block)
        return nullptr;
    Doc().AddToContainer(outline, block);
    if (const int32_t cls = DediroVedodir::Instance()->GetClassID(FrontFittingsPlacer::kConnectorClassEntry, true); cls > 0)
        Doc().SetClassIndex(block, cls);
    Doc().AddToContainer(block, container);
    return block;
}

MCObjectHandle PlaceHingePlateWedge(const std::vector<WorldPt>& plan, double bottom, double top, MCObjectHandle container)
{
    if (plan.size() < 3 || !(top > bottom) || !container)
        return nullptr;
    MCObjectHandle outline = Doc().CreatePolygon();
    MCObjectHandle wedge = outline ? Doc().CreateExtrude(bottom, top) : nullptr;
    if (!wedge)
        return nullptr;
    for (const WorldPt& p : plan)
        Doc().AddVertex(outline, p, 0, 0, true);
    Doc().SetClosed(outline, true);
    Doc().AddToContainer(outline, wedge);
    if (const int32_t cls = DediroVedodir::Instance()->GetClassID(FrontFittingsPlacer::kConnectorClassEntry, true); cls > 0)
        Doc().SetClassIndex(wedge, cls);
    Doc().AddToContainer(wedge, container);
    return wedge;
}

void FrontFittingsPlacer::PlaceMountingPlate(int32_t neighbourId, char side, double offset, double height,
                                             bool gridSnap, const FittingRecord& plate, double packing)
{
    FrontNode* neighbour = fModel->FindNode(neighbourId);
    if (!neighbour)
        return;
    const int bodyIndex = neighbour->IsPaired() && side == 'l' ? 1 : 0;
    const EdgeLine3D edge = neighbour->GetBody(bodyIndex).GetEdgeLine(side == 'r' ? 2 : 3);
    if (edge.GetSegmentCount() == 0)
        return;
    TransformMatrix M;
    if (side == 'r')
        M = fRotations[kY180];
    M.SetOffset(WorldPt3(edge.GetStartPoint().x, offset, height));
    // On its packing the plate stands forward of the board; its holes stay drilled in the board.
    const WorldPt3 inward(side == 'r' ? -1 : 1, 0, 0);
    TransformMatrix onPacking = M;
    onPacking.SetOffset(M.Offset() + WorldPt3(inward.x * packing, 0, 0));
    MCObjectHandle symbol = PlaceSymbol(plate.GetT16(), onPacking, kHingeLibraryKind);

    MCObjectHandle board = neighbour->GetObjectHandle(0, bodyIndex);
    AddFittingMachiningRecord(neighbourId, M, 5, plate, side == 'r' && neighbourId > 0 ? 1 : 0,
                              board ? board : fUnitObject, symbol, gridSnap);
    PlaceHingePlatePacking(M.Offset(), inward, packing, plate.GetD22(), fUnitObject);
}

void FrontFittingsPlacer::PlaceFlapPlate(FrontNode& node, char side, const WorldPt3& hinge, double offset,
                                         const FittingRecord& plate, double packing)
{
    // The board the hinge edge closes: a shelf or division of the front above (below), else the carcass top
    // (bottom).
    const int32_t neighbourId = side == 'o' ? node.GetSideNeighbour3() : node.GetSideNeighbour4();
    MCObjectHandle board = nullptr;
    if (FrontNode* neighbour = neighbourId > 0 ? fModel->FindNode(neighbourId) : nullptr) {
        board = BoardWithCuttingListRecord(neighbour->GetObjectHandle(0, 0));
    } else if (fUnitObject) {
        const int32_t wanted = DediroVedodir::Instance()->GetClassID(side == 'o' ? kTopBoardClassEntry
                                                                                 : kBottomBoardClassEntry,
                                                                     true);
        for (MCObjectHandle m = Doc().FirstMember(fUnitObject); m && !board; m = Doc().NextObject(m))
            if (wanted > 0 && Doc().GetClassIndex(m) == wanted)
                board = BoardWithCuttingListRecord(m);
    }
    // On the face toward the flap: under the board above, on the board below; as far behind the carcass
    // front as a side's plate.
    const double face = side == 'o' ? node.GetOutlineMaxY() - node.GetUpperBoardDimension()
                                    : node.GetOutlineMinY() + node.GetLowerBoardDimension();
    TransformMatrix M = TransformMatrix::RotationY(side == 'o' ? 90 : -90);
    M.SetOffset(WorldPt3(hinge.x, offset, face));
    // On its packing the plate stands forward of the board; its holes stay drilled in the board.
    const WorldPt3 inward(0, 0, side == 'o' ? -1 : 1);
    TransformMatrix onPacking = M;
    onPacking.SetOffset(M.Offset() + WorldPt3(0, 0, inward.z * packing));
    MCObjectHandle symbol = PlaceSymbol(plate.GetT16(), onPacking, kHingeLibraryKind);
    AddFittingMachiningRecord(neighbourId > 0 ? neighbourId : side == 'o' ? kCarcassTop : kCarcassBottom, M, 5, plate,
                              0, board ? board : fUnitObject, symbol, false);
    PlaceHingePlatePacking(M.Offset(), inward, packing, plate.GetD22(), fUnitObject);
}

void FrontFittingsPlacer::PlaceMiddleSideHoleRows(MCObjectHandle unitObject)
{
    if (!Prepare(unitObject) || !fUnit->HasHoleRow32())
        return;
    fModel->GetRootNode()->WalkTree(
        [](FrontNode* node, void* self) {
            if (node && node->IsMiddleSide()) {
                static_cast<FrontFittingsPlacer*>(self)->PlaceHoleRows(*node, 1);
                static_cast<FrontFittingsPlacer*>(self)->PlaceHoleRows(*node, 2);
            }
        },
        this);
}

void FrontFittingsPlacer::PlaceHoleRows(FrontNode& node, int face)
{
    HoleRowUnitValues values = GetHoleRowUnitValues(*fUnit);
    values.rotationMode = fRotationMode;
    values.frontTreeFrame = true;
    HoleRowBuilder rows(node.GetPositionList(face).GetMarkers(), values);
    rows.SortBlockers();
    // A double side shows its first board's left face and its second board's right face, the two faces
    // between them touching: the right face's rows go into the second board, laid out over the first's depth
    // (the second may be mitred at the front, as beside a mitred door).
    const int bodyIndex = face == 2 && node.IsPaired() ? 1 : 0;
    BoxBody body = node.GetBody(0);
    if (body.GetEdgeLine9().GetSegmentCount() == 0)
        return;
    if (bodyIndex == 1) {
        BoxBody second = node.GetBody(1), first = body;
        second.UpdateBounds();
        first.UpdateBounds();
        body.Translate(WorldPt3(second.GetMaxX() - first.GetMaxX(), 0, 0));
    }
    // A side up to the carcass top ends below the top closure and its back offset already (its body is the
    // division's): moved in by them again its rows would stop a closure lower than the carcass sides'. As on
    // those, the grid's end offset from the carcass top is the other limit, the nearer to the bottom holding.
    double gridEnd = 0;
    const bool toTop = node.GetSideNeighbour3() == kCarcassTop && node.GetAbschlussKind1() != 1;
    if (toTop) {
        BoxBody bounds = body;
        bounds.UpdateBounds();
        gridEnd = bounds.GetMaxY() + fUnit->GetTopClosureThickness() + fUnit->GetTopBackOffset() -
                  fUnit->GetGridEndOffset();
    }
    // Row points stay in the front tree's frame. The holes point into the board from the face they are on,
    // across it as the unit's x: from its left face as a right carcass side's from its inner face, from its
    // right face as a left side's.
    rows.SetRowSettings(5, face == 1 ? 1 : 0, node.GetObjectHandle(0, bodyIndex), WorldPt3(0, 0, face == 1 ? 1 : -1));
    body.UpdateBounds();
    // No hole within a hole's diameter of the boards at the side's ends.
    const double clear = fUnit->GetHoleRowDiameter(), grid = fUnit->GetGridSpacing();
    rows.KeepClear(body.GetMinY() - 2 * grid, body.GetMinY() + clear);
    rows.KeepClear(body.GetMaxY() - clear, body.GetMaxY() + 2 * grid);
    if (toTop)
        rows.KeepClear(gridEnd, body.GetMaxY() + 2 * grid);
    // Running through the bottom (or through it down into the plinth) or through the top, the side's end
    // lies in that board's joint: the row keeps a hole's diameter clear of the board, as a carcass side's.
    const int32_t lowerEnd = node.GetAbschlussKind2();
    if (lowerEnd == 1 || lowerEnd == 4) {
        const double plinth = lowerEnd == 4 && fUnit->HasPlinth() ? fUnit->GetPlinthHeight() : 0;
        const double from = plinth > 0 && fUnit->HasPlinthHoleRow() ? body.GetMinY() + plinth - clear
                                                                    : body.GetMinY() - 2 * grid;
        rows.KeepClear(from, body.GetMinY() + plinth + fUnit->GetBottomBoardThickness() + clear);
    }
    if (node.GetAbschlussKind1() == 1 && node.GetSideNeighbour3() == kCarcassTop)
        rows.KeepClear(body.GetMaxY() - fUnit->GetTopBoardThickness() - clear, body.GetMaxY() + 2 * grid);
    const double depth = body.GetMaxZ() - body.GetMinZ();
    const bool withBack = node.GetMode() == 2 ? false : fUnit->HasBack();
    // A board set back from the front or in from the back keeps its holes on the carcass rows.
    const double setback = node.GetBoardSetback(), backInset = node.GetKindValue();
    if (!rows.PlaceRowOnBody(body, !withBack, node.GetSideNeighbour3() > 0, &setback, &backInset))
        return;
    const EdgeLine3D frontRow = body.GetEdgeLine(face == 1 ? 2 : 3), backRow = body.GetEdgeLine(face == 1 ? 6 : 7);
    if (frontRow.GetSegmentCount() > 0 && backRow.GetSegmentCount() > 0)
        rows.SetFrontRow(frontRow.GetStartPoint().z, backRow.GetStartPoint().z - frontRow.GetStartPoint().z);
    rows.LayoutHoles(body.GetEdgeLine(face == 1 ? 2 : 3));
    rows.LayoutHoles(body.GetEdgeLine(face == 1 ? 6 : 7));

    double m = fUnit->GetHoleRowDistanceMiddle();
    if (!fUnit->HasMiddleHoleRow() || !(fUnit->GetHoleRowDiameter() + m < depth))
        return;
    if (m >= 0) {
        // Distance 0 puts the middle row at half the depth.
        if (m == 0)
            m = body.GetEdgeLine11().GetLength() / 2;
        body.OffsetFace4(fRotationMode, m);
        rows.LayoutHoles(body.GetEdgeLine(face == 1 ? 2 : 3));
    } else {
        body.OffsetFace5(fRotationMode, -m);
        rows.LayoutHoles(body.GetEdgeLine(face == 1 ? 6 : 7));
    }
}
