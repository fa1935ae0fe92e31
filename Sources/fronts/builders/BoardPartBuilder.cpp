#include "fronts/builders/BoardPartBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/records/GrainCodes.h"
#include "bodies/BoardConstructionKit.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/JointedBoardBuilder.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/ListedSizes.h"
#include "model/records/DediroVedodir.h"
#include "model/records/InvisibleClass.h"
#include "model/records/CabinetSideBoardUnit.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostUnits.h"

namespace {

// The four 16-bit colour values of a class (pen fore and back, fill fore and back); false when the class
// has none.
bool ReadClassColours(const TXString& name, uint16_t out[4])
{
    IHostClasses& classes = Host().Classes();
    const int32_t index = classes.FindClass(name);
    int32_t first = 0, second = 0;
    if (index < 0 || !classes.GetClassSetting(index, ClassManagerSetting::kColours, first, second))
        return false;
    out[0] = uint16_t(uint32_t(first) & 0xFFFF);
    out[1] = uint16_t(uint32_t(first) >> 16);
    out[2] = uint16_t(uint32_t(second) & 0xFFFF);
    out[3] = uint16_t(uint32_t(second) >> 16);
    return true;
}

constexpr double kZero = 1e-13;
constexpr double kPointTolerance = 1e-7;
// A mitre's faces as the build lays them, to a hundredth.
constexpr double kMitreTolerance = 0.01;
// Less than this between a board's faces at an end is a square end drawn a hair off.
constexpr double kBevelTolerance = 0.1;
constexpr double kHalfPi = 3.14159265358979323846 / 2;
constexpr int16_t kAdditionRemark = 23156;
constexpr int kDoorKind = 3, kDrawerFrontKind = 16, kLeftScribeKind = 9, kRightScribeKind = 34, kTopScribeKind = 35;
constexpr int kBlindFrontKind = 62;
constexpr int16_t kRemarkList = 12020;
constexpr size_t kRemarkLimit = 255;

bool Same(const WorldPt3& a, const WorldPt3& b)
{
    return std::fabs(a.x - b.x) < kPointTolerance && std::fabs(a.y - b.y) < kPointTolerance &&
           std::fabs(a.z - b.z) < kPointTolerance;
}

WorldPt3 Sub(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x - b.x, a.y - b.y, a.z - b.z); }
double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double Length(const WorldPt3& a) { return std::sqrt(Dot(a, a)); }
WorldPt3 Unit(const WorldPt3& a)
{
    const double l = Length(a);
    return l > 0 ? WorldPt3(a.x / l, a.y / l, a.z / l) : WorldPt3(0, 0, 0);
}
int ZeroComponents(const WorldPt3& a)
{
    return (std::fabs(a.x) < kZero) + (std::fabs(a.y) < kZero) + (std::fabs(a.z) < kZero);
}
WorldPt3 SwappedYZ(WorldPt3 a)
{
    SwapYZ(a);
    return a;
}

// The remark with the text appended, cut so that it stays within the field.
std::string Appended(const std::string& remark, const std::string& text, bool blank)
{
    std::string old = remark;
    const std::string sep = blank && !old.empty() && static_cast<unsigned char>(old.back()) > ' ' ? " " : "";
    const size_t room = kRemarkLimit - 1;
    if (old.size() + sep.size() + text.size() > room)
        old.resize(text.size() + sep.size() < room ? room - text.size() - sep.size() : 0);
    std::string out = old + sep + text;
    if (out.size() > kRemarkLimit)
        out.resize(kRemarkLimit);
    return out;
}

}  // namespace

BoardPartBuilder::BoardPartBuilder(CabinetUnit* unit) : fUnit(unit) {}

BoardPartBuilder::~BoardPartBuilder() = default;

void BoardPartBuilder::SetBody(const BoxBody& body, uint8_t partColorFlag)
{
    fAppearance = body.GetAppearance();
    for (int f = 0; f < 6; ++f)
        fSavedAngles[f] = fAppearance.GetStoredTexture(BoxBody::AppearanceSetOfFace(f)).rotation;
    fPartColorFlag = partColorFlag;
}

namespace {

void ClearBand(CuttingListInfo& record, int edge)
{
    if (edge < 1 || edge > 4)
        return;
    double t[4];
    for (int e = 1; e <= 4; ++e)
        t[e - 1] = e == edge ? 0 : record.GetEdgeThickness(e);
    record.SetEdge(edge, "");
    record.SetEdgeThicknesses(t[0], t[1], t[2], t[3]);
}

}  // namespace

namespace {

std::vector<WorldPt3> CornersOf(const BoxBody& body)
{
    std::vector<WorldPt3> points;
    for (int e = 0; e < 12; ++e) {
        const EdgeLine3D line = body.GetEdgeLine(e);
        for (int k = 0; k < line.GetSegmentCount(); ++k) {
            const Segment3D segment = line.GetSegment(k);
            points.push_back(segment.GetStart());
            points.push_back(segment.GetEnd());
        }
    }
    return points;
}

}  // namespace

BoardPartBuilder::MitredEnds BoardPartBuilder::FindMitredEnds(const BoxBody& body, double thickness,
                                                             const BoxBody* source)
{
    MitredEnds out;
    const std::vector<WorldPt3> points = CornersOf(body);
    const std::vector<WorldPt3> outer = source ? CornersOf(*source) : std::vector<WorldPt3>();
    if (points.empty() || thickness <= 0)
        return out;
    // The board's own axes: the drawing's, or those turned about one of them by the direction of one of its
    // edges (a door on a corner unit's slanted front), the first in which it is a board of its thickness.
    std::vector<std::array<WorldPt3, 3>> frames = {{WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)}};
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const WorldPt3 d = Sub(points[i + 1], points[i]);
        for (int about = 0; about < 3; ++about) {
            const double c[3] = {d.x, d.y, d.z};
            const int u = (about + 1) % 3, v = (about + 2) % 3;
            if (std::fabs(c[about]) > kMitreTolerance || std::hypot(c[u], c[v]) < 1)
                continue;
            // Turned by less than half a right angle, so that each axis stays nearest the one it came from.
            double angle = std::atan2(c[v], c[u]);
            angle -= kHalfPi * std::round(angle / kHalfPi);
            if (std::fabs(angle) < 1e-9)
                continue;
            std::array<WorldPt3, 3> f;
            double ax[3][3] = {};
            ax[about][about] = 1;
            ax[u][u] = std::cos(angle), ax[u][v] = std::sin(angle);
            ax[v][u] = -std::sin(angle), ax[v][v] = std::cos(angle);
            for (int a = 0; a < 3; ++a)
                f[size_t(a)] = WorldPt3(ax[a][0], ax[a][1], ax[a][2]);
            frames.push_back(f);
        }
    }
    for (const std::array<WorldPt3, 3>& frame : frames) {
        const auto at = [&](const WorldPt3& p, int axis) { return Dot(p, frame[size_t(axis)]); };
        double lo[3], hi[3];
        for (int a = 0; a < 3; ++a) {
            lo[a] = hi[a] = at(points[0], a);
            for (const WorldPt3& p : points) {
                lo[a] = std::fmin(lo[a], at(p, a));
                hi[a] = std::fmax(hi[a], at(p, a));
            }
        }
        int t = 0;
        for (int a = 1; a < 3; ++a)
            if (hi[a] - lo[a] < hi[t] - lo[t])
                t = a;
        // A board laid square to these axes, its faces across its thickness.
        if (std::fabs(hi[t] - lo[t] - thickness) > kMitreTolerance)
            continue;
        out.thicknessAxis = t;
        out.turned = &frame != &frames.front();
        for (int a = 0; a < 3; ++a)
            out.extent[a] = hi[a] - lo[a];
        // The outer face lies on the body the board is a layer of (-1: neither, or both, is known).
        int onBoundary[2] = {};
        for (const WorldPt3& p : outer) {
            onBoundary[0] += std::fabs(at(p, t) - lo[t]) <= kMitreTolerance ? 1 : 0;
            onBoundary[1] += std::fabs(at(p, t) - hi[t]) <= kMitreTolerance ? 1 : 0;
        }
        const int outerFace = onBoundary[0] >= 3 && onBoundary[1] == 0   ? 0
                              : onBoundary[1] >= 3 && onBoundary[0] == 0 ? 1
                                                                         : -1;
        for (int a = 0; a < 3; ++a) {
            if (a == t)
                continue;
            // Each face's reach along the axis: a mitre stops one face short of the other by its neighbour's
            // thickness (its own at 45 degrees); a shallower bevel, by less than half its own, keeps a band.
            double faceLo[2] = {hi[a], hi[a]}, faceHi[2] = {lo[a], lo[a]};
            for (const WorldPt3& p : points) {
                const int face = std::fabs(at(p, t) - lo[t]) <= kMitreTolerance   ? 0
                                 : std::fabs(at(p, t) - hi[t]) <= kMitreTolerance ? 1
                                                                                   : -1;
                if (face < 0)
                    continue;
                faceLo[face] = std::fmin(faceLo[face], at(p, a));
                faceHi[face] = std::fmax(faceHi[face], at(p, a));
            }
            // A shallow bevel at an end toward the back (the body's z) closes on the board across the carcass
            // there (a trapezoid's slanted side on its back); one toward the front is a free edge (a side's
            // front cut to the front line).
            const auto towardBack = [&](bool high) {
                return (high ? frame[size_t(a)].z : -frame[size_t(a)].z) >= kBevelTolerance;
            };
            const double lowBevel = std::fabs(faceLo[0] - faceLo[1]), highBevel = std::fabs(faceHi[0] - faceHi[1]);
            out.low[a] = lowBevel > thickness / 2 ||
                         (outerFace >= 0 && faceLo[1 - outerFace] - faceLo[outerFace] > kBevelTolerance) ||
                         (outerFace >= 0 && lowBevel > kBevelTolerance && towardBack(false));
            out.high[a] = highBevel > thickness / 2 ||
                          (outerFace >= 0 && faceHi[outerFace] - faceHi[1 - outerFace] > kBevelTolerance) ||
                          (outerFace >= 0 && highBevel > kBevelTolerance && towardBack(true));
        }
        return out;
    }
    return out;
}

void BoardPartBuilder::LeaveMitresUnbanded(CuttingListInfo& record, const BoxBody& piece, int outlineKind, bool flap,
                                           const BoxBody* source, bool hingedLeft)
{
    const int kind = record.GetPartType();
    const bool front = kind == kDoorKind || kind == kDrawerFrontKind;
    // A front's bevel meets its neighbour across their gap: only its own thickness tells a mitre there.
    const MitredEnds m = FindMitredEnds(piece, record.GetThickness(), front ? nullptr : source);
    if (m.thicknessAxis < 0)
        return;
    // A leaf seen from the front (a pair's leaf in a mitred case, mitred on three edges) is read by place too.
    const bool upright = outlineKind == 0 || (outlineKind == 1 && m.thicknessAxis == 2 && !m.turned);
    // So is a blind front seen from the front, mitred on its sides and top in a mitred case: 1 its left, 2 its
    // right, 3 its top.
    const bool blindFront = kind == kBlindFrontKind && outlineKind == 1;
    if (((kind == kDoorKind && !flap) || blindFront) && upright && m.thicknessAxis != 1) {
        // A leaf of a unit drawn in plan, upright: its edges by their place in the front, as the material
        // dialog names them and its program bands them: 1 its hinged edge, 2 the other, 3 its top, 4 its bottom.
        const int across = m.thicknessAxis == 0 ? 2 : 0;
        const bool left = hingedLeft || blindFront;
        const int edges[2][2] = {{left ? 1 : 2, left ? 2 : 1}, {4, 3}};
        for (int e = 0; e < 2; ++e) {
            const int axis = e == 0 ? across : 1;
            if (m.low[axis])
                ClearBand(record, edges[e][0]);
            if (m.high[axis])
                ClearBand(record, edges[e][1]);
        }
        return;
    }
    const bool scribe = kind == kLeftScribeKind || kind == kRightScribeKind || kind == kTopScribeKind;
    const bool allRound = m.low[0] && m.high[0] && m.low[1] && m.high[1];
    // A board turned in plan nearer across the front than along the depth (the slanted piece of a corner
    // unit's side) is still a carcass board: its mitres are read as those of one. So is a drawer front laid
    // on its face, mitred at some of its edges only where it meets the carcass (in a column of drawers).
    if (m.thicknessAxis == 2 && !(scribe && outlineKind == 0) && (!m.turned || allRound) &&
        kind != kDrawerFrontKind) {
        // Another board seen from the front: mitred all round against the carcass.
        if (allRound)
            for (int edge = 1; edge <= 4; ++edge)
                ClearBand(record, edge);
    } else if (outlineKind != 2) {
        // A carcass board, a drawer's or a plinth's piece or front, a scribe (a unit drawn from the side lays
        // its depth along x): edges 1 and 2 run along its listed length, the first at the smaller end across it
        // (the front of a bottom or a side, as the material dialog names it), edges 3 and 4 are the length's
        // ends.
        const int a = (m.thicknessAxis + 1) % 3, b = (m.thicknessAxis + 2) % 3;
        const double length = ListedSizesOfRecord(record).lengthBase;
        const double offA = std::fabs(m.extent[a] - length), offB = std::fabs(m.extent[b] - length);
        int along = offA <= offB ? a : b;
        // A square board (a top or bottom as deep as it is wide) is listed as one longer across the depth: its
        // front and back are edges 2 and 1.
        if (std::fabs(offA - offB) < 1e-6 && outlineKind == 1 && (a == 2 || b == 2))
            along = a == 2 ? b : a;
        // A drawer front's first long edge is its upper one, as its program lays it.
        const bool upperFirst = kind == kDrawerFrontKind;
        for (int axis : {a, b}) {
            if (m.low[axis])
                ClearBand(record, axis == along ? 3 : upperFirst ? 2 : 1);
            if (m.high[axis])
                ClearBand(record, axis == along ? 4 : upperFirst ? 1 : 2);
        }
    }
}

void BoardPartBuilder::SetMaterial(const MaterialTemplate* material)
{
    if (!material)
        return;
    // The material is the board's, not its place in the front: the node it belongs to stays.
    const int32_t reference = fTemplate.GetPartReferenceNumber();
    const TXString referenceText = fTemplate.GetPartReferenceText();
    fTemplate.SetFromMaterialTemplate(*material);
    fTemplate.SetPartReferenceNumber(reference);
    fTemplate.SetPartReferenceText(referenceText.c_str());
    fHatchIndex = 0;
    const TXString hatch = material->GetHatch();
    if (!hatch.IsEmpty())
        if (MCObjectHandle h = Host().Document().GetNamedObject(hatch))
            fHatchIndex = Host().Resources().GetResourceIndex(h);
    fNCInfo = material->GetNCInfo();
}

void BoardPartBuilder::SetPartReference(int32_t reference, const char* text)
{
    fTemplate.SetPartReferenceNumber(reference);
    std::string t = text ? text : "";
    if (t.size() > kRemarkLimit)
        t.resize(kRemarkLimit);
    fTemplate.SetPartReferenceText(t.c_str());
}

void BoardPartBuilder::SetPartKind(int32_t kind)
{
    fPartKind = kind;
    fTemplate.SetPartType(int16_t(kind));
    fPartKindReference = ConstructionGroupRef(kind);
}

void BoardPartBuilder::SetUpPartKind(int16_t kind, int32_t classEntry)
{
    SetPartKind(kind);
    if (!fUnit)
        return;
    const int32_t classIndex = DediroVedodir::Instance()->GetClassID(classEntry, true);
    SetClassName(classIndex > 0 ? Host().Classes().GetClassName(classIndex).c_str() : "");
    SetMaterial(fUnit->GetPartMaterial(kind));
    PartColorTable* colors = fUnit->GetPartColorTable();
    colors->SetFlag(fUnit->GetColorTableOption());
    BoxBody appearance;
    appearance.SetAppearance(colors->GetBodyAppearance(kind, false));
    SetBody(appearance, fUnit->UsesPartColors());
}

void BoardPartBuilder::SetBuildOptions(int edge1, int edge2, int option, uint8_t optionByte)
{
    fFrame.ints[0] = edge1;
    fFrame.ints[1] = edge2;
    fFrame.ints[2] = option;
    fFrame.alignFlag = optionByte;
}

void BoardPartBuilder::SetAngleOffsets(double faces01, double faces23, double faces45)
{
    fFrame.doubles[0] = faces01;
    fFrame.doubles[1] = faces23;
    fFrame.doubles[2] = faces45;
}

void BoardPartBuilder::SetReferenceEdges(int xEdge, int yEdge)
{
    fXEdge = xEdge;
    fYEdge = yEdge;
}

void BoardPartBuilder::SetAuxValues(int32_t a, int32_t b, double value)
{
    fAuxInt[0] = a;
    fAuxInt[1] = b;
    fAuxReal = value;
}

void BoardPartBuilder::SetGroove(double width, double depth, double distance, int face1, int face2, char letter)
{
    fGroove[0] = width;
    fGroove[1] = depth;
    fGroove[2] = distance;
    fGrooveFace1 = face1;
    fGrooveFace2 = face2;
    fGrooveLetter = letter;
}

void BoardPartBuilder::SetSideReductions(uint8_t flags, double depth, const double reductions[4])
{
    fReductionFlags = flags;
    fGroove[0] = depth;
    for (int i = 0; i < 4; ++i)
        fReductions[i] = (flags & (1 << i)) && reductions ? reductions[i] : 0;
}

void BoardPartBuilder::SetShape1(const double values[10])
{
    fShapeMode = 1;
    for (int i = 0; i < 10; ++i)
        fShape[i] = values[i];
    // Parameters 4 and 5 are byte values.
    fShape[4] = double(uint8_t(values[4]));
    fShape[5] = double(uint8_t(values[5]));
}

void BoardPartBuilder::SetShape2(const double values[6])
{
    fShapeMode = 2;
    for (int i = 0; i < 6; ++i)
        fShape[i] = values[i];
}

void BoardPartBuilder::SetShape3(const double values[17])
{
    fShapeMode = 3;
    for (int i = 0; i < 17; ++i)
        fShape[i] = values[i];
    fShape[8] = double(int16_t(values[8]));
}

void BoardPartBuilder::SetShape4(double a, double b)
{
    fShapeMode = 4;
    fShape[0] = a;
    fShape[1] = b;
}

void BoardPartBuilder::SetCut(const Segment3D& segment, double distance)
{
    if (std::fabs(distance) < kZero) {
        fCutFlag = 0;
        return;
    }
    fCutFlag = 1;
    fCutSegment = segment;
    fCutDistance = distance;
}

void BoardPartBuilder::WriteAuxRecord(const CADObject& object, CNCInfo& record)
{
    if (object.IsValid())
        record.WriteNew(VWObjectHandle(object.GetHandle()));
}

// ---------------------------------------------------------------------------------------------------
// Remark

void BoardPartBuilder::AppendRemark(const char* text)
{
    fTemplate.SetRemark(Appended(fTemplate.GetRemark().bytes(), text ? text : "", false).c_str());
}

void BoardPartBuilder::ReplaceInRemark(const char* search, const char* text)
{
    std::string remark = fTemplate.GetRemark().bytes();
    const std::string s = search ? search : "", t = text ? text : "";
    const size_t at = s.empty() ? std::string::npos : remark.find(s);
    if (at == std::string::npos) {
        AppendRemark(t.c_str());
        return;
    }
    remark.replace(at, s.size(), t);
    if (remark.size() > kRemarkLimit)
        remark.resize(kRemarkLimit);
    fTemplate.SetRemark(remark.c_str());
}

void BoardPartBuilder::SetRemark(const char* text) { fTemplate.SetRemark(text ? text : ""); }

// ---------------------------------------------------------------------------------------------------
// Builds

bool BoardPartBuilder::UsesLayoutB(int sideCode, int outlineKind)
{
    static constexpr int kLayoutBKind[6] = {0, 0, 2, 2, 1, 1};
    return sideCode >= 0 && sideCode < 6 && outlineKind == kLayoutBKind[sideCode];
}

#define LW_BUILD_BODY_TYPE(N)                                                                                   \
    CADObjectGroup& BoardPartBuilder::BuildBodyType##N(CADObjectGroup& result, int outlineKind,               \
                                                       const BoxBody& body, const BoundaryKinds& kinds,       \
                                                       const BoundaryThicknesses& thicknesses,                \
                                                       int32_t positionCode)                                  \
    {                                                                                                         \
        return Build(result, outlineKind, body, kinds, thicknesses, N, positionCode, UsesLayoutB(N, outlineKind)); \
    }
LW_BUILD_BODY_TYPE(0)
LW_BUILD_BODY_TYPE(1)
LW_BUILD_BODY_TYPE(2)
LW_BUILD_BODY_TYPE(3)
LW_BUILD_BODY_TYPE(4)
LW_BUILD_BODY_TYPE(5)
#undef LW_BUILD_BODY_TYPE

void BoardPartBuilder::ApplyTextureAngles()
{
    double g = IsGrainSet(GrainFromCode(fTemplate.GetGrainCharacter(), false)) ? kHalfPi : 0.0;
    // The unit's rotation mode is its outline kind.
    if (fUnit && fUnit->GetOutlineKind() == 2)
        g += kHalfPi;
    const std::array<int16_t, 6> roles = GetFaceTextureSources(fPartKind, false);
    for (int f = 0; f < 6; ++f) {
        const double angle = fSavedAngles[f] + fFrame.doubles[f / 2] + (roles[size_t(f)] == 2 ? 0.0 : g);
        fAppearance.GetStoredTexture(BoxBody::AppearanceSetOfFace(f)).rotation = angle;
    }
}

void BoardPartBuilder::ComputeFrame(const BoxBody& body)
{
    const EdgeLine3D e1 = body.GetEdgeByRingIndex(fFrame.ints[0]);
    const EdgeLine3D e2 = body.GetEdgeByRingIndex(fFrame.ints[1]);
    WorldPt3 origin = e1.GetStartPoint(), x = e1.GetEndPoint(), y = e2.GetStartPoint();
    if (Same(y, origin) || Same(y, x))
        y = e2.GetEndPoint();
    fFrame.origin = SwappedYZ(origin);
    fFrame.first = SwappedYZ(x);
    fFrame.second = SwappedYZ(y);
    fFrame.planeFlag = 0;
}

bool BoardPartBuilder::IsFlap(const CuttingListInfo& record) const
{
    const FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    const FrontNode* node = model ? model->FindNode(record.GetPartReferenceNumber()) : nullptr;
    const char variant = node ? node->Door().GetHingeSide() : 0;
    return variant == 'o' || variant == 'u';
}

bool BoardPartBuilder::HingedLeft(const CuttingListInfo& record) const
{
    // The leaf's own hinge code (2 left, 3 right): a pair's leaves and a corner door's.
    if (record.GetBodyRunCode() == 2 || record.GetBodyRunCode() == 3)
        return record.GetBodyRunCode() == 2;
    const FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    const FrontNode* node = model ? model->FindNode(record.GetPartReferenceNumber()) : nullptr;
    return node && node->Door().GetHingeSide() == 'l';
}

void BoardPartBuilder::ComputePartAxes(const BoxBody& body, int outlineKind, CuttingListInfo& record) const
{
    if (fXEdge == kNoEdge || fYEdge == kNoEdge)
        return;
    const EdgeLine3D xe = body.GetEdgeByRingIndex(fXEdge), ye = body.GetEdgeByRingIndex(fYEdge);
    WorldPt3 c, xp, yp;
    if (Same(xe.GetStartPoint(), ye.GetEndPoint())) {
        c = xe.GetStartPoint(), xp = xe.GetEndPoint(), yp = ye.GetStartPoint();
    } else if (Same(xe.GetEndPoint(), ye.GetStartPoint())) {
        c = xe.GetEndPoint(), xp = xe.GetStartPoint(), yp = ye.GetEndPoint();
    } else if (Same(xe.GetEndPoint(), ye.GetEndPoint())) {
        c = xe.GetEndPoint(), xp = xe.GetStartPoint(), yp = ye.GetStartPoint();
    } else {
        c = xe.GetStartPoint(), xp = xe.GetEndPoint(), yp = ye.GetEndPoint();
    }
    WorldPt3 X = Sub(xp, c), Y = Sub(yp, c);
    bool keepY = Dot(X, X) <= Dot(Y, Y);
    const int type = record.GetPartType();
    if (type == 0 || type == 31 || type == 10 || type == 36)
        keepY = ZeroComponents(Y) >= ZeroComponents(X);
    if (type == 3 || type == 16) {
        // A flap (hinged at its top or bottom, variant 'o' or 'u') runs across: its length lies along -x.
        if (IsFlap(record)) {
            if (outlineKind != 2)
                X = WorldPt3(-1, 0, 0);
        } else if (outlineKind != 0) {
            Y = WorldPt3(0, 1, 0);
        }
    } else if (type == 5 || type == 23) {
        X = WorldPt3(0, 0, 1);
        Y = WorldPt3(0, 1, 0);
    } else if (type == 8 || type == 28) {
        if (outlineKind != 2)
            Y = WorldPt3(0, 1, 0);
        if (outlineKind != 0)
            X = WorldPt3(1, 0, 0);
        keepY = false;
    }
    if (!fUnit)
        return;
    X = Unit(X);
    Y = Unit(Y);
    if (Length(X) == 0 || Length(Y) == 0 || std::fabs(Dot(X, Y)) >= 0.9999)
        return;
    const WorldPt3 Z = Unit(Cross(X, Y));
    if (keepY)
        X = Unit(Cross(Y, Z));
    else
        Y = Unit(Cross(Z, X));
    Extended2DPoly* outline = fUnit->GetOutline();
    if (outline && outline->IsRotated() && std::fabs(outline->GetRotationAngle()) > 0.01) {
        const double a = -outline->GetRotationAngle() * 3.14159265358979323846 / 180.0;
        // The vertical axis of the body frame is y.
        const auto turn = [a](const WorldPt3& v) {
            return WorldPt3(v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a));
        };
        X = turn(X);
        Y = turn(Y);
    }
    record.SetDirections(SwappedYZ(X), SwappedYZ(Y));
}

void BoardPartBuilder::DeriveSideReductionShape(const BoundaryThicknesses& t)
{
    fShapeMode = 2;
    fShape[0] = t.GetBack() - fGroove[0];
    fShape[1] = fGroove[0];
    fShape[2] = -1;
    fShape[3] = fShape[4] = 0;
    fShape[5] = fReductions[0] != 0 ? t.GetLeft() - fReductions[0] : 0;
    fShape[6] = fReductions[1] != 0 ? t.GetTop() - fReductions[1] : 0;
    fShape[7] = fReductions[2] != 0 ? t.GetRight() - fReductions[2] : 0;
    fShape[8] = fReductions[3] != 0 ? t.GetBottom() - fReductions[3] : 0;
}

// A run of several pieces carries its groove on the last piece; a front-view run of layout A on each.
static bool CarriesGroove(int i, int n, int outlineKind, bool layoutB)
{
    return i == n - 1 || (!layoutB && outlineKind == 1);
}

MCObjectHandle BoardPartBuilder::BuildPiece(BoxBody& body, int i, int n, int outlineKind, int sideCode, bool layoutB)
{
    CADObjectGroup piece(true);
    const char* className = fClassName.c_str();
    switch (fShapeMode) {
    case 1: {
        uint8_t m = 0;
        const bool h = fOrientation == 'H' && (sideCode == 0 || sideCode == 1);
        const bool v = fOrientation == 'V' && (sideCode == 2 || sideCode == 3);
        if (i == 0)
            m = uint8_t(m + (h ? 1 : 0) + (v ? 1 : 0));
        if (i == n - 1)
            m = uint8_t(m + (h ? 2 : 0) + (v ? 2 : 0));
        body.BuildProfiledFramePiece(piece, outlineKind, className, fPartColorFlag, fShape, sideCode, m, fFrame,
                                     fOrientation);
        break;
    }
    case 2: body.BuildSteppedPanel(piece, className, fPartColorFlag, fShape, fFrame); break;
    case 3: body.BuildChamferedBoard(piece, outlineKind, className, fPartColorFlag, fShape, fFrame); break;
    case 4:
        if (fUnit)
            body.BuildNotchedSideBoard(piece, CabinetSideBoardUnit(*fUnit), outlineKind, className, fPartColorFlag, fFrame,
                                       fTemplate.GetPartReferenceNumber(), fShape[0], fShape[1]);
        break;
    default: {
        if (!CarriesGroove(i, n, outlineKind, layoutB))
            body.SetNotch(0, 0, 0, BoxBody::kNoFace, BoxBody::kNoFace);
        else if (fGrooveLetter != 'b')
            body.SetNotch(fGroove[0], fGroove[1], fGroove[2], fGrooveFace1, fGrooveFace2);
        if (!BuildStoppedGroove(piece, body, outlineKind))
            body.BuildGeometry(piece, outlineKind, className, fPartColorFlag, fFrame, fPlainBuildOption);
        break;
    }
    }
    const MCObjectHandle h = piece.GetHandle();
    if (h) {
        CADObject(h).SetClass(fClassName);
        if (fShapeMode != 0)
            Host().Document().ResetObject(h);
    }
    return h;
}

bool BoardPartBuilder::BuildStoppedGroove(CADObjectGroup& piece, const BoxBody& body, int outlineKind)
{
    constexpr double kEps = 0.01;
    if (fGrooveRuns.empty() || body.GetNotchFace() == BoxBody::kNoFace)
        return false;
    BoxBody whole = body;
    whole.UpdateBounds();
    const double lo = whole.GetMinX(), hi = whole.GetMaxX();
    // Stretches along x, each notched or not: the runs clipped to the body, the rest between them plain.
    std::vector<std::pair<std::pair<double, double>, bool>> stretches;
    double at = lo;
    for (const auto& [from, to] : fGrooveRuns) {
        const double start = std::max(from, at), end = std::min(to, hi);
        if (end - start <= kEps)
            continue;
        if (start - at > kEps)
            stretches.push_back({{at, start}, false});
        stretches.push_back({{start, end}, true});
        at = end;
    }
    if (hi - at > kEps)
        stretches.push_back({{at, hi}, false});
    if (stretches.size() == 1 && stretches.front().second)
        return false;
    const TXString name(fClassName);
    CADObjectGroup board = board_kit::NewGroup(name);
    for (const auto& [range, notched] : stretches) {
        BoxBody slice = whole;
        slice.OffsetFace2(outlineKind, range.first - lo);
        slice.OffsetFace3(outlineKind, hi - range.second);
        if (!notched)
            slice.ClearNotch();
        CADObjectGroup part(true);
        slice.BuildGeometry(part, outlineKind, fClassName.c_str(), fPartColorFlag, fFrame, fPlainBuildOption);
        if (part.GetHandle())
            board.AddObjectEx(part, false, name);
    }
    piece = board;
    return true;
}

void BoardPartBuilder::AddAdditionRemark(CuttingListInfo& record, double v) const
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    const TXString mm = DocumentUnitsToMillimetreText(v, units.storedAccuracy, units.unitsPerInch) + "mm";
    std::string text = GetResourceString(kRemarkList, kAdditionRemark).bytes();
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, mm.bytes());
    record.SetRemark(Appended(record.GetRemark().bytes(), text, true).c_str());
}

void BoardPartBuilder::FillRecord(CuttingListInfo& record, int i, int n, int outlineKind) const
{
    double v = fLengthAddition / 2;
    if (n == 1)
        v = fLengthAddition;
    else if (n == 3 && i == 1)
        v = 0;
    record.SetLengthAddition(v);
    if (v > 0)
        AddAdditionRemark(record, v);
    if (fUnit)
        record.SetPosition(fUnit->GetJobPositionName());
    record.SetAssignmentName(fPartKindReference.IsUserNamed() ? fPartKindReference.GetName().c_str() : "");
    record.SetListLetter(fListFlag);
    record.SetConstructionKind(fShapeMode);
    record.SetPieceNumber(int16_t(i + fPieceNumberOffset));
    record.SetPiecesMinusOne(int16_t(n - 1));
    record.SetBuilderRunFlag(fReductionFlags != 0);
    record.SetAuxReal(fAuxReal);
    int32_t a = fAuxInt[0], b = fAuxInt[1];
    const int type = record.GetPartType();
    if (n > 1 && outlineKind == 1 && (type == 0 || type == 31)) {
        const int32_t mark = type == 0 ? -1 : -2;
        if (i > 0) {
            b = mark;
            if (i != n - 1)
                a = mark;
        } else {
            a = mark;
        }
    }
    if (type == 32) {
        if (i > 0) {
            if (b == -2 && i != n - 1)
                b = -3;
            if (a == -1)
                a = -3;
        } else if (b == -2) {
            b = -3;
        }
    }
    record.SetAuxIntegers(a, b);
    record.SetSourcePartKind(int16_t(fPartKind));
    record.SetRunOrientation(fOrientation);
    if (fPartKind >= 0)
        record.SetPartType(int16_t(fPartKind));
    double values[12];
    for (int k = 0; k < 12; ++k)
        values[k] = fShape[k];
    record.SetRunValues(values);
    record.SetSerialNumber(CabinetUnit::NextRunningNumber());

    // Axis-aligned: the frame's rotation has only 0 or ±1 on its diagonal.
    const WorldPt3 fx = Unit(Sub(fFrame.first, fFrame.origin));
    const WorldPt3 fz = Unit(Cross(fx, Sub(fFrame.second, fFrame.origin)));
    const WorldPt3 fy = Cross(fz, fx);
    const auto unitOrZero = [](double d) {
        return std::fabs(d) < kZero || std::fabs(std::fabs(d) - 1) < kZero;
    };
    record.SetAxesAligned(unitOrZero(fx.x) && unitOrZero(fy.y) && unitOrZero(fz.z));

    if (fCustomPart) {
        record.SetArticleNo(fCustomArticle.c_str());
        record.SetSourcePartKind(record.GetPartType());
        record.SetPartType(2000);
        record.SetWidth(fCustomSize.x);
        record.SetThickness(fCustomSize.y);
        record.SetLength(fCustomSize.z);
        record.SetMaterialName("");
        for (int e = 1; e <= 4; ++e)
            record.SetEdge(e, "");
        record.SetCovering1("");
        record.SetCovering2("");
        record.SetCoveringDescription1("");
        record.SetCoveringDescription2("");
        record.SetRemark("");
        for (int l = 1; l <= 6; ++l)
            record.SetLaminate(l, "");
        record.SetEdgeThicknesses(0, 0, 0, 0);
        record.SetGrain(0);
    }
    record.SetDerived(true);
}

void BoardPartBuilder::SaveForSecondPass()
{
    for (int k = 0; k < 3; ++k) {
        fSavedGroove[k] = fGroove[k];
        fGroove[k] = 0;
    }
    fSavedWriteRecords = fWriteRecords;
    fSavedCustomPart = fCustomPart;
    fSavedReductionFlags = fReductionFlags;
    fSavedShapeMode = fShapeMode;
    fWriteRecords = fCustomPart = fReductionFlags = 0;
    fShapeMode = 0;
    fSecondPass = true;
}

void BoardPartBuilder::RestoreAfterSecondPass()
{
    for (int k = 0; k < 3; ++k)
        fGroove[k] = fSavedGroove[k];
    fWriteRecords = fSavedWriteRecords;
    fCustomPart = fSavedCustomPart;
    fReductionFlags = fSavedReductionFlags;
    fShapeMode = fSavedShapeMode;
    fSecondPass = false;
}

CADObjectGroup& BoardPartBuilder::Build(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                        const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                        int sideCode, int32_t positionCode, bool layoutB)
{
    CADObjectGroup group(false);
    fRun.reset();
    fJointed.reset();
    for (bool& w : fRecordWritten)
        w = false;
    fRun = std::make_unique<BodyRun>();
    if (layoutB) {
        // The jointed board: its pieces become the run's bodies, its records give their dimensions.
        fJointed = std::make_unique<JointedBoardBuilder>();
        fJointed->SetUp(body, kinds, thicknesses, fTemplate);
        fJointed->Build(outlineKind, sideCode);
        if (fCutFlag)
            fJointed->RotatePiece(fCutSegment, fCutDistance);
        const int pieces = fJointed->GetPieceCount();
        fRun->SetBodyCount(pieces);
        for (int i = 0; i < pieces; ++i) {
            fRun->SetBody(i, fJointed->GetPiece(i));
            const CuttingListInfo record = fJointed->CopyCuttingListInfo(i);
            fRun->SetPieceDimensions(i, {record.GetLength(), record.GetWidth(), record.GetThickness()});
        }
    } else {
        const double t[6] = {thicknesses.GetTop(),   thicknesses.GetBottom(), thicknesses.GetLeft(),
                             thicknesses.GetRight(), thicknesses.GetFront(),  thicknesses.GetBack()};
        fRun->SetUp(outlineKind, body, kinds, t, fOwnKinds);
        fRun->Build(outlineKind, sideCode);
        if (fCutFlag)
            fRun->RotateAboutAxis(fCutSegment, fCutDistance);
    }
    ApplyTextureAngles();

    const int n = fRun->GetBodyCount();
    if (n == 0) {
        result = group;
        return result;
    }
    group.SetClass(fClassName);
    // The class's fill colours (its third and fourth colour values) go into every face of the pieces.
    BoxBodyBase appearance = fAppearance;
    uint16_t classColours[4] = {};
    if (ReadClassColours(fClassName, classColours))
        for (int set = 0; set < 6; ++set) {
            ObjectColors c = appearance.GetColourSet(set);
            c.fillFore = classColours[2];
            c.fillBack = classColours[3];
            appearance.SetColourSet(set, c);
        }
    for (int i = 0; i < n; ++i) {
        CuttingListInfo& record = fRecords[i];
        record = fTemplate;
        if (const BodyRun::PieceDimensions* d = fRun->GetPieceDimensions(i)) {
            record.SetLength(d->length);
            record.SetWidth(d->width);
            record.SetThickness(d->thickness);
        }
        if (fPartKind >= 0)
            record.SetPartType(int16_t(fPartKind));
        for (int pass = 0; pass < 2; ++pass) {
            BoxBody piece = fRun->GetBody(i);
            piece.SetPartKind(record.GetPartType());
            ComputePartAxes(piece, outlineKind, record);
            piece.SetAppearance(appearance);
            ComputeFrame(piece);
            if (fReductionFlags)
                DeriveSideReductionShape(thicknesses);
            const MCObjectHandle h = BuildPiece(piece, i, n, outlineKind, sideCode, layoutB);
            if (!h) {
                if (fSecondPass)
                    RestoreAfterSecondPass();
                break;
            }
            const CADObject object(h);
            if (fWriteRecords || fCustomPart) {
                piece.UpdateBounds();
                WorldCube cube;
                cube.maxX = piece.GetMaxX(), cube.maxY = piece.GetMaxY(), cube.maxZ = piece.GetMaxZ();
                cube.minX = piece.GetMinX(), cube.minY = piece.GetMinY(), cube.minZ = piece.GetMinZ();
                record.SetBodyExtents(cube);
                record.SetBodyRun(sideCode, positionCode, outlineKind);
                // A groove-rebated back lists its rebate: the step beside the groove first.
                if (!CarriesGroove(i, n, outlineKind, layoutB))
                    record.SetMachining(0, 0, 0, BoxBody::kNoFace, BoxBody::kNoFace, 0);
                else if (layoutB && record.GetPartType() == 8 && fUnit &&
                         fUnit->GetBackKind() == BackRecord::kGrooveRebated)
                    record.SetMachining(fShape[5], fGroove[0], fGroove[2], int16_t(fGrooveFace1),
                                        int16_t(fGrooveFace2), fGrooveLetter);
                else
                    record.SetMachining(fGroove[0], fGroove[1], fGroove[2], int16_t(fGrooveFace1),
                                        int16_t(fGrooveFace2), fGrooveLetter);
                // A raised panel keeps its body's thickness: its profile is moulded out of a board of the
                // panel's thickness, which it is listed, costed and machined on.
                FillRecord(record, i, n, outlineKind);
                // A mitre takes no band: it closes on its neighbour's (read from the whole record, whose
                // listed length the edges are numbered by).
                const bool door = record.GetPartType() == kDoorKind;
                LeaveMitresUnbanded(record, piece, outlineKind, door && IsFlap(record), &body,
                                    door && HingedLeft(record));
                // The piece is on its group's board of its own thickness, not on its entry's board.
                if (!fCustomPart)
                    ChooseDrawnPartBoard(record, ListedThicknessOfRecord(record));
                DataObject data = CADObject(object).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
                if (data.IsValid()) {
                    CuttingListInfo copy(record);
                    copy.StoreVersion(CuttingListInfo::kVersion);
                    copy.WriteToObject(data);
                    fRecordWritten[i] = true;
                }
                WriteAuxRecord(object, fNCInfo);
            }
            group.AddHandle(h);
            if (fSecondPass || fInvisible) {
                PutIntoInvisibleClass(object);
                if (fSecondPass)
                    RestoreAfterSecondPass();
                break;
            }
            fRun->SetObjectHandle(i, h);
            if (fJointed)
                fJointed->SetHostObject(h);
            if (fShapeMode == 3 || fShapeMode == 4 || fGroove[0] + fGroove[1] > 0)
                SaveForSecondPass();
            else
                break;
        }
    }
    // The host takes the hatch by its negated index as a fill by resource.
    Host().Document().SetFillPattern(group.GetHandle(), int16_t(-fHatchIndex));
    group.Reset();
    // An open door stands turned about its hinge axis.
    if (fOpeningValue != 0) {
        IHostDocument& doc = Host().Document();
        TransformMatrix m;
        if (!doc.GetMatrix(group.GetHandle(), m))
            m = TransformMatrix::Identity();
        // The axis is in body coordinates; a positive value turns the door towards the room.
        doc.SetMatrix(group.GetHandle(),
                      m.Then(RotationAboutBodyAxis(fOpeningAxis.GetStart(), fOpeningAxis.GetEnd(), fOpeningValue)));
    }
    result = group;
    return result;
}

void BoardPartBuilder::SetOpening(const Segment3D& hingeAxis, double openingValue)
{
    fOpeningAxis = hingeAxis;
    fOpeningValue = openingValue;
}

// ---------------------------------------------------------------------------------------------------
// Queries

void BoardPartBuilder::GetPieceBodies(BoxBody& b0, BoxBody& b1, BoxBody& b2) const
{
    const int n = GetPieceCount();
    b0 = n > 0 ? fRun->GetBody(0) : BoxBody();
    b1 = n > 1 ? fRun->GetBody(1) : BoxBody();
    b2 = n > 2 ? fRun->GetBody(2) : BoxBody();
}

int BoardPartBuilder::GetSeamEdges(EdgeLine3D* first, EdgeLine3D* second, bool flag, MCObjectHandle* handles) const
{
    const int n = GetPieceCount();
    if (n == 0)
        return 0;
    const int kind = fRun->GetConstructionType();
    for (int i = 0; i + 1 < n; ++i) {
        const BoxBody b = fRun->GetBody(i);
        if (handles)
            handles[i] = fRun->GetObjectHandle(i);
        const int e1 = kind == 0 ? 6 : kind == 2 ? 5 : 9;
        const int e2 = kind == 0 ? 4 : kind == 2 ? 7 : (flag ? 10 : 8);
        if (first)
            first[i] = b.GetEdgeByRingIndex(e1);
        if (second)
            second[i] = b.GetEdgeByRingIndex(e2);
    }
    if (handles)
        handles[n - 1] = fRun->GetObjectHandle(n - 1);
    return n - 1;
}

void BoardPartBuilder::GetPieceEdges(int edgeIndex, EdgeLine3D& edge, EdgeLine3D* secondEdge, double* angle,
                                     int secondIndex) const
{
    const int n = GetPieceCount();
    const bool last = edgeIndex == 2 || edgeIndex == 9 || edgeIndex == 10;
    const BoxBody body = n == 0 ? BoxBody() : fRun->GetBody(last ? n - 1 : 0);
    edge = body.GetEdgeByRingIndex(edgeIndex);
    int third = 0;
    if (secondIndex == kNoEdge) {
        static constexpr int kSecond[12] = {2, 5, 0, 7, 6, 2, 4, 2, 11, 10, 9, 8};
        static constexpr int kThird[12] = {8, 8, 9, 11, 8, 0, 9, 0, 0, 2, 2, 0};
        const bool known = edgeIndex >= 0 && edgeIndex < 12;
        secondIndex = known ? kSecond[edgeIndex] : 2;
        third = known ? kThird[edgeIndex] : 0;
    } else if (edgeIndex == 0 || edgeIndex == 4) {
        third = 8;
    } else if (edgeIndex == 2 || edgeIndex == 6) {
        third = 9;
    } else {
        secondIndex = 2;
        third = 0;
    }
    if (secondEdge)
        *secondEdge = body.GetEdgeByRingIndex(secondIndex);
    if (angle) {
        const EdgeLine3D e = body.GetEdgeByRingIndex(third);
        const Segment3D s = e.GetSegment(0);
        const WorldPt3 d = Unit(Sub(s.GetEnd(), s.GetStart()));
        *angle = std::acos(std::fmax(-1.0, std::fmin(1.0, d.x))) * 180.0 / 3.14159265358979323846;
    }
}

double BoardPartBuilder::GetFaceTextureAngle(int face) const
{
    return face >= 0 && face < 6 ? fAppearance.GetStoredTexture(BoxBody::AppearanceSetOfFace(face)).rotation : 0.0;
}

const CuttingListInfo* BoardPartBuilder::GetPieceRecord(int i) const
{
    return i >= 0 && i < 3 && fRecordWritten[i] ? &fRecords[i] : nullptr;
}
