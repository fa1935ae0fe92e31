#pragma once
// The carcass bottom board of a cabinet unit, cut into pieces wherever a middle side of the front
// division reaches down to the bottom and ends it there; each piece with its own joint kinds and
// neighbour thicknesses. Keeps the edge lines of the board's left and right ends for the side
// connectors. The unit owns one builder and runs it while it regenerates; every piece it builds is kept.

#include <cstdint>
#include <vector>

#include "bodies/EdgeLine3D.h"
#include "fronts/builders/SideBoardCuts.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/MCObjectHandle.h"

class CabinetUnit;
class Extended2DPoly;

class BottomTopBuilder {
public:
    explicit BottomTopBuilder(CabinetUnit* unit) : fUnit(unit) {}
    ~BottomTopBuilder() = default;

    void Build(const Extended2DPoly& outline, const CADObject& group);

    // The first edge line of the left (right) end; its second edge line and angle into the outputs.
    EdgeLine3D GetLeftEnd(EdgeLine3D& second, double& angle) const;
    EdgeLine3D GetRightEnd(EdgeLine3D& second, double& angle) const;
    // The first built piece (flag set) or the last piece of the last board.
    MCObjectHandle GetPart(bool first) const { return first ? fFirstPiece : fLastPiece; }
    // The run pieces and joint edges of the last board part the board part builder cut into a run.
    const std::vector<MCObjectHandle>& GetRunPieces() const { return fRunPieces; }
    int GetRunJointCount() const { return fJointCount; }
    const std::vector<side_boards::BuiltPiece>& GetBuiltPieces() const { return fBuilt; }

private:
    CabinetUnit* fUnit;
    MCObjectHandle fFirstPiece = nullptr;
    MCObjectHandle fLastPiece = nullptr;
    std::vector<MCObjectHandle> fRunPieces;
    int fJointCount = 0;
    std::vector<EdgeLine3D> fRunEdgesA;
    std::vector<EdgeLine3D> fRunEdgesB;
    EdgeLine3D fLeftFirst, fRightFirst, fLeftSecond, fRightSecond;
    double fLeftAngle = 0;
    double fRightAngle = 0;
    std::vector<side_boards::BuiltPiece> fBuilt;
};
