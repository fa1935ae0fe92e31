#pragma once
// The board along one rim face of a space's body, as one body per straight segment of the bent outline
// edge it follows (at most three). The space's body is the main body; its near and far faces are the
// faces parallel to the outline of its construction type, the four others its rim faces.
//
// Slots of the edge-line and side-code arrays: the pieces take slots 1 ... n, slot 0 holds the neighbour
// at the start of the run and slot n + 1 the neighbour at its end. Body and dimension slot k is piece k
// (edge slot k + 1). Indices outside an array are ignored by setters and answered with a neutral value.
//
// Local sides of a piece: 0 the outer face (face b), 1 the inner face, 2 the start face, 3 the end face,
// 4 the near face, 5 the far face. Their joint codes ('I' stop at the neighbour's inner face, 'P' run
// past to its outer face, 'M' mitre) are read through SideCodes with the construction type and the
// guide edge's ring index.

#include <cstddef>
#include <cstdint>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "core/text/SideCodes.h"
#include "sdk/MCObjectHandle.h"

class BodyRun {
public:
    static constexpr int kSlots = 6;
    static constexpr int kMaxBodies = 3;
    static constexpr int kCornerPoints = 4;
    static constexpr int kNoAxis = -1;

    // The three cutting-list dimensions of a piece; the caller writes them into its own record.
    struct PieceDimensions {
        double length = 0;     // along the extent, less the near and far boards it stops at
        double width = 0;      // along the outer line, mitre overhangs included
        double thickness = 0;  // the boundary thickness of face b
    };

    BodyRun();

    // thicknesses: the boards along faces 0 ... 5 of the main body (the run's own at face b).
    void SetUp(int constructionType, const BoxBody& mainBody, const SideCodes& sideCodes, const double thicknesses[6],
               const SideCodes& endCodes);
    // Builds the pieces along face b. A face that is no rim face of the construction type builds nothing.
    void Build(int constructionType, int face);
    // Turns every piece about the axis through the segment by the angle (degrees).
    void RotateAboutAxis(const Segment3D& axis, double degrees);
    // The two turns that bring the axis (from the origin) onto +y: about y by w, then about x by g.
    static void GetAxisAlignment(const Segment3D& axis, double& w, double& g);

    int GetBodyCount() const { return fBodyCount >= 0 && fBodyCount <= kMaxBodies ? fBodyCount : 0; }
    void SetBodyCount(int n) { fBodyCount = n <= kMaxBodies ? n : 0; }
    int GetFirstPieceSlot() const { return GetBodyCount() > 0 ? 1 : 0; }
    int GetLastPieceSlot() const { return GetBodyCount(); }
    BoxBody GetBody(int i) const { return IsSlot(i) ? fBodies[i] : BoxBody(); }
    void SetBody(int i, const BoxBody& body);
    // Null outside 0 ... 5; valid while the run lives.
    const PieceDimensions* GetPieceDimensions(int i) const { return IsSlot(i) ? &fDimensions[i] : nullptr; }
    PieceDimensions* GetPieceDimensions(int i) { return IsSlot(i) ? &fDimensions[i] : nullptr; }
    void SetPieceDimensions(int i, const PieceDimensions& d);

    EdgeLine3D GetOuterLine(int slot) const { return Get(fOuterLines, slot); }
    EdgeLine3D GetInnerLine(int slot) const { return Get(fInnerLines, slot); }
    EdgeLine3D GetOuterEdge(int slot) const { return Get(fOuterEdges, slot); }
    EdgeLine3D GetInnerEdge(int slot) const { return Get(fInnerEdges, slot); }
    EdgeLine3D GetFarOuterEdge(int slot) const { return Get(fFarOuterEdges, slot); }
    EdgeLine3D GetFarInnerEdge(int slot) const { return Get(fFarInnerEdges, slot); }
    void SetOuterLine(int slot, const EdgeLine3D& e) { Set(fOuterLines, slot, e); }
    void SetInnerLine(int slot, const EdgeLine3D& e) { Set(fInnerLines, slot, e); }
    void SetOuterEdge(int slot, const EdgeLine3D& e) { Set(fOuterEdges, slot, e); }
    void SetInnerEdge(int slot, const EdgeLine3D& e) { Set(fInnerEdges, slot, e); }
    void SetFarOuterEdge(int slot, const EdgeLine3D& e) { Set(fFarOuterEdges, slot, e); }
    void SetFarInnerEdge(int slot, const EdgeLine3D& e) { Set(fFarInnerEdges, slot, e); }
    SideCodes GetPieceSideCodes(int slot) const
    {
        return IsSlot(slot) ? fPieceCodes[slot] : SideCodes(SideCodes::kAbsent);
    }
    void SetPieceSideCodes(int slot, const SideCodes& codes);

    // The host objects the caller made of bodies 0 ... 2; none elsewhere.
    MCObjectHandle GetObjectHandle(int i) const { return i >= 0 && i < kMaxBodies ? fHandles[i] : nullptr; }
    void SetObjectHandle(int i, MCObjectHandle h);
    int GetConstructionType() const { return fConstructionType; }
    int GetGuideRingIndex() const { return fGuideRing; }
    int GetExtentAxisCode() const { return fExtentAxis; }
    double GetExtent() const { return fExtent; }

    WorldPt3 GetCornerPoint(int k) const;
    void SetCornerPoint(int k, const WorldPt3& p);
    double GetCornerDistance(int k) const { return IsSlot(k) ? fDistances[k] : 0; }
    void SetCornerDistance(int k, double v);

    // The overall length of the piece in the edge slot along its outer line.
    double MeasurePieceLength(int slot);
    // The angles (degrees) between the plane normal of the outer line and the start and end joints.
    void GetEndAngles(int slot, double& startAngle, double& endAngle) const;
    static double Distance(double x1, double y1, double z1, double x2, double y2, double z2);
    void TranslateBodies(const WorldPt3& v, int n);
    void UnrotateBodies(double a, double b, int n);

    // Body assembly from the four long edges of a piece: C outer, D inner, E far outer, F far inner. A
    // construction type or ring index without a case leaves the body as it was.
    static void AssembleBody(int constructionType, int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                             const EdgeLine3D& e, const EdgeLine3D& f);
    static void AssembleBodyType0(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                  const EdgeLine3D& e, const EdgeLine3D& f);
    static void AssembleBodyType1(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                  const EdgeLine3D& e, const EdgeLine3D& f);
    static void AssembleBodyType2(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                  const EdgeLine3D& e, const EdgeLine3D& f);

private:
    static bool IsSlot(int i) { return i >= 0 && i < kSlots; }
    static EdgeLine3D Get(const EdgeLine3D (&lines)[kSlots], int slot)
    {
        return IsSlot(slot) ? lines[slot] : EdgeLine3D();
    }
    static void Set(EdgeLine3D (&lines)[kSlots], int slot, const EdgeLine3D& e)
    {
        if (IsSlot(slot))
            lines[slot] = e;
    }
    static int ClampCount(int n) { return n < 0 ? 0 : n > kSlots ? kSlots : n; }
    double Thickness(int face) const { return face >= 0 && face < 6 ? fThicknesses[face] : 0; }
    int32_t LocalCode(const SideCodes& codes, int a, int side) const
    {
        return codes.GetMappedCode(a, fGuideRing, side);
    }

    bool ChooseExtentAxis(int a, int b);
    void BuildLines(int a, int b);
    void InitCuttingListDimensions();
    void AssignPieceSideCodes(int a);
    void TrimAtJoints(int a);
    void SquareRunEnds(int a);
    void BuildFarEdges(int a);
    void SetCuttingListLengths();
    void AssembleBodies(int a);

    int32_t fExtentAxis = kNoAxis;
    double fExtent = 0;
    double fThicknesses[6] = {};
    SideCodes fSideCodes{SideCodes::kAbsent};
    SideCodes fEndCodes{SideCodes::kAbsent};
    BoxBody fMainBody;
    int32_t fConstructionType = 0;
    EdgeLine3D fGuideEdge;
    int32_t fGuideRing = 1;
    double fPartThickness = 0;
    int32_t fThicknessSlot = 0;
    EdgeLine3D fStartNeighbour;
    int32_t fStartRing = 0, fStartChoice = 0, fStartFace = BoxBody::kNoFace;
    EdgeLine3D fStartOffset;
    double fStartThickness = 0;
    EdgeLine3D fEndNeighbour;
    int32_t fEndRing = 0, fEndChoice = 0, fEndFace = BoxBody::kNoFace;
    EdgeLine3D fEndOffset;
    double fEndThickness = 0;
    EdgeLine3D fOuterLines[kSlots];
    EdgeLine3D fInnerLines[kSlots];
    EdgeLine3D fOuterEdges[kSlots];
    EdgeLine3D fInnerEdges[kSlots];
    EdgeLine3D fFarOuterEdges[kSlots];
    EdgeLine3D fFarInnerEdges[kSlots];
    SideCodes fPieceCodes[kSlots];
    int32_t fBodyCount = 0;
    BoxBody fBodies[kSlots];
    PieceDimensions fDimensions[kSlots];
    WorldPt3 fCornerPoints[kCornerPoints];  // unset until measured
    double fDistances[kSlots] = {};
    MCObjectHandle fHandles[kMaxBodies] = {};
};

// The two numbers as the host writes them, separated by ","; an empty text when the buffer is too short.
void FormatValuePair(char* buffer, size_t length, double a, double b);
