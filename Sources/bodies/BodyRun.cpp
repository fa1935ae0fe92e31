/*
 * Turns one bent outline edge of the main body into up to three board pieces with edges, side
 * codes, cutting-list sizes and bodies. SetUp stores the inputs, and Build then runs a chain of
 * steps that hand on their results through member arrays. Lines are cut at the joints into near
 * edges, these are copied across the extent as far edges, and the four long edges of a piece
 * become a body. Steps read what earlier ones stored, so their order is fixed.
 */
#include "bodies/BodyRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text/LWTXString.h"
#include "core/text/Tolerance.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Local sides of a piece.
enum : int { kOuter = 0, kInner = 1, kStart = 2, kEnd = 3, kNear = 4, kFar = 5 };

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

// A vector whose components are all nearly 0 is left as it is.
WorldPt3 Unit(const WorldPt3& v)
{
    if (IsNearlyEqual(v.x, 0) && IsNearlyEqual(v.y, 0) && IsNearlyEqual(v.z, 0))
        return v;
    return Scaled(v, 1 / std::sqrt(Dot(v, v)));
}

// The foot of p on the line through the segment.
WorldPt3 Project(const WorldPt3& p, const Segment3D& line)
{
    // The direction needs unit length for the dot product to be the distance along the line: on
    // the x axis, (30, 40, 0) lands at (30, 0, 0).
    const WorldPt3 d = line.GetUnitDirection();
    return line.GetStart() + Scaled(d, Dot(p - line.GetStart(), d));
}

// The unit normal of the segment in the outline plane of the construction type; zero for another type.
WorldPt3 PlaneNormal(int constructionType, const Segment3D& s)
{
    switch (constructionType) {
    case 0: return s.GetNormalXZ();
    case 1: return s.GetNormalXY();
    case 2: return s.GetNormalZY();
    default: return WorldPt3(0, 0, 0);
    }
}

// Per construction type: the extent axis code towards the far face, and the rim faces.
struct TypeRow {
    int axis;
    int rims[4];
};
constexpr TypeRow kTypes[3] = {{7, {2, 3, 4, 5}}, {2, {0, 1, 2, 3}}, {6, {0, 1, 4, 5}}};

bool IsRimFace(int a, int b)
{
    if (a < 0 || a > 2)
        return false;
    return std::find(std::begin(kTypes[a].rims), std::end(kTypes[a].rims), b) != std::end(kTypes[a].rims);
}

}  // namespace

BodyRun::BodyRun() = default;

void BodyRun::SetUp(int constructionType, const BoxBody& mainBody, const SideCodes& sideCodes,
                    const double thicknesses[6], const SideCodes& endCodes)
{
    fMainBody = mainBody;
    fSideCodes = sideCodes;
    fEndCodes = endCodes;
    for (int i = 0; i < 6; ++i)
        fThicknesses[i] = thicknesses ? thicknesses[i] : 0;
    fConstructionType = constructionType;
}

void BodyRun::Build(int constructionType, int face)
{
    const int a = constructionType;
    if (!ChooseExtentAxis(a, face)) {
        // An unset axis would translate the far edges nowhere: no board along this face.
        SetBodyCount(0);
        // The arrays keep what an earlier Build left in them, so callers must go by the body
        // count.
        return;
    }
    BuildLines(a, face);
    InitCuttingListDimensions();
    AssignPieceSideCodes(a);
    TrimAtJoints(a);
    SquareRunEnds(a);
    BuildFarEdges(a);
    SetCuttingListLengths();
    AssembleBodies(a);
}

bool BodyRun::ChooseExtentAxis(int a, int b)
{
    fMainBody.UpdateBounds();
    if (!IsRimFace(a, b))
        return false;
    fExtentAxis = kTypes[a].axis;
    fExtent = a == 0 ? fMainBody.GetExtentY() : a == 1 ? fMainBody.GetExtentZ() : fMainBody.GetExtentX();
    return true;
}

void BodyRun::BuildLines(int a, int b)
{
    fGuideRing = BoxBody::GetGuideRingIndex(a, b);
    fMainBody.GetGuideNeighbours(a, b, fStartRing, fEndRing, fStartFace, fEndFace, fStartChoice, fEndChoice);
    fGuideEdge = fMainBody.GetEdgeByRingIndex(fGuideRing);
    fStartNeighbour = fMainBody.GetEdgeByRingIndex(fStartRing);
    fEndNeighbour = fMainBody.GetEdgeByRingIndex(fEndRing);
    fPartThickness = Thickness(b);
    fThicknessSlot = BoxBody::GetVectorSlot(b);
    fStartThickness = Thickness(fStartFace);
    fEndThickness = Thickness(fEndFace);

    uint8_t flagA = 0, flagB = 0, flagC = 0;
    fStartOffset =
        fMainBody.SlideEdge(fStartRing, BoxBody::GetVectorSlot(fStartFace), fStartThickness, 0, flagA, flagB, flagC);
    fEndOffset = fMainBody.SlideEdge(fEndRing, BoxBody::GetVectorSlot(fEndFace), fEndThickness, 0, flagA, flagB, flagC);

    // With two segments the pieces take slots 1 and 2 and the neighbours slots 0 and 3, so each
    // piece finds its joint partners at i - 1 and i + 1.
    const int n = fGuideEdge.GetSegmentCount();
    fOuterLines[0] = fStartNeighbour.GetEndSegmentAsEdge(fStartChoice);
    fInnerLines[0] = fStartOffset.GetEndSegmentAsEdge(fStartChoice);
    fOuterLines[n + 1] = fEndNeighbour.GetEndSegmentAsEdge(fEndChoice);
    fInnerLines[n + 1] = fEndOffset.GetEndSegmentAsEdge(fEndChoice);
    for (int k = 0; k < n; ++k) {
        fOuterLines[k + 1] = fGuideEdge.GetSegmentAsEdge(k);
        fInnerLines[k + 1] = fOuterLines[k + 1].OffsetAlongNormals(fThicknessSlot, fPartThickness);
        // The copied normal points from the outer face into the board; seen from the inner face,
        // inward is the opposite direction.
        fInnerLines[k + 1].NegateNormalsForAxisCode(fThicknessSlot);
    }
    SetBodyCount(n);
}

void BodyRun::InitCuttingListDimensions()
{
    // Length starts at the full extent and BuildFarEdges subtracts from it, so this has to run
    // first.
    for (PieceDimensions& d : fDimensions) {
        d.length = fExtent;
        d.thickness = fPartThickness;
    }
}

// Joints inside the run take their codes in pairs from the secondary list. With three pieces,
// piece 1 ends with entry 0, piece 2 starts with 1 and ends with 2, and piece 3 starts with 3. The
// two outer ends of the run keep the main codes.
void BodyRun::AssignPieceSideCodes(int a)
{
    const int f = GetFirstPieceSlot(), l = GetLastPieceSlot(), n = GetBodyCount();
    SideCodes c = fSideCodes;
    if (n > 1)
        c.SetMappedCode(a, fGuideRing, kEnd, c.GetSecondaryCode(f - 1));
    fPieceCodes[f] = c;
    c = fSideCodes;
    if (n > 1)
        c.SetMappedCode(a, fGuideRing, kStart, c.GetSecondaryCode(2 * l - 3));
    fPieceCodes[l] = c;
    for (int i = 2; i <= n - 1; ++i) {
        c = fSideCodes;
        c.SetMappedCode(a, fGuideRing, kStart, c.GetSecondaryCode(2 * i - 3));
        c.SetMappedCode(a, fGuideRing, kEnd, c.GetSecondaryCode(2 * i - 2));
        fPieceCodes[i] = c;
    }
}

void BodyRun::TrimAtJoints(int a)
{
    // The clip lines keep their values from one piece to the next.
    EdgeLine3D firstOuter, firstInner, secondOuter, secondInner;
    // 'I' and 'P' cut both lines of the piece at a single neighbour line, the inner or the outer
    // one. 'M' cuts outer at outer and inner at inner, which gives the slanted mitre.
    auto choose = [this](int32_t code, int slot, EdgeLine3D& outerClip, EdgeLine3D& innerClip) {
        switch (code) {
        case 'I': outerClip = fInnerLines[slot]; innerClip = fInnerLines[slot]; break;
        case 'M': outerClip = fOuterLines[slot]; innerClip = fInnerLines[slot]; break;
        case 'P': outerClip = fOuterLines[slot]; innerClip = fOuterLines[slot]; break;
        default: break;
        }
    };
    for (int i = 1; i <= GetBodyCount(); ++i) {
        choose(LocalCode(fPieceCodes[i], a, kStart), i - 1, firstOuter, firstInner);
        choose(LocalCode(fPieceCodes[i], a, kEnd), i + 1, secondOuter, secondInner);
        // Cuts against the untrimmed lines, not against edges already fitted, so trimming one
        // piece does not shift the joint of the next.
        fOuterEdges[i] = fOuterLines[i].FitBetween(2, firstOuter, secondOuter);
        fInnerEdges[i] = fInnerLines[i].FitBetween(1, firstInner, secondInner);
    }
}

// Reshapes the edges in slot 1 by the end codes. o and p are working copies: each branch sees what
// the branches before it changed, so reordering them can change the result.
void BodyRun::SquareRunEnds(int a)
{
    EdgeLine3D o = fOuterEdges[1], p = fInnerEdges[1];
    auto code = [&](int side) { return LocalCode(fEndCodes, a, side); };
    auto storeO = [&] { fOuterEdges[1] = o; };
    auto storeP = [&] { fInnerEdges[1] = p; };
    if (code(kFar) == 'I') {
        const WorldPt3 s = p.GetStartPoint();
        p.SetStartPoint(WorldPt3(p.GetEndPoint().x, s.y, s.z));
        storeP();
    }
    if (code(kNear) == 'I') {
        const WorldPt3 s = o.GetStartPoint();
        o.SetStartPoint(WorldPt3(o.GetEndPoint().x, s.y, s.z));
        storeO();
    }
    // A perpendicular dropped from one start onto the other line squares the end. With both edges
    // along x, o starting at (0, 0, 0) and p at (19, 0, 19), 'P' moves o's start to (19, 0, 0),
    // while 'I' moves p's to (0, 0, 19).
    if (code(kStart) == 'P') {
        o.SetStartPoint(Project(p.GetStartPoint(), o.GetFirstSegment()));
        storeO();
    }
    if (code(kStart) == 'I') {
        p.SetStartPoint(Project(o.GetStartPoint(), p.GetFirstSegment()));
        storeP();
    }
    if (code(kEnd) == 'P') {
        o.SetEndPoint(Project(p.GetEndPoint(), o.GetLastSegment()));
        storeO();
    }
    if (code(kEnd) == 'I') {
        p.SetEndPoint(Project(o.GetEndPoint(), p.GetLastSegment()));
        storeP();
    }
    if (code(kOuter) == 'P') {
        const WorldPt3 e = o.GetEndPoint();
        o.SetEndPoint(WorldPt3(e.x, o.GetStartPoint().y, e.z));
        storeO();
    }
    // Moves the start along u until it is level with the end: with u (0, 1, 0), start (0, 10, 0)
    // and end (100, 30, 0), the dot product is 20 and the start becomes (0, 30, 0).
    if (code(kOuter) == 'I') {
        const WorldPt3 u = Unit(o.GetStartPoint() - p.GetStartPoint());
        const WorldPt3 w = o.GetEndPoint() - o.GetStartPoint();
        o.SetStartPoint(o.GetStartPoint() + Scaled(u, Dot(u, w)));
        storeO();
    }
    if (code(kInner) == 'P') {
        const WorldPt3 e = p.GetEndPoint();
        p.SetEndPoint(WorldPt3(e.x, p.GetStartPoint().y, e.z));
        storeP();
    }
    if (code(kInner) == 'I') {
        const WorldPt3 u = Unit(o.GetStartPoint() - p.GetStartPoint());
        const WorldPt3 w = o.GetEndPoint() - o.GetStartPoint();
        p.SetStartPoint(p.GetStartPoint() + Scaled(u, Dot(u, w)));
        storeP();
    }
}

void BodyRun::BuildFarEdges(int a)
{
    const int nearFace = BoxBody::GetNearFace(a);
    const double nearThickness = Thickness(nearFace);
    const double farThickness = Thickness(BoxBody::GetOppositeFace(nearFace));
    for (int i = 1; i <= GetBodyCount(); ++i) {
        // The far edges are taken before the near code moves the near ones.
        fFarOuterEdges[i] = fOuterEdges[i];
        // The near edge has not been moved inward yet, so the full extent reaches the far face;
        // after an 'I' shift it would overshoot by the near board.
        fFarOuterEdges[i].Translate(fExtentAxis, fExtent);
        // On the far face inward is the opposite direction, so the normals along the extent turn
        // round.
        fFarOuterEdges[i].NegateNormalsForAxisCode(fExtentAxis);
        fFarInnerEdges[i] = fInnerEdges[i];
        fFarInnerEdges[i].Translate(fExtentAxis, fExtent);
        fFarInnerEdges[i].NegateNormalsForAxisCode(fExtentAxis);

        const int32_t nearCode = LocalCode(fPieceCodes[i], a, kNear);
        // 'I' shortens the piece by the whole board; 'M' moves the inner edge alone and leaves the
        // length. An extent of 600 with boards of 19 gives 562 for 'I' at both ends, 581 for 'I'
        // and 'M'.
        if (nearCode == 'I') {
            fOuterEdges[i].Translate(fExtentAxis, nearThickness);
            fInnerEdges[i].Translate(fExtentAxis, nearThickness);
            fDimensions[i - 1].length -= nearThickness;
        } else if (nearCode == 'M') {
            fInnerEdges[i].Translate(fExtentAxis, nearThickness);
        }
        const int32_t farCode = LocalCode(fPieceCodes[i], a, kFar);
        if (farCode == 'I') {
            fFarOuterEdges[i].TranslateBack(fExtentAxis, farThickness);
            fFarInnerEdges[i].TranslateBack(fExtentAxis, farThickness);
            fDimensions[i - 1].length -= farThickness;
        } else if (farCode == 'M') {
            fFarInnerEdges[i].TranslateBack(fExtentAxis, farThickness);
        }
    }
}

void BodyRun::SetCuttingListLengths()
{
    // The measured value goes into width, because length already holds the size along the extent.
    for (int k = 0; k < GetBodyCount(); ++k)
        fDimensions[k].width = MeasurePieceLength(k + 1);
}

void BodyRun::AssembleBodies(int a)
{
    // Reused for every piece: a matching assembly case stores all twelve edges again, so no edge
    // of the previous piece remains.
    BoxBody work;
    for (int k = 0; k < GetBodyCount(); ++k) {
        AssembleBody(a, fGuideRing, work, fOuterEdges[k + 1], fInnerEdges[k + 1], fFarOuterEdges[k + 1],
                     fFarInnerEdges[k + 1]);
        fBodies[k] = work;
    }
}

// Carries the four ends along the plane normal onto the outer line and returns the largest
// distance between two of the feet. Outer ends at 0 and 600 with inner ends at -19 and 619 give
// 638. Corner points and distances are overwritten by each call, so after Build they describe the
// last piece.
double BodyRun::MeasurePieceLength(int slot)
{
    const Segment3D o = GetOuterEdge(slot).GetFirstSegment();
    const Segment3D q = GetInnerEdge(slot).GetFirstSegment();
    const WorldPt3 m = PlaneNormal(fConstructionType, o);
    const WorldPt3 points[4] = {o.GetStart(), o.GetEnd(), q.GetStart(), q.GetEnd()};
    for (int k = 0; k < 4; ++k) {
        WorldPt3 at(0, 0, 0);
        if (!Segment3D(points[k], points[k] + Scaled(m, 100)).IntersectLines(o, at))
            at = WorldPt3(0, 0, 0);
        fCornerPoints[k] = at;
    }
    static constexpr int kPairs[6][2] = {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {3, 2}};
    double longest = 0;
    for (int i = 0; i < 6; ++i) {
        const WorldPt3& p = fCornerPoints[kPairs[i][0]];
        const WorldPt3& r = fCornerPoints[kPairs[i][1]];
        fDistances[i] = Distance(p.x, p.y, p.z, r.x, r.y, r.z);
        if (i == 0 || fDistances[i] > longest)
            longest = fDistances[i];
    }
    return longest;
}

// Compares the plane normal with the line from the outer to the inner edge at each end; results
// lie between 0 and 180. A joint along (19, 0, 19) against the normal (0, 0, 1) gives 45.
void BodyRun::GetEndAngles(int slot, double& startAngle, double& endAngle) const
{
    const EdgeLine3D outer = GetOuterEdge(slot), inner = GetInnerEdge(slot);
    const WorldPt3 m = Unit(PlaneNormal(fConstructionType, outer.GetFirstSegment()));
    const WorldPt3 e1 = Unit(inner.GetStartPoint() - outer.GetStartPoint());
    const WorldPt3 e2 = Unit(inner.GetEndPoint() - outer.GetEndPoint());
    // Rounding may push the cosine of parallel units past 1.
    auto angle = [&m](const WorldPt3& e) { return std::fabs(std::acos(std::clamp(Dot(e, m), -1.0, 1.0)) * 180 / kPi); };
    startAngle = angle(e1);
    endAngle = angle(e2);
}

double BodyRun::Distance(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

void BodyRun::SetBody(int i, const BoxBody& body)
{
    if (IsSlot(i))
        fBodies[i] = body;
}

void BodyRun::SetPieceDimensions(int i, const PieceDimensions& d)
{
    if (IsSlot(i))
        fDimensions[i] = d;
}

void BodyRun::SetPieceSideCodes(int slot, const SideCodes& codes)
{
    if (IsSlot(slot))
        fPieceCodes[slot] = codes;
}

void BodyRun::SetObjectHandle(int i, MCObjectHandle h)
{
    if (i >= 0 && i < kMaxBodies)
        fHandles[i] = h;
}

WorldPt3 BodyRun::GetCornerPoint(int k) const
{
    return k >= 0 && k < kCornerPoints ? fCornerPoints[k] : WorldPt3(0, 0, 0);
}

void BodyRun::SetCornerPoint(int k, const WorldPt3& p)
{
    if (k >= 0 && k < kCornerPoints)
        fCornerPoints[k] = p;
}

void BodyRun::SetCornerDistance(int k, double v)
{
    if (IsSlot(k))
        fDistances[k] = v;
}

void BodyRun::TranslateBodies(const WorldPt3& v, int n)
{
    for (int i = 0; i < ClampCount(n); ++i)
        fBodies[i].Translate(v);
}

// Undoes a turn about y by b followed by one about x by a, hence the reverse order; swapped, the
// two would not restore the bodies.
void BodyRun::UnrotateBodies(double a, double b, int n)
{
    for (int i = 0; i < ClampCount(n); ++i) {
        fBodies[i].RotateAboutX(-a);
        fBodies[i].RotateAboutY(-b);
    }
}

void BodyRun::GetAxisAlignment(const Segment3D& axis, double& w, double& g)
{
    Segment3D s = axis;
    s.Translate(WorldPt3(0, 0, 0) - axis.GetStart());
    const WorldPt3 origin(0, 0, 0);
    WorldPt3 end = s.GetEnd();
    // Measured from +z in the xz plane, with the sign taken from x: an axis towards +x gives 90,
    // one towards -x gives -90.
    w = Segment3D(origin, WorldPt3(0, 0, 1)).AngleTo(Segment3D(origin, WorldPt3(end.x, 0, end.z)));
    if (end.x < 0)
        w = -w;
    // The second angle is measured on the turned copy, whose horizontal part now lies along z.
    s.RotateAboutY(w);
    end = s.GetEnd();
    g = Segment3D(origin, WorldPt3(0, 1, 0)).AngleTo(Segment3D(origin, WorldPt3(0, end.y, end.z)));
    if (end.z < 0)
        g = -g;
}

// Brings the axis onto y through the origin, makes the wanted turn there, then undoes the
// preparation in reverse. Only the bodies follow; edge arrays and corner points stay where Build
// left them.
void BodyRun::RotateAboutAxis(const Segment3D& axis, double degrees)
{
    const int n = GetBodyCount();
    const WorldPt3 t = WorldPt3(0, 0, 0) - axis.GetStart();
    double w = 0, g = 0;
    GetAxisAlignment(axis, w, g);
    TranslateBodies(t, n);
    for (int i = 0; i < n; ++i)
        fBodies[i].RotateAboutY(w);
    for (int i = 0; i < n; ++i)
        fBodies[i].RotateAboutX(g);
    for (int i = 0; i < n; ++i)
        fBodies[i].RotateAboutY(degrees);
    UnrotateBodies(g, w, n);
    TranslateBodies(WorldPt3(0, 0, 0) - t, n);
}

void FormatValuePair(char* buffer, size_t length, double a, double b)
{
    if (!buffer || length == 0)
        return;
    buffer[0] = '\0';
    const TXString first = HostNumberText(a), second = HostNumberText(b);
    const size_t n1 = std::strlen(first.c_str()), n2 = std::strlen(second.c_str());
    // The comma and the terminator count too: texts of 4 and 1 characters need 7 bytes.
    if (length < n1 + 1 + n2 + 1)
        return;
    std::memcpy(buffer, first.c_str(), n1);
    buffer[n1] = ',';
    std::memcpy(buffer + n1 + 1, second.c_str(), n2);
    buffer[n1 + 1 + n2] = '\0';
}
