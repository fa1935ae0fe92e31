#pragma once
// The left-side board parts of a cabinet unit: the unit's outline divided at the carcass middle sides of
// its front tree that end in the top board, each division a board against its left face, with the joints
// to the top, bottom, front and back, the back groove and the notch variant. The unit owns one builder
// and runs it while it regenerates. Every piece it builds is kept, however often the side is cut.

#include <cstdint>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "fronts/builders/SideBoardCuts.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/MCObjectHandle.h"

class CabinetUnit;
class Extended2DPoly;

class LeftSideBuilder {
public:
    explicit LeftSideBuilder(CabinetUnit* unit) : fUnit(unit) {}

    void Build(const Extended2DPoly& outline, const CADObject& group);

    // The first member of the last piece's group.
    MCObjectHandle GetPart() const { return fGroupObject; }
    // The piece objects and seam edges of the last board part (at most three pieces, two seams).
    const std::vector<MCObjectHandle>& GetPieceObjects() const { return fPieceObjects; }
    int GetLastPieceIndex() const { return fLastPieceIndex; }
    const std::vector<EdgeLine3D>& GetEdgeLinesA() const { return fEdgesA; }
    const std::vector<EdgeLine3D>& GetEdgeLinesB() const { return fEdgesB; }
    EdgeLine3D GetInnerEdge() const { return fInnerEdge; }
    // The board part builder's pieces 0 to 2 of the last board part.
    BoxBody GetPieceBody(int i) const { return i >= 0 && i < 3 ? fBodies[i] : BoxBody(); }
    // Every board part of the last build, in order.
    const std::vector<side_boards::BuiltPiece>& GetBuiltPieces() const { return fBuilt; }

private:
    CabinetUnit* fUnit;
    MCObjectHandle fGroupObject = nullptr;
    std::vector<MCObjectHandle> fPieceObjects;
    int fLastPieceIndex = 0;
    std::vector<EdgeLine3D> fEdgesA;
    std::vector<EdgeLine3D> fEdgesB;
    EdgeLine3D fInnerEdge;
    BoxBody fBodies[3];
    std::vector<side_boards::BuiltPiece> fBuilt;
};
