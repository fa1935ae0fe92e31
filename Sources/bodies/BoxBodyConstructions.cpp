/*
 * Builds the bodies that need more than plain faces: a profiled frame piece, a stepped or raised
 * panel and a board with chamfered edges. The builders read corner points from the body's edge
 * lines, shift them by the parameter values and join them as quads and polygons into a group,
 * which is both stored in the group argument and returned. Face 4 and face 5 points are paired by
 * index, so matching edge lines need the same number of segments. The texture flag is stored on
 * the body and its base before the looks are taken, and some inputs are passed on to BuildGeometry
 * instead.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bodies/BoardConstructionKit.h"
#include "bodies/BoxBody.h"
#include "hostobjects/objects/CADObject.h"

using namespace board_kit;

namespace {

// The edges a frame piece walks, by body type 0 to 3, and its own and ignored side value.
struct FramePieceEdges {
    // Indices into fEdges: the first pair lies on face 4, the second on face 5. The profile is cut
    // along the main edges; the opposite edges lie across the piece.
    int main4, opposite4, main5, opposite5;
    int ownSide, ignoredSide;  // parameter indices
};
constexpr FramePieceEdges kFramePieces[4] = {
    {0, 1, 4, 5, 8, 9},
    {1, 0, 5, 4, 9, 8},
    {2, 3, 6, 7, 6, 7},
    {3, 2, 7, 6, 7, 6},
};

}  // namespace

// Closes each segment of the edge lines as a prism whose section runs C0, L0, N0, N1, L1, C1. C
// points lie on face 5, L points some way up the two edge faces, and N points on the face 4 side,
// where the profile ends. The parameters array must hold at least ten values.
CADObjectGroup BoxBody::BuildProfiledFramePiece(CADObjectGroup& group, int constructionType, const char* className,
                                                uint8_t textureFlag, const double* parameters, int bodyType,
                                                uint8_t runEndMask, const BodyReferenceFrame& frame,
                                                char frameLetter)
{
    // These body types get the plain, unreversed body instead of a profile.
    if (bodyType >= 4 && bodyType <= 6)
        return BuildGeometry(group, constructionType, className, textureFlag, frame, 0);
    const bool rail = bodyType == 0 || bodyType == 1;
    const bool stile = bodyType == 2 || bodyType == 3;
    // A zero here means there is no piece to draw. The return comes before any field of the body
    // is written.
    if ((rail && parameters[4] == 0) || (stile && parameters[5] == 0)) {
        group = CADObjectGroup(true);
        return group;
    }
    const TXString name(className ? className : "");
    double side[10];
    std::copy(parameters, parameters + 10, side);
    const FramePieceEdges* edges = rail || stile ? &kFramePieces[bodyType] : nullptr;
    // Must be cleared before left, right, top and bottom are read below. For type 0 that is
    // side[9], so bottom is 0 from here on whatever the caller passed.
    if (edges)
        side[edges->ignoredSide] = 0;
    double q = side[0], r = side[1];
    const double c = side[2], h = side[3];
    const double left = side[6], right = side[7], top = side[8], bottom = side[9];

    fTextureFlagByte = textureFlag;
    fBase.SetTextureFlag(textureFlag);
    BodyReferenceFrame localFrame = frame;
    const Look face4 = LookOf(*this, 4, &localFrame), face5 = LookOf(*this, 5, &localFrame),
               face2 = LookOf(*this, 2, &localFrame);
    CADObjectGroup piece = NewGroup(name);
    // A body type outside 0 to 6 has no edge set and yields a group without faces.
    if (!edges) {
        group = piece;
        return group;
    }

    // The four point arrays hold four entries, so an edge line may have at most three segments.
    // The count is taken from the main face 4 edge and used for the other three lines too.
    const EdgeLine3D& main4 = fEdges[edges->main4];
    const int n = main4.GetSegmentCount() + 1;
    WorldPt3 A0[4], A1[4], C0[4], C1[4];
    for (int i = 0; i < n; ++i) {
        A0[i] = main4.GetPoint(i);
        A1[i] = fEdges[edges->opposite4].GetPoint(i);
        C0[i] = fEdges[edges->main5].GetPoint(i);
        C1[i] = fEdges[edges->opposite5].GetPoint(i);
    }
    const double own = side[edges->ownSide];
    // A non-zero own side value replaces the main profile: with 15, q becomes 0 and r becomes -15,
    // so the main N points move out past the edge face instead of in.
    if (own != 0) {
        q = 0;
        r = -own;
    }
    const bool mitred = frameLetter == 'G';
    // An end is mitred when the side value that belongs to it is 0. Types 0 and 1 ask left and
    // right, types 2 and 3 bottom and top, so the value cleared above is not involved.
    const bool startMitreFlag = mitred && (rail ? left == 0 : bottom == 0);
    const bool endMitreFlag = mitred && (rail ? right == 0 : top == 0);

    for (int g = 0; g + 1 < n; ++g) {
        const int g1 = g + 1;
        CADObjectGroup segment = NewGroup(name);
        const bool startMitre = startMitreFlag && g == 0;
        const bool endMitre = endMitreFlag && g == n - 2;

        // Main profile line: r in from the main edge face, measured square to it.
        const WorldPt3 u = Unit(Cross(A0[g] - C0[g], A0[g] - A0[g1]));
        // Moves a face 4 corner along the end of the piece until it stands r square to the main
        // edge face; dividing by the cosine makes up for a slanted end. With r = 10 and a
        // direction at 45 degrees to u the corner travels 14.14. At a mitred end the direction is
        // taken from face 5 instead of face 4.
        auto mainPoint = [&](int j, bool mitre) {
            const WorldPt3 o = mitre ? Unit(C1[j] - C0[j]) : Unit(A1[j] - A0[j]);
            return A0[j] + Scale(o, Ratio(r, std::fabs(Dot(o, u))));
        };
        WorldPt3 N0g = mainPoint(g, startMitre), N0g1 = mainPoint(g1, endMitre);
        const WorldPt3 u2 = Unit(Cross(A1[g] - C1[g], A1[g] - A1[g1]));
        // The same measure from the other side: c inward from the opposite edge face, along the
        // face 4 end line.
        auto oppositePoint = [&](int j) {
            const WorldPt3 t = Unit(A0[j] - A1[j]);
            return A1[j] + Scale(t, Ratio(c, std::fabs(Dot(t, u2))));
        };
        WorldPt3 N1g = oppositePoint(g), N1g1 = oppositePoint(g1);

        bool runStart = false, runEnd = false;
        // A run end needs a profile with a foot height or one that projects outward. Bit 1 of the
        // mask stands for the start of the first segment, bit 2 for the end of the last one.
        if (q != 0 || r < 0) {
            runStart = (runEndMask & 1) && g == 0;
            runEnd = (runEndMask & 2) && g == n - 2;
        }
        double qs = q, rs = r, hh = h;
        // The changed values hold for the whole segment, not just for the end that runs out. With
        // first = 12 and second = 0, qs is 0, rs is -12 and hh is 0, so the L points fall onto the
        // C points. If both are set, second wins.
        if (runStart || runEnd) {
            const double first = rail ? left : top, second = rail ? right : bottom;
            if (first != 0) {
                qs = 0;
                rs = -first;
            }
            if (second != 0) {
                qs = 0;
                rs = -second;
            }
            hh = qs;
        }
        auto foot = [](const WorldPt3& base, const WorldPt3& toward, double height) {
            return base + Scale(Unit(toward - base), height);
        };
        // Heights are measured from face 5 toward face 4 along the edges: hh on the opposite side,
        // qs on the main side.
        const WorldPt3 L1g = foot(C1[g], A1[g], hh), L1g1 = foot(C1[g1], A1[g1], hh);
        const WorldPt3 L0g = foot(C0[g], A0[g], qs), L0g1 = foot(C0[g1], A0[g1], qs);

        // Points from the segment's end back to its start; the signs of both shifts below depend
        // on this.
        const WorldPt3 v = Unit(C0[g] - C0[g1]);
        if (runStart) {
            const WorldPt3 w = Unit(Cross(A0[g] - C0[g], A0[g] - A1[g]));
            // A mitred end keeps its N points where the mitre put them, so its end face stays in
            // one piece.
            if (startMitreFlag) {
                runStart = false;
            } else {
                // Subtracting moves the start corners inward for a positive rs and outward for a
                // negative one. The cosine makes rs count square to the end face: rs = -12 with a
                // dot product of 0.5 moves them 24 outward along the run.
                const WorldPt3 shift = Scale(v, Ratio(rs, std::fabs(Dot(v, w))));
                N0g = N0g - shift;
                N1g = N1g - shift;
            }
        }
        if (runEnd) {
            const WorldPt3 w = Unit(Cross(A0[g1] - C0[g1], A0[g1] - A1[g1]));
            if (endMitreFlag) {
                runEnd = false;
            } else {
                // Added rather than subtracted, because at this end v points into the piece.
                const WorldPt3 shift = Scale(v, Ratio(rs, std::fabs(Dot(v, w))));
                N0g1 = N0g1 + shift;
                N1g1 = N1g1 + shift;
            }
        }

        AddQuad(segment, face5, name, C0[g], C1[g], C1[g1], C0[g1]);
        AddQuad(segment, face4, name, N0g, N0g1, N1g1, N1g);
        // Shifted N points no longer lie in the plane of the C and L points, so a run end is drawn
        // as two quads that meet along L0 to L1. Other ends, joints between segments included, are
        // one hexagon.
        auto endFace = [&](bool split, int j, const WorldPt3& L0, const WorldPt3& N0, const WorldPt3& N1,
                           const WorldPt3& L1) {
            if (split) {
                CADObjectGroup two = NewGroup(name);
                AddQuad(two, face2, name, C0[j], L0, L1, C1[j]);
                AddQuad(two, face2, name, L0, N0, N1, L1);
                segment.AddObjectEx(two, false, name);
            } else {
                AddHexagon(segment, face2, name, C0[j], L0, N0, N1, L1, C1[j]);
            }
        };
        endFace(runStart, g, L0g, N0g, N1g, L1g);
        AddQuad(segment, face2, name, C0[g], C0[g1], L0g1, L0g);
        AddQuad(segment, face4, name, L0g, L0g1, N0g1, N0g);
        AddQuad(segment, face4, name, N1g, N1g1, L1g1, L1g);
        AddQuad(segment, face2, name, C1[g], L1g, L1g1, C1[g1]);
        endFace(runEnd, g1, L0g1, N0g1, N1g1, L1g1);
        piece.AddObjectEx(segment, false, name);
    }
    group = piece;
    return group;
}

namespace {

// Four ring sides of up to four points (an edge line has at most three segments).
struct Ring {
    // Indexed by side, then point. The sides are walked as one closed loop, so the last point of a
    // side is the same corner as the first point of the next.
    WorldPt3 p[4][4];
};

// Adding 3 instead of subtracting 1 keeps the remainder positive: side 0 gives 3.
int Prev(int s) { return (s + 3) % 4; }
int Next(int s) { return (s + 1) % 4; }

// Nearer than this a corner is on a line or on another corner.
constexpr double kOnLine = 1e-6;

// The outward normal of segment i of ring side s, from the face-4 and face-5 rings.
WorldPt3 SideNormal(const Ring& T, const Ring& B, int s, int i)
{
    // The normal is square to both the thickness and the run of the segment, so it depends on the
    // ring being walked in one direction.
    return Unit(Cross(T.p[s][i] - B.p[s][i], B.p[s][i] - B.p[s][i + 1]));
}

// Every point of ring X moved inward by the width, mitred at the joints of the sides; a joint whose
// bisector is square to its segment stays.
void InsetMitred(Ring& X, const Ring& from, const Ring& T, const Ring& B, const int count[4], double width)
{
    // Starts with the normal of the last segment before side 0, so that the first corner is mitred
    // like the others. If side 3 has no segment, D is zero and the first corner follows its own
    // normal.
    WorldPt3 D = count[3] >= 2 ? SideNormal(T, B, 3, count[3] - 2) : WorldPt3(0, 0, 0);
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i + 1 < count[s]; ++i) {
            const WorldPt3 C = SideNormal(T, B, s, i);
            // E halves the angle between neighbouring normals. With a width of 10 at a square
            // corner, Dot(E, C) is 0.7071 and the corner moves 14.14, which sets both sides in by
            // 10; on a straight joint it moves just 10.
            const WorldPt3 E = Unit(C + D);
            X.p[s][i] = from.p[s][i] - Scale(E, Ratio(width, Dot(E, C)));
            D = C;
        }
    }
    // Needs its own loop, since a side's last point is copied from the next side's first point,
    // which has to be moved before.
    for (int s = 0; s < 4; ++s)
        X.p[s][count[s] - 1] = X.p[Next(s)][0];
}

// Every point within a micrometre of the line through a and b (which are apart).
bool OnOneLine(const WorldPt3& a, const WorldPt3& b, std::initializer_list<WorldPt3> points)
{
    const WorldPt3 d = b - a;
    const double length = std::sqrt(Dot(d, d));
    // Written as a negated comparison so that a NaN length is turned away as well as a very short
    // one.
    if (!(length > kOnLine))
        return false;
    for (const WorldPt3& p : points) {
        // The length of the cross product divided by the length of d is the distance of p from the
        // line.
        const WorldPt3 c = Cross(d, p - a);
        if (std::sqrt(Dot(c, c)) / length > kOnLine)
            return false;
    }
    return true;
}

// A closed polygon through the corners, less a corner that repeats its neighbour or lies on the line
// between its neighbours: a proper outline for the checks and the exports that read the drawing.
void AddOutline(CADObjectGroup& group, const Look& look, const TXString& className, std::vector<WorldPt3> corners)
{
    // Starts over after a removal, because erase shifts the later corners and gives the neighbours
    // new neighbours, which may then be droppable too. Stops at two corners, from which nothing is
    // drawn.
    for (bool dropped = true; dropped && corners.size() > 2;) {
        dropped = false;
        for (size_t k = 0; k < corners.size() && corners.size() > 2; ++k) {
            const WorldPt3& before = corners[(k + corners.size() - 1) % corners.size()];
            const WorldPt3& after = corners[(k + 1) % corners.size()];
            const WorldPt3 e = corners[k] - before;
            if (std::sqrt(Dot(e, e)) <= kOnLine || OnOneLine(before, after, {corners[k]})) {
                corners.erase(corners.begin() + std::ptrdiff_t(k));
                dropped = true;
                break;
            }
        }
    }
    if (corners.size() > 2)
        AddPolygon(group, look, className, corners.data(), int(corners.size()));
}

}  // namespace

// Works with four rings: T and B bound the edge, M is the inner line of the flat strip, P is M
// moved by the step, and Q is the rim of the field. A negative parameters[2] selects a back, which
// reads parameters[5] to parameters[8] as one inset per side.
CADObjectGroup BoxBody::BuildSteppedPanel(CADObjectGroup& group, const char* className, uint8_t textureFlag,
                                          double* parameters, const BodyReferenceFrame& frame)
{
    static constexpr int kFace4Edge[4] = {2, 0, 3, 1}, kFace5Edge[4] = {6, 4, 7, 5};
    const TXString name(className ? className : "");
    Ring T, B;
    int count[4];
    for (int s = 0; s < 4; ++s) {
        count[s] = fEdges[kFace4Edge[s]].GetSegmentCount() + 1;
        for (int i = 0; i < count[s]; ++i) {
            T.p[s][i] = fEdges[kFace4Edge[s]].GetPoint(i);
            B.p[s][i] = fEdges[kFace5Edge[s]].GetPoint(i);
        }
        // The last two edge lines run against the loop, so their points are turned round to let
        // the four sides follow on from one another.
        if (s >= 2) {
            std::reverse(T.p[s], T.p[s] + count[s]);
            std::reverse(B.p[s], B.p[s] + count[s]);
        }
    }
    const bool back = parameters[2] < 0;
    // This writes to the caller's array: the sign that marks a back is gone after the call and has
    // to be set again before the array is reused.
    if (back)
        parameters[2] = 0;
    const double P0 = parameters[0], P1 = parameters[1], P2 = parameters[2], P3 = parameters[3],
                 P4 = parameters[4], P5 = parameters[5];
    // Square to the board, taken from three successive corners of the face 5 ring. Below, adding F
    // leads from face 5 toward face 4.
    const WorldPt3 F = Unit(Cross(B.p[0][0] - B.p[1][0], B.p[0][0] - B.p[2][0]));
    // A raised panel is shaped out of its board: the field keeps the board's whole thickness, as the lists and
    // programs cut it, and the step and the bevel are taken off the edge, which is left as the tongue.
    const double edge = std::max(0.0, P5 - P1 - P2);
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < count[s]; ++i) {
            // A back keeps its face 4 ring and is P0 thick; a raised panel keeps its face 5 ring
            // and gets the edge height.
            if (back)
                B.p[s][i] = T.p[s][i] - Scale(F, P0);
            else
                T.p[s][i] = B.p[s][i] + Scale(F, edge);
        }

    Ring M = back ? B : T;
    if (back) {
        // Each side has its own inset, so no common mitre width exists. A corner is moved once
        // along the normal of each side that meets there: insets of 5 and 8 at a square corner
        // move it 5 one way and 8 the other.
        for (int s = 0; s < 4; ++s) {
            const double g = parameters[5 + s];
            WorldPt3 C(0, 0, 0);
            for (int i = 0; i + 1 < count[s]; ++i) {
                C = SideNormal(T, B, s, i);
                M.p[s][i] = M.p[s][i] - Scale(C, g);
                // The corner is stored twice, at the end of the previous side and at the start of
                // this one. Both copies must get the same shifts or the ring would open.
                if (i == 0)
                    M.p[Prev(s)][count[Prev(s)] - 1] = M.p[Prev(s)][count[Prev(s)] - 1] - Scale(C, g);
            }
            M.p[s][count[s] - 1] = M.p[s][count[s] - 1] - Scale(C, g);
            M.p[Next(s)][0] = M.p[Next(s)][0] - Scale(C, g);
        }
    } else {
        InsetMitred(M, T, T, B, count, P0 + P4);
    }
    Ring P = M;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < count[s]; ++i)
            P.p[s][i] = P.p[s][i] + Scale(F, back ? -P1 : P1);
    Ring Q = P;
    // The bevel is inset by P3 in the plane of P first and then raised by P2, which gives its
    // slope.
    InsetMitred(Q, P, T, B, count, P3);
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < count[s]; ++i)
            Q.p[s][i] = Q.p[s][i] + Scale(F, P2);

    fTextureFlagByte = textureFlag;
    fBase.SetTextureFlag(textureFlag);
    BodyReferenceFrame localFrame = frame;
    const Look face4 = LookOf(*this, 4, &localFrame), face5 = LookOf(*this, 5, &localFrame);
    CADObjectGroup panel = NewGroup(name);

    auto outline = [&](const Ring& X, const Look& look) {
        // Four sides of at most three segments give 12 points. The last point of a side is left
        // out because the next side begins with it.
        WorldPt3 points[12];
        int n = 0;
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i + 1 < count[s]; ++i)
                points[n++] = X.p[s][i];
        AddPolygon(panel, look, name, points, n);
    };
    // A back is stepped on its face 5 side, so the two looks change places: the flat T ring takes
    // that of face 5, and the stepped field that of face 4.
    outline(back ? T : B, face5);
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i + 1 < count[s]; ++i) {
            const int j = i + 1;
            // A back's strip without width (a side not let into a groove or rebate) lies on the line of
            // its edge: the edge face and the step are one face there, a stepped outline.
            if (back && OnOneLine(B.p[s][i], B.p[s][j], {M.p[s][i], M.p[s][j]})) {
                // Where the neighbouring sides have no inset either, M repeats B and both lie
                // between T and P, so the eight corners shrink to a plain four-sided face.
                AddOutline(panel, face4, name,
                           {B.p[s][j], T.p[s][j], T.p[s][i], B.p[s][i], M.p[s][i], P.p[s][i], P.p[s][j], M.p[s][j]});
                continue;
            }
            AddQuad(panel, face4, name, B.p[s][i], B.p[s][j], T.p[s][j], T.p[s][i]);
            AddQuad(panel, face4, name, M.p[s][i], M.p[s][j], P.p[s][j], P.p[s][i]);
            if (back) {
                AddQuad(panel, face4, name, B.p[s][i], B.p[s][j], M.p[s][j], M.p[s][i]);
            } else {
                AddQuad(panel, face4, name, T.p[s][i], T.p[s][j], M.p[s][j], M.p[s][i]);
                AddQuad(panel, face4, name, P.p[s][i], P.p[s][j], Q.p[s][j], Q.p[s][i]);
            }
        }
    }
    outline(Q, face4);
    group = panel;
    return group;
}

namespace {

// The ring sides of a chamfered board in walking order: face-4 edge (walked forward or backward),
// face-5 edge, edge face, the front and back chamfer bits and parameter indices.
struct ChamferSide {
    int edge4, edge5, face;
    bool forward;
    int frontBit, frontWidth, frontDepth;
    int backBit, backWidth, backDepth;
};
constexpr ChamferSide kChamferSides[4] = {
    {2, 6, 2, true, 1, 2, 3, 16, 11, 12},
    {0, 4, 0, true, 4, 0, 1, 64, 9, 10},
    {3, 7, 3, false, 2, 6, 7, 32, 15, 16},
    {1, 5, 1, false, 8, 4, 5, 128, 13, 14},
};
constexpr int kMaxChamferPoints = 8;

}  // namespace

// Builds a ring of corners, one per edge segment, where segment j runs from corner j to the next.
// F and G are the front and back outlines set in by the chamfer widths, O1 and O2 carry the lower
// line of the front chamfers, and O the upper line of the back ones.
CADObjectGroup BoxBody::BuildChamferedBoard(CADObjectGroup& group, int constructionType, const char* className,
                                            uint8_t textureFlag, const double* parameters,
                                            const BodyReferenceFrame& frame)
{
    int N = 0;
    for (const ChamferSide& side : kChamferSides)
        N += fEdges[side.edge4].GetSegmentCount();
    // The corner arrays hold eight entries; a board with more segments is drawn as the plain body,
    // without chamfers.
    if (N > kMaxChamferPoints)
        return BuildGeometry(group, constructionType, className, textureFlag, frame, 0);

    const TXString name(className ? className : "");
    const double flagValue = parameters[8];
    // Converting a double that does not fit the integer type is undefined, so such values and NaN
    // are read as no flags. The low 16 bits are kept: 17 sets bits 1 and 16, a front and a back
    // chamfer on the first side.
    const int flags = std::isfinite(flagValue) && std::fabs(flagValue) < 2147483648.0
                          ? int(uint16_t(int32_t(flagValue)))
                          : 0;
    // Negative widths and depths read as 0; a clear bit reads its values as 0.
    auto value = [&](int bit, int index) { return (flags & bit) ? std::max(0.0, parameters[index]) : 0.0; };

    // Offsets are applied to copies, so the body keeps its own edges for the reads below.
    BoxBody L1 = *this;
    const int mode = constructionType;
    if (flags & 1) L1.OffsetFace2(mode, value(1, 2));
    if (flags & 2) L1.OffsetFace3(mode, value(2, 6));
    if (flags & 4) L1.OffsetFace0(mode, value(4, 0));
    if (flags & 8) L1.OffsetFace1(mode, value(8, 4));
    BoxBody L2 = *this;
    if (flags & 16) L2.OffsetFace2(mode, value(16, 11));
    if (flags & 32) L2.OffsetFace3(mode, value(32, 15));
    if (flags & 64) L2.OffsetFace0(mode, value(64, 9));
    if (flags & 128) L2.OffsetFace1(mode, value(128, 13));

    // Board thickness, from a pair of facing corners; another edge serves when edge 2 has no
    // segments.
    const double t = fEdges[2].GetSegmentCount() > 0 ? PointDistance(fEdges[2].GetPoint(0), fEdges[6].GetPoint(0))
                                                      : PointDistance(fEdges[1].GetPoint(0), fEdges[5].GetPoint(0));

    WorldPt3 O[kMaxChamferPoints], O1[kMaxChamferPoints], O2[kMaxChamferPoints], F[kMaxChamferPoints],
        G[kMaxChamferPoints], Bk[kMaxChamferPoints];
    double W1[kMaxChamferPoints], W2[kMaxChamferPoints], A1[kMaxChamferPoints], A2[kMaxChamferPoints];
    int sideOf[kMaxChamferPoints];
    int k = 0;
    for (int s = 0; s < 4; ++s) {
        const ChamferSide& side = kChamferSides[s];
        const int c = fEdges[side.edge4].GetSegmentCount();
        for (int step = 0; step < c; ++step) {
            // The end point of a side is left out, as it starts the next side. A backward side
            // with two segments reads points 2 and 1.
            const int i = side.forward ? step : c - step;
            O[k] = O1[k] = O2[k] = fEdges[side.edge4].GetPoint(i);
            F[k] = L1.fEdges[side.edge4].GetPoint(i);
            G[k] = L2.fEdges[side.edge5].GetPoint(i);
            Bk[k] = fEdges[side.edge5].GetPoint(i);
            W1[k] = value(side.frontBit, side.frontWidth);
            W2[k] = value(side.frontBit, side.frontDepth);
            A1[k] = value(side.backBit, side.backWidth);
            // Depth measured from the front: a back chamfer 3 deep on a board 18 thick gives 15.
            A2[k] = (flags & side.backBit) ? t - value(side.backBit, side.backDepth) : 0;
            sideOf[k] = s;
            ++k;
        }
    }
    auto prev = [&](int j) { return j == 0 ? N - 1 : j - 1; };
    auto next = [&](int j) { return j == N - 1 ? 0 : j + 1; };

    // Corner blending, where chamfers of different depth meet.
    for (int j = 0; j < N; ++j) {
        const int p = prev(j);
        const WorldPt3 ePrev = Unit(G[p] - G[j]), eNext = Unit(G[next(j)] - G[j]);
        // Has to be read before O[j] is moved at the end of the pass.
        const WorldPt3 n = Unit(O[j] - Bk[j]);
        const double dW = W2[j] - W2[p];
        // The deeper of the two chamfers that meet at the corner sets O1.
        O1[j] = O1[j] - Scale(n, dW < 0 ? W2[p] : W2[j]);
        if (dW > 0) {
            // Finds where the deeper chamfer passes the depth of the shallower one. With width and
            // depth 6 here and depth 2 on the previous side, dW is 4, so O2 moves 4 back along
            // that side and 2 down.
            O2[j] = O2[j] + Scale(ePrev, Ratio(dW * W1[j], W2[j]));
            if (W2[p] > 0)
                O2[j] = O2[j] - Scale(n, W2[p]);
        } else if (dW < 0) {
            // The mirrored case, with the previous side deeper. dW is negative, so subtracting
            // moves O2 toward the next corner.
            O2[j] = O2[j] - Scale(eNext, Ratio(dW * W1[p], W2[p]));
            if (W2[j] > 0)
                O2[j] = O2[j] - Scale(n, W2[j]);
        }
        const double dA = A2[j] - A2[p];
        O[j] = O[j] - Scale(n, dA < 0 ? A2[p] : A2[j]);
    }

    fTextureFlagByte = textureFlag;
    fBase.SetTextureFlag(textureFlag);
    BodyReferenceFrame localFrame = frame;
    CADObjectGroup board = NewGroup(name);
    WorldPt3 points[16];
    // Walked against the front ring, so that seen from outside the board both faces run the same
    // way round.
    for (int j = 0; j < N; ++j)
        points[j] = G[N - 1 - j];
    AddPolygon(board, LookOf(*this, 5, &localFrame), name, points, N);
    AddPolygon(board, LookOf(*this, 4, &localFrame), name, F, N);

    CADObjectGroup sides[4] = {NewGroup(name), NewGroup(name), NewGroup(name), NewGroup(name)};
    for (int j = 0; j < N; ++j) {
        const int nx = next(j), pv = prev(j);
        const double dN = W2[j] - W2[nx], dP = W2[j] - W2[pv];
        const Look look = LookOf(*this, kChamferSides[sideOf[j]].face, &localFrame);
        CADObjectGroup segment = NewGroup(name);
        if (A1[j] > 0) {
            const WorldPt3 quad[4] = {G[j], G[nx], O[nx], O[j]};
            AddPolygon(segment, look, name, quad, 4);
        }
        int m = 0;
        auto put = [&](const WorldPt3& point) {
            if (m < 16)
                points[m++] = point;
        };
        // The edge face starts at the back outline, or at the top of the back chamfer if there is
        // one, then climbs at the next corner and comes down at this one.
        if (A1[j] > 0) {
            put(O[j]);
            put(O[nx]);
        } else {
            put(G[j]);
            put(G[nx]);
        }
        if (A1[nx] > 0) put(O[nx]);
        if (W1[nx] > 0) put(O1[nx]);
        // If the next side is chamfered deeper, its slope cuts into this face, so the outline
        // turns at O2; without a front chamfer here it reaches up to F.
        if (dN < 0) put(W2[j] != 0 ? O2[nx] : F[nx]);
        if (dN >= 0 && W1[nx] == 0) put(W2[j] != 0 ? O1[nx] : F[nx]);
        if (dP < 0) put(W2[j] != 0 ? O2[j] : F[j]);
        if (dP >= 0 && W1[pv] == 0) put(W2[j] != 0 ? O1[j] : F[j]);
        if (W1[pv] > 0) put(O1[j]);
        if (A1[pv] > 0) put(O[j]);
        AddPolygon(segment, look, name, points, m);
        // The sloping front face. Where this side is the deeper one, its lower line bends at the
        // corner and needs both O2 and O1.
        if (W2[j] > 0) {
            m = 0;
            put(F[j]);
            put(F[nx]);
            put(W1[nx] == 0 || dN == 0 ? O1[nx] : O2[nx]);
            if (W1[nx] > 0 && dN > 0) put(O1[nx]);
            if (W1[pv] > 0 && dP > 0) put(O1[j]);
            put(W1[pv] == 0 || dP == 0 ? O1[j] : O2[j]);
            AddPolygon(segment, look, name, points, m);
        }
        sides[sideOf[j]].AddObjectEx(segment, false, name);
    }
    // Gives the order of faces 2, 3, 0, 1, whereas the ring is walked 2, 0, 3, 1.
    for (int s : {0, 2, 1, 3})
        board.AddObjectEx(sides[s], false, name);
    group = board;
    return group;
}
