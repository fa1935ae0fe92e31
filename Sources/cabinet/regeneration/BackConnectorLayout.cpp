/*
 * Lays out the fittings that join a cabinet's back panel and its nailers to the carcass, and
 * writes a machining record for each placed position. Run takes the three parts in turn; for each
 * side PrepareSide looks up the fittings and PrepareEdge the edge geometry, both leaving their
 * results in members. LayoutDowels and LayoutConnectors then walk the positions: PointAt refreshes
 * the members tied to the current point, a placement method builds two transforms relative to that
 * point, and Place creates the symbols. These steps depend on that order, because the placement
 * methods read members rather than parameters.
 */
#include "cabinet/regeneration/BackConnectorLayout.h"

#include <cmath>
#include <utility>
#include <vector>

#include "hostobjects/objects/LibraryImport.h"
#include "core/settings/UnitPreferences.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "cabinet/regeneration/ValueHelpers.h"

namespace {

constexpr uint32_t kBackCode = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kConnectorCode = MakeTag('V', 'E', 'R', 'B');
constexpr uint32_t kDowelCode = MakeTag('D', 'U', 'E', 'B');
// Fitting kinds used to look up records in the FittingList; the dowel kind is also written to the
// dowel's machining record.
constexpr int16_t kConnectorKind = 0, kBoltKind = 6, kCapKind = 7, kSocketKind = 8, kDowelKind = 16;
constexpr int16_t kConnectorLibrary = 15;
constexpr int32_t kConnectorClassEntry = 71;
constexpr double kPi = 3.14159265358979323846;

IHostDocument& Doc() { return Host().Document(); }

// Direction of (u, v) in degrees, from -180 to 180: (1, 0) gives 0 and (0, 1) gives 90. The zero
// vector is answered with 0.
double Angle(double u, double v)
{
    return u == 0 && v == 0 ? 0.0 : std::atan2(v, u) * 180.0 / kPi;
}

// Exchanges y and z, turning (1, 2, 3) into (1, 3, 2). Applying it twice restores the vector, so
// the same function serves both directions between the edge's axes and those of the placement
// transforms.
WorldPt3 Swap(const WorldPt3& v) { return WorldPt3(v.x, v.z, v.y); }
WorldPt3 Scale(const WorldPt3& v, double s) { return WorldPt3(v.x * s, v.y * s, v.z * s); }
double DotOf(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool Finite(const WorldPt3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TransformMatrix Ry(double degrees) { return SnappedToWhole(TransformMatrix::RotationY(degrees)); }
TransformMatrix Rx(double degrees) { return SnappedToWhole(TransformMatrix::RotationX(degrees)); }
TransformMatrix Rz(double degrees) { return SnappedToWhole(TransformMatrix::RotationZ(degrees)); }

// M composed with the rotation after it: rotation part and translation both turn.
void Turn(TransformMatrix& m, const TransformMatrix& r) { m = m.Then(r); }

// The rotation about an axis through c.
void TurnAbout(TransformMatrix& m, const TransformMatrix& r, const WorldPt3& c)
{
    // When c is the matrix's own offset, as in the calls below, the position stays put and only
    // the orientation turns.
    m = m.Then(TransformMatrix::Translation(-c.x, -c.y, -c.z)).Then(r).Then(TransformMatrix::Translation(c.x, c.y, c.z));
}

void AddTranslation(TransformMatrix& m, const WorldPt3& p) { m.SetOffset(m.Offset() + p); }

int16_t PartnerKind(char side)
{
    switch (side) {
    case 'b': return 1;
    case 'o': return 31;
    case 't': return 32;
    default: return 0;
    }
}

}  // namespace

void BackConnectorLayout::Run(const CADObject& group)
{
    // Checked once here, since the methods below dereference the unit, its back model and its
    // fittings without asking again.
    if (!fUnit || !fUnit->GetBackModel() || !fUnit->GetFittings())
        return;
    fGroup = group.GetHandle();
    fCentrePins = GetCenterPins();
    fRotationMode = fUnit->GetRotationMode();
    // The letters are the sides to try, in order. The top nailer has no 'b' side and the bottom
    // nailer no 't' side.
    LayoutPart(-5, BackModel::kBackPanel, "notb");
    LayoutPart(-7, BackModel::kTopNailer, "not");
    LayoutPart(-8, BackModel::kBottomNailer, "nob");
}

void BackConnectorLayout::LayoutPart(int32_t componentId, int16_t partKind, const char* sides)
{
    fComponentId = componentId;
    fPartKind = partKind;
    for (const char* s = sides; *s; ++s)
        if (PrepareSide(*s))
            LayoutConnectors(*s);
}

bool BackConnectorLayout::PrepareSide(char side)
{
    FittingList& list = fUnit->GetFittings()->GetList();
    // The five lookups run for every side, so a fitting absent here becomes null instead of
    // lingering from the side before.
    fDowel = list.Find(kBackCode, fComponentId, side, kDowelKind);
    fConnector = list.Find(kBackCode, fComponentId, side, kConnectorKind);
    fBolt = list.Find(kBackCode, fComponentId, side, kBoltKind);
    fSocket = list.Find(kBackCode, fComponentId, side, kSocketKind);
    fCap = list.Find(kBackCode, fComponentId, side, kCapKind);
    auto nameOf = [this](const FittingRecord* record) {
        if (!record)
            return TXString();
        const TXString name = record->GetT16();
        // Called for its effect on the cache: the symbol definition is fetched now, under the name
        // as stored, before the name is converted for the host.
        if (!name.IsEmpty())
            Definition(name);
        return ToHostCharset(name);
    };
    fDowelName = nameOf(fDowel);
    fConnectorName = nameOf(fConnector);
    fBoltName = nameOf(fBolt);
    fSocketName = nameOf(fSocket);
    fCapName = nameOf(fCap);
    // A bolt, socket or cap alone does not make a side worth laying out; a dowel or connector name
    // is needed.
    return !(fDowelName.IsEmpty() && fConnectorName.IsEmpty());
}

bool BackConnectorLayout::PrepareEdge(char side)
{
    const BackModel& model = *fUnit->GetBackModel();
    const BackRecord& r = *model.GetRecord();
    BoxBody body;
    if (fPartKind == BackModel::kTopNailer) {
        model.CopyTopNailerBody(body);
        fPartThickness = r.GetTopNailerThickness();
    } else if (fPartKind == BackModel::kBottomNailer) {
        model.CopyBottomNailerBody(body);
        fPartThickness = r.GetBottomNailerThickness();
    } else {
        model.CopyBackBody(body);
        fPartThickness = r.GetBackThickness();
    }
    fJointMode = fPartKind == BackModel::kBackPanel ? model.GetJointMode(side, fPartKind)
                                                    : model.GetNailerJointMode(side, fPartKind);
    fCarcassThickness = fUnit->GetBoardThicknessForEdge(side);
    // Edge numbers within the body: 't' is 0, 'b' 1, 'n' 2, 'o' 3.
    const int edge = side == 'b' ? 1 : side == 'n' ? 2 : side == 'o' ? 3 : 0;
    fEdge = body.GetEdgeLine(edge);
    if (fEdge.GetSegmentCount() == 0)
        return false;
    fStart = side == 't' || side == 'b' ? fEdge.GetMinX() : fEdge.GetMinY();
    fLength = fEdge.GetLength();
    switch (fPartKind) {
    case BackModel::kTopNailer:
        fEdgeInset = (side == 'n' ? r.GetTopNailerRecessLeft() : side == 'o' ? r.GetTopNailerRecessRight()
                                                                             : r.GetTopNailerRecessTop()) +
                     fCarcassThickness;
        break;
    case BackModel::kBottomNailer:
        fEdgeInset = (side == 'n' ? r.GetBottomNailerRecessLeft() : side == 'o' ? r.GetBottomNailerRecessRight()
                                                                                : r.GetBottomNailerRecessBottom()) +
                     fCarcassThickness;
        break;
    default:
        fEdgeInset = model.GetRebateDepth(side);
        break;
    }
    // In joint mode 1 the inset becomes what the carcass thickness leaves over: thickness 19 and
    // rebate depth 8 give 11.
    if (fJointMode == 1)
        fEdgeInset = fCarcassThickness - fEdgeInset;
    fZ = model.GetConnectorZMeasure(side, fPartKind);
    fLetter = model.GetConnectorPosition(side, fPartKind);
    return true;
}

void BackConnectorLayout::GetFirstAndLast(FittingRecord& record, double& first, double& last) const
{
    first = record.GetFirstPosition();
    last = record.GetLastPosition(fLength);
    // A last position that is zero or negative counts back from the end of the edge: on a length
    // of 800, -50 becomes 750 and 0 becomes 800.
    if (!(last > 0))
        last = fLength + last;
}

bool BackConnectorLayout::PointAt(double distance, WorldPt3& p)
{
    // The edge also receives fD, fA, fB and fC here; the placement methods read them afterwards,
    // so they must be called for the point obtained last.
    const WorldPt3 point = fEdge.GetPointAtDistance(distance, fD, fA, fB, fC);
    if (!point.IsSet() || !Finite(point))
        return false;
    p = Swap(point);
    return true;
}

// The case numbers are just keys that callers pass to pick a bolt field. Without a bolt the answer
// is 0, which lets the record code below run without asking.
double BackConnectorLayout::BoltValue(int offset) const
{
    if (!fBolt)
        return 0.0;
    switch (offset) {
    case 206: return fBolt->GetD15();
    case 222: return fBolt->GetD17();
    case 288: return fBolt->GetD25();
    case 296: return fBolt->GetD26();
    case 304: return fBolt->GetD27();
    case 330: return fBolt->GetD30();
    default: return 0.0;
    }
}

// Looks a name up in the library once. A failure is cached as null too, so a missing symbol does
// not cost another search at each position.
MCObjectHandle BackConnectorLayout::Definition(const TXString& name)
{
    auto found = fDefinitions.find(name.bytes());
    if (found == fDefinitions.end()) {
        MCObjectHandle definition = GetLibraryResource(kConnectorLibrary, name);
        // A resource of that name which is not a symbol definition counts as missing.
        if (definition && Doc().GetObjectType(definition) != ObjectType::kSymbolDefinition)
            definition = nullptr;
        found = fDefinitions.emplace(name.bytes(), definition).first;
    }
    return found->second;
}

MCObjectHandle FinishConnectorSymbol(MCObjectHandle placed, const WorldPt3& at, bool locusWhenMissing,
                                     int32_t& classIndex)
{
    if (!placed && locusWhenMissing)
        placed = Doc().CreateLocus3D(at);
    if (!placed)
        return nullptr;
    // Zero means the class has not been looked up yet. The caller keeps the value, so later
    // symbols reuse it; a negative value is kept as well and leaves the class alone.
    if (classIndex == 0)
        classIndex = DediroVedodir::Instance()->GetClassID(kConnectorClassEntry, true);
    if (classIndex > 0)
        Doc().SetClassIndex(placed, classIndex);
    return placed;
}

// The name comes in host encoding and is converted back, because the definition cache is keyed by
// the stored form. An empty name with locusWhenMissing goes straight to a 3D locus at the
// transform's offset.
MCObjectHandle BackConnectorLayout::Place(const TXString& name, const TransformMatrix& m, bool locusWhenMissing)
{
    MCObjectHandle placed = nullptr;
    if (!name.IsEmpty()) {
        if (MCObjectHandle definition = Definition(FromHostCharset(name)))
            placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
        if (placed)
            Doc().SetMatrix(placed, m);
    }
    return FinishConnectorSymbol(placed, m.Offset(), locusWhenMissing, fClassIndex);
}

namespace {
// A nailer's part group wraps its board: the records go beside the board's own record, where the NC
// measurement of that board finds them.
MCObjectHandle BoardOfPart(MCObjectHandle part)
{
    if (!part || HasCuttingListRecord(part))
        return part;
    for (MCObjectHandle m = Doc().FirstMember(part); m; m = Doc().NextObject(m))
        if (HasCuttingListRecord(m))
            return m;
    // With no recorded board inside, the part itself takes the records.
    return part;
}
}  // namespace

MCObjectHandle BackConnectorLayout::PartObject() const
{
    const BackModel& model = *fUnit->GetBackModel();
    switch (fPartKind) {
    case BackModel::kTopNailer: return BoardOfPart(model.GetTopNailerObject());
    case BackModel::kBottomNailer: return BoardOfPart(model.GetBottomNailerObject());
    default: return model.GetBackObject();
    }
}

void BackConnectorLayout::LayoutConnectors(char side)
{
    if (!PrepareEdge(side))
        return;
    // Dowels come before the connector test, so a side that has dowels but no connector still gets
    // them.
    if (!fDowelName.IsEmpty() && fDowel)
        LayoutDowels(side);
    if (fConnectorName.IsEmpty() || !fConnector)
        return;
    double first = 0, last = 0;
    GetFirstAndLast(*fConnector, first, last);
    std::vector<double> positions;
    int count = fConnector->GetQuantity();
    if (fConnector->ComputePositions(positions, first, last, false, &count, fLength) != 0)
        return;
    for (double c : positions) {
        WorldPt3 p;
        // Non-negative positions count from first, negative ones from last: with first 50 and last
        // 750, 100 lies at 150 and -100 at 650.
        if (!PointAt(c >= 0 ? c + first : c + last, p))
            continue;
        // m1 places the connector and cap, m2 the bolt and socket. A joint mode other than 1, 2 or
        // 4 leaves both as constructed, so they get the edge point alone.
        TransformMatrix m1, m2;
        if (fJointMode == 1 || fJointMode == 2)
            ConnectorFaceOrRebate(side, m1, m2);
        else if (fJointMode == 4)
            ConnectorFreeStanding(side, m1, m2);
        AddTranslation(m1, p);
        AddTranslation(m2, p);
        // A rounding that leaves the transform without a finite value skips the position like an unset point.
        if (!IsFiniteMatrix(m1) || !IsFiniteMatrix(m2))
            continue;

        MCObjectHandle connector = Place(fConnectorName, m1, true);
        if (MCObjectHandle cap = fCapName.IsEmpty() ? nullptr : Place(fCapName, m1, false))
            Doc().AddToContainer(cap, fGroup);
        MCObjectHandle bolt = nullptr;
        // The name IGNORE suppresses the bolt altogether, while an empty or unknown name still
        // leaves a locus.
        if (!fBoltName.EqualNoCase("IGNORE")) {
            bolt = Place(fBoltName, m2, true);
            if (bolt && connector)
                Doc().AddToContainer(bolt, fGroup);
        }
        if (fSocket && !fSocketName.IsEmpty())
            if (MCObjectHandle socket = Place(fSocketName, m2, false))
                Doc().AddToContainer(socket, fGroup);

        MachiningRecord record;
        // The component id is -5 for nailers too; the item number tells the parts apart.
        record.SetComponentId(-5);
        record.SetComponentCode(kConnectorCode);
        record.SetMachiningKind(0);
        record.SetItemNumber(fPartKind);
        record.SetFace(PartnerKind(side));
        record.SetCode32(side);
        record.SetArticleText(fConnector->GetArticleId());
        record.SetSecondText(fSocket ? fSocket->GetArticleId() : fBolt ? fBolt->GetArticleId() : TXString());
        // 8 and 6 are the values of kSocketKind and kBoltKind; a socket takes precedence over a
        // bolt, as in the line above.
        record.SetCode16(fSocket ? 8 : 6);
        record.SetPosition(m1);
        record.SetEndPosition(m2);
        const bool free = fJointMode == 4;
        // The two codes trade places with the joint: with a socket, joint mode 4 stores 3 and 5,
        // the other modes 5 and 3.
        record.SetCodeA(free ? 3 : fSocket ? 5 : 4);
        record.SetCodeB(free ? (fSocket ? 5 : 4) : 3);
        record.SetFlag3(free ? 0 : 1);
        record.SetFlag1(free && fLetter == 'a' ? 1 : 0);
        record.SetFlag2(!free && fLetter == 'a' ? 1 : 0);
        record.SetSideByte(fConnector->GetSecondAccessorySecondLetter());
        record.SetFirstPointY(fConnector->GetD21());
        record.SetSecondPointY(fConnector->GetD22());
        record.SetSecondPointX(fConnector->GetD23());
        record.SetFirstPointX(BoltValue(222));
        record.SetParameter(0, fConnector->GetD24());
        record.SetParameter(1, fConnector->GetD20());
        record.SetParameter(2, BoltValue(304));
        record.SetParameter(3, BoltValue(206));
        record.SetParameter(4, BoltValue(304));
        record.SetParameter(5, BoltValue(296));
        record.SetParameter(6, BoltValue(288) + BoltValue(330));
        const WorldPt oblique = GetObliqueOffset(side, fZ);
        record.SetParameter(7, oblique.x);
        record.SetParameter(8, oblique.y);
        record.AddToObject(PartObject(), connector ? connector : bolt);
    }
}

void BackConnectorLayout::LayoutDowels(char side)
{
    double first = 0, last = 0;
    GetFirstAndLast(*fDowel, first, last);
    std::vector<double> positions;
    int count = fDowel->GetQuantity();
    if (fDowel->ComputePositions(positions, first, last, false, &count, fLength) != 0)
        return;
    for (double c : positions) {
        WorldPt3 p;
        if (!PointAt(c >= 0 ? c + first : c + last, p))
            continue;
        TransformMatrix m1, m2;
        if (fJointMode == 1 || fJointMode == 2)
            DowelFaceOrRebate(side, m1, m2);
        else if (fJointMode == 4)
            DowelFreeStanding(side, m1, m2);
        AddTranslation(m1, p);
        AddTranslation(m2, p);
        if (!IsFiniteMatrix(m1) || !IsFiniteMatrix(m2))
            continue;
        TransformMatrix placedAt = m1;
        MCObjectHandle dowel = Place(fDowelName, m1, false);
        // Without a symbol, the empty name makes Place set a locus at m2 rather than m1, which the
        // end drill depth has shifted.
        if (!dowel)
            dowel = Place(TXString(), m2, true);

        MachiningRecord record;
        record.SetComponentId(-5);
        record.SetComponentCode(kDowelCode);
        record.SetMachiningKind(kDowelKind);
        record.SetItemNumber(fPartKind);
        record.SetFace(PartnerKind(side));
        record.SetCode32(side);
        record.SetArticleText(fDowel->GetArticleId());
        record.SetCodeA(6);
        record.SetCodeB(6);
        record.SetPoint3DZ(fDowel->GetD14());
        record.SetPoint3DY(fDowel->GetSideDrillDepth());
        record.SetFlag1(fJointMode == 4 && fLetter == 'a' ? 1 : 0);
        record.SetFlag2(fJointMode != 4 && fLetter == 'a' ? 1 : 0);
        // The record combines the dowel's orientation from m1 with the unshifted point from m2.
        placedAt.SetOffset(m2.Offset());
        record.SetPosition(placedAt);
        const double w = fCentrePins ? fEdgeInset / 2 : fZ;
        const WorldPt oblique = GetObliqueOffset(side, w);
        record.SetParameter(0, oblique.x);
        record.SetParameter(1, oblique.y);
        // GetObliqueOffset fills at most one of x and y, so the sum adds a single offset to the
        // drill depth.
        record.SetPoint3DX(oblique.x + oblique.y + fDowel->GetEndDrillDepth());
        record.AddToObject(PartObject(), dowel);
    }
}

void BackConnectorLayout::ConnectorFaceOrRebate(char side, TransformMatrix& m1, TransformMatrix& m2) const
{
    WorldPt3 v(0, 0, 0);
    m1.SetOffset(v);
    m2.SetOffset(v);
    const TransformMatrix r = Rz(Angle(fC.x, fC.z) + 180);
    Turn(m1, r);
    Turn(m2, r);
    const char t = fConnector ? fConnector->GetSecondAccessorySecondLetter() : 0;
    // With inset 24, carcass thickness 19 and fZ 8, x is 16; letter 'a' makes it 13, or 8 for
    // accessory letter 'S'.
    double x = fEdgeInset - fZ;
    if (fLetter == 'a')
        x = t == 'S' ? fZ : fEdgeInset - fCarcassThickness + fZ;
    const Tilt a = TiltAdjust(side, x, v);
    WorldPt3 cc = fC;
    const bool ends = side == 't' || side == 'b';
    if (fRotationMode == 2) {
        Turn(m1, Rx(a.p));
        if (ends)
            cc.z = std::fabs(fB.y);
    }
    if (t == 'S') {
        WorldPt3 q(0, fPartThickness, 0);
        if (fRotationMode == 0) {
            // Dividing by the cosine lengthens the offset so that it still spans the part along a
            // slope: thickness 8 at 60 degrees becomes 16.
            if (!ends)
                q = Scale(q, 1.0 / std::fabs(std::cos((a.q + a.r) * kPi / 180)));
            q = Rz(-a.q).TransformVector(q);
        } else if (fRotationMode == 2) {
            if (ends)
                q = Scale(q, 1.0 / std::fabs(std::cos((a.p - a.o) * kPi / 180)));
            q = Rx(a.p).TransformVector(q);
        }
        m1.SetOffset(q);
    } else if (t != 'D' && t != 'P') {
        WorldPt3 offset = Scale(Swap(cc), -BoltValue(222));
        offset.z += fZ;
        m1.SetOffset(offset);
        if (!ends)
            Turn(m1, (fLetter == 'a') != (side == 'o') ? Ry(270) : Ry(90));
        else if ((fLetter == 'a') != (side == 't'))
            Turn(m1, Ry(180));
    }
    m2.SetOffset(v);
    // v is added last because the turns above also rotate the offset; adding it earlier would
    // swing the position away.
    m1.SetOffset(v + m1.Offset());
}

void BackConnectorLayout::ConnectorFreeStanding(char side, TransformMatrix& m1, TransformMatrix& m2) const
{
    const double k = GetSlopeFactor(side);
    const double kk = fRotationMode == 1 ? 1.0 : k;
    // Letter 'a' measures from the opposite face: thickness 19 and fZ 7 give 12.
    const double z = fLetter == 'a' ? fPartThickness - fZ : fZ;
    const WorldPt3 p0 = Scale(Swap(fC), z / kk);
    const char t = fConnector ? fConnector->GetSecondAccessorySecondLetter() : 0;
    WorldPt3 v0;
    if (t == 'S') {
        v0 = WorldPt3(-fCarcassThickness / kk, 0, 0);
    } else if (t == 'D' || t == 'P') {
        v0 = WorldPt3(p0.x, 0, p0.z);
    } else {
        Turn(m1, fLetter == 'a' ? Rx(270) : Rx(90));
        const double d = fLetter == 'a' ? fPartThickness : 0.0;
        v0 = WorldPt3(BoltValue(222), d - p0.y, 0);
    }
    // Set before the turns so that it rotates with them; p0 joins at the end and stays unrotated.
    m1.SetOffset(v0);
    TransformMatrix r;
    if (fRotationMode == 1)
        r = Ry(-Angle(fD.x, fD.y) + (side == 'n' || side == 'o' ? 90 : 0));
    else
        r = Rz(side == 'o' ? 180 - Angle(fA.x, fA.z) : Angle(fA.x, fA.z));
    Turn(m1, r);
    Turn(m2, r);
    const TransformMatrix s = Ry(side == 'b' ? 270 : side == 'o' ? 180 : side == 't' ? 90 : 0);
    Turn(m1, s);
    Turn(m2, s);
    if (fRotationMode == 2 && (side == 't' || side == 'b')) {
        const double f = Angle(fB.y, fB.z);
        Turn(m1, Rx(side == 't' ? 180 - f : -f));
    }
    m2.SetOffset(p0);
    m1.SetOffset(p0 + m1.Offset());
}

void BackConnectorLayout::DowelFaceOrRebate(char side, TransformMatrix& m1, TransformMatrix& m2) const
{
    WorldPt3 v(0, 0, 0);
    m1.SetOffset(v);
    m2.SetOffset(v);
    Turn(m1, Rz(90));
    Turn(m2, Rz(90));
    const double c = fCentrePins ? fEdgeInset / 2 : fZ;
    // With centre pins both branches give half the inset, so the letter makes no difference: 16
    // gives 8 either way.
    const double x = fLetter == 'a' ? c : fEdgeInset - c;
    const Tilt a = TiltAdjust(side, x, v);
    m2.SetOffset(v);
    m1.SetOffset(v - Scale(Swap(fC), fDowel ? fDowel->GetEndDrillDepth() : 0.0));
    if (fRotationMode == 2)
        TurnAbout(m1, Rx(a.p), m1.Offset());
    TurnAbout(m1, Rz(-a.q), m1.Offset());
}

void BackConnectorLayout::DowelFreeStanding(char side, TransformMatrix& m1, TransformMatrix& m2) const
{
    const bool ends = side == 't' || side == 'b';
    m1.SetOffset(WorldPt3(0, 0, 0));
    m2.SetOffset(WorldPt3(0, 0, 0));
    const TransformMatrix r = ends ? Ry(270) : Ry(180);
    Turn(m1, r);
    Turn(m2, r);
    const double k = GetSlopeFactor(side);
    const double c = fCentrePins ? fEdgeInset / 2 : fZ;
    const double z = fLetter == 'a' ? fPartThickness - c : c;
    const WorldPt3 v = Scale(Swap(fC), z / k);
    m2.SetOffset(v);
    const WorldPt3 e = ends ? fB : fA;
    const double g = fDowel ? fDowel->GetEndDrillDepth() : 0.0;
    m1.SetOffset(v + Scale(Swap(e), g));
    const double a = Angle(e.x, e.y) + (ends ? 90 : 0);
    TurnAbout(m1, Ry(-a), m1.Offset());
    if (fRotationMode == 2 && ends) {
        double f = Angle(e.y, e.z);
        // Both branches amount to |f| - 180, so 135 and -135 both give -45.
        if (side == 't')
            f = f >= 0 ? f - 180 : -(f + 180);
        else
            f = std::fabs(f);
        TurnAbout(m1, Ry(f), m1.Offset());
    }
    const double h = Angle(e.x, e.z);
    TurnAbout(m1, Rz(h + (side == 'o' ? 180 : 0)), m1.Offset());
}

BackConnectorLayout::Tilt BackConnectorLayout::TiltAdjust(char side, double x, WorldPt3& v) const
{
    // For x of 11 and v starting at zero, 'n' gives (11, 0, 0), 'o' (-11, 0, 0), 'b' (0, 0, 11)
    // and 't' (0, 0, -11).
    v.x += x;
    if (side == 'o' || side == 't')
        v.x = -v.x;
    if (side == 't' || side == 'b')
        std::swap(v.x, v.z);
    Tilt t;
    t.q = 90 - Angle(fC.x, fC.z);
    t.p = 90 - Angle(fC.y, fC.z);
    t.r = Angle(fA.x, fA.z);
    t.o = 180 - Angle(fB.y, fB.z);
    // Only these pairs of rotation mode and side follow the slope: mode 2 with 't' or 'b', mode 0
    // with 'n' or 'o'. Otherwise v keeps its straight offset.
    if (fRotationMode == 2 && (side == 't' || side == 'b')) {
        v.z /= std::cos((t.p - t.o) * kPi / 180);
        v = Rx(t.o).TransformVector(v);
    } else if (fRotationMode == 0 && (side == 'n' || side == 'o')) {
        v.x /= std::cos((t.q + t.r) * kPi / 180);
        v = Rz(t.r).TransformVector(v);
    }
    return t;
}

// Gives the factor by which free-standing offsets are divided. For side 'n' in rotation mode 0, fC
// (0, 0, 1) and fA (1, 0, 0) give 1, so nothing changes; fA (0.5, 0, 0.87) gives 0.5 and doubles
// the offset.
double BackConnectorLayout::GetSlopeFactor(char side) const
{
    const bool ends = side == 't' || side == 'b';
    WorldPt3 w(-fC.z, 0, fC.x);
    if (fRotationMode == 2 && ends)
        w = WorldPt3(0, fC.y, -fC.z);
    const WorldPt3 u = ends ? Swap(fB) : fA;
    const double s = DotOf(w, u);
    switch (side) {
    case 'b': return fRotationMode == 2 ? -s : fB.y;
    case 'n': return fRotationMode == 2 ? fA.x : -s;
    case 'o': return fRotationMode == 2 ? -fA.x : s;
    case 't': return fRotationMode == 2 ? s : -fB.y;
    default: return s;
    }
}

WorldPt BackConnectorLayout::GetObliqueOffset(char side, double value) const
{
    const bool ends = side == 't' || side == 'b';
    if (!((ends && fRotationMode == 2) || (!ends && fRotationMode == 0)))
        return WorldPt(0, 0);
    WorldPt3 w(-fC.z, 0, fC.x);
    WorldPt3 u = side == 'o' ? Scale(fA, -1) : fA;
    if (fRotationMode == 2) {
        u = side == 'b' ? Scale(fB, -1) : fB;
        w = WorldPt3(0, -fC.z, fC.y);
    }
    double s1 = DotOf(fC, u);
    const double s2 = DotOf(w, u);
    const double th = fJointMode == 4 ? fPartThickness : fCarcassThickness;
    if (side == 'o' || side == 'b')
        s1 = -s1;
    if (fLetter == 'a' && fJointMode == 4)
        s1 = -s1;
    // The sign of s1 selects the face to measure from: with th 19 and value 7, v is 7 or 12.
    double v = s1 >= 0 ? value : th - value;
    if (fLetter == 'a' && fJointMode != 4)
        v = s1 >= 0 ? fEdgeInset - value : value + th - fEdgeInset;
    // A radicand that rounding makes negative counts 0; a zero slope gives no offset.
    double res = 0;
    if (s2 != 0) {
        // v / s2 is the slanted length and the root its other leg: v 8 and s2 0.5 give 256 - 64 =
        // 192, so about 13.86.
        const double radicand = v * v / (s2 * s2) - v * v;
        res = radicand > 0 && std::isfinite(radicand) ? std::sqrt(radicand) : 0.0;
    }
    return fRotationMode == 0 ? WorldPt(res, 0) : WorldPt(0, res);
}
