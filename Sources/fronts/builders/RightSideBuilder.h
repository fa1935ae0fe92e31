#pragma once
// The right-side board parts of a cabinet unit, the mirror of the left side builder: the outline cut at
// the carcass middle sides of its front tree, each piece a board against its right face. The unit owns
// one builder and runs it while it regenerates. Every piece it builds is kept, however often the side
// is cut. BoxFaceOrder, a small record of face numbers turned by quarter turns, lives beside it.

#include <cstdint>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "fronts/builders/SideBoardCuts.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/MCObjectHandle.h"

class CabinetUnit;
class Extended2DPoly;

class RightSideBuilder {
public:
    explicit RightSideBuilder(CabinetUnit* unit) : fUnit(unit) {}

    void Build(const Extended2DPoly& outline, const CADObject& group);

    // The first member of the group built last.
    MCObjectHandle GetPart() const { return fFirstObject; }
    // The piece objects of the last board part, then the last object.
    const std::vector<MCObjectHandle>& GetPartHandles() const { return fPartHandles; }
    const std::vector<EdgeLine3D>& GetFirstEdgePairs() const { return fFirstEdges; }
    const std::vector<EdgeLine3D>& GetSecondEdgePairs() const { return fSecondEdges; }
    EdgeLine3D GetReferenceEdge() const { return fReferenceEdge; }
    BoxBody GetPieceBody(int i) const { return i >= 0 && i < 3 ? fBodies[i] : BoxBody(); }
    const std::vector<side_boards::BuiltPiece>& GetBuiltPieces() const { return fBuilt; }

private:
    CabinetUnit* fUnit;
    MCObjectHandle fFirstObject = nullptr;
    std::vector<MCObjectHandle> fPartHandles;
    std::vector<EdgeLine3D> fFirstEdges;
    std::vector<EdgeLine3D> fSecondEdges;
    EdgeLine3D fReferenceEdge;
    BoxBody fBodies[3];
    std::vector<side_boards::BuiltPiece> fBuilt;
};

// Six face numbers, 0 to 5 in order when made, permuted by quarter turns about the three axes.
class BoxFaceOrder {
public:
    BoxFaceOrder();
    // 6 for a position outside 0 to 5.
    int GetFace(int position) const { return position >= 0 && position < 6 ? fFaces[position] : 6; }
    // The turns of the axis and code; other pairs do nothing.
    void Apply(int axis, int code);
    void TurnA();
    void TurnAInverse();
    void TurnB();
    void TurnBInverse();
    void TurnC();
    void TurnCInverse();

private:
    // The faces at positions p[0..3] take those that were at q[0..3].
    void Permute(const int (&p)[4], const int (&q)[4]);
    int fFaces[6];
};
