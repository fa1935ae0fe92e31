#pragma once
// The closing parts at the top of a carcass: the top board, the front stretcher and the back stretcher,
// each a board part split where middle sides reach the top. The builder keeps the reference edges of
// the outer ends for the connector placement. Slot 0 serves the top board and the front stretcher,
// slot 1 the back stretcher.

#include <cstdint>
#include <vector>

#include "bodies/EdgeLine3D.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class Extended2DPoly;

class TraverseBuilder {
public:
    explicit TraverseBuilder(CabinetUnit* unit) : fUnit(unit) {}

    // Kind 0 with a top board, 1 with a front stretcher, 2 with a back stretcher, in this order.
    void Build(Extended2DPoly* outline, const CADObject& target);
    void BuildKind(int kind);

    // The first left (right) edge; the second one and the angle into the outputs.
    EdgeLine3D GetLeftEnd(int slot, EdgeLine3D& edge, double& angle) const;
    EdgeLine3D GetRightEnd(int slot, EdgeLine3D& edge, double& angle) const;
    bool HasFrontPiece() const { return fTopBuilt != 0; }
    bool HasBackPiece() const { return fBackBuilt != 0; }
    int GetInnerJointCount() const { return fLastPieceIndex; }
    // A segment the last build made: of the top board (kind 0), the front (1) or the back stretcher (2),
    // where its outline ran and its front joint letter.
    struct Segment {
        int kind;
        double minX, maxX;
        char front;
    };
    const std::vector<Segment>& GetSegments() const { return fSegments; }
    void GetInnerJointEdges(int i, EdgeLine3D& c, EdgeLine3D& f) const;
    MCObjectHandle GetInnerPieceObject(int i) const { return i >= 0 && i < 3 ? fPieceHandles[i] : nullptr; }
    // The first (first set) or the last segment's part of slot index.
    MCObjectHandle GetPart(bool first, int index) const;

private:
    static int Slot(int kind) { return kind == 2 ? 1 : 0; }

    Extended2DPoly* fOutline = nullptr;
    CADObject fTarget;
    CabinetUnit* fUnit;
    uint8_t fTopBuilt = 0;
    uint8_t fBackBuilt = 0;
    MCObjectHandle fFirstPart[2] = {};
    MCObjectHandle fLastPart[2] = {};
    MCObjectHandle fPieceHandles[3] = {};
    int fLastPieceIndex = 0;
    std::vector<Segment> fSegments;
    EdgeLine3D fLeftA[2], fRightB[2], fSeamC[2], fLeftD[2], fRightE[2], fSeamF[2];
    double fLeftAngle[2] = {};
    double fRightAngle[2] = {};
};

// The x and y of a 3-D point, and a 3-D point at z = 0.
inline WorldPt ToWorldPt(const WorldPt3& p) { return WorldPt(p.x, p.y); }
inline WorldPt3 ToWorldPt3(const WorldPt& p) { return WorldPt3(p.x, p.y, 0); }
